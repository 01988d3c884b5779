/*
 * Edits one record of a query in a modal form. EditorBase holds the flow shared by editors, and
 * free functions build the frame, the menus and the event wiring. A caller enters through
 * NovoRegistro, AlteraRegistro, ConsultaRegistro or ExcluiRegistro, which point MainTable at the
 * caller's query; all but the last show the form. The button handlers then write through Grava,
 * and FormClose asks about changes still unsaved. SavedObjects carries control states from one run
 * to the next.
 */
#include "foundation/C_DetailGrid2.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

// this subsystem
#include "foundation/C_Global_Form.h"

namespace kf::foundation {

namespace detalhe {

namespace {

// The texts stand in the order Portuguese, Spanish, English. Each key equals a component name
// given in MontarMenus, so renaming an item there means changing it here.
const Traducao kTraducoesMenus[] = {
    {"Novo1", {QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New")}},
    {"Sair1", {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")}},
    {"Adiciona1", {QStringLiteral("&Adiciona"), QString::fromUtf8("&Añade"), QStringLiteral("&Adds")}},
    {"Exclui1", {QStringLiteral("&Exclui"), QStringLiteral("&Borra"), QStringLiteral("&Delete")}},
};

} // namespace

// EditorBase

void EditorBase::lerPermissoes() {
    // The flags are negative: true forbids the action. They are read again for each new or changed
    // record.
    const PermissoesSessao p = LerPermissoesSessao();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

// Undoes the locking done by FormActivate and drops a pending request for it.
void EditorBase::restauraEstados() {
    RestaurarEstados(*this, SavedObjects, SavedObjectsCount);
    SaveObjectsNow = false;
}

void EditorBase::mostraModal() {
    ShowModal();
    // ShowModal returns once the form is closed. A record still being edited or inserted at that
    // point is cancelled, so no open edit is left in the caller's query.
    if (EmEdicao(MainTable)) MainTable->Cancel();
}

void EditorBase::AlteraRegistro(db::Query *&MTable) {
    MainTable = MTable;
    lerPermissoes();
    if (!OnShow) OnShow = SavedObjects[0].OnShow;
    // Without update permission the record still enters edit mode, but the flag makes FormActivate
    // lock the controls and mostraModal cancels the edit at the end.
    SaveObjectsNow = NO_Update;
    Altera();
    mostraModal();
}

void EditorBase::Altera() { MainTable->Edit(); }
void EditorBase::Cancela() { MainTable->CancelUpdates(); }

void EditorBase::B_SairClick(ui::TObject *) { Close(); }
// The menu items click the buttons instead of calling the work directly, so both ways run the same
// handler.
void EditorBase::Novo1Click(ui::TObject *) { B_Novo->Click(); }
void EditorBase::Grava1Click(ui::TObject *) { B_Grava->Click(); }
void EditorBase::Sair1Click(ui::TObject *) { B_Sair->Click(); }

void EditorBase::FormActivate(ui::TObject *) {
    // A form can be activated several times in one run. Clearing the flag makes the save happen
    // once; a second one would record the locked states as the originals.
    if (!SaveObjectsNow) return;
    SalvarEstadosSomenteLeitura(*this, SavedObjects, SavedObjectsCount, QStringLiteral("B_Sair"),
                                QStringLiteral("Sair1"));
    SaveObjectsNow = false;
}

void EditorBase::FormKeyPress(ui::TObject *, QChar &Key) { EnterDoEditor(*this, Key); }

void TraduzirMenus(ui::TsiLang &siLang) {
    for (const Traducao &t : kTraducoesMenus) siLang.AddCaption(QLatin1String(t.componente), t.textos);
}

// The lambdas hold the form by reference and are stored in the form and its own controls. Buttons
// and menu items must exist before this call, which dereferences them.
void LigarEventos(EditorBase &f) {
    f.OnActivate = [&f](ui::TObject *s) { f.FormActivate(s); };
    f.OnClose = [&f](ui::TObject *s, ui::TCloseAction &a) { f.FormClose(s, a); };
    f.OnCreate = [&f](ui::TObject *s) { f.FormCreate(s); };
    f.OnKeyPress = [&f](ui::TObject *s, QChar &k) { f.FormKeyPress(s, k); };
    f.OnShow = [&f](ui::TObject *s) { f.FormShow(s); };
    f.B_Novo->OnClick = [&f](ui::TObject *s) { f.B_NovoClick(s); };
    f.B_Grava->OnClick = [&f](ui::TObject *s) { f.B_GravaClick(s); };
    f.B_Sair->OnClick = [&f](ui::TObject *s) { f.B_SairClick(s); };
    f.Novo1->OnClick = [&f](ui::TObject *s) { f.Novo1Click(s); };
    f.Grava1->OnClick = [&f](ui::TObject *s) { f.Grava1Click(s); };
    f.Sair1->OnClick = [&f](ui::TObject *s) { f.Sair1Click(s); };
}

void MontarMoldura(EditorBase &f, const QString &nome) {
    f.SetName(nome);
    f.SetPosition(ui::TPosition::poScreenCenter);
    // Key preview lets the form's FormKeyPress see a key before the focused control does.
    f.SetKeyPreview(true);
    const BarraFerramentas b = MontarBarraFerramentas(&f, 26);
    f.Panel_ToolBar = b.Panel_ToolBar;
    f.Panel_TopToolBar = b.Panel_TopToolBar;
    f.ToolBar1 = b.ToolBar1;
    f.Bevel_Panel = b.Bevel_Panel;
}

void MontarMenus(EditorBase &f, ui::TShortCut atalhoModifica) {
    f.PopupMenu1 = new ui::TPopupMenu(&f); // the form frees it
    f.PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    f.Novo1 = f.PopupMenu1->AddItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), ui::ShortCut(ui::VK_INSERT, 0));
    f.Grava1 = f.PopupMenu1->AddItem(QStringLiteral("Grava1"), QStringLiteral("&Grava"), ui::ShortCut('S', ui::ssCtrl));
    // A caption of "-" makes a separator line.
    f.N1 = f.PopupMenu1->AddItem(QStringLiteral("N1"), QStringLiteral("-"));
    f.Sair1 = f.PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), ui::ShortCut(ui::VK_ESCAPE, 0));
    f.SetPopupMenu(f.PopupMenu1);
    // Not attached to the form, unlike PopupMenu1. Both menus use Insert, for Novo1 in one and
    // Adiciona1 in the other.
    f.PopupMenu2 = new ui::TPopupMenu(&f);
    f.PopupMenu2->SetName(QStringLiteral("PopupMenu2"));
    f.Adiciona1 =
        f.PopupMenu2->AddItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), ui::ShortCut(ui::VK_INSERT, 0));
    f.Modifica1 = f.PopupMenu2->AddItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), atalhoModifica);
    f.Exclui1 = f.PopupMenu2->AddItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                      ui::ShortCut(ui::VK_DELETE, ui::ssCtrl));
}

} // namespace detalhe

// TF_DetailGrid2

TF_DetailGrid2::TF_DetailGrid2(ui::Component *owner) : detalhe::EditorBase(owner) {
    // Controls come first, because LigarEventos assigns handlers to them.
    createControls();
    detalhe::LigarEventos(*this);
}

void TF_DetailGrid2::createControls() {
    detalhe::MontarMoldura(*this, QStringLiteral("F_DetailGrid2"));
    B_Novo = detalhe::BotaoEditor(this, ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                  QStringLiteral("Grava e insere um novo registro"), 76);
    B_Grava = detalhe::BotaoEditor(this, ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                                   QStringLiteral("Grava e fecha a tela"), 76);
    B_Sair = detalhe::BotaoEditor(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                  QStringLiteral("Fechar a tela"), 76);
    detalhe::MontarMenus(*this, ui::ShortCut(ui::VK_RETURN, ui::ssAlt)); // Alt+Enter changes a grid's row

    siLang_F_DetailGrid2 = new ui::TsiLang(this, detalhe::DispatcherPrincipal());
    siLang_F_DetailGrid2->SetName(QStringLiteral("siLang_F_DetailGrid2"));
    detalhe::TraduzirMenus(*siLang_F_DetailGrid2);
    // Apply comes last, when the named items exist and their captions are registered.
    siLang_F_DetailGrid2->Apply();
}

void TF_DetailGrid2::NovoRegistro(db::Query *&MTable) {
    lerPermissoes();
    // An earlier run without update permission may have left controls locked, so their states are
    // restored before the insert.
    restauraEstados();
    MainTable = MTable;
    Novo();
    mostraModal();
}

// Works without showing the form. An answer other than Yes returns before MainTable is changed.
void TF_DetailGrid2::ExcluiRegistro(db::Query *&MTable) {
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::TMsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    MainTable = MTable;
    detalhe::ExcluirEmTransacao(*MainTable, OnCommit, [this] { Cancela(); });
}

void TF_DetailGrid2::ConsultaRegistro(db::Query *&MTable) {
    MainTable = MTable;
    // View mode never puts the query into edit mode, so it calls ShowModal directly and skips the
    // cancel in mostraModal. The form is reused, hence the enabling once it closes.
    ui::Control *botoes[] = {B_Grava, B_Novo};
    ui::TMenuItem *itens[] = {Grava1, Novo1};
    for (ui::Control *b : botoes) b->SetEnabled(false);
    for (ui::TMenuItem *m : itens) m->SetEnabled(false);
    ShowModal();
    for (ui::Control *b : botoes) b->SetEnabled(true);
    for (ui::TMenuItem *m : itens) m->SetEnabled(true);
}

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Grava() {
    // Must precede the write: a shortcut such as Ctrl+S can save while the focused edit still
    // holds text that has not reached its field.
    ExecutaOnExit();
    detalhe::GravarEmTransacao(*MainTable, OnCommit, [this] { Altera(); });
}

void TF_DetailGrid2::ExecutaOnExit() {
    auto *edit = ui::As<ui::TDBEdit>(ActiveControl());
    if (!edit) return;
    // The exit handler is taken off so that losing the focus does not fire it, then called once by
    // hand below. An exception from it thus leaves through Grava before the transaction starts.
    ui::TNotifyEvent saida = std::move(edit->OnExit);
    edit->OnExit = nullptr;
    // The destructor puts the handler back and returns the focus to the edit, also when the
    // handler throws.
    struct Devolve {
        ui::TDBEdit *edit;
        ui::TNotifyEvent &saida;
        ~Devolve() {
            edit->OnExit = std::move(saida);
            if (edit->CanFocus()) edit->ParentForm()->FocusControl(edit);
        }
    } devolve{edit, saida};
    // Without its exit event the edit lets go of the focus and writes its text into the field.
    SetActiveControl(nullptr);
    // Runs after the focus has gone, so the handler sees the new value in the field.
    if (devolve.saida) devolve.saida(edit);
}

void TF_DetailGrid2::B_NovoClick(ui::TObject *Sender) {
    Grava();
    Novo();
    // Calling OnShow again prepares the form for the next record, as FormShow moves the focus to
    // FirstTabField.
    if (OnShow) OnShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(ui::TObject *) {
    Grava();
    // Reached only if Grava did not throw, so a failed save that throws leaves the form open.
    Close();
}

void TF_DetailGrid2::FormClose(ui::TObject *, ui::TCloseAction &Action) {
    // Nothing is asked without a table, without update permission or without changes. Otherwise
    // Yes writes, No discards, and Cancel or a dismissed dialog keeps the form open through
    // caNone.
    if (!MainTable || NO_Update || !detalhe::TemAlteracoes(MainTable)) return;
    switch (ui::MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                           ui::TMsgDlgType::mtConfirmation, ui::mbYesNoCancel)) {
    case ui::mrYes: Grava(); break;
    case ui::mrNo: Cancela(); break;
    default: Action = ui::TCloseAction::caNone; break;
    }
}

void TF_DetailGrid2::FormCreate(ui::TObject *) {
    // Empty functions as defaults let OnCommit be passed on without a test. A count of zero means
    // that no control states are saved yet.
    OnCommit = [](std::uint8_t) {};
    OnCancel = [] {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormShow(ui::TObject *) {
    try {
        if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus()) FirstTabField->SetFocus();
    } catch (const std::exception &) {
        // Nothing to focus yet (a hidden parent): the form opens with its first control.
    }
}

} // namespace kf::foundation
