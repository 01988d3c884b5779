#pragma once
// The two ways the remittance benchmarks write the same lines: as the frame writes them (blocks of
// 128 KiB through the remittance text file) and as plain QFile writing of the same bytes.

#include "platform/rtl/TextFile.h"

#include <QFile>
#include <QStringEncoder>
#include <QStringList>

namespace kf::bench {

inline void escreveComoOFrame(const QString &caminho, const QStringList &linhas) {
    rtl::TextFileWriter w(caminho);
    QString bloco;
    for (const QString &l : linhas) {
        bloco += l;
        bloco += QLatin1String("\r\n");
        if (bloco.size() >= 128 * 1024) {
            w.Write(bloco);
            bloco.clear();
        }
    }
    w.Write(bloco);
    w.Close();
}

inline void escreveComQFile(const QString &caminho, const QStringList &linhas) {
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    QStringEncoder encoder("windows-1252");
    for (const QString &l : linhas) {
        f.write(encoder.encode(l));
        f.write("\r\n", 2);
    }
    f.close();
}

} // namespace kf::bench
