// Bank 341 (Itaú) plug-in: name, digits, free field and slip fields.

#include "boleto/vxCob341.h"

// platform
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCobBancos.h"

namespace kf::boleto {

using namespace banco;

// Supplies bank 341's name, check digit, free field and slip texts; the collection files come from
// the base class, which asks this class for its code and name.
QString TvxBanco341::GetNomeBanco() { return QString::fromUtf8("Banco Itaú S.A."); }

QString TvxBanco341::CalcularDigitoNossoNumero(TvxTitulo &t) {
    const TvxContaBancaria &c = t.Cedente.ContaBancaria;
    // Runs over 20 digits in this order: agency 57, account 12345, carteira 110 and number
    // 12345678 give "00571234511012345678".
    return Modulo10(Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 5) + Z(t.Carteira, 3) + Z(t.NossoNumero, 8));
}

QString TvxBanco341::GetCampoLivreCodigoBarra(TvxTitulo &t) {
    const TvxContaBancaria &c = t.Cedente.ContaBancaria;
    // Fills 25 positions: 3 + 8 + 1 + 4 + 5 + 1 + 3. The second digit covers agency and account
    // alone.
    return Z(t.Carteira, 3) + Z(t.NossoNumero, 8) + t.DigitoNossoNumero() + Z(c.CodigoAgencia, 4) +
           Z(c.NumeroConta, 5) + Modulo10(Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 5)) + "000";
}

void TvxBanco341::FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const TvxContaBancaria &c = t.Cedente.ContaBancaria;
    // Prints the beneficiary code, whereas both digits above use NumeroConta.
    ag = Z(c.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 5) + "-" + t.Cedente.DigitoCodigoCedente;
    nn = Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 8) + "-" + t.DigitoNossoNumero();
    cart = Z(t.Carteira, 3);
    esp = QStringLiteral("DM");
    uso = kf::rtl::Trim(c.UsoBanco);
}

void RegistrarBanco341() { RegisterBanco<TvxBanco341>(QStringLiteral("341"), PublicadosPadrao()); }

} // namespace kf::boleto
