#pragma once
// A written remittance file as its lines, each checked for its CR LF ending and given without it.

#include "support/Golden.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <gtest/gtest.h>

namespace kf::remittance::testing {

inline QList<QByteArray> linhasCrLf(const QByteArray &bytes) {
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
    for (QByteArray &x : l) {
        EXPECT_TRUE(x.endsWith('\r'));
        x.chop(1);
    }
    return l;
}

// The field at a 1-based position.
inline QByteArray pos(const QByteArray &linha, int inicio, int tamanho) { return linha.mid(inicio - 1, tamanho); }
// The positions from inicio to fim, both 1-based and included, as a layout table gives them (001-003).
inline QByteArray faixa(const QByteArray &linha, int inicio, int fim) {
    return linha.mid(inicio - 1, fim - inicio + 1);
}
// The text space-filled to n.
inline QByteArray pad(const QByteArray &texto, int n) { return texto + QByteArray(n - texto.size(), ' '); }

// The golden file of tests/remittance/golden compared byte for byte (support/Golden.h).
inline void comparaGolden(const QByteArray &bytes, const char *nome) {
    kf::testsupport::compareWithGolden(bytes,
                                       QStringLiteral(KF_SOURCE_DIR "/tests/remittance/golden/") + QLatin1String(nome));
}

} // namespace kf::remittance::testing
