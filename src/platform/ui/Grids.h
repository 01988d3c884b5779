#pragma once
// Grids over the dataset item model: the plain data grid (TDBGrid) and the grid pack's table view
// and banded view, shown through a TcxGrid whose focused control is its site (TcxGridSite).
// All three share the machinery: columns, titles, title clicks, row selection, multi-select,
// check-box columns, per-row colours from a function the screen gives, and the current row kept
// in step with the dataset's cursor.

#include "platform/db/DataSource.h"
#include "platform/ui/Control.h"

#include <QColor>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QTableView;

namespace kf::db {
class DataSet;
class DataSetModel;
class Field;
} // namespace kf::db

namespace kf::ui {

struct GridColumn {
    QString FieldName;
    QString Caption; // the title; empty: the field's display label
    int Width = 64;
    bool Visible = true;
    TAlignment Alignment = TAlignment::taLeftJustify;
    bool AlignmentSet = false; // false: the field's alignment
    TAlignment TitleAlignment = TAlignment::taLeftJustify;
    QString DisplayFormat;
    bool ReadOnly = false;
    // Check-box column: the field holds ValueChecked or ValueUnchecked.
    bool CheckBox = false;
    QString ValueChecked = QStringLiteral("S");
    QString ValueUnchecked = QStringLiteral("N");
    int BandIndex = 0; // banded views
    QString Name;      // the component name of a grid-pack column
    // A hyperlink column: its cells are shown as links and never edited; a click on a cell makes
    // its row current and runs OnStartClick (the grid pack's Properties.OnStartClick).
    bool Hyperlink = false;
    std::function<void()> OnStartClick;
    // A memo column: the whole text shown, the cell never edited in the grid.
    bool Memo = false;
};

// Colours of one row; the function gets the 0-based row and the dataset (read with valueAt).
using RowColorFunction = std::function<void(int row, kf::db::DataSet &dataSet, QColor &background, QColor &text)>;
// Whether one row is written in a bold font; the same arguments.
using RowBoldFunction = std::function<bool(int row, kf::db::DataSet &dataSet)>;

// How the columns take their widths: their own, fitted to their contents, or sharing the grid's width.
enum class ColumnSizing { Own, Contents, GridWidth };

// The shared engine behind the three grid classes.
class GridEngine {
public:
    GridEngine(Control *owner, QTableView *view);
    ~GridEngine();

    void SetDataSource(kf::db::DataSource *source);
    kf::db::DataSource *DataSource() const { return m_source; }
    kf::db::DataSet *DataSet() const;
    std::vector<GridColumn> &columns() { return m_columns; }
    // Rebuilds the model's columns from columns(); call after changing them.
    void ApplyColumns();
    // The visible column index of a model section, and back.
    int columnOfSection(int section) const;
    int sectionOfColumn(int column) const;

    void SetRowSelect(bool rowSelect);
    void SetMultiSelect(bool multi);
    bool MultiSelect() const { return m_multi; }
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return m_readOnly; }
    void SetTitles(bool titles);
    // 1-based record numbers of the selected rows, in order.
    QList<int> SelectedRecNos() const;
    void SelectRecNo(int recNo, bool selected);
    int SelectedColumn() const;
    void SetSelectedColumn(int column);
    // The text a cell shows (display format applied, check columns empty).
    QString CellText(int row, int column) const;
    // The field a column shows; without columns of its own, the one in that place of the dataset.
    QString FieldNameOfColumn(int column) const;
    QColor CellBackground(int row) const;
    void SetColumnSizing(ColumnSizing sizing);
    // With it, the row colour function paints the selected row too, as a screen's own cell drawing
    // does; without it the selection keeps the grid's highlight.
    void SetRowColorPaintsSelection(bool paints);

    std::function<void(int column)> onTitleClick;
    // A click on a cell, once its row is current: the index of its column in columns().
    std::function<void(int column)> onCellClick;
    RowColorFunction rowColor;
    RowBoldFunction rowBold;
    QTableView *view() const { return m_view; }

private:
    class Proxy;
    class Delegate;
    void followDataSet();
    Control *m_owner;
    QTableView *m_view;
    std::unique_ptr<kf::db::DataSetModel> m_model;
    std::unique_ptr<Proxy> m_proxy;
    QPointer<kf::db::DataSource> m_source;
    std::vector<GridColumn> m_columns;
    bool m_multi = false;
    bool m_readOnly = false;
    bool m_syncing = false;
    bool m_rowColorPaintsSelection = false;
};

enum TDBGridOption : unsigned {
    dgEditing = 1,
    dgTitles = 2,
    dgIndicator = 4,
    dgColumnResize = 8,
    dgColLines = 16,
    dgRowLines = 32,
    dgTabs = 64,
    dgRowSelect = 128,
    dgAlwaysShowSelection = 256,
    dgConfirmDelete = 512,
    dgMultiSelect = 1024,
};

class TDBGrid : public TCustomControl {
public:
    explicit TDBGrid(Component *owner);
    ~TDBGrid() override;
    const char *ClassName() const override { return "TDBGrid"; }

    void SetDataSource(kf::db::DataSource *source) { m_engine->SetDataSource(source); }
    kf::db::DataSource *DataSource() const { return m_engine->DataSource(); }
    std::vector<GridColumn> &Columns() { return m_engine->columns(); }
    GridColumn &AddColumn(const QString &fieldName, const QString &caption, int width);
    void ApplyColumns() { m_engine->ApplyColumns(); }
    unsigned Options() const { return m_options; }
    void SetOptions(unsigned options);
    bool ReadOnly() const { return m_engine->ReadOnly(); }
    void SetReadOnly(bool readOnly) { m_engine->SetReadOnly(readOnly); }
    // The column with the cursor (index into Columns()).
    int SelectedIndex() const { return m_engine->SelectedColumn(); }
    void SetSelectedIndex(int index) { m_engine->SetSelectedColumn(index); }
    QList<int> SelectedRows() const { return m_engine->SelectedRecNos(); }
    // What a click on a column's title does. Without columns of its own the grid shows the dataset's
    // fields, and the handler gets a column of the clicked field.
    void TitleClick(int column);
    std::function<void(GridColumn &Column)> OnTitleClick;
    RowColorFunction &RowColor() { return m_engine->rowColor; }
    // The rows written in bold, beside their colours.
    RowBoldFunction &RowBold() { return m_engine->rowBold; }
    // A click on a cell: the row is current and the handler gets the cell's column (index into
    // Columns(); without columns of its own, the place of the dataset's field).
    std::function<void(int Column)> OnCellClick;
    GridEngine &engine() { return *m_engine; }

private:
    std::unique_ptr<GridEngine> m_engine;
    unsigned m_options = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs;
};

class TcxGrid;
class TcxGridSite;

// A grid-pack column: DataBinding.FieldName, Caption, Visible, Width, header alignment, check box.
class TcxGridDBColumn : public Component {
public:
    using Component::Component;
    ~TcxGridDBColumn() override;
    const char *ClassName() const override { return "TcxGridDBColumn"; }
    GridColumn &settings();
    class TcxGridDBTableView *GridView() const {
        return m_view;
    }
    int Index() const { return m_index; }
    bool SetTextProperty(const QString &property, const QString &value) override;

private:
    friend class TcxGridDBTableView;
    class TcxGridDBTableView *m_view = nullptr;
    int m_index = -1;
    GridColumn m_settings;
};

class TcxGridDBTableView : public Component {
public:
    using Component::Component;
    ~TcxGridDBTableView() override;
    const char *ClassName() const override { return "TcxGridDBTableView"; }

    void SetDataSource(kf::db::DataSource *source);
    kf::db::DataSource *DataSource() const;
    // Creates a column owned by the view's owner.
    TcxGridDBColumn *CreateColumn(const QString &name, const QString &fieldName, const QString &caption,
                                  int width = 64);
    int ColumnCount() const { return int(m_columns.size()); }
    TcxGridDBColumn *Columns(int index) const { return m_columns.at(std::size_t(index)); }
    // Re-applies the columns' settings to the grid.
    void ApplyColumns();
    void SetMultiSelect(bool multi);
    void SetEditing(bool editing);
    QList<int> SelectedRecNos() const;
    TcxGridSite *Site() const { return m_site; }
    // OptionsView.ColumnAutoWidth and ApplyBestFit of the grid pack, as one setting.
    void SetColumnSizing(ColumnSizing sizing);
    ColumnSizing Sizing() const { return m_sizing; }

    // Footer summaries: a count of a column's non-null values, shown through a display format
    // ("Total:,0"). The footer is visible once the view has one.
    void AddFooterCount(const QString &fieldName, const QString &format);
    int FooterSummaryCount() const { return int(m_footer.size()); }
    // The text of a footer summary over the dataset as it stands now.
    QString FooterText(int index) const;

    // Grouping by one column: the rows of a group follow one another in the dataset's order, and the
    // group's value heads them in one cell spanning the group. A collapsed group shows its first row
    // only; every group starts collapsed until FullExpand.
    void SetGroupingField(const QString &fieldName);
    QString GroupingField() const { return m_groupField; }
    void FullExpand();
    void FullCollapse();
    struct Group {
        QString caption;
        int firstRow = 0; // 0-based row of the dataset
        int rowCount = 0;
        bool expanded = false;
    };
    // The groups over the dataset as it stands now; none without a grouping field.
    QList<Group> Groups() const;

    std::function<void(TcxGridDBColumn &Column)> OnColumnHeaderClick;
    TNotifyEvent OnDblClick;
    RowColorFunction RowColor;
    // The grid pack's OnCustomDrawCell: the row's colours come from CustomDrawRow, the selected row's
    // included (the grid's own highlight is not drawn). Set before the view joins its grid.
    RowColorFunction CustomDrawRow;

private:
    friend class TcxGrid;
    friend class TcxGridSite;
    friend class TcxGridDBColumn;
    void attach(TcxGridSite *site);
    void refreshFooter();
    void refreshGroups();
    struct FooterSummary {
        QString fieldName;
        QString format;
    };
    std::vector<FooterSummary> m_footer;
    QMetaObject::Connection m_footerLink;
    QMetaObject::Connection m_groupLink;
    QString m_groupField;
    bool m_expanded = false;
    std::vector<TcxGridDBColumn *> m_columns;
    QPointer<kf::db::DataSource> m_source;
    TcxGridSite *m_site = nullptr;
    bool m_multi = false;
    bool m_editing = true;
    ColumnSizing m_sizing = ColumnSizing::Own;
};

// Columns sit in bands; a band caption heads its columns.
class TcxGridDBBandedTableView : public TcxGridDBTableView {
public:
    using TcxGridDBTableView::TcxGridDBTableView;
    const char *ClassName() const override { return "TcxGridDBBandedTableView"; }
    QStringList Bands;
};

// The grid's focused control: the keys and the focus of a grid-pack grid are its site's.
class TcxGridSite : public TCustomControl {
public:
    explicit TcxGridSite(Component *owner);
    ~TcxGridSite() override;
    const char *ClassName() const override { return "TcxGridSite"; }
    GridEngine &engine() { return *m_engine; }
    TcxGridDBTableView *GridView() const { return m_view; }
    void DblClick() override;

private:
    friend class TcxGridDBTableView;
    std::unique_ptr<GridEngine> m_engine;
    TcxGridDBTableView *m_view = nullptr;
};

class TcxGrid : public TCustomControl {
public:
    explicit TcxGrid(Component *owner);
    const char *ClassName() const override { return "TcxGrid"; }
    // The view of the grid's one level.
    void SetView(TcxGridDBTableView *view);
    TcxGridDBTableView *ActiveView() const { return m_view; }
    TcxGridSite *Site() const { return m_site; }
    void Realign() override;
    // The footer line under the site; shown when the view has footer summaries.
    QLabel *Footer() const { return m_footer; }

private:
    friend class TcxGridDBTableView;
    QLabel *m_footer = nullptr; // child of the grid's widget
    TcxGridSite *m_site = nullptr;
    TcxGridDBTableView *m_view = nullptr;
};

} // namespace kf::ui
