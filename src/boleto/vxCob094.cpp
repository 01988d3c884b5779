// Bank 094 plug-in.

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

// Derives bank 094's check digit, free field and slip fields from the title, with
// RegistrarBanco094 putting the class under its code. The check digit covers Carteira as well as
// the number, so changing either one changes the digit on the slip.
class TvxBanco094 : public TvxBancoSemArquivos {
public:
    QString GetNomeBanco() override { return QStringLiteral("Banco FINAXIS"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        return DigitoBradesco(Z(t.Carteira, 2) + Z(t.NossoNumero, 10));
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        // 12 + 10 + 2 + 1 fills the 25 positions, and the number's check digit is not among them.
        return Z(t.Cedente.CodigoCedente, 12) + Z(t.NossoNumero, 10) + Z(t.Carteira, 2) + "3";
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, LarguraCedente(t)) + "-" +
             t.Cedente.DigitoCodigoCedente;
        nn = Z(Copy(t.NossoNumero, 1, 10), 10) + "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 2);
        esp = QStringLiteral("DM");
        // With a blank UsoBanco the caller's uso stays as it was passed in.
        if (!Blank(c.UsoBanco)) uso = Z(c.UsoBanco, 7);
    }
};

} // namespace

void RegistrarBanco094() { RegisterBanco<TvxBanco094>(QStringLiteral("094"), PublicadosPadrao()); }

} // namespace kf::boleto
