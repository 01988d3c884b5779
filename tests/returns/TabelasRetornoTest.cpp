// The readers' positions as their tables give them, against the banks' layouts written out by hand
// (first and last column), and the faults a description's tables cannot have.

#include "returns/CatalogoRetorno.h"
#include "returns/ResolveRetorno.h"
#include "returns/U_ProcessarRetornoBradesco.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoHSBC.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSafra.h"
#include "returns/U_ProcessarRetornoSantander.h"
#include "returns/U_ProcessarRetornoUnibanco.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kf::returns {
namespace {

// The segments of the descriptions, by their place.
const Segmento &A(const DescricaoRetorno &d) { return d.segmentos[0]; }
const Segmento &S(const DescricaoRetorno &d, int i) { return d.segmentos[std::size_t(i)]; }

// Each row sets a position taken from a reader's description beside columns typed in by hand, so a
// width changed in the middle of a table shows up as a shift in the fields after it. The expected
// numbers must come from the bank's layout and not be copied from what the reader reports.
TEST(TabelasRetorno, EveryReaderReadsTheColumnsOfItsLayout) {
    struct Caso {
        const char *nome;
        // Held by value and filled when the array is built, so the descriptions must already have
        // their positions resolved by then.
        Posicao lida;
        // Columns count from 1 and both ends belong to the field: 74, 93 is twenty columns wide
        // and 29, 29 is a single one.
        int primeira, ultima; // 0, 0: the reader has no such field
    } const casos[] = {
        {"CNAB 240 A item number", A(kRetornoCNAB240).item, 74, 93},
        {"CNAB 240 A agency digit", A(kRetornoCNAB240).digitoAgencia, 29, 29},
        {"CNAB 240 A payment date", A(kRetornoCNAB240).pagamento, 155, 162},
        {"CNAB 240 J bank, the bar code's first digits", S(kRetornoCNAB240, 1).banco, 18, 20},
        {"CNAB 240 J fifth code", S(kRetornoCNAB240, 1).codigos[4], 239, 240},
        {"CNAB 240 O account for bank 356", S(kRetornoCNAB240, 2).contaDoBanco.conta, 42, 48},
        {"CNAB 240 N bank, the record's", S(kRetornoCNAB240, 3).banco, 1, 3},
        {"CNAB 240 N due date", S(kRetornoCNAB240, 3).vencimento, 88, 95},
        {"CNAB 240 bank of the file", kRetornoCNAB240.codigoBanco, 1, 3},
        {"CNAB 240 record type", kRetornoCNAB240.tipoRegistro, 8, 8},
        {"CNAB 240 segment code", kRetornoCNAB240.segmento, 14, 14},
        {"CNAB 240 batch form of payment", kRetornoCNAB240.formaPagamento, 12, 13},
        {"CNAB 240 J-52 movement", kRetornoCNAB240.movimentoJ52, 15, 15},
        {"CNAB 240 J-52 identifier", kRetornoCNAB240.identificadorJ52, 18, 19},
        {"Bradesco CNAB 240 J-52 identifier", kRetornoBradescoCNAB240.identificadorJ52, 18, 19},
        {"Real A amount paid", A(kRetornoREAL).valorPagamento, 120, 134},
        {"Real A payment date, the due date's field", A(kRetornoREAL).pagamento, 94, 101},
        {"Real reads no J-52", kRetornoREAL.identificadorJ52, 0, 0},
        {"Itaú A document amount", A(kRetornoItau).valorDocumento, 120, 134},
        {"Itaú J document amount", S(kRetornoItau, 1).valorDocumento, 100, 114},
        {"Itaú O item number", S(kRetornoItau, 2).item, 175, 194},
        {"Itaú O agency for bank 341", S(kRetornoItau, 2).contaDoBanco.agencia, 38, 41},
        {"Itaú N amount paid", S(kRetornoItau, 3).valorPagamento, 86, 100},
        {"Itaú N due date", S(kRetornoItau, 3).vencimento, 100, 107},
        {"Itaú N name", S(kRetornoItau, 3).fornecedor, 166, 195},
        {"Santander header remittance code", kRetornoSantander.recusa.em, 143, 143},
        {"Santander I name", S(kRetornoSantander, 1).fornecedor, 33, 72},
        {"Santander I item number", S(kRetornoSantander, 1).item, 136, 155},
        {"Santander J bank, the record's", S(kRetornoSantander, 2).banco, 1, 3},
        {"Santander O has no agency", S(kRetornoSantander, 3).contaDoBanco.agencia, 0, 0},
        {"PAGFOR header kind of file", kRetornoBradesco.tipoEm, 68, 68},
        {"PAGFOR header remittance mark", kRetornoBradesco.recusa.em, 106, 106},
        {"PAGFOR trailer mark", kRetornoBradesco.trailer.em, 1, 1},
        {"PAGFOR kind of item", kRetornoBradesco.segmento, 120, 120},
        {"PAGFOR D item number", A(kRetornoBradesco).item, 121, 135},
        {"PAGFOR X item number", S(kRetornoBradesco, 2).item, 120, 135},
        {"PAGFOR document amount decimals", A(kRetornoBradesco).decimaisDocumento, 203, 204},
        {"PAGFOR tracked-title modality", kRetornoBradesco.rastreio.em, 264, 265},
        {"PAGFOR title reference", A(kRetornoBradesco).numeroTitulo, 416, 450},
        {"PAGFOR has no bank of the file", kRetornoBradesco.codigoBanco, 0, 0},
        {"HSBC header kind of file", kRetornoHSBC.tipoEm, 181, 181},
        {"HSBC batch service", kRetornoHSBC.transferencia.servico, 10, 11},
        {"HSBC transfer item", kRetornoHSBC.itemTransferencia, 74, 89},
        {"HSBC A amount's whole part", A(kRetornoHSBC).valorDocumento, 122, 132},
        {"HSBC A amount's decimals", A(kRetornoHSBC).decimaisPagamento, 133, 134},
        {"HSBC A has no agency digit", A(kRetornoHSBC).digitoAgencia, 0, 0},
        {"HSBC J has no second code", S(kRetornoHSBC, 1).codigos[1], 0, 0},
        {"Unibanco kind of a type 2 line", kRetornoUnibanco.segmento, 65, 65},
        {"Unibanco type 1 amount paid", A(kRetornoUnibanco).valorPagamento, 488, 500},
        {"Unibanco type 1 has no codes", A(kRetornoUnibanco).codigos[0], 0, 0},
        {"Unibanco kind G agency digit", S(kRetornoUnibanco, 1).digitoAgencia, 324, 324},
        {"Unibanco kind 9 third code", S(kRetornoUnibanco, 2).codigos[2], 383, 384},
        {"Unibanco kind 6 tax mark", S(kRetornoUnibanco, 3).darf.em, 334, 334},
        {"Unibanco kind 6 has no payment date", S(kRetornoUnibanco, 3).pagamento, 0, 0},
        {"Safra header remittance code", kRetornoSafra.recusa.em, 2, 2},
        {"Safra transfer mark", kRetornoSafra.marcaTransferencia.em, 38, 38},
        {"Safra item number", A(kRetornoSafra).item, 39, 62},
        {"Safra further codes", kRetornoSafra.listados.demais, 169, 273},
        {"Safra C bank", A(kRetornoSafra).banco, 127, 129},
        {"Safra C has no payment date", A(kRetornoSafra).pagamento, 0, 0},
        {"Safra L bank", S(kRetornoSafra, 1).banco, 247, 249},
        {"Safra K code that is not looked up", S(kRetornoSafra, 2).semConsulta.em, 109, 110},
        {"Safra A reads the fields of every kind", S(kRetornoSafra, 3).fornecedor, 296, 325},
    };
    // Expectations that do not stop the test let one run report every wrong row, and the trace
    // gives the row's name, which the two bare numbers would not.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.lida.primeira, c.primeira);
        EXPECT_EQ(c.lida.ultima, c.ultima);
    }
}

TEST(TabelasRetorno, EveryLineHasTheWidthOfItsReadersTables) {
    for (const DescricaoRetorno *d : TodasDescricoes()) {
        SCOPED_TRACE(d->nome);
        // The reader is recognised by its address, so TodasDescricoes has to hand out the global
        // descriptions themselves; a pointer to a copy of kRetornoSafra would be held to 240
        // instead of 400. A new reader whose lines are not 240 columns wide needs its own branch
        // here.
        const int esperada = d == &kRetornoBradesco || d == &kRetornoUnibanco ? 500 : d == &kRetornoSafra ? 400 : 240;
        EXPECT_EQ(d->largura, esperada);
    }
}

// The readers' tables, each once, in the list the test of every table walks.
TEST(TabelasRetorno, TheCatalogueHoldsEveryReadersTablesOnce) {
    // The catalogue starts empty and AdicionaTabelas alone fills it, so whatever is counted below
    // comes from that one call.
    layout::Catalogo catalogo;
    AdicionaTabelas(catalogo);
    std::vector<std::string> nomes;
    for (const layout::VistaRegistro &r : catalogo.registros()) {
        // The family is checked on every record, while the names are only gathered here to be
        // counted after the walk.
        EXPECT_EQ(r.familia, "retorno");
        nomes.emplace_back(r.nome);
    }
    // A sample of names across the readers, including the less usual tables such as a trailer, a
    // file header and a second table of one segment. They must match the tables' names to the
    // letter, accents included.
    for (const char *nome : {"CNAB 240 segmento A", "CNAB 240 segmento J-52", "Itaú segmento N, datas",
                             "HSBC detalhe de lote de transferência", "PAGFOR trailer", "Safra detalhe K",
                             "Unibanco registro 2 tipo 6 (DARF e GPS)", "Santander header de arquivo"}) {
        SCOPED_TRACE(nome);
        // A count of exactly one catches both a table left out, which gives 0, and a table added
        // twice, which gives 2.
        EXPECT_EQ(std::count(nomes.begin(), nomes.end(), nome), 1);
    }
}

// Small records of ten columns for the faults.
using enum Alvo;
// Le takes a name, a first column, a width and the slot that receives the position, so Item at 3
// with width 4 covers columns 3 to 6. Passa accounts for columns that no slot reads. The widths 1
// + 1 + 4 + 4 fill the ten columns without a hole.
constexpr CampoRetorno kBom[] = {Le("Tipo", 1, 1, TipoRegistro), Le("Codigo", 2, 1, CodigoSegmento),
                                 Le("Item", 3, 4, Item), Passa("Resto", 7, 4)};
// The fields tile the ten columns properly, so the only fault is that Item is claimed by columns 3
// to 6 and again by 7 to 10.
constexpr CampoRetorno kItemDuasVezes[] = {Le("Tipo", 1, 1, TipoRegistro), Le("Codigo", 2, 1, CodigoSegmento),
                                           Le("Item", 3, 4, Item), Le("Outro", 7, 4, Item)};
// Sound by itself, with 1 + 8 + 1 columns. It clashes only beside kBom, which has the segment code
// at column 2 and not at 10; the record type is at column 1 in both.
constexpr CampoRetorno kCodigoEmOutraColuna[] = {Le("Tipo", 1, 1, TipoRegistro), Passa("Resto", 2, 8),
                                                 Le("Codigo", 10, 1, CodigoSegmento)};
// Recusa is a slot of the file's first line, and here it sits at columns 3 to 10 of a table used
// for a segment.
constexpr CampoRetorno kRecusaNoDetalhe[] = {Le("Tipo", 1, 1, TipoRegistro), Le("Codigo", 2, 1, CodigoSegmento),
                                             Le("Recusa", 3, 8, Recusa)};
// Column 2 belongs to no field: Tipo ends at 1 and Codigo runs from 3 to 10.
constexpr CampoRetorno kLacuna[] = {Le("Tipo", 1, 1, TipoRegistro), Le("Codigo", 3, 8, CodigoSegmento)};
// Columns 1 and 2 to 12 make a line of twelve, two more than the tables it is put beside.
constexpr CampoRetorno kLargo[] = {Le("Tipo", 1, 1, TipoRegistro), Passa("Resto", 2, 11)};
constexpr CampoRetorno kJ52[] = {Le("Movimento", 1, 1, MovimentoJ52), Passa("Resto", 2, 9)};
// Has the record type but neither a segment code, an item nor a refusal mark. The tests use it
// both as a header without a mark and as a segment table that brings no slots of its own.
constexpr CampoRetorno kCabecalhoSemMarca[] = {Le("Tipo", 1, 1, TipoRegistro), Passa("Resto", 2, 9)};
// The number is the width of the line, which the fields' widths have to add up to.
const RegistroRetorno kRegistroBom{"bom", 10, kBom};
const RegistroRetorno kRegistroItemDuasVezes{"item duas vezes", 10, kItemDuasVezes};
const RegistroRetorno kRegistroCodigoEmOutraColuna{"codigo em outra coluna", 10, kCodigoEmOutraColuna};
const RegistroRetorno kRegistroRecusaNoDetalhe{"recusa no detalhe", 10, kRecusaNoDetalhe};
// Two faulty tables, which the compiler refuses as records: made as a record derived while the program
// runs is, for the description's own refusal.
const RegistroRetorno kRegistroLacuna{RegistroRetorno::EmExecucao{}, "lacuna", 10, kLacuna};
const RegistroRetorno kRegistroLargo{RegistroRetorno::EmExecucao{}, "largo", 12, kLargo};
const RegistroRetorno kRegistroJ52{"j52", 10, kJ52};
const RegistroRetorno kRegistroCabecalho{"cabecalho", 10, kCabecalhoSemMarca};

// A description of one segment X over kRegistroBom, without batches or J-52 rule.
DescricaoRetorno Descricao() {
    DescricaoRetorno d;
    // The batch and J-52 rules are switched off because either one, without its table, makes
    // Resolve answer SemCampo, as two of the refusal cases show.
    d.tipoLote = 0;
    d.j52 = SaltoJ52::Nenhum;
    d.segmentos[0].codigo = 'X';
    d.segmentos[0].tabelas = {kRegistroBom};
    // Returned before Resolve has run, so a test can alter the tables or rules first; the
    // positions mean nothing until then.
    return d;
}

TEST(TabelasRetorno, ResolvesTheSlotsOfAGoodDescription) {
    DescricaoRetorno d = Descricao();
    // Stops the test on a refusal, since the positions read below are only meaningful after a
    // successful Resolve.
    ASSERT_EQ(Resolve(d), FalhaDescricao::Nenhuma);
    EXPECT_EQ(d.largura, 10);
    // The record type and the segment code are the description's own positions, although both were
    // given by the segment's table; the item stays with the segment.
    EXPECT_EQ(d.registro.primeira, 1);
    EXPECT_EQ(d.segmento.primeira, 2);
    EXPECT_EQ(d.segmentos[0].item.primeira, 3);
    // First column plus width less one: 3 + 4 - 1 = 6.
    EXPECT_EQ(d.segmentos[0].item.ultima, 6);
    // No field of kBom names this slot, so it must come out as absent rather than as some default
    // column.
    EXPECT_FALSE(d.segmentos[0].fornecedor.existe());
}

// A description copied from another and given other tables keeps none of the first one's positions.
TEST(TabelasRetorno, ACopyGivenOtherTablesKeepsNoneOfTheFirstOnesPositions) {
    DescricaoRetorno d = Descricao();
    ASSERT_EQ(Resolve(d), FalhaDescricao::Nenhuma);
    // The item leaves the segment's table and comes back through the detail table at the same
    // columns 3 to 6. The second Resolve must take it as new: were the first run's item still
    // counted, it would be a slot given twice.
    d.segmentos[0].tabelas = {kRegistroCabecalho};
    d.tabelas.detalhe = kRegistroBom;
    ASSERT_EQ(Resolve(d), FalhaDescricao::Nenhuma);
    EXPECT_EQ(d.segmentos[0].item.primeira, 3) << "from the detail table";
    d.tabelas.detalhe = {};
    d.segmentos[0].tabelas = {kRegistroCabecalho};
    // Only the record type at column 1 remains. A segment code left at column 2 from the run
    // before would hide the missing field and let the description pass.
    EXPECT_EQ(Resolve(d), FalhaDescricao::SemCampo) << "no segment code left";
    // The old positions must go even when Resolve refuses, so they have to be cleared before the
    // missing code is reported.
    EXPECT_FALSE(d.segmentos[0].item.existe());
}

// Each case makes one change to a good description and names the exact fault expected, so a
// refusal for another reason also fails.
TEST(TabelasRetorno, RefusesTablesADescriptionCannotRead) {
    struct Caso {
        const char *nome;
        // A plain function pointer, so the lambdas cannot capture; they reach only the records at
        // namespace scope.
        void (*muda)(DescricaoRetorno &);
        FalhaDescricao esperada;
    } const casos[] = {
        {"a slot of a segment given twice",
         [](DescricaoRetorno &d) { d.segmentos[0].tabelas = {kRegistroItemDuasVezes}; }, FalhaDescricao::Repetido},
        {"a slot of a segment in its table and in the detail table",
         [](DescricaoRetorno &d) { d.tabelas.detalhe = kRegistroBom; }, FalhaDescricao::Repetido},
        {"the segment code at two columns",
         [](DescricaoRetorno &d) {
             // The segment code is at column 2 in the first table and at column 10 in the second,
             // and a line can be told apart by only one of them.
             d.segmentos[0].tabelas = {kRegistroBom, kRegistroCodigoEmOutraColuna};
         },
         FalhaDescricao::Repetido},
        {"the first line's mark in a detail table",
         [](DescricaoRetorno &d) { d.segmentos[0].tabelas = {kRegistroRecusaNoDetalhe}; }, FalhaDescricao::Fora},
        {"a segment's slot in the first line's table", [](DescricaoRetorno &d) { d.tabelas.cabecalho = kRegistroBom; },
         FalhaDescricao::Fora},
        {"a table with a gap",
         [](DescricaoRetorno &d) {
             // The second table also puts the segment code at column 3 against column 2 in the
             // first, yet Tabela is expected: a table's own fault has to be reported ahead of a
             // clash between slots.
             d.segmentos[0].tabelas = {kRegistroBom, kRegistroLacuna};
         },
         FalhaDescricao::Tabela},
        {"tables of two widths", [](DescricaoRetorno &d) { d.tabelas.cabecalho = kRegistroLargo; },
         FalhaDescricao::Largura},
        {"a mark with a value and no field",
         [](DescricaoRetorno &d) {
             d.tabelas.cabecalho = kRegistroCabecalho;
             // A value to compare needs a column to compare it with, and the header table just
             // given has no Recusa field.
             d.recusa.valor = "1";
         },
         FalhaDescricao::SemCampo},
        {"a batch rule without the batch's table", [](DescricaoRetorno &d) { d.tipoLote = '1'; },
         FalhaDescricao::SemCampo},
        {"a J-52 rule without its table", [](DescricaoRetorno &d) { d.j52 = SaltoJ52::Sempre; },
         FalhaDescricao::SemCampo},
        {"a J-52 table without its rule", [](DescricaoRetorno &d) { d.tabelas.j52 = kRegistroJ52; },
         FalhaDescricao::SemRegra},
        {"a bank's agency rule without the fields",
         [](DescricaoRetorno &d) { d.segmentos[0].contaDoBanco.banco = 356; }, FalhaDescricao::SemCampo},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Built anew for each case, so neither an earlier change nor positions already resolved
        // can reach the next one.
        DescricaoRetorno d = Descricao();
        c.muda(d);
        EXPECT_EQ(Resolve(d), c.esperada);
    }
}

// The catalogue is the one list of readers: each of its readers is exported and declared for hosts
// under its name, and no reader is exported that the catalogue does not list.
TEST(TabelasRetorno, TheCatalogueListsEveryExportedReader) {
    const auto le = [](const char *arquivo) {
        QFile f(QStringLiteral(KF_SOURCE_DIR "/") + QLatin1String(arquivo));
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns one. A file that does not open therefore gives empty text, and the
        // comparison of lists goes on with no names.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
        return QString::fromUtf8(f.readAll());
    };
    // Captures what follows the prefix up to the parenthesis, so ex_processar_retorno_itau( gives
    // "itau". The match is on plain text: a comment or call that writes the name with a
    // parenthesis counts too.
    const QRegularExpression entrada(QStringLiteral("\\bex_processar_retorno_(\\w+)\\("));
    for (const char *arquivo : {"src/bridge/Exports.cpp", "include/kovrafin/kovrafin.h"}) {
        SCOPED_TRACE(arquivo);
        QStringList exportados;
        for (const QRegularExpressionMatch &m : entrada.globalMatch(le(arquivo))) exportados << m.captured(1);
        QStringList catalogo;
        for (const EntradaRetorno &e : TodosLeitores()) catalogo << QLatin1String(e.nome);
        // Lists are compared in order, so both files must name the readers in the catalogue's
        // sequence and once each.
        EXPECT_EQ(exportados, catalogo);
    }
    // Found by address, so the name must lead to the global description itself; an unlisted name
    // gives null.
    EXPECT_EQ(LeitorChamado("brasil"), &kRetornoCNAB240);
    EXPECT_EQ(LeitorChamado("itau"), &kRetornoItau);
    EXPECT_EQ(LeitorChamado("caixa"), nullptr);
}

} // namespace
} // namespace kf::returns
