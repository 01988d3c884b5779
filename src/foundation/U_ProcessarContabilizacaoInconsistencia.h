#pragma once
// The list of the accounting inconsistencies the database recorded, with its printed report.
// platform
#include "platform/ui/Form.h"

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
class TPanel;
class TSpeedButton;
class TToolBar;
} // namespace kf::ui

namespace kf::foundation {

class TF_ProcessarContabilizacaoInconsistencia : public ui::Form {
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(ui::Component *owner);
    ~TF_ProcessarContabilizacaoInconsistencia() override;
    const char *ClassName() const override { return "TF_ProcessarContabilizacaoInconsistencia"; }

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TToolBar *ToolBar1 = nullptr;
    ui::TSpeedButton *B_Imprime = nullptr;
    ui::TSpeedButton *B_Sair = nullptr;
    db::DataSource *DS_Inconsistencia = nullptr;
    db::Query *Q_Inconsistencia = nullptr;
    std::unique_ptr<report::Report> Relatorio;
    std::unique_ptr<report::DataSetPipeline> Q_Relatorio;
    report::Label *pplbEmpresa = nullptr;
    report::Label *pplbPeriodo = nullptr;

    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void FormCreate(ui::TObject *Sender);
    void FormShow(ui::TObject *Sender);
    void B_ImprimeClick(ui::TObject *Sender);
    void RelatorioBeforePrint(ui::TObject *Sender);

private:
    void createControls();
    void createReport();
};

extern TF_ProcessarContabilizacaoInconsistencia *F_ProcessarContabilizacaoInconsistencia;

} // namespace kf::foundation
