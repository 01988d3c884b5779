// The HSBC CNAB 240 records as override rows over the reference tables, each row with its source;
// segment D in full. Amounts take the HSBC form: formatted with two decimals, the separator removed,
// zero-filled to the field.

#include "remittance/tables/LayoutHSBC.h"

// platform
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/checks/InscricaoFavorecido.h"
#include "remittance/tables/CamposCnab240.h"
#include "remittance/tables/LayoutCnab240.h"
#include "remittance/engine/RotinasRemessa.h"
#include "remittance/tables/ValoresClassicos.h"

namespace kf::remittance::hsbc {

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace cnab240;
using namespace cnab240::campos;

// Each amount computed for these tables passes through here, directly or by way of valorA, so a
// change of form reaches segments A, D and J and both credit and boleto trailers together. It
// returns the digits alone, 137.50 becoming 13750, and the row that uses it supplies the field
// width.
QString centavos(double valor) { return classico::Centavos(valor); }
// This is the modality of the item, not of the batch: segment A chooses by it, while the batch
// header asks modalidadeLote.
QString modalidadeItem(const C &c) { return c.item.text(u"modalidade_pagamento"_s); }
// The comparison is on exact text, so a stored "7" does not match "07", and an item without a
// modality matches no entry of the lists used below.
bool itemEm(const C &c, std::initializer_list<const char *> lista) {
    const QString m = modalidadeItem(c);
    for (const char *x : lista)
        if (m == QLatin1String(x)) return true;
    return false;
}
// Characters 2-15 of the 15-digit form: a CPF keeps the last 14 of its 15 digits.
QString inscricao(const QString &numero) { return foundation::Numero15(numero).mid(1, 14); }
// A 14-digit CNPJ sits behind one leading zero in the 15-digit form, so dropping the first
// character gives back the whole number.
QString cnpjEmpresa(const C &c) { return inscricao(c.parametro.text(u"cnpj_empresa"_s)); }
QString cnpjFavorecido(const C &c) {
    // A null result means the number is not an alphanumeric CNPJ and goes through the 15-digit
    // form instead. The test is isNull and not isEmpty, so a non-null result is written as it
    // came. Segments B and D share this function and therefore show the same payee number.
    const QString alfanumerico = CnpjAlfanumerico(c.item.text(u"cnpj_favorecido"_s));
    return alfanumerico.isNull() ? inscricao(c.item.text(u"cnpj_favorecido"_s)) : alfanumerico;
}
// Nothing here shortens the value, so the stored parameter must already fit the 6 positions at
// 033-038. The same holds for the agency (5) and the account (12) below.
QString identificacao(const C &c) { return c.parametro.text(u"identificacao_empresa"_s); }
QString agencia(const C &c) { return c.parametro.text(u"codigo_agencia"_s); }
QString conta(const C &c) { return c.parametro.text(u"numero_conta_HSBC"_s); }
// Segments A and D both take their amount from here and so cannot disagree. An item of 150.00 with
// additions of 12.50 gives 13750, in 13 positions in segment A and in 15 in segment D.
QString valorA(const C &c) { return centavos(ValorSegmentoA(c)); }

// A K row has no width argument: its text sets the width. In the file header "020" at 164 runs up
// to the row at 167, and "01600" from there up to 172. Changing the length of a constant, even the
// trailing space of "R$ ", therefore moves the end of its field.
constexpr Campo kBanco = K("Banco", 1, "399");
// The company at 018-072, as both headers write it but for the account digit.
#define EMPRESA                                                                                                        \
    K("TipoInscricao", 18, "2"), N("Cnpj", 19, 14, "cnpj_empresa as 15 digits, 2-15", cnpjEmpresa),                    \
        N("CodigoEmpresa", 33, 6, "identificacao_empresa, not cut", identificacao), B("Brancos", 39, 14),              \
        N("Agencia", 53, 5, "codigo_agencia, not cut", agencia), B("DigitoAgencia", 58, 1),                            \
        N("Conta", 59, 12, "numero_conta_HSBC, not cut", conta), B("DigitoAgenciaConta", 72, 1)

// The account digit at 071 stays outside EMPRESA because the two headers treat it differently:
// this one passes the whole parameter, the batch header only its first character.
constexpr Campo kHeaderArquivo[] = {
    kBanco,
    EMPRESA,
    A("DigitoConta", 71, 1, "digito_conta_HSBC, upper case, not cut",
      KF_FONTE(rtl::UpperCase(c.parametro.text(u"digito_conta_HSBC"_s)))),
    K("VersaoLeiaute", 164, "020"),
    K("Densidade", 167, "01600"),
    K("ReservadoBanco", 172, "CPG"),
    K("Y2K", 175, "Y2K"),
    B("ReservadoBanco2", 178, 14),
};

constexpr Campo kHeaderLote[] = {
    kBanco,
    N("Servico", 10, 2, "01 for boletos, else finalidade_doc of Q_Lote, not cut", KF_FONTE([&] {
          // The choice follows the modality of the batch. Modalities 30 and 31 write 01 whatever
          // finalidade_doc holds, and the column is read for the others alone.
          const QString m = modalidadeLote(c);
          return m == QLatin1String("30") || m == QLatin1String("31") ? u"01"_s : c.lote.text(u"finalidade_doc"_s);
      }())),
    EMPRESA,
    A("DigitoConta", 71, 1, "digito_conta_HSBC, first character, upper case",
      KF_FONTE(rtl::UpperCase(c.parametro.text(u"digito_conta_HSBC"_s).left(1)))),
    K("Indicador", 223, "N"),
    B("Brancos2", 224, 17),
};

// Columns without a row here, such as 178-217, keep the reference's content. The amount takes
// 122-134 and leaves 135 for the indicator, so widening it would overlap the "N".
constexpr Campo kSegmentoA[] = {
    kBanco,
    T1("CamaraCompensacao", 18, 3, "CODIGO_COMPENSACAO", KF_FONTE(c.item.text(u"CODIGO_COMPENSACAO"_s))),
    N("AgenciaFavorecido", 24, 5, "00000 for item modalities 05, 07, 34, else codigo_agencia_fornecedor",
      KF_FONTE(itemEm(c, {"05", "07", "34"}) ? u"00000"_s : c.item.text(u"codigo_agencia_fornecedor"_s))),
    B("DigitoAgenciaFavorecido", 29, 1),
    N("ContaFavorecido", 30, 12, "zeros for 02 and 34, ones for 07, else conta_corrente_HSBC", KF_FONTE([&] {
          // Agency, account and digit are chosen separately, and their modality lists differ.
          // Modality 34 zeroes all of them; 02 zeroes account and digit but keeps the stored
          // agency; 05 zeroes only the agency; 07 has a zero agency with ones in the account and
          // digit. The literals are exactly 12 characters, the width of the field.
          if (itemEm(c, {"02", "34"})) return u"000000000000"_s;
          if (itemEm(c, {"07"})) return u"111111111111"_s;
          return c.item.text(u"conta_corrente_HSBC"_s);
      }())),
    A("DigitoContaFavorecido", 42, 1, "0 for 02 and 34, 1 for 07, else digito_conta_corrente_HSBC trimmed",
      KF_FONTE([&] {
          // These lists must stay the same as those of the account above, or a filler account
          // would carry a real check digit.
          if (itemEm(c, {"02", "34"})) return u"0"_s;
          if (itemEm(c, {"07"})) return u"1"_s;
          // Trimming comes before the cut: " 7" yields "7", whereas cutting first would keep the
          // blank.
          return rtl::Trim(c.item.text(u"digito_conta_corrente_HSBC"_s)).left(1);
      }())),
    B("DigitoAgenciaContaFavorecido", 43, 1),
    AT("SeuNumero", 74, 16, "sequencial_item_pagamento trimmed, not cut", sequencialItem),
    B("Brancos1", 90, 4),
    N("Vencimento", 94, 8, "DATA_VENCIMENTO_SEM_FORMATO", Vencimento),
    K("Moeda", 102, "R$ "),
    B("Brancos2", 105, 17),
    N("ValorPagamento", 122, 13, "item amount less additions, HSBC form", valorA),
    K("Indicador", 135, "N"),
    B("Brancos3", 136, 30),
    B("Brancos4", 166, 12),
    B("Brancos5", 218, 12),
};

constexpr Campo kSegmentoB[] = {
    kBanco,
    N("Cnpj", 19, 14, "cnpj_favorecido as 15 digits, 2-15", cnpjFavorecido),
    // The CEP is the reference's: its 5 + 3 digits, whatever punctuation the stored text holds.
    B("Brancos2", 128, 113),
};

// No reference table lies under this one, so its rows must cover 001-240 without a gap.
// Competencia drops the first two characters of DATA_VENCIMENTO and keeps six: "15032024" gives
// "032024", which relies on day-first text without separators. ValorInss and Acrescimos add up to
// the item amount again.
constexpr Campo kCamposSegmentoD[] = {
    kBanco,
    N("Lote", 4, 4, "numero_lote of Q_Lote", numeroLote),
    K("Registro", 8, "3"),
    NI("Sequencial", 9, 5, "item number", sequencia),
    K("Segmento", 14, "D"),
    B("Brancos1", 15, 25),
    N("Cnpj", 40, 14, "cnpj_favorecido as 15 digits, 2-15", cnpjFavorecido),
    N("CodigoInss", 54, 4, "CODIGO_PARAMETRO_PAG_INSS, not cut", KF_FONTE(c.item.text(u"CODIGO_PARAMETRO_PAG_INSS"_s))),
    N("Competencia", 58, 6, "DATA_VENCIMENTO as text, 3-8", KF_FONTE(c.item.text(u"DATA_VENCIMENTO"_s).mid(2, 6))),
    N("ValorInss", 64, 15, "segment A's amount", valorA),
    K("OutrasEntidades", 79, "000000000000000"),
    N("Acrescimos", 94, 15, "additions, HSBC form", KF_FONTE(centavos(c.valores.acrescimos))),
    B("Brancos2", 109, 132),
};

// The rows from 018 to 061 spell the 44 positions of the bar code: 3 + 1 + 1 + 4 + 10 + 25.
// Discount and addition exclude each other: with a discount of 10.00 and additions of 5.00,
// Desconto gets 1000 and Acrescimo gets 0. ValorBarras and ValorPagamento both come from
// valor_documento, while ValorTitulo is worked out from the item's amounts.
constexpr Campo kSegmentoJ[] = {
    kBanco,
    N("BancoFavorecido", 18, 3, "codigo_banco_fornecedor", KF_FONTE(c.item.text(u"codigo_banco_fornecedor"_s))),
    K("MoedaBarras", 21, "9"),
    // Nothing when the item has no check digit: the record comes out one character short.
    CA("DigitoBarras", 22, 1, "DIGITO_CODIGO_BARRA, first character",
       KF_FONTE(c.item.text(u"DIGITO_CODIGO_BARRA"_s).left(1))),
    N("FatorVencimento", 23, 4, "fator_vencimento", KF_FONTE(c.item.text(u"fator_vencimento"_s))),
    N("ValorBarras", 27, 10, "valor_documento, HSBC form", KF_FONTE(centavos(c.item.number(u"valor_documento"_s)))),
    A("CampoLivre", 37, 25, "campo_livre stripped, upper case, not cut",
      KF_FONTE(rtl::UpperCase(foundation::RemoverAcentos(c.item.text(u"campo_livre"_s))))),
    N("Vencimento", 92, 8, "data_vencimento as delivered, not cut", KF_FONTE(c.item.text(u"data_vencimento"_s))),
    B("Brancos1", 100, 2),
    N("ValorTitulo", 102, 13, "item amount less additions plus discounts, HSBC form",
      KF_FONTE(centavos(ValorSegmentoJ(c)))),
    B("Brancos2", 115, 2),
    N("Desconto", 117, 13, "discounts when above 0",
      KF_FONTE(c.valores.descontos > 0 ? centavos(c.valores.descontos) : u"0"_s)),
    B("Brancos3", 130, 2),
    N("Acrescimo", 132, 13, "additions when there are no discounts",
      KF_FONTE(c.valores.descontos <= 0 && c.valores.acrescimos > 0 ? centavos(c.valores.acrescimos) : u"0"_s)),
    N("DataPagamento", 145, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    B("Brancos4", 153, 2),
    N("ValorPagamento", 155, 13, "valor_documento, HSBC form", KF_FONTE(centavos(c.item.number(u"valor_documento"_s)))),
    B("Brancos5", 168, 2),
    K("QuantidadeMoeda", 170, "0000000000000"),
    T1("SeuNumero", 183, 20, "sequencial_item_pagamento", sequencialItem),
    B("Moeda", 223, 2),
    K("Indicador", 225, "N"),
    B("Brancos6", 226, 15),
};

constexpr Campo kTrailerLote[] = {
    kBanco,
    B("Brancos2", 24, 3),
    N("Total", 27, 15, "batch total, HSBC form", KF_FONTE(centavos(c.contadores.totalLote))),
    B("Brancos3", 42, 199),
};
// It differs from the credit trailer only in the 15 zeros at 043-057, with the blanks split around
// them at 042 and 058-240.
constexpr Campo kTrailerLoteBoleto[] = {
    kBanco,
    B("Brancos2", 24, 3),
    N("Total", 27, 15, "batch total, HSBC form", KF_FONTE(centavos(c.contadores.totalLote))),
    B("Brancos3", 42, 1),
    K("QuantidadeMoeda", 43, "000000000000000"),
    B("Brancos4", 58, 183),
};
constexpr Campo kTrailerArquivo[] = {kBanco, B("Brancos2", 30, 211)};

#undef EMPRESA

} // namespace

// The subtraction treats valor as already including the additions, so 150.00 with additions of
// 12.50 comes out as 137.50.
double ValorSegmentoA(const ContextoRegistro &c) { return c.valores.valor - c.valores.acrescimos; }
double ValorSegmentoJ(const ContextoRegistro &c) {
    // This undoes both adjustments: 100.00 paid after additions of 5.00 and discounts of 10.00
    // leads back to 105.00.
    return c.valores.valor - c.valores.acrescimos + c.valores.descontos;
}

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this file.
const Registro kSegmentoD{"HSBC segmento D", 240, kCamposSegmentoD};

// In each line the cnab240:: name is the reference table and the bare name is this file's override
// table. The using directives above also make the reference names visible, so keep the local names
// in step with these lines. Both batch trailers start from the same reference trailer.
KF_REGISTRO_DERIVADO(HeaderArquivo, "HSBC header de arquivo", cnab240::kHeaderArquivo, kHeaderArquivo)
KF_REGISTRO_DERIVADO(HeaderLote, "HSBC header de lote", cnab240::kHeaderLote, kHeaderLote)
KF_REGISTRO_DERIVADO(SegmentoA, "HSBC segmento A", cnab240::kSegmentoA, kSegmentoA)
KF_REGISTRO_DERIVADO(SegmentoB, "HSBC segmento B", cnab240::kSegmentoB, kSegmentoB)
KF_REGISTRO_DERIVADO(SegmentoJ, "HSBC segmento J", cnab240::kSegmentoJ, kSegmentoJ)
KF_REGISTRO_DERIVADO(TrailerLote, "HSBC trailer de lote", cnab240::kTrailerLote, kTrailerLote)
KF_REGISTRO_DERIVADO(TrailerLoteBoleto, "HSBC trailer de lote de boletos", cnab240::kTrailerLote, kTrailerLoteBoleto)
KF_REGISTRO_DERIVADO(TrailerArquivo, "HSBC trailer de arquivo", cnab240::kTrailerArquivo, kTrailerArquivo)

} // namespace kf::remittance::hsbc
