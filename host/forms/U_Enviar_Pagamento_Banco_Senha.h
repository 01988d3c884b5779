#pragma once
// The host's confirmation form: its file dialog for a file name that exists already, its CNPJ and
// CPF check components and the work fields the generators fill.

// library
#include "kovrafin/kovrafin.h"

#include <functional>
#include <memory>

namespace kf::hostapp {

// The host's file-open dialog. The chooser gets the offered name and returns false when the user
// cancels; without one the dialog is the window system's.
class DialogoArquivo : public kovrafin::TOpenDialog {
public:
    std::function<bool(QString &fileName)> Escolhe;
    bool Execute() override;
    // The last file the user picked; empty until one is.
    QString Escolhido;
};

class TF_Enviar_Pagamento_Banco_Senha : public kovrafin::TF_Enviar_Pagamento_Banco_Senha {
public:
    TF_Enviar_Pagamento_Banco_Senha();
    ~TF_Enviar_Pagamento_Banco_Senha();
    TF_Enviar_Pagamento_Banco_Senha(const TF_Enviar_Pagamento_Banco_Senha &) = delete;
    TF_Enviar_Pagamento_Banco_Senha &operator=(const TF_Enviar_Pagamento_Banco_Senha &) = delete;

    DialogoArquivo &dialogo() { return *m_dialogo; }

private:
    std::unique_ptr<DialogoArquivo> m_dialogo;
    std::unique_ptr<foundation::TCheckCGC> m_cgc;
    std::unique_ptr<foundation::TCheckCPF> m_cpf;
};

} // namespace kf::hostapp
