#pragma once
// What the remittance benchmarks share: messages printed, the frame's first steps timed one by
// one, and the two ways of writing the same lines: as the frame writes them (blocks of 128 KiB
// through the remittance text file) and as plain QFile writing of the same bytes.

#include "platform/rtl/TextFile.h"
#include "remittance/engine/FrameRemessa.h"

#include <QFile>
#include <QStringEncoder>
#include <QStringList>

#include <chrono>
#include <cstdio>

namespace kf::bench {

inline double seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

class Impressas : public remittance::Mensagens {
public:
    void Mostra(remittance::TipoMensagem, const QString &texto) override {
        std::printf("  message: %s\n", qPrintable(texto));
    }
};

// IniciaEnvio to CriaArquivo on the frame, each step's time printed on one line left open.
inline void etapasAteONome(remittance::FrameRemessa &frame) {
    auto t = std::chrono::steady_clock::now();
    frame.IniciaEnvio();
    frame.AbreConsultaItens();
    std::printf("  item query %.3f s", seconds(t));
    t = std::chrono::steady_clock::now();
    frame.ValidaItens();
    std::printf(", pre-check %.3f s", seconds(t));
    t = std::chrono::steady_clock::now();
    frame.RecusaComInconsistencias();
    frame.CriaArquivo();
    std::printf(", gate and name %.3f s", seconds(t));
}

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

// Lines already in the code page, in the frame's blocks.
inline void escreveComoOFrame(const QString &caminho, const QList<QByteArray> &linhas) {
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    QByteArray bloco;
    for (const QByteArray &l : linhas) {
        bloco += l;
        bloco += "\r\n";
        if (bloco.size() >= 128 * 1024) {
            f.write(bloco);
            bloco.resize(0);
        }
    }
    f.write(bloco);
    f.close();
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
