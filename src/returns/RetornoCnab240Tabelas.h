#pragma once
// The CNAB 240 records as the generic return reader reads them, field by field in the layout's column
// order: what each field fills, and the fields it passes over. The banks' readers take these tables
// with override rows (layout::Sobrepoe) or give their own segments in full.

// this subsystem
#include "returns/RegistroRetorno.h"

namespace kf::returns::cnab240 {

using enum Alvo;

// 001-014 of a detail record, and the movement fields 015-017 of the segments that have them.
inline constexpr CampoRetorno kInicioDetalhe[] = {
    Le("Banco", 1, 3, CodigoBanco),        Passa("Lote", 4, 4),
    Le("Registro", 8, 1, TipoRegistro),    Passa("Sequencial", 9, 5),
    Le("Segmento", 14, 1, CodigoSegmento),
};
// 001-014 of a detail record whose bank is the favoured party's too.
inline constexpr CampoRetorno kInicioComBanco[] = {
    Le("Banco", 1, 3, CodigoBanco | Banco), Passa("Lote", 4, 4),
    Le("Registro", 8, 1, TipoRegistro),     Passa("Sequencial", 9, 5),
    Le("Segmento", 14, 1, CodigoSegmento),
};
inline constexpr CampoRetorno kMovimento[] = {
    Passa("TipoMovimento", 15, 1),
    Passa("InstrucaoMovimento", 16, 2),
};
// The five occurrence codes, two columns each.
inline constexpr CampoRetorno kOcorrencias[] = {
    Le("Ocorrencia1", 231, 2, IR1), Le("Ocorrencia2", 233, 2, IR2), Le("Ocorrencia3", 235, 2, IR3),
    Le("Ocorrencia4", 237, 2, IR4), Le("Ocorrencia5", 239, 2, IR5),
};

inline constexpr CampoRetorno kCamposHeaderArquivo[] = {
    Passa("Banco", 1, 3),
    Passa("Lote", 4, 4),
    Le("Registro", 8, 1, TipoRegistro),
    Passa("Brancos1", 9, 9),
    Passa("TipoInscricao", 18, 1),
    Passa("Cnpj", 19, 14),
    Passa("Convenio", 33, 20),
    Passa("Agencia", 53, 5),
    Passa("DigitoAgencia", 58, 1),
    Passa("Conta", 59, 12),
    Passa("DigitoConta", 71, 1),
    Passa("DigitoAgenciaConta", 72, 1),
    Passa("NomeEmpresa", 73, 30),
    Passa("NomeBanco", 103, 30),
    Passa("Brancos2", 133, 10),
    Passa("RemessaRetorno", 143, 1),
    Passa("DataGeracao", 144, 8),
    Passa("HoraGeracao", 152, 6),
    Passa("Sequencial", 158, 6),
    Passa("VersaoLeiaute", 164, 3),
    Passa("Densidade", 167, 5),
    Passa("ReservadoBanco", 172, 20),
    Passa("ReservadoEmpresa", 192, 20),
    Passa("Brancos3", 212, 29),
};

inline constexpr CampoRetorno kCamposHeaderLote[] = {
    Passa("Banco", 1, 3),
    Passa("Lote", 4, 4),
    Le("Registro", 8, 1, TipoRegistro),
    Passa("Operacao", 9, 1),
    Passa("Servico", 10, 2),
    Le("FormaLancamento", 12, 2, FormaPagamentoLote),
    Passa("VersaoLeiaute", 14, 3),
    Passa("Brancos1", 17, 1),
    Passa("TipoInscricao", 18, 1),
    Passa("Cnpj", 19, 14),
    Passa("Convenio", 33, 20),
    Passa("Agencia", 53, 5),
    Passa("DigitoAgencia", 58, 1),
    Passa("Conta", 59, 12),
    Passa("DigitoConta", 71, 1),
    Passa("DigitoAgenciaConta", 72, 1),
    Passa("NomeEmpresa", 73, 30),
    Passa("Mensagem", 103, 40),
    Passa("Endereco", 143, 30),
    Passa("Numero", 173, 5),
    Passa("Complemento", 178, 15),
    Passa("Cidade", 193, 20),
    Passa("Cep", 213, 5),
    Passa("ComplementoCep", 218, 3),
    Passa("Uf", 221, 2),
    Passa("IndicativoFormaPagamento", 223, 2),
    Passa("Brancos2", 225, 6),
    Passa("Ocorrencias", 231, 10),
};

// Account credit.
inline constexpr CampoRetorno kMeioA[] = {
    Passa("CamaraCompensacao", 18, 3),
    Le("BancoFavorecido", 21, 3, Banco),
    Le("AgenciaFavorecido", 24, 5, Agencia),
    Le("DigitoAgenciaFavorecido", 29, 1, DigitoAgencia),
    Le("ContaFavorecido", 30, 12, Conta),
    Le("DigitoContaFavorecido", 42, 1, DigitoConta),
    Passa("DigitoAgenciaContaFavorecido", 43, 1),
    Le("NomeFavorecido", 44, 30, Fornecedor),
    Le("SeuNumero", 74, 20, Item),
    Le("DataPagamento", 94, 8, Vencimento),
    Passa("Moeda", 102, 3),
    Passa("QuantidadeMoeda", 105, 15),
    Passa("ValorPagamento", 120, 15),
    Passa("NossoNumero", 135, 20),
    Le("DataReal", 155, 8, Pagamento),
    Le("ValorReal", 163, 15, ValorDocumento | ValorPagamento),
    Passa("Informacao2", 178, 40),
    Passa("FinalidadeDoc", 218, 2),
    Passa("FinalidadeTed", 220, 5),
    Passa("TipoConta", 225, 2),
    Passa("Brancos", 227, 3),
    Passa("Aviso", 230, 1),
};

// Bar-code title; BANCO is the bar code's first three digits.
inline constexpr CampoRetorno kMeioJ[] = {
    Le("BancoCodigoBarras", 18, 3, Banco),
    Passa("CodigoBarras", 21, 41),
    Le("NomeCedente", 62, 30, Fornecedor),
    Le("Vencimento", 92, 8, Vencimento),
    Passa("ValorTitulo", 100, 15),
    Passa("Desconto", 115, 15),
    Passa("Acrescimo", 130, 15),
    Le("DataPagamento", 145, 8, Pagamento),
    Le("ValorPagamento", 153, 15, ValorDocumento | ValorPagamento),
    Passa("QuantidadeMoeda", 168, 15),
    Le("SeuNumero", 183, 20, Item),
    Passa("NossoNumero", 203, 20),
    Passa("Moeda", 223, 2),
    Passa("Brancos", 225, 6),
};

// Utility and tax bar code: the bank's first three digits, and the agency and account the bar code
// carries for one bank of the favoured party.
inline constexpr CampoRetorno kMeioO[] = {
    Le("BancoCodigoBarras", 18, 3, Banco),
    Passa("CodigoBarras", 21, 17),
    Le("AgenciaCodigoBarras", 38, 4, AgenciaPorBanco),
    Le("ContaCodigoBarras", 42, 7, ContaPorBanco),
    Passa("CodigoBarras", 49, 13),
    Le("NomeConcessionaria", 62, 30, Fornecedor),
    Le("Vencimento", 92, 8, Vencimento),
    Le("DataPagamento", 100, 8, Pagamento),
    Le("ValorPagamento", 108, 15, ValorDocumento | ValorPagamento),
    Le("SeuNumero", 123, 20, Item),
    Passa("NossoNumero", 143, 20),
    Passa("Brancos", 163, 68),
};

// Tax without bar code: one date is both the due date and the payment date.
inline constexpr CampoRetorno kMeioN[] = {
    Le("SeuNumero", 18, 20, Item),
    Passa("NossoNumero", 38, 20),
    Le("NomeContribuinte", 58, 30, Fornecedor),
    Le("DataPagamento", 88, 8, Vencimento | Pagamento),
    Le("ValorTotal", 96, 15, ValorDocumento | ValorPagamento),
    Passa("InformacoesComplementares", 111, 120),
};

// The optional J-52 supplement, told from a J line by its movement and its identifier.
inline constexpr CampoRetorno kMeioJ52[] = {
    Le("TipoMovimento", 15, 1, MovimentoJ52),
    Passa("InstrucaoMovimento", 16, 2),
    Le("Identificador", 18, 2, IdentificadorJ52),
    Passa("TipoPagador", 20, 1),
    Passa("CnpjPagador", 21, 15),
    Passa("NomePagador", 36, 40),
    Passa("TipoCedente", 76, 1),
    Passa("CnpjCedente", 77, 15),
    Passa("NomeCedente", 92, 40),
    Passa("TipoSacador", 132, 1),
    Passa("CnpjSacador", 133, 15),
    Passa("NomeSacador", 148, 40),
    Passa("Brancos", 188, 53),
};

inline constexpr auto kCamposSegmentoA = layout::JuntaCampos(kInicioDetalhe, kMovimento, kMeioA, kOcorrencias);
inline constexpr auto kCamposSegmentoJ = layout::JuntaCampos(kInicioDetalhe, kMovimento, kMeioJ, kOcorrencias);
inline constexpr auto kCamposSegmentoO = layout::JuntaCampos(kInicioDetalhe, kMovimento, kMeioO, kOcorrencias);
inline constexpr auto kCamposSegmentoN = layout::JuntaCampos(kInicioComBanco, kMovimento, kMeioN, kOcorrencias);
inline constexpr auto kCamposSegmentoJ52 = layout::JuntaCampos(kInicioDetalhe, kMeioJ52);

inline constexpr RegistroRetorno kHeaderArquivo{"CNAB 240 header de arquivo", 240, kCamposHeaderArquivo};
inline constexpr RegistroRetorno kHeaderLote{"CNAB 240 header de lote", 240, kCamposHeaderLote};
inline constexpr RegistroRetorno kSegmentoA{"CNAB 240 segmento A", 240, kCamposSegmentoA};
inline constexpr RegistroRetorno kSegmentoJ{"CNAB 240 segmento J", 240, kCamposSegmentoJ};
inline constexpr RegistroRetorno kSegmentoJ52{"CNAB 240 segmento J-52", 240, kCamposSegmentoJ52};
inline constexpr RegistroRetorno kSegmentoO{"CNAB 240 segmento O", 240, kCamposSegmentoO};
inline constexpr RegistroRetorno kSegmentoN{"CNAB 240 segmento N", 240, kCamposSegmentoN};

} // namespace kf::returns::cnab240
