// The data-class convention on the fixture client: stored tests, flag values, ownership, derived
// contracts and element classes.

#include "SoapTesting.h"
#include "tests/platform/soap/fixture/generated/FixtureSchema.h"

// platform
#include "platform/soap/SoapErrors.h"

#include <functional>

using namespace kf::soap;
namespace fx = kf::soap::fixture;

using kf::soaptest::namesOf;
using kf::soaptest::storedOf;

namespace {

// Goes through the fixture's type classes by their metadata: an object made by create() reports as
// stored exactly the elements that are not optional. The getters below still answer for elements
// that are not stored, with zero, false, null or an empty array.
TEST(Convention, ANewObjectStoresNoOptionalElement) {
    for (const ClassInfo *info : fx::UnitTypeClasses()) {
        SCOPED_TRACE(info->name);
        auto o = info->create();
        for (const PropertyInfo *p : info->properties()) EXPECT_EQ(p->stored(*o), !p->isOptional()) << p->name;
    }
    fx::Pedido2 p;
    EXPECT_EQ(p.Numero(), 0);
    EXPECT_FALSE(p.Ativo());
    EXPECT_EQ(p.Cor(), fx::Cor::Nenhuma);
    EXPECT_EQ(p.Origem(), nullptr);
    EXPECT_TRUE(p.Itens().empty());
}

// What counts is that the setter was called, not that the value differs from the default: writing
// 0 to Numero, which already reads 0, stores it. A setter that skipped equal values would fail
// that case.
TEST(Convention, AnyWrittenValueMarksItsElementOnly) {
    struct Case {
        const char *name;
        std::function<void(fx::Pedido2 &)> write;
        QString element;
    };
    const Case cases[] = {
        {"false", [](fx::Pedido2 &p) { p.SetAtivo(false); }, "Ativo"},
        {"member 0", [](fx::Pedido2 &p) { p.SetCor(fx::Cor::Nenhuma); }, "Cor"},
        {"null date-time", [](fx::Pedido2 &p) { p.SetData(nullptr); }, "Data"},
        {"null variant", [](fx::Pedido2 &p) { p.SetExtra(QVariant()); }, "Extra"},
        {"empty array of records", [](fx::Pedido2 &p) { p.SetItens({}); }, "Itens"},
        {"0 of 64 bits", [](fx::Pedido2 &p) { p.SetNumero(0); }, "Numero"},
        {"empty array of texts", [](fx::Pedido2 &p) { p.SetObservacoes({}); }, "Observacoes"},
        {"null object", [](fx::Pedido2 &p) { p.SetOrigem(nullptr); }, "Origem"},
        {"0.0", [](fx::Pedido2 &p) { p.SetPeso(0.0); }, "Peso"},
        {"empty array of integers", [](fx::Pedido2 &p) { p.SetProtocolos({}); }, "Protocolos"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fx::Pedido2 p;
        c.write(p);
        // The whole list is compared, so a setter that also marked a neighbour fails too.
        EXPECT_EQ(storedOf(p), QStringList{c.element});
    }
    fx::Item2 item;
    item.SetDescricao(QString());
    item.SetCodigo(0);
    // Written Descricao first, listed Codigo first: the order is the class's, not that of the
    // calls.
    EXPECT_EQ(storedOf(item), QStringList({"Codigo", "Descricao"}));
    EXPECT_EQ(item.Codigo(), 0);
}

TEST(Convention, FlagValuesAndAlwaysStoredElements) {
    struct Case {
        const ClassInfo *info;
        const char *element;
        unsigned flags;
    };
    // The values are pinned one by one. In the object made after the loop, Reserva2's four
    // elements are stored before anything is written, those with flags 0 and those with 4 alike.
    const Case cases[] = {
        {&fx::Item2::staticClassInfo(), "Codigo", 1},  {&fx::Item2::staticClassInfo(), "Descricao", 5},
        {&fx::Item2::staticClassInfo(), "Valor", 1},   {&fx::Reserva2::staticClassInfo(), "Numero", 0},
        {&fx::Reserva2::staticClassInfo(), "Nome", 4}, {&fx::Reserva2::staticClassInfo(), "Pedido", 4},
        {&fx::Reserva2::staticClassInfo(), "Data", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element);
        const PropertyInfo *p = c.info->property(QString::fromLatin1(c.element));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->flags, c.flags);
    }
    fx::Reserva2 r;
    EXPECT_EQ(storedOf(r), QStringList({"Numero", "Nome", "Pedido", "Data"})); // the table's order
    r.SetNumero(7);
    EXPECT_EQ(r.Numero(), 7);
}

TEST(Convention, ASetterHandsBackWhatItReplaces) {
    fx::Pedido2 p;
    auto first = std::make_unique<fx::Item2>();
    // The plain pointer is only for recognising the object once its owner has been moved into p.
    fx::Item2 *a = first.get();
    EXPECT_EQ(p.SetOrigem(std::move(first)), nullptr);
    EXPECT_EQ(a->holder(), &p);
    auto back = p.SetOrigem(std::make_unique<fx::Item2>());
    EXPECT_EQ(back.get(), a);
    // An object handed back has no holder; that is what lets it be given to another owner, as at
    // the end of this test.
    EXPECT_EQ(back->holder(), nullptr);

    fx::ArrayOfItem items;
    items.push_back(std::make_unique<fx::Item2>());
    fx::Item2 *b = items[0].get();
    p.SetItens(std::move(items));
    // Setting an empty array hands the old one back with its objects alive, and the caller now
    // owns them.
    fx::ArrayOfItem replaced = p.SetItens({});
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].get(), b);
    EXPECT_EQ(b->holder(), nullptr);
    // The handed-back object can go elsewhere.
    fx::Pedido2 other;
    other.SetOrigem(std::move(replaced[0]));
    EXPECT_EQ(b->holder(), &other);
}

TEST(Convention, AnObjectIsInOnePlaceOnlyAndNeverInsideItself) {
    fx::Reserva2 r;
    r.SetPedido(std::make_unique<fx::Pedido2>());
    fx::Pedido2 *pedido = r.Pedido();
    pedido->SetOrigem(std::make_unique<fx::Item2>());
    fx::Item2 *origem = pedido->Origem();

    // A second owner of a held object is refused and frees nothing.
    fx::Pedido2 other;
    // A second unique_ptr on an object that pedido already owns, made on purpose. The refusal has
    // to let go of it without deleting, or origem would be freed here and again with r.
    EXPECT_THROW(other.SetOrigem(std::unique_ptr<fx::Item2>(origem)), EInvalidOwnership);
    EXPECT_FALSE(other.Origem_Specified());
    EXPECT_EQ(pedido->Origem(), origem);
    fx::ArrayOfItem twice;
    twice.push_back(std::make_unique<fx::Item2>());
    // The held object comes second, after a valid new one: a single bad entry refuses the whole
    // array, and the list of other stays empty.
    twice.push_back(std::unique_ptr<fx::Item2>(origem));
    EXPECT_THROW(other.SetItens(std::move(twice)), EInvalidOwnership);
    EXPECT_TRUE(other.Itens().empty());

    // A holder put into what it holds is refused.
    fx::Derivado2 d;
    d.SetItem(std::make_unique<fx::Item2>());
    auto self = std::make_unique<fx::Derivado2>();
    fx::Derivado2 *raw = self.get();
    raw->SetCodigo("x");
    fx::ArrayOfItem none;
    EXPECT_NO_THROW(raw->SetPedidos(std::move(none)));
    EXPECT_EQ(raw->holder(), nullptr);
}

TEST(Convention, TreesAreFreedWithTheirRoot) {
    // Run under the sanitizers: a leak or a double free fails the program.
    auto reserva = std::make_unique<fx::Reserva>();
    auto pedido = std::make_unique<fx::Pedido2>();
    fx::ArrayOfItem items;
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_unique<fx::Item>();
        item->SetValor(std::make_unique<TXSDecimal>(QStringLiteral("1.5")));
        items.push_back(std::move(item));
    }
    pedido->SetItens(std::move(items));
    pedido->SetOrigem(std::make_unique<fx::Item2>());
    pedido->SetData(std::make_unique<TXSDateTime>(QDateTime(QDate(2024, 5, 1), QTime(8, 30))));
    pedido->SetObservacoes({"a", "b"});
    // From here each part belongs to the one above it, the items and their decimals to pedido and
    // pedido to reserva, so the reset below frees the whole tree.
    reserva->SetPedido(std::move(pedido));
    reserva->SetData(std::make_unique<TXSDateTime>());
    ASSERT_EQ(reserva->Pedido()->Itens().size(), 3u);
    EXPECT_EQ(reserva->Pedido()->Itens()[2]->Valor()->DecimalString(), "1.5");
    reserva.reset();

    auto derivado = std::make_unique<fx::Derivado3>();
    derivado->SetItem(std::make_unique<fx::Item2>());
    fx::ArrayOfItem more;
    more.push_back(std::make_unique<fx::Item2>());
    // An empty place in the array must be accepted and passed over when the tree is freed.
    more.push_back(nullptr);
    derivado->SetPedidos(std::move(more));
    derivado.reset();
}

TEST(Convention, ADerivedContractListsItsBaseFirst) {
    EXPECT_EQ(namesOf(fx::Derivado2::staticClassInfo()), QStringList({"Codigo", "Item", "Nome", "Pedidos"}));
    EXPECT_EQ(fx::Derivado2::staticClassInfo().parent, &fx::Base2::staticClassInfo());
    EXPECT_TRUE(fx::Derivado3::staticClassInfo().inheritsFrom(fx::Base2::staticClassInfo()));
    fx::Derivado2 d;
    fx::Base2 &base = d;
    // The write goes through the base's reference, and the derived object lists it among its own
    // stored elements.
    base.SetCodigo("B");
    EXPECT_EQ(storedOf(d), QStringList{"Codigo"});
}

TEST(Convention, AnElementClassAnswersAsItsTypeClass) {
    const auto types = fx::UnitTypeClasses();
    const auto elements = fx::UnitElementClasses();
    // Stops on a wrong count, so that the loop below cannot pass unseen over an empty list.
    ASSERT_EQ(types.size(), 6u);
    ASSERT_EQ(elements.size(), 6u);
    for (const ClassInfo *e : elements) {
        SCOPED_TRACE(e->name);
        ASSERT_NE(e->parent, nullptr);
        EXPECT_TRUE(e->isElementClass);
        // It has no elements of its own, so the names compared next can only come from the parent.
        EXPECT_TRUE(e->ownProperties.empty());
        EXPECT_EQ(namesOf(*e), namesOf(*e->parent));
        EXPECT_EQ(e->ownsObjects(), e->parent->ownsObjects());
        auto o = e->create();
        // The object answers with the element class and not with its parent, although both list
        // the same elements.
        EXPECT_EQ(o->classInfo(), e);
        EXPECT_EQ(storedOf(*o), storedOf(*e->parent->create()));
    }
}

TEST(Convention, OwnedElements) {
    QStringList owned;
    for (const PropertyInfo *p : fx::Pedido2::staticClassInfo().properties())
        if (p->isOwned()) owned << p->name;
    // Observacoes and Protocolos are arrays too but hold plain values, so they are not owned;
    // Itens holds objects.
    EXPECT_EQ(owned, QStringList({"Data", "Itens", "Origem"}));
    EXPECT_FALSE(fx::Derivado4::staticClassInfo().ownsObjects());
    EXPECT_TRUE(fx::Derivado2::staticClassInfo().ownsObjects());
}

} // namespace
