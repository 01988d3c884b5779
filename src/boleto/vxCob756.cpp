// Bank 756 plug-in.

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

class TvxBanco756 : public TvxBancoSemArquivos {
public:
    QString GetNomeBanco() override { return QStringLiteral("SICOOB"); }
    // Weights 3, 1, 9, 7 repeat over 21 digits: agency(4), code(9), code digit(1) and number(7).
    // For agency 1, code 12, digit 3 and number 1 the sum is 7 + 7 + 6 + 3 + 3 = 26; 26 % 11 is 4,
    // and 11 - 4 gives "7".
    static QString DigitoNossoNumeroSicoob(const TvxTitulo &t) {
        static const int pesos[4] = {3, 1, 9, 7};
        const QString s = Z(t.Cedente.ContaBancaria.CodigoAgencia, 4) + Z(t.Cedente.CodigoCedente, 9) +
                          Z(t.Cedente.DigitoCodigoCedente, 1) + Z(t.NossoNumero, 7);
        int soma = 0;
        // Digito raises on anything but a digit, so a letter in one of these fields stops the
        // calculation.
        for (qsizetype i = 0; i < s.size(); ++i) soma += Digito(s.at(i)) * pesos[i % 4];
        const int d = 11 - soma % 11;
        // Remainders 0 and 1 would give 11 and 10, which do not fit one position; both become "0".
        return QString::number(d > 9 ? 0 : d);
    }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return DigitoNossoNumeroSicoob(t); }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override {
        // The widths 1 + 4 + 2 + 6 + 1 + 7 + 1 + 3 make 25. The portfolio goes in twice, first in
        // one position and then in two.
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // The instalment as a three-digit number, right-aligned, as the bank reads it.
        return Z(t.Carteira, 1) + Z(c.CodigoAgencia, 4) + Z(t.Carteira, 2) +
               Z(RemoverZerosEsquerda(t.Cedente.CodigoCedente), 6) + Z(t.Cedente.DigitoCodigoCedente, 1) +
               Z(t.NossoNumero, 7) + Z(t.DigitoNossoNumero(), 1) + Z(t.Parcela, 3);
    }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // The code is fitted to six positions after its leading zeros are dropped, as in the free
        // field.
        ag = Z(c.CodigoAgencia, 4) + "/" + Z(RemoverZerosEsquerda(t.Cedente.CodigoCedente), 6) +
             t.Cedente.DigitoCodigoCedente;
        nn = Z(t.NossoNumero, 7);
        // The digit is printed only when the account asks for it; the barcode carries it either
        // way.
        if (c.ImprimirDigitoBoleto == 1) nn += "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 1);
        esp = QStringLiteral("DM");
        uso = Trim(c.UsoBanco);
    }
};

} // namespace

void RegistrarBanco756() { RegisterBanco<TvxBanco756>(QStringLiteral("756"), PublicadosPadrao()); }

} // namespace kf::boleto
