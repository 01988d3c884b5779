// The bar code, the typeable line and the interleaved 2 of 5 bars.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRegularExpression>

#include "TituloPadrao.h"
#include "boleto/vxCobrancaPlugin.h"
#include "platform/rtl/Exceptions.h"

using namespace kf::boleto;

namespace {

// A bank of the tests' own whose free field is whatever the test puts here.
QString campoLivreDeTeste;
// The free field is read from a variable outside the class because RegisterBanco takes only the
// type: the tests never hold an instance they could set a value on.
struct TvxBanco993 : TvxBancoPlugin {
    QString GetCampoLivreCodigoBarra(TvxTitulo &) override { return campoLivreDeTeste; }
};

// Both registrations must run before a title asks for its bar code, since a bank is found through
// its registered plug-in class.
class CodBarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBancos();
        // Bank 993 publishes only the free-field operation, which is all CodigoBarra needs from
        // it.
        RegisterBanco<TvxBanco993>("993", {kGetCampoLivreCodigoBarra});
    }
};

// The bar code a typeable line stands for.
QString codigoDaLinha(const QString &linha) {
    // Without dots and spaces the line has 47 digits: fields of 10, 11 and 11, the general digit,
    // then 14 digits of due-date factor and amount.
    QString d = linha;
    d.remove('.').remove(' ');
    // The code's order is bank and currency (0-3), general digit (32), factor and amount (33-46),
    // then the free field in parts of 5, 10 and 10. For the Itaú line that is 3419, 3,
    // 10070000012345, 00900, 0123452123 and 4678900000. The check digits at 9, 20 and 31 belong to
    // the line only and are dropped, so a wrong one does not show here; the tests that compare
    // whole lines cover them.
    return d.mid(0, 4) + d.mid(32, 1) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
}

} // namespace

TEST_F(CodBarTest, ItauExampleCodeAndLine) {
    TvxTitulo t;
    PreencherTituloPadrao(t, "341");
    const auto cb = t.CodigoBarra();
    EXPECT_EQ(cb->Codigo, "34193100700000123450090001234521234678900000");
    // Spells out the layout of the first 19 characters: bank and currency, general digit, due-date
    // factor 1007, and 123.45 as ten digits of cents. The digit is taken from the code itself, as
    // the full comparison above already fixes it.
    EXPECT_EQ(cb->Codigo.left(19), QString("3419") + cb->Codigo[4] + "1007" + "0000012345");
    const QString linha = cb->LinhaDigitavel();
    EXPECT_EQ(linha, "34190.09000 01234.521233 46789.000000 3 10070000012345");
    EXPECT_TRUE(
        QRegularExpression("^\\d{5}\\.\\d{5} \\d{5}\\.\\d{6} \\d{5}\\.\\d{6} \\d \\d{14}$").match(linha).hasMatch());
    // 47 digits, 3 dots and 4 spaces.
    EXPECT_EQ(linha.size(), 54);
}

// The standard title's code for every bank; each general digit (the fifth) was worked out by hand with
// weights 2 to 9 from the right over the other 43 digits, 0, 10 and 11 written as 1.
TEST_F(CodBarTest, LineConvertsBackToItsCodeForEveryBank) {
    struct Case {
        const char *banco, *codigo;
    };
    const Case cases[] = {
        {"707", "70793100700000123451234009123456700000123452"},
        {"237", "23793100700000123451234090000001234500678900"},
        {"001", "00198100700000123450000000000000000001234509"},
        {"004", "00494100700000123451234006789010012345509000"},
        {"275", "27597100700000123451234006789010000000012345"},
        {"356", "35696100700000123451234006789090000000012345"},
        {"033", "03395100700000123459765432100000001234550009"},
        {"341", "34193100700000123450090001234521234678900000"},
        {"453", "45393100700000123450234111234567300123457000"},
        {"422", "42299100700000123457012340006789080001234552"},
        {"479", "47995100700000123450076543210000000001234558"},
        {"409", "40999100700000123450425030112345000001234558"},
        {"347", "34792100700000123451234765432190000000012345"},
        {"653", "65393100700000123453000000012345000135790000"},
        {"745", "74592100700000123453009001234567000000123455"},
        {"748", "74891100700000123451900012345112340254321100"},
        {"756", "75691100700000123459123409654321800123458001"},
        {"104", "10499100700000123456543218000000000000123453"},
        {"246", "24692100700000123451234009123456700000123452"},
        {"212", "21298100700000123451234009123456700000123452"},
        {"643", "64393100700000123451234009123456700000123452"},
        {"224", "22491100700000123451234009123456700000123452"},
        {"021", "02194100700000123450001234500000678901402115"},
        {"604", "60492100700000123451234009123456700000123452"},
        {"329", "32999100700000123451234090000001234500678900"},
        {"457", "45791100700000123451234090000001234500678900"},
        {"094", "09491100700000123450000076543210000012345093"},
        {"274", "27498100700000123451234090000001234500678900"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.banco);
        TvxTitulo t;
        PreencherTituloPadrao(t, c.banco);
        const auto cb = t.CodigoBarra();
        EXPECT_EQ(cb->Codigo, c.codigo);
        // The line is checked by converting it back, so the table needs no second column of
        // expected lines.
        EXPECT_EQ(codigoDaLinha(cb->LinhaDigitavel()), cb->Codigo);
    }
}

// Guards the fault where the instalment was filled with zeros on the right, so that instalments 1, 10 and
// 100 gave one bar code and the bank read instalment 1 as 100. The last three digits of the free field
// carry the instalment right-aligned; the general digit and the third field's digit were worked by hand.
TEST_F(CodBarTest, SicoobInstalmentIsRightAligned) {
    struct Case {
        const char *name, *parcela, *codigo, *linha;
    };
    // All three cases are needed as whole codes and lines. Instalments 1 and 10 share the general
    // digit 1, while 1 and 100 share the third field's digit 5. For instalment 1 that field is
    // 0123458001: weights 2 and 1 alternating from the right, with the digits of each product
    // added, give 25, and 5 more reach the next multiple of ten.
    const Case cases[] = {
        {"instalment 1", "1", "75691100700000123459123409654321800123458001",
         "75699.12343 09654.321802 01234.580015 1 10070000012345"},
        {"instalment 10", "10", "75691100700000123459123409654321800123458010",
         "75699.12343 09654.321802 01234.580106 1 10070000012345"},
        {"instalment 100", "100", "75699100700000123459123409654321800123458100",
         "75699.12343 09654.321802 01234.581005 9 10070000012345"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloPadrao(t, "756");
        // Replaces the instalment of the standard title, and must follow the fill or it would be
        // overwritten.
        t.Parcela = c.parcela;
        const auto cb = t.CodigoBarra();
        EXPECT_EQ(cb->Codigo, c.codigo);
        EXPECT_EQ(cb->LinhaDigitavel(), c.linha);
    }
}

// The general digit is 11 minus the weighted sum's remainder by 11, and the two results that are
// not usable digits, 10 and 11, become 1.
TEST_F(CodBarTest, GeneralDigitZeroIsWrittenAsOne) {
    struct Case {
        const char *name, *nossoNumero, *codigo;
    };
    // Nosso Número 1 gives a weighted sum of 572, remainder 0, so 11 is written as 1. Number 13
    // gives 562, remainder 1, so 10 is written as 1. Number 3 gives 560, remainder 10, where 11 -
    // 10 is 1 without any replacement. The digit printed after the number in the free field
    // changes too (5, 0 and 1) and takes part in the sum.
    const Case cases[] = {
        {"remainder 0", "1", "34191100700000123450090000000151234678900000"},
        {"remainder 1", "13", "34191100700000123450090000001301234678900000"},
        {"remainder 10", "3", "34191100700000123450090000000311234678900000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloPadrao(t, "341");
        t.NossoNumero = c.nossoNumero;
        EXPECT_EQ(t.CodigoBarra()->Codigo, c.codigo);
    }
}

TEST_F(CodBarTest, AmountRoundsHalfAwayFromZeroToCents) {
    struct Case {
        const char *name;
        qint64 raw;
        const char *valor;
    };
    // Raw amounts count ten-thousandths, so 1234550 is 123.4550, or 12345.5 cents, and becomes
    // 12346. The largest case, 99,999,999.99, fills all ten digits of the amount field.
    const Case cases[] = {
        {"half a cent up", 1234550, "0000012346"},
        {"just under half", 1234549, "0000012345"},
        {"largest amount", 999999999900LL, "9999999999"},
        {"zero", 0, "0000000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloPadrao(t, "341");
        t.ValorDocumento = Currency::fromRaw(c.raw);
        // The amount starts at index 9, after bank (3), currency (1), general digit (1) and
        // due-date factor (4).
        EXPECT_EQ(t.CodigoBarra()->Codigo.mid(9, 10), c.valor);
    }
}

// Guards the fault where such a code was drawn and printed as if it were valid.
TEST_F(CodBarTest, CodeThatIsNot44DigitsIsRefused) {
    struct Case {
        const char *name, *banco;
        std::function<void(TvxTitulo &)> setup;
        const char *message;
    };
    // Each case spoils one part of an otherwise valid title. 100,000,000.00 is 10000000000 cents,
    // one digit more than the field holds. A missing due date is the value 0, which is day zero of
    // TDateTime and therefore appears in the message as 30/12/1899. The last two cases separate a
    // wrong length from a right length with a character that is not a digit.
    const Case cases[] = {
        {"amount of eleven digits of cents", "341",
         [](TvxTitulo &t) { t.ValorDocumento = Currency::fromUnits(100000000); },
         "O valor do documento 100.000.000,00 do título (Nosso Número: 12345) não cabe no código de barras do banco 341"},
        {"negative amount", "341", [](TvxTitulo &t) { t.ValorDocumento = Currency::fromUnits(-1); },
         "O valor do documento -1,00 do título (Nosso Número: 12345) não cabe no código de barras do banco 341"},
        {"due date before the first base", "341",
         [](TvxTitulo &t) { t.DataVencimento = kf::rtl::EncodeDate(1997, 10, 2); },
         "A data de vencimento 02/10/1997 do título (Nosso Número: 12345) está fora do intervalo do fator de "
         "vencimento do código de barras do banco 341"},
        {"no due date", "341", [](TvxTitulo &t) { t.DataVencimento = 0; },
         "A data de vencimento 30/12/1899 do título (Nosso Número: 12345) está fora do intervalo do fator de "
         "vencimento do código de barras do banco 341"},
        {"free field of 24", "993", [](TvxTitulo &) { campoLivreDeTeste = QString(24, '1'); },
         "O campo livre do código de barras do banco 993 deve ter 25 dígitos (Nosso Número: 12345, campo livre: "
         "\"111111111111111111111111\")"},
        {"free field with letters", "993", [](TvxTitulo &) { campoLivreDeTeste = QString(24, '1') + "A"; },
         "O campo livre do código de barras do banco 993 deve ter 25 dígitos (Nosso Número: 12345, campo livre: "
         "\"111111111111111111111111A\")"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloPadrao(t, c.banco);
        // Runs after the standard fill so that its single change is what CodigoBarra meets.
        c.setup(t);
        try {
            const auto cb = t.CodigoBarra();
            // Without this a title that is accepted would pass the test in silence, as the message
            // is compared only in the handler.
            if (c.message) ADD_FAILURE() << "accepted " << cb->Codigo.toStdString();
        } catch (const kf::rtl::Exception &e) {
            if (c.message) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
            }
        }
    }
    // The counterpart to the refusals: the same bank with 25 digits goes through, so the two 993
    // cases above fail because of their field and not because of the bank.
    TvxTitulo t;
    PreencherTituloPadrao(t, "993");
    campoLivreDeTeste = QString(25, '7');
    EXPECT_NO_THROW(t.CodigoBarra()) << "a well-formed free field is accepted";
}

// Reading the bar code also writes ChaveASBACE on the title. For bank 021 it equals the free
// field, the 25 characters from index 19; for another bank the same read must empty it, or a title
// moved to bank 341 would carry the key of 021.
TEST_F(CodBarTest, AsbaceKeyOnlyForBanestes) {
    TvxTitulo t;
    PreencherTituloPadrao(t, "021");
    const QString campo = t.CodigoBarra()->Codigo.mid(19);
    EXPECT_EQ(t.ChaveASBACE, campo);
    t.Cedente.ContaBancaria.Banco.setCodigo("341");
    t.CodigoBarra();
    EXPECT_TRUE(t.ChaveASBACE.isEmpty());
}

// Guards the fault where a refused title kept the key of its previous, accepted read.
TEST_F(CodBarTest, RefusedTitleKeepsNoEarlierAsbaceKey) {
    TvxTitulo t;
    PreencherTituloPadrao(t, "021");
    t.CodigoBarra();
    // An ASSERT, because without a key in place the final check for an empty one would prove
    // nothing.
    ASSERT_EQ(t.ChaveASBACE, "0001234500000678901402115");
    // A negative amount makes the second read throw, so the key has to be cleared even though no
    // new code is produced.
    t.ValorDocumento = Currency::fromUnits(-1);
    EXPECT_THROW(t.CodigoBarra(), kf::rtl::Exception);
    EXPECT_TRUE(t.ChaveASBACE.isEmpty());
}

TEST(Barras, Interleaved2of5Elements) {
    struct Case {
        const char *name, *codigo, *barras;
    };
    // In the strings 0 is a narrow and 1 a wide element. A pair interleaves its digits, the first
    // in the bars and the second in the spaces: 1 is 10001 and 2 is 01001, which merge to 10 01 00
    // 00 11. A lone "1" is drawn as "01", with 00110 in the bars and 10001 in the spaces. One
    // character that is not a digit turns the whole result into "Erro".
    const Case cases[] = {
        {"empty: start and stop only", "", "0000100"},
        {"pair 1 2: bars of 1, spaces of 2", "12",
         "0000"
         "1001000011"
         "100"},
        {"odd count gets a leading 0", "1",
         "0000"
         "0100101001"
         "100"},
        {"pair 0 9", "09",
         "0000"
         "0001101100"
         "100"},
        {"non-digit", "12a4", "Erro"},
        {"blank is a non-digit", "1 ", "Erro"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxCobCodBar cb;
        cb.Codigo = c.codigo;
        EXPECT_EQ(cb.GetBarras(), c.barras);
    }
    TvxCobCodBar cb;
    cb.Codigo = QString(43, '5');
    // The leading 0 makes 44 digits, so the length is 4 + 220 + 3 = 227.
    EXPECT_EQ(cb.GetBarras().size(), 4 + 22 * 10 + 3) << "43 digits drawn as 22 pairs";
}

// Imagem writes the word "Erro" as text, and Qt needs a QGuiApplication before text can be painted
// on an image.
class ImagemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static, because QGuiApplication keeps a reference to argc and uses argv for as long as
        // it lives.
        static int argc = 1;
        static char name[] = "test_boleto";
        static char *argv[] = {name, nullptr};
        // Only one application object may exist in a process. When another test has already made
        // one, app stays null and the tear-down deletes nothing.
        if (!QGuiApplication::instance()) app = new QGuiApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    static inline QGuiApplication *app = nullptr;
};

TEST_F(ImagemTest, BarsAsPixelColumns) {
    TvxCobCodBar cb;
    cb.Codigo = "12"; // elements 0000 1001000011 100
    const QImage img = cb.Imagem();
    ASSERT_EQ(img.height(), 50);
    // A narrow element is 1 pixel wide and a wide one 3, so the width is 4 + 18 + 5 = 27.
    ASSERT_EQ(img.width(), 4 + (3 + 1 + 1 + 3 + 1 + 1 + 1 + 1 + 3 + 3) + (3 + 1 + 1));
    // The rows sampled below differ on purpose: a bar has to run through the full height of 50.
    auto black = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    // start: narrow black, white, black, white
    EXPECT_TRUE(black(0, 0));
    EXPECT_FALSE(black(1, 0));
    EXPECT_TRUE(black(2, 49));
    EXPECT_FALSE(black(3, 25));
    // first digit pair: element 4 is wide (3 px) and black
    EXPECT_TRUE(black(4, 10) && black(5, 10) && black(6, 10));
    // Column 7 is the first space of the pair, narrow because the code of 2 starts with a narrow
    // element.
    EXPECT_FALSE(black(7, 10));
    TvxCobCodBar empty;
    // Start and stop alone: 4 pixels, then 3 + 1 + 1.
    EXPECT_EQ(empty.Imagem().width(), 9);
}

TEST_F(ImagemTest, NonDigitShowsErro) {
    TvxCobCodBar cb;
    cb.Codigo = "12x";
    const QImage img = cb.Imagem();
    ASSERT_EQ(img.height(), 50);
    ASSERT_GT(img.width(), 0);
    // Counts dark pixels instead of comparing an image, since the shape of the letters depends on
    // the font in use.
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
    EXPECT_GT(dark, 0) << "the word is written";
    // The start pattern's first bar would blacken column 0 down to the last row, so a white pixel
    // there shows that bars were not drawn.
    EXPECT_EQ(qGray(img.pixel(0, 49)), 255) << "no bars drawn";
}
