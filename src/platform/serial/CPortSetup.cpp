// The settings dialog of a serial port.

#include "platform/serial/CPortSetup.h"

// Qt
#include <QSerialPortInfo>

namespace kf::serial {

// The list lives as long as the program, so the reference stays valid. The constructor adds a
// port's unlisted rate to its own copy, not here.
const QList<int> &TComSetupFrm::BaudRates() {
    static const QList<int> rates = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200};
    return rates;
}

// The position of each caption must equal the value of its enumerator, because the constructor
// selects by int(value) and Apply casts the index back: "8" is at 3, which is dbEight. The three
// lists below follow the same rule.
QStringList TComSetupFrm::DataBitsNames() {
    return {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
}
QStringList TComSetupFrm::StopBitsNames() { return {QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2")}; }
QStringList TComSetupFrm::ParityNames() {
    return {QStringLiteral("Nenhum"), QString::fromUtf8("Ímpar"), QStringLiteral("Par"), QStringLiteral("Marca"),
            QString::fromUtf8("Espaço")};
}
QStringList TComSetupFrm::FlowControlNames() {
    return {QStringLiteral("Nenhum"), QStringLiteral("Hardware"), QStringLiteral("Software")};
}

TComSetupFrm::TComSetupFrm(ui::Component *owner, TComPort &port) : ui::Form(owner), m_port(&port) {
    SetName(QStringLiteral("ComSetupFrm"));
    SetCaption(QStringLiteral("Configurações da porta serial"));
    SetBorderStyle(ui::TFormBorderStyle::bsDialog);
    SetPosition(ui::TPosition::poScreenCenter);
    SetClientSize(300, 230);

    QStringList portas;
    for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts()) portas << p.portName();
    // The port's current name is put first when the system does not list it, so indexOf finds it
    // and opening the dialog does not change the choice.
    if (!portas.contains(port.Port())) portas.prepend(port.Port());
    Combo1 = combo("Combo1", QStringLiteral("Porta"), 0, portas, int(portas.indexOf(port.Port())));
    QStringList velocidades;
    for (int r : BaudRates()) velocidades << QString::number(r);
    // An unlisted rate goes to the end: 31250 would get index 13, after the 13 standard rates at 0
    // to 12.
    if (!BaudRates().contains(port.BaudRate())) velocidades << QString::number(port.BaudRate());
    Combo2 = combo("Combo2", QStringLiteral("Bits por segundo"), 1, velocidades,
                   int(velocidades.indexOf(QString::number(port.BaudRate()))));
    Combo2->SetStyle(ui::TComboBoxStyle::csDropDownList);
    Combo3 = combo("Combo3", QStringLiteral("Bits de dados"), 2, DataBitsNames(), int(port.DataBits()));
    Combo4 = combo("Combo4", QStringLiteral("Bits de parada"), 3, StopBitsNames(), int(port.StopBits()));
    Combo5 = combo("Combo5", QStringLiteral("Paridade"), 4, ParityNames(), int(port.Parity()));
    Combo6 = combo("Combo6", QStringLiteral("Controle de fluxo"), 5, FlowControlNames(), int(port.FlowControl()));
    for (ui::TComboBox *c : {Combo3, Combo4, Combo5, Combo6}) c->SetStyle(ui::TComboBoxStyle::csDropDownList);

    Button1 = new ui::TButton(this); // the form frees its controls
    Button1->SetName(QStringLiteral("Button1"));
    Button1->SetParent(this);
    Button1->SetCaption(QStringLiteral("OK"));
    // ShowSetupDialog compares the modal result with this value and calls Apply only when they
    // match.
    Button1->SetModalResult(ui::mrOk);
    Button1->SetBounds(130, 195, 75, 25);
    Button2 = new ui::TButton(this);
    Button2->SetName(QStringLiteral("Button2"));
    Button2->SetParent(this);
    Button2->SetCaption(QStringLiteral("Cancelar"));
    Button2->SetModalResult(ui::mrCancel);
    Button2->SetBounds(215, 195, 75, 25);
}

// Rows are 30 pixels apart from 10 down: row 5 starts at 160 and ends at 181, above the buttons at
// 195. A seventh row would run into them.
ui::TComboBox *TComSetupFrm::combo(const char *name, const QString &caption, int row, const QStringList &items,
                                   int index) {
    const int top = 10 + row * 30;
    auto *label = new ui::TLabel(this); // the form frees its controls
    label->SetName(QStringLiteral("Label%1").arg(row + 1));
    label->SetParent(this);
    label->SetCaption(caption);
    label->SetBounds(10, top + 3, 120, 17);
    auto *c = new ui::TComboBox(this);
    c->SetName(QLatin1String(name));
    c->SetParent(this);
    c->SetItems(items);
    // Set after the items, since the index refers to them.
    c->SetItemIndex(index);
    c->SetBounds(140, top, 150, 21);
    return c;
}

// On an open port each setter acts on the device at once, so a refusal raises from that setter and
// the ones after it do not run. A new port name waits for the next Open.
void TComSetupFrm::Apply() {
    if (!m_port) return;
    TComPort &port = *m_port;
    const QString nome = Combo1->Text().trimmed();
    // A blank name keeps the port's present one.
    if (!nome.isEmpty()) port.SetPort(nome);
    bool ok = false;
    const int rate = Combo2->Text().toInt(&ok);
    // Text that is no number, or a rate of zero or less, leaves the rate unchanged.
    if (ok && rate > 0) port.SetBaudRate(rate);
    // An index of -1 means nothing is selected, and the port keeps its setting.
    if (Combo3->ItemIndex() >= 0) port.SetDataBits(TDataBits(Combo3->ItemIndex()));
    if (Combo4->ItemIndex() >= 0) port.SetStopBits(TStopBits(Combo4->ItemIndex()));
    if (Combo5->ItemIndex() >= 0) port.SetParity(TParityBits(Combo5->ItemIndex()));
    if (Combo6->ItemIndex() >= 0) port.SetFlowControl(TFlowControl(Combo6->ItemIndex()));
}

} // namespace kf::serial
