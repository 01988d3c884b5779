/*
 * Runs the form that edits one statement-mapping row through a data source supplied by its
 * creator. A history code reaches the row by typing or through the search window, and both paths
 * end in historicoExit, which checks the code against its movement kind and then fills the
 * matching description column. Credit and debit share this code, told apart by 'C' or 'D' and a
 * pair of column tables. The dataset handlers give a new row its key and defaults, and stop a post
 * whose description is blank.
 */
#include "payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"

// platform
#include "platform/db/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"

namespace kf::payables {

namespace {

// The columns of each kind of history in the mapping row, its edit and its message.
struct LadoHistorico {
    const char *codigo;
    const char *descricao;
    // Holds accented UTF-8 text, so it is read with QString::fromUtf8; the two column names are
    // plain ASCII and go through QLatin1String.
    const char *mensagem;
};
const LadoHistorico kCredito{"CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE",
                             "Histórico Bancário não é do tipo 'Crédito'."};
const LadoHistorico kDebito{"CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB",
                            "Histórico Bancário não é do tipo 'Débito'."};
// Any character other than 'C' selects the debit side, the same fallback used by
// SqlPesquisaHistorico and pesquisa. The reference points to a namespace constant, so callers may
// keep it.
const LadoHistorico &lado(QChar tipo) { return tipo == u'C' ? kCredito : kDebito; }

} // namespace

// Uses two lookups so that an unknown code and a code of the wrong kind give different results.
// Descricao is cleared first and filled only for Valido, so a caller never sees a stale text.
HistoricoBancario VerificaHistoricoBancario(const QVariant &Codigo, QChar Tipo, QString &Descricao) {
    Descricao.clear();
    // An empty or blank code is a result of its own, not an error: a mapping may leave one side
    // without a history.
    if (Codigo.isNull() || Codigo.toString().trimmed().isEmpty()) return HistoricoBancario::Vazio;
    const QVariant descricao =
        foundation::BuscarValor(QStringLiteral("KOVRA_FIN.HISTORICO_BANCARIO"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QString(), Codigo);
    // Null is taken as an unknown code. This test must precede the kind test, because an unknown
    // code would also fail that comparison and be reported as TipoErrado.
    if (descricao.isNull()) return HistoricoBancario::Inexistente;
    // The kind is not read from the history itself but from its movement species, hence the two
    // tables and the join condition.
    const QVariant tipo =
        foundation::BuscarValor(QStringLiteral("KOVRA_FIN.HISTORICO_BANCARIO H, KOVRA_FIN.ESPECIE_MOVIMENTO E"),
                                QStringLiteral("E.TIPO"), QStringLiteral("H.CODIGO_HISTORICO_BANCARIO"),
                                QStringLiteral("H.CODIGO_ESPECIE_MOVIMENTO = E.CODIGO_ESPECIE_MOVIMENTO"), Codigo);
    if (tipo.toString() != QString(Tipo)) return HistoricoBancario::TipoErrado;
    Descricao = descricao.toString();
    return HistoricoBancario::Valido;
}

// The column order is part of the contract with pesquisa, which takes the second column as its
// result. Tipo is reduced to the literal C or D before it enters the text, while :wordsearch stays
// a parameter for the search window.
QString SqlPesquisaHistorico(QChar Tipo) {
    return QStringLiteral("SELECT /*PRG# 3467*/ H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\"\n"
                          "  FROM KOVRA_FIN.HISTORICO_BANCARIO H, KOVRA_FIN.ESPECIE_MOVIMENTO E\n"
                          " WHERE H.CODIGO_ESPECIE_MOVIMENTO = E.CODIGO_ESPECIE_MOVIMENTO\n"
                          "   AND E.TIPO = '%1'\n"
                          "   AND H.DESCRICAO LIKE :wordsearch")
        .arg(Tipo == u'C' ? QStringLiteral("C") : QStringLiteral("D"));
}

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(ui::Component *owner, db::DataSource *dsExtrato,
                                                                     db::DataSet *banco)
    : foundation::TF_DetailGrid2(owner), DS_Extrato(dsExtrato), m_banco(banco) {
    // Must run first: it creates the edits and buttons that the handlers below are attached to.
    createControls();
    DBE_HistoricoCredito->OnExit = [this](ui::TObject *s) { DBE_HistoricoCreditoExit(s); };
    DBE_HistoricoDebito->OnExit = [this](ui::TObject *s) { DBE_HistoricoDebitoExit(s); };
    B_PesquisaCredito->OnClick = [this](ui::TObject *s) { B_PesquisaCreditoClick(s); };
    B_PesquisaDebito->OnClick = [this](ui::TObject *s) { B_PesquisaDebitoClick(s); };
    // F3 goes through the button's Click, so the keyboard and the mouse start the same search.
    DBE_HistoricoCredito->OnKeyDown = [this](ui::TObject *, ui::Word &k, ui::TShiftState) {
        if (k == ui::VK_F3) B_PesquisaCredito->Click();
    };
    DBE_HistoricoDebito->OnKeyDown = [this](ui::TObject *, ui::Word &k, ui::TShiftState) {
        if (k == ui::VK_F3) B_PesquisaDebito->Click();
    };
}

void TF_Banco_Detalhe_Extrato_Bancario::createControls() {
    SetName(QStringLiteral("F_Banco_Detalhe_Extrato_Bancario"));
    SetCaption(QStringLiteral("Banco Extrato Bancário"));
    SetClientSize(460, 230);
    auto *p = Coloca<ui::TPanel>(this, this, "Panel_Extrato", 0, 0, 460, 200);
    p->SetAlign(ui::TAlign::alClient);
    Rotulo(this, p, "Label_Descricao", QStringLiteral("Descrição"), 8, 8);
    DBE_Descricao = EditDados(this, p, "DBE_Descricao", DS_Extrato, "HISTORICO_CORRESPONDENTE", 8, 24, 440);
    DBE_Descricao->SetCharCase(ui::TEditCharCase::ecUpperCase);
    DBE_Descricao->SetMaxLength(100);
    // Builds one history side: label, code edit, search button and description text. The control
    // pointers come by reference so that the members themselves are set, and nomes must list the
    // names in that same order. With top 52 the edit lands at 68, the button at 67 and the text at
    // 71.
    auto historico = [this, p](ui::TDBEdit *&edit, ui::TSpeedButton *&botao, ui::TDBText *&texto, const char *nomes[4],
                               const QString &titulo, const LadoHistorico &l, int top) {
        Rotulo(this, p, nomes[0], titulo, 8, top);
        edit = EditDados(this, p, nomes[1], DS_Extrato, l.codigo, 8, top + 16, 60);
        botao = Botao(this, p, nomes[2], QStringLiteral("..."), 70, top + 15, 23);
        texto = Coloca<ui::TDBText>(this, p, nomes[3], 100, top + 19, 340, 13);
        texto->SetDataSource(DS_Extrato);
        texto->SetDataField(QLatin1String(l.descricao));
    };
    const char *credito[4] = {"Label_HistoricoCredito", "DBE_HistoricoCredito", "B_PesquisaCredito",
                              "DBT_DescricaoCredito"};
    const char *debito[4] = {"Label_HistoricoDebito", "DBE_HistoricoDebito", "B_PesquisaDebito", "DBT_DescricaoDebito"};
    historico(DBE_HistoricoCredito, B_PesquisaCredito, DBT_DescricaoCredito, credito,
              QStringLiteral("Histórico Bancário Crédito"), kCredito, 52);
    historico(DBE_HistoricoDebito, B_PesquisaDebito, DBT_DescricaoDebito, debito,
              QStringLiteral("Histórico Bancário Débito"), kDebito, 96);
    DBCB_AtualizaExtrato = Coloca<ui::TDBCheckBox>(this, p, "DBCB_AtualizaExtrato", 8, 150, 120, 17);
    DBCB_AtualizaExtrato->SetCaption(QStringLiteral("Atualiza Extrato"));
    DBCB_AtualizaExtrato->SetDataSource(DS_Extrato);
    DBCB_AtualizaExtrato->SetDataField(QStringLiteral("ATUALIZA_EXTRATO"));
    // These strings must agree with the integer 1 that Q_ExtratoAfterInsert stores, so a new row
    // shows as checked.
    DBCB_AtualizaExtrato->ValueChecked = QStringLiteral("1");
    DBCB_AtualizaExtrato->ValueUnchecked = QStringLiteral("0");
    DBRG_FormaBusca = Coloca<ui::TcxDBRadioGroup>(this, p, "DBRG_FormaBusca", 150, 140, 290, 50);
    DBRG_FormaBusca->SetCaption(QStringLiteral("Forma Busca"));
    // The values 0 and 1 are what the row stores; the DECODE in the editor's Q_Extrato query turns
    // the same numbers into the same texts for the grid.
    DBRG_FormaBusca->SetItems(std::vector<ui::TcxRadioGroupItem>{{QStringLiteral("Texto Exato"), 0},
                                                                 {QStringLiteral("Texto Iniciado Por"), 1}});
    DBRG_FormaBusca->SetDataSource(DS_Extrato);
    DBRG_FormaBusca->SetDataField(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"));
    FirstTabField = DBE_Descricao;
}

// Reads the code from the row's field rather than from the edit, so it serves both a typed code
// and one written by pesquisa.
void TF_Banco_Detalhe_Extrato_Bancario::historicoExit(QChar tipo) {
    db::DataSet &linha = *DS_Extrato->DataSet();
    const LadoHistorico &l = lado(tipo);
    QString descricao;
    switch (VerificaHistoricoBancario(linha.FieldByName(QLatin1String(l.codigo)).AsVariant(), tipo, descricao)) {
    case HistoricoBancario::Inexistente:
        ui::MessageDlg(QStringLiteral("Histórico Bancário Inexistente."), ui::TMsgDlgType::mtInformation, ui::mbOK);
        rtl::Abort(); // the focus stays in the edit, with the code typed
    case HistoricoBancario::TipoErrado:
        ui::MessageDlg(QString::fromUtf8(l.mensagem), ui::TMsgDlgType::mtInformation, ui::mbOK);
        // Abort leaves by exception, so neither error case falls through or reaches the
        // description update below.
        rtl::Abort();
    case HistoricoBancario::Vazio:
    case HistoricoBancario::Valido: break;
    }
    // An empty code arrives here with an empty text, which wipes the previous description. Outside
    // edit mode nothing is written, so merely passing through the field does not touch the row.
    // The column is for display: the editor's INSERT and UPDATE statements do not save it.
    if (EmEdicao(linha)) linha.FieldByName(QLatin1String(l.descricao)).SetAsString(descricao);
}

void TF_Banco_Detalhe_Extrato_Bancario::DBE_HistoricoCreditoExit(ui::TObject *) { historicoExit(u'C'); }
void TF_Banco_Detalhe_Extrato_Bancario::DBE_HistoricoDebitoExit(ui::TObject *) { historicoExit(u'D'); }

void TF_Banco_Detalhe_Extrato_Bancario::pesquisa(QChar tipo) {
    ui::TDBEdit *edit = tipo == u'C' ? DBE_HistoricoCredito : DBE_HistoricoDebito;
    edit->SetFocus();
    // The search window is a shared object, so its query, result column and word-search mode are
    // all set before each Open.
    foundation::TF_PesquisaGlobal &busca = *foundation::F_PesquisaGlobal;
    busca.Query->SQL.SetText(SqlPesquisaHistorico(tipo));
    // Counts from 1: column 1 is the description, column 2 the code.
    busca.ResultField = 2;
    busca.WordSearch = true;
    const QVariant codigo = busca.Open();
    // Without a chosen code the method returns before Edit, leaving the row's state as it was.
    if (codigo.isNull()) return;
    db::DataSet &linha = *DS_Extrato->DataSet();
    if (!EmEdicao(linha)) linha.Edit();
    linha.FieldByName(QLatin1String(lado(tipo).codigo)).SetAsVariant(codigo);
    // Writing the field from code does not leave the edit, so the exit check is called directly;
    // it also fills the description, since the row is now in edit mode.
    historicoExit(tipo);
}

void TF_Banco_Detalhe_Extrato_Bancario::B_PesquisaCreditoClick(ui::TObject *) { pesquisa(u'C'); }
void TF_Banco_Detalhe_Extrato_Bancario::B_PesquisaDebitoClick(ui::TObject *) { pesquisa(u'D'); }

void TF_Banco_Detalhe_Extrato_Bancario::Q_ExtratoAfterInsert(db::DataSet *DataSet) {
    // The key is drawn when the row is inserted, not when it is posted, so a cancelled insert
    // leaves a gap in the sequence. A double holds whole numbers exactly up to 2^53.
    DataSet->FieldByName(QStringLiteral("ID_HISTOR_CONCILIACAO_EXTRATO"))
        .SetAsFloat(foundation::ProximoValorSequencia(QStringLiteral("KOVRA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO")));
    // Ties the row to the bank being edited; the editor's query lists mappings by this column.
    DataSet->FieldByName(QStringLiteral("CODIGO_BANCO"))
        .SetAsVariant(m_banco->FieldByName(QStringLiteral("CODIGO_BANCO")).AsVariant());
    DataSet->FieldByName(QStringLiteral("ATUALIZA_EXTRATO")).SetAsInteger(1);
    DataSet->FieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).SetAsInteger(0);
}

// Runs before the row is written, so Abort cancels the post. The text is trimmed, so a description
// made only of spaces is refused too.
void TF_Banco_Detalhe_Extrato_Bancario::Q_ExtratoBeforePost(db::DataSet *DataSet) {
    if (DataSet->FieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).AsString().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Campo descrição precisa ser preenchido."), ui::TMsgDlgType::mtInformation,
                       ui::mbOK);
        rtl::Abort();
    }
}

} // namespace kf::payables
