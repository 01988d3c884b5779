/*
 * Turns the words after the program's name into a CommandLine that says run, print the help, or
 * refuse with a reason. ReadCommandLine walks the words once to fill the options, then checks the
 * library path, the command's name and the command's arguments, in that order, and the first
 * problem found is the one reported. Two tables drive both the parsing and the help text: kOptions
 * names the options, and kCommands pairs each command with the check that judges its arguments.
 * The checks only look at the words and at whether files exist, and hand back a message that is
 * empty when all is well.
 */
#include "CommandLine.h"
#include "PrintCommands.h"
#include "RecibosCommand.h"

#include <QFileInfo>
#include <algorithm>

namespace kf::hostapp {

namespace {

using Check = QString (*)(const QString &command, const QStringList &arguments);

struct Command {
    const char *name;
    const char *arguments; // as the help writes them
    const char *summary;
    // Must not be null: ReadCommandLine calls it without a test. It gets the command's name so
    // that a check shared by several commands can name the right one.
    Check check; // what is wrong with the arguments; empty when nothing is
};

struct Option {
    const char *name;
    const char *value;
    const char *summary;
};

// Rows appear in the help in this order. A new option needs its own branch in ReadCommandLine too,
// because the last branch there takes whatever is left as --today. The --help row serves the help
// text; the word itself is handled before this table is searched.
const Option kOptions[] = {
    {"--db", "FILE", "the host database (default kovra-demo.db); a new one gets the demo data, remessa/ beside it"},
    {"--lib", "FILE", "the library (default libkovrafin.so beside the program, else the build's)"},
    {"--reports", "DIR", "where reports and pictures go (default relatorios/ beside the database)"},
    {"--today", "YYYY-MM-DD", "the host's and the library's clocks start at noon of that day"},
    {"--help", "", "prints this (also -h and the command help)"},
};

QString joinedList(const QStringList &names) { return names.join(QLatin1String(", ")); }

// What keeps path from being read as a file of its kind; empty when nothing does.
QString notAFile(const QString &path, const char *kind) {
    const QFileInfo file(path);
    // Asked before isFile, which is also false for a missing path and would have it reported as a
    // folder.
    if (!file.exists()) return QStringLiteral("%1: no such file").arg(path);
    if (!file.isFile()) return QStringLiteral("%1 is a folder, not %2").arg(path, QLatin1String(kind));
    return {};
}

QString noArguments(const QString &command, const QStringList &arguments) {
    if (arguments.isEmpty()) return {};
    return QStringLiteral("%1 takes no arguments, not %2").arg(command, arguments.join(QLatin1Char(' ')));
}

QString atMostOne(const QString &command, const QStringList &arguments, const char *what) {
    if (arguments.size() <= 1) return {};
    // The texts go in through one arg call, since chained calls would also replace a "%3" that
    // stood in the user's own words.
    return QStringLiteral("%1 takes at most one argument, %2; not %3")
        .arg(command, QLatin1String(what), arguments.join(QLatin1Char(' ')));
}

QString checkSend(const QString &command, const QStringList &arguments) {
    if (QString wrong = atMostOne(command, arguments, "PAYMENT"); !wrong.isEmpty()) return wrong;
    // Starts true so that a missing PAYMENT passes; the message below can then read front(), as ok
    // turns false only when there is an argument.
    bool ok = true;
    if (!arguments.isEmpty()) arguments.front().toDouble(&ok);
    if (ok) return {};
    return QStringLiteral("send: PAYMENT is the number of an electronic payment, not %1").arg(arguments.front());
}

// Even positions hold readers and odd ones their files. Readers are judged before the count, so
// "retorno foo" is told that foo is no reader, while "retorno itau a.ret hsbc" passes this loop
// and is refused for its three arguments.
QString checkRetorno(const QString &, const QStringList &arguments) {
    for (qsizetype i = 0; i < arguments.size(); i += 2)
        if (!ReturnReaders().contains(arguments[i]))
            return QStringLiteral("retorno: no reader for %1; BANCO is one of %2")
                .arg(arguments[i], joinedList(ReturnReaders()));
    if (arguments.isEmpty() || arguments.size() % 2 != 0)
        return QStringLiteral("retorno takes BANCO ARQUIVO [BANCO ARQUIVO ...]: each reader with its file");
    // The count is even and not zero by now, so each reader has a file at i + 1. Every path is
    // checked before the command is accepted, so one bad path refuses the whole list.
    for (qsizetype i = 1; i < arguments.size(); i += 2)
        if (const QString wrong = notAFile(arguments[i], "a return file"); !wrong.isEmpty())
            return QStringLiteral("retorno: ") + wrong;
    return {};
}

QString checkBoletos(const QString &, const QStringList &arguments) {
    // The empty test must come first, as front() needs an element.
    if (arguments.isEmpty() || !BoletoForms().contains(arguments.front()))
        return QStringLiteral("boletos: FORM is one of %1").arg(joinedList(BoletoForms()));
    if (arguments.size() > 2)
        return QStringLiteral("boletos takes FORM [FIRST], not %1").arg(arguments.join(QLatin1Char(' ')));
    bool ok = true;
    // Without FIRST the number is 1 and ok stays true. Text that is no decimal number, or one too
    // large for 64 bits, clears ok; "0" and "-3" parse but fail the range test below.
    const qlonglong first = arguments.size() > 1 ? arguments[1].toLongLong(&ok, 10) : 1;
    if (ok && first >= 1) return {};
    return QStringLiteral(
        "usage: kovra-host boletos FORM [FIRST], FIRST the first slip number, a whole number from 1 up");
}

// Exactly one argument, matched with its case. The variants are also spelled out in the command's
// help row, so the two must change together.
QString checkDuplicatas(const QString &, const QStringList &arguments) {
    static const QStringList variants = {QStringLiteral("fandrowick"), QStringLiteral("tolvereth")};
    if (arguments.size() == 1 && variants.contains(arguments.front())) return {};
    return QStringLiteral("duplicatas takes one of %1").arg(joinedList(variants));
}

QString checkTitulos(const QString &command, const QStringList &arguments) {
    return atMostOne(command, arguments, "NUMBER");
}

QString checkRecibos(const QString &command, const QStringList &arguments) {
    if (QString wrong = atMostOne(command, arguments, "LAYOUT"); !wrong.isEmpty()) return wrong;
    if (arguments.isEmpty() || RecibosLayouts().contains(arguments.front())) return {};
    return QStringLiteral("recibos: LAYOUT is one of %1 (none for layout A), not %2")
        .arg(joinedList(RecibosLayouts()), arguments.front());
}

// Stands after the checks because it takes their addresses. The default command in Options,
// "sync", must keep a row here, or a line without a command would be refused as unknown.
const Command kCommands[] = {
    {"sync", "", "the default: loads the library, hands over the database (DBSync) and unloads it", noArguments},
    {"send", "[PAYMENT]", "sends a payment (default 1) through its bank's generator; prints the file written",
     checkSend},
    {"retorno", "BANCO ARQUIVO [BANCO ARQUIVO ...]", "reads return files on the host's return screen; applies nothing",
     checkRetorno},
    {"boletos", "FORM [FIRST]", "prints the demo invoices' slips on FORM from slip number FIRST (default 1)",
     checkBoletos},
    {"duplicatas", "fandrowick|tolvereth", "prints the demo invoices' trade bills", checkDuplicatas},
    {"titulos", "[NUMBER]", "opens the payable-title list; headless, works it and its editor (host/TitulosCommand.h)",
     checkTitulos},
    {"recibos", "[LAYOUT]", "prints the demo's paid titles' receipt in LAYOUT_B to LAYOUT_F (default layout A)",
     checkRecibos},
    {"cheques", "", "the customer cheque print; headless, prints three cheques (host/ChequesCommand.h)", noArguments},
    {"modalidades", "", "works a title's modality tab and editor (host/ModalidadesCommand.h)", noArguments},
    {"help", "", "prints this", noArguments},
};

// Matches the whole name, case included. The pointer leads into the static table, so it stays
// valid; null means no such command.
const Command *commandNamed(const QString &name) {
    for (const Command &c : kCommands)
        if (name == QLatin1String(c.name)) return &c;
    return nullptr;
}

QStringList commandNames() {
    QStringList names;
    for (const Command &c : kCommands) names << QString::fromLatin1(c.name);
    return names;
}

// Starts from a fresh CommandLine, so options read before the refusal are dropped and the defaults
// stand in their place.
CommandLine refused(const QString &why) {
    CommandLine line;
    line.kind = CommandLine::Kind::Refused;
    line.refusal = why;
    return line;
}

} // namespace

const QStringList &ReturnReaders() {
    static const QStringList readers = {
        QStringLiteral("cnab240"),  QStringLiteral("brasil"), QStringLiteral("bradescocnab240"),
        QStringLiteral("real"),     QStringLiteral("itau"),   QStringLiteral("santander"),
        QStringLiteral("bradesco"), QStringLiteral("hsbc"),   QStringLiteral("unibanco"),
        QStringLiteral("safra")};
    return readers;
}

QString HelpText() {
    QString text = QStringLiteral("usage: kovra-host [OPTION ...] [COMMAND [ARGUMENTS]]\noptions:\n");
    // Trimming drops the space left by a row without a value, then the negative width pads on the
    // right: "--db FILE" has 9 characters and gets 17 spaces to fill 26. A longer text would not
    // be cut but would push its summary out of line.
    for (const Option &o : kOptions)
        text += QStringLiteral("  %1 %2\n")
                    .arg(QStringLiteral("%1 %2").arg(QLatin1String(o.name), QLatin1String(o.value)).trimmed(), -26)
                    .arg(QLatin1String(o.summary));
    text += QStringLiteral("commands:\n");
    for (const Command &c : kCommands)
        text += QStringLiteral("  %1 %2\n")
                    .arg(QStringLiteral("%1 %2").arg(QLatin1String(c.name), QLatin1String(c.arguments)).trimmed(), -45)
                    .arg(QLatin1String(c.summary));
    return text;
}

CommandLine ReadCommandLine(const QStringList &args) {
    CommandLine line;
    Options &options = line.options;
    bool commandSeen = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // Ends the reading at once, so later words are not judged, but an earlier mistake has
        // already been refused: "--bad --help" reports --bad.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            line.kind = CommandLine::Kind::Help;
            return line;
        }
        // Options may stand before or after the command. A word with a single dash other than -h
        // is no option, so "send -5" passes "-5" on as the payment.
        if (arg.startsWith(QLatin1String("--"))) {
            const auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                             [&](const Option &o) { return arg == QLatin1String(o.name); });
            if (option == std::end(kOptions))
                return refused(QStringLiteral("unknown option %1 (kovra-host --help lists them)").arg(arg));
            // An empty value names nothing: an empty --db would be SQLite's temporary database.
            if (i + 1 >= args.size() || args[i + 1].startsWith(QLatin1String("--")) || args[i + 1].isEmpty())
                return refused(QStringLiteral("%1 takes a value, %2").arg(arg, QLatin1String(option->value)));
            // Advancing i here keeps the value from being read next as the command. An option
            // given twice keeps its last value.
            const QString value = args[++i];
            if (arg == QLatin1String("--db"))
                options.database = value;
            else if (arg == QLatin1String("--lib"))
                options.library = value;
            else if (arg == QLatin1String("--reports"))
                options.reports = value;
            else {
                // A day that does not exist, such as 2023-02-30, gives an invalid date and is
                // refused.
                options.today = QDate::fromString(value, Qt::ISODate);
                if (!options.today.isValid())
                    return refused(QStringLiteral("--today takes a day as YYYY-MM-DD, not %1").arg(value));
            }
        } else if (!commandSeen) {
            // The first bare word replaces the default command; bare words after it become its
            // arguments, in order.
            options.command = arg;
            commandSeen = true;
        } else {
            options.arguments << arg;
        }
    }
    // Checked only when --lib was given; an empty library stands for the default. The database
    // path gets no such check because a new file is allowed.
    if (!options.library.isEmpty())
        if (const QString wrong = notAFile(options.library, "the library"); !wrong.isEmpty())
            return refused(QStringLiteral("--lib: ") + wrong);
    const Command *command = commandNamed(options.command);
    if (!command)
        return refused(QStringLiteral("unknown command %1; COMMAND is one of %2")
                           .arg(options.command, joinedList(commandNames())));
    if (const QString wrong = command->check(options.command, options.arguments); !wrong.isEmpty())
        return refused(wrong);
    // Comes after the command's own check, so "help sync" is refused for its argument, whereas
    // --help never gets that far.
    if (options.command == QLatin1String("help")) line.kind = CommandLine::Kind::Help;
    return line;
}

} // namespace kf::hostapp
