#pragma once
// Helpers shared by the SOAP layer's tests and the service clients' tests.

#include "platform/soap/Remotable.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace kf::soaptest {

// The elements whose stored test answers true, in element order.
inline QStringList storedOf(const soap::TRemotable &o) {
    QStringList stored;
    for (const soap::PropertyInfo *p : o.classInfo()->properties())
        if (p->stored(o)) stored << p->name;
    return stored;
}

inline QStringList namesOf(const soap::ClassInfo &info) {
    QStringList names;
    for (const soap::PropertyInfo *p : info.properties()) names << p->name;
    return names;
}

} // namespace kf::soaptest
