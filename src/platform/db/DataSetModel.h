#pragma once
// A Qt item model over a dataset: one row per visible record, one column per grid column (the
// dataset's visible fields unless columns are given), captions, widths, alignment and display
// formats; an edit goes through the dataset's Edit and Post.

#include <QAbstractTableModel>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>

namespace kf::db {

class DataSet;
class DataSource;
class Field;

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString fieldName;
        QString caption;         // empty: the field's display label
        int width = 0;           // in pixels; 0: from the field's display width
        Qt::Alignment alignment; // empty: the field's
        QString displayFormat;   // empty: the field's
        bool visible = true;
        bool readOnly = false;
    };

    explicit DataSetModel(QObject *parent = nullptr);
    ~DataSetModel() override;

    // The model follows the data source's dataset (the source outlives the model or clears it).
    void SetDataSource(DataSource *source);
    DataSource *dataSource() const;
    kf::db::DataSet *dataSet() const;

    void SetColumns(const QList<Column> &columns);
    const QList<Column> &columns() const { return m_columns; }
    // The field a model column shows; nullptr when the dataset is closed or lacks it.
    Field *fieldAt(int column) const;

    // Failures of an edit (conversion, database) go here; without a handler setData returns false.
    std::function<void(std::exception_ptr)> OnError;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Moves to the row, puts the dataset in edit state, writes the text and posts.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    QList<Column> visibleColumns() const;
    void reset();

    QPointer<DataSource> m_source;
    QList<Column> m_columns;
    QList<Column> m_shown;
};

} // namespace kf::db
