#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/QueryDatabase.h"

// this subsystem
#include "payables/banks/Controles.h"

namespace kf::payables {

namespace {

// The select of one branch of the union, from T (the title) and E (its kind).
#define KF_VENCIMENTO_COLUNAS                                                                                          \
    "SELECT DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos', 'D', 'Outras Despesas'," \
    " 'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento') ORIGEM,"                     \
    " T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,"   \
    " T.VALOR, KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,"                       \
    " KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO"

struct Coluna {
    const char *campo, *titulo;
    int largura;
};
const Coluna kColunas[] = {
    {"ORIGEM", "Origem", 106},
    {"SEQUENCIAL_TITULO_PAGAR", "Chave", 78},
    {"CODIGO_ESPECIE", "Espécie", 41},
    {"NUMERO_TITULO", "Número Título", 104},
    {"DATA_EMISSAO", "Emissão", 78},
    {"DATA_VENCIMENTO", "Vencimento", 78},
    {"VALOR", "Valor", 95},
    {"VALOR_ABERTO", "Aberto", 95},
    {"VALOR_LIQUIDADO", "Liquidado", 95},
};

} // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(ui::Component *owner)
    : foundation::TF_Single_Form5(owner) {
    createControls();
    Q_VencimentosNotaEntrada->BeforeOpen = [this](db::DataSet *d) { Q_VencimentosNotaEntradaBeforeOpen(d); };
    Q_VencimentosNotaEntrada->AfterOpen = [this](db::DataSet *d) { Q_VencimentosNotaEntradaAfterOpen(d); };
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::createControls() {
    SetName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    SetCaption(QStringLiteral("Vencimentos da Nota de Entrada"));
    SetClientSize(800, 300);
    Q_VencimentosNotaEntrada = new db::Query(this); // the form frees it
    Q_VencimentosNotaEntrada->SetName(QStringLiteral("Q_VencimentosNotaEntrada"));
    Q_VencimentosNotaEntrada->SetDatabaseName(db::kQueryDatabase);
    Q_VencimentosNotaEntrada->SQL.Assign({
        QStringLiteral("/* PRG #7927 */"),
        QString::fromUtf8(KF_VENCIMENTO_COLUNAS),
        QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_MAT.NOTA_ENTRADA N, KOVRA_FIN.ESPECIE_TITULO E"),
        QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA V"),
        QStringLiteral("                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("UNION"),
        QString::fromUtf8(KF_VENCIMENTO_COLUNAS),
        QStringLiteral("  FROM KOVRA_MAT.VENCIMENTOS_NOTA V, KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIN.ESPECIE_TITULO E"),
        QStringLiteral(" WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" ORDER BY 6, 7"),
    });
    DS_VencimentosNotaEntrada = new db::DataSource(this);
    DS_VencimentosNotaEntrada->setObjectName(QStringLiteral("DS_VencimentosNotaEntrada"));
    DS_VencimentosNotaEntrada->SetDataSet(Q_VencimentosNotaEntrada);

    cxGridVencimentos = Coloca<ui::TcxGrid>(this, this, "cxGridVencimentos", 0, 37, 800, 263);
    cxGridVencimentos->SetAlign(ui::TAlign::alClient);
    cxGridVencimentosDBTV = new ui::TcxGridDBTableView(this); // the form frees it
    cxGridVencimentosDBTV->SetName(QStringLiteral("cxGridVencimentosDBTV"));
    cxGridVencimentosDBTV->SetDataSource(DS_VencimentosNotaEntrada);
    cxGridVencimentosDBTV->SetEditing(false);
    cxGridVencimentos->SetView(cxGridVencimentosDBTV);
    for (const Coluna &c : kColunas)
        cxGridVencimentosDBTV->CreateColumn(QStringLiteral("cxGridVencimentosDBTV") + QLatin1String(c.campo),
                                            QLatin1String(c.campo), QString::fromUtf8(c.titulo), c.largura);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(ui::TObject *Sender) {
    TF_Single_Form5::FormShow(Sender);
    Q_VencimentosNotaEntrada->Close();
    Q_VencimentosNotaEntrada->Open();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen(db::DataSet *) {
    Q_VencimentosNotaEntrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetAsInteger(pb_Sequencial_Nota_Entrada);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen(db::DataSet *DataSet) {
    for (const char *campo : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
        if (db::Field *f = DataSet->FindField(QLatin1String(campo))) f->SetDisplayFormat(QStringLiteral(",0.00"));
}

} // namespace kf::payables
