// Bank 001 plug-in.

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

// Supplies bank 001's name, check digit, bar code free field and printed slip fields, worked out
// from the title passed in with no state of its own. Convenio7 chooses between two number widths,
// and Numero applies that choice for both the check digit and the slip, so the two agree.
// RegistrarBanco001 registers the class under its code.
class TvxBanco001 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("Banco do Brasil SA"); }
    // Only an agreement of exactly seven characters selects the 17-digit number.
    static bool Convenio7(const TvxTitulo &t) { return t.Cedente.CodigoConvenio.size() == 7; }
    static QString Numero(const TvxTitulo &t) { return Z(t.NossoNumero, Convenio7(t) ? 17 : 11); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return Modulo11(Numero(t), 9, false); }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        // Six zeros, 17 digits of number and 2 of Carteira fill 25 positions.
        if (Convenio7(t)) return "000000" + Z(t.NossoNumero, 17) + Z(t.Carteira, 2);
        // The shorter number leaves room for agency and beneficiary: 11 + 4 + 8 + 2 is 25 as well.
        return Z(t.NossoNumero, 11) + Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Cedente.CodigoCedente, 8) +
               Z(t.Carteira, 2);
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, 8) + "-" +
             t.Cedente.DigitoCodigoCedente;
        nn = Numero(t);
        if (c.ImprimirDigitoBoleto == 1) nn += "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 2);
        esp = QStringLiteral("DM");
        uso = Trim(c.UsoBanco);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("001"); }
};

} // namespace

void RegistrarBanco001() { RegisterBanco<TvxBanco001>(QStringLiteral("001"), PublicadosPadrao()); }

} // namespace kf::boleto
