// The port's settings dialog worked by the modal script: OK applies the choices, Cancel leaves the
// port as it was.

#include "platform/serial/CPortSetup.h"
#include "tests/platform/serial/PseudoTerminal.h"
#include "support/UiTesting.h"

#include <gtest/gtest.h>

namespace kf::serial {
namespace {

// A copy of a port's six settings, so that before and after can be compared and printed as one
// value.
struct Settings {
    QString port;
    int rate;
    TDataBits bits;
    TStopBits stop;
    TParityBits parity;
    TFlowControl flow;
    bool operator==(const Settings &) const = default;
};

Settings settingsOf(const TComPort &p) {
    return {p.Port(), p.BaudRate(), p.DataBits(), p.StopBits(), p.Parity(), p.FlowControl()};
}

// Found by GoogleTest through the argument's namespace; the enums print as their numbers.
void PrintTo(const Settings &s, std::ostream *os) {
    *os << s.port.toStdString() << ' ' << s.rate << ' ' << int(s.bits) << ' ' << int(s.stop) << ' ' << int(s.parity)
        << ' ' << int(s.flow);
}

TEST(ComSetupTest, OkAppliesTheChoicesAndCancelLeavesThePort) {
    kf::testsupport::ensureApplication();
    struct Case {
        const char *name;
        bool ok;
    };
    for (const Case c : {Case{"OK", true}, Case{"Cancel", false}}) {
        SCOPED_TRACE(c.name);
        TComPort port(nullptr);
        port.SetPort(QStringLiteral("ttyS1"));
        const Settings before = settingsOf(port);
        ASSERT_EQ(before, (Settings{QStringLiteral("ttyS1"), 9600, TDataBits::dbEight, TStopBits::sbOneStopBit,
                                    TParityBits::prNone, TFlowControl::fcNone}));
        QStringList shown;
        kf::testsupport::ModalScript script;
        // The step is queued before the dialog is shown, because ShowSetupDialog is modal: the
        // step runs inside that call, and the click at its end is what closes the form.
        script.Then([&](ui::Form &f) {
            auto *d = dynamic_cast<TComSetupFrm *>(&f);
            ASSERT_NE(d, nullptr);
            // Read first, as the lines below overwrite these texts.
            shown = {d->Combo1->Text(), d->Combo2->Text(), d->Combo3->Text(),
                     d->Combo4->Text(), d->Combo5->Text(), d->Combo6->Text()};
            d->Combo1->SetText(QStringLiteral("ttyUSB0"));
            // Looked up by text, so that a rate added to the list does not shift the choice.
            d->Combo2->SetItemIndex(int(d->Combo2->Items().indexOf(QStringLiteral("19200"))));
            // Combos 3 and 4 are set by position: 2 here is seven data bits and 1 on the next line
            // is one and a half stop bits, as the expected settings show. Reordering either list
            // would break these lines.
            d->Combo3->SetItemIndex(2);
            d->Combo4->SetItemIndex(1);
            d->Combo5->SetItemIndex(int(d->Combo5->Items().indexOf(QStringLiteral("Par"))));
            d->Combo6->SetItemIndex(int(d->Combo6->Items().indexOf(QStringLiteral("Software"))));
            (c.ok ? d->Button1 : d->Button2)->Click();
        });
        port.ShowSetupDialog();
        EXPECT_EQ(shown, (QStringList{"ttyS1", "9600", "8", "1", "Nenhum", "Nenhum"}))
            << "the dialog opens on the port's settings";
        if (c.ok)
            EXPECT_EQ(settingsOf(port),
                      (Settings{QStringLiteral("ttyUSB0"), 19200, TDataBits::dbSeven, TStopBits::sbOne5StopBits,
                                TParityBits::prEven, TFlowControl::fcSoftware}));
        else
            EXPECT_EQ(settingsOf(port), before);
    }
}

TEST(ComSetupTest, TheChoicesTakeEffectWhenThePortOpens) {
    kf::testsupport::ensureApplication();
    kf::testing::PseudoTerminal pty;
    TComPort port(nullptr);
    port.SetPort(QStringLiteral("ttyS1"));
    kf::testsupport::ModalScript script;
    script.Then([&](ui::Form &f) {
        // The reference cast throws std::bad_cast if another form comes up.
        auto &d = dynamic_cast<TComSetupFrm &>(f);
        d.Combo1->SetText(pty.device());
        d.Combo2->SetItemIndex(int(d.Combo2->Items().indexOf(QStringLiteral("38400"))));
        // Position 2 is two stop bits and, below, position 1 is hardware flow control, which the
        // device's settings confirm.
        d.Combo4->SetItemIndex(2);
        d.Combo6->SetItemIndex(1);
        d.Button1->Click();
    });
    port.ShowSetupDialog();
    // The dialog ran on a closed port, so its choices must have been kept until this Open to reach
    // the terminal.
    ASSERT_NO_THROW(port.Open());
    const kf::testing::LineSettings s = pty.settings();
    EXPECT_EQ(s.speed, 38400);
    EXPECT_TRUE(s.twoStopBits);
    EXPECT_TRUE(s.rtsCts);
    EXPECT_FALSE(s.xonXoff);
}

} // namespace
} // namespace kf::serial
