#pragma once
// A demo database in a file of its own, for tests that send from other processes: a copy of one made
// once per test program, with its remittance folder beside it, and its values read on connections of
// their own.

#include "host/HostDatabase.h"
#include "platform/db/oracle/OracleDialect.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace kf::remittance::testing {

class BaseDemoArquivo : public ::testing::Test {
protected:
    // A new demo database file, its accounts writing into the folder pasta beside it.
    void novaBase() {
        static QTemporaryDir modelos;
        static const QString modelo = [] {
            const QString arquivo = modelos.filePath(QStringLiteral("modelo.db"));
            kf::host::HostDatabaseOptions o;
            o.connectionName = QStringLiteral("base_demo_modelo");
            o.path = arquivo;
            {
                QSqlDatabase db = kf::host::CreateHostDatabase(o);
                db.close();
            }
            QSqlDatabase::removeDatabase(o.connectionName);
            return arquivo;
        }();
        dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir->isValid());
        base = dir->filePath(QStringLiteral("kovra.db"));
        pasta = dir->filePath(QStringLiteral("remessa"));
        ASSERT_TRUE(QDir().mkpath(pasta));
        ASSERT_TRUE(QFile::copy(modelo, base));
        EXPECT_EQ(
            valor("UPDATE KOVRA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = '" + pasta + "/'"),
            "");
    }
    // One value of the database file, on a connection of its own.
    QString valor(const QString &sql) {
        const QString nome = QStringLiteral("base_demo_%1").arg(++serial);
        QString out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
            db.setDatabaseName(base);
            if (db.open()) {
                QSqlQuery q(db);
                if (!q.exec(db::oracle::MapSchemaNames(sql)))
                    out = QStringLiteral("(erro: ") + q.lastError().text() + QLatin1Char(')');
                else if (q.next())
                    out = q.value(0).toString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(nome);
        return out;
    }

    std::unique_ptr<QTemporaryDir> dir;
    QString base, pasta;
    inline static int serial = 0;
};

} // namespace kf::remittance::testing
