#pragma once
// TF_Titulo_Pagar: the list of payable titles of the companies the database user may see, filtered
// by company, by status and by one searched field; its query Q_TituloPagar is the title record, whose
// events hold the record's rules, and its print button prints the listing.

// platform
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/C_EntryGrid2.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace kf::db {
class DataSet;
class DataSource;
class Query;
class UpdateSQL;
} // namespace kf::db

namespace kf::payables {

class RelatorioTitulos;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_DataPagamento;

class TF_Titulo_Pagar : public foundation::TF_EntryGrid2 {
public:
    explicit TF_Titulo_Pagar(ui::Component *owner);
    ~TF_Titulo_Pagar() override;
    const char *ClassName() const override { return "TF_Titulo_Pagar"; }

    // Values the title editor and the delete rule read.
    bool titulo = false;
    int utiliza_devolucao = 0;
    bool v_CadastroContrato = false;
    bool vCapitalGiro = false;
    bool v_atualiza_modalidade = false;
    double v_EmpresaDevolucao = 0, v_ClienteDevolucao = 0, v_ValorDevolucao = 0, v_ValorContrato = 0,
           v_valor_titulo = 0;
    QString v_origem;
    QString sql_titulo_pagar;
    bool semPalavraPesquisa = false; // an opening on one title's key leaves the search word out

    // Company line and search group
    ui::TPanel *Panel_Pesquisa;
    ui::TLabel *Label_Empresa;
    ui::TDBLookupComboBox *Combo_Empresa;
    ui::TComboBox *ComboBox1;
    ui::TComboBox *ComboBox2;
    ui::TEdit *Word_Search;
    ui::TRadioButton *RadioMaiuscula, *RadioMinuscula, *RadioIdentico;
    ui::TButton *B_Pesquisa;
    ui::TCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    ui::TSpeedButton *B_Recibo;
    ui::TDBGrid *DBGrid1;
    ui::TImage *Image1, *Image2;

    db::Query *Q_Empresa;
    db::DataSource *DS_Empresa;
    db::Query *Q_TituloPagar;
    db::DataSource *DS_TituloPagar;
    db::UpdateSQL *UpdateSQL1;
    db::Query *Q_BloqueiaAlteracaoTitulo;
    db::Query *Q_Ocorrencias;
    db::Query *Q_ValidaEmpresa;

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void B_PrintClick(ui::TObject *Sender) override;
    // The title editor's openings: new, change (or view-only) and delete.
    void B_NovoClick(ui::TObject *Sender);
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;
    void B_PesquisaClick(ui::TObject *Sender);
    void B_ReciboClick(ui::TObject *Sender);
    void Combo_EmpresaCloseUp(ui::TObject *Sender);
    void CheckBox2Click(ui::TObject *Sender);
    void CheckBox4Click(ui::TObject *Sender);
    void ComboBox1Change(ui::TObject *Sender);
    void DBGrid1MouseUp(ui::TObject *Sender);
    void FormKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);

    // Record events of Q_TituloPagar
    void Q_TituloPagarBeforeOpen(db::DataSet *DataSet);
    void Q_TituloPagarAfterOpen(db::DataSet *DataSet);
    void Q_TituloPagarAfterInsert(db::DataSet *DataSet);
    void Q_TituloPagarBeforePost(db::DataSet *DataSet);
    void Q_TituloPagarAfterPost(db::DataSet *DataSet);
    void Q_TituloPagarAfterEdit(db::DataSet *DataSet);
    void Q_TituloPagarAfterScroll(db::DataSet *DataSet);
    void Q_TituloPagarBeforeDelete(db::DataSet *DataSet);

    bool habilitarDataEmissao(const db::DataSet &DataSet);
    bool ValidarDataEmissao(db::DataSet &DataSet);
    void AjustarTipoDesconto(db::DataSet &DataSet);
    void MontaOperadorPesquisa(const QString &Bloco);

    // Seams of the title editor's cost split: the rows of its split (none until the split exists)
    // and the cost generation after a save.
    std::function<int()> LinhasRateio = [] { return 0; };
    std::function<void()> GeraCustoTituloPagar = [] {};

    // The listing, built on first print; freezing the list's controls around it.
    RelatorioTitulos &ppRelatorio();
    // Where the preview of the listing goes: the preview form by default.
    std::function<void(RelatorioTitulos &)> MostraRelatorio;

    // After instalments: the filters back to how the list starts, searched again.
    void PesquisaDeNovo();

    // The title editor and the payment-date dialog this list created and owns. The units' globals
    // name the latest ones made, for the callers that read them; a list only ever drives its own.
    TF_Titulo_Pagar_Detalhe *Editor() const;
    TF_Titulo_Pagar_DataPagamento *DataPagamento() const;

private:
    void createControls();
    void createQueries();
    void wireEvents();
    void criaEditor();
    void ajustaParametrosStatus();
    bool somenteTitulosProprios();
    std::unique_ptr<RelatorioTitulos> m_relatorio;
    QPointer<TF_Titulo_Pagar_Detalhe> m_editor;
    QPointer<TF_Titulo_Pagar_DataPagamento> m_dataPagamento;
};

extern TF_Titulo_Pagar *F_Titulo_Pagar;

// The grid's row colour: red for an overdue open title, blue for an open one, the default colour for
// a settled one; a selected cell of the focused grid is white on the grid's highlight.
struct CorLinha {
    bool padrao = true;
    QColor texto;
};
CorLinha CorTitulo(const QVariant &dataVencimento, const QVariant &dataBaixa, double hoje, bool selecionadaComFoco);

} // namespace kf::payables
