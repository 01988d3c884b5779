/*
 * Shows a data set in a QTableView and keeps the view's current row and the data set's record in
 * step. GridEngine does this for both grid families: rows go from a DataSetModel through Proxy,
 * which adds check boxes, colours and fonts, to the view. TDBGrid uses an engine directly, while
 * TcxGridDBTableView keeps its own settings and columns and copies them into the engine of the
 * site it is attached to. Record numbers start at 1 and view rows at 0; column numbers count
 * hidden columns, while view sections count only visible ones.
 */
#include "platform/ui/Grids.h"

// Qt
#include <QFont>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
// platform
#include "platform/db/DataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/Application.h"
#include "platform/rtl/Format.h"

#include <algorithm>

namespace kf::ui {

namespace {

Qt::Alignment qtAlign(TAlignment a) {
    switch (a) {
    case TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case TAlignment::taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TAlignment::taLeftJustify: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

// What the grid adds over the dataset model: check-box columns, row colours, alignments.
class GridEngine::Proxy : public QIdentityProxyModel {
public:
    explicit Proxy(GridEngine *engine) : m_engine(engine) {}

    // Null when no columns are set up, since columnOfSection then returns the section itself and
    // the list is empty. The callers then fall back to what the model gives.
    const GridColumn *columnAt(int section) const {
        const int c = m_engine->columnOfSection(section);
        const auto &columns = m_engine->m_columns;
        return c < 0 || std::size_t(c) >= columns.size() ? nullptr : &columns[std::size_t(c)];
    }

    // The order of the tests matters: check-box columns answer first, and a row colour handler
    // comes before the hyperlink colour.
    QVariant data(const QModelIndex &index, int role) const override {
        const GridColumn *col = columnAt(index.column());
        if (col && col->CheckBox) {
            // The stored value is withheld as text, so the cell shows only its box.
            if (role == Qt::DisplayRole || role == Qt::EditRole) return {};
            if (role == Qt::CheckStateRole) {
                const QString value = QIdentityProxyModel::data(index, Qt::EditRole).toString();
                // Letter case does not count and any other value is unchecked: with ValueChecked
                // "Y", a stored "y" is ticked and "N" is not.
                return value.compare(col->ValueChecked, Qt::CaseInsensitive) == 0 ? Qt::Checked : Qt::Unchecked;
            }
        }
        // With a handler set, its answer is final for both roles: a colour it leaves invalid gives
        // the view's default, not the model's colour.
        if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) && m_engine->rowColor) {
            if (kf::db::DataSet *ds = m_engine->DataSet()) {
                QColor background, text;
                m_engine->rowColor(index.row(), *ds, background, text);
                const QColor &c = role == Qt::BackgroundRole ? background : text;
                if (c.isValid()) return c;
            }
            return {};
        }
        if (role == Qt::TextAlignmentRole && col && col->AlignmentSet) return int(qtAlign(col->Alignment));
        if (role == Qt::FontRole && ((col && col->Hyperlink) || m_engine->rowBold)) {
            // Only underline and bold are set on this font, so the delegate takes family and size
            // from the view's own font.
            QFont f;
            if (col && col->Hyperlink) f.setUnderline(true);
            if (m_engine->rowBold)
                if (kf::db::DataSet *ds = m_engine->DataSet()) f.setBold(m_engine->rowBold(index.row(), *ds));
            return f;
        }
        if (col && col->Hyperlink && role == Qt::ForegroundRole && !m_engine->rowColor) return QColor(Qt::blue);
        if (col && col->Memo && role == Qt::ToolTipRole) return QIdentityProxyModel::data(index, Qt::DisplayRole);
        return QIdentityProxyModel::data(index, role);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
            if (const GridColumn *col = columnAt(section)) return int(qtAlign(col->TitleAlignment));
        // Widths are set on the view; a size hint from the model would take the titles' height.
        if (orientation == Qt::Horizontal && role == Qt::SizeHintRole) return {};
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    // A check-box cell never opens an editor; it changes only by its tick, and only if neither the
    // grid nor the column is read-only.
    Qt::ItemFlags flags(const QModelIndex &index) const override {
        Qt::ItemFlags f = QIdentityProxyModel::flags(index);
        const GridColumn *col = columnAt(index.column());
        if (col && (col->Hyperlink || col->Memo)) f &= ~Qt::ItemIsEditable;
        if (col && col->CheckBox) {
            f &= ~Qt::ItemIsEditable;
            if (!m_engine->m_readOnly && !col->ReadOnly) f |= Qt::ItemIsUserCheckable;
        }
        return f;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override {
        const GridColumn *col = columnAt(index.column());
        if (col && col->CheckBox && role == Qt::CheckStateRole) {
            // The tick is turned into the field's value and written as an ordinary edit: ticking
            // writes ValueChecked, unticking ValueUnchecked.
            const bool on = value.toInt() == Qt::Checked;
            return QIdentityProxyModel::setData(index, on ? col->ValueChecked : col->ValueUnchecked, Qt::EditRole);
        }
        return QIdentityProxyModel::setData(index, value, role);
    }

private:
    GridEngine *m_engine;
};

// Paints the row colours over the selection when the screen draws its cells itself.
class GridEngine::Delegate : public QStyledItemDelegate {
public:
    Delegate(GridEngine *engine, QObject *parent) : QStyledItemDelegate(parent), m_engine(engine) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the paint option changes; the cell stays selected in the selection model.
        if (m_engine->m_rowColorPaintsSelection && m_engine->rowColor) option->state &= ~QStyle::State_Selected;
    }

private:
    GridEngine *m_engine;
};

GridEngine::GridEngine(Control *owner, QTableView *view)
    : m_owner(owner), m_view(view), m_model(std::make_unique<kf::db::DataSetModel>()),
      m_proxy(std::make_unique<Proxy>(this)) {
    m_model->OnError = [this](std::exception_ptr error) {
        // The model hands over a caught exception; rethrowing it inside Dispatch treats it like
        // one raised by an event handler of the owner.
        app().Dispatch(m_owner, [error] { std::rethrow_exception(error); });
    };
    m_proxy->setSourceModel(m_model.get());
    m_view->setModel(m_proxy.get());
    m_view->setItemDelegate(new Delegate(this, m_view)); // the view owns it
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionsClickable(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, m_view, [this](int section) {
        const int column = columnOfSection(section);
        if (column >= 0 && onTitleClick) app().Dispatch(m_owner, [this, column] { onTitleClick(column); });
    });
    // A click on a hyperlink cell: the press made its row current, the release runs the link.
    QObject::connect(m_view, &QAbstractItemView::clicked, m_view, [this](const QModelIndex &index) {
        // The view reports a section, but handlers expect a column number that also counts hidden
        // columns.
        const int column = columnOfSection(index.column());
        if (column >= 0 && onCellClick) app().Dispatch(m_owner, [this, column] { onCellClick(column); });
        if (column < 0 || std::size_t(column) >= m_columns.size()) return;
        const GridColumn &c = m_columns[std::size_t(column)];
        // The handler is copied into the call, so it stays alive even if it rebuilds the columns
        // it came from.
        if (c.Hyperlink && c.OnStartClick) app().Dispatch(m_owner, [start = c.OnStartClick] { start(); });
    });
    // Must follow setModel, which gives the view a new selection model. A row chosen in the view
    // moves the data set, row 4 to record 5; m_syncing keeps out the changes that followDataSet
    // makes itself.
    QObject::connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, m_view,
                     [this](const QModelIndex &current) {
                         kf::db::DataSet *ds = DataSet();
                         if (m_syncing || !ds || !current.isValid() || ds->RecNo() == current.row() + 1) return;
                         // If leaving the old record raises, the view goes back to the record the
                         // data set is still on.
                         if (!app().Dispatch(m_owner, [ds, current] { ds->SetRecNo(current.row() + 1); }))
                             followDataSet();
                     });
}

GridEngine::~GridEngine() {
    // Takes the model away from the view before the proxy and the data set model are destroyed
    // with the engine.
    if (m_view) m_view->setModel(nullptr);
}

void GridEngine::SetDataSource(kf::db::DataSource *source) {
    // Cuts the links made below for the old source, so its signals no longer move this view.
    if (m_source) QObject::disconnect(m_source, nullptr, m_view, nullptr);
    m_source = source;
    m_model->SetDataSource(source);
    if (source) {
        QObject::connect(source, &kf::db::DataSource::scrolled, m_view, [this] { followDataSet(); });
        QObject::connect(source, &kf::db::DataSource::dataSetChanged, m_view, [this] { followDataSet(); });
    }
    ApplyColumns();
}

kf::db::DataSet *GridEngine::DataSet() const { return m_source ? m_source->DataSet() : nullptr; }

// Copies the column settings into the model, so a changed caption, width or read-only flag shows
// there only after another call. Hidden columns are passed on too, marked as not visible.
void GridEngine::ApplyColumns() {
    QList<kf::db::DataSetModel::Column> columns;
    for (const GridColumn &g : m_columns) {
        kf::db::DataSetModel::Column c;
        c.fieldName = g.FieldName;
        c.caption = g.Caption;
        c.width = g.Width;
        c.displayFormat = g.DisplayFormat;
        c.visible = g.Visible;
        // The model has one read-only flag per column, so the grid's own state is merged in here;
        // SetReadOnly therefore calls this method again.
        c.readOnly = g.ReadOnly || g.Hyperlink || g.Memo || m_readOnly;
        if (g.AlignmentSet) c.alignment = qtAlign(g.Alignment);
        columns << c;
    }
    m_model->SetColumns(columns);
    // Widths come after SetColumns, because the view's sections follow from the model's columns.
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const int section = sectionOfColumn(int(i));
        if (section >= 0 && m_columns[i].Width > 0) // 0: the view's default width
            m_view->setColumnWidth(section, m_columns[i].Width);
    }
    followDataSet();
}

// With columns A, B (hidden) and C, section 1 is column 2. A section past the visible columns
// gives -1; with no columns set up both numberings are the same.
int GridEngine::columnOfSection(int section) const {
    if (m_columns.empty()) return section;
    int shown = -1;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].Visible && ++shown == section) return int(i);
    return -1;
}

// The reverse of columnOfSection: with A, B (hidden) and C, column 2 is section 1 and column 1
// gives -1.
int GridEngine::sectionOfColumn(int column) const {
    if (m_columns.empty()) return column;
    if (column < 0 || std::size_t(column) >= m_columns.size() || !m_columns[std::size_t(column)].Visible) return -1;
    int shown = 0;
    for (int i = 0; i < column; ++i)
        if (m_columns[std::size_t(i)].Visible) ++shown;
    return shown;
}

// Makes the data set's record the current row, keeping the current column, or the first if there
// is none. It does nothing when the data set is closed or has no current record.
void GridEngine::followDataSet() {
    kf::db::DataSet *ds = DataSet();
    if (!ds || !ds->Active() || ds->RecNo() <= 0) return;
    // Without the flag the currentRowChanged handler would take this move for the user's and act
    // on the data set.
    m_syncing = true;
    const int column = std::max(0, m_view->currentIndex().column());
    const QModelIndex target = m_proxy->index(ds->RecNo() - 1, column);
    // With multiple selection the current row moves without touching the rows the user has picked;
    // otherwise the new cell or row replaces the selection.
    const auto flags =
        m_multi ? QItemSelectionModel::NoUpdate
                : QItemSelectionModel::ClearAndSelect |
                      (m_view->selectionBehavior() == QAbstractItemView::SelectRows ? QItemSelectionModel::Rows
                                                                                    : QItemSelectionModel::NoUpdate);
    m_view->selectionModel()->setCurrentIndex(target, flags);
    m_syncing = false;
}

void GridEngine::SetRowSelect(bool rowSelect) {
    m_view->setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

// Multiple selection needs whole rows, because SelectedRecNos reads only fully selected rows.
// Switching it off leaves the row behaviour as it is.
void GridEngine::SetMultiSelect(bool multi) {
    m_multi = multi;
    m_view->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (multi) m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void GridEngine::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    m_view->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                     : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed);
    // The columns passed to the model include the grid's read-only state and must be built anew.
    ApplyColumns();
}

void GridEngine::SetTitles(bool titles) { m_view->horizontalHeader()->setVisible(titles); }

// The view may list rows in the order they were picked, so they are sorted: picking rows 4 and
// then 1 gives records 2 and 5.
QList<int> GridEngine::SelectedRecNos() const {
    QList<int> rows;
    for (const QModelIndex &i : m_view->selectionModel()->selectedRows()) rows << i.row() + 1;
    std::sort(rows.begin(), rows.end());
    return rows;
}

void GridEngine::SelectRecNo(int recNo, bool selected) {
    const QModelIndex i = m_proxy->index(recNo - 1, 0);
    // The Rows flag extends the index in column 0 to the whole row; the current cell does not
    // move.
    m_view->selectionModel()->select(i, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                            QItemSelectionModel::Rows);
}

int GridEngine::SelectedColumn() const {
    const QModelIndex current = m_view->currentIndex();
    // Without a current cell the first visible column counts as selected.
    return columnOfSection(current.isValid() ? current.column() : 0);
}

// A hidden or unknown column is ignored. The row stays, or becomes the first when no cell is
// current; m_syncing keeps that from moving the data set.
void GridEngine::SetSelectedColumn(int column) {
    const int section = sectionOfColumn(column);
    if (section < 0) return;
    const int row = std::max(0, m_view->currentIndex().row());
    m_syncing = true;
    m_view->selectionModel()->setCurrentIndex(m_proxy->index(row, section), QItemSelectionModel::NoUpdate);
    m_syncing = false;
}

// Reads through the proxy, so a check-box column gives an empty text, as does a hidden column.
QString GridEngine::CellText(int row, int column) const {
    const int section = sectionOfColumn(column);
    return section < 0 ? QString() : m_proxy->index(row, section).data(Qt::DisplayRole).toString();
}

QString GridEngine::FieldNameOfColumn(int column) const {
    if (!m_columns.empty())
        return column >= 0 && std::size_t(column) < m_columns.size() ? m_columns[std::size_t(column)].FieldName
                                                                     : QString();
    // With no columns set up the model shows fields of its own, so it is asked for the name.
    const kf::db::Field *f = m_model->fieldAt(column);
    return f ? f->FieldName() : QString();
}

// Gives an invalid colour when the row has none of its own.
QColor GridEngine::CellBackground(int row) const {
    return m_proxy->index(row, 0).data(Qt::BackgroundRole).value<QColor>();
}

void GridEngine::SetColumnSizing(ColumnSizing sizing) {
    QHeaderView *header = m_view->horizontalHeader();
    header->setSectionResizeMode(sizing == ColumnSizing::GridWidth  ? QHeaderView::Stretch
                                 : sizing == ColumnSizing::Contents ? QHeaderView::ResizeToContents
                                                                    : QHeaderView::Interactive);
    if (sizing == ColumnSizing::Own) ApplyColumns(); // back to the columns' own widths
}

void GridEngine::SetRowColorPaintsSelection(bool paints) {
    m_rowColorPaintsSelection = paints;
    // The flag is read while cells are painted, so a repaint is enough to show the change.
    m_view->viewport()->update();
}

// TDBGrid

TDBGrid::TDBGrid(Component *owner) : TCustomControl(owner, new QTableView) {
    m_engine = std::make_unique<GridEngine>(this, static_cast<QTableView *>(widget()));
    m_engine->onTitleClick = [this](int column) { TitleClick(column); };
    // OnCellClick is looked up at each click, so it may be assigned or replaced after
    // construction.
    m_engine->onCellClick = [this](int column) {
        if (OnCellClick) OnCellClick(column);
    };
}

void TDBGrid::TitleClick(int column) {
    if (!OnTitleClick || column < 0) return;
    if (!Columns().empty()) {
        if (std::size_t(column) < Columns().size()) OnTitleClick(Columns()[std::size_t(column)]);
        return;
    }
    // Without set-up columns there is none to hand over, so the handler gets a temporary one that
    // carries just the field name and lives only for the call.
    GridColumn shown;
    shown.FieldName = m_engine->FieldNameOfColumn(column);
    if (!shown.FieldName.isEmpty()) OnTitleClick(shown);
}

// The engine goes first, while the table view still exists, because its destructor detaches the
// model from the view.
TDBGrid::~TDBGrid() { m_engine.reset(); }

// The column is applied before the reference is returned, so a later change to its caption or
// width needs another ApplyColumns.
GridColumn &TDBGrid::AddColumn(const QString &fieldName, const QString &caption, int width) {
    GridColumn c;
    c.FieldName = fieldName;
    c.Caption = caption;
    c.Width = width;
    Columns().push_back(c);
    ApplyColumns();
    return Columns().back();
}

// Multiple selection is set after row selection, so it gets whole rows even without dgRowSelect. A
// missing dgEditing makes the grid read-only; a present one leaves that state as it is.
void TDBGrid::SetOptions(unsigned options) {
    m_options = options;
    m_engine->SetRowSelect(options & dgRowSelect);
    m_engine->SetMultiSelect(options & dgMultiSelect);
    m_engine->SetTitles(options & dgTitles);
    if (!(options & dgEditing)) m_engine->SetReadOnly(true);
}

// TcxGridDBColumn

TcxGridDBColumn::~TcxGridDBColumn() {
    if (m_view) {
        auto &cols = m_view->m_columns;
        cols.erase(std::remove(cols.begin(), cols.end(), this), cols.end());
    }
}

GridColumn &TcxGridDBColumn::settings() { return m_settings; }

// Only Caption is handled, in any letter case; false tells the caller that the property was not
// set.
bool TcxGridDBColumn::SetTextProperty(const QString &property, const QString &value) {
    if (property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) != 0) return false;
    m_settings.Caption = value;
    if (m_view) m_view->ApplyColumns();
    return true;
}

// TcxGridDBTableView

TcxGridDBTableView::~TcxGridDBTableView() {
    for (TcxGridDBColumn *c : m_columns) c->m_view = nullptr;
    if (m_site) m_site->m_view = nullptr;
}

// The engine gets the source first, so its model is switched before the footer and the groups are
// worked out. The stored links let a later call cut off the old source; a null source leaves the
// counts at 0 and no groups.
void TcxGridDBTableView::SetDataSource(kf::db::DataSource *source) {
    m_source = source;
    if (m_site) m_site->engine().SetDataSource(source);
    QObject::disconnect(m_footerLink);
    if (source)
        m_footerLink = QObject::connect(source, &kf::db::DataSource::dataSetChanged, this, [this] { refreshFooter(); });
    refreshFooter();
    QObject::disconnect(m_groupLink);
    if (source)
        m_groupLink = QObject::connect(source, &kf::db::DataSource::dataSetChanged, this, [this] { refreshGroups(); });
    refreshGroups();
}

void TcxGridDBTableView::SetGroupingField(const QString &fieldName) {
    m_groupField = fieldName;
    // Grouping by a new field starts collapsed.
    m_expanded = false;
    refreshGroups();
}

void TcxGridDBTableView::FullExpand() {
    m_expanded = true;
    refreshGroups();
}

void TcxGridDBTableView::FullCollapse() {
    m_expanded = false;
    refreshGroups();
}

// A group is a run of neighbouring rows with the same display text; nothing is sorted here. Texts
// A, A, B, A give three groups: A from row 0 with 2 rows, B from row 2 with 1 and A from row 3
// with 1. An empty field name, an unknown field or a closed data set gives no groups.
QList<TcxGridDBTableView::Group> TcxGridDBTableView::Groups() const {
    QList<Group> groups;
    kf::db::DataSet *ds = m_source ? m_source->DataSet() : nullptr;
    kf::db::Field *field = ds && ds->Active() && !m_groupField.isEmpty() ? ds->FindField(m_groupField) : nullptr;
    if (!field) return groups;
    const int rows = ds->RecordCount();
    for (int row = 0; row < rows; ++row) {
        const QString caption = ds->displayTextAt(row, field->Index());
        if (groups.isEmpty() || groups.last().caption != caption) groups.append(Group{caption, row, 0, m_expanded});
        ++groups.last().rowCount;
    }
    return groups;
}

// Builds the grouping in the view from scratch: old spans and hidden rows are undone first, so a
// row that left a group shows again.
void TcxGridDBTableView::refreshGroups() {
    if (!m_site) return;
    QTableView *view = m_site->engine().view();
    view->clearSpans();
    const int rows = view->model() ? view->model()->rowCount() : 0;
    for (int row = 0; row < rows; ++row) view->setRowHidden(row, false);
    // Stays -1 when the grouped field has no visible column; expanded groups then get no merged
    // cell, but collapsing still works.
    int column = -1;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i]->m_settings.FieldName.compare(m_groupField, Qt::CaseInsensitive) == 0)
            column = m_site->engine().sectionOfColumn(int(i));
    // An expanded group merges its cells in the grouped column, but only when the view already has
    // all its rows. A collapsed one keeps its first row as the visible line: a group from row 0
    // with 3 rows hides rows 1 and 2.
    for (const Group &g : Groups()) {
        if (column >= 0 && g.expanded && g.rowCount > 1 && g.firstRow + g.rowCount <= rows)
            view->setSpan(g.firstRow, column, g.rowCount, 1);
        for (int row = g.firstRow + 1; !g.expanded && row < g.firstRow + g.rowCount && row < rows; ++row)
            view->setRowHidden(row, true);
    }
}

void TcxGridDBTableView::AddFooterCount(const QString &fieldName, const QString &format) {
    m_footer.push_back({fieldName, format});
    refreshFooter();
}

// Counts the rows where the field is not null, so 5 rows with 2 nulls give 3. A closed data set or
// an unknown field gives 0, still put through the format.
QString TcxGridDBTableView::FooterText(int index) const {
    const FooterSummary &s = m_footer.at(std::size_t(index));
    kf::db::DataSet *ds = m_source ? m_source->DataSet() : nullptr;
    int count = 0;
    if (ds && ds->Active()) {
        if (const kf::db::Field *f = ds->FindField(s.fieldName)) {
            for (int row = 0; row < ds->RecordCount(); ++row) count += ds->valueAt(row, f->Index()).isNull() ? 0 : 1;
        }
    }
    return kf::rtl::FormatFloat(s.format, count);
}

// The footer follows the dataset's opening, closing and refreshes; editing a row leaves it.
void TcxGridDBTableView::refreshFooter() {
    // The site's owner is the grid that created it, and that grid holds the footer label; a site
    // owned by anything else has no footer.
    auto *grid = m_site ? dynamic_cast<TcxGrid *>(m_site->Owner()) : nullptr;
    if (!grid || !grid->m_footer) return;
    QStringList texts;
    for (int i = 0; i < FooterSummaryCount(); ++i) texts << FooterText(i);
    grid->m_footer->setText(texts.join(QStringLiteral("   ")));
    grid->m_footer->setVisible(!m_footer.empty());
    // Showing or hiding the footer changes the room left for the table.
    grid->Realign();
}

kf::db::DataSource *TcxGridDBTableView::DataSource() const { return m_source; }

// The new column belongs to the view's owner, or to the view when it has none, so the caller must
// not delete it as its own. The list in the view holds plain pointers, which the column's
// destructor removes.
TcxGridDBColumn *TcxGridDBTableView::CreateColumn(const QString &name, const QString &fieldName, const QString &caption,
                                                  int width) {
    auto *c = new TcxGridDBColumn(Owner() ? Owner() : this);
    c->SetName(name);
    c->m_view = this;
    c->m_index = int(m_columns.size());
    c->m_settings.FieldName = fieldName;
    c->m_settings.Caption = caption;
    c->m_settings.Width = width;
    c->m_settings.Name = name;
    m_columns.push_back(c);
    ApplyColumns();
    return c;
}

// The engine works on copies, so a change to a column's settings shows only after this call.
// Without a site nothing is lost: attach calls it again.
void TcxGridDBTableView::ApplyColumns() {
    if (!m_site) return;
    auto &cols = m_site->engine().columns();
    cols.clear();
    for (TcxGridDBColumn *c : m_columns) cols.push_back(c->m_settings);
    m_site->engine().ApplyColumns();
}

// Like the setters after it, this stores the value even without a site, so that attach can pass it
// on later.
void TcxGridDBTableView::SetMultiSelect(bool multi) {
    m_multi = multi;
    if (m_site) m_site->engine().SetMultiSelect(multi);
}

void TcxGridDBTableView::SetEditing(bool editing) {
    m_editing = editing;
    if (m_site) m_site->engine().SetReadOnly(!editing);
}

void TcxGridDBTableView::SetColumnSizing(ColumnSizing sizing) {
    m_sizing = sizing;
    if (m_site) m_site->engine().SetColumnSizing(sizing);
}

QList<int> TcxGridDBTableView::SelectedRecNos() const {
    return m_site ? m_site->engine().SelectedRecNos() : QList<int>();
}

// Binds the view to a site and replays everything that was set before. Null only makes the view
// forget its site.
void TcxGridDBTableView::attach(TcxGridSite *site) {
    m_site = site;
    if (!site) return;
    site->m_view = this;
    GridEngine &e = site->engine();
    // The handlers are looked up for each row drawn, so they may be set later, and CustomDrawRow
    // wins over RowColor.
    e.rowColor = [this](int row, kf::db::DataSet &ds, QColor &background, QColor &text) {
        if (CustomDrawRow)
            CustomDrawRow(row, ds, background, text);
        else if (RowColor)
            RowColor(row, ds, background, text);
    };
    // Read once here: CustomDrawRow must be set before attaching if its colours are to cover the
    // selection.
    e.SetRowColorPaintsSelection(bool(CustomDrawRow));
    e.onTitleClick = [this](int column) {
        if (OnColumnHeaderClick && column >= 0 && std::size_t(column) < m_columns.size())
            OnColumnHeaderClick(*m_columns[std::size_t(column)]);
    };
    e.SetRowSelect(true);
    e.SetMultiSelect(m_multi);
    e.SetReadOnly(!m_editing);
    e.SetDataSource(m_source);
    ApplyColumns();
    // Comes after the columns, since applying them sets widths of its own.
    e.SetColumnSizing(m_sizing);
    refreshFooter();
    // The groups follow the rows the view shows, once its model has them.
    if (QAbstractItemModel *model = e.view()->model()) {
        // These signals tell when the view's rows have changed; spans and hidden rows are set by
        // row number and must then be worked out again.
        QObject::connect(model, &QAbstractItemModel::modelReset, this, [this] { refreshGroups(); });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, this, [this] { refreshGroups(); });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, this, [this] { refreshGroups(); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { refreshGroups(); });
        QObject::connect(model, &QAbstractItemModel::dataChanged, this, [this] { refreshGroups(); });
    }
    refreshGroups();
}

// TcxGridSite

TcxGridSite::TcxGridSite(Component *owner) : TCustomControl(owner, new QTableView) {
    m_engine = std::make_unique<GridEngine>(this, static_cast<QTableView *>(widget()));
}

// The view forgets the site before the engine goes, so its setters no longer reach for it.
TcxGridSite::~TcxGridSite() {
    if (m_view) m_view->m_site = nullptr;
    m_engine.reset();
}

void TcxGridSite::DblClick() {
    TCustomControl::DblClick();
    if (m_view && m_view->OnDblClick) m_view->OnDblClick(m_view);
}

// TcxGrid

TcxGrid::TcxGrid(Component *owner) : TCustomControl(owner, new QWidget) {
    // The grid is only a frame; the keyboard focus belongs to the site inside it.
    SetTabStop(false);
    m_site = new TcxGridSite(this); // the grid owns its site
    m_site->SetName(QStringLiteral("Site"));
    m_site->SetParent(this);
    m_footer = new QLabel(widget()); // the grid's widget owns it
    m_footer->setObjectName(QStringLiteral("Footer"));
    m_footer->setAlignment(Qt::AlignCenter);
    // Stays hidden until refreshFooter finds at least one summary.
    m_footer->hide();
}

void TcxGrid::SetView(TcxGridDBTableView *view) {
    // The old view is detached first, so its later changes no longer reach the site that the new
    // view takes over.
    if (m_view) m_view->attach(nullptr);
    m_view = view;
    if (view) view->attach(m_site);
}

// Gives the footer a strip at the bottom and the table the rest.
void TcxGrid::Realign() {
    QRect area = widget()->rect();
    // isHidden tells only whether the footer itself was hidden; isVisible would also be false
    // while the form is not yet shown.
    if (m_footer && !m_footer->isHidden()) {
        const int h = m_footer->sizeHint().height() + 4;
        // QRect's bottom is the last row inside it, hence the + 1: in an area 200 high, bottom is
        // 199, and a footer of 20 covers rows 180 to 199 and leaves the table 0 to 179.
        m_footer->setGeometry(area.left(), area.bottom() - h + 1, area.width(), h);
        area.setBottom(area.bottom() - h);
    }
    if (m_site && m_site->widget()) m_site->widget()->setGeometry(area);
}

} // namespace kf::ui
