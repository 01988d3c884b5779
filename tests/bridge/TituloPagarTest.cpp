// The worker of ex_titulo_pagar: modeless it leaves each new list open, the global naming the newest;
// modal it goes through the show routine's server-clock check and frees the list.
#include "tests/bridge/BridgeFixture.h"
#include "bridge/TituloPagar.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "platform/db/Query.h"

#include <QPointer>

namespace kf {
namespace {

class TituloPagarTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        dbsync();
        // A fixed noon on 10 March 2026 keeps the tests independent of the machine's time.
        rtl::setClock([] { return rtl::EncodeDate(2026, 3, 10) + rtl::EncodeTime(12, 0, 0, 0); });
    }
    void TearDown() override {
        // Cleared so that the next test doesn't start with a global naming a form of this one.
        payables::F_Titulo_Pagar = nullptr;
        BridgeFixture::TearDown();
    }
};

TEST_F(TituloPagarTest, ModelessEachCallLeavesANewListOpen) {
    // The offset counts days, so this is 1440 minutes, far beyond the 181 that the modal case
    // below is refused for.
    db::oracle::SetSysdateOffset(1); // no clock check without the modal flag
    bridge::TituloPagar(false);
    // A QPointer turns null when its form is destroyed, which lets the test see whether the second
    // call freed the first form.
    QPointer<payables::TF_Titulo_Pagar> primeira = payables::F_Titulo_Pagar;
    ASSERT_FALSE(primeira.isNull());
    EXPECT_TRUE(primeira->Visible());
    EXPECT_TRUE(primeira->Q_TituloPagar->Active()) << "showing it opened the list";
    EXPECT_EQ(primeira->Owner(), &ui::app());
    bridge::TituloPagar(false);
    QPointer<payables::TF_Titulo_Pagar> segunda = payables::F_Titulo_Pagar;
    ASSERT_FALSE(segunda.isNull());
    EXPECT_NE(segunda.data(), primeira.data()) << "a second form";
    EXPECT_FALSE(primeira.isNull()) << "the first stays open";
    // The modeless calls free neither form, so the test does.
    ui::Free(primeira);
    ui::Free(segunda);
}

TEST_F(TituloPagarTest, ModalGoesThroughTheServerClockCheck) {
    struct Case {
        const char *name;
        int minutes;
        bool shown;
    };
    const Case cases[] = {{"same clock", 0, true}, {"3h01 ahead", 181, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Minutes become a fraction of a day: 181 / 1440 is about 0.126.
        db::oracle::SetSysdateOffset(c.minutes / 1440.0);
        testsupport::ScriptedDialogs dialogs;
        testsupport::ModalScript modal;
        bool mostrada = false;
        // Each case scripts just the reply it expects: a modal run of the form, or the message
        // about the clocks.
        if (c.shown)
            modal.Then([&](ui::Form &f) {
                mostrada = true;
                EXPECT_EQ(f.Caption(), QStringLiteral("Título a Pagar"));
                // The modal result ends the form's run, so that TituloPagar can return.
                f.SetModalResult(ui::mrCancel);
            });
        else
            dialogs->AnswerMessage(ui::mrOk,
                                   QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        bridge::TituloPagar(true);
        EXPECT_EQ(mostrada, c.shown);
        EXPECT_EQ(payables::F_Titulo_Pagar, nullptr) << "freed in both cases, and the global names no freed form";
    }
}

} // namespace
} // namespace kf
