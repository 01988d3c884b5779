// Bank 356 plug-in.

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

// Produces bank 356's check digits, free field and slip texts from agency, account and title
// number. The same three parts enter each digit, but the number is taken at width 15, 13 or 7
// depending on where the digit goes.
class TvxBanco356 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("Banco Real ABN AMRO"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        return Modulo10(Z(t.NossoNumero, 15) + Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7));
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // 4 + 7 + 1 + 13 gives the 25 positions; the digit in the middle is taken over the parts
        // around it, number first.
        return Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7) +
               Modulo10(Z(t.NossoNumero, 13) + Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7)) + Z(t.NossoNumero, 13);
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // The digit here uses the number at width 7, the same width that nn prints below.
        ag = Z(c.CodigoAgencia, 4) + "/" + Z(c.NumeroConta, 7) + "-" +
             Modulo10(Z(t.NossoNumero, 7) + Z(c.CodigoAgencia, 4) + Z(c.NumeroConta, 7));
        nn = Z(t.NossoNumero, 7);
        cart = Z(t.Carteira, 2);
        esp = QStringLiteral("DM");
        uso = Trim(c.UsoBanco);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("356"); }
};

} // namespace

void RegistrarBanco356() { RegisterBanco<TvxBanco356>(QStringLiteral("356"), PublicadosPadrao()); }

} // namespace kf::boleto
