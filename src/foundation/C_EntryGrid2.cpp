/*
 * Shows a query's records in a browsing window with a tool bar and a pop-up menu. The query must
 * be assigned to MainTable before the window is shown: showing it keeps the starting SQL, reads
 * the session's permissions, sets the buttons by them and only then opens the query. Menu items
 * act by clicking their buttons, so both follow one path. Printing builds a report from whichever
 * kind of grid the form holds. Destroying the form closes the query.
 */
#include "foundation/C_EntryGrid2.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grids.h"

// this subsystem
#include "foundation/C_DetailGrid2.h"
#include "foundation/C_Global_Form.h"
#include "foundation/U_Listagem.h"
#include "foundation/U_Listagem5.h"

namespace kf::foundation {

// The events are wired second because they are set on the buttons and menu items that
// createControls makes.
TF_EntryGrid2::TF_EntryGrid2(ui::Component *owner) : ui::Form(owner) {
    createControls();
    wireEvents();
}

void TF_EntryGrid2::createControls() {
    SetName(QStringLiteral("F_EntryGrid2"));
    SetPosition(ui::TPosition::poScreenCenter);
    SetClientSize(630, 341);
    SetKeyPreview(true);
    // The helper builds the panels, the bar and the bevel. Their pointers are copied into the
    // form's own members, and the buttons below need ToolBar1 already set.
    const BarraFerramentas b = MontarBarraFerramentas(this, 26);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    // Captions and hints go through fromUtf8 because some hold accented letters, as in
    // "relatório"; the component names are plain ASCII.
    auto botao = [this](const char *name, const char *caption, const char *hint) {
        ui::TSpeedButton *bt =
            BotaoBarra(this, ToolBar1, QLatin1String(name), QString::fromUtf8(caption), QString::fromUtf8(hint));
        bt->SetWidth(67);
        return bt;
    };
    auto divisor = [this](const char *name) {
        auto *d = new ui::TToolButton(this); // the form frees it
        d->SetName(QLatin1String(name));
        d->SetParent(ToolBar1);
        d->SetStyle(ui::TToolButtonStyle::tbsDivider);
        return d;
    };
    B_Novo = botao("B_Novo", "&Novo", "Cria um novo registro");
    B_Altera = botao("B_Altera", "&Altera", "Altera o registro corrente");
    B_Exclui = botao("B_Exclui", "&Exclui", "Exclui o registro corrente");
    ToolButton1 = divisor("ToolButton1");
    B_Filtro = botao("B_Filtro", "&Filtro", "Filtra os dados");
    B_Print = botao("B_Print", "&Imprime", "Imprime relatório de conferência");
    // FormShow does not touch this state, so a form that can print has to enable the button
    // itself.
    B_Print->SetEnabled(false);
    ToolButton2 = divisor("ToolButton2");
    B_Sair = botao("B_Sair", "&Sair", "Fechar a tela");

    PopupMenu1 = new ui::TPopupMenu(this); // the form frees it
    PopupMenu1->SetName(QStringLiteral("PopupMenu1"));
    // A shortcut of 0 means none, as for the separators, whose caption is a single dash.
    auto item = [this](const char *name, const char *caption, ui::TShortCut atalho = 0) {
        return PopupMenu1->AddItem(QLatin1String(name), QString::fromUtf8(caption), atalho);
    };
    Novo1 = item("Novo1", "&Novo", ui::ShortCut(ui::VK_INSERT, 0));
    // Plain Enter is taken by FormKeyPress to move the focus, so the change command answers to
    // Alt+Enter.
    Altera1 = item("Altera1", "&Altera", ui::ShortCut(ui::VK_RETURN, ui::ssAlt));
    Exclui1 = item("Exclui1", "&Exclui", ui::ShortCut(ui::VK_DELETE, ui::ssCtrl));
    N1 = item("N1", "-");
    Filtro1 = item("Filtro1", "&Filtro", ui::ShortCut('F', ui::ssCtrl));
    Imprime1 = item("Imprime1", "&Imprime", ui::ShortCut('P', ui::ssCtrl));
    N2 = item("N2", "-");
    Sair1 = item("Sair1", "&Sair", ui::ShortCut(ui::VK_F4, ui::ssAlt));
    N3 = item("N3", "-");
    Permisses1 = item("Permisses1", "Permissões");
    SetPopupMenu(PopupMenu1);
}

void TF_EntryGrid2::wireEvents() {
    OnCreate = [this](ui::TObject *s) { FormCreate(s); };
    OnDestroy = [this](ui::TObject *s) { FormDestroy(s); };
    OnKeyPress = [this](ui::TObject *s, QChar &k) { FormKeyPress(s, k); };
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    B_Altera->OnClick = [this](ui::TObject *s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](ui::TObject *s) { B_ExcluiClick(s); };
    B_Filtro->OnClick = [this](ui::TObject *s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](ui::TObject *s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](ui::TObject *s) { B_SairClick(s); };
    Novo1->OnClick = [this](ui::TObject *s) { Novo1Click(s); };
    Altera1->OnClick = [this](ui::TObject *s) { Altera1Click(s); };
    Exclui1->OnClick = [this](ui::TObject *s) { Exclui1Click(s); };
    Filtro1->OnClick = [this](ui::TObject *s) { Filtro1Click(s); };
    Imprime1->OnClick = [this](ui::TObject *s) { Imprime1Click(s); };
    Sair1->OnClick = [this](ui::TObject *s) { Sair1Click(s); };
}

void TF_EntryGrid2::FormCreate(ui::TObject *) {}

void TF_EntryGrid2::FormShow(ui::TObject *) {
    // A filter query set beforehand is kept; otherwise the filter works on the main one. Both
    // cannot be null, since the next line reads the SQL.
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    // Taken at each showing, as the text stands then, before the query is opened.
    SQL_INICIAL_Filtro = MainTableFiltro->SQL.Text();
    // Lets the waiting window messages, painting among them, be handled before the database calls
    // below hold up the thread.
    ui::app().ProcessMessages();
    const PermissoesSessao p = LerPermissoesSessao();
    // The flags are refusals, so a 1 read from the session becomes true here and disables the
    // button below. With NO_Insert and NO_Delete true and NO_Update false, only the change button
    // stays enabled of the three, still captioned "&Altera".
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    B_Novo->SetEnabled(!NO_Insert);
    // Without the update right the record still opens, to be looked at.
    B_Altera->SetCaption(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->SetEnabled(!NO_Delete);
    // The menu items copy the state of their buttons, so these lines must follow the ones that set
    // the buttons. B_Altera is not disabled here, only renamed.
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    // Opened last, when the buttons already show what the session may do with the records.
    MainTable->Open();
}

// The query may never have been assigned. It is closed but not deleted here.
void TF_EntryGrid2::FormDestroy(ui::TObject *) {
    if (MainTable) MainTable->Close();
}

// Enter moves the focus to the next tab stop. The form sees the key before the focused control
// because key preview is on, and clearing it keeps that control from handling it too. Other keys
// pass unchanged.
void TF_EntryGrid2::FormKeyPress(ui::TObject *, QChar &Key) {
    if (Key != QLatin1Char('\r')) return;
    Key = QChar();
    SelectNext(ActiveControl(), true, true);
}

// The kinds of grid are tried in a fixed order: Grid first, then cxGridTV, then cxGridBandTV. A
// form with none of them prints nothing. A window captioned "Clientes" gives the title "Listagem
// Clientes".
void TF_EntryGrid2::B_PrintClick(ui::TObject *) {
    const QString titulo = QStringLiteral("Listagem ") + Caption();
    if (Grid) {
        TF_Listagem listagem;
        // The report is built from the grid first and titled afterwards. The object is local, so
        // it lasts only until this branch ends.
        listagem.CriaRelatorio(*Grid);
        listagem.QRLabel1->Caption = titulo;
        listagem.Preview();
    } else if (cxGridTV || cxGridBandTV) {
        TF_Listagem5 listagem;
        if (cxGridTV)
            listagem.CriaRelatorio(*cxGridTV);
        else
            listagem.CriaRelatorio(*cxGridBandTV);
        listagem.QRLabel1->Caption = titulo;
        listagem.Preview();
    }
}

void TF_EntryGrid2::B_SairClick(ui::TObject *) { Close(); }
// This click and the delete one have empty bodies, so at this level the two buttons change no
// record.
void TF_EntryGrid2::B_AlteraClick(ui::TObject *) {}
void TF_EntryGrid2::B_ExcluiClick(ui::TObject *) {}
// Going through the button means a handler put on it serves the menu and its shortcut as well.
void TF_EntryGrid2::Novo1Click(ui::TObject *) { B_Novo->Click(); }
void TF_EntryGrid2::Altera1Click(ui::TObject *) { B_Altera->Click(); }
void TF_EntryGrid2::Exclui1Click(ui::TObject *) { B_Exclui->Click(); }
void TF_EntryGrid2::Filtro1Click(ui::TObject *) { B_Filtro->Click(); }
void TF_EntryGrid2::Imprime1Click(ui::TObject *) { B_Print->Click(); }
void TF_EntryGrid2::Sair1Click(ui::TObject *) { B_Sair->Click(); }

} // namespace kf::foundation
