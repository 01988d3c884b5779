/*
 * Edits one occurrence of a payable title, where the occurrence type decides how the complement
 * may be filled in. A code typed in DBEdit1 or picked in the search ends in DBEdit1Exit, which
 * reads the type with LeTipoOcorrencia, refuses it without permission, and applies what
 * ComplementoDoTipo answers to the complement box and the row. The row lives in the dataset behind
 * DS_HistoricoOcorrencia, which must be in an editing state before a field is written. The
 * complement box is not bound to that dataset; edtComplementoChange carries its text over.
 */
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Graphics.h"

// foundation
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

namespace kf::payables {

TF_Titulo_Pagar_Detalhe_Ocorrencia *F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

std::optional<TipoOcorrencia> LeTipoOcorrencia(const QVariant &Id) {
    // A row whose code is not filled in yet ends here without a trip to the database.
    if (Id.isNull() || Id.toString().isEmpty()) return std::nullopt;
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ TIPO_COMPLEMENTO, DESCRICAO, CAMPO_MODIFICACAO, COMPLEMENTO,"),
                  QStringLiteral("       KOVRA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) "
                                 "PERMISSAO_USUARIO"),
                  QStringLiteral("  FROM KOVRA_FIN.OCORRENCIA_PAGAR"),
                  QStringLiteral(" WHERE ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR")});
    q.ParamByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetValue(Id);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    TipoOcorrencia t;
    t.TIPO_COMPLEMENTO = q.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString();
    t.DESCRICAO = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    t.CAMPO_MODIFICACAO = q.FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).AsString();
    t.COMPLEMENTO = q.FieldByName(QStringLiteral("COMPLEMENTO")).AsInteger() == 1;
    t.PERMISSAO_USUARIO = q.FieldByName(QStringLiteral("PERMISSAO_USUARIO")).AsFloat();
    return t;
}

QString MensagemSemPermissaoOcorrencia(const QString &Usuario, const QString &Descricao) {
    return QString::fromUtf8("Operação não permitida! Usuário: \"") + Usuario +
           QString::fromUtf8("\", não tem permissão na oocorrencia a pagar: \"") + Descricao +
           QStringLiteral("\".  Por favor, verifique!");
}

// Touches neither control nor dataset; it only describes the change, and a mask, text or
// complement left unset means that DBEdit1Exit leaves that part alone. texto goes to the box,
// complemento straight to the field, and no case sets both. For 'C' with 'U' the box receives the
// title's number, with 'R' the bank's number, and with 'G' a fixed "." that cannot be edited.
ComplementoOcorrencia ComplementoDoTipo(bool comComplemento, const QString &TIPO_COMPLEMENTO,
                                        const QString &CAMPO_MODIFICACAO, const QString &numeroTitulo,
                                        const QString &numeroBanco) {
    using Cor = ComplementoOcorrencia::Cor;
    ComplementoOcorrencia c;
    if (!comComplemento) {
        c.complemento = QStringLiteral(".");
        c.habilitado = false;
        c.cor = Cor::Menu;
        return c;
    }
    if (TIPO_COMPLEMENTO == QLatin1String("D")) {
        c.mascara = QStringLiteral("!99/99/0000;0;");
    } else if (TIPO_COMPLEMENTO == QLatin1String("C")) {
        // An empty mask is not the same as an unset one: it is applied, and so removes the date
        // mask a type 'D' chosen before may have left.
        c.mascara = QString();
        if (CAMPO_MODIFICACAO == QLatin1String("U")) {
            c.texto = numeroTitulo;
        } else if (CAMPO_MODIFICACAO == QLatin1String("R")) {
            c.texto = numeroBanco;
        } else if (CAMPO_MODIFICACAO == QLatin1String("G")) {
            c.texto = QStringLiteral(".");
            c.habilitado = false;
            c.cor = Cor::BtnFace;
        }
    } else if (TIPO_COMPLEMENTO == QLatin1String("V")) {
        c.complemento = QStringLiteral(".");
        c.habilitado = false;
    }
    return c;
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(ui::Component *owner,
                                                                       TF_Titulo_Pagar_Detalhe &editor,
                                                                       db::DataSource *dsOcorrencia)
    : foundation::TF_DetailGrid2(owner), DS_HistoricoOcorrencia(dsOcorrencia), m_editor(editor) {
    // The controls must exist before the handlers below are attached, and createControls already
    // uses DS_HistoricoOcorrencia, which the initializer list has set.
    createControls();
    b_ocorrencia->OnClick = [this](ui::TObject *s) { b_ocorrenciaClick(s); };
    DBEdit1->OnExit = [this](ui::TObject *s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    edtComplemento->OnChange = [this](ui::TObject *s) { edtComplementoChange(s); };
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::createControls() {
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    SetCaption(QString::fromUtf8("Detalhes Ocorrências"));
    SetClientSize(520, 260);
    auto *p = Coloca<ui::TPanel>(this, this, "Panel_Ocorrencia", 0, 0, 520, 230);
    p->SetAlign(ui::TAlign::alClient);
    Rotulo(this, p, "Label_Data", QStringLiteral("Data"), 8, 8);
    DBDateEdit1 = Coloca<ui::TDBDateEdit>(this, p, "DBDateEdit1", 8, 24, 90, 21);
    DBDateEdit1->SetDataSource(DS_HistoricoOcorrencia);
    DBDateEdit1->SetDataField(QStringLiteral("DATA"));
    Rotulo(this, p, "Label_Ocorrencia", QString::fromUtf8("Ocorrência"), 108, 8);
    DBEdit1 = EditDados(this, p, "DBEdit1", DS_HistoricoOcorrencia, "ID_OCORRENCIA_PAGAR", 108, 24, 60);
    b_ocorrencia = Botao(this, p, "b_ocorrencia", QStringLiteral("..."), 170, 23, 23);
    DBText_Ocorrencia = Coloca<ui::TDBText>(this, p, "DBText_Ocorrencia", 198, 26, 300, 17);
    DBText_Ocorrencia->SetDataSource(DS_HistoricoOcorrencia);
    DBText_Ocorrencia->SetDataField(QStringLiteral("DESCRICAO_OCORRENCIA"));
    Rotulo(this, p, "Label_Complemento", QStringLiteral("Complemento"), 8, 52);
    // Given no data source, unlike its neighbours, because its mask and content change with the
    // occurrence type.
    edtComplemento = Coloca<ui::TMaskEdit>(this, p, "edtComplemento", 8, 68, 200, 21);
    Rotulo(this, p, "Label_Observacao", QString::fromUtf8("Observação"), 8, 96);
    DBMemo1 = Coloca<ui::TDBMemo>(this, p, "DBMemo1", 8, 112, 500, 110);
    DBMemo1->SetDataSource(DS_HistoricoOcorrencia);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);
    FirstTabField = DBEdit1;
}

// Needs a dataset attached to the data source; there is no check for null.
db::DataSet &TF_Titulo_Pagar_Detalhe_Ocorrencia::ocorrencia() const { return *DS_HistoricoOcorrencia->DataSet(); }

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(ui::TObject *Sender) {
    TF_DetailGrid2::FormShow(Sender);
    // The date is shown but cannot be changed here. The unbound box would otherwise keep the mask
    // and text of the occurrence shown before; while the dataset is in browse, clearing it does
    // not reach the row, since edtComplementoChange returns early.
    DBDateEdit1->SetEnabled(false);
    edtComplemento->SetEditMask(QString());
    edtComplemento->SetText(QString());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(ui::TObject *Sender) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(ui::TObject *) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    foundation::TF_PesquisaGlobal &p = *foundation::F_PesquisaGlobal;
    p.Query->Close();
    p.Query->SQL.Assign(
        {QString::fromUtf8("SELECT /*PRG #4044*/ descricao \"Descrição\", id_ocorrencia_pagar \"Código\""),
         QStringLiteral("  FROM KOVRA_FIN.OCORRENCIA_PAGAR"), QStringLiteral(" WHERE descricao like :wordsearch"),
         QStringLiteral("   AND KOVRA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(id_ocorrencia_pagar) = 1")});
    // Points at the second column of the select, the code; the description comes first, so
    // changing the column order means changing this number. The list offers only types the user is
    // permitted, but a typed code bypasses it, which is why DBEdit1Exit checks again.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant v = p.Open();
    // Leaving the search without a choice keeps the row as it was, not even put into edit.
    if (v.isNull() || !v.isValid()) return;
    db::DataSet &o = ocorrencia();
    if (o.State() == db::DataSetState::Browse) o.Edit();
    o.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetValue(v);
    // Writing the field from code does not leave the edit control, so the exit handler is called
    // by hand to check the type and set up the complement.
    DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1KeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState) {
    if (Key == ui::VK_F3 && b_ocorrencia->Enabled()) b_ocorrencia->Click();
}

// An unknown or empty code skips the block on the type: the box stays as it is and only the
// description is blanked. Fields are written further down, so a dataset in browse is put into edit
// first.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(ui::TObject *) {
    db::DataSet &o = ocorrencia();
    const std::optional<TipoOcorrencia> tipo =
        LeTipoOcorrencia(o.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    if (o.State() == db::DataSetState::Browse) o.Edit();
    if (tipo) {
        if (tipo->PERMISSAO_USUARIO == 0) {
            ui::MessageDlg(MensagemSemPermissaoOcorrencia(foundation::UsuarioBanco(), tipo->DESCRICAO),
                           ui::TMsgDlgType::mtError, ui::mbOK);
            if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
            // Stops the handler, so neither the complement nor the description of the refused type
            // is written; the code itself stays in the field for the user to correct.
            rtl::Abort();
        }
        const db::DataSet &titulo = *m_editor.MainTable;
        const ComplementoOcorrencia c =
            ComplementoDoTipo(tipo->COMPLEMENTO, tipo->TIPO_COMPLEMENTO, tipo->CAMPO_MODIFICACAO,
                              titulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
                              titulo.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString());
        // Undoes what the previous type left: the colour is set below only for the two grey cases,
        // so without this reset a box once grey would stay so. The mask goes in before the text,
        // so that the text is set under the new mask.
        edtComplemento->SetEnabled(true);
        edtComplemento->SetColor(ui::clWindow);
        if (c.mascara) edtComplemento->SetEditMask(*c.mascara);
        if (c.texto) edtComplemento->SetText(*c.texto);
        if (c.complemento) o.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(*c.complemento);
        edtComplemento->SetEnabled(c.habilitado);
        if (c.cor == ComplementoOcorrencia::Cor::BtnFace) edtComplemento->SetColor(ui::clBtnFace);
        if (c.cor == ComplementoOcorrencia::Cor::Menu) edtComplemento->SetColor(ui::clMenu);
    }
    o.FieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).SetAsString(tipo ? tipo->DESCRICAO : QString());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::edtComplementoChange(ui::TObject *) {
    db::DataSet &o = ocorrencia();
    // In browse or inactive state there is no row being edited to write to.
    if (o.State() == db::DataSetState::Browse || o.State() == db::DataSetState::Inactive) return;
    o.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(edtComplemento->Text());
}

} // namespace kf::payables
