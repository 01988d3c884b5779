#pragma once
// The fixture of the CNAB 240 family: a paying account in the CNAB 240 layout, its batch query and an
// item text under the alias V, and a row a bank (the bank's code, its generator, the paying account's
// columns its layout reads, the file it writes). A test takes its bank's row in its SetUp; the golden
// send, the case tables and the item makers are the family's.

#include "remittance/generators/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoBrasil.h"
#include "remittance/generators/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/generators/U_GeraPagamentoEletronicoHSBC.h"
#include "remittance/generators/U_GeraPagamentoEletronicoItau.h"
#include "remittance/generators/U_GeraPagamentoEletronicoReal.h"
#include "remittance/generators/U_GeraPagamentoEletronicoSantander.h"

#include "EstruturaCnab240.h"
#include "platform/rtl/Exceptions.h"
#include "LinhasArquivo.h"
#include "RemessaBancoFixture.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

namespace kf::remittance::testing {

// 20 March 2026, a due date after the payment date.
inline constexpr rtl::TDateTime kVencimento = 46101;

inline QString semLeiaute(const char *modalidade) {
    return QStringLiteral("Modalidade de pagamento %1 não é aceita no leiaute deste banco!")
        .arg(QLatin1String(modalidade));
}

// A paying bank of the family.
struct BancoCnab240 {
    const char *nome;
    int codigo;
    Gerador gerador;
    // The paying account's columns the bank's layout reads, besides the family's (an SQL SET list).
    const char *conta;
    bool pix;                             // the payment asks for PIX batches
    const char *arquivo = "PG150300.REM"; // the file the send writes in the folder
    const char *gerado = " gerado !";     // how the message after the file's name ends
};

inline const BancoCnab240 kCaixa{"Caixa", 104, GeraPagamentoEletronicoCNAB240, nullptr, true};
inline const BancoCnab240 kItau{"Itaú", 341, GeraPagamentoEletronicoItau,
                                "CODIGO_CONVENIO_SANTANDER = '4455', DIGITO_CONTA = '3x'", true};
inline const BancoCnab240 kSantander{"Santander",
                                     33,
                                     GeraPagamentoEletronicoSantander,
                                     "CODIGO_CONVENIO_SANTANDER = '4455', DIGITO_CONTA = '3x'",
                                     true,
                                     "PG150300.TXT",
                                     " gerado!"};
inline const BancoCnab240 kBrasil{"Banco do Brasil", 1, GeraPagamentoEletronicoBrasil,
                                  "CODIGO_CONVENIO_PAGAMENTO = '12345'", false};
inline const BancoCnab240 kReal{"Real", 356, GeraPagamentoEletronicoReal, "CODIGO_CONVENIO_PAGAMENTO = '12345'", false};
inline const BancoCnab240 kHSBC{
    "HSBC", 399, GeraPagamentoEletronicoHSBC,
    "CODIGO_CONVENIO_PAGAMENTO = '12345', NUMERO_CONTA_HSBC = '1234567', DIGITO_CONTA_HSBC = 'x'", false};
inline const BancoCnab240 kBradesco240{"Bradesco CNAB 240", 237, GeraPagamentoEletronicoBradescoCNAB240,
                                       "CODIGO_CONVENIO_PAGAMENTO = '12345'", false};

// What a bank's golden send reports besides its file: the records it counts (-1: not asked) and the
// gross it wrote, which the check compares with the payment's total.
struct EnvioCnab240 {
    const char *golden;
    OpcoesEstruturaCnab240 estrutura{};
    int registros = -1, controle = -1;
    double valor = 0;
};

// A case of a bank's case table (Cnab240Fixture::geraCasos): its items, its own look at the file's lines,
// and whether the run records the file the written-file check passes.
template <class Fixture> struct CasoArquivo {
    const char *name;
    std::function<void(Fixture &)> prepara;
    std::function<void(Fixture &, const QList<QByteArray> &)> verifica;
    bool gravado = true;
};
// A case the pre-check refuses: its items and the log's rows.
template <class Fixture> struct CasoRecusa {
    const char *name;
    std::function<void(Fixture &)> prepara;
    QStringList esperadas;
};

class Cnab240Fixture : public RemessaBancoFixture {
public:
    using RemessaBancoFixture::nadaRegistrado;
    using RemessaFixture::exec;
    using RemessaFixture::mensagens;
    using RemessaFixture::senha;

protected:
    void SetUp() override {
        RemessaBancoFixture::SetUp();
        m_banco = &kCaixa;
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

    // The payment and its paying account at the bank of the row; the family's own is Caixa's.
    void banco(const BancoCnab240 &b) {
        m_banco = &b;
        exec(QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET CODIGO_BANCO = %1%2 "
                            "WHERE SEQUENCIAL_CONTA_CORRENTE = 10")
                 .arg(b.codigo)
                 .arg(b.conta ? QStringLiteral(", ") + QLatin1String(b.conta) : QString()));
        exec(QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET CODIGO_BANCO = %1, REMESSA_PIX = %2")
                 .arg(b.codigo)
                 .arg(b.pix ? 1 : 0));
    }
    const BancoCnab240 &bancoAtual() const { return *m_banco; }

public:
    // The bank's generator.
    void gera() { geraCom(m_banco->gerador); }

    // The golden send: the bank's file under its name with the message that names it, the golden
    // file, the layout's structure, the payment recorded under the file's name with the account's
    // sequence moved on, and the counts the send reports. The file's lines, for the bank's own look.
    QList<QByteArray> enviaDourado(const EnvioCnab240 &e) {
        gera();
        const QString caminho = diretorio + QLatin1String(m_banco->arquivo);
        EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + QLatin1String(m_banco->gerado)});
        const QByteArray bytes = arquivo();
        comparaGolden(bytes, e.golden);
        EXPECT_TRUE(EstruturaCnab240(bytes, e.estrutura));
        EXPECT_EQ(situacao(), "E");
        EXPECT_EQ(nomeArquivo(), "PG150300");
        EXPECT_EQ(sequencia(), 6);
        EXPECT_EQ(sequencia(11), 7) << "another account's sequence must not move";
        if (e.registros >= 0) {
            EXPECT_EQ(senha.QtdeRegistros, e.registros);
            EXPECT_EQ(senha.QtdeRegistrosControle, e.controle);
        }
        if (e.valor == 0) {
            EXPECT_EQ(senha.ValorGravado, 0);
            EXPECT_EQ(senha.ValorTotal, 0);
        } else {
            EXPECT_DOUBLE_EQ(senha.ValorGravado, e.valor);
            EXPECT_DOUBLE_EQ(senha.ValorTotal, e.valor);
        }
        return linhasCrLf(bytes);
    }

    // A send the pre-check refuses: cancelled, the log's rows as given, no file and nothing recorded.
    void recusadoNoPreCheck(const QStringList &esperadas) {
        EXPECT_THROW(gera(), rtl::EAbort);
        EXPECT_EQ(mensagens.textos, QStringList{kCancelado});
        EXPECT_EQ(log(), esperadas);
        EXPECT_TRUE(QDir(diretorio).entryList(QDir::Files).isEmpty());
        nadaRegistrado();
    }

    // One item of the modality, paid on the payment date, with the values given.
    void de(const char *modalidade, std::initializer_list<std::pair<QString, QVariant>> valores = {}) {
        QList<std::pair<QString, QVariant>> v = {{"modalidade_pagamento", modalidade},
                                                 {"data_pagamento_sem_formato", kDataPagamento},
                                                 {"data_vencimento_sem_formato", kVencimento},
                                                 {"razao_social_favorecido", "Fornecedor São João"},
                                                 {"tipo_pessoa_favorecido", "J"},
                                                 {"cnpj_favorecido", "12.345.678/0001-95"},
                                                 {"bairro_fornecedor", "Bela Vista"},
                                                 {"cidade_fornecedor", "São Paulo"},
                                                 {"uf_fornecedor", "sp"}};
        for (const auto &p : valores) v.append(p);
        itemDe(v);
    }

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
    QByteArray arquivo(const QString &nome = {}) {
        const QString caminho = diretorio + (nome.isEmpty() ? QLatin1String(m_banco->arquivo) : nome);
        return leArquivo(QFileInfo::exists(caminho) ? caminho : recusado(caminho));
    }
    QList<QByteArray> linhas() { return linhasCrLf(arquivo()); }

    // The log rows, in order.
    QStringList log() {
        QStringList r;
        QSqlQuery q(host);
        EXPECT_TRUE(q.exec(db::oracle::MapSchemaNames("SELECT OBSERVACAO FROM KOVRA_FIN.LOG_REMESSA_PAGFOR")));
        while (q.next()) r << q.value(0).toString();
        return r;
    }

    struct OpcoesCasos {
        QString arquivo = {}; // empty: the bank's file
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
            const QString caminho =
                diretorio + (opcoes.arquivo.isEmpty() ? QLatin1String(m_banco->arquivo) : opcoes.arquivo);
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
    int sequencia(int contaCorrente) { return RemessaBancoFixture::sequencia(contaCorrente); }

private:
    const BancoCnab240 *m_banco = &kCaixa;
};

} // namespace kf::remittance::testing
