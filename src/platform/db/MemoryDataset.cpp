/*
 * Field definitions gathered in m_defs while the dataset is closed become live fields in
 * openCursor. They are kept apart from those fields, so they outlive closing and serve again at
 * the next opening until they are cleared or replaced.
 */
#include "platform/db/MemoryDataset.h"

#include "platform/db/DatabaseError.h"

namespace kf::db {

MemoryDataset::MemoryDataset(QObject *owner) : DataSet(owner) {}

void MemoryDataset::AddFieldDef(const QString &name, FieldType type, int size) {
    if (Active()) DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    m_defs.append({name, type, size});
}

void MemoryDataset::CopyStructure(const DataSet &source) {
    if (Active()) DatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
    m_defs.clear();
    for (int i = 0; i < source.FieldCount(); ++i) {
        const Field &f = source.Fields(i);
        m_defs.append({f.FieldName(), f.DataType(), f.Size()});
    }
}

void MemoryDataset::openCursor() {
    for (const Def &d : m_defs) addField(d.name, d.type, d.size);
}

void MemoryDataset::EmptyTable() {
    if (!Active()) return;
    // A row still being edited is given up first, so no edit is left pending on a row that
    // clearRows takes away.
    Cancel();
    clearRows();
    notifyDataSetChanged();
}

} // namespace kf::db
