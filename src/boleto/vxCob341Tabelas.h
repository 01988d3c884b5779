#pragma once
// The records of the CNAB 400 collection files of banks 341 and 653, field by field in the bank's
// column order: the remittance's header, detail and trailer, written from each bank's own code and
// name, and the return's header and detail, whose rows say what they fill. Internal to the engine.

// this subsystem
#include "boleto/RegistrosCobranca.h"

namespace kf::boleto::banco::itau {

extern const RegistroCobranca kHeaderRemessa;
extern const RegistroCobranca kDetalheRemessa;
// The CNAB 400 trailer of 341, 653 and 104: "9", blanks and the sequence number.
extern const RegistroCobranca kTrailerRemessa;

using enum AlvoCobranca;

// The header: type, operation, "RETORNO", service and the service's literal "COBRANCA" are checked as
// one text, the first 19 columns.
inline constexpr CampoCobranca kCamposHeaderRetorno[] = {
    Le("IdentificacaoRetorno", 1, 19, Identificacao),
    Passa("LiteralServico", 20, 7),
    Passa("Agencia", 27, 4),
    Passa("Zeros", 31, 2),
    Passa("Conta", 33, 5),
    Passa("Dac", 38, 1),
    Passa("Brancos1", 39, 8),
    Le("NomeEmpresa", 47, 30, NomeCedente),
    Le("CodigoBanco", 77, 3, Banco),
    Passa("NomeBanco", 80, 15),
    Le("DataGeracao", 95, 6, DataArquivo),
    Passa("Densidade", 101, 5),
    Passa("UnidadeDensidade", 106, 3),
    Le("NumeroSequencialArquivo", 109, 5, NumeroArquivo),
    Passa("DataCredito", 114, 6),
    Passa("Brancos2", 120, 275),
    Passa("NumeroSequencial", 395, 6),
};
inline constexpr RegistroCobranca kHeaderRetorno{"Itaú CNAB 400 header de retorno", 400, kCamposHeaderRetorno};

inline constexpr CampoCobranca kCamposDetalheRetorno[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro),
    Le("CodigoInscricao", 2, 2, TipoInscricaoCedente),
    Le("NumeroInscricao", 4, 14, InscricaoCedente),
    Le("Agencia", 18, 4, Agencia),
    Passa("Zeros", 22, 2),
    Le("Conta", 24, 5, Conta),
    Le("Dac", 29, 1, DigitoConta),
    Passa("Brancos1", 30, 8),
    Le("UsoEmpresa", 38, 25, SeuNumero),
    Le("NossoNumero", 63, 8, NossoNumero),
    Passa("Brancos2", 71, 12),
    Le("Carteira", 83, 3, Carteira),
    Passa("NossoNumeroBanco", 86, 8),
    Passa("DacNossoNumero", 94, 1),
    Passa("Brancos3", 95, 13),
    Passa("CodigoCarteira", 108, 1),
    Le("CodigoOcorrencia", 109, 2, Ocorrencia),
    Le("DataOcorrencia", 111, 6, DataOcorrencia),
    Passa("NumeroDocumento", 117, 10),
    Passa("NossoNumeroConfirmacao", 127, 8),
    Passa("Brancos4", 135, 12),
    Le("Vencimento", 147, 6, DataVencimento),
    Le("ValorTitulo", 153, 13, ValorDocumento),
    Passa("CodigoBanco", 166, 3),
    Passa("AgenciaCobradora", 169, 4),
    Passa("DacAgenciaCobradora", 173, 1),
    Le("Especie", 174, 2, Especie),
    Le("TarifaCobranca", 176, 13, ValorDespesaCobranca),
    Passa("Brancos5", 189, 26),
    Le("ValorIOF", 215, 13, ValorIOF),
    Le("ValorAbatimento", 228, 13, ValorAbatimento),
    Le("Descontos", 241, 13, ValorDesconto),
    Le("ValorPrincipal", 254, 13, ValorCobrado),
    Le("JurosMoraMulta", 267, 13, ValorMoraJuros),
    Le("OutrosCreditos", 280, 13, ValorOutrosCreditos),
    Passa("BoletoDDA", 293, 1),
    Passa("Brancos6", 294, 2),
    Le("DataCredito", 296, 6, DataCredito),
    Passa("InstrucaoCancelada", 302, 4),
    Passa("Brancos7", 306, 6),
    Passa("Zeros2", 312, 13),
    Le("NomeSacado", 325, 30, NomeSacado),
    Passa("Brancos8", 355, 23),
    Passa("Erros", 378, 8),
    Passa("Brancos9", 386, 7),
    Passa("CodigoLiquidacao", 393, 2),
    Passa("NumeroSequencial", 395, 6),
};
inline constexpr RegistroCobranca kDetalheRetorno{"Itaú CNAB 400 detalhe de retorno", 400, kCamposDetalheRetorno};

} // namespace kf::boleto::banco::itau
