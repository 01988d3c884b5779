// Bank 329 plug-in.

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

// Supplies bank 329's name, check digit, free field and slip texts. The digit and the free field
// follow the same Bradesco helpers as bank 274, while the slip layout is its own: the carteira is
// not part of the printed number.
class TvxBanco329 : public TvxBancoSemArquivos {
public:
    QString GetNomeBanco() override { return QStringLiteral("QI SCD"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        return DigitoBradesco(Z(t.Carteira, 2) + Z(t.NossoNumero, 11));
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override { return CampoLivreBradesco(t); }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, LarguraCedente(t)) + "-" +
             t.Cedente.DigitoCodigoCedente;
        // Copy counts from 1, so this takes the first 11 characters and pads a shorter number with
        // zeros.
        nn = Z(Copy(t.NossoNumero, 1, 11), 11) + "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 3);
        esp = QStringLiteral("DM");
        // A blank UsoBanco leaves uso as the caller passed it.
        if (!Blank(c.UsoBanco)) uso = Z(c.UsoBanco, 7);
    }
};

} // namespace

void RegistrarBanco329() { RegisterBanco<TvxBanco329>(QStringLiteral("329"), PublicadosPadrao()); }

} // namespace kf::boleto
