#pragma once
// The codes of bank 104's collection files, CNAB 240 and CNAB 400. Internal to the engine.

// this subsystem
#include "boleto/CodigosCobranca.h"

namespace kf::boleto::banco::caixa {

// The kind of tax id of CNAB 240: a person "1", a company "2"; anything else writes "3" for the
// beneficiary (file and batch headers) and "9" for the payer (segment Q). Read back, in CNAB 240 and
// in CNAB 400, "1" or "01" is a person, "2" or "02" a company, anything else tiOutro.
inline constexpr LinhaCodigo<TTipoInscricao> kLinhasTipoInscricao[] = {
    {tiPessoaFisica, "1"},
    {tiPessoaJuridica, "2"},
    {tiPessoaFisica, "01"},
    {tiPessoaJuridica, "02"},
};
inline constexpr TabelaCodigos<TTipoInscricao> kTipoInscricaoCedente{kLinhasTipoInscricao, tiOutro, "3"};
inline constexpr TabelaCodigos<TTipoInscricao> kTipoInscricaoSacado{kLinhasTipoInscricao, tiOutro, "9"};

// The movement of segments P and Q; a movement without a row is refused. Not read back.
inline constexpr LinhaCodigo<TTipoOcorrencia> kLinhasMovimento[] = {
    {toRemessaRegistrar, "01"},
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
    {toRemessaDispensarJuros, "31"},
    {toRemessaAlterarNomeEnderecoSacado, "31"},
};
inline constexpr TabelaCodigos<TTipoOcorrencia> kMovimento{kLinhasMovimento, toRemessaOutrasOcorrencias};

// The document kind of segment P. Not read back.
inline constexpr LinhaCodigo<TEspecieDocumento> kLinhasEspecie[] = {
    {edCheque, "01"},
    {edDuplicataMercantil, "02"},
    {edDuplicataMercantialIndicacao, "03"},
    {edDuplicataServico, "04"},
    {edDuplicataServicoIndicacao, "05"},
    {edDuplicataRural, "06"},
    {edLetraCambio, "07"},
    {edNotaCreditoComercial, "08"},
    {edNotaCreditoExportacao, "09"},
    {edNotaCreditoIndustrial, "10"},
    {edNotaCreditoRural, "11"},
    {edNotaPromissoria, "12"},
    {edNotaPromissoriaRural, "13"},
    {edTriplicataMercantil, "14"},
    {edTriplicataServico, "15"},
    {edNotaSeguro, "16"},
    {edRecibo, "17"},
    {edFatura, "18"},
    {edNotaDebito, "19"},
    {edApoliceSeguro, "20"},
    {edMensalidadeEscolar, "21"},
    {edParcelaConsorcio, "22"},
};
inline constexpr TabelaCodigos<TEspecieDocumento> kEspecie{kLinhasEspecie, edOutros, "99"};

// Who issues the slip, in segment P. Not read back.
inline constexpr LinhaCodigo<TEmissaoBoleto> kLinhasEmissao[] = {
    {ebBancoEmite, "11"},
    {ebClienteEmite, "22"},
    {ebBancoReemite, "41"},
    {ebBancoNaoReemite, "52"},
};
inline constexpr TabelaCodigos<TEmissaoBoleto> kEmissao{kLinhasEmissao, ebBancoNaoReemite, "52"};

// The occurrence of a CNAB 240 segment T (positions 16-17, read as a number).
inline constexpr LinhaCodigo<TTipoOcorrencia, int> kLinhasOcorrencia240[] = {
    {toRetornoRegistroConfirmado, 2},
    {toRetornoRegistroRecusado, 3},
    {toRetornoLiquidado, 6},
    {toRetornoLiquidado, 17},
    {toRetornoBaixado, 9},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, 12},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, 13},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, 14},
    {toRetornoRecebimentoInstrucaoProtestar, 19},
    {toRetornoRecebimentoInstrucaoSustarProtesto, 20},
    {toRetornoEncaminhadoACartorio, 23},
    {toRetornoRetiradoDeCartorio, 24},
    {toRetornoProtestado, 25},
    {toRetornoComandoRecusado, 26},
    {toRetornoRecebimentoInstrucaoAlterarDados, 27},
    {toRetornoDebitoTarifas, 28},
    {toRetornoRegistroRecusado, 30},
    {toRetornoRecebimentoInstrucaoConcederDesconto, 36},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, 37},
    {toRetornoProtestoOuSustacaoEstornado, 43},
    {toRetornoBaixaOuLiquidacaoEstornada, 44},
    {toRetornoDadosAlterados, 45},
};
inline constexpr TabelaCodigos<TTipoOcorrencia, int> kOcorrencia240{kLinhasOcorrencia240, toRetornoOutrasOcorrencias};

// The occurrence of a CNAB 400 detail (positions 80-82, read as a number).
inline constexpr LinhaCodigo<TTipoOcorrencia, int> kLinhasOcorrencia400[] = {
    {toRetornoRegistroConfirmado, 1},
    {toRetornoBaixado, 2},
    {toRetornoBaixado, 23},
    {toRetornoBaixado, 24},
    {toRetornoAbatimentoConcedido, 3},
    {toRetornoAbatimentoCancelado, 4},
    {toRetornoVencimentoAlterado, 5},
    {toRetornoDadosAlterados, 6},
    {toRetornoDadosAlterados, 7},
    {toRetornoDadosAlterados, 8},
    {toRetornoDadosAlterados, 9},
    {toRetornoDadosAlterados, 10},
    {toRetornoDadosAlterados, 11},
    {toRetornoDadosAlterados, 12},
    {toRetornoDadosAlterados, 30},
    {toRetornoTituloEmSer, 20},
    {toRetornoLiquidado, 21},
    {toRetornoLiquidado, 22},
    {toRetornoProtestado, 25},
    {toRetornoEncaminhadoACartorio, 26},
    {toRetornoProtestoSustado, 27},
    {toRetornoProtestoOuSustacaoEstornado, 28},
    {toRetornoProtestoOuSustacaoEstornado, 29},
    {toRetornoDebitoTarifas, 31},
    {toRetornoDebitoTarifas, 32},
    {toRetornoBaixaOuLiquidacaoEstornada, 33},
    {toRetornoRegistroRecusado, 99},
};
inline constexpr TabelaCodigos<TTipoOcorrencia, int> kOcorrencia400{kLinhasOcorrencia400, toRetornoOutrasOcorrencias};

} // namespace kf::boleto::banco::caixa
