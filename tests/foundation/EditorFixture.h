#pragma once
// The host database with the bank register as a caller's cached-updates query, dialogs and modal
// forms worked by the test, and errors of user actions collected instead of shown.

#include "tests/foundation/HostDbFixture.h"

#include "host/packages/HostPackages.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/StatementLog.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "support/UiTesting.h"

#include <QSqlQuery>
#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace kf::foundation::testing {

class EditorTest : public HostDbTest {
protected:
    void SetUp() override {
        HostDbTest::SetUp();
        ui::app().OnException = [this](ui::TObject *, const std::exception &e) { errors << ui::ExceptionMessage(e); };
        bancos = std::make_unique<db::Query>();
        bancos->SetDatabaseName(db::kQueryDatabase);
        bancos->SQL.Add(
            QStringLiteral("SELECT CODIGO_BANCO, NOME, CODIGO_ISPB FROM KOVRA_FIN.BANCO ORDER BY CODIGO_BANCO"));
        update = std::make_unique<db::UpdateSQL>();
        update->ModifySQL.Add(QStringLiteral("UPDATE KOVRA_FIN.BANCO SET NOME = :NOME, CODIGO_ISPB = :CODIGO_ISPB"));
        update->ModifySQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
        update->InsertSQL.Add(QStringLiteral("INSERT INTO KOVRA_FIN.BANCO (CODIGO_BANCO, NOME, CODIGO_ISPB)"));
        update->InsertSQL.Add(QStringLiteral(" VALUES (:CODIGO_BANCO, :NOME, :CODIGO_ISPB)"));
        update->DeleteSQL.Add(QStringLiteral("DELETE FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
        bancos->SetCachedUpdates(true);
        bancos->SetUpdateObject(update.get());
        bancos->Open();
        tabela = bancos.get();
        permissoes(0, 0, 0);
    }
    void TearDown() override {
        forms.clear();
        bancos.reset();
        ui::app().OnException = nullptr;
        HostDbTest::TearDown();
    }
    // The session's refusals as the host sets them (1 refuses; anything else, NULL included, grants).
    void permissoes(const QVariant &noInsert, const QVariant &noUpdate, const QVariant &noDelete) {
        kf::host::SetPermissionFlags(host, noInsert, noUpdate, noDelete);
    }
    QString nomeNoBanco(int codigo) {
        const QStringList v =
            column(QStringLiteral("SELECT NOME FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = %1").arg(codigo));
        return v.isEmpty() ? QString() : v.first();
    }
    db::Field &campo(const char *nome) { return bancos->FieldByName(QLatin1String(nome)); }
    // The statements of the log that begin so.
    static int enviados(const QString &inicio) {
        int n = 0;
        for (const QString &s : db::StatementLog::instance().Statements())
            if (s.startsWith(inicio)) ++n;
        return n;
    }
    template <class T> T *form() {
        T *raw = ui::CreateForm<T>(nullptr);
        forms.push_back(std::unique_ptr<ui::Component, void (*)(ui::Component *)>(raw, ui::Free));
        return raw;
    }
    // Runs a handler as a user's click does: an error goes to the collected ones.
    static bool user(const std::function<void()> &handler) { return ui::app().Dispatch(nullptr, handler); }

    struct App {
        App() { kf::testsupport::ensureApplication(); }
    } app;
    kf::testsupport::ScriptedDialogs dialogs;
    kf::testsupport::ModalScript modal;
    std::unique_ptr<db::UpdateSQL> update;
    std::unique_ptr<db::Query> bancos;
    db::Query *tabela = nullptr; // what a caller hands to the protocol
    QStringList errors;
    std::vector<std::unique_ptr<ui::Component, void (*)(ui::Component *)>> forms;
};

} // namespace kf::foundation::testing
