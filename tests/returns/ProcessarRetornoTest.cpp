// The readers through their entry routine on a host form over an SQLite database: the SQL they send
// (from the statement log), the item's return mark, a database error, a file that cannot be opened,
// the refusal's dialog and the repaint of the host's form.

#include "RetornoTesting.h"

#include "kovrafin/kovrafin.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/StatementLog.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdCtrls.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoBrasil.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSantander.h"
#include "support/UiTesting.h"

#include <QTemporaryDir>

namespace kf::returns::testing {
namespace {

const char *const kRetornoSql = "SELECT * FROM KOVRA_FIN.MODELO_RETORNO";

class ProcessarRetornoTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureApplication();
        static int serial = 0;
        m_conexao = QStringLiteral("kf_retorno_%1").arg(++serial);
        host = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_conexao);
        host.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(host.open());
        db::oracle::Install(host);
        database = std::make_unique<db::Database>();
        database->SetDatabaseName(QStringLiteral("Data_Base"));
        database->AttachHandle(host);
        run("CREATE TABLE KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO NUMBER(10), "
            "SEQUENCIAL_PAGAMENTO NUMBER(10), SEQUENCIAL_TITULO_PAGAR NUMBER(10), ID_TITULO_PAGAR_MODALIDADE NUMBER(10), "
            "RETORNO VARCHAR2(1))");
        run("INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO VALUES (123, 1, 5001, 7001, NULL)");
        run("INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO VALUES (124, 1, 5002, 7002, 'O')");
        run("INSERT INTO KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO VALUES (125, 1, 5003, 7003, 'P')");
        QStringList colunas;
        for (const ColunaRetorno &c : kColunasRetorno)
            colunas << QLatin1String(c.nome) + QLatin1Char(' ') +
                           (c.tipo == db::FieldType::String   ? QStringLiteral("VARCHAR2(%1)").arg(c.tamanho)
                            : c.tipo == db::FieldType::DateTime ? QStringLiteral("DATE")
                                                                : QStringLiteral("NUMBER"));
        run(QStringLiteral("CREATE TABLE KOVRA_FIN.MODELO_RETORNO (%1)").arg(colunas.join(QLatin1String(", "))));
        run("INSERT INTO KOVRA_FIN.MODELO_RETORNO (ID) VALUES (0)");

        tela = std::make_unique<ui::Form>(nullptr);
        botao = new ui::TButton(tela.get());
        edit = new ui::TEdit(tela.get());
        label = new ui::TLabel(tela.get());
        retorno = std::make_unique<db::Query>();
        retorno->SetDatabaseName(QStringLiteral("Data_Base"));
        retorno->SQL.Add(QLatin1String(kRetornoSql));
        retorno->SetCachedUpdates(true);
        botao->SetEnabled(false);
        label->SetCaption(QStringLiteral("Label8"));
        form.BotaoProcessar = botao;
        form.Edit2 = edit;
        form.Q_Retorno = retorno.get();
        form.Label8 = label;
        form.Formulario = tela.get();
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override {
        retorno.reset();
        tela.reset();
        database.reset();
        host.close();
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_conexao);
    }

    void run(const QString &sql) { db::oracle::Run(host, sql); }
    void run(const char *sql) { run(QString::fromUtf8(sql)); }

    QString arquivo(const QList<QByteArray> &linhas) {
        const QString caminho = dir.filePath(QStringLiteral("retorno%1.ret").arg(++m_arquivos));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QByteArray &l : linhas) f.write(l + "\r\n");
        return caminho;
    }

    void le(void (*leitor)(TF_Processar_Retorno **), const QList<QByteArray> &linhas) {
        edit->SetText(arquivo(linhas));
        TF_Processar_Retorno *variavel = &form;
        leitor(&variavel);
    }

    QStringList titulos() {
        QStringList out;
        for (retorno->First(); !retorno->Eof(); retorno->Next())
            out << retorno->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
        std::sort(out.begin(), out.end());
        return out;
    }

    QSqlDatabase host;
    std::unique_ptr<db::Database> database;
    std::unique_ptr<ui::Form> tela;
    ui::TButton *botao = nullptr;
    ui::TEdit *edit = nullptr;
    ui::TLabel *label = nullptr;
    std::unique_ptr<db::Query> retorno;
    kovrafin::TF_Processar_Retorno form;
    QTemporaryDir dir;

private:
    QString m_conexao;
    int m_arquivos = 0;
};

Linha J(const char *item) {
    return Detalhe('J')
        .em(18, "001")
        .em(62, "CEDENTE")
        .em(92, "10042026")
        .em(100, "000000000000100")
        .em(145, "11042026")
        .em(153, "000000000000100")
        .em(183, item)
        .em(231, "00");
}

// The lookup lines of each reader, as the bank's Part writes them.
const QString kGenerico = QStringLiteral(
    "Select /*PRG #8027*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from kovra_fin.item_pagamento_eletronico \n"
    " where sequencial_item_pagamento = :sequencial \n"
    "   and (retorno <> 'O' or retorno is null) \n");
const QString kReal = QStringLiteral(
    "Select /*PRG #7967*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from kovra_fin.item_pagamento_eletronico \n"
    " where sequencial_item_pagamento = :sequencial \n"
    "   and (retorno <> 'O' or retorno is null) \n");
const QString kItau = QStringLiteral(
    "Select /*PRG# 7327*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from kovra_fin.item_pagamento_eletronico \n"
    " where sequencial_item_pagamento = :sequencial \n"
    "   and (retorno <> 'O' or retorno is null) \n");
const QString kSantander = QStringLiteral(
    "select rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade \n"
    " from kovra_fin.item_pagamento_eletronico                          \n"
    "where sequencial_item_pagamento = :sequencial                      \n"
    "   and (retorno <> 'O' or retorno is null)                         \n");

TEST_F(ProcessarRetornoTest, EachReaderSendsItsLookupsAndNothingThatWrites) {
    struct Caso {
        const char *nome;
        void (*leitor)(TF_Processar_Retorno **);
        const QString *sql;
        QList<double> sequenciais; // for items 123, 124 ("O"), 125, "ABC"
    };
    const Caso casos[] = {
        {"generic", &ProcessarRetornoCNAB240, &kGenerico, {123, 124, 125}},
        {"Banco do Brasil", &ProcessarRetornoBrasil, &kGenerico, {123, 124, 125}},
        {"Bradesco CNAB 240", &ProcessarRetornoBradescoCNAB240, &kGenerico, {123, 124, 125, 0}},
        {"Real", &ProcessarRetornoREAL, &kReal, {123, 124, 125}},
        {"Itaú", &ProcessarRetornoItau, &kItau, {123, 124, 125}},
        {"Santander", &ProcessarRetornoSantander, &kSantander, {123, 124, 125}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        db::StatementLogScope log;
        le(c.leitor, Arquivo({J("00000000000000000123"), J("00000000000000000124"), J("00000000000000000125"),
                              J("                 ABC")}));
        EXPECT_EQ(titulos(), (QStringList{"5001", "5003"})); // 124 is marked 'O'
        QList<double> sequenciais;
        int consultasRetorno = 0;
        for (const db::LoggedStatement &s : log.log().Entries()) {
            if (s.sql.startsWith(QLatin1String(kRetornoSql))) {
                ++consultasRetorno;
                continue;
            }
            EXPECT_EQ(s.sql, *c.sql);
            ASSERT_EQ(s.params.size(), 1);
            EXPECT_EQ(s.params[0].name, QStringLiteral("sequencial"));
            EXPECT_TRUE(s.params[0].type == db::FieldType::Float || s.params[0].type == db::FieldType::Integer);
            sequenciais << s.params[0].value.toDouble();
        }
        EXPECT_EQ(consultasRetorno, 1) << log.log().Dump().toStdString();
        EXPECT_EQ(sequenciais, c.sequenciais);
        EXPECT_TRUE(botao->Enabled());
        EXPECT_TRUE(retorno->UpdatesPending()); // the rows wait in the host's cache
    }
}

TEST_F(ProcessarRetornoTest, AnUnreadableItemTableIsAnErrorNotAnEmptyGrid) {
    run("DROP TABLE KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO");
    EXPECT_THROW(le(&ProcessarRetornoCNAB240, Arquivo({J("00000000000000000123")})), rtl::EDatabaseError);
    EXPECT_TRUE(retorno->IsEmpty());
    EXPECT_FALSE(botao->Enabled());
}

TEST_F(ProcessarRetornoTest, APathThatCannotBeOpenedIsAFileErrorWithAnEmptyGrid) {
    edit->SetText(dir.filePath(QStringLiteral("missing.ret")));
    TF_Processar_Retorno *variavel = &form;
    EXPECT_THROW(ProcessarRetornoCNAB240(&variavel), rtl::EInOutError);
    EXPECT_TRUE(retorno->Active());
    EXPECT_TRUE(retorno->IsEmpty());
    EXPECT_FALSE(botao->Enabled());
    EXPECT_EQ(label->Caption(), QStringLiteral("Label8"));
}

TEST_F(ProcessarRetornoTest, TheFileIsClosedOnEveryPath) {
    // A conversion error mid-file: the file can be removed and written again at once.
    const QList<QByteArray> linhas = Arquivo({J("00000000000000000123"), J("00000000000000000125").em(153, "XX")});
    EXPECT_THROW(le(&ProcessarRetornoCNAB240, linhas), rtl::EConvertError);
    EXPECT_TRUE(QFile::remove(edit->Text()));
    EXPECT_EQ(titulos(), QStringList{"5001"});
}

TEST_F(ProcessarRetornoTest, SantanderShowsItsRefusalThroughTheDialogService) {
    testsupport::ScriptedDialogs dialogs;
    dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Não pode ser processado"));
    QList<QByteArray> linhas = Arquivo({J("00000000000000000123")});
    linhas[0] = HeaderArquivo("033").em(143, "1");
    EXPECT_THROW(le(&ProcessarRetornoSantander, linhas), rtl::EAbort);
    ASSERT_EQ(dialogs->Records().size(), 1u);
    EXPECT_EQ(dialogs->Records()[0].text, QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
    EXPECT_EQ(dialogs->Records()[0].icon, QStringLiteral("Warning"));
    EXPECT_EQ(dialogs->Records()[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(retorno->IsEmpty());
    EXPECT_EQ(form.TipoRetorno, 1);
}

TEST_F(ProcessarRetornoTest, KindAndCaptionReachTheHostForm) {
    form.TipoRetorno = 5;
    le(&ProcessarRetornoItau, Arquivo({J("00000000000000000123").em(231, "BD")}));
    EXPECT_EQ(form.TipoRetorno, 1);
    EXPECT_EQ(label->Caption(), QStringLiteral("Confirmação de Agendamento"));
    EXPECT_FALSE(botao->Enabled());
    le(&ProcessarRetornoCNAB240, Arquivo({J("00000000000000000123")}));
    EXPECT_EQ(form.TipoRetorno, 0);
    EXPECT_EQ(label->Caption(), QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_TRUE(botao->Enabled());
}

} // namespace
} // namespace kf::returns::testing
