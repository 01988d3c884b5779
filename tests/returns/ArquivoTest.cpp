// Whole files through each reader: the IDs, the J-52 supplement, the batch's form of payment, the
// status matrix, the end states of the screen, the Santander refusal, a second reading and bad input.

#include "RetornoTesting.h"

#include "platform/rtl/Exceptions.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSantander.h"

namespace kf::returns::testing {
namespace {

// A J line for item n (positions of the generic layout, which Real, Itaú and Santander share for J
// except the amounts), paid on the 11th of April with the given codes at 231-240.
Linha J(int item, const char *codigos = "00", const char *pagamento = "11042026") {
    // The item is padded with zeros to twenty digits, so J(123) puts "00000000000000000123" at
    // 183-202. Dates go in as day, month, year.
    return Detalhe('J')
        .em(18, "001")
        .em(62, "CEDENTE")
        .em(92, "10042026")
        .em(100, "000000000000100")
        .em(145, pagamento)
        .em(153, "000000000000100")
        .em(183, QStringLiteral("%1").arg(item, 20, 10, QLatin1Char('0')))
        .em(231, codigos);
}

QStringList Coluna(Leitura &l, const char *coluna) {
    QStringList out;
    for (const auto &row : l.linhas()) out << row.value(QLatin1String(coluna));
    return out;
}

TEST(Arquivo, HeadersAndTrailersOnlyGiveAnEmptyTableAndAnEnabledButton) {
    Leitura l;
    // With no detail line nothing is looked up, yet this reader ends with kind 0 and the button
    // on. Itaú's reader leaves the button off for a file without details, as
    // LabelKindAndButtonPerReader shows.
    l.le(kRetornoCNAB240, Arquivo({}));
    EXPECT_TRUE(l.tabela.IsEmpty());
    EXPECT_EQ(l.tela.tipo, 0);
    EXPECT_EQ(l.tela.legenda, QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_TRUE(l.tela.botao);
    EXPECT_EQ(l.arquivo.passagens, 2); // counted, then read
    EXPECT_EQ(l.tela.repinturas, 1);
    EXPECT_TRUE(l.itens.valores.isEmpty());
}

TEST(Arquivo, IdsCountLookedUpLinesAndSkipUnmatchedOnes) {
    Leitura l;
    l.itens.itens.erase(124); // an unknown item, or one marked 'O', finds no row
    l.le(kRetornoCNAB240, Arquivo({J(123), J(124), J(125), J(126)}));
    // The ID counts lookups, not rows: 124 uses up 2 without leaving a row, so 125 gets 3 and 126
    // gets 4.
    EXPECT_EQ(Coluna(l, "ID"), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(Coluna(l, "NUMERO_TITULO"), (QStringList{"5001", "5003", "5004"}));
    EXPECT_EQ(l.itens.valores, (QList<double>{123, 124, 125, 126}));
    EXPECT_EQ(l.tabela.RecNo(), 1); // on the first row
}

TEST(Arquivo, J52SupplementPerReader) {
    // Item 124 answers only if the supplement line is looked up as a J line.
    const QByteArray j52Branco = J(124).em(15, " ").em(18, "52");
    const QByteArray j52Preenchido = J(124).em(15, "X").em(18, "52");
    struct Caso {
        const char *nome;
        const DescricaoRetorno *leitor;
        QStringList idsBranco, idsPreenchido; // rows of [123, supplement, 125]
    };
    // Three IDs mean the supplement was looked up and found item 124. Two mean it was passed over
    // before the ID was counted: 125 then gets 2, where an unmatched lookup would have left a gap
    // and given it 3.
    const Caso casos[] = {
        {"generic: blank 15 and 52 passed over", &kRetornoCNAB240, {"1", "2"}, {"1", "2", "3"}},
        {"Bradesco: 52 passed over whatever 15 holds", &kRetornoBradescoCNAB240, {"1", "2"}, {"1", "2"}},
        {"Real: none", &kRetornoREAL, {"1", "2", "3"}, {"1", "2", "3"}},
        {"Itaú: none", &kRetornoItau, {"1", "2", "3"}, {"1", "2", "3"}},
        {"Santander: as generic", &kRetornoSantander, {"1", "2"}, {"1", "2", "3"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Leitura a, b;
        a.le(*c.leitor, Arquivo({J(123), j52Branco, J(125)}));
        b.le(*c.leitor, Arquivo({J(123), j52Preenchido, J(125)}));
        EXPECT_EQ(Coluna(a, "ID"), c.idsBranco);
        EXPECT_EQ(Coluna(b, "ID"), c.idsPreenchido);
    }
}

TEST(Arquivo, FormOfPaymentIsCarriedFromBatchToBatch) {
    Leitura l;
    // Item 123 stands before the first batch header, so its form is empty; 124 and 125 take 30
    // from the header above them and 126 takes 41. The detail lines do not carry the form, so the
    // reader has to hold it until the next header replaces it.
    l.le(kRetornoCNAB240, {HeaderArquivo(), J(123), HeaderLote("30"), J(124), J(125), TrailerLote(), HeaderLote("41"),
                           J(126), TrailerLote(), TrailerArquivo()});
    EXPECT_EQ(Coluna(l, "FORMA_PAGAMENTO"), (QStringList{"", "30", "30", "41"}));
}

TEST(Arquivo, ASecondReadingStartsFromAnEmptyTable) {
    Leitura l;
    l.le(kRetornoCNAB240, Arquivo({J(123), J(124)}));
    ASSERT_EQ(l.tabela.RecordCount(), 2);
    // The same table is used again; rows left over from the first reading would show ahead of
    // 5003, the title of item 125.
    l.le(kRetornoCNAB240, Arquivo({J(125)}));
    EXPECT_EQ(Coluna(l, "NUMERO_TITULO"), (QStringList{"5003"}));
}

TEST(Arquivo, TheLoopStopsAfterNMinus2LookedUpLines) {
    // No trailers: five lines, so at most three details are looked up.
    Leitura l;
    // With n = 5 the limit is 5 - 2 = 3, so item 126 is not reached although its line is good. In
    // a file built by Arquivo the limit does not bite, since the file header and the batch header
    // already make up the two lines.
    l.le(kRetornoCNAB240, {HeaderLote("03"), J(123), J(124), J(125), J(126)});
    EXPECT_EQ(Coluna(l, "ID"), (QStringList{"1", "2", "3"}));
}

// ---- status ------------------------------------------------------------------------------------

enum class Data { Zeros, Brancos, Dia };

// The codes and the payment date to put into a J line, and the text three columns must then hold.
struct Situacao {
    const char *codigos; // 231-240
    Data data;
    const char *situacao, *agendamento, *pagamento; // "" empty
};

// Reads a file of one J line per case into a fresh table. The lookup knows item 123, so a row must
// come out even where the status stays empty.
void ConfereSituacoes(const DescricaoRetorno &leitor, std::initializer_list<Situacao> casos) {
    for (const Situacao &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QLatin1String(c.codigos)).arg(int(c.data)).toStdString());
        Leitura l;
        const char *data = c.data == Data::Zeros ? "00000000" : c.data == Data::Brancos ? "        " : "11042026";
        // A pair that ends in a conversion error cannot stand in these tables. "00" with a blank
        // date is such a pair for Real, Itaú and Santander, and is checked under EntradaRuim
        // instead.
        ASSERT_NO_THROW(l.le(leitor, Arquivo({J(123, c.codigos, data)})));
        const auto rows = l.linhas();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].value(QStringLiteral("SITUACAO")), QLatin1String(c.situacao));
        EXPECT_EQ(rows[0].value(QStringLiteral("AGENDAMENTO")), QLatin1String(c.agendamento));
        EXPECT_EQ(rows[0].value(QStringLiteral("DATA_PAGAMENTO")), QLatin1String(c.pagamento));
    }
}

// Without a date, zeros or blanks alike, the codes make no difference and the three columns stay
// empty. With one, 00 and BD are both OK and AGENDAMENTO tells them apart, 1 for BD; a refused
// line gets a status but no payment date.
TEST(Situacoes, Generic) {
    for (const DescricaoRetorno *d : {&kRetornoCNAB240, &kRetornoBradescoCNAB240}) {
        SCOPED_TRACE(d->nome);
        ConfereSituacoes(*d, {
                                 {"00", Data::Dia, "OK", "0", "11/04/2026"},
                                 {"BD", Data::Dia, "OK", "1", "11/04/2026"},
                                 {"XX00", Data::Dia, "REJEITADO", "0", ""}, // only IR1 counts
                                 {"00", Data::Zeros, "", "", ""},
                                 {"BD", Data::Zeros, "", "", ""},
                                 {"XX", Data::Zeros, "", "", ""},
                                 {"00", Data::Brancos, "", "", ""},
                                 {"XX", Data::Brancos, "", "", ""},
                             });
    }
}

// AGENDAMENTO stays empty, so 00 and BD end up the same. "XX" with a blank date is REJEITADO here
// and empty in the generic table.
TEST(Situacoes, Real) {
    ConfereSituacoes(kRetornoREAL, {
                                       {"00", Data::Dia, "OK", "", "11/04/2026"},
                                       {"BD", Data::Dia, "OK", "", "11/04/2026"},
                                       {"XX00", Data::Dia, "REJEITADO", "", ""},
                                       {"00", Data::Zeros, "", "", ""},
                                       {"XX", Data::Zeros, "", "", ""},
                                       {"XX", Data::Brancos, "REJEITADO", "", ""}, // blanks are a date here
                                   });
}

// The search goes beyond the first code: 00 counts as the third pair and BD as the fifth. A date
// of zeros silences 00 and BD but not the refusal RJNR, so the refusal cannot hang on there being
// a date.
TEST(Situacoes, Itau) {
    ConfereSituacoes(kRetornoItau, {
                                       {"XXYY00", Data::Dia, "OK", "", "11/04/2026"},
                                       {"XXYYZZWWBD", Data::Dia, "OK", "", "11/04/2026"},
                                       {"XXYYZZWWVV", Data::Dia, "REJEITADO", "", ""},
                                       {"00", Data::Zeros, "", "", ""},
                                       {"BD", Data::Zeros, "", "", ""},
                                       {"XX", Data::Brancos, "REJEITADO", "", ""},
                                       // Guards the fault where a refused line without a date got no status.
                                       {"RJNR", Data::Zeros, "REJEITADO", "", ""},
                                   });
}

// 00 counts in the fourth pair, BD in the first or second. B1 alone leaves the status empty, but a
// BD after it wins, so finding a hold must not end the search. A date of zeros leaves even XX
// without a status.
TEST(Situacoes, Santander) {
    ConfereSituacoes(kRetornoSantander, {
                                            {"XXYYZZ00", Data::Dia, "OK", "", "11/04/2026"},
                                            // Guards the fault where a scheduled payment read as refused.
                                            {"BD", Data::Dia, "OK", "", "11/04/2026"},
                                            {"XXBD", Data::Dia, "OK", "", "11/04/2026"},
                                            // Held for authorisation: neither paid nor refused.
                                            {"B1", Data::Dia, "", "", ""},
                                            {"B1BD", Data::Dia, "OK", "", "11/04/2026"},
                                            {"XX", Data::Dia, "REJEITADO", "", ""},
                                            {"00", Data::Zeros, "", "", ""},
                                            {"XX", Data::Zeros, "", "", ""},
                                            {"XX", Data::Brancos, "REJEITADO", "", ""},
                                        });
}

// ---- end states --------------------------------------------------------------------------------

struct Fim {
    const char *nome;
    const DescricaoRetorno *leitor;
    // The list does not own its strings' array, which lives as long as the casos table built in
    // place; a Fim copied out of that scope could be left pointing at a dead array.
    std::initializer_list<const char *> codigos; // one J line per entry, items 123 on
    const char *legenda;
    int tipo;
    bool botao;
};

TEST(Fins, LabelKindAndButtonPerReader) {
    // For Itaú the label follows the last line while the kind follows the whole file, so {00, BD}
    // ends labelled as scheduling with kind 0. For Itaú and Santander the button goes on for a 00
    // or a refused line and stays off for BD, B1 or no line. Santander changes the label for a
    // file with a 00 and otherwise leaves the earlier one, "(anterior)".
    const Fim casos[] = {
        {"generic", &kRetornoCNAB240, {"XX", "00"}, "Confirmação de Pagamentos", 0, true},
        {"Real", &kRetornoREAL, {"XX"}, "Confirmação de Pagamentos", 0, true},
        {"Itaú: every line BD", &kRetornoItau, {"BD", "BD"}, "Confirmação de Agendamento", 1, false},
        {"Itaú: BD and one rejected", &kRetornoItau, {"BD", "XX", "BD"}, "Confirmação de Agendamento", 1, true},
        {"Itaú: one 00, last line BD", &kRetornoItau, {"00", "BD"}, "Confirmação de Agendamento", 0, true},
        {"Itaú: last line 00", &kRetornoItau, {"BD", "00"}, "Confirmação de Pagamentos", 0, true},
        {"Itaú: no line", &kRetornoItau, {}, "(anterior)", 1, false},
        {"Santander: no 00, one rejected", &kRetornoSantander, {"BD", "XX"}, "(anterior)", 1, true},
        {"Santander: every line BD", &kRetornoSantander, {"BD", "BD"}, "(anterior)", 1, false},
        {"Santander: every line held", &kRetornoSantander, {"B1", "B1"}, "(anterior)", 1, false},
        {"Santander: one 00", &kRetornoSantander, {"XX", "00", "XX"}, "Confirmação de Pagamentos", 0, true},
    };
    for (const Fim &c : casos) {
        SCOPED_TRACE(c.nome);
        QList<QByteArray> linhas{HeaderArquivo(), HeaderLote("03")};
        int item = 123;
        for (const char *codigo : c.codigos) linhas << J(item++, codigo);
        linhas << TrailerLote() << TrailerArquivo();
        // A fresh screen for each case, or the label of the case before would pass for an
        // untouched one.
        Leitura l;
        l.le(*c.leitor, linhas);
        EXPECT_EQ(l.tela.legenda, QString::fromUtf8(c.legenda));
        EXPECT_EQ(l.tela.tipo, c.tipo);
        EXPECT_EQ(l.tela.botao, c.botao);
    }
}

TEST(Fins, ItauConfirmsOnALineThatMatchesNoItem) {
    // The kind of file is taken before the lookup.
    Leitura l;
    // Item 999 has no row. Were the kind taken after the lookup, BD alone would count and the file
    // would end like "every line BD", with kind 1 and the button off.
    l.le(kRetornoItau, Arquivo({J(123, "BD"), J(999, "00")}));
    EXPECT_EQ(l.tela.tipo, 0);
    EXPECT_TRUE(l.tela.botao);
    EXPECT_EQ(l.tabela.RecordCount(), 1);
}

TEST(Fins, ItauReadsTheFileThreeTimesAndRepaintsTwice) {
    Leitura l;
    l.le(kRetornoItau, Arquivo({J(123)}));
    // One pass and one repaint more than the generic reader, so the file source must be able to
    // start over from its first line.
    EXPECT_EQ(l.arquivo.passagens, 3);
    EXPECT_EQ(l.tela.repinturas, 2);
}

TEST(Fins, SantanderRefusesARemittanceFile) {
    Leitura l;
    QList<QByteArray> linhas = Arquivo({J(123)});
    // Position 143 of the file header tells the direction: 1 is a remittance, 2 a return.
    // Replacing entry 0 works because Arquivo puts the file header first.
    linhas[0] = HeaderArquivo("033").em(143, "1");
    EXPECT_THROW(l.le(kRetornoSantander, linhas), rtl::EAbort);
    EXPECT_EQ(l.tela.avisos,
              QStringList{QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!")});
    EXPECT_TRUE(l.tabela.IsEmpty());
    EXPECT_TRUE(l.itens.valores.isEmpty());
    EXPECT_FALSE(l.tela.botao);

    Leitura retorno; // "2" at 143: a return file
    linhas[0] = HeaderArquivo("033").em(143, "2");
    retorno.le(kRetornoSantander, linhas);
    EXPECT_TRUE(retorno.tela.avisos.isEmpty());
    EXPECT_EQ(retorno.tabela.RecordCount(), 1);
}

// ---- bad input ---------------------------------------------------------------------------------

struct Ruim {
    const char *nome;
    const DescricaoRetorno *leitor;
    QByteArray linha;                               // the second of three J lines (items 123, 124, 125)
    // A case has one of three outcomes: recusado, erro, or a row whose coluna holds valor. The
    // last two stay null when the reading must fail.
    bool erro;                                      // a conversion error after the first row
    const char *coluna = nullptr, *valor = nullptr; // else: the bad line's row holds this
    bool recusado = false;                          // the file is refused before any line is read
};

TEST(EntradaRuim, EachCaseGetsItsAnswerAndNeverACrash) {
    // A bad due date costs just its column: 31 February leaves it empty and the row stays. A bad
    // payment date on a 00 line, a bad amount or a bad bank code ends the reading. The two cut
    // lines fall short of the layout's 240 characters, so the whole file is refused.
    const Ruim casos[] = {
        {"a line cut inside its codes", &kRetornoCNAB240, J(124, "00XY").corta(233), false, nullptr, nullptr, true},
        {"a line cut before its codes", &kRetornoCNAB240, J(124).corta(205), false, nullptr, nullptr, true},
        {"an impossible due date", &kRetornoCNAB240, J(124).em(92, "31022026"), false, "DATA_VENCIMENTO", ""},
        {"a due date of zeros", &kRetornoCNAB240, J(124).em(92, "00000000"), false, "DATA_VENCIMENTO", ""},
        {"letters in the amount", &kRetornoCNAB240, J(124).em(153, "0000000000ABCDE"), true},
        {"an impossible payment date on a 00 line", &kRetornoCNAB240, J(124).em(145, "32132026"), true},
        {"positions 1-3 not a number", &kRetornoCNAB240, J(124).em(1, "ABC"), true},
        {"a bank that is no number", &kRetornoCNAB240, J(124).em(18, "X1"), true},
        {"Real: a blank payment date on a 00 line", &kRetornoREAL, J(124, "00", "        "), true},
        {"Itaú: a blank payment date on a 00 line", &kRetornoItau, J(124, "00", "        "), true},
        {"Santander: a blank payment date on a 00 line", &kRetornoSantander, J(124, "00", "        "), true},
    };
    for (const Ruim &c : casos) {
        SCOPED_TRACE(c.nome);
        Leitura l;
        // Starts off, so that finding it on after a good reading is the reader's doing; the
        // failing cases set it on for the opposite reason.
        l.tela.botao = false;
        // Must come before the row checks: these cases leave erro false and coluna null, and would
        // otherwise fall through to them.
        if (c.recusado) {
            l.tela.botao = true;
            EXPECT_THROW(l.le(*c.leitor, Arquivo({J(123), c.linha, J(125)})), rtl::EAbort);
            EXPECT_EQ(l.tela.avisos.size(), 1);
            EXPECT_TRUE(l.tabela.IsEmpty());
            EXPECT_FALSE(l.tela.botao);
            continue;
        }
        if (c.erro) {
            // The row of the line before goes too, and the button an earlier reading left on.
            l.tela.botao = true;
            EXPECT_THROW(l.le(*c.leitor, Arquivo({J(123), c.linha, J(125)})), rtl::EConvertError);
            // Browse shows that the error leaves no half-made row open for editing.
            EXPECT_EQ(l.tabela.State(), db::DataSetState::Browse);
            EXPECT_TRUE(l.tabela.IsEmpty());
            EXPECT_FALSE(l.tela.botao);
            continue;
        }
        ASSERT_NO_THROW(l.le(*c.leitor, Arquivo({J(123), c.linha, J(125)})));
        const auto rows = l.linhas();
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows[1].value(QLatin1String(c.coluna)), QLatin1String(c.valor)) << Mostra(rows[1]);
        EXPECT_EQ(rows[2].value(QStringLiteral("NUMERO_TITULO")), QStringLiteral("5003"));
        EXPECT_TRUE(l.tela.botao);
    }
}

TEST(EntradaRuim, ADatabaseErrorInALookupEndsTheReading) {
    // Fails on the second lookup, not the first, so that item 123 has already been read: the empty
    // table below then shows that its row was taken back.
    class ItensQuebrados : public ItensFixos {
    public:
        std::optional<ItemPagamento> Localiza(const QStringList &sql, const QString &p, const QVariant &v) override {
            if (v.toDouble() == 124) throw rtl::EDatabaseError(QStringLiteral("no such table"));
            return ItensFixos::Localiza(sql, p, v);
        }
    } itens;
    TabelaRetorno tabela;
    TelaGravada tela;
    ArquivoFixo arquivo(Arquivo({J(123), J(124), J(125)}));
    tela.botao = true;
    EXPECT_THROW(LeRetorno(kRetornoCNAB240, tabela, arquivo, itens, tela), rtl::EDatabaseError);
    EXPECT_TRUE(tabela.IsEmpty());
    EXPECT_FALSE(tela.botao);
}

TEST(EntradaRuim, AFileThatCannotBeOpenedLeavesTheTableEmpty) {
    class SemArquivo : public ArquivoRetorno {
    public:
        // Goes through the real text reader, so the EInOutError comes from opening a path that
        // does not exist and has to reach the caller of LeRetorno.
        QList<QByteArray> Le() override { return rtl::TextFileReader(QStringLiteral("/nonexistent/x.ret")).rawLines(); }
    } arquivo;
    TabelaRetorno tabela;
    ItensFixos itens;
    TelaGravada tela;
    EXPECT_THROW(LeRetorno(kRetornoCNAB240, tabela, arquivo, itens, tela), rtl::EInOutError);
    // Open and empty, not closed: code that shows the table can still use it after a failed
    // reading.
    EXPECT_TRUE(tabela.Active());
    EXPECT_TRUE(tabela.IsEmpty());
    EXPECT_FALSE(tela.botao);
}

} // namespace
} // namespace kf::returns::testing
