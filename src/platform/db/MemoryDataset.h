#pragma once
// A dataset held in memory only: fields from definitions made before opening, rows added with
// Append/Insert and Post. Closing forgets the rows. Cached updates work as on a query, with nothing
// to write.

#include "platform/db/DataSet.h"

namespace kf::db {

class MemoryDataset : public DataSet {
public:
    explicit MemoryDataset(QObject *owner = nullptr);

    const char *ClassName() const override { return "TRxMemoryData"; }

    // Definitions take effect at the next Open.
    void AddFieldDef(const QString &name, FieldType type, int size = 0);
    void ClearFieldDefs() { m_defs.clear(); }
    // Takes the field definitions of another dataset (its names, types and sizes).
    void CopyStructure(const DataSet &source);
    // Removes every row (no events, nothing pending).
    void EmptyTable();

protected:
    void openCursor() override;

private:
    struct Def {
        QString name;
        FieldType type;
        int size;
    };
    QList<Def> m_defs;
};

} // namespace kf::db
