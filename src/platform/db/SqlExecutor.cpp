#include "platform/db/SqlExecutor.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/SqlText.h"
#include "platform/db/StatementLog.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Format.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kf::db {
namespace {

const QString kMask = QStringLiteral("********");

[[noreturn]] void raise(const QSqlError &error, const QString &sql, const QString &secret) {
    QString message = error.databaseText();
    // "not an error": the driver refused the text itself (several statements at once), and says why.
    if (message.isEmpty() || message == QLatin1String("not an error")) message = error.driverText();
    throw EDBEngineError(MaskSecret(message, secret), MaskSecret(sql, secret), error.nativeErrorCode().toInt());
}

QVariant bindValue(const Param &p, bool sqlite) {
    if (p.IsNull()) return QVariant();
    switch (p.DataType()) {
    case FieldType::String:
    case FieldType::Memo: {
        const QString s = p.Value().toString();
        return s.isEmpty() ? QVariant() : QVariant(s); // Oracle: the empty text is NULL
    }
    case FieldType::Date:
    case FieldType::DateTime:
        return sqlite ? QVariant(p.Value().toDouble()) : QVariant(rtl::ToQDateTime(p.Value().toDouble()));
    case FieldType::Integer: return QVariant(qlonglong(p.Value().toLongLong()));
    case FieldType::Float:
    case FieldType::BCD: return QVariant(p.Value().toDouble());
    case FieldType::Blob: return QVariant(p.Value().toByteArray());
    case FieldType::Unknown: break;
    }
    return p.Value();
}

FieldType typeOfValue(const QVariant &v) {
    switch (v.metaType().id()) {
    case QMetaType::QString: return FieldType::String;
    case QMetaType::QByteArray: return FieldType::Blob;
    case QMetaType::QDateTime:
    case QMetaType::QDate: return FieldType::DateTime;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: return FieldType::Float;
    default: return FieldType::Unknown;
    }
}

FieldType typeOfSqlField(const QSqlField &f) {
    switch (f.metaType().id()) {
    case QMetaType::QString: return FieldType::String;
    case QMetaType::QByteArray: return FieldType::Blob;
    case QMetaType::QDateTime: return FieldType::DateTime;
    case QMetaType::QDate: return FieldType::Date;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short: return FieldType::Integer;
    case QMetaType::Double: return f.precision() > 0 ? FieldType::BCD : FieldType::Float;
    default: return FieldType::String;
    }
}

sqlite3_stmt *sqliteStatement(const QSqlQuery &q) {
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
        return *static_cast<sqlite3_stmt *const *>(h.constData());
    return nullptr;
}

// The rows of a result, in order. On SQLite they are read straight from the statement, as the driver
// would give them (64-bit integers, doubles, text, bytes, Null as a null text): the driver's own
// fetch keeps a copy of every row and has SQLite convert each text to UTF-16 first.
class Filas {
public:
    explicit Filas(QSqlQuery &q, bool sqlite) : m_q(&q) {
        const QSql::NumericalPrecisionPolicy p = q.numericalPrecisionPolicy();
        if (sqlite && (p == QSql::LowPrecisionDouble || p == QSql::HighPrecision)) m_stmt = sqliteStatement(q);
    }
    // A statement of the connection's own handle, stepped once already.
    explicit Filas(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    // The driver has already stepped onto the first row when the statement ran; a result without
    // rows is reset there and must not be stepped again.
    bool next() {
        if (std::exchange(m_guardada, false)) return true;
        if (!m_stmt) return m_q->next();
        if (m_primeira) {
            m_primeira = false;
            return sqlite3_data_count(m_stmt) > 0;
        }
        m_rc = sqlite3_step(m_stmt);
        return m_rc == SQLITE_ROW;
    }
    QVariant value(int c) {
        if (!m_stmt) return m_q->value(c);
        switch (sqlite3_column_type(m_stmt, c)) {
        case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(m_stmt, c)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, c));
        case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB: {
            const char *bytes = static_cast<const char *>(sqlite3_column_blob(m_stmt, c));
            return QVariant(QByteArray(bytes, sqlite3_column_bytes(m_stmt, c)));
        }
        default: return texto(c);
        }
    }
    // The row next() stepped onto is left for the next call to give again, unread: a reader that
    // stops at a window's end knows a row follows it.
    void guarda() { m_guardada = true; }
    // The store's cells of earlier rows are gone (a forward reader's new window): texts are stored again.
    void esqueceCelulas() {
        for (Anterior &a : m_anteriores) a.temCelula = false;
    }
    // Whether the column's value is Null, without reading it.
    bool nula(int c) const { return m_stmt ? sqlite3_column_type(m_stmt, c) == SQLITE_NULL : m_q->isNull(c); }
    static bool numeroOuData(FieldType t) {
        return t == FieldType::Float || t == FieldType::BCD || t == FieldType::Date || t == FieldType::DateTime;
    }
    // LoadedValue(value(c), type) for a column whose type is known, as the store keeps it: the usual
    // pairs of column and value kinds written straight from the statement, without a QVariant. The
    // column's value is asked of the statement once and read from there: each sqlite3_column_ call
    // takes the connection's lock again, which cost more than the value itself. (The value is read
    // only here, on the thread that steps the statement, as a connection is used.)
    RowStore::Cell celula(int c, FieldType type, RowStore &store) { return celula(c, modoDe(type), type, store); }
    // How a column's values are stored, worked out once from its type for a whole result.
    enum class Modo : quint8 { Texto, Inteiro, NumeroOuData, Outro, TextoDeNumero, NaoLida };
    static Modo modoDe(FieldType type) {
        switch (type) {
        case FieldType::String:
        case FieldType::Memo: return Modo::Texto;
        case FieldType::Integer: return Modo::Inteiro;
        default: return numeroOuData(type) ? Modo::NumeroOuData : Modo::Outro;
        }
    }
    // A column's cell for its mode (worked out once per result) and type: the usual pairs of column and
    // value kinds stored without asking the type again, the rest as the driver's value converts.
    RowStore::Cell celula(int c, Modo modo, FieldType type, RowStore &store) {
        // A column the rows' reader does not read is not asked of the statement at all (nor is a call
        // made for it: most of a wide result's columns are such).
        if (modo == Modo::NaoLida) return RowStore::unreadCell();
        return celulaLida(c, modo, type, store);
    }
    RowStore::Cell celulaLida(int c, Modo modo, FieldType type, RowStore &store) {
        if (modo == Modo::TextoDeNumero) return celulaTextoDeNumero(c, store);
        if (m_stmt) {
            sqlite3_value *valor = sqlite3_column_value(m_stmt, c);
            switch (sqlite3_value_type(valor)) {
            case SQLITE_NULL: return RowStore::nullCell();
            case SQLITE_INTEGER:
                // A whole number in a column of numbers or dates: SQLite keeps 100.0 as 100.
                if (modo == Modo::Inteiro) return store.encodeInt64(sqlite3_value_int64(valor));
                if (modo == Modo::NumeroOuData) return store.encodeDouble(double(sqlite3_value_int64(valor)));
                break;
            case SQLITE_FLOAT:
                if (modo == Modo::Inteiro) return store.encodeInt64(std::llround(sqlite3_value_double(valor)));
                if (modo == Modo::NumeroOuData) return store.encodeDouble(sqlite3_value_double(valor));
                break;
            case SQLITE_TEXT:
                // The empty text is Null, as Oracle has it.
                if (modo == Modo::Texto) {
                    const char *text = reinterpret_cast<const char *>(sqlite3_value_text(valor));
                    const int bytes = sqlite3_value_bytes(valor);
                    return bytes == 0 ? RowStore::nullCell() : textoCelula(c, text, bytes, store);
                }
                break;
            default: break;
            }
        }
        return store.encode(LoadedValue(value(c), type), c);
    }
    // A text column's cell, a number in it held as the text a number column gives for it (FloatToStr).
    RowStore::Cell celulaTextoDeNumero(int c, RowStore &store) {
        if (m_stmt) {
            sqlite3_value *valor = sqlite3_column_value(m_stmt, c);
            switch (sqlite3_value_type(valor)) {
            case SQLITE_INTEGER: return store.encodeText(rtl::FloatToStr(double(sqlite3_value_int64(valor))), c);
            case SQLITE_FLOAT: return store.encodeText(rtl::FloatToStr(sqlite3_value_double(valor)), c);
            default: return celula(c, FieldType::String, store);
            }
        }
        const RowStore::Cell texto = celula(c, FieldType::String, store);
        if (nula(c)) return texto;
        const QVariant v = value(c);
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double)
            return store.encodeText(rtl::FloatToStr(v.toDouble()), c);
        return texto;
    }
    // After the last row: the driver's error, as it would report a failed fetch.
    std::optional<QSqlError> error() const {
        if (!m_stmt) return m_q->lastError().isValid() ? std::optional<QSqlError>(m_q->lastError()) : std::nullopt;
        if (m_rc == SQLITE_DONE || m_rc == SQLITE_ROW) return std::nullopt;
        sqlite3 *db = sqlite3_db_handle(m_stmt);
        return QSqlError(QStringLiteral("Unable to fetch row"), QString::fromUtf8(sqlite3_errmsg(db)),
                         QSqlError::ConnectionError, QString::number(m_rc));
    }

private:
    // A column's text in the previous row: its bytes, and what was made of them (its QString for
    // value, its cell in the store), each once asked.
    struct Anterior {
        std::string bytes;
        QString valor;
        bool temBytes = false;
        bool temValor = false;
        bool temCelula = false;
        RowStore::Cell celula = 0;
    };

    Anterior &anterior(int c) {
        if (std::size_t(c) >= m_anteriores.size()) m_anteriores.resize(std::size_t(c) + 1);
        return m_anteriores[std::size_t(c)];
    }
    // Whether the previous row's text of the column had these bytes; otherwise they are its bytes now,
    // nothing made of them yet.
    static bool mesmos(Anterior &a, const char *text, int bytes) {
        if (a.temBytes && a.bytes.size() == std::size_t(bytes) &&
            std::memcmp(a.bytes.data(), text, std::size_t(bytes)) == 0)
            return true;
        a.bytes.assign(text, std::size_t(bytes));
        a.temBytes = true;
        a.temValor = false;
        a.temCelula = false;
        return false;
    }

    // A column's text, shared with the column's previous row when the bytes are the same: the codes,
    // names and dates a result repeats row after row are decoded and held once, not once a row.
    QVariant texto(int c) {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, c));
        return texto(c, text, sqlite3_column_bytes(m_stmt, c));
    }
    QVariant texto(int c, const char *text, int bytes) {
        Anterior &a = anterior(c);
        if (!mesmos(a, text, bytes) || !a.temValor) {
            a.valor = QString::fromUtf8(text, bytes);
            a.temValor = true;
        }
        return QVariant(a.valor);
    }
    // The text's cell in the store, the previous row's when the bytes are the same; a new text is
    // decoded straight into the store.
    RowStore::Cell textoCelula(int c, const char *text, int bytes, RowStore &store) {
        Anterior &a = anterior(c);
        if (mesmos(a, text, bytes) && a.temCelula) return a.celula;
        a.celula = a.temValor ? store.encodeText(a.valor, c) : store.encodeUtf8Text(text, bytes, c);
        a.temCelula = true;
        return a.celula;
    }

    QSqlQuery *m_q = nullptr;
    std::vector<Anterior> m_anteriores;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_primeira = true;
    bool m_guardada = false;
    int m_rc = SQLITE_DONE;
};

// The rows of a result written straight into the sink's store, each value in its stored form
// (LoadedValue). A column without a declared type (an expression) takes the type of its first value
// that is not null (a column that never shows one is text): until every such column has one, rows
// are held in a store of their own, then handed over. Null is stored as null whatever the type, and
// a column's later values are read in the type its first one gave, so the held rows need no second
// pass; only a value whose kind gives no type is kept as read and converted at the handover. Read
// a window at a time, the rows are held no longer than the first window: a column still without a
// type then is text, and a number it shows later is held as the text a number column gives for it
// (FloatToStr), so that it reads back as the same text and the same number.
class LeitorStore {
public:
    LeitorStore(Filas &filas, std::vector<RowSink::Column> cols, RowSink &sink)
        : m_filas(filas), m_cols(std::move(cols)), m_sink(sink) {
        for (int c = 0; c < int(m_cols.size()); ++c)
            if (m_cols[std::size_t(c)].type == FieldType::Unknown) m_expressoes.push_back(c);
        m_semTipo = int(m_expressoes.size());
    }

    // Hands the sink the next rows, at most janela of them (0: every one); false when no row follows.
    bool le(int janela) {
        m_filas.esqueceCelulas();
        m_modosDaJanela.clear();
        const int n = int(m_cols.size());
        if (n == 0) {
            // Rows without columns hold nothing to keep.
            while (m_filas.next())
                if (!std::exchange(m_begun, true)) m_sink.beginResult(m_cols);
            if (!m_begun && !m_filas.error()) m_sink.beginResult(m_cols);
            return false;
        }
        RowStore &store = m_sink.rowStore();
        int lidas = 0;
        for (;;) {
            if (janela > 0 && lidas >= janela) {
                if (!m_filas.next()) break;
                m_filas.guarda();
                return true;
            }
            if (!m_filas.next()) break;
            ++lidas;
            if (m_begun) {
                if (m_modosDaJanela.empty()) modosDaJanela(n);
                const RowStore::Slot slot = store.allocateRow(n);
                const Filas::Modo *modo = m_modosDaJanela.data();
                const RowSink::Column *col = m_cols.data();
                for (int c = 0; c < n; ++c) slot.cells[c] = m_filas.celula(c, modo[c], col[c].type, store);
                m_sink.addStoredRow(slot);
                continue;
            }
            retem(n);
            if (m_semTipo == 0) {
                entrega();
            } else if (janela > 0 && lidas >= janela) {
                for (const int c : m_expressoes)
                    if (m_cols[std::size_t(c)].type == FieldType::Unknown) {
                        if (m_porJanela.empty()) m_porJanela.resize(m_cols.size());
                        m_porJanela[std::size_t(c)] = true;
                    }
                entrega();
            }
        }
        // A failed row is reported by the caller, with no result begun.
        if (!m_begun && !m_filas.error()) entrega();
        return false;
    }

private:
    // The columns' modes for this window's rows: those the sink does not read are left unread.
    void modosDaJanela(int n) {
        if (m_modos.empty()) {
            m_modos.reserve(std::size_t(n));
            for (int c = 0; c < n; ++c)
                m_modos.push_back(!m_porJanela.empty() && m_porJanela[std::size_t(c)]
                                      ? Filas::Modo::TextoDeNumero
                                      : Filas::modoDe(m_cols[std::size_t(c)].type));
        }
        m_modosDaJanela = m_modos;
        const std::vector<quint8> *lidas = m_sink.columnsToDecode();
        if (lidas && lidas->size() == std::size_t(n))
            for (std::size_t c = 0; c < std::size_t(n); ++c)
                if (!(*lidas)[c]) m_modosDaJanela[c] = Filas::Modo::NaoLida;
    }
    void retem(int n) {
        const RowStore::Slot slot = m_retidas.allocateRow(n);
        bool comoLido = false;
        std::size_t proxima = 0;
        for (int c = 0; c < n; ++c) {
            FieldType &type = m_cols[std::size_t(c)].type;
            const bool expressao = proxima < m_expressoes.size() && m_expressoes[proxima] == c;
            if (expressao) ++proxima;
            if (!expressao || type != FieldType::Unknown) {
                slot.cells[c] = m_filas.celula(c, type, m_retidas);
                continue;
            }
            if (m_filas.nula(c)) {
                slot.cells[c] = RowStore::nullCell();
                continue;
            }
            const QVariant v = m_filas.value(c);
            if (v.isNull()) {
                slot.cells[c] = RowStore::nullCell();
                continue;
            }
            type = typeOfValue(v);
            if (type != FieldType::Unknown) {
                --m_semTipo;
                slot.cells[c] = m_retidas.encode(LoadedValue(v, type), c);
            } else {
                m_comoLidos.emplace_back(m_linhasRetidas.size(), c);
                comoLido = true;
                slot.cells[c] = m_retidas.encode(v, c);
            }
        }
        // Held packed, as the dataset keeps them (a whole result whose expression stays null holds
        // every row here); a row with a value to convert at the handover is held whole.
        m_linhasRetidas.push_back(comoLido ? slot : m_retidas.pack(slot));
    }
    void entrega() {
        for (const int c : m_expressoes)
            if (m_cols[std::size_t(c)].type == FieldType::Unknown) m_cols[std::size_t(c)].type = FieldType::String;
        m_sink.beginResult(m_cols);
        RowStore &store = m_sink.rowStore();
        store.swap(m_retidas);
        m_begun = true;
        for (const auto &[linha, c] : m_comoLidos) {
            const RowStore::Slot &slot = m_linhasRetidas[linha];
            slot.cells[c] = store.encode(LoadedValue(store.value(slot, c), m_cols[std::size_t(c)].type), c);
        }
        for (const RowStore::Slot &slot : m_linhasRetidas) m_sink.addStoredRow(slot);
        m_linhasRetidas.clear();
        m_comoLidos.clear();
        m_retidas.clear();
    }

    Filas &m_filas;
    std::vector<RowSink::Column> m_cols;
    RowSink &m_sink;
    std::vector<int> m_expressoes;
    std::vector<bool> m_porJanela;            // per column: an expression the first window left without a type
    std::vector<Filas::Modo> m_modos;         // per column, once the result has begun
    std::vector<Filas::Modo> m_modosDaJanela; // the same, the columns the window leaves unread aside
    int m_semTipo = 0;
    RowStore m_retidas;
    std::vector<RowStore::Slot> m_linhasRetidas;
    std::vector<std::pair<std::size_t, int>> m_comoLidos; // (held row, column) of values kept as read
    bool m_begun = false;
};

// Columns with the classes of their declared types; expressions take the type of their first value.
// Given a statement of the connection's own handle, its names are read as the driver reads them.
std::vector<RowSink::Column> columnsOf(QSqlQuery *q, bool sqlite, sqlite3_stmt *proprio = nullptr) {
    const QSqlRecord rec = q ? q->record() : QSqlRecord();
    sqlite3_stmt *stmt = proprio ? proprio : sqlite ? sqliteStatement(*q) : nullptr;
    const int count = proprio ? sqlite3_column_count(proprio) : rec.count();
    std::vector<RowSink::Column> cols;
    QStringList seen;
    for (int i = 0; i < count; ++i) {
        QString name =
            proprio ? QString::fromUtf8(sqlite3_column_name(proprio, i)).remove(QLatin1Char('"')) : rec.fieldName(i);
        // Duplicate names (joined tables) become NAME_1, NAME_2, ...
        if (seen.contains(name, Qt::CaseInsensitive)) {
            int k = 1;
            while (seen.contains(QStringLiteral("%1_%2").arg(name).arg(k), Qt::CaseInsensitive)) ++k;
            name = QStringLiteral("%1_%2").arg(name).arg(k);
        }
        seen.append(name);
        int size = 0;
        FieldType type = FieldType::Unknown;
        if (stmt) {
            const char *decl = sqlite3_column_decltype(stmt, i);
            if (decl) type = FieldTypeFromDeclaration(QString::fromUtf8(decl), &size);
        } else {
            type = typeOfSqlField(rec.field(i));
            size = rec.field(i).length() > 0 ? rec.field(i).length() : 0;
        }
        cols.push_back({name, type, size});
    }
    return cols;
}

// A SELECT with rows wanted, prepared, bound and stepped on the SQLite connection's own handle.
// The driver renames every "?" to a name of its own, which SQLite then looks up among all the
// names before it: a statement of a thousand parameters took 6 ms to prepare, here it takes what
// its text takes. Null, with nothing run, wherever the driver would answer otherwise or report an
// error: a text that does not prepare, a second statement after it, a parameter count that is not
// the values', a value kind bound otherwise, no columns, a first row that fails, a numerical
// precision read otherwise. The driver then runs the statement as before.
class SelectProprio {
public:
    static std::unique_ptr<SelectProprio> prepara(const QSqlDatabase &conn, const QString &texto,
                                                  const QList<QVariant> &valores) {
        const QSql::NumericalPrecisionPolicy p = conn.numericalPrecisionPolicy();
        if (p != QSql::LowPrecisionDouble && p != QSql::HighPrecision) return nullptr;
        sqlite3 *h = oracle::SqliteHandle(conn);
        if (!h) return nullptr;
        const QByteArray utf8 = texto.toUtf8();
        sqlite3_stmt *stmt = nullptr;
        const char *resto = nullptr;
        if (sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()), &stmt, &resto) != SQLITE_OK || !stmt) {
            sqlite3_finalize(stmt);
            return nullptr;
        }
        std::unique_ptr<SelectProprio> s(new SelectProprio(stmt));
        for (const char *c = resto; c && *c; ++c)
            if (!std::isspace(static_cast<unsigned char>(*c))) return nullptr;
        if (sqlite3_column_count(stmt) == 0 || sqlite3_bind_parameter_count(stmt) != valores.size()) return nullptr;
        for (int i = 0; i < valores.size(); ++i)
            if (liga(stmt, i + 1, valores[i]) != SQLITE_OK) return nullptr;
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return nullptr;
        // A result without rows is left as the driver leaves it: reset, its data count 0.
        if (rc == SQLITE_DONE) sqlite3_reset(stmt);
        return s;
    }
    ~SelectProprio() { sqlite3_finalize(m_stmt); }
    SelectProprio(const SelectProprio &) = delete;
    SelectProprio &operator=(const SelectProprio &) = delete;
    sqlite3_stmt *stmt() const { return m_stmt; }

private:
    explicit SelectProprio(sqlite3_stmt *stmt) : m_stmt(stmt) {}

public:
    // Binds as the driver binds the values bindValue gives, a byte count whole: SQLite's code, or
    // kOutroTipo for a kind the driver binds in a way of its own.
    static constexpr int kOutroTipo = -1;
    static int liga(sqlite3_stmt *stmt, int i, const QVariant &v, sqlite3_destructor_type copia = SQLITE_TRANSIENT) {
        if (v.isNull()) return sqlite3_bind_null(stmt, i);
        switch (v.typeId()) {
        case QMetaType::QString: {
            const QString &texto = *static_cast<const QString *>(v.constData());
            if (texto.isNull()) return sqlite3_bind_null(stmt, i);
            return sqlite3_bind_text16(stmt, i, texto.utf16(), int(texto.size() * sizeof(QChar)), SQLITE_TRANSIENT);
        }
        case QMetaType::Double: return sqlite3_bind_double(stmt, i, v.toDouble());
        case QMetaType::LongLong: return sqlite3_bind_int64(stmt, i, v.toLongLong());
        case QMetaType::Int: return sqlite3_bind_int(stmt, i, v.toInt());
        case QMetaType::QByteArray: {
            const QByteArray &bytes = *static_cast<const QByteArray *>(v.constData());
            if (bytes.isNull()) return sqlite3_bind_null(stmt, i);
            return sqlite3_bind_blob64(stmt, i, bytes.constData(), sqlite3_uint64(bytes.size()), copia);
        }
        default: return kOutroTipo;
        }
    }

private:
    sqlite3_stmt *m_stmt;
};

bool temBytes(const QList<QVariant> &valores) {
    for (const QVariant &v : valores)
        if (v.typeId() == QMetaType::QByteArray && !v.isNull()) return true;
    return false;
}

[[noreturn]] void raiseSqlite(int rc, sqlite3 *h, const QString &sql, const QString &secret) {
    const QString texto = QString::fromUtf8(rc == SQLITE_TOOBIG ? sqlite3_errstr(rc) : sqlite3_errmsg(h));
    raise(QSqlError(texto, texto, QSqlError::StatementError, QString::number(rc)), sql, secret);
}

// A statement that writes bytes, run on the connection's own handle with each byte count bound whole:
// the driver binds a count as an int, so 2 GiB were bound as nothing and 4 GiB + 10 bytes as 10. The
// bytes are read in place (they outlive the step), not copied. The rows it changed; nothing for a
// statement that returns rows or binds a kind of its own, which the driver runs.
std::optional<int> escreveBytes(const QSqlDatabase &conn, const QString &texto, const QList<QVariant> &valores,
                                const QString &sql, const QString &secret) {
    sqlite3 *h = oracle::SqliteHandle(conn);
    if (!h) return std::nullopt;
    const QByteArray utf8 = texto.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const char *resto = nullptr;
    const int preparado = sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()), &stmt, &resto);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> dono(stmt, sqlite3_finalize);
    if (preparado != SQLITE_OK || !stmt || sqlite3_column_count(stmt) != 0 ||
        sqlite3_bind_parameter_count(stmt) != valores.size())
        return std::nullopt;
    for (const char *c = resto; c && *c; ++c)
        if (!std::isspace(static_cast<unsigned char>(*c))) return std::nullopt;
    for (int i = 0; i < valores.size(); ++i) {
        const int rc = SelectProprio::liga(stmt, i + 1, valores[i], SQLITE_STATIC);
        if (rc == SelectProprio::kOutroTipo) return std::nullopt;
        if (rc != SQLITE_OK) raiseSqlite(rc, h, sql, secret);
    }
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) raiseSqlite(rc, h, sql, secret);
    return sqlite3_changes(h);
}

// The drivers bind a byte count as an int: bytes beyond it are refused, never bound cut.
void recusaBytesDemais(const QList<QVariant> &valores, const QString &sql, const QString &secret) {
    for (const QVariant &v : valores)
        if (v.typeId() == QMetaType::QByteArray &&
            static_cast<const QByteArray *>(v.constData())->size() > std::numeric_limits<int>::max()) {
            const QString texto = QString::fromUtf8(sqlite3_errstr(SQLITE_TOOBIG));
            raise(QSqlError(texto, texto, QSqlError::StatementError, QString::number(SQLITE_TOOBIG)), sql, secret);
        }
}

// A SELECT read forward: its statement, its reader and what a failed fetch reports.
class CursorLinhas : public RowCursor {
public:
    CursorLinhas(std::unique_ptr<SelectProprio> proprio, QSqlQuery q, bool sqlite, RowSink &sink, QString sql,
                 QString secret)
        : m_proprio(std::move(proprio)), m_q(std::move(q)),
          m_filas(m_proprio ? Filas(m_proprio->stmt()) : Filas(m_q, sqlite)),
          m_leitor(m_filas, m_proprio ? columnsOf(nullptr, sqlite, m_proprio->stmt()) : columnsOf(&m_q, sqlite), sink),
          m_sql(std::move(sql)), m_secret(std::move(secret)) {}
    bool fetch(int count) override {
        const bool mais = m_leitor.le(count);
        if (const std::optional<QSqlError> error = m_filas.error()) raise(*error, m_sql, m_secret);
        return mais;
    }

private:
    std::unique_ptr<SelectProprio> m_proprio;
    QSqlQuery m_q;
    Filas m_filas;
    LeitorStore m_leitor;
    QString m_sql, m_secret;
};

} // namespace

qint64 LargestBoundValue(Database &db) {
    const qint64 driver = std::numeric_limits<int>::max();
    sqlite3 *h = db.IsSqlite() ? oracle::SqliteHandle(db.Connection()) : nullptr;
    return h ? std::min<qint64>(sqlite3_limit(h, SQLITE_LIMIT_LENGTH, -1), driver) : driver;
}

QString MaskSecret(QString text, const QString &secret) {
    if (!secret.isEmpty()) text.replace(secret, kMask);
    return text;
}

QVariant LoadedValue(QVariant v, FieldType type) {
    if (v.isNull()) return QVariant();
    const int id = v.metaType().id();
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
        if (id == QMetaType::QString) return static_cast<const QString *>(v.constData())->isEmpty() ? QVariant() : v;
        if (id == QMetaType::QDateTime) return QVariant(v.toDateTime().toString(Qt::ISODate));
        return QVariant(v.toString());
    case FieldType::Integer:
        if (id == QMetaType::LongLong) return v;
        if (id == QMetaType::Double) return QVariant(qlonglong(std::llround(v.toDouble())));
        return QVariant(v.toLongLong());
    case FieldType::Float:
    case FieldType::BCD:
        if (id == QMetaType::Double) return v;
        return QVariant(v.toDouble());
    case FieldType::Date:
    case FieldType::DateTime:
        if (id == QMetaType::Double) return v;
        if (id == QMetaType::QDateTime) return QVariant(rtl::FromQDateTime(v.toDateTime()));
        if (id == QMetaType::QDate) return QVariant(rtl::FromQDate(v.toDate()));
        if (id == QMetaType::QString) {
            const QDateTime dt = QDateTime::fromString(v.toString(), Qt::ISODate);
            if (dt.isValid()) return QVariant(rtl::FromQDateTime(dt));
        }
        return QVariant(v.toDouble());
    case FieldType::Blob: return id == QMetaType::QByteArray ? v : QVariant(v.toByteArray());
    case FieldType::Unknown: break;
    }
    return v;
}

ExecResult ExecuteSql(Database &db, const QString &sql, const Params &params, const ExecOptions &options) {
    QSqlDatabase conn = db.Connection();
    const bool sqlite = db.IsSqlite();

    if (StatementLog::instance().Enabled()) {
        LoggedStatement entry;
        entry.sql = MaskSecret(sql, options.secret);
        for (int i = 0; i < params.Count(); ++i) {
            const Param &p = params.Items(i);
            QVariant value = p.IsNull() ? QVariant() : p.Value();
            if (value.metaType().id() == QMetaType::QString) value = MaskSecret(value.toString(), options.secret);
            entry.params.append({p.Name(), p.DataType(), value});
        }
        StatementLog::instance().record(std::move(entry));
    }

    const QList<oracle::Statement> statements =
        sqlite ? oracle::ToSqlite(sql)
               : QList<oracle::Statement>{oracle::Statement{oracle::Statement::Kind::Sql, sql, {}}};

    ExecResult result;
    for (const oracle::Statement &st : statements) {
        if (st.kind == oracle::Statement::Kind::Commit) {
            if (db.InTransaction()) db.Commit();
            continue;
        }
        if (st.kind == oracle::Statement::Kind::Rollback) {
            if (db.InTransaction()) db.Rollback();
            continue;
        }
        try {
            const PositionalSql positional = ToPositional(st.text);
            // The parameters are listed in the order the text names them: the next one is tried
            // first, so that a long list is not searched from its start for every name. A name not
            // found is reported after the text is prepared, as the driver's error comes first.
            QList<QVariant> valores;
            valores.reserve(positional.names.size());
            const QString *semParametro = nullptr;
            int proximo = 0;
            for (const QString &name : positional.names) {
                const bool emOrdem =
                    proximo < params.Count() && params.Items(proximo).Name().compare(name, Qt::CaseInsensitive) == 0;
                const Param *p = emOrdem ? &params.Items(proximo++) : params.FindParam(name);
                if (!p) {
                    semParametro = &name;
                    break;
                }
                valores.append(bindValue(*p, sqlite));
            }
            std::unique_ptr<SelectProprio> proprio = sqlite && options.sink && !semParametro
                                                         ? SelectProprio::prepara(conn, positional.text, valores)
                                                         : nullptr;
            if (!proprio && sqlite && !semParametro && temBytes(valores)) {
                if (const std::optional<int> n = escreveBytes(conn, positional.text, valores, sql, options.secret)) {
                    result.rowsAffected += *n;
                    continue;
                }
            }
            QSqlQuery q(conn);
            if (!proprio) {
                q.setForwardOnly(true);
                if (!q.prepare(positional.text)) raise(q.lastError(), sql, options.secret);
                if (semParametro) DatabaseError(QStringLiteral("Parameter '%1' not found").arg(*semParametro));
                recusaBytesDemais(valores, sql, options.secret);
                for (const QVariant &v : valores) q.addBindValue(v);
                if (!q.exec()) raise(q.lastError(), sql, options.secret);
            }
            if (proprio || q.isSelect()) {
                result.returnedRows = true;
                if (options.sink && options.window > 0 && options.cursor && &st == &statements.back()) {
                    auto cursor = std::make_unique<CursorLinhas>(std::move(proprio), std::move(q), sqlite,
                                                                 *options.sink, sql, options.secret);
                    if (cursor->fetch(options.window))
                        *options.cursor = std::move(cursor);
                    else
                        options.cursor->reset();
                } else if (options.sink) {
                    std::vector<RowSink::Column> cols =
                        proprio ? columnsOf(nullptr, sqlite, proprio->stmt()) : columnsOf(&q, sqlite);
                    Filas filas = proprio ? Filas(proprio->stmt()) : Filas(q, sqlite);
                    LeitorStore(filas, std::move(cols), *options.sink).le(0);
                    if (const std::optional<QSqlError> error = filas.error()) raise(*error, sql, options.secret);
                }
            } else {
                result.rowsAffected += std::max(0, q.numRowsAffected());
            }
        } catch (...) {
            // The dialect's undo steps (a block takes back its work); their own errors do not matter.
            for (const QString &undo : st.onFailure) {
                QSqlQuery u(conn);
                u.exec(undo);
            }
            throw;
        }
    }
    return result;
}

} // namespace kf::db
