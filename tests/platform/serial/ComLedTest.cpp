// The status light follows its port: lit after Open, dark after Close, OnChange each time.

#include "platform/serial/CPortCtl.h"
#include "tests/platform/serial/PseudoTerminal.h"
#include "support/UiTesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace kf::serial {
namespace {

using kf::testing::PseudoTerminal;

struct Change {
    ui::TObject *sender;
    TLedState state;
    // Lets the vectors of changes be compared whole, sender and order included.
    bool operator==(const Change &) const = default;
};

TEST(ComLedTest, TheLightFollowsThePortsConnection) {
    kf::testsupport::ensureApplication();
    PseudoTerminal pty;
    TComPort port(nullptr);
    port.SetPort(pty.device());
    TComLed led(nullptr), other(nullptr);
    std::vector<Change> changes;
    // Two lights on one port, so the checks below also fix that they are told in the order they
    // were bound.
    for (TComLed *l : {&led, &other}) {
        l->SetComPort(&port);
        l->OnChange = [&](ui::TObject *s, TLedState st) { changes.push_back({s, st}); };
    }
    EXPECT_EQ(led.State(), TLedState::lsOff);
    ASSERT_NO_THROW(port.Open());
    EXPECT_EQ(led.State(), TLedState::lsOn);
    EXPECT_EQ(changes, (std::vector<Change>{{&led, TLedState::lsOn}, {&other, TLedState::lsOn}}));
    changes.clear();
    port.Close();
    EXPECT_EQ(led.State(), TLedState::lsOff);
    EXPECT_EQ(changes, (std::vector<Change>{{&led, TLedState::lsOff}, {&other, TLedState::lsOff}}));
    changes.clear();
    port.Close();
    EXPECT_TRUE(changes.empty()) << "closing a closed port changes no light";
}

TEST(ComLedTest, ALightBoundToAnOpenPortIsLitAndForgetsAFreedPort) {
    kf::testsupport::ensureApplication();
    PseudoTerminal pty;
    // On the heap, so that the port can be freed while the light bound to it still lives.
    auto *port = new TComPort(nullptr);
    port->SetPort(pty.device());
    ASSERT_NO_THROW(port->Open());
    TComLed led(nullptr);
    int changes = 0;
    // Set before the binding, so that the change from dark to lit on binding to an open port is
    // counted.
    led.OnChange = [&](ui::TObject *, TLedState) { ++changes; };
    led.SetComPort(port);
    EXPECT_EQ(led.State(), TLedState::lsOn);
    EXPECT_EQ(changes, 1);
    delete port;
    // The light has to drop its pointer when the port goes; still holding it here would leave the
    // light with a freed port.
    EXPECT_EQ(led.Port(), nullptr);
    EXPECT_EQ(changes, 1) << "a port being freed raises no event";
}

} // namespace
} // namespace kf::serial
