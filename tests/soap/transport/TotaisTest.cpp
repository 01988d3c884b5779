// Each family unit's registrations as its port's contract counts them, what the three share with each
// other and with the cargo-integration client, and a second run of each.

#include "TransportTesting.h"

#include <set>
#include <tuple>

using namespace kf;
using namespace kf::soap;
using namespace kf::transporttest;

namespace {

struct Counts {
    const char *unit;
    std::size_t contracts, enumerations, arrays, operations, params, itemNames;
};

// Rows are matched to kUnits by position, so a row must stand at its unit's place. A swapped row
// fails the comparison of t.unit with c.unit below as well as the counts.
const Counts kCounts[] = {
    {"WSMDFe", 47, 32, 17, 11, 28, 21},
    {"WSNFe", 87, 50, 30, 34, 82, 32},
    {"WSCTe", 119, 62, 49, 42, 110, 53},
};

TEST(Totais, EachUnitsCounts) {
    for (std::size_t i = 0; i < std::size(kUnits); ++i) {
        const Counts &c = kCounts[i];
        SCOPED_TRACE(c.unit);
        Registered r(kUnits[i]);
        const auto classes = r.ofKind(TypeKind::Class);
        std::size_t typeClasses = 0, elementClasses = 0;
        // A contract is registered twice, as a type and as an element, under one namespace and XML
        // name. The set folds the two together: for WSMDFe, 94 class registrations must leave 47
        // pairs.
        std::set<std::pair<QString, QString>> pairs;
        for (const auto &t : classes) {
            EXPECT_EQ(t.unit, QString::fromLatin1(c.unit));
            EXPECT_FALSE(t.isScalar);
            EXPECT_EQ(t.multiRef, ocDefault);
            (static_cast<const ClassInfo *>(t.info)->isElementClass ? elementClasses : typeClasses) += 1;
            pairs.insert({t.uri, t.xmlName()});
        }
        EXPECT_EQ(classes.size(), 2 * c.contracts);
        EXPECT_EQ(typeClasses, c.contracts);
        EXPECT_EQ(elementClasses, c.contracts);
        EXPECT_EQ(pairs.size(), c.contracts);
        EXPECT_EQ(r.ofKind(TypeKind::Enumeration).size(), c.enumerations);
        EXPECT_EQ(r.ofKind(TypeKind::Array).size(), c.arrays);
        EXPECT_EQ(r.types.itemNames().size(), c.itemNames);
        // A port that the lookup does not find comes back as an empty registration, so it fails
        // here as 0 operations against the expected number.
        const InterfaceRegistration port = r.port();
        EXPECT_EQ(port.methods.size(), c.operations);
        EXPECT_EQ(port.params.size(), c.params);
        EXPECT_EQ(r.interfaces.registrations().size(), 1u);
    }
}

TEST(Totais, TheCTeUnitsContractsPerNamespace) {
    // Picked by position: kUnits[2] is WSCTe.
    Registered r(kUnits[2]);
    std::map<QString, int> perNamespace;
    // Element classes are skipped so that a contract counts once. The expected counts add up to
    // 119, the contracts of WSCTe in kCounts, so the two tables must change together.
    for (const auto &t : r.ofKind(TypeKind::Class))
        if (!static_cast<const ClassInfo *>(t.info)->isElementClass) ++perNamespace[t.uri.mid(kBase.size())];
    EXPECT_EQ(perNamespace, (std::map<QString, int>{
                                {"Dominio.ObjetosDeValor.Embarcador.Pessoas", 6},
                                {"Dominio.ObjetosDeValor.Embarcador.Localidade", 4},
                                {"Dominio.ObjetosDeValor", 2},
                                {"Dominio.ObjetosDeValor.Embarcador.Financeiro", 1},
                                {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", 2},
                                {"ZEV.WebService", 20},
                                {"Dominio.ObjetosDeValor.Embarcador.Carga", 14},
                                {"Dominio.ObjetosDeValor.Embarcador.Frete", 3},
                                {"Dominio.ObjetosDeValor.Embarcador.Frota", 8},
                                {"Dominio.ObjetosDeValor.Embarcador.Escrituracao", 1},
                                {"Dominio.ObjetosDeValor.Embarcador.ICMS", 1},
                                {"Dominio.ObjetosDeValor.Embarcador.ISS", 1},
                                {"Dominio.ObjetosDeValor.WebService.Carga", 1},
                                {"Dominio.ObjetosDeValor.Embarcador.CTe", 34},
                                {"Dominio.ObjetosDeValor.WebService.CTe", 17},
                                {"Dominio.ObjetosDeValor.CTe", 1},
                                {"Dominio.ObjetosDeValor.WebService.Ocorrencia", 2},
                                {"Dominio.ObjetosDeValor.WebService", 1},
                            }));
}

// Over the three units: 80 enumerations in three namespaces, 69 array types and 38 envelopes.
TEST(Totais, TheFamilyOverItsThreeUnits) {
    // Keyed by namespace and XML name, so that a definition several units register counts once.
    // The units' own enumeration counts give 32 + 50 + 62 = 144, of which 80 are distinct; their
    // arrays give 17 + 30 + 49 = 96, of which 69 are.
    std::set<std::pair<QString, QString>> enums, arrays, envelopes;
    std::map<QString, int> enumsPerNamespace;
    for (const Unit &u : kUnits) {
        Registered r(u);
        for (const auto &t : r.types.registrations()) {
            const std::pair<QString, QString> pair{t.uri, t.xmlName()};
            // The kind is tested first, so only enumerations enter the set, and second is true
            // just for a pair not seen before. The counts per namespace therefore add up to the
            // size of enums: 23 + 56 + 1 = 80.
            if (t.info->kind == TypeKind::Enumeration && enums.insert(pair).second)
                ++enumsPerNamespace[t.uri.mid(kBase.size())];
            if (t.info->kind == TypeKind::Array) arrays.insert(pair);
            if (t.info->kind == TypeKind::Class && t.uri == kBase + "ZEV.WebService") envelopes.insert(pair);
        }
    }
    EXPECT_EQ(enums.size(), 80u);
    EXPECT_EQ(enumsPerNamespace, (std::map<QString, int>{{"Dominio.Enumeradores", 23},
                                                         {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", 56},
                                                         {"Dominio.ObjetosDeValor.Enumerador", 1}}));
    EXPECT_EQ(arrays.size(), 69u);
    EXPECT_EQ(envelopes.size(), 38u);
}

// One (namespace, XML name), one definition: wherever the family units and the cargo-integration
// client register a pair, they register one description under it, whatever their class names.
TEST(Totais, APairIsOneTypeInEveryUnit) {
    // One pair of registries takes the cargo client and the three units together, unlike the other
    // tests here, so that their definitions of a pair can be compared.
    TRemotableTypeRegistry types;
    TInvokableClassRegistry interfaces;
    cargo::RegisterWSCargas(types, interfaces);
    for (const Unit &u : kUnits) u.registerUnit(types, interfaces);
    // The element flag belongs to the key because a contract's type and its element share
    // namespace and XML name but have descriptions of their own. Without it such a pair would hold
    // two pointers and look like a conflict.
    std::map<std::tuple<QString, QString, bool>, std::set<const TypeInfo *>> infos;
    std::map<std::tuple<QString, QString, bool>, std::set<QString>> units;
    for (const auto &t : types.registrations()) {
        const bool element = t.info->kind == TypeKind::Class && static_cast<const ClassInfo *>(t.info)->isElementClass;
        const auto key = std::make_tuple(t.uri, t.xmlName(), element);
        infos[key].insert(t.info);
        units[key].insert(t.unit);
    }
    int shared = 0;
    for (const auto &[key, set] : infos) {
        // Descriptions are compared by address: two units that each brought an equal but separate
        // description would fail.
        EXPECT_EQ(set.size(), 1u) << std::get<0>(key).toStdString() << " " << std::get<1>(key).toStdString();
        shared += units[key].size() > 1;
    }
    // If no pair were registered by more than one unit, the loop above would pass without having
    // compared anything between units.
    EXPECT_GT(shared, 0);

    // Class names contradict one another across units; the pair does not.
    struct Case {
        const char *unit, *name, *path, *xml;
    };
    // Empresa3 and Empresa4 trade places: in WSMDFe Empresa3 lies in Dominio.ObjetosDeValor, in
    // WSNFe that one is Empresa4. Both have the XML name Empresa, so only the namespace tells them
    // apart.
    const Case cases[] = {
        {"WSMDFe", "Empresa3", "Dominio.ObjetosDeValor", "Empresa"},
        {"WSNFe", "Empresa4", "Dominio.ObjetosDeValor", "Empresa"},
        {"WSNFe", "Empresa3", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa"},
        {"WSMDFe", "Empresa4", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa"},
        {"WSCTe", "ArrayOfMotorista2", "Dominio.ObjetosDeValor", "ArrayOfMotorista"},
        {"WSCargas", "ArrayOfMotorista3", "Dominio.ObjetosDeValor", "ArrayOfMotorista"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.name);
        const TypeInfo *named = nullptr;
        for (const auto &t : types.registrations())
            if (t.unit == QLatin1String(c.unit) && t.name == QLatin1String(c.name)) named = t.info;
        // Stops at a unit and name that are not registered, before a null pointer is compared with
        // the looked-up description.
        ASSERT_NE(named, nullptr);
        // This lookup knows no unit, only the pair, so it must reach the same description as the
        // search by unit and class name above.
        auto first = types.lookup(kBase + c.path, QString::fromLatin1(c.xml));
        ASSERT_TRUE(first);
        EXPECT_EQ(named, first->info);
    }
    // The description keeps the defining schema's name; the unit's name is an alias of its class.
    static_assert(std::is_same_v<soap::mdfe::Empresa3, soap::nfe::Empresa4>);
    // Checked by the compiler: if the aliases stop naming one class, this program does not build.
    static_assert(std::is_same_v<soap::cte::ArrayOfMotorista2, soap::cargo::ArrayOfMotorista3>);
    // One class has one description object, which is why the comparisons of info pointers above
    // can go by address.
    EXPECT_EQ(&soap::mdfe::Empresa3::staticClassInfo(), &soap::cargo::Empresa4::staticClassInfo());
}

TEST(Totais, ASecondRunAddsNothing) {
    for (const Unit &u : kUnits) {
        SCOPED_TRACE(u.name);
        Registered r(u);
        // Sizes are copied after the first run, which the constructor of Registered has already
        // made.
        const auto types = r.types.registrations().size();
        const auto items = r.types.itemNames().size();
        const auto params = r.port().params.size();
        u.registerUnit(r.types, r.interfaces);
        EXPECT_EQ(r.types.registrations().size(), types);
        EXPECT_EQ(r.types.itemNames().size(), items);
        // port() looks the registration up again, so parameters appended by the second run would
        // show here.
        EXPECT_EQ(r.port().params.size(), params);
        EXPECT_EQ(r.interfaces.registrations().size(), 1u);
    }
}

} // namespace
