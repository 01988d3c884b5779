// Bank 653 (Indusval) plug-in: name, digits, free field and slip fields.

#include "boleto/vxCob653.h"

// platform
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCobBancos.h"

namespace kf::boleto {

using namespace banco;

// Reduces a title of bank 653 to an eight-wide number that the check digit, the free field and the
// slip share. Neither the free field nor the slip text includes that digit.
QString TvxBanco653::GetNomeBanco() { return QStringLiteral("Banco Indusval S. A. - Voiter"); }

QString TvxBanco653::CalcularDigitoNossoNumero(TvxTitulo &t) { return Modulo10(Z(t.NossoNumero, 8)); }

QString TvxBanco653::GetCampoLivreCodigoBarra(TvxTitulo &t) {
    // 5 + 8 + 8 + 4 makes 25. The code here is CodigoEmpresaBanco, not the CodigoCedente printed
    // on the slip.
    return "30000" + Z(t.NossoNumero, 8) + Z(t.Cedente.CodigoEmpresaBanco, 8) + "0000";
}

void TvxBanco653::FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) {
    const TvxContaBancaria &c = t.Cedente.ContaBancaria;
    ag = Z(c.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 9) + "-" + t.Cedente.DigitoCodigoCedente;
    nn = Z(t.NossoNumero, 8);
    cart = Z(t.Carteira, 3);
    esp = QStringLiteral("DM");
    uso = kf::rtl::Trim(c.UsoBanco);
}

void RegistrarBanco653() { RegisterBanco<TvxBanco653>(QStringLiteral("653"), PublicadosPadrao()); }

} // namespace kf::boleto
