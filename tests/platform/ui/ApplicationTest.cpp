// The application object's services: cursor, clipboard, beep, folders and workstation names.

#include "UiFixture.h"

#include <stdexcept>

namespace kf::ui::testing {
namespace {

// Checks the cursor guard and the small services of the application object that app() returns, by
// changing a value and reading it back.
class ApplicationTest : public UiTest {};

TEST_F(ApplicationTest, HourGlassPutsBackTheCursorItFoundAlsoOnFailure) {
    ASSERT_EQ(app().Cursor(), TCursor::crDefault);
    try {
        HourGlass outer;
        EXPECT_EQ(app().Cursor(), TCursor::crHourGlass);
        { HourGlass inner; }
        EXPECT_EQ(app().Cursor(), TCursor::crHourGlass) << "an inner guard gives back the hourglass";
        // Unwinding destroys the outer guard before the handler runs, so the cursor is already
        // back when it is checked after the try block.
        throw std::runtime_error("failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(app().Cursor(), TCursor::crDefault);
}

TEST_F(ApplicationTest, ClipboardBeepFoldersAndNames) {
    app().SetClipboardText("****** Mensagem Exibida ******\r\n");
    EXPECT_EQ(app().ClipboardText(), QString("****** Mensagem Exibida ******\r\n"));
    // The count is compared with the value found here, so earlier beeps do not matter.
    const int beeps = app().BeepCount();
    app().Beep();
    EXPECT_EQ(app().BeepCount(), beeps + 1);
    EXPECT_TRUE(app().ExeDir().endsWith('/'));
    EXPECT_TRUE(app().ExeName().startsWith(app().ExeDir()));
    app().SetComputerName("ESTACAO01");
    EXPECT_EQ(app().ComputerName(), QString("ESTACAO01"));
    qputenv("ClientName", "TS-CLIENTE");
    EXPECT_EQ(app().EnvironmentVariable("ClientName"), QString("TS-CLIENTE"));
    // The environment is read at each call: once unset, the variable gives an empty string.
    qunsetenv("ClientName");
    EXPECT_EQ(app().EnvironmentVariable("ClientName"), QString());
}

} // namespace
} // namespace kf::ui::testing
