#pragma once
// A payment-modality row in memory with every column of the record and of the editor's query, for
// the rules that work on the row alone.

#include "modality/ModalidadePagamento.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemoryDataset.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/UpdateSQL.h"

#include <QStringList>
#include <QVariantMap>

namespace kf::modality::testing {

inline db::FieldType TipoDoCampo(TipoColuna t) {
    switch (t) {
    case TipoColuna::Numero: return db::FieldType::Float;
    case TipoColuna::Data: return db::FieldType::Date;
    case TipoColuna::Hora: return db::FieldType::DateTime;
    case TipoColuna::Memo: return db::FieldType::Memo;
    case TipoColuna::Texto: break;
    }
    return db::FieldType::String;
}

// The stored row as the title editor's modality query reads it: the record's columns and those the
// query joins in, the typed line's four blocks cut from the line and the others empty.
inline QStringList SqlLinhaGravada(int idModalidade) {
    QStringList sql = {QStringLiteral("SELECT M.*")};
    for (const ColunaModalidade &c : ColunasCalculadas()) {
        const QString nome = QLatin1String(c.nome);
        if (nome.startsWith(QLatin1String("LINHA_DIGITAVEL_BLOCO"))) {
            const int bloco = nome.right(1).toInt();
            sql << QStringLiteral("     , SUBSTR(M.LINHA_DIGITAVEL_BOLETO, %1, 12) %2")
                       .arg(1 + 12 * (bloco - 1))
                       .arg(nome);
        } else {
            sql << QStringLiteral("     , CAST(NULL AS %1) %2")
                       .arg(c.tipo == TipoColuna::Numero ? QStringLiteral("NUMBER") : QStringLiteral("VARCHAR2(100)"),
                            nome);
        }
    }
    sql << QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M")
        << QStringLiteral(" WHERE M.ID_TITULO_PAGAR_MODALIDADE = %1").arg(idModalidade);
    return sql;
}

// The stored row opened as the title editor hands it to the modality editor: cached, with an update
// object without statements, so a post stays in the dataset. The caller owns the three objects.
inline void AbreLinhaGravada(int idModalidade, db::Query *&q, db::UpdateSQL *&upd, db::DataSource *&ds) {
    q = new db::Query;
    q->SetDatabaseName(db::kQueryDatabase);
    q->SQL.Assign(SqlLinhaGravada(idModalidade));
    q->SetCachedUpdates(true);
    upd = new db::UpdateSQL;
    q->SetUpdateObject(upd);
    ds = new db::DataSource;
    ds->SetDataSet(q);
    q->Open();
}

class LinhaModalidade {
public:
    LinhaModalidade() {
        for (auto lista : {ColunasModalidade(), ColunasCalculadas()})
            for (const ColunaModalidade &c : lista)
                dados.AddFieldDef(QLatin1String(c.nome), TipoDoCampo(c.tipo), c.tipo == TipoColuna::Texto ? 500 : 0);
        dados.Open();
    }
    // A new row with these values, in insert state.
    db::DataSet &nova(const QVariantMap &valores) {
        dados.Append();
        escreve(valores);
        return dados;
    }
    // A stored row with the first values, in edit state with the second.
    db::DataSet &editada(const QVariantMap &gravados, const QVariantMap &novos) {
        nova(gravados);
        dados.Post();
        dados.Edit();
        escreve(novos);
        return dados;
    }
    QVariant valor(const char *nome) const { return dados.FieldByName(QLatin1String(nome)).AsVariant(); }
    QString texto(const char *nome) const { return dados.FieldByName(QLatin1String(nome)).AsString(); }

    db::MemoryDataset dados;

private:
    void escreve(const QVariantMap &valores) {
        for (auto i = valores.begin(); i != valores.end(); ++i) dados.FieldByName(i.key()).SetValue(i.value());
    }
};

} // namespace kf::modality::testing
