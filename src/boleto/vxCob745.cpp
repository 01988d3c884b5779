// Bank 745 plug-in.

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

// Reading a return or writing a remittance raises for this bank instead of answering false.
class TvxBanco745 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("CITIBANK"); }
    // The number is fitted to 11 positions before the digit is taken, the same width the free
    // field uses.
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return Modulo11Peso9(Z(t.NossoNumero, 11)); }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        // The widths add up to the 25 positions of a barcode free field: 1 + 3 + 9 + 11 + 1.
        return "3" + Z(t.Carteira, 3) + Z(t.Cedente.CodigoConvenio, 9) + Z(t.NossoNumero, 11) + t.DigitoNossoNumero();
    }
    // The portfolio parameter is unnamed because it is not written: the caller's text stays as it
    // was.
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoConvenio, 9);
        nn = Z(t.NossoNumero, 10) + "-" + t.DigitoNossoNumero();
        // Any other kind of document leaves esp as the caller passed it.
        if (t.EspecieDocumento == edDuplicataMercantil)
            esp = QStringLiteral("DM");
        else if (t.EspecieDocumento == edDuplicataMercantialIndicacao)
            esp = QStringLiteral("DMI");
        uso = Trim(c.UsoBanco);
    }

protected:
    // Goes into the base class's messages ahead of the bank name, as "745 - CITIBANK".
    QString CodigoMensagem() const override { return QStringLiteral("745"); }
};

} // namespace

void RegistrarBanco745() { RegisterBanco<TvxBanco745>(QStringLiteral("745"), PublicadosPadrao()); }

} // namespace kf::boleto
