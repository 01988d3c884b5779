// The slip without registration as its differences from the standard one. Its fill draws the bars:
// the compensation slip has no before-print event.

#include "boleto/vxBoleto5SemRegistro.h"

namespace kf::boleto {

using namespace layout;
using report::Alignment;
using report::BandKind;

namespace {

// Describes the unregistered slip as layers of changes over the standard tables. The compensation
// slip is altered first; the payer's receipt and registration slip put the standard differences
// over it and then their own, and the delivery receipt starts from the standard one. Since the
// standard differences bring back some rows and captions already changed, several entries have to
// be repeated in the later tables.
constexpr Alignment M = Alignment::Center, D = Alignment::Right;

// The three slip sections, on the compensation slip's rows.
constexpr Linha kCompensacaoSR[] = {
    leg("lblNomeCedente", 0.5, 16.1, 134.0, "Cedente"),
    campo("txtNomeCedente", 1.6, 19.1, 132.0, 4.0, 8),
    campo("txtUsoBanco", 0.5, 31.8, 32.6, 4.0, 8, M),
    leg("lblParcela", 136.5, 9.8, 22.0, "Parcela"),
    campo("txtParcela", 137.3, 12.2, 20.6, 4.2, 9, M, true),
    regV("linhaV1595", 159.5, 9.8, 5.8),
    leg("lblDataVencimento", 160.9, 9.8, 27.0, "Vencimento"),
    campo("txtDataVencimento", 162.7, 12.2, 25.9, 4.2, 9, M, true),
    leg("lblAgenciaCodigoCedente", 136.5, 16.1, 52.0, "Agência/Código Cedente"),
    leg("lblDataDocumento", 0.5, 22.5, 32.0, "Data de Emissão"),
    leg("lblSacado", 0.3, 68.3, 8.0, "Sacado"),
    leg("lblSacadoCPFCGC", 136.5, 66.9, 52.0, "CPF/CNPJ do Sacado"),
    {"imgCodigoBarras", Tipo::Imagem, 0.0, 83.6, 102.9, 13.0},
};
// Without the CIP box and its rule at 25.4, txtUsoBanco can reach from 0.5 to 33.1, where
// linhaV331 stands.
constexpr std::string_view kRemoveSR[] = {"txtEnderecoCedente", "lblCIP", "txtCIP", "linhaV254"};

// The payer's receipt: every row from the document row down 7.9 mm lower.
constexpr Linha kReciboSR[] = {
    leg("lblNomeCedente", 0.5, 16.1, 134.0, "Cedente"),
    campo("txtNomeCedente", 2.1, 18.8, 132.0, 4.0, 8),
    leg("lblAgenciaCodigoCedente", 136.5, 16.1, 52.0, "Agência/Código Cedente"),
    leg("lblCNR", 59.5, 3.7, 75.4, "CNR - COBRANÇA NÃO REGISTRADA", 12, D, 5.0),
    leg("lblReciboSacado", 107.4, 3.7, 78.3, "Recibo do Sacado", 12, D, 5.0),
    campo("txtCedenteRuaNumeroComplementoBairro", 2.1, 22.8, 125.7, 4.0, 8),
    campo("txtCedenteCEPEstado", 2.1, 26.5, 125.7, 4.0, 8),
    regH("linhaP222", 135.5, 22.2, 54.2),
    leg("lblParaUsoBanco", 136.5, 22.8, 52.0, "Para Uso do Banco"),
    regH("linhaH222", 0, 29.9, 189.7),
    regH("linhaH818", 0, 90.0, 189.7),
    regV("linhaV000", 0, 9.8, 80.2),
    regV("linhaV1894", 189.4, 9.8, 80.2),
    regV("linhaV1355", 135.5, 9.8, 65.0),
    leg("lblChequeC", 2.1, 86.8 + 7.9, 120.0, "banco sacado."),
    corte("linhaCorte", 101.3),
};
// txtEnderecoCedente is already gone from the compensation slip, but the standard receipt
// differences add it again, so it must be removed a second time.
constexpr std::string_view kReciboRemoveSR[] = {"txtLinhaDigitavel", "lblReciboPagador", "txtEnderecoCedente"};

constexpr Linha kFichaSR[] = {
    leg("lblNomeCedente", 0.5, 15.6, 134.0, "Cedente"),
    campo("txtNomeCedente", 2.1, 18.0, 132.0, 4.0, 8),
    leg("lblAgenciaCodigoCedente", 136.5, 15.0, 52.0, "Agência/Código Cedente"),
};
// Needed for the same reason: kFichaDiferencas puts the address row back.
constexpr std::string_view kFichaRemoveSR[] = {"txtEnderecoCedente"};

// These keys all exist in the standard delivery receipt, so each row takes the place of the old
// one and none is added.
constexpr Linha kEntregaSR[] = {
    campo("txtNomeBanco", 0.5, 1.3, 36.2, 7.7, 9, M, true),
    leg("lblBeneficiario", 0.8, 10.3, 77.8, "Cedente"),
    leg("lblAgenciaCodigoCedente", 80.4, 10.3, 35.7, "Agência/Código Cedente", 6, Alignment::Left, 4.8),
    leg("lblPagador", 0.8, 16.7, 77.0, "Sacado"),
};

constexpr auto A = Desenho::AutoAjuste;
constexpr Logo kLogosSR[] = {
    {"399",
     "HSBC",
     {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"},
     {A, A, A, A},
     4.5,
     1.6,
     28.6,
     7.1},
    {"356", "Real", {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3"}},
};

} // namespace

const Modelo &TBoletoSemRegistro::Modelo() {
    static const TBoleto::Tabelas p = TBoleto::Padrao();
    static const layout::Modelo &padrao = TBoleto::Modelo();
    static const layout::Secao c = {"bandDetalhe",  BandKind::Summary, 100.0, "3", p.compensacao, 0,
                                    kCompensacaoSR, kRemoveSR};
    static const layout::Secao r0 = {"QRSubDetail1", BandKind::Detail, 102.7, "", {}, 0,
                                     p.recibo,       p.reciboRemove,   {},    &c};
    // Rows whose top is 22.0 or more go down 7.9 mm: lblDataDocumento moves from 22.5 to 30.4,
    // while lblNomeCedente at 16.1 stays. The long vertical rules start at 9.8 and do not move, so
    // kReciboSR makes them longer instead, linhaV1355 from 57.1 to 65.0.
    static const layout::Secao r = {"QRSubDetail1", BandKind::Detail, 102.7, "",  {},  7.9,
                                    kReciboSR,      kReciboRemoveSR,  {},    &r0, 22.0};
    // The shift of -1.1 belongs to this layer; f has 0, so the rows are not raised twice.
    static const layout::Secao f0 = {"QRFichaRegistro", BandKind::Detail, 89.7,         "2", {}, -1.1,
                                     p.ficha,           p.fichaRemove,    p.fichaNomes, &c};
    static const layout::Secao f = {"QRFichaRegistro", BandKind::Detail, 89.7, "2", {}, 0,
                                    kFichaSR,          kFichaRemoveSR,   {},   &f0};
    static const layout::Secao d = {
        "QRBandComprovanteEntrega", BandKind::Title, 49.5, "Entrega", {}, 0, kEntregaSR, {}, {},
        &padrao.secoes[Entrega]};
    static const layout::Modelo m = {
        {d, r, f, c},
        kLogosSR,
        padrao.caixasLogo,
        padrao.nomeBanco,
    };
    return m;
}

// With no before-print handler set, assigning Barras alone draws nothing on this slip.
TBoletoSemRegistro::TBoletoSemRegistro() : TBoleto(Modelo()) {}

} // namespace kf::boleto
