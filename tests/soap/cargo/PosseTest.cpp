// Ownership of the load, order, invoice and CT-e records and of the result wrappers, under the
// sanitizers: whatever a record holds is freed with it, once.

#include "CargoTesting.h"

using namespace kf;
using namespace kf::soap;
namespace cargo = kf::soap::cargo;

namespace {

// Builds nested records, hands the parts over by move and then destroys the outermost one, so that
// the sanitizers can report a part that is leaked or freed twice. The expectations in between
// mostly confirm that the parts arrived; the resets are the real test. The helper here makes a
// list of two default-built objects, enough to show that a list frees more than its first item.
// The last test turns to wrappers and to the difference between a value that was set and one that
// merely has its default.
template <class T> TObjectArray<T> two() {
    TObjectArray<T> items;
    items.push_back(std::make_unique<T>());
    items.push_back(std::make_unique<T>());
    return items;
}

// Three levels deep: an order with three invoices, each holding two products, so the reset must
// free six products through their invoices.
TEST(Posse, APedidoFreesItsInvoicesAndOrigin) {
    auto pedido = std::make_unique<cargo::Pedido7>();
    cargo::ArrayOfNotaFiscal notas;
    for (int i = 0; i < 3; ++i) {
        notas.push_back(std::make_unique<cargo::NotaFiscal4>());
        // The item is filled after it has entered the local list and before the list moves into
        // the order.
        notas.back()->SetProdutos(two<cargo::Produto3>());
    }
    pedido->SetNotasFiscais(std::move(notas));
    pedido->SetOrigem(std::make_unique<cargo::Endereco2>());
    EXPECT_EQ(pedido->NotasFiscais().size(), 3u);
    // Once the list is handed over, its items name the order as their holder.
    EXPECT_EQ(pedido->NotasFiscais()[1]->holder(), pedido.get());
    pedido.reset();

    auto empty = std::make_unique<cargo::Pedido7>();
    // An empty list and a null object are valid arguments. The list then counts as specified
    // although it has no items, unlike one that was never set.
    empty->SetNotasFiscais({});
    empty->SetOrigem(nullptr);
    EXPECT_TRUE(empty->NotasFiscais_Specified());
    empty.reset();
}

// Mixes the kinds of member a load can have: lists of objects, of strings and of enumeration
// values, a single object and a decimal held by pointer.
TEST(Posse, ALoadWithTwoDriversAndThreeSeals) {
    auto carga = std::make_unique<cargo::CargaIntegracao2>();
    carga->SetMotoristas(two<cargo::Motorista6>());
    // Reached through the getter, so contacts can be added to a driver the load already owns.
    carga->Motoristas()[0]->SetListaContatos(two<cargo::MotoristaContato2>());
    carga->SetLacres({"L1", "L2", "L3"});
    carga->SetDiasRestricaoEntrega({cargo::DiaSemana::Domingo});
    carga->SetProdutoPredominante(std::make_unique<cargo::Produto3>());
    carga->SetPesoBruto(std::make_unique<TXSDecimal>(QStringLiteral("1234.567")));
    EXPECT_EQ(carga->Lacres().size(), 3u);
    // The decimal gives back the text it was made from, with all three decimals.
    EXPECT_EQ(carga->PesoBruto()->DecimalString(), "1234.567");
    carga.reset();
}

// Sets each owned member used here once, then counts what the record reports as owned and stored.
TEST(Posse, AFullCTe) {
    auto cte = std::make_unique<cargo::CTe3>();
    cte->SetCTeAnulacao(std::make_unique<cargo::CTeAnulacao2>());
    cte->SetCTeComplementar(std::make_unique<cargo::CTeComplementar2>());
    cte->SetCTeSubstituicao(std::make_unique<cargo::CTeSubstituicao2>());
    cte->SetContainers(two<cargo::ModalAquaviarioContainer2>());
    cte->SetDataCancelamento(std::make_unique<TXSDateTime>());
    cte->SetDataEmissao(std::make_unique<TXSDateTime>());
    cte->SetDestinatario(std::make_unique<cargo::Pessoa2>());
    cte->SetDocumentosAnteriores(two<cargo::DocumentoAnterior2>());
    cte->SetDocumentosAnterioresDePapel(two<cargo::DocumentoAnteriorPapel2>());
    cte->SetDuplicata(std::make_unique<cargo::Duplicata2>());
    cte->SetEmitente(std::make_unique<cargo::Empresa3>());
    cte->SetExpedidor(std::make_unique<cargo::Pessoa2>());
    cte->SetInformacaoCarga(std::make_unique<cargo::InformacaoCarga2>());
    cte->SetInformacaoModal(std::make_unique<cargo::InformacaoModal2>());
    cte->SetLocalidadeFimPrestacao(std::make_unique<cargo::Localidade2>());
    cte->SetLocalidadeInicioPrestacao(std::make_unique<cargo::Localidade2>());
    cte->SetModalAereo(std::make_unique<cargo::ModalAereo2>());
    cte->SetModalAquaviario(std::make_unique<cargo::ModalAquaviario2>());
    cte->SetModalDutoviario(std::make_unique<cargo::ModalDutoviario2>());
    cte->SetModalFerroviario(std::make_unique<cargo::ModalFerroviario2>());
    cte->SetModalMultimodal(std::make_unique<cargo::ModalMultimodal2>());
    cte->SetModalRodoviario(std::make_unique<cargo::ModalRodoviario2>());
    cte->SetNFEs(two<cargo::NFe2>());
    cte->SetNotasFiscais(two<cargo::NotaFiscal6>());
    cte->SetObservacoesContribuinte(two<cargo::Observacao3>());
    cte->SetObservacoesFisco(two<cargo::Observacao3>());
    cte->SetObservacoesGeral(std::make_unique<cargo::Observacao3>());
    cte->SetOutrosDocumentos(two<cargo::OutroDocumento2>());
    cte->SetPesoTotal(std::make_unique<TXSDecimal>());
    cte->SetProdutosPerigosos(two<cargo::ProdutoPerigoso2>());
    cte->SetQuantidadesCarga(two<cargo::QuantidadeCarga2>());
    cte->SetRecebedor(std::make_unique<cargo::Pessoa2>());
    cte->SetRemetente(std::make_unique<cargo::Pessoa2>());
    cte->SetSeguros(two<cargo::Seguro2>());
    cte->SetTomador(std::make_unique<cargo::Pessoa2>());
    cte->SetValorFrete(std::make_unique<cargo::FreteValor2>());
    // These three lines fill objects the CT-e already owns. They deepen the tree to be freed but
    // do not enter the count below, which looks at the CT-e's own properties.
    cte->ModalRodoviario()->SetVeiculos(two<cargo::Veiculo4>());
    cte->ModalRodoviario()->SetMotoristas(two<cargo::Motorista5>());
    cte->Containers()[0]->SetDocumentos(two<cargo::ModalAquaviarioContainerDocumento2>());
    int owned = 0;
    for (const PropertyInfo *p : cte->classInfo()->properties()) owned += p->isOwned() && p->stored(*cte);
    // One for each of the 36 setters called on cte itself, lists, dates and the decimal included.
    // Another owned member set above must raise this number.
    EXPECT_EQ(owned, 36);
    cte.reset();
}

TEST(Posse, AResultHoldingLoads) {
    auto result = std::make_unique<cargo::RetornoOfArrayOfCargaVQbIXuKl2>();
    cargo::ArrayOfCarga cargas = two<cargo::Carga4>();
    // Each load gets a different list, so the two items of one array have different parts to free.
    cargas[0]->SetPedidos(two<cargo::Pedido7>());
    cargas[1]->SetMotoristas(two<cargo::Motorista6>());
    result->SetObjeto(std::move(cargas));
    result->SetStatus(true);
    EXPECT_EQ(result->Objeto().size(), 2u);
    result.reset();

    // A page of three protocols inside its result.
    auto paged = std::make_unique<cargo::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>();
    // The page is a separate object between the result and its items, so the reset has to pass
    // through one level more than above.
    auto page = std::make_unique<cargo::PaginacaoOfProtocolosVQbIXuKl2>();
    cargo::ArrayOfProtocolos2 protocolos = two<cargo::Protocolos4>();
    // Two from the helper and one more make the three expected below.
    protocolos.push_back(std::make_unique<cargo::Protocolos4>());
    page->SetItens(std::move(protocolos));
    paged->SetObjeto(std::move(page));
    EXPECT_EQ(paged->Objeto()->Itens().size(), 3u);
    paged.reset();

    auto ints = std::make_unique<cargo::RetornoOfPaginacaoOfint51p1vPsU2>();
    auto intPage = std::make_unique<cargo::PaginacaoOfint2>();
    // Plain numbers: the page is owned, its items are not objects.
    intPage->SetItens({1, 2, 3});
    ints->SetObjeto(std::move(intPage));
    ints.reset();
}

TEST(Posse, AWrapperWithOnlyStatus) {
    cargo::RetornoOfboolean2 r;
    r.SetStatus(true);
    EXPECT_TRUE(r.Status_Specified());
    EXPECT_FALSE(r.Objeto_Specified());
    // The value alone cannot tell unset from false. Setting false below leaves Objeto() as it was
    // and changes Objeto_Specified().
    EXPECT_FALSE(r.Objeto());
    EXPECT_FALSE(r.CodigoMensagem_Specified());
    r.SetObjeto(false);
    EXPECT_TRUE(r.Objeto_Specified());
    EXPECT_TRUE(r.Status());
    cargo::RetornoOfArrayOfCargaVQbIXuKl2 list;
    list.SetStatus(false);
    // A list never set reads as empty and stays unspecified.
    EXPECT_TRUE(list.Objeto().empty());
    EXPECT_FALSE(list.Objeto_Specified());
}

} // namespace
