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

// With no hour before it, "mm" means the month: 5 March 2024 gives "050324".
QString ddmmyy(rtl::TDateTime data) { return rtl::FormatDateTime(u"ddmmyy"_s, data); }

// cut(numero_titulo, 10) with its first "-" and then its first "/" removed.
QString numeroDocumento(const C &c) {
    // The cut comes before the removals, so characters past the tenth do not move up into the
    // gaps: "12345-678/90" is cut to "12345-678/" and ends as "12345678", eight characters and not
    // ten.
    QString numero = c.item.text(u"numero_titulo"_s).left(10);
    // indexOf answers -1 when the character is absent, which is no place to remove from, hence the
    // test. One occurrence goes and a second stays: "1-2-3" becomes "12-3".
    const qsizetype hifen = numero.indexOf(QLatin1Char('-'));
    if (hifen >= 0) numero.remove(hifen, 1);
    const qsizetype barra = numero.indexOf(QLatin1Char('/'));
    if (barra >= 0) numero.remove(barra, 1);
    return numero;
}

QString nome(const C &c) { return c.nome; }
// Already cut to 7 by contextoDetalhe. The credit and boleto forms write it a second time at 186,
// while the cheque form has zeros there.
QString agenciaEmpresa(const C &c) { return c.agenciaEmpresa; }
QString dataPagamento(const C &c) { return ddmmyy(c.item.date(u"data_pagamento_sem_formato"_s)); }
// The gross amount, in all three forms. In a boleto it can differ from ValorDocumento at 127,
// which goes through classico::ValorPagamento.
QString valorPagamento(const C &c) { return classico::Valor13(c.bruto); }

// A constant's width is the length of its text, so "REMESSA" at 3 ends at 9 and the next row
// starts at 10. The rows leave no gap: a changed width or literal must be balanced by its
// neighbours, or the columns after it no longer meet. The header is record 1 of the file, hence
// the fixed "000001" at the end, and the details count on from 2.
constexpr Campo kCamposHeader[] = {
    K("TipoRegistro", 1, "0"),
    K("CodigoRemessa", 2, "1"),
    K("LiteralRemessa", 3, "REMESSA"),
    K("CodigoServico", 10, "11"),
    K("LiteralServico", 12, "PAGTOS FORNECED"),
    N("CodigoEmpresa", 27, 8, "cut(Q_Parametro.identificacao_empresa, 8)",
      KF_FONTE(c.parametro.text(u"identificacao_empresa"_s).left(8))),
    K("TipoArquivo", 35, "S"),
    B("Brancos1", 36, 2),
    N("AgenciaEmpresa", 38, 7, "cut(Q_Parametro.codigo_agencia, 7)",
      KF_FONTE(c.parametro.text(u"codigo_agencia"_s).left(7))),
    B("Brancos2", 45, 2),
    T1("NomeEmpresa", 47, 30, "Q_Parametro.razao_social_empresa",
       KF_FONTE(c.parametro.text(u"razao_social_empresa"_s))),
    N("CodigoBanco", 77, 3, "cut(Q_Parametro.codigo_banco, 3)", KF_FONTE(c.parametro.text(u"codigo_banco"_s).left(3))),
    T1("NomeBanco", 80, 15, "Q_Parametro.BANCO", KF_FONTE(c.parametro.text(u"BANCO"_s))),
    CN("DataGravacao", 95, 6, "today as DDMMYY", KF_FONTE(ddmmyy(c.hoje))),
    B("Brancos3", 101, 287),
    K("TipoSaida", 388, "S"),
    N("NumeroRemessa", 389, 6, "cut(Q_Pagamento.numero_pagamento, 6)",
      KF_FONTE(c.pagamento.text(u"numero_pagamento"_s).left(6))),
    K("NumeroSequencial", 395, "000001"),
};

// Columns 1-142, the same for the three forms, though some sources still depend on the form.
// UsoEmpresa is 25 wide: a one-character tipo plus the item number at 24. TipoPessoa is a space
// unless the form is credit, where "F" gives 1 and any other value, an empty one included, gives
// 2. ValorDocumento takes the gross amount for the modalities listed, cheque among them, and the
// boleto's document value for the rest. InscricaoFavorecido must follow the same favorecido flag
// as the name, or number and name would belong to different parties.
constexpr Campo kCamposComuns[] = {
    K("TipoRegistro", 1, "1"),
    N("TipoInscricaoEmpresa", 2, 2, "Q_Parametro.TIPO_INSCRICAO_EMPRESA",
      KF_FONTE(c.parametro.text(u"TIPO_INSCRICAO_EMPRESA"_s))),
    N("InscricaoEmpresa", 4, 14, "cut(Q_Parametro.CNPJ_EMPRESA, 14)",
      KF_FONTE(c.parametro.text(u"CNPJ_EMPRESA"_s).left(14))),
    N("CodigoEmpresa", 18, 8, "cut(Q_Parametro.identificacao_empresa, 8)",
      KF_FONTE(c.parametro.text(u"identificacao_empresa"_s).left(8))),
    B("Brancos1", 26, 3),
    N("AgenciaEmpresa", 29, 7, "cut(Q_Parametro.CODIGO_AGENCIA, 7)", agenciaEmpresa),
    B("Brancos2", 36, 2),
    A("UsoEmpresa", 38, 25, "tipo + ZE(trimmed sequencial_item_pagamento, 24)",
      KF_FONTE(c.item.text(u"tipo"_s) + ZerosEsquerda(rtl::Trim(c.item.text(u"sequencial_item_pagamento"_s)), 24))),
    N("InscricaoFavorecido", 63, 14, "cut(cpf_favorecido or cpf_fornecedor without its 13th character, 14)",
      KF_FONTE(Inscricao(c.favorecido ? c.item.text(u"cpf_favorecido"_s) : c.item.text(u"cpf_fornecedor"_s)).left(14))),
    CA("TipoDocumento", 77, 3, "RA(ED(UP(TIPO_DOCUMENTO), 3))",
       KF_FONTE(foundation::RemoverAcentos(EspacosDireita(rtl::UpperCase(c.item.text(u"TIPO_DOCUMENTO"_s)), 3)))),
    A("NumeroDocumento", 80, 10, "cut(numero_titulo, 10) without - and /", numeroDocumento),
    K("Constante1", 90, "1"),
    B("Brancos3", 91, 16),
    CA("TipoPessoa", 107, 1, "credit: 1 for tipo_pessoa(_favorecido) F, else 2; otherwise a space",
       KF_FONTE(c.forma != Forma::Credito        ? u" "_s
                : c.pessoa == QLatin1String("F") ? u"1"_s
                                                 : u"2"_s)),
    K("TipoMovimento", 108, "C"),
    N("FormaPagamento", 109, 2, "INDICATIVO_FORMA_PAGAMENTO", KF_FONTE(c.item.text(u"INDICATIVO_FORMA_PAGAMENTO"_s))),
    N("SequencialTitulo", 111, 10, "sequencial_titulo_pagar", KF_FONTE(c.item.text(u"sequencial_titulo_pagar"_s))),
    CN("DataVencimento", 121, 6, "data_vencimento_sem_formato as DDMMYY",
       KF_FONTE(ddmmyy(c.item.date(u"data_vencimento_sem_formato"_s)))),
    CN("ValorDocumento", 127, 13, "amount13 of VALOR_BRUTO, or of the document value (boleto)",
       KF_FONTE(classico::Valor13(ModalidadeContida(c.modalidade, "CC, DOC, TED, CHQ")
                                      ? c.bruto
                                      : classico::ValorPagamento(c.bruto, c.valores)))),
    A("Modalidade", 140, 3, "cut(MODALIDADE_PAGAMENTO, 3)", KF_FONTE(c.modalidade.left(3))),
};

// The counter is a double, but a whole number prints without decimals: 2 gives "2". Six columns
// hold counters up to 999999.
constexpr Campo kCamposFim[] = {
    N("NumeroSequencial", 395, 6, "record counter", KF_FONTE(rtl::FloatToStr(c.registro))),
};

// Columns 143-394 of a credit, the one form that carries the beneficiary's branch, account and
// ISPB code. The branch's check digit sits apart from the branch, at 392, so a change to how the
// branch is read has two rows to look at. Bank, branch and account are passed on uncut, so a value
// too long for its field reaches RecusaCamposGravados whole and can be refused there instead of
// being shortened unseen.
constexpr Campo kCamposCredito[] = {
    N("BancoFavorecido", 143, 3, "codigo_banco_fornecedor", KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s))),
    N("AgenciaFavorecido", 146, 7, "codigo_agencia_fornecedor", KF_FONTE(c.item.text(u"codigo_agencia_fornecedor"_s))),
    K("Zeros1", 153, "000"),
    N("ContaFavorecido", 156, 10, "conta_corrente", KF_FONTE(c.item.text(u"conta_corrente"_s))),
    B("Brancos4", 166, 20),
    N("AgenciaEmpresa2", 186, 7, "cut(Q_Parametro.CODIGO_AGENCIA, 7)", agenciaEmpresa),
    B("Brancos5", 193, 16),
    N("CodigoIspb", 209, 8, "cut(CODIGO_ISPB, 8)", KF_FONTE(c.item.text(u"CODIGO_ISPB"_s).left(8))),
    B("Brancos6", 217, 31),
    K("Zeros2", 248, "0000000000000000"),
    T1("NomeFavorecido", 264, 30, "razao_social_favorecido, or razao_social_fornecedor", nome),
    B("Brancos7", 294, 54),
    K("Zeros3", 348, "0000000000000"),
    CN("DataPagamento", 361, 6, "data_pagamento_sem_formato as DDMMYY", dataPagamento),
    CN("ValorPagamento", 367, 13, "amount13 of VALOR_BRUTO", valorPagamento),
    K("Moeda", 380, "R$  "),
    B("Brancos8", 384, 8),
    A("DigitoAgenciaFavorecido", 392, 1, "cut(DIGITO_AGENCIA_FORNECEDOR, 1)",
      KF_FONTE(c.item.text(u"DIGITO_AGENCIA_FORNECEDOR"_s).left(1))),
    B("Brancos9", 393, 2),
};

// Columns 143-394 of a cheque. The bank, branch and account columns that a credit fills are one
// run of 23 zeros here, 143 to 165. From 361 to 383 the rows match those of the other two forms.
constexpr Campo kCamposCheque[] = {
    K("Zeros1", 143, "00000000000000000000000"),
    B("Brancos4", 166, 20),
    K("Zeros2", 186, "0000000"),
    B("Brancos5", 193, 55),
    K("Zeros3", 248, "0000000000000000"),
    T1("NomeFavorecido", 264, 30, "razao_social_favorecido, or razao_social_fornecedor", nome),
    B("Brancos6", 294, 54),
    K("Zeros4", 348, "0000000000000"),
    CN("DataPagamento", 361, 6, "data_pagamento_sem_formato as DDMMYY", dataPagamento),
    CN("ValorPagamento", 367, 13, "amount13 of VALOR_BRUTO", valorPagamento),
    K("Moeda", 380, "R$  "),
    B("Brancos7", 384, 11),
};

// Columns 143-394 of a boleto. mid(15) counts from zero, so NossoNumero starts at the 16th
// character: a number of 31 characters yields its last 16, and one of 15 or fewer yields an empty
// text. The bank code appears twice, cut to 3 at 143 but uncut at 248, so a longer code is still
// seen whole by the second row. Discount and additions come from the amounts the caller worked
// out, not from the item row.
constexpr Campo kCamposBoleto[] = {
    N("BancoFavorecido", 143, 3, "cut(codigo_banco_fornecedor, 3)",
      KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s).left(3))),
    K("Zeros1", 146, "0000000"),
    K("Zeros2", 153, "000"),
    K("Zeros3", 156, "0000000000"),
    B("Brancos4", 166, 20),
    N("AgenciaEmpresa2", 186, 7, "cut(Q_Parametro.CODIGO_AGENCIA, 7)", agenciaEmpresa),
    N("NossoNumero", 193, 16, "nosso_numero from its 16th character", KF_FONTE(c.item.text(u"nosso_numero"_s).mid(15))),
    B("Brancos5", 209, 39),
    N("BancoFavorecido2", 248, 3, "codigo_banco_fornecedor", KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s))),
    CN("ValorDesconto", 251, 13, "amount13 of Descontos", KF_FONTE(classico::Valor13(c.valores.Descontos))),
    T1("NomeFavorecido", 264, 30, "razao_social_favorecido, or razao_social_fornecedor", nome),
    B("Brancos6", 294, 10),
    N("CodigoBarras", 304, 44, "cut(CODIGO_BARRA_BOLETO, 44)",
      KF_FONTE(c.item.text(u"CODIGO_BARRA_BOLETO"_s).left(44))),
    CN("ValorAcrescimo", 348, 13, "amount13 of Acrescimos", KF_FONTE(classico::Valor13(c.valores.Acrescimos))),
    CN("DataPagamento", 361, 6, "data_pagamento_sem_formato as DDMMYY", dataPagamento),
    CN("ValorPagamento", 367, 13, "amount13 of VALOR_BRUTO", valorPagamento),
    K("Moeda", 380, "R$  "),
    B("Brancos7", 384, 11),
};

// Joined at compile time into 1-142, 143-394 and 395-400. A form's own part must therefore start
// at 143 and end at 394: the last credit row, at 393 and 2 wide, does just that.
constexpr auto kDetalheCreditoCampos = JuntaCampos(kCamposComuns, kCamposCredito, kCamposFim);
constexpr auto kDetalheChequeCampos = JuntaCampos(kCamposComuns, kCamposCheque, kCamposFim);
constexpr auto kDetalheBoletoCampos = JuntaCampos(kCamposComuns, kCamposBoleto, kCamposFim);

// The total is written twice, at 125 and 365, from the same sum, so the two cannot disagree. The
// sums of additions and discounts cover boleto items, while the counter arrives as the number of
// records.
constexpr Campo kCamposTrailer[] = {
    K("TipoRegistro", 1, "9"),
    B("Brancos1", 2, 123),
    N("ValorTotal", 125, 15, "cents(ValorGravado)", KF_FONTE(classico::Centavos(c.valorGravado))),
    B("Brancos2", 140, 109),
    CN("TotalAcrescimos", 249, 15, "amount15 of the boleto items' Acrescimos",
       KF_FONTE(classico::Valor15(c.acrescimosBoletos))),
    B("Brancos3", 264, 82),
    CN("TotalDescontos", 346, 15, "amount15 of the boleto items' Descontos",
       KF_FONTE(classico::Valor15(c.descontosBoletos))),
    B("Brancos4", 361, 4),
    N("ValorTotal2", 365, 15, "cents(ValorGravado)", KF_FONTE(classico::Centavos(c.valorGravado))),
    B("Brancos5", 380, 15),
    N("NumeroSequencial", 395, 6, "record counter", KF_FONTE(rtl::FloatToStr(c.registro))),
};

} // namespace

// The declared length matches the tables' last row, which starts at 395 and is 6 wide, so it ends
// at 400. The extern declarations in the header give these constants external linkage; without
// them a const at namespace scope would be visible in this source alone.
const Registro kHeader{"Safra header", 400, kCamposHeader};
const Registro kDetalheCredito{"Safra detalhe credito", 400, kDetalheCreditoCampos};
const Registro kDetalheCheque{"Safra detalhe cheque", 400, kDetalheChequeCampos};
const Registro kDetalheBoleto{"Safra detalhe boleto", 400, kDetalheBoletoCampos};
const Registro kTrailer{"Safra trailer", 400, kCamposTrailer};

} // namespace kf::remittance::safra
