#pragma once
// Golden files: a test's output compared byte for byte with a file kept in the tree. A difference
// names the file and the first line and column that differ. With KF_WRITE_GOLDEN set, a golden file
// that does not exist yet is written from the output; one that exists is never written again, so a
// regenerated golden file is a deliberate delete, seen in review.

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace kf::testsupport {

// Whether bytes are the golden file's at path (written first when it is new and KF_WRITE_GOLDEN is set).
::testing::AssertionResult MatchesGolden(const QByteArray &bytes, const QString &path);

// The same as an expectation of the running test.
inline void compareWithGolden(const QByteArray &bytes, const QString &path) { EXPECT_TRUE(MatchesGolden(bytes, path)); }

// Where two texts first differ, 1-based: "line 3, column 17". Lines end at LF; equal texts give "".
QString FirstDifference(const QByteArray &a, const QByteArray &b);

} // namespace kf::testsupport
