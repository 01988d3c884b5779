// The handlers the bank pages share and those that follow one pattern on every page, on the demo
// database: the bank register buttons, the Banco do Brasil payee bank, the dispatcher run again by
// the forma-de-lançamento lookups, the FGTS boxes and the page control, the tabs that set their
// groups' fonts back, and the PIX key entry of the four PIX pages. Expected values come from the
// pages' tables and the key types' table.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "tests/payables/ListaFixture.h"
#include "payables/banks/U_Banco.h"

#include "LinhaModalidade.h"

#include "platform/db/DataSource.h"
#include "platform/db/MemoryDataset.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Editors.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <string_view>
#include <utility>

namespace kf::modality {
namespace {

using kf::payables::testing::ListaTest;

// The id of the row that SetUp inserts and opens, so the tests don't depend on a modality of the
// demo data.
constexpr int kModalidade = 5521;

// SetUp inserts one modality row, opens it as the title editor would and hands it to the real
// form, already in edit state. The tests then call the controls' handlers or change their values,
// and read the outcome from the row, the controls and the recorded messages. Whether the screen
// dispatcher ran is read from a tab it hides, through marcaDespacho and despachou.
class PaginasBancoTest : public ListaTest {
protected:
    void SetUp() override {
        ListaTest::SetUp();
        db::Query s;
        s.SetDatabaseName(db::kQueryDatabase);
        s.SQL.Assign(
            {QStringLiteral(
                 "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,"
                 " CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR)"
                 " VALUES (%1, 1, 41, '01', 'CREDITO EM CONTA', 10)")
                 .arg(kModalidade)});
        s.ExecSQL();
        // The insert above went to the database, but from here on the row has cached updates and
        // an update object without statements, so the tests can post freely and the posts stay in
        // the dataset.
        kf::modality::testing::AbreLinhaGravada(kModalidade, q, upd, ds);
        TituloParaModalidade t;
        t.Q_Titulo_Modalidade = q;
        t.DS_Titulo_Modalidade = ds;
        // The form reaches the bank register through this callback; the register buttons' test
        // depends on it to open the real one.
        t.MostraCadastroBancos = [] { payables::MostraCadastroBancos(); };
        form = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(nullptr, t);
        form->MainTable = q;
        q->Edit();
    }
    void TearDown() override {
        // The form goes first, while the source and the query its controls are bound to still
        // exist. The source goes before its query, and the query before the update object it
        // points to.
        delete form;
        delete ds;
        delete q;
        delete upd;
        ListaTest::TearDown();
    }
    db::Field &campo(const char *nome) { return q->FieldByName(QLatin1String(nome)); }
    template <class T> T *controle(const char *nome) { return Componente<T>(*form, nome); }
    // The page and its tab shown, so their controls can take the focus.
    void mostra(const char *pagina, const char *aba) {
        form->Show();
        auto *p = controle<ui::TTabSheet>(pagina);
        auto *a = controle<ui::TTabSheet>(aba);
        // An ASSERT inside a helper leaves the helper and not the test, so after a missing tab the
        // caller still goes on, with the failure recorded.
        ASSERT_TRUE(p && a);
        // The dispatcher may have hidden either tab, so each is made visible before it is made
        // active: first the bank page, then the tab in the inner page control.
        p->SetTabVisible(true);
        form->PageControl1->SetActivePage(p);
        a->SetTabVisible(true);
        a->PageControl()->SetActivePage(a);
    }
    QString focado() { return form->ActiveControl() ? form->ActiveControl()->Name() : QString(); }
    // The screen dispatcher hides the Bradesco PIX tab first whenever it runs.
    void marcaDespacho() { controle<ui::TTabSheet>("TabPix")->SetTabVisible(true); }
    // True from the moment the tab is hidden until marcaDespacho shows it again, so the mark has
    // to be renewed before each action that is checked.
    bool despachou() { return !controle<ui::TTabSheet>("TabPix")->TabVisible(); }
    // Handlers refuse by throwing EAbort, which becomes true here. Any other exception goes
    // through and fails the test.
    template <class F> static bool aborta(F &&f) {
        try {
            f();
        } catch (const rtl::EAbort &) {
            return true;
        }
        return false;
    }

    // The fixture owns these four. They start null so that TearDown, which GoogleTest runs even
    // when SetUp fails half-way, deletes nothing that was not made.
    db::Query *q = nullptr;
    db::UpdateSQL *upd = nullptr;
    db::DataSource *ds = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade *form = nullptr;
};

TEST_F(PaginasBancoTest, EveryBankRegisterButtonOpensTheRegisterModallyAndReleasesIt) {
    const char *const botoes[] = {"SpeedButton5",  "SpeedButton7",  "SpeedButton11",         "SpeedButton31",
                                  "SpeedButton36", "SpeedButton35", "btnCadastraBancoSafra", "cadBanco",
                                  "SpeedButton15", "SpeedButton17", "SpeedButton19",         "SpeedButton21",
                                  "SpeedButton14", "SpeedButton25"};
    for (const char *nome : botoes) {
        SCOPED_TRACE(nome);
        auto *botao = controle<ui::Control>(nome);
        ASSERT_NE(botao, nullptr);
        ASSERT_TRUE(botao->OnClick);
        const QVariant antes = campo("BANCO_CREDITO").AsVariant();
        testsupport::ModalScript modal;
        bool aberto = false;
        // Queued before the click, because OnClick does not return until the register closes. What
        // concerns the open form has to be checked inside, since the form is gone by the time the
        // click returns.
        modal.Then([&aberto](ui::Form &f) {
            // Comparing the address with the global tells the register itself from another form;
            // no form at all leaves the flag false as well.
            aberto = &f == payables::F_Banco && f.Caption() == QStringLiteral("Banco");
            f.SetModalResult(ui::mrCancel);
        });
        botao->OnClick(botao);
        EXPECT_TRUE(aberto);
        EXPECT_EQ(payables::F_Banco, nullptr) << "released when it closes";
        EXPECT_EQ(campo("BANCO_CREDITO").AsVariant(), antes) << "nothing refreshed";
        // A string_view compares the characters; two char pointers would compare addresses.
        if (nome != std::string_view("SpeedButton7")) { // the paying bank's "+", with the caption as its hint
            EXPECT_EQ(botao->Caption(), QStringLiteral("Cadastrar Bancos"));
        }
    }
}

TEST_F(PaginasBancoTest, TheBancoDoBrasilPayeeBank) {
    struct Caso {
        const char *nome;
        QVariant banco;
        const char *nomeBanco;   // BANCO_CREDITO after leaving
        const char *compensacao; // CODIGO_COMPENSACAO after leaving
    };
    // The leave looks up the bank's name and, for bank 1, empties the clearing channel too. The
    // rows separate two kinds of nothing: an unknown bank, 999, writes an empty name over "ANTES",
    // while an empty bank leaves "ANTES" standing.
    const Caso casos[] = {
        {"the paying bank itself empties the clearing channel", 1, "BANCO DO BRASIL", ""},
        {"another bank keeps it", 237, "BRADESCO", "018"},
        {"no such bank: no name", 999, "", "018"},
        {"an empty bank changes nothing", QVariant(), "ANTES", "018"},
    };
    auto *edit = controle<ui::Control>("dbeCodBancoForn");
    ASSERT_TRUE(edit && edit->OnExit);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both marks are written again for each case, as the case before has left its own results
        // in the row.
        campo("BANCO_CREDITO").SetAsString(QStringLiteral("ANTES"));
        campo("CODIGO_COMPENSACAO").SetAsString(QStringLiteral("018"));
        campo("CODIGO_BANCO_FORNECEDOR").SetValue(c.banco);
        edit->OnExit(edit);
        EXPECT_EQ(campo("BANCO_CREDITO").AsString(), QString::fromUtf8(c.nomeBanco));
        EXPECT_EQ(campo("CODIGO_COMPENSACAO").AsString(), QLatin1String(c.compensacao));
    }
    // Bank 1 is the one that empties the channel, so "018" surviving the leave below shows that
    // the handler looks at the row's state before it writes. The values go in before the post,
    // while the row still takes them.
    campo("CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
    campo("CODIGO_COMPENSACAO").SetAsString(QStringLiteral("018"));
    q->Post();
    EXPECT_NO_THROW(edit->OnExit(edit)) << "a row that is not edited takes nothing";
    EXPECT_EQ(campo("CODIGO_COMPENSACAO").AsString(), QStringLiteral("018"));
}

TEST_F(PaginasBancoTest, TheChangesThatRunTheDispatcherAgain) {
    // The forma-de-lançamento lookups over a page's list of modalities: the list's text is the
    // description while the row is edited.
    db::MemoryDataset modalidades;
    modalidades.AddFieldDef(QStringLiteral("modalidade_pagamento"), db::FieldType::String, 10);
    modalidades.AddFieldDef(QStringLiteral("descricao_modalidade"), db::FieldType::String, 60);
    modalidades.Open();
    for (const auto &[codigo, descricao] :
         {std::pair{"01", "CREDITO EM CONTA CORRENTE"}, std::pair{"45", "PIX TRANSFERENCIA"}}) {
        modalidades.Append();
        modalidades.FieldByName(QStringLiteral("modalidade_pagamento")).SetAsString(QLatin1String(codigo));
        modalidades.FieldByName(QStringLiteral("descricao_modalidade")).SetAsString(QLatin1String(descricao));
        modalidades.Post();
    }
    // Declared after the dataset it points to, so it is destroyed first.
    db::DataSource dsModalidades;
    dsModalidades.SetDataSet(&modalidades);
    for (const char *nome :
         {"cmbBanrisulModalidade", "cmbSafraModalidade", "cmbSofisaModalidade", "DBLkC_ModalidadeSicoob"}) {
        SCOPED_TRACE(nome);
        auto *combo = controle<ui::TDBLookupComboBox>(nome);
        ASSERT_TRUE(combo && combo->OnClick);
        // The lookup gets a list of two known rows in place of the form's own, so the test knows
        // what index 1 holds: code 45 and its description.
        combo->SetListSource(&dsModalidades);
        combo->ReloadList();
        ASSERT_EQ(combo->comboBox()->count(), 2);
        campo("DESCRICAO_MODALIDADE").SetAsString(QStringLiteral("ANTES"));
        marcaDespacho();
        // Selecting runs the click handler as a user's choice would: the code goes to the row, the
        // list's text replaces "ANTES" in the description, and the dispatcher runs.
        combo->SelectIndex(1);
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("45"));
        EXPECT_EQ(campo("DESCRICAO_MODALIDADE").AsString(), QStringLiteral("PIX TRANSFERENCIA"));
        EXPECT_TRUE(despachou());
        q->Post();
        marcaDespacho();
        // The row is now posted, so the handler is called directly; another selection would try to
        // write the code to it.
        combo->OnClick(combo);
        EXPECT_TRUE(despachou()) << "the dispatcher runs in every state";
        q->Edit();
        // The form outlives this test's local source and is deleted in TearDown, so the combo must
        // not be left pointing at the local one.
        combo->SetListSource(form->DS_ModalidadePagFor);
    }
    // The page control and the Banco do Brasil list.
    for (const char *nome : {"PageControl1", "dbFormaLancamento"}) {
        SCOPED_TRACE(nome);
        marcaDespacho();
        if (std::string_view(nome) == "PageControl1")
            form->PageControl1->OnChange(form->PageControl1);
        else
            form->Brasil.dbFormaLancamento->OnChange(form->Brasil.dbFormaLancamento);
        EXPECT_TRUE(despachou());
    }
}

TEST_F(PaginasBancoTest, TheFgtsBoxes) {
    struct Caso {
        const char *nome;
        bool inserindo;
        int fgts;
        QVariant contribuinte; // TIPO_CONTRIBUINTE after the change
        bool despacha;
    };
    // The box changes the contributor type just on a new row: from the 1 set below to 2 when
    // ticked, and 1 when unticked. On a stored row under edit a tick leaves the 1 as it was,
    // though the dispatcher still runs.
    const Caso casos[] = {
        {"ticked on a new row", true, 1, 2, true},
        {"unticked on a new row", true, 0, 1, true},
        {"ticked while editing a stored row", false, 1, 1, true},
    };
    for (const char *caixa : {"CkBPgtoFGTSSicoob", "CkBPgtoFGTSBanrisul", "CkBPgtoFGTSSofisa", "ckPagFGTSReal"}) {
        auto *c = controle<ui::Control>(caixa);
        ASSERT_TRUE(c && c->OnClick) << caixa;
        for (const Caso &k : casos) {
            SCOPED_TRACE(std::string(caixa) + ": " + k.nome);
            // Cancelling first drops the row or the changes of the case before, whichever state it
            // ended in.
            q->Cancel();
            if (k.inserindo)
                q->Append();
            else
                q->Edit();
            campo("TIPO_CONTRIBUINTE").SetAsInteger(1);
            campo("PAGAMENTO_FGTS").SetAsInteger(k.fgts);
            // Marked after the two field writes, so that what is seen below is the handler's doing
            // and not theirs.
            marcaDespacho();
            c->OnClick(c);
            EXPECT_EQ(campo("TIPO_CONTRIBUINTE").AsVariant().toInt(), k.contribuinte.toInt());
            EXPECT_EQ(despachou(), k.despacha);
        }
        // With nothing in edit the handler does not even run the dispatcher, unlike the modality
        // lookups, which run it in every state.
        q->Cancel();
        marcaDespacho();
        c->OnClick(c);
        EXPECT_FALSE(despachou()) << caixa << ": a row that is not edited is left alone";
        // A new row showing FGTS from its values is no tick.
        q->Append();
        campo("TIPO_CONTRIBUINTE").SetAsInteger(1);
        // Here the mark comes before the field write, because the write itself is what must not
        // set off the dispatcher.
        marcaDespacho();
        campo("PAGAMENTO_FGTS").SetAsInteger(1);
        EXPECT_EQ(campo("TIPO_CONTRIBUINTE").AsVariant().toInt(), 1) << caixa;
        EXPECT_FALSE(despachou()) << caixa;
        q->Cancel();
    }
    q->Edit();
}

// The FGTS boxes of the Banrisul, Sofisa and Sicoob pages store "1" ticked and "0" unticked, and show
// a stored "1" as ticked and "0" as not (the check box's own default is another pair).
TEST_F(PaginasBancoTest, TheFgtsBoxesStoreOneAndZero) {
    for (const char *nome : {"CkBPgtoFGTSBanrisul", "CkBPgtoFGTSSofisa", "CkBPgtoFGTSSicoob"}) {
        SCOPED_TRACE(nome);
        auto *caixa = controle<ui::TDBCheckBox>(nome);
        ASSERT_TRUE(caixa);
        q->Cancel();
        q->Append();
        // From the box to the field first, then the other way round from the field to the box.
        // Both directions are needed, since a box could store the right pair and still read it
        // wrongly.
        caixa->SetChecked(true);
        EXPECT_EQ(campo("PAGAMENTO_FGTS").AsString(), QStringLiteral("1"));
        caixa->SetChecked(false);
        EXPECT_EQ(campo("PAGAMENTO_FGTS").AsString(), QStringLiteral("0"));
        campo("PAGAMENTO_FGTS").SetAsString(QStringLiteral("1"));
        EXPECT_TRUE(caixa->Checked());
        campo("PAGAMENTO_FGTS").SetAsString(QStringLiteral("0"));
        EXPECT_FALSE(caixa->Checked());
        q->Cancel();
    }
    q->Edit();
}

// Each case as the screen shows it: the tab by its caption and the bank page it lies on (none: the tab
// is the bank's page), and the groups its showing sets back to regular. The Banco do Brasil and Real
// pages set their person-kind group; the account-credit tab of six pages sets the clearing-house and
// service groups; Citibank's account-credit tab sets none.
TEST_F(PaginasBancoTest, TheTabsSetTheirGroupsFontsBackToRegular) {
    struct Caso {
        const char *aba;
        const char *legenda;
        const char *pagina;
        // Up to two groups, with null for none; a null is skipped when the names are compared.
        const char *grupos[2];
    };
    // Several tabs share this caption, so the caption alone does not tell them apart and the bank
    // page is checked as well.
    const char *const credito = "Crédito em Conta Corrente";
    const Caso casos[] = {
        {"TabBrasil", "Banco do Brasil", nullptr, {"rgTipoPessoaBB", nullptr}},
        {"TabReal", "Banco Real", nullptr, {"rgTipoPessoaReal", nullptr}},
        {"TabCreditoCCBB", credito, "TabBrasil", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
        {"TabCreditoCCReal", credito, "TabReal", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
        {"TabCreditoCCUnb", credito, "TabUnibanco", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
        {"TabCreditoCCItau", credito, "TabItau", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
        {"TabCreditoCCSantander", credito, "TabSantander", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
        {"TabCreditoCCBradesco", credito, "TabBradescoCNAB240", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
        {"TabCreditoCCCtb", credito, "TabCitibank", {nullptr, nullptr}},
    };
    // All four groups are checked in every case, so a tab that also resets another tab's group
    // fails.
    const char *const todos[] = {"rgTipoPessoaBB", "rgTipoPessoaReal", "rgCamaraCompensacaoReal", "rgTipoServicoReal"};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.aba);
        auto *aba = controle<ui::TTabSheet>(c.aba);
        ASSERT_NE(aba, nullptr);
        EXPECT_EQ(aba->Caption(), QString::fromUtf8(c.legenda));
        if (c.pagina) {
            // The tab sits in a page control of its own inside the bank page, so the page is some
            // way up the chain of parents. Reaching null means the tab lies elsewhere.
            const ui::WinControl *p = aba->Parent();
            while (p && p->Name() != QLatin1String(c.pagina)) p = p->Parent();
            EXPECT_NE(p, nullptr) << "not on " << c.pagina;
        }
        for (const char *nome : todos) controle<ui::Control>(nome)->SetFontBold(true);
        // Another tab first, so the sheet becomes the active one.
        ui::TPageControl *paginas = aba->PageControl();
        for (int i = 0; i < paginas->PageCount(); ++i)
            if (paginas->Pages(i) != aba) {
                paginas->SetActivePage(paginas->Pages(i));
                break;
            }
        // Showing the other tab may have reset groups of its own, so all are made bold again right
        // before the tab under test is shown.
        for (const char *nome : todos) controle<ui::Control>(nome)->SetFontBold(true);
        paginas->SetActivePage(aba);
        for (const char *nome : todos) {
            const bool doCaso = (c.grupos[0] && QLatin1String(nome) == QLatin1String(c.grupos[0])) ||
                                (c.grupos[1] && QLatin1String(nome) == QLatin1String(c.grupos[1]));
            // A group is regular if the case names it and still bold if not; for Citibank's tab,
            // which names none, all four must stay bold.
            EXPECT_EQ(controle<ui::Control>(nome)->Font().bold(), !doCaso) << nome;
        }
    }
}

// The key memos and key-type groups of the four PIX pages, as a table of pages.
struct PaginaPix {
    // Component names, looked up on the form at run time; the first is the label for the trace.
    const char *nome, *pagina, *aba, *grupo, *memo;
    bool esvazia;    // a change of type empties the key
    bool cincoItens; // "05" Dados Bancários
};
// The tests that run over this table also pick out Sofisa and Banrisul by the first text, so
// renaming a row there changes which tests cover it.
const PaginaPix kPaginasPix[] = {
    {"Itaú", "TabItau", "tbPIX", "cxTipoChave", "memoChave", true, false},
    {"Bradesco", "TabBradescoCNAB240", "TabPix", "cxDBRG_tipo_chave_pix", "DBM_chave_pix", false, false},
    {"Sofisa", "tabSofisa", "tabSofisaPIX", "ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", false, false},
    {"Banrisul", "tabBanrisul", "tabBanrisulContaCorrente", "ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix",
     false, true},
};

TEST_F(PaginasBancoTest, TheKeyTypeSetsTheKeysMaximumLength) {
    struct Tipo {
        int item;
        int maximo;
    };
    // Items count from 0 and stored types from "01", so item 1 is "02", the e-mail. Each item
    // differs from the one before, also from the last of one page to the first of the next, so
    // every step is a change of type. The 14 of items 0 and 2 holds "+55" with eleven digits, or a
    // CNPJ.
    const Tipo tipos[] = {{1, 77}, {0, 14}, {2, 14}, {3, 40}, {4, 40}};
    for (const PaginaPix &p : kPaginasPix) {
        auto *grupo = controle<ui::TcxDBRadioGroup>(p.grupo);
        auto *memo = controle<ui::TDBMemo>(p.memo);
        ASSERT_TRUE(grupo && memo) << p.nome;
        ASSERT_TRUE(grupo->Properties.OnChange) << p.nome;
        for (const Tipo &t : tipos) {
            if (t.item == 4 && !p.cincoItens) continue;
            SCOPED_TRACE(std::string(p.nome) + " " + std::to_string(t.item));
            // The key goes into the field and the memo, so that emptying one and forgetting the
            // other is noticed. Its seven characters fit every maximum, so a key that disappears
            // was emptied and not cut.
            campo("CHAVE_PIX").SetAsString(QStringLiteral("a@b.com"));
            memo->SetText(QStringLiteral("a@b.com"));
            grupo->SetEditValue(QString::fromLatin1("0%1").arg(t.item + 1));
            EXPECT_EQ(memo->MaxLength(), t.maximo);
            EXPECT_EQ(memo->Text().isEmpty(), p.esvazia);
            // Itaú's change of type must leave a null in the row, not an empty text.
            EXPECT_EQ(campo("CHAVE_PIX").IsNull(), p.esvazia);
        }
    }
}

// Guards a fault: a paste of a million characters froze the editor for half a minute and more, and line
// breaks let an e-mail key reach 115 characters where its type allows 77. The memo's document is
// watched at every change, before it lays the change out: a text laid out whole and cut after fails,
// though it ends at the key's length.
TEST_F(PaginasBancoTest, APasteIntoAKeyTakesAtMostTheKeysLengthAndNoLineBreak) {
    const QString milhao(1000000, QLatin1Char('k'));
    QString quebrado;
    // Forty pieces hold 80 letters once the breaks are taken out, more than the 77 allowed. The
    // cut therefore falls among the letters: 38 times "ab" is 76, and one "a" makes 77.
    for (int i = 0; i < 40; ++i) quebrado += QStringLiteral("ab\r\n");
    for (const PaginaPix &p : kPaginasPix) {
        SCOPED_TRACE(p.nome);
        auto *grupo = controle<ui::TcxDBRadioGroup>(p.grupo);
        auto *memo = controle<ui::TDBMemo>(p.memo);
        ASSERT_TRUE(grupo && memo);
        memo->SetReadOnly(false);
        grupo->SetEditValue(QStringLiteral("02")); // "E-mail": 77 characters
        ASSERT_EQ(memo->MaxLength(), 77);
        memo->SetText(QString());
        qsizetype maior = 0;
        QTextDocument *documento = memo->plainText()->document();
        const QMetaObject::Connection vigia =
            QObject::connect(documento, &QTextDocument::contentsChange, memo->widget(), [&](int, int, int) {
                // characterCount includes the paragraph end that a document holds even when empty,
                // hence the 1 taken off.
                maior = std::max<qsizetype>(maior, documento->characterCount() - 1);
            });
        QGuiApplication::clipboard()->setText(milhao);
        // The paste goes through the editor widget itself, as the user's does, and not through the
        // memo's SetText.
        memo->plainText()->paste();
        EXPECT_LE(maior, 77) << "the text laid out at a step of the paste";
        // The beginning of the text is kept up to the limit; a paste too long is cut, not turned
        // down.
        EXPECT_EQ(memo->Text().size(), 77);
        memo->SetText(QString());
        maior = 0;
        QGuiApplication::clipboard()->setText(quebrado);
        memo->plainText()->paste();
        EXPECT_LE(maior, 77) << "the text laid out at a step of the paste";
        EXPECT_EQ(memo->Text(), QStringLiteral("ab").repeated(38) + QStringLiteral("a"));
        // The watcher holds references to variables of this turn of the loop, while the memo lives
        // on with the form.
        QObject::disconnect(vigia);
    }
}

TEST_F(PaginasBancoTest, TheSofisaAndBanrisulKeysAreCheckedOnLeavingAndFilteredWhileTyped) {
    const QString email = QString::fromUtf8("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
    const QString cpf =
        QString::fromUtf8("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
    struct Caso {
        const char *nome, *tipo, *chave;
        QString mensagem;     // empty: accepted
        const char *sofisa;   // the key after leaving: Sofisa upper-cases every letter
        const char *banrisul; // Banrisul only a to z
    };
    // Capitals come with acceptance: a refused key stays as typed, an accepted one is raised. The
    // random key shows the two ranges, as Sofisa turns "ç" and "ã" into capitals and Banrisul
    // leaves them, raising just the "a" and the "o" around them. An empty document key passes,
    // while 12 digits fail between the two lengths allowed.
    const Caso casos[] = {
        {"an e-mail without @", "02", "fulano.kovra.com", email, "fulano.kovra.com", "fulano.kovra.com"},
        {"an e-mail with @", "02", "fulano@kovra.com", {}, "FULANO@KOVRA.COM", "FULANO@KOVRA.COM"},
        {"12 digits", "03", "123456789012", cpf, "123456789012", "123456789012"},
        {"11 digits", "03", "12345678901", {}, "12345678901", "12345678901"},
        {"14 digits", "03", "12345678000190", {}, "12345678000190", "12345678000190"},
        {"an empty CPF/CNPJ", "03", "", {}, "", ""},
        {"a random key", "04", "ação-9f3b", {}, "AÇÃO-9F3B", "AçãO-9F3B"},
    };
    for (const PaginaPix &p : kPaginasPix) {
        const bool sofisa = std::string_view(p.nome) == "Sofisa";
        if (!sofisa && std::string_view(p.nome) != "Banrisul") continue;
        // The screen shows the page of the row's bank, so the row must carry the bank whose key is
        // tested.
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(sofisa ? 637 : 41);
        mostra(p.pagina, p.aba);
        auto *memo = controle<ui::TDBMemo>(p.memo);
        auto *grupo = controle<ui::TcxDBRadioGroup>(p.grupo);
        ASSERT_TRUE(memo && grupo && memo->OnExit && memo->OnKeyPress) << p.nome;
        memo->SetFocus(); // leaving the paying bank shows its page: the key's page shown again
        mostra(p.pagina, p.aba);
        // The state of the screen may have locked the group and the memo, and this test is about
        // the key alone.
        grupo->SetEnabled(true);
        memo->SetReadOnly(false);
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(p.nome) + ": " + c.nome);
            campo("TIPO_CHAVE").SetAsString(QLatin1String(c.tipo));
            // Written after the type, because a change of type brings a maximum of its own; here
            // the leave's check is to judge the length, not the memo.
            memo->SetMaxLength(0);
            memo->SetText(QString::fromUtf8(c.chave));
            memo->SetFocus();
            dialogs->service().ClearRecords();
            // The expected text goes along with the answer, so each refusal is tied to its own
            // message.
            if (!c.mensagem.isEmpty()) dialogs->service().AnswerMessage(ui::mrOk, c.mensagem);
            EXPECT_EQ(aborta([&] { memo->OnExit(memo); }), !c.mensagem.isEmpty());
            EXPECT_EQ(memo->Text(), QString::fromUtf8(sofisa ? c.sofisa : c.banrisul));
            if (!c.mensagem.isEmpty()) {
                EXPECT_EQ(focado(), QLatin1String(p.memo)) << "the focus stays in the key";
            }
        }
        // Typing: digits and Backspace only for telephones and documents, "+55" before a telephone.
        const auto tecla = [&](QChar k) {
            // The handler may change the key it is given, and a null key means it was swallowed.
            // Calling it puts no character in the memo, so the next line does that for a key that
            // survived; Backspace is let through but not added as text.
            memo->OnKeyPress(memo, k);
            if (!k.isNull() && k != QChar(8)) memo->SetText(memo->Text() + k);
            return memo->Text();
        };
        campo("TIPO_CHAVE").SetAsString(QStringLiteral("01"));
        memo->SetText(QString());
        // The first digit in an empty telephone brings the prefix, giving "+551"; the second is
        // just added, giving "+5511" and no second prefix.
        tecla(u'1');
        EXPECT_EQ(tecla(u'1'), QStringLiteral("+5511")) << p.nome;
        EXPECT_EQ(tecla(u'a'), QStringLiteral("+5511")) << p.nome;
        // Passed outside the helper, which works on its own copy of the key and would hide whether
        // Backspace came back unchanged.
        QChar apaga(8);
        memo->OnKeyPress(memo, apaga);
        EXPECT_EQ(apaga, QChar(8)) << p.nome;
        campo("TIPO_CHAVE").SetAsString(QStringLiteral("03"));
        memo->SetText(QString());
        EXPECT_EQ(tecla(u'x'), QString()) << p.nome;
        EXPECT_EQ(tecla(u'7'), QStringLiteral("7")) << p.nome;
        campo("TIPO_CHAVE").SetAsString(QStringLiteral("02"));
        memo->SetText(QString());
        EXPECT_EQ(tecla(u'7'), QStringLiteral("7")) << p.nome << ": an e-mail takes anything";
        // Nothing for the key's leave to refuse when the focus goes on to the next page's key.
        campo("TIPO_CHAVE").Clear();
        memo->SetText(QString());
    }
}

TEST_F(PaginasBancoTest, TheBanrisulBankDataAreTypedOnlyForDadosBancarios) {
    const char *const edits[] = {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor",
                                 "edtBanrisulDigitoAgenciaFornecedor", "edtBanrisulContaCorrenteFornecedor",
                                 "edtBanrisulDigitoContaCorrenteFornecedor"};
    struct Caso {
        const char *nome;
        bool habilitado;
        QVariant tipo;
        bool digita;
    };
    // The edits are locked when the group is enabled and holds one of the four key types. With
    // "05", with no type yet, or with the group disabled, the bank data can be typed.
    const Caso casos[] = {
        {"Telefone", true, "01", false},
        {"E-mail", true, "02", false},
        {"CPF/CNPJ", true, "03", false},
        {"Chave Aleatória", true, "04", false},
        {"Dados Bancários", true, "05", true},
        {"no type", true, QVariant(), true},
        {"a disabled group, Telefone", false, "01", true},
    };
    auto *grupo = form->Banrisul.ckb_Banrisul_tipo_chave_pix;
    auto *busca = controle<ui::Control>("btnBanrisulBancoFornecedor");
    ASSERT_TRUE(busca && grupo->OnClick);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Set before the click, because the handler reads the group's state as well as the row's
        // type.
        grupo->SetEnabled(c.habilitado);
        campo("TIPO_CHAVE").SetValue(c.tipo);
        grupo->OnClick(grupo);
        for (const char *nome : edits) {
            auto *e = controle<ui::TCustomEdit>(nome);
            ASSERT_NE(e, nullptr) << nome;
            EXPECT_EQ(e->ReadOnly(), !c.digita) << nome;
        }
        // A button has no read-only state, so the bank search is disabled where the edits are
        // locked.
        EXPECT_EQ(busca->Enabled(), c.digita);
    }
}

TEST_F(PaginasBancoTest, TheBanrisulClearingChannel) {
    const QString aviso =
        QString::fromUtf8("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
    struct Caso {
        const char *nome;
        const char *grupo; // the group clicked
        int canal;         // the Banrisul group's item
        const char *modalidade;
        bool editando;
        bool avisa;
        bool limpa; // key and key type cleared
        bool pix;   // the PIX panel enabled
    };
    // Three rules cross here. The warning needs PIX chosen and a modality outside "45". The key is
    // cleared whenever the modality is outside "45" and the row is in edit, also for TED. The
    // panel follows the channel alone, so it is enabled even when PIX is refused. The Safra row
    // shows that the click on that page's group applies the same rules to Banrisul's item.
    const Caso casos[] = {
        {"PIX on a PIX transfer", "rgpBanrisulCamaraCompensacao", 2, "45", true, false, false, true},
        {"PIX on a credit", "rgpBanrisulCamaraCompensacao", 2, "01", true, true, true, true},
        {"TED on a credit", "rgpBanrisulCamaraCompensacao", 1, "01", true, false, true, false},
        {"TED on a PIX transfer", "rgpBanrisulCamaraCompensacao", 1, "45", true, false, false, false},
        {"4 counts as a part of 45", "rgpBanrisulCamaraCompensacao", 2, "4", true, false, false, true},
        {"an empty code does not", "rgpBanrisulCamaraCompensacao", 2, "", true, true, true, true},
        {"PIX on a credit not edited", "rgpBanrisulCamaraCompensacao", 2, "01", false, true, false, true},
        {"Safra's group on a credit", "rgpSafraCamaraCompensacao", 1, "01", true, false, true, false},
    };
    auto *painel = controle<ui::Control>("pnlBanrisulPix");
    auto *conta = controle<ui::Control>("ckb_Banrisul_tipo_conta_pix");
    ASSERT_TRUE(painel && conta);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        q->Cancel();
        q->Edit();
        // Written for every case, since a case that posted has left its values in the dataset and
        // a cancel does not bring the old ones back.
        campo("MODALIDADE_PAGAMENTO").SetAsString(QLatin1String(c.modalidade));
        campo("CHAVE_PIX").SetAsString(QStringLiteral("FULANO@KOVRA.COM"));
        campo("TIPO_CHAVE").SetAsString(QStringLiteral("02"));
        {
            // The channel chosen without its click.
            ui::TDBRadioGroup *canal = form->Banrisul.rgpBanrisulCamaraCompensacao;
            // Without its handler the group can be moved to the channel without warning or
            // clearing anything. The handler has to be put back, or the click under test would
            // find none.
            const ui::TNotifyEvent clique = std::exchange(canal->OnClick, nullptr);
            canal->SetItemIndex(c.canal);
            canal->OnClick = clique;
        }
        // Posted after the values are in, so that this case differs from the edited one in nothing
        // but the row's state.
        if (!c.editando) q->Post();
        auto *grupo = controle<ui::TCustomRadioGroup>(c.grupo);
        ASSERT_TRUE(grupo && grupo->OnClick);
        dialogs->service().ClearRecords();
        if (c.avisa) dialogs->service().AnswerMessageBox(ui::IDOK, aviso);
        // The warning and the abort go together: a refused choice stops what follows it, and an
        // accepted one ends normally.
        EXPECT_EQ(aborta([&] { grupo->OnClick(grupo); }), c.avisa);
        if (c.avisa) {
            ASSERT_EQ(dialogs->service().Records().size(), 1u);
            EXPECT_EQ(dialogs->service().Records()[0].caption, QString::fromUtf8(".:: Opção Não Disponível ::."));
            EXPECT_EQ(dialogs->service().Records()[0].icon, QStringLiteral("Information"));
        }
        EXPECT_EQ(campo("CHAVE_PIX").IsNull(), c.limpa);
        EXPECT_EQ(campo("TIPO_CHAVE").IsNull(), c.limpa);
        // The four controls of the key are checked one by one, as the key memo is locked by
        // read-only and the others by being disabled.
        EXPECT_EQ(painel->Enabled(), c.pix);
        EXPECT_EQ(form->Banrisul.ckb_Banrisul_tipo_chave_pix->Enabled(), c.pix);
        EXPECT_EQ(conta->Enabled(), c.pix);
        EXPECT_EQ(form->Banrisul.edt_Banrisul_chave_pix->ReadOnly(), !c.pix);
    }
    // Showing a row's stored channel is no choice: nothing cleared, nothing refused.
    q->Cancel();
    q->Edit();
    campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("01"));
    campo("CHAVE_PIX").SetAsString(QStringLiteral("FULANO@KOVRA.COM"));
    campo("TIPO_CHAVE").SetAsString(QStringLiteral("02"));
    dialogs->service().ClearRecords();
    // Going by "700" and back makes the field really change, so the group has to follow it to PIX
    // and not merely stay there. The modality is 01, so treating this as a click would warn and
    // clear the key.
    for (const char *canal : {"009", "700", "009"}) campo("CODIGO_COMPENSACAO").SetAsString(QLatin1String(canal));
    EXPECT_EQ(form->Banrisul.rgpBanrisulCamaraCompensacao->ItemIndex(), 2);
    EXPECT_TRUE(dialogs->service().Records().empty());
    EXPECT_EQ(campo("CHAVE_PIX").AsString(), QStringLiteral("FULANO@KOVRA.COM"));
    EXPECT_EQ(campo("TIPO_CHAVE").AsString(), QStringLiteral("02"));
}

} // namespace
} // namespace kf::modality
