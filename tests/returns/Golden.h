#pragma once
// Golden files of the slip and trade-bill prints: compared byte for byte; KF_WRITE_GOLDEN=1 writes them.

#include "support/TextPrinterTesting.h"

#include <QFile>
#include <gtest/gtest.h>

namespace kf::returns::testing {

inline void compareWithGolden(const QByteArray &bytes, const QString &name) {
    const QString golden = QStringLiteral(KF_SOURCE_DIR "/tests/returns/golden/") + name;
    if (qEnvironmentVariableIsSet("KF_WRITE_GOLDEN")) {
        QFile g(golden);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(bytes);
    }
    EXPECT_EQ(bytes, kf::testsupport::readAll(golden)) << name.toStdString();
}

} // namespace kf::returns::testing
