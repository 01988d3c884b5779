/*
 * Prepares the query that feeds the boletos of outgoing notes and creates the text printer object
 * beside it. The constructor names the query, ties it to the host's database component and sets
 * its parameter, but does not open it.
 */
#include "forms/U_Boletos_Nota_Saida.h"

namespace kf::hostapp {

// The first boleto number is returned unchanged on every row. Inner joins leave out a title whose
// client, company or collection kind has no row. Dates come back as text, so 5 March 2024 reads
// 05/03/2024.
const char *const kSqlBoletos =
    "SELECT :numero_primeiro_boleto numero_primeiro_boleto,\n"
    "       TO_CHAR(t.data_vencimento, 'DD/MM/YYYY') data_vencimento, TO_CHAR(t.data_emissao, 'DD/MM/YYYY') data_emissao,\n"
    "       t.numero_titulo, t.valor, c.cidade, c.cep, c.endereco || ', ' || c.numero endereco, c.bairro, c.uf,\n"
    "       c.razao_social, c.cgc cnpj_cliente, c.razao_social || ' - ' || c.cgc nome_cgc_cliente, e.cnpj,\n"
    "       t.mora_diaria, t.taxa_mora mora, c.codigo_cliente || '/' || t.codigo_representante codigo_cliente_representante,\n"
    "       c.codigo_cliente, t.codigo_representante, t.desconto valor_desconto,\n"
    "       TO_CHAR(t.data_desconto, 'DD/MM/YYYY') data_desconto, ec.valor_minimo_boleto, ec.taxa_adicional,\n"
    "       ec.observacao observacao_especie, t.sequencial_titulo_receber\n"
    "  FROM kovra_fin.titulo_receber t\n"
    "  JOIN kovra_fin.cliente c ON c.codigo_cliente = t.codigo_cliente\n"
    "  JOIN kovra_fis.empresa e ON e.codigo_empresa = t.codigo_empresa\n"
    "  JOIN kovra_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca\n"
    " WHERE t.sequencial_nota_saida IN (1, 2)\n"
    "   AND t.data_baixa IS NULL\n"
    " ORDER BY t.sequencial_titulo_receber";

BoletosNotaSaida::BoletosNotaSaida(const QString &databaseName, double primeiroBoleto)
    : m_dados(std::make_unique<db::Query>()), m_rdprint(std::make_unique<textprint::TRDprint>()) {
    m_dados->SetName(QStringLiteral("Q_Boletos"));
    m_dados->SetDatabaseName(databaseName);
    m_dados->SQL.SetText(QString::fromUtf8(kSqlBoletos));
    // Set after the text, because the text is what names this parameter.
    m_dados->ParamByName(QStringLiteral("numero_primeiro_boleto")).SetAsFloat(primeiroBoleto);
}

BoletosNotaSaida::~BoletosNotaSaida() = default;

} // namespace kf::hostapp
