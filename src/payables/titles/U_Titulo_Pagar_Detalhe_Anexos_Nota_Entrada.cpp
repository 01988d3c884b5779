/*
 * Lists the attachments of an entry note together with those of the payable titles tied to it, and
 * opens a copy of the one whose file name is clicked. A single query gathers the list, and its
 * TIPO column records which table each ID_ANEXO comes from. The click handler uses that pair to
 * fetch the file itself, so the list carries no file contents. The code here neither sets the
 * list's SEQUENCIAL_NOTA_ENTRADA nor opens it; both must happen before the grid can show rows.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/QueryDatabase.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/titles/CopiaAnexo.h"

namespace kf::payables {

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(ui::Component *owner)
    : foundation::TF_Single_Form(owner) {
    createControls();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::createControls() {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    SetCaption(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    SetClientSize(640, 320);
    Q_NotaEntradaAnexos = new db::Query(this); // the form frees it
    Q_NotaEntradaAnexos->SetName(QStringLiteral("Q_NotaEntradaAnexos"));
    Q_NotaEntradaAnexos->SetDatabaseName(db::kQueryDatabase);
    // The first branch takes the note's own attachments, the others reach titles by three routes:
    // the title's own note number, VENCIMENTOS_NOTA, and ACERTO. The first title route applies
    // only when the note has no VENCIMENTOS_NOTA row and the title is absent from
    // ACERTO_FORMA_PAGAMENTO. UNION drops identical rows, so an attachment reached by two routes
    // appears once. The branches must keep the same columns in the same order, and the aliases of
    // the first name the fields read below.
    Q_NotaEntradaAnexos->SQL.Assign({
        QStringLiteral("SELECT /*PRG #4044*/ 'N' TIPO, 'Nota Entrada' ORIGEM, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO,"),
        QStringLiteral("       A.DESCRICAO, A.NOME_ARQUIVO"),
        QStringLiteral("  FROM KOVRA_MAT.NOTA_ENTRADA_ANEXOS A"),
        QStringLiteral(" WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("UNION"),
        QString::fromUtf8(
            "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, A.ID_TITULO_PAGAR_ANEXOS ID_ANEXO,"),
        QStringLiteral("       A.DESCRICAO, A.NOME_ARQUIVO"),
        QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIN.TITULO_PAGAR_ANEXOS A"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA V"),
        QStringLiteral("                    WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KOVRA_PEC.ACERTO_FORMA_PAGAMENTO F"),
        QStringLiteral("                    WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("UNION"),
        QString::fromUtf8(
            "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, A.ID_TITULO_PAGAR_ANEXOS ID_ANEXO,"),
        QStringLiteral("       A.DESCRICAO, A.NOME_ARQUIVO"),
        QStringLiteral(
            "  FROM KOVRA_MAT.VENCIMENTOS_NOTA V, KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIN.TITULO_PAGAR_ANEXOS A"),
        QStringLiteral(" WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("   AND A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("UNION"),
        QString::fromUtf8(
            "SELECT 'T' TIPO, 'Título' || ' - ' || T.NUMERO_TITULO ORIGEM, A.ID_TITULO_PAGAR_ANEXOS ID_ANEXO,"),
        QStringLiteral("       A.DESCRICAO, A.NOME_ARQUIVO"),
        QStringLiteral(
            "  FROM KOVRA_PEC.ACERTO_NOTA_FISCAL N, KOVRA_PEC.ACERTO C, KOVRA_PEC.ACERTO_FORMA_PAGAMENTO F,"),
        QStringLiteral("       KOVRA_FIN.TITULO_PAGAR T, KOVRA_FIN.TITULO_PAGAR_ANEXOS A"),
        QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("   AND C.ID_ACERTO = N.ID_ACERTO"),
        QStringLiteral("   AND F.ID_ACERTO = C.ID_ACERTO"),
        QStringLiteral("   AND T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("   AND A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
    });
    DS_NotaEntradaAnexos = new db::DataSource(this);
    DS_NotaEntradaAnexos->setObjectName(QStringLiteral("DS_NotaEntradaAnexos"));
    DS_NotaEntradaAnexos->SetDataSet(Q_NotaEntradaAnexos);

    cxGridAnexos = Coloca<ui::TcxGrid>(this, this, "cxGridAnexos", 0, 37, 640, 283);
    cxGridAnexos->SetAlign(ui::TAlign::alClient);
    cxGridAnexosDBTV = new ui::TcxGridDBTableView(this); // the form frees it
    cxGridAnexosDBTV->SetName(QStringLiteral("cxGridAnexosDBTV"));
    cxGridAnexosDBTV->SetDataSource(DS_NotaEntradaAnexos);
    // The grid is for looking and opening only; the rows are not changed from here.
    cxGridAnexosDBTV->SetEditing(false);
    cxGridAnexos->SetView(cxGridAnexosDBTV);
    cxGridAnexosDBTV->CreateColumn(QStringLiteral("cxGridAnexosDBTVORIGEM"), QStringLiteral("ORIGEM"),
                                   QStringLiteral("Origem"), 160);
    ui::TcxGridDBColumn *descricao = cxGridAnexosDBTV->CreateColumn(
        QStringLiteral("cxGridAnexosDBTVDESCRICAO"), QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição"), 280);
    descricao->settings().Memo = true;
    ui::TcxGridDBColumn *arquivo = cxGridAnexosDBTV->CreateColumn(
        QStringLiteral("cxGridAnexosDBTVNOME_ARQUIVO"), QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo"), 180);
    arquivo->settings().Hyperlink = true;
    // The handler ignores its sender and works on the current row of the query, so nullptr is
    // enough.
    arquivo->settings().OnStartClick = [this] { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(nullptr); };
    // Comes last, once the columns and their settings are complete.
    cxGridAnexosDBTV->ApplyColumns();
}

// Relies on the clicked row being the current row of Q_NotaEntradaAnexos, from which it takes TIPO
// and ID_ANEXO.
void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::TObject *) {
    db::Query &a = *Q_NotaEntradaAnexos;
    if (a.IsEmpty()) return;
    // A separate local query leaves the list and its position alone, and is released on return.
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    // The two tables number their attachments separately, so the id alone is not enough: 15 with
    // TIPO N and 15 with TIPO T are different files. Both statements return the same two columns,
    // so the code after them serves either case.
    if (a.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N"))
        q.SQL.Assign({QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KOVRA_MAT.NOTA_ENTRADA_ANEXOS "
                                     "WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO")});
    else
        q.SQL.Assign({QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS "
                                     "WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO")});
    // Both statements name the parameter ID_ANEXO, so one binding covers them. It must follow the
    // SQL assignment, which defines the parameter.
    q.ParamByName(QStringLiteral("ID_ANEXO")).SetValue(a.FieldByName(QStringLiteral("ID_ANEXO")).Value());
    q.Open();
    // The row may have been deleted since the list was read; the click then does nothing.
    if (q.IsEmpty()) return;
    // Name and contents come from the same fresh read, not from the list. A null ARQUIVO arrives
    // as an empty byte array.
    AbreCopiaAnexo(PastaTemporariaUsuario(), q.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(),
                   q.FieldByName(QStringLiteral("ARQUIVO")).Value().toByteArray());
}

} // namespace kf::payables
