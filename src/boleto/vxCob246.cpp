// Bank 246 plug-in.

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

// Supplies bank 246's name, check digit, free field and slip texts. As with bank 224, the digit
// and the free field come from the shared 707 helpers, and only the printed layout differs.
// CodigoMensagem hands the base class the bank code "246".
class TvxBanco246 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("ABC do Brasil"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return DV707(t); }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override { return CampoLivre707(t); }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 5) + "/" + Z(t.Cedente.CodigoCedente, 8) + t.Cedente.DigitoCodigoCedente;
        // The agency has 4 digits with its check digit joined on, unlike the 5-digit agency in ag:
        // agency 12, digit 3, carteira 110 and number 4567 start as "00123/110/0000004567-".
        nn = Z(c.CodigoAgencia, 4) + Z(c.DigitoAgencia, 1) + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) +
             "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 3);
        esp = QStringLiteral("DM");
        uso = Trim(c.UsoBanco);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("246"); }
};

} // namespace

void RegistrarBanco246() { RegisterBanco<TvxBanco246>(QStringLiteral("246"), PublicadosPadrao()); }

} // namespace kf::boleto
