// The five slip forms on their frame: golden jobs read back at the forms' positions, the numbering
// of the titles, and the frame's edge cases.
#include "returns/U_Impressao_Boleto_Morquel.h"
#include "returns/U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil.h"
#include "returns/U_Imprime_Boletos_Nota_Saida_Bradesco.h"
#include "returns/U_Imprime_Boletos_Nota_Saida_Credinosp.h"
#include "returns/U_Imprime_Boletos_Nota_Saida_Real.h"

#include "Golden.h"
#include "ReturnsFixture.h"
#include "platform/rtl/Exceptions.h"

namespace kf::returns::testing {
namespace {

using Rotina = void (*)(db::DataSet **, textprint::TRDprint **);
using testsupport::readAll;
using testsupport::readJob;

// Fixture of the slip tests. boletos() builds the query, imprime() runs one form over it on the
// member printer, and unicoImpresso() reads back the file that run left. The tests from
// FrameEdgeCases on make a printer of their own, so that the pages and page settings they read
// come from one run alone.
class BoletosTest : public ReturnsFixture {
protected:
    // The host's slip rows of the given titles; columns in front replace the host's of that name.
    std::unique_ptr<db::Query> boletos(const QString &titulos, const QString &antes = QString()) {
        // The three texts go into one arg() call, which fills the places in a single pass: a
        // percent sign and digit inside the inserted SQL are not taken for another place. The
        // comma is added only when there is a column in front, so an empty antes leaves plain
        // "SELECT b.*". The ORDER BY matters because titles are numbered in the order the rows
        // arrive.
        auto q = std::make_unique<db::Query>();
        q->SetDatabaseName(kBaseHost);
        q->SQL.SetText(QStringLiteral("SELECT %1 b.* FROM (\n%2\n) b WHERE b.sequencial_titulo_receber IN (%3)\n"
                                      "ORDER BY b.sequencial_titulo_receber")
                           .arg(antes.isEmpty() ? QString() : antes + QLatin1Char(','),
                                QString::fromUtf8(hostapp::kSqlBoletos), titulos));
        // The first slip number for the golden job: title 201 becomes 12.345 on page 1 and title
        // 204 becomes 12.346 on page 2, as the form table expects.
        q->ParamByName(QStringLiteral("numero_primeiro_boleto")).SetAsFloat(12345);
        return q;
    }
    // The forms take the address of the caller's dataset and printer variables, so both need a
    // named pointer here whose address can be passed on.
    void imprime(Rotina rotina, db::Query &dados) {
        db::DataSet *variavel = &dados;
        textprint::TRDprint *impressora = &rd;
        rotina(&variavel, &impressora);
    }
    // Uses EXPECT_EQ because an ASSERT cannot leave a function that returns a value. With no file
    // it returns empty bytes and the caller goes on to its own checks; with several it lists their
    // names in the failure and reads the first.
    QByteArray unicoImpresso() {
        const QStringList escritos = impressos();
        EXPECT_EQ(escritos.size(), 1) << escritos.join(QLatin1Char(' ')).toStdString();
        return escritos.isEmpty() ? QByteArray() : readAll(escritos.front());
    }
    textprint::TRDprint rd;
};

// One text looked up in the printed job. The column is that of its first character, also for
// right-aligned amounts: "1.234,50" has 8 characters, so one ending in column 80 is expected at
// 73. The defaults are pitch 12 and not bold, and rows that differ say so.
struct Esperado {
    int pagina, linha, coluna;
    const char *texto;
    int pitch = 12;
    bool negrito = false;
};

// One form with the page it must send. linhas, lpp and pitch belong to the job as a whole, while
// the pitch in an Esperado belongs to that text and may differ, as the pitch 20 lines of Credinosp
// show in a job of pitch 12.
struct Formulario {
    const char *nome;
    Rotina rotina;
    int linhas, lpp, pitch;
    std::vector<Esperado> textos;
    std::vector<const char *> ausentes; // starts of texts that must not be printed
};

TEST_F(BoletosTest, EachFormPrintsItsTableAtItsPositions) {
    // Morquel has to stay the last entry: the check after the loop reads the printer as the last
    // form left it. The three forms that list "12.345" and "12.346" as absent are run with the
    // same first number as the others, but must not print it.
    const Formulario formularios[] = {
        {"banco_do_brasil",
         Imprime_Boletos_Nota_Saida_Banco_do_Brasil,
         24,
         6,
         12,
         {{1, 2, 67, "05/04/2026", 12, true},
          {1, 5, 2, "05/03/2026"},
          {1, 5, 14, "1501-1"},
          {1, 5, 38, "DM"},
          {1, 5, 47, "N"},
          {1, 6, 73, "1.234,50"}, // ends in column 80
          {1, 8, 2, "12.345"},
          {1, 9, 2, "Permanencia por dia: R$ 1,23"},
          {1, 12, 2, "PROTESTAR 05 DIAS APOS O VENCIMENTO"},
          {1, 15, 6, "Comercial Andorinha Ltda - 04.252.011/0001-10"},
          {1, 16, 6, "Rua do Comercio, 250 - Centro"},
          {1, 17, 6, "14010-000 - Ribeirao Preto"},
          {1, 17, 76, "100/7"}, // ends in column 80
          {2, 6, 76, "75,00"},
          {2, 8, 2, "12.346"}},
         {}},
        {"bradesco",
         Imprime_Boletos_Nota_Saida_Bradesco,
         24,
         6,
         12,
         {{1, 1, 68, "05/04/2026", 12, true},
          {1, 2, 1, "Ribeirao Preto"},
          {1, 5, 43, "05/03/2026"},
          {1, 6, 70, "1.234,50"}, // ends in column 77
          {1, 8, 1, "R$ 0,00"},
          {1, 8, 35, "R$ 1,23"},
          {1, 10, 1, "12.345"},
          {1, 11, 1, "CNPJ cedente: 11444777000161"},
          {1, 14, 1, "Pagavel em qualquer banco ate o vencimento"},
          {1, 15, 5, "Comercial Andorinha Ltda - 04.252.011/0001-10"},
          {1, 17, 5, "14010-000 - Ribeirao Preto - SP"},
          {1, 17, 73, "100/7"}, // ends in column 77
          {2, 8, 1, "R$ 5,00"},
          {2, 8, 23, "01/05/2026"},
          {2, 13, 1, "Taxa Adicional: 2,50"}},
         {}},
        {"credinosp",
         Imprime_Boletos_Nota_Saida_Credinosp,
         32,
         8,
         12,
         {{1, 3, 62, "05/04/2026", 12, true},
          {1, 7, 44, "05/03/2026", 17},
          {1, 9, 62, "1.234,50"}, // ends in column 69
          {1, 12, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA", 12},
          {1, 13, 1, "DE 5% AO MES", 12},
          {1, 15, 1, "Nota Fiscal: Pedido de compra 7781 do cliente/Entrega p", 20},
          {1, 16, 1, "arcial do lote 12/Conferir volumes na portaria do armazem", 20},
          {1, 21, 3, "Comercial Andorinha Ltda - 04.252.011/0001-10", 20},
          {1, 23, 3, "14010-000 - Ribeirao Preto - SP", 20}},
         {"12.345", "12.346"}},
        {"real",
         Imprime_Boletos_Nota_Saida_Real,
         24,
         6,
         12,
         {{1, 2, 1, "Ribeirao Preto"},
          {1, 2, 68, "05/04/2026", 12, true},
          {1, 6, 47, "05/03/2026"},
          {1, 7, 70, "1.234,50"}, // ends in column 77
          {1, 9, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"},
          {1, 12, 1, "Nota Fiscal: Pedido de compra 7781 do cliente/Entrega p", 20},
          {1, 16, 5, "Rua do Comercio, 250 - Centro", 20}},
         {"12.345", "12.346"}},
        {"morquel",
         Impressao_Boleto_Morquel,
         40,
         6,
         10,
         {{1, 2, 2, "Ribeirao Preto", 10},
          {1, 2, 62, "05/04/2026", 10},
          {1, 6, 30, "DUPL.", 10},
          {1, 7, 64, "1.234,50", 10}, // ends in column 71
          {1, 9, 36, "R$ 1,23", 10},  // 0,001 x 1.234,50
          {1, 16, 9, "Comercial Andorinha Ltda - 04.252.011/0001-10", 10},
          {1, 18, 9, "14010-000 - Ribeirao Preto", 10}},
         {"12.345", "12.346"}},
    };
    for (const Formulario &f : formularios) {
        SCOPED_TRACE(f.nome);
        // unicoImpresso() expects exactly one file, so what the previous form printed has to go
        // first.
        for (const QString &file : impressos()) QFile::remove(file);
        // Set again on each pass because the five forms share rd, and what one leaves there must
        // not reach the next. Morquel's expected 40 lines, 6 lines per inch and pitch 10 are these
        // very values, while the other forms have to show their own page in spite of them.
        rd.TamanhoQteLinhas = 40; // the host's own settings, which Morquel keeps
        rd.TamanhoQteColunas = 90;
        rd.FonteTamanhoPadrao = textprint::S10cpp;
        rd.TamanhoQteLPP = textprint::Seis;
        // The answer to the print dialog has to be in place before the form runs, since the form
        // asks for it on its way to the file.
        dialogs->AnswerPrint(true);
        auto dados = boletos(QStringLiteral("201, 204"));
        imprime(f.rotina, *dados);
        const QByteArray bytes = unicoImpresso();

        // The golden comparison covers the job's bytes; the checks after it read the same bytes as
        // placed texts, so a failure names the text and position concerned.
        compareWithGolden(bytes, QStringLiteral("boletos_%1.prn").arg(QLatin1String(f.nome)));

        const auto job = readJob(bytes);
        EXPECT_EQ(job.lines, f.linhas);
        EXPECT_EQ(job.linesPerInch, f.lpp);
        EXPECT_EQ(job.pitch, f.pitch);
        EXPECT_EQ(job.pages, 2);
        // The last page must be ejected as well, or the next job would start on the same slip.
        EXPECT_TRUE(bytes.endsWith('\f'));
        for (const Esperado &e : f.textos) {
            SCOPED_TRACE(e.texto);
            // Text and column must both match, because a line may hold several texts. The flag
            // turns a missing text into a failure; without it the loop would end with nothing
            // compared.
            bool achou = false;
            for (const auto &t : job.on(e.pagina, e.linha))
                if (t.text == e.texto && t.column == e.coluna) {
                    achou = true;
                    EXPECT_EQ(t.column, e.coluna);
                    EXPECT_EQ(t.pitch, e.pitch);
                    EXPECT_EQ(t.bold, e.negrito);
                }
            EXPECT_TRUE(achou) << "page " << e.pagina << " line " << e.linha;
        }
        // Page 0 is the answer for a text that was not found, as printed pages count from 1.
        for (const char *a : f.ausentes) EXPECT_EQ(job.find(a).page, 0) << a;
    }
    EXPECT_EQ(rd.TamanhoQteLinhas, 40) << "Morquel ran last and kept the host's page";
}

// The column in front gives the first row 100 and the other rows 555. The expected 100, 101, 102
// therefore show that the start is taken from the first row and counted up from there, without
// looking at the column again.
TEST_F(BoletosTest, TitlesAreNumberedInDatasetOrderAndEachCommitted) {
    dialogs->AnswerPrint(true);
    auto dados = boletos(
        QStringLiteral("201, 202, 203"),
        QStringLiteral("CASE b.sequencial_titulo_receber WHEN 201 THEN 100 ELSE 555 END numero_primeiro_boleto"));
    // Opened just before the form runs, so the log holds the form's statements and not those of
    // the setup.
    db::StatementLogScope log;
    imprime(Imprime_Boletos_Nota_Saida_Banco_do_Brasil, *dados);

    QStringList escritos;
    // Keeps the title updates, written as "number title", and the commits; other logged
    // statements, such as the query's own, are passed over. The numbers are read as doubles, and
    // arg() writes 100.0 as "100".
    for (const db::LoggedStatement &s : log.log().Entries()) {
        if (s.sql.startsWith(QLatin1String("update KOVRA_FIN.TITULO_RECEBER")))
            escritos << QStringLiteral("%1 %2")
                            .arg(s.Param(QStringLiteral("numero_titulo_banco")).toDouble())
                            .arg(s.Param(QStringLiteral("sequencial_titulo_receber")).toDouble());
        else if (s.sql.trimmed() == QLatin1String("commit"))
            escritos << QStringLiteral("commit");
    }
    // The alternation is the point: a single commit after the three updates would give the same
    // rows in the table but a different list here.
    EXPECT_EQ(escritos, (QStringList{"100 201", "commit", "101 202", "commit", "102 203", "commit"}));
    const auto &primeiro = log.log().Entries();
    const auto update = std::find_if(primeiro.begin(), primeiro.end(), [](const db::LoggedStatement &s) {
        return s.sql.startsWith(QLatin1String("update KOVRA_FIN"));
    });
    // Must stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(update, primeiro.end());
    EXPECT_EQ(update->sql.trimmed(), QStringLiteral("update KOVRA_FIN.TITULO_RECEBER\n"
                                                    "set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'\n"
                                                    "where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
    // The log shows what was sent; this reads the table to see that the numbers and the state 'I'
    // arrived there.
    for (const auto &[titulo, numero] : std::vector<std::pair<int, int>>{{201, 100}, {202, 101}, {203, 102}}) {
        EXPECT_EQ(
            valor(QStringLiteral(
                      "SELECT NUMERO_TITULO_BANCO FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                      .arg(titulo))
                .toInt(),
            numero);
        EXPECT_EQ(
            valor(QStringLiteral("SELECT SITUACAO FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                      .arg(titulo))
                .toString(),
            QStringLiteral("I"));
    }
    // Title 204 was not in the dataset, so it must still be without a number.
    EXPECT_TRUE(
        valor(QStringLiteral(
                  "SELECT NUMERO_TITULO_BANCO FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 204"))
            .isNull());
    ASSERT_EQ(rd.pages().size(), 3u);
    EXPECT_EQ(readJob(unicoImpresso()).find("100").line, 8);
}

// Numbering and printing are separate steps: a title's number is committed while its page is
// composed, before the dialog decides on the file. A cancelled print therefore leaves both titles
// numbered, and a failure on the second row leaves the first one numbered.
TEST_F(BoletosTest, FrameEdgeCases) {
    struct Case {
        const char *name;
        QString titulos;
        bool confirma;
        int falhaEm; // title whose update fails; 0: none
        size_t paginas;
        int arquivos;
        QStringList numerados;
    };
    // An empty dataset still leaves one page in the printer but no file. In the failure case the
    // second page already exists when the update of title 204 fails, so two pages are expected
    // with only title 201 numbered.
    const Case cases[] = {
        {"empty dataset", QStringLiteral("0"), true, 0, 1, 0, {}},
        {"one row", QStringLiteral("201"), true, 0, 1, 1, {"201"}},
        {"print dialog cancelled", QStringLiteral("201, 204"), false, 0, 2, 0, {"201", "204"}},
        {"database failure on the second row", QStringLiteral("201, 204"), true, 204, 2, 0, {"201"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the numbers of the previous case are cleared before the
        // titles of this one are listed.
        run(QStringLiteral("UPDATE KOVRA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL, SITUACAO = 'A'"));
        // The failing case prepares no dialog answer, because the exception leaves the form before
        // the print is offered.
        if (c.falhaEm)
            falhaAoAtualizar(c.falhaEm);
        else
            dialogs->AnswerPrint(c.confirma);
        textprint::TRDprint impressora;
        auto dados = boletos(c.titulos);
        db::DataSet *variavel = dados.get();
        textprint::TRDprint *rdv = &impressora;
        if (c.falhaEm) {
            EXPECT_THROW(Imprime_Boletos_Nota_Saida_Bradesco(&variavel, &rdv), rtl::Exception);
            EXPECT_TRUE(impressora.isOpen()) << "the print is left as the printer holds it";
            // The trigger has to be dropped once the case is done: the update that resets the
            // titles also touches title 204 and would fail on it.
            run(QStringLiteral("DROP TRIGGER KOVRA_FIN.TR_FALHA_TITULO"));
        } else {
            Imprime_Boletos_Nota_Saida_Bradesco(&variavel, &rdv);
            EXPECT_FALSE(impressora.isOpen());
        }
        EXPECT_EQ(impressora.pages().size(), c.paginas);
        EXPECT_EQ(impressos().size(), c.arquivos);
        QStringList numerados;
        // A title counts as numbered only with both halves of the update in place, the state 'I'
        // and a bank number.
        QSqlQuery q =
            db::oracle::Run(host, QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM KOVRA_FIN.TITULO_RECEBER"
                                                 " WHERE SITUACAO = 'I' AND NUMERO_TITULO_BANCO IS NOT NULL"
                                                 " ORDER BY 1"));
        while (q.next()) numerados << q.value(0).toString();
        EXPECT_EQ(numerados, c.numerados);
        for (const QString &file : impressos()) QFile::remove(file);
    }
}

// The comparison is strict. Title 201 is worth 1234.50, so a minimum of 1234.51 brings the fee and
// one of exactly 1234.50 does not.
TEST_F(BoletosTest, BradescoAddsTheFeeOnlyBelowTheMinimumAmount) {
    struct Case {
        const char *name;
        const char *minimo;
        bool taxa;
    };
    const Case cases[] = {{"minimum above the amount", "1234.51", true},
                          {"minimum equal to the amount", "1234.5", false},
                          {"minimum below the amount", "100", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->AnswerPrint(true);
        textprint::TRDprint impressora;
        // The minimum is written into the SQL as a column in front, which takes the place of the
        // host's column without changing a stored row.
        auto dados =
            boletos(QStringLiteral("201"), QStringLiteral("%1 valor_minimo_boleto").arg(QLatin1String(c.minimo)));
        db::DataSet *variavel = dados.get();
        textprint::TRDprint *rdv = &impressora;
        Imprime_Boletos_Nota_Saida_Bradesco(&variavel, &rdv);
        bool linha13 = false;
        for (const textprint::PlacedText &t : impressora.pages()[0].texts)
            if (t.line == 13) {
                linha13 = true;
                EXPECT_EQ(t.text, QStringLiteral("Taxa Adicional: 2,50"));
                EXPECT_EQ(t.column, 1);
            }
        EXPECT_EQ(linha13, c.taxa);
    }
}

// Settings 0 and NULL must behave alike and print no observation. With setting 1 the lines start
// at 15 for Credinosp and at 12 for Real.
TEST_F(BoletosTest, ObservationLinesFollowTheCooperativeSetting) {
    struct Case {
        const char *name;
        Rotina rotina;
        const char *cooperativa;
        int linha; // first observation line; 0: none printed
    };
    const Case cases[] = {
        {"Credinosp, setting 0", Imprime_Boletos_Nota_Saida_Credinosp, "0", 0},
        {"Credinosp, no value", Imprime_Boletos_Nota_Saida_Credinosp, "NULL", 0},
        {"Credinosp, setting 1", Imprime_Boletos_Nota_Saida_Credinosp, "1", 15},
        {"Real, setting 0", Imprime_Boletos_Nota_Saida_Real, "0", 0},
        {"Real, no value", Imprime_Boletos_Nota_Saida_Real, "NULL", 0},
        {"Real, setting 1", Imprime_Boletos_Nota_Saida_Real, "1", 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The value goes in as SQL text rather than as a quoted string, so that "NULL" stores a
        // real null.
        run(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET CODIGO_COOPERATIVA = %1").arg(QLatin1String(c.cooperativa)));
        dialogs->AnswerPrint(true);
        textprint::TRDprint impressora;
        auto dados = boletos(QStringLiteral("201"));
        db::DataSet *variavel = dados.get();
        textprint::TRDprint *rdv = &impressora;
        c.rotina(&variavel, &rdv);
        std::vector<textprint::PlacedText> observacoes;
        // Both starts are collected, so a second line printed without the first would also be
        // noticed when none is expected.
        for (const textprint::PlacedText &t : impressora.pages()[0].texts)
            if (t.text.startsWith(QLatin1String("Nota Fiscal")) || t.text.startsWith(QLatin1String("arcial")))
                observacoes.push_back(t);
        if (!c.linha) {
            EXPECT_TRUE(observacoes.empty());
            continue;
        }
        // The text is cut by length and not at a word: "Nota Fiscal: " has 13 characters and 42
        // more fill the line to 55, which splits "parcial" after its first letter. The whole
        // placed texts are compared, including order, column and the comp20 font.
        const std::vector<textprint::PlacedText> esperadas = {
            {c.linha,
             1,
             QStringLiteral("Nota Fiscal: Pedido de compra 7781 do cliente/Entrega p"),
             {textprint::comp20}},
            {c.linha + 1,
             1,
             QStringLiteral("arcial do lote 12/Conferir volumes na portaria do armazem"),
             {textprint::comp20}},
        };
        EXPECT_EQ(observacoes, esperadas);
    }
}

// With 200 times x, the first line takes the 13 characters of "Nota Fiscal: " and 42 x, 55 in all.
// The second takes characters 56 to 166, which is 111 x. Together they print 153 x, and the
// remaining 47 have no place on these two lines.
TEST_F(BoletosTest, ASecondObservationLineHoldsAtMostCharacters56To166) {
    run(QStringLiteral(
            "UPDATE KOVRA_FIN.TITULO_RECEBER_OBSERVACAO SET OBSERVACAO2 = '%1' WHERE ID_TITULO_RECEBER_OBSERVACAO = 1")
            .arg(QString(200, QLatin1Char('x'))));
    dialogs->AnswerPrint(true);
    textprint::TRDprint impressora;
    auto dados = boletos(QStringLiteral("201"));
    db::DataSet *variavel = dados.get();
    textprint::TRDprint *rdv = &impressora;
    Imprime_Boletos_Nota_Saida_Real(&variavel, &rdv);
    for (const textprint::PlacedText &t : impressora.pages()[0].texts) {
        if (t.line == 12) {
            EXPECT_EQ(t.text, QStringLiteral("Nota Fiscal: ") + QString(42, QLatin1Char('x')));
        }
        if (t.line == 13) {
            EXPECT_EQ(t.text, QString(111, QLatin1Char('x')));
        }
    }
}

// Plain functions, so no fixture or database is needed. The column is the right edge less the
// length plus one: 80 - 8 + 1 = 73 for "1.234,50", and 77 - 1 + 1 = 77 for a single character.
TEST(BoletoFormats, AmountsCurrencyAndRightAlignment) {
    EXPECT_EQ(FormataValor(1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(FormataValor(0), QStringLiteral("0,00"));
    EXPECT_EQ(FormataMoeda(1.23), QStringLiteral("R$ 1,23"));
    EXPECT_EQ(ColunaAlinhadaDireita(80, QStringLiteral("1.234,50")), 73);
    EXPECT_EQ(ColunaAlinhadaDireita(77, QStringLiteral("1")), 77);
}

} // namespace
} // namespace kf::returns::testing
