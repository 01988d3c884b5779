// Every bank plug-in: name, nosso-número digit, free field, file answers and slip fields.

#include <gtest/gtest.h>

#include "TituloPadrao.h"
#include "boleto/vxCobrancaPlugin.h"
#include "platform/rtl/Exceptions.h"

using namespace kf::boleto;

namespace {

// Shared fixture for the bank plug-in tests. The class registry and the clock are global state, so
// registration is done once for the suite and the clock is cleared after each test. The titles
// themselves are built afresh in each test or loop pass, so a field changed for one bank does not
// carry over to the next.
class BancosTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The tests look classes up by name, so
    // registration has to come first.
    static void SetUpTestSuite() { RegisterBancos(); }
    // Runs even when an assertion has failed, so a date fixed by one test does not reach the next,
    // where it could change digits that depend on the year.
    void TearDown() override { kf::rtl::setClock({}); }
};

// Creates the plug-in registered for a bank code, runs f on it and turns the outcome into text:
// the exception's message, or a marker in brackets when no class is found or nothing is thrown.
// One string comparison then covers all three outcomes, and a failure shows which one occurred.
// Only kf::rtl::Exception is caught; another exception type escapes to the test framework. Results
// other than errors have to leave through the variables that f captures.
QString call(const QString &banco, const std::function<void(TvxBancoPlugin &)> &f) {
    const TvxBancoClass *cls = GetClass("TvxBanco" + banco);
    if (!cls) return "(no class)";
    auto p = cls->Create();
    try {
        f(*p);
    } catch (const kf::rtl::Exception &e) {
        return e.Message();
    }
    return "(no error)";
}

} // namespace

// Checks the order in which the banks were registered, that repeating the registration is
// harmless, and that the Julian date property is published by bank 399 but not by 341.
TEST_F(BancosTest, RegisteredInTheirOrder) {
    // The two literals are joined by the compiler, so the blank after 104 is needed: without it
    // the split would yield the single code 104246.
    const QStringList codes = QString("707 237 001 004 275 356 033 341 453 422 399 479 409 347 653 745 748 756 104 "
                                      "246 212 643 224 021 604 329 457 094 274")
                                  .split(' ');
    QStringList expected;
    for (const QString &c : codes) expected << "TvxBanco" + c;
    QStringList ours;
    // The registry may hold classes other than banks, so it is filtered by the expected names.
    // Filtering keeps the registry's own order, and a name registered twice would appear twice, so
    // the comparison catches wrong order, missing banks and duplicates alike.
    for (const QString &n : RegisteredClassNames())
        if (expected.contains(n)) ours << n;
    EXPECT_EQ(ours, expected);
    // This is at least the second call, since the suite set-up has already registered the banks.
    // The count of 1 on the next line shows that the name is not added again.
    RegisterBancos();
    EXPECT_EQ(RegisteredClassNames().count("TvxBanco341"), 1) << "registering again adds nothing";
    EXPECT_TRUE(GetClass("TvxBanco399")->Publishes(kDataJuliano));
    EXPECT_FALSE(GetClass("TvxBanco341")->Publishes(kDataJuliano));
}

// Runs 28 banks through one standard title. Bank 399 is absent because its standard title is
// refused when the bar code is built; the two HSBC tests cover it.
TEST_F(BancosTest, NameDigitFreeFieldAndFileAnswerPerBank) {
    // files: "false" for a bank answering False, otherwise the remittance and return messages.
    struct Case {
        // The texts are compared whole, so accents and blanks count. The name of bank 212 starts
        // with a blank, which is why its messages have two blanks after the dash. A null remessa
        // marks a bank whose file checks are skipped here, and then retorno is not looked at
        // either.
        const char *banco, *nome, *dv, *campoLivre, *remessa, *retorno;
    };
    const char *F = "false";
    const Case cases[] = {
        {"707", "DAYCOVAL", "2", "1234009123456700000123452", F, F},
        {"237", "BRADESCO S.A.", "8", "1234090000001234500678900", F, F},
        {"001", "Banco do Brasil SA", "5", "0000000000000000001234509",
         "Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA",
         "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA"},
        {"004", "BANCO DO NORDESTE", "5", "1234006789010012345509000",
         "Geração de arquivo remessa não está disponível para o banco 004 - BANCO DO NORDESTE",
         "Processamento de arquivo retorno não está disponível para o banco 004 - BANCO DO NORDESTE"},
        {"275", "Banco Real S.A.", "9", "1234006789010000000012345",
         "Geração de arquivo remessa não está disponível para o banco 356 - Banco Real S.A.",
         "Processamento de arquivo retorno não está disponível para o banco 356 - Banco Real S.A."},
        {"356", "Banco Real ABN AMRO", "9", "1234006789090000000012345",
         "Geração de arquivo remessa não está disponível para o banco 356 - Banco Real ABN AMRO",
         "Processamento de arquivo retorno não está disponível para o banco 356 - Banco Real ABN AMRO"},
        {"033", "Santander", "5", "9765432100000001234550009",
         "Geração de arquivo remessa não está disponível para o banco 033 - Santander",
         "Processamento de arquivo retorno não está disponível para o banco 033 - Santander"},
        {"341", "Banco Itaú S.A.", "2", "0090001234521234678900000", nullptr, nullptr},
        {"453", "BANCO RURAL", "7", "0234111234567300123457000",
         "Geração de arquivo remessa não está disponível para o banco 453 - BANCO RURAL",
         "Processamento de arquivo retorno não está disponível para o banco 453 - BANCO RURAL"},
        {"422", "Banco Safra", "5", "7012340006789080001234552",
         "Geração de arquivo remessa não está disponível para o banco 422 - Banco Safra",
         "Processamento de arquivo retorno não está disponível para o banco 422 - Banco Safra"},
        {"479", "Bank Boston", "5", "0076543210000000001234558",
         "Geração de arquivo remessa não está disponível para o banco 479 - Bank Boston",
         "Processamento de arquivo retorno não está disponível para o banco 479 - Bank Boston"},
        {"409", "UNIBANCO", "5", "0425030112345000001234558",
         "Geração de arquivo remessa não está disponível para o banco 409 - UNIBANCO",
         "Processamento de arquivo retorno não está disponível para o banco 409 - UNIBANCO"},
        {"347", "SUDAMERIS", "0", "1234765432190000000012345",
         "Geração de arquivo remessa não está disponível para o banco 347 - SUDAMERIS",
         "Processamento de arquivo remessa não está disponível para o banco 347 - SUDAMERIS"},
        {"653", "Banco Indusval S. A. - Voiter", "5", "3000000012345000135790000", nullptr, nullptr},
        {"745", "CITIBANK", "5", "3009001234567000000123455",
         "Geração de arquivo remessa não está disponível para o banco 745 - CITIBANK",
         "Processamento de arquivo retorno não está disponível para o banco 745 - CITIBANK"},
        {"748", "SICREDI", "1", "1900012345112340254321100", F, F},
        {"756", "SICOOB", "8", "9123409654321800123458001", F, F},
        {"104", "Caixa Econ. Federal", "5", "6543218000000000000123453", nullptr, nullptr},
        {"246", "ABC do Brasil", "2", "1234009123456700000123452",
         "Geração de arquivo remessa não está disponível para o banco 246 - ABC do Brasil",
         "Processamento de arquivo retorno não está disponível para o banco 246 - ABC do Brasil"},
        {"212", " Banco Original S/A", "2", "1234009123456700000123452",
         "Geração de arquivo remessa não está disponível para o banco 212 -  Banco Original S/A",
         "Processamento de arquivo retorno não está disponível para o banco 212 -  Banco Original S/A"},
        {"643", "Banco Pine S/A", "2", "1234009123456700000123452",
         "Geração de arquivo remessa não está disponível para o banco 643 - Banco Pine S/A",
         "Processamento de arquivo retorno não está disponível para o banco 643 - Banco Pine S/A"},
        {"224", "BANCO FIBRA", "2", "1234009123456700000123452", F, F},
        {"021", "BANESTES", "52", "0001234500000678901402115",
         "Geração de arquivo remessa não está disponível para o banco 021 - BANESTES",
         "Processamento de arquivo retorno não está disponível para o banco 021 - BANESTES"},
        {"604", "BANCO INDUSTRIAL DO BRASIL", "2", "1234009123456700000123452",
         "Geração de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL",
         "Processamento de arquivo remessa não está disponível para o banco 604 - BANCO INDUSTRIAL DO BRASIL"},
        {"329", "QI SCD", "8", "1234090000001234500678900", F, F},
        {"457", "UY3", "8", "1234090000001234500678900", F, F},
        {"094", "Banco FINAXIS", "6", "0000076543210000012345093", F, F},
        {"274", "Banco BMP", "8", "1234090000001234500678900", F, F},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.banco);
        TvxTitulo t;
        PreencherTituloPadrao(t, c.banco);
        TvxBanco b;
        // The name is looked up from the code alone, on a bank object separate from the title, so
        // this check does not depend on how the title was filled.
        b.setCodigo(c.banco);
        EXPECT_EQ(b.Nome(), QString::fromUtf8(c.nome));
        EXPECT_EQ(t.DigitoNossoNumero(), c.dv);
        std::unique_ptr<TvxCobCodBar> codigo;
        // ASSERT rather than EXPECT, because the next line dereferences the result. A throw here
        // ends the whole test, so the banks further down the table are not run.
        ASSERT_NO_THROW(codigo = t.CodigoBarra());
        // The first 19 positions of a bar code hold bank, currency, check digit, due date factor
        // and amount; the remaining 25 are the bank's free field. For 237 they read 1234, 09,
        // 00000012345, 0067890 and 0: agency, portfolio, number, account and a closing zero.
        EXPECT_EQ(codigo->Codigo.mid(19), c.campoLivre);
        // Bank 021 also stores its free field in the title as the ASBACE key. For the other banks
        // in the table the key has to stay empty.
        EXPECT_EQ(t.ChaveASBACE, QString(c.banco) == "021" ? QString(c.campoLivre) : QString());
        if (!c.remessa) continue; // the banks with files are tested with their files
        TvxCobranca cob;
        // The list starts with a line of its own, so a plug-in that clears it or adds to it is
        // noticed.
        QStringList linhas{"keep"};
        // Both start as true, so that false afterwards can only come from the plug-in's answer. If
        // the call threw or the class were missing, they would stay true.
        bool gerou = true, leu = true;
        const QString remessa = call(c.banco, [&](TvxBancoPlugin &p) { gerou = p.GerarRemessa(cob, linhas); });
        const QString retorno = call(c.banco, [&](TvxBancoPlugin &p) { leu = p.LerRetorno(cob, {"x"}); });
        // The comparison is by content, and the remittance column decides for both files: a bank
        // marked false there must answer False to the remittance and to the return, without an
        // exception.
        if (QString(c.remessa) == F) {
            EXPECT_EQ(remessa, "(no error)");
            EXPECT_EQ(retorno, "(no error)");
            EXPECT_FALSE(gerou);
            EXPECT_FALSE(leu);
            EXPECT_EQ(linhas, QStringList{"keep"}) << "answers False and does nothing";
        } else {
            EXPECT_EQ(remessa, QString::fromUtf8(c.remessa));
            EXPECT_EQ(retorno, QString::fromUtf8(c.retorno));
        }
    }
}

// Covers the two free field layouts of bank 399. Registered: ten-digit number with its digit,
// agency, seven positions of account and digit, then 001. The first row reads 0000012345 5, 1234,
// 67890 12, 001. Not registered: beneficiary code, thirteen-digit number, four-digit Julian date
// and a final 2, as in 7654321, 0000000012345, 0603, 2.
TEST_F(BancosTest, HsbcRegisteredAndNot) {
    struct Case {
        const char *name, *correspondente, *digitoConta;
        int registrada;
        const char *dv, *campoLivre;
    };
    const Case cases[] = {
        {"registered, two-character account digit", "", "12", 1, "5", "0000012345512346789012001"},
        {"registered, 637 with one-character digit: six-digit account", "637", "1", 1, "5",
         "0000012345512340678901001"},
        {"not registered: Julian date form", "", "1", 0, "9", "7654321000000001234506032"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloPadrao(t, "399");
        // The unregistered row is given eight characters, but only 12345 appears in its expected
        // free field; the last three do not reach it.
        t.NossoNumero = c.registrada ? "12345" : "12345678";
        t.Cedente.ContaBancaria.BancoCorrespondente = c.correspondente;
        // Account and digit together must fill seven positions. A digit of 12 does so with the
        // five-digit account 67890; a digit of 1 needs the account as 067890, which the row with
        // correspondent 637 expects.
        t.Cedente.ContaBancaria.DigitoConta = c.digitoConta;
        t.CobrancaRegistrada = c.registrada;
        EXPECT_EQ(t.DigitoNossoNumero(), c.dv);
        EXPECT_EQ(t.CodigoBarra()->Codigo.mid(19), c.campoLivre);
    }
}

// The standard title has a one-character account digit and no correspondent, so the registered
// layout comes to 11 + 4 + 5 + 1 + 3 = 24 positions instead of 25. The bar code must be refused,
// as one position short would shift everything after the account.
TEST_F(BancosTest, HsbcOneCharacterDigitWithoutCorrespondentIsRefused) {
    TvxTitulo t;
    PreencherTituloPadrao(t, "399");
    EXPECT_THROW(t.CodigoBarra(), kf::rtl::Exception) << "a 24-character free field must not become a bar code";
}

// The expected digits fit a modulus 11 over portfolio and eleven-digit number, with weights 2 to 7
// repeating from the right. For number 2 the sum is 9 x 7 + 2 x 2 = 67, remainder 1, printed as P;
// for number 7 it is 63 + 14 = 77, remainder 0, printed as 0; for 12345 it is 113, remainder 3,
// and 11 - 3 = 8.
TEST_F(BancosTest, BradescoCorrespondentsAndDigitP) {
    // Correspondent 422 puts the two-digit year into the number, so the 26 in its expected free
    // field holds only while the clock says 2026.
    kf::rtl::setClock([] { return kf::rtl::EncodeDate(2026, 5, 1); });
    struct Case {
        const char *name, *correspondente, *nossoNumero, *dv, *campoLivre;
    };
    const Case cases[] = {
        {"no correspondent", "", "12345", "8", "1234090000001234500678900"},
        {"raw remainder 1 gives P", "", "2", "P", "1234090000000000200678900"},
        {"remainder 0 gives 0", "", "7", "0", "1234090000000000700678900"},
        {"320 uses the correspondent agency", "320", "12345", "6", "1234090000001234500678900"},
        {"422 with the clock's year", "422", "12345", "7", "1234092600012345500678900"},
        {"229 uses the beneficiary code", "229", "12345", "8", "1234090000001234576543210"},
        {"707 uses the beneficiary code", "707", "12345", "8", "1234090000001234576543210"},
        {"other correspondent as none", "999", "12345", "8", "1234090000001234500678900"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloPadrao(t, "237");
        t.Cedente.ContaBancaria.BancoCorrespondente = c.correspondente;
        // Set in every row, yet only correspondent 320 is expected to use it: its digit becomes 6
        // instead of 8 while its free field stays the same as without a correspondent.
        t.Cedente.ContaBancaria.CodigoAgenciaCorrespondente = "7";
        t.NossoNumero = c.nossoNumero;
        EXPECT_EQ(t.DigitoNossoNumero(), c.dv);
        EXPECT_EQ(t.CodigoBarra()->Codigo.mid(19), c.campoLivre);
    }
    TvxTitulo t;
    PreencherTituloPadrao(t, "237");
    t.Cedente.ContaBancaria.BancoCorrespondente = "422";
    // With 422 the number becomes year, eight digits and an inner digit: 26 00012345 5. Its
    // weighted sum with portfolio 09 is 180, remainder 4, digit 7. In 2027 the year's last figure
    // adds 5 to the sum, giving 185, remainder 9, digit 2.
    kf::rtl::setClock([] { return kf::rtl::EncodeDate(2027, 1, 2); });
    EXPECT_EQ(t.DigitoNossoNumero(), "2") << "another year, another digit";
}

// Checks the five texts printed on the slip for all 29 banks: agency and beneficiary, number,
// portfolio, document kind and bank use. Padding is part of the expectation, as in the blanks that
// 479 puts before its number and after its portfolio. Bank use comes out in different forms: with
// its outer blanks, trimmed, or in capitals filled with zeros to seven or ten positions.
TEST_F(BancosTest, SlipFieldsPerBank) {
    struct Case {
        const char *banco, *ag, *nn, *cart, *esp, *uso;
    };
    // An expected K means that the bank must leave that argument alone. This differs from an empty
    // text, which means the bank wrote an empty value, as 399 does for the document kind.
    const char *K = "prep"; // the caller's value, kept
    const Case cases[] = {
        {"707", "1234-5/7654321-8", "12345/009/0000012345-2", "009", "DM", " uso "},
        {"237", "1234-5/7654321-8", "09/00000012345-8", "09", "DM", " uso "},
        {"001", "1234-5/07654321-8", "00000000000012345-5", "09", "DM", "uso"},
        {"004", "1234-5/7654321-8", "0012345-5", "09", "DM", "uso"},
        {"275", "1234/0067890-1", "000000000012345-9", "9", "", "uso"},
        {"356", "1234/0067890-9", "0012345", "09", "DM", "uso"},
        {"033", "1234/7654321", "0012345-5", "009", "DM", "uso"},
        {"341", "1234/54321-8", "009/00012345-2", "009", "DM", "uso"},
        {"453", "1234 01.0067890-1", "0012345-7", "CV", "DM", "0000000USO"},
        {"422", "01234/07654321-8", "00012345-5", "09", "DM", "uso"},
        {"399", "1234/67890-01", "0000012345-5", K, "", "uso"},
        {"479", "1234/7654321", "         12345-5", "09 ", "DM", "uso"},
        {"409", "1234-5/654321-8", "1/00000123455/8", "09 ", "DM", "uso"},
        {"347", "1234.7654321.9", "0000000012345", "09", "01", "uso"},
        {"653", "1234/007654321-8", "00012345", "009", "DM", "uso"},
        {"745", "1234/001234567", "0000012345-5", K, "DM", "uso"},
        {"748", "1234.02.54321", "12/000345-1", "009", "DM", "0000USO"},
        {"756", "1234/6543218", "0012345-8", "9", "DM", "uso"},
        {"104", "1234/654321-8", "00000000000012345-5", "09", "DM", "uso"},
        {"246", "01234/076543218", "12345/009/0000012345-2", "009", "DM", "uso"},
        {"212", "01234/076543218", "12345/009/0000012345-2", "009", "DM", "uso"},
        {"643", "1234/7654321", "1234/009/00000123452", "009", "DM", " uso "},
        {"224", "1234/0076543218", "1234/009/0000012345-2", "009", "DM", " uso "},
        {"021", "1234/00007654321-8", "00012345-52", "09", "DM", "uso"},
        {"604", "12345/076543218", "12345/009/0000012345-2", "009", "DM", "uso"},
        {"329", "1234/7654321-8", "00000012345-8", "009", "DM", "0000USO"},
        {"457", "1234-5/7654321-8", "09/00000012345-8", "09", "DM", " uso "},
        {"094", "1234-5/7654321-8", "0000012345-6", "09", "DM", "0000USO"},
        {"274", "1234-5/7654321-8", "09/00000012345-8", "09", "DM", " uso "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.banco);
        TvxTitulo t;
        PreencherTituloPadrao(t, c.banco);
        // All five arguments are passed in already filled, since FormatarBoletoDoBanco changes
        // them in place and may skip some.
        QString ag = K, nn = K, cart = K, esp = K, uso = K;
        FormatarBoletoDoBanco(t, ag, nn, cart, esp, uso);
        EXPECT_EQ(ag, c.ag);
        EXPECT_EQ(nn, c.nn);
        EXPECT_EQ(cart, c.cart);
        EXPECT_EQ(esp, c.esp);
        EXPECT_EQ(uso, c.uso);
    }
}

// Covers branches that the standard title does not reach. Each row changes a few fields of that
// title and lists all five texts, so a side effect on a neighbouring field shows up too.
TEST_F(BancosTest, SlipFieldsOfTheBanksWithTheirOwnRules) {
    // Needed by the row for 237 via 422, whose printed number 26000123455 begins with the year.
    kf::rtl::setClock([] { return kf::rtl::EncodeDate(2026, 5, 1); });
    struct Case {
        const char *name, *banco;
        std::function<void(TvxTitulo &)> setup;
        const char *ag, *nn, *cart, *esp, *uso;
    };
    const char *K = "prep";
    const Case cases[] = {
        {"237 nine-character beneficiary code printed whole", "237",
         [](TvxTitulo &t) { t.Cedente.CodigoCedente = "123456789"; }, "1234-5/123456789-8", "09/00000012345-8", "09",
         "DM", " uso "},
        {"237 standard rule splits the number", "237",
         [](TvxTitulo &t) {
             t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1;
             // Eleven digits are given so that the split is visible: the first four and the last
             // seven are printed as 1234/5678901. The weighted sum with portfolio 09 is 275, a
             // multiple of 11, hence the digit 0.
             t.NossoNumero = "12345678901";
         },
         "1234-5/7654321-8", "009/1234/5678901-0", "009", "DM", "0000USO"},
        {"237 via 422, blank bank use becomes CIP130", "237",
         [](TvxTitulo &t) {
             t.Cedente.ContaBancaria.BancoCorrespondente = "422";
             // A blank bank use is replaced by CIP130 on this path. Bank 748, further down, treats
             // an empty one differently and leaves the caller's value in place.
             t.Cedente.ContaBancaria.UsoBanco = " ";
         },
         "1234-5/7654321-8", "09/26000123455-7", "09", "DM", "CIP130"},
        {"399 not registered keeps all but the kind", "399", [](TvxTitulo &t) { t.CobrancaRegistrada = 0; }, K, K, K,
         "", K},
        {"745 receipt keeps the kind", "745", [](TvxTitulo &t) { t.EspecieDocumento = edRecibo; }, "1234/001234567",
         "0000012345-5", K, K, "uso"},
        {"745 indicated trade bill", "745", [](TvxTitulo &t) { t.EspecieDocumento = edDuplicataMercantialIndicacao; },
         "1234/001234567", "0000012345-5", K, "DMI", "uso"},
        {"104 seven-position code and kind table", "104",
         [](TvxTitulo &t) {
             // With the flag set, the slip shows the code with seven positions, 7654321, where the
             // standard row for 104 shows 654321. The same row also tests a kind from the bank's
             // own table; the next one shows that a kind outside it gives an empty text, not the
             // caller's value.
             t.Cedente.Cedente7posicoes = true;
             t.EspecieDocumento = edNotaPromissoriaRural;
         },
         "1234/7654321-8", "00000000000012345-5", "09", "NPR", "uso"},
        {"104 kind outside the table", "104", [](TvxTitulo &t) { t.EspecieDocumento = edWarrant; }, "1234/654321-8",
         "00000000000012345-5", "09", "", "uso"},
        {"347 receipt", "347", [](TvxTitulo &t) { t.EspecieDocumento = edRecibo; }, "1234.7654321.9", "0000000012345",
         "09", "05", "uso"},
        {"748 blank bank use kept", "748", [](TvxTitulo &t) { t.Cedente.ContaBancaria.UsoBanco = ""; }, "1234.02.54321",
         "12/000345-1", "009", "DM", K},
        {"001 without printed digit", "001", [](TvxTitulo &t) { t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 0; },
         "1234-5/07654321-8", "00000000000012345", "09", "DM", "uso"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloPadrao(t, c.banco);
        // Has to follow the standard filling, which would otherwise overwrite the row's changes,
        // and precede the formatting, which reads them.
        c.setup(t);
        QString ag = K, nn = K, cart = K, esp = K, uso = K;
        FormatarBoletoDoBanco(t, ag, nn, cart, esp, uso);
        EXPECT_EQ(ag, c.ag);
        EXPECT_EQ(nn, c.nn);
        EXPECT_EQ(cart, c.cart);
        EXPECT_EQ(esp, c.esp);
        EXPECT_EQ(uso, c.uso);
    }
}
