// The host developers' page states which generator serves which bank and layout: its table holds
// the rows of the host's own table, in order.

#include "Generators.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct Row {
    QString bank, layout, entryPoint, extension;
    bool operator==(const Row &) const = default;
};

// The rows under the header "| bank | layout | entry point | file |", up to the first line that is
// not a row.
QList<Row> pageRows() {
    QFile page(QStringLiteral(KF_SOURCE_DIR "/docs/HOSTS.md"));
    if (!page.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
    const qsizetype header = lines.indexOf(QStringLiteral("| bank | layout | entry point | file |"));
    QList<Row> rows;
    if (header < 0) return rows;
    static const QRegularExpression row(QStringLiteral("^\\| ([^|]+) \\| ([^|]+) \\| `([^`]+)` \\| ([^|]+) \\|$"));
    for (qsizetype i = header + 2; i < lines.size(); ++i) {
        const auto m = row.match(lines[i]);
        if (!m.hasMatch()) break;
        rows.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4)});
    }
    return rows;
}

TEST(HostsPage, TheGeneratorTableIsTheHostsTable) {
    QList<Row> code;
    for (const kf::hostapp::Generator &g : kf::hostapp::Generators())
        code.append({g.bank ? QString::number(g.bank) : QStringLiteral("any other"),
                     g.layout ? QString::fromLatin1(g.layout) : QStringLiteral("any"),
                     QString::fromLatin1(g.entryPoint), QString::fromLatin1(g.extension)});
    const QList<Row> page = pageRows();
    ASSERT_EQ(page.size(), code.size());
    for (qsizetype i = 0; i < code.size(); ++i) {
        SCOPED_TRACE(code[i].entryPoint.toStdString());
        EXPECT_EQ(page[i].bank, code[i].bank);
        EXPECT_EQ(page[i].layout, code[i].layout);
        EXPECT_EQ(page[i].entryPoint, code[i].entryPoint);
        EXPECT_EQ(page[i].extension, code[i].extension);
    }
}

// A few rows read as the layouts give them, so the comparison does not pass on two empty tables.
TEST(HostsPage, TheTableNamesTheBanksLayouts) {
    const QList<Row> page = pageRows();
    ASSERT_GE(page.size(), 11);
    EXPECT_EQ(page[0], (Row{"237", "CNAB 500", "ex_gera_pagamento_eletronico_bradesco", ".REM"}));
    EXPECT_EQ(page[5], (Row{"33", "CNAB 240", "ex_gera_pagamento_eletronico_santander", ".TXT"}));
    EXPECT_EQ(page[10], (Row{"any other", "CNAB 240", "ex_gera_pagamento_eletronico_cnab240", ".REM"}));
}

} // namespace
