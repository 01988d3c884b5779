// The fourteen enumerations the family adds to those of the cargo-integration client: every member
// to its wire text and back. The shared ones are the cargo client's, as the schemas' checks prove.

#include "TransportTesting.h"

#include <algorithm>

using namespace kf;
using namespace kf::soap;

namespace {

// One enumeration with its wire texts in ordinal order. The position in members is the ordinal the
// test expects: Cartao stands at index 1 of TipoCompraValePedagio, so its ordinal must be 1.
struct Case {
    const char *name;
    std::vector<const char *> members;
};

const Case kNew[] = {
    {"TipoModalMDFe", {"Todos", "Rodoviario", "Aquaviario"}},
    {"TipoDocumentoRetorno", {"Nenhum", "PDF", "XML", "Todos"}},
    {"TipoCompraValePedagio", {"Nenhum", "Cartao", "Tag", "Cupom"}},
    {"StatusNfe", {"Autorizado", "Cancelado"}},
    {"TipoNotaFiscalIntegrada", {"Faturamento", "RemessaPallet"}},
    {"IntegradoraAverbacao", {"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"}},
    {"StatusCCe", {"EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"}},
    {"TipoCampoCCe", {"Texto", "Inteiro", "Decimal", "Selecao", "Data"}},
    {"ResponsavelSeguro", {"Transportador", "Embarcador"}},
    {"SeguradoraAverbacao", {"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"}},
    {"SituacaoAverbacaoFechamento", {"Todas", "EmAberto", "EmFechamento", "Finalizada"}},
    {"SituacaoDocumento", {"NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"}},
    {"SituacaoFatura",
     {"EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento", "EmCancelamento", "SemRegraAprovacao",
      "AguardandoAprovacao", "AprovacaoRejeitada"}},
    {"StatusTitulo", {"Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado"}},
};

// Subtracts the cargo client's enumerations from those the three units list, then compares what is
// left with kNew in both directions, text by ordinal and ordinal by text.
TEST(Enumeracoes, EveryNewMemberToItsWireTextAndBack) {
    const auto shared = cargo::UnitEnumerations();
    std::map<QString, const EnumInfo *> own;
    // Sharing is judged by the address of the EnumInfo, so a copy with the same name would count
    // as new. The map is keyed by name, which counts an enumeration listed by several units once.
    for (auto list : {mdfe::UnitEnumerations(), nfe::UnitEnumerations(), cte::UnitEnumerations()})
        for (const EnumInfo *e : list)
            if (std::find(shared.begin(), shared.end(), e) == shared.end()) own[QString::fromLatin1(e->name)] = e;
    EXPECT_EQ(own.size(), std::size(kNew));
    for (const Case &c : kNew) {
        SCOPED_TRACE(c.name);
        // Must come before the subscript below, which would insert a null pointer for a missing
        // name.
        ASSERT_TRUE(own.count(QString::fromLatin1(c.name)));
        const EnumInfo *e = own[QString::fromLatin1(c.name)];
        // Equal counts keep c.members[i] within range in the loop.
        ASSERT_EQ(e->count(), int(c.members.size()));
        for (int i = 0; i < e->count(); ++i) {
            EXPECT_EQ(e->wireText(i), QString::fromLatin1(c.members[i]));
            EXPECT_EQ(e->ordinalOf(QString::fromLatin1(c.members[i])), i);
        }
    }
}

// Member 0 of each new enumeration is what a new contract's element holds.
TEST(Enumeracoes, ANewContractHoldsMemberZero) {
    cte::CCe2 cce;
    cte::CampoCCe2 campo;
    EXPECT_EQ(campo.TipoCampo(), cte::TipoCampoCCe::Texto);
    // Reading the value does not mark it as specified; the setter call below does.
    EXPECT_FALSE(campo.TipoCampo_Specified());
    campo.SetTipoCampo(cte::TipoCampoCCe::Data);
    EXPECT_TRUE(campo.TipoCampo_Specified());
    EXPECT_EQ(cte::TipoCampoCCe_Info().wireText(int(campo.TipoCampo())), "Data");
    EXPECT_TRUE(kf::soaptest::storedOf(cce).isEmpty());
}

} // namespace
