// The record events of Q_TituloPagar: a new title's defaults, the save and delete rules, the approval
// state read again when a change starts.
#include "payables/titles/U_Titulo_Pagar.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Graphics.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Regras.h"

namespace kf::payables {

namespace {

db::Field &campo(db::DataSet &d, const char *nome) { return d.FieldByName(QLatin1String(nome)); }

// Gives the first column of the first row. No row and a null column both come back as a null
// QVariant, so callers cannot tell them apart.
QVariant primeiro(const QStringList &sql, const QList<std::pair<const char *, QVariant>> &parametros = {}) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.SetText(sql.join(u'\n'));
    for (const auto &[nome, v] : parametros) q.ParamByName(QLatin1String(nome)).SetValue(v);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

QVariant razaoSocial(double empresa) {
    return foundation::BuscarValor(QStringLiteral("KOVRA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                   QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
}

// Amounts that Q_TituloPagarAfterInsert starts at 0 instead of null; a new amount column that
// needs this goes here.
const char *const kZeradosNaInclusao[] = {
    "VALOR",           "VALOR_PAGO",  "VALOR_LIQUIDO",  "DESPESAS",    "ABATIMENTO",
    "DESCONTO",        "MULTA",       "MORA_DIARIA",    "JUROS_MULTA", "JUROS_MORA",
    "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO",
};

// The editor's origin choice after a save and when a change starts. The choice holds seven items, or
// eight with "Acadêmico" before the last two, so "Conversão" and "Folha Pagamento" are always the
// last two.
void ajustaOrigemDoEditor(TF_Titulo_Pagar_Detalhe &editor, const db::DataSet &t) {
    ui::TcxDBRadioGroup &origem = *editor.RG_Origem;
    if (t.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("O")) origem.SetEnabled(false);
    // Counting from the end covers both sizes: with seven items positions 5 and 6 are disabled,
    // with eight 6 and 7.
    const int itens = origem.ItemCount();
    origem.SetItemEnabled(itens - 2, false); // "Conversão"
    origem.SetItemEnabled(itens - 1, false); // "Folha Pagamento"
    // Position 2 lies before the optional item, so it can be fixed.
    origem.SetItemEnabled(2, editor.AdiantamentoFornecedorDetalhe);
    editor.Ganchos.desabilita_origem_avulso();
}

} // namespace

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(db::DataSet *DataSet) {
    db::DataSet &t = *DataSet;
    // The key is drawn when the insert starts, so it is known before the post. A sequence number
    // is not given back, so a cancelled title leaves a gap.
    campo(t, "SEQUENCIAL_TITULO_PAGAR")
        .SetAsFloat(
            primeiro({QStringLiteral("SELECT /*PRG #4043*/ KOVRA_FIN.SQ_TITULO_PAGAR.NEXTVAL SEQUENCIAL FROM DUAL ")})
                .toDouble());

    const double sessao = foundation::EmpresaAtual().toDouble();
    const double escolhida = Combo_Empresa->KeyValue().toDouble();
    // The company chosen in the list's filter wins; 0 means none is chosen and the session's
    // company is used.
    const double empresa = escolhida != 0 ? escolhida : sessao;
    campo(t, "CODIGO_EMPRESA").SetAsFloat(empresa);
    campo(t, "RAZAO_SOCIAL_EMPRESA").SetAsVariant(razaoSocial(empresa));

    // The collection place always comes from the session company's parameters.
    const QVariant local = foundation::BuscarValor(QStringLiteral("KOVRA_FIN.PARAMETROS"),
                                                   QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                                                   QStringLiteral("CODIGO_EMPRESA"), QString(), sessao);
    // A missing or empty parameter falls back to the session's company itself.
    const double codigoLocal = local.isNull() || local.toString().isEmpty() ? sessao : local.toDouble();
    campo(t, "CODIGO_EMPRESA_LOCAL").SetAsFloat(codigoLocal);
    campo(t, "RAZAO_SOCIAL_LOCAL").SetAsVariant(razaoSocial(codigoLocal));

    campo(t, "CODIGO_USUARIO").SetAsInteger(foundation::CodigoUsuarioBanco());
    // Origin "D" is also what habilitarDataEmissao asks for, so a new title can have its emission
    // date typed when days are configured.
    campo(t, "ORIGEM").SetAsString(QStringLiteral("D"));
    campo(t, "USUARIO_CRIACAO").SetAsString(foundation::UsuarioBanco());
    campo(t, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    for (const char *nome : kZeradosNaInclusao) campo(t, nome).SetAsFloat(0);
    // The letter and the sign are a pair; AjustarTipoDesconto derives the first from the second.
    campo(t, "TIPO_DESCONTO").SetAsString(QStringLiteral("P"));
    campo(t, "DESC_TIPO_DESCONTO").SetAsString(QStringLiteral("%"));

    // The first kind allowed to the user: DUP, then TIT, then any other.
    const QString usuario = rtl::AnsiUpperCase(rtl::Trim(foundation::UsuarioBanco()));
    db::Query especie;
    especie.SetDatabaseName(db::kQueryDatabase);
    especie.SQL.SetText(QStringList{
        QStringLiteral("SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO"),
        QStringLiteral("  FROM KOVRA_FIN.ESPECIE_TITULO E, KOVRA_FIN.ESPECIE_TITULO_USUARIO U"),
        QStringLiteral(" WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO"),
        QStringLiteral(" ORDER BY DECODE(E.CODIGO_ESPECIE, 'DUP', 1, 'TIT', 2, 3), E.SEQUENCIAL_ESPECIE_TITULO")}
                            .join(u'\n'));
    especie.ParamByName(QStringLiteral("USUARIO")).SetAsString(usuario);
    especie.Open();
    // A user with no kind allowed starts with 0 and blank texts, not with some other kind.
    if (especie.IsEmpty()) {
        campo(t, "SEQUENCIAL_ESPECIE_TITULO").SetAsFloat(0);
        campo(t, "CODIGO_ESPECIE").SetAsString(QString());
        campo(t, "DESCRICAO_ESPECIE_TITULO").Clear();
    } else {
        campo(t, "SEQUENCIAL_ESPECIE_TITULO").SetAsFloat(especie.Fields(0).AsFloat());
        campo(t, "CODIGO_ESPECIE").SetAsString(especie.Fields(1).AsString());
        campo(t, "DESCRICAO_ESPECIE_TITULO").SetAsString(especie.Fields(2).AsString());
    }

    // The index follows the title's company, which may not be the session's.
    const QVariant indice =
        foundation::BuscarValor(QStringLiteral("KOVRA_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                                QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
    campo(t, "CODIGO_INDICE").SetAsVariant(indice);
    campo(t, "DESCRICAO_INDICE")
        .SetAsVariant(foundation::BuscarValor(QStringLiteral("KOVRA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("CODIGO_INDICE"), QString(), indice));
    const QString formato = campo(t, "VALOR").DisplayFormat();
    for (const char *nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        campo(t, nome).SetDisplayFormat(formato);
    // Today without a time part, so the default passes the upper limit in ValidarDataEmissao.
    campo(t, "DATA_EMISSAO").SetAsDateTime(rtl::Date());
}

// The checks themselves are in RegrasGravacao(); this event only hands them the form and the
// record about to be saved.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(db::DataSet *DataSet) {
    ContextoRegra contexto{*this, *DataSet, {}};
    AplicaRegras(RegrasGravacao(), contexto);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(db::DataSet *DataSet) {
    GeraCustoTituloPagar();
    TF_Titulo_Pagar_Detalhe *editor = Editor();
    if (!editor) return;
    // Under replication a stored title keeps its company.
    if (foundation::ValorConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1 &&
        !campo(*DataSet, "CODIGO_EMPRESA").IsNull()) {
        // Field, colour and button change together, so the company can be neither typed nor
        // picked.
        editor->DBEdit20->SetReadOnly(true);
        editor->DBEdit20->SetColor(ui::clBtnFace);
        editor->b_Empresa->SetEnabled(false);
    }
    ajustaOrigemDoEditor(*editor, *DataSet);
}

// The list's copy may be older than the table: a title approved elsewhere since the search would
// still look pending. The stored approval and due date are therefore read again and put into the
// record as the change starts.
void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(db::DataSet *DataSet) {
    db::DataSet &t = *DataSet;
    campo(t, "VALOR_LIQUIDO").SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    if (TF_Titulo_Pagar_Detalhe *editor = Editor()) ajustaOrigemDoEditor(*editor, t);
    db::Query armazenado;
    armazenado.SetDatabaseName(db::kQueryDatabase);
    // The loop below reads these columns by position, 0, 2 and 1, so a change of order here has to
    // be made there too. A status outside the four codes gives a null SITUACAO.
    armazenado.SQL.SetText(QStringList{
        QStringLiteral("SELECT /*PRG #4043*/ T.SITUACAO_APROVACAO, T.DATA_VENCIMENTO,"),
        QStringLiteral("       DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado',"
                       " 'R', 'Não Aprovado') SITUACAO"),
        QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE")}
                               .join(u'\n'));
    armazenado.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(campo(t, "SEQUENCIAL_TITULO_PAGAR").AsFloat());
    armazenado.Open();
    // With no stored row the record keeps the values it has.
    if (armazenado.IsEmpty()) return;
    // Only what differs is written, so a change opening left untouched has nothing to save.
    for (const auto &[coluna, nome] : {std::pair{0, "SITUACAO_APROVACAO"}, {2, "SITUACAO"}, {1, "DATA_VENCIMENTO"}}) {
        const QVariant guardado = armazenado.Fields(coluna).Value();
        if (guardado != campo(t, nome).Value()) campo(t, nome).SetAsVariant(guardado);
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterScroll(db::DataSet *DataSet) {
    TF_Titulo_Pagar_Detalhe *editor = Editor();
    if (!editor) return;
    // Runs on each move to another row, so a title without a sales order skips the lookup and just
    // gets an empty caption.
    const QVariant ordem = campo(*DataSet, "ID_ORDEM_VENDA").Value();
    const QVariant descricao =
        ordem.isNull() ? QVariant()
                       : foundation::BuscarValor(QStringLiteral("KOVRA_VEN.ordem_venda"), QStringLiteral("Descricao"),
                                                 QStringLiteral("ID_ORDEM_VENDA"), QString(), ordem);
    editor->lblOrdemVenda->SetCaption(descricao.toString());
}

// Same path as before a save, with the deletion rules in place of the save rules.
void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(db::DataSet *DataSet) {
    ContextoRegra contexto{*this, *DataSet, {}};
    AplicaRegras(RegrasExclusao(), contexto);
}

// All three must hold: the title is being inserted, its origin is "D" and the configured number of
// days is above 0. Zero days therefore switches the typed emission date off.
bool TF_Titulo_Pagar::habilitarDataEmissao(const db::DataSet &DataSet) {
    return DataSet.State() == db::DataSetState::Insert &&
           DataSet.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("D") &&
           DiasEmissaoTituloAvulso() > 0;
}

bool TF_Titulo_Pagar::ValidarDataEmissao(db::DataSet &DataSet) {
    // Where the date cannot be typed there is nothing to check, and the title passes.
    if (!habilitarDataEmissao(DataSet)) return true;
    const int dias = DiasEmissaoTituloAvulso();
    const double hoje = rtl::Date();
    const double emissao = campo(DataSet, "DATA_EMISSAO").AsFloat();
    // Dates are day counts, so subtracting dias goes back that many days, and both ends are
    // accepted: with 5 days on the 20th, the 15th to the 20th pass. An empty date is refused with
    // the same message.
    if (!campo(DataSet, "DATA_EMISSAO").IsNull() && emissao >= hoje - dias && emissao <= hoje) {
        // A date inside the window is kept: the editor's emission date can no longer be typed.
        if (TF_Titulo_Pagar_Detalhe *editor = Editor()) {
            editor->DBDateEdit1->SetEnabled(false);
            editor->DBDateEdit1->SetColor(ui::clBtnFace);
        }
        return true;
    }
    ui::MessageBox(QStringLiteral("Data de Emissão não permitida!") + u'\r' +
                       QStringLiteral(" Informe uma data entre ") + rtl::DateToStr(hoje - dias) +
                       QStringLiteral(" e ") + rtl::DateToStr(hoje),
                   QStringLiteral("Atenção"), ui::MB_ICONWARNING);
    return false;
}

// Only "%" gives "P"; any other text, an empty one included, gives "V".
void TF_Titulo_Pagar::AjustarTipoDesconto(db::DataSet &DataSet) {
    campo(DataSet, "TIPO_DESCONTO")
        .SetAsString(campo(DataSet, "DESC_TIPO_DESCONTO").AsString() == QLatin1String("%") ? QStringLiteral("P")
                                                                                           : QStringLiteral("V"));
}

} // namespace kf::payables
