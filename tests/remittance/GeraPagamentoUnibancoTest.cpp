/*
 * Builds Unibanco batches row by row in the test database, runs the generator on them and checks
 * the bytes written, the messages and what was recorded. Each call to unibanco() adds one item and
 * refreshes the batch totals, so all items must be in place before gera() or enviaDourado() runs.
 * Details come out in insertion order after the header, which is why the tests find item n at
 * l[n]. The cases cover one item of each layout, the control field at 263-280, an unsupported
 * modality and a tax item that stops the run.
 */
#include "remittance/generators/U_GeraPagamentoEletronicoUnibanco.h"

#include "LinhasArquivo.h"
#include "RemessaBancoFixture.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"

#include <QFileInfo>

namespace kf::remittance::testing {

namespace {

// Compared in full with OBSERVACAO in the log, so accents and quotes must match the generator's
// text exactly.
const QString kReceita =
    QStringLiteral("É necessário informar a \"Receita Bruta Acumulada\" na modalidade de pagamento!");

class GeraUnibanco : public RemessaBancoFixture {
protected:
    void SetUp() override {
        RemessaBancoFixture::SetUp();
        banco(kUnibanco);
    }
    // Inserts an item with the common supplier data, then overwrites the columns given in campos,
    // so a test names only what its layout needs. Columns not named keep the fixture's defaults.
    void unibanco(std::initializer_list<std::pair<QString, QVariant>> campos) {
        item({{"razao_social_favorecido", "Fornecedor São João"},
              {"tipo_pessoa_favorecido", "J"},
              {"cnpj_favorecido", "12.345.678/0001-95"},
              {"cidade_fornecedor", "Santos"},
              {"uf_fornecedor", "SP"},
              {"nome_banco_fornecedor", "BRADESCO"}});
        for (const auto &[k, v] : campos) {
            // The last item takes the layout's values; an empty text binds as NULL.
            db::Query q;
            q.SetDatabaseName(db::kQueryDatabase);
            // The column name is pasted into the SQL because a bind parameter can stand only for a
            // value. MAX(ORDEM) picks the row just inserted, which holds as long as each new item
            // gets the highest ORDEM.
            q.SQL.SetText(QStringLiteral("UPDATE KOVRA_FIN.ITEM_REMESSA SET %1 = :v WHERE ORDEM = "
                                         "(SELECT MAX(ORDEM) FROM KOVRA_FIN.ITEM_REMESSA)")
                              .arg(k));
            // Only a double binds as a number; the rest goes as text, so a null QVariant becomes
            // an empty string and ends up as NULL.
            if (v.typeId() == QMetaType::Double)
                q.ParamByName("v").SetAsFloat(v.toDouble());
            else
                q.ParamByName("v").SetAsString(v.toString());
            q.ExecSQL();
        }
        // Without a WHERE, every row gets the new sum and count. After the nine layouts that is
        // 2384.56 and 9, the figures the trailer shows.
        exec("UPDATE KOVRA_FIN.ITEM_REMESSA SET valor_total = (SELECT SUM(valor_bruto) FROM KOVRA_FIN.ITEM_REMESSA), "
             "qtd_pagamentos = (SELECT COUNT(*) FROM KOVRA_FIN.ITEM_REMESSA)");
    }
    // The order is part of the contract: the golden file and the checks on l[1], l[5], l[7] and
    // l[8] depend on it. The first item names no modality and takes the fixture's default.
    void noveLeiautes() {
        unibanco({{"codigo_compensacao", "3"}});
        unibanco({{"modalidade_pagamento", "02"},
                  {"codigo_banco_fornecedor", "409"},
                  {"codigo_compensacao", "5"},
                  {"finalidade_doc", "3"}});
        unibanco({{"modalidade_pagamento", "03"},
                  {"codigo_banco_fornecedor", "409"},
                  {"codigo_compensacao", "7"},
                  {"numero_titulo_banco", "OC-777"},
                  {"data_vencimento_original", kDataPagamento}});
        unibanco({{"modalidade_pagamento", "04"}, {"codigo_banco_fornecedor", "409"}, {"codigo_compensacao", "5"}});
        // 450 / 10000 gives 4.50 percent, expected as 00450 at column 46.
        unibanco({{"modalidade_pagamento", "05"},
                  {"valor_bruto", 450.0},
                  {"valor_receita_bruta_acumulada", 10000.0},
                  {"id_contribuinte", "11.222.333/0001-81"},
                  {"nome_contribuinte", "Receita Federal"},
                  {"codigo_receita_tributo", "6106"},
                  {"exercicio", "2026"},
                  {"codigo_compensacao", "1"}});
        unibanco({{"modalidade_pagamento", "06"},
                  {"numero_referencia_tributo", "123456"},
                  {"tipo_contribuinte", "1"},
                  {"data_vencimento_sem_formato", kDataPagamento},
                  {"codigo_compensacao", "1"}});
        // Here the amount in cents is the control datum: 123456 x 3 = 370368.
        unibanco({{"modalidade_pagamento", "07"},
                  {"tipo_documento", "2"},
                  {"valor_bruto", 1234.56},
                  {"codigo_compensacao", "3"}});
        unibanco({{"modalidade_pagamento", "30"},
                  {"nosso_numero", "12345678901"},
                  {"campo_livre", "1234567890123456789012345"},
                  {"valor_documento", 100.0}});
        unibanco({{"modalidade_pagamento", "31"},
                  {"codigo_banco_fornecedor", "341"},
                  {"digito_codigo_barra", "7"},
                  {"fator_vencimento", "1000"},
                  {"valor_documento", 100.0},
                  {"campo_livre", "1234567890123456789012345"},
                  {"nosso_numero", "NN1"}});
    }
};

TEST_F(GeraUnibanco, OneItemOfEachLayoutGivesTheGoldenFileAndIsRecorded) {
    exec("INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR VALUES (1, 2, 'left by another run')");
    noveLeiautes();
    // The log is emptied at entry: rows of another run do not refuse this one.
    const QList<QByteArray> l = linhasCrLf(enviaDourado("UNIBANCO_NOVE_LEIAUTES.REM"));
    ASSERT_EQ(l.size(), 11);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].size(), 320);
        EXPECT_EQ(pos(l[i], 315, 6), QByteArray::number(i + 1).rightJustified(6, '0'));
    }
    EXPECT_EQ(l[0].left(25), "01REMESSA08CONTAS A PAGAR");
    EXPECT_EQ(pos(l[0], 26, 11), "01231234560");
    // The date as day, month and year; its first four digits are also those in the name
    // PG150300.REM.
    EXPECT_EQ(pos(l[0], 85, 6), "150326");
    // (23712340000098765 + 10000) x 3, and (0 + 123456) x 3
    EXPECT_EQ(pos(l[1], 263, 18), "071137020000326295");
    EXPECT_EQ(pos(l[7], 263, 18), "000000000000370368");
    EXPECT_EQ(pos(l[5], 263, 18), "000000000000000000") << "a 05 item takes no other item's datum";
    EXPECT_EQ(pos(l[5], 46, 5), "00450");
    // The modality 30 item, the only detail here whose line is expected to start with 1.
    EXPECT_EQ(pos(l[8], 1, 1), "1");
    // 100 + 100 + 100 + 100 + 450 + 100 + 1234.56 + 100 + 100
    EXPECT_EQ(pos(l[10], 1, 26), "9000009"
                                 "0000000238456"
                                 "000011");
}

// The control field is a datum multiplied by the compensation code, padded with zeros to 18
// digits. Each case puts its item second, behind a 01 item.
TEST_F(GeraUnibanco, ControlFieldsAsTheServerComputesThem) {
    struct Case {
        const char *name;
        const char *modalidade;
        const char *compensacao;
        const char *referencia;
        double bruto;
        const char *campo;
    } cases[] = {
        {"07 of V 1234.56 with operation 3", "07", "3", "", 1234.56, "000000000000370368"},
        {"an empty compensation code multiplies by 0", "07", "", "", 1234.56, "000000000000000000"},
        {"a 19-digit result keeps its first 18", "06", "9", "99999999999999999", 10, "900000000000000891"},
        {"05 has no datum", "05", "3", "", 100, "000000000000000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        deNovo();
        unibanco({{"codigo_compensacao", "3"}}); // a 01 item before: its datum must not reach a 05
        // All cases carry a gross revenue because a 05 item without one makes gera() throw, which
        // would end the loop.
        unibanco({{"modalidade_pagamento", c.modalidade},
                  {"codigo_compensacao", c.compensacao},
                  {"numero_referencia_tributo", c.referencia},
                  {"valor_bruto", c.bruto},
                  {"valor_receita_bruta_acumulada", 1000.0}});
        gera();
        const QList<QByteArray> l = linhas();
        // Header, two details and trailer: a larger count would mean that items of the previous
        // case survived deNovo(). The item under test is l[2].
        ASSERT_EQ(l.size(), 4);
        EXPECT_EQ(pos(l[2], 263, 18), c.campo);
    }
}

// Unlike the missing gross revenue, this does not throw: the run writes a file, finds it
// inconsistent and sets it aside under its refused name.
TEST_F(GeraUnibanco, AModalityWithoutLayoutTakesASequenceAndTheFileIsRefused) {
    unibanco({{"modalidade_pagamento", "41"}});
    gera();
    EXPECT_EQ(mensagens.textos,
              (QStringList{QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!"),
                           QStringLiteral("O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de "
                                          "cada título!"),
                           avisoRecusa(diretorio + "PG150300.REM")}));
    EXPECT_FALSE(QFileInfo::exists(diretorio + "PG150300.REM")) << "off the bank's name";
    const QList<QByteArray> l = linhasCrLf(leArquivo(recusado(diretorio + "PG150300.REM")));
    ASSERT_EQ(l.size(), 2) << "header and trailer only";
    // The header is 1 and the skipped item used up 2, so the trailer, though second in the file,
    // carries 3.
    EXPECT_EQ(pos(l[1], 315, 6), "000003");
    nadaRegistrado();
}

TEST_F(GeraUnibanco, ATaxItemWithoutItsGrossRevenueIsRefused) {
    for (const QVariant &receita : {QVariant(0.0), QVariant()}) {
        SCOPED_TRACE(receita.isNull() ? "null" : "zero");
        // Rebuilds the fixture by hand so that the second value starts from a fresh batch; the
        // framework's own TearDown then closes the last round.
        TearDown();
        SetUp();
        mensagens.textos.clear();
        unibanco({{"modalidade_pagamento", "05"}, {"valor_receita_bruta_acumulada", receita}});
        EXPECT_THROW(gera(), rtl::EAbort);
        // Exactly one row: the single item is logged once.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM KOVRA_FIN.LOG_REMESSA_PAGFOR").toInt(), 1);
        EXPECT_EQ(valor("SELECT OBSERVACAO FROM KOVRA_FIN.LOG_REMESSA_PAGFOR").toString(), kReceita);
        // The folder stays empty, without even a refused file, because the run aborts instead of
        // setting a file aside.
        EXPECT_TRUE(QDir(diretorio).entryList(QDir::Files).isEmpty());
        nadaRegistrado();
    }
}

} // namespace
} // namespace kf::remittance::testing
