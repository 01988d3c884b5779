/*
 * Turns the signals of a data source into model resets and row updates, and cell edits into
 * dataset edits. The columns on display are held in m_shown, which reset() alone fills, so they
 * stay fixed between resets. Cell, header and flag requests find their field through fieldAt(), by
 * name. Model row n is record n + 1 of the dataset, which matters wherever RecNo and a row index
 * meet.
 */
#include "platform/db/DataSetModel.h"

#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"

#include <QSize>

namespace kf::db {

DataSetModel::DataSetModel(QObject *parent) : QAbstractTableModel(parent) {}
DataSetModel::~DataSetModel() = default;

void DataSetModel::SetDataSource(DataSource *source) {
    // Without this the previous source would go on resetting the model.
    if (m_source) disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (source) {
        connect(source, &DataSource::dataSetChanged, this, &DataSetModel::reset);
        connect(source, &DataSource::stateChanged, this, &DataSetModel::reset);
        // Repaints the whole row whichever field changed. RecNo counts from 1, so record 3 is row
        // 2; with 0 there is no row to repaint.
        connect(source, &DataSource::recordChanged, this, [this](Field *) {
            const kf::db::DataSet *ds = dataSet();
            if (!ds || ds->RecNo() == 0 || m_shown.isEmpty()) return;
            emit dataChanged(index(ds->RecNo() - 1, 0), index(ds->RecNo() - 1, int(m_shown.size()) - 1));
        });
        // The reset then finds no dataset, and rowCount gives 0.
        connect(source, &QObject::destroyed, this, [this] {
            m_source = nullptr;
            reset();
        });
    }
    reset();
}

DataSource *DataSetModel::dataSource() const { return m_source.data(); }

kf::db::DataSet *DataSetModel::dataSet() const { return m_source ? m_source->DataSet() : nullptr; }

void DataSetModel::SetColumns(const QList<Column> &columns) {
    m_columns = columns;
    reset();
}

// Given columns take precedence, even while the dataset is closed; if all of them are hidden,
// nothing is shown and the dataset's fields do not step in.
QList<DataSetModel::Column> DataSetModel::visibleColumns() const {
    QList<Column> shown;
    const kf::db::DataSet *ds = dataSet();
    if (!m_columns.isEmpty()) {
        for (const Column &c : m_columns)
            if (c.visible) shown.append(c);
        return shown;
    }
    if (!ds || !ds->Active()) return shown;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const Field &f = ds->Fields(i);
        if (!f.Visible()) continue;
        // The other members keep their defaults, so caption, width, alignment and format come from
        // the field.
        Column c;
        c.fieldName = f.FieldName();
        shown.append(c);
    }
    return shown;
}

void DataSetModel::reset() {
    beginResetModel();
    // Has to happen between the begin and end calls, since attached views ask for the column count
    // again after the end.
    m_shown = visibleColumns();
    endResetModel();
}

// A column whose field the dataset lacks stays in m_shown but gets null here, so it shows no data.
Field *DataSetModel::fieldAt(int column) const {
    const kf::db::DataSet *ds = dataSet();
    if (!ds || !ds->Active() || column < 0 || column >= m_shown.size()) return nullptr;
    return ds->FindField(m_shown.at(column).fieldName);
}

int DataSetModel::rowCount(const QModelIndex &parent) const {
    const kf::db::DataSet *ds = dataSet();
    if (parent.isValid() || !ds || !ds->Active()) return 0;
    return ds->RecordCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_shown.size()); }

QVariant DataSetModel::data(const QModelIndex &index, int role) const {
    const Field *f = fieldAt(index.column());
    if (!f || index.row() >= rowCount()) return QVariant();
    const Column &c = m_shown.at(index.column());
    const kf::db::DataSet *ds = dataSet();
    switch (role) {
    // The value is asked for by row, not through the current record, so painting needs no cursor
    // move.
    case Qt::DisplayRole: return f->DisplayTextOf(ds->valueAt(index.row(), f->Index()), c.displayFormat);
    // The editable text: the value without display format (what SetAsString reads back).
    case Qt::EditRole: return f->TextOf(ds->valueAt(index.row(), f->Index()));
    case Qt::TextAlignmentRole: return QVariant(int((c.alignment ? c.alignment : f->Alignment()) | Qt::AlignVCenter));
    default: return QVariant();
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_shown.size()) return QVariant();
    const Column &c = m_shown.at(section);
    const Field *f = fieldAt(section);
    // The caption comes first, then the field's label, then the plain field name, which still
    // gives a heading while the dataset is closed.
    if (role == Qt::DisplayRole) return c.caption.isEmpty() ? (f ? f->DisplayLabel() : c.fieldName) : c.caption;
    if (role == Qt::SizeHintRole && (c.width > 0 || (f && f->DisplayWidth() > 0)))
        return QSize(c.width > 0 ? c.width : f->DisplayWidth(), -1);
    if (role == Qt::TextAlignmentRole && f)
        return QVariant(int((c.alignment ? c.alignment : f->Alignment()) | Qt::AlignVCenter));
    return QVariant();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const Field *f = fieldAt(index.column());
    const kf::db::DataSet *ds = dataSet();
    // Dataset, field and column must all permit editing. A non-null field also proves the column
    // index is within m_shown.
    if (f && ds && ds->CanModify() && !f->ReadOnly() && !m_shown.at(index.column()).readOnly)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    Field *f = fieldAt(index.column());
    kf::db::DataSet *ds = dataSet();
    if (role != Qt::EditRole || !f || !ds || !(flags(index) & Qt::ItemIsEditable)) return false;
    try {
        // Moves only when another record is current: row 4 needs RecNo 5.
        if (ds->RecNo() != index.row() + 1) ds->SetRecNo(index.row() + 1);
        ds->Edit();
        f->SetAsString(value.toString());
        ds->Post();
        return true;
    } catch (...) {
        // Caught here because the callers are Qt views, through which an exception must not pass.
        if (OnError) OnError(std::current_exception());
        return false;
    }
}

} // namespace kf::db
