// The written-file check: the file a generator has just closed, re-read and held against its bank's
// layout and against the counts and the total kept while writing.

#include "remittance/checks/ValidaArquivoRemessa.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/TextFile.h"

#include <QStringList>

#include <utility>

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

int numero(const QByteArray &linha, int posicao, int tamanho) { return rtl::StrToInt(copia(linha, posicao, tamanho)); }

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

// The file's lines as the text file reader cuts them, read in blocks and never held: what the check
// needs is kept as they pass, so that a file of any size costs one block and three lines.
class LinhasArquivo : rtl::LineSink {
public:
    // medida: the record length, or kPorTipoDeLinha.
    LinhasArquivo(const QString &caminho, int medida) : m_medida(medida) {
        rtl::CutLines(caminho, rtl::kBlocoLeitura, *this);
    }

    qsizetype quantidade() const { return m_quantidade; }
    // Line i of the first two and the last; any other is not kept.
    const QByteArray &linha(qsizetype i) const {
        if (i == m_quantidade - 1) return m_ultima;
        return i == 0 ? m_primeira : m_segunda;
    }
    // 0-based; -1 when every line has its length.
    qsizetype primeiraForaDoTamanho() const { return m_foraDoTamanho; }
    qsizetype linhasPay() const { return m_pay; }

private:
    void piece(const char *bytes, qsizetype size) override { m_atual.append(bytes, size); }
    void end() override { fechaLinha(); }
    void fechaLinha() {
        const QByteArray &l = m_atual;
        bool ok = l.size() == m_medida;
        if (m_medida == kPorTipoDeLinha) {
            if (l.startsWith("PAY"))
                ok = l.size() == 600;
            else if (l.startsWith("TRL"))
                ok = l.size() == 100;
            else
                ok = true;
        }
        if (!ok && m_foraDoTamanho < 0) m_foraDoTamanho = m_quantidade;
        if (l.startsWith("PAY")) ++m_pay;
        if (m_quantidade == 0)
            m_primeira = QByteArray(l.constData(), l.size());
        else if (m_quantidade == 1)
            m_segunda = QByteArray(l.constData(), l.size());
        ++m_quantidade;
        // The line just closed becomes the last one; the other buffer, its room kept, takes the next.
        std::swap(m_atual, m_ultima);
        m_atual.resize(0);
    }

    const int m_medida;
    QByteArray m_atual, m_ultima, m_primeira, m_segunda;
    qsizetype m_quantidade = 0;
    qsizetype m_foraDoTamanho = -1;
    qsizetype m_pay = 0;
};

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
    const int tamanho = tamanhoRegistro(banco, leiaute);
    const LinhasArquivo linhas(caminho, tamanho);
    const qsizetype total = linhas.quantidade();

    // Length pass: the first line of the wrong length.
    if (linhas.primeiraForaDoTamanho() >= 0) falha(tenteNovamente(int(linhas.primeiraForaDoTamanho()) + 1));

    // Header pass. An empty file reads one empty line, as reading past the end does.
    qsizetype proxima = 0;
    auto leLinha = [&]() -> QByteArray { return proxima < total ? linhas.linha(proxima++) : QByteArray(); };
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
    if (proxima < total) {
        c += int(total - proxima);
        ultima = linhas.linha(total - 1);
        proxima = total;
    }
    if (banco == 1 || banco == 399) {
        if (numero(ultima, 8, 1) != 9) falha(kFaltandoTrailler);
    } else if ((banco == 237 && leiaute == QLatin1String("CNAB 240")) || banco == 341 || banco == 356) {
        if (numero(ultima, 8, 1) != 9) falha(trailerLinha(c));
    } else if (banco == 237 && leiaute == QLatin1String("CNAB 500")) {
        if (numero(ultima, 1, 1) != 9)
            falha(kFaltandoTrailler);
        else if (numero(ultima, 495, 6) != c)
            falha(kFaltandoLinhas);
    } else if (banco == 409) {
        if (numero(ultima, 1, 1) != 9)
            falha(trailerLinha(c));
        else if (numero(ultima, 315, 6) != c)
            falha(kFaltandoLinhas);
    } else if (banco == kCitibank) {
        // The Citibank file has no header: its TRL record counts the PAY records.
        if (!ultima.startsWith("TRL"))
            falha(trailerLinha(c));
        else if (rtl::StrToInt64(copia(ultima, 4, 15)) != linhas.linhasPay())
            falha(kFaltandoLinhas);
    }

    // Item count.
    const QString quantidade = QStringLiteral("A quantidade de títulos que deveriam ser enviados ao banco,") + kQuebra +
                               QStringLiteral("não confere com a quantidade gerada!");
    if (banco == 1) {
        if (ctx.QtdeRegistros - ctx.QtdeRegistrosControle != ctx.QtdeTitulosGerados)
            falha(QStringLiteral("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,") + kQuebra +
                  QStringLiteral("não confere com a quantidade gerada!"));
    } else if (banco == 237 && leiaute == QLatin1String("CNAB 500")) {
        if (c - 2 != ctx.QtdeTitulosGerados) falha(quantidade);
    } else if ((banco == 237 && leiaute == QLatin1String("CNAB 240")) || banco == 341 || banco == 356 || banco == 399) {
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
