/*
 * Runs the Bradesco generator against a test database and checks the written file, the messages,
 * the payment's row, the account sequences and the log table together. A test adds rows with
 * item() and then usually calls gera(), which reopens the payment and parameter queries and hands
 * the generator a message recorder. A good run writes the file and then records name, status and
 * sequence; a refused one throws EAbort and must pass nadaRegistrado(). The recorded messages pile
 * up within a test, so they are cleared before a later run whose messages are checked. The last
 * tests cover the row reader and the application's dialog service.
 */
#include "remittance/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/U_Enviar_Pagamento_Banco_Senha.h"

#include "RemessaBancoFixture.h"
#include "platform/db/StatementLog.h"
#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "support/FileSizeLimit.h"

namespace kf::remittance::testing {

// Both queries are closed first so that a second call in the same test sees the rows changed by
// exec() in between; an open query would still hold the old ones. The generator takes the address
// of a form pointer, so the pointer needs a variable of its own.
void RemessaFixture::gera() {
    envio.Q_Pagamento->Close();
    envio.Q_Pagamento->Open();
    envio.Q_Parametro->Close();
    envio.Q_Parametro->Open();
    ServicosRemessa servicos;
    servicos.mensagens = &mensagens;
    TF_Enviar_Pagamento_Banco *variavel = &envio;
    GeraPagamentoEletronicoBradesco(&variavel, &senha, servicos);
}

namespace {

const QString kCancelado = QStringLiteral("Envio do arquivo cancelado !");

class GeraBradesco : public RemessaBancoFixture {
protected:
    // The amounts are 150.25, 99.90 and 1000.00. The second title goes to a person with a CPF at
    // bank 341, and the third item is a transfer: type T, key 0, no title number and dates given
    // as eight zeros.
    void doisTitulosUmaTransferencia() {
        item({{"valor_bruto", 150.25}, {"despesas", 2.5}});
        item({{"valor_bruto", 99.9}, {"tipo_pessoa", "F"}, {"cpf_fornecedor", "123456789000012"},
              {"modalidade_pagamento", "03"}, {"codigo_banco_fornecedor", "341"}, {"campo_livre", "c"},
              {"tipo_conta_titulo_pagar", "CC"}});
        item({{"tipo", "T"}, {"sequencial_titulo_pagar", 0}, {"valor_bruto", 1000.0}, {"modalidade_pagamento", "05"},
              {"razao_social_fornecedor", "Empresa Demonstração Ltda"}, {"data_emissao", "00000000"},
              {"data_desconto", "00000000"}, {"numero_titulo", ""}});
    }
};

TEST_F(GeraBradesco, GoldenFileRecordedWithStatusNameAndPayingAccountSequence) {
    doisTitulosUmaTransferencia();
    gera();
    const QString caminho = diretorio + "PG150300.REM";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + caminho + " gerado !"});
    EXPECT_EQ(mensagens.tipos, QList<TipoMensagem>{TipoMensagem::Informacao});
    const QByteArray bytes = leArquivo(caminho);
    // With the variable set, the golden file is rewritten before it is compared, so the comparison
    // then reads back the same bytes and proves nothing; the difference has to be judged by eye.
    // The inner block also closes the output, which flushes it before the file is opened for
    // reading.
    if (qEnvironmentVariableIsSet("KF_WRITE_GOLDEN")) {
        QFile out(QStringLiteral(KF_SOURCE_DIR "/tests/remittance/golden/PAGFOR_DOIS_TITULOS_TRANSFERENCIA.REM"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QFile golden(QStringLiteral(KF_SOURCE_DIR "/tests/remittance/golden/PAGFOR_DOIS_TITULOS_TRANSFERENCIA.REM"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes, golden.readAll());
    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_EQ(linhas.size(), 6); // five lines and the empty rest after the last CR LF
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(linhas[i].size(), 501) << i; // 500 characters and the CR
        EXPECT_TRUE(linhas[i].endsWith('\r'));
    }
    // The trailer starts with 9, then the line count 000005, then the total in cents over 17
    // digits: 150.25 + 99.90 + 1000.00 = 1250.15, written as 125015. The 2.50 of expenses on the
    // first title is not part of it.
    EXPECT_EQ(linhas[4].left(24), "900000500000000000125015");
    // The small letters show the order of the steps: upper-casing passes over the accented ã, and
    // stripping the accent afterwards leaves a plain a. The other order would give SAO JOAO and
    // change the file.
    EXPECT_TRUE(linhas[1].contains("FORNECEDOR SaO JOaO")) << "name stripped after upper-casing";
    EXPECT_EQ(situacao(), "E");
    EXPECT_EQ(nomeArquivo(), "PG150300");
    EXPECT_EQ(sequencia(10), 6);
    EXPECT_EQ(sequencia(11), 7) << "another account's sequence must not move";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM KOVRA_FIN.LOG_REMESSA_PAGFOR"), 0);
}

TEST_F(GeraBradesco, NextRunOfTheSameDateTakesTheNextDaySequence) {
    // Two payments of the same date already hold the numbers 00 and 01, so this run must take 02.
    // They are stored at midday, half a day past the whole date, so the time must not keep them
    // from counting. Neither may the day in their names, 1403, which differs from the 1503 of the
    // new file.
    exec(QStringLiteral("INSERT INTO KOVRA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, DATA_PAGAMENTO, NOME_ARQUIVO) "
                        "VALUES (2, %1, 'PG140300'), (3, %1, 'PG140301')")
             .arg(kDataPagamento + 0.5));
    item({});
    gera();
    EXPECT_EQ(nomeArquivo(), "PG150302");
    EXPECT_TRUE(QFileInfo::exists(diretorio + "PG150302.REM"));
}

TEST_F(GeraBradesco, RefusedRunKeepsItsLogShowsTheReportAndWritesNothing) {
    // Title 101 alone gets a row here, with 46000 as its settlement date. The other two items have
    // no title row, so the report can show neither a number nor a supplier for them.
    exec("INSERT INTO KOVRA_FIN.TITULO_PAGAR VALUES (101, 7, 'NF-1', 46000)");
    exec("INSERT INTO KOVRA_MAT.FORNECEDOR VALUES (7, 'Fornecedor São João', 'J')");
    item({});                                                                     // settled: R1
    item({{"modalidade_pagamento", "03"}, {"codigo_banco_fornecedor", ""}});      // R6
    item({{"tipo", "T"}, {"sequencial_titulo_pagar", 0}, {"modalidade_pagamento", ""}}); // R4
    // The run does not stop at the first fault: the three items are all checked, and each leaves
    // its own log row, before the refusal.
    EXPECT_THROW(gera(), rtl::EAbort);
    EXPECT_EQ(mensagens.textos, QStringList{kCancelado});
    EXPECT_TRUE(QDir(diretorio).entryList(QDir::Files).isEmpty());
    nadaRegistrado();
    ASSERT_EQ(previas.size(), 1u);
    const QStringList textos = previas.front().texts();
    const auto mostra = [&](const QString &t) {
        EXPECT_TRUE(textos.contains(t)) << t.toStdString() << " in " << textos.join(" | ").toStdString();
    };
    mostra(QStringLiteral("Empresa: Empresa Demonstração Ltda"));
    mostra(QStringLiteral("Data Pagamento: 14/03/2026"));
    mostra(QStringLiteral("Número Pagamento: 1"));
    // The settled title with its number and supplier, the DOC item, and the transfer (key 0) with neither.
    for (const char *t : {"101", "NF-1", "Fornecedor São João", "Título já está liquidado!", "102",
                          "Código banco fornecedor incorreto!", "0", "Modalidade de pagamento inválida ou não preenchida!"})
        mostra(QString::fromUtf8(t));
    EXPECT_EQ(textos.count(QStringLiteral("Fornecedor São João")), 1) << "only the settled title is in TITULO_PAGAR";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM KOVRA_FIN.LOG_REMESSA_PAGFOR"), 3) << "log rows stay after a refusal";

    // The rows left behind refuse the next run, whatever its items.
    exec("UPDATE KOVRA_FIN.ITEM_REMESSA SET modalidade_pagamento = '01', codigo_banco_fornecedor = '237'");
    exec("UPDATE KOVRA_FIN.TITULO_PAGAR SET DATA_BAIXA = NULL");
    mensagens.textos.clear();
    EXPECT_THROW(gera(), rtl::EAbort);
    EXPECT_EQ(mensagens.textos, QStringList{kCancelado});
}

TEST_F(GeraBradesco, AReportThatFailsStillRefusesTheRunSilently) {
    item({{"modalidade_pagamento", ""}});
    // The report is shown after the inconsistencies are logged, and an exception from its preview
    // must not replace the refusal: the caller still gets EAbort, and the user sees the
    // cancellation message but not the printer's text.
    report::setPreviewHandler([](report::Report &, const report::PreparedReport &) {
        throw rtl::Exception("printer on fire");
    });
    ServicosRemessa servicos;
    servicos.mensagens = &mensagens;
    envio.Q_Pagamento->Open();
    envio.Q_Parametro->Open();
    TF_Enviar_Pagamento_Banco *variavel = &envio;
    EXPECT_THROW(GeraPagamentoEletronicoBradesco(&variavel, &senha, servicos), rtl::EAbort);
    EXPECT_EQ(mensagens.textos, QStringList{kCancelado});
}

TEST_F(GeraBradesco, LogInsertIsTheFiveLineCommittedBlock) {
    // The statement log is one shared instance. It is cleared first and switched off right after
    // the call, so the count of 1 covers this insert and not the queries the test makes later.
    auto &log = db::StatementLog::instance();
    log.Clear();
    log.SetEnabled(true);
    GravaLogRemessa(&senha, QStringLiteral("Título já está liquidado!"), 12, 34);
    log.SetEnabled(false);
    ASSERT_EQ(log.Count(), 1);
    const db::LoggedStatement &s = log.Entries().front();
    // The text is compared whole, line breaks and blanks included, so a mere change of layout
    // fails here. The block holds its own COMMIT, which is why the row outlives a run that ends in
    // EAbort.
    EXPECT_EQ(s.sql, QStringLiteral("Begin \nINSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, "
                                    "CODIGO_FORNECEDOR, OBSERVACAO) \n VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM); \n"
                                    " COMMIT; \nEnd; \n"));
    // The title's key comes before the supplier's code in the call; the different values 12 and 34
    // would show a swap. Parameters are found here by lower-case names although the statement
    // writes them in capitals.
    EXPECT_EQ(s.Param("sequencial").toDouble(), 12);
    EXPECT_EQ(s.Param("codigo").toDouble(), 34);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM KOVRA_FIN.LOG_REMESSA_PAGFOR WHERE OBSERVACAO = 'Título já está liquidado!' "
                    "AND SEQUENCIAL_TITULO_PAGAR = 12 AND CODIGO_FORNECEDOR = 34"),
              1);
}

TEST_F(GeraBradesco, ClosingUpdatesRestrictTheSequenceToThePayingAccount) {
    item({});
    auto &log = db::StatementLog::instance();
    log.Clear();
    log.SetEnabled(true);
    gera();
    log.SetEnabled(false);
    const QStringList sql = log.Statements();
    // The WHERE clause keeps the increment to one account; without it the sequences of the other
    // accounts would move too. NVL makes an account that has no sequence yet start from 0, so it
    // goes to 1, where NULL + 1 would stay NULL.
    const QString sequencia = QStringLiteral("UPDATE /*PRG #7326*/ KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO \n"
                                             "   SET SEQUENCIAL_PAGA_ELETRONICO = NVL(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 \n"
                                             " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL\n");
    ASSERT_TRUE(sql.contains(sequencia)) << log.Dump().toStdString();
    EXPECT_TRUE(sql.contains(QStringLiteral("UPDATE /*PRG #7326*/ KOVRA_FIN.PAGAMENTO_ELETRONICO \n   SET NOME_ARQUIVO = "
                                            ":nome_arquivo_puro \nWHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento \n")));
    EXPECT_TRUE(sql.contains(QStringLiteral("UPDATE /*PRG #7326*/ KOVRA_FIN.PAGAMENTO_ELETRONICO \n   SET SITUACAO = 'E' \n"
                                            " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento\n")));
    // The log is read in a clean run as well, since rows found there decide whether the run is
    // refused.
    EXPECT_TRUE(sql.contains(QStringLiteral("Select /*PRG #7326*/ * from kovra_fin.log_remessa_pagfor\n")));
}

TEST_F(GeraBradesco, MissingDirectoryRefusesTheRun) {
    exec("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = NULL WHERE "
         "SEQUENCIAL_CONTA_CORRENTE = 10");
    item({});
    // This refusal has a message of its own, shown as an error, where inconsistent items give the
    // cancellation text as information. Both end in EAbort.
    EXPECT_THROW(gera(), rtl::EAbort);
    EXPECT_EQ(mensagens.textos, QStringList{QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!")});
    EXPECT_EQ(mensagens.tipos, QList<TipoMensagem>{TipoMensagem::Erro});
    nadaRegistrado();
}

TEST_F(GeraBradesco, EmptyItemQueryEndsSilently) {
    // No items is not a refusal: the call returns normally, without EAbort, and still writes no
    // file and records nothing.
    gera();
    EXPECT_TRUE(mensagens.textos.isEmpty());
    EXPECT_TRUE(QDir(diretorio).entryList(QDir::Files).isEmpty());
    nadaRegistrado();
}

TEST_F(GeraBradesco, ExistingFileAsksOnceAndReplacesThePickedFile) {
    struct Case {
        const char *name;
        QStringList respostas;
        bool gravado;
        const char *nome;
    } cases[] = {
        {"another existing file picked in the dialog is replaced", {"ESCOLHIDO.REM"}, true, "ESCOLHIDO"},
        {"a new name picked in the dialog", {"novo.rem"}, true, "novo"},
        {"cancelling the dialog abandons the run", {""}, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on a fresh fixture, torn down and set up by hand inside one test. The
        // fixture object itself is not built anew, so the recorded dialogs and messages are
        // emptied separately; otherwise the checks on front() would see those of the case before.
        TearDown();
        SetUp();
        dialogo.ofertas.clear();
        dialogo.respostas.clear();
        mensagens.textos.clear();
        mensagens.tipos.clear();
        item({});
        QFile existente(diretorio + "PG150300.REM");
        ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
        existente.write("antigo\r\n");
        existente.close();
        QFile escolhido(diretorio + "ESCOLHIDO.REM");
        ASSERT_TRUE(escolhido.open(QIODevice::WriteOnly));
        escolhido.write("antigo\r\n");
        escolhido.close();
        // An empty answer stands for a cancelled dialog and must stay empty: with the folder put
        // before it, it would look like a picked path.
        for (const QString &r : c.respostas) dialogo.respostas << (r.isEmpty() ? r : diretorio + r);

        if (c.gravado) {
            gera();
        } else {
            EXPECT_THROW(gera(), rtl::EAbort);
        }
        // The dialog opens once, offering the built path. ESCOLHIDO.REM exists too, yet picking it
        // raises no second question.
        EXPECT_EQ(dialogo.ofertas, QStringList{diretorio + "PG150300.REM"});
        ASSERT_FALSE(mensagens.textos.isEmpty());
        EXPECT_EQ(mensagens.textos.front(), "O arquivo " + diretorio +
                                                QStringLiteral("PG150300.REM já existe no diretório! Por favor, digite outro nome!"));
        EXPECT_EQ(mensagens.tipos.front(), TipoMensagem::Aviso);
        EXPECT_EQ(leArquivo(diretorio + "PG150300.REM"), "antigo\r\n") << "the built path is never overwritten";
        if (c.gravado) {
            const QString caminho = diretorio + QString::fromLatin1(c.respostas.front().toLatin1());
            // Header, one title and trailer make three lines of 500 characters plus CR LF, 1506
            // bytes. The exact size also shows that the old content was replaced and not added to.
            EXPECT_EQ(leArquivo(caminho).size(), 3 * 502);
            // The name recorded is that of the picked file, without its extension and with its
            // case kept: novo.rem is stored as novo.
            EXPECT_EQ(nomeArquivo(), c.nome);
            EXPECT_EQ(mensagens.textos.back(), "Arquivo " + caminho + " gerado !");
        } else {
            EXPECT_EQ(leArquivo(diretorio + "ESCOLHIDO.REM"), "antigo\r\n");
            nadaRegistrado();
        }
    }
}

// Guards the upper-casing fault: on a case-sensitive file system the upper-cased path is another
// file, or a folder that does not exist.
TEST_F(GeraBradesco, PathKeepsItsCase) {
    ASSERT_TRUE(QDir(diretorio).mkdir("remessas"));
    exec(QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '%1remessas/'")
             .arg(diretorio));
    item({});
    gera();
    EXPECT_TRUE(QFileInfo::exists(diretorio + "remessas/PG150300.REM"));
    EXPECT_EQ(situacao(), "E");
}

TEST_F(GeraBradesco, WriteFailuresReachTheCallerAndRecordNothing) {
    item({});
    {
        SCOPED_TRACE("file-size limit, which stops root as well");
        {
            // The header fits under the limit, but the second line would end at byte 1004, so the
            // write breaks off in mid-file. The inner block confines the limit to this one run.
            FileSizeLimit limite(600); // the header alone is 502 bytes; the detail does not fit
            ASSERT_TRUE(limite.active());
            EXPECT_THROW(gera(), rtl::EInOutError);
        }
        nadaRegistrado();
        EXPECT_FALSE(QFileInfo::exists(diretorio + "PG150300.REM")) << "no partial file under the final name";
    }
    {
        SCOPED_TRACE("directory that does not exist");
        exec(QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = "
                            "'%1nada/' WHERE SEQUENCIAL_CONTA_CORRENTE = 10").arg(diretorio));
        EXPECT_THROW(gera(), rtl::EInOutError);
        nadaRegistrado();
        // The valid folder is put back so that the next case fails because of the device and not
        // because of the path.
        exec(QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = "
                            "'%1' WHERE SEQUENCIAL_CONTA_CORRENTE = 10").arg(diretorio));
    }
    {
        SCOPED_TRACE("full device");
        // Writing to /dev/full fails for want of space. The link makes the built name exist
        // already, so the run asks for another, and the scripted answer picks the same path again
        // to send the output through the link.
        ASSERT_TRUE(QFile::link("/dev/full", diretorio + "PG150300.REM"));
        dialogo.respostas << diretorio + "PG150300.REM";
        mensagens.textos.clear();
        EXPECT_THROW(gera(), rtl::EInOutError);
        nadaRegistrado();
        EXPECT_FALSE(QFileInfo(diretorio + "PG150300.REM").isSymLink()) << "the failed file is taken away";
    }
}

TEST_F(GeraBradesco, FileFailingTheCheckIsLeftUnrecorded) {
    item({});
    item({{"modalidade_pagamento", "99"}}); // no bank and no complementary text: a short line
    gera();
    EXPECT_EQ(mensagens.textos,
              QStringList{QStringLiteral("Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!")});
    EXPECT_TRUE(QFileInfo::exists(diretorio + "PG150300.REM")) << "the file stays on disk";
    nadaRegistrado();
}

} // namespace
} // namespace kf::remittance::testing

namespace kf::remittance::testing {
namespace {

// A row reader outlives a reopening of its query with other columns: it must never read a column
// from the place another one held before.
TEST_F(RemessaFixture, QueryRowFollowsItsQueryAcrossReopening) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL.SetText("SELECT 'a' TIPO, 1 ORDEM FROM DUAL");
    q->Open();
    // The reader is built once, on the first column layout, and used through the reopenings that
    // follow. The query is declared before it and so is destroyed after it.
    const LinhaConsulta linha(*q);
    EXPECT_EQ(linha.text("tipo"), "a");
    EXPECT_EQ(linha.number("ordem"), 1);
    q->Close();
    // The two columns change places: a reader that had kept their positions would take 2 for the
    // type and b for the order.
    q->SQL.SetText("SELECT 2 ORDEM, 'b' TIPO FROM DUAL");
    q->Open();
    EXPECT_EQ(linha.text("tipo"), "b");
    EXPECT_EQ(linha.number("ordem"), 2);
    // A column the query does not have reads as null and raises no error, so a misspelt name
    // passes unnoticed.
    EXPECT_TRUE(linha.isNull("nada"));
    q->Close();
    q->SQL.SetText("SELECT 'x' TIPO FROM DUAL WHERE 1 = 0");
    q->Open();
    EXPECT_TRUE(linha.isNull("tipo")) << "an empty query has no row to read";
    EXPECT_EQ(linha.text("tipo"), "");
    EXPECT_EQ(linha.number("tipo"), 0);
    q->Close();
    q->SQL.SetText("SELECT DATA_PAGAMENTO, NOME_ARQUIVO, SEQUENCIAL_PAGAMENTO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO");
    q->Open();
    // One stored date can be read as a number of days or as text in day/month/year form, and a
    // numeric key can be read as text.
    EXPECT_EQ(linha.date("data_pagamento"), kDataPagamento) << "a date read as its day number";
    EXPECT_EQ(linha.text("data_pagamento"), "14/03/2026");
    EXPECT_TRUE(linha.isNull("nome_arquivo"));
    EXPECT_EQ(linha.text("sequencial_pagamento"), "1");
}

} // namespace
} // namespace kf::remittance::testing

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace kf::remittance::testing {
namespace {

// Called as the entry point calls it: the messages go through the application's dialog service.
TEST_F(RemessaFixture, InstalledServicesShowTheLibrarysMessageDialogs) {
    ui::Application::EnsureQtApplication();
    auto scripted = std::make_unique<ui::ScriptedDialogService>();
    // The plain pointer is taken before the service is moved into the application, which owns it
    // from then on. It stays usable until the former service is put back at the end.
    ui::ScriptedDialogService *dialogos = scripted.get();
    QStringList problemas;
    dialogos->OnProblem = [&](const QString &p, const ui::DialogRecord &) { problemas << p; };
    dialogos->AnswerMessage(ui::mrOk, "gerado !");
    auto anterior = ui::Application::instance().SetDialogs(std::move(scripted));
    item({});
    envio.Q_Pagamento->Open();
    envio.Q_Parametro->Open();
    TF_Enviar_Pagamento_Banco *variavel = &envio;
    // No services are passed here, so the generator falls back on its defaults, which lead to the
    // application's dialogs.
    GeraPagamentoEletronicoBradesco(&variavel, &senha);
    ASSERT_EQ(dialogos->Records().size(), 1u);
    const ui::DialogRecord &r = dialogos->Records().front();
    EXPECT_EQ(r.text, "Arquivo " + diretorio + "PG150300.REM gerado !");
    EXPECT_EQ(r.icon, "Information");
    EXPECT_EQ(r.buttons, QStringList{"OK"});
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join("; ").toStdString();
    // Put back last, since this releases the scripted service and with it the record that r refers
    // to.
    ui::Application::instance().SetDialogs(std::move(anterior));
}

} // namespace
} // namespace kf::remittance::testing
