// Translation of the host's statements to SQLite, cached per distinct text.

#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/oracle/LruCache.h"
#include "platform/db/oracle/OracleRole.h"
#include "platform/db/oracle/SqlLexer.h"

#include <QHash>
#include <QMutex>
#include <QSet>

namespace kf::db::oracle {

namespace {

using Kind = Token::Kind;

// The state shared by the whole translator, guarded by one mutex. QMutex is not recursive, and
// isSchema and isRegisteredRoutine lock it themselves, so no caller may hold it while a text is
// being translated.
struct Registry {
    QMutex mutex;
    QSet<QString> routines; // upper-case dotted names
    // The host's schemas, upper case. Each lives in the connection's main database: SCHEMA.NAME is the
    // one quoted name "SCHEMA.NAME" there, which no bare name or column can spell.
    QSet<QString> schemas;
    // The same names in the order they were registered, which a QSet does not keep; KnownHostNames
    // hands out this list.
    QStringList schemaOrder;
    QString defaultUser;
    // The stored translations depend on the schemas and routines known when they were made, so
    // adding either clears the cache.
    LruCache<QList<Statement>> cache{kTranslationCacheCapacity};
    CacheStatistics stats;
};

Registry &registry() {
    static Registry r;
    return r;
}

bool isSchema(const QString &upperName) {
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.schemas.contains(upperName);
}

bool isSchemaName(const QString &name) { return isSchema(name.toUpper()); }

// A name as the server reads it: a bare one in capitals, a quoted one as it stands between its quotes.
QString nameText(const QString &part) {
    if (part.startsWith(u'"')) return part.mid(1, part.size() - 2);
    return part;
}

// A bare name matches in any case, a quoted one exactly: hr and "HR" both find the schema HR, "hr"
// does not.
bool isSchemaPart(const QString &part) { return part.startsWith(u'"') ? isSchema(nameText(part)) : isSchemaName(part); }

// DUAL is the one table whatever schema names it.
QString nameInMain(const QString &schema, const QString &name) {
    return name.compare(QLatin1String("DUAL"), Qt::CaseInsensitive) == 0 ? QStringLiteral("DUAL")
                                                                         : MainDatabaseName(schema, name);
}

bool isRegisteredRoutine(const QString &dotted) {
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.routines.contains(dotted.toUpper());
}

QString quoteText(const QString &text) {
    return QLatin1Char('\'') + QString(text).replace(u'\'', QLatin1String("''")) + QLatin1Char('\'');
}

// Adjacent "name.name.name" starting at token i; returns the parts and sets end past the chain.
QStringList nameChain(const QList<Token> &t, qsizetype i, qsizetype &end) {
    QStringList parts{t[i].text};
    qsizetype j = i + 1;
    // Works on raw tokens, so a space or comment ends the chain, and a dot counts only with a name
    // right behind it. A.B.C starting at token 10 gives three parts and end 15.
    while (j + 1 < t.size() && t[j].kind == Kind::Symbol && t[j].text == u'.' && t[j + 1].isName()) {
        parts.append(t[j + 1].text);
        j += 2;
    }
    end = j;
    return parts;
}

// Gives t.size() when nothing significant follows, while previousSignificant gives -1 when nothing
// precedes; callers test for these before they index.
qsizetype nextSignificant(const QList<Token> &t, qsizetype i) {
    while (i < t.size() && !t[i].isSignificant()) ++i;
    return i;
}

qsizetype previousSignificant(const QList<Token> &t, qsizetype i) {
    while (i >= 0 && !t[i].isSignificant()) --i;
    return i;
}

// A table of a FROM list or a join that has no alias of its own (not the table of DELETE FROM).
bool isUnaliasedTable(const QList<Token> &t, qsizetype before, qsizetype after) {
    if (before < 0) return false;
    const Token &b = t[before];
    bool listed = b.is(",") || b.is("JOIN");
    if (b.is("FROM")) {
        // FROM alone does not tell a query from a deletion, so the word before it decides. A FROM
        // with nothing ahead of it counts as a query's.
        const qsizetype verb = previousSignificant(t, before - 1);
        listed = verb < 0 || !t[verb].is("DELETE");
    }
    if (!listed) return false;
    if (after >= t.size()) return true;
    // One of these after the table, or the end of the text, shows that no alias was written.
    // Anything else is taken for the alias, so FROM HR.EMP E does not get a second one.
    for (const char *word : {",", ")", ";", "WHERE", "ORDER", "GROUP", "HAVING", "UNION", "MINUS", "INTERSECT", "JOIN",
                             "LEFT", "RIGHT", "INNER", "CROSS", "FULL", "ON", "CONNECT", "START"})
        if (t[after].is(word)) return true;
    return false;
}

// Whether the statement names columns as name.COLUMN, name standing alone (not after a schema).
bool qualifiesColumns(const QList<Token> &t, const QString &name) {
    for (qsizetype k = 0; k + 1 < t.size(); ++k) {
        if (t[k].kind != Kind::Name || t[k].text.compare(name, Qt::CaseInsensitive) != 0 || t[k + 1].text != u'.')
            continue;
        // A name behind a dot is itself a part of a longer chain: EMP.ID counts as a use of EMP,
        // HR.EMP.ID does not.
        const qsizetype before = previousSignificant(t, k - 1);
        if (before < 0 || t[before].text != u'.') return true;
    }
    return false;
}

// Names, sequences, the pseudo-columns and the empty literal.
QString rewriteNames(const QList<Token> &t) {
    QString out;
    // Numbers the uses of ROWNUM within the text, so the first becomes ora_rownum(1) and the
    // second ora_rownum(2), and no two calls carry the same argument.
    int rownumSlot = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const Token &tok = t[i];
        // Oracle treats the empty string as NULL and SQLite does not, so the literal is replaced
        // before any comparison or function sees it.
        if (tok.kind == Kind::String && tok.text == QLatin1String("''")) {
            out += QLatin1String("NULL");
            continue;
        }
        // A quoted name needs work only when it is a schema heading a chain, as in "HR".EMP; other
        // quoted names are copied unchanged by the test below.
        const bool quotedSchema = tok.kind == Kind::QuotedName && i + 2 < t.size() && t[i + 1].text == u'.' &&
                                  t[i + 2].isName() && isSchemaPart(tok.text);
        if (tok.kind != Kind::Name && !quotedSchema) {
            out += tok.text;
            continue;
        }
        const qsizetype before = previousSignificant(t, i - 1);
        if (before >= 0 && t[before].kind == Kind::Symbol && t[before].text == u'.') {
            out += tok.text; // a part of a quoted chain such as "X".NAME
            continue;
        }
        qsizetype end = i;
        const QStringList parts = nameChain(t, i, end);
        const qsizetype after = nextSignificant(t, end);
        const bool callFollows = after < t.size() && t[after].text == u'(';
        const QString last = parts.last().toUpper();
        // Tested before the schema cases, since HR.SEQ.NEXTVAL would otherwise pass for a
        // three-part routine. It becomes ora_nextval('HR.SEQ'): bare parts go to capitals, quoted
        // ones keep their case.
        if (parts.size() >= 2 && (last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL"))) {
            QStringList named;
            for (qsizetype k = 0; k + 1 < parts.size(); ++k)
                named << (parts[k].startsWith(u'"') ? nameText(parts[k]) : parts[k].toUpper());
            const QString sequence = named.join(u'.');
            out += (last == QLatin1String("NEXTVAL") ? QLatin1String("ora_nextval(") : QLatin1String("ora_currval(")) +
                   quoteText(sequence) + u')';
            // The loop adds one, so the scan goes on at end, the first token past the chain. The
            // branches below that consume a chain do the same.
            i = end - 1;
            continue;
        }
        const QString dotted = parts.join(u'.');
        // Three parts headed by a schema count as a routine even if unregistered; shorter dotted
        // names must be registered. This comes before the table case, so a registered HR.F becomes
        // a call and not the table "HR.F".
        if ((parts.size() == 3 && isSchemaName(parts[0])) || (parts.size() >= 2 && isRegisteredRoutine(dotted))) {
            out += RoutineName(dotted);
            // Oracle lets a function without arguments be called by its bare name; SQLite would
            // read that as a column, so the parentheses are added.
            if (!callFollows) out += QLatin1String("()");
            i = end - 1;
            continue;
        }
        if (parts.size() == 2 && isSchemaPart(parts[0])) {
            out += nameInMain(parts[0], parts[1]);
            // FROM HR.EMP WHERE EMP.ID = 1 becomes FROM "HR.EMP" EMP WHERE EMP.ID = 1. Without the
            // added alias SQLite would know the table only as "HR.EMP" and could not resolve
            // EMP.ID.
            if (isUnaliasedTable(t, before, after) && qualifiesColumns(t, parts[1]))
                out += u' ' + parts[1]; // the server lets the statement name it by its own name
            i = end - 1;
            continue;
        }
        if (quotedSchema) {
            out += Join(t, i, end);
            i = end - 1;
            continue;
        }
        // The pseudo-columns are single bare words. A qualified E.USER has two parts and stays a
        // column, and a word with a parenthesis after it stays a call.
        if (parts.size() == 1 && !callFollows) {
            const QString word = tok.text.toUpper();
            if (word == QLatin1String("SYSDATE")) {
                out += QLatin1String("ora_sysdate()");
                continue;
            }
            if (word == QLatin1String("USER")) {
                out += QLatin1String("ora_user()");
                continue;
            }
            if (word == QLatin1String("UID")) {
                out += QLatin1String("ora_uid()");
                continue;
            }
            if (word == QLatin1String("ROWNUM")) {
                out += QStringLiteral("ora_rownum(%1)").arg(++rownumSlot);
                continue;
            }
        }
        out += Join(t, i, end);
        i = end - 1;
    }
    return out;
}

// A token list with two ways to index it. The methods here take significant indices, which skip
// blanks and comments; t and Join take raw ones, and s[k] converts the first into the second.
// Mixing them up picks the wrong token without any error.
struct Sig {
    QList<Token> t;
    QList<qsizetype> s; // indices of the significant tokens
    const Token &at(qsizetype k) const { return t[s[k]]; }
    qsizetype size() const { return s.size(); }
    // False outside the range, which lets callers look ahead or behind without checking bounds.
    // at() makes no such check.
    bool is(qsizetype k, const char *word) const { return k >= 0 && k < s.size() && at(k).is(word); }
};

Sig sig(const QString &sql) {
    Sig g;
    g.t = Tokenize(sql);
    g.s = SignificantIndices(g.t);
    return g;
}

// Text of the significant tokens a..b (inclusive), with what lies between them.
QString span(const Sig &g, qsizetype a, qsizetype b) { return a > b ? QString() : Join(g.t, g.s[a], g.s[b] + 1); }

// k is the opening parenthesis itself, which brings the depth to 1. Without a partner the last
// token is returned, so callers still get an index to work with; matchOpen likewise falls back to
// 0.
qsizetype matchClose(const Sig &g, qsizetype k) {
    int depth = 0;
    for (qsizetype j = k; j < g.size(); ++j) {
        if (g.is(j, "("))
            ++depth;
        else if (g.is(j, ")") && --depth == 0)
            return j;
    }
    return g.size() - 1;
}

qsizetype matchOpen(const Sig &g, qsizetype k) {
    int depth = 0;
    for (qsizetype j = k; j >= 0; --j) {
        if (g.is(j, ")"))
            ++depth;
        else if (g.is(j, "(") && --depth == 0)
            return j;
    }
    return 0;
}

// DELETE t -> DELETE FROM t; UPDATE t a SET a.c = -> UPDATE t AS a SET c =.
QString rewriteDeleteUpdate(const QString &sql) {
    Sig g = sig(sql);
    // SQLite requires the FROM that Oracle lets a statement omit. The text on both sides of the
    // insertion is copied as it stands.
    if (g.size() >= 2 && g.is(0, "DELETE") && !g.is(1, "FROM"))
        return Join(g.t, 0, g.s[0] + 1) + QLatin1String(" FROM") + Join(g.t, g.s[0] + 1);
    if (g.size() < 4 || !g.is(0, "UPDATE")) return sql;
    qsizetype k = 1;
    while (k + 2 < g.size() && g.is(k + 1, ".") && g.at(k + 2).isName()) k += 2;
    qsizetype aliasAt = k + 1;
    if (g.is(aliasAt, "AS")) ++aliasAt;
    // Goes on only for a bare alias directly followed by SET. In UPDATE T SET the word at aliasAt
    // is SET itself, so a statement without an alias returns unchanged.
    if (aliasAt + 1 >= g.size() || g.at(aliasAt).kind != Kind::Name || g.is(aliasAt, "SET") ||
        !g.is(aliasAt + 1, "SET"))
        return sql;
    const QString alias = g.at(aliasAt).text;
    // Marks raw tokens to leave out. SQLite takes no qualified column on the left of an
    // assignment, so UPDATE T A SET A.X = A.Y becomes UPDATE T AS A SET X = A.Y; the right side
    // keeps its alias.
    QList<bool> drop(g.t.size(), false);
    int depth = 0;
    // An assignment begins after SET or after a comma outside parentheses. The depth keeps commas
    // in function arguments from counting, and the scan stops at the outer WHERE.
    for (qsizetype j = aliasAt + 1; j < g.size(); ++j) {
        if (g.is(j, "("))
            ++depth;
        else if (g.is(j, ")"))
            --depth;
        else if (depth == 0 && g.is(j, "WHERE"))
            break;
        else if (depth == 0 && (g.is(j, "SET") || g.is(j, ",")) && j + 3 < g.size() &&
                 g.at(j + 1).text.compare(alias, Qt::CaseInsensitive) == 0 && g.is(j + 2, ".")) {
            for (qsizetype x = g.s[j + 1]; x < g.s[j + 3]; ++x) drop[x] = true;
        }
    }
    QString out;
    for (qsizetype x = 0; x < g.t.size(); ++x) {
        if (x == g.s[aliasAt] && !g.is(aliasAt - 1, "AS")) out += QLatin1String("AS ");
        if (!drop[x]) out += g.t[x].text;
    }
    return out;
}

// The mark is three significant tokens, so it is recognised with blanks inside it too.
bool isOuterMark(const Sig &g, qsizetype k) { return g.is(k, "(") && g.is(k + 1, "+") && g.is(k + 2, ")"); }

// Comma joins with (+) conditions become LEFT JOINs, in an order where every ON condition refers to
// tables already joined. Other shapes are left as written.
QString rewriteOuterJoins(const QString &sql) {
    if (!sql.contains(u'+')) return sql;
    Sig g = sig(sql);
    bool any = false;
    for (qsizetype k = 0; k + 2 < g.size(); ++k) any = any || isOuterMark(g, k);
    if (!any) return sql;
    // Significant indices of the outermost FROM, WHERE and the first clause after the conditions.
    // Keywords inside parentheses are passed over, so a sub-select cannot supply them; end stays
    // at g.size() when no such clause follows.
    qsizetype from = -1, where = -1, end = g.size();
    int depth = 0;
    for (qsizetype k = 0; k < g.size(); ++k) {
        if (g.is(k, "("))
            ++depth;
        else if (g.is(k, ")"))
            --depth;
        else if (depth == 0 && from < 0 && g.is(k, "FROM"))
            from = k;
        else if (depth == 0 && from >= 0 && where < 0 && g.is(k, "WHERE"))
            where = k;
        else if (depth == 0 && where >= 0 &&
                 (g.is(k, "GROUP") || g.is(k, "ORDER") || g.is(k, "HAVING") || g.is(k, "UNION") || g.is(k, "MINUS") ||
                  g.is(k, "INTERSECT"))) {
            end = k;
            break;
        }
    }
    if (from < 0 || where < 0) return sql;

    // One table of the FROM list: on collects the conditions that mark it with (+), refs the other
    // aliases those conditions name. outer means it has to be joined with LEFT JOIN, placed that
    // it is already in the new FROM clause.
    struct Item {
        QString text, alias;
        QStringList on;
        QSet<QString> refs;
        bool outer = false, placed = false;
    };
    QList<Item> items;
    qsizetype itemStart = from + 1;
    depth = 0;
    // Runs up to and including WHERE, which closes the last table as a comma closes the others. An
    // empty entry or an explicit JOIN in the list gives the statement back unchanged.
    for (qsizetype k = from + 1; k <= where; ++k) {
        if (k < where && g.is(k, "("))
            ++depth;
        else if (k < where && g.is(k, ")"))
            --depth;
        if (k == where || (depth == 0 && g.is(k, ","))) {
            if (k - 1 < itemStart) return sql;
            for (qsizetype x = itemStart; x < k; ++x)
                if (g.is(x, "JOIN")) return sql;
            Item item;
            item.text = span(g, itemStart, k - 1);
            // The last token of an entry names it: EMP E is known as E, and DEPT without an alias
            // as DEPT. Capitals make the lookups independent of case.
            item.alias = g.at(k - 1).text.toUpper();
            items.append(item);
            itemStart = k + 1;
        }
    }
    auto itemOf = [&](const QString &alias) -> qsizetype {
        for (qsizetype x = 0; x < items.size(); ++x)
            if (items[x].alias == alias.toUpper()) return x;
        return -1;
    };

    QStringList rest;
    qsizetype condStart = where + 1;
    depth = 0;
    bool between = false;
    // Splits the WHERE clause at its outer ANDs; reaching end closes the last condition. An outer
    // OR returns the text as it was, because its two sides cannot be shared out between ON and
    // WHERE.
    for (qsizetype k = where + 1; k <= end; ++k) {
        if (k < end && g.is(k, "("))
            ++depth;
        else if (k < end && g.is(k, ")"))
            --depth;
        else if (k < end && depth == 0 && g.is(k, "OR"))
            return sql;
        else if (k < end && depth == 0 && g.is(k, "BETWEEN"))
            between = true;
        const bool andHere = k < end && depth == 0 && g.is(k, "AND");
        // The first AND after BETWEEN belongs to its range: in A.X BETWEEN 1 AND 5 AND A.Y = 2 the
        // split comes at the second AND.
        if (andHere && between) {
            between = false;
            continue;
        }
        if (k != end && !andHere) continue;
        if (k - 1 < condStart) return sql;
        QString text;
        qsizetype outerAlias = -1;
        QSet<QString> refs;
        for (qsizetype x = condStart; x < k; ++x) {
            if (isOuterMark(g, x)) {
                // The mark has to follow alias.column, which puts the alias three tokens before
                // it. An unknown alias, or marks on two different tables in one condition, leaves
                // the statement as written.
                if (x < 3 || !g.is(x - 2, ".")) return sql;
                const qsizetype target = itemOf(g.at(x - 3).text);
                if (target < 0 || (outerAlias >= 0 && outerAlias != target)) return sql;
                outerAlias = target;
                x += 2;
                continue;
            }
            if (x + 1 < k && g.at(x).kind == Kind::Name && g.is(x + 1, ".")) refs.insert(g.at(x).text.toUpper());
            text += g.at(x).text;
            if (x + 1 < k && !isOuterMark(g, x + 1)) text += Join(g.t, g.s[x] + 1, g.s[x + 1]);
        }
        // FROM EMP E, DEPT D WHERE E.DEPT = D.ID(+) puts E.DEPT = D.ID into the ON list of D, with
        // E as its reference. Conditions without a mark stay in WHERE.
        if (outerAlias >= 0) {
            Item &item = items[outerAlias];
            item.outer = true;
            item.on.append(text.trimmed());
            for (const QString &r : refs)
                if (r != item.alias) item.refs.insert(r);
        } else {
            rest.append(text.trimmed());
        }
        condStart = k + 1;
    }

    QStringList inner;
    QSet<QString> placed;
    for (Item &item : items)
        if (!item.outer) {
            inner.append(item.text);
            item.placed = true;
            placed.insert(item.alias);
        }
    // A LEFT JOIN needs a table to its left, so at least one must be free of marks.
    if (inner.isEmpty()) return sql;
    QString joins;
    // Passes over the list until one places nothing. If C refers to B and B to A, B is joined
    // before C whatever their order in the list. A pass that goes on has placed a table, so the
    // loop ends.
    for (bool progress = true; progress;) {
        progress = false;
        for (Item &item : items) {
            if (item.placed) continue;
            bool ready = true;
            // An alias that is not in this FROM list, such as one from an enclosing query, cannot
            // be waited for and does not hold the table back.
            for (const QString &r : item.refs) ready = ready && (placed.contains(r) || itemOf(r) < 0);
            if (!ready) continue;
            joins += QLatin1String("\nLEFT JOIN ") + item.text + QLatin1String(" ON ") +
                     item.on.join(QLatin1String(" AND "));
            item.placed = true;
            placed.insert(item.alias);
            progress = true;
        }
    }
    // Tables that refer to one another in a circle never become ready; the original text is
    // returned, not a half-built join.
    for (const Item &item : items)
        if (!item.placed) return sql;
    QString out = Join(g.t, 0, g.s[from]) + QLatin1String("FROM ") + inner.join(QLatin1String(", ")) + joins;
    if (!rest.isEmpty()) out += QLatin1String("\nWHERE ") + rest.join(QLatin1String(" AND "));
    if (end < g.size()) out += QLatin1Char('\n') + Join(g.t, g.s[end]);
    return out;
}

// Start (significant index) of the operand that ends at k.
qsizetype operandStart(const Sig &g, qsizetype k) {
    if (k < 0) return 0;
    qsizetype j = k;
    if (g.is(j, ")")) {
        j = matchOpen(g, j);
        if (j > 0 && g.at(j - 1).kind == Kind::Name) --j;
    } else if (g.is(j, "END")) {
        // Walking left, END adds a level and CASE removes one, so the search passes a nested CASE
        // and stops at the one that opens the operand.
        int depth = 0;
        for (; j >= 0; --j) {
            if (g.is(j, "END"))
                ++depth;
            else if (g.is(j, "CASE") && --depth == 0)
                break;
        }
        return qMax<qsizetype>(j, 0);
    }
    while (j >= 2 && g.is(j - 1, ".") && g.at(j - 2).isName()) j -= 2;
    return j;
}

// End (significant index, inclusive) of the operand that starts at k.
qsizetype operandEnd(const Sig &g, qsizetype k) {
    // Past the end it gives the last token, so the result can still serve as an index.
    if (k >= g.size()) return g.size() - 1;
    if (g.is(k, "(")) return matchClose(g, k);
    if (g.is(k, "CASE")) {
        int depth = 0;
        for (qsizetype j = k; j < g.size(); ++j) {
            if (g.is(j, "CASE"))
                ++depth;
            else if (g.is(j, "END") && --depth == 0)
                return j;
        }
        return g.size() - 1;
    }
    qsizetype j = k;
    if (g.at(j).isName()) {
        while (j + 2 < g.size() && g.is(j + 1, ".") && g.at(j + 2).isName()) j += 2;
        // The argument list belongs to the operand: for NVL(A, B) the result is the closing
        // parenthesis, not the name.
        if (j + 1 < g.size() && g.is(j + 1, "(")) j = matchClose(g, j + 1);
    }
    return j;
}

// a || b || c -> ora_concat(a, b, c): NULL as empty text, dates as dd/mm/yyyy, an empty result NULL.
QString rewriteConcat(QString sql) {
    // Each pass folds one whole chain and then tokenizes again, because the edit makes the old
    // indices stale. X || (A || B) takes two passes: the outer chain first, then the one now
    // inside the ora_concat argument. The guard bounds the number of passes.
    for (int guard = 0; guard < 200 && sql.contains(QLatin1String("||")); ++guard) {
        Sig g = sig(sql);
        qsizetype p = -1;
        for (qsizetype k = 0; k < g.size() && p < 0; ++k)
            if (g.at(k).kind == Kind::Symbol && g.at(k).text == QLatin1String("||")) p = k;
        // The text can hold || inside a string or a comment, where it is no operator; there is
        // nothing to rewrite then.
        if (p < 0) break;
        const qsizetype first = operandStart(g, p - 1);
        QStringList operands{span(g, first, p - 1).trimmed()};
        qsizetype last = p - 1;
        // Gathers the rest of the chain into one call, so A || '-' || B becomes ora_concat(A, '-',
        // B).
        while (last + 1 < g.size() && g.at(last + 1).text == QLatin1String("||")) {
            const qsizetype b = last + 2;
            if (b >= g.size()) return sql; // a dangling operator: the database reports it
            last = operandEnd(g, b);
            operands.append(span(g, b, last).trimmed());
        }
        sql = Join(g.t, 0, g.s[first]) + QLatin1String("ora_concat(") + operands.join(QLatin1String(", ")) + u')' +
              Join(g.t, g.s[last] + 1);
    }
    return sql;
}

// LISTAGG(x[, sep]) WITHIN GROUP (ORDER BY ...) -> group_concat(x, sep). SQLite's group_concat takes
// no ORDER BY of its own: the statement orders (and makes DISTINCT) the rows in a sub-select first,
// and an aggregate over an ordered sub-select takes them in that order. Without a separator Oracle
// joins with nothing, group_concat with a comma, so the empty separator is written out.
QString rewriteListagg(const QString &sql) {
    if (!sql.contains(QLatin1String("LISTAGG"), Qt::CaseInsensitive)) return sql;
    Sig g = sig(sql);
    QString out;
    // This is a raw index while k is a significant one; the copied stretches run from pos, so
    // blanks and comments between the calls survive.
    qsizetype pos = 0; // first raw token not yet copied
    for (qsizetype k = 0; k + 1 < g.size(); ++k) {
        if (!g.is(k, "LISTAGG") || !g.is(k + 1, "(")) continue;
        const qsizetype close = matchClose(g, k + 1);
        bool separator = false;
        int depth = 0;
        // A separator shows as a comma at depth 1. The comma in LISTAGG(NVL(A, B)) lies at depth 2
        // and does not count.
        for (qsizetype j = k + 1; j <= close; ++j) {
            if (g.is(j, "("))
                ++depth;
            else if (g.is(j, ")"))
                --depth;
            else if (depth == 1 && g.is(j, ","))
                separator = true;
        }
        qsizetype last = close;
        // Moving last to the end of the WITHIN GROUP clause drops it from the output: LISTAGG(N,
        // ';') WITHIN GROUP (ORDER BY N) becomes group_concat(N, ';').
        if (g.is(close + 1, "WITHIN") && g.is(close + 2, "GROUP") && g.is(close + 3, "("))
            last = matchClose(g, close + 3);
        out += Join(g.t, pos, g.s[k]) + QLatin1String("group_concat(") + span(g, k + 2, close - 1) +
               (separator ? QString() : QStringLiteral(", ''")) + u')';
        pos = g.s[last] + 1;
        k = last;
    }
    out += Join(g.t, pos);
    return out;
}

QString translateSql(const QString &sql) {
    // This step has to come first: it turns '' into NULL, which would destroy the '' separator
    // that rewriteListagg writes. It also makes HR.EMP the single token "HR.EMP", so the later
    // steps see one table name.
    QString out = rewriteNames(Tokenize(sql));
    out = rewriteListagg(out);
    out = rewriteDeleteUpdate(out);
    out = rewriteOuterJoins(out);
    return rewriteConcat(out);
}

// Tells SQL from procedure calls inside a block: a part that opens with a bare name not listed
// here is run as a routine.
const QSet<QString> &sqlVerbs() {
    static const QSet<QString> verbs = {QStringLiteral("SELECT"), QStringLiteral("INSERT"),  QStringLiteral("UPDATE"),
                                        QStringLiteral("DELETE"), QStringLiteral("MERGE"),   QStringLiteral("CREATE"),
                                        QStringLiteral("DROP"),   QStringLiteral("ALTER"),   QStringLiteral("WITH"),
                                        QStringLiteral("SET"),    QStringLiteral("REPLACE"), QStringLiteral("VALUES")};
    return verbs;
}

// CREATE SEQUENCE name [START WITH n] [INCREMENT BY n] ...: a row of the sequence table.
bool createSequence(const Sig &g, QString &out) {
    if (g.size() < 3 || !g.is(0, "CREATE") || !g.is(1, "SEQUENCE")) return false;
    qsizetype end = 2;
    const QStringList parts = nameChain(g.t, g.s[2], end);
    const QString owner = parts.size() > 1 ? parts[0].toUpper() : QString();
    const QString name = parts.last().toUpper();
    qint64 start = 1, increment = 1;
    for (qsizetype k = 3; k + 2 < g.size() + 1; ++k) {
        auto number = [&](qsizetype at) {
            QString text = g.at(at).text;
            // The minus sign is a token of its own, so INCREMENT BY -1 is put together from two
            // tokens before it is converted.
            if (g.is(at, "-") && at + 1 < g.size()) text = u'-' + g.at(at + 1).text;
            return text.toLongLong();
        };
        if (g.is(k, "START") && g.is(k + 1, "WITH") && k + 2 < g.size())
            start = number(k + 2);
        else if (g.is(k, "INCREMENT") && g.is(k + 1, "BY") && k + 2 < g.size())
            increment = number(k + 2);
    }
    // The row holds the number before the first one: START WITH 10 INCREMENT BY 5 stores 5, and
    // one step of the increment then gives 10.
    out = QStringLiteral("INSERT INTO main.KF_SEQUENCE (SEQUENCE_OWNER, SEQUENCE_NAME, LAST_NUMBER, INCREMENT_BY) "
                         "VALUES (%1, %2, %3, %4)")
              .arg(quoteText(owner), quoteText(name))
              .arg(start - increment)
              .arg(increment);
    return true;
}

// Leaves onFailure empty, so Run throws on an error without undoing anything first.
Statement sqlStatement(const QString &text) { return Statement{Statement::Kind::Sql, text, {}}; }

// One statement of a block: a COMMIT, a procedure call or an SQL statement.
void translateBlockPart(const QString &part, QList<Statement> &out) {
    const QString kSave = QStringLiteral("SAVEPOINT kf_block");
    const QString kRelease = QStringLiteral("RELEASE kf_block");
    // In SQLite ROLLBACK TO undoes the work but leaves the savepoint open, so a RELEASE has to
    // follow it.
    const QStringList undo = {QStringLiteral("ROLLBACK TO kf_block"), kRelease};
    Sig g = sig(part);
    if (g.size() == 0 || (g.size() == 1 && g.is(0, "NULL"))) return;
    if (g.is(0, "COMMIT") || g.is(0, "ROLLBACK")) {
        const bool commit = g.is(0, "COMMIT");
        // The savepoint is closed before the transaction ends. COMMIT yields RELEASE, the commit
        // and a new SAVEPOINT; ROLLBACK yields ROLLBACK TO, RELEASE, the rollback and a new
        // SAVEPOINT.
        out.append(commit ? Statement{Statement::Kind::Sql, kRelease, undo}
                          : Statement{Statement::Kind::Sql, QStringLiteral("ROLLBACK TO kf_block"), undo});
        if (!commit) out.append(sqlStatement(kRelease));
        out.append(Statement{commit ? Statement::Kind::Commit : Statement::Kind::Rollback, QString(), {}});
        // Opened again for the parts that follow: their undo steps and the closing RELEASE of the
        // block name kf_block and would fail without it.
        out.append(sqlStatement(kSave));
        return;
    }
    QString text;
    if (g.at(0).kind == Kind::Name && !sqlVerbs().contains(g.at(0).text.toUpper())) {
        qsizetype end = 0;
        const QStringList parts = nameChain(g.t, g.s[0], end);
        const qsizetype after = nextSignificant(g.t, end);
        // A call without arguments gets empty parentheses: hr.pkg.run becomes SELECT
        // hr__pkg__run(). Arguments are copied here and translated below with the rest of the
        // text.
        const QString args = after < g.t.size() && g.t[after].text == u'(' ? Join(g.t, after) : QStringLiteral("()");
        text = QLatin1String("SELECT ") + RoutineName(parts.join(u'.')) + args;
    } else {
        text = part;
    }
    out.append(Statement{Statement::Kind::Sql, translateSql(text).trimmed(), undo});
}

// BEGIN ... END; as its parts, inside a savepoint so that a failure undoes what followed the last COMMIT.
bool translateBlock(const Sig &g, QList<Statement> &out) {
    // BEGIN p(1); COMMIT; q; END; yields seven statements: SAVEPOINT, SELECT p(1), RELEASE, the
    // commit, SAVEPOINT, SELECT q(), RELEASE. The refusals all come before the first append, so
    // out is untouched when this returns false.
    if (g.size() < 3 || !g.is(0, "BEGIN")) return false;
    qsizetype last = g.size() - 1;
    if (g.is(last, ";")) --last;
    if (last > 0 && !g.is(last, "END") && g.is(last - 1, "END")) --last; // END name;
    if (!g.is(last, "END")) return false;
    out.append(sqlStatement(QStringLiteral("SAVEPOINT kf_block")));
    qsizetype partStart = 1;
    int depth = 0;
    for (qsizetype k = 1; k <= last; ++k) {
        if (g.is(k, "("))
            ++depth;
        else if (g.is(k, ")"))
            --depth;
        // The closing END ends the last part as a semicolon would, so a missing final semicolon
        // loses nothing; empty parts are skipped.
        if (k == last || (depth == 0 && g.is(k, ";"))) {
            if (k > partStart) translateBlockPart(span(g, partStart, k - 1), out);
            partStart = k + 1;
        }
    }
    out.append(Statement{Statement::Kind::Sql,
                         QStringLiteral("RELEASE kf_block"),
                         {QStringLiteral("ROLLBACK TO kf_block"), QStringLiteral("RELEASE kf_block")}});
    return true;
}

// The special shapes are tried first and plain SQL is what remains. cacheable goes back to
// ToSqlite, which stores the result unless it was cleared here.
QList<Statement> translate(const QString &sql, bool &cacheable) {
    cacheable = true;
    Sig g = sig(sql);
    QList<Statement> out;
    if (g.size() == 0) return {sqlStatement(sql)};
    if (g.size() <= 2 && (g.is(0, "COMMIT") || g.is(0, "ROLLBACK")) &&
        (g.size() == 1 || g.is(1, "WORK") || g.is(1, ";")))
        return {Statement{g.is(0, "COMMIT") ? Statement::Kind::Commit : Statement::Kind::Rollback, QString(), {}}};
    if (g.is(0, "SET") && g.is(1, "ROLE")) {
        cacheable = false; // the text holds the secret
        Statement role = sqlStatement(RoleStatement(g.t));
        // Tells placeholders in the run step to keep this text out of its own cache as well.
        role.holdsSecret = true;
        return {role};
    }
    QString text;
    if (createSequence(g, text)) return {sqlStatement(text)};
    if (translateBlock(g, out)) return out;
    return {sqlStatement(translateSql(sql))};
}

} // namespace

void RegisterHostNames(const HostNames &host) {
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    bool added = false;
    for (const QString &schema : host.schemas) {
        const QString name = schema.trimmed().toUpper();
        // Names already known are passed over, so registering the same host again does not empty
        // the cache.
        if (name.isEmpty() || r.schemas.contains(name)) continue;
        r.schemas.insert(name);
        r.schemaOrder << name;
        added = true;
    }
    // An empty user leaves the one registered earlier in place.
    if (!host.defaultUser.isEmpty()) r.defaultUser = host.defaultUser;
    if (added) r.cache.clear(); // texts translated before may name one
}

HostNames KnownHostNames() {
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return {r.schemaOrder, r.defaultUser};
}

void AdoptHostNames(const QSqlDatabase &db) { RegisterHostNames(InstalledHostNames(db)); }

QString MainDatabaseName(const QString &schema, const QString &name) {
    // HR and EMP give the single quoted name "HR.EMP"; quotes around either part are taken off
    // first.
    return u'"' + nameText(schema) + u'.' + nameText(name) + u'"';
}

// The narrow counterpart of rewriteNames: it maps two-part names headed by a schema and copies the
// rest, so literals, sequences and pseudo-columns stay as they are.
QString MapSchemaNames(const QString &sql) {
    const QList<Token> t = Tokenize(sql);
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const qsizetype before = previousSignificant(t, i - 1);
        if (!t[i].isName() || (before >= 0 && t[before].text == u'.')) {
            out += t[i].text;
            continue;
        }
        qsizetype end = i;
        const QStringList parts = nameChain(t, i, end);
        if (parts.size() == 2 && isSchemaPart(parts[0]))
            out += nameInMain(parts[0], parts[1]);
        else
            out += Join(t, i, end);
        i = end - 1;
    }
    return out;
}

QString RoutineName(const QString &dottedName) {
    // HR.PKG.RUN becomes hr__pkg__run, a name SQLite can call without quotes, which a dotted one
    // is not.
    return dottedName.trimmed().toLower().replace(u'.', QLatin1String("__"));
}

void RegisterRoutine(const QString &dottedName) {
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const QString name = dottedName.trimmed().toUpper();
    if (r.routines.contains(name)) return;
    r.routines.insert(name);
    r.cache.clear(); // texts translated before may name it
}

QList<Statement> ToSqlite(const QString &sql) {
    Registry &r = registry();
    {
        // Held for the lookup alone and released before translate, which takes the same mutex
        // through the name checks and would deadlock. The list is copied out while the lock is
        // held, since a later insert may evict the entry.
        QMutexLocker lock(&r.mutex);
        if (const QList<Statement> *known = r.cache.find(sql)) {
            ++r.stats.hits;
            return *known;
        }
    }
    bool cacheable = true;
    QList<Statement> result = translate(sql, cacheable);
    QMutexLocker lock(&r.mutex);
    // Texts that may not be cached count as misses too, on each call.
    ++r.stats.misses;
    if (cacheable) r.cache.insert(sql, result);
    return result;
}

CacheStatistics TranslationCacheStatistics() {
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    CacheStatistics s = r.stats;
    s.entries = r.cache.size();
    return s;
}

void ClearTranslationCache() {
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.cache.clear();
    // The counters restart along with the cache; registered schemas and routines stay. Clearing on
    // a new registration, by contrast, leaves the counters running.
    r.stats = {};
}

} // namespace kf::db::oracle
