#pragma once
// A pseudo-terminal pair: the device end ("/dev/pts/N") is what the port under test opens, the other
// end is the reader that writes codes and reads back the line settings the device got.

#include <QByteArray>
#include <QString>

#include <functional>

namespace kf::testing {

// What the device's line settings say, as the other end reads them.
struct LineSettings {
    int speed = 0; // bits per second
    bool twoStopBits = false;
    bool rtsCts = false;  // hardware flow control
    bool xonXoff = false; // software flow control (input and output)
};

class PseudoTerminal {
public:
    PseudoTerminal(); // fails the running test when no pair can be made
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // The device's path, as a port name.
    QString device() const { return m_device; }
    // Writes to the device from the other end, as a reader does.
    void write(const QByteArray &bytes);
    LineSettings settings() const;

private:
    int m_master = -1, m_slave = -1;
    QString m_device;
};

// Runs the event loop until done() holds or the time is over; done() is checked between turns.
bool pumpUntil(const std::function<bool()> &done, int milliseconds = 3000);
// Runs the event loop for that long.
void pumpFor(int milliseconds);

} // namespace kf::testing
