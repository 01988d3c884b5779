/*
 * Builds the controls, pages, editable queries and grids that the bank forms are made of, so that
 * each form passes only names, places, captions and SQL. Everything created here is handed to an
 * owner component, which frees it; the returned pointers are for use, not for deletion. An
 * editable query comes back with its update object and data source already joined, and that source
 * is what the edits and the grid are bound to. A detail query is then pointed at a bank by closing
 * it, setting its code and opening it again.
 */
#include "payables/banks/Controles.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"

// foundation
#include "foundation/C_EntryGrid2.h"

namespace kf::payables {

ui::TLabel *Rotulo(ui::Component *owner, ui::WinControl *parent, const char *name, const QString &caption, int left,
                   int top) {
    auto *l = Coloca<ui::TLabel>(owner, parent, name, left, top, 140, 13);
    l->SetCaption(caption);
    return l;
}

ui::TPageControl *Paginas(ui::Component *owner, ui::WinControl *parent, const char *name) {
    auto *p = new ui::TPageControl(owner); // the owner frees it
    p->SetName(QLatin1String(name));
    p->SetParent(parent);
    p->SetAlign(ui::TAlign::alClient);
    return p;
}

ui::TTabSheet *Pagina(ui::Component *owner, ui::TPageControl *paginas, const char *name, const char *caption) {
    auto *p = new ui::TTabSheet(owner); // the owner frees it
    p->SetName(QLatin1String(name));
    // A sheet joins its control through SetPageControl, not through SetParent as the other
    // controls here do.
    p->SetPageControl(paginas);
    p->SetCaption(QString::fromUtf8(caption));
    return p;
}

ui::TDBEdit *EditDados(ui::Component *owner, ui::WinControl *parent, const char *name, db::DataSource *source,
                       const char *field, int left, int top, int width) {
    auto *e = Coloca<ui::TDBEdit>(owner, parent, name, left, top, width, 21);
    e->SetDataSource(source);
    e->SetDataField(QLatin1String(field));
    return e;
}

ui::TSpeedButton *Botao(ui::Component *owner, ui::WinControl *parent, const char *name, const QString &caption,
                        int left, int top, int width) {
    auto *b = Coloca<ui::TSpeedButton>(owner, parent, name, left, top, width, 25);
    b->SetCaption(caption);
    return b;
}

namespace {
// Appends to the list without clearing it, one entry per SQL line. The literals are read as UTF-8
// so that accented letters in aliases or texts survive.
void linhas(db::StringList &destino, std::initializer_list<const char *> texto) {
    for (const char *l : texto) destino.Add(QString::fromUtf8(l));
}
} // namespace

ConsultaEditavel CriaConsultaEditavel(ui::Component *owner, const char *nome, std::initializer_list<const char *> sql,
                                      std::initializer_list<const char *> insert,
                                      std::initializer_list<const char *> modify,
                                      std::initializer_list<const char *> remove) {
    ConsultaEditavel c{new db::Query(owner), new db::UpdateSQL(owner), new db::DataSource(owner)}; // owner frees them
    c.query->SetName(QLatin1String(nome));
    c.query->SetDatabaseName(db::kQueryDatabase);
    linhas(c.query->SQL, sql);
    linhas(c.update->InsertSQL, insert);
    linhas(c.update->ModifySQL, modify);
    linhas(c.update->DeleteSQL, remove);
    // With cached updates a posted row stays in memory until ApplyUpdates, which then runs the
    // insert, modify or delete statements of the update object.
    c.query->SetCachedUpdates(true);
    c.query->SetUpdateObject(c.update);
    c.source->SetDataSet(c.query);
    return c;
}

ui::TDBGrid *GradeLeitura(ui::Component *owner, ui::WinControl *parent, const char *name, db::DataSource *source,
                          std::initializer_list<ColunaGrade> colunas) {
    auto *g = new ui::TDBGrid(owner); // the owner frees it
    g->SetName(QLatin1String(name));
    g->SetParent(parent);
    g->SetDataSource(source);
    for (const ColunaGrade &c : colunas) g->AddColumn(QLatin1String(c.campo), QString::fromUtf8(c.titulo), c.largura);
    g->ApplyColumns();
    g->SetOptions(ui::dgTitles | ui::dgIndicator | ui::dgColumnResize | ui::dgColLines | ui::dgRowLines | ui::dgTabs |
                  ui::dgRowSelect | ui::dgAlwaysShowSelection);
    g->SetReadOnly(true);
    // This is only a default: a form may assign its own OnTitleClick afterwards, as the bank list
    // does.
    g->OnTitleClick = [g](ui::GridColumn &coluna) {
        // The captured pointer is const inside the lambda, so a plain local copy is passed on.
        ui::TDBGrid *grade = g;
        foundation::OrdenaGridPorColuna(grade, coluna);
    };
    return g;
}

void ReabreDoBanco(db::Query &detalhe, const db::DataSet &banco) {
    // The query is closed first because a new parameter value only takes effect on the next
    // opening.
    detalhe.Close();
    detalhe.ParamByName(QStringLiteral("CODIGO_BANCO"))
        .SetValue(banco.FieldByName(QStringLiteral("CODIGO_BANCO")).AsVariant());
    detalhe.Open();
}

bool EmEdicao(const db::DataSet &ds) { return ds.IsEditOrInsert(); }

} // namespace kf::payables
