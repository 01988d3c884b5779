// The readers through their entry routine on the host's return screen over the host database: the SQL they send
// (from the statement log), the item's return mark, a database error, a file that cannot be opened,
// the refusal's dialog and the repaint of the host's form.

#include "RetornoBancos.h"

#include "forms/U_Processar_Retorno.h"
#include "host/HostDatabase.h"
#include "host/schema/DemoData.h"
#include "host/schema/HostSchema.h"
#include "kovrafin/kovrafin.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/StatementLog.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdCtrls.h"
#include "returns/U_ProcessarRetornoBradesco.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoBrasil.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoHSBC.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSafra.h"
#include "returns/U_ProcessarRetornoSantander.h"
#include "returns/U_ProcessarRetornoUnibanco.h"
#include "support/UiTesting.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kf::returns::testing {
namespace {

// The host database with its demo data, reachable as "Data_Base" by the library and as the host's
// own database component by its return screen.
class ProcessarRetornoTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureApplication();
        static int serial = 0;
        host::HostDatabaseOptions options;
        options.connectionName = QStringLiteral("kf_retorno_%1").arg(++serial);
        host = host::CreateHostDatabase(options);
        database.SetDatabaseName(db::kQueryDatabase);
        database.AttachHandle(host);
        baseHost.SetDatabaseName(QStringLiteral("Kovra_Host_Retorno"));
        baseHost.AttachHandle(host);
        // Another letter than 'O' does not keep an item from being matched again.
        db::oracle::Run(host, QStringLiteral("UPDATE KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'P'"
                                             " WHERE SEQUENCIAL_ITEM_PAGAMENTO = %1")
                                  .arg(host::demo::kItemRetornoSegmento));
        form = std::make_unique<hostapp::TF_Processar_Retorno>(QStringLiteral("Kovra_Host_Retorno"));
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override {
        form.reset();
        baseHost.Detach();
        database.Detach();
        host.close();
    }

    QString arquivo(const QList<QByteArray> &linhas) {
        const QString caminho = dir.filePath(QStringLiteral("retorno%1.ret").arg(++m_arquivos));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QByteArray &l : linhas) f.write(l + "\r\n");
        return caminho;
    }

    void le(void (*leitor)(TF_Processar_Retorno **), const QList<QByteArray> &linhas) {
        form->Edit2->SetText(arquivo(linhas));
        TF_Processar_Retorno *variavel = form.get();
        leitor(&variavel);
    }

    QStringList titulos() {
        db::Query &retorno = *form->Q_Retorno;
        QStringList out;
        for (retorno.First(); !retorno.Eof(); retorno.Next())
            out << retorno.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
        std::sort(out.begin(), out.end());
        return out;
    }

    QSqlDatabase host;
    db::Database database, baseHost;
    std::unique_ptr<hostapp::TF_Processar_Retorno> form;
    QTemporaryDir dir;

private:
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

// The lookup lines of each reader, as the bank's reader sends them.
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
const QString kSantander = QStringLiteral("select rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade \n"
                                          " from kovra_fin.item_pagamento_eletronico                          \n"
                                          "where sequencial_item_pagamento = :sequencial                      \n"
                                          "   and (retorno <> 'O' or retorno is null)                         \n");

TEST_F(ProcessarRetornoTest, EachReaderSendsItsLookupsAndNothingThatWrites) {
    struct Caso {
        const char *nome;
        void (*leitor)(TF_Processar_Retorno **);
        const QString *sql;
        QList<double> sequenciais; // for items 2801, 2804 (marked 'O'), 2805 (marked 'P'), "ABC"
    };
    const Caso casos[] = {
        {"generic", &ProcessarRetornoCNAB240, &kGenerico, {2801, 2804, 2805}},
        {"Banco do Brasil", &ProcessarRetornoBrasil, &kGenerico, {2801, 2804, 2805}},
        {"Bradesco CNAB 240", &ProcessarRetornoBradescoCNAB240, &kGenerico, {2801, 2804, 2805, 0}},
        {"Real", &ProcessarRetornoREAL, &kReal, {2801, 2804, 2805}},
        {"Itaú", &ProcessarRetornoItau, &kItau, {2801, 2804, 2805}},
        {"Santander", &ProcessarRetornoSantander, &kSantander, {2801, 2804, 2805}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        db::StatementLogScope log;
        le(c.leitor, Arquivo({J("00000000000000002801"), J("00000000000000002804"), J("00000000000000002805"),
                              J("                 ABC")}));
        EXPECT_EQ(titulos(), (QStringList{"2801", "2805"}));
        QList<double> sequenciais;
        int consultasRetorno = 0;
        for (const db::LoggedStatement &s : log.log().Entries()) {
            if (s.sql.startsWith(QLatin1String(host::kSqlQ_Retorno))) {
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
        EXPECT_TRUE(form->BotaoProcessar->Enabled());
        EXPECT_TRUE(form->Q_Retorno->UpdatesPending()); // the rows wait in the host's cache
    }
}

TEST_F(ProcessarRetornoTest, AnUnreadableItemTableIsAnErrorNotAnEmptyGrid) {
    db::oracle::Run(host, QStringLiteral("DROP TABLE KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO"));
    EXPECT_THROW(le(&ProcessarRetornoCNAB240, Arquivo({J("00000000000000002801")})), rtl::EDatabaseError);
    EXPECT_TRUE(form->Q_Retorno->IsEmpty());
    EXPECT_FALSE(form->BotaoProcessar->Enabled());
}

TEST_F(ProcessarRetornoTest, APathThatCannotBeOpenedIsAFileErrorWithAnEmptyGrid) {
    form->Edit2->SetText(dir.filePath(QStringLiteral("missing.ret")));
    form->Label8->SetCaption(QStringLiteral("(anterior)"));
    TF_Processar_Retorno *variavel = form.get();
    EXPECT_THROW(ProcessarRetornoCNAB240(&variavel), rtl::EInOutError);
    EXPECT_TRUE(form->Q_Retorno->Active());
    EXPECT_TRUE(form->Q_Retorno->IsEmpty());
    EXPECT_FALSE(form->BotaoProcessar->Enabled());
    EXPECT_EQ(form->Label8->Caption(), QStringLiteral("(anterior)"));
}

TEST_F(ProcessarRetornoTest, TheFileIsClosedOnEveryPath) {
    // A conversion error mid-file: the file can be removed and written again at once, and the row of
    // the line before it is gone with the rest of the reading.
    const QList<QByteArray> linhas = Arquivo({J("00000000000000002801"), J("00000000000000002805").em(153, "XX")});
    EXPECT_THROW(le(&ProcessarRetornoCNAB240, linhas), rtl::EConvertError);
    EXPECT_TRUE(QFile::remove(form->Edit2->Text()));
    EXPECT_EQ(titulos(), QStringList{});
}

TEST_F(ProcessarRetornoTest, SantanderShowsItsRefusalThroughTheDialogService) {
    testsupport::ScriptedDialogs dialogs;
    dialogs->AnswerMessage(ui::mrOk,
                           QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
    QList<QByteArray> linhas = Arquivo({J("00000000000000002801")});
    linhas[0] = HeaderArquivo("033").em(143, "1");
    EXPECT_THROW(le(&ProcessarRetornoSantander, linhas), rtl::EAbort);
    ASSERT_EQ(dialogs->Records().size(), 1u);
    EXPECT_EQ(dialogs->Records()[0].text,
              QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
    EXPECT_EQ(dialogs->Records()[0].icon, QStringLiteral("Warning"));
    EXPECT_EQ(dialogs->Records()[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(form->Q_Retorno->IsEmpty());
    EXPECT_EQ(form->TipoRetorno, 1);
}

TEST_F(ProcessarRetornoTest, KindAndCaptionReachTheHostForm) {
    form->TipoRetorno = 5;
    le(&ProcessarRetornoItau, Arquivo({J("00000000000000002801").em(231, "BD")}));
    EXPECT_EQ(form->TipoRetorno, 1);
    EXPECT_EQ(form->Label8->Caption(), QStringLiteral("Confirmação de Agendamento"));
    EXPECT_FALSE(form->BotaoProcessar->Enabled());
    le(&ProcessarRetornoCNAB240, Arquivo({J("00000000000000002801")}));
    EXPECT_EQ(form->TipoRetorno, 0);
    EXPECT_EQ(form->Label8->Caption(), QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_TRUE(form->BotaoProcessar->Enabled());
}

// The lookups of the PAGFOR, HSBC, Unibanco and Safra readers, as each reader sends them.
const QString kPagforTitulo =
    QStringLiteral("Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from kovra_fin.item_pagamento_eletronico \n"
                   " where sequencial_item_pagamento = :sequencial \n"
                   "   and (retorno <> 'O' or retorno is null) \n");
const QString kPagforTransferencia =
    QStringLiteral("Select /*PRG# 7327*/ rownum from kovra_fin.item_pagamento_transferencia \n"
                   " where id_item_pagamento_transf = :sequencial \n"
                   "   and (retorno <> 'O' or retorno is null) \n");
const QString kPagforRastreio =
    QStringLiteral("Select /*PRG# 7327*/ rownum, id_titulo_pagar_modalidade from kovra_fin.titulo_pagar_modalidade \n"
                   " where codigo_rastreamento = :codigo_rastreamento \n");
const QString kHsbcTitulo = QStringLiteral(
    "Select /*PRG# 7328*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from kovra_fin.item_pagamento_eletronico \n"
    " where sequencial_item_pagamento = :sequencial \n"
    "   and (retorno <> 'O' or retorno is null) \n");
const QString kHsbcTransferencia = QStringLiteral(
    "Select /*PRG# 7328*/ rownum, id_item_pagamento_transf  from kovra_fin.item_pagamento_transferencia \n"
    " where id_item_pagamento_transf = :sequencial \n"
    "   and (retorno <> 'O' or retorno is null) \n");
const QString kUnibanco = QStringLiteral(
    "Select /*PRG #7973*/ rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from kovra_fin.item_pagamento_eletronico \n"
    " where sequencial_item_pagamento = :sequencial \n"
    "   and (retorno <> 'O' or retorno is null) \n");

TEST_F(ProcessarRetornoTest, PagforHsbcUnibancoAndSafraSendTheirLookupsWithTheirParameters) {
    struct Enviada {
        const QString *sql; // nullptr: the host's Q_LocalizaPagamento
        const char *parametro;
        QVariant valor;
    };
    struct Caso {
        const char *nome;
        void (*leitor)(TF_Processar_Retorno **);
        QList<QByteArray> arquivo;
        QList<Enviada> enviadas;
        QStringList modalidades; // ID_TITULO_PAGAR_MODALIDADE of the rows
    };
    const QString rastreio = QString::fromLatin1(host::demo::kRastreioRetorno);
    const Caso casos[] = {
        {"PAGFOR",
         &ProcessarRetornoBradesco,
         ArquivoPagfor({PagforD().em(120, "D000000000002901"), PagforD().em(120, "T000000000002911"),
                        PagforD().em(120, "0000000000002903"), PagforD().em(120, "D" + rastreio).em(264, "30"),
                        PagforD().em(120, "D000000000002904")}),
         {{&kPagforTitulo, "sequencial", 2901.0},
          {&kPagforTransferencia, "sequencial", 2911.0},
          {&kPagforTitulo, "sequencial", 2903.0},
          {&kPagforRastreio, "codigo_rastreamento", rastreio},
          {nullptr, "id_titulo_pagar_modalidade", 2906},
          {&kPagforTitulo, "sequencial", 2904.0}},
         {"2901", "0", "2903", "2906"}},
        {"HSBC",
         &ProcessarRetornoHSBC,
         {HeaderHsbc(), HeaderLoteHsbc("20"), HsbcA().em(74, "0000000000002901"), HeaderLoteHsbc("50"),
          HsbcJ().em(74, "0000000000002912"), HsbcA().em(74, "0000000000002911"), TrailerArquivo("399")},
         {{&kHsbcTitulo, "sequencial", 2901.0},
          {&kHsbcTransferencia, "sequencial", 2912.0},
          {&kHsbcTransferencia, "sequencial", 2911.0}},
         {"2901", "0"}},
        {"Unibanco",
         &ProcessarRetornoUnibanco,
         ArquivoUnibanco({UnibancoG().em(79, "000000000002901"), UnibancoG().em(65, "5")}),
         {{&kUnibanco, "sequencial", 2901.0}},
         {"2901"}},
        {"Safra",
         &ProcessarRetornoSafra,
         ArquivoSafra({SafraL().em(39, "000000000000000000002901"), SafraL().em(38, "T").em(121, "000000000002911"),
                       SafraL().em(108, "A")}),
         {{&kPagforTitulo, "sequencial", 2901.0}, {&kPagforTransferencia, "sequencial", 2911.0}},
         {"2901", "0"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        db::StatementLogScope log;
        le(c.leitor, c.arquivo);
        QList<db::LoggedStatement> enviadas;
        for (const db::LoggedStatement &s : log.log().Entries())
            if (!s.sql.startsWith(QLatin1String(host::kSqlQ_Retorno))) enviadas << s;
        ASSERT_EQ(enviadas.size(), c.enviadas.size()) << log.log().Dump().toStdString();
        for (qsizetype i = 0; i < enviadas.size(); ++i) {
            const Enviada &e = c.enviadas[i];
            SCOPED_TRACE(enviadas[i].ToString().toStdString());
            if (e.sql)
                EXPECT_EQ(enviadas[i].sql, *e.sql);
            else
                EXPECT_TRUE(enviadas[i].sql.startsWith(QLatin1String(host::kSqlQ_LocalizaPagamento)));
            ASSERT_EQ(enviadas[i].params.size(), 1);
            EXPECT_EQ(enviadas[i].params[0].name, QLatin1String(e.parametro));
            EXPECT_EQ(enviadas[i].params[0].value, e.valor);
            const bool texto = e.valor.metaType().id() == QMetaType::QString;
            EXPECT_EQ(enviadas[i].params[0].type == db::FieldType::String, texto);
        }
        QStringList modalidades;
        for (form->Q_Retorno->First(); !form->Q_Retorno->Eof(); form->Q_Retorno->Next())
            modalidades << form->Q_Retorno->FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsString();
        EXPECT_EQ(modalidades, c.modalidades);
    }
}

TEST_F(ProcessarRetornoTest, AnErrorOfQ_LocalizaPagamentoReachesTheHost) {
    // The tracked title is found, then the host's query of its item fails.
    db::oracle::Run(host, QStringLiteral("DROP TABLE KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO"));
    const QString rastreio = QString::fromLatin1(host::demo::kRastreioRetorno);
    EXPECT_THROW(le(&ProcessarRetornoBradesco, ArquivoPagfor({PagforD().em(120, "D" + rastreio).em(264, "30")})),
                 rtl::EDatabaseError);
    EXPECT_TRUE(form->Q_Retorno->IsEmpty());
    EXPECT_FALSE(form->BotaoProcessar->Enabled());
}

TEST_F(ProcessarRetornoTest, TheMissingTrailerMessageNamesTheFile) {
    testsupport::ScriptedDialogs dialogs;
    // The file's name is known once it is read: any text answered here, the whole one compared below.
    dialogs->AnswerMessage(ui::mrOk);
    QList<QByteArray> linhas = ArquivoSafra({SafraL().em(39, "000000000000000000002901")});
    linhas.removeLast();
    EXPECT_THROW(le(&ProcessarRetornoSafra, linhas), rtl::EAbort);
    ASSERT_EQ(dialogs->Records().size(), 1u);
    EXPECT_EQ(dialogs->Records()[0].text, QStringLiteral("Atenção! O arquivo %1 está incompleto: a última linha não é "
                                                         "o registro trailer. Nenhum pagamento foi lido.")
                                              .arg(form->Edit2->Text()));
    EXPECT_EQ(dialogs->Records()[0].icon, QStringLiteral("Warning"));
    EXPECT_TRUE(form->Q_Retorno->IsEmpty());
    EXPECT_FALSE(form->BotaoProcessar->Enabled());
}

// Guards a fault: the remittance just sent, opened on the return screen, was read as a return by five
// of the CNAB 240 readers (its payments shown as "REJEITADO", the process button enabled: a user could
// pay them twice), and HSBC's stopped on a conversion error; only Santander's refused it.
TEST_F(ProcessarRetornoTest, EveryCnab240ReaderRefusesTheRemittanceItsBankWasSent) {
    const QString kRemessa = QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    struct Caso {
        const char *nome;
        void (*leitor)(TF_Processar_Retorno **);
        const char *remessa; // the demo payment's file as the bank's generator writes it
        const char *banco;
    };
    const Caso casos[] = {
        {"generic", &ProcessarRetornoCNAB240, "CNAB240_HOST_DEMO_CAIXA.REM", "104"},
        {"Banco do Brasil", &ProcessarRetornoBrasil, "BRASIL_HOST_DEMO.REM", "001"},
        {"Bradesco CNAB 240", &ProcessarRetornoBradescoCNAB240, "BRADESCO240_HOST_DEMO.REM", "237"},
        {"Real", &ProcessarRetornoREAL, "REAL_HOST_DEMO.REM", "356"},
        {"Itaú", &ProcessarRetornoItau, "ITAU_HOST_DEMO.REM", "341"},
        {"Santander", &ProcessarRetornoSantander, "SANTANDER_HOST_DEMO.TXT", "033"},
        {"HSBC", &ProcessarRetornoHSBC, "HSBC_HOST_DEMO.REM", "399"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QFile remessa(QStringLiteral(KF_SOURCE_DIR "/tests/remittance/golden/") + QLatin1String(c.remessa));
        ASSERT_TRUE(remessa.open(QIODevice::ReadOnly));
        const QByteArray bytes = remessa.readAll();
        // The file header: the bank, record type 0 at 8 and the remittance's "1" at 143.
        ASSERT_EQ(bytes.left(3), QByteArray(c.banco));
        ASSERT_EQ(bytes.mid(7, 1), "0");
        ASSERT_EQ(bytes.mid(142, 1), "1");
        const QString caminho = dir.filePath(QLatin1String(c.remessa));
        QFile copia(caminho);
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
        ASSERT_EQ(copia.write(bytes), bytes.size());
        copia.close();

        auto novo = std::make_unique<hostapp::TF_Processar_Retorno>(QStringLiteral("Kovra_Host_Retorno"));
        form.swap(novo); // a screen just opened, its button disabled
        testsupport::ScriptedDialogs dialogs;
        dialogs->AnswerMessage(ui::mrOk, kRemessa);
        db::StatementLogScope log;
        form->Edit2->SetText(caminho);
        TF_Processar_Retorno *variavel = form.get();
        EXPECT_THROW(c.leitor(&variavel), rtl::EAbort);
        ASSERT_EQ(dialogs->Records().size(), 1u);
        EXPECT_EQ(dialogs->Records()[0].text, kRemessa);
        EXPECT_EQ(dialogs->Records()[0].icon, QStringLiteral("Warning"));
        EXPECT_TRUE(form->Q_Retorno->Active());
        EXPECT_TRUE(form->Q_Retorno->IsEmpty());
        EXPECT_FALSE(form->BotaoProcessar->Enabled());
        for (const db::LoggedStatement &s : log.log().Entries())
            EXPECT_TRUE(s.sql.startsWith(QLatin1String(host::kSqlQ_Retorno)))
                << "no item looked up: " << s.sql.toStdString();
    }
}

// Guards a fault: a remittance refused on the screen right after a good return was read left the
// process button enabled (the damaged-file refusal disabled it, the remittance one did not), so that
// the earlier reading could still be processed for a file that had been refused.
TEST_F(ProcessarRetornoTest, EveryRefusalAfterAGoodReadingLeavesTheScreenAsAFreshOne) {
    const QString kRemessa = QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    struct Caso {
        const char *nome;
        void (*leitor)(TF_Processar_Retorno **);
        const char *retorno; // the demo return file the reader reads whole (host/schema/retornos)
        const char *remessa; // the demo payment's file as the bank's generator writes it
        bool trailer;        // the reader refuses a file whose last line is not the trailer
    };
    const Caso casos[] = {
        {"generic", &ProcessarRetornoCNAB240, "retorno_cnab240.ret", "CNAB240_HOST_DEMO_CAIXA.REM", false},
        {"Banco do Brasil", &ProcessarRetornoBrasil, "retorno_brasil.ret", "BRASIL_HOST_DEMO.REM", false},
        {"Bradesco CNAB 240", &ProcessarRetornoBradescoCNAB240, "retorno_bradescocnab240.ret",
         "BRADESCO240_HOST_DEMO.REM", false},
        {"Real", &ProcessarRetornoREAL, "retorno_real.ret", "REAL_HOST_DEMO.REM", false},
        {"Itaú", &ProcessarRetornoItau, "retorno_itau.ret", "ITAU_HOST_DEMO.REM", false},
        {"Santander", &ProcessarRetornoSantander, "retorno_santander.ret", "SANTANDER_HOST_DEMO.TXT", false},
        {"HSBC", &ProcessarRetornoHSBC, "retorno_hsbc.ret", "HSBC_HOST_DEMO.REM", false},
        {"PAGFOR", &ProcessarRetornoBradesco, "retorno_bradesco.ret", "PAGFOR_HOST_DEMO_BRADESCO.REM", true},
        {"Safra", &ProcessarRetornoSafra, "retorno_safra.ret", "SAFRA_HOST_DEMO.REM", true},
    };
    const auto linhasDe = [](const QString &caminho) {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        QList<QByteArray> linhas = f.readAll().split('\n');
        if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
        for (QByteArray &l : linhas)
            if (l.endsWith('\r')) l.chop(1);
        return linhas;
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<QByteArray> retorno =
            linhasDe(QStringLiteral(KF_SOURCE_DIR "/host/schema/retornos/") + QLatin1String(c.retorno));
        const QList<QByteArray> remessa =
            linhasDe(QStringLiteral(KF_SOURCE_DIR "/tests/remittance/golden/") + QLatin1String(c.remessa));
        ASSERT_GE(retorno.size(), 3);
        // The second line with a control byte in its middle, its width kept.
        QList<QByteArray> danificado = retorno;
        danificado[1][danificado[1].size() / 2] = '\x01';
        QList<QByteArray> semTrailer = retorno;
        semTrailer.removeLast();

        struct Recusa {
            const char *nome;
            QList<QByteArray> linhas;
            QString aviso; // empty: the damaged-file warning, whatever its words
        };
        std::vector<Recusa> recusas{{"its bank's remittance", remessa, kRemessa},
                                    {"a line with a control byte", danificado, {}}};
        if (c.trailer) recusas.push_back({"no trailer", semTrailer, {}});

        auto novo = std::make_unique<hostapp::TF_Processar_Retorno>(QStringLiteral("Kovra_Host_Retorno"));
        form.swap(novo); // one screen for the whole case, as a user keeps it open
        for (const Recusa &r : recusas) {
            SCOPED_TRACE(r.nome);
            le(c.leitor, retorno);
            ASSERT_FALSE(form->Q_Retorno->IsEmpty()) << "the good return gives rows";
            ASSERT_TRUE(form->BotaoProcessar->Enabled()) << "and enables the button";

            testsupport::ScriptedDialogs dialogs;
            dialogs->AnswerMessage(ui::mrOk);
            EXPECT_THROW(le(c.leitor, r.linhas), rtl::EAbort);
            ASSERT_EQ(dialogs->Records().size(), 1u);
            if (!r.aviso.isEmpty()) {
                EXPECT_EQ(dialogs->Records()[0].text, r.aviso);
            }
            EXPECT_EQ(dialogs->Records()[0].icon, QStringLiteral("Warning"));
            EXPECT_TRUE(form->Q_Retorno->Active());
            EXPECT_TRUE(form->Q_Retorno->IsEmpty()) << "no row of the earlier reading";
            EXPECT_FALSE(form->BotaoProcessar->Enabled()) << "the button off";
        }
    }
}

// The ten readers with the demo return each reads whole.
struct LeitorDemo {
    const char *nome;
    void (*leitor)(TF_Processar_Retorno **);
    const char *retorno;
};
const LeitorDemo kLeitoresDemo[] = {
    {"cnab240", &ProcessarRetornoCNAB240, "retorno_cnab240.ret"},
    {"brasil", &ProcessarRetornoBrasil, "retorno_brasil.ret"},
    {"bradescocnab240", &ProcessarRetornoBradescoCNAB240, "retorno_bradescocnab240.ret"},
    {"real", &ProcessarRetornoREAL, "retorno_real.ret"},
    {"itau", &ProcessarRetornoItau, "retorno_itau.ret"},
    {"santander", &ProcessarRetornoSantander, "retorno_santander.ret"},
    {"bradesco", &ProcessarRetornoBradesco, "retorno_bradesco.ret"},
    {"hsbc", &ProcessarRetornoHSBC, "retorno_hsbc.ret"},
    {"unibanco", &ProcessarRetornoUnibanco, "retorno_unibanco.ret"},
    {"safra", &ProcessarRetornoSafra, "retorno_safra.ret"},
};

// Guards a fault: a path that cannot be read, given after a good return, left that file's button on
// over an empty grid, and said so in Qt's English ("Cannot open file ... No such file or directory");
// a FIFO or a pipe given as the file hung every reader on its second open.
TEST_F(ProcessarRetornoTest, APathThatCannotBeReadAfterAGoodReadingLeavesTheScreenAsAFreshOne) {
    testsupport::ScriptedDialogs dialogs; // a failure to open shows no dialog of its own
    const QString pasta = dir.filePath(QStringLiteral("retornos"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    // A FIFO nobody writes to: opening it to read would wait for a writer, and each reader opens its
    // file twice. Should a reading wait on it, a writer comes after a while and goes at once, so that
    // the test fails on what the reading says instead of hanging.
    const QString fifo = dir.filePath(QStringLiteral("RET0317.TXT"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::atomic<bool> fim{false};
    std::thread escritor([&] {
        for (int i = 0; !fim; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (i < 50) continue;
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    });
    const auto termina = qScopeGuard([&] {
        fim = true;
        escritor.join();
    });
    struct Caso {
        const char *nome;
        QString caminho;
        QString mensagem;
    };
    const Caso casos[] = {
        {"a path that does not exist", dir.filePath(QStringLiteral("RET0316.TXT")),
         QStringLiteral("Não foi possível abrir o arquivo de retorno \"%1\": o arquivo não existe.")
             .arg(dir.filePath(QStringLiteral("RET0316.TXT")))},
        {"a folder", pasta,
         QStringLiteral("Não foi possível abrir o arquivo de retorno \"%1\": o caminho é uma pasta, não um arquivo.")
             .arg(pasta)},
        {"no path", QString(),
         QStringLiteral("Não foi possível abrir o arquivo de retorno \"\": o arquivo não existe.")},
        {"a FIFO", fifo,
         QStringLiteral("Não foi possível abrir o arquivo de retorno \"%1\": o caminho é um pipe, não um arquivo.")
             .arg(fifo)},
        {"a device", QStringLiteral("/dev/null"),
         QStringLiteral("Não foi possível abrir o arquivo de retorno \"/dev/null\": o caminho é um dispositivo, não um "
                        "arquivo.")},
    };
    for (const LeitorDemo &l : kLeitoresDemo) {
        SCOPED_TRACE(l.nome);
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            TF_Processar_Retorno *variavel = form.get();
            form->Edit2->SetText(QStringLiteral(KF_SOURCE_DIR "/host/schema/retornos/") + QLatin1String(l.retorno));
            l.leitor(&variavel);
            ASSERT_FALSE(form->Q_Retorno->IsEmpty()) << "the good return gives rows";
            ASSERT_TRUE(form->BotaoProcessar->Enabled()) << "and enables the button";
            form->Edit2->SetText(c.caminho);
            try {
                l.leitor(&variavel);
                ADD_FAILURE() << "no file error";
            } catch (const rtl::EInOutError &e) {
                EXPECT_EQ(e.Message(), c.mensagem);
            } catch (const rtl::Exception &e) {
                ADD_FAILURE() << "not a file error: " << e.Message().toStdString();
            }
            EXPECT_TRUE(form->Q_Retorno->IsEmpty()) << "no row of the earlier reading";
            EXPECT_FALSE(form->BotaoProcessar->Enabled()) << "the button off";
            EXPECT_TRUE(dialogs->Records().empty());
            dialogs->ClearRecords();
        }
    }
}

// The lookups of a reading share one read transaction, which the reading ends, whatever ends it; one
// the host has open on its connection is the host's: the reading reads inside it and leaves it open.
TEST_F(ProcessarRetornoTest, TheLookupsReadInOneTransactionThatTheReadingEnds) {
    sqlite3 *h = db::oracle::SqliteHandle(host);
    ASSERT_TRUE(h);
    const QList<QByteArray> linhas = Arquivo({J("00000000000000002801"), J("00000000000000002805")});
    // Each row is posted after its lookup: the read transaction is open then.
    QList<bool> emTransacao;
    form->Q_Retorno->AfterPost = [&](db::DataSet *) { emTransacao << !sqlite3_get_autocommit(h); };
    le(&ProcessarRetornoCNAB240, linhas);
    form->Q_Retorno->AfterPost = nullptr;
    EXPECT_EQ(titulos(), (QStringList{"2801", "2805"}));
    EXPECT_EQ(emTransacao, (QList<bool>{true, true}));
    EXPECT_TRUE(sqlite3_get_autocommit(h)) << "no transaction left open";

    // A reading that fails on its second line ends its transaction too.
    EXPECT_THROW(
        le(&ProcessarRetornoCNAB240, Arquivo({J("00000000000000002801"), J("00000000000000002805").em(153, "XX")})),
        rtl::EConvertError);
    EXPECT_TRUE(sqlite3_get_autocommit(h));

    // The host's own transaction, with an item it has not committed yet.
    ASSERT_TRUE(host.transaction());
    db::oracle::Run(host, QStringLiteral("UPDATE KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO SET RETORNO = 'O'"
                                         " WHERE SEQUENCIAL_ITEM_PAGAMENTO = 2805"));
    le(&ProcessarRetornoCNAB240, linhas);
    EXPECT_EQ(titulos(), QStringList{"2801"}) << "read inside the host's transaction";
    EXPECT_FALSE(sqlite3_get_autocommit(h)) << "the host's transaction is still open";
    ASSERT_TRUE(host.rollback());
    le(&ProcessarRetornoCNAB240, linhas);
    EXPECT_EQ(titulos(), (QStringList{"2801", "2805"}));
}

// The host's Q_LocalizaPagamento is prepared once like the library's lookups while nothing of the host
// watches it; a host that watches it opening gets its query opened for each tracked line, as before.
TEST_F(ProcessarRetornoTest, TheHostsItemLookupIsItsOwnQueryWhileTheHostWatchesIt) {
    const QString demo = QStringLiteral(KF_SOURCE_DIR "/host/schema/retornos/retorno_bradesco.ret");
    const auto numeros = [this] {
        QStringList out;
        db::Query &retorno = *form->Q_Retorno;
        for (retorno.First(); !retorno.Eof(); retorno.Next())
            out << retorno.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString();
        return out;
    };
    TF_Processar_Retorno *variavel = form.get();
    form->Edit2->SetText(demo);
    ProcessarRetornoBradesco(&variavel);
    const QStringList preparada = numeros();
    EXPECT_TRUE(preparada.contains(QStringLiteral("2906"))) << preparada.join(u' ').toStdString();
    int aberturas = 0;
    form->Q_LocalizaPagamento->AfterOpen = [&aberturas](db::DataSet *) { ++aberturas; };
    ProcessarRetornoBradesco(&variavel);
    form->Q_LocalizaPagamento->AfterOpen = nullptr;
    EXPECT_EQ(aberturas, 1) << "the demo file's one tracked line";
    EXPECT_EQ(numeros(), preparada);
}

TEST_F(ProcessarRetornoTest, ASecondReadingOnTheScreenStartsFromAnEmptyTable) {
    le(&ProcessarRetornoCNAB240, Arquivo({J("00000000000000002801"), J("00000000000000002802")}));
    ASSERT_EQ(titulos(), (QStringList{"2801", "2802"}));
    le(&ProcessarRetornoUnibanco, ArquivoUnibanco({UnibancoG().em(79, "000000000002903")}));
    EXPECT_EQ(titulos(), QStringList{"2903"});
}

} // namespace
} // namespace kf::returns::testing
