// Santander's CNAB 240 records: override rows over the reference tables, in column order, and
// the bank's own segment and tribute blocks in full.

#include "remittance/tables/LayoutSantander.h"

// platform
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
// this subsystem
#include "remittance/tables/CamposCnab240.h"
#include "remittance/tables/LayoutCnab240.h"
#include "remittance/engine/RotinasRemessa.h"

namespace kf::remittance::santander {

namespace {

using namespace cnab240;
using namespace cnab240::campos;

// Two amounts are in play. Rows described as "item value" use this one; those described as "gross"
// use bruto below, as ValorReal in segment A and ValorReceita in the state-tax block do.
QString valorPago(const C &c) { return Centavos(ValorPago(c)); }
QString bruto(const C &c) { return Centavos(c.valores.valor); }
// Goes uncut into fields of different widths: 20 columns in the two headers, 9 in segment I. A
// code of up to 9 characters fits both.
QString convenio(const C &c) { return c.parametro.text(u"codigo_convenio_santander"_s); }
// Fills NossoNumero in segments J, O and N, so that field carries the company's identification
// there. In segment A the field of the same name takes the item's own nosso_numero.
QString identificacao(const C &c) { return c.parametro.text(u"identificacao_empresa"_s); }
QString vencimento(const C &c) { return Data(c.item, u"data_vencimento_sem_formato"_s); }
// The item's own payment date, used by segments A and J. The rows that name dataPagamento take the
// date of the payment row instead, so the two helpers are not interchangeable.
QString dataItem(const C &c) { return Data(c.item, u"data_pagamento_sem_formato"_s); }
QString codigoBarras(const C &c) { return c.item.text(u"CODIGO_BARRA_BOLETO"_s).left(44); }
// The route's entry form wins when it has one. With no route, or with a form that is empty or just
// spaces, the batch's modality is used.
QString formaLancamento(const C &c) {
    // The text is built from pointer and length, so it does not depend on a terminating zero.
    const QString forma =
        c.rota ? QString::fromLatin1(c.rota->formaLancamento.data(), qsizetype(c.rota->formaLancamento.size()))
               : QString();
    // Trim serves the test alone; a form that is not blank is returned with any spaces it has.
    return rtl::Trim(forma).isEmpty() ? modalidadeLote(c) : forma;
}
QString percentual(const C &c) {
    return QString::number(rtl::Round(ValorPago(c) / c.item.number(u"valor_receita_bruta_acumulada"_s) * 10000));
}
// Shared by the two vehicle-tax tables, which place it one column apart: at 163 for IPVA and
// DPVAT, at 164 for licensing.
QString novoRenavam(const C &c) { return digitos(c.item.text(u"novo_renavam"_s), 12); }

// The bank code and the company's account as the headers write them.
#define CONTA_SANTANDER                                                                                                \
    N("Convenio", 33, 20, "codigo_convenio_santander, not cut", convenio),                                             \
        N("DigitoAgencia", 58, 1, "digito_agencia, first character, upper case",                                       \
          KF_FONTE(rtl::UpperCase(c.parametro.text(u"digito_agencia"_s).left(1)))),                                    \
        N("DigitoConta", 71, 1, "digito_conta, first character, upper case",                                           \
          KF_FONTE(rtl::UpperCase(c.parametro.text(u"digito_conta"_s).left(1)))),                                      \
        B("Brancos72", 72, 1)

// These rows are laid over the reference header, so the columns they skip, such as 4 to 32, are
// not described here. CONTA_SANTANDER is a comma-separated list of rows without a final comma,
// which is why its use is followed by one. The last row, at 172 and 69 wide, closes the record at
// 240.
constexpr Campo kHeaderArquivo[] = {
    K("Banco", 1, "033"),
    CONTA_SANTANDER,
    A("NomeBanco", 103, 30, "Banco Santander", KF_FONTE(u"Banco Santander"_s)),
    K("VersaoLeiaute", 164, "060"),
    K("Densidade", 167, "00000"),
    B("Brancos3", 172, 69),
};

// The account rows are the same macro as in the file header, so a change to the agreement code or
// the check digits reaches both. The entry form is chosen for the batch by formaLancamento and not
// fixed in the table.
constexpr Campo kHeaderLote[] = {
    K("Banco", 1, "033"),
    N("FormaLancamento", 12, 2, "the row's entry form, else modalidade_pagamento of Q_Lote", formaLancamento),
    CONTA_SANTANDER,
    K("Numero", 173, "00000"),
    B("Brancos2", 223, 18),
};

// ValorReal is the gross amount, unlike the item value in segments B, J and I. SeuNumero is
// trimmed by hand because its row kind differs from the T1 rows that write the same number
// elsewhere. Branch and account are uncut, and the blank at 29 separates them: the branch ends at
// 28 and the account starts at 30. Columns from 230 on are left to the reference table.
constexpr Campo kSegmentoA[] = {
    K("Banco", 1, "033"),
    N("AgenciaFavorecido", 24, 5, "codigo_agencia_fornecedor", KF_FONTE(c.item.text(u"codigo_agencia_fornecedor"_s))),
    B("Brancos29", 29, 1),
    N("ContaFavorecido", 30, 12, "conta_corrente", KF_FONTE(c.item.text(u"conta_corrente"_s))),
    A("SeuNumero", 74, 20, "sequencial_item_pagamento, trimmed", KF_FONTE(rtl::Trim(sequencialItem(c)))),
    N("DataPagamento", 94, 8, "data_pagamento_sem_formato", dataItem),
    N("NossoNumero", 135, 20, "nosso_numero, not cut", KF_FONTE(c.item.text(u"nosso_numero"_s))),
    N("ValorReal", 163, 15, "gross in cents", bruto),
    A("Informacao2", 178, 40, "OBSERVACAO_PAGFOR, first 40", KF_FONTE(c.item.text(u"OBSERVACAO_PAGFOR"_s).left(40))),
    B("Brancos", 218, 12),
};

// Discount and fine are read straight from the item row, not from c.valores. In the time mask "nn"
// stands for minutes, since "mm" is the month: 14:05 gives "1405". The time comes from c.agora, so
// whoever fills the context must set it. From 211 to 240 the rows leave no gap, so a changed width
// there shifts what follows.
constexpr Campo kSegmentoB[] = {
    K("Banco", 1, "033"),
    N("ValorDocumento", 136, 15, "item value in cents", valorPago),
    N("Desconto", 166, 15, "DESCONTO in cents", KF_FONTE(Centavos(c.item.number(u"DESCONTO"_s)))),
    N("Multa", 196, 15, "MULTA in cents", KF_FONTE(Centavos(c.item.number(u"MULTA"_s)))),
    N("Hora", 211, 4, "now, HHNN", KF_FONTE(rtl::FormatDateTime(u"hhnn"_s, c.agora))),
    B("Brancos1", 215, 11),
    K("Constante", 226, "0183"),
    K("Aviso", 230, "0"),
    B("Brancos2", 231, 10),
};

// Discount and additions are fixed zeros, so an item's own reductions or charges do not show in
// this segment as separate amounts. The item value is written at 100 and again at 168 under
// QuantidadeMoeda, both through valorPago, which keeps them equal. Columns 153 to 167 stay with
// the reference table.
constexpr Campo kSegmentoJ[] = {
    K("Banco", 1, "033"),
    N("CodigoBarras", 18, 44, "CODIGO_BARRA_BOLETO, first 44", codigoBarras),
    A("NomeCedente", 62, 30, "razao_social_favorecido, first 30",
      KF_FONTE(c.item.text(u"razao_social_favorecido"_s).left(30))),
    N("Vencimento", 92, 8, "data_vencimento_sem_formato", vencimento),
    N("ValorTitulo", 100, 15, "item value in cents", valorPago),
    K("Desconto", 115, "000000000000000"),
    K("Acrescimo", 130, "000000000000000"),
    N("DataPagamento", 145, 8, "data_pagamento_sem_formato", dataItem),
    N("QuantidadeMoeda", 168, 15, "item value in cents", valorPago),
    T1("SeuNumero", 183, 20, "sequencial_item_pagamento", sequencialItem),
    N("NossoNumero", 203, 20, "identificacao_empresa, not cut", identificacao),
    B("Brancos", 223, 8),
};

// Here the payment date comes from the payment row, while segment J takes it from the item. No row
// covers 108 to 122, between that date and SeuNumero, so those columns keep the reference table's
// content.
constexpr Campo kSegmentoO[] = {
    K("Banco", 1, "033"),
    N("CodigoBarras", 18, 44, "CODIGO_BARRA_BOLETO, first 44", codigoBarras),
    A("Nome", 62, 30, "nome_contribuinte, first 30", KF_FONTE(c.item.text(u"nome_contribuinte"_s).left(30))),
    N("Vencimento", 92, 8, "data_vencimento_sem_formato", vencimento),
    N("DataPagamento", 100, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    T1("SeuNumero", 123, 20, "sequencial_item_pagamento", sequencialItem),
    N("NossoNumero", 143, 20, "identificacao_empresa, not cut", identificacao),
};

// Positions 001-087 of every segment N.
#define COMUM_N                                                                                                        \
    K("Banco", 1, "033"), T1("SeuNumero", 18, 20, "sequencial_item_pagamento", sequencialItem),                        \
        N("NossoNumero", 38, 20, "identificacao_empresa, not cut", identificacao),                                     \
        A("NomeContribuinte", 58, 30, "nome_contribuinte, first 30",                                                   \
          KF_FONTE(c.item.text(u"nome_contribuinte"_s).left(30)))
// Columns 111-132, the start of the state-tax and vehicle-tax blocks. The identification is
// stripped to digits before it is cut: "12.345.678/0001-95" yields the full 14 digits, whereas
// cutting to 14 characters first would leave 11. TipoContribuinte is cut without that stripping,
// unlike in the GPS block.
#define INICIO_BLOCO                                                                                                   \
    A("Receita", 111, 6, "codigo_receita_tributo, first 6",                                                            \
      KF_FONTE(c.item.text(u"codigo_receita_tributo"_s).left(6))),                                                     \
        N("TipoContribuinte", 117, 2, "tipo_contribuinte, first 2",                                                    \
          KF_FONTE(c.item.text(u"tipo_contribuinte"_s).left(2))),                                                      \
        N("IdContribuinte", 119, 14, "id_contribuinte, digits only, first 14",                                         \
          KF_FONTE(digitos(c.item.text(u"id_contribuinte"_s), 14)))

// The fine is fixed at zero and the item's additions go whole into the interest field, so the two
// together still carry the full amount once. Filling the fine as well would count part of it twice
// unless the interest were reduced. Columns 160 to 174 stay with the reference table.
constexpr Campo kNDarf[] = {
    COMUM_N,
    N("Periodo", 135, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    N("Referencia", 143, 17, "numero_referencia_tributo, first 17",
      KF_FONTE(c.item.text(u"numero_referencia_tributo"_s).left(17))),
    K("Multa", 175, "000000000000000"),
    N("Juros", 190, 15, "additions in cents", KF_FONTE(Centavos(c.valores.acrescimos))),
};

// Two fields differ from the reference GPS record besides the common start. The additions go to
// 156, not to an interest field as in the DARF block.
constexpr Campo kNGps[] = {
    COMUM_N,
    N("TipoContribuinte", 117, 2, "tipo_contribuinte, digits only, first 2",
      KF_FONTE(digitos(c.item.text(u"tipo_contribuinte"_s), 2))),
    N("OutrasEntidades", 156, 15, "additions in cents", KF_FONTE(Centavos(c.valores.acrescimos))),
};

// Interest comes from the item's VALOR_MORA here, not from c.valores.acrescimos as in the DARF
// block, so the two blocks can show different charges for the same item.
constexpr Campo kNDarfSimples[] = {
    COMUM_N,
    N("Periodo", 135, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    N("Percentual", 158, 7, "item value / revenue x 10000, halves to even", percentual),
    N("Juros", 195, 15, "VALOR_MORA in cents", KF_FONTE(Centavos(c.item.number(u"VALOR_MORA"_s)))),
};

// These rows cover 111 to 240 without a gap, so nothing of the DARF block underneath shows
// through; the reference record still supplies columns such as 4 to 17. Interest and fine are 14
// wide, one less than the amounts of the other blocks: 202 to 215 and 216 to 229, with a single
// blank at 230. Widening either to 15 would run into the next field.
constexpr Campo kNEstadual[] = {
    COMUM_N,
    INICIO_BLOCO,
    A("Tributo", 133, 2, "modalidade_pagamento of Q_Lote", modalidadeLote),
    N("Vencimento", 135, 8, "data_vencimento_sem_formato", vencimento),
    N("InscricaoEstadual", 143, 12, "inscricao_estadual_tributo, digits only, first 12",
      KF_FONTE(digitos(c.item.text(u"inscricao_estadual_tributo"_s), 12))),
    N("DividaAtiva", 155, 13, "codigo_divida_ativa, digits only, first 13",
      KF_FONTE(digitos(c.item.text(u"codigo_divida_ativa"_s), 13))),
    N("Referencia", 168, 6, "exercicio, first 6", KF_FONTE(c.item.text(u"exercicio"_s).left(6))),
    N("Parcela", 174, 13, "numero_parcela_notificacao, digits only, first 13",
      KF_FONTE(digitos(c.item.text(u"numero_parcela_notificacao"_s), 13))),
    N("ValorReceita", 187, 15, "gross in cents", bruto),
    N("Juros", 202, 14, "VALOR_MORA in cents", KF_FONTE(Centavos(c.item.number(u"VALOR_MORA"_s)))),
    N("Multa", 216, 14, "MULTA in cents", KF_FONTE(Centavos(c.item.number(u"MULTA"_s)))),
    B("Brancos", 230, 1),
    B("Ocorrencias", 231, 10),
};

// 111-161 of the vehicle-tax blocks.
#define VEICULO                                                                                                        \
    INICIO_BLOCO,                                                                                                      \
        N("Tributo", 133, 2, "modalidade_pagamento of Q_Lote, digits only", KF_FONTE(digitos(modalidadeLote(c), 2))),  \
        N("Ano", 135, 4, "exercicio, first 4", KF_FONTE(c.item.text(u"exercicio"_s).left(4))),                         \
        N("Renavam", 139, 9, "renavam, digits only, first 9", KF_FONTE(digitos(c.item.text(u"renavam"_s), 9))),        \
        A("Uf", 148, 2, "unidade_federativa, first 2", KF_FONTE(c.item.text(u"unidade_federativa"_s).left(2))),        \
        N("Municipio", 150, 5, "codigo_municipio, digits only, first 5",                                               \
          KF_FONTE(digitos(c.item.text(u"codigo_municipio"_s), 5))),                                                   \
        N("Placa", 155, 7, "placa, digits only, first 7", KF_FONTE(digitos(c.item.text(u"placa"_s), 7)))

// The modality is trimmed before the comparison, so "25 " still counts as 25. For 25 the option is
// the first character of the instalment number: "3" gives 3. Any other modality, 27 included,
// gives 5 whatever the instalment says. VEICULO ends at 161, so the option must start at 162.
constexpr Campo kNIpvaDpvat[] = {
    COMUM_N,
    VEICULO,
    A("OpcaoPagamento", 162, 1, "25: numero_parcela_notificacao, first character; 27: 5",
      KF_FONTE(rtl::Trim(modalidadeLote(c)) == QLatin1String("25")
                   ? c.item.text(u"numero_parcela_notificacao"_s).left(1)
                   : u"5"_s)),
    N("NovoRenavam", 163, 12, "novo_renavam, digits only, first 12", novoRenavam),
    B("Brancos", 175, 56),
    B("Ocorrencias", 231, 10),
};

// Licensing has one field more than IPVA and DPVAT, OpcaoRetirada at 163. It pushes NovoRenavam to
// 164 and shortens the blanks from 56 to 55, so both tables meet Ocorrencias at 231. The payment
// option is a constant here, with no look at the modality or the instalment.
constexpr Campo kNLicenciamento[] = {
    COMUM_N,
    VEICULO,
    K("OpcaoPagamento", 162, "5"),
    K("OpcaoRetirada", 163, "1"),
    N("NovoRenavam", 164, 12, "novo_renavam, digits only, first 12", novoRenavam),
    B("Brancos", 176, 55),
    B("Ocorrencias", 231, 10),
};

// Just the bank code differs from the reference batch trailer; counts and sums are left to it.
constexpr Campo kTrailerLote[] = {K("Banco", 1, "033")};
constexpr Campo kTrailerArquivo[] = {K("Banco", 1, "033"), B("Brancos", 30, 211)};

// This segment has no reference table underneath, so its rows must describe the whole record: they
// run from 1 to 240 without a gap, the last at 231 and 10 wide. The batch number and item
// sequence, which the other segments leave to their reference rows, are therefore written out
// here. Convenio has 9 columns, 176 to 184, against 20 in the headers.
constexpr Campo kCamposSegmentoI[] = {
    K("Banco", 1, "033"),
    N("Lote", 4, 4, "numero_lote of Q_Lote", numeroLote),
    K("Registro", 8, "3"),
    NI("Sequencial", 9, 5, "item sequence", sequencia),
    K("Segmento", 14, "I"),
    K("TipoMovimento", 15, "0"),
    K("InstrucaoMovimento", 16, "00"),
    B("Brancos1", 18, 15),
    T1("NomeEmpresa", 33, 40, "razao_social_empresa of Q_Parametro",
       KF_FONTE(c.parametro.text(u"razao_social_empresa"_s))),
    A("Descricao", 73, 40, "OCT identificada", KF_FONTE(u"OCT identificada"_s)),
    N("Valor", 113, 15, "item value in cents", valorPago),
    N("DataPagamento", 128, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    T1("SeuNumero", 136, 20, "sequencial_item_pagamento", sequencialItem),
    N("IdentificacaoEmpresa", 156, 20, "identificacao_empresa, not cut", identificacao),
    N("Convenio", 176, 9, "codigo_convenio_santander, not cut", convenio),
    B("Brancos2", 185, 46),
    B("Ocorrencias", 231, 10),
};

#undef CONTA_SANTANDER
#undef COMUM_N
#undef INICIO_BLOCO
#undef VEICULO

} // namespace

// The qualified name is the reference record and the plain one the override rows above. Both often
// share a name, and a plain name finds this namespace first, so dropping "cnab240::" would put the
// overrides, or the function being defined, in the place of the reference. GPS and DARF Simples
// take their base from a function call, the others from a constant. The state-tax and vehicle-tax
// records start from the DARF record and replace its block from 111 on.
KF_REGISTRO_DERIVADO(HeaderArquivo, "Santander header de arquivo", cnab240::kHeaderArquivo, kHeaderArquivo)
KF_REGISTRO_DERIVADO(HeaderLote, "Santander header de lote", cnab240::kHeaderLote, kHeaderLote)
KF_REGISTRO_DERIVADO(SegmentoA, "Santander segmento A", cnab240::kSegmentoA, kSegmentoA)
KF_REGISTRO_DERIVADO(SegmentoB, "Santander segmento B", cnab240::kSegmentoB, kSegmentoB)
KF_REGISTRO_DERIVADO(SegmentoJ, "Santander segmento J", cnab240::kSegmentoJ, kSegmentoJ)
KF_REGISTRO_DERIVADO(SegmentoO, "Santander segmento O", cnab240::kSegmentoO, kSegmentoO)
KF_REGISTRO_DERIVADO(SegmentoNDarf, "Santander segmento N DARF", cnab240::kSegmentoNDarf, kNDarf)
KF_REGISTRO_DERIVADO(SegmentoNGps, "Santander segmento N GPS", cnab240::SegmentoNGps(), kNGps)
KF_REGISTRO_DERIVADO(SegmentoNDarfSimples, "Santander segmento N DARF Simples", cnab240::SegmentoNDarfSimples(),
                     kNDarfSimples)
KF_REGISTRO_DERIVADO(SegmentoNEstadual, "Santander segmento N tributo estadual", cnab240::kSegmentoNDarf, kNEstadual)
KF_REGISTRO_DERIVADO(SegmentoNIpvaDpvat, "Santander segmento N IPVA e DPVAT", cnab240::kSegmentoNDarf, kNIpvaDpvat)
KF_REGISTRO_DERIVADO(SegmentoNLicenciamento, "Santander segmento N licenciamento", cnab240::kSegmentoNDarf,
                     kNLicenciamento)
KF_REGISTRO_DERIVADO(TrailerLote, "Santander trailer de lote", cnab240::kTrailerLote, kTrailerLote)
KF_REGISTRO_DERIVADO(TrailerArquivo, "Santander trailer de arquivo", cnab240::kTrailerArquivo, kTrailerArquivo)

const Registro kSegmentoI{"Santander segmento I", 240, kCamposSegmentoI};

} // namespace kf::remittance::santander
