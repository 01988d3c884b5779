#pragma once
// The remittance fixture with a paying account of bank 104 in the CNAB 240 layout, its batch query
// and an item text under the alias V, and the generic CNAB 240 generator to run.

#include "remittance/generators/U_GeraPagamentoEletronicoCNAB240.h"

#include "EstruturaCnab240.h"
#include "LinhasArquivo.h"
#include "RemessaBancoFixture.h"

#include <QDir>
#include <QFileInfo>

namespace kf::remittance::testing {

// 20 March 2026, a due date after the payment date.
inline constexpr rtl::TDateTime kVencimento = 46101;

class Cnab240Fixture : public RemessaBancoFixture {
protected:
    void SetUp() override {
        RemessaBancoFixture::SetUp();
        // The case tables set the fixture up again over the same folder.
        mensagens.textos.clear();
        mensagens.tipos.clear();
        for (const QString &f : QDir(diretorio).entryList(QDir::Files)) QFile::remove(diretorio + f);
        exec("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET CODIGO_BANCO = 104, "
             "BANCO = 'Caixa Econômica Federal', TIPO_INSCRICAO_EMPRESA = 2, CODIGO_CONVENIO_PAGAMENTO = '123456', "
             "CODIGO_AGENCIA = '01234', DIGITO_AGENCIA = '5', NUMERO_CONTA = '987654', DIGITO_CONTA = '3', "
             "ENDERECO = 'Rua das Flores, 100', CIDADE = 'São Paulo', CEP = '01310', COMPLEMENTO_CEP = '100', "
             "UF = 'sp', VERSAO_LEIAUTE_ARQUIVO_PAGFOR = '040', DENSIDADE_GRAVACAO_PAGFOR = '01600' "
             "WHERE SEQUENCIAL_CONTA_CORRENTE = 10");
        exec(
            "UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET CODIGO_BANCO = 104, LEIAUTE_PAGFOR = 'CNAB 240', REMESSA_PIX = 1");
        envio.SQLBaseArquivo = QStringLiteral("SELECT V.*\n"
                                              "  FROM (SELECT * FROM KOVRA_FIN.ITEM_REMESSA\n"
                                              "         WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento\n"
                                              "           AND DATA_PAGAMENTO = :data_pagamento\n"
                                              "         ORDER BY ORDEM) V\n");
    }

    void geraCnab240() { geraCom(GeraPagamentoEletronicoCNAB240); }

    // A credit of modality 01 with its payee's address.
    void credito(std::initializer_list<std::pair<QString, QVariant>> valores = {}) {
        QList<std::pair<QString, QVariant>> v = {{"razao_social_favorecido", "Fornecedor São João"},
                                                 {"tipo_pessoa_favorecido", "J"},
                                                 {"cnpj_favorecido", "12.345.678/0001-95"},
                                                 {"bairro_fornecedor", "Bela Vista"},
                                                 {"cidade_fornecedor", "São Paulo"},
                                                 {"uf_fornecedor", "sp"},
                                                 {"codigo_compensacao", "018"},
                                                 {"comp_tipo_servico", "01"},
                                                 {"data_vencimento_sem_formato", kVencimento}};
        for (const auto &p : valores) v.append(p);
        itemDe(v);
    }
    // A boleto of bank 341 (modality 31).
    void boleto(std::initializer_list<std::pair<QString, QVariant>> valores = {}) {
        QList<std::pair<QString, QVariant>> v = {{"modalidade_pagamento", "31"},
                                                 {"codigo_banco_fornecedor", "341"},
                                                 {"razao_social_favorecido", "Cedente Ação Ltda"},
                                                 {"campo_livre", "1090000012345678901234567"},
                                                 {"digito_codigo_barra", "7"},
                                                 {"fator_vencimento", "9876"},
                                                 {"codigo_indice", "09"},
                                                 {"data_vencimento_original", kVencimento},
                                                 {"tipo_pessoa_pagador", "J"},
                                                 {"cnpj_cpf_pagador", "11.222.333/0001-81"},
                                                 {"razao_social_pagador", "Ação Pagadora"},
                                                 {"tipo_pessoa_favorecido", "F"},
                                                 {"cnpj_favorecido", "123.456.789-09"},
                                                 {"tipo_pessoa_sacador", "J"},
                                                 {"cnpj_cpf_sacador", "98.765.432/0001-10"},
                                                 {"razao_social_sacador", "Sacador Avalista"}};
        for (const auto &p : valores) v.append(p);
        itemDe(v);
    }
    void itemDe(const QList<std::pair<QString, QVariant>> &valores) {
        // item() takes an initializer list; the pairs are applied one by one over the clean title.
        item({});
        const int ordem = conta("SELECT MAX(ORDEM) FROM KOVRA_FIN.ITEM_REMESSA");
        for (const auto &[coluna, valor] : valores) {
            QSqlQuery q(host);
            q.prepare(db::oracle::MapSchemaNames(
                QStringLiteral("UPDATE KOVRA_FIN.ITEM_REMESSA SET %1 = ? WHERE ORDEM = ?").arg(coluna)));
            q.addBindValue(valor);
            q.addBindValue(ordem);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        exec("UPDATE KOVRA_FIN.ITEM_REMESSA SET valor_total = (SELECT SUM(valor_bruto) FROM KOVRA_FIN.ITEM_REMESSA)");
    }

    // The run's file: under the bank's name, or where the written-file check's refusal put it.
    QByteArray arquivo(const QString &nome = QStringLiteral("PG150300.REM")) {
        const QString caminho = diretorio + nome;
        return leArquivo(QFileInfo::exists(caminho) ? caminho : recusado(caminho));
    }

    // The log rows, in order.
    QStringList log() {
        QStringList r;
        QSqlQuery q(host);
        EXPECT_TRUE(q.exec(db::oracle::MapSchemaNames("SELECT OBSERVACAO FROM KOVRA_FIN.LOG_REMESSA_PAGFOR")));
        while (q.next()) r << q.value(0).toString();
        return r;
    }

    struct OpcoesCasos {
        QString arquivo = QStringLiteral("PG150300.REM");
        OpcoesEstruturaCnab240 estrutura{};
    };
    // Each case on a fixture set up afresh: the case's items, the generator, the structure check of a
    // file the run records (a case may say it is not recorded), then the case's own look at the lines.
    template <class Fixture, class Casos, class Gera>
    void geraCasos(Fixture &t, const Casos &casos, Gera gera, const OpcoesCasos &opcoes = {}) {
        for (const auto &c : casos) {
            SCOPED_TRACE(c.name);
            TearDown();
            SetUp();
            c.prepara(t);
            ASSERT_NO_THROW(gera()) << mensagens.textos.join(" | ").toStdString()
                                    << " log: " << log().join(" | ").toStdString();
            bool gravado = true;
            if constexpr (requires { c.gravado; }) gravado = c.gravado;
            const QString caminho = diretorio + opcoes.arquivo;
            // A file the check refuses leaves the bank's name free.
            EXPECT_EQ(QFileInfo::exists(caminho), gravado);
            const QByteArray bytes = leArquivo(gravado ? caminho : recusado(caminho));
            ASSERT_FALSE(bytes.isEmpty());
            if (gravado) {
                EXPECT_TRUE(EstruturaCnab240(bytes, opcoes.estrutura));
                EXPECT_EQ(situacao(), "E");
            } else {
                // The check's messages, then the warning that names where the refused file went; the
                // case looks at the check's own.
                ASSERT_FALSE(mensagens.textos.isEmpty());
                EXPECT_EQ(mensagens.textos.last(), avisoRecusa(caminho));
                EXPECT_EQ(mensagens.tipos.last(), TipoMensagem::Aviso);
                mensagens.textos.removeLast();
                mensagens.tipos.removeLast();
            }
            c.verifica(t, linhasCrLf(bytes));
        }
    }
    int sequencia() { return RemessaBancoFixture::sequencia(10); }
};

} // namespace kf::remittance::testing
