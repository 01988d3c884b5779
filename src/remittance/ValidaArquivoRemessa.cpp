// The written-file check: the file a generator has just closed, re-read and held against its bank's
// layout and against the counts and the total kept while writing.

#include "remittance/U_Enviar_Pagamento_Banco_Senha.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/TextFile.h"

#include <QStringList>

namespace kf::remittance {

namespace {

const QString kQuebra = QStringLiteral("\r");
constexpr int kCitibank = 745;
// Citibank: PAY records of 600 characters, the TRL record of 100, other lines not measured.
constexpr int kPorTipoDeLinha = -1;

// Record length by paying bank and layout name, first match; 0 makes every line fail.
int tamanhoRegistro(int banco, const QString &leiaute) {
    if (banco == 1) return 240;
    if (banco == 237 && leiaute == QLatin1String("CNAB 500")) return 500;
    if (banco == 237 && leiaute == QLatin1String("CNAB 240")) return 240;
    if (banco == 341 || banco == 356 || banco == 399) return 240;
    if (banco == 409) return 320;
    if (banco == 33 || banco == 756) return 240;
    if (leiaute == QLatin1String("CNAB 240")) return 240;
    if (banco == kCitibank) return kPorTipoDeLinha;
    if (leiaute == QLatin1String("CNAB 320")) return 320;
    if (leiaute == QLatin1String("CNAB 400")) return 400;
    if (leiaute == QLatin1String("CNAB 500")) return 500;
    if (leiaute == QLatin1String("CNAB 600")) return 600;
    return 0;
}

// Banks whose files open with a file header and a batch header, both carrying the bank code.
bool temHeaderLote(int banco, const QString &leiaute) {
    return banco == 1 || banco == 341 || banco == 356 || banco == 399 ||
           (banco == 237 && leiaute == QLatin1String("CNAB 240"));
}

// 1-based, clipped like Copy.
QString copia(const QByteArray &linha, int posicao, int tamanho) {
    return rtl::DecodeAnsi(linha.mid(posicao - 1, tamanho));
}

int numero(const QByteArray &linha, int posicao, int tamanho) {
    return rtl::StrToInt(copia(linha, posicao, tamanho));
}

QString tenteNovamente(int linha) {
    return QStringLiteral("Arquivo com erro na linha ") + QString::number(linha) +
           QStringLiteral(" (Tamanho inválido).") + kQuebra + QStringLiteral("Tente gerá-lo novamente!");
}

QString trailerLinha(int c) {
    return QStringLiteral("Problemas com o registro Trailler(linha ") + QString::number(c) +
           QStringLiteral(")! Tente gerá-lo novamente!");
}

const QString kFaltandoTrailler =
    QStringLiteral("Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!");
const QString kFaltandoLinhas = QStringLiteral("Faltando linhas no arquivo, tente gerá-lo novamente!");

qsizetype linhasPay(const QList<QByteArray> &linhas) {
    qsizetype n = 0;
    for (const QByteArray &linha : linhas)
        if (linha.startsWith("PAY")) ++n;
    return n;
}

} // namespace

int ValidaArquivoRemessa(const QString &caminho, const ContextoValidacao &ctx, Mensagens &mensagens) {
    const int banco = ctx.codigoBanco;
    const QString &leiaute = ctx.leiaute;
    int erro = 0;
    auto falha = [&](const QString &texto) {
        mensagens.Mostra(TipoMensagem::Informacao, texto);
        erro = 1;
    };

    // Windows-1252 gives one character per byte, so lengths and positions are taken on the bytes.
    const rtl::TextFileReader leitor(caminho);
    const QList<QByteArray> &linhas = leitor.rawLines();

    // Length pass: stops at the first line of the wrong length.
    const int tamanho = tamanhoRegistro(banco, leiaute);
    const bool citibank = tamanho == kPorTipoDeLinha;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QByteArray &linha = linhas[i];
        bool ok = linha.size() == tamanho;
        if (citibank) {
            if (linha.startsWith("PAY")) ok = linha.size() == 600;
            else if (linha.startsWith("TRL")) ok = linha.size() == 100;
            else ok = true;
        }
        if (!ok) {
            falha(tenteNovamente(int(i) + 1));
            break;
        }
    }

    // Header pass. An empty file reads one empty line, as reading past the end does.
    qsizetype proxima = 0;
    auto leLinha = [&]() -> QByteArray { return proxima < linhas.size() ? linhas[proxima++] : QByteArray(); };
    QByteArray ultima = leLinha();
    int c = 0;
    if (temHeaderLote(banco, leiaute)) {
        if (numero(ultima, 1, 3) != banco || numero(ultima, 8, 1) != 0) {
            falha(QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!"));
            return erro;
        }
        ultima = leLinha();
        if (numero(ultima, 1, 3) != banco || numero(ultima, 8, 1) != 1) {
            falha(QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!"));
            return erro;
        }
        c = 1;
    } else if (banco == 237 && leiaute == QLatin1String("CNAB 500")) {
        if (numero(ultima, 1, 1) != 0 || numero(ultima, 495, 6) != 1) {
            falha(QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!"));
            return erro;
        }
        c = 1;
    } else if (banco == 409) {
        if (numero(ultima, 1, 1) != 0 || numero(ultima, 315, 6) != 1) {
            falha(QStringLiteral("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!"));
            return erro;
        }
        c = 1;
    } else if (banco == 237) {
        c = 1;
    }

    // Trailer pass: the remaining lines are counted, the last one read is tested.
    while (proxima < linhas.size()) {
        ultima = leLinha();
        ++c;
    }
    if (banco == 1 || banco == 399) {
        if (numero(ultima, 8, 1) != 9) falha(kFaltandoTrailler);
    } else if ((banco == 237 && leiaute == QLatin1String("CNAB 240")) || banco == 341 || banco == 356) {
        if (numero(ultima, 8, 1) != 9) falha(trailerLinha(c));
    } else if (banco == 237 && leiaute == QLatin1String("CNAB 500")) {
        if (numero(ultima, 1, 1) != 9) falha(kFaltandoTrailler);
        else if (numero(ultima, 495, 6) != c) falha(kFaltandoLinhas);
    } else if (banco == 409) {
        if (numero(ultima, 1, 1) != 9) falha(trailerLinha(c));
        else if (numero(ultima, 315, 6) != c) falha(kFaltandoLinhas);
    } else if (banco == kCitibank) {
        // The Citibank file has no header: its TRL record counts the PAY records.
        if (!ultima.startsWith("TRL")) falha(trailerLinha(c));
        else if (rtl::StrToInt64(copia(ultima, 4, 15)) != linhasPay(linhas)) falha(kFaltandoLinhas);
    }

    // Item count.
    const QString quantidade = QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,") +
                               kQuebra + QStringLiteral("não confere com a quantidade gerada!");
    if (banco == 1) {
        if (ctx.QtdeRegistros - ctx.QtdeRegistrosControle != ctx.QtdeTitulosGerados)
            falha(QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,") +
                  kQuebra + QStringLiteral("não confere com a quantidade gerada!"));
    } else if (banco == 237 && leiaute == QLatin1String("CNAB 500")) {
        if (c - 2 != ctx.QtdeTitulosGerados) falha(quantidade);
    } else if ((banco == 237 && leiaute == QLatin1String("CNAB 240")) || banco == 341 || banco == 356 ||
               banco == 399) {
        if (ctx.QtdeRegistros - ctx.QtdeRegistrosControle != ctx.QtdeTitulosGerados) falha(quantidade);
    } else if (banco == 409) {
        if (ctx.QtdeRegistros + ctx.QtdeRegistrosControle != ctx.QtdeTitulosGerados) falha(quantidade);
    }

    // Total, to the cent, for every bank.
    if (rtl::FormatFloat(QStringLiteral("0.00"), ctx.ValorGravado) !=
        rtl::FormatFloat(QStringLiteral("0.00"), ctx.ValorTotal))
        falha(QStringLiteral("O Valor Total a Pagar não confere com a soma ") + kQuebra +
              QStringLiteral("dos valores de pagamento de cada título!"));
    return erro;
}

} // namespace kf::remittance
