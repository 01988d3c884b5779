// The title row brought back in line with the database after an occurrence changed the stored title.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/UpdateSQL.h"

namespace kf::payables {

// Copies the stored title over the row in MainTable and posts it without writing it back. The
// update object's modify statement is emptied for that time, and one closing step puts it back,
// reopens the split rows and sets the controls again. That step runs after success and after
// failure alike, so a failed reload cannot leave later saves without their statement. The title's
// key must be present in the current row, since the reload is made by it.
void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    db::Query &t = *MainTable;
    db::UpdateSQL *upd = t.UpdateObject();
    // Taken before anything can fail, because the closing step needs the original lines.
    const QStringList guardado = upd ? upd->ModifySQL.Lines() : QStringList();
    auto restaura = [&] {
        if (upd) upd->ModifySQL.Assign(guardado);
        ReabreCusto();
        Aplica({{CtlTitulo::Origem, Tri::Nao},
                {CtlTitulo::Empresa, Tri::Nao},
                {CtlTitulo::b_Empresa, Tri::Nao},
                {CtlTitulo::Especie, Tri::Nao},
                {CtlTitulo::b_Especie, Tri::Nao},
                {CtlTitulo::Numero, Tri::Nao},
                {CtlTitulo::VencimentoOriginal, Tri::Nao},
                {CtlTitulo::Vencimento, Tri::Nao},
                {CtlTitulo::Moeda, Tri::Nao},
                {CtlTitulo::b_Moeda, Tri::Nao},
                {CtlTitulo::Valor, Tri::Nao},
                {CtlTitulo::Fornecedor, Tri::Nao},
                {CtlTitulo::b_Fornecedor, Tri::Nao}});
        // Read after the reload, so the tab's visibility follows the origin now in the row.
        const QString origem = t.FieldByName(QStringLiteral("ORIGEM")).AsString();
        TabSheet6->SetTabVisible(origem == QLatin1String("M") || origem == QLatin1String("T") ||
                                 origem == QLatin1String("A"));
    };
    try {
        db::Query q;
        q.SetDatabaseName(db::kQueryDatabase);
        q.SQL.Assign({QStringLiteral("SELECT /*PRG #4043*/ T.*, E.CODIGO_ESPECIE,"),
                      QStringLiteral("       KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
                                     "TRUNC(SYSDATE)) VALOR_LIQUIDO,"),
                      QStringLiteral("       KOVRA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
                                     "TRUNC(SYSDATE)) VALOR_ATUALIZADO"),
                      QStringLiteral("  FROM KOVRA_FIN.ESPECIE_TITULO E, KOVRA_FIN.TITULO_PAGAR T"),
                      QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
                      QStringLiteral("   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO")});
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        q.Open();
        // If the title is no longer found, the row stays as it was and only the closing step runs.
        if (!q.IsEmpty()) {
            if (!emEdicao()) t.Edit();
            // The row is posted through its rules but not written: the title's stored row is what was
            // just read. (The modify statement is emptied rather than pointed at another table, so the
            // reload leaves nothing behind in the database.)
            if (upd) upd->ModifySQL.Clear();
            for (int i = 0; i < q.FieldCount(); ++i) {
                const db::Field &f = q.Fields(i);
                // Columns are matched by name, so those the title's query lacks or holds as
                // read-only are passed over.
                if (db::Field *destino = t.FindField(f.FieldName()); destino && !destino->ReadOnly())
                    destino->SetValue(f.Value());
            }
            t.Post();
            t.ApplyUpdates();
            // Ends the pending change, so the reloaded values become the row's baseline.
            t.CommitUpdates();
        }
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
}

} // namespace kf::payables
