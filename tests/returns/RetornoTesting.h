#pragma once
// Return files built line by line, and the reading's seams as recording fakes: the file's passes, the
// item lookups (a table of items) and the screen. The result table is a memory dataset with the host's
// columns.

#include "returns/LeitorRetorno.h"

#include "platform/db/MemoryDataset.h"
#include "platform/rtl/TextFile.h"

#include <QMap>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>

namespace kf::returns::testing {

// A line of spaces with values put at 1-based positions.
class Linha {
public:
    explicit Linha(int tamanho = 240) : m_texto(tamanho, QLatin1Char(' ')) {}
    Linha &em(int posicao, const QString &valor) {
        m_texto.replace(posicao - 1, valor.size(), valor);
        return *this;
    }
    Linha &em(int posicao, const char *valor) { return em(posicao, QString::fromUtf8(valor)); }
    // Cut to its first n characters.
    Linha &corta(int n) {
        m_texto.truncate(n);
        return *this;
    }
    QByteArray bytes() const { return rtl::EncodeAnsi(m_texto); }
    operator QByteArray() const { return bytes(); }

private:
    QString m_texto;
};

// A detail line: bank 1-3, record type "3" at 8, the segment at 14.
inline Linha Detalhe(char segmento, const char *banco = "341") {
    return Linha().em(1, banco).em(8, "3").em(14, QString(QLatin1Char(segmento)));
}
inline Linha HeaderArquivo(const char *banco = "341") { return Linha().em(1, banco).em(8, "0"); }
inline Linha HeaderLote(const char *forma, const char *banco = "341") {
    return Linha().em(1, banco).em(8, "1").em(12, forma);
}
inline Linha TrailerLote(const char *banco = "341") { return Linha().em(1, banco).em(8, "5"); }
inline Linha TrailerArquivo(const char *banco = "341") { return Linha().em(1, banco).em(8, "9"); }

// File header, batch header of form "03", the details, batch and file trailers.
inline QList<QByteArray> Arquivo(std::initializer_list<QByteArray> detalhes, const char *forma = "03") {
    QList<QByteArray> out{HeaderArquivo(), HeaderLote(forma)};
    for (const QByteArray &d : detalhes) out << d;
    out << TrailerLote() << TrailerArquivo();
    return out;
}

class ArquivoFixo : public ArquivoRetorno {
public:
    explicit ArquivoFixo(QList<QByteArray> lidas = {}) : linhas(std::move(lidas)) {}
    QList<QByteArray> Le() override {
        ++passagens;
        return linhas;
    }
    QString Nome() const override { return QStringLiteral("RET0316.TXT"); }
    QList<QByteArray> linhas;
    int passagens = 0;
};

// Items by number; every lookup is recorded with its SQL and value.
class ItensFixos : public ItensPagamento {
public:
    std::optional<ItemPagamento> Localiza(const QStringList &sql, const QString &parametro,
                                          const QVariant &valor) override {
        consultas << sql;
        parametros << parametro;
        if (valor.metaType().id() == QMetaType::QString) {
            textos << valor.toString();
            const auto it = rastreados.find(valor.toString());
            if (it == rastreados.end()) return std::nullopt;
            return it->second;
        }
        valores << valor.toDouble();
        const auto it = itens.find(valor.toDouble());
        if (it == itens.end()) return std::nullopt;
        return it->second;
    }
    std::optional<qint64> LocalizaPagamento(qint64 id) override {
        pagamentos << id;
        const auto it = itensDaModalidade.find(id);
        if (it == itensDaModalidade.end()) return std::nullopt;
        return it->second;
    }
    std::map<double, ItemPagamento> itens{
        {123, {5001, 7001, 8001}}, {124, {5002, 7002, 8002}}, {125, {5003, 7003, 8003}}, {126, {5004, 7004, 8004}}};
    // Tracked titles by their tracking code: modality 7001 has item 9001, modality 7002 none.
    std::map<QString, ItemPagamento> rastreados{{QStringLiteral("RASTREIO0000001"), {0, 7001}},
                                                {QStringLiteral("RASTREIO0000002"), {0, 7002}}};
    QStringList textos;
    QList<QStringList> consultas;
    QStringList parametros;
    QList<double> valores;
    std::map<qint64, qint64> itensDaModalidade{{7001, 9001}};
    QList<qint64> pagamentos;
};

class TelaGravada : public TelaRetorno {
public:
    void SetLegenda(const QString &caption) override { legenda = caption; }
    int Tipo() const override { return tipo; }
    void SetTipo(int t) override { tipo = t; }
    void SetBotao(bool enabled) override { botao = enabled; }
    void Repinta() override { ++repinturas; }
    void Aviso(const QString &texto) override { avisos << texto; }
    QString legenda = QStringLiteral("(anterior)");
    int tipo = 7;
    bool botao = false;
    int repinturas = 0;
    QStringList avisos;
};

// The host's result table in memory, with its placeholder row posted and cached updates on.
class TabelaRetorno : public db::MemoryDataset {
public:
    TabelaRetorno() {
        for (const ColunaRetorno &c : kColunasRetorno) AddFieldDef(QLatin1String(c.nome), c.tipo, c.tamanho);
        SetCachedUpdates(true);
        AfterOpen = [](db::DataSet *d) {
            // The host's statement yields one row.
            d->Append();
            d->FieldByName(QStringLiteral("ID")).SetAsInteger(0);
            d->Post();
        };
    }
};

// A reading with fakes; the table, screen, items and file stay for the checks.
struct Leitura {
    TabelaRetorno tabela;
    ItensFixos itens;
    TelaGravada tela;
    ArquivoFixo arquivo;
    void le(const DescricaoRetorno &d, QList<QByteArray> linhas) {
        arquivo.linhas = std::move(linhas);
        LeRetorno(d, tabela, arquivo, itens, tela);
    }
    // Every column of the rows as text, one map per row, in the order of their IDs (each Insert puts
    // its row before the current one, so the table holds them the other way round).
    QList<QMap<QString, QString>> linhas() {
        QList<QMap<QString, QString>> out;
        if (tabela.State() != db::DataSetState::Browse) return out;
        tabela.First();
        while (!tabela.Eof()) {
            QMap<QString, QString> row;
            for (const ColunaRetorno &c : kColunasRetorno) {
                const QString v = tabela.FieldByName(QLatin1String(c.nome)).AsString();
                if (!v.isEmpty()) row.insert(QLatin1String(c.nome), v);
            }
            out << row;
            tabela.Next();
        }
        tabela.First();
        std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) {
            return a.value(QStringLiteral("ID")).toDouble() < b.value(QStringLiteral("ID")).toDouble();
        });
        return out;
    }
};

using Esperado = std::initializer_list<std::pair<const char *, const char *>>;

inline QMap<QString, QString> Linhas(Esperado base, Esperado caso) {
    QMap<QString, QString> out;
    for (const auto &[k, v] : base) out.insert(QLatin1String(k), QString::fromUtf8(v));
    for (const auto &[k, v] : caso) {
        if (*v)
            out.insert(QLatin1String(k), QString::fromUtf8(v));
        else
            out.remove(QLatin1String(k));
    }
    return out;
}

inline std::string Mostra(const QMap<QString, QString> &row) {
    QStringList out;
    for (auto it = row.begin(); it != row.end(); ++it) out << it.key() + QLatin1Char('=') + it.value();
    return out.join(QLatin1String(", ")).toStdString();
}

} // namespace kf::returns::testing
