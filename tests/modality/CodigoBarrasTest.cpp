// The modality editor's bar-code rules without widgets: boleto codes built by the boleto engine, the
// bills-and-tributes codes written out by hand from their layout (value identifier at 3, general
// check digit at 4, value at 5 to 15, the due date in the free field, blocks of 11 digits each with
// its own check digit).

#include "modality/CodigoBarras.h"

#include "CodigoDoMotor.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace kf::modality {
namespace {

using testing::codigoDoMotor;
using testing::CodigoDoMotor;

// The code with the character at the 1-based position replaced.
QString troca(QString texto, int posicao, QChar c) {
    // The text comes in by value, so the caller's string stays as it was. The position must lie
    // between 1 and the text's length, since nothing here checks it before the index is taken.
    texto[posicao - 1] = c;
    return texto;
}

// The other digit at that position.
QString outroDigito(const QString &texto, int posicao) {
    // Needs a decimal digit at the position. A 9 wraps to 0 and any other digit moves up by one,
    // so the result is still a digit and differs from the old one. A refusal then comes from the
    // check digits and not from a stray character.
    const QChar c = texto[posicao - 1];
    return troca(texto, posicao, c == u'9' ? u'0' : QChar(c.unicode() + 1));
}

// Bank codes handed to the boleto engine. Each gives a code and line of its own, so the loops
// below run the same checks over several free-field layouts.
const char *const kBancos[] = {"341", "237", "033", "001", "756", "745", "422"};

TEST(CodigoBarrasTest, TheEnginesLineConvertsToTheEnginesCode) {
    for (const char *banco : kBancos) {
        SCOPED_TRACE(banco);
        const CodigoDoMotor m = codigoDoMotor(banco);
        // The full conversion needs all 47 digits. ASSERT leaves the whole test at the first bank
        // whose line has another length, so the later banks are not tried then.
        ASSERT_EQ(m.linha.size(), 47);
        EXPECT_EQ(ConverteLinhaDigitavel(m.linha), m.codigo);
    }
}

TEST(CodigoBarrasTest, AShorterLineGivesAShorterCode) {
    // The line carries its field check digits at 10, 21 and 32, and the conversion drops them. The
    // general digit at 33 moves up to place 5 of the code. Twenty characters lose only the one at
    // 10 and give 19. Thirty-three lose three and give 30: 3419, then 3, then 00900, 0123452123
    // and 4678900000. What has not been typed is left out, not padded with zeros.
    struct Caso {
        const char *nome, *linha, *codigo;
    };
    // The Itaú line of the standard title, "34190.09000 01234.521233 46789.000000 3 10070000012345".
    const Caso casos[] = {
        {"twenty characters", "34190090000123452123", "3419009000123452123"},
        {"up to the general digit", "341900900001234521233467890000003", "341930090001234521234678900000"},
        {"empty", "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ConverteLinhaDigitavel(QLatin1String(c.linha)), QLatin1String(c.codigo));
    }
}

TEST(CodigoBarrasTest, TheBoletoEditsCheck) {
    // The expected texts are compared whole, so the accents and the carriage return between the
    // two sentences count as part of the rule.
    const QString codigoBarra =
        QString::fromUtf8("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
    const QString tamanhoCodigo = QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    const QString linha =
        QString::fromUtf8("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
    const QString tamanhoLinha = QString::fromUtf8("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
    for (const char *banco : kBancos) {
        SCOPED_TRACE(banco);
        const CodigoDoMotor m = codigoDoMotor(banco);
        // An empty optional stands for an accepted text; otherwise it holds the exact message
        // expected.
        struct Caso {
            const char *nome;
            QString texto;
            TipoLeiauteCodBar tipo;
            std::optional<QString> mensagem;
        };
        // The two length errors are not treated alike. A text that is too long (45 or 47
        // characters for a code, 48 for a line) gets the message about the number of digits, while
        // one that is a character short gets the message about the check digits. In the line,
        // position 10 is the first field's own check digit and 15 is an ordinary digit inside the
        // second field, so both sides of the check are disturbed.
        const Caso casos[] = {
            {"valid bar code", m.codigo, TipoLeiauteCodBar::CodigoBarra, std::nullopt},
            {"last digit changed", outroDigito(m.codigo, 44), TipoLeiauteCodBar::CodigoBarra, codigoBarra},
            {"general digit changed", outroDigito(m.codigo, 5), TipoLeiauteCodBar::CodigoBarra, codigoBarra},
            {"a letter", troca(m.codigo, 30, u'A'), TipoLeiauteCodBar::CodigoBarra, codigoBarra},
            {"43 characters", m.codigo.left(43), TipoLeiauteCodBar::CodigoBarra, codigoBarra},
            {"45 characters", m.codigo + u'0', TipoLeiauteCodBar::CodigoBarra, tamanhoCodigo},
            {"the line as a bar code", m.linha, TipoLeiauteCodBar::CodigoBarra, tamanhoCodigo},
            {"valid line", m.linha, TipoLeiauteCodBar::LinhaDigitavel, std::nullopt},
            {"first field digit changed", outroDigito(m.linha, 10), TipoLeiauteCodBar::LinhaDigitavel, linha},
            {"a field's digit changed", outroDigito(m.linha, 15), TipoLeiauteCodBar::LinhaDigitavel, linha},
            {"a letter in the line", troca(m.linha, 3, u'x'), TipoLeiauteCodBar::LinhaDigitavel, linha},
            {"46 characters", m.linha.left(46), TipoLeiauteCodBar::LinhaDigitavel, linha},
            {"48 characters", m.linha + u'0', TipoLeiauteCodBar::LinhaDigitavel, tamanhoLinha},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            EXPECT_EQ(VerificaCodigoBoleto(c.texto, c.tipo), c.mensagem);
        }
    }
}

// A layout of its own for each case: column, position, length, number column.
TEST(CodigoBarrasTest, ABoletoCodeSplitsByItsLayout) {
    using Valores = std::vector<std::pair<QString, QVariant>>;
    // The expected values are an ordered list and not a map, because the order of the columns is
    // checked too: a column stands where its first row stood in the layout.
    struct Caso {
        const char *nome;
        const char *texto;
        std::vector<CampoLeiauteCodBar> campos;
        Valores valores;
    };
    // By position: 341 at 1 to 3, 9 at 4, the general digit 3 at 5, 1007 at 6 to 9, the amount
    // 0000012345 at 10 to 19 and the free field from 20 to 44.
    const char *codigo = "34193100700000123450090001234521234678900000";
    // VALOR_DOCUMENTO turns 0000012345 into 123.45, while VALOR is not divided by 100. Rows that
    // repeat a number column are joined as text and read again: 1007 followed by 50 gives 100750,
    // and 123.45 followed by the 9 at position 22 gives 123.459, so the cents are applied before
    // the join.
    const Caso casos[] = {
        {"cents to reais", codigo, {{"VALOR_DOCUMENTO", 10, 10, true}}, {{"VALOR_DOCUMENTO", 123.45}}},
        {"slices as text",
         codigo,
         {{"CODIGO_BANCO_FORNECEDOR", 1, 3, false}, {"DIGITO_CONTA_FORNECEDOR", 5, 1, false}},
         {{"CODIGO_BANCO_FORNECEDOR", "341"}, {"DIGITO_CONTA_FORNECEDOR", "3"}}},
        {"two rows of one column joined in order",
         codigo,
         {{"CAMPO_LIVRE", 20, 5, false}, {"CODIGO_BANCO_FORNECEDOR", 1, 3, false}, {"CAMPO_LIVRE", 25, 20, false}},
         {{"CAMPO_LIVRE", "0090001234521234678900000"}, {"CODIGO_BANCO_FORNECEDOR", "341"}}},
        {"a number column joined as 0.## and the slice",
         codigo,
         {{"VALOR", 6, 4, true}, {"VALOR", 19, 2, true}},
         {{"VALOR", 100750.0}}},
        {"the amount joined with a later slice",
         codigo,
         {{"VALOR_DOCUMENTO", 10, 10, true}, {"VALOR_DOCUMENTO", 22, 1, true}},
         {{"VALOR_DOCUMENTO", 123.459}}},
        {"a longer code: the rest ignored",
         "3419310070000012345XXXX",
         {{"VALOR_DOCUMENTO", 10, 10, true}},
         {{"VALOR_DOCUMENTO", 123.45}}},
        {"no fields", codigo, {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The length check goes first, as every layout here has to fit its code before it is cut.
        // The longer code passes because its layout ends at 19 and the X characters start at 20.
        EXPECT_EQ(VerificaTamanhoLeiaute(QLatin1String(c.texto), c.campos), std::nullopt);
        const Valores valores = DivideCodigoBoleto(QLatin1String(c.texto), c.campos);
        // Stops the test on a different count, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(valores.size(), c.valores.size());
        for (std::size_t i = 0; i < valores.size(); ++i) {
            EXPECT_EQ(valores[i].first, c.valores[i].first);
            // Amounts are computed doubles, so they are compared with a small tolerance. Text
            // columns must match exactly, type included.
            if (c.valores[i].second.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(valores[i].second.toDouble(), c.valores[i].second.toDouble());
            else
                EXPECT_EQ(valores[i].second, c.valores[i].second);
        }
    }
}

TEST(CodigoBarrasTest, ASliceThatIsNoNumberRaises) {
    // The letter sits at position 19, the last one of the amount. The text column before it can be
    // cut without trouble, but the call still raises and returns no partial list.
    const std::vector<CampoLeiauteCodBar> valor = {{"CODIGO_BANCO_FORNECEDOR", 1, 3, false},
                                                   {"VALOR_DOCUMENTO", 10, 10, true}};
    EXPECT_THROW(DivideCodigoBoleto(QStringLiteral("341931007000001234A0090001234521234678900000"), valor),
                 rtl::EConvertError);
    // The same rule for a number column other than the amount: 34X9 is not cut down to 34.
    const std::vector<CampoLeiauteCodBar> numero = {{"VALOR", 1, 4, true}};
    EXPECT_THROW(DivideCodigoBoleto(QStringLiteral("34X9"), numero), rtl::EConvertError);
}

TEST(CodigoBarrasTest, ACodeShorterThanTheLayoutIsRefused) {
    // The furthest position is start plus length minus one: 20 + 25 - 1 = 44, against 3 for the
    // bank column. Counting one too many would refuse a full 44-digit code.
    const std::vector<CampoLeiauteCodBar> campos = {{"CODIGO_BANCO_FORNECEDOR", 1, 3, false},
                                                    {"CAMPO_LIVRE", 20, 25, false}};
    EXPECT_EQ(PosicaoMaxima(campos), 44);
    // 43 characters, one short of what the layout reaches. The message must name both numbers, and
    // a single added digit is enough for the check to pass.
    const QString texto = QStringLiteral("3419310070000012345009000123452123467890000");
    EXPECT_EQ(
        VerificaTamanhoLeiaute(texto, campos),
        QString::fromUtf8(
            "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\n"
            "Existem campos parametrizados que vão até a posição 44 e o código de barras informado possui apenas 43 posições."));
    EXPECT_EQ(VerificaTamanhoLeiaute(texto + u'0', campos), std::nullopt);
}

// Bills and tributes. The codes below were worked out by hand: the general check digit over
// positions 1-3 and 5-44, each block's digit over its 11 digits, modulus 10 for the value
// identifiers 6 and 7 and 11 otherwise.
const rtl::TDateTime kEmissao = rtl::EncodeDate(2025, 3, 1);

TEST(CodigoBarrasTest, ABillsCodeSplitsIntoBlocksValueAndDueDate) {
    // The emission date belongs to the case because it decides whether a date found in the code is
    // accepted. A due date of 0 means that none was found or that it was turned down.
    struct Caso {
        const char *nome, *codigo;
        rtl::TDateTime emissao;
        const char *blocos[4];
        double valor;
        rtl::TDateTime vencimento;
    };
    // Block 1 of the first case: 82640000001 under modulus 10, weights 2 and 1 from the right with
    // the digits of each product added, sums to 18, so the digit is 2. Under modulus 11,
    // 86800000005 with weights 2 to 9 sums to 76, remainder 10, digit 1. In the segment 6 code,
    // positions 20 to 27 read 56782025, which is no date, and 24 to 31 read 20250401. The date
    // 20251345 fails on month 13. A due date equal to the emission day is kept; one day earlier
    // gives 0.
    const Caso casos[] = {
        {"value identifier 6, segment 2: date at 20",
         "82640000001234500012025031512345678901234567",
         kEmissao,
         {"826400000012", "234500012021", "503151234567", "789012345672"},
         123.45,
         rtl::EncodeDate(2025, 3, 15)},
        {"value identifier 7, segment 1",
         "81730000010000000022026022800000000000000001",
         kEmissao,
         {"817300000103", "000000022020", "602280000004", "000000000018"},
         1000.0,
         rtl::EncodeDate(2026, 2, 28)},
        {"value identifier 8 (modulus 11), segment 6: date at 24",
         "86800000005005012345678202504019876543210123",
         kEmissao,
         {"868000000051", "005012345670", "820250401989", "765432101232"},
         500.50,
         rtl::EncodeDate(2025, 4, 1)},
        {"no valid date",
         "83950000000099900032025134500000000000000000",
         kEmissao,
         {"839500000006", "099900032021", "513450000005", "000000000000"},
         9.99,
         0},
        {"a date before the emission",
         "82640000001234500012025031512345678901234567",
         rtl::EncodeDate(2025, 3, 16),
         {"826400000012", "234500012021", "503151234567", "789012345672"},
         123.45,
         0},
        {"the emission day itself",
         "82640000001234500012025031512345678901234567",
         rtl::EncodeDate(2025, 3, 15),
         {"826400000012", "234500012021", "503151234567", "789012345672"},
         123.45,
         rtl::EncodeDate(2025, 3, 15)},
        {"43 characters: the last block shorter",
         "8261000000123450001202503151234567890123456",
         kEmissao,
         {"826100000015", "234500012021", "503151234567", "78901234563"},
         123.45,
         rtl::EncodeDate(2025, 3, 15)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh result for each case, so that no block or date from the previous one can satisfy
        // the checks below.
        TCodBarFEBRABAN r;
        EXPECT_EQ(DecompoeCodBarFEBRABAN(QLatin1String(c.codigo), c.emissao, r), std::nullopt);
        EXPECT_EQ(r.codigoBarra, QLatin1String(c.codigo));
        EXPECT_EQ(r.linhaDigitavelBloco1, QLatin1String(c.blocos[0]));
        EXPECT_EQ(r.linhaDigitavelBloco2, QLatin1String(c.blocos[1]));
        EXPECT_EQ(r.linhaDigitavelBloco3, QLatin1String(c.blocos[2]));
        EXPECT_EQ(r.linhaDigitavelBloco4, QLatin1String(c.blocos[3]));
        EXPECT_DOUBLE_EQ(r.Valor, c.valor);
        EXPECT_EQ(r.DataVencimento, c.vencimento);
    }
}

TEST(CodigoBarrasTest, ABillsCodeIsRefused) {
    const QString digito = QString::fromUtf8("Atenção! Dígito Verificador não confere!");
    struct Caso {
        const char *nome;
        QString codigo;
        QString mensagem;
    };
    // A changed fourth digit and a changed last digit end in the same refusal, because the digit
    // at 4 is compared with one worked out from all the others. Only the 45-character text gets
    // the message about length; the 3-character one, with no digit at 4 to compare, gets the check
    // digit message.
    const Caso casos[] = {
        {"a wrong fourth digit", "82650000001234500012025031512345678901234567", digito},
        {"a wrong digit elsewhere", "82640000001234500012025031512345678901234568", digito},
        {"a wrong digit under modulus 11", "86810000005005012345678202504019876543210123", digito},
        {"43 characters with a wrong digit", "8262000000123450001202503151234567890123456", digito},
        {"45 characters", "826400000012345000120250315123456789012345670",
         QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra Incorreta!")},
        // Read as zeros, letters would pass the check digit: a letter is refused (mended).
        {"44 letters", QString(44, u'A'), digito},
        {"a letter among digits", "8264000000123450001202503151234567890123456X", digito},
        {"a blank for the fourth digit", "826 0000001234500012025031512345678901234567", digito},
        {"no fourth character", "826", digito},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TCodBarFEBRABAN r;
        // A value left over on purpose: the expected 0 below shows that a refused code resets the
        // result, so a caller cannot go on using the amount of an earlier code.
        r.Valor = 1;
        EXPECT_EQ(DecompoeCodBarFEBRABAN(c.codigo, kEmissao, r), c.mensagem);
        EXPECT_TRUE(r.codigoBarra.isEmpty());
        EXPECT_TRUE(r.linhaDigitavelBloco1.isEmpty());
        EXPECT_EQ(r.Valor, 0);
    }
}

TEST(CodigoBarrasTest, ABillsCodeHasADueDate) {
    struct Caso {
        const char *nome, *codigo;
        rtl::TDateTime emissao;
        bool vencimento;
    };
    // Follows the date rules of the decomposition except for length. The 43-character code has
    // 20250315 at position 20 and is decomposed with that due date above, yet here the answer is
    // false. An empty code gives false as well.
    const Caso casos[] = {
        {"date at 20", "82640000001234500012025031512345678901234567", kEmissao, true},
        {"segment 6, date at 24", "86800000005005012345678202504019876543210123", kEmissao, true},
        {"no valid date", "83950000000099900032025134500000000000000000", kEmissao, false},
        {"before the emission", "82640000001234500012025031512345678901234567", rtl::EncodeDate(2025, 4, 1), false},
        {"43 characters", "8261000000123450001202503151234567890123456", kEmissao, false},
        {"empty", "", kEmissao, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(CodBarPossuiVencimento(QLatin1String(c.codigo), c.emissao), c.vencimento);
    }
}

TEST(CodigoBarrasTest, ABlockOfTheTypeableLineIsChecked) {
    // The first block goes along with each check because its third digit, the value identifier,
    // picks the modulus for all four blocks.
    struct Caso {
        const char *nome, *bloco, *bloco1;
        RecusaBloco recusa;
    };
    // The block 820250401989 appears twice with only the identifier changed. Its first 11 digits
    // give 9 under modulus 11 and 2 under modulus 10, so it passes under an 8 and is refused under
    // a 6. A first block of 11 characters counts as not filled in, just like an empty one, since
    // the check waits for all 12.
    const Caso casos[] = {
        {"block 1, modulus 10", "826400000012", "826400000012", RecusaBloco::Nenhuma},
        {"block 4, modulus 10", "789012345672", "826400000012", RecusaBloco::Nenhuma},
        {"block 2, value identifier 7", "000000022020", "817300000103", RecusaBloco::Nenhuma},
        {"block 3, value identifier 8: modulus 11", "820250401989", "868000000051", RecusaBloco::Nenhuma},
        {"a modulus 10 digit under an 8", "820250401989", "866000000051", RecusaBloco::Digito},
        {"a wrong twelfth digit", "789012345673", "826400000012", RecusaBloco::Digito},
        {"eleven characters", "78901234567", "826400000012", RecusaBloco::Tamanho},
        {"thirteen characters", "7890123456720", "826400000012", RecusaBloco::Tamanho},
        {"block 1 still short", "789012345672", "82640000001", RecusaBloco::Bloco1Vazio},
        {"block 1 empty", "789012345672", "", RecusaBloco::Bloco1Vazio},
        // Read as zeros, these would pass: a character that is not a digit is refused (mended).
        {"letters", "AAAAAAAAAAAA", "868000000051", RecusaBloco::Digito},
        {"a letter for the check digit", "00000000000A", "868000000051", RecusaBloco::Digito},
        {"a blank among the digits", "78901234 672", "826400000012", RecusaBloco::Digito},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(VerificaBloco(QLatin1String(c.bloco), QLatin1String(c.bloco1)), c.recusa);
    }
    EXPECT_EQ(MensagemRecusaBloco(RecusaBloco::Tamanho),
              QString::fromUtf8("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."));
    EXPECT_EQ(MensagemRecusaBloco(RecusaBloco::Bloco1Vazio),
              QString::fromUtf8(
                  "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."));
    EXPECT_EQ(MensagemRecusaBloco(RecusaBloco::Digito), QString::fromUtf8("Atenção! Dígito Verificardo não confere!"));
    // An accepted block has no message, so a caller can tell acceptance from the text being empty.
    EXPECT_EQ(MensagemRecusaBloco(RecusaBloco::Nenhuma), QString());
}

TEST(CodigoBarrasTest, FourBlocksMakeTheBarCode) {
    // The twelfth digit of each block is dropped and the remaining 4 x 11 digits are joined into
    // the 44 of the code: 82640000001, 23450001202, 50315123456 and 78901234567. This undoes the
    // split tested above.
    EXPECT_EQ(CodigoDosBlocos("826400000012", "234500012021", "503151234567", "789012345672"),
              QStringLiteral("82640000001234500012025031512345678901234567"));
    // A missing or 11-character last block gives an empty string and not the part typed so far, so
    // an unfinished line cannot be taken for a short code.
    EXPECT_EQ(CodigoDosBlocos("826400000012", "234500012021", "503151234567", ""), QString());
    EXPECT_EQ(CodigoDosBlocos("826400000012", "234500012021", "503151234567", "78901234567"), QString());
}

} // namespace
} // namespace kf::modality
