// Instalments of a title: the due dates by mode and the numbers as tables, then the dialog opened from
// the editor: the values of an invoice's last instalment with its split, forecasts, the refusals that
// stop a run half way, a database failure in the split copy, and the dialog's controls.

#include "tests/payables/SubregistroFixture.h"

#include "host/schema/PayablesInvoices.h"
#include "payables/instalments/U_GerarParcelasContasPagar.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/DateTime.h"
#include "support/UiTesting.h"

#include "foundation/C_PesquisaGlobal2.h"

namespace kf::payables::testing {
namespace {

using kf::db::DataSetState;
using kf::rtl::EncodeDate;
using kf::ui::mrCancel;
using kf::ui::mrOk;
using kf::ui::mrYes;

class ParcelasRegrasTest : public ListaTest {};

// Each due date goes back in as the previous one for the next call, next to the unchanged base, a
// term of 30 days and the instalment's position from 1. This shows which modes count from the
// previous date and which from the base.
TEST_F(ParcelasRegrasTest, DueDatesByMode) {
    struct Caso {
        const char *nome;
        ModoVencimento modo;
        rtl::TDateTime base;
        rtl::TDateTime esperado[3];
    };
    // Projeção Dias adds 30 days to the previous result: 10/01 gives 09/02, then 11/03, then
    // 10/04. Dia Fixo counts months from the base, so February shortens 31 to 28 and March is back
    // at 31; counting from the previous date would stay at 28 from then on.
    const Caso casos[] = {
        {"Projeção Dias, 30 days from the previous one",
         ModoVencimento::ProjecaoDias,
         EncodeDate(2027, 1, 10),
         {EncodeDate(2027, 2, 9), EncodeDate(2027, 3, 11), EncodeDate(2027, 4, 10)}},
        {"Dia Fixo, each month from the base",
         ModoVencimento::DiaFixo,
         EncodeDate(2027, 1, 31),
         {EncodeDate(2027, 2, 28), EncodeDate(2027, 3, 31), EncodeDate(2027, 4, 30)}},
        {"Data Fixa, the base every time",
         ModoVencimento::DataFixa,
         EncodeDate(2027, 1, 31),
         {EncodeDate(2027, 1, 31), EncodeDate(2027, 1, 31), EncodeDate(2027, 1, 31)}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        rtl::TDateTime D = c.base;
        for (int i = 1; i <= 3; ++i) {
            // D is both argument and result, so a wrong date in Projeção Dias also shifts the ones
            // after it. When several positions fail, look at the first.
            D = VencimentoParcela(c.modo, c.base, D, 30, i);
            EXPECT_EQ(rtl::DateToStr(D), rtl::DateToStr(c.esperado[i - 1])) << i;
        }
    }
}

// Splits a source number into prefix, instalment and suffix, then builds the next two numbers from
// the counter. The rules for odd numbers show in the table, and a change to them changes which
// numbers the duplicate check meets.
TEST(ParcelasNumeros, NextNumbersFromTheSourceNumber) {
    struct Caso {
        const char *fonte;
        const char *prefixo, *parcela, *sufixo;
        const char *segunda, *terceira;
    };
    // Both "-" and "/" separate. "1234" has no separator, so it is all instalment: the counter
    // goes on to 1235 and the dash stays before it although the prefix is empty. In "1234/A" the
    // instalment is no number, so counting starts at 1. "NF-" has nothing after its dash and
    // counts as instalment 1, so 2 is next. In "A/B/C/D" what follows the second separator is the
    // suffix, its own separator turned into a dash: "C-D".
    const Caso casos[] = {
        {"NF10-1/3", "NF10", "1", "3", "NF10-2/3", "NF10-3/3"}, {"1234", "", "1234", "", "-1235", "-1236"},
        {"1234/A", "1234", "A", "", "1234-1", "1234-2"},        {"NF-", "NF", "1", "", "NF-2", "NF-3"},
        {"A/B/C/D", "A", "B", "C-D", "A-1/C-D", "A-2/C-D"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.fonte);
        const NumeroDividido d = DivideNumero(QString::fromUtf8(c.fonte));
        EXPECT_EQ(d.PREFIXO, QString::fromUtf8(c.prefixo));
        EXPECT_EQ(d.PARCELA, QString::fromUtf8(c.parcela));
        EXPECT_EQ(d.SUFIXO, QString::fromUtf8(c.sufixo));
        // The counter is the number of the first new instalment, not of the source: "1" gives 2,
        // "A" gives 1. Later ones add 1 each, as k + 1 does below.
        const qint64 k = ContadorInicial(d.PARCELA);
        EXPECT_EQ(NumeroParcela(d, k), QString::fromUtf8(c.segunda));
        EXPECT_EQ(NumeroParcela(d, k + 1), QString::fromUtf8(c.terceira));
    }
}

// The cases start from title 4801, number NF10-1/3, worth 1.000,00 with cost rows of 600,00 and
// 400,00, on an invoice of 3.000,00. A case sets the scripted message answers first, runs the
// dialog through gera, then checks the database, the editor and the errors collected in erros.
class ParcelasTest : public SubregistroTest {
protected:
    // The tests read this form after its modal run has ended, for v_new_sequencial and Label7, so
    // the editor has to keep it alive. Call it after b_parcelaClick has opened the dialog.
    TF_GerarParcelasContasPagar &dialogo() { return *ed().F_Parcelas; }
    // An invalid QVariant means that no title has the number, and the tests use isValid() as the
    // existence check. Where two titles may share a number, use titulosDoNumero, because the query
    // sets no order.
    QVariant chaveDoNumero(const char *numero) {
        return valor(
            QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM KOVRA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :N"),
            {{QStringLiteral("N"), QString::fromUtf8(numero)}});
    }
    // Counting shows what a key cannot: that a refused number was not stored a second time beside
    // the title that already had it.
    int titulosDoNumero(const char *numero) {
        return valor(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :N"),
                     {{QStringLiteral("N"), QString::fromUtf8(numero)}})
            .toInt();
    }
    // The values of a title's cost rows by key.
    QList<double> rateio(const QVariant &chave) {
        QList<double> out;
        // The order by key matters: the expected lists name the rows by position, and the row with
        // the highest key, last in the list, is the first to take a difference in value.
        QSqlQuery q =
            kf::db::oracle::Run(host,
                                QStringLiteral("SELECT VALOR FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE"
                                               " SEQUENCIAL_TITULO_PAGAR = :K ORDER BY ID_CUSTO_TITULO_PAGAR"),
                                {{QStringLiteral("K"), chave}});
        while (q.next()) out << q.value(0).toDouble();
        return out;
    }
    QVariant coluna(const QVariant &chave, const char *nome) {
        // A bound parameter cannot stand for a column name, so the name is put into the SQL text.
        // Pass fixed names from the test code here; the key stays a bound value.
        return valor(QStringLiteral("SELECT %1 FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K")
                         .arg(QLatin1String(nome)),
                     {{QStringLiteral("K"), chave}});
    }
    // The dialog opened from the editor on the title: the step types the count, fills what it wants
    // and presses "&OK"; the dialog is closed after it.
    void gera(int chave, const QString &quantidade,
              const std::function<void(TF_GerarParcelasContasPagar &)> &prepara = {}) {
        // A run before left the list on its last instalment: every title again.
        if (titulo().State() != DataSetState::Browse) titulo().Cancel();
        todos();
        emEdicao(chave);
        // The step is registered before the button is pressed because b_parcelaClick runs the
        // dialog modally and returns after it has closed. Registered later, it would come too late
        // to fill anything in.
        modal->Then([&](kf::ui::Form &f) {
            auto &d = static_cast<TF_GerarParcelasContasPagar &>(f);
            d.Edit1->SetText(quantidade);
            // Runs after the count is typed and before OK, so a case can set mode, dates or
            // origin, and could even replace the count. An empty function leaves the dialog at its
            // defaults.
            if (prepara) prepara(d);
            // The press has its own usuario call, so a database error raised by the run is
            // collected in erros, where the rollback case reads it, and the step goes on to close
            // the dialog.
            usuario([&] { d.B_OK->Click(); });
            // Set whatever the press did, so a refused run cannot leave the modal loop waiting.
            // The modal result therefore says nothing about success; the cases judge by the stored
            // rows, the messages and v_new_sequencial.
            f.SetModalResult(mrCancel);
        });
        usuario([&] { ed().b_parcelaClick(nullptr); });
    }
    // The invoice title at a value of its own with its two cost rows, the invoice at its total.
    void notaDeParcelas(double titulo, double custo1, double custo2, double nota) {
        // These updates go straight to the database, so call this before gera, which loads the
        // title again. The two costs must add up to the title's value, as in 20 + 13,30 = 33,30,
        // or the copied split starts out unequal. Row 4802 has the higher key and is the one that
        // takes the difference first.
        exec(QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR SET VALOR = :V WHERE SEQUENCIAL_TITULO_PAGAR = 4801"),
             {{QStringLiteral("V"), titulo}});
        exec(QStringLiteral("UPDATE KOVRA_FIN.CUSTO_TITULO_PAGAR SET VALOR = :V WHERE ID_CUSTO_TITULO_PAGAR = 4801"),
             {{QStringLiteral("V"), custo1}});
        exec(QStringLiteral("UPDATE KOVRA_FIN.CUSTO_TITULO_PAGAR SET VALOR = :V WHERE ID_CUSTO_TITULO_PAGAR = 4802"),
             {{QStringLiteral("V"), custo2}});
        exec(QStringLiteral("UPDATE KOVRA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = :V WHERE SEQUENCIAL_NOTA_ENTRADA = 4801"),
             {{QStringLiteral("V"), nota}});
    }
    // The instalments a case created, gone, so the next case numbers them again.
    void apagaParcelas() {
        const QString geradas = QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM KOVRA_FIN.TITULO_PAGAR"
                                               " WHERE NUMERO_TITULO LIKE 'NF10-%'"
                                               " AND SEQUENCIAL_TITULO_PAGAR <> 4801");
        // The cost rows go first because they are found through their titles. With the titles
        // deleted before them the subquery would return nothing and the cost rows would stay
        // behind without a title.
        exec(QStringLiteral("DELETE FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (%1)")
                 .arg(geradas));
        exec(QStringLiteral("DELETE FROM KOVRA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE 'NF10-%'"
                            " AND SEQUENCIAL_TITULO_PAGAR <> 4801"));
    }
    QString ultimoTexto() { return (*dialogs)->Records().empty() ? QString() : (*dialogs)->Records().back().text; }
    // Searches all recorded messages, not just the latest, and needs the exact text. A message
    // from an earlier run in the same test counts too unless the records were cleared in between.
    bool mostrou(const QString &texto) {
        for (const auto &r : (*dialogs)->Records())
            if (r.text == texto) return true;
        return false;
    }
    // Compared to the letter, including the space before the exclamation mark, both as the
    // expected text of a scripted answer and in mostrou.
    const QString sucesso = QStringLiteral("Parcelas geradas com sucesso !");
    const QString duplicado =
        QString::fromUtf8("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                          "fornecedor, espécie e empresa!");
};

TEST_F(ParcelasTest, TwoMoreInstalmentsOfAnInvoiceTitleWithTheirSplit) {
    // Read before the run because the new due dates are checked against the source's original one.
    // The case leaves mode and term at the dialog's defaults, which here means steps of 30 days:
    // base + 30, then base + 60.
    const double base = coluna(demo::kTituloParcelas, "DATA_VENCIMENTO_ORIGINAL").toDouble();
    (*dialogs)->AnswerMessage(mrYes, QStringLiteral("Confirma a criação das parcelas?"));
    (*dialogs)->AnswerMessage(mrOk, sucesso);
    gera(demo::kTituloParcelas, QStringLiteral("2"));
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();

    // The count is the number of titles to add, not the total: 2 from NF10-1/3 gives 2/3 and 3/3.
    // The "/3" is copied text and is not recalculated, as NF10-4/3 in another case shows.
    const QVariant segunda = chaveDoNumero("NF10-2/3"), terceira = chaveDoNumero("NF10-3/3");
    ASSERT_TRUE(segunda.isValid() && terceira.isValid());
    EXPECT_DOUBLE_EQ(coluna(segunda, "VALOR").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(coluna(terceira, "VALOR").toDouble(), 1000) << "3.000,00 less the two titles before it";
    EXPECT_DOUBLE_EQ(coluna(segunda, "DATA_VENCIMENTO").toDouble(), base + 30);
    EXPECT_DOUBLE_EQ(coluna(terceira, "DATA_VENCIMENTO").toDouble(), base + 60);
    EXPECT_DOUBLE_EQ(coluna(terceira, "DATA_VENCIMENTO_ORIGINAL").toDouble(), base + 60);
    // "M" marks an ordinary instalment; the forecast case below expects "P" in the same column.
    EXPECT_EQ(coluna(terceira, "ORIGEM").toString(), QStringLiteral("M"));
    EXPECT_EQ(coluna(terceira, "USUARIO_CRIACAO").toString(), QStringLiteral("KOVRA"));
    EXPECT_EQ(coluna(terceira, "SEQUENCIAL_NOTA_ENTRADA").toInt(), demo::kNotaParcelas);
    EXPECT_EQ(coluna(terceira, "NUMERO_TITULO_BANCO").toString(), QStringLiteral("BCO-4801"));
    EXPECT_EQ(rateio(segunda), (QList<double>{600, 400}));
    EXPECT_EQ(rateio(terceira), (QList<double>{600, 400}));

    // The editor on the last instalment, in edit state with its split, on "Documento".
    EXPECT_EQ(campo("SEQUENCIAL_TITULO_PAGAR").AsInteger(), terceira.toInt());
    EXPECT_EQ(campo("NUMERO_TITULO").AsString(), QStringLiteral("NF10-3/3"));
    EXPECT_EQ(titulo().State(), DataSetState::Edit);
    EXPECT_EQ(custo().RecordCount(), 2);
    EXPECT_EQ(ed().PageControl1->ActivePage(), ed().TabSheet1);
    EXPECT_EQ(ed().gerou_parcela, 1);
    // Holds the key of the last instalment after a complete run. It is 0 after a refused or failed
    // one, even when earlier instalments of that run were stored.
    EXPECT_EQ(dialogo().v_new_sequencial, terceira.toDouble());

    // Closing the editor searches the list again.
    kf::ui::TCloseAction acao = kf::ui::TCloseAction::caHide;
    ASSERT_TRUE(usuario([&] { ed().FormClose(nullptr, acao); })) << erros.join(u'|').toStdString();
    // After the run the title set holds just the new instalment, so more than one key here proves
    // that the close made a new search.
    EXPECT_GT(chaves().size(), 1);
}

// The list found the title by its number: the editor still comes to the new instalment, which that
// search word leaves out, and the list keeps the word for the search at the close.
TEST_F(ParcelasTest, TheEditorComesToTheInstalmentWhateverTheListsSearchWord) {
    lista->ComboBox1->SetItemIndex(0); // Numero_Titulo
    // The word matches the source title but neither NF10-2/3 nor NF10-3/3. If the editor found its
    // new title through the list's search, it would end up with no record.
    lista->Word_Search->SetText(QStringLiteral("NF10-1/3"));
    (*dialogs)->AnswerMessage(mrYes, QStringLiteral("Confirma a criação das parcelas?"));
    (*dialogs)->AnswerMessage(mrOk, sucesso);
    gera(demo::kTituloParcelas, QStringLiteral("2"));
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();

    ASSERT_TRUE(titulo().Active());
    ASSERT_EQ(titulo().RecordCount(), 1);
    EXPECT_EQ(campo("NUMERO_TITULO").AsString(), QStringLiteral("NF10-3/3"));
    EXPECT_EQ(campo("SEQUENCIAL_TITULO_PAGAR").AsInteger(), chaveDoNumero("NF10-3/3").toInt());
    EXPECT_EQ(titulo().State(), DataSetState::Edit);
    EXPECT_EQ(lista->Word_Search->Text(), QStringLiteral("NF10-1/3"));

    // A search of the user's own opens with the word again.
    titulo().Cancel();
    lista->B_Pesquisa->Click();
    // The new instalments exist by now, but the word still selects the source alone, which shows
    // that the search uses the kept word and not the key the editor jumped to.
    EXPECT_EQ(chaves(), QList<int>{demo::kTituloParcelas});
}

TEST_F(ParcelasTest, TheLastInstalmentOfAnInvoiceTakesWhatIsLeftAndItsLastCostRowAbsorbsIt) {
    // 2.900,00 less the source and the second title, 1.000,00 each, leaves 900,00 for the third.
    // Its copied split of 600,00 and 400,00 is then 100,00 too high, and the last row drops to
    // 300,00.
    exec(QStringLiteral("UPDATE KOVRA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 2900 WHERE SEQUENCIAL_NOTA_ENTRADA = 4801"));
    (*dialogs)->AnswerMessage(mrYes).AnswerMessage(mrOk, sucesso);
    gera(demo::kTituloParcelas, QStringLiteral("2"));
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    const QVariant segunda = chaveDoNumero("NF10-2/3"), terceira = chaveDoNumero("NF10-3/3");
    EXPECT_DOUBLE_EQ(coluna(terceira, "VALOR").toDouble(), 900);
    EXPECT_EQ(rateio(segunda), (QList<double>{600, 400}));
    EXPECT_EQ(rateio(terceira), (QList<double>{600, 300})) << "the last row by key is 100,00 less";
    EXPECT_EQ(dialogo().Label7->Caption(), QStringLiteral("900,00"));
    EXPECT_EQ(rateio(demo::kTituloParcelas), (QList<double>{600, 400})) << "the source split stays";
}

TEST_F(ParcelasTest, ADuplicateNumberAtTheSecondInstalmentKeepsTheFirst) {
    // Takes the second number of the run in advance, so NF10-2/3 is created before the refusal
    // comes. The planted row needs the same supplier, kind and company as the source, because a
    // duplicate is judged on those together with the number.
    exec(
        QStringLiteral("INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
                       " SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, VALOR, CODIGO_EMPRESA_LOCAL)"
                       " VALUES (4899, 1, 10, 2, 'NF10-3/3', 5, 1)"));
    (*dialogs)->AnswerMessage(mrYes).AnswerMessage(mrOk, duplicado);
    gera(demo::kTituloParcelas, QStringLiteral("2"));
    const QVariant segunda = chaveDoNumero("NF10-2/3");
    ASSERT_TRUE(segunda.isValid());
    EXPECT_EQ(rateio(segunda), (QList<double>{600, 400})) << "the first instalment whole";
    // The one title counted is the planted 4899; a second one would mean that the refusal came
    // after the insert.
    EXPECT_EQ(titulosDoNumero("NF10-3/3"), 1);
    EXPECT_FALSE(mostrou(sucesso));
    EXPECT_EQ(dialogo().v_new_sequencial, 0);
    EXPECT_EQ(campo("SEQUENCIAL_TITULO_PAGAR").AsInteger(), demo::kTituloParcelas) << "back on the source title";

    // Run again on the same database: the first number is taken now, nothing is created.
    (*dialogs)->AnswerMessage(mrYes).AnswerMessage(mrOk, duplicado);
    // The first run kept NF10-2/3, so this one is refused at its first instalment. A repeated run
    // does not skip numbers already taken and carry on with the next free one.
    gera(demo::kTituloParcelas, QStringLiteral("2"));
    EXPECT_EQ(titulosDoNumero("NF10-2/3"), 1);
}

TEST_F(ParcelasTest, AFailureInTheSplitCopyRollsBackThatInstalmentAlone) {
    // The condition looks up the title's number, so it relies on the title being inserted before
    // its cost rows. In SQLite, RAISE(ABORT) undoes the failing statement but leaves the
    // transaction open, so the title NF10-3/3 disappears only if the dialog rolls back itself.
    exec(QStringLiteral("CREATE TRIGGER KOVRA_FIN.TR_TESTE_RECUSA_RATEIO BEFORE INSERT ON KOVRA_FIN.CUSTO_TITULO_PAGAR"
                        " WHEN (SELECT NUMERO_TITULO FROM KOVRA_FIN.TITULO_PAGAR T"
                        "        WHERE T.SEQUENCIAL_TITULO_PAGAR = NEW.SEQUENCIAL_TITULO_PAGAR) = 'NF10-3/3'"
                        " BEGIN SELECT RAISE(ABORT, 'rateio recusado'); END"));
    const QVariant valorAntes = coluna(demo::kTituloParcelas, "VALOR");
    (*dialogs)->AnswerMessage(mrYes);
    // Three are asked for so that one number lies beyond the failure: NF10-2/3 must stay, NF10-3/3
    // must be rolled back and NF10-4/3 must never be tried.
    gera(demo::kTituloParcelas, QStringLiteral("3"));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("rateio recusado"))) << erros.first().toStdString();
    const QVariant segunda = chaveDoNumero("NF10-2/3");
    EXPECT_EQ(rateio(segunda), (QList<double>{600, 400}));
    EXPECT_EQ(titulosDoNumero("NF10-3/3"), 0);
    EXPECT_EQ(titulosDoNumero("NF10-4/3"), 0);
    // Counts cost rows whose title does not exist, which would show a split row that outlived the
    // rollback of its title.
    EXPECT_EQ(
        valor(
            QStringLiteral(
                "SELECT COUNT(*) FROM KOVRA_FIN.CUSTO_TITULO_PAGAR C WHERE NOT EXISTS"
                " (SELECT 1 FROM KOVRA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR)"))
            .toInt(),
        0);
    EXPECT_FALSE(mostrou(sucesso));
    EXPECT_EQ(dialogo().v_new_sequencial, 0);
    EXPECT_EQ(campo("SEQUENCIAL_TITULO_PAGAR").AsInteger(), demo::kTituloParcelas);
    EXPECT_EQ(coluna(demo::kTituloParcelas, "VALOR"), valorAntes);
}

TEST_F(ParcelasTest, ANewTitleWithCostRowsOfItsOwnGetsNoCopiedRows) {
    // The trigger gives the new title a cost row as soon as it is inserted, before the dialog gets
    // to the split. The dialog has to notice that row and leave out its copy; otherwise the list
    // would hold 600 and 400 beside the 1000.
    exec(QStringLiteral(
        "CREATE TRIGGER KOVRA_FIN.TR_TESTE_RATEIO_PROPRIO AFTER INSERT ON KOVRA_FIN.TITULO_PAGAR"
        " WHEN NEW.NUMERO_TITULO = 'NF10-2/3'"
        " BEGIN INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
        " CODIGO_EMPENHO, VALOR) VALUES (4890, NEW.SEQUENCIAL_TITULO_PAGAR, 902, 1000); END"));
    (*dialogs)->AnswerMessage(mrYes).AnswerMessage(mrOk, sucesso);
    gera(demo::kTituloParcelas, QStringLiteral("1"));
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    EXPECT_EQ(rateio(chaveDoNumero("NF10-2/3")), QList<double>{1000});
}

TEST_F(ParcelasTest, AForecastStoresItsLocalAndEmissionOrIsRefused) {
    struct Caso {
        const char *nome;
        const char *local;
        bool emissao;
        const char *recusa; // nullptr: created
    };
    // The order matters: the refused cases come first because they store nothing. The last one
    // creates NF10-2/3, and a case after it would meet the duplicate refusal instead. The spaces
    // at the end of the messages belong to the text.
    const Caso casos[] = {
        {"sem local", "", true, "É necessário informar a Empresa Local!  "},
        {"sem emissão", "2", false, "É necessário informar data de Emissão!  "},
        {"com os dois", "2", true, nullptr},
    };
    const rtl::TDateTime emissao = EncodeDate(2027, 3, 5);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        erros.clear();
        (*dialogs)->AnswerMessage(mrYes);
        (*dialogs)->AnswerMessage(mrOk, c.recusa ? QString::fromUtf8(c.recusa) : sucesso);
        // These refusals come after the confirmation, so the script answers Yes first and then the
        // refusal. The checks on count, base date and term come before the question.
        gera(demo::kTituloParcelas, QStringLiteral("1"), [&](TF_GerarParcelasContasPagar &d) {
            d.cxRadioGroup1->SetItemIndex(1);
            d.EditEmpresaLocal->SetText(QString::fromUtf8(c.local));
            d.cxDateEdit2->SetEditValue(c.emissao ? QVariant(emissao) : QVariant());
        });
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
        const QVariant nova = chaveDoNumero("NF10-2/3");
        if (c.recusa) {
            EXPECT_FALSE(nova.isValid());
            EXPECT_EQ(dialogo().v_new_sequencial, 0);
            continue;
        }
        ASSERT_TRUE(nova.isValid());
        EXPECT_EQ(coluna(nova, "ORIGEM").toString(), QStringLiteral("P"));
        EXPECT_EQ(coluna(nova, "CODIGO_EMPRESA_LOCAL").toInt(), 2);
        EXPECT_DOUBLE_EQ(coluna(nova, "DATA_EMISSAO").toDouble(), emissao);
        // The invoice's 3.000,00 less the source's 1.000,00 leaves 2.000,00, but the forecast
        // stores the source's 1.000,00: the remainder rule does not apply to it.
        EXPECT_DOUBLE_EQ(coluna(nova, "VALOR").toDouble(), 1000) << "a forecast is never the invoice's last instalment";
    }
}

TEST_F(ParcelasTest, RefusalsBeforeAnythingIsCreated) {
    // An empty value opens no dialog (the modal script has no step for one).
    emEdicao(demo::kTituloParcelas);
    campo("VALOR").Clear();
    (*dialogs)->AnswerMessage(mrOk, QStringLiteral("Valor deve ser digitado !"));
    usuario([&] { ed().b_parcelaClick(nullptr); });
    // Drops the cleared value, so the next part starts again from the title as stored.
    titulo().Cancel();

    // An empty count.
    (*dialogs)->AnswerMessage(mrOk, QStringLiteral("Digite a quantidade de parcelas !"));
    // No Yes is scripted here, because an empty count is refused before the question.
    gera(demo::kTituloParcelas, QString());
    EXPECT_EQ(titulosDoNumero("NF10-2/3"), 0);

    // A kind that must be split whose split does not match its value.
    (*dialogs)->AnswerMessage(mrYes);
    (*dialogs)->AnswerMessage(mrOk, QString::fromUtf8("O total do rateio custo ( 0,00 ) não confere com o \n"
                                                      "valor do título ( 1.000,00 ) !"));
    // The title is worth 1.000,00 and its cost rows add up to 0,00. This check comes after the
    // question, so a Yes is scripted before the refusal. R-4702 would have been the first number
    // created.
    gera(demo::kTituloRateioObrigatorio, QStringLiteral("2"));
    EXPECT_EQ(titulosDoNumero("R-4702"), 0);
    EXPECT_EQ(dialogo().v_new_sequencial, 0);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

// The invoice's remainder for the last instalment is counted to the cent: a remainder of binary noise
// leaves the instalment its value (no title of 0,00 with cost rows of 20,00 and -20,00), and one of
// whole cents is stored as those cents.
TEST_F(ParcelasTest, TheLastInstalmentsRemainderIsCountedToTheCent) {
    struct Caso {
        const char *nome;
        double titulo, custo1, custo2, nota;
        const char *quantidade, *ultima;
        double valor;             // the last instalment's stored value, to the last bit
        QList<double> rateio;     // its cost rows by key
        const char *valorParcela; // "Valor Parcela" at the end
    };
    // In the first case three titles of 33,30 use up 99,90, and subtracting them as doubles can
    // leave a tiny rest instead of 0, which must not become a value. In the second, 1.000,00 -
    // 666,66 = 333,34, so the last row goes from 133,33 to 133,34 and the split adds up again.
    const Caso casos[] = {
        {"99,90 less three titles of 33,30 leaves nothing: the fourth keeps 33,30",
         33.3,
         20,
         13.3,
         99.9,
         "3",
         "NF10-4/3",
         33.3,
         {20, 13.3},
         "33,30"},
        {"1.000,00 less two titles of 333,33 leaves 333,34, the last row 0,01 more",
         333.33,
         200,
         133.33,
         1000,
         "2",
         "NF10-3/3",
         333.34,
         {200, 133.34},
         "333,34"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Both cases number from NF10-2/3, so without this the second would stop at the duplicate
        // refusal.
        apagaParcelas();
        notaDeParcelas(c.titulo, c.custo1, c.custo2, c.nota);
        (*dialogs)->AnswerMessage(mrYes).AnswerMessage(mrOk, sucesso);
        gera(demo::kTituloParcelas, QString::fromLatin1(c.quantidade));
        ASSERT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
        const QVariant ultima = chaveDoNumero(c.ultima);
        ASSERT_TRUE(ultima.isValid());
        // Compared exactly, not within a tolerance: the stored value must be the double nearest to
        // 333,34, and the raw result of the subtraction may differ in its last bits.
        EXPECT_EQ(coluna(ultima, "VALOR").toDouble(), c.valor);
        EXPECT_EQ(rateio(ultima), c.rateio);
        EXPECT_EQ(dialogo().Label7->Caption(), QString::fromLatin1(c.valorParcela));
        // Half a cent is the limit: a title below it would show as 0,00. The source title matches
        // the pattern too and is counted with the rest.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE 'NF10-%'"
                                       " AND VALOR < 0.005"))
                      .toInt(),
                  0);
    }
}

// The last instalment's split keeps every row between 0 and its title: where the last row cannot give
// the whole difference, the rows before it give the rest, the last first.
TEST_F(ParcelasTest, NoCopiedCostRowGoesBelowZero) {
    struct Caso {
        const char *nome;
        double nota, ultima;
        QList<double> rateio;
    };
    // The copied split starts at 1.000,00. With 2.300,00 there is 700,00 to take off: 400,00 from
    // the last row, then 300,00 from the first. With 2.100,00 it is 900,00: 400,00, then 500,00,
    // which leaves 100,00. With 2.900,00 the last row covers the 100,00 alone.
    const Caso casos[] = {
        {"2.300,00: 300,00 left; the last row gives its 400,00, the first the other 300,00", 2300, 300, {300, 0}},
        {"2.100,00: 100,00 left; the first row keeps 100,00", 2100, 100, {100, 0}},
        {"2.900,00: 900,00 left; the last row alone gives 100,00", 2900, 900, {600, 300}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        apagaParcelas();
        notaDeParcelas(1000, 600, 400, c.nota);
        (*dialogs)->AnswerMessage(mrYes).AnswerMessage(mrOk, sucesso);
        gera(demo::kTituloParcelas, QStringLiteral("2"));
        ASSERT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
        const QVariant terceira = chaveDoNumero("NF10-3/3");
        ASSERT_TRUE(terceira.isValid());
        EXPECT_EQ(coluna(terceira, "VALOR").toDouble(), c.ultima);
        EXPECT_EQ(rateio(terceira), c.rateio);
        // Instalments before the last keep the source's split unchanged, however little the
        // invoice leaves for the last one.
        EXPECT_EQ(rateio(chaveDoNumero("NF10-2/3")), (QList<double>{600, 400}));
    }
}

// A count, base date or term that gives no instalment or a due date the database cannot hold is
// refused with its message before the question, and nothing is created.
TEST_F(ParcelasTest, ARequestWithoutACountOrAValidDueDateIsRefusedBeforeTheQuestion) {
    using Prepara = std::function<void(TF_GerarParcelasContasPagar &)>;
    const Prepara nada = {};
    auto dataFixaSemBase = [](TF_GerarParcelasContasPagar &d) {
        d.QuarnoRadioGroup1->SetItemIndex(int(ModoVencimento::DataFixa));
        d.cxDateEdit1->SetEditValue(QVariant());
    };
    // Returns a function that gera calls later, inside the modal step, so the base is captured by
    // value; a reference to the parameter would be dangling by then.
    auto diaFixoDe = [](rtl::TDateTime base) {
        return [base](TF_GerarParcelasContasPagar &d) {
            d.QuarnoRadioGroup1->SetItemIndex(int(ModoVencimento::DiaFixo));
            d.cxDateEdit1->SetEditValue(base);
        };
    };
    struct Caso {
        const char *nome;
        const char *quantidade;
        Prepara prepara;
        const char *recusa;
    };
    const char *quantidade = "Digite a quantidade de parcelas !";
    const char *ate9999 = "O vencimento das parcelas não pode passar de 31/12/9999 !";
    // The limit applies to the last due date of the run, not just the first. 100.000 terms of 30
    // days are 3.000.000 days, over 8.200 years. Thirteen months from 31/12/9998 end in January
    // 10000, although the first twelve instalments would still fit.
    const Caso casos[] = {
        {"a count of 0", "0", nada, quantidade},
        {"a count below 0", "-3", nada, quantidade},
        {"Data Fixa with its base date cleared", "2", dataFixaSemBase, "Digite a data base das parcelas !"},
        {"Projeção Dias with a negative Prazo", "2",
         [](TF_GerarParcelasContasPagar &d) { d.Edit2->SetText(QStringLiteral("-30")); },
         "O prazo das parcelas não pode ser negativo !"},
        {"Projeção Dias of 30 days 100.000 times", "100000",
         [](TF_GerarParcelasContasPagar &d) { d.Edit2->SetText(QStringLiteral("30")); }, ate9999},
        {"Dia Fixo from 31/12/9999", "1", diaFixoDe(EncodeDate(9999, 12, 31)), ate9999},
        {"Dia Fixo from 31/12/9998, 13 months", "13", diaFixoDe(EncodeDate(9998, 12, 31)), ate9999},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        (*dialogs)->ClearRecords();
        (*dialogs)->AnswerMessage(mrOk, QString::fromUtf8(c.recusa));
        gera(demo::kTituloParcelas, QString::fromLatin1(c.quantidade), c.prepara);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
        // One record means that the refusal was the only message: had the confirmation been asked
        // as well, there would be two. The records are cleared for each case so that this count
        // holds.
        ASSERT_EQ((*dialogs)->Records().size(), 1u) << "nothing asked besides the refusal";
        EXPECT_EQ((*dialogs)->Records().front().icon, icone(kf::ui::TMsgDlgType::mtError));
        EXPECT_EQ(titulosDoNumero("NF10-2/3"), 0);
        EXPECT_EQ(dialogo().v_new_sequencial, 0);
    }

    // The last day the database holds is a due date like any other.
    (*dialogs)->AnswerMessage(mrYes).AnswerMessage(mrOk, sucesso);
    // Twelve months from 31/12/9998 end exactly on 31/12/9999, one month short of the refused
    // case. The counter runs from 2 to 13, which is why the last title is NF10-13/3.
    gera(demo::kTituloParcelas, QStringLiteral("12"), diaFixoDe(EncodeDate(9998, 12, 31)));
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(coluna(chaveDoNumero("NF10-13/3"), "DATA_VENCIMENTO").toDouble(), EncodeDate(9999, 12, 31));
}

// The title sequence starts above the demo database's own keys: a new instalment never takes one.
TEST_F(ParcelasTest, AnInstalmentsKeyIsAboveEveryDemoTitlesKey) {
    // Checks the premise before anything is created: with a demo key of 100000 or more, the check
    // at the end would no longer tell a key from the sequence from a demo one.
    EXPECT_LT(valor(QStringLiteral("SELECT MAX(SEQUENCIAL_TITULO_PAGAR) FROM KOVRA_FIN.TITULO_PAGAR")).toInt(), 100000);
    (*dialogs)->AnswerMessage(mrYes).AnswerMessage(mrOk, sucesso);
    gera(demo::kTituloParcelas, QStringLiteral("1"));
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    EXPECT_GE(chaveDoNumero("NF10-2/3").toInt(), 100000);
}

// 10,000 instalments of the invoice title, each with its two copied cost rows: the cost rows' keys
// start above the demo's own (the sequence began at 1000, below cost row 4903, and the run stopped after
// 1,900 instalments on a UNIQUE error).
TEST_F(ParcelasTest, TenThousandInstalmentsAreCreatedWithTheirSplit) {
    (*dialogs)->AnswerMessage(mrYes, QStringLiteral("Confirma a criação das parcelas?"));
    (*dialogs)->AnswerMessage(mrOk, sucesso);
    gera(demo::kTituloParcelas, QStringLiteral("10000"));
    ASSERT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    const QString geradas = QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM KOVRA_FIN.TITULO_PAGAR"
                                           " WHERE NUMERO_TITULO LIKE 'NF10-%' AND SEQUENCIAL_TITULO_PAGAR <> 4801");
    // Counted in the database, since the success message alone would not show a gap. The source is
    // number 1, so 10.000 more end at NF10-10001/3, and two cost rows each make 20.000.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(geradas)).toInt(), 10000);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.CUSTO_TITULO_PAGAR"
                                   " WHERE SEQUENCIAL_TITULO_PAGAR IN (%1)")
                        .arg(geradas))
                  .toInt(),
              20000);
    const QVariant ultima = chaveDoNumero("NF10-10001/3");
    ASSERT_TRUE(ultima.isValid());
    EXPECT_EQ(rateio(ultima).size(), 2);
}

TEST_F(ParcelasTest, TheDialogsControlsFollowModeAndOrigin) {
    foundation::CriaPesquisaGlobal2(lista);
    // Frees the search form in a destructor, so it is also released when an assertion leaves the
    // test early. A call at the end of the test would be skipped then.
    struct Libera {
        ~Libera() { foundation::LiberaPesquisaGlobal2(); }
    } libera;
    emEdicao(demo::kTituloParcelas);
    modal->Then([&](kf::ui::Form &f) {
        auto &d = static_cast<TF_GerarParcelasContasPagar &>(f);
        EXPECT_EQ(d.Edit1->Text(), QStringLiteral("1"));
        EXPECT_EQ(d.Label7->Caption(), QStringLiteral("1.000,00"));
        EXPECT_EQ(d.QuarnoRadioGroup1->ItemIndex(), int(ModoVencimento::ProjecaoDias));
        EXPECT_FALSE(d.Panel2->Visible());
        struct Modo {
            int item;
            bool base, prazo, dia;
        };
        // Each mode shows exactly one of the three inputs. All three are checked on each change,
        // so an input left visible from the mode before is caught as well.
        for (const Modo &m : {Modo{0, true, false, false}, Modo{1, false, false, true}, Modo{2, false, true, false}}) {
            SCOPED_TRACE(m.item);
            d.QuarnoRadioGroup1->SetItemIndex(m.item);
            EXPECT_EQ(d.cxDateEdit1->Visible(), m.base);
            EXPECT_EQ(d.Edit2->Visible(), m.prazo);
            EXPECT_EQ(d.edtDiaFixo->Visible(), m.dia);
        }
        d.cxRadioGroup1->SetItemIndex(1);
        EXPECT_TRUE(d.Panel2->Visible());
        // Choosing the forecast origin fills the panel from the title being edited: local company,
        // its name and the emission date. The user changes these values rather than typing them
        // from nothing.
        EXPECT_EQ(d.EditEmpresaLocal->Text(), campo("CODIGO_EMPRESA_LOCAL").AsString());
        EXPECT_EQ(d.Label_RazaoLocal->Caption(), campo("RAZAO_SOCIAL_LOCAL").AsString());
        EXPECT_DOUBLE_EQ(d.cxDateEdit2->EditValue().toDouble(), campo("DATA_EMISSAO").AsFloat());
        // F3 in "Local" presses the company search; the company picked there is shown by name.
        modal->Then([](kf::ui::Form &p) {
            auto &pesquisa = static_cast<foundation::TF_PesquisaGlobal2 &>(p);
            EXPECT_FALSE(pesquisa.Query->Locate(QString::fromUtf8("Código Empresa"), 3))
                << "company 3 is not permitted";
            // A failed assertion here leaves just this inner step, not the test, so OK would not
            // be pressed and the checks on company 2 further down would fail as a consequence.
            ASSERT_TRUE(pesquisa.Query->Locate(QString::fromUtf8("Código Empresa"), 2));
            pesquisa.B_OK->Click();
        });
        kf::ui::Word f3 = 114;
        // The handler opens the company search modally and returns once the inner step has pressed
        // its OK, so the picked code and name can be checked straight after it.
        d.EditEmpresaLocalKeyDown(d.EditEmpresaLocal, f3, {});
        EXPECT_EQ(d.EditEmpresaLocal->Text(), QStringLiteral("2"));
        EXPECT_EQ(
            d.Label_RazaoLocal->Caption(),
            valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM KOVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2")).toString());
        d.cxRadioGroup1->SetItemIndex(0);
        EXPECT_FALSE(d.Panel2->Visible());
        // OK was never pressed in this dialog, so the case creates no titles and needs no scripted
        // messages.
        f.SetModalResult(mrCancel);
    });
    EXPECT_TRUE(usuario([&] { ed().b_parcelaClick(nullptr); })) << erros.join(u'|').toStdString();
}

} // namespace
} // namespace kf::payables::testing
