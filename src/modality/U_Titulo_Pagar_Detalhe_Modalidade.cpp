// The modality editor's form: its common controls and components, creation, page selection and the
// save override.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// platform
#include "platform/db/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "modality/ModalidadePagamento.h"

namespace kf::modality {

// Builds the modality editor once and then, for each row, shows the sheet that fits its paying
// bank and checks the row before it is saved. The constructor creates controls, queries and bank
// pages, then wires their events. MostraTabBanco reads the bank code from MainTable and uses the
// kPaginas table to hide all sheets but the matching one. PaginaVisivel, CampoValor and
// CampoFormaLancamento work from the tab visibility it leaves behind, so it must run before them.
// Grava applies the Banrisul rules first and only then hands over to the base class.
TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

namespace {

// Bank code to sheet name, one row per sheet; each name must match a sheet the form has. Bank 237
// has two rows, told apart by the layout text and the flag: with leiaute_pagfor at "CNAB 240" the
// row flagged true is shown, and with any other text, empty included, the row flagged false. A
// bank that appears once carries nullptr and skips the layout test.
constexpr PaginaDoBanco kPaginas[] = {
    {1, "TabBrasil", nullptr, false},
    {33, "TabSantander", nullptr, false},
    {41, "tabBanrisul", nullptr, false},
    {237, "TabBradesco", "CNAB 240", false},
    {237, "TabBradescoCNAB240", "CNAB 240", true},
    {341, "TabItau", nullptr, false},
    {356, "TabReal", nullptr, false},
    {399, "TabHSBC", nullptr, false},
    {409, "TabUnibanco", nullptr, false},
    {745, "TabCitibank", nullptr, false},
    {637, "tabSofisa", nullptr, false},
    {756, "TbSSicoob", nullptr, false},
    {422, "tabSafra", nullptr, false},
};

using foundation::ConsultaDataBase;

db::DataSource *fonte(ui::Component *owner, const char *nome, db::DataSet *dados) {
    auto *d = new db::DataSource(owner); // the form frees it
    d->setObjectName(QLatin1String(nome));
    d->SetDataSet(dados);
    return d;
}

// A refusal of Grava: the message box, then the silent abort.
[[noreturn]] void indisponivel(const QString &texto) {
    // Abort leaves by an exception, so code after a call to this function is not reached and Grava
    // needs no return after a refusal.
    ui::MessageBox(texto, QStringLiteral(".:: Opção Não Disponível ::."), ui::MB_OK | ui::MB_ICONINFORMATION);
    rtl::Abort();
}

// The first control of the page bound to a column that can take the focus.
ui::Control *ligadoA(const ui::Form &form, ui::TTabSheet *pagina, const QString &coluna) {
    // No page shown means no field to focus, which lets callers pass the result of PaginaVisivel
    // unchecked.
    if (!pagina) return nullptr;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto *c = dynamic_cast<ui::Control *>(form.Components(i));
        // The form owns the components of every page, so the ancestor test keeps the search to the
        // given sheet, nested tabs and panels included.
        if (!c || !pagina->widget()->isAncestorOf(c->widget())) continue;
        auto *e = dynamic_cast<ui::TDBEdit *>(c);
        // Several edits of one sheet may be bound to the same column; CanFocus passes over those
        // that cannot take the focus now, and the first match in component order wins. Column
        // names are compared without regard to case.
        if (e && e->DataField().compare(coluna, Qt::CaseInsensitive) == 0 && e->CanFocus()) return e;
    }
    return nullptr;
}

} // namespace

std::span<const PaginaDoBanco> PaginasDosBancos() { return kPaginas; }

// Titulo is stored in the initializer list because createControls already binds DBEdit2 and
// DBText2 to its data source. Events are wired last, since wireEvents dereferences controls that
// createControls has to create first.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(ui::Component *owner,
                                                                       const TituloParaModalidade &titulo)
    : foundation::TF_DetailGrid2(owner), Titulo(titulo) {
    createControls();
    wireEvents();
}

// The order of steps matters: the loop at the end needs both the lookup combos, which are members
// of the bank pages, and DS_ModalidadePagFor, which createComponentes creates.
void TF_Titulo_Pagar_Detalhe_Modalidade::createControls() {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    SetCaption(QStringLiteral("Modalidade de Pagamento"));
    SetClientSize(660, 640);
    createComuns();
    createComponentes();
    Brasil.Monta(*this);
    Santander.Monta(*this);
    Banrisul.Monta(*this);
    Pagfor.Monta(*this);
    Bradesco240.Monta(*this);
    Itau.Monta(*this);
    Real.Monta(*this);
    Hsbc.Monta(*this);
    Unibanco.Monta(*this);
    Safra.Monta(*this);
    Sofisa.Monta(*this);
    Citibank.Monta(*this);
    Sicoob.Monta(*this);
    MontaGradesBoleto();
    createLeitor();
    // These four lookups share one source, so they all list the modalities of the bank
    // Q_ModalidadePagFor was last opened for. They belong to banks 41, 422, 637 and 756, the same
    // four for which MostraTabBanco reopens the bank lists.
    for (ui::TDBLookupComboBox *l : {Banrisul.cmbBanrisulModalidade, Safra.cmbSafraModalidade,
                                     Sofisa.cmbSofisaModalidade, Sicoob.DBLkC_ModalidadeSicoob}) {
        l->KeyField = QStringLiteral("modalidade_pagamento");
        l->ListField = QStringLiteral("descricao_modalidade");
        l->SetListSource(DS_ModalidadePagFor);
    }
    FirstTabField = DBEdit2;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::createComuns() {
    B_AtualizaCadForn = foundation::detalhe::BotaoEditor(
        this, ToolBar1, QStringLiteral("B_AtualizaCadForn"), QStringLiteral("&Atualizar Fornecedor"),
        QStringLiteral("Atualizar dados de conta corrente no cadastro do fornecedor"), 130);
    B_Leitor = foundation::detalhe::BotaoEditor(
        this, ToolBar1, QStringLiteral("B_Leitor"), QStringLiteral("&Leitor"),
        QString::fromUtf8("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"), 80);
    Panel1 = new ui::TPanel(this); // the form frees its controls
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetParent(this);
    Panel1->SetCaption(QString());
    Panel1->SetBounds(0, 40, 660, 40);
    Panel1->SetAlign(ui::TAlign::alTop);
    auto *rotulo = new ui::TLabel(this);
    rotulo->SetName(QStringLiteral("Label1"));
    rotulo->SetParent(Panel1);
    rotulo->SetCaption(QStringLiteral("Banco"));
    rotulo->SetBounds(8, 12, 40, 17);
    DBEdit2 = new ui::TDBEdit(this);
    DBEdit2->SetName(QStringLiteral("DBEdit2"));
    DBEdit2->SetParent(Panel1);
    DBEdit2->SetBounds(52, 9, 60, 21);
    DBEdit2->SetDataSource(Titulo.DS_Titulo_Modalidade);
    DBEdit2->SetDataField(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    SpeedButton6 = new ui::TSpeedButton(this);
    SpeedButton6->SetName(QStringLiteral("SpeedButton6"));
    SpeedButton6->SetParent(Panel1);
    SpeedButton6->SetCaption(QStringLiteral("..."));
    SpeedButton6->SetHint(QStringLiteral("Pesquisa Banco"));
    SpeedButton6->SetBounds(114, 8, 23, 23);
    SpeedButton7 = new ui::TSpeedButton(this);
    SpeedButton7->SetName(QStringLiteral("SpeedButton7"));
    SpeedButton7->SetParent(Panel1);
    SpeedButton7->SetCaption(QStringLiteral("+"));
    SpeedButton7->SetHint(QStringLiteral("Cadastrar Bancos"));
    SpeedButton7->SetBounds(139, 8, 23, 23);
    DBText2 = new ui::TDBText(this);
    DBText2->SetName(QStringLiteral("DBText2"));
    DBText2->SetParent(Panel1);
    DBText2->SetBounds(170, 12, 400, 17);
    DBText2->SetDataSource(Titulo.DS_Titulo_Modalidade);
    DBText2->SetDataField(QStringLiteral("BANCO_MODALIDADE"));
    PageControl1 = new ui::TPageControl(this);
    PageControl1->SetName(QStringLiteral("PageControl1"));
    PageControl1->SetParent(this);
    PageControl1->SetAlign(ui::TAlign::alClient);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::createComponentes() {
    // Created without a statement, so it must be given its SQL before it is opened. Cached updates
    // keep edits to the grid rows in memory instead of sending them to the database.
    Q_Grid = ConsultaDataBase(this, "Q_Grid", {});
    Q_Grid->SetCachedUpdates(true);
    Upd_Grid = new db::UpdateSQL(this); // holds no statements: the grid is never applied
    Upd_Grid->setObjectName(QStringLiteral("Upd_Grid"));
    Q_Grid->SetUpdateObject(Upd_Grid);
    DS_Grid = fonte(this, "DS_Grid", Q_Grid);
    Q_ParametroPerifericos = ConsultaDataBase(this, "Q_ParametroPerifericos",
                                              {"select /*PRG #6018 */ *", "from kovra_pcp.parametro_balanca",
                                               "where codigo_empresa = :codigo_empresa", "and estacao = :estacao"});
    Q_EmpresaLocal = ConsultaDataBase(this, "Q_EmpresaLocal",
                                      {"select /*PRG #6018 */ cgc, razao_social, tipo_pessoa", "from kovra_fis.empresa",
                                       "where codigo_empresa = :codigo_empresa"});
    // This query and the three after it take the paying bank as their parameter, so their rows are
    // stale once the bank changes until they are opened again.
    Q_ModalidadePagFor = ConsultaDataBase(
        this, "Q_ModalidadePagFor",
        {"select /*PRG #6018 */ modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao",
         "from kovra_fin.v_descricao_modalidade_pagto", "where codigo_banco = :codigo_banco",
         "order by descricao_modalidade"});
    DS_ModalidadePagFor = fonte(this, "DS_ModalidadePagFor", Q_ModalidadePagFor);
    Q_FinalidadeDocPagto =
        ConsultaDataBase(this, "Q_FinalidadeDocPagto",
                         {"select /*PRG #6018 */ finalidade_doc, descricao_finalidade_doc, codigo_banco",
                          "from kovra_fin.v_finalidade_doc_pagto", "where codigo_banco = :codigo_banco"});
    DS_FinalidadeDocPagto = fonte(this, "DS_FinalidadeDocPagto", Q_FinalidadeDocPagto);
    Q_CompTipoServicoPagto =
        ConsultaDataBase(this, "Q_CompTipoServicoPagto",
                         {"select /*PRG #6018 */ comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco",
                          "from kovra_fin.v_comp_tipo_servico_pagto", "where codigo_banco = :codigo_banco"});
    DS_CompTipoServicoPagto = fonte(this, "DS_CompTipoServicoPagto", Q_CompTipoServicoPagto);
    Q_FinalidadeTedPagto =
        ConsultaDataBase(this, "Q_FinalidadeTedPagto",
                         {"select /*PRG #6018 */ finalidade_ted, descricao_finalidade_ted, codigo_banco",
                          "from kovra_fin.v_finalidade_ted_pagto", "where codigo_banco = :codigo_banco"});
    DS_FinalidadeTedPagto = fonte(this, "DS_FinalidadeTedPagto", Q_FinalidadeTedPagto);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::wireEvents() {
    // The base form's events are wired first, then those of each page family, and last the common
    // controls of this file.
    foundation::detalhe::LigarEventos(*this);
    LigaEventosBoleto(); // with the form's table
    LigaEventosContasTributos();
    wireLeitor();
    LigaEventosPagfor();
    LigaEventosHsbc();
    LigaEventosCamposBanco();
    LigaEventosFormasLancamento();
    // The lambdas capture the form itself; as the form owns these controls, they do not outlive
    // it.
    DBEdit2->OnExit = [this](ui::TObject *s) { DBEdit2Exit(s); };
    DBEdit2->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { DBEdit2KeyDown(s, k, sh); };
    SpeedButton6->OnClick = [this](ui::TObject *s) { SpeedButton6Click(s); };
    B_AtualizaCadForn->OnClick = [this](ui::TObject *s) { B_AtualizaCadFornClick(s); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(ui::TObject *Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    // The pick lists consist of constant rows, so their SQL is built once here and kept for later
    // openings.
    SQL_TipoDocUnb = MontaSQL_TipoDocUnb();
    SQL_FilialCitiBank = MontaSQL_FilialCitiBank();
    SQL_Boleto = MontaSQL_Boleto();
}

// Must run again whenever the paying bank or leiaute_pagfor changes, because the visible tab is
// what the other methods take as the current page.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const bool aberta = MainTable && MainTable->Active();
    // A variant keeps a null bank apart from a number. With the table closed or the bank null, no
    // row matches and every sheet is hidden.
    const QVariant banco =
        aberta ? MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsVariant() : QVariant();
    ui::TTabSheet *visivel = nullptr;
    for (const PaginaDoBanco &p : kPaginas) {
        auto *pagina = Componente<ui::TTabSheet>(*this, p.pagina);
        bool mostra = aberta && !banco.isNull() && banco.toDouble() == p.banco;
        // Both sides are booleans, so exactly one of the two 237 rows passes. With "CNAB 240" the
        // left side is true: TabBradesco (false) is hidden and TabBradescoCNAB240 (true) is shown.
        if (mostra && p.leiaute) mostra = (leiaute_pagfor == QLatin1String(p.leiaute)) == p.cnab240;
        pagina->SetTabVisible(mostra);
        if (mostra) visivel = pagina;
    }
    // At most one sheet is visible after the loop. For a bank outside the table there is none, and
    // the active page is left as it was.
    if (visivel) PageControl1->SetActivePage(visivel);
    // Emptied so that the screen set-up below does not start from a modality left by the previous
    // bank or opening.
    V_ModalidadePagamento.clear();
    // A null or missing bank converts to 0, which is none of the four codes tested next. The lists
    // are reopened before ConfiguraTelaModalidade so that the set-up finds them loaded for this
    // bank.
    const int b = banco.toInt();
    if (aberta && (b == 41 || b == 422 || b == 637 || b == 756)) AbreConsultasBanco();
    ConfiguraTelaModalidade();
}

// Relies on MostraTabBanco leaving at most one tab visible, so the first hit is the only one. The
// const_cast is there because the lookup takes a non-const form; nothing is changed through it.
ui::TTabSheet *TF_Titulo_Pagar_Detalhe_Modalidade::PaginaVisivel() const {
    for (const PaginaDoBanco &p : kPaginas) {
        auto *pagina = Componente<ui::TTabSheet>(const_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(*this), p.pagina);
        if (pagina && pagina->TabVisible()) return pagina;
    }
    return nullptr;
}

ui::Control *TF_Titulo_Pagar_Detalhe_Modalidade::CampoValor() const {
    return ligadoA(*this, PaginaVisivel(), QStringLiteral("VALOR"));
}

ui::Control *TF_Titulo_Pagar_Detalhe_Modalidade::CampoFormaLancamento() const {
    ui::TTabSheet *pagina = PaginaVisivel();
    // The controls are of different classes, hence the explicit list of base pointers. They are
    // named one by one rather than searched by column, as ligadoA finds only TDBEdit controls. A
    // control that is on the shown page but cannot take the focus is passed over.
    for (ui::Control *c : std::initializer_list<ui::Control *>{
             Brasil.dbFormaLancamento, Santander.dbFormaLancamentoSantander, Banrisul.cmbBanrisulModalidade,
             Pagfor.DBComboBox1, Bradesco240.DBCBFormaLancamentoBradesco, Itau.dbFormaLancamentoItau,
             Real.dbFormaLancamentoReal, Hsbc.DBComboBox2, Unibanco.dbFormaLancamentoUnb, Safra.cmbSafraModalidade,
             Sofisa.cmbSofisaModalidade, Citibank.dbFormaLancamentoCtb, Sicoob.DBLkC_ModalidadeSicoob})
        if (pagina && pagina->widget()->isAncestorOf(c->widget()) && c->CanFocus()) return c;
    return nullptr;
}

// All checks come before the base call, so a refused row is not saved and the form stays open for
// correction. Rows of other banks, and a null bank, which reads as 0, go straight to the base
// class.
void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    if (MainTable && MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsVariant().toDouble() == 41) {
        const QString modalidade = MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString();
        const bool pix = NoGrupo(modalidade, QStringLiteral("45"));
        // The third clearing channel, index 2, is accepted only with modality "45". An empty
        // modality is in no group and is therefore refused with that channel too.
        if (Banrisul.rgpBanrisulCamaraCompensacao->ItemIndex() == 2 && !pix)
            indisponivel(QString::fromUtf8("Atenção: Somente é permitido PIX para Forma de Lançamento = "
                                           "\"Transferências via PIX\""));
        if (pix) {
            // The index is -1 while no key type is chosen, and that is refused before the key
            // itself is looked at.
            const int tipo = Banrisul.ckb_Banrisul_tipo_chave_pix->ItemIndex();
            if (tipo < 0)
                indisponivel(QString::fromUtf8("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                               "obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique"));
            // Places 0 to 3 are the types that need a key; place 4, bank data, passes without one.
            // So type 0 with a key of blanks only is refused, since the text is trimmed, while
            // type 4 with an empty key is saved.
            if (tipo <= 3 && Banrisul.edt_Banrisul_chave_pix->Text().trimmed().isEmpty())
                indisponivel(QString::fromUtf8("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                                               "obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique"));
        }
    }
    TF_DetailGrid2::Grava();
}

} // namespace kf::modality
