#pragma once
// The name the library's queries find their database under in the library's registry: DBSync attaches
// the host's connection so, and the queries a host hands over name it too (the host writes it as text:
// its value is part of the contract with the host and never changes).

#include <QString>

namespace kf::db {

inline const QString kQueryDatabase = QStringLiteral("Data_Base");

} // namespace kf::db
