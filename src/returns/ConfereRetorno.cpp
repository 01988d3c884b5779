#include "returns/ConfereRetorno.h"

#include <cstring>
#include <utility>

namespace kf::returns {

namespace {

const QString kLargura = QStringLiteral("Atenção! O arquivo %1 está danificado ou foi convertido: a linha %2 tem %3 "
                                        "caracteres e o leiaute do banco tem %4. Nenhum pagamento foi lido.");
const QString kControle = QStringLiteral("Atenção! O arquivo %1 está danificado ou foi convertido: a linha %2 tem um "
                                         "caractere de controle na posição %3. Nenhum pagamento foi lido.");
const QString kDesconhecido = QStringLiteral("Atenção! O arquivo %1 não tem nenhuma linha do leiaute de retorno deste "
                                             "banco. Nenhum pagamento foi lido.");

bool conhecida(const DescricaoRetorno &d, const QByteArray &linha) {
    const int em = d.registro.primeira;
    return em > 0 && em <= linha.size() && linha[em - 1] != '\0' && std::strchr(d.registros, linha[em - 1]);
}

bool ehControle(uchar c) { return c < 0x20 || c == 0x7F; }

// The 1-based place of the line's first control byte; 0 when it has none. Almost every line has
// none: one pass without an early exit, which the compiler vectorizes, tells; only a line that has
// one is walked again for the place.
qsizetype controle(const QByteArray &linha) {
    const auto *p = reinterpret_cast<const uchar *>(linha.constData());
    const qsizetype n = linha.size();
    uchar algum = 0;
    for (qsizetype i = 0; i < n; ++i) algum |= uchar(ehControle(p[i]));
    if (!algum) return 0;
    for (qsizetype i = 0; i < n; ++i)
        if (ehControle(p[i])) return i + 1;
    return 0;
}

// A copy into the buffer the line before left, as long as nobody shares it.
void copia(QByteArray &destino, const QByteArray &linha) {
    destino.resize(linha.size());
    if (!linha.isEmpty()) std::memcpy(destino.data(), linha.constData(), std::size_t(linha.size()));
}

} // namespace

void SemFinalVazio(QList<QByteArray> &linhas) {
    if (!linhas.isEmpty() && linhas.last() == "\x1A") linhas.removeLast();
    while (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
}

void ExameDoArquivo::linha(const QByteArray &linha, qsizetype tamanho) {
    const qsizetype i = m_lidas++;
    if (i == 0) copia(m_primeira, linha);
    if (tamanho > 0) {
        std::swap(m_cheia, m_cheiaAnterior);
        copia(m_cheia, linha);
        m_indiceCheiaAnterior = std::exchange(m_indiceCheia, i);
    }
    if (!m_d) return;
    if (m_larguraErrada < 0 && tamanho != m_d->largura) {
        m_larguraErrada = i;
        m_tamanhoErrado = tamanho;
    }
    if (m_conhecida < 0 && conhecida(*m_d, linha)) m_conhecida = i;
    if (m_controle < 0) {
        if (const qsizetype em = controle(linha)) {
            m_controle = i;
            m_posicaoControle = em;
        }
    }
}

// The last line is the mark 1A alone: it goes, and the empty lines before it.
bool ExameDoArquivo::terminaEm1A() const { return m_indiceCheia == m_lidas - 1 && m_cheia == "\x1A"; }

qsizetype ExameDoArquivo::linhas() const { return (terminaEm1A() ? m_indiceCheiaAnterior : m_indiceCheia) + 1; }

const QByteArray &ExameDoArquivo::primeira() const {
    static const QByteArray nenhuma;
    return linhas() > 0 ? m_primeira : nenhuma;
}

const QByteArray &ExameDoArquivo::ultima() const { return terminaEm1A() ? m_cheiaAnterior : m_cheia; }

// The lines kept are the first ones: a line past them is an empty line or the mark, so the first
// line found of another width, or known, counts only when it is kept.
QString ExameDoArquivo::recusa(const QString &nome) const {
    const qsizetype n = linhas();
    if (m_larguraErrada >= 0 && m_larguraErrada < n)
        return kLargura.arg(nome, QString::number(m_larguraErrada + 1), QString::number(m_tamanhoErrado),
                            QString::number(m_d->largura));
    if (m_conhecida < 0 || m_conhecida >= n) return kDesconhecido.arg(nome);
    if (m_controle >= 0 && m_controle < n)
        return kControle.arg(nome, QString::number(m_controle + 1), QString::number(m_posicaoControle));
    return QString();
}

namespace {

// The run time's conversion errors end in English: "'X' is not a valid integer value". The screen says
// them in its own words, the value as the conversion quoted it.
QString emPortugues(const QString &mensagem) {
    struct Final {
        QLatin1String ingles;
        const char *portugues;
    };
    static const Final kFinais[] = {
        {QLatin1String(" is not a valid integer value"), " não é um número inteiro válido"},
        {QLatin1String(" is not a valid floating point value"), " não é um número válido"},
        {QLatin1String(" is not a valid date and time"), " não é uma data e hora válida"},
        {QLatin1String(" is not a valid date"), " não é uma data válida"},
        {QLatin1String(" is not a valid time"), " não é uma hora válida"},
    };
    for (const auto &[ingles, portugues] : kFinais)
        if (mensagem.endsWith(ingles)) return mensagem.chopped(ingles.size()) + QString::fromUtf8(portugues);
    if (mensagem == QLatin1String("Invalid argument to date encode")) return QStringLiteral("a data não existe");
    return mensagem;
}

} // namespace

rtl::EConvertError ErroDeCampo(const QString &nome, qsizetype linha, const QString &campo,
                               const rtl::EConvertError &e) {
    return rtl::EConvertError(QStringLiteral("Arquivo %1, linha %2, campo %3: %4")
                                  .arg(nome, QString::number(linha), campo, emPortugues(e.Message())));
}

} // namespace kf::returns
