// Bank 453 plug-in.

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

// Works out bank 453's check digit, free field and slip texts. The digit and the free field rest
// on the contract (type, number and digit), whereas the slip's agency text shows the account
// instead, so the two sets of fields must both be filled.
class TvxBanco453 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("BANCO RURAL"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        const int s = Modulo10Pesos1973(Z(c.CodigoAgencia, 4) + Z(c.TipoContrato, 2) + Z(c.NumeroContrato, 7) +
                                        Z(c.DigitoContrato, 1) + Z(t.NossoNumero, 7))
                          .toInt();
        // A 0 needs its own branch, since 10 - 0 would give two characters: s of 3 gives "7", s of
        // 0 gives "0". toInt also yields 0 for text that is not a number.
        return QString::number(s == 0 ? 0 : 10 - s);
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // 1 + 3 + 2 + 7 + 1 + 7 + 1 + 3 makes 25; the agency takes three positions here and four
        // in the check digit.
        return "0" + Z(c.CodigoAgencia, 3) + Z(c.TipoContrato, 2) + Z(c.NumeroContrato, 7) + Z(c.DigitoContrato, 1) +
               Z(t.NossoNumero, 7) + Z(t.DigitoNossoNumero(), 1) + "000";
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + " " + Z(c.TipoConta, 2) + "." + Z(c.NumeroConta, 7) + "-" + c.DigitoConta;
        nn = Z(t.NossoNumero, 7) + "-" + t.DigitoNossoNumero();
        cart = QStringLiteral("CV");
        esp = QStringLiteral("DM");
        uso = Z(c.UsoBanco, 10);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("453"); }
};

} // namespace

void RegistrarBanco453() { RegisterBanco<TvxBanco453>(QStringLiteral("453"), PublicadosPadrao()); }

} // namespace kf::boleto
