// The trip-registration service's two client units: one set of registrations each, in each unit's
// own order, over one set of contracts.

#include "platform/soap/AttributeText.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/SoapErrors.h"
#include "tests/platform/soap/SoapTesting.h"
#include "platform/soap/TypeRegistry.h"
#include "soap/transport/ApisulLog.h"
#include "soap/transport/ApisulLogProd.h"
#include "soap/transport/generated/ApisulLogPorts.h"
#include "soap/transport/generated/ApisulLogProdPorts.h"
#include "soap/transport/generated/ApisulLogProdSchema.h"
#include "soap/transport/generated/ApisulLogSchema.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <type_traits>

using namespace kf;
using namespace kf::soap;
using kf::soaptest::namesOf;
using kf::soaptest::storedOf;

namespace {

// Tests two client units that register the same contracts, each in its own order. A table
// describes the units, and a helper runs one unit's registration into registries of its own, so no
// test sees another's entries or the process-wide registry. The first tests check counts, names
// and namespaces per unit, then compare the two units as sets, with unit name and order left out.
// The later ones build contract objects and follow their ownership: a list moved into an object
// belongs to it, and replacing the list gives it back.
const QString kBase = QStringLiteral("http://schemas.datacontract.org/2004/07/");

// What differs between the units, held as function pointers so that one loop can test both. The
// two names at the end are what each unit registers first of its kind.
struct Unit {
    const char *name;
    void (*registerUnit)(TRemotableTypeRegistry &, TInvokableClassRegistry &);
    const InterfaceInfo &(*port)();
    QString (*unitNamespace)(const char *);
    const char *firstArray, *firstClass;
};

// The position matters: the parameter test takes entry 0 as the apisul unit, and the comparison
// test keeps one set per index.
const Unit kUnits[] = {
    {"ApisulLog", &apisul::RegisterApisulLog, &apisul::ISMP::staticInterfaceInfo, &apisul::UnitNamespace,
     "ArrayOfPreSMPPontoModeloIntegracao", "BaseModeloIntegracao2"},
    {"ApisulLogProd", &apisulprod::RegisterApisulLogProd, &apisulprod::ISMP::staticInterfaceInfo,
     &apisulprod::UnitNamespace, "ArrayOfPreSMPVeiculoModeloIntegracao", "BuscaSMPPlanoViagemModeloIntegracao2"},
};

// One unit registered into two fresh registries. The work is done in the constructor's body, when
// both registries already exist although they are declared after the unit. The unit is kept by
// reference and must outlive this object, as the entries of kUnits do.
struct Registered {
    explicit Registered(const Unit &registering) : unit(registering) { registering.registerUnit(types, interfaces); }
    // A port that is not registered gives an empty registration, so the comparisons in the tests
    // fail on it without a bad access.
    InterfaceRegistration port() const {
        auto r = interfaces.lookup(unit.port(), QString::fromLatin1(unit.name));
        return r ? *r : InterfaceRegistration{};
    }
    const Unit &unit;
    TRemotableTypeRegistry types;
    TInvokableClassRegistry interfaces;
};

// The second unit's contracts are the first's; its port is a namesake with the same identifier.
static_assert(std::is_same_v<apisulprod::SMPModeloIntegracao2, apisul::SMPModeloIntegracao2>);
// Fixes the signature at compile time: the caller owns the returned object, the list is only read,
// and the two integers differ in width, so exchanging them would not compile.
static_assert(std::is_same_v<decltype(&apisul::ISMP::InserePontoSMP),
                             std::unique_ptr<apisul::RetornoInserePontoSMP2> (apisul::ISMP::*)(
                                 qint32, const apisul::ArrayOfSMPPontoModeloIntegracao &, qint64)>);

TEST(Apisul, EachUnitsRegistrations) {
    for (const Unit &u : kUnits) {
        SCOPED_TRACE(u.name);
        Registered r(u);
        const InterfaceRegistration port = r.port();
        EXPECT_STREQ(u.port().name, "ISMP");
        EXPECT_STREQ(u.port().guid, "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}");
        EXPECT_EQ(port.nameSpace, "http://tempuri.org/");
        EXPECT_EQ(port.wsdlEncoding, "utf-8");
        EXPECT_EQ(port.defaultSOAPAction, "http://tempuri.org/ISMP/%operationName%");
        // The operation name takes the place of %operationName% in the default action.
        EXPECT_EQ(port.soapAction("InserePreSMP"), "http://tempuri.org/ISMP/InserePreSMP");
        EXPECT_EQ(port.registeredOptions, std::set<TIntfInvokeOption>{ioDocument});
        EXPECT_EQ(port.methods.size(), 12u);
        EXPECT_EQ(port.params.size(), 23u);
        std::size_t arrays = 0, classes = 0, elementClasses = 0;
        for (const auto &t : r.types.registrations()) {
            EXPECT_EQ(t.unit, QString::fromLatin1(u.name));
            EXPECT_FALSE(t.isScalar);
            EXPECT_EQ(t.multiRef, ocDefault);
            if (t.info->kind == TypeKind::Array) {
                ++arrays;
                EXPECT_EQ(t.extName, "");
            } else {
                // Fatal, as the cast below needs a ClassInfo; it also shows that the units
                // register nothing besides arrays and classes.
                ASSERT_EQ(t.info->kind, TypeKind::Class);
                ++classes;
                const auto *c = static_cast<const ClassInfo *>(t.info);
                elementClasses += c->isElementClass;
                // type classes carry the XML name as external name; element classes are it
                EXPECT_EQ(t.xmlName() + (c->isElementClass ? "" : "2"), t.name);
            }
        }
        EXPECT_EQ(arrays, 19u);
        EXPECT_EQ(classes, 88u);
        // Half of the 88 classes, so type classes and element classes are equal in number.
        EXPECT_EQ(elementClasses, 44u);
        EXPECT_EQ(r.types.itemNames().size(), 29u);
        // how each unit's order begins
        const auto all = r.types.registrations();
        // An array opens the registrations in both units; the first class comes later and has to
        // be searched for.
        EXPECT_EQ(all.front().name, QString::fromLatin1(u.firstArray));
        for (const auto &t : all)
            if (t.info->kind == TypeKind::Class) {
                EXPECT_EQ(t.name, QString::fromLatin1(u.firstClass));
                // Only the first class matters; without the break the later ones would be compared
                // with it too.
                break;
            }
    }
}

using TypeKey = std::tuple<const TypeInfo *, QString, QString, QString, bool, int>;
using ItemKey = std::tuple<const ClassInfo *, QString, QString>;
using ParamKey = std::tuple<QString, QString, QString, QString, unsigned>;

// The keys leave out the unit name and the sets leave out the order, the two things in which the
// units may differ. A type is keyed by its TypeInfo pointer, so both units must register the very
// same type objects and not merely equal ones.
TEST(Apisul, BothUnitsMakeTheSameRegistrationsUnitAside) {
    std::set<TypeKey> types[2];
    std::set<ItemKey> items[2];
    std::set<ParamKey> params[2];
    std::set<std::tuple<QString, QString, QString, unsigned>> methods[2];
    for (int i = 0; i < 2; ++i) {
        Registered r(kUnits[i]);
        for (const auto &t : r.types.registrations())
            types[i].insert({t.info, t.uri, t.name, t.extName, t.isScalar, int(t.multiRef)});
        for (const auto &n : r.types.itemNames()) items[i].insert({n.info, n.internalName, n.externalName});
        const InterfaceRegistration port = r.port();
        for (const auto &m : port.methods)
            methods[i].insert({m.internalName, m.externalName, m.returnName, m.xmlOptions});
        for (const auto &p : port.params)
            params[i].insert({p.methodName, p.internalParamName, p.externalParamName, p.nameSpace, p.xmlOptions});
        // The 19 arrays and 88 classes. As a set drops equal keys, the full number also shows that
        // no registration was made twice.
        EXPECT_EQ(types[i].size(), 107u);
        EXPECT_EQ(items[i].size(), 29u);
    }
    EXPECT_EQ(types[0], types[1]);
    EXPECT_EQ(items[0], items[1]);
    EXPECT_EQ(methods[0], methods[1]);
    EXPECT_EQ(params[0], params[1]);
}

TEST(Apisul, TheOperationsParameters) {
    Registered r(kUnits[0]);
    const InterfaceRegistration port = r.port();
    // Finds a registered parameter by method and name, or gives nullptr. The result points into
    // port.params, so port has to stay alive and unchanged.
    auto param = [&](const char *method, const char *name) -> const ParamRegistration * {
        for (const ParamRegistration &p : port.params)
            if (p.methodName == QLatin1String(method) && p.internalParamName == QLatin1String(name)) return &p;
        return nullptr;
    };
    const ParamRegistration *list = param("InserePontoSMP", "listPontoSMP");
    ASSERT_NE(list, nullptr);
    // The field holds attribute text and not a bare namespace: for a list it carries the item name
    // as well. AttributeValue takes one value out of it in the checks below.
    EXPECT_EQ(list->nameSpace, "[Namespace=\"" + kBase +
                                   "ApisulLog.Integracao.Modelo\", "
                                   "ArrayItemName=\"SMPPontoModeloIntegracao\"]");
    // Not each parameter of an operation is registered: this one and the token of the operations
    // are absent, and that absence is tested.
    EXPECT_EQ(param("InserePontoSMP", "idSMP"), nullptr);
    for (const MethodRegistration &m : port.methods) {
        SCOPED_TRACE(m.internalName.toStdString());
        EXPECT_EQ(param(m.internalName.toLatin1().constData(), "token"), nullptr);
        // For InserePreSMP this is the text [ReturnName="InserePreSMPResult"], the name under
        // which the result is also found among the parameters.
        EXPECT_EQ(m.returnName, "[ReturnName=\"" + m.internalName + "Result\"]");
        EXPECT_EQ(m.xmlOptions, unsigned(efOptional | efNillable));
    }
    EXPECT_EQ(port.paramsOf("BuscaListaSMP").size(), 1u);
    EXPECT_EQ(AttributeValue(param("AtualizaPreSMPCarregamento", "preSMPModeloIntegracao")->nameSpace, "Namespace"),
              kBase + "ApisulLog.Integracao.Modelo");
    EXPECT_EQ(AttributeValue(param("ReprogramaSMP", "reprogramacaoModeloIntegracao")->nameSpace, "Namespace"),
              kBase + "ApisulLog.Integracao.Modelo");
    EXPECT_EQ(AttributeValue(param("CancelaSMP", "cancelaSMPModeloIntegracao")->nameSpace, "Namespace"),
              kBase + "ApisulLog.Integracao.Modelo.Chamada");
    EXPECT_EQ(AttributeValue(param("InserePreSMP", "preSMP")->nameSpace, "Namespace"),
              kBase + "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP");
    EXPECT_EQ(AttributeValue(param("InserePreSMP", "InserePreSMPResult")->nameSpace, "Namespace"),
              kBase + "ApisulLog.Negocio.Integracao.Modelo.Retorno");
    // every registered parameter and result in its type's namespace, nillable
    const InterfaceInfo &info = kUnits[0].port();
    for (const ParamRegistration &p : port.params) {
        SCOPED_TRACE((p.methodName + "." + p.internalParamName).toStdString());
        const OperationInfo *op = info.operation(p.methodName);
        ASSERT_NE(op, nullptr);
        // Starts from the result type and is replaced if the name matches one of the operation's
        // parameters. A registered result, such as InserePreSMPResult, matches none and so keeps
        // the result type.
        const char *typeName = op->resultTypeName;
        for (const ParamInfo &a : op->params)
            if (p.internalParamName == QLatin1String(a.name)) typeName = a.typeName;
        // The expected namespace comes from the unit's own mapping of type names, so registrations
        // and mapping cannot drift apart unnoticed.
        EXPECT_EQ(AttributeValue(p.nameSpace, "Namespace"), apisul::UnitNamespace(typeName));
        EXPECT_EQ(p.xmlOptions, unsigned(efNillable));
    }
}

TEST(Apisul, ElementsAndBases) {
    // The order is part of the check. It is not alphabetical over the whole list, since
    // MensagensErro and TransacaoOk stand before MensagensAviso.
    EXPECT_EQ(namesOf(apisul::RetornoInserePontoSMP2::staticClassInfo()),
              (QStringList{"MensagensErro", "TransacaoOk", "MensagensAviso", "MensagensSucesso"}));
    const QStringList ponto = namesOf(apisul::SMPPontoModeloIntegracao2::staticClassInfo());
    const QStringList reprogramacao = namesOf(apisul::SMPPontoReprogramacaoModeloIntegracao2::staticClassInfo());
    ASSERT_EQ(ponto.size(), 23);
    // The same 23 elements in the same order with StatusPonto at the end, 24 in all.
    EXPECT_EQ(reprogramacao, ponto + QStringList{"StatusPonto"});
    EXPECT_TRUE(
        apisul::SMPModeloIntegracao2::staticClassInfo().inheritsFrom(apisul::BaseModeloIntegracao2::staticClassInfo()));
    EXPECT_TRUE(apisul::RetornoInsereSMP2::staticClassInfo().inheritsFrom(apisul::RetornoModelo2::staticClassInfo()));
    // ordinal order: capitals first
    const QStringList veiculo = namesOf(apisul::VeiculoModeloIntegracao2::staticClassInfo());
    // Compared by character code, N comes before l, so ANTT precedes Altura; a comparison that
    // ignored case would turn them round. In the next pair T comes before e in the same way.
    EXPECT_LT(veiculo.indexOf("ANTT"), veiculo.indexOf("Altura"));
    EXPECT_LT(ponto.indexOf("IdTipoPontoSMP"), ponto.indexOf("Identificador"));
    // every element optional: a new object stores none, a written one only what was written
    for (const ClassInfo *c : apisul::UnitTypeClasses()) {
        SCOPED_TRACE(c->name);
        // Creates an object from its ClassInfo alone, so a type class added to the unit is covered
        // without a change here. The object lives until the end of the statement.
        EXPECT_TRUE(storedOf(*c->create()).isEmpty());
        for (const PropertyInfo *p : c->properties()) EXPECT_TRUE(p->isOptional()) << p->name;
    }
    apisul::SMPResumidaModeloIntegracao2 resumo;
    // Zero is written on purpose as a value like any other: the element is stored because it was
    // set, not because it differs from a default.
    resumo.SetNumeroSMP(0);
    EXPECT_EQ(storedOf(resumo), QStringList{"NumeroSMP"});
}

TEST(Apisul, DocumentsNestedThreeDeepGoWithTheirPoint) {
    auto ponto = std::make_unique<apisul::SMPPontoModeloIntegracao2>();
    apisul::ArrayOfSMPPontoDocumentoSMPModeloIntegracao top;
    top.push_back(std::make_unique<apisul::SMPPontoDocumentoSMPModeloIntegracao2>());
    // Raw pointers are taken before the lists are moved. Moving a vector of unique_ptr leaves the
    // objects where they are, so first and second stay valid as long as ponto lives.
    auto *first = top.back().get();
    apisul::ArrayOfSMPPontoDocumentoSMPModeloIntegracao middle;
    middle.push_back(std::make_unique<apisul::SMPPontoDocumentoSMPModeloIntegracao2>());
    auto *second = middle.back().get();
    apisul::ArrayOfSMPPontoDocumentoSMPModeloIntegracao bottom;
    bottom.push_back(std::make_unique<apisul::SMPPontoDocumentoSMPModeloIntegracao2>());
    bottom.back()->SetValor(std::make_unique<TXSDecimal>(QStringLiteral("10.5")));
    // Built from the inside out: bottom goes into second, middle with second into first, and top
    // with first into the point.
    second->SetListDocumentoSMP(std::move(bottom));
    first->SetListDocumentoSMP(std::move(middle));
    ponto->SetDocumentos(std::move(top));
    // The holder is the object whose list an element was moved into, one step up and not the
    // outermost owner.
    EXPECT_EQ(second->holder(), first);
    EXPECT_EQ(first->holder(), ponto.get());
    // a document cannot hold the document that holds it
    apisul::ArrayOfSMPPontoDocumentoSMPModeloIntegracao loop;
    loop.emplace_back(first);
    // The point holds first and first holds second, so giving first to second would close a ring
    // in which each owns the other. The setter has to refuse it with EInvalidOwnership.
    EXPECT_THROW(second->SetListDocumentoSMP(std::move(loop)), EInvalidOwnership);
    // Deletes the point while the nested documents still belong to it, so the clean-up of the
    // whole chain runs inside the test.
    ponto.reset();
}

// Fills an SMP with four lists, some with objects of their own inside, to follow ownership over
// several levels. In each step the object is completed through back() before its list is moved
// away, because the local vector no longer holds it afterwards.
TEST(Apisul, AnSMPGoesWithItsDriversPointsTrackersAndVehicles) {
    auto smp = std::make_unique<apisul::SMPModeloIntegracao2>();
    apisul::ArrayOfMotoristaModeloIntegracao motoristas;
    motoristas.push_back(std::make_unique<apisul::MotoristaModeloIntegracao2>());
    motoristas.back()->SetDataInclusao(std::make_unique<TXSDateTime>());
    smp->SetMotoristas(std::move(motoristas));
    apisul::ArrayOfSMPPontoModeloIntegracao pontos;
    pontos.push_back(std::make_unique<apisul::SMPPontoModeloIntegracao2>());
    pontos.back()->SetJanelaFinal(std::make_unique<TXSDateTime>());
    apisul::ArrayOfSMPPontoCargaModeloIntegracao cargas;
    cargas.push_back(std::make_unique<apisul::SMPPontoCargaModeloIntegracao2>());
    cargas.back()->SetValorCarga(std::make_unique<TXSDecimal>(QStringLiteral("1200.00")));
    pontos.back()->SetCargas(std::move(cargas));
    smp->SetPontos(std::move(pontos));
    apisul::ArrayOfRastreadorModeloIntegracao rastreadores;
    rastreadores.push_back(std::make_unique<apisul::RastreadorModeloIntegracao2>());
    smp->SetRastreadores(std::move(rastreadores));
    apisul::ArrayOfVeiculoModeloIntegracao veiculos;
    veiculos.push_back(std::make_unique<apisul::VeiculoModeloIntegracao2>());
    // A vehicle has trackers of its own, apart from the list in the SMP, so the same element type
    // occurs at two depths.
    apisul::ArrayOfRastreadorModeloIntegracao proprios;
    proprios.push_back(std::make_unique<apisul::RastreadorModeloIntegracao2>());
    veiculos.back()->SetRastreadores(std::move(proprios));
    smp->SetVeiculos(std::move(veiculos));
    // Only the four lists written above are stored; the other elements of the SMP stay out
    // although the object exists.
    EXPECT_EQ(storedOf(*smp), (QStringList{"Motoristas", "Pontos", "Rastreadores", "Veiculos"}));
    // writing over an element hands the earlier objects back, free, to the caller
    apisul::ArrayOfVeiculoModeloIntegracao earlier = smp->SetVeiculos({});
    // Fatal, since the checks below index into the list.
    ASSERT_EQ(earlier.size(), 1u);
    // No holder any more: the vehicle now belongs to the local list alone and must not be freed
    // together with the SMP.
    EXPECT_EQ(earlier[0]->holder(), nullptr);
    // Only the outer link is cut. The vehicle still holds its tracker, so what is handed back is
    // complete.
    EXPECT_EQ(earlier[0]->Rastreadores()[0]->holder(), earlier[0].get());
    // The SMP goes first and the returned vehicle lives on until the end of the test, so a vehicle
    // still owned by both would be freed twice.
    smp.reset();
}

TEST(Apisul, ASecondRunAddsNothing) {
    for (const Unit &u : kUnits) {
        SCOPED_TRACE(u.name);
        // The constructor makes the first run; the sizes taken next are the state that the second
        // run must leave as it is.
        Registered r(u);
        const auto types = r.types.registrations().size();
        const auto items = r.types.itemNames().size();
        // Runs again into the same registries. Appending without a check would double the lists,
        // for instance from 12 methods to 24.
        u.registerUnit(r.types, r.interfaces);
        EXPECT_EQ(r.types.registrations().size(), types);
        EXPECT_EQ(r.types.itemNames().size(), items);
        // Reads the port anew, since port() returns a copy and an earlier one would not show what
        // the second run did.
        EXPECT_EQ(r.port().methods.size(), 12u);
        EXPECT_EQ(r.port().params.size(), 23u);
    }
}

} // namespace
