// The queries of the title editor's read-only tabs about its linked documents, as text: the
// invoices (three branches), the advance's totals (six branches), the titles it settled and the ones
// that paid this title, the conversion, the cancellations and the approval history.

#include "payables/titles/U_Titulo_Pagar_Detalhe_Historico.h"

// platform
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"

namespace kf::payables {

namespace {

// Names the query, points it at kQueryDatabase and gives it its text, without setting a parameter
// or opening it. Each builder below ends here, so whoever opens a query must first supply the
// placeholders named in its text.
void monta(db::Query &q, const char *nome, const QStringList &sql) {
    q.SetName(QLatin1String(nome));
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign(sql);
}

// The invoice's columns every branch of Q_NotaEntrada gives.
const char *const kColunasNota =
    "SELECT n.SEQUENCIAL_NOTA_ENTRADA, n.NUMERO_NOTA NOTA_ENTRADA, n.ESPECIE, n.SERIE, n.DATA_ENTRADA, n.DATA_EMISSAO,"
    " CASE WHEN cat.ID_CATEGORIA_NOTA_ENTRADA IS NULL THEN NULL"
    "      ELSE cat.ID_CATEGORIA_NOTA_ENTRADA || ' - ' || cat.DESCRICAO END DESC_CATEGORIA, n.VALOR_TOTAL,";
// A LEFT JOIN, so an invoice without a category still lists. The CASE in kColunasNota then gives
// NULL; without it Oracle, which concatenates NULL as empty text, would show a lone ' - '. The
// join needs the invoice to have the alias n in each branch.
const char *const kCategoria =
    "  LEFT JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA cat ON cat.ID_CATEGORIA_NOTA_ENTRADA = n.ID_CATEGORIA_NOTA_ENTRADA";
// Ends the column list of branches 1 and 2, hence no trailing comma; branch 3 builds its own
// ORDEM_COMPRA from the cattle settlement. SUBSTR limits the function's text to 250 characters, so
// a longer one shows only its beginning.
const char *const kOrdemCompra =
    "       SUBSTR(KOVRA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(n.SEQUENCIAL_NOTA_ENTRADA), 1, 250) ORDEM_COMPRA";

// What branches 1 to 4 and 6 of the advance totals ask of the advance title: origin 'A', not refused,
// cost rows on a commitment, no travel advance.
const char *const kCondicoesAdiantamento[] = {
    "   AND t.ORIGEM = 'A' AND NVL(t.SITUACAO_APROVACAO, 'N') <> 'R'",
    "   AND EXISTS (SELECT 1 FROM KOVRA_FIN.CUSTO_TITULO_PAGAR c JOIN KOVRA_GER.EMPENHO e ON e.CODIGO_EMPENHO = c.CODIGO_EMPENHO",
    "                WHERE c.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR)",
    "   AND NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ADIANTAMENTO_VIAGEM av WHERE av.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR)",
};

// Gives the conditions as lines to append to a WHERE that already holds one test, since the text
// starts with AND. They need the advance title to have the alias t.
QStringList condicoes() {
    QStringList out;
    // The array's order must be kept: the EXISTS test is split over two entries, and the second
    // closes the parenthesis the first opens.
    for (const char *c : kCondicoesAdiantamento) out << QString::fromUtf8(c);
    return out;
}

// The titles of a conversion on one side (origem: the origin titles with the item's value; else the
// destination titles, once each, with their own value), of the conversion's company.
QStringList conversao(bool origem) {
    // The item's column that names the title on the wanted side. It goes into the text through arg
    // because a bind variable can stand for a value but not for a column name.
    const QString lado =
        origem ? QStringLiteral("SEQUENCIAL_TITULO_ORIGEM") : QStringLiteral("SEQUENCIAL_TITULO_DESTINO");
    // On the origin side, a title in two items of 100 and 50 gives two rows, 100 and 50. On the
    // destination side the row shows t.VALOR instead, so two items for one title of 150 become the
    // same row and DISTINCT leaves one row of 150. That folding needs the items to agree in
    // DATA_CONVERSAO, which is selected too.
    return {
        QStringLiteral(
            "SELECT /*PRG #4044*/ %1t.SEQUENCIAL_TITULO_PAGAR CHAVE, f.RAZAO_SOCIAL FORNECEDOR, t.DATA_EMISSAO EMISSAO,")
            .arg(origem ? QString() : QStringLiteral("DISTINCT ")),
        QStringLiteral(
            "       t.DATA_VENCIMENTO VENCIMENTO, %1 VALOR, t.CODIGO_EMPRESA_LOCAL LOCAL, t.CODIGO_EMPRESA EMPRESA,")
            .arg(origem ? QStringLiteral("i.VALOR") : QStringLiteral("t.VALOR")),
        QStringLiteral(
            "       t.NUMERO_TITULO, i.SEQUENCIAL_CONVERSAO CONVERSAO, i.DATA_CONVERSAO DATA, e.CODIGO_ESPECIE ESP"),
        QStringLiteral("  FROM KOVRA_FIN.ITEM_CONVERSAO_PAGAR i"),
        QStringLiteral("  JOIN KOVRA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = i.%1").arg(lado),
        QStringLiteral("  JOIN KOVRA_MAT.FORNECEDOR f ON f.CODIGO_FORNECEDOR = t.CODIGO_FORNECEDOR"),
        QStringLiteral(
            "  LEFT JOIN KOVRA_FIN.ESPECIE_TITULO e ON e.SEQUENCIAL_ESPECIE_TITULO = t.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" WHERE i.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO"),
        QStringLiteral("   AND t.CODIGO_EMPRESA = i.CODIGO_EMPRESA"),
        QStringLiteral(" ORDER BY t.SEQUENCIAL_TITULO_PAGAR"),
    };
}

} // namespace

// Joins three sources of invoices with UNION ALL inside x, so that the outer ORDER BY sorts the
// whole result. The branches must give the same columns in the same order, because they match by
// position and take their names from the first. Branches 1 and 2 both refuse a title found in
// ACERTO_FORMA_PAGAMENTO, which leaves such titles to branch 3. One parameter,
// :SEQUENCIAL_TITULO_PAGAR, serves all three.
void MontaQ_NotaEntrada(db::Query &q) {
    // This text ends in a comma, so each branch must go on with its own VALOR_PAGO, ADIANTAMENTO
    // and ORDEM_COMPRA.
    const QString colunas = QString::fromUtf8(kColunasNota);
    const QString categoria = QString::fromUtf8(kCategoria);
    const QString ordem = QString::fromUtf8(kOrdemCompra);
    // Branch 1 skips an invoice that has instalments, whichever title holds them, and branch 2
    // starts from the instalments, so one invoice cannot come from both. If an invoice of 1,000
    // has instalments with VALOR_PAGO 400 and 600, the title holding the first shows 400; without
    // instalments its title shows 1,000. In branch 2 ADIANTAMENTO sums the invoice's instalments
    // held by titles of origin 'A'; in branch 3 it is the settlement's total, repeated on each of
    // its invoices.
    monta(
        q, "Q_NotaEntrada",
        {// 1: the title's own invoice, without instalments and not paid through a cattle settlement
         QStringLiteral("SELECT /*PRG #4044*/ x.* FROM ("), colunas, QStringLiteral("       n.VALOR_TOTAL VALOR_PAGO,"),
         QStringLiteral("       CASE WHEN t.ORIGEM = 'A' AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA v2"),
         QStringLiteral(
             "                 WHERE v2.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR) THEN t.VALOR ELSE 0 END ADIANTAMENTO,"),
         ordem, QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR t"),
         QStringLiteral("  JOIN KOVRA_MAT.NOTA_ENTRADA n ON n.SEQUENCIAL_NOTA_ENTRADA = t.SEQUENCIAL_NOTA_ENTRADA"),
         categoria, QStringLiteral(" WHERE t.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral(
             "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA v WHERE v.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA)"),
         QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KOVRA_PEC.ACERTO_FORMA_PAGAMENTO a"),
         QStringLiteral("                    WHERE a.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR)"),
         QStringLiteral(" UNION ALL"),
         // 2: the invoices whose instalments the title holds
         colunas, QStringLiteral("       v.VALOR_PAGO VALOR_PAGO,"),
         QStringLiteral("       (SELECT NVL(SUM(v3.VALOR_PAGO), 0) FROM KOVRA_MAT.VENCIMENTOS_NOTA v3"),
         QStringLiteral(
             "          JOIN KOVRA_FIN.TITULO_PAGAR t3 ON t3.SEQUENCIAL_TITULO_PAGAR = v3.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral(
             "         WHERE v3.SEQUENCIAL_NOTA_ENTRADA = n.SEQUENCIAL_NOTA_ENTRADA AND t3.ORIGEM = 'A') ADIANTAMENTO,"),
         ordem, QStringLiteral("  FROM KOVRA_MAT.VENCIMENTOS_NOTA v"),
         QStringLiteral("  JOIN KOVRA_MAT.NOTA_ENTRADA n ON n.SEQUENCIAL_NOTA_ENTRADA = v.SEQUENCIAL_NOTA_ENTRADA"),
         categoria, QStringLiteral(" WHERE v.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KOVRA_PEC.ACERTO_FORMA_PAGAMENTO a"),
         QStringLiteral("                    WHERE a.SEQUENCIAL_TITULO_PAGAR = v.SEQUENCIAL_TITULO_PAGAR)"),
         QStringLiteral(" UNION ALL"),
         // 3: the invoices of the cattle settlement the title pays
         colunas, QStringLiteral("       n.VALOR_TOTAL VALOR_PAGO,"),
         QStringLiteral("       (SELECT NVL(SUM(an2.VALOR_ADIANTAMENTO), 0) FROM KOVRA_PEC.ACERTO_NOTA_FISCAL an2"),
         QStringLiteral("         WHERE an2.ID_ACERTO = ac.ID_ACERTO) ADIANTAMENTO,"),
         QStringLiteral("       ac.ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(ac.DATA, 'DD/MM/YYYY') ORDEM_COMPRA"),
         QStringLiteral("  FROM KOVRA_PEC.ACERTO_FORMA_PAGAMENTO af"),
         QStringLiteral("  JOIN KOVRA_PEC.ACERTO ac ON ac.ID_ACERTO = af.ID_ACERTO"),
         QStringLiteral("  JOIN KOVRA_PEC.ACERTO_NOTA_FISCAL an ON an.ID_ACERTO = ac.ID_ACERTO"),
         QStringLiteral("  JOIN KOVRA_MAT.NOTA_ENTRADA n ON n.SEQUENCIAL_NOTA_ENTRADA = an.SEQUENCIAL_NOTA_ENTRADA"),
         categoria, QStringLiteral(" WHERE af.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral(") x ORDER BY x.SEQUENCIAL_NOTA_ENTRADA")});
}

// Lists the movements of the advance :Chave, one row for each use of it, and sums them outside. An
// advance of 1,000 with instalments of 300 and 200 and a reimbursement of 100 gives T_COMPENSADO
// 500, T_RESARCIDO 100 and SALDO 400. UNION ALL matters: UNION would fold two equal payments of
// 200 into one. The branches match by position: advance value, compensated, reimbursed.
void MontaQ_Total(db::Query &q) {
    // Branch 1 takes as reimbursed the receivable's value less its VALOR_ABERTO: 500 with 200 open
    // gives 300. The NVL around each SUM is needed because a sum over NULLs alone is NULL, and
    // that would make SALDO NULL as well.
    QStringList sql = {
        QStringLiteral("SELECT /*PRG #4044*/ x.VALOR_ADIANTAMENTO, NVL(SUM(x.COMPENSADO), 0) T_COMPENSADO,"),
        QStringLiteral("       NVL(SUM(x.RESARCIDO), 0) T_RESARCIDO,"),
        QStringLiteral("       x.VALOR_ADIANTAMENTO - (NVL(SUM(x.COMPENSADO), 0) + NVL(SUM(x.RESARCIDO), 0)) SALDO"),
        QStringLiteral("  FROM ("),
        // 1: reimbursed by receivables
        QStringLiteral("SELECT af.VALOR_ADIANTAMENTO, NULL COMPENSADO,"),
        QStringLiteral(
            "       r.VALOR - KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(r.SEQUENCIAL_TITULO_RECEBER, SYSDATE) RESARCIDO"),
        QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR t"),
        QStringLiteral(
            "  JOIN KOVRA_FIN.ADIANTAMENTO_FORNECEDOR af ON af.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(
            "  JOIN KOVRA_FIN.ADIANTAMENTO_RESARCIMENTO ar ON ar.ID_ADIANTAMENTO_FORNECEDOR = af.ID_ADIANTAMENTO_FORNECEDOR"),
        QStringLiteral(
            "  JOIN KOVRA_FIN.TITULO_RECEBER r ON r.SEQUENCIAL_TITULO_RECEBER = ar.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" WHERE t.SEQUENCIAL_TITULO_PAGAR = :Chave"),
    };
    // The text so far stops inside the WHERE of branch 1, so the conditions must be added before
    // the next UNION ALL.
    sql << condicoes();
    sql << QStringLiteral(" UNION ALL")
        // 2: compensated by the invoice instalments the advance holds
        << QStringLiteral("SELECT t.VALOR, v.VALOR_PAGO, NULL") << QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR t")
        << QStringLiteral(
               "  JOIN KOVRA_MAT.VENCIMENTOS_NOTA v ON v.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR")
        << QStringLiteral(" WHERE t.SEQUENCIAL_TITULO_PAGAR = :Chave");
    // Branch 2 gives a row for each instalment; an advance without instalments gives none here and
    // is left to the other branches.
    sql << condicoes();
    sql << QStringLiteral(" UNION ALL")
        // 3: compensated by the company's advance occurrence: what the instalments left
        << QStringLiteral(
               "SELECT t.VALOR, t.VALOR - (SELECT NVL(SUM(v.VALOR_PAGO), 0) FROM KOVRA_MAT.VENCIMENTOS_NOTA v")
        << QStringLiteral(
               "                           WHERE v.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR), NULL")
        << QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR t")
        << QStringLiteral("  JOIN KOVRA_FIN.PARAMETROS p ON p.CODIGO_EMPRESA = t.CODIGO_EMPRESA")
        << QStringLiteral(" WHERE t.SEQUENCIAL_TITULO_PAGAR = :Chave")
        << QStringLiteral(
               "   AND EXISTS (SELECT 1 FROM KOVRA_FIN.HISTORICO_OCORRENCIA h WHERE h.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR")
        << QStringLiteral("                AND h.ID_OCORRENCIA_PAGAR = p.OCORRENCIA_ADIANTAMENTO)");
    // Branch 3 counts the rest of the advance as used: with a value of 1,000 and instalments of
    // 600 it adds 400, which with the 600 of branch 2 brings the balance to 0. EXISTS keeps
    // repeated occurrences in the history from multiplying the row.
    sql << condicoes();
    sql << QStringLiteral(" UNION ALL")
        // 4: compensated by the one invoice it names: the smaller of the invoice and the advance
        << QStringLiteral("SELECT t.VALOR, CASE WHEN n.VALOR_TOTAL < t.VALOR THEN n.VALOR_TOTAL ELSE t.VALOR END, NULL")
        << QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR t")
        << QStringLiteral("  JOIN KOVRA_MAT.NOTA_ENTRADA n ON n.SEQUENCIAL_NOTA_ENTRADA = t.SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral(" WHERE t.SEQUENCIAL_TITULO_PAGAR = :Chave")
        << QStringLiteral(
               "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA v WHERE v.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR)");
    // For an advance of 1,000, an invoice of 800 counts 800 and one of 1,500 counts 1,000. The NOT
    // EXISTS on the instalments keeps an advance already counted by branch 2 from being counted
    // again here.
    sql << condicoes();
    sql << QStringLiteral(" UNION ALL")
        // 5: the titles it settled as a settlement type
        << QStringLiteral("SELECT t.VALOR, pa.VALOR_PAGO, NULL") << QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR t")
        << QStringLiteral(
               "  JOIN KOVRA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO pa ON pa.SEQUENCIAL_TITULO_ADIANTAMENTO = t.SEQUENCIAL_TITULO_PAGAR")
        << QStringLiteral(" WHERE t.SEQUENCIAL_TITULO_PAGAR = :Chave")
        << QStringLiteral(" UNION ALL")
        // 6: the advance alone, without an invoice or a reimbursement
        << QStringLiteral("SELECT t.VALOR, NULL, NULL") << QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR t")
        << QStringLiteral(" WHERE t.SEQUENCIAL_TITULO_PAGAR = :Chave AND t.SEQUENCIAL_NOTA_ENTRADA IS NULL")
        << QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KOVRA_FIN.ADIANTAMENTO_FORNECEDOR af")
        << QStringLiteral(
               "                     JOIN KOVRA_FIN.ADIANTAMENTO_RESARCIMENTO ar ON ar.ID_ADIANTAMENTO_FORNECEDOR = af.ID_ADIANTAMENTO_FORNECEDOR")
        << QStringLiteral("                    WHERE af.SEQUENCIAL_TITULO_PAGAR = t.SEQUENCIAL_TITULO_PAGAR)");
    // Branch 6 gives a row without movements, so an unused advance of 1,000 shows SALDO 1,000
    // instead of an empty result. When branch 5 also has rows, the NULLs here add nothing to the
    // sums.
    sql << condicoes();
    // One row comes out for each distinct advance value. Branch 1 reads it from
    // ADIANTAMENTO_FORNECEDOR and the others from the title, so the movements share a row as long
    // as both hold the same value.
    sql << QStringLiteral(") x GROUP BY x.VALOR_ADIANTAMENTO");
    monta(q, "Q_Total", sql);
}

// Reads the settlements from the advance's side: the parameter :CHAVE is the advance, while the
// column CHAVE, the number and the supplier belong to the title it paid.
void MontaQ_TipoBaixa(db::Query &q) {
    monta(q, "Q_TipoBaixa",
          {QStringLiteral(
               "SELECT /*PRG #4044*/ pa.SEQUENCIAL_TITULO_PAGAR CHAVE, t.NUMERO_TITULO, f.RAZAO_SOCIAL FORNECEDOR,"),
           QStringLiteral("       pa.DATA_BAIXA, pa.VALOR_PAGO"),
           QStringLiteral("  FROM KOVRA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO pa"),
           QStringLiteral("  JOIN KOVRA_FIN.TITULO_PAGAR t ON t.SEQUENCIAL_TITULO_PAGAR = pa.SEQUENCIAL_TITULO_PAGAR"),
           QStringLiteral("  JOIN KOVRA_MAT.FORNECEDOR f ON f.CODIGO_FORNECEDOR = t.CODIGO_FORNECEDOR"),
           QStringLiteral(" WHERE pa.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE"),
           QStringLiteral(" ORDER BY pa.SEQUENCIAL_TITULO_PAGAR")});
}

// The same table read from the paid title's side. NUMERO_TITULO, VALOR and the supplier are the
// advance's, and VALOR_PAGO is the part it paid. The window SUM repeats the total on each row:
// payments of 300 and 200 both show TOTAL_PAGO 500. Without settlements there is no row, hence no
// total either.
void MontaQ_TitulosAdiantamento(db::Query &q) {
    monta(
        q, "Q_TitulosAdiantamento",
        {QStringLiteral(
             "SELECT /*PRG #4044*/ pa.SEQUENCIAL_TITULO_ADIANTAMENTO CHAVE, a.NUMERO_TITULO, a.VALOR, pa.DATA_BAIXA,"),
         QStringLiteral("       f.RAZAO_SOCIAL FORNECEDOR, pa.VALOR_PAGO, SUM(pa.VALOR_PAGO) OVER () TOTAL_PAGO"),
         QStringLiteral("  FROM kovra_fin.pagamento_tit_com_adiantamento pa"),
         QStringLiteral(
             "  JOIN KOVRA_FIN.TITULO_PAGAR a ON a.SEQUENCIAL_TITULO_PAGAR = pa.SEQUENCIAL_TITULO_ADIANTAMENTO"),
         QStringLiteral("  JOIN KOVRA_MAT.FORNECEDOR f ON f.CODIGO_FORNECEDOR = a.CODIGO_FORNECEDOR"),
         QStringLiteral(" WHERE pa.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
         QStringLiteral(" ORDER BY pa.SEQUENCIAL_TITULO_ADIANTAMENTO")});
}

// Finds the conversion from a title on either side; the parameter name appears twice and stands
// for the same title. There is no DISTINCT, so a title in three items of one conversion gives its
// number three times.
void MontaQ_Conversao(db::Query &q) {
    monta(q, "Q_Conversao",
          {QStringLiteral("SELECT SEQUENCIAL_CONVERSAO"), QStringLiteral("FROM KOVRA_FIN.ITEM_CONVERSAO_PAGAR"),
           QStringLiteral("WHERE SEQUENCIAL_TITULO_ORIGEM = :SEQUENCIAL_TITULO"),
           QStringLiteral("OR SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO")});
}

// The parameter of both side queries is the conversion's number, as MontaQ_Conversao finds it, and
// not the title's.
void MontaQ_ConversaoOrigem(db::Query &q) { monta(q, "Q_ConversaoOrigem", conversao(true)); }
void MontaQ_ConversaoDestino(db::Query &q) { monta(q, "Q_ConversaoDestino", conversao(false)); }

// The settlement date comes from joining the table to its own row as hb, with the date test in the
// ON clause. When the date fails the test, the LEFT JOIN keeps the cancellation and empties just
// DATA_BAIXA; in the WHERE the same test would drop the whole row. DECODE has no default here, so
// a RETORNO other than E, O, R or F reads as NULL.
void MontaQ_HistoricoCancelamentoPagFor(db::Query &q) {
    // A settlement date before 1900 (the year 1 a cancellation records for none) reads as empty.
    monta(
        q, "Q_HistoricoCancelamentoPagFor",
        {QStringLiteral("SELECT /*PRG #4044*/ h.ID_HISTORICO_CANCELAMENTO_PAGFOR CHAVE, pe.NUMERO_PAGAMENTO,"),
         QStringLiteral("       pe.DATA_PAGAMENTO, m.MODALIDADE_PAGAMENTO MODALIDADE,"),
         QStringLiteral(
             "       DECODE(h.RETORNO, 'E', 'Enviado', 'O', 'OK', 'R', 'Rejeitado', 'F', 'Finalizado') RETORNO,"),
         QStringLiteral("       hb.DATA_BAIXA, h.USUARIO, h.DATA"),
         QStringLiteral("  FROM kovra_fin.historico_cancelamento_pagfor h"),
         QStringLiteral(
             "  LEFT JOIN KOVRA_FIN.PAGAMENTO_ELETRONICO pe ON pe.SEQUENCIAL_PAGAMENTO = h.SEQUENCIAL_PAGAMENTO"),
         QStringLiteral(
             "  LEFT JOIN KOVRA_FIN.TITULO_PAGAR_MODALIDADE m ON m.ID_TITULO_PAGAR_MODALIDADE = h.ID_TITULO_PAGAR_MODALIDADE"),
         QStringLiteral("  LEFT JOIN kovra_fin.historico_cancelamento_pagfor hb"),
         QStringLiteral("    ON hb.ID_HISTORICO_CANCELAMENTO_PAGFOR = h.ID_HISTORICO_CANCELAMENTO_PAGFOR"),
         QStringLiteral("   AND hb.DATA_BAIXA >= TO_DATE('01/01/1900', 'DD/MM/YYYY')"),
         QStringLiteral(" WHERE h.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
         QStringLiteral(" ORDER BY h.DATA DESC")});
}

// The test on tipo belongs with the one on id_documento: without it, rows of another type with the
// same document number would be listed too.
void MontaQ_HistoricoCancelamento(db::Query &q) {
    monta(q, "Q_HistoricoCancelamento",
          {QStringLiteral("SELECT /*PRG #4044*/ h.data_criacao, h.usuario, h.data, h.valor"),
           QStringLiteral("  FROM kovra_fin.historico_cancelamento_liquida h"), QStringLiteral(" WHERE h.tipo = 'P'"),
           QStringLiteral("   AND h.id_documento = :sequencial_titulo"),
           QStringLiteral(" ORDER BY h.data_criacao DESC")});
}

// An aggregate without GROUP BY gives one row even when no company matches, and its value is then
// NULL. A null or zero :codigo_empresa lifts the company filter, so counts of 1, empty (taken as
// 1) and 3 give 3.
void MontaQ_Parametros(db::Query &q) {
    monta(q, "Q_Parametros",
          {QStringLiteral("select max(nvl(p.qtde_aprovacao_financeira,1)) qtde_aprovacao_financeira"),
           QStringLiteral("  from kovra_fin.parametros p"),
           QStringLiteral(" where (p.codigo_empresa = :codigo_empresa or nvl(:codigo_empresa, 0) = 0)")});
}

// The creation gets the fixed ID 1 to put it ahead of the approval steps, which sort by their own
// IDs; the date decides a tie. The ID serves the order alone and is not selected outside. DECODE's
// last value is its default, so an empty TIPO, or one outside V, A, R and N, reads 'Pendente'.
void MontaQ_HistoricoAprovacao(db::Query &q) {
    monta(
        q, "Q_HistoricoAprovacao",
        {QStringLiteral("SELECT /*PRG #4044*/ x.TIPO, x.USUARIO, x.DATA FROM ("),
         QStringLiteral("SELECT 1 ID, 'Criação' TIPO, t.USUARIO_CRIACAO USUARIO, t.DATA_CRIACAO DATA"),
         QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR t WHERE t.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
         QStringLiteral(" UNION ALL"), QStringLiteral("SELECT a.ID_TITULO_PAGAR_APROVACAO ID,"),
         QStringLiteral(
             "       DECODE(a.TIPO, 'V', 'Visto', 'A', 'Aprovação', 'R', 'Redirecionada', 'N', 'Não Aprovado', 'Pendente') TIPO,"),
         QStringLiteral("       a.USUARIO, a.DATA"),
         QStringLiteral(
             "  FROM kovra_fin.titulo_pagar_aprovacao a WHERE a.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
         QStringLiteral(") x ORDER BY x.ID, x.DATA")});
}

} // namespace kf::payables
