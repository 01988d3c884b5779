// The modality editor's serial bar-code reader on a pseudo-terminal: the port opened with the
// station's settings row, where each code read goes, the reader button and the sixteen lights.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "tests/payables/ListaFixture.h"
#include "tests/platform/serial/PseudoTerminal.h"

#include "LinhaModalidade.h"

#include "platform/db/DataSource.h"
#include "platform/db/UpdateSQL.h"
#include "platform/serial/CPort.h"
#include "platform/serial/CPortCtl.h"
#include "platform/serial/CPortSetup.h"
#include "platform/ui/StdCtrls.h"

#include <QSerialPort>
#include <QSqlRecord>

#include <functional>
#include <thread>

namespace kf::modality {
namespace {

using kf::payables::testing::ListaTest;
using kf::testing::PseudoTerminal;
using kf::ui::DialogRecord;
using serial::TDataBits;
using serial::TFlowControl;
using serial::TLedState;
using serial::TParityBits;
using serial::TStopBits;

// Holds UTF-8 text, so the tests turn it into a string with QString::fromUtf8; QLatin1String would
// garble the accented letters. Lines here are split by \r\n, while kSemBanco uses a lone \r, and
// the text has to match to the character.
const char *const kErroLeitor =
    "Problemas ao abrir conexão com o leitor de CodBar!\r\nVerifique as suas configurações no "
    "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!";
// Expected when a code arrives and the modality's bank is 0, 999 or null. A null MainTable gives
// no message at all.
const char *const kSemBanco = "Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!";

// Every edit a code can be read into.
const char *const kEditsLeitor[] = {
    "edtCodBarBB",
    "edtCodBarraSantanderCtaTriComCodigoBarra",
    "edtCodBarSantander",
    "EdtCodBarraBanrisulCtaTriComCodigoBarra",
    "edtBanrisulCodBarraTT",
    "edtCodBarraBradescoCtaTriComCodigoBarra",
    "edtCodBarBradesco",
    "ed_Codigo_Barra",
    "edtCodBarItau",
    "edtCodBarReal",
    "edtCodBarHSBC",
    "edtCodBarUnb",
    "edtSafraCodBarraTT",
    "EdtCodBarraSofisaCtaTriComCodigoBarra",
    "edtSofisaCodBarraTT",
    "edtCodBarCtb",
    "EdtCodBarraSicoobCtaTriComCodigoBarra",
    "EdtCodBarraSicoob",
};

// Each light, the handler the form gives it and the label beside it.
using Handler = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(ui::TObject *, TLedState);
// Ties a light to the label it drives. The handler column repeats: ComLed1Change also serves
// ComLed12, 13 and 14, and ComLed7Change also serves ComLed9, 10 and 11, so such a handler has to
// pick its label from the sender it is passed.
struct Luz {
    // Component names are looked up with FindComponent at run time, so a renamed control shows up
    // as a failing test, not as a compile error.
    const char *luz;
    Handler handler;
    const char *rotulo;
};
// Sixteen rows, each with a different label. EachLightChangesItsOwnLabel tells rows apart by their
// address in this array, so it must walk the array by reference and not by copy.
const Luz kLuzes[] = {
    {"ComLed1", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change, "lblCodBarBrd"},
    {"ComLed2", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed2Change, "lblCodBarHSBC"},
    {"ComLed3", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed3Change, "lblCodBarBrasil"},
    {"ComLed4", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed4Change, "lblCodBarraReal"},
    {"ComLed5", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed5Change, "lblCodBarraUnb"},
    {"ComLed6", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed6Change, "lblCodBarraCtb"},
    {"ComLed7", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change, "lblCodBarraItau"},
    {"ComLed8", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed8Change, "lblCodBarraSantander"},
    {"ComLed9", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change, "Label235"},
    {"ComLed10", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change, "Label263"},
    {"ComLed11", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed7Change, "Label269"},
    {"ComLed12", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change, "lblSofisaLeitorCodBarraDesativado"},
    {"ComLed13", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change, "lblBanrisulLeitorCodBarraDesativado"},
    {"ComLed14", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLed1Change, "lblSafraLeitorCodBarraDesativado"},
    {"ComLedSicoob", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLedSicoobChange, "LblCodBarSicoob"},
    {"ComLedCtoSicoob", &TF_Titulo_Pagar_Detalhe_Modalidade::ComLedCtoSicoobChange, "LblCodBarCtoSicoob"},
};

// The station's settings row; a null entry is a null column.
struct Linha {
    // QVariant lets one field hold a number, a text or nothing: the stop bits come as 1, 2 and
    // also 1.5, and a default-made QVariant() is bound as a null column.
    QVariant porta, velocidade, dados, parada, paridade, fluxo;
};

// The port's settings as the component keeps them.
struct Ajustes {
    // Compared as a whole through the defaulted operator==, so one EXPECT_EQ covers all six
    // settings. A setting added here is compared at once, but PrintTo must be extended by hand to
    // show it.
    QString porta;
    int velocidade;
    TDataBits dados;
    TStopBits parada;
    TParityBits paridade;
    TFlowControl fluxo;
    bool operator==(const Ajustes &) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Ajustes; otherwise a failed comparison prints raw bytes. The enums are scoped and do not stream,
// hence the casts to int.
void PrintTo(const Ajustes &a, std::ostream *os) {
    *os << a.porta.toStdString() << ' ' << a.velocidade << " dados " << int(a.dados) << " parada " << int(a.parada)
        << " paridade " << int(a.paridade) << " fluxo " << int(a.fluxo);
}

// Builds a fresh editor over a stored modality row for every test, with the station name taken
// from the ClientName environment variable. The tests write the station's settings row with linha,
// drive the form, then read the port, the edits and the labels back.
class LeitorModalidadeTest : public ListaTest {
protected:
    // The base fixture comes first because the rest needs its database. ClientName is saved before
    // it is overwritten, and the mixed case of the new value makes every test depend on the
    // station being matched in upper case.
    void SetUp() override {
        ListaTest::SetUp();
        // Kept apart from the value because qgetenv returns an empty array both for an unset
        // variable and for one set to nothing. TearDown needs the difference to choose between
        // qputenv and qunsetenv.
        hadClient = qEnvironmentVariableIsSet("ClientName");
        savedClient = qgetenv("ClientName");
        qputenv("ClientName", "Estacao-Leitor");
        // Fills q, upd and ds, which the fixture then owns and deletes in TearDown.
        kf::modality::testing::AbreLinhaGravada(3401, q, upd, ds);
        TituloParaModalidade titulo;
        titulo.Q_Titulo_Modalidade = q;
        titulo.DS_Titulo_Modalidade = ds;
        form = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(nullptr, titulo);
        form->MainTable = q;
        // Puts the row in edit mode, so that campo(...).SetValue can change the bank and the
        // modality. The form is given its MainTable before this.
        q->Edit();
    }
    // The form goes first because it was handed q and ds and must not outlive them. The
    // environment is put back before the base fixture closes, so the next test in the process does
    // not inherit this station.
    void TearDown() override {
        delete form;
        delete ds;
        delete q;
        delete upd;
        if (hadClient)
            qputenv("ClientName", savedClient);
        else
            qunsetenv("ClientName");
        ListaTest::TearDown();
    }
    // The station's row, for company 1 and the station "ESTACAO-LEITOR".
    void linha(const Linha &l) {
        // Deleting first lets a test call linha once per case and still have a single row for the
        // station. The delete ignores the company, so a row of another company for this station
        // goes as well.
        exec(QStringLiteral("DELETE FROM KOVRA_PCP.PARAMETRO_BALANCA WHERE ESTACAO = 'ESTACAO-LEITOR'"));
        exec(
            QStringLiteral(
                "INSERT INTO KOVRA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR,"
                " BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR)"
                " VALUES (1, 'ESTACAO-LEITOR', :p, :v, :d, :s, :pa, :f)"),
            {{"p", l.porta}, {"v", l.velocidade}, {"d", l.dados}, {"s", l.parada}, {"pa", l.paridade}, {"f", l.fluxo}});
    }
    // Reads the component's own properties, not the device, so it also works while the port is
    // closed. What reached the device is checked through PseudoTerminal::settings().
    Ajustes ajustes() const {
        const serial::TComPort &p = *form->ComPortLeitor;
        return {p.Port(), p.BaudRate(), p.DataBits(), p.StopBits(), p.Parity(), p.FlowControl()};
    }
    // Gives null both for an unknown name and for a component that is not an edit, since
    // dynamic_cast passes null through. The routing test asserts every name in kEditsLeitor before
    // using the pointer.
    ui::TCustomEdit *edit(const char *nome) {
        return dynamic_cast<ui::TCustomEdit *>(form->FindComponent(QLatin1String(nome)));
    }
    QString rotulo(const char *nome) { return Componente<ui::TLabel>(*form, nome)->Caption(); }
    db::Field &campo(const char *nome) { return q->FieldByName(QLatin1String(nome)); }
    // Flattens the whole table, every station and column, to one string per row. Two calls can
    // then be compared to prove that nothing was written. A null column and an empty text both
    // come out as an empty piece.
    QStringList linhaGuardada() {
        QSqlQuery r =
            kf::db::oracle::Run(host, QStringLiteral("SELECT * FROM KOVRA_PCP.PARAMETRO_BALANCA ORDER BY ESTACAO"));
        QStringList out;
        while (r.next()) {
            QStringList cols;
            for (int i = 0; i < r.record().count(); ++i) cols << r.value(i).toString();
            out << cols.join(u'|');
        }
        return out;
    }

    bool hadClient = false;
    QByteArray savedClient;
    db::Query *q = nullptr;
    db::UpdateSQL *upd = nullptr;
    db::DataSource *ds = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade *form = nullptr;
};

// What the port holds before a settings row is applied. Cases where a value "stays" are read
// against this: 9600, eight data bits and hardware flow control are left over from here, not
// chosen by the row.
const Ajustes kProjeto = {QStringLiteral("COM2"), 9600,
                          TDataBits::dbEight,     TStopBits::sbOneStopBit,
                          TParityBits::prNone,    TFlowControl::fcHardware};

// Walks the translation from the row's numbers and words to the port's settings, including values
// the port has no match for. Every case uses the real device name of one pseudo-terminal, so the
// port can truly open.
TEST_F(LeitorModalidadeTest, TheStationsRowSetsThePort) {
    PseudoTerminal pty;
    const QString d = pty.device();
    struct Caso {
        const char *nome;
        Linha linha;
        Ajustes esperado;
    };
    // Unmatched values fall two ways. The rate, data bits and flow control keep the design-time
    // setting: 115200 leaves 9600, 9 leaves eight, "XonXoff" leaves hardware. Stop bits and parity
    // are replaced instead: 0, 3 or null give two stop bits, and "par" or null give space parity.
    // The null row shows both at once.
    const Caso casos[] = {
        {"every setting",
         {d, 19200, 7, 2, "Par", "Software"},
         {d, 19200, TDataBits::dbSeven, TStopBits::sbTwoStopBits, TParityBits::prEven, TFlowControl::fcSoftware}},
        {"the demo's settings",
         {d, 9600, 8, 1, "Nenhum", "Nenhum"},
         {d, 9600, TDataBits::dbEight, TStopBits::sbOneStopBit, TParityBits::prNone, TFlowControl::fcNone}},
        {"115200 is not listed: the rate stays",
         {d, 115200, 5, 1.5, QString::fromUtf8("Ímpar"), "Hardware"},
         {d, 9600, TDataBits::dbFive, TStopBits::sbOne5StopBits, TParityBits::prOdd, TFlowControl::fcHardware}},
        {"stop bits 0 give two, lower-case par gives space",
         {d, 2400, 6, 0, "par", "Nenhum"},
         {d, 2400, TDataBits::dbSix, TStopBits::sbTwoStopBits, TParityBits::prSpace, TFlowControl::fcNone}},
        {"stop bits 3 give two, Marca gives mark",
         {d, 38400, 8, 3, "Marca", "Nenhum"},
         {d, 38400, TDataBits::dbEight, TStopBits::sbTwoStopBits, TParityBits::prMark, TFlowControl::fcNone}},
        {"4800 and 14400 are listed",
         {d, 4800, 8, 1, "Nenhum", "Nenhum"},
         {d, 4800, TDataBits::dbEight, TStopBits::sbOneStopBit, TParityBits::prNone, TFlowControl::fcNone}},
        {"14400",
         {d, 14400, 8, 1, "Nenhum", "Nenhum"},
         {d, 14400, TDataBits::dbEight, TStopBits::sbOneStopBit, TParityBits::prNone, TFlowControl::fcNone}},
        {"9 data bits and an unknown flow control leave theirs",
         {d, 9600, 9, 1, "Nenhum", "XonXoff"},
         {d, 9600, TDataBits::dbEight, TStopBits::sbOneStopBit, TParityBits::prNone, TFlowControl::fcHardware}},
        {"null columns",
         {d, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
         {d, 9600, TDataBits::dbEight, TStopBits::sbTwoStopBits, TParityBits::prSpace, TFlowControl::fcHardware}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Without a new form the "XonXoff" case would fail: the 14400 case before it leaves the
        // flow control at fcNone, while fcHardware is expected, and that can come only from the
        // design. TearDown deletes the last form made here.
        delete form; // a new editor: the port starts from its design-time settings
        TituloParaModalidade titulo;
        titulo.Q_Titulo_Modalidade = q;
        titulo.DS_Titulo_Modalidade = ds;
        form = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(nullptr, titulo);
        form->MainTable = q;
        // Stops the test if the starting point is not the design's, since the "stays" cases would
        // then prove nothing.
        ASSERT_EQ(ajustes(), kProjeto);
        // Stored after the editor is built, so the settings must be read when AbreLeitorCodBar
        // runs and not when the form is created.
        linha(c.linha);
        form->AbreLeitorCodBar();
        EXPECT_TRUE(dialogs->service().Records().empty());
        EXPECT_EQ(ajustes(), c.esperado);
        EXPECT_TRUE(form->ComPortLeitor->Connected());
        EXPECT_EQ(form->ComDataPacketLeitor->StartString(), QString());
        // The splitter cuts at carriage return plus line feed and has no start mark, so whatever
        // precedes a code, such as blanks, is part of its packet and is left for the packet
        // handler to trim.
        EXPECT_EQ(form->ComDataPacketLeitor->StopString(), QStringLiteral("\r\n"));
        // Asks the terminal itself, which proves that the rate was applied to the device and not
        // just kept in the component. In the 115200 case the device must run at 9600.
        EXPECT_EQ(pty.settings().speed, c.esperado.velocidade);
        // Frees the device for the next case. A device still held by one port refuses a second, as
        // ADeviceMissingOrInUseShowsTheErrorAndTheEditorGoesOn shows.
        form->ComPortLeitor->Close();
    }
}

// The lookup needs both the company and the station to match. The inserted row has the right
// station and a device that would open, so a query that dropped the company would connect and fail
// the test.
TEST_F(LeitorModalidadeTest, NoRowForTheStationLeavesThePortClosedAndSaysNothing) {
    PseudoTerminal pty;
    // The demo station's row, and one of another company for this station.
    exec(
        QStringLiteral(
            "INSERT INTO KOVRA_PCP.PARAMETRO_BALANCA VALUES (2, 'ESTACAO-LEITOR', :p, 9600, 8, 1, 'Nenhum', 'Nenhum')"),
        {{"p", pty.device()}});
    form->AbreLeitorCodBar();
    EXPECT_TRUE(dialogs->service().Records().empty());
    EXPECT_FALSE(form->ComPortLeitor->Connected());
    // No setting may change either, even though the other company's row names a different port.
    EXPECT_EQ(ajustes(), kProjeto);
}

// The row is stored under ESTACAO-LEITOR while ClientName varies in case. The rate 19200 differs
// from the design's 9600, so reading it back proves that the row was found.
TEST_F(LeitorModalidadeTest, TheStationIsMatchedInUpperCase) {
    PseudoTerminal pty;
    for (const char *cliente : {"estacao-leitor", "Estacao-Leitor", "ESTACAO-LEITOR"}) {
        SCOPED_TRACE(cliente);
        qputenv("ClientName", cliente);
        linha({pty.device(), 19200, 8, 1, "Nenhum", "Nenhum"});
        form->AbreLeitorCodBar();
        EXPECT_TRUE(form->ComPortLeitor->Connected());
        EXPECT_EQ(form->ComPortLeitor->BaudRate(), 19200);
        form->ComPortLeitor->Close();
    }
}

TEST_F(LeitorModalidadeTest, ADeviceMissingOrInUseShowsTheErrorAndTheEditorGoesOn) {
    // Bank 341 decides which page the form shows, so finding TabItau at the end proves that the
    // show step ran past the failed open.
    campo("CODIGO_BANCO_MODALIDADE").SetValue(341);
    PseudoTerminal pty;
    // Holds the device open for the whole test, which makes the third case fail. Declared after
    // pty, it is destroyed before it.
    serial::TComPort outro(nullptr);
    outro.SetPort(pty.device());
    ASSERT_NO_THROW(outro.Open());
    struct Caso {
        const char *nome;
        QString porta;
    };
    const Caso casos[] = {
        {"a device that does not exist", QStringLiteral("ttyKF_NAO_EXISTE")},
        {"a Windows name", QStringLiteral("COM2")},
        {"a device in use", pty.device()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        linha({c.porta, 9600, 8, 1, "Nenhum", "Nenhum"});
        dialogs->service().ClearRecords();
        // The answer must be in place before Show, because the message appears in the middle of
        // the show step and waits for it.
        dialogs->service().AnswerMessage(ui::mrOk, QString::fromUtf8(kErroLeitor));
        // From the second case on the form is already visible, and hiding it makes Show run the
        // show step again.
        form->Hide();
        EXPECT_NO_THROW(form->Show()) << "the show step opens the reader and goes on";
        const auto &r = dialogs->service().Records();
        // Exactly one record: a failed open is reported once per show, and the message is not
        // repeated by a later step.
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].kind, DialogRecord::Kind::Message);
        EXPECT_EQ(r[0].icon, QStringLiteral("Error"));
        EXPECT_EQ(r[0].buttons, QStringList{QStringLiteral("OK")});
        EXPECT_FALSE(form->ComPortLeitor->Connected());
        EXPECT_TRUE(form->Visible());
        EXPECT_EQ(form->PaginaVisivel(), Componente<ui::TTabSheet>(*form, "TabItau"))
            << "the paying bank's page is shown";
    }
}

// The paying bank picks the edit, and for some banks the modality or the layout decides between
// several. Modality 11 has its own edit for banks 33, 41, 637 and 756, while banks 1, 341 and 422
// use one edit for both modalities tried.
TEST_F(LeitorModalidadeTest, APacketGoesToThePayingBanksEditTrimmedAndUnsplit) {
    struct Caso {
        int banco;
        const char *modalidade, *leiaute;
        const char *edit;
    };
    // Bank 237 is the one where the layout counts: "CNAB 240" splits by modality into two edits,
    // while "PAGFOR" and an empty layout both lead to ed_Codigo_Barra. Together the 22 cases reach
    // all 18 edits of kEditsLeitor, so a new target needs a row here and a name there.
    const Caso casos[] = {
        {1, "31", "", "edtCodBarBB"},
        {1, "11", "", "edtCodBarBB"},
        {33, "11", "", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {33, "31", "", "edtCodBarSantander"},
        {41, "11", "", "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
        {41, "31", "", "edtBanrisulCodBarraTT"},
        {237, "11", "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "31", "CNAB 240", "edtCodBarBradesco"},
        {237, "11", "PAGFOR", "ed_Codigo_Barra"},
        {237, "31", "", "ed_Codigo_Barra"},
        {341, "31", "", "edtCodBarItau"},
        {341, "11", "", "edtCodBarItau"},
        {356, "31", "", "edtCodBarReal"},
        {399, "31", "", "edtCodBarHSBC"},
        {409, "31", "", "edtCodBarUnb"},
        {422, "11", "", "edtSafraCodBarraTT"},
        {422, "COB", "", "edtSafraCodBarraTT"},
        {637, "11", "", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
        {637, "30", "", "edtSofisaCodBarraTT"},
        {745, "081", "", "edtCodBarCtb"},
        {756, "11", "", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
        {756, "31", "", "EdtCodBarraSicoob"},
    };
    const QString codigo = QStringLiteral("34191090080123456789012345678901234567890123");
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.modalidade + " " + c.leiaute);
        for (const char *e : kEditsLeitor) {
            ASSERT_NE(edit(e), nullptr) << e;
            // Marks every edit first, so a code written to a second edit, or an edit cleared on
            // the way, shows up as well as a wrong target.
            edit(e)->SetText(QStringLiteral("antigo"));
        }
        campo("CODIGO_BANCO_MODALIDADE").SetValue(c.banco);
        campo("MODALIDADE_PAGAMENTO").SetValue(QLatin1String(c.modalidade));
        form->leiaute_pagfor = QLatin1String(c.leiaute);
        // Calls the handler directly, with no port involved. The padding holds a space, a tab, the
        // control character 2 and a carriage return; QString::trimmed alone would stop at the
        // character 2, so the handler has to strip more than white space.
        form->ComDataPacketLeitorPacket(form->ComDataPacketLeitor,
                                        QStringLiteral(" \t\x02") + codigo + QStringLiteral("  \r"));
        for (const char *e : kEditsLeitor)
            EXPECT_EQ(edit(e)->Text(), QLatin1String(e) == QLatin1String(c.edit) ? codigo : QStringLiteral("antigo"))
                << e;
        EXPECT_TRUE(dialogs->service().Records().empty()) << "no check, no split";
    }
}

// The target is chosen by bank, not by what is in front: the edit is filled even while tbPIX hides
// it, and the user is not moved to another page. Five digits are enough to be taken.
TEST_F(LeitorModalidadeTest, ThePacketFillsTheItauEditWithAnotherSubPageInFront) {
    campo("CODIGO_BANCO_MODALIDADE").SetValue(341);
    form->Show();
    // Set after Show, so that the selection of pages during the show step cannot undo it.
    form->Itau.abas->SetActivePage(Componente<ui::TTabSheet>(*form, "tbPIX"));
    form->ComDataPacketLeitorPacket(form->ComDataPacketLeitor, QStringLiteral("12345"));
    EXPECT_EQ(edit("edtCodBarItau")->Text(), QStringLiteral("12345"));
    EXPECT_EQ(form->Itau.abas->ActivePage(), Componente<ui::TTabSheet>(*form, "tbPIX")) << "the sub-page stays";
}

// Bank 33 with modality 11 leads to an edit bound to CODIGO_BARRA_BOLETO. The column starts with
// another code, so finding the new one after Post proves that the packet went through the edit
// into the dataset and replaced the old value whole.
TEST_F(LeitorModalidadeTest, ABillsTargetWritesTheBarCodeColumnThroughItsBinding) {
    campo("CODIGO_BANCO_MODALIDADE").SetValue(33);
    campo("MODALIDADE_PAGAMENTO").SetValue(QStringLiteral("11"));
    campo("CODIGO_BARRA_BOLETO").SetValue(QStringLiteral("83600000001"));
    const QString codigo = QStringLiteral("85800000001234500481000123456789012345678901");
    form->ComDataPacketLeitorPacket(form->ComDataPacketLeitor, codigo + QStringLiteral("\r\n"));
    q->Post();
    EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").AsString(), codigo);
}

// Two different ends for a code with no target: with a dataset but no usable bank the user is told
// to fill in the bank, and without a dataset nothing is said. In both the edits stay empty.
TEST_F(LeitorModalidadeTest, APacketWithoutAPayingBankOrDatasetIsDropped) {
    for (const QVariant &banco : {QVariant(0), QVariant(999), QVariant()}) {
        SCOPED_TRACE(banco.toString().toStdString());
        campo("CODIGO_BANCO_MODALIDADE").SetValue(banco);
        for (const char *e : kEditsLeitor) edit(e)->SetText(QString());
        dialogs->service().ClearRecords();
        dialogs->service().AnswerMessage(ui::mrOk, QString::fromUtf8(kSemBanco));
        form->ComDataPacketLeitorPacket(form->ComDataPacketLeitor, QStringLiteral("12345"));
        ASSERT_EQ(dialogs->service().Records().size(), 1u);
        EXPECT_EQ(dialogs->service().Records()[0].buttons, QStringList{QStringLiteral("OK")});
        for (const char *e : kEditsLeitor) EXPECT_EQ(edit(e)->Text(), QString()) << e;
    }
    // Comes last because the loop needs the table. The bank is still null from the last pass,
    // which would bring up the message, so the empty record list shows that a null MainTable ends
    // the handler before the bank is judged.
    form->MainTable = nullptr;
    dialogs->service().ClearRecords();
    form->ComDataPacketLeitorPacket(form->ComDataPacketLeitor, QStringLiteral("12345"));
    EXPECT_TRUE(dialogs->service().Records().empty());
    for (const char *e : kEditsLeitor) EXPECT_EQ(edit(e)->Text(), QString()) << e;
}

// The whole path at once: bytes on the terminal, the port, the splitter, the packet handler and
// the edit.
TEST_F(LeitorModalidadeTest, ACodeFromThePseudoTerminalArrivesInTheItauEdit) {
    PseudoTerminal pty;
    campo("CODIGO_BANCO_MODALIDADE").SetValue(341);
    linha({pty.device(), 9600, 8, 1, "Nenhum", "Nenhum"});
    form->AbreLeitorCodBar();
    ASSERT_TRUE(form->ComPortLeitor->Connected());
    // The carriage return alone is half of the stop string. The packet must wait, and the line
    // feed sent in a second write has to complete it, so the splitter must recognise a stop string
    // spread over two reads.
    pty.write("  34191090080123456789012345678901234567890123\r");
    // Runs the event loop long enough for the first bytes to be delivered; without it the next
    // check would pass merely because nothing had been read yet.
    kf::testing::pumpFor(60);
    EXPECT_EQ(edit("edtCodBarItau")->Text(), QString()) << "nothing before the end of the code";
    pty.write("\n");
    EXPECT_TRUE(kf::testing::pumpUntil([&] { return !edit("edtCodBarItau")->Text().isEmpty(); }));
    EXPECT_EQ(edit("edtCodBarItau")->Text(), QStringLiteral("34191090080123456789012345678901234567890123"));
}

// Guards a fault: binary bytes from the reader showed "'!"#' is not a valid integer value", naming
// neither the reader nor a field.
TEST_F(LeitorModalidadeTest, APacketThatIsNoBarCodeGetsTheReadersMessageAndChangesNoEdit) {
    campo("CODIGO_BANCO_MODALIDADE").SetValue(341);
    // Names COM2 because this test never opens the port, so the component still has its
    // design-time port name.
    const QString mensagem =
        QString::fromUtf8("Atenção!\rO leitor de CodBar da porta COM2 enviou um texto que não é um "
                          "código de barras: nada foi lido.");
    struct Caso {
        const char *nome;
        QString pacote;
    };
    // Refused for content or for length: 49 is one digit past the longest code taken, 48, and 1024
    // digits are what remains of an endless packet. The stop string added below is trimmed off and
    // does not count towards the length.
    const Caso casos[] = {
        {"binary bytes", QString::fromLatin1("\x01!\"#\x80\xFF\x7F\x02")},
        {"a letter among the digits", QStringLiteral("3419109008A123")},
        {"49 digits", QString(49, QLatin1Char('1'))},
        {"a packet cut to the splitter's 1024 characters", QString(1024, QLatin1Char('7'))},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char *e : kEditsLeitor) edit(e)->SetText(QStringLiteral("antigo"));
        dialogs->service().ClearRecords();
        dialogs->service().AnswerMessage(ui::mrOk, mensagem);
        form->ComDataPacketLeitorPacket(form->ComDataPacketLeitor, c.pacote + QStringLiteral("\r\n"));
        const auto &r = dialogs->service().Records();
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].text, mensagem);
        EXPECT_EQ(r[0].icon, QStringLiteral("Error"));
        EXPECT_EQ(r[0].buttons, QStringList{QStringLiteral("OK")});
        // A refused packet must leave even the paying bank's edit as it was, so a good code read
        // earlier is not lost.
        for (const char *e : kEditsLeitor) EXPECT_EQ(edit(e)->Text(), QStringLiteral("antigo")) << e;
    }
    // 48 digits are the longest code the reader takes; the boleto edit keeps the 47 a boleto code has.
    dialogs->service().ClearRecords();
    form->ComDataPacketLeitorPacket(form->ComDataPacketLeitor, QString(48, QLatin1Char('8')));
    EXPECT_TRUE(dialogs->service().Records().empty());
    EXPECT_EQ(edit("edtCodBarItau")->Text(), QString(47, QLatin1Char('8')));
}

// Guards a fault: 10 MB of empty lines from the reader tied the editor up for over a minute.
TEST_F(LeitorModalidadeTest, TenMegabytesFromTheReaderAreBoundedAndTheNextCodeArrives) {
    PseudoTerminal pty;
    campo("CODIGO_BANCO_MODALIDADE").SetValue(341);
    linha({pty.device(), 9600, 8, 1, "Nenhum", "Nenhum"});
    form->AbreLeitorCodBar();
    ASSERT_TRUE(form->ComPortLeitor->Connected());
    // Here the port is open, so the message names the device of the settings row where the test
    // before it names COM2.
    const QString mensagem = QString::fromUtf8("Atenção!\rO leitor de CodBar da porta %1 enviou um texto que não é um "
                                               "código de barras: nada foi lido.")
                                 .arg(pty.device());
    const QByteArray codigo = "34191090080123456789012345678901234567890123";
    struct Caso {
        const char *nome;
        QByteArray dados;
        bool mensagem; // the reader's message, once
    };
    // The first input is 5,242,880 empty packets of two bytes each, which must pass without a
    // message. The second is 10,485,760 digits before a single stop string, which must give one
    // message and not one per piece.
    const Caso casos[] = {
        {"10 MB of empty lines", QByteArray("\r\n").repeated(5 * 1024 * 1024), false},
        {"one packet of 10 MB", QByteArray(10 * 1024 * 1024, '7') + "\r\n", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Guarantees that the wait below ends on a code written in this pass and not on the one
        // left by the previous case.
        edit("edtCodBarItau")->SetText(QStringLiteral("antigo"));
        dialogs->service().ClearRecords();
        if (c.mensagem) dialogs->service().AnswerMessage(ui::mrOk, mensagem);
        // The device's end is read here, on this thread: the other end writes from its own.
        std::thread leitor([&] { pty.write(c.dados + codigo + "\r\n"); });
        // The limit turns an editor that never gets through the input into a failed check instead
        // of a hanging test.
        const bool chegou =
            kf::testing::pumpUntil([&] { return edit("edtCodBarItau")->Text() == QLatin1String(codigo); }, 120000);
        // Joined before the checks: the thread uses c, codigo and pty by reference, and destroying
        // a std::thread that was not joined ends the program.
        leitor.join();
        EXPECT_TRUE(chegou);
        EXPECT_EQ(dialogs->service().Records().size(), c.mensagem ? 1u : 0u);
    }
}

TEST_F(LeitorModalidadeTest, TheReaderButtonClosesShowsTheSettingsAndReopens) {
    // Two devices make the outcome visible: the settings row names pty, the dialog chooses outro,
    // and the rate found on each tells which one was opened.
    PseudoTerminal pty, outro;
    // Runs at once to store the row and take the snapshot that every case is compared with at its
    // end.
    const QStringList guardada = [&] {
        linha({pty.device(), 9600, 8, 1, "Nenhum", "Nenhum"});
        return linhaGuardada();
    }();
    struct Caso {
        const char *nome;
        bool ok;
        QString porta; // chosen in the dialog
        bool aberta;
        int velocidade; // on the device afterwards
    };
    // The rate is looked up on the device, so it counts only where the port ends up open; the 0 of
    // the last case is not compared.
    const Caso casos[] = {
        {"OK: the port opens with the choices", true, outro.device(), true, 19200},
        {"Cancel: the port opens with its previous settings", false, outro.device(), true, 9600},
        {"a device that cannot open: nothing raised, the port stays closed", true, QStringLiteral("ttyKF_NAO_EXISTE"),
         false, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Applies the stored row again, which undoes the previous case. After OK the port is on
        // outro at 19200, while the Cancel case expects to come back to pty at 9600.
        form->AbreLeitorCodBar();
        ASSERT_TRUE(form->ComPortLeitor->Connected());
        for (const Luz &l : kLuzes) ASSERT_EQ(rotulo(l.rotulo), QStringLiteral("Leitor CodBar ativado")) << l.rotulo;
        dialogs->service().ClearRecords();
        kf::testsupport::ModalScript script;
        // Registered before the click, because the click stays inside the modal dialog until it is
        // closed. The script runs during that time and is the one chance to see the port closed
        // and the lights off.
        script.Then([&](ui::Form &f) {
            EXPECT_FALSE(form->ComPortLeitor->Connected()) << "closed while the settings are shown";
            for (const Luz &l : kLuzes) {
                EXPECT_EQ(Componente<serial::TComLed>(*form, l.luz)->State(), TLedState::lsOff) << l.luz;
                EXPECT_EQ(rotulo(l.rotulo), QStringLiteral("Leitor CodBar desativado")) << l.rotulo;
            }
            // A cast to a reference throws if some other form is shown, so the script cannot go on
            // with the wrong dialog.
            auto &d = dynamic_cast<serial::TComSetupFrm &>(f);
            // The choices are made in the Cancel case too; otherwise keeping the previous settings
            // would prove nothing.
            d.Combo1->SetText(c.porta);
            d.Combo2->SetItemIndex(int(d.Combo2->Items().indexOf(QStringLiteral("19200"))));
            (c.ok ? d.Button1 : d.Button2)->Click();
        });
        EXPECT_NO_THROW(form->B_Leitor->Click());
        // Also holds for the device that cannot open: unlike the show step, which brings up
        // kErroLeitor, the button stays silent and the labels alone tell the result.
        EXPECT_TRUE(dialogs->service().Records().empty()) << "the button reports nothing";
        EXPECT_EQ(form->ComPortLeitor->Connected(), c.aberta);
        const QString esperado =
            c.aberta ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado");
        for (const Luz &l : kLuzes) EXPECT_EQ(rotulo(l.rotulo), esperado) << l.rotulo;
        if (c.aberta) {
            // After OK the device chosen in the dialog must run at 19200, and after Cancel the
            // row's own device at 9600.
            EXPECT_EQ((c.ok ? outro : pty).settings().speed, c.velocidade);
        }
        EXPECT_EQ(linhaGuardada(), guardada) << "the settings row is not written";
    }
}

// Sets the lights off by hand, without opening the port, and checks all sixteen labels after every
// change, so a handler that touches a neighbour's label is caught. For ComLed9 the shared
// ComLed7Change must write to Label235 and leave lblCodBarraItau alone.
TEST_F(LeitorModalidadeTest, EachLightChangesItsOwnLabel) {
    for (const Luz &l : kLuzes) {
        SCOPED_TRACE(l.luz);
        auto *luz = Componente<serial::TComLed>(*form, l.luz);
        ASSERT_NE(luz, nullptr);
        EXPECT_EQ(luz->Port(), form->ComPortLeitor);
        for (TLedState estado : {TLedState::lsOn, TLedState::lsOff}) {
            // A neutral caption, which neither state writes, goes on every label before each
            // state, so what is read afterwards can come from this one change only.
            for (const Luz &o : kLuzes)
                Componente<ui::TLabel>(*form, o.rotulo)->SetCaption(QStringLiteral("Leitor CodBar"));
            ASSERT_TRUE(luz->OnChange);
            // Called through the event as the light itself would, with the light as sender, since
            // the shared handlers need it to find the label.
            luz->OnChange(luz, estado);
            for (const Luz &o : kLuzes)
                EXPECT_EQ(rotulo(o.rotulo),
                          &o == &l ? (estado == TLedState::lsOn ? QStringLiteral("Leitor CodBar ativado")
                                                                : QStringLiteral("Leitor CodBar desativado"))
                                   : QStringLiteral("Leitor CodBar"))
                    << o.rotulo;
            // The form's own handler of this light gives the same.
            Componente<ui::TLabel>(*form, l.rotulo)->SetCaption(QStringLiteral("Leitor CodBar"));
            // Goes through the member pointer, so the handler named in kLuzes is run whatever the
            // event is bound to. Comparing with the neutral caption is enough, as the exact texts
            // were checked above.
            std::invoke(l.handler, *form, luz, estado);
            EXPECT_NE(rotulo(l.rotulo), QStringLiteral("Leitor CodBar"));
        }
    }
}

// Just the label of ComLed1 already says that the reader is off; the other fifteen name the reader
// without a state until their light first changes. The names are wrapped in QLatin1String because
// comparing bare char pointers would compare addresses.
TEST_F(LeitorModalidadeTest, TheLabelsStartWithTheirDesignCaptions) {
    for (const Luz &l : kLuzes)
        EXPECT_EQ(rotulo(l.rotulo), QLatin1String(l.luz) == QLatin1String("ComLed1")
                                        ? QStringLiteral("Leitor CodBar desativado")
                                        : QStringLiteral("Leitor CodBar"))
            << l.rotulo;
}

} // namespace
} // namespace kf::modality
