#pragma once
// TF_DetailGrid5: the second generation of the record editor. The protocol, the permissions and the
// read-only opening are those of TF_DetailGrid2; its questions follow the active language, the caller
// may answer the delete question itself, and its grids can be ordered by a title click.

// this subsystem
#include "foundation/C_DetailGrid2.h"

namespace kf::ui {
struct GridColumn;
}

namespace kf::foundation {

class TF_DetailGrid5 : public ui::Form {
public:
    explicit TF_DetailGrid5(ui::Component *owner);
    const char *ClassName() const override { return "TF_DetailGrid5"; }

    ui::TPanel *Panel_ToolBar;
    ui::TPanel *Panel_TopToolBar;
    ui::TToolBar *ToolBar1;
    ui::TBevel *Bevel_Panel;
    ui::TToolButton *Template_Separator1;
    ui::TSpeedButton *B_Novo;
    ui::TSpeedButton *B_Grava;
    ui::TToolButton *Template_Separator2;
    ui::TSpeedButton *B_Sair;
    ui::TPopupMenu *PopupMenu1;
    ui::TMenuItem *Novo1, *Grava1, *N1, *Sair1;
    ui::TPopupMenu *PopupMenu2;
    ui::TMenuItem *Adiciona1, *Modifica1, *Exclui1;
    ui::TsiLang *siLang_F_DetailGrid5;

    db::Query *MainTable = nullptr;
    ui::Control *FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    std::function<void(std::uint8_t)> OnCommit;
    std::function<void()> OnCancel;

    void NovoRegistro(db::Query *&MTable);
    void AlteraRegistro(db::Query *&MTable);
    void ConsultaRegistro(db::Query *&MTable);
    // Pergunta: ask "delete?"; otherwise Retorno (a modal result) is the answer. Only Yes deletes.
    void ExcluiRegistro(db::Query *&MTable, bool Pergunta, int Retorno);

    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();
    // Orders the grid's query by the clicked column; the SQL must end where an order may follow.
    void CliqueTitulo(ui::TDBGrid &Grid, const ui::GridColumn &Column);

    // Handlers are bound by name: a subclass's handler of the same name replaces the base one.
    virtual void B_NovoClick(ui::TObject *Sender);
    virtual void B_GravaClick(ui::TObject *Sender);
    virtual void B_SairClick(ui::TObject *Sender);
    virtual void FormShow(ui::TObject *Sender);
    virtual void Sair1Click(ui::TObject *Sender);
    virtual void Grava1Click(ui::TObject *Sender);
    virtual void Novo1Click(ui::TObject *Sender);
    virtual void FormKeyPress(ui::TObject *Sender, QChar &Key);
    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormClose(ui::TObject *Sender, ui::TCloseAction &Action);
    virtual void FormActivate(ui::TObject *Sender);

private:
    void createControls();
    void lerPermissoes();
    void cancelaInacabado();

    TSavedObjects SavedObjects = TSavedObjects(1);
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
};

} // namespace kf::foundation
