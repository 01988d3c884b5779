/*
 * Shows a run of consecutive records, m_top being the 0-based record in the first slot, while the
 * dataset alone decides which record is current. Clicks, keys and the scroll bar ask the dataset
 * to move or append; the data source's signals then lead to refresh, which adjusts m_top, puts the
 * live panel with the real controls on the current record's slot and redraws the other slots as
 * labels. Every slot also has its own panel in m_panels, hidden while the live one covers it, so
 * layoutPanels must bring that list to m_rowCount entries before refresh indexes it.
 */
#include "platform/ui/DBCGrids.h"

// Qt
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

// platform
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/InputRouter.h"

#include <algorithm>

namespace kf::ui {

namespace {

constexpr int kScrollWidth = 16;

// The field a control of the grid shows on every panel; empty for a control bound to none.
QString campoDoControle(const Control *c) {
    // Only TDBEdit is recognised. Any other control gives an empty name here, and textOf then
    // falls back on its Caption.
    if (auto *e = dynamic_cast<const TDBEdit *>(c)) return e->DataField();
    return {};
}

QFrame *novoPainel(QWidget *parent) {
    auto *p = new QFrame(parent); // the panels' area owns it
    p->setFrameShape(QFrame::Box);
    p->setFrameShadow(QFrame::Plain);
    return p;
}

} // namespace

// Clicks on the other panels, and the arrow keys of the controls on the current one.
class TDBCtrlGrid::Watcher : public QObject {
public:
    explicit Watcher(TDBCtrlGrid *grid) : m_grid(grid) {}

protected:
    // Returning true swallows the event; returning false lets the watched widget handle it as
    // usual.
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (watched == m_grid->m_current) {
                QObject *child = static_cast<QChildEvent *>(event)->child();
                if (child->isWidgetType()) m_grid->watchChild(static_cast<QWidget *>(child));
                m_grid->scheduleRefresh(); // the control is bound once it is placed
            }
            return false;
        case QEvent::MouseButtonPress: {
            // A press on the live panel or on its controls matches no entry, so it goes on to its
            // target.
            for (std::size_t i = 0; i < m_grid->m_panels.size(); ++i) {
                QWidget *painel = m_grid->m_panels[i];
                if (watched != painel && !painel->isAncestorOf(qobject_cast<QWidget *>(watched))) continue;
                m_grid->dispatch([this, i] { m_grid->SetPanelIndex(int(i)); });
                return true;
            }
            return false;
        }
        case QEvent::KeyPress: {
            auto *tecla = static_cast<QKeyEvent *>(event);
            // A list or a spin box keeps its own arrows.
            for (QObject *o = watched; o && o != m_grid->m_current; o = o->parent())
                if (qobject_cast<QComboBox *>(o) || qobject_cast<QAbstractSpinBox *>(o)) return false;
            // Shift is not tested, so Shift with an arrow still moves the record; KeyDown applies
            // the same rule for keys that reach the grid itself.
            if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
            const Word key = InputRouter::virtualKey(tecla->key());
            if (key != VK_UP && key != VK_DOWN && key != VK_PRIOR && key != VK_NEXT) return false;
            m_grid->dispatch([this, key] { m_grid->moveForKey(key); });
            return true;
        }
        default: return false;
        }
    }

private:
    TDBCtrlGrid *m_grid;
};

TDBCtrlGrid::TDBCtrlGrid(Component *owner) : WinControl(owner, new QFrame) {
    auto *frame = static_cast<QFrame *>(widget());
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFocusPolicy(Qt::StrongFocus);
    m_watcher = new Watcher(this);
    m_watcher->setParent(frame);
    m_area = new QWidget(frame); // the grid's widget owns the area, the panels and the scroll bar
    m_scroll = new QScrollBar(Qt::Vertical, frame);
    m_current = new QFrame(m_area);
    static_cast<QFrame *>(m_current)->setFrameShape(QFrame::Box);
    // Installed before any control can be placed, so the filter sees ChildAdded for each of them.
    m_current->installEventFilter(m_watcher);
    QObject::connect(m_scroll, &QScrollBar::valueChanged, frame, [this](int value) {
        // refresh sets the bar's range and value itself; without this test that update would be
        // taken for the user's and move the dataset.
        if (m_refreshing) return;
        dispatch([this, value] {
            kf::db::DataSet *ds = DataSet();
            // The bar holds a 0-based record while RecNo counts from 1: at RecNo 4, a value of 7
            // gives MoveBy(7 - 3), four records forward.
            if (ds && ds->Active()) ds->MoveBy(value - (ds->RecNo() - 1));
        });
        refresh(); // a refused move puts the bar back
    });
    layoutPanels();
}

TDBCtrlGrid::~TDBCtrlGrid() {
    // The context widget belongs to the base class and can outlive this class's members, so a late
    // signal must not reach refresh.
    for (const auto &c : m_connections) QObject::disconnect(c);
}

kf::db::DataSet *TDBCtrlGrid::DataSet() const { return m_source ? m_source->DataSet() : nullptr; }

void TDBCtrlGrid::SetDataSource(kf::db::DataSource *source) {
    m_source = source;
    connectSource();
    refresh();
}

void TDBCtrlGrid::connectSource() {
    for (const auto &c : m_connections) QObject::disconnect(c);
    m_connections.clear();
    if (!m_source) return;
    auto *ctx = widget();
    const auto atualiza = [this] { refresh(); };
    m_connections << QObject::connect(m_source, &kf::db::DataSource::dataSetChanged, ctx, atualiza)
                  << QObject::connect(m_source, &kf::db::DataSource::stateChanged, ctx, atualiza)
                  << QObject::connect(m_source, &kf::db::DataSource::scrolled, ctx, atualiza)
                  << QObject::connect(m_source, &kf::db::DataSource::recordChanged, ctx, atualiza);
}

void TDBCtrlGrid::SetRowCount(int rowCount) {
    // At least one row, because PanelHeight divides by this number.
    m_rowCount = std::max(1, rowCount);
    layoutPanels();
}

// Integer division: a height of 100 with 3 rows gives 33, and the spare pixel stays empty at the
// bottom.
int TDBCtrlGrid::PanelHeight() const { return std::max(1, Height() / m_rowCount); }

void TDBCtrlGrid::SetBounds(int left, int top, int width, int height) {
    // The base goes first, as layoutPanels reads the new Width and Height.
    WinControl::SetBounds(left, top, width, height);
    layoutPanels();
}

QWidget *TDBCtrlGrid::clientWidget() const { return m_current; }

QWidget *TDBCtrlGrid::panelWidget(int panel) const {
    if (panel < 0 || panel >= m_rowCount) return nullptr;
    // The slot's own panel is hidden while the current record is on it, so the live panel stands
    // in for it.
    return panel == PanelIndex() ? m_current : m_panels[std::size_t(panel)];
}

void TDBCtrlGrid::layoutPanels() {
    const int largura = std::max(0, Width() - kScrollWidth);
    m_area->setGeometry(0, 0, largura, Height());
    m_scroll->setGeometry(largura, 0, kScrollWidth, Height());
    while (int(m_panels.size()) < m_rowCount) {
        QWidget *p = novoPainel(m_area);
        p->installEventFilter(m_watcher);
        m_panels.push_back(p);
    }
    // Surplus panels go from the end, taking their labels with them as child widgets.
    while (int(m_panels.size()) > m_rowCount) {
        delete m_panels.back();
        m_panels.pop_back();
    }
    const int altura = PanelHeight();
    for (int i = 0; i < m_rowCount; ++i) m_panels[std::size_t(i)]->setGeometry(0, i * altura, largura, altura);
    m_current->resize(largura, altura);
    refresh();
}

int TDBCtrlGrid::PanelIndex() const {
    kf::db::DataSet *ds = DataSet();
    // RecNo 0 means there is no current record. Otherwise RecNo 6 with m_top 3 gives panel 2.
    if (!ds || !ds->Active() || ds->RecNo() == 0) return -1;
    return ds->RecNo() - 1 - m_top;
}

void TDBCtrlGrid::SetPanelIndex(int panel) {
    kf::db::DataSet *ds = DataSet();
    if (!ds || !ds->Active() || panel < 0 || panel >= m_rowCount) return;
    const int registro = m_top + panel;
    // A slot past the last record is ignored, and without a current record there is no base for
    // the relative move below.
    if (registro >= ds->RecordCount() || ds->RecNo() == 0) return;
    ds->MoveBy(registro - (ds->RecNo() - 1));
}

void TDBCtrlGrid::KeyDown(Word &key, TShiftState shift) {
    if (!(shift & (ssCtrl | ssAlt)) && moveForKey(key)) {
        // A zero key marks it as used, and the base KeyDown does not run for it.
        key = 0;
        return;
    }
    WinControl::KeyDown(key, shift);
}

bool TDBCtrlGrid::moveForKey(Word key) {
    kf::db::DataSet *ds = DataSet();
    // Without an open dataset the four movement keys are still claimed, so they do nothing instead
    // of passing on.
    if (!ds || !ds->Active()) return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
    switch (key) {
    case VK_UP: ds->Prior(); return true;
    // An empty dataset with RecNo and RecordCount both 0 passes the test too, so Down appends its
    // first record. In any state but Browse, Next runs instead.
    case VK_DOWN:
        // Past the last record the grid asks for a new one; the dataset's events may refuse it.
        if (m_allowInsert && ds->State() == kf::db::DataSetState::Browse && ds->RecNo() >= ds->RecordCount() &&
            ds->CanModify())
            ds->Append();
        else
            ds->Next();
        return true;
    case VK_PRIOR: ds->MoveBy(-m_rowCount); return true;
    case VK_NEXT: ds->MoveBy(m_rowCount); return true;
    default: return false;
    }
}

void TDBCtrlGrid::watchChild(QWidget *child) {
    child->installEventFilter(m_watcher);
    // Qt delivers key and mouse events to the inner widget first, so the filter must sit on
    // descendants too. This covers those that exist at the time of the call.
    for (QWidget *w : child->findChildren<QWidget *>()) w->installEventFilter(m_watcher);
}

QString TDBCtrlGrid::PanelText(int panel, const Control *control) const {
    if (!control || panel < 0 || panel >= m_rowCount) return {};
    if (panel == PanelIndex()) {
        // The live control may hold typed text that the field does not have yet.
        if (auto *e = dynamic_cast<const TCustomEdit *>(control)) return e->Text();
        return control->Caption();
    }
    return textOf(m_top + panel, control);
}

QString TDBCtrlGrid::textOf(int record, const Control *control) const {
    kf::db::DataSet *ds = DataSet();
    // Reads the given record by its number, so drawing the other panels never moves the dataset.
    if (!ds || !ds->Active() || record < 0 || record >= ds->RecordCount()) return {};
    const QString campo = campoDoControle(control);
    if (campo.isEmpty()) return control->Caption();
    kf::db::Field *f = ds->FindField(campo);
    return f ? ds->displayTextAt(record, f->Index()) : QString();
}

void TDBCtrlGrid::scheduleRefresh() {
    // Several controls placed in one go share a single refresh.
    if (m_refreshPending) return;
    m_refreshPending = true;
    QTimer::singleShot(0, widget(), [this] {
        m_refreshPending = false;
        refresh();
    });
}

void TDBCtrlGrid::refresh() {
    // Stops a refresh from starting inside another, which would delete labels while the outer one
    // is building them.
    if (m_refreshing) return;
    m_refreshing = true;
    kf::db::DataSet *ds = DataSet();
    const bool ativo = ds && ds->Active();
    const int total = ativo ? ds->RecordCount() : 0;
    const int atual = ativo ? ds->RecNo() - 1 : -1;
    // Scrolls just far enough to show the current record: with 3 rows and m_top 0, record 5 makes
    // m_top 3 and lands on panel 2.
    if (atual >= 0) {
        if (atual < m_top) m_top = atual;
        if (atual >= m_top + m_rowCount) m_top = atual - m_rowCount + 1;
    }
    // Keeps the last page full: 10 records in 3 rows stop m_top at 7, and 2 records hold it at 0.
    m_top = std::clamp(m_top, 0, std::max(0, total - m_rowCount));
    if (atual >= 0 && atual < m_top) m_top = atual;
    // With no current record the live panel rests on the first slot.
    const int painelAtual = atual >= 0 ? atual - m_top : 0;
    const int altura = PanelHeight();
    for (int i = 0; i < m_rowCount; ++i) {
        QWidget *p = m_panels[std::size_t(i)];
        qDeleteAll(p->findChildren<QLabel *>(Qt::FindDirectChildrenOnly));
        if (i == painelAtual) {
            p->hide();
            continue;
        }
        const int registro = m_top + i;
        if (registro < total) {
            for (int c = 0; c < ControlCount(); ++c) {
                Control *controle = Controls(c);
                if (!controle->widget() || !controle->Visible()) continue;
                auto *l = new QLabel(textOf(registro, controle), p); // the panel owns it
                // The control's position on the live panel fits here unchanged, since all panels
                // have the same size.
                l->setGeometry(controle->widget()->geometry());
                // Presses fall through to the panel, where the watcher turns them into a record
                // move.
                l->setAttribute(Qt::WA_TransparentForMouseEvents);
                l->show();
            }
        }
        p->show();
    }
    m_current->setGeometry(0, painelAtual * altura, m_area->width(), altura);
    m_current->raise();
    // An empty dataset gives the range 0 to 0. These calls can emit valueChanged, so m_refreshing
    // is cleared only after them.
    m_scroll->setRange(0, std::max(0, total - 1));
    m_scroll->setPageStep(m_rowCount);
    m_scroll->setValue(std::max(0, atual));
    m_refreshing = false;
}

} // namespace kf::ui
