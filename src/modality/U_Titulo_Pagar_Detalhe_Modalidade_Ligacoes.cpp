// The form's wiring as a table: each row binds one event of one control, by the control's name, to
// the routine that serves it, under the handler's name the control has in the form. Controls made
// after the form (or not made at all) are wired when LigaEventos runs again.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// platform
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"

namespace kf::modality {

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
using E = EventoControle;

// The columns are the control, the event, the handler's name and then up to three member pointers:
// notify, key down, key press. The event decides which pointer is used, so an OnKeyDown row puts
// nullptr in the first slot and an OnKeyPress row in the first two. A routine in the wrong slot
// still leaves a null pointer to be called when the event fires. A control may have several rows,
// one for each event, as edtCodBarCtb has for OnExit and OnKeyDown; two rows for the same control
// and event would leave the later one in force.
const LigacaoEvento kLigacoes[] = {
    // The boleto bar-code edits, their clear buttons and layout groups.
    {"edtCodBarCtb", E::OnExit, "edtCodBarCtbExit", &F::CodBarBoletoExit},
    {"edtCodBarCtb", E::OnKeyDown, "edtCodBarCtbKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"edtCodBarItau", E::OnExit, "edtCodBarItauExit", &F::CodBarBoletoExit},
    {"edtCodBarItau", E::OnKeyDown, "edtCodBarItauKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"edtCodBarSantander", E::OnExit, "edtCodBarSantanderExit", &F::CodBarBoletoExit},
    {"edtCodBarSantander", E::OnKeyDown, "edtCodBarSantanderKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"edtCodBarBradesco", E::OnExit, "edtCodBarBradescoExit", &F::CodBarBoletoExit},
    {"edtCodBarBradesco", E::OnKeyDown, "edtCodBarBradescoKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"EdtCodBarraSicoob", E::OnExit, "EdtCodBarraSicoobExit", &F::CodBarBoletoExit},
    {"EdtCodBarraSicoob", E::OnKeyDown, "EdtCodBarraSicoobKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"edtSafraCodBarraTT", E::OnExit, "edtSafraCodBarraTTExit", &F::CodBarBoletoExit},
    {"edtSafraCodBarraTT", E::OnKeyDown, "edtSafraCodBarraTTKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"edtSofisaCodBarraTT", E::OnExit, "edtSofisaCodBarraTTExit", &F::CodBarBoletoExit},
    {"edtSofisaCodBarraTT", E::OnKeyDown, "edtSofisaCodBarraTTKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"edtBanrisulCodBarraTT", E::OnExit, "edtBanrisulCodBarraTTExit", &F::CodBarBoletoExit},
    {"edtBanrisulCodBarraTT", E::OnKeyDown, "edtBanrisulCodBarraTTKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"edtCodBarBB", E::OnExit, "edtCodBarBBExit", &F::CodBarBoletoExit},
    {"edtCodBarBB", E::OnKeyDown, "edtCodBarBBKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"edtCodBarReal", E::OnExit, "edtCodBarRealExit", &F::CodBarBoletoExit},
    {"edtCodBarReal", E::OnKeyDown, "edtCodBarRealKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"edtCodBarUnb", E::OnExit, "edtCodBarUnbExit", &F::CodBarBoletoExit},
    {"edtCodBarUnb", E::OnKeyDown, "edtCodBarUnbKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"edtCodBarHSBC", E::OnExit, "edtCodBarHSBCExit", &F::CodBarBoletoExit},
    {"edtCodBarHSBC", E::OnKeyDown, "edtCodBarHSBCKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"ed_Codigo_Barra", E::OnExit, "ed_Codigo_BarraExit", &F::CodBarBoletoExit},
    {"ed_Codigo_Barra", E::OnKeyDown, "ed_Codigo_BarraKeyDown", nullptr, &F::CodBarBoletoKeyDown},
    {"SpeedButton20", E::OnClick, "SpeedButton20Click", &F::LimpaCodBarBoletoClick},
    {"SpeedButton22", E::OnClick, "SpeedButton22Click", &F::LimpaCodBarBoletoClick},
    {"SpeedButton23", E::OnClick, "SpeedButton23Click", &F::LimpaCodBarBoletoClick},
    {"SpeedButton26", E::OnClick, "SpeedButton26Click", &F::LimpaCodBarBoletoClick},
    {"SpBCodigoBarraSicoob", E::OnClick, "SpBCodigoBarraSicoobClick", &F::LimpaCodBarBoletoClick},
    {"btnSafraCodBarraLimpa", E::OnClick, "btnSafraCodBarraLimpaClick", &F::LimpaCodBarBoletoClick},
    {"btnSofisaCodBarraLimpa", E::OnClick, "btnSofisaCodBarraLimpaClick", &F::LimpaCodBarBoletoClick},
    {"btnBanrisulCodBarraLimpa", E::OnClick, "btnBanrisulCodBarraLimpaClick", &F::LimpaCodBarBoletoClick},
    {"btnApagaCodBarBB", E::OnClick, "btnApagaCodBarBBClick", &F::LimpaCodBarBoletoClick},
    {"SpeedButton16", E::OnClick, "SpeedButton16Click", &F::LimpaCodBarBoletoClick},
    {"SpeedButton18", E::OnClick, "SpeedButton18Click", &F::LimpaCodBarBoletoClick},
    {"SpeedButton12", E::OnClick, "SpeedButton12Click", &F::LimpaCodBarBoletoClick},
    {"SpeedButton1", E::OnClick, "SpeedButton1Click", &F::LimpaCodBarBoletoClick},
    {"rgTipoLayoutCtb", E::OnClick, "rgTipoLayoutCtbClick", &F::TipoLayoutBoletoClick},
    {"rgTipoLayoutItau", E::OnClick, "rgTipoLayoutItauClick", &F::TipoLayoutBoletoClick},
    {"rgTipoLayoutBradesco", E::OnClick, "rgTipoLayoutItauClick", &F::TipoLayoutBoletoClick},
    {"rgTipoLayoutSantander", E::OnClick, "rgTipoLayoutSantanderClick", &F::TipoLayoutBoletoClick},
    {"RdGTipoLayoutSicoob", E::OnClick, "RdGTipoLayoutSicoobClick", &F::TipoLayoutBoletoClick},
    {"rgpBanrisulTipoLayout", E::OnClick, "rgpBanrisulTipoLayoutClick", &F::TipoLayoutBoletoClick},
    {"rgpSafraTipoLayout", E::OnClick, "rgpSafraTipoLayoutClick", &F::TipoLayoutBoletoClick},
    {"rgpSofisaTipoLayout", E::OnClick, "rgpSofisaTipoLayoutClick", &F::TipoLayoutBoletoClick},
    {"rgTipoLayoutBB", E::OnClick, "rgTipoLayoutBBClick", &F::TipoLayoutBoletoClick},
    {"rgTipoLayoutReal", E::OnClick, "rgTipoLayoutRealClick", &F::TipoLayoutBoletoClick},
    {"rgTipoLayoutUnb", E::OnClick, "rgTipoLayoutUnbClick", &F::TipoLayoutBoletoClick},
    {"rgTipoLayoutHSBC", E::OnClick, "rgTipoLayoutHSBCClick", &F::TipoLayoutBoletoClick},
    // The value edits of the slip sheets' boleto-field grids.
    {"dbeCampoBoletoBB", E::OnExit, "dbeCampoBoletoBBExit", &F::CampoBoletoExit},
    {"dbeCampoBoletoSantander", E::OnExit, "dbeCampoBoletoSantanderExit", &F::CampoBoletoExit},
    {"edtBanrisulCampoCodBarraTT", E::OnExit, "edtBanrisulCampoCodBarraTTExit", &F::CampoBoletoExit},
    {"dbeCampoBoletoBrd", E::OnExit, "dbeCampoBoletoBrdExit", &F::CampoBoletoExit},
    {"DBEdit157", E::OnExit, "DBEdit157Exit", &F::CampoBoletoExit},
    {"dbeCampoBoletoItau", E::OnExit, "dbeCampoBoletoItauExit", &F::CampoBoletoExit},
    {"dbeCampoBoletoReal", E::OnExit, "dbeCampoBoletoRealExit", &F::CampoBoletoExit},
    {"dbeCampoBoletoHSBC", E::OnExit, "dbeCampoBoletoHSBCExit", &F::CampoBoletoExit},
    {"dbeCampoBoletoUnb", E::OnExit, "dbeCampoBoletoUnbExit", &F::CampoBoletoExit},
    {"edtSafraCampoCodBarraTT", E::OnExit, "edtSafraCampoCodBarraTTExit", &F::CampoBoletoExit},
    {"edtSofisaCampoCodBarraTT", E::OnExit, "edtSofisaCampoCodBarraTTExit", &F::CampoBoletoExit},
    {"dbeCampoBoletouCtb", E::OnExit, "dbeCampoBoletouCtbExit", &F::CampoBoletoExit},
    {"DBEdit184", E::OnExit, "DBEdit184Exit", &F::CampoBoletoExit},
    // The sheets "Contas e Tributos com Código de Barras".
    {"rgTipoLayoutSantanderCtaTriComCodigoBarra", E::OnClick, "rgTipoLayoutSantanderCtaTriComCodigoBarraClick",
     &F::ContasTributosLayoutClick},
    {"edtCodBarraSantanderCtaTriComCodigoBarra", E::OnExit, "edtCodBarraSantanderCtaTriComCodigoBarraExit",
     &F::ContasTributosCodBarExit},
    {"edtLinDig1SantanderCtaTriComCodigoBarra", E::OnExit, "edtLinDig1SantanderCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"edtLinDig2SantanderCtaTriComCodigoBarra", E::OnExit, "edtLinDig1SantanderCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"edtLinDig3SantanderCtaTriComCodigoBarra", E::OnExit, "edtLinDig1SantanderCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"edtLinDig4SantanderCtaTriComCodigoBarra", E::OnExit, "edtLinDig1SantanderCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"SpeedButton24", E::OnClick, "SpeedButton24Click", &F::LimpaContasTributosClick},
    {"SpeedButton28", E::OnClick, "SpeedButton28Click", &F::LimpaContasTributosClick},
    {"RdGTipoLayoutTributosBanrisul", E::OnClick, "RdGTipoLayoutTributosBanrisulClick", &F::ContasTributosLayoutClick},
    {"EdtCodBarraBanrisulCtaTriComCodigoBarra", E::OnExit, "EdtCodBarraBanrisulCtaTriComCodigoBarraExit",
     &F::ContasTributosCodBarExit},
    {"EdtLinDig1BanrisulCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1BanrisulCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"edtLinDig2BanrisulCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1BanrisulCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"edtLinDig3BanrisulCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1BanrisulCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"edtLinDig4BanrisulCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1BanrisulCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"SpeedButton39", E::OnClick, "SpeedButton39Click", &F::LimpaContasTributosClick},
    {"btnBanrisulCodBrrasLimpaLinhaDigitavel", E::OnClick, "btnBanrisulCodBrrasLimpaLinhaDigitavelClick",
     &F::LimpaContasTributosClick},
    {"rgTipoLayoutBradescoCtaTriComCodigoBarra", E::OnClick, "rgTipoLayoutBradescoCtaTriComCodigoBarraClick",
     &F::ContasTributosLayoutClick},
    {"edtCodBarraBradescoCtaTriComCodigoBarra", E::OnExit, "edtCodBarraBradescoCtaTriComCodigoBarraExit",
     &F::ContasTributosCodBarExit},
    {"edtLinDig1BradescoCtaTriComCodigoBarra", E::OnExit, "edtLinDig1BradescoCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"edtLinDig2BradescoCtaTriComCodigoBarra", E::OnExit, "edtLinDig1BradescoCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"edtLinDig3BradescoCtaTriComCodigoBarra", E::OnExit, "edtLinDig1BradescoCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"edtLinDig4BradescoCtaTriComCodigoBarra", E::OnExit, "edtLinDig1BradescoCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"SpeedButton27", E::OnClick, "SpeedButton27Click", &F::LimpaContasTributosClick},
    {"SpeedButton13", E::OnClick, "SpeedButton13Click", &F::LimpaContasTributosClick},
    {"RdGTipoLayoutTributosSofisa", E::OnClick, "RdGTipoLayoutTributosSofisaClick", &F::ContasTributosLayoutClick},
    {"EdtCodBarraSofisaCtaTriComCodigoBarra", E::OnExit, "EdtCodBarraSofisaCtaTriComCodigoBarraExit",
     &F::ContasTributosCodBarExit},
    {"EdtLinDig1SofisaCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SofisaCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"EdtLinDig2SofisaCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SofisaCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"EdtLinDig3SofisaCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SofisaCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"EdtLinDig4SofisaCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SofisaCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"btnCodBarraSofisaCtaTriComCodigoBarra", E::OnClick, "SpeedButton30Click", &F::LimpaContasTributosClick},
    {"btnSofisaCodBrrasLimpaLinhaDigitavel", E::OnClick, "btnSofisaCodBrrasLimpaLinhaDigitavelClick",
     &F::LimpaContasTributosClick},
    {"RdGTipoLayoutTributosSicoob", E::OnClick, "RdGTipoLayoutTributosSicoobClick", &F::ContasTributosLayoutClick},
    {"EdtCodBarraSicoobCtaTriComCodigoBarra", E::OnExit, "EdtCodBarraSicoobCtaTriComCodigoBarraExit",
     &F::ContasTributosCodBarExit},
    {"EdtLinDig1SicoobCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SicoobCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"EdtLinDig2SicoobCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SicoobCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"EdtLinDig3SicoobCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SicoobCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"EdtLinDig4SicoobCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SicoobCtaTriComCodigoBarraExit",
     &F::ContasTributosBlocoExit},
    {"SpeedButton30", E::OnClick, "SpeedButton30Click", &F::LimpaContasTributosClick},
    {"SpeedButton32", E::OnClick, "SpeedButton32Click", &F::LimpaContasTributosClick},
    // The PIX key memos and key-type groups, the Banrisul bank data and clearing channel.
    {"memoChave", E::OnExit, "memoChaveExit", &F::ChavePixExit},
    {"memoChave", E::OnKeyPress, "memoChaveKeyPress", nullptr, nullptr, &F::ChavePixKeyPress},
    {"DBM_chave_pix", E::OnExit, "DBM_chave_pixExit", &F::ChavePixExit},
    {"DBM_chave_pix", E::OnKeyPress, "DBM_chave_pixKeyPress", nullptr, nullptr, &F::ChavePixKeyPress},
    {"edt_Sofisa_chave_pix", E::OnExit, "edt_Sofisa_chave_pixExit", &F::ChavePixExit},
    {"edt_Sofisa_chave_pix", E::OnKeyPress, "edt_Sofisa_chave_pixKeyPress", nullptr, nullptr, &F::ChavePixKeyPress},
    {"edt_Banrisul_chave_pix", E::OnExit, "edt_Banrisul_chave_pixExit", &F::ChavePixExit},
    {"edt_Banrisul_chave_pix", E::OnKeyPress, "edt_Banrisul_chave_pixKeyPress", nullptr, nullptr, &F::ChavePixKeyPress},
    {"cxTipoChave", E::PropertiesOnChange, "cxTipoChavePropertiesChange", &F::TipoChavePixChange},
    {"cxDBRG_tipo_chave_pix", E::PropertiesOnChange, "cxDBRG_tipo_chave_pixPropertiesChange", &F::TipoChavePixChange},
    {"ckb_Sofisa_tipo_chave_pix", E::PropertiesOnChange, "ckb_Sofisa_tipo_chave_pixPropertiesChange",
     &F::TipoChavePixChange},
    {"ckb_Banrisul_tipo_chave_pix", E::PropertiesOnChange, "ckb_Barisul_tipo_chave_pixPropertiesChange",
     &F::TipoChavePixChange},
    {"ckb_Banrisul_tipo_chave_pix", E::OnClick, "ckb_Banrisul_tipo_chave_pixClick",
     &F::ckb_Banrisul_tipo_chave_pixClick},
    {"rgpBanrisulCamaraCompensacao", E::OnClick, "rgpBanrisulCamaraCompensacaoClick",
     &F::rgpBanrisulCamaraCompensacaoClick},
    {"rgpSafraCamaraCompensacao", E::OnClick, "rgpBanrisulCamaraCompensacaoClick",
     &F::rgpBanrisulCamaraCompensacaoClick},
    // The bank register buttons.
    {"SpeedButton5", E::OnClick, "SpeedButton5Click", &F::SpeedButton5Click},
    {"SpeedButton7", E::OnClick, "SpeedButton5Click", &F::SpeedButton5Click},
    {"SpeedButton11", E::OnClick, "SpeedButton11Click", &F::SpeedButton5Click},
    {"SpeedButton31", E::OnClick, "SpeedButton31Click", &F::SpeedButton5Click},
    {"SpeedButton36", E::OnClick, "SpeedButton36Click", &F::SpeedButton5Click},
    {"SpeedButton35", E::OnClick, "SpeedButton36Click", &F::SpeedButton5Click},
    {"btnCadastraBancoSafra", E::OnClick, "SpeedButton36Click", &F::SpeedButton5Click},
    {"cadBanco", E::OnClick, "cadBancoClick", &F::SpeedButton5Click},
    {"SpeedButton15", E::OnClick, "cadBancoClick", &F::SpeedButton5Click},
    {"SpeedButton17", E::OnClick, "cadBancoClick", &F::SpeedButton5Click},
    {"SpeedButton19", E::OnClick, "cadBancoClick", &F::SpeedButton5Click},
    {"SpeedButton21", E::OnClick, "cadBancoClick", &F::SpeedButton5Click},
    {"SpeedButton14", E::OnClick, "cadBancoClick", &F::SpeedButton5Click},
    {"SpeedButton25", E::OnClick, "cadBancoClick", &F::SpeedButton5Click},
    // The serial reader's settings button.
    {"B_Leitor", E::OnClick, "B_LeitorClick", &F::B_LeitorClick},
    // The keyboard lock of the PagFor and HSBC lists, and the changes that run the screen dispatcher.
    {"DBComboBox1", E::OnKeyDown, "DBComboBox1KeyDown", nullptr, &F::ListaSemTecladoKeyDown},
    {"DBComboBox1", E::OnKeyPress, "DBComboBox1KeyPress", nullptr, nullptr, &F::ListaSemTecladoKeyPress},
    {"DBComboBox2", E::OnKeyDown, "DBComboBox2KeyDown", nullptr, &F::ListaSemTecladoKeyDown},
    {"DBComboBox2", E::OnKeyPress, "DBComboBox2KeyPress", nullptr, nullptr, &F::ListaSemTecladoKeyPress},
    {"dbFormaLancamento", E::OnChange, "dbFormaLancamentoChange", &F::dbFormaLancamentoChange},
    // The forma-de-lançamento lists of the other pages, Banco do Brasil's FGTS box and Santander's
    // clearing channel.
    {"dbFormaLancamentoItau", E::OnChange, "dbFormaLancamentoItauChange", &F::dbFormaLancamentoItauChange},
    {"DBCBFormaLancamentoBradesco", E::OnChange, "DBCBFormaLancamentoBradescoChange",
     &F::DBCBFormaLancamentoBradescoChange},
    {"dbFormaLancamentoSantander", E::OnChange, "dbFormaLancamentoSantanderChange",
     &F::dbFormaLancamentoSantanderChange},
    {"dbFormaLancamentoCtb", E::OnChange, "dbFormaLancamentoCtbChange", &F::dbFormaLancamentoCtbChange},
    {"dbFormaLancamentoReal", E::OnChange, "dbFormaLancamentoRealChange", &F::dbFormaLancamentoRealChange},
    {"dbFormaLancamentoUnb", E::OnChange, "dbFormaLancamentoUnbChange", &F::dbFormaLancamentoUnbChange},
    {"ckPagFGTSBB", E::OnClick, "cxDBCheckBox1PropertiesChange", &F::cxDBCheckBox1PropertiesChange},
    {"rgCamaraCompensacaoSantander", E::OnClick, "rgCamaraCompensacaoSantanderPropertiesChange",
     &F::rgCamaraCompensacaoSantanderPropertiesChange},
    {"PageControl1", E::OnChange, "PageControl1Change", &F::PageControl1Change},
    // The forma-de-lançamento lookups, the FGTS boxes and the tabs that set fonts back to regular.
    {"cmbBanrisulModalidade", E::OnClick, "cmbBanrisulModalidadeChange", &F::FormaLancamentoLookupChange},
    {"cmbSafraModalidade", E::OnClick, "cmbSafraModalidadeChange", &F::FormaLancamentoLookupChange},
    {"cmbSofisaModalidade", E::OnClick, "cmbSofisaModalidadeChange", &F::FormaLancamentoLookupChange},
    {"DBLkC_ModalidadeSicoob", E::OnClick, "DBLkC_ModalidadeSicoobChange", &F::FormaLancamentoLookupChange},
    {"CkBPgtoFGTSSicoob", E::OnClick, "CkBPgtoFGTSSicoobPropertiesChange", &F::PagamentoFgtsChange},
    {"CkBPgtoFGTSBanrisul", E::OnClick, "CkBPgtoFGTSSicoobPropertiesChange", &F::PagamentoFgtsChange},
    {"CkBPgtoFGTSSofisa", E::OnClick, "CkBPgtoFGTSSicoobPropertiesChange", &F::PagamentoFgtsChange},
    {"ckPagFGTSReal", E::OnClick, "ckPagFGTSRealPropertiesChange", &F::PagamentoFgtsChange},
    {"TabBrasil", E::OnShow, "TabBrasilShow", &F::AbaFonteRegularShow},
    {"TabReal", E::OnShow, "TabRealShow", &F::AbaFonteRegularShow},
    {"TabCreditoCCBB", E::OnShow, "TabCreditoCCBBShow", &F::AbaFonteRegularShow},
    {"TabCreditoCCReal", E::OnShow, "TabCreditoCCBBShow", &F::AbaFonteRegularShow},
    {"TabCreditoCCUnb", E::OnShow, "TabCreditoCCBBShow", &F::AbaFonteRegularShow},
    {"TabCreditoCCItau", E::OnShow, "TabCreditoCCBBShow", &F::AbaFonteRegularShow},
    {"TabCreditoCCSantander", E::OnShow, "TabCreditoCCBBShow", &F::AbaFonteRegularShow},
    {"TabCreditoCCBradesco", E::OnShow, "TabCreditoCCBBShow", &F::AbaFonteRegularShow},
};

} // namespace

// Gives a read-only view of the table without copying it. The array has static storage, so the
// span stays valid for the whole run, and its length follows the rows without a count to keep up
// to date.
std::span<const LigacaoEvento> LigacoesDoFormulario() { return kLigacoes; }

// Walks the table from top to bottom, finds each control by name and assigns a closure that calls
// the row's routine on this form. Assignment replaces what the event held, so a second run leaves
// the controls already wired with equivalent handlers and adds those that have appeared since. For
// the same reason, a handler put by other code on an event listed here is lost at the next run, so
// a change of handler belongs in the table.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventos() {
    // The handler's name in the row is not read in this loop; the member pointer alone decides
    // what runs. SpeedButton35 carries the name "SpeedButton36Click" and still reaches
    // SpeedButton5Click, as do the other bank register buttons. Changing the name therefore
    // changes nothing in the wiring, and changing the routine means changing the pointer.
    for (const LigacaoEvento &l : kLigacoes) {
        ui::Component *c = FindComponent(QLatin1String(l.controle));
        // A name not found is normal here, since some controls are made later, so the row is
        // passed over without a message. A misspelt name takes the same path: the only sign is a
        // control that does not react, so check the spelling first when a new row seems to have no
        // effect.
        if (!c) continue;
        // The pointer is copied to a local so that the closure holds its own value and does not
        // depend on the loop's row.
        const LigacaoEvento::Notifica notifica = l.notifica;
        // Built for every row, key rows included, where notifica is null. That does no harm
        // because the pointer is used only when the closure is called, and the two key cases below
        // never assign evento. A new case that does assign it needs rows with the first pointer
        // filled.
        const ui::TNotifyEvent evento = [this, notifica](ui::TObject *s) { (this->*notifica)(s); };
        // The event column chooses the member to fill, whatever the handler's name suggests:
        // cmbBanrisulModalidade has a handler name ending in "Change" but is wired to OnClick.
        // There is no default branch, so a new EventoControle value needs its own case here, or
        // its rows are passed over with nothing wired.
        switch (l.evento) {
        case EventoControle::OnClick:
        case EventoControle::OnExit:
            // Both events are members of ui::Control with the same type, so the conditional yields
            // the member itself and the assignment goes straight into it: SpeedButton20 gets its
            // OnClick, edtCodBarItau its OnExit. A component found by name that is not a
            // ui::Control fails the cast and is left alone.
            if (auto *controle = dynamic_cast<ui::Control *>(c))
                (l.evento == EventoControle::OnClick ? controle->OnClick : controle->OnExit) = evento;
            break;
        case EventoControle::OnKeyDown:
            // Key events have their own signatures, so evento cannot serve them and a separate
            // closure is built from the row's second pointer. The cast to ui::Control is enough,
            // because OnKeyDown belongs to that class and edits and lists can share this path.
            if (auto *controle = dynamic_cast<ui::Control *>(c)) {
                const LigacaoEvento::Tecla tecla = l.tecla;
                // The key comes in by reference and is handed on by reference. A routine that
                // changes it changes the value seen by whoever raised the event; taking it by
                // value here would lose that change, and with it the means for a routine to
                // replace or cancel a key.
                controle->OnKeyDown = [this, tecla](ui::TObject *s, ui::Word &k, ui::TShiftState sh) {
                    (this->*tecla)(s, k, sh);
                };
            }
            break;
        case EventoControle::OnKeyPress:
            // The same pattern as for OnKeyDown, with the third pointer and a character in place
            // of a key code and shift state. The rows that use it are the PIX key controls and the
            // two lists DBComboBox1 and DBComboBox2, which have OnKeyDown rows as well.
            if (auto *controle = dynamic_cast<ui::Control *>(c)) {
                const LigacaoEvento::Caractere caractere = l.caractere;
                // As with the key code, the character stays a reference all the way, so a routine
                // can alter what the control goes on to handle.
                controle->OnKeyPress = [this, caractere](ui::TObject *s, QChar &k) { (this->*caractere)(s, k); };
            }
            break;
        case EventoControle::OnChange:
            // OnChange is reached through three separate classes and not through ui::Control, so
            // the control's type has to be tried step by step; the first cast that succeeds takes
            // the handler. PageControl1 shares this event value with the forma-de-lançamento
            // lists, which is why the page control has a branch here. A control of some other type
            // gets no handler and no message, so wiring OnChange for a new kind of control needs
            // another branch.
            if (auto *edit = dynamic_cast<ui::TCustomEdit *>(c))
                edit->OnChange = evento;
            else if (auto *lista = dynamic_cast<ui::TCustomComboBox *>(c))
                lista->OnChange = evento;
            else if (auto *paginas = dynamic_cast<ui::TPageControl *>(c))
                paginas->OnChange = evento;
            break;
        case EventoControle::PropertiesOnChange:
            // These editors hold the change event in their Properties and not on the control,
            // hence the separate event value. ckb_Banrisul_tipo_chave_pix has both a
            // PropertiesOnChange and an OnClick row: the two fill different members, so neither
            // replaces the other and each runs its own routine.
            if (auto *cx = dynamic_cast<ui::TcxCustomEdit *>(c)) cx->Properties.OnChange = evento;
            break;
        case EventoControle::OnShow:
            // Only tab sheets are wired for OnShow. The rows for it all lead to
            // AbaFonteRegularShow, which receives the sheet as its sender, so one routine can
            // serve them all. A name that belongs to something other than a tab sheet fails the
            // cast and its row has no effect.
            if (auto *aba = dynamic_cast<ui::TTabSheet *>(c)) aba->OnShow = evento;
            break;
        }
    }
}

} // namespace kf::modality
