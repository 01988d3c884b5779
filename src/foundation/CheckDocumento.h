#pragma once
// What the CPF and CNPJ check components share: the number, its verdict, and the attached edit that is
// checked whenever it loses the focus.

#include "platform/ui/Component.h"
#include "platform/ui/Events.h"
#include "platform/ui/StdCtrls.h"

#include <QPointer>
#include <QString>

namespace kf::foundation {

class TCheckDocumento : public ui::Component {
public:
    explicit TCheckDocumento(ui::Component *owner = nullptr) : ui::Component(owner) {}
    // Gives the attached edit its own exit handler back, so it never calls into a freed component.
    ~TCheckDocumento() override;

    bool Valid() const { return m_valid; }
    // The assigned value is ignored: the stored number is checked again.
    void SetValid(bool) { m_valid = IsValid(m_numero); }
    // Only separators and digits are allowed; no digit at all is valid.
    virtual bool IsValid(const QString &Texto) const = 0;

    ui::TCustomEdit *FocusControl() const { return m_focusControl.data(); }
    // Takes the edit's exit handler and checks the edit on exit; the previous edit gets its own back.
    // A freed edit leaves the component with none.
    void SetFocusControl(ui::TCustomEdit *edit);

    // Called with the edit when its text is not valid on exit; without it the check beeps.
    ui::TNotifyEvent OnError;

protected:
    const QString &numero() const { return m_numero; }
    // Valid is up to date as soon as the number is assigned; an equal text changes nothing.
    void setNumero(const QString &numero);

private:
    void verificarSaida(ui::TObject *Sender);

    QString m_numero;
    bool m_valid = false;
    QPointer<ui::TCustomEdit> m_focusControl;
    ui::TNotifyEvent m_saidaSalva;
};

} // namespace kf::foundation
