/*
 * Asks into how many instalments a payable title is to be split and how their due dates are
 * formed, then starts their creation. The form works on the title open in m_editor: it takes
 * defaults from the editor's MainTable and, on OK, may first save it through Gravar. B_OKClick
 * gathers the inputs into a PedidoParcelas, has RecusaPedidoParcelas check it, asks for
 * confirmation and passes it to GeraParcelas with a GeracaoParcelas, whose callbacks and pointers
 * lead back to this form.
 */
#include "payables/instalments/U_GerarParcelasContasPagar.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/C_PesquisaGlobal2.h"
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

namespace kf::payables {

TF_GerarParcelasContasPagar *F_GerarParcelasContasPagar = nullptr;

// Keeps a null field apart from a date of zero: the invalid QVariant leaves the date edit empty,
// and B_OKClick tests for just that before it fills the request.
QVariant DiaDoCampo(const db::Field &Campo) { return Campo.IsNull() ? QVariant() : QVariant(Campo.AsDateTime()); }

// The controls have to exist before the handlers are attached, and values set in createControls
// reach none of these handlers. The editor is kept by reference and must outlive the form.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(ui::Component *owner, TF_Titulo_Pagar_Detalhe &editor)
    : foundation::TF_Single_Form(owner), m_editor(editor) {
    createControls();
    B_OK->OnClick = [this](ui::TObject *s) { B_OKClick(s); };
    Edit1->OnExit = [this](ui::TObject *s) { Edit1Exit(s); };
    QuarnoRadioGroup1->OnClick = [this](ui::TObject *s) { QuarnoRadioGroup1Click(s); };
    cxRadioGroup1->Properties.OnChange = [this](ui::TObject *s) { cxRadioGroup1Click(s); };
    B_Local->OnClick = [this](ui::TObject *s) { B_LocalClick(s); };
    EditEmpresaLocal->OnExit = [this](ui::TObject *s) { EditEmpresaLocalExit(s); };
    EditEmpresaLocal->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) {
        EditEmpresaLocalKeyDown(s, k, sh);
    };
}

void TF_GerarParcelasContasPagar::createControls() {
    SetName(QStringLiteral("F_GerarParcelasContasPagar"));
    SetCaption(QStringLiteral("Gerar Parcelas Contas Pagar"));
    SetClientSize(460, 330);
    B_OK = foundation::BotaoBarra(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"),
                                  QStringLiteral("Grava e fecha a tela"));
    Panel1 = Coloca<ui::TPanel>(this, this, "Panel1", 0, 37, 460, 293);
    Panel1->SetAlign(ui::TAlign::alClient);
    Panel1->SetCaption(QString());
    ui::TPanel *p = Panel1;
    Rotulo(this, p, "Label1", QStringLiteral("Parcelas"), 8, 8);
    Edit1 = Coloca<ui::TEdit>(this, p, "Edit1", 8, 24, 60, 21);
    QuarnoRadioGroup1 = Coloca<ui::TRadioGroup>(this, p, "QuarnoRadioGroup1", 80, 4, 150, 86);
    // The item order is part of the logic: the index is cast straight to ModoVencimento, so the
    // items and the enumerators have to stay in step.
    QuarnoRadioGroup1->SetItems(
        {QStringLiteral("Data Fixa"), QStringLiteral("Dia Fixo"), QString::fromUtf8("Projeção Dias")});
    cxDateEdit1 = Coloca<ui::TcxDateEdit>(this, p, "cxDateEdit1", 240, 24, 100, 21);
    Label_Prazo = Rotulo(this, p, "Label_Prazo", QStringLiteral("Prazo"), 240, 52);
    Edit2 = Coloca<ui::TEdit>(this, p, "Edit2", 240, 68, 50, 21);
    Edit2->SetText(QStringLiteral("30"));
    Label_DiaFixo = Rotulo(this, p, "Label_DiaFixo", QStringLiteral("Dia"), 350, 8);
    edtDiaFixo = Coloca<ui::TcxSpinEdit>(this, p, "edtDiaFixo", 350, 24, 50, 21);
    Label6 = Rotulo(this, p, "Label6", QStringLiteral("Valor Parcela"), 8, 100);
    Label7 = Rotulo(this, p, "Label7", QString(), 100, 100);
    cxRadioGroup1 = Coloca<ui::TcxRadioGroup>(this, p, "cxRadioGroup1", 8, 124, 300, 40);
    cxRadioGroup1->Properties.Columns = 2;
    // Index 1 is what cxRadioGroup1Click and B_OKClick take as a forecast.
    cxRadioGroup1->SetItems(
        std::vector<ui::TcxRadioGroupItem>{{QStringLiteral("Manter  Origem"), 0}, {QString::fromUtf8("Previsão"), 1}});
    Panel2 = Coloca<ui::TPanel>(this, p, "Panel2", 8, 170, 440, 110);
    Panel2->SetCaption(QString());
    Rotulo(this, Panel2, "Label_Local", QStringLiteral("Local"), 8, 4);
    EditEmpresaLocal = Coloca<ui::TEdit>(this, Panel2, "EditEmpresaLocal", 8, 20, 50, 21);
    B_Local = Botao(this, Panel2, "B_Local", QStringLiteral("..."), 60, 18, 23);
    Label_RazaoLocal = Rotulo(this, Panel2, "Label_RazaoLocal", QString(), 88, 22);
    Rotulo(this, Panel2, "Label_Emissao", QString::fromUtf8("Emissão"), 8, 50);
    cxDateEdit2 = Coloca<ui::TcxDateEdit>(this, Panel2, "cxDateEdit2", 8, 66, 100, 21);
    Panel2->SetVisible(false);
}

// Resets what an earlier run left behind: the new key goes back to 0 and the forecast panel is
// hidden. The count is kept if it is an integer, so " 12 " becomes "12" and "abc" becomes blank;
// the due date mode is left as it was.
void TF_GerarParcelasContasPagar::FormShow(ui::TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    bool inteiro = false;
    const int n = rtl::Trim(Edit1->Text()).toInt(&inteiro);
    Edit1->SetText(inteiro ? rtl::FormatFloat(QStringLiteral("####"), n) : QString());
    v_new_sequencial = 0;
    cxRadioGroup1->SetItemIndex(0);
    Panel2->SetVisible(false);
    if (Edit1->CanFocus()) Edit1->SetFocus();
}

// Shows only the input that belongs to the chosen mode. Each click on the fixed date loads the
// title's original due date again, over a date typed before.
void TF_GerarParcelasContasPagar::QuarnoRadioGroup1Click(ui::TObject *) {
    const auto modo = ModoVencimento(QuarnoRadioGroup1->ItemIndex());
    const bool dataFixa = modo == ModoVencimento::DataFixa;
    if (dataFixa && m_editor.MainTable)
        cxDateEdit1->SetEditValue(
            DiaDoCampo(m_editor.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))));
    cxDateEdit1->SetVisible(dataFixa);
    Label_Prazo->SetVisible(modo == ModoVencimento::ProjecaoDias);
    Edit2->SetVisible(modo == ModoVencimento::ProjecaoDias);
    Label_DiaFixo->SetVisible(modo == ModoVencimento::DiaFixo);
    edtDiaFixo->SetVisible(modo == ModoVencimento::DiaFixo);
}

// Choosing the forecast fills the panel from the title each time, replacing what was typed there.
// Without a MainTable the panel still opens, with its fields untouched.
void TF_GerarParcelasContasPagar::cxRadioGroup1Click(ui::TObject *) {
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    Panel2->SetVisible(previsao);
    if (!previsao || !m_editor.MainTable) return;
    const db::Query &t = *m_editor.MainTable;
    EditEmpresaLocal->SetText(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsString());
    Label_RazaoLocal->SetCaption(t.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).AsString());
    cxDateEdit2->SetEditValue(DiaDoCampo(t.FieldByName(QStringLiteral("DATA_EMISSAO"))));
}

void TF_GerarParcelasContasPagar::B_LocalClick(ui::TObject *) {
    if (EditEmpresaLocal->CanFocus()) EditEmpresaLocal->SetFocus();
    const QVariant v = foundation::F_PesquisaGlobal2->Open(
        QString::fromUtf8("SELECT /*PRG#6123*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\""
                          "  FROM KOVRA_FIS.EMPRESA"
                          " WHERE codigo_empresa IN (SELECT codigo_empresa FROM KOVRA.EMPRESAS_PERMITIDAS)"),
        1, 2, 3, foundation::pgStyle::pgWordSearch);
    // A search closed without a choice leaves the code and the name as they were.
    if (v.isNull() || !v.isValid()) return;
    EditEmpresaLocal->SetText(v.toString());
    // Called by hand because the focus has not left the field, and the name beside it must follow
    // the new code.
    EditEmpresaLocalExit(EditEmpresaLocal);
}

// Looks up the company's name for the typed code. A blank code clears the name without a query; an
// unknown one also leaves it blank, with no message and the code still in the field.
void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(ui::TObject *) {
    const QString codigo = rtl::Trim(EditEmpresaLocal->Text());
    if (codigo.isEmpty()) {
        Label_RazaoLocal->SetCaption(QString());
        return;
    }
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign({QStringLiteral("SELECT /*PRG#6123*/ Razao_social FROM KOVRA_FIS.EMPRESA"),
                  QStringLiteral(" WHERE codigo_empresa = :codigo_empresa")});
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsString(codigo);
    q.Open();
    Label_RazaoLocal->SetCaption(q.IsEmpty() ? QString() : q.Fields(0).AsString());
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalKeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState) {
    if (Key == 114) B_Local->Click();
}

// The focus goes back before the message, so the user lands in the field once it is closed. Abort
// then raises the silent exception, and the caption below is not reached.
void TF_GerarParcelasContasPagar::Edit1Exit(ui::TObject *) {
    if (rtl::Trim(Edit1->Text()).isEmpty()) {
        if (Edit1->CanFocus()) Edit1->SetFocus();
        ui::MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    Label6->SetCaption(QStringLiteral("Valor Parcela"));
}

void TF_GerarParcelasContasPagar::CopiaRateioParcela(double Total, const QVariant &Novo, const QVariant &Origem) {
    // The qualifier is needed: without it the name would find this method again and recurse
    // without end.
    payables::CopiaRateioParcela(Total, Novo, Origem);
}

// Nothing is saved or created before the confirmation; each return up to there leaves the title as
// it was. From step 3 on, the editor's MainTable must be set.
void TF_GerarParcelasContasPagar::B_OKClick(ui::TObject *) {
    const QString texto = rtl::Trim(Edit1->Text()); // 1
    if (texto.isEmpty()) {
        if (Edit1->CanFocus()) Edit1->SetFocus();
        ui::MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    PedidoParcelas pedido;
    pedido.quantidade = rtl::StrToInt(texto);
    pedido.modo = ModoVencimento(QuarnoRadioGroup1->ItemIndex());
    // Read in each mode, even while the date edit is hidden; left empty, it keeps the request's
    // default base.
    const QVariant base = cxDateEdit1->EditValue();
    if (!base.isNull() && base.isValid()) pedido.base = base.toDouble();
    if (pedido.modo == ModoVencimento::ProjecaoDias) pedido.Prazo = rtl::StrToInt(rtl::Trim(Edit2->Text()));
    // Both conditions are required, and without them Local and Emissao keep their defaults even if
    // the hidden fields hold text.
    pedido.previsao = cxRadioGroup1->ItemIndex() == 1 && Panel2->Visible();
    if (pedido.previsao) {
        pedido.Local = rtl::Trim(EditEmpresaLocal->Text());
        const QVariant emissao = cxDateEdit2->EditValue();
        if (!emissao.isNull() && emissao.isValid()) pedido.Emissao = emissao.toDouble();
    }
    // A count, base date or term that gives no instalment or no valid due date is refused before
    // anything is asked.
    if (const auto recusa = RecusaPedidoParcelas(pedido)) {
        // Puts the cursor on the input that caused the refusal; a reason other than base or term
        // falls to the count.
        ui::Control *campo = recusa->campo == CampoParcelas::Base    ? static_cast<ui::Control *>(cxDateEdit1)
                             : recusa->campo == CampoParcelas::Prazo ? static_cast<ui::Control *>(Edit2)
                                                                     : static_cast<ui::Control *>(Edit1);
        if (campo->CanFocus()) campo->SetFocus();
        ui::MessageDlg(recusa->texto, ui::TMsgDlgType::mtError, ui::mbOK);
        return;
    }
    if (ui::MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), ui::TMsgDlgType::mtConfirmation, // 2
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    db::Query &t = *m_editor.MainTable;
    const bool emEdicao = t.IsEditOrInsert();
    // Saves a pending edit first, but only for a title with no DATA_BAIXA and with the editor's
    // AtivaOuDesativa set.
    if (m_editor.AtivaOuDesativa && t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && emEdicao) // 3
        m_editor.Gravar(&t);

    // Filled after the save, so key, amount and origin are those the record holds by then. The
    // lambdas and pointers refer to this form, and GeraParcelas can set v_new_sequencial and
    // v_numero_titulo directly.
    GeracaoParcelas g; // 4
    g.Sequencial = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    g.Valor = t.FieldByName(QStringLiteral("VALOR")).AsFloat();
    g.Origem = t.FieldByName(QStringLiteral("ORIGEM")).AsString();
    g.Verifica_Rateio = [this] { return m_editor.Ganchos.Verifica_Rateio(); };
    g.ValorParcela = [this](double v) { Label7->SetCaption(rtl::FormatFloat(QStringLiteral("##,###,##0.00"), v)); };
    g.v_new_sequencial = &v_new_sequencial;
    g.v_numero_titulo = &v_numero_titulo;
    // GeraParcelas has to stand on the left of the &&: the other way round, a count field that
    // cannot take the focus would stop the instalments from being created.
    if (GeraParcelas(pedido, g) && Edit1->CanFocus()) Edit1->SetFocus(); // 5, 6
}

} // namespace kf::payables
