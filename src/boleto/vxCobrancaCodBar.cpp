// The 44-digit bar code of a title, its typeable line and its interleaved 2 of 5 bars.

#include "boleto/vxCobranca.h"

// Qt
#include <QPainter>

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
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
void checkPartes(const TvxTitulo &t, const QString &banco, const QString &fatorCalculado, const QString &fator,
                 qint64 centavos, const QString &campoLivre) {
    using kf::rtl::Exception;
    if (fatorCalculado.startsWith(QLatin1Char('-')) || fator.size() != 4 || !allDigits(fator))
        throw Exception(Fmt(QStringLiteral("A data de vencimento %s do título (Nosso Número: %s) está fora do "
                                           "intervalo do fator de vencimento do código de barras do banco %s"),
                            {kf::rtl::DateToStr(t.DataVencimento), t.NossoNumero, banco}));
    if (centavos < 0 || centavos > 9999999999LL)
        throw Exception(Fmt(QStringLiteral("O valor do documento %s do título (Nosso Número: %s) não cabe no "
                                           "código de barras do banco %s"),
                            {kf::rtl::FormatFloat(QStringLiteral("#,##0.00"), t.ValorDocumento.toDouble()),
                             t.NossoNumero, banco}));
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

} // namespace

std::unique_ptr<TvxCobCodBar> TvxTitulo::CodigoBarra() {
    auto result = std::make_unique<TvxCobCodBar>();
    const QString armazenado = Cedente.ContaBancaria.Banco.Codigo();
    const QString codigoClasse = Formatar(armazenado, 3, false, QLatin1Char('0'));
    const QString fatorCalculado = CalcularFatorVencimento(DataVencimento);
    const QString fator = Formatar(fatorCalculado, 4, false, QLatin1Char('0'));
    const qint64 centavos = ValorDocumento.cents(); // a fraction of a cent: half away from zero
    const QString valor = QStringLiteral("%1").arg(centavos, 10, 10, QLatin1Char('0'));
    const QString mostrado = CodigoMostrado(armazenado);
    const QString campoLivre =
        ChamarBanco(codigoClasse, mostrado, kGetCampoLivreCodigoBarra,
                    {QStringLiteral("Os boletos para o banco %s não estão disponíveis"),
                     QStringLiteral("A geração de código de barras para títulos do banco %s não está disponível")},
                    [this](TvxBancoPlugin &banco) { return banco.GetCampoLivreCodigoBarra(*this); });
    checkPartes(*this, mostrado, fatorCalculado, fator, centavos, campoLivre);
    const QString base = mostrado + QLatin1Char('9') + fator + valor + campoLivre;
    ChaveASBACE = armazenado == QLatin1String("021") ? campoLivre : QString();
    QString digito = Modulo11(base, 9, false);
    if (digito == QLatin1String("0")) digito = QStringLiteral("1");
    result->Codigo = base.left(4) + digito + base.mid(4);
    checkCodigo(*this, mostrado, result->Codigo);
    return result;
}

QString TvxCobCodBar::LinhaDigitavel() const {
    using kf::rtl::Copy;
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
