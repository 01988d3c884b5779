// Bank 104 (Caixa) plug-in: name, digits, free field and slip fields.

#include "boleto/vxCob104.h"

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCobBancos.h"

namespace kf::boleto {

using namespace banco;
using kf::rtl::Copy;
using kf::rtl::Exception;
using kf::rtl::Trim;

// Refuses a title number that bank 104 cannot hold, then builds the check digit, the 25-position
// free field and the slip fields from it. The three methods that use the number call this check
// first, so none of them works on a number that is too long or has other characters. The length is
// measured after trimming, and an empty number passes. RegistrarBanco104 registers the class under
// its code.
void ExigirNossoNumero104(const TvxTitulo &t) {
    constexpr int kDigitos = 17;
    const QString n = Trim(t.NossoNumero);
    if (n.size() > kDigitos)
        throw Exception(
            Fmt(QStringLiteral("O nosso número %s tem mais de %d dígitos"), {n, QString::number(kDigitos)}));
    // The plain range test is narrower than QChar::isDigit, which also accepts the decimal digits
    // of other scripts.
    for (const QChar c : n)
        if (c < u'0' || c > u'9')
            throw Exception(Fmt(QStringLiteral("O nosso número %s deve conter somente dígitos"), {n}));
}

QString TvxBanco104::GetNomeBanco() { return QStringLiteral("Caixa Econ. Federal"); }

QString TvxBanco104::CalcularDigitoNossoNumero(TvxTitulo &t) {
    ExigirNossoNumero104(t);
    return Modulo11(Z(t.NossoNumero, 17), 9, false);
}

QString TvxBanco104::GetCampoLivreCodigoBarra(TvxTitulo &t) {
    ExigirNossoNumero104(t);
    const TvxCedente &ce = t.Cedente;
    const QString n = Z(t.NossoNumero, 17);
    // Both forms take 7 positions: a 7-digit code uses the place that a 6-digit code shares with
    // its check digit.
    const QString cedente =
        ce.Cedente7posicoes ? Z(ce.CodigoCedente, 7) : Z(ce.CodigoCedente, 6) + Z(ce.DigitoCodigoCedente, 1);
    // The number is split and reordered: digits 3-5, 1, 6-8, 2, then 9-17. For 14000000000000123
    // the pieces are 000, 1, 000, 4 and 000000123, which with the beneficiary make 7 + 17 = 24
    // positions.
    const QString b = cedente + Copy(n, 3, 3) + Copy(n, 1, 1) + Copy(n, 6, 3) + Copy(n, 2, 1) + Copy(n, 9, 9);
    // The closing digit covers all 24 positions before it, so it has to be computed last.
    return b + Modulo11(b, 9, false);
}

namespace {
QString especie104(TEspecieDocumento e) {
    switch (e) {
    case edApoliceSeguro: return QStringLiteral("AP");
    case edCheque: return QStringLiteral("CH");
    case edDuplicataMercantil: return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
    case edDuplicataRural: return QStringLiteral("DR");
    case edDuplicataServico: return QStringLiteral("DS");
    case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
    case edFatura: return QStringLiteral("FAT");
    case edLetraCambio: return QStringLiteral("LC");
    case edMensalidadeEscolar: return QStringLiteral("ME");
    case edNotaCreditoComercial: return QStringLiteral("NCC");
    case edNotaCreditoExportacao: return QStringLiteral("NCE");
    case edNotaCreditoIndustrial: return QStringLiteral("NCI");
    case edNotaCreditoRural: return QStringLiteral("NCR");
    case edNotaDebito: return QStringLiteral("ND");
    case edNotaPromissoria: return QStringLiteral("NP");
    case edNotaPromissoriaRural: return QStringLiteral("NPR");
    case edNotaSeguro: return QStringLiteral("NS");
    case edParcelaConsorcio: return QStringLiteral("PC");
    case edRecibo: return QStringLiteral("RC");
    case edTriplicataMercantil: return QStringLiteral("TM");
    case edTriplicataServico: return QStringLiteral("TS");
    // A kind with no abbreviation here leaves the slip's field empty and does not stop the
    // printing.
    default: return QString();
    }
}
} // namespace

void TvxBanco104::FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    ExigirNossoNumero104(t);
    const TvxContaBancaria &c = t.Cedente.ContaBancaria;
    const TvxCedente &ce = t.Cedente;
    // The width follows the same flag as the free field, so slip and bar code show the same
    // beneficiary code.
    ag = Z(c.CodigoAgencia, 4) + "/" + Z(ce.CodigoCedente, ce.Cedente7posicoes ? 7 : 6) + "-" + ce.DigitoCodigoCedente;
    nn = Z(t.NossoNumero, 17) + "-" + t.DigitoNossoNumero();
    cart = L(t.Carteira, 2);
    esp = especie104(t.EspecieDocumento);
    uso = kf::rtl::Trim(c.UsoBanco);
}

void RegistrarBanco104() { RegisterBanco<TvxBanco104>(QStringLiteral("104"), PublicadosPadrao()); }

} // namespace kf::boleto
