/*
 * Shows a query in a modal grid and returns one field of the row the user accepts with OK or a
 * double click. Query must already hold its SQL when Open is called; FormShow then sets the search
 * parameter if WordSearch is on and opens the query, and Open reads the row before closing it
 * again. A title click rewrites the query text and reopens it. The accepted row stays in Results
 * for GetResults.
 */
#include "foundation/C_PesquisaGlobal.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace kf::foundation {

// Null until CriaPesquisaGlobal runs, and again after LiberaPesquisaGlobal.
TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

// Doubling the inner quotes keeps the whole name a single SQL identifier: a"b becomes "a""b".
QString NomeCampoAspas(const QString &fieldName) {
    QString inner = fieldName;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// ---------------------------------------------------------------------------------------------
// Title-click order

namespace {

// The length of the line break that ends text (0 when none).
int finalBreak(const QString &text) {
    // The two-character break is tested first, since it ends in a line feed too.
    if (text.endsWith(QLatin1String("\r\n"))) return 2;
    if (text.endsWith(QLatin1Char('\n'))) return 1;
    return 0;
}

} // namespace

// Cuts the text into head, condition and order, then joins head and condition again with an order
// on the clicked column. No sort state is kept outside the SQL: the next click reads the direction
// from the text. Without a data source, or with a dataset that is not a Query, nothing happens.
void OrdenaPesquisaPorColuna(ui::TDBGrid *&grid, const QString &fieldName) {
    ui::HourGlass hourGlass;
    db::DataSet *ds = grid && grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
    auto *query = dynamic_cast<db::Query *>(ds);
    if (!query) return;

    const QString text = query->SQL.Text();
    const QStringList oldLines = query->SQL.Lines();
    // Copied before the text changes, because a new SQL text may rebuild the parameter list.
    // restoreParams finds them by name and passes over names that no longer exist.
    std::vector<std::pair<QString, std::pair<QVariant, db::FieldType>>> saved;
    for (int i = 0; i < query->ParamCount(); ++i) {
        const db::Param &p = query->Params().Items(i);
        saved.push_back({p.Name(), {p.Value(), p.DataType()}});
    }

    const QString lower = text.toLower();
    const int where = int(lower.indexOf(QLatin1String("where")));
    const int order = int(lower.indexOf(QLatin1String("order by")));
    // A final line break is left out so that it does not end up inside the last clause.
    const int end = int(text.size()) - finalBreak(text);

    QString head = text;
    if (where >= 0)
        head = text.left(where);
    else if (order >= 0)
        head = text.left(order);

    QString condition;
    if (where >= 0) {
        // Skips the five letters of the keyword and one separator. In "select * from t where a=1
        // order by x", where is at 16 and order by at 26, so the condition is taken from 22 up to
        // 26.
        const int from = where + 5 + 1;
        const int to = (order > where) ? order : end;
        if (to > from) condition = text.mid(from, to - from);
    }
    QString orderClause;
    if (order >= 0) {
        // Eight characters of keyword and one separator: with order by at 26 the clause starts at
        // 35.
        const int from = order + 8 + 1;
        const int to = (where > order) ? where : end;
        if (to > from) orderClause = text.mid(from, to - from);
    }

    QString statement = head;
    if (!condition.trimmed().isEmpty()) statement += QStringLiteral(" where ") + condition.trimmed();

    const QString quoted = NomeCampoAspas(fieldName);
    const QString ascending = QStringLiteral(" ASC /* ORDER ASC */");
    // The SQL comment tags the order written here. The first click on a column writes ASC with its
    // tag; the second finds exactly that text and writes DESC; the third no longer finds it and
    // returns to ASC. Another column does not match and starts with ASC.
    const QString direction = text.contains(QStringLiteral(" order by ") + quoted + ascending)
                                  ? QStringLiteral(" DESC /* ORDER DESC */")
                                  : ascending;
    if (orderClause != quoted) statement += QStringLiteral(" order by ") + quoted + direction;

    auto restoreParams = [&] {
        for (const auto &[name, value] : saved)
            if (db::Param *p = query->Params().FindParam(name)) p->SetValue(value.first, value.second);
    };

    query->SQL.Clear();
    query->SQL.Add(statement);
    restoreParams();
    // EAbort is caught first so that a deliberate stop passes on without a message. Any other
    // error is reported once, the old lines and parameter values are put back and reopened, and
    // Abort then ends the action silently.
    try {
        query->Close();
        query->Open();
    } catch (const rtl::EAbort &) {
        throw;
    } catch (const std::exception &) {
        ui::MessageDlg(QStringLiteral("Erro no filtro!"), ui::TMsgDlgType::mtError, ui::mbOK);
        query->SQL.Assign(oldLines);
        restoreParams();
        query->Close();
        query->Open();
        rtl::Abort();
    }
}

// ---------------------------------------------------------------------------------------------
// Form

TF_PesquisaGlobal::TF_PesquisaGlobal(ui::Component *owner) : FormPesquisa(owner) {
    createControls();
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    ligaBotoes();
    B_Pesquisa->OnClick = [this](ui::TObject *s) { B_PesquisaClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject *s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](ui::GridColumn &column) {
        const QString name = column.FieldName; // reopening the query may rebuild the columns
        DBGrid1TitleClick(name);
    };
    Pesquisar1->OnClick = [this](ui::TObject *) { B_Pesquisa->Click(); };
    // Unlike Pesquisar1, this item also moves the focus to the grid, so the user can go straight
    // on to the rows found.
    Pesquisar2->OnClick = [this](ui::TObject *) {
        B_Pesquisa->Click();
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

void TF_PesquisaGlobal::createControls() {
    criaFormulario("F_PesquisaGlobal", 426, 336);
    SetPosition(ui::TPosition::poScreenCenter);
    SetBorderStyle(ui::TFormBorderStyle::bsDialog);

    criaConsulta();
    criaBarra();
    Pesquisar2 = criaMenuLocalizar("Pesquisar2");
    criaPainel(62);
    Panel1->SetPopupMenu(PopupMenu2);

    Label1 = new ui::TLabel(this);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetParent(Panel1);
    Label1->SetCaption(QStringLiteral("Modo de Pesquisa:"));
    Label1->SetBounds(8, 4, 100, 13);
    auto radio = [this](ui::TRadioButton *&r, const char *name, const QString &caption, const QString &hint, int left) {
        r = new ui::TRadioButton(this);
        r->SetName(QLatin1String(name));
        r->SetParent(Panel1);
        r->SetCaption(caption);
        r->SetHint(hint);
        r->SetBounds(left, 18, 100, 17);
    };
    radio(RadioButton1, "RadioButton1", QStringLiteral("Conteúdo"),
          QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"), 8);
    radio(RadioButton2, "RadioButton2", QStringLiteral("Iniciado por"),
          QStringLiteral("Considera o início do campo para executar a pesquisa"), 110);
    radio(RadioButton3, "RadioButton3", QStringLiteral("Finalizado por"),
          QStringLiteral("Considera o final do campo para executar a pesquisa"), 212);
    // Searching anywhere in the field is the default, and also what setSearchParameter falls back
    // to when neither of the other two is checked.
    RadioButton1->SetChecked(true);

    Word_Search = new ui::TEdit(this);
    Word_Search->SetName(QStringLiteral("Word_Search"));
    Word_Search->SetParent(Panel1);
    Word_Search->SetBounds(8, 36, 300, 21);

    B_Pesquisa = botao(Panel1, "B_Pesquisa", QStringLiteral("&Pesquisar"), 316, 34, 90);

    DBGrid1 = criaGrade(QStringLiteral("&Pesquisar"));
}

// Builds the pattern for the WordSearch parameter, which the query must contain. The word " ana "
// becomes %ANA%, ANA% or %ANA by mode, and an empty word leaves only wildcards. Only the word is
// put in upper case here, so the query itself has to compare against upper-case text.
void TF_PesquisaGlobal::setSearchParameter() {
    const QString text = rtl::Trim(rtl::UpperCase(Word_Search->Text()));
    QString value;
    if (RadioButton2->Checked())
        value = text + QLatin1Char('%');
    else if (RadioButton3->Checked())
        value = QLatin1Char('%') + text;
    else
        value = QLatin1Char('%') + text + QLatin1Char('%');
    Query->ParamByName(QStringLiteral("WordSearch")).SetAsString(value);
}

// Without WordSearch the panel is hidden and no parameter is touched, so the query needs none.
// With it, the word is cleared first and the parameter set before the query opens, so the first
// list is unfiltered by any earlier word.
void TF_PesquisaGlobal::FormShow(ui::TObject *) {
    Pesquisar1->SetEnabled(WordSearch);
    Word_Search->SetText(QString());
    Panel1->SetVisible(WordSearch);
    if (WordSearch) {
        if (Word_Search->CanFocus()) Word_Search->SetFocus();
        setSearchParameter();
    }
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(ui::TObject *) {
    setSearchParameter();
    // An open result keeps the rows of the old parameter value; only reopening applies the new
    // one.
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::DBGrid1DblClick(ui::TObject *) { B_OK->Click(); }

void TF_PesquisaGlobal::DBGrid1TitleClick(const QString &fieldName) { OrdenaPesquisaPorColuna(DBGrid1, fieldName); }

// Gives a null QVariant when the dialog is cancelled or there is no row. Results is replaced only
// on an OK with a row. The query is closed on every way out, exceptions included, which leaves the
// shared instance ready for the next caller.
QVariant TF_PesquisaGlobal::Open() {
    QVariant result;
    try {
        if (ShowModal() == ui::mrOk && Query->Active() && !Query->IsEmpty()) {
            // ResultField counts from 1 and Fields from 0, so 1 reads the first column.
            result = Query->Fields(ResultField - 1).AsVariant();
            QVariantList row;
            for (int i = 0; i < Query->FieldCount(); ++i) row << Query->Fields(i).AsVariant();
            Results = row;
        }
    } catch (...) {
        Query->Close();
        throw;
    }
    Query->Close();
    return result;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
    // 1-based; before any OK the list is empty and every index is out of it
    if (index < 1 || index > Results.size())
        db::DatabaseError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return Results.at(index - 1);
}

void CriaPesquisaGlobal(ui::Component *owner) { F_PesquisaGlobal = new TF_PesquisaGlobal(owner); }

// The global is cleared before the form is freed, so it does not point to a form under
// destruction. A second call finds null and does nothing.
void LiberaPesquisaGlobal() {
    TF_PesquisaGlobal *form = F_PesquisaGlobal;
    F_PesquisaGlobal = nullptr;
    if (form) ui::Free(form);
}

} // namespace kf::foundation
