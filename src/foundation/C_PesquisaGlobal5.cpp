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

TF_PesquisaGlobal5::TF_PesquisaGlobal5(ui::Component *owner) : ui::Form(owner) {
    createControls();
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    B_OK->OnClick = [this](ui::TObject *s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject *s) { B_CancelaClick(s); };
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
    OK1->OnClick = [this](ui::TObject *) { B_OK->Click(); };
    Cancela1->OnClick = [this](ui::TObject *) { B_Cancela->Click(); };
    Pesquisar1->OnClick = [this](ui::TObject *) { B_Localiza->Click(); };
    Localizar1->OnClick = [this](ui::TObject *) {
        B_Localiza->Click();
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    };
}

void TF_PesquisaGlobal5::createControls() {
    SetName(QStringLiteral("F_PesquisaGlobal5"));
    SetCaption(QStringLiteral("Pesquisa "));
    SetClientSize(540, 438);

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
    B_Localiza = pesquisa::botao(this, Panel_ToolBar, "B_Localiza", QStringLiteral("&Localizar"), 160, 2);
    B_Localiza->SetHint(QStringLiteral("Localiza um registro"));
    B_Localiza->SetEnabled(false);
    B_Tabela = pesquisa::botao(this, Panel_ToolBar, "B_Tabela", QStringLiteral("&Tabela"), 240, 2);
    B_Tabela->SetVisible(false);

    Panel1 = new ui::TPanel(this);
    Panel1->SetName(QStringLiteral("Panel1"));
    Panel1->SetParent(this);
    Panel1->SetAlign(ui::TAlign::alTop);
    Panel1->SetHeight(50);

    ComboBox1 = new ui::TComboBox(this);
    ComboBox1->SetName(QStringLiteral("ComboBox1"));
    ComboBox1->SetParent(Panel1);
    ComboBox1->SetStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox1->SetBounds(8, 4, 150, 21);
    ComboBox2 = new ui::TComboBox(this);
    ComboBox2->SetName(QStringLiteral("ComboBox2"));
    ComboBox2->SetParent(Panel1);
    ComboBox2->SetStyle(ui::TComboBoxStyle::csDropDownList);
    ComboBox2->SetBounds(162, 4, 100, 21);
    ComboBox2->SetItems({QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});

    PopupMenu2 = new ui::TPopupMenu(this);
    PopupMenu2->SetName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->AddItem(QStringLiteral("Localizar1"), QStringLiteral("&Localizar"),
                                     ui::TextToShortCut(QStringLiteral("Enter")));
    Word_Search = new ui::TEdit(this);
    Word_Search->SetName(QStringLiteral("Word_Search"));
    Word_Search->SetParent(Panel1);
    Word_Search->SetBounds(266, 4, 260, 21);
    Word_Search->SetPopupMenu(PopupMenu2);
    RadioMaiuscula = pesquisa::radio(this, Panel1, "RadioMaiuscula", QStringLiteral("&Maiúsculas"), 8, 28);
    RadioMinuscula = pesquisa::radio(this, Panel1, "RadioMinuscula", QStringLiteral("Mi&núsculas"), 100, 28);
    RadioIdentico = pesquisa::radio(this, Panel1, "RadioIdentico", QStringLiteral("&Idêntico"), 192, 28);
    RadioMaiuscula->SetChecked(true);

    const GradePesquisa g = MontaGradePesquisa(this, DataSource1, QStringLiteral("&Localizar"));
    DBGrid1 = g.DBGrid1;
    PopupMenu1 = g.PopupMenu1;
    Pesquisar1 = g.Pesquisar1;
    N1 = g.N1;
    OK1 = g.OK1;
    Cancela1 = g.Cancela1;
}

QString TF_PesquisaGlobal5::Predicado(const QString &operador, const QString &valor) {
    const Comparacao c = MontaPredicado(operador, valor);
    m_valorPesquisa = c.valor;
    return c.fragmento;
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField) {
    Query->Close();
    pesquisa::EnvolveConsulta(Query->SQL, SQL);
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
        Pesquisar1->SetEnabled(false);
        SetTag(0);
    }

    return pesquisa::EscolhaModal(*this, *Query, ResultField);
}

void TF_PesquisaGlobal5::FormShow(ui::TObject *) {
    if (Tag() == 1) {
        if (Word_Search->CanFocus()) Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else if (DBGrid1->CanFocus()) {
        DBGrid1->SetFocus();
    }
}

void TF_PesquisaGlobal5::QueryAfterOpen() {
    DBGrid1->Columns() = ColunasSemRowid(*Query);
    DBGrid1->ApplyColumns();
}

void TF_PesquisaGlobal5::Word_SearchChange(ui::TObject *) { B_Localiza->SetEnabled(!Word_Search->Text().isEmpty()); }

void TF_PesquisaGlobal5::B_LocalizaClick(ui::TObject *) {
    ui::HourGlass hourGlass;
    pesquisa::AplicaCondicao(*Query, pesquisa::regra(RadioMaiuscula, RadioMinuscula), ComboBox1->Text(),
                             ComboBox2->Text(), Word_Search->Text(), m_valorPesquisa);
    Query->Open();
    pesquisa::AceitaUnico(*Query, B_OK);
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(const QString &fieldName) {
    ui::HourGlass hourGlass;
    OrdenaPeloCampo(Query->SQL, fieldName);
    Query->Open();
}

void TF_PesquisaGlobal5::B_OKClick(ui::TObject *) { SetModalResult(ui::mrOk); }
void TF_PesquisaGlobal5::B_CancelaClick(ui::TObject *) { SetModalResult(ui::mrCancel); }

void CriaPesquisaGlobal5(ui::Component *owner) { F_PesquisaGlobal5 = new TF_PesquisaGlobal5(owner); }

void LiberaPesquisaGlobal5() {
    TF_PesquisaGlobal5 *form = F_PesquisaGlobal5;
    F_PesquisaGlobal5 = nullptr;
    if (form) ui::Free(form);
}

} // namespace kf::foundation
