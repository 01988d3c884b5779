/*
 * Writes the bytes of a stored attachment to a private folder and hands the copy to the desktop to
 * open. PastaTemporariaUsuario picks and secures the folder, SubpastaTemporaria adds one below it,
 * and AbreCopiaAnexo has GravaCopiaAnexo reduce the name and write the file before it opens the
 * path. Nothing is shared between calls except the folders on disk, and failures are raised as
 * EInOutError.
 */
#include "payables/titles/CopiaAnexo.h"

// Qt
#include <QDir>
#include <QFile>
#include <QStandardPaths>

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kf::payables {

namespace {

// The error number comes in as an argument, read by the caller right after the failing call,
// before other calls can change errno.
[[noreturn]] void erroSistema(const QString &caminho, int erro) {
    throw rtl::EInOutError(QString::fromLocal8Bit(std::strerror(erro)) + QStringLiteral(": ") + caminho);
}

// The folder exists as a real folder of the user's, owner-only; created when missing.
void pastaPropria(const QString &caminho) {
    const QByteArray c = QFile::encodeName(caminho);
    if (::mkdir(c.constData(), 0700) != 0 && errno != EEXIST) erroSistema(caminho, errno);
    struct stat st {};
    // lstat does not follow links, so a symbolic link with this name fails the folder test below
    // even when it points to a folder.
    if (::lstat(c.constData(), &st) != 0) erroSistema(caminho, errno);
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) erroSistema(caminho, ENOTDIR);
    if ((st.st_mode & 0777) != 0700 && ::chmod(c.constData(), 0700) != 0) erroSistema(caminho, errno);
}

} // namespace

QString PastaTemporariaUsuario() {
    // Without a runtime folder of the session's, the user's cache folder: never the shared temporary one.
    QString base;
    // The variable is tested first because Qt, when it is not set, falls back to a runtime folder
    // under the shared temporary one.
    if (!qEnvironmentVariable("XDG_RUNTIME_DIR").isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty()) throw rtl::EInOutError(QStringLiteral("No folder of the user's own for temporary files"));
    if (!QDir().mkpath(base)) erroSistema(base, errno ? errno : EACCES);
    const QString pasta = QDir(base).filePath(QStringLiteral("kovrafin"));
    pastaPropria(pasta);
    return pasta;
}

QString SubpastaTemporaria(const QString &nome) {
    const QString pasta = QDir(PastaTemporariaUsuario()).filePath(nome);
    pastaPropria(pasta);
    return pasta;
}

QString NomeSimplesAnexo(const QString &nomeGuardado) {
    QString nome = nomeGuardado;
    // "C:\docs\a.pdf" becomes "a.pdf", while "docs/" leaves an empty name and is refused. A zero
    // character is refused too, as it would cut the path short in the system calls.
    nome.replace(u'\\', u'/');
    nome = nome.mid(nome.lastIndexOf(u'/') + 1);
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..") || nome.contains(QChar(0)))
        return {};
    return nome;
}

QString GravaCopiaAnexo(const QString &pasta, const QString &nomeGuardado, const QByteArray &bytes) {
    const QString nome = NomeSimplesAnexo(nomeGuardado);
    if (nome.isEmpty())
        throw rtl::EInOutError(QString::fromUtf8("Nome de arquivo inválido para o anexo: \"%1\"").arg(nomeGuardado));
    const QString caminho = QDir(pasta).filePath(nome);
    const QByteArray c = QFile::encodeName(caminho);
    // A copy of the same name is replaced by a new file; a link in its place is removed, never followed.
    if (::unlink(c.constData()) != 0 && errno != ENOENT) erroSistema(caminho, errno);
    // With O_EXCL the call fails if something takes the name again after the unlink, instead of
    // writing into it.
    const int fd = ::open(c.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) erroSistema(caminho, errno);
    // Closes the descriptor on the normal return and on each throw below.
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fecha{fd};
    if (::fchmod(fd, 0600) != 0) erroSistema(caminho, errno);
    qsizetype escrito = 0;
    while (escrito < bytes.size()) {
        // write may take fewer bytes than asked, so the loop goes on from the count reached; an
        // interrupted call is repeated.
        const ssize_t n = ::write(fd, bytes.constData() + escrito, std::size_t(bytes.size() - escrito));
        if (n < 0) {
            if (errno == EINTR) continue;
            erroSistema(caminho, errno);
        }
        escrito += n;
    }
    return caminho;
}

void AbreCopiaAnexo(const QString &pasta, const QString &nomeGuardado, const QByteArray &bytes) {
    const QString caminho = GravaCopiaAnexo(pasta, nomeGuardado, bytes);
    ui::app().Dialogs().OpenDocument(caminho);
}

} // namespace kf::payables
