#pragma once
// The codes of the CNAB 400 collection files of banks 341 and 653. Internal to the engine.

// this subsystem
#include "boleto/CodigosCobranca.h"

namespace kf::boleto::banco::itau {

// The remittance's command (positions 109-110); a command without a row is refused. Not read back.
inline constexpr LinhaCodigo<TTipoOcorrencia> kLinhasComando[] = {
    {toRemessaRegistrar, "01"},          {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"}, {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},  {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},          {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaDispensarJuros, "47"},
};
inline constexpr TabelaCodigos<TTipoOcorrencia> kComando{kLinhasComando, toRemessaOutrasOcorrencias};

// The document kind, written at 148-149 and read at 174-175 of a return detail: the first row of a
// code is the kind it reads as ("01" the trade bill, not the one by indication).
inline constexpr LinhaCodigo<TEspecieDocumento> kLinhasEspecie[] = {
    {edDuplicataMercantil, "01"},
    {edDuplicataMercantialIndicacao, "01"},
    {edNotaPromissoria, "02"},
    {edNotaPromissoriaRural, "02"},
    {edNotaSeguro, "03"},
    {edMensalidadeEscolar, "04"},
    {edRecibo, "05"},
    {edContrato, "06"},
    {edCosseguros, "07"},
    {edDuplicataServico, "08"},
    {edDuplicataServicoIndicacao, "08"},
    {edLetraCambio, "09"},
    {edNotaDebito, "13"},
};
inline constexpr TabelaCodigos<TEspecieDocumento> kEspecie{kLinhasEspecie, edOutros, "99"};

// The return's occurrence (positions 109-110, read as a number).
inline constexpr LinhaCodigo<TTipoOcorrencia, int> kLinhasOcorrencia[] = {
    {toRetornoRegistroConfirmado, 2},
    {toRetornoRegistroRecusado, 3},
    {toRetornoLiquidado, 6},
    {toRetornoLiquidado, 8},
    {toRetornoBaixado, 9},
    {toRetornoTituloEmSer, 11},
    {toRetornoAbatimentoConcedido, 12},
    {toRetornoAbatimentoCancelado, 13},
    {toRetornoVencimentoAlterado, 14},
    {toRetornoComandoRecusado, 16},
    {toRetornoComandoRecusado, 17},
    {toRetornoRecebimentoInstrucaoProtestar, 19},
    {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
    {toRetornoEncaminhadoACartorio, 23},
    {toRetornoProtestado, 32},
    {toRetornoDespesasProtesto, 34},
    {toRetornoDespesasProtesto, 45},
    {toRetornoDespesasSustacaoProtesto, 35},
    {toRetornoDespesasSustacaoProtesto, 46},
    {toRetornoDebitoTarifas, 26},
    {toRetornoDebitoTarifas, 27},
    {toRetornoDebitoTarifas, 28},
    {toRetornoDebitoTarifas, 29},
    {toRetornoDebitoTarifas, 30},
    {toRetornoDebitoTarifas, 33},
    {toRetornoDebitoTarifas, 36},
    {toRetornoDebitoTarifas, 37},
    {toRetornoDebitoTarifas, 38},
    {toRetornoDebitoTarifas, 39},
    {toRetornoDebitoTarifas, 40},
    {toRetornoDebitoTarifas, 41},
    {toRetornoDebitoTarifas, 42},
    {toRetornoDebitoTarifas, 43},
    {toRetornoDebitoTarifas, 44},
    {toRetornoDebitoTarifas, 48},
    {toRetornoDebitoTarifas, 51},
    {toRetornoDebitoTarifas, 52},
    {toRetornoDebitoTarifas, 53},
    {toRetornoDebitoTarifas, 54},
    {toRetornoDebitoTarifas, 55},
    {toRetornoDebitoTarifas, 56},
};
inline constexpr TabelaCodigos<TTipoOcorrencia, int> kOcorrencia{kLinhasOcorrencia, toRetornoOutrasOcorrencias};

} // namespace kf::boleto::banco::itau
