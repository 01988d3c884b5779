#pragma once
// The title list over a new demo database in memory, reachable as "Data_Base", with scripted dialogs.

#include "host/HostDatabase.h"
#include "host/schema/Payables.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "support/UiTesting.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/StatementLog.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

#include <optional>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace kf::payables::testing {

namespace demo = kf::host::demo;

class ListaTest : public ::testing::Test {
protected:
    void SetUp() override {
        kf::testsupport::ensureApplication();
        options.connectionName = QUuid::createUuid().toString();
        host = kf::host::CreateHostDatabase(options);
        database.SetDatabaseName(db::kQueryDatabase);
        database.AttachHandle(host);
        dialogs.emplace();
    }
    void TearDown() override {
        delete lista;
        lista = nullptr;
        F_Titulo_Pagar = nullptr;
        dialogs.reset();
        database.Detach();
        host = QSqlDatabase();
        QSqlDatabase::removeDatabase(options.connectionName);
    }
    // Creates the list as the entry point does and shows it: the list opens.
    TF_Titulo_Pagar &abre() {
        lista = kf::ui::app().CreateForm(F_Titulo_Pagar);
        lista->Show();
        return *lista;
    }
    // Every title the user may see: all three status boxes, then the search button.
    void todos() {
        lista->CheckBox1->SetChecked(true);
        lista->CheckBox2->SetChecked(true);
        lista->CheckBox3->SetChecked(true);
        lista->B_Pesquisa->Click();
    }
    // The keys of the rows the list holds, in its order.
    QList<int> chaves() {
        QList<int> out;
        kf::db::Query &q = *lista->Q_TituloPagar;
        if (!q.Active()) return out;
        for (int r = 0; r < q.RecordCount(); ++r)
            out << q.valueAt(r, q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Index()).toInt();
        return out;
    }
    // The keys sorted, for comparisons that do not depend on the list's order.
    QList<int> chavesOrdenadas() {
        QList<int> c = chaves();
        std::sort(c.begin(), c.end());
        return c;
    }
    // The list's own demo titles among the rows shown, sorted (the other screens' demo titles aside).
    QList<int> daLista() {
        QList<int> out;
        for (int k : chaves())
            if (k >= demo::kTituloAberto && k <= demo::kTituloEuro) out << k;
        std::sort(out.begin(), out.end());
        return out;
    }
    void exec(const QString &sql, const QVariantMap &params = {}) { kf::db::oracle::Run(host, sql, params); }
    QVariant valor(const QString &sql, const QVariantMap &params = {}) {
        QSqlQuery q = kf::db::oracle::Run(host, sql, params);
        return q.next() ? q.value(0) : QVariant();
    }
    // The row of the list with that key made current.
    kf::db::Query &linha(int chave) {
        kf::db::Query &q = *lista->Q_TituloPagar;
        EXPECT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave)) << chave;
        return q;
    }

    kf::host::HostDatabaseOptions options;
    QSqlDatabase host;
    kf::db::Database database;
    std::optional<kf::testsupport::ScriptedDialogs> dialogs;
    TF_Titulo_Pagar *lista = nullptr;
};

// The open titles not yet due of the permitted companies and allowed kinds, as the demo has them.
inline QList<int> abertosAVencer() {
    return {demo::kTituloAberto,    demo::kTituloDolar,        demo::kTituloEmpresa2, demo::kTituloAprovado,
            demo::kTituloReprovado, demo::kTituloOutroUsuario, demo::kTituloCliente,  demo::kTituloEuro};
}

} // namespace kf::payables::testing
