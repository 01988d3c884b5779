// The Oracle functions, DUAL and the sequences on a SQLite connection.

#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/oracle/OracleFormat.h"
#include "platform/db/oracle/SqliteValues.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QMutex>
#include <QHash>
#include <atomic>
#include <cmath>
#include <cstring>
#include <sqlite3.h>
#include <unordered_map>
#include <vector>

namespace kf::db::oracle {

namespace {

// SQLite has no date type, so a date travels as a double with this subtype as its mark. A subtype
// is one byte carried by a function's result and is not stored in a table, so a date read from a
// column arrives as a plain number. The functions below have to cope with both.
constexpr unsigned kDateSubtype = 'D';
// In days and shared by the whole process, not kept per session: 0.5 puts SYSDATE twelve hours
// ahead on all connections. It is atomic because connections may run in different threads.
std::atomic<double> g_sysdateOffset{0.0};

// What the server keeps per session.
struct Session {
    QString user;
    qint64 uid = 0;
    // Filled by fnNextval and read by fnCurrval. The key is the upper-case name as the call wrote
    // it, so a value stored under OWNER.NAME is not found under NAME alone.
    QHash<QString, qint64> currval;
    HostNames host; // as the host handed them in, for whoever is handed the connection
};

// A text value's bytes as the connection stores them, UTF-8 (what ValueText decodes), without decoding them.
QByteArrayView utf8(sqlite3_value *v) {
    // The text is fetched before the byte count, since sqlite3_value_text may convert the value
    // and the count must be that of the converted form. The view points into SQLite's memory and
    // must not outlive the function call or a later conversion of the same value.
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return p ? QByteArrayView(p, sqlite3_value_bytes(v)) : QByteArrayView();
}

void resultDate(sqlite3_context *ctx, double date) {
    sqlite3_result_double(ctx, date);
    // The subtype goes on after the value, because setting a result replaces what was set before.
    sqlite3_result_subtype(ctx, kDateSubtype);
}

// Integers leave as 64-bit integers and not through a double, which is exact only up to 2^53.
void resultNumber(sqlite3_context *ctx, const OraNumber &n) {
    if (n.isInteger)
        sqlite3_result_int64(ctx, n.integer);
    else
        sqlite3_result_double(ctx, n.real);
}

void resultError(sqlite3_context *ctx, const QString &message) {
    const QByteArray utf8 = message.toUtf8();
    // SQLite copies the message, so the local byte array may go when this returns.
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

// Applies the server's rule that the empty text is NULL. Code that tests just for SQLITE_NULL
// would treat '' as a value. A blob of zero bytes does not count as null here.
bool isNull(sqlite3_value *v) {
    const int type = sqlite3_value_type(v);
    return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

bool isDate(sqlite3_value *v) { return sqlite3_value_subtype(v) == kDateSubtype; }

// Tells numbers by how they are stored: the text '12' is not numeric here, while a date is, being
// a double. Where the two need different treatment, isDate must be asked first.
bool isNumeric(sqlite3_value *v) {
    const int type = sqlite3_value_type(v);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// Meant for values that passed isNumeric: whatever is not an integer is read as a double, and
// SQLite turns unreadable text into 0 without an error.
OraNumber number(sqlite3_value *v) {
    if (sqlite3_value_type(v) == SQLITE_INTEGER) return OraNumber{true, sqlite3_value_int64(v), 0.0};
    return OraNumber{false, 0, sqlite3_value_double(v)};
}

// A value where the server expects text: numbers with the session's decimal comma, dates dd/mm/yyyy.
QString asText(sqlite3_value *v) {
    if (isNull(v)) return QString();
    // This test comes before the numeric one because a marked date also passes isNumeric and would
    // otherwise be written as its day number.
    if (isDate(v)) return FormatDate(sqlite3_value_double(v), QLatin1String(kDefaultDateMask));
    if (isNumeric(v)) return NumberText(number(v));
    return ValueText(v);
}

// A value where the server expects a number; false with the error set on the context.
bool asNumber(sqlite3_context *ctx, sqlite3_value *v, OraNumber &out) {
    if (isNumeric(v)) {
        out = number(v);
        return true;
    }
    QString error;
    const auto parsed = ParseNumber(ValueText(v), error);
    if (!parsed) {
        resultError(ctx, error);
        return false;
    }
    out = *parsed;
    return true;
}

double sysdate() { return rtl::Now() + g_sysdateOffset.load(); }

// Takes a number with or without the date mark, because dates from a column have lost theirs. A
// text must fit the default mask, whatever mask the calling function was given. As with asNumber,
// NULL is handled by the caller and false means the error is already set.
bool asDate(sqlite3_context *ctx, sqlite3_value *v, double &out) {
    if (isNumeric(v)) {
        out = sqlite3_value_double(v);
        return true;
    }
    QString error;
    const auto parsed = ParseDate(ValueText(v), QLatin1String(kDefaultDateMask), sysdate(), error);
    if (!parsed) {
        resultError(ctx, error);
        return false;
    }
    out = *parsed;
    return true;
}

void fnNvl(sqlite3_context *ctx, int, sqlite3_value **argv) {
    // NVL('', x) gives x, since isNull counts the empty text as null.
    sqlite3_result_value(ctx, isNull(argv[0]) ? argv[1] : argv[0]);
}

// The equality DECODE uses. If one side is numeric the other is read as a number, so 1 matches
// '1'. Two texts are compared as they stand, so '1' and '01' differ.
bool sameValue(sqlite3_value *a, sqlite3_value *b) {
    const bool na = isNull(a), nb = isNull(b);
    if (na || nb) return na && nb; // DECODE matches NULL with NULL
    if (isNumeric(a) || isNumeric(b)) {
        QString error;
        auto num = [&](sqlite3_value *v) -> std::optional<OraNumber> {
            // A text that is no number makes the pair unequal. The message in error is dropped on
            // purpose: a DECODE over mixed values goes on to its next pair and does not fail.
            return isNumeric(v) ? std::optional<OraNumber>(number(v)) : ParseNumber(ValueText(v), error);
        };
        const auto x = num(a), y = num(b);
        if (x && y) {
            // Two integers are compared as integers, since large neighbours can become the same
            // double. With one real involved both go to double, so 1 equals 1.0.
            if (x->isInteger && y->isInteger) return x->integer == y->integer;
            return x->toDouble() == y->toDouble();
        }
        return false;
    }
    if (sqlite3_value_type(a) == SQLITE_TEXT && sqlite3_value_type(b) == SQLITE_TEXT)
        return utf8(a) == utf8(b); // the same characters are the same bytes
    return ValueText(a) == ValueText(b);
}

// Registered for a variable number of arguments, so the minimum of one value and one pair is
// checked here and not by SQLite.
void fnDecode(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (argc < 3) {
        resultError(ctx, QStringLiteral("ORA-00938: not enough arguments for function"));
        return;
    }
    // Arguments after the first are pairs of search and result, and one left over is the default.
    // With six arguments, DECODE(x, 1, 'A', 2, 'B', 'C'), i takes 1 and 3 and stops at 5, which is
    // the default 'C'. With five arguments i stops at 5 as well, past the end, and the result is
    // NULL.
    int i = 1;
    for (; i + 1 < argc; i += 2) {
        if (sameValue(argv[0], argv[i])) {
            sqlite3_result_value(ctx, argv[i + 1]);
            return;
        }
    }
    if (i < argc)
        sqlite3_result_value(ctx, argv[i]);
    else
        sqlite3_result_null(ctx);
}

void fnTrunc(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    QString ignored;
    // TRUNC serves dates and numbers. The mark decides for a fresh date; for one that lost it, a
    // second argument that is text but no number, such as 'MM', shows that a date is meant.
    // TRUNC(x, '2') stays numeric. An unmarked date without a unit is cut as a number, which gives
    // the same day but no date mark.
    const bool dateForm = isDate(argv[0]) || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_TEXT &&
                                              !ParseNumber(ValueText(argv[1]), ignored).has_value());
    if (dateForm) {
        double date = 0;
        if (!asDate(ctx, argv[0], date)) return;
        const auto truncated = TruncDate(date, argc > 1 ? ValueText(argv[1]) : QString());
        if (!truncated) {
            resultError(ctx, QStringLiteral("ORA-01899: bad precision specifier"));
            return;
        }
        resultDate(ctx, *truncated);
        return;
    }
    OraNumber n;
    if (!asNumber(ctx, argv[0], n)) return;
    const int digits = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    // An integer has no decimals to cut, and returning it here keeps digits that the detour
    // through double below could lose.
    if (n.isInteger && digits >= 0) {
        sqlite3_result_int64(ctx, n.integer);
        return;
    }
    // For 3.149 and 2 digits: 314.9 is cut to 314 and divided back to 3.14. Negative digits cut to
    // the left of the comma: 1234 with -2 becomes 12.34, then 12, then 1200.
    const double scale = std::pow(10.0, digits);
    const double value = std::trunc(n.toDouble() * scale) / scale;
    // A whole result goes back as an integer, so that it is written and compared as one. The bound
    // stays below the 64-bit limit of about 9.22e18, beyond which the cast is undefined.
    if (digits <= 0 && std::fabs(value) < 9.0e18)
        sqlite3_result_int64(ctx, qint64(value));
    else
        sqlite3_result_double(ctx, value);
}

// TO_CHAR's text of a value that is not NULL; false with the error set on the context.
bool toCharText(sqlite3_context *ctx, int argc, sqlite3_value **argv, QString &out) {
    const QString mask = argc > 1 ? ValueText(argv[1]) : QString();
    if (mask.isEmpty()) {
        out = asText(argv[0]);
        return true;
    }
    // The mask, not the value, chooses between number and date. A date from a column, by now a
    // plain number, is therefore still written as a date under a date mask.
    if (IsNumberMask(mask)) {
        OraNumber n;
        if (!asNumber(ctx, argv[0], n)) return false;
        out = FormatNumber(n, mask);
        return true;
    }
    double date = 0;
    if (!asDate(ctx, argv[0], date)) return false;
    out = FormatDate(date, mask);
    return true;
}

// The texts one call site of TO_CHAR wrote last for numbers and dates, kept as the mask argument's
// auxiliary data: SQLite keeps it while the mask stays the same (a literal) and drops it with the
// calling statement. A list writes the same quote or the same day on row after row.
struct ToCharSite {
    static void destroy(void *p) { delete static_cast<ToCharSite *>(p); }
    static constexpr std::size_t kKept = 8;

    struct Written {
        // Both flags belong to the key. An integer and a double can share the same 64 bits, and
        // with an empty mask a date and a number of equal value give different texts.
        bool integer = false, date = false;
        qint64 bits = 0; // the integer, or the double's bits
        QByteArray text; // empty for NULL
    };
    std::vector<Written> written; // up to kKept, the oldest written over
    // Counts overwrites once the list is full; modulo kKept it walks the slots in a circle,
    // starting with slot 0, the oldest.
    std::size_t next = 0;
};

void fnToChar(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    // Only numeric values with a mask argument use the store. The auxiliary data hangs on argument
    // 1, which the one-argument form does not have, and texts do not fit the 64-bit key.
    if (argc < 2 || !isNumeric(argv[0])) {
        QString out;
        if (toCharText(ctx, argc, argv, out)) ResultTextOrNull(ctx, out);
        return;
    }
    ToCharSite::Written key;
    key.integer = sqlite3_value_type(argv[0]) == SQLITE_INTEGER;
    key.date = isDate(argv[0]);
    if (key.integer) {
        key.bits = sqlite3_value_int64(argv[0]);
    } else {
        const double real = sqlite3_value_double(argv[0]);
        // The double's bits are copied, so entries match on the exact stored value and no rounding
        // takes part in the search.
        std::memcpy(&key.bits, &real, sizeof real);
    }
    // Null on the first call, and again whenever SQLite has dropped the data, for instance because
    // the mask is not constant. The store is then built anew and the result is the same, just
    // slower.
    auto *site = static_cast<ToCharSite *>(sqlite3_get_auxdata(ctx, 1));
    if (site)
        for (const ToCharSite::Written &w : site->written)
            if (w.integer == key.integer && w.date == key.date && w.bits == key.bits) {
                if (w.text.isEmpty())
                    sqlite3_result_null(ctx);
                else
                    sqlite3_result_text(ctx, w.text.constData(), int(w.text.size()), SQLITE_TRANSIENT);
                return;
            }
    QString out;
    // A failed conversion returns before anything is stored, so an error is never kept as a text.
    if (!toCharText(ctx, argc, argv, out)) return;
    ResultTextOrNull(ctx, out);
    key.text = out.toUtf8();
    const bool fresh = site == nullptr;
    if (fresh) site = new ToCharSite;
    if (site->written.size() < ToCharSite::kKept)
        site->written.push_back(std::move(key));
    else
        site->written[site->next++ % ToCharSite::kKept] = std::move(key);
    // Ownership passes to SQLite here. The entry is therefore added before this call, and site
    // must not be touched after it.
    if (fresh) sqlite3_set_auxdata(ctx, 1, site, ToCharSite::destroy); // may destroy it at once
}

void fnToDate(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    if (isNumeric(argv[0])) {
        // A number is taken as a day number and simply gets the date mark; the mask plays no part.
        resultDate(ctx, sqlite3_value_double(argv[0]));
        return;
    }
    // A missing, null or empty mask means the default one. A third argument is accepted by the
    // registration but not read.
    const QString mask = argc > 1 && !isNull(argv[1]) ? ValueText(argv[1]) : QLatin1String(kDefaultDateMask);
    QString error;
    const auto date = ParseDate(ValueText(argv[0]), mask, sysdate(), error);
    if (!date) {
        resultError(ctx, error);
        return;
    }
    resultDate(ctx, *date);
}

void fnToNumber(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    OraNumber n;
    // On failure asNumber has already set the error, so nothing more is done. Masks in the second
    // and third arguments are not read.
    if (asNumber(ctx, argv[0], n)) resultNumber(ctx, n);
}

void fnSubstr(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (isNull(argv[0]) || isNull(argv[1]) || (argc > 2 && isNull(argv[2]))) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = asText(argv[0]);
    qint64 pos = qint64(std::trunc(sqlite3_value_double(argv[1])));
    // Positions count from 1, and 0 is taken as 1. A negative one counts from the end:
    // SUBSTR('ABCDE', -3, 2) gives position 5 - 3 + 1 = 3 and so 'CD'. A start still outside the
    // text gives NULL.
    if (pos == 0) pos = 1;
    if (pos < 0) pos = s.size() + pos + 1;
    if (pos < 1 || pos > s.size()) {
        sqlite3_result_null(ctx);
        return;
    }
    qint64 length = s.size() - pos + 1;
    // The length is limited to what remains after the start. Zero or a negative length leads to
    // the empty text in the next line.
    if (argc > 2) length = qMin<qint64>(length, qint64(std::trunc(sqlite3_value_double(argv[2]))));
    ResultTextOrNull(ctx, length < 1 ? QString() : s.mid(pos - 1, length));
}

void fnInstr(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i])) {
            sqlite3_result_null(ctx);
            return;
        }
    const QString s = asText(argv[0]), sub = asText(argv[1]);
    const qint64 pos = argc > 2 ? sqlite3_value_int64(argv[2]) : 1;
    const qint64 occurrence = argc > 3 ? sqlite3_value_int64(argv[3]) : 1;
    if (pos == 0 || occurrence < 1) {
        sqlite3_result_int64(ctx, 0);
        return;
    }
    qsizetype found = -1;
    qint64 seen = 0;
    if (pos > 0) {
        // Searches forward from the zero-based start. Going on one character after each hit lets
        // matches overlap: INSTR('aaa', 'aa', 1, 2) is 2.
        qsizetype from = pos - 1;
        while (seen < occurrence && (found = s.indexOf(sub, from)) >= 0) {
            ++seen;
            from = found + 1;
        }
    } else {
        // A negative position searches backward from that character counted from the end. In
        // INSTR('ABCABC', 'C', -1) from is 5 and the result 6; the second occurrence continues
        // from 4 and gives 3. The test from >= 0 is needed because lastIndexOf reads a negative
        // start as counted from the end and would begin again there.
        qsizetype from = s.size() + pos;
        while (seen < occurrence && from >= 0 && (found = s.lastIndexOf(sub, from)) >= 0) {
            ++seen;
            from = found - 1;
        }
    }
    // Zero unless the wanted occurrence itself was reached: a search that ran out after fewer hits
    // has found = -1 or too small a count.
    sqlite3_result_int64(ctx, seen == occurrence && found >= 0 ? found + 1 : 0);
}

// Shared by LPAD and RPAD; left chooses the side the filler goes on.
void pad(sqlite3_context *ctx, int argc, sqlite3_value **argv, bool left) {
    if (isNull(argv[0]) || isNull(argv[1]) || (argc > 2 && isNull(argv[2]))) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = asText(argv[0]);
    const qint64 width = qint64(std::trunc(sqlite3_value_double(argv[1])));
    const QString filler = argc > 2 ? asText(argv[2]) : QStringLiteral(" ");
    if (width <= 0) {
        sqlite3_result_null(ctx);
        return;
    }
    // A text that is too long keeps its first characters in both directions, so LPAD('ABCDE', 3)
    // is 'ABC'.
    if (s.size() >= width) {
        ResultTextOrNull(ctx, s.left(width));
        return;
    }
    // The filler is repeated past the needed size and then cut: LPAD('x', 4, 'ab') needs 3
    // characters, builds 'abab', cuts it to 'aba' and returns 'abax'. The loop ends because the
    // filler has at least one character, the empty text having returned NULL above.
    QString fill;
    while (fill.size() < width - s.size()) fill += filler;
    fill.truncate(width - s.size());
    ResultTextOrNull(ctx, left ? fill + s : s + fill);
}

void fnLpad(sqlite3_context *ctx, int argc, sqlite3_value **argv) { pad(ctx, argc, argv, true); }
void fnRpad(sqlite3_context *ctx, int argc, sqlite3_value **argv) { pad(ctx, argc, argv, false); }

void fnAddMonths(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (isNull(argv[0]) || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    double date = 0;
    if (!asDate(ctx, argv[0], date)) return;
    // A fraction of a month is cut towards zero, so 1.9 adds one month and -1.9 takes one away.
    resultDate(ctx, AddMonths(date, int(std::trunc(sqlite3_value_double(argv[1])))));
}

void fnUpper(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (isNull(argv[0]))
        sqlite3_result_null(ctx);
    else
        ResultTextOrNull(ctx, asText(argv[0]).toUpper());
}

void fnLower(sqlite3_context *ctx, int, sqlite3_value **argv) {
    if (isNull(argv[0]))
        sqlite3_result_null(ctx);
    else
        ResultTextOrNull(ctx, asText(argv[0]).toLower());
}

// The server's REPLACE: a missing or null replacement (the empty text is null) removes what is
// searched; a null search leaves the text as it is.
void fnReplace(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString texto = asText(argv[0]);
    if (isNull(argv[1])) {
        ResultTextOrNull(ctx, texto);
        return;
    }
    const QString por = argc > 2 && !isNull(argv[2]) ? asText(argv[2]) : QString();
    // replace works in place, hence the copy of the constant texto.
    ResultTextOrNull(ctx, QString(texto).replace(asText(argv[1]), por));
}

// A text joins as its bytes; a number or a date as the text the server writes for it.
void fnConcat(sqlite3_context *ctx, int argc, sqlite3_value **argv) {
    // A NULL argument adds nothing and does not make the whole NULL, unlike SQLite's own ||
    // operator: 'a', NULL and 1 join to 'a1'.
    QByteArray out;
    for (int i = 0; i < argc; ++i) {
        sqlite3_value *v = argv[i];
        if (sqlite3_value_type(v) == SQLITE_TEXT && !isDate(v))
            out += utf8(v);
        else
            out += asText(v).toUtf8();
    }
    if (out.isEmpty())
        sqlite3_result_null(ctx); // the server has no empty text
    else
        sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

void fnSysdate(sqlite3_context *ctx, int, sqlite3_value **) { resultDate(ctx, sysdate()); }

Session *session(sqlite3_context *ctx) { return static_cast<Session *>(sqlite3_user_data(ctx)); }

void fnUser(sqlite3_context *ctx, int, sqlite3_value **) { ResultTextOrNull(ctx, session(ctx)->user); }
void fnUid(sqlite3_context *ctx, int, sqlite3_value **) { sqlite3_result_int64(ctx, session(ctx)->uid); }
// The names the connection was installed with, read back by InstalledHostNames.
void fnHostSchemas(sqlite3_context *ctx, int, sqlite3_value **) {
    // The names are joined with a blank and InstalledHostNames splits them at blanks, so a schema
    // name must not contain one.
    ResultTextOrNull(ctx, session(ctx)->host.schemas.join(u' '));
}
void fnHostUser(sqlite3_context *ctx, int, sqlite3_value **) { ResultTextOrNull(ctx, session(ctx)->host.defaultUser); }

// The argument must be a constant, as SQLite keeps auxiliary data between rows for constant
// arguments. Each call site in a statement has a counter of its own.
void fnRownum(sqlite3_context *ctx, int, sqlite3_value **) {
    // One counter per execution of the statement: the auxiliary data of its constant argument.
    auto *counter = static_cast<qint64 *>(sqlite3_get_auxdata(ctx, 0));
    if (!counter) {
        counter = new qint64(0);
        sqlite3_set_auxdata(ctx, 0, counter, [](void *p) { delete static_cast<qint64 *>(p); });
        // Read back and not used directly, because SQLite may refuse the data and destroy the
        // counter within the call above. The row then gets number 1.
        counter = static_cast<qint64 *>(sqlite3_get_auxdata(ctx, 0));
        if (!counter) {
            sqlite3_result_int64(ctx, 1);
            return;
        }
    }
    sqlite3_result_int64(ctx, ++*counter);
}

// SEQUENCE_OWNER.SEQUENCE_NAME or SEQUENCE_NAME alone (the first owner found).
bool findSequence(sqlite3 *db, const QString &dotted, sqlite3_int64 &rowid, qint64 &next) {
    // Split at the last dot, so the sequence name is what follows it and an owner may itself
    // contain dots.
    const qsizetype dot = dotted.lastIndexOf(u'.');
    const QByteArray owner = dot < 0 ? QByteArray() : dotted.left(dot).toUtf8();
    const QByteArray name = dotted.mid(dot + 1).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    // LAST_NUMBER holds the last number handed out, so the next one is a step further: 10 with an
    // increment of 5 gives 15. This only reads; fnNextval stores the new number. Names are
    // compared exactly, and since fnNextval asks in upper case the table must hold them so.
    const char *sql = "SELECT rowid, LAST_NUMBER + INCREMENT_BY FROM main.KF_SEQUENCE WHERE SEQUENCE_NAME = ?1 "
                      "AND (?2 = '' OR SEQUENCE_OWNER = ?2) ORDER BY SEQUENCE_OWNER LIMIT 1";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, owner.constData(), int(owner.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(stmt) == SQLITE_ROW;
    if (found) {
        rowid = sqlite3_column_int64(stmt, 0);
        next = sqlite3_column_int64(stmt, 1);
    }
    // The columns are read before this, as finalizing ends the row; both outcomes pass here so
    // that the statement is released.
    sqlite3_finalize(stmt);
    return found;
}

// Runs its own statements on the connection that is executing the calling one, so the change
// belongs to the same transaction as the caller's work.
void fnNextval(sqlite3_context *ctx, int, sqlite3_value **argv) {
    const QString name = ValueText(argv[0]).toUpper();
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    sqlite3_int64 rowid = 0;
    qint64 next = 0;
    if (!findSequence(db, name, rowid, next)) {
        resultError(ctx, QStringLiteral("ORA-02289: sequence does not exist"));
        return;
    }
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, "UPDATE main.KF_SEQUENCE SET LAST_NUMBER = ?1 WHERE rowid = ?2", -1, &stmt, nullptr) !=
        SQLITE_OK) {
        resultError(ctx, QString::fromUtf8(sqlite3_errmsg(db)));
        return;
    }
    sqlite3_bind_int64(stmt, 1, next);
    sqlite3_bind_int64(stmt, 2, rowid);
    // The code is kept because the statement is finalized before it is checked. An UPDATE without
    // rows to return ends with SQLITE_DONE; anything else is a failure.
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        resultError(ctx, QString::fromUtf8(sqlite3_errmsg(db)));
        return;
    }
    // Recorded after the UPDATE succeeded, so a failed NEXTVAL leaves the session's CURRVAL as it
    // was.
    session(ctx)->currval.insert(name, next);
    sqlite3_result_int64(ctx, next);
}

void fnCurrval(sqlite3_context *ctx, int, sqlite3_value **argv) {
    const QString name = ValueText(argv[0]).toUpper();
    const auto it = session(ctx)->currval.constFind(name);
    if (it == session(ctx)->currval.constEnd()) {
        resultError(ctx, QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session").arg(name));
        return;
    }
    sqlite3_result_int64(ctx, it.value());
}

void destroySession(void *p) { delete static_cast<Session *>(p); }

// Gives no message of its own; the caller reads sqlite3_errmsg before using the connection again.
bool exec(sqlite3 *db, const QString &sql) {
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

struct Function {
    const char *name;
    // The exact number of arguments, or -1 for a variable one. SQLite rejects other counts, so the
    // functions may read their required arguments unchecked.
    int argc;
    void (*fn)(sqlite3_context *, int, sqlite3_value **);
    // SQLite may evaluate a deterministic function once when its arguments are constant. On
    // ora_rownum or ora_nextval the flag could freeze the count for a whole statement.
    bool deterministic;
};

// An entry named like a function of SQLite itself, such as substr, instr, replace or upper, takes
// its place on the connection for that argument count. This also holds inside the view
// ALL_TAB_COLUMNS, so a change to them reaches the view.
const Function kFunctions[] = {
    {"nvl", 2, fnNvl, true},
    {"decode", -1, fnDecode, true},
    {"trunc", 1, fnTrunc, true},
    {"trunc", 2, fnTrunc, true},
    {"to_char", 1, fnToChar, true},
    {"to_char", 2, fnToChar, true},
    {"to_char", 3, fnToChar, true},
    {"to_date", 1, fnToDate, false},
    {"to_date", 2, fnToDate, false},
    {"to_date", 3, fnToDate, false},
    {"to_number", 1, fnToNumber, true},
    {"to_number", 2, fnToNumber, true},
    {"to_number", 3, fnToNumber, true},
    {"substr", 2, fnSubstr, true},
    {"substr", 3, fnSubstr, true},
    {"instr", 2, fnInstr, true},
    {"instr", 3, fnInstr, true},
    {"instr", 4, fnInstr, true},
    {"lpad", 2, fnLpad, true},
    {"lpad", 3, fnLpad, true},
    {"rpad", 2, fnRpad, true},
    {"rpad", 3, fnRpad, true},
    {"add_months", 2, fnAddMonths, true},
    {"upper", 1, fnUpper, true},
    {"replace", 2, fnReplace, true},
    {"replace", 3, fnReplace, true},
    {"lower", 1, fnLower, true},
    {"ora_concat", -1, fnConcat, true},
    {"ora_sysdate", 0, fnSysdate, false},
    {"ora_user", 0, fnUser, false},
    {"ora_uid", 0, fnUid, false},
    {"ora_rownum", 1, fnRownum, false},
    {"ora_nextval", 1, fnNextval, false},
    {"ora_currval", 1, fnCurrval, false},
    {"ora_host_schemas", 0, fnHostSchemas, false},
    {"ora_host_user", 0, fnHostUser, false},
};

} // namespace

// Takes effect at the next evaluation of SYSDATE on all connections, even for rows of a statement
// already running.
void SetSysdateOffset(double days) { g_sysdateOffset.store(days); }
double SysdateOffset() { return g_sysdateOffset.load(); }

void Install(QSqlDatabase &db, const HostNames &host) {
    RegisterHostNames(host);
    if (!db.driver()) return;
    const QVariant handle = db.driver()->handle();
    // The type name is checked before the cast below, which is valid only for a variant that
    // really holds a sqlite3 pointer.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return; // another driver speaks the dialect itself
    sqlite3 *h = *static_cast<sqlite3 *const *>(handle.constData());
    if (!h) return;

    // Every schema lives in the main database (see Schemas()): nothing is attached.
    const QStringList setup = {
        QStringLiteral("PRAGMA case_sensitive_like = ON"),
        // The pages a session reads stay in memory as a server's buffer cache keeps them (64 MiB,
        // taken as they are read), and sorts and temporary results never go to disk: a statement
        // over a hundred thousand rows and their joins otherwise reads each page again from the file
        // and spills its ORDER BY into temporary files.
        QStringLiteral("PRAGMA cache_size = -65536"),
        QStringLiteral("PRAGMA temp_store = MEMORY"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS main.KF_SEQUENCE (SEQUENCE_OWNER VARCHAR2(30) NOT NULL, "
                       "SEQUENCE_NAME VARCHAR2(30) NOT NULL, LAST_NUMBER INTEGER NOT NULL, "
                       "INCREMENT_BY INTEGER NOT NULL, PRIMARY KEY (SEQUENCE_OWNER, SEQUENCE_NAME))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS main.DUAL (DUMMY VARCHAR2(1))"),
        QStringLiteral("INSERT INTO main.DUAL (DUMMY) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM main.DUAL)"),
        // The server's dictionary of columns, names in upper case as the server keeps them. Temporary: it
        // belongs to this connection and is never written into the host's file.
        QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS ALL_TAB_COLUMNS AS "
                       "SELECT substr(m.name, 1, instr(m.name, '.') - 1) AS OWNER, "
                       "substr(m.name, instr(m.name, '.') + 1) AS TABLE_NAME, upper(p.name) AS COLUMN_NAME, "
                       "p.cid + 1 AS COLUMN_ID "
                       "FROM main.sqlite_master m, pragma_table_info(m.name, 'main') p "
                       "WHERE m.type IN ('table', 'view') AND instr(m.name, '.') > 0"),
    };
    // The statements can be repeated on a file already set up: tables and view are created if
    // absent, and DUAL gets its row only when empty. The first failure throws, before any function
    // is registered.
    for (const QString &sql : setup)
        if (!exec(h, sql)) throw rtl::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(h)));

    // The session lives as long as the connection: the first function owns it.
    auto *s = new Session;
    // The connection's own user name wins and is put in upper case; the host's default is taken as
    // it was given.
    s->user = db.userName().isEmpty() ? host.defaultUser : db.userName().toUpper();
    s->host = host;
    s->uid = 1;
    bool first = true;
    for (const Function &f : kFunctions) {
        // SQLITE_SUBTYPE declares that the functions read the subtype of their arguments, which
        // isDate depends on.
        int flags = SQLITE_UTF8 | SQLITE_SUBTYPE;
        if (f.deterministic) flags |= SQLITE_DETERMINISTIC;
        // Only the first registration carries the destructor; one on each entry would free the
        // Session many times. SQLite also calls it if that registration fails, so the throw below
        // needs no cleanup. Installing again replaces this entry first and frees the former
        // Session, CURRVAL values included, and the loop then gives the other entries the new one.
        const int rc = sqlite3_create_function_v2(h, f.name, f.argc, flags, s, f.fn, nullptr, nullptr,
                                                  first ? &destroySession : nullptr);
        if (rc != SQLITE_OK) throw rtl::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(h)));
        first = false;
    }
}

// Asks the connection itself through the two SQL functions, so the caller needs nothing but the
// handle. Another driver, or a connection without the functions, gives empty names and no error.
HostNames InstalledHostNames(const QSqlDatabase &db) {
    HostNames names;
    if (!SqliteHandle(db)) return names;
    QSqlQuery q(db);
    // A connection not installed has no such functions: nothing to read.
    if (q.exec(QStringLiteral("SELECT ora_host_schemas(), ora_host_user()")) && q.next()) {
        names.schemas = q.value(0).toString().split(u' ', Qt::SkipEmptyParts);
        names.defaultUser = q.value(1).toString();
    }
    return names;
}

} // namespace kf::db::oracle
