/*
 * Runs a look-up dialog over SQL passed to Open, with an optional search by field, operator and
 * word. Open loads and opens the query before the form is shown, so FormShow only places the
 * focus. The free functions build the search condition and edit the query as a list of lines,
 * using marker lines to find the parts to replace.
 */
#include "foundation/C_PesquisaGlobal2.h"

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

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

// The word travels as a parameter value and does not enter the SQL text. For ana, Contendo gives
// LIKE with %ana%, Iniciado ana% and Finalizado %ana. Any other operador is written into the text
// as it stands, so it must be an SQL operator such as >=.
Comparacao MontaPredicado(const QString &operador, const QString &valor) {
    const QString v = rtl::Trim(valor);
    const QString ref = QStringLiteral(":") + QLatin1String(kParametroPesquisa);
    if (operador == QLatin1String("Contendo"))
        return {QStringLiteral("LIKE ") + ref, QLatin1Char('%') + v + QLatin1Char('%')};
    if (operador == QLatin1String("Iniciado")) return {QStringLiteral("LIKE ") + ref, v + QLatin1Char('%')};
    if (operador == QLatin1String("Finalizado")) return {QStringLiteral("LIKE ") + ref, QLatin1Char('%') + v};
    return {operador + QLatin1Char(' ') + ref, v};
}

// Column and word get the same case change, so their case cannot make them differ; Identico leaves
// both alone. valor is an output that the caller must bind to the parameter. With Maiuscula, Nome,
// Iniciado and ana, the line compares Upper("Nome") by LIKE and valor is ANA%.
QString LinhaCondicao(RegraCaixa regra, const QString &campo, const QString &operador, const QString &palavra,
                      QString &valor) {
    QString coluna = NomeCampoAspas(campo);
    QString palavraCaixa = palavra;
    switch (regra) {
    case RegraCaixa::Maiuscula:
        coluna = QStringLiteral("Upper(") + coluna + QLatin1Char(')');
        palavraCaixa = rtl::UpperCase(palavra);
        break;
    case RegraCaixa::Minuscula:
        coluna = QStringLiteral("Lower(") + coluna + QLatin1Char(')');
        palavraCaixa = rtl::LowerCase(palavra);
        break;
    case RegraCaixa::Identico: break;
    }
    const Comparacao c = MontaPredicado(operador, palavraCaixa);
    valor = c.valor;
    return QStringLiteral("WHERE ") + coluna + QLatin1Char(' ') + c.fragmento;
}

namespace {
// Also gives 0 when no line has the marker.
int lastLineContaining(const db::StringList &sql, const char *marker) {
    int found = 0;
    for (int i = 0; i < sql.Count(); ++i)
        if (sql[i].contains(QLatin1String(marker))) found = i;
    return found;
}
} // namespace

void InsereCondicao(db::StringList &sql, const QString &linha) {
    const int where = lastLineContaining(sql, kMarcadorWhere);
    const int order = lastLineContaining(sql, kMarcadorOrderBy);
    // Each deletion moves the following lines up, so the same index is deleted again until the
    // ORDER BY marker arrives there.
    if (order > where)
        for (int i = 0; i < order - where; ++i) sql.Delete(where);
    sql.Insert(where, QLatin1String(kMarcadorWhere));
    sql.Insert(where + 1, linha);
}

// Drops everything from the last ORDER BY marker to the end before adding the new clause, so
// orders do not pile up. Nothing that must survive may stand after that marker. Here -1 means no
// marker, in which case nothing is cut.
void OrdenaPeloCampo(db::StringList &sql, const QString &fieldName) {
    int order = -1;
    for (int i = 0; i < sql.Count(); ++i)
        if (sql[i].contains(QLatin1String(kMarcadorOrderBy))) order = i;
    if (order >= 0)
        while (sql.Count() > order) sql.Delete(order);
    sql.Add(QLatin1String(kMarcadorOrderBy));
    // With no direction written, the SQL default applies, which is ascending.
    sql.Add(QStringLiteral("ORDER BY ") + NomeCampoAspas(fieldName));
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(ui::Component *owner) : FormPesquisaCampo(owner) {
    createControls();
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    ligaBotoes();
    B_Pesquisa->OnClick = [this](ui::TObject *s) { B_PesquisaClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject *) { B_OK->Click(); };
    DBGrid1->OnTitleClick = [this](ui::GridColumn &column) {
        const QString name = column.FieldName; // reopening the query rebuilds the columns
        DBGrid1TitleClick(name);
    };
    DBGrid1->OnKeyDown = [this](ui::TObject *, ui::Word &key, ui::TShiftState) {
        if (key == ui::VK_RETURN) B_OK->Click();
    };
    // Enter in the word box searches, while in the grid it accepts the row.
    Word_Search->OnKeyDown = [this](ui::TObject *, ui::Word &key, ui::TShiftState) {
        if (key == ui::VK_RETURN) B_Pesquisa->Click();
    };
    Pesquisar1->OnClick = [this](ui::TObject *) { B_Pesquisa->Click(); };
    Localizar1->OnClick = [this](ui::TObject *) {
        B_Pesquisa->Click();
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    };
}

void TF_PesquisaGlobal2::createControls() {
    criaFormulario("F_PesquisaGlobal2", 705, 440);
    SetPosition(ui::TPosition::poScreenCenter);
    SetKeyPreview(true);

    criaConsulta();
    criaBarra();
    Localizar1 = criaMenuLocalizar("Localizar1");
    criaPainel(50);
    Panel1->SetPopupMenu(PopupMenu2);

    criaCampoOperador({8, 4, 160, 21}, {172, 4, 100, 21}, operadoresContendoPrimeiro());
    criaPalavra({276, 4, 240, 21});
    B_Pesquisa = botao(Panel1, "B_Pesquisa", QStringLiteral("&Pesquisar"), 520, 2, 90);
    criaRegrasCaixa();

    DBGrid1 = criaGrade(QStringLiteral("&Pesquisar"));
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
    // One instance serves successive calls, so the query is closed before its text changes.
    Query->Close();
    envolveConsulta(SQL);
    Query->Open();

    const bool searching = Style == pgStyle::pgWordSearch;
    B_Pesquisa->SetVisible(searching);
    Panel1->SetVisible(searching);
    Pesquisar1->SetEnabled(searching);
    if (searching) {
        // Field names come from the query, which therefore has to be open by now. The defaults
        // count from 1 and the lists from 0: DefaultField 2 selects index 1. The items go in
        // before the index, which refers to them.
        ComboBox1->SetItems(Query->FieldNames());
        ComboBox1->SetItemIndex(DefaultField - 1);
        ComboBox2->SetItemIndex(DefaultOperator - 1);
    }

    return escolhaModal(ResultField);
}

void TF_PesquisaGlobal2::FormShow(ui::TObject *) {
    // Open hides the panel when there is no word search; the edit inside it then cannot take the
    // focus, and the check skips the call.
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick(ui::TObject *) {
    ui::HourGlass hourGlass;
    aplicaPesquisa();
    Query->Open();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(const QString &fieldName) { ordenaPeloTitulo(fieldName); }

// The owner would free the form without clearing this pointer, so LiberaPesquisaGlobal2 should run
// while the owner still exists.
void CriaPesquisaGlobal2(ui::Component *owner) { F_PesquisaGlobal2 = new TF_PesquisaGlobal2(owner); }

void LiberaPesquisaGlobal2() {
    TF_PesquisaGlobal2 *form = F_PesquisaGlobal2;
    F_PesquisaGlobal2 = nullptr;
    if (form) ui::Free(form);
}

} // namespace kf::foundation
