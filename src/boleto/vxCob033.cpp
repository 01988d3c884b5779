// Bank 033 plug-in.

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

// Produces bank 033's check digit, free field and slip fields from the title. Longo looks at the
// length of the number as given and sets its width, 12 or 7, for the digit and the slip, so both
// cover the same text. RegistrarBanco033 registers the class.
class TvxBanco033 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("Santander"); }
    static bool Longo(const TvxTitulo &t) { return t.NossoNumero.size() > 7; }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        return Modulo11(Z(t.NossoNumero, Longo(t) ? 12 : 7), 9, false);
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        // The bar code has one width for both forms: "1234567" becomes "000001234567", 12
        // positions.
        const QString numero = Longo(t) ? Z(t.NossoNumero, 12) : "00000" + Z(t.NossoNumero, 7);
        // 1 + 7 + 12 + 1 + 1 + 3 = 25, counting the check digit as one character.
        return "9" + Z(t.Cedente.CodigoCedente, 7) + numero + t.DigitoNossoNumero() + "0" + Z(t.Carteira, 3);
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, t.Cedente.CodigoCedente.size() > 7 ? 9 : 7);
        nn = Z(t.NossoNumero, Longo(t) ? 12 : 7) + "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 3);
        esp = QStringLiteral("DM");
        uso = Trim(c.UsoBanco);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("033"); }
};

} // namespace

void RegistrarBanco033() { RegisterBanco<TvxBanco033>(QStringLiteral("033"), PublicadosPadrao()); }

} // namespace kf::boleto
