// The payment history's queries as text: the history union, one branch per block, and the currency
// summaries and captions beside it.

#include "payables/titles/U_Titulo_Pagar_Detalhe_Historico.h"

// platform
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"

namespace kf::payables {

namespace {

// What every branch ends with: the title's currency, value and key.
const char *const kColunasTitulo =
    "       t.CODIGO_INDICE Codigo_Indice, t.VALOR Valor, t.SEQUENCIAL_TITULO_PAGAR Sequencial_Titulo_Pagar,";

// 1: the title's payments with their bank movement, account, agency and payment currency.
const char *const kPagamentos[] = {
    "SELECT 0 Estorno, 'Aprovado' Situacao, pagamento_titulo.DATA_PAGAMENTO Data,",
    "       pagamento_titulo.CODIGO_TIPO_BAIXA Codigo_Tipo_Baixa, pagamento_titulo.USUARIO usuario,",
    "       pagamento_titulo.DATA_CRIACAO data_criacao,",
    "       NVL(cc.CODIGO_BANCO, 0) Codigo_Banco, NVL(ag.CODIGO_AGENCIA, '0') Codigo_Agencia,",
    "       NVL(cc.NUMERO_CONTA, '0') Numero_Conta,",
    "       CASE WHEN mb.SEQUENCIAL_MOVIMENTO_BANCARIO IS NULL THEN '0'",
    "            ELSE '(' || mb.CODIGO_ESPECIE_MOVIMENTO || ') ' || mb.DOCUMENTO END Documento,",
    "       NVL(pagamento_titulo.ACRESCIMO1, 0) + NVL(pagamento_titulo.ACRESCIMO2, 0) Acrescimos,",
    "       NVL(pagamento_titulo.DESCONTO1, 0) + NVL(pagamento_titulo.DESCONTO2, 0) Descontos,",
    "       pagamento_titulo.VALOR_LIQUIDO Valor_Liquido, pagamento_titulo.VALOR_BRUTO Valor_Bruto,",
    "       t.DESCONTO_DIARIO Desconto_Diario, DECODE(mb.SITUACAO, 'C', '*', NULL) Conciliado, ind.CIFRA Cifra,",
    "       NULL Documento_Devolucao, NVL(pagamento_titulo.VALOR_COTACAO, 0) valor_cotacao,",
    "       pagamento_titulo.OBSERVACAO observacao,",
    nullptr, // the title's columns
    "       NULL origem_lancamento, 'Pagar' descricao_origem_lancamento",
    "  FROM KOVRA_FIN.PAGAMENTO_TITULO pagamento_titulo",
    "  JOIN KOVRA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = pagamento_titulo.SEQUENCIAL_TITULO_PAGAR",
    "  LEFT JOIN KOVRA_FIN.MOVIMENTO_BANCARIO mb",
    "    ON mb.SEQUENCIAL_MOVIMENTO_BANCARIO = pagamento_titulo.SEQUENCIAL_MOVIMENTO_BANCARIO",
    "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE cc ON cc.SEQUENCIAL_CONTA_CORRENTE = mb.SEQUENCIAL_CONTA_CORRENTE",
    "  LEFT JOIN KOVRA_FIN.AGENCIA ag ON ag.SEQUENCIAL_AGENCIA = cc.SEQUENCIAL_AGENCIA",
    "  LEFT JOIN KOVRA_FIN.INDICE ind ON ind.CODIGO_INDICE = pagamento_titulo.MOEDA_PAGAMENTO",
    " WHERE pagamento_titulo.SEQUENCIAL_TITULO_PAGAR = :sequencial",
    " /*FILTRO*/",
};

// 2 and 3: invoice payments, recorded or waiting in the workflow; the document is the title's kind and
// number, or the return invoice the payment came from; the currency the first foreign one of the
// configuration when the title is in it, else the national one.
QStringList faturas(const char *tabela, const char *situacao, bool registrada) {
    // UNION ALL pairs columns by position and takes the names from the first branch, so this list
    // must keep the order and kinds of kPagamentos; a column added there needs its counterpart
    // here and in estornos. The configuration is joined on 1 = 1 and must hold one row: with two,
    // each payment would come out twice and count twice in the total. With national currency 1 and
    // first foreign currency 2, a title in 2 shows the symbol of 2, while a title in 3 shows that
    // of 1.
    QStringList b = {
        QStringLiteral("SELECT 0 Estorno, '%1' Situacao, f.DATA_PAGAMENTO Data, f.CODIGO_TIPO_BAIXA Codigo_Tipo_Baixa,")
            .arg(QString::fromUtf8(situacao)),
        QStringLiteral("       %1 usuario, %2 data_criacao,")
            .arg(registrada ? QStringLiteral("NULL") : QStringLiteral("f.USUARIO"),
                 registrada ? QStringLiteral("NULL") : QStringLiteral("f.DATA_CRIACAO")),
        QStringLiteral("       0 Codigo_Banco, '0' Codigo_Agencia, '0' Numero_Conta,"),
        QStringLiteral("       CASE WHEN nda.ID_NOTA_DEVOLUCAO_ABATIMENTO IS NULL"),
        QStringLiteral("            THEN '(' || e.CODIGO_ESPECIE || ') ' || t.NUMERO_TITULO"),
        QStringLiteral("            ELSE '(DEV-NF: ' || nda.NUMERO_NOTA_DEVOLUCAO || ')' END Documento,"),
        QStringLiteral("       0 Acrescimos, 0 Descontos, f.VALOR_LIQUIDO Valor_Liquido, f.VALOR Valor_Bruto,"),
        QStringLiteral("       t.DESCONTO_DIARIO Desconto_Diario, NULL Conciliado, ind.CIFRA Cifra,"),
        QStringLiteral(
            "       nda.NUMERO_NOTA_DEVOLUCAO Documento_Devolucao, 0 valor_cotacao, f.OBSERVACAO observacao,"),
        QString::fromUtf8(kColunasTitulo),
        QStringLiteral("       f.ORIGEM_LANCAMENTO origem_lancamento,"),
        registrada ? QStringLiteral(
                         "       DECODE(f.ORIGEM_LANCAMENTO, 'LTR', 'Receber', 'Pagar') descricao_origem_lancamento")
                   : QStringLiteral("       'Pagar' descricao_origem_lancamento"),
        QStringLiteral("  FROM %1 f").arg(QLatin1String(tabela)),
        QStringLiteral("  JOIN KOVRA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = f.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(
            "  LEFT JOIN KOVRA_FIN.ESPECIE_TITULO e ON e.SEQUENCIAL_ESPECIE_TITULO = t.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN KOVRA_MAT.NOTA_DEVOLUCAO_ABATIMENTO nda"),
        QStringLiteral("    ON nda.ID_NOTA_DEVOLUCAO_ABATIMENTO = f.ID_NOTA_DEVOLUCAO_ABATIMENTO"),
        QStringLiteral("  JOIN KOVRA.CONFIG_KOVRA cfg ON 1 = 1"),
        QStringLiteral("  LEFT JOIN KOVRA_FIN.INDICE ind"),
        QStringLiteral(
            "    ON ind.CODIGO_INDICE = DECODE(t.CODIGO_INDICE, cfg.MOEDA_ESTRANGEIRA1, cfg.MOEDA_ESTRANGEIRA1, cfg.MOEDA_NACIONAL)"),
        QStringLiteral(" WHERE f.SEQUENCIAL_TITULO_PAGAR = :sequencial"),
    };
    // The workflow table gives only its rows in state 'P'; the recorded payments have no such
    // test. The condition continues the WHERE that closes the list above, so nothing may be put
    // between them.
    if (!registrada) b << QStringLiteral("   AND f.SITUACAO = 'P'");
    return b;
}

// 4 and 5: the title's reversals, the reversed movement and the one the reversal made, dated with the
// reversal's date; both in the national currency of the accounts, the reversal counted against.
QStringList estornos(bool gerado) {
    // Each reversal gives two rows through two calls. Without gerado the row is the reversed
    // movement, Estorno 0, dated with the movement's own date; with gerado it is the generated
    // movement, Estorno 1, dated with the reversal. The value is taken as ABS because the outer
    // query sets the sign from Estorno alone: a stored -80 with Estorno 1 becomes 80 here and
    // counts as -80 there, whereas a signed value would be turned twice. The movement is an inner
    // join, so a reversal lacking that movement gives no row in that call.
    return {
        QStringLiteral("SELECT %1 Estorno, 'Aprovado' Situacao, %2 Data, et.CODIGO_TIPO_BAIXA Codigo_Tipo_Baixa,")
            .arg(gerado ? 1 : 0)
            .arg(gerado ? QStringLiteral("ep.DATA_ESTORNO") : QStringLiteral("mb.DATA")),
        QStringLiteral("       NULL usuario, %1 data_criacao,")
            .arg(gerado ? QStringLiteral("ep.DATA_ESTORNO") : QStringLiteral("mb.DATA")),
        QStringLiteral("       NVL(cc.CODIGO_BANCO, 0) Codigo_Banco, NVL(ag.CODIGO_AGENCIA, '0') Codigo_Agencia,"),
        QStringLiteral("       NVL(cc.NUMERO_CONTA, '0') Numero_Conta,"),
        QStringLiteral("       '(' || mb.CODIGO_ESPECIE_MOVIMENTO || ') ' || mb.DOCUMENTO Documento,"),
        QStringLiteral("       0 Acrescimos, 0 Descontos, ABS(mb.VALOR) Valor_Liquido, ABS(mb.VALOR) Valor_Bruto,"),
        QStringLiteral(
            "       t.DESCONTO_DIARIO Desconto_Diario, DECODE(mb.SITUACAO, 'C', '*', NULL) Conciliado, ind.CIFRA Cifra,"),
        QStringLiteral("       NULL Documento_Devolucao, 0 valor_cotacao, NULL observacao,"),
        QString::fromUtf8(kColunasTitulo),
        QStringLiteral("       NULL origem_lancamento, 'Pagar' descricao_origem_lancamento"),
        QStringLiteral("  FROM KOVRA_FIN.ESTORNO_PAGAMENTO ep"),
        QStringLiteral(
            "  JOIN KOVRA_FIN.ESTORNO_PAGAMENTO_TITULO et ON et.ID_ESTORNO_PAGAMENTO = ep.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("  JOIN KOVRA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = et.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN KOVRA_FIN.MOVIMENTO_BANCARIO mb ON mb.SEQUENCIAL_MOVIMENTO_BANCARIO = %1")
            .arg(gerado ? QStringLiteral("ep.ID_MOVIMENTO_GERADO") : QStringLiteral("ep.ID_MOVIMENTO_ESTORNADO")),
        QStringLiteral(
            "  LEFT JOIN KOVRA_FIN.CONTA_CORRENTE cc ON cc.SEQUENCIAL_CONTA_CORRENTE = mb.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN KOVRA_FIN.AGENCIA ag ON ag.SEQUENCIAL_AGENCIA = cc.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  JOIN KOVRA.CONFIG_KOVRA cfg ON 1 = 1"),
        QStringLiteral("  LEFT JOIN KOVRA_FIN.INDICE ind ON ind.CODIGO_INDICE = cfg.MOEDA_NACIONAL"),
        QStringLiteral(" WHERE et.SEQUENCIAL_TITULO_PAGAR = :sequencial"),
    };
}

// The title's first and second payment currencies other than the national one, in the order of their
// bank movements (the movement key, then the currency code for payments of one movement).
const char *const kMoedaInternacional1 =
    "(SELECT MIN(p.MOEDA_PAGAMENTO) FROM KOVRA_FIN.PAGAMENTO_TITULO p"
    " WHERE p.SEQUENCIAL_TITULO_PAGAR = :sequencial AND p.MOEDA_PAGAMENTO <> c.MOEDA_NACIONAL"
    " AND NVL(p.SEQUENCIAL_MOVIMENTO_BANCARIO, 0) = (SELECT MIN(NVL(p1.SEQUENCIAL_MOVIMENTO_BANCARIO, 0))"
    " FROM KOVRA_FIN.PAGAMENTO_TITULO p1 WHERE p1.SEQUENCIAL_TITULO_PAGAR = :sequencial"
    " AND p1.MOEDA_PAGAMENTO <> c.MOEDA_NACIONAL))";

// The first currency's subquery is put in at both places of %1, so the row picked and the lowest
// movement are both sought among payments outside the national and the first currency. With
// national 1, a payment in 2 on movement 10 and one in 3 on movement 12, the first is 2 and this
// gives 3. Payments without a movement count as movement 0 and come ahead. When there is no first
// currency, the comparison with NULL matches nothing and this is NULL too. The text refers to c,
// so the query around it must name CONFIG_KOVRA c.
QString moedaInternacional2() {
    const QString primeira = QString::fromUtf8(kMoedaInternacional1);
    return QStringLiteral(
               "(SELECT MIN(p2.MOEDA_PAGAMENTO) FROM KOVRA_FIN.PAGAMENTO_TITULO p2"
               " WHERE p2.SEQUENCIAL_TITULO_PAGAR = :sequencial AND p2.MOEDA_PAGAMENTO <> c.MOEDA_NACIONAL"
               " AND p2.MOEDA_PAGAMENTO <> %1"
               " AND NVL(p2.SEQUENCIAL_MOVIMENTO_BANCARIO, 0) = (SELECT MIN(NVL(p3.SEQUENCIAL_MOVIMENTO_BANCARIO, 0))"
               " FROM KOVRA_FIN.PAGAMENTO_TITULO p3 WHERE p3.SEQUENCIAL_TITULO_PAGAR = :sequencial"
               " AND p3.MOEDA_PAGAMENTO <> c.MOEDA_NACIONAL AND p3.MOEDA_PAGAMENTO <> %1))")
        .arg(primeira);
}

// Takes the text as a list of lines. Parameters are not given values here, so whoever opens the
// query must bind those named in its text first.
void monta(db::Query &q, const char *nome, const QStringList &sql) {
    q.SetName(QLatin1String(nome));
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign(sql);
}

} // namespace

// Wraps the five branches as x, so that the open value and the settled total are worked out once
// over all of them, and every row carries the same total. The text needs :sequencial and :HOJE. A
// title with no row in any branch gives an empty result, and then there is no valor_aberto or
// valor_liquidado to read either.
QString SqlHistoricoPagamento() {
    // For a title in a foreign currency the open value is the balance in that currency times
    // today's index: value 1000, settled 400.004 rounded to 400, index 5 gives 600 * 5 = 3000.
    // Otherwise the package function answers for the title. In the total, approved rows of 100 and
    // 40 with a reversal of 40 (Estorno 1) and a waiting row of 30 give 100 + 40 - 40 + 0 = 100.
    // The test is on the literal 'Aprovado', so the text each branch gives as Situacao must match
    // it exactly.
    QStringList sql = {
        QStringLiteral("SELECT /*PRG #4044*/ x.*,"),
        QStringLiteral("       CASE WHEN x.Codigo_Indice <> (SELECT c.MOEDA_NACIONAL FROM KOVRA.CONFIG_KOVRA c)"),
        QStringLiteral(
            "            THEN (x.Valor - ROUND(KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(x.Sequencial_Titulo_Pagar, :HOJE, x.Codigo_Indice), 2))"),
        QStringLiteral("                 * KOVRA_FIN.VALOR_INDICE(x.Codigo_Indice, :HOJE)"),
        QStringLiteral("            ELSE KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:sequencial) END valor_aberto,"),
        QStringLiteral(
            "       SUM(DECODE(x.Situacao, 'Aprovado', DECODE(x.Estorno, 1, -x.Valor_Liquido, x.Valor_Liquido), 0)) OVER ()"),
        QStringLiteral("         valor_liquidado"),
        QStringLiteral("  FROM ("),
    };
    // The nullptr entry marks where the title's columns go; the other two builders insert the same
    // constant, which keeps the three column lists in step.
    for (const char *linha : kPagamentos) sql << QString::fromUtf8(linha ? linha : kColunasTitulo);
    // UNION ALL keeps equal rows. A plain UNION would merge two payments of 50 alike in every
    // column, and the total would show 50 instead of 100.
    sql << QStringLiteral(" UNION ALL");
    sql << faturas("KOVRA_FIN.PAGAMENTO_FATURA", "Aprovado", true);
    sql << QStringLiteral(" UNION ALL");
    sql << faturas("KOVRA_GER.PAGAMENTO_FATURA_WF", "Aguardando Aprovação", false);
    sql << QStringLiteral(" UNION ALL");
    sql << estornos(false);
    sql << QStringLiteral(" UNION ALL");
    sql << estornos(true);
    sql << QStringLiteral("       ) x");
    // Oracle puts NULLs last in an ascending order, so among rows of one date the recorded invoice
    // payments, which have no data_criacao, follow those that have one.
    sql << QStringLiteral(" order by x.data, x.data_criacao");
    return sql.join(QLatin1Char('\n'));
}

// Does not go through monta because the history comes as one joined string, set with SetText,
// where monta assigns a list of lines.
void MontaQ_Baixa(db::Query &Q_Baixa) {
    Q_Baixa.SetName(QStringLiteral("Q_Baixa"));
    Q_Baixa.SetDatabaseName(db::kQueryDatabase);
    Q_Baixa.SQL.SetText(SqlHistoricoPagamento());
}

// Both currency columns are subqueries tied to c and bound by :sequencial. MIN over no rows gives
// NULL, so a title paid only in the national currency still returns its row, with both columns
// NULL. Q_Resumo has parameters of these same two names.
void MontaQ_ConfigKovra(db::Query &Q_ConfigKovra) {
    monta(Q_ConfigKovra, "Q_ConfigKovra",
          {QStringLiteral("SELECT /*PRG #4044*/ c.conta_moeda_internacional,"),
           QStringLiteral("       %1 moeda_internacional1,").arg(QString::fromUtf8(kMoedaInternacional1)),
           QStringLiteral("       %1 moeda_internacional2").arg(moedaInternacional2()),
           QStringLiteral("  FROM KOVRA.CONFIG_KOVRA c")});
}

// The LEFT JOIN keeps the configuration's row when the title has no payments, and the NVLs then
// turn the sums into 0 instead of NULL. A payment without a currency of its own counts in the
// title's. With the setting at 0 or NULL, first foreign currency 2 and payments of 300 in 2,
// valor_liquidado1_e is 300 whatever :moeda_internacional1 holds; with the setting at 1 it is the
// sum for :moeda_internacional1. Invoice payments still waiting in the workflow are not read, just
// as they count 0 in the history's total.
void MontaQ_Resumo(db::Query &Q_Resumo) {
    // The title's payments by their currency and its invoice payments by the title's; with the
    // international currencies not counted apart (0), the configured first foreign currency when it
    // holds payments.
    monta(
        Q_Resumo, "Q_Resumo",
        {QStringLiteral("SELECT /*PRG #4044*/ c.conta_moeda_internacional,"),
         QStringLiteral("       NVL(SUM(DECODE(r.moeda, c.moeda_nacional, r.valor_liquido, 0)), 0) valor_liquidado_n,"),
         QStringLiteral("       CASE WHEN NVL(c.conta_moeda_internacional, 0) = 0"),
         QStringLiteral("             AND NVL(SUM(DECODE(r.moeda, c.moeda_estrangeira1, r.valor_liquido, 0)), 0) <> 0"),
         QStringLiteral("            THEN SUM(DECODE(r.moeda, c.moeda_estrangeira1, r.valor_liquido, 0))"),
         QStringLiteral(
             "            ELSE NVL(SUM(DECODE(r.moeda, :moeda_internacional1, r.valor_liquido, 0)), 0) END valor_liquidado1_e,"),
         QStringLiteral(
             "       NVL(SUM(DECODE(r.moeda, :moeda_internacional2, r.valor_liquido, 0)), 0) valor_liquidado2_e"),
         QStringLiteral("  FROM KOVRA.CONFIG_KOVRA c"),
         QStringLiteral(
             "  LEFT JOIN (SELECT NVL(p.MOEDA_PAGAMENTO, t.CODIGO_INDICE) moeda, p.VALOR_LIQUIDO valor_liquido"),
         QStringLiteral("               FROM KOVRA_FIN.PAGAMENTO_TITULO p"),
         QStringLiteral(
             "               JOIN KOVRA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = p.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("              WHERE p.SEQUENCIAL_TITULO_PAGAR = :sequencial"),
         QStringLiteral("             UNION ALL"),
         QStringLiteral("             SELECT t.CODIGO_INDICE moeda, f.VALOR_LIQUIDO valor_liquido"),
         QStringLiteral("               FROM KOVRA_FIN.PAGAMENTO_FATURA f"),
         QStringLiteral(
             "               JOIN KOVRA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = f.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("              WHERE f.SEQUENCIAL_TITULO_PAGAR = :sequencial) r ON 1 = 1"),
         QStringLiteral(" GROUP BY c.conta_moeda_internacional")});
}

// Each symbol is its own subquery and not a join, so a currency that is missing or not registered
// leaves its column NULL and the row still comes. For a title with one foreign payment currency,
// cifra_internacional1 has a symbol and cifra_internacional2 is NULL. The currencies are found by
// the same texts as in Q_ConfigKovra, so both queries agree on which is first and which is second;
// only :sequencial is bound.
void MontaQ_LegendasMoeda(db::Query &Q_LegendasMoeda) {
    monta(
        Q_LegendasMoeda, "Q_LegendasMoeda",
        {QStringLiteral("SELECT /*PRG #4044*/"),
         QStringLiteral(
             "       (SELECT i.CIFRA FROM KOVRA_FIN.INDICE i WHERE i.CODIGO_INDICE = c.MOEDA_NACIONAL) cifra_nacional,"),
         QStringLiteral(
             "       (SELECT i.CIFRA FROM KOVRA_FIN.INDICE i WHERE i.CODIGO_INDICE = c.MOEDA_ESTRANGEIRA1) cifra_estrangeira1,"),
         QStringLiteral("       c.conta_moeda_internacional,"),
         QStringLiteral(
             "       (SELECT i.CIFRA FROM KOVRA_FIN.INDICE i WHERE i.CODIGO_INDICE = %1) cifra_internacional1,")
             .arg(QString::fromUtf8(kMoedaInternacional1)),
         QStringLiteral(
             "       (SELECT i.CIFRA FROM KOVRA_FIN.INDICE i WHERE i.CODIGO_INDICE = %1) cifra_internacional2")
             .arg(moedaInternacional2()),
         QStringLiteral("  FROM KOVRA.CONFIG_KOVRA c")});
}

} // namespace kf::payables
