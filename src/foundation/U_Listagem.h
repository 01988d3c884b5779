#pragma once
// A listing that prints a list screen's grid the way the screen shows it: one column per grid
// column, turned to landscape once when the columns pass the portrait width.

// platform
#include "platform/db/DataSetModel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Types.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/ui/Control.h"
#include "platform/ui/Grids.h"

// this subsystem
#include "foundation/U_Relatorio_Default.h"

#include <QList>
#include <memory>

namespace kf::foundation {

// What a listing reads of a grid: its dataset and its columns in the grid's order.
struct ListingGrid {
    enum class Kind { DBGrid, TableView, BandedTableView };
    struct Column {
        QString FieldName;
        QString TitleCaption;
        int Width = 64;
        ui::TAlignment TitleAlignment = ui::TAlignment::taLeftJustify;
        ui::TAlignment Alignment = ui::TAlignment::taLeftJustify;
        bool Visible = true;
    };
    Kind GridKind = Kind::DBGrid;
    db::DataSet *DataSet = nullptr; // borrowed
    QList<Column> Columns;

    // A data grid over a dataset model: its dataset and its columns (hidden ones included).
    static ListingGrid fromModel(const db::DataSetModel &model);
    // The grids of the form layer, hidden columns included; a column without a caption takes its
    // field's display label and one without an alignment of its own the field's.
    static ListingGrid from(ui::TDBGrid &grid);
    static ListingGrid from(ui::TcxGridDBTableView &view);
    static ListingGrid from(ui::TcxGridDBBandedTableView &view);
};

namespace listing {
// Where the next column starts on a band: 1 on an empty band, else 10 past its rightmost item.
double nextColumnLeft(const report::Band &band);
report::Alignment reportAlignment(ui::TAlignment alignment);
// Adds the column's header label and detail text at the next place; turns the page to landscape
// (moving the footer items) when the text passes the portrait width; removes both and returns false
// when it does not fit even then.
struct ColumnPlacement {
    report::Band *header;
    report::Band *detail;
    report::DataPipeline *pipeline;
    std::vector<report::Element *> footerItems; // moved right when the page turns
};
bool addColumn(report::Report &report, const ColumnPlacement &where, const ListingGrid::Column &column,
               report::Alignment titleAlignment, report::Alignment textAlignment);
} // namespace listing

class TF_Listagem : public TF_Relatorio_Default {
public:
    TF_Listagem();

    report::Band *ColumnHeaderBand1;
    report::Band *DetailBand1;

    // The visible columns of a data grid, aligned as the grid aligns their titles and texts.
    void CriaRelatorio(const ListingGrid &Grid);
    void CriaRelatorio(ui::TDBGrid &Grid) { CriaRelatorio(ListingGrid::from(Grid)); }

private:
    std::unique_ptr<report::DataSetPipeline> m_pipeline = std::make_unique<report::DataSetPipeline>();
};

} // namespace kf::foundation
