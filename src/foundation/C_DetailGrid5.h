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

class TF_DetailGrid5 : public detalhe::EditorBase {
public:
    explicit TF_DetailGrid5(ui::Component *owner);
    const char *ClassName() const override { return "TF_DetailGrid5"; }

    ui::TToolButton *Template_Separator1;
    ui::TToolButton *Template_Separator2;
    ui::TsiLang *siLang_F_DetailGrid5;

    void NovoRegistro(db::Query *&MTable);
    void ConsultaRegistro(db::Query *&MTable);
    // Pergunta: ask "delete?"; otherwise Retorno (a modal result) is the answer. Only Yes deletes.
    void ExcluiRegistro(db::Query *&MTable, bool Pergunta, int Retorno);

    void Novo();
    void Grava();
    void ExecutaOnExit();
    // Orders the grid's query by the clicked column; the SQL must end where an order may follow.
    void CliqueTitulo(ui::TDBGrid &Grid, const ui::GridColumn &Column);

    // Handlers are bound by name: a subclass's handler of the same name replaces the base one.
    void B_NovoClick(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void FormCreate(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;

private:
    void createControls();
};

} // namespace kf::foundation
