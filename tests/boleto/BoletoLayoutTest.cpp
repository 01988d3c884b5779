// The standard slip's page: where its sections land, the boxes, rules and cut lines, and the tables.

#include "BoletoTeste.h"

#include <set>

#include "platform/report/Element.h"

using namespace kf::boleto;
using namespace kf::report;
using namespace boleto_teste;

namespace {

// The shared fixture freezes the clock and points the logo setting at pasta before each test, and
// registers the banks once for the suite.
class BoletoLayoutTest : public BoletoTest {};

// In millimetres, for positions read from a prepared page. Properties read straight from the
// components are mostly compared at 1e-9.
constexpr double kTol = 0.05;

// One expected position on the printed page, so the band's place on the sheet is already included
// in the numbers.
struct Lugar {
    const char *elemento;
    // Compared with the page's own number, which starts at 1, not with an index into pages.
    int pagina;
    double left, top; // the item's box, or a line's first point, in mm from the paper's corner
};

// Sections stack from the 5 mm top margin, each starting where the one before ends. With heights
// 49.5, 97.1, 89.7 and 100.0, the default compensation slip starts at 5 + 97.1 = 102.1. The
// delivery receipt moves it to 5 + 49.5 + 97.1 = 151.6. With both options on it would run from
// 241.3 to 341.3, past the 297 mm sheet, so it moves whole to page 2 and starts at 5 again. A
// changed band height shifts these numbers for every section below it.
TEST_F(BoletoLayoutTest, PageArithmetic) {
    struct Case {
        const char *name;
        bool entrega, ficha;
        int paginas;
        std::vector<Lugar> lugares;
    };
    // A section's first rule: 9.5 mm below the slip sections' top (7.9 in the registration slip), 0 in
    // the delivery receipt.
    const Case cases[] = {
        {"defaults",
         false,
         false,
         1,
         {{"linhaH095", 1, 10.0, 5.0 + 9.5},
          {"linhaH0953", 1, 10.0, 102.1 + 9.5},
          {"txtLinhaDigitavel3", 1, 69.5, 106.3},
          {"imgCodigoBarras3", 1, 10.0, 185.7}}},
        {"delivery receipt",
         true,
         false,
         1,
         {{"linhaH000Entrega", 1, 10.0, 5.0},
          {"linhaH095", 1, 10.0, 54.5 + 9.5},
          {"linhaH0953", 1, 10.0, 151.6 + 9.5}}},
        {"registration slip",
         false,
         true,
         1,
         {{"linhaH095", 1, 10.0, 5.0 + 9.5},
          {"linhaH0952", 1, 10.0, 102.1 + 7.9},
          {"linhaH0953", 1, 10.0, 191.8 + 9.5}}},
        {"both",
         true,
         true,
         2,
         {{"linhaH000Entrega", 1, 10.0, 5.0},
          {"linhaH095", 1, 10.0, 54.5 + 9.5},
          {"linhaH0952", 1, 10.0, 151.6 + 7.9},
          {"linhaH0953", 2, 10.0, 5.0 + 9.5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloBoleto(t, "341");
        // The two options have separate types, hence aSim and aNao here but tSim and tNao on the
        // next line.
        t.ImprimeComprovanteEntrega = c.entrega ? aSim : aNao;
        t.ImprimeFichaRegistro = c.ficha ? tSim : tNao;
        auto b = Preenchido(t);
        // Keep the report in a variable: Itens returns pointers into its pages, and they would
        // dangle if the report were a temporary.
        const PreparedReport r = b->Prepare();
        EXPECT_EQ(r.pageCount(), c.paginas);
        // Checked both ways, so a section that is switched off must leave nothing on the page and
        // one that is switched on must print.
        EXPECT_EQ(Itens(r, "linhaH000Entrega").empty(), !c.entrega);
        EXPECT_EQ(Itens(r, "linhaH0952").empty(), !c.ficha);
        for (const Lugar &l : c.lugares) {
            SCOPED_TRACE(l.elemento);
            // Stays 0 when the element is not found, a number that no expected place uses.
            int pagina = 0;
            const auto itens = Itens(r, l.elemento, &pagina);
            // Has to be an ASSERT, because front() on an empty vector is undefined.
            ASSERT_FALSE(itens.empty());
            const PageItem &i = *itens.front();
            // A rule is stored as a line, so its position is its first point. Other kinds are
            // placed by the top left corner of their box.
            const QPointF p = i.kind == PageItem::Kind::Line ? i.line.p1() : i.rect.topLeft();
            EXPECT_EQ(pagina, l.pagina);
            EXPECT_NEAR(p.x(), l.left, kTol);
            EXPECT_NEAR(p.y(), l.top, kTol);
        }
    }
}

// Measures the default page, which holds only the payer's receipt from 5 mm and the compensation
// slip from 102.1 mm. Expected values are written as page offset plus band offset, so a failure
// shows which of the two moved.
TEST_F(BoletoLayoutTest, DefaultPageBoxes) {
    TvxTitulo t;
    PreencherTituloBoleto(t, "341");
    auto b = Preenchido(t);
    const PreparedReport r = b->Prepare();
    // Guards the pages[0] accesses below.
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.units, Unit::Millimetres);
    EXPECT_NEAR(r.pages[0].size.width(), 210.0, kTol);
    EXPECT_NEAR(r.pages[0].size.height(), 297.0, kTol);

    const auto barras = Itens(r, "imgCodigoBarras3");
    ASSERT_EQ(barras.size(), 1u);
    EXPECT_EQ(barras[0]->kind, PageItem::Kind::Image);
    EXPECT_NEAR(barras[0]->rect.left(), 10.0, kTol);
    // That is 83.6 mm below the top of the compensation slip, 102.1 + 83.6.
    EXPECT_NEAR(barras[0]->rect.top(), 185.7, kTol);
    EXPECT_NEAR(barras[0]->rect.width(), 109.8, kTol);
    EXPECT_NEAR(barras[0]->rect.height(), 13.0, kTol);

    const auto linha = Itens(r, "txtLinhaDigitavel3");
    ASSERT_EQ(linha.size(), 1u);
    EXPECT_NEAR(linha[0]->rect.width(), 127.3, kTol);
    EXPECT_EQ(linha[0]->alignment, Alignment::Center);
    EXPECT_DOUBLE_EQ(linha[0]->font.pointSizeF(), 12);

    // A horizontal rule of the compensation slip's grid draws its top side across the whole width.
    const auto regua = Itens(r, "linhaH1563");
    ASSERT_EQ(regua.size(), 1u);
    EXPECT_EQ(regua[0]->kind, PageItem::Kind::Line);
    // Both ends are checked against the same height, 117.7, which also proves that the line is
    // level.
    EXPECT_NEAR(regua[0]->line.y1(), 102.1 + 15.6, kTol);
    EXPECT_NEAR(regua[0]->line.y2(), 102.1 + 15.6, kTol);
    EXPECT_NEAR(regua[0]->line.x2() - regua[0]->line.x1(), 189.7, kTol);
    // A vertical rule draws its right side: 0.3 mm right of its left edge.
    const auto vertical = Itens(r, "linhaV13553");
    ASSERT_EQ(vertical.size(), 1u);
    // The line stands at 145.8 mm and runs from 111.9 down to 169.0.
    EXPECT_NEAR(vertical[0]->line.x1(), 10.0 + 135.5 + 0.3, kTol);
    EXPECT_NEAR(vertical[0]->line.y1(), 102.1 + 9.8, kTol);
    EXPECT_NEAR(vertical[0]->line.y2(), 102.1 + 9.8 + 57.1, kTol);

    // The bank code box is framed on its left and right sides: two vertical lines beside its text.
    std::vector<double> lados;
    QString codigo;
    for (const PageItem *i : Itens(r, "txtCodigoBanco3")) {
        if (i->kind == PageItem::Kind::Line) {
            // Equal x at both ends means a vertical line. It spans the full height of the box,
            // from 103.7 to 111.6.
            EXPECT_NEAR(i->line.x1(), i->line.x2(), 1e-9);
            EXPECT_NEAR(i->line.y1(), 102.1 + 1.6, kTol);
            EXPECT_NEAR(i->line.y2(), 102.1 + 1.6 + 7.9, kTol);
            lados.push_back(i->line.x1());
        } else {
            codigo = i->text;
        }
    }
    // Exactly two lines: a frame with top or bottom sides as well would give more. The count also
    // protects the indexing below.
    ASSERT_EQ(lados.size(), 2u);
    // min and max make the check independent of the order in which the sides are drawn. The sides
    // stand at 46.0 and 68.2 mm.
    EXPECT_NEAR(std::min(lados[0], lados[1]), 10.0 + 36.0, kTol);
    EXPECT_NEAR(std::max(lados[0], lados[1]), 10.0 + 36.0 + 22.2, kTol);
    EXPECT_EQ(codigo, "341-7");

    // The dotted cut line at the foot of the payer's receipt.
    const auto corte = Itens(r, "linhaCorte");
    ASSERT_EQ(corte.size(), 1u);
    EXPECT_EQ(corte[0]->penStyle, Qt::DotLine);
    EXPECT_NEAR(corte[0]->line.y1(), 5.0 + 90.8, kTol);
    EXPECT_NEAR(corte[0]->line.x1(), 10.0, kTol);
    // Starting at 10, the line ends at 200.8, which is 0.8 mm past the right margin but still on
    // the 210 mm sheet.
    EXPECT_NEAR(corte[0]->line.length(), 190.8, kTol);
}

// Reads a slip straight from its constructor, with no title filled in, so these are the values
// that each print starts from.
TEST_F(BoletoLayoutTest, PageSetup) {
    TBoleto b;
    EXPECT_EQ(b.Page.Units, Unit::Millimetres);
    EXPECT_EQ(b.Page.PaperSize, Paper::A4);
    EXPECT_EQ(b.Page.Orientation, Orientation::Portrait);
    EXPECT_DOUBLE_EQ(b.Page.TopMargin, 5);
    EXPECT_DOUBLE_EQ(b.Page.LeftMargin, 10);
    EXPECT_DOUBLE_EQ(b.Page.RightMargin, 10);
    EXPECT_DOUBLE_EQ(b.Page.BottomMargin, 0);
    EXPECT_EQ(b.DataSet, nullptr);
    EXPECT_TRUE(b.PrintIfEmpty);
    EXPECT_EQ(b.Copies, 1);
    EXPECT_EQ(b.Font.family(), "Arial");
    // The A4 width less both side margins, 210 - 10 - 10. The component tables are laid out
    // against this width.
    EXPECT_NEAR(b.Page.bandWidth(), 190.0, 1e-9);
    // The trailing underscore keeps the name apart from the report's own Band type, which the
    // first field needs.
    struct Band_ {
        Band *band;
        const char *nome;
        BandKind tipo;
        double altura;
    };
    // Listed in printing order: title, two details, summary. These heights are also what
    // PageArithmetic adds up, so a change here must be carried over there and to alturas in
    // TablesWalk.
    for (const Band_ &s : {Band_{b.QRBandComprovanteEntrega, "QRBandComprovanteEntrega", BandKind::Title, 49.5},
                           Band_{b.QRSubDetail1, "QRSubDetail1", BandKind::Detail, 97.1},
                           Band_{b.QRFichaRegistro, "QRFichaRegistro", BandKind::Detail, 89.7},
                           Band_{b.bandDetalhe, "bandDetalhe", BandKind::Summary, 100.0}}) {
        SCOPED_TRACE(s.nome);
        ASSERT_NE(s.band, nullptr);
        EXPECT_EQ(s.band->Name, s.nome);
        EXPECT_EQ(s.band->kind(), s.tipo);
        EXPECT_DOUBLE_EQ(s.band->Height, s.altura);
    }
    // The two detail bands print in the slip's order: the payer's receipt first.
    const auto detalhes = b.bands(BandKind::Detail);
    // Both bands have the same kind, so only their order in this list tells which prints first.
    // The registration slip must come second.
    ASSERT_EQ(detalhes.size(), 2u);
    EXPECT_EQ(detalhes[0], b.QRSubDetail1);
}

// Spot checks of the layout tables. Left and Top are relative to the band here, not to the page,
// so the margins and the band's start are not included. The name's ending tells the section: none
// for the payer's receipt, 2 for the registration slip, 3 for the compensation slip and Entrega
// for the delivery receipt.
TEST_F(BoletoLayoutTest, ComponentsOfTheSlip) {
    TBoleto b;
    struct Case {
        const char *nome;
        // The box is in millimetres but fonte is in points.
        double left, top, width, height, fonte;
        bool negrito;
        Alignment alinhamento;
    };
    // Rows written as a difference, such as 31.8 - 1.1 = 30.7, belong to the registration slip,
    // where these rows sit 1.1 mm higher than the first number.
    const Case cases[] = {
        {"txtNomeBanco3", -0.3, 1.6, 36.0, 7.9, 10, true, Alignment::Center},
        {"txtDataVencimento3", 134.9, 12.2, 47.4, 4.2, 9, true, Alignment::Right},
        {"txtSacadoCPFCGC3", 139.7, 69.8, 47.9, 6.6, 8, false, Alignment::Left},
        {"txtSacadoAvalistaCPFCGC3", 100.8, 78.8, 32.0, 2.9, 6, true, Alignment::Left},
        {"txtNomeBanco", 1.3, 2.1, 33.9, 6.6, 10, true, Alignment::Center},
        {"txtLinhaDigitavel", 59.3, 4.5, 127.3, 4.8, 11, false, Alignment::Right},
        {"lblReciboPagador", 59.3, 0.0, 127.3, 5.0, 10, false, Alignment::Right},
        {"txtNomeBanco2", 0.0, 0.3, 36.0, 7.9, 10, true, Alignment::Center},
        {"lblFichaCaixa", 59.3, 3.4, 127.3, 5.0, 12, false, Alignment::Right},
        {"txtCip2", 26.2, 31.8 - 1.1, 6.6, 4.0, 8, false, Alignment::Center},
        {"txtValorCobrado2", 134.9, 63.5 - 1.1, 47.4, 4.0, 8, false, Alignment::Right},
        {"txtCodigoBancoEntrega", 37.3, 1.9, 22.2, 7.9, 16, true, Alignment::Center},
        {"txtDataProcessamentoEntrega", 163.8, 39.2, 23.8, 4.0, 7, false, Alignment::Left},
        {"txtEspecieMoedaEntrega", 54.5, 25.9, 16.7, 3.7, 7, false, Alignment::Center},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        auto *e = b.find<TextElement>(c.nome);
        ASSERT_NE(e, nullptr);
        // The tight tolerance only absorbs binary rounding in values such as 31.8 - 1.1.
        EXPECT_NEAR(e->Left, c.left, 1e-9);
        EXPECT_NEAR(e->Top, c.top, 1e-9);
        EXPECT_NEAR(e->Width, c.width, 1e-9);
        EXPECT_NEAR(e->Height, c.height, 1e-9);
        EXPECT_DOUBLE_EQ(e->Font.pointSizeF(), c.fonte);
        EXPECT_EQ(e->Font.bold(), c.negrito);
        EXPECT_EQ(e->Font.family(), "Arial");
        EXPECT_EQ(e->Alignment, c.alinhamento);
    }
    // Memos: 7 pt, justified in the payer's receipt and the compensation slip, left in the registration slip.
    for (auto [nome, alinhamento] :
         {std::pair{"txtInstrucoes", Alignment::Justify}, std::pair{"txtInstrucoes2", Alignment::Left},
          std::pair{"txtInstrucoes3", Alignment::Justify}}) {
        SCOPED_TRACE(nome);
        auto *m = b.find<Memo>(nome);
        ASSERT_NE(m, nullptr);
        EXPECT_DOUBLE_EQ(m->Font.pointSizeF(), 7);
        EXPECT_EQ(m->Alignment, alinhamento);
    }
    auto *barras = b.find<Image>("imgCodigoBarras3");
    ASSERT_NE(barras, nullptr);
    EXPECT_TRUE(barras->Stretch);
    // Bars belong to the compensation slip alone, so the names for the other two slips must find
    // nothing.
    EXPECT_EQ(b.find<Image>("imgCodigoBarras"), nullptr);
    EXPECT_EQ(b.find<Image>("imgCodigoBarras2"), nullptr);
    EXPECT_EQ(b.find<Label>("txtSacadoAvalistaNome2"), nullptr) << "no sacador row in the registration slip";
    EXPECT_EQ(b.find<Label>("txtLinhaDigitavel2"), nullptr);
    // Legenda gives a marker text for a missing label, so a lost component shows up as a wrong
    // caption instead of a null access.
    EXPECT_EQ(Legenda(b, "lblAgenciaCodigoCedente"), "Agência/Código Beneficiario");
    EXPECT_EQ(Legenda(b, "lblAgenciaCodigoCedente3"), "Agência/Código Beneficiário");
    EXPECT_EQ(Legenda(b, "lblAutenticacaoMecanica3"), "Autenticação mecânica - Ficha de Compensação");
    EXPECT_EQ(Legenda(b, "lblAutenticacaoMecanica"), "Autenticação mecânica");
    EXPECT_EQ(Legenda(b, "lblAutenticacaoMecanica2"), "Autenticação mecânica");
    EXPECT_NEAR(b.find<Label>("lblAutenticacaoMecanica2")->Top, 81.2, 1e-9);
    // Rules are labels too, drawn through one side of their frame, which is why they are found by
    // that type. On the default page with the registration slip this one lands at 102.1 + 7.9 =
    // 110.0.
    EXPECT_NEAR(b.find<Label>("linhaH0952")->Top, 7.9, 1e-9) << "the registration slip's first rule";
    EXPECT_NEAR(b.find<Label>("linhaH2862")->Top, 28.6 - 1.1, 1e-9);
}

// Walks every component of the four bands instead of a sample, then checks that the names used by
// the fill and by the logo slots agree with the layout.
TEST_F(BoletoLayoutTest, TablesWalk) {
    TBoleto b;
    // Shared by all four bands, because find on the slip and Itens on the report look up by name
    // alone. A duplicate in another section would mix the two.
    std::set<QString> nomes;
    // Indexed by the section number, so the entries must stay in the order of SecaoBoleto,
    // starting with Entrega.
    const double alturas[] = {49.5, 97.1, 89.7, 100.0};
    for (int s = layout::Entrega; s <= layout::Compensacao; ++s) {
        const Band *band = b.Secao(layout::SecaoBoleto(s));
        SCOPED_TRACE(band->Name.toStdString());
        for (const auto &e : band->elements()) {
            SCOPED_TRACE(e->Name.toStdString());
            ASSERT_FALSE(e->Name.isEmpty());
            // insert reports false when the name is already in the set.
            EXPECT_TRUE(nomes.insert(e->Name).second) << "name used twice";
            // The bank name box sits 0.3 mm left of the edge and the cut lines are 190.8 mm long.
            EXPECT_GE(e->Left, -0.5);
            // The limit of 190.85 leaves room for a cut line that starts at 0 and is 190.8 long.
            EXPECT_LE(e->Left + e->Width, 190.0 + 0.85);
            EXPECT_GE(e->Top, 0.0);
            // A component may touch the foot of its band but not cross it, where the next section
            // begins.
            EXPECT_LE(e->Top + e->Height, alturas[s] + 1e-9);
        }
    }
    for (const auto &[secao, nome] : ComponentesPreenchidos(b)) {
        SCOPED_TRACE(nome.toStdString());
        // Looks in the named band only, so a component that sits in another section still counts
        // as lacking.
        EXPECT_NE(b.Secao(secao)->find(nome), nullptr) << "the fill writes a component the layout lacks";
    }
    // Every logo slot is a component of the layout, after the bank-name label of its band.
    EXPECT_EQ(b.Logos.size(), 17u * 4 - 2);
    for (const layout::SlotLogo &slot : b.Logos) {
        SCOPED_TRACE(slot.imagem->Name.toStdString());
        const Band *band = b.Secao(slot.secao);
        const auto &el = band->elements();
        // Gives the index in the band's element list. A name that is not there gives the list's
        // size, so a missing bank-name label makes the comparison below fail instead of passing
        // unnoticed.
        auto pos = [&](const QString &n) {
            return std::find_if(el.begin(), el.end(), [&](const auto &e) { return e->Name == n; }) - el.begin();
        };
        EXPECT_GT(pos(slot.imagem->Name), pos(b.NomeDe(slot.secao, "txtNomeBanco")));
    }
    // Slot names do not follow one pattern: the section digit may come after 0 or after the bank's
    // name, and one is spelled with a small b. They have to be written exactly as in the layout.
    for (const char *nome : {"imgNomeBanco03", "imgNomeBancoPine1", "imgNomebancoFibra2", "imgNomeBancoUY32",
                             "imgNomeBancoDaycoval1", "imgNomeBancoEntregaItau"})
        EXPECT_NE(b.find<Image>(nome), nullptr) << nome;
    EXPECT_EQ(b.find<Image>("imgNomeBancoEntregaDaycoval"), nullptr);
    EXPECT_EQ(b.find<Image>("imgNomeBancoEntregaFibra"), nullptr);
}

} // namespace
