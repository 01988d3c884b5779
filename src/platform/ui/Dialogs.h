#pragma once
// The dialog service: every message dialog, message box, input box, file-open and print dialog of
// the library goes through it. QtDialogService shows real dialogs; ScriptedDialogService records
// them and answers from a script (tests, headless hosts).

#include "platform/ui/Component.h"
#include "platform/ui/Events.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace kf::ui {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
};
using TMsgDlgButtons = unsigned;
inline constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
inline constexpr TMsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// Message box flags and results with the window system's numbers.
inline constexpr unsigned MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
                          MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONERROR = 0x10, MB_ICONHAND = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
                          MB_ICONWARNING = 0x30, MB_ICONEXCLAMATION = 0x30, MB_ICONINFORMATION = 0x40,
                          MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200;
inline constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// What a dialog showed, as the scripted service records it.
struct DialogRecord {
    enum class Kind { Message, MessageBox, ShowMessage, Input, OpenFile, Print, SaveFile };
    Kind kind = Kind::Message;
    QString caption;
    QString text;
    QStringList buttons; // "Yes", "No", "OK", "Cancel", ...
    QString icon;        // "Warning", "Error", "Information", "Confirmation" / "Question"; empty: none
};
const char *KindName(DialogRecord::Kind kind);

struct FileDialogRequest {
    QString title;
    QString fileName;
    QString defaultExt;
    QString filter; // "Remessa|*.REM|Todos|*.*"
    QString initialDir;
};

struct PrintDialogRequest {
    int copies = 1;
    int fromPage = 0;
    int toPage = 0;
    int minPage = 0;
    int maxPage = 0;
    bool pageNumbers = false;
    bool pagesChosen = false; // the user asked for a page range
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // The result is one of the mr* numbers of the pressed button.
    virtual TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
    // flags: MB_* buttons + icon; the result is one of the ID* numbers.
    virtual int MessageBox(const QString &text, const QString &caption, unsigned flags) = 0;
    virtual void ShowMessage(const QString &text) = 0;
    // True when the user confirmed; value holds the default on entry and the typed text on return.
    virtual bool InputQuery(const QString &caption, const QString &prompt, QString &value) = 0;
    virtual bool OpenFile(FileDialogRequest &request) = 0;
    // A file to write: request.fileName proposes one and returns the chosen one.
    virtual bool SaveFile(FileDialogRequest &request) = 0;
    virtual bool Print(PrintDialogRequest &request) = 0;
    // A report's preview. False leaves it to the library's preview window; a host without a display
    // keeps the pages its own way (writePdf writes them to a PDF file) and returns true.
    virtual bool PreviewReport(const QString &title, const std::function<void(const QString &pdfPath)> &writePdf);
    // A stored file handed to the desktop's program for its type. The path is a file the library
    // wrote; it is never run as a command. False when nothing opened it (a service without a
    // desktop opens nothing).
    virtual bool OpenDocument(const QString &path);
};

// The captions and button names the dialogs show.
QString MessageDlgCaption(TMsgDlgType type);
QStringList ButtonNames(TMsgDlgButtons buttons);
QStringList MessageBoxButtonNames(unsigned flags);
QString MessageBoxIconName(unsigned flags);
TModalResult ButtonResult(const QString &name);

// The dialog functions the screens call; they go to the application's dialog service.
TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
void ShowMessage(const QString &text);
int MessageBox(const QString &text, const QString &caption, unsigned flags);
// The typed text, or defaultValue when the user cancelled.
QString InputBox(const QString &caption, const QString &prompt, const QString &defaultValue);
bool InputQuery(const QString &caption, const QString &prompt, QString &value);

// Records every dialog and answers from a queue. A dialog without an answer, or whose answer does
// not fit it, is a problem: OnProblem hears it (tests fail there) and the dialog gets a refusing
// answer (Cancel, No or OK; false for input, file and print dialogs).
class ScriptedDialogService : public DialogService {
public:
    struct Answer {
        DialogRecord::Kind kind = DialogRecord::Kind::Message;
        int result = 0;       // mr* for message dialogs, ID* for message boxes
        bool accepted = true; // input, file and print dialogs
        QString text;         // typed text or chosen file
        int fromPage = 0, toPage = 0;
        int copies = 0;     // print dialogs: the copies chosen; 0 keeps the caller's
        QString expectText; // when set, the dialog's whole text must be this one
    };

    ScriptedDialogService &AnswerMessage(TModalResult result, const QString &expectText = {});
    ScriptedDialogService &AnswerMessageBox(int result, const QString &expectText = {});
    ScriptedDialogService &AnswerShowMessage(const QString &expectText = {});
    ScriptedDialogService &AnswerInput(const QString &text, bool accepted = true);
    ScriptedDialogService &AnswerOpenFile(const QString &fileName, bool accepted = true);
    ScriptedDialogService &AnswerSaveFile(const QString &fileName, bool accepted = true);
    ScriptedDialogService &AnswerPrint(bool accepted, int fromPage = 0, int toPage = 0);
    // A confirmed print dialog whose user chose that many copies.
    ScriptedDialogService &AnswerPrintCopies(int copies);

    const std::vector<DialogRecord> &Records() const { return m_records; }
    void ClearRecords() { m_records.clear(); }
    int PendingAnswers() const { return int(m_answers.size()); }

    std::function<void(const QString &problem, const DialogRecord &record)> OnProblem;

    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    int MessageBox(const QString &text, const QString &caption, unsigned flags) override;
    void ShowMessage(const QString &text) override;
    bool InputQuery(const QString &caption, const QString &prompt, QString &value) override;
    bool OpenFile(FileDialogRequest &request) override;
    bool SaveFile(FileDialogRequest &request) override;
    bool Print(PrintDialogRequest &request) override;
    // The last file dialog's request as the caller made it.
    const FileDialogRequest &LastFileRequest() const { return m_lastFile; }
    // Records the path (it opens nothing) and answers that it was opened.
    bool OpenDocument(const QString &path) override;
    // The paths handed to OpenDocument, in order.
    const QStringList &OpenedDocuments() const { return m_documents; }

private:
    ScriptedDialogService &answerFile(DialogRecord::Kind kind, const QString &fileName, bool accepted);
    bool fileDialog(DialogRecord::Kind kind, FileDialogRequest &request);
    // The next answer for record, or nullptr after reporting the problem.
    const Answer *take(const DialogRecord &record);
    void problem(const QString &what, const DialogRecord &record);

    std::deque<Answer> m_answers;
    Answer m_current;
    FileDialogRequest m_lastFile;
    std::vector<DialogRecord> m_records;
    QStringList m_documents;
};

// File-open dialog component.
class TOpenDialog : public Component {
public:
    using Component::Component;
    const char *ClassName() const override { return "TOpenDialog"; }
    QString FileName, DefaultExt, Filter, InitialDir, Title;
    bool Execute();
};

enum class TPrintRange { prAllPages, prSelection, prPageNums };

// Print dialog component.
class TPrintDialog : public Component {
public:
    using Component::Component;
    const char *ClassName() const override { return "TPrintDialog"; }
    int Copies = 1, FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0;
    bool PageNumbers = false; // the original's poPageNums option
    TPrintRange PrintRange = TPrintRange::prAllPages;
    bool Execute();
};

} // namespace kf::ui
