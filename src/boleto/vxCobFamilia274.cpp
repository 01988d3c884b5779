// The banks that compute as Bradesco does without its correspondents: the same class under another name
// and code, one row per bank.

#include "boleto/vxCobBancos.h"
#include "boleto/vxCobComum.h"

namespace kf::boleto {

using namespace banco;

namespace {

// The plug-ins keep a reference to their row, so a row must outlive every plug-in made from it.
struct Banco274 {
    const char *codigo;
    const char *nome;
};

// The names are decoded as Latin-1, so an accented letter stored here as UTF-8 would come out as
// two characters.
const Banco274 kBancos[] = {
    {"274", "Banco BMP"},
    {"457", "UY3"},
};

class TvxBancoFamilia274 : public TvxBancoSemArquivos {
public:
    explicit TvxBancoFamilia274(const Banco274 &banco) : m_banco(banco) {}

    QString GetNomeBanco() override { return QString::fromLatin1(m_banco.nome); }
    // The digit covers 13 positions, portfolio and number without the agency, and may be the
    // letter "P"; code that uses it must not expect a number.
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override {
        return DigitoBradesco(Z(t.Carteira, 2) + Z(t.NossoNumero, 11));
    }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override { return CampoLivreBradesco(t); }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        const TvxContaBancaria &c = t.Cedente.ContaBancaria;
        // The width grows with the code, so one longer than seven characters is not forced into
        // seven.
        ag = Z(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, LarguraCedente(t)) + "-" +
             t.Cedente.DigitoCodigoCedente;
        // Portfolio 9 and number 1234 give "09/00000001234-" and the digit.
        nn = Z(t.Carteira, 2) + "/" + Z(t.NossoNumero, 11) + "-" + t.DigitoNossoNumero();
        cart = Z(t.Carteira, 2);
        esp = QStringLiteral("DM");
        uso = c.UsoBanco;
    }

private:
    const Banco274 &m_banco;
};

// Registers the row with this code under a class name such as "TvxBanco274". A code without a row
// registers nothing and raises nothing, so the literals below must match the table.
void registrar(const char *codigo) {
    for (const Banco274 &b : kBancos)
        if (qstrcmp(b.codigo, codigo) == 0)
            RegisterClass({QStringLiteral("TvxBanco") + QLatin1String(b.codigo),
                           [&b] { return std::make_unique<TvxBancoFamilia274>(b); }, PublicadosPadrao()});
}

} // namespace

// One function per code lets RegisterBancos place the two banks separately.
void RegistrarBanco274() { registrar("274"); }
void RegistrarBanco457() { registrar("457"); }

} // namespace kf::boleto
