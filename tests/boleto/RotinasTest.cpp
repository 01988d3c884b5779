// Text fitting, check digits, the due-date factor and the bank code's normalising writer.

#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "boleto/vxCobranca.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"

using namespace kf::boleto;
using kf::rtl::EncodeDate;
using kf::rtl::EncodeDateTime;

// The cases fix the order of work: trim, drop accents, upper-case, then pad or cut to width
// characters. Left alignment pads and cuts on the right, right alignment on the left, so "123456"
// at width 4 gives "1234" or "3456".
TEST(Formatar, FitsFillsAndBlanks) {
    struct Case {
        const char *name;
        const char *text;
        int width;
        bool left;
        char16_t fill;
        const char *expected;
    };
    // The fill has rules of its own: '*' is kept inside a text but pads as a blank, and 'x' pads
    // as X. Characters without a plain form each become one blank, so later columns keep their
    // place. Blanking comes after trimming, or the "?" case would lose its leading blank.
    const Case cases[] = {
        {"accents off, symbol fill becomes blank", "ação", 6, true, u'*', "ACAO  "},
        {"number right-aligned with zeros", "12", 5, false, u'0', "00012"},
        {"right-aligned keeps the rightmost", "123456", 4, false, u'0', "3456"},
        {"left-aligned keeps the leftmost", "123456", 4, true, u' ', "1234"},
        {"lower-case accents upper-cased first", "ãé", 4, true, u' ', "AE  "},
        {"trimmed before fitting", "  ab  ", 4, false, u'0', "00AB"},
        {"letter fill upper-cased", "ab", 4, false, u'x', "XXAB"},
        {"other digit as fill", "1", 3, false, u'5', "551"},
        {"empty text is a run of fill", "", 3, false, u'0', "000"},
        {"width 0", "abc", 0, true, u' ', ""},
        {"letters without a plain form blanked", "AÅBÆCÐD×EØF", 11, true, u' ', "A B C D E F"},
        {"question mark and tab blanked, marks kept", "?é#a\tb", 6, true, u' ', " E#A B"},
        {"every mark of the allowed set kept", "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>", 31, true, u' ',
         "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>"},
        {"cedilla, tilde n, diaeresis", "çñüÿ", 4, true, u' ', "CNU "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Formatar(QString::fromUtf8(c.text), c.width, c.left, QChar(c.fill)), QString::fromUtf8(c.expected));
    }
}

// Modulo10 weights the digits 2, 1, 2... from the right and adds the digits of each product: "18"
// gives 1+6 and 1, sum 8, digit 10-8 = 2. Modulo11 climbs from 2 to the base and starts again:
// nine ones at base 9 give 44+2 = 46, remainder 2, digit 9. With the last argument true the bare
// remainder comes back, which can be "10".
TEST(DigitRoutines, KnownAnswers) {
    struct Case {
        const char *name;
        std::function<QString()> run;
        const char *expected;
    };
    // Resto0 differs from Modulo11 at remainder 0, which gives 1 instead of 0. Remainder 1 gives 0
    // in both, because 11-1 = 10 does not fit one digit.
    const Case cases[] = {
        {"mod10 single 2", [] { return Modulo10("2"); }, "6"},
        {"mod10 product 10 adds its digits", [] { return Modulo10("5"); }, "9"},
        {"mod10 sum multiple of 10 gives 0", [] { return Modulo10("0"); }, "0"},
        {"mod10 product 16 adds 1+6", [] { return Modulo10("18"); }, "2"},
        {"mod10 weights alternate from the right", [] { return Modulo10("91"); }, "9"},
        {"mod11 remainder 0 gives 0", [] { return Modulo11("0", 9, false); }, "0"},
        {"mod11 raw remainder 0", [] { return Modulo11("0", 9, true); }, "0"},
        {"mod11 remainder 1 gives 0", [] { return Modulo11("6", 9, false); }, "0"},
        {"mod11 raw remainder 10 is two characters", [] { return Modulo11("5", 9, true); }, "10"},
        {"mod11 remainder 10 gives 1", [] { return Modulo11("5", 9, false); }, "1"},
        {"mod11 weights cycle 2..9 then 2", [] { return Modulo11("111111111", 9, false); }, "9"},
        {"mod11 base 7 cycles earlier", [] { return Modulo11("11111111", 7, true); }, "10"},
        {"bank 237 digit", [] { return Modulo11("237", 9, false); }, "2"},
        {"peso9 remainder 1", [] { return Modulo11Peso9("6"); }, "0"},
        {"peso9 remainder 2", [] { return Modulo11Peso9("1"); }, "9"},
        {"resto0 remainder 0 gives 1", [] { return Modulo11Resto0("0", 9, false); }, "1"},
        {"resto0 remainder 1 gives 0", [] { return Modulo11Resto0("6", 9, false); }, "0"},
        {"resto0 other remainder", [] { return Modulo11Resto0("1", 9, false); }, "9"},
        {"resto0 raw", [] { return Modulo11Resto0("5", 9, true); }, "10"},
        {"1973 first digit weight 0", [] { return Modulo10Pesos1973("9"); }, "0"},
        {"1973 sum mod 10, no complement", [] { return Modulo10Pesos1973("012"); }, "9"},
        {"1973 all 21 weights", [] { return Modulo10Pesos1973("111111111111111111111"); }, "0"},
        {"1973 empty", [] { return Modulo10Pesos1973(""); }, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(), QString::fromUtf8(c.expected));
    }
}

// Each input has 'a' as its one character that is not a digit, so the message taken from
// StrToInt("a") serves for all the routines in the table.
TEST(DigitRoutines, NonDigitRaisesConversionError) {
    QString expected;
    try {
        kf::rtl::StrToInt("a");
    } catch (const kf::rtl::EConvertError &e) {
        expected = e.Message();
    }
    // Also stops the test when StrToInt did not throw, since expected would then still be empty.
    ASSERT_FALSE(expected.isEmpty());
    struct Case {
        const char *name;
        std::function<QString()> run;
    };
    const Case cases[] = {
        {"mod10", [] { return Modulo10("12a"); }},
        {"mod11", [] { return Modulo11("a12", 9, false); }},
        {"peso9", [] { return Modulo11Peso9("1a"); }},
        {"1973", [] { return Modulo10Pesos1973("a"); }},
        {"resto0", [] { return Modulo11Resto0("a", 9, true); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.run();
            ADD_FAILURE() << "no error";
        } catch (const kf::rtl::EConvertError &e) {
            EXPECT_EQ(e.Message(), expected);
        }
    }
    EXPECT_THROW(Modulo10("1 2"), kf::rtl::EConvertError) << "a blank is not a digit";
}

// The routine has 21 weights, so a 22nd digit has none. The message must name both the limit and
// the length received. EConvertError is caught first so that a conversion error fails the test
// instead of having its text examined.
TEST(DigitRoutines, Pesos1973RefusesMoreThan21Digits) {
    try {
        Modulo10Pesos1973(QString(22, QLatin1Char('1')));
        FAIL() << "no error";
    } catch (const kf::rtl::EConvertError &) {
        FAIL() << "must not be read as a conversion error";
    } catch (const kf::rtl::Exception &e) {
        EXPECT_TRUE(e.Message().contains("21")) << e.what();
        EXPECT_TRUE(e.Message().contains("22")) << e.what();
    }
}

// The factor counts days from 07/10/1997 up to 9999 on 21/02/2025 and restarts at 1000 the next
// day, so 01/03/2025, seven days after the restart, gives 1007. The time of day is the fraction of
// the double; rounding 23:59 up would move the last day into the new base.
TEST(CalcularFatorVencimento, AcrossBothBases) {
    struct Case {
        const char *name;
        double date;
        const char *factor;
        const char *fitted;
    };
    const Case cases[] = {
        {"first base day", EncodeDate(1997, 10, 7), "0", "0000"},
        {"factor 1000 of the first base", EncodeDate(2000, 7, 3), "1000", "1000"},
        {"last day of the first base", EncodeDate(2025, 2, 21), "9999", "9999"},
        {"last day with a time of day", EncodeDateTime(2025, 2, 21, 23, 59, 0, 0), "9999", "9999"},
        {"new base restarts at 1000", EncodeDate(2025, 2, 22), "1000", "1000"},
        {"new base with a time of day", EncodeDateTime(2025, 2, 22, 18, 0, 0, 0), "1000", "1000"},
        {"a week later", EncodeDate(2025, 3, 1), "1007", "1007"},
        {"last day of the new base", EncodeDate(2049, 10, 13), "9999", "9999"},
        {"five digits keep the rightmost four", EncodeDate(2049, 10, 14), "10000", "0000"},
        {"before the first base", EncodeDate(1997, 10, 2), "-5", "00-5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString f = CalcularFatorVencimento(c.date);
        EXPECT_EQ(f, QString::fromLatin1(c.factor));
        // The four-character field loses information: 10000 is fitted as 0000, the same as the
        // first base day.
        EXPECT_EQ(Formatar(f, 4, false, QLatin1Char('0')), QString::fromLatin1(c.fitted));
    }
}

// The result runs unchanged from the first hyphen or digit 1 to 9 to the end, so "0a1b" loses the
// a but keeps the b.
TEST(RemoverZerosEsquerda, StartsAtHyphenOrNonZeroDigit) {
    struct Case {
        const char *name, *text, *expected;
    };
    const Case cases[] = {
        {"leading zeros", "000123", "123"}, {"hyphen", "00-5", "-5"},
        {"all zeros", "0000", ""},          {"empty", "", ""},
        {"letters skipped", "0a1b", "1b"},  {"inner zeros kept", "1002", "1002"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RemoverZerosEsquerda(c.text), QString::fromLatin1(c.expected));
    }
}

// The digit is worked out from the stored code, not the written one: "1234" is stored as 234, sum
// 4x2+3x3+2x4 = 25, remainder 3, digit 8. Code 341 departs from this rule: its sum 23 leaves 1,
// which would give 0 and not 7.
TEST(TvxBanco, CodigoIsNormalisedToThreeCharacters) {
    struct Case {
        const char *name, *written, *stored, *digit;
    };
    const Case cases[] = {
        {"one digit", "1", "001", "9"},
        {"zero", "0", "", ""},
        {"two zeros", "00", "", ""},
        {"empty", "", "", ""},
        {"four digits keep the last three", "1234", "234", "8"},
        {"blanks trimmed", " 41 ", "041", "8"},
        {"Bradesco digit", "237", "237", "2"},
        {"Itau digit", "341", "341", "7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxBanco b;
        // Setting a code first makes the cases with empty results prove that old values are
        // cleared.
        b.setCodigo("999");
        b.setCodigo(c.written);
        EXPECT_EQ(b.Codigo(), QString::fromLatin1(c.stored));
        EXPECT_EQ(b.Digito(), QString::fromLatin1(c.digit));
    }
}
