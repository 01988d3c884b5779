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

using foundation::Espacos;
using foundation::RemoverAcentos;
using rtl::Copy;
using rtl::Trim;
using rtl::UpperCase;

QString s(const char *text) { return QString::fromLatin1(text); }

bool em(const QString &modalidade, std::initializer_list<const char *> lista) {
    for (const char *m : lista)
        if (modalidade == QLatin1String(m)) return true;
    return false;
}

// The payee's bank read as a number; a code that is not a number is no bank at all.
int bancoFavorecido(const ItemRow &item) {
    int banco = 0;
    return rtl::TryStrToInt(Trim(item.text(QStringLiteral("codigo_banco_fornecedor"))), banco) ? banco : 0;
}

// Digits of the cents read back as a number, without decimals: leading zeros go.
QString centavosSemZeros(double valor) { return rtl::FloatToStr(rtl::StrToFloat(Centavos(valor))); }

// Nothing at all for a modality the layout has no text for.
std::optional<QString> complemento(const ItemRow &item, const QString &modalidade, int banco) {
    const auto col = [&](const char *c) { return item.text(QLatin1String(c)); };
    if (em(modalidade, {"01", "05"})) return Espacos(40);
    if (modalidade == QLatin1String("02"))
        return EspacosDireita(UpperCase(RemoverAcentos(col("Instrucao")).left(40)), 40);
    if (em(modalidade, {"03", "07", "08"}))
        return EspacosDireita(UpperCase(RemoverAcentos(col("campo_livre")).left(1)), 1) + s("000000") +
               ZerosEsquerda(col("finalidade_doc"), 2) + ZerosEsquerda(col("tipo_conta_titulo_pagar"), 2) +
               Espacos(29);
    if (modalidade == QLatin1String("31"))
        return EspacosDireita(UpperCase(col("campo_livre").left(25)), 25) + col("DIGITO_CODIGO_BARRA").left(1) +
               col("CODIGO_INDICE").left(1) + Espacos(13);
    if (modalidade == QLatin1String("30")) {
        if (banco == 237) return Espacos(40);
        return EspacosDireita(UpperCase(RemoverAcentos(col("campo_livre")).left(25)), 25) +
               EspacosDireita(col("DIGITO_CODIGO_BARRA").left(1), 1) + EspacosDireita(col("MOEDA").left(1), 1) +
               EspacosDireita(col("RECONHECIMENTO_DIVIDA"), 2) + EspacosDireita(col("CODIGO_MOTIVO_ALEGACAO"), 4) +
               Espacos(7);
    }
    return std::nullopt;
}

} // namespace

QString Centavos(double valor) {
    QString texto = rtl::FormatFloat(QStringLiteral("0.00"), valor);
    const qsizetype virgula = texto.indexOf(rtl::formatSettings().DecimalSeparator);
    if (virgula >= 0) texto.remove(virgula, 1);
    return texto;
}

Valores CalculaValores(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje) {
    Valores v;
    if (item.text(QStringLiteral("tipo")) != QLatin1String("D")) return v;
    const auto num = [&](const char *c) { return item.number(QLatin1String(c)); };
    // A null date counts as before the payment date.
    const auto desdePagamento = [&](const char *c) {
        return !item.isNull(QLatin1String(c)) && item.date(QLatin1String(c)) >= dataPagamento;
    };
    const auto desconto = [&]() -> double {
        if (item.text(QStringLiteral("TIPO_DESCONTO")) == QLatin1String("P"))
            return double(num("VALOR_BRUTO") * (static_cast<long double>(num("DESCONTO")) / 100.0L));
        return num("DESCONTO");
    };
    const auto descontoDiario = [&]() {
        return num("DESCONTO_DIARIO") * (item.date(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")) - hoje);
    };

    double despesas = 0, juros = 0;
    if (num("DESPESAS") != 0) despesas = num("DESPESAS");
    if (num("DIAS_ATRASO") > 0) {
        if (despesas == 0) {
            despesas = num("MULTA");
            juros = num("VALOR_MORA");
        } else if (num("MULTA") > 0) {
            juros = num("MULTA");
        } else if (num("MORA_DIARIA") > 0) {
            juros = num("VALOR_MORA");
        }
    }

    double abatimento = num("ABATIMENTO") > 0 ? num("ABATIMENTO") : 0;
    double parteDesconto = 0;
    const bool vencimentoOriginal = desdePagamento("DATA_VENCIMENTO_ORIGINAL") && num("DESCONTO_DIARIO") > 0;
    if (abatimento == 0) {
        if (desdePagamento("DATA_DESCONTO1")) abatimento = desconto();
        if (vencimentoOriginal) parteDesconto = descontoDiario();
    } else {
        if (desdePagamento("DATA_DESCONTO1") && num("DESCONTO") > 0) parteDesconto = desconto();
        else if (vencimentoOriginal) parteDesconto = descontoDiario();
    }

    v.Descontos = abatimento + parteDesconto;
    v.Acrescimos = despesas + juros;
    if (item.text(QStringLiteral("modalidade_pagamento")) == QLatin1String("31") && num("valor_documento") == 0)
        v = {};
    return v;
}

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

QString Detalhe(const ItemRow &item, const ItemRow &parametro, const ItemRow &pagamento, double registro,
                rtl::TDateTime hoje) {
    const auto col = [&](const char *c) { return item.text(QLatin1String(c)); };
    const QString modalidade = col("modalidade_pagamento");
    const bool titulo = col("tipo") == QLatin1String("D");
    const int banco = bancoFavorecido(item);
    const bool boleto237 = modalidade == QLatin1String("31") && banco == 237;
    const Valores valores = CalculaValores(item, pagamento.date(QStringLiteral("data_pagamento")), hoje);

    MontadorLinha m(kDetalhe);
    const bool fisica = col("tipo_pessoa") == QLatin1String("F");
    m.fixo("TipoRegistro")
        .valor("TipoInscricao", fisica ? s("1") : s("2"))
        .valor("InscricaoFornecedor", fisica ? col("cpf_fornecedor")
                                             : ZerosEsquerda(foundation::Numero15(col("cgc_fornecedor")), 15))
        .valor("NomeFornecedor", col("razao_social_fornecedor"))
        .valor("EnderecoFornecedor", col("endereco_fornecedor"))
        .valor("CepFornecedor", foundation::Numero8(col("cep_fornecedor")).left(8));

    if (em(modalidade, {"01", "02", "05"})) m.valor("BancoFornecedor", s("237"));
    else if (em(modalidade, {"03", "07", "08", "30", "31"}))
        m.valor("BancoFornecedor", ZerosEsquerda(col("codigo_banco_fornecedor"), 3));
    else m.omitido("BancoFornecedor");

    if (boleto237 || em(modalidade, {"01", "03", "05", "07", "08"})) {
        m.valor("AgenciaFornecedor", ZerosEsquerda(col("codigo_agencia_fornecedor"), 5))
            .valor("DigitoAgencia", EspacosDireita(col("digito_agencia_fornecedor"), 1))
            .valor("ContaFornecedor", ZerosEsquerda(col("conta_corrente"), 13))
            .valor("DigitoConta", Copy(Trim(col("digito_conta_corrente")) + s("  "), 1, 2));
    } else if (modalidade == QLatin1String("02")) {
        m.valor("AgenciaFornecedor", ZerosEsquerda(col("codigo_agencia_fornecedor"), 5))
            .valor("DigitoAgencia", ZerosEsquerda(col("digito_agencia_fornecedor"), 1))
            .valor("ContaFornecedor", s("0000000000000"))
            .valor("DigitoConta", s("  "));
    } else {
        m.valor("AgenciaFornecedor", s("00000"))
            .valor("DigitoAgencia", s(" "))
            .valor("ContaFornecedor", s("0000000000000"))
            .valor("DigitoConta", s("  "));
    }

    m.valor("NumeroPagamento", modalidade == QLatin1String("30")
                                   ? col("codigo_rastreamento")
                                   : col("tipo") + col("sequencial_item_pagamento"))
        .valor("Carteira", boleto237 ? ZerosEsquerda(col("carteira"), 3) : s("000"))
        .valor("NossoNumero", boleto237 ? ZerosEsquerda(col("nosso_numero"), 12) : s("000000000000"))
        .fixo("Reservado1")
        .valor("DataVencimento", col("data_vencimento"))
        .valor("DataEmissao", col("data_emissao"))
        .valor("DataLimiteDesconto", col("data_desconto").isEmpty() && valores.Descontos > 0
                                         ? col("data_vencimento")
                                         : col("data_desconto"))
        .fixo("Zero")
        .valor("FatorVencimento",
               modalidade == QLatin1String("31") ? ZerosEsquerda(col("fator_vencimento"), 4) : s("0000"));

    QString valorDocumento = s("0000000000");
    if (titulo && modalidade == QLatin1String("31"))
        valorDocumento = ZerosEsquerda(Centavos(item.number(QStringLiteral("valor_documento"))), 10);
    else if (titulo)
        valorDocumento = ZerosEsquerda(
            Centavos(item.number(QStringLiteral("VALOR_BRUTO")) - valores.Acrescimos + valores.Descontos), 10);
    m.valor("ValorDocumento", valorDocumento)
        .valor("ValorPagamento", Centavos(item.number(QStringLiteral("VALOR_BRUTO"))));

    const QString zeros15 = s("000000000000000");
    // An item with both a reduction and an addition reports the reduction only.
    m.valor("ValorDesconto", valores.Descontos > 0 ? ZerosEsquerda(centavosSemZeros(valores.Descontos), 15) : zeros15)
        .valor("ValorAcrescimo", valores.Descontos <= 0 && valores.Acrescimos > 0
                                     ? ZerosEsquerda(centavosSemZeros(valores.Acrescimos), 15)
                                     : zeros15);

    QString tipoDocumento = s("01");
    if (titulo) tipoDocumento = modalidade == QLatin1String("01") ? ZerosEsquerda(col("tipo_documento"), 2) : s("04");
    QString numeroDocumento = s("0000000000");
    if (titulo && modalidade == QLatin1String("01") && em(col("tipo_documento"), {"01", "03"})) {
        QString numero = col("numero_titulo").left(10);
        const qsizetype hifen = numero.indexOf(QLatin1Char('-'));
        if (hifen >= 0) numero.remove(hifen, 1);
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
        .valor("HoraConsultaSaldo", col("hora_consulta_saldo"))
        .fixo("Reservado2");

    if (const auto info = complemento(item, modalidade, banco)) m.valor("InformacaoComplementar", *info);
    else m.omitido("InformacaoComplementar");

    return m.fixo("CodigoLancamento")
        .valor("NumeroTituloEmpresa", RemoverAcentos(col("numero_titulo")))
        .fixo("Reservado3")
        .valor("CodigoOrigemTitulo", col("origem") == QLatin1String("L") ? s("00298") : s("00000"))
        .fixo("Reservado4")
        .valor("TipoConta", em(modalidade, {"01", "05"}) ? ZerosEsquerda(col("tipo_conta"), 1) : s("0"))
        .valor("ContaComplementar", parametro.text(QStringLiteral("conta_complementar")))
        .fixo("Reservado5")
        .valor("NumeroSequencial", rtl::FloatToStr(registro))
        .linha();
}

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
