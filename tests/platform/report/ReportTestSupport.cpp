/*
 * Gives the report tests what they run on: a Qt application object, the lookups of the in-memory
 * table, and readers for finished PDFs. The application is registered as a GoogleTest environment,
 * so it exists before the first test starts and is gone after the last. The PDF readers go through
 * run, which starts a command line tool and hands back its output.
 */
#include "ReportTestSupport.h"

#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace kf::report::test {

namespace {

// Fonts and painting need the application object; one for the whole test program.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // QGuiApplication keeps references to argc and argv, which must stay valid as long as it
        // lives; hence the statics.
        static int argc = 1;
        static char name[] = "test_report";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

// Initialising this variable registers the environment before main runs the tests. GoogleTest
// takes ownership, so it must not be deleted here.
[[maybe_unused]] const auto *kEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that is not installed, runs over 30 seconds or reports an error gives an empty
    // string, the same as a tool with nothing to say.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QVariant MemoryTable::FieldValue(const QString &field) const {
    const qsizetype column = m_columns.indexOf(field);
    // An unknown column or a position past the last row gives an invalid QVariant. Rows need a
    // value for each column, since the index is not checked against the row.
    if (column < 0 || Eof()) return {};
    return m_rows[m_row][size_t(column)];
}

QString MemoryTable::DisplayFormat(const QString &field) const {
    auto it = m_formats.find(field);
    return it == m_formats.end() ? QString() : it->second;
}

QString pdfText(const QString &path) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QString pdfFonts(const QString &path) { return run(QStringLiteral("pdffonts"), {path}); }

QString pdfInfo(const QString &path, const QString &field) {
    const QStringList lines = run(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n'));
    // The colon is part of the match, so a field must be named in full: "Pages:   3" gives "3"
    // once the padding is trimmed.
    for (const QString &line : lines)
        if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
    return {};
}

} // namespace kf::report::test
