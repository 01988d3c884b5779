/*
 * Exercises text helpers and the workstation name lookup with plain strings, so no database
 * fixture is set up. SQL text goes through the marker switch in both directions, and each result
 * is compared character for character, because the text must survive being switched off and on
 * again. The replacement and barcode digit checks feed in edge cases such as empty search text and
 * short codes. The station name test changes the process environment and the application's
 * computer name, so it has to clean up after itself.
 */
#include "foundation/RotinasBancoDados.h"
#include "foundation/RotinasTexto.h"
#include "platform/rtl/Text.h"

#include "platform/ui/Application.h"

#include <gtest/gtest.h>

using namespace kf::foundation;

namespace {
// Active form: the two markers are closed comments of their own, so the condition between them is
// part of the statement.
const QString kAtivo = "SELECT * FROM KOVRA_FIN.TITULO_PAGAR TP\n"
                       "WHERE 1 = 1\n"
                       "/*CRITERIO-01(I)*/ AND TP.SEQUENCIAL_TITULO_PAGAR = :CHAVE /*CRITERIO-01(F)*/\n"
                       "ORDER BY 1";
// Inactive form: the inner comment ends are gone, so one comment spans the whole block. The colon
// is doubled so that :CHAVE no longer reads as a parameter.
const QString kInativo = "SELECT * FROM KOVRA_FIN.TITULO_PAGAR TP\n"
                         "WHERE 1 = 1\n"
                         "/*CRITERIO-01(R) AND TP.SEQUENCIAL_TITULO_PAGAR = ::CHAVE CRITERIO-01(R)*/\n"
                         "ORDER BY 1";
} // namespace

TEST(AlternarMarcadores, SwitchesOffAndBackExactly) {
    const QString off = AlternarMarcadoresTexto(kAtivo, {"CRITERIO-01"}, false);
    EXPECT_EQ(off, kInativo);
    // Switching off twice must not double the colon again, which would give ::::CHAVE and break
    // the way back.
    EXPECT_EQ(AlternarMarcadoresTexto(off, {"CRITERIO-01"}, false), kInativo) << "already inactive";
    EXPECT_EQ(AlternarMarcadoresTexto(off, {"CRITERIO-01"}, true), kAtivo);
    EXPECT_EQ(AlternarMarcadoresTexto(kAtivo, {"CRITERIO-01"}, true), kAtivo) << "already active";
}

TEST(AlternarMarcadores, Cases) {
    struct Case {
        const char *name;
        QString text;
        QStringList names;
        bool ativar;
        QString expected;
    };
    const Case cases[] = {
        {"two blocks of one name switch together",
         "A /*B(I)*/x=:1/*B(F)*/ C /*B(I)*/y=:2/*B(F)*/",
         {"B"},
         false,
         "A /*B(R)x=::1B(R)*/ C /*B(R)y=::2B(R)*/"},
        {"other names untouched",
         "/*A(I)*/:a/*A(F)*/ /*B(I)*/:b/*B(F)*/",
         {"B"},
         false,
         "/*A(I)*/:a/*A(F)*/ /*B(R)::bB(R)*/"},
        {"names in order",
         "/*A(I)*/:a/*A(F)*/ /*B(I)*/:b/*B(F)*/",
         {"A", "B"},
         false,
         "/*A(R)::aA(R)*/ /*B(R)::bB(R)*/"},
        {"literal colon doubled inside",
         "/*T(I)*/ AND H = '12:30' /*T(F)*/",
         {"T"},
         false,
         "/*T(R) AND H = '12::30' T(R)*/"},
        {"literal colon halved again",
         "/*T(R) AND H = '12::30' T(R)*/",
         {"T"},
         true,
         "/*T(I)*/ AND H = '12:30' /*T(F)*/"},
        {"multi-line block",
         "X\n/*M(I)*/\nAND A = :A\nAND B = :B\n/*M(F)*/\nY",
         {"M"},
         false,
         "X\n/*M(R)\nAND A = ::A\nAND B = ::B\nM(R)*/\nY"},
        {"absent name", "SELECT 1", {"NADA"}, false, "SELECT 1"},
        {"closing before opening left unchanged", "/*B(F)*/ x /*B(I)*/ y", {"B"}, false, "/*B(F)*/ x /*B(I)*/ y"},
        {"colons outside the block untouched", ":P /*B(I)*/:Q/*B(F)*/ :R", {"B"}, false, ":P /*B(R)::QB(R)*/ :R"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AlternarMarcadoresTexto(c.text, c.names, c.ativar), c.expected);
    }
}

TEST(TrocarTexto, NeverSearchesTheInsertedText) {
    // A search that looked again at the inserted "XX" would keep finding matches; the result must
    // hold two X, not more.
    EXPECT_EQ(TrocarTexto("aXa", "X", "XX"), "aXXa");
    EXPECT_EQ(TrocarTexto("abcabc", "bc", ""), "aa");
    EXPECT_EQ(TrocarTexto("abc", "", "z"), "abc");
    EXPECT_EQ(TrocarTexto("aBc", "b", "x"), "aBc") << "case-sensitive";
}

TEST(DigitoCodigoBarras, MissingAndNonDigitPositionsCountZero) {
    const QString codigo = "00193373700000001000500940144816060680935031";
    EXPECT_EQ(DigitoCodigoBarras(codigo), 3);
    EXPECT_EQ(DigitoCodigoBarras("  " + codigo + "  "), 3);
    // A 43-digit text computes as if a 0 followed; letters count as zeros.
    const QString curto = codigo.left(43);
    EXPECT_EQ(DigitoCodigoBarras(curto), DigitoCodigoBarras(curto + "0"));
    QString letras = codigo;
    // Overwrites positions 21 to 23, which hold 500, so the letters have a non-zero digit to hide.
    letras.replace(20, 3, "abc");
    QString zeros = codigo;
    zeros.replace(20, 3, "000");
    EXPECT_EQ(DigitoCodigoBarras(letras), DigitoCodigoBarras(zeros));
    // Position 5 never enters the sum.
    QString outro = codigo;
    outro[4] = '9';
    EXPECT_EQ(DigitoCodigoBarras(outro), 3);
}

TEST(NomeEstacao, ClientNameRules) {
    kf::ui::app().SetComputerName(QStringLiteral("estacao-longa-do-caixa"));
    const QString computador = QStringLiteral("ESTACAO-LONGA-D"); // its first 15 characters, upper-cased
    struct Case {
        const char *name;
        const char *client; // nullptr: unset
        QString expected;
    };
    // Four blanks are longer than the refused "abc", so blank text is a case of its own. The last
    // row rules out a full Unicode upper-casing, which would also turn ç and ã into capitals.
    const Case cases[] = {
        {"unset", nullptr, computador},
        {"three letters", "abc", computador},
        {"Console", "Console", computador},
        {"MS Sans Serif", "MS Sans Serif", computador},
        {"question mark", "pc?01", computador},
        {"blank", "    ", computador},
        {"usable name upper-cased", "caixa01", "CAIXA01"},
        {"surrounding spaces kept", " caixa01 ", " CAIXA01 "},
        {"only a to z change", "estação1", QString::fromUtf8("ESTAçãO1")},
    };
    const QByteArray saved = qgetenv("ClientName");
    // An unset variable and an empty one both read as an empty array, so whether it existed is
    // kept separately.
    const bool had = qEnvironmentVariableIsSet("ClientName");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.client)
            qputenv("ClientName", QByteArray(c.client));
        else
            qunsetenv("ClientName");
        // A fatal assertion here would return early and skip the restoring code below.
        EXPECT_EQ(NomeEstacao(), c.expected);
    }
    if (had)
        qputenv("ClientName", saved);
    else
        qunsetenv("ClientName");
    kf::ui::app().SetComputerName(QString());
}
