/*
 * Builds a listing whose alignment follows the type of each field instead of the alignment set in
 * the grid. CriaRelatorio looks up the column's field, asks IsNumericColumn about it and uses the
 * answer for title and text alike. Placing the column, turning the page and dropping what does not
 * fit are left to listing::addColumn, which is shared with the other listing.
 */
#include "foundation/U_Listagem5.h"

// platform
#include "platform/db/DataSet.h"

namespace kf::foundation {

using namespace kf::report;

TF_Listagem5::TF_Listagem5() {
    ColumnHeaderBand1 = addBand(BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->Height = 20;
    ColumnHeaderBand1->Color = QColor(192, 192, 192);
    DetailBand1 = addBand(BandKind::Detail, QStringLiteral("DetailBand1"));
    DetailBand1->Height = 17;
    QRShape2->Enabled = false;
    ShapeRodape->Enabled = false;
    // Portrait positions, shifted by addColumn if the page turns to landscape.
    QRLabel5->Left = 393;
    QRSysData1->Left = 451;
    QRLabel6->Left = 624;
    QRSysData2->Left = 672;
}

bool TF_Listagem5::IsNumericColumn(ListingGrid::Kind kind, db::FieldType type) {
    switch (type) {
    case db::FieldType::Integer:
    case db::FieldType::Float:
    case db::FieldType::BCD: return true;
    // The table views count texts and date-times among the numbers, so they print right-aligned.
    case db::FieldType::String:
    case db::FieldType::DateTime: return kind != ListingGrid::Kind::DBGrid;
    default: return false;
    }
}

void TF_Listagem5::CriaRelatorio(const ListingGrid &Grid) {
    m_pipeline->setDataSet(Grid.DataSet);
    DataSet = Grid.DataSet ? m_pipeline.get() : nullptr;
    if (!Grid.DataSet) return;
    const listing::ColumnPlacement where{
        ColumnHeaderBand1, DetailBand1, m_pipeline.get(), {QRLabel5, QRSysData1, QRLabel6, QRSysData2}};
    for (const ListingGrid::Column &column : Grid.Columns) {
        if (Grid.GridKind == ListingGrid::Kind::BandedTableView && !column.Visible) continue;
        const db::Field *field = Grid.DataSet->FindField(column.FieldName);
        // A column whose field is not in the dataset counts as not numeric and prints
        // left-aligned. A String field gives left for a DBGrid but right for a TableView.
        const bool numeric = field && IsNumericColumn(Grid.GridKind, field->DataType());
        const Alignment alignment = numeric ? Alignment::Right : Alignment::Left;
        listing::addColumn(*this, where, column, alignment, alignment);
    }
}

} // namespace kf::foundation
