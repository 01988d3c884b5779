// Bank 004 plug-in.

#include "boleto/vxCobBancos.h"
#include "boleto/vxCobComum.h"

// platform
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"

namespace kf::boleto {

using namespace banco;
using kf::rtl::Copy;
using kf::rtl::Trim;

namespace {

// Gives the name, check digit, free field and slip fields of bank 004, worked out from the title
// alone. The number is 7 wide in the check digit, the bar code and the slip alike, so a change of
// width has to reach all three. RegistrarBanco004 makes the class available under its code.
class TvxBanco004 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("BANCO DO NORDESTE"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return Modulo11(Z(t.NossoNumero, 7), 9, false); }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // The parts come to 4 + 7 + 1 + 7 + 1 + 2 + 3 = 25 positions, so widening one means
        // narrowing another.
        return Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7) + Z(c.DigitoConta, 1) + Z(t.NossoNumero, 7) +
               Z(t.DigitoNossoNumero(), 1) + Z(t.Carteira, 2) + "000";
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, 7) + "-" +
             t.Cedente.DigitoCodigoCedente;
        nn = Z(t.NossoNumero, 7) + "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 2);
        esp = QStringLiteral("DM");
        uso = Trim(c.UsoBanco);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("004"); }
};

} // namespace

void RegistrarBanco004() { RegisterBanco<TvxBanco004>(QStringLiteral("004"), PublicadosPadrao()); }

} // namespace kf::boleto
