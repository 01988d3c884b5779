// Bank 224 plug-in.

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

// Supplies bank 224's name, check digit, free field and slip texts. The digit and the barcode's
// free field come from the shared 707 helpers, so a change to those reaches this bank too; only
// the slip layout is its own. Other units can register the class only through RegistrarBanco224,
// since it is local to this file.
class TvxBanco224 : public TvxBancoSemArquivos {
public:
    QString GetNomeBanco() override { return QStringLiteral("BANCO FIBRA"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return DV707(t); }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override { return CampoLivre707(t); }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // The code's digit follows with no hyphen: agency 12, code 345 and digit 6 give
        // "0012/0000003456".
        ag = Z(c.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 9) + t.Cedente.DigitoCodigoCedente;
        nn = Z(c.CodigoAgencia, 4) + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) + "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 3);
        esp = QStringLiteral("DM");
        uso = c.UsoBanco;
    }
};

} // namespace

void RegistrarBanco224() { RegisterBanco<TvxBanco224>(QStringLiteral("224"), PublicadosPadrao()); }

} // namespace kf::boleto
