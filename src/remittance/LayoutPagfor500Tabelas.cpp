// The PAGFOR 500 records field by field, in the bank's column order.

#include "remittance/LayoutPagfor500.h"

namespace kf::remittance::pagfor {

namespace {

using enum Tipo;
using enum Regra;

constexpr Campo kCamposHeader[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "0"},
    {"CodigoComunicacao", 2, 8, Numerico, Zeros, "Q_Parametro.identificacao_empresa"},
    {"TipoInscricao", 10, 1, Constante, Literal, "", "2"},
    {"InscricaoEmpresa", 11, 15, Numerico, Zeros, "Numero15(Q_Parametro.cnpj_empresa)"},
    {"NomeEmpresa", 26, 40, Alfa, CortarMaiusculas, "Q_Parametro.razao_social_empresa"},
    {"TipoServico", 66, 2, Constante, Literal, "", "20"},
    {"CodigoOrigem", 68, 1, Constante, Literal, "", "1"},
    {"NumeroRemessa", 69, 5, Numerico, Zeros, "Q_Pagamento.numero_pagamento"},
    {"NumeroRetorno", 74, 5, Constante, Literal, "", "00000"},
    {"DataGravacao", 79, 8, Numerico, Calculado, "today as YYYYMMDD"},
    {"HoraGravacao", 87, 6, Numerico, Calculado, "now as HHMMSS"},
    {"Densidade", 93, 5, Alfa, Brancos, ""},
    {"UnidadeDensidade", 98, 3, Alfa, Brancos, ""},
    {"IdentificacaoModulo", 101, 5, Alfa, Brancos, ""},
    {"TipoProcessamento", 106, 1, Constante, Literal, "", "0"},
    {"ReservadoEmpresa", 107, 74, Alfa, Brancos, ""},
    {"ReservadoBanco", 181, 80, Alfa, Brancos, ""},
    {"Reservado", 261, 234, Alfa, Brancos, ""},
    {"NumeroSequencial", 495, 6, Constante, Literal, "", "000001"},
};

// The rows run without a gap from 1 to 500. ValorDocumento has 10 digits of cents, so it holds up
// to 99,999,999.99, while the other amounts have 15. By its note, a gross of 110.00 with 15.00 of
// additions and 5.00 of reductions gives 110.00 - 15.00 + 5.00 = 100.00, or 10000 cents.
// numero_titulo feeds two rows: NumeroDocumento at 252 without its separators, and
// NumeroTituloEmpresa at 416 with accents removed.
constexpr Campo kCamposDetalhe[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "1"},
    {"TipoInscricao", 2, 1, Numerico, Calculado, "tipo_pessoa: F 1, else 2"},
    {"InscricaoFornecedor", 3, 15, Numerico, Calculado, "cpf_fornecedor as delivered, or Numero15(cgc_fornecedor)"},
    {"NomeFornecedor", 18, 30, Alfa, CortarMaiusculas, "razao_social_fornecedor"},
    {"EnderecoFornecedor", 48, 40, Alfa, LimparMaiusculas, "endereco_fornecedor"},
    {"CepFornecedor", 88, 8, Numerico, Zeros, "cut(Numero8(cep_fornecedor), 8)"},
    {"BancoFornecedor", 96, 3, Numerico, Calculado, "237 or codigo_banco_fornecedor by modality"},
    {"AgenciaFornecedor", 99, 5, Numerico, Calculado, "codigo_agencia_fornecedor by modality"},
    {"DigitoAgencia", 104, 1, Alfa, Calculado, "digito_agencia_fornecedor by modality"},
    {"ContaFornecedor", 105, 13, Numerico, Calculado, "conta_corrente by modality"},
    {"DigitoConta", 118, 2, Alfa, Calculado, "digito_conta_corrente by modality"},
    {"NumeroPagamento", 120, 16, Alfa, ApararDireita, "codigo_rastreamento, or tipo + sequencial_item_pagamento"},
    {"Carteira", 136, 3, Numerico, Calculado, "carteira of a modality 31 boleto of bank 237"},
    {"NossoNumero", 139, 12, Numerico, Calculado, "nosso_numero of a modality 31 boleto of bank 237"},
    {"Reservado1", 151, 15, Alfa, Brancos, ""},
    {"DataVencimento", 166, 8, Numerico, Zeros, "data_vencimento"},
    {"DataEmissao", 174, 8, Numerico, Zeros, "data_emissao"},
    {"DataLimiteDesconto", 182, 8, Numerico, Zeros, "data_desconto, or data_vencimento"},
    {"Zero", 190, 1, Constante, Literal, "", "0"},
    {"FatorVencimento", 191, 4, Numerico, Calculado, "fator_vencimento of modality 31"},
    {"ValorDocumento", 195, 10, Numerico, Calculado, "cents of valor_documento or of VALOR_BRUTO - additions + reductions"},
    {"ValorPagamento", 205, 15, Numerico, Zeros, "cents(VALOR_BRUTO)"},
    {"ValorDesconto", 220, 15, Numerico, Calculado, "reductions in cents"},
    {"ValorAcrescimo", 235, 15, Numerico, Calculado, "additions in cents"},
    {"TipoDocumento", 250, 2, Numerico, Calculado, "tipo_documento by item kind and modality"},
    {"NumeroDocumento", 252, 10, Numerico, Calculado, "numero_titulo without - and /"},
    {"SerieDocumento", 262, 2, Alfa, Brancos, ""},
    {"Modalidade", 264, 2, Numerico, Zeros, "modalidade_pagamento"},
    {"DataPagamento", 266, 8, Numerico, Zeros, "Q_Pagamento.Data_Pagamento_Arquivo"},
    {"Moeda", 274, 3, Alfa, Brancos, ""},
    {"SituacaoAgendamento", 277, 2, Constante, Literal, "", "01"},
    {"InformacaoRetorno", 279, 10, Alfa, Brancos, ""},
    {"TipoMovimento", 289, 1, Numerico, Calculado, "5 for modality 30, else 0"},
    {"CodigoMovimento", 290, 2, Constante, Literal, "", "00"},
    {"HoraConsultaSaldo", 292, 4, Alfa, Direita, "hora_consulta_saldo"},
    {"Reservado2", 296, 78, Alfa, Brancos, ""},
    {"InformacaoComplementar", 374, 40, Alfa, Calculado, "by modality"},
    {"CodigoLancamento", 414, 2, Constante, Literal, "", "00"},
    {"NumeroTituloEmpresa", 416, 35, Alfa, ApararDireita, "RemoverAcentos(numero_titulo)"},
    {"Reservado3", 451, 22, Alfa, Brancos, ""},
    {"CodigoOrigemTitulo", 473, 5, Numerico, Calculado, "00298 for origem L, else 00000"},
    {"Reservado4", 478, 1, Alfa, Brancos, ""},
    {"TipoConta", 479, 1, Numerico, Calculado, "tipo_conta of modality 01 or 05"},
    {"ContaComplementar", 480, 7, Numerico, Zeros, "Q_Parametro.conta_complementar"},
    {"Reservado5", 487, 8, Alfa, Brancos, ""},
    {"NumeroSequencial", 495, 6, Numerico, Zeros, "record counter"},
};

constexpr Campo kCamposTrailer[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "9"},
    {"QuantidadeRegistros", 2, 6, Numerico, Zeros, "record counter"},
    {"ValorTotal", 8, 17, Numerico, Zeros, "cents(ValorGravado)"},
    {"Reservado", 25, 470, Alfa, Brancos, ""},
    {"NumeroSequencial", 495, 6, Numerico, Zeros, "QtdeTitulosGerados + 2"},
};

} // namespace

// A const at namespace scope is private to its file unless an earlier declaration says extern, so
// the include above has to stay. The 500 must equal the end of the last row of the table given
// beside it.
const Registro kHeader{"PAGFOR header", 500, kCamposHeader};
const Registro kDetalhe{"PAGFOR detalhe", 500, kCamposDetalhe};
const Registro kTrailer{"PAGFOR trailer", 500, kCamposTrailer};

} // namespace kf::remittance::pagfor
