/*
 * Prepares the five queries behind one payment's remittance and exposes them through the
 * contract's plain pointers, while the private unique_ptr members own them. The payment is opened
 * first, because both the account key and the choice of item text are read from its row.
 * Q_Arquivo, Q_Remessa and Q_Lote are left closed here.
 */
#include "forms/U_Enviar_Pagamento_Banco.h"

// host
#include "forms/ConsultaHost.h"
#include "host/schema/HostSchema.h"

namespace kf::hostapp {

namespace {

// The item text the paying bank's layout reads.
const char *textoItens(const db::Query &pagamento) {
    if (pagamento.IsEmpty()) return host::kSqlBaseArquivo;
    const qint64 banco = pagamento.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
    // These four banks are matched before the layout is read, so a payment of bank 422 marked CNAB
    // 240 still gets the Safra text.
    if (banco == 422) return host::kSqlBaseArquivoSafra;
    if (banco == 745) return host::kSqlBaseArquivoCitibank;
    if (banco == 409) return host::kSqlBaseArquivoUnibanco;
    if (banco == 399) return host::kSqlBaseArquivoHsbc;
    const QString leiaute = pagamento.FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
    if (leiaute == QLatin1String("CNAB 240")) return host::kSqlBaseArquivoCnab240;
    // CNAB 500 counts only for bank 237; with any other bank reaching this point it falls back to
    // the base text.
    const bool pagfor = banco == 237 && leiaute == QLatin1String("CNAB 500");
    return pagfor ? host::kSqlBaseArquivoPagfor : host::kSqlBaseArquivo;
}

} // namespace

TF_Enviar_Pagamento_Banco::TF_Enviar_Pagamento_Banco(const QString &databaseName, double sequencialPagamento)
    : m_pagamento(ConsultaHost(databaseName, "Q_Pagamento", host::kSqlQ_Pagamento)),
      m_parametro(ConsultaHost(databaseName, "Q_Parametro", host::kSqlQ_Parametro)),
      m_arquivo(ConsultaHost(databaseName, "Q_Arquivo", host::kSqlBaseArquivo)),
      m_remessa(ConsultaHost(databaseName, "Q_Remessa", host::kSqlQ_Remessa)),
      m_lote(ConsultaHost(databaseName, "Q_Lote", host::kSqlQ_Lote)) {
    Q_Pagamento = m_pagamento.get();
    Q_Parametro = m_parametro.get();
    Q_Arquivo = m_arquivo.get();
    Q_Remessa = m_remessa.get();
    Q_Lote = m_lote.get();

    Q_Pagamento->ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(sequencialPagamento);
    Q_Pagamento->Open();
    // Without a payment row there is no field to read, so key 0 stands in and the query can still
    // be opened.
    Q_Parametro->ParamByName(QStringLiteral("sequencial_conta_corrente"))
        .SetAsFloat(Q_Pagamento->IsEmpty()
                        ? 0
                        : Q_Pagamento->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat());
    Q_Parametro->Open();
    Q_Lote->ParamByName(QStringLiteral("sequencial_pagamento")).SetAsFloat(sequencialPagamento);
    // Only the text is chosen here: Q_Arquivo was built with kSqlBaseArquivo, whatever the bank.
    SQLBaseArquivo = QString::fromUtf8(textoItens(*Q_Pagamento));
}

TF_Enviar_Pagamento_Banco::~TF_Enviar_Pagamento_Banco() = default;

} // namespace kf::hostapp
