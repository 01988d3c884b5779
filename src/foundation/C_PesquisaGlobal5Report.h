#pragma once
// Multi-select look-up: returns all columns of the chosen row, or one column of every ticked row,
// and can split the rows by an active-flag column. Searches as the field-and-operator look-up does.

// this subsystem
#include "foundation/C_PesquisaGlobal2.h"

#include <QColor>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

namespace kf::db {
class DataSet;
class UpdateSQL;
} // namespace kf::db

namespace kf::ui {
class TCheckBox;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
} // namespace kf::ui

namespace kf::foundation {

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;     // 0-based column returned for each ticked row
    QVariant DefaultField = 2;    // 1-based item of the field list
    QVariant DefaultOperator = 3; // 1-based item of the operator list ("Contendo")
    QString nomeCampoAtivo;
    pgStyle Style = pgStyle::pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public FormPesquisaCampo {
public:
    // The grid's columns: the tick box, nine data columns and the hidden active flag.
    static constexpr int kColunaSelecao = 0;
    static constexpr int kColunasDados = 9;
    static constexpr int kColunaAtivo = 10;

    explicit TF_PesquisaGlobal5Report(ui::Component *owner);
    const char *ClassName() const override { return "TF_PesquisaGlobal5Report"; }

    TParametrosPesquisa parametrosPesquisa;

    ui::TSpeedButton *B_Localiza = nullptr;
    ui::TPanel *pnlAtivo = nullptr;
    ui::TCheckBox *chkAtivos = nullptr;
    ui::TCheckBox *chkInativos = nullptr;
    ui::TPanel *pnlMultiplasSelecao = nullptr;
    ui::TSpeedButton *b_SelecionarTodos = nullptr;
    ui::TSpeedButton *b_DesmarcarTodos = nullptr;
    ui::TSpeedButton *b_InverterSelecao = nullptr;
    ui::TcxGrid *cxGrid1 = nullptr;
    ui::TcxGridDBTableView *cxGrid1DBTableView1 = nullptr;
    ui::TcxGridDBColumn *grdColunSelecionado = nullptr;
    // cxGrid1DBTableView1Column2 to cxGrid1DBTableView1Column10
    std::array<ui::TcxGridDBColumn *, kColunasDados> cxGrid1DBTableView1Column{};
    ui::TcxGridDBColumn *grdAtivo = nullptr;
    db::UpdateSQL *UPD_Query = nullptr;

    // The caller owns the list; nullptr when nothing was chosen. A failure inside resets the
    // parameters and goes on to the caller.
    std::unique_ptr<QStringList> Open();

    // The field each grid column shows (empty: none) and whether it is shown.
    struct ColunaGrade {
        QString campo;
        bool visivel = true;
    };
    std::array<ColunaGrade, 11> ColunasGrade() const;

    void FormShow(ui::TObject *Sender);
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
    void B_LocalizaClick(ui::TObject *Sender);
    void Word_SearchChange(ui::TObject *Sender);
    void cxGrid1DBTableView1DblClick(ui::TObject *Sender);
    // The colours of a row (0-based) of the view, as the cells are drawn.
    void cxGrid1DBTableView1CustomDrawCell(int row, db::DataSet &dataSet, QColor &background, QColor &text);
    void b_SelecionarTodosClick(ui::TObject *Sender);
    void b_DesmarcarTodosClick(ui::TObject *Sender);
    void b_InverterSelecaoClick(ui::TObject *Sender);

private:
    void createControls();
    void resetParametros();
    void abreEnvolvido();
    void bindColumns();
    ui::TcxGridDBColumn *coluna(int index) const;
    // A search whose silent abort (more than one row found) ends that search only.
    void pesquisaUmaVez();
    void marcaTodos(int modo);

    bool m_ajustandoSituacao = false;
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;

} // namespace kf::foundation
