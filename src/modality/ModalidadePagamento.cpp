/*
 * Holds the fixed tables for a payment modality row and the lookups over them: the columns with
 * their type and group, and the lists pairing a stored code with its caption. A caller takes a
 * list from an accessor in listas, or by bank number from TipoContribuinteDoBanco, and hands it
 * with a stored value to Legenda to get the caption; Coluna searches both column tables by name.
 * The same code can mean different things in two lists, so the list has to be chosen before a code
 * is read. The tables are constexpr and unnamed-namespace private, so nothing needs setting up and
 * no call order applies.
 */
#include "modality/ModalidadePagamento.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace kf::modality {

namespace {

using T = TipoColuna;
using G = GrupoColuna;

// ColunasModalidade hands these out in this order. The type decides how a value survives: a code
// such as "018" keeps its leading zero only as text, while TIPO_CONTRIBUINTE can be a number
// because its lists use plain single digits. Names must stay unique regardless of case, since
// Coluna ignores case and returns the first match.
constexpr ColunaModalidade kColunas[] = {
    {"ID_TITULO_PAGAR_MODALIDADE", T::Numero, G::Chave},
    {"SEQUENCIAL_TITULO_PAGAR", T::Numero, G::Chave},
    {"VALOR", T::Numero, G::Chave},
    {"CODIGO_BANCO_MODALIDADE", T::Numero, G::BancoPagador},
    {"MODALIDADE_PAGAMENTO", T::Texto, G::BancoPagador},
    {"DESCRICAO_MODALIDADE", T::Texto, G::BancoPagador},
    {"CODIGO_COMPENSACAO", T::Texto, G::BancoPagador},
    {"FINALIDADE_DOC", T::Texto, G::BancoPagador},
    {"COMP_TIPO_SERVICO", T::Texto, G::BancoPagador},
    {"FINALIDADE_TED", T::Texto, G::BancoPagador},
    {"INDICATIVO_FORMA_PAGAMENTO", T::Texto, G::BancoPagador},
    {"HORA_CONSULTA_SALDO", T::Hora, G::BancoPagador},
    {"CODIGO_INDICE", T::Numero, G::BancoPagador}, // set to 1 on every new row
    {"RAZAO_SOCIAL_FAVORECIDO", T::Texto, G::Favorecido},
    {"TIPO_PESSOA_FAVORECIDO", T::Texto, G::Favorecido},
    {"CNPJ_CPF_FAVORECIDO", T::Texto, G::Favorecido},
    {"CODIGO_BANCO_FORNECEDOR", T::Numero, G::Favorecido},
    {"CODIGO_AGENCIA_FORNECEDOR", T::Texto, G::Favorecido},
    {"DIGITO_AGENCIA_FORNECEDOR", T::Texto, G::Favorecido},
    {"CONTA_CORRENTE_FORNECEDOR", T::Texto, G::Favorecido},
    {"DIGITO_CONTA_FORNECEDOR", T::Texto, G::Favorecido},
    {"TIPO_CONTA", T::Texto, G::Favorecido},
    {"CODIGO_FILIAL", T::Texto, G::Favorecido},
    {"TIPO_DOCUMENTO", T::Texto, G::Documento},
    {"CAMPO_LIVRE", T::Texto, G::Documento},
    {"INSTRUCAO", T::Texto, G::Documento},
    {"ID_TIPO_CODBAR", T::Numero, G::Boleto},
    {"CODIGO_BARRA_BOLETO", T::Texto, G::Boleto},
    {"LINHA_DIGITAVEL_BOLETO", T::Texto, G::Boleto},
    {"CODIGO_BANCO", T::Texto, G::Boleto},
    {"MOEDA", T::Texto, G::Boleto},
    {"DIGITO_CODIGO_BARRA", T::Texto, G::Boleto},
    {"FATOR_VENCIMENTO", T::Texto, G::Boleto},
    {"VALOR_DOCUMENTO", T::Numero, G::Boleto},
    {"CARTEIRA", T::Texto, G::Boleto},
    {"NOSSO_NUMERO", T::Texto, G::Boleto},
    {"CODIGO_EMPRESA_LOCAL", T::Texto, G::Boleto},
    {"DATA_VENCIMENTO_BOLETO", T::Data, G::Boleto},
    {"DATA_PAGAMENTO_BOLETO", T::Data, G::Boleto},
    {"CODIGO_RASTREAMENTO", T::Texto, G::Boleto},
    {"RECONHECIMENTO_DIVIDA", T::Texto, G::Boleto},
    {"CODIGO_MOTIVO_ALEGACAO", T::Texto, G::Boleto},
    {"TIPO_CONTRIBUINTE", T::Numero, G::Tributo},
    {"ID_CONTRIBUINTE", T::Texto, G::Tributo},
    {"NOME_CONTRIBUINTE", T::Texto, G::Tributo},
    {"CODIGO_RECEITA_TRIBUTO", T::Texto, G::Tributo},
    {"NUMERO_REFERENCIA_TRIBUTO", T::Texto, G::Tributo},
    {"EXERCICIO", T::Texto, G::Tributo},
    {"NUMERO_PARCELA_NOTIFICACAO", T::Texto, G::Tributo},
    {"VALOR_RECEITA_BRUTA_ACUMULADA", T::Numero, G::Tributo},
    {"VALOR_OUTRAS_ENTIDADES", T::Numero, G::Tributo},
    {"VALOR_HONORARIO", T::Numero, G::Tributo},
    {"INSCRICAO_ESTADUAL", T::Texto, G::Tributo},
    {"CODIGO_DIVIDA_ATIVA", T::Texto, G::Tributo},
    {"ID_PARAMETRO_PAGAMENTO_INSS", T::Numero, G::Tributo},
    {"RENAVAM", T::Texto, G::Tributo},
    {"NOVO_RENAVAM", T::Texto, G::Tributo},
    {"UNIDADE_FEDERATIVA", T::Texto, G::Tributo},
    {"CODIGO_MUNICIPIO", T::Texto, G::Tributo},
    {"PLACA", T::Texto, G::Tributo},
    {"PAGAMENTO_FGTS", T::Numero, G::Tributo},
    {"ID_FGTS", T::Texto, G::Tributo},
    {"NUMERO_LACRE_CONECT_SOCIAL", T::Texto, G::Tributo},
    {"DIGITO_LACRE_CONECT_SOCIAL", T::Texto, G::Tributo},
    {"TIPO_CHAVE", T::Texto, G::Pix},
    {"CHAVE_PIX", T::Memo, G::Pix},
    {"PIX_QRCODE", T::Memo, G::Pix},
    {"RAZAO_SOCIAL_PAGADOR", T::Texto, G::PagadorSacador},
    {"TIPO_PESSOA_PAGADOR", T::Texto, G::PagadorSacador},
    {"CNPJ_CPF_PAGADOR", T::Texto, G::PagadorSacador},
    {"RAZAO_SOCIAL_SACADOR", T::Texto, G::PagadorSacador},
    {"TIPO_PESSOA_SACADOR", T::Texto, G::PagadorSacador},
    {"CNPJ_CPF_SACADOR", T::Texto, G::PagadorSacador},
};

// Kept apart from kColunas so that code walking ColunasModalidade does not meet these columns.
// Coluna still finds them, after the stored ones, and its result does not tell which table it came
// from; an entry holds just name, type and group.
constexpr ColunaModalidade kCalculadas[] = {
    {"BANCO_CREDITO", T::Texto, G::Favorecido},
    {"BANCO_MODALIDADE", T::Texto, G::BancoPagador},
    {"LEIAUTE_PAGFOR", T::Texto, G::BancoPagador},
    {"CODIGO_PARAMETRO_PAG_INSS", T::Texto, G::Tributo},
    {"DESCRICAO_PARAMETRO_PAG_INSS", T::Texto, G::Tributo},
    {"VALOR_TOTAL_LIQUIDADO", T::Numero, G::Chave},
    {"VALOR_TOTAL_REJEITADO", T::Numero, G::Chave},
    {"VALOR_TOTAL_LANCADO", T::Numero, G::Chave},
    {"LINHA_DIGITAVEL_BLOCO1", T::Texto, G::Boleto},
    {"LINHA_DIGITAVEL_BLOCO2", T::Texto, G::Boleto},
    {"LINHA_DIGITAVEL_BLOCO3", T::Texto, G::Boleto},
    {"LINHA_DIGITAVEL_BLOCO4", T::Texto, G::Boleto},
};

// Account type codes are not interchangeable between the lists below: savings is "2" here, "02" or
// "12" in kTipoContaDoc, "03" in kTipoContaPix and "PP" in kTipoContaSantander.
constexpr ItemValor kTipoContaBradescoHsbc[] = {{"1", "1 - Conta Corrente"}, {"2", "2 - Poupança"}};
// The first digit separates individual (0) from joint (1) accounts and the second gives the kind,
// so "02" is an individual savings account and "12" a joint one.
constexpr ItemValor kTipoContaDoc[] = {
    {"01", "Conta Corrente Individual"},
    {"02", "Conta Poupança Individual"},
    {"03", "Cota Depósito judicial/Dep. consignação Individual"},
    {"11", "Conta Corrente Conjunta"},
    {"12", "Conta Poupança Conjunta"},
    {"13", "Conta depósito judicial/Dep. consignação conjunta"},
};
// "02" is a payment account here but individual savings in kTipoContaDoc, so a row that moves
// between DOC and PIX needs its code chosen again.
constexpr ItemValor kTipoContaPix[] = {{"01", "Conta Corrente"}, {"02", "Conta Pagamento"}, {"03", "Conta Poupança"}};
// The stored value is the letter pair; the 1 and 2 belong to the caption alone. Looking up "1" in
// this list finds nothing.
constexpr ItemValor kTipoContaSantander[] = {{"CC", "1 - Conta Corrente"}, {"PP", "2 - Poupança"}};
constexpr ItemValor kCompensacaoDocTed[] = {{"700", "DOC"}, {"018", "TED"}};
constexpr ItemValor kCompensacaoUnibanco[] = {{"5", "DOC"}, {"7", "TED"}, {"8", "TED Especial"}};
// Splits TED by clearing route: "018" is CIP, "810" is STR and "888" leaves either open. "018" and
// "700" keep the codes they have in kCompensacaoDocTed, but the caption of "018" is more specific
// here.
constexpr ItemValor kCompensacaoSantander[] = {
    {"018", "TED CIP"}, {"810", "TED STR"}, {"700", "DOC"}, {"888", "TED CIP ou STR"}};
// kCompensacaoDocTed plus PIX. The two shared codes read the same under both lists; "009" has a
// caption in this one alone.
constexpr ItemValor kCompensacaoBanrisul[] = {{"700", "DOC"}, {"018", "TED"}, {"009", "PIX"}};
constexpr ItemValor kCompensacaoSafra[] = {{"01", "DOC"}, {"02", "TED"}, {"03", "CC"}};
// Differs from kTipoContribuinteCpf1 in the first two codes only: "1" is CNPJ here and CPF there.
// There is no "5", so from "6" on a code is not its position plus one.
constexpr ItemValor kTipoContribuinteCnpj1[] = {
    {"1", "CNPJ"},         {"2", "CPF"},    {"3", "NIT / PIS / PASEP"}, {"4", "CEI"}, {"6", "NB"},
    {"7", "Nº do Título"}, {"8", "DEBCAD"}, {"9", "REFERÊNCIA"},
};
// CNPJ stays at the top although its code is "2", which keeps the captions in the same order as in
// kTipoContribuinteCnpj1. Code must therefore go by the value and not by the position: position 0
// gives "2".
constexpr ItemValor kTipoContribuinteCpf1[] = {
    {"2", "CNPJ"},         {"1", "CPF"},    {"3", "NIT / PIS / PASEP"}, {"4", "CEI"}, {"6", "NB"},
    {"7", "Nº do Título"}, {"8", "DEBCAD"}, {"9", "REFERÊNCIA"},
};
constexpr ItemValor kTipoDocumentoBradesco[] = {
    {"01", "01- Nota Fiscal / Fatura"}, {"02", "02 - Fatura"}, {"03", "03 - Nota Fiscal"},
    {"04", "04 - Duplicata"},           {"05", "05 - Outros"},
};
constexpr ItemValor kTipoDocumentoSafra[] = {
    {"DUP", "Duplicata"}, {"NF", "Nota Fiscal"}, {"REC", "Recibo"},          {"NFF", "NFF"},
    {"BLQ", "Bloqueto"},  {"OUT", "Outros"},     {"NP", "Nota Promissória"},
};
constexpr ItemValor kCampoLivreDoc[] = {{"C", "C (Outra Titularidade)"}, {"D", "D (Mesma Titularidade)"}};
// The two single-payment options take codes 1 and 2, so instalment n is stored as n + 2: "Parcela
// Nº 3" is "5" and the last, Nº 6, is "8".
constexpr ItemValor kParcelaReal[] = {
    {"1", "Parcela Única com Desconto"},
    {"2", "Parcela Única sem Desconto"},
    {"3", "Parcela Nº 1"},
    {"4", "Parcela Nº 2"},
    {"5", "Parcela Nº 3"},
    {"6", "Parcela Nº 4"},
    {"7", "Parcela Nº 5"},
    {"8", "Parcela Nº 6"},
};
// The codes of kParcelaReal with the same meaning, plus "0" for DPVAT. The "0" sits last, at
// position 8, so a position cannot be turned into a code by adding one.
constexpr ItemValor kParcelaComDpvat[] = {
    {"1", "Parcela Única com Desconto"},
    {"2", "Parcela Única sem Desconto"},
    {"3", "Parcela Nº 1"},
    {"4", "Parcela Nº 2"},
    {"5", "Parcela Nº 3"},
    {"6", "Parcela Nº 4"},
    {"7", "Parcela Nº 5"},
    {"8", "Parcela Nº 6"},
    {"0", "Pagamento de DPVAT"},
};
constexpr ItemValor kIndicativoFormaPagamento[] = {
    {"01", "Débito em Conta Corrente"}, {"02", "Débito Empréstimo/Financiamento"}, {"03", "Débito Cartão de Crédito"}};
constexpr ItemValor kOcorrenciaSafra[] = {
    {"01", "Inclusão"},    {"02", "Alteração"}, {"03", "Exclusão"},
    {"04", "Autorização"}, {"05", "Bloqueio"},  {"06", "Desbloqueio"},
};
constexpr ItemValor kTipoPessoa[] = {{"F", "Física"}, {"J", "Jurídica"}};
constexpr ItemValor kLayoutCodigoBarra[] = {{"0", "Código de Barra"}, {"1", "Linha Digitável"}};
constexpr ItemValor kTipoChave[] = {
    {"01", "Telefone"}, {"02", "E-mail"}, {"03", "CPF/CNPJ"}, {"04", "Chave Aleatória"}};
// Adds "05", bank details instead of a key, to kTipoChave. Reading "05" through kTipoChave gives
// an empty caption.
constexpr ItemValor kTipoChaveBanrisul[] = {
    {"01", "Telefone"}, {"02", "E-mail"}, {"03", "CPF/CNPJ"}, {"04", "Chave Aleatória"}, {"05", "Dados Bancários"}};
// Codes below 10 have no leading zero, unlike kFinalidadeBradesco240: "1" is found here and "01"
// there. The meanings part too: "13" is alimony here but "Outros" there, while this list keeps
// "Outros" at "99".
constexpr ItemValor kFinalidadeDocBradesco[] = {
    {"1", "Crédito em Conta Corrente"},
    {"2", "Pagamento de Aluguel/Condomínios"},
    {"3", "Pagamento de Duplicatas/Títulos"},
    {"4", "Pagamento de Dividendos"},
    {"5", "Pagamento de Mensalidades Escolares"},
    {"6", "Pagamento de Salários"},
    {"7", "Pagamento de Fornec/Honor."},
    {"8", "Operações de Câmbio/Fundos/Bolsa Valores"},
    {"9", "Repasse Arrec./Pagto Tributos"},
    {"10", "Transferência Internac. em Reais"},
    {"11", "DOC/TED para Poupança"},
    {"12", "DOC/TED para Depósito Judicial"},
    {"13", "Pensão Alimentícia"},
    {"14", "Restituição de Imposto de Renda"},
    {"99", "Outros"},
};
// Two codes of kFinalidadeDocBradesco with the same meaning; the caption of "12" names DOC alone
// instead of DOC/TED.
constexpr ItemValor kFinalidadeDocTitulo[] = {{"1", "Crédito em Conta Corrente"}, {"12", "DOC para Depósito Judicial"}};
// The salary group, 30 to 33 and 39, follows 95, so the list is not sorted by code. Legenda scans
// from the start and does not depend on the order; a binary search would.
constexpr ItemValor kFinalidadeHsbc[] = {
    {"10", "Pagamento de Dividendos"},
    {"20", "Pagamento de Fornecedores"},
    {"22", "Paramento de Tributos de Impostos"},
    {"34", "Pagamento de Empréstimos"},
    {"36", "Pagamento de Comissões"},
    {"40", "Pagamento de Lojistas"},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"61", "Pag. Adiantamento/Acerto despesa de Viagens"},
    {"62", "Reembolso de Despesas"},
    {"70", "Reembolso Autorizado"},
    {"90", "Pagamento de Benefícios (Complementação Aposentaria/Pensão)"},
    {"91", "Pagamento Assistência Médica/Odontológica"},
    {"92", "Pagamento PIS/PASEP"},
    {"95", "Pagamento da Guia da Previdência Social"},
    {"30", "Pagamento Salário"},
    {"31", "Pagamento Adiantamento Salário"},
    {"32", "Pagamento Décimo Terceiro"},
    {"33", "Pagamento de Férias"},
    {"39", "Pagamento Aposentadoria/Outras"},
};
constexpr ItemValor kFinalidadeCreditoBB[] = {
    {"20", "Pagamento Fornecedor"},
    {"30", "Pagamento Salários"},
    {"50", "Pagamento Sinistros Segurados"},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"70", "Pagamento Autorizado"},
    {"75", "Pagamento Credenciados"},
    {"80", "Pagto Representantes/Vendedores Autorizados"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamento Diversos"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
};
// These four codes also stand in kFinalidadeCreditoReal with identical captions.
// kFinalidadeCreditoBB has no "14", so a tax query would show no caption there.
constexpr ItemValor kFinalidadeBoletoTributo[] = {
    {"14", "Consulta de Tributos a pagar"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"},
};
constexpr ItemValor kFinalidadeCreditoReal[] = {
    {"03", "Bloqueto Eletrônico"},
    {"10", "Pagamento Dividendos"},
    {"14", "Consulta de Tributos a pagar"},
    {"20", "Pagamento Fornecedor"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
    {"29", "Alegação do Sacado"},
    {"30", "Pagamento Salários"},
    {"50", "Pagamento Sinistros Segurados"},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"70", "Pagamento Autorizado"},
    {"75", "Pagamento Credenciados"},
    {"80", "Pagamento Representantes/Vendedores Autorizados"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"},
};
// Has the codes of kFinalidadeCreditoReal except "30", salaries. A row holding "30" gets an empty
// caption from this list.
constexpr ItemValor kFinalidadeCreditoSantander[] = {
    {"03", "Bloqueto Eletrônico"},
    {"10", "Pagamento Dividendos"},
    {"14", "Consulta de Tributos a Pagar"},
    {"20", "Pagamento Fornecedor"},
    {"22", "Pagamento de Contas, Tributos e Impostos"},
    {"29", "Alegação do Sacado"},
    {"50", "Pagamento Sinistros Segurados"},
    {"60", "Pagamento Despesas Viajante em Trânsito"},
    {"70", "Pagamento Autorizado"},
    {"75", "Pagamento Credenciados"},
    {"80", "Pagamento Representantes/Vendedores"},
    {"90", "Pagamento Benefícios"},
    {"98", "Pagamentos Diversos"},
};
constexpr ItemValor kFinalidadeCreditoUnibanco[] = {
    {"1", "Pagamento Salários"}, {"2", "Pagamento de Fornecedores"}, {"3", "Pagamento de Terceiros"}, {"4", "Seviços"},
    {"7", "Ordem de Pagamento"}, {"8", "Cheque Administrativo"},
};
constexpr ItemValor kFinalidadeItau[] = {
    {"10", "Dividendos"},
    {"15", "Debêntures"},
    {"20", "Fornecedores"},
    {"22", "Tributos"},
    {"30", "Salários"},
    {"40", "Fundos De Investimentos"},
    {"50", "Sinistros De Seguros"},
    {"60", "Despesas Viajante Em Trânsito"},
    {"80", "Representantes Autorizados"},
    {"90", "Benefícios"},
    {"98", "Diversos"},
};
// The codes are all in kFinalidadeItau, but some captions are worded differently: "20" is
// "Pagamento Fornecedores" here and "Fornecedores" there.
constexpr ItemValor kFinalidadeBoletoItau[] = {
    {"20", "Pagamento Fornecedores"}, {"98", "Pagamentos Diversos"}, {"22", "Tributos"}};
constexpr ItemValor kFinalidadeTributoItau[] = {
    {"22", "Pagamento de Tributos"}, {"90", "Pagamento Benefícios"}, {"98", "Pagamentos Diversos"}};
// Codes are two digits wide and jump from "13" to "16". kFinalidadePixSofisa is built from this
// table, so an entry added here appears there too, and the first entry has to remain "01", because
// its caption is replaced by position.
constexpr ItemValor kFinalidadeBradesco240[] = {
    {"01", "Crédito em Conta"},
    {"02", "Pagamento de Aluguel/Condomínio"},
    {"03", "Pagamento de Duplicata/Títulos"},
    {"04", "Pagamento de Dividendos"},
    {"05", "Pagamento de Mensalidade Escolar"},
    {"06", "Pagamento de Salários"},
    {"07", "Pagamento a Fornecedores"},
    {"08", "Operações de Câmbios/Fundos/Bolsa de Valores"},
    {"09", "Repasse de Arrecadação/Pagamento de Tributos"},
    {"10", "Transferência Internacional em Real"},
    {"11", "DOC para Poupança"},
    {"12", "DOC para Depósito Judicial"},
    {"13", "Outros"},
    {"16", "Pagamento de bolsa auxílio"},
    {"17", "Remuneração à cooperado"},
    {"18", "Pagamento de honorários"},
    {"19", "Pagamento de prebenda (Remuneração a padres e sacerdotes)"},
};
// The Sofisa PIX tab's payment types: Bradesco's, its first caption starting with a blank.
constexpr auto kFinalidadePixSofisa = [] {
    // A separate array, sized from the source, so changing the first caption leaves Bradesco's
    // list as it is. The codes are copied unchanged: "01" reads "Crédito em Conta" in the source
    // and the same text with a leading blank here.
    std::array<ItemValor, std::size(kFinalidadeBradesco240)> l{};
    std::copy(std::begin(kFinalidadeBradesco240), std::end(kFinalidadeBradesco240), l.begin());
    l[0].legenda = " Crédito em Conta";
    return l;
}();

} // namespace

// The span points into static storage, so it and the entries stay valid for the whole run and the
// caller owns nothing.
std::span<const ColunaModalidade> ColunasModalidade() { return kColunas; }
std::span<const ColunaModalidade> ColunasCalculadas() { return kCalculadas; }

// Finds a column by name, ignoring case, with a linear search: "valor" finds VALOR. The whole name
// has to match, so "BANCO" finds nothing although several names contain it.
const ColunaModalidade *Coluna(const QString &nome) {
    // Stored columns come first and would win if a name stood in both tables. The temporary list
    // holds just the two spans; c refers to the static table itself, so its address outlives the
    // loop.
    for (auto lista : {ColunasModalidade(), ColunasCalculadas()})
        for (const ColunaModalidade &c : lista)
            if (nome.compare(QLatin1String(c.nome), Qt::CaseInsensitive) == 0) return &c;
    // An unknown or empty name ends here, so callers have to test the pointer before using it.
    return nullptr;
}

// Tells whether the code occurs as a substring of the group text, case-sensitively: "03" is in
// "01,03". The group needs a separator between codes and codes of equal width, since "0103" would
// also contain "10" and "01,03" also contains "3".
bool NoGrupo(const QString &codigo, const QString &grupo) {
    // QString::contains of an empty text is true: an empty code would be in every group.
    return !codigo.isEmpty() && grupo.contains(codigo);
}

namespace listas {
// The accessors in this namespace are the way to the tables above, which have internal linkage.
// Each returns its table as a ListaValores over static data, so the codes and captions last as
// long as the program.
ListaValores TipoContaBradescoHsbc() { return kTipoContaBradescoHsbc; }
ListaValores TipoContaDoc() { return kTipoContaDoc; }
ListaValores TipoContaPix() { return kTipoContaPix; }
ListaValores TipoContaSantander() { return kTipoContaSantander; }
ListaValores CompensacaoDocTed() { return kCompensacaoDocTed; }
ListaValores CompensacaoUnibanco() { return kCompensacaoUnibanco; }
ListaValores CompensacaoSantander() { return kCompensacaoSantander; }
ListaValores CompensacaoBanrisul() { return kCompensacaoBanrisul; }
ListaValores CompensacaoSafra() { return kCompensacaoSafra; }
ListaValores TipoContribuinteCnpj1() { return kTipoContribuinteCnpj1; }
ListaValores TipoContribuinteCpf1() { return kTipoContribuinteCpf1; }
ListaValores TipoDocumentoBradesco() { return kTipoDocumentoBradesco; }
ListaValores TipoDocumentoSafra() { return kTipoDocumentoSafra; }
ListaValores CampoLivreDoc() { return kCampoLivreDoc; }
ListaValores ParcelaReal() { return kParcelaReal; }
ListaValores ParcelaComDpvat() { return kParcelaComDpvat; }
ListaValores IndicativoFormaPagamento() { return kIndicativoFormaPagamento; }
ListaValores OcorrenciaSafra() { return kOcorrenciaSafra; }
ListaValores TipoPessoa() { return kTipoPessoa; }
ListaValores LayoutCodigoBarra() { return kLayoutCodigoBarra; }
ListaValores TipoChave() { return kTipoChave; }
ListaValores TipoChaveBanrisul() { return kTipoChaveBanrisul; }
ListaValores FinalidadeDocBradesco() { return kFinalidadeDocBradesco; }
ListaValores FinalidadeDocTitulo() { return kFinalidadeDocTitulo; }
ListaValores FinalidadeHsbc() { return kFinalidadeHsbc; }
ListaValores FinalidadeCreditoBB() { return kFinalidadeCreditoBB; }
ListaValores FinalidadeBoletoTributo() { return kFinalidadeBoletoTributo; }
ListaValores FinalidadeCreditoReal() { return kFinalidadeCreditoReal; }
ListaValores FinalidadeCreditoSantander() { return kFinalidadeCreditoSantander; }
ListaValores FinalidadeCreditoUnibanco() { return kFinalidadeCreditoUnibanco; }
ListaValores FinalidadeItau() { return kFinalidadeItau; }
ListaValores FinalidadeBoletoItau() { return kFinalidadeBoletoItau; }
ListaValores FinalidadeTributoItau() { return kFinalidadeTributoItau; }
ListaValores FinalidadeBradesco240() { return kFinalidadeBradesco240; }
// The source is a std::array rather than a built-in array, but it is constexpr at namespace scope
// and lives just as long as the others.
ListaValores FinalidadePixSofisa() { return kFinalidadePixSofisa; }
} // namespace listas

// Picks which meaning of codes 1 and 2 a bank uses. A stored 1 reads as CPF for bank 409 and as
// CNPJ for bank 1, so the bank has to be the one the row was filled in for.
ListaValores TipoContribuinteDoBanco(int banco) {
    switch (banco) {
    case 409: // Unibanco
    case 756: // Sicoob
    case 637: // Sofisa
    case 41:  // Banrisul
        return listas::TipoContribuinteCpf1();
    // Any number without a case above also lands here, so the result is a filled list even for an
    // unknown bank or 0.
    default: // Banco do Brasil, Real, Bradesco CNAB 240 and the first group of Itaú and Santander
        return listas::TipoContribuinteCnpj1();
    }
}

// Turns a stored code into its caption by exact, case-sensitive comparison: with TipoContaDoc,
// "01" gives "Conta Corrente Individual" while "1" gives an empty string. If a code were listed
// twice, the first entry would win.
QString Legenda(ListaValores lista, const QString &valor) {
    // The codes are plain ASCII, so comparing them as Latin-1 is exact and cheap. The captions
    // carry accents and are decoded as UTF-8; read as Latin-1, the "ç" of "Poupança" would turn
    // into two wrong characters.
    for (const ItemValor &i : lista)
        if (valor == QLatin1String(i.valor)) return QString::fromUtf8(i.legenda);
    // A null QString stands for a code the list lacks, which includes an empty value, as no table
    // here has an empty code.
    return {};
}

} // namespace kf::modality
