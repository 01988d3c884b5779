/*
 * Prints payment receipts for the titles selected in a grid, asking for a payment date first when
 * the configured layout needs one. ImprimeRecibo drives the whole run: it stores the selected
 * keys, loads the company, settles the date, opens the layout's query and shows the prepared
 * pages. The date field and v_lista_valor_liquidado are shared state that the BeforeOpen handlers
 * and the supplier lookups copy into query parameters, so both must be set before a query opens.
 * The supplier history and payment-form lookups also depend on the current row of Q_Recibo.
 */
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/report/Output.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/RotinasBancoDados.h"
#include "foundation/U_Preview.h"

// this subsystem
#include "payables/banks/Controles.h"

namespace kf::payables {

TF_Titulo_Pagar_DataPagamento *F_Titulo_Pagar_DataPagamento = nullptr;

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(ui::Component *owner) : foundation::TFilter(owner) {
    createControls();
    criaConsultas();
    criaRelatorios();
    OnCreate = [this](ui::TObject *s) { FormCreate(s); };
    // Binding the parameters in BeforeOpen means each reopening picks up the date and flag as they
    // stand at that moment.
    Q_Recibo->BeforeOpen = [this](db::DataSet *d) { Q_ReciboBeforeOpen(d); };
    Q_FormaPagamento->BeforeOpen = [this](db::DataSet *d) { Q_FormaPagamentoBeforeOpen(d); };
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() {
    // The global is cleared only while it still points here, so destroying an older dialog does
    // not lose a newer one.
    if (F_Titulo_Pagar_DataPagamento == this) F_Titulo_Pagar_DataPagamento = nullptr;
}

void TF_Titulo_Pagar_DataPagamento::createControls() {
    SetName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    SetCaption(QStringLiteral("Informe a data"));
    SetClientSize(220, 96);
    auto *p = Coloca<ui::TPanel>(this, this, "Panel_Data", 0, 0, 220, 66);
    p->SetAlign(ui::TAlign::alClient);
    p->SetCaption(QString());
    Label1 = Rotulo(this, p, "Label1", QStringLiteral("Data Pagamento"), 16, 12);
    data_pagamento = Coloca<ui::TDateEdit>(this, p, "data_pagamento", 16, 30, 100, 21);
    Extenso1.SetCurrency(
        {QStringLiteral("real"), QStringLiteral("reais"), QStringLiteral("centavo"), QStringLiteral("centavos")});
}

void TF_Titulo_Pagar_DataPagamento::FormCreate(ui::TObject *) { v_lista_valor_liquidado = QStringLiteral("N"); }

// A date of 0 means the field is empty. The modal result is then left unset, which keeps the
// dialog open for another try.
void TF_Titulo_Pagar_DataPagamento::B_OKClick(ui::TObject *) {
    if (data_pagamento->Date() == 0) {
        ui::MessageDlg(QStringLiteral("Informe uma data válida !"), ui::TMsgDlgType::mtError, ui::mbOK);
        data_pagamento->SetFocus();
        return;
    }
    SetModalResult(ui::mrOk);
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(db::DataSet *) {
    db::Param &data = Q_Recibo->ParamByName(QStringLiteral("data"));
    const QVariant dia = DataRecibo(data_pagamento->Date(), rtl::Date());
    if (dia.isNull()) {
        // A cleared parameter has no value to show its type, so the type is set explicitly and the
        // null is still bound as a date.
        data.Clear();
        data.SetDataType(db::FieldType::DateTime);
    } else {
        data.SetAsDateTime(dia.toDouble());
    }
    Q_Recibo->ParamByName(QStringLiteral("LISTA_VALOR_LIQUIDADO")).SetAsString(v_lista_valor_liquidado);
}

// The supplier comes from the current row of Q_Recibo, which must therefore be open and positioned
// before this query opens.
void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(db::DataSet *) {
    Q_FormaPagamento->ParamByName(QStringLiteral("codigo_fornecedor"))
        .SetValue(Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsVariant());
    Q_FormaPagamento->ParamByName(QStringLiteral("lista_valor_liquidado")).SetAsString(v_lista_valor_liquidado);
}

// The query is closed first so that it runs again with the new supplier. ImprimeRecibo takes a
// result of zero or less as no payment.
double TF_Titulo_Pagar_DataPagamento::ValorPagoFornecedor(const QVariant &Fornecedor) {
    Q_Pagamento->Close();
    Q_Pagamento->ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(Fornecedor);
    Q_Pagamento->ParamByName(QStringLiteral("lista_valor_liquidado")).SetAsString(v_lista_valor_liquidado);
    Q_Pagamento->Open();
    return Q_Pagamento->FieldByName(QStringLiteral("VALOR_PAGO")).AsFloat();
}

// Returns one line per history row and fills the two output arguments from the first row alone.
// All three describe the supplier on the current receipt row.
std::vector<LinhaHistorico> TF_Titulo_Pagar_DataPagamento::HistoricoFornecedor(QString &Frase, double &TotalLiquido) {
    Q_HistoricoPagamento->Close();
    Q_HistoricoPagamento->ParamByName(QStringLiteral("codigo_fornecedor"))
        .SetValue(Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsVariant());
    db::Param &data = Q_HistoricoPagamento->ParamByName(QStringLiteral("Data"));
    const QVariant dia = DataRecibo(data_pagamento->Date(), rtl::Date());
    if (dia.isNull()) {
        data.Clear();
        data.SetDataType(db::FieldType::DateTime);
    } else {
        data.SetAsDateTime(dia.toDouble());
    }
    Q_HistoricoPagamento->Open();
    // Both outputs are reset before the empty check, so a supplier without history yields an empty
    // phrase and a zero total, not the caller's old values.
    Frase.clear();
    TotalLiquido = 0;
    std::vector<LinhaHistorico> linhas;
    if (Q_HistoricoPagamento->IsEmpty()) return linhas;
    auto campo = [this](const char *nome) -> db::Field & {
        return Q_HistoricoPagamento->FieldByName(QLatin1String(nome));
    };
    Q_HistoricoPagamento->First();
    Frase = FraseHistorico(int(campo("QTD_BAIXAS").AsInteger()), campo("DATA_BAIXA").AsDateTime(),
                           campo("DATA_PAGAMENTO").AsDateTime());
    TotalLiquido = campo("TOTAL_VALOR_LIQUIDO").AsFloat();
    for (; !Q_HistoricoPagamento->Eof(); Q_HistoricoPagamento->Next())
        linhas.push_back({campo("SEQUENCIAL_TITULO_PAGAR").AsFloat(), campo("NUMERO_TITULO").AsString(),
                          campo("OBSERVACAO").AsString().trimmed(), campo("DESCRICAO").AsString()});
    return linhas;
}

// Reopening fires Q_FormaPagamentoBeforeOpen, so the lines follow the supplier now current in
// Q_Recibo.
QStringList TF_Titulo_Pagar_DataPagamento::FormasPagamentoFornecedor() {
    Q_FormaPagamento->Close();
    Q_FormaPagamento->Open();
    QStringList linhas;
    auto campo = [this](const char *nome) { return Q_FormaPagamento->FieldByName(QLatin1String(nome)).AsString(); };
    for (Q_FormaPagamento->First(); !Q_FormaPagamento->Eof(); Q_FormaPagamento->Next())
        linhas << LinhaFormaPagamento(campo("TIPO_PAGAMENTO"), campo("DOCUMENTO_PAGAMENTO"), campo("DATA_PAGAMENTO"),
                                      campo("VALOR_PAGAMENTO"));
    return linhas;
}

QImage TF_Titulo_Pagar_DataPagamento::Logotipo() { return foundation::LogotipoEmpresa(); }

namespace {

// Abort raises a silent exception, so control does not come back to the caller; the code after
// each call relies on that.
void advertencia(const QString &texto) {
    ui::MessageDlg(texto, ui::TMsgDlgType::mtWarning, ui::mbOK);
    rtl::Abort();
}

// The latest day of the title's payments and invoice payments of a payables settlement type.
QVariant UltimoPagamento(const QVariant &titulo) {
    std::unique_ptr<db::Query> q;
    q = std::make_unique<db::Query>();
    q->SetDatabaseName(db::kQueryDatabase);
    // MAX without grouping returns one row even when nothing matches, so a title without payments
    // shows up as a null date and not as an empty result. UNION ALL may keep duplicate days
    // because they cannot change the maximum.
    q->SQL.SetText(QStringLiteral(
        "SELECT /*PRG #4044*/ MAX(D.DATA_PAGAMENTO) DATA_PAGAMENTO\n"
        "  FROM (SELECT TRUNC(P.DATA_PAGAMENTO) DATA_PAGAMENTO FROM KOVRA_FIN.PAGAMENTO_TITULO P\n"
        "          JOIN KOVRA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
        "         WHERE P.SEQUENCIAL_TITULO_PAGAR = :titulo AND B.PAGAR = 1 AND B.TIPO IN ('B', 'C', 'D')\n"
        "        UNION ALL\n"
        "        SELECT TRUNC(F.DATA_PAGAMENTO) FROM KOVRA_FIN.PAGAMENTO_FATURA F\n"
        "          JOIN KOVRA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA\n"
        "         WHERE F.SEQUENCIAL_TITULO_PAGAR = :titulo AND B.PAGAR = 1 AND B.TIPO IN ('B', 'C', 'D')) D"));
    q->ParamByName(QStringLiteral("titulo")).SetValue(titulo);
    q->Open();
    const db::Field &data = q->FieldByName(QStringLiteral("DATA_PAGAMENTO"));
    return data.IsNull() ? QVariant() : QVariant(data.AsDateTime());
}

void abreEmpresa(db::Query &q, const QVariant &empresa) {
    q.Close();
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
    q.Open();
}

} // namespace

// The steps depend on their order: the selection is stored before any receipt query opens, and the
// date is settled before Q_Recibo opens, since its BeforeOpen reads the date field. An unsuitable
// selection or a missing payment ends the run through Abort, while cancelling the date dialog
// simply returns.
void TF_Titulo_Pagar_DataPagamento::ImprimeRecibo(const ListaRecibo &Lista) {
    db::DataSet &titulos = Lista.Titulos;
    if (!titulos.Active() || titulos.IsEmpty()) rtl::Abort();
    const QList<int> selecionados = Lista.Grade.SelectedRows();
    const int atual = titulos.RecNo();
    // The current row must itself be selected, because the company, the last payment date and the
    // title number in the warning are read from it. With rows 2 and 5 selected and the cursor on
    // 3, the print is refused.
    if (selecionados.isEmpty() || !selecionados.contains(atual)) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"),
                       ui::TMsgDlgType::mtInformation, ui::mbOK);
        Lista.Grade.SetFocus();
        rtl::Abort();
    }

    // List 0 is emptied first so that keys from an earlier print do not join this selection.
    foundation::LimparClausulaIn(0);
    for (int linha : selecionados) {
        titulos.SetRecNo(linha);
        foundation::GravarClausulaIn(0, titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsVariant());
    }
    // The loop leaves the cursor on the last selected row; the reads below need the row the user
    // was on.
    titulos.SetRecNo(atual);

    const QVariant empresa = titulos.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsVariant();
    abreEmpresa(*Q_Empresa_Report, empresa);
    abreEmpresa(*Q_Firma, empresa);

    const EscolhaRecibo &escolha =
        EscolheRecibo(foundation::ValorConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString());
    // The dialog outlives a single print, so a date left from the previous one is dropped even
    // when this layout does not ask for any.
    data_pagamento->SetDate(0);
    if (escolha.pedeData) {
        const QVariant ultimo =
            UltimoPagamento(titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsVariant());
        if (ultimo.isNull()) advertencia(QStringLiteral("Não existe Pagamento nesta data!"));
        // Offers the current title's last payment day as the starting value, which the user may
        // change before confirming.
        data_pagamento->SetDate(ultimo.toDouble());
        if (ShowModal() != ui::mrOk) return;
    }

    // Layout A opens its own query and skips the supplier payment check made for the other
    // layouts.
    if (escolha.leiaute == LeiauteRecibo::A) {
        Q_Recibo_layoutA->Close();
        Q_Recibo_layoutA->Open();
    } else {
        Q_Recibo->Close();
        Q_Recibo->Open();
        Q_Recibo->First();
        const QVariant fornecedor =
            Q_Recibo->IsEmpty() ? QVariant() : Q_Recibo->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsVariant();
        // A null supplier, from an empty result or an empty column, is tested first so that no
        // payment query runs for it. A paid value of 0 stops the print, while 0.01 lets it
        // continue.
        if (fornecedor.isNull() || ValorPagoFornecedor(fornecedor) <= 0)
            advertencia(QStringLiteral("Não existe pagamento para o título ") +
                        titulos.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + QStringLiteral("!"));
    }

    report::Report &relatorio = Relatorio(escolha.leiaute);
    relatorio.PreviewSavesPdf = true; // printing to a file
    auto *preview = ui::CreateForm<foundation::TF_Preview>(Lista.Dono);
    // Frees the preview form on each way out: the early return, the normal end or an exception
    // from preparing or showing the pages.
    struct Libera {
        foundation::TF_Preview *form;
        ~Libera() { ui::Free(form); }
    } libera{preview};
    const report::PreparedReport paginas = relatorio.Prepare();
    // A host without a display keeps the pages its own way (a PDF file).
    if (ui::app().Dialogs().PreviewReport(relatorio.ReportTitle,
                                          [&paginas](const QString &path) { report::writePdf(paginas, path); }))
        return;
    preview->Execute(relatorio, paginas);
}

} // namespace kf::payables
