// The forma-de-lançamento lists of the Itaú, Bradesco CNAB 240, Santander, Citibank, Real, Unibanco
// and Banco do Brasil pages: each list's codes by position and a few texts as the lists show and
// store them, written from their tables; then each list's change on the editor: the code and the
// columns of the chosen position, the steps around it and the screen the dispatcher shows.

#include "tests/modality/EditorFixture.h"
#include "modality/FormasLancamento.h"
#include "tests/modality/LinhaModalidade.h"

#include "platform/db/DataSet.h"

#include <QComboBox>

namespace kf::modality::testing {
namespace {

// Id of the stored row that the tests open through editada. SetUp ends the query with a filter on
// :id, so a stored-row case reads one row by its key.
constexpr int kLinhaGravada = 3401;
// Supplier 11 is the one whose record gets a Pix key in SetUp. The Pix cases expect that key, so
// the id, the UPDATE in SetUp and the expected values have to change together.
constexpr int kFornecedorPix = 11;

// One row of the table test below: the list under test, the control name it must carry, the whole
// sequence of its codes and a sample of its texts. The codes are checked completely, the texts
// only at the positions given.
struct Lista {
    const char *nome;
    const ListaFormaLancamento &lista;
    const char *controle;
    // Codes are parted by exactly one space. The split keeps empty parts, so a double space would
    // add an empty code and break the size check.
    const char *codigos; // by position
    // Keyed by position counted from 0, not by code: in the first list key 21 stands for the item
    // with code 45.
    QMap<int, QString> textos;
};

TEST(FormasLancamentoListas, CodesByPositionAndTexts) {
    // The positions matter because the editor tests further down pick items by index. Inserting a
    // code in the middle of a list shifts every later index, both in the text maps here and in the
    // cases of that bank. The tabs at the end of some texts are part of the expected value, since
    // nothing is trimmed before comparing.
    const Lista listas[] = {
        {"Itaú",
         FormasLancamentoItau(),
         "dbFormaLancamentoItau",
         "01 02 03 05 06 07 10 13 16 17 18 19 22 25 27 28 30 31 41 43 60 45 47",
         {{0, "CRÉDITO EM CONTA CORRENTE NO ITAÚ"},
          {2, "DOC \"C\""},
          {5, "DOC \"D\""},
          {21, "PIX TRANSFERÊNCIA"},
          {22, "PIX QR-CODE"}}},
        {"Bradesco CNAB 240",
         FormasLancamentoBradesco240(),
         "DBCBFormaLancamentoBradesco",
         "99 04 02 01 05 50 71 72 03 40 73 70 30 10 20 11 31 47 45 43 41 44 16 18 21 27 23 22 24 17 19 25 26",
         {{0, "Cadastro de favorecidos \t"},
          {1, "Cartão Salário\t"},
          {12, "Liquidação de Títulos do Próprio Banco"},
          {16, "Pagamento de Títulos de Outros Bancos"},
          {17, "Pix QR-CODE"},
          {18, "Pix Transferência"},
          {19, "TED - Mesma Titularidade \t"},
          {20, "TED - Outra Titularidade \t"},
          {31, "Tributo - IPVA\t"},
          {32, "Tributo - Licenciamento\t"}}},
        {"Santander",
         FormasLancamentoSantander(),
         "dbFormaLancamentoSantander",
         "01 03 05 10 11 16 17 18 20 22 23 24 25 26 27 30 31 35",
         {{0, "Crédito em Conta Corrente"},
          {1, "Transferências para outros bancos (DOC, TED CIP e TED STR)"},
          {8, "Caixa \"Autenticação\""},
          {17, "Ordem de Crédito por Teleprocessamento - OCT"}}},
        {"Citibank",
         FormasLancamentoCitibank(),
         "dbFormaLancamentoCtb",
         "071 072 073 081 083",
         {{1, "Transf. de fundos de uma conta Citibank para outra conta Citibank"}, {4, "TED (novo)"}}},
        {"Real",
         FormasLancamentoReal(),
         "dbFormaLancamentoReal",
         "01 02 03 10 11 16 17 18 20 22 23 24 25 26 27 30 31 41 43",
         {{3, "Recibo (OP à Disposição)"}, {14, "Tributo - DPVAT SP"}, {18, "TED - Mesma Titularidade"}}},
        {"Unibanco",
         FormasLancamentoUnibanco(),
         "dbFormaLancamentoUnb",
         "01 02 03 04 30 31 05 06 07",
         {{2, "OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial"},
          {8, "Tributo - GPS (Guia da Previdência Social)"}}},
        {"Banco do Brasil",
         FormasLancamentoBrasil(),
         "dbFormaLancamento",
         "01 02 03 04 05 10 30 31 11 16 17 18 21 22 23 24",
         {{5, "OP à disposição"},
          {8, "Pagamento de Contas e Tributos com Código de Barras"},
          {15, "Tributo - GARE-SP ITCMD"}}},
    };
    for (const Lista &l : listas) {
        // Adds the list's name to each failure message, because the same assertions run for every
        // list.
        SCOPED_TRACE(l.nome);
        const QStringList codigos = QString::fromLatin1(l.codigos).split(u' ');
        // This has to be an ASSERT: the loops below dereference what ItemNaPosicao returns, and
        // past the end that is a null pointer. With a list one item short, the last pass would
        // crash instead of reporting a failure.
        ASSERT_EQ(l.lista.itens.size(), std::size_t(codigos.size()));
        // Compares the characters of the two C strings; EXPECT_EQ would compare their addresses.
        EXPECT_STREQ(l.lista.lista, l.controle);
        // Walks the expected codes in order, so a swapped pair fails at both positions. In the
        // first list position 8 must give 16 and position 21 must give 45.
        for (int i = 0; i < codigos.size(); ++i)
            EXPECT_EQ(QLatin1String(ItemNaPosicao(l.lista, i)->codigo), codigos[i]) << i;
        // The texts carry accents and are decoded as UTF-8 before the comparison; reading them as
        // Latin-1, as is done for the plain ASCII codes, would garble them.
        for (auto t = l.textos.begin(); t != l.textos.end(); ++t)
            EXPECT_EQ(QString::fromUtf8(ItemNaPosicao(l.lista, t.key())->texto), t.value()) << t.key();
        // A combo box without a chosen item has index -1, so the lookup must answer null there
        // instead of reading before the first item.
        EXPECT_EQ(ItemNaPosicao(l.lista, -1), nullptr);
        // The first index past the end, 23 for the list of 23 codes, must also give null.
        EXPECT_EQ(ItemNaPosicao(l.lista, int(codigos.size())), nullptr);
    }
}

// One choice on an editor list and what must hold afterwards. Fields left out take their defaults,
// and the defaults differ in meaning: no mensagens demands that no dialog appears, while empty
// colunas, empty abas or a null ativa skip their check. The cases use designated initializers,
// which must follow the declaration order, so moving a field breaks them.
struct Caso {
    const char *nome;
    // Index in the list, counted from 0; -1 means that no item is chosen.
    int posicao;
    // True starts from a new row, false from the stored one. Many defaults are expected only on a
    // new row, so the same position often appears in both forms.
    bool nova = false;
    // Column values the row holds before the choice. The bank code is not taken from here: confere
    // writes its own argument over it.
    QVariantMap linha = {};
    QVariantMap titulo = {};     // the title list's row: OBSERVACAO_PAGFOR
    QVariantMap colunas = {};    // afterwards (an invalid value: empty)
    QStringList mensagens = {};  // the dialogs' texts, in order
    QStringList abas = {};       // tabs of the page left visible
    const char *ativa = nullptr; // the active tab of the page
};

// Runs the table cases on a real editor form. Each case goes through the same steps: set the
// current title, open a row, queue the dialog answers, pick the item, compare the results and
// cancel the edit.
class FormasLancamentoBancosTest : public EditorFixture {
protected:
    // The user picks the list's item at that position: the list writes its text and runs its change.
    void escolhe(ui::TDBComboBox *combo, int posicao) {
        // Qt does not emit activated when the index is set from code, so this line alone would
        // show the item without acting as a user's choice.
        combo->comboBox()->setCurrentIndex(posicao);
        // Sent even when the index has not changed, which lets a test choose the same position
        // twice in a row, as the Santander test does with position 0.
        emit combo->comboBox()->activated(posicao);
    }
    // Checks one case from opening the row to cancelling it. abas names the page control whose
    // tabs are examined; null leaves out both tab checks, whatever the case says about tabs.
    void confere(int banco, ui::TDBComboBox *combo, const char *abas, const Caso &c) {
        SCOPED_TRACE(c.nome);
        QVariantMap valores = c.titulo;
        // The supplier is always J here, even if the case's title values say otherwise. An F
        // expected on a new row therefore cannot be a copy of the supplier's type.
        valores["TIPO_PESSOA_FORNECEDOR"] = "J";
        tituloAtual(demo::kTituloSemModalidade, kFornecedorPix, 0, valores);
        QVariantMap linha = c.linha;
        // A payee document, so the common rules leave the person type to the list.
        if (c.nova && !linha.contains("CNPJ_CPF_FAVORECIDO")) linha["CNPJ_CPF_FAVORECIDO"] = "52998224725";
        // Written after the copy of the case's values so the bank under test always wins, and
        // before the row is opened so the row already belongs to that bank.
        linha["CODIGO_BANCO_MODALIDADE"] = banco;
        if (c.nova)
            nova(demo::kTituloSemModalidade, linha);
        else
            editada(kLinhaGravada, linha);
        // Opening the row may have recorded dialogs. Dropping them leaves only those caused by the
        // choice for the comparison with mensagens.
        dialogs->service().ClearRecords();
        // The observation warning: an OK dialog.
        for (int i = 0; i < c.mensagens.size(); ++i) dialogs->service().AnswerMessage(kf::ui::mrOk);
        // The answers must be queued before this call, because the dialogs come up while it runs.
        // There is one OK for each message the case expects.
        escolhe(combo, c.posicao);
        // Compares number, order and full text. A case without messages thus also proves that the
        // choice was silent.
        EXPECT_EQ(mensagens(), c.mensagens);
        // Only the columns named by the case are compared; a change in another column goes
        // unnoticed.
        for (auto i = c.colunas.begin(); i != c.colunas.end(); ++i) {
            const QVariant v = campo(i.key().toLatin1().constData()).AsVariant();
            // An invalid variant, kVazio in the cases, stands for an emptied column. Null and the
            // empty string both pass, so the cases do not fix which of the two is stored.
            if (!i.value().isValid()) {
                EXPECT_TRUE(v.isNull() || v.toString().isEmpty())
                    << i.key().toStdString() << " " << v.toString().toStdString();
            } else {
                // Compared as text, so a numeric 237 in the row matches the "237" of a case. The
                // form of the text still counts: 0220 and 220 differ.
                EXPECT_EQ(v.toString(), i.value().toString()) << i.key().toStdString();
            }
        }
        if (abas) {
            auto *pc = Componente<ui::TPageControl>(*form, abas);
            QStringList visiveis;
            // Names are gathered in page order, so a case with several tabs has to list them in
            // that order.
            for (int i = 0; i < pc->PageCount(); ++i)
                if (pc->Pages(i)->TabVisible()) visiveis << pc->Pages(i)->Name();
            // An empty list means that tabs are not checked, so a case cannot use it to demand
            // that all tabs are hidden.
            if (!c.abas.isEmpty()) {
                EXPECT_EQ(visiveis, c.abas);
            }
            if (c.ativa) {
                // Without an active page the name reads as empty, which gives a normal failure
                // instead of a null dereference.
                EXPECT_EQ(pc->ActivePage() ? pc->ActivePage()->Name() : QString(), QLatin1String(c.ativa));
            }
        }
        // Drops the changes and ends the editing, since the next case opens its own row on the
        // same dataset.
        q.Cancel();
    }
    // Runs the cases one after the other on the same form. Row changes are cancelled between them,
    // but the state of the controls is carried on, so the order of the cases can matter.
    void confere(int banco, ui::TDBComboBox *combo, const char *abas, std::initializer_list<Caso> casos) {
        for (const Caso &c : casos) confere(banco, combo, abas, c);
    }
    void exec(const QString &sql) { kf::db::oracle::Run(host, sql, {}); }
    void SetUp() override {
        EditorFixture::SetUp();
        QStringList sql = SqlLinhaGravada(0);
        // Replaces the last line of the fixture's query with a search by id. This relies on the
        // last line being the one that may be given up; a line added after it in the fixture would
        // be replaced in its stead.
        sql.last() = QStringLiteral(" WHERE M.ID_TITULO_PAGAR_MODALIDADE = :id");
        q.SQL.Assign(sql);
        // Puts the key on the supplier's record only. When a Pix case starts with a row without a
        // key and ends with 52998224725 and type 03, the values must have come from the supplier.
        exec(QStringLiteral("UPDATE KOVRA_MAT.FORNECEDOR SET TIPO_CHAVE = '03', CHAVE_PIX = '52998224725'"
                            " WHERE CODIGO_FORNECEDOR = %1")
                 .arg(kFornecedorPix));
    }
};

// A default QVariant is invalid, and confere reads that as "this column must be empty".
const QVariant kVazio;
// A complete set of bank, branch and account columns. Starting from filled values is what makes
// the clearing visible; on an empty row those checks would pass without any work done.
const QVariantMap kConta = {{"CODIGO_BANCO_FORNECEDOR", 237},       {"BANCO_CREDITO", "BRADESCO"},
                            {"CODIGO_AGENCIA_FORNECEDOR", "1234"},  {"DIGITO_AGENCIA_FORNECEDOR", "5"},
                            {"CONTA_CORRENTE_FORNECEDOR", "98760"}, {"DIGITO_CONTA_FORNECEDOR", "1"}};
// Returns base with the entries of mais laid over it; for a key in both, mais wins. base is taken
// by value, so kConta stays unchanged for the other cases.
QVariantMap com(QVariantMap base, const QVariantMap &mais) {
    for (auto i = mais.begin(); i != mais.end(); ++i) base[i.key()] = i.value();
    return base;
}

// Contrasts how much each choice clears. The cheque empties branch and account but leaves bank
// 237, while both Pix forms empty the bank too. Transfer fills or keeps the key and drops the QR
// code; QR-CODE does the reverse.
TEST_F(FormasLancamentoBancosTest, Itau) {
    const QStringList credito = {"TabCreditoCCItau"};
    // The two cases at position -1 show that without an item the decision falls back on the code
    // already in the row: a stored 17 loses the parameter 2100, a stored 16 keeps it. In both,
    // MODALIDADE_PAGAMENTO itself stays as it was.
    confere(
        341, form->Itau.dbFormaLancamentoItau, "pgFormaLancItau",
        {
            {.nome = "a new row gets the person type, contributor type and purpose",
             .posicao = 0,
             .nova = true,
             .colunas = {{"MODALIDADE_PAGAMENTO", "01"},
                         {"TIPO_PESSOA_FAVORECIDO", "F"},
                         {"TIPO_CONTRIBUINTE", "2"},
                         {"FINALIDADE_DOC", "20"},
                         {"DESCRICAO_MODALIDADE", "CRÉDITO EM CONTA CORRENTE NO ITAÚ"}},
             .abas = credito,
             .ativa = "TabCreditoCCItau"},
            {.nome = "a stored row keeps them; the cheque clears the account",
             .posicao = 1,
             .linha = com(kConta, {{"FINALIDADE_DOC", "06"}, {"TIPO_PESSOA_FAVORECIDO", "J"}}),
             .colunas = {{"MODALIDADE_PAGAMENTO", "02"},
                         {"FINALIDADE_DOC", "06"},
                         {"TIPO_PESSOA_FAVORECIDO", "J"},
                         {"CODIGO_AGENCIA_FORNECEDOR", kVazio},
                         {"CONTA_CORRENTE_FORNECEDOR", kVazio},
                         {"DIGITO_CONTA_FORNECEDOR", kVazio},
                         {"CODIGO_BANCO_FORNECEDOR", "237"}}},
            {.nome = "DARF NORMAL keeps the code of payment; the credit tab hidden",
             .posicao = 8,
             .linha = {{"CODIGO_PARAMETRO_PAG_INSS", "2100"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 7}},
             .colunas = {{"MODALIDADE_PAGAMENTO", "16"},
                         {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                         {"ID_PARAMETRO_PAGAMENTO_INSS", "7"}},
             .abas = {"TabTributoItau"}},
            {.nome = "GPS clears it",
             .posicao = 9,
             .linha = {{"CODIGO_PARAMETRO_PAG_INSS", "2100"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 7}},
             .colunas = {{"MODALIDADE_PAGAMENTO", "17"},
                         {"CODIGO_PARAMETRO_PAG_INSS", kVazio},
                         {"ID_PARAMETRO_PAGAMENTO_INSS", kVazio}}},
            {.nome = "PIX TRANSFERÊNCIA without a key: the supplier's key and type, bank, account and QR code empty",
             .posicao = 21,
             .linha = com(kConta, {{"PIX_QRCODE", "000201"}}),
             .colunas = {{"MODALIDADE_PAGAMENTO", "45"},
                         {"CHAVE_PIX", "52998224725"},
                         {"TIPO_CHAVE", "03"},
                         {"CODIGO_BANCO_FORNECEDOR", kVazio},
                         {"BANCO_CREDITO", kVazio},
                         {"CODIGO_AGENCIA_FORNECEDOR", kVazio},
                         {"DIGITO_AGENCIA_FORNECEDOR", kVazio},
                         {"CONTA_CORRENTE_FORNECEDOR", kVazio},
                         {"DIGITO_CONTA_FORNECEDOR", kVazio},
                         {"PIX_QRCODE", kVazio},
                         {"FINALIDADE_DOC", "20"}},
             .ativa = "tbPIX"},
            {.nome = "PIX TRANSFERÊNCIA with a key keeps it",
             .posicao = 21,
             .linha = com(kConta, {{"CHAVE_PIX", "PAGAR@ACOFORTE.COM.BR"}, {"TIPO_CHAVE", "02"}}),
             .colunas = {{"CHAVE_PIX", "PAGAR@ACOFORTE.COM.BR"},
                         {"TIPO_CHAVE", "02"},
                         {"CODIGO_BANCO_FORNECEDOR", kVazio},
                         {"CONTA_CORRENTE_FORNECEDOR", kVazio}}},
            {.nome = "PIX QR-CODE clears the key",
             .posicao = 22,
             .linha =
                 com(kConta, {{"CHAVE_PIX", "PAGAR@ACOFORTE.COM.BR"}, {"TIPO_CHAVE", "02"}, {"PIX_QRCODE", "000201"}}),
             .colunas = {{"MODALIDADE_PAGAMENTO", "47"},
                         {"CHAVE_PIX", kVazio},
                         {"TIPO_CHAVE", kVazio},
                         {"PIX_QRCODE", "000201"},
                         {"CODIGO_BANCO_FORNECEDOR", kVazio},
                         {"FINALIDADE_DOC", "20"}},
             .ativa = "tbPIX"},
            {.nome = "no item: no code, the code of payment cleared",
             .posicao = -1,
             .linha = {{"MODALIDADE_PAGAMENTO", "17"}, {"CODIGO_PARAMETRO_PAG_INSS", "2100"}},
             .colunas = {{"MODALIDADE_PAGAMENTO", "17"}, {"CODIGO_PARAMETRO_PAG_INSS", kVazio}}},
            {.nome = "no item on a stored 16 keeps the code of payment",
             .posicao = -1,
             .linha = {{"MODALIDADE_PAGAMENTO", "16"}, {"CODIGO_PARAMETRO_PAG_INSS", "2100"}},
             .colunas = {{"MODALIDADE_PAGAMENTO", "16"}, {"CODIGO_PARAMETRO_PAG_INSS", "2100"}}},
        });
}

TEST_F(FormasLancamentoBancosTest, Bradesco240) {
    // Set before the first row is opened, so all the cases below run under this layout.
    form->leiaute_pagfor = QStringLiteral("CNAB 240");
    // Positions 0 and 31 have texts that end in a tab. The cases check that such a text still
    // leads to its code, 99 and 25, and that the tab reaches DESCRICAO_MODALIDADE untrimmed. The
    // cheque, at position 2, empties the account but leaves bank 237.
    confere(237, form->Bradesco240.DBCBFormaLancamentoBradesco, "pgFormaLancBradesco",
            {
                {.nome = "Cadastro de favorecidos with its tab gives 99 on a new row",
                 .posicao = 0,
                 .nova = true,
                 .colunas = {{"MODALIDADE_PAGAMENTO", "99"},
                             {"DESCRICAO_MODALIDADE", "Cadastro de favorecidos \t"},
                             {"FINALIDADE_DOC", "01"},
                             {"TIPO_CONTRIBUINTE", "2"}}},
                {.nome = "Tributo - IPVA gives 25 and the IPVA sheet",
                 .posicao = 31,
                 .colunas = {{"MODALIDADE_PAGAMENTO", "25"}, {"DESCRICAO_MODALIDADE", "Tributo - IPVA\t"}},
                 .abas = {"TabIpvaBradeco"},
                 .ativa = "TabIpvaBradeco"},
                {.nome = "Pix Transferência takes the supplier's key",
                 .posicao = 18,
                 .linha = kConta,
                 .colunas = {{"MODALIDADE_PAGAMENTO", "45"},
                             {"CHAVE_PIX", "52998224725"},
                             {"TIPO_CHAVE", "03"},
                             {"CODIGO_BANCO_FORNECEDOR", kVazio},
                             {"CODIGO_AGENCIA_FORNECEDOR", kVazio}},
                 .abas = {"TabPix"}},
                {.nome = "Pix QR-CODE clears the key",
                 .posicao = 17,
                 .linha = {{"CHAVE_PIX", "X"}, {"TIPO_CHAVE", "04"}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "47"}, {"CHAVE_PIX", kVazio}, {"TIPO_CHAVE", kVazio}},
                 .abas = {"TabPix"}},
                {.nome = "the cheque clears the account",
                 .posicao = 2,
                 .linha = kConta,
                 .colunas = {{"MODALIDADE_PAGAMENTO", "02"},
                             {"CONTA_CORRENTE_FORNECEDOR", kVazio},
                             {"CODIGO_BANCO_FORNECEDOR", "237"}}},
            });
}

// The first part makes several choices on one open row, because what is tested is how one choice
// depends on the one before. confere cannot do that, as it cancels after each choice; the
// independent cases follow in its table.
TEST_F(FormasLancamentoBancosTest, Santander) {
    const QString conta = QString::fromUtf8(
        "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!");
    const QString observacao =
        QString::fromUtf8("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade "
                          "selecionada não permite o envio.\r\nPor Favor verificar.");
    // A new row of the supplier at bank 237: 33 forced, then 237 back with its name.
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    // The row starts at bank 237, which is what makes position 0 raise the account message and
    // replace the bank.
    nova(demo::kTituloSemModalidade, {{"CODIGO_BANCO_MODALIDADE", 33}, {"CODIGO_BANCO_FORNECEDOR", 237}});
    dialogs->service().ClearRecords();
    // This answer goes in through AnswerMessageBox, not the AnswerMessage used by confere, so the
    // two kinds of dialog are prepared by different calls.
    dialogs->service().AnswerMessageBox(kf::ui::IDOK);
    escolhe(form->Santander.dbFormaLancamentoSantander, 0);
    // An ASSERT, because the next lines index the first record.
    ASSERT_EQ(dialogs->service().Records().size(), 1u);
    EXPECT_EQ(dialogs->service().Records()[0].text, conta);
    EXPECT_EQ(dialogs->service().Records()[0].caption, QString::fromUtf8(".:: Somente Transferência Bancária ::."));
    EXPECT_EQ(dialogs->service().Records()[0].icon, QStringLiteral("Information"));
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QStringLiteral("33"));
    EXPECT_EQ(campo("CODIGO_COMPENSACAO").AsString(), QStringLiteral("000"));
    EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), QStringLiteral("20"));
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
    // Position 4 is code 11. Leaving the credit brings back bank 237 and fills in its name, which
    // the row was not given at the start.
    escolhe(form->Santander.dbFormaLancamentoSantander, 4);
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QStringLiteral("237"));
    EXPECT_EQ(campo("BANCO_CREDITO").AsString(), QStringLiteral("BRADESCO"));
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("11"));
    // Still one record: the way back asks nothing.
    EXPECT_EQ(dialogs->service().Records().size(), 1u);
    // Position 0 again asks again; once the bank is 33 it passes silently.
    dialogs->service().AnswerMessageBox(kf::ui::IDOK);
    // The bank is 237 again at this point, so the same choice asks a second time and the count
    // goes from 1 to 2.
    escolhe(form->Santander.dbFormaLancamentoSantander, 0);
    EXPECT_EQ(dialogs->service().Records().size(), 2u);
    // Now the bank is already 33. No answer is queued for this call, and the count must stay at 2.
    escolhe(form->Santander.dbFormaLancamentoSantander, 0);
    EXPECT_EQ(dialogs->service().Records().size(), 2u);
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QStringLiteral("33"));
    // Ends the hand-made sequence before confere opens other rows on the same dataset.
    q.Cancel();

    // The observation warning needs two things at once: a text in the title and a code it applies
    // to. Code 16 with a text warns, code 05 with the same text does not, and neither does 16
    // without one. Most rows start at bank 33, which keeps the account message of the first part
    // out of the way.
    confere(33, form->Santander.dbFormaLancamentoSantander, "pgFormaLancSantander",
            {
                {.nome = "DARF Normal on a title with an observation warns; the choice stands",
                 .posicao = 5,
                 .linha = {{"CODIGO_BANCO_FORNECEDOR", 33}},
                 .titulo = {{"OBSERVACAO_PAGFOR", "PAGAR ATE AS 10H"}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "16"}},
                 .mensagens = {observacao}},
                {.nome = "Crédito em Conta Poupança does not warn",
                 .posicao = 2,
                 .linha = {{"CODIGO_BANCO_FORNECEDOR", 33}},
                 .titulo = {{"OBSERVACAO_PAGFOR", "PAGAR ATE AS 10H"}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "05"}}},
                {.nome = "DARF Normal on a title without an observation does not warn",
                 .posicao = 5,
                 .linha = {{"CODIGO_BANCO_FORNECEDOR", 33}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "16"}}},
                {.nome = "the transfers get 700",
                 .posicao = 1,
                 .linha = {{"CODIGO_BANCO_FORNECEDOR", 33}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_COMPENSACAO", "700"}}},
                {.nome = "the payment order clears the account",
                 .posicao = 3,
                 .linha = kConta,
                 .colunas = {{"MODALIDADE_PAGAMENTO", "10"}, {"CONTA_CORRENTE_FORNECEDOR", kVazio}}},
            });
}

// A database error of the Santander restore query reaches the caller; the row keeps what it had.
TEST_F(FormasLancamentoBancosTest, SantanderRestoreQueryFailing) {
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    // Bank 33 and code 01 are the state after a credit choice, from which position 4 has to look
    // up the supplier's former bank.
    editada(kLinhaGravada,
            {{"CODIGO_BANCO_MODALIDADE", 33}, {"CODIGO_BANCO_FORNECEDOR", 33}, {"MODALIDADE_PAGAMENTO", "01"}});
    // Dropped only after the row is open, so the error hits the query run by the change and not
    // the preparation.
    exec(QStringLiteral("DROP TABLE KOVRA_FIN.CONTA_CORRENTE_ENTIDADE"));
    form->Santander.dbFormaLancamentoSantander->SetItemIndex(4);
    // The handler is called directly and not through escolhe: Qt does not support exceptions that
    // leave a slot through a signal, and here the exception has to reach the test.
    EXPECT_ANY_THROW(form->dbFormaLancamentoSantanderChange(nullptr));
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QStringLiteral("33"));
    // Still 01 and not the 11 of position 4, so a failed lookup must not leave a half-made choice
    // in the row.
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
    q.Cancel();
}

TEST_F(FormasLancamentoBancosTest, Citibank) {
    // The page name is null, so only columns and messages are compared. The branch column decides
    // between the cases: code 073 keeps 0001, while 071 and 083 empty it. The first case also
    // starts with a purpose and a compensation code to show that both are cleared.
    confere(745, form->Citibank.dbFormaLancamentoCtb, nullptr,
            {
                {.nome = "Cheque administrativo keeps the branch",
                 .posicao = 2,
                 .nova = true,
                 .linha = {{"CODIGO_FILIAL", "0001"}, {"FINALIDADE_DOC", "20"}, {"CODIGO_COMPENSACAO", "018"}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "073"},
                             {"CODIGO_FILIAL", "0001"},
                             {"FINALIDADE_DOC", kVazio},
                             {"CODIGO_COMPENSACAO", kVazio},
                             {"TIPO_PESSOA_FAVORECIDO", "F"}}},
                {.nome = "DOC COMPE clears it",
                 .posicao = 0,
                 .linha = {{"CODIGO_FILIAL", "0001"}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "071"}, {"CODIGO_FILIAL", kVazio}}},
                {.nome = "TED (novo) clears it",
                 .posicao = 4,
                 .linha = {{"CODIGO_FILIAL", "0001"}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "083"}, {"CODIGO_FILIAL", kVazio}}},
            });
}

TEST_F(FormasLancamentoBancosTest, Real) {
    // Shared by two cases with opposite results: position 18 must keep both columns and position
    // 12 must empty them.
    const QVariantMap favorecido = {{"RAZAO_SOCIAL_FAVORECIDO", "Metalúrgica Açoforte Ltda"},
                                    {"TIPO_PESSOA_FAVORECIDO", "J"}};
    // Separates defaults for new rows from values written in any state. Position 7 gives 6106, 0
    // and 22 on a new row, but leaves 0220, 5000 and 98 on a stored one. Position 14 writes 22
    // over a stored 98. At position 4 the purpose follows PAGAMENTO_FGTS: 0 gives 98 and 1 gives
    // 22.
    confere(356, form->Real.dbFormaLancamentoReal, nullptr,
            {
                {.nome = "bills by bar code on a new row without FGTS: 98",
                 .posicao = 4,
                 .nova = true,
                 .linha = {{"PAGAMENTO_FGTS", 0}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "98"}}},
                {.nome = "with FGTS: 22",
                 .posicao = 4,
                 .nova = true,
                 .linha = {{"PAGAMENTO_FGTS", 1}},
                 .colunas = {{"FINALIDADE_DOC", "22"}, {"TIPO_CONTRIBUINTE", "2"}}},
                {.nome = "DARF Simples on a stored row leaves revenue and gross revenue",
                 .posicao = 7,
                 .linha = {{"CODIGO_RECEITA_TRIBUTO", "0220"},
                           {"VALOR_RECEITA_BRUTA_ACUMULADA", 5000},
                           {"FINALIDADE_DOC", "98"}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "18"},
                             {"CODIGO_RECEITA_TRIBUTO", "0220"},
                             {"VALOR_RECEITA_BRUTA_ACUMULADA", "5000"},
                             {"FINALIDADE_DOC", "98"}}},
                {.nome = "on a new row 6106 and 0",
                 .posicao = 7,
                 .nova = true,
                 .colunas = {{"CODIGO_RECEITA_TRIBUTO", "6106"},
                             {"VALOR_RECEITA_BRUTA_ACUMULADA", "0"},
                             {"FINALIDADE_DOC", "22"}}},
                {.nome = "DPVAT writes 22 and 5 on a stored row",
                 .posicao = 14,
                 .linha = {{"FINALIDADE_DOC", "98"}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "27"},
                             {"FINALIDADE_DOC", "22"},
                             {"NUMERO_PARCELA_NOTIFICACAO", "5"}}},
                {.nome = "TED - Mesma Titularidade keeps the payee's name and type",
                 .posicao = 18,
                 .linha = favorecido,
                 .colunas = {{"MODALIDADE_PAGAMENTO", "43"},
                             {"RAZAO_SOCIAL_FAVORECIDO", "Metalúrgica Açoforte Ltda"},
                             {"TIPO_PESSOA_FAVORECIDO", "J"}}},
                {.nome = "Tributo - IPVA SP empties them",
                 .posicao = 12,
                 .linha = favorecido,
                 .colunas = {{"MODALIDADE_PAGAMENTO", "25"},
                             {"RAZAO_SOCIAL_FAVORECIDO", kVazio},
                             {"TIPO_PESSOA_FAVORECIDO", kVazio}}},
                {.nome = "the credit sets bank 356 and clears the contributor",
                 .posicao = 0,
                 .linha = {{"TIPO_CONTRIBUINTE", 1}, {"ID_CONTRIBUINTE", "111"}},
                 .colunas = {{"CODIGO_BANCO_FORNECEDOR", "356"},
                             {"TIPO_CONTRIBUINTE", kVazio},
                             {"ID_CONTRIBUINTE", kVazio}}},
            });
}

TEST_F(FormasLancamentoBancosTest, Unibanco) {
    // Position 1 writes bank 409 in both states, but purpose 2 and compensation 5 only on a new
    // row; the stored 7 and 7 survive. Position 2 empties the purpose even on a stored row.
    confere(409, form->Unibanco.dbFormaLancamentoUnb, nullptr,
            {
                {.nome = "Crédito em Conta Corrente do Unibanco on a new row",
                 .posicao = 1,
                 .nova = true,
                 .colunas = {{"MODALIDADE_PAGAMENTO", "02"},
                             {"CODIGO_BANCO_FORNECEDOR", "409"},
                             {"FINALIDADE_DOC", "2"},
                             {"CODIGO_COMPENSACAO", "5"},
                             {"TIPO_PESSOA_FAVORECIDO", "F"}}},
                {.nome = "on a stored row it keeps purpose and compensation",
                 .posicao = 1,
                 .linha = {{"FINALIDADE_DOC", "7"}, {"CODIGO_COMPENSACAO", "7"}},
                 .colunas = {{"CODIGO_BANCO_FORNECEDOR", "409"}, {"FINALIDADE_DOC", "7"}, {"CODIGO_COMPENSACAO", "7"}}},
                {.nome = "OCT empties the purpose in any state",
                 .posicao = 2,
                 .linha = {{"FINALIDADE_DOC", "2"}},
                 .colunas = {{"MODALIDADE_PAGAMENTO", "03"}, {"FINALIDADE_DOC", kVazio}}},
                {.nome = "DARF Simples on a new row: contributor 1, purpose 6, revenue 6106",
                 .posicao = 6,
                 .nova = true,
                 .colunas = {{"MODALIDADE_PAGAMENTO", "05"},
                             {"TIPO_CONTRIBUINTE", "1"},
                             {"FINALIDADE_DOC", "6"},
                             {"CODIGO_RECEITA_TRIBUTO", "6106"}}},
            });
}

// Calls DefineModalidadeBB directly instead of picking from the list. Each block opens its own row
// and cancels it before the next one begins.
TEST_F(FormasLancamentoBancosTest, BancoDoBrasil) {
    // Opens a row, sets the list's index and runs the rule. Unlike confere it adds no payee
    // document and does not clear earlier dialogs.
    auto bb = [this](bool novaLinha, const QVariantMap &linha, int posicao) {
        tituloAtual(demo::kTituloSemModalidade, kFornecedorPix, 0);
        QVariantMap l = linha;
        // Bank 1 is only a default, so the case of another paying bank can pass 341 and keep it.
        if (!l.contains("CODIGO_BANCO_MODALIDADE")) l["CODIGO_BANCO_MODALIDADE"] = 1;
        if (novaLinha)
            nova(demo::kTituloSemModalidade, l);
        else
            editada(kLinhaGravada, l);
        // Set after the row is open, so that the index, and not the row's own description, decides
        // what DefineModalidadeBB sees.
        form->Brasil.dbFormaLancamento->SetItemIndex(posicao);
        form->DefineModalidadeBB();
    };
    // DARF Simples on a stored row: the code only.
    bb(false,
       {{"FINALIDADE_DOC", "20"},
        {"CODIGO_RECEITA_TRIBUTO", "0220"},
        {"VALOR_RECEITA_BRUTA_ACUMULADA", 5000},
        {"CODIGO_PARAMETRO_PAG_INSS", "2100"}},
       11);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("18"));
    EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), QStringLiteral("20"));
    EXPECT_EQ(campo("CODIGO_RECEITA_TRIBUTO").AsString(), QStringLiteral("0220"));
    EXPECT_EQ(campo("VALOR_RECEITA_BRUTA_ACUMULADA").AsFloat(), 5000);
    // The parameter link is the exception on a stored row: it is cleared while purpose, revenue
    // code and gross revenue stay.
    EXPECT_TRUE(campo("CODIGO_PARAMETRO_PAG_INSS").IsNull());
    q.Cancel();
    // On a new row: 98, 6106 and 0.
    bb(true, {}, 11);
    EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), QStringLiteral("98"));
    EXPECT_EQ(campo("CODIGO_RECEITA_TRIBUTO").AsString(), QStringLiteral("6106"));
    // Checked as the text 0, which an empty column would not match, so the zero must really have
    // been written.
    EXPECT_EQ(campo("VALOR_RECEITA_BRUTA_ACUMULADA").AsString(), QStringLiteral("0"));
    q.Cancel();
    // Cartão Salário: 30 also on a stored row.
    bb(false, {{"FINALIDADE_DOC", "20"}, {"TIPO_CONTRIBUINTE", 2}}, 3);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("04"));
    EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), QStringLiteral("30"));
    // The row started with contributor type 2 and purpose 20, so this choice overwrites one and
    // clears the other even on a stored row.
    EXPECT_TRUE(campo("TIPO_CONTRIBUINTE").IsNull());
    q.Cancel();
    // A new savings credit: 20 and the person type F.
    bb(true, {{"TIPO_PESSOA_FAVORECIDO", "J"}}, 4);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("05"));
    EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), QStringLiteral("20"));
    // The row was given J, so F here shows that the choice replaces a type already present.
    EXPECT_EQ(campo("TIPO_PESSOA_FAVORECIDO").AsString(), QStringLiteral("F"));
    q.Cancel();
    // OP à disposição empties the payee's bank data; the credit afterwards gives bank 1 only.
    bb(false, kConta, 5);
    for (const char *c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                          "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
        EXPECT_TRUE(campo(c).IsNull() || campo(c).AsString().isEmpty()) << c;
    // A second choice on the same open row, with no cancel in between. The columns were just
    // emptied, so whatever is filled now was written by the credit: bank 1, with branch and
    // account still empty.
    form->Brasil.dbFormaLancamento->SetItemIndex(0);
    form->DefineModalidadeBB();
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QStringLiteral("1"));
    EXPECT_TRUE(campo("CODIGO_AGENCIA_FORNECEDOR").IsNull() || campo("CODIGO_AGENCIA_FORNECEDOR").AsString().isEmpty());
    EXPECT_TRUE(campo("CONTA_CORRENTE_FORNECEDOR").IsNull() || campo("CONTA_CORRENTE_FORNECEDOR").AsString().isEmpty());
    q.Cancel();
    // Another paying bank's row is untouched.
    bb(true,
       com(kConta,
           {{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", "41"}, {"CODIGO_PARAMETRO_PAG_INSS", "2100"}}),
       5);
    // On a row of bank 1, position 5 would write code 10 and empty the bank data. Here 41, 237 and
    // 2100 must all survive, since the row belongs to bank 341.
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("41"));
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QStringLiteral("237"));
    EXPECT_EQ(campo("CODIGO_PARAMETRO_PAG_INSS").AsString(), QStringLiteral("2100"));
    // Even the person type, a default for new rows, is not filled in.
    EXPECT_TRUE(campo("TIPO_PESSOA_FAVORECIDO").IsNull());
    q.Cancel();
    // No item chosen: the parameter link cleared, nothing more.
    bb(false, {{"MODALIDADE_PAGAMENTO", "16"}, {"CODIGO_PARAMETRO_PAG_INSS", "2100"}}, -1);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("16"));
    // Differs from the Itaú list, where a stored 16 without an item keeps the parameter.
    EXPECT_TRUE(campo("CODIGO_PARAMETRO_PAG_INSS").IsNull());
    q.Cancel();
}

// The showing of the form runs DefineModalidadeBB: a new Banco do Brasil row whose list shows
// "Cartão Salário" gets its code and purpose.
TEST_F(FormasLancamentoBancosTest, TheShowingDefinesTheBancoDoBrasilModality) {
    tituloAtual(demo::kTituloSemModalidade, 10, 0);
    // The row has the description but no code, so the code 04 expected below can only come from
    // the list's position.
    nova(demo::kTituloSemModalidade, {{"CODIGO_BANCO_MODALIDADE", 1}, {"DESCRICAO_MODALIDADE", "Cartão Salário"}});
    form->FormShow(form);
    // The list finds index 3 from the text in the row; the test never sets the index.
    EXPECT_EQ(form->Brasil.dbFormaLancamento->ItemIndex(), 3);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("04"));
    EXPECT_EQ(campo("FINALIDADE_DOC").AsString(), QStringLiteral("30"));
    EXPECT_TRUE(Componente<ui::TTabSheet>(*form, "TabCreditoCCBB")->TabVisible());
    q.Cancel();
}

// A row only consulted (not in edit or insert state) is left as it is; writing into it failed.
TEST_F(FormasLancamentoBancosTest, BancoDoBrasilOnARowOnlyConsulted) {
    tituloAtual(demo::kTituloSemModalidade, kFornecedorPix, 0);
    editada(kLinhaGravada,
            {{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_PARAMETRO_PAG_INSS", "2100"}});
    // Posting leaves the edit state with the row still current, which gives a row that is only
    // displayed.
    q.Post();
    // Guards the premise: if the row were still in edit state, the checks below would test
    // something else.
    ASSERT_EQ(q.State(), db::DataSetState::Browse);
    // In edit state this position would write 04, so the 01 expected below shows that nothing was
    // written.
    form->Brasil.dbFormaLancamento->SetItemIndex(3);
    EXPECT_NO_THROW(form->DefineModalidadeBB());
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
    // In edit state the link is cleared even without a chosen item, so its survival shows that the
    // state is checked before any step.
    EXPECT_EQ(campo("CODIGO_PARAMETRO_PAG_INSS").AsString(), QStringLiteral("2100"));
}

// Banco do Brasil's FGTS box: a new row with the FGTS payment gets contributor type 2; outside
// editing nothing happens.
TEST_F(FormasLancamentoBancosTest, FgtsBoxOfBancoDoBrasil) {
    tituloAtual(demo::kTituloSemModalidade, kFornecedorPix, 0);
    // Starts at contributor type 1, so that the change to 2 after the tick is visible.
    nova(demo::kTituloSemModalidade,
         {{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", "11"}, {"TIPO_CONTRIBUINTE", 1}});
    auto *caixa = Componente<ui::TDBCheckBox>(*form, "ckPagFGTSBB");
    ASSERT_NE(caixa, nullptr);
    // Acts as the tick: the box writes 1 to PAGAMENTO_FGTS and its change handler runs.
    caixa->SetChecked(true);
    EXPECT_EQ(campo("PAGAMENTO_FGTS").AsString(), QStringLiteral("1"));
    EXPECT_EQ(campo("TIPO_CONTRIBUINTE").AsString(), QStringLiteral("2"));
    // The dispatcher ran: the FGTS payment shows the tribute tab beside the slip's.
    EXPECT_TRUE(Componente<ui::TTabSheet>(*form, "TabTributoBB")->TabVisible());
    q.Cancel();
    editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 1},
                            {"MODALIDADE_PAGAMENTO", "11"},
                            {"PAGAMENTO_FGTS", 1},
                            {"TIPO_CONTRIBUINTE", 1}});
    // The handler is called by hand on a stored row that already has the FGTS payment. The type
    // stays 1, so being in edit state is not enough; the 2 is for new rows.
    form->cxDBCheckBox1PropertiesChange(nullptr);
    EXPECT_EQ(campo("TIPO_CONTRIBUINTE").AsString(), QStringLiteral("1"));
    q.Post();
    // Hidden by hand so that a run of the dispatcher would show up: for these values it makes the
    // tab visible, as seen above. The tab still hidden after the call proves that the handler did
    // nothing in browse state.
    Componente<ui::TTabSheet>(*form, "TabTributoBB")->SetTabVisible(false);
    form->cxDBCheckBox1PropertiesChange(nullptr);
    EXPECT_FALSE(Componente<ui::TTabSheet>(*form, "TabTributoBB")->TabVisible());
    // A new row showing FGTS from its values is no tick.
    nova(demo::kTituloSemModalidade,
         {{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", "11"}, {"TIPO_CONTRIBUINTE", 1}});
    // The value arrives through the field and the box follows it. It ends up checked, yet the type
    // stays 1, because only a tick on the box itself may change the contributor.
    campo("PAGAMENTO_FGTS").SetAsInteger(1);
    EXPECT_TRUE(caixa->Checked());
    EXPECT_EQ(campo("TIPO_CONTRIBUINTE").AsString(), QStringLiteral("1"));
    q.Cancel();
}

} // namespace
} // namespace kf::modality::testing
