// The Bradesco CNAB 240 remittance on a small host database: the golden file read at the layout's
// positions, the PIX segments and their numbers, the clearing-house table, the DOC and TED purposes,
// the agreement, the DARJ and GARE-SP blocks, segment W and the layout's refusal of modality 05.

#include "Cnab240Fixture.h"
#include "CamposEsperados.h"

#include "remittance/tables/LayoutBradescoCnab240.h"

#include "platform/rtl/Exceptions.h"

#include <QDir>

namespace kf::remittance::testing {
namespace {

// The helpers that add items are public because the case lambdas call them from outside the class,
// through a reference to the fixture.
class GeraBradesco240 : public Cnab240Fixture {
protected:
    void SetUp() override {
        Cnab240Fixture::SetUp();
        banco(kBradesco240);
    }

public:
    // Adds a credit with the fixture's defaults, then writes the PIX columns over it, one update
    // per column. The caller's values go in last, so they win over the defaults given here.
    void pix(const char *modalidade, std::initializer_list<std::pair<QString, QVariant>> valores = {}) {
        QList<std::pair<QString, QVariant>> v = {{"modalidade_pagamento", modalidade},
                                                 {"codigo_banco_fornecedor", "341"},
                                                 {"endereco_fornecedor", "Rua Ação, 10"},
                                                 {"tipo_chave", "03"},
                                                 {"chave_pix", "12345678000195"},
                                                 {"informacao_pix", "1234567800019560701190CC"},
                                                 {"tipo_pessoa_pagador", "J"},
                                                 {"cnpj_cpf_pagador", "11.222.333/0001-81"},
                                                 {"razao_social_pagador", "Empresa Pagadora"},
                                                 {"data_vencimento_original", kVencimento},
                                                 {"codigo_indice", "09"}};
        // A column may now stand twice in the list. The updates run in order, so with tipo_chave
        // "03" and then "02" the row ends with "02".
        for (const auto &p : valores) v.append(p);
        credito({});
        // The row just inserted is taken to be the one with the highest ORDEM, so this must be
        // read after credito and before another item is added.
        const int ordem = conta("SELECT MAX(ORDEM) FROM KOVRA_FIN.ITEM_REMESSA");
        for (const auto &[coluna, valor] : v) {
            // A column name cannot be bound as a parameter, so it goes into the text of the
            // statement; value and ORDEM are bound.
            QSqlQuery q(host);
            q.prepare(db::oracle::MapSchemaNames(
                QStringLiteral("UPDATE KOVRA_FIN.ITEM_REMESSA SET %1 = ? WHERE ORDEM = ?").arg(coluna)));
            q.addBindValue(valor);
            q.addBindValue(ordem);
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        // The overrides may have changed valor_bruto, so the total is summed again. There is no
        // WHERE: each row of the table gets the same new total.
        exec("UPDATE KOVRA_FIN.ITEM_REMESSA SET valor_total = (SELECT SUM(valor_bruto) FROM KOVRA_FIN.ITEM_REMESSA)");
    }
    // An item of modality 11 that takes two segments, O and W. The contributor's number has
    // letters and punctuation on purpose, to show which of them reach the file.
    void fgts() {
        itemDe({{"modalidade_pagamento", "11"},
                {"pagamento_fgts", "1"},
                {"valor_bruto", 123.45},
                {"codigo_barra_boleto", "85800000001234500001234567890123456789012345"},
                {"codigo_receita_tributo", "0115"},
                {"tipo_contribuinte", "2"},
                {"id_contribuinte", "AB.345.678/0001-99"},
                {"id_fgts", "FG1"},
                {"numero_lacre_conect_social", "123456789"},
                {"digito_lacre_conect_social", "01"}});
    }
};

// Reads one file holding five kinds of batch. Positions given to faixa start at 1 and include both
// ends, while the index into l starts at 0.
TEST_F(GeraBradesco240, GoldenFileReadAtTheLayoutsPositions) {
    exec("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET REMESSA_PIX = 1");
    credito({{"modalidade_pagamento", "41"},
             {"codigo_banco_fornecedor", "341"},
             {"finalidade_doc", "10"},
             {"tipo_conta_titulo_pagar", "02"},
             {"valor_bruto", 150.25}});
    credito({{"modalidade_pagamento", "03"}, {"codigo_banco_fornecedor", "341"}, {"finalidade_doc", "07"}});
    pix("45", {{"valor_bruto", 200.0}});
    pix("45", {{"valor_bruto", 300.5}, {"tipo_chave", "02"}, {"chave_pix", "pagamentos@fornecedor.com.br"}});
    boleto({{"valor_bruto", 320.0}, {"valor_documento", 320.0}});
    fgts();
    // The items were added as 41, 03, 45, 45, 31, 11 and are expected in ascending modality. By
    // index: file header 0, batch 03 at 1 to 4, 11 at 5 to 8, 31 at 9 to 12, 41 at 13 to 16, 45 at
    // 17 to 26, file trailer 27.
    const QList<QByteArray> l = enviaDourado({.golden = "BRADESCO240_LOTES.REM"});

    // Batches 03, 11, 31, 41, 45.
    ASSERT_EQ(l.size(), 28);
    EXPECT_EQ(faixa(l[0], 1, 8), "23700000");
    EXPECT_EQ(faixa(l[0], 33, 52), "12345               ");
    EXPECT_EQ(faixa(l[0], 103, 132), "BANCO BRADESCO                ");
    EXPECT_EQ(faixa(l[0], 164, 191), "089"
                                     "01600"
                                     "PIX                 ");
    // DOC: 700, the service in two digits.
    EXPECT_EQ(faixa(l[1], 1, 17), "23700011C0703045 ");
    EXPECT_EQ(faixa(l[1], 33, 52), "12345               ");
    EXPECT_EQ(faixa(l[1], 223, 224), "01");
    EXPECT_EQ(faixa(l[2], 1, 23), "2370001300001A000"
                                  "700"
                                  "341");
    // The DOC purpose goes to 218-219 and leaves 220-224 blank. The TED below does the reverse
    // with the same column: "10" becomes "00010" at 220-224.
    EXPECT_EQ(faixa(l[2], 218, 230), "07"
                                     "     "
                                     "CC"
                                     "   "
                                     "0");
    EXPECT_EQ(faixa(l[3], 1, 14), "2370001300002B");
    EXPECT_EQ(faixa(l[3], 226, 240), "0" + QByteArray(14, ' '));
    // FGTS: O, then W with 237 and the next number.
    EXPECT_EQ(faixa(l[5], 12, 16), "11012");
    EXPECT_EQ(faixa(l[6], 1, 14), "2370002300001O");
    EXPECT_EQ(faixa(l[7], 1, 16), "2370002300002W11");
    // The punctuation of AB.345.678/0001-99 is dropped and its letters stay, which fills the 14
    // positions exactly.
    EXPECT_EQ(faixa(l[7], 177, 200), "01"
                                     "0115  "
                                     "2 "
                                     "AB345678000199");
    // Boleto: J and J-52 with 237.
    EXPECT_EQ(faixa(l[9], 12, 16), "31040");
    // The 44 digits from 18 on are the barcode. Its digits 10 to 19, 0000032000, are the 320.00
    // the item was given.
    EXPECT_EQ(faixa(l[10], 1, 61), "2370003300001J000"
                                   "34197987600000320001090000012345678901234567");
    EXPECT_EQ(faixa(l[11], 1, 20), "2370003300002J 00522");
    // TED: 018, the purpose in five digits, the savings account.
    EXPECT_EQ(faixa(l[13], 12, 16), "41045");
    EXPECT_EQ(faixa(l[14], 18, 20), "018");
    EXPECT_EQ(faixa(l[14], 218, 230), "  "
                                      "00010"
                                      "PP"
                                      "   "
                                      "0");
    // Four records, namely header, A, B and trailer, then the batch's sum in cents over 18 digits:
    // 150.25 is 15025.
    EXPECT_EQ(faixa(l[16], 18, 41), "000004"
                                    "000000000000015025");
    // PIX: four segments an item, numbered 1 to 8.
    EXPECT_EQ(faixa(l[17], 12, 16), "45045");
    const char *numeros[] = {"00001A", "00002B", "00003J", "00004J", "00005A", "00006B", "00007J", "00008J"};
    // J and J-52 both show the letter J at 14, hence the pairs. The numbers run on into the second
    // item, whose segment A is l[22].
    for (int i = 0; i < 8; ++i) EXPECT_EQ(faixa(l[18 + i], 9, 14), numeros[i]);
    // The payee bank stays blank at 21-23 although the item has 341.
    EXPECT_EQ(faixa(l[18], 18, 43), "009" + QByteArray(23, ' '));
    EXPECT_EQ(faixa(l[18], 178, 230), "1234567800019560701190CC                "
                                      "         "
                                      "   "
                                      "0");
    // The address loses its accents and goes to capitals, while the e-mail key of the second item
    // below keeps its small letters.
    EXPECT_EQ(faixa(l[19], 15, 62), "03 "
                                    "2"
                                    "12345678000195"
                                    "RUA ACAO, 10                  ");
    EXPECT_EQ(faixa(l[19], 63, 127), QByteArray("1234567800019560701190CC") + QByteArray(41, ' '));
    // The key has 99 positions, 128 to 226: 14 characters and 85 blanks. The last 14 positions of
    // the line are blank too.
    EXPECT_EQ(faixa(l[19], 128, 240), QByteArray("12345678000195") + QByteArray(85, ' ') + QByteArray(14, ' '));
    EXPECT_EQ(faixa(l[20], 18, 61), QByteArray(44, '0'));
    EXPECT_EQ(faixa(l[20], 92, 114), "20032026"
                                     "000000000020000");
    // Here 16-17 hold 01, where the boleto's J-52 has 00. The payer "J" becomes 2, and the 14
    // digits of the CNPJ get a leading zero to fill 15.
    EXPECT_EQ(faixa(l[21], 15, 35), " 0152"
                                    "2"
                                    "011222333000181");
    // Modality 45 leaves this stretch blank; the case of modality 47 below expects the QR code and
    // the key in it.
    EXPECT_EQ(faixa(l[21], 132, 240), QByteArray(109, ' '));
    EXPECT_EQ(faixa(l[23], 15, 17), "02 ");
    EXPECT_EQ(faixa(l[23], 128, 155), "pagamentos@fornecedor.com.br");
    // Ten records are the eight segments with header and trailer, and 200.00 + 300.50 gives
    // 500.50.
    EXPECT_EQ(faixa(l[26], 18, 41), "000010"
                                    "000000000000050050");
    EXPECT_EQ(faixa(l[27], 1, 29), "23799999         000005000028");
}

using Caso = CasoArquivo<GeraBradesco240>;

// Each case has a name, a step that adds its items and a check on the lines of the resulting file.
// With a single batch, l[0] is the file header, l[1] the batch header and l[2] the first detail.
TEST_F(GeraBradesco240, LayoutCases) {
    const Caso casos[] = {
        {"a credit of 01 to a payee at 237 goes through the bank",
         [](GeraBradesco240 &t) {
             t.credito({{"codigo_banco_fornecedor", "237"}});
         },
         [](GeraBradesco240 &, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[2], 18, 20), "000");
             // With the payee at the paying bank, both purposes (218-224) and the account kind
             // (225-226) stay blank.
             EXPECT_EQ(faixa(l[2], 218, 226), QByteArray(9, ' '));
         }},
        {"a DOC to a payee at 237 goes through the bank",
         [](GeraBradesco240 &t) {
             // The golden file has the same modality with payee bank 341 and expects 700, so only
             // the payee's bank makes the difference here.
             t.credito({{"modalidade_pagamento", "03"}, {"codigo_banco_fornecedor", "237"}});
         },
         [](GeraBradesco240 &, const QList<QByteArray> &l) { EXPECT_EQ(faixa(l[2], 18, 20), "000"); }},
        {"a 12-character agreement: whole in the file header, its first 9 in the batch header",
         [](GeraBradesco240 &t) {
             // The golden file's agreement, 12345, is too short to show the cut at 9, so this case
             // needs a longer one. It must be stored before the file is made.
             t.exec("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET CODIGO_CONVENIO_PAGAMENTO = 'AB3456789012'");
             t.credito();
         },
         [](GeraBradesco240 &, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[0], 33, 52), "AB3456789012        ");
             EXPECT_EQ(faixa(l[1], 33, 52), "AB3456789           ");
         }},
        {"DARJ: 15 zeros of monetary update, the revenue space-filled",
         [](GeraBradesco240 &t) {
             t.itemDe({{"modalidade_pagamento", "21"},
                       {"valor_bruto", 210.5},
                       {"codigo_receita_tributo", "1234"},
                       {"tipo_contribuinte", "2"},
                       {"id_contribuinte", "12.345.678/0001-99"},
                       {"numero_titulo", "NF-123/4"},
                       {"data_vencimento_sem_formato", kVencimento}});
         },
         [](GeraBradesco240 &, const QList<QByteArray> &l) {
             EXPECT_EQ(faixa(l[1], 12, 16), "21012");
             EXPECT_EQ(faixa(l[2], 1, 17), "2370001300001N000");
             // The title number NF-123/4 keeps only its digits and is filled with zeros to 16. The
             // amount 210.50 follows at 157-171 and the 15 zeros of the update at 172-186.
             EXPECT_EQ(faixa(l[2], 111, 186), "1234  "
                                              "02"
                                              "12345678000199"
                                              "00000000"
                                              "0000000000001234"
                                              "000000000021050"
                                              "000000000000000");
         }},
        {"GARE-SP of 23: the tribute 23",
         [](GeraBradesco240 &t) {
             t.itemDe({{"modalidade_pagamento", "23"},
                       {"codigo_receita_tributo", "0462"},
                       {"data_vencimento_sem_formato", kVencimento}});
         },
         [](GeraBradesco240 &, const QList<QByteArray> &l) {
             // No contributor was given, so its kind and number come out as 2 and 14 zeros.
             EXPECT_EQ(faixa(l[2], 111, 142), "0462  "
                                              "00"
                                              "00000000000000"
                                              "23"
                                              "20032026");
         }},
        {"PIX 47: the QR code in B and J-52, the key in J-52",
         [](GeraBradesco240 &t) {
             t.pix("47", {{"pix_qrcode", "00020126580014BR.GOV.BCB.PIX"}, {"chave_pix", "chave-aleatoria"}});
         },
         [](GeraBradesco240 &, const QList<QByteArray> &l) {
             // File header, batch header, the four segments and two trailers make 8 lines, so B is
             // l[3] and J-52 is l[5].
             ASSERT_EQ(l.size(), 8);
             // These 30 positions hold the address in modality 45; here the 28 characters of the
             // QR code and two blanks take its place.
             EXPECT_EQ(faixa(l[3], 33, 62), "00020126580014BR.GOV.BCB.PIX  ");
             // The QR code has 79 positions (132-210) and the key the last 30 (211-240).
             EXPECT_EQ(faixa(l[5], 132, 240), QByteArray("00020126580014BR.GOV.BCB.PIX") + QByteArray(51, ' ') +
                                                  "chave-aleatoria" + QByteArray(15, ' '));
         }},
        {"a QR code longer than 30 characters lengthens segment B and the check refuses the file",
         [](GeraBradesco240 &t) {
             t.pix("47", {{"pix_qrcode", "00020126580014BR.GOV.BCB.PIX0136ABCDEF"}});
         },
         [](GeraBradesco240 &t, const QList<QByteArray> &l) {
             // The code has 38 characters for 30 positions and is not cut, so the line grows by 8,
             // from 240 to 248.
             EXPECT_EQ(l[3].size(), 248);
             EXPECT_EQ(t.mensagens.textos,
                       QStringList{QStringLiteral(
                           "Arquivo com erro na linha 4 (Tamanho inválido).\rTente gerá-lo novamente!")});
             t.nadaRegistrado();
         },
         false},
    };
    geraCasos(*this, casos, [this] { gera(); });
}

// The payment also holds an ordinary credit, so one item without a layout is enough to refuse the
// whole remittance.
TEST_F(GeraBradesco240, ModalityWithoutSegmentsIsRefusedAndNothingWritten) {
    for (const char *modalidade : {"05", "13"}) {
        SCOPED_TRACE(modalidade);
        // Starts each modality on a fresh fixture; otherwise the second round would still hold the
        // items and messages of the first. The pair keeps the balance with gtest, which calls
        // SetUp before the body and TearDown after it.
        TearDown();
        SetUp();
        credito();
        credito({{"modalidade_pagamento", modalidade}});
        recusadoNoPreCheck(QStringList{semLeiaute(modalidade)});
    }
}

// Bradesco's tables are the reference ones with Bradesco's rows, the PIX forms Bradesco's with
// theirs, and the tribute blocks Banco do Brasil's with the revenue space-filled.
TEST(TabelasBradescoCnab240, OverridesOfTheReferenceTables) {
    // Each row gives a name, the record, the start position, the width, the rule and the literal,
    // left empty where the rule has no fixed text. Rows for overridden fields stand beside rows
    // for inherited ones, so an override that spills over its neighbour shows. The PIX row named
    // 225 starts at 218 with width 9, thus covering 218 to 226.
    VerificaCampos({
        {"A 001: Bradesco's bank", bradesco240::SegmentoA(), 1, 3, Regra::Literal, "237"},
        {"A 021: the reference's payee bank", bradesco240::SegmentoA(), 21, 3, Regra::Zeros, {}},
        {"A 218: the DOC purpose or spaces", bradesco240::SegmentoA(), 218, 2, Regra::Calculado, {}},
        {"PIX A 018: 009", bradesco240::SegmentoAPix(), 18, 3, Regra::Literal, "009"},
        {"PIX A 021: blanks", bradesco240::SegmentoAPix(), 21, 23, Regra::Brancos, {}},
        {"PIX A 225: blanks over Bradesco's account kind", bradesco240::SegmentoAPix(), 218, 9, Regra::Brancos, {}},
        {"PIX A 001: Bradesco's bank", bradesco240::SegmentoAPix(), 1, 3, Regra::Literal, "237"},
        {"B 226: the reference's notice", bradesco240::SegmentoB(), 226, 1, Regra::Literal, "0"},
        {"B 227: blanks, no UG code", bradesco240::SegmentoB(), 227, 14, Regra::Brancos, {}},
        {"PIX J 018: 44 zeros", bradesco240::SegmentoJPix(), 18, 44, Regra::Literal,
         "00000000000000000000000000000000000000000000"},
        {"PIX J-52 016: 01", bradesco240::SegmentoJ52Pix(), 16, 2, Regra::Literal, "01"},
        {"PIX J-52 036: the reference's payer name",
         bradesco240::SegmentoJ52Pix(),
         36,
         40,
         Regra::LimparMaiusculas,
         {}},
        {"DARJ 018: the reference's item key", bradesco240::SegmentoNDarj(), 18, 20, Regra::Direita, {}},
        {"DARJ 111: the revenue space-filled", bradesco240::SegmentoNDarj(), 111, 6, Regra::Direita, {}},
        {"DARJ 172: Banco do Brasil's zeros", bradesco240::SegmentoNDarj(), 172, 15, Regra::Literal, "000000000000000"},
        {"GARE 133: Banco do Brasil's tribute", bradesco240::SegmentoNGare(), 133, 2, Regra::Zeros, {}},
        {"header 164: 089", bradesco240::HeaderArquivo(), 164, 3, Regra::Literal, "089"},
        {"header 033: the reference's agreement, not cut", bradesco240::HeaderArquivo(), 33, 20, Regra::Direita, {}},
    });
    // For these records only the bank is checked, as the literal of their first field. Taking
    // addresses works because the functions return references, and it avoids copying the tables.
    for (const Registro *r :
         {&bradesco240::SegmentoJ(), &bradesco240::SegmentoJ52(), &bradesco240::SegmentoO(),
          &bradesco240::SegmentoNDarf(), &bradesco240::TrailerLote(), &bradesco240::TrailerArquivo()}) {
        SCOPED_TRACE(std::string(r->nome));
        EXPECT_EQ(r->campos.front().literal, "237");
    }
}

} // namespace
} // namespace kf::remittance::testing
