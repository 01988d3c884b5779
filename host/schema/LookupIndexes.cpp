#include "host/schema/LookupIndexes.h"

namespace kf::host {

namespace {

const char *const kIndexes[] = {
    // The PAGFOR return finds a title's modality by the tracking code its line carries.
    "CREATE INDEX IF NOT EXISTS KOVRA_FIN.IX_MODALIDADE_RASTREAMENTO ON KOVRA_FIN.TITULO_PAGAR_MODALIDADE"
    " (CODIGO_RASTREAMENTO)",
};

} // namespace

QStringList LookupIndexStatements() {
    QStringList out;
    for (const char *sql : kIndexes) out << QString::fromUtf8(sql);
    return out;
}

} // namespace kf::host
