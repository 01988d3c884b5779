// The eleven generators sent the demo payments with stored values as a real database may hold them
// (a third decimal, a sign, characters outside the code page, line breaks, letters where digits go,
// values longer than their fields): every amount is rounded to the cent one way, and every value
// fits its field or the item is refused by the pre-check, naming it.

#include "remittance/generators/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/generators/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoBrasil.h"
#include "remittance/generators/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoCitiBank.h"
#include "remittance/generators/U_GeraPagamentoEletronicoHSBC.h"
#include "remittance/generators/U_GeraPagamentoEletronicoItau.h"
#include "remittance/generators/U_GeraPagamentoEletronicoReal.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSafra.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSantander.h"
#include "remittance/generators/U_GeraPagamentoEletronicoUnibanco.h"

#include "LinhasArquivo.h"
#include "RemessaHostFixture.h"
#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QSqlQuery>

#include <span>

namespace kf::remittance::testing {
namespace {

using Gerador = void (*)(TF_Enviar_Pagamento_Banco **, TF_Enviar_Pagamento_Banco_Senha *, const ServicosRemessa &);

struct Leiaute {
    const char *name;
    int pagamento;
    Gerador gerador;
};

const Leiaute kLeiautes[] = {
    {"Bradesco PAGFOR", demo::kPagamentoBradesco, GeraPagamentoEletronicoBradesco},
    {"Safra", demo::kPagamentoSafra, GeraPagamentoEletronicoSafra},
    {"Citibank", demo::kPagamentoCitibank, GeraPagamentoEletronicoCitiBank},
    {"Unibanco", demo::kPagamentoUnibanco, GeraPagamentoEletronicoUnibanco},
    {"HSBC", demo::kPagamentoHsbc, GeraPagamentoEletronicoHSBC},
    {"Itau", demo::kPagamentoItau, GeraPagamentoEletronicoItau},
    {"Real", demo::kPagamentoReal, GeraPagamentoEletronicoReal},
    {"Santander", demo::kPagamentoSantander, GeraPagamentoEletronicoSantander},
    {"Banco do Brasil", demo::kPagamentoBrasil, GeraPagamentoEletronicoBrasil},
    {"Bradesco CNAB 240", demo::kPagamentoBradescoCnab240, GeraPagamentoEletronicoBradescoCNAB240},
    {"CNAB 240", demo::kPagamentoCnab240, GeraPagamentoEletronicoCNAB240},
};

// What one send left: its messages, the file it recorded (empty when none) and the log rows.
struct Envio {
    QStringList mensagens;
    QByteArray arquivo;
    QStringList log;
    bool gerado() const { return !arquivo.isEmpty(); }
};

class CamposRemessa : public RemessaHostFixture {
protected:
    // Sends the payment, then puts back what a recorded send changes (the file, the payment's name
    // and status, every account's sequence), so that the next send writes the same headers.
    Envio enviaDeNovo(const Leiaute &l) {
        QList<QPair<QVariant, QVariant>> sequencias;
        QSqlQuery q = db::oracle::Run(host, QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, "
                                                           "SEQUENCIAL_PAGA_ELETRONICO FROM "
                                                           "KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"));
        while (q.next()) sequencias.append({q.value(0), q.value(1)});
        const QString situacao = pagamento("SITUACAO", l.pagamento);
        mensagens.textos.clear();
        try {
            envia(l.pagamento, l.gerador);
        } catch (const rtl::EAbort &) {
            // A refused send ends in the silent abort; its messages and log are the outcome.
        }
        Envio e;
        e.mensagens = mensagens.textos;
        QSqlQuery log = db::oracle::Run(host, QStringLiteral("SELECT OBSERVACAO FROM KOVRA_FIN.LOG_REMESSA_PAGFOR"));
        while (log.next()) e.log << log.value(0).toString();
        if (e.mensagens.size() == 1 && e.mensagens[0].startsWith(QLatin1String("Arquivo ")) &&
            e.mensagens[0].contains(QLatin1String(" gerado"))) {
            const QString &m = e.mensagens[0];
            const QString caminho = m.mid(8, m.lastIndexOf(QLatin1String(" gerado")) - 8);
            QFile f(caminho);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
            e.arquivo = f.readAll();
            f.close();
            QFile::remove(caminho);
        }
        for (const auto &[conta, sequencia] : sequencias)
            executa(QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET SEQUENCIAL_PAGA_ELETRONICO = "
                                   "%1 WHERE SEQUENCIAL_CONTA_CORRENTE = %2")
                        .arg(sequencia.isNull() ? QStringLiteral("NULL") : sequencia.toString(), conta.toString()));
        executa(QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = NULL, SITUACAO = '%1' "
                               "WHERE SEQUENCIAL_PAGAMENTO = %2")
                    .arg(situacao)
                    .arg(l.pagamento));
        return e;
    }
    void executa(const QString &sql) { db::oracle::Run(host, sql); }
    // The payment's title items, in key order.
    QList<int> titulos(int pagamento) {
        QList<int> t;
        QSqlQuery q = db::oracle::Run(host, QStringLiteral("SELECT DISTINCT SEQUENCIAL_TITULO_PAGAR FROM "
                                                           "KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE "
                                                           "SEQUENCIAL_PAGAMENTO = %1 ORDER BY 1")
                                                .arg(pagamento));
        while (q.next()) t << q.value(0).toInt();
        return t;
    }
    int titulo(int pagamento) { return titulos(pagamento).value(0); }
    int tituloDeValor(int pagamento, const char *quantia) {
        return valor(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_PAGAR FROM KOVRA_FIN.TITULO_PAGAR T, "
                                    "KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE I.SEQUENCIAL_TITULO_PAGAR = "
                                    "T.SEQUENCIAL_TITULO_PAGAR AND I.SEQUENCIAL_PAGAMENTO = %1 AND T.VALOR = %2")
                         .arg(pagamento)
                         .arg(QLatin1String(quantia)))
            .toInt();
    }
    int fornecedor(int titulo) {
        return valor(QStringLiteral("SELECT CODIGO_FORNECEDOR FROM KOVRA_FIN.TITULO_PAGAR WHERE "
                                    "SEQUENCIAL_TITULO_PAGAR = %1")
                         .arg(titulo))
            .toInt();
    }
    void tituloRecebe(int titulo, const QString &atribuicoes) {
        executa(QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR SET %1 WHERE SEQUENCIAL_TITULO_PAGAR = %2")
                    .arg(atribuicoes)
                    .arg(titulo));
    }
    void fornecedorRecebe(int titulo, const QString &atribuicoes) {
        executa(QStringLiteral("UPDATE KOVRA_MAT.FORNECEDOR SET %1 WHERE CODIGO_FORNECEDOR = %2")
                    .arg(atribuicoes)
                    .arg(fornecedor(titulo)));
    }
    QString valorTitulo(int titulo) {
        return valor(QStringLiteral("SELECT VALOR FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1")
                         .arg(titulo))
            .toString();
    }
};

// The lines of a file, and their lengths.
QList<qsizetype> larguras(const QByteArray &bytes) {
    QList<qsizetype> l;
    for (const QByteArray &linha : linhasCrLf(bytes)) l << linha.size();
    return l;
}

// Amounts with a third decimal, as a database column without a scale holds them: each layout's file
// is the one it writes for the amount rounded by hand, half away from zero (the cents below are
// worked from the value's digits: 1200.005 is 1200.01, 1200.125 is 1200.13).
TEST_F(CamposRemessa, AThirdDecimalIsRoundedHalfAwayFromZeroInEveryLayout) {
    struct Valor {
        const char *name;
        const char *guardado; // appended to the whole part of the title's value
        const char *aoCentavo;
    } valores[] = {
        {"a half below its binary value (.005)", ".005", ".01"},
        {"an exact binary half (.125)", ".125", ".13"},
        {"a half of a larger fraction (.565)", ".565", ".57"},
        {"below the half (.004)", ".004", ".00"},
    };
    for (const Leiaute &l : kLeiautes) {
        SCOPED_TRACE(l.name);
        const int t = titulo(l.pagamento);
        ASSERT_NE(t, 0);
        const QString inteiro = QString::number(valorTitulo(t).toDouble(), 'f', 0);
        for (const Valor &v : valores) {
            SCOPED_TRACE(v.name);
            tituloRecebe(t, "VALOR = " + inteiro + v.aoCentavo);
            const Envio esperado = enviaDeNovo(l);
            ASSERT_TRUE(esperado.gerado()) << esperado.mensagens.join('\n').toStdString() << "\n"
                                           << esperado.log.join('\n').toStdString();
            tituloRecebe(t, "VALOR = " + inteiro + v.guardado);
            const Envio lido = enviaDeNovo(l);
            ASSERT_TRUE(lido.gerado()) << lido.mensagens.join('\n').toStdString() << "\n"
                                       << lido.log.join('\n').toStdString();
            EXPECT_EQ(lido.arquivo, esperado.arquivo);
        }
    }
}

// The generic layout's fields read at their positions: the credit of 1200.00 in segment A 120-134 and
// the batch total at 24-41; the boleto of 450.00, whose bar code is composed from the amount, in
// segment J 18-61 with its check digit worked again by hand (modulo 11 over the 43 other digits).
TEST_F(CamposRemessa, Cnab240AmountsAndBarCodeAtTheirPositions) {
    struct Case {
        const char *name;
        const char *credito;
        const char *segmentoA;
        const char *totalLote;
    } cases[] = {
        {"0.005 is a payment of one cent, not zero", "0.005", "000000000000001", "000000000000000001"},
        {"1234567.125", "1234567.125", "000000123456713", "000000000123456713"},
        {"25000000.625", "25000000.625", "000002500000063", "000000002500000063"},
        {"1234.565", "1234.565", "000000000123457", "000000000000123457"},
        {"1.005", "1.005", "000000000000101", "000000000000000101"},
    };
    const Leiaute &generico = kLeiautes[10];
    const int credito = tituloDeValor(demo::kPagamentoCnab240, "1200");
    ASSERT_NE(credito, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tituloRecebe(credito, QStringLiteral("VALOR = ") + c.credito);
        const Envio e = enviaDeNovo(generico);
        ASSERT_TRUE(e.gerado()) << e.log.join('\n').toStdString();
        const QList<QByteArray> l = linhasCrLf(e.arquivo);
        ASSERT_EQ(l.size(), 14);
        EXPECT_EQ(faixa(l[2], 120, 134), c.segmentoA);
        EXPECT_EQ(faixa(l[4], 24, 41), c.totalLote);
    }

    // 341 9 D 1391 0000000101 1090000012345678901234567: the weights 2 to 9 from the right over the
    // 43 other digits give a sum of 591, 591 mod 11 = 8, so the digit is 11 - 8 = 3 (over 450.00 the
    // sum is 641 and the digit 8, as the demo file has it).
    const int boleto = tituloDeValor(demo::kPagamentoCnab240, "450");
    ASSERT_NE(boleto, 0);
    tituloRecebe(boleto, QStringLiteral("VALOR = 1.005"));
    const Envio e = enviaDeNovo(generico);
    ASSERT_TRUE(e.gerado()) << e.log.join('\n').toStdString();
    const QList<QByteArray> l = linhasCrLf(e.arquivo);
    ASSERT_EQ(l.size(), 14);
    EXPECT_EQ(faixa(l[10], 18, 61), "34193139100000001011090000012345678901234567");
    EXPECT_EQ(faixa(l[10], 100, 114), "000000000000101");
}

// An item whose additions exceed its value has an amount to pay below zero, which no numeric field
// holds: the pre-check refuses it in every layout, with a log row for the item, and nothing is written.
TEST_F(CamposRemessa, ANegativeAmountToPayIsRefusedInEveryLayout) {
    for (const Leiaute &l : kLeiautes) {
        SCOPED_TRACE(l.name);
        const int t = titulo(l.pagamento);
        ASSERT_NE(t, 0);
        tituloRecebe(t, QStringLiteral("VALOR = 100, DESPESAS = 300, MULTA = 0, MORA_DIARIA = 0, DESCONTO = 0, "
                                       "ABATIMENTO = 0, DESCONTO_DIARIO = 0"));
        const Envio e = enviaDeNovo(l);
        EXPECT_FALSE(e.gerado());
        EXPECT_EQ(e.mensagens, QStringList{"Envio do arquivo cancelado !"});
        ASSERT_EQ(e.log.size(), 1) << e.log.join('\n').toStdString();
        EXPECT_EQ(e.log[0], "Valor a pagar negativo (-200,00)! Verifique o valor do título, os acréscimos e os "
                            "descontos.");
        EXPECT_EQ(valor(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM KOVRA_FIN.LOG_REMESSA_PAGFOR")).toInt(), t);
        tituloRecebe(t, QStringLiteral("DESPESAS = 0, VALOR = 100"));
    }
}

// A name with an emoji, an address with a line break, a district with a tab: each character is one
// column ("?" for the emoji, a space for a control character), so every line keeps its width and the
// file is recorded.
TEST_F(CamposRemessa, TextOutsideTheCodePageAndControlCharactersKeepEveryLineWidth) {
    struct Case {
        const char *name;
        const char *atribuicao;
    } cases[] = {
        {"an emoji in the name", "RAZAO_SOCIAL = 'Café \U0001F600 Ltda'"},
        {"a line break in the address", "ENDERECO = 'Rua A, 10' || CHAR(10) || 'Bloco B'"},
        {"a carriage return in the address", "ENDERECO = 'Rua A, 10' || CHAR(13) || CHAR(10) || 'Bloco B'"},
        {"a tab in the district", "BAIRRO = 'Centro' || CHAR(9) || 'Sul'"},
    };
    for (const Leiaute &l : kLeiautes) {
        SCOPED_TRACE(l.name);
        const Envio antes = enviaDeNovo(l);
        ASSERT_TRUE(antes.gerado());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            for (const int t : titulos(l.pagamento)) fornecedorRecebe(t, QString::fromUtf8(c.atribuicao));
            const Envio e = enviaDeNovo(l);
            ASSERT_TRUE(e.gerado()) << e.mensagens.join('\n').toStdString() << "\n" << e.log.join('\n').toStdString();
            EXPECT_EQ(larguras(e.arquivo), larguras(antes.arquivo));
        }
    }
}

// The fields themselves, in the generic layout's segment B (33-62 address, 83-97 district) and
// segment A (44-73 name, whose rule upper-cases before it takes the accents off, so "é" is "e").
TEST_F(CamposRemessa, Cnab240TextFieldsTakeOneColumnACharacter) {
    const int credito = tituloDeValor(demo::kPagamentoCnab240, "1200");
    ASSERT_NE(credito, 0);
    fornecedorRecebe(credito, QString::fromUtf8("RAZAO_SOCIAL = 'Café \U0001F600 Ltda', ENDERECO = 'Rua A, 10' || "
                                                "CHAR(10) || 'Bloco B', BAIRRO = 'Centro' || CHAR(9) || 'Sul'"));
    const Envio e = enviaDeNovo(kLeiautes[10]);
    ASSERT_TRUE(e.gerado()) << e.log.join('\n').toStdString();
    const QList<QByteArray> l = linhasCrLf(e.arquivo);
    ASSERT_EQ(l.size(), 14);
    EXPECT_EQ(faixa(l[2], 44, 73), "CAFe ? LTDA                   ");
    EXPECT_EQ(faixa(l[3], 33, 62), "RUA A, 10 BLOCO B             ");
    EXPECT_EQ(faixa(l[3], 83, 97), "CENTRO SUL     ");
}

// Unibanco's control field is worked out by the server from the agency and the account as numbers:
// one that is no number is refused by the pre-check, naming the field, instead of the database's error.
TEST_F(CamposRemessa, UnibancoRefusesAnAgencyOrAccountThatIsNoNumber) {
    struct Case {
        const char *name;
        const char *coluna;
        const char *valor;
        const char *mensagem;
    } cases[] = {
        {"a letter in the agency", "CODIGO_AGENCIA_FORNECEDOR", "12X4",
         "O campo \"Agência\" (12X4) deve conter somente números!"},
        {"a letter in the account", "CONTA_CORRENTE_FORNECEDOR", "98A65",
         "O campo \"Conta Corrente\" (98A65) deve conter somente números!"},
        {"punctuation in the account", "CONTA_CORRENTE_FORNECEDOR", "98.765-4",
         "O campo \"Conta Corrente\" (98.765-4) deve conter somente números!"},
    };
    const Leiaute &unibanco = kLeiautes[3];
    const int t = valor(QStringLiteral("SELECT I.SEQUENCIAL_TITULO_PAGAR FROM KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO I, "
                                       "KOVRA_FIN.TITULO_PAGAR_MODALIDADE M WHERE I.ID_TITULO_PAGAR_MODALIDADE = "
                                       "M.ID_TITULO_PAGAR_MODALIDADE AND I.SEQUENCIAL_PAGAMENTO = %1 AND "
                                       "M.MODALIDADE_PAGAMENTO = '01'")
                            .arg(unibanco.pagamento))
                      .toInt();
    ASSERT_NE(t, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString antes = valor(QStringLiteral("SELECT %1 FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE WHERE "
                                                   "SEQUENCIAL_TITULO_PAGAR = %2 AND MODALIDADE_PAGAMENTO = '01'")
                                        .arg(QLatin1String(c.coluna))
                                        .arg(t))
                                  .toString();
        const auto coluna = [&](const QString &v) {
            executa(QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET %1 = '%2' WHERE "
                                   "SEQUENCIAL_TITULO_PAGAR = %3 AND MODALIDADE_PAGAMENTO = '01'")
                        .arg(QLatin1String(c.coluna), v)
                        .arg(t));
        };
        coluna(QLatin1String(c.valor));
        const Envio e = enviaDeNovo(unibanco);
        EXPECT_FALSE(e.gerado());
        EXPECT_EQ(e.mensagens, QStringList{"Envio do arquivo cancelado !"});
        EXPECT_EQ(e.log, QStringList{QString::fromUtf8(c.mensagem)});
        coluna(antes);
    }
}

// Guards the faults where HSBC took the payee's CEP as stored, at 1-5 and 7-9 ("01310100" gave 01310 and
// "00 " at segment B 118-125), and where a CEP with a letter was written with its letters dropped
// ("01310-1OO" as 00013101): HSBC writes the CEP's 8 digits as the other layouts do, and every layout that
// writes a CEP refuses an item whose CEP holds a letter or more than 8 digits, naming it in the log.
TEST_F(CamposRemessa, ThePayeesCepIsItsDigitsOrTheItemIsRefused) {
    const auto segmentoB = [](const QByteArray &arquivo) {
        for (const QByteArray &l : linhasCrLf(arquivo))
            if (faixa(l, 8, 8) == "3" && faixa(l, 14, 14) == "B") return l;
        return QByteArray();
    };
    const Leiaute &hsbc = kLeiautes[4], &generico = kLeiautes[10];
    struct Case {
        const char *cep, *escrito;
    };
    const Case cases[] = {
        {"01310-100", "01310100"}, {"01310100", "01310100"}, {"1310-100", "01310100"}, {" 01.310 100", "01310100"}};
    for (const Leiaute &l : {hsbc, generico}) {
        const int t = titulo(l.pagamento);
        ASSERT_NE(t, 0);
        const QString antes =
            valor(
                QStringLiteral("SELECT CEP FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = %1").arg(fornecedor(t)))
                .toString();
        for (const Case &c : cases) {
            SCOPED_TRACE(
                QStringLiteral("%1, CEP \"%2\"").arg(QLatin1String(l.name), QLatin1String(c.cep)).toStdString());
            for (const int i : titulos(l.pagamento)) fornecedorRecebe(i, QStringLiteral("CEP = '%1'").arg(c.cep));
            const Envio e = enviaDeNovo(l);
            ASSERT_TRUE(e.gerado()) << e.log.join('\n').toStdString();
            const QByteArray b = segmentoB(e.arquivo);
            ASSERT_FALSE(b.isEmpty());
            EXPECT_EQ(faixa(b, 118, 125), c.escrito) << "CEP and its complement";
        }
        for (const int i : titulos(l.pagamento)) fornecedorRecebe(i, QStringLiteral("CEP = '%1'").arg(antes));
    }

    for (const Leiaute &l : kLeiautes) {
        SCOPED_TRACE(l.name);
        const QList<int> ts = titulos(l.pagamento);
        ASSERT_FALSE(ts.isEmpty());
        const QString antes = valor(QStringLiteral("SELECT CEP FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = %1")
                                        .arg(fornecedor(ts[0])))
                                  .toString();
        for (const char *cep : {"01310-1OO", "1310100000"}) {
            for (const int i : ts) fornecedorRecebe(i, QStringLiteral("CEP = '%1'").arg(QLatin1String(cep)));
            const Envio e = enviaDeNovo(l);
            if (QLatin1String(l.name) == QLatin1String("Safra")) {
                EXPECT_TRUE(e.gerado()) << "Safra writes no CEP";
                continue;
            }
            EXPECT_FALSE(e.gerado());
            EXPECT_EQ(e.mensagens, QStringList{"Envio do arquivo cancelado !"});
            ASSERT_FALSE(e.log.isEmpty());
            for (const QString &m : e.log)
                EXPECT_EQ(m, QStringLiteral("O CEP \"%1\" do favorecido é inválido!").arg(QLatin1String(cep)));
        }
        for (const int i : ts) fornecedorRecebe(i, QStringLiteral("CEP = '%1'").arg(antes));
    }
}

// A state of three letters is cut to segment B's two columns (126-127) in the layouts that write
// the payee's state there.
TEST_F(CamposRemessa, AStateLongerThanItsFieldIsCut) {
    for (const Leiaute &l : {kLeiautes[4], kLeiautes[5], kLeiautes[7], kLeiautes[8], kLeiautes[6]}) {
        SCOPED_TRACE(l.name);
        const Envio antes = enviaDeNovo(l);
        ASSERT_TRUE(antes.gerado());
        for (const int t : titulos(l.pagamento)) fornecedorRecebe(t, QStringLiteral("UF = 'SPX'"));
        const Envio e = enviaDeNovo(l);
        ASSERT_TRUE(e.gerado()) << e.mensagens.join('\n').toStdString() << "\n" << e.log.join('\n').toStdString();
        EXPECT_EQ(e.arquivo, antes.arquivo) << "every demo payee is in SP";
        for (const int t : titulos(l.pagamento)) fornecedorRecebe(t, QStringLiteral("UF = 'SP'"));
    }
}

// A due date past the due-date factor's range (31/12/9999 gives factor 2913755, seven digits) cannot
// be written in a bar code composed from it: the pre-check refuses the item, naming the field.
TEST_F(CamposRemessa, ADueDateBeyondTheFactorRangeIsRefused) {
    const int boleto = tituloDeValor(demo::kPagamentoCnab240, "450");
    ASSERT_NE(boleto, 0);
    tituloRecebe(boleto, QStringLiteral("DATA_VENCIMENTO_ORIGINAL = TO_DATE('31/12/9999')"));
    const Envio e = enviaDeNovo(kLeiautes[10]);
    EXPECT_FALSE(e.gerado());
    ASSERT_EQ(e.log.size(), 1);
    EXPECT_TRUE(e.log[0].startsWith(QStringLiteral("O código de barras \"3419"))) << e.log[0].toStdString();
    EXPECT_TRUE(e.log[0].endsWith(
        QStringLiteral("\" não cabe no campo CodigoBarras (44 posições) do CNAB 240 segmento J: verifique a data "
                       "de vencimento!")))
        << e.log[0].toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM KOVRA_FIN.LOG_REMESSA_PAGFOR")).toInt(),
              boleto);
}

// An alphanumeric CNPJ keeps its letters in segment B 19-32; an empty one is refused where segment B
// needs it.
TEST_F(CamposRemessa, AnAlphanumericCnpjIsKeptAndAnEmptyOneRefused) {
    for (const Leiaute &l : {kLeiautes[10], kLeiautes[8], kLeiautes[9]}) {
        SCOPED_TRACE(l.name);
        const int t = titulo(l.pagamento);
        fornecedorRecebe(t, QStringLiteral("CGC = '12.ABC.345/01DE-35'"));
        const Envio e = enviaDeNovo(l);
        ASSERT_TRUE(e.gerado()) << e.log.join('\n').toStdString();
        // The payee's segment B among the batch's others; never the digits alone, another company's.
        bool visto = false;
        for (const QByteArray &linha : linhasCrLf(e.arquivo)) {
            if (linha.mid(13, 1) == "B" && faixa(linha, 19, 32) == "12ABC34501DE35") visto = true;
            EXPECT_FALSE(linha.contains("00000123450135"));
        }
        EXPECT_TRUE(visto);

        fornecedorRecebe(t, QStringLiteral("CGC = NULL"));
        const Envio vazio = enviaDeNovo(l);
        EXPECT_FALSE(vazio.gerado());
        EXPECT_TRUE(vazio.log.contains(QStringLiteral("É necessário informar o CNPJ/CPF do favorecido!")))
            << vazio.log.join('\n').toStdString();
    }
}

// A payee's agency, account or amount longer than its field, stored on one title's modality row: the
// pre-check refuses the item, naming the field, its value and its width, and nothing is recorded; cut,
// the payment would go to another account. The widths are the layouts' (Safra 146-152 and 156-165,
// Citibank PAY 324-338 and 434-443, Unibanco's "01" detail 37-40 and 41-50, the CNAB 240 segment A
// 30-41 and 120-134, segment B 136-150).
TEST_F(CamposRemessa, AValueLongerThanItsFieldIsRefusedByNameNotCut) {
    struct Case {
        const char *name;
        int leiaute;
        int titulo;
        const char *coluna; // of TITULO_PAGAR_MODALIDADE, or "VALOR" of the title
        const char *valor;
        QStringList log;
    } cases[] = {
        {"Safra: an agency of 8 digits",
         1,
         231,
         "CODIGO_AGENCIA_FORNECEDOR",
         "12345678",
         {"O campo \"AgenciaFavorecido\" (12345678) não cabe nas 7 posições do Safra detalhe credito!"}},
        {"Safra: an account of 20 digits",
         1,
         231,
         "CONTA_CORRENTE_FORNECEDOR",
         "12345678901234567890",
         {"O campo \"ContaFavorecido\" (12345678901234567890) não cabe nas 10 posições do Safra detalhe credito!"}},
        {"Citibank: an account of 20 digits at another bank",
         2,
         242,
         "CONTA_CORRENTE_FORNECEDOR",
         "12345678901234567890",
         {"O campo \"ContaFavorecido\" (12345678901234567890) não cabe nas 15 posições do Citibank PAY!"}},
        {"Citibank: an account of 20 digits at Citibank",
         2,
         241,
         "CONTA_CORRENTE_FORNECEDOR",
         "12345678901234567890",
         {"O campo \"ContaCitiBank\" (12345678901234567890) não cabe nas 10 posições do Citibank PAY!"}},
        {"Unibanco: an agency of 5 digits",
         3,
         271,
         "CODIGO_AGENCIA_FORNECEDOR",
         "12345",
         {"O campo \"AgenciaFavorecido\" (12345) não cabe nas 4 posições do Unibanco detalhe 01!"}},
        {"Unibanco: an account of 11 digits",
         3,
         271,
         "CONTA_CORRENTE_FORNECEDOR",
         "12345678901",
         {"O campo \"ContaFavorecido\" (12345678901) não cabe nas 10 posições do Unibanco detalhe 01!"}},
        {"CNAB 240: an account of 13 digits",
         10,
         6,
         "CONTA_CORRENTE_FORNECEDOR",
         "1234567890123",
         {"O campo \"ContaFavorecido\" (1234567890123) não cabe nas 12 posições do CNAB 240 segmento A!"}},
        // 10^13 is 10^15 cents, 16 digits, for segment A 120-134 and segment B 136-150.
        {"CNAB 240: an amount of 16 digits in cents",
         10,
         6,
         "VALOR",
         "10000000000000",
         {"O campo \"ValorPagamento\" (1000000000000000) não cabe nas 15 posições do CNAB 240 segmento A!",
          "O campo \"ValorDocumento\" (1000000000000000) não cabe nas 15 posições do CNAB 240 segmento B!"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const Leiaute &l = kLeiautes[c.leiaute];
        if (QLatin1String(c.coluna) == QLatin1String("VALOR"))
            tituloRecebe(c.titulo, QStringLiteral("VALOR = ") + QLatin1String(c.valor));
        else
            executa(QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET %1 = '%2' WHERE "
                                   "SEQUENCIAL_TITULO_PAGAR = %3")
                        .arg(QLatin1String(c.coluna), QLatin1String(c.valor))
                        .arg(c.titulo));
        const Envio e = enviaDeNovo(l);
        EXPECT_FALSE(e.gerado());
        EXPECT_EQ(e.mensagens, QStringList{"Envio do arquivo cancelado !"});
        EXPECT_EQ(e.log, c.log);
        EXPECT_EQ(
            valor(QStringLiteral("SELECT DISTINCT SEQUENCIAL_TITULO_PAGAR FROM KOVRA_FIN.LOG_REMESSA_PAGFOR")).toInt(),
            c.titulo);
        EXPECT_TRUE(pagamento("NOME_ARQUIVO", l.pagamento).isEmpty());
    }
}

// The classic trailers hold the sum of their lines' written cents, not the cents of the stored sum:
// each amount of 1.005 is written 1.01 (half away from zero), so three of them add to 3.03, which the
// trailer writes and the written-file check passes. Worked by hand from the demo batches: PAGFOR's two
// titles and its transfer of 1000.00 (205-219 of each detail, trailer 8-24); Safra's three items
// (367-379, trailer 125-139 and 365-379); Citibank's three (trailer 19-33, the gross amounts);
// Unibanco's nine, without additions or discounts (trailer 8-20).
TEST_F(CamposRemessa, ClassicTrailersHoldTheSumOfTheirLinesWrittenCents) {
    struct Linha {
        int linha, inicio, fim;
        const char *esperado;
    };
    struct Case {
        const char *name;
        int leiaute;
        QList<QPair<int, const char *>> valores; // title, VALOR
        QList<Linha> campos;
    } cases[] = {
        {"PAGFOR: 1000.005, 2.005 and the transfer's 1000.00",
         0,
         {{1, "1000.005"}, {2, "2.005"}},
         {{1, 205, 219, "000000000100001"},
          {2, 205, 219, "000000000000201"},
          {3, 205, 219, "000000000100000"},
          {4, 8, 24, "00000000000200202"}}},
        {"Safra: three of 1.005",
         1,
         {{231, "1.005"}, {232, "1.005"}, {233, "1.005"}},
         {{1, 367, 379, "0000000000101"},
          {2, 367, 379, "0000000000101"},
          {3, 367, 379, "0000000000101"},
          {4, 125, 139, "000000000000303"},
          {4, 365, 379, "000000000000303"}}},
        {"Citibank: three of 1.005",
         2,
         {{241, "1.005"}, {242, "1.005"}, {243, "1.005"}},
         {{3, 19, 33, "000000000000303"}}},
        {"Unibanco: nine of 1.005",
         3,
         {{271, "1.005"},
          {272, "1.005"},
          {273, "1.005"},
          {274, "1.005"},
          {275, "1.005"},
          {276, "1.005"},
          {277, "1.005"},
          {278, "1.005"},
          {279, "1.005"}},
         {{10, 8, 20, "0000000000909"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const Leiaute &l = kLeiautes[c.leiaute];
        for (const auto &[t, v] : c.valores)
            tituloRecebe(t, QStringLiteral("VALOR = %1, DESPESAS = 0, MULTA = 0, MORA_DIARIA = 0, "
                                           "DESCONTO = 0, ABATIMENTO = 0, DESCONTO_DIARIO = 0")
                                .arg(QLatin1String(v)));
        const Envio e = enviaDeNovo(l);
        ASSERT_TRUE(e.gerado()) << e.mensagens.join('\n').toStdString() << "\n" << e.log.join('\n').toStdString();
        const QList<QByteArray> linhas = linhasCrLf(e.arquivo);
        for (const Linha &f : c.campos) {
            ASSERT_LT(f.linha, linhas.size());
            EXPECT_EQ(faixa(linhas[f.linha], f.inicio, f.fim).toStdString(), f.esperado) << f.linha << ":" << f.inicio;
        }
    }
}

// A letter or a dash in a payee's agency or account, stored on one title's modality row, would be
// written as it is into a number the bank reads (segment A 24-28 "0AB12", 30-41 "0000098765-4"): the
// pre-check refuses the item, naming the field, and nothing is recorded.
TEST_F(CamposRemessa, LettersOrADashInAnAgencyOrAccountAreRefusedByName) {
    struct Case {
        const char *name;
        int leiaute;
        int titulo;
        const char *coluna;
        const char *valor;
        const char *log;
    } cases[] = {
        {"CNAB 240: letters in the agency", 10, 6, "CODIGO_AGENCIA_FORNECEDOR", "AB12",
         "O campo \"AgenciaFavorecido\" (AB12) do CNAB 240 segmento A deve conter somente números!"},
        {"CNAB 240: a dash in the account", 10, 6, "CONTA_CORRENTE_FORNECEDOR", "98765-4",
         "O campo \"ContaFavorecido\" (98765-4) do CNAB 240 segmento A deve conter somente números!"},
        {"PAGFOR: letters in the agency, zero-filled to 99-103", 0, 1, "CODIGO_AGENCIA_FORNECEDOR", "AB12",
         "O campo \"AgenciaFornecedor\" (0AB12) do PAGFOR detalhe deve conter somente números!"},
        {"Safra: a dash in the account", 1, 231, "CONTA_CORRENTE_FORNECEDOR", "98765-4",
         "O campo \"ContaFavorecido\" (98765-4) do Safra detalhe credito deve conter somente números!"},
        {"Citibank: letters in the agency at another bank", 2, 242, "CODIGO_AGENCIA_FORNECEDOR", "AB12",
         "O campo \"AgenciaFavorecido\" (AB12) do Citibank PAY deve conter somente números!"},
        {"HSBC: letters in the agency", 4, 391, "CODIGO_AGENCIA_FORNECEDOR", "AB12",
         "O campo \"AgenciaFavorecido\" (AB12) do HSBC segmento A deve conter somente números!"},
        {"Real: letters in the agency", 6, 351, "CODIGO_AGENCIA_FORNECEDOR", "AB12",
         "O campo \"AgenciaFavorecido\" (AB12) do Real segmento A deve conter somente números!"},
        {"Santander: letters in the agency", 7, 291, "CODIGO_AGENCIA_FORNECEDOR", "AB12",
         "O campo \"AgenciaFavorecido\" (AB12) do Santander segmento A deve conter somente números!"},
        {"Banco do Brasil: letters in the agency", 8, 301, "CODIGO_AGENCIA_FORNECEDOR", "AB12",
         "O campo \"AgenciaFavorecido\" (AB12) do Banco do Brasil segmento A deve conter somente números!"},
        {"Bradesco CNAB 240: letters in the agency", 9, 371, "CODIGO_AGENCIA_FORNECEDOR", "AB12",
         "O campo \"AgenciaFavorecido\" (AB12) do Bradesco CNAB 240 segmento A deve conter somente números!"},
        {"Santander: an account of 13 digits, no longer cut to 12", 7, 291, "CONTA_CORRENTE_FORNECEDOR",
         "1234567890123",
         "O campo \"ContaFavorecido\" (1234567890123) não cabe nas 12 posições do Santander segmento A!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const Leiaute &l = kLeiautes[c.leiaute];
        executa(
            QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET %1 = '%2' WHERE SEQUENCIAL_TITULO_PAGAR = %3")
                .arg(QLatin1String(c.coluna), QLatin1String(c.valor))
                .arg(c.titulo));
        const Envio e = enviaDeNovo(l);
        EXPECT_FALSE(e.gerado());
        EXPECT_EQ(e.mensagens, QStringList{"Envio do arquivo cancelado !"});
        EXPECT_EQ(e.log, QStringList{QString::fromUtf8(c.log)});
        EXPECT_TRUE(pagamento("NOME_ARQUIVO", l.pagamento).isEmpty());
    }
}

// Unibanco checks its agency trimmed, and now writes and hands the server the same trimmed value:
// " 0234" stopped the run with the server's "invalid number", "0234 " was written with a blank
// inside. Both give 0234 at the "01" detail's 37-40.
TEST_F(CamposRemessa, UnibancoWritesTheTrimmedAgencyItChecks) {
    for (const char *agencia : {" 0234", "0234 "}) {
        SCOPED_TRACE(agencia);
        TearDown();
        SetUp();
        executa(QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_AGENCIA_FORNECEDOR = '%1' WHERE "
                               "SEQUENCIAL_TITULO_PAGAR = 271")
                    .arg(QLatin1String(agencia)));
        const Envio e = enviaDeNovo(kLeiautes[3]);
        ASSERT_TRUE(e.gerado()) << e.mensagens.join('\n').toStdString() << "\n" << e.log.join('\n').toStdString();
        const QList<QByteArray> l = linhasCrLf(e.arquivo);
        ASSERT_GT(l.size(), 1);
        EXPECT_EQ(faixa(l[1], 1, 1), "2");
        EXPECT_EQ(faixa(l[1], 37, 40), "0234");
    }
}

// The stand-in host's PIX information takes the payee's CNPJ by its characters: stored with its
// punctuation, "11.222.333/0001-81" gave "22.333/0001-81" (its last 14 characters) in Bradesco CNAB
// 240's segment A 178-217 and segment B 63-127; it is 11222333000181 followed by the ISPB code
// 60701190 and the account kind CC, as for the CNPJ stored as digits.
TEST_F(CamposRemessa, BradescoPixInformationTakesTheCnpjByItsCharacters) {
    fornecedorRecebe(372, QStringLiteral("CGC = '11.222.333/0001-81'"));
    const Envio e = enviaDeNovo(kLeiautes[9]);
    ASSERT_TRUE(e.gerado()) << e.mensagens.join('\n').toStdString() << "\n" << e.log.join('\n').toStdString();
    const QList<QByteArray> l = linhasCrLf(e.arquivo);
    ASSERT_GT(l.size(), 15);
    EXPECT_EQ(faixa(l[14], 14, 14), "A");
    EXPECT_EQ(faixa(l[14], 178, 217), "1122233300018160701190CC                ");
    EXPECT_EQ(faixa(l[15], 14, 14), "B");
    EXPECT_EQ(faixa(l[15], 63, 127).left(24), "1122233300018160701190CC");
}

// Banco do Brasil, Bradesco CNAB 240 and the generic layout checked no CNPJ and wrote another number
// (15 digits cut to 14, 13 zero-filled, a CPF's "X" dropped, wrong check digits as they came): each is
// refused now, naming the stored value, and a valid CPF (5 2 9 9 8 2 2 4 7 gives the digits 2 and 5)
// is written zero-filled in segment B 19-32.
TEST_F(CamposRemessa, ThePayeesCnpjOrCpfIsCheckedWhereItIsWritten) {
    const char *invalidos[] = {"112223330001811", "12ABC34501DE3", "1122233300018", "529.982.247-2X", "12ABC34501DE36"};
    for (const Leiaute &l : {kLeiautes[8], kLeiautes[9], kLeiautes[10]}) {
        SCOPED_TRACE(l.name);
        const int t = titulo(l.pagamento);
        for (const char *cgc : invalidos) {
            SCOPED_TRACE(cgc);
            fornecedorRecebe(t, QStringLiteral("CGC = '%1'").arg(QLatin1String(cgc)));
            const Envio e = enviaDeNovo(l);
            EXPECT_FALSE(e.gerado());
            EXPECT_TRUE(
                e.log.contains(QStringLiteral("CNPJ/CPF %1 do favorecido está inválido!").arg(QLatin1String(cgc))))
                << e.log.join('\n').toStdString();
        }
        fornecedorRecebe(t, QStringLiteral("CGC = '529.982.247-25', TIPO_PESSOA = 'F'"));
        const Envio e = enviaDeNovo(l);
        ASSERT_TRUE(e.gerado()) << e.log.join('\n').toStdString();
        bool visto = false;
        for (const QByteArray &linha : linhasCrLf(e.arquivo))
            if (linha.mid(13, 1) == "B" && faixa(linha, 19, 32) == "00052998224725") visto = true;
        EXPECT_TRUE(visto);
    }
}

// A payee's CPF/CNPJ of blanks was written as zeros (PAGFOR 1-17 "12000000000000000", Santander
// segment B 19-32), a NULL one refused as "CNPJ  está inválido!", naming nothing. Each of the eight
// layouts that check one, where the item's records write it: a valid one, digits or the alphanumeric
// form, is in the line at the layout's positions; a blank, empty or missing one refuses the item by name
// whatever the configuration says, and an invalid one when it asks the digits checked; nothing is
// recorded. Where the item's route writes none (a boleto's segment J, a tax's segment N, Unibanco's "03"
// detail) a blank one is no refusal.
TEST_F(CamposRemessa, ThePayeesCnpjOrCpfIsWrittenOrTheItemRefusedByName) {
    struct Escrita {
        const char *name;
        int leiaute;
        int titulo;
        const char *linha;                   // the start of the line that writes it
        const char *segmento;                // a CNAB 240 detail's segment (column 14 on), or none
        int inicio, fim;                     // the field
        const char *numerico, *alfanumerico; // 11222333000181 and 12ABC34501DE35 as written
    } escritas[] = {
        // PAGFOR's 3-17 holds a CNPJ of 15 characters, the root zero-filled to 9.
        {"PAGFOR detail", 0, 1, "1", nullptr, 3, 17, "011222333000181", "012ABC34501DE35"},
        {"Safra detail", 1, 231, "1", nullptr, 63, 76, "11222333000181", "12ABC34501DE35"},
        {"Citibank PAY", 2, 241, "PAY", nullptr, 49, 62, "11222333000181", "12ABC34501DE35"},
        {"Unibanco detail 01", 3, 271, "2", nullptr, 283, 296, "11222333000181", "12ABC34501DE35"},
        {"HSBC segment B", 4, 391, "399", "B", 19, 32, "11222333000181", "12ABC34501DE35"},
        {"Itau segment A", 5, 261, "341", "A", 204, 217, "11222333000181", "12ABC34501DE35"},
        {"Real segment B", 6, 351, "356", "B", 19, 32, "11222333000181", "12ABC34501DE35"},
        {"Santander segment B", 7, 291, "033", "B", 19, 32, "11222333000181", "12ABC34501DE35"},
        // The boleto's beneficiary in 15 characters, its kind at 76.
        {"Santander boleto, segment J-52", 7, 294, "033", "J 0052", 76, 91, "2011222333000181", "2012ABC34501DE35"},
    };
    const char *faltam[] = {"'   '", "''", "NULL"};
    const auto apenas = [&](int pagamento, int titulo) {
        executa(QStringLiteral("DELETE FROM KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = %1 AND "
                               "SEQUENCIAL_TITULO_PAGAR <> %2")
                    .arg(pagamento)
                    .arg(titulo));
        executa(QStringLiteral("DELETE FROM KOVRA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA WHERE SEQUENCIAL_PAGAMENTO = %1")
                    .arg(pagamento));
    };
    const auto recusado = [&](const Envio &e, const Leiaute &l, int t, const QString &texto) {
        EXPECT_FALSE(e.gerado());
        EXPECT_EQ(e.mensagens, QStringList{"Envio do arquivo cancelado !"});
        ASSERT_FALSE(e.log.isEmpty());
        for (const QString &linha : e.log) EXPECT_EQ(linha, texto);
        // One row names the item: its title and its supplier.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.LOG_REMESSA_PAGFOR WHERE "
                                       "SEQUENCIAL_TITULO_PAGAR = %1 AND CODIGO_FORNECEDOR = %2")
                            .arg(t)
                            .arg(fornecedor(t)))
                      .toInt(),
                  1);
        EXPECT_TRUE(pagamento("NOME_ARQUIVO", l.pagamento).isEmpty());
    };
    for (const Escrita &c : escritas) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const Leiaute &l = kLeiautes[c.leiaute];
        // Alone in its payment, so that the lines read are its own; its supplier a company.
        apenas(l.pagamento, c.titulo);
        fornecedorRecebe(c.titulo, QStringLiteral("TIPO_PESSOA = 'J'"));
        const auto escrito = [&](const char *cgc, const char *esperado) {
            SCOPED_TRACE(cgc);
            fornecedorRecebe(c.titulo, QStringLiteral("CGC = '%1'").arg(QLatin1String(cgc)));
            const Envio e = enviaDeNovo(l);
            ASSERT_TRUE(e.gerado()) << e.mensagens.join('\n').toStdString() << "\n" << e.log.join('\n').toStdString();
            int vistos = 0;
            for (const QByteArray &linha : linhasCrLf(e.arquivo)) {
                if (!linha.startsWith(c.linha)) continue;
                const int fim = 14 + int(qstrlen(c.segmento)) - 1;
                if (c.segmento && (faixa(linha, 8, 8) != "3" || faixa(linha, 14, fim) != c.segmento)) continue;
                EXPECT_EQ(faixa(linha, c.inicio, c.fim), esperado);
                ++vistos;
            }
            EXPECT_EQ(vistos, 1);
        };
        executa(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET VALIDAR_CNPJ_CPF = 1"));
        escrito("11222333000181", c.numerico);
        escrito("12ABC34501DE35", c.alfanumerico);
        for (const char *validar : {"1", "0"}) {
            SCOPED_TRACE(validar);
            executa(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET VALIDAR_CNPJ_CPF = ") + QLatin1String(validar));
            for (const char *cgc : faltam) {
                SCOPED_TRACE(cgc);
                fornecedorRecebe(c.titulo, QStringLiteral("CGC = ") + QLatin1String(cgc));
                recusado(enviaDeNovo(l), l, c.titulo,
                         QStringLiteral("É necessário informar o CNPJ/CPF do favorecido!"));
            }
        }
        executa(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET VALIDAR_CNPJ_CPF = 1"));
        for (const char *cgc : {"11222333000182", "12ABC34501DE36"}) {
            SCOPED_TRACE(cgc);
            fornecedorRecebe(c.titulo, QStringLiteral("CGC = '%1'").arg(QLatin1String(cgc)));
            recusado(enviaDeNovo(l), l, c.titulo, QStringLiteral("CNPJ %1 está inválido!").arg(QLatin1String(cgc)));
        }
    }

    struct SemEscrita {
        const char *name;
        int leiaute;
        int titulo;
    } semEscrita[] = {
        {"Unibanco detail 03", 3, 273},   {"HSBC boleto, segment J", 4, 394},
        {"Itau DARF, segment N", 5, 265}, {"Real boleto, segment J", 6, 353},
        {"Real IPVA, segment N", 6, 354}, {"Santander account debit, segment O", 7, 296},
    };
    for (const SemEscrita &c : semEscrita) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const Leiaute &l = kLeiautes[c.leiaute];
        apenas(l.pagamento, c.titulo);
        for (const char *cgc : faltam) {
            SCOPED_TRACE(cgc);
            fornecedorRecebe(c.titulo, QStringLiteral("CGC = ") + QLatin1String(cgc));
            const Envio e = enviaDeNovo(l);
            EXPECT_TRUE(e.gerado()) << e.mensagens.join('\n').toStdString() << "\n" << e.log.join('\n').toStdString();
        }
    }
}

// A title without a value was paid as 0,00, an infinite one written "INF" or as zero: every layout
// refuses the item in the pre-check, naming the amount, and nothing is recorded.
TEST_F(CamposRemessa, AMissingOrInfiniteAmountIsRefusedInEveryLayout) {
    struct Valor {
        const char *name;
        const char *guardado;
        const char *log;
    } valores[] = {
        {"no value", "NULL", "Valor a pagar não informado! Verifique o valor do título."},
        {"an infinite value", "1e999", "Valor a pagar inválido (INF)! Verifique o valor do título."},
    };
    for (const Leiaute &l : kLeiautes) {
        SCOPED_TRACE(l.name);
        const int t = titulo(l.pagamento);
        ASSERT_NE(t, 0);
        const QString antes = valorTitulo(t);
        for (const Valor &v : valores) {
            SCOPED_TRACE(v.name);
            tituloRecebe(t, QStringLiteral("VALOR = ") + QLatin1String(v.guardado));
            const Envio e = enviaDeNovo(l);
            EXPECT_FALSE(e.gerado());
            EXPECT_EQ(e.mensagens, QStringList{"Envio do arquivo cancelado !"});
            EXPECT_EQ(e.log, QStringList{QString::fromUtf8(v.log)});
            EXPECT_TRUE(pagamento("NOME_ARQUIVO", l.pagamento).isEmpty());
        }
        tituloRecebe(t, QStringLiteral("VALOR = ") + antes);
    }
}

// An expense of -0.50 was written with its sign inside a numeric field (HSBC's segment D 094-108
// "00000000000-050") and the file recorded: every layout refuses the item, naming the sum, as it
// refuses a negative amount to pay.
TEST_F(CamposRemessa, ANegativeAdditionIsRefusedInEveryLayout) {
    for (const Leiaute &l : kLeiautes) {
        SCOPED_TRACE(l.name);
        const int t = titulo(l.pagamento);
        ASSERT_NE(t, 0);
        tituloRecebe(t, QStringLiteral("DESPESAS = -0.5"));
        const Envio e = enviaDeNovo(l);
        EXPECT_FALSE(e.gerado());
        EXPECT_EQ(e.mensagens, QStringList{"Envio do arquivo cancelado !"});
        EXPECT_EQ(e.log,
                  QStringList{"Acréscimos negativos (-0,50)! Verifique os acréscimos e os descontos do título."});
        tituloRecebe(t, QStringLiteral("DESPESAS = 0"));
    }
}

// A name stored decomposed (each accent its own combining character) or with zero-width and direction
// marks became "JOSE? CONCEIC?A?O": it is composed and the marks dropped before it is fitted, so the
// file is the one of the name stored composed, segment A 44-73 "JOSe CONCEIcaO" (the rule upper-cases
// a to z, then takes the accents off).
TEST_F(CamposRemessa, DecomposedAccentsAndFormatCharactersAreFittedAsTheComposedText) {
    const int credito = tituloDeValor(demo::kPagamentoCnab240, "1200");
    ASSERT_NE(credito, 0);
    fornecedorRecebe(credito, QString::fromUtf8("RAZAO_SOCIAL = 'José Conceição'"));
    const Envio composto = enviaDeNovo(kLeiautes[10]);
    ASSERT_TRUE(composto.gerado()) << composto.log.join('\n').toStdString();
    const QList<QByteArray> l = linhasCrLf(composto.arquivo);
    ASSERT_EQ(l.size(), 14);
    EXPECT_EQ(faixa(l[2], 44, 73), "JOSe CONCEIcaO                ");
    const QString nomes[] = {
        QString::fromUtf8("Jose\u0301 Conceic\u0327a\u0303o"),
        QString::fromUtf8("Jos\u200Bé\u200F Conceição\u2060"),
    };
    for (const QString &nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        fornecedorRecebe(credito, QStringLiteral("RAZAO_SOCIAL = '%1'").arg(nome));
        const Envio e = enviaDeNovo(kLeiautes[10]);
        ASSERT_TRUE(e.gerado()) << e.log.join('\n').toStdString();
        EXPECT_EQ(e.arquivo, composto.arquivo);
    }
}

// A due date of 06/10/1997, the day before the factor's base, gives the factor -1, which the bar
// code carried as "3419300-1..." and the file was recorded; an amount of 100,000,000.00 is eleven
// digits in cents, one more than the bar code's ten: each is refused, naming its cause.
TEST_F(CamposRemessa, ABarCodeFactorOutOfRangeOrAnAmountTooLongIsRefusedByItsCause) {
    struct Case {
        const char *name;
        const char *atribuicao;
        const char *causa;
    } cases[] = {
        {"a factor of -1", "DATA_VENCIMENTO_ORIGINAL = TO_DATE('06/10/1997')", ": verifique a data de vencimento!"},
        {"eleven digits of cents", "VALOR = 100000000", ": verifique o valor do documento!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const int boleto = tituloDeValor(demo::kPagamentoCnab240, "450");
        ASSERT_NE(boleto, 0);
        tituloRecebe(boleto, QLatin1String(c.atribuicao));
        const Envio e = enviaDeNovo(kLeiautes[10]);
        EXPECT_FALSE(e.gerado());
        ASSERT_EQ(e.log.size(), 1) << e.log.join('\n').toStdString();
        EXPECT_TRUE(e.log[0].startsWith(QStringLiteral("O código de barras \"3419"))) << e.log[0].toStdString();
        EXPECT_TRUE(e.log[0].endsWith(QStringLiteral("\" não cabe no campo CodigoBarras (44 posições) do CNAB 240 "
                                                     "segmento J") +
                                      QString::fromUtf8(c.causa)))
            << e.log[0].toStdString();
    }
}

} // namespace
} // namespace kf::remittance::testing
