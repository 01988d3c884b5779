// Fandrowick's trade bills: "Dup.txt" line by line, the fallback to the shipment's query, the amount
// in words cut in three, the marking of the titles and the raw-file send without a shell.
#include "returns/U_Impressao_Duplicata_Fandrowick.h"

#include "Golden.h"
#include "ReturnsFixture.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextFile.h"

namespace kf::returns::testing {
namespace {

using testsupport::FakeSpooler;
using testsupport::readAll;

// Each test fills KOVRA.CLAUSULA_IN through notas(), runs the print on a fresh host form with
// imprime(), then reads the outcome from three places: the text file, the title rows in the
// database and the fields left on the form. The form must outlive the print, since several checks
// look at what the print left in it.
class FandrowickTest : public ReturnsFixture {
protected:
    // The numbers replace those under CHAVE 0 instead of adding to them, so a test states its
    // whole selection in one call. An empty string yields no parts and so leaves no rows, which is
    // how the run without bills is set up.
    void notas(const QString &numeros) {
        run(QStringLiteral("DELETE FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0"));
        for (const QString &n : numeros.split(QLatin1Char(','), Qt::SkipEmptyParts))
            run(QStringLiteral("INSERT INTO KOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(n.trimmed()));
    }
    void imprime(hostapp::TF_Nota_Faturada &form) {
        // The print takes a pointer to a base-class pointer. A pointer to a derived-class pointer
        // does not convert to that, so the form's address first goes into a variable of the base
        // type.
        kovrafin::TF_Duplicata *variavel = &form;
        Impressao_Duplicata_Fandrowick(&variavel);
    }
    // This path holds only while the files go to the fixture's folder. The test that redirects
    // textprint::kFilesVariable builds its own path and can use neither this nor linhas().
    QString dup() const { return files.filePath(QStringLiteral("Dup.txt")); }
    QList<QByteArray> linhas() const {
        // Splitting at LF leaves each line its CR and adds an empty piece after the last LF:
        // "\x1b\x12\r\n" gives "\x1b\x12\r" and "". The empty piece is checked and dropped, then
        // each CR is checked and cut. The checks are EXPECT because ASSERT cannot be used in a
        // function that returns a value.
        QList<QByteArray> l = readAll(dup()).split('\n');
        EXPECT_TRUE(l.last().isEmpty()) << "the file ends with CR LF";
        l.removeLast();
        for (QByteArray &x : l) {
            EXPECT_TRUE(x.endsWith('\r'));
            x.chop(1);
        }
        return l;
    }
    QString situacao(int titulo) {
        return valor(QStringLiteral(
                         "SELECT SITUACAO_DUPLICATA FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                         .arg(titulo))
            .toString();
    }
};

// Builds the blank runs of the expected lines, so sp(47) + text says that the text starts in the
// 48th column.
QByteArray sp(int n) { return QByteArray(n, ' '); }

TEST_F(FandrowickTest, NoBillsGiveTheClosingLineAloneAndTheFileIsStillSent) {
    notas(QString());
    hostapp::TF_Nota_Faturada form(kBaseHost);
    imprime(form);
    compareWithGolden(readAll(dup()), QStringLiteral("fandrowick_nenhuma.txt"));
    EXPECT_EQ(readAll(dup()), QByteArray("\x1b\x12\r\n"));
    ASSERT_EQ(impressos().size(), 1);
    EXPECT_EQ(readAll(impressos().front()), readAll(dup()));
    EXPECT_EQ(form.ArquivoImpressao, nullptr);
}

TEST_F(FandrowickTest, TwoBillsOf36LinesThenTheClosingLine) {
    notas(QStringLiteral("1"));
    hostapp::TF_Nota_Faturada form(kBaseHost);
    imprime(form);
    compareWithGolden(readAll(dup()), QStringLiteral("fandrowick_duas.txt"));

    const QList<QByteArray> l = linhas();
    // Two bills of 36 lines and the closing line make 2 * 36 + 1 = 73. This is an ASSERT because
    // the checks below index up to l[72].
    ASSERT_EQ(l.size(), 73);
    EXPECT_EQ(l[0], QByteArray("\x1b\x0f"));
    EXPECT_EQ(l[36], QByteArray("\x1b\x0f"));
    EXPECT_EQ(l[72], QByteArray("\x1b\x12"));
    for (int n : {2, 3, 4, 5, 7, 8, 9, 11, 16, 23, 24, 28, 36}) EXPECT_EQ(l[n - 1], QByteArray()) << "line " << n;
    EXPECT_EQ(l[5], sp(90) + "05/03/2026");
    // The blanks between the fields are fixed counts, not fixed columns. After "1.234,50" the
    // title number has 38 + 6 + 17 + 8 + 17 = 86 characters before it; on the second bill "850,00"
    // is two shorter, so it has 84.
    EXPECT_EQ(l[9], sp(38) + "001501" + sp(17) + "1.234,50" + sp(17) + "1501-1" + sp(9) + "05/04/2026");
    EXPECT_EQ(l[16], sp(47) + "Comercial Andorinha Ltda");
    // The file holds one byte for an accented letter, 0xe9 here, where UTF-8 would take two. The
    // escape ends at the "r" because that is not a hexadecimal digit; a letter from a to f after
    // it would be read as part of the number.
    EXPECT_EQ(l[17], sp(47) + "Rua do Com\xe9rcio, 250");
    EXPECT_EQ(l[18], sp(47) + "Ribeir\xe3o Preto" + sp(54) + "SP");
    EXPECT_EQ(l[19], sp(47) + "Ribeir\xe3o Preto - SP" + sp(43) + "14010-000");
    EXPECT_EQ(l[20], l[17]);
    EXPECT_EQ(l[21], sp(47) + "04.252.011/0001-10" + sp(43) + "582.123.456.110");
    EXPECT_EQ(l[24], sp(47) + "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS");
    // The amount fits in the first of the three pieces, so the second is empty, yet its 47 blanks
    // are still written.
    EXPECT_EQ(l[25], sp(47));
    EXPECT_EQ(l[36 + 9], sp(38) + "001501" + sp(17) + "850,00" + sp(17) + "1501-2" + sp(9) + "05/05/2026");
    EXPECT_EQ(l[36 + 24], sp(47) + "OITOCENTOS E CINQUENTA REAIS");

    EXPECT_EQ(situacao(demo::kTituloObservacoes), QStringLiteral("I"));
    EXPECT_EQ(situacao(demo::kTituloRural), QStringLiteral("I"));
    // This title is not among the bills of note 1, so it shows that the marking stays within the
    // selection.
    EXPECT_EQ(situacao(demo::kTituloAbatimento), QStringLiteral("G"));
    EXPECT_EQ(form.LinhaExtenso1, QStringLiteral("OITOCENTOS E CINQUENTA REAIS")) << "the last bill's words stay";
}

TEST_F(FandrowickTest, AnEmptyFirstQueryFallsBackToTheShipmentsQuery) {
    notas(QStringLiteral("1"));
    // With one title in 'I' and the other in 'X', neither is in 'G' and the first query comes back
    // empty. Two different letters are needed to tell a marked title from one that was printed but
    // left as it was.
    run(QStringLiteral(
        "UPDATE KOVRA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'I' WHERE SEQUENCIAL_TITULO_RECEBER = 201"));
    run(QStringLiteral(
        "UPDATE KOVRA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'X' WHERE SEQUENCIAL_TITULO_RECEBER = 202"));
    hostapp::TF_Nota_Faturada form(kBaseHost);
    // Opened after the preparing updates, so the log holds what the print itself runs.
    db::StatementLogScope log;
    imprime(form);
    EXPECT_EQ(form.SQLBaseDuplicata, form.Q_NotaSaida->SQL.Text()) << "left replaced";
    EXPECT_EQ(linhas().size(), 73);
    EXPECT_EQ(situacao(201), QStringLiteral("I"));
    EXPECT_EQ(situacao(202), QStringLiteral("X")) << "only titles in 'G' are marked";
    // The comparison inside the loop runs only for a matching statement; without this flag the
    // test would pass if no marking statement were run at all.
    bool marcou = false;
    for (const db::LoggedStatement &s : log.log().Entries())
        if (s.sql.startsWith(QLatin1String("UPDATE kovra_fin.titulo_receber tr"))) {
            marcou = true;
            EXPECT_EQ(s.sql.trimmed(),
                      QStringLiteral("UPDATE kovra_fin.titulo_receber tr\n"
                                     "   SET tr.situacao_duplicata = 'I'\n"
                                     " WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber\n"
                                     "   AND tr.situacao_duplicata = 'G'"));
        }
    EXPECT_TRUE(marcou);
}

TEST_F(FandrowickTest, NoFallbackWhenTheShipmentHoldsNothing) {
    notas(QStringLiteral("1"));
    // The first update empties the first query and the second empties the shipment. The form's SQL
    // must then stay at its default, and the file holds the closing line alone.
    run(QStringLiteral("UPDATE KOVRA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'I'"));
    run(QStringLiteral("UPDATE KOVRA_MAT.ITEM_ROMANEIO SET QUANTIDADE = 0"));
    hostapp::TF_Nota_Faturada form(kBaseHost);
    imprime(form);
    EXPECT_EQ(form.SQLBaseDuplicata, QString::fromUtf8(hostapp::kSqlBaseDuplicata));
    EXPECT_EQ(readAll(dup()), QByteArray("\x1b\x12\r\n"));
}

TEST_F(FandrowickTest, AnAmountInWordsOf100CharactersIsCutAt90) {
    notas(QStringLiteral("1"));
    hostapp::TF_Nota_Faturada form(kBaseHost);
    run(QStringLiteral("UPDATE KOVRA_FIN.TITULO_RECEBER SET VALOR = 1 WHERE SEQUENCIAL_TITULO_RECEBER = 201"));
    // A singular currency name of 97 letters makes the value 1 read "um " plus 97 letters, exactly
    // 100 characters. Cut at 90, that gives "UM " with 87 letters, then the last 10, then an empty
    // third piece.
    form.Extenso1->SetCurrency({QString(97, QLatin1Char('x')), QStringLiteral("reais"), QStringLiteral("centavo"),
                                QStringLiteral("centavos")});
    form.Extenso1->SetValue(1);
    ASSERT_EQ(form.Extenso1->Text(), QStringLiteral("um ") + QString(97, QLatin1Char('x')));
    // Set back to zero so that the words in the file can come only from the value the print sets
    // itself.
    form.Extenso1->SetValue(0);
    imprime(form);
    const QList<QByteArray> l = linhas();
    EXPECT_EQ(l[24], sp(47) + "UM " + QByteArray(87, 'X'));
    EXPECT_EQ(l[25], sp(47) + QByteArray(10, 'X'));
    EXPECT_EQ(l[26], sp(47));
}

TEST_F(FandrowickTest, TheFileGoesToTheSpoolerAsOneArgumentWithNoShell) {
    saida.reset();
    ScopedEnv spooler(textprint::kOutputVariable, std::nullopt);
    // A shell would split this name at the blank and the semicolon, run the touch and redirect the
    // output. The checks below look for the path as one whole argument and for no file "x" in the
    // current directory.
    const QString pasta = files.filePath(QStringLiteral("a b; $(touch x) 'q\" & > PRN"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    ScopedEnv emPasta(textprint::kFilesVariable, pasta);
    FakeSpooler lp;
    notas(QStringLiteral("1"));
    hostapp::TF_Nota_Faturada form(kBaseHost);
    imprime(form);
    ASSERT_EQ(lp.calls(), 1);
    EXPECT_EQ(lp.arguments(), (QStringList{"-o", "raw", "--", pasta + QStringLiteral("/Dup.txt")}));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("x"))));
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList{QStringLiteral("Dup.txt")});
}

TEST_F(FandrowickTest, ASpoolerThatFailsRaisesAfterTheTitlesWereMarked) {
    saida.reset();
    ScopedEnv spooler(textprint::kOutputVariable, std::nullopt);
    ScopedEnv fila(textprint::kQueueVariable, QStringLiteral("DUPLICATAS"));
    // The fake spooler ends with status 1 and this message. The exception must carry both the
    // message and the queue name, which is why it is caught and read here instead of using
    // EXPECT_THROW.
    FakeSpooler lp(1, QStringLiteral("lp: Unable to access the print queue"));
    notas(QStringLiteral("1"));
    hostapp::TF_Nota_Faturada form(kBaseHost);
    try {
        imprime(form);
        ADD_FAILURE() << "the failed send passed for a print";
    } catch (const rtl::EInOutError &e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("lp: Unable to access the print queue")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QLatin1String("DUPLICATAS"))) << e.Message().toStdString();
    }
    // Marking comes before the send, so both titles are already in 'I' when the spooler fails, and
    // the exception does not take that back.
    EXPECT_EQ(situacao(201), QStringLiteral("I"));
    EXPECT_EQ(situacao(202), QStringLiteral("I"));
    EXPECT_EQ(linhas().size(), 73) << "Dup.txt stays for a second send";
    EXPECT_EQ(form.ArquivoImpressao, nullptr);
}

TEST_F(FandrowickTest, ADatabaseFailureClosesTheFileAndSendsNothing) {
    notas(QStringLiteral("1"));
    hostapp::TF_Nota_Faturada form(kBaseHost);
    // The table does not exist, so the query fails before a title is marked. The form's file
    // pointer must still be null afterwards, and no output may have been sent.
    form.SQLBaseDuplicata = QStringLiteral("SELECT * FROM KOVRA_FIN.NAO_EXISTE nf WHERE 1 = 1");
    EXPECT_THROW(imprime(form), rtl::Exception);
    EXPECT_EQ(form.ArquivoImpressao, nullptr);
    EXPECT_TRUE(impressos().isEmpty());
    EXPECT_EQ(situacao(201), QStringLiteral("G"));
}

} // namespace
} // namespace kf::returns::testing
