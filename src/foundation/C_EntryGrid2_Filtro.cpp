// The list's filter, title order and one-row refresh.
#include "foundation/C_EntryGrid2.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

// this subsystem
#include "foundation/C_FiltroGlobal.h"
#include "foundation/C_PesquisaGlobal.h"

#include <algorithm>
#include <memory>

namespace kf::foundation {

// An item is quoted when it is empty or holds a blank, control character, comma or double quote,
// so that SplitCommaText gives the same list back. For example, the items NAME and AGE desc become
// NAME,"AGE desc"; without the quotes the second would come back as two items.
QString CommaText(const QStringList &items) {
    QStringList parts;
    for (const QString &item : items) {
        const bool quote = item.isEmpty() || std::any_of(item.begin(), item.end(), [](QChar c) {
                               return c.unicode() <= ' ' || c == QLatin1Char('"') || c == QLatin1Char(',');
                           });
        parts << (quote ? NomeCampoAspas(item) : item);
    }
    return parts.join(QLatin1Char(','));
}

// Each round of the loop reads one item, then skips blanks and at most one comma. Two commas in a
// row give an empty item, so A,,B yields three items.
QStringList SplitCommaText(const QString &text) {
    QStringList items;
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto blank = [&](qsizetype at) { return at < n && text[at].unicode() >= 1 && text[at].unicode() <= ' '; };
    while (blank(i)) ++i;
    while (i < n) {
        QString item;
        if (text[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    // Inside quotes a doubled quote stands for one quote character, while a single
                    // one ends the item.
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            const qsizetype from = i;
            while (i < n && text[i].unicode() > ' ' && text[i] != QLatin1Char(',')) ++i;
            item = text.mid(from, i - from);
        }
        items << item;
        while (blank(i)) ++i;
        if (i < n && text[i] == QLatin1Char(',')) {
            // A comma at the very end announces one more, empty item: "A," gives A and an empty
            // string. The loop would stop before adding it.
            if (i + 1 == n) items << QString();
            do ++i;
            while (blank(i));
        }
    }
    return items;
}

// Runs the filter form on the initial SQL, seeded with the last criterion and order, and puts the
// resulting command into the list query. With oculto set the form is not shown, yet the user's
// last criterion still applies beside condicaoExtra.
void TF_EntryGrid2::filtra(bool oculto, const QString &condicaoExtra) {
    const QString mantido = MainTableFiltro->SQL.Text();
    std::unique_ptr<TF_FiltroGlobal, void (*)(ui::Component *)> filtro(ui::CreateForm<TF_FiltroGlobal>(nullptr),
                                                                       ui::Free);
    filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    filtro->MemoWhere->SetText(ULTIMO_CRITERIO_Filtro);
    filtro->CONDICAO_EXTRA = condicaoExtra;
    filtro->ListFieldOrderSelect->SetItems(SplitCommaText(ULTIMO_ORDER_BY_Filtro));
    // In the hidden case a command that fails its trial run raises an abort here, before the list
    // query is closed or any remembered filter state changes.
    const QString comando = filtro->Filtro(MainTableFiltro, oculto);
    const std::vector<ValorParametro> parametros = filtro->ParametersValues;
    const QString criterio = filtro->MemoWhere->Text();
    const QString ordem = CommaText(filtro->ListFieldOrderSelect->Items());
    const QString extra = filtro->CONDICAO_EXTRA;
    // The results are copied out above because the memo and the list box belong to the form and go
    // with it.
    filtro.reset();

    // A cancelled dialog gives back the query's own text.
    if (comando.compare(mantido, Qt::CaseInsensitive) == 0) return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // Kept so that B_FiltroClick can pass it on: a condition set through AplicaFiltro stays in
    // force when the user later filters through the dialog.
    if (oculto) ULTIMA_CONDICAO_EXTRA = extra;
    ui::HourGlass ampulheta;
    MainTableFiltro->Close();
    MainTableFiltro->SQL.Clear();
    MainTableFiltro->SQL.Add(comando);
    // The values are set after the new SQL is in place, since the parameters are looked up by name
    // in that text.
    for (const ValorParametro &p : parametros) MainTableFiltro->ParamByName(p.nome).SetValue(p.valor, p.tipo);
    MainTableFiltro->Open();
}

void TF_EntryGrid2::B_FiltroClick(ui::TObject *) { filtra(false, ULTIMA_CONDICAO_EXTRA); }

void TF_EntryGrid2::AplicaFiltro(const QString &Condicao) { filtra(true, Condicao); }

namespace {

const QString kMarcaOrdem = QStringLiteral("/* Clausula ORDER BY */");

db::Query *queryDaGrade(ui::TDBGrid *grade) {
    return grade && grade->DataSource() ? dynamic_cast<db::Query *>(grade->DataSource()->DataSet()) : nullptr;
}

// Rewrites the query's order to the field and opens it; direction: " ASC ..." / " DESC ..." or empty.
void ordena(db::Query &query, const QString &campoAspas, const QString &direcao) {
    // TF_FiltroGlobal writes the same marker before its own order, so a title click replaces that
    // order and keeps the filter in front of it. Text without the marker is wrapped once, and from
    // then on only the part after the marker changes.
    const QString texto = query.SQL.Text();
    const qsizetype marca = texto.indexOf(kMarcaOrdem);
    query.SQL.SetText(marca >= 0 ? texto.left(marca)
                                 : QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X"));
    query.SQL.Add(kMarcaOrdem);
    query.SQL.Add(QStringLiteral("ORDER BY ") + campoAspas + direcao);
    query.Open();
    // A later filter dialog of the list starts with this order.
    if (auto *lista = dynamic_cast<TF_EntryGrid2 *>(query.parent()); lista && lista->MainTableFiltro == &query)
        lista->ULTIMO_ORDER_BY_Filtro = campoAspas;
}

} // namespace

void TF_EntryGrid2::OnCliqueTitulo(ui::TDBGrid &grade, const ui::GridColumn &Column) {
    ui::HourGlass ampulheta;
    db::Query *query = queryDaGrade(&grade);
    if (!query) return;
    const QString campo = NomeCampoAspas(Column.FieldName);
    const QString asc = QStringLiteral(" ASC /* ORDER ASC */");
    // The last direction is read from the SQL itself, so no separate state is needed. The filter
    // form writes its "order by" in lower case, which does not match here, so the first click
    // after it sorts ascending.
    const bool eraAscendente = query->SQL.Text().contains(QStringLiteral("ORDER BY ") + campo + asc);
    ordena(*query, campo, eraAscendente ? QStringLiteral(" DESC /* ORDER DESC */") : asc);
}

void OrdenaGridPorColuna(ui::TDBGrid *&Grid, const ui::GridColumn &Column) {
    ui::HourGlass ampulheta;
    db::Query *query = queryDaGrade(Grid);
    if (!query) return;
    ordena(*query, NomeCampoAspas(Column.FieldName), QString());
}

void TF_EntryGrid2::AtualizaValueFields(const QString &pChaveUnica) {
    db::UpdateSQL *atualizacao = MainTable->UpdateObject();
    const db::StringList modifica = atualizacao ? atualizacao->ModifySQL : db::StringList();
    // The destructor puts the saved ModifySQL back on each way out, including the early return and
    // an exception.
    struct Devolve {
        db::UpdateSQL *atualizacao;
        const db::StringList &modifica;
        ~Devolve() {
            if (atualizacao) atualizacao->ModifySQL = modifica;
        }
    } devolve{atualizacao, modifica};

    db::Query releitura;
    releitura.SetDatabaseName(db::kQueryDatabase);
    // The row is looked up in the initial SQL, not the filtered one, so it is found even when its
    // new values no longer meet the current filter.
    releitura.SQL.Add(QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" )"));
    releitura.SQL.Add(QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica"));
    for (int i = 0; i < releitura.ParamCount(); ++i) {
        db::Param &p = releitura.Params().Items(i);
        if (p.Name().compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) != 0) {
            // Parameters are matched by position: those of the initial SQL come first and the key
            // parameter, added in the WHERE line, comes last.
            const db::Param &origem = MainTable->Params().Items(i);
            p.SetValue(origem.Value(), origem.DataType());
        } else {
            const db::Field &chave = MainTable->FieldByName(pChaveUnica);
            p.SetValue(chave.AsVariant(), chave.DataType());
        }
    }
    releitura.Open();
    if (releitura.IsEmpty()) return;
    // The row takes the database's values through the cache without writing anything back.
    if (atualizacao) atualizacao->ModifySQL.SetText(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY"));
    MainTable->Edit();
    // Fields are paired by index, so both queries must return their columns in the same order.
    for (int i = 0; i < releitura.FieldCount(); ++i) MainTable->Fields(i).SetAsVariant(releitura.Fields(i).AsVariant());
    MainTable->ApplyUpdates();
    // Clears the pending change from the cache, so the refreshed values count as the row's
    // unmodified state.
    MainTable->CommitUpdates();
}

} // namespace kf::foundation
