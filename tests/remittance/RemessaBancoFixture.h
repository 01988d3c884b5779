#pragma once
// The fixture of the classic layouts' family (PAGFOR 500, Safra 400, Citibank 600, Unibanco 320) and
// the base of the CNAB 240 family's: a row a bank (its code and layout name as its bank row gives
// them, its generator, whether the paying account takes the columns its layout reads), the golden
// send, and the payment's state, file name and sequences.

#include "remittance/generators/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/generators/U_GeraPagamentoEletronicoCitiBank.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSafra.h"
#include "remittance/generators/U_GeraPagamentoEletronicoUnibanco.h"

#include "LinhasArquivo.h"
#include "RemessaFixture.h"

#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFile>

namespace kf::remittance::testing {

inline const QString kCancelado = QStringLiteral("Envio do arquivo cancelado !");

using Gerador = void (*)(TF_Enviar_Pagamento_Banco **, TF_Enviar_Pagamento_Banco_Senha *, const ServicosRemessa &);

// A paying bank of the classic layouts.
struct BancoClassico {
    const char *nome;
    int codigo;
    const char *leiaute;
    Gerador gerador;
    bool conta; // the paying account takes the columns the bank's layout reads; PAGFOR's are the fixture's
};

inline const BancoClassico kPagfor{"PAGFOR", 237, "CNAB 500", GeraPagamentoEletronicoBradesco, false};
inline const BancoClassico kSafra{"Safra", 422, "CNAB 400", GeraPagamentoEletronicoSafra, true};
inline const BancoClassico kCitiBank{"Citibank", 745, "CNAB 600", GeraPagamentoEletronicoCitiBank, true};
inline const BancoClassico kUnibanco{"Unibanco", 409, "CNAB 320", GeraPagamentoEletronicoUnibanco, true};

class RemessaBancoFixture : public RemessaFixture {
protected:
    void SetUp() override {
        RemessaFixture::SetUp();
        m_classico = &kPagfor;
    }

    // The payment at the bank of the row; PAGFOR is the fixture's own.
    void banco(const BancoClassico &b) {
        m_classico = &b;
        if (b.conta) preparaBanco(b.codigo, b.leiaute);
    }
    // The bank's generator.
    void gera() { geraCom(m_classico->gerador); }

    // The golden send: the file under the bank's name with the message that names it, told as
    // information, the golden file, and the payment recorded under the file's name with the paying
    // account's sequence moved on and no other's. The file's bytes, for the bank's own look.
    QByteArray enviaDourado(const char *golden) {
        gera();
        const QString caminho = diretorio + "PG150300.REM";
        EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
        EXPECT_EQ(mensagens.tipos, QList<TipoMensagem>{TipoMensagem::Informacao});
        const QByteArray bytes = leArquivo(caminho);
        comparaGolden(bytes, golden);
        EXPECT_EQ(situacao(), "E");
        EXPECT_EQ(nomeArquivo(), "PG150300");
        EXPECT_EQ(sequencia(10), 6);
        EXPECT_EQ(sequencia(11), 7) << "another account's sequence must not move";
        return bytes;
    }

    // The payment's bank and layout name, as its bank row gives them, and the paying account's
    // columns the bank's layout reads.
    void preparaBanco(int codigo, const char *leiaute) {
        exec(QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET CODIGO_BANCO = %1, LEIAUTE_PAGFOR = '%2'")
                 .arg(codigo)
                 .arg(QLatin1String(leiaute)));
        exec("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET CODIGO_AGENCIA = '0123', CODIGO_BANCO = '" +
             QString::number(codigo) +
             "', BANCO = 'Banco Safra', TIPO_INSCRICAO_EMPRESA = '2', NUMERO_CONTA = '12345678', "
             "CNPJ_EMPRESA = '11222333000181'");
    }

    // One item as item() adds it, with the count of items repeated on every row.
    void itemBanco(std::initializer_list<std::pair<QString, QVariant>> valores) {
        item(valores);
        exec("UPDATE KOVRA_FIN.ITEM_REMESSA SET qtd_pagamentos = (SELECT COUNT(*) FROM KOVRA_FIN.ITEM_REMESSA)");
    }

    void geraCom(Gerador gerador) {
        envio.Q_Pagamento->Close();
        envio.Q_Pagamento->Open();
        envio.Q_Parametro->Close();
        envio.Q_Parametro->Open();
        ServicosRemessa servicos;
        servicos.mensagens = &mensagens;
        servicos.abreArquivo = abreArquivo;
        TF_Enviar_Pagamento_Banco *variavel = &envio;
        gerador(&variavel, &senha, servicos);
    }

    // A case of a table on a fixture set up afresh, the folder and the messages empty.
    void deNovo() {
        TearDown();
        SetUp();
        QFile::remove(diretorio + "PG150300.REM");
        mensagens.textos.clear();
    }
    // A send the pre-check refuses: cancelled, the log's row as given, no file and nothing recorded.
    void recusadoNoPreCheck(const QString &observacao) {
        EXPECT_THROW(gera(), rtl::EAbort);
        EXPECT_EQ(mensagens.textos, QStringList{kCancelado});
        EXPECT_EQ(valor("SELECT OBSERVACAO FROM KOVRA_FIN.LOG_REMESSA_PAGFOR").toString(), observacao);
        EXPECT_TRUE(QDir(diretorio).entryList(QDir::Files).isEmpty());
        nadaRegistrado();
    }
    // A send without items: no message, no file, nothing recorded.
    void semItens() {
        gera();
        EXPECT_TRUE(mensagens.textos.isEmpty());
        EXPECT_TRUE(QDir(diretorio).entryList(QDir::Files).isEmpty());
        nadaRegistrado();
    }

    // The lines of the file the send wrote under the bank's name.
    QList<QByteArray> linhas() { return linhasCrLf(leArquivo(diretorio + "PG150300.REM")); }

    static QByteArray leArquivo(const QString &caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void comparaGolden(const QByteArray &bytes, const char *nome) { testing::comparaGolden(bytes, nome); }

    // Where the written-file check's refusal puts a file, off the bank's name, and the warning that
    // names it after the check's own messages.
    static QString recusado(const QString &caminho) { return caminho + QStringLiteral(".RECUSADO"); }
    static QString avisoRecusa(const QString &caminho) {
        return QStringLiteral("Arquivo ") + recusado(caminho) +
               QStringLiteral(" recusado: não foi registrado e não deve ser enviado ao banco!");
    }

    QString nomeArquivo() { return valor("SELECT NOME_ARQUIVO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO").toString(); }
    QString situacao() { return valor("SELECT SITUACAO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO").toString(); }
    int sequencia(int contaCorrente) {
        return conta(QStringLiteral("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                    "WHERE SEQUENCIAL_CONTA_CORRENTE = %1")
                         .arg(contaCorrente));
    }
    void nadaRegistrado() {
        EXPECT_EQ(situacao(), "A");
        EXPECT_TRUE(nomeArquivo().isEmpty());
        EXPECT_EQ(sequencia(10), 5);
        EXPECT_EQ(sequencia(11), 7);
        for (const QString &m : mensagens.textos) EXPECT_FALSE(m.contains("gerado")) << m.toStdString();
    }

private:
    const BancoClassico *m_classico = &kPagfor;
};

} // namespace kf::remittance::testing
