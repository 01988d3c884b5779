// The PAGFOR, HSBC, Unibanco and Safra readers: one line per case, read in a file with its header and
// trailer, against the row the layout gives for it, every column written out by hand from the bank's
// positions.

#include "RetornoTesting.h"
#include "RetornoBancos.h"

namespace kf::returns::testing {
namespace {

// Each case carries a whole file, not just a line, because these readers take part of a row from
// outside the detail line, such as the HSBC batch header that sets TIPO_DOCUMENTO. The test gives
// every case a new Leitura, has the reader go through arquivo and compares the resulting row with
// esperado. An empty esperado means the reader must finish without an exception and without a row,
// so it can't stand for a row whose columns are all empty.
struct Caso {
    const char *nome;
    const DescricaoRetorno *leitor;
    QList<QByteArray> arquivo;
    QMap<QString, QString> esperado; // empty: no row
};

// For rows described by two lists, a common one and what the case changes. A change with an empty
// string, as in {"DATA_VENCIMENTO", ""}, stands for a column the row must not show.
QMap<QString, QString> Com(Esperado base, Esperado caso = {}) { return Linhas(base, caso); }

// base, then segmento, then caso over them ("" removes a column).
QMap<QString, QString> Com3(Esperado base, Esperado segmento, Esperado caso = {}) {
    // The first two layers are merged before the loop, so a case can override or remove a column
    // from either. With kUnibanco, kUnibanco1 and {{"PROCESSAR", "0"}, {"SITUACAO", ""}},
    // PROCESSAR goes from 1 to 0 and SITUACAO disappears.
    QMap<QString, QString> out = Linhas(base, segmento);
    // QMap::insert replaces the value of a key already there, so the last layer wins. Names go
    // through Latin-1 as plain ASCII, while values are decoded as UTF-8 and may hold accents.
    for (const auto &[k, v] : caso) {
        // Looks at the first character, so an empty literal removes the column. The pointer itself
        // must not be null.
        if (*v)
            out.insert(QLatin1String(k), QString::fromUtf8(v));
        else
            out.remove(QLatin1String(k));
    }
    return out;
}

// ---- PAGFOR --------------------------------------------------------------------------------------

const Esperado kPagforD = {{"ID", "1"},
                           {"CGC", "012345678000199"},
                           {"FORNECEDOR", "FORNECEDOR PAGFOR"},
                           {"BANCO", "237"},
                           {"AGENCIA", "01234"},
                           {"DIGITO_AGENCIA", "5"},
                           {"CONTA_CORRENTE", "1234567"},
                           {"DIGITO_CONTA_CORRENTE", "7"},
                           {"CAMPO_TOTAL", "237/01234-5/1234567-7"},
                           {"NUMERO_PAGAMENTO", "000000000000123"},
                           {"VALOR_DOCUMENTO", "1234,56"},
                           {"VALOR_PAGAMENTO", "1234,5"},
                           {"TIPO_DOCUMENTO", "1"},
                           {"FORMA_PAGAMENTO", "31"},
                           {"DATA_VENCIMENTO", "15/03/2026"},
                           {"SITUACAO", "OK"},
                           {"DATA_PAGAMENTO", "16/03/2026"},
                           {"IR1", "BW"},
                           {"NUMERO_TITULO", "NF 4711"},
                           {"TIPO", "D"},
                           {"ID_TITULO_PAGAR_MODALIDADE", "7001"}};

// ---- HSBC ----------------------------------------------------------------------------------------

const Esperado kHsbcA = {{"ID", "1"},
                         {"FORNECEDOR", "FORNECEDOR HSBC"},
                         {"BANCO", "237"},
                         {"AGENCIA", "01234"},
                         {"CONTA_CORRENTE", "1234567"},
                         {"DIGITO_CONTA_CORRENTE", "8"},
                         {"CAMPO_TOTAL", "237/01234-/1234567-8"},
                         {"NUMERO_PAGAMENTO", "0000000000000123"},
                         {"VALOR_DOCUMENTO", "1234,56"},
                         {"VALOR_PAGAMENTO", "1234,56"},
                         {"TIPO_DOCUMENTO", "20"},
                         {"FORMA_PAGAMENTO", "3"},
                         {"DATA_VENCIMENTO", "15/03/2026"},
                         {"SITUACAO", "OK"},
                         {"DATA_PAGAMENTO", "15/03/2026"},
                         {"IR1", "00"},
                         {"NUMERO_TITULO", "5001"},
                         {"TIPO", "D"},
                         {"CODIGO_BANCO", "399"},
                         {"ID_TITULO_PAGAR_MODALIDADE", "7001"}};

// The name form of CAMPO_TOTAL, bank and payee, since segment J has no agency or account to show.
// The bank is numeric and loses its zeros, and the two dates differ by a day, so a reader that
// took one for the other would fail.
const Esperado kHsbcJ = {{"ID", "1"},
                         {"FORNECEDOR", "CEDENTE HSBC"},
                         {"BANCO", "1"},
                         {"CAMPO_TOTAL", "1/CEDENTE HSBC"},
                         {"NUMERO_PAGAMENTO", "00000000000000000123"},
                         {"VALOR_DOCUMENTO", "99,01"},
                         {"VALOR_PAGAMENTO", "99,01"},
                         {"TIPO_DOCUMENTO", "20"},
                         {"FORMA_PAGAMENTO", "31"},
                         {"DATA_VENCIMENTO", "10/04/2026"},
                         {"SITUACAO", "OK"},
                         {"DATA_PAGAMENTO", "11/04/2026"},
                         {"IR1", "00"},
                         {"NUMERO_TITULO", "5001"},
                         {"TIPO", "D"},
                         {"CODIGO_BANCO", "399"},
                         {"ID_TITULO_PAGAR_MODALIDADE", "7001"}};

// ---- Unibanco ------------------------------------------------------------------------------------

// Every Unibanco row: item 123, TIPO "D", TIPO_DOCUMENTO "00", CODIGO_BANCO 409, no form of payment.
const Esperado kUnibanco = {{"ID", "1"},
                            {"TIPO", "D"},
                            {"TIPO_DOCUMENTO", "0"},
                            {"CODIGO_BANCO", "409"},
                            {"NUMERO_TITULO", "5001"},
                            {"ID_TITULO_PAGAR_MODALIDADE", "7001"}};

// Lies over kUnibanco. The paid amount, 123, differs from the document's 123,45, so the two fields
// can't be swapped unnoticed. CAMPO_TOTAL here has the account and the name, and the item number
// keeps the ten digits of its field.
const Esperado kUnibanco1 = {{"FORNECEDOR", "FORNECEDOR UM"},
                             {"BANCO", "409"},
                             {"AGENCIA", "1234"},
                             {"CONTA_CORRENTE", "123456"},
                             {"DIGITO_CONTA_CORRENTE", "7"},
                             {"CAMPO_TOTAL", "409/1234/123456-7/FORNECEDOR UM"},
                             {"NUMERO_PAGAMENTO", "0000000123"},
                             {"VALOR_DOCUMENTO", "123,45"},
                             {"VALOR_PAGAMENTO", "123"},
                             {"PROCESSAR", "1"},
                             {"DATA_VENCIMENTO", "15/03/2026"},
                             {"SITUACAO", "OK"},
                             {"DATA_PAGAMENTO", "15/03/2026"}};

// Expected for the type 2 kinds that share one set of positions. CAMPO_TOTAL is the account form
// with both check digits, and the item field is fifteen digits wide, against ten in type 1.
const Esperado kUnibancoG = {{"FORNECEDOR", "FAVORECIDO G"},
                             {"BANCO", "341"},
                             {"AGENCIA", "1234"},
                             {"DIGITO_AGENCIA", "5"},
                             {"CONTA_CORRENTE", "123456"},
                             {"DIGITO_CONTA_CORRENTE", "6"},
                             {"CAMPO_TOTAL", "341/1234-5/123456-6"},
                             {"NUMERO_PAGAMENTO", "000000000000123"},
                             {"VALOR_DOCUMENTO", "500"},
                             {"VALOR_PAGAMENTO", "500"},
                             {"PROCESSAR", "1"},
                             {"DATA_VENCIMENTO", "20/04/2026"},
                             {"SITUACAO", "OK"},
                             {"DATA_PAGAMENTO", "20/04/2026"}};

// Kind 9 has no agency or account, so CAMPO_TOTAL falls back to bank and name, and AGENCIA,
// CONTA_CORRENTE and their digits are left out of the list: the row must not have them.
const Esperado kUnibanco9 = {{"FORNECEDOR", "CEDENTE NOVE"},
                             {"BANCO", "237"},
                             {"CAMPO_TOTAL", "237/CEDENTE NOVE"},
                             {"NUMERO_PAGAMENTO", "000000000000123"},
                             {"VALOR_DOCUMENTO", "75"},
                             {"VALOR_PAGAMENTO", "75"},
                             {"PROCESSAR", "1"},
                             {"DATA_VENCIMENTO", "05/05/2026"},
                             {"SITUACAO", "OK"},
                             {"DATA_PAGAMENTO", "05/05/2026"}};

// A tax payment: AGENCIA and CONTA_CORRENTE are filled, yet CAMPO_TOTAL shows the tax's name
// between the bank and the taxpayer. The cases change position 334 to get GPS, or no CAMPO_TOTAL
// at all. The item number has eleven digits.
const Esperado kUnibanco6 = {{"FORNECEDOR", "CONTRIBUINTE SEIS"},
                             {"BANCO", "409"},
                             {"AGENCIA", "4321"},
                             {"CONTA_CORRENTE", "654321"},
                             {"DIGITO_CONTA_CORRENTE", "0"},
                             {"CAMPO_TOTAL", "409/DARF/CONTRIBUINTE SEIS"},
                             {"NUMERO_PAGAMENTO", "00000000123"},
                             {"VALOR_DOCUMENTO", "30"},
                             {"VALOR_PAGAMENTO", "30"},
                             {"PROCESSAR", "1"},
                             {"DATA_VENCIMENTO", "15/03/2026"},
                             {"SITUACAO", "OK"},
                             {"DATA_PAGAMENTO", "15/03/2026"}};

// ---- Safra ---------------------------------------------------------------------------------------

const Esperado kSafra = {{"ID", "1"},
                         {"CGC", "12345678000199"},
                         {"FORNECEDOR", "FAVORECIDO SAFRA"},
                         {"NUMERO_PAGAMENTO", "123"},
                         {"TIPO", "D"},
                         {"TIPO_DOCUMENTO", "0"},
                         {"FORMA_PAGAMENTO", "0"},
                         {"IR1", "00"},
                         {"IR2", "00"},
                         {"IR3", "00"},
                         {"IR4", "00"},
                         {"IR5", "00"},
                         {"NUMERO_TITULO", "NF0000001"},
                         {"ID_TITULO_PAGAR_MODALIDADE", "7001"},
                         {"DATA_VENCIMENTO", "15/03/2024"}};

// Has no SITUACAO or DATA_PAGAMENTO, because kind C must leave both empty. The agency keeps its
// leading zeros and the account doesn't, and CAMPO_TOTAL joins the parts with slashes and no check
// digits.
const Esperado kSafraC = {{"BANCO", "237"},
                          {"AGENCIA", "0001234"},
                          {"CONTA_CORRENTE", "12345"},
                          {"CAMPO_TOTAL", "237/0001234/12345"},
                          {"VALOR_DOCUMENTO", "250"},
                          {"VALOR_PAGAMENTO", "250"}};

// The only Safra kind here with a paid amount of its own: 249,9 against a document of 250. Amounts
// are written with a decimal comma and without the trailing zero, so 249.90 is "249,9".
const Esperado kSafraL = {{"BANCO", "341"},
                          {"AGENCIA", "0004321"},
                          {"CONTA_CORRENTE", "54321"},
                          {"CAMPO_TOTAL", "341/0004321/54321"},
                          {"VALOR_DOCUMENTO", "250"},
                          {"VALOR_PAGAMENTO", "249,9"},
                          {"SITUACAO", "OK"},
                          {"DATA_PAGAMENTO", "16/03/2024"}};

// BANCO is missing, and CAMPO_TOTAL still starts with the slash that would follow it. An empty
// bank leaves its separator in place.
const Esperado kSafraK = {{"CAMPO_TOTAL", "/FAVORECIDO SAFRA"},
                          {"VALOR_DOCUMENTO", "80"},
                          {"VALOR_PAGAMENTO", "80"},
                          {"SITUACAO", "OK"},
                          {"DATA_PAGAMENTO", "17/03/2024"}};

// Expected Safra row with its five codes given in column order, IR1 to IR5. It builds on kSafra,
// whose codes are all 00, so every call has to state all five, including those that stay 00.
QMap<QString, QString> ComCodigos(Esperado segmento, const char *ir1, const char *ir2, const char *ir3, const char *ir4,
                                  const char *ir5, Esperado caso = {}) {
    // Starts from the common Safra columns with the kind's own over them. The codes and then the
    // case's changes are laid on this, and that order decides which value stands.
    QMap<QString, QString> out = Linhas(kSafra, segmento);
    // The index into this array is the column's number less one: codigos[0] goes to IR1 and
    // codigos[4] to IR5.
    const char *codigos[] = {ir1, ir2, ir3, ir4, ir5};
    for (int i = 0; i < 5; ++i) {
        const QString coluna = QStringLiteral("IR%1").arg(i + 1);
        // As in Com3, an empty string means the column must be absent. That differs from "00",
        // which is a value the row shows.
        if (*codigos[i])
            out.insert(coluna, QString::fromUtf8(codigos[i]));
        else
            out.remove(coluna);
    }
    // Comes after the codes so that a case can also change what follows from them, as the
    // REJEITADO case does by replacing SITUACAO and removing DATA_PAGAMENTO.
    for (const auto &[k, v] : caso) {
        if (*v)
            out.insert(QLatin1String(k), QString::fromUtf8(v));
        else
            out.remove(QLatin1String(k));
    }
    return out;
}

// Each case starts from a bank's sample line and overwrites fields in place with em(position,
// text), counting positions from 1, so a case shows only what it varies. The expected row changes
// in just the columns that should follow. A new case needs the same care: a text longer than its
// field runs on into the next one.
std::vector<Caso> Casos() {
    std::vector<Caso> c;
    // Wraps one detail line in a complete PAGFOR file. The Unibanco and Safra lambdas below do the
    // same for their banks.
    const auto pagfor = [](const QByteArray &l) { return ArquivoPagfor({l}); };
    // PAGFOR: the kind at 120 chooses the lookup and TIPO.
    c.push_back({"PAGFOR D: a title's item by 121-135", &kRetornoBradesco, pagfor(PagforD()), Com(kPagforD)});
    // The text covers 120-135: T at 120, then the fifteen digits of item 124. A transfer has no
    // title modality, so ID_TITULO_PAGAR_MODALIDADE is 0 and not empty.
    c.push_back(
        {"PAGFOR T: a transfer item by 121-135, modality id 0", &kRetornoBradesco,
         pagfor(PagforD().em(120, "T000000000000124")),
         Com(kPagforD, {{"NUMERO_PAGAMENTO", "000000000000124"}, {"TIPO", "T"}, {"ID_TITULO_PAGAR_MODALIDADE", "0"}})});
    // With a digit at 120 there is no kind letter, so that position belongs to the number.
    // NUMERO_PAGAMENTO then has sixteen digits where the D and T rows have fifteen, and item 125
    // leads to modality 7003.
    c.push_back(
        {"PAGFOR digit at 120: a sixteen-digit item number by 120-135, TIPO X", &kRetornoBradesco,
         pagfor(PagforD().em(120, "0000000000000125")),
         Com(kPagforD,
             {{"NUMERO_PAGAMENTO", "0000000000000125"}, {"TIPO", "X"}, {"ID_TITULO_PAGAR_MODALIDADE", "7003"}})});
    // With 30 at 264, positions 121-135 hold a tracking code, RASTREIO0000001, in place of an item
    // number. The row is found through that code, and NUMERO_PAGAMENTO is 9001, which doesn't
    // appear in the field.
    c.push_back({"PAGFOR modality 30: the tracked title, NUMERO_PAGAMENTO its modality's item", &kRetornoBradesco,
                 pagfor(PagforD().em(120, "DRASTREIO0000001").em(264, "30")),
                 Com(kPagforD, {{"NUMERO_PAGAMENTO", "9001"}, {"FORMA_PAGAMENTO", "30"}})});
    // The tracking code is known, so the row is still added. Only the item is missing, and it
    // shows as 0.
    c.push_back({"PAGFOR modality 30 whose modality has no item: NUMERO_PAGAMENTO 0", &kRetornoBradesco,
                 pagfor(PagforD().em(120, "DRASTREIO0000002").em(264, "30")),
                 Com(kPagforD,
                     {{"NUMERO_PAGAMENTO", "0"}, {"FORMA_PAGAMENTO", "30"}, {"ID_TITULO_PAGAR_MODALIDADE", "7002"}})});
    // Differs from the case above in that the code itself is unknown. Nothing identifies the
    // title, so the line is skipped without an error.
    c.push_back({"PAGFOR modality 30 with an unknown tracking code: no row",
                 &kRetornoBradesco,
                 pagfor(PagforD().em(120, "DRASTREIO0000009").em(264, "30")),
                 {}});
    c.push_back({"PAGFOR: letters in the item number match nothing",
                 &kRetornoBradesco,
                 pagfor(PagforD().em(120, "D00000000000ABC")),
                 {}});
    c.push_back({"PAGFOR: a due date of zeros leaves DATA_VENCIMENTO empty", &kRetornoBradesco,
                 pagfor(PagforD().em(166, "00000000")), Com(kPagforD, {{"DATA_VENCIMENTO", ""}})});

    // HSBC: title batches by the segment's item, transfer batches by 74-89.
    c.push_back({"HSBC A in a title batch", &kRetornoHSBC, ArquivoHsbc("20", "03", {HsbcA()}), Com(kHsbcA)});
    // Writes five two-character codes from 231 to 240. Only the first, 00 at 231-232, may reach
    // the row: the expected row is the plain one, still OK, with none of the codes that follow.
    c.push_back({"HSBC A: IR2 to IR5 stay empty whatever 233-240 hold", &kRetornoHSBC,
                 ArquivoHsbc("20", "03", {HsbcA().em(231, "00BDBWXXYY")}), Com(kHsbcA)});
    // The batch's second value, 31, becomes FORMA_PAGAMENTO, as 03 gives 3 for segment A.
    c.push_back(
        {"HSBC J in a title batch, by 183-202", &kRetornoHSBC, ArquivoHsbc("20", "31", {HsbcJ()}), Com(kHsbcJ)});
    // The same detail line as in the title batch. The header's 50 alone turns it into a transfer:
    // item 123 is now looked up among the transfers and gives 8001 instead of title 5001.
    c.push_back({"HSBC A in a transfer batch", &kRetornoHSBC, ArquivoHsbc("50", "03", {HsbcA()}),
                 Com(kHsbcA, {{"TIPO", "T"},
                              {"TIPO_DOCUMENTO", "50"},
                              {"NUMERO_TITULO", "8001"},
                              {"ID_TITULO_PAGAR_MODALIDADE", "0"}})});
    // The name field and 74-89 overlap. "CEDENTE HSBC" fills 62-73, so the sixteen digits written
    // from 74 follow it directly and show up in FORNECEDOR, and through it in CAMPO_TOTAL.
    c.push_back({"HSBC J in a transfer batch, by 74-89", &kRetornoHSBC,
                 ArquivoHsbc("50", "31", {HsbcJ().em(74, "0000000000000124")}),
                 Com(kHsbcJ, {{"FORNECEDOR", "CEDENTE HSBC0000000000000124"},
                              {"CAMPO_TOTAL", "1/CEDENTE HSBC0000000000000124"},
                              {"TIPO", "T"},
                              {"TIPO_DOCUMENTO", "50"},
                              {"NUMERO_TITULO", "8002"},
                              {"ID_TITULO_PAGAR_MODALIDADE", "0"}})});

    // Unibanco: record types and kinds.
    const auto unibanco = [](const QByteArray &l) { return ArquivoUnibanco({l}); };
    c.push_back(
        {"Unibanco type 1, processed 17", &kRetornoUnibanco, unibanco(Unibanco1()), Com(kUnibanco, kUnibanco1)});
    // 22 at 376-377 counts as processed just as 17 does, so the row is the same.
    c.push_back({"Unibanco type 1, processed 22", &kRetornoUnibanco, unibanco(Unibanco1().em(376, "22")),
                 Com(kUnibanco, kUnibanco1)});
    // With 52 the row is still added, but PROCESSAR is 0 and neither a status nor a payment date
    // is set.
    c.push_back({"Unibanco type 1, another processed code: no status", &kRetornoUnibanco,
                 unibanco(Unibanco1().em(376, "52")),
                 Com3(kUnibanco, kUnibanco1, {{"PROCESSAR", "0"}, {"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}})});
    // These kinds must all read the same positions, so they share one expected row. Kinds 5, 6 and
    // 9 differ and have cases of their own.
    for (const char *tipo : {"0", "1", "2", "3", "4", "7", "8"})
        c.push_back({"Unibanco type 2 of the shared kinds", &kRetornoUnibanco, unibanco(UnibancoG().em(65, tipo)),
                     Com3(kUnibanco, kUnibancoG)});
    // The codes lie in two groups, 384-389 and 400-403. PROCESSAR stays 1 because the processed
    // code is still a good one, but a rejection code outweighs it for SITUACAO and leaves
    // DATA_PAGAMENTO empty.
    c.push_back({"Unibanco kind G with a code: REJEITADO whatever the processed code", &kRetornoUnibanco,
                 unibanco(UnibancoG().em(384, "AB").em(386, "CD").em(388, "EF").em(400, "GH").em(402, "IJ")),
                 Com3(kUnibanco, kUnibancoG,
                      {{"IR1", "AB"},
                       {"IR2", "CD"},
                       {"IR3", "EF"},
                       {"IR4", "GH"},
                       {"IR5", "IJ"},
                       {"SITUACAO", "REJEITADO"},
                       {"DATA_PAGAMENTO", ""}})});
    // Position 382 belongs to no code: the pairs are 378-379, 380-381, 383-384, 385-386 and
    // 387-388. Reading them as one unbroken run would shift the last three.
    c.push_back({"Unibanco kind 9: codes at 378-388, payment date 100-105", &kRetornoUnibanco,
                 unibanco(Unibanco9().em(378, "AB").em(380, "CD").em(383, "EF").em(385, "GH").em(387, "IJ")),
                 Com3(kUnibanco, kUnibanco9,
                      {{"IR1", "AB"},
                       {"IR2", "CD"},
                       {"IR3", "EF"},
                       {"IR4", "GH"},
                       {"IR5", "IJ"},
                       {"SITUACAO", "REJEITADO"},
                       {"DATA_PAGAMENTO", ""}})});
    c.push_back(
        {"Unibanco kind 9 without codes", &kRetornoUnibanco, unibanco(Unibanco9()), Com3(kUnibanco, kUnibanco9)});
    c.push_back({"Unibanco kind 6 DARF: an OK row pays on its due date", &kRetornoUnibanco, unibanco(Unibanco6()),
                 Com3(kUnibanco, kUnibanco6)});
    // 334 tells the taxes apart; only the middle part of CAMPO_TOTAL changes.
    c.push_back({"Unibanco kind 6 GPS", &kRetornoUnibanco, unibanco(Unibanco6().em(334, "2")),
                 Com3(kUnibanco, kUnibanco6, {{"CAMPO_TOTAL", "409/GPS/CONTRIBUINTE SEIS"}})});
    c.push_back({"Unibanco kind 6 of neither tax: no CAMPO_TOTAL", &kRetornoUnibanco,
                 unibanco(Unibanco6().em(334, "3")), Com3(kUnibanco, kUnibanco6, {{"CAMPO_TOTAL", ""}})});
    // Kind 5 gives the reader nothing to look up, although the line still has digits at the
    // positions the other kinds use for the item.
    c.push_back({"Unibanco kind 5: no item number, no row", &kRetornoUnibanco, unibanco(UnibancoG().em(65, "5")), {}});
    // The X is the last of fifteen positions, 79-93. The field isn't cut down to its digits, which
    // would have looked up 12.
    c.push_back({"Unibanco: letters in the item number match nothing",
                 &kRetornoUnibanco,
                 unibanco(UnibancoG().em(79, "00000000000012X")),
                 {}});
    // 200424 is read as day, month and two-digit year. The payment date moves with it, since these
    // kinds pay an OK row on its due date.
    c.push_back({"Unibanco: a DDMMYY year of 24 is 2024", &kRetornoUnibanco, unibanco(UnibancoG().em(253, "200424")),
                 Com3(kUnibanco, kUnibancoG, {{"DATA_VENCIMENTO", "20/04/2024"}, {"DATA_PAGAMENTO", "20/04/2024"}})});
    // 376 is set to 00 too, so the row has no OK status that would take its payment date from the
    // missing due date.
    c.push_back({"Unibanco: a due date of zeros leaves DATA_VENCIMENTO empty", &kRetornoUnibanco,
                 unibanco(UnibancoG().em(253, "000000").em(376, "00")),
                 Com3(kUnibanco, kUnibancoG,
                      {{"DATA_VENCIMENTO", ""}, {"PROCESSAR", "0"}, {"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}})});

    // Safra: the kind at 108.
    const auto safra = [](const QByteArray &l) { return ArquivoSafra({l}); };
    c.push_back({"Safra C: no payment date, no status", &kRetornoSafra, safra(SafraC()), Com3(kSafra, kSafraC)});
    c.push_back({"Safra L", &kRetornoSafra, safra(SafraL()), Com3(kSafra, kSafraL)});
    c.push_back({"Safra K: name form with an empty bank", &kRetornoSafra, safra(SafraK()), Com3(kSafra, kSafraK)});
    // Code 11 at 109-110 drops the line before any lookup, although kind K and the item number are
    // those of the case above.
    c.push_back({"Safra K with code 11: not looked up", &kRetornoSafra, safra(SafraK().em(109, "11")), {}});
    c.push_back({"Safra A: not looked up", &kRetornoSafra, safra(SafraC().em(108, "A")), {}});
    // Unlike kind A, an unknown kind still gives a row. The common columns are filled, the amounts
    // are 0 rather than empty, and there is no bank, account, CAMPO_TOTAL or status.
    c.push_back({"Safra another kind: amounts 0, nothing else", &kRetornoSafra, safra(SafraC().em(108, "Z")),
                 Com(kSafra, {{"VALOR_DOCUMENTO", "0"}, {"VALOR_PAGAMENTO", "0"}})});
    c.push_back({"Safra: item number 0 is not looked up",
                 &kRetornoSafra,
                 safra(SafraC().em(39, "000000000000000000000000")),
                 {}});
    // The whole field becomes 0 because of one letter; the leading 12 isn't used. The line then
    // ends like the one with item number 0.
    c.push_back({"Safra: an item number that is no number counts as 0",
                 &kRetornoSafra,
                 safra(SafraC().em(39, "00000000000000000000012X")),
                 {}});
    // The bad amount doesn't cost the row: it keeps its OK status and payment date, and
    // VALOR_DOCUMENTO stays 250.
    c.push_back({"Safra: an amount that is no number is 0", &kRetornoSafra, safra(SafraL().em(218, "00000000ABCDE")),
                 Com3(kSafra, kSafraL, {{"VALOR_PAGAMENTO", "0"}})});
    // T at 38 moves the lookup to 121-135, but NUMERO_PAGAMENTO still shows 123, the number left
    // at 39. The column and the key are separate here.
    c.push_back({"Safra transfer: looked up by 121-135, TIPO X", &kRetornoSafra,
                 safra(SafraL().em(38, "T").em(121, "000000000000124")),
                 Com3(kSafra, kSafraL, {{"TIPO", "X"}, {"ID_TITULO_PAGAR_MODALIDADE", "0"}})});
    // Item 127 is the one the test adds before reading. It exists, so there is a row, but with
    // modality 0 and so TIPO X.
    c.push_back(
        {"Safra: an item without a modality gets TIPO X", &kRetornoSafra,
         safra(SafraL().em(39, "000000000000000000000127")),
         Com3(kSafra, kSafraL, {{"NUMERO_PAGAMENTO", "127"}, {"TIPO", "X"}, {"ID_TITULO_PAGAR_MODALIDADE", "0"}})});
    // Safra's codes: a listed first code brings in the others.
    c.push_back({"Safra: code 30 is not listed, all five stay 00", &kRetornoSafra, safra(SafraL("30").em(166, "AB")),
                 ComCodigos(kSafraL, "00", "00", "00", "00", "00")});
    // IR3 to IR5 keep 00, and while one of the five is 00 the row remains OK, even with 12 and AB
    // before it.
    c.push_back({"Safra: listed 12, a second code, nothing at 169-273", &kRetornoSafra,
                 safra(SafraK("12").em(166, "AB")), ComCodigos(kSafraK, "12", "AB", "00", "00", "00")});
    c.push_back({"Safra: listed 12, three positions at 169-273", &kRetornoSafra,
                 safra(SafraC("12").em(166, "AB").em(169, "C01")), ComCodigos(kSafraC, "12", "AB", "C01", "00", "00")});
    // The text from 169 is cut into codes of three: C01 at 169-171 goes to IR3 and C02 at 172-174
    // to IR4. IR5 has nothing to take and stays 00.
    c.push_back({"Safra: listed 12, six positions at 169-273", &kRetornoSafra,
                 safra(SafraC("12").em(166, "AB").em(169, "C01C02")),
                 ComCodigos(kSafraC, "12", "AB", "C01", "C02", "00")});
    // Nine positions fill IR3, IR4 and IR5, so no 00 is left among the five codes and the status
    // turns to REJEITADO, which also clears the payment date.
    c.push_back(
        {"Safra: listed 12, nine positions and no 00: REJEITADO", &kRetornoSafra,
         safra(SafraK("12").em(166, "AB").em(169, "C01C02C03")),
         ComCodigos(kSafraK, "12", "AB", "C01", "C02", "C03", {{"SITUACAO", "REJEITADO"}, {"DATA_PAGAMENTO", ""}})});
    // 292 blanks from 109 reach position 400. The kind at 108 and the item at 39 survive, so the
    // row is found, but bank, name, amounts and due date are blank. CAMPO_TOTAL is then just its
    // two separators.
    c.push_back({"Safra: a line blank from 109 has an empty code, never listed", &kRetornoSafra,
                 safra(SafraC().em(109, QString(292, QLatin1Char(' ')))),
                 ComCodigos({{"VALOR_DOCUMENTO", "0"}, {"VALOR_PAGAMENTO", "0"}, {"CAMPO_TOTAL", "//"}}, "00", "00",
                            "00", "00", "00", {{"FORNECEDOR", ""}, {"DATA_VENCIMENTO", ""}})});
    return c;
}

// Runs every case in one test. An ASSERT that fails leaves the function, so the cases after it
// don't run, while a failed EXPECT lets the loop go on.
TEST(SegmentosBancos, EachReaderFillsTheRowFromItsPositions) {
    for (const Caso &c : Casos()) {
        SCOPED_TRACE(c.nome);
        // New for each case, so rows and items don't carry over from one file to the next.
        Leitura l;
        // Has to be there before the file is read, as the lookup happens during reading. Only the
        // Safra case for an item without a modality uses 127.
        l.itens.itens.emplace(127, ItemPagamento{5007, 0, 0});
        ASSERT_NO_THROW(l.le(*c.leitor, c.arquivo));
        const auto rows = l.linhas();
        if (c.esperado.isEmpty()) {
            // value(0) gives an empty map when the list is empty, where rows[0] would be out of
            // range. On failure it prints the row that shouldn't be there.
            EXPECT_TRUE(rows.isEmpty()) << Mostra(rows.value(0));
            continue;
        }
        // Guards the rows[0] below: with no row the index would be out of range, and a second row
        // would go unseen.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(Mostra(rows[0]), Mostra(c.esperado));
    }
}

} // namespace
} // namespace kf::returns::testing
