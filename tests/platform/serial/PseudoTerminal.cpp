#include "tests/platform/serial/PseudoTerminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace kf::testing {

// The speed as the driver keeps it (in PseudoTerminalSpeed.cpp: the kernel's own termios, which
// also holds rates that have no B constant, such as 14400).
int DeviceSpeed(int fd);

PseudoTerminal::PseudoTerminal() {
    char name[128] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "openpty failed";
        return;
    }
    m_device = QString::fromLocal8Bit(name);
}

PseudoTerminal::~PseudoTerminal() {
    if (m_slave >= 0) ::close(m_slave);
    if (m_master >= 0) ::close(m_master);
}

void PseudoTerminal::write(const QByteArray &bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        ASSERT_GT(n, 0) << "writing to the pseudo-terminal failed";
        done += n;
    }
}

LineSettings PseudoTerminal::settings() const {
    termios t{};
    LineSettings s;
    // The other end reads the device's settings: the pair shares one line.
    if (tcgetattr(m_master, &t) != 0) {
        ADD_FAILURE() << "tcgetattr failed";
        return s;
    }
    s.speed = DeviceSpeed(m_master);
    s.twoStopBits = (t.c_cflag & CSTOPB) != 0;
    s.rtsCts = (t.c_cflag & CRTSCTS) != 0;
    s.xonXoff = (t.c_iflag & IXON) && (t.c_iflag & IXOFF);
    return s;
}

bool pumpUntil(const std::function<bool()> &done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

void pumpFor(int milliseconds) {
    pumpUntil([] { return false; }, milliseconds);
}

} // namespace kf::testing
