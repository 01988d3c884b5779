/*
 * Gives the family's tests a table of the three units and a fixture that runs one of them. The
 * table holds function pointers, so a test can loop over the units without spelling out their
 * namespaces. Constructing a Registered runs the unit's register function at once; its methods
 * then read what that left in the two registries. The registries are public, so a test can also
 * register into them again.
 */
#pragma once
// The transport-document family's units registered into registries of the test's own, one pair of
// registries per unit, beside the cargo-integration client whose definitions they share.

#include "platform/soap/InvokeRegistry.h"
#include "tests/platform/soap/SoapTesting.h"
#include "platform/soap/TypeRegistry.h"
#include "soap/cargo/WSCargas.h"
#include "soap/cargo/generated/WSCargasSchema.h"
#include "soap/transport/WSCTe.h"
#include "soap/transport/WSMDFe.h"
#include "soap/transport/WSNFe.h"
#include "soap/transport/generated/WSCTePorts.h"
#include "soap/transport/generated/WSCTeSchema.h"
#include "soap/transport/generated/WSMDFePorts.h"
#include "soap/transport/generated/WSMDFeSchema.h"
#include "soap/transport/generated/WSNFePorts.h"
#include "soap/transport/generated/WSNFeSchema.h"

#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace kf::transporttest {

// Ends in a slash, so a test appends a path to it directly and gets the path back with
// mid(kBase.size()).
inline const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/");
inline const QString kArrays = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");
inline const QString kMessage = QStringLiteral("http://schemas.microsoft.com/Message");

struct Unit {
    const char *name;
    void (*registerUnit)(soap::TRemotableTypeRegistry &, soap::TInvokableClassRegistry &);
    const soap::InterfaceInfo &(*port)();
    QString (*unitNamespace)(const char *);
};

// The order is relied on: TotaisTest.cpp pairs these entries with its own table by index and takes
// kUnits[2] as WSCTe.
inline const Unit kUnits[] = {
    {"WSMDFe", &soap::mdfe::RegisterWSMDFe, &soap::mdfe::IMDFe::staticInterfaceInfo, &soap::mdfe::UnitNamespace},
    {"WSNFe", &soap::nfe::RegisterWSNFe, &soap::nfe::INFe::staticInterfaceInfo, &soap::nfe::UnitNamespace},
    {"WSCTe", &soap::cte::RegisterWSCTe, &soap::cte::ICTe::staticInterfaceInfo, &soap::cte::UnitNamespace},
};

// One unit in registries of its own.
struct Registered {
    // The registries are members, so they are already constructed, and empty, when this body runs.
    explicit Registered(const Unit &registering) : unit(registering) { registering.registerUnit(types, interfaces); }

    std::vector<soap::TypeRegistration> ofKind(soap::TypeKind kind) const {
        std::vector<soap::TypeRegistration> result;
        for (const auto &r : types.registrations())
            if (r.info->kind == kind) result.push_back(r);
        return result;
    }
    std::map<QString, int> perNamespace(soap::TypeKind kind) const {
        std::map<QString, int> counts;
        // A URI outside kBase is counted whole, since cutting it by kBase's length would drop
        // unrelated characters.
        for (const auto &r : ofKind(kind)) ++counts[r.uri.startsWith(kBase) ? r.uri.mid(kBase.size()) : r.uri];
        return counts;
    }
    soap::InterfaceRegistration port() const {
        auto r = interfaces.lookup(unit.port(), QString::fromLatin1(unit.name));
        // An empty registration instead of a dereferenced empty result lets a test fail on its
        // counts.
        return r ? *r : soap::InterfaceRegistration{};
    }

    // A reference, so the Unit passed in must outlive this object, as the entries of kUnits do.
    const Unit &unit;
    soap::TRemotableTypeRegistry types;
    soap::TInvokableClassRegistry interfaces;
};

} // namespace kf::transporttest
