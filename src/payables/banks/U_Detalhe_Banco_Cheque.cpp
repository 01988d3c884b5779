/*
 * Builds the cheque layout dialogs from one table, where each row gives the caption, the two bank
 * columns and any extra control. A small subclass per item passes its index to the base
 * constructor, which keeps a reference to the row and creates the controls from it. The controls
 * are bound to the bank row of the caller's data source, so edits go there directly and the form
 * has no save step. CriaDialogoCheque turns an item number into the matching subclass.
 */
#include "payables/banks/U_Detalhe_Banco_Cheque.h"

// platform
#include "platform/db/QueryDatabase.h"
// this subsystem
#include "payables/banks/Controles.h"
#include "payables/banks/U_Detalhe_Banco_Cheque_Ano.h"
#include "payables/banks/U_Detalhe_Banco_Cheque_Data.h"
#include "payables/banks/U_Detalhe_Banco_Cheque_Extenso.h"
#include "payables/banks/U_Detalhe_Banco_Cheque_Extenso2.h"
#include "payables/banks/U_Detalhe_Banco_Cheque_Nominal.h"
#include "payables/banks/U_Detalhe_Banco_Cheque_Valores.h"
#include "payables/banks/U_Detalhe_Banco_Cheque_Vencimento.h"

namespace kf::payables {

// Indexed by ItemCheque, so the rows must keep the order of that enum; swapping two would bind a
// dialog to another item's columns. For example, chData is 4 and takes the fifth row, LINHA_DATA
// with COLUNA_DATA.
const DialogoCheque kDialogosCheque[chItens] = {
    {"Detalhes do Valor...", "LINHA_VALOR", "COLUNA_VALOR", ExtraCheque::Nenhum, true},
    {"Detalhes do Extenso 1...", "LINHA_EXTENSO1", "COLUNA_EXTENSO1", ExtraCheque::Nenhum, true},
    {"Detalhes do Extenso 2...", "LINHA_EXTENSO2", "COLUNA_EXTENSO2", ExtraCheque::Nenhum, true},
    {"Detalhes do Nominal...", "LINHA_NOMINAL", "COLUNA_NOMINAL", ExtraCheque::Nenhum, true},
    {"Detalhes da Cidade e Data...", "LINHA_DATA", "COLUNA_DATA", ExtraCheque::Nenhum, true},
    {"Detalhes Vencimento", "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO", ExtraCheque::Descricao, false},
    {"Detalhes do Ano...", "LINHA_ANO", "COLUNA_ANO", ExtraCheque::Caracteres, true},
};

// The item indexes the table unchecked, so it must be below chItens. Dialogo is set before
// createControls, which reads it.
TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(ui::Component *owner, db::DataSource *dsBanco, ItemCheque item)
    : foundation::TF_Single_Form(owner), Dialogo(kDialogosCheque[item]) {
    createControls(dsBanco);
}

void TF_Detalhe_Banco_Cheque::createControls(db::DataSource *dsBanco) {
    SetCaption(QString::fromUtf8(Dialogo.caption));
    SetClientSize(300, 140);
    auto *p = Coloca<ui::TPanel>(this, this, "Panel_Item", 0, 0, 300, 110);
    p->SetAlign(ui::TAlign::alClient);
    // Takes the member pointer by reference, so one helper creates and stores both SE_Linha and
    // SE_Coluna.
    auto spin = [this, p, dsBanco](ui::TcxDBSpinEdit *&e, const char *nome, const char *campo, int left) {
        e = Coloca<ui::TcxDBSpinEdit>(this, p, nome, left, 26, 80, 21);
        e->SetDataSource(dsBanco);
        e->SetDataField(QLatin1String(campo));
    };
    Label_Linha = Rotulo(this, p, "Label_Linha", QStringLiteral("Linha"), 8, 10);
    spin(SE_Linha, "SE_Linha", Dialogo.linha, 8);
    Label_Coluna = Rotulo(this, p, "Label_Coluna", QStringLiteral("Coluna"), 100, 10);
    spin(SE_Coluna, "SE_Coluna", Dialogo.coluna, 100);
    switch (Dialogo.extra) {
    case ExtraCheque::Nenhum: break;
    case ExtraCheque::Descricao:
        Rotulo(this, p, "Label_Descricao", QStringLiteral("Descrição"), 8, 54);
        DBE_Descricao = EditDados(this, p, "DBE_Descricao", dsBanco, "DESCRICAO_VENCIMENTO", 8, 70, 270);
        DBE_Descricao->SetMaxLength(30);
        break;
    case ExtraCheque::Caracteres:
        Q_Caracteres = new db::Query(this); // the form frees it
        Q_Caracteres->SetName(QStringLiteral("Q_Caracteres"));
        Q_Caracteres->SetDatabaseName(db::kQueryDatabase);
        // A fixed two-row list that needs no table of its own. ORDER BY 3 sorts on ORDEM, which
        // puts the four-digit choice first.
        Q_Caracteres->SQL.SetText(QStringLiteral("SELECT 4 CODIGO, '4 - AAAA' DESCRICAO, 1 ORDEM FROM dual\n"
                                                 "UNION ALL\n"
                                                 "SELECT 2 CODIGO, '2 - AA' DESCRICAO, 2 ORDEM FROM dual\n"
                                                 "ORDER BY 3"));
        DS_Caracteres = new db::DataSource(this);
        DS_Caracteres->SetDataSet(Q_Caracteres);
        Rotulo(this, p, "Label_Caracteres", QStringLiteral("Qtd. Caracteres"), 8, 54);
        DBLC_Caracteres = Coloca<ui::TDBLookupComboBox>(this, p, "DBLC_Caracteres", 8, 70, 120, 21);
        DBLC_Caracteres->KeyField = QStringLiteral("CODIGO");
        DBLC_Caracteres->ListField = QStringLiteral("DESCRICAO");
        DBLC_Caracteres->SetListSource(DS_Caracteres);
        DBLC_Caracteres->SetDataSource(dsBanco);
        // The CODIGO of the chosen line is what the bank row stores: picking "2 - AA" puts 2 into
        // ANO_QUANTIDADE_CASAS.
        DBLC_Caracteres->SetDataField(QStringLiteral("ANO_QUANTIDADE_CASAS"));
        break;
    }
}

void TF_Detalhe_Banco_Cheque::FormShow(ui::TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    // Q_Caracteres stays null except in the year dialog, so the pointer itself tells whether there
    // is a list to load. The query is opened here and not in createControls, and it must be open
    // before the combo reloads its list from it.
    if (Q_Caracteres) {
        Q_Caracteres->Close();
        Q_Caracteres->Open();
        DBLC_Caracteres->ReloadList();
    }
    // The due-date row has focaLinha false, so that dialog keeps the focus the base class gave it.
    if (Dialogo.focaLinha) SE_Linha->SetFocus();
}

// The value being typed reaches the bank row before the form closes.
void TF_Detalhe_Banco_Cheque::B_SairClick(ui::TObject *Sender) {
    // Taking the focus away makes the active editor hand over its text, so this has to come before
    // the base call.
    SetActiveControl(nullptr);
    TF_Single_Form::B_SairClick(Sender);
}

// The default branch serves chAno and also any number outside the enum, so a new item needs its
// own case here as well as a table row and a subclass.
ui::Form *CriaDialogoCheque(int item, ui::Component *owner, db::DataSource *dsBanco) {
    switch (item) {
    case chValor: return ui::CreateForm<TF_Detalhe_Banco_Cheque_Valores>(owner, dsBanco);
    case chExtenso: return ui::CreateForm<TF_Detalhe_Banco_Cheque_Extenso>(owner, dsBanco);
    case chExtenso2: return ui::CreateForm<TF_Detalhe_Banco_Cheque_Extenso2>(owner, dsBanco);
    case chNominal: return ui::CreateForm<TF_Detalhe_Banco_Cheque_Nominal>(owner, dsBanco);
    case chData: return ui::CreateForm<TF_Detalhe_Banco_Cheque_Data>(owner, dsBanco);
    case chVencimento: return ui::CreateForm<TF_Detalhe_Banco_Cheque_Vencimento>(owner, dsBanco);
    default: return ui::CreateForm<TF_Detalhe_Banco_Cheque_Ano>(owner, dsBanco);
    }
}

} // namespace kf::payables
