#pragma once
// The remittance fixture for a paying bank other than Bradesco: the paying account's and the
// items' columns the bank's layout reads, the payment's bank row, and the generator to run.

#include "LinhasArquivo.h"
#include "RemessaFixture.h"

#include <QFile>

namespace kf::remittance::testing {

class RemessaBancoFixture : public RemessaFixture {
protected:
    using Gerador = void (*)(TF_Enviar_Pagamento_Banco **, TF_Enviar_Pagamento_Banco_Senha *, const ServicosRemessa &);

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
        TF_Enviar_Pagamento_Banco *variavel = &envio;
        gerador(&variavel, &senha, servicos);
    }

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
};

} // namespace kf::remittance::testing
