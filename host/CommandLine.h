#pragma once
// kovra-host's command line: its options, its commands with their arguments, and the help that lists
// them. The whole line is checked before anything runs, so a wrong one writes nothing.

#include <QDate>
#include <QString>
#include <QStringList>

namespace kf::hostapp {

struct Options {
    QString database = QStringLiteral("kovra-demo.db");
    QString library;
    QString reports;
    QDate today; // null: the system clock
    QString command = QStringLiteral("sync");
    QStringList arguments;
};

struct CommandLine {
    enum class Kind { Run, Help, Refused };
    Kind kind = Kind::Run;
    Options options;
    QString refusal; // Refused: what was wrong, for standard error
};

// The arguments after the program's name.
CommandLine ReadCommandLine(const QStringList &arguments);

// The usage line, the options and the commands, a line each.
QString HelpText();

// The readers `retorno` reaches, by the suffix of their entry point.
const QStringList &ReturnReaders();

} // namespace kf::hostapp
