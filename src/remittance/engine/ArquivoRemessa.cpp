#include "remittance/engine/ArquivoRemessa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kf::remittance {

namespace {

const QString kMarca = QStringLiteral(".pagamento-");

// Names beside ".RECUSADO" tried for a refused file before the run gives up.
constexpr int kNomesRecusado = 100;

QByteArray local(const QString &caminho) { return QFile::encodeName(caminho); }

// The system's reasons a user meets when a remittance file cannot be written, in the library's words.
struct Motivo {
    int erro;
    const char *texto;
};
const Motivo kMotivos[] = {
    {ENOSPC, "não há espaço livre no dispositivo"},
    {EFBIG, "o arquivo passou do tamanho que o sistema permite"},
    {EDQUOT, "a cota de disco do usuário se esgotou"},
    {EACCES, "permissão negada"},
    {EPERM, "operação não permitida"},
    {EROFS, "o sistema de arquivos é somente de leitura"},
    {ENOENT, "a pasta não existe"},
    {ENOTDIR, "uma parte do caminho não é uma pasta"},
    {EISDIR, "o nome é de uma pasta"},
    {EEXIST, "o nome já está em uso"},
    {EIO, "erro de entrada e saída no dispositivo"},
    {ENAMETOOLONG, "o nome é longo demais"},
    {EXDEV, "o nome fica em outro sistema de arquivos"},
};

const QString kAnterior = QStringLiteral(".anterior");

QString pastaDe(const QString &caminho) { return QFileInfo(caminho).absolutePath(); }

// The folder's entries reach the disk, when they can: for the steps whose failure changes nothing.
void descarregaPasta(const QString &caminho) { SincronizaPastaNoDisco(pastaDe(caminho)); }

// rename that never replaces a file; 0 or an errno.
int renomeiaSemSubstituir(const QString &de, const QString &para) {
    const QByteArray origem = local(de), destino = local(para);
    if (::renameat2(AT_FDCWD, origem.constData(), AT_FDCWD, destino.constData(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a second link, then the first one goes.
    if (::link(origem.constData(), destino.constData()) != 0) return errno;
    ::unlink(origem.constData());
    return 0;
}

// The path names the same file as the other path (or the open descriptor), not following a link.
bool mesmoArquivo(const QString &caminho, const struct stat &outro) {
    struct stat st {};
    return ::lstat(local(caminho).constData(), &st) == 0 && st.st_dev == outro.st_dev && st.st_ino == outro.st_ino;
}
bool mesmoArquivo(const QString &caminho, const QString &outro) {
    struct stat st {};
    return ::lstat(local(outro).constData(), &st) == 0 && mesmoArquivo(caminho, st);
}

} // namespace

int SincronizaPastaNoDisco(const QString &pasta) {
    const int fd = ::open(local(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // A file system that keeps no folder on a disk of its own has nothing to sync.
    const int erro = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
    ::close(fd);
    return erro;
}

TravaPasta::TravaPasta(const QString &pasta) {
    m_fd = ::open(local(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int erro = m_fd < 0 ? errno : 0;
    while (erro == 0 && ::flock(m_fd, LOCK_EX) != 0)
        if (errno != EINTR) erro = errno;
    // A file system without such locks keeps no run from another: the name's test in the
    // transaction still holds for the runs of one database.
    if (erro != 0 && erro != ENOLCK && erro != EOPNOTSUPP)
        throw EArquivoRemessa(QStringLiteral("Não foi possível abrir a pasta %1: %2.").arg(pasta, MotivoFalha(erro)),
                              pasta, erro);
}

TravaPasta::~TravaPasta() {
    if (m_fd >= 0) ::close(m_fd);
}

QString MotivoFalha(int erro) {
    for (const Motivo &m : kMotivos)
        if (m.erro == erro) return QString::fromUtf8(m.texto);
    return QString::fromLocal8Bit(std::strerror(erro));
}

int AbreArquivoNovo(const QString &temporario) {
    return ::open(local(temporario).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

QString JuntaCaminho(const QString &diretorio, const QString &nome) {
    if (diretorio.isEmpty()) return nome;
    return diretorio.endsWith(QLatin1Char('/')) ? diretorio + nome : diretorio + QLatin1Char('/') + nome;
}

QString ArquivoRemessa::NomeTemporario(const QString &caminho, qint64 pagamento) {
    return caminho + kMarca + QString::number(pagamento) + QStringLiteral(".tmp");
}

QString ArquivoRemessa::NomeAnterior(const QString &caminho, qint64 pagamento) {
    return caminho + kMarca + QString::number(pagamento) + kAnterior;
}

QString ArquivoRemessa::NomeRecusado(const QString &caminho, int n) {
    return n <= 1 ? caminho + QStringLiteral(".RECUSADO")
                  : caminho + QLatin1Char('.') + QString::number(n) + QStringLiteral(".RECUSADO");
}

ArquivoRemessa::ArquivoRemessa(QString caminho, qint64 pagamento, const AbreArquivo &abre, SincronizaPasta sincroniza)
    : m_caminho(std::move(caminho)), m_temporario(NomeTemporario(m_caminho, pagamento)), m_pagamento(pagamento),
      m_sincroniza(sincroniza ? std::move(sincroniza) : SincronizaPasta(SincronizaPastaNoDisco)) {
    m_fd = abre ? abre(m_temporario) : AbreArquivoNovo(m_temporario);
    if (m_fd < 0) {
        const int erro = errno;
        falha(QStringLiteral("criar"), m_caminho, erro);
    }
    // Held until the run ends, so that another run in the folder leaves the file alone.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
}

ArquivoRemessa::~ArquivoRemessa() {
    if (!m_noNome && !m_mantem) {
        RestauraAnterior();
        ::unlink(local(m_temporario).constData());
    }
    if (m_fd >= 0) ::close(m_fd);
}

void ArquivoRemessa::falha(const QString &acao, const QString &caminho, int erro) const {
    throw EArquivoRemessa(QStringLiteral("Não foi possível %1 o arquivo %2: %3.").arg(acao, caminho, MotivoFalha(erro)),
                          caminho, erro);
}

void ArquivoRemessa::Escreve(QByteArrayView bytes) {
    const char *p = bytes.data();
    qsizetype resta = bytes.size();
    while (resta > 0) {
        const ssize_t n = ::write(m_fd, p, std::size_t(resta));
        if (n < 0) {
            const int erro = errno;
            if (erro == EINTR) continue;
            falha(QStringLiteral("gravar"), m_caminho, erro);
        }
        p += n;
        resta -= n;
    }
}

void ArquivoRemessa::Descarrega() {
    if (::fsync(m_fd) == 0) return;
    const int erro = errno;
    if (erro != EINVAL && erro != EROFS) falha(QStringLiteral("gravar"), m_caminho, erro);
}

void ArquivoRemessa::sincroniza(const QString &caminho) const {
    if (const int erro = m_sincroniza(pastaDe(caminho)); erro != 0) {
        const QString pasta = pastaDe(caminho);
        throw EArquivoRemessa(QStringLiteral("Não foi possível gravar o arquivo %1 na pasta %2: %3.")
                                  .arg(caminho, pasta, MotivoFalha(erro)),
                              pasta, erro);
    }
}

void ArquivoRemessa::MudaCaminho(const QString &caminho) {
    if (caminho == m_caminho) return;
    const QString temporario = NomeTemporario(caminho, m_pagamento);
    if (const int erro = renomeiaSemSubstituir(m_temporario, temporario); erro != 0)
        falha(QStringLiteral("criar"), temporario, erro);
    m_caminho = caminho;
    m_temporario = temporario;
}

bool ArquivoRemessa::NomeLivre() const {
    struct stat st {};
    return ::lstat(local(m_caminho).constData(), &st) != 0 && errno == ENOENT;
}

void ArquivoRemessa::AfastaAnterior() {
    if (!m_anterior.isEmpty() || NomeLivre()) return;
    const QString anterior = NomeAnterior(m_caminho, m_pagamento);
    if (const int erro = renomeiaSemSubstituir(m_caminho, anterior); erro != 0)
        falha(QStringLiteral("gravar"), m_caminho, erro);
    m_anterior = anterior;
}

void ArquivoRemessa::RestauraAnterior() {
    if (m_anterior.isEmpty()) return;
    if (renomeiaSemSubstituir(m_anterior, m_caminho) == 0) descarregaPasta(m_caminho);
    m_anterior.clear();
}

void ArquivoRemessa::ConfirmaNaPasta() {
    // A folder removed or moved since the file was created takes the file with it.
    struct stat aberto {};
    if (::fstat(m_fd, &aberto) != 0 || aberto.st_nlink == 0 || !mesmoArquivo(m_temporario, aberto)) {
        const QString pasta = pastaDe(m_temporario);
        throw EArquivoRemessa(QStringLiteral("Não foi possível gravar o arquivo %1 na pasta %2: %3.")
                                  .arg(m_caminho, pasta, MotivoFalha(ENOENT)),
                              pasta, ENOENT);
    }
    sincroniza(m_caminho); // the folder of both names
}

void ArquivoRemessa::PoeNoNome() {
    if (::link(local(m_temporario).constData(), local(m_caminho).constData()) != 0) {
        const int erro = errno;
        // A file system without a second link for a file: the file moves there, never over another.
        if (erro != EPERM && erro != EOPNOTSUPP && erro != EMLINK) falha(QStringLiteral("gravar"), m_caminho, erro);
        if (const int movido = renomeiaSemSubstituir(m_temporario, m_caminho); movido != 0)
            falha(QStringLiteral("gravar"), m_caminho, movido);
        m_temporario = m_caminho;
    }
    // The temporary name stays until the new one is durable: the next run drops it then.
    sincroniza(m_caminho);
    m_noNome = true;
    if (!m_anterior.isEmpty()) ::unlink(local(m_anterior).constData());
    m_anterior.clear();
    if (m_temporario != m_caminho) ::unlink(local(m_temporario).constData());
    descarregaPasta(m_caminho);
}

QString ArquivoRemessa::PoeComoRecusado() {
    QString recusado;
    int erro = 0;
    bool tomados = true; // every name tried is taken by a thing a file cannot replace
    for (int n = 1; n <= kNomesRecusado && tomados; ++n) {
        recusado = NomeRecusado(m_caminho, n);
        // The first name replaces a file refused before; a free name replaces nothing.
        erro = n == 1 ? (::rename(local(m_temporario).constData(), local(recusado).constData()) == 0 ? 0 : errno)
                      : renomeiaSemSubstituir(m_temporario, recusado);
        if (erro == 0) {
            m_noNome = true;
            descarregaPasta(recusado);
            return recusado;
        }
        // Taken by a folder or another thing a file cannot replace: the next name.
        tomados = erro == EISDIR || erro == EEXIST || erro == ENOTEMPTY || erro == EBUSY;
    }
    // Every such name taken: the payment's own refused name, beside its temporary one, which no run
    // removes.
    if (tomados) {
        recusado = m_temporario.left(m_temporario.size() - 4) + QStringLiteral(".RECUSADO");
        erro = renomeiaSemSubstituir(m_temporario, recusado);
        if (erro == 0) {
            m_noNome = true;
            descarregaPasta(recusado);
            return recusado;
        }
    }
    m_mantem = true;
    falha(QStringLiteral("gravar"), recusado, erro);
}

void RecuperaSobras(const QString &diretorio, const ArquivoRegistrado &registrado) {
    static const QRegularExpression sobra(QStringLiteral("^(.+)\\.pagamento-([0-9]+)\\.(tmp|anterior)$"));
    const QDir pasta(diretorio.isEmpty() ? QStringLiteral(".") : diretorio);
    // The temporary files first, so that a file set aside finds its payment's file in place.
    QStringList nomes =
        pasta.entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    nomes += pasta.entryList({QStringLiteral("*") + kAnterior}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &nome : nomes) {
        const QRegularExpressionMatch m = sobra.match(nome);
        if (!m.hasMatch()) continue;
        const QString caminho = pasta.filePath(m.captured(1));
        const qint64 pagamento = m.captured(2).toLongLong();
        const QString temporario = ArquivoRemessa::NomeTemporario(caminho, pagamento);
        // A run that still writes it, or writes over the file set aside, holds its temporary file's lock.
        const int fd = ::open(local(temporario).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        const bool gravado = registrado(pagamento, QFileInfo(caminho).completeBaseName());
        if (m.captured(3) == kAnterior.mid(1)) {
            const QString anterior = pasta.filePath(nome);
            if (!gravado) {
                // The write-over was not recorded: the file goes back.
                if (renomeiaSemSubstituir(anterior, caminho) == 0) descarregaPasta(caminho);
            } else if (QFileInfo::exists(caminho) && fd < 0) {
                // Recorded and its file in place: the file written over goes, as the user chose.
                ::unlink(local(anterior).constData());
            }
        } else if (fd >= 0) {
            // Linked under its name by the run that was killed.
            const bool ligado = mesmoArquivo(caminho, temporario);
            if (!gravado) {
                // Linked there before its record was committed: the name goes with it.
                if (ligado) ::unlink(local(caminho).constData());
                ::unlink(local(temporario).constData());
                descarregaPasta(caminho);
            } else if (ligado) {
                ::unlink(local(temporario).constData());
                descarregaPasta(caminho);
            } else if (renomeiaSemSubstituir(temporario, caminho) == 0) {
                descarregaPasta(caminho);
            }
        }
        if (fd >= 0) ::close(fd);
    }
}

} // namespace kf::remittance
