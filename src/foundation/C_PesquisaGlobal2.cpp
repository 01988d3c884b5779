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

Comparacao MontaPredicado(const QString &operador, const QString &valor) {
    const QString v = rtl::Trim(valor);
    const QString ref = QStringLiteral(":") + QLatin1String(kParametroPesquisa);
    if (operador == QLatin1String("Contendo")) return {QStringLiteral("LIKE ") + ref, QLatin1Char('%') + v + QLatin1Char('%')};
    if (operador == QLatin1String("Iniciado")) return {QStringLiteral("LIKE ") + ref, v + QLatin1Char('%')};
    if (operador == QLatin1String("Finalizado")) return {QStringLiteral("LIKE ") + ref, QLatin1Char('%') + v};
    return {operador + QLatin1Char(' ') + ref, v};
}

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
    if (order > where)
        for (int i = 0; i < order - where; ++i) sql.Delete(where);
    sql.Insert(where, QLatin1String(kMarcadorWhere));
    sql.Insert(where + 1, linha);
}

void OrdenaPeloCampo(db::StringList &sql, const QString &fieldName) {
    int order = -1;
    for (int i = 0; i < sql.Count(); ++i)
        if (sql[i].contains(QLatin1String(kMarcadorOrderBy))) order = i;
    if (order >= 0)
        while (sql.Count() > order) sql.Delete(order);
    sql.Add(QLatin1String(kMarcadorOrderBy));
    sql.Add(QStringLiteral("ORDER BY ") + NomeCampoAspas(fieldName));
}

namespace pesquisa {

ui::TSpeedButton *botao(ui::Component *owner, ui::WinControl *parent, const char *name, const QString &caption,
                        int left, int top, int width) {
    auto *b = new ui::TSpeedButton(owner);
    b->SetName(QLatin1String(name));
    b->SetParent(parent);
    b->SetCaption(caption);
    b->SetFlat(true);
    b->SetBounds(left, top, width, 25);
    return b;
}

ui::TRadioButton *radio(ui::Component *owner, ui::WinControl *parent, const char *name, const QString &caption,
                        int left, int top) {
    auto *r = new ui::TRadioButton(owner);
    r->SetName(QLatin1String(name));
    r->SetParent(parent);
    r->SetCaption(caption);
    r->SetBounds(left, top, 90, 17);
    return r;
}

RegraCaixa regra(const ui::TRadioButton *maiuscula, const ui::TRadioButton *minuscula) {
    if (maiuscula->Checked()) return RegraCaixa::Maiuscula;
    if (minuscula->Checked()) return RegraCaixa::Minuscula;
    return RegraCaixa::Identico;
}

void EnvolveConsulta(db::StringList &sql, const QString &sqlDoChamador) {
    sql.Clear();
    sql.Add(QStringLiteral("SELECT * FROM ("));
    sql.Add(sqlDoChamador);
    sql.Add(QStringLiteral(")"));
    sql.Add(QLatin1String(kMarcadorWhere));
    sql.Add(QLatin1String(kMarcadorOrderBy));
}

void AplicaCondicao(db::Query &query, RegraCaixa regra, const QString &campo, const QString &operador,
                    const QString &palavra, QString &valor) {
    InsereCondicao(query.SQL, LinhaCondicao(regra, campo, operador, palavra, valor));
    query.ParamByName(QLatin1String(kParametroPesquisa)).SetAsString(valor);
}

QVariant EscolhaModal(ui::Form &form, db::Query &query, int resultField) {
    QVariant result;
    try {
        if (form.ShowModal() == ui::mrOk && query.Active() && !query.IsEmpty())
            result = query.Fields(resultField - 1).AsVariant();
    } catch (...) {
        query.Close();
        throw;
    }
    query.Close();
    return result;
}

void AceitaUnico(db::Query &query, ui::TSpeedButton *ok) {
    if (query.IsEmpty()) return;
    query.First();
    if (query.RecordCount() > 1) rtl::Abort();
    ok->Click();
}

} // namespace pesquisa

TF_PesquisaGlobal2::TF_PesquisaGlobal2(ui::Component *owner) : ui::Form(owner) {
    createControls();
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    B_OK->OnClick = [this](ui::TObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject *s) { B_CancelaClick(s); };
    B_Pesquisa->OnClick = [this](ui::TObject *s) { B_PesquisaClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject *) { B_OK->Click(); };
    DBGrid1->OnTitleClick = [this](ui::GridColumn &column) {
        const QString name = column.FieldName; // reopening the query rebuilds the columns
        DBGrid1TitleClick(name);
    };
    DBGrid1->OnKeyDown = [this](ui::TObject *, ui::Word &key, ui::TShiftState) {
        if (key == ui::VK_RETURN) B_OK->Click();
    };
    Word_Search->OnKeyDown = [this](ui::TObject *, ui::Word &key, ui::TShiftState) {
        if (key == ui::VK_RETURN) B_Pesquisa->Click();
    };
    OK1->OnClick = [this](ui::TObject *) { B_OK->Click(); };
    Cancela1->OnClick = [this](ui::TObject *) { B_Cancela->Click(); };
    Pesquisar1->OnClick = [this](ui::TObject *) { B_Pesquisa->Click(); };
    Localizar1->OnClick = [this](ui::TObject *) {
        B_Pesquisa->Click();
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    };
}

void TF_PesquisaGlobal2::createControls() {
    SetName(QStringLiteral("F_PesquisaGlobal2"));
    SetCaption(QStringLiteral("Pesquisa "));
    SetClientSize(705, 440);
    SetPosition(ui::TPosition::poScreenCenter);
    SetKeyPreview(true);

    Query = new db::Query(this);
    Query->SetName(QStringLiteral("Query"));
    Query->SetDatabaseName(QStringLiteral("Data_Base"));
    DataSource1 = new db::DataSource(this);
    DataSource1->SetDataSet(Query);

    Panel_ToolBar = new ui::TPanel(this);
    Panel_ToolBar->SetName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->SetParent(this);
    Panel_ToolBar->SetAlign(ui::TAlign::alTop);
    Panel_ToolBar->SetHeight(30);
    B_OK = pesquisa::botao(this, Panel_ToolBar, "B_OK", QStringLiteral("&OK"), 2, 2);
    B_Cancela = pesquisa::botao(this, Panel_ToolBar, "B_Cancela", QStringLiteral("&Cancela"), 77, 2);
    B_Tabela = pesquisa::botao(this, Panel_ToolBar, "B_Tabela", QStringLiteral("&Tabela"), 160, 2);
    B_Tabela->SetVisible(false);

    PopupMenu2 = new ui::TPopupMenu(this);
    PopupMenu2->SetName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->AddItem(QStringLiteral("Localizar1"), QStringLiteral("&Localizar"),
                                     ui::TextToShortCut(QStringLiteral("Enter")));

    Panel1 = new ui::TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetParent(this);
    Panel1->SetAlign(ui::TAlign::alTop);
    Panel1->SetHeight(50);
    Panel1->SetPopupMenu(PopupMenu2);

    ComboBox1 = new ui::TComboBox(this);
    ComboBox1->SetName(QStringLiteral("ComboBox1"));
    ComboBox1->SetParent(Panel1);
    ComboBox1->SetStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox1->SetBounds(8, 4, 160, 21);
    ComboBox2 = new ui::TComboBox(this);
    ComboBox2->SetName(QStringLiteral("ComboBox2"));
    ComboBox2->SetParent(Panel1);
    ComboBox2->SetStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox2->SetBounds(172, 4, 100, 21);
    ComboBox2->SetItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    Word_Search = new ui::TEdit(this);
    Word_Search->SetName(QStringLiteral("Word_Search"));
    Word_Search->SetParent(Panel1);
    Word_Search->SetBounds(276, 4, 240, 21);
    B_Pesquisa = pesquisa::botao(this, Panel1, "B_Pesquisa", QStringLiteral("&Pesquisar"), 520, 2, 90);
    RadioMaiuscula = pesquisa::radio(this, Panel1, "RadioMaiuscula", QStringLiteral("&Maiúsculas"), 8, 28);
    RadioMinuscula = pesquisa::radio(this, Panel1, "RadioMinuscula", QStringLiteral("Mi&núsculas"), 100, 28);
    RadioIdentico = pesquisa::radio(this, Panel1, "RadioIdentico", QStringLiteral("&Idêntico"), 192, 28);
    RadioMaiuscula->SetChecked(true);

    const GradePesquisa g = MontaGradePesquisa(this, DataSource1, QStringLiteral("&Pesquisar"));
    DBGrid1 = g.DBGrid1;
    PopupMenu1 = g.PopupMenu1;
    Pesquisar1 = g.Pesquisar1;
    N1 = g.N1;
    OK1 = g.OK1;
    Cancela1 = g.Cancela1;
}

QString TF_PesquisaGlobal2::Predicado(const QString &operador, const QString &valor) {
    const Comparacao c = MontaPredicado(operador, valor);
    m_valorPesquisa = c.valor;
    return c.fragmento;
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
    Query->Close();
    pesquisa::EnvolveConsulta(Query->SQL, SQL);
    Query->Open();

    const bool searching = Style == pgStyle::pgWordSearch;
    B_Pesquisa->SetVisible(searching);
    Panel1->SetVisible(searching);
    Pesquisar1->SetEnabled(searching);
    if (searching) {
        ComboBox1->SetItems(Query->FieldNames());
        ComboBox1->SetItemIndex(DefaultField - 1);
        ComboBox2->SetItemIndex(DefaultOperator - 1);
    }

    return pesquisa::EscolhaModal(*this, *Query, ResultField);
}

void TF_PesquisaGlobal2::FormShow(ui::TObject *) {
    if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick(ui::TObject *) {
    ui::HourGlass hourGlass;
    pesquisa::AplicaCondicao(*Query, pesquisa::regra(RadioMaiuscula, RadioMinuscula), ComboBox1->Text(),
                             ComboBox2->Text(), Word_Search->Text(), m_valorPesquisa);
    Query->Open();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(const QString &fieldName) {
    ui::HourGlass hourGlass;
    OrdenaPeloCampo(Query->SQL, fieldName);
    Query->Open();
}

void TF_PesquisaGlobal2::B_OKClick(ui::TObject *) { SetModalResult(ui::mrOk); }
void TF_PesquisaGlobal2::B_CancelaClick(ui::TObject *) { SetModalResult(ui::mrCancel); }

void CriaPesquisaGlobal2(ui::Component *owner) { F_PesquisaGlobal2 = new TF_PesquisaGlobal2(owner); }

void LiberaPesquisaGlobal2() {
    TF_PesquisaGlobal2 *form = F_PesquisaGlobal2;
    F_PesquisaGlobal2 = nullptr;
    if (form) ui::Free(form);
}

} // namespace kf::foundation
