// The Banco do Brasil CNAB 240 remittance on a small host database: the golden file read at the
// layout's positions, the clearing-house rule, the forms of segment A, the agreement, segments O, W,
// N and the batch trailers, the pre-check and the layout's refusals.

#include "Cnab240Fixture.h"

#include "remittance/tables/LayoutBrasil.h"

#include "platform/rtl/Exceptions.h"

#include <QDir>

namespace kf::remittance::testing {
namespace {

const QString kCartaoSalarioForaDeSalarios =
    QStringLiteral("Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!");
const QString kPoupancaEmPagamentoFornecedor = QStringLiteral(
    "Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!");
const QString kTituloBBForaDeDiversos =
    QStringLiteral("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!");
const QString kTituloBBSemCampoLivre =
    QStringLiteral("Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!");
const QString kModalidadeVazia = QStringLiteral("Modalidade de pagamento inválida ou não preenchida!");
const QString kReceita =
    QStringLiteral("É necessário informar a \"Receita Bruta Acumulada\" na modalidade de pagamento!");

// The item builders are public because roda and the case lambdas are not members of the fixture
// and reach it through a GeraBrasil reference. Each builder lists a complete item of one modality
// and passes it to itemDe, so a case has to name just the fields it is about.
class GeraBrasil : public Cnab240Fixture {
protected:
    // The base fixture comes first, since the bank is chosen on what it sets up. The looping tests
    // call TearDown and SetUp by hand between cases, so whatever is added here has to stand being
    // run several times within one test.
    void SetUp() override {
        Cnab240Fixture::SetUp();
        banco(kBrasil);
    }

public:
    // An FGTS payment, paid by its collection bar code. With pagamento_fgts at 1 the item gives
    // segment O and then W; with 0, as LayoutCases shows, it gives O alone.
    void fgts(std::initializer_list<std::pair<QString, QVariant>> valores = {}) {
        QList<std::pair<QString, QVariant>> v = {
            {"modalidade_pagamento", "11"},
            {"pagamento_fgts", "1"},
            {"valor_bruto", 123.45},
            {"razao_social_favorecido", "Caixa FGTS"},
            {"codigo_barra_boleto", "85800000001234500001234567890123456789012345"},
            {"data_vencimento_sem_formato", kVencimento},
            {"nosso_numero", "NN123"},
            {"codigo_receita_tributo", "0115"},
            {"tipo_contribuinte", "2"},
            {"id_contribuinte", "12.345.678/0001-99"},
            {"id_fgts", "FG1234567890"},
            {"numero_lacre_conect_social", "123456789"},
            {"digito_lacre_conect_social", "01"}};
        // The overrides go after the defaults, so a field given by the caller is in the list
        // twice, the caller's pair last. The tests count on the last pair winning: an item with
        // pagamento_fgts overridden to 0 must give no segment W although the default 1 stands
        // earlier.
        for (const auto &p : valores) v.append(p);
        itemDe(v);
    }
    // The punctuated values are there to be stripped: the golden test expects 12.345.678 as
    // 12345678, and NF-123/4 as 1234 filled with zeros to sixteen places. Plain digits here would
    // leave that cleaning untested.
    void darj(std::initializer_list<std::pair<QString, QVariant>> valores = {}) {
        QList<std::pair<QString, QVariant>> v = {{"modalidade_pagamento", "21"},
                                                 {"valor_bruto", 210.5},
                                                 {"valor_mora", 1.5},
                                                 {"multa", 2.0},
                                                 {"nome_contribuinte", "Empresa Demonstração Ltda"},
                                                 {"codigo_receita_tributo", "1234"},
                                                 {"tipo_contribuinte", "2"},
                                                 {"id_contribuinte", "12.345.678/0001-99"},
                                                 {"inscricao_estadual_tributo", "12.345.678"},
                                                 {"numero_titulo", "NF-123/4"},
                                                 {"exercicio", "2026"},
                                                 {"data_vencimento_sem_formato", kVencimento}};
        for (const auto &p : valores) v.append(p);
        itemDe(v);
    }
    // Interest and other entities are given apart but share one field of segment N: 1.00 + 0.50 is
    // expected as 00000000000150, next to the fine of 3.00 as 00000000000300. DA-987 and N 12 keep
    // just their digits there, zero-filled to thirteen places.
    void gare(std::initializer_list<std::pair<QString, QVariant>> valores = {}) {
        QList<std::pair<QString, QVariant>> v = {{"modalidade_pagamento", "22"},
                                                 {"valor_bruto", 400.0},
                                                 {"valor_mora", 1.0},
                                                 {"valor_outras_entidades", 0.5},
                                                 {"multa", 3.0},
                                                 {"nome_contribuinte", "Empresa"},
                                                 {"codigo_receita_tributo", "0462"},
                                                 {"tipo_contribuinte", "2"},
                                                 {"id_contribuinte", "11222333000181"},
                                                 {"inscricao_estadual_tributo", "110.042.490.114"},
                                                 {"codigo_divida_ativa", "DA-987"},
                                                 {"exercicio", "032026"},
                                                 {"numero_parcela_notificacao", "N 12"},
                                                 {"data_vencimento_sem_formato", kVencimento}};
        for (const auto &p : valores) v.append(p);
        itemDe(v);
    }
};

// The items are added in the order of their modalities, and the lines are indexed by that: 0 is
// the file header, 1-6 the credits, 7-10 FGTS, 11-13 DARJ, 14-16 GARE, 17-20 the boleto and 21 the
// file trailer. An item added or moved here shifts the indexes, the batch numbers and the golden
// file together.
TEST_F(GeraBrasil, GoldenFileReadAtTheLayoutsPositions) {
    // The two credits differ in the payee's bank, so one batch shows two outcomes of the
    // clearing-house rule.
    credito({{"codigo_banco_fornecedor", "001"}, {"valor_bruto", 150.25}});
    credito({{"valor_bruto", 99.9}});
    fgts();
    darj();
    gare();
    boleto({{"finalidade_doc", "98"},
            {"valor_bruto", 320.0},
            {"valor_documento", 320.0},
            {"nosso_numero", "NN506"},
            {"data_vencimento_sem_formato", kVencimento}});
    // Five batches (01, 11, 21, 22, 31): 22 records, 12 of them headers and trailers.
    const QList<QByteArray> l = enviaDourado({.golden = "BRASIL_LOTES.REM", .registros = 22, .controle = 12});
    // Fatal, because the fixed indexes below would run past the end of a shorter list.
    ASSERT_EQ(l.size(), 22);
    EXPECT_EQ(faixa(l[0], 1, 32), "00100000         211222333000181");
    // Positions 33-52 are the agreement, filled with blanks on the right to twenty places; the
    // batch header has to repeat it unchanged at the same positions. The agency and the account
    // follow, with their digits.
    EXPECT_EQ(faixa(l[0], 33, 72), "0000123450126       "
                                   "012345000000987654"
                                   "3 ");
    EXPECT_EQ(faixa(l[0], 103, 132), "BANCO DO BRASIL               ");
    // The header carries the day and time of the run, 15 March at 09:05:07, while the payments are
    // dated 14 March, so a mix-up of the two dates would show. 000042 is the sequence number of
    // the file.
    EXPECT_EQ(faixa(l[0], 143, 191), "1"
                                     "15032026"
                                     "090507"
                                     "000042"
                                     "030"
                                     "00000"
                                     "                    ");
    EXPECT_EQ(faixa(l[0], 192, 240), QByteArray(34, ' ') + "000" + QByteArray(12, ' '));
    // Credits: the payee at bank 1 through the bank, the DOC below 5000 as 700.
    EXPECT_EQ(faixa(l[1], 1, 17), "00100011C0101020 ");
    EXPECT_EQ(faixa(l[1], 33, 52), "0000123450126       ");
    EXPECT_EQ(faixa(l[1], 223, 240), QByteArray(18, ' '));
    EXPECT_EQ(faixa(l[2], 1, 43), "0010001300001A000"
                                  "000"
                                  "001012345000000098765"
                                  "0 ");
    // 501 is the number of the first item, and the others count on from it in the order they were
    // added: FGTS shows 503, DARJ 504 and the boleto 506. The amount is in cents without a
    // separator, so 150.25 becomes 15025 in fifteen digits.
    EXPECT_EQ(faixa(l[2], 74, 134), "501                 "
                                    "14032026"
                                    "BRL"
                                    "000000000000000"
                                    "000000000015025");
    EXPECT_EQ(faixa(l[2], 218, 240), "            "
                                     "0"
                                     "          ");
    EXPECT_EQ(faixa(l[3], 1, 14), "0010001300002B");
    // Segment B takes the due date, 20 March, where segment A has the payment date, 14 March.
    EXPECT_EQ(faixa(l[3], 128, 150), "20032026"
                                     "000000000015025");
    EXPECT_EQ(faixa(l[3], 226, 240), QByteArray(15, ' '));
    // The second item's segment A is record 3, because A and B of the first took 1 and 2. Its
    // payee is at bank 237 and its 99.90 is below 5000, which turns the code into 700.
    EXPECT_EQ(faixa(l[4], 9, 23), "00003A000"
                                  "700"
                                  "237");
    // Six records: the batch header, two pairs of A and B, and the trailer itself. The total is
    // 150.25 + 99.90 = 250.15. Positions 60-65 are blank for this batch, whereas the boleto's
    // trailer has zeros there.
    EXPECT_EQ(faixa(l[6], 1, 65), "00100015         000006"
                                  "000000000000025015"
                                  "000000000000000000"
                                  "      ");
    // FGTS: O with 1, W with 2, the trailer counting both.
    EXPECT_EQ(faixa(l[7], 1, 16), "00100021C0111020");
    EXPECT_EQ(faixa(l[8], 1, 17), "0010002300001O000");
    // In segment O the due date comes before the payment date; the test data keeps the two
    // different, so swapping them would fail here.
    EXPECT_EQ(faixa(l[8], 92, 142), "20032026"
                                    "14032026"
                                    "000000000012345"
                                    "503                 ");
    EXPECT_EQ(faixa(l[9], 1, 16), "0010002300002W11");
    EXPECT_EQ(faixa(l[9], 17, 176), QByteArray(160, ' '));
    // Segment W treats its codes as text, left-aligned with blanks after: 0115 takes six places
    // with two blanks, where segment N writes its revenue code 1234 zero-filled as 001234. The
    // contributor's number loses its punctuation and fills fourteen places.
    EXPECT_EQ(faixa(l[9], 177, 240), "01"
                                     "0115  "
                                     "2 "
                                     "12345678000199"
                                     "FG1234567890    "
                                     "123456789"
                                     "01"
                                     "             ");
    // Four records, yet 123.45 just once: segment W belongs to the same payment as O and adds
    // nothing to the total.
    EXPECT_EQ(faixa(l[10], 18, 41), "000004"
                                    "000000000000012345");
    // DARJ.
    EXPECT_EQ(faixa(l[11], 12, 16), "21020");
    EXPECT_EQ(faixa(l[12], 1, 37), "0010003300001N000"
                                   "504                 ");
    EXPECT_EQ(faixa(l[12], 88, 110), "14032026"
                                     "000000000021050");
    // The 210.50 is the main amount here and also the amount paid at 96-110. Interest of 1.50 and
    // the fine of 2.00 are reported in their own fields and not added to it. The year 2026 is
    // zero-filled to the six places of its field.
    EXPECT_EQ(faixa(l[12], 111, 240), "001234"
                                      "02"
                                      "12345678000199"
                                      "12345678"
                                      "0000000000001234"
                                      "000000000021050"
                                      "000000000000000"
                                      "000000000000150"
                                      "000000000000200"
                                      "20032026"
                                      "002026"
                                      "          ");
    // GARE.
    EXPECT_EQ(faixa(l[15], 111, 240), "000462"
                                      "02"
                                      "11222333000181"
                                      "22"
                                      "20032026"
                                      "110042490114"
                                      "0000000000987"
                                      "032026"
                                      "0000000000012"
                                      "000000000040000"
                                      "00000000000150"
                                      "00000000000300"
                                      " "
                                      "          ");
    // The batch total is the 400.00 of valor_bruto; the 1.50 of interest and other entities and
    // the 3.00 of the fine stay out of it.
    EXPECT_EQ(faixa(l[16], 18, 65), "000003"
                                    "000000000000040000"
                                    "000000000000000000"
                                    "      ");
    // Boleto: J with the due date of data_vencimento_sem_formato and our number, then J-52.
    EXPECT_EQ(faixa(l[17], 12, 16), "31020");
    // In the 44 digits of the bar code the bank is 341, the factor 9876 and the amount 0000032000,
    // which is the item's 320.00; the last 25 digits are the free field.
    EXPECT_EQ(faixa(l[18], 1, 61), "0010005300001J000"
                                   "34197987600000320001090000012345678901234567");
    // The nominal amount of 320.00 follows the due date, then come two amounts that are zero for
    // this item. The payment date and the amount paid close the range; with nothing deducted or
    // added, the paid amount equals the nominal one.
    EXPECT_EQ(faixa(l[18], 92, 167), "20032026"
                                     "000000000032000"
                                     "000000000000000"
                                     "000000000000000"
                                     "14032026"
                                     "000000000032000");
    EXPECT_EQ(faixa(l[18], 183, 224), "506                 "
                                      "NN506               "
                                      "09");
    EXPECT_EQ(faixa(l[19], 1, 20), "0010005300002J 00522");
    // J and J-52 are two records of one payment, so the count is four with header and trailer
    // while 320.00 enters the total once.
    EXPECT_EQ(faixa(l[20], 18, 65), "000004"
                                    "000000000000032000"
                                    "000000000000000000"
                                    "000000");
    // The batches have 6 + 4 + 3 + 3 + 4 = 20 lines; the file header and this trailer bring the
    // count to 22.
    EXPECT_EQ(faixa(l[21], 1, 35), "00199999"
                                   "         "
                                   "000005"
                                   "000022"
                                   "000000");
}

using Caso = CasoArquivo<GeraBrasil>;

// Runs the cases one after another, each on a database rebuilt by reinicia, since otherwise the
// items of earlier cases would still be there. The rebuilding comes in as a function because SetUp
// is protected in GeraBrasil and this free function cannot call it.
void roda(GeraBrasil &t, std::span<const Caso> casos, const std::function<void()> &reinicia) {
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.name);
        reinicia();
        c.prepara(t);
        // A fatal assertion leaves roda at once, so a case that throws or writes nothing ends the
        // whole run of cases; SCOPED_TRACE tells which one it was. The messages and the log are
        // printed because a refusal leaves its reason there.
        ASSERT_NO_THROW(t.gera()) << t.mensagens.textos.join(" | ").toStdString()
                                  << " log: " << t.log().join(" | ").toStdString();
        const QByteArray bytes = t.arquivo();
        ASSERT_FALSE(bytes.isEmpty());
        // The general structure is checked for each case, so verifica has to look only at the
        // positions its case is about.
        EXPECT_TRUE(EstruturaCnab240(bytes));
        c.verifica(t, linhasCrLf(bytes));
    }
}

// The payee's bank is matched by its number, since 1 here and 001 in the golden file both give
// 000. The rows on 018 show the limit: it becomes 700 while both amounts are under 5000, so
// 4999.99 in both gives 700 and 5000.00 in either one keeps 018.
TEST_F(GeraBrasil, ClearingHouseCodeOfSegmentA) {
    struct Camara {
        const char *name;
        // An initializer_list does not own its elements. They live as long as casos because the
        // rows are brace-initialised in place; a row built in a function and returned would point
        // at elements already gone.
        std::initializer_list<std::pair<QString, QVariant>> campos;
        const char *esperado;
    } casos[] = {
        {"a payee at bank 1 goes through the bank", {{"codigo_banco_fornecedor", "1"}}, "000"},
        {"modality 02", {{"modalidade_pagamento", "02"}}, "000"},
        {"modality 04", {{"modalidade_pagamento", "04"}, {"finalidade_doc", "30"}}, "000"},
        {"modality 05", {{"modalidade_pagamento", "05"}}, "000"},
        {"018 with both amounts 4999.99", {{"valor_bruto", 4999.99}, {"valor_documento", 4999.99}}, "700"},
        {"018 with valor_documento 5000", {{"valor_bruto", 4999.99}, {"valor_documento", 5000.0}}, "018"},
        {"018 with VALOR_BRUTO 5000", {{"valor_bruto", 5000.0}}, "018"},
        {"any other code, first 3, zero-filled", {{"codigo_compensacao", "7"}}, "007"},
        {"letters upper-cased", {{"codigo_compensacao", "ab"}}, "0AB"},
    };
    for (const Camara &c : casos) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        credito(c.campos);
        ASSERT_NO_THROW(gera()) << log().join(" | ").toStdString();
        const QList<QByteArray> l = linhas();
        // One credit gives six lines: file header, batch header, segments A and B, batch trailer
        // and file trailer. Index 2 is therefore segment A.
        ASSERT_EQ(l.size(), 6);
        EXPECT_EQ(faixa(l[2], 18, 20), c.esperado);
        EXPECT_EQ(situacao(), "E");
    }
}

// Each case pairs a function that adds the items with one that reads the lines of the file; roda
// does the sending between the two.
TEST_F(GeraBrasil, LayoutCases) {
    const Caso casos[] = {
        {"modality 10 writes 23 spaces at 021-043",
         [](GeraBrasil &t) {
             t.credito({{"modalidade_pagamento", "10"}});
         },
         [](GeraBrasil &, const QList<QByteArray> &l) {
             // Reading on to 44 proves that the blanks take the full width: the payee's name still
             // starts with its F right after them.
             EXPECT_EQ(faixa(l[2], 18, 44), "700" + QByteArray(23, ' ') + "F");
         }},
        {"modality 03 leaves 029 blank",
         [](GeraBrasil &t) {
             // Bank 237 and agency 01234 fill 21-28, so the blank at 29 is where modality 01 has
             // the agency digit 5.
             t.credito({{"modalidade_pagamento", "03"}});
         },
         [](GeraBrasil &, const QList<QByteArray> &l) { EXPECT_EQ(faixa(l[2], 21, 43), "23701234 0000000987650 "); }},
        {"modality 01 keeps the agency digit", [](GeraBrasil &t) { t.credito(); },
         [](GeraBrasil &, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[2], 21, 43), "237012345000000098765"
                                            "0 ");
         }},
        {"segment O with n, W with n + 1, both counted; W carries 001",
         [](GeraBrasil &t) {
             // The middle item, without W, breaks the regular pattern. If the number simply rose
             // by two for each item, the third O would be record 5 and not 4.
             t.fgts();
             t.fgts({{"pagamento_fgts", "0"}});
             t.fgts();
         },
         [](GeraBrasil &t, const QList<QByteArray> &l) {
             // Five detail records with the batch header and trailer give the 7 of the batch
             // trailer; the file header and trailer bring QtdeRegistros to 9.
             ASSERT_EQ(l.size(), 9);
             EXPECT_EQ(faixa(l[2], 1, 14), "0010001300001O");
             EXPECT_EQ(faixa(l[3], 1, 14), "0010001300002W");
             EXPECT_EQ(faixa(l[4], 1, 14), "0010001300003O") << "no W without pagamento_fgts 1";
             EXPECT_EQ(faixa(l[5], 1, 14), "0010001300004O");
             EXPECT_EQ(faixa(l[6], 1, 14), "0010001300005W");
             EXPECT_EQ(faixa(l[7], 18, 23), "000007");
             EXPECT_EQ(t.senha.QtdeRegistros, 9);
         }},
        {"id_contribuinte with letters: kept in W, digits only in N",
         [](GeraBrasil &t) {
             // The same number goes into both batches so that the two cleanings can be compared: W
             // drops the punctuation but keeps letters and their case, AB123x9, while N keeps 1239
             // and fills it with zeros to fourteen places.
             t.fgts({{"id_contribuinte", "AB.123/x-9"}});
             t.darj({{"id_contribuinte", "AB.123/x-9"}});
         },
         [](GeraBrasil &, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[3], 187, 200), "AB123x9       ");
             EXPECT_EQ(faixa(l[6], 119, 132), "00000000001239");
         }},
        {"a payment without batches is the file header and trailer", [](GeraBrasil &) {},
         [](GeraBrasil &, const QList<QByteArray> &l) {
             // The count of batches is 000000 and that of records 000002: the trailer counts the
             // header and itself even with nothing between them.
             ASSERT_EQ(l.size(), 2);
             EXPECT_EQ(faixa(l[0], 1, 8), "00100000");
             EXPECT_EQ(faixa(l[1], 1, 29), "00199999         000000000002");
         }},
        {"the bar code's factor comes from data_vencimento_sem_formato",
         [](GeraBrasil &t) {
             // The two due dates differ, so the factor tells which one was read: 1391 is 391 days
             // past the day that carries factor 1000. Factor and amount both enter the check
             // digit: the modulus 11 weighted sum is 641, the remainder 3, and 11 - 3 gives the 8
             // in fifth place.
             t.boleto({{"finalidade_doc", "98"},
                       {"valor_bruto", 450.0},
                       {"data_vencimento_original", 36710},
                       {"data_vencimento_sem_formato", kVencimento}});
         },
         [](GeraBrasil &, const QList<QByteArray> &l) {
             // 20 March 2026 is factor 1391; the check digit worked out again over 450.00.
             EXPECT_EQ(faixa(l[2], 18, 61), "34198139100000450001090000012345678901234567");
         }},
    };
    roda(*this, casos, [this] {
        TearDown();
        SetUp();
    });
}

TEST_F(GeraBrasil, PreCheckAndTheLayoutsRefusals) {
    using Recusa = CasoRecusa<GeraBrasil>;
    const Recusa casos[] = {
        {"a title of 04 whose service is not 30",
         [](GeraBrasil &t) {
             // Modality 04 passes with service 30, as ClearingHouseCodeOfSegmentA sends it; left
             // at the default service it is refused.
             t.credito({{"modalidade_pagamento", "04"}});
         },
         {kCartaoSalarioForaDeSalarios}},
        {"a title of 05 with service 20",
         [](GeraBrasil &t) {
             t.credito({{"modalidade_pagamento", "05"}, {"finalidade_doc", "20"}});
         },
         {kPoupancaEmPagamentoFornecedor}},
        {"a boleto of 30 with another service than 98",
         [](GeraBrasil &t) {
             t.boleto({{"modalidade_pagamento", "30"}, {"data_vencimento_sem_formato", kVencimento}});
         },
         {kTituloBBForaDeDiversos}},
        {"a boleto of 31 with 98 and an empty free field",
         [](GeraBrasil &t) {
             // The golden test sends a boleto of 31 with service 98, so here it is the empty
             // campo_livre that turns the item away.
             t.boleto({{"finalidade_doc", "98"}, {"campo_livre", ""}, {"data_vencimento_sem_formato", kVencimento}});
         },
         {kTituloBBSemCampoLivre}},
        {"a transfer is checked by ModalidadeVazia alone",
         [](GeraBrasil &t) {
             // The first transfer has the combination refused above for a title, 04 without
             // service 30, and adds no message. The empty modality of the second is what gets
             // reported, which shows that the rule tying 04 to its service does not reach
             // transfers.
             t.credito({{"tipo", "T"}, {"modalidade_pagamento", "04"}});
             t.credito({{"tipo", "T"}, {"modalidade_pagamento", ""}});
         },
         {kModalidadeVazia}},
        {"modality 13 has no segment",
         [](GeraBrasil &t) {
             // This refusal comes from the layout and not from a rule on the payment: semLeiaute
             // builds the message expected for a modality that has no segment.
             t.credito({{"modalidade_pagamento", "13"}});
         },
         {semLeiaute("13")}},
        {"modality 45 has no segment",
         [](GeraBrasil &t) {
             t.credito({{"modalidade_pagamento", "45"}, {"tipo", "T"}});
         },
         {semLeiaute("45")}},
        {"DARF Simples with revenue 0",
         [](GeraBrasil &t) {
             // A revenue of 0.0 counts as not filled in, so the item is refused although the field
             // is set.
             t.itemDe({{"modalidade_pagamento", "18"}, {"valor_receita_bruta_acumulada", 0.0}});
         },
         {kReceita}},
    };
    // Each case starts from a rebuilt database, so neither the items nor the log rows of the one
    // before can add to its messages.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.prepara(*this);
        recusadoNoPreCheck(c.esperadas);
    }
}

// The CNPJ check is switched on and the payee's number has check digits that do not hold (the
// first works out to 8, not 1), yet the payment must go. The same payment is tried twice, and the
// earlier log row is the sole difference between the refusal and the sending.
TEST_F(GeraBrasil, LogIsKeptAndNoCnpjRuleRuns) {
    exec("UPDATE KOVRA.CONFIG_KOVRA SET VALIDAR_CNPJ_CPF = 1");
    exec("INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR (OBSERVACAO) VALUES ('de uma execução anterior')");
    credito({{"cgc_fornecedor", "11.111.111/1111-11"}});
    EXPECT_THROW(gera(), rtl::EAbort) << "the earlier run's row stops this one";
    // The earlier row is still there and no other has joined it: the run neither clears the log at
    // its start nor adds to it when it stops for this reason.
    EXPECT_EQ(log(), QStringList{"de uma execução anterior"});
    exec("DELETE FROM KOVRA_FIN.LOG_REMESSA_PAGFOR");
    gera();
    EXPECT_EQ(situacao(), "E");
}

// SegmentoW picks its description by bank code. The three codes tried here each get one whose
// first literal is the code itself, while 341 is answered with a logic_error, an error of the
// calling program and not a refusal of the payment.
TEST(TabelasBrasil, SegmentWTakesTheBankCodeGiven) {
    for (const char *banco : {"001", "356", "237"}) {
        SCOPED_TRACE(banco);
        const Registro &w = brasil::SegmentoW(banco);
        // Fatal, because the checks below index the field list.
        ASSERT_FALSE(w.campos.empty());
        EXPECT_EQ(w.campos[0].literal, banco);
        EXPECT_EQ(w.campos[1].nome, "Lote");
    }
    EXPECT_THROW(brasil::SegmentoW("341"), std::logic_error);
    // The line of the item and batch given, with the item sequence as it stands.
    const MapItemRow item{{"codigo_receita_tributo", "0115"},
                          {"tipo_contribuinte", "1"},
                          {"id_contribuinte", "AB-12"},
                          {"id_fgts", "F1"}};
    const MapItemRow lote{{"numero_lote", "3"}};
    // The item and the batch are all that the positions checked below need, so one empty row fills
    // both remaining places of the context.
    const MapItemRow vazio;
    ContadoresCnab240 contadores;
    // GravaSegmentoW prints the sequence it finds and does not raise it: 7 comes out as 00007.
    // Moving the counter on between O and W is therefore the caller's job.
    contadores.sequenciaItem = 7;
    const ValoresItem valores;
    const ContextoRegistro contexto{item, lote, vazio, vazio, contadores, valores, nullptr, 0};
    const QString linha = GravaSegmentoW(contexto, "237");
    EXPECT_EQ(linha.size(), 240);
    EXPECT_EQ(linha.left(16), "2370003300007W11");
    // mid counts from 0, so 176 is position 177 of the layout.
    EXPECT_EQ(linha.mid(176, 24), "01"
                                  "0115  "
                                  "1 "
                                  "AB12          ");
    // Accented letters are dropped, not reduced to their plain form: Á and ç vanish along with the
    // hyphen, the slash and the space. The case of the other letters is kept.
    EXPECT_EQ(SomenteAlfanumericos(QStringLiteral("ÁB-12/ç z9")), "B12z9");
}

} // namespace
} // namespace kf::remittance::testing
