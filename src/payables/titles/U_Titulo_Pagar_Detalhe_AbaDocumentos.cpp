// The title editor's read-only tabs about its linked documents: the purchase invoices (for an
// advance: its totals and the titles it settled), the advances that paid the title, the currency
// conversion, the cancellations of electronic payments and of settlements, the approval history, and
// the occurrence remark's viewer.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/ui/Menus.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Historico.h"
#include "payables/titles/U_Titulo_Pagar_Ocorrencia.h"

namespace kf::payables {

namespace {

// Builds the document tabs from small helpers that pair a query with its data source and place
// read-only grids and labelled values on it. Creation comes first, then the wiring of events, and
// after that the reopening methods load the tabs for the title that is current in MainTable. Those
// methods follow one pattern: close the query, give it the title's key, open it again. The
// after-open handlers set the display formats, and some results also decide whether a tab is
// shown. The invoices tab has two layouts, one for ordinary titles and one for advances, switched
// by a single method.
db::Query *consulta(ui::Component *owner, void (*monta)(db::Query &), db::DataSource **fonte, const char *nomeFonte) {
    auto *q = new db::Query(owner); // the form frees it
    monta(*q);
    // A query read only by code passes a null pointer and gets no data source, as Q_Conversao and
    // Q_Parametros do.
    if (fonte) {
        *fonte = new db::DataSource(owner);
        (*fonte)->setObjectName(QLatin1String(nomeFonte));
        (*fonte)->SetDataSet(q);
    }
    return q;
}

ui::TDBGrid *grade(ui::Component *owner, ui::WinControl *parent, const char *nome, db::DataSource *fonte,
                   std::initializer_list<ColunaGrade> colunas, int left, int top, int width, int height) {
    auto *g = Coloca<ui::TDBGrid>(owner, parent, nome, left, top, width, height);
    g->SetDataSource(fonte);
    g->SetReadOnly(true);
    // The row selection is added to the options the grid already has, so its defaults stay on.
    g->SetOptions(g->Options() | ui::dgRowSelect);
    for (const ColunaGrade &c : colunas) g->AddColumn(QLatin1String(c.campo), QString::fromUtf8(c.titulo), c.largura);
    // Called once all the columns have been added, so that the whole set takes effect together.
    g->ApplyColumns();
    return g;
}

// Fields that the dataset does not have are skipped, so one handler can serve datasets with
// different columns. The field objects are looked up again on each call, which is why the handlers
// run after every open.
void formato(db::DataSet *ds, std::initializer_list<const char *> campos, const char *mascara) {
    for (const char *c : campos)
        if (db::Field *f = ds->FindField(QLatin1String(c))) f->SetDisplayFormat(QLatin1String(mascara));
}

// Places a caption and, 16 pixels below it, the bound value. Both names are built from one stem:
// Saldo gives Label_Saldo and DBText_Saldo, so the stem must be unique in the form.
ui::TDBText *valorRotulado(ui::Component *owner, ui::WinControl *parent, const char *nome, const char *rotulo,
                           db::DataSource *fonte, const char *campo, int left, int top) {
    Rotulo(owner, parent, (std::string("Label_") + nome).c_str(), QString::fromUtf8(rotulo), left, top);
    auto *t = Coloca<ui::TDBText>(owner, parent, (std::string("DBText_") + nome).c_str(), left, top + 16, 110, 17);
    t->SetDataSource(fonte);
    t->SetDataField(QLatin1String(campo));
    return t;
}

// Height of the invoices box in the advance layout. Under the 52 pixel totals panel it ends at 52
// + 132 = 184, and the settlements box starts 4 pixels lower, at 188.
constexpr int kAlturaNotaAdiantamento = 132;
// Height shared by both layouts of the tab. The ordinary one gives all of it to the invoices box.
constexpr int kAlturaAba = 400;

} // namespace

// The queries come first because the grids and values below receive the data source pointers as
// they are at that moment; a control built earlier would be bound to nothing.
void TF_Titulo_Pagar_Detalhe::createDocumentos() {
    Q_NotaEntrada = consulta(this, MontaQ_NotaEntrada, &DS_NotaEntrada, "DS_NotaEntrada");
    Q_Total = consulta(this, MontaQ_Total, &DS_Total, "DS_Total");
    Q_TipoBaixa = consulta(this, MontaQ_TipoBaixa, &DS_TipoBaixa, "DS_TipoBaixa");
    Q_TitulosAdiantamento =
        consulta(this, MontaQ_TitulosAdiantamento, &DS_TitulosAdiantamento, "DS_TitulosAdiantamento");
    Q_Conversao = consulta(this, MontaQ_Conversao, nullptr, nullptr);
    Q_ConversaoOrigem = consulta(this, MontaQ_ConversaoOrigem, &DS_ConversaoOrigem, "DS_ConversaoOrigem");
    Q_ConversaoDestino = consulta(this, MontaQ_ConversaoDestino, &DS_ConversaoDestino, "DS_ConversaoDestino");
    Q_HistoricoCancelamentoPagFor = consulta(this, MontaQ_HistoricoCancelamentoPagFor, &DS_HistoricoCancelamentoPagFor,
                                             "DS_HistoricoCancelamentoPagFor");
    Q_HistoricoCancelamento =
        consulta(this, MontaQ_HistoricoCancelamento, &DS_HistoricoCancelamento, "DS_HistoricoCancelamento");
    Q_Parametros = consulta(this, MontaQ_Parametros, nullptr, nullptr);
    Q_HistoricoAprovacao = consulta(this, MontaQ_HistoricoAprovacao, &DS_HistoricoAprovacao, "DS_HistoricoAprovacao");

    // "Nota Entrada" / "Compensação"
    ui::TTabSheet *p = TabSheet6;
    Panel_Total = Coloca<ui::TPanel>(this, p, "Panel_Total", 0, 0, 1000, 52);
    valorRotulado(this, Panel_Total, "ValorAdiantamento", "Valor Título", DS_Total, "VALOR_ADIANTAMENTO", 8, 4);
    valorRotulado(this, Panel_Total, "Compensado", "Compensado", DS_Total, "T_COMPENSADO", 140, 4);
    valorRotulado(this, Panel_Total, "Ressarcido", "Ressarcido", DS_Total, "T_RESARCIDO", 272, 4);
    valorRotulado(this, Panel_Total, "Saldo", "Saldo", DS_Total, "SALDO", 404, 4);
    // Placed at the top like Panel_Total, over the full height. The two would overlap, so
    // AjustaAbaNotaEntrada must run before the tab is seen.
    GroupBox_NotaEntrada = Coloca<ui::TPanel>(this, p, "GroupBox_NotaEntrada", 0, 0, 1000, kAlturaAba);
    SpeedButton6 = Botao(this, GroupBox_NotaEntrada, "SpeedButton6", QStringLiteral("&Vencimentos"), 8, 4, 90);
    B_AnexosNotaEntrada =
        Botao(this, GroupBox_NotaEntrada, "B_AnexosNotaEntrada", QStringLiteral(" &Anexos"), 104, 4, 90);
    dbg_NotaEntrada = grade(this, GroupBox_NotaEntrada, "dbg_NotaEntrada", DS_NotaEntrada,
                            {{"NOTA_ENTRADA", "Nota Entrada", 80},
                             {"ESPECIE", "Espécie", 50},
                             {"SERIE", "Série", 40},
                             {"DATA_ENTRADA", "Data Entrada", 80},
                             {"DATA_EMISSAO", "Data Emissão", 80},
                             {"DESC_CATEGORIA", "Categoria", 150},
                             {"VALOR_TOTAL", "Valor Total", 90},
                             {"VALOR_PAGO", "Valor Pago", 90},
                             {"ADIANTAMENTO", "Valor Adiantamento", 110},
                             {"ORDEM_COMPRA", "Ordem Compra", 180}},
                            8, 32, 980, kAlturaAba - 36);
    PopupMenu_NotaEntrada = new ui::TPopupMenu(this); // the form frees it
    PopupMenu_NotaEntrada->SetName(QStringLiteral("PopupMenu_NotaEntrada"));
    // Alt+V opens the due dates from the grid's menu, through the same path as the button.
    Vencimentos1 = PopupMenu_NotaEntrada->AddItem(QStringLiteral("Vencimentos1"), QStringLiteral("&Vencimentos"),
                                                  ui::ShortCut(ui::Word('V'), ui::ssAlt));
    dbg_NotaEntrada->SetPopupMenu(PopupMenu_NotaEntrada);
    // These bounds equal what AjustaAbaNotaEntrada works out for an advance: top 188 and height
    // 400 - 188 = 212. A change to one needs the same change in the other.
    GroupBox_TipoBaixa = Coloca<ui::TPanel>(this, p, "GroupBox_TipoBaixa", 0, 188, 1000, 212);
    GroupBox_TipoBaixa->SetCaption(QStringLiteral("Tipo Baixa"));
    dbg_TipoBaixa = grade(this, GroupBox_TipoBaixa, "dbg_TipoBaixa", DS_TipoBaixa,
                          {{"CHAVE", "Chave", 70},
                           {"NUMERO_TITULO", "Número", 110},
                           {"FORNECEDOR", "Fornecedor", 300},
                           {"DATA_BAIXA", "Data Baixa", 90},
                           {"VALOR_PAGO", "Valor Pago", 100}},
                          8, 20, 980, 184);

    // "Títulos de Adiantamento"
    dbg_TitulosAdiantamento = grade(this, tabTitulosAdiantamento, "dbg_TitulosAdiantamento", DS_TitulosAdiantamento,
                                    {{"CHAVE", "Chave", 70},
                                     {"NUMERO_TITULO", "Número Título", 110},
                                     {"VALOR", "Valor Título", 100},
                                     {"DATA_BAIXA", "Data Baixa", 90},
                                     {"FORNECEDOR", "Fornecedor", 300},
                                     {"VALOR_PAGO", "Valor Pago", 100}},
                                    8, 8, 980, 340);
    Label_TotalPago = Rotulo(this, tabTitulosAdiantamento, "Label_TotalPago", QStringLiteral("Total Pago"), 760, 356);
    auto *total = Coloca<ui::TDBText>(this, tabTitulosAdiantamento, "DBText_TotalPago", 860, 356, 110, 17);
    total->SetDataSource(DS_TitulosAdiantamento);
    // The total is a column of the query's own rows, so the text shows the value from the current
    // row and nothing is added up here.
    total->SetDataField(QStringLiteral("TOTAL_PAGO"));
    total->SetAlignment(ui::TAlignment::taRightJustify);

    // "Conversão": the current destination's conversion, date and value above both grids
    Panel_Conversao = Coloca<ui::TPanel>(this, tbs_Conversao, "Panel_Conversao", 0, 0, 1000, 44);
    valorRotulado(this, Panel_Conversao, "Conversao", "Conversão", DS_ConversaoDestino, "CONVERSAO", 8, 4);
    valorRotulado(this, Panel_Conversao, "DataConversao", "Data", DS_ConversaoDestino, "DATA", 140, 4);
    valorRotulado(this, Panel_Conversao, "ValorConversao", "Valor", DS_ConversaoDestino, "VALOR", 272, 4);
    // Origin and destination show the same columns, so both grids take this one list. It has to
    // stay a named local: its elements live as long as it does, and grade only receives a view of
    // them.
    const std::initializer_list<ColunaGrade> colunasConversao = {
        {"LOCAL", "Local", 45},
        {"EMPRESA", "Empresa", 55},
        {"CHAVE", "Chave", 60},
        {"ESP", "Esp", 40},
        {"NUMERO_TITULO", "Número Título", 110},
        {"EMISSAO", "Emissão", 80},
        {"VENCIMENTO", "Vencimento", 80},
        {"VALOR", "Valor", 100},
    };
    Rotulo(this, tbs_Conversao, "Label_Origem", QStringLiteral("Origem"), 8, 48);
    dbg_Origem = grade(this, tbs_Conversao, "dbg_Origem", DS_ConversaoOrigem, colunasConversao, 8, 64, 980, 140);
    Rotulo(this, tbs_Conversao, "Label_Destino", QStringLiteral("Destino"), 8, 210);
    dbg_Destino = grade(this, tbs_Conversao, "dbg_Destino", DS_ConversaoDestino, colunasConversao, 8, 226, 980, 140);

    dbg_CancelamentoPagFor = grade(this, TabSheet7, "dbg_CancelamentoPagFor", DS_HistoricoCancelamentoPagFor,
                                   {{"CHAVE", "Chave", 60},
                                    {"NUMERO_PAGAMENTO", "Número Pagamento", 110},
                                    {"DATA_PAGAMENTO", "Data Pagamento", 100},
                                    {"MODALIDADE", "Modalidade", 80},
                                    {"RETORNO", "Retorno", 90},
                                    {"DATA_BAIXA", "Data Baixa", 90},
                                    {"USUARIO", "Usuário", 100},
                                    {"DATA", "Data", 120}},
                                   8, 8, 980, 370);
    dbg_CancelamentoBaixa = grade(this, tbHistoricoCancelamentoBaixa, "dbg_CancelamentoBaixa", DS_HistoricoCancelamento,
                                  {{"DATA_CRIACAO", "Cancelamento", 130},
                                   {"USUARIO", "Usuário", 120},
                                   {"DATA", "Baixa", 100},
                                   {"VALOR", "Valor", 110}},
                                  8, 8, 980, 370);
    dbg_HistoricoAprovacao =
        grade(this, tbsHistoricoAprovacao, "dbg_HistoricoAprovacao", DS_HistoricoAprovacao,
              {{"TIPO", "Tipo", 150}, {"USUARIO", "Usuário", 150}, {"DATA", "Data", 130}}, 8, 8, 980, 370);
    // Starts in the ordinary layout, with the two advance panels hidden.
    AjustaAbaNotaEntrada(false);
}

// Runs after createDocumentos, and DBGrid4 must exist by then too. Handlers that only set formats
// are called without an object and capture nothing; the others work on the form's members.
void TF_Titulo_Pagar_Detalhe::wireDocumentos() {
    Q_NotaEntrada->BeforeOpen = [this](db::DataSet *d) { Q_NotaEntradaBeforeOpen(d); };
    Q_NotaEntrada->AfterOpen = [this](db::DataSet *d) { Q_NotaEntradaAfterOpen(d); };
    Q_NotaEntrada->AfterScroll = [this](db::DataSet *d) { Q_NotaEntradaAfterScroll(d); };
    SpeedButton6->OnClick = [this](ui::TObject *s) { SpeedButton6Click(s); };
    Vencimentos1->OnClick = [this](ui::TObject *s) { Vencimentos1Click(s); };
    B_AnexosNotaEntrada->OnClick = [this](ui::TObject *s) { B_AnexosNotaEntradaClick(s); };
    Q_Total->AfterOpen = [](db::DataSet *d) { Q_TotalAfterOpen(d); };
    Q_HistoricoAprovacao->AfterOpen = [](db::DataSet *d) { Q_TotalAfterOpen(d); };
    Q_TipoBaixa->AfterOpen = [](db::DataSet *d) { Q_TipoBaixaAfterOpen(d); };
    Q_TitulosAdiantamento->AfterOpen = [](db::DataSet *d) { Q_TitulosAdiantamentoAfterOpen(d); };
    Q_ConversaoOrigem->AfterOpen = [](db::DataSet *d) { Q_ConversaoOrigemAfterOpen(d); };
    Q_ConversaoDestino->AfterOpen = [](db::DataSet *d) { Q_ConversaoDestinoAfterOpen(d); };
    Q_HistoricoCancelamento->AfterOpen = [](db::DataSet *d) { Q_HistoricoCancelamentoAfterOpen(d); };
    // The grid hands over a background and a text colour by reference. The handler changes only
    // the text colour, so the background stays as the grid chose it.
    dbg_Origem->RowColor() = [this](int row, db::DataSet &d, QColor &f, QColor &t) {
        dbg_OrigemDrawColumnCell(row, d, f, t);
    };
    dbg_Destino->RowColor() = [this](int row, db::DataSet &d, QColor &f, QColor &t) {
        dbg_DestinoDrawColumnCell(row, d, f, t);
    };
    for (ui::TDBGrid *g : {dbg_Origem, dbg_Destino}) {
        g->engine().SetRowColorPaintsSelection(true);
        // Boldness depends on the row's key and the open title alone: the focus argument is fixed
        // at false, so a row does not change weight as the focus moves. The text colour, in
        // contrast, is worked out with the real focus.
        g->RowBold() = [this](int row, db::DataSet &d) {
            return EstiloConversao(d.valueAt(row, d.FieldByName(QStringLiteral("CHAVE")).Index()),
                                   MainTable ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()
                                             : QVariant(),
                                   false)
                .negrito;
        };
    }
    DBGrid4->OnCellClick = [this](int coluna) { DBGrid4CellClick(coluna); };
}

// Switches the tab between the two layouts. For an advance, with the panel 52 high, the invoices
// box sits at 52 with height 132 and its grid gets 132 - 36 = 96. For an ordinary title the box
// starts at 0 with height 400 and the grid gets 364.
void TF_Titulo_Pagar_Detalhe::AjustaAbaNotaEntrada(bool adiantamento) {
    Panel_Total->SetVisible(adiantamento);
    GroupBox_TipoBaixa->SetVisible(adiantamento);
    const int topo = adiantamento ? Panel_Total->Height() : 0;
    const int altura = adiantamento ? kAlturaNotaAdiantamento : kAlturaAba;
    GroupBox_NotaEntrada->SetBounds(0, topo, 1000, altura);
    dbg_NotaEntrada->SetBounds(8, 32, 980, altura - 36);
    // The settlements box is placed only when it is visible. With its top at 52 + 132 + 4 = 188 it
    // is 212 high, and its grid gets 212 - 28 = 184.
    if (adiantamento) {
        const int tipo = topo + altura + 4;
        GroupBox_TipoBaixa->SetBounds(0, tipo, 1000, kAlturaAba - tipo);
        dbg_TipoBaixa->SetBounds(8, 20, 980, kAlturaAba - tipo - 28);
    }
    TabSheet6->SetCaption(adiantamento ? QString::fromUtf8("Compensação") : QStringLiteral("Nota Entrada"));
}

// The key is supplied at the moment of opening, so whoever opens this query gets the invoices of
// the title that is current then, with no parameter to remember.
void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaBeforeOpen(db::DataSet *) {
    Q_NotaEntrada->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterOpen(db::DataSet *DataSet) {
    formato(DataSet, {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}, ",0.00");
    // Called directly so that the attachments button is right after each open, also when the
    // result is empty, without relying on a scroll event.
    Q_NotaEntradaAfterScroll(DataSet);
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterScroll(db::DataSet *DataSet) {
    // The button needs a current invoice. Active comes first, so a closed dataset disables it
    // without being asked for rows.
    B_AnexosNotaEntrada->SetEnabled(DataSet->Active() && !DataSet->IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click(ui::TObject *) {
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
    const QVariant nota = Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    // A row may carry no invoice key. Null and values below 1 are ignored, and the due dates
    // dialog is not created for them.
    if (nota.isNull() || nota.toDouble() < 1) return;
    MostraVencimentosNotaEntrada(nota);
}

void TF_Titulo_Pagar_Detalhe::Vencimentos1Click(ui::TObject *Sender) {
    // The menu item has no state of its own here; it follows the button, so disabling the button
    // also blocks Alt+V.
    if (SpeedButton6->Enabled()) SpeedButton6Click(Sender);
}

void TF_Titulo_Pagar_Detalhe::Q_TotalAfterOpen(db::DataSet *DataSet) {
    formato(DataSet, {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"}, "##,###,##0.00");
}

void TF_Titulo_Pagar_Detalhe::Q_TipoBaixaAfterOpen(db::DataSet *DataSet) { formato(DataSet, {"VALOR_PAGO"}, ",0.00"); }

void TF_Titulo_Pagar_Detalhe::Q_TitulosAdiantamentoAfterOpen(db::DataSet *DataSet) {
    // The part after the semicolon is the format for negative values: 1234.5 is shown as 1,234.50
    // and -1234.5 as -1,234.50, with the separators of the locale in use.
    formato(DataSet, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, ",0.00;-,0.00");
}

void TF_Titulo_Pagar_Detalhe::Q_ConversaoOrigemAfterOpen(db::DataSet *DataSet) {
    formato(DataSet, {"VALOR"}, ",0.00;-,0.00");
}
void TF_Titulo_Pagar_Detalhe::Q_ConversaoDestinoAfterOpen(db::DataSet *DataSet) {
    formato(DataSet, {"VALOR"}, ",0.00;-,0.00");
}

// Takes the key from the row being painted, not from the current record, because the grid paints
// many rows while the dataset stays on one.
void TF_Titulo_Pagar_Detalhe::dbg_OrigemDrawColumnCell(int row, db::DataSet &DataSet, QColor &, QColor &text) {
    text = EstiloConversao(DataSet.valueAt(row, DataSet.FieldByName(QStringLiteral("CHAVE")).Index()),
                           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value(),
                           DataSet.RecNo() == row + 1 && dbg_Origem->Focused())
               .texto;
}

// Same rule as for the origin grid, but with this grid's own focus, so the current row is treated
// as selected in at most one of the two.
void TF_Titulo_Pagar_Detalhe::dbg_DestinoDrawColumnCell(int row, db::DataSet &DataSet, QColor &, QColor &text) {
    text = EstiloConversao(DataSet.valueAt(row, DataSet.FieldByName(QStringLiteral("CHAVE")).Index()),
                           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value(),
                           DataSet.RecNo() == row + 1 && dbg_Destino->Focused())
               .texto;
}

void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(int Column) {
    db::Query &q = *Q_HistoricoOcorrencia;
    // The tests go from the cell to the data: a click outside column index 4, a closed or empty
    // history, or a row with nothing in OBSERVACAO_MOSTRAR opens no viewer. The field is read last
    // because it needs an open query with a row.
    if (Column != 4 || !q.Active() || q.IsEmpty() ||
        q.FieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).AsString().isEmpty())
        return;
    auto *viewer = ui::CreateForm<TF_Titulo_Pagar_Ocorrencia>(this);
    // Frees the viewer on every way out, also when ShowModal throws.
    struct Libera {
        ui::Component *form;
        ~Libera() { ui::Free(form); }
    } libera{viewer};
    // The whole remark: the grid's column shows its first 250 characters only.
    const QString observacao = q.FieldByName(QStringLiteral("OBSERVACAO")).AsString();
    const QString antes = viewer->Memo1->Text();
    // Text already in the memo is kept and the remark goes on a new line after it; an empty memo
    // gets the remark alone, with no blank first line.
    viewer->Memo1->SetText(antes.isEmpty() ? observacao : antes + QLatin1Char('\n') + observacao);
    viewer->ShowModal();
    // Only a dataset at rest is put into edit; one already in edit or insert keeps its state and
    // its pending changes.
    if (q.State() == db::DataSetState::Browse) q.Edit();
}

// The totals are loaded only through this call, for the current title. AfterOpen sets the formats
// during Open, which is why the controls are notified once more afterwards.
void TF_Titulo_Pagar_Detalhe::ReabreQ_Total() {
    Q_Total->Close();
    Q_Total->ParamByName(QStringLiteral("Chave"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Total->Open();
    DS_Total->notify(db::DataSource::Event::DataSetChanged, nullptr); // shown again with the formats
}

void TF_Titulo_Pagar_Detalhe::ReabreNotasEntrada() {
    // Open alone would not refresh a query that is already open. The key is set in BeforeOpen, so
    // nothing else is needed here.
    Q_NotaEntrada->Close();
    Q_NotaEntrada->Open();
}

// Loads both grids of the invoices tab for the current title. The settlements query has no
// before-open handler, so its key is given here.
void TF_Titulo_Pagar_Detalhe::AbreDocumentosTitulo() {
    ReabreNotasEntrada();
    Q_TipoBaixa->Close();
    Q_TipoBaixa->ParamByName(QStringLiteral("CHAVE"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_TipoBaixa->Open();
}

// Answers whether there are rows by loading them, and leaves the query open, so the grid already
// shows the same result to the user.
bool TF_Titulo_Pagar_Detalhe::CancelamentosPagforTemLinhas() {
    Q_HistoricoCancelamentoPagFor->Close();
    Q_HistoricoCancelamentoPagFor->ParamByName(QStringLiteral("sequencial_titulo_pagar"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_HistoricoCancelamentoPagFor->Open();
    return !Q_HistoricoCancelamentoPagFor->IsEmpty();
}

// Besides returning the quantity, this reopens the approval history for the current title. A
// caller that needs only the number still moves that grid to new data.
double TF_Titulo_Pagar_Detalhe::QtdeAprovacaoFinanceira() {
    // The title's company, or every company for company 0 or none.
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa"))
        .SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_Parametros->Open();
    // The quantity is the first column of the first row; with no parameter row it is 0.
    const double qtde = Q_Parametros->IsEmpty() ? 0 : Q_Parametros->Fields(0).AsFloat();
    Q_HistoricoAprovacao->Close();
    Q_HistoricoAprovacao->ParamByName(QStringLiteral("sequencial_titulo_pagar"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_HistoricoAprovacao->Open();
    return qtde;
}

// Loads the conversion and advance tabs in dependency order: the title's key gives the
// conversion's number, and that number selects the rows of both conversion grids. Each tab is then
// shown or hidden according to what its query found.
void TF_Titulo_Pagar_Detalhe::PreparaConversaoEAdiantamentos() {
    const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    Q_Conversao->Close();
    Q_Conversao->ParamByName(QStringLiteral("SEQUENCIAL_TITULO")).SetValue(chave);
    Q_Conversao->Open();
    // 0 stands for a title without a conversion. Both queries are still opened with it, so rows
    // from the previously shown title do not stay in the grids.
    v_sequencial_conversao = Q_Conversao->IsEmpty() ? 0 : Q_Conversao->Fields(0).AsFloat();
    for (db::Query *q : {Q_ConversaoOrigem, Q_ConversaoDestino}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).SetAsFloat(v_sequencial_conversao);
        q->Open();
    }
    DS_ConversaoDestino->notify(db::DataSource::Event::DataSetChanged, nullptr); // the header with its formats
    // The destination rows alone decide whether the tab appears; origin rows without a destination
    // do not bring it up.
    tbs_Conversao->SetTabVisible(!Q_ConversaoDestino->IsEmpty());
    Q_TitulosAdiantamento->Close();
    Q_TitulosAdiantamento->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(chave);
    Q_TitulosAdiantamento->Open();
    DS_TitulosAdiantamento->notify(db::DataSource::Event::DataSetChanged, nullptr); // the total with its format
    // Tested after the reopening, so the tab follows the current title and disappears again when
    // the next one has no advances.
    tabTitulosAdiantamento->SetTabVisible(!Q_TitulosAdiantamento->IsEmpty());
}

// The parameter must be given before Open, and each call loads the cancellations again, so it has
// to be repeated when the title changes or a settlement is cancelled.
void TF_Titulo_Pagar_Detalhe::ReabreCancelamentoBaixa() {
    Q_HistoricoCancelamento->Close();
    Q_HistoricoCancelamento->ParamByName(QStringLiteral("sequencial_titulo"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_HistoricoCancelamento->Open();
}

// A query that has not been opened yet counts as no conversion. The answer belongs to the title
// for which PreparaConversaoEAdiantamentos last ran.
bool TF_Titulo_Pagar_Detalhe::ConversaoVazia() {
    return !Q_ConversaoDestino->Active() || Q_ConversaoDestino->IsEmpty();
}

} // namespace kf::payables
