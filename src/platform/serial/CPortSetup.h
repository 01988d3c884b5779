#pragma once
// The settings dialog of a serial port: the port's six settings, OK and Cancel. It works on a copy:
// only Apply, after OK, hands the choices to the port.

// platform
#include "platform/serial/CPort.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdCtrls.h"

#include <QPointer>

namespace kf::serial {

class TComSetupFrm : public ui::Form {
public:
    // The port outlives the dialog.
    TComSetupFrm(ui::Component *owner, TComPort &port);
    const char *ClassName() const override { return "TComSetupFrm"; }

    ui::TComboBox *Combo1;          // port, as the system names it; typed or picked from the ports found
    ui::TComboBox *Combo2;          // baud rate
    ui::TComboBox *Combo3;          // data bits
    ui::TComboBox *Combo4;          // stop bits
    ui::TComboBox *Combo5;          // parity
    ui::TComboBox *Combo6;          // flow control
    ui::TButton *Button1, *Button2; // OK, Cancel

    // Hands the choices to the port (raises what the port raises for an open device).
    void Apply();

    // The rates the dialog offers, and the captions of its lists in enum order.
    static const QList<int> &BaudRates();
    static QStringList DataBitsNames();
    static QStringList StopBitsNames();
    static QStringList ParityNames();
    static QStringList FlowControlNames();

private:
    ui::TComboBox *combo(const char *name, const QString &caption, int row, const QStringList &items, int index);
    QPointer<TComPort> m_port;
};

} // namespace kf::serial
