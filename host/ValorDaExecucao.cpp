/*
 * The constructor reads the current value before it writes the new one, and the destructor sends
 * the old one back through the same grava. The database is held by reference, so it must outlive
 * the object.
 */
#include "ValorDaExecucao.h"

// platform
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"

#include <QSqlQuery>
#include <QTextStream>

namespace kf::hostapp {

ValorDaExecucao::ValorDaExecucao(QSqlDatabase &db, const QString &leitura, const QString &gravacao,
                                 const QVariantMap &chave, const QVariant &valor, const QString &descricao)
    : m_db(db), m_gravacao(gravacao), m_chave(chave), m_descricao(descricao)
{
    QSqlQuery q = db::oracle::Run(m_db, leitura, m_chave);
    if (q.next())
        m_anterior = q.value(0);
    // If this write throws, the destructor does not run, because the object was never completed.
    grava(valor);
}

ValorDaExecucao::~ValorDaExecucao()
{
    // An exception that leaves a destructor ends the program, so a failed put-back is only
    // reported.
    try {
        grava(m_anterior);
    } catch (const rtl::Exception &e) {
        QTextStream(stderr) << "kovra-host: " << m_descricao << " keeps this run's value: " << e.Message() << Qt::endl;
    }
}

void ValorDaExecucao::grava(const QVariant &valor)
{
    QVariantMap parametros = m_chave;
    parametros.insert(QStringLiteral("valor"), valor);
    db::oracle::Run(m_db, m_gravacao, parametros);
}

} // namespace kf::hostapp
