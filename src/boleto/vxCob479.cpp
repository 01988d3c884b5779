// Bank 479 plug-in.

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

// Forms bank 479's free field and slip texts from the assignor code, the title number and its
// check digit. The account number takes no part; the slip adds only the agency code in front of
// the assignor code.
class TvxBanco479 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("Bank Boston"); }
    // The digit covers the number at width 8, while the free field and the slip carry it at 14.
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return Modulo11(Z(t.NossoNumero, 8), 9, false); }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        // 9 + 14 + 1 + 1 makes the 25 positions, closed by a fixed 8.
        return Z(t.Cedente.CodigoCedente, 9) + Z(t.NossoNumero, 14) + t.DigitoNossoNumero() + "8";
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = c.CodigoAgencia + "/" + t.Cedente.CodigoCedente;
        nn = Formatar(t.NossoNumero, 14, false, QLatin1Char(' ')) + "-" + t.DigitoNossoNumero();
        cart = L(t.Carteira, 3);
        esp = QStringLiteral("DM");
        uso = Trim(c.UsoBanco);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("479"); }
};

} // namespace

void RegistrarBanco479() { RegisterBanco<TvxBanco479>(QStringLiteral("479"), PublicadosPadrao()); }

} // namespace kf::boleto
