// The banks whose nosso-número digit and free field are bank 707's. They differ only in their name, in
// what their file operations answer and in how the slip writes the agency, the beneficiary code and the
// nosso número: one class, one row per bank.

#include "boleto/vxCobBancos.h"
#include "boleto/vxCobComum.h"

// platform
#include "platform/rtl/Text.h"

#include <iterator>

namespace kf::boleto {

using namespace banco;
using kf::rtl::Trim;

namespace {

// Chosen per row and read in three places: the two file operations test for Nenhum, and
// RetornoDizRemessa tests for the last value.
enum class Arquivos {
    Nenhum,                  // the file operations answer False
    Indisponiveis,           // they raise, naming the bank
    IndisponiveisDizRemessa, // the same, the return message saying "remessa"
};

using CampoBoleto = QString (*)(const TvxTitulo &);

// One bank's differences. The two function pointers build slip texts from the title alone; they
// take lambdas without captures, so a formatter cannot hold state. Plug-ins refer to their row and
// do not copy it, so it must stay in place while they live.
struct Banco707 {
    const char *codigo;
    const char *nome;
    Arquivos arquivos;
    CampoBoleto agenciaCodigoCedente;
    CampoBoleto nossoNumero;
    bool usoBancoAparado;
};

const TvxContaBancaria &conta(const TvxTitulo &t) { return t.Cedente.ContaBancaria; }

// The nosso número as the slip shows it: agency(4), its digit in one of three forms, portfolio(3),
// number(10) and the check digit.
QString nossoNumero(const TvxTitulo &t, const QString &digitoAgencia, const char *antesDoDigito) {
    // digitoAgencia arrives ready made: as stored, forced to one position, or empty. With ""
    // before the check digit, the digit follows the number directly, as in the 643 row.
    return Z(conta(t).CodigoAgencia, 4) + digitoAgencia + "/" + Z(t.Carteira, 3) + "/" + Z(t.NossoNumero, 10) +
           QLatin1String(antesDoDigito) + t.DigitoNossoNumero();
}

// Fields are positional, so a new row has to keep the order of the struct. The examples below use
// agency 1 with digit 9 and code 12345 with digit 6.
const Banco707 kBancos[] = {
    {"707", "DAYCOVAL", Arquivos::Nenhum,
     [](const TvxTitulo &t) -> QString {
         // "0001-9/0012345-6". The digits are written as stored, so an empty one leaves its hyphen
         // with nothing after it.
         return Z(conta(t).CodigoAgencia, 4) + "-" + conta(t).DigitoAgencia + "/" + Z(t.Cedente.CodigoCedente, 7) +
                "-" + t.Cedente.DigitoCodigoCedente;
     },
     [](const TvxTitulo &t) -> QString { return nossoNumero(t, conta(t).DigitoAgencia, "-"); }, false},
    {"604", "BANCO INDUSTRIAL DO BRASIL", Arquivos::IndisponiveisDizRemessa,
     [](const TvxTitulo &t) -> QString {
         // "00019/000123456". Z puts "0" in place of an empty digit, so the text keeps its length.
         return Z(conta(t).CodigoAgencia, 4) + Z(conta(t).DigitoAgencia, 1) + "/" + Z(t.Cedente.CodigoCedente, 8) +
                Z(t.Cedente.DigitoCodigoCedente, 1);
     },
     [](const TvxTitulo &t) -> QString { return nossoNumero(t, Z(conta(t).DigitoAgencia, 1), "-"); }, true},
    {"643", "Banco Pine S/A", Arquivos::Indisponiveis,
     [](const TvxTitulo &t) -> QString { return Z(conta(t).CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 7); },
     [](const TvxTitulo &t) -> QString { return nossoNumero(t, QString(), ""); }, false},
    {"224", "BANCO FIBRA", Arquivos::Nenhum,
     [](const TvxTitulo &t) -> QString {
         // "0001/0000123456": nine positions for the code, then its digit without a hyphen.
         return Z(conta(t).CodigoAgencia, 4) + "/" + Z(t.Cedente.CodigoCedente, 9) + t.Cedente.DigitoCodigoCedente;
     },
     [](const TvxTitulo &t) -> QString { return nossoNumero(t, QString(), "-"); }, false},
    {"212", " Banco Original S/A", Arquivos::Indisponiveis,
     [](const TvxTitulo &t) -> QString {
         // "00001/000123456". The agency takes five positions here but four in the nosso número.
         return Z(conta(t).CodigoAgencia, 5) + "/" + Z(t.Cedente.CodigoCedente, 8) + t.Cedente.DigitoCodigoCedente;
     },
     [](const TvxTitulo &t) -> QString { return nossoNumero(t, Z(conta(t).DigitoAgencia, 1), "-"); }, true},
    {"246", "ABC do Brasil", Arquivos::Indisponiveis,
     [](const TvxTitulo &t) -> QString {
         // The same form as the 212 row; the two are separate lambdas, so a change to one leaves
         // the other as it is.
         return Z(conta(t).CodigoAgencia, 5) + "/" + Z(t.Cedente.CodigoCedente, 8) + t.Cedente.DigitoCodigoCedente;
     },
     [](const TvxTitulo &t) -> QString { return nossoNumero(t, Z(conta(t).DigitoAgencia, 1), "-"); }, true},
};

// Derives from the class that raises, because most rows need that answer; the rows that answer
// false are handled before the base class is reached. Name, slip texts and messages come from the
// row, while the digit and free field are the shared 707 routines for every row.
class TvxBancoFamilia707 : public TvxBancoArquivosIndisponiveis {
public:
    explicit TvxBancoFamilia707(const Banco707 &banco) : m_banco(banco) {}

    QString GetNomeBanco() override { return QString::fromLatin1(m_banco.nome); }
    QString CalcularDigitoNossoNumero(TvxTitulo &t) override { return DV707(t); }
    QString GetCampoLivreCodigoBarra(TvxTitulo &t) override { return CampoLivre707(t); }
    void FormatarBoleto(TvxTitulo &t, QString &ag, QString &nn, QString &cart, QString &esp, QString &uso) override {
        // The row decides these two texts; portfolio and document kind are the same for all rows.
        ag = m_banco.agenciaCodigoCedente(t);
        nn = m_banco.nossoNumero(t);
        cart = Z(t.Carteira, 3);
        esp = QStringLiteral("DM");
        // Trimmed or exactly as stored, as the row says; a value of blanks stays blanks when it is
        // not trimmed.
        uso = m_banco.usoBancoAparado ? Trim(conta(t).UsoBanco) : conta(t).UsoBanco;
    }
    bool LerRetorno(TvxCobranca &cobranca, const QStringList &retorno) override {
        // Must come before the base call, which raises and would never give the false this row
        // promises.
        if (m_banco.arquivos == Arquivos::Nenhum) return false;
        return TvxBancoArquivosIndisponiveis::LerRetorno(cobranca, retorno);
    }
    bool GerarRemessa(TvxCobranca &cobranca, QStringList &remessa) override {
        // The same test as for the return, so a bank cannot answer false to one operation and
        // raise on the other.
        if (m_banco.arquivos == Arquivos::Nenhum) return false;
        return TvxBancoArquivosIndisponiveis::GerarRemessa(cobranca, remessa);
    }

protected:
    QString CodigoMensagem() const override { return QString::fromLatin1(m_banco.codigo); }
    // Affects only the wording of the return error; the remittance message has a single form.
    bool RetornoDizRemessa() const override { return m_banco.arquivos == Arquivos::IndisponiveisDizRemessa; }

private:
    // Points into kBancos, which lasts as long as the program.
    const Banco707 &m_banco;
};

// Finds the row by code and registers a factory that builds a plug-in bound to it. Capturing b by
// reference is sound after the return because it names the table's element and not a local copy.
// An unknown code registers nothing, without an error.
void registrar(const char *codigo) {
    for (const Banco707 &b : kBancos)
        if (qstrcmp(b.codigo, codigo) == 0)
            RegisterClass({QStringLiteral("TvxBanco") + QLatin1String(b.codigo),
                           [&b] { return std::make_unique<TvxBancoFamilia707>(b); }, PublicadosPadrao()});
}

} // namespace

void RegistrarBanco707() { registrar("707"); }
// Separate functions let each bank take its own place in RegisterBancos: 604 comes after 021, and
// 246 after 104.
void RegistrarBanco604() { registrar("604"); }
void RegistrarBanco643() { registrar("643"); }
void RegistrarBanco224() { registrar("224"); }
void RegistrarBanco212() { registrar("212"); }
void RegistrarBanco246() { registrar("246"); }

} // namespace kf::boleto
