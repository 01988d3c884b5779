#pragma once
// TF_Detail_Grid: the older modal record dialog over any dataset, with OK and Cancel: new record
// ("N", OK posts and starts the next one), change ("A") and look only ("C"). No cached updates,
// transactions or permissions.

// platform
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdCtrls.h"

namespace kf::db {
class DataSet;
}

namespace kf::foundation {

class TF_Detail_Grid : public ui::Form {
public:
    explicit TF_Detail_Grid(ui::Component *owner);
    const char *ClassName() const override { return "TF_Detail_Grid"; }

    ui::TPanel *Panel_ToolBar;
    ui::TPanel *Panel_TopToolBar;
    ui::TToolBar *ToolBar1;
    ui::TSpeedButton *B_OK;
    ui::TSpeedButton *B_Cancela;

    QChar operation;
    ui::Control *FirstTabField = nullptr;

    // The caller keeps the dataset.
    void NovoRegistro(db::DataSet *CurrentTable);
    void AlteraRegistro(db::DataSet *CurrentTable);
    void ConsultaRegistro(db::DataSet *CurrentTable);

    virtual void B_OKClick(ui::TObject *Sender);
    virtual void B_CancelaClick(ui::TObject *Sender);
    virtual void FormActivate(ui::TObject *Sender);
    virtual void FormClose(ui::TObject *Sender, ui::TCloseAction &Action);
    virtual void FormKeyPress(ui::TObject *Sender, QChar &Key);

private:
    void createControls();
    void abre(QChar op, db::DataSet *table);
    void focaPrimeiro();

    db::DataSet *MainTable = nullptr;
    ui::Control *ObjectField = nullptr;
    QString ObjectFieldClass;
    bool press_ok = false;
};

} // namespace kf::foundation
