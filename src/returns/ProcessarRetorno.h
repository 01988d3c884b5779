#pragma once
// The entry routine every reader runs: it binds the reading's seams to the host's return form (its
// query, label, button, kind of file and the form itself), to the library's dialogs, to the file
// named in Edit2 and to lookups on "Data_Base", and reads the file with the reader's description.

// this subsystem
#include "returns/LeitorRetorno.h"

#include "platform/db/PreparedLookup.h"

#include <memory>
#include <vector>

class QFile;

namespace kf::db {
class Query;
}

namespace kf::returns {

struct TF_Processar_Retorno;

// F: the address of the host's return-form variable. Failures reach the caller (see LeRetorno).
void ProcessarRetorno(TF_Processar_Retorno **F, const DescricaoRetorno &descricao);

// The file at a path: each pass opens it, reads every line and closes it again.
class ArquivoTexto : public ArquivoRetorno {
public:
    explicit ArquivoTexto(QString caminho) : m_caminho(std::move(caminho)) {}
    QList<QByteArray> Le() override;
    // Reads the file in blocks, holding one line at a time.
    void Percorre(const std::function<bool(const QByteArray &linha)> &linha) override;
    void PercorreGuardando(qsizetype guarda,
                           const std::function<bool(const QByteArray &linha, qsizetype tamanho)> &linha) override;
    QString Nome() const override { return m_caminho; }

private:
    // Opens the file for a pass; raises EInOutError saying why it cannot.
    void abre(QFile &arquivo) const;
    QString m_caminho;
};

// The item lookups on "Data_Base": each lookup prepared once for the reading and bound per line,
// the reading's lookups inside one read transaction where the database allows it; the modality's
// item through the host's own query.
class ItensBaseDados : public ItensPagamento {
public:
    explicit ItensBaseDados(db::Query &localizaPagamento);
    ~ItensBaseDados() override;
    std::optional<ItemPagamento> Localiza(const QStringList &sql, const QString &parametro,
                                          const QVariant &valor) override;
    std::optional<qint64> LocalizaPagamento(qint64 idTituloPagarModalidade) override;

private:
    db::Query &m_localizaPagamento;
    // Declared before the lookups: they are finalized before the transaction ends.
    std::unique_ptr<db::ReadTransaction> m_transacao;
    struct Preparada {
        QStringList sql;
        QString parametro;
        std::unique_ptr<db::PreparedLookup> consulta;
    };
    std::vector<Preparada> m_preparadas;
    std::unique_ptr<db::PreparedLookup> m_localizaPreparada;
    bool m_localizaTentada = false;
};

} // namespace kf::returns
