#pragma once
// TF_EntryGrid2: the base of the library's list screens. A subclass puts a grid over its list query
// MainTable and binds the new, change and delete buttons to its record editors; the base opens the
// list, shapes the tool bar by the session's permissions, filters through the filter builder, orders
// by a clicked title, prints the grid as a listing and refreshes one cached row from the database.

// platform
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <QString>
#include <QStringList>

namespace kf::db {
class Query;
}
namespace kf::ui {
struct GridColumn;
class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
} // namespace kf::ui

namespace kf::foundation {

// A line list as one comma-separated text and back: an item that is empty or holds a blank, a comma
// or a double quote is written in double quotes (inner ones doubled); reading splits at commas and
// at blanks outside quotes.
QString CommaText(const QStringList &items);
QStringList SplitCommaText(const QString &text);

// Orders any grid's query by the clicked title (no direction): the first click wraps the SQL as
// "SELECT * FROM (" ... ") X", later ones cut it at the order marker.
void OrdenaGridPorColuna(ui::TDBGrid *&Grid, const ui::GridColumn &Column);

class TF_EntryGrid2 : public ui::Form {
public:
    explicit TF_EntryGrid2(ui::Component *owner);
    const char *ClassName() const override { return "TF_EntryGrid2"; }

    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    db::Query *MainTableFiltro = nullptr;
    // The grid the listing prints: Grid, else cxGridTV, else cxGridBandTV.
    ui::TDBGrid *Grid = nullptr;
    ui::TcxGridDBTableView *cxGridTV = nullptr;
    ui::TcxGridDBBandedTableView *cxGridBandTV = nullptr;
    db::Query *MainTable = nullptr;
    QString Log_Kovra;

    ui::TPanel *Panel_ToolBar;
    ui::TPanel *Panel_TopToolBar;
    ui::TToolBar *ToolBar1;
    ui::TBevel *Bevel_Panel;
    ui::TSpeedButton *B_Novo;
    ui::TSpeedButton *B_Altera;
    ui::TSpeedButton *B_Exclui;
    ui::TToolButton *ToolButton1;
    ui::TSpeedButton *B_Filtro;
    ui::TSpeedButton *B_Print;
    ui::TToolButton *ToolButton2;
    ui::TSpeedButton *B_Sair;
    ui::TPopupMenu *PopupMenu1;
    ui::TMenuItem *Novo1, *Altera1, *Exclui1, *N1, *Filtro1, *Imprime1, *N2, *Sair1, *N3, *Permisses1;

    void SetMaintableFiltro(db::Query *Query) { MainTableFiltro = Query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Filters the list by an extra condition without showing the filter dialog.
    void AplicaFiltro(const QString &Condicao);
    // Reads the current row of MainTable again by its unique key column; a row that is gone leaves
    // the cached one as it is. MainTable's parameters must come first in the same order, and its
    // fields follow the columns of the initial SQL.
    void AtualizaValueFields(const QString &pChaveUnica);
    // Clicks on one title alternate ascending and descending; another title starts ascending.
    void OnCliqueTitulo(ui::TDBGrid &grade, const ui::GridColumn &Column);

    virtual void B_FiltroClick(ui::TObject *Sender);
    virtual void B_PrintClick(ui::TObject *Sender);
    virtual void B_SairClick(ui::TObject *Sender);
    // Empty: subclasses put their change and delete actions here.
    virtual void B_AlteraClick(ui::TObject *Sender);
    virtual void B_ExcluiClick(ui::TObject *Sender);
    virtual void Novo1Click(ui::TObject *Sender);
    virtual void Altera1Click(ui::TObject *Sender);
    virtual void Exclui1Click(ui::TObject *Sender);
    virtual void Filtro1Click(ui::TObject *Sender);
    virtual void Imprime1Click(ui::TObject *Sender);
    virtual void Sair1Click(ui::TObject *Sender);
    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormShow(ui::TObject *Sender);
    virtual void FormDestroy(ui::TObject *Sender);
    virtual void FormKeyPress(ui::TObject *Sender, QChar &Key);

private:
    void createControls();
    void wireEvents();
    void filtra(bool oculto, const QString &condicaoExtra);
};

} // namespace kf::foundation
