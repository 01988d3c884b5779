// The family's contracts as new objects: nothing stored until written, and the envelopes' payload
// flags.

#include "TransportTesting.h"

using namespace kf;
using namespace kf::soap;
using kf::soaptest::storedOf;

namespace {

// Walks the type and element classes of the three units, builds one object of each through its own
// factory, and gathers the names of optional properties that already count as stored. Gathering
// them first puts the offending elements of a class together in one failure message.
TEST(Elementos, EveryNewClassStoresNoOptionalElement) {
    for (auto classes : {mdfe::UnitTypeClasses(), mdfe::UnitElementClasses(), nfe::UnitTypeClasses(),
                         nfe::UnitElementClasses(), cte::UnitTypeClasses(), cte::UnitElementClasses()}) {
        for (const ClassInfo *c : classes) {
            SCOPED_TRACE(c->name);
            auto o = c->create();
            // A factory that built some other class would make the property loop read the wrong
            // object, so the test stops here.
            ASSERT_EQ(o->classInfo(), c);
            QStringList optionalStored;
            for (const PropertyInfo *p : c->properties())
                if (p->isOptional() && p->stored(*o)) optionalStored << p->name;
            EXPECT_TRUE(optionalStored.isEmpty()) << optionalStored.join(' ').toStdString();
        }
    }
}

TEST(Elementos, ThePayloadIsNillableOnlyWhenItCanBeNil) {
    struct Case {
        const ClassInfo &info;
        bool nillable;
    };
    const Case cases[] = {
        {mdfe::RetornoOfstring2::staticClassInfo(), true},
        {nfe::RetornoOfint2::staticClassInfo(), false},
        {mdfe::RetornoOfStatusMDFeCgwIm_SdB2::staticClassInfo(), false},
        {mdfe::RetornoOfboolean2::staticClassInfo(), false},
        {mdfe::RetornoOfMDFeUBGeyIFJ2::staticClassInfo(), true},
        {cte::RetornoOfArrayOfSituacaoCTepIzbOyUQ2::staticClassInfo(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.info.name);
        const PropertyInfo *objeto = c.info.property(u"Objeto");
        ASSERT_NE(objeto, nullptr);
        // The expected flag follows the payload's type: true for the string, contract and array
        // payloads, false for the int, status and boolean ones. The element stays optional in both
        // groups.
        EXPECT_EQ((objeto->flags & efNillable) != 0, c.nillable);
        EXPECT_TRUE(objeto->isOptional());
    }
    const PropertyInfo *itens = cte::RetornoOfArrayOfSituacaoCTepIzbOyUQ2::staticClassInfo().property(u"Objeto");
    EXPECT_STREQ(itens->itemName, "SituacaoCTe");
    // A Boolean payload written false is stored.
    mdfe::RetornoOfboolean2 ok;
    ok.SetObjeto(false);
    // The setter call marks the element, whatever the value passed.
    EXPECT_EQ(storedOf(ok), QStringList{"Objeto"});
}

} // namespace
