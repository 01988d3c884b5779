/*
 * Asks for a file name through a replaceable chooser or a Qt dialog, and hands the contract plain
 * pointers to the dialog and check components. The form owns all three, so those pointers hold
 * only while it lives.
 */
#include "forms/U_Enviar_Pagamento_Banco_Senha.h"

#include <QFileDialog>

namespace kf::hostapp {

namespace {

bool escolheNaJanela(QString &fileName) {
    QFileDialog dialog(nullptr, QString(), fileName, QStringLiteral("Remessa (*.REM *.TXT);;Todos (*)"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("REM"));
    dialog.selectFile(fileName);
    // Cancelling returns before the assignment, leaving the caller's name as it was offered.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    fileName = dialog.selectedFiles().constFirst();
    return true;
}

} // namespace

bool DialogoArquivo::Execute() {
    const bool escolhido = Escolhe ? Escolhe(FileName) : escolheNaJanela(FileName);
    // A later cancel keeps the earlier pick in Escolhido.
    if (escolhido) Escolhido = FileName;
    return escolhido;
}

TF_Enviar_Pagamento_Banco_Senha::TF_Enviar_Pagamento_Banco_Senha()
    : m_dialogo(std::make_unique<DialogoArquivo>()), m_cgc(std::make_unique<foundation::TCheckCGC>()),
      m_cpf(std::make_unique<foundation::TCheckCPF>()) {
    OpenDialog1 = m_dialogo.get();
    CheckCGC1 = m_cgc.get();
    CheckCPF1 = m_cpf.get();
}

TF_Enviar_Pagamento_Banco_Senha::~TF_Enviar_Pagamento_Banco_Senha() = default;

} // namespace kf::hostapp
