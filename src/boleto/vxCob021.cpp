// Bank 021 plug-in.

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

// Computes bank 021's number digits, bar code free field and slip fields from the title. The title
// number carries two chained check digits, while the free field ends in a separate pair that
// DuploDigito021 derives from everything before it. RegistrarBanco021 registers the class.
class TvxBanco021 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("BANESTES"); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        const QString n8 = Z(t.NossoNumero, 8);
        const QString d1 = Modulo11(n8, 9, false);
        // The second digit also covers the first, so d1 has to exist before it.
        return d1 + Modulo11(n8 + d1, 10, false);
    }
    // The two check digits of the ASBACE key.
    static QString DuploDigito021(const QString &b) {
        int soma = 0;
        int peso = 2;
        // Weights run 2, 1, 2, 1 from the right, and a product above 9 loses 9. For "021" that is
        // 1*2 + 2*1 + 0*2 = 4, so e below becomes 6.
        for (qsizetype i = b.size() - 1; i >= 0; --i) {
            int p = Digito(b.at(i)) * peso;
            if (p > 9) p -= 9;
            soma += p;
            peso = peso == 2 ? 1 : 2;
        }
        int e = soma % 10 == 0 ? 0 : 10 - soma % 10;
        // Raising e moves the remainder by its weight, so a remainder of 1 recurs at most once.
        for (int tentativa = 0; tentativa < 11; ++tentativa) {
            const int r = Modulo11(b + QString::number(e), 7, true).toInt();
            // A remainder of 1 would give 11 - 1 = 10, which is no single digit, so e is raised, 9
            // wrapping to 0, and tried again. A remainder of 4 gives 7.
            if (r != 1) return QString::number(e) + QString::number(r == 0 ? 0 : 11 - r);
            e = (e + 1) % 10;
        }
        return QString::number(e) + QStringLiteral("0");
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // 8 + 11 + 1 + 3 makes 23 positions, and the two check digits bring them to 25.
        const QString b = Z(t.NossoNumero, 8) + Z(Copy(c.NumeroConta, 1, 11) + c.DigitoConta, 11) + "4" + "021";
        return b + DuploDigito021(b);
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        ag = Z(c.CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 11) + "-" + t.Cedente.DigitoCodigoCedente;
        nn = Z(t.NossoNumero, 8) + "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 2);
        esp = QStringLiteral("DM");
        uso = Trim(c.UsoBanco);
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("021"); }
};

} // namespace

void RegistrarBanco021() { RegisterBanco<TvxBanco021>(QStringLiteral("021"), PublicadosPadrao()); }

} // namespace kf::boleto
