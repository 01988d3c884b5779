#pragma once
// The host database with its demo receivables, reachable as "Data_Base" (the library's) and as the
// host's own component; the text printer writing into a folder; raw printer files in another; the
// dialogs scripted; the statements logged.

#include "forms/U_Boletos_Nota_Saida.h"
#include "forms/U_Nota_Faturada.h"
#include "host/HostDatabase.h"
#include "host/schema/Receivables.h"
#include "platform/db/Database.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/StatementLog.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/textprint/RawPrinter.h"
#include "support/TextPrinterTesting.h"
#include "support/UiTesting.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <optional>

namespace kf::returns::testing {

namespace demo = kf::host::demo;
using kf::testsupport::ScopedEnv;

inline const QString kBaseHost = QStringLiteral("Kovra_Host");

class ReturnsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ensureApplication();
        options.connectionName = QUuid::createUuid().toString();
        host = kf::host::CreateHostDatabase(options);
        biblioteca.SetDatabaseName(db::kQueryDatabase);
        biblioteca.AttachHandle(host);
        baseHost.SetDatabaseName(kBaseHost);
        baseHost.AttachHandle(host);
        saida.emplace(textprint::kOutputVariable, out.path());
        arquivos.emplace(textprint::kFilesVariable, files.path());
    }

    void TearDown() override {
        biblioteca.Detach();
        baseHost.Detach();
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase(options.connectionName);
    }

    QVariant valor(const QString &sql) {
        QSqlQuery q = db::oracle::Run(host, sql);
        return q.next() ? q.value(0) : QVariant();
    }
    void run(const QString &sql) { db::oracle::Run(host, sql); }

    // The files the printer wrote, in their order.
    QStringList impressos() const {
        QStringList out_;
        for (const QString &name : QDir(out.path()).entryList(QDir::Files, QDir::Name)) out_ << out.filePath(name);
        return out_;
    }

    // Updates of one title fail from now on, as a database refusing the write.
    void falhaAoAtualizar(int sequencial) {
        run(QStringLiteral("CREATE TRIGGER KOVRA_FIN.TR_FALHA_TITULO BEFORE UPDATE ON KOVRA_FIN.TITULO_RECEBER"
                           " WHEN NEW.SEQUENCIAL_TITULO_RECEBER = %1 BEGIN SELECT RAISE(ABORT, 'falha simulada'); END")
                .arg(sequencial));
    }

    kf::host::HostDatabaseOptions options;
    QSqlDatabase host;
    db::Database biblioteca, baseHost;
    QTemporaryDir out, files;
    std::optional<ScopedEnv> saida, arquivos;
    testsupport::ScriptedDialogs dialogs;
};

} // namespace kf::returns::testing
