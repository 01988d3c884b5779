// Tolvereth's trade bills: the special conditions asked once, each bill's lines on the host's text
// printer, the rural producer's address, the marking decided by the print dialog, CNPJ and CPF shapes.
#include "returns/U_Impressao_Duplicata_Tolvereth.h"

#include "Golden.h"
#include "ReturnsFixture.h"
#include "platform/rtl/Exceptions.h"

namespace kf::returns::testing {
namespace {

using textprint::comp12;
using textprint::comp17;
using textprint::PlacedText;
using testsupport::readAll;
using testsupport::readJob;

// The selection goes in through titulos(), the answers to the dialogs are queued beforehand, and
// the texts are read back from the form's RDprint1 with linha() and em(), without parsing printer
// bytes. Each bill asks for its own print confirmation, so a test queues one AnswerPrint per bill
// that gets that far, in printing order.
class TolverethTest : public ReturnsFixture {
protected:
    // The rows go under CHAVE 2 and hold title keys, not note numbers, so a test can choose a
    // single bill. Earlier rows under that key are deleted first.
    void titulos(std::initializer_list<int> chaves) {
        run(QStringLiteral("DELETE FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 2"));
        for (int c : chaves) run(QStringLiteral("INSERT INTO KOVRA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, %1)").arg(c));
    }
    void imprime(hostapp::TF_Nota_Faturada &form) {
        kovrafin::TF_Duplicata *variavel = &form;
        Impressao_Duplicata_Tolvereth(&variavel);
    }
    QString situacao(int titulo) {
        return valor(QStringLiteral(
                         "SELECT SITUACAO_DUPLICATA FROM KOVRA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                         .arg(titulo))
            .toString();
    }
    // The texts of the last bill at a line.
    static std::vector<PlacedText> linha(const hostapp::TF_Nota_Faturada &form, int n) {
        // Reads the first page only and needs one to exist, so it may be called only after a
        // print. The texts keep the order in which they were placed, which matters where a whole
        // line is compared.
        std::vector<PlacedText> out;
        for (const PlacedText &t : form.RDprint1->pages().front().texts)
            if (t.line == n) out.push_back(t);
        return out;
    }
    // Matches the exact starting column and gives the first text found there, or nullopt. Callers
    // assert the result before using it where a missing text should end the test cleanly.
    static std::optional<PlacedText> em(const hostapp::TF_Nota_Faturada &form, int l, int c) {
        for (const PlacedText &t : linha(form, l))
            if (t.column == c) return t;
        return std::nullopt;
    }
};

TEST_F(TolverethTest, TheSpecialConditionsAreAskedOncePerHostForm) {
    struct Case {
        const char *name;
        QString resposta;
        bool confirma;
        QString texto;
    };
    // The answer is set between "DE " and " AO MES" untrimmed, so "  3% " leaves three blanks
    // before the 3 and two after the percent sign. An answer of blanks alone drops the whole
    // sentence, and a cancelled dialog ignores the typed "9%" in favour of 5,00%.
    const Case cases[] = {
        {"the default", QStringLiteral("5,00%"), true,
         QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES")},
        {"cancelled gives the default", QStringLiteral("9%"), false,
         QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES")},
        {"blanks stay inside", QStringLiteral("  3% "), true,
         QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE   3%  AO MES")},
        {"blanks only", QStringLiteral("   "), true, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        titulos({demo::kTituloRural});
        // A new form for each case, because the answer and the flag that it was given are kept on
        // the form; a reused one would not ask again.
        hostapp::TF_Nota_Faturada form(kBaseHost);
        // The dialogs object serves all cases, so its records are cleared to make Records()[0] the
        // question of this case.
        dialogs->ClearRecords();
        // One answer to the question and two to the print dialog, for the two prints below.
        dialogs->AnswerInput(c.resposta, c.confirma).AnswerPrint(true).AnswerPrint(true);
        imprime(form);
        EXPECT_EQ(form.TextoComplementar, c.texto);
        EXPECT_TRUE(form.CondicaoInformada);
        const auto linha14 = em(form, 14, 38);
        ASSERT_TRUE(linha14);
        EXPECT_EQ(linha14->text, c.texto);
        EXPECT_EQ(linha14->fonts, textprint::TFontes({comp17}));
        imprime(form); // no question the second time
        EXPECT_EQ(em(form, 14, 38)->text, c.texto);
        // One input and two print dialogs. A second question would make it four.
        ASSERT_EQ(dialogs->Records().size(), 3u);
        EXPECT_EQ(dialogs->Records()[0].kind, ui::DialogRecord::Kind::Input);
        EXPECT_EQ(dialogs->Records()[0].caption, QStringLiteral("Condições Especiais"));
        EXPECT_EQ(dialogs->Records()[0].text, QString());
    }
}

TEST_F(TolverethTest, ABillsLinesFromTheTitleAndItsCustomer) {
    titulos({demo::kTituloObservacoes});
    hostapp::TF_Nota_Faturada form(kBaseHost);
    dialogs->AnswerInput(QStringLiteral("5,00%")).AnswerPrint(true);
    imprime(form);
    struct Esperado {
        int linha, coluna;
        QString texto;
        textprint::TFontes fontes;
    };
    // Amounts are padded on the left to 10 characters, as in "  1.234,50" and "      0,00". The
    // month is in capitals except for its "ç", which stays small. An empty font set means that the
    // text is placed without a font of its own.
    const Esperado esperados[] = {
        {7, 56, QStringLiteral("05 DE MARçO DE 2026"), {}},
        {9, 7, QStringLiteral("MARçO"), {}},
        {9, 22, QStringLiteral("2026"), {}},
        {11, 29, QStringLiteral("1501-1"), {comp17}},
        {11, 38, QStringLiteral("R$"), {}},
        {11, 41, QStringLiteral("  1.234,50"), {}},
        {11, 53, QStringLiteral("1501-1"), {comp17}},
        {11, 62, QStringLiteral("05/04/2026"), {comp12}},
        {15, 39, QStringLiteral("Comercial Andorinha Ltda"), {}},
        {16, 39, QStringLiteral("Rua do Comércio 250"), {}},
        {17, 39, QStringLiteral("Ribeirão Preto"), {}},
        {17, 66, QStringLiteral("14010-000"), {comp17}},
        {17, 77, QStringLiteral("SP "), {comp17}},
        {18, 39, QStringLiteral("Caixa Postal 77 - CEP.14001-970 - Ribeirão Preto-SP"), {comp17}},
        {19, 39, QStringLiteral("Centro"), {comp17}},
        {20, 39, QStringLiteral("04.252.011/0001-10"), {comp17}},
        {20, 66, QStringLiteral("582.123.456.110"), {comp17}},
        {22, 38, QStringLiteral("UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E "), {}},
        {23, 38, QStringLiteral("CINQUENTA CENTAVOS ") + QString(24, QLatin1Char('*')), {}},
        {24, 38, QString(43, QLatin1Char('*')), {}},
        {31, 29, QStringLiteral("06"), {}},
        {32, 29, QStringLiteral("COBRANCA BANCARIA"), {}},
        {33, 29, QStringLiteral("REPRESENTANTE.: 7 - Representações Paulista Ltda"), {}},
        // the observations from line 13 on
        {13, 2, QStringLiteral("OBS"), {}},
        {13, 5, QStringLiteral("Pedido de compra 7781 do cliente"), {}},
        {13, 13, QStringLiteral("A"), {}},
        {13, 17, QStringLiteral("     10,00"), {}},
        {14, 17, QStringLiteral("     20,50"), {}},
        {15, 5, QStringLiteral("Conferir volumes na portaria do armazem"), {}},
        {15, 17, QStringLiteral("      0,00"), {}},
    };
    for (const Esperado &e : esperados) {
        SCOPED_TRACE(QStringLiteral("line %1 column %2").arg(e.linha).arg(e.coluna).toStdString());
        const auto t = em(form, e.linha, e.coluna);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->text, e.texto);
        EXPECT_EQ(t->fonts, e.fontes);
    }
    // The words with their closing blank take 62 characters and are followed by 135 asterisks, 197
    // in all. The bill prints them in capitals in pieces of 43: the first ends after "REAIS E ",
    // the second is 19 characters of words and 24 asterisks, and the third is asterisks alone. The
    // form keeps the text in small letters.
    EXPECT_EQ(form.TextoExtenso, QStringLiteral("um mil, duzentos e trinta e quatro reais e cinquenta centavos ") +
                                     QString(135, QLatin1Char('*')));
    EXPECT_TRUE(linha(form, 16).size() == 1) << "no line 13 beyond the observations";
    EXPECT_EQ(situacao(demo::kTituloObservacoes), QStringLiteral("I"));
}

TEST_F(TolverethTest, Line13AndTheDueDateByTheTitlesKind) {
    struct Case {
        const char *name;
        int titulo;
        std::vector<PlacedText> linha13;
        QString vencimento;
    };
    const Case cases[] = {
        {"abatement with an agreement discount",
         demo::kTituloAbatimento,
         {{13, 36, QStringLiteral("R$ 150 REF. ACORDO COMERCIAL"), {comp17}}},
         QStringLiteral("10/04/2026")},
        {"discount",
         demo::kTituloDesconto,
         {{13, 38, QStringLiteral("5"), {}}, {13, 60, QStringLiteral("01/05/2026"), {}}},
         QStringLiteral("10/05/2026")},
        {"neither", demo::kTituloRural, {}, QStringLiteral("05/05/2026")},
        {"due on its issue date", demo::kTituloAVista, {}, QStringLiteral("C/Apresen.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        titulos({c.titulo});
        hostapp::TF_Nota_Faturada form(kBaseHost);
        // Marks the question as already answered, so the print does not open the input dialog and
        // only the print answer has to be queued.
        form.CondicaoInformada = true;
        dialogs->AnswerPrint(true);
        imprime(form);
        EXPECT_EQ(linha(form, 13), c.linha13);
        ASSERT_TRUE(em(form, 11, 62));
        EXPECT_EQ(em(form, 11, 62)->text, c.vencimento);
    }
}

TEST_F(TolverethTest, AnAbatementWithoutAnAgreementHasNoNote) {
    // The note after the amount comes from these rows. Without them the text ends right after the
    // amount, and its trailing blank stays.
    run(QStringLiteral("DELETE FROM KOVRA_FIN.INSTRUCAO_TITULO"));
    titulos({demo::kTituloAbatimento});
    hostapp::TF_Nota_Faturada form(kBaseHost);
    form.CondicaoInformada = true;
    dialogs->AnswerPrint(true);
    imprime(form);
    ASSERT_TRUE(em(form, 13, 36));
    EXPECT_EQ(em(form, 13, 36)->text, QStringLiteral("R$ 150 "));
}

TEST_F(TolverethTest, TheRuralProducerReplacesTheTitlesAddress) {
    titulos({demo::kTituloRural});
    hostapp::TF_Nota_Faturada form(kBaseHost);
    form.CondicaoInformada = true;
    dialogs->AnswerPrint(true);
    imprime(form);
    // Street, city, postal code, state and state registration are all checked, since a bill that
    // mixed the two addresses would still look plausible.
    EXPECT_EQ(em(form, 16, 39)->text, QStringLiteral("Estrada Municipal km 12"));
    EXPECT_EQ(em(form, 17, 39)->text, QStringLiteral("Sertãozinho"));
    EXPECT_EQ(em(form, 17, 66)->text, QStringLiteral("14160-000"));
    EXPECT_EQ(em(form, 17, 77)->text, QStringLiteral("SP "));
    EXPECT_EQ(em(form, 20, 66)->text, QStringLiteral("PR-123456789"));
}

TEST_F(TolverethTest, ThePrintDialogDecidesMarkingAndSending) {
    titulos({demo::kTituloObservacoes, demo::kTituloRural});
    hostapp::TF_Nota_Faturada form(kBaseHost);
    form.CondicaoInformada = true;
    // The answers are used in bill order: the first bill is confirmed, the second cancelled. Only
    // the first is marked and sent, and the printer is closed after the cancelled one too.
    dialogs->AnswerPrint(true).AnswerPrint(false);
    imprime(form);
    EXPECT_EQ(situacao(demo::kTituloObservacoes), QStringLiteral("I"));
    EXPECT_EQ(situacao(demo::kTituloRural), QStringLiteral("G"));
    EXPECT_EQ(impressos().size(), 1) << "the cancelled bill is not sent";
    EXPECT_FALSE(form.RDprint1->isOpen());
}

TEST_F(TolverethTest, AFailureMidRunReachesTheCallerWithTheBillOpen) {
    // A CGC without digits makes the formatting raise EConvertError while the first bill is being
    // filled. That happens before its print dialog, so no answer is queued, the title stays in 'G'
    // and nothing is sent. The printer is left open, which a caller that catches the exception has
    // to reckon with.
    run(QStringLiteral("UPDATE KOVRA_FIN.CLIENTE SET CGC = 'ISENTO'"));
    titulos({demo::kTituloObservacoes, demo::kTituloRural});
    hostapp::TF_Nota_Faturada form(kBaseHost);
    form.CondicaoInformada = true;
    EXPECT_THROW(imprime(form), rtl::EConvertError);
    EXPECT_TRUE(form.RDprint1->isOpen());
    EXPECT_EQ(situacao(demo::kTituloObservacoes), QStringLiteral("G"));
    EXPECT_TRUE(impressos().isEmpty());
}

TEST_F(TolverethTest, GoldenBytesOfOneBill) {
    titulos({demo::kTituloAbatimento});
    hostapp::TF_Nota_Faturada form(kBaseHost);
    form.CondicaoInformada = true;
    form.TextoComplementar = QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES");
    dialogs->AnswerPrint(true);
    imprime(form);
    ASSERT_EQ(impressos().size(), 1);
    const QByteArray bytes = readAll(impressos().front());
    compareWithGolden(bytes, QStringLiteral("tolvereth_abatimento.prn"));
    // The host's page: 66 lines at 10 characters an inch.
    const auto job = readJob(bytes);
    EXPECT_EQ(job.lines, 66);
    EXPECT_EQ(job.pitch, 10);
    EXPECT_EQ(job.pages, 1);
    struct Esperado {
        int linha, coluna;
        const char *texto;
        int pitch;
    };
    // These positions are read back from the bytes, so they also cover what the in-memory texts
    // cannot show: the "ç" reaches the printer as a plain "c", and the fonts become pitches, 17
    // for comp17, 12 for comp12 and the page's 10 where no font is given.
    for (const Esperado &e : {Esperado{7, 56, "10 DE MARcO DE 2026", 10}, Esperado{11, 29, "1502-1", 17},
                              Esperado{11, 62, "10/04/2026", 12}, Esperado{13, 36, "R$ 150 REF. ACORDO COMERCIAL", 17},
                              Esperado{14, 38, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES", 17},
                              Esperado{20, 39, "04.252.011/0001-10", 17}, Esperado{22, 38, "DOIS MIL REAIS ", 10}}) {
        SCOPED_TRACE(e.texto);
        const auto t = job.find(e.texto);
        EXPECT_EQ(t.line, e.linha);
        EXPECT_EQ(t.column, e.coluna);
        EXPECT_EQ(t.pitch, e.pitch);
    }
}

TEST(FormatarDocumento, CnpjAndCpfShapes) {
    struct Case {
        const char *name;
        bool cnpj;
        QString entrada;
        QString saida;
    };
    // Characters other than digits are dropped and the rest is filled with zeros on the left.
    // "4252011000110" has 13 digits and becomes 04252011000110 before the marks go in; "123456789"
    // becomes 00123456789 and so 001.234.567-89.
    const Case cases[] = {
        {"14 digits", true, QStringLiteral("11222333000181"), QStringLiteral("11.222.333/0001-81")},
        {"CNPJ with its marks", true, QStringLiteral("04.252.011/0001-10"), QStringLiteral("04.252.011/0001-10")},
        {"CNPJ of fewer digits is padded", true, QStringLiteral("4252011000110"), QStringLiteral("04.252.011/0001-10")},
        {"11 digits", false, QStringLiteral("52998224725"), QStringLiteral("529.982.247-25")},
        {"9 digits padded to 11", false, QStringLiteral("123456789"), QStringLiteral("001.234.567-89")},
        {"digits among other characters", false, QStringLiteral("CPF 529.982 x 247/25"),
         QStringLiteral("529.982.247-25")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because both functions write the result back into their argument and the cases
        // are const.
        QString texto = c.entrada;
        EXPECT_EQ(c.cnpj ? FormatarCNPJ(texto) : FormatarCPF(texto), c.saida);
        EXPECT_EQ(texto, c.saida) << "the argument is replaced too";
    }
    // Padding does not stretch to a text without digits: that raises instead of giving a number of
    // zeros.
    QString semDigitos = QStringLiteral("ISENTO");
    EXPECT_THROW(FormatarCNPJ(semDigitos), rtl::EConvertError);
    EXPECT_THROW(FormatarCPF(semDigitos), rtl::EConvertError);
}

} // namespace
} // namespace kf::returns::testing
