// The three ports: binding, operations with their return names, and the parameter registrations
// per kind of parameter, each in its type's namespace.

#include "TransportTesting.h"

#include "platform/soap/AttributeText.h"

#include <type_traits>

using namespace kf;
using namespace kf::soap;
using namespace kf::transporttest;

namespace {

// Parameters stay the caller's: date-times and decimals by reference, like contracts; the result is
// handed over.
static_assert(std::is_same_v<decltype(&mdfe::IMDFe::AtualizarSituacaoMDFeAquaviario),
                             std::unique_ptr<mdfe::RetornoOfboolean2> (mdfe::IMDFe::*)(
                                 const QString &, mdfe::StatusMDFe, const QString &, const TXSDateTime &,
                                 const QString &, const QString &)>);
// The upload body goes in by const reference, so the caller keeps the bytes, and the assertion
// below fixes their type as an array of quint8.
static_assert(std::is_same_v<decltype(&mdfe::IMDFe::EnviarArquivoXMLMDFe),
                             std::unique_ptr<mdfe::RetornoOfstring2> (mdfe::IMDFe::*)(const mdfe::StreamBody &)>);
static_assert(std::is_same_v<mdfe::StreamBody, TValueArray<quint8>>);
static_assert(std::is_abstract_v<cte::ICTe> && std::is_base_of_v<IInvokable, cte::ICTe>);
static_assert(std::is_base_of_v<IInvokable, nfe::INFe> && std::is_base_of_v<IInvokable, mdfe::IMDFe>);

// What is expected of one port. The names first and last pin both ends of its operation list, so a
// reordering there fails even when the count still matches.
struct PortCase {
    const char *name, *guid;
    std::size_t operations;
    const char *first, *last;
};

// The rows follow the order of kUnits, because the test below pairs the two tables by index. A
// unit moved in one table alone would be compared with another port's row.
const PortCase kPorts[] = {
    {"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", 11, "BuscarMDFes", "AtualizarSituacaoMDFeAquaviario"},
    {"INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", 34, "BuscarNotasFiscaisVinculadas", "VincularNotaFiscal"},
    {"ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", 42, "BuscarAverbacaoCTes", "EnviarCTe"},
};

// Compares the port's static description with what registration stored for it: binding texts and
// options first, then the methods one by one in the order of the description.
TEST(Portas, TheBindingAndEveryOperationsReturn) {
    for (std::size_t i = 0; i < std::size(kUnits); ++i) {
        const PortCase &c = kPorts[i];
        SCOPED_TRACE(c.name);
        Registered r(kUnits[i]);
        const InterfaceRegistration port = r.port();
        const InterfaceInfo &info = kUnits[i].port();
        EXPECT_STREQ(info.name, c.name);
        EXPECT_STREQ(info.guid, c.guid);
        EXPECT_EQ(port.unit, QString::fromLatin1(kUnits[i].name));
        EXPECT_EQ(port.nameSpace, "http://tempuri.org/");
        EXPECT_EQ(port.wsdlEncoding, "utf-8");
        EXPECT_EQ(port.doc, "");
        EXPECT_EQ(port.extName, "");
        // The stored action is a template. The next check has soapAction put the operation's name
        // in place of the marker, so for IMDFe the result ends in
        // /IMDFe/AtualizarSituacaoMDFeAquaviario.
        EXPECT_EQ(port.defaultSOAPAction, "http://tempuri.org/" + QString::fromLatin1(c.name) + "/%operationName%");
        EXPECT_EQ(port.registeredOptions, std::set<TIntfInvokeOption>{ioDocument});
        EXPECT_EQ(port.soapAction(QString::fromLatin1(c.last)),
                  "http://tempuri.org/" + QString::fromLatin1(c.name) + "/" + c.last);
        // Both counts are asserted before front, back and the paired index k are used; a shorter
        // list would be read past its end.
        ASSERT_EQ(info.operations.size(), c.operations);
        ASSERT_EQ(port.methods.size(), c.operations);
        EXPECT_STREQ(info.operations.front().name, c.first);
        EXPECT_STREQ(info.operations.back().name, c.last);
        for (std::size_t k = 0; k < port.methods.size(); ++k) {
            const MethodRegistration &m = port.methods[k];
            SCOPED_TRACE(m.internalName.toStdString());
            EXPECT_EQ(m.internalName, QString::fromLatin1(info.operations[k].name));
            EXPECT_EQ(m.externalName, "");
            // The return name is kept as attribute text: BuscarMDFes gives
            // [ReturnName="BuscarMDFesResult"].
            EXPECT_EQ(m.returnName, "[ReturnName=\"" + m.internalName + "Result\"]");
            EXPECT_EQ(m.xmlOptions, 5u);
            const auto params = port.paramsOf(m.internalName);
            // Calling back on an empty list is undefined, so an operation with no registration at
            // all ends the test here.
            ASSERT_FALSE(params.empty());
            // The result is registered after the operation's other parameters, under the method's
            // name with Result appended.
            EXPECT_EQ(params.back().internalParamName, m.internalName + "Result");
            EXPECT_EQ(params.back().nameSpace, "[Namespace=\"" + kBase + "ZEV.WebService\"]");
            EXPECT_EQ(params.back().xmlOptions, 4u);
        }
    }
}

// Linear search by method and parameter name; null means the parameter was not registered, which
// the tests below treat as a valid outcome. The pointer leads into port.params, so callers keep
// the registration in a local variable for as long as they use it.
const ParamRegistration *find(const InterfaceRegistration &port, const char *method, const char *name) {
    for (const ParamRegistration &p : port.params)
        if (p.methodName == QLatin1String(method) && p.internalParamName == QLatin1String(name)) return &p;
    return nullptr;
}

TEST(Portas, OneParameterOfEachKind) {
    Registered mdfe(kUnits[0]), nfe(kUnits[1]), cte(kUnits[2]);
    // When registered is false the search must return null, and nameSpace and flags are not looked
    // at.
    struct Case {
        const Registered &unit;
        const char *method, *param;
        bool registered;
        QString nameSpace;
        unsigned flags;
    };
    const QString enumeradores = "[Namespace=\"" + kBase + "Dominio.ObjetosDeValor.Embarcador.Enumeradores\"]";
    const QString message = "[Namespace=\"" + kMessage + "\"]";
    const Case cases[] = {
        // the date-time of the waterway MDF-e and the decimal of the container pickup: not registered
        {mdfe, "AtualizarSituacaoMDFeAquaviario", "dataEvento", false, "", 0},
        {nfe, "EnvioNFeColeta", "taraContainer", false, "", 0},
        // the delivery date of a receipt image: nillable with no namespace
        {nfe, "EnviarImagemCanhoto", "dataEntregaNotaCliente", true, "", 4},
        {mdfe, "AtualizarSituacaoMDFeAquaviario", "chaveMDFe", true, "", 4},
        {mdfe, "BuscarMDFes", "tipoDocumentoRetorno", true, enumeradores, 0},
        {cte, "BuscarCTes", "tipoDocumentoRetorno", true, enumeradores, 0},
        {mdfe, "AtualizarSituacaoMDFeAquaviario", "statusMDFe", true,
         "[Namespace=\"" + kBase + "Dominio.Enumeradores\"]", 0},
        {mdfe, "BuscarMDFes", "inicio", false, "", 0},
        // the six uploads: the message namespace alone, no flags
        {mdfe, "EnviarArquivoXMLMDFe", "arquivo", true, message, 0},
        {nfe, "EnviarArquivoXMLNFe", "arquivo", true, message, 0},
        {nfe, "EnviarXMLNotaFiscal", "arquivo", true, message, 0},
        {nfe, "EnviarStreamImagemCanhoto", "imagem", true, message, 0},
        {nfe, "EnviarStreamImagemOcorrencia", "imagem", true, message, 0},
        {cte, "EnviarArquivoXMLCTe", "arquivo", true, message, 0},
        // arrays with their item names
        {cte, "IntegrarDadosCTesAnteriores", "Ctes", true,
         "[Namespace=\"" + kBase + "Dominio.ObjetosDeValor.Embarcador.CTe\", ArrayItemName=\"CTe\"]", 4},
        {nfe, "BuscarNotasPorNumeroCarga", "numerosCarga", true,
         "[Namespace=\"" + kArrays + "\", ArrayItemName=\"string\"]", 4},
        {mdfe, "SolicitarEmissaoMDFe", "mdfeManual", true,
         "[Namespace=\"" + kBase + "Dominio.ObjetosDeValor.WebService.MDFe\"]", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.method) + "." + c.param);
        const InterfaceRegistration port = c.unit.port();
        const ParamRegistration *p = find(port, c.method, c.param);
        // Checks presence and absence alike: a parameter expected to be missing fails here if
        // someone registers it.
        ASSERT_EQ(p != nullptr, c.registered);
        if (!p) continue;
        EXPECT_EQ(p->nameSpace, c.nameSpace);
        EXPECT_EQ(p->xmlOptions, c.flags);
        EXPECT_EQ(p->externalParamName, "");
    }
    // The date-time has no registration of its own, as the first row shows, but the operation's
    // description still carries it. It is the fourth argument of the method, hence index 3.
    const OperationInfo *evento = kUnits[0].port().operation(u"AtualizarSituacaoMDFeAquaviario");
    ASSERT_NE(evento, nullptr);
    EXPECT_EQ(evento->params[3].kind, ValueKind::DateTime);
    const OperationInfo *upload = kUnits[0].port().operation(u"EnviarArquivoXMLMDFe");
    ASSERT_NE(upload, nullptr);
    ASSERT_EQ(upload->params.size(), 1u);
    EXPECT_EQ(upload->params[0].kind, ValueKind::Array);
    // The cast relies on the kind checked just above. An item kind of Byte matches the quint8 of
    // StreamBody.
    EXPECT_EQ(static_cast<const ArrayInfo *>(upload->params[0].type)->itemKind, ValueKind::Byte);
}

// Every registered parameter stands in the namespace its type has in the unit; built-ins in none.
TEST(Portas, EveryParameterInItsTypesNamespace) {
    // Goes from the static description to the registry: each described parameter that has a
    // registration is compared with the namespace under which its type was registered, then the
    // operation's result likewise.
    for (const Unit &u : kUnits) {
        SCOPED_TRACE(u.name);
        Registered r(u);
        const InterfaceRegistration port = r.port();
        // Counts the registered parameters compared, for the closing sum.
        int checked = 0;
        for (const OperationInfo &op : u.port().operations) {
            for (const ParamInfo &p : op.params) {
                const ParamRegistration *reg = find(port, op.name, p.name);
                if (!reg) continue;
                SCOPED_TRACE(std::string(op.name) + "." + p.name);
                const QString ns = AttributeValue(reg->nameSpace, QStringLiteral("Namespace"));
                // Stays empty for built-in kinds, so a namespace on one of those fails the
                // comparison.
                QString expected;
                if (p.kind == ValueKind::Object || p.kind == ValueKind::Enumeration || p.kind == ValueKind::Array) {
                    // Contracts are found through their class information, enumerations and arrays
                    // through the type pointer. The unit's name goes into both lookups.
                    const auto t = p.kind == ValueKind::Object
                                       ? r.types.lookup(*p.objectClass(), QString::fromLatin1(u.name))
                                       : r.types.lookup(*p.type, QString::fromLatin1(u.name));
                    ASSERT_TRUE(t);
                    expected = t->uri;
                }
                EXPECT_EQ(ns, expected);
                ++checked;
            }
            const ParamRegistration *result = find(port, op.name, (std::string(op.name) + "Result").c_str());
            ASSERT_NE(result, nullptr);
            const auto t = r.types.lookup(*op.resultClass(), QString::fromLatin1(u.name));
            ASSERT_TRUE(t);
            EXPECT_EQ(AttributeValue(result->nameSpace, QStringLiteral("Namespace")), t->uri);
        }
        // Accounts for the whole list: registrations are the compared parameters plus one result
        // per operation. For WSMDFe, 28 registrations less 11 results leave 17 parameters. A
        // registration with no counterpart in the description would break the sum.
        EXPECT_EQ(checked + int(u.port().operations.size()), int(port.params.size()));
    }
}

} // namespace
