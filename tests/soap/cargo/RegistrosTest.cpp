// The cargo-integration records of the first half, read back from the registry: each group's types
// with their element classes, item names and the look-ups by namespace and XML name.

#include "CargoTesting.h"

#include <set>

using namespace kf;
using namespace kf::soap;
using kf::cargotest::CargoRegistry;
using kf::cargotest::kBase;
namespace cargo = kf::soap::cargo;

namespace {

// Checks a registry of cargo records against tables written out by hand: which type classes exist,
// which element class belongs to each, what a namespace and XML name resolve to, and what the
// items of an array are called. Before each test the fixture copies the registrations, and byName
// searches that copy by class name, while the look-ups under test go to the inherited registry
// itself. A type class and its element class share one namespace and one XML name, so the tests
// tell them apart by their ClassInfo and not by those names.
class Registros : public CargoRegistry {
protected:
    // Compares the class name, number included, and not the XML name: Motorista4, Motorista5 and
    // Motorista6 are three entries here although all three have the XML name Motorista. The result
    // points into the copy, so it holds only until that vector changes; nullptr means no such
    // name.
    const TypeRegistration *byName(const QString &name) const {
        for (const auto &r : all)
            if (r.name == name) return &r;
        return nullptr;
    }
    // The base set-up has to come first, since the copy shows only what the inherited registry
    // holds at this moment.
    void SetUp() override {
        CargoRegistry::SetUp();
        all = types.registrations();
    }
    std::vector<TypeRegistration> all;
};

// The name only labels failures. The classes are given as text, so a renamed class shows up as a
// failing test and not as a compile error.
struct Group {
    const char *name;
    std::vector<const char *> typeClasses;
};

// The type classes each group of records declares.
const Group kGroups[] = {
    {"Maritime voyage",
     {"PortoViagem2", "NavioViagem2", "InLand2", "ViaTransporte2", "Especie2", "Despachante2",
      "DadosTransporteMaritimo2"}},
    {"Freight pre-calculation",
     {"CargaPreCalculoFreteDadosPedido2", "CargaPreCalculoFrete2", "CargaRotaFrete2", "PracaValePedagio2",
      "ValePedagio2"}},
    {"Booking",
     {"BookingPortage2", "BookingContainer2", "BookingContainerDetails2", "BookingStatusMaritme2", "BookingStatusAir2",
      "BookingPortageCargoDetails2", "BookingPortageRoutingInformation2", "BookingPortageFreight2", "RetornoBooking2",
      "BookingStatus2", "Booking2"}},
    {"CT-e transport modes",
     {"InformacaoModal2", "ModalDutoviario2", "ModalAquaviarioContainerDocumento2", "ModalAquaviarioContainer2",
      "ModalRodoviario2", "ModalMultimodal2", "ModalFerroviarioFerrovia2", "ModalMultimodalContainerDocumento2",
      "ModalMultimodalContainer2", "ModalFerroviario2", "ModalAereo2", "ModalAquaviarioBalsa2", "ModalAquaviario2",
      "ModalAereoManuseio2"}},
    {"Port, vessel and container",
     {"Transbordo2", "TerminalPorto2", "Porto2", "TipoContainer2", "Container2", "Navio2", "Schedule2", "Viagem2"}},
    {"Loading and employee", {"Carregamento3", "Distribuicao2", "CarregamentoPreCarga2", "Funcionario2"}},
    {"Load classification",
     {"TipoCargaEmbarcador2", "PropostaComercial2", "CargaPedidoProduto2", "CentroCusto2", "TipoDetalhe2",
      "FaixaTemperatura2", "EmpresaResponsavel2", "Doca2", "BlocoCarregamento4", "Averbacao2", "TipoOperacao2",
      "AgrupamentoCarga2", "EDINotfis2", "FreteNegociadoAprovador2", "FreteNegociado2"}},
    {"Freight value and route", {"FreteRota2", "Componente2", "ComponenteAdicional2", "FreteValor2"}},
    {"Address and locality",
     {"Regiao2", "Pais2", "EnderecoDadosComplementares2", "Localidade2", "MesoRegiao2", "Endereco2"}},
    {"Vehicle model", {"UnidadeDeMedida2", "ModeloVeicular2", "DivisaoCapacidadeModeloVeicular2"}},
    {"Driver and attachment", {"Anexo2", "MotoristaContato2", "Motorista6"}},
    {"Load cancellation",
     {"EnvioCancelamentoCTe2", "EnvioCancelamentoCarga2", "EnvioCancelamentoAverbacaoCTe2",
      "JustificativaCancelamento2", "CargaCancelamento3"}},
    {"Transport document",
     {"InformacoesAdicionais2", "TipoDT2", "UnidadeNegocio2", "Veiculo3", "Pedido5", "Motorista4",
      "DocumentoTransporte2", "TipoPercurso2", "Stage2"}},
    {"Order change", {"Filiais2", "Organizacao2", "AlteracaoPedido2", "RetornoAlteracaoPedido2"}},
    {"Product",
     {"FinalidadeProduto2", "MarcaProduto2", "Lote2", "LinhaSeparacao2", "EnderecoProduto2",
      "ProdutoDivisaoCapacidade2", "TipoEmbalagem2", "Produto3"}},
    {"Vehicle and fleet",
     {"Proprietario2", "TipoComunicacaoRastreador2", "Marca2", "SegmentoVeiculo2", "TecnologiaRastreador2",
      "Equipamento2", "Modelo2", "Veiculo4"}},
    {"Company, customer, driver", {"Empresa4", "Filial3", "Motorista5", "Fronteira2", "SubareaCliente2", "Cliente2"}},
    {"Person, company, branch",
     {"Certificado2", "Banco2", "GrupoPessoa2", "Empresa3", "DadosBancarios2", "Filial4", "Pessoa2", "PerfilAcesso2"}},
    {"Order, loading, documentation",
     {"Protocolos3", "CanalEntrega2", "CanalVenda2", "BlocosPedidosCarregamento2", "BlocoCarregamento3",
      "Documentacao2", "RateioFreteProdutoComponentes2", "RateioFreteProduto2", "Deposito2"}},
    {"Tax, accounting, financial",
     {"CentroResultado3", "PlanoDeConta2", "Justificativa2", "ContaContabil2", "CentroResultado4", "Observacao4",
      "ICMS2", "ISS2"}},
};

TEST_F(Registros, EveryGroupsTypesWithTheirElementClasses) {
    // A set, so that a class listed twice by the unit would still count as one element class
    // below.
    std::set<const ClassInfo *> elementClasses;
    for (const ClassInfo *e : cargo::UnitElementClasses()) elementClasses.insert(e);
    std::size_t total = 0;
    for (const Group &g : kGroups) {
        SCOPED_TRACE(g.name);
        total += g.typeClasses.size();
        for (const char *name : g.typeClasses) {
            const TypeRegistration *r = byName(QString::fromLatin1(name));
            // Fatal, because the next lines read through the pointer. The first missing name thus
            // ends the whole test, later groups included.
            ASSERT_NE(r, nullptr) << name;
            // Guards the static_cast that follows, which is valid only if the registered info
            // really is a ClassInfo.
            ASSERT_EQ(r->info->kind, TypeKind::Class);
            const auto *type = static_cast<const ClassInfo *>(r->info);
            EXPECT_FALSE(type->isElementClass) << name;
            EXPECT_FALSE(r->extName.isEmpty()) << name; // a type class always gives its XML name
            // An element class points to its type class through parent, so the matches are found
            // by address and not by comparing names.
            int elements = 0;
            for (const ClassInfo *e : elementClasses)
                if (e->parent == type) {
                    ++elements;
                    auto er = types.lookup(*e);
                    ASSERT_TRUE(er);
                    // Both classes answer to the same namespace and XML name, which is why a
                    // look-up by that pair has to prefer one of them.
                    EXPECT_EQ(er->uri, r->uri);
                    EXPECT_EQ(er->xmlName(), r->xmlName());
                }
            // Zero would mean a type that no element class stands for, two that a second class
            // claims the same parent.
            EXPECT_EQ(elements, 1) << name;
        }
    }
    // Catches a class dropped from the table, which the loop above cannot notice because it visits
    // only the names that are listed.
    EXPECT_EQ(total, 145u);
    // One number per group in the order of kGroups: index 0 is the 7 classes of the maritime
    // voyage, index 6 the 15 of the load classification. The loop runs to the size of kGroups, so
    // a new group needs its number here as well.
    const std::size_t counts[] = {7, 5, 11, 14, 8, 4, 15, 4, 6, 3, 3, 5, 9, 4, 8, 8, 6, 8, 9, 8};
    for (std::size_t i = 0; i < std::size(kGroups); ++i)
        EXPECT_EQ(kGroups[i].typeClasses.size(), counts[i]) << kGroups[i].name;
}

// An XML name alone does not identify a type: Motorista occurs in three namespaces and gives
// Motorista4, Motorista5 or Motorista6. Each case therefore names the pair, and the second half
// asks the registry from the class side.
TEST_F(Registros, LookUpsByNamespaceAndXmlName) {
    struct Case {
        const char *name;
        QString path; // after the data-contract base
        QString xmlName;
        const ClassInfo &expected;
    };
    const Case cases[] = {
        {"the type class, not the element class", "Dominio.ObjetosDeValor.WebService.Carga", "BookingPortage",
         cargo::BookingPortage2::staticClassInfo()},
        {"Pedido with the customer segment", "Dominio.ObjetosDeValor.WebService.Rest.Cliente", "Pedido",
         cargo::Pedido5::staticClassInfo()},
        {"Motorista of the REST namespace", "Dominio.ObjetosDeValor.WebService.Rest", "Motorista",
         cargo::Motorista4::staticClassInfo()},
        {"Motorista of the base namespace", "Dominio.ObjetosDeValor", "Motorista",
         cargo::Motorista5::staticClassInfo()},
        {"Motorista of the loads", "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista",
         cargo::Motorista6::staticClassInfo()},
        {"Veiculo of the fleet", "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo",
         cargo::Veiculo4::staticClassInfo()},
        {"Produto of the orders", "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto",
         cargo::Produto3::staticClassInfo()},
        {"Protocolos of the documents", "Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos",
         cargo::Protocolos3::staticClassInfo()},
        {"Localidade in the base namespace", "Dominio.ObjetosDeValor", "Localidade",
         cargo::Localidade2::staticClassInfo()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // BookingPortage and BookingPortage2 are both registered under the first case's pair; the
        // look-up has to answer with the type class, the one ending in 2.
        auto r = types.lookup(kBase + c.path, c.xmlName);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->info, &c.expected);
    }
    // Element classes named with a number carry the XML name as external name.
    struct Named {
        const ClassInfo &info;
        // Empty where the class name already is the XML name, as with Funcionario. Motorista2
        // differs from its XML name and so has to give Motorista.
        const char *extName;
    };
    const Named named[] = {
        {cargo::Motorista::staticClassInfo(), ""},           {cargo::Motorista2::staticClassInfo(), "Motorista"},
        {cargo::Motorista3::staticClassInfo(), "Motorista"}, {cargo::Veiculo2::staticClassInfo(), "Veiculo"},
        {cargo::Funcionario::staticClassInfo(), ""},         {cargo::BookingPortage::staticClassInfo(), ""},
    };
    for (const Named &n : named) {
        SCOPED_TRACE(n.info.name);
        EXPECT_EQ(types.lookup(n.info)->extName, QString::fromLatin1(n.extName));
    }
}

// The item name does not follow from the property name: ProdutoLotes holds Lote and Reboques holds
// Veiculo. Lists of plain values use a schema type name instead, such as string for
// CNPJsDaOperacao.
TEST_F(Registros, ItemNamesOfArrayElements) {
    struct Case {
        const ClassInfo &info;
        QString property;
        QString item;
    };
    // Item names are kept per class, so Reboques is asked of Veiculo3, of Veiculo4 and of the
    // element class Veiculo2.
    const Case cases[] = {
        {cargo::GrupoPessoa2::staticClassInfo(), "ModelosVeiculares", "ModeloVeicular"},
        {cargo::GrupoPessoa2::staticClassInfo(), "TiposOperacaoes", "TipoOperacao"},
        {cargo::Veiculo3::staticClassInfo(), "Reboques", "Veiculo"},
        {cargo::Veiculo4::staticClassInfo(), "Reboques", "Veiculo"},
        {cargo::Veiculo2::staticClassInfo(), "Reboques", "Veiculo"},
        {cargo::Produto3::staticClassInfo(), "ProdutoLotes", "Lote"},
        {cargo::Cliente2::staticClassInfo(), "Cidades", "anyType"},
        {cargo::TipoOperacao2::staticClassInfo(), "CNPJsDaOperacao", "string"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.property.toStdString());
        EXPECT_EQ(types.itemName(c.info, c.property), c.item);
    }
}

TEST_F(Registros, ArraysResolveToTheirItemTypes) {
    int resolved = 0;
    for (const ArrayInfo *a : cargo::UnitArrays()) {
        // Arrays of simple values have no item class that could be looked up.
        if (a->itemKind != ValueKind::Object) continue;
        const TypeRegistration *item = byName(QString::fromLatin1(a->itemTypeName));
        // An item class that is not among this fixture's registrations is passed over and not
        // failed; the count at the end keeps this from hiding a loss.
        if (!item) continue;
        ++resolved;
        SCOPED_TRACE(a->name);
        // The array states its item's XML name on its own, so it can drift from the name the item
        // class is registered under; the two have to agree.
        EXPECT_EQ(item->xmlName(), QString::fromLatin1(a->itemXmlName));
        EXPECT_EQ(item->uri, types.lookup(*a)->uri);
    }
    // Without this number the test would also pass if no item class were found at all.
    EXPECT_EQ(resolved, 85); // every array of records
}

} // namespace
