#pragma once
// The field-and-operator look-up with a caller-given initial order: a ROWID column is neither
// offered nor shown, and a search that finds exactly one row picks it at once.

// this subsystem
#include "foundation/C_PesquisaGlobal2.h"
// platform
#include "platform/ui/Grids.h"

#include <vector>

namespace kf::foundation {

class TF_PesquisaGlobal5 : public ui::Form {
public:
    explicit TF_PesquisaGlobal5(ui::Component *owner);
    const char *ClassName() const override { return "TF_PesquisaGlobal5"; }

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_OK = nullptr;
    ui::TSpeedButton *B_Cancela = nullptr;
    ui::TSpeedButton *B_Localiza = nullptr;
    ui::TSpeedButton *B_Tabela = nullptr;
    ui::TPanel *Panel1 = nullptr;
    ui::TComboBox *ComboBox1 = nullptr;
    ui::TComboBox *ComboBox2 = nullptr;
    ui::TEdit *Word_Search = nullptr;
    ui::TRadioButton *RadioMaiuscula = nullptr;
    ui::TRadioButton *RadioMinuscula = nullptr;
    ui::TRadioButton *RadioIdentico = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr;
    ui::TMenuItem *Pesquisar1 = nullptr;
    ui::TMenuItem *N1 = nullptr;
    ui::TMenuItem *OK1 = nullptr;
    ui::TMenuItem *Cancela1 = nullptr;
    ui::TPopupMenu *PopupMenu2 = nullptr;
    ui::TMenuItem *Localizar1 = nullptr;
    db::Query *Query = nullptr;
    db::DataSource *DataSource1 = nullptr;

    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField);
    QString Predicado(const QString &operador, const QString &valor);

    void FormShow(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender);
    void B_CancelaClick(ui::TObject *Sender);
    void B_LocalizaClick(ui::TObject *Sender);
    void Word_SearchChange(ui::TObject *Sender);
    void QueryAfterOpen();
    void DBGrid1TitleClick(const QString &fieldName);

private:
    void createControls();
    QString m_valorPesquisa;
};

extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
void CriaPesquisaGlobal5(ui::Component *owner);
void LiberaPesquisaGlobal5();

// The columns of a dataset for a grid, those named ROWID (any letter case) hidden.
std::vector<ui::GridColumn> ColunasSemRowid(const db::DataSet &dataSet);

} // namespace kf::foundation
