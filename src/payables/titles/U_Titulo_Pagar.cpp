/*
 * Shows the payable titles in a grid, with filters by company, status and one search field, and
 * colours each row by its due and settlement dates. The filter controls do not build SQL
 * themselves: they set parameters and reopen Q_TituloPagar, whose BeforeOpen handler reads them
 * back, switches the marked blocks of the statement on or off and inserts the search operator.
 * FormCreate has to save the statement as loaded before the first opening, because each later one
 * restores its search lines from that copy. FormShow then fills the combos and runs the first
 * search.
 */
#include "payables/titles/U_Titulo_Pagar.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Application.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <utility>

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "payables/titles/U_Titulo_Pagar_Blocos.h"
#include "payables/titles/U_Titulo_Pagar_Gravacao.h"
#include "payables/titles/U_Titulo_Pagar_Pesquisa.h"
#include "payables/titles/U_Titulo_Pagar_Relatorio.h"
#include "payables/titles/U_Titulo_Pagar_SQL.h"

namespace kf::payables {

TF_Titulo_Pagar *F_Titulo_Pagar = nullptr;

namespace {

struct ColunaGrade {
    const char *campo, *titulo;
    int largura; // 0: the grid's default
};

// The order here is the order on the screen, and kColunaPagFor is a position in this table,
// counted from 0: a column added before RETORNO means changing that constant too.
const ColunaGrade kColunasGrade[] = {
    {"CODIGO_EMPRESA", "Empresa", 46},
    {"SEQUENCIAL_TITULO_PAGAR", "Chave", 59},
    {"CODIGO_ESPECIE", "Espécie", 0},
    {"NUMERO_TITULO", "Número", 93},
    {"CODIGO_FORNECEDOR", "Fornecedor", 70},
    {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido", 280},
    {"DATA_VENCIMENTO", "Vencimento", 63},
    {"CIFRA", "Moeda", 40},
    {"VALOR", "Valor", 68},
    {"SITUACAO", "Situação", 67},
    {"RETORNO", "PagFor", 40},
    {"VALOR_ATUALIZADO", "Valor Atualizado", 89},
    {"VALOR_PAGO", "Valor Pago", 81},
    {"NUMERO_TITULO_BANCO", "Nº Título Banco", 93},
    {"DATA_VENCIMENTO_ORIGINAL", "Vencto Original", 82},
    {"DATA_BAIXA", "Liquidação", 0},
    {"CODIGO_TIPO_BAIXA", "Tipo Baixa", 0},
    {"DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento", 199},
    {"CODIGO_BANCO_PAGAMENTO", "Banco Pagamento", 98},
    {"CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento", 107},
    {"NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento", 140},
    {"DOCUMENTO_PAGAMENTO", "Documento Pagamento", 139},
    {"NUMERO_ORDEM_VENDA", "No. Ordem Venda", 109},
    {"NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico", 144},
    {"NUMERO_REFERENCIA_CLIENTE", "No. Frigorífico Cliente", 155},
};
constexpr int kColunaPagFor = 10;
// Has to equal the width given to RETORNO in the table above, as DBGrid1MouseUp puts the column
// back to this value.
constexpr int kLarguraPagFor = 40;

// Names the query does not return are skipped when the formats are applied, so the list may hold
// more than the statement selects.
const char *const kFormatoValor[] = {
    "VALOR",
    "VALOR_TITULO",
    "VALOR_PAGO",
    "VALOR_LIQUIDO",
    "DESPESAS",
    "ABATIMENTO",
    "DESCONTO",
    "MULTA",
    "MORA_DIARIA",
    "JUROS_MULTA",
    "JUROS_MORA",
    "DESCONTO_DIARIO",
    "VALOR_JUROS",
    "VALOR_CARTEIRA",
    "TAXA_BOLETO",
    "VALOR_ATUALIZADO",
    "VALOR_ATUALIZADO_DOLAR",
    "VALOR_TOTAL",
    "VALOR_LIQUIDO_DOLAR",
};
const char *const kFormatoCambio[] = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

// The status parameters carry "S" or "N", which Q_TituloPagarBeforeOpen reads back as text to
// choose the blocks.
QString sn(ui::TCheckBox *c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); }

db::Query *consulta(ui::Component *owner, const char *name, const QStringList &sql) {
    auto *q = new db::Query(owner); // the form frees it
    q->SetName(QLatin1String(name));
    q->SetDatabaseName(db::kQueryDatabase);
    q->SQL.SetText(sql.join(u'\n'));
    return q;
}

} // namespace

// The order matters: the controls are bound to data sources made by createQueries, and wireEvents
// attaches handlers to objects made by both.
TF_Titulo_Pagar::TF_Titulo_Pagar(ui::Component *owner) : foundation::TF_EntryGrid2(owner) {
    RegistraRotinasHost();
    createQueries();
    createControls();
    wireEvents();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() {
    // The editor and the other screens reach the list through the global: it never names a freed form.
    if (F_Titulo_Pagar == this) F_Titulo_Pagar = nullptr;
}

void TF_Titulo_Pagar::createQueries() {
    // Codes below 10 get a leading zero: for 5 the SIGN is -1 and the label starts with "(05)",
    // while for 10 it is 0 and nothing is added. The UNION adds company 0 as "<Todas>", the key
    // FormShow selects.
    Q_Empresa = consulta(
        this, "Q_Empresa",
        {"SELECT /*PRG #4043*/ E.CODIGO_EMPRESA,",
         "       '(' || DECODE(SIGN(E.CODIGO_EMPRESA - 10), -1, '0') || E.CODIGO_EMPRESA || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL",
         "  FROM KOVRA_FIS.EMPRESA E", " WHERE KOVRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1", "UNION",
         "SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL FROM DUAL", " ORDER BY 2"});
    DS_Empresa = new db::DataSource(this);
    DS_Empresa->SetDataSet(Q_Empresa);

    Q_TituloPagar = consulta(this, "Q_TituloPagar", SqlTituloPagar());
    // Posted changes are held in the dataset until they are applied, and UpdateSQL1 supplies the
    // statements that write them.
    Q_TituloPagar->SetCachedUpdates(true);
    UpdateSQL1 = new db::UpdateSQL(this); // the form frees it
    UpdateSQL1->setObjectName(QStringLiteral("UpdateSQL1"));
    PreencheUpdateSQL1(*UpdateSQL1);
    Q_TituloPagar->SetUpdateObject(UpdateSQL1);
    DS_TituloPagar = new db::DataSource(this);
    DS_TituloPagar->SetDataSet(Q_TituloPagar);

    // Has one parameter, the company, which FormCreate sets before opening it.
    Q_BloqueiaAlteracaoTitulo =
        consulta(this, "Q_BloqueiaAlteracaoTitulo",
                 {"SELECT /*PRG #4043*/ NVL(P.ALTERA_TITULO_PAGAR, 0) ALTERA_TITULO_PAGAR",
                  "  FROM KOVRA_FIN.PARAMETROS P", " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    // A SUM over no rows is null, so the NVL makes a title without such occurrences total 0.
    Q_Ocorrencias =
        consulta(this, "Q_Ocorrencias",
                 {"SELECT /*PRG #4043*/ NVL(SUM(H.COMPLEMENTO), 0) TOTAL",
                  "  FROM KOVRA_FIN.HISTORICO_OCORRENCIA H, KOVRA_FIN.OCORRENCIA_PAGAR O",
                  " WHERE O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR", "   AND O.TIPO_COMPLEMENTO = 'N'",
                  "   AND O.CAMPO_MODIFICACAO = 'A'", "   AND O.TIPO_MODIFICACAO = 'A'", "   AND O.ATUALIZA_TITULO = 1",
                  "   AND H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"});
    Q_ValidaEmpresa = consulta(this, "Q_ValidaEmpresa",
                               {"SELECT /*PRG #4043*/ COUNT(*) QUANTIDADE", "  FROM KOVRA.EMPRESAS_PERMITIDAS E",
                                " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
}

void TF_Titulo_Pagar::createControls() {
    SetName(QStringLiteral("F_Titulo_Pagar"));
    SetCaption(QStringLiteral("Título a Pagar"));
    SetClientSize(1002, 632);

    B_Recibo = new ui::TSpeedButton(this); // the form frees it
    B_Recibo->SetName(QStringLiteral("B_Recibo"));
    B_Recibo->SetParent(ToolBar1);
    B_Recibo->SetCaption(QStringLiteral("&Recibo"));
    B_Recibo->SetHint(QStringLiteral("Imprime o recibo de pagamento"));
    B_Recibo->SetFontColor(QColor(0, 0, 128));
    B_Recibo->SetFontBold(true);
    B_Recibo->SetWidth(67);
    B_Print->SetEnabled(true);

    Panel_Pesquisa = new ui::TPanel(this);
    Panel_Pesquisa->SetName(QStringLiteral("Panel_Pesquisa"));
    Panel_Pesquisa->SetParent(this);
    Panel_Pesquisa->SetAlign(ui::TAlign::alTop);
    Panel_Pesquisa->SetHeight(84);

    // Returns the pointer with its own type, so a control can be created, placed on the search
    // panel and assigned to its field in one statement.
    auto filho = [this](auto *c, const char *name, int left, int top, int width, int height) {
        c->SetName(QLatin1String(name));
        c->SetParent(Panel_Pesquisa);
        c->SetBounds(left, top, width, height);
        return c;
    };
    Label_Empresa = filho(new ui::TLabel(this), "Label_Empresa", 8, 8, 50, 16);
    Label_Empresa->SetCaption(QStringLiteral("Empresa"));
    Combo_Empresa = filho(new ui::TDBLookupComboBox(this), "Combo_Empresa", 62, 4, 420, 21);
    Combo_Empresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
    Combo_Empresa->ListField = QStringLiteral("RAZAO_SOCIAL");
    Combo_Empresa->SetListSource(DS_Empresa);

    ComboBox1 = filho(new ui::TComboBox(this), "ComboBox1", 8, 32, 190, 21);
    ComboBox1->SetStyle(ui::TComboBoxStyle::csDropDownList);
    QStringList campos;
    // The items follow the order of CamposPesquisa, because the chosen index is later used
    // directly as an index into it. Sorting or filtering the combo would search the wrong field.
    for (const CampoPesquisa &c : CamposPesquisa()) campos << QString::fromUtf8(c.item);
    ComboBox1->SetItems(campos);
    // A plain combo, as the screen has it; only its chosen item reaches the SQL, never typed text.
    ComboBox2 = filho(new ui::TComboBox(this), "ComboBox2", 202, 32, 100, 21);
    // Operators of the first field; ComboBox1Change replaces them whenever another field is
    // chosen.
    ComboBox2->SetItems(ListaOperadores(0));
    Word_Search = filho(new ui::TEdit(this), "Word_Search", 306, 32, 260, 21);
    B_Pesquisa = filho(new ui::TButton(this), "B_Pesquisa", 570, 30, 80, 25);
    B_Pesquisa->SetCaption(QStringLiteral("&Pesquisa"));
    RadioMaiuscula = filho(new ui::TRadioButton(this), "RadioMaiuscula", 8, 58, 90, 17);
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = filho(new ui::TRadioButton(this), "RadioMinuscula", 100, 58, 90, 17);
    RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    RadioIdentico = filho(new ui::TRadioButton(this), "RadioIdentico", 192, 58, 90, 17);
    RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    CheckBox1 = filho(new ui::TCheckBox(this), "CheckBox1", 660, 8, 90, 17);
    CheckBox1->SetCaption(QStringLiteral("Abertos"));
    // Open titles are the only status checked at the start, so the search that FormShow runs has
    // ABERTO "S" and both LIQUIDADO and VENCIDO "N".
    CheckBox1->SetChecked(true);
    CheckBox1->SetFontColor(QColor(0, 0, 128));
    CheckBox2 = filho(new ui::TCheckBox(this), "CheckBox2", 660, 28, 90, 17);
    CheckBox2->SetCaption(QStringLiteral("Liquidados"));
    CheckBox3 = filho(new ui::TCheckBox(this), "CheckBox3", 660, 48, 90, 17);
    CheckBox3->SetCaption(QStringLiteral("Vencidos"));
    CheckBox3->SetFontColor(QColor(255, 0, 0));
    CheckBox4 = filho(new ui::TCheckBox(this), "CheckBox4", 760, 8, 90, 17);
    CheckBox4->SetCaption(QStringLiteral("PagFor"));

    Image1 = filho(new ui::TImage(this), "Image1", 900, 8, 13, 13);
    Image1->SetVisible(false);
    Image2 = filho(new ui::TImage(this), "Image2", 920, 8, 13, 13);
    Image2->SetVisible(false);

    DBGrid1 = new ui::TDBGrid(this);
    DBGrid1->SetName(QStringLiteral("DBGrid1"));
    DBGrid1->SetParent(this);
    DBGrid1->SetAlign(ui::TAlign::alClient);
    DBGrid1->SetOptions(ui::dgTitles | ui::dgIndicator | ui::dgColumnResize | ui::dgColLines | ui::dgRowLines |
                        ui::dgTabs | ui::dgRowSelect | ui::dgAlwaysShowSelection | ui::dgMultiSelect);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(DS_TituloPagar);
    for (const ColunaGrade &c : kColunasGrade) {
        // A width of 0 in the table becomes 64 here.
        ui::GridColumn &col =
            DBGrid1->AddColumn(QLatin1String(c.campo), QString::fromUtf8(c.titulo), c.largura ? c.largura : 64);
        col.TitleAlignment = ui::TAlignment::taCenter;
    }
    ui::GridColumn &pagfor = DBGrid1->Columns()[kColunaPagFor];
    // RETORNO is drawn as a check box: the value 1 shows it checked and 0 unchecked.
    pagfor.CheckBox = true;
    pagfor.ValueChecked = QStringLiteral("1");
    pagfor.ValueUnchecked = QStringLiteral("0");
    pagfor.Alignment = ui::TAlignment::taCenter;
    pagfor.AlignmentSet = true;
    DBGrid1->ApplyColumns();
    // Gives the inherited form its grid and its main dataset.
    Grid = DBGrid1;
    MainTable = Q_TituloPagar;
}

namespace {

// A mouse button released over the grid, its cells or its titles (where a column is resized).
class SoltarMouse : public QObject {
public:
    SoltarMouse(QObject *parent, std::function<void()> aoSoltar) : QObject(parent), m_aoSoltar(std::move(aoSoltar)) {}
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::MouseButtonRelease) m_aoSoltar();
        // Returning false lets the event go on to the grid, so selection and column resizing work
        // as usual.
        return false;
    }

private:
    std::function<void()> m_aoSoltar;
};

} // namespace

void TF_Titulo_Pagar::wireEvents() {
    QTableView *vista = DBGrid1->engine().view();
    auto *soltar = new SoltarMouse(vista, [this] { DBGrid1MouseUp(DBGrid1); }); // the view frees it
    // Qt delivers mouse events to the viewports, and the header has one of its own; without the
    // second filter, the end of a column resize would go unnoticed.
    vista->viewport()->installEventFilter(soltar);
    vista->horizontalHeader()->viewport()->installEventFilter(soltar);
    B_Novo->OnClick = [this](ui::TObject *s) { B_NovoClick(s); };
    // A double click on a row does the same as the change button.
    DBGrid1->OnDblClick = [this](ui::TObject *s) { B_AlteraClick(s); };
    B_Pesquisa->OnClick = [this](ui::TObject *s) { B_PesquisaClick(s); };
    B_Recibo->OnClick = [this](ui::TObject *s) { B_ReciboClick(s); };
    Combo_Empresa->OnClick = [this](ui::TObject *s) { Combo_EmpresaCloseUp(s); };
    CheckBox2->OnClick = [this](ui::TObject *s) { CheckBox2Click(s); };
    CheckBox4->OnClick = [this](ui::TObject *s) { CheckBox4Click(s); };
    ComboBox1->OnChange = [this](ui::TObject *s) { ComboBox1Change(s); };
    OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { FormKeyDown(s, k, sh); };
    DBGrid1->OnTitleClick = [this](ui::GridColumn &c) { OnCliqueTitulo(*DBGrid1, c); };
    // Values are read by row number, not from the current record, so painting does not move the
    // dataset. Rows count from 0 and RecNo from 1: row 4 is the current one when RecNo is 5.
    DBGrid1->RowColor() = [this](int row, db::DataSet &d, QColor &, QColor &texto) {
        const int vencimento = d.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Index();
        const int baixa = d.FieldByName(QStringLiteral("DATA_BAIXA")).Index();
        const CorLinha cor = CorTitulo(d.valueAt(row, vencimento), d.valueAt(row, baixa), rtl::Date(),
                                       d.RecNo() == row + 1 && DBGrid1->Focused());
        // With padrao set, the grid's own text colour stays.
        if (!cor.padrao) texto = cor.texto;
    };
    Q_TituloPagar->BeforeOpen = [this](db::DataSet *d) { Q_TituloPagarBeforeOpen(d); };
    Q_TituloPagar->AfterOpen = [this](db::DataSet *d) { Q_TituloPagarAfterOpen(d); };
    Q_TituloPagar->AfterInsert = [this](db::DataSet *d) { Q_TituloPagarAfterInsert(d); };
    Q_TituloPagar->BeforePost = [this](db::DataSet *d) { Q_TituloPagarBeforePost(d); };
    Q_TituloPagar->AfterPost = [this](db::DataSet *d) { Q_TituloPagarAfterPost(d); };
    Q_TituloPagar->AfterEdit = [this](db::DataSet *d) { Q_TituloPagarAfterEdit(d); };
    Q_TituloPagar->AfterScroll = [this](db::DataSet *d) { Q_TituloPagarAfterScroll(d); };
    Q_TituloPagar->BeforeDelete = [this](db::DataSet *d) { Q_TituloPagarBeforeDelete(d); };
}

// The inherited part runs first, and the editor and the payment date form are created once with
// the list. The origin "O" set here becomes "T" when the form is shown.
void TF_Titulo_Pagar::FormCreate(ui::TObject *Sender) {
    foundation::TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_TituloPagar;
    criaEditor();
    m_dataPagamento = ui::CreateForm<TF_Titulo_Pagar_DataPagamento>(this); // the list frees it
    F_Titulo_Pagar_DataPagamento = m_dataPagamento;
    v_origem = QStringLiteral("O");
    vCapitalGiro = false;
    // Taken while the statement is still as createQueries loaded it. Openings switch blocks and
    // insert operators in the live text, so a copy taken later would carry those changes into
    // every search.
    sql_titulo_pagar = Q_TituloPagar->SQL.Text();
    Q_BloqueiaAlteracaoTitulo->Close();
    Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetAsFloat(foundation::EmpresaAtual().toDouble());
    Q_BloqueiaAlteracaoTitulo->Open();
}

// Companies are loaded before key 0 is selected, and the operators are filled for the first field
// before the search runs, since the opening reads both combos. The inherited FormShow comes last,
// when the list is already open.
void TF_Titulo_Pagar::FormShow(ui::TObject *Sender) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    Combo_Empresa->ReloadList();
    Combo_Empresa->SetKeyValue(0);
    ComboBox1->SetItemIndex(0);
    ComboBox1Change(ComboBox1);
    B_Pesquisa->Click();
    B_Recibo->SetVisible(foundation::ValorConfiguracao(QStringLiteral("Recibo_Titulo_Pagar")).toInt() == 1);
    titulo = false;
    utiliza_devolucao = 0;
    v_CadastroContrato = false;
    v_origem = QStringLiteral("T");
    foundation::TF_EntryGrid2::FormShow(Sender);
}

// Shared by the search button and the company combo. It leaves RETORNO_PAGFOR alone, which
// B_PesquisaClick sets itself. With no company selected, key 0 is used, the "<Todas>" row.
void TF_Titulo_Pagar::ajustaParametrosStatus() {
    const QVariant empresa = Combo_Empresa->KeyValue();
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), empresa.isValid() ? empresa : QVariant(0));
    Q_TituloPagar->ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa.toDouble());
    Q_TituloPagar->ParamByName(QStringLiteral("USUARIO")).SetAsString(foundation::UsuarioBanco());
    Q_TituloPagar->ParamByName(QStringLiteral("CHAVE")).SetAsFloat(0);
    Q_TituloPagar->ParamByName(QStringLiteral("ABERTO")).SetAsString(sn(CheckBox1));
    Q_TituloPagar->ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(sn(CheckBox2));
    Q_TituloPagar->ParamByName(QStringLiteral("VENCIDO")).SetAsString(sn(CheckBox3));
}

void TF_Titulo_Pagar::B_PesquisaClick(ui::TObject *) {
    ui::app().SetCursor(ui::TCursor::crHourGlass);
    // The destructor puts the cursor back even when the query raises an error.
    struct Restaura {
        ~Restaura() { ui::app().SetCursor(ui::TCursor::crDefault); }
    } restaura;
    // The saved text goes in first, then the parameters, and Open comes last because its
    // BeforeOpen handler reads those parameters to choose the blocks.
    Q_TituloPagar->SQL.SetText(sql_titulo_pagar);
    ajustaParametrosStatus();
    Q_TituloPagar->ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsFloat(CheckBox4->Checked() ? 1 : 0);
    Q_TituloPagar->Open();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp(ui::TObject *) {
    Q_TituloPagar->Close();
    ajustaParametrosStatus();
    Q_TituloPagar->Open();
}

// Acts only when the box becomes checked; unchecking it leaves the other boxes as they are.
void TF_Titulo_Pagar::CheckBox4Click(ui::TObject *) {
    if (!CheckBox4->Checked()) return;
    CheckBox1->SetChecked(true);
    CheckBox3->SetChecked(true);
    // Not the user's click on "Liquidados": "PagFor" stays checked.
    ui::TNotifyEvent clique = std::exchange(CheckBox2->OnClick, nullptr);
    CheckBox2->SetChecked(false);
    CheckBox2->OnClick = std::move(clique);
}

// Any click on "Liquidados", checking or unchecking, drops the PagFor filter. CheckBox4Click then
// has nothing to do, as it returns at once for an unchecked box.
void TF_Titulo_Pagar::CheckBox2Click(ui::TObject *) { CheckBox4->SetChecked(false); }

// Operators depend on the field, so the list is replaced and the selection goes back to the first:
// an old index could point to a different operator or past the end of the new list.
void TF_Titulo_Pagar::ComboBox1Change(ui::TObject *) {
    ComboBox2->SetItems(ListaOperadores(ComboBox1->ItemIndex()));
    ComboBox2->SetItemIndex(0);
}

void TF_Titulo_Pagar::FormKeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState) {
    if (Key == ui::VK_F9) B_Pesquisa->Click();
}

// Runs after each mouse release over the grid, so a PagFor column dragged to another width goes
// back to 40. The section is looked up each time rather than taken as position 10, and a negative
// one is left alone.
void TF_Titulo_Pagar::DBGrid1MouseUp(ui::TObject *) {
    ui::GridEngine &grade = DBGrid1->engine();
    const int secao = grade.sectionOfColumn(kColunaPagFor);
    if (secao >= 0) grade.view()->setColumnWidth(secao, kLarguraPagFor);
}

// Null, an empty text and 0 all restrict the user to their own titles; only a value other than 0
// lifts the restriction.
bool TF_Titulo_Pagar::somenteTitulosProprios() {
    const QVariant v =
        foundation::BuscarValor(QStringLiteral("KOVRA_RH.FUNCIONARIO"), QStringLiteral("VISUALIZAR_TITULO_PAGAR"),
                                QStringLiteral("USERNAME"), QString(), rtl::Trim(foundation::UsuarioBanco()));
    return v.isNull() || v.toString().isEmpty() || v.toDouble() == 0;
}

// Puts the chosen operator into the lines of the given block. The namespace is spelled out in the
// call because this method has the same name and would hide the free function.
void TF_Titulo_Pagar::MontaOperadorPesquisa(const QString &Bloco) {
    const QString operador = OperadorSQL(ComboBox1->ItemIndex(), ComboBox2->ItemIndex());
    Q_TituloPagar->SQL.SetText(
        payables::MontaOperadorPesquisa(Q_TituloPagar->SQL.Text().split(u'\n', Qt::SkipEmptyParts), Bloco, operador)
            .join(u'\n'));
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(db::DataSet *) {
    // Each opening starts from the searchable lines as loaded: an operator put in by an earlier
    // opening would otherwise be replaced again ("<=" becoming "<<=").
    Q_TituloPagar->SQL.SetText(RestauraLinhasPesquisa(Q_TituloPagar->SQL.Text().split(u'\n', Qt::SkipEmptyParts),
                                                      sql_titulo_pagar.split(u'\n', Qt::SkipEmptyParts))
                                   .join(u'\n'));
    // All blocks are switched off first and only the chosen ones on again further down; otherwise
    // a block from an earlier search would keep filtering.
    foundation::AlternarMarcadoresSQL(*Q_TituloPagar, BlocosTituloPagar(), false);
    // The day comes from the server, cut to a whole date, so overdue titles do not depend on the
    // workstation's clock.
    Q_TituloPagar->ParamByName(QStringLiteral("HOJE")).SetAsDate(rtl::DateOf(foundation::DataServidor()));
    Q_TituloPagar->ParamByName(QStringLiteral("USUARIO")).SetAsString(rtl::Trim(foundation::UsuarioBanco()));

    EntradaBlocos e;
    // Status, key and company are read from the parameters, not from the check boxes, so code that
    // sets the parameters and opens the query itself goes through the same choice of blocks.
    e.aberto = Q_TituloPagar->ParamByName(QStringLiteral("ABERTO")).AsString();
    e.liquidado = Q_TituloPagar->ParamByName(QStringLiteral("LIQUIDADO")).AsString();
    e.vencido = Q_TituloPagar->ParamByName(QStringLiteral("VENCIDO")).AsString();
    e.chave = Q_TituloPagar->ParamByName(QStringLiteral("CHAVE")).AsFloat();
    e.empresa = Q_TituloPagar->ParamByName(QStringLiteral("EMPRESA")).AsFloat();
    e.retornoPagfor = Q_TituloPagar->ParamByName(QStringLiteral("RETORNO_PAGFOR")).AsFloat();
    e.somenteTitulosProprios = somenteTitulosProprios();
    const int campo = ComboBox1->ItemIndex();
    // The search field counts only with text typed, a valid index and semPalavraPesquisa off.
    // Otherwise campoPesquisa keeps its initial value, and a negative one ends the handler before
    // an operator or value is set.
    if (!semPalavraPesquisa && !Word_Search->Text().isEmpty() && campo >= 0 && campo < int(CamposPesquisa().size()))
        e.campoPesquisa = campo;
    foundation::AlternarMarcadoresSQL(*Q_TituloPagar, BlocosLigados(e), true);
    if (e.campoPesquisa < 0) return;

    // The operator becomes part of the statement's text, while the typed value is bound as a
    // parameter below, converted as the chosen field requires.
    MontaOperadorPesquisa(BlocoDoCampo(campo));
    const Caixa caixa = RadioMaiuscula->Checked()   ? Caixa::Maiusculas
                        : RadioMinuscula->Checked() ? Caixa::Minusculas
                                                    : Caixa::Identico;
    // The operator's item goes along with the text and the letter case, because the value to bind
    // depends on all three.
    const QString valor = ValorPesquisa(Word_Search->Text(), caixa, ItemOperador(campo, ComboBox2->ItemIndex()));
    const CampoPesquisa &c = CamposPesquisa()[campo];
    AtribuiValorPesquisa(Q_TituloPagar->ParamByName(QLatin1String(c.parametro)), c.conversao, valor);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(db::DataSet *) {
    // Formats belong to the fields, so they are set after each opening. Amounts show thousands
    // separators and two decimals, exchange rates four.
    for (const char *campo : kFormatoValor)
        if (db::Field *f = Q_TituloPagar->FindField(QLatin1String(campo))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    for (const char *campo : kFormatoCambio)
        if (db::Field *f = Q_TituloPagar->FindField(QLatin1String(campo)))
            f->SetDisplayFormat(QStringLiteral(",0.0000"));
}

// The first match wins, so the focused row is white even when overdue. With hoje at 45000, an open
// title due on 44999 is red and one due on 45000 is blue, as the due day itself is not late. An
// open title without a due date is blue too, and a settled one gets the default CorLinha.
CorLinha CorTitulo(const QVariant &dataVencimento, const QVariant &dataBaixa, double hoje, bool selecionadaComFoco) {
    if (selecionadaComFoco) return {false, QColor(Qt::white)};
    const bool aberto = dataBaixa.isNull() || !dataBaixa.isValid();
    if (aberto && !dataVencimento.isNull() && dataVencimento.toDouble() < hoje) return {false, QColor(Qt::red)};
    if (aberto) return {false, QColor(Qt::blue)};
    return {};
}

} // namespace kf::payables
