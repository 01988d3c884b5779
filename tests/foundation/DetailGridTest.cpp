/*
 * Exercises two base classes for record editors, TF_DetailGrid2 and TF_DetailGrid5, through one
 * template that puts the same controls on either. The caller's query caches its updates, so a post
 * only reaches the cache and the save button applies and commits it; tests therefore check the
 * dataset and the database separately. A typical test sets the permission flags, queues a modal
 * script and the answers to expected questions, and only then calls an opening or delete method.
 * Cases in one loop share the form, the query and the database, so their order matters.
 */
#include "foundation/C_DetailGrid2.h"
#include "foundation/C_DetailGrid5.h"
#include "foundation/C_Global_Form.h"
#include "tests/foundation/EditorFixture.h"
#include "foundation/U_Datamodule_Library.h"

#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace kf;
using namespace kf::foundation;
using kf::foundation::testing::EditorTest;

namespace {

// A record editor as the screens build one on either base: the name edit first, a memo, a grid over
// the query, a tool bar button of its own that starts disabled and a detail-menu item likewise.
template <class Base> class Editor : public Base {
public:
    explicit Editor(ui::Component *owner) : Base(owner) {
        DS = new db::DataSource(this); // the form's QObject children go with it
        E_Nome = new ui::TDBEdit(this);
        E_Nome->SetName(QStringLiteral("E_Nome"));
        E_Nome->SetParent(this);
        E_Nome->SetDataSource(DS);
        E_Nome->SetDataField(QStringLiteral("NOME"));
        M_Obs = new ui::TMemo(this);
        M_Obs->SetName(QStringLiteral("M_Obs"));
        M_Obs->SetParent(this);
        Grade = new ui::TDBGrid(this);
        Grade->SetName(QStringLiteral("Grade"));
        Grade->SetParent(this);
        Grade->SetDataSource(DS);
        // The order fixes the column indexes the tests use: 0 is CODIGO_BANCO, and 1 is NOME, the
        // last one.
        Grade->AddColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Código"), 60);
        Grade->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
        // The members of a template-dependent base are found only through this->, hence the
        // qualified names here and below.
        B_Extra = BotaoBarra(this, this->ToolBar1, QStringLiteral("B_Extra"), QStringLiteral("&Extra"), QString());
        // This button and Modifica1 start disabled on purpose: a restore that simply enabled
        // everything would not match kComoAntes.
        B_Extra->SetEnabled(false);
        this->Modifica1->SetEnabled(false);
        this->SetActiveControl(E_Nome); // the design-time active control
        this->FirstTabField = E_Nome;
    }
    // A null query detaches the controls, which a test needs when its query dies before the form.
    void bind(db::Query *q) { DS->SetDataSet(q); }
    void FormShow(ui::TObject *s) override {
        // Counted on entry, before the base does its own work, so the number tells how often the
        // handler was called.
        ++shows;
        Base::FormShow(s);
    }
    // What a read-only opening locks, in one row: B_Novo, B_Grava, B_Sair, B_Extra, Novo1, Grava1,
    // Sair1, Adiciona1, Modifica1 enabled, and the grid read-only.
    std::array<bool, 10> estado() const {
        // The last entry has the opposite sense of the others: true there means the grid is
        // locked, while true elsewhere means the control is usable.
        return {this->B_Novo->Enabled(), this->B_Grava->Enabled(),   this->B_Sair->Enabled(),
                B_Extra->Enabled(),      this->Novo1->Enabled(),     this->Grava1->Enabled(),
                this->Sair1->Enabled(),  this->Adiciona1->Enabled(), this->Modifica1->Enabled(),
                Grade->ReadOnly()};
    }

    db::DataSource *DS;
    ui::TDBEdit *E_Nome;
    ui::TMemo *M_Obs;
    ui::TDBGrid *Grade;
    ui::TSpeedButton *B_Extra;
    int shows = 0;
};

using Editor2 = Editor<TF_DetailGrid2>;
using Editor5 = Editor<TF_DetailGrid5>;

// Only positions 2 and 6, B_Sair and Sair1, stay enabled, and the grid at position 9 is read-only.
constexpr std::array<bool, 10> kTravado = {false, false, true, false, false, false, true, false, false, true};
// Positions 3 and 8 are false because the constructor disabled B_Extra and Modifica1; the grid at
// position 9 can be written.
constexpr std::array<bool, 10> kComoAntes = {true, true, true, false, true, true, true, true, false, false};

// The close question as the first base asks it, whatever the active language.
const QString kPerguntaGravar = QStringLiteral("Dados alterados. Deseja gravar o registro?");

class DetailGrid : public EditorTest {
protected:
    // The form belongs to the fixture's list, and binding it here connects the edit and the grid
    // before any opening.
    template <class E> E *editor() {
        E *e = form<E>();
        e->bind(tabela);
        return e;
    }
};

} // namespace

TEST_F(DetailGrid, ReadOnlyChangeLocksAllButExitAndTheNextNewGivesEveryStateBack) {
    auto *ed = editor<Editor2>();
    // Only the update right is refused, which is enough to make a change opening read-only.
    permissoes(0, 1, 0);
    // Two locked openings in a row check that the second does not save the already locked states
    // over the original ones. If it did, the NovoRegistro below would give back kTravado instead
    // of kComoAntes.
    for (const char *abertura : {"first read-only opening", "second read-only opening"}) {
        SCOPED_TRACE(abertura);
        modal.Then([&](ui::Form &) {
            EXPECT_EQ(ed->estado(), kTravado);
            // Writes to the field directly, past the disabled controls, so that there is a change
            // to drop at the close.
            campo("NOME").SetAsString(QStringLiteral("DIGITADO"));
            ed->B_Sair->Click(); // no question: an unexpected dialog fails the test
        });
        ed->AlteraRegistro(tabela);
        EXPECT_EQ(tabela->State(), db::DataSetState::Browse) << "the caller's cancel drops the typing";
        EXPECT_EQ(campo("NOME").AsString(), QStringLiteral("BANCO DO BRASIL"));
        EXPECT_FALSE(tabela->UpdatesPending());
    }
    EXPECT_EQ(ed->shows, 2) << "a change opening takes the OnShow back before it runs";

    // The flags are read again at the opening, so changing them between two openings is enough.
    permissoes(0, 0, 0);
    modal.Then([&](ui::Form &f) {
        EXPECT_EQ(ed->estado(), kComoAntes) << "the states from before the first read-only opening";
        f.SetModalResult(ui::mrCancel);
    });
    dialogs->AnswerMessage(ui::mrNo, kPerguntaGravar); // the fresh insert is pending
    ed->NovoRegistro(tabela);
    EXPECT_EQ(ed->shows, 3) << "the form's OnShow runs again";
    EXPECT_EQ(tabela->RecordCount(), 15);
    EXPECT_FALSE(tabela->UpdatesPending());
}

TEST_F(DetailGrid, CloseQuestionCancelKeepsTheFormNoDiscardsTheCacheYesSaves) {
    struct Case {
        const char *name;
        ui::TModalResult answer;
        QString nome1, nome33; // in the database afterwards
    };
    const Case cases[] = {
        {"Cancel keeps the form open (then No)", ui::mrCancel, "BANCO DO BRASIL", "SANTANDER"},
        {"No drops every cached change, not only the record's", ui::mrNo, "BANCO DO BRASIL", "SANTANDER"},
        {"Yes saves the whole cache", ui::mrYes, "ALTERADO", "OUTRO"},
    };
    // In each round row 33 is changed and posted to the cache before the opening, and row 1 is
    // changed inside the form. Only the answer decides what becomes of both. Yes comes last
    // because it alters the rows the other two cases expect unchanged.
    auto *ed = editor<Editor2>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tabela->Locate("CODIGO_BANCO", 33));
        tabela->Edit();
        campo("NOME").SetAsString(QStringLiteral("OUTRO"));
        // With cached updates on, this leaves SANTANDER in the database until a save applies the
        // cache.
        tabela->Post();
        tabela->First();
        modal.Then([&](ui::Form &f) {
            campo("NOME").SetAsString(QStringLiteral("ALTERADO"));
            ed->B_Sair->Click();
            // For No and Yes the click has closed the form; only Cancel leaves it open and needs a
            // second answer and a second click.
            if (c.answer != ui::mrCancel) return;
            EXPECT_FALSE(f.processModalResult()) << "the close was refused";
            EXPECT_TRUE(f.Visible());
            EXPECT_EQ(tabela->State(), db::DataSetState::Edit);
            EXPECT_EQ(campo("NOME").AsString(), QStringLiteral("ALTERADO"));
            // The first answer was used up by the refused close, so the second click needs its
            // own.
            dialogs->AnswerMessage(ui::mrNo, kPerguntaGravar);
            ed->B_Sair->Click();
        });
        dialogs->AnswerMessage(c.answer, kPerguntaGravar);
        ed->AlteraRegistro(tabela);
        EXPECT_FALSE(tabela->UpdatesPending());
        EXPECT_EQ(nomeNoBanco(1), c.nome1);
        EXPECT_EQ(nomeNoBanco(33), c.nome33);
        EXPECT_EQ(campo("NOME").AsString(), c.nome1);
        // Row 33 is checked in the dataset as well as in the database: after No the cached OUTRO
        // must be gone from both.
        ASSERT_TRUE(tabela->Locate("CODIGO_BANCO", 33));
        EXPECT_EQ(campo("NOME").AsString(), c.nome33);
        tabela->First();
    }
}

TEST_F(DetailGrid, FailedSaveRollsBackKeepsTheRecordEditableAndTheNextSaveCommitsOnce) {
    struct Case {
        const char *name;
        bool nomeNulo;     // the database refuses the apply
        bool ganchoRecusa; // OnCommit refuses after the apply wrote the row
    };
    const Case cases[] = {
        {"apply refused by the database", true, false},
        {"commit hook refuses after the apply", false, true},
    };
    auto *ed = editor<Editor2>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // Read again in each round because a round ends with a committed save. The first turns
        // BANCO DO BRASIL into BANCO DO BRASIL S.A., and the second starts from that and adds
        // another S.A.
        const QString antes = nomeNoBanco(1);
        const QString novo = antes + QStringLiteral(" S.A.");
        std::vector<int> commits;
        bool recusar = c.ganchoRecusa;
        ed->OnCommit = [&](std::uint8_t tipo) {
            EXPECT_TRUE(database.InTransaction()) << "inside the transaction";
            // exchange returns the flag and clears it, so the hook refuses just once. It throws
            // before push_back, so a refused save leaves no entry in commits.
            if (std::exchange(recusar, false)) throw rtl::Exception(QStringLiteral("recusado"));
            commits.push_back(tipo);
        };
        // Opened inside the loop so that the UPDATE count belongs to one case.
        db::StatementLogScope log;
        modal.Then([&](ui::Form &f) {
            if (c.nomeNulo)
                campo("NOME").Clear();
            else
                campo("NOME").SetAsString(novo);
            // In the null-name case the apply itself fails and the hook is not reached; in the
            // other the UPDATE has gone out before the hook throws. In both, the first save has
            // sent one statement and committed nothing.
            EXPECT_FALSE(user([&] { ed->B_Grava->Click(); }));
            EXPECT_EQ(errors.size(), 1);
            EXPECT_TRUE(f.Visible());
            EXPECT_EQ(tabela->State(), db::DataSetState::Edit) << "the user's values stay editable";
            EXPECT_TRUE(tabela->UpdatesPending());
            EXPECT_FALSE(database.InTransaction());
            EXPECT_EQ(nomeNoBanco(1), antes) << "rolled back";
            // Gives the null-name case a valid value; in the hook case it sets the same name
            // again.
            campo("NOME").SetAsString(novo);
            EXPECT_TRUE(user([&] { ed->B_Grava->Click(); }));
        });
        ed->AlteraRegistro(tabela);
        EXPECT_EQ(commits, std::vector<int>{0});
        // One UPDATE from the failed save and one from the save that commits. If the failed one
        // had left the change out of the cache, the second would have nothing to send.
        EXPECT_EQ(enviados("UPDATE KOVRA_FIN.BANCO"), 2) << log.log().Dump().toStdString();
        EXPECT_EQ(nomeNoBanco(1), novo);
        EXPECT_FALSE(tabela->UpdatesPending());
        EXPECT_FALSE(database.InTransaction());
    }
}

TEST_F(DetailGrid, PermissionValuesOneRefusesTwoAndNullGrant) {
    struct Case {
        const char *name;
        QVariant value;
        bool refused;
    };
    // Refusal last: a read-only opening keeps the controls locked until the next NovoRegistro.
    const Case cases[] = {{"2 grants", 2, false}, {"null grants", QVariant(), false}, {"1 refuses", 1, true}};
    auto *ed = editor<Editor2>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        permissoes(c.value, c.value, c.value);
        db::StatementLogScope log;
        modal.Then([&](ui::Form &) {
            EXPECT_EQ(ed->B_Grava->Enabled(), !c.refused) << "read-only exactly without the update right";
            ed->B_Sair->Click();
        });
        ed->AlteraRegistro(tabela);
        // Reading the flags is the first statement of the opening. NVL turns a null flag into 0,
        // so null grants; 2 comes through as 2 and grants too, since only 1 counts as a refusal.
        EXPECT_EQ(log.log().Statements().value(0),
                  "SELECT NVL(kovra.pkg_kovra.get_NO_INSERT,0) NO_INSERT, NVL(kovra.pkg_kovra.get_NO_UPDATE,0) "
                  "NO_UPDATE, NVL(kovra.pkg_kovra.get_NO_DELETE,0) NO_DELETE from DUAL\n");
        EXPECT_EQ(ed->NO_Insert, c.refused);
        EXPECT_EQ(ed->NO_Update, c.refused);
        EXPECT_EQ(ed->NO_Delete, c.refused);
    }
    permissoes(0, 0, 0);
    modal.ThenClose(ui::mrCancel);
    // NovoRegistro has begun an insert by the time the form closes, so the save question comes up
    // even though nothing was typed.
    dialogs->AnswerMessage(ui::mrNo, kPerguntaGravar);
    ed->NovoRegistro(tabela);
    EXPECT_EQ(ed->estado(), kComoAntes) << "the read-only opening was given back";
}

TEST_F(DetailGrid, NewRecordSavesWithCommitZeroAndDeleteWithCommitOne) {
    auto *ed = editor<Editor2>();
    std::vector<int> commits;
    // The hook receives 0 for a save and 1 for a delete, and in both cases runs before the commit.
    ed->OnCommit = [&](std::uint8_t tipo) {
        EXPECT_TRUE(database.InTransaction());
        commits.push_back(tipo);
    };
    modal.Then([&](ui::Form &) {
        campo("CODIGO_BANCO").SetAsInteger(136);
        campo("NOME").SetAsString(QStringLiteral("UNICRED"));
        EXPECT_TRUE(user([&] { ed->B_Grava->Click(); }));
    });
    ed->NovoRegistro(tabela);
    EXPECT_EQ(nomeNoBanco(136), QStringLiteral("UNICRED"));

    // Started after the insert is saved, so a count of 0 speaks for the declined delete alone.
    db::StatementLogScope log;
    dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Deseja excluir registro?"));
    ed->ExcluiRegistro(tabela);
    EXPECT_EQ(log.log().Count(), 0) << "No touches nothing";
    EXPECT_EQ(tabela->RecordCount(), 16);

    // ExcluiRegistro works on the current record, so the cursor has to be on the new bank first.
    ASSERT_TRUE(tabela->Locate("CODIGO_BANCO", 136));
    dialogs->AnswerMessage(ui::mrYes, QStringLiteral("Deseja excluir registro?"));
    ed->ExcluiRegistro(tabela);
    EXPECT_EQ(commits, (std::vector<int>{0, 1}));
    EXPECT_TRUE(nomeNoBanco(136).isEmpty());
    EXPECT_EQ(tabela->RecordCount(), 15);
    EXPECT_FALSE(tabela->UpdatesPending());
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(DetailGrid, FailedDeleteRollsBackAndDiscardsTheWholeCache) {
    auto *ed = editor<Editor2>();
    // Throws on every call, so the delete is undone after it was applied and before it is
    // committed.
    ed->OnCommit = [](std::uint8_t) { throw rtl::Exception(QStringLiteral("recusado")); };
    ASSERT_TRUE(tabela->Locate("CODIGO_BANCO", 33));
    // An unrelated change waiting in the cache, there to show that a failed delete discards more
    // than its own row.
    tabela->Edit();
    campo("NOME").SetAsString(QStringLiteral("PENDENTE"));
    tabela->Post();
    // Back to bank 1, the record to be deleted, while the pending change stays on bank 33.
    tabela->First();
    dialogs->AnswerMessage(ui::mrYes);
    // The error reaches the caller here, because the method is called directly and not through
    // user(), which would collect it.
    EXPECT_THROW(ed->ExcluiRegistro(tabela), rtl::Exception);
    EXPECT_EQ(nomeNoBanco(1), QStringLiteral("BANCO DO BRASIL")) << "the delete was rolled back";
    EXPECT_EQ(tabela->RecordCount(), 15) << "the deleted row is back";
    EXPECT_FALSE(tabela->UpdatesPending()) << "the other pending change is gone too";
    ASSERT_TRUE(tabela->Locate("CODIGO_BANCO", 33));
    EXPECT_EQ(campo("NOME").AsString(), QStringLiteral("SANTANDER"));
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(DetailGrid, SaveRunsThePendingExitValidationOnceAndAFailingOneStopsIt) {
    auto *ed = editor<Editor2>();
    int saidas = 0;
    QString visto;
    bool recusar = true;
    // The handler reads the field and not the edit, so visto shows whether the typed text had been
    // passed on before the validation ran. It refuses the first time only.
    ed->E_Nome->OnExit = [&](ui::TObject *) {
        ++saidas;
        visto = campo("NOME").AsString();
        if (std::exchange(recusar, false)) throw rtl::Exception(QStringLiteral("Nome inválido"));
    };
    db::StatementLogScope log;
    modal.Then([&](ui::Form &) {
        ASSERT_EQ(ed->ActiveControl(), ed->E_Nome) << "FormShow focused FirstTabField";
        // Sets the text of the edit without touching the field, as typing does; the exit is what
        // carries it over.
        ed->E_Nome->SetText(QStringLiteral("DIGITADO"));
        EXPECT_FALSE(user([&] { ed->B_Grava->Click(); }));
        EXPECT_EQ(enviados("UPDATE"), 0) << "stopped before the transaction";
        EXPECT_FALSE(database.InTransaction());
        EXPECT_EQ(ed->ActiveControl(), ed->E_Nome) << "the edit has the focus back";
        // The second save has to run the exit handler again. A form that took the first, failed
        // exit as done would save without validation and leave saidas at 1.
        EXPECT_TRUE(user([&] { ed->B_Grava->Click(); }));
    });
    ed->AlteraRegistro(tabela);
    EXPECT_EQ(saidas, 2) << "once per save, never by the focus change";
    EXPECT_EQ(visto, QStringLiteral("DIGITADO")) << "the typed text reached the field first";
    EXPECT_EQ(nomeNoBanco(1), QStringLiteral("DIGITADO"));
    EXPECT_EQ(errors, QStringList{QString::fromUtf8("Nome inválido")});
}

TEST_F(DetailGrid, EnterWrapsTheGridColumnKeepsTheMemoLineAndMovesFromAnEdit) {
    auto *ed = editor<Editor2>();
    modal.Then([&](ui::Form &f) {
        ed->Grade->SetFocus();
        // Index 1 is the last of the two columns, so Enter has no further column to go to and must
        // wrap inside the grid.
        ed->Grade->SetSelectedIndex(1);
        kf::testsupport::pressKey(f, Qt::Key_Return);
        EXPECT_EQ(ed->Grade->SelectedIndex(), 0) << "from the last column back to the first";
        EXPECT_EQ(f.ActiveControl(), ed->Grade);
        ed->M_Obs->SetFocus();
        kf::testsupport::pressKey(f, Qt::Key_Return);
        EXPECT_EQ(f.ActiveControl(), ed->M_Obs);
        EXPECT_EQ(ed->M_Obs->Lines().size(), 2) << "the memo got its line break";
        // From a plain edit Enter moves on to the next control, which is the memo created right
        // after it.
        ed->E_Nome->SetFocus();
        kf::testsupport::pressKey(f, Qt::Key_Return);
        EXPECT_EQ(f.ActiveControl(), ed->M_Obs);
        ed->B_Sair->Click();
    });
    // A look-only opening puts nothing in edit, so the exit click inside the script meets no
    // question.
    ed->ConsultaRegistro(tabela);
}

TEST_F(DetailGrid, LookOnlyOpeningAfterAReadOnlyOne) {
    // The first base enables its four save controls after a look; the second gives each its own state.
    auto *ed2 = editor<Editor2>();
    auto *ed5 = editor<Editor5>();
    permissoes(0, 1, 0);
    // Both forms go through a locked change opening first, since the difference shows only when
    // there are saved states to give back.
    modal.Then([&](ui::Form &) { ed2->B_Sair->Click(); });
    ed2->AlteraRegistro(tabela);
    modal.Then([&](ui::Form &) { ed5->B_Sair->Click(); });
    ed5->AlteraRegistro(tabela);
    modal.Then([&](ui::Form &) {
        EXPECT_FALSE(ed2->B_Grava->Enabled());
        ed2->B_Sair->Click();
    });
    // Queued second, so it serves the second of the two openings below; the scripts run in the
    // order they were queued.
    modal.Then([&](ui::Form &) {
        EXPECT_FALSE(ed5->B_Grava->Enabled());
        ed5->B_Sair->Click();
    });
    ed2->ConsultaRegistro(tabela);
    ed5->ConsultaRegistro(tabela);
    EXPECT_TRUE(ed2->B_Grava->Enabled() && ed2->B_Novo->Enabled() && ed2->Grava1->Enabled() && ed2->Novo1->Enabled());
    // Written with || so that a single enabled control is enough to fail it, where the line above
    // needs all four enabled.
    EXPECT_FALSE(ed5->B_Grava->Enabled() || ed5->B_Novo->Enabled() || ed5->Grava1->Enabled() || ed5->Novo1->Enabled());
    EXPECT_EQ(tabela->State(), db::DataSetState::Browse) << "a look puts nothing in edit";
}

TEST_F(DetailGrid, ReadOnlyOpeningSavesAndGivesBackMoreThan512Controls) {
    auto *ed = editor<Editor5>();
    std::vector<ui::TSpeedButton *> botoes;
    for (int i = 0; i < 600; ++i) {
        botoes.push_back(BotaoBarra(ed, ed->ToolBar1, QStringLiteral("B_%1").arg(i), QString(), QString()));
        // Even numbers are enabled and odd ones disabled, so 300 of the 600 are on. A restore that
        // enabled them all would count 600, and one that lost the end of the list would show in
        // the last two buttons.
        botoes.back()->SetEnabled(i % 2 == 0);
    }
    auto habilitados = [&] {
        return std::count_if(botoes.begin(), botoes.end(), [](auto *b) { return b->Enabled(); });
    };
    permissoes(0, 1, 0);
    modal.Then([&](ui::Form &) {
        // The buttons are on the tool bar, so the read-only opening has to disable these too,
        // however many there are.
        EXPECT_EQ(habilitados(), 0);
        ed->B_Sair->Click();
    });
    ed->AlteraRegistro(tabela);
    permissoes(0, 0, 0);
    modal.ThenClose(ui::mrCancel);
    dialogs->AnswerMessage(ui::mrNo, kPerguntaGravar);
    ed->NovoRegistro(tabela);
    EXPECT_EQ(habilitados(), 300);
    EXPECT_TRUE(botoes[598]->Enabled() && !botoes[599]->Enabled()) << "each its own state, the last ones too";
}

TEST_F(DetailGrid, SecondBaseDeletesByTheCallersAnswer) {
    struct Case {
        const char *name;
        int retorno;
        int rows;
    };
    // No comes first because Yes removes the record: 15 rows stay 15, then become 14.
    const Case cases[] = {{"7 (No) does nothing", ui::mrNo, 15}, {"6 (Yes) deletes without a question", ui::mrYes, 14}};
    auto *ed = editor<Editor5>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tabela->First();
        // With false the method asks nothing and takes the third argument as the answer.
        ed->ExcluiRegistro(tabela, false, c.retorno);
        EXPECT_EQ(tabela->RecordCount(), c.rows);
        EXPECT_EQ(nomeNoBanco(1).isEmpty(), c.rows == 14);
    }
    EXPECT_TRUE(dialogs->Records().empty());
}

TEST_F(DetailGrid, SecondBaseAsksInTheActiveLanguageTheFirstAlwaysInPortuguese) {
    // Sets the global data module for this test only. The destructor body runs before the member
    // is destroyed, so the global is already null when the module is freed, even if an assertion
    // leaves the test early.
    struct ModuloDeDados {
        std::unique_ptr<TDataModule_Library, void (*)(ui::Component *)> dm{new TDataModule_Library(nullptr), ui::Free};
        ModuloDeDados() { DataModule_Library = dm.get(); }
        ~ModuloDeDados() { DataModule_Library = nullptr; }
    } modulo;
    TDataModule_Library *dm = modulo.dm.get();
    // Set before the editors are created, so that they come up in English.
    dm->siLangDispatcher_Main->SetActiveLanguage(ui::langEnglish);
    auto *ed2 = editor<Editor2>();
    auto *ed5 = editor<Editor5>();
    struct Case {
        const char *name;
        std::function<void()> opening;
        QString question;
    };
    const Case cases[] = {
        {"second base, delete", [&] { ed5->ExcluiRegistro(tabela, true, 0); }, "Do you delete record?"},
        {"first base, delete", [&] { ed2->ExcluiRegistro(tabela); }, "Deseja excluir registro?"},
        {"second base, close",
         [&] {
             // The close cases need a script, because their question comes up only when a changed
             // form is left; the delete cases open no form.
             modal.Then([&](ui::Form &) {
                 campo("NOME").SetAsString(QStringLiteral("X"));
                 ed5->B_Sair->Click();
             });
             ed5->AlteraRegistro(tabela);
         },
         "Do you save record?"},
        {"first base, close",
         [&] {
             modal.Then([&](ui::Form &) {
                 campo("NOME").SetAsString(QStringLiteral("X"));
                 ed2->B_Sair->Click();
             });
             ed2->AlteraRegistro(tabela);
         },
         kPerguntaGravar},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the questions of the cases before, so that record 0 is the one this opening asked.
        dialogs->ClearRecords();
        // No leaves the row in place and drops the typed X, so the four cases can use the same
        // record one after the other.
        dialogs->AnswerMessage(ui::mrNo);
        c.opening();
        ASSERT_EQ(dialogs->Records().size(), 1u);
        EXPECT_EQ(dialogs->Records()[0].text, c.question);
    }
    EXPECT_EQ(ed5->B_Novo->Caption(), "&New");
    EXPECT_EQ(ed5->Sair1->Caption(), "E&xit");
    EXPECT_EQ(ed2->Novo1->Caption(), "&New");
    EXPECT_EQ(ed2->B_Novo->Caption(), "&Novo") << "the first base translates its menu items only";
    // The editors go while the data module still exists; the fixture's TearDown would free them
    // only after modulo has left its scope.
    forms.clear();
}

TEST_F(DetailGrid, SecondBaseTitleClickReplacesTheOrderLine) {
    db::Query lista;
    lista.SetDatabaseName(db::kQueryDatabase);
    const QString sql = QStringLiteral("SELECT CODIGO_BANCO, NOME FROM KOVRA_FIN.BANCO");
    lista.SQL.Add(sql);
    lista.Open();
    auto *ed = form<Editor5>();
    ed->bind(&lista);
    // Calls the title handler directly with column 1, NOME. It adds the two marker lines and the
    // order line to the plain SELECT and leaves the query open again.
    ed->CliqueTitulo(*ed->Grade, ed->Grade->Columns()[1]);
    const QStringList cabeca = {sql, "/* Clausula WHERE */", "/* Clausula ORDER BY */"};
    EXPECT_EQ(lista.SQL.Lines(), cabeca + QStringList{"ORDER BY \"NOME\""});
    ASSERT_TRUE(lista.Active());
    // The second row in name order is checked, which shows that the query was run again with the
    // new order and not just rewritten.
    lista.Next();
    EXPECT_EQ(lista.FieldByName("NOME").AsString(), QStringLiteral("BANCO REAL"));
    // The second click must remove the old order line first: appending would leave two ORDER BY
    // clauses. The markers are not repeated either, so the text stays at four lines.
    ed->CliqueTitulo(*ed->Grade, ed->Grade->Columns()[0]);
    EXPECT_EQ(lista.SQL.Lines(), cabeca + QStringList{"ORDER BY \"CODIGO_BANCO\""}) << "cut at the last order marker";
    // lista is a local and dies at the end of the test, before TearDown frees the form, so the
    // form must let go of it here.
    ed->bind(nullptr);
}

TEST_F(DetailGrid, BothBasesCarryTheSameMenusButForTheChangeShortcut) {
    struct Case {
        const char *name;
        ui::TPopupMenu *formMenu, *gridMenu;
        ui::TMenuItem *modifica;
        ui::TShortCut atalho;
    };
    auto *e2 = editor<Editor2>();
    auto *e5 = editor<Editor5>();
    const Case cases[] = {
        {"first base", e2->PopupMenu1, e2->PopupMenu2, e2->Modifica1, ui::ShortCut(ui::VK_RETURN, ui::ssAlt)},
        {"second base", e5->PopupMenu1, e5->PopupMenu2, e5->Modifica1, ui::ShortCut(ui::VK_RETURN, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList itens;
        // The two menus are joined in one list, the form's first, so a single comparison covers
        // the names and their order.
        for (ui::TPopupMenu *m : {c.formMenu, c.gridMenu})
            for (int i = 0; i < m->Items()->Count(); ++i) itens << m->Items()->Items(i)->Name();
        EXPECT_EQ(itens, QStringList({"Novo1", "Grava1", "N1", "Sair1", "Adiciona1", "Modifica1", "Exclui1"}));
        // The first base takes Alt+Enter for the change item, the second plain Enter.
        EXPECT_EQ(c.modifica->ShortCut(), c.atalho);
        // Index 3 is Sair1, after Novo1, Grava1 and the item N1, so Escape leads to the exit on
        // both bases.
        EXPECT_EQ(c.formMenu->Items()->FindShortCut(ui::ShortCut(ui::VK_ESCAPE, 0)), c.formMenu->Items()->Items(3));
    }
}
