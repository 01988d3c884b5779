/*
 * Builds a printed listing from a screen grid in two stages. The from functions first copy a grid
 * or dataset model into a plain ListingGrid, and CriaRelatorio then gives each visible column a
 * title in the header band and a data text in the detail band. No running position is kept:
 * addColumn reads the next free place back from the header band, so columns must be added in the
 * order they are to print. The page orientation is shared in the same way, and one wide column
 * turns the page for the columns after it.
 */
#include "foundation/U_Listagem.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"

namespace kf::foundation {

using namespace kf::report;

// The landscape band is this much wider than the portrait one (A4, 10 mm margins).
static constexpr double kLandscapeShift = 328;

namespace {

// Right is tested before centre, and whatever has neither flag, an empty alignment included, comes
// out left.
ui::TAlignment fromQt(Qt::Alignment alignment) {
    return alignment & Qt::AlignRight     ? ui::TAlignment::taRightJustify
           : alignment & Qt::AlignHCenter ? ui::TAlignment::taCenter
                                          : ui::TAlignment::taLeftJustify;
}

ListingGrid::Column columnOf(const ui::GridColumn &c, const db::DataSet *dataSet) {
    ListingGrid::Column column;
    const db::Field *field = dataSet ? dataSet->FindField(c.FieldName) : nullptr;
    column.FieldName = c.FieldName;
    // The field name is the last resort, so a column without a caption still gets a title when
    // there is no dataset or the dataset lacks the field.
    column.TitleCaption = !c.Caption.isEmpty() ? c.Caption : field ? field->DisplayLabel() : c.FieldName;
    column.Width = c.Width;
    column.TitleAlignment = c.TitleAlignment;
    // With no field to ask, the grid column's own alignment is used even if it was not set
    // explicitly.
    column.Alignment = c.AlignmentSet || !field ? c.Alignment : fromQt(field->Alignment());
    column.Visible = c.Visible;
    return column;
}

ListingGrid fromView(ui::TcxGridDBTableView &view, ListingGrid::Kind kind) {
    ListingGrid grid;
    grid.GridKind = kind;
    // A view without a data source gives a null dataset; its columns are still copied, and
    // CriaRelatorio later stops before placing them.
    grid.DataSet = view.DataSource() ? view.DataSource()->DataSet() : nullptr;
    for (int i = 0; i < view.ColumnCount(); ++i)
        grid.Columns.push_back(columnOf(view.Columns(i)->settings(), grid.DataSet));
    return grid;
}

} // namespace

ListingGrid ListingGrid::fromModel(const db::DataSetModel &model) {
    ListingGrid grid;
    grid.GridKind = Kind::DBGrid;
    grid.DataSet = model.dataSet();
    for (const db::DataSetModel::Column &c : model.columns()) {
        Column column;
        column.FieldName = c.fieldName;
        db::Field *field = grid.DataSet ? grid.DataSet->FindField(c.fieldName) : nullptr;
        column.TitleCaption = !c.caption.isEmpty() ? c.caption : field ? field->DisplayLabel() : c.fieldName;
        // A width of zero or less keeps the struct's default of 64.
        column.Width = c.width > 0 ? c.width : column.Width;
        // The model's alignment wins, then the field's; an empty result is turned into left by
        // fromQt.
        const Qt::Alignment alignment = c.alignment ? c.alignment : field ? field->Alignment() : Qt::Alignment();
        column.Alignment = fromQt(alignment);
        column.Visible = c.visible;
        grid.Columns.push_back(column);
    }
    return grid;
}

ListingGrid ListingGrid::from(ui::TDBGrid &source) {
    ListingGrid grid;
    grid.GridKind = Kind::DBGrid;
    grid.DataSet = source.DataSource() ? source.DataSource()->DataSet() : nullptr;
    for (const ui::GridColumn &c : source.Columns()) grid.Columns.push_back(columnOf(c, grid.DataSet));
    return grid;
}

ListingGrid ListingGrid::from(ui::TcxGridDBTableView &view) { return fromView(view, Kind::TableView); }
ListingGrid ListingGrid::from(ui::TcxGridDBBandedTableView &view) { return fromView(view, Kind::BandedTableView); }

namespace listing {

// For example, a first column 64 wide runs from 1 to 65, so the second starts at 75.
double nextColumnLeft(const Band &band) { return band.elements().empty() ? 1 : band.rightmostEdge() + 10; }

report::Alignment reportAlignment(ui::TAlignment alignment) {
    switch (alignment) {
    case ui::TAlignment::taRightJustify: return report::Alignment::Right;
    case ui::TAlignment::taCenter: return report::Alignment::Center;
    case ui::TAlignment::taLeftJustify: break;
    }
    return report::Alignment::Left;
}

bool addColumn(Report &report, const ColumnPlacement &where, const ListingGrid::Column &column,
               report::Alignment titleAlignment, report::Alignment textAlignment) {
    // Must be read before the label is added, or the new label would itself count as the rightmost
    // item.
    const double left = nextColumnLeft(*where.header);
    auto *label = where.header->add<Label>();
    label->AutoSize = false;
    label->Caption = column.TitleCaption;
    label->Width = column.Width;
    label->Left = left;
    label->Top = 2;
    label->Height = 14;
    label->Font.setBold(true);
    label->Color = QColor();
    label->Alignment = titleAlignment;

    auto *text = where.detail->add<DBText>();
    text->AutoSize = false;
    text->DataSet = where.pipeline;
    text->DataField = column.FieldName;
    // Width and left are copied from the label so that the data prints exactly under its title.
    text->Width = label->Width;
    text->Left = label->Left;
    text->Top = 1;
    text->Height = 13;
    text->Alignment = textAlignment;

    // Testing for portrait makes the turn, and with it the footer shift, happen once per report.
    // QRLabel5, for instance, goes from 435 to 763; a second shift would move it another 328.
    if (text->Left + text->Width > where.detail->width() && report.Page.Orientation == Orientation::Portrait) {
        report.Page.Orientation = Orientation::Landscape;
        for (Element *item : where.footerItems) item->Left += kLandscapeShift;
    }
    // The band width is asked again because the page may just have turned. Removing the label also
    // frees its place, so a narrower column that follows can still be tried at the same left
    // position.
    if (text->Left + text->Width > where.detail->width()) {
        where.header->remove(label);
        where.detail->remove(text);
        return false;
    }
    return true;
}

} // namespace listing

TF_Listagem::TF_Listagem() {
    ColumnHeaderBand1 = addBand(BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->Height = 18;
    ColumnHeaderBand1->Color = QColor(192, 192, 192);
    DetailBand1 = addBand(BandKind::Detail, QStringLiteral("DetailBand1"));
    DetailBand1->Height = 14;
    QRShape1->Enabled = false;
    QRShape2->Enabled = false;
    // These are portrait positions; addColumn moves the same four footer items when the page
    // turns.
    QRLabel5->Left = 435;
    QRSysData1->Left = 496;
    QRLabel6->Left = 624;
    QRSysData2->Left = 676;
    QRSysData2->Width = 42;
}

// The bands are not emptied first, so a second call on the same report would append its columns
// after the existing ones.
void TF_Listagem::CriaRelatorio(const ListingGrid &Grid) {
    // The pipeline is set even for a null dataset, which detaches it from one given earlier before
    // the method returns.
    m_pipeline->setDataSet(Grid.DataSet);
    DataSet = Grid.DataSet ? m_pipeline.get() : nullptr;
    if (!Grid.DataSet) return;
    const listing::ColumnPlacement where{
        ColumnHeaderBand1, DetailBand1, m_pipeline.get(), {QRLabel5, QRSysData1, QRLabel6, QRSysData2}};
    for (const ListingGrid::Column &column : Grid.Columns) {
        if (!column.Visible) continue;
        listing::addColumn(*this, where, column, listing::reportAlignment(column.TitleAlignment),
                           listing::reportAlignment(column.Alignment));
    }
}

} // namespace kf::foundation
