/*
 * Answers the dialog requests from a queue filled beforehand, without showing anything. The Answer
 * calls append to the queue and return the service, so they can be chained. Message, input, file
 * and print dialogs each record themselves and use up the front answer through take, so answers
 * must be queued in the order the dialogs will come. A missing or unfitting answer is reported
 * through OnProblem, and the dialog then behaves as if the user had refused. Opening a document
 * needs no answer; its path is just noted.
 */
#include "platform/ui/Dialogs.h"

namespace kf::ui {

namespace {

// Uses the same words QtDialogService passes for its icons; a custom box has an empty one.
QString iconOf(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Warning");
    case TMsgDlgType::mtError: return QStringLiteral("Error");
    case TMsgDlgType::mtInformation: return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Confirmation");
    case TMsgDlgType::mtCustom: break;
    }
    return {};
}

// The answer a dialog gets when the script has none for it: the most refusing of its buttons.
QString refusingButton(const QStringList &buttons) {
    // The order is the rule: Yes, No and Cancel give "Cancel", Yes and No give "No", and a lone OK
    // gives "OK". Buttons with none of these names give the first one.
    for (const char *name : {"Cancel", "No", "Abort", "OK"})
        if (buttons.contains(QLatin1String(name))) return QString::fromLatin1(name);
    return buttons.isEmpty() ? QString() : buttons.first();
}

} // namespace

// An empty expectText accepts any text. The result is not checked here but when the dialog comes,
// since only then are its buttons known.
ScriptedDialogService &ScriptedDialogService::AnswerMessage(TModalResult result, const QString &expectText) {
    Answer a;
    a.kind = DialogRecord::Kind::Message;
    a.result = result;
    a.expectText = expectText;
    m_answers.push_back(a);
    return *this;
}

// Kept apart from AnswerMessage by its kind: an answer queued for one does not fit the other, even
// with the same result code.
ScriptedDialogService &ScriptedDialogService::AnswerMessageBox(int result, const QString &expectText) {
    Answer a;
    a.kind = DialogRecord::Kind::MessageBox;
    a.result = result;
    a.expectText = expectText;
    m_answers.push_back(a);
    return *this;
}

// Carries no result, yet it must be queued: a ShowMessage without an answer is reported like other
// dialogs.
ScriptedDialogService &ScriptedDialogService::AnswerShowMessage(const QString &expectText) {
    Answer a;
    a.kind = DialogRecord::Kind::ShowMessage;
    a.expectText = expectText;
    m_answers.push_back(a);
    return *this;
}

// With accepted false the text is not used and the caller's value stays as it was.
ScriptedDialogService &ScriptedDialogService::AnswerInput(const QString &text, bool accepted) {
    Answer a;
    a.kind = DialogRecord::Kind::Input;
    a.text = text;
    a.accepted = accepted;
    m_answers.push_back(a);
    return *this;
}

// The kind separates open from save, so an answer meant for one is reported when the other dialog
// comes.
ScriptedDialogService &ScriptedDialogService::answerFile(DialogRecord::Kind kind, const QString &fileName,
                                                         bool accepted) {
    Answer a;
    a.kind = kind;
    a.text = fileName;
    a.accepted = accepted;
    m_answers.push_back(a);
    return *this;
}

ScriptedDialogService &ScriptedDialogService::AnswerOpenFile(const QString &fileName, bool accepted) {
    return answerFile(DialogRecord::Kind::OpenFile, fileName, accepted);
}

ScriptedDialogService &ScriptedDialogService::AnswerSaveFile(const QString &fileName, bool accepted) {
    return answerFile(DialogRecord::Kind::SaveFile, fileName, accepted);
}

// A fromPage of 0 or less leaves the request's page range alone; toPage counts only with a
// positive fromPage.
ScriptedDialogService &ScriptedDialogService::AnswerPrint(bool accepted, int fromPage, int toPage) {
    Answer a;
    a.kind = DialogRecord::Kind::Print;
    a.accepted = accepted;
    a.fromPage = fromPage;
    a.toPage = toPage;
    m_answers.push_back(a);
    return *this;
}

// Queues an accepted print answer and then fills in the copies on that same entry, which is at the
// back of the queue.
ScriptedDialogService &ScriptedDialogService::AnswerPrintCopies(int copies) {
    AnswerPrint(true);
    m_answers.back().copies = copies;
    return *this;
}

void ScriptedDialogService::problem(const QString &what, const DialogRecord &record) {
    // Without a handler the mismatch passes silently and shows only in the refusing answer the
    // dialog gets.
    if (OnProblem) OnProblem(what, record);
}

const ScriptedDialogService::Answer *ScriptedDialogService::take(const DialogRecord &record) {
    // Recorded before the checks, so the record also holds dialogs that nobody expected.
    m_records.push_back(record);
    // All four values go in with one arg call, so a "%1" inside a message is not taken for a
    // placeholder.
    const QString shown = QStringLiteral("%1 \"%2\" (caption \"%3\", buttons %4)")
                              .arg(QString::fromLatin1(KindName(record.kind)), record.text, record.caption,
                                   record.buttons.join(QLatin1Char(',')));
    if (m_answers.empty()) {
        problem(QStringLiteral("unexpected ") + shown, record);
        return nullptr;
    }
    // Copied out of the queue because pop_front destroys the entry. The returned pointer refers to
    // this copy and holds until the next take overwrites it. The answer is used up even when a
    // check below fails, so the next dialog meets the next answer.
    m_current = m_answers.front();
    m_answers.pop_front();
    if (m_current.kind != record.kind) {
        problem(QStringLiteral("scripted a %1 but got %2").arg(QString::fromLatin1(KindName(m_current.kind)), shown),
                record);
        return nullptr;
    }
    // The whole text: a message with a wrong ending or extra words is not the one expected.
    if (!m_current.expectText.isEmpty() && record.text != m_current.expectText) {
        problem(QStringLiteral("expected the text \"%1\" but got %2").arg(m_current.expectText, shown), record);
        return nullptr;
    }
    return &m_current;
}

TModalResult ScriptedDialogService::MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) {
    DialogRecord r{DialogRecord::Kind::Message, MessageDlgCaption(type), text, ButtonNames(buttons), iconOf(type)};
    const Answer *a = take(r);
    if (a) {
        // The scripted result must belong to a button the box really has. A Yes scripted for a box
        // with only OK is reported, and the caller gets the result of OK.
        for (const QString &b : r.buttons)
            if (ButtonResult(b) == a->result) return a->result;
        problem(QStringLiteral("scripted answer %1 is not a button of \"%2\"").arg(a->result).arg(text), r);
    }
    return ButtonResult(refusingButton(r.buttons));
}

int ScriptedDialogService::MessageBox(const QString &text, const QString &caption, unsigned flags) {
    DialogRecord r{DialogRecord::Kind::MessageBox, caption, text, MessageBoxButtonNames(flags),
                   MessageBoxIconName(flags)};
    const Answer *a = take(r);
    if (a) {
        // The same rule as in MessageDlg, with the buttons decoded from the flags.
        for (const QString &b : r.buttons)
            if (ButtonResult(b) == a->result) return a->result;
        problem(QStringLiteral("scripted answer %1 is not a button of \"%2\"").arg(a->result).arg(text), r);
    }
    return ButtonResult(refusingButton(r.buttons));
}

void ScriptedDialogService::ShowMessage(const QString &text) {
    DialogRecord r{DialogRecord::Kind::ShowMessage, {}, text, {QStringLiteral("OK")}, {}};
    // The returned answer is not needed, but the call still records the message and checks its
    // text.
    take(r);
}

bool ScriptedDialogService::InputQuery(const QString &caption, const QString &prompt, QString &value) {
    // The prompt is recorded as the text; the value proposed to the user is not part of the
    // record.
    DialogRecord r{DialogRecord::Kind::Input, caption, prompt, {QStringLiteral("OK"), QStringLiteral("Cancel")}, {}};
    const Answer *a = take(r);
    if (!a || !a->accepted) return false;
    value = a->text;
    return true;
}

bool ScriptedDialogService::fileDialog(DialogRecord::Kind kind, FileDialogRequest &request) {
    // Keeps the request as the caller made it, before an accepted answer replaces the file name.
    m_lastFile = request;
    // The proposed file name takes the place of the message text in the record, and the title that
    // of the caption.
    DialogRecord r{kind, request.title, request.fileName, {QStringLiteral("OK"), QStringLiteral("Cancel")}, {}};
    const Answer *a = take(r);
    if (!a || !a->accepted) return false;
    request.fileName = a->text;
    return true;
}

bool ScriptedDialogService::OpenFile(FileDialogRequest &request) {
    return fileDialog(DialogRecord::Kind::OpenFile, request);
}

bool ScriptedDialogService::SaveFile(FileDialogRequest &request) {
    return fileDialog(DialogRecord::Kind::SaveFile, request);
}

bool ScriptedDialogService::Print(PrintDialogRequest &request) {
    DialogRecord r{DialogRecord::Kind::Print, {}, {}, {QStringLiteral("OK"), QStringLiteral("Cancel")}, {}};
    const Answer *a = take(r);
    if (!a || !a->accepted) return false;
    // Only positive numbers are applied, so an answer can set the copies, the pages or neither.
    // AnswerPrintCopies(3) sets copies to 3, and a fromPage of 2 with a toPage of 5 marks pages 2
    // to 5 as chosen.
    if (a->copies > 0) request.copies = a->copies;
    if (a->fromPage > 0) {
        request.pagesChosen = true;
        request.fromPage = a->fromPage;
        request.toPage = a->toPage;
    }
    return true;
}

// Bypasses take: no record is made, no answer is used up, and the result is true whether or not
// the path exists.
bool ScriptedDialogService::OpenDocument(const QString &path) {
    m_documents << path;
    return true;
}

} // namespace kf::ui
