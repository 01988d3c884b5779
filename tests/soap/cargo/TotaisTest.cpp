// The whole cargo-integration client as the process-wide registry holds it after library load:
// totals, counts per namespace, the result wrappers and the registration order.

#include "CargoTesting.h"

#include <set>

using namespace kf;
using namespace kf::soap;
using kf::cargotest::kArrays;
using kf::cargotest::kBase;
namespace cargo = kf::soap::cargo;

namespace {

// Checks one unit's whole set of registrations in the process-wide registry: totals, counts per
// namespace, registration order, single mappings and the shape of the result wrappers. The suite
// initialises the unit once; before each test the fixture filters that unit's registrations and
// item names out of the shared registry and keeps their order. The tests count over these two
// lists or over classes(), which parts type classes from element classes. The expected numbers
// hang together, so one added record moves several of them: the total, both class counts and the
// row of its namespace.
class Totais : public ::testing::Test {
protected:
    // Runs once, before the suite's first test. The registry it fills outlives the fixture
    // objects, so the tests only read from it.
    static void SetUpTestSuite() { cargo::InitializeWSCargas(); }
    // Other units may register in the same registry, so entries are chosen by unit name; otherwise
    // the totals would depend on what else is linked in. Each test has a new fixture object, so
    // both vectors start empty.
    void SetUp() override {
        for (const auto &r : RemClassRegistry().registrations())
            if (r.unit == "WSCargas") all.push_back(r);
        for (const auto &r : RemClassRegistry().itemNames())
            if (r.unit == "WSCargas") items.push_back(r);
    }
    // With true gives the element classes, with false the type classes, in registration order. The
    // kind is tested before the cast, as enumerations and arrays are in the same list and are not
    // ClassInfo objects.
    std::vector<const ClassInfo *> classes(bool elementClasses) const {
        std::vector<const ClassInfo *> result;
        for (const auto &r : all)
            if (r.info->kind == TypeKind::Class &&
                static_cast<const ClassInfo *>(r.info)->isElementClass == elementClasses)
                result.push_back(static_cast<const ClassInfo *>(r.info));
        return result;
    }
    std::vector<TypeRegistration> all;
    std::vector<ItemNameRegistration> items;
};

TEST_F(Totais, TheUnitsTotals) {
    EXPECT_EQ(all.size(), 648u);
    std::set<std::pair<QString, QString>> pairs;
    for (const auto &r : all) pairs.insert({r.uri, r.xmlName()});
    // Fewer than 648 because each of the 234 element classes shares its namespace and XML name
    // with its type class: 648 - 234 = 414.
    EXPECT_EQ(pairs.size(), 414u);
    EXPECT_EQ(classes(false).size(), 234u);
    EXPECT_EQ(classes(true).size(), 234u);

    // The three flag counters compare whole values and so do not overlap: a property with flags 5
    // adds to optional and not to flag4, although 5 contains the 4.
    int optional = 0, flag4 = 0, noFlag = 0, owning = 0, withArrays = 0;
    for (const ClassInfo *c : classes(false)) {
        bool arrays = false;
        for (const PropertyInfo &p : c->ownProperties) {
            optional += p.flags == 1 || p.flags == 5;
            flag4 += p.flags == 4;
            noFlag += p.flags == 0;
            // Or-ed and not added, so that a class with several array properties counts once in
            // withArrays.
            arrays |= p.kind == ValueKind::Array;
        }
        owning += c->ownsObjects();
        withArrays += arrays;
    }
    EXPECT_EQ(optional, 2147);
    EXPECT_EQ(flag4, 31);
    EXPECT_EQ(noFlag, 25);
    EXPECT_EQ(owning, 147);
    EXPECT_EQ(withArrays, 67);
    EXPECT_EQ(items.size(), 117u);
    std::set<const ClassInfo *> itemClasses;
    for (const auto &i : items) itemClasses.insert(i.info);
    // The 117 item names belong to 67 classes, the same number as the classes found above with an
    // array property.
    EXPECT_EQ(itemClasses.size(), 67u);

    // Element classes whose own name is not the XML name and which therefore give an external
    // name; the other 215 of the 234 have none.
    int elementExternal = 0;
    for (const auto &r : all)
        elementExternal += r.info->kind == TypeKind::Class && static_cast<const ClassInfo *>(r.info)->isElementClass &&
                           !r.extName.isEmpty();
    EXPECT_EQ(elementExternal, 19);
}

// The columns add up to 234 types, 91 enumerations and 89 arrays. With the 234 element classes,
// which are left out here, that makes the 648 registrations of the unit.
TEST_F(Totais, CountsPerNamespace) {
    struct Row {
        QString path; // after the data-contract base, or the whole arrays namespace
        int types, enums, arrays;
    };
    const Row rows[] = {
        {"Dominio.Enumeradores", 0, 20, 0},
        {"Dominio.ObjetosDeValor", 5, 0, 1},
        {"Dominio.ObjetosDeValor.CTe", 1, 0, 1},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", 30, 0, 17},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", 33, 0, 16},
        {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", 1, 0, 1},
        {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", 2, 0, 1},
        {"Dominio.ObjetosDeValor.Embarcador.Documentos", 2, 0, 2},
        {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", 0, 70, 1},
        {"Dominio.ObjetosDeValor.Embarcador.Filial", 1, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.Financeiro", 3, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.Frete", 4, 0, 1},
        {"Dominio.ObjetosDeValor.Embarcador.Frota", 8, 0, 2},
        {"Dominio.ObjetosDeValor.Embarcador.ICMS", 1, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.ISS", 1, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.Localidade", 4, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.Logistica", 2, 0, 1},
        {"Dominio.ObjetosDeValor.Embarcador.NFe", 5, 0, 3},
        {"Dominio.ObjetosDeValor.Embarcador.Pedido", 12, 0, 5},
        {"Dominio.ObjetosDeValor.Embarcador.Pessoas", 6, 0, 1},
        {"Dominio.ObjetosDeValor.Embarcador.Produtos", 1, 0, 0},
        {"Dominio.ObjetosDeValor.Embarcador.Usuarios", 1, 0, 0},
        {"Dominio.ObjetosDeValor.Enumerador", 0, 1, 0},
        {"Dominio.ObjetosDeValor.WebService", 5, 0, 0},
        {"Dominio.ObjetosDeValor.WebService.CTe", 4, 0, 4},
        {"Dominio.ObjetosDeValor.WebService.Carga", 40, 0, 12},
        {"Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", 3, 0, 2},
        {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", 3, 0, 2},
        {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", 5, 0, 3},
        {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", 3, 0, 2},
        {"Dominio.ObjetosDeValor.WebService.GestaoPatio", 1, 0, 1},
        {"Dominio.ObjetosDeValor.WebService.Pedido", 4, 0, 3},
        {"Dominio.ObjetosDeValor.WebService.Rest", 3, 0, 2},
        {"Dominio.ObjetosDeValor.WebService.Rest.Cliente", 2, 0, 2},
        {"ZEV.WebService", 38, 0, 0},
        {kArrays, 0, 0, 3},
    };
    std::map<QString, std::array<int, 3>> counted;
    for (const auto &r : all) {
        // Cuts off the common base so that the key matches the table: base plus ZEV.WebService
        // becomes ZEV.WebService. The arrays namespace does not start with the base and stays
        // whole, as in its row.
        const QString key = r.uri.startsWith(kBase) ? r.uri.mid(kBase.size()) : r.uri;
        if (r.info->kind == TypeKind::Class) {
            // Element classes are skipped, since they would double the first column.
            if (!static_cast<const ClassInfo *>(r.info)->isElementClass) ++counted[key][0];
        } else
            ++counted[key][r.info->kind == TypeKind::Enumeration ? 1 : 2];
    }
    // Has to come before the loop, because operator[] below adds an entry for a path it does not
    // find and would change the size. This is also the check that fails when a namespace without a
    // row turns up.
    EXPECT_EQ(counted.size(), std::size(rows));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        // A path that was never counted gives three zeros, so a missing namespace fails on its
        // numbers and does not throw.
        const auto c = counted[row.path];
        EXPECT_EQ(c[0], row.types);
        EXPECT_EQ(c[1], row.enums);
        EXPECT_EQ(c[2], row.arrays);
    }
}

// Arrays name their item class as text. Zero matches would leave that name without a class, and
// two would make it ambiguous.
TEST_F(Totais, EveryArraysItemTypeIsDefinedOnce) {
    for (const ArrayInfo *a : cargo::UnitArrays()) {
        if (a->itemKind != ValueKind::Object) continue;
        SCOPED_TRACE(a->name);
        int defined = 0;
        // Compares the text and not the pointers, as equal literals need not share an address.
        // Only type classes are searched.
        for (const ClassInfo *c : classes(false))
            defined += QLatin1StringView(c->name) == QLatin1StringView(a->itemTypeName);
        EXPECT_EQ(defined, 1);
    }
}

TEST_F(Totais, EachClassBeforeItsItemNamesAndItsElementClass) {
    // Maps each class to its index in the registration order, which the fixture's filter has kept.
    std::map<const ClassInfo *, std::size_t> position;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].info->kind == TypeKind::Class) position[static_cast<const ClassInfo *>(all[i].info)] = i;
    for (const ClassInfo *e : classes(true)) {
        SCOPED_TRACE(e->name);
        // A class must be registered later than its parent. If either is absent from the map, at()
        // throws and the test fails as well.
        EXPECT_LT(position.at(e->parent), position.at(e));
    }
    // Every item name registered took effect: its class was there first.
    for (const auto &i : items)
        EXPECT_FALSE(RemClassRegistry().itemName(*i.info, i.internalName).isEmpty()) << i.internalName.toStdString();
}

// Numbers at the end of a class name only keep equal XML names apart: Pedido6, Pedido7 and Pedido8
// are all Pedido in XML, each in its own namespace. A digit may also belong to the XML name, as in
// the last case, where only the final 2 goes and the 5 stays.
TEST_F(Totais, NamedMappings) {
    struct Case {
        const char *name;
        // The common base type, so that an enumeration can stand in the same table as the classes.
        const TypeInfo &info;
        QString path;
        QString xmlName;
    };
    const Case cases[] = {
        {"Pedido6", cargo::Pedido6::staticClassInfo(), "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido"},
        {"Pedido7", cargo::Pedido7::staticClassInfo(), "Dominio.ObjetosDeValor.WebService.Carga", "Pedido"},
        {"Pedido8", cargo::Pedido8::staticClassInfo(), "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira",
         "Pedido"},
        {"element class Pedido3", cargo::Pedido3::staticClassInfo(), "Dominio.ObjetosDeValor.WebService.Carga",
         "Pedido"},
        {"enumeration UnidadeMedida2", cargo::UnidadeMedida2_Info(), "Dominio.Enumeradores", "UnidadeMedida"},
        {"type class UnidadeMedida3", cargo::UnidadeMedida3::staticClassInfo(), "Dominio.ObjetosDeValor.Embarcador.CTe",
         "UnidadeMedida"},
        {"suffix with underscore", cargo::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2::staticClassInfo(),
         "ZEV.WebService", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm"},
        {"XML name ending in a digit", cargo::RetornoOfArrayOfDocumentacaooGuvdyq52::staticClassInfo(),
         "ZEV.WebService", "RetornoOfArrayOfDocumentacaooGuvdyq5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Looks up from the type's side and names the unit, since the registry is shared between
        // units.
        auto r = RemClassRegistry().lookup(c.info, "WSCargas");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->uri, kBase + c.path);
        EXPECT_EQ(r->xmlName(), c.xmlName);
    }
    // The other direction: Pedido3 and Pedido7 are both registered under this pair, and the type
    // class Pedido7 is the answer.
    EXPECT_EQ(RemClassRegistry().lookup(kBase + "Dominio.ObjetosDeValor.WebService.Carga", "Pedido")->info,
              &cargo::Pedido7::staticClassInfo());
}

TEST_F(Totais, CargaIntegracao2) {
    const ClassInfo &c = cargo::CargaIntegracao2::staticClassInfo();
    int elements = 0, optional = 0, nillable = 0, ownedObjects = 0, lists = 0, ownedLists = 0;
    for (const PropertyInfo *p : c.properties()) {
        ++elements;
        optional += p->isOptional();
        nillable += (p->flags & efNillable) != 0;
        // Arrays are left out here and counted on their own below, so an owned list does not count
        // as an owned object too.
        ownedObjects += p->isOwned() && p->kind != ValueKind::Array;
        lists += p->kind == ValueKind::Array;
        ownedLists += p->isOwned() && p->kind == ValueKind::Array;
    }
    EXPECT_EQ(elements, 269);
    // Equal to the number of elements, so not one of them is required.
    EXPECT_EQ(optional, 269);
    EXPECT_EQ(nillable, 190);
    EXPECT_EQ(ownedObjects, 85);
    EXPECT_EQ(lists, 11);
    // Fewer than the 11 lists, since a list of plain values such as Lacres has no objects to own.
    EXPECT_EQ(ownedLists, 7);
    EXPECT_EQ(RemClassRegistry().itemName(c, "Motoristas"), "Motorista");
    EXPECT_EQ(RemClassRegistry().itemName(c, "Lacres"), "string");
    EXPECT_EQ(RemClassRegistry().itemName(c, "DiasRestricaoEntrega"), "DiaSemana");

    cargo::CargaIntegracao2 carga;
    // 2147483659, just beyond a signed 32-bit integer, so the value comes back unchanged only if
    // the property keeps 64 bits from setter to getter.
    const qint64 big = (qint64(1) << 31) + 11;
    carga.SetProtocoloCotacao(big);
    EXPECT_EQ(carga.ProtocoloCotacao(), big);
    // False is also what an unwritten bool would normally read as, so this shows that writing the
    // value marks it as present, whatever the value is.
    carga.SetExecaoCab(false);
    EXPECT_TRUE(carga.ExecaoCab_Specified());
    EXPECT_TRUE(c.property(u"ExecaoCab")->stored(carga));
}

TEST_F(Totais, TheWrappersHaveTheirShapesElements) {
    int results = 0, pages = 0;
    for (const ClassInfo *c : classes(false)) {
        const QLatin1StringView name(c->name);
        // The prefix decides, so RetornoOfPaginacaoOf... is a result that carries a page and not a
        // page itself.
        const bool result = name.startsWith(QLatin1StringView("RetornoOf"));
        const bool page = name.startsWith(QLatin1StringView("PaginacaoOf"));
        if (!result && !page) continue;
        SCOPED_TRACE(c->name);
        results += result;
        pages += page;
        QStringList names;
        for (const PropertyInfo *p : c->properties()) names << p->name;
        if (result) {
            EXPECT_EQ(names, QStringList({"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"}));
            const PropertyInfo *objeto = c->property(u"Objeto");
            // Payloads of these kinds have no null state, so their flags lack the 4: an int gives
            // 1, while a string, an object or an array gives 5.
            const bool value = objeto->kind == ValueKind::Integer || objeto->kind == ValueKind::Boolean ||
                               objeto->kind == ValueKind::Enumeration;
            EXPECT_EQ(objeto->flags, value ? 1u : 5u);
            EXPECT_EQ(c->property(u"CodigoMensagem")->flags, 1u);
            EXPECT_EQ(c->property(u"DataRetorno")->flags, 5u);
            EXPECT_EQ(c->property(u"Status")->flags, 1u);
        } else {
            EXPECT_EQ(names, QStringList({"Itens", "NumeroTotalDeRegistro"}));
            EXPECT_EQ(c->property(u"Itens")->flags, 5u);
            EXPECT_EQ(c->property(u"Itens")->kind, ValueKind::Array);
        }
    }
    // Together with the 9 pages this makes 38, the same number as the types in the ZEV.WebService
    // row.
    EXPECT_EQ(results, 29);
    EXPECT_EQ(pages, 9);
    struct Payload {
        const ClassInfo &info;
        const char *type;
        const char *item; // nullptr: not an array
    };
    const Payload payloads[] = {
        {cargo::RetornoOfboolean2::staticClassInfo(), "Boolean", nullptr},
        {cargo::RetornoOfint2::staticClassInfo(), "Integer", nullptr},
        {cargo::RetornoOfstring2::staticClassInfo(), "string", nullptr},
        {cargo::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2::staticClassInfo(), "RetornoSolicitacaoCancelamento",
         nullptr},
        {cargo::RetornoOfArrayOfstringuHEDJ7Dj2::staticClassInfo(), "ArrayOfstring", "string"},
        {cargo::PaginacaoOfint2::staticClassInfo(), "ArrayOfint", "int"},
        {cargo::PaginacaoOfProtocolosVQbIXuKl2::staticClassInfo(), "ArrayOfProtocolos2", "Protocolos"},
        {cargo::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2::staticClassInfo(), "PaginacaoOfProtocolosVQbIXuKl2",
         nullptr},
    };
    for (const Payload &p : payloads) {
        SCOPED_TRACE(p.info.name);
        // Picks the payload by position, which relies on the element order checked above: Itens is
        // 0 in a page, Objeto is 3 in a result. A result whose payload is a page has no item name
        // here and also takes 3.
        const PropertyInfo *v =
            p.info.properties()[p.item && QLatin1StringView(p.info.name).startsWith(QLatin1StringView("PaginacaoOf"))
                                    ? 0
                                    : 3];
        EXPECT_STREQ(v->typeName, p.type);
        if (p.item) {
            EXPECT_STREQ(v->itemName, p.item);
        }
    }
}

} // namespace
