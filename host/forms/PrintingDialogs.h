#pragma once
// The host's dialog service when there is no display: every dialog the library shows is printed on
// standard output and answered the way a user accepting the default would.
// platform
#include "platform/ui/Dialogs.h"

namespace kf::hostapp {

class PrintingDialogs : public ui::DialogService {
public:
    ui::TModalResult MessageDlg(const QString &text, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons) override;
    int MessageBox(const QString &text, const QString &caption, unsigned flags) override;
    void ShowMessage(const QString &text) override;
    bool InputQuery(const QString &caption, const QString &prompt, QString &value) override;
    bool OpenFile(ui::FileDialogRequest &request) override;
    bool SaveFile(ui::FileDialogRequest &request) override;
    bool Print(ui::PrintDialogRequest &request) override;
    // Prints the path it was handed (nothing is opened without a display).
    bool OpenDocument(const QString &path) override;

    // The print dialog's answer: cancelled unless the command prints on the text printer.
    void SetConfirmPrint(bool confirm) { m_confirmPrint = confirm; }
    // The file chooser's answer: cancelled unless the command names a file it wrote for it.
    void SetOpenFileAnswer(const QString &path) { m_openFile = path; }

private:
    bool m_confirmPrint = false;
    QString m_openFile;
};

} // namespace kf::hostapp
