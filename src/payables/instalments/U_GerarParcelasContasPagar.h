#pragma once
// Instalments of a payable title: the dialog that creates further titles copied from the edited one
// (each with its own number, due date and value, and a copy of its cost split), and the rules it
// runs, callable without the dialog: the due date of each instalment by mode, the number split and
// the next number, the last instalment of an invoice, the split copy and the generation loop.

// platform
#include "platform/db/DataSource.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/C_Form.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>

namespace kf::db {
class Field;
}

namespace kf::payables {

// The mode group's items, in their order.
enum class ModoVencimento : std::uint8_t { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };

// The due date of instalment i (from 1). "Projeção Dias" counts Prazo days from the previous
// instalment's date (anterior; the base date for the first); "Dia Fixo" adds i months to the base
// date through the database's month arithmetic (a month end stays a month end); "Data Fixa" is the
// base date every time.
rtl::TDateTime VencimentoParcela(ModoVencimento modo, rtl::TDateTime base, rtl::TDateTime anterior, int Prazo, int i);

// A title number split for its instalments, every "/" read as "-": the text before the first
// separator, the text between the first and the second (everything after the first when there is no
// second; "1" when that is empty; the whole number when there is no separator), the text after the
// second.
struct NumeroDividido {
    QString PREFIXO, PARCELA, SUFIXO;
};
NumeroDividido DivideNumero(const QString &NUMERO_TITULO);
// The counter of the first instalment created: PARCELA + 1, or 1 when PARCELA is not a whole number.
qint64 ContadorInicial(const QString &PARCELA);
// PREFIXO "-" k, and "/" SUFIXO when there is one.
QString NumeroParcela(const NumeroDividido &numero, qint64 k);

// The value left for the last instalment of the title's purchase invoice: the invoice total less
// every payable title of the invoice; nothing when the title has no invoice or nothing is left.
std::optional<double> ValorUltimaParcela(const QVariant &Sequencial);

// Whether a payable title with that number, company, kind and supplier exists.
bool NumeroTituloExiste(const QString &Numero, const QVariant &Empresa, const QVariant &Especie,
                        const QVariant &Fornecedor);

// Copies the cost rows of the source title (Origem) to the new title (Novo), the last row by key
// absorbing the difference, to the cent, between their sum and Total. Where taking it would leave the
// last row below 0, the rows before it give the rest, the last first, each down to 0: no copied row
// is negative or above its title. Nothing is copied when the new title already has cost rows. Runs
// inside the caller's transaction.
void CopiaRateioParcela(double Total, const QVariant &Novo, const QVariant &Origem);

// What one run creates.
struct PedidoParcelas {
    int quantidade = 0;
    ModoVencimento modo = ModoVencimento::ProjecaoDias;
    std::optional<rtl::TDateTime> base; // empty: the base date was cleared
    int Prazo = 0;
    bool previsao = false;                 // "Previsão": origin 'P' with its own local and emission
    QVariant Local;                        // "Local" (empty: none)
    std::optional<rtl::TDateTime> Emissao; // "Emissão"
};

// The last day a due date may fall on: the dates the database and the date edits hold end there.
inline constexpr int kUltimoAnoVencimento = 9999;

// The field a refused request sends the user back to.
enum class CampoParcelas : std::uint8_t { Parcelas, Base, Prazo };
struct RecusaParcelas {
    QString texto;
    CampoParcelas campo;
};
// Why a request cannot run, before anything is asked or created: a count of 0 or less, no base date,
// a negative "Prazo" (due dates before the source title's), or a last due date past 31/12/9999.
std::optional<RecusaParcelas> RecusaPedidoParcelas(const PedidoParcelas &pedido);

// What a run reads and tells on the way.
struct GeracaoParcelas {
    QVariant Sequencial;                      // the edited title's key
    double Valor = 0;                         // its value: every instalment's value
    QString Origem;                           // its origin
    std::function<bool()> Verifica_Rateio;    // false: the source split does not match, the run stops
    std::function<void(double)> ValorParcela; // the value shown in "Valor Parcela" changed
    double *v_new_sequencial = nullptr;       // the last instalment's key, 0 when the run created none to show
    QString *v_numero_titulo = nullptr;       // the number being created
};

// The loop over the instalments with its checks in order (after the request's own,
// RecusaPedidoParcelas): due date, origin, the source split, the forecast's data, the new key, the
// last instalment of an invoice, the number, its uniqueness, then the title and its split copied in
// one transaction. True when every instalment was created (after
// the success message); false after a refusal. A database error rolls back that instalment alone,
// resets the key and propagates; instalments completed before stay.
bool GeraParcelas(const PedidoParcelas &pedido, GeracaoParcelas &g);

// A date field's value as the date edits hold it (a day number); null for an empty date.
QVariant DiaDoCampo(const db::Field &Campo);

class TF_Titulo_Pagar_Detalhe;

class TF_GerarParcelasContasPagar : public foundation::TF_Single_Form {
public:
    TF_GerarParcelasContasPagar(ui::Component *owner, TF_Titulo_Pagar_Detalhe &editor);
    const char *ClassName() const override { return "TF_GerarParcelasContasPagar"; }

    ui::TSpeedButton *B_OK;
    ui::TPanel *Panel1;
    ui::TEdit *Edit1;
    ui::TRadioGroup *QuarnoRadioGroup1;
    ui::TcxDateEdit *cxDateEdit1;
    ui::TLabel *Label_Prazo;
    ui::TEdit *Edit2;
    ui::TLabel *Label_DiaFixo;
    ui::TcxSpinEdit *edtDiaFixo;
    ui::TLabel *Label6, *Label7;
    ui::TcxRadioGroup *cxRadioGroup1;
    ui::TPanel *Panel2;
    ui::TEdit *EditEmpresaLocal;
    ui::TSpeedButton *B_Local;
    ui::TLabel *Label_RazaoLocal;
    ui::TcxDateEdit *cxDateEdit2;

    double v_new_sequencial = 0;
    QString v_numero_titulo;

    void FormShow(ui::TObject *Sender) override;
    void B_OKClick(ui::TObject *Sender);
    void Edit1Exit(ui::TObject *Sender);
    void QuarnoRadioGroup1Click(ui::TObject *Sender);
    void cxRadioGroup1Click(ui::TObject *Sender);
    void B_LocalClick(ui::TObject *Sender);
    void EditEmpresaLocalExit(ui::TObject *Sender);
    void EditEmpresaLocalKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void CopiaRateioParcela(double Total, const QVariant &Novo, const QVariant &Origem);

private:
    void createControls();
    TF_Titulo_Pagar_Detalhe &m_editor;
};

extern TF_GerarParcelasContasPagar *F_GerarParcelasContasPagar;

} // namespace kf::payables
