/*
 * Puts the modality editor form on top of two datasets: an in-memory one holding a single title,
 * and a cached query on one modality row. SetUp builds both, wraps each in a data source and
 * creates the form over them. A test loads the title with tituloAtual, then brings q to a row with
 * nova or editada; both go through abre and leave the row unposted, in insert or edit state. The
 * remaining helpers read back what the form did: the visible bank pages, the dialogs shown and
 * whether a call was aborted.
 */
#pragma once
// The modality editor over the demo database: a modality row of the host's table in the editor's
// query (stored or new), the title list's current row in memory, the global search and scripted
// dialogs.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "tests/payables/ListaFixture.h"

#include "foundation/C_PesquisaGlobal.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemoryDataset.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Editors.h"

#include <optional>

namespace kf::modality::testing {

using kf::payables::testing::ListaTest;
namespace demo = kf::host::demo;
using kf::ui::DialogRecord;

// The title list's columns the editor reads.
inline constexpr const char *kColunasTitulo[] = {"SEQUENCIAL_TITULO_PAGAR",
                                                 "Codigo_Fornecedor",
                                                 "CODIGO_FAVORECIDO",
                                                 "RAZAO_SOCIAL_FORNECEDOR",
                                                 "TIPO_PESSOA_FORNECEDOR",
                                                 "CGC_FORNECEDOR",
                                                 "RAZAO_FAVORECIDO",
                                                 "CGC_FAVORECIDO",
                                                 "TIPO_PESSOA_FAVORECIDO_CCE",
                                                 "CODIGO_BANCO_FAVORECIDO_CCE",
                                                 "AGENCIA_FAVORECIDO_CCE",
                                                 "DIGITO_AGENCIA_CCE",
                                                 "CONTA_FAVORECIDO_CCE",
                                                 "DIGITO_CONTA_FAVORECIDO_CCE",
                                                 "CODIGO_EMPRESA_LOCAL",
                                                 "OBSERVACAO_PAGFOR",
                                                 "FINALIDADE_DOC"};

class EditorFixture : public ListaTest {
protected:
    void SetUp() override {
        ListaTest::SetUp();
        // Created before the form and released in TearDown only after the form is deleted, so it
        // exists for the form's whole life.
        foundation::CriaPesquisaGlobal(nullptr);
        for (const char *c : kColunasTitulo) {
            // Four columns are numeric: the SEQ one, caught by its prefix, and the three codes
            // named here. The rest are text of 100 characters, including
            // CODIGO_BANCO_FAVORECIDO_CCE, whose name suggests a number.
            const bool numero = QLatin1String(c).startsWith(QLatin1String("SEQ")) ||
                                QLatin1String(c) == QLatin1String("Codigo_Fornecedor") ||
                                QLatin1String(c) == QLatin1String("CODIGO_FAVORECIDO") ||
                                QLatin1String(c) == QLatin1String("CODIGO_EMPRESA_LOCAL");
            titulo.AddFieldDef(QLatin1String(c), numero ? db::FieldType::Float : db::FieldType::String,
                               numero ? 0 : 100);
        }
        titulo.Open();
        dsTitulo.SetDataSet(&titulo);
        q.SetDatabaseName(db::kQueryDatabase);
        // The three CAST columns add empty text fields to the table's own, so the row has fields
        // under those names that a test or the form can fill.
        q.SQL.Assign(
            {QStringLiteral(
                 "SELECT M.*, CAST(NULL AS VARCHAR2(60)) BANCO_CREDITO, CAST(NULL AS VARCHAR2(60)) BANCO_MODALIDADE,"),
             QStringLiteral("       CAST(NULL AS VARCHAR2(10)) LEIAUTE_PAGFOR"),
             QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M"),
             QStringLiteral(" WHERE M.ID_TITULO_PAGAR_MODALIDADE = :id")});
        // A posted row stays in the dataset's cache instead of going straight to the table.
        q.SetCachedUpdates(true);
        q.SetUpdateObject(&upd); // no statements: the row is only posted
        ds.SetDataSet(&q);
        // The form receives plain pointers to members of this fixture, so it must be gone before
        // they are.
        TituloParaModalidade t;
        t.Q_Titulo_Modalidade = &q;
        t.DS_Titulo_Modalidade = &ds;
        t.DS_TituloPagar = &dsTitulo;
        form = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(nullptr, t);
        form->MainTable = &q;
    }
    void TearDown() override {
        // The form goes first because it still points to q and the data sources.
        delete form;
        q.Close();
        foundation::LiberaPesquisaGlobal();
        ListaTest::TearDown();
    }
    // The title of the list: the supplier and the favoured party, then any other column.
    void tituloAtual(int sequencial, const QVariant &fornecedor, const QVariant &favorecido,
                     const QVariantMap &outros = {}) {
        // Emptying first leaves exactly one row after each call, so the current row is the title
        // just given.
        titulo.EmptyTable();
        titulo.Append();
        titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(sequencial);
        titulo.FieldByName(QStringLiteral("Codigo_Fornecedor")).SetValue(fornecedor);
        titulo.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).SetValue(favorecido);
        // Written last, so an entry here replaces one of the three values above. Keys must come
        // from kColunasTitulo, the only fields the dataset has.
        for (auto i = outros.begin(); i != outros.end(); ++i) titulo.FieldByName(i.key()).SetValue(i.value());
        titulo.Post();
    }
    // A new modality row of the title with these values, in insert state.
    void nova(int sequencial, const QVariantMap &valores) {
        // A key expected to match no stored row, so the appended one stands alone.
        abre(-1);
        q.Append();
        q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).SetValue(9001);
        q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(sequencial);
        poe(valores);
    }
    // The stored row, in edit state with these values.
    void editada(int chave, const QVariantMap &valores) {
        abre(chave);
        q.Edit();
        poe(valores);
    }
    // Needs q in insert or edit state. QVariantMap sorts its keys, so fields are set in name
    // order, not in the order the caller wrote them.
    void poe(const QVariantMap &valores) {
        for (auto i = valores.begin(); i != valores.end(); ++i) q.FieldByName(i.key()).SetValue(i.value());
    }
    db::Field &campo(const char *nome) { return q.FieldByName(QLatin1String(nome)); }
    // Names follow the order of PaginasDosBancos, whatever the order of the tabs on screen.
    QStringList visiveis() {
        QStringList out;
        for (const PaginaDoBanco &p : PaginasDosBancos())
            if (Componente<ui::TTabSheet>(*form, p.pagina)->TabVisible()) out << QLatin1String(p.pagina);
        return out;
    }
    // Runs f; true when it ended in the silent abort.
    template <class F> static bool aborta(F &&f) {
        // Only EAbort counts as an abort; another exception passes through and fails the test.
        try {
            f();
        } catch (const kf::rtl::EAbort &) {
            return true;
        }
        return false;
    }
    // What the scripted dialogs showed, as their texts.
    QStringList mensagens() {
        QStringList out;
        for (const DialogRecord &r : dialogs->service().Records()) out << r.text;
        return out;
    }

    db::MemoryDataset titulo;
    db::DataSource dsTitulo;
    db::Query q;
    db::UpdateSQL upd;
    db::DataSource ds;
    TF_Titulo_Pagar_Detalhe_Modalidade *form = nullptr;

private:
    void abre(int chave) {
        // The query may be open from an earlier call; closing it makes Open run again with the new
        // key.
        q.Close();
        q.ParamByName(QStringLiteral("id")).SetAsInteger(chave);
        q.Open();
    }
};

} // namespace kf::modality::testing
