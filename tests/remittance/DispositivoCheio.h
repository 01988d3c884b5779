#pragma once
// A remittance file opened on the full device: every write is answered "No space left on device",
// root's included. The file itself is created in its folder as the run asks, so what the run leaves
// there shows.

#include "remittance/engine/ArquivoRemessa.h"

#include <fcntl.h>
#include <unistd.h>

namespace kf::remittance::testing {

inline int AbreNoDispositivoCheio(const QString &temporario) {
    const int fd = AbreArquivoNovo(temporario);
    const int cheio = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0 || cheio < 0) return -1;
    ::dup2(cheio, fd);
    ::close(cheio);
    return fd;
}

} // namespace kf::remittance::testing
