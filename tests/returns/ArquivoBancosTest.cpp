// Whole files through the PAGFOR, HSBC, Unibanco and Safra readers: the missing trailer, the status
// matrices, the end states of the screen, the IDs, the batches, the refusals and bad input.

#include "RetornoBancos.h"

#include "platform/rtl/Exceptions.h"

namespace kf::returns::testing {
namespace {

// Gives one entry per row in table order, so comparing the list checks the number of rows and
// their order as well as the values.
QStringList Coluna(Leitura &l, const char *coluna) {
    QStringList out;
    for (const auto &row : l.linhas()) out << row.value(QLatin1String(coluna));
    return out;
}

const QString kRemessa = QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");

// ---- the trailer ---------------------------------------------------------------------------------

TEST(Trailer, AFileCutShortIsRefusedAndAWholeOneReadsEveryPaymentLine) {
    struct Caso {
        // Only readers that demand a trailer belong here; the Unibanco test further down reads to
        // the last line without one.
        const char *nome;
        const DescricaoRetorno *leitor;
        QList<QByteArray> inteiro; // header, the lines of items 123 and 124, trailer
    };
    const Caso casos[] = {
        {"PAGFOR", &kRetornoBradesco, ArquivoPagfor({PagforD(), PagforD().em(120, "D000000000000124")})},
        {"Safra", &kRetornoSafra, ArquivoSafra({SafraC(), SafraC().em(39, "000000000000000000000124")})},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The whole file is read first, to show that both lines can be found. Without this, an
        // empty table after the cut could have another cause.
        Leitura inteiro;
        inteiro.le(*c.leitor, c.inteiro);
        EXPECT_EQ(Coluna(inteiro, "NUMERO_TITULO").size(), 2);
        EXPECT_TRUE(inteiro.tela.avisos.isEmpty());

        Leitura cortado;
        // Switched on beforehand so that the check below proves the refusal turns it off, and not
        // merely that it was off already.
        cortado.tela.botao = true;
        QList<QByteArray> linhas = c.inteiro;
        // Takes away the trailer only. The last line is now the payment of item 124, which is
        // valid in itself, so the refusal can come from nothing but the missing trailer.
        linhas.removeLast();
        EXPECT_THROW(cortado.le(*c.leitor, linhas), rtl::EAbort);
        ASSERT_EQ(cortado.tela.avisos.size(), 1);
        EXPECT_EQ(cortado.tela.avisos[0], QStringLiteral("Atenção! O arquivo RET0316.TXT está incompleto: a última "
                                                         "linha não é o registro trailer. Nenhum pagamento foi lido."));
        EXPECT_TRUE(cortado.tabela.IsEmpty());
        // No item was looked up, so the trailer is checked before the first payment line is
        // handled, not after the file has been worked through.
        EXPECT_TRUE(cortado.itens.valores.isEmpty());
        EXPECT_FALSE(cortado.tela.botao);

        Leitura soCabecalho; // the header alone
        EXPECT_THROW(soCabecalho.le(*c.leitor, {c.inteiro.first()}), rtl::EAbort);
        EXPECT_EQ(soCabecalho.tela.avisos.size(), 1);
    }
}

// The end line is left out by its place or type, whatever else it holds. A reader that tried it
// would look up item 124 and add a second row.
TEST(Trailer, TheTrailerIsNeverReadEvenWhenItWouldMatch) {
    // A trailer that carries a matching item in a payment line's positions.
    Leitura pagfor;
    // The third line is a full payment line of item 124 with only position 1 changed to 9, the
    // trailer's mark. The lookups must show 123 alone.
    pagfor.le(kRetornoBradesco, {HeaderPagfor(), PagforD(), PagforD().em(1, "9").em(120, "D000000000000124")});
    EXPECT_EQ(Coluna(pagfor, "ID_TITULO_PAGAR_MODALIDADE"), QStringList{"7001"});
    EXPECT_EQ(pagfor.itens.valores, QList<double>{123});

    Leitura safra;
    safra.le(kRetornoSafra, {HeaderSafra(), SafraC(), SafraC().em(1, "9").em(39, "000000000000000000000124")});
    EXPECT_EQ(Coluna(safra, "ID_TITULO_PAGAR_MODALIDADE"), QStringList{"7001"});
    EXPECT_EQ(safra.itens.valores, QList<double>{123});
}

// ---- status --------------------------------------------------------------------------------------

struct Situacao {
    const char *nome;
    const char *tipo; // TipoRetorno from the header, or an earlier reading
    QByteArray linha;
    const char *situacao, *pagamento; // "" empty
};

// Runs one-line files through a reader and compares the status and payment date of the single row.
// The function pointer turns a line and a kind into a whole file, which lets readers with
// different headers share this loop. Every case gets a new Leitura, so a kind or button left by
// one case cannot reach the next.
void ConfereSituacoes(const DescricaoRetorno &leitor, QList<QByteArray> (*arquivo)(const QByteArray &, const char *),
                      std::initializer_list<Situacao> casos) {
    for (const Situacao &c : casos) {
        SCOPED_TRACE(c.nome);
        Leitura l;
        ASSERT_NO_THROW(l.le(leitor, arquivo(c.linha, c.tipo)));
        const auto rows = l.linhas();
        // Must be an ASSERT because rows[0] is read next. It leaves the function on failure, so
        // the cases after it in the same list are not run.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].value(QStringLiteral("SITUACAO")), QLatin1String(c.situacao));
        EXPECT_EQ(rows[0].value(QStringLiteral("DATA_PAGAMENTO")), QLatin1String(c.pagamento));
        // The column must be absent from the row, which is stricter than being empty.
        EXPECT_FALSE(rows[0].contains(QStringLiteral("AGENDAMENTO")));
    }
}

QList<QByteArray> UmPagfor(const QByteArray &l, const char *tipo) { return ArquivoPagfor({l}, tipo); }
// The batch is fixed at 20 and 31, so the status cases vary only the detail line and the kind in
// the header.
QList<QByteArray> UmHsbc(const QByteArray &l, const char *tipo) { return ArquivoHsbc("20", "31", {l}, tipo); }
// The kind is left unnamed because this file builder takes none; the parameter stays so that the
// function fits the pointer in ConfereSituacoes. The same holds for UmSafra.
QList<QByteArray> UmUnibanco(const QByteArray &l, const char *) { return ArquivoUnibanco({l}); }
QList<QByteArray> UmSafra(const QByteArray &l, const char *) { return ArquivoSafra({l}); }

// The kind in the header turns the codes round: BW is OK for payments and REJEITADO for
// scheduling, BD the reverse. HF is OK under both, even next to BD. The five codes are two
// characters each and any place counts: in XXYYZZWWHF it is the fifth that decides. A payment date
// of zeros comes before all codes and leaves status and date empty, and a rejected row gets no
// payment date although its line carries one.
TEST(SituacoesBancos, Pagfor) {
    ConfereSituacoes(kRetornoBradesco, &UmPagfor,
                     {
                         {"payments: BW", "0", PagforD("BW"), "OK", "16/03/2026"},
                         {"payments: HF among the five", "0", PagforD("XXYYZZWWHF"), "OK", "16/03/2026"},
                         {"payments: BD", "0", PagforD("BD"), "REJEITADO", ""},
                         {"payments: HA", "0", PagforD("HA"), "REJEITADO", ""},
                         {"payments: another code", "0", PagforD("XX"), "REJEITADO", ""},
                         {"payments: no payment date", "0", PagforD("BW", "00000000"), "", ""},
                         {"scheduling: BD", "1", PagforD("BD"), "OK", "16/03/2026"},
                         {"scheduling: HA among the five", "1", PagforD("XXHA"), "OK", "16/03/2026"},
                         {"scheduling: BW", "1", PagforD("BW"), "REJEITADO", ""},
                         {"scheduling: HF judged as a payment", "1", PagforD("HF"), "OK", "16/03/2026"},
                         {"scheduling: HF with BD", "1", PagforD("BDHF"), "OK", "16/03/2026"},
                         {"scheduling: another code", "1", PagforD("XX"), "REJEITADO", ""},
                         {"scheduling: no payment date", "1", PagforD("BD", "00000000"), "", ""},
                     });
}

// Here only the first code decides, unlike PAGFOR: XX00 is REJEITADO although 00 follows. The kind
// again swaps the meaning, with 00 good for payments and BD good for consistency.
TEST(SituacoesBancos, Hsbc) {
    ConfereSituacoes(kRetornoHSBC, &UmHsbc,
                     {
                         {"payments: 00", "0", HsbcJ("00"), "OK", "11/04/2026"},
                         {"payments: BD", "0", HsbcJ("BD"), "REJEITADO", ""},
                         {"payments: another code", "0", HsbcJ("XX"), "REJEITADO", ""},
                         {"payments: only IR1 counts", "0", HsbcJ("XX00"), "REJEITADO", ""},
                         {"payments: no payment date", "0", HsbcJ("00", "00000000"), "", ""},
                         {"consistency: BD", "1", HsbcJ("BD"), "OK", "11/04/2026"},
                         {"consistency: 00", "1", HsbcJ("00"), "REJEITADO", ""},
                         {"consistency: another code", "1", HsbcJ("XX"), "REJEITADO", ""},
                         {"consistency: no payment date", "1", HsbcJ("BD", "00000000"), "", ""},
                     });
}

// The order of the checks matters. A payment field of 000000 empties the status even when a code
// is present; next a code at 384 rejects, processed or not; only then does the processed mark at
// 376 choose between OK and empty. A code at 386 alone changes nothing. The payment field is at
// 351 for the G line but at 378 for type 1.
TEST(SituacoesBancos, Unibanco) {
    ConfereSituacoes(kRetornoUnibanco, &UmUnibanco,
                     {
                         {"no code, processed", "", UnibancoG(), "OK", "20/04/2026"},
                         {"no code, not processed", "", UnibancoG().em(376, "17"), "", ""},
                         {"a code, processed", "", UnibancoG().em(384, "AB"), "REJEITADO", ""},
                         {"a code, not processed", "", UnibancoG().em(384, "AB").em(376, "00"), "REJEITADO", ""},
                         {"a code in IR2 only, processed", "", UnibancoG().em(386, "AB"), "OK", "20/04/2026"},
                         {"payment field 000000", "", UnibancoG().em(351, "000000"), "", ""},
                         {"payment field 000000 with a code", "", UnibancoG().em(351, "000000").em(384, "AB"), "", ""},
                         {"type 1, processed 22", "", Unibanco1().em(376, "22"), "OK", "15/03/2026"},
                         {"type 1, payment field 000000", "", Unibanco1().em(378, "000000"), "", ""},
                         {"kind 6 always has a status", "", Unibanco6().em(384, "AB"), "REJEITADO", ""},
                         {"kind 6, not processed", "", Unibanco6().em(376, "17"), "", ""},
                     });
}

// The record letter picks the rule. With code 12 and the same further codes AB and C01C02C03, a K
// line is REJEITADO while a C line gets no status at all; a K line with 00 at 169 is OK. Zeros as
// the payment date leave L and K lines without a status.
TEST(SituacoesBancos, Safra) {
    ConfereSituacoes(
        kRetornoSafra, &UmSafra,
        {
            {"L: 00 among the five", "", SafraL("11").em(166, "AB").em(169, "C01"), "REJEITADO", ""},
            {"L: unlisted code", "", SafraL("30"), "OK", "16/03/2024"},
            {"L: no payment date", "", SafraL("00", "000000"), "", ""},
            {"K: listed code with 00 in IR3", "", SafraK("12").em(166, "AB").em(169, "00"), "OK", "17/03/2024"},
            {"K: listed code, no 00", "", SafraK("12").em(166, "AB").em(169, "C01C02C03"), "REJEITADO", ""},
            {"K: no payment date", "", SafraK("12", "000000"), "", ""},
            {"C: never a status", "", SafraC("12").em(166, "AB").em(169, "C01C02C03"), "", ""},
        });
}

// ---- end states ----------------------------------------------------------------------------------

TEST(FinsBancos, LabelKindAndButtonPerReader) {
    // What a finished reading leaves on the screen: the caption, the kind and whether the button
    // is on.
    struct Fim {
        const char *nome;
        const DescricaoRetorno *leitor;
        QList<QByteArray> arquivo;
        const char *legenda;
        int tipo;
        bool botao;
    };
    // For kind 0 the button comes on even if every line was rejected. For kind 1 it comes on only
    // when at least one line was rejected, so a file of OK lines and a file with no lines both
    // leave it off. The values (anterior) and 7 stand for a screen the reader did not touch; a
    // reader that wrote its own caption or kind would replace them.
    const Fim casos[] = {
        {"PAGFOR payments", &kRetornoBradesco, ArquivoPagfor({PagforD("BW")}), "Confirmação de Pagamentos", 0, true},
        {"PAGFOR payments, all rejected", &kRetornoBradesco, ArquivoPagfor({PagforD("XX")}),
         "Confirmação de Pagamentos", 0, true},
        {"PAGFOR scheduling, all OK", &kRetornoBradesco,
         ArquivoPagfor({PagforD("BD"), PagforD("HA").em(120, "D000000000000124")}, "1"), "Confirmação de Agendamento",
         1, false},
        {"PAGFOR scheduling, one rejected", &kRetornoBradesco,
         ArquivoPagfor({PagforD("BD"), PagforD("BW").em(120, "D000000000000124")}, "1"), "Confirmação de Agendamento",
         1, true},
        {"PAGFOR scheduling, no line", &kRetornoBradesco, ArquivoPagfor({}, "1"), "Confirmação de Agendamento", 1,
         false},
        {"HSBC payments", &kRetornoHSBC, ArquivoHsbc("20", "31", {HsbcJ("XX")}), "Confirmação de Pagamentos", 0, true},
        {"HSBC consistency, all OK", &kRetornoHSBC, ArquivoHsbc("20", "31", {HsbcJ("BD")}, "1"),
         "Consistência de Arquivo", 1, false},
        {"HSBC consistency, one rejected", &kRetornoHSBC,
         ArquivoHsbc("20", "31", {HsbcJ("BD"), HsbcJ("00").em(183, "00000000000000000124")}, "1"),
         "Consistência de Arquivo", 1, true},
        {"Unibanco leaves both as they were", &kRetornoUnibanco, ArquivoUnibanco({UnibancoG()}), "(anterior)", 7, true},
        {"Safra leaves both as they were", &kRetornoSafra, ArquivoSafra({SafraL()}), "(anterior)", 7, true},
    };
    for (const Fim &c : casos) {
        SCOPED_TRACE(c.nome);
        Leitura l;
        l.le(*c.leitor, c.arquivo);
        // The captions have accented letters in UTF-8, so they need fromUtf8; QLatin1String, used
        // elsewhere for plain ASCII, would read each of their bytes as a letter.
        EXPECT_EQ(l.tela.legenda, QString::fromUtf8(c.legenda));
        EXPECT_EQ(l.tela.tipo, c.tipo);
        EXPECT_EQ(l.tela.botao, c.botao);
    }
}

// Safra sets no kind of its own but its button follows the one on the screen, so the result
// depends on which reader ran before. The same Safra file is read twice here, after kind 1 and
// after kind 0, and ends with the button off and then on.
TEST(FinsBancos, SafraFollowsTheKindAnEarlierReadingLeftOnTheScreen) {
    Leitura l; // one screen for both readings
    l.le(kRetornoHSBC, ArquivoHsbc("20", "31", {HsbcJ("BD")}, "1"));
    ASSERT_EQ(l.tela.tipo, 1);
    // The HSBC reading had already left the button off, so it is put on here to make the later
    // check speak for the Safra reading.
    l.tela.botao = true;
    l.le(kRetornoSafra, ArquivoSafra({SafraL()}));
    EXPECT_EQ(l.tela.tipo, 1);
    EXPECT_EQ(l.tela.legenda, QStringLiteral("Consistência de Arquivo"));
    EXPECT_FALSE(l.tela.botao);
    // The HSBC line was OK too, so a single entry shows that a new reading clears the rows of the
    // one before.
    EXPECT_EQ(Coluna(l, "SITUACAO"), QStringList{"OK"});

    l.le(kRetornoBradesco, ArquivoPagfor({PagforD("BW")}));
    // This second Safra file is identical to the first; only the 0 left by the PAGFOR payments
    // file makes the button end up on.
    l.le(kRetornoSafra, ArquivoSafra({SafraL()}));
    EXPECT_EQ(l.tela.tipo, 0);
    EXPECT_TRUE(l.tela.botao);
}

// ---- whole files ---------------------------------------------------------------------------------

TEST(ArquivoBancos, PagforIdsAreTheLinesPlaceAfterTheHeader) {
    Leitura l;
    l.le(kRetornoBradesco,
         ArquivoPagfor({PagforD(), PagforD().em(120, "D000000000000999"), PagforD().em(120, "T000000000000124"),
                        PagforD().em(120, "0000000000000125")}));
    // The second line, item 999, is not found and gives no row but still uses up number 2. An ID
    // therefore points back to the line's place in the file and is not a row count.
    EXPECT_EQ(Coluna(l, "ID"), (QStringList{"1", "3", "4"}));
    // The kind comes from the first character of the field at 120: D and T are kept, and the 0 of
    // the last line gives X.
    EXPECT_EQ(Coluna(l, "TIPO"), (QStringList{"D", "T", "X"}));
    // The table must be back on its first row after the reading, not on the last one added.
    EXPECT_EQ(l.tabela.RecNo(), 1);
}

// Batch 50/41 switches the lookups to transfer items, and the next batch header must switch them
// back, or 126 would be sought among the transfers. Inside the transfer batch a J line also gives
// its number at 74, where in a title batch it is read at 183.
TEST(ArquivoBancos, HsbcTransferBatchGoesBackToTitleItemsAfterTheNextBatchHeader) {
    Leitura l;
    l.le(kRetornoHSBC,
         {HeaderHsbc(), HeaderLoteHsbc("20", "03"), HsbcA(), TrailerLote("399"), HeaderLoteHsbc("50", "41"),
          HsbcA().em(74, "0000000000000124"), HsbcJ().em(74, "0000000000000125"), TrailerLote("399"),
          HeaderLoteHsbc("20", "31"), HsbcJ().em(183, "00000000000000000999"), HsbcJ().em(183, "00000000000000000126"),
          TrailerLote("399"), TrailerArquivo("399")});
    // Numbering runs on across the batches and counts detail lines only, not batch headers or
    // trailers. Item 999 takes 4 without a row, so the last line is 5.
    EXPECT_EQ(Coluna(l, "ID"), (QStringList{"1", "2", "3", "5"}));
    EXPECT_EQ(Coluna(l, "TIPO"), (QStringList{"D", "T", "T", "D"}));
    EXPECT_EQ(Coluna(l, "NUMERO_TITULO"), (QStringList{"5001", "8002", "8003", "5004"}));
    EXPECT_EQ(Coluna(l, "TIPO_DOCUMENTO"), (QStringList{"20", "50", "50", "20"}));
    // The form loses its leading zero: 03 in the batch header becomes 3.
    EXPECT_EQ(Coluna(l, "FORMA_PAGAMENTO"), (QStringList{"3", "41", "41", "31"}));
    EXPECT_EQ(l.itens.consultas[1][0].left(64),
              QStringLiteral("Select /*PRG# 7328*/ rownum, id_item_pagamento_transf  from kovr"));
    // Index 3 is the lookup of 999, the first after the transfer batch, so it shows the return to
    // title items even though it finds nothing.
    EXPECT_EQ(l.itens.consultas[3][0].left(40), QStringLiteral("Select /*PRG# 7328*/ rownum, sequencial_"));
}

// Without a batch header the kind and document type stay empty, but the item is still looked up as
// a title and found as 5001.
TEST(ArquivoBancos, HsbcDetailsBeforeAnyBatchHeaderHaveNoKind) {
    Leitura l;
    l.le(kRetornoHSBC, {HeaderHsbc(), HsbcA(), TrailerArquivo("399")});
    EXPECT_EQ(Coluna(l, "TIPO"), QStringList{""});
    EXPECT_EQ(Coluna(l, "TIPO_DOCUMENTO"), QStringList{""});
    EXPECT_EQ(Coluna(l, "NUMERO_TITULO"), QStringList{"5001"});
}

TEST(ArquivoBancos, UnibancoCountsTypeOneAndTwoLinesAndReadsToTheEnd) {
    Leitura l;
    // Of these lines the type 0 and type 3 ones take no number. The G line with 5 at 65 takes
    // number 2 and the line of item 999 number 4, both without a row, which leaves 1, 3, 5 and 6.
    l.le(kRetornoUnibanco, {Linha(500).em(1, "0"), Unibanco1(), UnibancoG().em(65, "5"), Linha(500).em(1, "3"),
                            UnibancoG().em(79, "000000000000124"), Unibanco9().em(231, "000000000000999"),
                            Unibanco6().em(357, "00000000125"), Unibanco6().em(357, "00000000126").em(334, "2")});
    // No trailer: the reading still goes to the last line.
    EXPECT_EQ(Coluna(l, "ID"), (QStringList{"1", "3", "5", "6"}));
    EXPECT_EQ(Coluna(l, "NUMERO_TITULO"), (QStringList{"5001", "5002", "5003", "5004"}));
    EXPECT_TRUE(l.tela.botao);
}

TEST(ArquivoBancos, SafraLinesNotLookedUpAddNothingAndTheIdsMoveOn) {
    Leitura l;
    l.le(kRetornoSafra,
         ArquivoSafra({SafraC(), SafraK("11"), SafraC().em(108, "A"), SafraC().em(39, "000000000000000000000000"),
                       SafraL().em(39, "000000000000000000000999"), SafraL().em(39, "000000000000000000000124")}));
    // The K line with code 11, the C line with A at 108, the C line with item zero and the line of
    // item 999 take numbers 2 to 5, so item 124 gets 6.
    EXPECT_EQ(Coluna(l, "ID"), (QStringList{"1", "6"}));
    // Tells the two ways of giving no row apart: 999 was looked up and not found, while the three
    // lines before it never reached the lookup.
    EXPECT_EQ(l.itens.valores, (QList<double>{123, 999, 124}));
}

// ---- refusals ------------------------------------------------------------------------------------

TEST(RecusasBancos, PagforAndSafraRefuseARemittanceFile) {
    struct Caso {
        const char *nome;
        const DescricaoRetorno *leitor;
        QList<QByteArray> arquivo;
    };
    QList<QByteArray> pagfor = ArquivoPagfor({PagforD()});
    // Only the header changes, at position 106; the payment line and the trailer stay good, so
    // neither can be the reason for the refusal.
    pagfor[0] = HeaderPagfor().em(106, "0");
    QList<QByteArray> safra = ArquivoSafra({SafraL()});
    safra[0] = HeaderSafra("1");
    for (const Caso &c : {Caso{"PAGFOR", &kRetornoBradesco, pagfor}, Caso{"Safra", &kRetornoSafra, safra}}) {
        SCOPED_TRACE(c.nome);
        Leitura l;
        l.tela.botao = true;
        EXPECT_THROW(l.le(*c.leitor, c.arquivo), rtl::EAbort);
        EXPECT_EQ(l.tela.avisos, QStringList{kRemessa});
        EXPECT_TRUE(l.tabela.IsEmpty());
        EXPECT_TRUE(l.itens.valores.isEmpty());
        EXPECT_FALSE(l.tela.botao); // an earlier reading cannot be processed for the refused file
        // A completed PAGFOR reading writes its own caption, so the old one still being there
        // shows that the refusal came before the screen was filled in.
        EXPECT_EQ(l.tela.legenda, QStringLiteral("(anterior)"));
    }
}

// ---- bad input -----------------------------------------------------------------------------------

struct Ruim {
    const char *nome;
    const DescricaoRetorno *leitor;
    // The good line comes first so that a row already exists when the bad line stops the reading,
    // and the test can check that it does not remain.
    QList<QByteArray> arquivo;                  // a good line of item 123, then the bad one
    enum { Conversao, Segue, Recusa } resposta; // Recusa: refused before any line is read
};

// A value that has to be converted for the row stops the reading, while one that is not needed is
// passed over: 20260231 fails on an OK PAGFOR line but not on a rejected one, whose payment date
// stays empty. Safra is more lenient and takes a bad amount or item number as 0. A line cut short
// is refused as a whole file. Zeros at 351 only empty the status of a Unibanco G line, but for
// kind 6 they are the due date and fail.
TEST(EntradaRuimBancos, EachCaseGetsItsAnswerAndNeverACrash) {
    // Good lines of item 124, which the cases copy before changing, so each bad line differs from
    // a valid one only in the field its name mentions.
    const Linha pagfor124 = PagforD().em(120, "D000000000000124");
    const Linha hsbc124 = HsbcJ().em(183, "00000000000000000124");
    const Linha safra124 = SafraL().em(39, "000000000000000000000124");
    const Ruim casos[] = {
        {"PAGFOR: a bad document amount", &kRetornoBradesco,
         ArquivoPagfor({PagforD(), Linha(pagfor124).em(195, "0000X234")}), Ruim::Conversao},
        {"PAGFOR: a bad paid amount", &kRetornoBradesco, ArquivoPagfor({PagforD(), Linha(pagfor124).em(218, "5X")}),
         Ruim::Conversao},
        {"PAGFOR: an impossible payment date on an OK line", &kRetornoBradesco,
         ArquivoPagfor({PagforD(), Linha(pagfor124).em(266, "20260231")}), Ruim::Conversao},
        {"PAGFOR: a blank payment date on an OK line", &kRetornoBradesco,
         ArquivoPagfor({PagforD(), Linha(pagfor124).em(266, "        ")}), Ruim::Conversao},
        {"PAGFOR: an impossible payment date on a rejected line", &kRetornoBradesco,
         ArquivoPagfor({PagforD(), PagforD("XX", "20260231").em(120, "D000000000000124")}), Ruim::Segue},
        {"PAGFOR: a line cut inside its codes", &kRetornoBradesco,
         ArquivoPagfor({PagforD(), Linha(pagfor124).corta(279)}), Ruim::Recusa},
        {"PAGFOR: a line cut before its amounts", &kRetornoBradesco,
         ArquivoPagfor({PagforD(), Linha(pagfor124).corta(140)}), Ruim::Recusa},
        {"HSBC: a bad amount", &kRetornoHSBC, ArquivoHsbc("20", "31", {HsbcJ(), Linha(hsbc124).em(160, "ABC")}),
         Ruim::Conversao},
        {"HSBC: a blank payment date on an OK line", &kRetornoHSBC,
         ArquivoHsbc("20", "31", {HsbcJ(), HsbcJ("00", "        ").em(183, "00000000000000000124")}), Ruim::Conversao},
        {"HSBC: positions 1-3 not a number", &kRetornoHSBC,
         ArquivoHsbc("20", "31", {HsbcJ(), Linha(hsbc124).em(1, "X99")}), Ruim::Conversao},
        {"Unibanco: a bad amount", &kRetornoUnibanco,
         ArquivoUnibanco({UnibancoG(), UnibancoG().em(79, "000000000000124").em(66, "00000000ABCDE")}),
         Ruim::Conversao},
        {"Unibanco: an OK line whose due date is no date", &kRetornoUnibanco,
         ArquivoUnibanco({UnibancoG(), UnibancoG().em(79, "000000000000124").em(253, "000000")}), Ruim::Conversao},
        {"Unibanco: kind 6 OK with a due date of zeros", &kRetornoUnibanco,
         ArquivoUnibanco({UnibancoG(), Unibanco6().em(357, "00000000124").em(351, "000000")}), Ruim::Conversao},
        {"Unibanco: a line cut short", &kRetornoUnibanco,
         ArquivoUnibanco({UnibancoG(), UnibancoG().em(79, "000000000000124").corta(120)}), Ruim::Recusa},
        {"Safra: an impossible payment date on an OK line", &kRetornoSafra,
         ArquivoSafra({SafraL(), Linha(safra124).em(385, "310224")}), Ruim::Conversao},
        {"Safra: a bad amount is 0", &kRetornoSafra, ArquivoSafra({SafraL(), Linha(safra124).em(153, "ABC")}),
         Ruim::Segue},
        {"Safra: a bad item number is 0", &kRetornoSafra,
         ArquivoSafra({SafraL(), SafraL().em(39, "ABC"), Linha(safra124)}), Ruim::Segue},
        {"Safra: an impossible due date", &kRetornoSafra, ArquivoSafra({SafraL(), Linha(safra124).em(147, "310224")}),
         Ruim::Segue},
        {"Safra: a line cut short", &kRetornoSafra, ArquivoSafra({SafraL(), Linha(safra124).corta(100)}), Ruim::Recusa},
    };
    for (const Ruim &c : casos) {
        SCOPED_TRACE(c.nome);
        Leitura l;
        // Off at first, so that a case that carries on must show the reading itself switching it
        // on.
        l.tela.botao = false;
        if (c.resposta == Ruim::Recusa) {
            l.tela.botao = true;
            EXPECT_THROW(l.le(*c.leitor, c.arquivo), rtl::EAbort);
            EXPECT_EQ(l.tela.avisos.size(), 1);
            EXPECT_TRUE(l.tabela.IsEmpty());
            EXPECT_FALSE(l.tela.botao);
            continue;
        }
        if (c.resposta == Ruim::Conversao) {
            l.tela.botao = true; // as an earlier reading left it
            EXPECT_THROW(l.le(*c.leitor, c.arquivo), rtl::EConvertError);
            // The failure happens while a row is being filled, so the table must have left its
            // insert state; otherwise the next reading would start in the middle of an unfinished
            // row.
            EXPECT_EQ(l.tabela.State(), db::DataSetState::Browse);
            // The row of item 123 has to go as well: after an error no part of the file stays in
            // the grid.
            EXPECT_TRUE(l.tabela.IsEmpty());
            EXPECT_FALSE(l.tela.botao);
            continue;
        }
        ASSERT_NO_THROW(l.le(*c.leitor, c.arquivo));
        // value(0) gives an empty string when there is no row, so a missing row shows up as a
        // failed comparison instead of an index out of range.
        EXPECT_EQ(Coluna(l, "ID_TITULO_PAGAR_MODALIDADE").value(0), QStringLiteral("7001"));
        EXPECT_TRUE(l.tela.botao);
    }
}

// The kind decides how every status is judged, so it is converted before the lines. The empty list
// of queries shows that not even the first, valid line was looked up.
TEST(EntradaRuimBancos, AKindPositionThatIsNoDigitFailsBeforeAnyLine) {
    for (const auto &[nome, leitor, arquivo] :
         {std::tuple{"PAGFOR 68", &kRetornoBradesco, ArquivoPagfor({PagforD()}, "X")},
          std::tuple{"HSBC 181", &kRetornoHSBC, ArquivoHsbc("20", "31", {HsbcJ()}, "X")}}) {
        SCOPED_TRACE(nome);
        Leitura l;
        EXPECT_THROW(l.le(*leitor, arquivo), rtl::EConvertError);
        EXPECT_TRUE(l.tabela.IsEmpty());
        EXPECT_TRUE(l.itens.consultas.isEmpty());
    }
}

// A lookup that fails must not look like an item that was not found, which only skips the line.
// The exception has to reach the caller of LeRetorno, with the table emptied and the button off.
TEST(EntradaRuimBancos, ADatabaseErrorInALookupIsAnErrorNotAnEmptyGrid) {
    class ItensQuebrados : public ItensFixos {
    public:
        bool quebraPagamento = false;
        std::optional<ItemPagamento> Localiza(const QStringList &sql, const QString &p, const QVariant &v) override {
            // Fails for item 124 only, so the first line, item 123, is found as usual and the
            // error comes when a row is already in the table. Comparing as a double works
            // whichever numeric type the QVariant holds.
            if (v.toDouble() == 124) throw rtl::EDatabaseError(QStringLiteral("no such table"));
            return ItensFixos::Localiza(sql, p, v);
        }
        std::optional<qint64> LocalizaPagamento(qint64 id) override {
            // Governed by its own flag, because this second lookup is reached by a different
            // route: the PAGFOR case with RASTREIO0000001 in place of an item number.
            if (quebraPagamento) throw rtl::EDatabaseError(QStringLiteral("Q_LocalizaPagamento"));
            return ItensFixos::LocalizaPagamento(id);
        }
    };
    struct Caso {
        const char *nome;
        const DescricaoRetorno *leitor;
        QList<QByteArray> arquivo;
        bool quebraPagamento = false;
    };
    const Caso casos[] = {
        {"PAGFOR", &kRetornoBradesco, ArquivoPagfor({PagforD(), PagforD().em(120, "T000000000000124")})},
        {"PAGFOR, Q_LocalizaPagamento", &kRetornoBradesco,
         ArquivoPagfor({PagforD(), PagforD().em(120, "DRASTREIO0000001").em(264, "30")}), true},
        {"HSBC", &kRetornoHSBC, ArquivoHsbc("20", "31", {HsbcJ(), HsbcJ().em(183, "00000000000000000124")})},
        {"Unibanco", &kRetornoUnibanco, ArquivoUnibanco({UnibancoG(), UnibancoG().em(79, "000000000000124")})},
        {"Safra", &kRetornoSafra, ArquivoSafra({SafraL(), SafraL().em(39, "000000000000000000000124")})},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Leitura brings its own itens, so the table, screen and file are put together by hand
        // here to pass the failing lookup to LeRetorno.
        ItensQuebrados itens;
        itens.quebraPagamento = c.quebraPagamento;
        TabelaRetorno tabela;
        TelaGravada tela;
        ArquivoFixo arquivo(c.arquivo);
        tela.botao = true;
        EXPECT_THROW(LeRetorno(*c.leitor, tabela, arquivo, itens, tela), rtl::EDatabaseError);
        EXPECT_TRUE(tabela.IsEmpty());
        EXPECT_FALSE(tela.botao);
    }
}

} // namespace
} // namespace kf::returns::testing
