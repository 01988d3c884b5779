/*
 * Edits one field row of a bar-code type and checks its column name against the server's
 * dictionary. The controls write straight into the row behind the caller's data source, so the
 * form keeps no copy of the values. A name can be typed, and is then checked when the edit loses
 * the focus, or picked from a search over the same dictionary columns. Two free functions hold the
 * queries: the name test and the next order number within a type and TIPO.
 */
#include "payables/banks/U_Config_Boleto.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/C_PesquisaGlobal.h"

// this subsystem
#include "payables/banks/Controles.h"

namespace kf::payables {

// Looks for one dictionary row with this owner, table and column; finding it is the whole test.
// Oracle's dictionary holds unquoted names in upper case, so a name typed in lower case is not
// found.
bool NomeCampoValido(const QString &NomeCampo) {
    try {
        db::Query q;
        q.SetDatabaseName(db::kQueryDatabase);
        q.SQL.SetText(QStringLiteral("SELECT /*PRG# 3496*/ 1\n"
                                     "  FROM ALL_TAB_COLUMNS\n"
                                     " WHERE OWNER = 'KOVRA_FIN'\n"
                                     "   AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'\n"
                                     "   AND COLUMN_NAME = :NOME_CAMPO"));
        q.ParamByName(QStringLiteral("NOME_CAMPO")).SetValue(NomeCampo);
        q.Open();
        return !q.IsEmpty();
    } catch (const std::exception &) {
        // A failed query counts as an invalid name, so the caller needs no error handling of its
        // own.
        return false;
    }
}

// An aggregate without GROUP BY returns one row even when nothing matches, so ORDEM can be read
// without an emptiness test. Orders 1, 2 and 5 give 6, so gaps are not filled; with no rows max is
// null and nvl makes it 0 + 1 = 1.
int ProximaOrdemConfigBoleto(const QVariant &IdTipoCodBar, int Tipo) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.SetText(QStringLiteral("SELECT /*PRG# 3496*/ nvl(max(ordem),0)+1 ORDEM\n"
                                 "  FROM KOVRA_FIN.Config_Boleto\n"
                                 " WHERE id_tipo_codbar = :id_tipo_codbar\n"
                                 "   AND tipo = :tipo"));
    q.ParamByName(QStringLiteral("id_tipo_codbar")).SetValue(IdTipoCodBar);
    q.ParamByName(QStringLiteral("tipo")).SetAsInteger(Tipo);
    q.Open();
    return int(q.FieldByName(QStringLiteral("ORDEM")).AsInteger());
}

TF_Config_Boleto::TF_Config_Boleto(ui::Component *owner, db::DataSource *dsCampo)
    : foundation::TF_DetailGrid2(owner), DS_ConfigBoleto(dsCampo) {
    // The controls must exist before the handlers are attached, and DS_ConfigBoleto is set before
    // them because they bind to it.
    createControls();
    DBE_Campo->OnExit = [this](ui::TObject *s) { DBE_CampoExit(s); };
    DBE_Campo->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { DBE_CampoKeyDown(s, k, sh); };
    B_PesquisaCampo->OnClick = [this](ui::TObject *s) { B_PesquisaCampoClick(s); };
}

void TF_Config_Boleto::createControls() {
    SetName(QStringLiteral("F_Config_Boleto"));
    SetCaption(QStringLiteral("Detalhes Pagamento Eletrônico"));
    SetClientSize(420, 200);
    auto *p = Coloca<ui::TPanel>(this, this, "Panel_Campo", 0, 0, 420, 170);
    p->SetAlign(ui::TAlign::alClient);
    Rotulo(this, p, "Label_Ordem", QStringLiteral("Ordem"), 8, 8);
    DBE_Ordem = EditDados(this, p, "DBE_Ordem", DS_ConfigBoleto, "ORDEM", 8, 24, 50);
    Rotulo(this, p, "Label_Campo", QStringLiteral("Campo"), 66, 8);
    DBE_Campo = EditDados(this, p, "DBE_Campo", DS_ConfigBoleto, "NOME_CAMPO", 66, 24, 220);
    DBE_Campo->SetMaxLength(30);
    B_PesquisaCampo = Botao(this, p, "B_PesquisaCampo", QStringLiteral("..."), 288, 23, 23);
    B_PesquisaCampo->SetHint(QStringLiteral("Pesquisa Proprietário"));
    Rotulo(this, p, "Label_Descricao", QStringLiteral("Descrição"), 8, 52);
    DBE_Descricao = EditDados(this, p, "DBE_Descricao", DS_ConfigBoleto, "DESCRICAO", 8, 68, 300);
    DBE_Descricao->SetMaxLength(60);
    Rotulo(this, p, "Label_Posicao", QStringLiteral("Posição"), 8, 96);
    DBE_Posicao = EditDados(this, p, "DBE_Posicao", DS_ConfigBoleto, "POSICAO", 8, 112, 50);
    Rotulo(this, p, "Label_Tamanho", QStringLiteral("Tamanho"), 66, 96);
    DBE_Tamanho = EditDados(this, p, "DBE_Tamanho", DS_ConfigBoleto, "TAMANHO", 66, 112, 50);
    DBRG_Tipo = Coloca<ui::TcxDBRadioGroup>(this, p, "DBRG_Tipo", 130, 96, 180, 60);
    DBRG_Tipo->SetCaption(QStringLiteral(" Tipo "));
    // The numbers are the values stored in TIPO, the same ones ProximaOrdemConfigBoleto filters
    // by.
    DBRG_Tipo->SetItems(std::vector<ui::TcxRadioGroupItem>{{QStringLiteral("Código Barra"), 0},
                                                           {QStringLiteral("Linha Digitável"), 1}});
    DBRG_Tipo->SetDataSource(DS_ConfigBoleto);
    DBRG_Tipo->SetDataField(QStringLiteral("TIPO"));
    FirstTabField = DBE_Campo;
}

void TF_Config_Boleto::DBE_CampoExit(ui::TObject *) {
    db::DataSet *linha = DS_ConfigBoleto->DataSet();
    // The name is read from the row's field, not from the text of the edit.
    const QString nome = linha->FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
    if (nome.isEmpty()) return;
    if (!NomeCampoValido(nome)) {
        ui::MessageDlg(QStringLiteral("Nome de Campo Inválido!"), ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    db::Field &descricao = linha->FieldByName(QStringLiteral("DESCRICAO"));
    // The name serves as description only on a new row whose description is still empty, so text
    // already entered is kept.
    if (linha->State() == db::DataSetState::Insert && descricao.AsString().isEmpty()) descricao.SetAsString(nome);
}

void TF_Config_Boleto::DBE_CampoKeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState) {
    if (Key == ui::VK_F3) B_PesquisaCampo->Click();
}

void TF_Config_Boleto::B_PesquisaCampoClick(ui::TObject *) {
    // With the focus on the edit, leaving it after the search runs DBE_CampoExit on the picked
    // name too.
    DBE_Campo->SetFocus();
    foundation::TF_PesquisaGlobal &pesquisa = *foundation::F_PesquisaGlobal;
    pesquisa.Query->SQL.Clear();
    pesquisa.Query->SQL.Add(QStringLiteral("SELECT /*PRG# 3496*/ COLUMN_NAME \"Nome do Campo\""));
    pesquisa.Query->SQL.Add(QStringLiteral("  FROM ALL_TAB_COLUMNS"));
    pesquisa.Query->SQL.Add(QStringLiteral(" WHERE OWNER = 'KOVRA_FIN'"));
    pesquisa.Query->SQL.Add(QStringLiteral("   AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'"));
    // The search form is a shared object, so its query and options are set anew before each use.
    // The result is taken from column 1, and the query has no :wordsearch parameter.
    pesquisa.ResultField = 1;
    pesquisa.WordSearch = false;
    const QVariant nome = pesquisa.Open();
    // A null result means nothing was picked, and the row is left alone.
    if (nome.isNull()) return;
    db::DataSet *linha = DS_ConfigBoleto->DataSet();
    // The field can be set only while the row is being edited or inserted; a row already in that
    // state is not put into edit again.
    if (!EmEdicao(*linha)) linha->Edit();
    linha->FieldByName(QStringLiteral("NOME_CAMPO")).SetAsVariant(nome);
}

} // namespace kf::payables
