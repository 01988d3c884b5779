#pragma once
// Golden files of the slip and trade-bill prints, in tests/returns/golden (support/Golden.h).

#include "support/Golden.h"
#include "support/TextPrinterTesting.h"

namespace kf::returns::testing {

inline void compareWithGolden(const QByteArray &bytes, const QString &name) {
    kf::testsupport::compareWithGolden(bytes, QStringLiteral(KF_SOURCE_DIR "/tests/returns/golden/") + name);
}

} // namespace kf::returns::testing
