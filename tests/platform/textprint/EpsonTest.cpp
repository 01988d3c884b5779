// The bytes a job becomes: golden files of two jobs, read back at the places the layout puts them,
// and the printable form of texts.
#include "platform/textprint/RDprint.h"
#include "platform/textprint/RawPrinter.h"
#include "support/Golden.h"
#include "support/TextPrinterTesting.h"
#include "support/UiTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace kf::textprint;
using kf::testsupport::readAll;
using kf::testsupport::ScopedEnv;

const QString kFixtures = QStringLiteral(KF_SOURCE_DIR "/tests/fixtures/textprint/");

// The job through the printer's folder output, as a host without a printer gets it.
QByteArray printToFolder(const std::function<void(TRDprint &)> &compose) {
    QTemporaryDir out;
    ScopedEnv output(kOutputVariable, out.path());
    TRDprint rd;
    compose(rd);
    rd.Fechar();
    return readAll(rd.lastOutputFile());
}

void compareWithGolden(const QByteArray &bytes, const QString &name) {
    kf::testsupport::compareWithGolden(bytes, kFixtures + name);
}

// The pages of a rendered job (after the 9 or 10 bytes of its set-up), each as its lines.
QList<QList<QByteArray>> pagesOf(QByteArray bytes, int setupLength) {
    bytes = bytes.mid(setupLength);
    QList<QList<QByteArray>> pages;
    QList<QByteArray> pageTexts = bytes.split('\f');
    pageTexts.removeLast(); // after the last form feed
    for (const QByteArray &page : pageTexts) {
        QList<QByteArray> lines = page.split('\n');
        lines.removeLast();
        for (QByteArray &l : lines) l.chop(1); // CR
        pages << lines;
    }
    return pages;
}

void twoPagesAtTwelvePitch(TRDprint &rd) {
    rd.FonteTamanhoPadrao = S12cpp;
    rd.TamanhoQteLPP = Seis;
    rd.TamanhoQteLinhas = 24;
    rd.TamanhoQteColunas = 82;
    rd.Abrir();
    rd.Imp(2, 1, QStringLiteral("CIDADE DE TESTE"));
    rd.ImpF(2, 67, QStringLiteral("15/03/2026"), {negrito, comp12});
    rd.ImpF(5, 50, QStringLiteral("Março"), {comp20});
    rd.ImpF(5, 10, QStringLiteral("APÓS O VENCIMENTO"), {comp17});
    rd.Imp(5, 1, QStringLiteral("Nº 12"));
    rd.Novapagina();
    rd.Imp(1, 1, QStringLiteral("SEGUNDA"));
    rd.ImpF(24, 75, QStringLiteral("FIM"), {negrito});
}

TEST(Epson, TwoPagesAtTwelvePitchSixLinesAnInch) {
    const QByteArray bytes = printToFolder(twoPagesAtTwelvePitch);
    compareWithGolden(bytes, QStringLiteral("duas_paginas_12cpp_6lpp.prn"));

    // ESC @ reset, ESC 2 one sixth of an inch, then ESC C 24 lines a page at that spacing (4 inches),
    // ESC M 12 characters an inch.
    EXPECT_EQ(bytes.left(9), QByteArray("\x1b@\x1b"
                                        "2\x1b"
                                        "C\x18\x1bM"));
    const auto pages = pagesOf(bytes, 9);
    ASSERT_EQ(pages.size(), 2);
    ASSERT_EQ(pages[0].size(), 5);
    EXPECT_EQ(pages[0][0], QByteArray());
    // Column 67 at 12 a inch: 66 x 5 = 330 sixtieths (0x14A). Bold; comp12 is the job's pitch.
    EXPECT_EQ(pages[0][1], QByteArray("\x1b$\x00\x00"
                                      "CIDADE DE TESTE"
                                      "\x1b$\x4a\x01\x1b"
                                      "E15/03/2026\x1b"
                                      "F",
                                      37));
    EXPECT_EQ(pages[0][2], QByteArray());
    // Column order whatever the order written; 17 a inch is ESC P SI, 20 ESC M SI, back with DC2 ESC M.
    EXPECT_EQ(pages[0][4], QByteArray("\x1b$\x00\x00"
                                      "No 12"
                                      "\x1b$\x2d\x00\x1bP\x0f"
                                      "APOS O VENCIMENTO\x12\x1bM"
                                      "\x1b$\xf5\x00\x1bM\x0f"
                                      "Marco\x12\x1bM",
                                      4 + 5 + 7 + 17 + 3 + 7 + 5 + 3));
    ASSERT_EQ(pages[1].size(), 24);
    EXPECT_EQ(pages[1][0], QByteArray("\x1b$\x00\x00"
                                      "SEGUNDA",
                                      11));
    for (int line = 2; line <= 23; ++line) EXPECT_EQ(pages[1][line - 1], QByteArray()) << "line " << line;
    // Column 75: 74 x 5 = 370 (0x172).
    EXPECT_EQ(pages[1][23], QByteArray("\x1b$\x72\x01\x1b"
                                       "EFIM\x1b"
                                       "F",
                                       11));
}

TEST(Epson, OnePageAtTenPitchEightLinesAnInch) {
    const QByteArray bytes = printToFolder([](TRDprint &rd) {
        rd.FonteTamanhoPadrao = S10cpp;
        rd.TamanhoQteLPP = Oito;
        rd.TamanhoQteLinhas = 32;
        rd.Abrir();
        rd.Imp(32, 71, QStringLiteral("1.234,50"));
        rd.ImpF(16, 5, QStringLiteral("meio"), {comp12});
        rd.Imp(1, 1, QStringLiteral("INICIO"));
    });
    compareWithGolden(bytes, QStringLiteral("uma_pagina_10cpp_8lpp.prn"));

    // The whole job, written out: ESC 0 one eighth of an inch first, so that ESC C 32 is a page of 32
    // eighths (4 inches; at the reset's sixths it would be 5 1/3), then ESC P 10 a inch; column 5 at
    // 10 a inch is 4 x 6 = 24 sixtieths, column 71 is 70 x 6 = 420 (0x1A4). Guards the page length
    // sent before the spacing.
    QByteArray expected("\x1b@\x1b"
                        "0\x1b"
                        "C\x20\x1bP",
                        9);
    expected += QByteArray("\x1b$\x00\x00"
                           "INICIO\r\n",
                           12);
    for (int line = 2; line <= 15; ++line) expected += "\r\n";
    expected += QByteArray("\x1b$\x18\x00\x1bM"
                           "meio\x1bP\r\n",
                           14);
    for (int line = 17; line <= 31; ++line) expected += "\r\n";
    expected += QByteArray("\x1b$\xa4\x01"
                           "1.234,50\r\n\f",
                           15);
    EXPECT_EQ(bytes, expected);
}

// ESC C takes a page length of 1 to 127 lines. Any other is not sent: ESC C NUL would read the next
// byte as a length in inches, and a bank whose cheque form has 0 lines would get its first "P" printed.
TEST(Epson, APageLengthGoesOutOnlyWhenThePrinterTakesIt) {
    struct Case {
        const char *name;
        int lines;
        QByteArray setup;
    };
    const Case cases[] = {
        {"0 lines: none sent", 0,
         QByteArray("\x1b@\x1b"
                    "2\x1bP",
                    6)},
        {"1 line", 1,
         QByteArray("\x1b@\x1b"
                    "2\x1b"
                    "C\x01\x1bP",
                    9)},
        {"127 lines", 127,
         QByteArray("\x1b@\x1b"
                    "2\x1b"
                    "C\x7f\x1bP",
                    9)},
        {"128 lines: none sent", 128,
         QByteArray("\x1b@\x1b"
                    "2\x1bP",
                    6)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PageSettings settings;
        settings.lines = c.lines;
        const std::vector<PrintedPage> pages{PrintedPage{{PlacedText{1, 1, QStringLiteral("X"), {}}}},
                                             PrintedPage{{PlacedText{1, 1, QStringLiteral("Y"), {}}}}};
        const QByteArray texts("\x1b$\x00\x00"
                               "X\r\n\f"
                               "\x1b$\x00\x00"
                               "Y\r\n\f",
                               16);
        EXPECT_EQ(RenderEpson(pages, settings), c.setup + texts);
    }
}

TEST(Epson, TextsArePrintedInPlainAscii) {
    struct Case {
        const char *name;
        QString text;
        QByteArray printed;
    };
    const Case cases[] = {
        {"accented capitals", QStringLiteral("ÁÉÍÓÚÂÊÔÃÕÀÇÜ"), "AEIOUAEOAOACU"},
        {"accented small letters", QStringLiteral("áéíóúâêôãõàçü"), "aeiouaeoaoacu"},
        {"ordinal indicators", QStringLiteral("1ª 2º Nº"), "1a 2o No"},
        {"printable ASCII unchanged", QStringLiteral("~!@#$%&*()_+{}|:<>?/.,;'[]\\=-`\" 09AZaz"),
         "~!@#$%&*()_+{}|:<>?/.,;'[]\\=-`\" 09AZaz"},
        {"other characters", QStringLiteral("€ß\t\x01§"), "?????"},
        {"a character outside the basic plane is one",
         QString::fromUtf8("a\xf0\x9f\x98\x80"
                           "b"),
         "a?b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintableText(c.text), c.printed);
    }
}

TEST(Epson, NothingIsCutAtTheLastColumnOrLine) {
    const QByteArray bytes = printToFolder([](TRDprint &rd) {
        rd.TamanhoQteLinhas = 3;
        rd.TamanhoQteColunas = 5;
        rd.Abrir();
        rd.Imp(4, 4, QStringLiteral("LONGO DEMAIS"));
    });
    // Four lines on a page of three; the text whole at column 4 (3 x 6 = 18).
    EXPECT_EQ(bytes.mid(9), QByteArray("\r\n\r\n\r\n\x1b$\x12\x00"
                                       "LONGO DEMAIS\r\n\f",
                                       25));
}

} // namespace
