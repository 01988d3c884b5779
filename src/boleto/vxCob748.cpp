// Bank 748 plug-in.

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

class TvxBanco748 : public TvxBancoSemArquivos {
public:
    QString GetNomeBanco() override { return QStringLiteral("SICREDI"); }
    // The beneficiary code in five positions. A code that is empty or all zeros falls back to the
    // account number, and both the check digit and the free field must use this same value.
    static QString Codigo5(const TvxTitulo &t) {
        const QString x = Z(t.Cedente.CodigoCedente, 5);
        return x == QLatin1String("00000") ? Z(t.Cedente.ContaBancaria.NumeroConta, 5) : x;
    }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // The digit covers agency(4), post(2), code(5) and number(8), so a change to any of them
        // changes it.
        return Modulo11(Z(c.CodigoAgencia, 4) + Z(c.PostoAgencia, 2) + Codigo5(t) + Z(t.NossoNumero, 8), 9, false);
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // The free field without its own digit: 1 + 1 + 9 + 4 + 2 + 5 + 2 = 24 positions. The 9
        // hold the number followed by its check digit.
        const QString f = QString(t.CobrancaRegistrada == 1 ? "1" : "3") + Z(t.Carteira, 1) +
                          Z(t.NossoNumero + t.DigitoNossoNumero(), 9) + Z(c.CodigoAgencia, 4) + Z(c.PostoAgencia, 2) +
                          Codigo5(t) + "10";
        // The 25th position is a check digit over the 24 before it, so it has to be computed last.
        return f + Modulo11(f, 9, false);
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "." + c.PostoAgencia + "." + Z(t.Cedente.CodigoCedente, 5);
        // Copy counts from 1: "12345678" is shown as "12/345678-" and the digit.
        nn = Z(Copy(t.NossoNumero, 1, 2), 2) + "/" + Z(Copy(t.NossoNumero, 3, 6), 6) + "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 3);
        esp = QStringLiteral("DM");
        // A blank value leaves the caller's text alone rather than printing seven zeros.
        if (!Blank(c.UsoBanco)) uso = Z(c.UsoBanco, 7);
    }
};

} // namespace

void RegistrarBanco748() { RegisterBanco<TvxBanco748>(QStringLiteral("748"), PublicadosPadrao()); }

} // namespace kf::boleto
