// Santander's CNAB 240 remittance on a small host database: the golden file read at the layout's
// positions, the batch header written by the first item (and for a batch without items), the
// amounts, the tribute blocks, the file name and the pre-check.

#include "Cnab240Fixture.h"

#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFile>

namespace kf::remittance::testing {
namespace {

// Santander is the paying bank in these tests. They add items with de(), whose first argument is
// the modality and whose list sets fields of the item; items of one modality share a batch.
class GeraSantander : public Cnab240Fixture {
protected:
    void SetUp() override {
        Cnab240Fixture::SetUp();
        banco(kSantander);
    }
};

// Six items in five batches. Every batch adds a header and a trailer to its details, so the file
// has 1 + 6 + 3 + 4 + 4 + 3 + 1 = 22 lines, with the batch headers at l[1], l[7], l[10], l[14] and
// l[18]. Adding an item shifts the indexes after it.
TEST_F(GeraSantander, GoldenFileWithEveryBatchKind) {
    de("01", {{"codigo_compensacao", "018"},
              {"valor_bruto", 900.0},
              {"desconto", 5.0},
              {"data_desconto1", kVencimento},
              {"nosso_numero", "291"},
              {"observacao_pagfor", "Pedido 291 março"}});
    de("01", {{"tipo", "T"}, {"sequencial_titulo_pagar", 0}, {"valor_bruto", 125.4}});
    de("11", {{"codigo_barra_boleto", "82620000000968001380002601234567890123456789"},
              {"nome_contribuinte", "Saneamento Municipal"},
              {"valor_bruto", 96.8}});
    de("22", {{"valor_bruto", 412.37},
              {"codigo_receita_tributo", "046-2"},
              {"tipo_contribuinte", "2"},
              {"id_contribuinte", "11.222.333/0001-81"},
              {"inscricao_estadual_tributo", "110.042.490.114"},
              {"exercicio", "022026"},
              {"numero_parcela_notificacao", "1"},
              {"nome_contribuinte", "Kovra"}});
    de("31", {{"codigo_barra_boleto", "34191139100000275001090000012345678901234567"}, {"valor_bruto", 275.0}});
    de("35", {{"valor_bruto", 640.0}});
    // valor is the sum of the gross amounts: 900.00 + 125.40 + 96.80 + 412.37 + 275.00 + 640.00 =
    // 2449.57. It has to follow any change to an item's amount above.
    const QList<QByteArray> l = enviaDourado({.golden = "SANTANDER_LOTES.TXT", .valor = 2449.57});

    // Batches 01, 11, 22, 31, 35.
    ASSERT_EQ(l.size(), 22);
    // faixa() takes the first and the last position, 1-based and inclusive, so 1 to 72 reads 72
    // characters; the second number is not a length.
    EXPECT_EQ(faixa(l[0], 1, 72), "03300000" + QByteArray(9, ' ') +
                                      "211222333000181"
                                      "00000000000000004455"
                                      "01234"
                                      "5"
                                      "000000987654"
                                      "3"
                                      " ");
    EXPECT_EQ(faixa(l[0], 103, 132), pad("Banco Santander", 30));
    // The golden file can match only while the clock is held at 15 March 2026, 09:05:07. Segment B
    // repeats the hour and minute as 0905.
    EXPECT_EQ(faixa(l[0], 143, 240), "1"
                                     "15032026"
                                     "090507"
                                     "000042"
                                     "060"
                                     "00000" +
                                         QByteArray(69, ' '));
    // Credits: version 031, A and B numbered 1 to 4, the trailer counting 2n + 2.
    EXPECT_EQ(faixa(l[1], 1, 72), "03300011C0101031 "
                                  "211222333000181"
                                  "00000000000000004455"
                                  "01234"
                                  "5"
                                  "000000987654"
                                  "3"
                                  " ");
    EXPECT_EQ(faixa(l[1], 173, 177), "00000");
    EXPECT_EQ(faixa(l[1], 223, 240), QByteArray(18, ' '));
    EXPECT_EQ(faixa(l[2], 1, 43), "0330001300001A000"
                                  "018"
                                  "237"
                                  "01234"
                                  " "
                                  "000000098765"
                                  "0"
                                  " ");
    // 501 is the first item's own number; the bill, the tax, the boleto and the credit order have
    // 503 to 506, in the order of the de() calls. Both amounts are the gross 900.00; the discount
    // of 5.00 shows in segment B.
    EXPECT_EQ(faixa(l[2], 74, 177), pad("501", 20) +
                                        "14032026"
                                        "BRL" +
                                        QByteArray(15, '0') +
                                        "000000000090000"
                                        "00000000000000000291"
                                        "00000000"
                                        "000000000090000");
    // The ç is the single byte e7 in the file; a two-byte form would push the rest of the record
    // one position on.
    EXPECT_EQ(faixa(l[2], 178, 240), pad("Pedido 291 mar\xe7o", 40) + QByteArray(12, ' ') + "0" + QByteArray(10, ' '));
    // Segment B: the item value (gross less additions plus discounts), the discount column, the time,
    // 0183.
    EXPECT_EQ(faixa(l[3], 1, 14), "0330001300002B");
    // 900.00 with no additions and 5.00 of discounts gives 905.00, and the 5.00 stands again in
    // its own column.
    EXPECT_EQ(faixa(l[3], 128, 240), "20032026"
                                     "000000000090500" +
                                         QByteArray(15, '0') + "000000000000500" + QByteArray(30, '0') + "0905" +
                                         QByteArray(11, ' ') +
                                         "0183"
                                         "0" +
                                         QByteArray(10, ' '));
    EXPECT_EQ(faixa(l[4], 9, 14), "00003A");
    EXPECT_EQ(faixa(l[5], 9, 14), "00004B");
    // Two A and two B records with the batch header and this line make 6. The total is the gross
    // 900.00 + 125.40 = 1025.40, not the 905.00 of segment B.
    EXPECT_EQ(faixa(l[6], 1, 41), "03300015" + QByteArray(9, ' ') +
                                      "000006"
                                      "000000000000102540");
    // The bill: version 010, segment O, no W.
    EXPECT_EQ(faixa(l[7], 9, 17), "C0111010 ");
    EXPECT_EQ(faixa(l[8], 1, 61), "0330002300001O000"
                                  "82620000000968001380002601234567890123456789");
    // Both dates have eight digits, so a swap would still fit the layout: the due date, 20 March,
    // comes first and the payment date, 14 March, second.
    EXPECT_EQ(faixa(l[8], 62, 162), pad("Saneamento Municipal", 30) +
                                        "20032026"
                                        "14032026"
                                        "000000000009680" +
                                        pad("503", 20) + "00000000000000001234");
    EXPECT_EQ(faixa(l[9], 18, 41), "000003"
                                   "000000000000009680");
    // The state tax: its block with the tribute identifier, then segment B.
    EXPECT_EQ(faixa(l[10], 9, 17), "C0122010 ");
    EXPECT_EQ(faixa(l[11], 1, 110), "0330003300001N000" + pad("504", 20) + "00000000000000001234" + pad("Kovra", 30) +
                                        "14032026"
                                        "000000000041237");
    EXPECT_EQ(faixa(l[11], 111, 240), "046-2 "
                                      "02"
                                      "11222333000181"
                                      "22"
                                      "20032026"
                                      "110042490114" +
                                          QByteArray(13, '0') +
                                          "022026"
                                          "0000000000001"
                                          "000000000041237" +
                                          QByteArray(28, '0') + QByteArray(11, ' '));
    EXPECT_EQ(faixa(l[12], 1, 14), "0330003300002B");
    EXPECT_EQ(faixa(l[12], 136, 150), "000000000041237");
    // The boleto: version 030, J then the reference J-52.
    EXPECT_EQ(faixa(l[14], 9, 17), "C0131030 ");
    EXPECT_EQ(faixa(l[15], 1, 61), "0330004300001J000"
                                   "34191139100000275001090000012345678901234567");
    // With no discounts or additions the 275.00 stands in all three amount columns, and the 30
    // digits after the first are zeros.
    EXPECT_EQ(faixa(l[15], 62, 230), pad("Fornecedor S\xe3o Jo\xe3o", 30) +
                                         "20032026"
                                         "000000000027500" +
                                         QByteArray(30, '0') +
                                         "14032026"
                                         "000000000027500"
                                         "000000000027500" +
                                         pad("505", 20) + "00000000000000001234" + QByteArray(8, ' '));
    // The reference is record 2 of the batch and is told from the plain J by the 52 at 18 and 19,
    // where the first record has its barcode.
    EXPECT_EQ(faixa(l[16], 1, 20), "0330004300002J 00522");
    // The identified credit order: version 030 with the entry form 35, segment I.
    EXPECT_EQ(faixa(l[18], 9, 17), "C0135030 ");
    EXPECT_EQ(faixa(l[19], 1, 72), "0330005300001I000" + QByteArray(15, ' ') + pad("EMPRESA DEMONSTRAcaO LTDA", 40));
    EXPECT_EQ(faixa(l[19], 73, 240), pad("OCT identificada", 40) +
                                         "000000000064000"
                                         "14032026" +
                                         pad("506", 20) +
                                         "00000000000000001234"
                                         "000004455" +
                                         QByteArray(56, ' '));
    EXPECT_EQ(faixa(l[20], 18, 41), "000003"
                                    "000000000000064000");
    // 5 batches and 22 lines, counting the file header and this trailer.
    EXPECT_EQ(faixa(l[21], 1, 240), "03399999" + QByteArray(9, ' ') +
                                        "000005"
                                        "000022" +
                                        QByteArray(211, ' '));
}

using CasoSantander = CasoArquivo<GeraSantander>;

// Each case pairs a lambda that adds the items with one that checks the lines produced, and
// geraCasos() at the end runs the table.
TEST_F(GeraSantander, EdgeCases) {
    const CasoSantander casos[] = {
        {"an N or O item of 1234.56 pays its gross and adds it to the batch total; a DARF's dates and fine",
         [](GeraSantander &t) {
             t.de("11", {{"valor_bruto", 1234.56}, {"despesas", 2.0}});
             // despesas and multa differ, 2.00 and 3.00, so that the checks can tell which of them
             // reaches a column.
             t.de("16", {{"valor_bruto", 1234.56},
                         {"despesas", 2.0},
                         {"multa", 3.0},
                         {"exercicio", "31012026"},
                         {"numero_referencia_tributo", "REF1"}});
         },
         [](GeraSantander &, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 9);
             EXPECT_EQ(faixa(l[2], 108, 122), "000000000123456");
             EXPECT_EQ(faixa(l[3], 24, 41), "000000000000123456");
             EXPECT_EQ(faixa(l[5], 96, 110), "000000000123456");
             // REF1 is zero-filled on the left to 17 characters. The closing 200 is the 2.00 of
             // despesas, not the 3.00 of multa.
             EXPECT_EQ(faixa(l[5], 135, 204), "14032026"
                                              "0000000000000REF1"
                                              "000000000123456" +
                                                  QByteArray(15, '0') + "000000000000200");
             // 1234.56 - 2.00 = 1232.56: despesas comes off here, while segment N and the batch
             // trailer keep the gross.
             EXPECT_EQ(faixa(l[6], 136, 150), "000000000123256") << "segment B: the amount paid";
             EXPECT_EQ(faixa(l[7], 24, 41), "000000000000123456");
         }},
        {"IPVA, licensing and DPVAT: the payment option and the new RENAVAM where each puts them",
         [](GeraSantander &t) {
             // The same item goes into three modalities, so differences between the blocks come
             // from the modality. Batches of header, N, B and trailer put the N records at l[2],
             // l[6] and l[10].
             for (const char *m : {"25", "26", "27"})
                 t.de(m, {{"numero_parcela_notificacao", "7"},
                          {"novo_renavam", "123.456.789-01"},
                          {"placa", "ABC1234"},
                          {"renavam", "98765432100"},
                          {"exercicio", "2026"},
                          {"unidade_federativa", "SP"},
                          {"codigo_municipio", "3550308"}});
         },
         [](GeraSantander &, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 14);
             EXPECT_EQ(faixa(l[1], 12, 16), "25010");
             // The RENAVAM keeps its first nine digits and the municipality its first five; the
             // plate loses its letters and is zero-filled to seven; the new RENAVAM loses its
             // punctuation and gains a leading zero. The option at 162 is the item's parcel, 7.
             EXPECT_EQ(faixa(l[2], 133, 175), "25"
                                              "2026"
                                              "987654321"
                                              "SP"
                                              "35503"
                                              "0001234"
                                              "7"
                                              "012345678901"
                                              " ");
             // 162 holds 5 although the item's parcel is 7, and one more digit follows, so the new
             // RENAVAM starts at 164 instead of 163 and the range read is one longer.
             EXPECT_EQ(faixa(l[6], 133, 176), "26"
                                              "2026"
                                              "987654321"
                                              "SP"
                                              "35503"
                                              "0001234"
                                              "5"
                                              "1"
                                              "012345678901"
                                              " ");
             // The option is 5 here too, but without the extra digit, so the new RENAVAM is back
             // at 163.
             EXPECT_EQ(faixa(l[10], 133, 175), "27"
                                               "2026"
                                               "987654321"
                                               "SP"
                                               "35503"
                                               "0001234"
                                               "5"
                                               "012345678901"
                                               " ");
         }},
        {"a state tax of 23 carries 23 at 133-134", [](GeraSantander &t) { t.de("23"); },
         [](GeraSantander &, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[1], 12, 16), "23010");
             // The golden file's state tax has 22 at these two positions: they follow the modality
             // and are no constant.
             EXPECT_EQ(faixa(l[2], 133, 134), "23");
         }},
        {"a batch whose item query is empty is header and trailer",
         [](GeraSantander &t) {
             t.de("01");
             // The items move to the next day while the payment stays as it was, so the batch is
             // still found but its item query gives no rows.
             t.exec("UPDATE KOVRA_FIN.ITEM_REMESSA SET DATA_PAGAMENTO = DATA_PAGAMENTO + 1");
         },
         [](GeraSantander &, const QList<QByteArray> &l) {
             ASSERT_EQ(l.size(), 4);
             EXPECT_EQ(faixa(l[1], 1, 17), "03300011C0101031 ");
             // Header and trailer alone count as 2 records with a zero total; the file trailer
             // then has 1 batch and 4 lines.
             EXPECT_EQ(faixa(l[2], 1, 41), "03300015" + QByteArray(9, ' ') + "000002" + QByteArray(18, '0'));
             EXPECT_EQ(faixa(l[3], 18, 29), "000001000004");
         }},
    };
    geraCasos(*this, casos, [this] { gera(); });
}

TEST_F(GeraSantander, ANameChosenInTheDialogIsTakenAsChosen) {
    de("01");
    // An empty file under the default name is enough to bring up the dialog. Both it and the
    // queued answer must be there before gera(), since the dialog opens during the run.
    QFile existente(diretorio + "PG150300.TXT");
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.close();
    dialogo.respostas << diretorio + "Escolhido.txt";
    gera();
    EXPECT_EQ(dialogo.ofertas, QStringList{diretorio + "PG150300.TXT"});
    const QString escolhido = diretorio + "Escolhido.txt";
    EXPECT_EQ(mensagens.textos, (QStringList{"O arquivo " + diretorio +
                                                 "PG150300.TXT já existe no diretório! Por "
                                                 "favor, digite outro nome!",
                                             "Arquivo " + escolhido + " gerado!"}));
    EXPECT_TRUE(EstruturaCnab240(leArquivo(escolhido)));
    // The recorded name has neither folder nor extension.
    EXPECT_EQ(nomeArquivo(), "Escolhido");
}

TEST_F(GeraSantander, PreCheckRefusesWhatTheLayoutCannotWrite) {
    struct Caso {
        const char *name;
        const char *modalidade;
        // An initializer_list does not own its elements. Here they live as long as casos; a Caso
        // copied out of this function would be left with a dangling list.
        std::initializer_list<std::pair<QString, QVariant>> campos;
        QStringList esperadas;
    } casos[] = {
        {"Itaú's payment order 02", "02", {}, {"Modalidade de pagamento 02 não é aceita no leiaute deste banco!"}},
        {"Itaú's PIX transfer 45",
         "45",
         {{"tipo", "T"}},
         {"Modalidade de pagamento 45 não é aceita no leiaute deste banco!"}},
        {"DARF Simples with revenue 0",
         "18",
         {{"valor_receita_bruta_acumulada", 0.0}},
         {"É necessário informar a \"Receita Bruta Acumulada\" na modalidade de pagamento!"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.name);
        // Rebuilds the fixture by hand for each case. This order keeps the calls paired: the
        // framework has run SetUp() before the body and runs the last TearDown() after it.
        TearDown();
        SetUp();
        de(c.modalidade, c.campos);
        recusadoNoPreCheck(c.esperadas);
    }
}

} // namespace
} // namespace kf::remittance::testing
