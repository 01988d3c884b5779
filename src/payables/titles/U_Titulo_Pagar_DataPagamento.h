#pragma once
// The payment receipts of the titles selected in the title list, in the layout the configuration
// names (IMPRIME_RECIBO_PAGAR), with the date dialog two layouts ask for first. The dialog keeps the
// receipt queries and the six reports for as long as the list lives.

// platform
#include "platform/db/Query.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Report.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Grids.h"

// foundation
#include "foundation/C_Filter.h"
#include "foundation/Extenso.h"

#include <QImage>
#include <array>
#include <memory>
#include <span>
#include <vector>

namespace kf::payables {

// ---- rules the band handlers and the receipt button follow, callable without a report ----

enum class LeiauteRecibo { A, B, C, D, E, F };

struct EscolhaRecibo {
    const char *valor; // IMPRIME_RECIBO_PAGAR
    LeiauteRecibo leiaute;
    bool pedeData;         // the payment date is asked first
    const char *relatorio; // the report's component name
};
// The row of a configuration value, compared as written; any other value gives layout A.
const EscolhaRecibo &EscolheRecibo(const QString &valor);

// The dialog's date as the receipt queries take it: from 1 January 1970 to today + 3650 days, else
// Null. A date of 0 (an empty edit) is Null as well.
QVariant DataRecibo(rtl::TDateTime data, rtl::TDateTime hoje);

// Amounts as the receipts print them ("#,0.00;-#,0.00") and in words between parentheses.
QString ValorRecibo(double valor);
QString ExtensoRecibo(const foundation::TExtenso &extenso, double valor);

// Layout C's phrase from the first history row: one payment gives "parcial" or "total", more than
// one "parcial" or "final", by whether the title was settled on the payment date; none gives empty.
QString FraseHistorico(int qtdBaixas, rtl::TDateTime dataBaixa, rtl::TDateTime dataPagamento);

struct LinhaHistorico {
    double titulo = 0;    // the title's key
    QString numeroTitulo; // "Título No. ...: "
    QString observacao;
    QString descricao;
};
struct HistoricoRecibo {
    QStringList formas;      // "Através das formas de pagamento:"
    QStringList titulosObs;  // left "Observações:" memo: a title's number once, blank lines after
    QStringList observacoes; // right memo
};
// The first `limite` rows' descriptions, and the first `limite` rows with an observation.
HistoricoRecibo LinhasHistorico(const std::vector<LinhaHistorico> &linhas, int limite = 4);

// One printable line of layout F's payment list from the four texts of Q_FormaPagamento.
QString LinhaFormaPagamento(const QString &tipo, const QString &documento, const QString &data, const QString &valor);
// Layout F's closing sentence: the full discharge unless BAIXA_LIQUIDADA is "0".
QString FechamentoLayoutF(const QVariant &baixaLiquidada);

// ---- the dialog ----

// What the receipt needs of the title list: its query, its multi-select grid, and the form that owns
// the preview.
struct ListaRecibo {
    db::DataSet &Titulos;
    ui::TDBGrid &Grade;
    ui::Component *Dono;
};

// One copy's elements that the band handlers fill.
struct ElementosRecibo {
    report::Image *logo = nullptr;
    report::Label *valorRecebido = nullptr, *importancia = nullptr, *extenso = nullptr, *referente = nullptr;
    report::Label *fechamento = nullptr;
    report::Label *formasTitulo = nullptr, *obsTitulo = nullptr;
    report::Memo *formas = nullptr, *obsTitulos = nullptr, *observacoes = nullptr;
};

class TF_Titulo_Pagar_DataPagamento : public foundation::TFilter {
public:
    explicit TF_Titulo_Pagar_DataPagamento(ui::Component *owner);
    ~TF_Titulo_Pagar_DataPagamento() override;
    const char *ClassName() const override { return "TF_Titulo_Pagar_DataPagamento"; }

    ui::TLabel *Label1;
    ui::TDateEdit *data_pagamento;
    foundation::TExtenso Extenso1;
    QString v_lista_valor_liquidado;
    double v_valor_titulo = 0;

    db::Query *Q_Recibo, *Q_Empresa_Report, *Q_Firma, *Q_Pagamento, *Q_HistoricoPagamento, *Q_FormaPagamento,
        *Q_Recibo_layoutA;
    report::Report *ppReport1, *ppReport5, *ppRLayout_F, *ppReport2, *ppReport3, *ppReport4;

    void FormCreate(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender) override;
    void Q_ReciboBeforeOpen(db::DataSet *DataSet);
    void Q_FormaPagamentoBeforeOpen(db::DataSet *DataSet);
    void ppDetailBand3BeforePrint(report::Band &Sender, bool &PrintBand);      // B
    void ppDetailBand5BeforePrint(report::Band &Sender, bool &PrintBand);      // E
    void ppDetailBand6BeforePrint(report::Band &Sender, bool &PrintBand);      // F
    void ppDetailBand1BeforePrint(report::Band &Sender, bool &PrintBand);      // C
    void ppGroupHeaderBand2BeforePrint(report::Band &Sender, bool &PrintBand); // D
    void ppGroupHeaderBand4BeforePrint(report::Band &Sender, bool &PrintBand); // A

    // The receipt button of the title list.
    void ImprimeRecibo(const ListaRecibo &Lista);

    // What the handlers compute, reading the queries.
    // Q_Pagamento reopened for a payee: its valor_pago (0 for no payee).
    double ValorPagoFornecedor(const QVariant &Fornecedor);
    // Q_HistoricoPagamento reopened for the current receipt's payee and the dialog's date.
    std::vector<LinhaHistorico> HistoricoFornecedor(QString &Frase, double &TotalLiquido);
    // Q_FormaPagamento reopened for the current receipt's payee, one line per row.
    QStringList FormasPagamentoFornecedor();

    report::Report &Relatorio(LeiauteRecibo Leiaute) const;
    const ElementosRecibo &Elementos(LeiauteRecibo Leiaute) const { return m_elementos[std::size_t(Leiaute)]; }

protected:
    // The picture of the report logos (the session company's logo).
    virtual QImage Logotipo();

private:
    void createControls();
    void criaConsultas();
    void criaRelatorios();
    void carregaLogotipos(LeiauteRecibo Leiaute);
    // Layouts B, E and F: the payee's paid total in figures and words.
    void preenchePago(LeiauteRecibo Leiaute);
    // Layouts C and D: the phrase and the amount from the payment history.
    void preencheHistorico(const ElementosRecibo &e, QString &frase, std::vector<LinhaHistorico> &linhas);
    bool primeiraVia(LeiauteRecibo Leiaute) const;

    std::array<std::unique_ptr<report::Report>, 6> m_relatorios;
    std::array<ElementosRecibo, 6> m_elementos;
    report::DataSetPipeline m_recibo, m_reciboA, m_empresa, m_firma;
};

extern TF_Titulo_Pagar_DataPagamento *F_Titulo_Pagar_DataPagamento;

} // namespace kf::payables
