// The cargo-integration service's enumerations, read back from the registry.

#include "CargoTesting.h"

using namespace kf;
using namespace kf::soap;
using kf::cargotest::CargoRegistry;
namespace cargo = kf::soap::cargo;

namespace {

// Pins down the enumerations that the cargo unit registers: how many there are per namespace, how
// each member converts to its wire text and back, and which of them carries an external name. The
// inherited SetUp fills the fixture's own registries before each test, so the counts start from
// one registration of the unit. The last test also goes through InitializeWSCargas, whose effect
// is read from RemClassRegistry() and not from the fixture.
class Enumeracoes : public CargoRegistry {};

// The three namespace counts add up to the total: 20 + 70 + 1 = 91. An enumeration added to the
// schema has to raise the total, its namespace's count and the member sum together.
TEST_F(Enumeracoes, CountsPerNamespace) {
    const auto enums = ofKind(TypeKind::Enumeration);
    ASSERT_EQ(enums.size(), 91u);
    int members = 0;
    // The downcast holds because ofKind has already filtered on TypeKind::Enumeration.
    for (const auto &r : enums) members += static_cast<const EnumInfo *>(r.info)->count();
    EXPECT_EQ(members, 676);
    EXPECT_EQ(perNamespace(TypeKind::Enumeration), (std::map<QString, int>{
                                                       {"Dominio.Enumeradores", 20},
                                                       {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", 70},
                                                       {"Dominio.ObjetosDeValor.Enumerador", 1},
                                                   }));
    // First and last names pin the registration order as well as the content.
    EXPECT_EQ(enums.front().name, "OrgaoEmissorRG");
    EXPECT_EQ(enums.back().name, "StatusEXP");
    for (const auto &r : enums) EXPECT_EQ(r.unit, "WSCargas");
}

// Two members sharing one text would fail here, since ordinalOf can return a single ordinal for
// it.
TEST_F(Enumeracoes, EveryMemberToItsWireTextAndBack) {
    for (const EnumInfo *e : cargo::UnitEnumerations()) {
        SCOPED_TRACE(e->name);
        for (int i = 0; i < e->count(); ++i) {
            const QString wire = e->wireText(i);
            EXPECT_FALSE(wire.isEmpty());
            EXPECT_EQ(e->ordinalOf(wire), i) << wire.toStdString();
        }
        EXPECT_EQ(e->ordinalOf(u"NaoExisteEsteMembro"), -1);
    }
}

TEST_F(Enumeracoes, NamedMembers) {
    struct Case {
        const char *name;
        const EnumInfo &info;
        int ordinal;
        const char *identifier;
        const char *wire; // UTF-8
    };
    // The literals holding a cedilla are split after \xa7 because a hex escape takes as many hex
    // digits as follow, and the next letter, "a", is one.
    const Case cases[] = {
        {"underscore of TipoPagamento", cargo::TipoPagamento_Info(), 1, "A_Pagar", "A_Pagar"},
        {"underscore of UnidadeMedida2", cargo::UnidadeMedida2_Info(), 6, "M3_ST", "M3_ST"},
        {"cedilla of TipoContaBanco", cargo::TipoContaBanco_Info(), 2, "Poupanca",
         "Poupan\xc3\xa7"
         "a"},
        {"cedilla of TipoEmbarcacao", cargo::TipoEmbarcacao_Info(), 50, "LancamentoDeLinhas",
         "Lan\xc3\xa7"
         "amentoDeLinhas"},
        {"Todos last in StatusAverbacaoCTe", cargo::StatusAverbacaoCTe_Info(), 7, "Todos", "Todos"},
        {"Todos first in TipoCTE", cargo::TipoCTE_Info(), 0, "Todos", "Todos"},
        {"TipoIntegracao 39", cargo::TipoIntegracao_Info(), 39, "Autotrac", "Autotrac"},
        {"TipoIntegracao 40, ours", cargo::TipoIntegracao_Info(), 40, "Cliente", "Cliente"},
        {"TipoIntegracao 41", cargo::TipoIntegracao_Info(), 41, "Digibee", "Digibee"},
        {"TipoIntegracao 111", cargo::TipoIntegracao_Info(), 111, "Protheus", "Protheus"},
        {"TipoIntegracao 112, ours", cargo::TipoIntegracao_Info(), 112, "ClienteV2", "ClienteV2"},
        {"TipoIntegracao 113", cargo::TipoIntegracao_Info(), 113, "NSTech", "NSTech"},
        {"TipoIntegracao last", cargo::TipoIntegracao_Info(), 116, "Deca", "Deca"},
        {"the singular namespace's one", cargo::OrgaoEmissorRG_Info(), 16, "SEJUSP", "SEJUSP"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Stops before the index below can run past the members.
        ASSERT_LT(c.ordinal, c.info.count());
        EXPECT_STREQ(c.info.members[std::size_t(c.ordinal)].identifier, c.identifier);
        EXPECT_EQ(c.info.wireText(c.ordinal), QString::fromUtf8(c.wire));
        EXPECT_EQ(c.info.ordinalOf(QString::fromUtf8(c.wire)), c.ordinal);
    }
    EXPECT_EQ(cargo::TipoIntegracao_Info().count(), 117);
    // Reading goes by wire text, not by identifier: the spelling with the cedilla gives 2, the
    // plain C++ one gives -1.
    EXPECT_EQ(cargo::TipoContaBanco_Info().ordinalOf(u"Poupanca"), -1);
    // The C++ enumerator's value must equal the ordinal in the table, so the last of 117 members
    // is 116.
    EXPECT_EQ(int(cargo::TipoIntegracao::Deca), 116);
    EXPECT_EQ(int(cargo::TipoContaBanco::Poupanca), 2);
    EXPECT_EQ(cargo::TipoCTE{}, cargo::TipoCTE::Todos);
}

TEST_F(Enumeracoes, UnidadeMedida2TravelsAsUnidadeMedida) {
    auto r = types.lookup(cargo::UnidadeMedida2_Info());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->uri, kf::cargotest::kBase + "Dominio.Enumeradores");
    EXPECT_EQ(r->name, "UnidadeMedida2");
    EXPECT_EQ(r->extName, "UnidadeMedida");
    auto back = types.lookup(kf::cargotest::kBase + "Dominio.Enumeradores", "UnidadeMedida");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->info, &cargo::UnidadeMedida2_Info());
    // The comparison yields 0 or 1, so the sum counts the enumerations that have an external name;
    // UnidadeMedida2 is the one.
    int withExternalName = 0;
    for (const auto &e : ofKind(TypeKind::Enumeration)) withExternalName += !e.extName.isEmpty();
    EXPECT_EQ(withExternalName, 1);
}

TEST_F(Enumeracoes, TheUnitRegistersOnce) {
    const auto before = types.registrations().size();
    const auto itemsBefore = types.itemNames().size();
    // SetUp has already registered the unit, so this is the second call on the same registries and
    // must add nothing.
    soap::cargo::RegisterWSCargas(types, interfaces);
    EXPECT_EQ(types.registrations().size(), before);
    EXPECT_EQ(types.itemNames().size(), itemsBefore);

    soap::cargo::InitializeWSCargas();
    const auto once = RemClassRegistry().registrations().size();
    soap::cargo::InitializeWSCargas();
    EXPECT_EQ(RemClassRegistry().registrations().size(), once);
    // At least, not equal: that registry may also hold types from other units.
    EXPECT_GE(once, before);
}

} // namespace
