#pragma once
// The host routines of the cost split and the occurrences that the title editor calls:
// KOVRA_FIN.PROCURA_CONTA_EMPENHO, KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS,
// KOVRA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO, KOVRA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR
// and KOVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR. Only their calls are the library's;
// the stand-ins are the simplest routines that give the demo and the tests what a server would.

#include <QSqlDatabase>

namespace kf::host {

// Registers them on a connection where the dialect is installed. Raises kf::rtl::EDatabaseError.
void RegisterCostPackages(QSqlDatabase &db);

} // namespace kf::host
