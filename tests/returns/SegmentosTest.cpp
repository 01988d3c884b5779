// One detail line per case, read in a file with headers and trailers, against the row the layout
// gives for it: every column of the row, written out by hand from the bank's positions.

#include "RetornoTesting.h"

#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSantander.h"

namespace kf::returns::testing {
namespace {

// One detail line with its reader and the row it must give; the test puts headers and trailers
// around linha through Arquivo. The same line can be paired with several readers, which is how the
// cases show where the banks' layouts part. An empty esperado means that the line is read without
// an exception but adds no row.
struct Caso {
    const char *nome;
    const DescricaoRetorno *leitor;
    QByteArray linha;
    QMap<QString, QString> esperado; // empty: no row
};

// Columns every matched row of these files carries (item 123 is title 5001, modality 7001).
const Esperado kBase = {{"ID", "1"},
                        {"TIPO", "D"},
                        {"TIPO_DOCUMENTO", "0"},
                        {"FORMA_PAGAMENTO", "3"},
                        {"NUMERO_TITULO", "5001"},
                        {"ID_TITULO_PAGAR_MODALIDADE", "7001"},
                        {"CODIGO_BANCO", "341"}};

// Seventeen zeros and 123. Most readers show it in NUMERO_PAGAMENTO with its zeros, while
// Bradesco's shows 123, so the lookup and the column need not agree.
const char *const kItem20 = "00000000000000000123"; // 20 positions

// Segment A with each field at its position, counted from 1: account 30-41, account digit 42, item
// 74-93, due date 94-101, payment date 155-162, amount 163-177. It returns a new Linha on every
// call, so a case can write over a field with em without touching the others.
Linha GenericoA() {
    return Detalhe('A')
        .em(21, "237")
        .em(24, "01234")
        .em(29, "5")
        .em(30, "000001234567")
        .em(42, "8")
        .em(44, "FORNECEDOR A")
        .em(74, kItem20)
        .em(94, "15032026")
        .em(155, "16032026")
        .em(163, "000000000012345")
        .em(231, "00");
}

// Shows which columns keep leading zeros. AGENCIA and NUMERO_PAGAMENTO are text and keep them;
// BANCO and CONTA_CORRENTE are numbers, so 000001234567 becomes 1234567. The single amount, 12345
// hundredths, fills both VALOR columns as 123,45.
const Esperado kGenericoA = {{"FORNECEDOR", "FORNECEDOR A"},
                             {"BANCO", "237"},
                             {"AGENCIA", "01234"},
                             {"DIGITO_AGENCIA", "5"},
                             {"CONTA_CORRENTE", "1234567"},
                             {"DIGITO_CONTA_CORRENTE", "8"},
                             {"CAMPO_TOTAL", "237/01234-5/1234567-8"},
                             {"NUMERO_PAGAMENTO", "00000000000000000123"},
                             {"VALOR_DOCUMENTO", "123,45"},
                             {"VALOR_PAGAMENTO", "123,45"},
                             {"IR1", "00"},
                             {"DATA_VENCIMENTO", "15/03/2026"},
                             {"SITUACAO", "OK"},
                             {"DATA_PAGAMENTO", "16/03/2026"}};

// Segment J has no agency or account. It has a bank of its own at 18-20, apart from the one at the
// start of the line, and its item number is far down, at 183-202.
Linha GenericoJ() {
    return Detalhe('J')
        .em(18, "001")
        .em(62, "CEDENTE J")
        .em(92, "10042026")
        .em(145, "11042026")
        .em(153, "000000000067890")
        .em(183, kItem20)
        .em(231, "00");
}

// With no account, CAMPO_TOTAL is bank and name. The bank 001 shows as 1, and 67890 hundredths as
// 678,9, without the trailing zero.
const Esperado kGenericoJ = {{"FORNECEDOR", "CEDENTE J"},
                             {"BANCO", "1"},
                             {"CAMPO_TOTAL", "1/CEDENTE J"},
                             {"NUMERO_PAGAMENTO", "00000000000000000123"},
                             {"VALOR_DOCUMENTO", "678,9"},
                             {"VALOR_PAGAMENTO", "678,9"},
                             {"IR1", "00"},
                             {"DATA_VENCIMENTO", "10/04/2026"},
                             {"SITUACAO", "OK"},
                             {"DATA_PAGAMENTO", "11/04/2026"}};

// The bank at 18-20 is a parameter because it decides how some readers treat 38-48. Agency and
// account are always written, so a row without them proves that the reader ignored them rather
// than that they were blank.
Linha GenericoO(const char *banco) {
    return Detalhe('O')
        .em(18, banco)
        .em(38, "1234")
        .em(42, "1234567")
        .em(62, "CONCESSIONARIA O")
        .em(92, "20052026")
        .em(100, "21052026")
        .em(108, "000000000001000")
        .em(123, kItem20)
        .em(231, "00");
}

// Leaves out BANCO, AGENCIA, CONTA_CORRENTE and CAMPO_TOTAL. They depend on the bank and the
// reader, so each segment O case has to add those it expects.
const Esperado kGenericoO = {{"FORNECEDOR", "CONCESSIONARIA O"},
                             {"NUMERO_PAGAMENTO", "00000000000000000123"},
                             {"VALOR_DOCUMENTO", "10"},
                             {"VALOR_PAGAMENTO", "10"},
                             {"IR1", "00"},
                             {"DATA_VENCIMENTO", "20/05/2026"},
                             {"SITUACAO", "OK"},
                             {"DATA_PAGAMENTO", "21/05/2026"}};

// The item number comes first here, at 18-37, where J and O have their bank. The bank is therefore
// the line's own, 104, passed to Detalhe in place of the usual 341.
Linha GenericoN() {
    return Detalhe('N', "104")
        .em(18, kItem20)
        .em(58, "CONTRIBUINTE N")
        .em(88, "05062026")
        .em(96, "000000000000250")
        .em(231, "00");
}

// Replaces the CODIGO_BANCO of kBase with 104. The only date in the segment serves as due date and
// payment date, and CAMPO_TOTAL keeps the account form with its parts empty.
const Esperado kGenericoN = {{"FORNECEDOR", "CONTRIBUINTE N"},
                             {"BANCO", "104"},
                             {"CAMPO_TOTAL", "104/-/-"},
                             {"NUMERO_PAGAMENTO", "00000000000000000123"},
                             {"VALOR_DOCUMENTO", "2,5"},
                             {"VALOR_PAGAMENTO", "2,5"},
                             {"IR1", "00"},
                             {"DATA_VENCIMENTO", "05/06/2026"},
                             {"SITUACAO", "OK"},
                             {"DATA_PAGAMENTO", "05/06/2026"},
                             {"CODIGO_BANCO", "104"}};

// Lays three lists over one another: the columns common to all rows, the segment's and the case's.
// The later list wins, which is how kGenericoN can change CODIGO_BANCO and a case can change
// anything.
QMap<QString, QString> Com(Esperado segmento, Esperado caso = {}) {
    QMap<QString, QString> out = Linhas(kBase, segmento);
    for (const auto &[k, v] : caso) {
        // An empty string removes the column from the expected row. The bank 356 case of Itaú's
        // segment O uses this to drop AGENCIA and CONTA_CORRENTE.
        if (*v)
            out.insert(QLatin1String(k), QString::fromUtf8(v));
        else
            out.remove(QLatin1String(k));
    }
    return out;
}

// The generic reader's rows carry AGENDAMENTO.
QMap<QString, QString> ComAgendamento(Esperado segmento, Esperado caso = {}) {
    // The case's changes are applied first, because the next step depends on the final SITUACAO.
    QMap<QString, QString> out = Com(segmento, caso);
    // Adds 0 only to an OK row, and only if the lists haven't set AGENDAMENTO themselves. A case
    // with another status gets nothing added and must name the column if it expects it.
    if (out.value(QStringLiteral("SITUACAO")) == QLatin1String("OK") && !out.contains(QStringLiteral("AGENDAMENTO")))
        out.insert(QStringLiteral("AGENDAMENTO"), QStringLiteral("0"));
    return out;
}

// Goes through the readers one by one over the same sample lines, so the differences between cases
// are differences between layouts. When a sample line changes, the rows of every reader that uses
// it have to be worked out again.
std::vector<Caso> Casos() {
    const DescricaoRetorno *g = &kRetornoCNAB240, *b = &kRetornoBradescoCNAB240, *r = &kRetornoREAL, *i = &kRetornoItau,
                           *s = &kRetornoSantander;
    std::vector<Caso> c;
    // Generic CNAB 240 (and Banco do Brasil).
    c.push_back({"generic A, account form", g, GenericoA(), ComAgendamento(kGenericoA)});
    // The generic reader drops the letters and keeps the digits as they stand: eighteen characters
    // remain, zeros included, and they find item 123. Real's reader is given the same field below
    // and finds nothing.
    c.push_back({"generic A, fifteen zeros and 123AB look up 123", g, GenericoA().em(74, "000000000000000123AB"),
                 ComAgendamento(kGenericoA, {{"NUMERO_PAGAMENTO", "000000000000000123"}})});
    // A 9 at 43 must change nothing. Itaú's reader, in contrast, takes 42 and 43 together.
    c.push_back({"generic A: the account digit is 042 alone", g, GenericoA().em(43, "9"), ComAgendamento(kGenericoA)});
    c.push_back({"generic J, name form", g, GenericoJ(), ComAgendamento(kGenericoJ)});
    // Segment O has no check digits, so both hyphens stay with nothing behind them:
    // 356/1234-/1234567-.
    c.push_back({"generic O of bank 356: agency 38-41, account 42-48, account form", g, GenericoO("356"),
                 ComAgendamento(kGenericoO, {{"BANCO", "356"},
                                             {"AGENCIA", "1234"},
                                             {"CONTA_CORRENTE", "1234567"},
                                             {"CAMPO_TOTAL", "356/1234-/1234567-"}})});
    // Positions 38-48 hold the same agency and account as in the case above. Only the bank
    // differs, and that alone switches them off and changes CAMPO_TOTAL to the name form.
    c.push_back({"generic O of another bank: no account, name form", g, GenericoO("341"),
                 ComAgendamento(kGenericoO, {{"BANCO", "341"}, {"CAMPO_TOTAL", "341/CONCESSIONARIA O"}})});
    c.push_back({"generic N, account form with empty parts", g, GenericoN(), ComAgendamento(kGenericoN)});
    // Changes only 153-167, to show that the last two digits are the cents: 12345 is read as
    // 123,45.
    c.push_back({"generic: the amount 12345 is 123.45", g, GenericoJ().em(153, "000000000012345"),
                 ComAgendamento(kGenericoJ, {{"VALOR_DOCUMENTO", "123,45"}, {"VALOR_PAGAMENTO", "123,45"}})});
    // No digits are left to look up, so the line is skipped and the reading goes on without an
    // exception.
    c.push_back(
        {"generic: an item field without digits matches nothing", g, GenericoA().em(74, "ABCDEFGHIJKLMNOPQRST"), {}});

    // Bradesco CNAB 240: the item number is the digits' value.
    c.push_back({"Bradesco A: seventeen zeros and 123 give 123", b, GenericoA(),
                 ComAgendamento(kGenericoA, {{"NUMERO_PAGAMENTO", "123"}})});
    c.push_back({"Bradesco J", b, GenericoJ(), ComAgendamento(kGenericoJ, {{"NUMERO_PAGAMENTO", "123"}})});
    // Same choice of account form by bank 356 as in the generic reader; only NUMERO_PAGAMENTO
    // differs, as a number without its zeros.
    c.push_back({"Bradesco O of bank 356", b, GenericoO("356"),
                 ComAgendamento(kGenericoO, {{"BANCO", "356"},
                                             {"AGENCIA", "1234"},
                                             {"CONTA_CORRENTE", "1234567"},
                                             {"CAMPO_TOTAL", "356/1234-/1234567-"},
                                             {"NUMERO_PAGAMENTO", "123"}})});
    c.push_back({"Bradesco N", b, GenericoN(), ComAgendamento(kGenericoN, {{"NUMERO_PAGAMENTO", "123"}})});
    // The value of a field without digits is 0, and no item has that number, so the outcome is the
    // generic reader's although a lookup does take place.
    c.push_back(
        {"Bradesco: no digits asks for item 0 and adds nothing", b, GenericoA().em(74, "ABCDEFGHIJKLMNOPQRST"), {}});

    // Real: segment A's amount from 120-134, its payment date from the due date; the field as read.
    c.push_back(
        {"Real A", r, GenericoA().em(120, "000000000005000"),
         Com(kGenericoA, {{"VALOR_DOCUMENTO", "50"}, {"VALOR_PAGAMENTO", "50"}, {"DATA_PAGAMENTO", "15/03/2026"}})});
    c.push_back({"Real J", r, GenericoJ(), Com(kGenericoJ)});
    // Keeps all twenty digits of the item number, unlike Bradesco, but treats bank 356 the same
    // way.
    c.push_back({"Real O of bank 356", r, GenericoO("356"),
                 Com(kGenericoO, {{"BANCO", "356"},
                                  {"AGENCIA", "1234"},
                                  {"CONTA_CORRENTE", "1234567"},
                                  {"CAMPO_TOTAL", "356/1234-/1234567-"}})});
    c.push_back({"Real N", r, GenericoN(), Com(kGenericoN)});
    // The field is matched as a whole, so the two letters spoil it. There is no reduction to
    // digits as in the generic reader.
    c.push_back({"Real: letters in the item number match nothing", r, GenericoA().em(74, "000000000000000123AB"), {}});

    // Itaú positions.
    c.push_back({"Itaú A: document 120-134, paid 163-177", i, GenericoA().em(120, "000000000020000"),
                 Com(kGenericoA, {{"VALOR_DOCUMENTO", "200"}})});
    // Itaú's account digit is 042-043 trimmed, as its remittance writes it: a blank and the digit, or
    // two characters; 042 alone is blank in the bank's file.
    c.push_back({"Itaú A of another bank: a blank and the digit at 042-043", i,
                 GenericoA().em(42, " 8").em(120, "000000000012345"), Com(kGenericoA)});
    // Both characters go to DIGITO_CONTA_CORRENTE and to the end of CAMPO_TOTAL, so the digit has
    // to be handled as text and not as a number.
    c.push_back({"Itaú A of another bank: a two-character digit", i,
                 GenericoA().em(42, "8X").em(120, "000000000012345"),
                 Com(kGenericoA, {{"DIGITO_CONTA_CORRENTE", "8X"}, {"CAMPO_TOTAL", "237/01234-5/1234567-8X"}})});
    // The text from 30 fills 30-41, so 12345 lies at 37-41, and " 6" puts the digit at 43. The
    // blank at 29 wipes the 5 that GenericoA wrote, which is why DIGITO_AGENCIA must be gone and
    // CAMPO_TOTAL has nothing after the agency's hyphen.
    c.push_back({"Itaú A of a payee at Itaú: agency 025-028, account 037-041, digit 043", i,
                 GenericoA()
                     .em(21, "341")
                     .em(24, "01234")
                     .em(29, " ")
                     .em(30, "000000012345")
                     .em(42, " 6")
                     .em(120, "000000000012345"),
                 Com(kGenericoA, {{"BANCO", "341"},
                                  {"DIGITO_AGENCIA", ""},
                                  {"CONTA_CORRENTE", "12345"},
                                  {"DIGITO_CONTA_CORRENTE", "6"},
                                  {"CAMPO_TOTAL", "341/01234-/12345-6"}})});
    // Writing 70000 at 100-114 changes the document amount alone, to 700. The paid amount still
    // comes from 153-167 and stays 678,9.
    c.push_back({"Itaú J: document 100-114, paid 153-167", i, GenericoJ().em(100, "000000000070000"),
                 Com(kGenericoJ, {{"VALOR_DOCUMENTO", "700"}})});
    // Itaú's segment O can't start from GenericoO, since most fields lie elsewhere: name at 66,
    // due date at 96, amount at 122-136, payment date at 137, item at 175-194. It is a constant
    // because two cases build on it.
    const Linha oItau = Detalhe('O')
                            .em(18, "341")
                            .em(38, "4321")
                            .em(42, "7654321")
                            .em(66, "CONCESSIONARIA ITAU")
                            .em(96, "01072026")
                            .em(122, "000000000003333")
                            .em(137, "02072026")
                            .em(175, kItem20)
                            .em(231, "00");
    // The row for bank 341, with the account columns filled. The case for bank 356 starts from it
    // and takes them out.
    const Esperado kItauO = {{"FORNECEDOR", "CONCESSIONARIA ITAU"},
                             {"BANCO", "341"},
                             {"AGENCIA", "4321"},
                             {"CONTA_CORRENTE", "7654321"},
                             {"CAMPO_TOTAL", "341/4321-/7654321-"},
                             {"NUMERO_PAGAMENTO", "00000000000000000123"},
                             {"VALOR_DOCUMENTO", "33,33"},
                             {"VALOR_PAGAMENTO", "33,33"},
                             {"IR1", "00"},
                             {"DATA_VENCIMENTO", "01/07/2026"},
                             {"SITUACAO", "OK"},
                             {"DATA_PAGAMENTO", "02/07/2026"}};
    // The reverse of the generic rule: here bank 341 has an agency and account, and 356 doesn't.
    c.push_back({"Itaú O of bank 341: agency 38-41, account 42-48", i, oItau, Com(kItauO)});
    // Copies oItau before writing to it, so the constant keeps its 341.
    c.push_back(
        {"Itaú O of bank 356: no account, name form", i, Linha(oItau).em(18, "356"),
         Com(kItauO,
             {{"BANCO", "356"}, {"AGENCIA", ""}, {"CONTA_CORRENTE", ""}, {"CAMPO_TOTAL", "356/CONCESSIONARIA ITAU"}})});
    // Two amounts this time: 900 at 44-58 is the document's 9, and 950 at 86-100 would run into
    // the date, so the later write at 100 decides what that position holds.
    c.push_back({"Itaú N", i,
                 Detalhe('N', "341")
                     .em(44, "000000000000900")
                     .em(86, "000000000000950")
                     .em(100, "03082026")
                     .em(166, "CONTRIBUINTE ITAU")
                     .em(196, kItem20)
                     .em(231, "00"),
                 Com({{"FORNECEDOR", "CONTRIBUINTE ITAU"},
                      {"BANCO", "341"},
                      {"CAMPO_TOTAL", "341/-/-"},
                      {"NUMERO_PAGAMENTO", "00000000000000000123"},
                      {"VALOR_DOCUMENTO", "9"},
                      {"VALOR_PAGAMENTO", "9,5"},
                      {"IR1", "00"},
                      {"DATA_VENCIMENTO", "03/08/2026"},
                      {"SITUACAO", "OK"},
                      {"DATA_PAGAMENTO", "03/08/2026"}})});
    c.push_back({"Itaú: letters in the item number match nothing", i, GenericoA().em(74, "00000000000000000ABC"), {}});

    // Santander positions and segment I.
    c.push_back({"Santander A: document 120-134, paid 163-177", s, GenericoA().em(120, "000000000020000"),
                 Com(kGenericoA, {{"VALOR_DOCUMENTO", "200"}})});
    // The fields from 113 on adjoin: amount 113-127, date 128-135, item 136-155. A position wrong
    // by one would therefore pick up a neighbour's digit. The bank is the line's own, 033, shown
    // as 33.
    c.push_back({"Santander I: item 136-155, name 33-72, one date for both", s,
                 Detalhe('I', "033")
                     .em(33, "CONTRIBUINTE I")
                     .em(113, "000000000004400")
                     .em(128, "09092026")
                     .em(136, kItem20)
                     .em(231, "00"),
                 Com({{"FORNECEDOR", "CONTRIBUINTE I"},
                      {"BANCO", "33"},
                      {"CAMPO_TOTAL", "33/CONTRIBUINTE I"},
                      {"NUMERO_PAGAMENTO", "00000000000000000123"},
                      {"VALOR_DOCUMENTO", "44"},
                      {"VALOR_PAGAMENTO", "44"},
                      {"IR1", "00"},
                      {"DATA_VENCIMENTO", "09/09/2026"},
                      {"SITUACAO", "OK"},
                      {"DATA_PAGAMENTO", "09/09/2026"},
                      {"CODIGO_BANCO", "33"}})});
    // The line has 001 at 18-20, but this reader takes the bank from the start of the line, so
    // BANCO is 341 and CAMPO_TOTAL follows it.
    c.push_back({"Santander J: bank 1-3, document 100-114", s, GenericoJ().em(100, "000000000070000"),
                 Com(kGenericoJ, {{"BANCO", "341"}, {"CAMPO_TOTAL", "341/CEDENTE J"}, {"VALOR_DOCUMENTO", "700"}})});
    // The 356 at 18-20 would give the account form in the generic reader. Here it counts for
    // nothing, neither as the bank nor as a switch for agency and account.
    c.push_back({"Santander O: bank 1-3, never an account", s, GenericoO("356"),
                 Com(kGenericoO, {{"BANCO", "341"}, {"CAMPO_TOTAL", "341/CONCESSIONARIA O"}})});
    c.push_back({"Santander N", s, GenericoN(), Com(kGenericoN)});
    return c;
}

TEST(Segmentos, EachReaderFillsTheRowFromItsPositions) {
    for (const Caso &c : Casos()) {
        SCOPED_TRACE(c.nome);
        // A fresh reading per case, so ID is 1 in each expected row.
        Leitura l;
        ASSERT_NO_THROW(l.le(*c.leitor, Arquivo({c.linha})));
        const auto rows = l.linhas();
        if (c.esperado.isEmpty()) {
            EXPECT_TRUE(rows.isEmpty()) << Mostra(rows.value(0));
            continue;
        }
        // Must stop the test, not just record a failure, because rows[0] is read next.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(Mostra(rows[0]), Mostra(c.esperado));
    }
}

// Lines that repeat some of the line before's values and change others, in one file: each row holds
// its own line's values, and CAMPO_TOTAL is composed of its own row's.
TEST(Segmentos, EachRowHoldsItsOwnLineWhateverTheLineBeforeHeld) {
    // Pads the number with zeros to the twenty positions of the item field: item(124) is seventeen
    // zeros and 124.
    const auto item = [](int n) { return QStringLiteral("%1").arg(n, 20, 10, QLatin1Char('0')); };
    Leitura l;
    // The order matters. The third line changes the account, and the N line after it has none, so
    // an agency or account carried over would show in row four. The fifth goes back to segment A
    // with item 123 and another bank, and the last two differ in name and item.
    ASSERT_NO_THROW(
        l.le(kRetornoCNAB240,
             Arquivo({GenericoA(), GenericoA().em(74, item(124)), GenericoA().em(30, "000009999999").em(74, item(125)),
                      GenericoN().em(18, item(126)), GenericoA().em(21, "041"), GenericoJ().em(183, item(124)),
                      GenericoJ().em(62, "CEDENTE K").em(183, item(125))})));
    struct Esperada {
        const char *banco, *agencia, *conta, *fornecedor, *total, *titulo, *codigoBanco;
    };
    // One entry per line of the file, in the same order. An empty string stands for a column with
    // no value.
    const Esperada esperadas[] = {
        {"237", "01234", "1234567", "FORNECEDOR A", "237/01234-5/1234567-8", "5001", "341"},
        {"237", "01234", "1234567", "FORNECEDOR A", "237/01234-5/1234567-8", "5002", "341"},
        {"237", "01234", "9999999", "FORNECEDOR A", "237/01234-5/9999999-8", "5003", "341"},
        {"104", "", "", "CONTRIBUINTE N", "104/-/-", "5004", "104"},
        {"41", "01234", "1234567", "FORNECEDOR A", "41/01234-5/1234567-8", "5001", "341"},
        {"1", "", "", "CEDENTE J", "1/CEDENTE J", "5002", "341"},
        {"1", "", "", "CEDENTE K", "1/CEDENTE K", "5003", "341"},
    };
    const auto rows = l.linhas();
    ASSERT_EQ(rows.size(), std::size(esperadas));
    for (std::size_t i = 0; i < std::size(esperadas); ++i) {
        SCOPED_TRACE(i + 1);
        const Esperada &e = esperadas[i];
        // QList is indexed with the signed qsizetype, while the loop counts with std::size_t,
        // hence the cast.
        const QMap<QString, QString> &r = rows[qsizetype(i)];
        // Rows are numbered from 1 in file order, so the sequence also shows that no line was
        // skipped or read twice.
        EXPECT_EQ(r.value(QStringLiteral("ID")), QString::number(i + 1));
        EXPECT_EQ(r.value(QStringLiteral("BANCO")), QLatin1String(e.banco));
        // value() returns a null string for a missing column, and that compares equal to the empty
        // one in the table.
        EXPECT_EQ(r.value(QStringLiteral("AGENCIA")), QLatin1String(e.agencia));
        EXPECT_EQ(r.value(QStringLiteral("CONTA_CORRENTE")), QLatin1String(e.conta));
        EXPECT_EQ(r.value(QStringLiteral("FORNECEDOR")), QLatin1String(e.fornecedor));
        EXPECT_EQ(r.value(QStringLiteral("CAMPO_TOTAL")), QLatin1String(e.total));
        EXPECT_EQ(r.value(QStringLiteral("NUMERO_TITULO")), QLatin1String(e.titulo));
        EXPECT_EQ(r.value(QStringLiteral("CODIGO_BANCO")), QLatin1String(e.codigoBanco));
        EXPECT_EQ(r.value(QStringLiteral("TIPO_DOCUMENTO")), QStringLiteral("0"));
        EXPECT_EQ(r.value(QStringLiteral("FORMA_PAGAMENTO")), QStringLiteral("3"));
    }
}

// A table nothing watches takes each row's values straight into its store; one with a handler takes
// them through Append, the writes and Post. Both hold the same rows, value for value, of the same
// types and nullness, over lines that repeat the line before's values, change them, leave fields
// empty and are rejected.
TEST(Segmentos, TheStoredRowsAreTheRowsOfAWatchedTable) {
    const auto item = [](int n) { return QStringLiteral("%1").arg(n, 20, 10, QLatin1Char('0')); };
    // The codes at 231 vary the outcome: 00 is OK, BD is a scheduled payment and XX a rejection.
    // The sixth line has a payment date of zeros, and the N line lacks fields that the lines
    // around it have.
    const QList<QByteArray> arquivo =
        Arquivo({GenericoA(), GenericoA().em(74, item(124)).em(231, "BD"),
                 GenericoA().em(30, "000009999999").em(74, item(125)).em(231, "XX"), GenericoN().em(18, item(126)),
                 GenericoA().em(21, "041").em(44, "  "), GenericoJ().em(183, item(124)).em(145, "00000000"),
                 GenericoJ().em(62, "CEDENTE K").em(183, item(125))});
    Leitura direta, vigiada;
    int posts = 0;
    // This handler is what makes the table a watched one, so it has to be set before the reading
    // starts. It also counts the posts, which shows that the rows did pass through Post.
    vigiada.tabela.AfterPost = [&posts](db::DataSet *) { ++posts; };
    ASSERT_NO_THROW(direta.le(kRetornoCNAB240, arquivo));
    ASSERT_NO_THROW(vigiada.le(kRetornoCNAB240, arquivo));
    EXPECT_EQ(posts, 8); // the host's placeholder row and the seven details
    // Seven, not eight: the placeholder row is gone by the time the reading ends. Asserting both
    // counts keeps the loop below from comparing past the last record.
    ASSERT_EQ(direta.tabela.RecordCount(), 7);
    ASSERT_EQ(vigiada.tabela.RecordCount(), 7);
    direta.tabela.First();
    vigiada.tabela.First();
    // Both tables move together, so record r of one is always compared with record r of the other.
    for (int r = 0; r < 7; ++r, direta.tabela.Next(), vigiada.tabela.Next()) {
        for (const ColunaRetorno &c : kColunasRetorno) {
            SCOPED_TRACE(std::to_string(r + 1) + " " + c.nome);
            const QVariant a = direta.tabela.fieldValue(direta.tabela.FieldByName(QLatin1String(c.nome)).Index());
            const QVariant b = vigiada.tabela.fieldValue(vigiada.tabela.FieldByName(QLatin1String(c.nome)).Index());
            // Checked apart from the value because QVariant compares numbers across types: an int
            // 1 equals a double 1.0, and the comparison alone would let a change of type through.
            EXPECT_EQ(a.typeId(), b.typeId());
            EXPECT_EQ(a.isNull(), b.isNull());
            EXPECT_EQ(a, b);
        }
    }
    // What the stored rows hold, by hand: the first rows, the third rejected.
    direta.tabela.First();
    // Reads the current record of direta, so what it returns changes with each Next below.
    const auto campo = [&direta](const char *nome) {
        return direta.tabela.fieldValue(direta.tabela.FieldByName(QLatin1String(nome)).Index());
    };
    EXPECT_EQ(campo("ID"), QVariant(1.0));
    EXPECT_EQ(campo("NUMERO_PAGAMENTO"), QVariant(QStringLiteral("00000000000000000123")));
    EXPECT_EQ(campo("NUMERO_TITULO"), QVariant(QStringLiteral("5001")));
    // BANCO is stored as a double and AGENCIA as text, which is why one loses leading zeros and
    // the other keeps 01234.
    EXPECT_EQ(campo("BANCO"), QVariant(237.0));
    EXPECT_EQ(campo("AGENCIA"), QVariant(QStringLiteral("01234")));
    EXPECT_EQ(campo("CAMPO_TOTAL"), QVariant(QStringLiteral("237/01234-5/1234567-8")));
    // Segment A has no value for these two columns. They must be null, not an empty string or 0.
    EXPECT_TRUE(campo("CGC").isNull());
    EXPECT_TRUE(campo("PROCESSAR").isNull());
    EXPECT_EQ(campo("AGENDAMENTO"), QVariant(0.0));
    direta.tabela.Next();
    // Second record: code BD marks it as scheduled, so AGENDAMENTO is 1, where the paid first row
    // has 0.
    EXPECT_EQ(campo("AGENDAMENTO"), QVariant(1.0));
    direta.tabela.Next();
    EXPECT_EQ(campo("ID"), QVariant(3.0));
    EXPECT_EQ(campo("SITUACAO"), QVariant(QStringLiteral("REJEITADO")));
    EXPECT_EQ(campo("IR1"), QVariant(QStringLiteral("XX")));
    EXPECT_EQ(campo("AGENDAMENTO"), QVariant(0.0));
    EXPECT_EQ(campo("CONTA_CORRENTE"), QVariant(9999999.0));
    // The line does have a date at 155-162, but a rejected row must not take it.
    EXPECT_TRUE(campo("DATA_PAGAMENTO").isNull());
}

// Digits are gathered across whatever lies between them, so "1a2b3" is 123. Without digits, and
// for a null string, the result is 0, so a caller can't tell such a field from one that holds
// zeros.
TEST(Segmentos, ValorSomenteNumerosKeepsTheDigitsAndNeverFails) {
    EXPECT_EQ(ValorSomenteNumeros(QStringLiteral("00000000000000000123")), 123);
    EXPECT_EQ(ValorSomenteNumeros(QStringLiteral("1a2b3")), 123);
    EXPECT_EQ(ValorSomenteNumeros(QStringLiteral("sem digitos")), 0);
    EXPECT_EQ(ValorSomenteNumeros(QString()), 0);
}

TEST(Segmentos, FieldsAreCutByBytePositionInWindows1252) {
    // "Ç" is one byte in the bank's code page: the name ends where the layout says.
    const QByteArray linha = Linha().em(44, "AÇÚCAR SÃO JOSÉ").em(74, "X").bytes();
    // A range has both ends included and counts from 1. The name has fifteen characters and takes
    // fifteen bytes in this code page; in UTF-8 it would take nineteen, because of its four
    // accented letters.
    EXPECT_EQ(Campo(linha, {44, 73}), QStringLiteral("AÇÚCAR SÃO JOSÉ"));
    EXPECT_EQ(Campo(linha, {74, 74}), QStringLiteral("X"));
    // A range beyond the end of the line gives an empty string instead of failing, so a short line
    // can still be read.
    EXPECT_EQ(Campo(linha, {250, 260}), QString());
    // Asks for ten positions of a four-byte line: the range is cut to what is there, and blanks
    // are trimmed at the front too.
    EXPECT_EQ(Campo(QByteArray("  ab"), {1, 10}), QStringLiteral("ab"));
}

} // namespace
} // namespace kf::returns::testing
