// kovra-host: stands in for the host application. It opens (or creates, with the demo data) its
// database, writes the "*BDE*" session rows, loads libkovrafin.so, hands its connection over with
// DBSync, runs the entry point a subcommand names and calls LibExit before unloading.
//
//   kovra-host [--db FILE] [--lib FILE] [--reports DIR] [--today YYYY-MM-DD] [COMMAND [ARGUMENTS]]
//
// The commands and their arguments are the table of CommandLine.cpp (kovra-host --help); the line is
// checked whole before the database is opened. The long headless walkthroughs are in the command's
// own header (TitulosCommand.h, RecibosCommand.h, ChequesCommand.h, ModalidadesCommand.h).
//
// send: sends an electronic payment (the clean demo Bradesco batch unless PAYMENT names another)
// through its bank's remittance entry point, then prints the written file's path and first lines.
// Without a display, or on the offscreen or minimal platform that nobody sees, the library's dialogs
// are printed on standard output and its report previews are written as PDF files into the reports
// folder (default: "relatorios" beside the database).
//
// retorno: reads each return file in turn on one return screen over the host database, through the
// reader of its bank (ReturnReaders()), and prints after each
// the caption of Label8, TipoRetorno, whether BotaoProcessar is enabled and the rows of Q_Retorno.
// Nothing is applied.
//
// --today: the run's clock, the host's and the library's, starts at noon of that day and runs on from
// there, so the demo data made and every date printed are the same whenever the run starts.
//
// Exit status: 0 done, 1 an error, 3 the library refused the run after showing why, 4 the run ended
// without recording a file (the written-file check refused it, or there was nothing to write).
// host
#include "ChequesCommand.h"
#include "CommandLine.h"
#include "Generators.h"
#include "ModalidadesCommand.h"
#include "PrintCommands.h"
#include "RecibosCommand.h"
#include "TitulosCommand.h"
#include "WindowTexts.h"
#include "forms/PdfPreviewDialogs.h"
#include "forms/U_Enviar_Pagamento_Banco.h"
#include "forms/U_Enviar_Pagamento_Banco_Senha.h"
#include "forms/U_Processar_Retorno.h"
#include "host/HostDatabase.h"
#include "host/schema/DemoData.h"
// library
#include "kovrafin/kovrafin.h"
// platform
#include "platform/db/Database.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextStream>
#include <algorithm>
#include <csignal>
#include <dlfcn.h>
#include <exception>

namespace {

constexpr int kRefused = 3;
constexpr int kNothingRecorded = 4;

using kf::hostapp::Options;

// A platform is named, or a display is there to show the windows on.
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The offscreen and minimal platforms draw where nobody sees: there a modal dialog would wait for an
// answer no one can give, so the host answers it as it does without a display.
bool headlessPlatform() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

QString defaultLibrary() {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/libkovrafin.so");
    if (QFileInfo::exists(beside)) return beside;
#ifdef KOVRAFIN_BUILT_LIBRARY
    if (QFileInfo::exists(QStringLiteral(KOVRAFIN_BUILT_LIBRARY))) return QStringLiteral(KOVRAFIN_BUILT_LIBRARY);
#endif
    return QStringLiteral("libkovrafin.so");
}

template <class T> T entry(void *lib, const char *name) {
    void *p = dlsym(lib, name);
    if (!p) throw std::runtime_error(std::string("entry point missing: ") + name);
    return reinterpret_cast<T>(p);
}

using kf::hostapp::Generator;

// The pinned day: noon of it when the run starts, the time running on from there.
void pinClock(const QDate &today) {
    const kf::rtl::TDateTime start = kf::rtl::FromQDate(today) + 0.5;
    QElapsedTimer running;
    running.start();
    kf::rtl::setClock([start, running] { return start + double(running.elapsed()) / kf::rtl::kMillisecondsPerDay; });
}

// The clock the library is handed: the host's own.
double hostClock() { return kf::rtl::Now(); }

// The database component the host's forms run their queries on.
const QString kHostBase = QStringLiteral("Kovra_Host");

// The first lines of the written file, as they are on disk (Windows-1252).
void printFirstLines(const QString &path, int count) {
    QTextStream out(stdout);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out << "kovra-host: " << path << " cannot be read" << Qt::endl;
        return;
    }
    for (int i = 0; i < count && !file.atEnd(); ++i) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
        out << QStringDecoder("windows-1252").decode(line) << Qt::endl;
    }
}

// A folder setting and a file name joined as paths, whether or not the setting ends with "/".
QString joinPath(const QString &folder, const QString &name) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

// Sends one payment as the host's send-payment screen does: empties the remittance log, builds its
// two forms over the host database and calls the generator of the paying bank.
int send(void *lib, QSqlDatabase &db, const Options &options, bool headless) {
    QTextStream out(stdout);
    double payment = kf::host::demo::kPagamentoBradesco;
    if (!options.arguments.isEmpty()) {
        bool ok = false;
        payment = options.arguments.front().toDouble(&ok);
        if (!ok) throw std::runtime_error("send: PAYMENT is the number of an electronic payment");
    }
    kf::db::oracle::Run(db, QStringLiteral("DELETE KOVRA_FIN.LOG_REMESSA_PAGFOR"));

    kf::db::Database hostBase;
    hostBase.SetDatabaseName(kHostBase);
    hostBase.AttachHandle(db);
    kf::hostapp::TF_Enviar_Pagamento_Banco envio(kHostBase, payment);
    if (envio.Q_Pagamento->IsEmpty())
        throw std::runtime_error("send: no electronic payment " + QString::number(payment).toStdString());
    const qint64 bank = envio.Q_Pagamento->FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
    const QString layout = envio.Q_Pagamento->FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
    const Generator *generator = kf::hostapp::GeneratorOf(bank, layout);
    if (!generator)
        throw std::runtime_error("send: no generator for bank " + std::to_string(bank) + " " + layout.toStdString());

    kf::hostapp::TF_Enviar_Pagamento_Banco_Senha senha;
    if (headless)
        senha.dialogo().Escolhe = [&out](QString &fileName) {
            out << "[Abrir arquivo] " << fileName << " (cancelado)" << Qt::endl;
            return false;
        };

    out << "Pagamento " << payment << ": " << envio.Q_Pagamento->FieldByName(QStringLiteral("NOME_BANCO")).AsString()
        << " " << layout << Qt::endl;
    const QString before = envio.Q_Pagamento->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    kovrafin::TF_Enviar_Pagamento_Banco *variable = &envio;
    entry<kovrafin::GeraPagamentoProc>(lib, generator->entryPoint)(&variable, &senha);

    // A recorded file gives the payment a new name, since the day sequence moves on: the same name
    // means nothing was recorded (a file that failed its check, a batch without items), unless the
    // user picked the payment's own earlier file in the dialog.
    envio.Q_Pagamento->Close();
    envio.Q_Pagamento->Open();
    const QString name = envio.Q_Pagamento->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString();
    if (name.isEmpty() || name == before) {
        out << "Nenhum arquivo registrado: o arquivo gravado foi recusado na conferência ou não havia o que "
               "gravar."
            << Qt::endl;
        return kNothingRecorded;
    }
    // The name as built, unless the user picked another file in the dialog.
    const QString path =
        senha.dialogo().Escolhido.isEmpty()
            ? joinPath(envio.Q_Parametro->FieldByName(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA")).AsString(),
                       name + QLatin1String(generator->extension))
            : senha.dialogo().Escolhido;
    out << "Arquivo: " << path << Qt::endl;
    printFirstLines(path, 3);
    return 0;
}

void printReturnScreen(kf::hostapp::TF_Processar_Retorno &tela) {
    QTextStream out(stdout);
    out << "Label8: " << tela.Label8->Caption() << Qt::endl;
    out << "TipoRetorno: " << tela.TipoRetorno << Qt::endl;
    out << "BotaoProcessar: " << (tela.BotaoProcessar->Enabled() ? "habilitado" : "desabilitado") << Qt::endl;
    kf::db::Query &retorno = *tela.Q_Retorno;
    if (!retorno.Active()) return;
    if (retorno.State() != kf::db::DataSetState::Browse) retorno.Cancel();
    for (retorno.First(); !retorno.Eof(); retorno.Next()) {
        QStringList campos;
        for (int i = 0; i < retorno.FieldCount(); ++i) {
            const kf::db::Field &f = retorno.Fields(i);
            if (!f.IsNull()) campos << f.FieldName() + QLatin1Char('=') + f.AsString();
        }
        out << "Linha: " << campos.join(QLatin1String("; ")) << Qt::endl;
    }
}

// Reads return files as a user does on the host's return screen: one screen, each file named in
// Edit2 in turn and read by its bank's entry point. The screen is printed after each file, and after
// a file that fails.
int retorno(void *lib, QSqlDatabase &db, const Options &options) {
    if (options.arguments.isEmpty() || options.arguments.size() % 2 != 0)
        throw std::runtime_error("retorno: BANCO ARQUIVO [BANCO ARQUIVO ...]");
    kf::db::Database hostBase;
    hostBase.SetDatabaseName(kHostBase);
    hostBase.AttachHandle(db);
    kf::hostapp::TF_Processar_Retorno tela(kHostBase);
    QTextStream out(stdout);
    for (qsizetype i = 0; i < options.arguments.size(); i += 2) {
        const QString banco = options.arguments[i];
        if (!kf::hostapp::ReturnReaders().contains(banco))
            throw std::runtime_error("retorno: no reader for " + banco.toStdString());
        const auto leitor =
            entry<kovrafin::ProcessarRetornoProc>(lib, ("ex_processar_retorno_" + banco.toStdString()).c_str());
        out << "Retorno " << banco << ": " << options.arguments[i + 1] << Qt::endl;
        tela.Edit2->SetText(options.arguments[i + 1]);
        kovrafin::TF_Processar_Retorno *variable = &tela;
        try {
            leitor(&variable);
        } catch (const kf::rtl::EAbort &) {
            printReturnScreen(tela);
            out << "Retorno recusado." << Qt::endl;
            return kRefused;
        } catch (...) {
            printReturnScreen(tela);
            throw;
        }
        printReturnScreen(tela);
    }
    return 0;
}

// The host database, made with the demo data when it is new, with the session rows written and the
// default company logged in.
QSqlDatabase openDatabase(const Options &options) {
    const bool isNew = !QFileInfo::exists(options.database);
    kf::host::HostDatabaseOptions dbOptions;
    dbOptions.path = options.database;
    dbOptions.demo = isNew ? kf::host::DemoData::Yes : kf::host::DemoData::No;
    // The demo accounts write their files beside the database.
    const QDir beside = QFileInfo(options.database).absoluteDir();
    if (isNew && beside.mkpath(QStringLiteral("remessa")))
        dbOptions.remittanceDirectory = beside.filePath(QStringLiteral("remessa")) + QLatin1Char('/');
    QSqlDatabase db = kf::host::CreateHostDatabase(dbOptions);
    kf::host::WriteSessionParameters(db,
                                     {{QStringLiteral("SERVER NAME"), options.database},
                                      {QStringLiteral("USER NAME"), QStringLiteral("KOVRA")},
                                      {QStringLiteral("LANGUAGE"), QStringLiteral("1")},
                                      {QStringLiteral("DEFAULT COMPANY"), QString::number(kf::host::demo::kEmpresa)}});
    // Every run logs in to the default company, on a database made now or by an earlier run.
    kf::host::SetSessionCompany(db, kf::host::demo::kEmpresa);
    return db;
}

int run(const Options &options, bool headless) {
    QTextStream err(stderr);
    if (options.today.isValid()) pinClock(options.today); // before the demo data takes its dates from it
    kf::host::RefuseEarlierLayout(options.database);      // before anything is written beside it

    // The library before the database: a file that is no library is refused before anything is made.
    const QString libraryPath = options.library.isEmpty() ? defaultLibrary() : options.library;
    void *lib = dlopen(libraryPath.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        err << "kovra-host: " << dlerror() << Qt::endl;
        return 2;
    }
    int status = 0;
    const QString reports = options.reports.isEmpty()
                                ? QFileInfo(options.database).absoluteDir().filePath(QStringLiteral("relatorios"))
                                : options.reports;
    QSqlDatabase db;
    try {
        db = openDatabase(options);
        if (headless) {
            auto *dialogs = new kf::hostapp::PdfPreviewDialogs(reports);
            dialogs->SetConfirmPrint(kf::hostapp::PrintsOnTextPrinter(options.command));
            // titulos attaches a file it writes beside the reports.
            if (options.command == QLatin1String("titulos"))
                dialogs->SetOpenFileAnswer(kf::hostapp::TitulosAttachment(reports));
            // The library takes ownership.
            entry<kovrafin::SetDialogServiceProc>(lib, "kovrafin_SetDialogService")(dialogs);
            entry<kovrafin::SetModalDriverProc>(lib, "kovrafin_SetModalDriver")(kf::hostapp::closeModalForm);
        }
        if (options.today.isValid()) entry<kovrafin::SetClockProc>(lib, "kovrafin_SetClock")(hostClock);
        entry<kovrafin::DBSyncProc>(lib, "DBSync")(nullptr, &db, nullptr);
        if (options.command == QLatin1String("sync")) {
            QTextStream(stdout) << "DBSync: " << options.database << Qt::endl;
        } else if (options.command == QLatin1String("send")) {
            status = send(lib, db, options, headless);
        } else if (options.command == QLatin1String("retorno")) {
            status = retorno(lib, db, options);
        } else if (options.command == QLatin1String("boletos")) {
            status = kf::hostapp::Boletos(lib, db, options.database, options.arguments);
        } else if (options.command == QLatin1String("duplicatas")) {
            status = kf::hostapp::Duplicatas(lib, db, options.database, options.arguments);
        } else if (options.command == QLatin1String("titulos")) {
            status = kf::hostapp::Titulos(lib, db, reports, options.arguments, headless);
        } else if (options.command == QLatin1String("modalidades")) {
            status = kf::hostapp::Modalidades(lib, db, reports, options.arguments, headless);
        } else if (options.command == QLatin1String("recibos")) {
            status = kf::hostapp::Recibos(lib, db, reports, options.arguments, headless);
        } else if (options.command == QLatin1String("cheques")) {
            status = kf::hostapp::Cheques(lib, db, options.database, headless);
        } else {
            // Subcommands that build the host's return-processing and trade-bill forms join here
            // with the entry points they call.
            err << "kovra-host: unknown command " << options.command << Qt::endl;
            status = 1;
        }
    } catch (const kf::rtl::EAbort &) {
        QTextStream(stdout) << "Envio recusado." << Qt::endl;
        status = kRefused;
    } catch (const kf::rtl::Exception &e) {
        err << "kovra-host: " << e.Message() << Qt::endl;
        status = 1;
    } catch (const std::exception &e) {
        err << "kovra-host: " << e.what() << Qt::endl;
        status = 1;
    }
    if (void *exit = dlsym(lib, "LibExit")) reinterpret_cast<kovrafin::LibExitProc>(exit)();
    dlclose(lib);
    return status;
}

} // namespace

int main(int argc, char **argv) {
    // A file-size limit fails the write that passes it, which the library tells in its words, instead
    // of killing the host mid-send.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!hasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // before the library loads, so it builds its forms at once
    const bool headless = headlessPlatform();

    const kf::hostapp::CommandLine line = kf::hostapp::ReadCommandLine(QCoreApplication::arguments().mid(1));
    if (line.kind == kf::hostapp::CommandLine::Kind::Help) {
        QTextStream(stdout) << kf::hostapp::HelpText();
        return 0;
    }
    if (line.kind == kf::hostapp::CommandLine::Kind::Refused) {
        QTextStream(stderr) << "kovra-host: " << line.refusal << Qt::endl;
        return 1;
    }
    const Options &options = line.options;
    try {
        return run(options, headless);
    } catch (const kf::rtl::Exception &e) {
        QTextStream(stderr) << "kovra-host: " << e.Message() << Qt::endl;
        return 1;
    }
}
