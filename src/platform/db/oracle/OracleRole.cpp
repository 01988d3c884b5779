/*
 * Turns the tokens of a SET ROLE statement into a SELECT of ora_set_role, whose arguments are
 * written as string literals. The role is the third significant token, in capitals; the secret is
 * the sixth and keeps its case.
 */
#include "platform/db/oracle/OracleRole.h"

namespace kf::db::oracle {

namespace {

QString unquote(const Token &t) {
    if (t.kind != Token::Kind::QuotedName && t.kind != Token::Kind::String) return t.text;
    const QChar quote = t.text.front();
    // Doubled quotes inside shrink to one: 'it''s' gives it's.
    return t.text.mid(1, t.text.size() - 2).replace(QString(2, quote), QString(quote));
}

QString literal(const QString &text) { return u'\'' + QString(text).replace(u'\'', QLatin1String("''")) + u'\''; }

} // namespace

QString RoleStatement(const QList<Token> &tokens) {
    QList<Token> sig;
    for (const Token &t : tokens)
        if (t.isSignificant() && t.text != u';') sig.append(t);
    // SET ROLE name [IDENTIFIED BY secret]; any other shape gives no secret, which the server refuses
    const QString role = sig.size() > 2 ? unquote(sig[2]).toUpper() : QString();
    // Semicolons were dropped above, so a trailing one does not upset the count.
    const bool identified = sig.size() == 6 && sig[3].is("IDENTIFIED") && sig[4].is("BY");
    return QStringLiteral("SELECT ora_set_role(%1, %2)")
        .arg(literal(role), identified ? literal(unquote(sig[5])) : QStringLiteral("NULL"));
}

} // namespace kf::db::oracle
