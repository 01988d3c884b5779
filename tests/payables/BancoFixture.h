#pragma once
// The host database with the bank register's demo rows, the search forms the register opens,
// dialogs answered from a script, modal forms worked by the test, and errors of user actions
// collected instead of shown.

#include "tests/foundation/HostDbFixture.h"

#include "foundation/C_PesquisaGlobal.h"
#include "foundation/C_PesquisaGlobal5.h"
#include "host/packages/HostPackages.h"
#include "host/schema/BankRegister.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/StatementLog.h"
#include "platform/ui/Application.h"
#include "support/UiTesting.h"

#include <QSqlQuery>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace kf::payables::testing {

class BancoTest : public foundation::testing::HostDbTest {
protected:
    void SetUp() override {
        HostDbTest::SetUp();
        ui::app().OnException = [this](ui::TObject *, const std::exception &e) { errors << ui::ExceptionMessage(e); };
        foundation::CriaPesquisaGlobal(nullptr);
        foundation::CriaPesquisaGlobal5(nullptr);
        kf::host::SetPermissionFlags(host, 0, 0, 0);
        db::StatementLog::instance().Clear();
        db::StatementLog::instance().SetEnabled(true);
    }
    void TearDown() override {
        db::StatementLog::instance().SetEnabled(false);
        foundation::LiberaPesquisaGlobal();
        foundation::LiberaPesquisaGlobal5();
        ui::app().OnException = nullptr;
        HostDbTest::TearDown();
    }
    // The one value of a statement, or "<none>".
    QString valor(const QString &sql) {
        const QStringList v = column(sql);
        return v.isEmpty() ? QStringLiteral("<none>") : v.first();
    }
    int contagem(const QString &sql) { return valor(sql).toInt(); }
    void exec(const QString &sql) {
        QSqlQuery q(host);
        ASSERT_TRUE(q.exec(kf::db::oracle::MapSchemaNames(sql))) << sql.toStdString();
    }
    // The logged statements that contain a text, with their parameters.
    static QList<db::LoggedStatement> enviados(const QString &trecho) {
        QList<db::LoggedStatement> out;
        for (const db::LoggedStatement &s : db::StatementLog::instance().Entries())
            if (s.sql.contains(trecho)) out << s;
        return out;
    }
    // Runs a handler as a user's click does: an error goes to the collected ones.
    static bool user(const std::function<void()> &handler) { return ui::app().Dispatch(nullptr, handler); }
    // The texts of the dialogs shown so far.
    QStringList mostrados() {
        QStringList out;
        for (const ui::DialogRecord &r : dialogs.service().Records()) out << r.text;
        return out;
    }

    struct App {
        App() { kf::testsupport::ensureApplication(); }
    } app;
    kf::testsupport::ScriptedDialogs dialogs;
    kf::testsupport::ModalScript modal;
    QStringList errors;
};

} // namespace kf::payables::testing
