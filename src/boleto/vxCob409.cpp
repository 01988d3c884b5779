// Bank 409 plug-in.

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

// Derives bank 409's free field and slip texts from a chain of two digits: the title's own digit
// first, then SuperDigito, which includes that digit. Both places print the pair, so a change in
// the first digit can move the second as well.
class TvxBanco409 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("UNIBANCO"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return Modulo11(Z(t.NossoNumero, 10), 9, false); }
    static QString SuperDigito(TvxTitulo &t) {
        // The leading "1" counts in this digit and is shown at the start of the slip's number, but
        // the free field does not carry it.
        return Modulo11("1" + Z(t.NossoNumero, 10) + t.DigitoNossoNumero(), 9, false);
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // 2 + 6 + 4 + 1 + 10 + 1 + 1 makes 25; a due date of 5 March 2024 enters as 240305.
        return "04" + kf::rtl::FormatDateTime(QStringLiteral("yymmdd"), t.DataVencimento) + Z(c.CodigoAgencia, 4) +
               Z(c.DigitoAgencia, 1) + Z(t.NossoNumero, 10) + t.DigitoNossoNumero() + SuperDigito(t);
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Formatar(c.CodigoAgencia, 4, false, QLatin1Char(' ')) + "-" + Z(c.DigitoAgencia, 1) + "/" +
             Z(t.Cedente.CodigoCedente, 6) + "-" + Z(t.Cedente.DigitoCodigoCedente, 1);
        nn = "1/" + Z(t.NossoNumero, 10) + t.DigitoNossoNumero() + "/" + SuperDigito(t);
        cart = L(t.Carteira, 3);
        esp = QStringLiteral("DM");
        uso = Trim(c.UsoBanco);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("409"); }
};

} // namespace

void RegistrarBanco409() { RegisterBanco<TvxBanco409>(QStringLiteral("409"), PublicadosPadrao()); }

} // namespace kf::boleto
