#pragma once
// The dialog service with real Qt dialogs.

#include "platform/ui/Dialogs.h"

namespace kf::ui {

class QtDialogService : public DialogService {
public:
    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    int MessageBox(const QString &text, const QString &caption, unsigned flags) override;
    void ShowMessage(const QString &text) override;
    bool InputQuery(const QString &caption, const QString &prompt, QString &value) override;
    bool OpenFile(FileDialogRequest &request) override;
    bool SaveFile(FileDialogRequest &request) override;
    bool Print(PrintDialogRequest &request) override;
    // Through QDesktopServices: the desktop's program for the file's type.
    bool OpenDocument(const QString &path) override;
};

} // namespace kf::ui
