/*
 * Forwards the dialog calls of the screens and dialog components to the application's
 * DialogService, so the service behind app() decides whether a real dialog appears or a scripted
 * answer comes back. The free functions pass their arguments on, while the two Execute methods
 * pack their properties into a request and copy the answer back only after a confirmation. The
 * naming helpers turn button sets and flags into names, and one table serves both the names and
 * the results.
 */
#include "platform/ui/Dialogs.h"

// platform
#include "platform/ui/Application.h"

namespace kf::ui {

namespace {

struct ButtonName {
    TMsgDlgBtn button;
    const char *name;
    TModalResult result;
};

// Row order is the order in which ButtonNames lists the buttons, however the caller combined the
// bits. Names must stay unique because ButtonResult returns the first match.
constexpr ButtonName kButtons[] = {
    {mbYes, "Yes", mrYes},
    {mbNo, "No", mrNo},
    {mbOK, "OK", mrOk},
    {mbCancel, "Cancel", mrCancel},
    {mbAbort, "Abort", mrAbort},
    {mbRetry, "Retry", mrRetry},
    {mbIgnore, "Ignore", mrIgnore},
    {mbAll, "All", mrAll},
    {mbNoToAll, "NoToAll", mrNoToAll},
    {mbYesToAll, "YesToAll", mrYesToAll},
    {mbHelp, "Help", mrNone},
};

} // namespace

const char *KindName(DialogRecord::Kind kind) {
    switch (kind) {
    case DialogRecord::Kind::Message: return "message dialog";
    case DialogRecord::Kind::MessageBox: return "message box";
    case DialogRecord::Kind::ShowMessage: return "message";
    case DialogRecord::Kind::Input: return "input box";
    case DialogRecord::Kind::OpenFile: return "file dialog";
    case DialogRecord::Kind::Print: return "print dialog";
    case DialogRecord::Kind::SaveFile: return "save dialog";
    }
    return "dialog";
}

bool DialogService::PreviewReport(const QString &, const std::function<void(const QString &)> &) { return false; }
bool DialogService::OpenDocument(const QString &) { return false; }

QString MessageDlgCaption(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Warning");
    case TMsgDlgType::mtError: return QStringLiteral("Error");
    case TMsgDlgType::mtInformation: return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Confirm");
    case TMsgDlgType::mtCustom: break;
    }
    return app().Title();
}

QStringList ButtonNames(TMsgDlgButtons buttons) {
    QStringList names;
    for (const ButtonName &b : kButtons)
        if (buttons & b.button) names << QString::fromLatin1(b.name);
    return names;
}

QStringList MessageBoxButtonNames(unsigned flags) {
    // The low four bits choose the button set, so icon and default-button bits do not disturb it:
    // 0x124 (MB_YESNO, MB_ICONQUESTION, MB_DEFBUTTON2) leaves 0x4, hence Yes and No. Zero and
    // unknown sets give OK alone.
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {QStringLiteral("OK"), QStringLiteral("Cancel")};
    case MB_ABORTRETRYIGNORE: return {QStringLiteral("Abort"), QStringLiteral("Retry"), QStringLiteral("Ignore")};
    case MB_YESNOCANCEL: return {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")};
    case MB_YESNO: return {QStringLiteral("Yes"), QStringLiteral("No")};
    case MB_RETRYCANCEL: return {QStringLiteral("Retry"), QStringLiteral("Cancel")};
    default: return {QStringLiteral("OK")};
    }
}

QString MessageBoxIconName(unsigned flags) {
    switch (flags & 0xF0) {
    case MB_ICONERROR: return QStringLiteral("Error");
    case MB_ICONQUESTION: return QStringLiteral("Question");
    case MB_ICONWARNING: return QStringLiteral("Warning");
    case MB_ICONINFORMATION: return QStringLiteral("Information");
    default: return {};
    }
}

TModalResult ButtonResult(const QString &name) {
    for (const ButtonName &b : kButtons)
        if (name == QLatin1String(b.name)) return b.result;
    // Help also maps to mrNone, so this result does not tell a Help button from an unknown name.
    return mrNone;
}

TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    return app().Dialogs().MessageDlg(text, type, buttons);
}

void ShowMessage(const QString &text) { app().Dialogs().ShowMessage(text); }

int MessageBox(const QString &text, const QString &caption, unsigned flags) {
    return app().Dialogs().MessageBox(text, caption, flags);
}

QString InputBox(const QString &caption, const QString &prompt, const QString &defaultValue) {
    QString value = defaultValue;
    // The service may have changed value before a cancel, so the untouched default is returned
    // then.
    return app().Dialogs().InputQuery(caption, prompt, value) ? value : defaultValue;
}

bool InputQuery(const QString &caption, const QString &prompt, QString &value) {
    return app().Dialogs().InputQuery(caption, prompt, value);
}

bool TOpenDialog::Execute() {
    // Aggregate initialisation goes by position and all five members are strings, so this order
    // must follow FileDialogRequest's declaration.
    FileDialogRequest request{Title, FileName, DefaultExt, Filter, InitialDir};
    if (!app().Dialogs().OpenFile(request)) return false;
    FileName = request.fileName;
    return true;
}

bool TPrintDialog::Execute() {
    PrintDialogRequest request;
    request.copies = Copies;
    request.fromPage = FromPage;
    request.toPage = ToPage;
    request.minPage = MinPage;
    request.maxPage = MaxPage;
    request.pageNumbers = PageNumbers;
    if (!app().Dialogs().Print(request)) return false;
    Copies = request.copies;
    // FromPage and ToPage keep their earlier values when the user chose no range, so callers must
    // look at PrintRange first.
    if (request.pagesChosen) {
        FromPage = request.fromPage;
        ToPage = request.toPage;
        PrintRange = TPrintRange::prPageNums;
    } else {
        PrintRange = TPrintRange::prAllPages;
    }
    return true;
}

} // namespace kf::ui
