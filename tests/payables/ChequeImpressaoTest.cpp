// The customer cheque print on the demo cheques of the host database: the proposed number, the run
// with its numbering and queue, the faces and backs from the text printer's pages, the copy file,
// and what stays as it was when a print is not handed over.
#include "tests/payables/ChequeFixture.h"

#include "foundation/U_Preview.h"
#include "host/schema/Cheques.h"
#include "payables/cheques/U_Impressao_Cheque_Modifica_Pelvora.h"
#include "payables/cheques/U_Impressao_Cheque_Pelvora_Numero.h"
#include "platform/rtl/TextFile.h"
#include "support/Golden.h"

#include <QFile>

namespace kf::payables::testing {
namespace {

using host::demo::kChequeAdiantamento;
using host::demo::kChequeDuasNotas;
using host::demo::kChequeEmpenho;
using host::demo::kChequeTraco;
using host::demo::kChequeTrintaTitulos;

// Held at namespace scope because the range test's table stores references to two of them. The
// four questions below follow the order in which a run asks them: faces, backs, copies, list; the
// tests script their answers in that order.
const QString kNaoZero = QStringLiteral("Número inicial e/ou final não pode ser ZERO !");
const QString kInvertido = QStringLiteral("Número inicial não pode ser maior que o final !");
const QString kFaces = QStringLiteral("Deseja imprimir o(s) cheque(s) ?");
const QString kVersos = QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?");
const QString kCopias = QStringLiteral("Deseja imprimir a(s) cópia(s) de cheque(s) ?");
const QString kRelacao = QStringLiteral("Deseja imprimir a relação de cheques emitidos ?");

// The queue of account 3 as the form fills it: every unprinted cheque, none numbered.
QStringList filaInicial() {
    // Entries read movement:document:IMPRIME, as fila() builds them, with IMPRIME 1 while queued
    // and 0 once taken off. fila() has no account filter, so 7006 shows up here although
    // movimentos() does not list it for account 3; it must stay 7006:-:1 through the runs.
    return {QStringLiteral("7001:-:1"), QStringLiteral("7002:-:1"), QStringLiteral("7003:-:1"),
            QStringLiteral("7004:-:1"), QStringLiteral("7005:-:1"), QStringLiteral("7006:-:1")};
}
// 6999 and 7000 already carry 999 and 1000, which is why the numbering proposed for this account
// starts at 1001. Rows 7001 to 7005 are the ones a run may number, so a test that compares just
// those skips the first two.
QStringList movimentosIniciais() {
    return {QStringLiteral("6999:999"), QStringLiteral("7000:1000"), QStringLiteral("7001:-"), QStringLiteral("7002:-"),
            QStringLiteral("7003:-"),   QStringLiteral("7004:-"),    QStringLiteral("7005:-")};
}

TEST_F(ChequeTest, TheNextNumberAfterTheAccountsPrintedCheques) {
    struct Caso {
        const char *nome;
        int banco;
        const char *agencia, *conta;
        int inicial;
    };
    // Account 3 printed 999 and 1000: as text "999" is the greatest, as numbers 1000.
    const Caso casos[] = {{"printed 999 and 1000", 1, "3064", "45678", 1001},
                          {"none printed", 237, "1234", "12345", 1}};
    abre();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        escolhe(c.banco);
        EXPECT_EQ(form().ED_Agencia->Text(), QLatin1String(c.agencia));
        EXPECT_EQ(form().ED_Conta->Text(), QLatin1String(c.conta));
        // A comparison as text would take 999 and propose 1000, a number already used; with no
        // printed cheque the proposal is 1.
        EXPECT_EQ(int(form().ED_Inicial->Value()), c.inicial);
        EXPECT_EQ(int(form().ED_Final->Value()), 999999);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ChequeTest, AnUnknownBankAgencyOrAccountIsRefusedAndKeepsTheFocus) {
    abre();
    form().Show();
    dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Banco Inexistente !"));
    form().ED_Banco->SetValue(999);
    EXPECT_FALSE(user([&] { form().ED_BancoExit(nullptr); }));
    escolhe(1);
    // As a user does: into the edit (leaving "Banco" runs its exit), then the typing.
    ASSERT_TRUE(user([&] { form().ED_Agencia->SetFocus(); }));
    dialogs->AnswerMessage(ui::mrOk, QString::fromUtf8("Agência Inexistente !"));
    form().ED_Agencia->SetText(QStringLiteral("9999"));
    EXPECT_FALSE(user([&] { form().ED_AgenciaExit(nullptr); }));
    // escolhe(1) had filled in a valid agency, so the 0 shows that a refused entry clears the old
    // key instead of leaving the form pointing at the earlier agency.
    EXPECT_EQ(form().seq_agencia, 0);
    form().ED_Agencia->SetText(QStringLiteral("3064"));
    ASSERT_TRUE(user([&] { form().ED_AgenciaExit(nullptr); }));
    ASSERT_TRUE(user([&] { form().ED_Conta->SetFocus(); }));
    dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Conta Inexistente !"));
    form().ED_Conta->SetValue(1);
    EXPECT_FALSE(user([&] { form().ED_ContaExit(nullptr); }));
    EXPECT_EQ(form().seq_conta, 0);
}

TEST_F(ChequeTest, AnEmptyOrReversedRangePrintsAndNumbersNothing) {
    struct Caso {
        const char *nome;
        int inicial, final;
        const QString &mensagem;
    };
    // Both ends are checked for zero, and that check comes first: 5 to 0 is also reversed, yet it
    // gets the zero message and not the one about the order.
    const Caso casos[] = {{"initial 0", 0, 5, kNaoZero}, {"final 0", 5, 0, kNaoZero}, {"reversed", 10, 5, kInvertido}};
    abre();
    escolhe(1);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        faixa(c.inicial, c.final);
        dialogs->AnswerMessage(ui::mrOk, c.mensagem);
        ASSERT_TRUE(user([&] { form().B_ChequeClick(nullptr); }));
        EXPECT_EQ(fila(), filaInicial());
        EXPECT_EQ(movimentos(), movimentosIniciais());
        EXPECT_TRUE(impressos().isEmpty());
    }
}

TEST_F(ChequeTest, ARangeOfThreeTakesTheFirstThreeOfTheOrdering) {
    abre();
    escolhe(1);
    // 100 to 102 is three numbers, ends included, against five queued cheques of the account. The
    // range lies below the printed 999 and 1000, so the typed numbers are used and not the
    // proposal.
    faixa(100, 102);
    dialogs->AnswerMessage(ui::mrYes, kFaces).AnswerPrint(true);
    dialogs->AnswerMessage(ui::mrNo, kVersos).AnswerMessage(ui::mrNo, kCopias).AnswerMessage(ui::mrYes, kRelacao);
    QStringList lista;
    // The texts are copied out in the callback, while the preview is open. Render comes first so
    // that there are prepared pages to read, and the cancel result at the end closes the preview
    // and lets the run go on; the dynamic_cast throws if another form turns up.
    modal.Then([&](ui::Form &f) {
        auto &preview = dynamic_cast<foundation::TF_Preview &>(f);
        preview.ppViewer1->Render();
        lista = preview.ppViewer1->Prepared()->texts();
        preview.SetModalResult(ui::mrCancel);
    });
    ASSERT_TRUE(user([&] { form().B_ChequeClick(nullptr); }));
    // The list: those three cheques with their numbers, none of the two left.
    for (const char *t : {"100", "101", "102", "Adiantamento de Viagem", "1.234,78", "750,00", "150,00", "2.134,78"})
        EXPECT_TRUE(lista.contains(QString::fromUtf8(t))) << t;
    // The amounts of 7003 and 7004, the two the range did not reach. The total 2.134,78 above is
    // 1.234,78 + 750,00 + 150,00, so neither is added in.
    for (const char *t : {"Transportes Erro Cadastral Ltda", "Prefeitura Municipal de Campinas", "480,00", "75,00"})
        EXPECT_FALSE(lista.contains(QString::fromUtf8(t))) << t;
    // By document (all "-"), payee, movement: Adiantamento, João, Metalúrgica.
    EXPECT_EQ(documento(kChequeAdiantamento), QStringLiteral("100"));
    EXPECT_EQ(documento(kChequeTrintaTitulos), QStringLiteral("101"));
    EXPECT_EQ(documento(kChequeDuasNotas), QStringLiteral("102"));
    EXPECT_EQ(documento(kChequeEmpenho), QStringLiteral("-"));
    EXPECT_EQ(documento(kChequeTraco), QStringLiteral("-"));
    EXPECT_EQ(fila(),
              (QStringList{QStringLiteral("7001:102:0"), QStringLiteral("7002:101:0"), QStringLiteral("7003:-:1"),
                           QStringLiteral("7004:-:1"), QStringLiteral("7005:100:0"), QStringLiteral("7006:-:1")}));
    EXPECT_EQ(form().clausula_in_movimento, QStringLiteral("7005,7002,7001"));
    EXPECT_EQ(form().TB_Work_Cheque->RecordCount(), 2) << "the printed cheques left the grid";
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ChequeTest, NoToEveryPrintStillNumbersAndDequeues) {
    abre();
    escolhe(1);
    faixa(1001, 1003);
    dialogs->AnswerMessage(ui::mrNo, kFaces).AnswerMessage(ui::mrNo, kVersos).AnswerMessage(ui::mrNo, kCopias);
    dialogs->AnswerMessage(ui::mrNo, kRelacao);
    ASSERT_TRUE(user([&] { form().B_ChequeClick(nullptr); }));
    // Numbers reach the bank movements through the printed faces. Answering no there leaves the
    // movements at "-" while the work table still receives 1001 to 1003 and drops the three from
    // the queue, so the two tables differ after such a run.
    EXPECT_EQ(movimentos(), movimentosIniciais());
    EXPECT_EQ(fila(),
              (QStringList{QStringLiteral("7001:1003:0"), QStringLiteral("7002:1002:0"), QStringLiteral("7003:-:1"),
                           QStringLiteral("7004:-:1"), QStringLiteral("7005:1001:0"), QStringLiteral("7006:-:1")}));
    EXPECT_TRUE(impressos().isEmpty());
}

TEST_F(ChequeTest, APayeeChangedInTheModifyDialogReachesTheMovement) {
    abre();
    escolhe(1);
    // The dialog edits the grid's current row, so the cursor has to be put on the cheque first.
    ASSERT_TRUE(form().TB_Work_Cheque->Locate(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), kChequeAdiantamento));
    const QString novo = QStringLiteral("Agência de Viagens Rota Sul");
    // Number and value are shown but locked; the payee can be typed, up to 40 characters. The
    // static_cast relies on the modify dialog being the next form shown.
    modal.Then([&](ui::Form &f) {
        auto &d = static_cast<TF_Impressao_Cheque_Modifica_Pelvora &>(f);
        EXPECT_EQ(d.Caption(), QStringLiteral("Modificar Cheque"));
        EXPECT_FALSE(d.DBE_Documento->Enabled());
        EXPECT_FALSE(d.DBE_Valor->Enabled());
        EXPECT_EQ(d.DBE_Nominal->MaxLength(), 40);
        d.DBE_Nominal->SetText(novo);
        d.B_OK->Click();
    });
    ASSERT_TRUE(user([&] { form().B_ModificaClick(nullptr); }));
    EXPECT_EQ(nominal(kChequeAdiantamento), QStringLiteral("Adiantamento de Viagem"))
        << "the movement waits for the print";
    // One number is enough: the new payee still sorts ahead of the others, so the changed cheque
    // is the first to be taken.
    faixa(1001, 1001);
    dialogs->AnswerMessage(ui::mrYes, kFaces).AnswerPrint(true);
    dialogs->AnswerMessage(ui::mrNo, kVersos).AnswerMessage(ui::mrNo, kCopias).AnswerMessage(ui::mrNo, kRelacao);
    ASSERT_TRUE(user([&] { form().B_ChequeClick(nullptr); }));
    EXPECT_EQ(nominal(kChequeAdiantamento), novo);
    EXPECT_EQ(documento(kChequeAdiantamento), QStringLiteral("1001"));
}

// ---- faces and backs ----

TEST_F(ChequeTest, FacesOnTheTwoAPageBank) {
    abre();
    escolhe(1);
    // A payee of the work table's full 40 characters.
    exec(QStringLiteral("UPDATE work_cheque SET NOMINAL = 'Fornecedor Com Nome De Quarenta Letras.' || 'X'"
                        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7002"));
    // The work table was changed behind the form's back, so the query is run again to load the new
    // payee.
    ASSERT_TRUE(user([&] { form().B_ConsultaClick(nullptr); }));
    faixa(1001, 1003);
    // Imprime_Cheque is called directly, without the button and its questions, so the state it
    // starts from is set here; the numbers below still start at 1001.
    form().numero_cheque = 0;
    dialogs->AnswerPrint(true);
    bool entregue = false;
    ASSERT_TRUE(user([&] { entregue = form().Imprime_Cheque(); }));
    ASSERT_TRUE(entregue);
    const auto &paginas = form().RDprint.pages();
    ASSERT_EQ(paginas.size(), 2u) << "a new page before the third cheque";
    const auto &p1 = paginas[0].texts;
    const auto &p2 = paginas[1].texts;
    ASSERT_EQ(p1.size(), 12u);
    ASSERT_EQ(p2.size(), 6u);
    // Bank 1: value at 2/60, words at 5/14 and 6/2, payee at 8/6, city and date at 10/36, year at 10/68;
    // cheques 85 columns wide, two a page.
    EXPECT_EQ(p1[0], (textprint::PlacedText{2, 60, QStringLiteral("(150,00)"), {}}));
    // The payee is filled with asterisks to 55 characters: 22 letters and spaces plus 33. The same
    // width gives 40 + 15 for the long name further down.
    EXPECT_EQ(p1[3], (textprint::PlacedText{
                         8, 6, QStringLiteral("Adiantamento de Viagem") + QString(33, QLatin1Char('*')), {}}));
    EXPECT_EQ(p1[4], (textprint::PlacedText{10, 36, QString::fromUtf8("São Paulo, 05    Março"), {}}));
    EXPECT_EQ(p1[5], (textprint::PlacedText{10, 68, QStringLiteral("2024"), {}}))
        << "four digits with ANO_QUANTIDADE_CASAS 2";
    // The second face sits 85 columns to the right of the first: the value at 60 + 85 = 145, the
    // payee at 6 + 85 = 91.
    EXPECT_EQ(p1[6], (textprint::PlacedText{2, 145, QStringLiteral("(750,00)"), {}}));
    EXPECT_EQ(
        p1[9],
        (textprint::PlacedText{
            8, 91, QStringLiteral("Fornecedor Com Nome De Quarenta Letras.X") + QString(15, QLatin1Char('*')), {}}));
    EXPECT_EQ(p2[0], (textprint::PlacedText{2, 60, QStringLiteral("(1.234,78)"), {}}));
    // IMPRIMIR_VALOR_EXTENSO 1: the value in front of the words, 44 characters of them on line 1.
    EXPECT_EQ(p2[1].line, 5);
    EXPECT_EQ(p2[1].column, 14);
    // The words are cut by character count and not at a space: the S ends this line and ETENTA
    // goes on with it on the next, which is filled up with asterisks before the closing bracket.
    // The value takes 10 characters in front of the 44.
    EXPECT_EQ(p2[1].text, QStringLiteral("(1.234,78)(UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E S"));
    EXPECT_EQ(p2[2].text, QStringLiteral("ETENTA E OITO CENTAVOS*******************************)"));
    EXPECT_EQ(form().RDprint.TamanhoQteLPP, textprint::Oito);
    EXPECT_EQ(form().RDprint.TamanhoQteColunas, 170);
    EXPECT_EQ(form().RDprint.TamanhoQteLinhas, 24);
    // The write-backs are kept.
    EXPECT_EQ(documento(kChequeAdiantamento), QStringLiteral("1001"));
    // 7002 was renamed in the work table alone, so finding the name here shows that printing the
    // face copies the payee to the movement along with the number.
    EXPECT_EQ(nominal(kChequeTrintaTitulos), QStringLiteral("Fornecedor Com Nome De Quarenta Letras.X"));
}

TEST_F(ChequeTest, NoQueuedChequeOpensNoJob) {
    abre();
    escolhe(237);
    exec(QStringLiteral("DELETE FROM work_cheque"));
    faixa(1, 10);
    bool entregue = false;
    ASSERT_TRUE(user([&] { entregue = form().Imprime_Cheque(); }));
    // Nothing to print still returns true, the same answer as a finished print, and no print
    // dialog is scripted because no job gets that far.
    EXPECT_TRUE(entregue);
    EXPECT_FALSE(form().RDprint.isOpen());
    EXPECT_TRUE(form().RDprint.pages().empty());
    EXPECT_TRUE(impressos().isEmpty());
}

TEST_F(ChequeTest, BacksListTheTitlesAndSkipAChequeWithout) {
    abre();
    escolhe(1);
    dialogs->AnswerPrint(true);
    // Called on its own, with no faces printed before it, the back print works from the queue;
    // within a run it keeps to the cheques whose faces were printed.
    ASSERT_TRUE(user([&] { form().Impressao_Verso(); }));
    // The queue by document and movement: 7001 (2 titles), 7002 (30), 7003 (the "-" bank number),
    // 7004 and 7005 without titles.
    const auto &paginas = form().RDprint.pages();
    // Three of the five cheques pay titles. 7001 and 7002 share page 1 and 7003 starts page 2; a
    // cheque without titles takes up no place.
    ASSERT_EQ(paginas.size(), 2u);
    const auto &p1 = paginas[0].texts;
    // Seven texts a back: the caption, the first 20 characters of the list beside it, then five
    // lines of up to 60. That gives 20 + 5 x 60 = 320 characters, where a long list is cut. The
    // five lines are placed even when the list ends early, as with 7001, whose 26 characters end
    // on the second line.
    ASSERT_EQ(p1.size(), 7u + 7u);
    EXPECT_EQ(p1[0], (textprint::PlacedText{5, 5, QStringLiteral("Este cheque destina-se ao pagamento de: "), {}}));
    EXPECT_EQ(p1[1], (textprint::PlacedText{5, 46, QStringLiteral("DUP-00088101, DUP-00"), {}}));
    EXPECT_EQ(p1[2], (textprint::PlacedText{6, 5, QStringLiteral("088102"), {}}));
    EXPECT_EQ(p1[7].column, 90) << "the second cheque LARGURA + 5";
    EXPECT_EQ(p1[8].column, 131);
    EXPECT_EQ(p1[8].text.size(), 20);
    EXPECT_EQ(p1[13].line, 10);
    EXPECT_EQ(p1[13].text.size(), 60) << "cut at 320 characters";
    const auto &p2 = paginas[1].texts;
    // A list that fits beside the caption, 9 characters here, gets no further lines, so this back
    // has two texts and not seven.
    ASSERT_EQ(p2.size(), 2u);
    EXPECT_EQ(p2[1], (textprint::PlacedText{5, 46, QStringLiteral("NF-C-5003"), {}})) << "its own number for a '-'";
}

// ---- the copies ----

TEST_F(ChequeTest, ACancelledCopyNumberWritesNoFile) {
    abre();
    escolhe(1);
    modal.ThenClose(ui::mrCancel);
    ASSERT_TRUE(user([&] { form().B_CopiaClick(nullptr); }));
    EXPECT_FALSE(QFile::exists(chequeTxt()));
    EXPECT_TRUE(impressos().isEmpty());
}

TEST_F(ChequeTest, TheCopyGoesToTheSpoolerAsOneArgument) {
    // The fixture sends printer output to a folder. Unsetting the variable for this test makes the
    // print go through the spooler command, which the fake stands in for.
    kf::testsupport::ScopedEnv spooler(textprint::kOutputVariable, std::optional<QByteArray>());
    kf::testsupport::FakeSpooler lp;
    abre();
    escolhe(1);
    modal.Then([](ui::Form &f) {
        auto &d = static_cast<TF_Impressao_Cheque_Pelvora_Numero &>(f);
        EXPECT_EQ(d.Caption(), QStringLiteral("Informe o número da cópia cheque..."));
        d.ED_Copia->SetValue(10);
        d.B_OK->Click();
    });
    ASSERT_TRUE(user([&] { form().B_CopiaClick(nullptr); }));
    ASSERT_EQ(lp.calls(), 1);
    // The path is one argument of its own, so spaces in it do not split it, and the -- in front
    // keeps a name beginning with a dash from being read as an option; raw asks the spooler to
    // pass the bytes through unchanged.
    EXPECT_EQ(lp.arguments(),
              (QStringList{QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("--"), chequeTxt()}));
    // Windows-1252 with CR LF: the first copy's first line.
    const QByteArray bytes = kf::testsupport::readAll(chequeTxt());
    EXPECT_TRUE(bytes.startsWith(QByteArray(46, ' ') + "Copia: 10/1\r\n"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// ---- a print that is not handed over ----

TEST_F(ChequeTest, AFailedOrCancelledFacesJobLeavesEverythingAsItWas) {
    kf::testsupport::ScopedEnv spooler(textprint::kOutputVariable, std::optional<QByteArray>());
    {
        SCOPED_TRACE("spooler failure");
        kf::testsupport::FakeSpooler lp(1, QStringLiteral("impressora fora de linha"));
        abre();
        escolhe(1);
        faixa(1001, 1003);
        // No answers for backs, copies or list are scripted: the failed job ends the run before it
        // asks.
        dialogs->AnswerMessage(ui::mrYes, kFaces).AnswerPrint(true);
        EXPECT_FALSE(user([&] { form().B_ChequeClick(nullptr); }));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.front().contains(QStringLiteral("impressora fora de linha")))
            << errors.front().toStdString();
        // Faces, numbers and queue go together: since the job was not delivered, neither the
        // movements nor the work table may keep a number, or the next attempt would not find these
        // cheques queued.
        EXPECT_EQ(movimentos(), movimentosIniciais());
        EXPECT_EQ(fila(), filaInicial());
        EXPECT_EQ(form().TB_Work_Cheque->RecordCount(), 5);
    }
    {
        SCOPED_TRACE("set-up cancelled");
        // The form, its account and its range carry over from the block above; the old error is
        // cleared so that the check below sees what this attempt adds.
        errors.clear();
        kf::testsupport::FakeSpooler lp;
        dialogs->AnswerMessage(ui::mrYes, kFaces).AnswerPrint(false);
        // Cancelling the printer set-up is the user's choice and not an error: the handler returns
        // normally, with no message, where the failed spooler made it fail. The result on the
        // tables is the same.
        EXPECT_TRUE(user([&] { form().B_ChequeClick(nullptr); }));
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_EQ(lp.calls(), 0);
        EXPECT_EQ(form().RDprint.sentCount(), 0);
        EXPECT_EQ(movimentos(), movimentosIniciais());
        EXPECT_EQ(fila(), filaInicial());
    }
}

TEST_F(ChequeTest, ACopyThatCannotBeSentKeepsTheFacesAndDequeues) {
    abre();
    escolhe(1);
    faixa(1001, 1003);
    dialogs->AnswerMessage(ui::mrYes, kFaces).AnswerPrint(true);
    dialogs->AnswerMessage(ui::mrNo, kVersos).AnswerMessage(ui::mrYes, kCopias);
    // Declared out here so that the changed variable outlives the dialog's callback and still
    // holds when the copy is sent; it is set inside the callback because the faces must first
    // reach the normal folder.
    std::unique_ptr<kf::testsupport::ScopedEnv> cheio;
    modal.Then([&](ui::Form &f) {
        auto &d = static_cast<TF_Impressao_Cheque_Pelvora_Numero &>(f);
        d.ED_Copia->SetValue(10);
        // The printer port is full from here on (ENOSPC, for root too).
        cheio = std::make_unique<kf::testsupport::ScopedEnv>(textprint::kOutputVariable, QStringLiteral("/dev/full"));
        d.B_OK->Click();
    });
    EXPECT_FALSE(user([&] { form().B_ChequeClick(nullptr); }));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("/dev/full"))) << errors.front().toStdString();
    // The faces were already delivered, so their numbers stay. Taking them back would put cheques
    // that exist on paper into the queue again and print them twice.
    EXPECT_EQ(documento(kChequeAdiantamento), QStringLiteral("1001"));
    EXPECT_EQ(documento(kChequeDuasNotas), QStringLiteral("1003"));
    EXPECT_EQ(fila(),
              (QStringList{QStringLiteral("7001:1003:0"), QStringLiteral("7002:1002:0"), QStringLiteral("7003:-:1"),
                           QStringLiteral("7004:-:1"), QStringLiteral("7005:1001:0"), QStringLiteral("7006:-:1")}));
}

// ---- movements that are no cheque ----

// A cheque is for a value above 0 whose words and payee fit its face. A movement of -1.234,56 or of
// 0,00, one whose words the two lines would cut (999.999.999.999,99), one whose payee runs past its
// field, gets no face, number, back or copy, stays queued and is named by the run; the others take
// the numbers in order: 7005, 7004 and 7003 get 1001 to 1003.
TEST_F(ChequeTest, AMovementThatIsNoChequeIsLeftOutStaysQueuedAndIsNamed) {
    const QString inicio = QStringLiteral("ATENÇÃO: Cheque(s) não impresso(s), continuam na fila !\n");
    struct Caso {
        const char *nome;
        QString muda7002, muda7001; // the SET of each one's work-table row
        QString aviso;
    };
    const QString longo = QStringLiteral("NOMINAL = '%1'").arg(QString(500, u'X'));
    // The notices name the movements in the queue's order, which goes by payee here, so 7002 comes
    // before 7001. The second row covers the two lengths: words too long for two lines, and a
    // payee over the 55 characters of its field.
    const Caso casos[] = {
        {"a value of -1.234,56 and one of 0,00", QStringLiteral("VALOR = -1234.56"), QStringLiteral("VALOR = 0"),
         inicio + QStringLiteral("Movimento 7002 (-1.234,56): o valor do cheque não pode ser ZERO nem negativo\n"
                                 "Movimento 7001 (0,00): o valor do cheque não pode ser ZERO nem negativo")},
        {"words the two lines would cut, a payee of 500 characters", QStringLiteral("VALOR = 999999999999.99"), longo,
         inicio + QStringLiteral("Movimento 7002 (999.999.999.999,99): o valor por extenso não cabe nas duas linhas"
                                 " do cheque\nMovimento 7001 (1.234,78): o nominal tem mais de 55 caracteres")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh form per row refills the work table, and the documents are put back to "-"
        // before it opens, so that the numbers of the row before neither shift the proposal nor
        // shrink the queue.
        if (F_Impressao_Cheque_Pelvora) ui::Free(F_Impressao_Cheque_Pelvora);
        F_Impressao_Cheque_Pelvora = nullptr;
        exec(QStringLiteral("UPDATE KOVRA_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '-'"
                            " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO BETWEEN 7001 AND 7005"));
        abre();
        escolhe(1);
        exec(QStringLiteral("UPDATE work_cheque SET %1 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7002").arg(c.muda7002));
        exec(QStringLiteral("UPDATE work_cheque SET %1 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7001").arg(c.muda7001));
        ASSERT_TRUE(user([&] { form().B_ConsultaClick(nullptr); }));
        // Ten numbers for three printable cheques: the run stops when the queue is used up, and
        // 1004 to 1010 are not given out.
        faixa(1001, 1010);
        dialogs->AnswerMessage(ui::mrYes, kFaces).AnswerPrint(true).AnswerMessage(ui::mrOk, c.aviso);
        dialogs->AnswerMessage(ui::mrNo, kVersos).AnswerMessage(ui::mrNo, kCopias).AnswerMessage(ui::mrNo, kRelacao);
        ASSERT_TRUE(user([&] { form().B_ChequeClick(nullptr); }));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        const auto &paginas = form().RDprint.pages();
        ASSERT_EQ(paginas.size(), 2u);
        ASSERT_EQ(paginas[0].texts.size(), 12u);
        ASSERT_EQ(paginas[1].texts.size(), 6u);
        // 150,00 of 7005, 75,00 of 7004 and 480,00 of 7003: the faces close up, so the third
        // printable cheque opens page 2 and the left-out ones leave no gap.
        EXPECT_EQ(paginas[0].texts[0].text, QStringLiteral("(150,00)"));
        EXPECT_EQ(paginas[0].texts[6].text, QStringLiteral("(75,00)"));
        EXPECT_EQ(paginas[1].texts[0].text, QStringLiteral("(480,00)"));
        EXPECT_EQ(fila(), (QStringList{QStringLiteral("7001:-:1"), QStringLiteral("7002:-:1"),
                                       QStringLiteral("7003:1003:0"), QStringLiteral("7004:1002:0"),
                                       QStringLiteral("7005:1001:0"), QStringLiteral("7006:-:1")}));
        EXPECT_EQ(documento(kChequeTrintaTitulos), QStringLiteral("-"));
        EXPECT_EQ(documento(kChequeDuasNotas), QStringLiteral("-"));
        EXPECT_EQ(form().clausula_in_movimento, QStringLiteral("7005,7004,7003"));
        EXPECT_EQ(form().TB_Work_Cheque->RecordCount(), 2) << "the two left out stay in the grid";

        // What is left queued gets no back and no copy either.
        dialogs->AnswerPrint(true);
        // 7001 and 7002 do pay titles, so an empty result here comes from their being refused and
        // not from a lack of titles to list.
        ASSERT_TRUE(user([&] { form().Impressao_Verso(); }));
        EXPECT_TRUE(form().RDprint.pages().empty() || form().RDprint.pages().front().texts.empty());
        ASSERT_TRUE(user([&] { form().ImprimeCopias(10); }));
        EXPECT_EQ(kf::testsupport::readAll(chequeTxt()), QByteArray());
    }
}

// With every queued cheque of the account left out no job is opened, nothing is numbered, and the run
// names them all: a range of one passes over the five looking for a cheque to fill it.
TEST_F(ChequeTest, ARangeOfChequesAllLeftOutOpensNoJob) {
    abre();
    escolhe(1);
    exec(QStringLiteral("UPDATE work_cheque SET VALOR = 0 WHERE SEQUENCIAL_CONTA_CORRENTE = 3"));
    ASSERT_TRUE(user([&] { form().B_ConsultaClick(nullptr); }));
    faixa(1001, 1001);
    // No print dialog is scripted, because with no cheque to print no job is opened. The questions
    // about backs, copies and list are still asked after the notice.
    dialogs->AnswerMessage(ui::mrYes, kFaces);
    const QString zero = QStringLiteral(" (0,00): o valor do cheque não pode ser ZERO nem negativo");
    dialogs->AnswerMessage(ui::mrOk, QStringLiteral("ATENÇÃO: Cheque(s) não impresso(s), continuam na fila !\n") +
                                         QStringLiteral("Movimento 7005") + zero + QStringLiteral("\nMovimento 7002") +
                                         zero + QStringLiteral("\nMovimento 7001") + zero +
                                         QStringLiteral("\nMovimento 7004") + zero +
                                         QStringLiteral("\nMovimento 7003") + zero);
    dialogs->AnswerMessage(ui::mrNo, kVersos).AnswerMessage(ui::mrNo, kCopias).AnswerMessage(ui::mrNo, kRelacao);
    ASSERT_TRUE(user([&] { form().B_ChequeClick(nullptr); }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(impressos().isEmpty());
    EXPECT_EQ(fila(), filaInicial());
    EXPECT_EQ(movimentos(), movimentosIniciais());
    EXPECT_TRUE(form().clausula_in_movimento.isEmpty());
}

// A movement left out takes no place in the range: the range is filled from the cheques that print, in
// the queue's order (Adiantamento 7005, João 7002, Metalúrgica 7001, Prefeitura 7004, Transportes 7003),
// and the ones left out are named and stay queued. The fault took the range's count of queued movements
// first and left the refused ones out after: two refused first left one cheque of a range of three, three
// refused first none.
TEST_F(ChequeTest, TheRangeIsFilledFromThePrintableChequesInTheQueuesOrder) {
    const QString inicio = QStringLiteral("ATENÇÃO: Cheque(s) não impresso(s), continuam na fila !\n");
    const QString zero = QStringLiteral(" (0,00): o valor do cheque não pode ser ZERO nem negativo");
    const QString negativo = QStringLiteral(" (-750,00): o valor do cheque não pode ser ZERO nem negativo");
    struct Caso {
        const char *nome;
        const char *recusa; // the work-table rows given a value of 0,00 besides 7002's -750,00
        int final;
        QString aviso;
        QStringList fila;
        QString clausula;
    };
    // 1001 to 1003 holds three numbers; 7005 and 7002 are refused, so the third place goes to
    // 7003, the last in the queue. In the second row three are refused and the range of two takes
    // 7004 and 7003.
    const Caso casos[] = {
        {"two left out first, a range of three",
         "7005",
         1003,
         inicio + QStringLiteral("Movimento 7005") + zero + QStringLiteral("\nMovimento 7002") + negativo,
         {QStringLiteral("7001:1001:0"), QStringLiteral("7002:-:1"), QStringLiteral("7003:1003:0"),
          QStringLiteral("7004:1002:0"), QStringLiteral("7005:-:1"), QStringLiteral("7006:-:1")},
         QStringLiteral("7001,7004,7003")},
        {"the first three left out, a range of two",
         "7005, 7001",
         1002,
         inicio + QStringLiteral("Movimento 7005") + zero + QStringLiteral("\nMovimento 7002") + negativo +
             QStringLiteral("\nMovimento 7001") + zero,
         {QStringLiteral("7001:-:1"), QStringLiteral("7002:-:1"), QStringLiteral("7003:1002:0"),
          QStringLiteral("7004:1001:0"), QStringLiteral("7005:-:1"), QStringLiteral("7006:-:1")},
         QStringLiteral("7004,7003")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The form is freed, the documents return to "-", and opening the form anew builds the
        // queue again; otherwise the second row would start with three cheques already numbered.
        if (F_Impressao_Cheque_Pelvora) ui::Free(F_Impressao_Cheque_Pelvora);
        F_Impressao_Cheque_Pelvora = nullptr;
        exec(QStringLiteral("UPDATE KOVRA_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = '-'"
                            " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO BETWEEN 7001 AND 7005"));
        abre();
        escolhe(1);
        exec(QStringLiteral("UPDATE work_cheque SET VALOR = -750 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = 7002"));
        exec(QStringLiteral("UPDATE work_cheque SET VALOR = 0 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (%1)")
                 .arg(QLatin1String(c.recusa)));
        ASSERT_TRUE(user([&] { form().B_ConsultaClick(nullptr); }));
        faixa(1001, c.final);
        dialogs->AnswerMessage(ui::mrYes, kFaces).AnswerPrint(true).AnswerMessage(ui::mrOk, c.aviso);
        dialogs->AnswerMessage(ui::mrNo, kVersos).AnswerMessage(ui::mrNo, kCopias).AnswerMessage(ui::mrNo, kRelacao);
        ASSERT_TRUE(user([&] { form().B_ChequeClick(nullptr); }));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(fila(), c.fila);
        EXPECT_EQ(form().clausula_in_movimento, c.clausula);
        QStringList esperados;
        // The expected movements are derived from the expected queue: 7001:1001:0 loses its state
        // and becomes 7001:1001. 7006 is dropped, since movimentos() does not list it for account
        // 3, and mid(2) skips 6999 and 7000, which were printed before.
        for (const QString &linha : c.fila) {
            const QStringList partes = linha.split(u':');
            if (partes[0] != QLatin1String("7006")) esperados << partes[0] + u':' + partes[1];
        }
        EXPECT_EQ(movimentos().mid(2), esperados) << "the numbers the faces wrote to the movements";
    }
}

// The run prints a back and a copy only for a cheque whose face it printed: of the range 1001-1002 with
// 7005 and 7002 left out, Metalúrgica 7001 (two titles) and Prefeitura 7004 (a commitment) are printed;
// Transportes 7003 waits queued and printable, and gets neither (the fault printed its back, its copy
// first of all, and the copies of the two left out had they had titles).
TEST_F(ChequeTest, BacksAndCopiesOnlyOfTheFacesTheRunPrinted) {
    abre();
    escolhe(1);
    exec(QStringLiteral("UPDATE work_cheque SET VALOR = 0 WHERE SEQUENCIAL_MOVIMENTO_BANCARIO IN (7005, 7002)"));
    ASSERT_TRUE(user([&] { form().B_ConsultaClick(nullptr); }));
    faixa(1001, 1002);
    const QString zero = QStringLiteral(" (0,00): o valor do cheque não pode ser ZERO nem negativo");
    // The printer set-up is answered twice, as faces and backs are separate jobs; the notice falls
    // between them. The copies ask for a number instead, so they have a callback and no set-up
    // answer.
    dialogs->AnswerMessage(ui::mrYes, kFaces).AnswerPrint(true);
    dialogs->AnswerMessage(ui::mrOk, QStringLiteral("ATENÇÃO: Cheque(s) não impresso(s), continuam na fila !\n") +
                                         QStringLiteral("Movimento 7005") + zero + QStringLiteral("\nMovimento 7002") +
                                         zero);
    dialogs->AnswerMessage(ui::mrYes, kVersos).AnswerPrint(true);
    dialogs->AnswerMessage(ui::mrYes, kCopias).AnswerMessage(ui::mrNo, kRelacao);
    modal.Then([](ui::Form &f) {
        static_cast<TF_Impressao_Cheque_Pelvora_Numero &>(f).ED_Copia->SetValue(10);
        static_cast<TF_Impressao_Cheque_Pelvora_Numero &>(f).B_OK->Click();
    });
    ASSERT_TRUE(user([&] { form().B_ChequeClick(nullptr); }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(documento(kChequeDuasNotas), QStringLiteral("1001"));
    EXPECT_EQ(documento(kChequeEmpenho), QStringLiteral("1002"));
    EXPECT_EQ(documento(kChequeTraco), QStringLiteral("-"));
    // Three jobs in the order they were sent, numbered in the output folder; the copy keeps its
    // file name behind the number.
    ASSERT_EQ(impressos(),
              (QStringList{QStringLiteral("0001.prn"), QStringLiteral("0002.prn"), QStringLiteral("0003-Cheque.txt")}));
    // The faces: 7001 and 7004 side by side on one page.
    const kf::testsupport::ReadJob faces = kf::testsupport::readJob(impresso(QStringLiteral("0001.prn")));
    EXPECT_EQ(faces.pages, 1);
    EXPECT_EQ(faces.find("(1.234,78)").column, 60);
    EXPECT_EQ(faces.find("(75,00)").column, 145);
    // The backs: 7001's alone (7004 pays no title); no "NF-C-5003" of 7003.
    const auto &versos = form().RDprint.pages();
    ASSERT_EQ(versos.size(), 1u);
    ASSERT_EQ(versos[0].texts.size(), 7u) << "one back: its caption, its list and the five lines after";
    EXPECT_EQ(versos[0].texts[0],
              (textprint::PlacedText{5, 5, QStringLiteral("Este cheque destina-se ao pagamento de: "), {}}));
    EXPECT_EQ(versos[0].texts[1], (textprint::PlacedText{5, 46, QStringLiteral("DUP-00088101, DUP-00"), {}}));
    EXPECT_EQ(versos[0].texts[2], (textprint::PlacedText{6, 5, QStringLiteral("088102"), {}}));
    // The copies: 10 of cheque 1001 (two titles), 11 of cheque 1002 (the commitment); 34 lines each.
    QStringList linhas;
    {
        rtl::TextFileReader r(chequeTxt());
        while (!r.Eof()) linhas << r.ReadLn();
    }
    ASSERT_EQ(linhas.size(), 34 + 34);
    EXPECT_EQ(linhas[0].mid(46), QStringLiteral("Copia: 10/1"));
    EXPECT_EQ(linhas[5].mid(8, 10), QStringLiteral("      1001"));
    EXPECT_EQ(linhas[5].mid(48), QStringLiteral("1.234,78"));
    // 7004 pays no title yet gets a copy, since its commitment is enough; the counter moves from
    // 10 to 11 for it.
    EXPECT_EQ(linhas[34].mid(46), QStringLiteral("Copia: 11/1"));
    EXPECT_EQ(linhas[34 + 5].mid(8, 10), QStringLiteral("      1002"));
    EXPECT_EQ(fila(),
              (QStringList{QStringLiteral("7001:1001:0"), QStringLiteral("7002:-:1"), QStringLiteral("7003:-:1"),
                           QStringLiteral("7004:1002:0"), QStringLiteral("7005:-:1"), QStringLiteral("7006:-:1")}));
}

// ---- golden files of the demo run: faces, backs and copy ----

QByteArray fixture(const char *nome) {
    return kf::testsupport::readAll(QStringLiteral(KF_SOURCE_DIR "/tests/fixtures/cheques/") + QLatin1String(nome));
}

TEST_F(ChequeTest, TheDemoRunsFilesByteForByte) {
    abre();
    escolhe(1);
    ASSERT_EQ(int(form().ED_Inicial->Value()), 1001);
    // The proposed start 1001 is kept and the range cut to three, so the golden files cover 7005,
    // 7002 and 7001: two pages of faces and both kinds of back, a short list and one that is cut.
    form().ED_Final->SetValue(1003);
    dialogs->AnswerMessage(ui::mrYes, kFaces).AnswerPrint(true);
    dialogs->AnswerMessage(ui::mrYes, kVersos).AnswerPrint(true);
    dialogs->AnswerMessage(ui::mrYes, kCopias).AnswerMessage(ui::mrNo, kRelacao);
    modal.Then([](ui::Form &f) {
        static_cast<TF_Impressao_Cheque_Pelvora_Numero &>(f).ED_Copia->SetValue(10);
        static_cast<TF_Impressao_Cheque_Pelvora_Numero &>(f).B_OK->Click();
    });
    ASSERT_TRUE(user([&] { form().B_ChequeClick(nullptr); }));
    ASSERT_EQ(impressos(),
              (QStringList{QStringLiteral("0001.prn"), QStringLiteral("0002.prn"), QStringLiteral("0003-Cheque.txt")}));
    const QString cheques = QStringLiteral(KF_SOURCE_DIR "/tests/fixtures/cheques/");
    // The comparison is on bytes, so printer control codes, line ends and character set are
    // covered along with the text. A wanted change in the layout needs new golden files, and the
    // ChequeGolden tests then check those.
    kf::testsupport::compareWithGolden(impresso(QStringLiteral("0001.prn")), cheques + "faces.prn");
    kf::testsupport::compareWithGolden(impresso(QStringLiteral("0002.prn")), cheques + "versos.prn");
    kf::testsupport::compareWithGolden(kf::testsupport::readAll(chequeTxt()), cheques + "Cheque.txt");
    // The same golden file again: what goes to the printer has to be the written copy file, byte
    // for byte.
    kf::testsupport::compareWithGolden(impresso(QStringLiteral("0003-Cheque.txt")), cheques + "Cheque.txt");
}

// The golden files read back at the places the layouts give.
TEST(ChequeGolden, FacesAndBacksAtTheirPlaces) {
    // No form or database here: the stored bytes are parsed back, so a golden file with a text out
    // of place fails even when the print still matches it.
    const kf::testsupport::ReadJob faces = kf::testsupport::readJob(fixture("faces.prn"));
    EXPECT_EQ(faces.lines, 24);
    EXPECT_EQ(faces.linesPerInch, 8);
    EXPECT_EQ(faces.pages, 2);
    EXPECT_EQ(faces.find("(150,00)").line, 2);
    EXPECT_EQ(faces.find("(150,00)").column, 60);
    EXPECT_EQ(faces.find("(750,00)").column, 145);
    EXPECT_EQ(faces.find("(1.234,78)", 2).column, 60);
    // The accents are gone in the printer file: São and Março come out as plain letters, while
    // RDprint's pages still hold them.
    EXPECT_EQ(faces.find("Sao Paulo, 05    Marco").line, 10);
    EXPECT_EQ(faces.find("Adiantamento de Viagem*").column, 6);
    // The second cheque of page 1, 85 columns to the right: payee at 8/91, year at 10/153.
    EXPECT_EQ(faces.find("Joao da Silva Conceicao*").line, 8);
    EXPECT_EQ(faces.find("Joao da Silva Conceicao*").column, 91);
    ASSERT_EQ(faces.on(1, 10).size(), 4);
    EXPECT_EQ(faces.on(1, 10)[3].column, 153);
    EXPECT_EQ(faces.on(1, 10)[3].text, QByteArray("2024"));
    // The third cheque on page 2 at the first place: payee of 25 characters and 30 "*".
    EXPECT_EQ(faces.find("Metalurgica Acoforte Ltda", 2).column, 6);
    EXPECT_EQ(faces.find("Metalurgica Acoforte Ltda", 2).text,
              QByteArray("Metalurgica Acoforte Ltda") + QByteArray(30, '*'));
    EXPECT_EQ(faces.find("ETENTA E OITO", 2).line, 6);
    EXPECT_EQ(faces.find("ETENTA E OITO", 2).column, 2);
    const kf::testsupport::ReadJob versos = kf::testsupport::readJob(fixture("versos.prn"));
    EXPECT_EQ(versos.pages, 1) << "the backs of the three faces printed: two of them pay titles";
    EXPECT_EQ(versos.linesPerInch, 8) << "the backs keep the faces' spacing";
    EXPECT_EQ(versos.find("Este cheque destina-se").column, 5);
    EXPECT_EQ(versos.find("Este cheque destina-se").line, 5);
    // The queued 7003 and 7004, whose faces this run did not print, get no back ("NF-C-5003" is 7003's);
    // 1001 (Adiantamento) pays no title and moves nothing, so the 30-title cheque 1002 is the first on
    // the page, its list at 5/46, and 1003 the second: caption at 90, list at 131.
    EXPECT_EQ(versos.find("NF-C-5003").page, 0);
    EXPECT_EQ(versos.find("DUP-00089011, DUP-00").column, 46);
    ASSERT_EQ(versos.on(1, 5).size(), 4);
    EXPECT_EQ(versos.on(1, 5)[2].column, 90);
    EXPECT_EQ(versos.on(1, 5)[3].column, 131);
    EXPECT_EQ(versos.on(1, 5)[3].text, QByteArray("DUP-00088101, DUP-00"));
    ASSERT_EQ(versos.on(1, 10).size(), 2);
    EXPECT_EQ(versos.on(1, 10)[0].column, 5);
    EXPECT_EQ(versos.on(1, 10)[0].text.size(), 60) << "cut at 320 characters";
    EXPECT_EQ(versos.on(1, 10)[1].column, 90);
    EXPECT_TRUE(versos.on(1, 10)[1].text.isEmpty()) << "1003's list ends on its second line";
}

TEST(ChequeGolden, CopyLinesAtTheirPlaces) {
    QStringList linhas;
    {
        rtl::TextFileReader r(QStringLiteral(KF_SOURCE_DIR "/tests/fixtures/cheques/Cheque.txt"));
        while (!r.Eof()) linhas << r.ReadLn();
    }
    // Copies of the faces this run printed only: 10 (1002, 30 titles, three pages) and 11 (1003); 1001
    // pays no title and has no commitment, so it gets none and the counter does not move.
    ASSERT_EQ(linhas.size(), (34 + 35 + 34) + 34);
    EXPECT_EQ(linhas[0].mid(46), QStringLiteral("Copia: 10/1"));
    EXPECT_EQ(linhas[5].mid(8, 10), QStringLiteral("      1002"));
    EXPECT_EQ(linhas[5].mid(48), QStringLiteral("750,00"));
    // Page 2 of copy 10 starts after the 34 lines of page 1. It has 35 lines itself, so page 3
    // starts at 34 + 35 = 69, and copy 11 at 69 + 34 = 103. The number after the slash is the
    // page, and it starts over with the new copy.
    EXPECT_EQ(linhas[34], QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: 10/2"));
    EXPECT_EQ(linhas[69], QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: 10/3"));
    EXPECT_EQ(linhas[103].mid(46), QStringLiteral("Copia: 11/1"));
    EXPECT_EQ(linhas[103 + 5].mid(8, 10), QStringLiteral("      1003"));
    EXPECT_EQ(linhas[103 + 5].mid(48), QStringLiteral("1.234,78"));
}

} // namespace
} // namespace kf::payables::testing
