// The title list on the demo rows: what it shows at start, the derived columns, the form's rules.

#include "tests/payables/ListaFixture.h"

#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "payables/titles/U_Titulo_Pagar_Pesquisa.h"
#include "platform/rtl/Format.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMap>
#include <QMouseEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

namespace kf::payables::testing {
namespace {

TEST_F(ListaTest, AtStartTheOpenTitlesNotYetDueOfThePermittedCompaniesAndAllowedKinds) {
    TF_Titulo_Pagar &f = abre();
    EXPECT_EQ(f.Combo_Empresa->Text(), QStringLiteral("<Todas>"));
    EXPECT_TRUE(f.CheckBox1->Checked());
    EXPECT_FALSE(f.CheckBox2->Checked());
    EXPECT_FALSE(f.CheckBox3->Checked());
    EXPECT_FALSE(f.CheckBox4->Checked());
    EXPECT_TRUE(f.Word_Search->Text().isEmpty());
    EXPECT_EQ(daLista(), abertosAVencer());
    EXPECT_FALSE(chaves().contains(demo::kTituloEmpresaOculta));
    EXPECT_EQ(f.Caption(), QStringLiteral("Título a Pagar"));
    EXPECT_TRUE(f.B_Recibo->Visible()) << "Recibo_Titulo_Pagar is 1 in the demo";
    EXPECT_EQ(f.v_origem, QStringLiteral("T"));
}

TEST_F(ListaTest, DerivedColumnsOfTheDemoRows) {
    abre();
    todos();
    // The quote column begins with the current date, so its expected text is built at run time.
    const QString hoje = rtl::DateToStr(rtl::Date());
    struct Caso {
        const char *nome;
        int chave;
        const char *campo;
        // The type stored here picks the comparison below: a double is compared as a number, and
        // anything else as text.
        QVariant esperado;
    };
    const Caso casos[] = {
        {"two modalities", demo::kTituloAberto, "DESCRICAO_MODALIDADE_PAGAMENTO", QStringLiteral("DIVERSAS")},
        {"one modality", demo::kTituloPagfor, "DESCRICAO_MODALIDADE_PAGAMENTO",
         QStringLiteral("CREDITO EM CONTA CORRENTE")},
        {"seen", demo::kTituloEmpresa2, "SITUACAO", QStringLiteral("Vistado")},
        {"approved", demo::kTituloAprovado, "SITUACAO", QStringLiteral("Aprovado")},
        {"rejected", demo::kTituloReprovado, "SITUACAO", QStringLiteral("Não Aprovado")},
        {"pending", demo::kTituloAberto, "SITUACAO", QStringLiteral("Pendente")},
        {"no electronic item", demo::kTituloAberto, "RETORNO", 0},
        {"dollar title at today's quote: 1000 x 5.123", demo::kTituloDolar, "VALOR_TITULO", 5123.0},
        {"national title", demo::kTituloAberto, "VALOR_TITULO", 1500.0},
        {"euro title at its contract's rate: 200 x 6.1", demo::kTituloEuro, "VALOR_TITULO", 1220.0},
        {"dollar quote of the day", demo::kTituloDolar, "COTACAO_DIA", hoje + QStringLiteral(" - 5,123")},
        {"dollar open in dollars: 1000 - 100", demo::kTituloDolar, "VALOR_ATUALIZADO_DOLAR", 900.0},
        {"dollar open in reais: 900 x 5.123", demo::kTituloDolar, "VALOR_ATUALIZADO", 4610.7},
        {"sales order of the export invoice", demo::kTituloDolar, "NUMERO_REFERENCIA_CLIENTE",
         QStringLiteral("CLI-9001")},
        {"customer's title named by the customer", demo::kTituloCliente, "RAZAO_SOCIAL_FORNECEDOR",
         QStringLiteral("Comercial Andorinha Ltda")},
        {"exchange contracts", demo::kTituloEuro, "CONTRATO_CAMBIO", 1},
        {"approvals counted", demo::kTituloAprovado, "EXISTE_APROVACAO", 1},
        {"seen counted", demo::kTituloAprovado, "EXISTE_VISTO", 1},
        {"discount kind shown", demo::kTituloAberto, "DESC_TIPO_DESCONTO", QStringLiteral("%")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // linha makes the row current in the list's query, so the field is read from that title. A
        // key missing from the list is reported there, and the loop still goes on.
        const QVariant v = linha(c.chave).FieldByName(QLatin1String(c.campo)).Value();
        // Products such as 900 x 5.123 = 4610.7 are not exact in binary floating point, so they
        // get a tolerance of 1e-6. The integer 0 expected for RETORNO is compared as the text "0".
        if (c.esperado.typeId() == QMetaType::Double)
            EXPECT_NEAR(v.toDouble(), c.esperado.toDouble(), 1e-6);
        else
            EXPECT_EQ(v.toString(), c.esperado.toString());
    }
    // The sales orders of the export invoice, in no order the list promises
    QStringList ordens = linha(demo::kTituloDolar)
                             .FieldByName(QStringLiteral("NUMERO_ORDEM_VENDA"))
                             .AsString()
                             .split(QStringLiteral(", "));
    // Sorting makes "501, 502" and "502, 501" equally acceptable.
    ordens.sort();
    EXPECT_EQ(ordens, (QStringList{QStringLiteral("501"), QStringLiteral("502")}));
    // DisplayText is the formatted form of the value, so this checks the separators and the number
    // of decimals: 1000 appears as 1.000,00 and 5.123 with four decimals as 5,1230.
    EXPECT_EQ(linha(demo::kTituloDolar).FieldByName(QStringLiteral("VALOR")).DisplayText(), QStringLiteral("1.000,00"));
    EXPECT_EQ(linha(demo::kTituloDolar).FieldByName(QStringLiteral("COTACAO_HOJE")).DisplayText(),
              QStringLiteral("5,1230"));
}

} // namespace
} // namespace kf::payables::testing

namespace kf::payables::testing {
namespace {

// The list's statement as it was sent, translated, walks the titles in the list's order through an
// index, sorts nothing at its end and builds no index of its own over the titles, and none of the
// subqueries it runs per row walks a whole table.
TEST_F(ListaTest, TheListsStatementWalksTheTitlesInItsOrderAndNoSubqueryPerRowScansATable) {
    // Inicio only shows the form. The other two show it and then search again with more boxes
    // ticked or a company chosen, which gives a different statement to examine.
    enum class Abertura { Inicio, Todos, VencidosDaEmpresa };
    struct Caso {
        const char *nome;
        Abertura abertura;
    };
    const Caso casos[] = {
        {"open titles due ahead, at show", Abertura::Inicio},
        {"every title the user may see", Abertura::Todos},
        {"overdue titles of a company", Abertura::VencidosDaEmpresa},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QString enviado;
        {
            // The log scope is opened before abre because showing the list already sends a
            // statement, the very one the Inicio case examines.
            kf::db::StatementLogScope registro;
            abre();
            if (c.abertura == Abertura::Todos) todos();
            if (c.abertura == Abertura::VencidosDaEmpresa) {
                lista->CheckBox3->SetChecked(true);
                lista->Combo_Empresa->SetKeyValue(1);
                lista->B_Pesquisa->Click();
            }
            // Each match overwrites the one before, so the last list statement is kept. In the two
            // cases that search again, this drops the statement sent by abre.
            for (const kf::db::LoggedStatement &e : registro.log().Entries())
                if (e.sql.contains(QLatin1String("OV_TITULO"))) enviado = e.sql;
        }
        ASSERT_FALSE(enviado.isEmpty());
        QSqlQuery plano(host);
        ASSERT_TRUE(
            plano.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + kf::db::oracle::ToSqlite(enviado).front().text))
            << plano.lastError().text().toStdString();
        ASSERT_TRUE(plano.exec()) << plano.lastError().text().toStdString();
        struct Passo {
            int pai;
            QString detalhe;
        };
        // SQLite gives the plan as rows of id, parent, an unused column and the detail text, hence
        // columns 0, 1 and 3. The map is keyed by id so that a step can look up its parent.
        QMap<int, Passo> passos;
        while (plano.next()) passos.insert(plano.value(0).toInt(), {plano.value(1).toInt(), plano.value(3).toString()});
        ASSERT_FALSE(passos.isEmpty());
        // Climbs from a step through its parents until it reaches 0, the top level, and answers
        // true when one of them is a CORRELATED subquery, which SQLite may run again for each
        // outer row. The climb starts at the parent, so the CORRELATED step itself is not counted,
        // but a SCAN below it is.
        const auto porLinha = [&](int id) {
            for (int p = passos.value(id).pai; p != 0; p = passos.value(p).pai)
                if (passos.value(p).detalhe.startsWith(QLatin1String("CORRELATED"))) return true;
            return false;
        };
        bool titulosPeloVencimento = false;
        for (auto it = passos.cbegin(); it != passos.cend(); ++it) {
            const QString &d = it->detalhe;
            SCOPED_TRACE(d.toStdString());
            // Steps with parent 0 belong to the outermost query. A sort inside a subquery has
            // another parent and is not judged here.
            if (it->pai == 0) {
                EXPECT_NE(d, QStringLiteral("USE TEMP B-TREE FOR ORDER BY"));
                // The space after T keeps out aliases that merely begin with that letter, and the
                // exact comparison covers a bare "SCAN T". An index SQLite builds for the query
                // itself is described as AUTOMATIC, so its text does not contain the expected
                // index name and the flag ends up false.
                if (d.startsWith(QLatin1String("SEARCH T ")) || d.startsWith(QLatin1String("SCAN T ")) ||
                    d == QLatin1String("SCAN T"))
                    titulosPeloVencimento = d.contains(QLatin1String("USING INDEX KOVRA_FIN.IX_TITULO_VENCIMENTO"));
            }
            // Every SCAN under a correlated subquery is refused, a full walk along an index
            // included; those subqueries have to use SEARCH.
            if (porLinha(it.key())) {
                EXPECT_FALSE(d.startsWith(QLatin1String("SCAN "))) << "a subquery per row walks a whole table";
            }
        }
        // The flag starts false, so this also fails when no top-level step on T is found at all.
        EXPECT_TRUE(titulosPeloVencimento);
        // The next case calls abre again, which overwrites lista, so this form is deleted first.
        // Setting the pointer to null keeps TearDown from deleting it a second time.
        delete lista;
        lista = nullptr;
    }
}

// The colour rule is tested on its own with plain day numbers. A settled title keeps the default
// colour even when its due date has passed. An open one is red only when due before today, and
// blue when due today, later or with no date. Selection wins over both: the last case was due
// yesterday and is still white.
TEST(CorTituloPagar, RowColours) {
    // A fixed day number stands for today, so the results do not depend on the clock.
    const double hoje = 46100;
    struct Caso {
        const char *nome;
        QVariant vencimento, baixa;
        bool selecionada;
        bool padrao;
        QColor texto;
    };
    const Caso casos[] = {
        {"settled yesterday, due last week: the default colour", hoje - 7, hoje - 1, false, true, {}},
        {"open, due yesterday: red", hoje - 1, QVariant(), false, false, Qt::red},
        {"open, due today: blue", hoje, QVariant(), false, false, Qt::blue},
        {"open, due tomorrow: blue", hoje + 1, QVariant(), false, false, Qt::blue},
        {"open, no due date: blue", QVariant(), QVariant(), false, false, Qt::blue},
        {"selected in the focused grid: white", hoje - 1, QVariant(), true, false, Qt::white},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const CorLinha cor = CorTitulo(c.vencimento, c.baixa, hoje, c.selecionada);
        EXPECT_EQ(cor.padrao, c.padrao);
        // When the default colour applies, no text colour is expected, so the cases leave it unset
        // and it is not compared.
        if (!c.padrao) {
            EXPECT_EQ(cor.texto, c.texto);
        }
    }
}

TEST_F(ListaTest, CheckBoxesAreCoupled) {
    TF_Titulo_Pagar &f = abre();
    // From the opening state, with only CheckBox1 ticked, CheckBox2 is ticked first so that the
    // next line can show CheckBox4 clearing it and ticking CheckBox3.
    f.CheckBox2->SetChecked(true);
    f.CheckBox4->SetChecked(true);
    EXPECT_TRUE(f.CheckBox1->Checked());
    EXPECT_FALSE(f.CheckBox2->Checked());
    EXPECT_TRUE(f.CheckBox3->Checked());
    EXPECT_TRUE(f.CheckBox4->Checked()) << "PagFor stays checked";
    f.CheckBox2->SetChecked(true);
    EXPECT_FALSE(f.CheckBox4->Checked()) << "a click on Liquidados clears PagFor";
    f.CheckBox4->SetChecked(true);
    f.CheckBox2->SetChecked(false);
    f.CheckBox2->SetChecked(true);
    f.CheckBox2->SetChecked(false);
    EXPECT_FALSE(f.CheckBox4->Checked()) << "unchecking it as well";
}

TEST_F(ListaTest, TheOperatorListFollowsTheFieldAndF9Searches) {
    TF_Titulo_Pagar &f = abre();
    // Fields 1 and 6 to 9 offer comparisons only, while 0, 10 and 13 also offer the three text
    // matches, so the loop passes from the short list to the full one.
    for (int campo : {1, 6, 7, 8, 9, 0, 10, 13}) {
        f.ComboBox1->SetItemIndex(campo);
        f.ComboBox1->OnChange(f.ComboBox1); // as the user's pick runs it
        EXPECT_EQ(f.ComboBox2->Items(), ListaOperadores(campo)) << campo;
        // The operator goes back to the first item with each new field, because the same index
        // means different operators in the two lists.
        EXPECT_EQ(f.ComboBox2->ItemIndex(), 0);
    }
    f.ComboBox1->SetItemIndex(0);
    f.ComboBox1->OnChange(f.ComboBox1);
    // Field 0 has the full list, where index 3 is "="; in the comparison-only list the same index
    // would be ">".
    f.ComboBox2->SetItemIndex(3); // "="
    f.Word_Search->SetText(QStringLiteral("L-3401"));
    f.Word_Search->SetFocus();
    // B_Pesquisa is not clicked here, so the single row found below comes from the key alone.
    kf::testsupport::pressKey(f, Qt::Key_F9);
    EXPECT_EQ(chaves(), QList<int>{demo::kTituloAberto});
}

TEST_F(ListaTest, EnterMovesToTheNextControlAlsoFromTheGrid) {
    TF_Titulo_Pagar &f = abre();
    f.Word_Search->SetFocus();
    kf::testsupport::pressKey(f, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_NE(f.ActiveControl(), f.Word_Search);
    f.DBGrid1->SetFocus();
    // Without this check, a grid that never took the focus would let the last expectation pass
    // whatever the key did.
    ASSERT_EQ(f.ActiveControl(), f.DBGrid1);
    kf::testsupport::pressKey(f, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_NE(f.ActiveControl(), f.DBGrid1);
}

TEST_F(ListaTest, ReleasingTheMouseOverTheGridPutsThePagForColumnBackTo40) {
    TF_Titulo_Pagar &f = abre();
    QTableView *vista = f.DBGrid1->engine().view();
    // Columns are numbered as the grid defines them and the header by section, so column 10 is
    // translated before its width is set or read.
    const int secao = f.DBGrid1->engine().sectionOfColumn(10);
    // The width is first moved away from 40, so that finding 40 afterwards proves it was reset.
    vista->setColumnWidth(secao, 120); // widened by the user
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(vista->horizontalHeader()->viewport(), &solta); // where a resize ends
    EXPECT_EQ(vista->columnWidth(secao), 40);
    EXPECT_EQ(f.DBGrid1->Columns()[10].Caption, QStringLiteral("PagFor"));
    EXPECT_TRUE(f.DBGrid1->Columns()[10].CheckBox) << "ticked when RETORNO is not 0";
    EXPECT_EQ(f.DBGrid1->Columns()[10].ValueChecked, QStringLiteral("1"));
}

TEST_F(ListaTest, TheReceiptButtonShowsOnlyWhenTheConfigurationAsksForIt) {
    // Changed before abre, so the list opens with the setting already off; with the demo's value
    // of 1 the button is visible.
    exec(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET RECIBO_TITULO_PAGAR = 0"));
    TF_Titulo_Pagar &f = abre();
    EXPECT_FALSE(f.B_Recibo->Visible());
    EXPECT_FALSE(f.titulo);
    EXPECT_EQ(f.utiliza_devolucao, 0);
    EXPECT_FALSE(f.vCapitalGiro);
    EXPECT_EQ(f.v_EmpresaDevolucao, 0);
    EXPECT_EQ(f.sql_titulo_pagar.count(QStringLiteral("(I)*/")), 63) << "the text as loaded, every block on";
}

// The receipt button: the list owns its date dialog, and a press without a selection asks for one.
TEST_F(ListaTest, TheReceiptButtonAsksForASelection) {
    TF_Titulo_Pagar &f = abre();
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(F_Titulo_Pagar_DataPagamento, nullptr);
    EXPECT_EQ(F_Titulo_Pagar_DataPagamento->Owner(), &f);
    (*dialogs)->AnswerMessage(kf::ui::mrOk, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
    // The answer to the message is queued before the click, since the message appears while the
    // click is still being handled.
    kf::ui::app().Dispatch(nullptr, [&] { f.B_Recibo->Click(); });
    EXPECT_EQ((*dialogs)->Records().size(), 1u);
}

} // namespace
} // namespace kf::payables::testing
