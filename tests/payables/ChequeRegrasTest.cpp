// The texts of the customer cheque print without a printer: the words lines, the face items, the
// back's list and the copy's lines.
#include "payables/cheques/U_Impressao_Cheque_Pelvora_Regras.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kf::payables;

namespace {

// L letters, cycling through the alphabet, so a cut shows where it falls.
QString palavras(int l) {
    // Neighbouring letters differ, so a cut one place too early or too late changes the expected
    // text. After Z the cycle starts again at A: the 27th letter is A and the 56th is D.
    QString w;
    for (int i = 0; i < l; ++i) w += QChar(u'A' + i % 26);
    return w;
}
// Gives an empty string for n = 0, so a row without asterisks needs no special case when the
// expected lines are put together.
QString estrelas(int n) { return QString(n, QLatin1Char('*')); }

} // namespace

// Each row: the words' length, how many of them line 1 takes and the asterisks and ")" after them;
// where line 2's part of the words starts (1-based) and how many, its asterisks, and whether it is
// opened with "(" and closed with ")".
struct CasoExtenso {
    // Becomes the end of the generated test's name, so it has to be unique among the rows and made
    // of letters, digits and underscores, as GoogleTest requires.
    const char *nome;
    int forma; // IMPRIMIR_VALOR_EXTENSO
    int l;
    int naLinha1, estrelas1;
    bool fecha1;
    bool abre2;
    // When quantos2 is 0 the start has no effect, because a mid() of zero characters is empty;
    // those rows simply carry 1.
    int inicio2, quantos2, estrelas2;
    bool fecha2;
};

// An empty fixture: it exists to give the test its row through GetParam(), and the rows come from
// the instantiation below.
class LinhasExtensoTest : public ::testing::TestWithParam<CasoExtenso> {};

// Builds both expected lines from the row's counts alone, with no rule of its own about where the
// words are cut. A change to the cutting rule therefore means new numbers in the table, not new
// code here.
TEST_P(LinhasExtensoTest, BothLinesExactly) {
    const CasoExtenso &c = GetParam();
    const QString w = palavras(c.l);
    const QString inicio = c.forma == 0 ? QStringLiteral("(") : QStringLiteral("(1.234,78)(");
    const QString linha1 =
        inicio + w.left(c.naLinha1) + estrelas(c.estrelas1) + (c.fecha1 ? QStringLiteral(")") : QString());
    const QString linha2 = (c.abre2 ? QStringLiteral("(") : QString()) + w.mid(c.inicio2 - 1, c.quantos2) +
                           estrelas(c.estrelas2) + (c.fecha2 ? QStringLiteral(")") : QString());
    const LinhasExtenso l = LinhasExtensoCheque(w, 1234.78, c.forma);
    EXPECT_EQ(l.linha1, linha1);
    EXPECT_EQ(l.linha2, linha2);
}

// First form: C1 = 55. Second form with 1.234,78 (8 characters): C1 = 52 - 8 = 44.
INSTANTIATE_TEST_SUITE_P(Formas, LinhasExtensoTest,
                         ::testing::Values(
                             // L <= C1 - 2: the words and asterisks close line 1; line 2 is asterisks only.
                             CasoExtenso{"sem_valor_30", 0, 30, 30, 23, true, true, 1, 0, 54, true},
                             CasoExtenso{"sem_valor_C1_menos_2", 0, 53, 53, 0, true, true, 1, 0, 55, true},
                             // C1 - 1 <= L <= 108: line 1 open at its end, line 2 with the rest and asterisks up to 53.
                             CasoExtenso{"sem_valor_C1_menos_1", 0, 54, 54, 0, false, false, 1, 0, 53, true},
                             CasoExtenso{"sem_valor_C1", 0, 55, 55, 0, false, false, 1, 0, 53, true},
                             CasoExtenso{"sem_valor_C1_mais_1", 0, 56, 55, 0, false, false, 56, 1, 52, true},
                             CasoExtenso{"sem_valor_108", 0, 108, 55, 0, false, false, 56, 53, 0, true},
                             // L >= 109: line 2 to position 110, no ")".
                             CasoExtenso{"sem_valor_109", 0, 109, 55, 0, false, false, 56, 54, 0, false},
                             CasoExtenso{"sem_valor_120", 0, 120, 55, 0, false, false, 56, 55, 0, false},
                             CasoExtenso{"com_valor_30", 1, 30, 30, 12, true, true, 1, 0, 57, true},
                             CasoExtenso{"com_valor_C1_menos_2", 1, 42, 42, 0, true, true, 1, 0, 58, true},
                             CasoExtenso{"com_valor_C1_menos_1", 1, 43, 43, 0, false, false, 1, 0, 53, true},
                             CasoExtenso{"com_valor_C1", 1, 44, 44, 0, false, false, 1, 0, 53, true},
                             CasoExtenso{"com_valor_C1_mais_1", 1, 45, 44, 0, false, false, 45, 1, 52, true},
                             CasoExtenso{"com_valor_108", 1, 108, 44, 0, false, false, 45, 64, 0, true},
                             CasoExtenso{"com_valor_109", 1, 109, 44, 0, false, false, 45, 65, 0, false},
                             CasoExtenso{"com_valor_120", 1, 120, 44, 0, false, false, 45, 66, 0, false}),
                         [](const auto &parametro) { return std::string(parametro.param.nome); });

TEST(LinhasExtenso, TheTwoFormsWorkedExamples) {
    // First form, 30 characters: "(" + W + 23 "*" + ")", 55 characters; line 2 "(" + 54 "*" + ")".
    const QString w = QStringLiteral("UM MIL E DUZENTOS REAIS E DOZE");
    // The asterisk counts below hold for a text of exactly 30 characters, so a changed sample
    // stops here instead of failing later on a puzzling line.
    ASSERT_EQ(w.size(), 30);
    const LinhasExtenso a = LinhasExtensoCheque(w, 1212, 0);
    EXPECT_EQ(a.linha1, QStringLiteral("(UM MIL E DUZENTOS REAIS E DOZE***********************)"));
    EXPECT_EQ(a.linha1.size(), 55);
    EXPECT_EQ(a.linha2, QStringLiteral("(******************************************************)"));

    // Second form, 1.234,78: 44 characters of the words after "(1.234,78)(".
    const QString longas = QStringLiteral("UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E SETENTA E OITO CENTAVOS");
    const LinhasExtenso b = LinhasExtensoCheque(longas, 1234.78, 1);
    EXPECT_EQ(b.linha1, QStringLiteral("(1.234,78)(UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E S"));
    EXPECT_EQ(b.linha2, QStringLiteral("ETENTA E OITO CENTAVOS*******************************)"));
}

TEST(FaceCheque, ItemsAtTheLayoutsPlaces) {
    // Every place gets its own line and column pair, and the columns all differ, so two items
    // swapped by mistake show up in the checks.
    LeiauteCheque l;
    l.linhaValor = 2, l.colunaValor = 50;
    l.linhaExtenso1 = 4, l.colunaExtenso1 = 10;
    l.linhaExtenso2 = 5, l.colunaExtenso2 = 3;
    l.linhaNominal = 7, l.colunaNominal = 6;
    l.linhaData = 9, l.colunaData = 30;
    l.linhaAno = 9, l.colunaAno = 60;
    FaceCheque c;
    c.valor = 1234.78;
    c.extenso = QStringLiteral("UM MIL REAIS");
    c.nominal = QStringLiteral("FORNECEDOR DE QUARENTA CARACTERES EXATOS");
    ASSERT_EQ(c.nominal.size(), 40);
    c.cidade = QStringLiteral("RECIFE");
    c.data = QStringLiteral("05/02/2024");
    // The 80 is added to every column and to no line: the value's column 50 becomes 130 while its
    // line stays 2.
    const std::vector<TextoCheque> itens = ItensFace(l, 80, c);
    ASSERT_EQ(itens.size(), 6u);
    EXPECT_EQ(itens[0], (TextoCheque{2, 130, QStringLiteral("(1.234,78)")}));
    EXPECT_EQ(itens[1].linha, 4);
    EXPECT_EQ(itens[1].coluna, 90);
    EXPECT_EQ(itens[2].coluna, 83);
    // The payee is filled with asterisks up to 55 characters: 40 of the name and 15 asterisks.
    EXPECT_EQ(itens[3], (TextoCheque{7, 86, c.nominal + QStringLiteral("***************")}));
    // The date 05/02/2024 is split: day and month name go with the city, four spaces between them,
    // and the year is an item of its own at its own column.
    EXPECT_EQ(itens[4], (TextoCheque{9, 110, QStringLiteral("RECIFE, 05    Fevereiro")}));
    EXPECT_EQ(itens[5], (TextoCheque{9, 140, QStringLiteral("2024")}));
}

TEST(FaceCheque, PayeeValueAndDate) {
    const QString nome55 = QStringLiteral("NOME DE CINQUENTA E CINCO CARACTERES PARA O CHEQUE XXXX");
    ASSERT_EQ(nome55.size(), 55);
    EXPECT_EQ(NominalCheque(nome55), nome55);
    // A name of 57 characters comes back whole: this function pads but does not cut. Keeping long
    // payees off the cheque is the work of MotivoChequeRecusado, which refuses from 56 on.
    EXPECT_EQ(NominalCheque(nome55 + QStringLiteral("YZ")), nome55 + QStringLiteral("YZ"));
    // Below 1 the zero before the comma is kept, and there are two decimals even when the number
    // has one.
    EXPECT_EQ(ValorCheque(0.5), QStringLiteral("(0,50)"));
    EXPECT_EQ(ValorCheque(1234567.8), QStringLiteral("(1.234.567,80)"));
    EXPECT_EQ(CidadeDataCheque(QStringLiteral("São Paulo"), QStringLiteral("30/09/2025")),
              QStringLiteral("São Paulo, 30    Setembro"));
    EXPECT_EQ(CidadeDataCheque(QStringLiteral("Recife"), QStringLiteral("01/03/2024")),
              QString::fromUtf8("Recife, 01    Março"));
    EXPECT_EQ(AnoCheque(QStringLiteral("30/09/2025")), QStringLiteral("2025"));
}

TEST(Meses, ByNumber) {
    EXPECT_EQ(MesPorExtenso(2), QStringLiteral("Fevereiro"));
    EXPECT_EQ(MesPorExtenso(12), QStringLiteral("Dezembro"));
    // A number outside 1 to 12 gives an empty text, not an error. The comparison does not tell a
    // null QString from an empty one, so callers should not rely on the difference.
    EXPECT_EQ(MesPorExtenso(0), QString());
    EXPECT_EQ(MesPorExtensoMaiusculo(3), QString::fromUtf8("MARÇO"));
    EXPECT_EQ(MesPorExtensoMaiusculo(9), QStringLiteral("SETEMBRO"));
    EXPECT_EQ(MesPorExtensoMaiusculo(13), QString());
}

// Each title prints as its kind, a hyphen and the second field; when that field is just "-" or
// ".", the first field takes its place. So NF-102 appears by its first field and NF-101 by
// 00012345.
TEST(Verso, ListOfTitles) {
    const std::vector<TituloVerso> titulos = {
        {QStringLiteral("NF-101"), QStringLiteral("00012345"), QStringLiteral("DUP")},
        {QStringLiteral("NF-102"), QStringLiteral("-"), QStringLiteral("DUP")},
        {QStringLiteral("R-7"), QStringLiteral("."), QStringLiteral("REC")},
    };
    EXPECT_EQ(ListaVerso(titulos), QStringLiteral("DUP-00012345, DUP-NF-102, REC-R-7"));
    EXPECT_EQ(ListaVerso({}), QString());
}

// The caption shares its line with the first 20 characters, and five lines of 60 follow: 20 + 5 *
// 60 = 320. The last 80 of the 400 digits are not printed.
TEST(Verso, CaptionAndPiecesCutAt320) {
    QString lista;
    for (int i = 0; i < 400; ++i) lista += QChar(u'0' + i % 10);
    const std::vector<TextoCheque> itens = ItensVerso(lista, 6, 85);
    // Seven items: the caption, the piece beside it and the five full lines.
    ASSERT_EQ(itens.size(), 7u);
    EXPECT_EQ(itens[0], (TextoCheque{6, 85, QStringLiteral("Este cheque destina-se ao pagamento de: ")}));
    // The caption is 40 characters long and the list starts 41 columns after it: 85 + 41 = 126.
    EXPECT_EQ(itens[1], (TextoCheque{6, 126, lista.mid(0, 20)}));
    EXPECT_EQ(itens[2], (TextoCheque{7, 85, lista.mid(20, 60)}));
    EXPECT_EQ(itens[6], (TextoCheque{11, 85, lista.mid(260, 60)}));

    const std::vector<TextoCheque> curta = ItensVerso(QStringLiteral("DUP-1"), 6, 5);
    // A list that fits beside the caption adds no empty pieces for the lines below.
    ASSERT_EQ(curta.size(), 2u);
    EXPECT_EQ(curta[1], (TextoCheque{6, 46, QStringLiteral("DUP-1")}));
}

namespace {

CabecalhoCopia cabecalho() {
    CabecalhoCopia c;
    c.contador = 10;
    c.nomeBanco = QStringLiteral("BANCO DO BRASIL S.A.");
    c.agencia = QStringLiteral("1234");
    c.data = QStringLiteral("05/03/2024");
    c.documento = QStringLiteral("1001");
    c.valor = 1234.5;
    // 68 characters, three more than a words line of the copy holds, so that BCD has to move to
    // the second line.
    c.extenso = QString(65, QLatin1Char('A')) + QStringLiteral("BCD");
    c.nominal = QStringLiteral("METALURGICA ACOFORTE LTDA");
    return c;
}

// Number, name and value all come from i, so a title on the wrong line or page is recognised at
// once: T-14 goes with FORNECEDOR 14 and 140,00.
std::vector<TituloCopia> titulos(int n) {
    std::vector<TituloCopia> t;
    for (int i = 1; i <= n; ++i)
        t.push_back(
            {QStringLiteral("DUP"), QStringLiteral("T-%1").arg(i), QStringLiteral("FORNECEDOR %1").arg(i), 10.0 * i});
    return t;
}

} // namespace

TEST(Copia, HeaderAndTitleLinesAtTheirPositions) {
    const QStringList l = LinhasCopia(cabecalho(), titulos(2));
    ASSERT_EQ(l.size(), 34);
    // The number after the slash is the page, counted from 1; the one before it is the header's
    // contador.
    EXPECT_EQ(l[0], QString(46, QLatin1Char(' ')) + QStringLiteral("Copia: 10/1"));
    EXPECT_EQ(l[1], QString(12, QLatin1Char(' ')) + QStringLiteral("BANCO DO BRASIL S.A."));
    EXPECT_EQ(l[2], QString(12, QLatin1Char(' ')) + QStringLiteral("1234") + QString(44, QLatin1Char(' ')) +
                        QStringLiteral("05/03/2024"));
    EXPECT_EQ(l[3], QString());
    // The document number is right-aligned in 10 places, so 1001 gets six spaces before it.
    EXPECT_EQ(l[5], QString(8, QLatin1Char(' ')) + QStringLiteral("      1001") + QString(30, QLatin1Char(' ')) +
                        QStringLiteral("1.234,50"));
    EXPECT_EQ(l[7], QString(7, QLatin1Char(' ')) + QString(65, QLatin1Char('A')));
    EXPECT_EQ(l[8], QStringLiteral("       BCD"));
    EXPECT_EQ(l[10], QString(29, QLatin1Char(' ')) + QStringLiteral("METALURGICA ACOFORTE LTDA"));
    EXPECT_EQ(l[11], QStringLiteral("     ") + QString(69, QLatin1Char('=')));
    // The kind takes 3 places and the number 8, both right-aligned. The name is not padded, and
    // the value follows it right-aligned in 13 places, so the value's column moves with the length
    // of the name.
    EXPECT_EQ(l[12], QStringLiteral("     DUP      T-1 FORNECEDOR 1        10,00"));
    EXPECT_EQ(l[13], QStringLiteral("     DUP      T-2 FORNECEDOR 2        20,00"));
    // A page is filled with empty lines up to its full 34, even with two titles.
    for (int i = 14; i < 34; ++i) EXPECT_EQ(l[i], QString()) << i;
}

// A page holds 14 titles, so 30 titles split into 14, 14 and 2.
TEST(Copia, ThirtyTitlesOnThreePages) {
    const QStringList l = LinhasCopia(cabecalho(), titulos(30));
    // 34 + 35 + 34 lines; each page after the first opens with the continuation line.
    ASSERT_EQ(l.size(), 34 + 35 + 34);
    EXPECT_TRUE(l[0].endsWith(QStringLiteral("Copia: 10/1")));
    EXPECT_EQ(l[12 + 13], QStringLiteral("     DUP     T-14 FORNECEDOR 14       140,00"));
    EXPECT_EQ(l[30], QStringLiteral("       CONTINUA NA PROXIMA COPIA"));
    EXPECT_EQ(l[34], QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: 10/2"));
    EXPECT_EQ(l[35], QString(12, QLatin1Char(' ')) + QStringLiteral("BANCO DO BRASIL S.A."));
    // On a continuation page the payee is at offset 11 instead of 10, and the titles start at 13
    // instead of 12. This extra line is why the second page has 35 lines.
    EXPECT_EQ(l[45], QString(29, QLatin1Char(' ')) + QStringLiteral("METALURGICA ACOFORTE LTDA"));
    EXPECT_EQ(l[47], QStringLiteral("     DUP     T-15 FORNECEDOR 15       150,00"));
    // The third page starts at 34 + 35 = 69. It ends with 34 lines, as no continuation notice is
    // needed after T-30.
    EXPECT_EQ(l[34 + 35], QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: 10/3"));
    EXPECT_EQ(l[34 + 35 + 13], QStringLiteral("     DUP     T-29 FORNECEDOR 29       290,00"));
    EXPECT_EQ(l[34 + 35 + 14], QStringLiteral("     DUP     T-30 FORNECEDOR 30       300,00"));
    EXPECT_EQ(l.last(), QString());
}

TEST(Copia, CommitmentLineAndNoTitles) {
    const std::vector<TituloCopia> empenho = {
        {QStringLiteral("-"), QStringLiteral(" -        "), QStringLiteral("MATERIAL DE CONSUMO"), 75}};
    const QStringList l = LinhasCopia(cabecalho(), empenho);
    ASSERT_EQ(l.size(), 34);
    // The number field " -        " has 10 characters, more than its 8 places, and is printed
    // whole with its spaces; the kind "-" is still right-aligned in 3.
    EXPECT_EQ(l[12], QStringLiteral("       -  -         MATERIAL DE CONSUMO        75,00"));
    // Without titles there is no copy at all, not even the header.
    EXPECT_TRUE(LinhasCopia(cabecalho(), {}).isEmpty());
}

TEST(NumeroCheque, GreatestWholeNumber) {
    // Compared as text "999" beats "1000"; read as numbers the next cheque is 1001.
    EXPECT_EQ(MaiorNumeroCheque({QStringLiteral("999"), QStringLiteral("1000"), QStringLiteral("98")}), 1000);
    // Texts that are not whole numbers are skipped, not read in part: taking 12 from "12.5" or
    // "A12" would beat the 7.
    EXPECT_EQ(MaiorNumeroCheque({QStringLiteral("A12"), QStringLiteral("7"), QStringLiteral("12.5")}), 7);
    // With no numbers the result is 0, so a next number taken as one more would be 1.
    EXPECT_EQ(MaiorNumeroCheque({}), 0);
}

// A cheque is for a value above 0 (to the cent) whose words the two lines print whole (110 characters)
// and whose payee fits its 55 characters; any other is left out with its reason.
TEST(ChequeRecusado, ValueWordsAndPayeeThatFitTheFace) {
    // These texts must match the refusal reasons letter by letter. In the table below the bare
    // names valor, extenso and nominal mean these pointers, not the fields of Caso.
    const char *valor = "o valor do cheque não pode ser ZERO nem negativo";
    const char *extenso = "o valor por extenso não cabe nas duas linhas do cheque";
    const char *nominal = "o nominal tem mais de 55 caracteres";
    struct Caso {
        const char *nome;
        double valor;
        int extenso, nominal; // lengths
        const char *motivo;   // nullptr: it prints
    };
    const Caso casos[] = {
        {"a cent", 0.01, 10, 40, nullptr},
        {"0,00", 0, 0, 40, valor},
        {"-1.234,56", -1234.56, 0, 40, valor},
        {"0,004 is 0,00 to the cent", 0.004, 10, 40, valor},
        {"words of 110 characters, both lines whole", 1, 110, 40, nullptr},
        {"words of 111 characters would be cut", 1, 111, 40, extenso},
        {"a payee of 55 characters, without asterisks", 1, 10, 55, nullptr},
        {"a payee of 56 characters runs past its field", 1, 10, 56, nominal},
    };
    for (const Caso &c : casos) {
        // Adds the case's name to a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.nome);
        // The payee is made with palavras too, because only its length matters here.
        const std::optional<QString> m = MotivoChequeRecusado(c.valor, palavras(c.extenso), palavras(c.nominal));
        // With value_or, a cheque wrongly accepted fails as a text mismatch instead of reading an
        // empty optional. In the other branch m is read only when the check fails, and then it
        // holds a reason.
        if (c.motivo)
            EXPECT_EQ(m.value_or(QString()), QString::fromUtf8(c.motivo));
        else
            EXPECT_FALSE(m.has_value()) << m->toStdString();
    }
}

// The lines keep the order of the vector, 7002 before 7001, and the last one has no line break
// after it. Values show their sign and no parentheses.
TEST(ChequeRecusado, TheRunNamesEachMovementLeftOut) {
    const std::vector<ChequeRecusado> recusados = {
        {7002, -1234.56, QStringLiteral("o valor do cheque não pode ser ZERO nem negativo")},
        {7001, 999999999999.99, QStringLiteral("o valor por extenso não cabe nas duas linhas do cheque")},
    };
    EXPECT_EQ(AvisoChequesRecusados(recusados),
              QStringLiteral("ATENÇÃO: Cheque(s) não impresso(s), continuam na fila !\n"
                             "Movimento 7002 (-1.234,56): o valor do cheque não pode ser ZERO nem negativo\n"
                             "Movimento 7001 (999.999.999.999,99): o valor por extenso não cabe nas duas linhas"
                             " do cheque"));
    // With nothing refused the text is empty, without even the heading, so an empty result can
    // stand for nothing to report.
    EXPECT_EQ(AvisoChequesRecusados({}), QString());
}
