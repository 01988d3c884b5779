/*
 * Lets the user compose a WHERE condition and a sort order for a list query and turns them into a
 * complete SELECT around the caller's SQL. The caller fills in the base SQL, the previous
 * criterion, the extra condition and the chosen order, then calls Filtro, which loads the field
 * lists and either shows the form or confirms at once. The buttons append text fragments to the
 * memo, which is the single source of the user's condition. Confirming builds the command and
 * tries it on a separate query before it is handed back.
 */
#include "foundation/C_FiltroGlobal.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include <algorithm>
#include <cmath>

namespace kf::foundation {

namespace {

// The sort direction travels inside the list item's text: this suffix is added when a field is
// chosen and cut off again when it is removed or written as SQL. The test is case-sensitive and
// includes the leading blank.
const QString kDesc = QStringLiteral(" desc");

// Writes a name as a quoted SQL identifier, doubling inner quotes: A"B becomes "A""B".
QString quoteItem(const QString &item) {
    QString inner = item;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool needsQuotes(const QString &item) {
    if (item.isEmpty()) return true;
    return std::any_of(item.begin(), item.end(),
                       [](QChar c) { return c.unicode() <= ' ' || c == QLatin1Char('"') || c == QLatin1Char(','); });
}

// Escapes text for an SQL string literal: O'NEIL becomes O''NEIL, and the caller adds the outer
// quotes.
QString doubleSingleQuotes(const QString &text) {
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

QStringList sorted(QStringList items) {
    items.sort(Qt::CaseInsensitive);
    return items;
}

} // namespace

// Builds the column list for ORDER BY. The direction must stay outside the quotes or it would
// become part of the column name: the items NAME and DUE DATE desc give NAME,"DUE DATE" desc. An
// item with the suffix holds a blank, so it takes the quoting path even when the name itself is
// one word.
QString TextoOrdem(const QStringList &items) {
    QStringList parts;
    for (const QString &item : items) {
        if (!needsQuotes(item)) {
            parts << item;
        } else if (item.endsWith(kDesc)) {
            parts << quoteItem(item.left(item.size() - kDesc.size())) + kDesc;
        } else {
            parts << quoteItem(item);
        }
    }
    return rtl::Trim(parts.join(QLatin1Char(',')));
}

TF_FiltroGlobal::TF_FiltroGlobal(ui::Component *owner) : ui::Form(owner) {
    // The controls must exist before wireEvents, which assigns handlers through their pointers.
    createControls();
    wireEvents();
}

void TF_FiltroGlobal::createControls() {
    SetName(QStringLiteral("F_FiltroGlobal"));
    SetCaption(QStringLiteral("Filtro"));
    SetBorderStyle(ui::TFormBorderStyle::bsDialog);
    SetClientSize(477, 348);
    SetPosition(ui::TPosition::poScreenCenter);

    // A query of the form's own, used for the trial run in B_OKClick, so that a faulty criterion
    // does not disturb the list's query.
    Query1 = new db::Query(this);
    Query1->SetName(QStringLiteral("Query1"));
    Query1->SetDatabaseName(db::kQueryDatabase);

    Panel_ToolBar = new ui::TPanel(this);
    Panel_ToolBar->SetName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->SetParent(this);
    Panel_ToolBar->SetAlign(ui::TAlign::alTop);
    Panel_ToolBar->SetHeight(30);
    auto button = [this](ui::WinControl *parent, const char *name, const QString &caption, const QString &hint,
                         int left, int top, int width) {
        auto *b = new ui::TSpeedButton(this);
        b->SetName(QLatin1String(name));
        b->SetParent(parent);
        b->SetCaption(caption);
        b->SetHint(hint);
        b->SetBounds(left, top, width, 22);
        return b;
    };
    B_OK = button(Panel_ToolBar, "B_OK", QStringLiteral("&OK"), QString(), 2, 4, 75);
    B_Cancela = button(Panel_ToolBar, "B_Cancela", QStringLiteral("&Cancela"), QString(), 79, 4, 75);

    PageControl1 = new ui::TPageControl(this);
    PageControl1->SetName(QStringLiteral("PageControl1"));
    PageControl1->SetParent(this);
    PageControl1->SetAlign(ui::TAlign::alClient);

    TabSheet1 = new ui::TTabSheet(this);
    TabSheet1->SetName(QStringLiteral("TabSheet1"));
    TabSheet1->SetPageControl(PageControl1);
    TabSheet1->SetCaption(QStringLiteral("Critério de Seleção"));
    auto label = [this](ui::WinControl *parent, const QString &caption, int left, int top) {
        auto *l = new ui::TLabel(this);
        l->SetParent(parent);
        l->SetCaption(caption);
        l->SetBounds(left, top, 120, 13);
    };
    label(TabSheet1, QStringLiteral("Campos disponíveis"), 4, 4);
    ListFieldWhere = new ui::TListBox(this);
    ListFieldWhere->SetName(QStringLiteral("ListFieldWhere"));
    ListFieldWhere->SetParent(TabSheet1);
    ListFieldWhere->SetBounds(4, 20, 150, 150);
    label(TabSheet1, QStringLiteral("Critério"), 160, 4);
    MemoWhere = new ui::TMemo(this);
    MemoWhere->SetName(QStringLiteral("MemoWhere"));
    MemoWhere->SetParent(TabSheet1);
    MemoWhere->SetBounds(160, 20, 300, 150);
    SpeedButton1 = button(TabSheet1, "SpeedButton1", QStringLiteral("&Limpar"), QString(), 160, 174, 70);
    SpeedButton2 = button(TabSheet1, "SpeedButton2", QStringLiteral("&Restaurar"), QString(), 234, 174, 70);

    GroupBox1 = new ui::TGroupBox(this);
    GroupBox1->SetName(QStringLiteral("GroupBox1"));
    GroupBox1->SetParent(TabSheet1);
    GroupBox1->SetCaption(QStringLiteral("Operadores"));
    GroupBox1->SetBounds(4, 200, 456, 80);
    struct Op {
        ui::TSpeedButton **button;
        const char *name;
        const char *caption;
        const char *hint;
    };
    // For the six comparison buttons the caption is also the SQL operator that wireEvents passes
    // to Expressao, so changing one of these captions changes the generated condition.
    const Op ops[] = {
        {&SpeedButton3, "SpeedButton3", "=", "Igual"},
        {&SpeedButton6, "SpeedButton6", "<>", "Diferente"},
        {&SpeedButton14, "SpeedButton14", "<", "Menor"},
        {&SpeedButton16, "SpeedButton16", ">", "Maior"},
        {&SpeedButton13, "SpeedButton13", "<=", "Menor ou Igual"},
        {&SpeedButton15, "SpeedButton15", ">=", "Maior ou Igual"},
        {&SpeedButton9, "SpeedButton9", "E", ""},
        {&SpeedButton8, "SpeedButton8", "OU", ""},
        {&SpeedButton4, "SpeedButton4", "(", "Abre Parênteses"},
        {&SpeedButton5, "SpeedButton5", ")", "Fecha Parênteses"},
        {&SpeedButton7, "SpeedButton7", "Iniciado por", ""},
        {&SpeedButton11, "SpeedButton11", "Contendo", ""},
        {&SpeedButton10, "SpeedButton10", "Finalizado por", ""},
        {&SpeedButton12, "SpeedButton12", "Período", ""},
    };
    // The position in the table decides the place: the first ten buttons form a row of narrow ones
    // 44 apart, the rest a second row of wide ones 84 apart. Index 3 lands at left 140, top 18;
    // index 11 at left 92, top 46.
    int n = 0;
    for (const Op &op : ops) {
        const int wide = n >= 10 ? 80 : 40;
        const int left = n < 10 ? 8 + n * 44 : 8 + (n - 10) * 84;
        *op.button = button(GroupBox1, op.name, QString::fromUtf8(op.caption), QString::fromUtf8(op.hint), left,
                            n < 10 ? 18 : 46, wide);
        ++n;
    }

    TabSheet2 = new ui::TTabSheet(this);
    TabSheet2->SetName(QStringLiteral("TabSheet2"));
    TabSheet2->SetPageControl(PageControl1);
    TabSheet2->SetCaption(QStringLiteral("Classificação"));
    label(TabSheet2, QStringLiteral("Campos disponíveis"), 4, 4);
    ListFieldOrder = new ui::TListBox(this);
    ListFieldOrder->SetName(QStringLiteral("ListFieldOrder"));
    ListFieldOrder->SetParent(TabSheet2);
    ListFieldOrder->SetBounds(4, 20, 170, 230);
    label(TabSheet2, QStringLiteral("Classificar por"), 280, 4);
    ListFieldOrderSelect = new ui::TListBox(this);
    ListFieldOrderSelect->SetName(QStringLiteral("ListFieldOrderSelect"));
    ListFieldOrderSelect->SetParent(TabSheet2);
    ListFieldOrderSelect->SetBounds(280, 20, 170, 230);
    B_adiciona = button(TabSheet2, "B_adiciona", QStringLiteral("&Adiciona >>"), QString(), 180, 60, 95);
    B_Remove = button(TabSheet2, "B_Remove", QStringLiteral("<< &Remove"), QString(), 180, 90, 95);
    ckDesc = new ui::TCheckBox(this);
    ckDesc->SetName(QStringLiteral("ckDesc"));
    ckDesc->SetParent(TabSheet2);
    ckDesc->SetCaption(QStringLiteral("Decrescente"));
    ckDesc->SetBounds(180, 130, 95, 17);
    PageControl1->SetActivePage(TabSheet1);
}

void TF_FiltroGlobal::wireEvents() {
    B_OK->OnClick = [this](ui::TObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject *s) { B_CancelaClick(s); };
    B_adiciona->OnClick = [this](ui::TObject *s) { B_adicionaClick(s); };
    B_Remove->OnClick = [this](ui::TObject *s) { B_RemoveClick(s); };
    // Double clicks go through the buttons, so both ways of moving a field run the same handler.
    ListFieldOrder->OnDblClick = [this](ui::TObject *) { B_adiciona->Click(); };
    ListFieldOrderSelect->OnDblClick = [this](ui::TObject *) { B_Remove->Click(); };
    SpeedButton1->OnClick = [this](ui::TObject *) { MemoWhere->SetText(QString()); };
    // Goes back to the criterion the memo held when Filtro was called, not to an empty one.
    SpeedButton2->OnClick = [this](ui::TObject *) { MemoWhere->SetText(StrWhere); };
    auto comparison = [this](ui::TSpeedButton *b, const char *titulo) {
        const QString t = QString::fromUtf8(titulo);
        // The button and the title are captured by value because the handler outlives this
        // function's locals.
        b->OnClick = [this, b, t](ui::TObject *) { append(Expressao(t, b->Caption())); };
    };
    comparison(SpeedButton3, "Valor igual a");
    comparison(SpeedButton6, "Diferente de");
    comparison(SpeedButton14, "Menor que");
    comparison(SpeedButton16, "Maior que");
    comparison(SpeedButton13, "Menor ou igual a");
    comparison(SpeedButton15, "Maior ou igual a");
    SpeedButton9->OnClick = [this](ui::TObject *) { append(QStringLiteral(" AND ")); };
    SpeedButton8->OnClick = [this](ui::TObject *) { append(QStringLiteral(" OR ")); };
    SpeedButton4->OnClick = [this](ui::TObject *) { append(QStringLiteral(" ( ")); };
    SpeedButton5->OnClick = [this](ui::TObject *) { append(QStringLiteral(" ) ")); };
    // The numbers select the pattern in ExpressaoLike: 1 for starts with, 2 for contains, 3 for
    // ends with.
    SpeedButton7->OnClick = [this](ui::TObject *) { append(ExpressaoLike(1)); };
    SpeedButton11->OnClick = [this](ui::TObject *) { append(ExpressaoLike(2)); };
    SpeedButton10->OnClick = [this](ui::TObject *) { append(ExpressaoLike(3)); };
    SpeedButton12->OnClick = [this](ui::TObject *s) { SpeedButton12Click(s); };
}

// An empty fragment means that a prompt was left empty or no field was selected, and the memo then
// stays as it is. Text goes to the end of the memo, not to the cursor.
void TF_FiltroGlobal::append(const QString &fragment) {
    if (!fragment.isEmpty()) MemoWhere->SetText(MemoWhere->Text() + fragment);
}

// Gives an empty string when nothing is selected; the methods that build conditions test the
// selection before they use the name.
QString TF_FiltroGlobal::campoSelecionado() const {
    const int i = ListFieldWhere->ItemIndex();
    return i >= 0 ? ListFieldWhere->Items().at(i) : QString();
}

// Turns typed text into an SQL literal that suits the selected field. For a date or number that
// cannot be read it shows a message and aborts, so the calling handler ends before it changes the
// memo.
QString TF_FiltroGlobal::formataValor(const QString &valor) const {
    db::Field *field = MTable ? MTable->FindField(campoSelecionado()) : nullptr;
    const QString cls = field ? QString::fromLatin1(field->ClassName()) : QString();
    if (cls == QLatin1String("TStringField")) return QLatin1Char('\'') + doubleSingleQuotes(valor) + QLatin1Char('\'');
    if (cls == QLatin1String("TDateTimeField")) {
        rtl::TDateTime date = 0;
        if (!rtl::TryStrToDate(valor, date)) {
            ui::MessageDlg(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), ui::TMsgDlgType::mtError,
                           ui::mbOK);
            rtl::Abort();
        }
        // The date is written again from the parsed value, day first, to fit the mask. Oracle
        // accepts the slashes in the value against the dashes in the mask.
        return QStringLiteral("TO_DATE('") + rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), date) +
               QStringLiteral("', 'DD-MM-YYYY')");
    }
    // A number field takes a number only, written back from the number read, so that no text typed
    // for it reaches the statement.
    const db::FieldType tipo = field ? field->DataType() : db::FieldType::Unknown;
    if (tipo == db::FieldType::Integer || tipo == db::FieldType::Float || tipo == db::FieldType::BCD) {
        double numero = 0;
        // The finite test turns away infinity and not-a-number, which have no numeric literal to
        // write.
        if (!rtl::TryStrToFloat(rtl::Trim(valor), numero) || !std::isfinite(numero)) {
            ui::MessageDlg(QStringLiteral("Número Inválido!\n\rEstilo válido : 1234,56"), ui::TMsgDlgType::mtError,
                           ui::mbOK);
            rtl::Abort();
        }
        // Below this bound a double holds whole numbers exactly, so the value can be written as an
        // integer without a decimal part or exponent.
        if (numero == std::trunc(numero) && std::fabs(numero) < 9007199254740992.0)
            return QString::number(qint64(numero));
        // Seventeen significant digits are enough to give the same double back, and
        // QString::number writes a decimal point whatever sign was typed: 2.5 stays 2.5.
        return QString::number(numero, 'g', 17);
    }
    return valor;
}

// Builds one comparison with a leading blank so that it can follow earlier text. With the field
// SALDO, the operator >= and the value 10 the result is "SALDO" >= 10.
QString TF_FiltroGlobal::Expressao(const QString &titulo, const QString &operador) {
    const QString valor = ui::InputBox(titulo, QString(), QString());
    if (ListFieldWhere->ItemIndex() < 0) {
        ui::MessageDlg(QStringLiteral("Selecione um campo disponível!"), ui::TMsgDlgType::mtError, ui::mbOK);
        return QString();
    }
    // Checked before formataValor, so leaving the prompt empty on a date or number field adds
    // nothing and shows no error.
    if (valor.isEmpty()) return QString();
    return QLatin1Char(' ') + quoteItem(campoSelecionado()) + QLatin1Char(' ') + rtl::Trim(operador) +
           QLatin1Char(' ') + formataValor(valor);
}

// Builds a LIKE condition with the wildcard placed by opcao. Unlike Expressao it raises an
// exception when no field is selected, and it writes the value as text whatever the field's type.
QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
    if (ListFieldWhere->ItemIndex() < 0) throw rtl::Exception(QStringLiteral("Nenhum campo foi selecionado !"));
    const QString titulo = opcao == 1   ? QStringLiteral("Iniciado por")
                           : opcao == 2 ? QStringLiteral("Contendo")
                                        : QStringLiteral("Finalizado por");
    const QString typed = ui::InputBox(titulo, QString(), QString());
    if (typed.isEmpty()) return QString();
    // Trimmed first, since blanks around the text would become part of the pattern. Typing O'N
    // with option 2 gives '%O''N%'.
    const QString valor = doubleSingleQuotes(rtl::Trim(typed));
    QString pattern;
    switch (opcao) {
    case 1: pattern = QLatin1Char('\'') + valor + QStringLiteral("%'"); break;
    case 2: pattern = QStringLiteral("'%") + valor + QStringLiteral("%'"); break;
    default: pattern = QStringLiteral("'%") + valor + QLatin1Char('\''); break;
    }
    return QLatin1Char(' ') + quoteItem(campoSelecionado()) + QStringLiteral(" like ") + pattern;
}

// Appends a range condition, which in SQL includes both ends: bounds 1 and 5 on the field SALDO
// give "SALDO" BETWEEN 1 AND 5. The memo is written last, so an abort on either bound leaves it
// unchanged.
void TF_FiltroGlobal::SpeedButton12Click(ui::TObject *) {
    if (ListFieldWhere->ItemIndex() < 0) {
        ui::MessageDlg(QStringLiteral("Selecione um campo disponível!"), ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    const QString inicial = formataValor(ui::InputBox(QStringLiteral("Valor Inicial"), QString(), QString()));
    const QString final = formataValor(ui::InputBox(QStringLiteral("Valor Final"), QString(), QString()));
    MemoWhere->SetText(MemoWhere->Text() + QLatin1Char(' ') + quoteItem(campoSelecionado()) +
                       QStringLiteral(" BETWEEN ") + inicial + QStringLiteral(" AND ") + final);
}

void TF_FiltroGlobal::B_adicionaClick(ui::TObject *) {
    const int i = ListFieldOrder->ItemIndex();
    if (i < 0) return;
    QStringList available = ListFieldOrder->Items();
    // The field leaves the available list as it enters the chosen one, so it cannot be picked
    // twice with different directions.
    const QString item = available.takeAt(i);
    ListFieldOrder->SetItems(available);
    // The check box is read at this moment only; changing it later does not affect fields already
    // chosen. The order of adding is the order of sorting.
    ListFieldOrderSelect->AddItem(ckDesc->Checked() ? item + kDesc : item);
}

void TF_FiltroGlobal::B_RemoveClick(ui::TObject *) {
    const int i = ListFieldOrderSelect->ItemIndex();
    if (i < 0) return;
    QStringList chosen = ListFieldOrderSelect->Items();
    QString item = chosen.takeAt(i);
    ListFieldOrderSelect->SetItems(chosen);
    // The available list holds bare field names, so the direction is dropped before the field goes
    // back to its sorted place.
    if (item.endsWith(kDesc)) item.chop(kDesc.size());
    ListFieldOrder->SetItems(sorted(ListFieldOrder->Items() << item));
}

// Joins the memo and the extra condition, builds the final command and a trial version of it, and
// accepts only if the trial opens. It uses the parameter values that Filtro collected, so Filtro
// has to run first.
void TF_FiltroGlobal::B_OKClick(ui::TObject *) {
    const QString memo = rtl::Trim(MemoWhere->Text());
    const QString extra = rtl::Trim(CONDICAO_EXTRA);
    QString condicao;
    // Each part gets its own parentheses because AND binds tighter than OR. The memo A = 1 OR B =
    // 2 with the extra C = 3 becomes (A = 1 OR B = 2) AND (C = 3); without them C = 3 would limit
    // the second alternative alone.
    if (!memo.isEmpty() && !extra.isEmpty())
        condicao = QStringLiteral("(") + memo + QStringLiteral(") AND (") + extra + QLatin1Char(')');
    else if (!memo.isEmpty())
        condicao = QStringLiteral("(") + memo + QLatin1Char(')');
    else if (!extra.isEmpty())
        condicao = QStringLiteral("(") + extra + QLatin1Char(')');

    const QString ordem = ListFieldOrderSelect->Count() > 0 ? TextoOrdem(ListFieldOrderSelect->Items()) : QString();
    // The marker lets a later title click in the list find where the order starts and replace it.
    const QString clausulaOrdem =
        ordem.isEmpty() ? QString() : QStringLiteral("/* Clausula ORDER BY */") + QStringLiteral(" order by ") + ordem;
    const QString base = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");

    // The same statement with an impossible condition: the database checks the syntax, column
    // names and order but returns no rows.
    m_validacao =
        base +
        (condicao.isEmpty() ? QStringLiteral(" where 1 = 0")
                            : QStringLiteral(" where ") + rtl::Trim(condicao) + QStringLiteral(" and 1 = 0")) +
        clausulaOrdem;
    ResultCommand =
        base + (condicao.isEmpty() ? QString() : QStringLiteral(" where ") + rtl::Trim(condicao)) + clausulaOrdem;

    try {
        Query1->Close();
        Query1->SQL.Clear();
        Query1->SQL.Add(m_validacao);
        // The base SQL may carry parameters of the list query, so the trial needs their values as
        // well.
        for (const ValorParametro &p : ParametersValues) Query1->ParamByName(p.nome).SetValue(p.valor, p.tipo);
        Query1->Open();
        Query1->Close();
    } catch (const rtl::EAbort &) {
        // An abort is passed on silently; the handler below would show it as a filter error.
        throw;
    } catch (const std::exception &e) {
        Query1->Close();
        ui::MessageDlg(QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") +
                           ui::ExceptionMessage(e),
                       ui::TMsgDlgType::mtError, ui::mbOK);
        // Stops before the modal result is set, so a visible dialog is not accepted. In a hidden
        // run the abort leaves Filtro, and no command is returned.
        rtl::Abort();
    }
    // A hidden run has no modal loop to end; Filtro picks up ResultCommand by itself.
    if (Visible()) SetModalResult(ui::mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(ui::TObject *) { SetModalResult(ui::mrCancel); }

// Returns the new command, or the query's current text when the dialog is cancelled, which the
// caller can compare to detect that nothing changed. MainTable is only read here; putting the
// command into it is left to the caller.
QString TF_FiltroGlobal::Filtro(db::Query *&MainTable, bool Oculto) {
    MTable = MainTable;
    ParametersValues.clear();
    ParametersCount = MainTable->ParamCount();
    for (int i = 0; i < ParametersCount; ++i) {
        const db::Param &p = MainTable->Params().Items(i);
        // Name, value and type are saved together because the caller replaces the query's SQL and
        // then has to set the parameters again.
        ParametersValues.push_back({p.Value(), p.Name(), p.DataType()});
    }

    const QStringList fields = MainTable->FieldNames();
    ListFieldWhere->SetItems(sorted(fields));
    const QStringList chosen = ListFieldOrderSelect->Items();
    // Fields already in the order passed in by the caller are left out, whether they are stored
    // with or without the descending suffix.
    QStringList available;
    for (const QString &f : fields)
        if (!chosen.contains(f) && !chosen.contains(f + kDesc)) available << f;
    ListFieldOrder->SetItems(sorted(available));
    StrWhere = MemoWhere->Text();

    if (Oculto) {
        // Called directly, so an error in the trial run reaches the caller as an exception.
        B_OKClick(B_OK);
        return ResultCommand;
    }
    if (ShowModal() == ui::mrOk) return ResultCommand;
    return MainTable->SQL.Text();
}

} // namespace kf::foundation
