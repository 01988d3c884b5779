// The list's search: the operator put into the block's line, the value bound, the reopenings that keep
// the operator valid, typed operator text, and values that do not convert.

#include "tests/payables/ListaFixture.h"

#include "payables/titles/U_Titulo_Pagar_Pesquisa.h"
#include "platform/rtl/Exceptions.h"

namespace kf::payables::testing {
namespace {

// The last list statement sent.
kf::db::LoggedStatement ultimaLista() {
    // Searches from the newest entry back, so statements from earlier openings, and other queries
    // sent after the list's own, are passed over. The signed index lets the loop end at -1, and an
    // empty log skips it.
    const QList<kf::db::LoggedStatement> &entries = kf::db::StatementLog::instance().Entries();
    for (qsizetype i = entries.size() - 1; i >= 0; --i)
        if (entries[i].sql.contains(QLatin1String("OV_TITULO AS"))) return entries[i];
    // Marks the test as failed without stopping it; the caller then goes on with an empty
    // statement.
    ADD_FAILURE() << "no list statement was sent";
    return {};
}

// The lines of a statement that hold a switched-on block.
QStringList linhasDoBloco(const QString &sql, const QString &bloco) {
    // A block can occur several times in one statement. The lines come back in statement order, so
    // last() on the result is the final occurrence.
    QStringList out;
    for (const QString &l : sql.split(u'\n'))
        if (l.contains(bloco + QStringLiteral("(I)"))) out << l.trimmed();
    return out;
}

// Performs one search in the order a user would. The field comes first because its OnChange
// refills the operator list. The operator is then found by its text in that new list, so it must
// be one the field offers; otherwise indexOf gives -1 and no operator is chosen. caixa is the
// radio button that decides the letter case of the value.
void pesquisa(TF_Titulo_Pagar &f, int campo, const char *operador, const QString &texto, ui::TRadioButton *caixa) {
    f.ComboBox1->SetItemIndex(campo);
    f.ComboBox1->OnChange(f.ComboBox1);
    f.ComboBox2->SetItemIndex(f.ComboBox2->Items().indexOf(QString::fromUtf8(operador)));
    f.Word_Search->SetText(texto);
    caixa->SetChecked(true);
    f.B_Pesquisa->Click();
}

TEST(PesquisaTituloPagar, OperatorsFollowTheField) {
    const QStringList todos{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
    const QStringList comparacoes{"=", "<", "<=", ">", ">=", "<>"};
    for (int campo = 0; campo < 14; ++campo) {
        SCOPED_TRACE(campo);
        // Fields 1 and 6 to 9 get only the six comparisons; the other nine fields also get the
        // three text matches.
        const bool soComparacoes = campo == 1 || (campo >= 6 && campo <= 9);
        EXPECT_EQ(ListaOperadores(campo), soComparacoes ? comparacoes : todos);
    }
    // The second argument is a position in the field's own list, so the same index differs by
    // field: 0 is "Contendo" for field 0 and gives LIKE, but "=" for field 1. Index 5 of the full
    // list is "<=".
    EXPECT_EQ(OperadorSQL(0, 0), QStringLiteral("LIKE"));
    EXPECT_EQ(OperadorSQL(0, 5), QStringLiteral("<="));
    EXPECT_EQ(OperadorSQL(1, 0), QStringLiteral("="));
    EXPECT_EQ(OperadorSQL(0, -1), QStringLiteral("=")) << "no item chosen: the plain comparison";
    // An index past the end of the list falls back to "=" just as -1 does.
    EXPECT_EQ(OperadorSQL(0, 99), QStringLiteral("="));
}

TEST_F(ListaTest, SearchPutsTheOperatorIntoTheLineAndBindsTheShapedValue) {
    TF_Titulo_Pagar &f = abre();
    struct Caso {
        const char *nome;
        int campo;
        const char *operador;
        QString texto;
        // A pointer to member, so the table can name a radio button and f.*c.caixa picks it from
        // the open form.
        ui::TRadioButton *TF_Titulo_Pagar::*caixa;
        const char *bloco, *linha, *parametro;
        QVariant valor;
    };
    // Text is trimmed, put into the chosen case and given its wildcards: "  ab  " with "Contendo"
    // and upper case is bound as %AB%, "Iniciado" adds only the trailing % and "Finalizado" only
    // the leading one. Amounts, dates and keys are bound as numbers: "1500,00" as 1500, and
    // 14/03/2026 as 46095, its count of days from 30 December 1899.
    const Caso casos[] = {
        {"contains, upper case", 0, "Contendo", "  ab  ", &TF_Titulo_Pagar::RadioMaiuscula, "CRITERIO-00",
         "AND T.NUMERO_TITULO LIKE :NUMERO_TITULO", "NUMERO_TITULO", QStringLiteral("%AB%")},
        {"contains, as typed", 0, "Contendo", "  ab  ", &TF_Titulo_Pagar::RadioIdentico, "CRITERIO-00",
         "AND T.NUMERO_TITULO LIKE :NUMERO_TITULO", "NUMERO_TITULO", QStringLiteral("%ab%")},
        {"starts with, lower case", 0, "Iniciado", "AB", &TF_Titulo_Pagar::RadioMinuscula, "CRITERIO-00",
         "AND T.NUMERO_TITULO LIKE :NUMERO_TITULO", "NUMERO_TITULO", QStringLiteral("ab%")},
        {"ends with", 4, "Finalizado", " Ltda", &TF_Titulo_Pagar::RadioIdentico, "CRITERIO-04",
         "AND F.RAZAO_SOCIAL LIKE :FAVORECIDO", "FAVORECIDO", QStringLiteral("%Ltda")},
        {"an amount", 9, ">=", "1500,00", &TF_Titulo_Pagar::RadioMaiuscula, "CRITERIO-09", "AND T.VALOR >= :VALOR",
         "VALOR", 1500.0},
        {"a date", 7, "<", "14/03/2026", &TF_Titulo_Pagar::RadioMaiuscula, "CRITERIO-07",
         "AND T.DATA_VENCIMENTO < :DATA_VENCIMENTO", "DATA_VENCIMENTO", 46095.0},
        {"a key", 1, "<>", "7", &TF_Titulo_Pagar::RadioMaiuscula, "CRITERIO-01",
         "AND T.SEQUENCIAL_TITULO_PAGAR <> :CHAVE", "CHAVE", 7.0},
        {"a kind", 2, "=", "dup", &TF_Titulo_Pagar::RadioMaiuscula, "CRITERIO-02",
         "AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE", "CODIGO_ESPECIE", QStringLiteral("DUP")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new scope for each case, opened before the search so that its statement is logged.
        kf::db::StatementLogScope log;
        pesquisa(f, c.campo, c.operador, c.texto, f.*c.caixa);
        const kf::db::LoggedStatement s = ultimaLista();
        const QStringList linhas = linhasDoBloco(s.sql, QLatin1String(c.bloco));
        ASSERT_EQ(linhas.size(), 3) << "the outer query and both branches of the sales-order view";
        EXPECT_TRUE(linhas.last().contains(QLatin1String(c.linha))) << linhas.last().toStdString();
        // The type of the expected value chooses the comparison, so numbers are not compared
        // through their text.
        if (c.valor.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(s.Param(QLatin1String(c.parametro)).toDouble(), c.valor.toDouble());
        else
            EXPECT_EQ(s.Param(QLatin1String(c.parametro)).toString(), c.valor.toString());
    }
}

TEST_F(ListaTest, SalesOrderSearchesRestrictTheOuterQueryOnly) {
    TF_Titulo_Pagar &f = abre();
    // With all three status boxes ticked, the status filter cannot be the reason why the first
    // search below finds nothing.
    todos();
    kf::db::StatementLogScope log;
    pesquisa(f, 11, "=", QStringLiteral("501"), f.RadioMaiuscula);
    const kf::db::LoggedStatement s = ultimaLista();
    EXPECT_EQ(linhasDoBloco(s.sql, QStringLiteral("CRITERIO-11")),
              QStringList{"/*CRITERIO-11(I)*/ AND OV.NUMERO_ORDEM_VENDA = :NUMERO_ORDEM_VENDA /*CRITERIO-11(F)*/"});
    EXPECT_EQ(s.sql.count(QStringLiteral("CRITERIO-11")), 2) << "its two markers, in the outer query alone";
    EXPECT_TRUE(chaves().isEmpty()) << "a title of two orders holds the list of both";
    // The column holds both orders joined in one text, such as "501, 502". Comparing that with
    // "501" by "=" fails, while LIKE with %501% finds it.
    pesquisa(f, 11, "Contendo", QStringLiteral("501"), f.RadioMaiuscula);
    EXPECT_EQ(chaves(), QList<int>{demo::kTituloDolar});
    // Here "=" does match, because the reference shared by both orders stands in the column once
    // and not as a repeated list.
    pesquisa(f, 13, "=", QStringLiteral("CLI-9001"), f.RadioMaiuscula);
    EXPECT_EQ(chaves(), QList<int>{demo::kTituloDolar}) << "the same reference of both orders, once";
}

// A reopening without the search button (company choice, title click) after "<=" keeps "<=": the
// line is taken back from the loaded text before the operator goes in, never "<<=".
TEST_F(ListaTest, ReopeningAfterALessOrEqualSearchKeepsTheOperator) {
    TF_Titulo_Pagar &f = abre();
    kf::db::StatementLogScope log;
    pesquisa(f, 9, "<=", QStringLiteral("500"), f.RadioMaiuscula);
    // Reads the log anew at each call, so after every reopening it returns the line of the latest
    // statement.
    auto linhaValor = [] { return linhasDoBloco(ultimaLista().sql, QStringLiteral("CRITERIO-09")).last(); };
    EXPECT_TRUE(linhaValor().contains(QLatin1String("AND T.VALOR <= :VALOR"))) << linhaValor().toStdString();
    // The criterion compares T.VALOR, the amount in the title's own currency. The euro title of
    // 200 therefore stays, although it is worth 1220 in reais, while the titles of 1500 and of
    // 1000 dollars drop out of the opening list.
    QList<int> esperados{demo::kTituloEmpresa2,     demo::kTituloAprovado, demo::kTituloReprovado,
                         demo::kTituloOutroUsuario, demo::kTituloCliente,  demo::kTituloEuro};
    EXPECT_EQ(daLista(), esperados);

    // The handler is run directly and the search button is left alone, so the list is reopened by
    // the company choice. The amount criterion stays in force, and the two together leave one
    // title.
    f.Combo_Empresa->SetKeyValue(demo::kEmpresa2);
    f.Combo_Empresa->OnClick(f.Combo_Empresa);
    EXPECT_TRUE(linhaValor().contains(QLatin1String("AND T.VALOR <= :VALOR"))) << linhaValor().toStdString();
    EXPECT_FALSE(ultimaLista().sql.contains(QLatin1String("<<="))) << "the fault this guards against";
    EXPECT_EQ(daLista(), QList<int>{demo::kTituloEmpresa2});

    // A click on a column title reopens the list as well; the same single row shows that both the
    // company and the amount criterion survive it.
    f.OnCliqueTitulo(*f.DBGrid1, f.DBGrid1->Columns()[8]);
    EXPECT_TRUE(linhaValor().contains(QLatin1String("AND T.VALOR <= :VALOR"))) << linhaValor().toStdString();
    EXPECT_EQ(daLista(), QList<int>{demo::kTituloEmpresa2});
}

TEST_F(ListaTest, TypedOperatorTextNeverReachesTheStatement) {
    TF_Titulo_Pagar &f = abre();
    kf::db::StatementLogScope log;
    f.ComboBox1->SetItemIndex(0);
    f.ComboBox1->OnChange(f.ComboBox1);
    // This text matches no item of the list. The operator is derived from the chosen index and not
    // from the text, so the search falls back to "=", as the line checked below shows.
    f.ComboBox2->SetText(QStringLiteral("= 'x' OR 1 = 1 OR T.NUMERO_TITULO ="));
    f.Word_Search->SetText(QStringLiteral("L-3401"));
    f.B_Pesquisa->Click();
    // Goes through every statement logged since the form was shown, not just the list's last one.
    for (const kf::db::LoggedStatement &s : log.log().Entries())
        EXPECT_FALSE(s.sql.contains(QLatin1String("OR 1 = 1"))) << s.sql.toStdString();
    EXPECT_TRUE(linhasDoBloco(ultimaLista().sql, QStringLiteral("CRITERIO-00"))
                    .last()
                    .contains(QLatin1String("T.NUMERO_TITULO = :NUMERO_TITULO")));
    EXPECT_EQ(chaves(), QList<int>{demo::kTituloAberto});
}

TEST_F(ListaTest, ASearchValueThatDoesNotConvertStopsBeforeTheQueryOpens) {
    TF_Titulo_Pagar &f = abre();
    struct Caso {
        const char *nome;
        int campo;
        const char *texto;
    };
    // Each text fails in its own conversion: a whole key, an amount with a stray letter, and a
    // date that is well formed but names a day February never has.
    const Caso casos[] = {
        {"letters in the key", 1, "abc"},
        {"letters in the amount", 9, "12x"},
        {"an impossible date", 7, "31/02/2026"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList erros;
        // The handler writes to erros, which lives only for this pass of the loop, so it has to be
        // removed again before the pass ends.
        ui::app().OnException = [&](ui::TObject *, const std::exception &e) { erros << ui::ExceptionMessage(e); };
        kf::db::StatementLogScope log;
        f.ComboBox1->SetItemIndex(c.campo);
        f.ComboBox1->OnChange(f.ComboBox1);
        f.Word_Search->SetText(QLatin1String(c.texto));
        // Dispatch hands the conversion error to OnException; a bare Click would let it escape
        // into the test.
        ui::app().Dispatch(f.B_Pesquisa, [&] { f.B_Pesquisa->Click(); });
        ui::app().OnException = nullptr;
        EXPECT_EQ(erros.size(), 1) << "the conversion error reaches the error handler";
        // The list was open after abre, so a failed search leaves it closed and does not go on
        // showing the earlier rows.
        EXPECT_FALSE(f.Q_TituloPagar->Active());
        for (const kf::db::LoggedStatement &st : log.log().Entries())
            EXPECT_FALSE(st.sql.contains(QLatin1String("OV_TITULO AS"))) << "the list statement was not sent";
        // The error must not leave a busy cursor behind, and the text the user typed stays in the
        // box.
        EXPECT_EQ(ui::app().Cursor(), ui::TCursor::crDefault);
        EXPECT_EQ(f.Word_Search->Text(), QLatin1String(c.texto));
    }
}

} // namespace
} // namespace kf::payables::testing
