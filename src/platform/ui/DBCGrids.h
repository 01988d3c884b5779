#pragma once
// The control grid: one panel per record of its data source, RowCount panels on screen. The
// controls placed on the grid sit on the current record's panel and bind to that record as any
// data-aware control does; the other panels show the fields of their data-aware edits for their own
// records as text, and the captions of the other controls.
// Clicking a panel, the arrow keys (on the grid or in a control on it) and the scroll bar move the
// dataset, so its scroll events run; the down arrow past the last record appends one when AllowInsert.

#include "platform/ui/Control.h"

#include <QPointer>
#include <vector>

class QScrollBar;

namespace kf::db {
class DataSource;
class DataSet;
} // namespace kf::db

namespace kf::ui {

class TDBCtrlGrid : public WinControl {
public:
    explicit TDBCtrlGrid(Component *owner);
    ~TDBCtrlGrid() override;
    const char *ClassName() const override { return "TDBCtrlGrid"; }

    kf::db::DataSource *DataSource() const { return m_source; }
    void SetDataSource(kf::db::DataSource *source);
    kf::db::DataSet *DataSet() const;

    int RowCount() const { return m_rowCount; }
    void SetRowCount(int rowCount);
    // The height of a panel: the grid's height shared by its rows.
    int PanelHeight() const;
    bool AllowInsert() const { return m_allowInsert; }
    void SetAllowInsert(bool allow) { m_allowInsert = allow; }

    // The panel (0-based, from the top) of the current record; -1 when there is none.
    int PanelIndex() const;
    // Moves the dataset to the record of that panel; nothing for a panel without a record.
    void SetPanelIndex(int panel);
    // The record (0-based) on the top panel.
    int TopRecord() const { return m_top; }

    // The text a panel shows for a control of the grid: the control's own on the current record's
    // panel, the record's field (or the control's caption) on the others.
    QString PanelText(int panel, const Control *control) const;
    // The widget of a panel, for a click.
    QWidget *panelWidget(int panel) const;

    // The current record's panel holds the grid's controls.
    QWidget *clientWidget() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void KeyDown(Word &key, TShiftState shift) override;

private:
    class Watcher;
    void connectSource();
    void refresh();
    void layoutPanels();
    // The move a key asks for; false when the key is not the grid's.
    bool moveForKey(Word key);
    void watchChild(QWidget *child);
    // The text of a control on the panel of a record that is not the current one.
    QString textOf(int record, const Control *control) const;
    // Shows the panels again once the event loop runs (controls are bound after they are placed).
    void scheduleRefresh();

    QPointer<kf::db::DataSource> m_source;
    QList<QMetaObject::Connection> m_connections;
    QWidget *m_area = nullptr;       // the panels' area, left of the scroll bar
    QWidget *m_current = nullptr;    // the current record's panel, parent of the grid's controls
    std::vector<QWidget *> m_panels; // the other panels, one per row on screen
    QScrollBar *m_scroll = nullptr;
    Watcher *m_watcher = nullptr; // the grid's widget owns it
    int m_rowCount = 3;
    int m_top = 0;
    bool m_allowInsert = true;
    bool m_refreshing = false;
    bool m_refreshPending = false;
};

} // namespace kf::ui
