// The generic CNAB 240 demo batch sent through the host's own forms and queries on the host
// database.

#include "RemessaHostFixture.h"

#include "EstruturaCnab240.h"
#include "LinhasArquivo.h"
#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace kf::remittance::testing {
namespace {

// Gives an empty array when the file cannot be opened, so a missing file shows up in the
// comparisons that follow and not as an error here. To the caller a missing file and an empty one
// look the same.
QByteArray leArquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(RemessaHostFixture, Cnab240DemoBatchGivesTheGoldenFileAndIsRecorded) {
    envia(demo::kPagamentoCnab240, GeraPagamentoEletronicoCNAB240);
    const QString caminho = diretorio + "PG150300.REM";
    // The name carries the day and month of the run, 15 and 03, the same date as in the file
    // header.
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    const QByteArray bytes = leArquivo(caminho);
    comparaGolden(bytes, "CNAB240_HOST_DEMO_CAIXA.REM");
    EXPECT_TRUE(EstruturaCnab240(bytes));

    // Batches 01, 11 and 31, in modality order.
    const QList<QByteArray> l = linhasCrLf(bytes);
    // Index 0 is the file header, 1-4 the credit's batch, 5-8 the FGTS batch, 9-12 the boleto's
    // and 13 the file trailer. Each batch has a header, two segments and a trailer, hence 3 x 4 +
    // 2 = 14.
    ASSERT_EQ(l.size(), 14);
    EXPECT_EQ(faixa(l[0], 1, 32), "10400000         211444777000161");
    EXPECT_EQ(faixa(l[0], 53, 72), "00567"
                                   "0"
                                   "000000000123"
                                   "9 ");
    EXPECT_EQ(faixa(l[0], 103, 132), "CAIXA ECONOMICA FEDERAL       ");
    EXPECT_EQ(faixa(l[0], 143, 171), "1"
                                     "15032026"
                                     "090507"
                                     "000003"
                                     "089"
                                     "01600");
    EXPECT_EQ(faixa(l[1], 1, 16), "10400011C0101045");
    EXPECT_EQ(faixa(l[1], 193, 224), "SaO PAULO           "
                                     "01001"
                                     "000"
                                     "SP"
                                     "01")
        << "the company's CEP 01001-000";
    EXPECT_EQ(faixa(l[2], 9, 14), "00001A");
    // The range holds bank 237, the agency 2345 in five places with its digit 6, the account 98765
    // in twelve places with its digit 4, and a blank.
    EXPECT_EQ(faixa(l[2], 21, 43), "237023456000000098765"
                                   "4 ");
    EXPECT_EQ(faixa(l[2], 74, 134), "D6                  "
                                    "14032026"
                                    "BRL"
                                    "000000000000000"
                                    "000000000120000");
    EXPECT_EQ(faixa(l[3], 9, 32), "00002B   211222333000181");
    EXPECT_EQ(faixa(l[3], 118, 135), "13050000SP16032026") << "the title's due date, read as a date";
    EXPECT_EQ(faixa(l[4], 18, 41), "000004"
                                   "000000000000120000");
    EXPECT_EQ(faixa(l[5], 12, 16), "11012");
    EXPECT_EQ(faixa(l[6], 9, 61), "00001O000"
                                  "85890000008302501790000000000000000000000000");
    EXPECT_EQ(faixa(l[6], 92, 122), "20032026"
                                    "14032026"
                                    "000000000083025");
    EXPECT_EQ(faixa(l[7], 9, 16), "00002W11");
    EXPECT_EQ(faixa(l[7], 177, 189), "01"
                                     "123456789"
                                     "07");
    EXPECT_EQ(faixa(l[8], 18, 23), "000004");
    EXPECT_EQ(faixa(l[9], 12, 16), "31040");
    // Factor 1391 of 20 March 2026 and the check digit worked out again over 450.00.
    EXPECT_EQ(faixa(l[10], 9, 61), "00001J000"
                                   "34198139100000450001090000012345678901234567");
    EXPECT_EQ(faixa(l[10], 223, 224), "09");
    EXPECT_EQ(faixa(l[11], 9, 35), "00002J 00522011444777000161");
    // Payer and drawer are written alike, as a type digit and a number of fifteen places: 2 with
    // the fourteen digits of a company's CNPJ, 1 with the eleven of a person's CPF, zeros filling
    // the rest.
    EXPECT_EQ(faixa(l[11], 132, 147), "1000052998224725");
    EXPECT_EQ(faixa(l[13], 1, 29), "10499999         000003000014");

    // The column name is put into the statement as text, because a column cannot be a bind value;
    // call this with literals.
    const auto pagamento = [&](const char *coluna) {
        return valor(QStringLiteral("SELECT %1 FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = %2")
                         .arg(QLatin1String(coluna))
                         .arg(demo::kPagamentoCnab240))
            .toString();
    };
    EXPECT_EQ(pagamento("SITUACAO"), "E");
    EXPECT_EQ(pagamento("NOME_ARQUIVO"), "PG150300");
    const auto sequencia = [&](int conta) {
        return valor(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                    "WHERE SEQUENCIAL_CONTA_CORRENTE = %1")
                         .arg(conta))
            .toInt();
    };
    // The send moves on the sequence of the account that pays; the Bradesco account, which took no
    // part, is still at 0.
    EXPECT_EQ(sequencia(demo::kContaCnab240), 1);
    EXPECT_EQ(sequencia(demo::kContaBradesco), 0);
    EXPECT_TRUE(previas.empty());
    EXPECT_TRUE(ofertas.isEmpty());
}

// A payment of its own on the CNAB 240 account whose items are all credits of one modality and one
// service: one batch. Segments A and B number two records an item.
void pagamentoDeUmLote(QSqlDatabase &host, int pagamento, int itens) {
    // The payment starts with status A, which the refusal test expects to find unchanged. :p
    // stands twice in the statement, as the key and as the payment number, and is bound once by
    // name.
    db::oracle::Run(host,
                    QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA,"
                                   " SEQUENCIAL_CONTA_CORRENTE, DATA_PAGAMENTO, NUMERO_PAGAMENTO, SITUACAO) VALUES"
                                   " (:p, 1, :c, TO_DATE('14/03/2026'), :p, 'A')"),
                    {{QStringLiteral("p"), pagamento}, {QStringLiteral("c"), demo::kContaCnab240}});
    // Prepares a statement once so that the loop can run it for each item. It goes straight to
    // QSqlQuery, so the schema names have to be mapped here by hand. A failed prepare is reported
    // and the query returned all the same, since a fatal assertion cannot stand in a function that
    // returns a value.
    const auto preparada = [&](const char *sql) {
        QSqlQuery q(host);
        EXPECT_TRUE(q.prepare(db::oracle::MapSchemaNames(QString::fromLatin1(sql)))) << sql;
        return q;
    };
    // With 50,000 items the loop makes 150,000 inserts; one transaction around them spares a
    // commit for each.
    host.transaction();
    QSqlQuery titulo = preparada(
        "INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,"
        " TIPO_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, ABATIMENTO)"
        " VALUES (?, 1, 10, ?, '01', 46082, 46095, 46095, 100, 0)");
    // Modality, service and banks are constants for all the items, which is what keeps them
    // together in a single batch.
    QSqlQuery modalidade = preparada(
        "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,"
        " CODIGO_BANCO, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, CODIGO_COMPENSACAO,"
        " CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR,"
        " DIGITO_CONTA_FORNECEDOR, TIPO_CONTA, COMP_TIPO_SERVICO)"
        " VALUES (?, ?, 104, '01', 'CREDITO', '01', '018', '237', '2345', '6', '0098765', '4', 'CC', '01')");
    QSqlQuery item = preparada("INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
                               " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)"
                               " VALUES (?, ?, ?, ?)");
    for (int i = 1; i <= itens; ++i) {
        // One key serves the title, its modality and the item. Tests find an item again by it:
        // item 1 is 5000001 in the file and item 50,000 is 5050000 in the log.
        const int chave = 5000000 + i;
        // addBindValue fills the placeholders in the order of the calls, and exec starts that
        // count again, so each round has to bind the full set in column order.
        titulo.addBindValue(chave);
        titulo.addBindValue(QString::number(i));
        EXPECT_TRUE(titulo.exec());
        modalidade.addBindValue(chave);
        modalidade.addBindValue(chave);
        EXPECT_TRUE(modalidade.exec());
        item.addBindValue(chave);
        item.addBindValue(pagamento);
        item.addBindValue(chave);
        item.addBindValue(chave);
        EXPECT_TRUE(item.exec());
    }
    host.commit();
}

// 50,000 items of one batch would number its records up to 100,000, one digit more than positions
// 009-013 hold: the pre-check refuses the payment by its number and the limit, at the item that
// passes it, before any file is created.
TEST_F(RemessaHostFixture, Cnab240BatchPastItsSequenceIsRefusedBeforeAnyFile) {
    // Item 49,999 would end at record 99,998. Item 50,000 puts its segment A at 99,999, which
    // still fits, and its segment B at 100,000, which does not.
    constexpr int kPagamento = 950;
    pagamentoDeUmLote(host, kPagamento, 50000);
    EXPECT_THROW(envia(kPagamento, GeraPagamentoEletronicoCNAB240), rtl::EAbort);
    EXPECT_EQ(mensagens.textos, QStringList{"Envio do arquivo cancelado !"});
    QSqlQuery log = db::oracle::Run(
        host, QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR, OBSERVACAO FROM KOVRA_FIN.LOG_REMESSA_PAGFOR"));
    ASSERT_TRUE(log.next());
    EXPECT_EQ(log.value(0).toInt(), 5050000) << "the item whose segment B would be record 100000";
    EXPECT_EQ(log.value(1).toString(), "O lote da modalidade 01 do pagamento 950 passa de 99999 registros, o limite "
                                       "de um lote do leiaute CNAB 240: envie os itens em mais de um pagamento!");
    EXPECT_FALSE(log.next()) << "one row for the batch, not one for every item past the limit";
    EXPECT_EQ(QDir(diretorio).entryList(QDir::Files), QStringList{}) << "no file, not even a temporary one";
    // Still the A it was inserted with: a refused payment must not be marked as sent.
    EXPECT_EQ(pagamento("SITUACAO", kPagamento), "A");
}

// The send walks the item query (the pre-check) and the batch's (the writing) forward: the host's
// query holds a window of rows, never the 3,000 items whole, and every item is written once, in order.
TEST_F(RemessaHostFixture, Cnab240SendHoldsAWindowOfItemsNotTheWholeQuery) {
    constexpr int kPagamento = 951;
    pagamentoDeUmLote(host, kPagamento, 3000);
    // The form is built here and not through envia, so that the test can reach Q_Arquivo during
    // the run and after it.
    hostapp::TF_Enviar_Pagamento_Banco envio(kBaseHost, kPagamento);
    hostapp::TF_Enviar_Pagamento_Banco_Senha senha;
    // -1 marks a stage that was never reported. The EXPECT_GT checks catch it, where the upper
    // limits alone would let it pass.
    int depoisDoPreCheck = -1, depoisDaEscrita = -1;
    // The send calls this hook as it goes: Criado comes after the walk of the pre-check, Escrito
    // after that of the writing. RecordCount at those two moments gives the rows the query then
    // holds. The lambda captures locals by reference, so it must not be called once this test has
    // returned.
    servicos.etapa = [&](EtapaArquivo e) {
        if (e == EtapaArquivo::Criado) depoisDoPreCheck = envio.Q_Arquivo->RecordCount();
        if (e == EtapaArquivo::Escrito) depoisDaEscrita = envio.Q_Arquivo->RecordCount();
    };
    // The generator takes the address of a form pointer, so a variable has to hold that pointer.
    TF_Enviar_Pagamento_Banco *variavel = &envio;
    GeraPagamentoEletronicoCNAB240(&variavel, &senha, servicos);
    const QString caminho = diretorio + "PG150300.REM";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    EXPECT_GT(depoisDoPreCheck, 0);
    EXPECT_LE(depoisDoPreCheck, 1000) << "the item query's last window after the pre-check";
    EXPECT_GT(depoisDaEscrita, 0);
    EXPECT_LE(depoisDaEscrita, 1000) << "the batch query's last window after the writing";
    EXPECT_FALSE(envio.Q_Arquivo->UniDirectional()) << "the host's query reads as it did before the run";

    const QList<QByteArray> l = linhasCrLf(leArquivo(caminho));
    // Two records an item, and four lines around them: the header and trailer of the file and
    // those of the batch.
    ASSERT_EQ(l.size(), 2 * 3000 + 4);
    EXPECT_EQ(faixa(l[2], 9, 14), "00001A");
    // The field is a D followed by the title's key, so it tells which item a line came from.
    EXPECT_EQ(faixa(l[2], 74, 93), "D5000001            ");
    // Item n has its segment A at index 2(n - 1) + 2. For item 1001 that is 2002, with record
    // number 2001 and key 5001001; a row lost or repeated where the window moves would shift both.
    EXPECT_EQ(faixa(l[2 * 1000 + 2], 9, 14), "02001A") << "the first item of the second window";
    EXPECT_EQ(faixa(l[2 * 1000 + 2], 74, 93), "D5001001            ");
    EXPECT_EQ(faixa(l[6001], 9, 14), "06000B");
    EXPECT_EQ(faixa(l[6002], 18, 23), "006002") << "the batch trailer counts 3,000 items, header and trailer";
    EXPECT_EQ(faixa(l[6003], 24, 29), "006004");
}

// The send reads, past the first rows of each walk, only the columns the items before have read: a
// boleto after 2,500 credits, in the item query's last window, reads its bar code and its payer and
// drawer from columns no credit read, and its segments J and J-52 carry them.
TEST_F(RemessaHostFixture, Cnab240BoletoAfterThousandsOfCreditsCarriesItsBarCode) {
    constexpr int kPagamento = 952;
    pagamentoDeUmLote(host, kPagamento, 2500);
    // fromUtf8 is needed because the payer and drawer names below have accents; the statements of
    // pagamentoDeUmLote are plain ASCII and do with fromLatin1. The error is read from the query
    // Run gives back, so a failed insert is reported with its own text.
    const auto run = [&](const char *sql) {
        QSqlQuery q = db::oracle::Run(host, QString::fromUtf8(sql));
        EXPECT_FALSE(q.lastError().isValid()) << sql << " " << q.lastError().text().toStdString();
    };
    // Key 5999999 lies above the 5002500 of the last credit, and modality 31 above 01, so the
    // boleto comes after the credits by either order.
    run("INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,"
        " TIPO_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, ABATIMENTO) VALUES (5999999,"
        " 1, 11, '7788', '01', TO_DATE('03/03/2026'), TO_DATE('20/03/2026'), TO_DATE('20/03/2026'), 450, 0)");
    // The row stores check digit 1, while the bar code in the file is expected to have 8 in fifth
    // place, the digit that fits factor 1391 and 450.00. A digit copied from the row would
    // therefore be noticed.
    run("INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,"
        " CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, FINALIDADE_DOC, CODIGO_BANCO_FORNECEDOR,"
        " CAMPO_LIVRE, DIGITO_CODIGO_BARRA, CODIGO_INDICE, FATOR_VENCIMENTO, RAZAO_SOCIAL_PAGADOR, CNPJ_CPF_PAGADOR,"
        " TIPO_PESSOA_PAGADOR, RAZAO_SOCIAL_SACADOR, CNPJ_CPF_SACADOR, TIPO_PESSOA_SACADOR) VALUES (5999999, 5999999,"
        " 104, '31', 'LIQUIDACAO DE TITULOS', '01', '341', '1090000012345678901234567', '1', '9', '1391',"
        " 'Kovra Demonstração Indústria e Comércio Ltda', '11444777000161', 'J', 'João da Silva Conceição',"
        " '52998224725', 'F')");
    run("INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO,"
        " SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE) VALUES (5999999, 952, 5999999, 5999999)");

    envia(kPagamento, GeraPagamentoEletronicoCNAB240);
    const QString caminho = diretorio + "PG150300.REM";
    ASSERT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    const QList<QByteArray> l = linhasCrLf(leArquivo(caminho));
    // The two brackets are the batches, 5002 lines of credits and 4 of the boleto; with the file
    // header and trailer that makes 5008.
    ASSERT_EQ(l.size(), 1 + (1 + 2 * 2500 + 1) + (1 + 2 + 1) + 1);
    // Index 5001 is segment B of credit 2,500. The trailer of its batch lies at 5002, so the
    // boleto's batch header is at 5003.
    EXPECT_EQ(faixa(l[5001], 9, 14), "05000B");
    EXPECT_EQ(faixa(l[5003], 12, 16), "31040") << "the boleto's batch";
    // Factor 1391 of 20 March 2026 and the check digit worked out again over 450.00, as the demo's boleto.
    EXPECT_EQ(faixa(l[5004], 9, 61), "00001J000"
                                     "34198139100000450001090000012345678901234567");
    // This range and the next come from the payer and drawer columns, which the inserts for the
    // credits leave unset.
    EXPECT_EQ(faixa(l[5005], 9, 35), "00002J 00522011444777000161");
    EXPECT_EQ(faixa(l[5005], 132, 147), "1000052998224725");
    EXPECT_EQ(faixa(l[5007], 24, 29), "005008") << "the file's records";
}

} // namespace
} // namespace kf::remittance::testing
