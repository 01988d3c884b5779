// The written-file check: the file a generator has just closed, re-read and held against its bank's
// layout and against the counts and the total kept while writing. Each width and each field it reads
// is the one of the record table the file was written with, its row found by name.

#include "remittance/checks/ValidaArquivoRemessa.h"

// platform
#include "platform/layout/Registro.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/TextFile.h"
// this subsystem
#include "remittance/tables/LayoutCitiBank.h"
#include "remittance/tables/LayoutCnab240.h"
#include "remittance/tables/LayoutPagfor500.h"
#include "remittance/tables/LayoutSafra400.h"
#include "remittance/tables/LayoutUnibanco320.h"

#include <QStringList>

#include <string_view>
#include <utility>

namespace kf::remittance {

namespace {

const QString kQuebra = QStringLiteral("\r");
constexpr int kCitibank = 745;
// Citibank: PAY and TRL records each of its own width, other lines not measured.
constexpr int kPorTipoDeLinha = -1;

// Record length by paying bank and layout name, first match, read from the layout's file header
// (every record of these layouts has its width); 0 makes every line fail.
int tamanhoRegistro(int banco, const QString &leiaute) {
    const int largura240 = cnab240::kHeaderArquivo.tamanho;
    if (banco == 1) return largura240;
    if (banco == 237 && leiaute == QLatin1String("CNAB 500")) return pagfor::kHeader.tamanho;
    if (banco == 237 && leiaute == QLatin1String("CNAB 240")) return largura240;
    if (banco == 341 || banco == 356 || banco == 399) return largura240;
    if (banco == 409) return unibanco::kHeader.tamanho;
    if (banco == 33 || banco == 756) return largura240;
    if (leiaute == QLatin1String("CNAB 240")) return largura240;
    if (banco == kCitibank) return kPorTipoDeLinha;
    if (leiaute == QLatin1String("CNAB 320")) return unibanco::kHeader.tamanho;
    if (leiaute == QLatin1String("CNAB 400")) return safra::kHeader.tamanho;
    if (leiaute == QLatin1String("CNAB 500")) return pagfor::kHeader.tamanho;
    if (leiaute == QLatin1String("CNAB 600")) return citibank::kPay.tamanho;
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

// The field of the record a line is read as, its row found by the name the table gives it.
template <typename Familia>
QString campo(const QByteArray &linha, const layout::Registro<Familia> &registro, std::string_view nome) {
    const auto &c = layout::CampoChamado(registro.campos, nome);
    return copia(linha, c.inicio, c.tamanho);
}
template <typename Familia>
int numero(const QByteArray &linha, const layout::Registro<Familia> &registro, std::string_view nome) {
    return rtl::StrToInt(campo(linha, registro, nome));
}

// A Citibank line is the record its type field says ("PAY", "TRL"), and has that record's width.
struct TipoDeLinha {
    explicit TipoDeLinha(const citibank::Registro &registro)
        : tipo(layout::CampoChamado(registro.campos, "TipoRegistro")), tamanho(registro.tamanho) {}
    bool marca(QByteArrayView linha) const {
        return layout::Corta(linha, tipo) == QByteArrayView(tipo.literal.data(), qsizetype(tipo.literal.size()));
    }
    const citibank::Campo &tipo;
    const int tamanho;
};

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
        const bool pay = m_tipoPay.marca(l);
        if (m_medida == kPorTipoDeLinha) {
            if (pay)
                ok = l.size() == m_tipoPay.tamanho;
            else if (m_tipoTrl.marca(l))
                ok = l.size() == m_tipoTrl.tamanho;
            else
                ok = true;
        }
        if (!ok && m_foraDoTamanho < 0) m_foraDoTamanho = m_quantidade;
        if (pay) ++m_pay;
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
    const TipoDeLinha m_tipoPay{citibank::kPay}, m_tipoTrl{citibank::kTrl};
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
        if (numero(ultima, cnab240::kHeaderArquivo, "Banco") != banco ||
            numero(ultima, cnab240::kHeaderArquivo, "Registro") != 0) {
            falha(QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!"));
            return erro;
        }
        ultima = leLinha();
        if (numero(ultima, cnab240::kHeaderLote, "Banco") != banco ||
            numero(ultima, cnab240::kHeaderLote, "Registro") != 1) {
            falha(QStringLiteral("Problemas com o Header do Lote, tente gerá-lo novamente!"));
            return erro;
        }
        c = 1;
    } else if (banco == 237 && leiaute == QLatin1String("CNAB 500")) {
        if (numero(ultima, pagfor::kHeader, "TipoRegistro") != 0 ||
            numero(ultima, pagfor::kHeader, "NumeroSequencial") != 1) {
            falha(QStringLiteral("Problemas com o Header do arquivo, tente gerá-lo novamente!"));
            return erro;
        }
        c = 1;
    } else if (banco == 409) {
        if (numero(ultima, unibanco::kHeader, "TipoRegistro") != 0 ||
            numero(ultima, unibanco::kHeader, "NumeroSequencial") != 1) {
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
        if (numero(ultima, cnab240::kTrailerArquivo, "Registro") != 9) falha(kFaltandoTrailler);
    } else if ((banco == 237 && leiaute == QLatin1String("CNAB 240")) || banco == 341 || banco == 356) {
        if (numero(ultima, cnab240::kTrailerArquivo, "Registro") != 9) falha(trailerLinha(c));
    } else if (banco == 237 && leiaute == QLatin1String("CNAB 500")) {
        if (numero(ultima, pagfor::kTrailer, "TipoRegistro") != 9)
            falha(kFaltandoTrailler);
        else if (numero(ultima, pagfor::kTrailer, "NumeroSequencial") != c)
            falha(kFaltandoLinhas);
    } else if (banco == 409) {
        if (numero(ultima, unibanco::kTrailer, "TipoRegistro") != 9)
            falha(trailerLinha(c));
        else if (numero(ultima, unibanco::kTrailer, "NumeroSequencial") != c)
            falha(kFaltandoLinhas);
    } else if (banco == kCitibank) {
        // The Citibank file has no header: its TRL record counts the PAY records.
        if (!TipoDeLinha(citibank::kTrl).marca(ultima))
            falha(trailerLinha(c));
        else if (rtl::StrToInt64(campo(ultima, citibank::kTrl, "QuantidadePagamentos")) != linhas.linhasPay())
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
