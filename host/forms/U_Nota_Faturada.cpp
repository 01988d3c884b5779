/*
 * Supplies the trade-bill prints with their queries, the amount-in-words component and the text
 * printer. Two SQL texts share one field list and set of joins and differ only in their last
 * condition. The constructor builds everything, points the contract's members at the owned objects
 * and opens just the invoice query; the others are left closed.
 */
#include "forms/U_Nota_Faturada.h"

// host
#include "forms/ConsultaHost.h"

namespace kf::hostapp {

// The 13 fields of a bill and the joins, both texts' common part.
#define KF_CAMPOS_DUPLICATA                                                                                            \
    "SELECT tr.data_emissao, nf.nota_saida, tr.valor, tr.numero_titulo, tr.data_vencimento, cli.razao_social,\n"       \
    "       cli.endereco || ', ' || cli.numero endereco, cli.cidade descricao, cli.uf, cli.cep, cli.cgc,\n"            \
    "       cli.inscricao_estadual, tr.sequencial_titulo_receber\n"                                                    \
    "  FROM kovra_fin.titulo_receber tr, kovra_mat.nota_saida nf, kovra_fin.cliente cli\n"                             \
    " WHERE tr.sequencial_nota_saida = nf.sequencial_nota_saida\n"                                                     \
    "   AND cli.codigo_cliente = nf.codigo_cliente\n"                                                                  \
    "   AND tr.data_baixa IS NULL\n"

// The shared part already ends inside the WHERE clause, so each text adds one more AND and stays
// open to further conditions. Both leave out titles that have a data_baixa.
const char *const kSqlBaseDuplicata = KF_CAMPOS_DUPLICATA "   AND tr.situacao_duplicata = 'G'";
const char *const kSqlDuplicataRomaneio = KF_CAMPOS_DUPLICATA "   AND nf.sequencial_romaneio IS NOT NULL";

#undef KF_CAMPOS_DUPLICATA

// SUM over no rows gives NULL, so NVL makes the quantity 0 for a shipment without items.
TF_Nota_Faturada::TF_Nota_Faturada(const QString &databaseName)
    : m_romaneio(
          ConsultaHost(databaseName, "Q_Romaneio",
                       "SELECT ns.sequencial_nota_saida, ns.nota_saida, ns.sequencial_romaneio\n"
                       "  FROM kovra_mat.nota_saida ns\n"
                       " WHERE ns.sequencial_nota_saida IN (SELECT numero FROM kovra.clausula_in WHERE chave = 0)\n"
                       " ORDER BY ns.nota_saida")),
      m_duplicata(ConsultaHost(databaseName, "Q_Duplicata", kSqlBaseDuplicata)),
      m_quantidade(ConsultaHost(databaseName, "Q_QuantidadeRomaneio",
                                "SELECT NVL(SUM(quantidade), 0) quantidade\n"
                                "  FROM kovra_mat.item_romaneio\n"
                                " WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO")),
      m_notaSaida(ConsultaHost(databaseName, "Q_NotaSaida", kSqlDuplicataRomaneio)),
      m_observacao(ConsultaHost(databaseName, "Q_Observacao", "")), m_extenso(std::make_unique<foundation::TExtenso>()),
      m_rdprint(std::make_unique<textprint::TRDprint>()) {
    Q_Romaneio = m_romaneio.get();
    Q_Duplicata = m_duplicata.get();
    Q_QuantidadeRomaneio = m_quantidade.get();
    Q_NotaSaida = m_notaSaida.get();
    Q_Observacao = m_observacao.get();
    Extenso1 = m_extenso.get();
    RDprint1 = m_rdprint.get();
    // The contract gets its own copy of the text that Q_Duplicata starts with, so the base stays
    // available when the query's SQL is changed.
    SQLBaseDuplicata = QString::fromUtf8(kSqlBaseDuplicata);
    // The invoices must be in kovra.clausula_in under key 0 before the form is built, since the
    // selection is read here.
    m_romaneio->Open();
}

TF_Nota_Faturada::~TF_Nota_Faturada() = default;

} // namespace kf::hostapp
