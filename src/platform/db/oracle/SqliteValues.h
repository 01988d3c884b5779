#pragma once
// The values a SQL function on a SQLite connection reads and answers, as texts: what the Oracle
// functions and the stand-in host's routines share. The connection stores texts as UTF-8.

#include <QByteArray>
#include <QString>
#include <sqlite3.h>

namespace kf::db::oracle {

// A value's text (empty for NULL), its bytes counted rather than ended at a NUL.
inline QString ValueText(sqlite3_value *value) {
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(value)) : QString();
}

// The function's answer: that text, an empty one included.
inline void ResultText(sqlite3_context *ctx, const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// The function's answer as the server gives a text: an empty one is NULL (the server has no empty text).
inline void ResultTextOrNull(sqlite3_context *ctx, const QString &text) {
    if (text.isEmpty())
        sqlite3_result_null(ctx);
    else
        ResultText(ctx, text);
}

} // namespace kf::db::oracle
