/*
 * Fills a file under a temporary name and then renames it, with one open descriptor serving for
 * the writing, the flush and the lock. The expected order is Escreve, Descarrega, then PoeNoNome
 * or PoeComoRecusado, since the renaming methods flush only the folder entry and not the contents.
 * Two flags, m_noNome and m_mantem, tell the destructor whether the temporary file may be deleted.
 * RecuperaSobras works later from names alone: it parses the payment out of each leftover and
 * tries the same lock to pass over files still being written.
 */
#include "remittance/ArquivoRemessa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kf::remittance {

namespace {

// The pattern in RecuperaSobras spells this mark out again, so both must change together or
// leftovers are no longer found.
const QString kMarca = QStringLiteral(".pagamento-");

QByteArray local(const QString &caminho) { return QFile::encodeName(caminho); }

QString motivo(int erro) { return QString::fromLocal8Bit(std::strerror(erro)); }

// The new name reaches the disk with the folder's entry.
void descarregaPasta(const QString &caminho) {
    const int fd = ::open(local(QFileInfo(caminho).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// rename that never replaces a file; 0 or an errno.
int renomeiaSemSubstituir(const QString &de, const QString &para) {
    const QByteArray origem = local(de), destino = local(para);
    if (::renameat2(AT_FDCWD, origem.constData(), AT_FDCWD, destino.constData(), RENAME_NOREPLACE) == 0) return 0;
    // Other errors, such as EEXIST for an occupied destination, go back to the caller with the
    // source untouched.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a second link, then the first one goes.
    if (::link(origem.constData(), destino.constData()) != 0) return errno;
    ::unlink(origem.constData());
    return 0;
}

} // namespace

int AbreArquivoNovo(const QString &temporario) {
    // O_EXCL makes a leftover of the same payment and path fail with EEXIST instead of being
    // overwritten.
    return ::open(local(temporario).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

QString JuntaCaminho(const QString &diretorio, const QString &nome) {
    // Without this case an empty folder would turn "A.REM" into "/A.REM", a file in the root.
    if (diretorio.isEmpty()) return nome;
    return diretorio.endsWith(QLatin1Char('/')) ? diretorio + nome : diretorio + QLatin1Char('/') + nome;
}

QString ArquivoRemessa::NomeTemporario(const QString &caminho, qint64 pagamento) {
    return caminho + kMarca + QString::number(pagamento) + QStringLiteral(".tmp");
}

QString ArquivoRemessa::NomeRecusado(const QString &caminho) { return caminho + QStringLiteral(".RECUSADO"); }

ArquivoRemessa::ArquivoRemessa(QString caminho, qint64 pagamento, const AbreArquivo &abre)
    : m_caminho(std::move(caminho)), m_temporario(NomeTemporario(m_caminho, pagamento)) {
    m_fd = abre ? abre(m_temporario) : AbreArquivoNovo(m_temporario);
    if (m_fd < 0) {
        // Saved first, because building the message may itself change errno.
        const int erro = errno;
        throw rtl::EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(m_caminho, motivo(erro)));
    }
    // Held until the run ends, so that another run in the folder leaves the file alone.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
}

ArquivoRemessa::~ArquivoRemessa() {
    // The name goes while the descriptor is still open; closing it is what gives up the lock.
    if (!m_noNome && !m_mantem) ::unlink(local(m_temporario).constData());
    if (m_fd >= 0) ::close(m_fd);
}

void ArquivoRemessa::falha(const char *oque, int erro) const {
    throw rtl::EInOutError(QStringLiteral("%1 \"%2\". %3").arg(QLatin1String(oque), m_caminho, motivo(erro)));
}

void ArquivoRemessa::Escreve(QByteArrayView bytes) {
    const char *p = bytes.data();
    qsizetype resta = bytes.size();
    while (resta > 0) {
        const ssize_t n = ::write(m_fd, p, std::size_t(resta));
        if (n < 0) {
            if (errno == EINTR) continue;
            falha("Cannot write to file", errno);
        }
        // write may take only part: if 200 of 500 bytes go, the next turn starts at byte 200 with
        // 300 left.
        p += n;
        resta -= n;
    }
}

void ArquivoRemessa::Descarrega() {
    // EINVAL and EROFS mean that the target does not support syncing, which is not taken as a
    // failed write.
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS) falha("Cannot write to file", errno);
}

void ArquivoRemessa::PoeNoNome() {
    // A file the user chose to write over is replaced, a link there too, never followed.
    if (::rename(local(m_temporario).constData(), local(m_caminho).constData()) != 0)
        falha("Cannot rename file", errno);
    // Set as soon as the rename succeeds, so the destructor does not unlink a name that no longer
    // belongs to this object.
    m_noNome = true;
    descarregaPasta(m_caminho);
}

QString ArquivoRemessa::PoeComoRecusado() {
    const QString recusado = NomeRecusado(m_caminho);
    if (::rename(local(m_temporario).constData(), local(recusado).constData()) != 0) falha("Cannot rename file", errno);
    m_noNome = true;
    descarregaPasta(recusado);
    return recusado;
}

void RecuperaSobras(const QString &diretorio, const ArquivoRegistrado &registrado) {
    // "A.REM.pagamento-42.tmp" yields "A.REM" and payment 42.
    static const QRegularExpression sobra(QStringLiteral("^(.+)\\.pagamento-([0-9]+)\\.tmp$"));
    const QDir pasta(diretorio.isEmpty() ? QStringLiteral(".") : diretorio);
    const QStringList nomes = pasta.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &nome : nomes) {
        const QRegularExpressionMatch m = sobra.match(nome);
        if (!m.hasMatch()) continue;
        const QString temporario = pasta.filePath(nome), caminho = pasta.filePath(m.captured(1));
        const int fd = ::open(local(temporario).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        // A run that still writes it holds its lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        // The callback gets the name without its last extension, "A" for "A.REM". A recorded file
        // whose final name is already taken stays under its temporary name.
        if (!registrado(m.captured(2).toLongLong(), QFileInfo(caminho).completeBaseName())) {
            ::unlink(local(temporario).constData());
        } else if (!QFileInfo::exists(caminho) && renomeiaSemSubstituir(temporario, caminho) == 0) {
            descarregaPasta(caminho);
        }
        ::close(fd);
    }
}

} // namespace kf::remittance
