// The CNAB 400 remittance records of banks 341 and 653: the header from the batch and its first title,
// a detail per title and the trailer.

#include "boleto/vxCob341Tabelas.h"

// this subsystem
#include "boleto/vxCob341Codigos.h"
#include "boleto/vxCobArquivo.h"

namespace kf::boleto::banco::itau {

namespace {

using enum layout::Tipo;
using enum layout::Regra;

const TvxContaBancaria &contaDe(const ContextoCobranca &c) { return c.titulo.Cedente.ContaBancaria; }

// clang-format off
constexpr CampoCobranca kCamposHeader[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "0"},
    {"CodigoRemessa", 2, 1, Constante, Literal, "", "1"},
    {"LiteralRemessa", 3, 7, Constante, Literal, "", "REMESSA"},
    {"CodigoServico", 10, 2, Constante, Literal, "", "01"},
    {"LiteralServico", 12, 15, Constante, Literal, "", "COBRANCA       "},
    {"Agencia", 27, 4, Numerico, Zeros, "CodigoAgencia", {}, KF_FONTE(contaDe(c).CodigoAgencia)},
    Zerados("Zeros", 31, 2),
    {"Conta", 33, 5, Numerico, Zeros, "NumeroConta", {}, KF_FONTE(contaDe(c).NumeroConta)},
    {"Dac", 38, 1, Numerico, Direita, "DigitoConta's first character", {}, KF_FONTE(contaDe(c).DigitoConta.left(1))},
    {"Brancos1", 39, 8, Alfa, Brancos, ""},
    {"NomeEmpresa", 47, 30, Alfa, Direita, "Cedente.Nome", {}, KF_FONTE(c.titulo.Cedente.Nome)},
    {"CodigoBanco", 77, 3, Numerico, Zeros, "Banco.Codigo", {}, KF_FONTE(contaDe(c).Banco.Codigo())},
    {"NomeBanco", 80, 15, Alfa, Direita, "Banco.Nome", {}, KF_FONTE(contaDe(c).Banco.Nome())},
    {"DataGeracao", 95, 6, Numerico, Calculado, "DataArquivo as ddmmyy", {},
     KF_FONTE(DataDDMMAA(c.cobranca.DataArquivo))},
    {"Brancos2", 101, 294, Alfa, Brancos, ""},
    {"NumeroSequencial", 395, 6, Constante, Literal, "", "000001"},
};
// clang-format on
static_assert(layout::CobreRegistro(kCamposHeader, 400) && EscritaConferida(kCamposHeader));

QString aceite(const TvxTitulo &t) { return t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"); }

// clang-format off
constexpr CampoCobranca kCamposDetalhe[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "1"},
    {"CodigoInscricao", 2, 2, Numerico, Calculado, "Cedente.TipoInscricao", {},
     KF_FONTE(*CodigoDe(kTipoInscricao400, c.titulo.Cedente.TipoInscricao))},
    {"NumeroInscricao", 4, 14, Numerico, Zeros, "Cedente.NumeroCPFCGC", {}, KF_FONTE(c.titulo.Cedente.NumeroCPFCGC)},
    {"Agencia", 18, 4, Numerico, Zeros, "CodigoAgencia", {}, KF_FONTE(contaDe(c).CodigoAgencia)},
    Zerados("Zeros1", 22, 2),
    {"Conta", 24, 5, Numerico, Zeros, "NumeroConta", {}, KF_FONTE(contaDe(c).NumeroConta)},
    {"Dac", 29, 1, Numerico, Direita, "DigitoConta's first character", {}, KF_FONTE(contaDe(c).DigitoConta.left(1))},
    {"Brancos1", 30, 8, Alfa, Brancos, ""},
    {"UsoEmpresa", 38, 25, Alfa, Direita, "SeuNumero", {}, KF_FONTE(c.titulo.SeuNumero)},
    {"NossoNumero", 63, 8, Numerico, Zeros, "NossoNumero", {}, KF_FONTE(c.titulo.NossoNumero)},
    Zerados("QuantidadeMoeda", 71, 13),
    {"NumeroCarteira", 84, 3, Numerico, Zeros, "Carteira", {}, KF_FONTE(c.titulo.Carteira)},
    {"UsoBanco", 87, 21, Alfa, Brancos, ""},
    {"Carteira", 108, 1, Constante, Literal, "", "I"},
    {"CodigoOcorrencia", 109, 2, Numerico, Calculado, "TipoOcorrencia, as the writer mapped it", {},
     KF_FONTE(c.comando)},
    {"NumeroDocumento", 111, 10, Alfa, Direita, "NumeroDocumento", {}, KF_FONTE(c.titulo.NumeroDocumento)},
    {"Vencimento", 121, 6, Numerico, Calculado, "DataVencimento as ddmmyy", {},
     KF_FONTE(DataDDMMAA(c.titulo.DataVencimento))},
    {"ValorTitulo", 127, 13, Numerico, Zeros, "ValorDocumento in cents", {},
     KF_FONTE(Centavos(c.titulo.ValorDocumento))},
    {"CodigoBanco", 140, 3, Numerico, Zeros, "Banco.Codigo", {}, KF_FONTE(contaDe(c).Banco.Codigo())},
    Zerados("AgenciaCobradora", 143, 5),
    {"Especie", 148, 2, Numerico, Calculado, "EspecieDocumento", {},
     KF_FONTE(*CodigoDe(kEspecie, c.titulo.EspecieDocumento))},
    {"Aceite", 150, 1, Alfa, Calculado, "AceiteDocumento: A or N", {}, KF_FONTE(aceite(c.titulo))},
    {"DataEmissao", 151, 6, Numerico, Calculado, "DataDocumento as ddmmyy", {},
     KF_FONTE(DataDDMMAA(c.titulo.DataDocumento))},
    {"Instrucoes", 157, 4, Alfa, Brancos, ""},
    {"JurosDiaAtraso", 161, 13, Numerico, Zeros, "ValorMoraJuros in cents", {},
     KF_FONTE(Centavos(c.titulo.ValorMoraJuros))},
    {"DescontoAte", 174, 6, Numerico, Calculado, "DataDesconto as ddmmyy, or 000000 when it is 0", {},
     KF_FONTE(c.titulo.DataDesconto == 0 ? QStringLiteral("000000") : DataDDMMAA(c.titulo.DataDesconto))},
    {"ValorDesconto", 180, 13, Numerico, Zeros, "ValorDesconto in cents", {},
     KF_FONTE(Centavos(c.titulo.ValorDesconto))},
    {"ValorIOF", 193, 13, Numerico, Zeros, "ValorIOF in cents", {}, KF_FONTE(Centavos(c.titulo.ValorIOF))},
    {"ValorAbatimento", 206, 13, Numerico, Zeros, "ValorAbatimento in cents", {},
     KF_FONTE(Centavos(c.titulo.ValorAbatimento))},
    {"CodigoInscricaoSacado", 219, 2, Numerico, Calculado, "Sacado.TipoInscricao", {},
     KF_FONTE(*CodigoDe(kTipoInscricao400, c.titulo.Sacado.TipoInscricao))},
    {"NumeroInscricaoSacado", 221, 14, Numerico, Zeros, "Sacado.NumeroCPFCGC", {},
     KF_FONTE(c.titulo.Sacado.NumeroCPFCGC)},
    {"NomeSacado", 235, 30, Alfa, Direita, "Sacado.Nome", {}, KF_FONTE(c.titulo.Sacado.Nome)},
    {"Brancos2", 265, 10, Alfa, Brancos, ""},
    {"Logradouro", 275, 40, Alfa, Direita, "Rua Numero Complemento", {},
     KF_FONTE(EnderecoSacado(c.titulo.Sacado.Endereco))},
    {"Bairro", 315, 12, Alfa, Direita, "Bairro", {}, KF_FONTE(c.titulo.Sacado.Endereco.Bairro)},
    {"Cep", 327, 8, Numerico, Calculado, "CEP left-aligned, zero-filled", {},
     KF_FONTE(Formatar(c.titulo.Sacado.Endereco.CEP, 8, true, QLatin1Char('0')))},
    {"Cidade", 335, 15, Alfa, Direita, "Cidade", {}, KF_FONTE(c.titulo.Sacado.Endereco.Cidade)},
    {"Estado", 350, 2, Alfa, Calculado, "Estado right-aligned, blank-filled", {},
     KF_FONTE(Formatar(c.titulo.Sacado.Endereco.Estado, 2, false, QLatin1Char(' ')))},
    {"Brancos3", 352, 43, Alfa, Brancos, ""},
    {"NumeroSequencial", 395, 6, Numerico, Zeros, "the title's index plus 2", {}, KF_FONTE(QString::number(c.numero))},
};
// clang-format on
static_assert(layout::CobreRegistro(kCamposDetalhe, 400) && EscritaConferida(kCamposDetalhe));

// clang-format off
constexpr CampoCobranca kCamposTrailer[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "9"},
    {"Brancos", 2, 393, Alfa, Brancos, ""},
    {"NumeroSequencial", 395, 6, Numerico, Zeros, "the number of titles plus 2", {},
     KF_FONTE(QString::number(c.numero))},
};
// clang-format on
static_assert(layout::CobreRegistro(kCamposTrailer, 400) && EscritaConferida(kCamposTrailer));

} // namespace

const RegistroCobranca kHeaderRemessa{"Itaú CNAB 400 header de remessa", 400, kCamposHeader};
const RegistroCobranca kDetalheRemessa{"Itaú CNAB 400 detalhe de remessa", 400, kCamposDetalhe};
const RegistroCobranca kTrailerRemessa{"CNAB 400 trailer de remessa", 400, kCamposTrailer};

} // namespace kf::boleto::banco::itau
