/*
 * Joins the collection tables to the record layer in both directions. For writing, MontaRegistro
 * hands a table and its context to the layer's walk. For reading, LeCampos cuts the targeted
 * fields and a reader's callback can pass them to PoeNoTitulo, which converts and stores the
 * common ones. A target nobody accepts ends in FalhaSemLeitura, as a logic error about the table
 * and not about the file's data.
 */
#include "boleto/RegistrosCobranca.h"

// platform
#include "platform/layout/PlanoRegistro.h"
#include "platform/rtl/Text.h"

// this subsystem
#include "boleto/vxCobArquivo.h"

#include <stdexcept>
#include <string>

namespace kf::boleto::banco {

namespace {

[[noreturn]] void falhaLayout(const std::string &motivo) { throw std::logic_error(motivo); }

} // namespace

QString MontaRegistro(const RegistroCobranca &registro, const ContextoCobranca &contexto) {
    return layout::montaRegistro(registro, contexto);
}

namespace detalhe {

// If CampoDe is evaluated at run time instead, a missing target raises std::logic_error here; no
// reference is ever returned.
const CampoCobranca &TabelaSemAlvo() { falhaLayout("a collection record's table has no field for the target"); }

void FalhaSemLeitura(std::string_view registro, std::string_view campo) {
    falhaLayout(std::string(registro) + ": field " + std::string(campo) + " has a target its reader does not fill");
}

} // namespace detalhe

// Texts are stored as received, without trimming here. If a table has two fields with the same
// target, the later column overwrites the earlier one.
bool PoeNoTitulo(TvxTitulo &t, AlvoCobranca alvo, const QString &v, int linha) {
    using enum AlvoCobranca;
    switch (alvo) {
    case MotivoRejeicao: t.MotivoRejeicaoComando = v; return true;
    case SeuNumero: t.SeuNumero = v; return true;
    case NossoNumero: t.NossoNumero = v; return true;
    case Carteira: t.Carteira = v; return true;
    case DataVencimento: t.DataVencimento = LerData(v, linha); return true;
    case DataOcorrencia: t.DataOcorrencia = LerData(v, linha); return true;
    case ValorDocumento: t.ValorDocumento = LerValor(v, linha); return true;
    case ValorDespesaCobranca: t.ValorDespesaCobranca = LerValor(v, linha); return true;
    case ValorIOF: t.ValorIOF = LerValor(v, linha); return true;
    case ValorAbatimento: t.ValorAbatimento = LerValor(v, linha); return true;
    case ValorDesconto: t.ValorDesconto = LerValor(v, linha); return true;
    case ValorMoraJuros: t.ValorMoraJuros = LerValor(v, linha); return true;
    case ValorOutrasDespesas: t.ValorOutrasDespesas = LerValor(kf::rtl::Trim(v), linha); return true;
    case ValorOutrosCreditos: t.ValorOutrosCreditos = LerValor(kf::rtl::Trim(v), linha); return true;
    // A registration's confirmation carries no amount paid, as zeros or as blanks.
    case ValorCobrado: t.ValorCobrado = kf::rtl::Trim(v).isEmpty() ? Currency() : LerValor(v, linha); return true;
    case DataCredito: t.DataCredito = LerData(v, linha); return true;
    case InscricaoSacado: t.Sacado.NumeroCPFCGC = v; return true;
    // Leaves the title untouched, so the caller can handle its own targets, TipoInscricaoSacado
    // for instance. Answering true here would make LeCampos drop such a field silently.
    default: return false;
    }
}

} // namespace kf::boleto::banco
