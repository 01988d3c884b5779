#pragma once
// TF_DetailGrid2: the base of the library's record editors. The caller holds an open query with
// cached updates and an update object, positions it and hands it to NovoRegistro, AlteraRegistro,
// ExcluiRegistro or ConsultaRegistro; the form edits it through data-aware controls and saves it as
// post, apply and commit in one transaction. One instance serves many openings, so what a read-only
// opening changes on the form is given back by the next NovoRegistro.

// platform
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/LangDispatcher.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

namespace kf::db {
class Query;
}
namespace kf::ui {
class TDBGrid;
}

namespace kf::foundation {

// One control whose state a read-only opening saved.
struct TSavedObject {
    QPointer<ui::Component> SavedObject;
    QString SavedClass;      // selects how the state is put back
    bool Enabled = true;     // speed buttons, menu items
    bool ReadOnly = false;   // data grids
    ui::TNotifyEvent OnShow; // entry 0 only: the form's OnShow while it is taken off
    ui::TNotifyEvent OnEnter, OnExit;
    ui::TKeyEvent OnKeyDown;
};
// Entry 0 holds the form's OnShow; the controls follow, as many as the form has.
using TSavedObjects = std::vector<TSavedObject>;

// The session's insert, update and delete refusals; a flag holds when its column reads 1.
struct PermissoesSessao {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
PermissoesSessao LerPermissoesSessao();

namespace detalhe {
// Locks every speed button and menu item (but the exit ones, by name) and every data grid of the
// form, keeping the form's OnShow in entry 0 and taking it off. A control that an earlier read-only
// opening saved and no NovoRegistro gave back keeps its first saved state.
void SalvarEstadosSomenteLeitura(ui::Form &form, TSavedObjects &saved, int &count, const QString &botaoSair,
                                 const QString &itemSair);
// Puts back what SalvarEstadosSomenteLeitura saved (the OnShow included) and empties the list.
void RestaurarEstados(ui::Form &form, TSavedObjects &saved, int &count);
// Enter: a data grid moves its selected column right (back to the first from the last) and keeps
// the key, a memo keeps it, any other control gives it up and the focus moves on.
void EnterDoEditor(ui::Form &form, QChar &Key);
// The save and the delete in one transaction, and the recovery of each on failure.
void GravarEmTransacao(db::Query &tabela, const std::function<void(std::uint8_t)> &onCommit,
                       const std::function<void()> &altera);
void ExcluirEmTransacao(db::Query &tabela, const std::function<void(std::uint8_t)> &onCommit,
                        const std::function<void()> &cancela);
bool EmEdicao(const db::Query *tabela);
// Whether the close must ask to save: cached updates with something pending or a changed record.
bool TemAlteracoes(const db::Query *tabela);
ui::TSpeedButton *BotaoEditor(ui::Form *form, ui::TToolBar *bar, const QString &name, const QString &caption,
                              const QString &hint, int width);
ui::TsiLangDispatcher *DispatcherPrincipal();

// What both record-editor bases hold and do alike: the tool bar and the two pop-up menus, the
// caller's query and the session's permissions, the change opening, the menu items' clicks, the
// read-only activation and the Enter key. Each base builds its controls and states what it does its
// own way; its handlers replace these by name.
class EditorBase : public ui::Form {
public:
    ui::TPanel *Panel_ToolBar;
    ui::TPanel *Panel_TopToolBar;
    ui::TToolBar *ToolBar1;
    ui::TBevel *Bevel_Panel;
    ui::TSpeedButton *B_Novo;
    ui::TSpeedButton *B_Grava;
    ui::TSpeedButton *B_Sair;
    ui::TPopupMenu *PopupMenu1;
    ui::TMenuItem *Novo1, *Grava1, *N1, *Sair1;
    ui::TPopupMenu *PopupMenu2;
    ui::TMenuItem *Adiciona1, *Modifica1, *Exclui1;

    db::Query *MainTable = nullptr;
    ui::Control *FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Called inside the transaction after the apply, before the commit: 0 save, 1 delete.
    std::function<void(std::uint8_t)> OnCommit;
    std::function<void()> OnCancel;

    // The caller keeps the query; the form only works on it.
    void AlteraRegistro(db::Query *&MTable);

    void Altera();
    void Cancela();

    virtual void B_NovoClick(ui::TObject *Sender) = 0;
    virtual void B_GravaClick(ui::TObject *Sender) = 0;
    virtual void B_SairClick(ui::TObject *Sender);
    virtual void Novo1Click(ui::TObject *Sender);
    virtual void Grava1Click(ui::TObject *Sender);
    virtual void Sair1Click(ui::TObject *Sender);
    virtual void FormActivate(ui::TObject *Sender);
    virtual void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) = 0;
    virtual void FormCreate(ui::TObject *Sender) = 0;
    virtual void FormKeyPress(ui::TObject *Sender, QChar &Key);
    virtual void FormShow(ui::TObject *Sender) = 0;

protected:
    explicit EditorBase(ui::Component *owner) : ui::Form(owner) {}

    void lerPermissoes();
    // What a new-record opening gives back of an earlier read-only one.
    void restauraEstados();
    // Shows the form modally, then cancels an insert or edit left unfinished.
    void mostraModal();

    TSavedObjects SavedObjects = TSavedObjects(1);
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
};

// The form's frame: its name, centred on the screen, the keys seen by the form first, and the tool
// bar along its top, which the form fills with its buttons.
void MontarMoldura(EditorBase &f, const QString &nome);
// A caption or text the translator carries for the other languages; the rest stays Portuguese.
struct Traducao {
    const char *componente;
    ui::Texts textos;
};
// Gives the translator the menu items' captions.
void TraduzirMenus(ui::TsiLang &siLang);
// Binds the form's handlers to its events and its buttons' and menu items' clicks.
void LigarEventos(EditorBase &f);
// The two pop-up menus, the form's and the grids', where only the change item's shortcut differs.
void MontarMenus(EditorBase &f, ui::TShortCut atalhoModifica);
} // namespace detalhe

class TF_DetailGrid2 : public detalhe::EditorBase {
public:
    explicit TF_DetailGrid2(ui::Component *owner);
    const char *ClassName() const override { return "TF_DetailGrid2"; }

    ui::TsiLang *siLang_F_DetailGrid2;

    void NovoRegistro(db::Query *&MTable);
    void ExcluiRegistro(db::Query *&MTable);
    void ConsultaRegistro(db::Query *&MTable);

    virtual void Novo();
    virtual void Grava();
    void ExecutaOnExit();

    void B_NovoClick(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;

private:
    void createControls();
};

} // namespace kf::foundation
