// What both record-editor bases share: the session's permissions, the read-only opening and its
// undoing, the Enter key, and the save and delete transactions.
#include "foundation/C_DetailGrid2.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/ui/Grids.h"

// this subsystem
#include "foundation/C_Global_Form.h"
#include "foundation/RotinasBancoDados.h"
#include "foundation/U_Datamodule_Library.h"

#include <algorithm>

namespace kf::foundation {

// One row from DUAL brings the three flags together. NVL turns a null from the package into 0, so
// a flag that was never set refuses nothing. A row of 1, 0, 0 gives NO_Insert true and the other
// two false.
PermissoesSessao LerPermissoesSessao() {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Add(QStringLiteral("SELECT NVL(kovra.pkg_kovra.get_NO_INSERT,0) NO_INSERT, "
                             "NVL(kovra.pkg_kovra.get_NO_UPDATE,0) NO_UPDATE, "
                             "NVL(kovra.pkg_kovra.get_NO_DELETE,0) NO_DELETE from DUAL"));
    q.Open();
    // Only the exact value 1 is a refusal: 0, 2 and null all leave the right in place. The lambda
    // reads the current row of q, so it must run after Open and while q is alive.
    auto recusa = [&q](const char *coluna) {
        const db::Field &f = q.FieldByName(QLatin1String(coluna));
        return !f.IsNull() && f.AsInteger() == 1;
    };
    // The values fill the structure by position, so this order must follow the order in which its
    // fields are declared.
    return {recusa("NO_INSERT"), recusa("NO_UPDATE"), recusa("NO_DELETE")};
}

namespace detalhe {

namespace {

// The whole class name must match: a component of a derived class that reports its own name is
// neither locked nor saved.
bool eClasse(const ui::Component *c, const char *nome) { return qstrcmp(c->ClassName(), nome) == 0; }

// The search starts at 1 because entry 0 belongs to the form's OnShow. The entry of a destroyed
// component holds a null pointer and matches no live one.
bool jaSalvo(const TSavedObjects &saved, int count, const ui::Component *c) {
    for (int i = 1; i < count; ++i)
        if (saved[std::size_t(i)].SavedObject == c) return true;
    return false;
}

} // namespace

void SalvarEstadosSomenteLeitura(ui::Form &form, TSavedObjects &saved, int &count, const QString &botaoSair,
                                 const QString &itemSair) {
    form.Show();
    // Makes entry 0 exist before it is written. From here on count equals the size of the list, so
    // a new entry lands at index count: with count 5 the next control becomes entry 5.
    if (count < 1) count = 1;
    saved.resize(std::size_t(count));
    saved[0].OnShow = form.OnShow;
    form.OnShow = nullptr;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        ui::Component *c = form.Components(i);
        TSavedObject entry;
        entry.SavedObject = c;
        entry.SavedClass = QLatin1String(c->ClassName());
        if (eClasse(c, "TSpeedButton") && c->Name() != botaoSair) {
            auto *b = static_cast<ui::TSpeedButton *>(c);
            entry.Enabled = b->Enabled();
            b->SetEnabled(false);
        } else if (eClasse(c, "TMenuItem") && c->Name() != itemSair) {
            auto *m = static_cast<ui::TMenuItem *>(c);
            entry.Enabled = m->Enabled();
            m->SetEnabled(false);
        } else if (eClasse(c, "TDBGrid")) {
            auto *g = static_cast<ui::TDBGrid *>(c);
            entry.ReadOnly = g->ReadOnly();
            g->SetReadOnly(true);
        } else {
            // The exit button and the exit menu item end here too, since their names fail the
            // tests above. They stay usable and are not saved.
            continue;
        }
        // A second read-only opening finds the controls already locked: the first one's states stay.
        if (!jaSalvo(saved, count, c)) {
            saved.push_back(std::move(entry));
            ++count;
        }
    }
}

// A count of 0 means no read-only opening is waiting to be undone, and the form's OnShow is left
// as it is. Otherwise OnShow returns first, then each control by its saved class.
void RestaurarEstados(ui::Form &form, TSavedObjects &saved, int &count) {
    if (count <= 0) return;
    form.OnShow = saved[0].OnShow;
    for (int i = 1; i < count && std::size_t(i) < saved.size(); ++i) {
        const TSavedObject &e = saved[std::size_t(i)];
        ui::Component *c = e.SavedObject;
        // The pointer clears itself when its component is destroyed, so a control that went away
        // since the locking is skipped.
        if (!c) continue;
        if (e.SavedClass == QLatin1String("TSpeedButton"))
            static_cast<ui::TSpeedButton *>(c)->SetEnabled(e.Enabled);
        else if (e.SavedClass == QLatin1String("TMenuItem"))
            static_cast<ui::TMenuItem *>(c)->SetEnabled(e.Enabled);
        else if (e.SavedClass == QLatin1String("TDBGrid"))
            static_cast<ui::TDBGrid *>(c)->SetReadOnly(e.ReadOnly);
    }
    // Entry 0 stays allocated for the next opening, while the zero count turns a second call into
    // a no-op.
    saved.resize(1);
    count = 0;
}

void EnterDoEditor(ui::Form &form, QChar &Key) { TratarEnter(form, Key, EnterMantido::GradeEMemo); }

namespace {

// Called before a transaction starts, so a query whose database name cannot be resolved reports
// the error with nothing to roll back.
db::Database &baseDe(db::Query &tabela) {
    db::Database *base = tabela.database();
    if (!base) db::DatabaseError(QStringLiteral("Unknown database: %1").arg(tabela.DatabaseName()));
    return *base;
}

// Runs the steps in the database's transaction (one of its own when none is open), commits whatever
// transaction is open at the end; on failure rolls it back, recovers and raises again.
void emTransacao(db::Query &tabela, const std::function<void()> &passos, const std::function<void()> &recupera) {
    db::Database &base = baseDe(tabela);
    if (!base.InTransaction()) base.StartTransaction();
    try {
        passos();
        // Asked again because the steps include the caller's callback, which may have ended the
        // transaction itself.
        if (base.InTransaction()) base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        // Runs after the rollback, so the recovery finds the database as it was before the steps.
        // The caller then receives the exception that stopped them.
        recupera();
        throw;
    }
    // Reached only after the commit: the cached changes are dropped once the database holds them.
    // After a failure they remain pending.
    tabela.CommitUpdates();
}

} // namespace

// Post moves the edited record into the cache, ApplyUpdates sends the cache to the database, and
// the callback runs last. An exception from the callback therefore undoes the save as well.
void GravarEmTransacao(db::Query &tabela, const std::function<void(std::uint8_t)> &onCommit,
                       const std::function<void()> &altera) {
    emTransacao(
        tabela,
        [&] {
            tabela.Post();
            tabela.ApplyUpdates();
            if (onCommit) onCommit(0);
        },
        altera);
}

void ExcluirEmTransacao(db::Query &tabela, const std::function<void(std::uint8_t)> &onCommit,
                        const std::function<void()> &cancela) {
    emTransacao(
        tabela,
        [&] {
            // With cached updates the deletion is only noted in the cache; the next step carries
            // it to the database.
            tabela.Delete();
            tabela.ApplyUpdates();
            if (onCommit) onCommit(1);
        },
        cancela);
}

bool EmEdicao(const db::Query *tabela) { return tabela && tabela->IsEditOrInsert(); }

// The query must not be null here, unlike in EmEdicao. Without cached updates the answer is false
// even when the current record was changed.
bool TemAlteracoes(const db::Query *tabela) {
    return tabela->CachedUpdates() && (tabela->UpdatesPending() || RegistroAlterado(tabela));
}

ui::TSpeedButton *BotaoEditor(ui::Form *form, ui::TToolBar *bar, const QString &name, const QString &caption,
                              const QString &hint, int width) {
    auto *b = new ui::TSpeedButton(form); // the form frees it
    b->SetName(name);
    b->SetParent(bar);
    b->SetFlat(true);
    b->SetCaption(caption);
    b->SetHint(hint);
    b->SetWidth(width);
    b->SetFontBold(true);
    b->SetFontColor(QColor(0, 0, 128));
    return b;
}

// Gives null while the library's data module does not exist, so callers must accept a missing
// dispatcher.
ui::TsiLangDispatcher *DispatcherPrincipal() {
    return DataModule_Library ? DataModule_Library->siLangDispatcher_Main : nullptr;
}

} // namespace detalhe
} // namespace kf::foundation
