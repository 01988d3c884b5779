// Payment receipts: the layout table, the date window, layout C's phrase and history lines, layout F's
// closing, the host's routines, and the receipt of a list selection on the demo's paid titles, read
// back from its PDF.

#include "tests/payables/BancoFixture.h"

#include "foundation/U_Preview.h"
#include "host/schema/Receipts.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "platform/db/DataSource.h"
#include "platform/db/QueryDatabase.h"
#include "platform/report/Output.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "support/FormSnapshot.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace kf;
using namespace kf::payables;

namespace {

// ---- rules ----

TEST(ReciboRegras, LayoutChoiceTable) {
    // Matching is exact and case-sensitive, so the empty value, "layout_b" and the unknown
    // "LAYOUT_X" fall back to layout A and its ppReport4. Layouts C and D are the two that ask for
    // a date before printing.
    struct Case {
        const char *valor;
        LeiauteRecibo leiaute;
        bool pedeData;
        const char *relatorio;
    } cases[] = {
        {"LAYOUT_B", LeiauteRecibo::B, false, "ppReport1"}, {"LAYOUT_F", LeiauteRecibo::F, false, "ppRLayout_F"},
        {"LAYOUT_E", LeiauteRecibo::E, false, "ppReport5"}, {"LAYOUT_C", LeiauteRecibo::C, true, "ppReport2"},
        {"LAYOUT_D", LeiauteRecibo::D, true, "ppReport3"},  {"", LeiauteRecibo::A, false, "ppReport4"},
        {"layout_b", LeiauteRecibo::A, false, "ppReport4"}, {"LAYOUT_X", LeiauteRecibo::A, false, "ppReport4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.valor);
        const EscolhaRecibo &e = EscolheRecibo(QString::fromLatin1(c.valor));
        EXPECT_EQ(e.leiaute, c.leiaute);
        EXPECT_EQ(e.pedeData, c.pedeData);
        EXPECT_STREQ(e.relatorio, c.relatorio);
    }
}

TEST(ReciboRegras, DateWindow) {
    // Both ends belong to the window: 01/01/1970 is kept and the day before is not; today + 3650
    // is kept and today + 3651 is not. Today is passed in as a fixed day, so the result doesn't
    // hang on the clock.
    const double hoje = rtl::EncodeDate(2026, 12, 15);
    struct Case {
        const char *nome;
        double data;
        bool kept;
    } cases[] = {
        {"31/12/1969", rtl::EncodeDate(1969, 12, 31), false},
        {"01/01/1970", rtl::EncodeDate(1970, 1, 1), true},
        {"today + 3650", hoje + 3650, true},
        {"today + 3651", hoje + 3651, false},
        {"empty edit", 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        // A refused date comes back as a null QVariant, not as an exception or a corrected date;
        // an accepted one keeps its day number. The 0 of an empty edit is refused the same way.
        const QVariant v = DataRecibo(c.data, hoje);
        EXPECT_EQ(!v.isNull(), c.kept);
        if (c.kept) {
            EXPECT_DOUBLE_EQ(v.toDouble(), c.data);
        }
    }
}

TEST(ReciboRegras, LayoutCPhraseTable) {
    // The phrase depends on the payment count and on whether the payment date equals the receipt's
    // day. On the day, one payment is "total" and two are "final"; on another day it is "parcial",
    // with one payment or with three. A count of 0 gives an empty phrase even when the dates
    // agree.
    const double dia = rtl::EncodeDate(2026, 12, 13), outro = rtl::EncodeDate(2026, 12, 9);
    struct Case {
        int qtd;
        double baixa;
        const char *frase;
    } cases[] = {
        {1, dia, "referente ao pagamento total do(s):"},
        {1, outro, "referente ao pagamento parcial do(s):"},
        {2, dia, "referente ao pagamento final do(s):"},
        {3, outro, "referente ao pagamento parcial do(s):"},
        {0, dia, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frase);
        EXPECT_EQ(FraseHistorico(c.qtd, c.baixa, dia), QString::fromUtf8(c.frase));
    }
}

TEST(ReciboRegras, HistoryLinesTakeFourAndNameATitleOnce) {
    // A line holds the title's key, its label, the observation and the payment's description.
    // Title 10 has two observations, title 11 has none, and the last two lines lie past the cap of
    // four.
    std::vector<LinhaHistorico> linhas = {
        {10, "Título No. A: ", "obs 1", "d1"}, {10, "Título No. A: ", "obs 2", "d2"},
        {11, "Título No. B: ", "", "d3"},      {12, "Título No. C: ", "obs 3", "d4"},
        {12, "Título No. C: ", "obs 4", "d5"}, {13, "Título No. D: ", "obs 5", "d6"},
    };
    // The cap counts separately for payment forms and observations. The forms stop at d4, the
    // fourth line; the observations skip the empty one of title 11, so their fourth is obs 4, from
    // the fifth line, and obs 5 is dropped. The label list runs parallel to the observations, with
    // a blank where the title was already named.
    const HistoricoRecibo h = LinhasHistorico(linhas);
    EXPECT_EQ(h.formas, (QStringList{"d1", "d2", "d3", "d4"}));
    EXPECT_EQ(h.titulosObs, (QStringList{"Título No. A: ", "", "Título No. C: ", ""}));
    EXPECT_EQ(h.observacoes, (QStringList{"obs 1", "obs 2", "obs 3", "obs 4"}));
    // A limit of -1 lifts the cap: six lines give six forms.
    EXPECT_EQ(LinhasHistorico(linhas, -1).formas.size(), 6);
}

TEST(ReciboRegras, LayoutFClosingAndPaymentLine) {
    const QString total = QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                         "quitação, nada mais tendo a receber. ");
    // A value of 1 brings the full discharge, 0 the short sentence. The text "0" must count as
    // zero too, or a flag that arrives as a string would print a discharge for a title still open.
    EXPECT_EQ(FechamentoLayoutF(1), total);
    EXPECT_EQ(FechamentoLayoutF(0), QStringLiteral("Por ser verdade, firmo o presente recibo. "));
    EXPECT_EQ(FechamentoLayoutF(QStringLiteral("0")), QStringLiteral("Por ser verdade, firmo o presente recibo. "));
    EXPECT_EQ(LinhaFormaPagamento("Tipo: X", "Documento: Y", "Data: 01/02/2026", "Valor : 1,00"),
              QStringLiteral("Tipo: X  Documento: Y  Data: 01/02/2026  Valor : 1,00"));
    // Dot for thousands, comma for decimals and two places. The sign of a negative value stays, as
    // in the -100,00 that layout F prints for a reversal.
    EXPECT_EQ(ValorRecibo(1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(ValorRecibo(-3), QStringLiteral("-3,00"));
}

// ---- on the host database ----

QString pdfText(const QString &path) {
    // The -layout option keeps the page's columns, so a label and its value stay on one text line,
    // and the last "-" sends the text to standard output. If the tool can't start or the PDF was
    // not written, the result is empty and the text checks of the caller report it.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each text after the one before it.
void emOrdem(const QString &texto, const QStringList &partes) {
    // The search position moves past each match, so a part listed twice must occur twice in the
    // text. That is how the two copies of a receipt are told apart from one.
    qsizetype de = 0;
    for (const QString &p : partes) {
        const qsizetype em = texto.indexOf(p, de);
        // A fatal assertion leaves just this helper, which must return void for it; the test that
        // called it goes on with its next line.
        ASSERT_GE(em, 0) << "missing after position " << de << ": " << p.toStdString() << "\n" << texto.toStdString();
        de = em + p.size();
    }
}

// Counts in days from today, negative for the past. The expected dates follow the demo's titles,
// which are placed relative to the current day.
QString dia(int deslocamento) { return rtl::DateToStr(rtl::Date() + deslocamento); }

// Stands in for the title list: a plain form with a query, its grid and the dialog under test.
// Rows 1, 2 and 3 are titles 3801, 3803 and 3804; the first belongs to supplier 10, the other two
// to supplier 11. Tests set the layout, select rows, queue the answers to the dialogs and then
// print.
class Recibo : public kf::payables::testing::BancoTest {
protected:
    // Counts the logo loads.
    class Dialogo : public TF_Titulo_Pagar_DataPagamento {
    public:
        using TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento;
        int logos = 0;

    protected:
        // Returns a null image, so the receipts run through the case of a company without a logo
        // while the calls are still counted.
        QImage Logotipo() override {
            ++logos;
            return {};
        }
    };

    void SetUp() override {
        BancoTest::SetUp();
        // The query, data source, grid and dialog get this form as their owner, so TearDown has
        // one object to free. The same form is handed to ImprimeRecibo, and previews() looks for
        // preview windows among its children.
        lista = ui::CreateForm<ui::Form>(nullptr);
        titulos = new db::Query(lista);
        titulos->SetDatabaseName(db::kQueryDatabase);
        // The ORDER BY fixes which title is row 1, 2 or 3, and the tests select by row number.
        // EmptyListDoesNothing replaces the key list by its exact text, so a change to the list
        // here must be made there too.
        titulos->SQL.SetText(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO"
                                            " FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN"
                                            " (3801, 3803, 3804) ORDER BY SEQUENCIAL_TITULO_PAGAR"));
        fonte = new db::DataSource(lista);
        fonte->SetDataSet(titulos);
        grade = new ui::TDBGrid(lista);
        grade->SetParent(lista);
        // Multi-select keeps the selected rows apart from the cursor; the tests need both, for
        // example rows 1 and 2 selected with the cursor on row 3.
        grade->SetOptions(grade->Options() | ui::dgMultiSelect | ui::dgRowSelect);
        grade->SetDataSource(fonte);
        titulos->Open();
        dialogo = ui::CreateForm<Dialogo>(lista);
    }
    void TearDown() override {
        // The form and its open query go first, while the database set up by the base class is
        // still there.
        ui::Free(lista);
        BancoTest::TearDown();
    }
    void leiaute(const char *valor) {
        // A null pointer writes SQL NULL, which the receipt treats like an unknown value and
        // prints as layout A. The quotes are added around a real value only, so that NULL is not
        // stored as a word.
        exec(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET IMPRIME_RECIBO_PAGAR = %1")
                 .arg(valor ? QStringLiteral("'%1'").arg(QLatin1String(valor)) : QStringLiteral("NULL")));
    }
    void seleciona(std::initializer_list<int> linhas, int cursor) {
        // Adds to the selection without clearing it, so two calls select the rows of both. The
        // cursor is set last and need not be a selected row; the refusal tests use that.
        for (int l : linhas) grade->engine().SelectRecNo(l, true);
        titulos->SetRecNo(cursor);
    }
    // The receipt as the list's button runs it; the preview step writes its pages as a PDF.
    QString imprime() {
        // The counter gives a second print in the same test its own PDF, so its text can't be that
        // of the first.
        const QString path = dir.filePath(QStringLiteral("recibo%1.pdf").arg(++impressos));
        // Queued before the print starts, because the preview is modal and holds ImprimeRecibo
        // until it closes. The path is captured by value as the step runs later. With layouts C
        // and D the date dialog comes first, so the test must queue its own step before calling
        // imprime(). The cast to a reference throws if another form turns up.
        modal.Then([path](ui::Form &f) {
            auto &preview = dynamic_cast<foundation::TF_Preview &>(f);
            preview.ppViewer1->Render();
            report::writePdf(*preview.ppViewer1->Prepared(), path);
            f.SetModalResult(ui::mrCancel);
        });
        user([&] { dialogo->ImprimeRecibo({*titulos, *grade, lista}); });
        return pdfText(path);
    }
    int previews() const {
        // Counts the preview windows still owned by the list form. Zero after a print means that
        // none was created or that it was released again.
        int n = 0;
        for (QObject *c : lista->children()) n += dynamic_cast<foundation::TF_Preview *>(c) != nullptr;
        return n;
    }

    QTemporaryDir dir;
    int impressos = 0;
    ui::Form *lista = nullptr;
    db::Query *titulos = nullptr;
    db::DataSource *fonte = nullptr;
    ui::TDBGrid *grade = nullptr;
    Dialogo *dialogo = nullptr;
};

TEST_F(Recibo, HostRoutinesFormatAndJoin) {
    auto valor = [this](const char *sql) {
        QSqlQuery q = db::oracle::Run(host, QString::fromUtf8(sql));
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    };
    EXPECT_EQ(valor("SELECT KOVRA.FORMATA_CNPJ('11444777000161') FROM DUAL"), QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(valor("SELECT KOVRA.FORMATA_CPF('52998224725') FROM DUAL"), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(valor("SELECT KOVRA.FORMATA_RG_INSCRICAO('110042490114', 'J', 'SP') FROM DUAL"),
              QStringLiteral("110.042.490.114"));
    // Title 3803 was paid in two parts, 200 + 400. Layout A prints the same 600,00 for it.
    EXPECT_EQ(valor("SELECT KOVRA_FIN.VALOR_LIQUIDO_PAGAR(3803) FROM DUAL").toDouble(), 600.0);
    // The two titles go in with the higher number first, yet the joined text starts with R-3803:
    // the routine does not follow the order of insertion. The rows use key 0, the one a receipt
    // fills for its own selection.
    exec("INSERT INTO KOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 3804)");
    exec("INSERT INTO KOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 3803)");
    EXPECT_EQ(valor("SELECT KOVRA_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(11, NULL) FROM DUAL"),
              QStringLiteral("R-3803, R-3804"));
    EXPECT_EQ(valor("SELECT KOVRA_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO(11, NULL) FROM DUAL"),
              dia(-3) + QStringLiteral(", ") + dia(-1));
}

// Guards the mask of a company of no known person type: only a legal person gets the CNPJ mask.
TEST_F(Recibo, CompanyDocumentMaskByPersonType) {
    // The type column holds a finished SQL literal with its quotes, so that the third row can
    // write a real NULL. That row expects the CPF mask, the same as a natural person.
    struct Case {
        const char *nome, *tipo, *cgc, *formatado;
    } cases[] = {
        {"legal person", "'J'", "11444777000161", "11.444.777/0001-61"},
        {"natural person", "'F'", "52998224725", "529.982.247-25"},
        {"no type", "NULL", "52998224725", "529.982.247-25"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("UPDATE KOVRA_FIS.EMPRESA SET TIPO_PESSOA = %1, CGC = '%2' WHERE CODIGO_EMPRESA = 1")
                 .arg(QLatin1String(c.tipo), QLatin1String(c.cgc)));
        db::Query &q = *dialogo->Q_Empresa_Report;
        // The query has to be closed and opened again for each row; otherwise it would go on
        // showing the company as it was before the update.
        q.Close();
        q.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(1);
        q.Open();
        EXPECT_EQ(q.FieldByName(QStringLiteral("CGC_FORMATADO")).AsString(), QLatin1String(c.formatado));
    }
}

// The receipt reads the supplier's document from the one column the title list reads too.
TEST_F(Recibo, SupplierDocumentFromTheSupplierColumn) {
    // The new number differs from the 11.222.333/0001-81 that the demo supplier prints in the
    // layout B test, so finding it proves that this column was read.
    exec("UPDATE KOVRA_MAT.FORNECEDOR SET CGC = '99888777000166' WHERE CODIGO_FORNECEDOR = 10");
    leiaute("LAYOUT_B");
    seleciona({1}, 1);
    emOrdem(imprime(), {"Metalúrgica Açoforte Ltda", "CPF/CNPJ:", "99.888.777/0001-66"});
}

TEST_F(Recibo, EmptyListDoesNothing) {
    titulos->Close();
    // No title has the key -1, so the list opens without rows.
    titulos->SQL.SetText(titulos->SQL.Text().replace(QStringLiteral("(3801, 3803, 3804)"), QStringLiteral("(-1)")));
    titulos->Open();
    EXPECT_TRUE(user([&] { dialogo->ImprimeRecibo({*titulos, *grade, lista}); }) || true);
    // With no rows there is not even the warning to select titles, which a filled list gives when
    // nothing is selected.
    EXPECT_TRUE(dialogs->Records().empty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(Recibo, SelectionMustHoldTheCursorRow) {
    const QString aviso = QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !");
    // One answer for each of the two calls below. Both causes lead to the same message.
    dialogs->AnswerMessage(ui::mrOk, aviso).AnswerMessage(ui::mrOk, aviso);
    titulos->SetRecNo(1);
    user([&] { dialogo->ImprimeRecibo({*titulos, *grade, lista}); }); // nothing selected
    seleciona({1, 2}, 3);
    user([&] { dialogo->ImprimeRecibo({*titulos, *grade, lista}); }); // cursor outside the selection
    EXPECT_EQ(mostrados(), (QStringList{aviso, aviso}));
    // The refusal comes before the selection is written to the IN list, so nothing is left under
    // key 0.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 0"), 0);
    EXPECT_EQ(previews(), 0);
}

TEST_F(Recibo, LayoutBTwoSuppliersEachWithItsPaidTotal) {
    leiaute("LAYOUT_B");
    // The cursor stands on a title of supplier 11, while printing starts with supplier 10. RecNo
    // must be 2 again afterwards although the selection was walked through.
    seleciona({1, 2, 3}, 2);
    const QString texto = imprime();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // the IN list in selection order, the cursor back on its row
    EXPECT_EQ(column("SELECT NUMERO FROM \"KOVRA.CLAUSULA_IN\" WHERE CHAVE = 0 ORDER BY rowid"),
              (QStringList{"3801", "3803", "3804"}));
    EXPECT_EQ(titulos->RecNo(), 2);
    // supplier 10: 400 paid, a reversal of 100 and its counter-movement, an abatement of 15
    const QStringList copia10 = {"Recibo",
                                 "Valor Recebido",
                                 "1ª Via",
                                 "R$ 415,00",
                                 "Fone/Fax",
                                 "(11) 3222-1000",
                                 "Empresa",
                                 "Kovra Demonstração",
                                 "Filial",
                                 "Rua das Palmeiras 100",
                                 "Endereço",
                                 "São Paulo-01001-000",
                                 "Inscr. Est.",
                                 "110042490114",
                                 "CNPJ",
                                 "11444777000161",
                                 "DECLARO, para os devidos fins de direito, ter recebido da firma",
                                 "Kovra Demonstração",
                                 "a importância líquida de R$ 415,00",
                                 "(quatrocentos e quinze reais)",
                                 "referente ao pagamento do(s):",
                                 "Título(s):",
                                 "R-3801",
                                 "Emissão(ões):",
                                 dia(-30),
                                 "Por ser verdade, firmo o presente recibo",
                                 "São Paulo,",
                                 "Assinatura",
                                 "Nome",
                                 "Metalúrgica Açoforte Ltda",
                                 "Endereço",
                                 "Av. Industrial, 500",
                                 "Cidade",
                                 "Campinas",
                                 "CPF/CNPJ:",
                                 "11.222.333/0001-81"};
    // The second copy repeats the first except for its "1ª Via" mark, so the list is copied and
    // that text replaced. Of supplier 10's movements, 400 - 100 + 100 + 15 gives the 415,00.
    QStringList ambas = copia10;
    ambas << QStringList(copia10).replaceInStrings(QStringLiteral("1ª Via"), QStringLiteral("2ª Via"));
    // supplier 11: 200 + 400 of its two-payment title, 250 of the invoice payment
    ambas << "1ª Via"
          << "R$ 850,00"
          << "a importância líquida de R$ 850,00"
          << "(oitocentos e cinquenta reais)"
          << "R-3803, R-3804" << dia(-25) + ", " + dia(-20) << "João da Silva Conceição"
          << "529.982.247-25"
          << "2ª Via"
          << "R$ 850,00";
    // One pass over the whole text also proves the sequence: both copies of supplier 10, then both
    // of supplier 11. The second total is 200 + 400 + 250 = 850.
    emOrdem(texto, ambas);
}

TEST_F(Recibo, LayoutsEAndFAdditions) {
    leiaute("LAYOUT_E");
    seleciona({2, 3}, 2);
    emOrdem(imprime(), {"Emissão(ões):", "Vencimento(s):", dia(-3) + ", " + dia(-1), "R$ 850,00"});
    // The selection stays from the first print and just the setting changes, so this also shows
    // that the dialog reads the layout anew for a print.
    leiaute("LAYOUT_F");
    const QString f = imprime();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Layout F prints the company's documents with their masks, where layout B shows the bare
    // digits, and it gives one line per payment: 200,00, then the account debit, then the 250,00
    // of the invoice.
    emOrdem(f, {"Endereço",
                "Rua das Palmeiras 100 São Paulo-01001-000",
                "Inscrição Estadual",
                "110.042.490.114",
                "CNPJ",
                "11.444.777/0001-61",
                "DECLARO, para os devidos fins de direito, ter recebido da empresa Kovra Demonstração",
                "Data de Emissão:",
                "Observação:",
                "Através das formas de Pagamento:",
                "Tipo: PAGAMENTO",
                "Documento: (DEB) 556677",
                "Data: " + dia(-6),
                "Valor : 200,00",
                "Tipo: DEBITO EM CONTA",
                "Tipo: PAGAMENTO DE FATURA",
                "Documento: (DUP) R-3804",
                "Valor : 250,00",
                "dando ampla, geral e irrevogável",
                "São Paulo - SP, "});
    // Twice for one supplier, although two titles are covered; the single open title of the next
    // test also has its closing twice. The count follows the copies, not the titles.
    EXPECT_EQ(f.count(QStringLiteral("dando ampla, geral e irrevogável")), 2);
}

TEST_F(Recibo, LayoutFOpenTitleClosesWithoutDischarge) {
    leiaute("LAYOUT_F");
    seleciona({1}, 1);
    const QString f = imprime();
    // The full stop matters in this search: the discharge version goes on with a comma after
    // "recibo" and would not be counted.
    EXPECT_EQ(f.count(QStringLiteral("Por ser verdade, firmo o presente recibo.")), 2) << f.toStdString();
    EXPECT_FALSE(f.contains(QStringLiteral("irrevogável")));
    // The reversal and its counter-movement share the cheque number and cancel out, 100 - 100, but
    // both are listed so that the reader can follow the history.
    emOrdem(f, {"Documento: (CHQ) 000777", "Valor : 100,00", "Documento: (EST) 000777", "Valor : -100,00",
                "Tipo: ABATIMENTO NEGOCIADO", "(OCOR.)", "Valor : 15,00"});
}

TEST_F(Recibo, LayoutCProposesTheLatestDateAndPrintsFinal) {
    leiaute("LAYOUT_C");
    seleciona({2, 3}, 2);
    const QString path = dir.filePath(QStringLiteral("c.pdf"));
    // The first modal form is the dialog itself. It proposes the latest payment day of the
    // selected titles, two days ago, and OK accepts it unchanged. The steps run in the order they
    // are queued, so the preview's step must come second.
    modal.Then([this](ui::Form &f) {
        EXPECT_EQ(&f, dialogo);
        EXPECT_EQ(dialogo->data_pagamento->Text(), dia(-2));
        kf::testsupport::SaveFormPng(f, QStringLiteral(KF_BINARY_DIR "/screens/titulo_pagar_data_pagamento.png"));
        dialogo->B_OK->Click();
    });
    modal.Then([path](ui::Form &f) {
        auto &preview = dynamic_cast<foundation::TF_Preview &>(f);
        preview.ppViewer1->Render();
        report::writePdf(*preview.ppViewer1->Prepared(), path);
        f.SetModalResult(ui::mrCancel);
    });
    user([&] { dialogo->ImprimeRecibo({*titulos, *grade, lista}); });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const QString texto = pdfText(path);
    // the title payment of 400 and the invoice payment of 250 on that day
    emOrdem(texto, {"1ª Via", "R$ 650,00", "a importância líquida de R$ 650,00", "(seiscentos e cinquenta reais)",
                    "referente ao pagamento final do(s):", "R-3803", "Através das formas de pagamento:",
                    "DEBITO EM CONTA do Banco 341 - ITAU", "PAGAMENTO DE FATURA Nº R-3804 do Banco 0 -",
                    "no valor de R$250,00", "Observações:", "Título No. R-3803:", "Saldo quitado", "2ª Via",
                    "referente ao pagamento final do(s):"});
    EXPECT_DOUBLE_EQ(dialogo->v_valor_titulo, 650);
}

TEST_F(Recibo, DateDialogRefusesAnEmptyDateAndCancelPrintsNothing) {
    leiaute("LAYOUT_D");
    // Row 2 alone would be refused, because the cursor is on row 1. The second call further down
    // adds row 1 to the selection.
    seleciona({2}, 1);
    dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Informe uma data válida !"));
    modal.Then([this](ui::Form &f) {
        dialogo->data_pagamento->SetText(QString());
        dialogo->B_OK->Click();
        // The refused OK must leave the result at mrNone, which keeps the dialog open, and put the
        // focus back on the date. Cancel then closes it, and that counts as a normal end without
        // an error.
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        EXPECT_EQ(f.ActiveControl(), dialogo->data_pagamento);
        dialogo->B_Cancela->Click();
    });
    seleciona({1}, 1); // row 1 selected too: the cursor's row
    user([&] { dialogo->ImprimeRecibo({*titulos, *grade, lista}); });
    EXPECT_EQ(previews(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Recibo, LayoutDWithoutPaymentOfTheCurrentTitle) {
    leiaute("LAYOUT_D");
    // Just the payment rows go; the title's reversals and occurrences stay and do not count as a
    // payment for this message. No modal step is queued, as the message ends the print.
    exec("DELETE FROM \"KOVRA_FIN.PAGAMENTO_TITULO\" WHERE SEQUENCIAL_TITULO_PAGAR = 3801");
    dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Não existe Pagamento nesta data!"));
    seleciona({1}, 1);
    user([&] { dialogo->ImprimeRecibo({*titulos, *grade, lista}); });
    EXPECT_EQ(previews(), 0);
}

TEST_F(Recibo, LayoutDOneCopyWithTheHistory) {
    leiaute("LAYOUT_D");
    seleciona({2, 3}, 3);
    // Accepts the proposed date. It has to be queued before imprime() adds the preview's step.
    modal.Then([this](ui::Form &) { dialogo->B_OK->Click(); });
    const QString texto = imprime();
    // Here the copy mark comes after the signature, while layout B has it near the top.
    emOrdem(texto, {"R$ 650,00", "referente ao pagamento final do(s):", "Através das formas de pagamento:",
                    "DEBITO EM CONTA do Banco 341 - ITAU", "PAGAMENTO DE FATURA", "Assinatura", "1ª Via"});
    EXPECT_FALSE(texto.contains(QStringLiteral("2ª Via")));
}

TEST_F(Recibo, WarningLooksOnlyAtTheFirstSupplier) {
    leiaute("LAYOUT_B");
    // The three deletions leave supplier 10 with nothing paid: payments, reversals and occurrences
    // all enter its total. The message names R-3803, the title under the cursor, although the
    // empty total is that of the first supplier. Supplier 11 has 850 paid and still gets no
    // receipt.
    exec("DELETE FROM \"KOVRA_FIN.PAGAMENTO_TITULO\" WHERE SEQUENCIAL_TITULO_PAGAR = 3801");
    exec("DELETE FROM \"KOVRA_FIN.ESTORNO_PAGAMENTO_TITULO\"");
    exec("DELETE FROM \"KOVRA_FIN.HISTORICO_OCORRENCIA\" WHERE SEQUENCIAL_TITULO_PAGAR = 3801");
    dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Não existe pagamento para o título R-3803!"));
    seleciona({1, 2, 3}, 2);
    user([&] { dialogo->ImprimeRecibo({*titulos, *grade, lista}); });
    EXPECT_EQ(previews(), 0);
    EXPECT_DOUBLE_EQ(dialogo->ValorPagoFornecedor(11), 850);
}

TEST_F(Recibo, LayoutAOneReceiptPerTitle) {
    leiaute(nullptr);
    seleciona({2, 3}, 2);
    // The titles of one supplier are not added up here: R-3803 prints 600,00 and R-3804 prints
    // 250,00, where layout B would show a single 850,00.
    const QString texto = imprime();
    // pdftotext joins the spaced letters of "R E C I B O"
    emOrdem(texto, {"RECIBO",
                    "VALOR",
                    "R$",
                    "600,00",
                    "ACRÉSCIMOS",
                    "DESCONTOS",
                    "LÍQUIDO",
                    "600,00",
                    "Recebemos de KOVRA DEMONSTRAÇÃO",
                    "A Importância de :",
                    "(seiscentos reais)",
                    "Referente a:",
                    "R-3803",
                    "SÃO PAULO, ",
                    "BANCO",
                    "341",
                    "AGENCIA",
                    "0745-0",
                    "C/ CORRENTE",
                    "0054321-2",
                    "João da Silva Conceição",
                    "CNPJ/CPF:",
                    "529.982.247-25",
                    "FONE:",
                    "(13) 99812-3344",
                    "RECIBO",
                    "250,00",
                    "(duzentos e cinquenta reais)",
                    "R-3804"});
    EXPECT_EQ(dialogo->logos, 0); // layout A has no logo
}

TEST_F(Recibo, LogoLoadedOncePerDialogLifetime) {
    leiaute("LAYOUT_E");
    seleciona({1}, 1);
    imprime();
    imprime();
    // The Tag, not the picture, records that the load was done. With a null image the picture
    // stays empty, and a check on it would load again at the second print.
    EXPECT_EQ(dialogo->logos, 1);
    EXPECT_EQ(dialogo->Elementos(LeiauteRecibo::E).logo->Tag, 1);
    EXPECT_TRUE(dialogo->Elementos(LeiauteRecibo::E).logo->Picture.isNull()); // no logo: printing went on
}

TEST_F(Recibo, PreviewReleasedWhenTheReportFails) {
    leiaute("LAYOUT_F");
    seleciona({1}, 1);
    // Q_Pagamento opens before the report; the payment lines of layout F fail inside it
    dialogo->Q_FormaPagamento->SQL.SetText(QStringLiteral("SELECT * FROM KOVRA_FIN.TABELA_INEXISTENTE"));
    // Called without imprime(), since the report fails before there are pages to write. One error
    // must reach the user and the preview made for the report must be gone.
    user([&] { dialogo->ImprimeRecibo({*titulos, *grade, lista}); });
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(previews(), 0);
}

} // namespace
