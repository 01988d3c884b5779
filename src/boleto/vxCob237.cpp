// Bank 237 plug-in.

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

// Supplies bank 237's check digit, free field and slip texts, each chosen by the account's
// correspondent bank. The three methods branch on BancoCorrespondente separately, so a new
// correspondent has to be considered in each of them. The digit and the free field share Numero422
// for correspondent 422, which keeps the number they use identical.
class TvxBanco237 : public TvxBancoSemArquivos {
public:
    QString GetNomeBanco() override { return QStringLiteral("BRADESCO S.A."); }

    // The 422 correspondent's nosso número: yy + the number(8) + its own modulus-11 digit.
    static QString Numero422(const TvxTitulo &t) {
        const QString n8 = Z(t.NossoNumero, 8);
        // Two year digits, eight of number and one check digit make 11, the width of the plain
        // nosso número: 12345 becomes yy + "00012345" + digit. The year takes nothing from the
        // title.
        return AnoAtual2() + n8 + Modulo11Resto0(n8, 9, false);
    }

    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // Each branch feeds 13 digits to the same routine: the carteira in 2, then 11 more, here
        // made of 2 from the correspondent's agency and 9 of number.
        if (c.BancoCorrespondente == QLatin1String("320"))
            return DigitoBradesco(Z(t.Carteira, 2) + Z(c.CodigoAgenciaCorrespondente, 2) + Z(t.NossoNumero, 9));
        if (c.BancoCorrespondente == QLatin1String("422")) return DigitoBradesco(Z(t.Carteira, 2) + Numero422(t));
        return DigitoBradesco(Z(t.Carteira, 2) + Z(t.NossoNumero, 11));
    }

    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        const QString &corr = c.BancoCorrespondente;
        // The free field must fill 25 positions: 4 + 2 + 11 + 7 + 1, the last a fixed zero. The
        // next branch keeps these widths but puts the beneficiary code where this one has the
        // account.
        if (corr == QLatin1String("422"))
            return Z(c.CodigoAgencia, 4) + Z(t.Carteira, 2) + Numero422(t) + Z(c.NumeroConta, 7) + "0";
        if (corr == QLatin1String("229") || corr == QLatin1String("707"))
            return Z(c.CodigoAgencia, 4) + Z(t.Carteira, 2) + Z(t.NossoNumero, 11) + Z(t.Cedente.CodigoCedente, 7) +
                   "0";
        return CampoLivreBradesco(t);
    }

    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, LarguraCedente(t)) + "-" +
             t.Cedente.DigitoCodigoCedente;
        esp = QStringLiteral("DM");
        // Only an account with no correspondent and rule 1 gets this form. When UsoBanco is blank,
        // uso keeps whatever the caller passed in.
        if (c.BancoCorrespondente.isEmpty() && c.NossoNumeroRegraPadrao == 1) {
            nn = Z(t.Carteira, 3) + "/" + Z(Copy(t.NossoNumero, 1, 4), 4) + "/" + Z(t.NossoNumero, 7) + "-" +
                 t.DigitoNossoNumero();
            cart = Z(t.Carteira, 3);
            if (!Blank(c.UsoBanco)) uso = Z(c.UsoBanco, 7);
        } else if (c.BancoCorrespondente == QLatin1String("422")) {
            // Rebuilds the parts of Numero422 for print, so a change to that number must be
            // repeated here.
            nn = Z(t.Carteira, 2) + "/" + AnoAtual2() + Z(t.NossoNumero, 8) + Modulo11Resto0(t.NossoNumero, 9, false) +
                 "-" + t.DigitoNossoNumero();
            cart = Z(t.Carteira, 2);
            uso = Blank(c.UsoBanco) ? QStringLiteral("CIP130") : Trim(c.UsoBanco);
        } else {
            nn = Z(t.Carteira, 2) + "/" + Z(t.NossoNumero, 11) + "-" + t.DigitoNossoNumero();
            cart = Z(t.Carteira, 2);
            uso = c.UsoBanco;
        }
    }
};

} // namespace

void RegistrarBanco237() { RegisterBanco<TvxBanco237>(QStringLiteral("237"), PublicadosPadrao()); }

} // namespace kf::boleto
