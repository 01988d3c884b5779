// kovra-host: stands in for the host application. It opens (or creates, with the demo data) its
// database, writes the "*BDE*" session rows, loads libkovrafin.so, hands its connection over with
// DBSync, runs the entry point a subcommand names and calls LibExit before unloading.
//
//   kovra-host [--db FILE] [--lib FILE] [sync]
//
// Without a display the library's dialogs are printed on standard output.
// host
#include "forms/PrintingDialogs.h"
#include "host/HostDatabase.h"
// library
#include "kovrafin/kovrafin.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <dlfcn.h>
#include <exception>

namespace {

struct Options {
    QString database = QStringLiteral("kovra-demo.db");
    QString library;
    QString command = QStringLiteral("sync");
};

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString defaultLibrary() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/libkovrafin.so");
    if (QFileInfo::exists(beside))
        return beside;
#ifdef KOVRAFIN_BUILT_LIBRARY
    if (QFileInfo::exists(QStringLiteral(KOVRAFIN_BUILT_LIBRARY)))
        return QStringLiteral(KOVRAFIN_BUILT_LIBRARY);
#endif
    return QStringLiteral("libkovrafin.so");
}

template <class T> T entry(void *lib, const char *name) {
    void *p = dlsym(lib, name);
    if (!p)
        throw std::runtime_error(std::string("entry point missing: ") + name);
    return reinterpret_cast<T>(p);
}

int run(const Options &options, bool headless) {
    QTextStream err(stderr);
    const bool isNew = !QFileInfo::exists(options.database);
    kf::host::HostDatabaseOptions dbOptions;
    dbOptions.path = options.database;
    dbOptions.demo = isNew ? kf::host::DemoData::Yes : kf::host::DemoData::No;
    QSqlDatabase db = kf::host::CreateHostDatabase(dbOptions);
    kf::host::WriteSessionParameters(db, {{QStringLiteral("SERVER NAME"), options.database},
                                          {QStringLiteral("USER NAME"), QStringLiteral("KOVRA")},
                                          {QStringLiteral("LANGUAGE"), QStringLiteral("1")},
                                          {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1")}});

    const QString libraryPath = options.library.isEmpty() ? defaultLibrary() : options.library;
    void *lib = dlopen(libraryPath.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        err << "kovra-host: " << dlerror() << Qt::endl;
        return 2;
    }
    int status = 0;
    try {
        if (headless)
            entry<kovrafin::SetDialogServiceProc>(lib, "kovrafin_SetDialogService")(new kf::hostapp::PrintingDialogs);
        entry<kovrafin::DBSyncProc>(lib, "DBSync")(nullptr, &db, nullptr);
        if (options.command == QLatin1String("sync")) {
            QTextStream(stdout) << "DBSync: " << options.database << Qt::endl;
        } else {
            // Subcommands that build the host's send-payment, return-processing and trade-bill forms
            // join here with the entry points they call.
            err << "kovra-host: unknown command " << options.command << Qt::endl;
            status = 1;
        }
    } catch (const kf::rtl::EAbort &) {
        status = 1;
    } catch (const kf::rtl::Exception &e) {
        err << "kovra-host: " << e.Message() << Qt::endl;
        status = 1;
    } catch (const std::exception &e) {
        err << "kovra-host: " << e.what() << Qt::endl;
        status = 1;
    }
    if (void *exit = dlsym(lib, "LibExit"))
        reinterpret_cast<kovrafin::LibExitProc>(exit)();
    dlclose(lib);
    return status;
}

} // namespace

int main(int argc, char **argv) {
    const bool headless = !hasDisplay();
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // before the library loads, so it builds its forms at once

    Options options;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--db") && i + 1 < args.size())
            options.database = args[++i];
        else if (args[i] == QLatin1String("--lib") && i + 1 < args.size())
            options.library = args[++i];
        else if (!args[i].startsWith(QLatin1String("--")))
            options.command = args[i];
        else {
            QTextStream(stderr) << "usage: kovra-host [--db FILE] [--lib FILE] [sync]" << Qt::endl;
            return 1;
        }
    }
    try {
        return run(options, headless);
    } catch (const kf::rtl::Exception &e) {
        QTextStream(stderr) << "kovra-host: " << e.Message() << Qt::endl;
        return 1;
    }
}
