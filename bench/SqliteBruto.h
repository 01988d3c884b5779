#pragma once
// One statement as the library writes it, translated, prepared on the raw SQLite handle, bound by
// name, stepped to the end with every column read: what the SQL engine beneath costs alone, to print
// beside the library's own time for the same statement.

#include "platform/db/oracle/OracleDialect.h"

#include <QSqlDatabase>
#include <QVariantMap>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>

namespace kf::bench {

// Seconds of the statement; its rows are added to linhas. Parameters are looked up by their lower-case
// name without the colon.
inline double sqliteBrutoTraduzido(QSqlDatabase &banco, const QString &sqlite, const QVariantMap &parametros,
                                   qint64 &linhas) {
    const QByteArray texto = sqlite.toUtf8();
    sqlite3 *h = db::oracle::SqliteHandle(banco);
    const auto t0 = std::chrono::steady_clock::now();
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(h, texto.constData(), int(texto.size()), &s, nullptr) != SQLITE_OK) {
        std::printf("  raw prepare failed: %s\n", sqlite3_errmsg(h));
        return 0;
    }
    for (int i = 1; i <= sqlite3_bind_parameter_count(s); ++i) {
        const QString nome = QString::fromUtf8(sqlite3_bind_parameter_name(s, i)).mid(1).toLower();
        const QVariant v = parametros.value(nome);
        if (v.typeId() == QMetaType::QString) {
            const QByteArray b = v.toString().toUtf8();
            sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else if (v.isValid() && !v.isNull()) {
            sqlite3_bind_double(s, i, v.toDouble());
        }
    }
    const int colunas = sqlite3_column_count(s);
    qint64 bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        ++linhas;
        for (int c = 0; c < colunas; ++c) {
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_TEXT: bytes += sqlite3_column_bytes(s, c) + (sqlite3_column_text(s, c) ? 1 : 0); break;
            case SQLITE_FLOAT: bytes += sqlite3_column_double(s, c) > 0; break;
            case SQLITE_INTEGER: bytes += sqlite3_column_int64(s, c) > 0; break;
            default: break;
            }
        }
    }
    sqlite3_finalize(s);
    if (bytes < 0) std::printf("?\n");
    const auto fim = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(fim - t0).count();
}

inline double sqliteBruto(QSqlDatabase &banco, const QString &sql, const QVariantMap &parametros, qint64 &linhas) {
    return sqliteBrutoTraduzido(banco, db::oracle::ToSqlite(sql).front().text, parametros, linhas);
}

} // namespace kf::bench
