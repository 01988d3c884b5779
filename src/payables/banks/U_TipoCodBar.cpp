/*
 * Edits one bar-code type together with the field rows stored under it. The constructor builds the
 * controls and hooks the events, FormCreate adds the row dialog, and FormShow loads the rows of
 * the type that MainTable stands on. Adding, changing and deleting a row go through one handler
 * that tells them apart by the sender, and the query's own events fill and check the row on its
 * way to the database. The two free functions work straight on the tables and need no form.
 */
#include "payables/banks/U_TipoCodBar.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/banks/U_Config_Boleto.h"

namespace kf::payables {

// The type itself is left out by the <> test, so a type that is already the default does not
// conflict with itself. With types 5 and 7 both at 1, asking for 5 finds 7 and returns true.
bool ExisteOutroTipoPadrao(double CodigoBanco, double IdTipoCodBar) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.SetText(QStringLiteral("SELECT /*PRG# 3467*/ CODIGO_BARRA_PADRAO\n"
                                 "  FROM KOVRA_FIN.TIPO_CODBAR\n"
                                 " WHERE CODIGO_BARRA_PADRAO = 1\n"
                                 "   AND CODIGO_BANCO = :CODIGO_BANCO\n"
                                 "   AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR"));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(CodigoBanco);
    q.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(IdTipoCodBar);
    q.Open();
    return !q.IsEmpty();
}

// Works by the type's key in one statement, without reading the rows first; a type with no field
// rows simply deletes nothing.
void ExcluiCamposTipo(const QVariant &IdTipoCodBar) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.SetText(
        QStringLiteral("DELETE /*PRG# 3467*/ FROM KOVRA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
    q.ParamByName(QStringLiteral("ID_TIPO_CODBAR")).SetValue(IdTipoCodBar);
    q.ExecSQL();
}

TF_TipoCodBar::TF_TipoCodBar(ui::Component *owner, db::DataSource *dsTipo)
    : foundation::TF_DetailGrid2(owner), DS_TipoCodBar(dsTipo) {
    // The controls and the query must exist before the handlers below are hung on them.
    createControls();
    for (ui::TSpeedButton *b : {B_Adiciona, B_Modifica, B_Exclui})
        b->OnClick = [this](ui::TObject *s) { ChamaCadastroConfigBoleto(s); };
    // The double click passes B_Modifica in place of the grid, because the handler picks its
    // branch by comparing the sender with the buttons.
    cxGrid1DBTableView1->OnDblClick = [this](ui::TObject *) { ChamaCadastroConfigBoleto(B_Modifica); };
    Q_ConfigBoleto->AfterInsert = [this](db::DataSet *d) { Q_ConfigBoletoAfterInsert(d); };
    Q_ConfigBoleto->BeforePost = [this](db::DataSet *d) { Q_ConfigBoletoBeforePost(d); };
}

void TF_TipoCodBar::createControls() {
    SetName(QStringLiteral("F_TipoCodBar"));
    SetCaption(QStringLiteral("Tipo de CodBar"));
    SetClientSize(620, 420);
    auto *topo = Coloca<ui::TPanel>(this, this, "Panel_Tipo", 0, 0, 620, 56);
    topo->SetAlign(ui::TAlign::alTop);
    Rotulo(this, topo, "Label_Codigo", QStringLiteral("Código"), 8, 6);
    DBE_Codigo = EditDados(this, topo, "DBE_Codigo", DS_TipoCodBar, "ID_TIPO_CODBAR", 8, 22, 60);
    // The code is the type's key, shown here but neither typed nor reached with Tab.
    DBE_Codigo->SetReadOnly(true);
    DBE_Codigo->SetTabStop(false);
    Rotulo(this, topo, "Label_Descricao", QStringLiteral("Descrição"), 76, 6);
    DBE_Descricao = EditDados(this, topo, "DBE_Descricao", DS_TipoCodBar, "DESCRICAO", 76, 22, 400);
    DBE_Descricao->SetMaxLength(60);
    DBCB_Padrao = Coloca<ui::TDBCheckBox>(this, topo, "DBCB_Padrao", 490, 24, 80, 17);
    DBCB_Padrao->SetCaption(QStringLiteral("Padrão"));
    DBCB_Padrao->SetDataSource(DS_TipoCodBar);
    DBCB_Padrao->SetDataField(QStringLiteral("CODIGO_BARRA_PADRAO"));
    // The flag is stored as 1 or 0; ExisteOutroTipoPadrao looks for the 1.
    DBCB_Padrao->ValueChecked = QStringLiteral("1");
    DBCB_Padrao->ValueUnchecked = QStringLiteral("0");
    FirstTabField = DBE_Descricao;

    // Rows are read from a view, which supplies DESCRICAO_TIPO, but written to the CONFIG_BOLETO
    // table, so that column is missing from the insert and the update. Update and delete find the
    // row by the OLD_ value of its key, the one it had when it was read.
    const ConsultaEditavel c = CriaConsultaEditavel(
        this, "Q_ConfigBoleto",
        {"SELECT /*PRG# 3467*/ SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO,",
         "       POSICAO, TAMANHO, TIPO, DESCRICAO_TIPO", "  FROM kovra_fin.V_Config_Boleto",
         " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR", " ORDER BY Tipo, Ordem"},
        {"INSERT INTO KOVRA_FIN.CONFIG_BOLETO",
         "  (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, ORDEM, DESCRICAO,",
         "   NOME_CAMPO, POSICAO, TAMANHO, TIPO)",
         "VALUES (:SEQUENCIAL_CONFIG_BOLETO, :CODIGO_BANCO, :ID_TIPO_CODBAR, :ORDEM, :DESCRICAO, :NOME_CAMPO,",
         "        :POSICAO, :TAMANHO, :TIPO)"},
        {"UPDATE KOVRA_FIN.CONFIG_BOLETO",
         "   SET SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO = :CODIGO_BANCO,",
         "       ID_TIPO_CODBAR = :ID_TIPO_CODBAR, ORDEM = :ORDEM, DESCRICAO = :DESCRICAO, NOME_CAMPO = :NOME_CAMPO,",
         "       POSICAO = :POSICAO, TAMANHO = :TAMANHO, TIPO = :TIPO",
         " WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"},
        {"DELETE FROM KOVRA_FIN.CONFIG_BOLETO", " WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"});
    Q_ConfigBoleto = c.query;
    Upd_ConfigBoleto = c.update;
    DS_ConfigBoleto = c.source;

    auto *botoes = Coloca<ui::TPanel>(this, this, "Panel_Botoes", 0, 0, 90, 300);
    botoes->SetAlign(ui::TAlign::alRight);
    B_Adiciona = Botao(this, botoes, "B_Adiciona", QStringLiteral("Adiciona"), 8, 8);
    B_Modifica = Botao(this, botoes, "B_Modifica", QStringLiteral("Modifica"), 8, 36);
    B_Exclui = Botao(this, botoes, "B_Exclui", QStringLiteral("Exclui"), 8, 64);

    cxGrid1 = new ui::TcxGrid(this); // the form frees its components
    cxGrid1->SetName(QStringLiteral("cxGrid1"));
    cxGrid1->SetParent(this);
    cxGrid1->SetAlign(ui::TAlign::alClient);
    cxGrid1DBTableView1 = new ui::TcxGridDBTableView(this);
    cxGrid1DBTableView1->SetName(QStringLiteral("cxGrid1DBTableView1"));
    // The grid follows DS_ConfigBoleto, so its current row is the one the row dialog changes or
    // deletes.
    cxGrid1DBTableView1->SetDataSource(DS_ConfigBoleto);
    struct Coluna {
        const char *nome, *campo, *titulo;
        int largura;
    };
    const Coluna colunas[] = {
        {"cxGrid1DBTableView1DESCRICAO_TIPO", "DESCRICAO_TIPO", "Tipo", 100},
        {"cxGrid1DBTableView1ORDEM", "ORDEM", "Ordem", 50},
        {"cxGrid1DBTableView1NOME_CAMPO", "NOME_CAMPO", "Campo", 170},
        {"cxGrid1DBTableView1DESCRICAO", "DESCRICAO", "Descrição Campo", 150},
        {"cxGrid1DBTableView1POSICAO", "POSICAO", "Posição", 55},
        {"cxGrid1DBTableView1TAMANHO", "TAMANHO", "Tamanho", 55},
    };
    // The titles hold accented letters and are decoded as UTF-8; component and column names are
    // plain ASCII, for which Latin-1 is enough.
    for (const Coluna &coluna : colunas)
        cxGrid1DBTableView1
            ->CreateColumn(QLatin1String(coluna.nome), QLatin1String(coluna.campo), QString::fromUtf8(coluna.titulo),
                           coluna.largura)
            ->settings()
            .ReadOnly = true;
    // Rows are not typed in the grid: changes go through F_Config_Boleto.
    cxGrid1DBTableView1->SetEditing(false);
    cxGrid1DBTableView1->SetGroupingField(QStringLiteral("DESCRICAO_TIPO"));
    cxGrid1->SetView(cxGrid1DBTableView1);
}

// The row dialog is handed DS_ConfigBoleto, which the constructor has already created by the time
// this runs.
void TF_TipoCodBar::FormCreate(ui::TObject *Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    F_Config_Boleto = ui::CreateForm<TF_Config_Boleto>(this, DS_ConfigBoleto);
}

// Loads the rows again at each showing, because the same form may be shown for another type.
void TF_TipoCodBar::FormShow(ui::TObject *Sender) {
    TF_DetailGrid2::FormShow(Sender);
    Q_ConfigBoleto->Close();
    // The key comes from the current row of MainTable, so that table must stand on the wanted type
    // before the form is shown.
    Q_ConfigBoleto->ParamByName(QStringLiteral("ID_TIPO_CODBAR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsVariant());
    Q_ConfigBoleto->Open();
    // The grid is grouped by DESCRICAO_TIPO; expanding the groups makes the field rows visible at
    // once.
    if (!Q_ConfigBoleto->IsEmpty()) cxGrid1DBTableView1->FullExpand();
}

// Deletion returns early; adding and changing share the path below it, which stores the type,
// opens the dialog, reloads the rows and restores the position.
void TF_TipoCodBar::ChamaCadastroConfigBoleto(ui::TObject *Sender) {
    if (Sender == B_Exclui) {
        F_Config_Boleto->ExcluiRegistro(Q_ConfigBoleto);
        // Deleting a row leaves the type's record in edit state, even though none of its own
        // fields changed.
        if (MainTable->State() == db::DataSetState::Browse) MainTable->Edit();
        return;
    }
    // The field rows carry the type's key, so a type still in edit goes through Grava before the
    // row dialog opens, and Altera follows for the same type.
    if (EmEdicao(*MainTable)) {
        Grava();
        Altera();
    }
    // Closing the query loses the current row, so its key is kept beforehand; with no rows it
    // stays null and nothing is searched later. After an insertion too, the cursor goes back to
    // the row chosen before, not to the new one.
    const QVariant lembrada = Q_ConfigBoleto->IsEmpty()
                                  ? QVariant()
                                  : Q_ConfigBoleto->FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).AsVariant();
    if (Sender == B_Adiciona)
        F_Config_Boleto->NovoRegistro(Q_ConfigBoleto);
    else
        F_Config_Boleto->AlteraRegistro(Q_ConfigBoleto);
    // Reading again brings the view's DESCRICAO_TIPO and the Tipo, Ordem sequence up to date with
    // what the dialog stored.
    Q_ConfigBoleto->Close();
    Q_ConfigBoleto->Open();
    if (!Q_ConfigBoleto->IsEmpty()) cxGrid1DBTableView1->FullExpand();
    try {
        if (!lembrada.isNull()) Q_ConfigBoleto->Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), lembrada);
    } catch (const std::exception &) {
        // The remembered row may be gone: the grid stays on its first row.
    }
}

// Gives a new row its own key from the sequence, the key of the type and a place at the end of
// group 0, before the user sees it.
void TF_TipoCodBar::Q_ConfigBoletoAfterInsert(db::DataSet *DataSet) {
    const QVariant tipo = MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsVariant();
    DataSet->FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
        .SetAsFloat(foundation::ProximoValorSequencia(QStringLiteral("KOVRA_FIN.SQ_CONFIG_BOLETO")));
    DataSet->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).SetAsVariant(tipo);
    DataSet->FieldByName(QStringLiteral("TIPO")).SetAsInteger(0);
    // The order number is asked for TIPO 0, the same value set just above; the two must be changed
    // together.
    DataSet->FieldByName(QStringLiteral("ORDEM")).SetAsInteger(ProximaOrdemConfigBoleto(tipo, 0));
}

// Runs before the row is written. The abort raises an exception, so a row with a refused field
// name is not posted.
void TF_TipoCodBar::Q_ConfigBoletoBeforePost(db::DataSet *DataSet) {
    if (!NomeCampoValido(DataSet->FieldByName(QStringLiteral("NOME_CAMPO")).AsString())) {
        ui::MessageDlg(QStringLiteral("Nome de Campo Inválido!"), ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
}

} // namespace kf::payables
