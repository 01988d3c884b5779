// Bank 399 plug-in.

#include "boleto/vxCobBancos.h"
#include "boleto/vxCobComum.h"

// platform
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"

namespace kf::boleto {

using namespace banco;
using kf::rtl::Copy;
using kf::rtl::Trim;

namespace {

// Serves two kinds of collection for bank 399, chosen by CobrancaRegistrada: registered titles use
// agency, account and a ten-wide number, the others the assignor code, a shortened number and
// DataJuliana. The choice runs through the check digit, the free field and the slip, so a change
// to one kind touches all three.
class TvxBanco399 : public TvxBancoArquivosIndisponiveis {
public:
    QString GetNomeBanco() override { return QStringLiteral("HSBC"); }
    // The six-digit account belongs to the 637 correspondent with a one-character account digit.
    static bool Conta6(const TvxContaBancaria &c) {
        return c.BancoCorrespondente == QLatin1String("637") && c.DigitoConta.size() == 1;
    }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        if (t.CobrancaRegistrada != 0) return Modulo11(Z(t.NossoNumero, 10), 7, false);
        return Modulo11(t.NossoNumero, 9, false);
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // DigitoConta goes in as it stands: 10 + 1 + 4 + 5 + 2 + 3 makes 25 with a two-character
        // digit, and 6 + 1 replaces 5 + 2 when Conta6 holds.
        if (t.CobrancaRegistrada != 0)
            return Z(t.NossoNumero, 10) + t.DigitoNossoNumero() + Z(c.CodigoAgencia, 4) +
                   Z(c.NumeroConta, Conta6(c) ? 6 : 5) + c.DigitoConta + "001";
        // The last three characters are dropped, so "12345678" gives "12345". Without the floor of
        // 0, a two-character number would pass -1 to left, which returns the whole text.
        return Z(t.Cedente.CodigoCedente, 7) + Z(t.NossoNumero.left(qMax<qsizetype>(0, t.NossoNumero.size() - 3)), 13) +
               Z(t.DataJuliana, 4) + "2";
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        esp.clear();
        if (t.CobrancaRegistrada != 1) return;
        ag = Conta6(c) ? Z(c.CodigoAgencia, 4) + "/" + Z(c.NumeroConta, 6) + "-" + c.DigitoConta
                       : Z(c.CodigoAgencia, 4) + "/" + Z(c.NumeroConta, 5) + "-" + Z(c.DigitoConta, 2);
        nn = Z(t.NossoNumero, 10) + "-" + t.DigitoNossoNumero();
        uso = Trim(c.UsoBanco);
    }
    // Published but called by nothing: the day of the year.
    int DataJuliano(TDateTime AData) override {
        int y, m, d;
        kf::rtl::DecodeDate(AData, y, m, d);
        // Trunc drops the time of day, and the 1 makes 1 January day 1: 1 February is 31 + 1 = 32.
        return int(kf::rtl::Trunc(AData) - kf::rtl::Trunc(kf::rtl::EncodeDate(y, 1, 1))) + 1;
    }

protected:
    QString CodigoMensagem() const override { return QStringLiteral("399"); }
};

} // namespace

void RegistrarBanco399() { RegisterBanco<TvxBanco399>(QStringLiteral("399"), PublicadosPadrao() << kDataJuliano); }

} // namespace kf::boleto
