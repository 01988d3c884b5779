/*
 * Builds the common pieces of a search form step by step and runs the form as a modal choice that
 * hands back one field of the current row. The steps depend on each other through the member
 * pointers: the panel comes before the controls placed on it, the query before the grid, and the
 * bar and grid menu before their handlers are connected. For a field search, the caller's SQL is
 * first wrapped with two markers, and later calls edit that same SQL text to add a condition or an
 * order.
 */
#include "foundation/FormPesquisa.h"

// this subsystem
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/C_PesquisaGlobal2.h"
// platform
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace kf::foundation {

// ---------------------------------------------------------------------------------------------
// Every search form

FormPesquisa::FormPesquisa(ui::Component *owner) : ui::Form(owner) {}

void FormPesquisa::criaFormulario(const char *nome, int largura, int altura) {
    SetName(QLatin1String(nome));
    SetCaption(QStringLiteral("Pesquisa "));
    SetClientSize(largura, altura);
}

// Has to run before criaGrade, which hands DataSource1 to the grid.
void FormPesquisa::criaConsulta() {
    Query = new db::Query(this);
    Query->SetName(QStringLiteral("Query"));
    Query->SetDatabaseName(db::kQueryDatabase);
    DataSource1 = new db::DataSource(this);
    DataSource1->SetDataSet(Query);
}

ui::TSpeedButton *FormPesquisa::botao(ui::WinControl *parent, const char *nome, const QString &caption, int left,
                                      int top, int largura) {
    // The form is passed as owner, while parent decides where the button is shown.
    auto *b = new ui::TSpeedButton(this);
    b->SetName(QLatin1String(nome));
    b->SetParent(parent);
    b->SetCaption(caption);
    b->SetFlat(true);
    b->SetBounds(left, top, largura, 25);
    return b;
}

void FormPesquisa::criaBarra(ui::TSpeedButton **localiza) {
    Panel_ToolBar = new ui::TPanel(this);
    Panel_ToolBar->SetName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->SetParent(this);
    Panel_ToolBar->SetAlign(ui::TAlign::alTop);
    Panel_ToolBar->SetHeight(30);
    B_OK = botao(Panel_ToolBar, "B_OK", QStringLiteral("&OK"), 2, 2);
    B_Cancela = botao(Panel_ToolBar, "B_Cancela", QStringLiteral("&Cancela"), 77, 2);
    // B_Tabela stands at 160, or at 240 when B_Localiza takes that place: 160 plus its width of 75
    // and a gap of 5.
    int tabela = 160;
    if (localiza) {
        *localiza = botao(Panel_ToolBar, "B_Localiza", QStringLiteral("&Localizar"), 160, 2);
        (*localiza)->SetHint(QStringLiteral("Localiza um registro"));
        (*localiza)->SetEnabled(false);
        tabela = 240;
    }
    B_Tabela = botao(Panel_ToolBar, "B_Tabela", QStringLiteral("&Tabela"), tabela, 2);
    B_Tabela->SetVisible(false);
}

ui::TMenuItem *FormPesquisa::criaMenuLocalizar(const char *nomeItem) {
    PopupMenu2 = new ui::TPopupMenu(this);
    PopupMenu2->SetName(QStringLiteral("PopupMenu2"));
    // The item is returned without a click handler; connecting it is left to the caller.
    return PopupMenu2->AddItem(QLatin1String(nomeItem), QStringLiteral("&Localizar"),
                               ui::TextToShortCut(QStringLiteral("Enter")));
}

void FormPesquisa::criaPainel(int altura) {
    Panel1 = new ui::TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetParent(this);
    Panel1->SetAlign(ui::TAlign::alTop);
    Panel1->SetHeight(altura);
}

void FormPesquisa::criaMenuGrade(const QString &captionPesquisar) {
    PopupMenu1 = new ui::TPopupMenu(this);
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    Pesquisar1 =
        PopupMenu1->AddItem(QStringLiteral("Pesquisar1"), captionPesquisar, ui::TextToShortCut(QStringLiteral("F3")));
    N1 = PopupMenu1->AddItem(QStringLiteral("N1"), QStringLiteral("-"));
    OK1 = PopupMenu1->AddItem(QStringLiteral("OK1"), QStringLiteral("OK"), ui::TextToShortCut(QStringLiteral("Enter")));
    Cancela1 = PopupMenu1->AddItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                                   ui::TextToShortCut(QStringLiteral("Esc")));
}

ui::TDBGrid *FormPesquisa::criaGrade(const QString &captionPesquisar) {
    // The menu is made first because SetPopupMenu below needs PopupMenu1 to exist.
    criaMenuGrade(captionPesquisar);
    auto *grid = new ui::TDBGrid(this);
    grid->SetName(QStringLiteral("DBGrid1"));
    grid->SetParent(this);
    grid->SetAlign(ui::TAlign::alClient);
    grid->SetOptions(ui::dgTitles | ui::dgIndicator | ui::dgColumnResize | ui::dgColLines | ui::dgRowLines |
                     ui::dgTabs | ui::dgRowSelect);
    grid->SetPopupMenu(PopupMenu1);
    grid->SetDataSource(DataSource1);
    return grid;
}

// Needs the buttons from criaBarra and the items from criaMenuGrade, as it uses all four pointers
// at once.
void FormPesquisa::ligaBotoes() {
    B_OK->OnClick = [this](ui::TObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject *s) { B_CancelaClick(s); };
    // The menu goes through the button and not straight to the handler, so a form that gives B_OK
    // another OnClick changes the menu's OK along with it.
    OK1->OnClick = [this](ui::TObject *) { B_OK->Click(); };
    Cancela1->OnClick = [this](ui::TObject *) { B_Cancela->Click(); };
}

void FormPesquisa::B_OKClick(ui::TObject *) { SetModalResult(ui::mrOk); }
void FormPesquisa::B_CancelaClick(ui::TObject *) { SetModalResult(ui::mrCancel); }

// The result stays an invalid QVariant when the form is cancelled, the query is not open or it has
// no rows. An open query with rows is read before it is closed, since its fields give the current
// row's values; resultField 1 is Fields(0).
QVariant FormPesquisa::escolhaModal(int resultField) {
    QVariant result;
    try {
        if (ShowModal() == ui::mrOk && Query->Active() && !Query->IsEmpty())
            result = Query->Fields(resultField - 1).AsVariant();
    } catch (...) {
        // The query is closed on this path too before the exception goes on to the caller.
        Query->Close();
        throw;
    }
    Query->Close();
    return result;
}

void FormPesquisa::aceitaUnico(ui::TSpeedButton *ok) {
    if (Query->IsEmpty()) return;
    Query->First();
    // Abort throws, so with several rows the click below is skipped, and so is whatever the caller
    // would do after this call; the user then picks a row.
    if (Query->RecordCount() > 1) rtl::Abort();
    ok->Click();
}

// ---------------------------------------------------------------------------------------------
// Field, operator and case rule

QStringList FormPesquisaCampo::operadoresContendoPrimeiro() {
    // These texts are more than labels: aplicaPesquisa passes the chosen one on to build the
    // condition. The two lists may differ in order, but a text has to be spelled the same in both.
    return {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
            QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
}

QStringList FormPesquisaCampo::operadoresIniciadoPrimeiro() {
    return {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
            QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
            QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
}

// Panel1 must exist already. ComboBox1 is left without items here, and neither list gets a
// selection.
void FormPesquisaCampo::criaCampoOperador(const QRect &campo, const QRect &operador, const QStringList &operadores) {
    auto lista = [this](const char *nome, const QRect &r) {
        auto *c = new ui::TComboBox(this);
        c->SetName(QLatin1String(nome));
        c->SetParent(Panel1);
        c->SetStyle(ui::TComboBoxStyle::csDropDownList);
        c->SetBounds(r.x(), r.y(), r.width(), r.height());
        return c;
    };
    ComboBox1 = lista("ComboBox1", campo);
    ComboBox2 = lista("ComboBox2", operador);
    ComboBox2->SetItems(operadores);
}

void FormPesquisaCampo::criaPalavra(const QRect &bounds) {
    Word_Search = new ui::TEdit(this);
    Word_Search->SetName(QStringLiteral("Word_Search"));
    Word_Search->SetParent(Panel1);
    Word_Search->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

void FormPesquisaCampo::criaRegrasCaixa() {
    auto radio = [this](const char *nome, const QString &caption, int left) {
        auto *r = new ui::TRadioButton(this);
        r->SetName(QLatin1String(nome));
        r->SetParent(Panel1);
        r->SetCaption(caption);
        r->SetBounds(left, 28, 90, 17);
        return r;
    };
    RadioMaiuscula = radio("RadioMaiuscula", QStringLiteral("&Maiúsculas"), 8);
    RadioMinuscula = radio("RadioMinuscula", QStringLiteral("Mi&núsculas"), 100);
    RadioIdentico = radio("RadioIdentico", QStringLiteral("&Idêntico"), 192);
    // One rule is checked from the start, so the first search already has a case rule without a
    // click by the user.
    RadioMaiuscula->SetChecked(true);
}

RegraCaixa FormPesquisaCampo::regra() const {
    if (RadioMaiuscula->Checked()) return RegraCaixa::Maiuscula;
    if (RadioMinuscula->Checked()) return RegraCaixa::Minuscula;
    // Also the answer when none of the three buttons is checked.
    return RegraCaixa::Identico;
}

// Returns the fragment alone; the value that belongs to it is left in m_valorPesquisa, the same
// member aplicaPesquisa binds from, so each call replaces the value of the one before.
QString FormPesquisaCampo::Predicado(const QString &operador, const QString &valor) {
    const Comparacao c = MontaPredicado(operador, valor);
    m_valorPesquisa = c.valor;
    return c.fragmento;
}

// The caller's SQL becomes a subquery, so conditions and orders added later name the columns of
// its result, not those of its tables. The markers go in as lines of their own, WHERE before ORDER
// BY, to keep the clauses in the order SQL demands. Calling this again clears any condition or
// order added so far.
void FormPesquisaCampo::envolveConsulta(const QString &sqlDoChamador) {
    db::StringList &sql = Query->SQL;
    sql.Clear();
    sql.Add(QStringLiteral("SELECT * FROM ("));
    sql.Add(sqlDoChamador);
    sql.Add(QStringLiteral(")"));
    sql.Add(QLatin1String(kMarcadorWhere));
    sql.Add(QLatin1String(kMarcadorOrderBy));
}

// The condition goes in before the binding, so that ParamByName looks the parameter up in the
// changed SQL. The query is not opened here; that remains with the caller.
void FormPesquisaCampo::aplicaPesquisa() {
    InsereCondicao(Query->SQL,
                   LinhaCondicao(regra(), ComboBox1->Text(), ComboBox2->Text(), Word_Search->Text(), m_valorPesquisa));
    Query->ParamByName(QLatin1String(kParametroPesquisa)).SetAsString(m_valorPesquisa);
}

void FormPesquisaCampo::ordenaPeloTitulo(const QString &fieldName) {
    // Lives until the end of the method, so it covers the opening of the query and also ends when
    // Open throws.
    ui::HourGlass hourGlass;
    OrdenaPeloCampo(Query->SQL, fieldName);
    Query->Open();
}

} // namespace kf::foundation
