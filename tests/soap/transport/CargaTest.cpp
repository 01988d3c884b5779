// The library's unit start-up: after two runs each family unit stands once in the process-wide
// registries, beside the cargo-integration client.

#include "TransportTesting.h"

#include "bridge/Biblioteca.h"

using namespace kf;
using namespace kf::soap;

namespace {

TEST(Carga, TwoRunsRegisterEachUnitOnce) {
    bridge::CarregaUnidades();
    bridge::CarregaUnidades();
    struct Case {
        const char *unit;
        std::size_t enumerations, arrays, classes, operations, params;
    };
    const Case cases[] = {
        {"WSCargas", 91, 89, 468, 101, 187},
        {"WSMDFe", 32, 17, 94, 11, 28},
        {"WSNFe", 50, 30, 174, 34, 82},
        {"WSCTe", 62, 49, 238, 42, 110},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        std::size_t enumerations = 0, arrays = 0, classes = 0;
        for (const auto &r : RemClassRegistry().registrations()) {
            if (r.unit != QLatin1String(c.unit))
                continue;
            enumerations += r.info->kind == TypeKind::Enumeration;
            arrays += r.info->kind == TypeKind::Array;
            classes += r.info->kind == TypeKind::Class;
        }
        EXPECT_EQ(enumerations, c.enumerations);
        EXPECT_EQ(arrays, c.arrays);
        EXPECT_EQ(classes, c.classes);
        std::size_t ports = 0;
        for (const auto &p : InvRegistry().registrations()) {
            if (p.unit != QLatin1String(c.unit))
                continue;
            ++ports;
            EXPECT_EQ(p.methods.size(), c.operations);
            EXPECT_EQ(p.params.size(), c.params);
        }
        EXPECT_EQ(ports, 1u);
    }
}

} // namespace
