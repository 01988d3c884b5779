#pragma once
// The message dialogs a remittance run shows. The frame talks to this small interface so that a
// run can be driven and inspected without widgets; the host side plugs in the dialog service.

#include <QString>

namespace kf::remittance {

enum class TipoMensagem { Informacao, Aviso, Erro };

class Mensagens {
public:
    virtual ~Mensagens() = default;
    // One message dialog with one OK button.
    virtual void Mostra(TipoMensagem tipo, const QString &texto) = 0;
};

} // namespace kf::remittance
