/*
 * Holds the calculations that several bank plug-ins share. Most functions fit fields of a title to
 * fixed widths and join them into a free field or the input of a check digit, reading the title
 * without changing it. The file also lists the operations a plug-in publishes when it registers,
 * and raises the errors of banks whose collection files are not available.
 */
#include "boleto/vxCobComum.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"

namespace kf::boleto::banco {

bool Blank(const QString &text) { return kf::rtl::Trim(text).isEmpty(); }

QString AnoAtual2() {
    int y, m, d;
    kf::rtl::DecodeDate(kf::rtl::Now(), y, m, d);
    return QStringLiteral("%1").arg(y % 100, 2, 10, QLatin1Char('0'));
}

// StrToInt is called so that the platform raises its own error; the throw after it covers a
// character StrToInt would accept, so a non-digit never yields a value.
int Digito(QChar c) {
    if (c.unicode() >= '0' && c.unicode() <= '9') return c.unicode() - '0';
    kf::rtl::StrToInt(QString(c));
    throw kf::rtl::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
}

// 11 - r has one digit only for r from 2 up: r = 4 gives "7", while 1 and 0 would give 10 and 11
// and so have their own results.
QString DigitoBradesco(const QString &S) {
    const int r = Modulo11(S, 7, true).toInt();
    if (r == 1) return QStringLiteral("P");
    if (r == 0) return QStringLiteral("0");
    return QString::number(11 - r);
}

QString CampoLivreBradesco(const TvxTitulo &t) {
    const TvxContaBancaria &c = t.Cedente.ContaBancaria;
    // 4 + 2 + 11 + 7 + 1 = 25 positions.
    return Z(c.CodigoAgencia, 4) + Z(t.Carteira, 2) + Z(t.NossoNumero, 11) + Z(c.NumeroConta, 7) + QLatin1Char('0');
}

// A five-character code is padded to 7; one of nine characters keeps its 9.
int LarguraCedente(const TvxTitulo &t) { return qMax<int>(7, int(t.Cedente.CodigoCedente.size())); }

// The digit covers 17 positions. The agreement code, which the free field also holds, is not part
// of it.
QString DV707(const TvxTitulo &t) {
    return Modulo10(Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Carteira, 3) + Z(t.NossoNumero, 10));
}

// 4 + 3 + 7 + 10 + 1 = 25 positions. The digit is computed directly rather than asked of the
// title.
QString CampoLivre707(const TvxTitulo &t) {
    return Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Carteira, 3) + Z(t.Cedente.CodigoConvenio, 7) +
           Z(t.NossoNumero, 10) + DV707(t);
}

// The two file operations are listed for banks without files as well; their classes then answer
// false or raise.
QStringList PublicadosPadrao() {
    return {kGetNomeBanco, kGetCampoLivreCodigoBarra, kCalcularDigitoNossoNumero, kFormatarBoleto, kLerRetorno,
            kGerarRemessa};
}

// Never returns. The placeholders take the code first and the name second, both supplied by the
// derived class.
bool TvxBancoArquivosIndisponiveis::LerRetorno(TvxCobranca &, const QStringList &) {
    const QString msg =
        RetornoDizRemessa()
            ? QStringLiteral("Processamento de arquivo remessa não está disponível para o banco %s - %s")
            : QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %s - %s");
    throw kf::rtl::Exception(Fmt(msg, {CodigoMensagem(), GetNomeBanco()}));
}

bool TvxBancoArquivosIndisponiveis::GerarRemessa(TvxCobranca &, QStringList &) {
    throw kf::rtl::Exception(Fmt(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %s - %s"),
                                 {CodigoMensagem(), GetNomeBanco()}));
}

} // namespace kf::boleto::banco
