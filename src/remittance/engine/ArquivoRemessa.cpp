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

QString ArquivoRemessa::NomeRecusado(const QString &caminho, int n) {
    return n <= 1 ? caminho + QStringLiteral(".RECUSADO")
                  : caminho + QLatin1Char('.') + QString::number(n) + QStringLiteral(".RECUSADO");
}

ArquivoRemessa::ArquivoRemessa(QString caminho, qint64 pagamento, const AbreArquivo &abre)
    : m_caminho(std::move(caminho)), m_temporario(NomeTemporario(m_caminho, pagamento)), m_pagamento(pagamento) {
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
        if (m_ligado) DesligaDoNome();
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

void ArquivoRemessa::MudaCaminho(const QString &caminho) {
    if (caminho == m_caminho) return;
    const QString temporario = NomeTemporario(caminho, m_pagamento);
    if (const int erro = renomeiaSemSubstituir(m_temporario, temporario); erro != 0)
        falha(QStringLiteral("criar"), temporario, erro);
    m_caminho = caminho;
    m_temporario = temporario;
}

bool ArquivoRemessa::LigaNoNome() {
    if (::link(local(m_temporario).constData(), local(m_caminho).constData()) != 0) {
        const int erro = errno;
        if (erro == EEXIST) return false;
        // A file system without a second link for a file: the file moves there, never over another.
        if (erro != EPERM && erro != EOPNOTSUPP && erro != EMLINK) falha(QStringLiteral("gravar"), m_caminho, erro);
        const int movido = renomeiaSemSubstituir(m_temporario, m_caminho);
        if (movido == EEXIST) return false;
        if (movido != 0) falha(QStringLiteral("gravar"), m_caminho, movido);
        m_temporario = m_caminho;
    }
    m_ligado = true;
    descarregaPasta(m_caminho);
    return true;
}

void ArquivoRemessa::DesligaDoNome() {
    if (!m_ligado) return;
    m_ligado = false;
    if (m_temporario == m_caminho) {
        // Moved there: it moves back.
        m_temporario = NomeTemporario(m_caminho, m_pagamento);
        renomeiaSemSubstituir(m_caminho, m_temporario);
    } else if (mesmoArquivo(m_caminho, m_temporario)) {
        ::unlink(local(m_caminho).constData());
    }
    descarregaPasta(m_caminho);
}

void ArquivoRemessa::ConcluiNoNome() {
    if (m_temporario != m_caminho) ::unlink(local(m_temporario).constData());
    m_ligado = false;
    m_noNome = true;
    descarregaPasta(m_caminho);
}

void ArquivoRemessa::SubstituiNoNome() {
    if (::rename(local(m_temporario).constData(), local(m_caminho).constData()) != 0) {
        const int erro = errno;
        falha(QStringLiteral("gravar"), m_caminho, erro);
    }
    m_noNome = true;
    descarregaPasta(m_caminho);
}

QString ArquivoRemessa::PoeComoRecusado() {
    QString recusado;
    int erro = 0;
    for (int n = 1; n <= kNomesRecusado; ++n) {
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
        if (erro != EISDIR && erro != EEXIST && erro != ENOTEMPTY && erro != EBUSY) break;
    }
    m_mantem = true;
    falha(QStringLiteral("gravar"), recusado, erro);
}

void RecuperaSobras(const QString &diretorio, const ArquivoRegistrado &registrado) {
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
        // Linked under its name by the run that was killed.
        const bool ligado = mesmoArquivo(caminho, temporario);
        if (!registrado(m.captured(2).toLongLong(), QFileInfo(caminho).completeBaseName())) {
            // Linked there before its record was committed: the name goes with it.
            if (ligado) ::unlink(local(caminho).constData());
            ::unlink(local(temporario).constData());
            descarregaPasta(caminho);
        } else if (ligado) {
            ::unlink(local(temporario).constData());
        } else if (!QFileInfo::exists(caminho) && renomeiaSemSubstituir(temporario, caminho) == 0) {
            descarregaPasta(caminho);
        }
        ::close(fd);
    }
}

} // namespace kf::remittance
