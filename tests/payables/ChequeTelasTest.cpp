// The cheque print's dialogs and reports on the demo cheques: the add dialog, the button states,
// the receipts' selection, the issued-cheque list and the receipts from their prepared pages, and
// two forms on two connections.
#include "tests/payables/ChequeFixture.h"

#include "host/schema/Cheques.h"
#include "payables/cheques/U_Impressao_Cheque_Adiciona_Pelvora.h"
#include "payables/cheques/U_Recibo_Cheque.h"
#include "payables/cheques/U_Rel_Cheque_Emitido.h"
#include "payables/cheques/U_Relatorio_Recibo.h"
#include "platform/db/QueryDatabase.h"

#include <QFile>
#include <QSqlQuery>

namespace kf::payables::testing {
namespace {

using namespace host::demo;

// The states come back in the order the loop lists the buttons, so one comparison covers them all
// and a failure shows which position differs. kTodos and kNenhum hold one entry for each button; a
// button added here without extending both lists makes every comparison fail.
QStringList botoes(TF_Impressao_Cheque_Pelvora &f) {
    QStringList on;
    for (ui::TSpeedButton *b :
         {f.B_Cheque, f.B_Copia, f.B_Modifica, f.B_Exclui, f.B_Recibo, f.B_Verso, f.B_Relacao, f.B_SelecionarTodos})
        on << (b->Enabled() ? QStringLiteral("1") : QStringLiteral("0"));
    return on;
}
const QStringList kTodos = {"1", "1", "1", "1", "1", "1", "1", "1"};
const QStringList kNenhum = {"0", "0", "0", "0", "0", "0", "0", "0"};

TEST_F(ChequeTest, ButtonStatesFollowTheFilteredQueue) {
    abre();
    // Nothing is enabled until an account is chosen, even though the demo queue already holds
    // cheques at this point.
    EXPECT_EQ(botoes(form()), kNenhum) << "at creation";
    escolhe(1);
    EXPECT_EQ(botoes(form()), kTodos);
    EXPECT_EQ(form().ED_Total->Text(), QStringLiteral("2.689,78"));
    escolhe(341); // an account without queued cheques
    EXPECT_EQ(botoes(form()), kNenhum);
    escolhe(237);
    EXPECT_EQ(botoes(form()), kTodos);
    // The answer is queued before the click because the question comes up inside the handler,
    // which does not return until it is answered.
    dialogs->AnswerMessage(ui::mrYes, QStringLiteral("Deseja excluir o registro ?"));
    ASSERT_TRUE(user([&] { form().B_ExcluiClick(nullptr); }));
    EXPECT_EQ(botoes(form()), kNenhum) << "its one cheque deleted";
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT COUNT(*) FROM KOVRA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7006")),
              QStringLiteral("1"))
        << "the movement stays";
}

TEST_F(ChequeTest, AReceiptWithoutASelectionOpensNothing) {
    abre();
    escolhe(1);
    // Only the warning is scripted. The test queues no step for a modal form, since the click has
    // to stop before any receipt form is shown.
    dialogs->AnswerMessage(ui::mrOk,
                           QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !"));
    ASSERT_TRUE(user([&] { form().B_ReciboClick(nullptr); }));
    EXPECT_EQ(modal.StepsLeft(), 0);
}

// The whole conversation with the dialog is queued as one modal step and runs later, while
// B_AdicionaClick near the end of the test is still waiting for the dialog to close.
TEST_F(ChequeTest, TheAddDialog) {
    abre();
    escolhe(1);
    // A printed cheque queued again after the queue lost it; one already queued refused.
    modal.Then([&](ui::Form &f) {
        // A step receives the base Form. The cast relies on B_AdicionaClick being the click that
        // opens this dialog, so a step queued for another form must cast to that form's type.
        auto &d = static_cast<TF_Impressao_Cheque_Adiciona_Pelvora &>(f);
        EXPECT_EQ(d.Caption(), QStringLiteral("Adicionar Cheques"));
        EXPECT_EQ(d.RG_Cheques->ItemIndex(), 0);
        // The period belongs to the printed cheques only: item 0 keeps the dates disabled, item 1
        // enables them.
        EXPECT_FALSE(d.DE_Inicial->Enabled());
        ASSERT_TRUE(user([&] { d.B_ConsultaClick(nullptr); }));
        EXPECT_EQ(d.DBGrid1->DataSource()->DataSet()->RecordCount(), 0) << "every unprinted cheque is queued";
        EXPECT_FALSE(d.B_OK->Enabled());

        d.RG_Cheques->SetItemIndex(1);
        EXPECT_TRUE(d.DE_Inicial->Enabled());
        dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Período inicial e/ou final não pode ficar em branco !"));
        // A refused period makes user() return false. The refusal of a cheque already queued,
        // further down, shows a message too but still returns true, so the two kinds of refusal
        // end the click differently.
        EXPECT_FALSE(user([&] { d.B_ConsultaClick(nullptr); }));
        // The start, 6 March, lies after the end, 1 March, so both dates are filled and the order
        // check is the one that answers.
        d.DE_Inicial->SetDate(rtl::EncodeDate(2024, 3, 6));
        d.DE_Final->SetDate(rtl::EncodeDate(2024, 3, 1));
        dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Período inicial não pode ser maior que o final !"));
        EXPECT_FALSE(user([&] { d.B_ConsultaClick(nullptr); }));
        d.DE_Inicial->SetDate(rtl::EncodeDate(2024, 3, 1));
        d.DE_Final->SetDate(rtl::EncodeDate(2024, 3, 31));
        ASSERT_TRUE(user([&] { d.B_ConsultaClick(nullptr); }));
        db::DataSet &grade = *d.DBGrid1->DataSource()->DataSet();
        ASSERT_EQ(grade.RecordCount(), 2) << "999 and 1000";
        // FieldByName reads the current row, so this also shows that the freshly opened query
        // stands on 1000. The OK click below acts on that row without any Locate.
        EXPECT_EQ(grade.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("1000"));
        EXPECT_TRUE(d.B_OK->Enabled());
        // Queued elsewhere meanwhile: refused, nothing changes.
        exec(QStringLiteral(
            "INSERT INTO work_cheque (DOCUMENTO, NOMINAL, VALOR, IMPRIME, RECIBO, SEQUENCIAL_MOVIMENTO_BANCARIO,"
            " SEQUENCIAL_CONTA_CORRENTE, DATA) VALUES ('1000', 'X', 120, 1, 1, 7000, 3, 0)"));
        // The row just inserted carries movement 7000 with IMPRIME 1, so the cheque counts as
        // waiting. The count of 1 afterwards shows that OK neither added a second row nor removed
        // the one already there.
        dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Este registro já existe !"));
        ASSERT_TRUE(user([&] { d.B_OKClick(nullptr); }));
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM work_cheque WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7000")),
                  QStringLiteral("1"));
        // The inserted row is taken out and the query run again, so that the next OK starts from
        // the real queue. Locate is needed because the query opened on 1000 before, and this time
        // 999 is wanted.
        exec(QStringLiteral("DELETE FROM work_cheque WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7000"));
        ASSERT_TRUE(user([&] { d.B_ConsultaClick(nullptr); }));
        ASSERT_TRUE(grade.Locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), kCheque999));
        ASSERT_TRUE(user([&] { d.B_OKClick(nullptr); }));
        // Joining the two columns checks with one string that the queue row has the right
        // document, 999, and is marked for printing, 1.
        EXPECT_EQ(
            valor(QStringLiteral(
                "SELECT DOCUMENTO || ':' || IMPRIME FROM work_cheque WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 6999")),
            QStringLiteral("999:1"));
        EXPECT_EQ(grade.RecordCount(), 1) << "the query reopened without it";
        // Going back to the unprinted cheques clears the period as well as disabling it; 0.0 is
        // the empty date.
        d.RG_Cheques->SetItemIndex(0);
        EXPECT_EQ(d.DE_Inicial->Date(), 0.0);
        EXPECT_FALSE(d.DE_Final->Enabled());
        // The dialog stays open after an OK, so it has to be closed here for B_AdicionaClick to
        // return.
        d.B_Cancela->Click();
    });
    ASSERT_TRUE(user([&] { form().B_AdicionaClick(nullptr); }));
    // Account 1 starts with five queued cheques and the dialog added 999, which makes six. The
    // refused 1000 adds nothing.
    EXPECT_EQ(form().TB_Work_Cheque->RecordCount(), 6);
    EXPECT_EQ(botoes(form()), kTodos);
}

TEST_F(ChequeTest, APrintedChequeIsQueuedAgainByTheAddDialog) {
    abre();
    escolhe(1);
    // Equal first and last numbers limit the printing to a single cheque.
    form().ED_Inicial->SetValue(1001);
    form().ED_Final->SetValue(1001);
    dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Deseja imprimir o(s) cheque(s) ?"));
    // Three more messages follow the first question. They are answered No without naming their
    // text, so the test depends on their number but not on their wording.
    for (int i = 0; i < 3; ++i) dialogs->AnswerMessage(ui::mrNo);
    ASSERT_TRUE(user([&] { form().B_ChequeClick(nullptr); }));
    exec(QStringLiteral(
        "UPDATE KOVRA_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '1001' WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7005"));
    // The printed cheque keeps its row in the queue with IMPRIME 0. That is the difference from
    // TheAddDialog, where the queued row had IMPRIME 1 and was refused; here the add is accepted
    // and the value goes back to 1.
    EXPECT_EQ(valor(QStringLiteral("SELECT IMPRIME FROM work_cheque WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7005")),
              QStringLiteral("0"));
    modal.Then([&](ui::Form &f) {
        auto &d = static_cast<TF_Impressao_Cheque_Adiciona_Pelvora &>(f);
        d.RG_Cheques->SetItemIndex(1);
        // A period of one day is valid: equal start and end pass the order check, and a cheque of
        // that day is found.
        d.DE_Inicial->SetDate(rtl::EncodeDate(2024, 3, 5));
        d.DE_Final->SetDate(rtl::EncodeDate(2024, 3, 5));
        ASSERT_TRUE(user([&] { d.B_ConsultaClick(nullptr); }));
        db::DataSet &grade = *d.DBGrid1->DataSource()->DataSet();
        ASSERT_TRUE(grade.Locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), kChequeAdiantamento));
        ASSERT_TRUE(user([&] { d.B_OKClick(nullptr); }));
        d.B_Cancela->Click();
    });
    ASSERT_TRUE(user([&] { form().B_AdicionaClick(nullptr); }));
    EXPECT_EQ(valor(QStringLiteral("SELECT IMPRIME FROM work_cheque WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7005")),
              QStringLiteral("1"));
}

// ---- the reports ----

TEST_F(ChequeTest, TheIssuedChequeListGroupsBySupplier) {
    abre();
    TF_Rel_Cheque_Emitido relacao;
    // The report is opened straight from two movement keys, so this test needs no account and no
    // selection in the grid.
    relacao.AbreRelacao({kChequeDuasNotas, kChequeEmpenho}, QStringLiteral("BANCO DO BRASIL"));
    const report::PreparedReport paginas = relacao.Prepare();
    const QStringList textos = paginas.texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("Relação Cheques Emitidos")));
    EXPECT_TRUE(textos.contains(QStringLiteral("BANCO DO BRASIL")));
    // The commitment cheque under supplier 0 with its payee; supplier 10 with its two titles.
    EXPECT_EQ(textos.count(QStringLiteral("Prefeitura Municipal de Campinas")), 2) << "group and payee";
    // The supplier's name appears once as the group's heading and once as payee on each of the two
    // title lines.
    EXPECT_EQ(textos.count(QStringLiteral("Metalúrgica Açoforte Ltda")), 3) << "group and two payees";
    EXPECT_TRUE(textos.contains(QStringLiteral("C-5001")));
    EXPECT_TRUE(textos.contains(QStringLiteral("00088102")));
    EXPECT_TRUE(textos.contains(QStringLiteral("211010")));
    EXPECT_TRUE(textos.contains(QStringLiteral("1.000,00")));
    // QStringList::contains compares whole entries, so "234,78" is not satisfied by the "1.234,78"
    // checked below.
    EXPECT_TRUE(textos.contains(QStringLiteral("234,78")));
    EXPECT_TRUE(textos.contains(QStringLiteral("1.234,78"))) << "the supplier's sum";
    // The supplier's 1.000,00 and 234,78 give 1.234,78, and the commitment cheque's 75,00 brings
    // the list to 1.309,78.
    EXPECT_TRUE(textos.contains(QStringLiteral("1.309,78"))) << "the list's sum";
}

TEST_F(ChequeTest, ReceiptsSumAChequesPaymentsPerPayee) {
    abre();
    struct Caso {
        const char *nome;
        int obrigatorio;
        QList<qint64> movimentos;
        QStringList esperados;
        QStringList ausentes;
    };
    // The last case uses the same cheque as the first with the setting at 1: only the title of
    // 1.000,00 is counted, so neither the full sum nor the other title's 234,78 may appear.
    const Caso casos[] = {
        {"two titles, one receipt",
         0,
         {kChequeDuasNotas},
         {"1.234,78", "Metalúrgica Açoforte Ltda", "Campinas - SP", "DUP-C-5001, DUP-C-5002",
          "SãO PAULO, 05 de MARÇO de 2024", "1 - BANCO DO BRASIL"},
         {}},
        {"a commitment: the payee, no address",
         0,
         {kChequeEmpenho},
         {"75,00", "Prefeitura Municipal de Campinas"},
         {"Campinas - SP"}},
        {"a bank required on the titles", 1, {kChequeDuasNotas}, {"1.000,00"}, {"1.234,78", "234,78"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case writes the setting itself, including the 0, so no case depends on what the one
        // before it left behind.
        exec(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET OBRIGATORIO_BANCO_PAGAR = %1").arg(c.obrigatorio));
        TF_Recibo_Cheque recibo;
        recibo.AbreRecibos(c.movimentos, 1, 3);
        // One record for each payee: the cheque that pays two titles of the same supplier still
        // gives a single receipt.
        EXPECT_EQ(recibo.Q_Recibo->RecordCount(), 1);
        const QStringList textos = recibo.Prepare().texts();
        for (const QString &e : c.esperados)
            EXPECT_TRUE(textos.contains(e)) << e.toStdString() << "\n" << textos.join(QLatin1Char('|')).toStdString();
        for (const QString &a : c.ausentes) EXPECT_FALSE(textos.contains(a)) << a.toStdString();
    }
}

// A plain TEST, since the line is built from two strings alone and needs neither form nor
// database.
TEST(ReciboCheque, PlaceAndDateLine) {
    EXPECT_EQ(LugarDataRecibo(QStringLiteral("Recife"), QStringLiteral("05/03/2024")),
              QString::fromUtf8("RECIFE, 05 de MARÇO de 2024"));
    // The unaccented letters of the place are put in capitals while "ã" stays as typed, so "São
    // Paulo" becomes "SãO PAULO". The month name comes out fully in capitals.
    EXPECT_EQ(LugarDataRecibo(QString::fromUtf8("São Paulo"), QStringLiteral("30/09/2025")),
              QString::fromUtf8("SãO PAULO, 30 de SETEMBRO de 2025"));
}

TEST_F(ChequeTest, ReceiptsOfTheSelectionPreviewOrPrint) {
    // A city other than the one ReceiptsSumAChequesPaymentsPerPayee expects, so the line checked
    // at the end proves that the place is read from the company's row.
    exec(QStringLiteral("UPDATE KOVRA_FIS.EMPRESA SET CIDADE = 'Recife' WHERE CODIGO_EMPRESA = 1"));
    abre();
    escolhe(1);
    ASSERT_TRUE(user([&] { form().B_SelecionarTodosClick(nullptr); }));
    EXPECT_EQ(form().DBGrid1->SelectedRows().size(), 5);
    struct Caso {
        const char *nome;
        bool imprime;
        int dialogos;
    };
    // The number is how many printer dialogs the path shows: one for the preview, two for
    // printing. It sets both the answers queued and the count expected.
    const Caso casos[] = {{"&Visualiza", false, 1}, {"&Imprime", true, 2}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Records add up over the test, so without clearing them the second case would also count
        // the first one's printer dialog.
        dialogs.service().ClearRecords();
        for (int i = 0; i < c.dialogos; ++i) dialogs->AnswerPrint(true);
        QStringList textos;
        modal.Then([&](ui::Form &f) {
            auto &d = static_cast<TF_Relatorio_Recibo &>(f);
            EXPECT_EQ(d.Caption(), QStringLiteral("Impressão de Recibos"));
            const QString pdf = pasta.filePath(QStringLiteral("recibos.pdf"));
            // The hook stands in for the printer: it keeps the page texts and writes a PDF. It
            // captures locals by reference, which holds because the Click below runs it before
            // this step ends.
            d.Imprime = [&](report::Report &r) {
                textos = r.Prepare().texts();
                r.ExportToPdf(pdf);
            };
            // The preview opens inside the Click below, so its own step has to be queued from
            // within this one, before the click.
            if (!c.imprime)
                modal.Then([&](ui::Form &preview) {
                    EXPECT_EQ(preview.ClassName(), std::string("TF_Preview"));
                    preview.SetModalResult(ui::mrCancel);
                });
            (c.imprime ? d.B_Imprime : d.B_Visualiza)->Click();
            if (c.imprime) {
                EXPECT_TRUE(QFile::exists(pdf));
            }
            d.SetModalResult(ui::mrCancel);
        });
        ASSERT_TRUE(user([&] { form().B_ReciboClick(nullptr); }));
        int impressoras = 0;
        for (const ui::DialogRecord &r : dialogs.service().Records())
            impressoras += r.kind == ui::DialogRecord::Kind::Print;
        EXPECT_EQ(impressoras, c.dialogos);
        if (c.imprime) {
            EXPECT_TRUE(textos.contains(QString::fromUtf8("RECIFE, 05 de MARÇO de 2024")));
            // One heading for each of the five selected cheques.
            EXPECT_EQ(textos.count(QStringLiteral("R E C I B O")), 5);
        }
    }
}

// ---- two workstations of one user ----

TEST(ChequeConexoes, TwoFormsOnTwoConnectionsKeepTheirOwnQueue) {
    // Without the ChequeTest fixture, the test has to set up the application, the scripted dialogs
    // and the folder itself.
    kf::testsupport::ensureApplication();
    kf::testsupport::ScriptedDialogs dialogs;
    QTemporaryDir pasta;
    host::HostDatabaseOptions a;
    a.connectionName = QStringLiteral("estacao_a");
    a.path = pasta.filePath(QStringLiteral("kovra.db"));
    QSqlDatabase conexaoA = host::CreateHostDatabase(a);
    // The copy keeps the path, so both connections open the same file. Only the first loads the
    // demo data; the second finds it already there.
    host::HostDatabaseOptions b = a;
    b.connectionName = QStringLiteral("estacao_b");
    b.demo = host::DemoData::No;
    QSqlDatabase conexaoB = host::CreateHostDatabase(b);
    db::Database base;
    base.SetDatabaseName(db::kQueryDatabase);
    // -1 means the query failed, as it does when this connection has no work_cheque table. An
    // empty queue would give 0, so the two cases stay apart.
    auto conta = [](QSqlDatabase &c) {
        QSqlQuery q(c);
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM work_cheque")) && q.next() ? q.value(0).toInt() : -1;
    };

    // The handle attached when a form is created decides which connection its queue is built on,
    // hence the detach and attach before the second CreateForm.
    base.AttachHandle(conexaoA);
    TF_Impressao_Cheque_Pelvora *estacaoA = nullptr;
    ui::app().CreateForm(estacaoA);
    base.Detach();
    base.AttachHandle(conexaoB);
    TF_Impressao_Cheque_Pelvora *estacaoB = nullptr;
    ui::app().CreateForm(estacaoB);
    // This runs directly on the second connection, past the form. It removes three of the six
    // rows, so the two queues differ and a shared table would show at once.
    QSqlQuery(conexaoB).exec(QStringLiteral("DELETE FROM work_cheque WHERE SEQUENCIAL_MOVIMENTO_BANCARIO > 7003"));
    EXPECT_EQ(conta(conexaoB), 3);
    EXPECT_EQ(conta(conexaoA), 6) << "B's creation and its deletions left A's queue";
    ui::Free(estacaoB);
    EXPECT_EQ(conta(conexaoB), -1) << "dropped with its form";
    base.Detach();
    // The first connection is attached again before its form is freed, so that the form drops its
    // queue there and not on the other connection.
    base.AttachHandle(conexaoA);
    EXPECT_EQ(conta(conexaoA), 6);
    ui::Free(estacaoA);
    EXPECT_EQ(conta(conexaoA), -1);
    base.Detach();
    conexaoA.close();
    conexaoB.close();
}

} // namespace
} // namespace kf::payables::testing
