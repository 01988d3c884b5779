#include "remittance/checks/RegrasRemessa.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"

#include <QMutex>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <unordered_map>

namespace kf::remittance {

namespace {

using rtl::Trim;

// The rules name their columns by literal: each name becomes a QString once, so that the row finds
// its column again by where the name lives instead of hashing it on every read. One table for every
// thread, not one per thread: a library holding thread-local objects cannot be unloaded before the
// thread ends. An entry is never removed, so the name returned stays valid.
const QString &nomeColuna(const char *coluna) {
    static QMutex mutex;
    static std::unordered_map<const char *, QString> nomes;
    QMutexLocker lock(&mutex);
    QString &nome = nomes[coluna];
    if (nome != QLatin1String(coluna)) nome = QString::fromLatin1(coluna);
    return nome;
}

QString col(const ItemRow &item, const char *coluna) { return item.text(nomeColuna(coluna)); }
// Empty: nothing left once leading and trailing blanks are gone.
bool vazio(const ItemRow &item, const char *coluna) { return Trim(col(item, coluna)).isEmpty(); }
// The empty text, blanks not removed.
bool textoVazio(const ItemRow &item, const char *coluna) { return col(item, coluna).isEmpty(); }
QString modalidade(const ItemRow &item) { return col(item, "modalidade_pagamento"); }
bool e(const ItemRow &item, std::initializer_list<const char *> lista) {
    const QString m = modalidade(item);
    for (const char *x : lista)
        if (m == QLatin1String(x)) return true;
    return false;
}
int banco(const ItemRow &item) {
    int b = 0;
    return rtl::TryStrToInt(Trim(col(item, "codigo_banco_fornecedor")), b) ? b : 0;
}

QString fixa(const char *texto) { return QString::fromUtf8(texto); }

#define MSG(texto) [](const ItemRow &, AmbienteRegras &) { return fixa(texto); }
#define CHECK(...)                                                                                                     \
    [](const ItemRow &item, std::string_view lista, char variante, AmbienteRegras &amb) -> bool {                      \
        (void)item;                                                                                                    \
        (void)lista;                                                                                                   \
        (void)variante;                                                                                                \
        (void)amb;                                                                                                     \
        __VA_ARGS__                                                                                                    \
    }

QString numeroDocumento(const ItemRow &item) {
    QString numero = col(item, "numero_titulo").left(10);
    const qsizetype hifen = numero.indexOf(QLatin1Char('-'));
    if (hifen >= 0) numero.remove(hifen, 1);
    const qsizetype barra = numero.indexOf(QLatin1Char('/'));
    if (barra >= 0) numero.remove(barra, 1);
    return numero;
}

bool pessoaFisica(const ItemRow &item, AmbienteRegras &amb) {
    return amb.TipoPessoaFornecedor(item.number(QStringLiteral("codigo_fornecedor"))) == QLatin1String("F");
}

const RegraRemessa kRegras[] = {
    {"TituloLiquidado", "", MSG("Título já está liquidado!"),
     CHECK(return amb.TituloLiquidado(item.number(QStringLiteral("sequencial_titulo_pagar")));)},
    {"CnpjInvalido", "",
     [](const ItemRow &item, AmbienteRegras &) {
         return fixa("CNPJ ") + col(item, "cgc_fornecedor") + fixa(" está inválido!");
     },
     // A blank one is the written CPF/CNPJ's refusal, which names the field.
     CHECK(return amb.ValidarCnpjCpf() && !vazio(item, "cgc_fornecedor") && !pessoaFisica(item, amb) &&
                  !amb.CnpjValido(col(item, "cgc_fornecedor"));)},
    {"CpfInvalido", "",
     [](const ItemRow &item, AmbienteRegras &) {
         return fixa("CPF ") + col(item, "cgc_fornecedor") + fixa(" está inválido!");
     },
     CHECK(return amb.ValidarCnpjCpf() && !vazio(item, "cgc_fornecedor") && pessoaFisica(item, amb) &&
                  !amb.CpfValido(col(item, "cgc_fornecedor"));)},
    {"ModalidadeVazia", "", MSG("Modalidade de pagamento inválida ou não preenchida!"),
     CHECK(return vazio(item, "modalidade_pagamento");)},
    {"ModalidadeLancamentoVazia", "", MSG("Modalidade/Lançamento de pagamento inválida ou não preenchida!"),
     CHECK(return vazio(item, "modalidade_pagamento");)},
    {"BancoFornecedorVazio", "", MSG("Código banco fornecedor incorreto!"),
     CHECK(return ModalidadeNaLista(item, lista) && vazio(item, "codigo_banco_fornecedor");)},
    {"AgenciaContaDigitosVazios", "",
     MSG("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"),
     CHECK(if (variante == 'H') {
         if (e(item, {"01", "30", "31"}) && banco(item) == 399)
             return textoVazio(item, "codigo_agencia_fornecedor") || vazio(item, "conta_corrente") ||
                    textoVazio(item, "digito_conta_corrente");
         // The modality 03 case trims the agency as it trims the account; only the digit is the empty text.
         if (e(item, {"03"}))
             return vazio(item, "codigo_agencia_fornecedor") || vazio(item, "conta_corrente") ||
                    textoVazio(item, "digito_conta_corrente");
         return false;
     } return ModalidadeNaLista(item, lista) &&
           (vazio(item, "codigo_agencia_fornecedor") || vazio(item, "digito_agencia_fornecedor") ||
            vazio(item, "conta_corrente") || vazio(item, "digito_conta_corrente"));)},
    {"AgenciaDigitoVazios", "02", MSG("Verifique a Agencia e dígito da Agência!"),
     CHECK(return ModalidadeNaLista(item, lista) &&
                  (vazio(item, "codigo_agencia_fornecedor") ||
                   (variante != 'H' && vazio(item, "digito_agencia_fornecedor")));)},
    {"AgenciaContaDigitoContaVazios", "", MSG("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"),
     CHECK(return ModalidadeNaLista(item, lista) &&
                  (vazio(item, "codigo_agencia_fornecedor") || vazio(item, "conta_corrente") ||
                   vazio(item, "digito_conta_corrente"));)},
    {"CarteiraZeroBradesco", "31@237",
     MSG("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"),
     CHECK(return ModalidadeNaLista(item, lista) && vazio(item, "carteira");)},
    {"CarteiraZeroHsbc", "30@399 31@399",
     MSG("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"),
     CHECK(return ModalidadeNaLista(item, lista) && vazio(item, "carteira");)},
    {"NossoNumeroZero", "31@237",
     MSG("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"),
     CHECK(if (variante == 'H') {
         double finalidade = 0;
         const bool numerica = rtl::TryStrToFloat(col(item, "finalidade_doc"), finalidade);
         return e(item, {"03"}) && banco(item) == 399 && !(numerica && finalidade == 50) &&
                vazio(item, "nosso_numero");
     } return ModalidadeNaLista(item, lista) && vazio(item, "nosso_numero");)},
    {"NumeroTituloNaoNumerico", "01",
     MSG("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"),
     CHECK(double numero = 0;
           const QString tipo = col(item, "tipo_documento");
           return ModalidadeNaLista(item, lista) && (tipo == QLatin1String("01") || tipo == QLatin1String("03")) &&
                  !rtl::TryStrToFloat(numeroDocumento(item), numero);)},
    {"CodigoBarrasIncompleto", "31",
     MSG("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"),
     CHECK(if (!ModalidadeNaLista(item, lista)) return false;
           const char *campo = col(item, "CODIGO_BANCO_FORNECEDOR") == QLatin1String("237") ? "nosso_numero"
                                                                                            : "campo_livre";
           return Trim(col(item, campo)).size() <= 4 || vazio(item, "DIGITO_CODIGO_BARRA") ||
                  vazio(item, "CODIGO_INDICE");)},
    {"FatorVencimentoZero", "31",
     MSG("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"),
     CHECK(return ModalidadeNaLista(item, lista) && vazio(item, "fator_vencimento");)},
    {"CartaoSalarioForaDeSalarios", "04",
     MSG("Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!"),
     CHECK(return ModalidadeNaLista(item, lista) && col(item, "finalidade_doc") != QLatin1String("30");)},
    {"PoupancaEmPagamentoFornecedor", "05",
     MSG("Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!"),
     CHECK(return ModalidadeNaLista(item, lista) && col(item, "finalidade_doc") == QLatin1String("20");)},
    {"TituloBBForaDeDiversos", "30 31",
     MSG("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!"),
     CHECK(return ModalidadeNaLista(item, lista) && col(item, "finalidade_doc") != QLatin1String("98");)},
    {"TituloBBSemCampoLivre", "30 31",
     MSG("Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!"),
     CHECK(return ModalidadeNaLista(item, lista) && col(item, "finalidade_doc") == QLatin1String("98") &&
                  textoVazio(item, "CAMPO_LIVRE");)},
    {"ChequeAdministrativoSemFilial", "073",
     MSG("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"),
     CHECK(return ModalidadeNaLista(item, lista) && textoVazio(item, "codigo_filial");)},
    {"TipoServicoVazio", "",
     MSG("\"Tipo de Serviço\" inválido ou não preenchido!"), CHECK(return vazio(item, "finalidade_doc");)},
    {"PagamentoSemLinhaDigitavel", "", MSG("\"Pagamento\" obriga que seja informado a linha digitável do boleto!"),
     CHECK(const QString m = Trim(modalidade(item));
           return (m == QLatin1String("13") || m == QLatin1String("19") || m == QLatin1String("28")) &&
                  vazio(item, "linha_digitavel_boleto");)},
    {"BancoFavorecidoNaoUnibanco", "02 03 04",
     [](const ItemRow &item, AmbienteRegras &) {
         return fixa("Para esta modalidade ") + col(item, "descricao_modalidade") +
                fixa(" o banco do favorecido deve ser 409-Unibanco!");
     },
     CHECK(return ModalidadeNaLista(item, lista) && banco(item) != 409;)},
    {"DocTedSemCamara", "02",
     [](const ItemRow &item, AmbienteRegras &) {
         return fixa("Para esta modalidade ") + col(item, "descricao_modalidade") +
                fixa(" deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!");
     },
     CHECK(int camara = 0;
           const bool inteiro = rtl::TryStrToInt(col(item, "CODIGO_COMPENSACAO"), camara);
           return ModalidadeNaLista(item, lista) && !(inteiro && (camara == 5 || camara == 7));)},
    {"NumeroOcVazio", "03",
     MSG("É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!"),
     CHECK(return ModalidadeNaLista(item, lista) &&
                  (vazio(item, "numero_titulo_banco") || col(item, "numero_titulo_banco") == QLatin1String("."));)},
    {"CobrancaSemNossoNumero", "30 31", MSG("É necessário informar o \"Nosso Número\" na modalidade de pagamento!"),
     CHECK(return ModalidadeNaLista(item, lista) &&
                  (vazio(item, "nosso_numero") || col(item, "nosso_numero") == QLatin1String("."));)},
    {"CobrancaSemRegistro", "30",
     MSG("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!"),
     CHECK(return ModalidadeNaLista(item, lista) && col(item, "campo_livre").startsWith(QLatin1Char('5'));)},
    {"CobrancaSemCampoLivre", "30",
     MSG("É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!"),
     CHECK(return ModalidadeNaLista(item, lista) && textoVazio(item, "campo_livre");)},
    {"BoletoSemBancoFavorecido", "31",
     MSG("É necessário informar o \"Código Banco Favorecido\" na modalidade de pagamento!"),
     CHECK(return ModalidadeNaLista(item, lista) && vazio(item, "codigo_banco_fornecedor");)},
    {"BoletoSemDigitoCodigoBarra", "31",
     MSG("É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!"),
     CHECK(return ModalidadeNaLista(item, lista) && vazio(item, "digito_codigo_barra");)},
    {"BoletoSemFatorVencimento", "31",
     MSG("É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento!"),
     CHECK(return ModalidadeNaLista(item, lista) && vazio(item, "fator_vencimento");)},
    {"BoletoSemCampoLivre", "31", MSG("É necessário informar o \"Campo Livre\" na modalidade de pagamento!"),
     CHECK(return ModalidadeNaLista(item, lista) && vazio(item, "campo_livre");)},
    {"BoletoSemValorDocumento", "31", MSG("É necessário informar o \"Valor Documento\" na modalidade de pagamento!"),
     CHECK(return ModalidadeNaLista(item, lista) && vazio(item, "valor_documento");)},
    {"VersaoOuDensidadeVazia", "",
     [](const ItemRow &, AmbienteRegras &amb) {
         return fixa("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                     "corretamente no Cadastro do Banco ") +
                amb.Parametro().text(QStringLiteral("codigo_banco"));
     },
     CHECK(const ItemRow &p = amb.Parametro();
           return p.text(QStringLiteral("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")).isEmpty() ||
                  p.text(QStringLiteral("DENSIDADE_GRAVACAO_PAGFOR")).isEmpty();)},
};

#undef MSG
#undef CHECK

} // namespace

std::span<const RegraRemessa> RegrasRemessa() { return kRegras; }

const RegraRemessa *BuscaRegra(std::string_view id) {
    // Asked for every rule of every item: the ids are indexed once.
    static const std::unordered_map<std::string_view, const RegraRemessa *> indice = [] {
        std::unordered_map<std::string_view, const RegraRemessa *> m;
        for (const RegraRemessa &r : kRegras) m.emplace(r.id, &r);
        return m;
    }();
    const auto it = indice.find(id);
    return it == indice.end() ? nullptr : it->second;
}

bool ModalidadeNaLista(const ItemRow &item, std::string_view lista) {
    const QString m = modalidade(item);
    while (!lista.empty()) {
        const std::size_t fim = lista.find(' ');
        const std::string_view token = lista.substr(0, fim);
        lista = fim == std::string_view::npos ? std::string_view{} : lista.substr(fim + 1);
        if (token.empty()) continue;
        const std::size_t arroba = token.find('@');
        const std::string_view codigo = token.substr(0, arroba);
        if (m != QLatin1String(codigo.data(), qsizetype(codigo.size()))) continue;
        if (arroba == std::string_view::npos) return true;
        if (banco(item) == QByteArray(token.substr(arroba + 1).data(), qsizetype(token.size() - arroba - 1)).toInt())
            return true;
    }
    return false;
}

QString ValorSemValor(const ItemRow &item) {
    const QString coluna = QStringLiteral("VALOR_BRUTO");
    if (item.isNull(coluna)) return QStringLiteral("Valor a pagar não informado! Verifique o valor do título.");
    double valor = 0;
    try {
        valor = item.number(coluna);
    } catch (const std::exception &) {
        return {}; // a value that is no number: the writing meets it where it always has
    }
    if (std::isfinite(valor)) return {};
    return QStringLiteral("Valor a pagar inválido (") + item.text(coluna) +
           QStringLiteral(")! Verifique o valor do título.");
}

QString AcrescimosOuDescontosNegativos(const ItemRow &item, double acrescimos, double descontos) {
    const auto texto = [](const char *o, double v) {
        return QString::fromUtf8(o) + QStringLiteral(" negativos (") + rtl::FormatFloat(QStringLiteral("#,##0.00"), v) +
               QStringLiteral(")! Verifique os acréscimos e os descontos do título.");
    };
    // Rounding a value of zero or more never gives a sum below zero: only a negative one is rounded.
    const auto abaixoDeZero = [](double valor) { return valor < 0 && rtl::RoundCents(valor) < 0; };
    const auto negativo = [&](const QString &coluna, double &valor) {
        try {
            valor = item.isNull(coluna) ? 0 : item.number(coluna);
        } catch (const std::exception &) {
            return false; // a value that is no number: the writing meets it where it always has
        }
        return abaixoDeZero(valor);
    };
    // Literals: the row finds each column again by where its name lives, for every item.
    static const QString acrescimosDoTitulo[] = {QStringLiteral("DESPESAS"), QStringLiteral("TAXA_BOLETO"),
                                                 QStringLiteral("VALOR_MORA"), QStringLiteral("MULTA")};
    static const QString descontosDoTitulo[] = {QStringLiteral("ABATIMENTO"), QStringLiteral("DESCONTO"),
                                                QStringLiteral("DESCONTO_DIARIO")};
    double v = 0;
    for (const QString &c : acrescimosDoTitulo)
        if (negativo(c, v)) return texto("Acréscimos", v);
    for (const QString &c : descontosDoTitulo)
        if (negativo(c, v)) return texto("Descontos", v);
    if (abaixoDeZero(acrescimos)) return texto("Acréscimos", acrescimos);
    if (abaixoDeZero(descontos)) return texto("Descontos", descontos);
    return {};
}

QString ValorAPagarNegativo(double valor) {
    return QStringLiteral("Valor a pagar negativo (") + rtl::FormatFloat(QStringLiteral("#,##0.00"), valor) +
           QStringLiteral(")! Verifique o valor do título, os acréscimos e os descontos.");
}

} // namespace kf::remittance
