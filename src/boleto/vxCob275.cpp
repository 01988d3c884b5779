// Bank 275 plug-in.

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

// Supplies bank 275's name, check digit, free field and slip texts, built from the agency, the
// account and the nosso número. Unlike the plug-ins that print a beneficiary code, it identifies
// the beneficiary by account number.
class TvxBanco275 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("Banco Real S.A."); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // Number, agency and account make 26 digits; the account's own digit is left out.
        return Modulo10(Z(t.NossoNumero, 15) + Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7));
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // The 25 positions are 4 + 7 + 1 + 13, so the number has 13 digits here against 15 in the
        // check digit and on the slip.
        return Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7) + Z(c.DigitoConta, 1) + Z(t.NossoNumero, 13);
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "/" + Z(c.NumeroConta, 7) + "-" + c.DigitoConta;
        nn = Z(t.NossoNumero, 15) + "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 1);
        // Cleared so that no species from the caller is printed.
        esp.clear();
        uso = Trim(c.UsoBanco);
    }

protected:
    // The file messages of this plug-in name the successor bank.
    QString CodigoMensagem() const override { return QStringLiteral("356"); }
};

} // namespace

void RegistrarBanco275() { RegisterBanco<TvxBanco275>(QStringLiteral("275"), PublicadosPadrao()); }

} // namespace kf::boleto
