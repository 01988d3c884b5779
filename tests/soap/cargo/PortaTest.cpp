// The port ICargas: its run-time description and its binding in the registry after library load.

#include "CargoTesting.h"
#include "soap/cargo/generated/WSCargasPorts.h"

#include <type_traits>

using namespace kf;
using namespace kf::soap;
namespace cargo = kf::soap::cargo;

namespace {

// Checks the ICargas port from two sides: the static InterfaceInfo that describes its operations,
// and the InterfaceRegistration that the registry holds for it. The suite runs InitializeWSCargas
// once, then SetUp looks the port up and copies the registration into the fixture for the test to
// read. The operation list below is the yardstick for both, position by position, so an operation
// added, dropped or moved must change there too. Signatures are checked at compile time, ahead of
// any test.
const QString kDc = QStringLiteral("http://schemas.datacontract.org/2004/07/");

// The operations in the interface's order.
const char *const kOperations[] = {
    "GerarEncaixeRetira",
    "AtualizarPLPeObejtoPostalCorreios",
    "RecebimentoBooking",
    "SolicitarPreCalculoCarga",
    "InformarRotaCarga",
    "IntegrarValePedagioCarga",
    "InformarDadosTransporteCarga",
    "InformarEmbarqueContainer",
    "GerarCarregamento",
    "AjustarDatasPedido",
    "CallbackIntegracaoBooking",
    "SalvarDocumentoTransporte",
    "AdicionarCargaCompleta",
    "EnviarCancelamentoCarga",
    "EnviarCargaDocumentos",
    "ConfirmarFrete",
    "InformarSeparacaoMercadoria",
    "SalvarNavioViagemDirecao",
    "AlterarQuantidadeContainerBooking",
    "BuscarCargasPorTransportador",
    "BuscarCargasPorTransportadorV2",
    "ConfirmarIntegracaoCargaTransportador",
    "EncerrarCarga",
    "BuscaTiposDeOperacao",
    "BuscarModelosVeiculares",
    "BuscarTiposDeCargaEmbarcador",
    "ConsultarCargaAtivaPorNumero",
    "AtualizarPedido",
    "AdicionarCarga",
    "AdicionarAgrupamentoDeCargas",
    "AgruparCargas",
    "AtualizarCarga",
    "AtualizarValorFrete",
    "AtualizarStatusPreCarga",
    "AtualizarRolagemCarga",
    "BuscarCarga",
    "BuscarCargasAgrupadasAguardandoIntegracao",
    "ConfirmarIntegracaoCargasAgrupadas",
    "BuscarSituacaoCarga",
    "BuscarDocumentacao",
    "BuscarDocumentacoesPendentesIntegracao",
    "BuscarCargasPendentesIntegracao",
    "BuscarCargasRedespachoPendenteIntegracao",
    "AdicionarPedido",
    "TransferirPedidoEntreCargas",
    "RemoverPedido",
    "ConfirmarIntegracaoCarga",
    "FecharCarga",
    "AverbarCarga",
    "BloquearCancelamentoCarga",
    "InformarSinitroAvariaCarga",
    "BuscarCargasAguardandoConfirmacaoCancelamento",
    "ConfirmarRecebimentoCancelamentoCarga",
    "SolicitarCancelamentoDaCarga",
    "SolicitarCancelamentoDosDocumentosDaCarga",
    "SolicitarCancelamentoDoPedido",
    "ConsultarDetalhesCancelamentoDaCarga",
    "ConsultarDetalhesCancelamentoDocumentosDaCarga",
    "ConsultarRateioFreteProdutos",
    "BuscarCargaPorCodigosIntegracao",
    "BuscarResumoCargaPorCodigosIntegracao",
    "BuscarCarregamentoEmMontagemPendenteIntegracao",
    "BuscarCarregamentosPendentesIntegracao",
    "BuscarPreCarga",
    "ConfirmarIntegracaoCarregamento",
    "ConfirmarIntegracaoCarregamentoEmMontagem",
    "VincularCargas",
    "BloquearCargaFilaCarregamento",
    "LiberarCargaFilaCarregamento",
    "LiberarEmissaoSemNFe",
    "SolicitarEnvioEmailDocumentosDaCarga",
    "ConfirmarImpressaoCarga",
    "ConfirmarIntegracaoCargaComCanhotosDigitalizados",
    "AlterarNumeroCarga",
    "RemoverOutrosNumerosCarga",
    "ConsultarCargaPedido",
    "InformarInicioViagemCarga",
    "BuscarCargasCanceladasPorTransportador",
    "ConfirmarIntegracaoCancelamentoTransportador",
    "BuscarDiarioBordo",
    "AlterarPedido",
    "AtualizarModeloVeicularCarga",
    "BuscarReciboValePedagio",
    "BuscarListaReciboValePedagio",
    "BuscarDocumentoCIOT",
    "ConsultarAlteracoesPedidosFinalizadas",
    "BuscarCargasComCanhotosDigitalizados",
    "CriarFaixaTemperatura",
    "AtualizarFaixaTemperatura",
    "BuscarEDINotfisCargas",
    "BuscarAgrupamentoCarga",
    "ConfirmarConsultaAlteracoesPedidosFinalizadas",
    "BuscarCargaPedidoDestinado",
    "BuscarDetalhesValePedagio",
    "ConfirmarIntegracaoCargaPedidoDestinado",
    "DisponibilizarCargaPedidosDestinadoParaSeparacao",
    "BuscarCargaPorTransportador",
    "SalvarProduto",
    "IniciarViagem",
    "FinalizarViagem",
    "AtualizarPrevisaoEntrega",
};

// Parameters stay the caller's (passed by reference); the result is handed over.
static_assert(std::is_same_v<decltype(&cargo::ICargas::GerarEncaixeRetira),
                             std::unique_ptr<cargo::RetornoOfArrayOfProtocolosVQbIXuKl2> (cargo::ICargas::*)(
                                 const cargo::Carregamento4 &)>);
// Numbers and the enumeration go by value, strings and the decimal by const reference. A changed
// type or a swapped pair of unlike parameters stops the build here; two neighbouring qint32 could
// trade places unnoticed.
static_assert(std::is_same_v<decltype(&cargo::ICargas::AverbarCarga),
                             std::unique_ptr<cargo::RetornoOfboolean2> (cargo::ICargas::*)(
                                 qint32, qint32, const QString &, qint32, const QString &, cargo::FormaAverbacaoCTE,
                                 const kf::soap::TXSDecimal &)>);
// An abstract ICargas can be used only through a class that implements its operations.
static_assert(std::is_abstract_v<cargo::ICargas> && std::is_base_of_v<IInvokable, cargo::ICargas>);

// Fixture holding the registered port. It reads InvRegistry(), not registries of the test's own,
// because the binding made by InitializeWSCargas is what these tests are about.
class Porta : public ::testing::Test {
protected:
    // Must come before the first lookup in SetUp. Running it again after another suite has done so
    // adds no registrations.
    static void SetUpTestSuite() { cargo::InitializeWSCargas(); }
    void SetUp() override {
        auto r = InvRegistry().lookup(cargo::ICargas::staticInterfaceInfo(), "WSCargas");
        // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
        // port.
        ASSERT_TRUE(r);
        port = *r;
    }
    // Finds a parameter by operation and internal name with a linear search; the first match wins.
    // The pointer leads into port.params and holds as long as that list is left alone. A null
    // result means the parameter has no registration, which is itself an expected outcome for
    // plain parameters.
    const ParamRegistration *param(const QString &method, const QString &name) const {
        for (const ParamRegistration &p : port.params)
            if (p.methodName == method && p.internalParamName == name) return &p;
        return nullptr;
    }
    // A copy taken afresh for each test.
    InterfaceRegistration port;
};

// The name and GUID come from the static description, the rest from the registration.
TEST_F(Porta, TheBinding) {
    const InterfaceInfo &info = cargo::ICargas::staticInterfaceInfo();
    EXPECT_STREQ(info.name, "ICargas");
    EXPECT_STREQ(info.guid, "{84AE44A1-D31A-3469-0250-07F89224BC94}");
    EXPECT_EQ(port.nameSpace, "http://tempuri.org/");
    EXPECT_EQ(port.wsdlEncoding, "utf-8");
    EXPECT_EQ(port.doc, "");
    EXPECT_EQ(port.extName, "");
    EXPECT_EQ(port.defaultSOAPAction, "http://tempuri.org/ICargas/%operationName%");
    // The registration was given one option. The two others that options() reports on the next
    // line go with the default SOAP action and the namespace that were registered for the port.
    EXPECT_EQ(port.registeredOptions, std::set<TIntfInvokeOption>{ioDocument});
    EXPECT_EQ(port.options(), (std::set<TIntfInvokeOption>{ioDocument, ioHasDefaultSOAPAction, ioHasNamespace}));
    EXPECT_FALSE(port.hasOption(ioLiteral));
    EXPECT_FALSE(port.hasOption(ioSOAP12));
    // The placeholder %operationName% in the default action is replaced by the operation's name.
    EXPECT_EQ(port.soapAction("IniciarViagem"), "http://tempuri.org/ICargas/IniciarViagem");
}

TEST_F(Porta, TheOperationsInOrder) {
    const InterfaceInfo &info = cargo::ICargas::staticInterfaceInfo();
    // Both sizes are asserted first because the loop indexes the two lists with the same i as
    // kOperations.
    ASSERT_EQ(info.operations.size(), std::size(kOperations));
    ASSERT_EQ(port.methods.size(), std::size(kOperations));
    for (std::size_t i = 0; i < std::size(kOperations); ++i) {
        SCOPED_TRACE(kOperations[i]);
        const QString name = QString::fromLatin1(kOperations[i]);
        EXPECT_STREQ(info.operations[i].name, kOperations[i]);
        EXPECT_EQ(port.methods[i].internalName, name);
        // An empty external name: the operation is registered under no second name.
        EXPECT_EQ(port.methods[i].externalName, "");
        // For IniciarViagem this builds [ReturnName="IniciarViagemResult"], quotes and brackets
        // included.
        EXPECT_EQ(port.methods[i].returnName, "[ReturnName=\"" + name + "Result\"]");
        EXPECT_EQ(port.methods[i].xmlOptions, 5u);
        // the result last, in the wrappers' namespace
        const auto params = port.paramsOf(name);
        // back() on an empty vector is undefined, so this has to be fatal.
        ASSERT_FALSE(params.empty());
        EXPECT_EQ(params.back().internalParamName, name + "Result");
        EXPECT_EQ(params.back().nameSpace, "[Namespace=\"" + kDc + "ZEV.WebService\"]");
        EXPECT_EQ(params.back().xmlOptions, 4u);
        // Checks the C++ result type from the static description, while the lines above read the
        // registration.
        EXPECT_EQ(QLatin1StringView(info.operations[i].resultTypeName).startsWith(QLatin1StringView("RetornoOf")),
                  true);
    }
    // One return name written out in full, so that the format does not rest on the string
    // assembled in the loop alone.
    EXPECT_EQ(port.methods[0].returnName, "[ReturnName=\"GerarEncaixeRetiraResult\"]");
}

TEST_F(Porta, TheParameterRegistrations) {
    // Each of the 101 operations has an entry for its result, which leaves 86 for input
    // parameters. The interface takes 157 inputs in all, so 71 of them have no registration.
    EXPECT_EQ(port.params.size(), 187u);
    int flags0 = 0, withItemName = 0;
    for (const ParamRegistration &p : port.params) {
        EXPECT_EQ(p.externalParamName, "");
        // Comparisons add 0 or 1, so these sums are counts.
        flags0 += p.xmlOptions == 0;
        EXPECT_TRUE(p.xmlOptions == 0 || p.xmlOptions == 4);
        withItemName += p.nameSpace.contains("ArrayItemName");
    }
    // The single entry with flags 0 is the forma parameter of AverbarCarga, listed in the table
    // below.
    EXPECT_EQ(flags0, 1);
    EXPECT_EQ(withItemName, 7);

    struct Case {
        const char *method;
        const char *param;
        QString nameSpace;
        unsigned flags;
    };
    // The samples cover the forms the namespace text takes: a namespace alone, a namespace with
    // the array's item name, and an empty text where the entry exists for its flags. The text is
    // compared whole, so spacing and quoting count. The last row is a result, which is registered
    // in the same list as the inputs.
    const Case cases[] = {
        {"GerarEncaixeRetira", "carregamentoIntegracao",
         "[Namespace=\"" + kDc + "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira\"]", 4},
        {"AgruparCargas", "ProtocoloCargas",
         "[Namespace=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\", ArrayItemName=\"int\"]", 4},
        {"VincularCargas", "protocolos",
         "[Namespace=\"" + kDc + "Dominio.ObjetosDeValor.WebService.Carga\", ArrayItemName=\"Protocolos\"]", 4},
        {"AtualizarStatusPreCarga", "etapas",
         "[Namespace=\"" + kDc +
             "Dominio.ObjetosDeValor.WebService.GestaoPatio\", ArrayItemName=\"AtualizacaoStatusEtapa\"]",
         4},
        {"AverbarCarga", "forma", "[Namespace=\"" + kDc + "Dominio.Enumeradores\"]", 0},
        {"AverbarCarga", "numeroBooking", "", 4},
        {"AtualizarFaixaTemperatura", "faixaInicial", "", 4},
        {"BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", "", 4},
        {"BuscarDocumentacao", "protocolo", "[Namespace=\"" + kDc + "Dominio.ObjetosDeValor.Embarcador.Documentos\"]",
         4},
        {"ConfirmarFrete", "protocolo", "[Namespace=\"" + kDc + "Dominio.ObjetosDeValor.WebService.Carga\"]", 4},
        {"SalvarDocumentoTransporte", "documentoTransporte",
         "[Namespace=\"" + kDc + "Dominio.ObjetosDeValor.WebService.Rest\"]", 4},
        {"AgruparCargas", "AgruparCargasResult", "[Namespace=\"" + kDc + "ZEV.WebService\"]", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.method) + "." + c.param);
        const ParamRegistration *p = param(c.method, c.param);
        // Fatal, as the next lines read through the pointer.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->nameSpace, c.nameSpace);
        EXPECT_EQ(p->xmlOptions, c.flags);
    }
    // Plain parameters are not registered.
    for (const auto &[method, name] : std::vector<std::pair<const char *, const char *>>{
             {"InformarSeparacaoMercadoria", "protocolo"},
             {"InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada"},
             {"CriarFaixaTemperatura", "faixaInicial"},
             {"AverbarCarga", "novoValorMercadoria"},
             {"BuscaTiposDeOperacao", "inicio"},
             {"AverbarCarga", "protocoloIntegracaoCarga"}})
        EXPECT_EQ(param(method, name), nullptr) << method << "." << name;
    // The one entry left is the result, since both inputs are plain.
    EXPECT_EQ(port.paramsOf("InformarSeparacaoMercadoria").size(), 1u);
    const auto averbar = port.paramsOf("AverbarCarga");
    QStringList order;
    for (const auto &p : averbar) order << p.internalParamName;
    // Of the seven inputs of AverbarCarga three are registered, in the order of the call, and the
    // result follows them.
    EXPECT_EQ(order, QStringList({"numeroBooking", "numeroOrgemServico", "forma", "AverbarCargaResult"}));
}

// Works on the static description alone, which lists all parameters, also the plain ones that the
// registration leaves out. Results are not among op.params; they are reached through
// resultClass().
TEST_F(Porta, TheDescriptionsParameters) {
    const InterfaceInfo &info = cargo::ICargas::staticInterfaceInfo();
    QStringList none;
    int operationsWithProtocolos4 = 0, protocolos4 = 0, params = 0;
    for (const OperationInfo &op : info.operations) {
        params += int(op.params.size());
        if (op.params.empty()) none << op.name;
        // Counted per operation first, so that one with two such parameters adds 2 to protocolos4
        // but 1 to operationsWithProtocolos4: 12 operations with one and one with two give 14 and
        // 13.
        int uses = 0;
        for (const ParamInfo &p : op.params) uses += QLatin1StringView(p.typeName) == QLatin1StringView("Protocolos4");
        protocolos4 += uses;
        operationsWithProtocolos4 += uses > 0;
    }
    EXPECT_EQ(params, 157);
    // The names come out in the interface's order because the loop follows info.operations.
    EXPECT_EQ(none, QStringList({"BuscarCargasPorTransportador", "BuscarCargasAgrupadasAguardandoIntegracao",
                                 "BuscarCargasCanceladasPorTransportador", "BuscarCargaPedidoDestinado"}));
    // Fourteen parameters of type Protocolos4, two of them of TransferirPedidoEntreCargas.
    EXPECT_EQ(protocolos4, 14);
    EXPECT_EQ(operationsWithProtocolos4, 13);
    const OperationInfo *buscar = info.operation(u"BuscarDocumentacao");
    ASSERT_NE(buscar, nullptr);
    ASSERT_EQ(buscar->params.size(), 1u);
    // BuscarDocumentacao takes Protocolos3, not the Protocolos4 counted above.
    EXPECT_STREQ(buscar->params[0].typeName, "Protocolos3");
    // Compares addresses: the description must lead to the class's own static info, not merely to
    // something of the same name.
    EXPECT_EQ(buscar->params[0].objectClass(), &cargo::Protocolos3::staticClassInfo());
    const OperationInfo *averbar = info.operation(u"AverbarCarga");
    ASSERT_EQ(averbar->params.size(), 7u);
    // Indexes count from zero: 5 and 6 are the enumeration and the decimal that end the signature
    // asserted at the top.
    EXPECT_EQ(averbar->params[5].kind, ValueKind::Enumeration);
    EXPECT_EQ(averbar->params[5].type, &cargo::FormaAverbacaoCTE_Info());
    EXPECT_EQ(averbar->params[6].kind, ValueKind::Decimal);
    // The class behind the unique_ptr that the method returns.
    EXPECT_EQ(averbar->resultClass(), &cargo::RetornoOfboolean2::staticClassInfo());
}

} // namespace
