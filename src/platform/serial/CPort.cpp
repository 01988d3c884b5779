// The serial port component and its packet splitter.

#include "platform/serial/CPort.h"

// Qt
#include <QSerialPort>

// platform
#include "platform/serial/CPortSetup.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <deque>

namespace kf::serial {

namespace {

// The last enumerator leaves the switch by break, so it shares the final return with a value
// outside the enum: both give Data8, and no path ends without a result. The three conversions
// below are built the same way.
QSerialPort::DataBits qtDataBits(TDataBits bits) {
    switch (bits) {
    case TDataBits::dbFive: return QSerialPort::Data5;
    case TDataBits::dbSix: return QSerialPort::Data6;
    case TDataBits::dbSeven: return QSerialPort::Data7;
    case TDataBits::dbEight: break;
    }
    return QSerialPort::Data8;
}

QSerialPort::StopBits qtStopBits(TStopBits bits) {
    switch (bits) {
    case TStopBits::sbOneStopBit: return QSerialPort::OneStop;
    case TStopBits::sbOne5StopBits: return QSerialPort::OneAndHalfStop;
    case TStopBits::sbTwoStopBits: break;
    }
    return QSerialPort::TwoStop;
}

QSerialPort::Parity qtParity(TParityBits parity) {
    switch (parity) {
    case TParityBits::prNone: return QSerialPort::NoParity;
    case TParityBits::prOdd: return QSerialPort::OddParity;
    case TParityBits::prEven: return QSerialPort::EvenParity;
    case TParityBits::prMark: return QSerialPort::MarkParity;
    case TParityBits::prSpace: break;
    }
    return QSerialPort::SpaceParity;
}

QSerialPort::FlowControl qtFlowControl(TFlowControl flow) {
    switch (flow) {
    case TFlowControl::fcNone: return QSerialPort::NoFlowControl;
    case TFlowControl::fcHardware: return QSerialPort::HardwareControl;
    case TFlowControl::fcSoftware: break;
    }
    return QSerialPort::SoftwareControl;
}

} // namespace

// ComLink

ComLink::~ComLink() {
    // A port that dies first sets m_port to null, so the link calls only a port that still exists,
    // and the port keeps no pointer to a freed link.
    if (m_port) m_port->removeLink(this);
}

// Binding again to the same port returns early and so keeps a half-received packet. A real change
// reports the new port's state at once, since its next notification may be far off; a null port
// counts as disconnected.
void ComLink::bindPort(TComPort *port) {
    if (m_port == port) return;
    if (m_port) m_port->removeLink(this);
    m_port = port;
    if (port) port->addLink(this);
    connectionChanged(port && port->Connected());
}

// TComPort

TComPort::TComPort(ui::Component *owner) : ui::Component(owner), m_device(new QSerialPort(this)) {
    QObject::connect(m_device, &QSerialPort::readyRead, this,
                     [this] { ui::app().Dispatch(this, [this] { readAvailable(); }); });
    // A device that goes away (a reader unplugged) closes the port.
    QObject::connect(m_device, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // Only a ResourceError on an open device closes the port; other errors leave it open.
        if (error == QSerialPort::ResourceError && m_device->isOpen()) ui::app().Dispatch(this, [this] { Close(); });
    });
}

// Detaches the links before closing the device: their destructors then skip removeLink on a port
// that is gone. The links are not told that the connection ended.
TComPort::~TComPort() {
    for (ComLink *link : m_links) link->m_port = nullptr;
    m_links.clear();
    if (m_device->isOpen()) m_device->close();
}

// An open device keeps its old name; the new one takes effect at the next Open, which does nothing
// until the port has been closed.
void TComPort::SetPort(const QString &name) { m_portName = name; }

void TComPort::SetBaudRate(int rate) {
    m_baudRate = rate;
    if (Connected()) applySettings();
}

void TComPort::SetDataBits(TDataBits bits) {
    m_dataBits = bits;
    if (Connected()) applySettings();
}

void TComPort::SetStopBits(TStopBits bits) {
    m_stopBits = bits;
    if (Connected()) applySettings();
}

void TComPort::SetParity(TParityBits parity) {
    m_parity = parity;
    if (Connected()) applySettings();
}

void TComPort::SetFlowControl(TFlowControl flow) {
    m_flowControl = flow;
    if (Connected()) applySettings();
}

bool TComPort::Connected() const { return m_device->isOpen(); }

// The && chain stops at the first setting refused, so errorString describes that one and the
// settings after it are not tried.
void TComPort::applySettings() {
    const bool ok = m_device->setBaudRate(m_baudRate) && m_device->setDataBits(qtDataBits(m_dataBits)) &&
                    m_device->setStopBits(qtStopBits(m_stopBits)) && m_device->setParity(qtParity(m_parity)) &&
                    m_device->setFlowControl(qtFlowControl(m_flowControl));
    if (!ok) throw EComPort(m_portName + QStringLiteral(": ") + m_device->errorString());
}

void TComPort::Open() {
    if (Connected()) return;
    m_device->setPortName(m_portName);
    applySettings(); // kept by the device until it opens
    if (!m_device->open(QIODevice::ReadWrite))
        throw EComPort(m_portName + QStringLiteral(": ") + m_device->errorString());
    // Sent after the device is open, so a link that asks Connected() gets the state it is being
    // told.
    notifyConnection(true);
}

void TComPort::Close() {
    if (!Connected()) return;
    m_device->close();
    notifyConnection(false);
}

void TComPort::ShowSetupDialog() {
    TComSetupFrm dialog(nullptr, *this);
    dialog.DoCreate();
    if (dialog.ShowModal() == ui::mrOk) dialog.Apply();
}

// A link is listed once at most, so it hears each event once.
void TComPort::addLink(ComLink *link) {
    if (std::find(m_links.begin(), m_links.end(), link) == m_links.end()) m_links.push_back(link);
}

void TComPort::removeLink(ComLink *link) {
    m_links.erase(std::remove(m_links.begin(), m_links.end(), link), m_links.end());
}

void TComPort::notifyConnection(bool connected) {
    // The loop walks a copy, and looks each link up in m_links again before the call, because an
    // earlier handler may have freed it. A link bound meanwhile is not in the copy; bindPort has
    // already told it the state.
    const std::vector<ComLink *> links = m_links; // a handler may bind or unbind a link
    for (ComLink *link : links)
        if (std::find(m_links.begin(), m_links.end(), link) != m_links.end()) link->connectionChanged(connected);
}

void TComPort::readAvailable() {
    // Latin-1 maps each byte to one character, so no byte is lost or merged, and packet sizes in
    // characters are also sizes in bytes.
    const QString text = QString::fromLatin1(m_device->readAll());
    if (text.isEmpty()) return;
    const std::vector<ComLink *> links = m_links;
    for (ComLink *link : links)
        if (std::find(m_links.begin(), m_links.end(), link) != m_links.end()) link->received(text);
}

// TComDataPacket

TComDataPacket::TComDataPacket(ui::Component *owner) : ui::Component(owner) {}

// Raising the generation makes a HandleData that is still delivering packets stop after the
// current handler.
void TComDataPacket::reset() {
    m_buffer.clear();
    m_inPacket = false;
    m_dropping = false;
    ++m_generation;
}

void TComDataPacket::SetStartString(const QString &start) {
    m_start = start;
    reset();
}

void TComDataPacket::SetStopString(const QString &stop) {
    m_stop = stop;
    reset();
}

// Scans with at as the read position, while m_inPacket and m_dropping carry the state from one
// read to the next. With start "<" and stop ">", the read "x<12" leaves "12" in the buffer; "3>y"
// then makes it "123>y", which yields "123" and drops the "y".
void TComDataPacket::HandleData(const QString &data) {
    m_buffer += data;
    // The packets of this read, the last ones only; the buffer is gone over once and what it has
    // taken is removed at the end.
    std::deque<QString> packets;
    const auto take = [&](qsizetype from, qsizetype size) {
        packets.push_back(m_buffer.mid(from, size));
        if (packets.size() > std::size_t(m_maxPacketsPerRead)) packets.pop_front();
    };
    qsizetype at = 0;
    for (;;) {
        if (m_dropping) {
            const qsizetype end = m_buffer.indexOf(m_stop, at);
            // With the stop string CR LF, one character is kept, so a CR that ends this read can
            // pair with the LF of the next. The max keeps at from moving back over text already
            // taken.
            if (end < 0) {
                // Only what may still become the stop string is kept.
                at = std::max(at, m_buffer.size() - (m_stop.size() - 1));
                break;
            }
            at = end + m_stop.size();
            m_dropping = false;
            m_inPacket = false;
        }
        if (!m_inPacket) {
            if (!m_start.isEmpty()) {
                const qsizetype begin = m_buffer.indexOf(m_start, at);
                if (begin < 0) {
                    // Only what may still become the start string is kept.
                    at = std::max(at, m_buffer.size() - (m_start.size() - 1));
                    break;
                }
                at = begin + m_start.size();
            }
            m_inPacket = true;
        }
        // Without a stop string the read itself ends the packet: of 1500 characters with a limit
        // of 1024, the first 1024 are handed over and 476 are dropped.
        if (m_stop.isEmpty()) {
            if (at >= m_buffer.size()) break;
            take(at, std::min<qsizetype>(m_buffer.size() - at, m_maxPacketSize));
            at = m_buffer.size();
            m_inPacket = false;
            continue;
        }
        const qsizetype end = m_buffer.indexOf(m_stop, at);
        if (end >= 0 && end - at <= m_maxPacketSize) {
            take(at, end - at);
            at = end + m_stop.size();
            m_inPacket = false;
            continue;
        }
        // No end yet: the packet waits for it, unless it has grown past its size.
        if (m_buffer.size() - at <= m_maxPacketSize) break;
        // Reached with no stop string in sight or with one too far off. With a limit of 4 and stop
        // ">", "abcdef>" gives "abcd", and the dropping branch then skips "ef>".
        take(at, m_maxPacketSize);
        at += m_maxPacketSize;
        m_dropping = true;
    }
    // Trimmed before any handler runs, so data that arrives during a handler is appended to a
    // buffer without the packets already taken.
    m_buffer.remove(0, at);

    // A handler may close the port, change the strings (the rest of the read goes with the buffer)
    // or free this splitter with its form.
    const QPointer<TComDataPacket> self(this);
    const quint64 generation = m_generation;
    for (const QString &packet : packets) {
        ui::app().Dispatch(this, [this, &packet] {
            if (OnPacket) OnPacket(this, packet);
        });
        // self is tested first, since m_generation can't be read once the splitter is freed.
        if (!self || m_generation != generation) return;
    }
}

} // namespace kf::serial
