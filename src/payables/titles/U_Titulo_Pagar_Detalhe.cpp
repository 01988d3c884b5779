/*
 * Builds and drives the editor window for one accounts-payable title, plus the free functions that
 * open it to add, change or delete a title. The constructor creates the controls and attaches
 * events; FormCreate later fills the Ganchos and Lista callbacks that are still empty, creates the
 * sub-record dialogs and loads the origin choices. Bound controls read the title row through
 * DS_TituloPagar, while amount and charge rules run in Encargos when an edit loses focus. Tab
 * changes and the queries for a shown title go through Ganchos without testing for empty
 * callbacks, so FormCreate has to run before either happens.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/titles/U_Titulo_Pagar_Ocorrencia.h"
#include "payables/instalments/U_GerarParcelasContasPagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Historico.h"

namespace kf::payables {

// Points at the current editor, or is null. FormDestroy clears it only when it still names the
// instance being destroyed.
TF_Titulo_Pagar_Detalhe *F_Titulo_Pagar_Detalhe = nullptr;

namespace {
// A caption shown from the title row.
ui::TDBText *TextoDados(ui::Component *owner, ui::WinControl *parent, const char *name, db::DataSource *source,
                        const char *field, int left, int top, int width) {
    // The width is up to the caller but the height is fixed at 17, so rows of captions need a
    // pitch larger than that. Field names pass through QLatin1String and must therefore stay plain
    // ASCII, unlike accented captions, which go through fromUtf8.
    auto *t = Coloca<ui::TDBText>(owner, parent, name, left, top, width, 17);
    t->SetDataSource(source);
    t->SetDataField(QLatin1String(field));
    return t;
}
ui::TDBDateEdit *DataDados(ui::Component *owner, ui::WinControl *parent, const char *name, db::DataSource *source,
                           const char *field, int left, int top) {
    auto *d = Coloca<ui::TDBDateEdit>(owner, parent, name, left, top, 90, 21);
    d->SetDataSource(source);
    d->SetDataField(QLatin1String(field));
    return d;
}
} // namespace

// Pairs each caption with the one-letter code stored in ORIGEM. The position matters as well as
// the code, because FormCreate enables or disables an item by its index.
std::vector<ui::TcxRadioGroupItem> TF_Titulo_Pagar_Detalhe::ItensOrigem(bool academico) {
    std::vector<ui::TcxRadioGroupItem> itens = {
        {QStringLiteral("Notas de Entradas"), QStringLiteral("M")},
        {QStringLiteral("Contratos"), QStringLiteral("T")},
        {QStringLiteral("Adiantamento"), QStringLiteral("A")},
        {QStringLiteral("Outras Despesas"), QStringLiteral("D")},
        {QString::fromUtf8("Previsões"), QStringLiteral("P")},
        {QString::fromUtf8("Conversão"), QStringLiteral("O")},
        {QStringLiteral("Folha Pagamento"), QStringLiteral("L")},
    };
    // Index 5 is where Conversão stands, so the academic item lands between Previsões and
    // Conversão and the codes read M, T, A, D, P, C, O, L. Inserting before index 3 would move
    // Adiantamento away from index 2, which FormCreate relies on.
    if (academico) itens.insert(itens.begin() + 5, {QString::fromUtf8("Acadêmico"), QStringLiteral("C")});
    return itens;
}

// The order is fixed: wireEvents dereferences buttons, edits and page controls that createControls
// has just made. The callbacks in Ganchos are not filled yet at this point, so the handlers look
// them up only when they run.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(ui::Component *owner) : foundation::TF_DetailGrid2(owner) {
    createControls();
    wireEvents();
    wireCampos();
}

// Creation follows dependencies. The data source comes first because the bound controls take it as
// an argument, and createAbas comes before the steps that place controls on its tabs.
void TF_Titulo_Pagar_Detalhe::createControls() {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    SetCaption(QString::fromUtf8("Título Pagar Detalhe"));
    SetClientSize(1008, 574);
    b_parcela =
        foundation::detalhe::BotaoEditor(this, ToolBar1, QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"),
                                         QStringLiteral("Gera as parcelas do Título"), 100);
    // No dataset is attached here; the controls are bound to the source and to field names only.
    DS_TituloPagar = new db::DataSource(this); // the form frees it
    DS_TituloPagar->setObjectName(QStringLiteral("DS_TituloPagar"));
    Q_ValorAtualizado = new db::Query(this);
    Q_ValorAtualizado->SetName(QStringLiteral("Q_ValorAtualizado"));
    MontaQ_ValorAtualizado(*Q_ValorAtualizado);
    Q_Cotacao = new db::Query(this);
    Q_Cotacao->SetName(QStringLiteral("Q_Cotacao"));
    MontaQ_Cotacao(*Q_Cotacao);
    // Encargos gets a function that returns MainTable rather than the pointer itself, because the
    // table is assigned when a title is opened and can differ from one opening to the next. Both
    // queries are passed by reference, so they have to be created and prepared before this line.
    Encargos = std::make_unique<EncargosTitulo>([this] { return MainTable; }, *Q_ValorAtualizado, *Q_Cotacao);
    createCabecalho();
    createAbas();
    createCusto();
    createOcorrencias();
    createAnexos();
    createHistorico();
    createDocumentos();
    createDocumento();
    createFavorecido();
    createAbaModalidade();
    // This has to come after createDocumento, which assigns these three members. The pointers are
    // copied into Controles, so setting them earlier would store values from before the controls
    // existed.
    Encargos->Controles = {DBDateEdit4, DBComboBox1, DBEdit16};
    Encargos->Origem = [this] { return RG_Origem->EditValue(); };
    // Goes through Ganchos at call time instead of copying the callback now. It is still unset
    // during construction unless someone has already supplied it, and a copy would miss the
    // default that FormCreate installs.
    Encargos->GeraCustoTituloPagar = [this] { Ganchos.GeraCustoTituloPagar(); };
}

// Lays out the top panel in three rows of key edit, "..." button and description. The descriptions
// are bound to their own fields of the title row, so they follow whatever that row holds.
void TF_Titulo_Pagar_Detalhe::createCabecalho() {
    Panel_Cabecalho = Coloca<ui::TPanel>(this, this, "Panel_Cabecalho", 0, 0, 1008, 120);
    Panel_Cabecalho->SetAlign(ui::TAlign::alTop);
    ui::TPanel *p = Panel_Cabecalho;
    Rotulo(this, p, "Label_Local", QStringLiteral("Local"), 8, 4);
    DBEdit13 = EditDados(this, p, "DBEdit13", DS_TituloPagar, "CODIGO_EMPRESA_LOCAL", 8, 20, 50);
    B_Local = Botao(this, p, "B_Local", QStringLiteral("..."), 60, 18, 23);
    DBText_Local = TextoDados(this, p, "DBText_Local", DS_TituloPagar, "RAZAO_SOCIAL_LOCAL", 88, 22, 250);
    Rotulo(this, p, "Label_Empresa", QStringLiteral("Empresa"), 8, 44);
    DBEdit20 = EditDados(this, p, "DBEdit20", DS_TituloPagar, "CODIGO_EMPRESA", 8, 60, 50);
    b_Empresa = Botao(this, p, "b_Empresa", QStringLiteral("..."), 60, 58, 23);
    DBText_Empresa = TextoDados(this, p, "DBText_Empresa", DS_TituloPagar, "RAZAO_SOCIAL_EMPRESA", 88, 62, 250);
    Rotulo(this, p, "Label_Especie", QString::fromUtf8("Espécie"), 8, 84);
    DBEdit15 = EditDados(this, p, "DBEdit15", DS_TituloPagar, "CODIGO_ESPECIE", 8, 98, 50);
    B_Especie = Botao(this, p, "B_Especie", QStringLiteral("..."), 60, 96, 23);
    DBText_Especie = TextoDados(this, p, "DBText_Especie", DS_TituloPagar, "DESCRICAO_ESPECIE_TITULO", 88, 100, 200);
    Rotulo(this, p, "Label_Numero", QString::fromUtf8("Número"), 350, 4);
    DBEdit1 = EditDados(this, p, "DBEdit1", DS_TituloPagar, "NUMERO_TITULO", 350, 20, 120);
    Rotulo(this, p, "Label_Fornecedor", QStringLiteral("Fornecedor"), 350, 44);
    DBEdit2 = EditDados(this, p, "DBEdit2", DS_TituloPagar, "CODIGO_FORNECEDOR", 350, 60, 60);
    b_Fornecedor = Botao(this, p, "b_Fornecedor", QStringLiteral("..."), 412, 58, 23);
    DBText_Fornecedor =
        TextoDados(this, p, "DBText_Fornecedor", DS_TituloPagar, "RAZAO_SOCIAL_FORNECEDOR", 440, 62, 250);
    Rotulo(this, p, "Label_CGC", QStringLiteral("CNPJ"), 350, 84);
    DBText_CGC = TextoDados(this, p, "DBText_CGC", DS_TituloPagar, "CGC_FORNECEDOR", 390, 84, 150);
    Rotulo(this, p, "Label_Chave", QStringLiteral("Chave"), 480, 4);
    DBText_Chave = TextoDados(this, p, "DBText_Chave", DS_TituloPagar, "SEQUENCIAL_TITULO_PAGAR", 480, 22, 80);
    // The contract trio made here and the document trio below share the same coordinates (560 and
    // 632 across). Showing one therefore requires the other to be hidden, or they overlap.
    Label_Contrato = Rotulo(this, p, "Label_Contrato", QStringLiteral("Contrato"), 560, 84);
    DBEdit18 = EditDados(this, p, "DBEdit18", DS_TituloPagar, "ID_CONTRATO", 560, 98, 70);
    B_Contrato = Botao(this, p, "B_Contrato", QStringLiteral("..."), 632, 96, 23);
    Label_Documento = Rotulo(this, p, "Label_Documento", QStringLiteral("Documento"), 560, 84);
    dbdtDocumento = EditDados(this, p, "dbdtDocumento", DS_TituloPagar, "DOCUMENTO", 560, 98, 70);
    b_Matricula = Botao(this, p, "b_Matricula", QStringLiteral("..."), 632, 96, 23);
    // The element type is spelled out because the list mixes labels, edits and buttons, from which
    // no common pointer type would be deduced.
    for (ui::Control *c : std::initializer_list<ui::Control *>{Label_Contrato, DBEdit18, B_Contrato, Label_Documento,
                                                               dbdtDocumento, b_Matricula})
        c->SetVisible(false);
    // The group is bound to ORIGEM but left without items here; FormCreate supplies them once it
    // has read whether the academic module is in use.
    RG_Origem = Coloca<ui::TcxDBRadioGroup>(this, p, "RG_Origem", 700, 2, 300, 114);
    RG_Origem->SetCaption(QStringLiteral("Origem"));
    RG_Origem->Properties.Columns = 2;
    RG_Origem->SetDataSource(DS_TituloPagar);
    RG_Origem->SetDataField(QStringLiteral("ORIGEM"));
}

// Creates the tab pages before anything is placed on them. Later steps and PageControl1Change
// recognise a page by its member pointer, not by its index, so a page can be moved without
// touching them.
void TF_Titulo_Pagar_Detalhe::createAbas() {
    PageControl1 = Paginas(this, this, "PageControl1");
    TabSheet1 = Pagina(this, PageControl1, "TabSheet1", "Documento");
    TabSheet2 = Pagina(this, PageControl1, "TabSheet2", "Distribuição Financeira");
    tbFavorecido = Pagina(this, PageControl1, "tbFavorecido", "Favorecido");
    TabSheet4 = Pagina(this, PageControl1, "TabSheet4", "Modalidade Pagamento");
    TabSheet3 = Pagina(this, PageControl1, "TabSheet3", "Histórico Pagamento");
    TabSheet5 = Pagina(this, PageControl1, "TabSheet5", "Ocorrências");
    tabAnexos = Pagina(this, PageControl1, "tabAnexos", "Anexos");
    TabSheet6 = Pagina(this, PageControl1, "TabSheet6", "Nota Entrada");
    TabSheet7 = Pagina(this, PageControl1, "TabSheet7", "Histórico Cancelamento PagFor");
    tbs_Conversao = Pagina(this, PageControl1, "tbs_Conversao", "Conversão");
    tabTitulosAdiantamento = Pagina(this, PageControl1, "tabTitulosAdiantamento", "Títulos de Adiantamento");
    tbHistoricoCancelamentoBaixa =
        Pagina(this, PageControl1, "tbHistoricoCancelamentoBaixa", "Hist. Cancelamento Baixa");
    tbsHistoricoAprovacao = Pagina(this, PageControl1, "tbsHistoricoAprovacao", "Histórico Aprovação");
    // These four pages exist from the start but stay out of sight until other code turns them on.
    // Their contents can then be built and bound without checking whether the page is shown.
    for (ui::TTabSheet *t : {TabSheet7, tbs_Conversao, tabTitulosAdiantamento, tbsHistoricoAprovacao})
        t->SetTabVisible(false);
    PageControl1->SetActivePage(TabSheet1);

    b_adiciona = Botao(this, TabSheet2, "b_adiciona", QStringLiteral("A&diciona"), 8, 8);
    b_modifica = Botao(this, TabSheet2, "b_modifica", QStringLiteral("M&odifica"), 88, 8);
    b_exclui = Botao(this, TabSheet2, "b_exclui", QStringLiteral("E&xclui"), 168, 8);
    Panel_TabelaRateio = Coloca<ui::TPanel>(this, TabSheet2, "Panel_TabelaRateio", 260, 4, 300, 32);
    // The columns name fields of the cost split; no data source is given to the grid in this
    // method.
    DBGrid2 = Coloca<ui::TDBGrid>(this, TabSheet2, "DBGrid2", 8, 40, 620, 300);
    DBGrid2->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 107);
    DBGrid2->AddColumn(QStringLiteral("DESCRICAO_OBJETO_CUSTO"), QStringLiteral("Objeto Custo"), 239);
    DBGrid2->AddColumn(QStringLiteral("DESCRICAO_EMPENHO"), QStringLiteral("Empenho"), 245);
    SpeedButton1 = Botao(this, TabSheet4, "SpeedButton1", QStringLiteral("Ad&iciona"), 8, 8);
    SpeedButton2 = Botao(this, TabSheet4, "SpeedButton2", QStringLiteral("&Modifica"), 88, 8);
    SpeedButton3 = Botao(this, TabSheet4, "SpeedButton3", QStringLiteral("Excl&ui"), 168, 8);
    b_imprimir = Botao(this, TabSheet3, "b_imprimir", QStringLiteral("Im&prime"), 8, 8);
    b_AdicionaOcorrencia = Botao(this, TabSheet5, "b_AdicionaOcorrencia", QStringLiteral("Adiciona"), 8, 8);
    b_ExcluiOcorrencia = Botao(this, TabSheet5, "b_ExcluiOcorrencia", QStringLiteral("Exclui"), 88, 8);
}

// Fills the payee tab. Only the payee code is meant for typing: name, bank, agency and account are
// display captions, and the tax number edit is read-only because it comes with the chosen payee's
// row.
void TF_Titulo_Pagar_Detalhe::createFavorecido() {
    ui::TTabSheet *p = tbFavorecido;
    Rotulo(this, p, "Label_Favorecido", QStringLiteral("Favorecido"), 8, 8);
    edtFavorecido = EditDados(this, p, "edtFavorecido", DS_TituloPagar, "CODIGO_FAVORECIDO", 8, 24, 60);
    btnFavorecido = Botao(this, p, "btnFavorecido", QStringLiteral("..."), 70, 22, 23);
    TextoDados(this, p, "DBText_RazaoFavorecido", DS_TituloPagar, "RAZAO_FAVORECIDO", 98, 26, 300);
    lblCgcFavorecido = Rotulo(this, p, "lblCgcFavorecido", QStringLiteral("CNPJ"), 8, 52);
    edtCgcFavorecido = EditDados(this, p, "edtCgcFavorecido", DS_TituloPagar, "CGC_FAVORECIDO", 8, 68, 150);
    edtCgcFavorecido->SetReadOnly(true);
    Rotulo(this, p, "Label_BancoFavorecido", QStringLiteral("Banco"), 170, 52);
    TextoDados(this, p, "DBText_BancoFavorecido", DS_TituloPagar, "BANCO_FAV", 170, 70, 220);
    Rotulo(this, p, "Label_AgenciaFavorecido", QString::fromUtf8("Agência"), 400, 52);
    TextoDados(this, p, "DBText_AgenciaFavorecido", DS_TituloPagar, "CODIGO_AGENCIA_FAV", 400, 70, 90);
    Rotulo(this, p, "Label_ContaFavorecido", QStringLiteral("Conta"), 500, 52);
    TextoDados(this, p, "DBText_ContaFavorecido", DS_TituloPagar, "CONTA_CORRENTE_FAV", 500, 70, 120);
    Q_Aux = new db::Query(this); // the form frees it
    Q_Aux->SetName(QStringLiteral("Q_Aux"));
    Q_Aux->SetDatabaseName(db::kQueryDatabase);
    // Picks the number mask for the kind of person: 'J' returns the CNPJ mask and 'F' the CPF
    // mask. DECODE has no default here, so any other value, null included, yields a null mask, and
    // callers must allow for that.
    Q_Aux->SQL.Assign({QStringLiteral("SELECT DECODE(:TIPO_ENTIDADE, 'J', C.MASCARA_CNPJ, 'F', C.MASCARA_CPF) MASCARA"),
                       QStringLiteral("  FROM KOVRA.CONFIG_KOVRA C")});
}

// Builds the main tab at fixed positions: dates and amounts on top, charges and discount below,
// then bank data, user stamps, exchange closing, sales order and the two notes. Moving one control
// means checking its neighbours by hand, since nothing reflows.
void TF_Titulo_Pagar_Detalhe::createDocumento() {
    ui::TTabSheet *p = TabSheet1;
    // Creates a caption with its edit 16 pixels below, stores the edit in the member passed by
    // reference and returns the caption so that it can be adjusted. DBEdit7, for example, has its
    // caption at top 8 and its edit at top 24.
    auto dado = [&](ui::TDBEdit *&e, const char *nome, const char *campo, const char *rotulo, int left, int top,
                    int width = 90) {
        ui::TLabel *l = Rotulo(this, p, (std::string("Label_") + nome).c_str(), QString::fromUtf8(rotulo), left, top);
        e = EditDados(this, p, nome, DS_TituloPagar, campo, left, top + 16, width);
        return l;
    };
    // A percent edit's caption is wider than the edit and the amount's caption follows right after
    // it: the caption ends where its edit ends and runs to the left, over the free space there.
    auto sobrePercentual = [](ui::TLabel *l, ui::TDBEdit *const &e) {
        // For the fine percent, the edit starts at 8 and is 50 wide, so the caption is
        // right-aligned to end at 58, just short of the next caption at 62. For the daily charge
        // the same sums give 210 and 214.
        l->SetAlignment(ui::TAlignment::taRightJustify);
        l->SetBounds(e->Left(), l->Top(), e->Width(), l->Height());
    };
    Label_Emissao = Rotulo(this, p, "Label_Emissao", QString::fromUtf8("Emissão"), 8, 8);
    DBDateEdit1 = DataDados(this, p, "DBDateEdit1", DS_TituloPagar, "DATA_EMISSAO", 8, 24);
    Rotulo(this, p, "Label_VencimentoOriginal", QStringLiteral("Vencimento Original"), 108, 8);
    DBDateEdit2 = DataDados(this, p, "DBDateEdit2", DS_TituloPagar, "DATA_VENCIMENTO_ORIGINAL", 108, 24);
    Rotulo(this, p, "Label_Vencimento", QStringLiteral("Vencimento"), 208, 8);
    DBDateEdit3 = DataDados(this, p, "DBDateEdit3", DS_TituloPagar, "DATA_VENCIMENTO", 208, 24);
    dado(DBEdit4, "DBEdit4", "CODIGO_INDICE", "Moeda", 308, 8, 40);
    b_indice = Botao(this, p, "b_indice", QStringLiteral("..."), 350, 22, 23);
    TextoDados(this, p, "DBText_Moeda", DS_TituloPagar, "DESCRICAO_INDICE", 378, 26, 150);
    dado(DBEdit7, "DBEdit7", "VALOR", "Valor", 540, 8);
    // The edit is passed by reference on purpose. C++ does not fix the order in which the two
    // arguments are evaluated, so a copy of dbMultaPerc could be taken before dado assigns it; the
    // reference is read only inside the lambda, after both are done.
    sobrePercentual(dado(dbMultaPerc, "dbMultaPerc", "JUROS_MULTA", "Multa %", 8, 52, 50), dbMultaPerc);
    dado(DBEdit8, "DBEdit8", "MULTA", "Multa", 62, 52);
    sobrePercentual(dado(dbMoraPerc, "dbMoraPerc", "JUROS_MORA", "Mora Diária %", 160, 52, 50), dbMoraPerc);
    dado(DBEdit9, "DBEdit9", "MORA_DIARIA", "Mora Diária", 214, 52);
    dado(DBEdit12, "DBEdit12", "VALOR_JUROS", "Valor Juros", 312, 52);
    dado(dbEdtTaxaBoleto, "dbEdtTaxaBoleto", "TAXA_BOLETO", "Taxa de Boleto", 410, 52);
    Rotulo(this, p, "Label_Desconto", QStringLiteral("Desconto"), 8, 96);
    QuarnoDBCalcEdit4 = Coloca<ui::TcxDBCalcEdit>(this, p, "QuarnoDBCalcEdit4", 8, 112, 90, 21);
    QuarnoDBCalcEdit4->SetDataSource(DS_TituloPagar);
    QuarnoDBCalcEdit4->SetDataField(QStringLiteral("DESCONTO"));
    // The list offers a percentage or an amount as the kind of discount. This combo is also one of
    // the three controls handed to Encargos.
    DBComboBox1 = Coloca<ui::TDBComboBox>(this, p, "DBComboBox1", 100, 112, 40, 21);
    DBComboBox1->SetItems({QStringLiteral("%"), QStringLiteral("$")});
    DBComboBox1->SetDataSource(DS_TituloPagar);
    DBComboBox1->SetDataField(QStringLiteral("DESC_TIPO_DESCONTO"));
    Rotulo(this, p, "Label_DataDesconto", QString::fromUtf8("Até"), 144, 96);
    DBDateEdit4 = DataDados(this, p, "DBDateEdit4", DS_TituloPagar, "DATA_DESCONTO", 144, 112);
    dado(DBEdit16, "DBEdit16", "DESCONTO_DIARIO", "Desconto Diário (Até Vencimento)", 240, 96);
    dado(DBEdit10, "DBEdit10", "CODIGO_BANCO", "Banco Portador", 8, 140, 40);
    b_Banco = Botao(this, p, "b_Banco", QStringLiteral("..."), 50, 154, 23);
    TextoDados(this, p, "DBText_Banco", DS_TituloPagar, "NOME_BANCO", 78, 158, 150);
    dado(DBEdit11, "DBEdit11", "NUMERO_TITULO_BANCO", "Nº Título Banco", 240, 140, 120);
    dado(DBEdit14, "DBEdit14", "DESPESAS", "Despesas", 370, 140);
    dado(DBEdit_Abatimento, "DBEdit_Abatimento", "ABATIMENTO", "Abatimento", 640, 52);
    dado(DBEdit_ValorAtualizado, "DBEdit_ValorAtualizado", "VALOR_ATUALIZADO", "Valor Atualizado", 640, 96);
    DBEdit_CotacaoDia = EditDados(this, p, "DBEdit_CotacaoDia", DS_TituloPagar, "COTACAO_DIA", 640, 156, 150);
    Label_CotacaoDia = Rotulo(this, p, "Label_CotacaoDia", QString::fromUtf8("Cotação Dia"), 640, 140);
    // These three are shown for information only. They are bound like the other edits but cannot
    // be typed into.
    for (ui::TDBEdit *e : {DBEdit_Abatimento, DBEdit_ValorAtualizado, DBEdit_CotacaoDia}) e->SetReadOnly(true);

    auto *usuarios = Coloca<ui::TPanel>(this, p, "GroupBox_Usuarios", 8, 184, 480, 90);
    usuarios->SetCaption(QString::fromUtf8("Usuários"));
    // Each row holds a control name, the user field and the matching date field. The date caption
    // takes the same name with "_Data" appended, which keeps the names distinct.
    const char *const kUsuarios[][3] = {
        {"DBText_UsuarioCriacao", "USUARIO_CRIACAO", "DATA_CRIACAO"},
        {"DBText_UsuarioVisto", "USUARIO_VISTO", "DATA_VISTO"},
        {"DBText_UsuarioAprovacao", "USUARIO_APROVACAO", "DATA_APROVACAO"},
        {"DBText_UsuarioRedirecionamento", "USUARIO_REDIRECIONAMENTO", "DATA_HORA_REDIRECIONAMENTO"},
    };
    // Rows are 20 apart, giving tops of 4, 24, 44 and 64. The last caption ends at 81 inside a
    // panel 90 high, so a fifth row would start at 84 and be cut off.
    int linha = 4;
    for (const auto &u : kUsuarios) {
        TextoDados(this, usuarios, u[0], DS_TituloPagar, u[1], 8, linha, 150);
        TextoDados(this, usuarios, (std::string(u[0]) + "_Data").c_str(), DS_TituloPagar, u[2], 170, linha, 150);
        linha += 20;
    }
    // Holds the exchange closing date and amount. Leaving the amount runs the same Encargos
    // routine as leaving the title value, as wired in wireEvents.
    Panel_FechamentoCambio = Coloca<ui::TPanel>(this, p, "Panel_FechamentoCambio", 500, 184, 240, 50);
    Panel_FechamentoCambio->SetCaption(QString::fromUtf8("Fechamento Câmbio"));
    DBDateEdit_Fechamento = DataDados(this, Panel_FechamentoCambio, "DBDateEdit_Fechamento", DS_TituloPagar,
                                      "DATA_FECHAMENTO_CAMBIO", 4, 20);
    DBEdit_ValorFechamento = EditDados(this, Panel_FechamentoCambio, "DBEdit_ValorFechamento", DS_TituloPagar,
                                       "VALOR_FECHAMENTO_CAMBIO", 100, 20, 90);
    Panel_OrdemVenda = Coloca<ui::TPanel>(this, p, "Panel_OrdemVenda", 500, 240, 300, 40);
    Panel_OrdemVenda->SetCaption(QStringLiteral("Ordem de Venda"));
    edtOrdemExp = EditDados(this, Panel_OrdemVenda, "edtOrdemExp", DS_TituloPagar, "ID_ORDEM_VENDA", 4, 16, 60);
    btnOrdemVenda = Botao(this, Panel_OrdemVenda, "btnOrdemVenda", QStringLiteral("..."), 66, 14, 23);
    lblOrdemVenda = Rotulo(this, Panel_OrdemVenda, "lblOrdemVenda", QString(), 94, 18);
    // Starts hidden; the MostraOrdemVenda callback is the route by which the sales order part is
    // brought up to date.
    Panel_OrdemVenda->SetVisible(false);

    PageControl2 = new ui::TPageControl(this);
    PageControl2->SetName(QStringLiteral("PageControl2"));
    PageControl2->SetParent(p);
    PageControl2->SetBounds(8, 290, 980, 100);
    tsObservacao = Pagina(this, PageControl2, "tsObservacao", "Observação");
    tsObservacaoPagfor = Pagina(this, PageControl2, "tsObservacaoPagfor", "Observação Pagamento Eletrônico");
    DBMemo1 = Coloca<ui::TDBMemo>(this, tsObservacao, "DBMemo1", 0, 0, 970, 70);
    DBMemo1->SetAlign(ui::TAlign::alClient);
    DBMemo1->SetDataSource(DS_TituloPagar);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);
    DBMemo2 = Coloca<ui::TDBMemo>(this, tsObservacaoPagfor, "DBMemo2", 0, 0, 970, 70);
    DBMemo2->SetAlign(ui::TAlign::alClient);
    DBMemo2->SetDataSource(DS_TituloPagar);
    DBMemo2->SetDataField(QStringLiteral("OBSERVACAO_PAGFOR"));
    // The note for electronic payment is limited to 40 characters, against 1024 for the general
    // one.
    DBMemo2->SetMaxLength(40);
    PageControl2->SetActivePage(tsObservacao);
}

// Attaches the handlers once the controls exist. Each lambda captures this, so it is valid only as
// long as the editor, which owns the controls that hold it.
void TF_Titulo_Pagar_Detalhe::wireEvents() {
    OnDestroy = [this](ui::TObject *s) { FormDestroy(s); };
    PageControl1->OnChange = [this](ui::TObject *s) { PageControl1Change(s); };
    b_parcela->OnClick = [this](ui::TObject *s) { b_parcelaClick(s); };
    wireOrigem();
    wireCusto();
    wireOcorrencias();
    wireAnexos();
    wireHistorico();
    wireDocumentos();
    // Pairs a control with the Encargos method to run when focus leaves it. A table of member
    // pointers lets one lambda serve all the edits.
    struct Saida {
        ui::Control *controle;
        void (EncargosTitulo::*saida)();
    };
    // Two methods are shared: the discount date runs the fine's routine, DBEdit8Exit, and the
    // exchange closing amount runs the title value's, DBEdit7Exit. A change to either method
    // therefore affects two controls.
    const Saida saidas[] = {
        {dbMultaPerc, &EncargosTitulo::dbMultaPercExit},
        {DBEdit8, &EncargosTitulo::DBEdit8Exit},
        {DBDateEdit4, &EncargosTitulo::DBEdit8Exit},
        {dbMoraPerc, &EncargosTitulo::dbMoraPercExit},
        {DBEdit9, &EncargosTitulo::DBEdit9Exit},
        {DBEdit12, &EncargosTitulo::DBEdit12Exit},
        {QuarnoDBCalcEdit4, &EncargosTitulo::QuarnoDBCalcEdit4Exit},
        {DBComboBox1, &EncargosTitulo::DBComboBox1Exit},
        {DBEdit16, &EncargosTitulo::DBEdit16Exit},
        {dbEdtTaxaBoleto, &EncargosTitulo::dbEdtTaxaBoletoExit},
        {DBEdit7, &EncargosTitulo::DBEdit7Exit},
        {DBEdit_ValorFechamento, &EncargosTitulo::DBEdit7Exit},
    };
    for (const Saida &s : saidas) {
        // The method pointer is copied because the lambda outlives saidas, which is local to this
        // function; capturing s by reference would dangle.
        auto saida = s.saida;
        // True for the title value alone. The closing amount shares DBEdit7Exit but runs it with
        // the flag false, so the two exits can behave differently in regard to focus.
        const bool valor = s.controle == DBEdit7;
        s.controle->OnExit = [this, saida, valor](ui::TObject *) {
            // Leaving the value edit the focus is already on its way elsewhere: the split's
            // regeneration does not pull it to the fine edit.
            const bool antes = saindoDoValor;
            saindoDoValor = valor;
            // Puts the flag back when the handler ends, even through an exception. It restores the
            // previous value rather than false, so if a second exit fires while the value's
            // routine is running, the flag is true again once that inner one returns.
            struct Volta {
                bool &flag;
                bool antes;
                ~Volta() { flag = antes; }
            } volta{saindoDoValor, antes};
            ((*Encargos).*saida)();
        };
    }
}

// Runs the inherited setup first, then completes the callbacks. Each is assigned only when empty,
// so one supplied earlier by an opener wins over the editor's own routine.
void TF_Titulo_Pagar_Detalhe::FormCreate(ui::TObject *Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    CriaEditorModalidade();
    // The header's own routines, unless an opener handed in others.
    if (!Ganchos.AplicaLocalCobrancaUsuario)
        Ganchos.AplicaLocalCobrancaUsuario = [this] { AplicaLocalCobrancaUsuario(); };
    if (!Ganchos.AjustaFechamentoCambio) Ganchos.AjustaFechamentoCambio = [this] { AjustaFechamentoCambio(); };
    if (!Ganchos.MostraOrdemVenda) Ganchos.MostraOrdemVenda = [this] { MostraOrdemVenda(); };
    // MainTable is tested because the callback may be asked for before a title's table has been
    // assigned; in that case nothing changes.
    if (!Ganchos.AjustaFavorecido)
        Ganchos.AjustaFavorecido = [this] {
            if (MainTable)
                AplicaTipoFavorecido(MainTable->FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).AsString());
        };
    // The payment history's own routines.
    if (!Ganchos.MostraPaineisMoeda) Ganchos.MostraPaineisMoeda = [this] { PreparaLegendasMoeda(); };
    if (!Ganchos.PaginaHistoricoPagamento) Ganchos.PaginaHistoricoPagamento = [this] { MostraHistoricoPagamento(); };
    // Switches the panels between local and foreign currency first, then puts the currency symbol
    // on the foreign panel.
    if (!Ganchos.MoedaDoHistorico)
        Ganchos.MoedaDoHistorico = [this](bool estrangeira, const QString &cifra) {
            MostraPaineisMoeda(estrangeira);
            Panel_MoedaEstrangeira->SetCaption(cifra);
        };
    if (!Ganchos.HistoricoPagamentoTemLinhas)
        Ganchos.HistoricoPagamentoTemLinhas = [this] { return ReabreHistoricoPagamento(); };
    if (!Ganchos.RestauraLegendasBaixa) Ganchos.RestauraLegendasBaixa = [this] { RestauraLegendasBaixa(); };
    // The linked documents' own routines.
    if (!Ganchos.ReabreQ_Total) Ganchos.ReabreQ_Total = [this] { ReabreQ_Total(); };
    if (!Ganchos.CancelamentosPagforTemLinhas)
        Ganchos.CancelamentosPagforTemLinhas = [this] { return CancelamentosPagforTemLinhas(); };
    if (!Ganchos.QtdeAprovacaoFinanceira)
        Ganchos.QtdeAprovacaoFinanceira = [this] { return QtdeAprovacaoFinanceira(); };
    if (!Ganchos.PreparaConversaoEAdiantamentos)
        Ganchos.PreparaConversaoEAdiantamentos = [this] { PreparaConversaoEAdiantamentos(); };
    if (!Ganchos.ReabreCancelamentoBaixa) Ganchos.ReabreCancelamentoBaixa = [this] { ReabreCancelamentoBaixa(); };
    if (!Ganchos.ConversaoVazia) Ganchos.ConversaoVazia = [this] { return ConversaoVazia(); };
    // Active is tested before IsEmpty, so a query that has not been opened counts as having no
    // rows.
    if (!Ganchos.NotasEntradaTemLinhas)
        Ganchos.NotasEntradaTemLinhas = [this] { return Q_NotaEntrada->Active() && !Q_NotaEntrada->IsEmpty(); };
    if (!Ganchos.ReabreNotasEntrada) Ganchos.ReabreNotasEntrada = [this] { ReabreNotasEntrada(); };
    // Returns the key of the current entry invoice, or an invalid QVariant when the query is
    // closed or empty. Callers have to check for that before using it as a key.
    if (!Ganchos.NotaEntradaSelecionada)
        Ganchos.NotaEntradaSelecionada = [this] {
            return Q_NotaEntrada->Active() && !Q_NotaEntrada->IsEmpty()
                       ? Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()
                       : QVariant();
        };
    if (!Ganchos.GeraCustoTituloPagar) Ganchos.GeraCustoTituloPagar = [this] { GeraCustoTituloPagar(); };
    if (!Ganchos.Verifica_Rateio) Ganchos.Verifica_Rateio = [this] { return Verifica_Rateio(); };
    if (!Ganchos.AbreConsultasTitulo) Ganchos.AbreConsultasTitulo = [this] { AbreConsultasTitulo(); };
    // The sub-record dialogs, created once and reused for every row; the editor frees them.
    F_Custo = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Custo>(this, *this, DS_Custo_Titulo_Pagar, DS_Total_Custo);
    // The member keeps this editor's own dialog while the global publishes it to other code.
    // FormDestroy compares the two, so that it does not clear a global that has since been pointed
    // at another editor's dialog.
    F_Titulo_Pagar_Detalhe_Custo = F_Custo;
    F_Ocorrencia = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Ocorrencia>(this, *this, DS_HistoricoOcorrencia);
    F_Titulo_Pagar_Detalhe_Ocorrencia = F_Ocorrencia;
    F_Observacao = ui::CreateForm<TF_Titulo_Pagar_Ocorrencia>(this);
    F_Titulo_Pagar_Ocorrencia = F_Observacao;
    F_Anexos = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Anexos>(this, DS_TituloPagarAnexos);
    F_Titulo_Pagar_Detalhe_Anexos = F_Anexos;
    // Only operation code 0 runs the after-post step of the attachments query; other codes pass
    // without action.
    F_Anexos->OnCommit = [this](std::uint8_t operacao) {
        if (operacao == 0) Q_TituloPagarAnexosAfterPost(Q_TituloPagarAnexos);
    };
    F_Parcelas = ui::CreateForm<TF_GerarParcelasContasPagar>(this, *this);
    F_GerarParcelasContasPagar = F_Parcelas;
    // Stands in for callbacks that have nothing to do. Calling an empty std::function throws
    // std::bad_function_call, and code such as PageControl1Change calls these without a test.
    auto vazio = [] {};
    // The list holds pointers so that the assignment reaches the members of Ganchos and not
    // copies. FormCreate gives no routine of its own above to ReabreModalidades,
    // desabilita_origem_avulso and habilita_origem_previsao, so those are the ones that may need
    // the empty body.
    for (std::function<void()> *g :
         {&Ganchos.ReabreQ_Total, &Ganchos.MostraPaineisMoeda, &Ganchos.PaginaHistoricoPagamento,
          &Ganchos.AbreConsultasTitulo, &Ganchos.PreparaConversaoEAdiantamentos, &Ganchos.ReabreCancelamentoBaixa,
          &Ganchos.RestauraLegendasBaixa, &Ganchos.ReabreModalidades, &Ganchos.AjustaFavorecido,
          &Ganchos.GeraCustoTituloPagar, &Ganchos.AplicaLocalCobrancaUsuario, &Ganchos.AjustaFechamentoCambio,
          &Ganchos.MostraOrdemVenda, &Ganchos.desabilita_origem_avulso, &Ganchos.habilita_origem_previsao})
        if (!*g) *g = vazio;
    if (!Ganchos.HistoricoPagamentoTemLinhas) Ganchos.HistoricoPagamentoTemLinhas = [] { return false; };
    if (!Ganchos.CancelamentosPagforTemLinhas) Ganchos.CancelamentosPagforTemLinhas = [] { return false; };
    if (!Ganchos.QtdeAprovacaoFinanceira) Ganchos.QtdeAprovacaoFinanceira = [] { return 0.0; };
    if (!Ganchos.ConversaoVazia) Ganchos.ConversaoVazia = [] { return true; };
    if (!Ganchos.Verifica_Rateio) Ganchos.Verifica_Rateio = [] { return true; };
    // With no list behind the editor, it reports itself as not visible and a repeated search does
    // nothing, so the editor can be used on its own.
    if (!Lista.Visivel) Lista.Visivel = [] { return false; };
    if (!Lista.PesquisaDeNovo) Lista.PesquisaDeNovo = [] {};
    // Decides whether the issue date may be edited, by default only for a new title of origin "D"
    // when the accounting parameter is above zero. With the parameter at 5 such a title gets true;
    // an existing title, or one of origin "M", gets false.
    if (!Lista.habilitarDataEmissao)
        Lista.habilitarDataEmissao = [](const db::DataSet &t) {
            // The row is tested first, so the parameter is looked up in the database only for new
            // titles of origin "D".
            if (t.State() != db::DataSetState::Insert ||
                t.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("D"))
                return false;
            const QVariant dias = foundation::BuscarValor(QStringLiteral("KOVRA_FIS.PARAMETRO_CONTABIL"),
                                                          QStringLiteral("VALOR_N"), QStringLiteral("NOME"), QString(),
                                                          QStringLiteral("p$dias_emissao_titulo_avulso"));
            // A missing or null parameter converts to 0 and so leaves the date closed.
            return dias.toInt() > 0;
        };

    // The academic origin is offered only when the setting equals 1; a missing setting converts to
    // 0 and leaves it out.
    RG_Origem->SetItems(ItensOrigem(foundation::ValorConfiguracao(QStringLiteral("utiliza_academico")).toInt() == 1));
    // Index 2 is Adiantamento, with or without the academic item, since that one is inserted
    // further down. The items have to be set first, as the index refers to the list just loaded.
    RG_Origem->SetItemEnabled(2, AdiantamentoFornecedorDetalhe);
}

// Clears each global only if it still names this editor's object, so closing one editor does not
// disturb another that has taken the global over.
void TF_Titulo_Pagar_Detalhe::FormDestroy(ui::TObject *) {
    // The sub-record dialogs go with the editor; their globals no longer name them.
    if (F_Titulo_Pagar_Detalhe_Custo == F_Custo) F_Titulo_Pagar_Detalhe_Custo = nullptr;
    if (F_Titulo_Pagar_Detalhe_Ocorrencia == F_Ocorrencia) F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    if (F_Titulo_Pagar_Ocorrencia == F_Observacao) F_Titulo_Pagar_Ocorrencia = nullptr;
    if (F_GerarParcelasContasPagar == F_Parcelas) F_GerarParcelasContasPagar = nullptr;
    if (F_Titulo_Pagar_Detalhe_Anexos == F_Anexos) F_Titulo_Pagar_Detalhe_Anexos = nullptr;
    // Counterpart of CriaEditorModalidade in FormCreate; the two have to stay paired.
    LiberaEditorModalidade();
    if (F_Titulo_Pagar_Detalhe == this) F_Titulo_Pagar_Detalhe = nullptr;
}

// Default body of the callback with the same name. It reaches the modalities through Ganchos, so
// an opener's replacement is honoured here too.
void TF_Titulo_Pagar_Detalhe::AbreConsultasTitulo() {
    // The show's queries of the sub-records, in their order: the currency summaries, cost split,
    // modalities, occurrences, the attachments, then the invoices and the titles an advance settled.
    AbreResumoMoeda();
    ReabreCusto();
    ReabreTotalCusto();
    Ganchos.ReabreModalidades();
    ReabreOcorrencias();
    ReabreAnexos();
    AbreDocumentosTitulo();
}

// Refreshes a page as it is entered, so its data reflects edits made on other tabs. Entering the
// cost tab regenerates the split rather than just showing it.
void TF_Titulo_Pagar_Detalhe::PageControl1Change(ui::TObject *) {
    ui::TTabSheet *ativa = PageControl1->ActivePage();
    if (ativa == TabSheet4) Ganchos.ReabreModalidades();
    if (ativa == TabSheet2) Ganchos.GeraCustoTituloPagar();
    // Runs on every change of tab, whichever page is entered, and after the modalities or the cost
    // split have been refreshed.
    Ganchos.desabilita_origem_avulso();
    if (ativa == TabSheet3) Ganchos.PaginaHistoricoPagamento();
    if (ativa == tbFavorecido) Ganchos.AjustaFavorecido();
    if (ativa == tabAnexos) tabAnexosShow(tabAnexos);
}

// --- the list's actions ---

bool AbreTituloParaAlteracao(double EXISTE_APROVACAO, double EXISTE_VISTO, double ALTERA_TITULO_PAGAR) {
    // A title opens for editing when it has neither approval nor visto, or when the company's
    // parameter lifts that limit. With one approval and a parameter of 0 the result is false; with
    // a parameter of 1 it is true.
    return (EXISTE_APROVACAO <= 0 && EXISTE_VISTO <= 0) || ALTERA_TITULO_PAGAR != 0;
}

// Reads the parameter for the given company. Null becomes 0, so a company without the setting does
// not get the exception for approved titles.
double AlteraTituloPagarDaEmpresa(const QVariant &Empresa) {
    const QVariant v =
        foundation::BuscarValor(QStringLiteral("KOVRA_FIN.PARAMETROS"), QStringLiteral("ALTERA_TITULO_PAGAR"),
                                QStringLiteral("CODIGO_EMPRESA"), QString(), Empresa);
    return v.isNull() ? 0 : v.toDouble();
}

// Both settings are made before NovoRegistro so that they are in place when it runs. Generating
// instalments is enabled here, whereas AlteraTitulo disables it for a title that already exists.
void NovoTitulo(TF_Titulo_Pagar_Detalhe &Editor, db::Query *&Titulos) {
    Editor.AtivaOuDesativa = true;
    Editor.b_parcela->SetEnabled(true);
    Editor.NovoRegistro(Titulos);
}

// Opens the selected title in one of two ways: through AlteraRegistro when it may be changed, or
// simply displayed when approval or visto holds it. The row's fields are read before either path
// starts.
void AlteraTitulo(TF_Titulo_Pagar_Detalhe &Editor, db::Query *&Titulos) {
    const db::Query &t = *Titulos;
    // The title's own company decides, not the session's.
    const double altera = AlteraTituloPagarDaEmpresa(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    if (AbreTituloParaAlteracao(t.FieldByName(QStringLiteral("EXISTE_APROVACAO")).AsFloat(),
                                t.FieldByName(QStringLiteral("EXISTE_VISTO")).AsFloat(), altera)) {
        Editor.AtivaOuDesativa = true;
        Editor.b_parcela->SetEnabled(false);
        Editor.AlteraRegistro(Titulos);
    } else {
        // The held title is still shown, with AtivaOuDesativa false. AlteraRegistro is bypassed,
        // so MainTable has to be set by hand before the window opens.
        Editor.AtivaOuDesativa = false;
        Editor.MainTable = Titulos;
        Editor.ShowModal();
    }
    // The totals are reopened after both paths, even if nothing was changed. The callback is
    // called untested, so the editor's FormCreate must already have run.
    Editor.Ganchos.ReabreQ_Total();
}

// The flag is set again because the same editor may last have displayed a held title, for which
// AlteraTitulo leaves it false.
void ExcluiTitulo(TF_Titulo_Pagar_Detalhe &Editor, db::Query *&Titulos) {
    Editor.AtivaOuDesativa = true;
    Editor.ExcluiRegistro(Titulos);
}

} // namespace kf::payables
