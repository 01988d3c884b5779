// The outside services' clients: the card service, the look-up server's two ports and the four
// partner interfaces, each registered into registries of the test's own.

#include "platform/soap/AttributeText.h"
#include "platform/soap/InvokeRegistry.h"
#include "tests/platform/soap/SoapTesting.h"
#include "platform/soap/TypeRegistry.h"
#include "soap/transport/InvoiceCareServices1.h"
#include "soap/transport/U_AverbacaoSeguroATM.h"
#include "soap/transport/U_RoterizacaoVisilogWS.h"
#include "soap/transport/WSIntegracaoSafeTrace.h"
#include "soap/transport/WS_CEP.h"
#include "soap/transport/WS_MDE.h"
#include "soap/transport/WS_PamCard.h"
#include "soap/transport/generated/InvoiceCareServices1Ports.h"
#include "soap/transport/generated/InvoiceCareServices1Schema.h"
#include "soap/transport/generated/U_AverbacaoSeguroATMPorts.h"
#include "soap/transport/generated/U_AverbacaoSeguroATMSchema.h"
#include "soap/transport/generated/U_RoterizacaoVisilogWSPorts.h"
#include "soap/transport/generated/U_RoterizacaoVisilogWSSchema.h"
#include "soap/transport/generated/WSIntegracaoSafeTracePorts.h"
#include "soap/transport/generated/WSIntegracaoSafeTraceSchema.h"
#include "soap/transport/generated/WS_CEPPorts.h"
#include "soap/transport/generated/WS_CEPSchema.h"
#include "soap/transport/generated/WS_MDEPorts.h"
#include "soap/transport/generated/WS_MDESchema.h"
#include "soap/transport/generated/WS_PamCardPorts.h"
#include "soap/transport/generated/WS_PamCardSchema.h"

#include <gtest/gtest.h>
#include <type_traits>

using namespace kf;
using namespace kf::soap;
using kf::soaptest::storedOf;

namespace {

// One row describes a service unit through plain function pointers, so the tests can loop over
// units whose generated code sits in separate namespaces. Building a row only takes addresses; the
// interface and class descriptions are fetched when a test calls port or classes.
struct Unit {
    const char *name;
    void (*registerUnit)(TRemotableTypeRegistry &, TInvokableClassRegistry &);
    const InterfaceInfo &(*port)();
    std::vector<const ClassInfo *> (*classes)();
};

// The order is part of the contract. The expectation tables in the tests pair with these rows by
// position, and some tests pick a unit by number: 0, 1, 2 and 4. A new unit inserted in the middle
// shifts both, so add it at the end or renumber them.
const Unit kUnits[] = {
    {"WS_PamCard", &pamcard::RegisterWS_PamCard, &pamcard::WSTransacional::staticInterfaceInfo,
     &pamcard::UnitTypeClasses},
    {"WS_MDE", &mde::RegisterWS_MDE, &mde::ISDM::staticInterfaceInfo, &mde::UnitTypeClasses},
    {"WS_CEP", &cep::RegisterWS_CEP, &cep::ISDMCep::staticInterfaceInfo, &cep::UnitTypeClasses},
    {"WSIntegracaoSafeTrace", &safetrace::RegisterWSIntegracaoSafeTrace,
     &safetrace::LeitorCarnesWS::staticInterfaceInfo, &safetrace::UnitTypeClasses},
    {"InvoiceCareServices1", &invoicecare::RegisterInvoiceCareServices1,
     &invoicecare::InvoiceCareServicesSoap::staticInterfaceInfo, &invoicecare::UnitTypeClasses},
    {"U_RoterizacaoVisilogWS", &visilog::RegisterU_RoterizacaoVisilogWS,
     &visilog::VisiLog_Rotas_PRO_WSSoap::staticInterfaceInfo, &visilog::UnitTypeClasses},
    {"U_AverbacaoSeguroATM", &atm::RegisterU_AverbacaoSeguroATM, &atm::ATMWebSvrPortType::staticInterfaceInfo,
     &atm::UnitTypeClasses},
};

// Gives a test private registries holding one unit's registrations, so nothing leaks between units
// or tests. Both registries are members and therefore fully built before the constructor body
// fills them. The unit is kept by reference, so it must outlive this object; the rows of kUnits
// do.
struct Registered {
    explicit Registered(const Unit &registering) : unit(registering) { registering.registerUnit(types, interfaces); }
    // Looks the interface up by its description together with the unit name and returns a copy.
    // When the lookup finds nothing the caller gets a default registration, so a missing port
    // shows up as failed comparisons instead of a null dereference.
    InterfaceRegistration port() const {
        auto r = interfaces.lookup(unit.port(), QString::fromLatin1(unit.name));
        return r ? *r : InterfaceRegistration{};
    }
    // Keeps the registry's own order, so comparing the result with a list checks the sequence of
    // registration as well as the names.
    QStringList typeNames() const {
        QStringList names;
        for (const auto &r : types.registrations()) names << r.name;
        return names;
    }
    const Unit &unit;
    TRemotableTypeRegistry types;
    TInvokableClassRegistry interfaces;
};

// Out and in-out parameters come back through the caller's variables; arrays and their objects go
// to the caller; nothing and a Byte are results too.
static_assert(std::is_same_v<decltype(&mde::ISDM::AS_ApplyUpdates),
                             TVariant (mde::ISDM::*)(const QString &, const TVariant &, qint32, TVariant &, qint32 &)>);
// With no return value, both variants come back through non-const references. The signature alone
// cannot say whether such a parameter is also sent; the operation's metadata carries that.
static_assert(std::is_same_v<decltype(&cep::ISDMCep::AS_Execute),
                             void (cep::ISDMCep::*)(const QString &, const QString &, TVariant &, TVariant &)>);
static_assert(
    std::is_same_v<decltype(&mde::ISDM::XmlArmazenado), quint8 (mde::ISDM::*)(const QString &, const QString &)>);
// The array is returned by value, which makes the caller owner of the pairs in it, while the
// request is taken by const reference and stays with the caller.
static_assert(std::is_same_v<decltype(&pamcard::WSTransacional::execute),
                             TObjectArray<pamcard::fieldTO> (pamcard::WSTransacional::*)(const pamcard::requestTO &)>);
// In C++ the result is a plain string, although the metadata links it to a registered text type of
// its own, as the operations test below checks.
static_assert(std::is_same_v<decltype(&invoicecare::InvoiceCareServicesSoap::ObterDadosNFe),
                             QString (invoicecare::InvoiceCareServicesSoap::*)(const QString &, const QString &,
                                                                               const QString &)>);

TEST(Servicos, EachPortsBinding) {
    struct Case {
        const char *port, *guid;
        QString nameSpace;
        QString encoding; // empty: none registered
        const char *operation;
        // Expected SOAP action for the operation named above; empty where the port is expected to
        // give none.
        QString action;
        bool document;
        std::size_t operations;
    };
    const Case cases[] = {
        {"WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", "http://pamcard.example", "", "execute", "", true,
         1},
        {"ISDM", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", "urn:U_SDM-ISDM", "utf-8", "XmlArmazenado",
         "urn:U_SDM-ISDM#XmlArmazenado", false, 9},
        {"ISDMCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", "urn:U_SDM-ISDMCep", "utf-8", "ConsultaCep",
         "urn:U_SDM-ISDMCep#ConsultaCep", false, 9},
        {"LeitorCarnesWS", "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", "http://traceability.example/", "UTF-8", "xml", "",
         true, 1},
        {"InvoiceCareServicesSoap", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", "http://tempuri.org/", "utf-8",
         "ObterDadosNFe", "http://tempuri.org/ObterDadosNFe", true, 2},
        {"VisiLog_Rotas_PRO_WSSoap", "{9077118E-58D1-808B-0617-66BCB229FBDB}", "http://tempuri.org/", "utf-8",
         "getRotasPer", "http://tempuri.org/getRotasPer", true, 3},
        {"ATMWebSvrPortType", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", "urn:ATMWebSvr", "ISO-8859-1", "averbaATM",
         "urn:ATMWebSvr#averbaATM", false, 7},
    };
    // The loop below uses one index for both tables, so a difference in length must stop the test
    // before a row is read past the end or a unit is left out.
    ASSERT_EQ(std::size(cases), std::size(kUnits));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.port);
        Registered r(kUnits[i]);
        const InterfaceInfo &info = kUnits[i].port();
        const InterfaceRegistration port = r.port();
        EXPECT_STREQ(info.name, c.port);
        EXPECT_STREQ(info.guid, c.guid);
        EXPECT_EQ(info.operations.size(), c.operations);
        // Only one operation per port is looked up by name; the count above covers the rest, so
        // adding or dropping an operation fails there.
        ASSERT_NE(info.operation(QString::fromLatin1(c.operation)), nullptr);
        EXPECT_EQ(port.unit, QString::fromLatin1(kUnits[i].name));
        EXPECT_EQ(port.nameSpace, c.nameSpace);
        EXPECT_EQ(port.wsdlEncoding, c.encoding);
        EXPECT_EQ(port.soapAction(QString::fromLatin1(c.operation)), c.action);
        EXPECT_EQ(port.hasOption(ioDocument), c.document);
        // only the card service registers operation information
        EXPECT_EQ(port.methods.empty(), i != 0);
        // The right-hand side is false for row 0 and true for the others, so one line demands
        // parameter entries from the first unit and their absence elsewhere.
        EXPECT_EQ(port.params.empty(), i != 0);
    }
}

TEST(Servicos, TheCardServicesReturnAndParameter) {
    Registered r(kUnits[0]);
    const InterfaceRegistration port = r.port();
    ASSERT_EQ(port.methods.size(), 1u);
    EXPECT_EQ(port.methods[0].internalName, "execute");
    EXPECT_EQ(port.methods[0].externalName, "");
    // The attribute text is stored whole, brackets and quotes included, so the expected value is
    // the literal text and not just the name inside it.
    EXPECT_EQ(port.methods[0].returnName, "[ReturnName=\"return\"]");
    EXPECT_EQ(port.methods[0].xmlOptions, unsigned(efOptional | efUnqualified));
    // One operation with one argument still gives two entries, because the return value is
    // described as a parameter too. The assertion also guards the indexing that follows.
    ASSERT_EQ(port.params.size(), 2u);
    EXPECT_EQ(port.params[0].internalParamName, "arg0");
    EXPECT_EQ(port.params[0].externalParamName, "");
    EXPECT_EQ(port.params[0].nameSpace, "");
    EXPECT_EQ(port.params[0].xmlOptions, unsigned(efUnqualified));
    EXPECT_EQ(port.params[1].internalParamName, "return");
    // For the return entry this field holds bracketed attribute text rather than a namespace, so
    // code that reads it has to expect either form.
    EXPECT_EQ(port.params[1].nameSpace, "[ArrayItemName=\"fields\"]");
    EXPECT_EQ(port.params[1].xmlOptions, unsigned(efUnqualified));
    // the result is a bare array of pairs, not a contract
    const OperationInfo *execute = kUnits[0].port().operation(u"execute");
    EXPECT_TRUE(execute->hasResult);
    EXPECT_EQ(execute->resultKind, ValueKind::Array);
    // Compares addresses: the operation must point at the very description object that
    // responseTO_Info returns, not at an equal copy.
    EXPECT_EQ(execute->resultType, &pamcard::responseTO_Info());
    EXPECT_EQ(execute->resultClass, nullptr);
}

TEST(Servicos, EachUnitsTypesInItsOrder) {
    struct Case {
        QStringList names;
        QString nameSpace;
        std::vector<std::pair<QString, QString>> itemNames; // class.element, attribute text
    };
    const Case cases[] = {
        {{"responseTO", "requestTO", "fieldTO"},
         "http://pamcard.example",
         {{"requestTO.fields", "[ArrayItemName=\"fields\"]"}}},
        {{"NFeStruct", "NFeStructArray"}, "urn:U_SDM", {}},
        {{"CepStruct", "CepStructArray"}, "urn:ActionWebService", {}},
        {{}, "", {}},
        {{"ObterDadosNFeResult", "ObterListagemNFeResult"}, "http://tempuri.org/", {}},
        {{}, "", {}},
        {{}, "", {}},
    };
    // Row i holds the expectations for kUnits[i]. An empty name list says that the unit registers
    // no types at all.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(kUnits[i].name);
        Registered r(kUnits[i]);
        // Order counts here: the card service's array type must come before the request that has a
        // member of that type, and its element class comes last.
        EXPECT_EQ(r.typeNames(), cases[i].names);
        std::vector<std::pair<QString, QString>> items;
        // Each entry is flattened to class, dot, member, giving for example requestTO.fields, so a
        // failure prints readable text and the pairs can be compared in one step.
        for (const auto &n : r.types.itemNames())
            items.emplace_back(QString::fromLatin1(n.info->name) + "." + n.internalName, n.externalName);
        EXPECT_EQ(items, cases[i].itemNames);
        for (const auto &t : r.types.registrations()) {
            // For units without types this loop body never runs, so the empty namespace in their
            // rows is not compared with anything.
            EXPECT_EQ(t.uri, cases[i].nameSpace);
            EXPECT_EQ(t.extName, "");
            EXPECT_FALSE(t.isScalar);
            EXPECT_EQ(t.multiRef, ocDefault);
            EXPECT_EQ(t.unit, QString::fromLatin1(kUnits[i].name));
        }
    }
    // the custody service's results are text types of their own
    Registered r(kUnits[4]);
    for (const auto &t : r.types.registrations()) {
        // This has to be an assertion that stops the test, since the downcast on the next line is
        // valid only for a description of the text kind.
        ASSERT_EQ(t.info->kind, TypeKind::Text);
        EXPECT_EQ(static_cast<const TextInfo *>(t.info)->underlying, ValueKind::WideString);
    }
}

TEST(Servicos, TheStructuresLiveApartFromTheirPorts) {
    Registered mdeUnit(kUnits[1]), cepUnit(kUnits[2]);
    // Lookup goes by class description. The structure's namespace differs from that of the port
    // using it, so taking one for the other would put elements under the wrong namespace.
    EXPECT_EQ(mdeUnit.types.lookup(mde::NFeStruct::staticClassInfo())->uri, "urn:U_SDM");
    EXPECT_EQ(mdeUnit.port().nameSpace, "urn:U_SDM-ISDM");
    EXPECT_EQ(cepUnit.types.lookup(cep::CepStruct::staticClassInfo())->uri, "urn:ActionWebService");
    EXPECT_EQ(cepUnit.port().nameSpace, "urn:U_SDM-ISDMCep");
    // UnitNamespace answers from the type's name alone, without a registry, and has to agree with
    // what registration stored.
    EXPECT_EQ(mde::UnitNamespace("NFeStructArray"), "urn:U_SDM");
    EXPECT_EQ(pamcard::UnitNamespace("fieldTO"), "http://pamcard.example");
}

// Compares a freshly created object's stored elements with its properties not marked optional. A
// mismatch either way fails: a required element that is skipped, or an optional one written before
// anyone set it.
TEST(Servicos, EveryNewClassStoresExactlyItsRequiredElements) {
    for (const Unit &u : kUnits) {
        for (const ClassInfo *c : u.classes()) {
            SCOPED_TRACE(c->name);
            auto o = c->create();
            // Collected in the order of the class's properties, which is also the order storedOf
            // must report, because the lists are compared element by element.
            QStringList required;
            for (const PropertyInfo *p : c->properties())
                if (!p->isOptional()) required << p->name;
            EXPECT_EQ(storedOf(*o), required);
        }
    }
    // nothing can leave an element of a look-up structure out
    mde::NFeStruct nota;
    EXPECT_EQ(storedOf(nota), (QStringList{"chave", "situacao", "serie", "dtautorizacao", "dtemissao", "dtcancelamento",
                                           "docdestinatario", "nomedestinatario", "cnpj", "nnf", "codnf",
                                           "xmldestinatario", "eventos", "email"}));
    // Zero and empty text are ordinary values here: both elements were listed as stored above
    // although nothing has been assigned.
    EXPECT_EQ(nota.nnf(), 0);
    EXPECT_EQ(nota.email(), "");
    cep::CepStruct endereco;
    EXPECT_EQ(storedOf(endereco).size(), 6);
}

TEST(Servicos, TheCardRequestsElements) {
    const PropertyInfo *fields = pamcard::requestTO::staticClassInfo().property(u"fields");
    ASSERT_NE(fields, nullptr);
    // The flags are compared as a whole, so an extra flag fails the test just as a missing one
    // does.
    EXPECT_EQ(fields->flags, unsigned(efOptional | efUnbounded | efNillable | efUnqualified));
    EXPECT_STREQ(fields->itemName, "fields");
    EXPECT_EQ(pamcard::fieldTO::staticClassInfo().property(u"value")->flags, unsigned(efOptional | efUnqualified));
    pamcard::fieldTO pair;
    // Assigning a null string still makes the optional element stored. What counts is that the
    // setter was called, not whether the value holds any text.
    pair.Setvalue(QString());
    EXPECT_EQ(storedOf(pair), QStringList{"value"});
    pamcard::requestTO empty;
    EXPECT_TRUE(storedOf(empty).isEmpty());
}

TEST(Servicos, OperationsParametersAndResults) {
    // an operation and a parameter of one name
    const OperationInfo *xml = safetrace::LeitorCarnesWS::staticInterfaceInfo().operation(u"xml");
    ASSERT_NE(xml, nullptr);
    ASSERT_EQ(xml->params.size(), 3u);
    EXPECT_STREQ(xml->params[0].name, "xml");
    EXPECT_EQ(xml->resultKind, ValueKind::WideString);
    // 49 texts in their order
    const OperationInfo *averba = atm::ATMWebSvrPortType::staticInterfaceInfo().operation(u"averbaATM");
    // Parameters are checked by position because order matters as much as the names. With 49
    // entries the last index is 48, and this assertion keeps the fixed indexes below in range.
    ASSERT_EQ(averba->params.size(), 49u);
    EXPECT_STREQ(averba->params[3].name, "Serie");
    EXPECT_STREQ(averba->params[48].name, "TipoDeViagem");
    for (const ParamInfo &p : averba->params) {
        EXPECT_EQ(p.kind, ValueKind::WideString) << p.name;
        EXPECT_EQ(p.direction, ParamDirection::In) << p.name;
    }
    // directions of the data-provider operations, and their results
    for (const InterfaceInfo *port : {&mde::ISDM::staticInterfaceInfo(), &cep::ISDMCep::staticInterfaceInfo()}) {
        SCOPED_TRACE(port->name);
        const OperationInfo *apply = port->operation(u"AS_ApplyUpdates");
        // Five parameters are needed before indexes up to 4 can be read.
        ASSERT_EQ(apply->params.size(), 5u);
        EXPECT_EQ(apply->params[1].kind, ValueKind::Variant);
        EXPECT_EQ(apply->params[2].direction, ParamDirection::In);
        // InOut and Out both appear as non-const references in the C++ signature, so this metadata
        // is the only place where the two differ: the fourth parameter travels both ways, the
        // fifth only comes back.
        EXPECT_EQ(apply->params[3].direction, ParamDirection::InOut);
        EXPECT_EQ(apply->params[4].direction, ParamDirection::Out);
        EXPECT_EQ(apply->resultKind, ValueKind::Variant);
        EXPECT_TRUE(port->operation(u"AS_GetProviderNames")->params.empty());
        EXPECT_FALSE(port->operation(u"AS_Execute")->hasResult);
        EXPECT_EQ(port->operation(u"AS_GetRecords")->params[6].direction, ParamDirection::Out);
    }
    // Metadata counterpart of the quint8 return type asserted at the top; the two must change
    // together.
    EXPECT_EQ(mde::ISDM::staticInterfaceInfo().operation(u"XmlArmazenado")->resultKind, ValueKind::Byte);
    const OperationInfo *notas = mde::ISDM::staticInterfaceInfo().operation(u"ConsultaNotasDestinadas");
    EXPECT_EQ(notas->resultType, &mde::NFeStructArray_Info());
    const OperationInfo *dados =
        invoicecare::InvoiceCareServicesSoap::staticInterfaceInfo().operation(u"ObterDadosNFe");
    // The kind of result is text, but the type must still be the unit's own registered
    // description, again compared by address.
    EXPECT_EQ(dados->resultType, &invoicecare::ObterDadosNFeResult_Info());
    EXPECT_EQ(visilog::VisiLog_Rotas_PRO_WSSoap::staticInterfaceInfo().operation(u"getRotas")->resultKind,
              ValueKind::String);
}

TEST(Servicos, ARequestGoesWithItsPairs) {
    auto request = std::make_unique<pamcard::requestTO>();
    pamcard::responseTO pairs;
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_unique<pamcard::fieldTO>();
        p->Setkey(QString::number(i));
        pairs.push_back(std::move(p));
    }
    // Taken before the array is moved. Moving transfers ownership of the pairs without relocating
    // them, so this pointer can still be used to inspect the second pair inside the request.
    const pamcard::fieldTO *second = pairs[1].get();
    request->Setcontext(QStringLiteral("viagem"));
    // The setter returns the array it replaces. A new request had none, so the first call must
    // hand back an empty one.
    EXPECT_TRUE(request->Setfields(std::move(pairs)).empty());
    EXPECT_EQ(request->fields().size(), 3u);
    // Storing the array makes the request the holder of each pair, which is how a pair knows the
    // object it belongs to.
    EXPECT_EQ(second->holder(), request.get());
    EXPECT_EQ(storedOf(*request), (QStringList{"context", "fields"}));
    // the earlier pairs go back to the caller, free
    pamcard::responseTO earlier = request->Setfields({});
    // All three pairs must come back, and the next line reads the second of them, so a shorter
    // array has to stop the test here.
    ASSERT_EQ(earlier.size(), 3u);
    EXPECT_EQ(earlier[1]->holder(), nullptr);
    // The released pairs can be stored again. Destroying the request afterwards, while it holds
    // them, exercises that teardown; the raw pointer to the second pair must not be used from then
    // on.
    request->Setfields(std::move(earlier));
    request.reset();
}

// Registration must be repeatable on the same registries. The counts are taken after the first
// run, which the constructor performs, and compared after an explicit second one.
TEST(Servicos, ASecondRunAddsNothing) {
    for (const Unit &u : kUnits) {
        SCOPED_TRACE(u.name);
        Registered r(u);
        const auto types = r.types.registrations().size();
        const auto items = r.types.itemNames().size();
        // A copy, so the second run cannot alter the figures it is compared with.
        const auto port = r.port();
        u.registerUnit(r.types, r.interfaces);
        EXPECT_EQ(r.types.registrations().size(), types);
        EXPECT_EQ(r.types.itemNames().size(), items);
        EXPECT_EQ(r.interfaces.registrations().size(), 1u);
        // The method and parameter counts matter chiefly for the card service, expected to stay at
        // 1 and 2; a run that appended again would give 2 and 4.
        EXPECT_EQ(r.port().methods.size(), port.methods.size());
        EXPECT_EQ(r.port().params.size(), port.params.size());
    }
}

} // namespace
