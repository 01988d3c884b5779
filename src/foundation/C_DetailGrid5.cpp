/*
 * Edits one record of a query that the caller opened and positioned, in a modal window with new,
 * save and exit buttons. Each opening stores the query in MainTable, which the later clicks, the
 * save and the close question work on. Saving first runs the focused field's exit handler, then
 * posts, applies and commits through the shared transaction routine; a failure there leaves as an
 * exception, so the steps after it do not run. Closing with changes pending asks whether to save,
 * discard or stay. A title click on a grid rewrites the tail of that grid's SQL and opens it
 * again.
 */
#include "foundation/C_DetailGrid5.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

// this subsystem
#include "foundation/C_PesquisaGlobal.h"

namespace kf::foundation {

namespace {

using detalhe::Traducao;

// Texts stand in the order Portuguese, Spanish, English. The first member must equal the name
// given to the component in createControls.
const Traducao kTraducoes[] = {
    {"B_Novo", {QStringLiteral("&Novo"), QStringLiteral("&Nuevo"), QStringLiteral("&New")}},
    {"B_Sair", {QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")}},
};
// These are looked up by key, not by component: IDS_0 is asked before a deletion, IDS_1 when the
// window closes with changes.
const Traducao kPerguntas[] = {
    {"IDS_0",
     {QStringLiteral("Deseja excluir registro?"), QStringLiteral("Desea borrar el registro?"),
      QStringLiteral("Do you delete record?")}},
    {"IDS_1",
     {QStringLiteral("Dados alterados. Deseja gravar o registro?"), QStringLiteral("Desea gravar el registro?"),
      QStringLiteral("Do you save record?")}},
};

ui::TToolButton *separador(ui::Form *form, ui::TToolBar *bar, const char *name, ui::TToolButtonStyle style) {
    auto *s = new ui::TToolButton(form); // the form frees it
    s->SetName(QLatin1String(name));
    s->SetParent(bar);
    s->SetStyle(style);
    return s;
}

} // namespace

// The controls must exist before LigarEventos binds the clicks of the buttons and menu items.
TF_DetailGrid5::TF_DetailGrid5(ui::Component *owner) : detalhe::EditorBase(owner) {
    createControls();
    detalhe::LigarEventos(*this);
}

void TF_DetailGrid5::createControls() {
    detalhe::MontarMoldura(*this, QStringLiteral("F_DetailGrid5"));
    Template_Separator1 = separador(this, ToolBar1, "Template_Separator1", ui::TToolButtonStyle::tbsSeparator);
    Template_Separator1->SetWidth(5);
    auto botao = [this](const char *name, const char *caption, const char *hint) {
        ui::TSpeedButton *bt =
            detalhe::BotaoEditor(this, ToolBar1, QLatin1String(name), QLatin1String(caption), QLatin1String(hint), 65);
        bt->SetLayout(ui::TButtonLayout::blGlyphTop);
        return bt;
    };
    B_Novo = botao("B_Novo", "&Novo", "Gravar e inserir um registro");
    B_Grava = botao("B_Grava", "&Grava", "Gravar e fechar a tela");
    Template_Separator2 = separador(this, ToolBar1, "Template_Separator2", ui::TToolButtonStyle::tbsDivider);
    B_Sair = botao("B_Sair", "&Sair", "Fechar a janela");

    detalhe::MontarMenus(*this, ui::ShortCut(ui::VK_RETURN, 0)); // Enter changes a grid's row

    siLang_F_DetailGrid5 = new ui::TsiLang(this, detalhe::DispatcherPrincipal());
    siLang_F_DetailGrid5->SetName(QStringLiteral("siLang_F_DetailGrid5"));
    for (const Traducao &t : kTraducoes) siLang_F_DetailGrid5->AddCaption(QLatin1String(t.componente), t.textos);
    detalhe::TraduzirMenus(*siLang_F_DetailGrid5);
    for (const Traducao &t : kPerguntas) siLang_F_DetailGrid5->AddString(QLatin1String(t.componente), t.textos);
    // Comes last, once every caption and question has been registered.
    siLang_F_DetailGrid5->Apply();
}

// The controls an earlier read-only opening locked are given back before the window shows, and the
// insert happens first, so the window appears on an empty new record.
void TF_DetailGrid5::NovoRegistro(db::Query *&MTable) {
    MainTable = MTable;
    lerPermissoes();
    restauraEstados();
    Novo();
    mostraModal();
}

// Only the save and new commands are locked, button and menu item alike. Their states are kept in
// local arrays, not in SavedObjects, and put back when the modal window returns: a B_Novo that was
// already disabled stays disabled. The arrays are matched by index, so their order must agree.
void TF_DetailGrid5::ConsultaRegistro(db::Query *&MTable) {
    MainTable = MTable;
    ui::Control *botoes[] = {B_Grava, B_Novo};
    ui::TMenuItem *itens[] = {Grava1, Novo1};
    const bool botoesAntes[] = {B_Grava->Enabled(), B_Novo->Enabled()};
    const bool itensAntes[] = {Grava1->Enabled(), Novo1->Enabled()};
    for (ui::Control *b : botoes) b->SetEnabled(false);
    for (ui::TMenuItem *m : itens) m->SetEnabled(false);
    ShowModal();
    for (int i = 0; i < 2; ++i) {
        botoes[i]->SetEnabled(botoesAntes[i]);
        itens[i]->SetEnabled(itensAntes[i]);
    }
}

// Retorno counts only when Pergunta is false; otherwise the user's answer overwrites it. False
// with mrYes deletes without a question, while false with mrNo returns before MainTable is
// touched.
void TF_DetailGrid5::ExcluiRegistro(db::Query *&MTable, bool Pergunta, int Retorno) {
    if (Pergunta)
        Retorno = ui::MessageDlg(siLang_F_DetailGrid5->GetText(QStringLiteral("IDS_0")),
                                 ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo);
    if (Retorno != ui::mrYes) return;
    MainTable = MTable;
    // When the deletion fails, Cancela runs after the rollback and the exception goes on to the
    // caller.
    detalhe::ExcluirEmTransacao(*MainTable, OnCommit, [this] { Cancela(); });
}

void TF_DetailGrid5::Novo() { MainTable->Insert(); }

// On failure Altera runs after the rollback and the exception continues, which keeps the click
// handlers from closing the window or starting a new record.
void TF_DetailGrid5::Grava() {
    detalhe::GravarEmTransacao(*MainTable, OnCommit, [this] { Altera(); });
}

// Runs the focused edit's exit handler as if the user had left it, since a tool bar click need not
// move the focus. The handler is detached while the focus is dropped and then called directly, so
// it runs once and not twice.
void TF_DetailGrid5::ExecutaOnExit() {
    QPointer<ui::Control> ativo = ActiveControl();
    QPointer<ui::TDBEdit> edit = ui::As<ui::TDBEdit>(ativo.data());
    ui::TNotifyEvent saida;
    if (edit) {
        saida = std::move(edit->OnExit);
        edit->OnExit = nullptr;
    }
    // The destructor gives back the handler and the focus on every way out, including an exception
    // from the handler. The pointers clear themselves if the handler destroys the control, and
    // that part is then skipped.
    struct Devolve {
        TF_DetailGrid5 *form;
        QPointer<ui::Control> &ativo;
        QPointer<ui::TDBEdit> &edit;
        ui::TNotifyEvent &saida;
        ~Devolve() {
            if (edit) edit->OnExit = std::move(saida);
            if (ativo && ativo->CanFocus()) form->FocusControl(ativo);
        }
    } devolve{this, ativo, edit, saida};
    SetActiveControl(nullptr);
    if (edit && devolve.saida) devolve.saida(edit);
}

void TF_DetailGrid5::CliqueTitulo(ui::TDBGrid &Grid, const ui::GridColumn &Column) {
    ui::HourGlass ampulheta;
    auto *query = dynamic_cast<db::Query *>(Grid.DataSource() ? Grid.DataSource()->DataSet() : nullptr);
    // A grid with no data source, or one fed by something other than a query, ignores the click.
    if (!query) return;
    const QString campo = Column.FieldName; // the reopen rebuilds the columns
    QStringList linhas = query->SQL.Lines();
    const QString marcaOrdem = QStringLiteral("/* Clausula ORDER BY */");
    qsizetype ultima = -1;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].contains(marcaOrdem)) ultima = i;
    if (ultima >= 0)
        linhas = linhas.mid(0, ultima);
    else
        linhas << QStringLiteral("/* Clausula WHERE */");
    linhas << marcaOrdem << QStringLiteral("ORDER BY ") + NomeCampoAspas(campo);
    query->SQL.Assign(linhas);
    query->Open();
}

void TF_DetailGrid5::B_NovoClick(ui::TObject *Sender) {
    ExecutaOnExit();
    Grava();
    Novo();
    // Repeats what a showing does, since the window stays open: with FormShow as the handler, the
    // focus returns to the first field for the new record.
    if (OnShow) OnShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(ui::TObject *) {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::FormClose(ui::TObject *, ui::TCloseAction &Action) {
    // Without a query, or without the right to update, the window closes with no question.
    if (!MainTable || NO_Update) return;
    // The exit handler may still change the record, so it runs before the changes are looked for.
    if (detalhe::EmEdicao(MainTable)) ExecutaOnExit();
    if (!detalhe::TemAlteracoes(MainTable)) return;
    switch (ui::MessageDlg(siLang_F_DetailGrid5->GetText(QStringLiteral("IDS_1")), ui::TMsgDlgType::mtConfirmation,
                           ui::mbYesNoCancel)) {
    case ui::mrYes: Grava(); break;
    case ui::mrNo: Cancela(); break;
    // Cancel, or any answer other than yes and no, keeps the window open with the edit untouched.
    default: Action = ui::TCloseAction::caNone; break;
    }
}

void TF_DetailGrid5::FormCreate(ui::TObject *) {
    // Empty callbacks replace whatever was set earlier, so a caller must assign its own after this
    // has run.
    OnCommit = [](std::uint8_t) {};
    OnCancel = [] {};
    FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(ui::TObject *) {
    // A field that is disabled or hidden at this moment cannot take the focus, so it is left where
    // it is.
    if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

} // namespace kf::foundation
