// The filled slip on paper: its PDF read back, its bars read from a page image, and the logo pictures
// or their drawn stand-ins.

#include "BoletoTeste.h"

#include <QFile>
#include <QPainter>

#include "boleto/vxBoletoLogos.h"
#include "platform/report/Element.h"
#include "platform/report/Output.h"

using namespace kf::boleto;
using namespace kf::report;
using namespace boleto_teste;

namespace {

// Here pasta serves twice: it is the logo folder the slip reads and the place where the PDF is
// written.
class BoletoSaidaTest : public BoletoTest {};

// The 44 digits of the title made by PreencherTitulo341. Its values can be seen in them: bank 341,
// the amount 123.45 as 0000012345, then 109, 12345678, 0057, 12345 and 7. Changing any of those in
// the helper changes this constant and the texts expected in the PDF.
const char *const kCodigo341 = "34191100700000123451091234567800057123457000";

// Checks the code before anything is drawn, so a failure here points to the calculation and one
// only in the bar test points to the drawing.
TEST_F(BoletoSaidaTest, TheExampleTitleHasTheExpectedCode) {
    TvxTitulo t;
    PreencherTitulo341(t);
    EXPECT_EQ(t.CodigoBarra()->Codigo, kCodigo341);
}

TEST_F(BoletoSaidaTest, PdfOfTheDefaultSlip) {
    TvxTitulo t;
    PreencherTitulo341(t);
    auto b = Preenchido(t);
    const QString pdf = pasta.filePath("boleto.pdf");
    writePdf(b->Prepare(), pdf);
    const QString texto = TextoPdf(pdf);
    // TextoPdf returns an empty text when pdftotext cannot be run or fails, so this stops the test
    // before a long row of misleading mismatches.
    ASSERT_FALSE(texto.isEmpty());
    // The payer's name was filled in small letters and is expected in capitals. The entry
    // 109/12345678- stops at the dash and leaves the digit after it unchecked.
    for (const char *esperado :
         {"34191.09123 34567.800056 71234.570001 1 10070000012345", "341-7", "JOÃO DA SILVA", "123,45", "01/03/2025",
          "Não receber após 30 dias", "Multa de 2%", "Itaú", "Recibo do Pagador",
          "Autenticação mecânica - Ficha de Compensação", "0057/54321-8", "109/12345678-"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

// Goes all the way round: the page is painted, one pixel row is measured as bars and spaces, and
// the digits decoded from it must equal the code.
TEST_F(BoletoSaidaTest, BarsReadBackFromAPageImage) {
    TvxTitulo t;
    PreencherTitulo341(t);
    auto b = Preenchido(t);
    const PreparedReport r = b->Prepare();
    const auto itens = Itens(r, "imgCodigoBarras3");
    ASSERT_EQ(itens.size(), 1u);
    const QImage pagina = pageImage(r, 0, 300, QImage::Format_Mono);
    ASSERT_EQ(pagina.format(), QImage::Format_Mono);
    // Pixels per millimetre at 300 dpi, about 11.81.
    const double px = 300 / 25.4;
    const QRectF caixa = itens[0]->rect;
    // The row through the middle of the bars, 185.7 + 6.5 = 192.2 mm, which is pixel row 2270.
    const int y = int(caixa.center().y() * px);
    // Five extra pixels on each side keep rounding from cutting off the first or last bar.
    // Elementos skips the white this adds.
    const QString elementos = Elementos(pagina, y, int(caixa.left() * px) - 5, int(caixa.right() * px) + 5);
    // Interleaved 2 of 5 opens with four narrow elements and closes with wide, narrow, narrow.
    // With 44 digits between them the row has 4 + 220 + 3 = 227 elements.
    EXPECT_TRUE(elementos.startsWith("0000")) << elementos.toStdString();
    EXPECT_TRUE(elementos.endsWith("100")) << elementos.toStdString();
    EXPECT_EQ(DigitosIntercalados(elementos), kCodigo341);
}

// The coloured top half over a white lower half makes the picture differ from a blank one and from
// itself upside down.
QImage figuraDeTeste(int w, int h) {
    QImage imagem(w, h, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.fillRect(0, 0, w, h / 2, QColor(200, 30, 30));
    return imagem;
}

// Each slot of bank 341 by section, with its box.
struct Slot {
    const char *nome;
    double left, top, width, height;
};
const Slot kSlots341[] = {
    {"imgNomeBancoEntregaItau", 0.8, 0.8, 36.0, 8.5},
    {"imgNomeBancoItau", 0.5, 0.5, 35.0, 8.5},
    {"imgNomeBancoItau2", 0.3, 0.0, 35.0, 7.9},
    {"imgNomeBancoItau3", 0.3, 0.8, 35.0, 8.5},
};

TEST_F(BoletoSaidaTest, LogoPictureFromTheFolder) {
    const QImage figura = figuraDeTeste(120, 30);
    // Logo files are named after the bank's code. The picture is saved before the slip is filled
    // so that it can be found.
    ASSERT_TRUE(figura.save(pasta.filePath("341.png")));
    TvxTitulo t;
    PreencherTitulo341(t);
    // Both optional sections are switched on so that all four slots print.
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    auto b = Preenchido(t);
    const PreparedReport r = b->Prepare();
    for (const Slot &s : kSlots341) {
        SCOPED_TRACE(s.nome);
        const auto itens = Itens(r, s.nome);
        ASSERT_EQ(itens.size(), 1u);
        EXPECT_EQ(itens[0]->kind, PageItem::Kind::Image);
        // Images compare equal only in the same format, and a PNG may load in another one than it
        // was saved from.
        EXPECT_EQ(itens[0]->image.convertToFormat(QImage::Format_RGB32), figura);
        // Natural size, kept inside the slot's box.
        EXPECT_NEAR(itens[0]->rect.width(), 120 * 25.4 / 96, 1e-6);
        EXPECT_TRUE(itens[0]->clip);
        EXPECT_NEAR(itens[0]->clipRect.width(), s.width, 1e-9);
        EXPECT_NEAR(itens[0]->clipRect.height(), s.height, 1e-9);
        EXPECT_TRUE(TextoDe(r, QString(s.nome) + "Texto").isEmpty());
    }
    EXPECT_FALSE(r.texts().contains("Itaú"));
}

TEST_F(BoletoSaidaTest, StandInWithoutAPicture) {
    struct Case {
        const char *name;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*preparar)(const QString &pasta);
    };
    const Case cases[] = {
        {"empty folder", [](const QString &p) { DefinirPastaLogos(p); }},
        {"no setting", [](const QString &) { DefinirPastaLogos(QString()); }},
        {"a file that is not a picture",
         [](const QString &p) {
             const QString sub = p + "/ruim";
             QDir().mkpath(sub);
             QFile f(sub + "/341.png");
             // This ASSERT leaves only the lambda, not the test that called it.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("this is not a picture");
             f.close();
             DefinirPastaLogos(sub);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before each case so that a value from the machine's environment cannot take
        // part. It is not put back afterwards.
        qunsetenv("KOVRA_BOLETO_LOGOS");
        c.preparar(pasta.path());
        TvxTitulo t;
        PreencherTitulo341(t);
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
        std::unique_ptr<TBoleto> b;
        // The slip is assigned inside the macro, so its variable has to be declared before it.
        ASSERT_NO_THROW(b = Preenchido(t));
        const PreparedReport r = b->Prepare();
        // With all sections on, the compensation slip falls on page 2, so the page may rise along
        // the list but not fall.
        int paginaAnterior = 1;
        for (const Slot &s : kSlots341) {
            SCOPED_TRACE(s.nome);
            EXPECT_TRUE(Itens(r, s.nome).empty());
            int pagina = 0;
            const auto itens = Itens(r, QString(s.nome) + "Texto", &pagina);
            const PageItem *texto = nullptr;
            int linhas = 0;
            for (const PageItem *i : itens) {
                if (i->kind == PageItem::Kind::Text) texto = i;
                if (i->kind == PageItem::Kind::Line) ++linhas;
            }
            ASSERT_NE(texto, nullptr);
            EXPECT_EQ(texto->text, "Itaú");
            EXPECT_TRUE(texto->font.bold());
            EXPECT_EQ(texto->alignment, Alignment::Center);
            EXPECT_EQ(linhas, 4) << "a thin frame around the box";
            EXPECT_NEAR(texto->rect.width(), s.width, 1e-9);
            EXPECT_NEAR(texto->rect.height(), s.height, 1e-9);
            EXPECT_GE(pagina, paginaAnterior);
            paginaAnterior = pagina;
        }
    }
}

TEST_F(BoletoSaidaTest, AutoSizedLogoNeverLeavesItsBox) {
    // At 96 dpi this is about 105.8 x 31.8 mm, far larger than its slot, so it has to be held
    // back. The next picture is about 15.9 x 5.3 mm, smaller than its slot, so filling the box
    // proves that it was stretched.
    ASSERT_TRUE(figuraDeTeste(400, 120).save(pasta.filePath("399.png")));
    ASSERT_TRUE(figuraDeTeste(60, 20).save(pasta.filePath("356.png")));
    for (const char *banco : {"399", "356"}) {
        SCOPED_TRACE(banco);
        TvxTitulo t;
        PreencherTituloBoleto(t, banco);
        auto b = Preenchido(t);
        const PreparedReport r = b->Prepare();
        const auto itens = Itens(r, QString(banco) == "399" ? "imgNomeBanco03" : "imgNomeBancoReal3");
        ASSERT_EQ(itens.size(), 1u);
        if (QString(banco) == "399") {
            // 28.6 x 7.1 mm at 4.5, 1.6 of the compensation slip at most.
            EXPECT_NEAR(itens[0]->rect.left(), 10.0 + 4.5, 1e-9);
            EXPECT_NEAR(itens[0]->rect.top(), 102.1 + 1.6, 1e-9);
            EXPECT_LE(itens[0]->rect.width(), 28.6 + 0.2);
            EXPECT_LE(itens[0]->rect.height(), 7.1 + 0.2);
        } else {
            // Stretched to the slot's box.
            EXPECT_NEAR(itens[0]->rect.width(), 35.0, 1e-9);
            EXPECT_NEAR(itens[0]->rect.height(), 8.5, 1e-9);
        }
        // For these two banks the name label keeps its text beside the picture, while bank 341
        // prints no such text when its logo is found.
        EXPECT_EQ(TextoDe(r, "txtNomeBanco3"), QString(banco) == "399" ? "HSBC" : "Banco Real ABN AMRO");
    }
}

} // namespace
