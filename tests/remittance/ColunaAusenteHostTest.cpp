// A host view that lacks a column the bank file writes: the send of a clean demo batch (PAGFOR, and
// the generic CNAB 240 layout) is refused, naming the query and the column, before a file is left or anything is recorded. Without the
// refusal the file was written with blanks or zeros in the column's place and recorded as sent.

#include "RemessaHostFixture.h"
#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace kf::remittance::testing {
namespace {

using Gerador = void (*)(TF_Enviar_Pagamento_Banco **, TF_Enviar_Pagamento_Banco_Senha *, const ServicosRemessa &);

struct Caso {
    const char *view, *coluna, *consulta;
    int pagamento = demo::kPagamentoBradesco, conta = demo::kContaBradesco;
    Gerador gerador = GeraPagamentoEletronicoBradesco;
};
void PrintTo(const Caso &caso, std::ostream *os) { *os << caso.view << " without " << caso.coluna; }

class ColunaAusenteHost : public RemessaHostFixture, public ::testing::WithParamInterface<Caso> {
protected:
    void exec(const QString &sql) {
        QSqlQuery q(host);
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // The view as before, without one of its columns, as a host's view that was never given it.
    void semColuna(const QString &view, const QString &coluna) {
        QSqlQuery q(host);
        ASSERT_TRUE(
            q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = '%1'").arg(view)));
        ASSERT_TRUE(q.next()) << view.toStdString();
        const QString sql = q.value(0).toString();
        const QString corpo = sql.mid(sql.indexOf(QStringLiteral(" AS")) + 3);
        QStringList colunas;
        QSqlQuery info(host);
        ASSERT_TRUE(info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(view)));
        while (info.next())
            if (info.value(1).toString().compare(coluna, Qt::CaseInsensitive) != 0) colunas << info.value(1).toString();
        ASSERT_FALSE(colunas.isEmpty());
        exec(QStringLiteral("CREATE VIEW %1_COMPLETA AS").arg(view) + corpo);
        exec(QStringLiteral("DROP VIEW %1").arg(view));
        exec(QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %1_COMPLETA")
                 .arg(view, colunas.join(QStringLiteral(", "))));
    }
};

TEST_P(ColunaAusenteHost, AViewWithoutAColumnTheFileWritesIsRefusedByName) {
    const Caso &caso = GetParam();
    semColuna(QLatin1String(caso.view), QLatin1String(caso.coluna));
    EXPECT_THROW(envia(caso.pagamento, caso.gerador), rtl::EAbort);
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("A consulta %1 não tem a coluna %2, que o arquivo de "
                                                           "remessa grava: o arquivo não foi gerado. O pagamento "
                                                           "não foi registrado.")
                                                .arg(QLatin1String(caso.consulta), QLatin1String(caso.coluna))});
    EXPECT_EQ(mensagens.tipos, QList<TipoMensagem>{TipoMensagem::Erro});
    const QStringList deixados = QDir(diretorio).entryList(QDir::Files | QDir::Hidden | QDir::System);
    EXPECT_TRUE(deixados.isEmpty()) << deixados.join(' ').toStdString();
    EXPECT_EQ(pagamento("SITUACAO", caso.pagamento), "A");
    EXPECT_TRUE(pagamento("NOME_ARQUIVO", caso.pagamento).isEmpty());
    EXPECT_EQ(sequencia(caso.conta), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Envio, ColunaAusenteHost,
    ::testing::Values(Caso{"V_PAGAMENTO_REMESSA", "NUMERO_PAGAMENTO", "Q_Pagamento"},          // header 069-073
                      Caso{"V_PAGAMENTO_REMESSA", "DATA_PAGAMENTO_ARQUIVO", "Q_Pagamento"},    // details 266-273
                      Caso{"V_PARAMETRO_REMESSA", "IDENTIFICACAO_EMPRESA", "Q_Parametro"},     // header 002-009
                      Caso{"V_PARAMETRO_REMESSA", "CONTA_COMPLEMENTAR", "Q_Parametro"},        // details 480-486
                      Caso{"V_ITEM_PAGAMENTO_PAGFOR", "RAZAO_SOCIAL_FORNECEDOR", "Q_Arquivo"}, // details 018-047
                      // The CNAB 240 engine's segment A, 044-073.
                      Caso{"V_ITEM_PAGAMENTO_CNAB240", "RAZAO_SOCIAL_FAVORECIDO", "Q_Arquivo", demo::kPagamentoCnab240,
                           demo::kContaCnab240, GeraPagamentoEletronicoCNAB240}),
    [](const ::testing::TestParamInfo<Caso> &p) { return std::string(p.param.coluna); });

} // namespace
} // namespace kf::remittance::testing
