/*
 * Supplies what the slip tests share: the application object, a fixed clock, sample titles and
 * readers for the results. A test fills a title, passes it to Preenchido for a slip, calls Prepare
 * on that slip and then looks up printed items by element name. Two further helpers turn a row of
 * page pixels into bar widths and those into digits. The clock and the logo folder are settings of
 * the whole program, so the fixture sets them before each test and resets them after it.
 */
#include "BoletoTeste.h"

#include <QGuiApplication>
#include <QProcess>

#include "boleto/vxBoletoLogos.h"
#include "boleto/vxCobrancaPlugin.h"
#include "platform/report/Element.h"

using namespace kf::boleto;
using namespace kf::report;

namespace boleto_teste {

namespace {

// Fonts and painting need the application object; one for the whole program.
class GuiEnvironment : public ::testing::Environment {
public:
    // Qt keeps references to argc and argv for as long as the application lives, so they are
    // static. If an application already exists, m_app stays null and nothing is owned here.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_boleto";
        static char *argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Destroys the application after the tests, while the program is still running normally.
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

// Registers the environment during static initialisation, before the tests run. GoogleTest takes
// ownership, so the object must not be deleted here.
[[maybe_unused]] const auto *kEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace

// A date counts days, so 10:20:30 is added as 37230 / 86400 of a day.
kf::rtl::TDateTime Agora() { return kf::rtl::EncodeDate(2025, 6, 14) + (10 * 3600 + 20 * 60 + 30) / 86400.0; }

void BoletoTest::SetUpTestSuite() { RegisterBancos(); }

void BoletoTest::SetUp() {
    kf::rtl::setClock([] { return Agora(); });
    DefinirPastaLogos(pasta.path());
}

void BoletoTest::TearDown() {
    kf::rtl::setClock({});
    DefinirPastaLogos(QString());
}

// The standard title is filled first and then overridden, so the order matters. Name and address
// are in small letters on purpose, which lets a test see the capitals on the slip.
void PreencherTituloBoleto(TvxTitulo &t, const QString &banco) {
    PreencherTituloPadrao(t, banco);
    if (banco == "399") t.Cedente.ContaBancaria.DigitoConta = "01"; // its free field takes two digits
    t.NumeroDocumento = "DOC-77";
    t.Cedente.Nome = "Cedente Exemplo Ltda";
    t.Sacado.Nome = "joão da silva";
    t.Sacado.TipoInscricao = tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = "12345678901";
    t.Sacado.Endereco.Rua = "rua das flores";
    t.Sacado.Endereco.Numero = "12";
    t.Sacado.Endereco.Complemento = "apto 3";
    t.Sacado.Endereco.CEP = "01234567";
    t.Sacado.Endereco.Bairro = "centro";
    t.Sacado.Endereco.Cidade = "são paulo";
    t.Sacado.Endereco.Estado = "SP";
}

void PreencherTitulo341(TvxTitulo &t) {
    PreencherTituloBoleto(t, "341");
    TvxContaBancaria &c = t.Cedente.ContaBancaria;
    c.CodigoAgencia = "0057";
    c.NumeroConta = "12345";
    c.DigitoConta = "7";
    t.Carteira = "109";
    t.NossoNumero = "12345678";
    // The raw value counts ten-thousandths: 1234500 is 123.45.
    t.ValorDocumento = kf::rtl::Currency::fromRaw(1234500);
    t.DataVencimento = kf::rtl::EncodeDate(2025, 3, 1);
    t.Instrucoes = QStringList{"Não receber após 30 dias", "Multa de 2%"};
}

std::unique_ptr<TBoleto> Preenchido(TvxTitulo &t) {
    auto b = std::make_unique<TBoleto>();
    AcessoBoleto::PrepararBoleto(t, *b);
    return b;
}

// Returns matches in page order and, within a page, in item order. The pointers refer to the
// report's own items, so the report must outlive them. pagina gets the page of the first match and
// is left untouched when there is none.
std::vector<const PageItem *> Itens(const PreparedReport &r, const QString &nome, int *pagina) {
    std::vector<const PageItem *> result;
    for (const Page &p : r.pages)
        for (const PageItem &i : p.items)
            if (i.element == nome) {
                if (result.empty() && pagina) *pagina = p.number;
                result.push_back(&i);
            }
    return result;
}

// Skips frame lines and images of the same name. No text items give an empty string.
QString TextoDe(const PreparedReport &r, const QString &nome) {
    QStringList l;
    for (const PageItem *i : Itens(r, nome))
        if (i->kind == PageItem::Kind::Text) l << i->text;
    return l.join('\n');
}

QString Legenda(const TBoleto &b, const QString &nome) {
    auto *l = b.find<Label>(nome);
    return l ? l->Caption : QStringLiteral("<ausente>");
}

QString TextoPdf(const QString &path) {
    QProcess p;
    // The -raw option keeps the text in content order, and the final dash sends it to standard
    // output.
    p.start("pdftotext", {"-raw", path, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Measures the runs of equal colour along one row from x0 up to but not including x1, and writes 1
// for a wide run and 0 for a narrow one.
QString Elementos(const QImage &imagem, int y, int x0, int x1) {
    auto preto = [&](int x) { return qGray(imagem.pixel(x, y)) < 128; };
    std::vector<int> runs;
    int x = x0;
    while (x < x1 && !preto(x)) ++x;
    // The scan starts on black and colours alternate, so even positions are bars and odd ones
    // spaces.
    while (x < x1) {
        const bool cor = preto(x);
        const int inicio = x;
        while (x < x1 && preto(x) == cor) ++x;
        runs.push_back(x - inicio);
    }
    // An even count means that the last run is white.
    if (!runs.empty() && runs.size() % 2 == 0) runs.pop_back(); // white after the last bar
    if (runs.empty()) return {};
    // The thinnest run sets the scale. If it is 3 pixels, a run of 4 counts as narrow and one of 7
    // or more as wide.
    const int estreito = *std::min_element(runs.begin(), runs.end());
    QString e;
    for (int r : runs) e += r > 2 * estreito ? '1' : '0';
    return e;
}

QString DigitosIntercalados(const QString &e) {
    // The index is the digit. Each pattern has two wide elements out of five.
    static const char *const padroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                            "10100", "01100", "00011", "10010", "01010"};
    // Beyond the 4 opening and 3 closing elements, each pair of digits takes ten, so 227 elements
    // hold 22 pairs.
    if (!e.startsWith("0000") || !e.endsWith("100") || (e.size() - 7) % 10 != 0) return {};
    auto digito = [&](const QString &p) -> int {
        for (int d = 0; d < 10; ++d)
            if (p == QLatin1String(padroes[d])) return d;
        return -1;
    };
    QString r;
    for (qsizetype i = 4; i + 10 <= e.size() - 3; i += 10) {
        QString barras, espacos;
        // The first digit of a pair is in the bars and the second in the spaces between them. For
        // 3 and 4, the patterns 11000 and 00101 interleave to 1010010001.
        for (int k = 0; k < 5; ++k) {
            barras += e[i + 2 * k];
            espacos += e[i + 2 * k + 1];
        }
        const int a = digito(barras), b = digito(espacos);
        // One unreadable digit discards the whole result, so a partly read code is never returned.
        if (a < 0 || b < 0) return {};
        r += QString::number(a) + QString::number(b);
    }
    return r;
}

} // namespace boleto_teste
