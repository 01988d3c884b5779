/*
 * Checks the library's data module and the role secret it uses when connecting. Building the
 * module reads the grid translation file, SetEmpresa acts on the host's session, and RoleSecret
 * takes its value from the environment or a file. Neither error messages nor the statement log may
 * reveal that secret. Environment variables and the log belong to the whole process, so the secret
 * tests restore both when they end.
 */
#include "BridgeFixture.h"

// platform
#include "platform/db/Database.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/StatementLog.h"
#include "platform/ui/Application.h"

#include <QFile>
#include <QTemporaryDir>

using namespace kf;
using kf::foundation::TDataModule_Library;

namespace {

class DataModuleTest : public bridgetest::BridgeFixture {};

TEST_F(DataModuleTest, GridTranslationFileBesideTheHostExecutable) {
    struct Case {
        const char *name;
        const char *content; // nullptr: no file
        bool active;
        int index;
    };
    // With three languages in the file the second is chosen, index 1. With one there is no second,
    // so the index drops to 0, the last that exists.
    const Case cases[] = {
        {"no file: built-in texts", nullptr, false, 0},
        {"second language of three", "[English]\na=b\n[Portuguese]\na=c\n[Spanish]\na=d\n", true, 1},
        {"only one language: the last", "[Portuguese]\nsOk=OK\n", true, 0},
    };
    const QString path = ui::app().ExeDir() + QStringLiteral("traducaodevexpress.ini");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        if (c.content) {
            // The file is closed, and so flushed, when f leaves this block, before the module
            // below reads it.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        // The file is read during construction, so it must be in place by now. Without an owner,
        // the module has to be freed by the test.
        auto *module = new TDataModule_Library(nullptr);
        EXPECT_EQ(module->cxLocalizer->Active(), c.active);
        EXPECT_EQ(module->cxLocalizer->LanguageIndex(), c.index);
        EXPECT_EQ(module->Database1->DatabaseName(), db::kQueryDatabase);
        EXPECT_FALSE(module->Database1->Connected());
        ui::Free(module);
        QFile::remove(path);
    }
}

TEST_F(DataModuleTest, SetEmpresaSelectsTheSessionCompany) {
    dbsync();
    // Set through the library and read back through the host's connection, which dbsync has made
    // the library use.
    foundation::DataModule_Library->SetEmpresa(7);
    EXPECT_EQ(host::CurrentCompany(db).toInt(), 7);
}

class RoleSecretTest : public bridgetest::BridgeFixture {
protected:
    // A secret left in the environment would be picked up by whichever test asks for it next.
    void TearDown() override {
        qunsetenv(foundation::kRoleSecretVariable);
        qunsetenv(foundation::kRoleSecretFileVariable);
        db::StatementLog::instance().SetEnabled(false);
        db::StatementLog::instance().Clear();
        BridgeFixture::TearDown();
    }
};

TEST_F(RoleSecretTest, ComesFromTheEnvironmentOrANamedFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("secret"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("from-file\nignored\n");
    // Closing writes out the buffer; RoleSecret then takes only the first line, "from-file".
    f.close();

    qputenv(foundation::kRoleSecretFileVariable, file.toUtf8());
    EXPECT_EQ(foundation::RoleSecret(), QStringLiteral("from-file"));
    // The file variable is still set here, so both sources compete and the direct value has to
    // win.
    qputenv(foundation::kRoleSecretVariable, "from-env");
    EXPECT_EQ(foundation::RoleSecret(), QStringLiteral("from-env")) << "the variable wins";
}

TEST_F(RoleSecretTest, RefusedSecretsNeverShowTheirText) {
    struct Case {
        const char *name;
        const char *secret; // nullptr: not set
    };
    // The secret is placed inside a quoted identifier in SET ROLE, so a quote or line break is
    // refused, not escaped.
    const Case cases[] = {
        {"not set", nullptr},
        {"a quote would end the identifier", "abc\"; DROP"},
        {"a line break", "abc\ndef"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.secret)
            qputenv(foundation::kRoleSecretVariable, c.secret);
        else
            qunsetenv(foundation::kRoleSecretVariable);
        try {
            foundation::RoleSecret();
            ADD_FAILURE() << "accepted";
        } catch (const rtl::EDatabaseError &e) {
            if (c.secret) {
                EXPECT_FALSE(e.Message().contains(QString::fromUtf8(c.secret)));
            }
        }
    }
}

TEST_F(RoleSecretTest, AfterConnectKeepsTheSecretOutOfTheLog) {
    qputenv(foundation::kRoleSecretVariable, "s3cr3t-value");
    db::StatementLog::instance().Clear();
    // Logging starts before dbsync, so whatever is sent from here on is covered by the check at
    // the end.
    db::StatementLog::instance().SetEnabled(true);
    dbsync();
    // On the host's own connection, as when the library connects by itself.
    try {
        foundation::DataModule_Library->Database1AfterConnect(foundation::DataModule_Library->Database1);
    } catch (const rtl::Exception &e) {
        // The call may succeed or fail here; a failure is accepted as long as its message leaves
        // the secret out. The log is examined either way.
        EXPECT_FALSE(e.Message().contains(QStringLiteral("s3cr3t-value")));
    }
    const QString dump = db::StatementLog::instance().Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("SET ROLE KOVRA_USER IDENTIFIED BY"))) << dump.toStdString();
    EXPECT_FALSE(dump.contains(QStringLiteral("s3cr3t-value"))) << dump.toStdString();
}

} // namespace
