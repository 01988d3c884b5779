#pragma once
// What the bank register's forms build the same way: a control placed on its parent, a caption
// beside an edit, a cached-updates query with its update statements and data source, and a read-only
// grid over it. Each form keeps its own positions and captions.

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

#include <QString>
#include <initializer_list>

namespace kf::payables {

// A control owned by owner, on parent, at its place.
template <class T>
T *Coloca(ui::Component *owner, ui::WinControl *parent, const char *name, int left, int top, int width, int height) {
    T *c = new T(owner); // the owner frees it
    c->SetName(QLatin1String(name));
    c->SetParent(parent);
    c->SetBounds(left, top, width, height);
    return c;
}

ui::TLabel *Rotulo(ui::Component *owner, ui::WinControl *parent, const char *name, const QString &caption, int left,
                   int top);
ui::TDBEdit *EditDados(ui::Component *owner, ui::WinControl *parent, const char *name, db::DataSource *source,
                       const char *field, int left, int top, int width);
// A page control owned by owner on parent, filling it; and a tab sheet of it with its caption.
ui::TPageControl *Paginas(ui::Component *owner, ui::WinControl *parent, const char *name);
ui::TTabSheet *Pagina(ui::Component *owner, ui::TPageControl *paginas, const char *name, const char *caption);
ui::TSpeedButton *Botao(ui::Component *owner, ui::WinControl *parent, const char *name, const QString &caption,
                        int left, int top, int width = 75);

// A query on "Data_Base" owned by owner, with cached updates through its own update object and a
// data source; the statements are line lists in the server's dialect.
struct ConsultaEditavel {
    db::Query *query;
    db::UpdateSQL *update;
    db::DataSource *source;
};
ConsultaEditavel CriaConsultaEditavel(ui::Component *owner, const char *nome, std::initializer_list<const char *> sql,
                                      std::initializer_list<const char *> insert,
                                      std::initializer_list<const char *> modify,
                                      std::initializer_list<const char *> remove);

struct ColunaGrade {
    const char *campo;
    const char *titulo;
    int largura;
};
// A read-only grid that selects whole rows and sorts by a clicked title.
ui::TDBGrid *GradeLeitura(ui::Component *owner, ui::WinControl *parent, const char *name, db::DataSource *source,
                          std::initializer_list<ColunaGrade> colunas);

// Reopens a detail query on the bank code of the bank row.
void ReabreDoBanco(db::Query &detalhe, const db::DataSet &banco);

// Whether a dataset is being inserted or edited.
bool EmEdicao(const db::DataSet &ds);

} // namespace kf::payables
