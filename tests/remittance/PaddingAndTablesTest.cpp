/*
 * Checks how the lines of a CNAB 240 remittance are built, from single values up to the banks'
 * record tables. The conversion tests pin what is written for postal codes, digits, dates, keys
 * and padded text. The record tests describe small records with Campo rows and hold two routes to
 * the same line: montaRegistro returns it as text, while PlanoRegistro::monta appends its bytes to
 * a buffer, and both must agree. The override tests cover RegistroDerivado, which lays new fields
 * over a base record, and then look up fields in the Itaú and Santander tables by column. Expected
 * values are written out by hand, so a changed rule fails here.
 */
#include "remittance/tables/CamposCnab240.h"
#include "remittance/tables/LayoutCnab240.h"
#include "remittance/tables/LayoutItau.h"
#include "remittance/tables/LayoutSantander.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSantander.h"
#include "remittance/engine/MotorCnab240.h"
#include "remittance/tables/RegistrosRemessa.h"
#include "remittance/engine/RotinasRemessa.h"

#include "QtPrinters.h"
#include "platform/rtl/TextFile.h"

#include <gtest/gtest.h>

#include <string>

namespace kf::remittance {
namespace {

// The payee's postal code as segment B writes it: its digits without leading zeros, the first 8,
// zero-filled to 8.
TEST(Padding, PostalCodeOfEightDigits) {
    // The rows fix the order of the steps: leading zeros go first, then the cut to 8, then the
    // fill. "0123456789" becomes 123456789 and then 12345678; a cut made first would give
    // 01234567. "00012-345" loses its three zeros, leaves 12345 and gets them back as 00012345.
    struct Case {
        const char *name;
        const char *texto;
        const char *esperado;
    } cases[] = {
        {"a code with its dash", "01310-100", "01310100"},
        {"a code short of its leading zero", "1310100", "01310100"},
        {"leading zeros dropped, then filled again", "00012-345", "00012345"},
        {"zeros among separators before the first digit", "0.0-12", "00000012"},
        {"zeros after the first digit kept", "10000-000", "10000000"},
        {"nine digits: the first eight", "123456789", "12345678"},
        {"a leading zero before nine digits does not count", "0123456789", "12345678"},
        {"letters and spaces dropped", "CEP 04.567-000", "04567000"},
        {"no digits", "sem cep", "00000000"},
        {"null", nullptr, "00000000"},
        {"only zeros", "000-00", "00000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The null row is passed as a default QString, so a missing code is tried as well as a
        // text that has no digits. Both must give eight zeros, because the field keeps its width
        // even when the payee has no postal code.
        EXPECT_EQ(cnab240::campos::cep8(c.texto ? QString::fromUtf8(c.texto) : QString()),
                  QString::fromLatin1(c.esperado));
    }
}

// Segment B's postal code (118-122) and its complement (123-125): the first 5 and the last 3 of the
// 8 digits.
TEST(Padding, PostalCodeParts) {
    // The parts are taken from the filled 8 digits and not from the text as typed. "12" is first
    // 00000012, so its parts are 00000 and 012; splitting the raw digits would put 12 in the first
    // part and leave the complement empty.
    struct Case {
        const char *name;
        const char *texto;
        const char *cep, *complemento;
    } cases[] = {
        {"a code with its dash", "01310-100", "01310", "100"},
        {"a code short of its leading zero", "1310100", "01310", "100"},
        {"nine digits: the first eight", "123456789", "12345", "678"},
        {"two digits", "12", "00000", "012"},
        {"no digits", "sem cep", "00000", "000"},
        {"null", nullptr, "00000", "000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString texto = c.texto ? QString::fromUtf8(c.texto) : QString();
        // The second argument is the offset into the 8 digits, counted from 0, and the third is
        // the number of digits taken. Offsets 0 and 5 with lengths 5 and 3 meet without a gap or
        // an overlap.
        EXPECT_EQ(cnab240::campos::cep8(texto, 0, 5), QString::fromLatin1(c.cep));
        EXPECT_EQ(cnab240::campos::cep8(texto, 5, 3), QString::fromLatin1(c.complemento));
    }
}

// The digits of a text, the first n of them, as the CNPJ and contributor fields read them; only
// 0 to 9 are digits.
TEST(Padding, FirstDigitsOfAText) {
    // The result is not padded: "12345" with n = 14 stays five digits long, and a text without
    // digits gives an empty string, so filling is left to the caller. The limit counts digits
    // kept, not characters read, which is why the 15 digits of "123.456.789-012.345" survive the
    // marks between them.
    struct Case {
        const char *name;
        const char *texto;
        int n;
        const char *esperado;
    } cases[] = {
        {"a CNPJ with its marks", "11.222.333/0001-81", 14, "11222333000181"},
        {"digits alone, shorter than n", "12345", 14, "12345"},
        {"digits alone, exactly n", "12345678901234", 14, "12345678901234"},
        {"digits alone, longer than n: the first n", "1234567890123456", 14, "12345678901234"},
        {"marks among more digits than n", "123.456.789-012.345", 15, "123456789012345"},
        {"no digits", "sem numero", 14, ""},
        {"empty", "", 14, ""},
        {"null", nullptr, 14, ""},
        {"other scripts' digits are no digits", "1\u0662\u0663 4", 14, "14"},
        {"a full-width digit is no digit",
         "\uFF15"
         "5",
         14, "5"},
    };
    // QChar::isDigit accepts the Arabic-Indic and full-width digits used in two of the rows, so a
    // filter built on it would let them through. They have to be dropped like letters, which
    // leaves 14 and 5.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString texto = c.texto ? QString::fromUtf8(c.texto) : QString();
        EXPECT_EQ(cnab240::campos::digitos(texto, c.n), QString::fromLatin1(c.esperado));
    }
}

// A date field's digits: a null date writes nothing, day 0 (30 December 1899) is a date like any other.
TEST(Padding, DateDigitsOfARow) {
    // Days are counted from 30 December 1899, with the time of day as the fraction: 46095 is 14
    // March 2026 and 46095.75 is 18:00 on the same day, so both give 14032026. Null has to be told
    // apart by the variant being null, since as a number it would be 0 and pass for day 0.
    struct Case {
        const char *name;
        QVariant valor;
        const char *esperado;
    } cases[] = {
        {"a payment date", QVariant(46095.0), "14032026"},
        {"day 0 is a date", QVariant(0.0), "30121899"},
        {"null writes nothing", QVariant(), ""},
        {"a date with a time of day", QVariant(46095.75), "14032026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MapItemRow linha{{"dia", c.valor}};
        EXPECT_EQ(cnab240::Data(linha, QStringLiteral("dia")), QString::fromLatin1(c.esperado));
    }
}

// The records of a run write a few days over and over, one after the other: each read gives its own
// day's digits whatever the days read before it.
TEST(Padding, DateDigitsOfRowsReadOneAfterTheOther) {
    // The order of the rows is the test. Days come back after others were read, null follows a
    // real day and must not repeat its digits, and 0.0 stands between two nulls, so a null and day
    // 0 must not be taken for each other. 46097.5 has to match the earlier 46097.0, and -1.0 is
    // the day before day 0.
    struct Leitura {
        QVariant valor;
        const char *esperado;
    } leituras[] = {
        {QVariant(46095.0), "14032026"}, {QVariant(46095.0), "14032026"},
        {QVariant(46096.0), "15032026"}, {QVariant(46095.0), "14032026"},
        {QVariant(46096.0), "15032026"}, {QVariant(46097.0), "16032026"},
        {QVariant(46095.0), "14032026"}, {QVariant(), ""},
        {QVariant(0.0), "30121899"},     {QVariant(), ""},
        {QVariant(46097.5), "16032026"}, {QVariant(-1.0), "29121899"},
        {QVariant(46096.0), "15032026"}, {QVariant(0.0), "30121899"},
    };
    int i = 0;
    for (const Leitura &l : leituras) {
        // The trace is the position in the list, because a wrong result here may depend on the
        // reads before it and not just on the row's own value.
        SCOPED_TRACE(i++);
        const MapItemRow linha{{"dia", l.valor}};
        EXPECT_EQ(cnab240::Data(linha, QStringLiteral("dia")), QString::fromLatin1(l.esperado));
    }
}

// The check digits of the payee's account (segment A 042 and 043): the first and the second
// character of the text without the blanks at its ends.
TEST(Padding, CharacterOfATrimmedText) {
    struct Case {
        const char *name;
        const char *texto;
        int i;
        const char *esperado;
    } cases[] = {
        {"the first", "4X", 0, "4"},
        {"the second", "4X", 1, "X"},
        {"blanks at the ends do not count", "  4X ", 0, "4"},
        {"the second after leading blanks", " \t4X\n", 1, "X"},
        {"a blank inside counts", " 4 X ", 1, " "},
        {"the last ASCII character", "0\x7f", 1, "\x7f"},
        {"a letter past ASCII", "0\u00c7", 1, "\u00c7"},
        {"the first character past ASCII", "\u00801", 0, "\u0080"},
        {"past the trimmed text", " 4  ", 1, ""},
        {"blanks only", "   ", 0, ""},
        {"empty", "", 0, ""},
        {"null", nullptr, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The expected text is decoded as UTF-8, unlike in the tests above, because some rows
        // expect a character past ASCII. U+00C7 takes two bytes there, and reading them as Latin-1
        // would make two characters of it.
        EXPECT_EQ(cnab240::campos::caractereAparado(c.texto ? QString::fromUtf8(c.texto) : QString(), c.i),
                  QString::fromUtf8(c.esperado));
    }
}

// An item's key (SeuNumero): tipo followed by its sequence, without the blanks at the key's ends.
TEST(Padding, ItemKey) {
    // Trimming is applied once, to the joined key, and not to each part: " D" and "12 " join to "
    // D12 " and give D12, while "D " and "12" keep the blank between them. The sequence may come
    // as a number, and 1234.0 must be written without a decimal part.
    struct Case {
        const char *name;
        QVariant tipo, sequencial;
        const char *esperado;
    } cases[] = {
        {"a title", "D", 1234.0, "D1234"},          {"a transfer", "T", "77", "T77"},
        {"blanks at the ends", " D", "12 ", "D12"}, {"a blank between them stays", "D ", "12", "D 12"},
        {"no tipo", QVariant(), "5", "5"},          {"no sequence", "D", QVariant(), "D"},
        {"neither", QVariant(), QVariant(), ""},    {"blanks only", " ", " ", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MapItemRow item{{"tipo", c.tipo}, {"sequencial_item_pagamento", c.sequencial}};
        EXPECT_EQ(cnab240::ChaveItem(item), QString::fromLatin1(c.esperado));
    }
}

// ZerosEsquerda fills on the left and EspacosDireita on the right, and both return a text that
// already reaches the width unchanged. The width is thus a minimum: 12345 in a field of 3 stays
// whole and pushes the rest of the line to the right instead of losing digits.
TEST(Padding, NeverCuts) {
    struct Case {
        const char *name;
        bool zeros;
        const char *texto;
        int tamanho;
        const char *esperado;
    } cases[] = {
        {"zeros fill a short number", true, "7", 3, "007"},
        {"zeros leave a long number whole", true, "12345", 3, "12345"},
        {"zeros leave an exact width alone", true, "123", 3, "123"},
        {"zeros fill an empty text", true, "", 4, "0000"},
        {"spaces fill a short text", false, "AB", 4, "AB  "},
        {"spaces leave a long text whole", false, "ABCDE", 4, "ABCDE"},
        {"lengths count characters, not bytes", false, "ÇÃ", 3, "ÇÃ "},
        {"a zero or negative width changes nothing", true, "12", 0, "12"},
    };
    // Widths are compared with the decoded text. "ÇÃ" is two characters but four bytes in UTF-8,
    // so a width of 3 adds one blank; counted in bytes it would seem full and get none.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString t = QString::fromUtf8(c.texto);
        EXPECT_EQ((c.zeros ? ZerosEsquerda(t, c.tamanho) : EspacosDireita(t, c.tamanho)),
                  QString::fromUtf8(c.esperado));
    }
}

// An override may take the place of one or more base fields as long as it leaves no column of a
// touched field uncovered. Anything else would leave a gap or a double claim in the line, so
// RegistroDerivado throws std::logic_error while it is being built, before a record can be
// written.
TEST(RecordOverrides, ReplaceWholeFieldsAndRefuseAHalfCoveredOne) {
    // The base covers columns 1 to 12 without gaps: Tipo in 1, Conta in 2 to 7 and Nome in 8 to
    // 12. The second number of a row is its length, not its last column.
    static constexpr Campo base[] = {
        {"Tipo", 1, 1, Tipo::Constante, Regra::Literal, "", "0"},
        {"Conta", 2, 6, Tipo::Numerico, Regra::Zeros, "conta"},
        {"Nome", 8, 5, Tipo::Alfa, Regra::Brancos, ""},
    };
    static const Registro r{"base", 12, base};
    {
        SCOPED_TRACE("two rows over one field, one row over two fields");
        // Columns 2 to 3 and 4 to 7 together cover Conta exactly, so it goes and two fields stand
        // in its place. Tipo, Agencia, Numero and Nome remain in column order, which the checks at
        // indices 1 and 3 rely on.
        static constexpr Campo sobre[] = {
            {"Agencia", 2, 2, Tipo::Constante, Regra::Literal, "", "AG"},
            {"Numero", 4, 4, Tipo::Constante, Regra::Literal, "", "1234"},
        };
        const RegistroDerivado d("derivado", r, sobre);
        ASSERT_EQ(d.registro().campos.size(), 4u);
        EXPECT_EQ(d.registro().campos[1].nome, "Agencia");
        EXPECT_EQ(d.registro().campos[3].nome, "Nome");
        // Eleven columns from 2 reach column 12, so Conta and Nome are both replaced and just Tipo
        // and Junto are left.
        static constexpr Campo junta[] = {{"Junto", 2, 11, Tipo::Constante, Regra::Brancos, ""}};
        const RegistroDerivado j("junto", r, junta);
        EXPECT_EQ(j.registro().campos.size(), 2u);
    }
    // Covers columns 2 to 4, which would leave 5 to 7 of Conta without a field.
    static constexpr Campo metade[] = {{"Metade", 2, 3, Tipo::Constante, Regra::Brancos, ""}};
    EXPECT_THROW(RegistroDerivado("metade", r, metade), std::logic_error) << "Conta left half covered";
    // Runs from 5 to 12: Nome is replaced whole, but columns 2 to 4 of Conta would be orphaned, so
    // one valid replacement does not excuse the other.
    static constexpr Campo atravessa[] = {{"Atravessa", 5, 8, Tipo::Constante, Regra::Brancos, ""}};
    EXPECT_THROW(RegistroDerivado("atravessa", r, atravessa), std::logic_error) << "Conta's first half left";
    // A ends at column 7 and B begins there. Together they cover whole base fields, so it is the
    // shared column alone that has to be refused.
    static constexpr Campo sobrepostos[] = {{"A", 2, 6, Tipo::Constante, Regra::Brancos, ""},
                                            {"B", 7, 6, Tipo::Constante, Regra::Brancos, ""}};
    EXPECT_THROW(RegistroDerivado("sobrepostos", r, sobrepostos), std::logic_error);
    // Six columns from 8 end at 13, one past the record's length of 12.
    static constexpr Campo fora[] = {{"Fora", 8, 6, Tipo::Constante, Regra::Brancos, ""}};
    EXPECT_THROW(RegistroDerivado("fora", r, fora), std::logic_error);
}

// A record's text as its table gives it: each row's rule applied to its source's value, a long value
// lengthening the line and a computed field with nothing to write shortening it.
TEST(RecordText, AppendsByRuleAndLetsValuesChangeTheLinesLength) {
    using namespace Qt::Literals::StringLiterals;
    // The first line checked is 0, 0012, "JOaO " and AB: the name is cut to 5 characters, the
    // blank included. In the second, 123456 takes two columns more than its 4 and the empty
    // computed field two fewer, so the line is 12 long again although its fields have moved. A
    // right total length therefore does not prove that the columns are right.
    static constexpr Campo campos[] = {
        {"Tipo", 1, 1, Tipo::Constante, Regra::Literal, "", "0"},
        {"Conta", 2, 4, Tipo::Numerico, Regra::Zeros, "conta", {}, KF_FONTE(c.item.text(u"conta"_s))},
        {"Nome", 6, 5, Tipo::Alfa, Regra::CortarMaiusculas, "nome", {}, KF_FONTE(c.item.text(u"nome"_s))},
        {"Opcional", 11, 2, Tipo::Alfa, Regra::Calculado, "x", {}, KF_FONTE(c.item.text(u"x"_s))},
    };
    static const Registro r{"teste", 12, campos};
    const MapItemRow vazio;
    const ContadoresCnab240 contadores;
    const ValoresItem valores;
    // Just the item row changes from line to line. The other rows are empty and the counters and
    // amounts keep their defaults, so each difference in the output comes from the three values
    // given.
    const auto linha = [&](const MapItemRow &item) {
        return montaRegistro(r, ContextoRegistro{item, vazio, vazio, vazio, contadores, valores, nullptr, 0});
    };
    // Upper-casing comes before accent stripping here, so an accented letter comes out lower case.
    EXPECT_EQ(linha({{"conta", "12"}, {"nome", QString::fromUtf8("joão silva")}, {"x", "AB"}}),
              QString::fromUtf8("00012JOaO AB"));
    // A long value lengthens the line, an empty computed field shortens it.
    EXPECT_EQ(linha({{"conta", "123456"}, {"nome", "ab"}, {"x", ""}}), QString::fromUtf8("0123456AB   "));
}

// Numeric fields written from their number: a counter's whole part and an amount in cents (half to
// even), zero-filled and never cut; a negative amount is a minus sign and 18 digits. The plan's bytes
// are the text line's.
TEST(RecordPlan, WritesNumbersAsTheirDigits) {
    // The numeric rows leave the text source null and give a source that returns a double, with
    // FormaNumero saying how it becomes digits. Valor and Texto read the same amount under
    // different rules, so the cents show once zero-filled to 15 and once left-aligned in 6:
    // 1234.56 gives 000000000123456 and 123456, and zero gives a single 0 before the blanks.
    static constexpr Campo campos[] = {
        {"Tipo", 1, 1, Tipo::Constante, Regra::Literal, "", "3"},
        {"Sequencial",
         2,
         5,
         Tipo::Numerico,
         Regra::Zeros,
         "sequence",
         {},
         nullptr,
         [](const ContextoRegistro &c) { return c.contadores.sequenciaItem; },
         FormaNumero::Inteiro},
        {"Valor",
         7,
         15,
         Tipo::Numerico,
         Regra::Zeros,
         "amount",
         {},
         nullptr,
         [](const ContextoRegistro &c) { return c.valores.valor; },
         FormaNumero::Centavos},
        {"Texto",
         22,
         6,
         Tipo::Alfa,
         Regra::Direita,
         "amount as text",
         {},
         nullptr,
         [](const ContextoRegistro &c) { return c.valores.valor; },
         FormaNumero::Centavos},
        {"Fim", 28, 1, Tipo::Constante, Regra::Literal, "", "9"},
    };
    static const Registro r{"numeros", 28, campos};
    // Ties go up in both rows that have one: 0.125 gives 13 cents and 0.375 gives 38. 1.005 must
    // give 101, although 1.005 * 100 in binary falls just under 100.5 and would round to 100. For
    // -2.5 both amount fields become 19 characters, 4 more than 15 and 13 more than 6, so the line
    // grows from 28 to 45.
    struct Caso {
        const char *nome;
        double sequencia, valor;
        QByteArray esperado;
    } casos[] = {
        {"zeros", 0, 0, "3000000000000000000000     9"},
        {"a counter and an amount", 7, 1234.56, "3000070000000001234561234569"},
        {"a counter's fraction dropped", 12.9, 0.5, "30001200000000000005050    9"},
        {"half a cent away from zero, 0.125", 1, 0.125, "30000100000000000001313    9"},
        {"half a cent away from zero, 0.375", 1, 0.375, "30000100000000000003838    9"},
        {"1.005 on its decimal digits, not its binary product", 1, 1.005, "300001000000000000101101   9"},
        {"a counter longer than its field", 1234567, 1, "31234567000000000000100100   9"},
        {"a negative amount", 1, -2.5, "300001-000000000000000250-0000000000000002509"},
    };
    // One plan serves all the cases, so bytes left over from a longer line would show up in the
    // next.
    const PlanoRegistro plano(r);
    const MapItemRow vazio;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ContadoresCnab240 contadores;
        contadores.sequenciaItem = c.sequencia;
        ValoresItem valores;
        valores.valor = c.valor;
        const ContextoRegistro contexto{vazio, vazio, vazio, vazio, contadores, valores, nullptr, 0};
        // The text already in the buffer must survive, because monta appends. A plan that cleared
        // the buffer, or laid its constants from offset 0, would damage this prefix.
        QByteArray linha = "antes|";
        plano.monta(contexto, linha);
        EXPECT_EQ(linha, "antes|" + c.esperado);
        EXPECT_EQ(rtl::EncodeAnsi(montaRegistro(r, contexto)), c.esperado);
    }
}

// A record's plan writes the bytes the text line gives in Windows-1252: constants and blanks laid
// beforehand, each rule applied to its source's value, a long value lengthening the line, a character
// the code page lacks a "?", and a character beyond the basic plane one "?" where its pair stands.
TEST(RecordPlan, BuildsTheRecordsBytesInTheCodePage) {
    using namespace Qt::Literals::StringLiterals;
    // Favorecido and Endereco read the same value "d" to set their rules side by side: "joão
    // silva" gives JOaO under CortarMaiusculas and JOAO under LimparMaiusculas, both cut to 5.
    // ApararDireita drops the blanks on both sides before filling, so " SP " is written as SP and
    // two blanks.
    static constexpr Campo campos[] = {
        {"Tipo", 1, 1, Tipo::Constante, Regra::Literal, "", "3"},
        {"Brancos", 2, 2, Tipo::Constante, Regra::Brancos, ""},
        {"Conta",
         4,
         5,
         Tipo::Numerico,
         Regra::Zeros,
         "a",
         {},
         [](const ContextoRegistro &c) { return c.item.text(u"a"_s); }},
        {"Nome",
         9,
         6,
         Tipo::Alfa,
         Regra::Direita,
         "b",
         {},
         [](const ContextoRegistro &c) { return c.item.text(u"b"_s); }},
        {"Cidade",
         15,
         4,
         Tipo::Alfa,
         Regra::ApararDireita,
         "c",
         {},
         [](const ContextoRegistro &c) { return c.item.text(u"c"_s); }},
        {"Favorecido",
         19,
         5,
         Tipo::Alfa,
         Regra::CortarMaiusculas,
         "d",
         {},
         [](const ContextoRegistro &c) { return c.item.text(u"d"_s); }},
        {"Endereco",
         24,
         5,
         Tipo::Alfa,
         Regra::LimparMaiusculas,
         "d",
         {},
         [](const ContextoRegistro &c) { return c.item.text(u"d"_s); }},
        {"Livre",
         29,
         3,
         Tipo::Alfa,
         Regra::Calculado,
         "e",
         {},
         [](const ContextoRegistro &c) { return c.item.text(u"e"_s); }},
        {"Fim", 32, 1, Tipo::Constante, Regra::Literal, "", "9"},
    };
    static const Registro r{"plano", 32, campos};
    // In the long-value row Conta and Nome each run two columns over and the empty Livre gives
    // back three, so the line has 33 bytes instead of 32. The emoji is two UTF-16 units in a
    // QString but fills one column: "A😀" in 6 columns is A, ? and four blanks, where a count of
    // units would add three.
    struct Caso {
        const char *nome;
        const char *a, *b, *c, *d, *e;
        // The expected line is given in bytes, so characters of the code page are hex escapes.
        // Such an escape takes in every hex digit after it; a new row with a letter from A to F or
        // a digit right behind one must split the literal.
        QByteArray esperado;
    } casos[] = {
        {"each rule pads its value", "12", "AB", " SP ", "joão silva", "XYZ", "3  00012AB    SP  JOaO JOAO XYZ9"},
        {"accents kept in the code page, a character it lacks is ?", "", "Ação", "", "", "€Ω",
         "3  00000A\xE7\xE3o                \x80?9"},
        {"a long value lengthens the line, an empty computed one shortens it", "1234567", "ABCDEFGH", "x", "abcdefgh",
         "", "3  1234567ABCDEFGHx   ABCDEABCDE9"},
        {"a character beyond the basic plane is one ? in one column", "", "A😀", "", "😀b", "",
         "3  00000A?        ?B   ?B   9"},
    };
    const PlanoRegistro plano(r);
    const MapItemRow vazio;
    const ContadoresCnab240 contadores;
    const ValoresItem valores;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const MapItemRow item{{"a", QString::fromUtf8(c.a)},
                              {"b", QString::fromUtf8(c.b)},
                              {"c", QString::fromUtf8(c.c)},
                              {"d", QString::fromUtf8(c.d)},
                              {"e", QString::fromUtf8(c.e)}};
        const ContextoRegistro contexto{item, vazio, vazio, vazio, contadores, valores, nullptr, 0};
        QByteArray linha = "antes|";
        plano.monta(contexto, linha);
        EXPECT_EQ(linha, "antes|" + c.esperado);
        // Skips the 6 bytes of the prefix, so the plan's own bytes are compared with the text line
        // after encoding.
        EXPECT_EQ(linha.mid(6), rtl::EncodeAnsi(montaRegistro(r, contexto)));
    }
    // A field with neither a source nor a constant is refused as the text line refuses it.
    static constexpr Campo semFonte[] = {{"Conta", 1, 3, Tipo::Numerico, Regra::Zeros, "a"}};
    // The row names a source but has neither a function to read it nor a literal. Building the
    // plan and calling monta stand in one expression below, so the test accepts the exception from
    // either step.
    static const Registro incompleto{"incompleto", 3, semFonte};
    QByteArray linha;
    const ContextoRegistro contexto{vazio, vazio, vazio, vazio, contadores, valores, nullptr, 0};
    EXPECT_THROW(PlanoRegistro(incompleto).monta(contexto, linha), std::logic_error);
}

} // namespace
} // namespace kf::remittance

namespace kf::remittance {
namespace {

// The banks' tables carry their overrides at the layouts' positions and keep the reference fields
// they do not name, also where an override is applied over a bank's own table.
TEST(RecordOverrides, BankTablesAtTheLayoutsPositions) {
    // Positions and lengths are the layouts' own, counted from 1. Itaú's zeros run from 158 to 166
    // in one field, where Santander keeps a sequence in 158 to 163 and a version in 164 to 166.
    // Itaú's PIX segment A likewise has one field over 21 to 43, while its plain segment A has the
    // account on its own in 24 to 43.
    struct Caso {
        const char *name;
        const Registro &registro;
        int inicio;
        int tamanho;
        const char *nome;
        // Stays null for fields whose content comes from a source; then only the column, the
        // length and the name are compared.
        const char *literal = nullptr;
    } casos[] = {
        {"Itaú file header: bank", itau::HeaderArquivo(), 1, 3, "Banco", "341"},
        {"Itaú file header: layout version", itau::HeaderArquivo(), 15, 3, "VersaoLeiaute", "080"},
        {"Itaú file header: company name kept", itau::HeaderArquivo(), 73, 30, "NomeEmpresa"},
        {"Itaú file header: zeros over the sequence and version", itau::HeaderArquivo(), 158, 9, "Zeros", "000000000"},
        {"Itaú batch header: version 040", itau::HeaderLote(), 14, 3, "VersaoLeiaute", "040"},
        {"Itaú segment A: the account field", itau::SegmentoA(), 24, 20, "ContaFavorecido"},
        {"Itaú segment A: payee name kept", itau::SegmentoA(), 44, 30, "NomeFavorecido"},
        {"Itaú PIX segment A: clearing 009", itau::SegmentoAPix(), 18, 3, "CamaraCompensacao", "009"},
        {"Itaú PIX segment A: blank payee bank and account", itau::SegmentoAPix(), 21, 23, "BancoContaFavorecido"},
        {"Itaú PIX segment A over Itaú's A: the document number kept", itau::SegmentoAPix(), 198, 6, "NumeroDocumento",
         "000000"},
        {"Itaú QR code segment J: 44 zeros", itau::SegmentoJPix(), 18, 44, "CodigoBarras",
         "00000000000000000000000000000000000000000000"},
        {"Itaú QR code segment J over Itaú's J: amount kept", itau::SegmentoJPix(), 100, 15, "ValorTitulo"},
        {"Itaú QR code J-52: the QR code", itau::SegmentoJ52Pix(), 132, 77, "QrCode"},
        {"Itaú segment J-52: movement 000", itau::SegmentoJ52(), 15, 3, "Movimento", "000"},
        {"Itaú N trailer: principal total", itau::TrailerLoteN(), 24, 14, "TotalPrincipal"},
        {"Itaú O trailer: the total again", itau::TrailerLoteO(), 42, 15, "TotalNovamente"},
        {"Itaú file trailer: blank from 030", itau::TrailerArquivo(), 30, 211, "Brancos"},
        {"Santander file header: bank", santander::HeaderArquivo(), 1, 3, "Banco", "033"},
        {"Santander file header: layout version", santander::HeaderArquivo(), 164, 3, "VersaoLeiaute", "060"},
        {"Santander file header: the sequence kept", santander::HeaderArquivo(), 158, 6, "Sequencial"},
        {"Santander batch header: entry form", santander::HeaderLote(), 12, 2, "FormaLancamento"},
        {"Santander batch header: version by the route", santander::HeaderLote(), 14, 3, "VersaoLeiaute"},
        {"Santander segment B: 0183", santander::SegmentoB(), 226, 4, "Constante", "0183"},
        {"Santander GPS over the reference GPS: competence kept", santander::SegmentoNGps(), 135, 6, "Competencia"},
        {"Santander DARF Simples: percentage", santander::SegmentoNDarfSimples(), 158, 7, "Percentual"},
        {"Santander licensing: payment option 5", santander::SegmentoNLicenciamento(), 162, 1, "OpcaoPagamento", "5"},
        {"Santander licensing: withdrawal option 1", santander::SegmentoNLicenciamento(), 163, 1, "OpcaoRetirada", "1"},
        {"Santander IPVA and DPVAT: new RENAVAM", santander::SegmentoNIpvaDpvat(), 163, 12, "NovoRenavam"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.name);
        // The field is looked up by its first column because an override can change how many
        // fields a table has, and with that the index of those behind it.
        const Campo *campo = nullptr;
        for (const Campo &f : c.registro.campos)
            if (f.inicio == c.inicio) campo = &f;
        // Must stop the test, since the pointer is read right after; the rows that follow are then
        // not checked.
        ASSERT_NE(campo, nullptr);
        EXPECT_EQ(campo->tamanho, c.tamanho);
        EXPECT_EQ(campo->nome, c.nome);
        if (c.literal) {
            EXPECT_EQ(campo->literal, c.literal);
        }
    }
    // Santander's boleto takes the reference J-52 as it stands.
    const RotaSegmentos *boleto = RotaDaModalidade(LeiauteSantander(), QStringLiteral("31"));
    ASSERT_NE(boleto, nullptr);
    ASSERT_EQ(boleto->segmentos.size(), 2u);
    // Compares addresses: the route must point to the shared reference table itself, and a copy
    // with equal fields would fail. The two assertions before it keep the null pointer and the
    // index in bounds.
    EXPECT_EQ(boleto->segmentos[1].registro, &cnab240::kSegmentoJ52);
}

} // namespace
} // namespace kf::remittance
