#pragma once
// A query of the host's forms: named as the component, on the host's database component, with its text.

// platform
#include "platform/db/Query.h"

#include <memory>

namespace kf::hostapp {

inline std::unique_ptr<db::Query> ConsultaHost(const QString &database, const char *nome, const char *sql) {
    auto q = std::make_unique<db::Query>();
    q->SetName(QString::fromLatin1(nome));
    q->SetDatabaseName(database);
    q->SQL.SetText(QString::fromUtf8(sql));
    return q;
}

} // namespace kf::hostapp
