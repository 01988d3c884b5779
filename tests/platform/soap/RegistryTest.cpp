// The two registries over the fixture client: look-ups both ways, external and item names, repeats,
// attribute texts and a port's binding.

#include "SoapTesting.h"
#include "tests/platform/soap/fixture/generated/FixtureSchema.h"

// platform
#include "platform/soap/AttributeText.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Namespaces.h"
#include "platform/soap/TypeRegistry.h"

#include <algorithm>

using namespace kf::soap;
namespace fx = kf::soap::fixture;

namespace {

// The fixture tests start from a registry filled by RegisterUnitTypes, while the tests of repeats,
// units and ports make their registrations by hand so that the order of calls is in view. A
// look-up by ClassInfo goes from a class to its namespace and XML name; a look-up by namespace and
// XML name goes back to one class, so the two are not inverses where classes share a name. Item
// names are kept only for a class its unit has already registered, so the order class first, item
// name second is part of the contract.
const QString kPedidos = QStringLiteral("http://schemas.datacontract.org/2004/07/Teste.Pedidos");
const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/Teste.Base");
const QString kOutro = QStringLiteral("http://schemas.datacontract.org/2004/07/Teste.Outro");
const QString kArrays = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");

// GoogleTest builds a new fixture object for each test, so each starts from exactly one run of the
// unit's registrations. The exact counts of 17 types and 4 item names depend on that.
class TypeRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { fx::RegisterUnitTypes(registry); }
    TRemotableTypeRegistry registry;
};

// extName is filled only where the XML name was given apart from the registered name, and
// xmlName() falls back to that name when it is empty. Derivado3 carries extName "Derivado" and
// answers "Derivado"; Cor carries none and answers its own name, "Cor".
TEST_F(TypeRegistryTest, ATypeGivesItsNamespaceAndXmlName) {
    struct Case {
        const char *name;
        const TypeInfo *info;
        QString uri;
        QString xmlName;
        QString extName;
    };
    const Case cases[] = {
        {"type class", &fx::Item2::staticClassInfo(), kPedidos, "Item", "Item"},
        {"element class named as its XML name", &fx::Item::staticClassInfo(), kPedidos, "Item", ""},
        {"numbered element class", &fx::Derivado3::staticClassInfo(), kBase, "Derivado", "Derivado"},
        {"plain element class of the other Derivado", &fx::Derivado::staticClassInfo(), kOutro, "Derivado", ""},
        {"enumeration", &fx::Cor_Info(), "http://schemas.datacontract.org/2004/07/Teste.Enumeradores", "Cor", ""},
        {"array of records", &fx::ArrayOfItem_Info(), kPedidos, "ArrayOfItem", ""},
        {"array of texts", &fx::ArrayOfstring_Info(), kArrays, "ArrayOfstring", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto r = registry.lookup(*c.info);
        // The checks below dereference r, so a failed look-up has to end the test here instead of
        // carrying on as an EXPECT would.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->uri, c.uri);
        EXPECT_EQ(r->xmlName(), c.xmlName);
        EXPECT_EQ(r->extName, c.extName);
        EXPECT_EQ(r->unit, "Fixture");
        EXPECT_FALSE(r->isScalar);
        EXPECT_EQ(r->multiRef, ocDefault);
    }
}

// Item2 and Item share both namespace and XML name, so this pair alone cannot tell them apart and
// the earlier registration wins. Reordering the unit's registrations would therefore change which
// class a pair yields.
TEST_F(TypeRegistryTest, APairGivesTheFirstRegistration) {
    struct Case {
        const char *name;
        QString uri;
        QString xmlName;
        const char *expected; // nullptr: nothing registered
    };
    const Case cases[] = {
        {"the type class, not its element class", kPedidos, "Item", "Item2"},
        {"Derivado in Teste.Base", kBase, "Derivado", "Derivado2"},
        {"Derivado in Teste.Outro", kOutro, "Derivado", "Derivado4"},
        {"the client name of a suffixed class is no XML name", kPedidos, "Item2", nullptr},
        {"another namespace", kBase, "Item", nullptr},
        {"array in the serialization arrays namespace", kArrays, "ArrayOfint", "ArrayOfint"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto r = registry.lookup(c.uri, c.xmlName);
        // A case that expects nothing ends here, before the ASSERT that needs a result.
        if (!c.expected) {
            EXPECT_FALSE(r);
            continue;
        }
        ASSERT_TRUE(r);
        // Compares the class's own name, because the XML name is the same for both candidates and
        // would not show which one was found.
        EXPECT_STREQ(r->info->name, c.expected);
    }
}

TEST_F(TypeRegistryTest, ItemNamesOfArrayElements) {
    struct Case {
        const char *name;
        const ClassInfo *info;
        QString property;
        QString item;
    };
    const Case cases[] = {
        {"records", &fx::Pedido2::staticClassInfo(), "Itens", "Item"},
        {"texts", &fx::Pedido2::staticClassInfo(), "Observacoes", "string"},
        {"integers", &fx::Pedido2::staticClassInfo(), "Protocolos", "int"},
        {"the element class answers as its type class", &fx::Pedido::staticClassInfo(), "Itens", "Item"},
        {"registered after the explicit place", &fx::Derivado3::staticClassInfo(), "Pedidos", "Item"},
        {"not an array", &fx::Pedido2::staticClassInfo(), "Origem", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A property without a registered item name, such as Origem, gives an empty text and
        // raises nothing.
        EXPECT_EQ(registry.itemName(*c.info, c.property), c.item);
    }
    const auto items = registry.itemNames();
    // Five cases above find a name but only four are stored: three for Pedido2 and the one found
    // through Derivado3. Pedido adds none, since it answers with Pedido2's.
    ASSERT_EQ(items.size(), 4u);
    // The stored entry keeps the whole bracketed attribute text, whereas itemName() returns just
    // the value inside it, "Item".
    EXPECT_EQ(items[0].externalName, "[ArrayItemName=\"Item\"]");
}

// The list comes back in registration order, enumeration and arrays before the classes. That order
// matters beyond display: Item2 standing before Item is what makes the pair look-up return Item2.
TEST_F(TypeRegistryTest, TheUnitsOrderAndCounts) {
    const auto all = registry.registrations();
    QStringList names;
    for (const auto &r : all) names << r.name;
    EXPECT_EQ(names, QStringList({"Cor", "ArrayOfItem", "ArrayOfstring", "ArrayOfint", "ArrayOfCor", "Item2", "Item",
                                  "Pedido2", "Pedido", "Reserva2", "Reserva", "Base2", "Base", "Derivado4", "Derivado",
                                  "Derivado2", "Derivado3"}));
}

// The same types under the same unit count as repeats, so running the registrations again leaves
// both totals as they were after SetUp.
TEST_F(TypeRegistryTest, ASecondRunAddsNothing) {
    fx::RegisterUnitTypes(registry);
    EXPECT_EQ(registry.registrations().size(), 17u);
    EXPECT_EQ(registry.itemNames().size(), 4u);
}

// A repeat is judged within its unit. Three class or enumeration calls survive out of four: Item2
// for A, Item2 again for B, and Cor for B, which gives 1 + 2 = 3.
TEST(TypeRegistry, RepeatsAndUnitsKeepTheirOwnCounts) {
    TRemotableTypeRegistry registry;
    const ClassInfo &item = fx::Item2::staticClassInfo();
    registry.RegisterXSClass("A", item, kPedidos, "Item2", "Item");
    registry.RegisterXSClass("A", item, kPedidos, "Item2", "Item"); // the same type again: ignored
    registry.RegisterXSClass("B", item, kPedidos, "Item2", "Item"); // another unit's type of that class
    registry.RegisterXSInfo("B", fx::Cor_Info(), kPedidos, "Cor");
    registry.RegisterExternalPropName("A", fx::Pedido2::staticClassInfo(), "Itens", "[ArrayItemName=\"Item\"]");
    const auto all = registry.registrations();
    auto countOf = [&](const char *unit) {
        return std::count_if(all.begin(), all.end(), [&](const TypeRegistration &r) { return r.unit == unit; });
    };
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(countOf("A"), 1);
    EXPECT_EQ(countOf("B"), 2);
    // Both units hold this class, so the unit argument is needed to reach B's entry.
    EXPECT_EQ(registry.lookup(item, "B")->unit, "B");
    // The item name came for a class the unit had not registered.
    EXPECT_TRUE(registry.itemNames().empty());
    registry.RegisterXSClass("A", fx::Pedido2::staticClassInfo(), kPedidos, "Pedido2", "Pedido");
    // Registering the class afterwards does not bring the earlier item name back: it was dropped,
    // not held until its class arrived.
    EXPECT_EQ(registry.itemName(fx::Pedido2::staticClassInfo(), "Itens"), "");
}

TEST(AttributeText, PairsJoinedInBrackets) {
    struct Case {
        const char *name;
        std::vector<AttributePair> pairs;
        QString text;
    };
    const Case cases[] = {
        {"one pair", {{"ArrayItemName", "ModeloVeicular"}}, "[ArrayItemName=\"ModeloVeicular\"]"},
        {"two pairs",
         {{"Namespace", "http://schemas.microsoft.com/2003/10/Serialization/Arrays"}, {"ArrayItemName", "int"}},
         "[Namespace=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\", ArrayItemName=\"int\"]"},
        {"none", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AttributeText(c.pairs), c.text);
        // The same table is read in the other direction, so writing and parsing have to agree,
        // down to no pairs giving an empty text and an empty text giving no pairs.
        EXPECT_EQ(AttributePairs(c.text), c.pairs);
    }
    EXPECT_EQ(AttributeValue("[ReturnName=\"FecharCargaResult\"]", "ReturnName"), "FecharCargaResult");
    // The pair itself is complete, but without the closing bracket the text yields no value at
    // all.
    EXPECT_EQ(AttributeValue("[ReturnName=\"x\"", "ReturnName"), "");
}

// A port of two operations, described by hand.
const ParamInfo kParams[] = {{"protocolo", ValueKind::Integer, "int", nullptr, nullptr, ParamDirection::In}};
// The order counts: the binding test expects Listar at index 1.
const OperationInfo kOperations[] = {
    {"Fechar", kParams, "RetornoOfboolean2", nullptr, true, ValueKind::Object, nullptr},
    {"Listar", {}, "RetornoOfint2", nullptr, true, ValueKind::Object, nullptr},
};
const InterfaceInfo kPort{"IPorto", "{00000000-0000-0000-0000-000000000001}", kOperations};

// Fechar is registered before its port, after it, and once more with other values, yet a single
// entry results, holding "FecharResult" and 5. Later repeats of the port or of a method change
// nothing.
TEST(InvokeRegistry, ABindingInRegistrationOrder) {
    TInvokableClassRegistry registry;
    const QString ns = QStringLiteral("http://tempuri.org/");
    registry.RegisterMethodInfo("U", kPort, "Fechar", "", "[ReturnName=\"FecharResult\"]", 5); // not yet registered
    registry.RegisterInterface("U", kPort, ns, "utf-8");
    // The placeholder is filled in per operation when soapAction() is asked, so one registration
    // serves both: "IPorto/%operationName%" ends as "IPorto/Listar".
    registry.RegisterDefaultSOAPAction("U", kPort, ns + "IPorto/%operationName%");
    registry.RegisterInvokeOptions("U", kPort, ioDocument);
    registry.RegisterMethodInfo("U", kPort, "Fechar", "", "[ReturnName=\"FecharResult\"]", 5);
    registry.RegisterParamInfo("U", kPort, "Fechar", "FecharResult", "", "[Namespace=\"x\"]", 4);
    registry.RegisterMethodInfo("U", kPort, "Listar", "", "[ReturnName=\"ListarResult\"]", 5);
    registry.RegisterInterface("U", kPort, "other", "utf-16"); // repeated: ignored
    registry.RegisterMethodInfo("U", kPort, "Fechar", "", "[ReturnName=\"Outro\"]", 0);

    auto r = registry.lookup(kPort);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->unit, "U");
    EXPECT_EQ(r->nameSpace, ns);
    EXPECT_EQ(r->wsdlEncoding, "utf-8");
    EXPECT_EQ(r->soapAction("Listar"), "http://tempuri.org/IPorto/Listar");
    // Only ioDocument was registered as an option. The other two follow from the default SOAP
    // action and from a namespace that is not empty.
    EXPECT_EQ(r->options(), (std::set<TIntfInvokeOption>{ioDocument, ioHasDefaultSOAPAction, ioHasNamespace}));
    EXPECT_FALSE(r->hasOption(ioLiteral));
    EXPECT_FALSE(r->hasOption(ioSOAP12));
    ASSERT_EQ(r->methods.size(), 2u);
    EXPECT_EQ(r->methods[0].internalName, "Fechar");
    EXPECT_EQ(r->methods[0].returnName, "[ReturnName=\"FecharResult\"]");
    EXPECT_EQ(r->methods[0].xmlOptions, 5u);
    // paramsOf() lists what RegisterParamInfo supplied, not the parameters the port describes:
    // protocolo is in kParams but was not registered, so FecharResult stands alone.
    ASSERT_EQ(r->paramsOf("Fechar").size(), 1u);
    EXPECT_EQ(r->paramsOf("Fechar")[0].xmlOptions, 4u);
    // Compares addresses, so operation() has to return the array's own element and not a copy.
    EXPECT_EQ(kPort.operation(u"Listar"), &kOperations[1]);
}

// An empty namespace does not count as having one, so U's entry has no options. V registers the
// same port with a namespace and gets an entry of its own, leaving two.
TEST(InvokeRegistry, OptionsInForceFollowTheRegistrations) {
    TInvokableClassRegistry registry;
    registry.RegisterInterface("U", kPort, "", "utf-8");
    EXPECT_TRUE(registry.lookup(kPort)->options().empty());
    registry.RegisterInterface("V", kPort, "urn:x", "utf-8");
    EXPECT_EQ(registry.lookup(kPort, "V")->options(), (std::set<TIntfInvokeOption>{ioHasNamespace}));
    EXPECT_EQ(registry.registrations().size(), 2u);
}

// Equal addresses show that what is registered through one call is visible through the next. The
// other tests use local registries and leave these shared ones alone.
TEST(Registries, TheProcessWideInstancesAreOne) {
    EXPECT_EQ(&RemClassRegistry(), &RemClassRegistry());
    EXPECT_EQ(&InvRegistry(), &InvRegistry());
}

} // namespace
