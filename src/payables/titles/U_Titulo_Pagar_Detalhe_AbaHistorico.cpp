// The title editor's payment history ("Histórico Pagamento"): the history grid with its row colours,
// the panels of totals by currency with their captions, and the history's print.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/report/Output.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"

// foundation
#include "foundation/RotinasBancoDados.h"
#include "foundation/U_Preview.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Historico.h"

namespace kf::payables {

namespace {

// Builds the title editor's payment history page and keeps it in step with the current title.
// createHistorico makes the queries, the grid and the panels, and wireHistorico then attaches the
// handlers to those objects, so it has to run second. ReabreHistoricoPagamento and AbreResumoMoeda
// bind the title's key and open the queries, whose AfterOpen handlers set the number formats and
// choose the source of "Em Aberto". PreparaLegendasMoeda sets captions, visible lines and
// positions from the title's currency. The print walks the same open history query and takes its
// national caption from the screen.
constexpr int kLinhaPainel = 20;
// The grid ends at 40 + 160 = 200, so the panels start 6 pixels below it; a taller grid needs a
// larger value here.
constexpr int kTopoPaineis = 206;
// The wide panel ends at 8 + 608 = 616, exactly where the quotation panel ends beside the narrow
// one (8 + 409 + 4 = 421, and 421 + 195 = 616).
constexpr int kLarguraNacional = 608, kLarguraNacionalEstreita = 409;

// A caption and the value beside it on a panel's line.
ui::TDBText *linhaValor(ui::Component *owner, ui::WinControl *painel, ui::TLabel *&rotulo, const char *nome,
                        const QString &legenda, int linha, db::DataSource *fonte, const char *campo,
                        int esquerda = 150) {
    rotulo = Rotulo(owner, painel, (std::string("Label_") + nome).c_str(), legenda, 8, 20 + linha * kLinhaPainel);
    // The default left of 150 gives a value 110 wide. Another left gives 90, so that 100 + 90 =
    // 190 still fits the quotation panel's 195.
    auto *valor = Coloca<ui::TDBText>(owner, painel, (std::string("DBText_") + nome).c_str(), esquerda,
                                      20 + linha * kLinhaPainel, esquerda == 150 ? 110 : 90, 17);
    valor->SetDataSource(fonte);
    valor->SetDataField(QLatin1String(campo));
    valor->SetAlignment(ui::TAlignment::taRightJustify);
    return valor;
}

} // namespace

// Defined in this file because the full type of RelatorioHistoricoPagamento is known here, which
// the smart pointer RB_Relatorio needs to destroy its report.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() = default;

// Creates and binds the components but opens no query. TabSheet3, DS_TituloPagar and b_imprimir
// are used here and must exist before the call.
void TF_Titulo_Pagar_Detalhe::createHistorico() {
    ui::TTabSheet *p = TabSheet3;
    Q_Baixa = new db::Query(this); // the form frees it
    MontaQ_Baixa(*Q_Baixa);
    DS_Baixa = new db::DataSource(this);
    DS_Baixa->setObjectName(QStringLiteral("DS_Baixa"));
    DS_Baixa->SetDataSet(Q_Baixa);
    Q_ConfigKovra = new db::Query(this);
    MontaQ_ConfigKovra(*Q_ConfigKovra);
    Q_Resumo = new db::Query(this);
    MontaQ_Resumo(*Q_Resumo);
    DS_Resumo = new db::DataSource(this);
    DS_Resumo->setObjectName(QStringLiteral("DS_Resumo"));
    DS_Resumo->SetDataSet(Q_Resumo);
    Q_LegendasMoeda = new db::Query(this);
    MontaQ_LegendasMoeda(*Q_LegendasMoeda);

    b_imprimir->SetHint(QString::fromUtf8("Imprime Histórico Pagamento"));
    DBGrid1 = Coloca<ui::TDBGrid>(this, p, "DBGrid1", 8, 40, 980, 160);
    DBGrid1->SetDataSource(DS_Baixa);
    DBGrid1->SetReadOnly(true);
    // Row selection is added to the options already set instead of replacing them.
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgRowSelect);
    const ColunaGrade colunas[] = {
        {"CONCILIADO", "Conc.", 36},           {"DATA", "Data", 74},
        {"CODIGO_TIPO_BAIXA", "Tipo", 40},     {"CIFRA", "Moeda", 44},
        {"VALOR_BRUTO", "Bruto", 80},          {"ACRESCIMOS", "Acréscimos", 76},
        {"DESCONTOS", "Descontos", 76},        {"VALOR_LIQUIDO", "Líquido", 80},
        {"VALOR_COTACAO", "Cotação", 70},      {"CODIGO_BANCO", "Banco", 44},
        {"CODIGO_AGENCIA", "Agência", 54},     {"NUMERO_CONTA", "Conta", 70},
        {"SITUACAO", "Situação", 120},         {"DOCUMENTO", "Documento", 140},
        {"OBSERVACAO", "Observações", 160},    {"USUARIO", "Usuário", 80},
        {"DATA_CRIACAO", "Data Criação", 120}, {"descricao_origem_lancamento", "Origem", 70},
    };
    // The titles hold accented letters and go through fromUtf8; the field names are plain ASCII.
    for (const ColunaGrade &c : colunas)
        DBGrid1->AddColumn(QLatin1String(c.campo), QString::fromUtf8(c.titulo), c.largura);
    DBGrid1->ApplyColumns();
    PopupMenu_Baixa = new ui::TPopupMenu(this); // the form frees it
    PopupMenu_Baixa->SetName(QStringLiteral("PopupMenu_Baixa"));
    MenuItem6 = PopupMenu_Baixa->AddItem(QStringLiteral("MenuItem6"), QStringLiteral("Imprime"),
                                         ui::ShortCut(ui::Word('P'), ui::ssCtrl));
    DBGrid1->SetPopupMenu(PopupMenu_Baixa);

    Panel_MoedaNacional = Coloca<ui::TPanel>(this, p, "Panel_MoedaNacional", 8, kTopoPaineis, kLarguraNacional, 150);
    Panel_MoedaNacional->SetCaption(QLatin1String(kMoedaNacional));
    // Receives the labels whose text stays fixed after creation. It is overwritten by each such
    // call, and the form owns the labels themselves.
    ui::TLabel *rotulo = nullptr;
    linhaValor(this, Panel_MoedaNacional, rotulo, "Original", QStringLiteral("Original"), 0, DS_TituloPagar,
               "VALOR_TITULO");
    linhaValor(this, Panel_MoedaNacional, rotulo, "Atualizado", QStringLiteral("Atualizado"), 1, DS_TituloPagar,
               "VALOR_ATUALIZADO");
    // The three "Liquidado" lines read Q_Resumo, and their labels are kept in members because
    // captions or visibility change later with the currency.
    DBText_Liquidado = linhaValor(this, Panel_MoedaNacional, Label_Liquidado, "Liquidado", QLatin1String(kLiquidado), 2,
                                  DS_Resumo, "VALOR_LIQUIDADO_N");
    DBText_Liquidado1 = linhaValor(this, Panel_MoedaNacional, Label_Liquidado1, "Liquidado1", QLatin1String(kLiquidado),
                                   3, DS_Resumo, "VALOR_LIQUIDADO1_E");
    DBText_Liquidado2 = linhaValor(this, Panel_MoedaNacional, Label_Liquidado2, "Liquidado2", QLatin1String(kLiquidado),
                                   4, DS_Resumo, "VALOR_LIQUIDADO2_E");
    DBText_EmAberto = linhaValor(this, Panel_MoedaNacional, Label_EmAberto, "EmAberto", QStringLiteral("Em Aberto"), 5,
                                 DS_TituloPagar, "VALOR_ATUALIZADO");

    // Lies over the right part of the wide national panel, from 421 to 616, until
    // MostraPaineisMoeda either narrows that panel or hides this one.
    Panel_Cotacao = Coloca<ui::TPanel>(this, p, "Panel_Cotacao", 421, kTopoPaineis, 195, 150);
    Panel_Cotacao->SetCaption(QString::fromUtf8("Cotação"));
    linhaValor(this, Panel_Cotacao, rotulo, "ValorCambio", QString::fromUtf8("Câmbio"), 0, DS_TituloPagar,
               "VALOR_CAMBIO", 100);
    linhaValor(this, Panel_Cotacao, rotulo, "CotacaoHoje", QStringLiteral("Hoje"), 1, DS_TituloPagar, "COTACAO_HOJE",
               100);
    // Created without a caption, since the text depends on the title's currency and is set in
    // PreparaLegendasMoeda.
    Panel_MoedaEstrangeira = Coloca<ui::TPanel>(this, p, "Panel_MoedaEstrangeira", 620, kTopoPaineis, 200, 150);
    linhaValor(this, Panel_MoedaEstrangeira, rotulo, "ValorTotal", QStringLiteral("Valor"), 0, DS_TituloPagar,
               "VALOR_TOTAL", 100);
    linhaValor(this, Panel_MoedaEstrangeira, rotulo, "AtualizadoDolar", QStringLiteral("Atualizado"), 1, DS_TituloPagar,
               "VALOR_ATUALIZADO_DOLAR", 100);
    linhaValor(this, Panel_MoedaEstrangeira, rotulo, "LiquidoDolar", QStringLiteral("Liquidado"), 2, DS_TituloPagar,
               "VALOR_LIQUIDO_DOLAR", 100);

    // The legend's colours are fixed here while the grid rows take theirs from EstiloBaixa, so the
    // two have to be changed together.
    Panel_Legenda = Coloca<ui::TPanel>(this, p, "Panel_Legenda", 828, kTopoPaineis, 160, 70);
    Panel_Legenda->SetCaption(QStringLiteral("Legenda"));
    Rotulo(this, Panel_Legenda, "Label_Liquidacao", QString::fromUtf8("Liquidação"), 8, 20)
        ->SetFontColor(QColor(Qt::black));
    Rotulo(this, Panel_Legenda, "Label_Estorno", QStringLiteral("Estorno"), 8, 40)->SetFontColor(QColor(Qt::red));
}

// Has to run before the queries are first opened, or that opening would pass without formats and
// without the right source for "Em Aberto".
void TF_Titulo_Pagar_Detalhe::wireHistorico() {
    Q_Baixa->AfterOpen = [this](db::DataSet *d) { Q_BaixaAfterOpen(d); };
    Q_Resumo->AfterOpen = [this](db::DataSet *d) { Q_ResumoAfterOpen(d); };
    DBGrid1->RowColor() = [this](int row, db::DataSet &d, QColor &fundo, QColor &texto) {
        DBGrid1DrawColumnCell(row, d, fundo, texto);
    };
    // DBGrid1DrawColumnCell also chooses the text colour of the selected row, so the row colours
    // have to reach the selection.
    DBGrid1->engine().SetRowColorPaintsSelection(true);
    b_imprimir->OnClick = [this](ui::TObject *s) { b_imprimirClick(s); };
    MenuItem6->OnClick = [this](ui::TObject *s) { MenuItem6Click(s); };
}

// Runs at each opening of the history, including the one made by Q_Titulo_ModalidadeAfterOpen.
// Columns are looked up with FindField and a null test, so a query text that lacks one of them is
// accepted.
void TF_Titulo_Pagar_Detalhe::Q_BaixaAfterOpen(db::DataSet *DataSet) {
    for (const char *c : {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO",
                          "VALOR_COTACAO"})
        if (db::Field *f = DataSet->FindField(QLatin1String(c))) f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    if (db::Field *f = DataSet->FindField(QStringLiteral("VALOR_LIQUIDADO")))
        f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    // "Em Aberto": the history's open value, or the title's updated value without a history.
    const bool linhas = !DataSet->IsEmpty();
    // Source and field change as a pair in both directions, because the same control serves a
    // title with payments and then one without.
    DBText_EmAberto->SetDataSource(linhas ? DS_Baixa : DS_TituloPagar);
    DBText_EmAberto->SetDataField(linhas ? QStringLiteral("VALOR_ABERTO") : QStringLiteral("VALOR_ATUALIZADO"));
    DS_Baixa->notify(db::DataSource::Event::DataSetChanged, nullptr); // shown again with the formats
}

// Colours one row from its ESTORNO value. The value is read by row and column index, so the
// dataset's current record does not move during painting; the background is left as the grid set
// it.
void TF_Titulo_Pagar_Detalhe::DBGrid1DrawColumnCell(int row, db::DataSet &DataSet, QColor &, QColor &text) {
    const int estorno = DataSet.FieldByName(QStringLiteral("ESTORNO")).Index();
    // Rows count from 0 and RecNo from 1: row 0 is the current one when RecNo is 1. It counts as
    // selected only while the grid also has the focus.
    text = EstiloBaixa(DataSet.valueAt(row, estorno), DataSet.RecNo() == row + 1 && DBGrid1->Focused()).texto;
}

void TF_Titulo_Pagar_Detalhe::Q_ResumoAfterOpen(db::DataSet *DataSet) {
    for (const char *c : {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"})
        if (db::Field *f = DataSet->FindField(QLatin1String(c))) f->SetDisplayFormat(QStringLiteral(",0.00"));
    DS_Resumo->notify(db::DataSource::Event::DataSetChanged, nullptr); // shown again with the formats
}

// Lays out the panels for a national title (Mostra false) or a foreign one (Mostra true). The
// national panel and the legend show in both cases, and only the national width changes.
void TF_Titulo_Pagar_Detalhe::MostraPaineisMoeda(bool Mostra) {
    Panel_Legenda->SetVisible(true);
    Panel_MoedaNacional->SetVisible(true);
    Panel_Cotacao->SetVisible(Mostra);
    Panel_MoedaEstrangeira->SetVisible(Mostra);
    // Side by side: national, quotation, foreign, legend.
    Panel_MoedaNacional->SetBounds(8, kTopoPaineis, Mostra ? kLarguraNacionalEstreita : kLarguraNacional, 150);
    // Gives 8 + 409 + 4 = 421 for the quotation and 421 + 195 + 4 = 620 for the foreign panel, the
    // same lefts as in createHistorico. They are set even while the panels are hidden.
    const int cotacao = 8 + kLarguraNacionalEstreita + 4;
    Panel_Cotacao->SetBounds(cotacao, kTopoPaineis, 195, 150);
    Panel_MoedaEstrangeira->SetBounds(cotacao + 195 + 4, kTopoPaineis, 200, 150);
}

void TF_Titulo_Pagar_Detalhe::posicionaEmAberto(int apos) {
    const int linha = 3 + apos;
    Label_EmAberto->SetBounds(Label_EmAberto->Left(), 20 + linha * kLinhaPainel, Label_EmAberto->Width(),
                              Label_EmAberto->Height());
    DBText_EmAberto->SetBounds(DBText_EmAberto->Left(), 20 + linha * kLinhaPainel, DBText_EmAberto->Width(),
                               DBText_EmAberto->Height());
}

// Gathers the title's currency data, lets LegendasDaMoeda decide, and then only applies the result
// to the controls. MainTable must be on the title to show.
void TF_Titulo_Pagar_Detalhe::PreparaLegendasMoeda() {
    db::Query &t = *MainTable;
    const QVariant indice = t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    Q_LegendasMoeda->Close();
    Q_LegendasMoeda->ParamByName(QStringLiteral("sequencial"))
        .SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_LegendasMoeda->Open();
    // Stays without a value when the query finds no row, which LegendasDaMoeda receives as its own
    // case.
    std::optional<LinhaLegendasMoeda> linha;
    if (!Q_LegendasMoeda->IsEmpty()) linha = LeLinhaLegendasMoeda(*Q_LegendasMoeda);
    // Both sides are compared as numbers, so a code held as text in the configuration still
    // matches. A null or non-numeric value converts to 0.
    const bool estrangeiro =
        indice.toDouble() != foundation::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toDouble();
    const db::Field *cifra = t.FindField(QStringLiteral("CIFRA"));
    // CIFRA may be absent from the title's query and then counts as empty text. CifraMoeda is
    // asked only for a foreign currency.
    const LegendasMoeda m = LegendasDaMoeda(linha, estrangeiro, cifra ? cifra->AsString() : QString(),
                                            estrangeiro ? CifraMoeda(indice) : QString());
    Panel_MoedaNacional->SetCaption(m.moedaNacional);
    Panel_MoedaEstrangeira->SetCaption(m.moedaEstrangeira);
    MostraPaineisMoeda(m.paineisEstrangeiros);
    Label_Liquidado1->SetVisible(m.liquidado1Visivel);
    DBText_Liquidado1->SetVisible(m.liquidado1Visivel);
    Label_Liquidado2->SetVisible(m.liquidado2Visivel);
    DBText_Liquidado2->SetVisible(m.liquidado2Visivel);
    // A caption without a value leaves the label's text as it was.
    if (m.liquidado1) Label_Liquidado1->SetCaption(*m.liquidado1);
    if (m.liquidado2) Label_Liquidado2->SetCaption(*m.liquidado2);
    posicionaEmAberto(m.emAbertoApos);
}

// Applies the same currency test as PreparaLegendasMoeda but changes only the panels, not their
// captions.
void TF_Titulo_Pagar_Detalhe::MostraHistoricoPagamento() {
    db::Query &t = *MainTable;
    MostraPaineisMoeda(t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value().toDouble() !=
                       foundation::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toDouble());
    const db::Field *aberto = t.FindField(QStringLiteral("VALOR_ABERTO"));
    // With nothing left open, the quotation of today becomes 0. The emEdicao test keeps this write
    // away from a title that is only being viewed.
    if (aberto && aberto->AsFloat() == 0 && emEdicao())
        if (db::Field *hoje = t.FindField(QStringLiteral("COTACAO_HOJE"))) hoje->SetAsFloat(0);
}

// Reloads the payments of the current title and tells whether there are any. The full SQL text is
// set again first because the modality page lends this query to ValorBrutoPago, and the parameters
// are filled after the text they belong to.
bool TF_Titulo_Pagar_Detalhe::ReabreHistoricoPagamento() {
    Q_Baixa->Close();
    Q_Baixa->SQL.SetText(sql_baixa);
    Q_Baixa->ParamByName(QStringLiteral("sequencial"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Baixa->ParamByName(QStringLiteral("HOJE")).SetAsDate(rtl::DateOf(foundation::DataServidor()));
    Q_Baixa->Open();
    return !Q_Baixa->IsEmpty();
}

// The order matters: Q_ConfigKovra supplies the two foreign currencies that Q_Resumo takes as
// parameters, so it must be open for the same title first.
void TF_Titulo_Pagar_Detalhe::AbreResumoMoeda() {
    const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    Q_ConfigKovra->Close();
    Q_ConfigKovra->ParamByName(QStringLiteral("sequencial")).SetValue(chave);
    Q_ConfigKovra->Open();
    Q_Resumo->Close();
    Q_Resumo->ParamByName(QStringLiteral("sequencial")).SetValue(chave);
    Q_Resumo->ParamByName(QStringLiteral("moeda_internacional1"))
        .SetValue(Q_ConfigKovra->FieldByName(QStringLiteral("moeda_internacional1")).Value());
    Q_Resumo->ParamByName(QStringLiteral("moeda_internacional2"))
        .SetValue(Q_ConfigKovra->FieldByName(QStringLiteral("moeda_internacional2")).Value());
    Q_Resumo->Open();
}

// Puts back texts given in createHistorico. Visibility and positions are not touched;
// PreparaLegendasMoeda sets those.
void TF_Titulo_Pagar_Detalhe::RestauraLegendasBaixa() {
    Label_Liquidado->SetCaption(QLatin1String(kLiquidado));
    Label_Liquidado1->SetCaption(QLatin1String(kLiquidado));
    Panel_MoedaNacional->SetCaption(QLatin1String(kMoedaNacional));
}

// Creates the report at the first print and reuses it. The constructor sees MainTable only that
// once, so the title's dataset is assigned again on each call.
RelatorioHistoricoPagamento &TF_Titulo_Pagar_Detalhe::Relatorio() {
    if (!RB_Relatorio) RB_Relatorio = std::make_unique<RelatorioHistoricoPagamento>(Q_Baixa, MainTable, Q_Resumo);
    RB_Relatorio->ppTitulo.setDataSet(MainTable);
    return *RB_Relatorio;
}

void TF_Titulo_Pagar_Detalhe::b_imprimirClick(ui::TObject *) {
    // Active is tested first, so a closed query is not asked for its rows.
    if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) { // 1
        ui::MessageDlg(QString::fromUtf8("Não há Dados para Imprimir! "), ui::TMsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    RelatorioHistoricoPagamento &relatorio = Relatorio();
    // The foreign line prints only if it is visible on screen, so PreparaLegendasMoeda also
    // decides this part of the report.
    relatorio.MostraLiquidadoEstrangeiro(Label_Liquidado1->Visible()); // 2
    relatorio.lblLiquidadoNacional->Caption = Label_Liquidado->Caption();
    // 3: the preview goes with the print, also when the report fails.
    auto *preview = ui::CreateForm<foundation::TF_Preview>(this);
    struct Libera {
        foundation::TF_Preview *form;
        ~Libera() { ui::Free(form); }
    } libera{preview};
    // The grid is not repainted while the report walks the history; its row comes back.
    const db::Bookmark posicao = Q_Baixa->GetBookmark();
    Q_Baixa->DisableControls();
    // Declared after libera and so destroyed before it: the history is back in place before the
    // preview is freed. The row is restored before EnableControls, so the grid does not repaint on
    // the report's last row. The controls stay disabled while the preview is open.
    struct Devolve {
        db::Query &q;
        const db::Bookmark &posicao;
        ~Devolve() {
            if (q.BookmarkValid(posicao)) q.GotoBookmark(posicao);
            q.EnableControls();
        }
    } devolve{*Q_Baixa, posicao};
    // The pages are built once and serve both the PDF and the preview window.
    const report::PreparedReport paginas = relatorio.Prepare();
    // A host without a display keeps the pages its own way (a PDF file).
    if (ui::app().Dialogs().PreviewReport(relatorio.ReportTitle,
                                          [&paginas](const QString &path) { report::writePdf(paginas, path); }))
        return;
    // Reached only when PreviewReport returned false, that is, when the host did not take the
    // pages itself.
    preview->Execute(relatorio, paginas);
}

// The menu item has its own shortcut, Ctrl+P, so it must test the button's state itself.
void TF_Titulo_Pagar_Detalhe::MenuItem6Click(ui::TObject *Sender) {
    if (b_imprimir->Enabled()) b_imprimirClick(Sender);
}

} // namespace kf::payables
