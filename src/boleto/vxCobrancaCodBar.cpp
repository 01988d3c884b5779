// The 44-digit bar code of a title, its typeable line and its interleaved 2 of 5 bars.

#include "boleto/vxCobranca.h"

// Qt
#include <QPainter>

#include <algorithm>
#include <array>

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCobrancaPlugin.h"

namespace kf::boleto {

namespace {

bool allDigits(const QString &s) {
    for (QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    return true;
}

// A code that is not 44 digits would be drawn and paid as something else: it is refused here.
void checkPartes(const TvxTitulo &t, const QString &banco, qint64 fator, qint64 centavos, const QString &campoLivre) {
    using kf::rtl::Exception;
    if (fator < 0)
        throw Exception(Fmt(QStringLiteral("A data de vencimento %s do título (Nosso Número: %s) está fora do "
                                           "intervalo do fator de vencimento do código de barras do banco %s"),
                            {kf::rtl::DateToStr(t.DataVencimento), t.NossoNumero, banco}));
    if (centavos < 0 || centavos > 9999999999LL)
        throw Exception(
            Fmt(QStringLiteral("O valor do documento %s do título (Nosso Número: %s) não cabe no "
                               "código de barras do banco %s"),
                {kf::rtl::FormatFloat(QStringLiteral("#,##0.00"), t.ValorDocumento.toDouble()), t.NossoNumero, banco}));
    if (campoLivre.size() != 25 || !allDigits(campoLivre))
        throw Exception(Fmt(QStringLiteral("O campo livre do código de barras do banco %s deve ter 25 dígitos "
                                           "(Nosso Número: %s, campo livre: \"%s\")"),
                            {banco, t.NossoNumero, campoLivre}));
}

void checkCodigo(const TvxTitulo &t, const QString &banco, const QString &codigo) {
    using kf::rtl::Exception;
    if (codigo.size() != 44 || !allDigits(codigo))
        throw Exception(Fmt(QStringLiteral("O código de barras do banco %s deve ter 44 dígitos (Nosso Número: %s, "
                                           "código: \"%s\")"),
                            {banco, t.NossoNumero, codigo}));
}

const char *const kPadroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                  "10100", "01100", "00011", "10010", "01010"};

// The due-date factor as a number: the text form of CalcularFatorVencimento, without building it.
qint64 fatorVencimento(TDateTime data) {
    static const TDateTime novaBase = kf::rtl::EncodeDate(2025, 2, 22);
    static const TDateTime base = kf::rtl::EncodeDate(1997, 10, 7);
    return data >= novaBase ? 1000 + kf::rtl::Trunc(data - novaBase) : kf::rtl::Trunc(data - base);
}

// Writes the last `width` decimal digits of a non-negative value, zero-filled.
void putDigits(char16_t *out, qint64 value, int width) {
    for (int i = width - 1; i >= 0; --i, value /= 10) out[i] = char16_t(u'0' + value % 10);
}

// Modulus 10 with weights 2, 1 from the right, the digits of each product added: on digits known to be digits.
char16_t modulo10(const char16_t *d, int n) {
    int sum = 0;
    int weight = 2;
    for (int i = n - 1; i >= 0; --i) {
        const int p = (d[i] - u'0') * weight;
        sum += p > 9 ? p - 9 : p; // the two digits of the product added
        weight = 3 - weight;
    }
    const int r = 10 - sum % 10;
    return char16_t(u'0' + (r == 10 ? 0 : r));
}

bool allDigits(const char16_t *d, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i)
        if (d[i] < u'0' || d[i] > u'9') return false;
    return true;
}

} // namespace

std::unique_ptr<TvxCobCodBar> TvxTitulo::CodigoBarra() {
    // A title refused below must not keep the key of an earlier read.
    ChaveASBACE.clear();
    auto result = std::make_unique<TvxCobCodBar>();
    const QString &armazenado = Cedente.ContaBancaria.Banco.Codigo();
    const QString codigoClasse = Formatar(armazenado, 3, false, QLatin1Char('0'));
    const qint64 fatorNumero = fatorVencimento(DataVencimento);
    const qint64 centavos = ValorDocumento.cents(); // a fraction of a cent: half away from zero
    const QString mostrado = armazenado == QLatin1String("229") ? QStringLiteral("237") : codigoClasse;
    const QString campoLivre =
        ChamarBanco(codigoClasse, mostrado, kGetCampoLivreCodigoBarra,
                    {QStringLiteral("Os boletos para o banco %s não estão disponíveis"),
                     QStringLiteral("A geração de código de barras para títulos do banco %s não está disponível")},
                    [this](TvxBancoPlugin &banco) { return banco.GetCampoLivreCodigoBarra(*this); });
    checkPartes(*this, mostrado, fatorNumero, centavos, campoLivre);

    // bank(3) "9" digit factor(4) amount(10) free field(25); the digit is worked out over the other 43.
    QString codigo(44, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(codigo.data());
    std::copy_n(reinterpret_cast<const char16_t *>(mostrado.constData()), 3, o); // always three characters
    o[3] = u'9';
    o[4] = u'0';
    putDigits(o + 5, fatorNumero, 4); // from 10000 days on the factor wraps to 0000
    putDigits(o + 9, centavos, 10);
    std::copy_n(reinterpret_cast<const char16_t *>(campoLivre.constData()), 25, o + 19);
    if (allDigits(o, 3)) {
        // Weights 2 to 9 from the right over the 43 digits around the digit's place.
        static constexpr auto pesos = [] {
            std::array<int, 44> w{};
            int weight = 2;
            for (int i = 43; i >= 0; --i) {
                if (i == 4) continue;
                w[size_t(i)] = weight;
                weight = weight >= 9 ? 2 : weight + 1;
            }
            return w;
        }();
        int sum = 0;
        for (int i = 0; i < 44; ++i) sum += (o[i] - u'0') * pesos[size_t(i)]; // the digit's place weighs 0
        const int d = 11 - sum % 11;
        o[4] = char16_t(u'0' + (d > 9 ? 1 : d)); // 0, 10 and 11 are written 1
    } else {
        // Not a numeric bank code: the digit routine raises its conversion error, as for any text.
        Modulo11(mostrado, 9, false);
        o[4] = u'0';
    }
    checkCodigo(*this, mostrado, codigo);
    ChaveASBACE = armazenado == QLatin1String("021") ? campoLivre : QString();
    result->Codigo = std::move(codigo);
    return result;
}

QString TvxCobCodBar::LinhaDigitavel() const {
    using kf::rtl::Copy;
    const char16_t *c = reinterpret_cast<const char16_t *>(Codigo.constData());
    if (Codigo.size() == 44 && allDigits(c, 44)) {
        // "AAAAA.AAAAD BBBBB.BBBBBD CCCCC.CCCCCD K FFFFVVVVVVVVVV", the groups' digits over their digits.
        char16_t g[10];
        QString r(54, Qt::Uninitialized);
        char16_t *o = reinterpret_cast<char16_t *>(r.data());
        std::copy_n(c, 4, g);
        std::copy_n(c + 19, 5, g + 4);
        g[9] = modulo10(g, 9);
        std::copy_n(g, 5, o);
        o[5] = u'.';
        std::copy_n(g + 5, 5, o + 6);
        o[11] = u' ';
        for (int k = 0; k < 2; ++k) {
            const char16_t *grupo = c + 24 + 10 * k;
            char16_t *saida = o + 12 + 13 * k;
            std::copy_n(grupo, 5, saida);
            saida[5] = u'.';
            std::copy_n(grupo + 5, 5, saida + 6);
            saida[11] = modulo10(grupo, 10);
            saida[12] = u' ';
        }
        o[38] = c[4];
        o[39] = u' ';
        std::copy_n(c + 5, 14, o + 40);
        return r;
    }
    // Any other text: piece by piece, as the groups come.
    const QString g1 = Copy(Codigo, 1, 4) + Copy(Codigo, 20, 5);
    const QString g2 = Copy(Codigo, 25, 10);
    const QString g3 = Copy(Codigo, 35, 10);
    const QString c1 = g1 + Modulo10(g1);
    const QString c2 = g2 + Modulo10(g2);
    const QString c3 = g3 + Modulo10(g3);
    const QChar dot = QLatin1Char('.');
    return Copy(c1, 1, 5) + dot + Copy(c1, 6, 5) + QLatin1Char(' ') + Copy(c2, 1, 5) + dot + Copy(c2, 6, 6) +
           QLatin1Char(' ') + Copy(c3, 1, 5) + dot + Copy(c3, 6, 6) + QLatin1Char(' ') + Copy(Codigo, 5, 1) +
           QLatin1Char(' ') + Copy(Codigo, 6, 14);
}

QString TvxCobCodBar::GetBarras() const {
    QString padroes;
    for (QChar c : Codigo) {
        if (c.unicode() < '0' || c.unicode() > '9') return QStringLiteral("Erro");
        padroes += QLatin1String(kPadroes[c.unicode() - '0']);
    }
    if ((padroes.size() / 5) % 2 != 0) padroes.prepend(QLatin1String(kPadroes[0]));
    QString r = QStringLiteral("0000");
    r.reserve(padroes.size() + 7);
    for (qsizetype p = 0; p < padroes.size(); p += 10)
        for (int k = 0; k < 5; ++k) {
            r += padroes.at(p + k);
            r += padroes.at(p + 5 + k);
        }
    return r + QStringLiteral("100");
}

QImage TvxCobCodBar::Imagem() const {
    const QString barras = GetBarras();
    int largura = 0;
    for (QChar c : barras) largura += c == QLatin1Char('0') ? 1 : 3;
    QImage imagem(largura, 50, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    if (barras == QLatin1String("Erro")) {
        QPainter painter(&imagem);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, largura, 50), Qt::AlignLeft | Qt::AlignTop, barras);
        return imagem;
    }
    int x = 0;
    for (qsizetype j = 0; j < barras.size(); ++j) {
        const int w = barras.at(j) == QLatin1Char('0') ? 1 : 3;
        const QRgb cor = j % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        for (int dx = 0; dx < w; ++dx, ++x)
            for (int y = 0; y < 50; ++y) imagem.setPixel(x, y, cor);
    }
    return imagem;
}

} // namespace kf::boleto
