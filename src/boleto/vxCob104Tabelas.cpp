// Bank 104's remittance records in the bank's current (SIGCB) layout: CNAB 240 (file header, batch
// header, segments P and Q per title, batch trailer, file trailer) and CNAB 400 (header and a detail per
// title). The beneficiary is its 6-digit code and the nosso número its 17 digits, modality first: the
// numbers the bar code carries.

#include "boleto/vxCob104Tabelas.h"

// platform
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"

// this subsystem
#include "boleto/vxCob104Codigos.h"
#include "boleto/vxCobArquivo.h"

#include <algorithm>

namespace kf::boleto::banco::caixa {

namespace {

using enum layout::Tipo;
using enum layout::Regra;

const TvxCedente &cedenteDe(const ContextoCobranca &c) { return c.titulo.Cedente; }
const TvxContaBancaria &contaDe(const ContextoCobranca &c) { return c.titulo.Cedente.ContaBancaria; }

QString teste(const TvxCobranca &c) {
    return c.TipoMovimento == tmRemessaTeste ? QStringLiteral("REMESSA-TESTE") : QString();
}

// clang-format off
constexpr CampoCobranca kCamposHeaderArquivo[] = {
    {"CodigoBanco", 1, 3, Constante, Literal, "", "104"},
    {"LoteServico", 4, 4, Constante, Literal, "", "0000"},
    {"TipoRegistro", 8, 1, Constante, Literal, "", "0"},
    {"Brancos1", 9, 9, Alfa, Brancos, ""},
    {"TipoInscricao", 18, 1, Numerico, Calculado, "Cedente.TipoInscricao: 1, 2, else 3", {},
     KF_FONTE(*CodigoDe(kTipoInscricaoCedente, cedenteDe(c).TipoInscricao))},
    {"NumeroInscricao", 19, 14, Numerico, Zeros, "Cedente.NumeroCPFCGC", {}, KF_FONTE(cedenteDe(c).NumeroCPFCGC)},
    Zerados("UsoCaixa1", 33, 20),
    {"Agencia", 53, 5, Numerico, Zeros, "CodigoAgencia", {}, KF_FONTE(contaDe(c).CodigoAgencia)},
    {"DigitoAgencia", 58, 1, Numerico, Zeros, "DigitoAgencia", {}, KF_FONTE(contaDe(c).DigitoAgencia)},
    {"CodigoBeneficiario", 59, 6, Numerico, Zeros, "Cedente.CodigoCedente", {}, KF_FONTE(cedenteDe(c).CodigoCedente)},
    Zerados("UsoCaixa2", 65, 7),
    Zerados("UsoCaixa3", 72, 1),
    {"NomeEmpresa", 73, 30, Alfa, Direita, "Cedente.Nome", {}, KF_FONTE(cedenteDe(c).Nome)},
    {"NomeBanco", 103, 30, Constante, Literal, "", "CAIXA ECONOMICA FEDERAL       "},
    {"Brancos3", 133, 10, Alfa, Brancos, ""},
    {"CodigoRemessaRetorno", 143, 1, Constante, Literal, "", "1"},
    {"DataGeracao", 144, 8, Numerico, Calculado, "DataArquivo as ddmmyyyy", {},
     KF_FONTE(DataDDMMAAAA(c.cobranca.DataArquivo))},
    {"HoraGeracao", 152, 6, Numerico, Calculado, "DataArquivo as hhmmss", {},
     KF_FONTE(kf::rtl::FormatDateTime(QStringLiteral("hhnnss"), c.cobranca.DataArquivo))},
    {"NumeroSequencialArquivo", 158, 6, Numerico, Zeros, "NumeroArquivo", {},
     KF_FONTE(QString::number(c.cobranca.NumeroArquivo))},
    {"VersaoLayout", 164, 3, Constante, Literal, "", "101"},
    Zerados("Densidade", 167, 5),
    {"ReservadoBanco", 172, 20, Alfa, Brancos, ""},
    {"ReservadoEmpresa", 192, 20, Alfa, Direita, "REMESSA-TESTE for a test remittance", {},
     KF_FONTE(teste(c.cobranca))},
    {"Brancos4", 212, 29, Alfa, Brancos, ""},
};
// clang-format on
static_assert(layout::CobreRegistro(kCamposHeaderArquivo, 240) && EscritaConferida(kCamposHeaderArquivo));

// clang-format off
constexpr CampoCobranca kCamposHeaderLote[] = {
    {"CodigoBanco", 1, 3, Constante, Literal, "", "104"},
    {"LoteServico", 4, 4, Constante, Literal, "", "0001"},
    {"TipoRegistro", 8, 1, Constante, Literal, "", "1"},
    {"TipoOperacao", 9, 1, Constante, Literal, "", "R"},
    {"TipoServico", 10, 2, Constante, Literal, "", "01"},
    Zerados("Reservado", 12, 2),
    {"VersaoLayoutLote", 14, 3, Constante, Literal, "", "060"},
    {"Brancos1", 17, 1, Alfa, Brancos, ""},
    {"TipoInscricao", 18, 1, Numerico, Calculado, "Cedente.TipoInscricao: 1, 2, else 3", {},
     KF_FONTE(*CodigoDe(kTipoInscricaoCedente, cedenteDe(c).TipoInscricao))},
    {"NumeroInscricao", 19, 15, Numerico, Zeros, "Cedente.NumeroCPFCGC", {}, KF_FONTE(cedenteDe(c).NumeroCPFCGC)},
    {"CodigoBeneficiario", 34, 6, Numerico, Zeros, "Cedente.CodigoCedente", {}, KF_FONTE(cedenteDe(c).CodigoCedente)},
    Zerados("UsoCaixa1", 40, 14),
    {"Agencia", 54, 5, Numerico, Zeros, "CodigoAgencia", {}, KF_FONTE(contaDe(c).CodigoAgencia)},
    {"DigitoAgencia", 59, 1, Numerico, Zeros, "DigitoAgencia", {}, KF_FONTE(contaDe(c).DigitoAgencia)},
    {"CodigoConvenio", 60, 6, Numerico, Zeros, "Cedente.CodigoCedente", {}, KF_FONTE(cedenteDe(c).CodigoCedente)},
    Zerados("ModeloPersonalizado", 66, 7),
    Zerados("UsoCaixa2", 73, 1),
    {"NomeEmpresa", 74, 30, Alfa, Direita, "Cedente.Nome", {}, KF_FONTE(cedenteDe(c).Nome)},
    {"Mensagem1", 104, 40, Alfa, Brancos, ""},
    {"Mensagem2", 144, 40, Alfa, Brancos, ""},
    {"NumeroRemessaRetorno", 184, 8, Numerico, Zeros, "NumeroArquivo", {},
     KF_FONTE(QString::number(c.cobranca.NumeroArquivo))},
    {"DataGravacao", 192, 8, Numerico, Calculado, "DataArquivo as ddmmyyyy", {},
     KF_FONTE(DataDDMMAAAA(c.cobranca.DataArquivo))},
    Zerados("DataCredito", 200, 8),
    {"Brancos3", 208, 33, Alfa, Brancos, ""},
};
// clang-format on
static_assert(layout::CobreRegistro(kCamposHeaderLote, 240) && EscritaConferida(kCamposHeaderLote));

QString aceite(const TvxTitulo &t) { return t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"); }

// A set date as ddmmyyyy when the field applies, else zeros.
QString dataOuZeros(bool aplica, TDateTime data) {
    return aplica && data != 0 ? DataDDMMAAAA(data) : QStringLiteral("00000000");
}

bool juros(const TvxTitulo &t) { return t.ValorMoraJuros > Currency(); }
bool desconto(const TvxTitulo &t) { return t.ValorDesconto > Currency(); }

// Days from the due date to a date that is set (not 0), else 0.
qint64 diasApos(TDateTime data, TDateTime vencimento) {
    if (data == 0) return 0;
    return kf::rtl::Trunc(data) - kf::rtl::Trunc(vencimento);
}
qint64 diasProtesto(const TvxTitulo &t) { return diasApos(t.DataProtesto, t.DataVencimento); }
qint64 diasBaixa(const TvxTitulo &t) { return diasApos(t.DataBaixa, t.DataVencimento); }
// A number of days the field writes, 0 when there are none.
QString prazo(qint64 dias) { return QString::number(std::max<qint64>(dias, 0)); }
bool protesta(const TvxTitulo &t) { return diasProtesto(t) > 0; }
// "2" (no write-off) is accepted only beside a protest; a title neither protested nor written off on a
// date is written off ("1") without days of its own.
QString codigoBaixa(const TvxTitulo &t) {
    return diasBaixa(t) > 0 || !protesta(t) ? QStringLiteral("1") : QStringLiteral("2");
}

// clang-format off
constexpr CampoCobranca kCamposSegmentoP[] = {
    {"CodigoBanco", 1, 3, Constante, Literal, "", "104"},
    {"LoteServico", 4, 4, Constante, Literal, "", "0001"},
    {"TipoRegistro", 8, 1, Constante, Literal, "", "3"},
    {"NumeroRegistro", 9, 5, Numerico, Zeros, "2 i + 1", {}, KF_FONTE(QString::number(c.numero))},
    {"Segmento", 14, 1, Constante, Literal, "", "P"},
    {"Brancos1", 15, 1, Alfa, Brancos, ""},
    {"CodigoMovimento", 16, 2, Numerico, Calculado, "TipoOcorrencia, as the writer mapped it", {},
     KF_FONTE(c.comando)},
    {"Agencia", 18, 5, Numerico, Zeros, "CodigoAgencia", {}, KF_FONTE(contaDe(c).CodigoAgencia)},
    {"DigitoAgencia", 23, 1, Numerico, Zeros, "DigitoAgencia", {}, KF_FONTE(contaDe(c).DigitoAgencia)},
    {"CodigoBeneficiario", 24, 6, Numerico, Zeros, "Cedente.CodigoCedente", {}, KF_FONTE(cedenteDe(c).CodigoCedente)},
    Zerados("UsoCaixa1", 30, 8),
    Zerados("UsoCaixa2", 38, 2),
    Zerados("UsoCaixa3", 40, 1),
    {"NossoNumero", 41, 17, Numerico, Zeros, "NossoNumero: modality and 15 digits, checked by the writer", {},
     KF_FONTE(c.titulo.NossoNumero)},
    {"CodigoCarteira", 58, 1, Constante, Literal, "", "1"},
    {"FormaCadastramento", 59, 1, Constante, Literal, "", "1"},
    {"TipoDocumento", 60, 1, Constante, Literal, "", "2"},
    {"EmissaoBoleto", 61, 2, Numerico, Calculado, "EmissaoBoleto", {},
     KF_FONTE(*CodigoDe(kEmissao, c.titulo.EmissaoBoleto))},
    {"NumeroDocumento", 63, 11, Numerico, Zeros, "SeuNumero", {}, KF_FONTE(c.titulo.SeuNumero)},
    {"Brancos3", 74, 4, Alfa, Brancos, ""},
    {"Vencimento", 78, 8, Numerico, Calculado, "DataVencimento as ddmmyyyy", {},
     KF_FONTE(DataDDMMAAAA(c.titulo.DataVencimento))},
    {"ValorTitulo", 86, 15, Numerico, Zeros, "ValorDocumento in cents", {},
     KF_FONTE(Centavos(c.titulo.ValorDocumento))},
    Zerados("AgenciaCobradora", 101, 5),
    Zerados("DigitoAgenciaCobradora", 106, 1),
    {"Especie", 107, 2, Numerico, Calculado, "EspecieDocumento", {},
     KF_FONTE(*CodigoDe(kEspecie, c.titulo.EspecieDocumento))},
    {"Aceite", 109, 1, Alfa, Calculado, "AceiteDocumento: A or N", {}, KF_FONTE(aceite(c.titulo))},
    {"DataEmissao", 110, 8, Numerico, Calculado, "DataDocumento as ddmmyyyy", {},
     KF_FONTE(DataDDMMAAAA(c.titulo.DataDocumento))},
    {"CodigoJuros", 118, 1, Numerico, Calculado, "1 with interest (an amount a day), else 3 (none)", {},
     KF_FONTE(juros(c.titulo) ? QStringLiteral("1") : QStringLiteral("3"))},
    {"DataJuros", 119, 8, Numerico, Calculado, "DataMoraJuros as ddmmyyyy with interest, else zeros", {},
     KF_FONTE(dataOuZeros(juros(c.titulo), c.titulo.DataMoraJuros))},
    {"JurosMora", 127, 15, Numerico, Zeros, "ValorMoraJuros in cents", {},
     KF_FONTE(Centavos(c.titulo.ValorMoraJuros))},
    {"CodigoDesconto", 142, 1, Numerico, Calculado, "1 with a discount, else 0", {},
     KF_FONTE(desconto(c.titulo) ? QStringLiteral("1") : QStringLiteral("0"))},
    {"DataDesconto", 143, 8, Numerico, Calculado, "DataDesconto as ddmmyyyy with a discount, else zeros", {},
     KF_FONTE(dataOuZeros(desconto(c.titulo), c.titulo.DataDesconto))},
    {"ValorDesconto", 151, 15, Numerico, Zeros, "ValorDesconto in cents", {},
     KF_FONTE(Centavos(c.titulo.ValorDesconto))},
    {"ValorIOF", 166, 15, Numerico, Zeros, "ValorIOF in cents", {}, KF_FONTE(Centavos(c.titulo.ValorIOF))},
    {"ValorAbatimento", 181, 15, Numerico, Zeros, "ValorAbatimento in cents", {},
     KF_FONTE(Centavos(c.titulo.ValorAbatimento))},
    {"UsoEmpresa", 196, 25, Alfa, Direita, "SeuNumero", {}, KF_FONTE(c.titulo.SeuNumero)},
    {"CodigoProtesto", 221, 1, Numerico, Calculado, "1 with days to protest, else 3", {},
     KF_FONTE(protesta(c.titulo) ? QStringLiteral("1") : QStringLiteral("3"))},
    {"PrazoProtesto", 222, 2, Numerico, Zeros, "days from the due date to DataProtesto", {},
     KF_FONTE(prazo(diasProtesto(c.titulo)))},
    {"CodigoBaixa", 224, 1, Numerico, Calculado, "1 with days to write off or without a protest, else 2", {},
     KF_FONTE(codigoBaixa(c.titulo))},
    {"PrazoBaixa", 225, 3, Numerico, Zeros, "days from the due date to DataBaixa", {},
     KF_FONTE(prazo(diasBaixa(c.titulo)))},
    {"CodigoMoeda", 228, 2, Constante, Literal, "", "09"},
    Zerados("UsoCaixa4", 230, 10),
    {"Brancos4", 240, 1, Alfa, Brancos, ""},
};
// clang-format on
static_assert(layout::CobreRegistro(kCamposSegmentoP, 240) && EscritaConferida(kCamposSegmentoP));

const TvxEndereco &enderecoDe(const ContextoCobranca &c) { return c.titulo.Sacado.Endereco; }

// clang-format off
constexpr CampoCobranca kCamposSegmentoQ[] = {
    {"CodigoBanco", 1, 3, Constante, Literal, "", "104"},
    {"LoteServico", 4, 4, Constante, Literal, "", "0001"},
    {"TipoRegistro", 8, 1, Constante, Literal, "", "3"},
    {"NumeroRegistro", 9, 5, Numerico, Zeros, "2 i + 2", {}, KF_FONTE(QString::number(c.numero))},
    {"Segmento", 14, 1, Constante, Literal, "", "Q"},
    {"Brancos1", 15, 1, Alfa, Brancos, ""},
    {"CodigoMovimento", 16, 2, Numerico, Calculado, "TipoOcorrencia, as the writer mapped it", {},
     KF_FONTE(c.comando)},
    {"TipoInscricao", 18, 1, Numerico, Calculado, "Sacado.TipoInscricao: 1, 2, else 9", {},
     KF_FONTE(*CodigoDe(kTipoInscricaoSacado, c.titulo.Sacado.TipoInscricao))},
    {"NumeroInscricao", 19, 15, Numerico, Zeros, "Sacado.NumeroCPFCGC", {}, KF_FONTE(c.titulo.Sacado.NumeroCPFCGC)},
    {"Nome", 34, 40, Alfa, Direita, "Sacado.Nome", {}, KF_FONTE(c.titulo.Sacado.Nome)},
    {"Endereco", 74, 40, Alfa, Direita, "Rua Numero Complemento", {}, KF_FONTE(EnderecoSacado(enderecoDe(c)))},
    {"Bairro", 114, 15, Alfa, Direita, "Bairro", {}, KF_FONTE(enderecoDe(c).Bairro)},
    {"Cep", 129, 8, Numerico, Calculado, "CEP left-aligned, zero-filled", {},
     KF_FONTE(Formatar(enderecoDe(c).CEP, 8, true, QLatin1Char('0')))},
    {"Cidade", 137, 15, Alfa, Direita, "Cidade", {}, KF_FONTE(enderecoDe(c).Cidade)},
    {"UF", 152, 2, Alfa, Calculado, "Estado right-aligned, blank-filled", {},
     KF_FONTE(Formatar(enderecoDe(c).Estado, 2, false, QLatin1Char(' ')))},
    {"TipoInscricaoAvalista", 154, 1, Constante, Literal, "", "0"},
    Zerados("NumeroInscricaoAvalista", 155, 15),
    {"NomeAvalista", 170, 40, Alfa, Brancos, ""},
    Zerados("BancoCorrespondente", 210, 3),
    {"NossoNumeroCorrespondente", 213, 20, Alfa, Brancos, ""},
    {"Brancos2", 233, 8, Alfa, Brancos, ""},
};
// clang-format on
static_assert(layout::CobreRegistro(kCamposSegmentoQ, 240) && EscritaConferida(kCamposSegmentoQ));

constexpr CampoCobranca kCamposTrailerLote[] = {
    {"CodigoBanco", 1, 3, Constante, Literal, "", "104"},
    {"LoteServico", 4, 4, Constante, Literal, "", "0001"},
    {"TipoRegistro", 8, 1, Constante, Literal, "", "5"},
    {"Brancos1", 9, 9, Alfa, Brancos, ""},
    {"QuantidadeRegistros", 18, 6, Numerico, Zeros, "2 + 2 per title", {}, KF_FONTE(QString::number(c.numero))},
    Zerados("QuantidadeTitulosSimples", 24, 6),
    Zerados("ValorTitulosSimples", 30, 17),
    {"Brancos2", 47, 23, Alfa, Brancos, ""},
    Zerados("QuantidadeTitulosDescontados", 70, 6),
    Zerados("ValorTitulosDescontados", 76, 17),
    {"Brancos3", 93, 148, Alfa, Brancos, ""},
};
static_assert(layout::CobreRegistro(kCamposTrailerLote, 240) && EscritaConferida(kCamposTrailerLote));

constexpr CampoCobranca kCamposTrailerArquivo[] = {
    {"CodigoBanco", 1, 3, Constante, Literal, "", "104"},
    {"LoteServico", 4, 4, Constante, Literal, "", "9999"},
    {"TipoRegistro", 8, 1, Constante, Literal, "", "9"},
    {"Brancos1", 9, 9, Alfa, Brancos, ""},
    {"QuantidadeLotes", 18, 6, Constante, Literal, "", "000001"},
    {"QuantidadeRegistros", 24, 6, Numerico, Zeros, "4 + 2 per title", {}, KF_FONTE(QString::number(c.numero))},
    {"Brancos2", 30, 211, Alfa, Brancos, ""},
};
static_assert(layout::CobreRegistro(kCamposTrailerArquivo, 240) && EscritaConferida(kCamposTrailerArquivo));

// clang-format off
constexpr CampoCobranca kCamposHeader400[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "0"},
    {"CodigoRemessa", 2, 1, Constante, Literal, "", "1"},
    {"LiteralRemessa", 3, 7, Constante, Literal, "", "REMESSA"},
    {"CodigoServico", 10, 2, Constante, Literal, "", "01"},
    {"LiteralServico", 12, 15, Constante, Literal, "", "COBRANCA       "},
    {"Agencia", 27, 4, Numerico, Zeros, "CodigoAgencia", {}, KF_FONTE(contaDe(c).CodigoAgencia)},
    {"CodigoBeneficiario", 31, 6, Numerico, Zeros, "Cedente.CodigoCedente", {}, KF_FONTE(cedenteDe(c).CodigoCedente)},
    {"Brancos1", 37, 10, Alfa, Brancos, ""},
    {"NomeEmpresa", 47, 30, Alfa, Direita, "Cedente.Nome", {}, KF_FONTE(cedenteDe(c).Nome)},
    {"CodigoBanco", 77, 3, Numerico, Zeros, "Banco.Codigo", {}, KF_FONTE(contaDe(c).Banco.Codigo())},
    {"NomeBanco", 80, 15, Constante, Literal, "", "C ECON FEDERAL "},
    {"DataGeracao", 95, 6, Numerico, Calculado, "DataArquivo as ddmmyy", {},
     KF_FONTE(DataDDMMAA(c.cobranca.DataArquivo))},
    {"Brancos2", 101, 289, Alfa, Brancos, ""},
    {"NumeroSequencialRemessa", 390, 5, Numerico, Zeros, "NumeroArquivo", {},
     KF_FONTE(QString::number(c.cobranca.NumeroArquivo))},
    {"NumeroSequencial", 395, 6, Constante, Literal, "", "000001"},
};
// clang-format on
static_assert(layout::CobreRegistro(kCamposHeader400, 400) && EscritaConferida(kCamposHeader400));

// clang-format off
constexpr CampoCobranca kCamposDetalhe400[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "1"},
    {"CodigoInscricao", 2, 2, Numerico, Calculado, "Cedente.TipoInscricao", {},
     KF_FONTE(*CodigoDe(kTipoInscricao400, cedenteDe(c).TipoInscricao))},
    {"NumeroInscricao", 4, 14, Numerico, Zeros, "Cedente.NumeroCPFCGC", {}, KF_FONTE(cedenteDe(c).NumeroCPFCGC)},
    {"Agencia", 18, 4, Numerico, Zeros, "CodigoAgencia", {}, KF_FONTE(contaDe(c).CodigoAgencia)},
    {"CodigoBeneficiario", 22, 6, Numerico, Zeros, "Cedente.CodigoCedente", {}, KF_FONTE(cedenteDe(c).CodigoCedente)},
    {"EmissaoDistribuicao", 28, 2, Numerico, Calculado, "EmissaoBoleto: who issues, who delivers", {},
     KF_FONTE(*CodigoDe(kEmissao, c.titulo.EmissaoBoleto))},
    Zerados("TaxaPermanencia", 30, 2),
    {"UsoEmpresa", 32, 25, Alfa, Direita, "SeuNumero", {}, KF_FONTE(c.titulo.SeuNumero)},
    {"NossoNumero", 57, 17, Numerico, Zeros, "NossoNumero: modality and 15 digits, checked by the writer", {},
     KF_FONTE(c.titulo.NossoNumero)},
    {"Brancos2", 74, 3, Alfa, Brancos, ""},
    {"Mensagem", 77, 30, Alfa, Direita, "the lines of Instrucoes", {},
     KF_FONTE(c.titulo.Instrucoes.join(QStringLiteral("\r\n")))},
    {"Carteira", 107, 2, Numerico, Zeros, "Carteira", {}, KF_FONTE(c.titulo.Carteira)},
    {"CodigoOcorrencia", 109, 2, Constante, Literal, "", "01"},
    {"NumeroDocumento", 111, 10, Alfa, Direita, "SeuNumero", {}, KF_FONTE(c.titulo.SeuNumero)},
    {"Vencimento", 121, 6, Numerico, Calculado, "DataVencimento as ddmmyy", {},
     KF_FONTE(DataDDMMAA(c.titulo.DataVencimento))},
    {"ValorTitulo", 127, 13, Numerico, Zeros, "ValorDocumento in cents", {},
     KF_FONTE(Centavos(c.titulo.ValorDocumento))},
    {"CodigoBanco", 140, 3, Numerico, Zeros, "Banco.Codigo", {}, KF_FONTE(contaDe(c).Banco.Codigo())},
    Zerados("AgenciaCobradora", 143, 5),
    {"Especie", 148, 2, Constante, Literal, "", "09"},
    {"Aceite", 150, 1, Constante, Literal, "", "N"},
    {"DataEmissao", 151, 6, Numerico, Calculado, "DataDocumento as ddmmyy", {},
     KF_FONTE(DataDDMMAA(c.titulo.DataDocumento))},
    Zerados("Instrucoes", 157, 4),
    Zerados("JurosMora", 161, 13),
    Zerados("DataDesconto", 174, 6),
    Zerados("ValorDesconto", 180, 13),
    Zerados("ValorIOF", 193, 13),
    Zerados("ValorAbatimento", 206, 13),
    {"CodigoInscricaoSacado", 219, 2, Numerico, Calculado, "Sacado.TipoInscricao", {},
     KF_FONTE(*CodigoDe(kTipoInscricao400, c.titulo.Sacado.TipoInscricao))},
    {"NumeroInscricaoSacado", 221, 14, Numerico, Zeros, "Sacado.NumeroCPFCGC", {},
     KF_FONTE(c.titulo.Sacado.NumeroCPFCGC)},
    {"NomeSacado", 235, 40, Alfa, Direita, "Sacado.Nome", {}, KF_FONTE(c.titulo.Sacado.Nome)},
    {"Endereco", 275, 40, Alfa, Direita, "Rua Numero Complemento", {}, KF_FONTE(EnderecoSacado(enderecoDe(c)))},
    {"Bairro", 315, 12, Alfa, Direita, "Bairro", {}, KF_FONTE(enderecoDe(c).Bairro)},
    {"Cep", 327, 8, Numerico, Calculado, "CEP left-aligned, zero-filled", {},
     KF_FONTE(Formatar(enderecoDe(c).CEP, 8, true, QLatin1Char('0')))},
    {"Cidade", 335, 15, Alfa, Direita, "Cidade", {}, KF_FONTE(enderecoDe(c).Cidade)},
    {"UF", 350, 2, Alfa, Calculado, "Estado right-aligned, blank-filled", {},
     KF_FONTE(Formatar(enderecoDe(c).Estado, 2, false, QLatin1Char(' ')))},
    Zerados("Multa", 352, 16),
    {"SacadorAvalista", 368, 22, Alfa, Brancos, ""},
    Zerados("Prazo", 390, 4),
    {"CodigoMoeda", 394, 1, Constante, Literal, "", "1"},
    {"NumeroSequencial", 395, 6, Numerico, Zeros, "the title's index plus 2", {}, KF_FONTE(QString::number(c.numero))},
};
// clang-format on
static_assert(layout::CobreRegistro(kCamposDetalhe400, 400) && EscritaConferida(kCamposDetalhe400));

} // namespace

const RegistroCobranca kHeaderArquivoRemessa240{"Caixa CNAB 240 header de arquivo de remessa", 240,
                                                kCamposHeaderArquivo};
const RegistroCobranca kHeaderLoteRemessa240{"Caixa CNAB 240 header de lote de remessa", 240, kCamposHeaderLote};
const RegistroCobranca kSegmentoP{"Caixa CNAB 240 segmento P", 240, kCamposSegmentoP};
const RegistroCobranca kSegmentoQ{"Caixa CNAB 240 segmento Q", 240, kCamposSegmentoQ};
const RegistroCobranca kTrailerLoteRemessa240{"Caixa CNAB 240 trailer de lote de remessa", 240, kCamposTrailerLote};
const RegistroCobranca kTrailerArquivoRemessa240{"Caixa CNAB 240 trailer de arquivo de remessa", 240,
                                                 kCamposTrailerArquivo};
const RegistroCobranca kHeaderRemessa400{"Caixa CNAB 400 header de remessa", 400, kCamposHeader400};
const RegistroCobranca kDetalheRemessa400{"Caixa CNAB 400 detalhe de remessa", 400, kCamposDetalhe400};

} // namespace kf::boleto::banco::caixa
