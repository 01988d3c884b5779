// The handlers of the bank pages that follow one pattern on every page: the forma-de-lançamento
// lookups, the FGTS boxes and the tabs that set their groups' fonts back to regular. Each is one
// routine over the rows of its members; the form's table binds the members' events to it.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace kf::modality {

namespace {

// The forma-de-lançamento lookups of the pages of Banrisul, Safra, Sofisa and Sicoob.
constexpr const char *kListasModalidade[] = {"cmbBanrisulModalidade", "cmbSafraModalidade", "cmbSofisaModalidade",
                                             "DBLkC_ModalidadeSicoob"};

// The FGTS boxes: Sicoob's and those of the Banrisul and Sofisa bills sheets, and Real's.
constexpr const char *kCaixasFgts[] = {"CkBPgtoFGTSSicoob", "CkBPgtoFGTSBanrisul", "CkBPgtoFGTSSofisa",
                                       "ckPagFGTSReal"};

// The tabs whose showing sets the font of their groups back to regular.
struct AbaFonteRegular {
    const char *aba;
    const char *grupos[2];
};
constexpr AbaFonteRegular kAbasFonte[] = {
    {"TabBrasil", {"rgTipoPessoaBB", nullptr}},
    {"TabReal", {"rgTipoPessoaReal", nullptr}},
    {"TabCreditoCCBB", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
    {"TabCreditoCCReal", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
    {"TabCreditoCCUnb", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
    {"TabCreditoCCItau", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
    {"TabCreditoCCSantander", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
    {"TabCreditoCCBradesco", {"rgCamaraCompensacaoReal", "rgTipoServicoReal"}},
};

bool membro(const ui::Form &f, const ui::TObject *c, std::span<const char *const> nomes) {
    if (!c) return false;
    for (const char *nome : nomes)
        if (f.FindComponent(QLatin1String(nome)) == c) return true;
    return false;
}

bool editando(const db::DataSet *d) { return d && d->Active() && d->IsEditOrInsert(); }

} // namespace

// The list's text is the row's description while it is edited; the screen follows the code in any
// state.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormaLancamentoLookupChange(ui::TObject *Sender) {
    if (!membro(*this, Sender, kListasModalidade)) return;
    auto *lista = dynamic_cast<ui::TDBLookupComboBox *>(Sender);
    if (lista && editando(MainTable))
        MainTable->FieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).SetAsString(lista->Text());
    ConfiguraTelaModalidade();
}

// Ticking FGTS on a new row makes the contributor type 2; a row that is not edited is left alone,
// and so is the box showing the row's stored value.
void TF_Titulo_Pagar_Detalhe_Modalidade::PagamentoFgtsChange(ui::TObject *Sender) {
    if (!membro(*this, Sender, kCaixasFgts) || !editando(MainTable)) return;
    if (auto *caixa = dynamic_cast<ui::TDBCheckBox *>(Sender); caixa && MostraCampo(caixa)) return;
    if (MainTable->State() == db::DataSetState::Insert &&
        MainTable->FieldByName(QStringLiteral("PAGAMENTO_FGTS")).AsFloat() == 1)
        MainTable->FieldByName(QStringLiteral("TIPO_CONTRIBUINTE")).SetAsInteger(2);
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbaFonteRegularShow(ui::TObject *Sender) {
    if (!Sender) return;
    for (const AbaFonteRegular &a : kAbasFonte) {
        if (FindComponent(QLatin1String(a.aba)) != Sender) continue;
        for (const char *nome : a.grupos) {
            auto *grupo = nome ? Componente<ui::Control>(*this, nome) : nullptr;
            if (!grupo) continue;
            QFont fonte = grupo->Font();
            fonte.setBold(false);
            fonte.setItalic(false);
            fonte.setUnderline(false);
            fonte.setStrikeOut(false);
            grupo->SetFont(fonte);
        }
    }
}

} // namespace kf::modality
