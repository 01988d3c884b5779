#include "platform/layout/PlanoRegistro.h"
#include "platform/layout/Linhas.h"

#include "FamiliaTeste.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kf::layout {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing::Teste;
using testing::Valores;

QString conta(const Valores &v) { return v.value(u"conta"_s); }
QString nome(const Valores &v) { return v.value(u"nome"_s); }
double valor(const Valores &v) { return v.value(u"valor"_s).toDouble(); }

constexpr Campo<Teste> kCampos[] = {
    {"Tipo", 1, 1, Tipo::Constante, Regra::Literal, "", "1"},
    {"Conta", 2, 5, Tipo::Numerico, Regra::Zeros, "conta", {}, conta, nullptr, FormaNumero::Inteiro, "conta"},
    {"Nome", 7, 6, Tipo::Alfa, Regra::CortarMaiusculas, "nome", {}, nome, nullptr, FormaNumero::Inteiro, "nome"},
    {"Valor",
     13,
     8,
     Tipo::Numerico,
     Regra::Zeros,
     "valor in cents",
     {},
     nullptr,
     valor,
     FormaNumero::Centavos,
     "valor"},
};
static_assert(CobreRegistro(kCampos, 20));

const Registro<Teste> kConferido{"conferido", 20, kCampos};
const Registro<Teste> kExato{"exato", 20, kCampos, Comprimento::Exato};

// The record's policy decides what a longer value does: it lengthens a checked line and is cut to
// its width in an exact one; the text and the bytes agree.
TEST(RecordWriting, TheRecordsLengthPolicyDecidesWhatALongValueDoes) {
    struct Caso {
        const char *nome;
        const Registro<Teste> &registro;
        Valores valores;
        const char *esperado;
    } casos[] = {
        {"values that fit, a checked line",
         kConferido,
         {{u"conta"_s, u"42"_s}, {u"nome"_s, u"joão"_s}, {u"valor"_s, u"12.34"_s}},
         "100042JOaO  00001234"},
        {"values that fit, an exact line",
         kExato,
         {{u"conta"_s, u"42"_s}, {u"nome"_s, u"joão"_s}, {u"valor"_s, u"12.34"_s}},
         "100042JOaO  00001234"},
        {"long values lengthen a checked line",
         kConferido,
         {{u"conta"_s, u"1234567"_s}, {u"nome"_s, u"abcdefgh"_s}, {u"valor"_s, u"1234567.89"_s}},
         "11234567ABCDEF123456789"},
        {"long values are cut in an exact line",
         kExato,
         {{u"conta"_s, u"1234567"_s}, {u"nome"_s, u"abcdefgh"_s}, {u"valor"_s, u"1234567.89"_s}},
         "112345ABCDEF12345678"},
        {"an empty value pads its field", kExato, {}, "100000      00000000"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(montaRegistro(c.registro, c.valores), QString::fromLatin1(c.esperado));
        QByteArray linha = "antes|";
        PlanoRegistro<Teste>(c.registro).monta(c.valores, linha);
        EXPECT_EQ(linha, QByteArray("antes|") + c.esperado);
    }
}

QString cidade(const Valores &v) { return v.value(u"cidade"_s); }

constexpr Campo<Teste> kCamposTexto[] = {
    {"Tipo", 1, 1, Tipo::Constante, Regra::Literal, "", "1"},
    {"Nome", 2, 6, Tipo::Alfa, Regra::CortarMaiusculas, "nome", {}, nome},
    {"Cidade", 8, 6, Tipo::Alfa, Regra::Direita, "cidade", {}, cidade},
    {"Conta", 14, 5, Tipo::Numerico, Regra::Zeros, "conta", {}, conta},
    {"Valor", 19, 8, Tipo::Numerico, Regra::Zeros, "valor in cents", {}, nullptr, valor, FormaNumero::Centavos},
};
static_assert(CobreRegistro(kCamposTexto, 26));
const Registro<Teste> kTexto{"texto", 26, kCamposTexto};

// A value is fitted one column a character: a character outside the basic plane is one "?", a
// control character in a text field a space; an amount's cents are rounded half away from zero on
// its decimal digits. The text and the bytes agree.
TEST(RecordWriting, EachCharacterTakesOneColumnAndAmountsRoundHalfAwayFromZero) {
    struct Caso {
        const char *nome;
        Valores valores;
        const char *esperado;
    } casos[] = {
        {"an emoji in a cut field", {{u"nome"_s, u"a\U0001F600bcdefg"_s}}, "1A?BCDE      0000000000000"},
        {"an emoji in a padded field", {{u"cidade"_s, u"S\U0001F600o"_s}}, "1      S?o   0000000000000"},
        {"two emojis fill the field exactly",
         {{u"cidade"_s, u"\U0001F600\U0001F600abcd"_s}},
         "1      ??abcd0000000000000"},
        {"a lone surrogate", {{u"cidade"_s, QString(QChar(0xD800)) + u"x"_s}}, "1      ?x    0000000000000"},
        {"a line break and a tab become spaces",
         {{u"nome"_s, u"a\nb\tc"_s}, {u"cidade"_s, u"x\r\ny"_s}},
         "1A B C x  y  0000000000000"},
        {"DEL and a C1 control become spaces",
         {{u"cidade"_s, u"a\x7f"
                        "b\u0085"
                        "c"_s}},
         "1      a b c 0000000000000"},
        {"1.005 gives 101 cents", {{u"valor"_s, u"1.005"_s}}, "1            0000000000101"},
        {"0.125 gives 13 cents", {{u"valor"_s, u"0.125"_s}}, "1            0000000000013"},
        {"10.005 gives 1001 cents", {{u"valor"_s, u"10.005"_s}}, "1            0000000001001"},
        {"0.005 is one cent", {{u"valor"_s, u"0.005"_s}}, "1            0000000000001"},
        {"0.004 is none", {{u"valor"_s, u"0.004"_s}}, "1            0000000000000"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(montaRegistro(kTexto, c.valores), QString::fromLatin1(c.esperado));
        QByteArray linha;
        PlanoRegistro<Teste>(kTexto).monta(c.valores, linha);
        EXPECT_EQ(linha, QByteArray(c.esperado));
    }
}

// A value's characters are composed before they are fitted, and its format characters dropped: a
// text whose characters are all below the combining accents (U+0300) but the soft hyphen (U+00AD) is
// composed already and kept as it is; a combining accent from U+0300 on joins the letter before it.
TEST(RecordWriting, AValueIsComposedAndLosesItsFormatCharactersBeforeItIsFitted) {
    struct Caso {
        const char *nome;
        QString valor;
        QString esperado;
    } casos[] = {
        {"Latin-1 letters are composed already", u"Ação Ü"_s, u"Ação Ü"_s},
        {"letters up to U+02FF are kept", u"ǅŁ˿z"_s, u"ǅŁ˿z"_s},
        {"U+0300 joins its letter", u"àb"_s, u"àb"_s},
        {"U+0301 joins its letter", u"José"_s, u"José"_s},
        {"the soft hyphen is dropped", u"ab­cd"_s, u"abcd"_s},
        {"the soft hyphen among Latin-1 letters", u"São­"_s, u"São"_s},
        {"a zero-width space is dropped", u"a​b"_s, u"ab"_s},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(CaracteresDoCampo(Regra::Direita, c.valor), c.esperado);
        EXPECT_EQ(CaracteresDoCampo(Regra::Zeros, c.valor), c.esperado);
    }
}

// A family whose accent rule also changes plain characters: a quote is a space, a small x a small y,
// a hash an e with an acute accent (0xE9 in the code page).
struct TrocaAscii {
    using Contexto = Valores;
    static constexpr Comprimento comprimento = Comprimento::Conferido;
    static QChar semAcento(QChar c) {
        if (c == u'"') return u' ';
        if (c == u'x') return u'y';
        if (c == u'#') return QChar(0xE9);
        return c;
    }
};
QString apelido(const Valores &v) { return v.value(u"apelido"_s); }
constexpr Campo<TrocaAscii> kCamposTroca[] = {
    {"Nome", 1, 6, Tipo::Alfa, Regra::CortarMaiusculas, "nome", {}, nome},
    {"Apelido", 7, 6, Tipo::Alfa, Regra::LimparMaiusculas, "apelido", {}, apelido},
};
const Registro<TrocaAscii> kTroca{"troca", 12, kCamposTroca};

// The upper-casing rules apply the family's accent rule to every character, plain ones included:
// cutting upper-cases before it, cleaning after it. The text and the bytes agree.
TEST(RecordWriting, TheUpperCasingRulesApplyTheFamilysAccentRuleToPlainCharacters) {
    struct Caso {
        const char *nome;
        Valores valores;
        QString texto;
        QByteArray bytes;
    } casos[] = {
        {"a small x, upper-cased first or cleaned first",
         {{u"nome"_s, u"axb"_s}, {u"apelido"_s, u"axb"_s}},
         u"AXB   AYB   "_s,
         "AXB   AYB   "},
        {"a quote is a space in both",
         {{u"nome"_s, u"a\"b"_s}, {u"apelido"_s, u"c\"d"_s}},
         u"A B   C D   "_s,
         "A B   C D   "},
        {"a hash is an accented letter",
         {{u"nome"_s, u"#12"_s}, {u"apelido"_s, u"x#"_s}},
         u"\u00E912   Y\u00E9    "_s,
         "\xE9"
         "12   Y\xE9    "},
        {"longer values are cut",
         {{u"nome"_s, u"xxxxxxxx"_s}, {u"apelido"_s, u"xxxxxxxx"_s}},
         u"XXXXXXYYYYYY"_s,
         "XXXXXXYYYYYY"},
        {"beside an accented value, which the rule does not upper-case",
         {{u"nome"_s, u"x\u00E3"_s}, {u"apelido"_s, u"x"_s}},
         u"X\u00E3    Y     "_s,
         "X\xE3    Y     "},
        {"empty values are blanks", {}, u"            "_s, "            "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(montaRegistro(kTroca, c.valores), c.texto);
        QByteArray linha;
        PlanoRegistro<TrocaAscii>(kTroca).monta(c.valores, linha);
        EXPECT_EQ(linha, c.bytes);
    }
}

// A family whose accent rule takes the accents off a few Latin-1 letters, leaving them small (so that
// the rules' order shows), and one that gives a Latin-1 letter a surrogate.
struct TrocaLatin1 {
    using Contexto = Valores;
    static constexpr Comprimento comprimento = Comprimento::Conferido;
    static QChar semAcento(QChar c) {
        if (c == QChar(0xE3)) return u'a'; // a with a tilde
        if (c == QChar(0xE7)) return u'c'; // c with a cedilla
        if (c == QChar(0xC9)) return u'E'; // capital e with an acute accent
        return c;
    }
};
struct Latin1Surrogate {
    using Contexto = Valores;
    static constexpr Comprimento comprimento = Comprimento::Conferido;
    static QChar semAcento(QChar c) { return c == QChar(0xFE) ? QChar(0xDC00) : c; }
};
constexpr Campo<TrocaLatin1> kCamposLatin1[] = {
    {"Nome", 1, 6, Tipo::Alfa, Regra::CortarMaiusculas, "nome", {}, nome},
    {"Apelido", 7, 6, Tipo::Alfa, Regra::LimparMaiusculas, "apelido", {}, apelido},
};
constexpr Campo<Latin1Surrogate> kCamposSurrogate[] = {
    {"Nome", 1, 6, Tipo::Alfa, Regra::CortarMaiusculas, "nome", {}, nome},
    {"Apelido", 7, 6, Tipo::Alfa, Regra::LimparMaiusculas, "apelido", {}, apelido},
};
const Registro<TrocaLatin1> kLatin1{"latin1", 12, kCamposLatin1};
const Registro<Latin1Surrogate> kSurrogate{"surrogate", 12, kCamposSurrogate};

// The upper-casing rules over Latin-1 letters, byte for byte as over the text: the family's accent
// rule on each (cutting upper-cases before it, cleaning after it); the ends of the printable range;
// the soft hyphen dropped, DEL and a C1 control made spaces, and a letter past Latin-1, among
// accented ones; and a family whose rule gives a Latin-1 letter a surrogate, beside plain ASCII.
TEST(RecordWriting, TheUpperCasingRulesWriteLatin1LettersAsTheirText) {
    struct Caso {
        const char *nome;
        Valores valores;
        QByteArray bytes;
    } casos[] = {
        {"accents taken off after or before upper-casing",
         {{u"nome"_s, u"a\u00E7\u00E3o"_s}, {u"apelido"_s, u"a\u00E7\u00E3o"_s}},
         "AcaO  ACAO  "},
        {"a capital with its accent rule, a letter without",
         {{u"nome"_s, u"\u00C9l\u00E9"_s}, {u"apelido"_s, u"\u00C9l\u00E9"_s}},
         "EL\xE9   EL\xE9   "},
        {"the no-break space and y with diaeresis",
         {{u"nome"_s, u"\u00A0x\u00FF"_s}, {u"apelido"_s, u"\u00FF"_s}},
         "\xA0X\xFF   \xFF     "},
        {"longer values are cut",
         {{u"nome"_s, u"\u00E3\u00E3\u00E3\u00E3\u00E3\u00E3\u00E3\u00E3"_s},
          {u"apelido"_s, u"\u00E7\u00E7\u00E7\u00E7\u00E7\u00E7\u00E7\u00E7"_s}},
         "aaaaaaCCCCCC"},
        {"the soft hyphen among accented letters is dropped",
         {{u"nome"_s, u"\u00E3\u00ADb"_s}, {u"apelido"_s, u"b\u00AD\u00E7"_s}},
         "aB    BC    "},
        {"DEL and a C1 control among accented letters are spaces",
         {{u"nome"_s, u"\u00E3\u007Fb"_s}, {u"apelido"_s, u"\u00E7\u0085b"_s}},
         "a B   C B   "},
        {"a letter past Latin-1 among accented ones",
         {{u"nome"_s, u"\u00E3\u0100"_s}, {u"apelido"_s, u"\u0101\u00E7"_s}},
         "a?    ?C    "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(rtl::EncodeAnsi(montaRegistro(kLatin1, c.valores)), c.bytes);
        QByteArray linha;
        PlanoRegistro<TrocaLatin1>(kLatin1).monta(c.valores, linha);
        EXPECT_EQ(linha, c.bytes);
    }
    const Caso surrogate[] = {
        {"plain ASCII", {{u"nome"_s, u"abc"_s}, {u"apelido"_s, u"d"_s}}, "ABC   D     "},
        {"an accented letter",
         {{u"nome"_s, u"\u00E3b"_s}, {u"apelido"_s, u"\u00E9"_s}},
         "\xE3"
         "B    \xE9     "},
        {"the letter the rule makes a surrogate",
         {{u"nome"_s, u"\u00FEa"_s}, {u"apelido"_s, u"a\u00FE"_s}},
         "?A    A?    "},
    };
    for (const Caso &c : surrogate) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(rtl::EncodeAnsi(montaRegistro(kSurrogate, c.valores)), c.bytes);
        QByteArray linha;
        PlanoRegistro<Latin1Surrogate>(kSurrogate).monta(c.valores, linha);
        EXPECT_EQ(linha, c.bytes);
    }
}

// One row serves both directions: the line written from the values is read back into the targets.
TEST(RecordWriting, ARowWrittenIsReadBackByItsTarget) {
    const Valores escritos{{u"conta"_s, u"42"_s}, {u"nome"_s, u"Ana"_s}, {u"valor"_s, u"7.5"_s}};
    QByteArray linha;
    PlanoRegistro<Teste>(kConferido).monta(escritos, linha);
    ASSERT_EQ(linha, "100042ANA   00000750");
    Valores lidos;
    for (const Campo<Teste> &c : kConferido.campos)
        if (!c.alvo.empty()) lidos.insert(QString::fromLatin1(c.alvo), QString::fromLatin1(Corta(linha, c)));
    EXPECT_EQ(lidos, (Valores{{u"conta"_s, u"00042"_s}, {u"nome"_s, u"ANA   "_s}, {u"valor"_s, u"00000750"_s}}));
}

// A row neither constant nor sourced, and an upper-casing rule in a family without an accent rule,
// stop the writing before a wrong line is made.
TEST(RecordWriting, RefusesARowItCannotWrite) {
    static constexpr Campo<Teste> semFonte[] = {{"Conta", 1, 3, Tipo::Numerico, Regra::Zeros, "conta"}};
    const Registro<Teste> incompleto{"incompleto", 3, semFonte};
    const Valores nada;
    QByteArray linha;
    try {
        montaRegistro(incompleto, nada);
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error &e) {
        EXPECT_STREQ(e.what(), "incompleto: field Conta has no source");
    }
    EXPECT_THROW(PlanoRegistro<Teste>(incompleto).monta(nada, linha), std::logic_error);

    static constexpr Campo<testing::SoEscrita> maiusculas[] = {
        {"Nome", 1, 3, Tipo::Alfa, Regra::LimparMaiusculas, "nome", {}, nome}};
    const Registro<testing::SoEscrita> semAcento{"sem acento", 3, maiusculas};
    EXPECT_THROW(montaRegistro(semAcento, nada), std::logic_error);
    EXPECT_THROW(PlanoRegistro<testing::SoEscrita>(semAcento).monta(nada, linha), std::logic_error);
}

namespace ajustada {

using testing::Ajustada;
KF_LINHAS(Ajustada)

QString numero(const Valores &v) { return v.value(u"numero"_s); }
QString codigo(const Valores &v) { return v.value(u"codigo"_s); }

constexpr Campo<Ajustada> kCampos[] = {
    NF("Numero", 1, 5, "numero", numero),
    AF("Nome", 6, 6, "nome", nome),
    CN("Codigo", 12, 3, "codigo", codigo),
};
constexpr Registro<Ajustada> kRegistro{"ajustada", 14, kCampos};

} // namespace ajustada

// The two fitting rules hand the value whole to the family's routine, right-aligned with zeros or
// left-aligned with blanks; the text and the bytes agree.
TEST(RecordWriting, TheFittingRulesFitWithTheFamilysRoutine) {
    struct Caso {
        const char *nome;
        Valores valores;
        const char *esperado;
    } casos[] = {
        {"short values", {{u"numero"_s, u" 42 "_s}, {u"nome"_s, u"ana"_s}, {u"codigo"_s, u"007"_s}}, "00042ANA   007"},
        {"longer values cut: the zeros keep the right end, the text the left",
         {{u"numero"_s, u"1234567"_s}, {u"nome"_s, u"abcdefgh"_s}, {u"codigo"_s, u"123"_s}},
         "34567ABCDEF123"},
        {"nothing at all", {{u"codigo"_s, u"000"_s}}, "00000      000"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(montaRegistro(ajustada::kRegistro, c.valores), QString::fromLatin1(c.esperado));
        QByteArray linha;
        PlanoRegistro<testing::Ajustada>(ajustada::kRegistro).monta(c.valores, linha);
        EXPECT_EQ(linha, QByteArray(c.esperado));
    }
}

// In a record whose length is Exigido, a text of another width (a Calculado one: the fitting rules
// always fit) is a layout fault, named by the field's position and width, never a shifted line.
TEST(RecordWriting, AnExigidoRecordRefusesATextOfAnotherWidth) {
    for (const char *codigo : {"12", "1234"}) {
        SCOPED_TRACE(codigo);
        const Valores valores{{u"numero"_s, u"1"_s}, {u"nome"_s, u"a"_s}, {u"codigo"_s, QString::fromLatin1(codigo)}};
        const std::string esperado = "campo na posição 12 (largura 3) fora do layout: \"" + std::string(codigo) + "\"";
        try {
            montaRegistro(ajustada::kRegistro, valores);
            ADD_FAILURE() << "no layout fault";
        } catch (const std::logic_error &e) {
            EXPECT_EQ(e.what(), esperado);
        }
        QByteArray linha;
        try {
            PlanoRegistro<testing::Ajustada>(ajustada::kRegistro).monta(valores, linha);
            ADD_FAILURE() << "no layout fault";
        } catch (const std::logic_error &e) {
            EXPECT_EQ(e.what(), esperado);
        }
    }
}

// A fitting rule in a family without a fitting routine stops the writing.
TEST(RecordWriting, AFittingRuleNeedsItsFamilysRoutine) {
    static constexpr Campo<testing::SoEscrita> ajustados[] = {
        {"Nome", 1, 3, Tipo::Alfa, Regra::AjustarDireita, "nome", {}, nome}};
    const Registro<testing::SoEscrita> semAjuste{"sem ajuste", 3, ajustados};
    const Valores nada;
    QByteArray linha;
    EXPECT_THROW(montaRegistro(semAjuste, nada), std::logic_error);
    EXPECT_THROW(PlanoRegistro<testing::SoEscrita>(semAjuste).monta(nada, linha), std::logic_error);
}

} // namespace
} // namespace kf::layout
