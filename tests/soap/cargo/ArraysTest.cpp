// The cargo-integration service's array types, read back from the registry.

#include "CargoTesting.h"

using namespace kf;
using namespace kf::soap;
using kf::cargotest::CargoRegistry;
using kf::cargotest::kArrays;
using kf::cargotest::kBase;
namespace cargo = kf::soap::cargo;

namespace {

// Adds nothing to the shared fixture but a suite name; the registry and its helpers, types, ofKind
// and perNamespace, come from the base.
class Arrays : public CargoRegistry {};

TEST_F(Arrays, CountsPerNamespace) {
    // Stops here on a wrong total, which also keeps front() and back() below from running on an
    // empty list. The counts per namespace add up to the same 89, so a new array changes both.
    ASSERT_EQ(ofKind(TypeKind::Array).size(), 89u);
    // Keys leave out the kBase prefix that the lookups further down put in front of the path;
    // kArrays is a namespace of its own and stands whole. Comparing the entire map makes an
    // unexpected namespace fail as well as a wrong count.
    const std::map<QString, int> expected = {
        {"Dominio.ObjetosDeValor", 1},
        {"Dominio.ObjetosDeValor.CTe", 1},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", 17},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", 16},
        {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", 1},
        {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", 1},
        {"Dominio.ObjetosDeValor.Embarcador.Documentos", 2},
        {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", 1},
        {"Dominio.ObjetosDeValor.Embarcador.Frete", 1},
        {"Dominio.ObjetosDeValor.Embarcador.Frota", 2},
        {"Dominio.ObjetosDeValor.Embarcador.Logistica", 1},
        {"Dominio.ObjetosDeValor.Embarcador.NFe", 3},
        {"Dominio.ObjetosDeValor.Embarcador.Pedido", 5},
        {"Dominio.ObjetosDeValor.Embarcador.Pessoas", 1},
        {"Dominio.ObjetosDeValor.WebService.CTe", 4},
        {"Dominio.ObjetosDeValor.WebService.Carga", 12},
        {"Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", 2},
        {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", 2},
        {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", 3},
        {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", 2},
        {"Dominio.ObjetosDeValor.WebService.GestaoPatio", 1},
        {"Dominio.ObjetosDeValor.WebService.Pedido", 3},
        {"Dominio.ObjetosDeValor.WebService.Rest", 2},
        {"Dominio.ObjetosDeValor.WebService.Rest.Cliente", 2},
        {kArrays, 3},
    };
    EXPECT_EQ(perNamespace(TypeKind::Array), expected);
    const auto arrays = ofKind(TypeKind::Array);
    // The first and last names pin the ends of the order in which ofKind lists the arrays, which
    // the counts cannot see.
    EXPECT_EQ(arrays.front().name, "ArrayOfDocumentacao");
    EXPECT_EQ(arrays.back().name, "ArrayOfCarregamento");
}

TEST_F(Arrays, SuffixedArraysCarryTheirXmlName) {
    // Several namespaces have an array of the same XML name, so the registered names are told
    // apart by a number, while the XML must still carry the plain name.
    const std::map<QString, QString> expected = {
        {"ArrayOfPedido2", "ArrayOfPedido"},         {"ArrayOfPedido3", "ArrayOfPedido"},
        {"ArrayOfPedido4", "ArrayOfPedido"},         {"ArrayOfNotaFiscal2", "ArrayOfNotaFiscal"},
        {"ArrayOfNotaFiscal3", "ArrayOfNotaFiscal"}, {"ArrayOfMotorista2", "ArrayOfMotorista"},
        {"ArrayOfMotorista3", "ArrayOfMotorista"},   {"ArrayOfVeiculo2", "ArrayOfVeiculo"},
        {"ArrayOfObservacao2", "ArrayOfObservacao"}, {"ArrayOfCTe2", "ArrayOfCTe"},
        {"ArrayOfProtocolos2", "ArrayOfProtocolos"}, {"ArrayOfBlocoCarregamento2", "ArrayOfBlocoCarregamento"},
        {"ArrayOfProduto2", "ArrayOfProduto"},
    };
    std::map<QString, QString> withExternalName;
    // Gathers every array that has an external name, not just the expected ones, so a stray one on
    // an unsuffixed array such as ArrayOfPedido fails the comparison too.
    for (const auto &r : ofKind(TypeKind::Array))
        if (!r.extName.isEmpty()) withExternalName[r.name] = r.extName;
    EXPECT_EQ(withExternalName, expected);
}

TEST_F(Arrays, NamedRows) {
    struct Case {
        const char *name;
        const ArrayInfo &info;
        QString uri;
        QString xmlName;
        ValueKind itemKind;
        // The registered name of the item's type, suffix included, as against the element name
        // below it: the items of ArrayOfPedido2 are of type Pedido5 but are written as Pedido.
        const char *itemType;
        const char *itemName;
    };
    const Case cases[] = {
        {"customer segment", cargo::ArrayOfPedido2_Info(), kBase + "Dominio.ObjetosDeValor.WebService.Rest.Cliente",
         "ArrayOfPedido", ValueKind::Object, "Pedido5", "Pedido"},
        {"texts", cargo::ArrayOfstring_Info(), kArrays, "ArrayOfstring", ValueKind::String, "string", "string"},
        {"integers", cargo::ArrayOfint_Info(), kArrays, "ArrayOfint", ValueKind::Integer, "int", "int"},
        {"variants", cargo::ArrayOfanyType_Info(), kArrays, "ArrayOfanyType", ValueKind::Variant, "anyType", "anyType"},
        {"enumeration members", cargo::ArrayOfDiaSemana_Info(),
         kBase + "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ArrayOfDiaSemana", ValueKind::Enumeration,
         "DiaSemana", "DiaSemana"},
        {"trailers are vehicles", cargo::ArrayOfVeiculo2_Info(), kBase + "Dominio.ObjetosDeValor.Embarcador.Frota",
         "ArrayOfVeiculo", ValueKind::Object, "Veiculo4", "Veiculo"},
        {"the first of its XML name", cargo::ArrayOfPedido_Info(), kBase + "Dominio.ObjetosDeValor.WebService.Carga",
         "ArrayOfPedido", ValueKind::Object, "Pedido7", "Pedido"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto r = types.lookup(c.info);
        // The result is dereferenced next, so an array that is not registered has to end the test
        // here.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->uri, c.uri);
        // The XML name is the external name where there is one and the registered name otherwise:
        // ArrayOfPedido2 and ArrayOfPedido both answer "ArrayOfPedido".
        EXPECT_EQ(r->xmlName(), c.xmlName);
        EXPECT_EQ(c.info.itemKind, c.itemKind);
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(c.info.itemTypeName, c.itemType);
        EXPECT_STREQ(c.info.itemXmlName, c.itemName);
        // Only arrays of objects own their items; texts, integers, variants and enumeration
        // members must answer false.
        EXPECT_EQ(c.info.ownsItems(), c.itemKind == ValueKind::Object);
    }
    // Four arrays named "ArrayOfPedido", each its own pair.
    for (const char *path :
         {"Dominio.ObjetosDeValor.WebService.Carga", "Dominio.ObjetosDeValor.WebService.Rest.Cliente",
          "Dominio.ObjetosDeValor.WebService.Carga.Resumo",
          "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"})
        EXPECT_TRUE(types.lookup(kBase + QString::fromLatin1(path), "ArrayOfPedido")) << path;
}

TEST_F(Arrays, ArraysAreSequencesOfTheirItems) {
    // Braced lists, indexing and size() are used directly on the array types, so the test stops
    // compiling if one of them is no longer a sequence of its item type.
    cargo::ArrayOfDiaSemana dias{cargo::DiaSemana::Domingo, cargo::DiaSemana::Sabado};
    // wireText takes the member as an integer, hence the cast, and the second item has to come
    // back as the text sent for Sabado.
    EXPECT_EQ(cargo::DiaSemana_Info().wireText(int(dias[1])), "Sabado");
    cargo::ArrayOfstring texts{"a"};
    cargo::ArrayOfint ints{1, 2};
    // One array mixes an integer and a text, which the variant item type allows.
    cargo::ArrayOfanyType any{QVariant(1), QVariant("x")};
    // One text, two integers and two variants make five.
    EXPECT_EQ(texts.size() + ints.size() + any.size(), 5u);
}

} // namespace
