/*
 * Holds the pre-check's rules as a table, each an id, a default modality list, a message and a
 * test, along with the functions that judge an item's amounts. BuscaRegra finds a rule by its id,
 * ListaModalidades turns a list's text into tokens, and ItemRegras answers whether the item's
 * modality and bank match one of them. A test gets the item, the parsed list, a variant letter and
 * the environment, and returns true when the item fails. ItemRegras remembers what it read of its
 * row, so one object must serve one item. The amount functions stand apart from the table and
 * return a null text when there is nothing to refuse.
 */
#include "remittance/checks/RegrasRemessa.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <unordered_map>

namespace kf::remittance {

namespace {

using namespace Qt::Literals::StringLiterals;
using rtl::Trim;

// The rules name their columns by literal (u""_s): a literal's characters stay where they are for
// the whole run, so that the row finds its column again by where the name lives instead of
// hashing it on every read.
QString col(const ItemRow &item, const QString &coluna) { return item.text(coluna); }
// Reads from the wrapped row; the overload lets the tests and the messages, which get the plain
// row, name columns in the same way.
QString col(const ItemRegras &item, const QString &coluna) { return item.linha.text(coluna); }
// Empty: nothing left once leading and trailing blanks are gone (what Trim takes away).
bool vazio(const ItemRegras &item, const QString &coluna) { return rtl::IsBlank(col(item, coluna)); }
// The empty text, blanks not removed.
bool textoVazio(const ItemRegras &item, const QString &coluna) { return col(item, coluna).isEmpty(); }
// Compares the modality exactly as stored, with no bank and no trimming: "03 " is not "03".
bool e(const ItemRegras &item, std::initializer_list<const char *> lista) {
    const QString &m = item.modalidade();
    for (const char *x : lista)
        if (m == QLatin1String(x)) return true;
    return false;
}

// The messages carry accents, so their bytes must be read as UTF-8 and not as Latin-1.
QString fixa(const char *texto) { return QString::fromUtf8(texto); }

// For a message that depends on nothing: both parameters stay unnamed. A message that quotes a
// column or a parameter is written out as a lambda in the table.
#define MSG(texto) [](const ItemRow &, AmbienteRegras &) { return fixa(texto); }
// Variadic, so that commas in the body do not split it into several arguments. The body may hold
// several statements but must return on each of its paths, true meaning that the item fails. The
// casts to void quiet the warnings about parameters a body does not use.
#define CHECK(...)                                                                                                     \
    [](const ItemRegras &item, const ListaModalidades &lista, char variante, AmbienteRegras &amb) -> bool {            \
        (void)item;                                                                                                    \
        (void)lista;                                                                                                   \
        (void)variante;                                                                                                \
        (void)amb;                                                                                                     \
        __VA_ARGS__                                                                                                    \
    }

// The document's number as NumeroTituloNaoNumerico tests it. "12345-6/78901" is cut to
// "12345-6/78" and becomes "12345678". One hyphen and one slash are taken out; a second one stays
// in the text and counts against it as a number.
QString numeroDocumento(const ItemRegras &item) {
    // The cut comes before the signs are removed, so they use up places: taking them out first
    // would keep digits that this test does not look at.
    QString numero = col(item, u"numero_titulo"_s).left(10);
    const qsizetype hifen = numero.indexOf(QLatin1Char('-'));
    if (hifen >= 0) numero.remove(hifen, 1);
    const qsizetype barra = numero.indexOf(QLatin1Char('/'));
    if (barra >= 0) numero.remove(barra, 1);
    return numero;
}

// A supplier whose type is not "F" counts as a company. CnpjInvalido and CpfInvalido ask this in
// opposite senses, so at most one of them can fail for an item.
bool pessoaFisica(const ItemRegras &item, AmbienteRegras &amb) {
    return amb.TipoPessoaFornecedor(item.linha.number(u"codigo_fornecedor"_s)) == QLatin1String("F");
}

// The order here does not matter to the checks, which follow the profile's table. A rule whose
// test calls naLista never fails with an empty list: BancoFornecedorVazio has no default, so a
// profile must give it one. A rule that does not call naLista, such as TipoServicoVazio, ignores
// any list it is given. Two ways of being empty are in use: vazio also refuses blanks, textoVazio
// lets them through. The ids are what the profiles name, so renaming one here without the profile
// makes Aplica raise.
const RegraRemessa kRegras[] = {
    {"TituloLiquidado", "", MSG("Título já está liquidado!"),
     CHECK(return amb.TituloLiquidado(item.linha.number(u"sequencial_titulo_pagar"_s));)},
    {"CnpjInvalido", "",
     [](const ItemRow &item, AmbienteRegras &) {
         // Quotes the number as stored, punctuation included, so that the user finds it as it was
         // typed.
         return fixa("CNPJ ") + col(item, u"cgc_fornecedor"_s) + fixa(" está inválido!");
     },
     // A blank one is the written CPF/CNPJ's refusal, which names the field.
     CHECK(return amb.ValidarCnpjCpf() && !vazio(item, u"cgc_fornecedor"_s) && !pessoaFisica(item, amb) &&
                  !amb.CnpjValido(col(item, u"cgc_fornecedor"_s));)},
    {"CpfInvalido", "",
     [](const ItemRow &item, AmbienteRegras &) {
         // The CPF is read from cgc_fornecedor as well: the column serves both kinds of supplier,
         // and the person type decides which rule judges it.
         return fixa("CPF ") + col(item, u"cgc_fornecedor"_s) + fixa(" está inválido!");
     },
     CHECK(return amb.ValidarCnpjCpf() && !vazio(item, u"cgc_fornecedor"_s) && pessoaFisica(item, amb) &&
                  !amb.CpfValido(col(item, u"cgc_fornecedor"_s));)},
    {"ModalidadeVazia", "", MSG("Modalidade de pagamento inválida ou não preenchida!"),
     CHECK(return rtl::IsBlank(item.modalidade());)},
    {"ModalidadeLancamentoVazia", "", MSG("Modalidade/Lançamento de pagamento inválida ou não preenchida!"),
     CHECK(return rtl::IsBlank(item.modalidade());)},
    {"BancoFornecedorVazio", "", MSG("Código banco fornecedor incorreto!"),
     CHECK(return item.naLista(lista) && vazio(item, u"codigo_banco_fornecedor"_s);)},
    {"AgenciaContaDigitosVazios", "",
     MSG("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"),
     CHECK(if (variante == 'H') {
         // For this variant the modalities are fixed here and the list is not consulted. An agency
         // of blanks passes in this first case, which asks only for a text that is not empty, and
         // fails in the modality 03 case below, which trims it.
         if (e(item, {"01", "30", "31"}) && item.banco() == 399)
             return textoVazio(item, u"codigo_agencia_fornecedor"_s) || vazio(item, u"conta_corrente"_s) ||
                    textoVazio(item, u"digito_conta_corrente"_s);
         // The modality 03 case trims the agency as it trims the account; only the digit is the empty text.
         if (e(item, {"03"}))
             return vazio(item, u"codigo_agencia_fornecedor"_s) || vazio(item, u"conta_corrente"_s) ||
                    textoVazio(item, u"digito_conta_corrente"_s);
         // Reached by the other modalities, and by 01, 30 and 31 when the supplier's bank is not
         // 399: the variant asks nothing of them.
         return false;
     } return item.naLista(lista) &&
           (vazio(item, u"codigo_agencia_fornecedor"_s) || vazio(item, u"digito_agencia_fornecedor"_s) ||
            vazio(item, u"conta_corrente"_s) || vazio(item, u"digito_conta_corrente"_s));)},
    {"AgenciaDigitoVazios", "02", MSG("Verifique a Agencia e dígito da Agência!"),
     CHECK(return item.naLista(lista) &&
                  (vazio(item, u"codigo_agencia_fornecedor"_s) ||
                   (variante != 'H' && vazio(item, u"digito_agencia_fornecedor"_s)));)},
    {"AgenciaContaDigitoContaVazios", "", MSG("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"),
     CHECK(return item.naLista(lista) &&
                  (vazio(item, u"codigo_agencia_fornecedor"_s) || vazio(item, u"conta_corrente"_s) ||
                   vazio(item, u"digito_conta_corrente"_s));)},
    {"CarteiraZeroBradesco", "31@237",
     MSG("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"),
     CHECK(return item.naLista(lista) && vazio(item, u"carteira"_s);)},
    {"CarteiraZeroHsbc", "30@399 31@399",
     MSG("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"),
     CHECK(return item.naLista(lista) && vazio(item, u"carteira"_s);)},
    {"NossoNumeroZero", "31@237",
     MSG("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"),
     CHECK(if (variante == 'H') {
         // Starts at 0 and is trusted only together with the result of the conversion below, so an
         // empty or non-numeric finalidade_doc counts as different from 50.
         double finalidade = 0;
         const bool numerica = rtl::TryStrToFloat(col(item, u"finalidade_doc"_s), finalidade);
         // Modality 03 at bank 399 needs nosso_numero unless finalidade_doc is the number 50. With
         // "50" the rule passes; with "20" or an empty text, a blank nosso_numero fails.
         return e(item, {"03"}) && item.banco() == 399 && !(numerica && finalidade == 50) &&
                vazio(item, u"nosso_numero"_s);
     } return item.naLista(lista) && vazio(item, u"nosso_numero"_s);)},
    {"NumeroTituloNaoNumerico", "01",
     MSG("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"),
     CHECK(if (!item.naLista(lista)) return false;
           double numero = 0;
           const QString tipo = col(item, u"tipo_documento"_s);
           return (tipo == QLatin1String("01") || tipo == QLatin1String("03")) &&
                  !rtl::TryStrToFloat(numeroDocumento(item), numero);)},
    {"CodigoBarrasIncompleto", "31",
     MSG("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"),
     CHECK(if (!item.naLista(lista)) return false;
           const QString campo = col(item, u"CODIGO_BANCO_FORNECEDOR"_s) == QLatin1String("237")
                                     ? u"nosso_numero"_s
                                     : u"campo_livre"_s;
           return Trim(col(item, campo)).size() <= 4 || vazio(item, u"DIGITO_CODIGO_BARRA"_s) ||
                  vazio(item, u"CODIGO_INDICE"_s);)},
    {"FatorVencimentoZero", "31",
     MSG("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"),
     CHECK(return item.naLista(lista) && vazio(item, u"fator_vencimento"_s);)},
    {"CartaoSalarioForaDeSalarios", "04",
     MSG("Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!"),
     CHECK(return item.naLista(lista) && col(item, u"finalidade_doc"_s) != QLatin1String("30");)},
    {"PoupancaEmPagamentoFornecedor", "05",
     MSG("Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!"),
     CHECK(return item.naLista(lista) && col(item, u"finalidade_doc"_s) == QLatin1String("20");)},
    {"TituloBBForaDeDiversos", "30 31",
     MSG("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!"),
     CHECK(return item.naLista(lista) && col(item, u"finalidade_doc"_s) != QLatin1String("98");)},
    {"TituloBBSemCampoLivre", "30 31",
     MSG("Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!"),
     CHECK(return item.naLista(lista) && col(item, u"finalidade_doc"_s) == QLatin1String("98") &&
                  textoVazio(item, u"CAMPO_LIVRE"_s);)},
    {"ChequeAdministrativoSemFilial", "073",
     MSG("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"),
     CHECK(return item.naLista(lista) && textoVazio(item, u"codigo_filial"_s);)},
    {"TipoServicoVazio", "",
     MSG("\"Tipo de Serviço\" inválido ou não preenchido!"), CHECK(return vazio(item, u"finalidade_doc"_s);)},
    {"PagamentoSemLinhaDigitavel", "", MSG("\"Pagamento\" obriga que seja informado a linha digitável do boleto!"),
     CHECK(const QString m = Trim(item.modalidade());
           return (m == QLatin1String("13") || m == QLatin1String("19") || m == QLatin1String("28")) &&
                  vazio(item, u"linha_digitavel_boleto"_s);)},
    {"BancoFavorecidoNaoUnibanco", "02 03 04",
     [](const ItemRow &item, AmbienteRegras &) {
         // The modality's description comes from the item's row; the bank in the text is fixed,
         // and must stay the one the test below compares with.
         return fixa("Para esta modalidade ") + col(item, u"descricao_modalidade"_s) +
                fixa(" o banco do favorecido deve ser 409-Unibanco!");
     },
     CHECK(return item.naLista(lista) && item.banco() != 409;)},
    {"DocTedSemCamara", "02",
     [](const ItemRow &item, AmbienteRegras &) {
         // The test below accepts a CODIGO_COMPENSACAO that reads as the integer 5 or 7. An empty
         // or non-numeric one fails like any other number.
         return fixa("Para esta modalidade ") + col(item, u"descricao_modalidade"_s) +
                fixa(" deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!");
     },
     CHECK(int camara = 0;
           const bool inteiro = rtl::TryStrToInt(col(item, u"CODIGO_COMPENSACAO"_s), camara);
           return item.naLista(lista) && !(inteiro && (camara == 5 || camara == 7));)},
    {"NumeroOcVazio", "03",
     MSG("É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!"),
     CHECK(return item.naLista(lista) &&
                  (vazio(item, u"numero_titulo_banco"_s) ||
                   col(item, u"numero_titulo_banco"_s) == QLatin1String("."));)},
    {"CobrancaSemNossoNumero", "30 31", MSG("É necessário informar o \"Nosso Número\" na modalidade de pagamento!"),
     CHECK(return item.naLista(lista) &&
                  (vazio(item, u"nosso_numero"_s) || col(item, u"nosso_numero"_s) == QLatin1String("."));)},
    {"CobrancaSemRegistro", "30",
     MSG("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!"),
     CHECK(return item.naLista(lista) && col(item, u"campo_livre"_s).startsWith(QLatin1Char('5'));)},
    {"CobrancaSemCampoLivre", "30",
     MSG("É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!"),
     CHECK(return item.naLista(lista) && textoVazio(item, u"campo_livre"_s);)},
    {"BoletoSemBancoFavorecido", "31",
     MSG("É necessário informar o \"Código Banco Favorecido\" na modalidade de pagamento!"),
     CHECK(return item.naLista(lista) && vazio(item, u"codigo_banco_fornecedor"_s);)},
    {"BoletoSemDigitoCodigoBarra", "31",
     MSG("É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!"),
     CHECK(return item.naLista(lista) && vazio(item, u"digito_codigo_barra"_s);)},
    {"BoletoSemFatorVencimento", "31",
     MSG("É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento!"),
     CHECK(return item.naLista(lista) && vazio(item, u"fator_vencimento"_s);)},
    {"BoletoSemCampoLivre", "31", MSG("É necessário informar o \"Campo Livre\" na modalidade de pagamento!"),
     CHECK(return item.naLista(lista) && vazio(item, u"campo_livre"_s);)},
    {"BoletoSemValorDocumento", "31", MSG("É necessário informar o \"Valor Documento\" na modalidade de pagamento!"),
     CHECK(return item.naLista(lista) && vazio(item, u"valor_documento"_s);)},
    {"VersaoOuDensidadeVazia", "",
     [](const ItemRow &, AmbienteRegras &amb) {
         // The bank's code is taken from the same parameter row that the test reads, and not from
         // the item, whose bank is the supplier's.
         return fixa("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                     "corretamente no Cadastro do Banco ") +
                amb.Parametro().text(u"codigo_banco"_s);
     },
     CHECK(const ItemRow &p = amb.Parametro();
           return p.text(u"VERSAO_LEIAUTE_ARQUIVO_PAGFOR"_s).isEmpty() ||
                  p.text(u"DENSIDADE_GRAVACAO_PAGFOR"_s).isEmpty();)},
};

#undef MSG
#undef CHECK

} // namespace

// A view of the static table, valid for the whole run and not to be freed.
std::span<const RegraRemessa> RegrasRemessa() { return kRegras; }

// Null for an id that is not in the table; the caller must test for it. Ids match exactly,
// capitals included.
const RegraRemessa *BuscaRegra(std::string_view id) {
    // Asked for every rule of every item: the ids are indexed once.
    static const std::unordered_map<std::string_view, const RegraRemessa *> indice = [] {
        // The keys are views of the ids in kRegras and the values point at its entries. Neither is
        // copied, which holds because the table is constant and lasts as long as the index.
        std::unordered_map<std::string_view, const RegraRemessa *> m;
        // emplace keeps the first entry of a repeated id: a second rule under the same id would
        // stay in the table and never be found here.
        for (const RegraRemessa &r : kRegras) m.emplace(r.id, &r);
        return m;
    }();
    const auto it = indice.find(id);
    return it == indice.end() ? nullptr : it->second;
}

// Splits the list at blanks and each token at its "@". "31@237 01 05" gives 31 with bank 237, then
// 01 and 05 with no bank asked. An empty list gives no tokens, and naLista then answers false for
// any item.
ListaModalidades::ListaModalidades(std::string_view lista) {
    while (!lista.empty()) {
        const std::size_t fim = lista.find(' ');
        // For the last token fim is npos, and substr takes all that is left; the next line then
        // empties the list, which ends the loop.
        const std::string_view token = lista.substr(0, fim);
        lista = fim == std::string_view::npos ? std::string_view{} : lista.substr(fim + 1);
        // Two blanks in a row, or one at the start, leave an empty token. Kept, it would match an
        // item whose modality is empty.
        if (token.empty()) continue;
        const std::size_t arroba = token.find('@');
        const std::string_view codigo = token.substr(0, arroba);
        // The code is copied into a QString, so the tokens do not depend on the list's text after
        // the constructor. The bank starts at 0 and is read only when there was an "@"; one that
        // is not a number stays 0, the value banco() gives an item without a readable bank.
        Token t{QString::fromLatin1(codigo.data(), qsizetype(codigo.size())), arroba != std::string_view::npos, 0};
        if (t.comBanco)
            t.banco = QByteArray(token.substr(arroba + 1).data(), qsizetype(token.size() - arroba - 1)).toInt();
        m_tokens.push_back(std::move(t));
    }
}

// Reads the column on the first call and keeps the text, even an empty one. The reference belongs
// to this object and must not outlive it, and a change in the row after the first call is not
// seen.
const QString &ItemRegras::modalidade() const {
    if (!m_modalidade) m_modalidade = linha.text(QStringLiteral("modalidade_pagamento"));
    return *m_modalidade;
}

// The supplier's bank as a number, read once: " 237 " gives 237, and a blank or non-numeric text
// gives 0. The 0 is kept as well, so a failed conversion is not tried again for each rule.
int ItemRegras::banco() const {
    if (!m_banco) {
        int b = 0;
        m_banco = rtl::TryStrToInt(Trim(linha.text(QStringLiteral("codigo_banco_fornecedor"))), b) ? b : 0;
    }
    return *m_banco;
}

// True at the first token that matches both the modality and, where the token names one, the bank.
bool ItemRegras::naLista(const ListaModalidades &lista) const {
    for (const ListaModalidades::Token &t : lista.m_tokens) {
        if (modalidade() != t.codigo) continue;
        // A wrong bank does not end the search, since a later token may hold the same code.
        // banco() is asked only for a token whose code has matched and that names a bank, so most
        // lists never convert it.
        if (!t.comBanco || banco() == t.banco) return true;
    }
    return false;
}

// For a single question: the wrapper and the parsed list live for this call. Code that asks about
// many items or lists should keep its own ListaModalidades.
bool ModalidadeNaLista(const ItemRow &item, std::string_view lista) {
    return ItemRegras(item).naLista(ListaModalidades(lista));
}

// Refuses an amount that was not given or is not finite. A stored 0 is neither and passes, as does
// a negative one, which other checks refuse.
QString ValorSemValor(const ItemRow &item) {
    const QString coluna = QStringLiteral("VALOR_BRUTO");
    double valor = 0;
    try {
        // The column's name is kept in a variable because it may be asked for three times: as a
        // number, for null and, in the message, as text.
        valor = item.number(coluna);
    } catch (const std::exception &) {
        return {}; // a value that is no number: the writing meets it where it always has
    }
    // Null reads as 0 without raising, so only a 0 asks whether it was null.
    if (valor == 0 && item.isNull(coluna))
        return QStringLiteral("Valor a pagar não informado! Verifique o valor do título.");
    // A NaN or an infinity converts without raising, so it gets past the catch and has to be
    // stopped here, before it enters a sum.
    if (std::isfinite(valor)) return {};
    return QStringLiteral("Valor a pagar inválido (") + item.text(coluna) +
           QStringLiteral(")! Verifique o valor do título.");
}

// Each part is judged before the totals, because a negative part can hide in a positive sum:
// DESPESAS of -10 with MULTA of 30 adds up to 20, yet the item is refused with the -10 in its
// message. The first negative value found is the one reported, additions before discounts.
QString AcrescimosOuDescontosNegativos(const ItemRow &item, double acrescimos, double descontos) {
    const auto texto = [](const char *o, double v) {
        return QString::fromUtf8(o) + QStringLiteral(" negativos (") + rtl::FormatFloat(QStringLiteral("#,##0.00"), v) +
               QStringLiteral(")! Verifique os acréscimos e os descontos do título.");
    };
    // Rounding a value of zero or more never gives a sum below zero: only a negative one is rounded.
    const auto abaixoDeZero = [](double valor) { return valor < 0 && rtl::RoundCents(valor) < 0; };
    // Puts the column's number in valor for the message and tells whether it is negative to the
    // cent: -0.004 rounds to zero and passes, -0.006 rounds to -0.01 and is refused.
    const auto negativo = [&](const QString &coluna, double &valor) {
        try {
            // Null reads as 0 without raising.
            valor = item.number(coluna);
        } catch (const std::exception &) {
            return false; // a value that is no number: the writing meets it where it always has
        }
        return abaixoDeZero(valor);
    };
    // Literals: the row finds each column again by where its name lives, for every item.
    static const QString acrescimosDoTitulo[] = {QStringLiteral("DESPESAS"), QStringLiteral("TAXA_BOLETO"),
                                                 QStringLiteral("VALOR_MORA"), QStringLiteral("MULTA")};
    // Kept apart from the additions because the message names the group. The static arrays are
    // built once, on the first call.
    static const QString descontosDoTitulo[] = {QStringLiteral("ABATIMENTO"), QStringLiteral("DESCONTO"),
                                                QStringLiteral("DESCONTO_DIARIO")};
    // Receives each column's number in turn, so that the message shows the value that was refused.
    double v = 0;
    for (const QString &c : acrescimosDoTitulo)
        if (negativo(c, v)) return texto("Acréscimos", v);
    for (const QString &c : descontosDoTitulo)
        if (negativo(c, v)) return texto("Descontos", v);
    // Reached when no single column was negative. The totals come from the caller and may hold
    // more than the sum of these columns, so they are judged for themselves, with the same
    // rounding.
    if (abaixoDeZero(acrescimos)) return texto("Acréscimos", acrescimos);
    if (abaixoDeZero(descontos)) return texto("Descontos", descontos);
    return {};
}

// Words the refusal and decides nothing: the caller has already found the value negative. The
// pattern groups the thousands and shows two decimals.
QString ValorAPagarNegativo(double valor) {
    return QStringLiteral("Valor a pagar negativo (") + rtl::FormatFloat(QStringLiteral("#,##0.00"), valor) +
           QStringLiteral(")! Verifique o valor do título, os acréscimos e os descontos.");
}

} // namespace kf::remittance
