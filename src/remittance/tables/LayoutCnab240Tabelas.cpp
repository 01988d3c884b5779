// The reference CNAB 240 records field by field, in the layout's column order, each field with its
// source. Kinds: N zero-filled, A space-filled, K constant; T1 and T2 are the two text rules.

#include "remittance/tables/LayoutCnab240.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/tables/CamposCnab240.h"
#include "remittance/engine/RotinasRemessa.h"

namespace kf::remittance::cnab240 {

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace campos;

// Only the single capital letter F gives 1. An empty column, a lower-case f or a longer word gives
// 2. The column is a parameter because segments B and J-52 ask the same of the payee, the payer
// and the sacador.
QString pessoa(const ItemRow &r, const QString &coluna) {
    const QString tipo = r.text(coluna);
    return tipo.size() == 1 && tipo.at(0) == u'F' ? u"1"_s : u"2"_s;
}

// Shared sources.
QString bancoParametro(const C &c) { return c.parametro.text(u"codigo_banco"_s); }
// The item's identification in the SeuNumero fields of segments A, J, N and O.
QString chave(const C &c) { return ChaveItem(c.item); }
// Returned as a number for the NC rows, which do the conversion to cents themselves. Sources such
// as multa below return text that Centavos has already converted and belong in N rows, so the two
// kinds cannot be exchanged.
double valorItem(const C &c) { return c.valores.valor; }
// Going through a number drops leading zeros, so 01 and 1 both give the one character the field
// has room for.
QString tipoInscricao(const C &c) { return rtl::FloatToStr(c.parametro.number(u"tipo_inscricao_empresa"_s)); }
// Punctuation goes first and the cut to 14 comes after: 12.345.678/0001-95 gives 12345678000195.
QString cnpjEmpresa(const C &c) { return digitos(c.parametro.text(u"cnpj_empresa"_s), 14); }
QString agencia(const C &c) { return c.parametro.text(u"codigo_agencia"_s).left(5); }
QString digitoAgencia(const C &c) { return c.parametro.text(u"digito_agencia"_s).left(1); }
QString conta(const C &c) { return c.parametro.text(u"numero_conta"_s).left(12); }
// The digito_conta column may hold two characters. The first goes to 071 and the second, taken by
// the next function, to 072: x5 is written as X and 5. With a single character the second is empty
// and 072 stays a space.
QString digitoConta(const C &c) { return rtl::UpperCase(c.parametro.text(u"digito_conta"_s).mid(0, 1)); }
QString digitoAgenciaConta(const C &c) { return rtl::UpperCase(c.parametro.text(u"digito_conta"_s).mid(1, 1)); }
QString nomeEmpresa(const C &c) { return c.parametro.text(u"razao_social_empresa"_s); }
QString multa(const C &c) { return Centavos(c.item.number(u"MULTA"_s)); }
QString jurosEncargos(const C &c) {
    return Centavos(c.item.number(u"VALOR_MORA"_s) + c.item.number(u"valor_outras_entidades"_s));
}
QString receita(const C &c) { return c.item.text(u"codigo_receita_tributo"_s).left(6); }
QString tipoContribuinte(const C &c) { return c.item.text(u"tipo_contribuinte"_s).left(2); }
QString idContribuinte(const C &c) { return digitos(c.item.text(u"id_contribuinte"_s), 14); }
// The tribute code in segment N is the payment modality of the batch, so the items of one batch
// carry the same one.
QString tributo(const C &c) { return c.lote.text(u"modalidade_pagamento"_s).left(2); }
// Eight characters for the DARF period at 135-142; the GPS block reads the same column but takes
// six.
QString exercicio8(const C &c) { return c.item.text(u"exercicio"_s).left(8); }

// An exact text comparison: 1 does not match 01, and an empty value matches nothing in the lists
// used here. It also serves for the item's account type in segment A.
bool emModalidades(const QString &modalidade, std::initializer_list<const char *> lista) {
    for (const char *m : lista)
        if (modalidade == QLatin1String(m)) return true;
    return false;
}

// The company and its account, as the file header and the batch header write them (018-032, 053-072).
#define INSCRICAO_EMPRESA                                                                                              \
    N("TipoInscricao", 18, 1, "tipo_inscricao_empresa as a number", tipoInscricao),                                    \
        N("Cnpj", 19, 14, "cnpj_empresa, digits only, first 14", cnpjEmpresa)
// Expands to five rows joined by commas, without a last one, so the table that uses it adds the
// comma. The rows fill 20 columns, 053-072, and both headers go on with the company's name at 073.
#define CONTA_EMPRESA                                                                                                  \
    N("Agencia", 53, 5, "codigo_agencia, first 5", agencia),                                                           \
        A("DigitoAgencia", 58, 1, "digito_agencia, first character", digitoAgencia),                                   \
        N("Conta", 59, 12, "numero_conta, first 12", conta),                                                           \
        A("DigitoConta", 71, 1, "digito_conta, 1st character, upper case", digitoConta),                               \
        A("DigitoAgenciaConta", 72, 1, "digito_conta, 2nd character, upper case", digitoAgenciaConta)

// Positions 001-014 of a detail segment.
#define INICIO_DETALHE(segmento)                                                                                       \
    N("Banco", 1, 3, "codigo_banco of Q_Parametro", bancoParametro),                                                   \
        N("Lote", 4, 4, "numero_lote of Q_Lote", numeroLote), K("Registro", 8, "3"),                                   \
        NI("Sequencial", 9, 5, "item sequence", sequencia), K("Segmento", 14, segmento)
// Fills 015-017. Segments B and J-52 leave it out: B has blanks in the three columns, and J-52 has
// a blank at 015 before its own 00.
#define MOVIMENTO K("TipoMovimento", 15, "0"), K("InstrucaoMovimento", 16, "00")

// Date and time come from the same c.agora, so a file made around midnight cannot pair one day
// with the other day's hour. In the time format nn stands for minutes, as mm is the month. The
// agreement is passed as stored, while the batch header cuts and zero-fills it. PIX is written
// when REMESSA_PIX, trimmed, is exactly 1; otherwise the 20 columns are spaces.
constexpr Campo kCamposHeaderArquivo[] = {
    N("Banco", 1, 3, "codigo_banco of Q_Parametro", bancoParametro),
    K("Lote", 4, "0000"),
    K("Registro", 8, "0"),
    B("Brancos1", 9, 9),
    INSCRICAO_EMPRESA,
    A("Convenio", 33, 20, "codigo_convenio_pagamento", KF_FONTE(c.parametro.text(u"codigo_convenio_pagamento"_s))),
    CONTA_EMPRESA,
    T1("NomeEmpresa", 73, 30, "razao_social_empresa", nomeEmpresa),
    T1("NomeBanco", 103, 30, "BANCO", KF_FONTE(c.parametro.text(u"BANCO"_s))),
    B("Brancos2", 133, 10),
    K("RemessaRetorno", 143, "1"),
    N("DataGeracao", 144, 8, "today, DDMMYYYY", KF_FONTE(rtl::FormatDateTime(u"ddmmyyyy"_s, c.agora))),
    N("HoraGeracao", 152, 6, "now, HHNNSS", KF_FONTE(rtl::FormatDateTime(u"hhnnss"_s, c.agora))),
    N("Sequencial", 158, 6, "numero_pagamento of Q_Pagamento", KF_FONTE(c.pagamento.text(u"numero_pagamento"_s))),
    N("VersaoLeiaute", 164, 3, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR",
      KF_FONTE(c.parametro.text(u"VERSAO_LEIAUTE_ARQUIVO_PAGFOR"_s))),
    N("Densidade", 167, 5, "DENSIDADE_GRAVACAO_PAGFOR", KF_FONTE(c.parametro.text(u"DENSIDADE_GRAVACAO_PAGFOR"_s))),
    A("ReservadoBanco", 172, 20, "PIX when REMESSA_PIX of Q_Pagamento is 1",
      KF_FONTE(rtl::Trim(c.pagamento.text(u"REMESSA_PIX"_s)) == QLatin1String("1") ? u"PIX"_s : QString())),
    B("ReservadoEmpresa", 192, 20),
    B("Brancos3", 212, 29),
};

// The layout version depends on the batch's route. Without a route, or with one that has no
// version function, the text is empty and the numeric field is left to its zeros; both tests are
// needed before the call.
QString versaoDaRota(const C &c) { return c.rota && c.rota->versao ? c.rota->versao(c) : QString(); }

// The agreement is cut to 9 characters and zero-filled, so 12345 is written as 000012345 and
// spaces up to 052. The postal code comes from two parameter columns, five digits and three,
// unlike segment B, which splits a single one. The address stays in Endereco, as number and
// complement are blank. The indicator at 223 is 01 for the nine listed modalities and spaces for
// another, such as 30. Bank variants replace parts of this by column, so moving a field here also
// affects them.
constexpr Campo kCamposHeaderLote[] = {
    N("Banco", 1, 3, "codigo_banco of Q_Parametro", bancoParametro),
    N("Lote", 4, 4, "numero_lote of Q_Lote", numeroLote),
    K("Registro", 8, "1"),
    K("Operacao", 9, "C"),
    N("Servico", 10, 2, "finalidade_doc of Q_Lote", KF_FONTE(c.lote.text(u"finalidade_doc"_s))),
    N("FormaLancamento", 12, 2, "modalidade_pagamento of Q_Lote", KF_FONTE(c.lote.text(u"modalidade_pagamento"_s))),
    N("VersaoLeiaute", 14, 3, "by the batch's route", versaoDaRota),
    B("Brancos1", 17, 1),
    INSCRICAO_EMPRESA,
    A("Convenio", 33, 20, "codigo_convenio_pagamento, first 9, zero-filled to 9",
      KF_FONTE(ZerosEsquerda(c.parametro.text(u"codigo_convenio_pagamento"_s).left(9), 9))),
    CONTA_EMPRESA,
    T1("NomeEmpresa", 73, 30, "razao_social_empresa", nomeEmpresa),
    B("Mensagem", 103, 40),
    T1("Endereco", 143, 30, "endereco", KF_FONTE(c.parametro.text(u"endereco"_s))),
    B("Numero", 173, 5),
    B("Complemento", 178, 15),
    T1("Cidade", 193, 20, "cidade", KF_FONTE(c.parametro.text(u"cidade"_s))),
    N("Cep", 213, 5, "cep", KF_FONTE(c.parametro.text(u"cep"_s))),
    N("ComplementoCep", 218, 3, "complemento_cep", KF_FONTE(c.parametro.text(u"complemento_cep"_s))),
    T1("Uf", 221, 2, "uf", KF_FONTE(c.parametro.text(u"uf"_s))),
    A("IndicativoFormaPagamento", 223, 2, "01 for the credit modalities",
      KF_FONTE(
          emModalidades(c.lote.text(u"modalidade_pagamento"_s), {"01", "02", "03", "05", "41", "43", "44", "45", "47"})
              ? u"01"_s
              : QString())),
    B("Brancos2", 225, 16),
};

// The two account digits come from one trimmed column, its first character at 042 and its second
// at 043, so a leading space in the data does not push the digit into the wrong field. The
// quantity, real date and real amount are constant zeros. Columns 021-043 hold the payee's bank
// data and 218-229 the purposes and account type; a bank variant may blank either range, so their
// outer limits should not move.
constexpr Campo kCamposSegmentoA[] = {
    INICIO_DETALHE("A"),
    MOVIMENTO,
    N("CamaraCompensacao", 18, 3, "CODIGO_COMPENSACAO", KF_FONTE(c.item.text(u"CODIGO_COMPENSACAO"_s))),
    N("BancoFavorecido", 21, 3, "codigo_banco_fornecedor", KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s))),
    N("AgenciaFavorecido", 24, 5, "codigo_agencia_fornecedor", KF_FONTE(c.item.text(u"codigo_agencia_fornecedor"_s))),
    A("DigitoAgenciaFavorecido", 29, 1, "digito_agencia_fornecedor, first character",
      KF_FONTE(c.item.text(u"digito_agencia_fornecedor"_s).left(1))),
    N("ContaFavorecido", 30, 12, "conta_corrente", KF_FONTE(c.item.text(u"conta_corrente"_s))),
    A("DigitoContaFavorecido", 42, 1, "digito_conta_corrente trimmed, 1st character",
      KF_FONTE(caractereAparado(c.item.text(u"digito_conta_corrente"_s), 0))),
    A("DigitoAgenciaContaFavorecido", 43, 1, "digito_conta_corrente trimmed, 2nd character",
      KF_FONTE(caractereAparado(c.item.text(u"digito_conta_corrente"_s), 1))),
    T1("NomeFavorecido", 44, 30, "razao_social_favorecido", KF_FONTE(c.item.text(u"razao_social_favorecido"_s))),
    A("SeuNumero", 74, 20, "item key", chave),
    N("DataPagamento", 94, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    K("Moeda", 102, "BRL"),
    K("QuantidadeMoeda", 105, "000000000000000"),
    NC("ValorPagamento", 120, 15, "item amount in cents", valorItem),
    B("NossoNumero", 135, 20),
    K("DataReal", 155, "00000000"),
    K("ValorReal", 163, "000000000000000"),
    B("Informacao2", 178, 40),
    N("FinalidadeDoc", 218, 2, "COMP_TIPO_SERVICO", KF_FONTE(c.item.text(u"COMP_TIPO_SERVICO"_s))),
    N("FinalidadeTed", 220, 5, "finalidade_doc of the item", KF_FONTE(c.item.text(u"finalidade_doc"_s))),
    A("TipoConta", 225, 2, "PP or CC for batch modalities 41 and 43", KF_FONTE([&] {
          // Outside modalities 41 and 43 the account type stays blank, whatever the item says.
          if (!emModalidades(c.lote.text(u"modalidade_pagamento"_s), {"41", "43"})) return QString();
          // Item types 02 and 12 give PP. Another value, an empty one included, gives CC.
          return emModalidades(c.item.text(u"tipo_conta_titulo_pagar"_s), {"02", "12"}) ? u"PP"_s : u"CC"_s;
      }())),
    B("Brancos", 227, 3),
    K("Aviso", 230, "0"),
    B("Ocorrencias", 231, 10),
};

// The postal code is normalised to eight digits and then split: 01310100 gives 01310 at 118 and
// 100 at 123. Both rows must read the same column, or the halves could belong to different
// addresses. The late charge is written at 181, but the fine at 196 is constant zeros. Amounts go
// to NC rows as numbers and become cents there.
constexpr Campo kCamposSegmentoB[] = {
    INICIO_DETALHE("B"),
    B("Brancos1", 15, 3),
    N("TipoInscricao", 18, 1, "tipo_pessoa_favorecido: F 1, else 2",
      KF_FONTE(pessoa(c.item, u"tipo_pessoa_favorecido"_s))),
    N("Cnpj", 19, 14, "cnpj_favorecido: digits, or an alphanumeric CNPJ's 14 characters", InscricaoFavorecido),
    T2("Logradouro", 33, 30, "endereco_fornecedor", KF_FONTE(c.item.text(u"endereco_fornecedor"_s))),
    B("Numero", 63, 5),
    B("Complemento", 68, 15),
    T2("Bairro", 83, 15, "BAIRRO_FORNECEDOR", KF_FONTE(c.item.text(u"BAIRRO_FORNECEDOR"_s))),
    T2("Cidade", 98, 20, "CIDADE_FORNECEDOR", KF_FONTE(c.item.text(u"CIDADE_FORNECEDOR"_s))),
    N("Cep", 118, 5, "Numero8(CEP_FORNECEDOR), 1-5", KF_FONTE(cep8(c.item.text(u"CEP_FORNECEDOR"_s), 0, 5))),
    A("ComplementoCep", 123, 3, "Numero8(CEP_FORNECEDOR), 6-8", KF_FONTE(cep8(c.item.text(u"CEP_FORNECEDOR"_s), 5, 3))),
    T1("Uf", 126, 2, "UF_FORNECEDOR, cut, upper case", KF_FONTE(c.item.text(u"UF_FORNECEDOR"_s))),
    N("Vencimento", 128, 8, "data_vencimento_sem_formato", KF_FONTE(Data(c.item, u"data_vencimento_sem_formato"_s))),
    NC("ValorDocumento", 136, 15, "item amount in cents", valorItem),
    NC("Abatimento", 151, 15, "ABATIMENTO in cents", KF_NUMERO(c.item.number(u"ABATIMENTO"_s))),
    NC("Desconto", 166, 15, "item discounts in cents", KF_NUMERO(c.valores.descontos)),
    NC("Mora", 181, 15, "VALOR_MORA in cents", KF_NUMERO(c.item.number(u"VALOR_MORA"_s))),
    K("Multa", 196, "000000000000000"),
    B("CodigoDocumento", 211, 15),
    K("Aviso", 226, "0"),
    K("CodigoUG", 227, "000000"),
    B("Brancos2", 233, 8),
};

// The title's face value is worked back from the amount paid by taking off the additions and
// putting back the discounts. With 105.00 paid, 10.00 of additions and 5.00 of discounts it is
// 100.00, so 100 holds 10000, 115 holds 500, 130 holds 1000 and 153 holds 10500, zero-filled. The
// four fields thus agree with each other, and a change to one source must keep that sum.
constexpr Campo kCamposSegmentoJ[] = {
    INICIO_DETALHE("J"),
    MOVIMENTO,
    N("CodigoBarras", 18, 44, "built from the item", CodigoBarras),
    T1("NomeCedente", 62, 30, "razao_social_favorecido", KF_FONTE(c.item.text(u"razao_social_favorecido"_s))),
    N("Vencimento", 92, 8, "DATA_VENCIMENTO_ORIGINAL", KF_FONTE(Data(c.item, u"DATA_VENCIMENTO_ORIGINAL"_s))),
    NC("ValorTitulo", 100, 15, "amount - additions + discounts, in cents",
       KF_NUMERO(c.valores.valor - c.valores.acrescimos + c.valores.descontos)),
    NC("Desconto", 115, 15, "discounts in cents", KF_NUMERO(c.valores.descontos)),
    NC("Acrescimo", 130, 15, "additions in cents", KF_NUMERO(c.valores.acrescimos)),
    N("DataPagamento", 145, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    NC("ValorPagamento", 153, 15, "item amount in cents", valorItem),
    K("QuantidadeMoeda", 168, "000000000000000"),
    A("SeuNumero", 183, 20, "item key", chave),
    B("NossoNumero", 203, 20),
    N("Moeda", 223, 2, "codigo_indice", KF_FONTE(c.item.text(u"codigo_indice"_s))),
    B("Brancos", 225, 6),
    B("Ocorrencias", 231, 10),
};

// Shares the letter J at 014 with the ordinary segment J; the 52 at 018-019 tells them apart.
// Three parties follow, each as type, 15-column number and 40-column name. The payee's number
// accepts an alphanumeric CNPJ, while the payer's and the sacador's keep digits alone. An item
// without a sacador still gets type 2, because pessoa gives 2 for an empty column.
constexpr Campo kCamposSegmentoJ52[] = {
    INICIO_DETALHE("J"),
    B("TipoMovimento", 15, 1),
    K("InstrucaoMovimento", 16, "00"),
    K("Identificador", 18, "52"),
    N("TipoPagador", 20, 1, "TIPO_PESSOA_PAGADOR: F 1, else 2", KF_FONTE(pessoa(c.item, u"TIPO_PESSOA_PAGADOR"_s))),
    N("CnpjPagador", 21, 15, "CNPJ_CPF_PAGADOR, digits only, first 15",
      KF_FONTE(digitos(c.item.text(u"CNPJ_CPF_PAGADOR"_s), 15))),
    T2("NomePagador", 36, 40, "RAZAO_SOCIAL_PAGADOR", KF_FONTE(c.item.text(u"RAZAO_SOCIAL_PAGADOR"_s))),
    N("TipoCedente", 76, 1, "TIPO_PESSOA_FAVORECIDO: F 1, else 2",
      KF_FONTE(pessoa(c.item, u"TIPO_PESSOA_FAVORECIDO"_s))),
    N("CnpjCedente", 77, 15, "CNPJ_FAVORECIDO: digits, or an alphanumeric CNPJ's 14 characters", InscricaoFavorecido15),
    T2("NomeCedente", 92, 40, "RAZAO_SOCIAL_FAVORECIDO", KF_FONTE(c.item.text(u"RAZAO_SOCIAL_FAVORECIDO"_s))),
    N("TipoSacador", 132, 1, "TIPO_PESSOA_SACADOR: F 1, else 2", KF_FONTE(pessoa(c.item, u"TIPO_PESSOA_SACADOR"_s))),
    N("CnpjSacador", 133, 15, "CNPJ_CPF_SACADOR, digits only, first 15",
      KF_FONTE(digitos(c.item.text(u"CNPJ_CPF_SACADOR"_s), 15))),
    T2("NomeSacador", 148, 40, "RAZAO_SOCIAL_SACADOR", KF_FONTE(c.item.text(u"RAZAO_SOCIAL_SACADOR"_s))),
    B("Brancos", 188, 53),
};

// Also the base of the GPS and DARF Simples forms, which replace columns from 135 and from 143 up
// to 230. What stands before those columns, and the blanks at 231-240, is therefore shared, and a
// change there reaches the three. Revenue code, tribute and reference are space-filled here; a
// bank that wants zeros replaces the row.
constexpr Campo kCamposSegmentoNDarf[] = {
    INICIO_DETALHE("N"),
    MOVIMENTO,
    A("SeuNumero", 18, 20, "item key", chave),
    B("NossoNumero", 38, 20),
    T1("NomeContribuinte", 58, 30, "nome_contribuinte", KF_FONTE(c.item.text(u"nome_contribuinte"_s))),
    N("DataPagamento", 88, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    NC("ValorTotal", 96, 15, "item amount in cents", valorItem),
    A("Receita", 111, 6, "codigo_receita_tributo, first 6", receita),
    N("TipoContribuinte", 117, 2, "tipo_contribuinte, first 2", tipoContribuinte),
    N("IdContribuinte", 119, 14, "id_contribuinte, digits only, first 14", idContribuinte),
    A("Tributo", 133, 2, "batch modality, first 2", tributo),
    N("Periodo", 135, 8, "exercicio, first 8", exercicio8),
    A("Referencia", 143, 17, "numero_referencia_tributo, first 17",
      KF_FONTE(c.item.text(u"numero_referencia_tributo"_s).left(17))),
    NC("Principal", 160, 15, "item amount in cents", valorItem),
    N("Multa", 175, 15, "MULTA in cents", multa),
    N("Juros", 190, 15, "VALOR_MORA + valor_outras_entidades in cents", jurosEncargos),
    N("Vencimento", 205, 8, "data_vencimento_sem_formato", KF_FONTE(Data(c.item, u"data_vencimento_sem_formato"_s))),
    B("Brancos", 213, 18),
    B("Ocorrencias", 231, 10),
};

// Covers 135-230 without a gap (6 + 15 + 15 + 15 + 45 = 96 columns). It has to, since a column
// left out would show the DARF field beneath it, such as the reference number or the due date.
// Contributor and tribute at 117-134 come from the DARF.
constexpr Campo kBlocoGps[] = {
    N("Competencia", 135, 6, "exercicio, first 6", KF_FONTE(c.item.text(u"exercicio"_s).left(6))),
    NC("ValorTributo", 141, 15, "item amount in cents", valorItem),
    N("OutrasEntidades", 156, 15, "valor_outras_entidades in cents",
      KF_FONTE(Centavos(c.item.number(u"valor_outras_entidades"_s)))),
    K("AtualizacaoMonetaria", 171, "000000000000000"),
    B("Brancos", 186, 45),
};

// Starts at 143, so the eight-character DARF period at 135-142 stays, and ends at 230 (15 + 7 + 15
// + 15 + 15 + 21 = 88 columns). The percentage is written with two implied decimals: an amount of
// 60.00 on a revenue of 1500.00 is 0.04, times 10000 gives 400, which stands for 4.00 and is
// written as 0000400.
constexpr Campo kBlocoDarfSimples[] = {
    N("ReceitaBruta", 143, 15, "valor_receita_bruta_acumulada in cents",
      KF_FONTE(Centavos(c.item.number(u"valor_receita_bruta_acumulada"_s)))),
    N("Percentual", 158, 7, "item amount / valor_receita_bruta_acumulada x 10000, rounded",
      KF_FONTE(
          QString::number(rtl::Round(c.valores.valor / c.item.number(u"valor_receita_bruta_acumulada"_s) * 10000)))),
    NC("Principal", 165, 15, "item amount in cents", valorItem),
    N("Multa", 180, 15, "MULTA in cents", multa),
    N("Juros", 195, 15, "VALOR_MORA + valor_outras_entidades in cents", jurosEncargos),
    B("Brancos", 210, 21),
};

// The bar code is read ready-made from the item and cut to 44, not built as in segment J, and it
// goes in as text, so a short one is not filled with zeros. Both dates come from the item's boleto
// columns, so the payment date here can differ from the one segments A, J and N take from the
// payment.
constexpr Campo kCamposSegmentoO[] = {
    INICIO_DETALHE("O"),
    MOVIMENTO,
    T2("CodigoBarras", 18, 44, "codigo_barra_boleto, first 44",
       KF_FONTE(c.item.text(u"codigo_barra_boleto"_s).left(44))),
    T1("NomeConcessionaria", 62, 30, "razao_social_favorecido", KF_FONTE(c.item.text(u"razao_social_favorecido"_s))),
    N("Vencimento", 92, 8, "data_vencimento_boleto", KF_FONTE(Data(c.item, u"data_vencimento_boleto"_s))),
    N("DataPagamento", 100, 8, "data_pagamento_boleto", KF_FONTE(Data(c.item, u"data_pagamento_boleto"_s))),
    NC("ValorPagamento", 108, 15, "item amount in cents", valorItem),
    A("SeuNumero", 123, 20, "item key", chave),
    A("NossoNumero", 143, 20, "nosso_numero, first 20", KF_FONTE(c.item.text(u"nosso_numero"_s).left(20))),
    B("Brancos", 163, 68),
    B("Ocorrencias", 231, 10),
};

// Spelled out without the shared opening rows because the bank code comes from Q_Pagamento, cut to
// 3, and not from Q_Parametro. The seal number follows the tribute directly, at 179.
constexpr Campo kCamposSegmentoW[] = {
    N("Banco", 1, 3, "codigo_banco of Q_Pagamento, first 3", KF_FONTE(c.pagamento.text(u"codigo_banco"_s).left(3))),
    N("Lote", 4, 4, "numero_lote of Q_Lote", numeroLote),
    K("Registro", 8, "3"),
    NI("Sequencial", 9, 5, "item sequence", sequencia),
    K("Segmento", 14, "W"),
    K("NumeroComplementar", 15, "1"),
    K("UsoInformacoes", 16, "1"),
    B("Informacao1", 17, 80),
    B("Informacao2", 97, 80),
    K("Tributo", 177, "01"),
    N("Lacre", 179, 9, "numero_lacre_conect_social, first 9",
      KF_FONTE(c.item.text(u"numero_lacre_conect_social"_s).left(9))),
    N("DigitoLacre", 188, 2, "digito_lacre_conect_social, first 2",
      KF_FONTE(c.item.text(u"digito_lacre_conect_social"_s).left(2))),
    B("Brancos", 190, 41),
    B("Ocorrencias", 231, 10),
};

// Count and total are written as the counters stand; nothing is added here. They must be final
// when this record is built, so it comes after the batch's details. The total has 18 columns,
// three more than the item amounts.
constexpr Campo kCamposTrailerLote[] = {
    N("Banco", 1, 3, "codigo_banco of Q_Parametro", bancoParametro),
    N("Lote", 4, 4, "numero_lote of Q_Lote", numeroLote),
    K("Registro", 8, "5"),
    B("Brancos1", 9, 9),
    NI("QuantidadeRegistros", 18, 6, "batch record counter", KF_NUMERO(c.contadores.registrosLote)),
    NC("Total", 24, 18, "batch total in cents", KF_NUMERO(c.contadores.totalLote)),
    K("QuantidadeMoedas", 42, "000000000000000000"),
    K("AvisoDebito", 60, "000000"),
    B("Brancos2", 66, 165),
    B("Ocorrencias", 231, 10),
};

// Batch number 9999 and record type 9 mark the end of the file, as 0000 and 0 mark its header. The
// number of batches comes from the batch row's qtde_lotes and the number of records from the run's
// counter, so a batch row must still be at hand when the file is closed.
constexpr Campo kCamposTrailerArquivo[] = {
    N("Banco", 1, 3, "codigo_banco of Q_Parametro", bancoParametro),
    K("Lote", 4, "9999"),
    K("Registro", 8, "9"),
    B("Brancos1", 9, 9),
    N("QuantidadeLotes", 18, 6, "qtde_lotes of Q_Lote", KF_FONTE(c.lote.text(u"qtde_lotes"_s))),
    NI("QuantidadeRegistros", 24, 6, "QtdeRegistros", KF_NUMERO(c.contadores.QtdeRegistros)),
    K("Contas", 30, "000000"),
    B("Brancos2", 36, 205),
};

// Each reference table covers its 240 columns, field after field.

#undef INSCRICAO_EMPRESA
#undef CONTA_EMPRESA
#undef INICIO_DETALHE
#undef MOVIMENTO

} // namespace

// The records are defined outside the unnamed namespace so that the header's extern declarations
// reach them. Each pairs a table with a name and the width of 240, which the table's last field
// must reach exactly.
const Registro kHeaderArquivo{"CNAB 240 header de arquivo", 240, kCamposHeaderArquivo};
const Registro kHeaderLote{"CNAB 240 header de lote", 240, kCamposHeaderLote};
const Registro kSegmentoA{"CNAB 240 segmento A", 240, kCamposSegmentoA};
const Registro kSegmentoB{"CNAB 240 segmento B", 240, kCamposSegmentoB};
const Registro kSegmentoJ{"CNAB 240 segmento J", 240, kCamposSegmentoJ};
const Registro kSegmentoJ52{"CNAB 240 segmento J-52", 240, kCamposSegmentoJ52};
const Registro kSegmentoNDarf{"CNAB 240 segmento N DARF", 240, kCamposSegmentoNDarf};
const Registro kSegmentoO{"CNAB 240 segmento O", 240, kCamposSegmentoO};
// Banco do Brasil does not derive its segment W from this one but states its own in full, so a
// change here does not reach it.
const Registro kSegmentoW{"CNAB 240 segmento W", 240, kCamposSegmentoW};
const Registro kTrailerLote{"CNAB 240 trailer de lote", 240, kCamposTrailerLote};
const Registro kTrailerArquivo{"CNAB 240 trailer de arquivo", 240, kCamposTrailerArquivo};

// Built on the first call and kept, so later calls return the same record. The reference points
// into the static object and stays valid for callers that derive further records from it.
const Registro &SegmentoNGps() {
    static const RegistroDerivado r("CNAB 240 segmento N GPS", kSegmentoNDarf, kBlocoGps);
    return r.registro();
}

// Laid over the DARF itself, not over the GPS form, so the period at 135-142 is the DARF's eight
// characters and not the six of the GPS.
const Registro &SegmentoNDarfSimples() {
    static const RegistroDerivado r("CNAB 240 segmento N DARF Simples", kSegmentoNDarf, kBlocoDarfSimples);
    return r.registro();
}

} // namespace kf::remittance::cnab240
