/*
 * Turns database rows into the header, detail and trailer lines of the Bradesco PAGFOR file.
 * Detalhe holds most of the rules: the payment modality, the payee's bank and whether the item's
 * type is "D" choose which fields carry data and which carry zeros or blanks. Amounts come from
 * one classico::Valores computed at the start of each detail, so the fields that depend on
 * reductions and additions agree. The functions keep no state; record counters and totals come
 * from the caller, and the trailer's numbers are right only if it counted the details it wrote.
 */
#include "remittance/LayoutPagfor500.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/U_Enviar_Pagamento_Banco_Senha.h"

#include <optional>

namespace kf::remittance::pagfor {

namespace {

using namespace Qt::Literals::StringLiterals;

using foundation::Espacos;
using foundation::RemoverAcentos;
using rtl::Copy;
using rtl::Trim;
using rtl::UpperCase;

QString s(const char *text) { return QString::fromLatin1(text); }

// Exact text comparison, so "1" does not match "01".
bool em(const QString &modalidade, std::initializer_list<const char *> lista) {
    for (const char *m : lista)
        if (modalidade == QLatin1String(m)) return true;
    return false;
}

// The payee's bank read as a number; a code that is not a number is no bank at all.
int bancoFavorecido(const ItemRow &item) {
    // Compared as a number, "237" and "0237" are the same bank here. The fallback 0 matches no
    // bank tested below, so such an item follows the rules for other banks.
    int banco = 0;
    return rtl::TryStrToInt(Trim(item.text(QStringLiteral("codigo_banco_fornecedor"))), banco) ? banco : 0;
}

// Digits of the cents read back as a number, without decimals: leading zeros go.
QString centavosSemZeros(double valor) { return rtl::FloatToStr(rtl::StrToFloat(Centavos(valor))); }

// Nothing at all for a modality the layout has no text for.
std::optional<QString> complemento(const ItemRow &item, const QString &modalidade, int banco) {
    // Each text returned is laid out for 40 columns, so a change to one piece must be balanced in
    // the closing blanks.
    const auto col = [&](const QString &c) { return item.text(c); };
    if (em(modalidade, {"01", "05"})) return Espacos(40);
    if (modalidade == QLatin1String("02"))
        return EspacosDireita(UpperCase(RemoverAcentos(col(u"Instrucao"_s)).left(40)), 40);
    // 1 + 6 + 2 + 2 + 29 = 40 columns.
    if (em(modalidade, {"03", "07", "08"}))
        return EspacosDireita(UpperCase(RemoverAcentos(col(u"campo_livre"_s)).left(1)), 1) + s("000000") +
               ZerosEsquerda(col(u"finalidade_doc"_s), 2) + ZerosEsquerda(col(u"tipo_conta_titulo_pagar"_s), 2) +
               Espacos(29);
    // 25 + 1 + 1 + 13 = 40 columns. Accents stay in campo_livre here, unlike in the other
    // modalities that use it.
    if (modalidade == QLatin1String("31"))
        return EspacosDireita(UpperCase(col(u"campo_livre"_s).left(25)), 25) + col(u"DIGITO_CODIGO_BARRA"_s).left(1) +
               col(u"CODIGO_INDICE"_s).left(1) + Espacos(13);
    if (modalidade == QLatin1String("30")) {
        // At bank 237 this modality sends blanks; the free text and codes below, 25 + 1 + 1 + 2 +
        // 4 + 7 = 40 columns, are for other banks.
        if (banco == 237) return Espacos(40);
        return EspacosDireita(UpperCase(RemoverAcentos(col(u"campo_livre"_s)).left(25)), 25) +
               EspacosDireita(col(u"DIGITO_CODIGO_BARRA"_s).left(1), 1) + EspacosDireita(col(u"MOEDA"_s).left(1), 1) +
               EspacosDireita(col(u"RECONHECIMENTO_DIVIDA"_s), 2) + EspacosDireita(col(u"CODIGO_MOTIVO_ALEGACAO"_s), 4) +
               Espacos(7);
    }
    // Distinct from 40 blanks: the caller then marks the field as omitted instead of giving it a
    // value.
    return std::nullopt;
}

} // namespace

// Date and time are both formatted from agora, so they cannot fall on different sides of midnight
// as two readings of the clock could.
QString Header(const ItemRow &parametro, const ItemRow &pagamento, rtl::TDateTime agora) {
    return MontadorLinha(kHeader)
        .fixo("TipoRegistro")
        .valor("CodigoComunicacao", parametro.text(QStringLiteral("identificacao_empresa")))
        .fixo("TipoInscricao")
        .valor("InscricaoEmpresa", foundation::Numero15(parametro.text(QStringLiteral("cnpj_empresa"))))
        .valor("NomeEmpresa", parametro.text(QStringLiteral("razao_social_empresa")))
        .fixo("TipoServico")
        .fixo("CodigoOrigem")
        .valor("NumeroRemessa", pagamento.text(QStringLiteral("numero_pagamento")))
        .fixo("NumeroRetorno")
        .valor("DataGravacao", rtl::FormatDateTime(QStringLiteral("yyyymmdd"), agora))
        // The two-digit hour, minute and second whatever the long time format is.
        .valor("HoraGravacao", rtl::FormatDateTime(QStringLiteral("hhnnss"), agora))
        .fixo("Densidade")
        .fixo("UnidadeDensidade")
        .fixo("IdentificacaoModulo")
        .fixo("TipoProcessamento")
        .fixo("ReservadoEmpresa")
        .fixo("ReservadoBanco")
        .fixo("Reservado")
        .fixo("NumeroSequencial")
        .linha();
}

// Fields are given in sequence, and the branches between them supply the same set of names
// whichever way they go, either with a value or as omitted. A new modality has to be considered in
// each of these branches, because the ones it is not listed in treat it by their fallback.
QString Detalhe(const ItemRow &item, const ItemRow &parametro, const ItemRow &pagamento, double registro,
                rtl::TDateTime hoje) {
    const auto col = [&](const QString &c) { return item.text(c); };
    const QString modalidade = col(u"modalidade_pagamento"_s);
    const bool titulo = col(u"tipo"_s) == QLatin1String("D");
    const int banco = bancoFavorecido(item);
    // Modality 31 at bank 237 is the one case that sends both the payee's account and the Carteira
    // and NossoNumero values; at another bank those fields are zeros.
    const bool boleto237 = modalidade == QLatin1String("31") && banco == 237;
    // Computed once, as the discount deadline, the document value, the discount and the addition
    // all depend on it.
    const classico::Valores valores = classico::CalculaValores(item, pagamento.date(QStringLiteral("data_pagamento")),
                                                                hoje, classico::ZeraValores::Pagfor);

    MontadorLinha m(kDetalhe);
    // Anything other than "F", an empty value included, is reported as type 2 with the number from
    // cgc_fornecedor.
    const bool fisica = col(u"tipo_pessoa"_s) == QLatin1String("F");
    m.fixo("TipoRegistro")
        .valor("TipoInscricao", fisica ? s("1") : s("2"))
        .valor("InscricaoFornecedor", fisica ? col(u"cpf_fornecedor"_s)
                                             : ZerosEsquerda(foundation::Numero15(col(u"cgc_fornecedor"_s)), 15))
        .valor("NomeFornecedor", col(u"razao_social_fornecedor"_s))
        .valor("EnderecoFornecedor", col(u"endereco_fornecedor"_s))
        .valor("CepFornecedor", foundation::Numero8(col(u"cep_fornecedor"_s)).left(8));

    // The first group always carries 237, whatever bank the supplier's row holds; the second
    // carries the supplier's own bank.
    if (em(modalidade, {"01", "02", "05"})) m.valor("BancoFornecedor", s("237"));
    else if (em(modalidade, {"03", "07", "08", "30", "31"}))
        m.valor("BancoFornecedor", ZerosEsquerda(col(u"codigo_banco_fornecedor"_s), 3));
    else m.omitido("BancoFornecedor");

    // boleto237 is tested first so that such an item gets its account; modality 31 at another
    // bank, and modality 30 at any bank, reach the last branch and get zeros.
    if (boleto237 || em(modalidade, {"01", "03", "05", "07", "08"})) {
        m.valor("AgenciaFornecedor", ZerosEsquerda(col(u"codigo_agencia_fornecedor"_s), 5))
            .valor("DigitoAgencia", EspacosDireita(col(u"digito_agencia_fornecedor"_s), 1))
            .valor("ContaFornecedor", ZerosEsquerda(col(u"conta_corrente"_s), 13))
            .valor("DigitoConta", Copy(Trim(col(u"digito_conta_corrente"_s)) + s("  "), 1, 2));
    } else if (modalidade == QLatin1String("02")) {
        // The branch is sent but no account: thirteen zeros and a blank digit.
        m.valor("AgenciaFornecedor", ZerosEsquerda(col(u"codigo_agencia_fornecedor"_s), 5))
            .valor("DigitoAgencia", ZerosEsquerda(col(u"digito_agencia_fornecedor"_s), 1))
            .valor("ContaFornecedor", s("0000000000000"))
            .valor("DigitoConta", s("  "));
    } else {
        m.valor("AgenciaFornecedor", s("00000"))
            .valor("DigitoAgencia", s(" "))
            .valor("ContaFornecedor", s("0000000000000"))
            .valor("DigitoConta", s("  "));
    }

    // Except in modality 30, the number is the type followed by the item's sequence, so type "D"
    // and item 123 give "D123". Further down, a discount without a date of its own takes the due
    // date as its deadline, while an item with no discount leaves the deadline as it was read.
    m.valor("NumeroPagamento", modalidade == QLatin1String("30")
                                   ? col(u"codigo_rastreamento"_s)
                                   : col(u"tipo"_s) + col(u"sequencial_item_pagamento"_s))
        .valor("Carteira", boleto237 ? ZerosEsquerda(col(u"carteira"_s), 3) : s("000"))
        .valor("NossoNumero", boleto237 ? ZerosEsquerda(col(u"nosso_numero"_s), 12) : s("000000000000"))
        .fixo("Reservado1")
        .valor("DataVencimento", col(u"data_vencimento"_s))
        .valor("DataEmissao", col(u"data_emissao"_s))
        .valor("DataLimiteDesconto", col(u"data_desconto"_s).isEmpty() && valores.Descontos > 0
                                         ? col(u"data_vencimento"_s)
                                         : col(u"data_desconto"_s))
        .fixo("Zero")
        .valor("FatorVencimento",
               modalidade == QLatin1String("31") ? ZerosEsquerda(col(u"fator_vencimento"_s), 4) : s("0000"));

    // A type "D" item in modality 31 reports the stored valor_documento; in other modalities the
    // value is worked out from the gross amount and the item's reductions and additions. Items of
    // other types keep the ten zeros.
    QString valorDocumento = s("0000000000");
    if (titulo && modalidade == QLatin1String("31"))
        valorDocumento = ZerosEsquerda(Centavos(item.number(QStringLiteral("valor_documento"))), 10);
    else if (titulo)
        valorDocumento = ZerosEsquerda(
            Centavos(classico::ValorPagamento(item.number(QStringLiteral("VALOR_BRUTO")), valores)), 10);
    // ValorPagamento carries the gross amount for all items, independent of the document value
    // chosen above.
    m.valor("ValorDocumento", valorDocumento)
        .valor("ValorPagamento", Centavos(item.number(QStringLiteral("VALOR_BRUTO"))));

    // Sent for whichever of the two amounts does not apply. A negative amount counts as not
    // applying, since both tests ask for more than zero.
    const QString zeros15 = s("000000000000000");
    // An item with both a reduction and an addition reports the reduction only.
    m.valor("ValorDesconto", valores.Descontos > 0 ? ZerosEsquerda(centavosSemZeros(valores.Descontos), 15) : zeros15)
        .valor("ValorAcrescimo", valores.Descontos <= 0 && valores.Acrescimos > 0
                                     ? ZerosEsquerda(centavosSemZeros(valores.Acrescimos), 15)
                                     : zeros15);

    // Items that are not of type "D" send 01. Those that are send their own tipo_documento in
    // modality 01 and 04 in the others.
    QString tipoDocumento = s("01");
    if (titulo) tipoDocumento = modalidade == QLatin1String("01") ? ZerosEsquerda(col(u"tipo_documento"_s), 2) : s("04");
    QString numeroDocumento = s("0000000000");
    // Only these documents send a number; the rest keep the ten zeros.
    if (titulo && modalidade == QLatin1String("01") && em(col(u"tipo_documento"_s), {"01", "03"})) {
        // The cut to 10 comes before the separators go, so they use up places: "12345-678/9" is
        // cut to "12345-678/", becomes "12345678" and is sent as "0012345678".
        QString numero = col(u"numero_titulo"_s).left(10);
        const qsizetype hifen = numero.indexOf(QLatin1Char('-'));
        // Without the test, a missing hyphen would pass -1 to remove, which counts back from the
        // end and would drop the last character.
        if (hifen >= 0) numero.remove(hifen, 1);
        // Searched only now, because removing the hyphen shifts what follows: in "12-3/4" the
        // slash moves from position 4 to 3.
        const qsizetype barra = numero.indexOf(QLatin1Char('/'));
        if (barra >= 0) numero.remove(barra, 1);
        numeroDocumento = ZerosEsquerda(RemoverAcentos(numero), 10);
    }
    m.valor("TipoDocumento", tipoDocumento)
        .valor("NumeroDocumento", numeroDocumento)
        .fixo("SerieDocumento")
        .valor("Modalidade", modalidade)
        .valor("DataPagamento", pagamento.text(QStringLiteral("Data_Pagamento_Arquivo")))
        .fixo("Moeda")
        .fixo("SituacaoAgendamento")
        .fixo("InformacaoRetorno")
        .valor("TipoMovimento", modalidade == QLatin1String("30") ? s("5") : s("0"))
        .fixo("CodigoMovimento")
        .valor("HoraConsultaSaldo", col(u"hora_consulta_saldo"_s))
        .fixo("Reservado2");

    // An empty optional means an unlisted modality; 40 blanks are a real value and go through
    // valor.
    if (const auto info = complemento(item, modalidade, banco)) m.valor("InformacaoComplementar", *info);
    else m.omitido("InformacaoComplementar");

    return m.fixo("CodigoLancamento")
        .valor("NumeroTituloEmpresa", RemoverAcentos(col(u"numero_titulo"_s)))
        .fixo("Reservado3")
        .valor("CodigoOrigemTitulo", col(u"origem"_s) == QLatin1String("L") ? s("00298") : s("00000"))
        .fixo("Reservado4")
        .valor("TipoConta", em(modalidade, {"01", "05"}) ? ZerosEsquerda(col(u"tipo_conta"_s), 1) : s("0"))
        .valor("ContaComplementar", parametro.text(QStringLiteral("conta_complementar")))
        .fixo("Reservado5")
        .valor("NumeroSequencial", rtl::FloatToStr(registro))
        .linha();
}

// The trailer's own sequence number allows for the header and itself: with 10 details, numbered 2
// to 11, it is 10 + 2 = 12. The quantity of records is a separate argument, written as received,
// so the caller must keep the two counters consistent.
QString Trailer(double registros, double valorGravado, double qtdeTitulosGerados) {
    return MontadorLinha(kTrailer)
        .fixo("TipoRegistro")
        .valor("QuantidadeRegistros", rtl::FloatToStr(registros))
        .valor("ValorTotal", Centavos(valorGravado))
        .fixo("Reservado")
        .valor("NumeroSequencial", rtl::FloatToStr(qtdeTitulosGerados + 2))
        .linha();
}

} // namespace kf::remittance::pagfor
