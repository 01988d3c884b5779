/*
 * Checks the text helpers by comparing their exact results: accent removal, padding, digit
 * extraction, splitting of a date and time, and the check digits of bank slips. The text cases run
 * from tables whose trace names the failing row, while the slip validators get one good bar code
 * and one good typeable line that are then damaged. Those validators answer false for wrong digits
 * or a short code but throw EConvertError for a character that is no digit, so a caller has to be
 * ready for both.
 */
#include "foundation/RotinasTexto.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace kf::foundation;
using kf::rtl::EConvertError;

namespace {
QString u(const char *text) { return QString::fromUtf8(text); }
QString ch(char16_t c) { return QString(QChar(c)); }
} // namespace

TEST(RemoverAcentos, TableOfReplacements) {
    struct Case {
        char16_t from;
        const char *to;
    };
    const Case cases[] = {
        {0x22, " "},   {0x27, " "},   {0xA3, " "},  {0xA4, " "}, {0xA9, " "}, {0xAC, " "},  {0xB1, " "},  {0xB6, " "},
        {0xBC, " "},   {0xBD, " "},   {0xBE, " "},  {0xBF, " "}, {0xDE, " "}, {0xF7, " "},  {0xFE, " "},  {0x201D, " "},
        {0x2020, " "}, {0x2021, " "}, {0xC0, "A"},  {0xC6, "A"}, {0xE0, "a"}, {0xE6, "a"},  {0xA6, "a"},  {0xAA, "a"},
        {0xC7, "C"},   {0xE7, "c"},   {0xA2, "c"},  {0xD0, "D"}, {0xC8, "E"}, {0xCB, "E"},  {0xE8, "e"},  {0xEB, "e"},
        {0xCC, "I"},   {0xCF, "I"},   {0xA1, "I"},  {0xEC, "i"}, {0xEF, "i"}, {0xD1, "N"},  {0xF1, "n"},  {0xD2, "O"},
        {0xD6, "O"},   {0xD8, "O"},   {0xF2, "o"},  {0xF6, "o"}, {0xF8, "o"}, {0xA7, "o"},  {0xB0, "o"},  {0xBA, "o"},
        {0xD9, "U"},   {0xDB, "U"},   {0xF9, "u"},  {0xFB, "u"}, {0xB5, "u"}, {0xDD, "Y"},  {0x178, "Y"}, {0xFD, "y"},
        {0xFF, "y"},   {0xA5, "y"},   {0xDF, "b"},  {0xB2, "2"}, {0xB3, "3"}, {0x152, "R"}, {0x153, "S"}, {0x160, "S"},
        {0x17D, "Z"},  {0x17E, "z"},  {0x192, "f"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(c.from));
        EXPECT_EQ(RemoverAcentos(ch(c.from)), QString::fromLatin1(c.to));
    }
    // Kept as they are.
    for (char16_t kept : {0xDC, 0xFC, 0x161, 0xA0, 0xA8, 0xAB, 0xAD, 0xAE, 0xAF, 0xB4, 0xB7, 0xB8, 0xB9, 0xBB, 0xD7,
                          0xF0, 0x41, 0x7E, 0x20AC}) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << int(kept));
        EXPECT_EQ(RemoverAcentos(ch(kept)), ch(kept));
    }
    EXPECT_EQ(RemoverAcentos(u("São João")), "Sao Joao");
    EXPECT_EQ(RemoverAcentos(u("Açúcar")), "Acucar");
    // Each quote becomes one blank and blanks are not merged: the two before x are the original
    // one and the one that replaced the opening quote.
    EXPECT_EQ(RemoverAcentos(u("D'Ávila \"x\"")), "D Avila  x ");
    EXPECT_EQ(RemoverAcentos(u("Müller")), u("Müller"));
    EXPECT_EQ(RemoverAcentos(QString()), QString());
}

TEST(Padding, NeverCuts) {
    struct Case {
        const char *name;
        QString result, expected;
    };
    // The calls run while the array is built, so an exception from one of them ends the test
    // before any case name is reported. The width is applied before trimming: " ab" at 5 gets 5 -
    // 3 = 2 blanks and then loses its own, which leaves 4 characters.
    const Case cases[] = {
        {"AlinharDireita pads", AlinharDireita("ab", 5), "   ab"},
        {"AlinharDireita counts before trimming", AlinharDireita(" ab", 5), "  ab"},
        {"AlinharDireita longer text whole", AlinharDireita("abcdef", 3), "abcdef"},
        {"CompletarZeros", CompletarZeros("123", 7), "0000123"},
        {"CompletarZeros longer", CompletarZeros("12345678", 7), "12345678"},
        {"Apara", Apara("   ab  "), "ab"},
        {"AparaEsquerda spaces only", AparaEsquerda("    "), ""},
        {"tab kept", Apara("\tab "), "\tab"},
        {"Replicar negative", Replicar('x', -2), ""},
        {"Espacos negative", Espacos(-1), ""},
        {"Espacos", Espacos(3), "   "},
        {"SomenteNumeros", SomenteNumeros("12.345.678/0001-90"), "12345678000190"},
        {"Numero15 CNPJ", Numero15("12.345.678/0001-90"), "012345678000190"},
        {"Numero15 empty", Numero15(""), "000000000000000"},
        {"Numero15 keeps every digit past 15", Numero15("12345678901234567"), "12345678901234567"},
        {"Numero15 zeros absorbed", Numero15("00012"), "000000000000012"},
        {"Numero8 CEP", Numero8("13400-000"), "13400000"},
        {"Numero8 empty", Numero8(""), "00000000"},
        {"Numero8 nine digits", Numero8("123456789"), "123456789"},
        {"Numero8 letters only", Numero8("abc"), "00000000"},
        {"TrocarCaractere", TrocarCaractere("1.234.5", '.', ','), "1,234,5"},
        {"NomeMes", NomeMes(3), u("Março")},
        {"NomeMes out of range", NomeMes(13), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.expected);
    }
}

TEST(DecodificarDataHora, FillsSevenParts) {
    TPartesDataHora p;
    DecodificarDataHora(kf::rtl::EncodeDateTime(2026, 12, 15, 13, 45, 30, 250), p);
    EXPECT_EQ(std::tuple(p.Ano, p.Mes, p.Dia, p.Hora, p.Minuto, p.Segundo, p.Milissegundo),
              std::tuple(2026, 12, 15, 13, 45, 30, 250));
}

TEST(CheckDigits, BarCodeAndTypeableLine) {
    // 44 digits with the check digit in the fifth position. Weights 2 to 9, repeated from the
    // right over the other 43 digits, give 712; 712 mod 11 is 8, and 11 - 8 is the 3 found there.
    const QString codigo = "00193373700000001000500940144816060680935031";
    EXPECT_TRUE(ValidarCodigoBarras(codigo));
    QString changed = codigo;
    changed[4] = '4';
    EXPECT_FALSE(ValidarCodigoBarras(changed));
    EXPECT_FALSE(ValidarCodigoBarras(codigo.left(43)));
    // The length is still 44, so unlike the 43 digits above, the blank is reported as a failed
    // conversion and not as false.
    EXPECT_THROW(ValidarCodigoBarras(QString(codigo).replace(10, 1, " ")), EConvertError);

    const QString linha = "00190500954014481606906809350314337370000000100";
    EXPECT_TRUE(ValidarLinhaDigitavel(linha));
    // Position 33 is the general check digit, and 34 to 47 hold the due date factor and the
    // amount. Changing them leaves the line valid, so a true result vouches for the three fields
    // before them and not for the amount.
    for (int pos = 33; pos <= 47; ++pos) {
        QString l = linha;
        l[pos - 1] = l[pos - 1] == '9' ? '0' : QChar(l[pos - 1].unicode() + 1);
        EXPECT_TRUE(ValidarLinhaDigitavel(l)) << "position " << pos;
    }
    // 10, 21 and 32 are the check digits of the three fields; 1, 15 and 25 are data digits, one in
    // each field.
    for (int pos : {10, 21, 32, 1, 15, 25}) {
        QString l = linha;
        l[pos - 1] = l[pos - 1] == '9' ? '0' : QChar(l[pos - 1].unicode() + 1);
        EXPECT_FALSE(ValidarLinhaDigitavel(l)) << "position " << pos;
    }
    EXPECT_THROW(ValidarLinhaDigitavel(QString(linha).replace(5, 1, ".")), EConvertError);
}

TEST(CheckDigits, Modulus) {
    // The result fits weights 2, 3, 4, 5 from the right: 8 + 9 + 8 + 5 = 30, 30 mod 11 is 8, and
    // 11 - 8 is 3.
    EXPECT_EQ(DigitoModulo11Peso7("1234"), "3");
    EXPECT_EQ(DigitoModulo11Peso7("0"), "0");
    EXPECT_THROW(DigitoModulo11Peso7("12a4"), EConvertError);
    EXPECT_THROW(DigitoModulo11Peso7("12345678"), EConvertError);

    // Weights 2 and 1 alternate from the right, and a product of two digits counts as the sum of
    // its digits: 6 + 3 + 1 + 1 + 3 + 2 = 16, and 20 - 16 is 4.
    EXPECT_EQ(CalcularDigito("261533", 10), 4);
    // Weights 2 to 7 from the right: 6 + 9 + 20 + 5 + 36 + 14 = 90, 90 mod 11 is 2, and 11 - 2 is
    // 9.
    EXPECT_EQ(CalcularDigito("261533", 11), 9);
    EXPECT_EQ(CalcularDigito("26.15-33", 10), 4) << "non-digits skipped without moving the weight";
    EXPECT_EQ(CalcularDigito("261533", 7), 0);
    EXPECT_EQ(CalcularDigito("", 10), 0);
    // 5*2 = 10, remainder 10: digit 1; a sum whose remainder is 1 gives 0.
    EXPECT_EQ(CalcularDigito("5", 11), 1);
    EXPECT_EQ(CalcularDigito("6", 11), 0); // 12 % 11 == 1
}
