#pragma once
// The field-and-operator look-up with a caller-given initial order: a ROWID column is neither
// offered nor shown, and a search that finds exactly one row picks it at once.

// this subsystem
#include "foundation/C_PesquisaGlobal2.h"
// platform
#include "platform/ui/Grids.h"

#include <vector>

namespace kf::foundation {

class TF_PesquisaGlobal5 : public FormPesquisaCampo {
public:
    explicit TF_PesquisaGlobal5(ui::Component *owner);
    const char *ClassName() const override { return "TF_PesquisaGlobal5"; }

    ui::TSpeedButton *B_Localiza = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;

    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString &OrderField);

    void FormShow(ui::TObject *Sender);
    void B_LocalizaClick(ui::TObject *Sender);
    void Word_SearchChange(ui::TObject *Sender);
    void QueryAfterOpen();
    void DBGrid1TitleClick(const QString &fieldName);

private:
    void createControls();
};

extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
void CriaPesquisaGlobal5(ui::Component *owner);
void LiberaPesquisaGlobal5();

// The columns of a dataset for a grid, those named ROWID (any letter case) hidden.
std::vector<ui::GridColumn> ColunasSemRowid(const db::DataSet &dataSet);

} // namespace kf::foundation
