/*
 * Writes rows to the remittance log and pads text for fixed-width fields. The padding functions
 * only lengthen, so checking for an overlong value stays with the caller.
 */
#include "remittance/engine/RotinasRemessa.h"

// platform
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"

namespace kf::remittance {

void GravaLogRemessa(TF_Enviar_Pagamento_Banco_Senha *, const QString &Mensagem, double SequencialTituloPagar,
                     double CodigoFornecedor) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    // Insert and commit travel in one block, so a single ExecSQL does both. The message is bound,
    // not spliced in, so quotes in it cannot break the statement.
    for (const char *linha : {"Begin ",
                              "INSERT INTO KOVRA_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, "
                              "OBSERVACAO) ",
                              " VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM); ", " COMMIT; ", "End; "})
        q.SQL.Add(QString::fromLatin1(linha));
    q.ParamByName(QStringLiteral("sequencial")).SetAsFloat(SequencialTituloPagar);
    q.ParamByName(QStringLiteral("codigo")).SetAsFloat(CodigoFornecedor);
    q.ParamByName(QStringLiteral("mensagem")).SetAsString(Mensagem);
    q.ExecSQL();
}

QString ZerosEsquerda(const QString &Texto, int Tamanho) {
    if (Texto.size() >= Tamanho) return Texto;
    // "42" at 5 gives "00042"; a minus sign is not moved, so "-5" at 4 gives "00-5".
    return QString(Tamanho - Texto.size(), QLatin1Char('0')) + Texto;
}

QString EspacosDireita(const QString &Texto, int Tamanho) {
    if (Texto.size() >= Tamanho) return Texto;
    return Texto + QString(Tamanho - Texto.size(), QLatin1Char(' '));
}

} // namespace kf::remittance
