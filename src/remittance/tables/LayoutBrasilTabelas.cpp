// The Banco do Brasil CNAB 240 records as override rows over the reference tables, each row with
// its source; the DARJ and GARE blocks of segment N and segment W in full.

#include "remittance/tables/LayoutBrasil.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/tables/CamposCnab240.h"
#include "remittance/tables/LayoutCnab240.h"
#include "remittance/engine/RotinasRemessa.h"
#include "remittance/generators/U_GeraPagamentoEletronicoBrasil.h"

#include <stdexcept>
#include <string>

namespace kf::remittance::brasil {

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace cnab240;
using namespace cnab240::campos;

// The modality belongs to the batch row, so the items of one batch share it; the clearing-house
// rule reads it from here.
QString modalidade(const C &c) { return c.lote.text(u"modalidade_pagamento"_s); }
// This bank's SeuNumero fields carry the payment item's sequence text, where the reference tables
// write the key built by ChaveItem.
QString item(const C &c) { return c.item.text(u"sequencial_item_pagamento"_s); }
// The agreement, first 9 zero-filled, then the product code.
QString convenio(const C &c) {
    // Cutting to 9 before filling keeps the agreement at exactly 033-041, so the product code
    // lands at 042-045 whatever the stored length. An agreement of 12345 gives 0000123450126, and
    // the space-filled field leaves 046-052 blank.
    return ZerosEsquerda(c.parametro.text(u"codigo_convenio_pagamento"_s).left(9), 9) + u"0126"_s;
}

// A constant in place of the reference row, which reads codigo_banco from Q_Parametro. The
// modality 03 and 10 forms and the DARJ and GARE blocks do not list it: they get the code from the
// record they are laid over.
constexpr Campo kBanco = K("Banco", 1, "001");
// The start column is the one thing that differs between segments: 183 in J, 18 in N and 123 in O.
// Segment A has its own row, since it takes the value by another text rule.
#define SEU_NUMERO(inicio) T1("SeuNumero", inicio, 20, "sequencial_item_pagamento, first 20", item)

// Columns without a row here, such as the company, its account, the date and the time, stay as in
// the reference header. The last three rows split the reference blank at 212-240 (14 + 3 + 12 = 29
// columns) to put zeros at 226-228. The blank at 172 replaces the reference's PIX mark. A K row
// has no width of its own, so the trailing spaces in NomeBanco are what carry it to 30 columns, up
// to 132.
constexpr Campo kHeaderArquivo[] = {
    kBanco,
    A("Convenio", 33, 20, "codigo_convenio_pagamento, first 9, zero-filled, then 0126", convenio),
    K("NomeBanco", 103, "BANCO DO BRASIL               "),
    K("VersaoLeiaute", 164, "030"),
    K("Densidade", 167, "00000"),
    B("ReservadoBanco", 172, 20),
    B("Brancos3", 212, 14),
    K("Zeros", 226, "000"),
    B("Brancos4", 229, 12),
};

// The 18 blanks from 223 cover two reference fields, the payment-form indicator (2) and the
// closing blanks (16), so this bank's batch header does not carry the 01 of the credit modalities.
constexpr Campo kHeaderLote[] = {
    kBanco,
    A("Convenio", 33, 20, "codigo_convenio_pagamento, first 9, zero-filled, then 0126", convenio),
    B("Brancos2", 223, 18),
};

// The 12 blanks from 218 replace four reference fields: the DOC purpose (2), the TED purpose (5),
// the account type (2) and the blanks after them (3). They must end at 229, because the notice
// flag at 230 is still the reference's.
constexpr Campo kSegmentoA[] = {
    kBanco,
    N("CamaraCompensacao", 18, 3, "the clearing-house rule", CamaraCompensacao),
    AT("SeuNumero", 74, 20, "sequencial_item_pagamento trimmed, not cut", item),
    B("Brancos", 218, 12),
};
// Laid over this bank's segment A, not the reference one, so the clearing-house rule and the
// blanks from 218 hold here too.
constexpr Campo kSegmentoA03[] = {B("DigitoAgenciaFavorecido", 29, 1)};
// One blank of 23 columns replaces six fields: bank (3), agency (5), agency digit (1), account
// (12) and the two account digits (1 + 1), that is 021-043. The payee's name at 044 is untouched.
constexpr Campo kSegmentoA10[] = {B("DadosBancariosFavorecido", 21, 23)};

// The 15 blanks from 226 run to 240 and replace the reference's constant zeros for the notice (1)
// and the UG code (6) as well as its last 8 blanks.
constexpr Campo kSegmentoB[] = {kBanco, B("Brancos2", 226, 15)};

// The due date at 092 and the factor inside the bar code both come from
// data_vencimento_sem_formato, so change them together or the record can state two due dates. The
// reference reads DATA_VENCIMENTO_ORIGINAL at 092 and leaves 203-222 blank, where this bank takes
// nosso_numero.
constexpr Campo kSegmentoJ[] = {
    kBanco,
    N("CodigoBarras", 18, 44, "built from the item, factor from data_vencimento_sem_formato",
      KF_FONTE(CodigoBarras(c, u"DATA_VENCIMENTO_SEM_FORMATO"_s))),
    N("Vencimento", 92, 8, "data_vencimento_sem_formato", Vencimento),
    SEU_NUMERO(183),
    A("NossoNumero", 203, 20, "nosso_numero, first 20", KF_FONTE(c.item.text(u"nosso_numero"_s).left(20))),
};

// Shared by the DARF, GPS and DARF Simples forms, so a row may be added here only if its columns
// mean the same in the three. The revenue code is zero-filled, not space-filled as in the
// reference: 1234 is written as 001234.
constexpr Campo kComumN[] = {
    kBanco,
    SEU_NUMERO(18),
    N("Receita", 111, 6, "codigo_receita_tributo, first 6", Receita),
};
// Kept apart from the common rows because 143-159 is the reference number in the DARF alone. In
// the GPS those columns lie within the amounts at 141-170, and in the DARF Simples they hold the
// gross revenue and the start of the percentage.
constexpr Campo kReferenciaDarf[] = {
    N("Referencia", 143, 17, "numero_referencia_tributo, first 17",
      KF_FONTE(c.item.text(u"numero_referencia_tributo"_s).left(17))),
};
constexpr auto kSegmentoNDarf = JuntaCampos(kComumN, kReferenciaDarf);

// The rows run without a gap from 111 to 240, so nothing of the DARF they are laid over shows
// through after 110. There is no bank code among them, which lets another bank put the block over
// its own segment N. Juros is the late charge alone here, while the GARE block adds the
// other-entities amount to it.
constexpr Campo kBlocoDarj[] = {
    N("Receita", 111, 6, "codigo_receita_tributo, first 6", Receita),
    N("TipoContribuinte", 117, 2, "tipo_contribuinte, first 2", TipoContribuinte),
    N("IdContribuinte", 119, 14, "id_contribuinte, digits only, first 14", IdContribuinte),
    N("InscricaoEstadual", 133, 8, "inscricao_estadual_tributo, digits only, first 8",
      KF_FONTE(digitos(c.item.text(u"inscricao_estadual_tributo"_s), 8))),
    N("DocumentoOrigem", 141, 16, "numero_titulo, digits only, first 16",
      KF_FONTE(digitos(c.item.text(u"numero_titulo"_s), 16))),
    N("Principal", 157, 15, "item amount in cents", ValorItem),
    K("AtualizacaoMonetaria", 172, "000000000000000"),
    N("Juros", 187, 15, "VALOR_MORA in cents", Mora),
    N("Multa", 202, 15, "MULTA in cents", Multa),
    N("Vencimento", 217, 8, "data_vencimento_sem_formato", Vencimento),
    N("Periodo", 225, 6, "exercicio, first 6", KF_FONTE(c.item.text(u"exercicio"_s).left(6))),
    B("Ocorrencias", 231, 10),
};

// Gapless from 111 to 240 like the DARJ block, but Juros and Multa have 14 columns, not 15, which
// leaves room for the blank at 230. The two parts of Juros are added before the conversion to
// cents: 10.50 and 2.25 give 1275. Tributo is the batch's modality, not a value of the item.
constexpr Campo kBlocoGare[] = {
    N("Receita", 111, 6, "codigo_receita_tributo, first 6", Receita),
    N("TipoContribuinte", 117, 2, "tipo_contribuinte, first 2", TipoContribuinte),
    N("IdContribuinte", 119, 14, "id_contribuinte, digits only, first 14", IdContribuinte),
    N("Tributo", 133, 2, "batch modality, first 2", Tributo),
    N("Vencimento", 135, 8, "data_vencimento_sem_formato", Vencimento),
    N("InscricaoEstadual", 143, 12, "inscricao_estadual_tributo, digits only, first 12",
      KF_FONTE(digitos(c.item.text(u"inscricao_estadual_tributo"_s), 12))),
    N("DividaAtiva", 155, 13, "codigo_divida_ativa, digits only, first 13",
      KF_FONTE(digitos(c.item.text(u"codigo_divida_ativa"_s), 13))),
    N("Periodo", 168, 6, "exercicio, first 6", KF_FONTE(c.item.text(u"exercicio"_s).left(6))),
    N("Parcela", 174, 13, "numero_parcela_notificacao, digits only, first 13",
      KF_FONTE(digitos(c.item.text(u"numero_parcela_notificacao"_s), 13))),
    N("ValorReceita", 187, 15, "item amount in cents", ValorItem),
    N("Juros", 202, 14, "VALOR_MORA + valor_outras_entidades in cents",
      KF_FONTE(Centavos(c.item.number(u"VALOR_MORA"_s) + c.item.number(u"valor_outras_entidades"_s)))),
    N("Multa", 216, 14, "MULTA in cents", Multa),
    B("Brancos", 230, 1),
    B("Ocorrencias", 231, 10),
};

// Both dates leave the item's boleto columns that the reference reads: the due date comes from
// data_vencimento_sem_formato and the payment date from the payment itself. Bar code, amount and
// nosso_numero stay as in the reference.
constexpr Campo kSegmentoO[] = {
    kBanco,
    N("Vencimento", 92, 8, "data_vencimento_sem_formato", Vencimento),
    N("DataPagamento", 100, 8, "data_pagamento of Q_Pagamento", dataPagamento),
    SEU_NUMERO(123),
};

// In full; 001-003 is each bank's.
constexpr Campo kSegmentoW[] = {
    kBanco,
    N("Lote", 4, 4, "numero_lote of Q_Lote", numeroLote),
    K("Registro", 8, "3"),
    NI("Sequencial", 9, 5, "item sequence", sequencia),
    K("Segmento", 14, "W"),
    K("NumeroComplementar", 15, "1"),
    K("UsoInformacoes", 16, "1"),
    B("Informacao1", 17, 80),
    B("Informacao2", 97, 80),
    K("Tributo", 177, "01"),
    A("Receita", 179, 6, "codigo_receita_tributo, first 6", Receita),
    A("TipoContribuinte", 185, 2, "tipo_contribuinte, first 2", TipoContribuinte),
    A("IdContribuinte", 187, 14, "id_contribuinte, letters and digits only, first 14",
      KF_FONTE(SomenteAlfanumericos(c.item.text(u"id_contribuinte"_s)).left(14))),
    A("IdFgts", 201, 16, "id_fgts, first 16", KF_FONTE(c.item.text(u"id_fgts"_s).left(16))),
    N("Lacre", 217, 9, "numero_lacre_conect_social, first 9",
      KF_FONTE(c.item.text(u"numero_lacre_conect_social"_s).left(9))),
    N("DigitoLacre", 226, 2, "digito_lacre_conect_social, first 2",
      KF_FONTE(c.item.text(u"digito_lacre_conect_social"_s).left(2))),
    B("Brancos", 228, 3),
    B("Ocorrencias", 231, 10),
};
// This row and the next replace columns 001-003 alone, so the three banks keep one field list for
// segment W.
constexpr Campo kBanco356[] = {K("Banco", 1, "356")};
constexpr Campo kBanco237[] = {K("Banco", 1, "237")};

// 171 blanks from 060 end at 230 and replace the six zeros of the debit notice (060-065) and the
// 165 blanks after them. The reference blanks at 231-240 remain.
constexpr Campo kTrailerLote[] = {kBanco, B("Brancos2", 60, 171)};
// For the trailers that differ by the bank code alone. The boleto batch trailer uses it and so
// keeps the reference's zeros at 060-065.
constexpr Campo kSoBanco[] = {kBanco};

#undef SEU_NUMERO

} // namespace

// The tests run in order and the first match wins: the payee's bank, then the batch modality, then
// the DOC limit, then the item's own code. A payee at bank 1 gets 000 even when its code is 018.
QString CamaraCompensacao(const ContextoRegistro &c) {
    int banco = 0;
    // Compared as a number, so 1 and 001 both match. Text that does not convert, such as an empty
    // code, is no match and goes on to the modality test.
    if (rtl::TryStrToInt(rtl::Trim(c.item.text(u"codigo_banco_fornecedor"_s)), banco) && banco == 1) return u"000"_s;
    const QString m = modalidade(c);
    if (m == QLatin1String("02") || m == QLatin1String("04") || m == QLatin1String("05")) return u"000"_s;
    const QString codigo = c.item.text(u"codigo_compensacao"_s);
    // Both amounts must be below 5000 for 700. With 4999.99 in both the result is 700; with
    // exactly 5000 in either one it stays 018.
    if (codigo == QLatin1String("018"))
        return c.item.number(u"valor_documento"_s) < 5000 && c.item.number(u"VALOR_BRUTO"_s) < 5000 ? u"700"_s
                                                                                                    : u"018"_s;
    // The code is cut before it is filled, so a longer one keeps its first three characters and a
    // shorter one gains zeros on the left: 8 becomes 008.
    return foundation::RemoverAcentos(ZerosEsquerda(rtl::UpperCase(codigo.left(3)), 3));
}

// Each row defines one function declared in the header, from a base record and the rows laid over
// it. The choice of base matters: modalities 03 and 10 build on this bank's SegmentoA(), GPS and
// DARF Simples on the reference forms that already hold their blocks, and DARJ and GARE on this
// bank's SegmentoNDarf(), of which 001-110 survive. A change to one of these bases therefore
// reaches the records derived from it.
KF_REGISTRO_DERIVADO(HeaderArquivo, "Banco do Brasil header de arquivo", cnab240::kHeaderArquivo, kHeaderArquivo)
KF_REGISTRO_DERIVADO(HeaderLote, "Banco do Brasil header de lote", cnab240::kHeaderLote, kHeaderLote)
KF_REGISTRO_DERIVADO(SegmentoA, "Banco do Brasil segmento A", cnab240::kSegmentoA, kSegmentoA)
KF_REGISTRO_DERIVADO(SegmentoA03, "Banco do Brasil segmento A modalidade 03", SegmentoA(), kSegmentoA03)
KF_REGISTRO_DERIVADO(SegmentoA10, "Banco do Brasil segmento A modalidade 10", SegmentoA(), kSegmentoA10)
KF_REGISTRO_DERIVADO(SegmentoB, "Banco do Brasil segmento B", cnab240::kSegmentoB, kSegmentoB)
KF_REGISTRO_DERIVADO(SegmentoJ, "Banco do Brasil segmento J", cnab240::kSegmentoJ, kSegmentoJ)
KF_REGISTRO_DERIVADO(SegmentoNDarf, "Banco do Brasil segmento N DARF", cnab240::kSegmentoNDarf, kSegmentoNDarf)
KF_REGISTRO_DERIVADO(SegmentoNGps, "Banco do Brasil segmento N GPS", cnab240::SegmentoNGps(), kComumN)
KF_REGISTRO_DERIVADO(SegmentoNDarfSimples, "Banco do Brasil segmento N DARF Simples", cnab240::SegmentoNDarfSimples(),
                     kComumN)
KF_REGISTRO_DERIVADO(SegmentoNDarj, "Banco do Brasil segmento N DARJ", SegmentoNDarf(), kBlocoDarj)
KF_REGISTRO_DERIVADO(SegmentoNGare, "Banco do Brasil segmento N GARE", SegmentoNDarf(), kBlocoGare)
KF_REGISTRO_DERIVADO(SegmentoO, "Banco do Brasil segmento O", cnab240::kSegmentoO, kSegmentoO)
KF_REGISTRO_DERIVADO(TrailerLote, "Banco do Brasil trailer de lote", cnab240::kTrailerLote, kTrailerLote)
KF_REGISTRO_DERIVADO(TrailerLoteBoleto, "Banco do Brasil trailer de lote de boletos", cnab240::kTrailerLote, kSoBanco)
KF_REGISTRO_DERIVADO(TrailerArquivo, "Banco do Brasil trailer de arquivo", cnab240::kTrailerArquivo, kSoBanco)

std::span<const Campo> BlocoDarj() { return kBlocoDarj; }
// The span views a static table, so a caller may keep it for the life of the program.
std::span<const Campo> BlocoGare() { return kBlocoGare; }

// The three records are built together on the first call, whichever bank asks, and live on as
// statics, so the returned reference stays valid.
const Registro &SegmentoW(std::string_view banco) {
    // Must come before the two derived records, which take it as their base.
    static const Registro w001{"Banco do Brasil segmento W", 240, kSegmentoW};
    static const RegistroDerivado w356("Real segmento W", w001, kBanco356);
    static const RegistroDerivado w237("Bradesco CNAB 240 segmento W", w001, kBanco237);
    if (banco == "356") return w356.registro();
    if (banco == "237") return w237.registro();
    if (banco == "001") return w001;
    // A code outside the three, an empty one included, stops here, so a segment is never written
    // under another bank's number. The view is copied into a string because the message is joined
    // with +.
    throw std::logic_error("segment W has no table for bank " + std::string(banco));
}

} // namespace kf::remittance::brasil
