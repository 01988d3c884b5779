#pragma once
// The standard boleto slip: one title on one A4 page, in four stacked sections (delivery receipt,
// payer's receipt, registration slip, compensation slip). It holds the geometry, the fixed captions and
// the logo slots; the title's fill (TvxTitulo, vxCobrancaBoleto.cpp) writes every variable text.

#include "boleto/vxBoletoLayout.h"
#include "platform/report/Report.h"

#include <QImage>

namespace kf::boleto {

class TBoleto : public kf::report::Report {
public:
    TBoleto();

    kf::report::Band *QRBandComprovanteEntrega = nullptr;
    kf::report::Band *QRSubDetail1 = nullptr;
    kf::report::Band *QRFichaRegistro = nullptr;
    kf::report::Band *bandDetalhe = nullptr;

    // The compensation slip's before-print event: draws the bars of the fill's bar-code reading.
    void bandDetalheBeforePrint(kf::report::Band &Sender, bool &PrintBand);

    // Set by the fill: the bars bandDetalheBeforePrint draws.
    QImage Barras;
    // The printer the report prints on; empty: the default printer.
    QString Impressora;
    // Every logo slot, in section order.
    std::vector<layout::SlotLogo> Logos;

    kf::report::Band *Secao(layout::SecaoBoleto secao) const;
    // The name of a component of the section, from its name without the section's suffix.
    QString NomeDe(layout::SecaoBoleto secao, std::string_view chave) const;
    // The section's text element of that name, or null when this template has none.
    kf::report::TextElement *Texto(layout::SecaoBoleto secao, std::string_view chave) const;
    // The standard template's tables, for tests that walk them.
    static const layout::Modelo &Modelo();
    // Its tables one by one, for the variants written as their differences.
    struct Tabelas {
        std::span<const layout::Linha> compensacao, recibo, ficha;
        std::span<const std::string_view> reciboRemove, fichaRemove;
        std::span<const layout::Nome> fichaNomes;
        std::span<const layout::Logo> logos;
    };
    static Tabelas Padrao();

protected:
    // A variant built from its own tables.
    explicit TBoleto(const layout::Modelo &modelo);

private:
    const layout::Modelo *m_modelo;
};

} // namespace kf::boleto
