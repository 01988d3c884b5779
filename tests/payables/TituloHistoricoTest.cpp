// A title's payment history: the rows of the five branches, the open and liquidated values, the
// history without the modality payments, the currency captions and lines, the row styles and the
// history's report.

#include "tests/payables/SubregistroFixture.h"

#include "foundation/U_Preview.h"
#include "host/schema/PayablesHistory.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Historico.h"
#include "platform/report/Page.h"

namespace kf::payables::testing {
namespace {

// Runs the title editor's payment history on the demo titles and checks what it shows, sums and
// prints. Each fixture test goes through abreHistorico, which places the list on one title,
// reopens the history and then builds the currency summary and captions. The checks read the
// Q_Baixa cursor, the editor's controls or the texts of the printed report. That cursor is shared,
// so a Next or Locate in one check decides which row the following one reads. The caption rules
// and row styles are plain functions, tested without the editor. Print tests script the modal
// preview or message before the click, because it is answered while b_imprimirClick is still
// running.
class HistoricoTest : public SubregistroTest {
protected:
    // The editor on the title as its show leaves the history: rows, summaries, captions.
    void abreHistorico(int chave) {
        // The title's row comes first because the steps after it read from lista. The statement is
        // set before the reopen, and the summary and captions come last, once the history is
        // there.
        linha(chave);
        ed().MainTable = lista->Q_TituloPagar;
        ed().DS_TituloPagar->SetDataSet(lista->Q_TituloPagar);
        ed().sql_baixa = SqlHistoricoPagamento();
        temLinhas = ed().ReabreHistoricoPagamento();
        ed().AbreResumoMoeda();
        ed().PreparaLegendasMoeda();
    }
    kf::db::Query &baixa() { return *ed().Q_Baixa; }
    QString texto(const char *campo) { return baixa().FieldByName(QLatin1String(campo)).AsString(); }
    double numero(const char *campo) { return baixa().FieldByName(QLatin1String(campo)).AsFloat(); }
    // findChildren searches the whole tree below the editor, so a preview nested under another
    // child is found as well. Called after a print, false means that the editor holds no preview
    // any more.
    bool temPreview() {
        // The components have no meta-object of their own: every child object is looked at.
        for (QObject *o : ed().findChildren<QObject *>())
            if (dynamic_cast<foundation::TF_Preview *>(o)) return true;
        return false;
    }
    // Answer of the reopen made by the last abreHistorico: false for a title without payments. A
    // test that calls ReabreHistoricoPagamento itself does not change it.
    bool temLinhas = false;
};

// Walks the cursor and the expected table side by side, so both the content and the order of the
// rows are checked.
TEST_F(HistoricoTest, CadaRamoDaSuaLinhaEmOrdemDeData) {
    abreHistorico(demo::kTituloHistorico);
    ASSERT_TRUE(temLinhas);
    // One expected row. The net value is gross plus additions less discounts: the first row has
    // 300 + 15 - 5 = 310.
    struct Linha {
        const char *situacao;
        int estorno;
        const char *documento;
        int banco;
        const char *agencia, *conta, *conciliado, *cifra, *origem;
        double bruto, acrescimos, descontos, liquido;
    };
    // Written from the demo rows: direct payments with their movement and account, the reversed
    // cheque and its reversal, the invoice payment of a return abatement, the pending workflow one.
    const Linha esperadas[] = {
        {"Aprovado", 0, "(TED) 990001", 237, "1234", "0012345", "*", "R$", "Pagar", 300, 15, 5, 310},
        {"Aprovado", 0, "(DOC) 990002", 237, "1234", "0012345", "", "R$", "Pagar", 200, 0, 0, 200},
        {"Aprovado", 0, "(CHQ) 990003", 341, "0745", "0012345", "", "R$", "Pagar", 120, 0, 0, 120},
        {"Aprovado", 0, "(DEV-NF: 7788)", 0, "0", "0", "", "R$", "Receber", 150, 0, 0, 150},
        {"Aprovado", 1, "(EST) 990003", 341, "0745", "0012345", "", "R$", "Pagar", 120, 0, 0, 120},
        {"Aguardando Aprovação", 0, "(DUP) H-4901", 0, "0", "0", "", "R$", "Pagar", 100, 0, 0, 100},
    };
    // Asserted before the walk, since the loop follows the expected table and never asks the query
    // whether it has reached its end.
    ASSERT_EQ(baixa().RecordCount(), int(std::size(esperadas)));
    baixa().First();
    double anterior = 0;
    for (const Linha &l : esperadas) {
        SCOPED_TRACE(l.documento);
        EXPECT_EQ(texto("SITUACAO"), QString::fromUtf8(l.situacao));
        EXPECT_EQ(numero("ESTORNO"), l.estorno);
        EXPECT_EQ(texto("DOCUMENTO"), QString::fromUtf8(l.documento));
        EXPECT_EQ(numero("CODIGO_BANCO"), l.banco);
        EXPECT_EQ(texto("CODIGO_AGENCIA"), QLatin1String(l.agencia));
        EXPECT_EQ(texto("NUMERO_CONTA"), QLatin1String(l.conta));
        EXPECT_EQ(texto("CONCILIADO"), QLatin1String(l.conciliado));
        EXPECT_EQ(texto("CIFRA"), QString::fromUtf8(l.cifra));
        EXPECT_EQ(texto("DESCRICAO_ORIGEM_LANCAMENTO"), QLatin1String(l.origem));
        EXPECT_DOUBLE_EQ(numero("VALOR_BRUTO"), l.bruto);
        EXPECT_DOUBLE_EQ(numero("ACRESCIMOS"), l.acrescimos);
        EXPECT_DOUBLE_EQ(numero("DESCONTOS"), l.descontos);
        EXPECT_DOUBLE_EQ(numero("VALOR_LIQUIDO"), l.liquido);
        // Rows may share a date, so equal values pass; only a step back in time fails. Starting
        // from 0 lets the first row through.
        EXPECT_GE(numero("DATA"), anterior);
        anterior = numero("DATA");
        // 310 + 200 + 120 + 150 of the approved rows, less the reversal's 120; the open value is the
        // title's 1.000,00 less what its settlements paid of it: the payments of 300 and 200 gross and
        // the invoice payment of 150 (the one waiting for approval and the reversed cheque paid nothing).
        EXPECT_DOUBLE_EQ(numero("VALOR_LIQUIDADO"), 660);
        EXPECT_DOUBLE_EQ(numero("VALOR_ABERTO"), 350);
        baixa().Next();
    }
    // The loop left the cursor past the last payment; the display check needs the first one, the
    // payment of 300.
    baixa().First();
    EXPECT_EQ(baixa().FieldByName(QStringLiteral("VALOR_BRUTO")).DisplayText(), QStringLiteral("300,00"));
    // The reversal is dated with the reversal's date, two days after the reversed cheque.
    baixa().Locate(QStringLiteral("ESTORNO"), 1);
    // Stored before the next Locate, which moves the same cursor to the cheque's row. Dates read
    // as floats count days, so a difference of 2 is two days.
    const double estorno = numero("DATA");
    baixa().Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("(CHQ) 990003"));
    EXPECT_DOUBLE_EQ(estorno - numero("DATA"), 2);
}

// The sum, 550 here, is taken through the same query that the editor shows, so the call leaves the
// history narrowed. The test therefore checks the total, the rows left behind and the way back to
// the full history.
TEST_F(HistoricoTest, SemAModalidadeOValorBrutoPagoEOHistoricoVoltaInteiro) {
    abreHistorico(demo::kTituloHistorico);
    // 300 direct, 150 invoice, 100 pending, 120 reversed less its reversal; the 200 of the modality out.
    EXPECT_DOUBLE_EQ(ValorBrutoPago(baixa(), ed().sql_baixa, demo::kTituloHistorico), 300 + 150 + 100 + 120 - 120);
    // One row fewer than the six of the full history: the DOC payment of 200 is the one filtered
    // out.
    EXPECT_EQ(baixa().RecordCount(), 5);
    EXPECT_FALSE(baixa().Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("(DOC) 990002")));
    // The filter marker is still in the editor's own text after the call. The reopen below relies
    // on that to bring back all six rows.
    EXPECT_TRUE(ed().sql_baixa.contains(QLatin1String("/*FILTRO*/")));
    ASSERT_TRUE(ed().ReabreHistoricoPagamento());
    EXPECT_EQ(baixa().RecordCount(), 6);
    EXPECT_TRUE(baixa().Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("(DOC) 990002")));
}

// Follows a dollar title paid in two currencies, where the open value needs each payment turned
// into dollars first and the remainder then turned into reais at today's rate.
TEST_F(HistoricoTest, TituloEmDolarEmAbertoPelaCotacaoDeHoje) {
    abreHistorico(demo::kTituloHistoricoDolar);
    ASSERT_EQ(baixa().RecordCount(), 2);
    baixa().First();
    EXPECT_EQ(texto("CIFRA"), QStringLiteral("US$"));
    EXPECT_DOUBLE_EQ(numero("VALOR_COTACAO"), 5);
    baixa().Next();
    EXPECT_EQ(texto("CIFRA"), QStringLiteral("EUR"));
    // US$ 300,00 and EUR 100,00 paid at 6,25 (R$ 625,00), worth US$ 125,00 at the 5,00 of its day:
    // (1.000 - 425 liquidated) at today's dollar, 5,123, is 2.945,725.
    EXPECT_NEAR(numero("VALOR_ABERTO"), 2945.725, 1e-9);
    // The field keeps the half cent while its display rounds to two places, so the stored and the
    // shown value are checked apart.
    EXPECT_EQ(baixa().FieldByName(QStringLiteral("VALOR_ABERTO")).DisplayText(), QStringLiteral("2.945,73"));
    kf::db::Query &resumo = *ed().Q_Resumo;
    // Nothing was paid in reais, so the national total is zero. The two foreign totals keep each
    // currency's own amount, 300 dollars and 100 euros, without conversion.
    EXPECT_DOUBLE_EQ(resumo.FieldByName(QStringLiteral("VALOR_LIQUIDADO_N")).AsFloat(), 0);
    EXPECT_DOUBLE_EQ(resumo.FieldByName(QStringLiteral("VALOR_LIQUIDADO1_E")).AsFloat(), 300);
    EXPECT_DOUBLE_EQ(resumo.FieldByName(QStringLiteral("VALOR_LIQUIDADO2_E")).AsFloat(), 100);
}

// Checks the caption function by table: the optional row, the title's currency and its symbol go
// in, and captions, visibility and the place of the open value come out.
TEST(LegendasDaMoeda, CadaCasoDasLinhasDeMoeda) {
    struct Caso {
        const char *nome;
        // An empty optional stands for a summary without a row. The captions then carry no symbol
        // in parentheses, as the last case shows.
        std::optional<LinhaLegendasMoeda> linha;
        bool estrangeiro;
        const char *nacional, *estrangeira;
        bool paineis, visivel1, visivel2;
        const char *liquidado1, *liquidado2; // nullptr: the caption kept
        // Number of the last foreign line that shows, or 0 when neither does. With only the euro
        // line visible it is 2 and not 1, because the open value goes below that line's position
        // and not below a count of lines.
        int emAbertoApos;
    };
    // The first and fourth cases differ only in the row's last value. With 0 the configured US$
    // shows a first line even without a foreign payment; with 1 that line stays hidden until a
    // payment currency fills it.
    const Caso casos[] = {
        {"nacional, moeda estrangeira configurada", LinhaLegendasMoeda{"R$", "US$", "", "", 0}, false,
         "Moeda Nacional (R$) ", "R$", false, true, false, "Liquidado (US$) ", nullptr, 1},
        {"dolar pago em duas moedas", LinhaLegendasMoeda{"R$", "US$", "US$", "EUR", 0}, true, "Moeda Nacional (R$) ",
         "US$ (US$) ", true, true, true, "Liquidado (US$) ", "Liquidado (EUR) ", 2},
        {"nenhuma cifra estrangeira", LinhaLegendasMoeda{"R$", "", "", "", 0}, false, "Moeda Nacional (R$) ", "R$",
         false, false, false, nullptr, nullptr, 0},
        {"conta internacional 1 sem pagamento estrangeiro", LinhaLegendasMoeda{"R$", "US$", "", "", 1}, false,
         "Moeda Nacional (R$) ", "R$ () ", false, false, false, nullptr, nullptr, 0},
        {"so a segunda moeda", LinhaLegendasMoeda{"R$", "US$", "", "EUR", 1}, true, "Moeda Nacional (R$) ", "US$ () ",
         true, false, true, nullptr, "Liquidado (EUR) ", 2},
        {"sem linha", std::nullopt, true, "Moeda Nacional", "US$", true, false, false, nullptr, nullptr, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A national title passes R$ as its symbol, so the foreign panel's caption is built on R$
        // too, although that panel is hidden in these cases.
        const QString cifraTitulo = c.estrangeiro ? QStringLiteral("US$") : QStringLiteral("R$");
        const LegendasMoeda m =
            LegendasDaMoeda(c.linha, c.estrangeiro, cifraTitulo, c.estrangeiro ? QStringLiteral("US$") : QString());
        EXPECT_EQ(m.moedaNacional, QString::fromUtf8(c.nacional));
        EXPECT_EQ(m.moedaEstrangeira, QString::fromUtf8(c.estrangeira));
        EXPECT_EQ(m.paineisEstrangeiros, c.paineis);
        EXPECT_EQ(m.liquidado1Visivel, c.visivel1);
        EXPECT_EQ(m.liquidado2Visivel, c.visivel2);
        // A nullptr in the table becomes an empty optional, which is not equal to an empty string.
        // A function that cleared the caption instead of leaving it alone would fail here.
        EXPECT_EQ(m.liquidado1, c.liquidado1 ? std::optional<QString>(QString::fromUtf8(c.liquidado1)) : std::nullopt);
        EXPECT_EQ(m.liquidado2, c.liquidado2 ? std::optional<QString>(QString::fromUtf8(c.liquidado2)) : std::nullopt);
        EXPECT_EQ(m.emAbertoApos, c.emAbertoApos);
    }
}

// Covers the precedence of the row colours: white wins when the last argument is true, over the
// red of a reversal and over the navy bold of the edited title's own row.
TEST(EstiloLinha, EstornoEmVermelhoETituloEditadoEmNegrito) {
    EXPECT_EQ(EstiloBaixa(1, false).texto, QColor(Qt::red));
    EXPECT_EQ(EstiloBaixa(0, false).texto, QColor(Qt::black));
    EXPECT_EQ(EstiloBaixa(1, true).texto, QColor(Qt::white));
    EXPECT_FALSE(EstiloBaixa(1, false).negrito);
    const EstiloLinha proprio = EstiloConversao(4901, 4901, false);
    EXPECT_EQ(proprio.texto, QColor(0, 0, 128));
    EXPECT_TRUE(proprio.negrito);
    EXPECT_EQ(EstiloConversao(4902, 4901, false).texto, QColor(Qt::black));
    EXPECT_FALSE(EstiloConversao(4902, 4901, false).negrito);
    EXPECT_EQ(EstiloConversao(4901, 4901, true).texto, QColor(Qt::white));
    // Two null variants compare equal, so a bare comparison of the keys would turn a row without a
    // title bold. The style has to treat null as no match.
    EXPECT_FALSE(EstiloConversao(QVariant(), QVariant(), false).negrito);
}

// Checks the same captions on the real controls, first for a title in reais and then for one in
// dollars, together with the layout that depends on them.
TEST_F(HistoricoTest, PaineisELinhasDoTituloNacionalEDoDolar) {
    abreHistorico(demo::kTituloHistorico);
    EXPECT_FALSE(ed().Panel_Cotacao->Visible());
    EXPECT_FALSE(ed().Panel_MoedaEstrangeira->Visible());
    EXPECT_EQ(ed().Panel_MoedaNacional->Width(), 608);
    EXPECT_EQ(ed().Panel_MoedaNacional->Caption(), QStringLiteral("Moeda Nacional (R$) "));
    // The first foreign line shows even for a title in reais, because a foreign currency is
    // configured; only the second one is hidden.
    EXPECT_TRUE(ed().Label_Liquidado1->Visible());
    EXPECT_EQ(ed().Label_Liquidado1->Caption(), QStringLiteral("Liquidado (US$) "));
    EXPECT_FALSE(ed().Label_Liquidado2->Visible());
    // With the second line hidden, the open value moves up into its place. The dollar title below
    // shows both lines, and there the open value must sit lower.
    EXPECT_EQ(ed().Label_EmAberto->Top(), ed().Label_Liquidado2->Top());
    EXPECT_EQ(ed().DBText_Liquidado->Caption(), QStringLiteral("660,00"));
    EXPECT_EQ(ed().DBText_EmAberto->Caption(), QStringLiteral("350,00"));

    abreHistorico(demo::kTituloHistoricoDolar);
    EXPECT_TRUE(ed().Panel_Cotacao->Visible());
    EXPECT_TRUE(ed().Panel_MoedaEstrangeira->Visible());
    // The national panel is 409 wide beside a visible foreign panel and 608 when that one is
    // hidden.
    EXPECT_EQ(ed().Panel_MoedaNacional->Width(), 409);
    EXPECT_EQ(ed().Panel_MoedaEstrangeira->Caption(), QStringLiteral("US$ (US$) "));
    EXPECT_EQ(ed().Label_Liquidado1->Caption(), QStringLiteral("Liquidado (US$) "));
    EXPECT_EQ(ed().Label_Liquidado2->Caption(), QStringLiteral("Liquidado (EUR) "));
    EXPECT_TRUE(ed().Label_Liquidado2->Visible());
    EXPECT_GT(ed().Label_EmAberto->Top(), ed().Label_Liquidado2->Top());
    EXPECT_EQ(ed().DBText_Liquidado1->Caption(), QStringLiteral("300,00"));
    EXPECT_EQ(ed().DBText_Liquidado2->Caption(), QStringLiteral("100,00"));
}

// Guards the captions built at opening against later events: tab changes and the currency hook
// must not rebuild them, and only the restore hook takes them back to their plain words.
TEST_F(HistoricoTest, VisitasAAbaEASaidaDaMoedaNaoRefazemAsLegendas) {
    abreHistorico(demo::kTituloHistoricoDolar);
    const QString nacional = ed().Panel_MoedaNacional->Caption();
    // Two rounds, so that a change that piles up with each visit, such as a symbol added again,
    // would show. The change handler is called by hand after each page is set.
    for (int i = 0; i < 2; ++i) {
        ed().PageControl1->SetActivePage(ed().TabSheet3);
        ed().PageControl1Change(ed().PageControl1);
        ed().PageControl1->SetActivePage(ed().TabSheet1);
        ed().PageControl1Change(ed().PageControl1);
    }
    // The hook replaces the foreign panel's caption, from "US$ (US$) " to "US$", and leaves the
    // national panel and the liquidated line as they were.
    ed().Ganchos.MoedaDoHistorico(true, QStringLiteral("US$"));
    EXPECT_EQ(ed().Panel_MoedaNacional->Caption(), nacional);
    EXPECT_EQ(ed().Label_Liquidado1->Caption(), QStringLiteral("Liquidado (US$) "));
    EXPECT_EQ(ed().Panel_MoedaEstrangeira->Caption(), QStringLiteral("US$"));
    EXPECT_TRUE(ed().Panel_Cotacao->Visible());
    ed().Ganchos.RestauraLegendasBaixa();
    EXPECT_EQ(ed().Panel_MoedaNacional->Caption(), QStringLiteral("Moeda Nacional"));
    EXPECT_EQ(ed().Label_Liquidado->Caption(), QStringLiteral("Liquidado"));
    EXPECT_EQ(ed().Label_Liquidado1->Caption(), QStringLiteral("Liquidado"));
}

// Today's rate is cleared only when two conditions meet: nothing is open and the title is being
// edited. Each half is tried alone to show that it is not enough.
TEST_F(HistoricoTest, NaAbaOTituloSemNadaEmAbertoEmEdicaoPerdeACotacaoDeHoje) {
    abreHistorico(demo::kTituloLiquidado2); // settled: nothing open
    ASSERT_EQ(campo("VALOR_ABERTO").AsFloat(), 0);
    const double hoje = campo("COTACAO_HOJE").AsFloat();
    // A rate that was already zero would let the final check pass without proving anything.
    ASSERT_NE(hoje, 0);
    // The browse case runs first, while the rate is still there to be kept. The edit case that
    // follows clears it.
    ed().MostraHistoricoPagamento(); // browse: kept
    EXPECT_EQ(campo("COTACAO_HOJE").AsFloat(), hoje);
    titulo().Edit();
    ed().PageControl1->SetActivePage(ed().TabSheet3);
    ed().PageControl1Change(ed().PageControl1);
    EXPECT_EQ(campo("COTACAO_HOJE").AsFloat(), 0);
    // Drops the edit, and the cleared rate with it, before another title is opened.
    titulo().Cancel();
    abreHistorico(demo::kTituloHistorico); // something open: kept in edit state too
    titulo().Edit();
    ed().MostraHistoricoPagamento();
    EXPECT_NE(campo("COTACAO_HOJE").AsFloat(), 0);
    titulo().Cancel();
}

// For a title without payments, the open value comes from the title's updated value instead of
// from a history row.
TEST_F(HistoricoTest, SemHistoricoEmAbertoEOValorAtualizado) {
    abreHistorico(demo::kTituloAberto);
    EXPECT_FALSE(temLinhas);
    EXPECT_EQ(ed().DBText_EmAberto->Caption(), campo("VALOR_ATUALIZADO").DisplayText());
    // Without this, two empty texts would satisfy the comparison above.
    EXPECT_FALSE(ed().DBText_EmAberto->Caption().isEmpty());
    // Nothing to print: the information and no preview.
    (*dialogs)->AnswerMessage(kf::ui::mrOk, QString::fromUtf8("Não há Dados para Imprimir! "));
    ed().b_imprimirClick(nullptr);
    // The scripted answer has been used up, which shows that the message really appeared.
    EXPECT_EQ((*dialogs)->PendingAnswers(), 0);
    EXPECT_FALSE(temPreview());
}

// Reads the prepared report's texts while the preview is up and checks the order of its parts,
// from the heading to the footer.
TEST_F(HistoricoTest, OImpressoTemCabecalhoLinhasResumoERodape) {
    abreHistorico(demo::kTituloHistorico);
    QStringList textos;
    // Registered before the click, because the preview runs modally inside it. The texts are
    // copied out to a local that outlives the form, and the modal result lets the click return.
    modal->Then([&](kf::ui::Form &f) {
        auto &preview = static_cast<foundation::TF_Preview &>(f);
        ASSERT_NE(preview.ppViewer1->Prepared(), nullptr);
        textos = preview.ppViewer1->Prepared()->texts();
        f.SetModalResult(kf::ui::mrOk);
    });
    ed().b_imprimirClick(nullptr);
    // The texts stay empty when the scripted step did not run or stopped at its own ASSERT, which
    // leaves only the lambda and not the test.
    ASSERT_FALSE(textos.isEmpty());
    // Joined with a separator so that one search can cover neighbouring cells: "Valor:|1.000,00"
    // is found only when the value directly follows its label.
    const QString todos = textos.join(QLatin1Char('|'));
    // Looks for b from the first place of a onward, so it proves order and not adjacency. When a
    // is absent the search starts at 0, and both results are still reported.
    auto depois = [&](const QString &a, const QString &b) {
        const int i = todos.indexOf(a), j = todos.indexOf(b, i < 0 ? 0 : i);
        EXPECT_GE(i, 0) << a.toStdString();
        EXPECT_GT(j, i) << b.toStdString() << " after " << a.toStdString();
    };
    depois(QString::fromUtf8("Histórico Pagamento"), QStringLiteral("Empresa:"));
    depois(QStringLiteral("Empresa:"), QString::fromUtf8("N° Título:|H-4901"));
    depois(QStringLiteral("Fornecedor:"), QStringLiteral("Vencimento:"));
    depois(QStringLiteral("Valor:|1.000,00"), QStringLiteral("Conc.|Data|Tipo|Moeda|Bruto"));
    depois(QStringLiteral("Banco|Agência|Conta|Documento|Usuário"), QStringLiteral("(TED) 990001"));
    depois(QStringLiteral("(TED) 990001"), QStringLiteral("(DOC) 990002"));
    depois(QStringLiteral("(DOC) 990002"), QStringLiteral("(CHQ) 990003"));
    depois(QStringLiteral("(CHQ) 990003"), QStringLiteral("(DEV-NF: 7788)"));
    depois(QStringLiteral("(DEV-NF: 7788)"), QStringLiteral("(EST) 990003"));
    depois(QStringLiteral("(EST) 990003"), QStringLiteral("(DUP) H-4901"));
    depois(QStringLiteral("(DUP) H-4901"), QStringLiteral("Original|1.000,00"));
    depois(QStringLiteral("Original"), QStringLiteral("Liquidado|660,00|Liquidado|0,00|Em Aberto|350,00"));
    depois(QStringLiteral("Em Aberto"), QStringLiteral("KOVRA - Sistemas Corporativos (RB)"));
    EXPECT_TRUE(todos.contains(QStringLiteral("|*|")) || textos.contains(QStringLiteral("*")));
    EXPECT_FALSE(temPreview());
}

// With no foreign currency configured, the printed summary closes the gap as well: the open value
// follows the national total directly, without the foreign line of 0,00 between them.
TEST_F(HistoricoTest, ComALinhaEstrangeiraOcultaEmAbertoTomaOSeuLugar) {
    // Changed before the history opens, since the captions and their visibility are worked out
    // during the opening.
    exec(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET MOEDA_ESTRANGEIRA1 = NULL"));
    abreHistorico(demo::kTituloHistorico);
    ASSERT_FALSE(ed().Label_Liquidado1->Visible());
    QStringList textos;
    modal->Then([&](kf::ui::Form &f) {
        textos = static_cast<foundation::TF_Preview &>(f).ppViewer1->Prepared()->texts();
        f.SetModalResult(kf::ui::mrOk);
    });
    ed().b_imprimirClick(nullptr);
    const QString todos = textos.join(QLatin1Char('|'));
    EXPECT_TRUE(todos.contains(QStringLiteral("Liquidado|660,00|Em Aberto|350,00"))) << todos.toStdString();
    // Neighbouring texts alone would not rule out a foreign line printed elsewhere, so the word
    // must occur exactly once.
    EXPECT_EQ(todos.count(QStringLiteral("Liquidado")), 1);
    const RelatorioHistoricoPagamento &r = *ed().RB_Relatorio;
    EXPECT_EQ(r.lblEmAberto->Top, r.dbLiquidadoEstrangeiro->Top);
}

// The error must leave the click and still not keep the preview alive, so its release cannot
// depend on the print ending normally.
TEST_F(HistoricoTest, OPreviewSaiMesmoQuandoORelatorioFalha) {
    abreHistorico(demo::kTituloHistorico);
    ed().Relatorio().dbLiquidadoNacional->DataField = QStringLiteral("NAO_EXISTE"); // the report cannot print
    // No preview shows (the script has no step for one) and none is left behind.
    EXPECT_ANY_THROW(ed().b_imprimirClick(nullptr));
    EXPECT_FALSE(temPreview());
}

} // namespace
} // namespace kf::payables::testing
