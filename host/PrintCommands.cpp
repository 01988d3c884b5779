/*
 * Runs the printing of slips and trade bills through a library loaded at run time, then reports
 * what came of it. Both commands take one path: arguments are checked, PrinterFolder settles the
 * output, PrinterFiles takes a snapshot, a named database component and a form are built, and an
 * entry point looked up by name is called. Afterwards the folder is compared with the snapshot and
 * the demo titles are read back from the database. The snapshot must precede the call, and the
 * component must exist before the form that is given its name.
 */
#include "PrintCommands.h"

// host
#include "forms/U_Boletos_Nota_Saida.h"
#include "forms/U_Nota_Faturada.h"
#include "host/schema/Receivables.h"
// library
#include "kovrafin/kovrafin.h"
// platform
#include "platform/db/Database.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/textprint/RawPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTextStream>
#include <dlfcn.h>
#include <stdexcept>

namespace kf::hostapp {

namespace {

// HostBase gives its component this name and both forms receive it, so the two sides must share
// the constant.
const QString kHostBase = QStringLiteral("Kovra_Host_Impressao");

// T must match the function's real signature, since the cast checks nothing; a missing symbol
// raises here instead of being called as a null pointer.
template <class T> T entryPoint(void *library, const char *name) {
    void *p = dlsym(library, name);
    if (!p) throw std::runtime_error(std::string("entry point missing: ") + name);
    return reinterpret_cast<T>(p);
}

// The host's database component its forms run on, for the length of one command.
struct HostBase {
    explicit HostBase(QSqlDatabase &db) {
        base.SetDatabaseName(kHostBase);
        base.AttachHandle(db);
    }
    db::Database base;
};

// Pasted into other statements as a subselect, after IN and after FROM, so it must stay a single
// column with no closing semicolon.
const char *const kDemoTitles = "SELECT SEQUENCIAL_TITULO_RECEBER FROM KOVRA_FIN.TITULO_RECEBER"
                                " WHERE SEQUENCIAL_NOTA_SAIDA IN (1, 2) ORDER BY SEQUENCIAL_TITULO_RECEBER";

} // namespace

bool PrintsOnTextPrinter(const QString &command) {
    return command == QLatin1String("boletos") || command == QLatin1String("duplicatas") ||
           command == QLatin1String("cheques");
}

// The printer's folder beside the database, unless the environment names an output (set but empty:
// the spooler).
QString PrinterFolder(const QString &databasePath) {
    if (qEnvironmentVariableIsSet(textprint::kOutputVariable)) {
        const textprint::PrinterOutput output = textprint::CurrentOutput();
        return output.kind == textprint::PrinterOutput::Kind::Folder ? output.path : QString();
    }
    const QString folder = QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("impressao"));
    QDir().mkpath(folder);
    // Set for the whole process, so a later call finds the variable and takes the branch above.
    qputenv(textprint::kOutputVariable, folder.toLocal8Bit());
    return folder;
}

QStringList PrinterFiles(const QString &folder) {
    QStringList out;
    // QDir reads an empty path as the current directory, so without this return the spooler case
    // would list unrelated files.
    if (folder.isEmpty()) return out;
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) out << QDir(folder).filePath(name);
    return out;
}

// Compares full paths, so before must come from PrinterFiles with the same folder text; a file
// rewritten under a name already in before is not listed.
void PrintNewFiles(const QStringList &before, const QString &folder) {
    QTextStream out(stdout);
    for (const QString &f : PrinterFiles(folder))
        if (!before.contains(f)) out << "Impresso: " << f << Qt::endl;
}

const QStringList &BoletoForms() {
    static const QStringList forms = {QStringLiteral("brasil"), QStringLiteral("bradesco"), QStringLiteral("credinosp"),
                                      QStringLiteral("real"), QStringLiteral("morquel")};
    return forms;
}

int Boletos(void *library, QSqlDatabase &db, const QString &databasePath, const QStringList &arguments) {
    const QStringList &forms = BoletoForms();
    // Parallel to BoletoForms: the position of FORM there picks the entry here, so "bradesco", at
    // 1, takes the second name. A form added to one list needs its entry at the same place in the
    // other.
    static const char *const entries[] = {
        "ex_imprime_boletos_nota_saida_banco_do_brasil", "ex_imprime_boletos_nota_saida_bradesco",
        "ex_imprime_boletos_nota_saida_credinosp", "ex_imprime_boletos_nota_saida_real", "ex_impressao_boleto_morquel"};
    // No argument and an unknown form both end as -1, so the one test below refuses either before
    // anything is touched.
    const qsizetype form = arguments.isEmpty() ? -1 : forms.indexOf(arguments.front());
    if (form < 0) throw std::runtime_error("boletos: FORM is one of brasil, bradesco, credinosp, real, morquel");
    // The first slip number is a whole number from 1 up: "inf", "1.5" or "-5" would print as Inf or be
    // rounded or go below the first slip, and nothing is printed or recorded for them.
    qlonglong first = 1;
    if (arguments.size() > 1) {
        bool ok = false;
        first = arguments[1].toLongLong(&ok, 10);
        if (!ok || first < 1)
            throw std::runtime_error(
                "usage: kovra-host boletos FORM [FIRST], FIRST the first slip number, a whole number from 1 up");
    }
    const QString folder = PrinterFolder(databasePath);
    const QStringList before = PrinterFiles(folder);

    // Declared before the form so that it is destroyed after it.
    HostBase host(db);
    BoletosNotaSaida boletos(kHostBase, double(first));
    // The entry point takes the addresses of these pointers, hence named locals rather than
    // temporaries.
    kovrafin::TDataSetVariable dados = &boletos.dados();
    kovrafin::TRDprintVariable rdprint = &boletos.rdprint();
    entryPoint<kovrafin::ImprimeBoletosProc>(library, entries[form])(&dados, &rdprint);

    QTextStream out(stdout);
    PrintNewFiles(before, folder);
    QSqlQuery q = db::oracle::Run(
        db, QStringLiteral("SELECT NUMERO_TITULO, NUMERO_TITULO_BANCO FROM KOVRA_FIN.TITULO_RECEBER"
                           " WHERE SEQUENCIAL_TITULO_RECEBER IN (%1) AND NUMERO_TITULO_BANCO IS NOT NULL"
                           " ORDER BY SEQUENCIAL_TITULO_RECEBER")
                .arg(QLatin1String(kDemoTitles)));
    while (q.next()) out << "Título " << q.value(0).toString() << ": boleto " << q.value(1).toLongLong() << Qt::endl;
    return 0;
}

int Duplicatas(void *library, QSqlDatabase &db, const QString &databasePath, const QStringList &arguments) {
    // value(0) gives an empty string when there is no argument, which the test below refuses like
    // any unknown variant.
    const QString variant = arguments.value(0);
    if (variant != QLatin1String("fandrowick") && variant != QLatin1String("tolvereth"))
        throw std::runtime_error("duplicatas: fandrowick or tolvereth");
    const QString folder = PrinterFolder(databasePath);
    const QStringList before = PrinterFiles(folder);

    // The host's invoice screen: the demo invoices selected, and their titles.
    db::oracle::Run(db, QStringLiteral("DELETE FROM KOVRA.CLAUSULA_IN WHERE CHAVE IN (0, 2)"));
    // CHAVE tells the two selections apart: 0 holds invoices, 2 holds titles. Both were emptied
    // just before, so a second run does not list invoice 1 twice.
    db::oracle::Run(db, QStringLiteral("INSERT INTO KOVRA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA"
                                       " FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (1, 2)"));
    db::oracle::Run(db,
                    QStringLiteral("INSERT INTO KOVRA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 2, SEQUENCIAL_TITULO_RECEBER"
                                   " FROM (%1)")
                        .arg(QLatin1String(kDemoTitles)));

    HostBase host(db);
    TF_Nota_Faturada form(kHostBase);
    // The entry point takes the address of a base-class pointer, so the form is first converted to
    // its base here.
    kovrafin::TF_Duplicata *variable = &form;
    const char *entry = variant == QLatin1String("fandrowick") ? "ex_impressao_duplicata_fandrowick"
                                                               : "ex_impressao_duplicata_tolvereth";
    entryPoint<kovrafin::ImpressaoDuplicataProc>(library, entry)(&variable);

    QTextStream out(stdout);
    if (variant == QLatin1String("fandrowick"))
        out << "Arquivo: " << textprint::RawFilePath(QStringLiteral("Dup.txt")) << Qt::endl;
    PrintNewFiles(before, folder);
    QSqlQuery q =
        db::oracle::Run(db, QStringLiteral("SELECT NUMERO_TITULO FROM KOVRA_FIN.TITULO_RECEBER"
                                           " WHERE SEQUENCIAL_TITULO_RECEBER IN (%1) AND SITUACAO_DUPLICATA = 'I'"
                                           " ORDER BY SEQUENCIAL_TITULO_RECEBER")
                                .arg(QLatin1String(kDemoTitles)));
    while (q.next()) out << "Título " << q.value(0).toString() << ": impresso" << Qt::endl;
    return 0;
}

} // namespace kf::hostapp
