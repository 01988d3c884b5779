#pragma once
// The status light of a serial port: lit while its port is connected. OnChange hears every change,
// with the light and its new state, through the application's dispatcher.

// platform
#include "platform/serial/CPort.h"
#include "platform/ui/StdCtrls.h"

namespace kf::serial {

enum class TLedState { lsOff, lsOn };
using TLedStateEvent = std::function<void(ui::TObject *Sender, TLedState AState)>;

class TComLed : public ui::TGraphicControl, public ComLink {
public:
    explicit TComLed(ui::Component *owner);
    const char *ClassName() const override { return "TComLed"; }

    void SetComPort(TComPort *port) { bindPort(port); }
    TLedState State() const { return m_state; }

    TLedStateEvent OnChange;

private:
    void connectionChanged(bool connected) override;

    TLedState m_state = TLedState::lsOff;
};

} // namespace kf::serial
