// The modality editor's wiring table held against the form's handler lists: each name is bound
// to the event of the control the form puts it on, and every control the table names is on the
// form. The expected rows are written out by hand from the form's lists and tables.

#include "EditorFixture.h"

#include "platform/serial/CPort.h"

#include <QString>
#include <string>

namespace kf::modality {
namespace {

using kf::modality::testing::EditorFixture;
using E = EventoControle;

// One binding that must exist, as three parts that are matched together. The rows are kept apart
// from the tables under test, so changing a binding on purpose means changing it here as well.
struct Esperada {
    const char *controle;
    // Part of the key, because a control may appear once per event: dbeCodBancoForn has a row for
    // OnExit and another for OnKeyDown. The event cannot be told from the handler's name either,
    // since cmbBanrisulModalidade runs cmbBanrisulModalidadeChange on OnClick.
    E evento;
    // Compared letter by letter, so the spelling must be the one in the tables, as in
    // ckb_Barisul_tipo_chave_pixPropertiesChange. It need not contain the control's name:
    // SpeedButton7 runs SpeedButton5Click, and seven buttons share cadBancoClick.
    const char *manipulador;
};

// The handlers of the form's other half that the per-bank pages call or rely on, as that list
// names them, with the controls their own pages bind them to.
const Esperada kOutraMetade[] = {
    {"ckb_Banrisul_tipo_chave_pix", E::OnClick, "ckb_Banrisul_tipo_chave_pixClick"},
    {"cxTipoChave", E::PropertiesOnChange, "cxTipoChavePropertiesChange"},
    {"EdtCodBarraBanrisulCtaTriComCodigoBarra", E::OnExit, "EdtCodBarraBanrisulCtaTriComCodigoBarraExit"},
    {"EdtLinDig1SicoobCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SicoobCtaTriComCodigoBarraExit"},
    {"EdtLinDig2SicoobCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SicoobCtaTriComCodigoBarraExit"},
    {"EdtLinDig3SicoobCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SicoobCtaTriComCodigoBarraExit"},
    {"EdtLinDig4SicoobCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SicoobCtaTriComCodigoBarraExit"},
    {"EdtLinDig1SofisaCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SofisaCtaTriComCodigoBarraExit"},
    {"EdtLinDig4SofisaCtaTriComCodigoBarra", E::OnExit, "EdtLinDig1SofisaCtaTriComCodigoBarraExit"},
    {"RdGTipoLayoutTributosBanrisul", E::OnClick, "RdGTipoLayoutTributosBanrisulClick"},
    {"dbeCampoBoletoBrd", E::OnExit, "dbeCampoBoletoBrdExit"},
    {"dbeCampoBoletoItau", E::OnExit, "dbeCampoBoletoItauExit"},
    {"dbeCampoBoletoBB", E::OnExit, "dbeCampoBoletoBBExit"},
    {"dbeCampoBoletoHSBC", E::OnExit, "dbeCampoBoletoHSBCExit"},
    {"dbeCampoBoletoReal", E::OnExit, "dbeCampoBoletoRealExit"},
    {"dbeCampoBoletoUnb", E::OnExit, "dbeCampoBoletoUnbExit"},
    {"dbeCampoBoletouCtb", E::OnExit, "dbeCampoBoletouCtbExit"},
    {"dbeCampoBoletoSantander", E::OnExit, "dbeCampoBoletoSantanderExit"},
    {"edtCodBarItau", E::OnKeyDown, "edtCodBarItauKeyDown"},
    {"edtCodBarSantander", E::OnKeyDown, "edtCodBarSantanderKeyDown"},
    {"edtCodBarCtb", E::OnKeyDown, "edtCodBarCtbKeyDown"},
    {"edtCodBarBradesco", E::OnKeyDown, "edtCodBarBradescoKeyDown"},
    {"EdtCodBarraSicoob", E::OnKeyDown, "EdtCodBarraSicoobKeyDown"},
    {"edtSafraCodBarraTT", E::OnKeyDown, "edtSafraCodBarraTTKeyDown"},
    {"edtSofisaCodBarraTT", E::OnKeyDown, "edtSofisaCodBarraTTKeyDown"},
    {"rgTipoLayoutItau", E::OnClick, "rgTipoLayoutItauClick"},
    {"rgTipoLayoutBradesco", E::OnClick, "rgTipoLayoutItauClick"},
    {"rgTipoLayoutCtb", E::OnClick, "rgTipoLayoutCtbClick"},
    {"RdGTipoLayoutSicoob", E::OnClick, "RdGTipoLayoutSicoobClick"},
    {"rgTipoLayoutSantander", E::OnClick, "rgTipoLayoutSantanderClick"},
    {"rgpBanrisulTipoLayout", E::OnClick, "rgpBanrisulTipoLayoutClick"},
    {"rgpSafraTipoLayout", E::OnClick, "rgpSafraTipoLayoutClick"},
    {"rgpSofisaTipoLayout", E::OnClick, "rgpSofisaTipoLayoutClick"},
    {"B_Leitor", E::OnClick, "B_LeitorClick"},
    {"dbFormaLancamentoItau", E::OnChange, "dbFormaLancamentoItauChange"},
    {"dbFormaLancamentoCtb", E::OnChange, "dbFormaLancamentoCtbChange"},
    {"dbFormaLancamentoSantander", E::OnChange, "dbFormaLancamentoSantanderChange"},
    {"DBCBFormaLancamentoBradesco", E::OnChange, "DBCBFormaLancamentoBradescoChange"},
    {"ckPagFGTSBB", E::OnClick, "cxDBCheckBox1PropertiesChange"},
    // Rows of the code-field families.
    {"dbeFilialCitiBank", E::OnExit, "dbeFilialCitiBankExit"},
    {"dbtTipoCodBar", E::OnExit, "dbtTipoCodBarExit"},
    {"dbtTipoCodBarHSBC", E::OnExit, "dbtTipoCodBarHSBCExit"},
    {"dbtTipoCodBarBB", E::OnExit, "dbtTipoCodBarBBExit"},
    {"dbtTipoCodBarReal", E::OnExit, "dbtTipoCodBarRealExit"},
    {"dbtTipoCodBarUnb", E::OnExit, "dbtTipoCodBarUnbExit"},
    {"edtSafraBancoFornecedor", E::OnExit, "edtSafraBancoFornecedorExit"},
    {"edtSofisaBancoFornecedor", E::OnExit, "edtSofisaBancoFornecedorExit"},
    {"edtSafraBancoFornecedorTT", E::OnExit, "edtSafraBancoFornecedorTTExit"},
    {"edtSofisaBancoFornecedorTT", E::OnExit, "edtSofisaBancoFornecedorTTExit"},
    {"edtSafraTipoCodBarraTT", E::OnExit, "edtSafraTipoCodBarraTTExit"},
    {"edtSofisaTipoCodBarraTT", E::OnExit, "edtSofisaTipoCodBarraTTExit"},
    {"edtSofisaTributoCodPagamento", E::OnExit, "edtSofisaTributoCodPagamentoExit"},
    {"Edt_CodigoPagamentoSicoob", E::OnExit, "Edt_CodigoPagamentoSicoobExit"},
    {"psqCodPagGPSUnb", E::OnClick, "psqCodPagGPSUnbClick"},
    {"psqFilialCitiBank", E::OnClick, "psqFilialCitiBankClick"},
    {"SpeedButton29", E::OnClick, "SpeedButton29Click"},
};

// The shared handlers, the per-bank handlers of the bar-code families, lookups, FGTS boxes, tabs
// and Sofisa key, and the PIX key entry, from their pages' tables.
const Esperada kPaginas[] = {
    {"SpeedButton5", E::OnClick, "SpeedButton5Click"},
    {"SpeedButton7", E::OnClick, "SpeedButton5Click"},
    {"SpeedButton11", E::OnClick, "SpeedButton11Click"},
    {"SpeedButton31", E::OnClick, "SpeedButton31Click"},
    {"SpeedButton36", E::OnClick, "SpeedButton36Click"},
    {"SpeedButton35", E::OnClick, "SpeedButton36Click"},
    {"btnCadastraBancoSafra", E::OnClick, "SpeedButton36Click"},
    {"cadBanco", E::OnClick, "cadBancoClick"},
    {"SpeedButton15", E::OnClick, "cadBancoClick"},
    {"SpeedButton17", E::OnClick, "cadBancoClick"},
    {"SpeedButton19", E::OnClick, "cadBancoClick"},
    {"SpeedButton21", E::OnClick, "cadBancoClick"},
    {"SpeedButton14", E::OnClick, "cadBancoClick"},
    {"SpeedButton25", E::OnClick, "cadBancoClick"},
    {"SpeedButton12", E::OnClick, "SpeedButton12Click"},
    {"SpeedButton16", E::OnClick, "SpeedButton16Click"},
    {"SpeedButton18", E::OnClick, "SpeedButton18Click"},
    {"SpeedButton30", E::OnClick, "SpeedButton30Click"},
    {"btnCodBarraSofisaCtaTriComCodigoBarra", E::OnClick, "SpeedButton30Click"},
    {"SpeedButton39", E::OnClick, "SpeedButton39Click"},
    {"SpeedButton32", E::OnClick, "SpeedButton32Click"},
    {"dbeCodBancoForn", E::OnExit, "dbeCodBancoFornExit"},
    {"dbeCodBancoForn", E::OnKeyDown, "dbeCodBancoFornKeyDown"},
    {"DBEdit156", E::OnExit, "DBEdit156Exit"},
    {"DBEdit156", E::OnKeyDown, "DBEdit156KeyDown"},
    {"DBComboBox1", E::OnKeyDown, "DBComboBox1KeyDown"},
    {"DBComboBox1", E::OnKeyPress, "DBComboBox1KeyPress"},
    {"DBComboBox2", E::OnKeyDown, "DBComboBox2KeyDown"},
    {"DBComboBox2", E::OnKeyPress, "DBComboBox2KeyPress"},
    {"DBEdit184", E::OnExit, "DBEdit184Exit"},
    {"dbFormaLancamento", E::OnChange, "dbFormaLancamentoChange"},
    {"PageControl1", E::OnChange, "PageControl1Change"},
    {"edtBanrisulBancoFornecedor", E::OnExit, "edtBanrisulBancoFornecedorExit"},
    {"edtBanrisulBancoFornecedor", E::OnKeyDown, "edtBanrisulBancoFornecedorKeyDown"},
    {"btnBanrisulBancoFornecedor", E::OnClick, "btnBanrisulBancoFornecedorClick"},
    {"edtBanrisulBancoFornecedorTT", E::OnExit, "edtBanrisulBancoFornecedorTTExit"},
    {"edtBanrisulBancoFornecedorTT", E::OnKeyDown, "edtBanrisulBancoFornecedorTTKeyDown"},
    {"btnBanrisulBancoTT", E::OnClick, "btnBanrisulBancoTTClick"},
    {"edtBanrisulTipoCodBarraTT", E::OnExit, "edtBanrisulTipoCodBarraTTExit"},
    {"edtBanrisulTipoCodBarraTT", E::OnKeyDown, "edtBanrisulTipoCodBarraTTKeyDown"},
    {"btnBanrisulTipoCodigoBarra", E::OnClick, "btnBanrisulTipoCodigoBarraClick"},
    {"edtBanrisulTributoCodPagamento", E::OnExit, "edtBanrisulTributoCodPagamentoExit"},
    {"edtBanrisulTributoCodPagamento", E::OnKeyDown, "edtBanrisulTributoCodPagamentoKeyDown"},
    {"btnSafraBancoFornecedor", E::OnClick, "btnSafraBancoFornecedorClick"},
    {"btnSafraBancoTT", E::OnClick, "btnSafraBancoTTClick"},
    {"btnSafraTipoCodigoBarra", E::OnClick, "btnSafraTipoCodigoBarraClick"},
    {"btnSofisaBancoFornecedor", E::OnClick, "btnSofisaBancoFornecedorClick"},
    {"btnSofisaBancoTT", E::OnClick, "btnSofisaBancoTTClick"},
    {"btnSofisaTipoCodigoBarra", E::OnClick, "btnSofisaTipoCodigoBarraClick"},
    {"btnSofisaTributoCodPagamento", E::OnClick, "btnSofisaTributoCodPagamentoClick"},
    {"DBEdtCodBancoFornSicoob", E::OnExit, "DBEdtCodBancoFornSicoobExit"},
    {"DBEdtCodBancoFornSicoob", E::OnKeyDown, "DBEdtCodBancoFornSicoobKeyDown"},
    {"SpBBancoFornSicoob", E::OnClick, "SpBBancoFornSicoobClick"},
    {"DBEdTipoCodBarSicoob", E::OnExit, "DBEdTipoCodBarSicoobExit"},
    {"SpBTipoCodigoBarraSicoob", E::OnClick, "SpBTipoCodigoBarraSicoobClick"},
    {"SpBCodigoPagamentoSicoob", E::OnClick, "SpBCodigoPagamentoSicoobClick"},
    {"dbtCodBancoFornBB", E::OnExit, "dbtCodBancoFornBBExit"},
    {"dbtCodBancoFornBB", E::OnKeyDown, "dbtCodBancoFornBBKeyDown"},
    {"psqBancoBB", E::OnClick, "psqBancoBBClick"},
    {"psqBancoBB1", E::OnClick, "psqBancoBB1Click"},
    {"dbeCodBancoFornReal", E::OnExit, "dbeCodBancoFornRealExit"},
    {"dbeCodBancoFornReal", E::OnKeyDown, "dbeCodBancoFornRealKeyDown"},
    {"psqBancoReal1", E::OnClick, "psqBancoReal1Click"},
    {"dbtCodBancoFornReal", E::OnExit, "dbtCodBancoFornRealExit"},
    {"dbtCodBancoFornReal", E::OnKeyDown, "dbtCodBancoFornRealKeyDown"},
    {"psqBancoReal", E::OnClick, "psqBancoRealClick"},
    {"dbeCodBancoFornUnb", E::OnExit, "dbeCodBancoFornUnbExit"},
    {"dbeCodBancoFornUnb", E::OnKeyDown, "dbeCodBancoFornUnbKeyDown"},
    {"psqBancoUnb1", E::OnClick, "psqBancoUnb1Click"},
    {"dbtCodBancoFornUnb", E::OnExit, "dbtCodBancoFornUnbExit"},
    {"dbtCodBancoFornUnb", E::OnKeyDown, "dbtCodBancoFornUnbKeyDown"},
    {"psqBancoUnb", E::OnClick, "psqBancoUnbClick"},
    {"psqTipoDocUnb", E::OnClick, "psqTipoDocUnbClick"},
    {"edtBanrisulCodBarraTT", E::OnExit, "edtBanrisulCodBarraTTExit"},
    {"edtBanrisulCodBarraTT", E::OnKeyDown, "edtBanrisulCodBarraTTKeyDown"},
    {"btnBanrisulCodBarraLimpa", E::OnClick, "btnBanrisulCodBarraLimpaClick"},
    {"cmbBanrisulModalidade", E::OnClick, "cmbBanrisulModalidadeChange"},
    {"btnSafraCodBarraLimpa", E::OnClick, "btnSafraCodBarraLimpaClick"},
    {"cmbSafraModalidade", E::OnClick, "cmbSafraModalidadeChange"},
    {"btnSofisaCodBarraLimpa", E::OnClick, "btnSofisaCodBarraLimpaClick"},
    {"btnSofisaCodBrrasLimpaLinhaDigitavel", E::OnClick, "btnSofisaCodBrrasLimpaLinhaDigitavelClick"},
    {"cmbSofisaModalidade", E::OnClick, "cmbSofisaModalidadeChange"},
    {"edt_Sofisa_chave_pix", E::OnExit, "edt_Sofisa_chave_pixExit"},
    {"edt_Sofisa_chave_pix", E::OnKeyPress, "edt_Sofisa_chave_pixKeyPress"},
    {"ckb_Sofisa_tipo_chave_pix", E::PropertiesOnChange, "ckb_Sofisa_tipo_chave_pixPropertiesChange"},
    {"SpBCodigoBarraSicoob", E::OnClick, "SpBCodigoBarraSicoobClick"},
    {"CkBPgtoFGTSSicoob", E::OnClick, "CkBPgtoFGTSSicoobPropertiesChange"},
    {"CkBPgtoFGTSBanrisul", E::OnClick, "CkBPgtoFGTSSicoobPropertiesChange"},
    {"CkBPgtoFGTSSofisa", E::OnClick, "CkBPgtoFGTSSicoobPropertiesChange"},
    {"DBLkC_ModalidadeSicoob", E::OnClick, "DBLkC_ModalidadeSicoobChange"},
    {"edtCodBarBB", E::OnExit, "edtCodBarBBExit"},
    {"edtCodBarBB", E::OnKeyDown, "edtCodBarBBKeyDown"},
    {"btnApagaCodBarBB", E::OnClick, "btnApagaCodBarBBClick"},
    {"rgTipoLayoutBB", E::OnClick, "rgTipoLayoutBBClick"},
    {"TabBrasil", E::OnShow, "TabBrasilShow"},
    {"TabCreditoCCBB", E::OnShow, "TabCreditoCCBBShow"},
    {"TabCreditoCCReal", E::OnShow, "TabCreditoCCBBShow"},
    {"TabCreditoCCUnb", E::OnShow, "TabCreditoCCBBShow"},
    {"TabCreditoCCItau", E::OnShow, "TabCreditoCCBBShow"},
    {"TabCreditoCCSantander", E::OnShow, "TabCreditoCCBBShow"},
    {"TabCreditoCCBradesco", E::OnShow, "TabCreditoCCBBShow"},
    {"edtCodBarReal", E::OnExit, "edtCodBarRealExit"},
    {"edtCodBarReal", E::OnKeyDown, "edtCodBarRealKeyDown"},
    {"rgTipoLayoutReal", E::OnClick, "rgTipoLayoutRealClick"},
    {"ckPagFGTSReal", E::OnClick, "ckPagFGTSRealPropertiesChange"},
    {"TabReal", E::OnShow, "TabRealShow"},
    {"edtCodBarUnb", E::OnExit, "edtCodBarUnbExit"},
    {"edtCodBarUnb", E::OnKeyDown, "edtCodBarUnbKeyDown"},
    {"rgTipoLayoutUnb", E::OnClick, "rgTipoLayoutUnbClick"},
    {"edtCodBarHSBC", E::OnExit, "edtCodBarHSBCExit"},
    {"edtCodBarHSBC", E::OnKeyDown, "edtCodBarHSBCKeyDown"},
    {"rgTipoLayoutHSBC", E::OnClick, "rgTipoLayoutHSBCClick"},
    {"cxDBRG_tipo_chave_pix", E::PropertiesOnChange, "cxDBRG_tipo_chave_pixPropertiesChange"},
    {"ckb_Banrisul_tipo_chave_pix", E::PropertiesOnChange, "ckb_Barisul_tipo_chave_pixPropertiesChange"},
    {"edt_Banrisul_chave_pix", E::OnExit, "edt_Banrisul_chave_pixExit"},
    {"edt_Banrisul_chave_pix", E::OnKeyPress, "edt_Banrisul_chave_pixKeyPress"},
    {"rgpBanrisulCamaraCompensacao", E::OnClick, "rgpBanrisulCamaraCompensacaoClick"},
    {"rgpSafraCamaraCompensacao", E::OnClick, "rgpBanrisulCamaraCompensacaoClick"},
};

// Labels a failure with the row it belongs to. The event appears as its number in the enumeration,
// so a click on B_Leitor reads as the control, a number and B_LeitorClick.
std::string texto(const Esperada &e) {
    return std::string(e.controle) + " " + std::to_string(int(e.evento)) + " " + e.manipulador;
}

// Whether the control's event has a handler.
bool ligado(ui::Component *c, E evento) {
    // Null for a null component and for one that is not a visual control, and then the four cases
    // that use it answer false instead of dereferencing it. The later cases cast again, because
    // their events are declared on more specific classes.
    auto *controle = dynamic_cast<ui::Control *>(c);
    switch (evento) {
    case E::OnClick: return controle && bool(controle->OnClick);
    case E::OnExit: return controle && bool(controle->OnExit);
    case E::OnKeyDown: return controle && bool(controle->OnKeyDown);
    case E::OnKeyPress: return controle && bool(controle->OnKeyPress);
    // Three unrelated classes each have an OnChange of their own, so they are tried in turn: an
    // edit, a combo box, then a page control such as PageControl1. A control of another class
    // counts as not bound.
    case E::OnChange:
        if (auto *e = dynamic_cast<ui::TCustomEdit *>(c)) return bool(e->OnChange);
        if (auto *l = dynamic_cast<ui::TCustomComboBox *>(c)) return bool(l->OnChange);
        if (auto *p = dynamic_cast<ui::TPageControl *>(c)) return bool(p->OnChange);
        return false;
    // These edits raise the event on their Properties object, which is separate from the control's
    // own events. ckb_Banrisul_tipo_chave_pix shows why the two must be kept apart: it has one
    // handler for OnClick and a different one here.
    case E::PropertiesOnChange: {
        auto *cx = dynamic_cast<ui::TcxCustomEdit *>(c);
        return cx && bool(cx->Properties.OnChange);
    }
    // Looked up on tab sheets alone; the rows that use it are pages such as TabBrasil and TabReal.
    case E::OnShow: {
        auto *aba = dynamic_cast<ui::TTabSheet *>(c);
        return aba && bool(aba->OnShow);
    }
    }
    // Reached for an event that has no case above, which then counts as not bound. With no default
    // label, a compiler that warns about unhandled enumerators can point here when an event is
    // added; it needs a case before its rows can pass.
    return false;
}

// Adds the comparison of a hand-written list with the two binding tables and with the live form,
// which EditorFixture supplies.
class LigacoesModalidadeTest : public EditorFixture {
protected:
    // Checks each expected row twice: the tables must list it, and the control on the form must
    // have something bound to that event. Both are needed, because ligado sees that a handler is
    // there but not which one, while the table gives the name but does not prove that the binding
    // was made. The span lets one routine take lists of different lengths.
    void confere(std::span<const Esperada> esperadas) {
        for (const Esperada &e : esperadas) {
            SCOPED_TRACE(texto(e));
            // In the form's table, or a row of a code-field family (never both).
            int linhas = 0;
            // Adds one for every row whose control, event and handler all agree. This table holds
            // its names as plain character pointers, so both sides are wrapped in QLatin1String to
            // compare the text and not the addresses.
            for (const LigacaoEvento &l : LigacoesDoFormulario())
                linhas += QLatin1String(l.controle) == QLatin1String(e.controle) && l.evento == e.evento &&
                          QLatin1String(l.manipulador) == QLatin1String(e.manipulador);
            // Goes on with the same count, so that a row listed in both tables comes to two. Here
            // the names are already Qt strings and need no wrapping.
            for (const LigacaoCampo &l : LigacoesCamposBanco())
                linhas += l.controle == QLatin1String(e.controle) && l.evento == e.evento &&
                          l.manipulador == QLatin1String(e.manipulador);
            // Zero means that no table has the binding as expected, and two or more that it is
            // listed repeatedly. For B_Leitor, OnClick and B_LeitorClick the two loops together
            // must come to 1. The check is not fatal, so the control is still looked up after a
            // wrong count.
            EXPECT_EQ(linhas, 1);
            ui::Component *c = form->FindComponent(QLatin1String(e.controle));
            // Stops before the pointer is used. A fatal check in a helper leaves only the helper:
            // the remaining rows of this list are skipped, but the test that called confere goes
            // on with its next statement.
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(ligado(c, e.evento));
        }
    }
};

// Covers the handlers that the per-bank pages rely on, then the events that confere cannot look up
// because they do not belong to a visual control.
TEST_F(LigacoesModalidadeTest, TheOtherHalfsHandlersAreBoundWhereTheFormPutsThem) {
    confere(kOutraMetade);
    // The grid's dataset events are read straight from the component. All three must be set; this
    // tells that they are bound, not to which routine.
    EXPECT_TRUE(form->Q_Grid->BeforeInsert && form->Q_Grid->BeforeScroll && form->Q_Grid->AfterScroll);
    // Without this binding a code read by the serial reader would be split into a packet and go
    // nowhere. The text names the routine expected there, but the check itself proves just that
    // one is set.
    EXPECT_TRUE(form->ComDataPacketLeitor->OnPacket) << "ComDataPacketLeitorPacket";
}

// Rows of different pages share handlers here: the tab sheets of several banks run
// TabCreditoCCBBShow, and the FGTS boxes of three banks run CkBPgtoFGTSSicoobPropertiesChange.
// Each control still needs its own row.
TEST_F(LigacoesModalidadeTest, ThePageHandlersAreBoundWhereTheirTablesPutThem) { confere(kPaginas); }

// Goes the other way round from confere, from the table to the form. It catches a row whose
// control was renamed or removed, even when no expected list mentions it.
TEST_F(LigacoesModalidadeTest, EveryRowOfTheFamiliesIsBoundToAControlOfTheForm) {
    for (const LigacaoCampo &l : LigacoesCamposBanco()) {
        SCOPED_TRACE((l.controle + u' ' + l.manipulador).toStdString());
        ui::Component *c = form->FindComponent(l.controle);
        // Directly in the test body, so the first row without a control ends the whole test, and
        // the trace names that row.
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(ligado(c, l.evento));
    }
}

// The same walk over the form's own table, whose rows also carry the routine to call. It therefore
// checks as well that the routine's kind fits the event.
TEST_F(LigacoesModalidadeTest, EveryRowOfTheTableIsBoundToAControlOfTheForm) {
    for (const LigacaoEvento &l : LigacoesDoFormulario()) {
        SCOPED_TRACE(std::string(l.controle) + " " + l.manipulador);
        ui::Component *c = form->FindComponent(QLatin1String(l.controle));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(ligado(c, l.evento));
        // A row has a pointer for each of three kinds of routine, and exactly one may be set. None
        // would leave the event with nothing to call, and two would leave it open which one is
        // meant.
        const int rotinas = int(l.notifica != nullptr) + int(l.tecla != nullptr) + int(l.caractere != nullptr);
        EXPECT_EQ(rotinas, 1);
        // Comparing two truth values makes this hold in both directions: a key-down row must have
        // tecla, and no other row may have it.
        EXPECT_EQ(l.tecla != nullptr, l.evento == E::OnKeyDown);
        // With the two checks above, this settles the remaining events. In an OnExit row tecla and
        // caractere must both be null, so the count of one can come only from notifica.
        EXPECT_EQ(l.caractere != nullptr, l.evento == E::OnKeyPress);
    }
}

} // namespace
} // namespace kf::modality
