/*
 * Answers the dialog requests with blocking Qt dialogs placed over the active window. Both kinds
 * of message box are reduced to a caption, an icon name and button names, shown by runBox, and the
 * pressed name is turned back into a result code by ButtonResult. Open and save share one routine
 * that differs only in the accept mode. The request structures carry the defaults in and the
 * user's choices out, and they are written only after the user accepts.
 */
#include "platform/ui/QtDialogService.h"

// Qt
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>
// platform
#include "platform/ui/Application.h"

namespace kf::ui {

namespace {

// An empty or unknown name gives a box without an icon, which is how mtCustom is shown.
QMessageBox::Icon iconFor(const QString &name) {
    if (name == QLatin1String("Warning")) return QMessageBox::Warning;
    if (name == QLatin1String("Error")) return QMessageBox::Critical;
    if (name == QLatin1String("Information")) return QMessageBox::Information;
    if (name == QLatin1String("Question") || name == QLatin1String("Confirmation")) return QMessageBox::Question;
    return QMessageBox::NoIcon;
}

// Shows a box with the named buttons; the name of the pressed one (the last, when closed).
QString runBox(const QString &caption, const QString &text, const QString &icon, const QStringList &buttons) {
    QMessageBox box(iconFor(icon), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    // Keeps each button with its name, because the value exec returns for buttons added by text
    // does not identify them; the pressed one is found by pointer.
    std::vector<std::pair<QAbstractButton *, QString>> made;
    for (const QString &name : buttons) {
        // The reject role lets Qt pick the button for Escape when it is the only one with that
        // role.
        const auto role = (name == QLatin1String("Cancel") || name == QLatin1String("No")) ? QMessageBox::RejectRole
                                                                                           : QMessageBox::AcceptRole;
        made.emplace_back(box.addButton(name, role), name);
    }
    box.exec();
    for (const auto &[button, name] : made)
        if (box.clickedButton() == button) return name;
    return buttons.isEmpty() ? QString() : buttons.last();
}

} // namespace

TModalResult QtDialogService::MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) {
    QString icon;
    switch (type) {
    case TMsgDlgType::mtWarning: icon = QStringLiteral("Warning"); break;
    case TMsgDlgType::mtError: icon = QStringLiteral("Error"); break;
    case TMsgDlgType::mtInformation: icon = QStringLiteral("Information"); break;
    case TMsgDlgType::mtConfirmation: icon = QStringLiteral("Confirmation"); break;
    case TMsgDlgType::mtCustom: break;
    }
    return ButtonResult(runBox(MessageDlgCaption(type), text, icon, ButtonNames(buttons)));
}

// The flags hold both the icon and the buttons, so they are decoded twice, once for each.
int QtDialogService::MessageBox(const QString &text, const QString &caption, unsigned flags) {
    return ButtonResult(runBox(caption, text, MessageBoxIconName(flags), MessageBoxButtonNames(flags)));
}

// The box has a single button, so the returned name tells nothing and is dropped.
void QtDialogService::ShowMessage(const QString &text) { runBox(app().Title(), text, {}, {QStringLiteral("OK")}); }

bool QtDialogService::InputQuery(const QString &caption, const QString &prompt, QString &value) {
    bool ok = false;
    const QString typed =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    // The typed text is taken only on OK, so after a cancel the caller still has the value it
    // passed in.
    if (ok) value = typed;
    return ok;
}

namespace {

// "Remessa|*.REM|Todos|*.*" becomes "Remessa (*.REM);;Todos (*.*)".
QString qtFilter(const QString &filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Takes the parts in pairs of label and pattern; a last label without a pattern is left out.
    // Semicolons become spaces, as Qt separates patterns that way: "*.REM;*.RET" becomes "*.REM
    // *.RET".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i],
                                             QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return out.join(QStringLiteral(";;"));
}

bool runFileDialog(FileDialogRequest &request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDir, qtFilter(request.filter));
    dialog.setAcceptMode(mode);
    // AnyFile lets the user type a name that does not exist yet, when opening as well as when
    // saving.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt adds this suffix to a typed name that has none.
    dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    // The check for an empty list protects the call to first below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    request.fileName = dialog.selectedFiles().first();
    return true;
}

} // namespace

bool QtDialogService::OpenFile(FileDialogRequest &request) { return runFileDialog(request, QFileDialog::AcceptOpen); }

bool QtDialogService::SaveFile(FileDialogRequest &request) { return runFileDialog(request, QFileDialog::AcceptSave); }

bool QtDialogService::Print(PrintDialogRequest &request) {
    // The printer only carries settings into and out of the dialog. Nothing is printed here, and
    // of the user's choices just the copies and the page range reach the caller.
    QPrinter printer;
    printer.setCopyCount(request.copies);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (request.pageNumbers) {
        // The range can be chosen only when the request has page numbers. The limits are set
        // before the preset range, and a fromPage of 0 means there is none to preset.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setMinMax(request.minPage, request.maxPage);
        if (request.fromPage > 0) dialog.setFromTo(request.fromPage, request.toPage);
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    request.copies = printer.copyCount();
    // When the user prints everything, pagesChosen and the page fields keep what the caller put in
    // them.
    if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
        request.pagesChosen = true;
        request.fromPage = dialog.fromPage();
        request.toPage = dialog.toPage();
    }
    return true;
}

// fromLocalFile keeps characters such as # as part of the path, where parsing it as a URL would
// cut it there. True means the desktop took the request, not that the document was opened.
bool QtDialogService::OpenDocument(const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

} // namespace kf::ui
