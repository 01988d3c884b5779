/*
 * Gathers the collection record tables of Itaú, of Caixa and of file recognition into one list
 * kept by hand, and passes them in that order to the catalogue the caller owns. The list holds
 * only addresses, so what gets registered is each table itself and not a second description of it.
 */
#include "boleto/CatalogoCobranca.h"

// this subsystem
#include "boleto/vxCob104Tabelas.h"
#include "boleto/vxCob341Tabelas.h"
#include "boleto/vxCobrancaReconhecimento.h"

namespace kf::boleto {

void AdicionaTabelas(layout::Catalogo &catalogo) {
    // Layout variants such as kSegmentoTConvenio16 or kSegmentoPCedente7 are separate tables, so
    // naming the base table does not bring them in. A new table has to be added here by hand: one
    // left out still compiles and simply never reaches the catalogue through this function.
    static const banco::RegistroCobranca *const registros[] = {
        &banco::itau::kHeaderRemessa,
        &banco::itau::kDetalheRemessa,
        &banco::itau::kTrailerRemessa,
        &banco::itau::kHeaderRetorno,
        &banco::itau::kDetalheRetorno,
        &banco::caixa::kHeaderArquivoRemessa240,
        &banco::caixa::kHeaderLoteRemessa240,
        &banco::caixa::kSegmentoP,
        &banco::caixa::kSegmentoQ,
        &banco::caixa::kTrailerLoteRemessa240,
        &banco::caixa::kTrailerArquivoRemessa240,
        &banco::caixa::kHeaderArquivoRetorno240,
        &banco::caixa::kHeaderArquivoRetorno240Convenio16,
        &banco::caixa::kHeaderArquivoRetorno240Cedente7,
        &banco::caixa::kHeaderLoteRetorno240,
        &banco::caixa::kSegmentoT,
        &banco::caixa::kSegmentoTConvenio16,
        &banco::caixa::kSegmentoU,
        &banco::caixa::kSegmentoW,
        &banco::caixa::kHeaderRemessa400,
        &banco::caixa::kDetalheRemessa400,
        &banco::caixa::kHeaderArquivoRemessa240Cedente7,
        &banco::caixa::kHeaderLoteRemessa240Cedente7,
        &banco::caixa::kSegmentoPCedente7,
        &banco::caixa::kHeaderRemessa400Cedente7,
        &banco::caixa::kDetalheRemessa400Cedente7,
        &banco::caixa::kHeaderRetorno400,
        &banco::caixa::kDetalheRetorno400,
        &banco::caixa::kDetalheRetorno400Cedente7,
        &banco::reconhecimento::kHeaderArquivo240,
        &banco::reconhecimento::kHeader400,
    };
    for (const banco::RegistroCobranca *registro : registros) catalogo.adiciona("cobranca", *registro);
}

} // namespace kf::boleto
