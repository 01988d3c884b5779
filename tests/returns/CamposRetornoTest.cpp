// The fields of a return line read as bytes: each case is a field as a bank writes it and the value
// (or the error) its text gives, written out by hand from the layout's rules.

#include "returns/CamposRetorno.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/TextFile.h"

#include <gtest/gtest.h>

#include <optional>

namespace kf::returns {
namespace {

// Gives the message of the conversion error f raises, or an empty text when it raises none, so a
// call that wrongly succeeds fails the comparison with the expected message. Exceptions of other
// types are not caught here and fail the test themselves.
QString erro(const std::function<void()> &f) {
    try {
        f();
    } catch (const rtl::EConvertError &e) {
        return e.Message();
    }
    return QString();
}

// Positions count from 1 and include both ends. BytesBrutos gives the bytes as they stand and
// Bytes trims blanks and control bytes from them: {3, 6} is "AB", a blank and 0x01, and only "AB"
// is left. A range beyond the 12 bytes of the line is shortened or empty, not an error.
TEST(CamposRetorno, FieldsAreCutAndTrimmedAsBytes) {
    // The literal is split because C and D are hexadecimal digits: in one piece they would be read
    // as part of the \x01 escape.
    const QByteArray linha("  AB \x01"
                           "CD\xA0\tEF");
    struct Caso {
        Posicao em;
        QByteArray bruto, aparado;
    } const casos[] = {
        {{1, 4}, "  AB", "AB"},
        {{3, 6}, "AB \x01", "AB"},
        {{7, 10}, "CD\xA0\t", "CD\xA0"}, // the no-break space is above the blank: it stays
        {{10, 20}, "\tEF", "EF"},        // the line ends first
        {{13, 14}, "", ""},              // past the end
        {{0, 0}, "", ""},                // no such field
        {{1, 2}, "  ", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.em.primeira);
        EXPECT_EQ(BytesBrutos(linha, c.em), QByteArrayView(c.bruto));
        EXPECT_EQ(Bytes(linha, c.em), QByteArrayView(c.aparado));
    }
}

// The field is decoded with the ANSI code page and the constant as Latin-1, so equal bytes do not
// always mean equal text: 0xE9 is the same letter in both, 0x80 is not. The whole field must
// match, so "5" is not equal to "52".
TEST(CamposRetorno, ComparesTheDecodedTextWithALatin1Constant) {
    struct Caso {
        QByteArray campo;
        const char *valor;
        bool igual;
    } const casos[] = {
        {"52", "52", true},       {"52", "53", false},    {"5", "52", false},
        {"", "", true},           {"\xC7", "\xC7", true}, // Ç in both code pages
        {"\x80", "\x80", false},                          // the euro sign is not the control U+0080
        {"\x81", "\x81", true},                           // undefined in the code page: the control of the same value
        {"A\xE9", "A\xE9", true},
    };
    for (const Caso &c : casos) {
        // Traced in hexadecimal because several of the fields are not readable as text.
        SCOPED_TRACE(c.campo.toHex().constData());
        EXPECT_EQ(Igual(c.campo, c.valor), c.igual);
    }
}

// The decimal sign is the comma, so "1.5" is refused while "12,5" is read. Nineteen nines are more
// than a double can hold exactly and become the nearest one, 1e19. The error quotes the decoded
// field, which is why the expected messages are written in UTF-8: byte 0xB2 appears there as its
// two bytes C2 B2.
TEST(CamposRetorno, NumbersAreTheTextsNumbers) {
    struct Caso {
        QByteArray campo;
        std::optional<double> valor; // none: not a number
        const char *mensagem;
    } const casos[] = {
        {"000000000025000", 25000, ""},
        {"0", 0, ""},
        {"00000000000000000000", 0, ""},
        {"00000000000005000000", 5000000, ""},
        {"9999999999999999999", 1e19, ""},
        {"12345678901234567890", 12345678901234567890.0, ""},
        {"-12", -12, ""},
        {"+7", 7, ""},
        {"12,5", 12.5, ""},
        {" 12", 12, ""},
        {"1.5", std::nullopt, "'1.5' is not a valid floating point value"},
        {"", std::nullopt, "'' is not a valid floating point value"},
        {"1 2", std::nullopt, "'1 2' is not a valid floating point value"},
        {"12\xB2", std::nullopt, "'12\xC2\xB2' is not a valid floating point value"},
        {"\x80"
         "10",
         std::nullopt,
         "'\xE2\x82\xAC"
         "10' is not a valid floating point value"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo.constData());
        // No case expects -1, so a call that reports success without storing a value is noticed.
        double v = -1;
        // TentaNumero reports failure by its result and Numero by an exception; both have to agree
        // on each field.
        EXPECT_EQ(TentaNumero(c.campo, v), c.valor.has_value());
        if (c.valor) {
            EXPECT_EQ(v, *c.valor);
            EXPECT_EQ(Numero(c.campo), *c.valor);
        } else {
            EXPECT_EQ(erro([&] { Numero(c.campo); }), QString::fromUtf8(c.mensagem));
        }
    }
}

// Accepts digits alone: no sign, no blank, no empty field. At most 19 digits count after the
// leading zeros, since any 19-digit number fits in 64 unsigned bits. Hence 10000000000000000000 is
// refused for its 20 digits although the type could hold it.
TEST(CamposRetorno, PlainDigitsAreReadWithoutAText) {
    struct Caso {
        QByteArray campo;
        std::optional<quint64> valor;
    } const casos[] = {
        {"0", 0},
        {"0000000341", 341},
        {"00000000000000000000123", 123}, // leading zeros do not count
        {"9999999999999999999", 9999999999999999999ull},
        {"10000000000000000000", std::nullopt}, // 20 digits
        {"", std::nullopt},
        {"12 ", std::nullopt},
        {"-1", std::nullopt},
        {"1\xB9", std::nullopt}, // superscript one
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo.constData());
        quint64 v = 0;
        EXPECT_EQ(SoDigitos(c.campo, v), c.valor.has_value());
        if (c.valor) {
            EXPECT_EQ(v, *c.valor);
        }
        // The same field as its text.
        quint64 t = 0;
        // The overload for text must decide as the one for bytes does; byte 0xB9 decodes to a
        // superscript one, which is not a digit there either. The decoded string is a temporary,
        // and the view of it is valid only within this call.
        EXPECT_EQ(SoDigitos(QStringView(rtl::DecodeAnsi(c.campo)), t), c.valor.has_value());
        if (c.valor) {
            EXPECT_EQ(t, *c.valor);
        }
    }
}

// The range is that of a 32-bit int: 2147483647 is read and the next number is an error, not a
// wrapped value. Leading zeros are no hindrance.
TEST(CamposRetorno, IntegersAreTheTextsIntegers) {
    struct Caso {
        QByteArray campo;
        std::optional<int> valor;
        const char *mensagem;
    } const casos[] = {
        {"341", 341, ""},
        {"0000000341", 341, ""},
        {"2147483647", 2147483647, ""},
        {"-5", -5, ""},
        {"2147483648", std::nullopt, "'2147483648' is not a valid integer value"},
        {"", std::nullopt, "'' is not a valid integer value"},
        {"3A", std::nullopt, "'3A' is not a valid integer value"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo.constData());
        if (c.valor) {
            EXPECT_EQ(Inteiro(c.campo), *c.valor);
        } else {
            EXPECT_EQ(erro([&] { Inteiro(c.campo); }), QString::fromUtf8(c.mensagem));
        }
    }
}

// The two fields are read as one number with a comma between them, which the messages show: "1a"
// and "00" are reported as '1a,00'. One side may be empty, so "" and "45" give 0.45, but with both
// empty only the comma is left and that is an error.
TEST(CamposRetorno, AmountsWithDecimalsJoinTheirTwoFields) {
    struct Caso {
        QByteArray inteiros, decimais;
        std::optional<double> valor;
        const char *mensagem;
    } const casos[] = {
        {"123", "45", 123.45, ""},
        {"0", "05", 0.05, ""},
        {"0000000000123", "40", 123.4, ""},
        {"000000000001234", "56", 1234.56, ""}, // beyond fifteen digits joined: the text's way
        {"", "45", 0.45, ""},
        {"12", "", 12, ""},
        {"1a", "00", std::nullopt, "'1a,00' is not a valid floating point value"},
        {"", "", std::nullopt, "',' is not a valid floating point value"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.inteiros.constData());
        if (c.valor) {
            // The doubles are compared exactly, so the result must be the very value the literal
            // has and not one close to it.
            EXPECT_EQ(NumeroComDecimais(c.inteiros, c.decimais), *c.valor);
        } else {
            EXPECT_EQ(erro([&] { NumeroComDecimais(c.inteiros, c.decimais); }), QString::fromUtf8(c.mensagem));
        }
    }
}

// Whatever the order in the field, the message shows day, month and year with slashes: "20261301"
// is reported as '01/13/2026'. DDMMAA20 puts 20 before the two-digit year, so "250326" is in 2026.
// Days are checked against the calendar: 29 February passes in 2024 and fails in 2025.
TEST(CamposRetorno, DatesInEachFormat) {
    struct Caso {
        FormatoData formato;
        QByteArray campo;
        int ano, mes, dia; // 0: no date
        const char *mensagem;
    } const casos[] = {
        {FormatoData::DDMMAAAA, "25032026", 2026, 3, 25, ""},
        {FormatoData::DDMMAAAA, "29022024", 2024, 2, 29, ""},
        {FormatoData::DDMMAAAA, "29022025", 0, 0, 0, "'29/02/2025' is not a valid date"},
        {FormatoData::DDMMAAAA, "31042026", 0, 0, 0, "'31/04/2026' is not a valid date"},
        {FormatoData::DDMMAAAA, "25132026", 0, 0, 0, "'25/13/2026' is not a valid date"},
        {FormatoData::DDMMAAAA, "00032026", 0, 0, 0, "'00/03/2026' is not a valid date"},
        {FormatoData::DDMMAAAA, "25 32026", 0, 0, 0, "'25/ 3/2026' is not a valid date"},
        {FormatoData::DDMMAAAA, "", 0, 0, 0, "'//' is not a valid date"},
        {FormatoData::AAAAMMDD, "20260325", 2026, 3, 25, ""},
        {FormatoData::AAAAMMDD, "20261301", 0, 0, 0, "'01/13/2026' is not a valid date"},
        {FormatoData::DDMMAA20, "250326", 2026, 3, 25, ""},
        {FormatoData::DDMMAA20, "310226", 0, 0, 0, "'31/02/2026' is not a valid date"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo.constData());
        rtl::TDateTime data = -1;
        // TentaData answers false where Data raises the error, so each bad field is tried both
        // ways.
        EXPECT_EQ(TentaData(c.formato, c.campo, data), c.ano != 0);
        if (c.ano != 0) {
            EXPECT_EQ(data, rtl::EncodeDate(c.ano, c.mes, c.dia));
            EXPECT_EQ(Data(c.formato, c.campo), rtl::EncodeDate(c.ano, c.mes, c.dia));
        } else {
            EXPECT_EQ(erro([&] { Data(c.formato, c.campo); }), QString::fromUtf8(c.mensagem));
        }
    }
}

// The window begins 50 years before the clock's year: with 2026 it starts at 1976. So 77 gives
// 1977, while 75 would fall before it and becomes 2075.
TEST(CamposRetorno, TwoDigitYearsTakeTheCenturyFromTheClock) {
    // A fixed clock keeps the expected centuries from depending on the year in which the test is
    // run.
    rtl::setClock([] { return rtl::EncodeDate(2026, 6, 1); });
    struct Caso {
        FormatoData formato;
        QByteArray campo;
        int ano, mes, dia;
    } const casos[] = {
        {FormatoData::DDMMAA, "250326", 2026, 3, 25},
        {FormatoData::DDMMAA, "250377", 1977, 3, 25}, // within 50 years before the clock's year
        {FormatoData::AAMMDD, "750325", 2075, 3, 25},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo.constData());
        rtl::TDateTime data = -1;
        EXPECT_TRUE(TentaData(c.formato, c.campo, data));
        EXPECT_EQ(data, rtl::EncodeDate(c.ano, c.mes, c.dia));
    }
    // The clock is shared by the whole process, so the fixed one is taken away again for the tests
    // that follow.
    rtl::setClock({});
}

// The field's digits are joined with slashes before they are read as a date. With the separator
// set to a hyphen that text is no longer a date, so fields that are valid in the earlier test are
// refused here, in either order of day and year.
TEST(CamposRetorno, DatesFollowTheDateSeparatorSetting) {
    // The slashes the field is given are the date separator only when it is the slash.
    rtl::FormatSettings &f = rtl::formatSettings();
    // The settings are reached by reference and outlive this test, so the old separator is kept
    // and put back at the end. The checks between are EXPECTs, which do not return early and skip
    // that step.
    const QChar antes = f.DateSeparator;
    f.DateSeparator = QLatin1Char('-');
    rtl::TDateTime data = -1;
    EXPECT_FALSE(TentaData(FormatoData::DDMMAAAA, "25032026", data));
    EXPECT_FALSE(TentaData(FormatoData::AAAAMMDD, "20260325", data));
    f.DateSeparator = antes;
}

} // namespace
} // namespace kf::returns
