// A title's slip out: GerarPDF and its file, the PDF read back for each template, its bars, the print,
// the preview hand-over and the page images.

#include "BoletoTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "boleto/vxBoleto5SemRegistro.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"

using namespace kf::boleto;
using namespace kf::report;
using namespace boleto_teste;

namespace {

// What the replaced print step saw. Tests that loop assign {} between cases, so vezes counts the
// prints of one case.
struct Impressao {
    int vezes = 0;
    QString impressora;
    int paginas = 0;
    int copias = 0;
};

// Swaps the printer list, the print and the preview for recorders, so no real printer or window is
// needed. TMPDIR points at a private folder where the PDFs land, which lets a test count the files
// there and know they are its own.
class SaidaBoletoTest : public BoletoTest {
protected:
    void SetUp() override {
        BoletoTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        // Read before it is overwritten, so that TearDown can put it back for later tests in the
        // same process.
        antigo = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toLocal8Bit());
        // The lambda reads the member when it is called, so a test may change impressoras after
        // SetUp.
        DefinirListaImpressoras([this] { return impressoras; });
        DefinirImpressao([this](const PreparedReport &r, const QString &nome) {
            // Throwing before the counter means that a failed print leaves vezes unchanged.
            if (falharImpressao) throw kf::rtl::Exception("printer failed");
            ++impressao.vezes;
            impressao.impressora = nome;
            impressao.paginas = r.pageCount();
            impressao.copias = r.copies;
        });
        setPreviewHandler([this](Report &r, const PreparedReport &p) {
            ++previas;
            zoomInteiro = r.PreviewZoom == Report::Zoom::WholePage && r.PreviewSavesPdf;
            paginasPrevia = p.pageCount();
        });
    }
    // The hooks hold this, so they are cleared before the fixture is destroyed; a later call would
    // otherwise reach a dead object. The base class is torn down last, the reverse of SetUp.
    void TearDown() override {
        setPreviewHandler({});
        DefinirImpressao({});
        DefinirListaImpressoras({});
        qputenv("TMPDIR", antigo);
        BoletoTest::TearDown();
    }
    QString caminho(const QString &nome) const { return QDir(temp.path()).filePath(nome); }

    QTemporaryDir temp;
    QByteArray antigo;
    // Two names contain "pdf" and neither stands first, so the expected choice shows the search
    // passing over one printer and stopping at the first match.
    QStringList impressoras{"Laser Sala 2", "Cute-pdf Writer", "Outra PDF"};
    bool falharImpressao = false;
    Impressao impressao;
    int previas = 0;
    bool zoomInteiro = false;
    int paginasPrevia = 0;
};

// Gives an empty text when the program does not start, runs over 30 seconds or exits with an
// error, so a missing tool shows up as a failed comparison in the test.
QString executar(const QString &programa, const QStringList &args) {
    QProcess p;
    p.start(programa, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdfinfo prints a line such as "Pages:   1" for each property. The colon in the prefix keeps a
// field from matching a longer name, and an absent field gives an empty text.
QString infoPdf(const QString &path, const QString &campo) {
    for (const QString &linha : executar("pdfinfo", {path}).split('\n'))
        if (linha.startsWith(campo + ':')) return linha.mid(campo.size() + 1).trimmed();
    return {};
}

// Made of "Tit", the nosso número 12345, the document number DOC-77 and the time as
// ddmmyyyyhhmmss, so it matches only while the title's clock reads 14/06/2025 10:20:30.
const char *const kNome = "Tit12345DOC-7714062025102030.pdf";

// The file is expected in every case. "I" and "Imprimir" also print, "V" also previews, and a
// lower-case "i" or an unknown text does neither. The caller's message list is replaced by the
// title's instructions, so "antiga" must be gone.
TEST_F(SaidaBoletoTest, GerarPdfByOperation) {
    struct Case {
        const char *operacao, *origem;
        int impressoes, previas;
        const char *impressora;
    };
    const Case cases[] = {
        {"I", "", 1, 0, "Cute-pdf Writer"},
        {"Imprimir", "A", 1, 0, ""},
        {"V", "", 0, 1, ""},
        {"", "", 0, 0, ""},
        {"X", "", 0, 0, ""},
        {"i", "", 0, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.operacao) + "/" + c.origem);
        impressao = {};
        previas = 0;
        TvxTitulo t;
        PreencherTituloBoleto(t, "341");
        t.Instrucoes = QStringList{"Instrução um", "Instrução dois"};
        QStringList mensagem{"antiga"};
        const QString path = t.GerarPDF(c.operacao, c.origem, mensagem);
        EXPECT_EQ(path, caminho(kNome));
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_EQ(infoPdf(path, "Pages"), "1");
        EXPECT_EQ(mensagem, QStringList({"Instrução um", "Instrução dois"}));
        EXPECT_EQ(impressao.vezes, c.impressoes);
        if (c.impressoes) {
            EXPECT_EQ(impressao.impressora, c.impressora);
        }
        EXPECT_EQ(previas, c.previas);
        if (c.previas) {
            EXPECT_TRUE(zoomInteiro);
        }
        // All cases use the same name; a file left over could satisfy the next case's checks even
        // if nothing were written.
        QFile::remove(path);
    }
}

// The first printer with "pdf" in its name is taken; with none the name stays empty, which stands
// for the default printer. Origin "A" skips the search, "a" does not.
TEST_F(SaidaBoletoTest, PdfPrinterChoice) {
    struct Case {
        const char *name;
        QStringList impressoras;
        const char *origem, *escolhida;
    };
    const Case cases[] = {
        {"first name with pdf in any case", {"Laser", "cups-pdf", "PDF24"}, "", "cups-pdf"},
        {"none: the default printer", {"Laser", "Jato de tinta"}, "", ""},
        {"origin A keeps the default", {"Laser", "cups-pdf"}, "A", ""},
        {"origin a is not A", {"Laser", "cups-pdf"}, "a", "cups-pdf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        impressoras = c.impressoras;
        impressao = {};
        TvxTitulo t;
        PreencherTituloBoleto(t, "341");
        QStringList mensagem;
        t.GerarPDF("I", c.origem, mensagem);
        EXPECT_EQ(impressao.vezes, 1);
        EXPECT_EQ(impressao.impressora, c.escolhida);
    }
}

TEST_F(SaidaBoletoTest, FileName) {
    TvxTitulo t;
    PreencherTituloBoleto(t, "341");
    EXPECT_EQ(AcessoBoleto::NomeArquivoPDF(t), kNome);
    // Two calls in the same second: one name, the second's content.
    QStringList mensagem;
    const QString primeiro = t.GerarPDF("", "", mensagem);
    // Currency counts ten-thousandths: 98765000 is 9876.50, printed as 9.876,50.
    t.ValorDocumento = kf::rtl::Currency::fromRaw(98765000);
    const QString segundo = t.GerarPDF("", "", mensagem);
    EXPECT_EQ(primeiro, segundo);
    const QString texto = TextoPdf(segundo);
    EXPECT_TRUE(texto.contains("9.876,50"));
    EXPECT_FALSE(texto.contains("123,45"));
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 1);
}

// Guards a fault: a "/" of the document number used to name a folder of the file.
TEST_F(SaidaBoletoTest, PathCharactersOfTheTextsBecomeUnderscores) {
    TvxTitulo t;
    PreencherTituloBoleto(t, "341");
    // Slashes and the backslash turn into underscores while the dots stay: "../1234/01\x" becomes
    // ".._1234_01_x", which is a plain name and not a path.
    t.NumeroDocumento = "../1234/01\\x";
    t.NossoNumero = "12345";
    QStringList mensagem;
    const QString path = t.GerarPDF("", "", mensagem);
    EXPECT_EQ(QFileInfo(path).fileName(), "Tit12345.._1234_01_x14062025102030.pdf");
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(path).isFile());
}

// Guards a fault: a name longer than the file system takes failed with "No such file or directory".
TEST_F(SaidaBoletoTest, ANameTooLongForTheFileSystemIsCutKeepingItsExtension) {
    struct Caso {
        const char *nome;
        QString numeroDocumento;
        QString esperado; // the name's start
    };
    // The cut takes the end of the name, so the time stamp goes first. Of the 248 bytes, 8 hold
    // "Tit12345" and 4 hold ".pdf", which leaves 236 for the document number.
    const Caso casos[] = {
        {"one byte a character", QString(300, QLatin1Char('A')), "Tit12345" + QString(236, QLatin1Char('A')) + ".pdf"},
        // 8 + 2 x 118 + 4 bytes: the cut never splits a character.
        {"two bytes a character", QString(200, QChar(0xC9)), "Tit12345" + QString(118, QChar(0xC9)) + ".pdf"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TvxTitulo t;
        PreencherTituloBoleto(t, "341");
        t.NossoNumero = "12345";
        t.NumeroDocumento = c.numeroDocumento;
        QStringList mensagem;
        const QString path = t.GerarPDF("", "", mensagem);
        // 255 bytes a name, less the 7 of the temporary file it is written under first.
        EXPECT_EQ(QFileInfo(path).fileName(), c.esperado);
        // Counted in encoded bytes, not characters, because that is how the file system measures a
        // name.
        EXPECT_EQ(QFile::encodeName(QFileInfo(path).fileName()).size(), 248);
        EXPECT_EQ(infoPdf(path, "Pages"), "1");
    }
}

// Guards a fault: a link planted at the predictable name used to be followed.
TEST_F(SaidaBoletoTest, LinkAtTheNameIsReplacedNotFollowed) {
    QTemporaryDir outra;
    const QString alvo = QDir(outra.path()).filePath("alvo.txt");
    {
        // The inner block closes the file, so its content is on disk before the link is made and
        // the PDF written.
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("original");
    }
    ASSERT_TRUE(QFile::link(alvo, caminho(kNome)));
    TvxTitulo t;
    PreencherTituloBoleto(t, "341");
    QStringList mensagem;
    const QString path = t.GerarPDF("", "", mensagem);
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(infoPdf(path, "Pages"), "1");
    // Writing through the link would have changed the target, so its old content shows that the
    // link itself was replaced.
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "original");
}

// The three failures strike at different points: an empty nosso número before any file exists, a
// folder in the way when the file takes its name, and a printer error after the file is complete.
// The blocks share one folder and one print counter, so each must leave them as the next expects.
TEST_F(SaidaBoletoTest, FailuresLeaveWhatWasWritten) {
    {
        TvxTitulo t;
        PreencherTituloBoleto(t, "341");
        t.NossoNumero = "";
        QStringList mensagem{"antiga"};
        QString path = "nada";
        EXPECT_THROW(path = t.GerarPDF("I", "", mensagem), kf::rtl::Exception);
        EXPECT_EQ(path, "nada") << "no path returned";
        EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(impressao.vezes, 0);
    }
    {
        // A folder at the file's name: the file cannot take the name; no path, no print, nothing left.
        ASSERT_TRUE(QDir().mkpath(caminho(kNome)));
        TvxTitulo t;
        PreencherTituloBoleto(t, "341");
        QStringList mensagem;
        EXPECT_THROW(t.GerarPDF("I", "", mensagem), kf::rtl::EInOutError);
        EXPECT_EQ(impressao.vezes, 0);
        EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files).size(), 0) << "the new file is not left behind";
        // The next block needs this name free for a real file.
        ASSERT_TRUE(QDir(caminho(kNome)).removeRecursively());
    }
    {
        falharImpressao = true;
        TvxTitulo t;
        PreencherTituloBoleto(t, "341");
        QStringList mensagem;
        EXPECT_THROW(t.GerarPDF("I", "", mensagem), kf::rtl::Exception);
        EXPECT_EQ(infoPdf(caminho(kNome), "Pages"), "1") << "the PDF written before the print stays";
    }
}

// A title per template, with its fixed texts.
struct Modelo {
    const char *name;
    const char *banco;
    int registrada;
    QStringList textos;
};

// The order matters: the bar code test picks its expected free fields by the same index.
std::vector<Modelo> modelos() {
    return {
        {"standard", "341", 1, {"Recibo do Pagador", "Autenticação mecânica - Ficha de Compensação"}},
        {"CAIXA", "104", 1, {"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)", "CAIXA"}},
        {"Banestes", "021", 1, {"CHAVE ASBACE: 0001234500000678901402115", "Banestes"}},
        {"unregistered HSBC", "399", 0, {"CNR - COBRANÇA NÃO REGISTRADA", "Recibo do Sacado"}},
    };
}

TEST_F(SaidaBoletoTest, PdfOfEachTemplateReadBack) {
    for (const Modelo &m : modelos()) {
        SCOPED_TRACE(m.name);
        TvxTitulo t;
        PreencherTituloBoleto(t, m.banco);
        t.CobrancaRegistrada = m.registrada;
        // The document number is part of the file name, so each template gets a file of its own.
        t.NumeroDocumento = m.banco;
        QStringList mensagem;
        const QString path = t.GerarPDF("", "A", mensagem);
        EXPECT_EQ(infoPdf(path, "Pages"), "1");
        EXPECT_EQ(infoPdf(path, "Page size"), "595 x 842 pts (A4)");
        const QString texto = TextoPdf(path);
        const QString linha = t.CodigoBarra()->LinhaDigitavel();
        EXPECT_TRUE(texto.contains(linha)) << linha.toStdString() << "\n" << texto.toStdString();
        for (const QString &fixo : m.textos) EXPECT_TRUE(texto.contains(fixo)) << fixo.toStdString();
        EXPECT_TRUE(texto.contains("JOÃO DA SILVA"));
        EXPECT_TRUE(texto.contains("123,45"));
    }
    // With both optional parts switched on, the title no longer fits on one page.
    TvxTitulo t;
    PreencherTituloBoleto(t, "341");
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    QStringList mensagem;
    const QString path = t.GerarPDF("", "A", mensagem);
    EXPECT_EQ(infoPdf(path, "Pages"), "2");
}

// Renders the page to pixels and reads the bars back. The 44 digits split, counting from 0, into
// bank and currency (0-3), check digit (4), factor and amount (5-18) and free field (19-43);
// 10070000012345 is factor 1007 followed by 123,45 as ten digits of cents.
TEST_F(SaidaBoletoTest, BarsOfThePdfOfEachTemplate) {
    const QList<QPair<Modelo, QString>> casos = {
        {modelos()[0], ""}, {modelos()[1], ""}, {modelos()[2], ""}, {modelos()[3], ""}};
    // Each title's bar code: bank and currency, due-date factor and amount, and the bank's free field,
    // written from the bar code rules; the general check digit (position 5) is the engine's, tested with
    // the bar code itself.
    const QStringList livres = {
        "0090001234521234678900000",
        "6543218000000000000123453",
        "0001234500000678901402115",
        "7654321000000000001206032",
    };
    for (int i = 0; i < casos.size(); ++i) {
        const Modelo &m = casos[i].first;
        SCOPED_TRACE(m.name);
        TvxTitulo t;
        PreencherTituloBoleto(t, m.banco);
        t.CobrancaRegistrada = m.registrada;
        QStringList mensagem;
        const QString path = t.GerarPDF("", "A", mensagem);
        // The same title is laid out again just to learn where the bar code box lies on the page.
        const auto b = AcessoBoleto::CriarBoleto(t);
        const PreparedReport preparado = b->Prepare();
        const auto itens = Itens(preparado, "imgCodigoBarras3");
        ASSERT_EQ(itens.size(), 1u);
        const QString base = caminho("pagina");
        ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "300", "-gray", "-singlefile", path, base}), 0);
        QImage pagina(base + ".pgm");
        ASSERT_FALSE(pagina.isNull());
        // Pixels per millimetre at the 300 dpi given to pdftoppm, about 11.8.
        const double px = 300 / 25.4;
        const QRectF caixa = itens[0]->rect;
        // Scans one pixel row through the middle of the box, with 5 pixels more on each side so
        // that the outer bars have white beside them.
        const QString elementos =
            Elementos(pagina, int(caixa.center().y() * px), int(caixa.left() * px) - 5, int(caixa.right() * px) + 5);
        const QString codigo = t.CodigoBarra()->Codigo;
        EXPECT_EQ(codigo.left(4), QString(m.banco) + "9");
        EXPECT_EQ(codigo.mid(5, 14), "10070000012345");
        EXPECT_EQ(codigo.mid(19), livres[i]);
        EXPECT_EQ(DigitosIntercalados(elementos), codigo) << elementos.toStdString();
        // Each round renders to this name; removing it keeps a failed rendering from being hidden
        // by the page before.
        QFile::remove(base + ".pgm");
    }
}

// Unlike GerarPDF with "I", Imprimir leaves the printer name empty even though the list holds PDF
// printers.
TEST_F(SaidaBoletoTest, PrintAndPreview) {
    TvxTitulo t;
    PreencherTituloBoleto(t, "341");
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    t.Imprimir();
    EXPECT_EQ(impressao.vezes, 1);
    EXPECT_EQ(impressao.paginas, 2);
    EXPECT_EQ(impressao.copias, 1);
    EXPECT_EQ(impressao.impressora, "");
    t.Visualizar();
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(paginasPrevia, 2);
    EXPECT_TRUE(zoomInteiro);
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files).isEmpty()) << "neither writes a file";
}

// A4 at 96 dpi: 210 / 25.4 x 96 = 793.7 and 297 / 25.4 x 96 = 1122.5, hence 794 x 1123. The bank
// is 104, yet the image is expected in the standard layout.
TEST_F(SaidaBoletoTest, PageImages) {
    TvxTitulo t;
    PreencherTituloBoleto(t, "104");
    const QImage imagem = t.ImagemBoleto();
    EXPECT_EQ(imagem.size(), QSize(794, 1123));
    EXPECT_EQ(imagem.format(), QImage::Format_Mono);
    // The standard layout: the CIP box's rule at 25.4 mm of the compensation slip's row 4, which the
    // CAIXA layout has not.
    const int y = int((102.1 + 32.0) / 25.4 * 96);
    bool regua = false;
    for (int x = int((10 + 25.4) / 25.4 * 96); x <= int((10 + 25.9) / 25.4 * 96) + 1; ++x)
        regua = regua || qGray(imagem.pixel(x, y)) < 128;
    EXPECT_TRUE(regua);
    EXPECT_EQ(qGray(imagem.pixel(10, 10)), 255);
    const QImage ficha = t.ImagemFichaCompensacao();
    EXPECT_EQ(ficha.size(), QSize(794, 404));
}

// The result is the plain sum of three texts with a decimal comma: 1,5 + 2 + 0,25 = 3,75. A text
// that is not a number raises an error that quotes it.
TEST_F(SaidaBoletoTest, ModuloHsbc) {
    TvxTitulo t;
    EXPECT_EQ(t.ModuloHsbc("1,5", "2", "0,25"), "3,75");
    EXPECT_EQ(t.ModuloHsbc("0", "0", "-1"), "-1");
    try {
        t.ModuloHsbc("abc", "1", "1");
        ADD_FAILURE() << "no failure";
    } catch (const kf::rtl::Exception &e) {
        EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
    }
}

} // namespace
