#include "returns/ConfereRetorno.h"

#include <cstring>

namespace kf::returns {

namespace {

const QString kLargura = QStringLiteral("Atenção! O arquivo %1 está danificado ou foi convertido: a linha %2 tem %3 "
                                        "caracteres e o leiaute do banco tem %4. Nenhum pagamento foi lido.");
const QString kDesconhecido = QStringLiteral("Atenção! O arquivo %1 não tem nenhuma linha do leiaute de retorno deste "
                                             "banco. Nenhum pagamento foi lido.");

bool conhecida(const DescricaoRetorno &d, const QByteArray &linha) {
    const int em = d.registro.primeira;
    return em > 0 && em <= linha.size() && linha[em - 1] != '\0' && std::strchr(d.registros, linha[em - 1]);
}

} // namespace

void SemFinalVazio(QList<QByteArray> &linhas) {
    if (!linhas.isEmpty() && linhas.last() == "\x1A") linhas.removeLast();
    while (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
}

QString RecusaDoArquivo(const DescricaoRetorno &d, const QList<QByteArray> &linhas, const QString &nome) {
    bool algumaConhecida = false;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QByteArray &linha = linhas[i];
        if (linha.size() != d.largura) return kLargura.arg(nome).arg(i + 1).arg(linha.size()).arg(d.largura);
        algumaConhecida = algumaConhecida || conhecida(d, linha);
    }
    return algumaConhecida ? QString() : kDesconhecido.arg(nome);
}

rtl::EConvertError ErroDeCampo(const QString &nome, qsizetype linha, const QString &campo, const rtl::EConvertError &e) {
    return rtl::EConvertError(
        QStringLiteral("Arquivo %1, linha %2, campo %3: %4").arg(nome).arg(linha).arg(campo, e.Message()));
}

} // namespace kf::returns
