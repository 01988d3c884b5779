// The status light of a serial port.

#include "platform/serial/CPortCtl.h"

// Qt
#include <QPainter>
#include <QWidget>

// platform
#include "platform/ui/Application.h"

namespace kf::serial {

namespace {

// A round light: bright green when lit, dark green when not.
class LedWidget : public QWidget {
public:
    bool lit = false;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int d = std::max(2, std::min(width(), height()) - 2);
        p.setPen(QColor(0, 64, 0));
        p.setBrush(lit ? QColor(0, 230, 0) : QColor(0, 90, 0));
        p.drawEllipse((width() - d) / 2, (height() - d) / 2, d, d);
    }
};

} // namespace

TComLed::TComLed(ui::Component *owner) : ui::TGraphicControl(owner, new LedWidget) { SetBounds(0, 0, 25, 25); }

void TComLed::connectionChanged(bool connected) {
    const TLedState state = connected ? TLedState::lsOn : TLedState::lsOff;
    if (state == m_state) return;
    m_state = state;
    if (auto *w = static_cast<LedWidget *>(widget())) {
        w->lit = connected;
        w->update();
    }
    ui::app().Dispatch(this, [this, state] {
        if (OnChange) OnChange(this, state);
    });
}

} // namespace kf::serial
