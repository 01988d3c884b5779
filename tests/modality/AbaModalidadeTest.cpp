// The title editor's tab "Modalidade Pagamento" worked as a user does: the list's change opens the
// editor, "Ad&iciona" opens the modality editor on a new row, its save posts and applies it, and
// "&Modifica" over the title's value is refused with nothing written.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "tests/payables/ListaFixture.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include "foundation/RotinasBancoDados.h"
#include "platform/db/StatementLog.h"
#include "platform/rtl/DateTime.h"

namespace kf::payables::testing {
namespace {

using kf::db::DataSetState;

// Adds to the list fixture a queue of modal steps and a record of the exceptions that reach the
// application. Each test queues its steps first and then clicks the list's change button. It ends
// by expecting the record to be empty, so an exception raised inside a click still fails the test.
class AbaModalidadeTest : public ListaTest {
protected:
    // The base sets up first, since the script and the handler are laid over what it prepares. The
    // handler captures this fixture and must therefore be taken off again in TearDown.
    void SetUp() override {
        ListaTest::SetUp();
        modal.emplace();
        // Turns an exception into text instead of letting it end the test, so the remaining steps
        // still run and the last expectation prints what was collected.
        kf::ui::app().OnException = [this](kf::ui::TObject *, const std::exception &e) {
            erros << kf::ui::ExceptionMessage(e);
        };
    }
    // Undoes SetUp in reverse. The handler goes first because it points into this fixture, and the
    // script goes before the base takes down what it worked on.
    void TearDown() override {
        kf::ui::app().OnException = nullptr;
        modal.reset();
        ListaTest::TearDown();
    }
    // Dereferences the global form pointer unchecked, so the form must exist. The tests call it
    // from inside modal steps, while the title editor is open.
    TF_Titulo_Pagar_Detalhe &editor() { return *F_Titulo_Pagar_Detalhe; }
    modality::TF_Titulo_Pagar_Detalhe_Modalidade &modalidade() { return *modality::F_Titulo_Pagar_Detalhe_Modalidade; }
    // Reads or writes the current row of the editor's query, including values typed but not yet
    // saved. Compare with armazenado, which asks the table.
    db::Field &linhaModalidade(const char *nome) {
        return editor().Q_Titulo_Modalidade->FieldByName(QLatin1String(nome));
    }
    // The title's fields are read from the list's own query, so these checks see what the editor
    // did to the row the list holds.
    db::Field &titulo(const char *nome) { return lista->Q_TituloPagar->FieldByName(QLatin1String(nome)); }
    // Runs the click through the application's dispatch, with no sender, so that an exception from
    // a handler ends up in OnException above. The tests ignore the returned flag and rely on
    // erros.
    static bool usuario(const std::function<void()> &clique) { return kf::ui::app().Dispatch(nullptr, clique); }
    double armazenado(const char *coluna, int chave) {
        return valor(QStringLiteral(
                         "SELECT %1 FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = %2")
                         .arg(QLatin1String(coluna))
                         .arg(chave))
            .toDouble();
    }

    // Optional so that its life is set by hand: created after the base's SetUp and destroyed
    // before the base's TearDown.
    std::optional<kf::testsupport::ModalScript> modal;
    QStringList erros;
};

// Three steps are queued in the order the forms are shown: the title editor, the modality editor
// on the new row, then the modality editor on the same row. The last two run nested inside clicks
// made by the first.
TEST_F(AbaModalidadeTest, AddAModalityThenChangeItAboveTheTitle) {
    abre();
    todos();
    linha(demo::kTituloSemModalidade);
    // Filled by the second step and read by the first once its click on SpeedButton1 has returned,
    // hence the capture by reference.
    int chave = 0;
    modal->Then([&](kf::ui::Form &) {
        // Opening put the open value in the wallet and saved the title.
        EXPECT_TRUE(editor().Q_Titulo_Modalidade->Active());
        EXPECT_TRUE(editor().Q_Titulo_Modalidade->IsEmpty());
        EXPECT_DOUBLE_EQ(titulo("VALOR_CARTEIRA").AsFloat(), 120);
        // Asks the table as well as the field above: the 120 must have been saved by the opening,
        // not merely set in the row being edited.
        EXPECT_DOUBLE_EQ(
            valor(QStringLiteral(
                      "SELECT VALOR_CARTEIRA FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3440"))
                .toDouble(),
            120);
        EXPECT_TRUE(editor().SpeedButton1->Enabled());
        EXPECT_TRUE(editor().edtFavorecido->Enabled());
        EXPECT_TRUE(editor().btnFavorecido->Enabled());
        editor().PageControl1->SelectPageByUser(editor().TabSheet4);
        // This click returns after the second step has saved and closed the modality editor, so
        // the lines below it see the new row in the grid and in the table.
        usuario([&] { editor().SpeedButton1->Click(); });
        ASSERT_EQ(editor().Q_Titulo_Modalidade->RecordCount(), 1);
        EXPECT_DOUBLE_EQ(armazenado("VALOR", chave), 50);
        EXPECT_DOUBLE_EQ(armazenado("CODIGO_BANCO_MODALIDADE", chave), 341);
        // The wallet is what the rows leave of the title's value: 120 - 50 = 70.
        EXPECT_DOUBLE_EQ(titulo("VALOR_CARTEIRA").AsFloat(), 70);
        EXPECT_FALSE(editor().edtFavorecido->Enabled()) << "the payee is fixed once a modality exists";

        // The scope starts after the row was added, so the log holds just what the change attempt
        // sends and not the statements of the earlier save.
        kf::db::StatementLogScope log;
        usuario([&] { editor().SpeedButton2->Click(); });
        // A refused save must not even send the modality row's UPDATE. Checking the value alone
        // would miss a write that was later rolled back.
        for (const kf::db::LoggedStatement &s : log.log().Entries())
            EXPECT_FALSE(s.sql.contains(QLatin1String("UPDATE /*PRG #4044*/ KOVRA_FIN.TITULO_PAGAR_MODALIDADE")))
                << s.sql.toStdString();
        // Still the 50 saved by the second step, not the 150 typed in the third.
        EXPECT_DOUBLE_EQ(armazenado("VALOR", chave), 50);
        usuario([&] { editor().B_Grava->Click(); });
    });
    // Second step: the new row's defaults are checked before anything is typed. VALOR starts at
    // the whole 120, since no other row has taken part of it.
    modal->Then([&](kf::ui::Form &f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Modalidade de Pagamento"));
        EXPECT_EQ(editor().Q_Titulo_Modalidade->State(), DataSetState::Insert);
        chave = linhaModalidade("ID_TITULO_PAGAR_MODALIDADE").AsInteger();
        EXPECT_GE(chave, 1000) << "from the sequence";
        EXPECT_EQ(linhaModalidade("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
        EXPECT_EQ(linhaModalidade("DESCRICAO_MODALIDADE").AsString(), QString::fromUtf8("Crédito Conta Corrente"));
        EXPECT_DOUBLE_EQ(linhaModalidade("VALOR").AsFloat(), 120);
        EXPECT_EQ(linhaModalidade("TIPO_CONTA").AsString(), QStringLiteral("1"));
        // The bank and the value are typed into the row itself. The first step then looks for this
        // 341 and this 50 in the table.
        linhaModalidade("CODIGO_BANCO_MODALIDADE").SetAsFloat(341);
        linhaModalidade("VALOR").SetAsFloat(50);
        usuario([&] { modalidade().B_Grava->Click(); });
    });
    // Third step: the same row opened for change, so the query is in Edit where the second step
    // found Insert.
    modal->Then([&](kf::ui::Form &) {
        EXPECT_EQ(editor().Q_Titulo_Modalidade->State(), DataSetState::Edit);
        // 150 is above the title's 120, which is what the save must refuse.
        linhaModalidade("VALOR").SetAsFloat(150);
        // The answer has to be queued before the click, because the message is raised and answered
        // while the click is still running.
        dialogs->service().AnswerMessage(
            kf::ui::mrOk, QString::fromUtf8("O valor a pagar não pode ser maior que o valor do título!"));
        usuario([&] { modalidade().B_Grava->Click(); });
        EXPECT_EQ(editor().Q_Titulo_Modalidade->State(), DataSetState::Edit) << "the row stays as typed";
        EXPECT_DOUBLE_EQ(linhaModalidade("VALOR").AsFloat(), 150);
        EXPECT_TRUE(modalidade().Visible()) << "the editor stays open";
        // Leaving with the 150 still typed raises the unsaved-changes question. Answering No drops
        // it, so the stored value stays 50.
        dialogs->service().AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        usuario([&] { modalidade().B_Sair->Click(); });
    });
    // Starts the whole chain. The steps above are already queued because the modal forms open and
    // close inside this one click.
    usuario([&] { lista->B_Altera->Click(); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Reads the joined and summed columns of the editor's query on a title with three stored rows,
// then the totals and the wallet worked out from them.
TEST_F(AbaModalidadeTest, TheQueryFallsBackToTheSuppliersEntityAccountAndCountsTheRows) {
    abre();
    todos();
    linha(demo::kTituloModalidades);
    modal->Then([&](kf::ui::Form &) {
        db::Query &m = *editor().Q_Titulo_Modalidade;
        ASSERT_EQ(m.RecordCount(), 3);
        // The supplier has no bank: its entity's active account (bank 104) fills the payee columns.
        EXPECT_DOUBLE_EQ(m.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).AsFloat(), 104);
        EXPECT_EQ(m.FieldByName(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).AsString(), QStringLiteral("0321"));
        EXPECT_EQ(m.FieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).AsString(), QStringLiteral("0065432"));
        EXPECT_EQ(m.FieldByName(QStringLiteral("BANCO_MODALIDADE")).AsString(), QStringLiteral("ITAU"));
        // The two sums are kept apart: 180 counts every stored row, the rejected one of 30
        // included. The totals below take the rejected part off, 180 - 30 = 150.
        EXPECT_DOUBLE_EQ(m.FieldByName(QStringLiteral("VALOR_TOTAL_LANCADO")).AsFloat(), 180);
        EXPECT_DOUBLE_EQ(m.FieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO")).AsFloat(), 30);
        // Stored 180, 30 of them rejected, 50 settled: a new row may take 300 - (150 - 50).
        const TotaisModalidade t = editor().TotaisDaModalidade();
        EXPECT_DOUBLE_EQ(t.VALOR_TOTAL, 150);
        EXPECT_DOUBLE_EQ(t.VALOR_MODALIDADE_BAIXADA, 50);
        // 300 open less the 150 the stored, non-rejected rows cover.
        EXPECT_DOUBLE_EQ(titulo("VALOR_CARTEIRA").AsFloat(), 150);
        // With rows stored, the payee can no longer be chosen, as after the first row added in the
        // test before.
        EXPECT_FALSE(editor().edtFavorecido->Enabled());
        usuario([&] { editor().B_Grava->Click(); });
    });
    usuario([&] { lista->B_Altera->Click(); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The payment history's text carries a marker that the opening replaces for a while with a filter
// on payments without a modality. The test checks that the wallet counted the direct payment and
// that the history was then reopened over both payments. The extra payment goes in before the list
// is opened.
TEST_F(AbaModalidadeTest, OpeningCountsTheDirectPaymentAndGivesTheHistoryItsWholeTextBack) {
    // M-41 has a payment of 50 through its modality 3442; a direct payment of 40 is added.
    exec(QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
                        " DATA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_TIPO_BAIXA) VALUES (9441, 3441,"
                        " TRUNC(SYSDATE) - 3, 40, 40, 1)"));
    abre();
    todos();
    linha(demo::kTituloModalidades);
    modal->Then([&](kf::ui::Form &) {
        db::Query &baixa = *editor().Q_Baixa;
        // sql_baixa keeps the unfiltered text, marker included. If the marker were lost from it,
        // there would be no place left for the filter at a later opening.
        EXPECT_FALSE(editor().sql_baixa.isEmpty());
        EXPECT_TRUE(editor().sql_baixa.contains(QLatin1String("/*FILTRO*/")));
        EXPECT_TRUE(editor().sql_baixa.contains(QLatin1String("/*PRG #4044*/")));
        EXPECT_TRUE(baixa.SQL.Text().contains(QLatin1String("/*FILTRO*/"))) << "the filter is gone again";
        EXPECT_FALSE(baixa.SQL.Text().contains(QLatin1String("id_titulo_pagar_modalidade is null")));
        ASSERT_TRUE(baixa.Active());
        EXPECT_EQ(baixa.ParamByName(QStringLiteral("sequencial")).AsInteger(), 3441);
        // The parameter takes the database server's day without its time, hence DateOf around the
        // server's date.
        EXPECT_EQ(baixa.ParamByName(QStringLiteral("HOJE")).AsDateTime(),
                  kf::rtl::DateOf(kf::foundation::DataServidor()));
        // Both payments, the older first: the direct one of 40 and the one of 50 through the modality.
        ASSERT_EQ(baixa.RecordCount(), 2);
        // The inserted payment is dated three days back and comes out first, so the order of the
        // rows is checked along with their values.
        baixa.First();
        EXPECT_DOUBLE_EQ(baixa.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat(), 40);
        EXPECT_EQ(baixa.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("Aprovado"));
        baixa.Next();
        EXPECT_DOUBLE_EQ(baixa.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat(), 50);
        // This row's own payment is 50; the column gives 40 + 50 = 90, the two payments together.
        EXPECT_DOUBLE_EQ(baixa.FieldByName(QStringLiteral("VALOR_LIQUIDADO")).AsFloat(), 90);
        // 300 open, 40 of it paid directly, 150 given to the stored non-rejected rows: 110 left.
        EXPECT_DOUBLE_EQ(titulo("VALOR_CARTEIRA").AsFloat(), 110);
        usuario([&] { editor().B_Grava->Click(); });
    });
    usuario([&] { lista->B_Altera->Click(); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(AbaModalidadeTest, OpeningSetsTheWalletByTheOpenValueWhatWasPaidOutsideAndTheRows) {
    // One opening of the title editor: which title, how much was paid directly, and what the
    // opening must leave. A payment above the value gives 0 and no negative wallet: 120 - 150 ends
    // at 0. With rows, 300 - 40 - 150 = 110.
    struct Caso {
        const char *nome;
        int titulo;
        double direto; // paid outside the modalities
        bool adiciona;
        double carteira;
        bool gravado; // the title saved by the opening
    };
    // M-40: 120.00 without rows; M-41: 300.00 with 150.00 in stored non-rejected rows.
    const Caso casos[] = {
        {"no row, nothing paid", demo::kTituloSemModalidade, 0, true, 120, true},
        {"no row, 20.00 paid directly", demo::kTituloSemModalidade, 20, true, 100, true},
        {"no row, paid above the value", demo::kTituloSemModalidade, 150, false, 0, true},
        {"rows, paid in full directly", demo::kTituloModalidades, 300, false, 0, false},
        {"rows, 40.00 paid directly", demo::kTituloModalidades, 40, true, 110, true},
    };
    abre();
    todos();
    // Incremented before use, so the first payment gets 9441 and a number is not used twice across
    // the cases.
    int pagamento = 9440;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Takes away the payment of the case before, so each case starts from the demo's own
        // payments.
        exec(QStringLiteral("DELETE FROM KOVRA_FIN.PAGAMENTO_TITULO WHERE ID_PAGAMENTO_TITULO >= 9440"));
        // A case with 0 gets no payment row at all, rather than a payment of zero. The value is
        // bound once by name and used for both gross and net.
        if (c.direto > 0)
            exec(QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
                                " DATA_PAGAMENTO, VALOR_BRUTO, VALOR_LIQUIDO, CODIGO_TIPO_BAIXA) VALUES (:ID, :TITULO,"
                                " TRUNC(SYSDATE) - 3, :VALOR, :VALOR, 1)"),
                 {{QStringLiteral("ID"), ++pagamento},
                  {QStringLiteral("TITULO"), c.titulo},
                  {QStringLiteral("VALOR"), c.direto}});
        linha(c.titulo);
        // Opened for each case just before the click. The step below runs while that click is in
        // progress, so the entries it reads are those of this opening.
        kf::db::StatementLogScope log;
        modal->Then([&](kf::ui::Form &) {
            // Collects the wallet written by each UPDATE of the title. Comparing whole lists
            // checks the number of saves too: one element means a single save, an empty list means
            // none.
            QList<double> gravados;
            for (const kf::db::LoggedStatement &s : log.log().Entries())
                if (s.sql.startsWith(QLatin1String("UPDATE /*PRG #4043*/ KOVRA_FIN.TITULO_PAGAR")))
                    gravados << s.Param(QStringLiteral("VALOR_CARTEIRA")).toDouble();
            EXPECT_EQ(gravados, c.gravado ? QList<double>{c.carteira} : QList<double>{});
            EXPECT_DOUBLE_EQ(titulo("VALOR_CARTEIRA").AsFloat(), c.carteira);
            EXPECT_EQ(editor().SpeedButton1->Enabled(), c.adiciona);
            // The payee follows the presence of rows and not the add button: in the case paid
            // above its value the button is disabled while the payee stays open.
            const bool semLinhas = c.titulo == demo::kTituloSemModalidade;
            EXPECT_EQ(editor().edtFavorecido->Enabled(), semLinhas);
            EXPECT_EQ(editor().btnFavorecido->Enabled(), semLinhas);
            usuario([&] { editor().B_Grava->Click(); });
        });
        usuario([&] { lista->B_Altera->Click(); });
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The click is spent on putting the title back in Edit. The row count must stay at 3, and no step
// is queued for a modality editor.
TEST_F(AbaModalidadeTest, AddOnATitleInBrowseOnlyPutsItInEdit) {
    abre();
    todos();
    linha(demo::kTituloModalidades);
    modal->Then([&](kf::ui::Form &) {
        lista->Q_TituloPagar->Cancel(); // the opening saved it: nothing is lost
        ASSERT_EQ(lista->Q_TituloPagar->State(), DataSetState::Browse);
        ASSERT_TRUE(editor().SpeedButton1->Enabled());
        usuario([&] { editor().SpeedButton1->Click(); }); // no modality editor: the script would fail
        EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Edit);
        EXPECT_EQ(editor().Q_Titulo_Modalidade->RecordCount(), 3) << "no row added";
        usuario([&] { editor().B_Grava->Click(); });
    });
    usuario([&] { lista->B_Altera->Click(); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(AbaModalidadeTest, ANewRowTakesTheSequenceTheCreditWhatTheRowsLeaveAndTheSuppliersAccountType) {
    // tipoContaFornecedor is what the supplier's record holds and tipoConta what the new row must
    // get. An empty QVariant stands for NULL and must give "1".
    struct Caso {
        const char *nome;
        int titulo;
        QVariant tipoContaFornecedor;
        double valor;
        const char *tipoConta;
    };
    const Caso casos[] = {
        {"M-40, a current account", demo::kTituloSemModalidade, QStringLiteral("1"), 120, "1"},
        {"M-40, a savings account", demo::kTituloSemModalidade, QStringLiteral("2"), 120, "2"},
        {"M-40, no account type", demo::kTituloSemModalidade, QVariant(), 120, "1"},
        // 250 still open (50 of the 300 paid through a modality) less the 100 of stored rows not
        // rejected and not settled.
        {"M-41, a savings account", demo::kTituloModalidades, QStringLiteral("2"), 150, "2"},
    };
    abre();
    todos();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both suppliers are rewritten for each case, so nothing of the previous case's account
        // type is left.
        exec(QStringLiteral("UPDATE KOVRA_MAT.FORNECEDOR SET TIPO_CONTA = :TIPO WHERE CODIGO_FORNECEDOR IN (10, 25)"),
             {{QStringLiteral("TIPO"), c.tipoContaFornecedor}});
        linha(c.titulo);
        // The step for the title editor. Its first click opens the modality editor and runs the
        // next step inside it; the save follows once that editor has been cancelled.
        modal->Then([&](kf::ui::Form &) {
            usuario([&] { editor().SpeedButton1->Click(); });
            usuario([&] { editor().B_Grava->Click(); });
        });
        // Nothing is typed here, so what is read are the defaults. VALOR is the part the stored
        // rows leave free, as the table's last case works out: 250 - 100 = 150.
        modal->Then([&](kf::ui::Form &f) {
            EXPECT_EQ(editor().Q_Titulo_Modalidade->State(), DataSetState::Insert);
            EXPECT_GE(linhaModalidade("ID_TITULO_PAGAR_MODALIDADE").AsInteger(), 1000) << "from the sequence";
            EXPECT_EQ(linhaModalidade("SEQUENCIAL_TITULO_PAGAR").AsInteger(), c.titulo);
            EXPECT_EQ(linhaModalidade("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("01"));
            EXPECT_EQ(linhaModalidade("DESCRICAO_MODALIDADE").AsString(), QString::fromUtf8("Crédito Conta Corrente"));
            EXPECT_DOUBLE_EQ(linhaModalidade("VALOR").AsFloat(), c.valor);
            EXPECT_EQ(linhaModalidade("TIPO_CONTA").AsString(), QLatin1String(c.tipoConta));
            // The base form cancels the new row: its unsaved-changes question answered No.
            dialogs->service().AnswerMessage(kf::ui::mrNo,
                                             QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            // Setting the result closes the form as Cancel would. The question comes up on the way
            // out, so its answer is queued first.
            f.SetModalResult(kf::ui::mrCancel);
        });
        usuario([&] { lista->B_Altera->Click(); });
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// "Ad&iciona" on a title being edited saves it as its editor saves it: the focused field's pending exit
// check first, then the save in a transaction (the fault posted and applied it without either).
TEST_F(AbaModalidadeTest, AddSavesTheTitleWithItsPendingExitCheckInATransaction) {
    abre();
    todos();
    linha(demo::kTituloModalidades);
    // Records the events in the order they happen; that order is what the test is about.
    QStringList passos;
    modal->Then([&](kf::ui::Form &) {
        db::Query &t = *editor().MainTable;
        // Add on a title in Browse would just put it in Edit, so the title has to be in Edit for
        // the click to save and go on.
        if (t.State() == DataSetState::Browse) t.Edit();
        editor().PageControl1->SelectPageByUser(editor().TabSheet4);
        // A field made for this test, whose exit event leaves a trace. The page is selected first,
        // so that the field sits on the page being shown when it becomes the active control.
        auto *campo = new kf::ui::TDBEdit(&editor()); // the title editor frees it
        campo->SetName(QStringLiteral("CampoComSaida"));
        campo->SetParent(editor().TabSheet4);
        campo->OnExit = [&](kf::ui::TObject *) { passos << QStringLiteral("saída"); };
        // The field still has the focus when the button is clicked, so its exit check is pending
        // and must be run before the save.
        editor().SetActiveControl(campo);
        // Notes at the moment of the commit whether a transaction is open. The two texts differ,
        // so a save made outside one fails the comparison below.
        editor().OnCommit = [&](std::uint8_t) {
            passos << (t.database()->InTransaction() ? QStringLiteral("gravado em transação")
                                                     : QStringLiteral("gravado"));
        };
        usuario([&] { editor().SpeedButton1->Click(); });
        // Taken off before the step's closing save, so that save is not recorded and the handler
        // does not outlast the names it captured.
        editor().OnCommit = nullptr;
        EXPECT_EQ(t.State(), DataSetState::Edit) << "the title back in edit";
        usuario([&] { editor().B_Grava->Click(); });
    });
    // Runs inside the Add click, so whatever is in passos by now happened before the modality
    // editor was shown. The first two entries are compared and later ones are allowed; the size
    // check above keeps the message clear when there are fewer.
    modal->Then([&](kf::ui::Form &f) {
        ASSERT_GE(passos.size(), 2);
        EXPECT_EQ(passos.mid(0, 2), (QStringList{QStringLiteral("saída"), QStringLiteral("gravado em transação")}))
            << "saved before the modality editor opened";
        dialogs->service().AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        f.SetModalResult(kf::ui::mrCancel);
    });
    usuario([&] { lista->B_Altera->Click(); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The Yes is queued before the click that asks. The row must be gone from both the reopened grid
// and the table, 3 down to 2; which of the three goes is not checked.
TEST_F(AbaModalidadeTest, DeleteAsksFirst) {
    abre();
    todos();
    linha(demo::kTituloModalidades);
    modal->Then([&](kf::ui::Form &) {
        ASSERT_EQ(editor().Q_Titulo_Modalidade->RecordCount(), 3);
        dialogs->service().AnswerMessage(kf::ui::mrYes, QStringLiteral("Deseja excluir registro?"));
        usuario([&] { editor().SpeedButton3->Click(); });
        EXPECT_EQ(editor().Q_Titulo_Modalidade->RecordCount(), 2) << "the grid is reopened";
        // Counted in the table, because a row removed from the grid alone would also bring
        // RecordCount down to 2.
        EXPECT_EQ(
            valor(QStringLiteral(
                      "SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 3441"))
                .toInt(),
            2);
        usuario([&] { editor().B_Grava->Click(); });
    });
    usuario([&] { lista->B_Altera->Click(); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

} // namespace
} // namespace kf::payables::testing
