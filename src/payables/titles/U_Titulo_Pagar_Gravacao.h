#pragma once
// UpdateSQL1: the list query's insert, update and delete statements, built from the title's columns.

#include <QStringList>

namespace kf::db {
class UpdateSQL;
}

namespace kf::payables {

QStringList InsertTituloPagar();
QStringList UpdateTituloPagar();
QStringList DeleteTituloPagar();

void PreencheUpdateSQL1(db::UpdateSQL &UpdateSQL1);

} // namespace kf::payables
