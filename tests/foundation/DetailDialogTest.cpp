/*
 * Drives a small correction form over the bank query and checks what its closings do to the
 * record. A test queues a script with modal.Then and then calls an opening method with tabela; the
 * script runs while the form is modal, so it must be queued before the opening. Once the opening
 * returns, the test reads the dataset state and the row in the database. Cached updates are off
 * here, so a post shows in nomeNoBanco without a separate save.
 */
#include "foundation/C_Detail_Grid.h"
#include "tests/foundation/EditorFixture.h"

#include "platform/ui/DBCtrls.h"

#include <gtest/gtest.h>

using namespace kf;
using namespace kf::foundation;

namespace {

// A correction dialog as a screen builds one: two data-aware edits straight on the form.
class Dialogo : public TF_Detail_Grid {
public:
    explicit Dialogo(ui::Component *owner) : TF_Detail_Grid(owner) {
        DS = new db::DataSource(this); // the form's QObject children go with it
        auto edit = [this](const char *name, const char *field) {
            auto *e = new ui::TDBEdit(this);
            e->SetName(QLatin1String(name));
            e->SetParent(this);
            e->SetDataSource(DS);
            e->SetDataField(QLatin1String(field));
            return e;
        };
        E_Nome = edit("E_Nome", "NOME");
        E_Ispb = edit("E_Ispb", "CODIGO_ISPB");
        // The tests expect the focus here when the form opens, and again when OK has started the
        // next new record.
        FirstTabField = E_Nome;
    }
    db::DataSource *DS;
    ui::TDBEdit *E_Nome;
    ui::TDBEdit *E_Ispb;
};

// The dialog writes through a query without cached updates: each post goes to the database.
class DetailDialog : public kf::foundation::testing::EditorTest {
protected:
    void SetUp() override {
        // The base opens the query and sets tabela, which is null until then, so it has to run
        // first.
        EditorTest::SetUp();
        // The fixture opened the query with cached updates; left on, a post would stop in the
        // cache and nomeNoBanco would still read the old name.
        tabela->SetCachedUpdates(false);
        // form() keeps the ownership: TearDown frees the dialog before it resets the query that DS
        // points to.
        dlg = form<Dialogo>();
        dlg->DS->SetDataSet(tabela);
    }
    Dialogo *dlg = nullptr;
};

} // namespace

TEST_F(DetailDialog, WithoutADatasetSaysSoAndClosesWithCancelTouchingNothing) {
    // This opening gives the form a dataset it could still remember when the next one passes null.
    modal.Then([&](ui::Form &) { dlg->B_OK->Click(); }); // OK of an earlier opening
    dlg->AlteraRegistro(tabela);
    tabela->Edit(); // the caller's dataset, left as the caller has it

    // Queued before the opening because the message comes up while AlteraRegistro is running.
    dialogs->AnswerMessage(ui::mrOk, QString::fromUtf8("Procedimento inválido de ativação do formulário."));
    // The script clicks nothing: the result is already mrCancel when it runs, so the form set it
    // itself.
    modal.Then([&](ui::Form &f) { EXPECT_EQ(f.ModalResult(), ui::mrCancel) << "closing by itself"; });
    dlg->AlteraRegistro(nullptr);
    ASSERT_EQ(dialogs->Records().size(), 1u);
    EXPECT_EQ(dialogs->Records()[0].icon, "Error");
    EXPECT_EQ(tabela->State(), db::DataSetState::Edit) << "no dataset of an earlier opening was cancelled";
    EXPECT_FALSE(dlg->Visible());
}

TEST_F(DetailDialog, ChangeModeCancelAndWindowCloseCancelOkPostsAndCloses) {
    struct Case {
        const char *name;
        std::function<void(ui::Form &)> acao;
        QString nome; // in the database afterwards
        int erros;
    };
    // OK comes last because it changes the row in the database; the three cases before it expect
    // the name still untouched.
    const Case cases[] = {
        {"Cancel", [&](ui::Form &) { dlg->B_Cancela->Click(); }, "BANCO DO BRASIL", 0},
        {"window close", [&](ui::Form &f) { f.Close(); }, "BANCO DO BRASIL", 0},
        {"OK whose post fails, then window close",
         [&](ui::Form &f) {
             // Clearing replaces the name typed by the common script with null, so the post fails.
             // The click returns false, one error is collected, and the record stays in edit for
             // the window close to cancel.
             campo("NOME").Clear();
             EXPECT_FALSE(user([&] { dlg->B_OK->Click(); }));
             EXPECT_EQ(tabela->State(), db::DataSetState::Edit);
             f.Close();
         },
         "BANCO DO BRASIL", 1},
        {"OK", [&](ui::Form &) { dlg->B_OK->Click(); }, "BANCO DO BRASIL S.A.", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's list grows over the whole test, so it is emptied to count the errors of
        // one case.
        errors.clear();
        tabela->First();
        modal.Then([&](ui::Form &f) {
            EXPECT_EQ(tabela->State(), db::DataSetState::Edit);
            EXPECT_EQ(f.ActiveControl(), dlg->E_Nome);
            campo("NOME").SetAsString(QStringLiteral("BANCO DO BRASIL S.A."));
            c.acao(f);
        });
        dlg->AlteraRegistro(tabela);
        EXPECT_EQ(tabela->State(), db::DataSetState::Browse);
        EXPECT_EQ(nomeNoBanco(1), c.nome);
        EXPECT_EQ(errors.size(), c.erros);
    }
}

TEST_F(DetailDialog, LookOnlyDisablesTheFieldsButLeavesTheToolBarUsable) {
    modal.Then([&](ui::Form &) {
        EXPECT_FALSE(dlg->E_Nome->Enabled());
        EXPECT_FALSE(dlg->E_Ispb->Enabled());
        EXPECT_TRUE(dlg->Panel_ToolBar->Enabled());
        EXPECT_TRUE(dlg->B_OK->Enabled());
        // OK only closes here: the dataset is still in Browse afterwards.
        dlg->B_OK->Click();
    });
    dlg->ConsultaRegistro(tabela);
    EXPECT_EQ(tabela->State(), db::DataSetState::Browse);
}

TEST_F(DetailDialog, NewRecordOkPostsAndStartsTheNextWhichTheCloseCancels) {
    modal.Then([&](ui::Form &f) {
        EXPECT_EQ(tabela->State(), db::DataSetState::Insert);
        campo("CODIGO_BANCO").SetAsInteger(136);
        campo("NOME").SetAsString(QStringLiteral("UNICRED"));
        // This posts bank 136 and at once begins another insert. The register goes from 15 records
        // to 16; the second insert would show as a 17th or as a state left in Insert if the close
        // did not cancel it.
        dlg->B_OK->Click();
        EXPECT_TRUE(f.Visible()) << "continuous entry";
        EXPECT_EQ(tabela->State(), db::DataSetState::Insert) << "the next record";
        EXPECT_EQ(f.ActiveControl(), dlg->E_Nome);
        f.Close();
    });
    dlg->NovoRegistro(tabela);
    EXPECT_EQ(nomeNoBanco(136), QStringLiteral("UNICRED"));
    EXPECT_EQ(tabela->State(), db::DataSetState::Browse) << "the fresh, empty record was cancelled";
    EXPECT_EQ(tabela->RecordCount(), 16);
}

TEST_F(DetailDialog, ReactivationAfterAFailedPostKeepsTheRecordBeingEntered) {
    // The error form takes the activation; when it closes the dialog is activated again.
    modal.Then([&](ui::Form &f) {
        campo("CODIGO_BANCO").SetAsInteger(757);
        EXPECT_FALSE(user([&] { dlg->B_OK->Click(); })) << "no name: the post fails";
        // Called by hand to stand for the activation that follows the error form. Running the
        // opening's insert again here would replace the record that holds 757.
        EXPECT_TRUE(user([&] { dlg->FormActivate(dlg); }));
        EXPECT_EQ(tabela->State(), db::DataSetState::Insert);
        EXPECT_EQ(campo("CODIGO_BANCO").AsInteger(), 757) << "what the user typed stays";
        campo("NOME").SetAsString(QStringLiteral("BANCO 757"));
        // This time the name is there, so the record posts and a new one begins, which the close
        // below cancels.
        dlg->B_OK->Click();
        f.Close();
    });
    dlg->NovoRegistro(tabela);
    EXPECT_EQ(errors.size(), 1u) << "one failure, not one per activation";
    EXPECT_EQ(nomeNoBanco(757), QStringLiteral("BANCO 757"));
}
