// Bank 422 plug-in.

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

// Composes bank 422's free field and slip texts around an eight-wide title number and its check
// digit. The free field identifies the account by NumeroConta while the slip prints CodigoCedente,
// and DigitoCodigoCedente follows both.
class TvxBanco422 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("Banco Safra"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return Modulo11Resto0(Z(t.NossoNumero, 8), 9, false); }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // 1 + 5 + 8 + 1 + 8 + 1 + 1 makes 25, with the fixed 7 and 2 at the ends.
        return "7" + Z(c.CodigoAgencia, 5) + Z(c.NumeroConta, 8) + Z(t.Cedente.DigitoCodigoCedente, 1) +
               Z(t.NossoNumero, 8) + Z(t.DigitoNossoNumero(), 1) + "2";
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 5) + "/" + Z(t.Cedente.CodigoCedente, 8) + "-" + Z(t.Cedente.DigitoCodigoCedente, 1);
        // The digit is asked of the title, as in the free field, so slip and barcode agree.
        nn = Z(t.NossoNumero, 8) + "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 2);
        esp = QStringLiteral("DM");
        uso = Trim(c.UsoBanco);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("422"); }
};

} // namespace

void RegistrarBanco422() { RegisterBanco<TvxBanco422>(QStringLiteral("422"), PublicadosPadrao()); }

} // namespace kf::boleto
