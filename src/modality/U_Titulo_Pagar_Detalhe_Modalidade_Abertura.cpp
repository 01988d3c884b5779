// The modality editor each time it is shown (the page of the paying bank, the supplier's account on a
// new row, the PIX clean-up, the favoured-party lock) and its save button.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Graphics.h"

// foundation
#include "foundation/RotinasBancoDados.h"

#include <exception>

namespace kf::modality {

namespace {

// The typed bar-code edit of every page, emptied at each showing.
constexpr const char *kEditsCodigoBarra[] = {"ed_Codigo_Barra", "edtCodBarHSBC",      "edtCodBarBB",
                                             "edtCodBarReal",   "edtCodBarUnb",       "edtCodBarCtb",
                                             "edtCodBarItau",   "edtCodBarSantander", "edtCodBarBradesco"};

// The layout choices, back to item 0 ("Código de Barra") at each showing.
constexpr const char *kLayouts[] = {"rg_Linha_Barra",
                                    "rgTipoLayoutHSBC",
                                    "rgTipoLayoutBB",
                                    "rgTipoLayoutReal",
                                    "rgTipoLayoutUnb",
                                    "rgTipoLayoutCtb",
                                    "rgTipoLayoutItau",
                                    "rgTipoLayoutSantander",
                                    "rgTipoLayoutBradesco",
                                    "RdGTipoLayoutSicoob",
                                    "RdGTipoLayoutTributosSicoob",
                                    "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                                    "rgTipoLayoutBradescoCtaTriComCodigoBarra"};

// A new row's payee account from the supplier's record: the row's column and the supplier's.
struct PadraoFornecedor {
    const char *modalidade;
    const char *fornecedor;
};
// AtualizaContaFornecedor writes the same five pairs the other way round. The names differ between
// the two records: the row's digito_conta_fornecedor, for instance, is filled from
// digito_conta_corrente.
constexpr PadraoFornecedor kPadroesFornecedor[] = {
    {"codigo_banco_fornecedor", "codigo_banco"},          {"conta_corrente_fornecedor", "conta_corrente_fornecedor"},
    {"digito_conta_fornecedor", "digito_conta_corrente"}, {"codigo_agencia_fornecedor", "codigo_agencia"},
    {"digito_agencia_fornecedor", "digito_agencia"},
};

// The payee's account columns the PIX modalities clear.
constexpr const char *kContaFavorecido[] = {"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",
                                            "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                            "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};

// With a favoured party on the title: its payee-bank searches, and the payee columns whose edits
// become read-only.
constexpr const char *kPesquisasBancoFavorecido[] = {
    "SpeedButton29", "SpeedButton2", "SpeedButton8",  "psqBancoBB1",        "psqBancoReal1",
    "psqBancoUnb1",  "psqBancoCtb1", "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco"};
// Compared case-sensitively with each edit's DataField in FormShow, so an entry spelled in another
// case would leave its edit writable.
constexpr const char *kColunasFavorecido[] = {
    "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
    "RAZAO_SOCIAL_FAVORECIDO", "CONTA_CORRENTE_FORNECEDOR", "CNPJ_CPF_FAVORECIDO"};

// Null and zero-length text both count as empty; text made of blanks counts as filled, because
// nothing is trimmed here.
bool vazio(const db::Field &f) { return f.IsNull() || f.AsString().isEmpty(); }

} // namespace

// Gives null when the data source is missing, has no dataset, or its dataset is closed, so the two
// readers below need a single test.
db::DataSet *TF_Titulo_Pagar_Detalhe_Modalidade::TituloAtual() const {
    db::DataSet *t = Titulo.DS_TituloPagar ? Titulo.DS_TituloPagar->DataSet() : nullptr;
    return t && t->Active() ? t : nullptr;
}

// A missing title or column gives a null QVariant, which numero() later binds as Null.
QVariant TF_Titulo_Pagar_Detalhe_Modalidade::CodigoFornecedor() const {
    db::DataSet *t = TituloAtual();
    db::Field *f = t ? t->FindField(QStringLiteral("Codigo_Fornecedor")) : nullptr;
    return f ? f->AsVariant() : QVariant();
}

// No title, no column and a Null value all come back as 0, which FormShow reads as "no favoured
// party".
double TF_Titulo_Pagar_Detalhe_Modalidade::CodigoFavorecido() const {
    db::DataSet *t = TituloAtual();
    db::Field *f = t ? t->FindField(QStringLiteral("CODIGO_FAVORECIDO")) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(ui::TObject *Sender) {
    // Both are set before the inherited FormShow runs, and the other handlers reach the row
    // through MainTable.
    FirstTabField = DBEdit2;
    MainTable = Titulo.Q_Titulo_Modalidade;
    B_Novo->SetEnabled(true);
    // Guards each use of campo below, since the lambda dereferences MainTable without a test of
    // its own.
    const bool aberta = MainTable && MainTable->Active();
    auto campo = [this](const char *nome) -> db::Field & { return MainTable->FieldByName(QLatin1String(nome)); };
    // Only a row being edited brings its stored layout; it is read early because the choice of
    // page state further down depends on it.
    if (aberta && MainTable->State() == db::DataSetState::Edit) leiaute_pagfor = campo("LEIAUTE_PAGFOR").AsString();
    Itau.pnlPagadorItau->SetVisible(false);
    MostraTabBanco();
    TF_DetailGrid2::FormShow(Sender);
    // Placed after the inherited FormShow, so the grid query ends up closed whatever that call did
    // with it.
    Q_Grid->Close();
    const QString modalidade = aberta ? campo("MODALIDADE_PAGAMENTO").AsString() : QString();
    const bool pix45 = modalidade == QLatin1String("45"), pix47 = modalidade == QLatin1String("47");
    // Replays the edit's exit handler for a value that is already there; the two PIX modalities
    // skip it.
    if (!pix45 && !pix47 && !Pagfor.DBEdit19->Text().isEmpty()) DBEdit19Exit(Pagfor.DBEdit19);
    for (const char *nome : kEditsCodigoBarra) Componente<ui::TCustomEdit>(*this, nome)->SetText(QString());
    for (const char *nome : kLayouts) Componente<ui::TCustomRadioGroup>(*this, nome)->SetItemIndex(0);
    // A visible Pagfor page with layout "CNAB 240" fails this test and falls through to the HSBC
    // one, so neither state method runs unless the HSBC page is visible too.
    if (Pagfor.pagina->TabVisible() && leiaute_pagfor != QLatin1String("CNAB 240"))
        EstadoPaginaPagfor();
    else if (Hsbc.pagina->TabVisible())
        EstadoPaginaHsbc();
    Componente<ui::TTabSheet>(*this, "TabPix")->SetTabVisible(false);
    DefineModalidadeBB();
    ConfiguraTelaModalidade();

    if (aberta && MainTable->State() == db::DataSetState::Insert) {
        const QVariant fornecedor = CodigoFornecedor();
        // Only empty columns are filled: a row that already has bank 237 keeps it, while its empty
        // agency still takes the supplier's. The try sits inside the loop so that one failed
        // lookup costs one column and not the rest.
        for (const PadraoFornecedor &p : kPadroesFornecedor) {
            try {
                db::Field &f = campo(p.modalidade);
                if (!vazio(f)) continue;
                const QVariant v =
                    foundation::BuscarValor(QStringLiteral("KOVRA_MAT.Fornecedor"), QLatin1String(p.fornecedor),
                                            QStringLiteral("Codigo_Fornecedor"), QString(), fornecedor);
                if (!v.isNull()) f.SetAsString(v.toString());
            } catch (const std::exception &) {
                // a supplier without that value leaves the column as it is; the next pair still runs
            }
        }
    }
    // Must follow the supplier defaults. A new row with modality 45 has just received the
    // supplier's account and loses it again here, while a new row with 47 keeps it, because 47 is
    // cleared only in Edit. Modality 45 drops the QR code and keeps the key; 47 drops the key and
    // its type and keeps the QR code.
    if (aberta && (pix45 || (pix47 && MainTable->State() == db::DataSetState::Edit))) {
        for (const char *nome : kContaFavorecido) campo(nome).Clear();
        if (pix45)
            campo("PIX_QRCODE").Clear();
        else {
            campo("TIPO_CHAVE").Clear();
            campo("CHAVE_PIX").Clear();
        }
    }
    const double favorecido = CodigoFavorecido();
    // The button copies the row's payee data into the supplier's record, so it is available only
    // when the title names no separate favoured party.
    B_AtualizaCadForn->SetEnabled(favorecido == 0);
    AbreLeitorCodBar();
    if (favorecido > 0) {
        for (const char *nome : kPesquisasBancoFavorecido) Componente<ui::TSpeedButton>(*this, nome)->SetEnabled(false);
        // Edits are found by the column they are bound to, not by component name, so each page's
        // edit for a listed column is locked.
        for (int i = ComponentCount() - 1; i >= 0; --i) {
            auto *e = dynamic_cast<ui::TDBEdit *>(Components(i));
            if (!e) continue;
            for (const char *coluna : kColunasFavorecido)
                if (e->DataField() == QLatin1String(coluna)) e->SetReadOnly(true);
        }
        // A second pass over all the database edits greys every read-only one, including those
        // that were read-only before the loop above.
        for (int i = ComponentCount() - 1; i >= 0; --i)
            if (auto *e = dynamic_cast<ui::TDBEdit *>(Components(i)); e && e->ReadOnly()) e->SetColor(ui::clBtnFace);
        // The person-type choice is a radio group, which the TDBEdit cast above passes over; the
        // field name is compared without regard to case.
        for (int i = ComponentCount() - 1; i >= 0; --i) {
            auto *g = dynamic_cast<ui::TcxDBRadioGroup *>(Components(i));
            if (g && g->Field() &&
                g->Field()->FieldName().compare(QLatin1String("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0)
                g->SetReadOnly(true);
        }
    }
    // Read last, after the defaults and the PIX clearing, so it holds the bank as the user first
    // sees it: 341 if the supplier's default was just filled in, 0 if the column is Null.
    const db::Field *banco = aberta ? &campo("CODIGO_BANCO_FORNECEDOR") : nullptr;
    NovoCodBanco = banco && !banco->IsNull() ? banco->AsFloat() : 0;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(ui::TObject *Sender) {
    // For modality 45 the key check runs before the inherited save; when it refuses by raising
    // EAbort, the save below is not reached.
    if (MainTable && MainTable->Active() &&
        MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString() == QLatin1String("45"))
        DBM_chave_pixExit(Bradesco240.DBM_chave_pix);
    TF_DetailGrid2::B_GravaClick(Sender);
}

} // namespace kf::modality
