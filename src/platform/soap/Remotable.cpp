/*
 * Keeps the holder links behind the ownership tree and converts decimal and dateTime values to and
 * from XML Schema text. The base class's setters call mayHold before adopt and release what they
 * replace, so links change only once a value is accepted.
 */
#include "platform/soap/Remotable.h"
#include "platform/soap/SoapErrors.h"

// platform
#include "platform/rtl/Exceptions.h"

#include <QRegularExpression>

namespace kf::soap {

bool TRemotable::mayHold(const TRemotable *child) const {
    if (child->m_holder) return false;
    // The walk starts at this object, so placing it inside itself is caught as well as placing one
    // of its holders there.
    for (const TRemotable *up = this; up; up = up->m_holder)
        if (up == child) return false;
    return true;
}

void TRemotable::refuse() {
    throw EInvalidOwnership(QStringLiteral("An object can only be in one place, and never inside itself"));
}

void TRemotable::adopt(TRemotable *child) {
    if (child) child->m_holder = this;
}

void TRemotable::release(TRemotable *child) {
    if (child) child->m_holder = nullptr;
}

TXSDecimal::TXSDecimal(const QString &text) { SetDecimalString(text); }

void TXSDecimal::SetDecimalString(const QString &text) {
    static const QRegularExpression decimal(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const QString trimmed = text.trimmed();
    const auto m = decimal.match(trimmed);
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        throw rtl::EConvertError(QStringLiteral("'%1' is not a valid decimal").arg(text));
    // "-007.50" gives whole "7" and fraction "5", stored as "-7.5"; ".5" becomes "0.5".
    QString whole = m.captured(2);
    QString fraction = m.captured(3);
    while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    while (fraction.endsWith(u'0')) fraction.chop(1);
    QString result = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    // Zero drops its sign, so "-0.00" is stored as "0".
    if (m.captured(1) == u"-" && result != u"0") result.prepend(u'-');
    m_text = result;
}

QString TXSDateTime::NativeToXS() const {
    if (!m_value.isValid()) return {};
    // A local time is written without an offset, so the milliseconds end the text; otherwise "Z"
    // or an offset follows them.
    if (m_value.timeSpec() == Qt::LocalTime)
        return m_value.toString(Qt::ISODateWithMs).remove(QRegularExpression(QStringLiteral("\\.000$")));
    QString text = m_value.toString(Qt::ISODateWithMs);
    return text.replace(QStringLiteral(".000"), QString());
}

void TXSDateTime::XSToNative(const QString &text) {
    // Parsed into a local first, so a refused text leaves the old value in place.
    QDateTime value = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!value.isValid()) throw rtl::EConvertError(QStringLiteral("'%1' is not a valid dateTime").arg(text));
    m_value = value;
}

} // namespace kf::soap
