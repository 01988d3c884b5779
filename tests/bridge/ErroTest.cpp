/*
 * Drives F_Erro->Translate, which takes one of two paths. An ordinary message is translated by a
 * database query and shown in the error form, or shown raw if the query fails. A message
 * containing CTB_ONLINE instead stores the pending accounting inconsistencies, lists them in their
 * own form if there are some, and then resets them. The tests script the modal forms and read the
 * statement log to see what was shown, what was sent and in which order.
 */
#include "BridgeFixture.h"

// platform
#include "platform/db/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/StatementLog.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
// foundation
#include "foundation/U_ProcessarContabilizacaoInconsistencia.h"
// host
#include "host/packages/HostPackages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

using namespace kf;
using kf::foundation::F_Erro;
using kf::foundation::TF_Erro;
using kf::foundation::TF_ProcessarContabilizacaoInconsistencia;

namespace {

// Sent first on the accounting path, before the list is queried. These texts are compared
// character by character with the log, so even the double spaces count.
const QString kGrava = QStringLiteral("BEGIN  KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
// Sent last on the accounting path. It resets the package and empties the table, so one error's
// inconsistencies do not show up with the next.
const QString kZera = QStringLiteral("BEGIN  KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                                     "  DELETE KOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");

class ErroTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        dbsync();
        // Cleared and enabled only after dbsync, so that the first logged statement is one the
        // test itself caused.
        db::StatementLog::instance().Clear();
        db::StatementLog::instance().SetEnabled(true);
    }
    void TearDown() override {
        db::StatementLog::instance().SetEnabled(false);
        db::StatementLog::instance().Clear();
        BridgeFixture::TearDown();
    }
    // Returns -1 if the count yields no row, so that this cannot be mistaken for an empty table.
    int rows() {
        QSqlQuery q =
            db::oracle::Run(db, QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO"));
        return q.next() ? q.value(0).toInt() : -1;
    }
    // The statements sent, as written (without the line break that ends a query's text).
    static QStringList sent() {
        QStringList list;
        for (const db::LoggedStatement &st : db::StatementLog::instance().Entries())
            list << (st.sql.endsWith(QLatin1Char('\n')) ? st.sql.chopped(1) : st.sql);
        return list;
    }
    // A released form is destroyed only when pending events are processed, so its QPointer turns
    // null after this call and not before.
    static void flushReleased() { QCoreApplication::processEvents(); }
};

TEST_F(ErroTest, ShowsTheTranslationAndCopiesBothTexts) {
    struct Case {
        const char *name;
        QString raw;
    };
    const Case cases[] = {
        {"database message with a code",
         "ORA-02292: integrity constraint (KOVRA_FIN.FK_TITULO) violated - child record found"},
        {"message the package does not know", "Campo obrigatório não informado"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ModalScript modal;
        QString memo;
        // The copy command has to be clicked while the form is open; the Return key then closes it
        // with mrOk, which is checked afterwards.
        modal.Then([&](ui::Form &form) {
            auto &erro = static_cast<TF_Erro &>(form);
            memo = erro.Memo1->Text();
            erro.Copiarinformaestcnicas1->Click();
            testsupport::pressKey(form, Qt::Key_Return); // "Fechar" closes through its shortcut
        });
        F_Erro->Translate(nullptr, rtl::EDatabaseError(c.raw));
        // The host's package is asked directly for the expected text, so the test does not repeat
        // the translation rules.
        const QString translated = host::TranslateErrorMessage(c.raw);
        EXPECT_EQ(memo, translated);
        EXPECT_EQ(F_Erro->ModalResult(), ui::mrOk);
        EXPECT_EQ(ui::app().ClipboardText(), QStringLiteral("****** Mensagem Exibida ******\n") + translated +
                                                 QStringLiteral("\n\n****** Mensagem Técnica ******\n") + c.raw +
                                                 QStringLiteral("\n"));
        const auto &log = db::StatementLog::instance().Entries();
        ASSERT_FALSE(log.isEmpty());
        // The translation query is the last statement sent, so showing the form and copying its
        // texts cause no further ones.
        EXPECT_EQ(sent().last(), QStringLiteral("select kovra.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        // The raw message travels as a bound parameter, so quotes or other characters in it cannot
        // alter the SQL.
        EXPECT_EQ(log.last().Param(QStringLiteral("1")).toString(), c.raw);
    }
}

TEST_F(ErroTest, FailingTranslationStillShowsTheRawMessage) {
    // The connection is gone: the translation query cannot run.
    foundation::DataModule_Library->Database1->Detach();
    // Once detached, the database has only these parameters to connect with, and the path cannot
    // be opened.
    foundation::DataModule_Library->Database1->SetParams({QStringLiteral("SERVER NAME=/nonexistent/kovra.db")});
    testsupport::ModalScript modal;
    QString memo;
    modal.Then([&](ui::Form &form) {
        memo = static_cast<TF_Erro &>(form).Memo1->Text();
        form.SetModalResult(ui::mrOk);
    });
    const QString raw = QStringLiteral("ORA-03113: end-of-file on communication channel");
    // Translate is itself the handler for errors, so a failing query must not raise another one.
    // It falls back to the raw message, and both the memo and sMensagemTecnica hold that text.
    EXPECT_NO_THROW(F_Erro->Translate(nullptr, rtl::EDatabaseError(raw)));
    EXPECT_EQ(memo, raw);
    EXPECT_EQ(F_Erro->sMensagemTecnica, raw);
}

TEST_F(ErroTest, AccountingErrorWithoutRowsShowsNothingAndCleansUp) {
    testsupport::ModalScript modal; // no step: any modal form fails the test
    testsupport::ScriptedDialogs dialogs;
    F_Erro->SetModalResult(ui::mrNone);
    F_Erro->Translate(nullptr, rtl::EDatabaseError(QStringLiteral("ORA-20001: CTB_ONLINE falhou")));
    const QStringList statements = sent();
    // Guards the index size - 2 below. The expected order is store, list, reset, and the last two
    // are counted from the end.
    ASSERT_GE(statements.size(), 3);
    EXPECT_EQ(statements.first(), kGrava);
    EXPECT_EQ(statements[statements.size() - 2],
              QStringLiteral("select i.*,\n       substr(i.descricao_erro, 1, 250) descricao\n"
                             "  from kovra_fis.inconsistencia_contabilizacao i\norder by i.data,\n         i.especie"));
    EXPECT_EQ(statements.last(), kZera);
    // The global still points to the form here because release is deferred. The QPointer has to be
    // taken before the events are processed to see it disappear.
    QPointer<ui::Form> form = foundation::F_ProcessarContabilizacaoInconsistencia;
    ASSERT_FALSE(form.isNull()) << "created even when nothing is listed";
    flushReleased();
    EXPECT_TRUE(form.isNull()) << "released";
    EXPECT_EQ(rows(), 0);
}

TEST_F(ErroTest, AccountingErrorListsTheInconsistenciesThenResets) {
    rtl::setClock([] { return rtl::EncodeDate(2026, 3, 10) + rtl::EncodeTime(9, 30, 0, 0); });
    // The later date goes in first, so finding "NF 11" of 8 March on top can only come from the
    // query's ordering.
    host::AddPendingInconsistency(db, {1, QDate(2026, 3, 9), "NF 10", "NFE", "10", "Conta contábil não informada"});
    host::AddPendingInconsistency(db, {1, QDate(2026, 3, 8), "NF 11", "NFE", "11", "Centro de custo inativo"});
    testsupport::ModalScript modal;
    int listed = 0;
    QString periodo, primeira;
    modal.Then([&](ui::Form &form) {
        auto &f = static_cast<TF_ProcessarContabilizacaoInconsistencia &>(form);
        listed = f.Q_Inconsistencia->RecordCount();
        primeira = f.Q_Inconsistencia->FieldByName(QStringLiteral("CHAVE")).AsString();
        periodo = f.sPeriodoContabil;
        form.SetModalResult(ui::mrOk);
    });
    // The marker is found anywhere in the message, here after other text.
    F_Erro->Translate(nullptr, rtl::EDatabaseError(QStringLiteral("xx CTB_ONLINE")));
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(primeira, QStringLiteral("NF 11")) << "ordered by date";
    // Both ends of the period are the current day from the fixed clock, even though the rows are
    // dated 8 and 9 March.
    EXPECT_EQ(periodo, QStringLiteral("10/03/2026 a 10/03/2026"));
    EXPECT_EQ(rows(), 0);
    // The package's pending entries must be gone as well as the table's rows, or the next
    // accounting error would store them again.
    EXPECT_EQ(host::PendingInconsistencies(db), 0);
    QPointer<ui::Form> form = foundation::F_ProcessarContabilizacaoInconsistencia;
    flushReleased();
    EXPECT_TRUE(form.isNull()) << "released";
}

TEST_F(ErroTest, InconsistencyListShowsItsGridWithTheCountInTheFooter) {
    host::AddPendingInconsistency(db, {1, QDate(2026, 3, 9), "NF 10", "NFE", "10", "Conta contábil não informada"});
    host::AddPendingInconsistency(db, {1, QDate(2026, 3, 8), "NF 11", "NFE", "11", "Centro de custo inativo"});
    // The 300 characters exceed the substr(descricao_erro, 1, 250) of the list query, so DESCRICAO
    // must come back with exactly 250. The date is the earliest, which makes this the current
    // record when the form opens.
    host::AddPendingInconsistency(db, {2, QDate(2026, 3, 7), "NF 12", "CTE", "12", QString(300, QLatin1Char('x'))});
    testsupport::ModalScript modal;
    QStringList columns, buttons;
    QString footer, descricao;
    bool centred = true, keepsEnter = false;
    modal.Then([&](ui::Form &form) {
        auto &f = static_cast<TF_ProcessarContabilizacaoInconsistencia &>(form);
        ui::TcxGridDBTableView *view = f.cxGrid1->ActiveView();
        for (int i = 0; i < view->ColumnCount(); ++i) {
            const ui::GridColumn &c = view->Columns(i)->settings();
            // Caption and field are joined as "Data=DATA", so a single comparison covers the
            // columns' order, titles and bindings.
            columns << c.Caption + QLatin1Char('=') + c.FieldName;
            centred = centred && c.TitleAlignment == ui::TAlignment::taCenter;
        }
        EXPECT_EQ(view->DataSource(), f.DS_Inconsistencia);
        footer = view->FooterText(0);
        for (int i = 0; i < f.ToolBar1->ControlCount(); ++i) buttons << f.ToolBar1->Controls(i)->Name();
        descricao = f.Q_Inconsistencia->FieldByName(QStringLiteral("DESCRICAO")).AsString();
        // A second-generation screen: Enter in the grid's site is left to the grid.
        f.cxGrid1->Site()->SetFocus();
        QChar key = QLatin1Char('\r');
        // The handler receives the key by reference and can change it. If it is still '\r'
        // afterwards, Enter was left for the grid.
        f.FormKeyPress(&f, key);
        keepsEnter = key == QLatin1Char('\r');
        form.SetModalResult(ui::mrOk);
    });
    F_Erro->Translate(nullptr, rtl::EDatabaseError(QStringLiteral("CTB_ONLINE")));
    EXPECT_EQ(columns, QStringList({"Empresa=CODIGO_EMPRESA", "Data=DATA", "Chave=CHAVE", "Espécie=ESPECIE",
                                    "Documento=DOCUMENTO", "Descrição=DESCRICAO"}));
    EXPECT_TRUE(centred) << "headers are centred";
    EXPECT_EQ(footer, QStringLiteral("Total:3"));
    EXPECT_EQ(buttons, QStringList({"Panel_Separator_1", "B_Imprime", "B_Sair"}));
    EXPECT_EQ(descricao.size(), 250) << "the grid shows the first 250 characters";
    EXPECT_TRUE(keepsEnter);
}

TEST_F(ErroTest, AccountingCleanUpRunsWhenTheListFails) {
    host::AddPendingInconsistency(db, {1, QDate(2026, 3, 9), "NF 10", "NFE", "10", "Sem conta"});
    testsupport::ModalScript modal;
    // Throwing from the modal step makes the list fail while it is open, after its rows were
    // stored.
    modal.Then([](ui::Form &) { throw rtl::EInOutError(QStringLiteral("no printer")); });
    // The caller gets the list's own EInOutError in place of the CTB_ONLINE error being handled.
    // The reset must still have been sent before it leaves Translate.
    EXPECT_THROW(F_Erro->Translate(nullptr, rtl::Exception(QStringLiteral("CTB_ONLINE"))), rtl::EInOutError);
    EXPECT_EQ(sent().last(), kZera);
    EXPECT_EQ(rows(), 0);
}

TEST_F(ErroTest, MarkerIsCaseSensitive) {
    testsupport::ModalScript modal;
    bool erroShown = false;
    modal.Then([&](ui::Form &form) {
        // The cast is checked here because which form appears is the very question: "ctb_online"
        // in lower case must take the ordinary path to the error form.
        erroShown = dynamic_cast<TF_Erro *>(&form) != nullptr;
        form.SetModalResult(ui::mrOk);
    });
    F_Erro->Translate(nullptr, rtl::Exception(QStringLiteral("ctb_online")));
    EXPECT_TRUE(erroShown);
}

} // namespace
