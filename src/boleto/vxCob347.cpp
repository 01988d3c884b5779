// Bank 347 plug-in.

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

// Builds the check digits, the barcode's free field and the slip texts for bank 347 from the title
// passed in, adding no fields of its own. DigitoCampo feeds both the free field and the slip's
// agency text, so the two show the same digit.
class TvxBanco347 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("SUDAMERIS"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        return Modulo11(Z(t.Carteira, 2) + Z(t.NossoNumero, 6), 9, false);
    }
    // The digit covers 13 + 4 + 7 = 24 positions: number, agency and assignor code. The free field
    // holds these same three parts in another order.
    static QString DigitoCampo(const TvxTitulo &t) {
        return Modulo10(Z(t.NossoNumero, 13) + Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) +
                        Z(t.Cedente.CodigoCedente, 7));
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        // Widths 4 + 7 + 1 + 13 make the 25 positions a free field must have.
        return Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Cedente.CodigoCedente, 7) + DigitoCampo(t) +
               Z(t.NossoNumero, 13);
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "." + Z(t.Cedente.CodigoCedente, 7) + "." + DigitoCampo(t);
        nn = Z(t.NossoNumero, 13);
        cart = L(t.Carteira, 2);
        switch (t.EspecieDocumento) {
        case edDuplicataMercantil:
        case edDuplicataMercantialIndicacao: esp = QStringLiteral("01"); break;
        case edDuplicataServico:
        case edDuplicataServicoIndicacao: esp = QStringLiteral("08"); break;
        case edNotaSeguro: esp = QStringLiteral("03"); break;
        case edRecibo: esp = QStringLiteral("05"); break;
        // The text belongs to the caller, so a kind without a code has to clear it, or an earlier
        // value would stay.
        default: esp.clear();
        }
        uso = Trim(c.UsoBanco);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("347"); }
    bool RetornoDizRemessa() const override { return true; }
};

} // namespace

void RegistrarBanco347() { RegisterBanco<TvxBanco347>(QStringLiteral("347"), PublicadosPadrao()); }

} // namespace kf::boleto
