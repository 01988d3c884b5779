// The trip-monitoring service's client: three ports over one set of contracts, twins that share an
// XML name, the dataset's shared document and the trees of trips and reservations.

#include "platform/soap/AttributeText.h"
#include "platform/soap/InvokeRegistry.h"
#include "tests/platform/soap/SoapTesting.h"
#include "platform/soap/TypeRegistry.h"
#include "platform/soap/XMLDocument.h"
#include "soap/transport/WSIntegracaoRavex.h"
#include "soap/transport/generated/WSIntegracaoRavexPorts.h"
#include "soap/transport/generated/WSIntegracaoRavexSchema.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <type_traits>

using namespace kf;
using namespace kf::soap;
using kf::soaptest::namesOf;
using kf::soaptest::storedOf;

namespace {

// Name under which the unit registers itself; port lookups pass it along with the interface.
const QString kUnit = QStringLiteral("WSIntegracaoRavex");
// The service's address: our neutral host and the service's path.
const QString kTrip = QStringLiteral("http://sivirafull.example/sivirafull/Service.asmx");

// Runs the unit's registration once into registries of its own, so counts and order in these tests
// do not depend on what other units put into the process-wide ones.
struct Registered {
    Registered() { ravex::RegisterWSIntegracaoRavex(types, interfaces); }
    // Returns a copy of the port's registration, or an empty one when the lookup finds nothing. A
    // missing port then shows up as failed comparisons and not as a dereferenced empty result.
    InterfaceRegistration port(const InterfaceInfo &info) const {
        auto r = interfaces.lookup(info, kUnit);
        return r ? *r : InterfaceRegistration{};
    }
    // Both registries are constructed before the constructor's body runs, although they are
    // declared below it, so the registration call finds them ready.
    TRemotableTypeRegistry types;
    TInvokableClassRegistry interfaces;
};

// The SOAP port answers with the type classes and the suffixed arrays, the HTTP ports with the
// element classes and the unsuffixed ones; arrays and their objects go to the caller.
static_assert(std::is_same_v<decltype(&ravex::SiviraFullWebServiceSoap::Autenticar),
                             std::unique_ptr<ravex::Retorno2> (ravex::SiviraFullWebServiceSoap::*)(const QString &,
                                                                                                   const QString &)>);
// Same operation and arguments as the SOAP port's, but the answer is the unsuffixed element class.
static_assert(std::is_same_v<decltype(&ravex::SiviraFullWebServiceHttpGet::Autenticar),
                             std::unique_ptr<ravex::Retorno> (ravex::SiviraFullWebServiceHttpGet::*)(const QString &,
                                                                                                     const QString &)>);
static_assert(
    std::is_same_v<decltype(&ravex::SiviraFullWebServiceSoap::sgrRetornaReservasCliente),
                   std::unique_ptr<ravex::sgrRetornaReservasClienteResult2> (ravex::SiviraFullWebServiceSoap::*)(
                       const QString &, const QString &, const QString &, qint32, const TXSDateTime &,
                       const TXSDateTime &)>);
// The array comes back by value with its owned items, so the caller frees them by letting it go.
static_assert(std::is_same_v<decltype(&ravex::SiviraFullWebServiceHttpPost::RetornarAnomalias),
                             ravex::ArrayOfAnomalia (ravex::SiviraFullWebServiceHttpPost::*)(
                                 const QString &, const QString &, const QString &, const QString &, const QString &,
                                 const QString &)>);
// The suffix belongs to the array alone; its items are the plain Anomalia.
static_assert(std::is_same_v<ravex::ArrayOfAnomalia2, TObjectArray<ravex::Anomalia>>);
static_assert(std::is_same_v<decltype(&ravex::SiviraFullWebServiceSoap::GravarLog),
                             void (ravex::SiviraFullWebServiceSoap::*)(const QString &, const QString &,
                                                                       const QString &, const QString &)>);
// a second class of the dataset's contract, not derived from the first
static_assert(!std::is_base_of_v<ravex::ReturnDataset, ravex::ReturnDataset2> &&
              !std::is_base_of_v<ravex::ReturnDataset2, ravex::ReturnDataset>);
// The element class extends the type class, so an HTTP answer can be used where the suffixed type
// is expected.
static_assert(std::is_base_of_v<ravex::Retorno2, ravex::Retorno>);

// Reads the private registries after one run and checks three lists: the ports, the types with
// their external names, and the item names of arrays.
TEST(Ravex, TheUnitsRegistrations) {
    Registered r;
    const auto ports = r.interfaces.registrations();
    ASSERT_EQ(ports.size(), 3u);
    for (const auto &p : ports) {
        SCOPED_TRACE(p.info->name);
        EXPECT_EQ(p.unit, kUnit);
        // The ports are registered without operation information, so both lists stay empty; the
        // operations are reachable through the static InterfaceInfo instead.
        EXPECT_TRUE(p.methods.empty());
        EXPECT_TRUE(p.params.empty());
    }
    std::size_t classes = 0, elementClasses = 0, arrays = 0;
    // Collects just the types whose external name differs from the internal one, recognised by a
    // non-empty extName.
    std::map<QString, QString> external;
    for (const auto &t : r.types.registrations()) {
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_EQ(t.unit, kUnit);
        EXPECT_EQ(t.uri, kTrip);
        EXPECT_FALSE(t.isScalar);
        EXPECT_EQ(t.multiRef, ocDefault);
        EXPECT_EQ(QString::fromLatin1(t.info->name), t.name);
        if (t.info->kind == TypeKind::Array) {
            ++arrays;
        } else {
            ASSERT_EQ(t.info->kind, TypeKind::Class);
            ++classes;
            // The flag adds 0 or 1. With 4 element classes among the 35, the other 31 are type
            // classes.
            elementClasses += static_cast<const ClassInfo *>(t.info)->isElementClass;
        }
        if (!t.extName.isEmpty()) external[t.name] = t.extName;
    }
    EXPECT_EQ(classes, 35u);
    EXPECT_EQ(elementClasses, 4u);
    EXPECT_EQ(arrays, 16u);
    const std::map<QString, QString> suffixed = {
        {"Retorno2", "Retorno"},
        {"sgrCancelaProgramacaoResult2", "sgrCancelaProgramacaoResult"},
        {"sgrRetornaReservasClienteResult2", "sgrRetornaReservasClienteResult"},
        {"StatusVeiculo2", "StatusVeiculo"},
        {"ReturnDataset2", "ReturnDataset"},
        {"ArrayOfAnomalia2", "ArrayOfAnomalia"},
        {"ArrayOfNotaEntregue2", "ArrayOfNotaEntregue"},
        {"ArrayOfRetornoDevolucao2", "ArrayOfRetornoDevolucao"},
    };
    // Comparing whole maps also catches a renaming that nobody listed, not just one that is
    // missing: five classes and three arrays carry the suffix 2.
    EXPECT_EQ(external, suffixed);
    std::vector<std::pair<QString, QString>> items;
    for (const auto &n : r.types.itemNames())
        items.emplace_back(QString::fromLatin1(n.info->name) + "." + n.internalName, n.externalName);
    // Compared by position, so registration order matters too. The class is part of the key
    // because ItensDevolvidos occurs twice with different item names, ItemAnomalia under Anomalia
    // and ItemDevolucao under RetornoDevolucao.
    const std::vector<std::pair<QString, QString>> expected = {
        {"sgrRetornaReservasCliente.Table", "[ArrayItemName=\"Table1\"]"},
        {"programacao.destinatarios", "[ArrayItemName=\"DestinatarioProgramacao\"]"},
        {"Anomalia.ItensDevolvidos", "[ArrayItemName=\"ItemAnomalia\"]"},
        {"RoteiroViagem.Coordenadas", "[ArrayItemName=\"CoordenadaRoteiro\"]"},
        {"ViagemPlanejada.Entregas", "[ArrayItemName=\"EntregaPlanejada\"]"},
        {"RetornoDevolucao.ItensDevolvidos", "[ArrayItemName=\"ItemDevolucao\"]"},
    };
    EXPECT_EQ(items, expected);
    // The lookup goes by type name and answers for an array and for a class alike.
    EXPECT_EQ(ravex::UnitNamespace("ArrayOfTable1"), kTrip);
    EXPECT_EQ(ravex::UnitNamespace("StatusVeiculo"), kTrip);
}

// Compares the three ports' static descriptions and registrations. The SOAP port carries an action
// template and the document option; the two HTTP ports have neither.
TEST(Ravex, EachPortsBinding) {
    struct Case {
        // A function pointer, so the row reaches the port's single static description, whose
        // address is compared below.
        const InterfaceInfo &(*port)();
        const char *name, *guid;
        std::size_t operations;
        const char *operation;
        QString action;
        bool document;
    };
    const Case cases[] = {
        {&ravex::SiviraFullWebServiceSoap::staticInterfaceInfo, "SiviraFullWebServiceSoap",
         "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", 27, "ImportarViagem",
         "http://sivirafull.example/sivirafull/Service.asmx/ImportarViagem", true},
        {&ravex::SiviraFullWebServiceHttpGet::staticInterfaceInfo, "SiviraFullWebServiceHttpGet",
         "{B967EE7D-5068-8102-A688-E873E4CF59D9}", 11, "Autenticar", "", false},
        {&ravex::SiviraFullWebServiceHttpPost::staticInterfaceInfo, "SiviraFullWebServiceHttpPost",
         "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", 11, "CancelarViagemPlanejada", "", false},
    };
    Registered r;
    const auto all = r.interfaces.registrations();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        const InterfaceInfo &info = c.port();
        // Identity of the description, not equality of its contents: the registry must point to
        // the very object the port class returns.
        EXPECT_EQ(all[i].info, &info); // in the unit's order
        const InterfaceRegistration port = r.port(info);
        EXPECT_STREQ(info.name, c.name);
        EXPECT_STREQ(info.guid, c.guid);
        EXPECT_EQ(info.operations.size(), c.operations);
        // Makes sure the operation named in the row exists on this port before its action is asked
        // for.
        ASSERT_NE(info.operation(QString::fromLatin1(c.operation)), nullptr);
        EXPECT_EQ(port.nameSpace, kTrip);
        EXPECT_EQ(port.wsdlEncoding, "utf-8");
        // For the SOAP port the template yields the service's address followed by the operation;
        // the HTTP ports answer with an empty text.
        EXPECT_EQ(port.soapAction(QString::fromLatin1(c.operation)), c.action);
        EXPECT_EQ(port.hasOption(ioDocument), c.document);
        // Together with the line above this rules out further options: exactly one on the SOAP
        // port, none on the others.
        EXPECT_EQ(port.registeredOptions.size(), c.document ? 1u : 0u);
    }
    EXPECT_EQ(r.port(ravex::SiviraFullWebServiceSoap::staticInterfaceInfo()).defaultSOAPAction,
              "http://sivirafull.example/sivirafull/Service.asmx/%operationName%");
}

// Two registrations may share one XML name within the unit's namespace. The test pins which comes
// first, because a lookup by XML name returns that one.
TEST(Ravex, TwinsShareOneXmlName) {
    struct Case {
        const char *first, *second, *xml;
    };
    // The order within a pair differs by group. Four classes have the suffixed type first, so a
    // lookup of Retorno gives Retorno2; the dataset and the arrays have the plain name first, so
    // ArrayOfAnomalia gives itself.
    const Case cases[] = {
        {"Retorno2", "Retorno", "Retorno"},
        {"sgrCancelaProgramacaoResult2", "sgrCancelaProgramacaoResult", "sgrCancelaProgramacaoResult"},
        {"sgrRetornaReservasClienteResult2", "sgrRetornaReservasClienteResult", "sgrRetornaReservasClienteResult"},
        {"StatusVeiculo2", "StatusVeiculo", "StatusVeiculo"},
        {"ReturnDataset", "ReturnDataset2", "ReturnDataset"},
        {"ArrayOfAnomalia", "ArrayOfAnomalia2", "ArrayOfAnomalia"},
        {"ArrayOfNotaEntregue", "ArrayOfNotaEntregue2", "ArrayOfNotaEntregue"},
        {"ArrayOfRetornoDevolucao", "ArrayOfRetornoDevolucao2", "ArrayOfRetornoDevolucao"},
    };
    Registered r;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        // Filled in registration order, which the comparison with first and second relies on.
        std::vector<TypeRegistration> under;
        for (const auto &t : r.types.registrations())
            if (t.xmlName() == QLatin1String(c.xml)) under.push_back(t);
        // Exactly two, neither fewer nor a third type under the same name; it also guards the
        // indexing below.
        ASSERT_EQ(under.size(), 2u);
        EXPECT_EQ(under[0].name, c.first);
        EXPECT_EQ(under[1].name, c.second);
        EXPECT_NE(under[0].info, under[1].info);
        // the runtime reads the XML type as the first
        EXPECT_EQ(r.types.lookup(kTrip, QString::fromLatin1(c.xml))->name, c.first);
        // The kind decides whether the cast to ArrayInfo is valid; class pairs skip the block.
        if (under[0].info->kind == TypeKind::Array) {
            const auto *a = static_cast<const ArrayInfo *>(under[0].info);
            const auto *b = static_cast<const ArrayInfo *>(under[1].info);
            // Array twins differ as registrations but describe the same items, by type name and by
            // XML name.
            EXPECT_STREQ(a->itemTypeName, b->itemTypeName);
            EXPECT_STREQ(a->itemXmlName, b->itemXmlName);
            EXPECT_TRUE(b->ownsItems());
        }
    }
    // the element classes derive from their type classes; the datasets are two classes apart
    EXPECT_TRUE(ravex::StatusVeiculo::staticClassInfo().inheritsFrom(ravex::StatusVeiculo2::staticClassInfo()));
    EXPECT_TRUE(ravex::StatusVeiculo::staticClassInfo().isElementClass);
    EXPECT_FALSE(ravex::ReturnDataset2::staticClassInfo().inheritsFrom(ravex::ReturnDataset::staticClassInfo()));
    // With no parent at all, the second dataset has to declare schema itself, which the next line
    // confirms.
    EXPECT_EQ(ravex::ReturnDataset2::staticClassInfo().parent, nullptr);
    EXPECT_EQ(namesOf(ravex::ReturnDataset2::staticClassInfo()), QStringList{"schema"});
    // each programming result holds its own class of dataset
    EXPECT_EQ(ravex::sgrAdicionarProgramacaoResult::staticClassInfo().property(u"ReturnDataset")->objectClass(),
              &ravex::ReturnDataset::staticClassInfo());
    // The add result uses ReturnDataset and the edit result ReturnDataset2, so the two are not
    // interchangeable in C++ although their XML name is the same.
    EXPECT_EQ(ravex::sgrEditarProgramacaoResult::staticClassInfo().property(u"ReturnDataset")->objectClass(),
              &ravex::ReturnDataset2::staticClassInfo());
}

// Follows the eleven operations that the HTTP ports offer through all three ports, comparing
// result types and parameters, then looks at operations of the SOAP port by themselves.
TEST(Ravex, ThePortsAnswerWithTheirOwnClasses) {
    const InterfaceInfo &soapPort = ravex::SiviraFullWebServiceSoap::staticInterfaceInfo();
    const InterfaceInfo &get = ravex::SiviraFullWebServiceHttpGet::staticInterfaceInfo();
    const InterfaceInfo &post = ravex::SiviraFullWebServiceHttpPost::staticInterfaceInfo();
    // The array pointers are null for operations that answer with a class or with nothing. A null
    // is compared like any other value, so an unexpected array type fails.
    struct Case {
        const char *operation;
        const char *soapResult, *httpResult; // "" for none
        const TypeInfo *soapArray, *httpArray;
    };
    // The rows stand in the HTTP ports' operation order, because those are read by index below.
    // GravarLog, the one without a result, has empty names.
    const Case cases[] = {
        {"sgrCancelaProgramacao", "sgrCancelaProgramacaoResult2", "sgrCancelaProgramacaoResult", nullptr, nullptr},
        {"sgrRetornaReservasCliente", "sgrRetornaReservasClienteResult2", "sgrRetornaReservasClienteResult", nullptr,
         nullptr},
        {"Autenticar", "Retorno2", "Retorno", nullptr, nullptr},
        {"GravarLog", "", "", nullptr, nullptr},
        {"RetornarViagemDevolucao", "ArrayOfRetornoDevolucao2", "ArrayOfRetornoDevolucao",
         &ravex::ArrayOfRetornoDevolucao2_Info(), &ravex::ArrayOfRetornoDevolucao_Info()},
        {"CancelarViagem", "Retorno2", "Retorno", nullptr, nullptr},
        {"RetornarAnomalias", "ArrayOfAnomalia2", "ArrayOfAnomalia", &ravex::ArrayOfAnomalia2_Info(),
         &ravex::ArrayOfAnomalia_Info()},
        {"RetornarNFsEntregues", "ArrayOfNotaEntregue2", "ArrayOfNotaEntregue", &ravex::ArrayOfNotaEntregue2_Info(),
         &ravex::ArrayOfNotaEntregue_Info()},
        {"RetornarStatusVeiculo", "StatusVeiculo2", "StatusVeiculo", nullptr, nullptr},
        {"ConsultarPlacaDisponivel", "StatusVeiculo2", "StatusVeiculo", nullptr, nullptr},
        {"CancelarViagemPlanejada", "Retorno2", "Retorno", nullptr, nullptr},
    };
    // Ties the table's length to the port's list, so an operation added to the HTTP GET port needs
    // a row here.
    ASSERT_EQ(get.operations.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.operation);
        // Found by name, since the SOAP port has 27 operations and its order does not match the
        // table's index.
        const OperationInfo *s = soapPort.operation(QString::fromLatin1(c.operation));
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s->resultTypeName, c.soapResult);
        // An empty name in the row means that hasResult must be false.
        EXPECT_EQ(s->hasResult, *c.soapResult != '\0');
        EXPECT_EQ(s->resultType, c.soapArray);
        for (const InterfaceInfo *http : {&get, &post}) {
            SCOPED_TRACE(http->name);
            const OperationInfo &h = http->operations[i]; // the HTTP ports' own order
            EXPECT_STREQ(h.name, c.operation);
            EXPECT_STREQ(h.resultTypeName, c.httpResult);
            EXPECT_EQ(h.resultType, c.httpArray);
            // the SOAP operation's parameter names, every one a text
            ASSERT_EQ(h.params.size(), s->params.size());
            // Names must agree position by position with the SOAP operation. Kinds need not: the
            // HTTP ports take as text what the SOAP port may take as a number or a Boolean.
            for (std::size_t k = 0; k < h.params.size(); ++k) {
                EXPECT_STREQ(h.params[k].name, s->params[k].name);
                EXPECT_EQ(h.params[k].kind, ValueKind::String) << h.params[k].name;
            }
            // Guarded because the table also has operations that answer with an array or with
            // nothing.
            if (h.resultClass) {
                EXPECT_TRUE(h.resultClass()->isElementClass);
            }
        }
        if (s->resultClass) {
            EXPECT_FALSE(s->resultClass()->isElementClass);
        }
    }
    // the credentials lead every operation
    for (const InterfaceInfo *port : {&soapPort, &get, &post})
        for (const OperationInfo &op : port->operations) {
            // Ends the test for an operation with fewer than two parameters, before the two
            // indexed reads below.
            ASSERT_GE(op.params.size(), 2u) << op.name;
            EXPECT_STREQ(op.params[0].name, "Login");
            EXPECT_STREQ(op.params[1].name, "Senha");
        }
    // a programming imported or added: one set of parameters, one result
    const OperationInfo *importar = soapPort.operation(u"sgrImportarProgramacao");
    const OperationInfo *adicionar = soapPort.operation(u"sgrAdicionarProgramacao");
    ASSERT_EQ(importar->params.size(), 5u);
    ASSERT_EQ(adicionar->params.size(), 5u);
    // The count of five was asserted for both operations above, so the paired reads stay in range.
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_STREQ(importar->params[k].name, adicionar->params[k].name);
        EXPECT_EQ(importar->params[k].kind, adicionar->params[k].kind);
    }
    // The import has no result class of its own; it answers with the one named after the add
    // operation.
    EXPECT_EQ(importar->resultClass(), &ravex::sgrAdicionarProgramacaoResult::staticClassInfo());
    EXPECT_EQ(adicionar->resultClass(), &ravex::sgrAdicionarProgramacaoResult::staticClassInfo());
    EXPECT_EQ(importar->params[3].kind, ValueKind::Integer);
    EXPECT_EQ(importar->params[4].objectClass(), &ravex::programacao::staticClassInfo());
    // delivered invoices have no cancelled-trips switch
    auto names = [](const OperationInfo *op) {
        QStringList out;
        for (const ParamInfo &p : op->params) out << p.name;
        return out;
    };
    EXPECT_EQ(names(soapPort.operation(u"RetornarNFsEntregues")),
              (QStringList{"Login", "Senha", "CNPJEmissor", "viagemFechadas", "periodoHoras"}));
    EXPECT_EQ(names(soapPort.operation(u"RetornarAnomalias")),
              (QStringList{"Login", "Senha", "CNPJEmissor", "viagemFechadas", "viagensCanceladas", "periodoHoras"}));
    // Index 4 is viagensCanceladas in the list just compared. Here it is a Boolean, while the HTTP
    // ports pass the same parameter as text.
    EXPECT_EQ(soapPort.operation(u"RetornarAnomalias")->params[4].kind, ValueKind::Boolean);
    // Three texts and one integer come before it, so index 4 is the first of the two date-times.
    EXPECT_EQ(soapPort.operation(u"sgrRetornaReservasCliente")->params[4].kind, ValueKind::DateTime);
    EXPECT_EQ(soapPort.operation(u"ImportarVendedor")->params[2].objectClass(), &ravex::Pessoa::staticClassInfo());
    EXPECT_EQ(soapPort.operation(u"ConsultaIndicadores")->resultType, &ravex::ArrayOfIndicadores_Info());
}

// Derives the expected list from the flags, so a new class is covered without a table: whatever is
// not optional must count as stored on a fresh object, and nothing else may.
TEST(Ravex, EveryClassStoresExactlyItsRequiredElements) {
    std::vector<const ClassInfo *> all = ravex::UnitTypeClasses();
    for (const ClassInfo *c : ravex::UnitElementClasses()) all.push_back(c);
    // The 31 type classes and 4 element classes; the total shows that neither list came up short.
    ASSERT_EQ(all.size(), 35u);
    for (const ClassInfo *c : all) {
        SCOPED_TRACE(c->name);
        auto o = c->create();
        QStringList required;
        for (const PropertyInfo *p : c->properties())
            if (!p->isOptional()) required << p->name;
        // Both lists are compared in order, required elements as the class declares them.
        EXPECT_EQ(storedOf(*o), required);
    }
    // numbers, Booleans, date-times and decimals are always written, texts only once set
    ravex::Retorno retorno;
    EXPECT_EQ(storedOf(retorno), QStringList{"Id"});
    EXPECT_EQ(retorno.Id(), 0);
    // Even a null text marks the element as stored, because the setter call counts and not the
    // content.
    retorno.SetMensagem(QString());
    EXPECT_EQ(storedOf(retorno), (QStringList{"Id", "Mensagem"}));
    ravex::Transportadora transportadora;
    EXPECT_EQ(storedOf(transportadora), (QStringList{"Unidade", "Cooperativa"}));
    EXPECT_FALSE(transportadora.Unidade());
    ravex::CoordenadaRoteiro coordenada;
    EXPECT_EQ(storedOf(coordenada), (QStringList{"Latitude", "Longitude", "Orderm"}));
    // Latitude is in the stored list above although no object is set: a required element counts as
    // stored while its pointer is null.
    EXPECT_EQ(coordenada.Latitude(), nullptr);
    ravex::Pessoa pessoa;
    EXPECT_TRUE(storedOf(pessoa).isEmpty());
}

TEST(Ravex, ElementsAsTheServiceGivesThem) {
    // One element with its expected kind, exact flags and array item name.
    struct Case {
        const ClassInfo &info;
        const char *element;
        ValueKind kind;
        unsigned flags;
        const char *itemName; // nullptr: none registered
    };
    // Zero flags mean required and not nillable. The numbers, decimals and date-times that may be
    // nil have efNillable without efOptional, so they remain required.
    const Case cases[] = {
        {ravex::Entrega::staticClassInfo(), "Sequencia", ValueKind::SmallInt, 0, nullptr},
        {ravex::Entrega::staticClassInfo(), "TempoEntrega", ValueKind::Integer, efNillable, nullptr},
        {ravex::Entrega::staticClassInfo(), "Latitude", ValueKind::Decimal, efNillable, nullptr},
        {ravex::Entrega::staticClassInfo(), "NotasFiscais", ValueKind::Array, efOptional, nullptr},
        {ravex::Item::staticClassInfo(), "Sequencia", ValueKind::Byte, 0, nullptr},
        {ravex::Item::staticClassInfo(), "ValidoAte", ValueKind::DateTime, efNillable, nullptr},
        {ravex::NotaFiscal::staticClassInfo(), "Itens", ValueKind::Array, efOptional, nullptr},
        {ravex::Viagem::staticClassInfo(), "Entregas", ValueKind::Array, efOptional, nullptr},
        {ravex::Viagem::staticClassInfo(), "EstimativaInicio", ValueKind::DateTime, 0, nullptr},
        {ravex::ViagemPlanejada::staticClassInfo(), "Entregas", ValueKind::Array, efOptional, "EntregaPlanejada"},
        {ravex::DestinatarioProgramacao::staticClassInfo(), "vlProdutoDestinatario", ValueKind::Decimal, efNillable,
         nullptr},
        {ravex::Motorista::staticClassInfo(), "Ativo", ValueKind::Boolean, 0, nullptr},
        {ravex::sgrRetornaReservasClienteResult2::staticClassInfo(), "sgrRetornaReservasCliente", ValueKind::Object,
         efOptional, nullptr},
        {ravex::ReturnDataset::staticClassInfo(), "schema", ValueKind::XMLDocument, efReference, nullptr},
        {ravex::ReturnDataset2::staticClassInfo(), "schema", ValueKind::XMLDocument, efReference, nullptr},
    };
    Registered r;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.info.name) + "." + c.element);
        const PropertyInfo *p = c.info.property(QString::fromLatin1(c.element));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->kind, c.kind);
        // Compared as a whole, so an extra flag fails just like a missing one.
        EXPECT_EQ(p->flags, c.flags);
        if (c.itemName) {
            EXPECT_STREQ(p->itemName, c.itemName);
        } else {
            EXPECT_EQ(p->itemName, nullptr);
        }
        // The registry's answer is compared with the property's own item name. For a null itemName
        // fromLatin1 gives a null string, which equals the empty text expected for an element
        // without an entry.
        EXPECT_EQ(r.types.itemName(c.info, QString::fromLatin1(c.element)), QString::fromLatin1(c.itemName));
    }
    // a document is shared, never owned
    EXPECT_FALSE(ravex::ReturnDataset::staticClassInfo().property(u"schema")->isOwned());
    // The document is the dataset's single property, so a class that merely refers to it owns
    // nothing.
    EXPECT_FALSE(ravex::ReturnDataset::staticClassInfo().ownsObjects());
    // the service's own element names and order
    const QStringList table = namesOf(ravex::Table1::staticClassInfo());
    // The column after number 4 is number 6, and DTINCL follows directly. Positions are pinned
    // because the element order is part of the contract.
    EXPECT_EQ(table.indexOf("NRCONTROLEPROGRAMACAO6"), table.indexOf("NRCONTROLEPROGRAMACAO4") + 1);
    EXPECT_EQ(table.indexOf("DTINCL"), table.indexOf("NRCONTROLEPROGRAMACAO6") + 1);
    EXPECT_EQ(table.size(), 24);
    EXPECT_EQ(namesOf(ravex::StatusVeiculo::staticClassInfo()), (QStringList{"Placa", "Status", "CodigoStatus"}));
    // Index 5 is the sixth element of the class.
    EXPECT_EQ(namesOf(ravex::ItemDevolucao::staticClassInfo())[5], "CubagemDevolida");
    EXPECT_EQ(namesOf(ravex::Anomalia::staticClassInfo()).size(), 21);
    EXPECT_EQ(namesOf(ravex::NotaFiscal::staticClassInfo()).size(), 37);
    EXPECT_EQ(namesOf(ravex::Viagem::staticClassInfo()).size(), 32);
}

// Follows one document through two datasets of different classes and uses weak pointers to see
// when the last strong reference goes.
TEST(Ravex, TheDatasetsDocumentLivesWhileAHolderKeepsIt) {
    auto document = std::make_shared<TXMLDocument>(QStringLiteral("<xs:schema id=\"NewDataSet\"/>"));
    // Observes without keeping the document alive, so the counts below come from the contracts
    // alone once the local pointer is reset.
    std::weak_ptr<TXMLDocument> watch = document;
    auto added = std::make_unique<ravex::sgrAdicionarProgramacaoResult>();
    auto dataset = std::make_unique<ravex::ReturnDataset>();
    dataset->Setschema(document);
    added->SetReturnDataset(std::move(dataset));
    ravex::ReturnDataset2 edited;
    edited.Setschema(document);
    document.reset();
    // One reference is held by the dataset inside added, the other by edited.
    EXPECT_EQ(watch.use_count(), 2);
    EXPECT_EQ(storedOf(*added->ReturnDataset()), QStringList{"schema"});
    // the contract goes, the other holder's document stays usable
    added.reset();
    // Destroying added took its dataset and one reference along; edited still holds the other.
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(edited.schema()->XML(), "<xs:schema id=\"NewDataSet\"/>");
    // writing another document releases the last reference to this one
    edited.Setschema(std::make_shared<TXMLDocument>(QStringLiteral("<xs:schema/>")));
    EXPECT_TRUE(watch.expired());
    // Made from the pointer that schema returns, so the watch is on the document edited holds at
    // this point.
    std::weak_ptr<TXMLDocument> second = edited.schema();
    {
        ravex::ReturnDataset last;
        last.Setschema(edited.schema());
        // Writing null releases edited's share. From here last is the sole holder, and the end of
        // the block frees the document.
        edited.Setschema(nullptr);
        EXPECT_FALSE(second.expired());
    }
    EXPECT_TRUE(second.expired());
}

// Builds a tree of 2 deliveries with 2 invoices each and 3 items per invoice, 4 invoices and 12
// items in all, checks who holds whom, and then destroys the trip alone.
TEST(Ravex, ATripGoesWithItsDeliveriesInvoicesAndItems) {
    auto viagem = std::make_unique<ravex::Viagem>();
    viagem->SetEstimativaInicio(std::make_unique<TXSDateTime>());
    viagem->SetPeso(std::make_unique<TXSDecimal>(QStringLiteral("1520.5")));
    ravex::ArrayOfEntrega entregas;
    // Plain observers in creation order, taken before the objects move into their parents. They
    // own nothing and may be read just as long as viagem lives.
    std::vector<const TRemotable *> notas, itens;
    for (int e = 0; e < 2; ++e) {
        auto entrega = std::make_unique<ravex::Entrega>();
        entrega->SetLatitude(std::make_unique<TXSDecimal>(QStringLiteral("-23.5")));
        entrega->SetEstimativaFim(std::make_unique<TXSDateTime>());
        ravex::ArrayOfNotaFiscal nfs;
        for (int n = 0; n < 2; ++n) {
            auto nota = std::make_unique<ravex::NotaFiscal>();
            nota->SetValor(std::make_unique<TXSDecimal>(QStringLiteral("99.90")));
            ravex::ArrayOfItem produtos;
            for (int i = 0; i < 3; ++i) {
                produtos.push_back(std::make_unique<ravex::Item>());
                produtos.back()->SetQuantidade(std::make_unique<TXSDecimal>(QStringLiteral("2")));
                produtos.back()->SetValidoAte(std::make_unique<TXSDateTime>());
                // The item's address survives the later moves of the array, since those transfer
                // the owning pointer and not the object.
                itens.push_back(produtos.back().get());
            }
            nota->SetItens(std::move(produtos));
            notas.push_back(nota.get());
            nfs.push_back(std::move(nota));
        }
        entrega->SetNotasFiscais(std::move(nfs));
        entregas.push_back(std::move(entrega));
    }
    // The setter returns the array it replaces, which is empty on a new trip.
    EXPECT_TRUE(viagem->SetEntregas(std::move(entregas)).empty());
    ASSERT_EQ(viagem->Entregas().size(), 2u);
    // Index 3 is the last invoice, the second one of the second delivery.
    EXPECT_EQ(notas[3]->holder(), viagem->Entregas()[1].get());
    // Items were gathered six per delivery and three per invoice, so 1*6 + 1*3 + 2 = 11 is the
    // third item of the second delivery's second invoice, which is notas[3].
    EXPECT_EQ(itens[11]->holder(), notas[3]);
    EXPECT_EQ(viagem->Entregas()[0]->holder(), viagem.get());
    // Decimal objects take part in the same scheme: their holder is the contract whose element
    // they are.
    EXPECT_EQ(viagem->Entregas()[0]->Latitude()->holder(), viagem->Entregas()[0].get());
    // the sanitizers hold the rest: every delivery, invoice, item and holder goes with the trip
    viagem.reset();
}

// Three levels deep: result, reservations, rows with four date-times each. Destroying the result
// must release the whole chain.
TEST(Ravex, AReservationResultGoesWithItsRows) {
    auto result = std::make_unique<ravex::sgrRetornaReservasClienteResult>();
    auto reservas = std::make_unique<ravex::sgrRetornaReservasCliente>();
    ravex::ArrayOfTable1 rows;
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_unique<ravex::Table1>();
        row->SetCDPROGRAMACAO(QString::number(i));
        row->SetDTINCL(std::make_unique<TXSDateTime>());
        row->SetDTPREVORIG(std::make_unique<TXSDateTime>());
        row->SetDTPREVCHEGADA(std::make_unique<TXSDateTime>());
        row->SetDTULTPOS(std::make_unique<TXSDateTime>());
        rows.push_back(std::move(row));
    }
    // Taken while rows still has its items; the array is empty after the move below.
    const ravex::Table1 *second = rows[1].get();
    reservas->SetTable(std::move(rows));
    const ravex::sgrRetornaReservasCliente *held = reservas.get();
    // Nothing was set before, so the setter has no earlier object to return.
    EXPECT_EQ(result->SetsgrRetornaReservasCliente(std::move(reservas)), nullptr);
    EXPECT_EQ(held->holder(), result.get());
    EXPECT_EQ(second->holder(), held);
    EXPECT_EQ(second->DTULTPOS()->holder(), second);
    // Five of the row's 24 elements are stored, the text and the four date-times just written; the
    // other 19 stay out because nothing wrote them.
    EXPECT_EQ(storedOf(*second), (QStringList{"CDPROGRAMACAO", "DTINCL", "DTPREVORIG", "DTPREVCHEGADA", "DTULTPOS"}));
    result.reset();
}

// Setters return what they displace, with its holder cleared. The test shows it for a decimal, for
// a contract replaced by null and for an array replaced by an empty one.
TEST(Ravex, WritingOverAnElementLeavesTheEarlierToTheCaller) {
    ravex::Entrega entrega;
    auto first = std::make_unique<TXSDecimal>(QStringLiteral("1.5"));
    const TXSDecimal *firstPtr = first.get();
    entrega.SetPeso(std::move(first));
    std::unique_ptr<TXSDecimal> earlier = entrega.SetPeso(std::make_unique<TXSDecimal>(QStringLiteral("2")));
    // The same object comes back, not a copy of its value.
    ASSERT_EQ(earlier.get(), firstPtr);
    EXPECT_EQ(earlier->holder(), nullptr);
    EXPECT_EQ(entrega.Peso()->DecimalString(), "2");

    ravex::sgrEditarProgramacaoResult edited;
    edited.SetReturnDataset(std::make_unique<ravex::ReturnDataset2>());
    // Writing null is the way to take a contract out: ownership passes to the local variable.
    std::unique_ptr<ravex::ReturnDataset2> dataset = edited.SetReturnDataset(nullptr);
    ASSERT_NE(dataset, nullptr);
    EXPECT_EQ(dataset->holder(), nullptr);

    ravex::programacao programacao;
    ravex::ArrayOfDestinatarioProgramacao destinatarios;
    destinatarios.push_back(std::make_unique<ravex::DestinatarioProgramacao>());
    programacao.Setdestinatarios(std::move(destinatarios));
    // An empty array detaches the earlier items in the same way, and each must lose its holder.
    ravex::ArrayOfDestinatarioProgramacao before = programacao.Setdestinatarios({});
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0]->holder(), nullptr);
}

// Registers the unit twice into the same registries; the second run must find its types, item
// names and ports already there and leave the counts alone.
TEST(Ravex, ASecondRunAddsNothing) {
    Registered r;
    // Taken after the first run, which the constructor of Registered made.
    const auto types = r.types.registrations().size();
    const auto items = r.types.itemNames().size();
    ravex::RegisterWSIntegracaoRavex(r.types, r.interfaces);
    EXPECT_EQ(r.types.registrations().size(), types);
    EXPECT_EQ(r.types.itemNames().size(), items);
    EXPECT_EQ(r.interfaces.registrations().size(), 3u);
    // The second run must not fill in operation information for the ports either.
    for (const auto &p : r.interfaces.registrations()) EXPECT_TRUE(p.methods.empty() && p.params.empty());
}

} // namespace
