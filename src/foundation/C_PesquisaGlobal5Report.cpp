/*
 * Lets the user search a caller's SQL, tick rows in a grid and filter them by an active flag, then
 * hands the result back as a list of strings. The caller fills parametrosPesquisa and calls Open,
 * which opens the wrapped SQL, binds its fields to fixed grid columns and shows the form; FormShow
 * then runs a first search. Each search rebuilds the SQL from the parameters, so they must stay
 * intact while the form is open. They return to their defaults after OK, cancel or failure, so
 * they have to be filled again before the next Open.
 */
#include "foundation/C_PesquisaGlobal5Report.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace kf::foundation {

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {
// Name the SQL must give its tick field in multiple selection; the ticked state is the text "1".
const QString kSel = QStringLiteral("SEL");
enum { Marcar, Desmarcar, Inverter };
} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(ui::Component *owner) : FormPesquisaCampo(owner) {
    createControls();
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    // Covers the cancel path: Open itself resets the parameters just after OK and on failure.
    OnCloseQuery = [this](ui::TObject *s, bool &canClose) { FormCloseQuery(s, canClose); };
    ligaBotoes();
    B_Localiza->OnClick = [this](ui::TObject *s) { B_LocalizaClick(s); };
    Word_Search->OnChange = [this](ui::TObject *s) { Word_SearchChange(s); };
    Word_Search->OnKeyDown = [this](ui::TObject *, ui::Word &key, ui::TShiftState) {
        if (key == ui::VK_RETURN) B_Localiza->Click();
    };
    Localizar1->OnClick = [this](ui::TObject *) {
        pesquisaUmaVez();
        if (cxGrid1->Site()->CanFocus()) cxGrid1->Site()->SetFocus();
    };
    Pesquisar1->OnClick = [this](ui::TObject *) { B_Localiza->Click(); };
    // Shared by both status boxes. The flag keeps FormShow's own changes to them from starting
    // searches.
    auto situacao = [this](ui::TObject *) {
        if (!m_ajustandoSituacao) pesquisaUmaVez();
    };
    chkAtivos->OnClick = situacao;
    chkInativos->OnClick = situacao;
    cxGrid1DBTableView1->OnDblClick = [this](ui::TObject *s) { cxGrid1DBTableView1DblClick(s); };
    b_SelecionarTodos->OnClick = [this](ui::TObject *s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](ui::TObject *s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](ui::TObject *s) { b_InverterSelecaoClick(s); };
    resetParametros();
}

void TF_PesquisaGlobal5Report::createControls() {
    criaFormulario("F_PesquisaGlobal5Report", 526, 380);

    criaConsulta();
    // Ticks stay in the cache: nothing ever applies them, and the update object has no statements.
    Query->SetCachedUpdates(true);
    UPD_Query = new db::UpdateSQL(this);
    UPD_Query->setObjectName(QStringLiteral("UPD_Query"));
    // The update object lets rows of the wrapped SELECT be edited, which the tick box needs.
    Query->SetUpdateObject(UPD_Query);

    criaMenuGrade(QStringLiteral("&Localizar"));
    Localizar1 = criaMenuLocalizar("Localizar1");

    criaBarra(&B_Localiza);

    criaPainel(50);
    criaCampoOperador({8, 4, 140, 21}, {152, 4, 90, 21}, operadoresIniciadoPrimeiro());
    criaPalavra({246, 4, 180, 21});
    Word_Search->SetPopupMenu(PopupMenu2);
    criaRegrasCaixa();

    pnlAtivo = new ui::TPanel(this);
    pnlAtivo->SetName(QStringLiteral("pnlAtivo"));
    pnlAtivo->SetParent(Panel1);
    pnlAtivo->SetBounds(430, 2, 90, 44);
    chkAtivos = new ui::TCheckBox(this);
    chkAtivos->SetName(QStringLiteral("chkAtivos"));
    chkAtivos->SetParent(pnlAtivo);
    chkAtivos->SetCaption(QStringLiteral("Ativos"));
    chkAtivos->SetBounds(4, 2, 80, 17);
    chkAtivos->SetChecked(true);
    chkInativos = new ui::TCheckBox(this);
    chkInativos->SetName(QStringLiteral("chkInativos"));
    chkInativos->SetParent(pnlAtivo);
    chkInativos->SetCaption(QStringLiteral("Inativos"));
    chkInativos->SetBounds(4, 22, 80, 17);

    pnlMultiplasSelecao = new ui::TPanel(this);
    pnlMultiplasSelecao->SetName(QStringLiteral("pnlMultiplasSelecao"));
    pnlMultiplasSelecao->SetParent(this);
    pnlMultiplasSelecao->SetAlign(ui::TAlign::alBottom);
    pnlMultiplasSelecao->SetHeight(30);
    b_SelecionarTodos = botao(pnlMultiplasSelecao, "b_SelecionarTodos", QString(), 2, 2, 25);
    b_SelecionarTodos->SetHint(QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = botao(pnlMultiplasSelecao, "b_DesmarcarTodos", QString(), 30, 2, 25);
    b_DesmarcarTodos->SetHint(QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = botao(pnlMultiplasSelecao, "b_InverterSelecao", QString(), 58, 2, 25);
    b_InverterSelecao->SetHint(QStringLiteral("Inverter Seleção"));

    cxGrid1 = new ui::TcxGrid(this);
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(this);
    cxGrid1->SetAlign(ui::TAlign::alClient);
    cxGrid1DBTableView1 = new ui::TcxGridDBTableView(this);
    cxGrid1DBTableView1->SetName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(DataSource1);
    // Returns its argument so that a column can be created, centred and stored in one expression.
    auto centred = [](ui::TcxGridDBColumn *c) {
        c->settings().TitleAlignment = ui::TAlignment::taCenter;
        return c;
    };
    // Creation order fixes the positions that coluna relies on: the tick is 0, the data columns
    // are 1 to 9 and the active flag is 10. A column created in between would shift the binding in
    // bindColumns.
    grdColunSelecionado =
        centred(cxGrid1DBTableView1->CreateColumn(QStringLiteral("grdColunSelecionado"), kSel, QString()));
    ui::GridColumn &tick = grdColunSelecionado->settings();
    tick.CheckBox = true;
    tick.ValueChecked = QStringLiteral("1");
    tick.ValueUnchecked = QStringLiteral("0");
    tick.Width = 24;
    // The component names start at 2 while the array starts at 0: i = 0 creates Column2 at view
    // position 1, and i = 8 creates Column10 at position 9.
    for (int i = 0; i < kColunasDados; ++i) {
        cxGrid1DBTableView1Column[std::size_t(i)] = centred(cxGrid1DBTableView1->CreateColumn(
            QStringLiteral("cxGrid1DBTableView1Column%1").arg(i + 2), QString(), QString(), 90));
        cxGrid1DBTableView1Column[std::size_t(i)]->settings().ReadOnly = true;
    }
    grdAtivo = centred(cxGrid1DBTableView1->CreateColumn(QStringLiteral("grdAtivo"), QString(), QString()));
    grdAtivo->settings().Visible = false;
    grdAtivo->settings().ReadOnly = true;
    cxGrid1DBTableView1->CustomDrawRow = [this](int row, db::DataSet &ds, QColor &background, QColor &text) {
        cxGrid1DBTableView1CustomDrawCell(row, ds, background, text);
    };
    cxGrid1->SetView(cxGrid1DBTableView1);
    SetPopupMenu(PopupMenu1);
}

ui::TcxGridDBColumn *TF_PesquisaGlobal5Report::coluna(int index) const { return cxGrid1DBTableView1->Columns(index); }

// A column counts as visible here if it is both marked visible and bound to a field, so an unbound
// column never reports as shown.
std::array<TF_PesquisaGlobal5Report::ColunaGrade, 11> TF_PesquisaGlobal5Report::ColunasGrade() const {
    std::array<ColunaGrade, 11> out;
    for (int i = 0; i < int(out.size()); ++i) {
        const ui::GridColumn &c = coluna(i)->settings();
        out[std::size_t(i)] = {c.FieldName, c.Visible && !c.FieldName.isEmpty()};
    }
    return out;
}

// Assigning a fresh struct restores the defaults and empties the SQL and the active field name.
void TF_PesquisaGlobal5Report::resetParametros() { parametrosPesquisa = TParametrosPesquisa{}; }

// Leaves the query closed, with the caller's SQL as subquery T and the two markers after it.
// Starting from an empty text drops the condition and status filter of the previous search, which
// would otherwise pile up.
void TF_PesquisaGlobal5Report::abreEnvolvido() {
    Query->Close();
    Query->SQL.Clear();
    Query->SQL.Add(QStringLiteral("SELECT T.*  FROM ("));
    Query->SQL.Add(parametrosPesquisa.Sql);
    Query->SQL.Add(QStringLiteral(") T "));
    Query->SQL.Add(QLatin1String(kMarcadorWhere));
    Query->SQL.Add(QLatin1String(kMarcadorOrderBy));
}

// Has to run while the query is open, since it reads the field names, and before Open sets the
// item of ComboBox1, whose list it replaces.
void TF_PesquisaGlobal5Report::bindColumns() {
    const bool multi = parametrosPesquisa.utilizaMultiplasSelecao;
    const QStringList fields = Query->FieldNames();
    // Fields land on the columns by position; those beyond the nine data columns are not shown.
    for (int column = 0; column <= kColunasDados; ++column) {
        // With multiple selection, field 0 is the tick and goes to column 0, so field and column
        // numbers agree. Without it, column 0 gets field -1, meaning none, and field 0 goes to
        // column 1.
        const int field = multi ? column : column - 1;
        ui::GridColumn &c = coluna(column)->settings();
        c.FieldName = field >= 0 && field < fields.size() ? fields.at(field) : QString();
        c.Visible = !c.FieldName.isEmpty();
    }
    ui::GridColumn &tick = grdColunSelecionado->settings();
    tick.Visible = multi;
    if (multi) tick.Caption = QStringLiteral(" "); // the header emptied (an empty caption shows the field's name)
    grdAtivo->settings().FieldName = parametrosPesquisa.nomeCampoAtivo;
    grdAtivo->settings().Visible = false;

    QStringList names = fields;
    if (!parametrosPesquisa.nomeCampoAtivo.isEmpty()) names.removeAll(parametrosPesquisa.nomeCampoAtivo);
    // First column to hide, reckoned with the active flag as the last field. CODE, NAME, ATIVO
    // without ticks leaves two names, so first is 3 and column 3, which holds ATIVO, is hidden.
    // SEL, CODE, NAME, ATIVO with ticks leaves three names and again gives 3. SEL is taken off
    // after this count because it occupies column 0.
    const int first = int(names.size()) + (multi ? 0 : 1);
    if (multi) names.removeAll(kSel);
    // The lower bound of 1 keeps the loop away from the tick column, whose visibility is already
    // settled.
    for (int column = std::max(first, 1); column <= kColunasDados; ++column) coluna(column)->settings().Visible = false;
    ComboBox1->SetItems(names);
    cxGrid1DBTableView1->SetColumnSizing(names.size() > 3 ? ui::ColumnSizing::Contents : ui::ColumnSizing::GridWidth);
    cxGrid1DBTableView1->ApplyColumns();
}

// A null result means the dialog was not confirmed. After OK the list can still be empty, when no
// row was found or several rows were listed and none ticked, so callers have to test for both.
std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::unique_ptr<QStringList> result;
    try {
        const bool multi = parametrosPesquisa.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->SetVisible(multi);
        // This is a text match anywhere in the SQL, in any letter case. A caller that gives
        // nomeCampoAtivo skips it.
        if (parametrosPesquisa.nomeCampoAtivo.isEmpty() &&
            rtl::UpperCase(parametrosPesquisa.Sql).contains(QLatin1String("ATIVO")))
            parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
        pnlAtivo->SetVisible(!parametrosPesquisa.nomeCampoAtivo.isEmpty());

        abreEnvolvido();
        Query->Open();
        Panel1->SetVisible(true);
        B_Localiza->SetVisible(true);
        Pesquisar1->SetEnabled(true);
        bindColumns();
        // Both defaults are 1-based: DefaultField 2 selects item 1 of the list, in which SEL and
        // the active flag are not counted.
        ComboBox1->SetItemIndex(parametrosPesquisa.DefaultField.toInt() - 1);
        ComboBox2->SetItemIndex(parametrosPesquisa.DefaultOperator.toInt() - 1);
        SetTag(1);

        if (ShowModal() == ui::mrOk) {
            result = std::make_unique<QStringList>();
            auto wholeRow = [&] {
                for (int i = 0; i < Query->FieldCount(); ++i) result->append(Query->Fields(i).AsString());
            };
            if (multi) {
                Query->First();
                // A single row is returned whole, ticked or not; with more rows the result holds
                // one value per ticked row.
                if (Query->RecordCount() == 1) {
                    wholeRow();
                } else {
                    // ResultField counts from 0 over all fields of the query, SEL included, so
                    // with SEL first the default 1 is the field right after the tick.
                    const int column = parametrosPesquisa.ResultField.toInt();
                    for (; !Query->Eof(); Query->Next())
                        if (Query->FieldByName(kSel).AsString() == QLatin1String("1"))
                            result->append(Query->Fields(column).AsString());
                }
            } else if (Query->Active() && !Query->IsEmpty()) {
                wholeRow();
            }
            // Must wait until the rows are read, because ResultField is used above.
            resetParametros();
        }
        Query->Close();
    } catch (...) {
        // The parameters are cleared here too, so a failed SQL is not carried into the next call.
        resetParametros();
        Query->Close();
        throw;
    }
    return result;
}

// Each showing starts with active rows alone. The flag is raised around the two SetChecked calls
// so that one search runs, with both boxes in their final state.
void TF_PesquisaGlobal5Report::FormShow(ui::TObject *) {
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
    Word_Search->SelectAll();
    m_ajustandoSituacao = true;
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    m_ajustandoSituacao = false;
    pesquisaUmaVez();
}

void TF_PesquisaGlobal5Report::FormCloseQuery(ui::TObject *, bool &) {
    if (ModalResult() != ui::mrOk) resetParametros();
}

// Swallows just EAbort; other errors, such as a failing SQL, still reach the caller.
void TF_PesquisaGlobal5Report::pesquisaUmaVez() {
    try {
        B_LocalizaClick(B_Localiza);
    } catch (const rtl::EAbort &) {
    }
}

// Rebuilds the SQL, adds the search condition and then the status filter, and opens the query.
// With the status panel shown and neither box checked it returns before touching the query, so the
// rows on screen stay.
void TF_PesquisaGlobal5Report::B_LocalizaClick(ui::TObject *) {
    const bool ativo = pnlAtivo->Visible();
    if (ativo && !chkAtivos->Checked() && !chkInativos->Checked()) {
        ui::MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                       ui::TMsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    // Must come before aplicaPesquisa, which needs the markers this puts in.
    abreEnvolvido();
    aplicaPesquisa();
    if (ativo) {
        // The filter is appended as an AND, so it depends on a WHERE condition already standing
        // before it. With just Ativos checked and the field ATIVO, the line is " AND ATIVO = 1 ";
        // with both boxes checked an empty line is added and nothing is filtered.
        const QString campo = parametrosPesquisa.nomeCampoAtivo;
        if (chkAtivos->Checked() && !chkInativos->Checked())
            Query->SQL.Add(QStringLiteral(" AND ") + campo + QStringLiteral(" = 1 "));
        else if (chkInativos->Checked() && !chkAtivos->Checked())
            Query->SQL.Add(QStringLiteral(" AND ") + campo + QStringLiteral(" = 0 "));
        else
            Query->SQL.Add(QString());
    }
    {
        // The inner block ends the hourglass before aceitaUnico runs.
        ui::HourGlass hourGlass;
        Query->Close();
        Query->Open();
    }
    aceitaUnico(B_OK);
}

void TF_PesquisaGlobal5Report::Word_SearchChange(ui::TObject *) {
    B_Localiza->SetEnabled(!Word_Search->Text().isEmpty());
}

// In multiple selection the row is ticked before OK, so it joins the rows already ticked;
// otherwise Open would leave it out when several rows are listed.
void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(ui::TObject *) {
    if (!Query->Active() || Query->IsEmpty()) return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query->Edit();
        Query->FieldByName(kSel).SetAsString(QStringLiteral("1"));
        Query->Post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(int row, db::DataSet &ds, QColor &background,
                                                                 QColor &text) {
    // RecNo counts from 1 and row from 0, so record 5 is row 4. The early return gives the current
    // row its highlight even when it is inactive.
    if (ds.RecNo() == row + 1) {
        background = QColor(10, 36, 106);
        text = Qt::white;
        return;
    }
    background = Qt::white;
    text = Qt::black;
    if (!pnlAtivo->Visible() || parametrosPesquisa.nomeCampoAtivo.isEmpty()) return;
    // A flag other than "1" turns the text red, an empty one included. The value is read by row
    // number, so drawing does not move the current record.
    if (const db::Field *ativo = ds.FindField(parametrosPesquisa.nomeCampoAtivo))
        if (ds.valueAt(row, ativo->Index()).toString() != QLatin1String("1")) text = Qt::red;
}

// Works on the rows of the current result, not on everything the caller's SQL could return. The
// loop moves the current record, so a bookmark brings the user back to the starting row.
void TF_PesquisaGlobal5Report::marcaTodos(int modo) {
    if (!Query->Active()) Query->Open();
    if (Query->IsEmpty()) return;
    const db::Bookmark mark = Query->GetBookmark();
    for (Query->First(); !Query->Eof(); Query->Next()) {
        db::Field &sel = Query->FieldByName(kSel);
        QString value = modo == Marcar ? QStringLiteral("1") : QStringLiteral("0");
        // Anything but "1" counts as unticked, so an empty value becomes "1" when inverted.
        if (modo == Inverter) value = sel.AsString() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
        Query->Edit();
        sel.SetAsString(value);
        Query->Post();
    }
    Query->GotoBookmark(mark);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(ui::TObject *) { marcaTodos(Marcar); }
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(ui::TObject *) { marcaTodos(Desmarcar); }
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(ui::TObject *) { marcaTodos(Inverter); }

} // namespace kf::foundation
