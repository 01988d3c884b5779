// The library's unit start-up: after two runs each family unit stands once in the process-wide
// registries, beside the cargo-integration client and the outside services' clients.

#include "TransportTesting.h"

#include "bridge/Biblioteca.h"
#include "soap/transport/generated/WSIntegracaoRavexSchema.h"

using namespace kf;
using namespace kf::soap;
using kf::soaptest::namesOf;

namespace {

TEST(Carga, TwoRunsRegisterEachUnitOnce) {
    bridge::CarregaUnidades();
    bridge::CarregaUnidades();
    struct Case {
        const char *unit;
        std::size_t enumerations, arrays, classes, operations, params; // operations: those registered
        std::size_t ports = 1;
    };
    const Case cases[] = {
        {"WSCargas", 91, 89, 468, 101, 187},
        {"WSMDFe", 32, 17, 94, 11, 28},
        {"WSNFe", 50, 30, 174, 34, 82},
        {"WSCTe", 62, 49, 238, 42, 110},
        // three ports, none with operation information
        {"WSIntegracaoRavex", 0, 16, 35, 0, 0, 3},
        {"WS_PamCard", 0, 1, 2, 1, 2},
        // ports that register no operation information
        {"WS_MDE", 0, 1, 1, 0, 0},
        {"WS_CEP", 0, 1, 1, 0, 0},
        {"WSIntegracaoSafeTrace", 0, 0, 0, 0, 0},
        {"InvoiceCareServices1", 0, 0, 0, 0, 0},
        {"U_RoterizacaoVisilogWS", 0, 0, 0, 0, 0},
        {"U_AverbacaoSeguroATM", 0, 0, 0, 0, 0},
        {"ApisulLogProd", 0, 19, 88, 12, 23},
        {"ApisulLog", 0, 19, 88, 12, 23},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        std::size_t enumerations = 0, arrays = 0, classes = 0;
        for (const auto &r : RemClassRegistry().registrations()) {
            if (r.unit != QLatin1String(c.unit)) continue;
            enumerations += r.info->kind == TypeKind::Enumeration;
            arrays += r.info->kind == TypeKind::Array;
            classes += r.info->kind == TypeKind::Class;
        }
        EXPECT_EQ(enumerations, c.enumerations);
        EXPECT_EQ(arrays, c.arrays);
        EXPECT_EQ(classes, c.classes);
        std::size_t ports = 0;
        for (const auto &p : InvRegistry().registrations()) {
            if (p.unit != QLatin1String(c.unit)) continue;
            ++ports;
            EXPECT_EQ(p.methods.size(), c.operations);
            EXPECT_EQ(p.params.size(), c.params);
        }
        EXPECT_EQ(ports, c.ports);
    }
}

// The trip-monitoring service's Pessoa is its own contract, not the service family's.
TEST(Carga, TheTripMonitoringPessoaStandsApart) {
    bridge::CarregaUnidades();
    const auto own = RemClassRegistry().lookup(QStringLiteral("http://sivirafull.example/sivirafull/Service.asmx"),
                                               QStringLiteral("Pessoa"));
    const auto family = RemClassRegistry().lookup(
        QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas"),
        QStringLiteral("Pessoa"));
    ASSERT_TRUE(own && family);
    EXPECT_EQ(own->unit, "WSIntegracaoRavex");
    EXPECT_EQ(own->info, &soap::ravex::Pessoa::staticClassInfo());
    EXPECT_EQ(family->unit, "WSCargas");
    EXPECT_NE(family->info, own->info);
    EXPECT_EQ(namesOf(*static_cast<const ClassInfo *>(own->info)),
              (QStringList{"Cargo", "Celular", "Codigo", "Email", "Fone", "Nome"}));
}

// Two ports named ISMP with one identifier, ApisulLogProd's first; ApisulLog, the last unit the
// library initialises, makes the last registration of both registries.
TEST(Carga, ApisulLogIsTheLastUnit) {
    bridge::CarregaUnidades();
    std::vector<InterfaceRegistration> ismp;
    for (const auto &p : InvRegistry().registrations())
        if (QLatin1String(p.info->name) == QLatin1String("ISMP")) ismp.push_back(p);
    ASSERT_EQ(ismp.size(), 2u);
    EXPECT_EQ(ismp[0].unit, "ApisulLogProd");
    EXPECT_EQ(ismp[1].unit, "ApisulLog");
    EXPECT_STREQ(ismp[0].info->guid, ismp[1].info->guid);
    EXPECT_EQ(InvRegistry().registrations().back().unit, "ApisulLog");
    EXPECT_EQ(RemClassRegistry().registrations().back().unit, "ApisulLog");
    EXPECT_EQ(RemClassRegistry().itemNames().back().unit, "ApisulLog");
}

} // namespace
