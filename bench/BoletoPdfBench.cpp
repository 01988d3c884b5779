// 1,000 boleto slips over the banks and the four templates: one PDF per title through GerarPDF, and all
// of them filled, prepared and written as one PDF; beside them, the same number of blank A4 pages through
// writePdf, as one PDF and as one PDF a page. Prints its figures and fails nothing.

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "boleto/vxBoletoLogos.h"
#include "boleto/vxCobrancaBoleto.h"
#include "boleto/vxCobrancaPlugin.h"
#include "platform/report/Output.h"
#include "platform/report/Units.h"

using namespace kf::boleto;
using namespace kf::report;

namespace {

// The registration mark is an int because preencher copies it straight into the title. Code 399 is
// listed twice, once with each value.
struct Banco {
    const char *codigo;
    int registrada;
};
// Every template: the standard one under several banks, CAIXA, Banestes and HSBC without registration.
constexpr Banco kBancos[] = {{"341", 1}, {"237", 1}, {"001", 1}, {"033", 1}, {"748", 1},
                             {"104", 1}, {"021", 1}, {"399", 0}, {"399", 1}, {"756", 1}};

// Fills an empty title for one bank. The index makes the payer name, the document number and
// NossoNumero differ from title to title, while the due date repeats after 200 titles: i = 200
// falls on 1 March 2025 again, the same as i = 0.
void preencher(TvxTitulo &t, const Banco &b, int i) {
    TvxContaBancaria &c = t.Cedente.ContaBancaria;
    c.Banco.setCodigo(QString::fromLatin1(b.codigo));
    c.CodigoAgencia = QStringLiteral("1234");
    c.DigitoAgencia = QStringLiteral("5");
    c.NumeroConta = QStringLiteral("67890");
    // The account digit for 399 has two characters, as opposed to one for the others.
    c.DigitoConta = QString::fromLatin1(b.codigo) == QLatin1String("399") ? QStringLiteral("01") : QStringLiteral("1");
    c.PostoAgencia = QStringLiteral("02");
    c.ImprimirDigitoBoleto = 1;
    t.Cedente.Nome = QStringLiteral("Cedente Exemplo Ltda");
    t.Cedente.CodigoCedente = QStringLiteral("7654321");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("8");
    t.Cedente.CodigoConvenio = QStringLiteral("1234567");
    t.Sacado.Nome = QStringLiteral("Sacado %1").arg(i);
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678901");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Flores");
    t.Sacado.Endereco.CEP = QStringLiteral("01234567");
    t.Carteira = QStringLiteral("09");
    t.NossoNumero = QString::number(10000 + i);
    t.NumeroDocumento = QStringLiteral("D%1").arg(i);
    t.Parcela = QStringLiteral("1");
    t.DataJuliana = QStringLiteral("0603");
    t.CobrancaRegistrada = b.registrada;
    t.DataVencimento = kf::rtl::EncodeDate(2025, 3, 1) + i % 200;
    t.ValorDocumento = kf::rtl::Currency::fromRaw(1234500 + i * 10000);
    t.Instrucoes = QStringList{QStringLiteral("Não receber após o vencimento"), QStringLiteral("Multa de 2%")};
}

// Turns a count and its nanoseconds into a rate: 1000 titles in 2,000,000,000 ns give 500 a
// second. An elapsed time of zero gives 0 instead of a division by zero.
double porSegundo(int n, qint64 ns) { return ns > 0 ? n * 1e9 / double(ns) : 0; }

} // namespace

int main(int argc, char **argv) {
    // Qt needs a GUI application object before fonts can be used, even though no window is opened
    // here.
    QGuiApplication app(argc, argv);
    // atoi gives 0 for text that is no number, and the lower bound of 1 then keeps titulos[0] and
    // the one-page baseline valid.
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    RegisterBancos();
    QTemporaryDir dir;
    // On Unix Qt takes its temporary directory from TMPDIR, so files written there land in this
    // folder and go away with it at the end. It has to be set before the first PDF is made.
    qputenv("TMPDIR", dir.path().toLocal8Bit());
    DefinirPastaLogos(dir.path()); // no pictures: the drawn stand-ins
    // An empty list stands in for the machine's printers, so the run does not depend on which ones
    // are installed.
    DefinirListaImpressoras([] { return QStringList(); });

    std::vector<std::unique_ptr<TvxTitulo>> titulos;
    for (int i = 0; i < n; ++i) {
        titulos.push_back(std::make_unique<TvxTitulo>());
        preencher(*titulos.back(), kBancos[size_t(i) % std::size(kBancos)], i);
    }
    // Warm the fonts and the code paths once.
    {
        // This call happens before the timer starts, so the cost of first use is not charged to
        // the first title measured.
        QStringList m;
        titulos[0]->GerarPDF(QString(), QStringLiteral("A"), m);
    }

    QElapsedTimer timer;
    timer.start();
    for (auto &t : titulos) {
        QStringList mensagem;
        t->GerarPDF(QString(), QString(), mensagem);
    }
    const qint64 gerar = timer.nsecsElapsed();

    timer.restart();
    // The batch time covers creating each slip, preparing it, gathering the pages and writing the
    // file, which makes it comparable with the per-title run above.
    PreparedReport lote;
    for (auto &t : titulos) {
        const std::unique_ptr<TBoleto> b = AcessoBoleto::CriarBoleto(*t);
        PreparedReport r = b->Prepare();
        // Units and paper come from the first report that is added; later reports only contribute
        // pages to the same document.
        if (lote.pages.empty()) {
            lote.units = r.units;
            lote.paper = r.paper;
        }
        // Pages are moved, not copied, since the prepared report is dropped at the end of this
        // turn.
        for (Page &p : r.pages) lote.pages.push_back(std::move(p));
    }
    writePdf(lote, QDir(dir.path()).filePath(QStringLiteral("lote.pdf")));
    const qint64 umPdf = timer.nsecsElapsed();

    // Baseline: blank A4 pages through the same writer.
    PreparedReport brancas;
    brancas.units = Unit::Millimetres;
    Page branca;
    // The size is A4 in the millimetres chosen as units just above; with another unit the same
    // numbers would mean another page.
    branca.size = QSizeF(210, 297);
    for (int i = 0; i < n; ++i) brancas.pages.push_back(branca);
    timer.restart();
    writePdf(brancas, QDir(dir.path()).filePath(QStringLiteral("brancas.pdf")));
    const qint64 brancasUm = timer.nsecsElapsed();
    // The one-page copy is made before the timer restarts, so cutting it down is not timed.
    PreparedReport uma = brancas;
    uma.pages.resize(1);
    timer.restart();
    // Each page goes to a name of its own, so the loop creates n files instead of rewriting one.
    for (int i = 0; i < n; ++i) writePdf(uma, QDir(dir.path()).filePath(QStringLiteral("branca%1.pdf").arg(i)));
    const qint64 brancasCada = timer.nsecsElapsed();

    const double pdfs = porSegundo(n, gerar), boletos = porSegundo(n, umPdf);
    const double paginasUm = porSegundo(n, brancasUm), paginasCada = porSegundo(n, brancasCada);
    std::printf("titles: %d over %zu banks and the four templates (%d pages in the batch PDF)\n", n, std::size(kBancos),
                lote.pageCount());
    std::printf("GerarPDF, one PDF a title:            %9.1f PDFs/s\n", pdfs);
    std::printf("filled, prepared, written as one PDF: %9.1f boletos/s (target 75)\n", boletos);
    std::printf("baseline, blank pages as one PDF:     %9.1f pages/s\n", paginasUm);
    std::printf("baseline, blank pages one PDF each:   %9.1f pages/s\n", paginasCada);
    // Below 1 the slips are slower than blank pages: 50 slips a second against 200 blank PDFs
    // gives 0.250. A zero baseline rate prints 0.
    std::printf("ratio GerarPDF / blank one PDF each:  %9.3f\n", paginasCada > 0 ? pdfs / paginasCada : 0);
    std::printf("ratio batch / blank one PDF:          %9.3f\n", paginasUm > 0 ? boletos / paginasUm : 0);
    return 0;
}
