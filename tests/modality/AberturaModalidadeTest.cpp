// The modality editor each time it is shown: the supplier's account on a new row, the PIX clean-up,
// the favoured-party lock, the layout kept from the previous row; and its save button's key check.

#include "tests/modality/EditorFixture.h"
#include "tests/modality/LinhaModalidade.h"

#include "platform/ui/Graphics.h"

namespace kf::modality::testing {
namespace {

// Nothing is added to the editor fixture. The tests put a title and a row in place and then call
// the form's handlers directly, without showing it modally.
class AberturaModalidadeTest : public EditorFixture {};

// A stored modality row of the demo.
constexpr int kLinhaGravada = 3401;

// Supplier 10 of the demo: bank 237, agency 2345-6, account 0098765-4.
TEST_F(AberturaModalidadeTest, TheShowStepAsATable) {
    // Nova is a row being inserted and Editada a stored row opened for change. The show step
    // treats them differently, and most of the table turns on that.
    enum Estado { Nova, Editada };
    // Empties the five account columns explicitly, so a value found there afterwards was put there
    // by the show step.
    const QVariantMap semConta = {{"CODIGO_BANCO_FORNECEDOR", QVariant()},
                                  {"CODIGO_AGENCIA_FORNECEDOR", QVariant()},
                                  {"DIGITO_AGENCIA_FORNECEDOR", QVariant()},
                                  {"CONTA_CORRENTE_FORNECEDOR", QVariant()},
                                  {"DIGITO_CONTA_FORNECEDOR", QVariant()}};
    // Fills the key, the QR code and the credit bank together, so each case shows which of them
    // the show step clears and which it leaves.
    const QVariantMap pix = {
        {"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "A@B.COM"}, {"PIX_QRCODE", "0002012636"}, {"BANCO_CREDITO", "ITAU"}};
    // Merges two sets of columns, the second winning where both have a key. The first is taken by
    // value, so semConta and pix stay as they are for the next case.
    auto com = [](QVariantMap a, const QVariantMap &b) {
        for (auto i = b.begin(); i != b.end(); ++i) a[i.key()] = i.value();
        return a;
    };
    // The row as it stands before the show step and as it must be after it. depois holds eight
    // values in the order of colunas below; a null there accepts either NULL or an empty text.
    struct Caso {
        const char *nome;
        Estado estado;
        QVariantMap linha;
        bool semConta_; // the supplier's account column missing: its pair fails
        double favorecido;
        // After: bank, agency, agency digit, account, account digit, QR code, key type, key.
        QVariantList depois;
        bool botao;
        double novoCodBanco;
    };
    // A new row takes from the supplier just the columns it lacks: with 341, 745 and "0" already
    // there, the account alone and its digit come from the supplier. 45 clears account and QR code
    // on either kind of row. 47 clears account and key on a stored row, while a new row keeps
    // both.
    const Caso casos[] = {
        {"a new row takes the supplier's account",
         Nova,
         com(semConta, {{"MODALIDADE_PAGAMENTO", "01"}}),
         false,
         0,
         {237, 2345, "6", "0098765", "4", QVariant(), QVariant(), QVariant()},
         true,
         237},
        {"a new row keeps the account it has",
         Nova,
         {{"MODALIDADE_PAGAMENTO", "01"},
          {"CODIGO_BANCO_FORNECEDOR", 341},
          {"CODIGO_AGENCIA_FORNECEDOR", 745},
          {"DIGITO_AGENCIA_FORNECEDOR", "0"},
          {"CONTA_CORRENTE_FORNECEDOR", QVariant()},
          {"DIGITO_CONTA_FORNECEDOR", QVariant()}},
         false,
         0,
         {341, 745, "0", "0098765", "4", QVariant(), QVariant(), QVariant()},
         true,
         341},
        {"a failing pair does not stop the others",
         Nova,
         com(semConta, {{"MODALIDADE_PAGAMENTO", "01"}}),
         true,
         0,
         {237, 2345, "6", QVariant(), "4", QVariant(), QVariant(), QVariant()},
         true,
         237},
        {"45 on a new row clears the account and the QR code",
         Nova,
         com(com(semConta, pix), {{"MODALIDADE_PAGAMENTO", "45"}}),
         false,
         0,
         {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), "02", "A@B.COM"},
         true,
         0},
        {"45 on a stored row likewise",
         Editada,
         com(pix,
             {{"MODALIDADE_PAGAMENTO", "45"}, {"CODIGO_BANCO_FORNECEDOR", 341}, {"CONTA_CORRENTE_FORNECEDOR", 12345}}),
         false,
         0,
         {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), "02", "A@B.COM"},
         true,
         0},
        {"47 on a stored row clears the account and the key, the QR code stays",
         Editada,
         com(pix,
             {{"MODALIDADE_PAGAMENTO", "47"}, {"CODIGO_BANCO_FORNECEDOR", 341}, {"CONTA_CORRENTE_FORNECEDOR", 12345}}),
         false,
         0,
         {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), "0002012636", QVariant(), QVariant()},
         true,
         0},
        {"47 on a new row keeps the supplier's account",
         Nova,
         com(com(semConta, pix), {{"MODALIDADE_PAGAMENTO", "47"}}),
         false,
         0,
         {237, 2345, "6", "0098765", "4", "0002012636", "02", "A@B.COM"},
         true,
         237},
        {"a stored row takes nothing from the supplier",
         Editada,
         com(semConta, {{"MODALIDADE_PAGAMENTO", "01"}}),
         false,
         0,
         {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
         true,
         0},
        {"a favoured party disables the write-back",
         Nova,
         com(semConta, {{"MODALIDADE_PAGAMENTO", "01"}}),
         false,
         55,
         {237, 2345, "6", "0098765", "4", QVariant(), QVariant(), QVariant()},
         false,
         237},
    };
    // The order must match depois, since the loop below pairs the two by index over exactly eight
    // places.
    const char *colunas[] = {"CODIGO_BANCO_FORNECEDOR",
                             "CODIGO_AGENCIA_FORNECEDOR",
                             "DIGITO_AGENCIA_FORNECEDOR",
                             "CONTA_CORRENTE_FORNECEDOR",
                             "DIGITO_CONTA_FORNECEDOR",
                             "PIX_QRCODE",
                             "TIPO_CHAVE",
                             "CHAVE_PIX"};
    // The cases share one form and one stored row, so each sets up what it needs and puts it back
    // before the next begins.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // With the column renamed, reading the supplier's account fails. The other four pairs must
        // still be filled: the account stays empty while its digit "4" arrives.
        if (c.semConta_)
            exec(QStringLiteral("ALTER TABLE KOVRA_MAT.FORNECEDOR RENAME COLUMN CONTA_CORRENTE_FORNECEDOR TO CONTA_X"));
        // The title, its supplier and its favoured party are set before the row, and all of them
        // before FormShow, which works from them.
        tituloAtual(demo::kTituloSemModalidade, 10, c.favorecido);
        if (c.estado == Nova)
            nova(demo::kTituloSemModalidade, c.linha);
        else
            editada(kLinhaGravada, c.linha);
        // -1 is none of the expected results (237, 341 or 0), so a show step that left the field
        // untouched would be noticed.
        form->NovoCodBanco = -1;
        form->FormShow(form);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(colunas[i]);
            // Compared as text, so 2345 from the table matches the column whether it comes back as
            // a number or as a string.
            const QVariant v = campo(colunas[i]).AsVariant();
            if (c.depois[i].isNull()) {
                EXPECT_TRUE(v.isNull() || v.toString().isEmpty()) << v.toString().toStdString();
            } else {
                EXPECT_EQ(v.toString(), c.depois[i].toString());
            }
        }
        // The credit bank is not among the eight columns. Where the bank's code ends up empty, its
        // name must be empty too, as for the PIX cases that start with "ITAU".
        if (c.depois[0].isNull()) {
            EXPECT_TRUE(campo("BANCO_CREDITO").IsNull() || campo("BANCO_CREDITO").AsString().isEmpty());
        }
        EXPECT_EQ(form->B_AtualizaCadForn->Enabled(), c.botao);
        // Ends as the bank code the row now holds, or 0 where the show step left none.
        EXPECT_DOUBLE_EQ(form->NovoCodBanco, c.novoCodBanco);
        // Drops the changes unsaved, so the stored row is the same for the next case that edits
        // it.
        q.Cancel();
        // The column gets its name back at once; the cases after this one read the supplier's
        // account again.
        if (c.semConta_)
            exec(QStringLiteral("ALTER TABLE KOVRA_MAT.FORNECEDOR RENAME COLUMN CONTA_X TO CONTA_CORRENTE_FORNECEDOR"));
    }
}

// The same form is shown twice, first with favoured party 0 and then with 55. The first half
// proves that the controls start open, so the second half shows the effect of the lock.
TEST_F(AberturaModalidadeTest, AFavouredPartyLocksThePayeeOfEveryPage) {
    const char *colunas[] = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                             "DIGITO_CONTA_FORNECEDOR", "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
                             "CNPJ_CPF_FAVORECIDO"};
    const char *pesquisas[] = {"SpeedButton29",      "SpeedButton2",    "SpeedButton8", "psqBancoBB1",
                               "psqBancoReal1",      "psqBancoUnb1",    "psqBancoCtb1", "psqBancoItau1",
                               "psqBancoSantander1", "psqBancoBradesco"};
    // Finds the edits by the column they are bound to and not by name, so the same payee column is
    // covered on each bank's page. The search is repeated at each call.
    auto payeeEdits = [&] {
        QList<ui::TDBEdit *> out;
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto *e = dynamic_cast<ui::TDBEdit *>(form->Components(i)))
                for (const char *c : colunas)
                    if (e->DataField() == QLatin1String(c)) out << e;
        return out;
    };
    // Every page offers the payee's account and document to lock.
    EXPECT_GE(payeeEdits().size(), 40);

    // Favoured party 0: nothing changes.
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    nova(demo::kTituloSemModalidade, {{"MODALIDADE_PAGAMENTO", "01"}});
    form->FormShow(form);
    for (ui::TDBEdit *e : payeeEdits()) {
        EXPECT_FALSE(e->ReadOnly()) << e->Name().toStdString();
    }
    for (const char *p : pesquisas) {
        EXPECT_TRUE(Componente<ui::TSpeedButton>(*form, p)->Enabled()) << p;
    }
    EXPECT_FALSE(form->Bradesco240.cxDBRG_tipo_pessoa_favorecido->ReadOnly());
    // Settles the starting colour, so the same check in the second half means that the lock left
    // this edit alone.
    EXPECT_NE(form->Hsbc.DBEdit3->Color(), ui::clBtnFace);
    // The row has to be given up before another title and another row are put in place.
    q.Cancel();

    // Favoured party 55.
    tituloAtual(demo::kTituloSemModalidade, 10, 55);
    nova(demo::kTituloSemModalidade, {{"MODALIDADE_PAGAMENTO", "01"}});
    form->FormShow(form);
    for (ui::TDBEdit *e : payeeEdits()) {
        SCOPED_TRACE(e->Name().toStdString());
        // The lock shows in two ways and both are checked: the edit refuses typing and takes the
        // grey of a disabled surface.
        EXPECT_TRUE(e->ReadOnly());
        EXPECT_EQ(e->Color(), ui::clBtnFace);
    }
    // The search buttons must go too, since a read-only edit would not by itself stop a search
    // from being started beside it.
    for (const char *p : pesquisas) {
        EXPECT_FALSE(Componente<ui::TSpeedButton>(*form, p)->Enabled()) << p;
    }
    EXPECT_TRUE(form->Bradesco240.cxDBRG_tipo_pessoa_favorecido->ReadOnly());
    EXPECT_FALSE(form->Hsbc.DBEdit3->ReadOnly()) << "the value stays open";
    EXPECT_NE(form->Hsbc.DBEdit3->Color(), ui::clBtnFace);
    EXPECT_EQ(form->Santander.dbeObservacaoPagforSantander->Color(), ui::clBtnFace) << "read-only for its own reason";
    // The button that writes back to the supplier is disabled as well, as in the last case of the
    // table test.
    EXPECT_FALSE(form->B_AtualizaCadForn->Enabled());
}

// Two rows of bank 237, both holding "CNAB 500", are shown while the form remembers "CNAB 240". A
// new row goes by what the form remembers, a stored one by its own column.
TEST_F(AberturaModalidadeTest, TheLayoutOfTheLastRowStaysUntilThePayingBankIsEntered) {
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    // Stands in for what an earlier row left in the form; it differs on purpose from the row's own
    // layout below.
    form->leiaute_pagfor = QStringLiteral("CNAB 240");
    nova(demo::kTituloSemModalidade, {{"CODIGO_BANCO_MODALIDADE", 237}, {"LEIAUTE_PAGFOR", "CNAB 500"}});
    form->FormShow(form);
    EXPECT_EQ(form->leiaute_pagfor, QStringLiteral("CNAB 240"));
    // The page follows the form's layout and not the row's, so the CNAB 240 page of the bank is
    // the one visible.
    EXPECT_EQ(visiveis(), QStringList{QStringLiteral("TabBradescoCNAB240")});
    q.Cancel();
    // A stored row brings its own.
    editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 237}, {"LEIAUTE_PAGFOR", "CNAB 500"}});
    form->FormShow(form);
    // The remembered value is overwritten by the stored row's, and the visible page changes with
    // it.
    EXPECT_EQ(form->leiaute_pagfor, QStringLiteral("CNAB 500"));
    EXPECT_EQ(visiveis(), QStringList{QStringLiteral("TabBradesco")});
}

// Opening the editor writes a PIX payment type only into a new row: a stored Itaú or Bradesco CNAB 240
// row keeps the purpose code it was saved with (the fault rewrote Itaú's "30" to "20" and Bradesco's
// "06" to "01").
TEST_F(AberturaModalidadeTest, OpeningAPixRowKeepsTheStoredPurposeCode) {
    // finalidade is the code the row holds before the show step and depois the code it must hold
    // after it. nova decides between an insert and an edit.
    struct Caso {
        const char *nome;
        bool nova;
        int banco;
        const char *leiaute, *modalidade, *finalidade, *depois;
    };
    // Each starting code differs from the one a new row is given, so a rewrite cannot go unseen: a
    // stored Itaú row must keep "30", while a new one starting from the same "30" must end on
    // "20".
    const Caso casos[] = {
        {"a stored Itaú key transfer", false, 341, "CNAB 240", "45", "30", "30"},
        {"a stored Itaú QR code", false, 341, "CNAB 240", "47", "30", "30"},
        {"a stored Bradesco CNAB 240 key transfer", false, 237, "CNAB 240", "45", "06", "06"},
        {"a stored Bradesco CNAB 240 QR code", false, 237, "CNAB 240", "47", "06", "06"},
        {"a new Itaú key transfer starts on 20", true, 341, "CNAB 240", "45", "30", "20"},
        {"a new Bradesco CNAB 240 QR code starts on 01", true, 237, "CNAB 240", "47", "06", "01"},
    };
    // The row with every column the title editor's query joins in, which the show step writes.
    QStringList sql = SqlLinhaGravada(0);
    // The list's last line is its WHERE clause. It is replaced by one with a parameter, so the
    // same text serves whichever row is asked for. This has to be in place before a row is opened.
    sql.last() = QStringLiteral(" WHERE M.ID_TITULO_PAGAR_MODALIDADE = :id");
    q.SQL.Assign(sql);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        tituloAtual(demo::kTituloSemModalidade, 10, 0);
        const QVariantMap linha = {{"CODIGO_BANCO_MODALIDADE", c.banco},
                                   {"LEIAUTE_PAGFOR", c.leiaute},
                                   {"MODALIDADE_PAGAMENTO", c.modalidade},
                                   {"FINALIDADE_DOC", c.finalidade}};
        // A new row takes its layout from the form, as the test above shows, so the form is given
        // the same layout as the row.
        form->leiaute_pagfor = QLatin1String(c.leiaute);
        if (c.nova)
            nova(demo::kTituloSemModalidade, linha);
        else
            editada(kLinhaGravada, linha);
        form->FormShow(form);
        EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), QLatin1String(c.depois));
        q.Cancel();
    }
}

// The Sofisa PIX sheet and the Safra credit sheet choose their groups' first items on a new row only:
// a stored row reopened keeps its payment type, document type and occurrence (the fault turned a
// Sofisa "06" into "01", and a Safra "DOC" row's "DUP" into "OUT" and its exclusion "03" into an
// inclusion "01").
TEST_F(AberturaModalidadeTest, OpeningASofisaOrSafraRowKeepsWhatWasStored) {
    // Like the cases of the test before, with the column under test named in each case, since the
    // Safra sheet has two of them.
    struct Caso {
        const char *nome;
        bool nova;
        int banco;
        const char *leiaute, *modalidade;
        const char *coluna, *gravado, *depois;
    };
    // The starting values again differ from the first items of the groups. "DUP" stays on a stored
    // DOC row but becomes "OUT" on a new one; "03" likewise stays or becomes "01".
    const Caso casos[] = {
        {"a stored Sofisa key transfer", false, 637, "CNAB 240", "45", "FINALIDADE_DOC", "06", "06"},
        {"a stored Sofisa QR code", false, 637, "CNAB 240", "47", "FINALIDADE_DOC", "06", "06"},
        {"a new Sofisa key transfer starts on 01", true, 637, "CNAB 240", "45", "FINALIDADE_DOC", "06", "01"},
        {"a stored Safra DOC keeps its document type", false, 422, "CNAB 400", "DOC", "TIPO_DOCUMENTO", "DUP", "DUP"},
        {"a stored Safra DOC keeps its exclusion", false, 422, "CNAB 400", "DOC", "INDICATIVO_FORMA_PAGAMENTO", "03",
         "03"},
        {"a stored Safra TED keeps its document type", false, 422, "CNAB 400", "TED", "TIPO_DOCUMENTO", "NF", "NF"},
        {"a new Safra DOC is of other documents", true, 422, "CNAB 400", "DOC", "TIPO_DOCUMENTO", "DUP", "OUT"},
        {"a new Safra DOC is an inclusion", true, 422, "CNAB 400", "DOC", "INDICATIVO_FORMA_PAGAMENTO", "03", "01"},
    };
    // The row with every column the title editor's query joins in, which the show step writes.
    QStringList sql = SqlLinhaGravada(0);
    sql.last() = QStringLiteral(" WHERE M.ID_TITULO_PAGAR_MODALIDADE = :id");
    q.SQL.Assign(sql);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        tituloAtual(demo::kTituloSemModalidade, 10, 0);
        // The last pair's key is the case's own column, so just that group is given a value that
        // differs from its first item.
        const QVariantMap linha = {{"CODIGO_BANCO_MODALIDADE", c.banco},
                                   {"LEIAUTE_PAGFOR", c.leiaute},
                                   {"MODALIDADE_PAGAMENTO", c.modalidade},
                                   {QLatin1String(c.coluna), c.gravado}};
        form->leiaute_pagfor = QLatin1String(c.leiaute);
        if (c.nova)
            nova(demo::kTituloSemModalidade, linha);
        else
            editada(kLinhaGravada, linha);
        form->FormShow(form);
        EXPECT_EQ(campo(c.coluna).AsString(), QLatin1String(c.depois));
        q.Cancel();
    }
}

// The screen's typed bar-code edits (plain edits bound to no column, named for the bar code) and its
// layout groups (first item "Código de Barra"), as the form holds them: the showing empties and resets
// every one of them but the slip edits of the Banrisul, Safra, Sofisa and Sicoob pages and the layout
// groups of the Banrisul, Safra and Sofisa pages, which keep what they hold. The screen has thirteen
// such edits and eighteen such groups; the HSBC boleto sheet (TabSheet2) holds one of each.
TEST_F(AberturaModalidadeTest, TheShowStepEmptiesTheTypedBarCodesAndResetsTheLayouts) {
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    nova(demo::kTituloSemModalidade, {{"CODIGO_BANCO_MODALIDADE", 341}});
    // The controls the show step must leave alone. They are told apart by name, so a renamed one
    // would fall into the other list and change both counts below.
    const QStringList mantidos = {"edtBanrisulCodBarraTT", "edtSafraCodBarraTT",    "edtSofisaCodBarraTT",
                                  "EdtCodBarraSicoob",     "rgpBanrisulTipoLayout", "RdGTipoLayoutTributosBanrisul",
                                  "rgpSafraTipoLayout",    "rgpSofisaTipoLayout",   "RdGTipoLayoutTributosSofisa"};
    // Two lists for each kind of control: those to be emptied or reset, and those to be kept.
    QList<ui::TEdit *> edits, editsMantidos;
    QList<ui::TCustomRadioGroup *> grupos, gruposMantidos;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        ui::Component *c = form->Components(i);
        const QString nome = c->Name();
        const bool mantido = mantidos.contains(nome);
        // Picks the edits by a part of their name, in either spelling and whatever the case of its
        // letters.
        if (auto *e = dynamic_cast<ui::TEdit *>(c);
            e && (nome.contains(QLatin1String("CodBar"), Qt::CaseInsensitive) ||
                  nome.contains(QLatin1String("Codigo_Barra"), Qt::CaseInsensitive)))
            (mantido ? editsMantidos : edits) << e;
        // Picks the groups by their first item and not by name. value(0) gives an empty text for a
        // group without items, which then simply does not match.
        if (auto *g = dynamic_cast<ui::TCustomRadioGroup *>(c);
            g && g->Items().value(0) == QStringLiteral("Código de Barra"))
            (mantido ? gruposMantidos : grupos) << g;
    }
    // Fixes the counts, 9 + 4 edits and 13 + 5 groups, so a control added to the screen or missed
    // by the search fails here instead of going unchecked.
    ASSERT_EQ(edits.size(), 9);
    ASSERT_EQ(grupos.size(), 13);
    EXPECT_EQ(editsMantidos.size(), 4);
    EXPECT_EQ(gruposMantidos.size(), 5);
    const auto *hsbc = Componente<ui::TTabSheet>(*form, "TabSheet2");
    // Climbs from a control through its parents until it meets the sheet, so a control inside a
    // panel on that sheet counts as well. It gives false when the top is reached.
    const auto naFolha = [hsbc](const ui::Control *c) {
        for (const ui::WinControl *p = c->Parent(); p; p = p->Parent())
            if (p == hsbc) return true;
        return false;
    };
    EXPECT_TRUE(edits.contains(Componente<ui::TEdit>(*form, "edtCodBarHSBC")));
    EXPECT_TRUE(naFolha(Componente<ui::TEdit>(*form, "edtCodBarHSBC")));
    EXPECT_TRUE(grupos.contains(Componente<ui::TCustomRadioGroup>(*form, "rgTipoLayoutHSBC")));
    EXPECT_TRUE(naFolha(Componente<ui::TCustomRadioGroup>(*form, "rgTipoLayoutHSBC")));

    const QString codigo = QStringLiteral("34191790010104351004791020150008291070026000");
    // Both lists get the same text, and both lists of groups the second item, so clearing and
    // keeping are each visible afterwards.
    for (auto *e : edits + editsMantidos) e->SetText(codigo);
    for (auto *g : grupos + gruposMantidos) g->SetItemIndex(1);
    // Made visible first, or the check that the show step hides it would prove nothing.
    form->Itau.pnlPagadorItau->SetVisible(true);
    form->FormShow(form);
    for (auto *e : edits) {
        EXPECT_TRUE(e->Text().isEmpty()) << e->Name().toStdString();
    }
    for (auto *g : grupos) {
        EXPECT_EQ(g->ItemIndex(), 0) << g->Name().toStdString();
        // The reset must come from choosing the first item again, with the item itself still in
        // its place.
        EXPECT_EQ(g->Items().value(0), QStringLiteral("Código de Barra")) << g->Name().toStdString();
    }
    // The kept controls still hold what was put in them before the show step.
    for (auto *e : editsMantidos) EXPECT_EQ(e->Text(), codigo) << e->Name().toStdString();
    for (auto *g : gruposMantidos) EXPECT_EQ(g->ItemIndex(), 1) << g->Name().toStdString();
    EXPECT_FALSE(form->Itau.pnlPagadorItau->Visible());
    EXPECT_FALSE(Componente<ui::TTabSheet>(*form, "TabPix")->TabVisible());
    EXPECT_EQ(form->FirstTabField, form->DBEdit2);
    EXPECT_TRUE(form->B_Novo->Enabled());
}

// The save button's handler checks a key under 45 before posting. A refused key must abort with
// its message and leave the row in Edit; an accepted one must be posted.
TEST_F(AberturaModalidadeTest, SavingAPixRowChecksTheKeyFirst) {
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    struct Caso {
        const char *nome, *modalidade, *tipo, *chave;
        const char *mensagem; // nullptr: saved
    };
    // The 12 characters fall between the two allowed lengths, 11 and 14. The key without an at
    // sign appears twice: refused under 45, saved under 47, where the key is not checked.
    const Caso casos[] = {
        {"an e-mail key without the at sign", "45", "02", "financeiro.acoforte.com.br",
         "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."},
        {"a CPF/CNPJ key of 12", "45", "03", "123456789012",
         "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."},
        {"an e-mail key", "45", "02", "financeiro@acoforte.com.br", nullptr},
        {"47 checks no key", "47", "02", "financeiro.acoforte.com.br", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 237},
                                {"MODALIDADE_PAGAMENTO", c.modalidade},
                                {"TIPO_CHAVE", c.tipo},
                                {"CHAVE_PIX", QString::fromUtf8(c.chave)}});
        // Forgets the messages of earlier cases, so the list compared below holds this case's
        // alone.
        dialogs->service().ClearRecords();
        // An answer is queued just where a message is expected, so none is left waiting for a
        // later case.
        if (c.mensagem) dialogs->service().AnswerMessage(kf::ui::mrOk);
        // Tells an aborted save from a finished one, and the next line requires an abort exactly
        // where the case names a message.
        const bool abortou = aborta([&] { form->B_GravaClick(form->B_Grava); });
        EXPECT_EQ(abortou, c.mensagem != nullptr);
        if (c.mensagem) {
            EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(q.State(), db::DataSetState::Edit) << "nothing posted";
            // A refused row is still in Edit and must be given up before the next case opens it
            // again.
            q.Cancel();
        } else {
            EXPECT_NE(q.State(), db::DataSetState::Edit) << "posted";
        }
    }
    // The last case was posted under 47, so the row still holds the key without its at sign,
    // unchanged by the save.
    EXPECT_EQ(campo("CHAVE_PIX").AsString(), QStringLiteral("financeiro.acoforte.com.br")) << "47: as typed";
}

// Type "01" makes the memo filter its keys. The test plays the control's part, passing each key to
// the handler and then adding it to the text.
TEST_F(AberturaModalidadeTest, TheBradescoKeyMemoTakesDigitsForTelephones) {
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    editada(kLinhaGravada, {{"TIPO_CHAVE", "01"}});
    ui::TDBMemo *memo = form->Bradesco240.DBM_chave_pix;
    memo->SetText(QString());
    // k is a copy the handler may set to null, which means the key is swallowed. Of "1", "a" and
    // "1" the letter is dropped. The loop itself adds just the two ones, so the "+55" in front of
    // them comes from the handler.
    for (QChar k : QStringLiteral("1a1")) {
        form->DBM_chave_pixKeyPress(memo, k);
        if (!k.isNull()) memo->SetText(memo->Text() + k);
    }
    EXPECT_EQ(memo->Text(), QStringLiteral("+5511"));
}

} // namespace
} // namespace kf::modality::testing
