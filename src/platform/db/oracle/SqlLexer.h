#pragma once
// A small lexer for the host's SQL: enough to rewrite statements without touching literals, quoted names
// and comments, which come back exactly as written.

#include <QList>
#include <QString>

namespace kf::db::oracle {

struct Token {
    enum class Kind { Space, Comment, String, QuotedName, Number, Name, Param, Symbol };
    Kind kind = Kind::Symbol;
    QString text;

    bool isSignificant() const { return kind != Kind::Space && kind != Kind::Comment; }
    bool isName() const { return kind == Kind::Name || kind == Kind::QuotedName; }
    // A bare name or symbol compared without regard to case.
    bool is(const char *word) const;
};

QList<Token> Tokenize(const QString &sql);
QString Join(const QList<Token> &tokens, qsizetype from = 0, qsizetype to = -1);

// Indices of the significant tokens, so rewrites can look at neighbours across spaces and comments.
QList<qsizetype> SignificantIndices(const QList<Token> &tokens);

} // namespace kf::db::oracle
