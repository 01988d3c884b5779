// The Real CNAB 240 records as override rows over Banco do Brasil's resolved tables. Wherever
// Banco do Brasil writes the item amount, Real's amounts give the payment value (the gross less
// additions plus discounts); the rows below name the positions the layout states again.

#include "remittance/tables/LayoutReal.h"

// platform
#include "platform/rtl/Math.h"
// this subsystem
#include "remittance/tables/CamposCnab240.h"
#include "remittance/tables/LayoutBrasil.h"
#include "remittance/engine/RotinasRemessa.h"

namespace kf::remittance::real {

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace cnab240;
using namespace cnab240::campos;

// The agency's first 4 and the account's first 7, zero-filled, then "PG".
QString codigoEmpresa(const C &c) {
    // Each part is cut first and filled afterwards, so a long account loses its last digits and a
    // short agency gains zeros: agency "123" with account "4567890123" gives "01234567890PG". That
    // is 13 of the field's 20 characters.
    return ZerosEsquerda(c.parametro.text(u"codigo_agencia"_s).left(4), 4) +
           ZerosEsquerda(c.parametro.text(u"numero_conta"_s).left(7), 7) + u"PG"_s;
}

// Every derived record needs this row, or it would keep the bank code of the table it starts from.
// The vehicle record doesn't list it because it gets it through SegmentoNDarf.
constexpr Campo kBanco = K("Banco", 1, "356");
constexpr Campo kReceita = A("Receita", 111, 6, "codigo_receita_tributo, first 6", Receita);

// Only the positions that differ are listed; whatever is not named here stays as Banco do Brasil's
// table has it, so a change over there also reaches Real's records.
constexpr Campo kHeaderArquivo[] = {
    kBanco,
    A("CodigoEmpresa", 33, 20, "codigo_agencia first 4, numero_conta first 7, PG", codigoEmpresa),
    K("NomeBanco", 103, "ABN AMRO REAL S.A.            "),
    K("VersaoLeiaute", 164, "040"),
    B("Brancos3", 212, 29),
};

constexpr Campo kHeaderLote[] = {
    kBanco,
    A("CodigoEmpresa", 33, 20, "codigo_agencia first 4, numero_conta first 7, PG", codigoEmpresa),
};

// DataPagamento is fed by the same due date source its label names, not by a date from the payment
// row.
constexpr Campo kSegmentoA[] = {
    kBanco,
    N("CamaraCompensacao", 18, 3, "codigo_compensacao, first 3",
      KF_FONTE(c.item.text(u"codigo_compensacao"_s).left(3))),
    N("DataPagamento", 94, 8, "data_vencimento_sem_formato", Vencimento),
    N("ValorPagamento", 120, 15, "payment value in cents", ValorItem),
};

// The due date and document amount are fixed zeros in this segment, whatever the item holds; of
// the amounts listed here only the discount and the fine come from the item.
constexpr Campo kSegmentoB[] = {
    kBanco,
    K("Vencimento", 128, "00000000"),
    K("ValorDocumento", 136, "000000000000000"),
    N("Desconto", 166, 15, "discounts in cents", Descontos),
    N("Multa", 196, 15, "MULTA in cents", Multa),
    K("Aviso", 226, "0"),
    B("Brancos2", 227, 14),
};

constexpr Campo kSegmentoJ[] = {
    kBanco,
    N("ValorTitulo", 100, 15, "payment value in cents", ValorItem),
    N("Desconto", 115, 15, "discounts in cents", Descontos),
    N("Acrescimo", 130, 15, "additions in cents", Acrescimos),
    N("ValorPagamento", 153, 15, "valor_documento in cents", KF_FONTE(Centavos(c.item.number(u"valor_documento"_s)))),
    B("Moeda", 223, 2),
};

// These rows are the common start of the four tax records joined below; the blocks that follow add
// only what differs for each tax, so a change here touches all four, and the vehicle record as
// well.
constexpr Campo kComumN[] = {kBanco, N("ValorTotal", 96, 15, "payment value in cents", ValorItem), kReceita};
constexpr Campo kBlocoDarf[] = {
    N("Principal", 160, 15, "payment value in cents", ValorItem),
    N("Juros", 190, 15, "VALOR_MORA in cents", Mora),
};
// Additions go into OutrasEntidades as one sum, so unlike the other tax blocks this one has no
// separate row for VALOR_MORA.
constexpr Campo kBlocoGps[] = {
    N("ValorTributo", 141, 15, "payment value in cents", ValorItem),
    N("OutrasEntidades", 156, 15, "additions in cents", Acrescimos),
};
constexpr Campo kBlocoDarfSimples[] = {
    N("Percentual", 158, 7, "payment value / valor_receita_bruta_acumulada x 10000, rounded",
      KF_FONTE(
          QString::number(rtl::Round(c.valores.valor / c.item.number(u"valor_receita_bruta_acumulada"_s) * 10000)))),
    N("Principal", 165, 15, "payment value in cents", ValorItem),
    N("Juros", 195, 15, "VALOR_MORA in cents", Mora),
};
// Juros is 14 wide here, not 15 as in the DARF blocks; it starts at 202, right where ValorReceita
// ends.
constexpr Campo kBlocoGare[] = {
    A("Tributo", 133, 2, "batch modality, first 2", Tributo),
    N("ValorReceita", 187, 15, "payment value in cents", ValorItem),
    N("Juros", 202, 14, "VALOR_MORA in cents", Mora),
};
// The joins are constexpr, so the tables are complete at compile time and don't depend on the
// order in which source files are initialised.
constexpr auto kSegmentoNDarf = JuntaCampos(kComumN, kBlocoDarf);
constexpr auto kSegmentoNGps = JuntaCampos(kComumN, kBlocoGps);
constexpr auto kSegmentoNDarfSimples = JuntaCampos(kComumN, kBlocoDarfSimples);
constexpr auto kSegmentoNGare = JuntaCampos(kComumN, kBlocoGare);

// The rows cover 111 to 240 without a gap, so they take the place of the Principal and Juros that
// the DARF record puts at 160 and 190. A gap left here would let DARF content show through.
// Modalidade26 looks at the batch row, not the item, so it is the same for all items of a batch.
constexpr Campo kBlocoVeiculos[] = {
    A("Receita", 111, 6, "codigo_receita_tributo, first 6", Receita),
    N("TipoContribuinte", 117, 2, "tipo_contribuinte, first 2", TipoContribuinte),
    N("IdContribuinte", 119, 14, "id_contribuinte, digits only, first 14", IdContribuinte),
    A("Tributo", 133, 2, "batch modality, first 2", Tributo),
    N("Exercicio", 135, 4, "exercicio, first 4", KF_FONTE(c.item.text(u"exercicio"_s).left(4))),
    N("Renavam", 139, 9, "renavam, digits only, first 9", KF_FONTE(digitos(c.item.text(u"renavam"_s), 9))),
    A("Uf", 148, 2, "unidade_federativa, first 2", KF_FONTE(c.item.text(u"unidade_federativa"_s).left(2))),
    N("Municipio", 150, 5, "codigo_municipio, digits only, first 5",
      KF_FONTE(digitos(c.item.text(u"codigo_municipio"_s), 5))),
    N("Placa", 155, 7, "placa, digits only, first 7", KF_FONTE(digitos(c.item.text(u"placa"_s), 7))),
    A("Parcela", 162, 1, "numero_parcela_notificacao, first character",
      KF_FONTE(c.item.text(u"numero_parcela_notificacao"_s).left(1))),
    A("Modalidade26", 163, 1, "1 for modality 26, else a space",
      KF_FONTE(c.lote.text(u"modalidade_pagamento"_s) == QLatin1String("26") ? u"1"_s : QString())),
    B("Brancos", 164, 67),
    B("Ocorrencias", 231, 10),
};

constexpr Campo kSegmentoO[] = {kBanco, N("ValorPagamento", 108, 15, "payment value in cents", ValorItem)};
// Both trailers use this table: apart from the bank code they are Banco do Brasil's.
constexpr Campo kSoBanco[] = {kBanco};

} // namespace

// Each of these lines defines an accessor declared in LayoutReal.h from a base record and its
// override rows. SegmentoNVeiculos is the exception in its base: it starts from Real's own
// SegmentoNDarf, so edits to the common or DARF rows can reach it too.
KF_REGISTRO_DERIVADO(HeaderArquivo, "Real header de arquivo", brasil::HeaderArquivo(), kHeaderArquivo)
KF_REGISTRO_DERIVADO(HeaderLote, "Real header de lote", brasil::HeaderLote(), kHeaderLote)
KF_REGISTRO_DERIVADO(SegmentoA, "Real segmento A", brasil::SegmentoA(), kSegmentoA)
KF_REGISTRO_DERIVADO(SegmentoB, "Real segmento B", brasil::SegmentoB(), kSegmentoB)
KF_REGISTRO_DERIVADO(SegmentoJ, "Real segmento J", brasil::SegmentoJ(), kSegmentoJ)
KF_REGISTRO_DERIVADO(SegmentoNDarf, "Real segmento N DARF", brasil::SegmentoNDarf(), kSegmentoNDarf)
KF_REGISTRO_DERIVADO(SegmentoNGps, "Real segmento N GPS", brasil::SegmentoNGps(), kSegmentoNGps)
KF_REGISTRO_DERIVADO(SegmentoNDarfSimples, "Real segmento N DARF Simples", brasil::SegmentoNDarfSimples(),
                     kSegmentoNDarfSimples)
KF_REGISTRO_DERIVADO(SegmentoNGare, "Real segmento N GARE", brasil::SegmentoNGare(), kSegmentoNGare)
KF_REGISTRO_DERIVADO(SegmentoNVeiculos, "Real segmento N IPVA", SegmentoNDarf(), kBlocoVeiculos)
KF_REGISTRO_DERIVADO(SegmentoO, "Real segmento O", brasil::SegmentoO(), kSegmentoO)
// Every batch, whatever its modality, as Banco do Brasil's boleto batch trailer.
KF_REGISTRO_DERIVADO(TrailerLote, "Real trailer de lote", brasil::TrailerLoteBoleto(), kSoBanco)
KF_REGISTRO_DERIVADO(TrailerArquivo, "Real trailer de arquivo", brasil::TrailerArquivo(), kSoBanco)

} // namespace kf::remittance::real
