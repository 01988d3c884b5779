#pragma once
// The records of bank 104's collection files, field by field in the bank's column order, in its current
// (SIGCB) layout: the CNAB 240 remittance (file header, batch header, segments P and Q, batch trailer,
// file trailer) and return (file header, batch header, segments T and U), the CNAB 400 remittance
// (header and detail; the trailer is the one of 341, vxCob341Tabelas.h) and return (header and
// detail). The CNAB 240 return is also read in the older form, a 16-digit convênio and a 10-digit
// nosso número, as override rows of the current tables. The return's rows say what they fill. Internal
// to the engine.

// platform
#include "platform/layout/Sobreposicao.h"

// this subsystem
#include "boleto/RegistrosCobranca.h"

namespace kf::boleto::banco::caixa {

extern const RegistroCobranca kHeaderArquivoRemessa240;
extern const RegistroCobranca kHeaderLoteRemessa240;
extern const RegistroCobranca kSegmentoP;
extern const RegistroCobranca kSegmentoQ;
extern const RegistroCobranca kTrailerLoteRemessa240;
extern const RegistroCobranca kTrailerArquivoRemessa240;
extern const RegistroCobranca kHeaderRemessa400;
extern const RegistroCobranca kDetalheRemessa400;
// The records that hold a 7-digit beneficiary code (Cedente7posicoes).
extern const RegistroCobranca kHeaderArquivoRemessa240Cedente7;
extern const RegistroCobranca kHeaderLoteRemessa240Cedente7;
extern const RegistroCobranca kSegmentoPCedente7;
extern const RegistroCobranca kHeaderRemessa400Cedente7;
extern const RegistroCobranca kDetalheRemessa400Cedente7;

using enum AlvoCobranca;

inline constexpr CampoCobranca kCamposHeaderArquivoRetorno240[] = {
    Le("CodigoBanco", 1, 3, Banco),
    Passa("LoteServico", 4, 4),
    Le("TipoRegistro", 8, 1, TipoRegistro),
    Passa("Brancos1", 9, 9),
    Le("TipoInscricao", 18, 1, TipoInscricaoCedente),
    Le("NumeroInscricao", 19, 14, InscricaoCedente),
    Passa("UsoCaixa1", 33, 20),
    Le("Agencia", 53, 5, Agencia),
    Le("DigitoAgencia", 58, 1, DigitoAgencia),
    Le("CodigoBeneficiario", 59, 6, CodigoCedente),
    Passa("UsoCaixa2", 65, 7),
    Passa("UsoCaixa3", 72, 1),
    Le("NomeEmpresa", 73, 30, NomeCedente),
    Passa("NomeBanco", 103, 30),
    Passa("Brancos3", 133, 10),
    Le("CodigoRemessaRetorno", 143, 1, CodigoArquivo),
    Passa("DataGeracao", 144, 8),
    Passa("HoraGeracao", 152, 6),
    Passa("NumeroSequencialArquivo", 158, 6),
    Passa("VersaoLayout", 164, 3),
    Passa("Densidade", 167, 5),
    Passa("ReservadoBanco", 172, 20),
    Le("ReservadoEmpresa", 192, 20, PreCritica),
    Passa("Brancos4", 212, 29),
};
inline constexpr RegistroCobranca kHeaderArquivoRetorno240{"Caixa CNAB 240 header de arquivo de retorno", 240,
                                                           kCamposHeaderArquivoRetorno240};

// The older form: the convênio in 16 digits and blanks after it (which tell the form), the account and
// its digit where the current layout has the beneficiary code.
inline constexpr auto kCamposHeaderArquivoRetorno240Convenio16 =
    layout::Sobrepoe(kCamposHeaderArquivoRetorno240, {
                                                         Le("CodigoConvenio", 33, 16, CodigoCedente),
                                                         Le("Brancos2", 49, 4, Forma),
                                                         Le("Conta", 59, 12, Conta),
                                                         Le("DigitoConta", 71, 1, DigitoConta),
                                                         Passa("DigitoAgenciaConta", 72, 1),
                                                     });
inline constexpr RegistroCobranca kHeaderArquivoRetorno240Convenio16{
    "Caixa CNAB 240 header de arquivo de retorno, convênio de 16 dígitos", 240,
    kCamposHeaderArquivoRetorno240Convenio16.campos()};

// A 7-digit beneficiary code (a newer account) takes the first of the zeros after the 6-digit one; a
// seventh character that is not zero tells the form.
inline constexpr auto kCamposHeaderArquivoRetorno240Cedente7 =
    layout::Sobrepoe(kCamposHeaderArquivoRetorno240, {
                                                         Le("CodigoBeneficiario", 59, 7, CodigoCedente),
                                                         Passa("UsoCaixa2", 66, 6),
                                                     });
inline constexpr RegistroCobranca kHeaderArquivoRetorno240Cedente7{
    "Caixa CNAB 240 header de arquivo de retorno, código do beneficiário de 7 dígitos", 240,
    kCamposHeaderArquivoRetorno240Cedente7.campos()};

// The batch header: the operation "T" and the service "01" are checked as one text.
inline constexpr CampoCobranca kCamposHeaderLoteRetorno240[] = {
    Passa("CodigoBanco", 1, 3),
    Passa("LoteServico", 4, 4),
    Passa("TipoRegistro", 8, 1),
    Le("OperacaoServico", 9, 3, Operacao),
    Passa("Reservado", 12, 2),
    Passa("VersaoLayoutLote", 14, 3),
    Passa("Brancos1", 17, 1),
    Passa("TipoInscricao", 18, 1),
    Passa("NumeroInscricao", 19, 15),
    Passa("CodigoConvenio", 34, 16),
    Passa("Brancos2", 50, 4),
    Passa("Agencia", 54, 5),
    Passa("DigitoAgencia", 59, 1),
    Passa("Conta", 60, 12),
    Passa("DigitoConta", 72, 1),
    Passa("DigitoAgenciaConta", 73, 1),
    Passa("NomeEmpresa", 74, 30),
    Passa("Mensagem1", 104, 40),
    Passa("Mensagem2", 144, 40),
    Le("NumeroRemessaRetorno", 184, 8, NumeroArquivo),
    Le("DataGravacao", 192, 8, DataArquivo),
    Passa("DataCredito", 200, 8),
    Passa("Brancos3", 208, 33),
};
inline constexpr RegistroCobranca kHeaderLoteRetorno240{"Caixa CNAB 240 header de lote de retorno", 240,
                                                        kCamposHeaderLoteRetorno240};

inline constexpr CampoCobranca kCamposSegmentoT[] = {
    Passa("CodigoBanco", 1, 3),
    Passa("LoteServico", 4, 4),
    Passa("TipoRegistro", 8, 1),
    Passa("NumeroRegistro", 9, 5),
    Le("Segmento", 14, 1, Segmento),
    Passa("Brancos1", 15, 1),
    Le("CodigoMovimento", 16, 2, Ocorrencia),
    Passa("Agencia", 18, 5),
    Passa("DigitoAgencia", 23, 1),
    Passa("CodigoBeneficiario", 24, 6),
    Passa("UsoCaixa1", 30, 10),
    Le("NossoNumero", 40, 17, NossoNumero),
    Passa("UsoCaixa2", 57, 1),
    Passa("Carteira", 58, 1),
    Le("NumeroDocumento", 59, 11, SeuNumero),
    Passa("Brancos3", 70, 4),
    Le("Vencimento", 74, 8, DataVencimento),
    Le("ValorTitulo", 82, 15, ValorDocumento),
    Passa("BancoCobrador", 97, 3),
    Passa("AgenciaCobradora", 100, 5),
    Passa("DigitoAgenciaCobradora", 105, 1),
    Passa("UsoEmpresa", 106, 25),
    Passa("CodigoMoeda", 131, 2),
    Le("TipoInscricaoSacado", 133, 1, TipoInscricaoSacado),
    Le("NumeroInscricaoSacado", 134, 15, InscricaoSacado),
    Le("NomeSacado", 149, 40, NomeSacado),
    Passa("NumeroContrato", 189, 10),
    Le("ValorTarifa", 199, 15, ValorDespesaCobranca),
    Le("MotivoOcorrencia", 214, 10, MotivoRejeicao),
    Passa("Brancos4", 224, 17),
};
inline constexpr RegistroCobranca kSegmentoT{"Caixa CNAB 240 segmento T", 240, kCamposSegmentoT};

// The older form's T: the account, and a 10-digit nosso número with its check digit.
inline constexpr auto kCamposSegmentoTConvenio16 =
    layout::Sobrepoe(kCamposSegmentoT, {
                                           Passa("Conta", 24, 12),
                                           Passa("DigitoConta", 36, 1),
                                           Passa("DigitoAgenciaConta", 37, 1),
                                           Passa("Brancos2", 38, 9),
                                           Le("NossoNumero", 47, 10, NossoNumero),
                                           Passa("DigitoNossoNumero", 57, 1),
                                       });
inline constexpr RegistroCobranca kSegmentoTConvenio16{"Caixa CNAB 240 segmento T, convênio de 16 dígitos", 240,
                                                       kCamposSegmentoTConvenio16.campos()};

inline constexpr CampoCobranca kCamposSegmentoU[] = {
    Passa("CodigoBanco", 1, 3),
    Passa("LoteServico", 4, 4),
    Passa("TipoRegistro", 8, 1),
    Passa("NumeroRegistro", 9, 5),
    Le("Segmento", 14, 1, Segmento),
    Passa("Brancos1", 15, 1),
    Passa("CodigoMovimento", 16, 2),
    Le("JurosMultaEncargos", 18, 15, ValorMoraJuros),
    Le("ValorDesconto", 33, 15, ValorDesconto),
    Le("ValorAbatimento", 48, 15, ValorAbatimento),
    Le("ValorIOF", 63, 15, ValorIOF),
    Le("ValorPago", 78, 15, ValorCobrado),
    Passa("ValorLiquido", 93, 15),
    Le("OutrasDespesas", 108, 15, ValorOutrasDespesas),
    Le("OutrosCreditos", 123, 15, ValorOutrosCreditos),
    Le("DataOcorrencia", 138, 8, DataOcorrencia),
    Le("DataCredito", 146, 8, DataCredito),
    Passa("CodigoOcorrenciaSacado", 154, 4),
    Passa("DataOcorrenciaSacado", 158, 8),
    Passa("ValorOcorrenciaSacado", 166, 15),
    Passa("ComplementoOcorrenciaSacado", 181, 30),
    Passa("BancoCorrespondente", 211, 3),
    Passa("NossoNumeroCorrespondente", 214, 20),
    Passa("Brancos2", 234, 7),
};
inline constexpr RegistroCobranca kSegmentoU{"Caixa CNAB 240 segmento U", 240, kCamposSegmentoU};

// The detail of the bank's pre-critique return, which refuses the remittance whole: one per reason.
inline constexpr CampoCobranca kCamposSegmentoW[] = {
    Passa("CodigoBanco", 1, 3),           Passa("LoteServico", 4, 4),      Passa("TipoRegistro", 8, 1),
    Passa("NumeroRegistro", 9, 5),        Le("Segmento", 14, 1, Segmento), Passa("UsoCaixa1", 15, 20),
    Le("Mensagem", 35, 30, MotivoRecusa), Passa("UsoCaixa2", 65, 176),
};
inline constexpr RegistroCobranca kSegmentoW{"Caixa CNAB 240 segmento W de pré-crítica", 240, kCamposSegmentoW};

// The header: type, operation, "RETORNO", service and the service's literal "COBRANCA" are checked as
// one text, the first 19 columns.
inline constexpr CampoCobranca kCamposHeaderRetorno400[] = {
    Le("IdentificacaoRetorno", 1, 19, Identificacao),
    Passa("LiteralServico", 20, 7),
    Passa("Agencia", 27, 4),
    Passa("CodigoBeneficiario", 31, 6),
    Passa("Brancos1", 37, 10),
    Le("NomeEmpresa", 47, 30, NomeCedente),
    Le("CodigoBanco", 77, 3, Banco),
    Passa("NomeBanco", 80, 15),
    Le("DataGeracao", 95, 6, DataArquivo),
    Passa("Brancos2", 101, 289),
    Le("NumeroSequencialRetorno", 390, 5, NumeroArquivo),
    Passa("NumeroSequencial", 395, 6),
};
inline constexpr RegistroCobranca kHeaderRetorno400{"Caixa CNAB 400 header de retorno", 400, kCamposHeaderRetorno400};

// The detail: the occurrence at 109-110, the rejection's reason at 80-82 (blank when there is none).
inline constexpr CampoCobranca kCamposDetalheRetorno400[] = {
    Le("TipoRegistro", 1, 1, TipoRegistro),
    Le("CodigoInscricao", 2, 2, TipoInscricaoCedente),
    Le("NumeroInscricao", 4, 14, InscricaoCedente),
    Le("Agencia", 18, 4, Agencia),
    Le("CodigoBeneficiario", 22, 6, CodigoCedente),
    Passa("UsoBanco1", 28, 4),
    Le("UsoEmpresa", 32, 25, SeuNumero),
    Le("NossoNumero", 57, 17, NossoNumero),
    Passa("UsoBanco2", 74, 6),
    Le("CodigoRejeicao", 80, 3, MotivoRejeicao),
    Passa("UsoBanco3", 83, 24),
    Le("Carteira", 107, 2, Carteira),
    Le("CodigoOcorrencia", 109, 2, Ocorrencia),
    Le("DataOcorrencia", 111, 6, DataOcorrencia),
    Passa("NumeroDocumento", 117, 10),
    Passa("UsoBanco4", 127, 20),
    Le("Vencimento", 147, 6, DataVencimento),
    Le("ValorTitulo", 153, 13, ValorDocumento),
    Passa("BancoCobrador", 166, 3),
    Passa("AgenciaCobradora", 169, 5),
    Passa("Especie", 174, 2),
    Le("TarifaCobranca", 176, 13, ValorDespesaCobranca),
    Passa("UsoBanco5", 189, 26),
    Le("ValorIOF", 215, 13, ValorIOF),
    Le("ValorAbatimento", 228, 13, ValorAbatimento),
    Le("ValorDesconto", 241, 13, ValorDesconto),
    Le("ValorRecebido", 254, 13, ValorCobrado),
    Le("ValorJuros", 267, 13, ValorMoraJuros),
    Le("ValorMulta", 280, 13, ValorOutrosCreditos),
    Passa("CodigoMoeda", 293, 1),
    Le("DataCredito", 294, 6, DataCredito),
    Passa("UsoBanco6", 300, 25),
    Le("NomeSacado", 325, 30, NomeSacado),
    Passa("UsoBanco7", 355, 40),
    Passa("NumeroSequencial", 395, 6),
};
inline constexpr RegistroCobranca kDetalheRetorno400{"Caixa CNAB 400 detalhe de retorno", 400,
                                                     kCamposDetalheRetorno400};

// A 7-digit beneficiary code (a newer account) at 21-27, the agency's place left blank (18-20), which
// tells the form.
inline constexpr auto kCamposDetalheRetorno400Cedente7 =
    layout::Sobrepoe(kCamposDetalheRetorno400, {
                                                   Le("Brancos", 18, 3, Forma),
                                                   Le("CodigoBeneficiario", 21, 7, CodigoCedente),
                                               });
inline constexpr RegistroCobranca kDetalheRetorno400Cedente7{
    "Caixa CNAB 400 detalhe de retorno, código do beneficiário de 7 dígitos", 400,
    kCamposDetalheRetorno400Cedente7.campos()};

} // namespace kf::boleto::banco::caixa
