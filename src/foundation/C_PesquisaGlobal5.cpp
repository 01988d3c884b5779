/*
 * Runs a caller's SQL in a modal grid and returns what escolhaModal gives for ResultField. Open
 * wraps the SQL, adds the caller's order and opens the query, then either offers the search panel
 * or leaves a plain pick list, and notes that choice in the form's Tag for FormShow to read.
 * Searches and title clicks work on the same Query, whose AfterOpen rebuilds the grid columns so
 * that a ROWID column stays hidden. The shared instance in F_PesquisaGlobal5 has to be created
 * before use and released afterwards.
 */
#include "foundation/C_PesquisaGlobal5.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace kf::foundation {

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

namespace {
bool isRowid(const QString &name) { return rtl::UpperCase(name) == QLatin1String("ROWID"); }
} // namespace

// Builds a column for each field in field order. A ROWID field still gets its column, just not a
// visible one, so column i keeps matching field i.
std::vector<ui::GridColumn> ColunasSemRowid(const db::DataSet &dataSet) {
    std::vector<ui::GridColumn> columns;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        ui::GridColumn c;
        c.FieldName = dataSet.Fields(i).FieldName();
        c.Width = 0; // the grid's default
        c.Visible = !isRowid(c.FieldName);
        c.ReadOnly = true;
        columns.push_back(c);
    }
    return columns;
}

// createControls has to run first, because the handlers are attached to the controls it creates.
// Enter and the two menu items go through B_Localiza->Click, so they share the button's path.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(ui::Component *owner) : FormPesquisaCampo(owner) {
    createControls();
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    ligaBotoes();
    B_Localiza->OnClick = [this](ui::TObject *s) { B_LocalizaClick(s); };
    Word_Search->OnChange = [this](ui::TObject *s) { Word_SearchChange(s); };
    Word_Search->OnKeyDown = [this](ui::TObject *, ui::Word &key, ui::TShiftState) {
        if (key == ui::VK_RETURN) B_Localiza->Click();
    };
    DBGrid1->OnDblClick = [this](ui::TObject *) { B_OK->Click(); };
    DBGrid1->OnTitleClick = [this](ui::GridColumn &column) {
        const QString name = column.FieldName; // reopening the query rebuilds the columns
        DBGrid1TitleClick(name);
    };
    Query->AfterOpen = [this](db::DataSet *) { QueryAfterOpen(); };
    Pesquisar1->OnClick = [this](ui::TObject *) { B_Localiza->Click(); };
    Localizar1->OnClick = [this](ui::TObject *) {
        B_Localiza->Click();
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    };
}

void TF_PesquisaGlobal5::createControls() {
    criaFormulario("F_PesquisaGlobal5", 540, 438);

    criaConsulta();
    criaBarra(&B_Localiza);
    criaPainel(50);
    criaCampoOperador({8, 4, 150, 21}, {162, 4, 100, 21}, operadoresIniciadoPrimeiro());
    Localizar1 = criaMenuLocalizar("Localizar1");
    criaPalavra({266, 4, 260, 21});
    Word_Search->SetPopupMenu(PopupMenu2);
    criaRegrasCaixa();

    DBGrid1 = criaGrade(QStringLiteral("&Localizar"));
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField) {
    Query->Close();
    envolveConsulta(SQL);
    // An OrderField that is empty or blank after trimming adds no line, leaving the wrapped SQL
    // without an order from the caller.
    if (!rtl::Trim(OrderField).isEmpty())
        Query->SQL.Add(QStringLiteral("ORDER BY ") + NomeCampoAspas(rtl::Trim(OrderField)));
    Query->Open();

    if (Style == pgStyle::pgWordSearch) {
        Panel1->SetVisible(true);
        B_Localiza->SetVisible(true);
        Pesquisar1->SetEnabled(true);
        QStringList names = Query->FieldNames();
        ComboBox1->SetItems(names);
        ComboBox1->SetItemIndex(DefaultField - 1);
        // DefaultField is 1-based and counts the ROWID column, so the chosen name is noted before
        // ROWID leaves the list. With ROWID, CODE, NAME and DefaultField 3, item 2 is NAME; after
        // the removal it is found again at item 1. If ROWID itself was the default, the index
        // becomes -1 and no field is selected.
        const QString chosen = ComboBox1->ItemIndex() >= 0 ? names.at(ComboBox1->ItemIndex()) : QString();
        for (qsizetype i = names.size() - 1; i >= 0; --i)
            if (rtl::UpperCase(names.at(i)) == QLatin1String("ROWID")) {
                const bool wasChosen = ComboBox1->ItemIndex() == int(i);
                names.removeAt(i);
                ComboBox1->SetItems(names);
                ComboBox1->SetItemIndex(wasChosen ? -1 : int(names.indexOf(chosen)));
                break;
            }
        ComboBox2->SetItemIndex(DefaultOperator - 1);
        SetTag(1);
    } else {
        Panel1->SetVisible(false);
        B_Localiza->SetVisible(false);
        // The menu item clicks B_Localiza from code, so hiding the button alone would not stop a
        // search from the menu.
        Pesquisar1->SetEnabled(false);
        SetTag(0);
    }

    return escolhaModal(ResultField);
}

void TF_PesquisaGlobal5::FormShow(ui::TObject *) {
    if (Tag() == 1) {
        if (Word_Search->CanFocus()) Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else if (DBGrid1->CanFocus()) {
        DBGrid1->SetFocus();
    }
}

// Runs on each opening, as a reopened query may bring other fields.
void TF_PesquisaGlobal5::QueryAfterOpen() {
    DBGrid1->Columns() = ColunasSemRowid(*Query);
    DBGrid1->ApplyColumns();
}

void TF_PesquisaGlobal5::Word_SearchChange(ui::TObject *) { B_Localiza->SetEnabled(!Word_Search->Text().isEmpty()); }

// The query must be open again before aceitaUnico can judge how many rows were found.
void TF_PesquisaGlobal5::B_LocalizaClick(ui::TObject *) {
    ui::HourGlass hourGlass;
    aplicaPesquisa();
    Query->Open();
    aceitaUnico(B_OK);
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(const QString &fieldName) { ordenaPeloTitulo(fieldName); }

void CriaPesquisaGlobal5(ui::Component *owner) { F_PesquisaGlobal5 = new TF_PesquisaGlobal5(owner); }

// The global is cleared before the form is freed, so code that runs during the destruction finds
// nullptr and not a dying form. A second call does nothing.
void LiberaPesquisaGlobal5() {
    TF_PesquisaGlobal5 *form = F_PesquisaGlobal5;
    F_PesquisaGlobal5 = nullptr;
    if (form) ui::Free(form);
}

} // namespace kf::foundation
