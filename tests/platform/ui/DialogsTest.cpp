// The dialog service: scripted answers reach the caller, everything shown is recorded, and an
// unexpected dialog fails the test with its text.

#include "UiFixture.h"

#include "platform/ui/Dialogs.h"

#include <gtest/gtest-spi.h>

namespace kf::ui::testing {
namespace {

using kf::testsupport::ScriptedDialogs;

// Runs the dialog functions and dialog components against scripted answers and checks both what
// the caller gets back and what was recorded. Tests that use ScriptedDialogs go through the
// ordinary entry points, such as MessageDlg or Execute, while that object is in scope, and its
// complaints become test failures. Tests that must count the complaints call a
// ScriptedDialogService directly and collect them through OnProblem. In both setups the answers
// are queued before the dialog is opened and are used up in the order they were queued.
class DialogsTest : public UiTest {};

TEST_F(DialogsTest, AScriptedAnswerReachesTheCaller) {
    struct Case {
        const char *name;
        TModalResult answer;
    };
    for (const Case &c : {Case{"Yes", mrYes}, Case{"No", mrNo}, Case{"Cancel", mrCancel}}) {
        SCOPED_TRACE(c.name);
        // A new object for each pass starts with no records, so the count of 1 and the index 0
        // below refer to this pass's dialog alone.
        ScriptedDialogs dialogs;
        dialogs->AnswerMessage(c.answer, "Dados alterados. Deseja gravar o registro?");
        EXPECT_EQ(MessageDlg("Dados alterados. Deseja gravar o registro?", TMsgDlgType::mtConfirmation, mbYesNoCancel),
                  c.answer);
        // Stops the test when nothing was recorded, because the next line takes a reference to
        // element 0.
        ASSERT_EQ(dialogs->Records().size(), 1u);
        const DialogRecord &r = dialogs->Records()[0];
        EXPECT_EQ(r.kind, DialogRecord::Kind::Message);
        EXPECT_EQ(r.text, QString("Dados alterados. Deseja gravar o registro?"));
        EXPECT_EQ(r.buttons, (QStringList{"Yes", "No", "Cancel"}));
        EXPECT_EQ(r.caption, QString("Confirm"));
    }
}

// Caption and icon are separate values: mtConfirmation gives the caption "Confirm" but the icon
// "Confirmation", while the other three types use the same word for both.
TEST_F(DialogsTest, TheFourKindsAreRecordedWithTheirCaptionsAndIcons) {
    struct Case {
        TMsgDlgType type;
        const char *caption;
        const char *icon;
    };
    const Case cases[] = {
        {TMsgDlgType::mtWarning, "Warning", "Warning"},
        {TMsgDlgType::mtError, "Error", "Error"},
        {TMsgDlgType::mtInformation, "Information", "Information"},
        {TMsgDlgType::mtConfirmation, "Confirm", "Confirmation"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        ScriptedDialogs dialogs;
        // Without an expected text the answer fits whatever message is shown; mrOk matches the
        // single mbOK button.
        dialogs->AnswerMessage(mrOk);
        EXPECT_EQ(MessageDlg("Envio do arquivo cancelado !", c.type, mbOK), mrOk);
        EXPECT_EQ(dialogs->Records().at(0).caption, QString(c.caption));
        EXPECT_EQ(dialogs->Records().at(0).icon, QString(c.icon));
    }
}

// EXPECT_NONFATAL_FAILURE passes only if the block produces exactly one nonfatal failure
// containing the given text. The inner EXPECT_EQ must therefore hold: an unscripted OK-only dialog
// still returns mrOk. The text is cut before the accented letter, so the match does not depend on
// its encoding.
TEST_F(DialogsTest, AnUnexpectedDialogFailsTheTestWithItsText) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            EXPECT_EQ(MessageDlg("Selecione um campo disponível!", TMsgDlgType::mtError, mbOK), mrOk);
        },
        "Selecione um campo dispon");
}

// With no answer queued, the service reports a problem and picks the most cautious button on
// offer: No for Yes/No, and Cancel rather than No when both are present.
TEST_F(DialogsTest, AnUnexpectedQuestionGetsTheRefusingAnswer) {
    ScriptedDialogService service;
    QStringList problems;
    service.OnProblem = [&](const QString &problem, const DialogRecord &) { problems << problem; };
    EXPECT_EQ(service.MessageDlg("Deseja excluir registro?", TMsgDlgType::mtConfirmation, mbYes | mbNo), mrNo);
    EXPECT_EQ(service.MessageDlg("?", TMsgDlgType::mtConfirmation, mbYesNoCancel), mrCancel);
    // Guards the access to problems[0] below.
    ASSERT_EQ(problems.size(), 2);
    EXPECT_TRUE(problems[0].contains("Deseja excluir registro?")) << problems[0].toStdString();
}

// Every mismatch gives exactly one problem, and the caller still receives mrOk, the result of the
// only button shown.
TEST_F(DialogsTest, AnAnswerThatFitsNoButtonOrTheWrongKindIsAProblem) {
    struct Case {
        const char *name;
        // Takes the service as a parameter because each pass of the loop creates its own.
        std::function<void(ScriptedDialogService &)> script;
    };
    const Case cases[] = {
        {"Yes to an OK-only dialog", [](ScriptedDialogService &s) { s.AnswerMessage(mrYes); }},
        {"input answer to a message", [](ScriptedDialogService &s) { s.AnswerInput("x"); }},
        {"text other than expected", [](ScriptedDialogService &s) { s.AnswerMessage(mrOk, "Arquivo "); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogService service;
        int problems = 0;
        service.OnProblem = [&](const QString &, const DialogRecord &) { ++problems; };
        c.script(service);
        EXPECT_EQ(service.MessageDlg("Erro no filtro!", TMsgDlgType::mtError, mbOK), mrOk);
        EXPECT_EQ(problems, 1);
    }
}

// The scripted result and the fallback of an OK-only dialog are both mrOk, so only the problem
// count tells a match from a mismatch. "Arquivo " really is the start of the shown text and still
// counts as one problem, as does a missing space before the exclamation mark.
TEST_F(DialogsTest, AnExpectedTextIsTheWholeText) {
    struct Case {
        const char *name;
        const char *expected;
        int problems;
    };
    const Case cases[] = {
        {"the whole text", "Arquivo C:\\PAGFOR\\PG150300.REM gerado !", 0},
        {"its beginning only", "Arquivo ", 1},
        {"its ending only", "gerado !", 1},
        {"a wrong ending", "Arquivo C:\\PAGFOR\\PG150300.REM gerado!", 1},
        {"extra words", "Arquivo C:\\PAGFOR\\PG150300.REM gerado ! Verifique.", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogService service;
        int problems = 0;
        service.OnProblem = [&](const QString &, const DialogRecord &) { ++problems; };
        service.AnswerMessage(mrOk, c.expected);
        EXPECT_EQ(service.MessageDlg("Arquivo C:\\PAGFOR\\PG150300.REM gerado !", TMsgDlgType::mtInformation, mbOK),
                  mrOk);
        EXPECT_EQ(problems, c.problems);
    }
}

// The unused answer is reported when the ScriptedDialogs object is destroyed, so its scope has to
// end inside the macro's block.
TEST_F(DialogsTest, LeftOverAnswersFailTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dialogs;
            dialogs->AnswerMessage(mrYes);
        },
        "never used");
}

// Here the caller supplies the caption, whereas MessageDlg derives it from the dialog type.
// Buttons and icon both come from the one flags argument.
TEST_F(DialogsTest, MessageBoxRecordsCaptionIconAndButtons) {
    ScriptedDialogs dialogs;
    dialogs->AnswerMessageBox(IDYES);
    EXPECT_EQ(MessageBox("Confirma?", "Atenção", MB_YESNO | MB_ICONQUESTION), IDYES);
    const DialogRecord &r = dialogs->Records().at(0);
    EXPECT_EQ(r.caption, QString("Atenção"));
    EXPECT_EQ(r.icon, QString("Question"));
    EXPECT_EQ(r.buttons, (QStringList{"Yes", "No"}));
}

TEST_F(DialogsTest, InputBoxGivesTheTypedTextOrTheDefaultOnCancel) {
    ScriptedDialogs dialogs;
    // The second answer is a cancelled one, so its text is dropped and the caller gets the default
    // "0".
    dialogs->AnswerInput("123").AnswerInput("ignored", false);
    EXPECT_EQ(InputBox("Valor", "", "0"), QString("123"));
    EXPECT_EQ(InputBox("Valor", "", "0"), QString("0"));
}

TEST_F(DialogsTest, FileAndPrintDialogsFillTheirComponents) {
    ScriptedDialogs dialogs;
    // The answers are queued in the order of the Execute calls below: an accepted file, a
    // cancelled file dialog, then a print range of pages 2 to 3.
    dialogs->AnswerOpenFile("/tmp/PG1512.REM").AnswerOpenFile("", false).AnswerPrint(true, 2, 3);
    TOpenDialog open(nullptr);
    open.FileName = "PG1512.REM";
    open.DefaultExt = "REM";
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, QString("/tmp/PG1512.REM"));
    // After the cancel, FileName still holds the path from the first Execute, neither the empty
    // scripted name nor the initial "PG1512.REM".
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.FileName, QString("/tmp/PG1512.REM")) << "a cancelled dialog leaves the name";
    TPrintDialog print(nullptr);
    print.PageNumbers = true;
    EXPECT_TRUE(print.Execute());
    EXPECT_EQ(print.PrintRange, TPrintRange::prPageNums);
    EXPECT_EQ(print.FromPage, 2);
    EXPECT_EQ(print.ToPage, 3);
}

} // namespace
} // namespace kf::ui::testing
