#include "remittance/RecordLayout.h"

// platform
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/TextFile.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/U_Enviar_Pagamento_Banco_Senha.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kf::remittance {

namespace {

void acrescentaPreenchido(QString &linha, const QString &valor, int n, QChar preenche, bool esquerda) {
    const qsizetype falta = n - valor.size();
    if (esquerda && falta > 0) linha.resize(linha.size() + falta, preenche);
    linha += valor;
    if (!esquerda && falta > 0) linha.resize(linha.size() + falta, preenche);
}

QChar maiuscula(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c; }

// The two text rules, character by character: RemoverAcentos puts one character in place of one,
// so cutting commutes with it and only the order of upper-casing and stripping matters.
void acrescentaTexto(QString &linha, const QString &valor, int n, bool removeAntes) {
    const qsizetype inicio = linha.size();
    const qsizetype usados = std::min<qsizetype>(valor.size(), n);
    linha.resize(inicio + std::max<qsizetype>(usados, n), QLatin1Char(' '));
    QChar *destino = linha.data() + inicio;
    for (qsizetype i = 0; i < usados; ++i)
        destino[i] = removeAntes ? maiuscula(foundation::RemoverAcento(valor[i]))
                                 : foundation::RemoverAcento(maiuscula(valor[i]));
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

// The bytes of a line's text; false at a surrogate, which only the whole line's encoding pairs as
// the text file does.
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
            if (u < 0x80) destino[i] = char(u);
            else if (QChar::isSurrogate(u)) return false;
            else destino[i] = m_tabela[u];
        }
        return true;
    }
    // n characters, the i-th given by caractere(i); false at a surrogate.
    template <typename F>
    bool caracteres(qsizetype n, F caractere) {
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

// A number's characters in its form, into texto; their count (at most 20).
qsizetype caracteresNumero(FormaNumero forma, double valor, char (&texto)[24]) {
    char *fim = texto + sizeof texto;
    if (forma == FormaNumero::Inteiro) return std::to_chars(texto, fim, qint64(valor)).ptr - texto;
    const qint64 centavos = rtl::Round(valor * 100);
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

// A numeric field zero-filled from its number, straight into the bytes; false for another rule,
// which pads the number's text.
bool acrescentaNumeroAnsi(QByteArray &bytes, const Campo &campo, double valor) {
    if (campo.regra != Regra::Zeros) return false;
    char texto[24];
    const qsizetype n = caracteresNumero(campo.forma, valor, texto);
    const qsizetype inicio = bytes.size();
    const qsizetype zeros = std::max<qsizetype>(0, campo.tamanho - n);
    bytes.resize(inicio + zeros + n);
    std::memset(bytes.data() + inicio, '0', std::size_t(zeros));
    std::memcpy(bytes.data() + inicio + zeros, texto, std::size_t(n));
    return true;
}

// acrescentaCampo in bytes.
bool acrescentaCampoAnsi(QByteArray &bytes, const Campo &campo, const QString &valor) {
    LinhaAnsi linha(bytes);
    const int n = campo.tamanho;
    switch (campo.regra) {
    case Regra::Literal:
        linha.literal(campo.literal);
        return true;
    case Regra::Brancos:
        linha.repete(n, ' ');
        return true;
    case Regra::Zeros:
        linha.repete(n - valor.size(), '0');
        return linha.texto(valor);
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
        const bool removeAntes = campo.regra == Regra::LimparMaiusculas;
        const qsizetype usados = std::min<qsizetype>(valor.size(), n);
        if (!linha.caracteres(usados, [&](qsizetype i) {
                return removeAntes ? maiuscula(foundation::RemoverAcento(valor[i]))
                                   : foundation::RemoverAcento(maiuscula(valor[i]));
            }))
            return false;
        linha.repete(n - usados, ' ');
        return true;
    }
    case Regra::Calculado:
        return linha.texto(valor);
    }
    return true;
}

} // namespace

QString TextoNumero(FormaNumero forma, double valor) {
    char texto[24];
    return QString::fromLatin1(texto, caracteresNumero(forma, valor, texto));
}

void acrescentaCampo(QString &linha, const Campo &campo, const QString &valor) {
    const int n = campo.tamanho;
    switch (campo.regra) {
    case Regra::Literal:
        linha += QLatin1StringView(campo.literal.data(), qsizetype(campo.literal.size()));
        return;
    case Regra::Brancos:
        linha.resize(linha.size() + n, QLatin1Char(' '));
        return;
    case Regra::Zeros:
        acrescentaPreenchido(linha, valor, n, QLatin1Char('0'), true);
        return;
    case Regra::Direita:
        acrescentaPreenchido(linha, valor, n, QLatin1Char(' '), false);
        return;
    case Regra::ApararDireita:
        acrescentaPreenchido(linha, rtl::Trim(valor), n, QLatin1Char(' '), false);
        return;
    case Regra::CortarMaiusculas:
        acrescentaTexto(linha, valor, n, false);
        return;
    case Regra::LimparMaiusculas:
        acrescentaTexto(linha, valor, n, true);
        return;
    case Regra::Calculado:
        linha += valor;
        return;
    }
}

QString textoCampo(const Campo &campo, const QString &valor) {
    QString texto;
    acrescentaCampo(texto, campo, valor);
    return texto;
}

QString montaRegistro(const Registro &registro, const ContextoRegistro &contexto) {
    QString linha;
    linha.reserve(registro.tamanho + 8);
    for (const Campo &c : registro.campos) {
        if (c.numero) {
            acrescentaCampo(linha, c, TextoNumero(c.forma, c.numero(contexto)));
        } else if (c.fonte) {
            acrescentaCampo(linha, c, c.fonte(contexto));
        } else if (c.regra == Regra::Literal || c.regra == Regra::Brancos) {
            acrescentaCampo(linha, c, {});
        } else {
            throw std::logic_error(std::string(registro.nome) + ": field " + std::string(c.nome) + " has no source");
        }
    }
    return linha;
}

PlanoRegistro::PlanoRegistro(const Registro &registro) : m_registro(registro) {
    for (const Campo &c : registro.campos) {
        const bool constante = !c.fonte && !c.numero && (c.regra == Regra::Literal || c.regra == Regra::Brancos);
        if (!constante) {
            m_passos.push_back({&c});
            continue;
        }
        if (m_passos.empty() || m_passos.back().campo) m_passos.push_back({nullptr, m_fixos.size(), m_fixos.size()});
        acrescentaCampoAnsi(m_fixos, c, {});
        m_passos.back().ate = m_fixos.size();
    }
}

void PlanoRegistro::monta(const ContextoRegistro &contexto, QByteArray &linha) const {
    const qsizetype inicio = linha.size();
    for (const Passo &p : m_passos) {
        if (!p.campo) {
            // Copied into room made at the end (an append goes through the array's insert).
            const qsizetype fim = linha.size();
            linha.resize(fim + (p.ate - p.de));
            std::memcpy(linha.data() + fim, m_fixos.constData() + p.de, std::size_t(p.ate - p.de));
            continue;
        }
        const Campo &c = *p.campo;
        if (c.numero) {
            const double valor = c.numero(contexto);
            if (!acrescentaNumeroAnsi(linha, c, valor)) acrescentaCampoAnsi(linha, c, TextoNumero(c.forma, valor));
            continue;
        }
        if (!c.fonte)
            throw std::logic_error(std::string(m_registro.nome) + ": field " + std::string(c.nome) + " has no source");
        if (!acrescentaCampoAnsi(linha, c, c.fonte(contexto))) {
            // A surrogate: the line as text, encoded whole.
            linha.truncate(inicio);
            linha += rtl::EncodeAnsi(montaRegistro(m_registro, contexto));
            return;
        }
    }
}

MontadorLinha::MontadorLinha(const Registro &registro) : m_registro(registro) {
    m_linha.reserve(registro.tamanho + 8);
}

const Campo &MontadorLinha::proximo(std::string_view nome) {
    if (m_proximo >= m_registro.campos.size() || m_registro.campos[m_proximo].nome != nome)
        throw std::logic_error(std::string(m_registro.nome) + ": field " + std::string(nome) +
                               " out of order");
    return m_registro.campos[m_proximo++];
}

MontadorLinha &MontadorLinha::fixo(std::string_view nome) {
    m_linha += textoCampo(proximo(nome), {});
    return *this;
}

MontadorLinha &MontadorLinha::valor(std::string_view nome, const QString &valor) {
    m_linha += textoCampo(proximo(nome), valor);
    return *this;
}

MontadorLinha &MontadorLinha::omitido(std::string_view nome) {
    proximo(nome);
    return *this;
}

QString MontadorLinha::linha() {
    if (m_proximo != m_registro.campos.size())
        throw std::logic_error(std::string(m_registro.nome) + ": record left incomplete");
    return m_linha;
}

} // namespace kf::remittance
