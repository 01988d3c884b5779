#pragma once
// The filter dialog of the list screens: the user writes a criterion (SQL condition text, typed or
// assembled with the operator buttons) and an order; OK wraps the list's initial statement, adds
// both and proves the result by running it once with a condition that returns no rows.
//
// The criterion text is the user's own SQL and stays as typed; it only ever runs inside the wrapping
// SELECT, one statement at a time. Values the buttons write go in as literals: text with its single
// quotes doubled, dates and numbers checked and written back from the value read, other values as
// typed (the validation run reports those the column refuses).

// platform
#include "platform/db/Types.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace kf::db {
class Query;
}
namespace kf::ui {
class TCheckBox;
class TLabel;
class TListBox;
class TMemo;
class TPageControl;
class TPanel;
class TSpeedButton;
class TTabSheet;
class TGroupBox;
} // namespace kf::ui

namespace kf::foundation {

// One saved parameter of the list query.
struct ValorParametro {
    QVariant valor;
    QString nome;
    db::FieldType tipo = db::FieldType::Unknown;
};

// The comma text of a list of order items, each item of a name and " desc" written with the closing
// quote before " desc".
QString TextoOrdem(const QStringList &items);

class TF_FiltroGlobal : public ui::Form {
public:
    explicit TF_FiltroGlobal(ui::Component *owner);
    const char *ClassName() const override { return "TF_FiltroGlobal"; }

    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    QString ResultCommand;
    std::vector<ValorParametro> ParametersValues;
    int ParametersCount = 0;

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_OK = nullptr;
    ui::TSpeedButton *B_Cancela = nullptr;
    db::Query *Query1 = nullptr;
    ui::TPageControl *PageControl1 = nullptr;
    ui::TTabSheet *TabSheet1 = nullptr;
    ui::TListBox *ListFieldWhere = nullptr;
    ui::TMemo *MemoWhere = nullptr;
    ui::TSpeedButton *SpeedButton1 = nullptr;
    ui::TSpeedButton *SpeedButton2 = nullptr;
    ui::TGroupBox *GroupBox1 = nullptr;
    ui::TSpeedButton *SpeedButton3 = nullptr;
    ui::TSpeedButton *SpeedButton4 = nullptr;
    ui::TSpeedButton *SpeedButton5 = nullptr;
    ui::TSpeedButton *SpeedButton6 = nullptr;
    ui::TSpeedButton *SpeedButton7 = nullptr;
    ui::TSpeedButton *SpeedButton8 = nullptr;
    ui::TSpeedButton *SpeedButton9 = nullptr;
    ui::TSpeedButton *SpeedButton10 = nullptr;
    ui::TSpeedButton *SpeedButton11 = nullptr;
    ui::TSpeedButton *SpeedButton12 = nullptr;
    ui::TSpeedButton *SpeedButton13 = nullptr;
    ui::TSpeedButton *SpeedButton14 = nullptr;
    ui::TSpeedButton *SpeedButton15 = nullptr;
    ui::TSpeedButton *SpeedButton16 = nullptr;
    ui::TTabSheet *TabSheet2 = nullptr;
    ui::TListBox *ListFieldOrder = nullptr;
    ui::TListBox *ListFieldOrderSelect = nullptr;
    ui::TSpeedButton *B_adiciona = nullptr;
    ui::TSpeedButton *B_Remove = nullptr;
    ui::TCheckBox *ckDesc = nullptr;

    QString Filtro(db::Query *&MainTable, bool Oculto);
    QString Expressao(const QString &titulo, const QString &operador);
    QString ExpressaoLike(int opcao);

    void B_OKClick(ui::TObject *Sender);
    void B_CancelaClick(ui::TObject *Sender);
    void B_adicionaClick(ui::TObject *Sender);
    void B_RemoveClick(ui::TObject *Sender);
    void SpeedButton12Click(ui::TObject *Sender);

    // The validation statement of the last OK.
    QString ComandoValidacao() const { return m_validacao; }

private:
    void createControls();
    void wireEvents();
    void append(const QString &fragment);
    QString campoSelecionado() const;
    // The value as a literal for the selected field's class.
    QString formataValor(const QString &valor) const;

    db::Query *MTable = nullptr;
    QString StrWhere;
    QString m_validacao;
};

} // namespace kf::foundation
