// Bank 707 plug-in.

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

// The base class answers false to both file operations, so this bank only computes and formats.
class TvxBanco707 : public TvxBancoSemArquivos {
public:
    QString GetNomeBanco() override { return QStringLiteral("DAYCOVAL"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return DV707(t); }
    // The digit and the free field come from the shared 707 routines, so both rest on the same
    // check digit.
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override { return CampoLivre707(t); }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // Agency 1 with digit 9 and code 12345 with digit 6 give "0001-9/0012345-6".
        ag = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, 7) + "-" +
             t.Cedente.DigitoCodigoCedente;
        // The agency digit follows the agency without a hyphen here, unlike in the line above:
        // "00019/", then portfolio and number.
        nn = Z(c.CodigoAgencia, 4) + c.DigitoAgencia + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) + "-" +
             t.DigitoNossoNumero();
        cart = Z(t.Carteira, 3);
        esp = QStringLiteral("DM");
        uso = c.UsoBanco;
    }
};

} // namespace

void RegistrarBanco707() { RegisterBanco<TvxBanco707>(QStringLiteral("707"), PublicadosPadrao()); }

} // namespace kf::boleto
