#pragma once
// The CNAB 240 and HSBC item rows kept in tables of their own. Their views joined an item to its
// payment, title, supplier, modality and bank for every row a file reads (twice per file: the item
// query, then each batch's); a host keeps such rows where one index reaches them. Each table holds
// exactly what its derivation view gives, with the view's declared column types, and triggers on
// every table the derivation reads write an item's row again whenever a column it reads changes.

#include <QSqlDatabase>
#include <QStringList>

namespace kf::host {

// The derivation view SchemaStatements creates (the UNION ALL of its title half and its transfer
// half, each a view of its own), the table that keeps its rows and the view the host's queries read.
struct StoredItemRows {
    const char *derivation;
    const char *titles;
    const char *transfers;
    const char *table;
    const char *view;
};
extern const StoredItemRows kStoredItemRows[2];

// Run after SchemaStatements (and the demo rows, if any) on the same database: the tables, filled
// at once from their derivations, their indexes, the views the host's queries read (the batch list's
// among them) and the triggers. The column types are read from the derivation views there.
QStringList StoredItemStatements(QSqlDatabase &db);

} // namespace kf::host
