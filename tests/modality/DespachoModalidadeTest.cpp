// The screen dispatcher, one table per bank written from its rules: for a code and the row's state,
// the tabs left visible and the active one, the panels, labels, enabled controls and radio items,
// and the columns written. Before each case every tab of the page is visible, so a code the page
// does not know shows its tabs as they were.

#include "modality/DespachoModalidade.h"
#include "tests/modality/EditorFixture.h"

namespace kf::modality::testing {
namespace {

// The row key handed to editada for the cases that are not on a new row, both in the bank tables
// and in the common rules.
constexpr int kLinhaGravada = 3401;

// One line of a bank's table: the row's state before the dispatch and what must hold after it. The
// cases name their members with designated initializers, which C++ accepts in declaration order
// alone, so moving a member here breaks the tables. An empty list or map checks nothing, with one
// exception: abas is compared whatever it holds, and left empty it would demand that no tab of the
// page is visible.
struct Caso {
    const char *nome;
    // The payment code as text, because its length and leading zeros count: "07", "071" and the
    // empty code are three different codes in these tables.
    const char *codigo;
    // Chooses between a new row and the stored one. The columns written can depend on it: under
    // CNAB 500, code "01" sets TIPO_DOCUMENTO to "05" on a new row and leaves an empty one empty
    // on a stored row.
    bool nova = false;
    // Further columns of the row before the dispatch. The bank and the code need not be given
    // here, since confere sets both and would replace them.
    QVariantMap linha = {};
    QStringList abas = {};       // the page's tabs left TabVisible, in their order
    const char *ativa = nullptr; // the active tab; nullptr: not looked at
    QStringList mostrados = {};
    QStringList escondidos = {};
    QStringList habilitados = {};
    QStringList desabilitados = {};
    QMap<QString, QString> legendas = {}; // control: caption
    QMap<QString, QString> itens = {};    // radio group: "1" per enabled item, from item 0
    QVariantMap colunas = {};             // the row's columns afterwards (an invalid value: empty)
    // The favoured party's code on the title; 0 stands for none. One Santander-page case sets 55
    // to show that it closes the payee bank edit.
    double favorecido = 0;
};

// Runs the dispatcher on the fixture's form and compares the result with a Caso. One test body
// takes its whole table through the same form, so confere has to set the starting state again for
// each case and drop its row at the end.
class DespachoModalidadeTest : public EditorFixture {
protected:
    // Sets up and checks one case. The order counts: first the title, then the row that belongs to
    // it, then the layout name, then the tabs, and last the dispatcher, which works from that
    // state. The rest reads the form and the row and compares. Most checks are EXPECT, so one case
    // can report several differences.
    void confere(int banco, const char *leiaute, const QStringList &tabs, const Caso &c) {
        // Puts the case's name into the failures raised below, without which a failure would point
        // at this shared function and not tell which case was running.
        SCOPED_TRACE(c.nome);
        // The bank tables share this title: a supplier that is a company, type "J", with the
        // case's favoured code. Cases that need other title columns are in
        // TheCommonRulesOnANewRow.
        tituloAtual(demo::kTituloSemModalidade, 10, c.favorecido,
                    {{"RAZAO_SOCIAL_FORNECEDOR", "Metalúrgica Açoforte Ltda"},
                     {"TIPO_PESSOA_FORNECEDOR", "J"},
                     {"CGC_FORNECEDOR", "11222333000181"},
                     {"CODIGO_EMPRESA_LOCAL", 1}});
        // A copy, since the case is const. The bank and the code are written after the case's own
        // columns, so the arguments win over an entry of the same name.
        QVariantMap linha = c.linha;
        linha["CODIGO_BANCO_MODALIDADE"] = banco;
        linha["MODALIDADE_PAGAMENTO"] = QString::fromLatin1(c.codigo);
        if (c.nova)
            nova(demo::kTituloSemModalidade, linha);
        else
            editada(kLinhaGravada, linha);
        // The layout is part of the choice of page: bank 237 is tested with "CNAB 240" and with
        // "CNAB 500", and the two show different sets of tabs.
        form->leiaute_pagfor = QLatin1String(leiaute);
        // The cases of a table share one form, so the previous case has left tabs hidden. Without
        // this reset, a code that leaves the tabs alone would show the result of the case before
        // it.
        for (const QString &t : tabs) Componente<ui::TTabSheet>(*form, t.toLatin1().constData())->SetTabVisible(true);
        form->ConfiguraTelaModalidade();
        // Collected in the order of tabs, not in the order of display or of the case, and then
        // compared as a list. A case must therefore name its visible tabs in the order of the
        // page's constant: for code 11 with FGTS on bank 356, TabDupBancariaReal comes before
        // TabTributoReal.
        QStringList visiveis;
        for (const QString &t : tabs)
            if (Componente<ui::TTabSheet>(*form, t.toLatin1().constData())->TabVisible()) visiveis << t;
        EXPECT_EQ(visiveis, c.abas);
        // A visible tab need not be the active one, so this is a separate check. The tab's own
        // page control is asked, which works whatever page control holds the tab.
        if (c.ativa) {
            auto *t = Componente<ui::TTabSheet>(*form, c.ativa);
            EXPECT_EQ(t->PageControl()->ActivePage(), t) << "active";
        }
        // Finds a control by name for the checks below. A name that is not on the form is recorded
        // as a failure here, and the null sends the caller past that entry, so the remaining names
        // are still checked.
        auto ctl = [&](const QString &n) {
            auto *x = dynamic_cast<ui::Control *>(form->FindComponent(n));
            EXPECT_NE(x, nullptr) << n.toStdString();
            return x;
        };
        for (const QString &n : c.mostrados)
            if (auto *x = ctl(n)) {
                EXPECT_TRUE(x->Visible()) << "shown: " << n.toStdString();
            }
        for (const QString &n : c.escondidos)
            if (auto *x = ctl(n)) {
                EXPECT_FALSE(x->Visible()) << "hidden: " << n.toStdString();
            }
        for (const QString &n : c.habilitados)
            if (auto *x = ctl(n)) {
                EXPECT_TRUE(x->Enabled()) << "enabled: " << n.toStdString();
            }
        // Enabled and disabled are two lists, not one list and its complement: a control named in
        // neither is left unchecked, so a case pins down just what its rule decides.
        for (const QString &n : c.desabilitados)
            if (auto *x = ctl(n)) {
                EXPECT_FALSE(x->Enabled()) << "disabled: " << n.toStdString();
            }
        // The names go through the same general lookup, so the caption of a tab sheet can be
        // checked like that of a label, as with "TabSheet_cc" and its text for real-time credit.
        for (auto i = c.legendas.begin(); i != c.legendas.end(); ++i)
            if (auto *x = ctl(i.key())) {
                EXPECT_EQ(x->Caption(), i.value()) << i.key().toStdString();
            }
        // Builds a string of the same length as the expected one and compares the two, so a
        // failure shows the whole pattern at once. "110" means items 0 and 1 enabled and item 2
        // disabled. Items beyond the length of the string are not looked at: "1" for
        // rgTipoServicoBB speaks of item 0 alone.
        for (auto i = c.itens.begin(); i != c.itens.end(); ++i) {
            auto *g = Componente<ui::TCustomRadioGroup>(*form, i.key().toLatin1().constData());
            ASSERT_NE(g, nullptr) << i.key().toStdString();
            QString estados;
            for (int k = 0; k < i.value().size(); ++k) estados += g->ItemEnabled(k) ? u'1' : u'0';
            EXPECT_EQ(estados, i.value()) << i.key().toStdString();
        }
        // The values are compared as text, so a column that holds a number matches an expected
        // string with the same digits, and the other way round.
        for (auto i = c.colunas.begin(); i != c.colunas.end(); ++i) {
            const QVariant v = campo(i.key().toLatin1().constData()).AsVariant();
            // An invalid QVariant in the case stands for an empty column. Null and the empty
            // string both satisfy it, so the tables need not know which of the two a cleared
            // column holds.
            if (!i.value().isValid()) {
                EXPECT_TRUE(v.isNull() || v.toString().isEmpty()) << i.key().toStdString();
            } else {
                EXPECT_EQ(v.toString(), i.value().toString()) << i.key().toStdString();
            }
        }
        // Cancels the pending row, so that what this case and the dispatcher wrote into it is not
        // carried into the next case.
        q.Cancel();
    }
    // Runs a table from top to bottom on the one form. A test with a single case calls the other
    // overload with an explicit Caso, as CodesAreComparedWhole does.
    void confere(int banco, const char *leiaute, const QStringList &tabs, std::initializer_list<Caso> casos) {
        for (const Caso &c : casos) confere(banco, leiaute, tabs, c);
    }
};

// The tabs that confere makes visible beforehand and looks at afterwards. A tab missing from this
// list is neither reset nor compared, so a tab added to the page has to be added here too.
const QStringList kAbasBradesco = {"TabCreditoCCBradesco", "TabDupBancariaBradesco",           "TabTributoBradesco",
                                   "TabIpvaBradeco",       "TabContasTributosComCodigoBarras", "TabPix"};
// Four edits of the payee's account and their four labels. The rule switches them as a block, so
// the cases test the block: enabled for code 01, disabled for 02.
const QStringList kContaBradesco = {"dbAgFornBradesco",     "dbDigAgFornBradesco",    "dbCcFornBradesco",
                                    "dbDigCcFornBradesco",  "lblAgFornBradesco",      "lblDigAgFornBradesco",
                                    "lblContaFornBradesco", "lblDigContaFornBradesco"};

// The two service groups answer to the code together. A credit opens all items of
// rgTipoServicoBradesco but item 3, "111011111", and closes the slip group, "000". Slip 31 gives
// "110" in the slip group and items 2 and 8 in the other; slip 19 turns this round with "001" and
// item 3 alone. A change to one group's pattern should be checked against the other.
TEST_F(DespachoModalidadeTest, BradescoCnab240) {
    // Codes 16 and 22 share the tribute tab and are told apart by its panels: the exercise date
    // and the service type are shown for both, while payment code, reference and other entities
    // belong to 16, and instalment, state registration, active debt and fees to 22. The caption
    // follows, with a day in the date for 16 and without it for 22. In the last case, unknown code
    // 99, TabPix is absent from abas although it was made visible before the dispatch: this page
    // hides it for a code it does not know.
    confere(
        237, "CNAB 240", kAbasBradesco,
        {
            {.nome = "credit",
             .codigo = "01",
             .abas = {"TabCreditoCCBradesco"},
             .ativa = "TabCreditoCCBradesco",
             .mostrados = {"pnlFavorecidoBradesco", "pnlDadosFavorecidoBradesco"},
             .habilitados = kContaBradesco,
             .itens = {{"rgTipoServicoBradesco", "111011111"}, {"rgTipoServicoDupBradesco", "000"}}},
            {.nome = "cheque 02 disables the account",
             .codigo = "02",
             .abas = {"TabCreditoCCBradesco"},
             .desabilitados = kContaBradesco,
             .itens = {{"rgTipoServicoBradesco", "111011111"}}},
            {.nome = "bills with a bar code",
             .codigo = "11",
             .abas = {"TabContasTributosComCodigoBarras"},
             .ativa = "TabContasTributosComCodigoBarras",
             .itens = {{"rgTipoServicoBradesco", "000000000"}}},
            {.nome = "slip",
             .codigo = "31",
             .abas = {"TabDupBancariaBradesco"},
             .itens = {{"rgTipoServicoDupBradesco", "110"}, {"rgTipoServicoBradesco", "001000001"}}},
            {.nome = "slip 19",
             .codigo = "19",
             .abas = {"TabDupBancariaBradesco"},
             .itens = {{"rgTipoServicoDupBradesco", "001"}, {"rgTipoServicoBradesco", "000100000"}}},
            {.nome = "DARF 16",
             .codigo = "16",
             .abas = {"TabTributoBradesco"},
             .ativa = "TabTributoBradesco",
             .mostrados = {"pnlFavorecidoBradesco", "pnlDataExercicioBradesco", "pnlValorOutrasEntidadesBradesco",
                           "pnlCodigoPagamentoBradesco", "pnlTipoServicoTributoBradesco", "pnlNumReferenciaBradesco"},
             .escondidos = {"pnlDadosFavorecidoBradesco", "pnlParcelaTributoBradesco", "pnlReceitaTributoBradesco",
                            "pnlIeTributoBradesco", "pnlDividaAtivaTributoBradesco", "pnlHonorarioBradesco"},
             .legendas = {{"lblExercicioBradesco", "Exercício (DDMMAAAA)"}}},
            {.nome = "GARE 22",
             .codigo = "22",
             .abas = {"TabTributoBradesco"},
             .mostrados = {"pnlDataExercicioBradesco", "pnlParcelaTributoBradesco", "pnlIeTributoBradesco",
                           "pnlDividaAtivaTributoBradesco", "pnlHonorarioBradesco", "pnlTipoServicoTributoBradesco"},
             .escondidos = {"pnlReceitaTributoBradesco", "pnlValorOutrasEntidadesBradesco",
                            "pnlCodigoPagamentoBradesco", "pnlNumReferenciaBradesco"},
             .legendas = {{"lblExercicioBradesco", "Exercício (MMAAAA)"}}},
            {.nome = "vehicle tax",
             .codigo = "27",
             .abas = {"TabIpvaBradeco"},
             .mostrados = {"pnlFavorecidoBradesco"},
             .escondidos = {"pnlDadosFavorecidoBradesco"}},
            {.nome = "PIX key",
             .codigo = "45",
             .linha = {{"FINALIDADE_DOC", "07"}},
             .abas = {"TabPix"},
             .habilitados = {"cxDBRG_tipo_chave_pix", "DBM_chave_pix"},
             .desabilitados = {"DBM_pix_qrcode"},
             .itens = {{"rgTipoServicoBradesco", "000000000"}},
             .colunas = {{"FINALIDADE_DOC", "07"}}},
            {.nome = "PIX QR code",
             .codigo = "47",
             .linha = {{"FINALIDADE_DOC", "07"}},
             .abas = {"TabPix"},
             .habilitados = {"DBM_pix_qrcode"},
             .desabilitados = {"cxDBRG_tipo_chave_pix", "DBM_chave_pix"},
             .colunas = {{"FINALIDADE_DOC", "07"}}},
            // A stored row keeps its payment type; a new one starts on the first, "01".
            {.nome = "PIX key on a new row",
             .codigo = "45",
             .nova = true,
             .linha = {{"FINALIDADE_DOC", "07"}},
             .abas = {"TabPix"},
             .colunas = {{"FINALIDADE_DOC", "01"}}},
            {.nome = "PIX QR code on a new row",
             .codigo = "47",
             .nova = true,
             .linha = {{"FINALIDADE_DOC", "07"}},
             .abas = {"TabPix"},
             .colunas = {{"FINALIDADE_DOC", "01"}}},
            {.nome = "an unknown code keeps the tabs, the rules still run",
             .codigo = "99",
             .abas = {"TabCreditoCCBradesco", "TabDupBancariaBradesco", "TabTributoBradesco", "TabIpvaBradeco",
                      "TabContasTributosComCodigoBarras"},
             .escondidos = {"pnlDataExercicioBradesco"},
             .habilitados = kContaBradesco,
             .itens = {{"rgTipoServicoBradesco", "000000000"}, {"rgTipoServicoDupBradesco", "000"}}},
        });
}

// The tabs of bank 237 under the "CNAB 500" layout. None of them is in kAbasBradesco, so the two
// tables for this bank look at separate parts of the form.
const QStringList kAbasPagfor = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp", "TabDDA"};

// The layout decides which codes exist: "45" is the PIX key under CNAB 240 and an unknown code
// here, so it leaves the five tabs as they were. Several codes share a tab and differ in its
// caption, as 01 and 05 do on TabSheet_cc, and 07 and 08 on TabSheet_doc.
TEST_F(DespachoModalidadeTest, BradescoPagfor) {
    // For code 30 the result also depends on the payee's bank in the row: with 341 Panel14 is
    // shown, and with 237, the bank of the page itself, it is hidden. The tab and the code are the
    // same in both cases, so a rule that looked at the code alone would fail one of them.
    confere(
        237, "CNAB 500", kAbasPagfor,
        {
            {.nome = "credit on a new row",
             .codigo = "01",
             .nova = true,
             .abas = {"TabSheet_cc"},
             .ativa = "TabSheet_cc",
             .legendas = {{"TabSheet_cc", "Crédito em Conta Corrente"}},
             .colunas = {{"TIPO_DOCUMENTO", "05"}}},
            {.nome = "credit on a stored row writes nothing",
             .codigo = "01",
             .linha = {{"TIPO_DOCUMENTO", QVariant()}},
             .abas = {"TabSheet_cc"},
             .colunas = {{"TIPO_DOCUMENTO", QVariant()}}},
            {.nome = "real-time credit",
             .codigo = "05",
             .abas = {"TabSheet_cc"},
             .mostrados = {"PageControl2"},
             .legendas = {{"TabSheet_cc", "Crédito em Conta Corrente Real Time"}}},
            {.nome = "TED CIP on a new row",
             .codigo = "07",
             .nova = true,
             .abas = {"TabSheet_doc"},
             .legendas = {{"TabSheet_doc", "TED CIP"}},
             .colunas = {{"CAMPO_LIVRE", "C"}}},
            {.nome = "TED STR", .codigo = "08", .abas = {"TabSheet_doc"}, .legendas = {{"TabSheet_doc", "TED STR"}}},
            {.nome = "cheque", .codigo = "02", .abas = {"TabSheet_ChequeOp"}},
            {.nome = "third-party slip", .codigo = "31", .abas = {"TabSheet_terceiro"}},
            {.nome = "DDA of another bank",
             .codigo = "30",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", 341}},
             .abas = {"TabDDA"},
             .mostrados = {"Panel14"},
             .legendas = {{"TabDDA", "Rastreamento de Titulos (DDA)"}}},
            {.nome = "DDA of Bradesco",
             .codigo = "30",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", 237}},
             .abas = {"TabDDA"},
             .escondidos = {"Panel14"}},
            {.nome = "unknown", .codigo = "45", .abas = kAbasPagfor},
        });
}

// This page has its own PIX tab, tbPIX, and its unknown-code case expects the full list, so here
// the PIX tab stays visible, unlike TabPix on the page of bank 237.
const QStringList kAbasItau = {"TabCreditoCCItau", "TabDupBancariaItau", "TabTributoItau", "TabIpvaItau", "tbPIX"};
// The account block of this page, four edits and four labels, expected disabled for code 02 and
// enabled for code 60.
const QStringList kContaItau = {"dbAgFornItau",  "dbDigAgFornItau",  "dbCcFornItau",     "dbDigCcFornItau",
                                "lblAgFornItau", "lblDigAgFornItau", "lblContaFornItau", "lblDigContaFornItau"};

// Codes 30 and 13 open the same slip tab with the same slip items, "110", and differ in the payer
// panel, which 30 shows and 13 hides. Code 28 takes the remaining slip item, "001", with item 3 of
// the service group. Code 60 is a credit with a single service open: "000010000" is item 4.
TEST_F(DespachoModalidadeTest, Itau) {
    // The tribute cases show the payee's name panel and hide its data panel for code 16. The
    // common rules further down depend on that split: on a new row this bank keeps the payee's
    // name and clears its document. The exercise caption asks for a full date for 16 and 18 and
    // for month and year for 22.
    confere(341, "CNAB 240", kAbasItau,
            {
                {.nome = "DOC 02",
                 .codigo = "02",
                 .abas = {"TabCreditoCCItau"},
                 .ativa = "TabCreditoCCItau",
                 .mostrados = {"pnlFavorecidoItau", "pnlDadosFavorecidoItau"},
                 .desabilitados = kContaItau,
                 .itens = {{"rgTipoServicoItau", "111011111"}, {"rgTipoServicoDupItau", "000"}}},
                {.nome = "60",
                 .codigo = "60",
                 .abas = {"TabCreditoCCItau"},
                 .habilitados = kContaItau,
                 .itens = {{"rgTipoServicoItau", "000010000"}}},
                {.nome = "own slip 30 shows the payer",
                 .codigo = "30",
                 .abas = {"TabDupBancariaItau"},
                 .mostrados = {"pnlPagadorItau"},
                 .itens = {{"rgTipoServicoDupItau", "110"}, {"rgTipoServicoItau", "001000001"}}},
                {.nome = "slip 13 hides it",
                 .codigo = "13",
                 .abas = {"TabDupBancariaItau"},
                 .escondidos = {"pnlPagadorItau"},
                 .itens = {{"rgTipoServicoDupItau", "110"}}},
                {.nome = "28",
                 .codigo = "28",
                 .abas = {"TabDupBancariaItau"},
                 .itens = {{"rgTipoServicoDupItau", "001"}, {"rgTipoServicoItau", "000100000"}}},
                {.nome = "DARF 16",
                 .codigo = "16",
                 .abas = {"TabTributoItau"},
                 .mostrados = {"pnlFavorecidoItau", "pnlNumReferenciaItau", "pnlCodigoPagamento",
                               "pnlValorOutrasEntidadesItau", "pnlDataExercicioItau", "pnlTipoServicoTributoItau"},
                 .escondidos = {"pnlDadosFavorecidoItau", "pnlParcelaTributoItau", "pnlIeTributoItau",
                                "pnlDividaAtivaTributoItau", "pnlHonorarioItau", "pnlReceitaTributoItau"},
                 .legendas = {{"lblExercicioItau", "Exercício (DDMMAAAA)"}}},
                {.nome = "GARE 22",
                 .codigo = "22",
                 .abas = {"TabTributoItau"},
                 .mostrados = {"pnlParcelaTributoItau", "pnlIeTributoItau", "pnlDividaAtivaTributoItau",
                               "pnlHonorarioItau"},
                 .escondidos = {"pnlNumReferenciaItau", "pnlCodigoPagamento", "pnlValorOutrasEntidadesItau",
                                "pnlReceitaTributoItau"},
                 .legendas = {{"lblExercicioItau", "Exercício (MMAAAA)"}}},
                {.nome = "DARF simples 18",
                 .codigo = "18",
                 .abas = {"TabTributoItau"},
                 .mostrados = {"pnlReceitaTributoItau"},
                 .legendas = {{"lblExercicioItau", "Exercício (DDMMAAAA)"}}},
                {.nome = "vehicle tax", .codigo = "25", .abas = {"TabIpvaItau"}},
                {.nome = "PIX key",
                 .codigo = "45",
                 .linha = {{"FINALIDADE_DOC", "10"}},
                 .abas = {"tbPIX"},
                 .habilitados = {"cxTipoChave", "memoChave"},
                 .desabilitados = {"memoQRCode"},
                 .colunas = {{"FINALIDADE_DOC", "10"}}},
                {.nome = "PIX QR code",
                 .codigo = "47",
                 .linha = {{"FINALIDADE_DOC", "10"}},
                 .abas = {"tbPIX"},
                 .habilitados = {"memoQRCode"},
                 .desabilitados = {"cxTipoChave", "memoChave"},
                 .colunas = {{"FINALIDADE_DOC", "10"}}},
                // A stored row keeps its purpose; a new one starts on the third item, "20".
                {.nome = "PIX key on a new row",
                 .codigo = "45",
                 .nova = true,
                 .linha = {{"FINALIDADE_DOC", "10"}},
                 .abas = {"tbPIX"},
                 .colunas = {{"FINALIDADE_DOC", "20"}}},
                {.nome = "PIX QR code on a new row",
                 .codigo = "47",
                 .nova = true,
                 .linha = {{"FINALIDADE_DOC", "10"}},
                 .abas = {"tbPIX"},
                 .colunas = {{"FINALIDADE_DOC", "20"}}},
                {.nome = "unknown", .codigo = "99", .abas = kAbasItau, .itens = {{"rgTipoServicoItau", "000000000"}}},
            });
}

// There is no tab for PIX or for bills on this page; code 11 uses the slip tab and, with FGTS, the
// tribute tab as well.
const QStringList kAbasReal = {"TabCreditoCCReal", "TabDupBancariaReal", "TabTributoReal", "TabIpvaReal"};

// Code 11 is decided by PAGAMENTO_FGTS in the row. With 0 the slip tab stands alone and
// FINALIDADE_DOC goes from "20" to "98"; with 1 the tribute tab joins it, the slip tab stays
// active, the FGTS panel is shown and "20" is kept. Both cases are on a stored row, so this write
// is not limited to new rows.
TEST_F(DespachoModalidadeTest, Real) {
    // Codes 01 and 02 are opposites on the credit tab: 01 opens the account and closes the payee's
    // bank with its search button, 02 does the reverse. On the vehicle tax tab 26 shows the
    // instalment panel and 27 hides it. The exercise caption here has quotation marks around the
    // date pattern, which the other bank 237 and 341 tables do not have, so the texts cannot be
    // shared between pages.
    confere(
        356, "CNAB 240", kAbasReal,
        {
            {.nome = "credit 01",
             .codigo = "01",
             .abas = {"TabCreditoCCReal"},
             .ativa = "TabCreditoCCReal",
             .mostrados = {"pnlFavorecidoReal", "pnlDadosFavorecidoReal", "pnlParcelaIpvaReal"},
             .escondidos = {"pnlDataExercicio", "pnlFGTSReal", "ckPagFGTSReal"},
             .habilitados = {"dbCcFornReal", "dbDigCcFornReal", "rgTipoServicoDupReal"},
             .desabilitados = {"dbeCodBancoFornReal", "psqBancoReal1"}},
            {.nome = "DOC 02",
             .codigo = "02",
             .abas = {"TabCreditoCCReal"},
             .habilitados = {"dbeCodBancoFornReal", "psqBancoReal1"},
             .desabilitados = {"dbCcFornReal", "dbDigCcFornReal"}},
            {.nome = "bills 11 without FGTS",
             .codigo = "11",
             .linha = {{"PAGAMENTO_FGTS", 0}, {"FINALIDADE_DOC", "20"}},
             .abas = {"TabDupBancariaReal"},
             .ativa = "TabDupBancariaReal",
             .mostrados = {"pnlFavorecidoReal", "ckPagFGTSReal"},
             .escondidos = {"pnlDadosFavorecidoReal", "pnlFGTSReal", "pnlDataExercicio"},
             .colunas = {{"FINALIDADE_DOC", "98"}}},
            {.nome = "bills 11 with FGTS",
             .codigo = "11",
             .linha = {{"PAGAMENTO_FGTS", 1}, {"FINALIDADE_DOC", "20"}},
             .abas = {"TabDupBancariaReal", "TabTributoReal"},
             .ativa = "TabDupBancariaReal",
             .mostrados = {"pnlFGTSReal"},
             .escondidos = {"pnlDataExercicio", "pnlTipoServicoTributoReal"},
             .colunas = {{"FINALIDADE_DOC", "20"}}},
            {.nome = "DARF 16",
             .codigo = "16",
             .abas = {"TabTributoReal"},
             .mostrados = {"pnlDataExercicio", "pnlValorOutrasEntidadesReal", "pnlTipoServicoTributoReal"},
             .escondidos = {"pnlFavorecidoReal", "pnlDadosFavorecidoReal", "pnlFGTSReal", "pnlParcelaTributoReal",
                            "pnlReceitaTributoReal", "pnlIeTributoReal", "pnlDividaAtivaTributoReal"},
             .habilitados = {"lblReferenciaTributo", "dbeReferenciaTributo"},
             .legendas = {{"lblExercicio", "Exercício (\"DDMMAAAA\")"}}},
            {.nome = "GPS 17",
             .codigo = "17",
             .abas = {"TabTributoReal"},
             .desabilitados = {"lblReferenciaTributo", "dbeReferenciaTributo"},
             .legendas = {{"lblExercicio", "Exercício (\"MMAAAA\")"}}},
            {.nome = "19",
             .codigo = "19",
             .abas = {"TabTributoReal"},
             .mostrados = {"pnlTipoServicoTributoReal"},
             .escondidos = {"pnlDataExercicio"}},
            {.nome = "23",
             .codigo = "23",
             .abas = {"TabTributoReal"},
             .mostrados = {"pnlDataExercicio", "pnlParcelaTributoReal", "pnlIeTributoReal",
                           "pnlDividaAtivaTributoReal"},
             .escondidos = {"pnlValorOutrasEntidadesReal"},
             .legendas = {{"lblExercicio", "Exercício (\"MMAAAA\")"}}},
            {.nome = "vehicle tax 27", .codigo = "27", .abas = {"TabIpvaReal"}, .escondidos = {"pnlParcelaIpvaReal"}},
            {.nome = "vehicle tax 26", .codigo = "26", .abas = {"TabIpvaReal"}, .mostrados = {"pnlParcelaIpvaReal"}},
            {.nome = "slip", .codigo = "30", .abas = {"TabDupBancariaReal"}, .desabilitados = {"rgTipoServicoDupReal"}},
            {.nome = "unknown", .codigo = "99", .abas = kAbasReal},
        });
}

// Bills with a bar code have a tab of their own here, so code 11 leaves the slip tab hidden,
// unlike on the page of bank 356.
const QStringList kAbasSantander = {"TabCreditoCCSantander", "TabDupBancariaSantander", "TabTributoSantander",
                                    "TabIpvaSantander", "TabContasTributosComCodigoBarrasSantander"};

// The tabs take their captions from DESCRICAO_MODALIDADE in the row. Credit, slip and bills tabs
// show the description as it stands, while tribute and vehicle tax tabs put a fixed text before
// it. The description is set in the cases that check a caption and left out of the others.
TEST_F(DespachoModalidadeTest, Santander) {
    // The fixed text in front of the description on the tribute tabs: with "DARF" in the row the
    // caption ends in "- DARF", and with "IPVA" in "- IPVA".
    const QString prefixo = QString::fromUtf8("Tributos e Impostos SEM código de barras - ");
    // Three panels depend on the credit code: 03 shows remark, account type and clearing, 01 the
    // remark alone, and 35 none of them. The payee's bank is open for 03 and closed for 01, but a
    // favoured code on the title, 55 in the test, closes it for 03 too. Code 11 turns
    // FINALIDADE_DOC from "20" into "98" here without PAGAMENTO_FGTS being set in the case.
    confere(33, "CNAB 240", kAbasSantander,
            {
                {.nome = "DOC 03 shows the remark, account type and clearing",
                 .codigo = "03",
                 .linha = {{"DESCRICAO_MODALIDADE", "DOC/TED"}},
                 .abas = {"TabCreditoCCSantander"},
                 .ativa = "TabCreditoCCSantander",
                 .mostrados = {"pnlObservacao", "pnlTipoContaSantander", "pnlCamaraCompensacaoSantander",
                               "pnlTipoServicoSantander"},
                 .escondidos = {"pnlFGTSSantander"},
                 .habilitados = {"dbeCodBancoFornSantander", "psqBancoSantander1"},
                 .legendas = {{"TabCreditoCCSantander", "DOC/TED"}}},
                {.nome = "35 shows none of the three",
                 .codigo = "35",
                 .abas = {"TabCreditoCCSantander"},
                 .mostrados = {"pnlTipoServicoSantander"},
                 .escondidos = {"pnlObservacao", "pnlTipoContaSantander", "pnlCamaraCompensacaoSantander"}},
                {.nome = "credit 01",
                 .codigo = "01",
                 .abas = {"TabCreditoCCSantander"},
                 .mostrados = {"pnlObservacao"},
                 .escondidos = {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander", "pnlFGTSSantander"},
                 .desabilitados = {"dbeCodBancoFornSantander", "psqBancoSantander1"}},
                {.nome = "a favoured party keeps the payee bank closed",
                 .codigo = "03",
                 .abas = {"TabCreditoCCSantander"},
                 .desabilitados = {"dbeCodBancoFornSantander", "psqBancoSantander1"},
                 .favorecido = 55},
                {.nome = "bills 11",
                 .codigo = "11",
                 .linha = {{"DESCRICAO_MODALIDADE", "Contas"}, {"FINALIDADE_DOC", "20"}},
                 .abas = {"TabContasTributosComCodigoBarrasSantander"},
                 .escondidos = {"pnlObservacao"},
                 .legendas = {{"TabContasTributosComCodigoBarrasSantander", "Contas"}},
                 .colunas = {{"FINALIDADE_DOC", "98"}}},
                {.nome = "DARF 16",
                 .codigo = "16",
                 .linha = {{"DESCRICAO_MODALIDADE", "DARF"}},
                 .abas = {"TabTributoSantander"},
                 .mostrados = {"pnlDataExercicioSantander", "pnlValorOutrasEntidadesSantander",
                               "pnlTipoServicoTributoSantander"},
                 .escondidos = {"pnlFavorecidoSantander", "pnlDadosFavorecidoSantander", "pnlReceitaTributoSantander",
                                "pnlParcelaTributoSantander", "pnlFGTSSantander"},
                 .habilitados = {"lblReferenciaTributoSantander", "dbeReferenciaTributoSantander"},
                 .legendas = {{"TabTributoSantander", prefixo + "DARF"},
                              {"lblExercicioSantander", "Exercício (\"DDMMAAAA\")"}}},
                {.nome = "GPS 17",
                 .codigo = "17",
                 .abas = {"TabTributoSantander"},
                 .desabilitados = {"lblReferenciaTributoSantander", "dbeReferenciaTributoSantander"},
                 .legendas = {{"lblExercicioSantander", "Exercício (\"MMAAAA\")"}}},
                {.nome = "18",
                 .codigo = "18",
                 .abas = {"TabTributoSantander"},
                 .mostrados = {"pnlReceitaTributoSantander"}},
                {.nome = "24",
                 .codigo = "24",
                 .abas = {"TabTributoSantander"},
                 .mostrados = {"pnlParcelaTributoSantander", "pnlIeTributoSantander", "pnlDividaAtivaTributoSantander"},
                 .escondidos = {"pnlValorOutrasEntidadesSantander"},
                 .legendas = {{"lblExercicioSantander", "Exercício (\"MMAAAA\")"}}},
                {.nome = "vehicle tax",
                 .codigo = "26",
                 .linha = {{"DESCRICAO_MODALIDADE", "IPVA"}},
                 .abas = {"TabIpvaSantander"},
                 .legendas = {{"TabIpvaSantander", prefixo + "IPVA"}}},
                {.nome = "slip",
                 .codigo = "31",
                 .linha = {{"DESCRICAO_MODALIDADE", "Boleto"}},
                 .abas = {"TabDupBancariaSantander"},
                 .legendas = {{"TabDupBancariaSantander", "Boleto"}}},
                {.nome = "unknown", .codigo = "99", .abas = kAbasSantander, .escondidos = {"pnlObservacao"}},
            });
    // Looks at the outer page control, the one that holds the banks' pages, whereas the cases look
    // at the tabs inside a page. It runs after the last case, whose code 99 the page does not
    // know, so the bank's page must still be in front.
    EXPECT_EQ(form->PageControl1->ActivePage(), Componente<ui::TTabSheet>(*form, "TabSantander"));
}

// Credit, slip and tribute tabs; code 11 has no tab of its own here and is shown on the slip tab.
const QStringList kAbasBB = {"TabCreditoCCBB", "TabDupBancariaBB", "TabTributoBB"};

// Within the credit tab, 01 opens the payee's bank and account and 10 closes them, 04 hides the
// service panel, and 01 and 05 differ in item 0 of the service group. Code 11 follows
// PAGAMENTO_FGTS as on the page of bank 356: with 0 the document purpose becomes "98", with 1 it
// stays "20" and the tribute tab is added.
TEST_F(DespachoModalidadeTest, BancoDoBrasil) {
    // The date pattern belongs to the bank and not to the code alone: 18 asks for month and year
    // here and for a full date on the page of bank 341. Code 21 has a caption of its own that adds
    // the instalment number. Codes 21 and 22 both show the state registration, but 21 hides the
    // panel for other entities and 22 shows it.
    confere(1, "CNAB 240", kAbasBB,
            {
                {.nome = "credit",
                 .codigo = "01",
                 .abas = {"TabCreditoCCBB"},
                 .ativa = "TabCreditoCCBB",
                 .mostrados = {"pnlFavorecidoBB", "pnlDadosFavorecidoBB", "pnlTipoServPagBB"},
                 .escondidos = {"ckPagFGTSBB"},
                 .habilitados = {"dbeCodBancoForn", "dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB",
                                 "rgTipoServicoDupBB"},
                 .itens = {{"rgTipoServicoBB", "1"}}},
                {.nome = "10",
                 .codigo = "10",
                 .abas = {"TabCreditoCCBB"},
                 .desabilitados = {"dbeCodBancoForn", "dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"}},
                {.nome = "04 hides the service",
                 .codigo = "04",
                 .abas = {"TabCreditoCCBB"},
                 .escondidos = {"pnlTipoServPagBB"}},
                {.nome = "05", .codigo = "05", .abas = {"TabCreditoCCBB"}, .itens = {{"rgTipoServicoBB", "0"}}},
                {.nome = "bills 11 without FGTS",
                 .codigo = "11",
                 .linha = {{"PAGAMENTO_FGTS", 0}, {"FINALIDADE_DOC", "20"}},
                 .abas = {"TabDupBancariaBB"},
                 .ativa = "TabDupBancariaBB",
                 .mostrados = {"ckPagFGTSBB", "pnlFavorecidoBB"},
                 .escondidos = {"pnlDadosFavorecidoBB", "pnlFGTSBB"},
                 .colunas = {{"FINALIDADE_DOC", "98"}}},
                {.nome = "bills 11 with FGTS",
                 .codigo = "11",
                 .linha = {{"PAGAMENTO_FGTS", 1}, {"FINALIDADE_DOC", "20"}},
                 .abas = {"TabDupBancariaBB", "TabTributoBB"},
                 .mostrados = {"pnlFGTSBB"},
                 .escondidos = {"pnlDataExercicioBB"},
                 .colunas = {{"FINALIDADE_DOC", "20"}}},
                {.nome = "DARF 16",
                 .codigo = "16",
                 .abas = {"TabTributoBB"},
                 .mostrados = {"pnlDataExercicioBB", "pnlValorOutrasEntidadesBB"},
                 .escondidos = {"pnlFavorecidoBB", "pnlDadosFavorecidoBB", "pnlFGTSBB", "pnlParcelaTributoBB",
                                "pnlReceitaTributoBB", "pnlIeTributoBB", "pnlDividaAtivaTributoBB",
                                "pnlTipoServicoTributoBB"},
                 .legendas = {{"lblExercicioBB", "Exercício (DDMMAAAA)"}}},
                {.nome = "18",
                 .codigo = "18",
                 .abas = {"TabTributoBB"},
                 .mostrados = {"pnlReceitaTributoBB"},
                 .legendas = {{"lblExercicioBB", "Exercício (MMAAAA)"}}},
                {.nome = "21",
                 .codigo = "21",
                 .abas = {"TabTributoBB"},
                 .mostrados = {"pnlDataExercicioBB", "pnlIeTributoBB"},
                 .escondidos = {"pnlValorOutrasEntidadesBB", "pnlTipoServicoTributoBB"},
                 .legendas = {{"lblExercicioBB", "Exercício (MMAAAA) / N° Parcela"}}},
                {.nome = "22",
                 .codigo = "22",
                 .abas = {"TabTributoBB"},
                 .mostrados = {"pnlParcelaTributoBB", "pnlValorOutrasEntidadesBB", "pnlIeTributoBB",
                               "pnlDividaAtivaTributoBB"}},
                {.nome = "slip", .codigo = "31", .abas = {"TabDupBancariaBB"}, .desabilitados = {"rgTipoServicoDupBB"}},
                {.nome = "unknown", .codigo = "99", .abas = kAbasBB},
            });
}

// The three tabs of this page. No case of its table expects the full list, because a code without
// a rule of its own still ends on the credit tab.
const QStringList kAbasUnb = {"TabCreditoCCUnb", "TabDupBancariaUnb", "TabTributoUnb"};

// The credit tab is the fallback here: 99 and the empty code both land on it, where the other
// pages leave their tabs as they were. The service group tells the credits apart: 01 gives
// "111100", while 04 and the empty code give "000011". Clearing goes from "111" for 01 to "110"
// for 04.
TEST_F(DespachoModalidadeTest, Unibanco) {
    // The same digits mean other things on this page: 05 is a tribute here and a credit for banks
    // 1 and 237. The captions put the year first, AAAAMMDD for 05 and AAAAMM for 07. The reference
    // edit is closed for 05 and open for 06 and 07, and the search for GPS payment codes is shown
    // for 07 and hidden for 05.
    confere(
        409, "CNAB 320", kAbasUnb,
        {
            {.nome = "credit 01",
             .codigo = "01",
             .abas = {"TabCreditoCCUnb"},
             .ativa = "TabCreditoCCUnb",
             .mostrados = {"pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"},
             .escondidos = {"psqCodPagGPSUnb", "pnlReceitaTributoUnb"},
             .itens = {{"rgCamaraCompensacaoUnb", "111"}, {"rgTipoServicoUnb", "111100"}}},
            {.nome = "04",
             .codigo = "04",
             .abas = {"TabCreditoCCUnb"},
             .itens = {{"rgCamaraCompensacaoUnb", "110"}, {"rgTipoServicoUnb", "000011"}}},
            {.nome = "slip", .codigo = "31", .abas = {"TabDupBancariaUnb"}, .itens = {{"rgTipoServicoUnb", "000000"}}},
            {.nome = "DARF 05",
             .codigo = "05",
             .abas = {"TabTributoUnb"},
             .mostrados = {"pnlFavorecidoUnb", "pnlDataExercicioUnb", "pnlReceitaTributoUnb",
                           "pnlValorOutrasEntidadesUnb", "pnlTipoServicoTributoUnb"},
             .escondidos = {"pnlDadosFavorecidoUnb", "pnlFGTSUnb", "pnlParcelaTributoUnb", "pnlIeTributoUnb",
                            "pnlDividaAtivaTributoUnb", "pnlTipoDocumentoTribUnb", "psqCodPagGPSUnb"},
             .desabilitados = {"lblReferenciaTributoUnb", "dbeReferenciaTributoUnb"},
             .legendas = {{"lblExercicioUnb", "Exercício (AAAAMMDD)"}}},
            {.nome = "06",
             .codigo = "06",
             .abas = {"TabTributoUnb"},
             .escondidos = {"pnlReceitaTributoUnb"},
             .habilitados = {"lblReferenciaTributoUnb", "dbeReferenciaTributoUnb"}},
            {.nome = "GPS 07",
             .codigo = "07",
             .abas = {"TabTributoUnb"},
             .mostrados = {"pnlTipoDocumentoTribUnb", "psqCodPagGPSUnb"},
             .habilitados = {"dbeReferenciaTributoUnb"},
             .legendas = {{"lblExercicioUnb", "Exercício (AAAAMM)"}}},
            {.nome = "any other code is a credit",
             .codigo = "99",
             .abas = {"TabCreditoCCUnb"},
             .ativa = "TabCreditoCCUnb",
             .mostrados = {"pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"}},
            {.nome = "the empty code too",
             .codigo = "",
             .abas = {"TabCreditoCCUnb"},
             .itens = {{"rgTipoServicoUnb", "000011"}}},
        });
}

// This page has codes of three digits, which makes it a good test of whole comparison: "07" is the
// start of both 071 and 073 and must match neither, so both tabs stay as they were. The branch
// panel belongs to 073 alone among the codes tested; 071 opens the same tab without it.
TEST_F(DespachoModalidadeTest, Citibank) {
    // Local to the test, since no other test uses this page.
    const QStringList abas = {"TabCreditoCCCtb", "TabDupBancariaCtb"};
    confere(
        745, "CNAB 600", abas,
        {
            {.nome = "073 shows the branch",
             .codigo = "073",
             .abas = {"TabCreditoCCCtb"},
             .ativa = "TabCreditoCCCtb",
             .mostrados = {"pnlFilialCCCtb", "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"}},
            {.nome = "071", .codigo = "071", .abas = {"TabCreditoCCCtb"}, .escondidos = {"pnlFilialCCCtb"}},
            {.nome = "081", .codigo = "081", .abas = {"TabDupBancariaCtb"}, .escondidos = {"pnlFilialCCCtb"}},
            {.nome = "a code is never a substring: 07", .codigo = "07", .abas = abas, .escondidos = {"pnlFilialCCCtb"}},
        });
}

// Tests the list lookup by itself, then through the dispatcher. A plain substring search would get
// the three negative cases wrong, as the comments below show.
TEST_F(DespachoModalidadeTest, CodesAreComparedWhole) {
    EXPECT_TRUE(CodigoNaLista(QStringLiteral("03"), "01 03 05"));
    // "0" occurs inside "01 03 05" but is not one of its codes.
    EXPECT_FALSE(CodigoNaLista(QStringLiteral("0"), "01 03 05"));
    // "1 0" is found across the blank between "01" and "03", so putting separators around the list
    // would not be enough to refuse it in general; the list has to be split into codes.
    EXPECT_FALSE(CodigoNaLista(QStringLiteral("1 0"), "01 03 05"));
    // An empty string is contained in any other string, so a substring search would accept the
    // empty code for each list.
    EXPECT_FALSE(CodigoNaLista(QString(), "01 03 05"));
    // A list that wants to include the empty code says so with "-", which stands for it next to
    // the ordinary codes.
    EXPECT_TRUE(CodigoNaLista(QString(), "04 -"));
    // Itaú 1: a substring of "10" and "16", a code of no page.
    confere(341, "CNAB 240", kAbasItau,
            Caso{.nome = "Itaú 1", .codigo = "1", .abas = kAbasItau, .itens = {{"rgTipoServicoItau", "000000000"}}});
}

// Covers what the dispatcher writes about payee, payer and drawer, which depends on the title, on
// new or stored row and on the panels shown. It has its own loop because confere fixes the title's
// columns, and here they are what changes from case to case.
TEST_F(DespachoModalidadeTest, TheCommonRulesOnANewRow) {
    // The favoured party as the title carries it, with the bank, branch and account given as text.
    // The expected row values are written as numbers where fitting; the comparison by text makes
    // "341" and 341 equal.
    const QVariantMap favorecido = {{"RAZAO_FAVORECIDO", "Ana Favorecida"}, {"CGC_FAVORECIDO", "52998224725"},
                                    {"TIPO_PESSOA_FAVORECIDO_CCE", "F"},    {"CODIGO_BANCO_FAVORECIDO_CCE", "341"},
                                    {"AGENCIA_FAVORECIDO_CCE", "745"},      {"DIGITO_AGENCIA_CCE", "0"},
                                    {"CONTA_FAVORECIDO_CCE", "54321"},      {"DIGITO_CONTA_FAVORECIDO_CCE", "2"}};
    // The same company supplier as in confere, so its "J" and the favoured person's "F" tell which
    // of the two a row's type was taken from.
    const QVariantMap fornecedor = {{"RAZAO_SOCIAL_FORNECEDOR", "Metalúrgica Açoforte Ltda"},
                                    {"TIPO_PESSOA_FORNECEDOR", "J"},
                                    {"CGC_FORNECEDOR", "11222333000181"},
                                    {"CODIGO_EMPRESA_LOCAL", 1}};
    // Merges two maps, with the second winning on equal keys. The first is taken by value, so the
    // shared maps above stay as they are. An entry with an invalid value replaces too: the third
    // case uses this to turn the favoured party's "F" into an empty type.
    auto com = [](QVariantMap a, const QVariantMap &b) {
        for (auto i = b.begin(); i != b.end(); ++i) a[i.key()] = i.value();
        return a;
    };
    // A case of the common rules, filled in by position, so the order of the members is part of
    // each entry below.
    struct CasoComum {
        const char *nome;
        int banco;
        const char *codigo;
        bool nova;
        // With 0 the payee comes from the supplier; with 55 the favoured party's columns of the
        // title are used.
        double codigoFavorecido;
        // The title's columns, the row's columns before the dispatch, and those expected after it.
        // A column that is not in depois is not checked.
        QVariantMap titulo, linha, depois;
    };
    // On a new row the payee is filled from the favoured party if there is one, else from the
    // supplier; a missing type falls back to the supplier's "J" while the document stays the
    // favoured party's. What a tribute page hides is cleared: bank 1 hides the name and data
    // panels and loses name, type and document, bank 341 hides the data panel alone and keeps the
    // name. In edit the payee and its bank stay as stored, and code 30 fills the payer and copies
    // the drawer from the row's own payee, not from the title.
    const CasoComum casos[] = {
        {"the supplier's name and document",
         1,
         "01",
         true,
         0,
         fornecedor,
         {},
         {{"RAZAO_SOCIAL_FAVORECIDO", "Metalúrgica Açoforte Ltda"},
          {"TIPO_PESSOA_FAVORECIDO", "J"},
          {"CNPJ_CPF_FAVORECIDO", "11222333000181"}}},
        {"a person favoured by a company supplier gets 'F'",
         1,
         "01",
         true,
         55,
         com(fornecedor, favorecido),
         {},
         {{"RAZAO_SOCIAL_FAVORECIDO", "Ana Favorecida"},
          {"TIPO_PESSOA_FAVORECIDO", "F"},
          {"CNPJ_CPF_FAVORECIDO", "52998224725"},
          {"CODIGO_BANCO_FORNECEDOR", 341},
          {"CODIGO_AGENCIA_FORNECEDOR", 745},
          {"DIGITO_AGENCIA_FORNECEDOR", "0"},
          {"CONTA_CORRENTE_FORNECEDOR", 54321},
          {"DIGITO_CONTA_FORNECEDOR", "2"}}},
        {"a favoured party without a type gets the supplier's",
         1,
         "01",
         true,
         55,
         com(com(fornecedor, favorecido), {{"TIPO_PESSOA_FAVORECIDO_CCE", QVariant()}}),
         {},
         {{"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", "52998224725"}}},
        {"a tribute page hides the payee: name and document cleared",
         1,
         "16",
         true,
         0,
         fornecedor,
         {{"RAZAO_SOCIAL_FAVORECIDO", "Alguém"},
          {"CNPJ_CPF_FAVORECIDO", "52998224725"},
          {"TIPO_PESSOA_FAVORECIDO", "F"}},
         {{"RAZAO_SOCIAL_FAVORECIDO", QVariant()},
          {"CNPJ_CPF_FAVORECIDO", QVariant()},
          {"TIPO_PESSOA_FAVORECIDO", QVariant()}}},
        {"Itaú tributes keep the name and clear the document",
         341,
         "16",
         true,
         0,
         fornecedor,
         {{"RAZAO_SOCIAL_FAVORECIDO", "Alguém"},
          {"CNPJ_CPF_FAVORECIDO", "52998224725"},
          {"TIPO_PESSOA_FAVORECIDO", "F"}},
         {{"RAZAO_SOCIAL_FAVORECIDO", "Alguém"}, {"CNPJ_CPF_FAVORECIDO", QVariant()}}},
        {"in edit only the payer and the drawer",
         341,
         "30",
         false,
         55,
         com(fornecedor, favorecido),
         {{"RAZAO_SOCIAL_FAVORECIDO", "Ana"},
          {"CNPJ_CPF_FAVORECIDO", "52998224725"},
          {"TIPO_PESSOA_FAVORECIDO", "F"},
          {"RAZAO_SOCIAL_PAGADOR", QVariant()},
          {"RAZAO_SOCIAL_SACADOR", QVariant()},
          {"CNPJ_CPF_SACADOR", QVariant()},
          {"CODIGO_BANCO_FORNECEDOR", QVariant()}},
         {{"RAZAO_SOCIAL_FAVORECIDO", "Ana"},
          {"CODIGO_BANCO_FORNECEDOR", QVariant()},
          {"RAZAO_SOCIAL_PAGADOR", "Kovra Demonstração Indústria e Comércio Ltda"},
          {"TIPO_PESSOA_PAGADOR", "J"},
          {"CNPJ_CPF_PAGADOR", "11444777000161"},
          {"RAZAO_SOCIAL_SACADOR", "Ana"},
          {"TIPO_PESSOA_SACADOR", "F"},
          {"CNPJ_CPF_SACADOR", "52998224725"}}},
        {"in edit a hidden payee keeps its name",
         1,
         "16",
         false,
         0,
         fornecedor,
         {{"RAZAO_SOCIAL_FAVORECIDO", "Alguém"}},
         {{"RAZAO_SOCIAL_FAVORECIDO", "Alguém"}}},
    };
    // The cases run on one form, as in the bank tables, so each sets its own title and row and
    // cancels the row at the end.
    for (const CasoComum &c : casos) {
        SCOPED_TRACE(c.nome);
        tituloAtual(demo::kTituloSemModalidade, 10, c.codigoFavorecido, c.titulo);
        // The bank and the code are merged last and so replace an entry of the same name in the
        // case's row.
        QVariantMap linha = com(c.linha, {{"CODIGO_BANCO_MODALIDADE", c.banco}, {"MODALIDADE_PAGAMENTO", c.codigo}});
        if (c.nova)
            nova(demo::kTituloSemModalidade, linha);
        else
            editada(kLinhaGravada, linha);
        // The cases use banks 1 and 341, whose tables above run under this layout as well.
        form->leiaute_pagfor = QStringLiteral("CNAB 240");
        form->ConfiguraTelaModalidade();
        for (auto i = c.depois.begin(); i != c.depois.end(); ++i) {
            const QVariant v = campo(i.key().toLatin1().constData()).AsVariant();
            // As in confere, an invalid expected value means that the column must be null or
            // empty. The message adds the text found, which shows what was left in a column that
            // should have been cleared.
            if (!i.value().isValid()) {
                EXPECT_TRUE(v.isNull() || v.toString().isEmpty())
                    << i.key().toStdString() << " " << v.toString().toStdString();
            } else {
                EXPECT_EQ(v.toString(), i.value().toString()) << i.key().toStdString();
            }
        }
        q.Cancel();
    }
}

// Every control a dispatch table names is on the form, on its bank's page.
TEST_F(DespachoModalidadeTest, EveryControlTheTablesNameIsOnItsPage) {
    // Counts the controls found, so that the check at the end can tell a real pass from one in
    // which the tables were empty and the loops did nothing.
    int vistos = 0;
    for (const DespachoBanco &d : DespachosModalidade()) {
        SCOPED_TRACE(d.pagina);
        // The names below are checked against this page, so the test stops at once if the page
        // itself is not on the form.
        auto *pagina = Componente<ui::TTabSheet>(*form, d.pagina);
        ASSERT_NE(pagina, nullptr);
        // Checks one name from the tables. A null name means that the bank has no such control and
        // is passed over. The ASSERT leaves this lambda and not the test, so the names after a
        // missing one are still checked.
        auto naPagina = [&](const char *nome) {
            if (!nome) return;
            auto *c = dynamic_cast<ui::Control *>(form->FindComponent(QLatin1String(nome)));
            ASSERT_NE(c, nullptr) << nome;
            // The lookup goes by name over the whole form and would also find a control of another
            // bank. This test catches a row copied from one bank's table to another with a name
            // left unchanged; a control nested in a panel of the page passes.
            EXPECT_TRUE(pagina->widget()->isAncestorOf(c->widget())) << nome;
            ++vistos;
        };
        // Some table entries hold several control names in one string. They are split by the
        // function that splits the code lists, so both are written in the same form.
        auto naLista = [&](const char *l) {
            for (const QString &n : CodigosDaLista(l)) naPagina(n.toLatin1().constData());
        };
        // First the names given once per bank, then those of its lines, rules and items. A new
        // member of DespachoBanco that names a control needs a call here to be covered.
        naPagina(d.abas);
        for (const char *t : d.tabs) naPagina(t);
        naPagina(d.painelNome);
        naPagina(d.painelDados);
        naLista(d.paineisTributo);
        naPagina(d.rotuloExercicio);
        naPagina(d.rotuloReferencia);
        naPagina(d.editReferencia);
        naPagina(d.painelObservacao);
        for (const LinhaDespacho &l : d.linhas) {
            naPagina(l.aba);
            naLista(l.paineis);
            naLista(l.mostra);
            naLista(l.esconde);
            // A line that sets the exercise caption needs a label to put it on, so its bank must
            // name one. Without the label the caption in the table would have no place to appear.
            if (l.exercicio) {
                EXPECT_NE(d.rotuloExercicio, nullptr);
            }
            // The same for the reference: a line with a value other than kMantem acts on it, so
            // the bank has to name the reference label.
            if (l.referencia != kMantem) {
                EXPECT_NE(d.rotuloReferencia, nullptr);
            }
            // Columns are not controls, so a write is checked against the known columns; a
            // misspelt column name fails here with its text.
            for (const EscritaDespacho &e : l.escritas) {
                EXPECT_NE(Coluna(QLatin1String(e.coluna)), nullptr) << e.coluna;
            }
        }
        for (const RegraDespacho &r : d.regras) naPagina(r.controle);
        for (const ItemDespacho &i : d.itens) {
            naPagina(i.grupo);
            auto *g = Componente<ui::TCustomRadioGroup>(*form, i.grupo);
            // The next line dereferences the group. naPagina has accepted a control of whatever
            // kind under this name, so the cast to a radio group is tested separately.
            ASSERT_NE(g, nullptr) << i.grupo;
            // Item numbers start at 0, so in a group with three items the table may use 0, 1 and
            // 2, and 3 fails.
            EXPECT_LT(i.item, g->Items().size()) << i.grupo;
        }
    }
    // This second table is not tied to a page in this loop, so its names are checked for being on
    // the form and no more.
    for (const ControlesFavorecido &c : ControlesFavorecidoDosBancos())
        for (const char *n : {c.nome, c.dados}) {
            EXPECT_NE(form->FindComponent(QLatin1String(n)), nullptr) << n;
        }
    // A lower bound and not the exact count, so adding or removing a few controls does not break
    // the test, while tables that come back empty or nearly so do.
    EXPECT_GT(vistos, 200);
}

} // namespace
} // namespace kf::modality::testing
