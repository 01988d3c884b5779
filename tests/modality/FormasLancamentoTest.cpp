// The forma-de-lançamento lists of the PagFor and HSBC pages: their items as the lists show them, and
// choosing each item, or showing a stored row of its code, as a table of what the page then shows
// and what the row holds.

#include "tests/modality/EditorFixture.h"
#include "tests/modality/LinhaModalidade.h"
#include "modality/FormasLancamento.h"

#include "platform/ui/DBCtrls.h"
#include "platform/ui/Graphics.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

namespace kf::modality::testing {
namespace {

// The key of the stored row that editada opens for the cases not marked nova. They share this one
// row, so what a case writes to it has to be cancelled before the next one starts.
constexpr int kLinhaGravada = 3401;

// Pins the order of the items as well as their content, since a combo box choice reaches the code
// through its position. Moving an item without its code, or a code without its item, fails here
// before the page tables below are looked at.
TEST(FormasLancamento, TheListsItemsAndCodes) {
    struct Caso {
        const char *nome;
        const ListaFormaLancamento &lista;
        const char *controle;
        // The two lists run in parallel: position n in textos and position n in codigos are the
        // same item. The codes need not ascend; in PagFor position 6 is the boleto with 31 and
        // position 7 the DDA with 30.
        QStringList textos, codigos; // "-": the item sets no code
    };
    const Caso casos[] = {
        {"PagFor",
         FormasLancamentoPagfor(),
         "DBComboBox1",
         {"Crédito Conta Corrente", "Cheque OP - Ordem Pagamento", "DOC - Documento Ordem de Crédito",
          "Crédito Conta Corrente Real Time", "TED CIP", "TED STR", "Título de Terceiro (Boleto Bancário)",
          "Rastreamento de Titulo (DDA)"},
         {"01", "02", "03", "05", "07", "08", "31", "30"}},
        {"HSBC",
         FormasLancamentoHsbc(),
         "DBComboBox2",
         {"Crédito Conta Corrente", "Crédito Administrativo", "DOC - Documento de Crédito", "Crédito em Conta Poupança",
          "Emissão de Cheque Salário", "Arrecadação de Tributos Federais",
          "Liquidação de Títulos em Carteira de Cobrança no HSBC", "Liquidação de Títulos em Carteira em outros Bancos",
          " "},
         {"01", "02", "03", "05", "07", "34", "30", "31", "-"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_STREQ(c.lista.lista, c.controle);
        EXPECT_EQ(TextosDaLista(c.lista), c.textos);
        QStringList codigos;
        // An item with a null codigo is written as "-" so that it still takes its place in the
        // comparison. In HSBC that is the ninth item, the single blank, and leaving it out would
        // make the lists differ in length.
        for (const ItemFormaLancamento &i : c.lista.itens)
            codigos << (i.codigo ? QLatin1String(i.codigo) : QLatin1String("-"));
        EXPECT_EQ(codigos, c.codigos);
        // -1 is the index of a combo box with nothing chosen, so the lookup has to answer it with
        // null instead of reading before the first item.
        EXPECT_EQ(ItemNaPosicao(c.lista, -1), nullptr);
        // The size is the first position past the end: 8 for PagFor, 9 for HSBC. Together with -1
        // this checks both edges of the valid range.
        EXPECT_EQ(ItemNaPosicao(c.lista, int(c.textos.size())), nullptr);
        // 99 is a code that neither list holds, so a lookup by code must give null and not some
        // default item.
        EXPECT_EQ(ItemDoCodigo(c.lista, QStringLiteral("99")), nullptr);
    }
}

// One choice of an item, or one showing of a stored code, and what the page and the row hold after it.
struct Caso {
    const char *nome;
    const char *item;       // the item chosen; nullptr: the showing of the stored code
    // confere adds CODIGO_BANCO_MODALIDADE to a copy of this, so a case leaves the bank out.
    QVariantMap linha = {}; // the row before (MODALIDADE_PAGAMENTO for a showing)
    bool nova = false;
    const char *ativa = nullptr;   // the active sheet; nullptr: as it was
    // Compared in every case, even when ativa is null, so a case that expects no change has to
    // name the full set of sheets. The names must stand in the order of the folhas list given to
    // confere.
    QStringList abas = {};         // the sheets left with their tab visible
    // Looked at only when ativa is set; nullptr leaves the caption unchecked. "antes" expects the
    // caption that confere put there, which means the page must not write one.
    const char *legenda = nullptr; // the active sheet's caption
    // An empty list checks nothing. It does not say that no control is shown or hidden, so a case
    // names just the controls it cares about.
    QStringList mostrados = {}, escondidos = {};
    QStringList leitura = {}, editaveis = {}; // read-only or not
    // Stricter than leitura and editaveis, which look at the read-only state and ignore the
    // colour.
    QStringList travados = {}, livres = {};   // read-only in clMenu, or editable in clWindow
    // Values are compared as text, so an integer column holding 399 is expected as "399". An
    // invalid value accepts both a null field and an empty string.
    QVariantMap colunas = {};                 // afterwards (an invalid value: empty)
};

// Runs one Caso at a time against the real form and its row. The tables in the tests below hold
// the data, and confere does the preparing, the call and the checks for both pages.
class FormasLancamentoTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        // The row with every column the title editor's query joins in.
        QStringList sql = SqlLinhaGravada(0);
        // Replaces the last line of the query, so that line must hold the whole condition and
        // nothing else. With the :id parameter the same query can open whichever row a test asks
        // for.
        sql.last() = QStringLiteral(" WHERE M.ID_TITULO_PAGAR_MODALIDADE = :id");
        q.SQL.Assign(sql);
    }
    // Opens the row, turns the sheets and the named controls to the opposite of what is expected,
    // then runs either the list's change handler or the page's showing. Starting from the opposite
    // state means a handler that does nothing cannot pass by luck. banco picks the page: 237 is
    // PagFor, and any other value goes to the HSBC handlers, so formas, combo and folhas have to
    // belong to the same page.
    void confere(int banco, const ListaFormaLancamento &formas, ui::TDBComboBox *combo, const QStringList &folhas,
                 const Caso &c) {
        SCOPED_TRACE(c.nome);
        tituloAtual(demo::kTituloSemModalidade, 10, 0);
        // A copy, because the case is const and the bank still has to be added. The bank is set
        // last and so wins over a value the case might carry.
        QVariantMap linha = c.linha;
        linha["CODIGO_BANCO_MODALIDADE"] = banco;
        if (c.nova)
            nova(demo::kTituloSemModalidade, linha);
        else
            editada(kLinhaGravada, linha);
        // Set for the HSBC cases too, so that every case runs under the same layout and none
        // depends on what an earlier step left in the form.
        form->leiaute_pagfor = QStringLiteral("CNAB 500");
        for (const QString &t : folhas) {
            auto *tab = Componente<ui::TTabSheet>(*form, t.toLatin1().constData());
            // With all the sheets visible, a sheet missing afterwards must have been hidden by the
            // call under test. The caption "antes" serves the same end: if it is still there,
            // nobody wrote the caption.
            tab->SetTabVisible(true);
            tab->SetCaption(QStringLiteral("antes"));
        }
        auto ctl = [&](const QString &n) {
            // FindComponent looks by name across the form, so the names in the tables must match
            // the component names exactly. A misspelt name, or a component that is no Control, is
            // reported with its name.
            auto *x = dynamic_cast<ui::Control *>(form->FindComponent(n));
            EXPECT_NE(x, nullptr) << n.toStdString();
            return x;
        };
        // The states the case looks at start the other way round.
        for (const QString &n : c.mostrados) ctl(n)->SetVisible(false);
        for (const QString &n : c.escondidos) ctl(n)->SetVisible(true);
        // ReadOnly is reached through two unrelated casts, one for the edits and one for the radio
        // groups. Any other kind of control adds a failure, so a table cannot ask for the
        // read-only state of, say, a label and pass unnoticed.
        auto leitura = [&](const QString &n) -> bool {
            ui::Control *x = ctl(n);
            if (auto *e = dynamic_cast<ui::TCustomEdit *>(x)) return e->ReadOnly();
            if (auto *g = dynamic_cast<ui::TDBRadioGroup *>(x)) return g->ReadOnly();
            ADD_FAILURE() << n.toStdString();
            return false;
        };
        // Does nothing for a control of another kind. That is not lost, because leitura reports
        // the same control when the checks run.
        auto poeLeitura = [&](const QString &n, bool sim) {
            ui::Control *x = ctl(n);
            if (auto *e = dynamic_cast<ui::TCustomEdit *>(x)) e->SetReadOnly(sim);
            if (auto *g = dynamic_cast<ui::TDBRadioGroup *>(x)) g->SetReadOnly(sim);
        };
        // Those expected read-only start editable, and the next line does the reverse. A control
        // named in both groups would end up read-only here and fail one of the two checks later.
        for (const QString &n : c.leitura + c.travados) poeLeitura(n, false);
        for (const QString &n : c.editaveis + c.livres) poeLeitura(n, true);
        if (c.item) {
            // The item is found by its text, so the tables do not depend on positions. A text the
            // list lacks gives -1, which the assertion below catches before the handler runs. The
            // handler is then called directly with the combo as its sender.
            combo->SetItemIndex(TextosDaLista(formas).indexOf(QString::fromUtf8(c.item)));
            ASSERT_GE(combo->ItemIndex(), 0) << c.item;
            if (banco == 237)
                form->DBComboBox1Change(combo);
            else
                form->DBComboBox2Change(combo);
        } else if (banco == 237) {
            // For a showing the combo is left alone: the page has to work from
            // MODALIDADE_PAGAMENTO in the row.
            form->EstadoPaginaPagfor();
        } else {
            form->EstadoPaginaHsbc();
        }
        QStringList visiveis;
        // Collects the visible sheets in the order of folhas, not in the order they were shown.
        // This is why the showing of 01 expects TabSheet_cc before TabDDA.
        for (const QString &t : folhas)
            if (Componente<ui::TTabSheet>(*form, t.toLatin1().constData())->TabVisible()) visiveis << t;
        EXPECT_EQ(visiveis, c.abas);
        if (c.ativa) {
            auto *t = Componente<ui::TTabSheet>(*form, c.ativa);
            // Being visible is not enough: the sheet must also be the selected one, and its page
            // control must itself be visible for the user to see it.
            EXPECT_EQ(t->PageControl()->ActivePage(), t) << "active";
            EXPECT_TRUE(t->PageControl()->Visible());
            if (c.legenda) {
                EXPECT_EQ(t->Caption(), QString::fromUtf8(c.legenda));
            }
        }
        for (const QString &n : c.mostrados) EXPECT_TRUE(ctl(n)->Visible()) << n.toStdString();
        for (const QString &n : c.escondidos) EXPECT_FALSE(ctl(n)->Visible()) << n.toStdString();
        for (const QString &n : c.leitura) EXPECT_TRUE(leitura(n)) << n.toStdString();
        for (const QString &n : c.editaveis) EXPECT_FALSE(leitura(n)) << n.toStdString();
        // Looks at the colour as well, because the page marks a locked edit with clMenu and a free
        // one with clWindow. Changing one without the other would leave the edit looking different
        // from how it behaves.
        for (const QString &n : c.travados) {
            EXPECT_TRUE(leitura(n)) << n.toStdString();
            EXPECT_EQ(ctl(n)->Color(), ui::clMenu) << n.toStdString();
        }
        for (const QString &n : c.livres) {
            EXPECT_FALSE(leitura(n)) << n.toStdString();
            EXPECT_EQ(ctl(n)->Color(), ui::clWindow) << n.toStdString();
        }
        for (auto i = c.colunas.begin(); i != c.colunas.end(); ++i) {
            const db::Field &f = q.FieldByName(i.key());
            // An invalid QVariant means empty here. Null and the empty string both pass, since the
            // cases do not distinguish them.
            if (!i.value().isValid()) {
                EXPECT_TRUE(f.IsNull() || f.AsString().isEmpty())
                    << i.key().toStdString() << ": " << f.AsString().toStdString();
            } else {
                EXPECT_EQ(f.AsString(), i.value().toString()) << i.key().toStdString();
            }
        }
        // Drops the edit or the new row, so the next case starts from what is stored and not from
        // this case's values.
        q.Cancel();
    }
};

// The order here fixes the order of abas in the PagFor cases. The list is also used whole as the
// expected result of the showings that change nothing, since confere starts with all five tabs
// visible.
const QStringList kFolhasPagfor = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp", "TabDDA"};

// Choosing an item leaves one tab visible and writes its code to the row. Some values are given on
// a new row only: item 01 sets TIPO_DOCUMENTO to 05 there but keeps a stored 02, and TED CIP sets
// CAMPO_LIVRE to C there but keeps a stored D. DBEdit1 becomes read-only for 02, 07 and 31, and
// editable for 01, 03, 05 and 08.
TEST_F(FormasLancamentoTest, ThePagforListAsATable) {
    // Plays two parts: in the row before, it empties a column; in the columns afterwards, it
    // expects one to be empty.
    const QVariant vazio;
    // The values are positional and follow the fields of Caso, so the unnamed {} entries hold the
    // place of lists a case does not use. A field added in the middle of the struct would shift
    // every case here.
    const Caso casos[] = {
        {"Crédito Conta Corrente on a new row",
         "Crédito Conta Corrente",
         {{"INSTRUCAO", "X"}},
         true,
         "TabSheet_cc",
         {"TabSheet_cc"},
         "Crédito em Conta Corrente",
         {"Label45", "QuarnoRadioGroup5"},
         {"Label3", "QuarnoDBDateTimeEdit1"},
         {},
         {"DBEdit1"},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "01"}, {"TIPO_DOCUMENTO", "05"}, {"INSTRUCAO", vazio}}},
        {"Crédito Conta Corrente on a stored row keeps the document type",
         "Crédito Conta Corrente",
         {{"TIPO_DOCUMENTO", "02"}},
         false,
         "TabSheet_cc",
         {"TabSheet_cc"},
         "Crédito em Conta Corrente",
         {},
         {},
         {},
         {},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "01"}, {"TIPO_DOCUMENTO", "02"}}},
        {"Cheque OP keeps its caption",
         "Cheque OP - Ordem Pagamento",
         {},
         false,
         "TabSheet_ChequeOp",
         {"TabSheet_ChequeOp"},
         "antes",
         {},
         {},
         {"DBEdit1"},
         {},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "02"}}},
        {"DOC with the kind C",
         "DOC - Documento Ordem de Crédito",
         {{"CAMPO_LIVRE", "C"}},
         false,
         "TabSheet_doc",
         {"TabSheet_doc"},
         "DOC - Documento de Ordem de Crédito",
         {"QuarnoRadioGroup3"},
         {"QuarnoRadioGroup4", "Label2", "QuarnoDBDateTimeEdit4"},
         {},
         {"DBEdit1"},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "03"}, {"CAMPO_LIVRE", "C"}}},
        {"DOC with the kind D shows the title's finality",
         "DOC - Documento Ordem de Crédito",
         {{"CAMPO_LIVRE", "D"}},
         false,
         "TabSheet_doc",
         {"TabSheet_doc"},
         nullptr,
         {"QuarnoRadioGroup4"},
         {"QuarnoRadioGroup3"},
         {},
         {},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "03"}}},
        {"Real Time",
         "Crédito Conta Corrente Real Time",
         {},
         false,
         "TabSheet_cc",
         {"TabSheet_cc"},
         "Crédito em Conta Corrente Real Time",
         {"Label3", "QuarnoDBDateTimeEdit1"},
         {"Label45", "QuarnoRadioGroup5"},
         {},
         {"DBEdit1"},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "05"}}},
        {"TED CIP on a new row",
         "TED CIP",
         {},
         true,
         "TabSheet_doc",
         {"TabSheet_doc"},
         "TED CIP",
         {"Label2", "QuarnoDBDateTimeEdit4"},
         {},
         {"DBEdit1"},
         {},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "07"}, {"CAMPO_LIVRE", "C"}}},
        {"TED CIP on a stored row keeps CAMPO_LIVRE",
         "TED CIP",
         {{"CAMPO_LIVRE", "D"}},
         false,
         "TabSheet_doc",
         {"TabSheet_doc"},
         "TED CIP",
         {},
         {},
         {"DBEdit1"},
         {},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "07"}, {"CAMPO_LIVRE", "D"}}},
        {"TED STR",
         "TED STR",
         {},
         false,
         "TabSheet_doc",
         {"TabSheet_doc"},
         "TED STR",
         {"Label2", "QuarnoDBDateTimeEdit4"},
         {},
         {},
         {"DBEdit1"},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "08"}}},
        {"a boleto without payee bank",
         "Título de Terceiro (Boleto Bancário)",
         {{"CODIGO_BANCO_FORNECEDOR", vazio}},
         false,
         "TabSheet_terceiro",
         {"TabSheet_terceiro"},
         "antes",
         {},
         {},
         {"DBEdit1"},
         {},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "31"}}},
        {"DDA with payee bank 237",
         "Rastreamento de Titulo (DDA)",
         {{"CODIGO_BANCO_FORNECEDOR", 237}},
         false,
         "TabDDA",
         {"TabDDA"},
         "Rastreamento de Titulos (DDA)",
         {},
         {"Panel14"},
         {},
         {},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "30"}}},
        {"DDA with payee bank 341",
         "Rastreamento de Titulo (DDA)",
         {{"CODIGO_BANCO_FORNECEDOR", 341}},
         false,
         "TabDDA",
         {"TabDDA"},
         nullptr,
         {"Panel14"},
         {},
         {},
         {},
         {},
         {},
         {}},
        {"DDA without payee bank",
         "Rastreamento de Titulo (DDA)",
         {{"CODIGO_BANCO_FORNECEDOR", vazio}},
         false,
         "TabDDA",
         {"TabDDA"},
         nullptr,
         {},
         {"Panel14"},
         {},
         {},
         {},
         {},
         {}},
    };
    // 237 makes confere call DBComboBox1Change, so the list, the combo and the sheets passed here
    // are the PagFor ones.
    for (const Caso &c : casos) confere(237, FormasLancamentoPagfor(), form->Pagfor.DBComboBox1, kFolhasPagfor, c);
}

// Showing a stored code differs from choosing its item in two ways. TabDDA stays visible beside
// the code's own sheet, and defaults are not written: 07 on a new row leaves CAMPO_LIVRE empty,
// where the choice gives C. Code 30 is in the list, yet its showing leaves the five tabs as they
// were, just as the unknown 45 does.
TEST_F(FormasLancamentoTest, ThePagforShowingAsATable) {
    const QVariant vazio;
    // The second value is nullptr in each case, which sends confere to the showing. Trailing
    // fields left out take their defaults, so the short cases check only the sheets, the active
    // one and its caption.
    const Caso casos[] = {
        {"01 as the list sets it",
         nullptr,
         {{"MODALIDADE_PAGAMENTO", "01"}},
         false,
         "TabSheet_cc",
         {"TabSheet_cc", "TabDDA"},
         "Crédito em Conta Corrente",
         {"Label45", "QuarnoRadioGroup5"},
         {"Label3", "QuarnoDBDateTimeEdit1"},
         {},
         {"DBEdit1"}},
        {"02",
         nullptr,
         {{"MODALIDADE_PAGAMENTO", "02"}},
         false,
         "TabSheet_ChequeOp",
         {"TabSheet_ChequeOp", "TabDDA"},
         "antes",
         {},
         {},
         {"DBEdit1"}},
        {"03",
         nullptr,
         {{"MODALIDADE_PAGAMENTO", "03"}},
         false,
         "TabSheet_doc",
         {"TabSheet_doc", "TabDDA"},
         "DOC - Documento de Ordem de Crédito",
         {},
         {"Label2", "QuarnoDBDateTimeEdit4"},
         {},
         {"DBEdit1"}},
        {"05",
         nullptr,
         {{"MODALIDADE_PAGAMENTO", "05"}},
         false,
         "TabSheet_cc",
         {"TabSheet_cc", "TabDDA"},
         "Crédito em Conta Corrente Real Time",
         {"Label3"},
         {"Label45"}},
        {"07 on a new row gives no CAMPO_LIVRE",
         nullptr,
         {{"MODALIDADE_PAGAMENTO", "07"}},
         true,
         "TabSheet_doc",
         {"TabSheet_doc", "TabDDA"},
         "TED CIP",
         {"Label2"},
         {},
         {"DBEdit1"},
         {},
         {},
         {},
         {{"CAMPO_LIVRE", vazio}}},
        {"08", nullptr, {{"MODALIDADE_PAGAMENTO", "08"}}, false, "TabSheet_doc", {"TabSheet_doc", "TabDDA"}, "TED STR"},
        {"31",
         nullptr,
         {{"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BANCO_FORNECEDOR", vazio}},
         false,
         "TabSheet_terceiro",
         {"TabSheet_terceiro", "TabDDA"},
         "antes",
         {},
         {},
         {"DBEdit1"}},
        {"nothing for 30", nullptr, {{"MODALIDADE_PAGAMENTO", "30"}}, false, nullptr, kFolhasPagfor},
        {"nothing for a code the list lacks", nullptr, {{"MODALIDADE_PAGAMENTO", "45"}}, false, nullptr, kFolhasPagfor},
    };
    for (const Caso &c : casos) confere(237, FormasLancamentoPagfor(), form->Pagfor.DBComboBox1, kFolhasPagfor, c);
}

// Checks that the lists ignore the keyboard, so that a stray key cannot change the code of the
// row. It then repeats the keys with the handlers removed, because an index that stays at 0 would
// also be seen if the events never reached the widget.
TEST_F(FormasLancamentoTest, TheListsTakeNoKeys) {
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "01"}});
    auto teclas = [](ui::TDBComboBox *combo) {
        for (int tecla : {int(Qt::Key_Down), int(Qt::Key_End)}) {
            // A fresh event for each key, sent straight to the inner QComboBox. sendEvent delivers
            // before it returns, so the index can be read at once and no event loop or focus is
            // needed.
            QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
            QCoreApplication::sendEvent(combo->comboBox(), &e);
        }
    };
    for (ui::TDBComboBox *combo : {form->Pagfor.DBComboBox1, form->Hsbc.DBComboBox2}) {
        SCOPED_TRACE(combo->Name().toStdString());
        // The row and the index are put back for each combo, since the second half of the previous
        // turn moves the choice. Index 0 is the item of code 01 in both lists, so the two agree at
        // the start.
        poe({{"MODALIDADE_PAGAMENTO", "01"}});
        combo->SetItemIndex(0);
        teclas(combo);
        EXPECT_EQ(combo->ItemIndex(), 0);
        // The column is checked beside the index, as a key could leave the combo where it was and
        // still write to the row.
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
        // Without the discards the same keys move the choice.
        const auto abaixo = combo->OnKeyDown;
        // Both handlers are kept and removed together: a key may be discarded in either one, so
        // leaving one in place would make the counter-check meaningless.
        const auto tecla = combo->OnKeyPress;
        combo->OnKeyDown = nullptr;
        combo->OnKeyPress = nullptr;
        teclas(combo);
        // The final position is not stated; it is enough that the index has left 0.
        EXPECT_NE(combo->ItemIndex(), 0);
        // Puts the handlers back so that the form leaves this turn wired as it came.
        combo->OnKeyDown = abaixo;
        combo->OnKeyPress = tecla;
    }
}

const QStringList kFolhasHsbc = {"TabSheet1", "TabSheet2"};
// The controls for the INSS code. In the tables below they are shown for 34 and hidden for the
// account items, so they are checked as one group.
const QStringList kInss = {"Label17", "DBEdit11", "DBText4", "SpeedButton9"};
// Branch and account are separate groups because some items lock just one of them: 02 frees the
// branch and locks the account, 05 does the opposite. Items 01 and 03 free both, 07 and 34 lock
// both.
const QStringList kAgencia = {"DBEdit7", "DBEdit9"};
const QStringList kConta = {"DBEdit8", "DBEdit10"};
// Built from the two lists above, so it must stay below them: within one source file such
// constants are initialised in the order they are written.
const QStringList kAgenciaConta = kAgencia + kConta;

// The payee bank follows a different rule per item. With the bank empty, 01, 02 and 30 fill in
// 399, while 03 leaves it empty. Item 31 works the other way and clears 399. A different bank such
// as 341 is kept by 02 and by 31. The blank item has no code, so the row and both tabs must stay
// as they were.
TEST_F(FormasLancamentoTest, TheHsbcListAsATable) {
    const QVariant vazio;
    // Filled beforehand so that clearing can be seen: 01 and 02 must empty both columns, while 34
    // must keep them. The id goes in as the number 7 and is expected back as the text "7".
    const QVariantMap inss = {{"CODIGO_PARAMETRO_PAG_INSS", "2100"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 7}};
    // Merges two rows. The entries of b win over those of a, and a is taken by value so that the
    // shared inss map stays unchanged for the next case.
    auto com = [](QVariantMap a, const QVariantMap &b) {
        for (auto i = b.begin(); i != b.end(); ++i) a[i.key()] = i.value();
        return a;
    };
    const Caso casos[] = {
        {"Crédito Conta Corrente on a new row",
         "Crédito Conta Corrente",
         com(inss, {{"CODIGO_BANCO_FORNECEDOR", vazio}}),
         true,
         "TabSheet1",
         {"TabSheet1"},
         "Crédito em Conta Corrente",
         {},
         kInss,
         {},
         {"QuarnoDBRadioGroup12", "DBEdit3"},
         {},
         kAgenciaConta,
         {{"MODALIDADE_PAGAMENTO", "01"},
          {"TIPO_CONTA", "1"},
          {"CODIGO_BANCO_FORNECEDOR", "399"},
          {"BANCO_CREDITO", "HSBC"},
          {"CODIGO_PARAMETRO_PAG_INSS", vazio},
          {"ID_PARAMETRO_PAGAMENTO_INSS", vazio}}},
        {"Crédito Administrativo without payee bank",
         "Crédito Administrativo",
         com(inss, {{"CODIGO_BANCO_FORNECEDOR", vazio}}),
         false,
         "TabSheet1",
         {"TabSheet1"},
         "Crédito Administrativo",
         {},
         kInss,
         {},
         {"QuarnoDBRadioGroup12"},
         kConta,
         kAgencia,
         {{"MODALIDADE_PAGAMENTO", "02"},
          {"CODIGO_BANCO_FORNECEDOR", "399"},
          {"BANCO_CREDITO", "HSBC"},
          {"CODIGO_PARAMETRO_PAG_INSS", vazio},
          {"ID_PARAMETRO_PAGAMENTO_INSS", vazio}}},
        {"Crédito Administrativo keeps a payee bank",
         "Crédito Administrativo",
         {{"CODIGO_BANCO_FORNECEDOR", 341}},
         false,
         "TabSheet1",
         {"TabSheet1"},
         nullptr,
         {},
         {},
         {},
         {},
         {},
         {},
         {{"CODIGO_BANCO_FORNECEDOR", "341"}, {"BANCO_CREDITO", "ITAU"}}},
        {"DOC shows the account sheet, with no bank default",
         "DOC - Documento de Crédito",
         {{"CODIGO_BANCO_FORNECEDOR", vazio}},
         false,
         "TabSheet1",
         {"TabSheet1"},
         "DOC - Documento de Ordem de Crédito",
         {},
         kInss,
         {},
         {"QuarnoDBRadioGroup12", "DBEdit3"},
         {},
         kAgenciaConta,
         {{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_BANCO_FORNECEDOR", vazio}}},
        {"Poupança on a stored row",
         "Crédito em Conta Poupança",
         {{"TIPO_CONTA", "1"}},
         false,
         "TabSheet1",
         {"TabSheet1"},
         "Crédito em Conta Poupança",
         {},
         kInss,
         {},
         {"DBEdit3"},
         kAgencia,
         kConta,
         {{"MODALIDADE_PAGAMENTO", "05"}, {"TIPO_CONTA", "2"}}},
        {"Cheque Salário",
         "Emissão de Cheque Salário",
         {},
         false,
         "TabSheet1",
         {"TabSheet1"},
         "Emissão de Cheque Salário",
         {},
         kInss,
         {},
         {"QuarnoDBRadioGroup12"},
         kAgenciaConta,
         {},
         {{"MODALIDADE_PAGAMENTO", "07"}}},
        {"Arrecadação de Tributos Federais keeps the code",
         "Arrecadação de Tributos Federais",
         inss,
         false,
         "TabSheet1",
         {"TabSheet1"},
         "Arrecadação de Tributos Federeais",
         kInss,
         {},
         {"QuarnoDBRadioGroup12"},
         {},
         kAgenciaConta,
         {},
         {{"MODALIDADE_PAGAMENTO", "34"},
          {"FINALIDADE_DOC", "95"},
          {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
          {"ID_PARAMETRO_PAGAMENTO_INSS", "7"}}},
        {"Carteira no HSBC without payee bank",
         "Liquidação de Títulos em Carteira de Cobrança no HSBC",
         {{"CODIGO_BANCO_FORNECEDOR", vazio}},
         false,
         "TabSheet2",
         {"TabSheet2"},
         "Liquidação de Títulos em Carteira de Cobrança no HSBC",
         {},
         {},
         {},
         {},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "30"},
          {"TIPO_CONTA", "1"},
          {"FINALIDADE_DOC", "1"},
          {"CODIGO_BANCO_FORNECEDOR", "399"}}},
        {"outros Bancos clears 399",
         "Liquidação de Títulos em Carteira em outros Bancos",
         {{"CODIGO_BANCO_FORNECEDOR", 399}},
         false,
         "TabSheet2",
         {"TabSheet2"},
         "Liquidação de Títulos em Carteira de Cobrança em outros Bancos",
         {},
         {},
         {},
         {},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "31"},
          {"TIPO_CONTA", "1"},
          {"FINALIDADE_DOC", "1"},
          {"CODIGO_BANCO_FORNECEDOR", vazio}}},
        {"outros Bancos keeps 341",
         "Liquidação de Títulos em Carteira em outros Bancos",
         {{"CODIGO_BANCO_FORNECEDOR", 341}},
         false,
         "TabSheet2",
         {"TabSheet2"},
         nullptr,
         {},
         {},
         {},
         {},
         {},
         {},
         {{"CODIGO_BANCO_FORNECEDOR", "341"}}},
        {"the blank item changes nothing",
         " ",
         com(inss, {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BANCO_FORNECEDOR", vazio}, {"TIPO_CONTA", "2"}}),
         false,
         nullptr,
         kFolhasHsbc,
         nullptr,
         {},
         {},
         {},
         {},
         {},
         {},
         {{"MODALIDADE_PAGAMENTO", "01"},
          {"CODIGO_BANCO_FORNECEDOR", vazio},
          {"TIPO_CONTA", "2"},
          {"CODIGO_PARAMETRO_PAG_INSS", "2100"}}},
    };
    // 399 is not 237, so confere takes the DBComboBox2Change branch.
    for (const Caso &c : casos) confere(399, FormasLancamentoHsbc(), form->Hsbc.DBComboBox2, kFolhasHsbc, c);
}

// Makes two choices on the same open row with nothing cancelled between them, which the tables
// cannot do as they start afresh for each case. It shows that the second choice undoes what
// belonged to the first.
TEST_F(FormasLancamentoTest, BackToCreditAfterTheTributesClearsTheCode) {
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 399}, {"CODIGO_BANCO_FORNECEDOR", 399}});
    // Finds the item by text, moves the combo there and calls the change handler itself, as
    // confere does for a choice.
    auto escolhe = [&](const char *texto) {
        form->Hsbc.DBComboBox2->SetItemIndex(TextosDaLista(FormasLancamentoHsbc()).indexOf(QString::fromUtf8(texto)));
        form->DBComboBox2Change(form->Hsbc.DBComboBox2);
    };
    escolhe("Arrecadação de Tributos Federais");
    // Filled after the tributes are chosen, as a user would do with the edit that has just
    // appeared. The two columns must be set before the next choice, or there would be nothing for
    // it to clear.
    poe({{"CODIGO_PARAMETRO_PAG_INSS", "2100"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 7}});
    EXPECT_TRUE(form->Hsbc.DBEdit11->Visible());
    escolhe("Crédito Conta Corrente");
    EXPECT_TRUE(campo("CODIGO_PARAMETRO_PAG_INSS").IsNull());
    EXPECT_TRUE(campo("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
    EXPECT_FALSE(form->Hsbc.DBEdit11->Visible());
    // The tributes make this group read-only, so the way back has to free it again.
    EXPECT_FALSE(form->Hsbc.QuarnoDBRadioGroup12->ReadOnly());
    // Choosing the tributes wrote 95, and going back to 01 on a stored row does not touch the
    // column.
    EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), QStringLiteral("95")) << "the service type stays";
}

// Runs the HSBC showing for the eight codes and for one the list lacks, and expects the same row
// after each. New rows are mixed in because that is where the choice gives defaults. The display
// follows the choice, with one difference: the caption of 31 lacks the words "de Cobrança" that
// the choice puts in.
TEST_F(FormasLancamentoTest, TheHsbcShowingWritesNothing) {
    const QVariant vazio;
    // Every column the list writes, set to what no item writes, and the payee bank empty.
    const QVariantMap linha = {{"CODIGO_BANCO_FORNECEDOR", vazio}, {"TIPO_CONTA", "9"},
                               {"FINALIDADE_DOC", "10"},           {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                               {"ID_PARAMETRO_PAGAMENTO_INSS", 7}, {"BANCO_CREDITO", "antes"}};
    // The same values as linha, except that the id is written as text, the form in which confere
    // compares it. Sharing it among the cases means one written column fails whichever case caused
    // it.
    const QVariantMap depois = {{"CODIGO_BANCO_FORNECEDOR", vazio},
                                {"TIPO_CONTA", "9"},
                                {"FINALIDADE_DOC", "10"},
                                {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                                {"ID_PARAMETRO_PAGAMENTO_INSS", "7"},
                                {"BANCO_CREDITO", "antes"}};
    // Adds the code to a copy of linha. The code itself is not in depois, so the cases do not
    // check that column afterwards.
    auto com = [&](const char *codigo) {
        QVariantMap l = linha;
        l["MODALIDADE_PAGAMENTO"] = codigo;
        return l;
    };
    const Caso casos[] = {
        {"01",
         nullptr,
         com("01"),
         true,
         "TabSheet1",
         {"TabSheet1"},
         "Crédito em Conta Corrente",
         {},
         kInss,
         {},
         {"QuarnoDBRadioGroup12", "DBEdit3"},
         {},
         kAgenciaConta,
         depois},
        {"02 with VALOR editable",
         nullptr,
         com("02"),
         false,
         "TabSheet1",
         {"TabSheet1"},
         "Crédito Administrativo",
         {},
         kInss,
         {},
         {"DBEdit3"},
         kConta,
         kAgencia,
         depois},
        {"03",
         nullptr,
         com("03"),
         false,
         "TabSheet1",
         {"TabSheet1"},
         "DOC - Documento de Ordem de Crédito",
         {},
         {},
         {},
         {},
         {},
         {},
         depois},
        {"05",
         nullptr,
         com("05"),
         true,
         "TabSheet1",
         {"TabSheet1"},
         "Crédito em Conta Poupança",
         {},
         {},
         {},
         {},
         kAgencia,
         kConta,
         depois},
        {"07",
         nullptr,
         com("07"),
         false,
         "TabSheet1",
         {"TabSheet1"},
         "Emissão de Cheque Salário",
         {},
         {},
         {},
         {},
         kAgenciaConta,
         {},
         depois},
        {"34 shows the code",
         nullptr,
         com("34"),
         false,
         "TabSheet1",
         {"TabSheet1"},
         "Arrecadação de Tributos Federeais",
         kInss,
         {},
         {"QuarnoDBRadioGroup12"},
         {},
         kAgenciaConta,
         {},
         depois},
        {"30",
         nullptr,
         com("30"),
         false,
         "TabSheet2",
         {"TabSheet2"},
         "Liquidação de Títulos em Carteira de Cobrança no HSBC",
         {},
         {},
         {},
         {},
         {},
         {},
         depois},
        {"31 with the showing's caption",
         nullptr,
         com("31"),
         true,
         "TabSheet2",
         {"TabSheet2"},
         "Liquidação de Títulos em Carteira em outros Bancos",
         {},
         {},
         {},
         {},
         {},
         {},
         depois},
        {"a code the list lacks",
         nullptr,
         com("45"),
         false,
         nullptr,
         kFolhasHsbc,
         nullptr,
         {},
         {},
         {},
         {},
         {},
         {},
         depois},
    };
    for (const Caso &c : casos) confere(399, FormasLancamentoHsbc(), form->Hsbc.DBComboBox2, kFolhasHsbc, c);
}

// Leaving a name edit with a name in the row sets the party's type to F, even over a J. Without a
// name the type is left alone, so passing through an empty field does not change a company into a
// person. The same three cases run for five edits, one on each bank's page.
TEST_F(FormasLancamentoTest, TheNameEditsMakeTheFavouredPartyAPerson) {
    const QVariant vazio;
    // Pairs an edit with the bank whose row it edits, so that the row open during the exit matches
    // the page.
    struct Nome {
        const char *edit;
        int banco;
    };
    for (const Nome n : {Nome{"DBEdit32", 237}, Nome{"DBEdit4", 399}, Nome{"dbeFavorecidoSofisa", 637},
                         Nome{"dbeFavorecidoBanrisul", 41}, Nome{"dbeFavorecidoSafra", 422}}) {
        struct CasoNome {
            const char *nome;
            QVariant razao, tipo;
            const char *depois;
        };
        for (const CasoNome &c :
             {CasoNome{"an empty type", "Fulano", vazio, "F"}, CasoNome{"J becomes F", "Fulano", "J", "F"},
              CasoNome{"no name keeps J", vazio, "J", "J"}}) {
            SCOPED_TRACE(std::string(n.edit) + ": " + c.nome);
            tituloAtual(demo::kTituloSemModalidade, 10, 0);
            editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", n.banco},
                                    {"RAZAO_SOCIAL_FAVORECIDO", c.razao},
                                    {"TIPO_PESSOA_FAVORECIDO", c.tipo}});
            auto *edit = Componente<ui::Control>(*form, n.edit);
            ASSERT_NE(edit, nullptr);
            // The exit is run through the edit's own OnExit, not by calling a form method. This
            // covers the wiring too: an edit without a handler stops here.
            ASSERT_TRUE(edit->OnExit);
            edit->OnExit(edit);
            EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO").AsString(), QLatin1String(c.depois));
            q.Cancel();
        }
    }
}

// Checks the defaults given when the sheet's controls are left, then which finality group the kind
// offers. Each exit case sets one column, runs one handler and reads the same column back.
TEST_F(FormasLancamentoTest, TheDocTedSheet) {
    const QVariant vazio;
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    // Names the handler a case runs; the switch below maps each value to one form method.
    enum Saida { Tipo, Finalidade, Hora };
    struct CasoDocTed {
        const char *nome;
        Saida saida;
        // Used twice, to set the value before and to read it after. This lets one table serve
        // handlers that write different columns.
        const char *coluna;
        QVariant antes;
        const char *depois;
    };
    // The account type is rewritten unless it is the two-digit 12: 1, 2 and an empty value all
    // become 01. For the hour's exit D is kept, while X and an empty value become C.
    const CasoDocTed casos[] = {
        {"the kind's exit: an empty finality becomes 1", Tipo, "FINALIDADE_DOC", vazio, "1"},
        {"the kind's exit keeps a finality", Tipo, "FINALIDADE_DOC", "7", "7"},
        {"the finality's exit: no account type gives 01", Finalidade, "TIPO_CONTA", vazio, "01"},
        {"1 gives 01", Finalidade, "TIPO_CONTA", "1", "01"},
        {"2 gives 01", Finalidade, "TIPO_CONTA", "2", "01"},
        {"12 stays", Finalidade, "TIPO_CONTA", "12", "12"},
        {"the hour's exit keeps D", Hora, "CAMPO_LIVRE", "D", "D"},
        {"X becomes C", Hora, "CAMPO_LIVRE", "X", "C"},
        {"none becomes C", Hora, "CAMPO_LIVRE", vazio, "C"},
    };
    for (const CasoDocTed &c : casos) {
        SCOPED_TRACE(c.nome);
        editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 237}, {QLatin1String(c.coluna), c.antes}});
        switch (c.saida) {
        // The exits are called with a null sender, so these handlers must work from the row and
        // the form's own controls.
        case Tipo: form->QuarnoRadioGroup2Exit(nullptr); break;
        case Finalidade: form->QuarnoRadioGroup3Exit(nullptr); break;
        case Hora: form->QuarnoDBDateTimeEdit4Exit(nullptr); break;
        }
        EXPECT_EQ(campo(c.coluna).AsString(), QLatin1String(c.depois));
        q.Cancel();
    }
    // The kind's click: C or none offers the row's finality, D the title's.
    editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 237}});
    // -1 is a group with nothing chosen and must act like item 0. Coming after item 1, it also
    // proves that the title's finality is hidden again and the row's comes back.
    for (const int item : {0, 1, -1}) {
        form->Pagfor.QuarnoRadioGroup2->SetItemIndex(item);
        form->QuarnoRadioGroup2Click(nullptr);
        // Both groups are checked at each step, since exactly one of them may be visible: item 1
        // shows QuarnoRadioGroup4, the other two values QuarnoRadioGroup3.
        EXPECT_EQ(form->Pagfor.QuarnoRadioGroup3->Visible(), item != 1) << item;
        EXPECT_EQ(form->Pagfor.QuarnoRadioGroup4->Visible(), item == 1) << item;
    }
}

// Two different exits give the same default: an empty FINALIDADE_DOC becomes 20, and a value
// already there, such as 30, is kept. Each exit is tried with both, so neither can rely on the
// other having run.
TEST_F(FormasLancamentoTest, TheHsbcServiceTypeDefaultsToSuppliers) {
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    struct CasoHsbc {
        bool documento; // the CNPJ/CPF's exit, else the account type's
        QVariant antes;
        const char *depois;
    };
    for (const CasoHsbc &c : {CasoHsbc{true, QVariant(), "20"}, CasoHsbc{true, "30", "30"},
                              CasoHsbc{false, QVariant(), "20"}, CasoHsbc{false, "30", "30"}}) {
        SCOPED_TRACE(c.documento ? "DBEdit5" : "QuarnoDBRadioGroup6");
        // Reopens the row for each case with the bank and the starting value. A QVariant() empties
        // the column, whatever the stored row holds.
        editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 399}, {"FINALIDADE_DOC", c.antes}});
        if (c.documento) {
            form->DBEdit5Exit(nullptr);
        } else {
            form->QuarnoDBRadioGroup6Exit(nullptr);
        }
        EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), QLatin1String(c.depois));
        // Without this the 20 written by one case would still be in the open row when the next one
        // begins.
        q.Cancel();
    }
}

} // namespace
} // namespace kf::modality::testing
