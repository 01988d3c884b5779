/*
 * Declares a form that ties one query to two outputs, a grid and a printed report. The grid and
 * database objects are raw pointers created with the form as owner, while the report and its
 * pipeline are held by unique_ptr.
 */
#pragma once
// The list of the accounting inconsistencies the database recorded, with its printed report.
// this subsystem
#include "foundation/C_Form5.h"

#include <QString>
#include <memory>

namespace kf::db {
class DataSource;
class Query;
} // namespace kf::db
namespace kf::report {
class DataSetPipeline;
class Label;
class Report;
} // namespace kf::report
namespace kf::ui {
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
} // namespace kf::ui

namespace kf::foundation {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(ui::Component *owner);
    ~TF_ProcessarContabilizacaoInconsistencia() override;
    const char *ClassName() const override { return "TF_ProcessarContabilizacaoInconsistencia"; }

    ui::TSpeedButton *B_Imprime = nullptr;
    ui::TcxGrid *cxGrid1 = nullptr;
    ui::TcxGridDBTableView *cxGrid1DBTableView1 = nullptr;
    db::DataSource *DS_Inconsistencia = nullptr;
    db::Query *Q_Inconsistencia = nullptr;
    std::unique_ptr<report::Report> Relatorio;
    std::unique_ptr<report::DataSetPipeline> Q_Relatorio;
    // Both labels live in Relatorio's header band, so these pointers must not be used after the
    // report is replaced or released.
    report::Label *pplbEmpresa = nullptr;
    report::Label *pplbPeriodo = nullptr;

    // Set in FormCreate and read at print time, so a changed value shows on the next print.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void B_ImprimeClick(ui::TObject *Sender);
    void RelatorioBeforePrint(ui::TObject *Sender);

private:
    void createControls();
    void createGrid();
    void createReport();
};

extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;

} // namespace kf::foundation
