// The serial bar-code reader of the modality editor: the port opened with the workstation's settings,
// each code read placed in the paying bank's bar-code edit, the reader button and the status lights.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// platform
#include "platform/db/Field.h"
#include "platform/rtl/Text.h"
#include "platform/serial/CPort.h"
#include "platform/serial/CPortCtl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/RotinasBancoDados.h"

#include <algorithm>
#include <optional>

namespace kf::modality {

namespace {

using serial::TDataBits;
using serial::TFlowControl;
using serial::TParityBits;
using serial::TStopBits;

// The settings row's values and the port setting each gives; a row without a stored value is what
// any other value gives. A setting with no such row keeps the port's current value.
enum class Ajuste : std::uint8_t { Velocidade, BitsDados, BitsParada, Paridade, ControleFluxo };
// One table serves the baud rate and four enums, so the port value is kept as a plain int. The
// caller casts it back to the enum that belongs to the Ajuste it asked for; no type check ties the
// two together, so both must change in step.
struct ValorAjuste {
    Ajuste ajuste;
    const char *armazenado; // nullptr: any value not listed
    int porta;
};
constexpr ValorAjuste kMapeamento[] = {
    {Ajuste::Velocidade, "2400", 2400},
    {Ajuste::Velocidade, "4800", 4800},
    {Ajuste::Velocidade, "9600", 9600},
    {Ajuste::Velocidade, "14400", 14400},
    {Ajuste::Velocidade, "19200", 19200},
    {Ajuste::Velocidade, "38400", 38400},
    {Ajuste::BitsDados, "5", int(TDataBits::dbFive)},
    {Ajuste::BitsDados, "6", int(TDataBits::dbSix)},
    {Ajuste::BitsDados, "7", int(TDataBits::dbSeven)},
    {Ajuste::BitsDados, "8", int(TDataBits::dbEight)},
    {Ajuste::BitsParada, "1", int(TStopBits::sbOneStopBit)},
    {Ajuste::BitsParada, "1.5", int(TStopBits::sbOne5StopBits)},
    {Ajuste::BitsParada, nullptr, int(TStopBits::sbTwoStopBits)},
    {Ajuste::Paridade, "Nenhum", int(TParityBits::prNone)},
    {Ajuste::Paridade, "Par", int(TParityBits::prEven)},
    {Ajuste::Paridade, "Ímpar", int(TParityBits::prOdd)},
    {Ajuste::Paridade, "Marca", int(TParityBits::prMark)},
    {Ajuste::Paridade, nullptr, int(TParityBits::prSpace)},
    {Ajuste::ControleFluxo, "Nenhum", int(TFlowControl::fcNone)},
    {Ajuste::ControleFluxo, "Hardware", int(TFlowControl::fcHardware)},
    {Ajuste::ControleFluxo, "Software", int(TFlowControl::fcSoftware)},
};

// Numbers are compared as numbers, texts exactly (case included).
bool mesmoValor(Ajuste ajuste, const db::Field &campo, const char *armazenado) {
    // The texts are UTF-8: read as Latin-1, the "Í" of "Ímpar" would become two characters and odd
    // parity would never match.
    const QString valor = QString::fromUtf8(armazenado);
    if (ajuste == Ajuste::Paridade || ajuste == Ajuste::ControleFluxo) return campo.AsString() == valor;
    return campo.AsFloat() == valor.toDouble();
}

// The port setting the row's value gives, or nothing.
std::optional<int> ajusteDoValor(Ajuste ajuste, const db::Field &campo) {
    // The catch-all is only remembered while the scan goes on, so an exact match wins wherever the
    // catch-all row stands in the table.
    std::optional<int> outro;
    for (const ValorAjuste &v : kMapeamento) {
        if (v.ajuste != ajuste) continue;
        if (!v.armazenado)
            outro = v.porta;
        else if (mesmoValor(ajuste, campo, v.armazenado))
            return v.porta;
    }
    // Two stop bits show the catch-all: 2 equals neither 1 nor 1.5, so sbTwoStopBits comes back. A
    // speed of 57600 matches no row and Velocidade has no catch-all, so the result is empty and
    // the caller leaves the baud rate alone.
    return outro;
}

// Where a packet goes by the paying bank, whether the modality is "11" and, for 237, the layout.
enum class Quando : std::uint8_t { Sempre, Tributo, Outra };
enum class Leiaute : std::uint8_t { Qualquer, Cnab240, Outro };
struct DestinoPacote {
    int banco;
    Quando modalidade;
    Leiaute leiaute;
    const char *edit;
};
// The rows of one bank exclude each other, so their order does not decide the result. A bank split
// by modality needs both a Tributo and an Outra row, otherwise one of the two cases finds no edit.
// The names must match the form's components, since the edit is looked up by name at run time.
constexpr DestinoPacote kDestinos[] = {
    {1, Quando::Sempre, Leiaute::Qualquer, "edtCodBarBB"},
    {33, Quando::Tributo, Leiaute::Qualquer, "edtCodBarraSantanderCtaTriComCodigoBarra"},
    {33, Quando::Outra, Leiaute::Qualquer, "edtCodBarSantander"},
    {41, Quando::Tributo, Leiaute::Qualquer, "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
    {41, Quando::Outra, Leiaute::Qualquer, "edtBanrisulCodBarraTT"},
    {237, Quando::Tributo, Leiaute::Cnab240, "edtCodBarraBradescoCtaTriComCodigoBarra"},
    {237, Quando::Outra, Leiaute::Cnab240, "edtCodBarBradesco"},
    {237, Quando::Sempre, Leiaute::Outro, "ed_Codigo_Barra"},
    {341, Quando::Sempre, Leiaute::Qualquer, "edtCodBarItau"},
    {356, Quando::Sempre, Leiaute::Qualquer, "edtCodBarReal"},
    {399, Quando::Sempre, Leiaute::Qualquer, "edtCodBarHSBC"},
    {409, Quando::Sempre, Leiaute::Qualquer, "edtCodBarUnb"},
    {422, Quando::Sempre, Leiaute::Qualquer, "edtSafraCodBarraTT"},
    {637, Quando::Tributo, Leiaute::Qualquer, "EdtCodBarraSofisaCtaTriComCodigoBarra"},
    {637, Quando::Outra, Leiaute::Qualquer, "edtSofisaCodBarraTT"},
    {745, Quando::Sempre, Leiaute::Qualquer, "edtCodBarCtb"},
    {756, Quando::Tributo, Leiaute::Qualquer, "EdtCodBarraSicoobCtaTriComCodigoBarra"},
    {756, Quando::Outra, Leiaute::Qualquer, "EdtCodBarraSicoob"},
};

using Form = TF_Titulo_Pagar_Detalhe_Modalidade;
using HandlerLuz = void (Form::*)(ui::TObject *, serial::TLedState);

// Each light, the handler of its changes and the label beside it.
struct LuzLeitor {
    const char *luz;
    HandlerLuz handler;
    const char *rotulo;
};
// Several lights share a handler, which works because the label is chosen by the sender's name and
// not by the handler that was called. A new light needs a row here to be joined to the port, to
// get its handler and to find its label.
const LuzLeitor kLuzes[] = {
    {"ComLed1", &Form::ComLed1Change, "lblCodBarBrd"},
    {"ComLed2", &Form::ComLed2Change, "lblCodBarHSBC"},
    {"ComLed3", &Form::ComLed3Change, "lblCodBarBrasil"},
    {"ComLed4", &Form::ComLed4Change, "lblCodBarraReal"},
    {"ComLed5", &Form::ComLed5Change, "lblCodBarraUnb"},
    {"ComLed6", &Form::ComLed6Change, "lblCodBarraCtb"},
    {"ComLed7", &Form::ComLed7Change, "lblCodBarraItau"},
    {"ComLed8", &Form::ComLed8Change, "lblCodBarraSantander"},
    {"ComLed9", &Form::ComLed7Change, "Label235"},
    {"ComLed10", &Form::ComLed7Change, "Label263"},
    {"ComLed11", &Form::ComLed7Change, "Label269"},
    {"ComLed12", &Form::ComLed1Change, "lblSofisaLeitorCodBarraDesativado"},
    {"ComLed13", &Form::ComLed1Change, "lblBanrisulLeitorCodBarraDesativado"},
    {"ComLed14", &Form::ComLed1Change, "lblSafraLeitorCodBarraDesativado"},
    {"ComLedSicoob", &Form::ComLedSicoobChange, "LblCodBarSicoob"},
    {"ComLedCtoSicoob", &Form::ComLedCtoSicoobChange, "LblCodBarCtoSicoob"},
};

// A bar-code reader sends digits: a bar code or a typeable line, 48 digits at most. Anything else is
// noise on the line or a device that is no bar-code reader.
bool ehCodigoDeBarras(const QString &codigo) {
    // The range test is narrower than QChar::isDigit, which also accepts the decimal digits of
    // other scripts. Dots or spaces inside a typeable line make it fail, as does a 49th digit.
    return codigo.size() <= 48 &&
           std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// The choice depends on the three arguments alone, with no form or table involved. The result
// points to a string literal, so the caller neither frees it nor has to copy it.
const char *DestinoDoPacote(int banco, bool tributo, bool cnab240) {
    for (const DestinoPacote &d : kDestinos) {
        if (d.banco != banco) continue;
        if ((d.modalidade == Quando::Tributo && !tributo) || (d.modalidade == Quando::Outra && tributo)) continue;
        // Bank 237 with tributo true and cnab240 false shows both filters at work: its first row
        // falls here for the layout, its second falls above for the modality, and the Sempre/Outro
        // row gives "ed_Codigo_Barra".
        if ((d.leiaute == Leiaute::Cnab240 && !cnab240) || (d.leiaute == Leiaute::Outro && cnab240)) continue;
        return d.edit;
    }
    return nullptr;
}

// Must run before wireLeitor and AbreLeitorCodBar, which use the port and the packet component
// without a null check. The values set here stay in force for each setting that the workstation's
// row does not replace.
void TF_Titulo_Pagar_Detalhe_Modalidade::createLeitor() {
    ComPortLeitor = new serial::TComPort(this); // the form frees it
    ComPortLeitor->SetName(QStringLiteral("ComPortLeitor"));
    ComPortLeitor->SetPort(QStringLiteral("COM2"));
    ComPortLeitor->SetBaudRate(9600);
    ComPortLeitor->SetParity(TParityBits::prNone);
    ComPortLeitor->SetStopBits(TStopBits::sbOneStopBit);
    ComPortLeitor->SetDataBits(TDataBits::dbEight);
    ComPortLeitor->SetFlowControl(TFlowControl::fcHardware); // output CTS, RTS handshake
    ComDataPacketLeitor = new serial::TComDataPacket(this);
    ComDataPacketLeitor->SetName(QStringLiteral("ComDataPacketLeitor"));
    ComDataPacketLeitor->SetComPort(ComPortLeitor);
    // A light that is not on the form yet is passed over and stays without a port, so the lights
    // have to exist by the time this runs.
    for (const LuzLeitor &l : kLuzes)
        if (auto *luz = Componente<serial::TComLed>(*this, l.luz)) luz->SetComPort(ComPortLeitor);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::wireLeitor() {
    ComDataPacketLeitor->OnPacket = [this](ui::TObject *s, const QString &str) { ComDataPacketLeitorPacket(s, str); };
    // Each closure copies its handler out of the row, and the doubled parentheses of the call are
    // what a pointer to member needs. The closures keep a bare this, so they may run only while
    // the form lives.
    for (const LuzLeitor &l : kLuzes)
        if (auto *luz = Componente<serial::TComLed>(*this, l.luz))
            luz->OnChange = [this, h = l.handler](ui::TObject *s, serial::TLedState st) { (this->*h)(s, st); };
}

// Closes the port, loads this workstation's row and reopens the port with it, so it can be called
// again after the settings change. Values set before a failure stay on the port, as nothing is
// rolled back.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodBar() {
    try {
        // The port is closed before anything else, so the new settings go onto a closed port and
        // the Open at the end starts from them.
        if (ComPortLeitor->Connected()) ComPortLeitor->Close();
        db::Query &q = *Q_ParametroPerifericos;
        q.Close();
        q.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(foundation::EmpresaAtual().toInt());
        // The station name is searched in upper case: "caixa01" looks for "CAIXA01", so a row must
        // be stored in a form that matches that.
        q.ParamByName(QStringLiteral("estacao")).SetAsString(foundation::NomeEstacao().toUpper());
        q.Open();
        // A workstation with no row counts as one without a reader: the port stays closed and the
        // user gets no message.
        if (q.IsEmpty()) return;
        ComPortLeitor->SetPort(q.FieldByName(QStringLiteral("porta_leitor")).AsString());
        if (auto v = ajusteDoValor(Ajuste::Velocidade, q.FieldByName(QStringLiteral("bits_segundos_leitor"))))
            ComPortLeitor->SetBaudRate(*v);
        if (auto v = ajusteDoValor(Ajuste::BitsDados, q.FieldByName(QStringLiteral("bits_dados_leitor"))))
            ComPortLeitor->SetDataBits(TDataBits(*v));
        if (auto v = ajusteDoValor(Ajuste::BitsParada, q.FieldByName(QStringLiteral("Bits_Parada_leitor"))))
            ComPortLeitor->SetStopBits(TStopBits(*v));
        if (auto v = ajusteDoValor(Ajuste::Paridade, q.FieldByName(QStringLiteral("Paridade_leitor"))))
            ComPortLeitor->SetParity(TParityBits(*v));
        if (auto v = ajusteDoValor(Ajuste::ControleFluxo, q.FieldByName(QStringLiteral("Controle_Fluxo_leitor"))))
            ComPortLeitor->SetFlowControl(TFlowControl(*v));
        ComDataPacketLeitor->SetStartString(QString());
        // The packet component takes CR LF as the end of a code, so the reader has to send both
        // characters after each one. It is set before Open so that the first code is already cut
        // this way.
        ComDataPacketLeitor->SetStopString(QStringLiteral("\r\n"));
        ComPortLeitor->Open();
    } catch (...) {
        // Failures of the settings query land here as well as those of the port, so this message
        // can also stand for a database problem.
        ui::MessageDlg(QString::fromUtf8("Problemas ao abrir conexão com o leitor de CodBar!\r\n"
                                         "Verifique as suas configurações no cadastro de parâmetros ou no botão "
                                         "\"Leitor\" desta Tela!"),
                       ui::TMsgDlgType::mtError, ui::mbOK);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(ui::TObject *, const QString &Str) {
    const QString codigo = rtl::Trim(Str);
    // This test comes before the check of the code, so with no open table even noise on the line
    // is dropped without a message.
    if (!MainTable || !MainTable->Active()) return;
    if (!ehCodigoDeBarras(codigo)) {
        ui::MessageDlg(
            QString::fromUtf8("Atenção!\rO leitor de CodBar da porta %1 enviou um texto que não é um código de "
                              "barras: nada foi lido.")
                .arg(ComPortLeitor->Port()),
            ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    const int banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger();
    const bool tributo =
        MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString() == QLatin1String("11");
    // The layout changes the result for bank 237 alone; the rows of the other banks accept any
    // layout.
    const char *nome = DestinoDoPacote(banco, tributo, leiaute_pagfor == QLatin1String("CNAB 240"));
    // The edit is null both when the bank has no row and when the form has no edit of that name,
    // so the message below covers the two cases.
    auto *edit = nome ? dynamic_cast<ui::TCustomEdit *>(FindComponent(QLatin1String(nome))) : nullptr;
    if (!edit) {
        ui::MessageDlg(QString::fromUtf8("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"),
                       ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    // This only places the text. The routine that treats the code is bound to the edit's OnExit in
    // the wiring table, where each edit of kDestinos has such a row.
    edit->SetText(codigo);
}

// Lets the user change the port's settings by hand. They live in the port component only: nothing
// is written to the settings table, and the next AbreLeitorCodBar applies the stored row over
// them.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(ui::TObject *) {
    try {
        if (ComPortLeitor->Connected()) ComPortLeitor->Close();
        ComPortLeitor->ShowSetupDialog();
        // The dialog's outcome is not looked at, so the port is opened after a cancel too, with
        // the settings it then has.
        if (!ComPortLeitor->Connected()) ComPortLeitor->Open();
    } catch (...) {
        // The reader button reports no port error.
    }
}

// Finds the row whose light has the sender's name and writes the state in that row's label. A
// sender that is no component, or whose name is not in kLuzes, changes nothing, and any state
// other than lsOn reads as "desativado".
void TF_Titulo_Pagar_Detalhe_Modalidade::mostraEstadoLeitor(ui::TObject *Sender, serial::TLedState AState) {
    auto *luz = dynamic_cast<ui::Component *>(Sender);
    if (!luz) return;
    for (const LuzLeitor &l : kLuzes) {
        if (luz->Name() != QLatin1String(l.luz)) continue;
        if (auto *rotulo = Componente<ui::TLabel>(*this, l.rotulo))
            rotulo->SetCaption(AState == serial::TLedState::lsOn ? QStringLiteral("Leitor CodBar ativado")
                                                                 : QStringLiteral("Leitor CodBar desativado"));
        return;
    }
}

// Also serves ComLed12, ComLed13 and ComLed14. Passing the Sender on is what keeps their labels
// apart.
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change(ui::TObject *Sender, serial::TLedState AState) {
    mostraEstadoLeitor(Sender, AState);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed2Change(ui::TObject *Sender, serial::TLedState AState) {
    mostraEstadoLeitor(Sender, AState);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed3Change(ui::TObject *Sender, serial::TLedState AState) {
    mostraEstadoLeitor(Sender, AState);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed4Change(ui::TObject *Sender, serial::TLedState AState) {
    mostraEstadoLeitor(Sender, AState);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed5Change(ui::TObject *Sender, serial::TLedState AState) {
    mostraEstadoLeitor(Sender, AState);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed6Change(ui::TObject *Sender, serial::TLedState AState) {
    mostraEstadoLeitor(Sender, AState);
}
// Also serves ComLed9, ComLed10 and ComLed11, each with its own label in kLuzes.
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change(ui::TObject *Sender, serial::TLedState AState) {
    mostraEstadoLeitor(Sender, AState);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLed8Change(ui::TObject *Sender, serial::TLedState AState) {
    mostraEstadoLeitor(Sender, AState);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedSicoobChange(ui::TObject *Sender, serial::TLedState AState) {
    mostraEstadoLeitor(Sender, AState);
}
void TF_Titulo_Pagar_Detalhe_Modalidade::ComLedCtoSicoobChange(ui::TObject *Sender, serial::TLedState AState) {
    mostraEstadoLeitor(Sender, AState);
}

} // namespace kf::modality
