/*
 * Exercises the bridge's entry points as a host calls them: DBSync takes the host's open
 * connection and turns session rows into the library database's parameters and language,
 * MostraFormulario shows forms, and LibExit frees the global objects. The fixture builds those
 * globals before a test and calls LibExit after it, so a test may free them early. The
 * table-driven tests run their cases inside one fixture, so session rows, parameters and language
 * carry over between cases unless the loop resets them. The last test uses no fixture and checks
 * the process-wide SOAP registries.
 */
#include "BridgeFixture.h"

// platform
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
// foundation
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/C_PesquisaGlobal2.h"
#include "foundation/C_PesquisaGlobal5.h"
#include "foundation/C_PesquisaGlobal5Report.h"
// the cargo-integration client
#include "platform/soap/TypeRegistry.h"
#include "platform/soap/InvokeRegistry.h"
#include "soap/cargo/generated/WSCargasPorts.h"
#include "soap/cargo/generated/WSCargasSchema.h"

#include <QPointer>

using namespace kf;
using kf::foundation::DataModule_Library;
using kf::foundation::F_Erro;

namespace {

// One KOVRA_SESSION row. The position is stored in N_VALUE, which decides the order of the
// parameters; the order of insertion does not.
struct Row {
    const char *name;
    QVariant value;
    double position;
};

class DBSyncTest : public bridgetest::BridgeFixture {};

TEST_F(DBSyncTest, SessionRowsBecomeTheParameterList) {
    struct Case {
        const char *name;
        std::vector<Row> rows;
        QStringList params;
        QStringList left; // rows the library must not touch
    };
    // In the first case SERVER NAME is inserted first but has position 2, so LANGUAGE with
    // position 1 leads the list. A row is taken only if its name starts with the exact prefix;
    // once taken, every occurrence of the prefix is cut out, so "*BDE*A*BDE*B" becomes "AB".
    const Case cases[] = {
        {"rows in n_value order, all consumed",
         {{"*BDE*SERVER NAME", "kovra", 2}, {"*BDE*LANGUAGE", "1", 1}},
         {"LANGUAGE=1", "SERVER NAME=kovra"},
         {}},
        {"prefix removed everywhere in the name", {{"*BDE*A*BDE*B", "v", 1}}, {"AB=v"}, {}},
        {"prefix only in the middle neither read nor deleted",
         {{"X*BDE*Y", "v", 1}, {"*BDE*USER NAME", "kovra", 2}},
         {"USER NAME=kovra"},
         {"X*BDE*Y"}},
        {"null value gives an empty parameter", {{"*BDE*PASSWORD", QVariant(), 1}}, {"PASSWORD="}, {}},
        {"prefix in another case is not the host's", {{"*bde*LANGUAGE", "2", 1}}, {}, {"*bde*LANGUAGE"}},
        {"no rows leave the list empty", {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Untaken rows such as "X*BDE*Y" stay in the table, and would otherwise turn up among the
        // next case's leftovers.
        db::oracle::Run(db, QStringLiteral("DELETE KOVRA.KOVRA_SESSION"));
        for (const Row &r : c.rows) addSessionRow(QString::fromLatin1(r.name), r.value, r.position);
        // The previous case left the database attached to the host's connection. Detaching it
        // first means that the HandleAttached check can only be met by this case's dbsync.
        DataModule_Library->Database1->Detach();
        // A parameter set beforehand must vanish: the case without rows expects an empty list, so
        // DBSync replaces the list instead of adding to it.
        DataModule_Library->Database1->SetParams({QStringLiteral("DESIGN=discarded")});
        dbsync();
        EXPECT_EQ(DataModule_Library->Database1->Params(), c.params);
        EXPECT_EQ(sessionNames(), c.left);
        EXPECT_TRUE(DataModule_Library->Database1->HandleAttached());
    }
}

TEST_F(DBSyncTest, LanguageParameterSelectsTheDispatcherLanguage) {
    struct Case {
        const char *name;
        QVariant value; // invalid: no LANGUAGE row
        int language;
    };
    // Anything that is not a whole number falls back to Portuguese, as does a missing row. "2,0"
    // therefore does not select Spanish although "2" does.
    const Case cases[] = {
        {"2 is Spanish", "2", ui::langSpanish},
        {"3 is English", "3", ui::langEnglish},
        {"1 is Portuguese", "1", ui::langPortuguese},
        {"not an integer", "x", ui::langPortuguese},
        {"a decimal is not an integer", "2,0", ui::langPortuguese},
        {"missing", QVariant(), ui::langPortuguese},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from English shows that the Portuguese fallback is actively set by dbsync and
        // is not just the language left over from before.
        DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(ui::langEnglish);
        // No delete is needed between cases, because dbsync consumes the LANGUAGE row it reads.
        // The "missing" case depends on that.
        if (c.value.isValid()) addSessionRow(QStringLiteral("*BDE*LANGUAGE"), c.value, 1);
        dbsync();
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), c.language);
    }
}

TEST_F(DBSyncTest, SecondCallFindsNoRowsAndFallsBackToPortuguese) {
    addSessionRow(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    addSessionRow(QStringLiteral("*BDE*SERVER NAME"), QStringLiteral("kovra"), 2);
    dbsync();
    ASSERT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), ui::langSpanish);
    // The first call deleted its rows, so this one sees an empty session: the parameters are
    // cleared and Spanish is lost. A host has to write its rows again before each call.
    dbsync();
    EXPECT_TRUE(DataModule_Library->Database1->Params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), ui::langPortuguese);
    EXPECT_TRUE(db.isOpen()) << "the host's connection is borrowed, never closed";
}

TEST_F(DBSyncTest, LibraryQueriesRunOnTheHostConnection) {
    dbsync();
    // The row goes in through the host's connection after the sync. The query below is given
    // nothing but the database name "data_base", so finding the row shows that this name leads to
    // the same database.
    db::oracle::Run(
        db, QStringLiteral("INSERT INTO KOVRA.KOVRA_SESSION (NAME, C_VALUE, N_VALUE) VALUES ('other', 'x', 1)"));
    db::Query q;
    q.SetDatabaseName(QStringLiteral("data_base"));
    q.SQL.SetText(QStringLiteral("select c_value from kovra.kovra_session where name = 'other'"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("c_value")).AsString(), QStringLiteral("x"));
}

TEST_F(DBSyncTest, InstallsTheErrorFormAsExceptionHandler) {
    dbsync();
    testsupport::ModalScript modal;
    QString shown;
    // The cast is unchecked and relies on the handler showing the error form and no other.
    modal.Then([&](ui::Form &form) {
        shown = static_cast<foundation::TF_Erro &>(form).Memo1->Text();
        form.SetModalResult(ui::mrOk);
    });
    const QString raw = QStringLiteral("ORA-00001: unique constraint (KOVRA_FIN.PK_BANCO) violated");
    // The exception is passed straight to the application, so the form appears only if dbsync
    // installed the handler. The user sees the translation, while F_Erro keeps the raw text.
    ui::app().HandleException(nullptr, rtl::EDatabaseError(raw));
    EXPECT_EQ(shown, host::TranslateErrorMessage(raw));
    EXPECT_EQ(F_Erro->sMensagemTecnica, raw);
}

TEST_F(DBSyncTest, FailuresReachTheCaller) {
    EXPECT_THROW(bridge::DBSync(nullptr, nullptr, nullptr), rtl::EDatabaseError);
    // A default-constructed QSqlDatabase is invalid and cannot be opened, unlike the null pointer
    // above. Only the null pointer has to raise EDatabaseError; here any standard exception will
    // do.
    QSqlDatabase closed;
    EXPECT_THROW(bridge::DBSync(nullptr, &closed, nullptr), std::exception);
}

TEST_F(DBSyncTest, GlobalsAreCreatedInOrderOwnedByTheApplication) {
    bridge::LibExit();
    // LibExit leaves this form alive, so it is freed by hand and its pointer cleared. Otherwise
    // the old report would already be in the count taken next.
    ui::Free(foundation::F_PesquisaGlobal5Report);
    foundation::F_PesquisaGlobal5Report = nullptr;
    const int before = ui::app().ComponentCount();
    bridge::CriaObjetosGlobais();
    ASSERT_EQ(ui::app().ComponentCount(), before + 6);
    // Creation order, read back through the application's component list. The new objects occupy
    // the indexes before to before + 5, and the assertion above keeps the loop inside that range.
    const QObject *expected[] = {foundation::F_PesquisaGlobal,
                                 foundation::F_PesquisaGlobal2,
                                 foundation::F_PesquisaGlobal5,
                                 foundation::F_PesquisaGlobal5Report,
                                 F_Erro,
                                 DataModule_Library};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ui::app().Components(before + i), expected[i]);
    }
}

TEST_F(DBSyncTest, LibExitFreesTheGlobalsInOrder) {
    dbsync();
    QStringList freed;
    QObject listening; // F_PesquisaGlobal5Report outlives the test: its end must not reach freed
    // The connection belongs to listening, which is declared after freed and so destroyed before
    // it. No signal can then write to a list that is already gone.
    auto watch = [&](QObject *object, const char *name) {
        QObject::connect(object, &QObject::destroyed, &listening,
                         [&freed, name] { freed << QString::fromLatin1(name); });
    };
    watch(foundation::F_PesquisaGlobal, "F_PesquisaGlobal");
    watch(foundation::F_PesquisaGlobal2, "F_PesquisaGlobal2");
    watch(foundation::F_PesquisaGlobal5, "F_PesquisaGlobal5");
    watch(foundation::F_PesquisaGlobal5Report, "F_PesquisaGlobal5Report");
    watch(F_Erro, "F_Erro");
    watch(DataModule_Library, "DataModule_Library");
    // TearDown calls LibExit again, so a second call has to cope with globals that are already
    // freed and null.
    bridge::LibExit();
    EXPECT_EQ(freed, (QStringList{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5", "F_Erro",
                                  "DataModule_Library"}));
    ASSERT_NE(foundation::F_PesquisaGlobal5Report, nullptr) << "stays with the application object";
    EXPECT_EQ(foundation::F_PesquisaGlobal5Report->Owner(), &ui::app());
    EXPECT_EQ(foundation::F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_TRUE(db.isOpen());
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT 1"))) << "the host's connection still works";
}

class MostraFormularioTest : public bridgetest::BridgeFixture {
protected:
    // The base SetUp has to run first, since dbsync needs its open connection and global objects.
    // The fixed clock is undone by the base TearDown.
    void SetUp() override {
        BridgeFixture::SetUp();
        dbsync();
        // A whole second, so the server's clock (stored as a day number) matches to the millisecond.
        rtl::setClock([] { return rtl::EncodeDate(2026, 3, 10) + rtl::EncodeTime(12, 0, 0, 0); });
    }
};

TEST_F(MostraFormularioTest, ServerClockWithinThreeHoursShowsTheForm) {
    struct Case {
        const char *name;
        int minutes; // server minus local
        bool shown;
    };
    // The limit is 180 minutes in either direction and is itself allowed: 180 shows the form, 181
    // gives the warning.
    const Case cases[] = {
        {"2h59 ahead", 179, true},  {"exactly 3h ahead", 180, true}, {"exactly 3h behind", -180, true},
        {"3h01 ahead", 181, false}, {"3h01 behind", -181, false},    {"same clock", 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The offset is in days, so 180 minutes becomes 180 / 1440 = 0.125.
        db::oracle::SetSysdateOffset(c.minutes / 1440.0);
        testsupport::ScriptedDialogs dialogs;
        testsupport::ModalScript modal;
        bool shown = false;
        if (c.shown)
            modal.Then([&](ui::Form &f) {
                shown = true;
                f.SetModalResult(ui::mrOk);
            });
        else
            dialogs->AnswerMessage(ui::mrOk);
        // QPointer turns null when the form is destroyed, which lets the test ask whether it was
        // freed without touching a dangling pointer.
        QPointer<ui::Form> form = new ui::Form(&ui::app());
        bridge::MostraFormulario(form, true);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(form.isNull()) << "freed in both cases";
        if (!c.shown) {
            ASSERT_EQ(dialogs->Records().size(), 1u);
            EXPECT_EQ(dialogs->Records()[0].text,
                      QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            EXPECT_EQ(dialogs->Records()[0].icon, QStringLiteral("Warning"));
            EXPECT_EQ(dialogs->Records()[0].buttons, QStringList{QStringLiteral("OK")});
        }
    }
}

TEST_F(MostraFormularioTest, ModelessFormStaysAliveWithTheApplication) {
    db::oracle::SetSysdateOffset(1); // the check is only for modal forms
    QPointer<ui::Form> form = new ui::Form(&ui::app());
    bridge::MostraFormulario(form, false);
    ASSERT_FALSE(form.isNull());
    EXPECT_TRUE(form->Visible());
    // MostraFormulario does not free a modeless form, so the test does; otherwise it would stay
    // with the application object.
    ui::Free(form);
}

TEST_F(MostraFormularioTest, ServerClockFailureLeavesTheFormToTheCaller) {
    DataModule_Library->Database1->Detach();
    // With the host's connection detached and a path that cannot be opened, reading the server's
    // clock throws before the form is shown. Unlike the warning case, the form is not freed, so
    // the caller still owns it.
    DataModule_Library->Database1->SetParams({QStringLiteral("SERVER NAME=/nonexistent/kovra.db")});
    QPointer<ui::Form> form = new ui::Form(&ui::app());
    EXPECT_THROW(bridge::MostraFormulario(form, true), std::exception);
    ASSERT_FALSE(form.isNull());
    EXPECT_FALSE(form->Visible());
    ui::Free(form);
}

} // namespace

// The units' start-up fills the process-wide SOAP registries with the cargo-integration client.
TEST(CarregaUnidades, RegistersTheCargoClientOnce) {
    kf::bridge::CarregaUnidades();
    // The counts below are those of a single registration; a second call that added its entries
    // again would raise them.
    kf::bridge::CarregaUnidades();
    std::size_t enumerations = 0, arrays = 0, classes = 0;
    for (const auto &r : kf::soap::RemClassRegistry().registrations()) {
        // The registry is shared by the whole process, so entries of other units are left out of
        // the counts.
        if (r.unit != QLatin1String("WSCargas")) continue;
        enumerations += r.info->kind == kf::soap::TypeKind::Enumeration;
        arrays += r.info->kind == kf::soap::TypeKind::Array;
        classes += r.info->kind == kf::soap::TypeKind::Class;
    }
    EXPECT_EQ(enumerations, 91u);
    EXPECT_EQ(arrays, 89u);
    EXPECT_EQ(classes, 468u);
    auto port = kf::soap::InvRegistry().lookup(kf::soap::cargo::ICargas::staticInterfaceInfo(), "WSCargas");
    ASSERT_TRUE(port);
    EXPECT_EQ(port->methods.size(), 101u);
    EXPECT_EQ(port->params.size(), 187u);
    auto tipoCte = kf::soap::RemClassRegistry().lookup(
        QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.Enumeradores"), QStringLiteral("TipoCTE"));
    ASSERT_TRUE(tipoCte);
    // Addresses are compared: the registry must hold the very object TipoCTE_Info returns, not an
    // equal copy.
    EXPECT_EQ(tipoCte->info, &kf::soap::cargo::TipoCTE_Info());
}
