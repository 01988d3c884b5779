// The packet splitter on a pseudo-terminal: what a reader writes, in the pieces it arrives in, and
// the packets handed on; an exception of the packet handler reaches the application's handler.

#include "platform/serial/CPort.h"
#include "platform/serial/PseudoTerminal.h"
#include "platform/ui/Application.h"
#include "support/UiTesting.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '"' << l.join(QStringLiteral("\", \"")).toStdString() << '"'; }
QT_END_NAMESPACE

namespace kf::serial {
namespace {

using kf::testing::PseudoTerminal;
using kf::testing::pumpFor;
using kf::testing::pumpUntil;

class ComDataPacketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kf::testsupport::ensureApplication();
        port.SetPort(pty.device());
        packet.SetComPort(&port);
        packet.OnPacket = [this](ui::TObject *sender, const QString &s) {
            EXPECT_EQ(sender, &packet);
            packets << s;
        };
    }
    void TearDown() override { ui::app().OnException = nullptr; }

    PseudoTerminal pty;
    TComPort port{nullptr};
    TComDataPacket packet{nullptr};
    QStringList packets;
};

TEST_F(ComDataPacketTest, WhatTheReaderWritesBecomesPackets)
{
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
            pumpFor(60);
        }
        pumpUntil([&] { return packets.size() >= c.expected.size(); }, 2000);
        pumpFor(30);
        EXPECT_EQ(packets, c.expected);
        port.Close();
    }
}

TEST_F(ComDataPacketTest, ClosingThePortDropsAHalfPacket)
{
    packet.SetStopString(QStringLiteral("\r\n"));
    ASSERT_NO_THROW(port.Open());
    pty.write("123");
    pumpFor(60);
    port.Close();
    ASSERT_NO_THROW(port.Open());
    pty.write("456\r\n");
    ASSERT_TRUE(pumpUntil([&] { return !packets.isEmpty(); }));
    EXPECT_EQ(packets, QStringList{QStringLiteral("456")});
}

TEST_F(ComDataPacketTest, AnExceptionOfThePacketHandlerReachesTheApplicationsHandler)
{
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
    ASSERT_TRUE(pumpUntil([&] { return !packets.isEmpty(); }));
    EXPECT_EQ(handled, QStringList{QStringLiteral("pacote recusado")});
    EXPECT_EQ(packets, QStringList{QStringLiteral("bom")}) << "the packet after the failing one still arrives";
}

} // namespace
} // namespace kf::serial
