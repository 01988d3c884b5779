// A title's linked documents: the invoice tab by origin with the three invoice branches, the advance's
// totals, the tabs' visibility through the editor's show, the conversion grids, the cancellations, the
// approval history and the occurrence remark's viewer.

#include "tests/payables/SubregistroFixture.h"

#include "host/schema/PayablesHistory.h"
#include "host/schema/PayablesInvoices.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Historico.h"
#include "payables/titles/U_Titulo_Pagar_Ocorrencia.h"
#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "platform/rtl/Format.h"

namespace kf::payables::testing {
namespace {

// Checks what the editor shows of the documents tied to a title, comparing rows of its queries
// with literal text. Most tests take the short way: naChave puts the list on a title and ties the
// editor to it, one of the editor's reopening routines is called, and linhas or total reads the
// result. The tests about visible tabs and about a failing query click the list's change button
// instead, so that the whole opening runs. The routines work on the title the editor is tied to,
// so naChave comes before them.
class DocumentosTest : public SubregistroTest {
protected:
    // The editor on the title with the queries of its show opened through the editor's routines.
    void naChave(int chave) {
        linha(chave);
        // No form is opened on this path, so the editor is tied to the list's query here, both
        // directly and through its data source.
        ed().MainTable = lista->Q_TituloPagar;
        ed().DS_TituloPagar->SetDataSet(lista->Q_TituloPagar);
    }
    // Reads the text the grid would show and not the raw values, so number and date formats are
    // tested too: 2000 gives "2.000,00". An empty field keeps its place between the bars, as in
    // "30 |  | 700,00". The query ends on its first row, the one later checks of the current row
    // use.
    QStringList linhas(kf::db::Query &q, std::initializer_list<const char *> campos) {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList celulas;
            for (const char *c : campos) celulas << q.FieldByName(QLatin1String(c)).DisplayText();
            out << celulas.join(QLatin1String(" | "));
        }
        q.First();
        return out;
    }
    QString total(const char *campo) { return ed().Q_Total->FieldByName(QLatin1String(campo)).DisplayText(); }
    // Locating the title again before each reading lets a test change the tables with exec and
    // then ask for fresh totals.
    void totais(int chave) {
        naChave(chave);
        ed().ReabreQ_Total();
    }
};

TEST_F(DocumentosTest, CadaRamoDasNotasDeEntrada) {
    // Worked out from today because the expected row's date is relative to the day of the run; a
    // fixed date would hold for one day only.
    const QString acerto = rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), rtl::Date() - 35);
    struct Caso {
        int chave;
        QStringList esperadas; // nota | categoria | valor total | valor pago | adiantamento | ordem de compra
    };
    const Caso casos[] = {
        {demo::kTituloNotaPropria, {"70 | 7 - MATERIA PRIMA | 2.000,00 | 2.000,00 | 0,00 | OC-1, OC-2"}},
        {demo::kTituloAdiantamentoCompensado,
         {"60 | 7 - MATERIA PRIMA | 500,00 | 300,00 | 500,00 | OC-4906",
          "60 | 7 - MATERIA PRIMA | 500,00 | 200,00 | 500,00 | OC-4906"}},
        {demo::kTituloAcerto, {"30 |  | 700,00 | 700,00 | 50,00 | GADO-77 - " + acerto}},
        {demo::kTituloAberto, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        naChave(c.chave);
        ed().ReabreNotasEntrada();
        QStringList l = linhas(*ed().Q_NotaEntrada, {"NOTA_ENTRADA", "DESC_CATEGORIA", "VALOR_TOTAL", "VALOR_PAGO",
                                                     "ADIANTAMENTO", "ORDEM_COMPRA"});
        // Both sides are sorted, so the test says nothing about the order of the rows but does
        // notice a missing or doubled one, such as the two instalments of 300 and 200 on invoice
        // 60.
        l.sort();
        QStringList e = c.esperadas;
        e.sort();
        EXPECT_EQ(l, e);
        // The attachments button and the hook that tells whether there are invoices must both
        // follow the rows: on for the first three titles, off for the open title, which has none.
        EXPECT_EQ(ed().B_AnexosNotaEntrada->Enabled(), !c.esperadas.isEmpty());
        EXPECT_EQ(ed().Ganchos.NotasEntradaTemLinhas(), !c.esperadas.isEmpty());
    }
    // The title's own invoice on an advance without instalments: the advance is the title's value;
    // the purchase orders cut at 250 characters.
    exec(QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR SET ORIGEM = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 4910"));
    // Each number has 12 characters, so forty of them make 480 even before the separators, well
    // past the limit of 250.
    for (int i = 0; i < 40; ++i)
        exec(QStringLiteral("INSERT INTO KOVRA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, NUMERO_ORDEM_COMPRA)"
                            " VALUES (4910, :N)"),
             {{QStringLiteral("N"), QStringLiteral("OC-LONGA-%1").arg(i, 3, 10, QLatin1Char('0'))}});
    naChave(demo::kTituloNotaPropria);
    ed().ReabreNotasEntrada();
    // The same invoice showed 0,00 here in the first case above; only the origin of the title has
    // changed since.
    EXPECT_EQ(ed().Q_NotaEntrada->FieldByName(QStringLiteral("ADIANTAMENTO")).AsFloat(), 2000);
    EXPECT_EQ(ed().Q_NotaEntrada->FieldByName(QStringLiteral("ORDEM_COMPRA")).AsString().size(), 250);
}

TEST_F(DocumentosTest, AnexosSegueAsLinhasEVencimentosAbreANotaAtual) {
    naChave(demo::kTituloAdiantamentoCompensado);
    ed().ReabreNotasEntrada();
    ASSERT_TRUE(ed().B_AnexosNotaEntrada->Enabled());
    // Starts at a value that is no invoice key, so a dialog that never opened can't pass for the
    // right one.
    int nota = -1;
    modal->Then([&](kf::ui::Form &f) {
        // The cast relies on the dialog opened next being the instalments form. Its key is copied
        // now, while the form is still open.
        nota = static_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada &>(f).pb_Sequencial_Nota_Entrada;
        f.SetModalResult(kf::ui::mrOk);
    });
    ed().Vencimentos1Click(nullptr);
    EXPECT_EQ(nota, demo::kNotaAdiantamento);
    // An invoice key below 1 opens nothing (the script has no step for another dialog).
    exec(
        QStringLiteral("INSERT INTO KOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
                       " NUMERO_NOTA, VALOR_TOTAL) VALUES (0, 1, 10, 0, 10)"));
    exec(QStringLiteral(
        "UPDATE KOVRA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 0 WHERE SEQUENCIAL_TITULO_PAGAR = 3401"));
    naChave(demo::kTituloAberto);
    ed().ReabreNotasEntrada();
    // The row has to be there: with an empty list the click below would do nothing for another
    // reason, and the test of the key 0 would be worthless.
    ASSERT_FALSE(ed().Q_NotaEntrada->IsEmpty());
    ed().SpeedButton6Click(nullptr);
    // Scrolled past the end of an emptied list, the button follows.
    ed().Q_NotaEntrada->Close();
    // The title still points at invoice 0, so the reopened list has its row again and the button
    // is on. Once the link is set to null below, the next reopening finds no row and turns it off.
    ed().Q_NotaEntrada->Open();
    EXPECT_TRUE(ed().B_AnexosNotaEntrada->Enabled());
    exec(QStringLiteral(
        "UPDATE KOVRA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 3401"));
    ed().ReabreNotasEntrada();
    EXPECT_FALSE(ed().B_AnexosNotaEntrada->Enabled());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(DocumentosTest, TotaisDoAdiantamento) {
    totais(demo::kTituloAdiantamentoCompensado);
    // 300 + 200 of the instalments and the 100 it settled
    EXPECT_EQ(total("VALOR_ADIANTAMENTO"), QStringLiteral("1.000,00"));
    // The balance is the advance less what was settled: 1.000 - 600 = 400. Without the settlement
    // of 100 deleted below, only the instalments' 500 are left and the balance rises to 500.
    EXPECT_EQ(total("T_COMPENSADO"), QStringLiteral("600,00"));
    EXPECT_EQ(total("SALDO"), QStringLiteral("400,00"));
    exec(QStringLiteral(
        "DELETE FROM KOVRA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO WHERE SEQUENCIAL_TITULO_ADIANTAMENTO = 4903"));
    totais(demo::kTituloAdiantamentoCompensado);
    EXPECT_EQ(total("T_COMPENSADO"), QStringLiteral("500,00"));
    // With no receivable tied to the advance the total has to read as zero and not as an empty
    // text.
    EXPECT_EQ(total("T_RESARCIDO"), QStringLiteral("0,00"));
    EXPECT_EQ(total("SALDO"), QStringLiteral("500,00"));
    // A receivable that reimbursed 80 of its 100 (20 still open)
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, VALOR,"
        " ABATIMENTO) VALUES (4903, 1, 1, 100, 80)"));
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_RECEBER)"
        " VALUES (4903, 4903)"));
    totais(demo::kTituloAdiantamentoCompensado);
    EXPECT_EQ(total("T_RESARCIDO"), QStringLiteral("80,00"));
    // Reimbursed money lowers the balance like settled money does: 1.000 - 500 - 80 = 420. The 20
    // still open on the receivable don't count, or the result would be 400.
    EXPECT_EQ(total("SALDO"), QStringLiteral("420,00"));
}

// Each case breaks a single condition, and the 500 of the instalments stop counting. Only the 100
// settled with the advance remain, so the balance is 1.000 - 100 = 900.
TEST_F(DocumentosTest, SoOTipoDeBaixaContaParaUmAdiantamentoForaDasCondicoes) {
    struct Caso {
        const char *nome, *sql, *desfaz;
    };
    const Caso casos[] = {
        {"reprovado", "UPDATE KOVRA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'R' WHERE SEQUENCIAL_TITULO_PAGAR = 4903",
         "UPDATE KOVRA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_PAGAR = 4903"},
        {"sem empenho",
         "UPDATE KOVRA_FIN.CUSTO_TITULO_PAGAR SET CODIGO_EMPENHO = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 4903",
         "UPDATE KOVRA_FIN.CUSTO_TITULO_PAGAR SET CODIGO_EMPENHO = 901 WHERE SEQUENCIAL_TITULO_PAGAR = 4903"},
        {"de viagem",
         "INSERT INTO KOVRA_VEN.ADIANTAMENTO_VIAGEM (ID_ADIANTAMENTO_VIAGEM, SEQUENCIAL_TITULO_PAGAR) VALUES (1, 4903)",
         "DELETE FROM KOVRA_VEN.ADIANTAMENTO_VIAGEM WHERE ID_ADIANTAMENTO_VIAGEM = 1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QString::fromUtf8(c.sql));
        totais(demo::kTituloAdiantamentoCompensado);
        EXPECT_EQ(total("T_COMPENSADO"), QStringLiteral("100,00"));
        EXPECT_EQ(total("SALDO"), QStringLiteral("900,00"));
        // The undo is checked as well: a return to 600 shows that the next case starts with the
        // conditions met again, and that its fall to 100 is due to its own change.
        exec(QString::fromUtf8(c.desfaz));
        totais(demo::kTituloAdiantamentoCompensado);
        EXPECT_EQ(total("T_COMPENSADO"), QStringLiteral("600,00"));
    }
    naChave(demo::kTituloAdiantamentoCompensado);
    ed().AbreDocumentosTitulo();
    // This is the settlement behind the 100 that stayed in the cases above: one row, paid on title
    // 4904.
    EXPECT_EQ(linhas(*ed().Q_TipoBaixa, {"CHAVE", "NUMERO_TITULO", "FORNECEDOR", "VALOR_PAGO"}),
              QStringList{QString::fromUtf8("4904 | H-4904 | Metalúrgica Açoforte Ltda | 100,00")});
}

TEST_F(DocumentosTest, ConversaoAdiantamentosCancelamentosEAprovacoes) {
    naChave(demo::kTituloConversaoDestino);
    ed().PreparaConversaoEAdiantamentos();
    // The two origin titles, 500 and 300, were turned into one of 800, the single row of the
    // destination grid.
    EXPECT_EQ(linhas(*ed().Q_ConversaoOrigem, {"CHAVE", "NUMERO_TITULO", "VALOR", "ESP"}),
              (QStringList{"4906 | CV-4906 | 500,00 | TIT", "4907 | CV-4907 | 300,00 | TIT"}));
    EXPECT_EQ(linhas(*ed().Q_ConversaoDestino, {"CHAVE", "NUMERO_TITULO", "VALOR", "CONVERSAO"}),
              QStringList{"4908 | CV-4908 | 800,00 | 4901"});
    EXPECT_FALSE(ed().ConversaoVazia());
    EXPECT_TRUE(ed().tbs_Conversao->TabVisible());
    EXPECT_FALSE(ed().tabTitulosAdiantamento->TabVisible());
    kf::db::DataSet &destino = *ed().Q_ConversaoDestino;
    // RowBold() gives back the grid's function, which is then called for column 0. Bold and navy
    // mark the row of the title being viewed, so here the destination row has them and the origin
    // rows are plain black.
    EXPECT_TRUE(ed().dbg_Destino->RowBold()(0, destino));
    QColor fundo, texto;
    ed().dbg_DestinoDrawColumnCell(0, destino, fundo, texto);
    EXPECT_EQ(texto, QColor(0, 0, 128));
    EXPECT_FALSE(ed().dbg_Origem->RowBold()(0, *ed().Q_ConversaoOrigem));
    ed().dbg_OrigemDrawColumnCell(0, *ed().Q_ConversaoOrigem, fundo, texto);
    EXPECT_EQ(texto, QColor(Qt::black));

    naChave(demo::kTituloConversaoOrigem1);
    ed().PreparaConversaoEAdiantamentos();
    // Seen from the first origin title, the mark moves to the other grid, while both grids still
    // have the conversion's rows.
    EXPECT_TRUE(ed().dbg_Origem->RowBold()(0, *ed().Q_ConversaoOrigem));
    EXPECT_FALSE(ed().ConversaoVazia());

    // A title paid with an advance is the opposite case: no conversion, so that tab is hidden and
    // the advances tab appears.
    naChave(demo::kTituloPagoComAdiantamento);
    ed().PreparaConversaoEAdiantamentos();
    EXPECT_TRUE(ed().ConversaoVazia());
    EXPECT_FALSE(ed().tbs_Conversao->TabVisible());
    EXPECT_TRUE(ed().tabTitulosAdiantamento->TabVisible());
    EXPECT_EQ(linhas(*ed().Q_TitulosAdiantamento, {"CHAVE", "NUMERO_TITULO", "VALOR", "VALOR_PAGO", "TOTAL_PAGO"}),
              QStringList{"4903 | AD-4903 | 1.000,00 | 100,00 | 100,00"});

    naChave(demo::kTituloHistorico);
    ASSERT_TRUE(ed().CancelamentosPagforTemLinhas());
    // The later id comes first, 4902 before 4901. The rejected one has no settlement date, which
    // leaves an empty place between the bars.
    EXPECT_EQ(
        linhas(*ed().Q_HistoricoCancelamentoPagFor, {"CHAVE", "NUMERO_PAGAMENTO", "RETORNO", "DATA_BAIXA", "USUARIO"}),
        (QStringList{"4902 | 3408 | Finalizado | " +
                         rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), rtl::Date() - 6) + " | MARIA",
                     "4901 | 3408 | Rejeitado |  | KOVRA"}));
    ed().ReabreCancelamentoBaixa();
    EXPECT_EQ(linhas(*ed().Q_HistoricoCancelamento, {"USUARIO", "VALOR"}),
              (QStringList{"MARIA | 99,00", "KOVRA | 1.234,50"}));
    naChave(demo::kTituloAberto);
    EXPECT_FALSE(ed().CancelamentosPagforTemLinhas());

    // A step of an unknown kind is pending; the steps by their id, whatever their dates.
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, SEQUENCIAL_TITULO_PAGAR, TIPO,"
        " USUARIO, DATA) VALUES (4912, 4909, 'X', 'JOSE', TRUNC(SYSDATE) - 30)"));
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, SEQUENCIAL_TITULO_PAGAR, TIPO,"
        " USUARIO, DATA) VALUES (4913, 4909, 'N', 'JOSE', TRUNC(SYSDATE) - 1)"));
    naChave(demo::kTituloDuasAprovacoes);
    EXPECT_EQ(ed().QtdeAprovacaoFinanceira(), 2);
    // Step 4912, of kind 'X', shows as "Pendente", and 4913, of kind 'N', as "Não Aprovado".
    EXPECT_EQ(
        linhas(*ed().Q_HistoricoAprovacao, {"TIPO", "USUARIO"}),
        (QStringList{QString::fromUtf8("Criação | KOVRA"), "Visto | KOVRA", QString::fromUtf8("Aprovação | MARIA"),
                     "Redirecionada | MARIA", "Pendente | JOSE", QString::fromUtf8("Não Aprovado | JOSE")}));
    naChave(demo::kTituloHistorico); // company 1: one approval
    EXPECT_EQ(ed().QtdeAprovacaoFinanceira(), 1);
    // Company 0 or none: every company's parameters.
    titulo().Edit();
    // Zero and null are treated alike. The answer becomes 2 where company 1 by itself gave 1, so
    // the company on the row really decides which parameters are looked at.
    for (const QVariant &empresa : {QVariant(0), QVariant()}) {
        campo("CODIGO_EMPRESA").SetValue(empresa);
        EXPECT_EQ(ed().QtdeAprovacaoFinanceira(), 2) << empresa.toString().toStdString();
    }
    // Drops the company typed into the row, so that the title keeps its own.
    titulo().Cancel();
}

TEST_F(DocumentosTest, AsAbasVisiveisDeCadaTituloPeloEditor) {
    struct Caso {
        int chave;
        const char *notaEntrada; // the invoice tab's caption, nullptr hidden
        bool pagfor, conversao, adiantamentos, aprovacao;
    };
    const Caso casos[] = {
        {demo::kTituloHistorico, nullptr, true, false, false, false},
        {demo::kTituloAdiantamentoCompensado, "Compensação", false, false, false, false},
        {demo::kTituloPagoComAdiantamento, nullptr, false, false, true, false},
        {demo::kTituloConversaoOrigem1, nullptr, false, true, false, false},
        {demo::kTituloDuasAprovacoes, nullptr, false, false, false, true},
        {demo::kTituloNotaPropria, "Nota Entrada", false, false, false, false},
        {demo::kTituloAberto, nullptr, false, false, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chave);
        // Positioning is enough here: the change button below goes through the real opening, so
        // the editor isn't tied by hand as naChave does.
        linha(c.chave);
        // The checks live in the step, so an opening that showed no form would pass without
        // running one of them. This flag makes that a failure.
        bool viu = false;
        modal->Then([&](kf::ui::Form &f) {
            viu = true;
            EXPECT_EQ(ed().TabSheet6->TabVisible(), c.notaEntrada != nullptr);
            if (c.notaEntrada) {
                EXPECT_EQ(ed().TabSheet6->Caption(), QString::fromUtf8(c.notaEntrada));
            }
            EXPECT_EQ(ed().Panel_Total->Visible(), c.chave == demo::kTituloAdiantamentoCompensado);
            EXPECT_EQ(ed().TabSheet7->TabVisible(), c.pagfor);
            EXPECT_EQ(ed().tbs_Conversao->TabVisible(), c.conversao);
            EXPECT_EQ(ed().tabTitulosAdiantamento->TabVisible(), c.adiantamentos);
            EXPECT_EQ(ed().tbsHistoricoAprovacao->TabVisible(), c.aprovacao);
            // These two tabs don't depend on the title's documents: they must be visible for each
            // of the titles listed, even the open one that has none of the others.
            EXPECT_TRUE(ed().tbHistoricoCancelamentoBaixa->TabVisible());
            EXPECT_TRUE(ed().TabSheet3->TabVisible());
            f.SetModalResult(kf::ui::mrCancel);
        });
        usuario([&] { lista->B_Altera->Click(); });
        EXPECT_TRUE(viu);
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(DocumentosTest, UmaConsultaQueFalhaChegaAoErroENadaEGravado) {
    exec(QStringLiteral("DROP TABLE KOVRA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA"));
    // Three columns joined into one text, so a change to value, number or origin shows in a single
    // comparison after the close.
    const QVariant antes =
        valor(QStringLiteral("SELECT VALOR || '|' || NUMERO_TITULO || '|' || ORIGEM FROM KOVRA_FIN.TITULO_PAGAR"
                             " WHERE SEQUENCIAL_TITULO_PAGAR = 4901"));
    linha(demo::kTituloHistorico);
    // The show stops at the failing query (its last, the settlement cancellations) and the error form
    // has the error; the form the user sees is closed without a change.
    QStringList vistos;
    modal->Then([&](kf::ui::Form &f) {
        // Copied while the form is still open, which proves that the error came up during the
        // opening and not at the close.
        vistos = erros;
        f.SetModalResult(kf::ui::mrCancel);
    });
    usuario([&] { lista->B_Altera->Click(); });
    // An ASSERT, because front() on the next line needs an element. Exactly one also means that
    // the failure is not reported twice.
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(vistos.front().contains(QLatin1String("HISTORICO_CANCELAMENTO_LIQUIDA"), Qt::CaseInsensitive))
        << vistos.front().toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR || '|' || NUMERO_TITULO || '|' || ORIGEM FROM KOVRA_FIN.TITULO_PAGAR"
                                   " WHERE SEQUENCIAL_TITULO_PAGAR = 4901")),
              antes);
    // The table alone would not show a change waiting in the query's cache, so that is ruled out
    // separately.
    EXPECT_FALSE(lista->Q_TituloPagar->UpdatesPending());
}

TEST_F(DocumentosTest, OVisualizadorDaObservacaoMostraATodaEOutraColunaNada) {
    QString longa;
    // Numbered pieces are added until the text reaches 1024 characters, and the excess is cut. As
    // no two pieces are alike, a lost or repeated part can't go unnoticed in the comparison.
    for (int i = 0; longa.size() < 1024; ++i) longa += QStringLiteral("Observacao %1; ").arg(i);
    longa.truncate(1024);
    exec(QStringLiteral(
             "INSERT INTO KOVRA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR,"
             " ID_OCORRENCIA_PAGAR, COMPLEMENTO, DATA, USUARIO, OBSERVACAO, DATA_CRIACAO) VALUES (4990, 3401, 3801,"
             " '.', TRUNC(SYSDATE), 'KOVRA', :O, SYSDATE)"),
         {{QStringLiteral("O"), longa}});
    emEdicao(demo::kTituloAberto);
    ASSERT_TRUE(ocorrencias().Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), 4990));
    // The grid's column holds only the first 250 characters. This is what gives the viewer test
    // its meaning: the text shown must be the whole 1024 and can't come from this column.
    ASSERT_EQ(ocorrencias().FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString().size(), 250);
    QString mostrada, legenda;
    modal->Then([&](kf::ui::Form &f) {
        auto &v = static_cast<TF_Titulo_Pagar_Ocorrencia &>(f);
        // Text and caption are copied in the step, as the viewer may be gone once the click
        // returns.
        mostrada = v.Memo1->Text();
        legenda = v.Caption();
        f.SetModalResult(kf::ui::mrOk);
    });
    ed().DBGrid4->OnCellClick(4);
    EXPECT_EQ(mostrada, longa);
    EXPECT_EQ(legenda, QString::fromUtf8("Observação"));
    // The click on the remark leaves the occurrence in edit, so the test cancels it before trying
    // the other columns.
    EXPECT_EQ(ocorrencias().State(), kf::db::DataSetState::Edit);
    ocorrencias().Cancel();
    ed().DBGrid4->OnCellClick(6); // another column: no dialog (the script has no step for one)
    ed().DBGrid4->OnCellClick(3);
    bool liberado = true;
    for (QObject *o : ed().findChildren<QObject *>())
        if (dynamic_cast<TF_Titulo_Pagar_Ocorrencia *>(o) && o != ed().F_Observacao) liberado = false;
    EXPECT_TRUE(liberado);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

} // namespace
} // namespace kf::payables::testing
