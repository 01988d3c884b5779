// The Safra 400 records field by field, in the bank's column order, each field with its source. The
// three detail forms share positions 1-142 and 395-400.

#include "remittance/tables/LayoutSafra400.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/engine/RotinasRemessa.h"

namespace kf::remittance::safra {

namespace {

using namespace Qt::Literals::StringLiterals;
using enum Tipo;
using enum Regra;
using C = Contexto;

QString ddmmyy(rtl::TDateTime data) { return rtl::FormatDateTime(u"ddmmyy"_s, data); }

// cut(numero_titulo, 10) with its first "-" and then its first "/" removed.
QString numeroDocumento(const C &c) {
    QString numero = c.item.text(u"numero_titulo"_s).left(10);
    const qsizetype hifen = numero.indexOf(QLatin1Char('-'));
    if (hifen >= 0) numero.remove(hifen, 1);
    const qsizetype barra = numero.indexOf(QLatin1Char('/'));
    if (barra >= 0) numero.remove(barra, 1);
    return numero;
}

QString nome(const C &c) { return c.nome; }
QString agenciaEmpresa(const C &c) { return c.agenciaEmpresa; }
QString dataPagamento(const C &c) { return ddmmyy(c.item.date(u"data_pagamento_sem_formato"_s)); }
QString valorPagamento(const C &c) { return classico::Valor13(c.bruto); }

// clang-format off
constexpr Campo kCamposHeader[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "0"},
    {"CodigoRemessa", 2, 1, Constante, Literal, "", "1"},
    {"LiteralRemessa", 3, 7, Constante, Literal, "", "REMESSA"},
    {"CodigoServico", 10, 2, Constante, Literal, "", "11"},
    {"LiteralServico", 12, 15, Constante, Literal, "", "PAGTOS FORNECED"},
    {"CodigoEmpresa", 27, 8, Numerico, Zeros, "cut(Q_Parametro.identificacao_empresa, 8)", {},
     KF_FONTE(c.parametro.text(u"identificacao_empresa"_s).left(8))},
    {"TipoArquivo", 35, 1, Constante, Literal, "", "S"},
    {"Brancos1", 36, 2, Alfa, Brancos, ""},
    {"AgenciaEmpresa", 38, 7, Numerico, Zeros, "cut(Q_Parametro.codigo_agencia, 7)", {},
     KF_FONTE(c.parametro.text(u"codigo_agencia"_s).left(7))},
    {"Brancos2", 45, 2, Alfa, Brancos, ""},
    {"NomeEmpresa", 47, 30, Alfa, CortarMaiusculas, "Q_Parametro.razao_social_empresa", {},
     KF_FONTE(c.parametro.text(u"razao_social_empresa"_s))},
    {"CodigoBanco", 77, 3, Numerico, Zeros, "cut(Q_Parametro.codigo_banco, 3)", {},
     KF_FONTE(c.parametro.text(u"codigo_banco"_s).left(3))},
    {"NomeBanco", 80, 15, Alfa, CortarMaiusculas, "Q_Parametro.BANCO", {}, KF_FONTE(c.parametro.text(u"BANCO"_s))},
    {"DataGravacao", 95, 6, Numerico, Calculado, "today as DDMMYY", {}, KF_FONTE(ddmmyy(c.hoje))},
    {"Brancos3", 101, 287, Alfa, Brancos, ""},
    {"TipoSaida", 388, 1, Constante, Literal, "", "S"},
    {"NumeroRemessa", 389, 6, Numerico, Zeros, "cut(Q_Pagamento.numero_pagamento, 6)", {},
     KF_FONTE(c.pagamento.text(u"numero_pagamento"_s).left(6))},
    {"NumeroSequencial", 395, 6, Constante, Literal, "", "000001"},
};
// clang-format on

// clang-format off
constexpr Campo kCamposComuns[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "1"},
    {"TipoInscricaoEmpresa", 2, 2, Numerico, Zeros, "Q_Parametro.TIPO_INSCRICAO_EMPRESA", {},
     KF_FONTE(c.parametro.text(u"TIPO_INSCRICAO_EMPRESA"_s))},
    {"InscricaoEmpresa", 4, 14, Numerico, Zeros, "cut(Q_Parametro.CNPJ_EMPRESA, 14)", {},
     KF_FONTE(c.parametro.text(u"CNPJ_EMPRESA"_s).left(14))},
    {"CodigoEmpresa", 18, 8, Numerico, Zeros, "cut(Q_Parametro.identificacao_empresa, 8)", {},
     KF_FONTE(c.parametro.text(u"identificacao_empresa"_s).left(8))},
    {"Brancos1", 26, 3, Alfa, Brancos, ""},
    {"AgenciaEmpresa", 29, 7, Numerico, Zeros, "cut(Q_Parametro.CODIGO_AGENCIA, 7)", {}, agenciaEmpresa},
    {"Brancos2", 36, 2, Alfa, Brancos, ""},
    {"UsoEmpresa", 38, 25, Alfa, Direita, "tipo + ZE(trimmed sequencial_item_pagamento, 24)", {},
     KF_FONTE(c.item.text(u"tipo"_s) + ZerosEsquerda(rtl::Trim(c.item.text(u"sequencial_item_pagamento"_s)), 24))},
    {"InscricaoFavorecido", 63, 14, Numerico, Zeros,
     "cut(cpf_favorecido or cpf_fornecedor without its 13th character, 14)", {},
     KF_FONTE(Inscricao(c.favorecido ? c.item.text(u"cpf_favorecido"_s) : c.item.text(u"cpf_fornecedor"_s)).left(14))},
    {"TipoDocumento", 77, 3, Alfa, Calculado, "RA(ED(UP(TIPO_DOCUMENTO), 3))", {},
     KF_FONTE(foundation::RemoverAcentos(EspacosDireita(rtl::UpperCase(c.item.text(u"TIPO_DOCUMENTO"_s)), 3)))},
    {"NumeroDocumento", 80, 10, Alfa, Direita, "cut(numero_titulo, 10) without - and /", {}, numeroDocumento},
    {"Constante1", 90, 1, Constante, Literal, "", "1"},
    {"Brancos3", 91, 16, Alfa, Brancos, ""},
    {"TipoPessoa", 107, 1, Alfa, Calculado, "credit: 1 for tipo_pessoa(_favorecido) F, else 2; otherwise a space", {},
     KF_FONTE(c.forma != Forma::Credito ? u" "_s : c.pessoa == QLatin1String("F") ? u"1"_s : u"2"_s)},
    {"TipoMovimento", 108, 1, Constante, Literal, "", "C"},
    {"FormaPagamento", 109, 2, Numerico, Zeros, "INDICATIVO_FORMA_PAGAMENTO", {},
     KF_FONTE(c.item.text(u"INDICATIVO_FORMA_PAGAMENTO"_s))},
    {"SequencialTitulo", 111, 10, Numerico, Zeros, "sequencial_titulo_pagar", {},
     KF_FONTE(c.item.text(u"sequencial_titulo_pagar"_s))},
    {"DataVencimento", 121, 6, Numerico, Calculado, "data_vencimento_sem_formato as DDMMYY", {},
     KF_FONTE(ddmmyy(c.item.date(u"data_vencimento_sem_formato"_s)))},
    {"ValorDocumento", 127, 13, Numerico, Calculado, "amount13 of VALOR_BRUTO, or of the document value (boleto)", {},
     KF_FONTE(classico::Valor13(ModalidadeContida(c.modalidade, "CC, DOC, TED, CHQ")
                                    ? c.bruto
                                    : classico::ValorPagamento(c.bruto, c.valores)))},
    {"Modalidade", 140, 3, Alfa, Direita, "cut(MODALIDADE_PAGAMENTO, 3)", {}, KF_FONTE(c.modalidade.left(3))},
};
// clang-format on

constexpr Campo kCamposFim[] = {
    {"NumeroSequencial", 395, 6, Numerico, Zeros, "record counter", {}, KF_FONTE(rtl::FloatToStr(c.registro))},
};

// clang-format off
constexpr Campo kCamposCredito[] = {
    {"BancoFavorecido", 143, 3, Numerico, Zeros, "codigo_banco_fornecedor", {},
     KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s))},
    {"AgenciaFavorecido", 146, 7, Numerico, Zeros, "cut(codigo_agencia_fornecedor, 7)", {},
     KF_FONTE(c.item.text(u"codigo_agencia_fornecedor"_s).left(7))},
    {"Zeros1", 153, 3, Constante, Literal, "", "000"},
    {"ContaFavorecido", 156, 10, Numerico, Zeros, "cut(conta_corrente, 10)", {},
     KF_FONTE(c.item.text(u"conta_corrente"_s).left(10))},
    {"Brancos4", 166, 20, Alfa, Brancos, ""},
    {"AgenciaEmpresa2", 186, 7, Numerico, Zeros, "cut(Q_Parametro.CODIGO_AGENCIA, 7)", {}, agenciaEmpresa},
    {"Brancos5", 193, 16, Alfa, Brancos, ""},
    {"CodigoIspb", 209, 8, Numerico, Zeros, "cut(CODIGO_ISPB, 8)", {}, KF_FONTE(c.item.text(u"CODIGO_ISPB"_s).left(8))},
    {"Brancos6", 217, 31, Alfa, Brancos, ""},
    {"Zeros2", 248, 16, Constante, Literal, "", "0000000000000000"},
    {"NomeFavorecido", 264, 30, Alfa, CortarMaiusculas, "razao_social_favorecido, or razao_social_fornecedor", {},
     nome},
    {"Brancos7", 294, 54, Alfa, Brancos, ""},
    {"Zeros3", 348, 13, Constante, Literal, "", "0000000000000"},
    {"DataPagamento", 361, 6, Numerico, Calculado, "data_pagamento_sem_formato as DDMMYY", {}, dataPagamento},
    {"ValorPagamento", 367, 13, Numerico, Calculado, "amount13 of VALOR_BRUTO", {}, valorPagamento},
    {"Moeda", 380, 4, Constante, Literal, "", "R$  "},
    {"Brancos8", 384, 8, Alfa, Brancos, ""},
    {"DigitoAgenciaFavorecido", 392, 1, Alfa, Direita, "cut(DIGITO_AGENCIA_FORNECEDOR, 1)", {},
     KF_FONTE(c.item.text(u"DIGITO_AGENCIA_FORNECEDOR"_s).left(1))},
    {"Brancos9", 393, 2, Alfa, Brancos, ""},
};
// clang-format on

// clang-format off
constexpr Campo kCamposCheque[] = {
    {"Zeros1", 143, 23, Constante, Literal, "", "00000000000000000000000"},
    {"Brancos4", 166, 20, Alfa, Brancos, ""},
    {"Zeros2", 186, 7, Constante, Literal, "", "0000000"},
    {"Brancos5", 193, 55, Alfa, Brancos, ""},
    {"Zeros3", 248, 16, Constante, Literal, "", "0000000000000000"},
    {"NomeFavorecido", 264, 30, Alfa, CortarMaiusculas, "razao_social_favorecido, or razao_social_fornecedor", {},
     nome},
    {"Brancos6", 294, 54, Alfa, Brancos, ""},
    {"Zeros4", 348, 13, Constante, Literal, "", "0000000000000"},
    {"DataPagamento", 361, 6, Numerico, Calculado, "data_pagamento_sem_formato as DDMMYY", {}, dataPagamento},
    {"ValorPagamento", 367, 13, Numerico, Calculado, "amount13 of VALOR_BRUTO", {}, valorPagamento},
    {"Moeda", 380, 4, Constante, Literal, "", "R$  "},
    {"Brancos7", 384, 11, Alfa, Brancos, ""},
};
// clang-format on

// clang-format off
constexpr Campo kCamposBoleto[] = {
    {"BancoFavorecido", 143, 3, Numerico, Zeros, "cut(codigo_banco_fornecedor, 3)", {},
     KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s).left(3))},
    {"Zeros1", 146, 7, Constante, Literal, "", "0000000"},
    {"Zeros2", 153, 3, Constante, Literal, "", "000"},
    {"Zeros3", 156, 10, Constante, Literal, "", "0000000000"},
    {"Brancos4", 166, 20, Alfa, Brancos, ""},
    {"AgenciaEmpresa2", 186, 7, Numerico, Zeros, "cut(Q_Parametro.CODIGO_AGENCIA, 7)", {}, agenciaEmpresa},
    {"NossoNumero", 193, 16, Numerico, Zeros, "nosso_numero from its 16th character", {},
     KF_FONTE(c.item.text(u"nosso_numero"_s).mid(15))},
    {"Brancos5", 209, 39, Alfa, Brancos, ""},
    {"BancoFavorecido2", 248, 3, Numerico, Zeros, "codigo_banco_fornecedor", {},
     KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s))},
    {"ValorDesconto", 251, 13, Numerico, Calculado, "amount13 of Descontos", {},
     KF_FONTE(classico::Valor13(c.valores.Descontos))},
    {"NomeFavorecido", 264, 30, Alfa, CortarMaiusculas, "razao_social_favorecido, or razao_social_fornecedor", {},
     nome},
    {"Brancos6", 294, 10, Alfa, Brancos, ""},
    {"CodigoBarras", 304, 44, Numerico, Zeros, "cut(CODIGO_BARRA_BOLETO, 44)", {},
     KF_FONTE(c.item.text(u"CODIGO_BARRA_BOLETO"_s).left(44))},
    {"ValorAcrescimo", 348, 13, Numerico, Calculado, "amount13 of Acrescimos", {},
     KF_FONTE(classico::Valor13(c.valores.Acrescimos))},
    {"DataPagamento", 361, 6, Numerico, Calculado, "data_pagamento_sem_formato as DDMMYY", {}, dataPagamento},
    {"ValorPagamento", 367, 13, Numerico, Calculado, "amount13 of VALOR_BRUTO", {}, valorPagamento},
    {"Moeda", 380, 4, Constante, Literal, "", "R$  "},
    {"Brancos7", 384, 11, Alfa, Brancos, ""},
};
// clang-format on

constexpr auto kDetalheCreditoCampos = JuntaCampos(kCamposComuns, kCamposCredito, kCamposFim);
constexpr auto kDetalheChequeCampos = JuntaCampos(kCamposComuns, kCamposCheque, kCamposFim);
constexpr auto kDetalheBoletoCampos = JuntaCampos(kCamposComuns, kCamposBoleto, kCamposFim);

// clang-format off
constexpr Campo kCamposTrailer[] = {
    {"TipoRegistro", 1, 1, Constante, Literal, "", "9"},
    {"Brancos1", 2, 123, Alfa, Brancos, ""},
    {"ValorTotal", 125, 15, Numerico, Zeros, "cents(ValorGravado)", {}, KF_FONTE(classico::Centavos(c.valorGravado))},
    {"Brancos2", 140, 109, Alfa, Brancos, ""},
    {"TotalAcrescimos", 249, 15, Numerico, Calculado, "amount15 of the boleto items' Acrescimos", {},
     KF_FONTE(classico::Valor15(c.acrescimosBoletos))},
    {"Brancos3", 264, 82, Alfa, Brancos, ""},
    {"TotalDescontos", 346, 15, Numerico, Calculado, "amount15 of the boleto items' Descontos", {},
     KF_FONTE(classico::Valor15(c.descontosBoletos))},
    {"Brancos4", 361, 4, Alfa, Brancos, ""},
    {"ValorTotal2", 365, 15, Numerico, Zeros, "cents(ValorGravado)", {}, KF_FONTE(classico::Centavos(c.valorGravado))},
    {"Brancos5", 380, 15, Alfa, Brancos, ""},
    {"NumeroSequencial", 395, 6, Numerico, Zeros, "record counter", {}, KF_FONTE(rtl::FloatToStr(c.registro))},
};
// clang-format on

static_assert(layout::CobreRegistro(kCamposHeader, 400));
static_assert(layout::CobreRegistro(kDetalheCreditoCampos, 400));
static_assert(layout::CobreRegistro(kDetalheChequeCampos, 400));
static_assert(layout::CobreRegistro(kDetalheBoletoCampos, 400));
static_assert(layout::CobreRegistro(kCamposTrailer, 400));

} // namespace

const Registro kHeader{"Safra header", 400, kCamposHeader};
const Registro kDetalheCredito{"Safra detalhe credito", 400, kDetalheCreditoCampos};
const Registro kDetalheCheque{"Safra detalhe cheque", 400, kDetalheChequeCampos};
const Registro kDetalheBoleto{"Safra detalhe boleto", 400, kDetalheBoletoCampos};
const Registro kTrailer{"Safra trailer", 400, kCamposTrailer};

} // namespace kf::remittance::safra
