/*
 * Each dialog request becomes one printed line through print and returns at once, so the calling
 * code never waits for a user. Message answers are chosen from the buttons offered; the answers
 * for opening a file and for printing come from values set beforehand.
 */
#include "forms/PrintingDialogs.h"

#include <QTextStream>

namespace kf::hostapp {

namespace {

void print(const QString &kind, const QString &caption, const QString &text) {
    QTextStream out(stdout);
    // With a caption the line reads "[Mensagem: caption] text", without one "[Mensagem] text".
    out << "[" << kind << (caption.isEmpty() ? QString() : QStringLiteral(": ") + caption) << "] " << text << Qt::endl;
}

const char *typeName(ui::TMsgDlgType type) {
    switch (type) {
    case ui::TMsgDlgType::mtWarning: return "Aviso";
    case ui::TMsgDlgType::mtError: return "Erro";
    case ui::TMsgDlgType::mtInformation: return "Informação";
    case ui::TMsgDlgType::mtConfirmation: return "Confirmação";
    case ui::TMsgDlgType::mtCustom: break;
    }
    return "Mensagem";
}

} // namespace

ui::TModalResult PrintingDialogs::MessageDlg(const QString &text, ui::TMsgDlgType type, ui::TMsgDlgButtons buttons) {
    print(QString::fromUtf8(typeName(type)), {}, text);
    // OK is preferred to Yes, and Yes to anything else: Yes with No answers mrYes, while No alone
    // answers mrCancel.
    if (buttons & ui::mbOK) return ui::mrOk;
    if (buttons & ui::mbYes) return ui::mrYes;
    return ui::mrCancel;
}

int PrintingDialogs::MessageBox(const QString &text, const QString &caption, unsigned flags) {
    print(QStringLiteral("Mensagem"), caption, text);
    // The low four bits hold the button set; icon and other flags above them are masked off, so
    // 0x24 is read as 4.
    switch (flags & 0xF) {
    case ui::MB_YESNO:
    case ui::MB_YESNOCANCEL: return ui::IDYES;
    case ui::MB_RETRYCANCEL: return ui::IDCANCEL;
    case ui::MB_ABORTRETRYIGNORE: return ui::IDABORT;
    default: return ui::IDOK;
    }
}

void PrintingDialogs::ShowMessage(const QString &text) { print(QStringLiteral("Mensagem"), {}, text); }

// value is left as it came in, so accepting means keeping the caller's default.
bool PrintingDialogs::InputQuery(const QString &caption, const QString &prompt, QString &value) {
    print(QStringLiteral("Entrada"), caption, prompt + QStringLiteral(" -> ") + value);
    return true;
}

bool PrintingDialogs::OpenFile(ui::FileDialogRequest &request) {
    // The preset path stays in place after use, so later requests get the same file.
    if (!m_openFile.isEmpty()) {
        print(QStringLiteral("Abrir arquivo"), request.title, m_openFile);
        request.fileName = m_openFile;
        return true;
    }
    print(QStringLiteral("Abrir arquivo"), request.title, request.fileName + QStringLiteral(" (cancelado)"));
    return false;
}

bool PrintingDialogs::SaveFile(ui::FileDialogRequest &request) {
    print(QStringLiteral("Salvar arquivo"), request.title, request.fileName + QStringLiteral(" (cancelado)"));
    return false;
}

bool PrintingDialogs::Print(ui::PrintDialogRequest &) {
    print(QStringLiteral("Imprimir"), {},
          m_confirmPrint ? QStringLiteral("(confirmado)") : QStringLiteral("(cancelado)"));
    return m_confirmPrint;
}

bool PrintingDialogs::OpenDocument(const QString &path) {
    print(QStringLiteral("Abrir documento"), {}, path);
    return true;
}

} // namespace kf::hostapp
