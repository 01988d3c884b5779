#pragma once
// The general look-up dialog: a modal grid over a query the caller writes, with an optional word
// search, from which the user picks one row. One instance serves every caller in turn.

// platform
#include "platform/ui/Form.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace kf::db {
class DataSource;
class Query;
} // namespace kf::db

namespace kf::ui {
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TRadioButton;
class TSpeedButton;
class TDBGrid;
class TEdit;
} // namespace kf::ui

namespace kf::foundation {

// The field name in double quotes, inner double quotes doubled.
QString NomeCampoAspas(const QString &fieldName);

// Orders the grid's query by the clicked column: successive clicks on one title alternate
// ascending and descending; the condition and the parameter values stay.
void OrdenaPesquisaPorColuna(ui::TDBGrid *&grid, const QString &fieldName);

// The result grid of a search form with its pop-up menu (search, OK, cancel), as every search form
// has them; the search item's caption differs between the forms. The grid is read-only, selects
// whole rows and shows the dataset's fields unless the form gives it columns.
struct GradePesquisa {
    ui::TDBGrid *DBGrid1;
    ui::TPopupMenu *PopupMenu1;
    ui::TMenuItem *Pesquisar1;
    ui::TMenuItem *N1;
    ui::TMenuItem *OK1;
    ui::TMenuItem *Cancela1;
};
GradePesquisa MontaGradePesquisa(ui::Form *form, db::DataSource *source, const QString &captionPesquisar);

class TF_PesquisaGlobal : public ui::Form {
public:
    explicit TF_PesquisaGlobal(ui::Component *owner);
    ~TF_PesquisaGlobal() override;
    const char *ClassName() const override { return "TF_PesquisaGlobal"; }

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_OK = nullptr;
    ui::TSpeedButton *B_Cancela = nullptr;
    ui::TSpeedButton *B_Tabela = nullptr;
    ui::TPanel *Panel1 = nullptr;
    ui::TLabel *Label1 = nullptr;
    ui::TRadioButton *RadioButton1 = nullptr;
    ui::TRadioButton *RadioButton2 = nullptr;
    ui::TRadioButton *RadioButton3 = nullptr;
    ui::TEdit *Word_Search = nullptr;
    ui::TSpeedButton *B_Pesquisa = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr;
    ui::TMenuItem *Pesquisar1 = nullptr;
    ui::TMenuItem *N1 = nullptr;
    ui::TMenuItem *OK1 = nullptr;
    ui::TMenuItem *Cancela1 = nullptr;
    ui::TPopupMenu *PopupMenu2 = nullptr;
    ui::TMenuItem *Pesquisar2 = nullptr;
    db::Query *Query = nullptr;
    db::DataSource *DataSource1 = nullptr;

    // Set by the caller before Open.
    int ResultField = 1;
    bool WordSearch = false;

    QVariant Open();
    QVariant GetResults(int index) const;

    void FormShow(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender);
    void B_CancelaClick(ui::TObject *Sender);
    void B_PesquisaClick(ui::TObject *Sender);
    void DBGrid1DblClick(ui::TObject *Sender);
    void DBGrid1TitleClick(const QString &fieldName);

private:
    void createControls();
    void setSearchParameter();

    QVariantList Results;
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;
// Start-up creates the instance owned by owner; shutdown frees it and clears the reference.
void CriaPesquisaGlobal(ui::Component *owner);
void LiberaPesquisaGlobal();

} // namespace kf::foundation
