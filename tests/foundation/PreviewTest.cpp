// The preview form: rendering when it opens, paging buttons and keys, the page box, zoom and print.

#include "foundation/U_Listagem.h"
#include "foundation/U_Preview.h"

#include "boleto/vxCobranca.h"
#include "boleto/vxCobrancaPlugin.h"
#include "boleto/vxBoletoLogos.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemoryDataset.h"
#include "platform/ui/Application.h"
#include "support/UiTesting.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace kf::foundation {
namespace {

using namespace kf::ui;
using kf::testsupport::ModalScript;
using kf::testsupport::pressKey;

// Opens the preview form on a listing of 200 rows and works its paging, keys, zoom, print and save
// commands while it is modal. The usual path is preview(), which queues a step, calls
// form->Execute(listing) and closes the form once the step is done. Two tests reach the form
// through the report preview handler instead, and clear that handler afterwards because it
// outlives the fixture. PDFs that were printed or saved are read back with the external programs
// pdfinfo and pdftotext, which must be installed. The listing returns an empty image as its logo,
// so the tests need no source for one.
class QuietListing : public TF_Listagem {
protected:
    QImage companyLogo() override { return {}; }
};

// Holds the data, the listing built on it and the form. The form belongs to the application
// object, so the fixture keeps a plain pointer and does not delete it.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        kf::testsupport::ensureApplication();
        data.AddFieldDef(QStringLiteral("NOME"), db::FieldType::String, 40);
        data.Open();
        // The row count must give at least three pages: the tests go to page 3, print pages 2 to 3
        // and compare page counts with 3.
        for (int i = 1; i <= 200; ++i) {
            data.Append();
            data.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Linha %1").arg(i));
            data.Post();
        }
        // Appending leaves the cursor on the last row, so it is moved back to the start.
        data.First();
        ListingGrid grid;
        grid.DataSet = &data;
        grid.Columns.push_back({QStringLiteral("NOME"), QStringLiteral("Nome"), 300});
        listing.CriaRelatorio(grid);
        // The print and preview tests look for this title again in the report's text.
        listing.QRLabel1->Caption = QStringLiteral("Listagem de Linhas");
        form = CreateForm<TF_Preview>(&app());
    }
    void TearDown() override {
        // Destroys the form through its owner. TearDown runs before the fixture's members are
        // destroyed, so the listing and its data are still there at that point.
        app().DestroyComponents();
        app().ProcessMessages();
    }
    // Shows the preview and runs step while it is open.
    void preview(const std::function<void(TF_Preview &)> &step) {
        // The script must stay alive until Execute returns, because the step is run from inside
        // it.
        ModalScript script;
        script.Then([&](Form &) {
            // A failed ASSERT in a step returns from the step only. The modal result is still set
            // below, so the form closes instead of hanging the test.
            step(*form);
            form->SetModalResult(mrOk);
        });
        form->Execute(listing);
    }

    // Declared before the listing and so destroyed after it, as the listing's grid description
    // points at this dataset.
    db::MemoryDataset data;
    QuietListing listing;
    TF_Preview *form = nullptr;
};

TEST_F(PreviewTest, OpeningRendersOnceAndShowsThePageNumber) {
    preview([](TF_Preview &f) {
        EXPECT_EQ(f.ActiveControl(), f.NumEdit1);
        EXPECT_TRUE(f.Executed());
        ASSERT_GE(f.ppViewer1->PageCount(), 3);
        EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), 1);
        EXPECT_DOUBLE_EQ(f.NumEdit1->Value(), 1);
        EXPECT_EQ(f.QuarnoComboBox1->ItemIndex(), 0);
        EXPECT_FALSE(f.ppViewer1->PageImage().isNull());
        // Keeps the address of the prepared report. Leaving the page box and entering it again
        // must find the same object, which shows that entering renders the report once only.
        const report::PreparedReport *first = f.ppViewer1->Prepared();
        f.FocusControl(f.QuarnoComboBox1);
        f.FocusControl(f.NumEdit1);
        EXPECT_EQ(f.ppViewer1->Prepared(), first) << "a later entry does not render again";
    });
}

TEST_F(PreviewTest, PagingButtons) {
    preview([](TF_Preview &f) {
        const int last = f.ppViewer1->PageCount();
        struct Case {
            const char *name;
            TSpeedButton *button;
            int expected;
        };
        // The cases form a chain, each starting on the page the one before it reached. With four
        // pages the sequence is 4, 4, 3, 1, 1, 2, so a case cannot be moved or dropped alone.
        const Case cases[] = {
            {"last page", f.SpeedButton6, last},
            {"next at the last page stays", f.SpeedButton5, last},
            {"previous page", f.SpeedButton4, last - 1},
            {"first page", f.SpeedButton3, 1},
            {"previous at the first page stays", f.SpeedButton4, 1},
            {"next page", f.SpeedButton5, 2},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            c.button->Click();
            EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), c.expected);
            // The page box must follow the buttons, including when the page stays where it was.
            EXPECT_DOUBLE_EQ(f.NumEdit1->Value(), c.expected);
        }
    });
}

TEST_F(PreviewTest, PageKeys) {
    preview([](TF_Preview &f) {
        QScrollBar *v = f.ppViewer1->VertScrollBar();
        // Ten steps must fit inside the scroll range, or the bar would clamp the move and the
        // ten-step cases would prove nothing.
        ASSERT_GT(v->maximum(), 10 * v->singleStep()) << "the page must be taller than the window";
        const int last = f.ppViewer1->PageCount();
        enum Pos { Top, Bottom, Middle };
        struct Case {
            const char *name;
            // 0 stands for the last page here too, since the page count is known only at run time.
            int startPage;
            Pos startPos;
            int key;
            Qt::KeyboardModifiers modifiers;
            int expectedPage; // 0: the last page
            int expectedPos;  // -1 top, -2 bottom, else the scroll value
        };
        const int step = v->singleStep();
        // Paging up inside a page starts at the maximum and ends ten steps short of it; moving up
        // from the middle goes from 100 to 100 - step.
        const Case cases[] = {
            {"page down at the bottom of the last page stays there, at its top", 0, Bottom, Qt::Key_PageDown,
             Qt::NoModifier, 0, -1},
            {"page down at the bottom goes to the next page's top", 1, Bottom, Qt::Key_PageDown, Qt::NoModifier, 2, -1},
            {"page down inside the page scrolls ten steps", 1, Top, Qt::Key_PageDown, Qt::NoModifier, 1, 10 * step},
            {"page up at the top shows the previous page from its bottom", 2, Top, Qt::Key_PageUp, Qt::NoModifier, 1,
             -2},
            {"page up inside the page scrolls ten steps", 2, Bottom, Qt::Key_PageUp, Qt::NoModifier, 2,
             v->maximum() - 10 * step},
            {"ctrl+home goes to the first page", 0, Middle, Qt::Key_Home, Qt::ControlModifier, 1, -1},
            {"ctrl+end goes to the last page", 1, Middle, Qt::Key_End, Qt::ControlModifier, 0, -1},
            {"shift+home scrolls to the top", 2, Middle, Qt::Key_Home, Qt::ShiftModifier, 2, -1},
            {"end scrolls to the bottom", 2, Top, Qt::Key_End, Qt::NoModifier, 2, -2},
            {"down scrolls one step", 2, Top, Qt::Key_Down, Qt::NoModifier, 2, step},
            {"up scrolls one step", 2, Middle, Qt::Key_Up, Qt::NoModifier, 2, 100 - step},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            f.ppViewer1->GotoPage(c.startPage ? c.startPage : last);
            // 100 serves as a middle position, away from both ends, so that a key which does
            // nothing is told apart from one that scrolls to the top. The page is set first, so
            // the position applies to the page now shown.
            v->setValue(c.startPos == Top ? 0 : c.startPos == Bottom ? v->maximum() : 100);
            pressKey(f, c.key, c.modifiers);
            EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), c.expectedPage ? c.expectedPage : last);
            // Turns the code in the table into a scroll value. The bottom is read from the bar
            // after the key, so it is the range of the page then shown.
            const int expected = c.expectedPos == -1 ? 0 : c.expectedPos == -2 ? v->maximum() : c.expectedPos;
            EXPECT_EQ(v->value(), expected);
        }
    });
}

TEST_F(PreviewTest, HorizontalKeysScrollOneStep) {
    preview([](TF_Preview &f) {
        f.QuarnoComboBox1->SetItemIndex(8); // 150%: wider than the window
        // Calls the change handler directly to apply the zoom of the item just chosen.
        f.QuarnoComboBox1Change(f.QuarnoComboBox1);
        QScrollBar *h = f.ppViewer1->HorzScrollBar();
        // With no range to scroll, the right key could not move the bar.
        ASSERT_GT(h->maximum(), 0);
        h->setValue(0);
        pressKey(f, Qt::Key_Right);
        EXPECT_EQ(h->value(), h->singleStep());
        pressKey(f, Qt::Key_Left);
        EXPECT_EQ(h->value(), 0);
    });
}

TEST_F(PreviewTest, TypedPageNumberAndEnterGoesThere) {
    preview([](TF_Preview &f) {
        // Selects the old number so that the typed 3 replaces it; otherwise the digit would be
        // added to the 1 already there.
        f.NumEdit1->SelectAll();
        pressKey(f, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
        pressKey(f, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), 3);
        // 99 must lie beyond the last page, so that Enter has to fall back to the page count.
        f.NumEdit1->SetText(QStringLiteral("99"));
        pressKey(f, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        EXPECT_EQ(f.ppViewer1->AbsolutePageNo(), f.ppViewer1->PageCount()) << "past the end: the last page";
    });
}

TEST_F(PreviewTest, ZoomModesGiveTheirScale) {
    preview([](TF_Preview &f) {
        TppViewer *viewer = f.ppViewer1;
        // The size at scale 1, against which the scales and image widths below are worked out.
        const QSizeF page = viewer->Prepared()->pages[0].size; // screen pixels
        // The fitting zooms follow the window's drawing area at the moment they apply.
        auto byWidth = [&] { return (viewer->ClientSize().width() - 2.0 * viewer->DeadSpace) / page.width(); };
        auto byHeight = [&] { return (viewer->ClientSize().height() - 2.0 * viewer->DeadSpace) / page.height(); };
        struct Case {
            const char *name;
            int item;
            std::function<double()> scale;
        };
        // Wraps a constant as a function so that fixed and fitting zooms share one table. The
        // value is captured by copy because the parameter is gone by the time it is called.
        auto fixed = [](double scale) { return [scale] { return scale; }; };
        // The whole page takes the smaller of the two fitting scales, as the larger one would push
        // the other side out of the window.
        const Case cases[] = {
            {"Página Inteira", 1, [&] { return std::min(byWidth(), byHeight()); }},
            {"Tamanho Normal", 2, fixed(1.0)},
            {"10%", 3, fixed(0.10)},
            {"25%", 4, fixed(0.25)},
            {"50%", 5, fixed(0.50)},
            {"75%", 6, fixed(0.75)},
            {"100%", 7, fixed(1.0)},
            {"150%", 8, fixed(1.5)},
            {"Largura da Página", 0, byWidth}, // after a percentage, so the list must set it
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            f.QuarnoComboBox1->SetItemIndex(c.item);
            // Ties the item number to its text, so a reordered list stops the test here instead of
            // checking the wrong zoom.
            ASSERT_EQ(f.QuarnoComboBox1->Text(), QString::fromUtf8(c.name));
            // Moves the focus to the list first; otherwise the check that the page box gets it
            // back would pass without any change of focus.
            f.FocusControl(f.QuarnoComboBox1);
            f.QuarnoComboBox1Change(f.QuarnoComboBox1);
            EXPECT_NEAR(viewer->Scale(), c.scale(), 1e-9);
            EXPECT_EQ(f.ActiveControl(), f.NumEdit1) << "the page box takes the focus back";
            // The image has whole pixels while the scaled width does not, hence the margin of 1.5.
            EXPECT_NEAR(viewer->PageImage().width(), page.width() * c.scale(), 1.5);
            // Compared as std::string, since == on two char pointers would compare addresses.
            if (std::string(c.name) == "Página Inteira") {
                EXPECT_LE(viewer->PageImage().height() + 2 * viewer->DeadSpace, viewer->ClientSize().height() + 1);
            }
        }
    });
}

TEST_F(PreviewTest, PrintsTheChosenPagesThroughThePrintDialog) {
    kf::testsupport::ScriptedDialogs dialogs;
    // The scripted answer accepts the dialog with pages 2 to 3, so the output must have exactly
    // two pages.
    dialogs->AnswerPrint(true, 2, 3);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("impresso.pdf"));
    preview([&](TF_Preview &f) {
        // Sends the output to a PDF file, so no printer is needed and the result can be read back.
        f.ppViewer1->Printer().setOutputFormat(QPrinter::PdfFormat);
        f.ppViewer1->Printer().setOutputFileName(path);
        f.Imprime1->Click();
    });
    ASSERT_EQ(dialogs->Records().size(), 1u);
    EXPECT_EQ(dialogs->Records()[0].kind, DialogRecord::Kind::Print);
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    // The word boundary keeps a count such as 20 from passing as 2.
    EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))));
    QProcess pdftotext;
    // The dash makes pdftotext write to standard output, where the test reads it.
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The line break is part of the search, because "Linha 1" alone would also be found in "Linha
    // 10" or "Linha 100".
    EXPECT_FALSE(text.contains(QStringLiteral("Linha 1\n"))) << "page 1 is not printed";
    EXPECT_TRUE(text.contains(QStringLiteral("Listagem de Linhas")));
}

TEST_F(PreviewTest, CancelledPrintDialogPrintsNothing) {
    kf::testsupport::ScriptedDialogs dialogs;
    dialogs->AnswerPrint(false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nada.pdf"));
    preview([&](TF_Preview &f) {
        f.ppViewer1->Printer().setOutputFormat(QPrinter::PdfFormat);
        f.ppViewer1->Printer().setOutputFileName(path);
        // Prints with B_Imprime, where the accepted print above goes through Imprime1, so both
        // commands are covered.
        f.B_Imprime->Click();
    });
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PreviewTest, ExitButtonAndEscCloseTheForm) {
    ModalScript script;
    // Does not use preview(), which sets a modal result of its own and would close the form
    // whether or not the exit command worked.
    script.Then([&](Form &) {
        form->Sair1->Click();
        EXPECT_NE(form->ModalResult(), mrNone);
    });
    form->Execute(listing);
    EXPECT_FALSE(form->Visible());
}

TEST_F(PreviewTest, ReportPreviewOpensTheForm) {
    // From here on, a report's Preview() opens this form through the installed handler.
    InstallPreviewForm();
    int shown = 0;
    ModalScript script;
    script.Then([&](Form &f) {
        // A cast to a reference throws std::bad_cast if some other form was opened.
        auto &preview = dynamic_cast<TF_Preview &>(f);
        ++shown;
        EXPECT_GE(preview.ppViewer1->PageCount(), 3);
        EXPECT_TRUE(preview.ppViewer1->Prepared()->texts().contains(QStringLiteral("Listagem de Linhas")));
        f.SetModalResult(mrOk);
    });
    listing.Preview();
    // The handler is not part of the fixture, so it is cleared by hand or it would still be set
    // for later tests.
    report::setPreviewHandler({});
    // Counts the runs of the step: its checks say nothing if no form ever opened.
    EXPECT_EQ(shown, 1);
}

TEST_F(PreviewTest, OtherReportsOpenAtThePageWidthWithoutSaving) {
    preview([&](TF_Preview &f) {
        EXPECT_EQ(f.ppViewer1->ZoomSetting(), TppZoomSetting::zsPageWidth);
        EXPECT_FALSE(f.B_Salva->Visible());
        EXPECT_FALSE(f.Salva1->Visible());
    });
}

TEST_F(PreviewTest, ReportSettingsOpenAtTheWholePageAndSavePdf) {
    // Both settings must be in place before Execute, which opens the form by them.
    listing.PreviewZoom = report::Report::Zoom::WholePage;
    listing.PreviewSavesPdf = true;
    kf::testsupport::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("salvo.pdf"));
    // Answers are used in order: the button's save gets the path, and the menu item's save is
    // cancelled.
    dialogs->AnswerSaveFile(path).AnswerSaveFile(QString(), false);
    preview([&](TF_Preview &f) {
        EXPECT_EQ(f.ppViewer1->ZoomSetting(), TppZoomSetting::zsWholePage);
        EXPECT_EQ(f.QuarnoComboBox1->Text(), QStringLiteral("Página Inteira"));
        EXPECT_TRUE(f.B_Salva->Visible());
        f.B_Salva->Click();
        f.Salva1->Click(); // cancelled
    });
    ASSERT_EQ(dialogs->Records().size(), 2u);
    EXPECT_EQ(dialogs->Records()[0].kind, DialogRecord::Kind::SaveFile);
    // The last request is the cancelled one; the file checked below comes from the first.
    EXPECT_TRUE(dialogs->LastFileRequest().fileName.endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(dialogs->LastFileRequest().defaultExt, QStringLiteral("pdf"));
    EXPECT_TRUE(dialogs->LastFileRequest().filter.contains(QStringLiteral("*.pdf")));
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    // The first digit must be 3 to 9, so this expects a listing of fewer than ten pages.
    EXPECT_TRUE(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+[3-9]"))));
}

TEST_F(PreviewTest, BoletoPreviewOpensTheFormAtTheWholePage) {
    boleto::RegisterBancos();
    // Points the logo folder at a path that does not exist, so the slip does not depend on image
    // files of the machine.
    boleto::DefinirPastaLogos(QStringLiteral("/nonexistent"));
    InstallPreviewForm();
    kf::testsupport::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("boleto.pdf"));
    dialogs->AnswerSaveFile(path);
    boleto::TvxTitulo t;
    t.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("341"));
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0057");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("12345");
    t.Carteira = QStringLiteral("109");
    t.NossoNumero = QStringLiteral("12345678");
    t.DataVencimento = rtl::EncodeDate(2025, 3, 1);
    // The raw value counts ten-thousandths, so 1234500 is 123.45.
    t.ValorDocumento = rtl::Currency::fromRaw(1234500);
    int shown = 0;
    ModalScript script;
    script.Then([&](Form &f) {
        auto &preview = dynamic_cast<TF_Preview &>(f);
        ++shown;
        EXPECT_EQ(preview.ppViewer1->ZoomSetting(), TppZoomSetting::zsWholePage);
        preview.B_Salva->Click();
        f.SetModalResult(mrOk);
    });
    t.Visualizar();
    report::setPreviewHandler({});
    boleto::DefinirPastaLogos(QString());
    EXPECT_EQ(shown, 1);
    // A single record shows that saving asked for the file name once and that nothing else opened
    // a dialog.
    ASSERT_EQ(dialogs->Records().size(), 1u);
    EXPECT_TRUE(dialogs->LastFileRequest().fileName.endsWith(QStringLiteral(".pdf")));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // The slip's typed line carries the input. It starts with bank 341, currency 9 and Carteira
    // 109, followed by NossoNumero 12345678, agency 0057 and account 12345, with check digits in
    // between. In the last group, 1007 is the due-date factor, seven days after its restart at
    // 1000, and 0000012345 is the amount in cents.
    EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput())
                    .contains(QStringLiteral("34191.09123 34567.800056 71234.570001 1 10070000012345")));
}

} // namespace
} // namespace kf::foundation
