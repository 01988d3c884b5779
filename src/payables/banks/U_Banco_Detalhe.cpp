/*
 * Edits the bank row on which the list stands and keeps three detail lists tied to that bank's
 * code. The constructor builds the controls and wires their events; FormCreate adds the two record
 * forms and the handlers that depend on them; FormShow reopens the lists and decides whether the
 * bank's identifying fields may be changed. Banco() is the state they share: it is the list's own
 * query, so a save or a change of mode made here acts on the list's row as well.
 */
#include "payables/banks/U_Banco_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "payables/banks/U_Detalhe_Banco_Cheque.h"
#include "payables/banks/U_TipoCodBar.h"

#include <memory>

namespace kf::payables {

// The first half of the union finds homologations on accounts held in the bank's own agencies. The
// second finds those on accounts whose correspondent account is held in one of them, even if the
// account itself belongs to another bank.
bool BancoPossuiHomologacao(double CodigoBanco) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.SetText(QStringLiteral(
        "SELECT /*PRG# 3467*/ 1\n"
        "  FROM KOVRA_FIN.HOMOLOGACAO_BOLETO H, KOVRA_FIN.CONTA_CORRENTE C, KOVRA_FIN.AGENCIA A\n"
        " WHERE H.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND C.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA\n"
        "   AND A.CODIGO_BANCO = :CODIGO_BANCO\n"
        "UNION\n"
        "SELECT 1\n"
        "  FROM KOVRA_FIN.HOMOLOGACAO_BOLETO H, KOVRA_FIN.CONTA_CORRENTE C, KOVRA_FIN.CONTA_CORRENTE CC,\n"
        "       KOVRA_FIN.AGENCIA A\n"
        " WHERE H.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND C.SEQ_CONTA_CORRESPONDENTE IS NOT NULL\n"
        "   AND C.SEQ_CONTA_CORRESPONDENTE = CC.SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND CC.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA\n"
        "   AND A.CODIGO_BANCO = :CODIGO_BANCO_CORRESPONDENTE"));
    // The bank code stands under a different parameter name in each half of the union, so the same
    // value has to be set twice.
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(CodigoBanco);
    q.ParamByName(QStringLiteral("CODIGO_BANCO_CORRESPONDENTE")).SetValue(CodigoBanco);
    q.Open();
    // Only the existence of a row matters, not its content or how many there are.
    return !q.IsEmpty();
}

// The code is written into the text because the search window is given a finished statement, with
// no parameters. Being an integer, it can add nothing but a number: for bank 33 the last line ends
// in "BP.CODIGO_BANCO = 33)". NOT EXISTS drops a product as soon as the bank has one row for it.
QString SqlProdutosDisponiveis(qint64 CodigoBanco) {
    return QStringLiteral("SELECT /*PRG# 3467*/ P.ID_PRODUTO_FINANCEIRO \"Código\", P.DESCRICAO \"Descrição\"\n"
                          "  FROM KOVRA_FIN.PRODUTO_FINANCEIRO P\n"
                          " WHERE NOT EXISTS (SELECT 1 FROM KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO BP\n"
                          "                    WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO\n"
                          "                      AND BP.CODIGO_BANCO = %1)")
        .arg(CodigoBanco);
}

// DS_Banco is stored before the body runs because createControls binds the edits to it. The events
// come last, since they are attached to the controls just created.
TF_Banco_Detalhe::TF_Banco_Detalhe(ui::Component *owner, db::DataSource *dsBanco)
    : foundation::TF_DetailGrid2(owner), DS_Banco(dsBanco) {
    createControls();
    wireEvents();
}

// The cast is unchecked: the data source passed to the constructor must carry a db::Query, as the
// list's DS_Banco does with Q_Banco.
db::Query &TF_Banco_Detalhe::Banco() const { return *static_cast<db::Query *>(DS_Banco->DataSet()); }

void TF_Banco_Detalhe::createControls() {
    SetName(QStringLiteral("F_Banco_Detalhe"));
    SetCaption(QStringLiteral("Detalhes do Banco"));
    SetClientSize(640, 460);
    auto *topo = Coloca<ui::TPanel>(this, this, "Panel_Banco", 0, 0, 640, 60);
    topo->SetAlign(ui::TAlign::alTop);
    Label_Banco = Rotulo(this, topo, "Label_Banco", QStringLiteral("Banco"), 8, 8);
    DBE_CodigoBanco = EditDados(this, topo, "DBE_CodigoBanco", DS_Banco, "CODIGO_BANCO", 8, 24, 60);
    Label_Nome = Rotulo(this, topo, "Label_Nome", QStringLiteral("Nome"), 76, 8);
    DBE_Nome = EditDados(this, topo, "DBE_Nome", DS_Banco, "NOME", 76, 24, 250);
    DBE_Nome->SetMaxLength(40);
    Label_HomePage = Rotulo(this, topo, "Label_HomePage", QStringLiteral("Página Web"), 334, 8);
    DBE_HomePage = EditDados(this, topo, "DBE_HomePage", DS_Banco, "HOME_PAGE", 334, 24, 150);
    DBE_HomePage->SetMaxLength(40);
    DBCB_BancoCorrespondente = Coloca<ui::TDBCheckBox>(this, topo, "DBCB_BancoCorrespondente", 492, 26, 145, 17);
    DBCB_BancoCorrespondente->SetCaption(QStringLiteral("Banco Correspondente"));
    DBCB_BancoCorrespondente->SetDataSource(DS_Banco);
    DBCB_BancoCorrespondente->SetDataField(QStringLiteral("BANCO_CORRESPONDENTE"));
    // These texts are how the box translates the column: 1 shows as ticked, 0 as unticked, and the
    // same values are written back.
    DBCB_BancoCorrespondente->ValueChecked = QStringLiteral("1");
    DBCB_BancoCorrespondente->ValueUnchecked = QStringLiteral("0");
    FirstTabField = DBE_CodigoBanco;

    PageControl1 = Paginas(this, this, "PageControl1");
    TS_PagamentoEletronico = Pagina(this, PageControl1, "TS_PagamentoEletronico", "Pagamento Eletrônico");
    TS_Cheque = Pagina(this, PageControl1, "TS_Cheque", "Cheque");
    TS_TiposCodBar = Pagina(this, PageControl1, "TS_TiposCodBar", "Tipos de Códigos de Barra");
    TS_ExtratoBancario = Pagina(this, PageControl1, "TS_ExtratoBancario", "Extrato Bancário");
    TS_ProdutosFinanceiros = Pagina(this, PageControl1, "TS_ProdutosFinanceiros", "Produtos Financeiros");
    PageControl1->SetActivePage(TS_PagamentoEletronico);
    createPagamentoEletronico();
    createCheque();
    createTiposCodBar();
    createExtrato();
    createProdutos();
}

void TF_Banco_Detalhe::FormCreate(ui::TObject *Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    F_TipoCodBar = ui::CreateForm<TF_TipoCodBar>(this, DS_TipoCodBar);
    F_Extrato_Bancario = ui::CreateForm<TF_Banco_Detalhe_Extrato_Bancario>(this, DS_Extrato, &Banco());
    // These two handlers live in the statement form, so they are attached here, once that form
    // exists, and not in wireEvents, which runs earlier in the constructor.
    Q_Extrato->AfterInsert = [this](db::DataSet *d) { F_Extrato_Bancario->Q_ExtratoAfterInsert(d); };
    Q_Extrato->BeforePost = [this](db::DataSet *d) { F_Extrato_Bancario->Q_ExtratoBeforePost(d); };
    // Every opening of a page's list reads the bank's code as it is then, not as it was at the show:
    // a bank created with "Novo" has its code only once typed and saved, and a copy or a title click
    // reopens the lists afterwards.
    for (db::Query *detalhe : {Q_TipoCodBar, Q_Produto, Q_Extrato})
        detalhe->BeforeOpen = [this](db::DataSet *d) {
            // The handler is attached only to the three db::Query objects of the loop, which is
            // what makes the cast valid. It also serves a plain Close and Open, where nobody sets
            // the parameter beforehand, as after copying a bar-code type.
            static_cast<db::Query *>(d)
                ->ParamByName(QStringLiteral("CODIGO_BANCO"))
                .SetValue(Banco().FieldByName(QStringLiteral("CODIGO_BANCO")).AsVariant());
        };
}

void TF_Banco_Detalhe::FormShow(ui::TObject *Sender) {
    TF_DetailGrid2::FormShow(Sender);
    ReabreDoBanco(*Q_TipoCodBar, Banco());
    ReabreDoBanco(*Q_Produto, Banco());
    ReabreDoBanco(*Q_Extrato, Banco());
    // A bank still being inserted gets its fields enabled without asking the database. For an
    // existing one, a homologation found for its code locks them.
    if (Banco().State() == db::DataSetState::Insert)
        HabilitaCamposBanco(true);
    else
        HabilitaCamposBanco(!BancoPossuiHomologacao(Banco().FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat()));
}

// Covers the code, the name and the correspondent flag; the home page is not touched and stays
// editable.
void TF_Banco_Detalhe::HabilitaCamposBanco(bool Habilita) {
    foundation::HabilitarEdicaoControle(DBE_CodigoBanco, Habilita);
    foundation::HabilitarEdicaoControle(DBE_Nome, Habilita);
    DBCB_BancoCorrespondente->SetEnabled(Habilita);
}

// On leaving the code field, the name and home page are looked up in the bank table under the
// typed code and put into the row, replacing what it held. Outside insert or edit mode the method
// returns at once, because the fields could not be assigned.
void TF_Banco_Detalhe::DBE_CodigoBancoExit(ui::TObject *) {
    db::Query &banco = Banco();
    if (!EmEdicao(banco)) return;
    const QVariant codigo = banco.FieldByName(QStringLiteral("CODIGO_BANCO")).AsVariant();
    auto busca = [&codigo](const char *coluna) {
        return foundation::BuscarValor(QStringLiteral("KOVRA_FIN.BANCO"), QLatin1String(coluna),
                                       QStringLiteral("CODIGO_BANCO"), QString(), codigo);
    };
    banco.FieldByName(QStringLiteral("NOME")).SetAsVariant(busca("NOME"));
    banco.FieldByName(QStringLiteral("HOME_PAGE")).SetAsVariant(busca("HOME_PAGE"));
}

void TF_Banco_Detalhe::DBE_CodigoISPBKeyPress(ui::TObject *, QChar &Key) {
    // The digits 0 to 9 and backspace pass; any other character, such as "a" or "-", is replaced
    // by the null character. Key is a reference, so the change reaches the caller.
    const bool digito = Key >= QLatin1Char('0') && Key <= QLatin1Char('9');
    if (!digito && Key != QChar(ui::VK_BACK)) Key = QChar();
}

void TF_Banco_Detalhe::GravaBancoAntesDetalhe() {
    db::Query &banco = Banco();
    // The mode is read again after Grava because saving may change it: a stored bank that went
    // back to browsing is reopened for editing, while one still in edit mode is left alone. If
    // Grava throws, the detail action that called this method does not go on.
    if (EmEdicao(banco)) Grava();
    if (banco.State() == db::DataSetState::Browse) banco.Edit();
}

void TF_Banco_Detalhe::ChequeClick(int Item) {
    // The dialog is freed as soon as it closes, or if ShowModal throws, instead of living on until
    // its owner, the editor, is destroyed. Item is the button's position in the array of
    // wireEvents.
    std::unique_ptr<ui::Form, void (*)(ui::Component *)> dialogo(CriaDialogoCheque(Item, this, DS_Banco), ui::Free);
    dialogo->ShowModal();
}

} // namespace kf::payables
