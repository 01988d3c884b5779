#include "platform/db/oracle/OracleRole.h"

#include "platform/db/oracle/OracleDialect.h"

#include <QMutex>
#include <optional>

namespace kf::db::oracle {

namespace {

struct RoleSetting {
    QMutex mutex;
    std::optional<QString> secret;
};

RoleSetting &setting()
{
    static RoleSetting s;
    return s;
}

std::optional<QString> expectedSecret()
{
    RoleSetting &s = setting();
    QMutexLocker lock(&s.mutex);
    if (s.secret)
        return s.secret;
    if (qEnvironmentVariableIsSet("KOVRA_ROLE_SECRET"))
        return qEnvironmentVariable("KOVRA_ROLE_SECRET");
    return std::nullopt;
}

// Compares without stopping at the first difference.
bool sameSecret(const QString &given, const QString &expected)
{
    const QByteArray a = given.toUtf8(), b = expected.toUtf8();
    unsigned diff = unsigned(a.size() ^ b.size());
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i)
        diff |= unsigned(uchar(i < a.size() ? a[i] : 0) ^ uchar(i < b.size() ? b[i] : 0));
    return diff == 0 && !expected.isEmpty();
}

QString unquote(const Token &t)
{
    if (t.kind == Token::Kind::QuotedName || t.kind == Token::Kind::String)
        return t.text.mid(1, t.text.size() - 2);
    return t.text;
}

} // namespace

void SetRoleSecret(const QString &secret)
{
    RoleSetting &s = setting();
    QMutexLocker lock(&s.mutex);
    s.secret = secret;
}

QString RoleStatement(const QList<Token> &tokens)
{
    QList<Token> sig;
    for (const Token &t : tokens)
        if (t.isSignificant() && t.text != u';')
            sig.append(t);
    // SET ROLE name [IDENTIFIED BY secret]
    const QString role = sig.size() > 2 ? unquote(sig[2]).toUpper() : QString();
    bool granted = false;
    if (sig.size() == 3 && (sig[2].is("NONE") || sig[2].is("ALL")))
        granted = true;
    else if (sig.size() == 6 && sig[3].is("IDENTIFIED") && sig[4].is("BY")) {
        const std::optional<QString> expected = expectedSecret();
        granted = expected && sameSecret(unquote(sig[5]), *expected);
    }
    QString quotedRole = role;
    quotedRole.replace(u'\'', QLatin1String("''"));
    return QStringLiteral("SELECT ora_set_role('%1', %2)").arg(quotedRole, granted ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace kf::db::oracle
