// The CAIXA slip as its differences from the standard one.

#include "boleto/vxBoleto104.h"

#include "platform/report/Element.h"

namespace kf::boleto {

using namespace layout;
using report::Alignment;
using report::BandKind;

namespace {

// Builds the CAIXA slip from the rows that differ from the standard ones, which Modelo stacks over
// the standard tables. The compensation slip is changed first, and the payer's receipt and
// registration slip derive from that changed version, so a CAIXA row reaches all three unless a
// later table replaces or removes it. The constructor hands the finished model to TBoleto, which
// makes the bands; the bar-code event and the service memo can be set after that.
constexpr Alignment M = Alignment::Center, D = Alignment::Right;

// The three slip sections, on the compensation slip's rows.
constexpr Linha kCompensacao104[] = {
    campo("txtNomeBanco", 0.0, 2.6, 36.0, 5.0, 10, M, true),
    regV("linhaV331", 29.1, 22.5, 12.7),
    regV("linhaV476", 44.5, 28.8, 6.3),
    campo("txtUsoBanco", 0.5, 31.8, 28.6, 4.0, 8, M),
    campo("txtDataDocumento", 2.1, 25.4, 26.5, 4.0, 8, M),
    leg("lblNumeroDocumento", 30.9, 22.5, 29.0, "Número do Documento"),
    campo("txtNumeroDocumento", 29.9, 25.4, 31.3, 4.0, 8, M),
    leg("lblCarteira", 30.9, 28.8, 13.0, "Carteira"),
    campo("txtCarteira", 29.9, 31.8, 14.6, 4.0, 8, M),
    leg("lblEspecieMoeda", 45.5, 28.8, 14.6, "Espécie Moeda"),
    campo("txtEspecieMoeda", 45.5, 31.8, 14.6, 4.0, 8, M),
    leg("lblLocalPagamento", 0.5, 9.8, 134.0, "Local de Pagamento"),
    leg("lblQuantidadeMoeda", 61.9, 28.8, 38.0, "Quantidade Moeda "),
    leg("lblValorMoeda", 102.1, 28.8, 32.0, "xValor"),
    leg("lblValorDescontoAbatimento", 136.5, 35.2, 52.0, "(-) Desconto"),
    leg("lblOutrasDeducoes", 136.5, 42.1, 52.0, "(-) Outras Deduções/Abatimentos"),
    leg("lblMoraMulta", 136.5, 47.9, 52.0, "(+) Mora/Multa/Juros"),
    {"txtInstrucoes", Tipo::Memo, 2.1, 38.4, 132.3, 27.8, 6, false, Alignment::Justify},
    {"imgCodigoBarras", Tipo::Imagem, 5.6, 83.6, 109.3, 13.2},
};
// With the CIP rule at 25.4 gone, txtUsoBanco can run from 0.5 to 29.1, where linhaV331 now
// stands.
constexpr std::string_view kRemove104[] = {"lblCIP", "txtCIP", "linhaV254"};

// These rows go on after the standard receipt differences, which bring back the long
// lblLocalPagamento caption; that is why the short one is given again here.
constexpr Linha kRecibo104[] = {
    campo("txtNomeBanco", 0.0, 2.6, 33.9, 5.0, 10, M, true),
    leg("lblReciboSacado", 153.7, 0.3, 33.1, "Recibo do Pagador", 9, D, 5.0),
    campo("txtLinhaDigitavel4", 59.3, 4.2, 127.3, 5.0, 12, M),
    leg("lblLocalPagamento", 0.5, 9.8, 134.0, "Local de Pagamento", 6, Alignment::Left, 5.0),
    {"QRMemo1", Tipo::Memo, 11.4, 90.8, 167.5, 9.5, 7, false, M, false, "-"},
    corte("linhaCorte", 100.5),
};
constexpr std::string_view kReciboRemove104[] = {"txtLinhaDigitavel", "lblReciboPagador"};

// The standard registration slip brings back its own 7-point instructions over the CAIXA ones, so
// the 6-point size has to be set again.
constexpr Linha kFicha104[] = {
    {"txtInstrucoes", Tipo::Memo, 2.1, 37.3, 132.3, 27.8, 6, false, Alignment::Left},
};

constexpr Logo kLogos104[] = {
    {"104", "CAIXA", {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"}},
};

} // namespace

const Modelo &TBoleto104::Modelo() {
    static const TBoleto::Tabelas p = TBoleto::Padrao();
    static const layout::Secao c = {"bandDetalhe",   BandKind::Summary, 100.5, "3", p.compensacao, 0,
                                    kCompensacao104, kRemove104};
    // A middle layer, not a band of its own: r keeps its address, as r0 keeps that of c, so these
    // sections must be static to outlive the call.
    static const layout::Secao r0 = {"QRSubDetail1", BandKind::Detail, 103.2, "", {}, 0,
                                     p.recibo,       p.reciboRemove,   {},    &c};
    static const layout::Secao r = {"QRSubDetail1", BandKind::Detail, 103.2, "", {}, 0,
                                    kRecibo104,     kReciboRemove104, {},    &r0};
    static const layout::Secao f0 = {"QRFichaRegistro", BandKind::Detail, 89.7,         "2", {}, -1.1,
                                     p.ficha,           p.fichaRemove,    p.fichaNomes, &c};
    static const layout::Secao f = {"QRFichaRegistro", BandKind::Detail, 89.7, "2", {}, 0, kFicha104, {}, {}, &f0};
    static const layout::Modelo m = {
        {TBoleto::Modelo().secoes[Entrega], r, f, c},
        kLogos104,
        {{{0.8, 0.8, 36.0, 8.5}, {0.3, 0.5, 35.5, 8.5}, {0.3, -0.3, 34.9, 8.5}, {0.3, 0.5, 34.9, 8.5}}},
        {"txtNomeBanco", "txtNomeBanco", "txtNomeBanco", "txtNomeBanco"},
    };
    return m;
}

TBoleto104::TBoleto104() : TBoleto(Modelo()) {
    // The TBoleto constructor that takes a model sets no before-print handler; without this line
    // Barras would not reach imgCodigoBarras3.
    bandDetalhe->BeforePrint = [this](report::Band &band, bool &print) { bandDetalheBeforePrint(band, print); };
    // The receipt's suffix is empty, so the row key is also the element's name. The "-" of the
    // table gives way to these lines.
    if (auto *memo = find<report::Memo>(QStringLiteral("QRMemo1")))
        memo->Lines =
            QStringList{QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)"),
                        QStringLiteral("Para pessoas com deficiência auditiva ou de fala: 0800 726 2492"),
                        QStringLiteral("Ouvidoria: 0800 725 7474    ") + QString::fromUtf8(kEnderecoWebCaixa)};
}

} // namespace kf::boleto
