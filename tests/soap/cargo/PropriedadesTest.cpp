// The convention on the cargo-integration records of the first half: stored tests, the booking
// types' always-present elements, 64-bit numbers and the ownership of nested records.

#include "CargoTesting.h"

// platform
#include "platform/soap/SoapErrors.h"

using namespace kf;
using namespace kf::soap;
namespace cargo = kf::soap::cargo;

using kf::soaptest::namesOf;
using kf::soaptest::storedOf;

namespace {

// Covers how the records decide which elements are stored and who owns the objects nested in them.
// storedOf lists the elements a given object would store and namesOf those its class declares; the
// first tests compare the two for records that store what was set and for Booking2, which stores
// everything from the start. The later tests build deep records, replace parts of them and try to
// make a record own itself, which must throw EInvalidOwnership. There too the sanitizers judge the
// final reset.
TEST(Propriedades, ANewFuncionarioStoresNothingUntilNomeIsSet) {
    cargo::Funcionario2 f;
    EXPECT_TRUE(storedOf(f).isEmpty());
    f.SetNome(QString());
    EXPECT_EQ(storedOf(f), QStringList{"Nome"});
    // Even a null string counts as set, and in Qt it compares equal to an empty one.
    EXPECT_EQ(f.Nome(), "");
}

// The getter returns 0 before and after, so only AnoFabricacao_Specified() tells a zero that was
// set from an absent one.
TEST(Propriedades, AnOptionalIntegerSetToZeroIsStored) {
    cargo::Veiculo4 v;
    EXPECT_EQ(v.AnoFabricacao(), 0);
    EXPECT_FALSE(v.AnoFabricacao_Specified());
    v.SetAnoFabricacao(0);
    EXPECT_TRUE(v.AnoFabricacao_Specified());
    EXPECT_EQ(storedOf(v), QStringList{"AnoFabricacao"});
}

TEST(Propriedades, Veiculo4HasFourListsAndElevenOwnedObjects) {
    int lists = 0, objects = 0;
    for (const PropertyInfo *p : cargo::Veiculo4::staticClassInfo().properties()) {
        lists += p->kind == ValueKind::Array;
        // Lists of objects count as owned too, so they are kept out here to make the two numbers
        // separate.
        objects += p->isOwned() && p->kind != ValueKind::Array;
    }
    EXPECT_EQ(lists, 4);
    EXPECT_EQ(objects, 11);
}

// In contrast to Funcionario2, a new Booking2 already stores all eight elements, the unset numbers
// as 0 and the unset objects as well.
TEST(Propriedades, BookingElementsAreAlwaysStoredInTheTablesOrder) {
    cargo::Booking2 b;
    const QStringList order = {"ProtocolReferenceIntegration",
                               "ClientReference",
                               "Reference",
                               "ModeOfTransport",
                               "TypeOfTransport",
                               "Status",
                               "Portage",
                               "Container"};
    EXPECT_EQ(namesOf(cargo::Booking2::staticClassInfo()), order);
    EXPECT_EQ(storedOf(b), order);
    EXPECT_EQ(b.ModeOfTransport(), 0);
    EXPECT_EQ(b.TypeOfTransport(), 0);
    struct Flag {
        const char *element;
        unsigned flags;
    };
    // ModeOfTransport, a number, has other flags than the text and object elements beside it.
    const Flag flags[] = {{"ProtocolReferenceIntegration", 4}, {"ModeOfTransport", 0}, {"Status", 4}};
    for (const Flag &f : flags)
        EXPECT_EQ(cargo::Booking2::staticClassInfo().property(QString::fromLatin1(f.element))->flags, f.flags)
            << f.element;
    // The names are compared letter for letter, odd spellings included; correcting one here would
    // no longer match the class.
    EXPECT_EQ(namesOf(cargo::BookingPortageRoutingInformation2::staticClassInfo()),
              QStringList({"RoutingCode", "VoyageNo", "VesselName", "PortOfoadingLocation", "PortOfLoading",
                           "PortOfDischargLocation", "PortOfDischarge"}));

    // RetornoBooking2 does not follow the booking's rule: it stores just the element that was set,
    // even though the value is false.
    cargo::RetornoBooking2 r;
    r.SetStatus(false);
    EXPECT_EQ(storedOf(r), QStringList{"Status"});
}

TEST(Propriedades, SixtyFourBitElementsKeepLargeValues) {
    // 2147483655, eight above the largest signed 32-bit value. The cast comes before the shift so
    // that the shift itself is done in 64 bits. The multiples by 3 and 5 used below do not fit in
    // 32 unsigned bits either.
    const qint64 big = (qint64(1) << 31) + 7;
    cargo::Protocolos3 p;
    p.SetProtocolo(big);
    EXPECT_EQ(p.Protocolo(), big);
    cargo::ModalAereo2 a;
    a.SetNumeroMinuta(big * 3);
    a.SetNumeroOperacionalConhecimentoAereo(big * 5);
    EXPECT_EQ(a.NumeroMinuta(), big * 3);
    EXPECT_EQ(a.NumeroOperacionalConhecimentoAereo(), big * 5);
    EXPECT_EQ(cargo::Protocolos3::staticClassInfo().property(u"Protocolo")->kind, ValueKind::Int64);
}

// Makes a new object on each call because each setter takes over the one it is given. The moment
// is fixed, so a test can compare against it.
std::unique_ptr<TXSDateTime> when() { return std::make_unique<TXSDateTime>(QDateTime(QDate(2024, 5, 1), QTime(8, 0))); }

// Freed under the sanitizers: what the booking's destruction must free.
TEST(Propriedades, AFullBookingIsFreedWithIt) {
    // Built from the inside out: each part is completed while its local pointer still owns it, and
    // that pointer is empty after the move.
    auto status = std::make_unique<cargo::BookingStatus2>();
    auto maritime = std::make_unique<cargo::BookingStatusMaritme2>();
    maritime->SetStatusDateTime(when());
    auto air = std::make_unique<cargo::BookingStatusAir2>();
    air->SetStatusDateTime(when());
    status->SetStatusMaritme(std::move(maritime));
    status->SetStatusAir(std::move(air));

    auto freight = std::make_unique<cargo::BookingPortageFreight2>();
    // Walks ten setters of the same signature through member pointers. Each returns the value it
    // replaces, null the first time, so a setter listed twice would fail the check.
    for (auto set :
         {&cargo::BookingPortageFreight2::SetBookingDate, &cargo::BookingPortageFreight2::SetPortOfLoadingETS,
          &cargo::BookingPortageFreight2::SetPortOfDischargeETA, &cargo::BookingPortageFreight2::SetRevisionOfDeparture,
          &cargo::BookingPortageFreight2::SetDeparture, &cargo::BookingPortageFreight2::SetRevisionArrival,
          &cargo::BookingPortageFreight2::SetFinalArrival, &cargo::BookingPortageFreight2::SetGateOutDestination,
          &cargo::BookingPortageFreight2::SetCargoDeadline, &cargo::BookingPortageFreight2::SetDraftDeadline})
        EXPECT_EQ(((*freight).*set)(when()), nullptr);
    auto routing = std::make_unique<cargo::BookingPortageRoutingInformation2>();
    routing->SetPortOfLoading(when());
    routing->SetPortOfDischarge(when());
    auto portage = std::make_unique<cargo::BookingPortage2>();
    portage->SetFreight(std::move(freight));
    portage->SetRoutingInformation(std::move(routing));
    portage->SetCargoDetails(std::make_unique<cargo::BookingPortageCargoDetails2>());

    auto details = std::make_unique<cargo::BookingContainerDetails2>();
    details->SetEmptyGate(when());
    details->SetContainerAtCY(when());
    details->SetEmptyGateInDestination(when());
    auto container = std::make_unique<cargo::BookingContainer2>();
    container->SetContainerDetails(std::move(details));

    auto booking = std::make_unique<cargo::Booking>();
    booking->SetStatus(std::move(status));
    booking->SetPortage(std::move(portage));
    booking->SetContainer(std::move(container));
    // Reads one date back through three levels of getters before everything is freed.
    EXPECT_EQ(booking->Portage()->Freight()->DraftDeadline()->AsDateTime(), QDateTime(QDate(2024, 5, 1), QTime(8, 0)));
    booking.reset();
}

// Makes a trailer with parts of its own: an owner holding a person and a decimal, and two pieces
// of equipment, of which the first has an hour reading. The plate tells the trailers apart after
// they have been moved.
std::unique_ptr<cargo::Veiculo4> trailer(const QString &placa) {
    auto v = std::make_unique<cargo::Veiculo4>();
    v->SetPlaca(placa);
    v->SetTipoVeiculo(cargo::TipoVeiculo::Reboque);
    auto owner = std::make_unique<cargo::Proprietario2>();
    owner->SetFornecedorValePedagio(std::make_unique<cargo::Pessoa2>());
    owner->SetValorValePedagio(std::make_unique<TXSDecimal>(QStringLiteral("12.50")));
    v->SetProprietario(std::move(owner));
    cargo::ArrayOfEquipamento equipment;
    equipment.push_back(std::make_unique<cargo::Equipamento2>());
    equipment.push_back(std::make_unique<cargo::Equipamento2>());
    equipment[0]->SetHodometro(std::make_unique<TXSDecimal>(QStringLiteral("1000")));
    v->SetEquipamentos(std::move(equipment));
    return v;
}

TEST(Propriedades, ATractorWithTwoTrailersIsFreedOnce) {
    auto tractor = std::make_unique<cargo::Veiculo4>();
    tractor->SetTipoVeiculo(cargo::TipoVeiculo::Tracao);
    cargo::ArrayOfVeiculo2 trailers;
    trailers.push_back(trailer("AAA1111"));
    trailers.push_back(trailer("BBB2222"));
    tractor->SetReboques(std::move(trailers));
    ASSERT_EQ(tractor->Reboques().size(), 2u);
    EXPECT_EQ(tractor->Reboques()[1]->Placa(), "BBB2222");
    EXPECT_EQ(tractor->Reboques()[0]->Equipamentos()[0]->Hodometro()->DecimalString(), "1000");

    // The setter hands back the trailers it replaces; they are the caller's again.
    cargo::ArrayOfVeiculo2 replacement;
    replacement.push_back(trailer("CCC3333"));
    // Swapping the list does not destroy the old trailers. They live on in this local variable and
    // are freed when it goes out of scope.
    cargo::ArrayOfVeiculo2 old = tractor->SetReboques(std::move(replacement));
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(old[0]->Placa(), "AAA1111");
    // A trailer handed back must no longer name the tractor as its holder.
    EXPECT_EQ(old[0]->holder(), nullptr);

    // Never among its own trailers, not even one level down; the refused tractor stays where it was.
    cargo::ArrayOfVeiculo2 self;
    // A second unique_ptr to an object that tractor already owns. It works only because the setter
    // refuses it and lets go without deleting; otherwise the checks below would read freed memory
    // and the final reset would free the tractor twice.
    self.push_back(std::unique_ptr<cargo::Veiculo4>(tractor.get()));
    EXPECT_THROW(tractor->Reboques()[0]->SetReboques(std::move(self)), EInvalidOwnership);
    // The refusal comes before any change: the trailer's list still counts as never set.
    EXPECT_FALSE(tractor->Reboques()[0]->Reboques_Specified());
    // The same attempt one level up, with the tractor directly in its own list.
    cargo::ArrayOfVeiculo2 own;
    own.push_back(std::unique_ptr<cargo::Veiculo4>(tractor.get()));
    EXPECT_THROW(tractor->SetReboques(std::move(own)), EInvalidOwnership);
    // A refused list does not displace the current one, so the single trailer from the replacement
    // is still there.
    ASSERT_EQ(tractor->Reboques().size(), 1u);
    EXPECT_EQ(tractor->Reboques()[0]->Placa(), "CCC3333");
    tractor.reset();
}

TEST(Propriedades, APersonsBankDataNameAnotherPerson) {
    auto pessoa = std::make_unique<cargo::Pessoa2>();
    auto dados = std::make_unique<cargo::DadosBancarios2>();
    dados->SetBanco(std::make_unique<cargo::Banco2>());
    // The types are recursive, a person holding bank data that holds a person. That is fine as
    // long as the inner person is a different object.
    dados->SetPortadorConta(std::make_unique<cargo::Pessoa2>());
    dados->SetTipoContaBanco(cargo::TipoContaBanco::Poupanca);
    pessoa->SetDadosBancarios(std::move(dados));
    EXPECT_NE(pessoa->DadosBancarios()->PortadorConta(), nullptr);
    // The person cannot be the holder of its own account.
    EXPECT_THROW(pessoa->DadosBancarios()->SetPortadorConta(std::unique_ptr<cargo::Pessoa2>(pessoa.get())),
                 EInvalidOwnership);
    // The refused person was not given a holder and still belongs to the local pointer, which
    // frees it once.
    EXPECT_EQ(pessoa->holder(), nullptr);
    pessoa.reset();
}

// Veiculo2 has the same property names as Veiculo4 but its own class info, and must free its
// trailers and model just the same.
TEST(Propriedades, AnElementClassObjectFreesWhatItsTypeClassWould) {
    auto v = std::make_unique<cargo::Veiculo2>();
    cargo::ArrayOfVeiculo2 trailers;
    trailers.push_back(trailer("DDD4444"));
    v->SetReboques(std::move(trailers));
    v->SetModelo(std::make_unique<cargo::Modelo2>());
    EXPECT_EQ(v->classInfo(), &cargo::Veiculo2::staticClassInfo());
    EXPECT_EQ(namesOf(*v->classInfo()), namesOf(cargo::Veiculo4::staticClassInfo()));
    v.reset();
}

} // namespace
