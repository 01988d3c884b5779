#pragma once
// The serial port component and its packet splitter, over QSerialPort. No thread: the port reads on
// the thread that owns it (the user-interface thread), and every event it raises runs through the
// application's dispatcher, so a handler's exception reaches the application's handler.
//
// Settings are kept by the component; a closed port hands them to the device when it opens, an open
// one at once. The names follow the port as the system knows it: "ttyUSB0", "ttyS1" or a full path.

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Component.h"
#include "platform/ui/Events.h"

#include <QPointer>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

class QSerialPort;

namespace kf::serial {

enum class TDataBits { dbFive, dbSix, dbSeven, dbEight };
enum class TStopBits { sbOneStopBit, sbOne5StopBits, sbTwoStopBits };
enum class TParityBits { prNone, prOdd, prEven, prMark, prSpace };
enum class TFlowControl { fcNone, fcHardware, fcSoftware };

// A port that cannot be opened or refuses a setting; the message is the device's.
class EComPort : public rtl::Exception {
public:
    using Exception::Exception;
};

class TComPort;

// What listens to a port: the packet splitters and the status lights bound to it.
class ComLink {
public:
    virtual ~ComLink();
    TComPort *Port() const { return m_port; }

protected:
    void bindPort(TComPort *port);
    virtual void received(const QString &) {}
    virtual void connectionChanged(bool) {}

private:
    friend class TComPort;
    QPointer<TComPort> m_port;
};

class TComPort : public ui::Component {
public:
    explicit TComPort(ui::Component *owner);
    ~TComPort() override;
    const char *ClassName() const override { return "TComPort"; }

    QString Port() const { return m_portName; }
    void SetPort(const QString &name);
    int BaudRate() const { return m_baudRate; }
    void SetBaudRate(int rate);
    TDataBits DataBits() const { return m_dataBits; }
    void SetDataBits(TDataBits bits);
    TStopBits StopBits() const { return m_stopBits; }
    void SetStopBits(TStopBits bits);
    TParityBits Parity() const { return m_parity; }
    void SetParity(TParityBits parity);
    TFlowControl FlowControl() const { return m_flowControl; }
    void SetFlowControl(TFlowControl flow);

    // Opens the device with the settings; raises EComPort when it cannot. Nothing when open.
    void Open();
    // Nothing when closed.
    void Close();
    bool Connected() const;

    // The settings dialog of the port (TComSetupFrm), shown modal: OK applies its choices, Cancel
    // leaves the port as it was.
    void ShowSetupDialog();

    // The device the component drives; nullptr while closed.
    QSerialPort *device() const { return m_device; }

private:
    friend class ComLink;
    void addLink(ComLink *link);
    void removeLink(ComLink *link);
    void readAvailable();
    void applySettings();
    void notifyConnection(bool connected);

    QString m_portName = QStringLiteral("COM1");
    int m_baudRate = 9600;
    TDataBits m_dataBits = TDataBits::dbEight;
    TStopBits m_stopBits = TStopBits::sbOneStopBit;
    TParityBits m_parity = TParityBits::prNone;
    TFlowControl m_flowControl = TFlowControl::fcNone;
    QSerialPort *m_device = nullptr;
    std::vector<ComLink *> m_links;
};

using TComDataPacketEvent = std::function<void(ui::TObject *Sender, const QString &Str)>;

// Cuts what the port receives into packets: the text between StartString (empty: from the first
// character) and StopString (empty: every read is a packet), both left out, put together across
// reads. A packet whose end has not arrived waits for it; opening or closing the port drops it.
// Two bounds keep a device that sends noise from tying up the thread: a packet holds at most
// MaxPacketSize characters (a longer one is handed over cut to them as soon as they have come, and
// the rest of it, up to its stop string, is dropped), and one read hands over at most
// MaxPacketsPerRead packets, its last ones (the earlier ones of that read are dropped).
class TComDataPacket : public ui::Component, public ComLink {
public:
    explicit TComDataPacket(ui::Component *owner);
    const char *ClassName() const override { return "TComDataPacket"; }

    void SetComPort(TComPort *port) { bindPort(port); }
    QString StartString() const { return m_start; }
    void SetStartString(const QString &start);
    QString StopString() const { return m_stop; }
    void SetStopString(const QString &stop);
    int MaxPacketSize() const { return m_maxPacketSize; }
    void SetMaxPacketSize(int size) { m_maxPacketSize = std::max(1, size); }
    int MaxPacketsPerRead() const { return m_maxPacketsPerRead; }
    void SetMaxPacketsPerRead(int count) { m_maxPacketsPerRead = std::max(1, count); }

    // One call per packet, through the application's dispatcher.
    TComDataPacketEvent OnPacket;

    // Takes received text as the port hands it over.
    void HandleData(const QString &data);

private:
    void received(const QString &data) override { HandleData(data); }
    void connectionChanged(bool) override { reset(); }
    void reset();

    QString m_start, m_stop, m_buffer;
    bool m_inPacket = false;
    bool m_dropping = false; // the rest of a packet cut to its size, up to its stop string
    int m_maxPacketSize = 1024;
    int m_maxPacketsPerRead = 16;
    quint64 m_generation = 0; // moves on at every reset
};

} // namespace kf::serial
