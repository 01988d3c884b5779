#include "platform/layout/TextoCampo.h"

// platform
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/TextFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>

namespace kf::layout {

namespace {

QChar maiuscula(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c; }

SemAcento semAcentoDe(const Formato &f) {
    if (!f.semAcento) throw std::logic_error("an upper-casing field rule needs its family's accent rule");
    return f.semAcento;
}

bool ajustado(Regra regra) { return regra == Regra::AjustarZeros || regra == Regra::AjustarDireita; }

// A fitting rule's text: its family's routine does the whole fitting, each character included.
QString textoAjustado(const Formato &f, const QString &valor) {
    if (!f.ajuste) throw std::logic_error("a fitting field rule needs its family's fitting routine");
    return f.regra == Regra::AjustarZeros ? f.ajuste(valor, f.tamanho, false, QLatin1Char('0'))
                                          : f.ajuste(valor, f.tamanho, true, QLatin1Char(' '));
}

// The i-th character of an upper-casing rule: its accent taken off before or after upper-casing.
QChar maiusculaSemAcento(QChar c, SemAcento semAcento, bool removeAntes) {
    return removeAntes ? maiuscula(semAcento(c)) : semAcento(maiuscula(c));
}

void acrescentaPreenchido(QString &linha, const QString &valor, int n, QChar preenche, bool esquerda) {
    const qsizetype falta = n - valor.size();
    if (esquerda && falta > 0) linha.resize(linha.size() + falta, preenche);
    linha += valor;
    if (!esquerda && falta > 0) linha.resize(linha.size() + falta, preenche);
}

// The two upper-casing rules, character by character: the accent rule puts one character in place of
// one, so cutting commutes with it and only the order of upper-casing and stripping matters.
void acrescentaMaiusculas(QString &linha, const QString &valor, int n, SemAcento semAcento, bool removeAntes) {
    const qsizetype inicio = linha.size();
    const qsizetype usados = std::min<qsizetype>(valor.size(), n);
    linha.resize(inicio + std::max<qsizetype>(usados, n), QLatin1Char(' '));
    QChar *destino = linha.data() + inicio;
    for (qsizetype i = 0; i < usados; ++i) destino[i] = maiusculaSemAcento(valor[i], semAcento, removeAntes);
}

// Each character of the basic plane but the surrogates, as the code page writes it ("?" where it has
// none): worked out once by the file's own encoder.
const std::array<char, 0x10000> &tabelaAnsi() {
    static const std::array<char, 0x10000> tabela = [] {
        const auto fora = [](char32_t u) { return u >= 0xD800 && u <= 0xDFFF; };
        QString todos;
        todos.reserve(0x10000);
        for (char32_t u = 0; u < 0x10000; ++u)
            if (!fora(u)) todos += QChar(char16_t(u));
        const QByteArray bytes = rtl::EncodeAnsi(todos);
        std::array<char, 0x10000> t{};
        qsizetype i = 0;
        for (char32_t u = 0; u < 0x10000; ++u)
            if (!fora(u)) t[u] = i < bytes.size() ? bytes[i++] : '?';
        return t;
    }();
    return tabela;
}

// The bytes of a line's text; false at a surrogate.
class LinhaAnsi {
public:
    explicit LinhaAnsi(QByteArray &linha) : m_linha(linha), m_tabela(tabelaAnsi()) {}
    bool texto(const QString &valor) {
        const qsizetype inicio = m_linha.size();
        const qsizetype n = valor.size();
        m_linha.resize(inicio + n);
        char *destino = m_linha.data() + inicio;
        const char16_t *origem = reinterpret_cast<const char16_t *>(valor.constData());
        // Most values are plain ASCII: tested and narrowed in two loops the compiler vectorizes.
        char16_t todos = 0;
        for (qsizetype i = 0; i < n; ++i) todos |= origem[i];
        if (todos < 0x80) {
            for (qsizetype i = 0; i < n; ++i) destino[i] = char(origem[i]);
            return true;
        }
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = origem[i];
            if (u < 0x80)
                destino[i] = char(u);
            else if (QChar::isSurrogate(u))
                return false;
            else
                destino[i] = m_tabela[u];
        }
        return true;
    }
    // n characters, the i-th given by caractere(i); false at a surrogate.
    template <typename F> bool caracteres(qsizetype n, F caractere) {
        const qsizetype inicio = m_linha.size();
        m_linha.resize(inicio + n);
        char *destino = m_linha.data() + inicio;
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = caractere(i);
            if (c.isSurrogate()) return false;
            destino[i] = c.unicode() < 0x80 ? char(c.unicode()) : m_tabela[c.unicode()];
        }
        return true;
    }
    void repete(qsizetype n, char c) {
        if (n <= 0) return;
        const qsizetype inicio = m_linha.size();
        m_linha.resize(inicio + n);
        std::memset(m_linha.data() + inicio, c, std::size_t(n));
    }
    // The literal's bytes read as Latin-1, as the text line takes them.
    void literal(std::string_view texto) {
        for (const char b : texto) m_linha += m_tabela[uchar(b)];
    }

private:
    QByteArray &m_linha;
    const std::array<char, 0x10000> &m_tabela;
};

// The byte an upper-casing rule writes for each printable ASCII character (U+0020 to U+007E) and
// each printable Latin-1 one but the soft hyphen (U+00A0 to U+00FF, the accented letters of the
// names and addresses), under a family's accent rule, worked out once per accent rule and order for
// the process; each half unusable when the rule gives one of its characters a surrogate, which only
// the general path handles. A value of those characters alone is its own composed text, without
// control or format characters: the rule's characters are all there is to it. The library holds no
// thread-local storage (the host unloads it), so the tables are shared: read without a lock from slots
// published once, built under a lock. Past the slots (more rules than any layout has) the general
// path writes the value.
struct TabelaMaiusculas {
    SemAcento semAcento;
    bool removeAntes;
    bool validaAscii, validaLatin1;
    char bytes[0x100];
};

// A printable Latin-1 character outside ASCII that is its own composed, visible text.
constexpr bool latin1Imprimivel(char16_t u) { return u >= 0xA0 && u <= 0xFF && u != 0xAD; }
constexpr std::size_t kTabelasMaiusculas = 16;
constinit std::array<std::atomic<const TabelaMaiusculas *>, kTabelasMaiusculas> g_tabelasMaiusculas{};

const TabelaMaiusculas *procuraTabela(SemAcento semAcento, bool removeAntes, std::size_t &livre) {
    for (livre = 0; livre < kTabelasMaiusculas; ++livre) {
        const TabelaMaiusculas *t = g_tabelasMaiusculas[livre].load(std::memory_order_acquire);
        if (!t) return nullptr;
        if (t->semAcento == semAcento && t->removeAntes == removeAntes) return t;
    }
    return nullptr;
}

// The table of the rule, for ASCII values alone or (latin1) for values of printable Latin-1 too.
const char *tabelaMaiusculas(SemAcento semAcento, bool removeAntes, bool latin1) {
    std::size_t livre = 0;
    const TabelaMaiusculas *t = procuraTabela(semAcento, removeAntes, livre);
    if (!t) {
        static std::mutex guarda;
        static std::deque<TabelaMaiusculas> tabelas; // where each is stays put
        const std::lock_guard<std::mutex> trava(guarda);
        t = procuraTabela(semAcento, removeAntes, livre);
        if (!t) {
            if (livre == kTabelasMaiusculas) return nullptr;
            TabelaMaiusculas &nova = tabelas.emplace_back(TabelaMaiusculas{semAcento, removeAntes, true, true, {}});
            const std::array<char, 0x10000> &ansi = tabelaAnsi();
            for (char16_t u = 0x20; u <= 0xFF; ++u) {
                const bool ascii = u < 0x7F;
                if (!ascii && !latin1Imprimivel(u)) continue;
                const QChar c = maiusculaSemAcento(QChar(u), semAcento, removeAntes);
                if (c.isSurrogate())
                    (ascii ? nova.validaAscii : nova.validaLatin1) = false;
                else
                    nova.bytes[u] = c.unicode() < 0x80 ? char(c.unicode()) : ansi[c.unicode()];
            }
            g_tabelasMaiusculas[livre].store(&nova, std::memory_order_release);
            t = &nova;
        }
    }
    return t->validaAscii && (!latin1 || t->validaLatin1) ? t->bytes : nullptr;
}

// A number's characters in its form, into texto; their count (at most 20).
qsizetype caracteresNumero(FormaNumero forma, double valor, char (&texto)[24]) {
    char *fim = texto + sizeof texto;
    if (forma == FormaNumero::Inteiro) return std::to_chars(texto, fim, qint64(valor)).ptr - texto;
    const qint64 centavos = rtl::RoundCents(valor);
    if (centavos >= 0) return std::to_chars(texto, fim, centavos).ptr - texto;
    // The minus sign, then the digits zero-filled to 18.
    char digitos[24];
    const qsizetype n = std::to_chars(digitos, digitos + sizeof digitos, 0 - quint64(centavos)).ptr - digitos;
    texto[0] = '-';
    const qsizetype zeros = std::max<qsizetype>(0, 18 - n);
    std::memset(texto + 1, '0', std::size_t(zeros));
    std::memcpy(texto + 1 + zeros, digitos, std::size_t(n));
    return 1 + zeros + n;
}

} // namespace

namespace {

// Composed (NFC), so that a letter and its combining accent are one column and one character of the
// code page instead of a letter and a "?", and without format characters (zero-width spaces and
// joiners, direction marks), which take no column on the screen. A text below U+0300, where the
// combining accents begin, is composed already (every character there is its own composed form);
// its one format character is the soft hyphen, U+00AD.
QString composto(const QString &valor) {
    const bool precisa =
        std::any_of(valor.cbegin(), valor.cend(), [](QChar c) { return c.unicode() >= 0x300 || c.unicode() == 0xAD; });
    if (!precisa) return valor;
    QString r = valor.normalized(QString::NormalizationForm_C);
    r.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return r;
}

} // namespace

QString CaracteresDoCampo(Regra regra, const QString &valorLido) {
    const QString valor = composto(valorLido);
    if (ajustado(regra)) return valor;
    const bool texto = regra != Regra::Zeros;
    const auto controle = [texto](char16_t u) { return texto && (u < 0x20 || (u >= 0x7F && u <= 0x9F)); };
    const char16_t *origem = reinterpret_cast<const char16_t *>(valor.constData());
    const qsizetype n = valor.size();
    qsizetype i = 0;
    while (i < n && !QChar::isSurrogate(origem[i]) && !controle(origem[i])) ++i;
    if (i == n) return valor;
    QString ajustado;
    ajustado.reserve(n);
    ajustado.append(QStringView(origem, i));
    for (; i < n; ++i) {
        const char16_t u = origem[i];
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(origem[i + 1])) {
            ajustado += u'?';
            ++i;
        } else if (QChar::isSurrogate(u)) {
            ajustado += u'?';
        } else {
            ajustado += controle(u) ? u' ' : QChar(u);
        }
    }
    return ajustado;
}

QString TextoNumero(FormaNumero forma, double valor) {
    char texto[24];
    return QString::fromLatin1(texto, caracteresNumero(forma, valor, texto));
}

void AcrescentaTexto(QString &linha, const Formato &f, const QString &valorLido) {
    const QString valor = CaracteresDoCampo(f.regra, valorLido);
    const int n = f.tamanho;
    switch (f.regra) {
    case Regra::Literal: linha += QLatin1StringView(f.literal.data(), qsizetype(f.literal.size())); return;
    case Regra::Brancos: linha.resize(linha.size() + n, QLatin1Char(' ')); return;
    case Regra::Zeros: acrescentaPreenchido(linha, valor, n, QLatin1Char('0'), true); return;
    case Regra::Direita: acrescentaPreenchido(linha, valor, n, QLatin1Char(' '), false); return;
    case Regra::ApararDireita: acrescentaPreenchido(linha, rtl::Trim(valor), n, QLatin1Char(' '), false); return;
    case Regra::CortarMaiusculas: acrescentaMaiusculas(linha, valor, n, semAcentoDe(f), false); return;
    case Regra::LimparMaiusculas: acrescentaMaiusculas(linha, valor, n, semAcentoDe(f), true); return;
    case Regra::Calculado: linha += valor; return;
    case Regra::AjustarZeros:
    case Regra::AjustarDireita: linha += textoAjustado(f, valor); return;
    }
}

bool detalhe::acrescentaBytes(QByteArray &bytes, const Formato &f, const QString &valorLido) {
    // An upper-casing rule over printable ASCII, or printable Latin-1, as names and addresses are:
    // byte for byte.
    if (f.regra == Regra::CortarMaiusculas || f.regra == Regra::LimparMaiusculas) {
        const char16_t *origem = reinterpret_cast<const char16_t *>(valorLido.constData());
        const qsizetype n = valorLido.size();
        const auto [menor, maior] = detalhe::faixaDe(origem, n);
        const bool latin1 = maior >= 0x7F && maior <= 0xFF &&
                            std::all_of(origem, origem + n, [](char16_t u) { return u < 0x7F || latin1Imprimivel(u); });
        const char *tabela = menor >= 0x20 && (maior < 0x7F || latin1)
                                 ? tabelaMaiusculas(semAcentoDe(f), f.regra == Regra::LimparMaiusculas, latin1)
                                 : nullptr;
        if (tabela) {
            const qsizetype usados = std::min<qsizetype>(n, f.tamanho);
            const qsizetype inicio = bytes.size();
            bytes.resize(inicio + std::max<qsizetype>(usados, f.tamanho));
            char *destino = bytes.data() + inicio;
            for (qsizetype i = 0; i < usados; ++i) destino[i] = tabela[origem[i]];
            std::memset(destino + usados, ' ', std::size_t(f.tamanho - usados));
            return true;
        }
    }
    const QString valor = CaracteresDoCampo(f.regra, valorLido);
    LinhaAnsi linha(bytes);
    const int n = f.tamanho;
    switch (f.regra) {
    case Regra::Literal: linha.literal(f.literal); return true;
    case Regra::Brancos: linha.repete(n, ' '); return true;
    case Regra::Zeros: linha.repete(n - valor.size(), '0'); return linha.texto(valor);
    case Regra::Direita:
        if (!linha.texto(valor)) return false;
        linha.repete(n - valor.size(), ' ');
        return true;
    case Regra::ApararDireita: {
        const QString aparado = rtl::Trim(valor);
        if (!linha.texto(aparado)) return false;
        linha.repete(n - aparado.size(), ' ');
        return true;
    }
    case Regra::CortarMaiusculas:
    case Regra::LimparMaiusculas: {
        const SemAcento semAcento = semAcentoDe(f);
        const bool removeAntes = f.regra == Regra::LimparMaiusculas;
        const qsizetype usados = std::min<qsizetype>(valor.size(), n);
        if (!linha.caracteres(usados,
                              [&](qsizetype i) { return maiusculaSemAcento(valor[i], semAcento, removeAntes); }))
            return false;
        linha.repete(n - usados, ' ');
        return true;
    }
    case Regra::Calculado: return linha.texto(valor);
    case Regra::AjustarZeros:
    case Regra::AjustarDireita: return linha.texto(textoAjustado(f, valor));
    }
    return true;
}

bool AcrescentaNumero(QByteArray &bytes, const Formato &f, FormaNumero forma, double valor) {
    if (f.regra != Regra::Zeros) return false;
    char texto[24];
    const qsizetype n = caracteresNumero(forma, valor, texto);
    const qsizetype inicio = bytes.size();
    const qsizetype zeros = std::max<qsizetype>(0, f.tamanho - n);
    bytes.resize(inicio + zeros + n);
    std::memset(bytes.data() + inicio, '0', std::size_t(zeros));
    std::memcpy(bytes.data() + inicio + zeros, texto, std::size_t(n));
    return true;
}

} // namespace kf::layout
