// The Banestes slip as its differences from the standard one.

#include "boleto/vxBoleto021.h"

namespace kf::boleto {

using namespace layout;
using report::Alignment;
using report::BandKind;

namespace {

// Listed as removed by all four printed sections, where the bank's logo images are used.
constexpr std::string_view kSemNomeBanco[] = {"txtNomeBanco"};

constexpr Linha kCompensacao021[] = {
    {"txtInstrucoes", Tipo::Memo, 2.1, 38.4, 132.8, 25.1, 7, false, Alignment::Justify},
    campo("txtChaveASBACE", 1.3, 63.2, 133.3, 3.2, 6, Alignment::Left, true),
};
// The key sits at 63.5 here against 63.2 in the compensation section, hence a row of its own.
constexpr Linha kRecibo021[] = {
    {"txtInstrucoes", Tipo::Memo, 2.1, 38.4, 132.8, 25.4, 7, false, Alignment::Justify},
    campo("txtChaveASBACE", 1.3, 63.5, 133.3, 3.2, 6, Alignment::Left, true),
};
constexpr Nome kReciboNomes021[] = {{"txtChaveASBACE", "txtChaveASBACE1"}};
// Positions are final, since section f applies no shift: 37.3 is the receipt's 38.4 less 1.1, and
// 62.4 its 63.5 less 1.1.
constexpr Linha kFicha021[] = {
    {"txtInstrucoes", Tipo::Memo, 2.1, 37.3, 132.8, 25.4, 7, false, Alignment::Left},
    campo("txtChaveASBACE", 1.3, 62.4, 133.3, 3.2, 6, Alignment::Left, true),
};

// Four image names, matching in number the four rectangles given in the model below.
constexpr Logo kLogos021[] = {
    {"021",
     "Banestes",
     {"imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2", "imgNomeBancoBanestes3"}},
};

} // namespace

// Builds the model once, on the first call. Sections point to their bases by address, so they are
// static and each is declared after the one it builds on.
const Modelo &TBoleto021::Modelo() {
    static const TBoleto::Tabelas p = TBoleto::Padrao();
    static const layout::Modelo &padrao = TBoleto::Modelo();
    static const layout::Secao c = {"bandDetalhe",   BandKind::Summary, 100.0, "3", p.compensacao, 0,
                                    kCompensacao021, kSemNomeBanco};
    // Intermediate step: the standard receipt's differences applied over this bank's compensation
    // section, so that r only states what Banestes changes on top.
    static const layout::Secao r0 = {"QRSubDetail1", BandKind::Detail, 97.1, "", {}, 0,
                                     p.recibo,       p.reciboRemove,   {},   &c};
    static const layout::Secao r = {"QRSubDetail1", BandKind::Detail, 97.1, "", {}, 0, kRecibo021,
                                    kSemNomeBanco,  kReciboNomes021,  &r0};
    // Same two steps for the registration part; the -1.1 shift belongs to this standard step and
    // must not be repeated in f.
    static const layout::Secao f0 = {"QRFichaRegistro", BandKind::Detail, 89.7,         "2", {}, -1.1,
                                     p.ficha,           p.fichaRemove,    p.fichaNomes, &c};
    static const layout::Secao f = {"QRFichaRegistro", BandKind::Detail, 89.7, "2", {}, 0,
                                    kFicha021,         kSemNomeBanco,    {},   &f0};
    // Taken from the standard model's delivery section, with only the bank name removed.
    static const layout::Secao d = {
        "QRBandComprovanteEntrega", BandKind::Title, 49.5, "Entrega", {}, 0, {}, kSemNomeBanco, {},
        &padrao.secoes[Entrega]};
    // Only d, r, f and c are listed; r0 and f0 are reached solely through the base pointers of r
    // and f.
    static const layout::Modelo m = {
        {d, r, f, c},
        kLogos021,
        {{{0.5, 0.8, 36.0, 8.5}, {0.5, 0.5, 34.7, 8.5}, {0.3, 0.0, 34.9, 7.4}, {1.1, 1.3, 33.9, 6.9}}},
        {"txtNomeBanco", "txtNomeBanco", "txtNomeBanco", "txtNomeBanco"},
    };
    return m;
}

// Modelo() runs before the base is constructed, so it must not use the object's state. The handler
// is set afterwards, once bandDetalhe can be used, and captures this, so it must not be called
// after the slip is destroyed.
TBoleto021::TBoleto021() : TBoleto(Modelo()) {
    bandDetalhe->BeforePrint = [this](report::Band &band, bool &print) { bandDetalheBeforePrint(band, print); };
}

} // namespace kf::boleto
