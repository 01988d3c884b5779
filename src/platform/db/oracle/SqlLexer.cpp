/*
 * Cuts SQL into a flat token list in one left-to-right pass. Each character lands in exactly one
 * token, so joining the whole list gives the input back. Spaces and comments stay in the list, and
 * SignificantIndices yields positions into that same list, which go stale once tokens are inserted
 * or removed.
 */
#include "platform/db/oracle/SqlLexer.h"

namespace kf::db::oracle {

bool Token::is(const char *word) const {
    // Strings and quoted names never match, so "select" in double quotes is not taken for the
    // keyword.
    if (kind != Kind::Name && kind != Kind::Symbol) return false;
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

} // namespace

QList<Token> Tokenize(const QString &sql) {
    QList<Token> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Reads i by reference: each branch must move i past its token before pushing.
    auto push = [&](Token::Kind kind, qsizetype start) { tokens.append(Token{kind, sql.mid(start, i - start)}); };
    while (i < n) {
        const qsizetype start = i;
        const QChar c = sql[i];
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace()) ++i;
            push(Token::Kind::Space, start);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
            // The newline is left for the next Space token.
            push(Token::Kind::Comment, start);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            push(Token::Kind::Comment, start);
        } else if (c == u'\'' || c == u'"') {
            ++i;
            while (i < n) {
                if (sql[i] == c) {
                    // A doubled quote stays inside, so 'it''s' is one token.
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            push(c == u'\'' ? Token::Kind::String : Token::Kind::QuotedName, start);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && (sql[i].isDigit() || sql[i] == u'.')) ++i;
            // The exponent needs a digit: 1E-3 is one number, but 1em gives 1 and the name em.
            if (i < n && (sql[i] == u'e' || sql[i] == u'E') && i + 1 < n &&
                (sql[i + 1].isDigit() ||
                 ((sql[i + 1] == u'+' || sql[i + 1] == u'-') && i + 2 < n && sql[i + 2].isDigit()))) {
                i += 2;
                while (i < n && sql[i].isDigit()) ++i;
            }
            push(Token::Kind::Number, start);
        } else if (isNameStart(c)) {
            while (i < n && isNamePart(sql[i])) ++i;
            push(Token::Kind::Name, start);
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            // Without this branch, ::x would split into a colon and the parameter :x.
            i += 2; // the doubled colon: a literal colon for the query component, never a parameter
            push(Token::Kind::Symbol, start);
        } else if (c == u':' && i + 1 < n && (sql[i + 1].isLetterOrNumber() || sql[i + 1] == u'_')) {
            ++i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_')) ++i;
            push(Token::Kind::Param, start);
        } else if ((c == u'|' || c == u'<' || c == u'>' || c == u'!' || c == u'=') && i + 1 < n &&
                   (sql[i + 1] == u'=' || (c == u'|' && sql[i + 1] == u'|') || (c == u'<' && sql[i + 1] == u'>'))) {
            // Keeps pairs such as <= and || whole.
            i += 2;
            push(Token::Kind::Symbol, start);
        } else {
            ++i;
            push(Token::Kind::Symbol, start);
        }
    }
    return tokens;
}

QString Join(const QList<Token> &tokens, qsizetype from, qsizetype to) {
    // A negative or too large end means the end of the list; from is not checked and must not be
    // negative.
    if (to < 0 || to > tokens.size()) to = tokens.size();
    QString out;
    for (qsizetype i = from; i < to; ++i) out += tokens[i].text;
    return out;
}

QList<qsizetype> SignificantIndices(const QList<Token> &tokens) {
    QList<qsizetype> out;
    for (qsizetype i = 0; i < tokens.size(); ++i)
        if (tokens[i].isSignificant()) out.append(i);
    return out;
}

} // namespace kf::db::oracle
