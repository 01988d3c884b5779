// The bank row as one table: the list query, the update statements and the rules of a new bank.
#include "payables/banks/U_Banco.h"

// platform
#include "platform/db/Field.h"

#include <QStringList>

namespace kf::payables {

namespace {

// Each row holds a column name, whether the insert and the update write it, and an optional
// starting value kept as text. The list query, both statements and the defaults of a new bank are
// built from this one table, so a row added here reaches them together. A column marked false,
// such as NUMERO_BOLETO, is still selected but left out of the insert and the update. The names go
// into the SQL text as they stand, so each must be a column of KOVRA_FIN.BANCO.
constexpr ColunaBanco kColunas[] = {
    {"CODIGO_BANCO", true},
    {"NOME", true},
    {"HOME_PAGE", true},
    {"QUANTIDADE_LINHAS", true, "0"},
    {"LARGURA", true, "0"},
    {"IMPRESSAO_OITAVOS", true, "0"},
    {"LINHA_VALOR", true, "0"},
    {"LINHA_EXTENSO1", true, "0"},
    {"LINHA_EXTENSO2", true, "0"},
    {"LINHA_NOMINAL", true, "0"},
    {"LINHA_DATA", true, "0"},
    {"QUANTIDADE_CHEQUES", true, "0"},
    {"COLUNA_VALOR", true, "0"},
    {"COLUNA_EXTENSO1", true, "0"},
    {"COLUNA_EXTENSO2", true, "0"},
    {"COLUNA_NOMINAL", true, "0"},
    {"COLUNA_DATA", true, "0"},
    {"COLUNA_VALOR_CHEQUE2", true, "0"},
    {"COLUNA_EXTENSO1_CHEQUE2", true, "0"},
    {"COLUNA_EXTENSO2_CHEQUE2", true, "0"},
    {"COLUNA_NOMINAL_CHEQUE2", true, "0"},
    {"COLUNA_DATA_CHEQUE2", true, "0"},
    {"COLUNA_VALOR_CHEQUE3", true, "0"},
    {"COLUNA_EXTENSO1_CHEQUE3", true, "0"},
    {"COLUNA_EXTENSO2_CHEQUE3", true, "0"},
    {"COLUNA_NOMINAL_CHEQUE3", true, "0"},
    {"COLUNA_DATA_CHEQUE3", true, "0"},
    {"LINHA_ANO", true, "0"},
    {"COLUNA_ANO", true, "0"},
    {"COLUNA_ANO_CHEQUE2", true, "0"},
    {"COLUNA_ANO_CHEQUE3", true, "0"},
    {"SEQUENCIAL_CONTA_CORRENTE", false},
    {"TAXA", true},
    {"ENDERECO", true},
    {"CIDADE", true},
    {"CEP", true},
    {"SEQUENCIAL_CONTA_GARANTIDA", true},
    {"INCIDE_FLUXO", true},
    {"SEQUENCIAL_CONTA_COBRANCA", true},
    {"PROCEDURE_IMPRIME_BOLETO", false},
    {"CODIGO_EMPRESA_BANCO", false},
    {"DIGITO_EMPRESA_BANCO", false},
    {"POS_ID_TITULO_CODIGO_BARRA", false},
    {"TAM_ID_TITULO_CODIGO_BARRA", false},
    {"OBSERVACAO_BOLETO", false},
    {"DIGITO_IMPRESSORA_CHEQUE", true},
    {"BANCO_CORRESPONDENTE", true, "0"},
    {"REMESSA_PAGAMENTO_ELETRONICO", true},
    {"RETORNO_PAGAMENTO_ELETRONICO", true},
    {"NUMERO_BOLETO", false},
    {"TIPO_NUMERACAO_BOLETO", true, "B"},
    {"REMESSA_COBRANCA_ELETRONICA", false},
    {"RETORNO_COBRANCA_ELETRONICA", false},
    {"PREFIXO_REMESSA", false},
    {"EXTENSAO_REMESSA", false},
    {"PREFIXO_RETORNO", false},
    {"EXTENSAO_RETORNO", false},
    {"LOCAL_PAGAMENTO", false},
    {"NUMERO_DOCUMENTO_BOLETO", true, "T"},
    {"PREFIXO_BOLETO", false},
    {"COLUNA_VENCIMENTO", true},
    {"LINHA_VENCIMENTO", true},
    {"DESCRICAO_VENCIMENTO", true, "BOM PARA "},
    {"ANO_QUANTIDADE_CASAS", true, "4"},
    {"LEIAUTE_PAGFOR", true, "CNAB 240"},
    {"VERSAO_LEIAUTE_ARQUIVO", false},
    {"VERSAO_LEIAUTE_LOTE", false},
    {"DENSIDADE_GRAVACAO", false},
    {"CODIGO_ISPB", true},
    {"VERSAO_LEIAUTE_ARQUIVO_PAGFOR", true},
    {"DENSIDADE_GRAVACAO_PAGFOR", true},
    {"NUMERO_INICIAL_REMESSA_PAGFOR", true, "1"},
};

// Must be spelled as in kColunas: valorInsert compares against it, and a mismatch would drop the
// nvl from the insert.
const QString kRemessa = QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR");

// The value of a bound column in the insert: the remittance number falls back to 1 on the server.
QString valorInsert(const QString &coluna) {
    // NOME gives :NOME, while the remittance number gives nvl(:NUMERO_INICIAL_REMESSA_PAGFOR,1).
    // The nvl replaces null only; a 0 passes through it, and AjustaNumeroRemessa is what raises
    // that.
    const QString p = u':' + coluna;
    return coluna == kRemessa ? QStringLiteral("nvl(%1,1)").arg(p) : p;
}

// Gives a default its type: text that is wholly an integer becomes an int, other text stays a
// string. "4" gives the number 4; "CNAB 240" fails the conversion and stays text.
QVariant valorPadrao(const char *texto) {
    const QString t = QString::fromUtf8(texto);
    bool numero = false;
    const int n = t.toInt(&numero);
    return numero ? QVariant(n) : QVariant(t);
}

} // namespace

// The left join keeps banks that have no current account, with null account columns. The account's
// NOME needs its alias because B.NOME already uses that name inside the subquery.
QString SqlListaBancos() {
    QStringList colunas;
    for (const ColunaBanco &c : kColunas) colunas << QStringLiteral("       B.") + QLatin1String(c.nome);
    colunas << QStringLiteral("       C.NUMERO_CONTA") << QStringLiteral("       C.NOME NOME_CONTA_CORRENTE");
    return QStringLiteral("SELECT /*PRG# 3466*/ *\n  FROM (SELECT\n") + colunas.join(QStringLiteral(",\n")) +
           QStringLiteral("\n          FROM KOVRA_FIN.BANCO B\n"
                          "          LEFT OUTER JOIN KOVRA_FIN.CONTA_CORRENTE C\n"
                          "            ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
                          "         ORDER BY B.CODIGO_BANCO)");
}

// The three lists are filled in one pass, so the insert's columns and values stay in the same
// order.
void MontaAtualizacaoBanco(db::UpdateSQL &update) {
    QStringList nomes, valores, atribuicoes;
    for (const ColunaBanco &c : kColunas) {
        if (!c.grava) continue;
        const QString nome = QLatin1String(c.nome);
        nomes << nome;
        valores << valorInsert(nome);
        atribuicoes << nome + QStringLiteral(" = :") + nome;
    }
    // Clearing first lets a second call replace the statements instead of appending to them.
    update.InsertSQL.Clear();
    update.InsertSQL.Add(QStringLiteral("INSERT INTO KOVRA_FIN.BANCO"));
    update.InsertSQL.Add(QStringLiteral("  (") + nomes.join(QStringLiteral(", ")) + u')');
    update.InsertSQL.Add(QStringLiteral("VALUES"));
    update.InsertSQL.Add(QStringLiteral("  (") + valores.join(QStringLiteral(", ")) + u')');
    update.ModifySQL.Clear();
    update.ModifySQL.Add(QStringLiteral("UPDATE KOVRA_FIN.BANCO"));
    update.ModifySQL.Add(QStringLiteral("   SET ") + atribuicoes.join(QStringLiteral(",\n       ")));
    // The key is among the SET columns, so the row is found by its value before the edit: changing
    // bank 33 to 34 sets 34 where the code is still 33.
    update.ModifySQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
    update.DeleteSQL.Clear();
    update.DeleteSQL.Add(QStringLiteral("DELETE FROM KOVRA_FIN.BANCO"));
    update.DeleteSQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
}

// Overwrites the field of each column that has a default, so it belongs on a fresh row; columns
// without one are left as they are.
void PadroesNovoBanco(db::DataSet &banco) {
    for (const ColunaBanco &c : kColunas)
        if (c.padrao) banco.FieldByName(QLatin1String(c.nome)).SetAsVariant(valorPadrao(c.padrao));
}

// Null counts as 0 and anything below 1 becomes 1: null, 0 and -3 all give 1, while 7 is not
// written again. The update statement binds this number without nvl, so there the minimum rests on
// this call.
void AjustaNumeroRemessa(db::DataSet &banco) {
    db::Field &numero = banco.FieldByName(kRemessa);
    const double valor = numero.IsNull() ? 0 : numero.AsFloat();
    if (valor < 1) numero.SetAsInteger(1);
}

} // namespace kf::payables
