// How a remittance file reaches the disk: a run killed at each step of its file leaves either a
// recorded payment with its checked file (under its name, or put there by the next run) or an
// unrecorded payment and no file under its name, and the next run works; a full device says why and
// leaves no file; a folder setting without "/" still writes into the folder.

#include "BaseDemoArquivo.h"
#include "BaseFalha.h"
#include "DispositivoCheio.h"
#include "EnvioDemo.h"
#include "RemessaHostFixture.h"
#include "support/FileSizeLimit.h"

#include "platform/report/Output.h"
#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace kf::remittance::testing {
namespace {

QStringList Arquivos(const QString &pasta) { return QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

QByteArray Le(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The clean demo Bradesco batch's file: header, two titles, the transfer and the trailer, 500
// positions and CR LF each, the sequence at 495-500.
void ConfereArquivoInteiro(const QByteArray &bytes) {
    const QList<QByteArray> linhas = bytes.split('\n');
    ASSERT_EQ(linhas.size(), 6);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(linhas[i].size(), 501);
        EXPECT_EQ(linhas[i].mid(494, 6), QByteArray::number(i + 1).rightJustified(6, '0'));
    }
    EXPECT_EQ(linhas[0].left(1), "0");
    EXPECT_EQ(linhas[4].left(24), "900000500000000000275050");
}

// A run of the child program on the database file, stopped and killed at a step; -SIGKILL when it
// was killed there, else its exit status.
// With sobrescreve, the user writes over the file that has the run's name.
int EnviaEMata(const QString &base, EtapaArquivo etapa, bool sobrescreve = false) {
    const QByteArray programa = KF_REMESSA_INTERROMPIDA, arquivo = QFile::encodeName(base),
                     passo = QByteArray::number(int(etapa)), escolha = "sobrescreve";
    char *argv[] = {const_cast<char *>(programa.constData()), const_cast<char *>(arquivo.constData()),
                    const_cast<char *>(passo.constData()),
                    sobrescreve ? const_cast<char *>(escolha.constData()) : nullptr, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, programa.constData(), nullptr, nullptr, argv, environ) != 0) return -1000;
    int st = 0;
    if (waitpid(pid, &st, WUNTRACED) != pid) return -1001;
    if (WIFSTOPPED(st)) {
        kill(pid, SIGKILL);
        waitpid(pid, &st, 0);
        return WIFSIGNALED(st) ? -WTERMSIG(st) : -1002;
    }
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1003;
}

class GravacaoInterrompida : public BaseDemoArquivo {
protected:
    void SetUp() override {
        testsupport::ensureApplication();
        ui::Application::EnsureQtApplication();
    }
    QString nomeArquivo() {
        return valor(
            QStringLiteral("SELECT NOME_ARQUIVO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = %1")
                .arg(demo::kPagamentoBradesco));
    }
};

// Guards a fault: a send killed while its file grew left the partial file under the bank's name,
// unrecorded, and the next send was refused ("já existe"); killed after the file was whole but before
// it was recorded, a valid file sat under its name that the database called unsent.
TEST_F(GravacaoInterrompida, AKillAtEachStepLeavesARecordedCheckedFileOrNoneAndTheNextSendWorks) {
    struct Caso {
        const char *nome;
        EtapaArquivo etapa;
        bool registrado; // the database recorded the killed run's file
    };
    const Caso casos[] = {
        {"file created", EtapaArquivo::Criado, false},
        {"file growing", EtapaArquivo::Gravando, false},
        {"file whole", EtapaArquivo::Escrito, false},
        {"file checked", EtapaArquivo::Conferido, false},
        {"recorded, not committed", EtapaArquivo::Registrado, false},
        {"its name found free, not committed", EtapaArquivo::Livre, false},
        {"committed, not yet under its name", EtapaArquivo::Confirmado, true},
        {"under its name, not told", EtapaArquivo::NoNome, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        novaBase();
        ASSERT_EQ(EnviaEMata(base, c.etapa), -SIGKILL);
        const QString primeiro = pasta + QStringLiteral("/PG150300.REM");
        if (c.registrado) {
            EXPECT_EQ(nomeArquivo(), "PG150300");
            EXPECT_EQ(valor("SELECT SITUACAO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"), "E");
            // Under its name, or whole under the temporary one for the next run to complete.
            ConfereArquivoInteiro(Le(QFileInfo::exists(primeiro) ? primeiro : primeiro + ".pagamento-1.tmp"));
        } else {
            // Nothing under the bank's name that the database does not record: the file is under its
            // temporary name alone, if at all.
            EXPECT_EQ(nomeArquivo(), "");
            EXPECT_FALSE(QFileInfo::exists(primeiro)) << Arquivos(pasta).join(' ').toStdString();
        }
        EXPECT_EQ(valor("PRAGMA integrity_check"), "ok");

        QStringList saida;
        ASSERT_TRUE(EnviaDemoBradesco(base, {}, saida)) << "the next send works: " << saida.join('\n').toStdString();
        EXPECT_EQ(valor("PRAGMA integrity_check"), "ok");
        ConfereArquivoInteiro(Le(primeiro));
        if (c.registrado) {
            EXPECT_EQ(Arquivos(pasta), (QStringList{"PG150300.REM", "PG150301.REM"}));
            ConfereArquivoInteiro(Le(pasta + "/PG150301.REM"));
            EXPECT_EQ(nomeArquivo(), "PG150301");
            EXPECT_EQ(valor("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                            "WHERE SEQUENCIAL_CONTA_CORRENTE = " +
                            QString::number(demo::kContaBradesco)),
                      "2");
        } else {
            EXPECT_EQ(Arquivos(pasta), QStringList{"PG150300.REM"}) << "the killed run's file is gone";
            EXPECT_EQ(nomeArquivo(), "PG150300");
            EXPECT_EQ(valor("SELECT SEQUENCIAL_PAGA_ELETRONICO FROM KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                            "WHERE SEQUENCIAL_CONTA_CORRENTE = " +
                            QString::number(demo::kContaBradesco)),
                      "1");
        }
    }
}

// A send of the generic CNAB 240 batch (payment 3, dated 14 March as the Bradesco one) stopped once its
// file is created, its name tested free; 0 when it did not stop there.
pid_t EnviaParadoCnab240(const QString &base) {
    const QByteArray programa = KF_REMESSA_INTERROMPIDA, arquivo = QFile::encodeName(base),
                     passo = QByteArray::number(int(EtapaArquivo::Criado)),
                     numero = QByteArray::number(demo::kPagamentoCnab240);
    char *argv[] = {const_cast<char *>(programa.constData()), const_cast<char *>(arquivo.constData()),
                    const_cast<char *>(passo.constData()), const_cast<char *>(numero.constData()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, programa.constData(), nullptr, nullptr, argv, environ) != 0) return 0;
    int st = 0;
    if (waitpid(pid, &st, WUNTRACED) != pid) return 0;
    return WIFSTOPPED(st) ? pid : 0;
}

// Guards a fault: a send killed after its checked file was linked under the bank's name and before its
// record committed left a whole, unrecorded file there; a live send then refused ("já existe"), and
// the folder offered the bank a payment the database called unsent.
TEST_F(GravacaoInterrompida, ASendKilledJustBeforeItsCommitLeavesTheNameFreeForALiveSend) {
    novaBase();
    const pid_t vivo = EnviaParadoCnab240(base);
    ASSERT_GT(vivo, 0) << "the live send stops with its name tested free";
    ASSERT_EQ(EnviaEMata(base, EtapaArquivo::Livre), -SIGKILL);
    EXPECT_EQ(nomeArquivo(), "");
    EXPECT_EQ(Arquivos(pasta), (QStringList{"PG150300.REM.pagamento-1.tmp", "PG150300.REM.pagamento-3.tmp"}))
        << "nothing under the bank's name";

    kill(vivo, SIGCONT);
    int st = 0;
    ASSERT_EQ(waitpid(vivo, &st, 0), vivo);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0) << "the live send records its file";
    EXPECT_EQ(valor("SELECT NOME_ARQUIVO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 3"),
              "PG150300");
    // Its CNAB 240 file: the header's bank code at 1-3 is the account's, 104.
    EXPECT_EQ(Le(pasta + "/PG150300.REM").left(3), "104");

    // The next send of the killed payment drops what the killed run left and takes the next number.
    QStringList saida;
    ASSERT_TRUE(EnviaDemoBradesco(base, {}, saida)) << saida.join('\n').toStdString();
    EXPECT_EQ(nomeArquivo(), "PG150301");
    EXPECT_EQ(Arquivos(pasta), (QStringList{"PG150300.REM", "PG150301.REM"}));
    ConfereArquivoInteiro(Le(pasta + "/PG150301.REM"));
}

void Escreve(const QString &caminho, const QByteArray &bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Guards a fault: a send that writes over the file the user chose committed its record and only then
// renamed its file over the old one; killed in between, the payment was recorded PG150300/E while the
// name held the other remittance and this one waited under its temporary name, and no later send
// repaired it. Now the old file goes aside before the record, and a killed run's next send puts the
// recorded file under its name, or the old file back when the record did not commit.
TEST_F(GravacaoInterrompida, AWriteOverKilledAroundItsCommitEndsWithTheRecordedFileOrTheOldOneUnderTheName) {
    struct Caso {
        const char *nome;
        EtapaArquivo etapa;
        bool registrado;
    };
    const Caso casos[] = {
        {"its name found free, not committed", EtapaArquivo::Livre, false},
        {"committed, not yet under its name", EtapaArquivo::Confirmado, true},
    };
    const QByteArray outra = "outra remessa\r\n";
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        novaBase();
        const QString nome = pasta + QStringLiteral("/PG150300.REM");
        Escreve(nome, outra);
        ASSERT_EQ(EnviaEMata(base, c.etapa, true), -SIGKILL);
        EXPECT_EQ(nomeArquivo(), c.registrado ? "PG150300" : "");
        // The old file aside, the new one under its temporary name: nothing under the name.
        EXPECT_EQ(Arquivos(pasta), (QStringList{"PG150300.REM.pagamento-1.anterior", "PG150300.REM.pagamento-1.tmp"}));
        EXPECT_EQ(Le(nome + ".pagamento-1.anterior"), outra);

        QStringList saida;
        const bool registrado = EnviaDemoBradesco(base, {}, saida);
        if (c.registrado) {
            ASSERT_TRUE(registrado) << saida.join('\n').toStdString();
            // The killed run's file under its name, whole; the old one gone, as the user chose.
            EXPECT_EQ(Arquivos(pasta), (QStringList{"PG150300.REM", "PG150301.REM"}));
            ConfereArquivoInteiro(Le(nome));
            EXPECT_EQ(nomeArquivo(), "PG150301");
        } else {
            // The old file back under its name, which the next send (its dialog cancelled) leaves alone.
            EXPECT_FALSE(registrado) << saida.join('\n').toStdString();
            EXPECT_EQ(Arquivos(pasta), QStringList{"PG150300.REM"});
            EXPECT_EQ(Le(nome), outra);
            EXPECT_EQ(nomeArquivo(), "");
        }
    }
}

using GravacaoRemessa = RemessaHostFixture;

// Guards two faults: a full disk was told as "Unknown error", and then in the platform's English
// ("Cannot write to file ... No space left on device") where every other failure of a send is a
// message of the library's own.
TEST_F(GravacaoRemessa, AFullDeviceSaysWhyAndLeavesNoFile) {
    servicos.abreArquivo = AbreNoDispositivoCheio;
    EXPECT_THROW(envia(demo::kPagamentoBradesco), rtl::EAbort);
    EXPECT_EQ(mensagens.textos, QStringList{"Não foi possível gravar o arquivo " + diretorio +
                                            "PG150300.REM: não há espaço livre no dispositivo. O pagamento não foi "
                                            "registrado."});
    EXPECT_EQ(mensagens.tipos, QList<TipoMensagem>{TipoMensagem::Erro});
    EXPECT_TRUE(Arquivos(diretorio).isEmpty()) << Arquivos(diretorio).join(' ').toStdString();
    EXPECT_TRUE(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco).isEmpty());
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradesco), "A");
    EXPECT_EQ(sequencia(demo::kContaBradesco), 0);
    mensagens.textos.clear();

    servicos.abreArquivo = {};
    envia(demo::kPagamentoBradesco);
    EXPECT_EQ(Arquivos(diretorio), QStringList{"PG150300.REM"});
}

// Guards a fault: a file that could not be written reached the user as the platform's English text.
TEST_F(GravacaoRemessa, AFileTooLargeForTheLimitSaysSoAndLeavesNoFile) {
    {
        FileSizeLimit limite(600);
        ASSERT_TRUE(limite.active());
        EXPECT_THROW(envia(demo::kPagamentoBradesco), rtl::EAbort);
    }
    EXPECT_EQ(mensagens.textos, QStringList{"Não foi possível gravar o arquivo " + diretorio +
                                            "PG150300.REM: o arquivo passou do tamanho que o sistema permite. O "
                                            "pagamento não foi registrado."});
    EXPECT_EQ(mensagens.tipos, QList<TipoMensagem>{TipoMensagem::Erro});
    EXPECT_TRUE(Arquivos(diretorio).isEmpty()) << Arquivos(diretorio).join(' ').toStdString();
    EXPECT_TRUE(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco).isEmpty());
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradesco), "A");
    EXPECT_EQ(sequencia(demo::kContaBradesco), 0);
}

// Guards a fault: an inconsistency report that could not be written was dropped without a word, the
// run ending as if the user had it to read.
TEST_F(GravacaoRemessa, AnInconsistencyReportThatCannotBeWrittenIsSaid) {
    const QString pdf = diretorio + "relatorio.pdf";
    // As a host without a display keeps a preview: written as a PDF file.
    report::setPreviewHandler([&pdf](report::Report &, const report::PreparedReport &p) { report::writePdf(p, pdf); });
    {
        FileSizeLimit limite(1000);
        ASSERT_TRUE(limite.active());
        EXPECT_THROW(envia(demo::kPagamentoBradescoInconsistente), rtl::EAbort);
    }
    EXPECT_EQ(mensagens.textos, (QStringList{"Não foi possível gravar o relatório de inconsistências " + pdf +
                                                 ": o arquivo passou do tamanho que o sistema permite.",
                                             "Envio do arquivo cancelado !"}));
    EXPECT_EQ(mensagens.tipos, (QList<TipoMensagem>{TipoMensagem::Erro, TipoMensagem::Informacao}));
    EXPECT_TRUE(Arquivos(diretorio).isEmpty()) << "no piece of the report, no remittance file";
    EXPECT_TRUE(pagamento("NOME_ARQUIVO", demo::kPagamentoBradescoInconsistente).isEmpty());
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradescoInconsistente), "A");
    EXPECT_EQ(sequencia(demo::kContaBradesco), 0);

    // Without the limit the same run writes its report and says only that the send was cancelled.
    mensagens.textos.clear();
    EXPECT_THROW(envia(demo::kPagamentoBradescoInconsistente), rtl::EAbort);
    EXPECT_EQ(mensagens.textos, QStringList{"Envio do arquivo cancelado !"});
    EXPECT_EQ(Le(pdf).left(5), "%PDF-");
}

// Guards a fault: a folder setting without a trailing "/" wrote remessaPG150300.REM beside the folder.
TEST_F(GravacaoRemessa, AFolderSettingWithoutTheSeparatorStillWritesIntoTheFolder) {
    const QString semBarra = diretorio + QStringLiteral("remessa");
    ASSERT_TRUE(QDir().mkpath(semBarra));
    db::oracle::Run(
        host, QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '") +
                  semBarra + QStringLiteral("'"));
    envia(demo::kPagamentoBradesco);
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + semBarra + "/PG150300.REM gerado !"});
    EXPECT_EQ(Arquivos(semBarra), QStringList{"PG150300.REM"});
    EXPECT_EQ(Arquivos(diretorio), QStringList{}) << "nothing beside the folder";
    ConfereArquivoInteiro(Le(semBarra + "/PG150300.REM"));
}

// Guards a fault: a file the written-file check refused stayed under the bank's own name, unrecorded: it
// could reach the bank, and every later send into the folder that day was refused ("já existe") until
// someone deleted it.
TEST_F(GravacaoRemessa, ARefusedFileStaysOffTheBanksNameAndTheNextSendTakesTheName) {
    const QString recusado = diretorio + "PG150300.REM.RECUSADO";
    const QStringList mensagensRecusa{"Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!",
                                      "Problemas com o Header do arquivo, tente gerá-lo novamente!",
                                      "Arquivo " + recusado +
                                          " recusado: não foi registrado e não deve ser enviado ao banco!"};
    // The account's company code has nine digits: the header's eight positions cannot hold it, and the
    // check refuses the file at its first line, whose sequence the longer line moves.
    const QVariant proprio = valor(QStringLiteral("SELECT IDENTIFICACAO_EMPRESA FROM "
                                                  "KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                                                  "WHERE SEQUENCIAL_CONTA_CORRENTE = %1")
                                       .arg(demo::kContaBradesco));
    const auto leiaute = [&](const QVariant &nome) {
        QSqlQuery q(host);
        q.prepare(db::oracle::MapSchemaNames(
            QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO "
                           "SET IDENTIFICACAO_EMPRESA = ? WHERE SEQUENCIAL_CONTA_CORRENTE = ?")));
        q.addBindValue(nome);
        q.addBindValue(demo::kContaBradesco);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    };
    leiaute(QStringLiteral("123456789"));
    envia(demo::kPagamentoBradesco);
    EXPECT_EQ(mensagens.textos, mensagensRecusa);
    EXPECT_EQ(Arquivos(diretorio), QStringList{"PG150300.REM.RECUSADO"});
    // The file as written: header, two titles, the transfer and the trailer.
    const QList<QByteArray> linhas = Le(recusado).split('\n');
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(linhas[0].left(1), "0");
    EXPECT_EQ(linhas[4].left(1), "9");
    EXPECT_TRUE(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco).isEmpty());
    EXPECT_EQ(sequencia(demo::kContaBradesco), 0);

    // Refused again: the newer file takes the refused name.
    mensagens.textos.clear();
    envia(demo::kPagamentoBradesco);
    EXPECT_EQ(mensagens.textos, mensagensRecusa);
    EXPECT_EQ(Arquivos(diretorio), QStringList{"PG150300.REM.RECUSADO"});

    // The cause mended, the next send takes the bank's name, with no question about an existing file.
    leiaute(proprio);
    mensagens.textos.clear();
    envia(demo::kPagamentoBradesco);
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + diretorio + "PG150300.REM gerado !"});
    EXPECT_TRUE(ofertas.isEmpty()) << "no existing-file dialog";
    EXPECT_EQ(Arquivos(diretorio), (QStringList{"PG150300.REM", "PG150300.REM.RECUSADO"}));
    ConfereArquivoInteiro(Le(diretorio + "PG150300.REM"));
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco), "PG150300");
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradesco), "E");
    EXPECT_EQ(sequencia(demo::kContaBradesco), 1);
}

// Guards a fault: a refused file whose ".RECUSADO" name was taken by a folder was deleted, and the error
// named the bank's file, not the name that failed.
TEST_F(GravacaoRemessa, ARefusedFileWhoseRefusedNameIsAFolderIsKeptUnderAFreeName) {
    // The account's company code has nine digits: the header's eight positions cannot hold it, and the
    // check refuses the file at its first line, whose sequence the longer line moves.
    const QString identificacao = valor(QStringLiteral("SELECT IDENTIFICACAO_EMPRESA FROM "
                                                       "KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO WHERE "
                                                       "SEQUENCIAL_CONTA_CORRENTE = %1")
                                            .arg(demo::kContaBradesco))
                                      .toString();
    db::oracle::Run(host, QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET IDENTIFICACAO_EMPRESA = "
                                         "'123456789' WHERE SEQUENCIAL_CONTA_CORRENTE = %1")
                              .arg(demo::kContaBradesco));
    const QString kLinha1 = "Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!";
    const QString kHeader = "Problemas com o Header do arquivo, tente gerá-lo novamente!";
    ASSERT_TRUE(QDir().mkpath(diretorio + "PG150300.REM.RECUSADO/dentro"));
    envia(demo::kPagamentoBradesco);
    const QString livre = diretorio + "PG150300.REM.2.RECUSADO";
    EXPECT_EQ(mensagens.textos,
              (QStringList{kLinha1, kHeader,
                           "Arquivo " + livre + " recusado: não foi registrado e não deve ser enviado ao banco!"}));
    EXPECT_EQ(Arquivos(diretorio), QStringList{"PG150300.REM.2.RECUSADO"});
    // The file as written: header, two titles, the transfer and the trailer, 500 positions each.
    const QList<QByteArray> linhas = Le(livre).split('\n');
    ASSERT_EQ(linhas.size(), 6);
    EXPECT_EQ(linhas[0].left(1), "0");
    EXPECT_EQ(linhas[4].left(1), "9");
    EXPECT_EQ(linhas[4].mid(494, 6), "000005");
    EXPECT_TRUE(QFileInfo(diretorio + "PG150300.REM.RECUSADO/dentro").isDir()) << "the folder is left alone";
    EXPECT_TRUE(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco).isEmpty());
    EXPECT_EQ(sequencia(demo::kContaBradesco), 0);

    // Every name taken (the second by the file refused above, the others by folders): the file goes under
    // its payment's own refused name, and the message says where. (It stayed under its temporary name,
    // which the next send deleted without a word.)
    for (int n = 3; n <= 100; ++n)
        ASSERT_TRUE(QDir().mkpath(diretorio + QStringLiteral("PG150300.REM.%1.RECUSADO").arg(n)));
    mensagens.textos.clear();
    envia(demo::kPagamentoBradesco);
    const QString proprio = diretorio + "PG150300.REM.pagamento-1.RECUSADO";
    EXPECT_EQ(mensagens.textos, (QStringList{kLinha1, kHeader,
                                             "Arquivo " + proprio +
                                                 " recusado: não foi registrado e não deve ser enviado ao "
                                                 "banco!"}));
    EXPECT_EQ(Arquivos(diretorio), (QStringList{"PG150300.REM.2.RECUSADO", "PG150300.REM.pagamento-1.RECUSADO"}));
    EXPECT_EQ(Le(proprio).split('\n').size(), 6);
    EXPECT_TRUE(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco).isEmpty());

    // The next send, its cause mended, leaves both refused files alone.
    db::oracle::Run(host, QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET IDENTIFICACAO_EMPRESA = "
                                         "'%1' WHERE SEQUENCIAL_CONTA_CORRENTE = %2")
                              .arg(identificacao)
                              .arg(demo::kContaBradesco));
    mensagens.textos.clear();
    envia(demo::kPagamentoBradesco);
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + diretorio + "PG150300.REM gerado !"});
    EXPECT_EQ(Arquivos(diretorio),
              (QStringList{"PG150300.REM", "PG150300.REM.2.RECUSADO", "PG150300.REM.pagamento-1.RECUSADO"}));
    EXPECT_EQ(Le(proprio).split('\n').size(), 6);
}

// The user writes over the file that has the run's name: the dialog answered with the name it offers.
class GravacaoSobrescrita : public RemessaHostFixture {
protected:
    void enviaSobrescrevendo() {
        db::oracle::Run(host, QStringLiteral("DELETE KOVRA_FIN.LOG_REMESSA_PAGFOR"));
        hostapp::TF_Enviar_Pagamento_Banco envio(kBaseHost, demo::kPagamentoBradesco);
        hostapp::TF_Enviar_Pagamento_Banco_Senha senha;
        senha.dialogo().Escolhe = [this](QString &nome) {
            ofertas << nome;
            return true;
        };
        TF_Enviar_Pagamento_Banco *variavel = &envio;
        GeraPagamentoEletronicoBradesco(&variavel, &senha, servicos);
    }
};

// Guards a fault: a write-over whose file could not be put under its name after the commit said
// "Não foi possível gravar o arquivo ...: erro de entrada e saída" for a payment that was recorded.
TEST_F(GravacaoSobrescrita, AWriteOverReplacesTheChosenFileAndAFailureAfterItsCommitSaysThePaymentIsRecorded) {
    const QString nome = diretorio + "PG150300.REM";
    const QByteArray outra = "outra remessa\r\n";
    Escreve(nome, outra);
    enviaSobrescrevendo();
    EXPECT_EQ(ofertas, QStringList{nome});
    EXPECT_EQ(mensagens.textos, (QStringList{"O arquivo " + nome +
                                                 " já existe no diretório! Por favor, digite outro "
                                                 "nome!",
                                             "Arquivo " + nome + " gerado !"}));
    EXPECT_EQ(Arquivos(diretorio), QStringList{"PG150300.REM"});
    ConfereArquivoInteiro(Le(nome));
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco), "PG150300");

    // Again over the file just written, the folder's sync failing once the record is committed (its
    // second sync: the first one is before the commit).
    db::oracle::Run(host, QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = NULL, SITUACAO = "
                                         "'A' WHERE SEQUENCIAL_PAGAMENTO = 1"));
    Escreve(nome, outra);
    int sincronias = 0;
    servicos.sincronizaPasta = [&sincronias](const QString &pasta) {
        return ++sincronias == 2 ? EIO : SincronizaPastaNoDisco(pasta);
    };
    mensagens.textos.clear();
    mensagens.tipos.clear();
    enviaSobrescrevendo();
    const QString pasta = QFileInfo(nome).absolutePath();
    EXPECT_EQ(mensagens.textos.value(1),
              "Não foi possível gravar o arquivo " + nome + " na pasta " + pasta +
                  ": erro de entrada e saída no dispositivo. O pagamento foi registrado, mas o arquivo ainda não está "
                  "seguro sob o nome " +
                  nome + "; o próximo envio nesta pasta o conclui.");
    EXPECT_EQ(mensagens.tipos.value(1), TipoMensagem::Erro);
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco), "PG150300");
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradesco), "E");

    // The next send finishes it: the recorded file under its name alone, the old one gone.
    servicos.sincronizaPasta = {};
    mensagens.textos.clear();
    envia(demo::kPagamentoBradesco);
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + diretorio + "PG150301.REM gerado !"});
    EXPECT_EQ(Arquivos(diretorio), (QStringList{"PG150300.REM", "PG150301.REM"}));
    ConfereArquivoInteiro(Le(nome));
}

// Guards a fault: the folder's sync after the file was placed was not checked: with it failing the run
// said "gerado !" and recorded the payment, and with the folder removed inside the recording it recorded
// a payment whose file did not exist. Before the commit such a failure refuses the run; after it, the
// run says that the payment is recorded and its name not yet safe, and the next send finishes it.
TEST_F(GravacaoRemessa, AFolderThatDoesNotReachTheDiskFailsTheClosingAndSaysWhetherThePaymentIsRecorded) {
    struct Caso {
        const char *nome;
        int falhaNaSincronia; // the folder's sync that fails (the first is before the commit), 0 none
        bool removePasta;     // the folder removed inside the recording
        bool registrado;
    };
    const Caso casos[] = {
        {"its sync failing before the commit", 1, false, false},
        {"removed inside the recording", 0, true, false},
        {"its sync failing after the commit", 2, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString pasta = diretorio + QStringLiteral("remessa");
        ASSERT_TRUE(QDir().mkpath(pasta));
        db::oracle::Run(host, QStringLiteral("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET "
                                             "DIRETORIO_ARQUIVO_REMESSA = '%1/', SEQUENCIAL_PAGA_ELETRONICO = 0")
                                  .arg(pasta));
        db::oracle::Run(host, QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = NULL, "
                                             "SITUACAO = 'A' WHERE SEQUENCIAL_PAGAMENTO = 1"));
        int sincronias = 0;
        servicos.sincronizaPasta = [&](const QString &p) {
            return ++sincronias == c.falhaNaSincronia ? EIO : SincronizaPastaNoDisco(p);
        };
        servicos.etapa = [&](EtapaArquivo e) {
            if (c.removePasta && e == EtapaArquivo::Registrado) QDir(pasta).removeRecursively();
        };
        mensagens.textos.clear();
        mensagens.tipos.clear();
        const QString nome = pasta + QStringLiteral("/PG150300.REM");
        if (c.registrado) {
            envia(demo::kPagamentoBradesco);
            EXPECT_EQ(mensagens.textos,
                      QStringList{"Não foi possível gravar o arquivo " + nome + " na pasta " + pasta +
                                  ": erro de entrada e saída no dispositivo. O pagamento foi registrado, mas o arquivo "
                                  "ainda não está seguro sob o nome " +
                                  nome + "; o próximo envio nesta pasta o conclui."});
            EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco), "PG150300");
            EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradesco), "E");
            // The next send finishes it: the file under its name alone.
            servicos.sincronizaPasta = {};
            mensagens.textos.clear();
            envia(demo::kPagamentoBradesco);
            EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + pasta + "/PG150301.REM gerado !"});
            EXPECT_EQ(Arquivos(pasta), (QStringList{"PG150300.REM", "PG150301.REM"}));
            ConfereArquivoInteiro(Le(nome));
        } else {
            EXPECT_THROW(envia(demo::kPagamentoBradesco), rtl::EAbort);
            EXPECT_EQ(mensagens.textos,
                      QStringList{"Não foi possível gravar o arquivo " + nome + " na pasta " + pasta + ": " +
                                  (c.removePasta ? "a pasta não existe" : "erro de entrada e saída no dispositivo") +
                                  ". O pagamento não foi registrado."});
            EXPECT_EQ(mensagens.tipos, QList<TipoMensagem>{TipoMensagem::Erro});
            EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco), "");
            EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradesco), "A");
            EXPECT_EQ(sequencia(demo::kContaBradesco), 0);
            EXPECT_FALSE(QFileInfo::exists(nome)) << "nothing under the bank's name";
        }
        servicos = {};
        servicos.mensagens = &mensagens;
        QDir(pasta).removeRecursively();
    }
}

// The host database in a file, on SQLite's file layer wrapped to fail a call the test arms.
class GravacaoBaseFalha : public RemessaHostFixture {
protected:
    void SetUp() override {
        BaseFalha::Instala();
        options.path = dir.filePath(QStringLiteral("kovra.db"));
        RemessaHostFixture::SetUp();
    }
    void TearDown() override {
        BaseFalha::Arma(BaseFalha::Falha::Nenhuma);
        RemessaHostFixture::TearDown();
    }
    // The failure armed once the file passed its check: at the closing step.
    void armaNoFechamento(BaseFalha::Falha falha) {
        servicos.etapa = [falha](EtapaArquivo e) {
            if (e == EtapaArquivo::Conferido) BaseFalha::Arma(falha);
        };
    }
    QStringList arquivos() {
        QStringList a = Arquivos(diretorio);
        a.removeIf([](const QString &n) { return n.startsWith(QLatin1String("kovra.db")); });
        return a;
    }
};

// Guards a fault: a COMMIT that SQLite reported failed after it took effect (the first lock call after
// the rollback journal's deletion failing once) deleted the recorded payment's file: "disk I/O error",
// the database holding payment 1 PG150300/E and the folder empty; the next send wrote PG150301.
TEST_F(GravacaoBaseFalha, ACommitReportedFailedAfterItTookEffectKeepsTheRecordedFileUnderItsName) {
    armaNoFechamento(BaseFalha::Falha::TravaAposDiario);
    envia(demo::kPagamentoBradesco);
    EXPECT_TRUE(BaseFalha::Ocorreu()) << "the commit met the failure";
    EXPECT_EQ(mensagens.textos, QStringList{"Arquivo " + diretorio + "PG150300.REM gerado !"});
    EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco), "PG150300");
    EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradesco), "E");
    EXPECT_EQ(sequencia(demo::kContaBradesco), 1);
    EXPECT_EQ(arquivos(), QStringList{"PG150300.REM"});
    ConfereArquivoInteiro(Le(diretorio + "PG150300.REM"));
}

// Guards a fault: the database's failures at the closing step reached the user as SQLite's bare English
// ("database is locked", "disk I/O error", "database or disk is full"), naming no file and not saying
// the payment's outcome.
TEST_F(GravacaoBaseFalha, ADatabaseFailureAtTheClosingSaysWhatFailedTheDatabasesPathAndThatNothingWasRecorded) {
    struct Caso {
        BaseFalha::Falha falha;
        const char *motivo;
    };
    const Caso casos[] = {
        {BaseFalha::Falha::Trava, "o banco de dados está bloqueado por outro usuário"},
        {BaseFalha::Falha::Escrita, "erro de entrada e saída no dispositivo"},
        {BaseFalha::Falha::Cheio, "não há espaço livre no dispositivo"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.motivo);
        armaNoFechamento(c.falha);
        mensagens.textos.clear();
        mensagens.tipos.clear();
        EXPECT_THROW(envia(demo::kPagamentoBradesco), rtl::EAbort);
        EXPECT_TRUE(BaseFalha::Ocorreu());
        BaseFalha::Arma(BaseFalha::Falha::Nenhuma);
        EXPECT_EQ(mensagens.textos, QStringList{"Não foi possível registrar o pagamento no banco de dados " +
                                                options.path + ": " + c.motivo + ". O pagamento não foi registrado."});
        EXPECT_EQ(mensagens.tipos, QList<TipoMensagem>{TipoMensagem::Erro});
        EXPECT_EQ(pagamento("NOME_ARQUIVO", demo::kPagamentoBradesco), "");
        EXPECT_EQ(pagamento("SITUACAO", demo::kPagamentoBradesco), "A");
        EXPECT_EQ(sequencia(demo::kContaBradesco), 0);
        EXPECT_EQ(arquivos(), QStringList{}) << "nothing under the bank's name, nothing left";
    }
}

// Guards a fault: the database file replaced or deleted during the recording (a restore or a sync tool
// at work) gave "gerado !" while the database at its path showed the payment unsent, and the whole file
// under the bank's name made every later send refuse "já existe". Once per test: the connection's file
// is gone from its path afterwards.
class GravacaoBaseSubstituida : public GravacaoBaseFalha, public ::testing::WithParamInterface<bool> {};

TEST_P(GravacaoBaseSubstituida, ADatabaseReplacedOrDeletedDuringTheRecordingKeepsTheFileOffTheBanksName) {
    {
        const bool substitui = GetParam();
        SCOPED_TRACE(substitui ? "replaced by a copy" : "deleted");
        const QString copia = options.path + QStringLiteral(".copia");
        servicos.etapa = [&](EtapaArquivo e) {
            if (e != EtapaArquivo::Registrado) return;
            // Inside the transaction: the copy holds the database as it was before it.
            if (substitui) {
                ASSERT_TRUE(QFile::copy(options.path, copia));
                ASSERT_EQ(::rename(QFile::encodeName(copia).constData(), QFile::encodeName(options.path).constData()),
                          0);
            } else {
                ASSERT_TRUE(QFile::remove(options.path));
            }
        };
        mensagens.textos.clear();
        EXPECT_THROW(envia(demo::kPagamentoBradesco), rtl::EAbort);
        const QString recusado = diretorio + "PG150300.REM.RECUSADO";
        EXPECT_EQ(
            mensagens.textos,
            QStringList{"O banco de dados " + options.path +
                        " foi substituído ou removido enquanto o pagamento era registrado: o registro não está no "
                        "banco de dados desse caminho. O arquivo ficou em " +
                        recusado + ", não foi registrado e não deve ser enviado ao banco!"});
        EXPECT_FALSE(QFileInfo::exists(diretorio + "PG150300.REM")) << "nothing under the bank's name";
        ConfereArquivoInteiro(Le(recusado));
        if (substitui) {
            // The database at the path: the payment unsent, the account's sequence unmoved.
            QString situacao, sequencial;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("no_caminho"));
                db.setDatabaseName(options.path);
                ASSERT_TRUE(db.open());
                QSqlQuery q(db);
                ASSERT_TRUE(q.exec(db::oracle::MapSchemaNames(QStringLiteral(
                    "SELECT SITUACAO FROM KOVRA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 1"))));
                ASSERT_TRUE(q.next());
                situacao = q.value(0).toString();
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("no_caminho"));
            EXPECT_EQ(situacao, "A");
        }
    }
}
INSTANTIATE_TEST_SUITE_P(SubstituidaOuRemovida, GravacaoBaseSubstituida, ::testing::Bool());

// A leftover of a killed run in the folder: removed when the database does not record it, put under
// its name when it does; one that a live run holds is left alone.
TEST_F(GravacaoRemessa, LeftoversOfKilledRunsAreCompletedOrRemovedByWhatTheDatabaseRecorded) {
    const auto escreve = [](const QString &caminho, const QByteArray &bytes) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    escreve(diretorio + "PG140300.REM.pagamento-1.tmp", "nao registrado");
    escreve(diretorio + "PG140301.REM.pagamento-3.tmp", "registrado");
    escreve(diretorio + "OUTRO.tmp", "de outro programa");
    db::oracle::Run(host, QStringLiteral("UPDATE KOVRA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG140301', "
                                         "SITUACAO = 'E' WHERE SEQUENCIAL_PAGAMENTO = 3"));
    ArquivoRemessa vivo(diretorio + "PG140302.REM", 4, {}); // a run still writing
    envia(demo::kPagamentoBradesco);
    QStringList arquivos = Arquivos(diretorio);
    EXPECT_EQ(arquivos.removeIf([](const QString &a) { return a.startsWith("PG1503") && a.endsWith(".REM"); }), 1)
        << "the run's own file";
    EXPECT_EQ(arquivos, (QStringList{"OUTRO.tmp", "PG140301.REM", "PG140302.REM.pagamento-4.tmp"}));
    EXPECT_EQ(Le(diretorio + "PG140301.REM"), "registrado");
}

} // namespace
} // namespace kf::remittance::testing
