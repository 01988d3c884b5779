#pragma once
// The second-generation listing: columns from a data grid or from a table view, numbers
// right-aligned and everything else left-aligned.

// this subsystem
#include "foundation/U_Listagem.h"
#include "foundation/U_Relatorio_Default5.h"

namespace kf::foundation {

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    report::Band *ColumnHeaderBand1;
    report::Band *DetailBand1;

    // A data grid and a table view give every column, a banded table view its visible ones.
    void CriaRelatorio(const ListingGrid &Grid);
    void CriaRelatorio(ui::TDBGrid &Grid) { CriaRelatorio(ListingGrid::from(Grid)); }
    void CriaRelatorio(ui::TcxGridDBTableView &cxGridTV) { CriaRelatorio(ListingGrid::from(cxGridTV)); }
    void CriaRelatorio(ui::TcxGridDBBandedTableView &cxGridBDTV) { CriaRelatorio(ListingGrid::from(cxGridBDTV)); }

    // Whether a field of this type prints right-aligned in a listing of that kind of grid.
    static bool IsNumericColumn(ListingGrid::Kind kind, db::FieldType type);

private:
    std::unique_ptr<report::DataSetPipeline> m_pipeline = std::make_unique<report::DataSetPipeline>();
};

} // namespace kf::foundation
