// The serial port on a pseudo-terminal: the settings the device gets, the ones a pseudo-terminal
// cannot carry as the component and QSerialPort keep them, and the ports that cannot be opened.

#include "platform/serial/CPort.h"
#include "tests/platform/serial/PseudoTerminal.h"
#include "support/UiTesting.h"

#include <QSerialPort>

#include <gtest/gtest.h>

namespace kf::serial {
namespace {

using kf::testing::PseudoTerminal;

// Only makes sure the application exists; each test builds its own terminals and ports.
class ComPortTest : public ::testing::Test {
protected:
    void SetUp() override { kf::testsupport::ensureApplication(); }
};

TEST_F(ComPortTest, TheDeviceGetsSpeedStopBitsAndFlowControl) {
    struct Case {
        const char *name;
        int rate;
        TStopBits stop;
        TFlowControl flow;
        // Expected at the other end of the terminal. The fields above are what the port is asked
        // for, and the two can differ: one and a half stop bits are asked for and twoStop stays
        // false.
        int speed;
        bool twoStop, rtsCts, xonXoff;
    };
    const Case cases[] = {
        {"9600, one stop bit, no flow control", 9600, TStopBits::sbOneStopBit, TFlowControl::fcNone, 9600, false, false,
         false},
        {"2400, two stop bits", 2400, TStopBits::sbTwoStopBits, TFlowControl::fcNone, 2400, true, false, false},
        {"14400, a rate without a B constant", 14400, TStopBits::sbOneStopBit, TFlowControl::fcNone, 14400, false,
         false, false},
        {"38400, hardware flow control", 38400, TStopBits::sbOneStopBit, TFlowControl::fcHardware, 38400, false, true,
         false},
        {"19200, software flow control", 19200, TStopBits::sbOneStopBit, TFlowControl::fcSoftware, 19200, false, false,
         true},
        {"one and a half stop bits reach the device as one", 4800, TStopBits::sbOne5StopBits, TFlowControl::fcNone,
         4800, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new pair for each case, so that a setting left by the one before cannot pass for one
        // just made. It is declared before the port, so the port is destroyed first.
        PseudoTerminal pty;
        TComPort port(nullptr);
        port.SetPort(pty.device());
        port.SetBaudRate(c.rate);
        port.SetStopBits(c.stop);
        port.SetFlowControl(c.flow);
        // All settings are made while the port is closed, so what the device shows must have been
        // sent by Open.
        ASSERT_NO_THROW(port.Open());
        ASSERT_TRUE(port.Connected());
        // Read before Close, while the settings made by this port are in force.
        const kf::testing::LineSettings s = pty.settings();
        EXPECT_EQ(s.speed, c.speed);
        EXPECT_EQ(s.twoStopBits, c.twoStop);
        EXPECT_EQ(s.rtsCts, c.rtsCts);
        EXPECT_EQ(s.xonXoff, c.xonXoff);
        port.Close();
        EXPECT_FALSE(port.Connected());
    }
}

TEST_F(ComPortTest, DataBitsParityAndHalfStopBitsAreKeptByTheComponentAndTheDevice) {
    // A pseudo-terminal keeps eight data bits without parity, so these are read from the port's side.
    struct Case {
        const char *name;
        TDataBits bits;
        TParityBits parity;
        TStopBits stop;
        // The same choice in QSerialPort's terms, checked apart from the component's own value: a
        // wrong mapping would leave the first three checks passing and fail among the last three.
        QSerialPort::DataBits qtBits;
        QSerialPort::Parity qtParity;
        QSerialPort::StopBits qtStop;
    };
    // The rows cover data sizes 5 to 8, five parities and three stop settings. The mark row asks
    // for one and a half stop bits: QSerialPort keeps OneAndHalfStop, although the terminal in the
    // test above does not show two.
    const Case cases[] = {
        {"5 bits, none", TDataBits::dbFive, TParityBits::prNone, TStopBits::sbOneStopBit, QSerialPort::Data5,
         QSerialPort::NoParity, QSerialPort::OneStop},
        {"6 bits, odd", TDataBits::dbSix, TParityBits::prOdd, TStopBits::sbOneStopBit, QSerialPort::Data6,
         QSerialPort::OddParity, QSerialPort::OneStop},
        {"7 bits, even", TDataBits::dbSeven, TParityBits::prEven, TStopBits::sbTwoStopBits, QSerialPort::Data7,
         QSerialPort::EvenParity, QSerialPort::TwoStop},
        {"8 bits, mark", TDataBits::dbEight, TParityBits::prMark, TStopBits::sbOne5StopBits, QSerialPort::Data8,
         QSerialPort::MarkParity, QSerialPort::OneAndHalfStop},
        {"8 bits, space", TDataBits::dbEight, TParityBits::prSpace, TStopBits::sbOneStopBit, QSerialPort::Data8,
         QSerialPort::SpaceParity, QSerialPort::OneStop},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PseudoTerminal pty;
        TComPort port(nullptr);
        port.SetPort(pty.device());
        port.SetDataBits(c.bits);
        port.SetParity(c.parity);
        port.SetStopBits(c.stop);
        ASSERT_NO_THROW(port.Open());
        EXPECT_EQ(port.DataBits(), c.bits);
        EXPECT_EQ(port.Parity(), c.parity);
        EXPECT_EQ(port.StopBits(), c.stop);
        EXPECT_EQ(port.device()->dataBits(), c.qtBits);
        EXPECT_EQ(port.device()->parity(), c.qtParity);
        EXPECT_EQ(port.device()->stopBits(), c.qtStop);
    }
}

TEST_F(ComPortTest, APortThatCannotOpenRaisesAndStaysClosed) {
    PseudoTerminal pty;
    TComPort first(nullptr);
    first.SetPort(pty.device());
    // This port holds the terminal for the whole test, which is what makes the first case a device
    // in use. It also shows that the path itself can be opened, so the refusal comes from the
    // sharing.
    ASSERT_NO_THROW(first.Open());

    struct Case {
        const char *name;
        QString port;
    };
    const Case cases[] = {
        {"a device in use", pty.device()},
        {"a device that does not exist", QStringLiteral("ttyKF_NAO_EXISTE")},
        {"a Windows name, which no device here has", QStringLiteral("COM2")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TComPort port(nullptr);
        port.SetPort(c.port);
        EXPECT_THROW(port.Open(), EComPort);
        // The same object is asked after the throw: a failed Open must not leave it counted as
        // connected.
        EXPECT_FALSE(port.Connected());
    }
    EXPECT_TRUE(first.Connected()) << "the failed opens left the first port alone";
}

TEST_F(ComPortTest, OpeningTwiceAndClosingAClosedPortDoNothing) {
    PseudoTerminal pty;
    TComPort port(nullptr);
    port.SetPort(pty.device());
    EXPECT_NO_THROW(port.Close());
    ASSERT_NO_THROW(port.Open());
    // A second Open on the same object returns quietly and the connection stays, while a second
    // object on the same device is refused, as the test above shows.
    EXPECT_NO_THROW(port.Open());
    EXPECT_TRUE(port.Connected());
}

} // namespace
} // namespace kf::serial
