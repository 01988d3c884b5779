// The logo folder and its pictures.

#include "boleto/vxBoletoLogos.h"

// Qt
#include <QDir>
#include <QImageReader>

#include <map>

namespace kf::boleto {

namespace {

// Finds a bank's logo by its code in a configurable folder and keeps what it found for the life of
// the process. LogoBanco gets the folder from PastaLogos, looks in the map held by lidos and calls
// ler only for a key not yet there.
QString &pastaDefinida() {
    static QString pasta;
    return pasta;
}

std::map<QString, QImage> &lidos() {
    static std::map<QString, QImage> cache;
    return cache;
}

QImage ler(const QString &pasta, const QString &codigo) {
    const QDir dir(pasta);
    const QStringList nomes = dir.entryList({codigo + QStringLiteral(".*")}, QDir::Files | QDir::Readable, QDir::Name);
    // 341.png first, then any other picture named by the code.
    QStringList ordem;
    if (nomes.contains(codigo + QStringLiteral(".png"))) ordem << codigo + QStringLiteral(".png");
    for (const QString &n : nomes)
        if (!ordem.contains(n)) ordem << n;
    for (const QString &n : ordem) {
        QImageReader reader(dir.filePath(n));
        // The bytes decide the format, so a JPEG named 341.png still loads.
        reader.setDecideFormatFromContent(true);
        QImage imagem = reader.read();
        // A file that does not decode gives way to the next name in ordem.
        if (!imagem.isNull()) return imagem;
    }
    return {};
}

} // namespace

void DefinirPastaLogos(const QString &Pasta) { pastaDefinida() = Pasta; }

QString PastaLogos() {
    if (!pastaDefinida().isEmpty()) return pastaDefinida();
    return qEnvironmentVariable("KOVRA_BOLETO_LOGOS");
}

QImage LogoBanco(const QString &Codigo) {
    const QString pasta = PastaLogos();
    if (pasta.isEmpty() || Codigo.isEmpty()) return {};
    const QString chave = QDir(pasta).absolutePath() + QLatin1Char('/') + Codigo;
    auto it = lidos().find(chave);
    // A null result is stored too, so a bank without a picture costs one folder search.
    if (it == lidos().end()) it = lidos().emplace(chave, ler(pasta, Codigo)).first;
    return it->second;
}

} // namespace kf::boleto
