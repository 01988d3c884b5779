// The bank row: its list query and statements, the defaults of a new bank, the remittance number,
// the change of a bank's code and the lock of code and name.

#include "tests/payables/BancoFixture.h"

#include "payables/banks/U_Banco.h"
#include "payables/banks/U_Banco_Detalhe.h"

#include <memory>

using namespace kf;
using namespace kf::payables;
using kf::payables::testing::BancoTest;

namespace {

// Edits bank rows through the list form's own query, Q_Banco, and checks what reaches the
// database. A test inserts or locates a row there, sets fields through campo and calls grava; the
// result is read back with a separate SELECT or looked up in the statement log, which the base
// fixture has already switched on. The form is never shown, so SetUp opens the query itself. The
// lock test is the exception: it calls BancoPossuiHomologacao and inspects the statement that call
// sends.
class BancoLinha : public BancoTest {
protected:
    void SetUp() override {
        BancoTest::SetUp();
        lista.reset(ui::CreateForm<TF_Banco>(nullptr));
        lista->Q_Banco->Open();
    }
    void TearDown() override {
        // The form goes before the base teardown, which releases the search forms and then the
        // host database fixture its query works on.
        lista.reset();
        BancoTest::TearDown();
    }
    db::Query &q() { return *lista->Q_Banco; }
    db::Field &campo(const char *nome) { return q().FieldByName(QLatin1String(nome)); }
    // Post ends the edit of the row, ApplyUpdates sends it as SQL and CommitUpdates closes the
    // batch, in that order, so a caller can read the table straight after and begin another row.
    void grava() {
        q().Post();
        q().ApplyUpdates();
        q().CommitUpdates();
    }
    std::unique_ptr<TF_Banco, void (*)(ui::Component *)> lista{nullptr, ui::Free};
};

TEST_F(BancoLinha, ListQueryJoinsTheBanksAccountAndIsWrappedForTheTitleOrder) {
    const QString sql = q().SQL.Text();
    // The outer SELECT * turns the joined columns into plain output names, so an ORDER BY can be
    // added outside without touching the inner statement.
    EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT /*PRG# 3466*/ *\n  FROM (SELECT"))) << sql.toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("LEFT OUTER JOIN KOVRA_FIN.CONTA_CORRENTE C")));
    ASSERT_TRUE(q().Locate(QStringLiteral("CODIGO_BANCO"), host::demo::kBancoCheque));
    EXPECT_EQ(campo("NUMERO_CONTA").AsString(), QStringLiteral("0012345"));
    EXPECT_EQ(campo("NOME_CONTA_CORRENTE").AsString(), QStringLiteral("CONTA PAGAMENTOS 237"));
    ASSERT_TRUE(q().Locate(QStringLiteral("CODIGO_BANCO"), 341));
    EXPECT_TRUE(campo("NUMERO_CONTA").IsNull()); // a bank without its own account stays in the list
    q().First();
    EXPECT_EQ(campo("CODIGO_BANCO").AsInteger(), 1);
}

TEST_F(BancoLinha, ANewBankTakesItsDefaults) {
    q().Insert();
    struct Caso {
        const char *coluna;
        QVariant esperado; // invalid: empty
    };
    // Null and 0 are different defaults here: LINHA_VALOR starts at 0, while LINHA_VENCIMENTO
    // starts as null.
    const Caso casos[] = {
        {"BANCO_CORRESPONDENTE", 0},
        {"TIPO_NUMERACAO_BOLETO", "B"},
        {"NUMERO_DOCUMENTO_BOLETO", "T"},
        {"IMPRESSAO_OITAVOS", 0},
        {"QUANTIDADE_LINHAS", 0},
        {"LARGURA", 0},
        {"QUANTIDADE_CHEQUES", 0},
        {"LINHA_VALOR", 0},
        {"LINHA_EXTENSO1", 0},
        {"LINHA_EXTENSO2", 0},
        {"LINHA_NOMINAL", 0},
        {"LINHA_DATA", 0},
        {"LINHA_ANO", 0},
        {"COLUNA_VALOR", 0},
        {"COLUNA_EXTENSO1", 0},
        {"COLUNA_EXTENSO2", 0},
        {"COLUNA_NOMINAL", 0},
        {"COLUNA_DATA", 0},
        {"COLUNA_ANO", 0},
        {"COLUNA_VALOR_CHEQUE2", 0},
        {"COLUNA_EXTENSO1_CHEQUE2", 0},
        {"COLUNA_EXTENSO2_CHEQUE2", 0},
        {"COLUNA_NOMINAL_CHEQUE2", 0},
        {"COLUNA_DATA_CHEQUE2", 0},
        {"COLUNA_ANO_CHEQUE2", 0},
        {"COLUNA_VALOR_CHEQUE3", 0},
        {"COLUNA_EXTENSO1_CHEQUE3", 0},
        {"COLUNA_EXTENSO2_CHEQUE3", 0},
        {"COLUNA_NOMINAL_CHEQUE3", 0},
        {"COLUNA_DATA_CHEQUE3", 0},
        {"COLUNA_ANO_CHEQUE3", 0},
        {"ANO_QUANTIDADE_CASAS", 4},
        {"DESCRICAO_VENCIMENTO", "BOM PARA "},
        {"LEIAUTE_PAGFOR", "CNAB 240"},
        {"NUMERO_INICIAL_REMESSA_PAGFOR", 1},
        {"LINHA_VENCIMENTO", {}},
        {"COLUNA_VENCIMENTO", {}},
        {"DIGITO_IMPRESSORA_CHEQUE", {}},
        {"TAXA", {}},
        {"HOME_PAGE", {}},
        {"REMESSA_PAGAMENTO_ELETRONICO", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.coluna);
        // Values are compared as text, so one loop serves numbers and strings: 4 must read "4",
        // and "BOM PARA " must keep its trailing space.
        if (!c.esperado.isValid())
            EXPECT_TRUE(campo(c.coluna).IsNull());
        else
            EXPECT_EQ(campo(c.coluna).AsString(), c.esperado.toString());
    }
    // Insert alone sets the defaults; nothing was posted, so Cancel leaves the table as it was.
    q().Cancel();
}

TEST_F(BancoLinha, TheRemittanceNumberIsNeverStoredBelowOne) {
    struct Caso {
        const char *nome;
        QVariant digitado; // invalid: left empty
        int gravado;
    };
    // Three inputs must end as 1 and one must survive. The nvl in the INSERT replaces only null,
    // so for 0 and -3 the 1 has to come from elsewhere.
    const Caso casos[] = {{"empty", {}, 1}, {"zero", 0, 1}, {"negative", -3, 1}, {"seven", 7, 7}};
    // Raised before use, so the four cases store banks 901 to 904 and none collides with the one
    // before.
    int codigo = 900;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        q().Insert();
        campo("CODIGO_BANCO").SetAsInteger(++codigo);
        campo("NOME").SetAsString(QStringLiteral("BANCO DE TESTE"));
        // The new row already carries the default 1, so the empty case must clear it; otherwise it
        // would only test the default again.
        if (c.digitado.isValid())
            campo("NUMERO_INICIAL_REMESSA_PAGFOR").SetAsVariant(c.digitado);
        else
            campo("NUMERO_INICIAL_REMESSA_PAGFOR").Clear();
        ASSERT_NO_THROW(grava()) << db::StatementLog::instance().lastStatementWithParams().toStdString();
        EXPECT_EQ(
            contagem(QStringLiteral("SELECT NUMERO_INICIAL_REMESSA_PAGFOR FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = %1")
                         .arg(codigo)),
            c.gravado);
    }
    const auto inserts = enviados(QStringLiteral("INSERT INTO KOVRA_FIN.BANCO"));
    ASSERT_FALSE(inserts.isEmpty());
    EXPECT_TRUE(inserts.first().sql.contains(QStringLiteral("nvl(:NUMERO_INICIAL_REMESSA_PAGFOR,1)")));
    EXPECT_FALSE(inserts.first().sql.contains(QStringLiteral(":SEQUENCIAL_CONTA_CORRENTE"))); // read-only column
}

TEST_F(BancoLinha, ChangingABanksCodeUpdatesTheRowFoundByTheOldCode) {
    ASSERT_TRUE(q().Locate(QStringLiteral("CODIGO_BANCO"), 422));
    q().Edit();
    campo("CODIGO_BANCO").SetAsInteger(423);
    grava();
    // One edit must give one UPDATE, with 422 in the parameter that finds the row and 423 in the
    // one that sets it. Searching by the new code would match no row.
    const auto updates = enviados(QStringLiteral("UPDATE KOVRA_FIN.BANCO"));
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.first().Param(QStringLiteral("OLD_CODIGO_BANCO")).toInt(), 422);
    EXPECT_EQ(updates.first().Param(QStringLiteral("CODIGO_BANCO")).toInt(), 423);
    // SAFRA under 423 and no row left under 422 show that the row was changed, not copied.
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = 423")),
              QStringLiteral("SAFRA"));
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = 422")), 0);
}

TEST_F(BancoLinha, HomologationLocksABankThroughEitherBranch) {
    struct Caso {
        const char *nome;
        int banco;
        bool bloqueado;
    };
    const Caso casos[] = {
        {"an account of its own agency in homologation", host::demo::kBancoHomologado, true},
        {"the correspondent account of one in homologation", host::demo::kBancoCorrespondente, true},
        {"no account in homologation", host::demo::kBancoLivre, false},
        {"an account in homologation without an agency locks nothing", 745, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Clearing in each round keeps the count below at one; without it the second case would
        // also find the first one's query.
        db::StatementLog::instance().Clear();
        EXPECT_EQ(BancoPossuiHomologacao(c.banco), c.bloqueado);
        const auto consulta = enviados(QStringLiteral("/*PRG# 3467*/"));
        ASSERT_EQ(consulta.size(), 1);
        EXPECT_TRUE(consulta.first().sql.contains(QStringLiteral("UNION")));
        // The same bank is bound twice, once as the account's own bank and once as the
        // correspondent, so a match in either branch of the UNION locks it.
        EXPECT_EQ(consulta.first().Param(QStringLiteral("CODIGO_BANCO")).toInt(), c.banco);
        EXPECT_EQ(consulta.first().Param(QStringLiteral("CODIGO_BANCO_CORRESPONDENTE")).toInt(), c.banco);
    }
}

} // namespace
