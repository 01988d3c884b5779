#pragma once
// The cargo-integration client registered into registries of the test's own.

#include "platform/soap/InvokeRegistry.h"
#include "tests/platform/soap/SoapTesting.h"
#include "platform/soap/TypeRegistry.h"
#include "soap/cargo/WSCargas.h"
#include "soap/cargo/generated/WSCargasSchema.h"

#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace kf::cargotest {

inline const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/");
inline const QString kArrays = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");

class CargoRegistry : public ::testing::Test {
protected:
    void SetUp() override { soap::cargo::RegisterWSCargas(types, interfaces); }

    std::vector<soap::TypeRegistration> ofKind(soap::TypeKind kind) const {
        std::vector<soap::TypeRegistration> result;
        for (const auto &r : types.registrations())
            if (r.info->kind == kind) result.push_back(r);
        return result;
    }
    // Registrations of a kind per namespace path (the full URI without the data-contract base).
    std::map<QString, int> perNamespace(soap::TypeKind kind) const {
        std::map<QString, int> counts;
        for (const auto &r : ofKind(kind)) ++counts[r.uri.startsWith(kBase) ? r.uri.mid(kBase.size()) : r.uri];
        return counts;
    }

    soap::TRemotableTypeRegistry types;
    soap::TInvokableClassRegistry interfaces;
};

} // namespace kf::cargotest
