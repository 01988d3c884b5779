#pragma once
// The host's tables, triggers, sequences and the views behind its remittance queries, as SQLite DDL with the
// server's type names. Later subsystems add their tables here.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace kf::host {

// Tables, triggers, sequences and the views behind the host's queries; run once on a new database,
// where every schema lives in the one file.
QStringList SchemaStatements();

// The host's query texts on its send-payment form.
extern const char *const kSqlQ_Pagamento;       // parameter sequencial_pagamento
extern const char *const kSqlQ_Parametro;       // parameter sequencial_conta_corrente
extern const char *const kSqlBaseArquivo;       // parameters sequencial_pagamento, data_pagamento; items under alias V
extern const char *const kSqlBaseArquivoPagfor; // the same, with the columns as the PAGFOR 500 layout reads them
extern const char *const kSqlBaseArquivoSafra;  // the same, as the Safra 400 layout reads them
extern const char *const kSqlBaseArquivoCitibank; // the same, as the Citibank PAY/TRL layout reads them
extern const char *const kSqlBaseArquivoUnibanco; // the same, as the Unibanco 320 layout reads them
extern const char
    *const kSqlBaseArquivoHsbc; // the same, as the HSBC CNAB 240 layout reads them, with the payment's total
extern const char *const kSqlBaseArquivoCnab240; // the same, with the columns as the CNAB 240 layouts read them
extern const char *const kSqlQ_Remessa;          // parameter data
extern const char *const kSqlQ_Lote;             // parameter sequencial_pagamento

// The host's query texts on its return screen.
extern const char *const kSqlQ_Retorno;           // one placeholder row with the result row's columns
extern const char *const kSqlQ_LocalizaPagamento; // parameter id_titulo_pagar_modalidade

} // namespace kf::host
