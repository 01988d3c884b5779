// Bank 274 plug-in.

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

// Supplies bank 274's name, check digit, free field and slip texts. It uses the same Bradesco
// helpers as bank 237 does without a correspondent, so a change to them affects both banks. No
// branch depends on the account, and the printed number shows the same carteira and number widths
// that the digit is computed from.
class TvxBanco274 : public TvxBancoSemArquivos {
public:
    QString GetNomeBanco() override { return QStringLiteral("Banco BMP"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        // Works on 13 digits: carteira 9 and number 123 give "09" + "00000000123".
        return DigitoBradesco(Z(t.Carteira, 2) + Z(t.NossoNumero, 11));
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override { return CampoLivreBradesco(t); }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, LarguraCedente(t)) +
             "-" + t.Cedente.DigitoCodigoCedente;
        nn = Z(t.Carteira, 2) + "/" + Z(t.NossoNumero, 11) + "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 2);
        esp = QStringLiteral("DM");
        uso = c.UsoBanco;
    }
};

} // namespace

void RegistrarBanco274() { RegisterBanco<TvxBanco274>(QStringLiteral("274"), PublicadosPadrao()); }

} // namespace kf::boleto
