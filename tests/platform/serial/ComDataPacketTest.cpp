// The packet splitter on a pseudo-terminal: what a reader writes, in the pieces it arrives in, and
// the packets handed on; an exception of the packet handler reaches the application's handler.

#include "platform/serial/CPort.h"
#include "tests/platform/serial/PseudoTerminal.h"
#include "platform/ui/Application.h"
#include "support/UiTesting.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

// GoogleTest finds PrintTo through the argument's namespace, so this has to sit where QStringList
// does; the macros open that namespace when Qt is built inside one.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &l, std::ostream *os) {
    *os << '"' << l.join(QStringLiteral("\", \"")).toStdString() << '"';
}
QT_END_NAMESPACE

namespace kf::serial {
namespace {

using kf::testing::PseudoTerminal;
using kf::testing::pumpFor;
using kf::testing::pumpUntil;

// One port on one pseudo-terminal, with a packet splitter whose output collects in packets.
// Members are destroyed in reverse order, so the splitter goes before the port it is bound to, and
// the port before the terminal it opened.
class ComDataPacketTest : public ::testing::Test {
protected:
    void SetUp() override {
        kf::testsupport::ensureApplication();
        port.SetPort(pty.device());
        packet.SetComPort(&port);
        packet.OnPacket = [this](ui::TObject *sender, const QString &s) {
            EXPECT_EQ(sender, &packet);
            packets << s;
        };
    }
    // The handler sits on the application, not on the fixture, and one test's handler refers to
    // its locals; left in place it would outlive them.
    void TearDown() override { ui::app().OnException = nullptr; }

    PseudoTerminal pty;
    TComPort port{nullptr};
    TComDataPacket packet{nullptr};
    QStringList packets;
};

TEST_F(ComDataPacketTest, WhatTheReaderWritesBecomesPackets) {
    struct Case {
        const char *name;
        const char *start, *stop;
        QList<QByteArray> pieces; // written one after the other, each read before the next
        QStringList expected;
    };
    const Case cases[] = {
        {"one code in two pieces split inside CR LF", "", "\r\n", {"  12", "34\r", "\n"}, {"  1234"}},
        {"two codes in one write", "", "\r\n", {"111\r\n222\r\n"}, {"111", "222"}},
        {"a code without CR LF gives nothing", "", "\r\n", {"999"}, {}},
        {"a code whose end comes later", "", "\r\n", {"99", "9\r", "\n"}, {"999"}},
        {"a lone CR is no end", "", "\r\n", {"12\r34\r\n"}, {"12\r34"}},
        {"an empty code between two ends", "", "\r\n", {"\r\n5\r\n"}, {"", "5"}},
        {"a start string drops what comes before it", "<", ">", {"xx<ab", "c>yy<d>"}, {"abc", "d"}},
        {"no stop string: every read is a packet", "", "", {"ab", "cd"}, {"ab", "cd"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        packets.clear();
        packet.SetStartString(QLatin1String(c.start));
        packet.SetStopString(QLatin1String(c.stop));
        ASSERT_NO_THROW(port.Open());
        for (const QByteArray &piece : c.pieces) {
            pty.write(piece);
            // Runs the loop so that the port reads this piece before the next is written;
            // otherwise the pieces could merge into one read, and the case without a stop string
            // would give abcd in place of ab and cd.
            pumpFor(60);
        }
        // Waits for the expected count, which is met at once when nothing is expected; the extra
        // 30 ms below let a surplus packet show up before the comparison.
        pumpUntil([&] { return packets.size() >= c.expected.size(); }, 2000);
        pumpFor(30);
        EXPECT_EQ(packets, c.expected);
        // Closing empties the splitter: the 999 left without an end would otherwise be joined to
        // the next case's code.
        port.Close();
    }
}

TEST_F(ComDataPacketTest, ClosingThePortDropsAHalfPacket) {
    packet.SetStopString(QStringLiteral("\r\n"));
    ASSERT_NO_THROW(port.Open());
    pty.write("123");
    // Lets the port read 123 before it closes, so that the splitter holds half a packet; were it
    // kept, the next packet would be 123456.
    pumpFor(60);
    port.Close();
    ASSERT_NO_THROW(port.Open());
    pty.write("456\r\n");
    ASSERT_TRUE(pumpUntil([&] { return !packets.isEmpty(); }));
    EXPECT_EQ(packets, QStringList{QStringLiteral("456")});
}

TEST_F(ComDataPacketTest, AnExceptionOfThePacketHandlerReachesTheApplicationsHandler) {
    QStringList handled;
    ui::app().OnException = [&](ui::TObject *sender, const std::exception &e) {
        EXPECT_EQ(sender, &packet);
        handled << QString::fromUtf8(e.what());
    };
    packet.SetStopString(QStringLiteral("\r\n"));
    packet.OnPacket = [this](ui::TObject *, const QString &s) {
        if (s == QLatin1String("mau")) throw std::runtime_error("pacote recusado");
        packets << s;
    };
    ASSERT_NO_THROW(port.Open());
    pty.write("mau\r\nbom\r\n");
    // bom follows mau in the stream, so once it has arrived the exception has already been
    // handled.
    ASSERT_TRUE(pumpUntil([&] { return !packets.isEmpty(); }));
    EXPECT_EQ(handled, QStringList{QStringLiteral("pacote recusado")});
    EXPECT_EQ(packets, QStringList{QStringLiteral("bom")}) << "the packet after the failing one still arrives";
}

// The splitter's bounds, read by read: a packet longer than its size is handed over cut as soon as
// its size has come, the rest of it dropped up to its stop string; a read hands over its last
// packets only; a buffer of any size is gone over once.
TEST(ComDataPacketBounds, APacketHoldsItsSizeAndAReadHandsOverItsLastPackets) {
    kf::testsupport::ensureApplication();
    const QString dezMega(10 * 1024 * 1024, QLatin1Char('7'));
    const QString linhasVazias = QStringLiteral("\r\n").repeated(5 * 1024 * 1024);
    QStringList dezesseisVazios;
    for (int i = 0; i < 16; ++i) dezesseisVazios << QString();
    struct Case {
        const char *name;
        const char *start, *stop;
        QList<QString> reads;
        QList<QStringList> expected; // after each read
    };
    const QString kb(1024, QLatin1Char('k'));
    // In the first case the 99 of the third read still belongs to the cut packet and is dropped
    // with it up to the stop string, so only 12 comes out. In the fourth, the CR seen while
    // dropping must be remembered, or the LF of the next read would not complete the stop string.
    // With 4242 after the flood, the last 16 packets are 15 empty ones and the code.
    const Case cases[] = {
        {"10 MB without an end: its first 1024 at once, the rest dropped up to its end",
         "",
         "\r\n",
         {dezMega, dezMega, QStringLiteral("99\r\n12\r\n")},
         {{QString(1024, QLatin1Char('7'))}, {}, {QStringLiteral("12")}}},
        {"a packet of its size is whole", "", "\r\n", {kb + QStringLiteral("\r\n")}, {{kb}}},
        {"one character more is cut", "", "\r\n", {kb + QStringLiteral("X\r\n5\r\n")}, {{kb, QStringLiteral("5")}}},
        {"the stop string after a cut comes in two reads",
         "",
         "\r\n",
         {kb + QStringLiteral("XY\r"), QStringLiteral("\n5\r\n")},
         {{kb}, {QStringLiteral("5")}}},
        {"5 million empty lines in one read: the last 16", "", "\r\n", {linhasVazias}, {dezesseisVazios}},
        {"a code after a flood of empty lines still arrives",
         "",
         "\r\n",
         {linhasVazias + QStringLiteral("4242\r\n")},
         {dezesseisVazios.mid(1) << QStringLiteral("4242")}},
        {"no stop string: a read of 10 MB is one packet of 1024",
         "",
         "",
         {dezMega},
         {{QString(1024, QLatin1Char('7'))}}},
        {"a start string before a long packet",
         "<",
         ">",
         {QStringLiteral("xx<") + kb + QStringLiteral("ZZ>yy<d>")},
         {{kb, QStringLiteral("d")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case but kept over its reads, as a cut or unfinished packet is state that
        // carries from one read to the next. No port is bound: HandleData is fed directly, which
        // fixes where each read ends.
        TComDataPacket packet(nullptr);
        QStringList packets;
        packet.OnPacket = [&](ui::TObject *, const QString &s) { packets << s; };
        packet.SetStartString(QLatin1String(c.start));
        packet.SetStopString(QLatin1String(c.stop));
        ASSERT_EQ(c.reads.size(), c.expected.size());
        for (qsizetype i = 0; i < c.reads.size(); ++i) {
            SCOPED_TRACE(i);
            packets.clear();
            packet.HandleData(c.reads[i]);
            EXPECT_EQ(packets, c.expected[i]);
        }
    }
}

// Guards a fault: 10 MB of empty lines from a reader tied the editor up for over a minute.
TEST_F(ComDataPacketTest, TenMegabytesFromTheDeviceArriveInBoundedPackets) {
    packet.SetStopString(QStringLiteral("\r\n"));
    ASSERT_NO_THROW(port.Open());
    QByteArray ruido(10 * 1024 * 1024, Qt::Uninitialized);
    // A fixed seed gives the same noise on every run. The product wraps at 32 bits, and the top
    // byte is taken because the low bits of such a generator repeat after short periods.
    quint32 semente = 77;
    for (char &b : ruido) {
        semente = semente * 1103515245u + 12345u;
        b = char(semente >> 24);
    }
    // The device's end is read here, on this thread: the other end writes from its own.
    std::thread escritor([&] {
        pty.write(ruido);
        // The leading CR LF ends whatever packet the noise left open, cut or not, so that 4242
        // stands alone.
        pty.write("\r\n4242\r\n");
    });
    const bool chegou =
        pumpUntil([&] { return !packets.isEmpty() && packets.last() == QLatin1String("4242"); }, 120000);
    // Joined before the checks, as a thread destroyed while still joinable ends the program.
    escritor.join();
    EXPECT_TRUE(chegou);
    for (const QString &p : packets) EXPECT_LE(p.size(), 1024);
}

} // namespace
} // namespace kf::serial
