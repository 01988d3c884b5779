#pragma once
// The payable title editor: the modal record form on the title list's query, its openings (new,
// change, view-only, delete), which controls are editable in which situation, save and close; and
// the net value of a title with its charge and discount exits.
// The net value is a pure function of the title's fields and the day, so the payment-modality rules
// and the tests reach it without the form; the exits work on the edited title row and the few
// controls of the discount they enable, disable and focus.

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"

// foundation
#include "foundation/C_DetailGrid2.h"

// this subsystem
#include "payables/titles/U_Titulo_Pagar_Detalhe_AbaModalidade.h"

#include <QPointer>

#include <QString>
#include <QByteArray>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kf::db {
class DataSet;
class Query;
} // namespace kf::db
namespace kf::db {
class UpdateSQL;
}
namespace kf::modality {
class TF_Titulo_Pagar_Detalhe_Modalidade;
}
namespace kf::ui {
class Control;
class TEdit;
class TMenuItem;
class TPopupMenu;
} // namespace kf::ui

namespace kf::payables {

// What the net open value of a title reads. Dates are whole days; an empty date is nullopt.
struct CamposValorLiquido {
    bool liquidado = false; // DATA_BAIXA set
    double VALOR = 0, ABATIMENTO = 0;
    std::optional<rtl::TDateTime> DATA_VENCIMENTO_ORIGINAL;
    double MULTA = 0, MORA_DIARIA = 0, VALOR_JUROS = 0;
    std::optional<rtl::TDateTime> DATA_DESCONTO;
    double DESCONTO = 0;
    QString DESC_TIPO_DESCONTO; // "%" percent of VALOR, anything else an amount
    double DESCONTO_DIARIO = 0, TAXA_BOLETO = 0;
};
// The title's fields as the net value reads them (nulls read 0 and empty dates).
CamposValorLiquido CamposDoTitulo(const db::DataSet &Titulo);

// The amount that would be paid on hoje: the value less the rebate, plus fine, daily interest and
// fixed interest once late, less the discounts still running, plus the boleto fee. A title without
// an original due date is not late.
double ValorLiquidoAberto(const CamposValorLiquido &Titulo, rtl::TDateTime hoje);

// Valor rounded to Casas decimals, an exact tie to the even last digit.
double ArredondaValor(std::uint8_t Casas, double Valor);

// Today's quote of a currency (server date): 0 for a null quote, 1 when no row comes back.
double CotacaoIndiceHoje(const QVariant &Indice);

// The editor's two small queries, on "Data_Base".
void MontaQ_ValorAtualizado(db::Query &Q_ValorAtualizado);
void MontaQ_Cotacao(db::Query &Q_Cotacao);

// Placeholder of the payment history's branch of direct payments.
inline constexpr const char *kFiltroBaixa = "/*FILTRO*/";
// The gross amount paid outside the payment modalities: the history query is set to sql_baixa with
// the direct-payment branch limited to payments without a modality, opened for the title and summed
// (reversals subtracted) keeping the position of its grid. The query is left open on that text.
double ValorBrutoPago(db::Query &Q_Baixa, const QString &sql_baixa, const QVariant &Chave);

// The controls of the discount that the exits enable, paint and focus; any of them may be missing.
struct ControlesDesconto {
    ui::Control *DataDesconto = nullptr;   // DBDateEdit4, DATA_DESCONTO
    ui::Control *TipoDesconto = nullptr;   // DBComboBox1, DESC_TIPO_DESCONTO
    ui::Control *DescontoDiario = nullptr; // DBEdit16, DESCONTO_DIARIO
};

// The charge and discount exits of the edited title. A fixed interest amount and a daily interest
// exclude each other, and so do a fixed and a daily discount: the field left last wins.
class EncargosTitulo {
public:
    // Title is the editor's MainTable; the queries belong to the editor.
    EncargosTitulo(std::function<db::DataSet *()> Titulo, db::Query &Q_ValorAtualizado, db::Query &Q_Cotacao);

    ControlesDesconto Controles;
    std::function<QVariant()> Origem;           // the origin group's value
    std::function<void()> GeraCustoTituloPagar; // the cost split's regeneration

    double ValorLiquidoAberto() const;
    void Calcula_Valor_Liquido();
    // The exchange rate of the title: its own for a contract title, else the index's at the emission date.
    void ReabreCotacao();

    void dbMultaPercExit();       // JUROS_MULTA
    void DBEdit8Exit();           // MULTA and DATA_DESCONTO
    void dbMoraPercExit();        // JUROS_MORA
    void DBEdit9Exit();           // MORA_DIARIA
    void DBEdit12Exit();          // VALOR_JUROS
    void QuarnoDBCalcEdit4Exit(); // DESCONTO
    void DBComboBox1Exit();       // discount type
    void DBEdit16Exit();          // DESCONTO_DIARIO
    void dbEdtTaxaBoletoExit();   // TAXA_BOLETO
    void DBEdit7Exit();           // VALOR and VALOR_FECHAMENTO_CAMBIO

private:
    db::DataSet &titulo() const;
    bool editando() const;
    void ajustaDesconto(bool focaTipo, bool mudaTipo);

    std::function<db::DataSet *()> m_titulo;
    db::Query &m_valorAtualizado;
    db::Query &m_cotacao;
};

// ---------------------------------------------------------------------------------------------------
// The header's field checks, over the title row and the dialogs

// The title number with the characters the banks refuse mapped one for one; the length never changes.
QString MapeiaNumeroTitulo(const QString &numero);

// Whether the database user may see the company.
bool EmpresaPermitida(const QVariant &Empresa);

// The collection company the user's parameter gives for a company, if any.
struct LocalCobranca {
    QVariant codigo;
    QString razaoSocial;
};
std::optional<LocalCobranca> LocalCobrancaDoUsuario(const QVariant &Empresa);

// The supplier exit on the title row: the name, document and type of an active supplier; an unknown
// or inactive one only clears the name. False when the supplier is refused (inactive entity,
// blocked), after its message.
bool ConfereFornecedor(db::DataSet &Titulo);

// The kind exit: false (after the message, the kind cleared) when the user may not use the kind.
bool ConfereEspecie(db::DataSet &Titulo);

// The payee exit: the payee's texts and account from the title supplier's bank accounts. False,
// after the warning and with the texts cleared, when the payee has no account there.
bool ConfereFavorecido(db::DataSet &Titulo);

// "CNPJ" for a legal person ('J'), "CPF" otherwise.
QString LegendaDocumento(const QString &TipoPessoa);

// The description of a sales order (empty when there is none).
QString DescricaoOrdemVenda(const QString &IdOrdemVenda);
// The title's payment transactions compensated by receipts of its supplier as customer.
int QtdeTitulosCompensados(const QVariant &Chave);

// ---------------------------------------------------------------------------------------------------
// The editor

// The controls whose state the openings set, by name in the state tables.
enum class CtlTitulo : std::uint8_t {
    Origem,
    Local,
    b_Local,
    Empresa,
    b_Empresa,
    Especie,
    b_Especie,
    Numero,
    Fornecedor,
    b_Fornecedor,
    Emissao,
    VencimentoOriginal,
    Vencimento,
    Moeda,
    b_Moeda,
    Valor,
    JurosMulta,
    Multa,
    JurosMora,
    MoraDiaria,
    ValorJuros,
    TaxaBoleto,
    Desconto,
    TipoDesconto,
    DataDesconto,
    DescontoDiario,
    Banco,
    b_Banco,
    NumeroBanco,
    Despesas,
    Observacao,
    ObservacaoPagfor,
    Matricula,
    b_Matricula,
    Contrato,
    b_Contrato,
    DataFechamento,
    ValorFechamento,
    OrdemVenda,
    b_OrdemVenda,
    CustoAdiciona,
    CustoModifica,
    CustoExclui,
    ModalidadeModifica,
    ModalidadeExclui,
    OcorrenciaAdiciona,
    OcorrenciaExclui,
    Anexos,
    Parcela,
    Novo,
};
enum class Tri : std::int8_t { Mantem, Sim, Nao };
enum class CorCtl : std::uint8_t { Mantem, Window, BtnFace, Menu };
// One control's state in one situation; Mantem leaves that side as it was.
struct EstadoCtl {
    CtlTitulo controle;
    Tri habilitado = Tri::Mantem;
    Tri somenteLeitura = Tri::Mantem;
    CorCtl cor = CorCtl::Mantem;
};

// What the editor reads of the title list that opens it.
struct ListaDoEditor {
    std::function<bool()> Visivel;        // whether the list is showing
    std::function<void()> PesquisaDeNovo; // filters back to the start and searched again
    // Whether the emission date may be typed (a new title of origin 'D' with an emission window).
    std::function<bool(const db::DataSet &)> habilitarDataEmissao;
    // The list query's SQL as it was when the list was shown (empty: none).
    std::function<QString()> SQLPrincipal;
    // Opens the list's query on one title whatever the list's search word: the word of the title the
    // instalments came from would leave the new instalment out and the editor empty.
    std::function<void(db::Query &)> AbreNaChave;
};

// What later parts of the editor hand in; until they do, the editor behaves as for a title without
// those rows.
struct GanchosEditor {
    std::function<void()> ReabreQ_Total;            // the advance totals
    std::function<void()> MostraPaineisMoeda;       // payment-history currency captions and panels
    std::function<void()> PaginaHistoricoPagamento; // the page change to the payment history
    // The currency exit: the history's panels for a foreign currency or not, and its foreign caption.
    std::function<void(bool estrangeira, const QString &cifra)> MoedaDoHistorico;
    std::function<bool()> HistoricoPagamentoTemLinhas; // reopens the payment history
    std::function<void()> AbreConsultasTitulo;         // summaries, cost, modalities, occurrences, attachments
    std::function<bool()> CancelamentosPagforTemLinhas;
    std::function<double()> QtdeAprovacaoFinanceira;
    std::function<void()> PreparaConversaoEAdiantamentos;
    std::function<void()> ReabreCancelamentoBaixa;
    std::function<bool()> ConversaoVazia; // not the destination of a currency conversion
    std::function<void()> RestauraLegendasBaixa;
    std::function<void()> ReabreModalidades;
    std::function<void()> AjustaFavorecido; // payee caption and mask
    std::function<void()> GeraCustoTituloPagar;
    std::function<bool()> Verifica_Rateio; // false: the split does not match the title
    std::function<void()> AplicaLocalCobrancaUsuario;
    std::function<void()> AjustaFechamentoCambio;
    std::function<void()> MostraOrdemVenda;
    std::function<void()> desabilita_origem_avulso;
    std::function<void()> habilita_origem_previsao;
    std::function<bool()> NotasEntradaTemLinhas; // the linked purchase invoices of the invoice tab
    std::function<void()> ReabreNotasEntrada;
    std::function<QVariant()> NotaEntradaSelecionada; // the invoice the invoice tab has selected
};

// ---------------------------------------------------------------------------------------------------
// Who may touch a title's cost split

// The action words of the refusals: 0 add, 1 change, 2 delete.
QString AcaoDistribuicao(int Acao);
// What the decision reads: the user's rights row (none: nullopt), the approval setting and the title.
struct DireitosDistribuicao {
    std::optional<double> PERMITE_EXCLUIR_DISTRIB_FIN;
    double APROVACAO_PAGAMENTO = 0;
    QString SITUACAO_APROVACAO, ORIGEM;
    // ALTERAR_DISTRIBUICAO of the user's row, read only when the decision gets there: nullopt without a
    // row, a null value counting as 0.
    std::function<std::optional<double>()> ALTERAR_DISTRIBUICAO;
};
DireitosDistribuicao LeDireitosDistribuicao(const db::DataSet &Titulo);
// The information that refuses the action, or nothing when it is allowed.
std::optional<QString> RecusaDistribuicao(const DireitosDistribuicao &d, int Acao);

// The complement of an occurrence by its type, as the dialog sets its edit.
struct ComplementoOcorrencia {
    std::optional<QString> mascara;     // the edit's new mask ("" none); nullopt: kept
    std::optional<QString> texto;       // the edit's text prefilled; nullopt: kept
    std::optional<QString> complemento; // written straight into COMPLEMENTO
    bool habilitado = true;
    enum class Cor : std::uint8_t { Window, BtnFace, Menu } cor = Cor::Window;
};
// TIPO_COMPLEMENTO and CAMPO_MODIFICACAO of a type that takes a complement (comComplemento) or not.
ComplementoOcorrencia ComplementoDoTipo(bool comComplemento, const QString &TIPO_COMPLEMENTO,
                                        const QString &CAMPO_MODIFICACAO, const QString &numeroTitulo,
                                        const QString &numeroBanco);

class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_Titulo_Pagar_Ocorrencia;
class TF_GerarParcelasContasPagar;
class TF_Titulo_Pagar_Detalhe_Anexos;
class RelatorioHistoricoPagamento;

struct LinhaPesquisa;

class TF_Titulo_Pagar_Detalhe : public foundation::TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe(ui::Component *owner);
    ~TF_Titulo_Pagar_Detalhe() override;
    const char *ClassName() const override { return "TF_Titulo_Pagar_Detalhe"; }

    ListaDoEditor Lista;
    GanchosEditor Ganchos;

    // State kept from one opening to the next.
    bool AtivaOuDesativa = true;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    int gerou_parcela = 0;
    int oldOrigem = 0;
    QString sql_baixa;
    bool v_nota_entrada_fechado = false;
    bool AdiantamentoFornecedorDetalhe = false;
    QString tela_aprovacao_titulo_chamou;

    db::DataSource *DS_TituloPagar;
    db::Query *Q_ValorAtualizado, *Q_Cotacao;
    ui::TSpeedButton *b_parcela;

    // header
    ui::TPanel *Panel_Cabecalho;
    ui::TcxDBRadioGroup *RG_Origem;
    ui::TDBEdit *DBEdit13, *DBEdit20, *DBEdit15, *DBEdit1, *DBEdit2, *DBEdit18, *dbdtDocumento;
    ui::TSpeedButton *B_Local, *b_Empresa, *B_Especie, *b_Fornecedor, *B_Contrato, *b_Matricula;
    ui::TLabel *Label_Contrato, *Label_Documento;
    ui::TDBText *DBText_Local, *DBText_Empresa, *DBText_Especie, *DBText_Fornecedor, *DBText_CGC, *DBText_Chave;

    ui::TPageControl *PageControl1;
    ui::TTabSheet *TabSheet1, *TabSheet2, *tbFavorecido, *TabSheet4, *TabSheet3, *TabSheet5, *tabAnexos, *TabSheet6,
        *TabSheet7, *tbs_Conversao, *tabTitulosAdiantamento, *tbHistoricoCancelamentoBaixa, *tbsHistoricoAprovacao;

    // "Documento"
    ui::TLabel *Label_Emissao, *Label_CotacaoDia;
    ui::TDBDateEdit *DBDateEdit1, *DBDateEdit2, *DBDateEdit3, *DBDateEdit4;
    ui::TDBEdit *DBEdit4, *DBEdit7, *dbMultaPerc, *DBEdit8, *dbMoraPerc, *DBEdit9, *DBEdit12, *dbEdtTaxaBoleto,
        *DBEdit16, *DBEdit10, *DBEdit11, *DBEdit14, *DBEdit_Abatimento, *DBEdit_ValorAtualizado, *DBEdit_CotacaoDia,
        *DBEdit_ValorFechamento, *edtOrdemExp;
    ui::TcxDBCalcEdit *QuarnoDBCalcEdit4;
    ui::TDBComboBox *DBComboBox1;
    ui::TSpeedButton *b_indice, *b_Banco, *btnOrdemVenda;
    ui::TPanel *Panel_FechamentoCambio, *Panel_OrdemVenda;
    ui::TDBDateEdit *DBDateEdit_Fechamento;
    ui::TLabel *lblOrdemVenda;
    ui::TPageControl *PageControl2;
    ui::TTabSheet *tsObservacao, *tsObservacaoPagfor;
    ui::TDBMemo *DBMemo1, *DBMemo2;

    // "Favorecido"
    ui::TDBEdit *edtFavorecido, *edtCgcFavorecido;
    ui::TSpeedButton *btnFavorecido;
    ui::TLabel *lblCgcFavorecido;
    db::Query *Q_Aux;

    // sub-record tabs
    ui::TSpeedButton *b_adiciona, *b_modifica, *b_exclui;
    ui::TPanel *Panel_TabelaRateio;
    ui::TDBGrid *DBGrid2;
    ui::TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    // "Modalidade Pagamento" (U_Titulo_Pagar_Detalhe_AbaModalidade.cpp)
    db::Query *Q_Titulo_Modalidade, *Q_Total_Modalidade;
    db::UpdateSQL *Upd_Titulo_Modalidade;
    db::DataSource *DS_Titulo_Modalidade;
    ui::TDBGrid *DBGrid3;
    ui::TDBEdit *DBEdit_ValorCarteira;
    ui::TPopupMenu *PopupMenuModalidade;
    ui::TMenuItem *AdicionaModalidade, *ModificaModalidade, *ExcluiModalidade;
    // The modality editor: created once by FormCreate, released by FormDestroy.
    QPointer<modality::TF_Titulo_Pagar_Detalhe_Modalidade> F_Modalidade;
    void Q_Titulo_ModalidadeAfterOpen(db::DataSet *DataSet);
    void Q_Titulo_ModalidadeAfterInsert(db::DataSet *DataSet);
    void Q_Titulo_ModalidadeBeforePost(db::DataSet *DataSet);
    void SpeedButton1Click(ui::TObject *Sender);
    void SpeedButton2Click(ui::TObject *Sender);
    void SpeedButton3Click(ui::TObject *Sender);
    // Both queries of the tab reopened for the title.
    void ReabreModalidades();
    TotaisModalidade TotaisDaModalidade();
    ui::TSpeedButton *b_AdicionaOcorrencia, *b_ExcluiOcorrencia;

    // cost split: the rows, their totals, the rate-table selector and the row dialog
    db::Query *Q_Custo_Titulo_Pagar, *Q_Total_Custo;
    db::UpdateSQL *Upd_Custo_Titulo_Pagar;
    db::DataSource *DS_Custo_Titulo_Pagar, *DS_Total_Custo;
    ui::TDBText *DBText_ValorTitulo, *DBText_Distribuido;
    ui::TLabel *Label_ADistribuir_Valor;
    ui::TEdit *Edit2;
    ui::TSpeedButton *SpeedButton4, *SpeedButton5;
    ui::TLabel *Label_DescricaoTabela;
    TF_Titulo_Pagar_Detalhe_Custo *F_Custo = nullptr;
    // occurrences: the rows, their grid and menu, the occurrence dialog and the remark viewer
    db::Query *Q_HistoricoOcorrencia;
    db::UpdateSQL *Upd_HistoricoOcorrencia;
    db::DataSource *DS_HistoricoOcorrencia;
    ui::TDBGrid *DBGrid4;
    ui::TPopupMenu *PopupMenu_Ocorrencia;
    ui::TMenuItem *Adiciona2, *Exclui2;
    TF_Titulo_Pagar_Detalhe_Ocorrencia *F_Ocorrencia = nullptr;
    TF_Titulo_Pagar_Ocorrencia *F_Observacao = nullptr;
    // The instalment generator's remembered new key, reset by a failed split check.
    double v_new_sequencial = 0;
    // The instalment dialog, created once with the editor.
    TF_GerarParcelasContasPagar *F_Parcelas = nullptr;
    // attachments: the list, its grid and menu, the attachment dialog
    db::Query *Q_TituloPagarAnexos;
    db::UpdateSQL *UPD_TituloPagarAnexos;
    db::DataSource *DS_TituloPagarAnexos;
    ui::TSpeedButton *B_AdicionaAnexos, *B_ModificaAnexos, *B_ExcluiAnexos;
    ui::TcxGrid *cxGridAnexos;
    ui::TcxGridDBTableView *cxGridAnexosDBTV;
    ui::TPopupMenu *PopupMenu_Anexos;
    ui::TMenuItem *Adiciona3, *Modifica3, *Exclui3;
    TF_Titulo_Pagar_Detalhe_Anexos *F_Anexos = nullptr;
    ui::TSpeedButton *b_imprimir;

    // payment history: the rows, the summaries by currency, the captions' symbols and the panels
    db::Query *Q_Baixa, *Q_ConfigKovra, *Q_Resumo, *Q_LegendasMoeda;
    db::DataSource *DS_Baixa, *DS_Resumo;
    ui::TDBGrid *DBGrid1;
    ui::TPopupMenu *PopupMenu_Baixa;
    ui::TMenuItem *MenuItem6;
    ui::TPanel *Panel_Legenda, *Panel_MoedaNacional, *Panel_Cotacao, *Panel_MoedaEstrangeira;
    ui::TLabel *Label_Liquidado, *Label_Liquidado1, *Label_Liquidado2, *Label_EmAberto;
    ui::TDBText *DBText_Liquidado, *DBText_Liquidado1, *DBText_Liquidado2, *DBText_EmAberto;
    // The history's report, made on its first print.
    std::unique_ptr<RelatorioHistoricoPagamento> RB_Relatorio;

    // linked documents: the invoices with the advance's totals and settled titles, the advances that
    // paid the title, the conversion, the cancellations and the approval history
    db::Query *Q_NotaEntrada, *Q_Total, *Q_TipoBaixa, *Q_TitulosAdiantamento, *Q_Conversao, *Q_ConversaoOrigem,
        *Q_ConversaoDestino, *Q_HistoricoCancelamentoPagFor, *Q_HistoricoCancelamento, *Q_Parametros,
        *Q_HistoricoAprovacao;
    db::DataSource *DS_NotaEntrada, *DS_Total, *DS_TipoBaixa, *DS_TitulosAdiantamento, *DS_ConversaoOrigem,
        *DS_ConversaoDestino, *DS_HistoricoCancelamentoPagFor, *DS_HistoricoCancelamento, *DS_HistoricoAprovacao;
    ui::TPanel *Panel_Total, *GroupBox_NotaEntrada, *GroupBox_TipoBaixa, *Panel_Conversao;
    ui::TDBGrid *dbg_NotaEntrada, *dbg_TipoBaixa, *dbg_TitulosAdiantamento, *dbg_Origem, *dbg_Destino,
        *dbg_CancelamentoPagFor, *dbg_CancelamentoBaixa, *dbg_HistoricoAprovacao;
    ui::TSpeedButton *SpeedButton6, *B_AnexosNotaEntrada;
    ui::TPopupMenu *PopupMenu_NotaEntrada;
    ui::TMenuItem *Vencimentos1;
    ui::TLabel *Label_TotalPago;
    // The conversion the title takes part in (0: none).
    double v_sequencial_conversao = 0;

    // The origin items: seven, or eight with the academic module.
    static std::vector<ui::TcxRadioGroupItem> ItensOrigem(bool academico);

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormDestroy(ui::TObject *Sender);
    void B_GravaClick(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void PageControl1Change(ui::TObject *Sender);
    // Instalments: the dialog, then the editor on the last instalment created (or the title).
    void b_parcelaClick(ui::TObject *Sender);

    // The title row brought back in line with the database after an occurrence changed it, without
    // saving it again.
    void RecarregaTitulo();
    // True, or a silent abort after the refusal's information.
    bool PermiteAlterarDistribuicao(int Acao);
    void SpeedButton4Click(ui::TObject *Sender);
    void Edit2KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void SpeedButton5Click(ui::TObject *Sender);
    // The description of the rate table whose id the edit holds (empty for none).
    void MostraDescricaoTabela();

    void b_adicionaClick(ui::TObject *Sender);
    void b_modificaClick(ui::TObject *Sender);
    void b_excluiClick(ui::TObject *Sender);
    void Q_Custo_Titulo_PagarAfterOpen(db::DataSet *DataSet);
    void Q_Custo_Titulo_PagarAfterInsert(db::DataSet *DataSet);
    void Q_Custo_Titulo_PagarBeforePost(db::DataSet *DataSet);
    void Q_Custo_Titulo_PagarAfterPost(db::DataSet *DataSet);
    void Q_Custo_Titulo_PagarBeforeDelete(db::DataSet *DataSet);
    void Q_Custo_Titulo_PagarAfterScroll(db::DataSet *DataSet);
    void Q_Total_CustoAfterOpen(db::DataSet *DataSet);
    void ReabreCusto();
    void ReabreTotalCusto();
    // False, after the error and with the title in edit state, when the split does not add up.
    bool Verifica_Rateio();
    void GeraCustoTituloPagar();

    void b_add_ocorrenciaClick(ui::TObject *Sender);
    void b_del_ocorrenciaClick(ui::TObject *Sender);
    void Adiciona2Click(ui::TObject *Sender);
    void Exclui2Click(ui::TObject *Sender);
    void Q_HistoricoOcorrenciaAfterInsert(db::DataSet *DataSet);
    void Q_HistoricoOcorrenciaBeforePost(db::DataSet *DataSet);
    void Q_HistoricoOcorrenciaBeforeDelete(db::DataSet *DataSet);
    static void Q_HistoricoCancelamentoAfterOpen(db::DataSet *DataSet);
    void ReabreOcorrencias();

    void tabAnexosShow(ui::TObject *Sender);
    void Q_TituloPagarAnexosAfterOpen(db::DataSet *DataSet);
    void Q_TituloPagarAnexosAfterInsert(db::DataSet *DataSet);
    void Q_TituloPagarAnexosBeforePost(db::DataSet *DataSet);
    // Runs in the attachment dialog's save once the posted row is applied: the chosen file's bytes.
    void Q_TituloPagarAnexosAfterPost(db::DataSet *DataSet);
    void B_AdicionaAnexosClick(ui::TObject *Sender);
    void B_ModificaAnexosClick(ui::TObject *Sender);
    void B_ExcluiAnexosClick(ui::TObject *Sender);
    void cxGridAnexosDBTVDblClick(ui::TObject *Sender);
    // Opens a copy of the current attachment.
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::TObject *Sender);
    void ReabreAnexos();
    // The payment history (Ganchos' routines of the show, the page change, the currency exit and the close).
    void Q_BaixaAfterOpen(db::DataSet *DataSet);
    void DBGrid1DrawColumnCell(int row, db::DataSet &DataSet, QColor &background, QColor &text);
    void Q_ResumoAfterOpen(db::DataSet *DataSet);
    // Legend and national panels always; quotation and foreign panels, the national one narrower, with Mostra.
    void MostraPaineisMoeda(bool Mostra);
    // The show's currency captions and lines, made once per show.
    void PreparaLegendasMoeda();
    // The page change to the history: panels by currency, today's quotation cleared for a title with
    // nothing open that is being edited.
    void MostraHistoricoPagamento();
    // The history reopened from sql_baixa, every branch unfiltered; whether it has rows.
    bool ReabreHistoricoPagamento();
    // The currency summaries for the title: Q_ConfigKovra, then Q_Resumo.
    void AbreResumoMoeda();
    void RestauraLegendasBaixa();
    void b_imprimirClick(ui::TObject *Sender);
    void MenuItem6Click(ui::TObject *Sender);
    RelatorioHistoricoPagamento &Relatorio();
    // Linked documents (Ganchos' routines of the show, the close and the origins' unlink).
    void Q_NotaEntradaBeforeOpen(db::DataSet *DataSet);
    void Q_NotaEntradaAfterOpen(db::DataSet *DataSet);
    void Q_NotaEntradaAfterScroll(db::DataSet *DataSet);
    void SpeedButton6Click(ui::TObject *Sender);
    void Vencimentos1Click(ui::TObject *Sender);
    static void Q_TotalAfterOpen(db::DataSet *DataSet);
    static void Q_TipoBaixaAfterOpen(db::DataSet *DataSet);
    static void Q_TitulosAdiantamentoAfterOpen(db::DataSet *DataSet);
    static void Q_ConversaoOrigemAfterOpen(db::DataSet *DataSet);
    static void Q_ConversaoDestinoAfterOpen(db::DataSet *DataSet);
    void dbg_OrigemDrawColumnCell(int row, db::DataSet &DataSet, QColor &background, QColor &text);
    void dbg_DestinoDrawColumnCell(int row, db::DataSet &DataSet, QColor &background, QColor &text);
    // A click on the occurrence grid: the fifth column with a remark opens the remark's viewer.
    void DBGrid4CellClick(int Column);
    void ReabreQ_Total();
    void ReabreNotasEntrada();
    // The invoices and the titles the advance settled (the show's last queries).
    void AbreDocumentosTitulo();
    bool CancelamentosPagforTemLinhas();
    double QtdeAprovacaoFinanceira();
    void PreparaConversaoEAdiantamentos();
    void ReabreCancelamentoBaixa();
    bool ConversaoVazia();
    // The show's step 3: totals and settled titles for an advance, the invoices alone otherwise.
    void AjustaAbaNotaEntrada(bool adiantamento);
    // The invoice tab's " &Anexos" and "&Vencimentos", for the invoice selected there.
    void B_AnexosNotaEntradaClick(ui::TObject *Sender);
    void MostraAnexosNotaEntrada(const QVariant &Nota);
    void MostraVencimentosNotaEntrada(const QVariant &Nota);
    // The show's step-12 queries of the cost split and the occurrences, in their order.
    void AbreConsultasCustoOcorrencias();
    // Every query of the show's step 12, in its order (Ganchos.AbreConsultasTitulo by default).
    void AbreConsultasTitulo();
    void AtivaDesativaControle();
    // Saves the title without closing: post, apply, commit, back in edit; on error back in edit and
    // the error raised again.
    void Gravar(db::Query *Titulo);

    // The net value and the charge exits (on MainTable).
    std::unique_ptr<EncargosTitulo> Encargos;
    double ValorLiquidoAberto() const { return Encargos->ValorLiquidoAberto(); }
    void Calcula_Valor_Liquido() { Encargos->Calcula_Valor_Liquido(); }

    // The origin group and the contract and enrolment fields that only some origins show.
    void RG_OrigemEnter(ui::TObject *Sender);
    void RG_OrigemClick(ui::TObject *Sender);
    void RG_OrigemChange(ui::TObject *Sender);
    void RG_OrigemExit(ui::TObject *Sender);
    // While the list shows a 'D' or 'P' title, only "Outras Despesas" may be picked (items by position).
    void desabilita_origem_avulso();
    // A forecast under change, pending or seen, gets its dates, value, number, kind, remarks, cost
    // split and origin back.
    void habilita_origem_previsao();
    void B_ContratoClick(ui::TObject *Sender);
    void DBEdit18Exit(ui::TObject *Sender);
    void DBEdit18KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void b_MatriculaClick(ui::TObject *Sender);
    void dbdtDocumentoKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    // The header's exits, searches and F3 keys.
    void DBEdit13Exit(ui::TObject *Sender);
    void DBEdit20Exit(ui::TObject *Sender);
    void DBEdit15Exit(ui::TObject *Sender);
    void DBEdit1Exit(ui::TObject *Sender);
    void DBEdit2Exit(ui::TObject *Sender);
    void DBEdit10Exit(ui::TObject *Sender);
    void DBEdit4Exit(ui::TObject *Sender);
    void DBDateEdit2Exit(ui::TObject *Sender);
    void DBDateEdit3Exit(ui::TObject *Sender);
    void edtFavorecidoExit(ui::TObject *Sender);
    void edtOrdemExpExit(ui::TObject *Sender);
    void B_LocalClick(ui::TObject *Sender);
    void b_EmpresaClick(ui::TObject *Sender);
    void B_EspecieClick(ui::TObject *Sender);
    void b_FornecedorClick(ui::TObject *Sender);
    void b_BancoClick(ui::TObject *Sender);
    void b_indiceClick(ui::TObject *Sender);
    void btnFavorecidoClick(ui::TObject *Sender);
    void btnOrdemVendaClick(ui::TObject *Sender);
    void DBEdit13KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void DBEdit20KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void DBEdit15KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void DBEdit2KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void DBEdit10KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void DBEdit4KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void edtFavorecidoKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void edtOrdemExpKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);

    // No row: the focus back on Campo and "Empresa não permitida!" raised.
    void ValidaEmpresaPermitida(const QVariant &Empresa, ui::Control *Campo);
    void AplicaLocalCobrancaUsuario();
    void AjustaFechamentoCambio();
    static QString CifraMoeda(const QVariant &CODIGO_MOEDA);
    void MostraOrdemVenda();
    // The payee's document caption and mask for its type.
    void AplicaTipoFavorecido(const QString &TipoPessoa);

    // What every search does: the edit takes the focus, the search opens and a chosen row writes
    // the value and runs the edit's exit; a cancel changes nothing.
    void Pesquisa(const LinhaPesquisa &Linha);
    // F3 in the row's edit presses its button (only while enabled, where the row says so).
    void TeclaPesquisa(const LinhaPesquisa &Linha, ui::Word &Key);

    // Applies a state table; exposed so the list's record events reach the same controls.
    void Aplica(std::initializer_list<EstadoCtl> estados);
    void Aplica(const std::vector<EstadoCtl> &estados);
    ui::Control *Controle(CtlTitulo c) const;
    // The company edit and search as the replication setting wants them.
    void EmpresaPorReplicacao();

private:
    void createControls();
    void createCabecalho();
    void createDocumento();
    void createAbas();
    void createFavorecido();
    void createCusto();
    void createOcorrencias();
    void createAnexos();
    void wireAnexos();
    void createHistorico();
    void wireHistorico();
    void createDocumentos();
    void wireDocumentos();
    void posicionaEmAberto(int apos);
    void habilitaAnexos();
    bool aberturaAprovacao() const;
    std::optional<QByteArray> m_bytesAnexo; // the chosen file, read before the row is written
    void wireCusto();
    void wireOcorrencias();
    bool valorMudou() const;
    bool saindoDoValor = false; // inside the value edit's exit
    void createAbaModalidade();
    void CriaEditorModalidade();
    void LiberaEditorModalidade();
    void wireEvents();
    void wireOrigem();
    QString valorOrigem() const;
    bool mostraContrato() const;
    void desvinculaNotasEntrada();
    void wireCampos();
    void aplicaEstado(const EstadoCtl &e);
    bool emEdicao() const;
    bool minimoVencimentoRecusa();
};

// The contract search of a title's supplier and the enrolment search of its company. The search
// form takes only SQL text, so the numbers are written in as whole-number literals from the
// title's numeric fields (NULL for none).
QString SqlPesquisaContrato(const QVariant &Fornecedor);
QString SqlPesquisaMatricula(const QVariant &Empresa);
// One search of the editor, as data.
enum class FormaPesquisa : std::uint8_t { Global, Global5 };
struct LinhaPesquisa {
    const char *nome;
    ui::TDBEdit *TF_Titulo_Pagar_Detalhe::*edit;
    ui::TSpeedButton *TF_Titulo_Pagar_Detalhe::*botao;
    FormaPesquisa forma;
    // The statement; a number it needs is written from the title's numeric field, never an edit's text.
    QString (*sql)(const db::DataSet &Titulo);
    int coluna;                                            // result column, from 1
    bool palavra;                                          // word search
    bool f3SoHabilitado;                                   // F3 presses the button only while it is enabled
    const char *campo;                                     // the field that takes the value; nullptr: the edit's text
    void (TF_Titulo_Pagar_Detalhe::*saida)(ui::TObject *); // nullptr: the edit has no exit
    void (*parametros)(db::Query &Pesquisa) = nullptr;     // TF_PesquisaGlobal: binds the statement
    int campoPadrao = 1;                                   // TF_PesquisaGlobal5: the column searched at first
};
// The header's searches: local, company, kind, supplier, bank, currency, payee, sales order, contract
// and enrolment.
const std::vector<LinhaPesquisa> &PesquisasCabecalho();
const LinhaPesquisa &PesquisaCabecalho(const char *nome);

// The editor of the title list (created with the list, freed with it).
extern TF_Titulo_Pagar_Detalhe *F_Titulo_Pagar_Detalhe;

// The state tables of the openings, for the show and for a reviewer to hold against the rules.
namespace estados_titulo {
const std::vector<EstadoCtl> &NovoTitulo();             // a title being inserted
const std::vector<EstadoCtl> &AprovacaoAberta();        // approval in use, state neither 'A' nor 'V'
const std::vector<EstadoCtl> &AprovadoOuVistado();      // 'A' or 'V', origin not 'P'
const std::vector<EstadoCtl> &PrevisaoAprovada();       // 'A' or 'V', origin 'P'
const std::vector<EstadoCtl> &Editavel();               // editable opening
const std::vector<EstadoCtl> &SomenteLeitura();         // view-only opening
const std::vector<EstadoCtl> &SomenteLeituraTravado();  // view-only, ALTERA_TITULO_PAGAR 0
const std::vector<EstadoCtl> &SomenteLeituraLiberado(); // view-only, ALTERA_TITULO_PAGAR not 0
const std::vector<EstadoCtl> &OrigemFolha();            // origin 'L'
const std::vector<EstadoCtl> &OrigemAdiantamento();     // origin 'A'
const std::vector<EstadoCtl> &Alteracao();              // change while the list shows
const std::vector<EstadoCtl> &Tributacao();             // after every control was locked
const std::vector<EstadoCtl> &NotaFechada();            // with a closed purchase invoice
const std::vector<EstadoCtl> &TributacaoSemNota();      // incoming taxation, invoice not closed
const std::vector<EstadoCtl> &OrigemNotaEntrada();      // origin 'M'
const std::vector<EstadoCtl> &Reabilitados();           // at close: ready for the next opening
const std::vector<EstadoCtl> &PrevisaoEmAlteracao();    // a forecast under change, pending or seen
} // namespace estados_titulo

// The list's actions on the editor. The change opens editable when the title has no approval or
// check, or when its company's ALTERA_TITULO_PAGAR is not 0; otherwise view-only.
bool AbreTituloParaAlteracao(double EXISTE_APROVACAO, double EXISTE_VISTO, double ALTERA_TITULO_PAGAR);
// ALTERA_TITULO_PAGAR of a company's parameters (0 without a row).
double AlteraTituloPagarDaEmpresa(const QVariant &Empresa);
void NovoTitulo(TF_Titulo_Pagar_Detalhe &Editor, db::Query *&Titulos);
void AlteraTitulo(TF_Titulo_Pagar_Detalhe &Editor, db::Query *&Titulos);
void ExcluiTitulo(TF_Titulo_Pagar_Detalhe &Editor, db::Query *&Titulos);

} // namespace kf::payables
