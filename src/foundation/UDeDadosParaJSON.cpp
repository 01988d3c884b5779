/*
 * Builds and frees five global lists that say, field by field, which dataset column goes to which
 * JSON key and as what kind of value. One constant table holds the rows, each tagged with the list
 * it belongs to. CarregarCamposJSON creates the lists, then walks the table and gives each row to
 * its list as a new mapping object; LiberarCamposJSON deletes the lists and nulls the globals.
 * Both reach the globals through one function that turns a tag into a pointer, so tags, globals
 * and creation order must stay in step. Code that reads the lists must run between the load and
 * the unload.
 */
#include "foundation/UDeDadosParaJSON.h"

namespace kf::foundation {

// Positions follow the row order of the table: LOCAL_PAGAMENTO is 0, CEP is 9 and VALOR is 22. A
// row inserted in the middle shifts the ones after it, so look items up by key rather than by a
// fixed index.
TListaCamposJSON *CamposTitulo = nullptr;
// Holds a single row, the integer TIPO_IMPRESSAO_PLUGBOLETO, mapped to TipoImpressao.
TListaCamposJSON *CamposImpressao = nullptr;
TListaCamposJSON *CamposCedente = nullptr;
// Its last two rows, ContaValidacaoAtiva and ContaImpressaoAtualizada, are boolean and the rest
// are strings, so a reader has to take the kind from the mapping.
TListaCamposJSON *CamposConta = nullptr;
// Mixes strings, booleans and two integers, Conta and ConvenioDensidaDeRemessa.
TListaCamposJSON *CamposConvenio = nullptr;

// Takes ownership of the mapping and appends it without looking for an equal key. A repeated key
// is stored as well, but IndexOf will keep finding the earlier one.
void TListaCamposJSON::Add(const QString &key, std::unique_ptr<TDeDadosParaJSON> mapping) {
    // The move is required because a unique_ptr cannot be copied. When the vector grows, the
    // mapping objects stay where they are, so pointers from Objects remain valid, but references
    // from Strings do not.
    m_items.emplace_back(key, std::move(mapping));
}

// Linear search in insertion order, sensitive to case: in CamposTitulo "CEP" gives 9 and "cep"
// gives -1.
int TListaCamposJSON::IndexOf(const QString &key) const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].first == key) return int(i);
    // Callers must test for this before calling Strings or Objects: there -1 becomes a huge
    // unsigned index and at() throws std::out_of_range.
    return -1;
}

namespace {

// Tags that let the constant table name a list before the list exists. The enumerators share their
// names with the globals: Lista::CamposTitulo is the tag, plain CamposTitulo the pointer. A new
// list needs a global, a tag, a case in lista() and an entry in kOrdem.
enum class Lista { CamposTitulo, CamposImpressao, CamposCedente, CamposConta, CamposConvenio };

// One row of the table, made only of constants and literals; the QString copies are made when
// CarregarCamposJSON runs.
struct Item {
    Lista lista;
    // The key IndexOf searches for. It is kept in the list beside the mapping object, not inside
    // it.
    const char *chave;
    // Becomes NomeColunaDataSet of the mapping. It is a separate field from the key even where
    // both hold the same text, as in the NOME_CLIENTE row.
    const char *colunaDataSet;
    // Follows the wanted JSON kind, not the column's own type: DATA_VENCIMENTO is a tpString, and
    // VALOR is the one row marked tpMoney.
    TJSONTipoCampo tipo;
    // Becomes NomeColunaAPI, copied letter for letter; CNPJ_CLIENTE, for example, maps to
    // SacadoCPFCNPJ.
    const char *chaveAPI;
};

// In load order: list, list key, dataset column, kind, JSON key.
const Item kMapa[] = {
    {Lista::CamposTitulo, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", TJSONTipoCampo::tpString, "TituloLocalPagamento"},
    {Lista::CamposTitulo, "CONTA_CORRENTE_DEFAULT", "CONTA_CORRENTE_DEFAULT", TJSONTipoCampo::tpString,
     "CedenteContaNumero"},
    {Lista::CamposTitulo, "DIGITO_CONTA_CORRENTE_DEFAULT", "DIGITO_CONTA_CORRENTE_DEFAULT", TJSONTipoCampo::tpString,
     "CedenteContaNumeroDV"},
    {Lista::CamposTitulo, "ID_ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", TJSONTipoCampo::tpString,
     "CedenteConvenioNumero"},
    {Lista::CamposTitulo, "CODIGO_BANCO", "CODIGO_BANCO", TJSONTipoCampo::tpString, "CedenteContaCodigoBanco"},
    {Lista::CamposTitulo, "CNPJ_CLIENTE", "CNPJ_CLIENTE", TJSONTipoCampo::tpString, "SacadoCPFCNPJ"},
    {Lista::CamposTitulo, "EMAIL_FINANCEIRO", "EMAIL_FINANCEIRO", TJSONTipoCampo::tpString, "SacadoEmail"},
    {Lista::CamposTitulo, "ENDERECO_NUMERO_PLUGBOLETO", "ENDERECO_NUMERO_PLUGBOLETO", TJSONTipoCampo::tpString,
     "SacadoEnderecoNumero"},
    {Lista::CamposTitulo, "BAIRRO", "BAIRRO", TJSONTipoCampo::tpString, "SacadoEnderecoBairro"},
    {Lista::CamposTitulo, "CEP", "CEP", TJSONTipoCampo::tpString, "SacadoEnderecoCep"},
    {Lista::CamposTitulo, "CIDADE", "CIDADE", TJSONTipoCampo::tpString, "SacadoEnderecoCidade"},
    {Lista::CamposTitulo, "COMPLEMENTO_CEDENTE", "COMPLEMENTO_CEDENTE", TJSONTipoCampo::tpString,
     "SacadoEnderecoComplemento"},
    {Lista::CamposTitulo, "ENDERECO", "ENDERECO", TJSONTipoCampo::tpString, "SacadoEnderecoLogradouro"},
    {Lista::CamposTitulo, "SacadoEnderecoPais", "SacadoEnderecoPais", TJSONTipoCampo::tpString, "SacadoEnderecoPais"},
    {Lista::CamposTitulo, "UF", "UF", TJSONTipoCampo::tpString, "SacadoEnderecoUf"},
    {Lista::CamposTitulo, "NOME_CLIENTE", "NOME_CLIENTE", TJSONTipoCampo::tpString, "SacadoNome"},
    {Lista::CamposTitulo, "SacadoTelefone", "SacadoTelefone", TJSONTipoCampo::tpString, "SacadoTelefone"},
    {Lista::CamposTitulo, "SacadoCelular", "SacadoCelular", TJSONTipoCampo::tpString, "SacadoCelular"},
    {Lista::CamposTitulo, "DATA_EMISSAO", "DATA_EMISSAO", TJSONTipoCampo::tpString, "TituloDataEmissao"},
    {Lista::CamposTitulo, "DATA_VENCIMENTO", "DATA_VENCIMENTO", TJSONTipoCampo::tpString, "TituloDataVencimento"},
    {Lista::CamposTitulo, "NUMERO_TITULO_BANCO", "NUMERO_TITULO_BANCO", TJSONTipoCampo::tpString, "TituloNossoNumero"},
    {Lista::CamposTitulo, "NUMERO_TITULO", "NUMERO_TITULO", TJSONTipoCampo::tpString, "TituloNumeroDocumento"},
    {Lista::CamposTitulo, "VALOR", "VALOR", TJSONTipoCampo::tpMoney, "TituloValor"},
    {Lista::CamposTitulo, "ACEITE_COBRANCA", "ACEITE_COBRANCA", TJSONTipoCampo::tpString, "TituloAceite"},
    {Lista::CamposTitulo, "TituloDocEspecie", "TituloDocEspecie", TJSONTipoCampo::tpString, "TituloDocEspecie"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloCodDesconto"},
    {Lista::CamposTitulo, "DATA_DESCONTO", "DATA_DESCONTO", TJSONTipoCampo::tpString, "TituloDataDesconto"},
    {Lista::CamposTitulo, "DESCONTO", "DESCONTO", TJSONTipoCampo::tpString, "TituloValorDescontoTaxa"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloCodDesconto2"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloDataDesconto2"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloValorDescontoTaxa2"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloCodigoJuros"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloDataJuros"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloValorJuros"},
    {Lista::CamposTitulo, "TituloCodigoMulta", "TituloCodigoMulta", TJSONTipoCampo::tpString, "TituloCodigoMulta"},
    {Lista::CamposTitulo, "TituloDataMulta", "TituloDataMulta", TJSONTipoCampo::tpString, "TituloDataMulta"},
    {Lista::CamposTitulo, "MULTA", "MULTA", TJSONTipoCampo::tpString, "TituloValorMultaTaxa"},
    {Lista::CamposTitulo, "CODIGO_PROTESTO", "CODIGO_PROTESTO", TJSONTipoCampo::tpString, "titulocodprotesto"},
    {Lista::CamposTitulo, "DIAS_PROTESTO", "DIAS_PROTESTO", TJSONTipoCampo::tpString, "TituloPrazoProtesto"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloCodBaixaDevolucao"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloPrazoBaixa"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloSacadorAvalista"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloSacadorAvalistaEndereco"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloSacadorAvalistaCidade"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloSacadorAvalistaCEP"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloSacadorAvalistaUF"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloInscricaoSacadorAvalista"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloEmissaoBoleto"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloCategoria"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloPostagemBoleto"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloCodEmissaoBloqueto"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloOutrosAcrescimos"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloInformacoesAdicionais"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloInstrucoes"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloParcela"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloVariacaoCarteira"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloCodigoReferencia"},
    {Lista::CamposTitulo, "", "", TJSONTipoCampo::tpString, "TituloTipoCobranca"},
    {Lista::CamposTitulo, "hibrido", "hibrido", TJSONTipoCampo::tpBoolean, "hibrido"},
    {Lista::CamposImpressao, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", TJSONTipoCampo::tpInteger,
     "TipoImpressao"},
    {Lista::CamposCedente, "CedenteRazaoSocial", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposCedente, "CedenteNomeFantasia", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposCedente, "CedenteCPFCNPJ", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposCedente, "CedenteEnderecoLogradouro", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposCedente, "CedenteEnderecoNumero", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposCedente, "CedenteEnderecoComplemento", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposCedente, "CedenteEnderecoBairro", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposCedente, "CedenteEnderecoCEP", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposCedente, "CedenteEnderecoCidadeIBGE", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposCedente, "CedenteTelefone", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposCedente, "CedenteEmail", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConta, "ContaCodigoBanco", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConta, "ContaAgencia", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConta, "ContaAgenciaDV", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConta, "ContaNumero", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConta, "ContaNumeroDV", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConta, "ContaTipo", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConta, "ContaCodigoBeneficiario", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConta, "ContaCodigoEmpresa", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConta, "ContaValidacaoAtiva", "", TJSONTipoCampo::tpBoolean, ""},
    {Lista::CamposConta, "ContaImpressaoAtualizada", "", TJSONTipoCampo::tpBoolean, ""},
    {Lista::CamposConvenio, "ConvenioNumero", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConvenio, "ConvenioDescricao", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConvenio, "ConvenioCarteira", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConvenio, "ConvenioEspecie", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConvenio, "ConvenioPadraoCNAB", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConvenio, "ConvenioReiniciarDiariamente", "", TJSONTipoCampo::tpBoolean, ""},
    {Lista::CamposConvenio, "ConvenioNumeroRemessa", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConvenio, "ConvenioUtilizaVan", "", TJSONTipoCampo::tpBoolean, ""},
    {Lista::CamposConvenio, "Conta", "", TJSONTipoCampo::tpInteger, ""},
    {Lista::CamposConvenio, "ConvenioDensidaDeRemessa", "", TJSONTipoCampo::tpInteger, ""},
    {Lista::CamposConvenio, "ConvenioApiId", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConvenio, "ConvenioApiKey", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConvenio, "ConvenioApiSecret", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConvenio, "ConvenioEstacao", "", TJSONTipoCampo::tpString, ""},
    {Lista::CamposConvenio, "ConvenioNossoNumeroBanco", "", TJSONTipoCampo::tpBoolean, ""},
};

// Returns a reference to the global pointer itself, not a copy of it, so that loading can assign
// the new list and unloading can write null through the result.
TListaCamposJSON *&lista(Lista l) {
    switch (l) {
    case Lista::CamposTitulo: return CamposTitulo;
    case Lista::CamposImpressao: return CamposImpressao;
    case Lista::CamposCedente: return CamposCedente;
    case Lista::CamposConta: return CamposConta;
    // Leaves the switch for the return below, which gives the function a result on every path. A
    // tag added without a case of its own would also end there and share CamposConvenio.
    case Lista::CamposConvenio: break;
    }
    return CamposConvenio;
}

// Drives both creation and deletion, so it has to hold every tag once. A tag left out would keep
// its global null, and the first table row with that tag would call Add on a null pointer.
constexpr Lista kOrdem[] = {Lista::CamposTitulo, Lista::CamposImpressao, Lista::CamposCedente, Lista::CamposConta,
                            Lista::CamposConvenio};

} // namespace

// Rebuilds everything from the table, so changes made to the mappings through their setters are
// lost on a second call.
void CarregarCamposJSON() {
    // Deletes the lists of an earlier load first; overwriting the pointers would leak them. Any
    // list or mapping pointer a caller kept from before is dangling after this.
    LiberarCamposJSON();
    // All lists must exist before the first row is added, because the loop below dereferences them
    // without a null test.
    for (Lista l : kOrdem) lista(l) = new TListaCamposJSON; // owned by the global until LiberarCamposJSON
    // The constructor takes column, JSON key, kind, while a row stores the kind before the JSON
    // key. Both names are strings, so swapping them would still compile. The VALOR row becomes key
    // "VALOR" with column "VALOR", JSON key "TituloValor" and kind tpMoney.
    for (const Item &item : kMapa)
        lista(item.lista)
            ->Add(QString::fromLatin1(item.chave),
                  std::make_unique<TDeDadosParaJSON>(QString::fromLatin1(item.colunaDataSet),
                                                     QString::fromLatin1(item.chaveAPI), item.tipo));
}

// Deleting a list destroys its vector, and with it each mapping object the list owns.
void LiberarCamposJSON() {
    for (Lista l : kOrdem) {
        // Must be bound by reference: with a plain pointer copy the null below would go to a local
        // and the global would keep the address of a deleted list.
        TListaCamposJSON *&ref = lista(l);
        // Deleting null is a no-op, which makes the call at the start of the first load harmless.
        delete ref;
        // Lets a later load or unload start from null instead of deleting the same list twice.
        ref = nullptr;
    }
}

} // namespace kf::foundation
