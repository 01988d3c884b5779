// Bank 604 plug-in.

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

// Gives bank 604 its name and slip texts, while the check digit and the free field come from the
// helpers DV707 and CampoLivre707. A change to either helper therefore reaches this bank too.
class TvxBanco604 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("BANCO INDUSTRIAL DO BRASIL"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return DV707(t); }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override { return CampoLivre707(t); }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // No dash stands before a digit here: agency 1234 with digit 5 prints as 12345, then a
        // slash and nine positions for the assignor code and its digit.
        ag = Z(c.CodigoAgencia, 4) + Z(c.DigitoAgencia, 1) + "/" + Z(t.Cedente.CodigoCedente, 8) +
             Z(t.Cedente.DigitoCodigoCedente, 1);
        // The title number is shown behind the agency and Carteira, 5 + 3 + 10 positions before
        // the digit.
        nn = Z(c.CodigoAgencia, 4) + Z(c.DigitoAgencia, 1) + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) +
             "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 3);
        esp = QStringLiteral("DM");
        uso = Trim(c.UsoBanco);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("604"); }
    bool RetornoDizRemessa() const override { return true; }
};

} // namespace

void RegistrarBanco604() { RegisterBanco<TvxBanco604>(QStringLiteral("604"), PublicadosPadrao()); }

} // namespace kf::boleto
