#pragma once
// A value of the host database set for one kovra-host run: the value it had goes back when the run
// ends, also on failure.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kf::hostapp {

class ValorDaExecucao {
public:
    // leitura reads the value (its first column of its first row); gravacao writes :valor, with the
    // parameters of chave too. descricao names the value in the message of a failed put-back.
    ValorDaExecucao(QSqlDatabase &db, const QString &leitura, const QString &gravacao, const QVariantMap &chave,
                    const QVariant &valor, const QString &descricao);
    ~ValorDaExecucao();
    ValorDaExecucao(const ValorDaExecucao &) = delete;
    ValorDaExecucao &operator=(const ValorDaExecucao &) = delete;

private:
    void grava(const QVariant &valor);

    QSqlDatabase &m_db;
    QString m_gravacao;
    QVariantMap m_chave;
    QString m_descricao;
    QVariant m_anterior;
};

} // namespace kf::hostapp
