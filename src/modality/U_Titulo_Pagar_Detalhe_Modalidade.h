#pragma once
// TF_Titulo_Pagar_Detalhe_Modalidade: the record form of one payment-modality row of a payable
// title, on TF_DetailGrid2. The title editor creates it once and hands in its modality query and
// data source (every data-aware control binds to them), the title list's current row and the bank
// register; the form shows one page per paying bank and saves the row with Grava.
// The form's routines live in one file per page and per concern that crosses pages; each group
// below names its file.

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

// foundation
#include "foundation/C_DetailGrid2.h"

// this subsystem
#include "modality/CodigoBarras.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Banrisul.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Bradesco240.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Brasil.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Citibank.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Hsbc.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Itau.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Pagfor.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Real.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Safra.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Santander.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Sicoob.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Sofisa.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Unibanco.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

namespace kf::serial {
class TComDataPacket;
class TComPort;
enum class TLedState;
} // namespace kf::serial

namespace kf::modality {

// What the title editor hands in when it creates the form; the editor keeps all of it.
struct TituloParaModalidade {
    db::Query *Q_Titulo_Modalidade = nullptr;
    db::DataSource *DS_Titulo_Modalidade = nullptr;
    db::DataSource *DS_TituloPagar = nullptr;   // the title list's current row
    std::function<void()> MostraCadastroBancos; // opens the bank register
};

// A row of a pick list built by FormCreate.
struct LinhaTipoDocUnb {
    int codigo;
    const char *descricao;
    char tipo; // the type digit
};
struct LinhaFilialCitiBank {
    const char *codigo;
    const char *filial;
};
// The pick lists' SQL: constant rows from DUAL united with UNION ALL.
QString MontaSQL_TipoDocUnb();
QString MontaSQL_FilialCitiBank();
QString MontaSQL_Boleto();

// The paying bank's page as MostraTabBanco picks it: the banks in its order of pages.
struct PaginaDoBanco {
    int banco;
    const char *pagina;
    const char *leiaute; // 237: "CNAB 240" or any other (nullptr: every layout)
    bool cnab240;
};
std::span<const PaginaDoBanco> PaginasDosBancos();

class TF_Titulo_Pagar_Detalhe_Modalidade;

// The key entry of a PIX page with a key memo (U_Titulo_Pagar_Detalhe_Modalidade_Pix.cpp): one row
// per page, the routines of the family work over the row.
struct LinhaChavePix {
    const char *aba;                                                  // the PIX tab
    int (*tipo)(const TF_Titulo_Pagar_Detalhe_Modalidade &);          // the key type's place chosen, -1 none
    ui::TDBMemo *(*memo)(const TF_Titulo_Pagar_Detalhe_Modalidade &); // the key memo
    int telefone, email, cpfCnpj;                                     // the places of these key types
    int maximo[4];                                                    // the memo's maximum length by place
    bool esvaziaAoMudar;                                              // a change of type empties the memo
    ui::TcxDBRadioGroup *(*grupo)(const TF_Titulo_Pagar_Detalhe_Modalidade &) = nullptr; // the key-type group
    bool maiusculasAZ = false; // leaving upper-cases the letters a to z only (else every letter)
};
// The maximum key length of the row's chosen type: any other type, or none, takes 40.
int MaximoDaChavePix(const TF_Titulo_Pagar_Detalhe_Modalidade &f, const LinhaChavePix &l);
std::span<const LinhaChavePix> ChavesPix();
// Leaving the key: an e-mail without "@" or a CPF/CNPJ of other than 11 or 14 characters is refused
// (error dialog, the focus back in the memo, silent abort); any other key is upper-cased.
void SaiDaChavePix(const TF_Titulo_Pagar_Detalhe_Modalidade &f, const LinhaChavePix &l);
// A key typed into a telephone or CPF/CNPJ key: digits and backspace only; a telephone's first digit
// gets "+55" before it.
void TeclaNaChavePix(const TF_Titulo_Pagar_Detalhe_Modalidade &f, const LinhaChavePix &l, QChar &Key);

// The bar-code edit a code read by the serial reader goes to, by the paying bank, whether the
// modality is "11" (bills and tributes) and whether the bank's layout is "CNAB 240"; nullptr: none.
const char *DestinoDoPacote(int banco, bool tributo, bool cnab240);

class TF_Titulo_Pagar_Detalhe_Modalidade : public foundation::TF_DetailGrid2 {
public:
    // Takes nothing: the title editor keeps what it hands in.
    TF_Titulo_Pagar_Detalhe_Modalidade(ui::Component *owner, const TituloParaModalidade &titulo);
    const char *ClassName() const override { return "TF_Titulo_Pagar_Detalhe_Modalidade"; }

    TituloParaModalidade Titulo;

    // Common controls (U_Titulo_Pagar_Detalhe_Modalidade.cpp).
    ui::TSpeedButton *B_AtualizaCadForn, *B_Leitor;
    ui::TPanel *Panel1;
    ui::TDBEdit *DBEdit2;
    ui::TSpeedButton *SpeedButton6, *SpeedButton7;
    ui::TDBText *DBText2;
    ui::TPageControl *PageControl1;

    // One member per bank page (U_Titulo_Pagar_Detalhe_Modalidade_<bank>.cpp).
    PaginaBrasil Brasil;
    PaginaSantander Santander;
    PaginaBanrisul Banrisul;
    PaginaPagfor Pagfor;
    PaginaBradesco240 Bradesco240;
    PaginaItau Itau;
    PaginaReal Real;
    PaginaHsbc Hsbc;
    PaginaUnibanco Unibanco;
    PaginaSafra Safra;
    PaginaSofisa Sofisa;
    PaginaCitibank Citibank;
    PaginaSicoob Sicoob;

    // Non-visual components.
    db::Query *Q_Grid;
    db::DataSource *DS_Grid;
    db::UpdateSQL *Upd_Grid;
    db::Query *Q_ParametroPerifericos, *Q_EmpresaLocal;
    db::Query *Q_ModalidadePagFor, *Q_FinalidadeDocPagto, *Q_CompTipoServicoPagto, *Q_FinalidadeTedPagto;
    db::DataSource *DS_ModalidadePagFor, *DS_FinalidadeDocPagto, *DS_CompTipoServicoPagto, *DS_FinalidadeTedPagto;

    // Private data of the form, kept from one opening to the next.
    QString SQL_TipoDocUnb, SQL_FilialCitiBank, SQL_Boleto;
    QString V_ModalidadePagamento;
    QString leiaute_pagfor;
    double NovoCodBanco = 0;

    // U_Titulo_Pagar_Detalhe_Modalidade.cpp
    void FormCreate(ui::TObject *Sender) override;
    void Grava() override;
    void MostraTabBanco();

    // U_Titulo_Pagar_Detalhe_Modalidade_Abertura.cpp: each showing of the form and its save button.
    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;

    // U_Titulo_Pagar_Detalhe_Modalidade_BancoPagador.cpp: the paying bank and the write-back of the
    // payee account or PIX key into the supplier's record.
    void DBEdit2Exit(ui::TObject *Sender);
    void DBEdit2KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void SpeedButton6Click(ui::TObject *Sender);
    void B_AtualizaCadFornClick(ui::TObject *Sender);
    void AtualizaContaFornecedor();
    void DBM_chave_pixExit(ui::TObject *Sender);
    void DBM_chave_pixKeyPress(ui::TObject *Sender, QChar &Key);
    // The title list's current row: the supplier and the favoured party of the title.
    db::DataSet *TituloAtual() const;
    QVariant CodigoFornecedor() const;
    double CodigoFavorecido() const; // 0 when none
    // The controls the title editor's save rules focus: the value field and the forma-de-lançamento
    // control of the page shown; nullptr when none can take the focus.
    ui::Control *CampoValor() const;
    ui::Control *CampoFormaLancamento() const;
    // The page shown, nullptr when none.
    ui::TTabSheet *PaginaVisivel() const;

    // U_Titulo_Pagar_Detalhe_Modalidade_Despacho.cpp: the screen dispatcher over the bank tables of
    // DespachoModalidade, then the rules common to every paying bank.
    void ConfiguraTelaModalidade();
    void RegrasComuns(int Banco);

    // U_Titulo_Pagar_Detalhe_Modalidade_FormasLancamento.cpp: the forma-de-lançamento lists of the
    // Itaú, Bradesco CNAB 240, Santander, Citibank, Real, Unibanco and Banco do Brasil pages over the
    // lists of FormasLancamento, and Banco do Brasil's FGTS box.
    void LigaEventosFormasLancamento();
    void DefineModalidadeBB();
    void dbFormaLancamentoItauChange(ui::TObject *Sender);
    void DBCBFormaLancamentoBradescoChange(ui::TObject *Sender);
    void dbFormaLancamentoSantanderChange(ui::TObject *Sender);
    void dbFormaLancamentoCtbChange(ui::TObject *Sender);
    void dbFormaLancamentoRealChange(ui::TObject *Sender);
    void dbFormaLancamentoUnbChange(ui::TObject *Sender);
    void cxDBCheckBox1PropertiesChange(ui::TObject *Sender);
    void rgCamaraCompensacaoSantanderPropertiesChange(ui::TObject *Sender);

    // U_Titulo_Pagar_Detalhe_Modalidade_ConfiguracaoBancos.cpp: the pages of paying banks 41, 422, 637
    // and 756 from the tables of ConfiguracaoBancos: the four bank lists reopened for the paying bank,
    // each page's set-up (its sheet and controls for the modality) and the field defaults of a new row.
    void AbreConsultasBanco();
    void ConfiguraTelaBanrisul();
    void ConfiguraCamposBanrisul();
    void ConfiguraTelaSafra();
    void ConfiguraCamposSafra();
    void ConfiguraTelaSofisa();
    void ConfiguraCamposSofisa();
    void ConfiguraTelaSicoob();
    void ConfiguraCamposSicoob();

    // U_Titulo_Pagar_Detalhe_Modalidade_Pagfor.cpp: the PagFor page's forma de lançamento (FormasLancamento),
    // its favoured name and its DOC/TED sheet.
    void LigaEventosPagfor();
    void EstadoPaginaPagfor(); // the PagFor page for the row's modality, as the show step sets it
    void DBComboBox1Change(ui::TObject *Sender);
    void DBEdit32Exit(ui::TObject *Sender);
    void QuarnoRadioGroup2Click(ui::TObject *Sender);
    void QuarnoRadioGroup2Exit(ui::TObject *Sender);
    void QuarnoRadioGroup3Exit(ui::TObject *Sender);
    void QuarnoDBDateTimeEdit4Exit(ui::TObject *Sender);
    void rg_Linha_BarraClick(ui::TObject *Sender);

    // U_Titulo_Pagar_Detalhe_Modalidade_Hsbc.cpp: the HSBC page's forma de lançamento and favoured party.
    void LigaEventosHsbc();
    void EstadoPaginaHsbc(); // the HSBC page for the row's modality, as the show step sets it
    void DBComboBox2Change(ui::TObject *Sender);
    void DBEdit4Exit(ui::TObject *Sender);
    void DBEdit5Exit(ui::TObject *Sender);
    void QuarnoDBRadioGroup6Exit(ui::TObject *Sender);

    // U_Titulo_Pagar_Detalhe_Modalidade_CamposBanco.cpp: the code fields of the pages (payee and boleto
    // banks, bar-code types, payment codes, the Citibank branch), their searches and F3. Each family is
    // one routine over its table of rows; the edit names the row.
    void LigaEventosCamposBanco();
    // The bank's default bar-code type; 0 when it has none.
    double BuscaTipoCodBarPadrao(double CodigoBanco);
    void BancoFavorecidoExit(const char *edit, ui::TObject *Sender);
    void BancoBoletoExit(const char *edit, ui::TObject *Sender);
    void TipoCodBarExit(const char *edit, ui::TObject *Sender);
    void CodigoPagamentoExit(const char *edit, ui::TObject *Sender);
    void PesquisaCampoClick(ui::TObject *Sender);
    void CampoCodigoKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void edBancoExit(ui::TObject *Sender);
    void DBEdit13Exit(ui::TObject *Sender);
    void DBEdit19Exit(ui::TObject *Sender);
    void DBEdit6Exit(ui::TObject *Sender);
    void DBEdit11Exit(ui::TObject *Sender);
    void dbeCodBancoFornExit(ui::TObject *Sender);
    void DBEdit156Exit(ui::TObject *Sender);
    void edtBanrisulBancoFornecedorExit(ui::TObject *Sender);
    void edtBanrisulBancoFornecedorTTExit(ui::TObject *Sender);
    void DBEdtCodBancoFornSicoobExit(ui::TObject *Sender);
    void dbeFilialCitiBankExit(ui::TObject *Sender);
    void psqFilialCitiBankClick(ui::TObject *Sender);
    void psqCodPagGPSUnbClick(ui::TObject *Sender);
    void cxDBRadioGroup10Exit(ui::TObject *Sender);

    // U_Titulo_Pagar_Detalhe_Modalidade_Pix.cpp: the key memos and key-type groups of the PIX pages
    // (one row each), the Banrisul bank data by key type and the Banrisul clearing channel.
    void memoChaveExit(ui::TObject *Sender);
    void memoChaveKeyPress(ui::TObject *Sender, QChar &Key);
    void cxTipoChavePropertiesChange(ui::TObject *Sender);
    void cxDBRG_tipo_chave_pixPropertiesChange(ui::TObject *Sender);
    void ckb_Banrisul_tipo_chave_pixClick(ui::TObject *Sender);
    // The key memo and the key-type change of the page whose control the sender is.
    void ChavePixExit(ui::TObject *Sender);
    void ChavePixKeyPress(ui::TObject *Sender, QChar &Key);
    void TipoChavePixChange(ui::TObject *Sender);
    void rgpBanrisulCamaraCompensacaoClick(ui::TObject *Sender);

    // U_Titulo_Pagar_Detalhe_Modalidade_Compartilhados.cpp: handlers several bank pages share.
    void SpeedButton5Click(ui::TObject *Sender); // every bank register button
    void ListaSemTecladoKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift); // the PagFor and HSBC lists
    void ListaSemTecladoKeyPress(ui::TObject *Sender, QChar &Key);
    void dbFormaLancamentoChange(ui::TObject *Sender);
    void PageControl1Change(ui::TObject *Sender);

    // U_Titulo_Pagar_Detalhe_Modalidade_EventosPaginas.cpp: the per-bank page handlers that are one
    // routine over the rows of their pages.
    void FormaLancamentoLookupChange(ui::TObject *Sender); // the forma-de-lançamento lookups
    void PagamentoFgtsChange(ui::TObject *Sender);         // the FGTS boxes
    void AbaFonteRegularShow(ui::TObject *Sender);         // the tabs that set their groups' fonts back

    // U_Titulo_Pagar_Detalhe_Modalidade_Ligacoes.cpp: the form's wiring table applied to every
    // control of it the form has (again after controls were added).
    void LigaEventos();

    // U_Titulo_Pagar_Detalhe_Modalidade_Boleto.cpp: the boleto-field grid of the slip sheets, the split
    // of a boleto's code into the row by the bank's field layout, and the boleto bar-code edits.
    void MontaGradesBoleto();
    void LigaEventosBoleto();
    void CarregaCamposBoleto();
    // Writes the grid's values into the row: the current grid row, or every row.
    void SetaValorCampoBoleto(bool todosCampos);
    void SetarCodBarraBoleto();
    void Q_GridBeforeInsert(db::DataSet *DataSet);
    void Q_GridBeforeScroll(db::DataSet *DataSet);
    void Q_GridAfterScroll(db::DataSet *DataSet);
    void CampoBoletoExit(ui::TObject *Sender); // the value edit of a slip sheet's grid
    void CodBarBoletoExit(ui::TObject *Sender);
    void CodBarBoletoKeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void LimpaCodBarBoletoClick(ui::TObject *Sender);
    void TipoLayoutBoletoClick(ui::TObject *Sender);

    // U_Titulo_Pagar_Detalhe_Modalidade_ContasTributos.cpp: the sheets of bills and tributes paid by
    // bar code, their split into the row, block-wise entry and entry mode ("B" bar code, else blocks).
    // The title list's DATA_EMISSAO, 0 when there is none.
    rtl::TDateTime EmissaoDoTitulo() const;
    void DecompoeCodBarFEBRABAN(const QString &Texto, TCodBarFEBRABAN &Resultado);
    bool CodBarPossuiVencimento(const QString &Texto) const;
    void ConfiguraLayoutContasTributos(const QString &TipoLayout);
    void LigaEventosContasTributos();
    void ContasTributosLayoutClick(ui::TObject *Sender);
    void ContasTributosCodBarExit(ui::TObject *Sender);
    void ContasTributosBlocoExit(ui::TObject *Sender);
    void LimpaContasTributosClick(ui::TObject *Sender);

    // U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp: the serial bar-code reader and its lights.
    serial::TComPort *ComPortLeitor;
    serial::TComDataPacket *ComDataPacketLeitor;
    void AbreLeitorCodBar();
    void B_LeitorClick(ui::TObject *Sender);
    void ComDataPacketLeitorPacket(ui::TObject *Sender, const QString &Str);
    void ComLed1Change(ui::TObject *Sender, serial::TLedState AState);
    void ComLed2Change(ui::TObject *Sender, serial::TLedState AState);
    void ComLed3Change(ui::TObject *Sender, serial::TLedState AState);
    void ComLed4Change(ui::TObject *Sender, serial::TLedState AState);
    void ComLed5Change(ui::TObject *Sender, serial::TLedState AState);
    void ComLed6Change(ui::TObject *Sender, serial::TLedState AState);
    void ComLed7Change(ui::TObject *Sender, serial::TLedState AState);
    void ComLed8Change(ui::TObject *Sender, serial::TLedState AState);
    void ComLedSicoobChange(ui::TObject *Sender, serial::TLedState AState);
    void ComLedCtoSicoobChange(ui::TObject *Sender, serial::TLedState AState);

private:
    void createControls();
    void createComuns();
    void createComponentes();
    void wireEvents();
    void createLeitor();
    void wireLeitor();
    void mostraEstadoLeitor(ui::TObject *Sender, serial::TLedState AState);
};

// The form's wiring: the routine each control's event runs, under the handler's name the control
// has in the form. The family routines serve several controls under their own names.
enum class EventoControle : std::uint8_t {
    OnClick,
    OnExit,
    OnKeyDown,
    OnKeyPress,
    OnChange,
    PropertiesOnChange,
    OnShow
};
struct LigacaoEvento {
    using Notifica = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(ui::TObject *);
    using Tecla = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(ui::TObject *, ui::Word &, ui::TShiftState);
    using Caractere = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(ui::TObject *, QChar &);
    const char *controle;
    EventoControle evento;
    const char *manipulador;
    Notifica notifica = nullptr;
    Tecla tecla = nullptr;
    Caractere caractere = nullptr;
};
std::span<const LigacaoEvento> LigacoesDoFormulario();
// The code-field families wire their rows themselves (LigaEventosCamposBanco); their bindings in the
// same terms, each handler named after its control and event.
struct LigacaoCampo {
    QString controle;
    EventoControle evento;
    QString manipulador;
};
std::vector<LigacaoCampo> LigacoesCamposBanco();

// The modality editor of the title editor (created with it, freed with it).
extern TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade;

} // namespace kf::modality
