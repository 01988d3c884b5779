// Ownership of the family's own contracts under the sanitizers: whatever a record holds is freed
// with it, once.

#include "TransportTesting.h"

using namespace kf;
using namespace kf::soap;

namespace {

// Builds n separate new contracts, each owned by the returned array; zero gives an empty array.
template <class T> TObjectArray<T> some(int n) {
    TObjectArray<T> items;
    for (int i = 0; i < n; ++i) items.push_back(std::make_unique<T>());
    return items;
}

// Builds a result, its page and three MDF-es with a nested contract, a date-time and a list of
// keys, then destroys the root alone.
TEST(Posse, APageOfMDFesGoesWithItsResult) {
    auto retorno = std::make_unique<mdfe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>();
    auto page = std::make_unique<mdfe::PaginacaoOfMDFeUBGeyIFJ2>();
    mdfe::ArrayOfMDFe items = some<mdfe::MDFe2>(3);
    for (auto &m : items) {
        m->SetTransportadoraEmitente(std::make_unique<mdfe::Empresa4>());
        m->SetDataAutorizacao(std::make_unique<TXSDateTime>());
        m->SetChavesDeCTe({"3519", "3520"});
    }
    page->SetItens(std::move(items));
    page->SetNumeroTotalDeRegistro(3);
    // Taken before the move below empties page; valid while retorno lives.
    const mdfe::PaginacaoOfMDFeUBGeyIFJ2 *held = page.get();
    retorno->SetObjeto(std::move(page));
    EXPECT_EQ(retorno->Objeto(), held);
    EXPECT_EQ(held->Itens().size(), 3u);
    // An array item names the contract that has the array as its holder, not the array.
    EXPECT_EQ(held->Itens()[2]->holder(), held);
    retorno.reset();
}

TEST(Posse, ThreeSituationsOfCTes) {
    auto retorno = std::make_unique<cte::RetornoOfArrayOfSituacaoCTepIzbOyUQ2>();
    retorno->SetObjeto(some<cte::SituacaoCTe2>(3));
    EXPECT_EQ(retorno->Objeto().size(), 3u);
    // The setter hands back the array it replaces. The three earlier situations now belong to this
    // variable and outlive retorno.
    auto earlier = retorno->SetObjeto(some<cte::SituacaoCTe2>(1));
    EXPECT_EQ(earlier.size(), 3u);
    EXPECT_EQ(retorno->Objeto().size(), 1u);
    retorno.reset();
}

TEST(Posse, AManualMDFeWithItsListsAndVehicle) {
    auto manual = std::make_unique<mdfe::MDFeManual2>();
    manual->SetListaCIOT(some<mdfe::CIOT2>(2));
    manual->SetListaValePedagio(some<mdfe::ValePedagio2>(2));
    manual->SetMotoristas(some<mdfe::Motorista2>(2));
    manual->SetProtocolosDasCargas({1, 2, 3});
    auto veiculo = std::make_unique<mdfe::Veiculo2>();
    // Trailers are vehicles of the same class, so the ownership nests a type within itself.
    veiculo->SetReboques(some<mdfe::Veiculo2>(2));
    manual->SetVeiculo(std::move(veiculo));
    EXPECT_EQ(manual->Veiculo()->Reboques().size(), 2u);
    manual.reset();
}

} // namespace
