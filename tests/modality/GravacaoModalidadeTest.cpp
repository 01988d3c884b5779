// The save rules of a modality row, the open step and a new row's value, on a row in memory.

#include "tests/modality/LinhaModalidade.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_AbaModalidade.h"
#include "support/UiTesting.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>

namespace kf::payables {
namespace {

using kf::modality::testing::LinhaModalidade;

// Each invalid number differs from its valid partner in the last check digit alone, so a case that
// uses one fails on the check digit and not on length or stray characters.
const QString kCnpjValido = QStringLiteral("11222333000181");
const QString kCnpjInvalido = QStringLiteral("11222333000182");
const QString kCpfValido = QStringLiteral("52998224725");
const QString kCpfInvalido = QStringLiteral("52998224724");

// Lays b over a copy of a, and b wins on a shared key. In com(base(), com(pix(), {...})) the
// innermost map therefore beats pix(), which beats base(). Because a is taken by value, the shared
// maps stay unchanged. A null QVariant in b does not drop the key: the column stays in the map
// with a null value, which is how a case empties a field.
QVariantMap com(QVariantMap a, const QVariantMap &b) {
    for (auto i = b.begin(); i != b.end(); ++i) a.insert(i.key(), i.value());
    return a;
}

// A credit at Itaú to a company with a valid CNPJ, for 50.00 of a title of 120.00.
const QVariantMap &base() {
    // Built on the first call and shared by reference after that. The row passes the rules as it
    // stands, so a case only has to state what it changes, and a message can be traced to that
    // change.
    static const QVariantMap b = {
        {"VALOR", 50.0},
        {"CODIGO_BANCO_MODALIDADE", 341},
        {"MODALIDADE_PAGAMENTO", "01"},
        {"FINALIDADE_DOC", "20"},
        {"CODIGO_BANCO_FORNECEDOR", 341},
        {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
        {"CONTA_CORRENTE_FORNECEDOR", "12345"},
        {"RAZAO_SOCIAL_FAVORECIDO", "Metalúrgica Açoforte Ltda"},
        {"TIPO_PESSOA_FAVORECIDO", "J"},
        {"CNPJ_CPF_FAVORECIDO", kCnpjValido},
    };
    return b;
}
// Holds only what a PIX row adds to base(). The service type the PIX rules ask for comes from
// FINALIDADE_DOC in base(), so pix() cannot be used as a row by itself.
const QVariantMap &pix() {
    static const QVariantMap p = {{"MODALIDADE_PAGAMENTO", "45"},
                                  {"TIPO_CHAVE", "02"},
                                  {"CHAVE_PIX", "FINANCEIRO@ACOFORTE.COM.BR"},
                                  {"TIPO_CONTA", "01"}};
    return p;
}

// One row with its expected outcome. The tables fill it by position, so a case that sets a late
// field has to spell out the ones before it, such as {}, std::nullopt, 1, "". A field inserted in
// the middle would shift the values of those cases; new fields belong at the end, with a default.
struct Caso {
    const char *nome;
    QVariantMap campos;
    const char *mensagem = nullptr; // nullptr: the row passes
    // Read only when mensagem is set, which is why passing cases can put an empty string here.
    const char *icone = "Warning";
    QVariantMap depois = {};                            // columns after the rules, when they pass
    std::optional<QVariantMap> gravados = std::nullopt; // an edit: the stored row, then campos
    // What the validar_cnpj_cpf callback answers. With 0 an invalid CNPJ passes; with the default
    // of 1 the payee check runs where bank and modality ask for it.
    double validar = 1;
    const char *leiaute = "";
    // The sum of the stored rows, then the settled part of it. For {80, 30}, 50 still counts
    // against the title. When a row is edited, the sum includes that row's own stored value.
    TotaisModalidade totais = {};
    // The four amounts are equal by default, so a case that is not about the title's value gets
    // the same result whichever one a rule reads.
    TituloDaModalidade titulo = {120, 120, 120, 120};
};

class GravacaoModalidade : public ::testing::Test {
protected:
    // The application has to exist before the scripted dialogs are made. Each test gets new
    // dialogs, but the cases inside one test share them.
    void SetUp() override {
        kf::testsupport::ensureApplication();
        dialogs.emplace();
    }
    void TearDown() override { dialogs.reset(); }

    // Runs one case from start to end: builds a row, fakes the surroundings through ctx, applies
    // the rules, then compares the outcome, the dialog, the focus calls and the columns. The row
    // and the counters are local, so nothing typed in one case reaches the next.
    void roda(const Caso &c) {
        SCOPED_TRACE(c.nome);
        LinhaModalidade linha;
        // m is a reference obtained from linha, and linha is read again at the end for depois, so
        // it has to outlive the rules call.
        db::DataSet &m = c.gravados ? linha.editada(*c.gravados, c.campos) : linha.nova(c.campos);
        int focoValor = 0, focoDescricao = 0, boleto = 0;
        ContextoGravacaoModalidade ctx;
        ctx.titulo = c.titulo;
        // The callbacks capture c and the counters by reference. That holds because ctx is used
        // only inside this call; keeping ctx longer would leave them dangling.
        ctx.totais = [&] { return c.totais; };
        ctx.validar_cnpj_cpf = [&] { return QVariant(c.validar); };
        ctx.editor.existe = true;
        // Adds 1 only when gravando is true, so a call made for any other purpose than saving does
        // not satisfy the count of 1 checked below.
        ctx.editor.SetaValorCampoBoleto = [&](bool gravando) { boleto += gravando; };
        ctx.editor.FocaValor = [&] { ++focoValor; };
        ctx.editor.FocaDescricaoModalidade = [&] { ++focoDescricao; };
        ctx.editor.leiaute_pagfor = [&] { return QString::fromUtf8(c.leiaute); };
        // The dialog service lives for the whole test. Without this, the records of earlier cases
        // would break the checks for exactly one message or none.
        dialogs->service().ClearRecords();
        // An answer is queued only when a message is expected, so a passing case has no answer
        // left over for the next one.
        if (c.mensagem) dialogs->service().AnswerMessage(kf::ui::mrOk);
        bool passou = true;
        try {
            // A refused row ends in EAbort, after the message has been shown. No other exception
            // type is caught here, so a conversion error, for example, leaves roda and fails the
            // test instead of counting as a refusal.
            RegrasGravacaoModalidade(m, ctx);
        } catch (const kf::rtl::EAbort &) {
            passou = false;
        }
        EXPECT_EQ(passou, c.mensagem == nullptr);
        const auto &r = dialogs->service().Records();
        if (c.mensagem) {
            // ASSERT and not EXPECT, because r[0] is read next and must exist. It returns from
            // roda only, so the caller's loop goes on with the next case.
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(r[0].icon, QLatin1String(c.icone));
            EXPECT_EQ(r[0].buttons, QStringList{QStringLiteral("OK")});
            EXPECT_NE(m.State(), db::DataSetState::Browse) << "the row stays as typed";
            // The expected focus is derived from the message text: one that starts with "O valor a
            // pagar" must focus the value once, and one that contains "linha digitável" must focus
            // the description once. For other messages both counters must stay 0. Rewording a
            // message can therefore change what is expected here.
            EXPECT_EQ(focoValor, QString::fromUtf8(c.mensagem).startsWith(QLatin1String("O valor a pagar")) ? 1 : 0);
            EXPECT_EQ(focoDescricao,
                      QString::fromUtf8(c.mensagem).contains(QString::fromUtf8("linha digitável")) ? 1 : 0);
        } else {
            EXPECT_TRUE(r.empty());
            EXPECT_EQ(boleto, 1) << "the boleto-field grid is written into the row";
        }
        // A null QVariant in depois means the rules must have emptied the column. Columns that are
        // not listed are not compared, so an unexpected change to one of them goes unnoticed.
        for (auto i = c.depois.begin(); i != c.depois.end(); ++i)
            EXPECT_EQ(linha.valor(i.key().toLatin1().constData()), i.value()) << i.key().toStdString();
    }

    // Optional so that construction can wait for SetUp. A plain member would be constructed with
    // the fixture, before ensureApplication has run.
    std::optional<kf::testsupport::ScriptedDialogs> dialogs;
};

// Bank 237 requires the account type and names it in the message; 341 requires neither. Two cases
// carry two faults at once to fix the order: 237 reports the missing key fields first, 341 the
// invalid CNPJ first. Swapping the steps would still refuse both rows, but with the wrong message.
// A one-digit account type is padded, so "2" is stored as "02".
TEST_F(GravacaoModalidade, PixAndQrCodeChecksOfTheBanksThatHaveThem) {
    const Caso casos[] = {
        {"237 PIX without an account type names it",
         com(base(), com(pix(), {{"CODIGO_BANCO_MODALIDADE", 237}, {"TIPO_CONTA", QVariant()}})),
         "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!"},
        {"341 PIX without an account type passes", com(base(), com(pix(), {{"TIPO_CONTA", QVariant()}}))},
        {"341 PIX without a service type", com(base(), com(pix(), {{"FINALIDADE_DOC", QVariant()}})),
         "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!"},
        {"a key type without a key", com(base(), com(pix(), {{"TIPO_CHAVE", "01"}, {"CHAVE_PIX", QVariant()}})),
         "O tipo de chave está marcado, necessário informar a chave pix."},
        {"an e-mail key without the at sign", com(base(), com(pix(), {{"CHAVE_PIX", "FINANCEIRO.ACOFORTE.COM.BR"}})),
         "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", "Error"},
        {"a CPF/CNPJ key of 12 characters",
         com(base(), com(pix(), {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "123456789012"}})),
         "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", "Error"},
        {"a CPF/CNPJ key of 11", com(base(), com(pix(), {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", kCpfValido}}))},
        {"a CPF/CNPJ key of 14", com(base(), com(pix(), {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", kCnpjValido}}))},
        {"237 rewrites a one-digit account type",
         com(base(), com(pix(), {{"CODIGO_BANCO_MODALIDADE", 237}, {"TIPO_CONTA", "2"}})),
         nullptr,
         "",
         {{"TIPO_CONTA", "02"}}},
        {"237 QR code without the code",
         com(base(), {{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "47"}, {"TIPO_CONTA", "1"}}),
         "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"},
        {"341 QR code without the code", com(base(), {{"MODALIDADE_PAGAMENTO", "47"}}),
         "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"},
        {"341 QR code",
         com(base(), {{"MODALIDADE_PAGAMENTO", "47"}, {"PIX_QRCODE", "00020126..."}, {"TIPO_CONTA", "1"}}),
         nullptr,
         "",
         {{"TIPO_CONTA", "01"}}},
        {"237 checks the key before the payee",
         com(base(), com(pix(), {{"CODIGO_BANCO_MODALIDADE", 237},
                                 {"TIPO_CONTA", QVariant()},
                                 {"CNPJ_CPF_FAVORECIDO", kCnpjInvalido}})),
         "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!"},
        {"341 checks the payee before the key",
         com(base(), com(pix(), {{"FINALIDADE_DOC", QVariant()}, {"CNPJ_CPF_FAVORECIDO", kCnpjInvalido}})),
         "CNPJ do Favorecido inválido !", "Error"},
        {"another bank has no PIX check here",
         com(base(), com(pix(), {{"CODIGO_BANCO_MODALIDADE", 41}, {"CHAVE_PIX", QVariant()}}))},
    };
    for (const Caso &c : casos) roda(c);
}

// Most cases keep the same invalid CNPJ and vary bank, modality or service type, so a row that
// passes shows that the check was not applied. TIPO_PESSOA_FAVORECIDO picks the CPF or the CNPJ
// message. A document of blanks counts as invalid while there is a payee name, but a blank name
// with no document passes. The HSBC rows also set the payee's bank to 399, since a credit to
// another bank is refused by a separate rule.
TEST_F(GravacaoModalidade, ThePayeeIsCheckedWhereBankAndModalityAskForIt) {
    const QVariantMap invalido = {{"CNPJ_CPF_FAVORECIDO", kCnpjInvalido}};
    const Caso casos[] = {
        {"Banco do Brasil credit",
         com(base(), com(invalido, {{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", "01"}})),
         "CNPJ do Favorecido inválido !", "Error"},
        {"Banco do Brasil DARF",
         com(base(), com(invalido, {{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", "16"}}))},
        {"Banco do Brasil without a modality",
         com(base(), com(invalido, {{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", QVariant()}})),
         "CNPJ do Favorecido inválido !", "Error"},
        {"not asked by the configuration",
         com(base(), com(invalido, {{"CODIGO_BANCO_MODALIDADE", 1}})),
         nullptr,
         "",
         {},
         std::nullopt,
         0},
        {"a person's CPF", com(base(), {{"TIPO_PESSOA_FAVORECIDO", "F"}, {"CNPJ_CPF_FAVORECIDO", kCpfInvalido}}),
         "CPF do Favorecido inválido !", "Error"},
        {"a valid CPF", com(base(), {{"TIPO_PESSOA_FAVORECIDO", "F"}, {"CNPJ_CPF_FAVORECIDO", kCpfValido}})},
        {"a company without a document", com(base(), {{"CNPJ_CPF_FAVORECIDO", "   "}}), "CNPJ do Favorecido inválido !",
         "Error"},
        {"no payee at all", com(base(), {{"RAZAO_SOCIAL_FAVORECIDO", " "}, {"CNPJ_CPF_FAVORECIDO", QVariant()}})},
        {"Itaú tribute", com(base(), com(invalido, {{"MODALIDADE_PAGAMENTO", "22"}}))},
        {"HSBC taxes", com(base(), com(invalido, {{"CODIGO_BANCO_MODALIDADE", 399},
                                                  {"FINALIDADE_DOC", "22"},
                                                  {"CODIGO_BANCO_FORNECEDOR", 399}}))},
        {"HSBC suppliers",
         com(base(), com(invalido, {{"CODIGO_BANCO_MODALIDADE", 399}, {"CODIGO_BANCO_FORNECEDOR", 399}})),
         "CNPJ do Favorecido inválido !", "Error"},
        {"Unibanco GPS",
         com(base(), com(invalido, {{"CODIGO_BANCO_MODALIDADE", 409}, {"MODALIDADE_PAGAMENTO", "07"}}))},
        {"bank 275 tribute",
         com(base(), com(invalido, {{"CODIGO_BANCO_MODALIDADE", 275}, {"MODALIDADE_PAGAMENTO", "26"}}))},
        {"bank 275 credit", com(base(), com(invalido, {{"CODIGO_BANCO_MODALIDADE", 275}})),
         "CNPJ do Favorecido inválido !", "Error"},
        {"Safra has no payee check",
         com(base(), com(invalido, {{"CODIGO_BANCO_MODALIDADE", 422}, {"MODALIDADE_PAGAMENTO", "DUP"}}))},
        {"Sicoob checks it later", com(base(), com(invalido, {{"CODIGO_BANCO_MODALIDADE", 756}})),
         "CNPJ do Favorecido inválido !", "Error"},
    };
    for (const Caso &c : casos) roda(c);
}

TEST_F(GravacaoModalidade, TheValueNeverPassesTheTitle) {
    const char *maior = "O valor a pagar não pode ser maior que o valor do título!";
    const Caso casos[] = {
        {"150.00 on a 120.00 title", com(base(), {{"VALOR", 150.0}}), maior},
        {"120.00 on a 120.00 title", com(base(), {{"VALOR", 120.0}})},
        {"an edit from 100.00 to 150.00",
         com(base(), {{"VALOR", 150.0}}),
         maior,
         "Warning",
         {},
         com(base(), {{"VALOR", 100.0}}),
         1,
         "",
         {100, 0}},
        {"an edit from 100.00 to 120.00",
         com(base(), {{"VALOR", 120.0}}),
         nullptr,
         "",
         {},
         com(base(), {{"VALOR", 100.0}}),
         1,
         "",
         {100, 0}},
        {"settled modalities are not counted",
         com(base(), {{"VALOR", 70.0}}),
         nullptr,
         "",
         {},
         std::nullopt,
         1,
         "",
         {80, 30}},
        {"the other rows leave less",
         com(base(), {{"VALOR", 70.01}}),
         maior,
         "Warning",
         {},
         std::nullopt,
         1,
         "",
         {50, 0}},
        {"compared in cents",
         com(base(), {{"VALOR", 120.0}}),
         nullptr,
         "",
         {},
         std::nullopt,
         1,
         "",
         {},
         {120, 120, 120, 119.996}},
    };
    for (const Caso &c : casos) roda(c);
}

// VALOR_DOCUMENTO is absent from base(), so this comparison stays out of the other tests. A slip
// of 104.50 passes although the title's other amounts are 100 and 110, because it equals the third
// one. A value of 0 counts as no slip value, and a payee at bank 33 is exempt. VALOR stays at 50,
// well under the title, so the limit on the value cannot interfere.
TEST_F(GravacaoModalidade, TheSlipValueMatchesTheTitle) {
    const char *diferente =
        "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!";
    // All four amounts are 100, so 99.90 matches none of them and 100.00 matches whichever is
    // read.
    const TituloDaModalidade cem = {100, 100, 100, 100};
    const Caso casos[] = {
        {"99.90 against 100.00",
         com(base(), {{"VALOR_DOCUMENTO", 99.9}}),
         diferente,
         "Warning",
         {},
         std::nullopt,
         1,
         "",
         {},
         cem},
        {"100.00", com(base(), {{"VALOR_DOCUMENTO", 100.0}}), nullptr, "", {}, std::nullopt, 1, "", {}, cem},
        {"the updated value",
         com(base(), {{"VALOR_DOCUMENTO", 104.5}}),
         nullptr,
         "",
         {},
         std::nullopt,
         1,
         "",
         {},
         {100, 100, 104.5, 110}},
        {"not for a Santander payee",
         com(base(), {{"VALOR_DOCUMENTO", 99.9}, {"CODIGO_BANCO_FORNECEDOR", 33}}),
         nullptr,
         "",
         {},
         std::nullopt,
         1,
         "",
         {},
         cem},
        {"not with 0", com(base(), {{"VALOR_DOCUMENTO", 0.0}}), nullptr, "", {}, std::nullopt, 1, "", {}, cem},
    };
    for (const Caso &c : casos) roda(c);
}

// Each refused case is otherwise valid, so it gets past the earlier checks and reaches the rule it
// names. Several cases lean on values from base(): the Unibanco cheque is refused because the
// payee's bank is still 341, and the Bradesco bill without a bar code relies on base() having
// none.
TEST_F(GravacaoModalidade, BankRulesOfTheLaterSteps) {
    // Changes the payee's bank, while the paying bank stays 341: the account format and digit
    // rules look at where the money goes. The expected digits agree with a modulus 11 sum weighted
    // from 2 at the right. Agency 1234 gives 5 + 8 + 9 + 8 = 30, remainder 8, and 11 - 8 = 3;
    // account 12345 gives 50, remainder 6, and 11 - 6 = 5.
    const QVariantMap bradesco31 = {{"CODIGO_BANCO_FORNECEDOR", 237}, {"MODALIDADE_PAGAMENTO", "31"}};
    const QVariantMap sicoob = {{"CODIGO_BANCO_MODALIDADE", 756}, {"CODIGO_BANCO_FORNECEDOR", 756}};
    // A complete bill: the Sicoob cases blank one field at a time, so each message belongs to one
    // missing field. The bar code starts with 756 in the Bradesco case too, yet CODIGO_BANCO is
    // expected to be "237" there, the code of the paying bank.
    const QVariantMap boleto = {{"MODALIDADE_PAGAMENTO", "11"},
                                {"CODIGO_BARRA_BOLETO", "75691234500000050001234567890123456789012345"},
                                {"DATA_VENCIMENTO_BOLETO", QDate(2027, 3, 20)},
                                {"DATA_PAGAMENTO_BOLETO", QDate(2027, 3, 19)}};
    // Tribute fields left over from an earlier choice of modality. Under Sicoob they must be
    // emptied for a credit or a bill and kept for modality 16. The id goes in as the integer 3 and
    // is expected back as 3.0.
    const QVariantMap tributo = {{"NUMERO_REFERENCIA_TRIBUTO", "123"},
                                 {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                                 {"DESCRICAO_PARAMETRO_PAG_INSS", "Empresas em Geral CNPJ"},
                                 {"ID_PARAMETRO_PAGAMENTO_INSS", 3}};
    // The layout text matters for the last Bradesco rows: with "CNAB 240" a bill needs its bar
    // code and gets CODIGO_BANCO, while with "CNAB 500" the same bill passes without a bar code
    // and CODIGO_BANCO stays null.
    const Caso casos[] = {
        {"a Bradesco slip account with a hyphen",
         com(base(), com(bradesco31, {{"CONTA_CORRENTE_FORNECEDOR", "1234-5"}})),
         "Atenção! A Conta Corrente informada(1234-5) possui caracteres especiais. Verifique o cadastro de Entidades!"},
        {"a Bradesco slip account with a dot", com(base(), com(bradesco31, {{"CONTA_CORRENTE_FORNECEDOR", "1.2345"}})),
         "Atenção! A Conta Corrente informada(1.2345) possui caracteres especiais. Verifique o cadastro de Entidades!"},
        {"a Bradesco slip gets its two digits",
         com(base(), bradesco31),
         nullptr,
         "",
         {{"DIGITO_AGENCIA_FORNECEDOR", "3"}, {"DIGITO_CONTA_FORNECEDOR", "5"}}},
        {"no paying bank", com(base(), {{"CODIGO_BANCO_MODALIDADE", QVariant()}}), "É necessário informar o Banco! ",
         "Error"},
        {"HSBC transfer between HSBC accounts",
         com(base(), {{"CODIGO_BANCO_MODALIDADE", 399},
                      {"FINALIDADE_DOC", "22"},
                      {"MODALIDADE_PAGAMENTO", "03"},
                      {"CODIGO_BANCO_FORNECEDOR", 399}}),
         "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"},
        {"HSBC credit to another bank",
         com(base(), {{"CODIGO_BANCO_MODALIDADE", 399}, {"FINALIDADE_DOC", "22"}, {"CODIGO_BANCO_FORNECEDOR", 237}}),
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"},
        {"HSBC transfer to another bank",
         com(base(),
             {{"CODIGO_BANCO_MODALIDADE", 399}, {"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_BANCO_FORNECEDOR", 237}})},
        {"Unibanco cheque to another bank",
         com(base(), {{"CODIGO_BANCO_MODALIDADE", 409}, {"MODALIDADE_PAGAMENTO", "02"}}),
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."},
        {"Unibanco cheque to Unibanco",
         com(base(),
             {{"CODIGO_BANCO_MODALIDADE", 409}, {"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_BANCO_FORNECEDOR", 409}})},
        {"Santander credit drops the bar code",
         com(base(), {{"CODIGO_BANCO_MODALIDADE", 33}, {"CODIGO_BARRA_BOLETO", "0339"}}),
         nullptr,
         "",
         {{"CODIGO_BARRA_BOLETO", QVariant()}}},
        {"Santander slip keeps it",
         com(base(),
             {{"CODIGO_BANCO_MODALIDADE", 33}, {"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_BARRA_BOLETO", "0339"}}),
         nullptr,
         "",
         {{"CODIGO_BARRA_BOLETO", "0339"}}},
        {"Sicoob bill without a payment date",
         com(base(), com(sicoob, com(boleto, {{"DATA_PAGAMENTO_BOLETO", QVariant()}}))),
         "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.", "Error"},
        {"Sicoob bill without a due date",
         com(base(), com(sicoob, com(boleto, {{"DATA_VENCIMENTO_BOLETO", QVariant()}}))),
         "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", "Error"},
        {"Sicoob bill without a bar code", com(base(), com(sicoob, com(boleto, {{"CODIGO_BARRA_BOLETO", ""}}))),
         "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", "Error"},
        {"Sicoob bill",
         com(base(), com(sicoob, com(boleto, tributo))),
         nullptr,
         "",
         {{"CODIGO_BANCO", "756"},
          {"NUMERO_REFERENCIA_TRIBUTO", QVariant()},
          {"ID_PARAMETRO_PAGAMENTO_INSS", QVariant()}}},
        {"Sicoob credit clears the tribute fields",
         com(base(), com(sicoob, tributo)),
         nullptr,
         "",
         {{"NUMERO_REFERENCIA_TRIBUTO", QVariant()},
          {"CODIGO_PARAMETRO_PAG_INSS", QVariant()},
          {"DESCRICAO_PARAMETRO_PAG_INSS", QVariant()},
          {"ID_PARAMETRO_PAGAMENTO_INSS", QVariant()}}},
        {"Sicoob GPS keeps them",
         com(base(), com(sicoob, com(tributo, {{"MODALIDADE_PAGAMENTO", "16"}}))),
         nullptr,
         "",
         {{"NUMERO_REFERENCIA_TRIBUTO", "123"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 3.0}}},
        {"Bradesco CNAB 240 bill without a bar code",
         com(base(), {{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "11"}}),
         "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.",
         "Error",
         {},
         std::nullopt,
         1,
         "CNAB 240"},
        {"Bradesco file layout bill",
         com(base(), {{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "11"}}),
         nullptr,
         "",
         {{"CODIGO_BANCO", QVariant()}},
         std::nullopt,
         1,
         "CNAB 500"},
        {"Bradesco CNAB 240 takes the slip's bank",
         com(base(), com(boleto, {{"CODIGO_BANCO_MODALIDADE", 237}})),
         nullptr,
         "",
         {{"CODIGO_BANCO", "237"}},
         std::nullopt,
         1,
         "CNAB 240"},
    };
    for (const Caso &c : casos) roda(c);
}

// Written without roda, which catches EAbort only, while this failure is an EConvertError. The
// eight-digit account has no hyphen or dot, so the special-character message does not stop it and
// it gets as far as the digit calculation. The row must stay in insert state with the account as
// typed, so that the user can correct it.
TEST_F(GravacaoModalidade, AnAccountTheDigitRoutineCannotReadStopsThePost) {
    LinhaModalidade linha;
    db::DataSet &m = linha.nova(com(
        base(),
        {{"CODIGO_BANCO_FORNECEDOR", 237}, {"MODALIDADE_PAGAMENTO", "31"}, {"CONTA_CORRENTE_FORNECEDOR", "12345678"}}));
    ContextoGravacaoModalidade ctx;
    ctx.titulo = {120, 120, 120, 120};
    EXPECT_THROW(RegrasGravacaoModalidade(m, ctx), kf::rtl::EConvertError);
    EXPECT_EQ(m.State(), db::DataSetState::Insert);
    EXPECT_EQ(linha.texto("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("12345678"));
}

// Uses TEST and not the fixture, since AbreModalidades works on plain values and needs neither a
// row nor dialogs.
TEST(AberturaModalidades, AddEnabledAndTheWalletValue) {
    struct Abertura {
        const char *nome;
        double A, L;
        bool temLinhas, liquidado;
        bool adiciona, edita;
        // An empty optional means the wallet value is not to be touched, which differs from 0, a
        // value to be written.
        std::optional<double> carteira;
    };
    // The wallet gets the difference, never below zero: 120 - 50 = 70, while 120 - 150 gives 0. It
    // is left alone for a settled title, and also when rows exist but the open value is negative,
    // although the same situation without rows writes 0. Editing the title is allowed only with no
    // rows and no settlement. Adding stops once the rows reach the value, as with 120 against 120.
    const Abertura casos[] = {
        {"no row, open value", 120, 0, false, false, true, true, 120},
        {"no row, nothing open", 0, 0, false, false, false, true, 0},
        {"no row, paid above the value", -20, 0, false, false, false, true, 0},
        {"rows cover part", 120, 50, true, false, true, false, 70},
        {"rows cover all", 120, 120, true, false, false, false, 0},
        {"rows cover more", 120, 150, true, false, false, false, 0},
        {"rows and nothing open", -5, 50, true, false, false, false, std::nullopt},
        {"a settled title keeps its wallet", 120, 50, true, true, true, false, std::nullopt},
        {"a settled title without rows", 120, 0, false, true, true, false, std::nullopt},
    };
    for (const Abertura &c : casos) {
        SCOPED_TRACE(c.nome);
        const AberturaModalidades r = AbreModalidades(c.A, c.L, c.temLinhas, c.liquidado);
        EXPECT_EQ(r.adicionaHabilitado, c.adiciona);
        EXPECT_EQ(r.editaTitulo, c.edita);
        EXPECT_EQ(r.VALOR_CARTEIRA, c.carteira);
        // Has no column in the table because it follows from temLinhas alone: the payee can be
        // changed only while the title has no modality row.
        EXPECT_EQ(r.favorecidoHabilitado, !c.temLinhas);
    }
}

// Uses the same totals as the save rule's cases, so the proposed value is the highest one the save
// accepts: with {80, 30}, 70 is proposed and 70 passes. Empty totals count as zero and leave the
// whole 120. If the two calculations drifted apart, a new row could be refused with the value it
// was given.
TEST(AberturaModalidades, ANewRowTakesWhatTheStoredRowsLeave) {
    EXPECT_DOUBLE_EQ(ValorNovaModalidade(120, {}), 120);
    EXPECT_DOUBLE_EQ(ValorNovaModalidade(120, {50, 0}), 70);
    EXPECT_DOUBLE_EQ(ValorNovaModalidade(120, {80, 30}), 70); // the settled row is paid, not open
}

} // namespace
} // namespace kf::payables
