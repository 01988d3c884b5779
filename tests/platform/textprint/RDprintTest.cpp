// The text printer's job: the page buffer, the print dialog's answer and copies, and misuse.
#include "platform/rtl/Exceptions.h"
#include "platform/textprint/RDprint.h"
#include "platform/textprint/RawPrinter.h"
#include "support/TextPrinterTesting.h"
#include "support/UiTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace kf::textprint;
using kf::testsupport::FakeSpooler;
using kf::testsupport::ScopedEnv;

// Drives a job through its cycle: Abrir starts it with a first page, Imp and ImpF place texts,
// Novapagina adds a page, Setup may ask the print dialog, and Fechar renders and sends. The
// sending tests choose the destination through environment variables held by ScopedEnv: a folder,
// a device path or, with both variables unset, the spooler, which a fake replaces. Pages outlive
// Fechar and are replaced by the next Abrir, so results must be read in between.
class RDprintTest : public ::testing::Test {
protected:
    // Qt dialogs need an application object to exist first, and Setup shows one.
    void SetUp() override { kf::testsupport::ensureApplication(); }
    QTemporaryDir out;
};

TEST_F(RDprintTest, PageBufferKeepsEachPagesTextsInTheOrderWritten) {
    // Fechar really sends the job, so its output is pointed at the temporary folder and not left
    // to the host's environment.
    ScopedEnv output(kOutputVariable, out.path() + QLatin1Char('/'));
    TRDprint rd;
    rd.Abrir();
    rd.ImpF(3, 40, QStringLiteral("APÓS"), {negrito, comp12});
    rd.Imp(1, 5, QStringLiteral("primeiro"));
    rd.Novapagina();
    rd.ImpF(2, 1, QStringLiteral("Nº 7"), {comp20});
    rd.Fechar();

    ASSERT_EQ(rd.pages().size(), 2u);
    const std::vector<PlacedText> first = {{3, 40, QStringLiteral("APÓS"), {negrito, comp12}},
                                           {1, 5, QStringLiteral("primeiro"), {}}};
    EXPECT_EQ(rd.pages()[0].texts, first);
    const std::vector<PlacedText> second = {{2, 1, QStringLiteral("Nº 7"), {comp20}}};
    EXPECT_EQ(rd.pages()[1].texts, second);
    EXPECT_TRUE(rd.pages()[0].texts[0].fonts.has(negrito));
    EXPECT_FALSE(rd.pages()[0].texts[0].fonts.has(comp17));

    // Readable after Fechar until the next job starts.
    rd.Abrir();
    // Abrir already supplies one page, so a job with nothing written is told by its empty texts,
    // not by a page count of zero.
    ASSERT_EQ(rd.pages().size(), 1u);
    EXPECT_TRUE(rd.pages()[0].texts.empty());
    rd.Fechar();
}

// Other tests lean on these values without setting them: 66 lines is the \x42 in their expected
// bytes.
TEST_F(RDprintTest, DefaultsAreSixtySixLinesOfEightyColumnsAtTenPitchSixLinesAnInch) {
    TRDprint rd;
    EXPECT_EQ(rd.TamanhoQteLinhas, 66);
    EXPECT_EQ(rd.TamanhoQteColunas, 80);
    EXPECT_EQ(rd.FonteTamanhoPadrao, S10cpp);
    EXPECT_EQ(rd.TamanhoQteLPP, Seis);
}

TEST_F(RDprintTest, MisuseRaisesAClearError) {
    TRDprint rd;
    EXPECT_THROW(rd.Imp(1, 1, QStringLiteral("x")), kf::rtl::Exception);
    EXPECT_THROW(rd.ImpF(1, 1, QStringLiteral("x"), {negrito}), kf::rtl::Exception);
    EXPECT_THROW(rd.Novapagina(), kf::rtl::Exception);
    rd.Abrir();
    // A try block is used because the message is checked as well as the type. The failure line is
    // reached only if Abrir does not throw.
    try {
        rd.Abrir();
        ADD_FAILURE() << "a second Abrir went through";
    } catch (const kf::rtl::Exception &e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("already open"))) << e.Message().toStdString();
    }
    rd.Fechar();
    try {
        rd.Imp(1, 1, QStringLiteral("x"));
        ADD_FAILURE() << "Imp after Fechar went through";
    } catch (const kf::rtl::Exception &e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("Imp"))) << e.Message().toStdString();
    }
}

// Setup returns the dialog's answer, not whether anything will be sent: the empty job is confirmed
// and returns true, yet Fechar makes no spooler call. Copies go to the spooler as one call with
// "-n 2", and a single copy leaves the option out.
TEST_F(RDprintTest, SetupDecidesWhatFecharSends) {
    struct Case {
        const char *name;
        int answer; // -1 no dialog, 0 cancelled, n confirmed with n copies
        bool write;
        bool expectedResult;
        int expectedCalls;
        QStringList expectedArguments;
    };
    const Case cases[] = {
        {"confirmed with two copies", 2, true, true, 1, {"-o", "raw", "-n", "2"}},
        {"confirmed with one copy", 1, true, true, 1, {"-o", "raw"}},
        {"cancelled", 0, true, false, 0, {}},
        {"no dialog shown", -1, true, true, 1, {"-o", "raw"}},
        {"empty job, confirmed", 1, false, true, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both variables are cleared so that settings on the host cannot lead the job past the
        // fake spooler.
        ScopedEnv output(kOutputVariable, std::nullopt);
        ScopedEnv queue(kQueueVariable, std::nullopt);
        FakeSpooler lp;
        kf::testsupport::ScriptedDialogs dialogs;
        // The answer has to be queued before Setup asks for it.
        if (c.answer > 0)
            dialogs->AnswerPrintCopies(c.answer);
        else if (c.answer == 0)
            dialogs->AnswerPrint(false);

        TRDprint rd;
        rd.Abrir();
        if (c.write) rd.Imp(1, 1, QStringLiteral("A"));
        if (c.answer >= 0) {
            EXPECT_EQ(rd.Setup(), c.expectedResult);
        }
        rd.Fechar();

        EXPECT_EQ(lp.calls(), c.expectedCalls);
        // sentCount counts copies, not calls: an answer of 2 gives 2 for one call, and -1, no
        // dialog, gives max(-1, 1) = 1.
        EXPECT_EQ(rd.sentCount(), c.expectedCalls ? std::max(c.answer, 1) : 0);
        if (c.expectedCalls) {
            EXPECT_EQ(lp.arguments(), c.expectedArguments);
            // ESC @, ESC C 66, ESC 2, ESC P; ESC $ 0 0 "A" CR LF; form feed.
            EXPECT_EQ(lp.input(), QByteArray("\x1b@\x1b"
                                             "2\x1b"
                                             "C\x42\x1bP\x1b$\x00\x00"
                                             "A\r\n\f",
                                             17));
        }
        EXPECT_EQ(dialogs->Records().size(), c.answer >= 0 ? 1u : 0u);
    }
}

// A device has no queue to multiply copies, so the job's bytes are written once per copy: two
// copies of 18 bytes make 36.
TEST_F(RDprintTest, CopiesGoToADeviceOnceEach) {
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("lpt1"));
    ScopedEnv output(kOutputVariable, device);
    kf::testsupport::ScriptedDialogs dialogs;
    dialogs->AnswerPrintCopies(2);
    TRDprint rd;
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("AB"));
    ASSERT_TRUE(rd.Setup());
    rd.Fechar();
    // ESC @, ESC C 66, ESC 2, ESC P; ESC $ 0 0 "AB" CR LF; form feed.
    const QByteArray job("\x1b@\x1b"
                         "2\x1b"
                         "C\x42\x1bP\x1b$\x00\x00"
                         "AB\r\n\f",
                         18);
    EXPECT_EQ(kf::testsupport::readAll(device), job + job);
}

TEST_F(RDprintTest, ASendThatFailsRaisesAndClosesTheJob) {
    // On Linux this device can be opened but refuses written data as if the disk were full, so the
    // error arises while sending.
    ScopedEnv output(kOutputVariable, QStringLiteral("/dev/full"));
    TRDprint rd;
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("A"));
    EXPECT_THROW(rd.Fechar(), kf::rtl::EInOutError);
    EXPECT_FALSE(rd.isOpen());
    EXPECT_EQ(rd.sentCount(), 0);
    // Had the failed Fechar left the job open, this call would raise the "already open" error.
    EXPECT_NO_THROW(rd.Abrir());
}

TEST_F(RDprintTest, FolderOutputReportsTheFileOfTheJob) {
    ScopedEnv output(kOutputVariable, out.path());
    TRDprint rd;
    rd.Abrir();
    rd.Imp(1, 1, QStringLiteral("A"));
    rd.Fechar();
    EXPECT_EQ(rd.lastOutputFile(), out.filePath(QStringLiteral("0001.prn")));
    rd.Abrir();
    // Starting a job clears the previous file name, so a caller has to read it before the next
    // Abrir.
    EXPECT_TRUE(rd.lastOutputFile().isEmpty());
    rd.Fechar();
    EXPECT_TRUE(rd.lastOutputFile().isEmpty()) << "an empty job writes no file";
}

} // namespace
