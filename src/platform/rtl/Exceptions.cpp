/*
 * Keeps each message both as a QString and as UTF-8 bytes, because what() returns a pointer into
 * storage that must outlive the call.
 */
#include "platform/rtl/Exceptions.h"

namespace kf::rtl {

// The bytes come from the member, since the parameter has been moved from; this relies on
// m_message being declared first.
Exception::Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

void Exception::setMessage(const QString &message) {
    m_message = message;
    m_utf8 = message.toUtf8();
}

void Abort() { throw EAbort(); }

} // namespace kf::rtl
