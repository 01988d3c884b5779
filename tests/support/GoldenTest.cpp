// The golden-file helper: it names the first difference, writes a golden file only when there is none,
// and never writes one that exists.
#include "support/Golden.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kf::testsupport::FirstDifference;
using kf::testsupport::MatchesGolden;

QByteArray readFile(const QString &path) {
    QFile f(path);
    // An unreadable file gives a text of its own, so it cannot be mistaken for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    // ASSERT_TRUE needs a function returning void, and its failure leaves this helper only, not
    // the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Holds KF_WRITE_GOLDEN set or unset for the length of a test. The destructor leaves it unset,
// whatever it was before.
class WriteGolden {
public:
    explicit WriteGolden(bool on) {
        if (on)
            qputenv("KF_WRITE_GOLDEN", "1");
        else
            qunsetenv("KF_WRITE_GOLDEN");
    }
    ~WriteGolden() { qunsetenv("KF_WRITE_GOLDEN"); }
};

TEST(Golden, FirstDifferenceNamesLineAndColumn) {
    struct Case {
        const char *name, *a, *b, *expected;
    } cases[] = {
        {"equal", "abc\r\ndef\r\n", "abc\r\ndef\r\n", ""},
        {"first byte", "abc", "xbc", "line 1, column 1"},
        {"second line, third column", "abc\r\ndef\r\n", "abc\r\ndeX\r\n", "line 2, column 3"},
        {"a line cut short", "abc\r\ndef\r\n", "abc\r\nde", "line 2, column 3"},
        {"a line more", "abc\n", "abc\nd", "line 2, column 1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstDifference(c.a, c.b).toStdString(), c.expected);
    }
}

TEST(Golden, ADifferenceFailsNamingTheFileAndThePlace) {
    QTemporaryDir dir;
    const QString path = dir.filePath("A.REM");
    writeFile(path, "0HEADER\r\n1DETAIL 01\r\n");
    // Unsets the variable even when the whole run has it set; otherwise the check of missing.REM
    // would create that file.
    WriteGolden off(false);
    EXPECT_TRUE(MatchesGolden("0HEADER\r\n1DETAIL 01\r\n", path));
    const ::testing::AssertionResult r = MatchesGolden("0HEADER\r\n1DETAIL 02\r\n", path);
    ASSERT_FALSE(r);
    // The last digit is the tenth character of "1DETAIL 01", hence column 10.
    EXPECT_NE(std::string(r.message()).find("A.REM differs at line 2, column 10"), std::string::npos) << r.message();
    EXPECT_FALSE(MatchesGolden("x", dir.filePath("missing.REM")));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.REM"))) << "nothing is written without KF_WRITE_GOLDEN";
}

TEST(Golden, WritingWritesANewFileOnlyAndNeverOneThatExists) {
    QTemporaryDir dir;
    WriteGolden on(true);
    const QString fresh = dir.filePath("NEW.REM");
    // Passes because the file just written from these bytes is read back and compared.
    EXPECT_TRUE(MatchesGolden("new bytes\r\n", fresh));
    EXPECT_EQ(readFile(fresh), "new bytes\r\n");

    const QString kept = dir.filePath("OLD.REM");
    writeFile(kept, "old bytes\r\n");
    EXPECT_FALSE(MatchesGolden("other bytes\r\n", kept));
    EXPECT_EQ(readFile(kept), "old bytes\r\n") << "an existing golden file is never written again";
}

} // namespace
