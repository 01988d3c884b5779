// The host's load-and-free cycle, several times in one process: a host frees the library after LibExit
// and loads it again for its next screen. Each cycle loads the built library, hands over the demo
// database, reads the demo PAGFOR return on the host's return screen, calls LibExit and unloads it.

#include "forms/U_Processar_Retorno.h"
#include "host/HostDatabase.h"
#include "host/schema/DemoData.h"
#include "kovrafin/kovrafin.h"
#include "platform/db/Database.h"
#include "support/UiTesting.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

const char *const kLibrary = KF_BINARY_DIR "/src/bridge/libkovrafin.so";
const QString kReturn = QStringLiteral(KF_SOURCE_DIR "/host/schema/retornos/retorno_bradesco.ret");
const QString kHostBase = QStringLiteral("Kovra_Host");

template <class T> T entry(void *lib, const char *name) {
    void *p = dlsym(lib, name);
    EXPECT_NE(p, nullptr) << name;
    return reinterpret_cast<T>(p);
}

// The library's copy is gone from the process once dlclose returns: its start-up runs again on the
// next load, as on the first.
bool loaded() {
    void *lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (lib) dlclose(lib);
    return lib != nullptr;
}

TEST(LibraryReload, LoadReadAndFreeThreeTimesInOneProcess) {
    kf::testsupport::ensureApplication(); // the host's QApplication, before the library loads
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    kf::host::HostDatabaseOptions options;
    options.connectionName = QStringLiteral("reload");
    options.path = dir.filePath(QStringLiteral("demo.db"));
    options.remittanceDirectory = dir.path() + QLatin1Char('/');
    QSqlDatabase db = kf::host::CreateHostDatabase(options);
    kf::db::Database hostBase;
    hostBase.SetDatabaseName(kHostBase);
    hostBase.AttachHandle(db);

    // What the host's QApplication holds: the host's own objects stay, and what an unloaded copy leaves
    // there (a filter of its own, run by every event) does not pile up.
    const QObjectList hostObjects = qApp->children();
    QObjectList afterFirstCycle;
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        kf::host::WriteSessionParameters(db, {{QStringLiteral("USER NAME"), QStringLiteral("KOVRA")},
                                              {QStringLiteral("LANGUAGE"), QStringLiteral("1")}});
        void *lib = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib, nullptr) << dlerror();
        entry<kovrafin::DBSyncProc>(lib, "DBSync")(nullptr, &db, nullptr);
        {
            kf::hostapp::TF_Processar_Retorno tela(kHostBase);
            tela.Edit2->SetText(kReturn);
            kovrafin::TF_Processar_Retorno *variable = &tela;
            entry<kovrafin::ProcessarRetornoProc>(lib, "ex_processar_retorno_bradesco")(&variable);
            // The demo return's five recognised lines, the first of them item 2901 of title NF 2901.
            EXPECT_EQ(tela.Label8->Caption(), QStringLiteral("Confirmação de Pagamentos"));
            EXPECT_TRUE(tela.BotaoProcessar->Enabled());
            kf::db::Query &retorno = *tela.Q_Retorno;
            EXPECT_EQ(retorno.RecordCount(), 5);
            retorno.First();
            EXPECT_EQ(retorno.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString(),
                      QStringLiteral("000000000002901"));
            EXPECT_EQ(retorno.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("NF 2901"));
            EXPECT_EQ(retorno.FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("OK"));
        }
        entry<kovrafin::LibExitProc>(lib, "LibExit")();
        ASSERT_EQ(dlclose(lib), 0) << dlerror();
        EXPECT_FALSE(loaded()) << "the library stayed in the process after dlclose";
        const QObjectList objects = qApp->children();
        for (QObject *object : hostObjects) EXPECT_TRUE(objects.contains(object)) << "the host lost an object";
        if (cycle == 1) afterFirstCycle = objects;
        EXPECT_EQ(objects, afterFirstCycle);
    }
    hostBase.Detach();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(options.connectionName);
}

} // namespace
