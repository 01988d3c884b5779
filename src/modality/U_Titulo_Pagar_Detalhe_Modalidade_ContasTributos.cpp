// The sheets "Contas e Tributos com Código de Barras" of the paying banks 33, 41, 237 (CNAB 240), 637
// and 756: the collection bar code of bills and tributes split into the row, the typeable line typed
// block by block, the entry mode and the clear buttons.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// platform
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

// this subsystem
#include "modality/CodigoBarras.h"

namespace kf::modality {

namespace {

// Where the focus goes when a block is refused.
enum class Foco : std::uint8_t { Bloco, CodigoBarra, Bloco1 };

// One row per sheet. The const char pointers hold component names that are looked up on the form
// at run time, so the compiler does not notice a control renamed in the form without its entry
// here.
struct FolhaContasTributos {
    int banco;
    const char *grupo, *codigo;
    const char *blocos[4];
    const char *vencimento, *valor;
    bool valorDocumento; // the split also writes VALOR_DOCUMENTO
    // Focus for two of the block refusals: bloco1Curto answers RecusaBloco::Bloco1Vazio and
    // digitoFalho answers RecusaBloco::Digito. Any other refusal returns the focus to the refused
    // block.
    Foco bloco1Curto, digitoFalho;
    const char *limpaCodigo, *limpaBlocos; // the clear buttons; nullptr: none
};
// The entries are positional and must follow the field order of FolhaContasTributos; two
// neighbouring names swapped would still compile. The methods below find their sheet through this
// table, by bank number or by control, so none of them has a branch per bank.
constexpr FolhaContasTributos kFolhas[] = {
    {33,
     "rgTipoLayoutSantanderCtaTriComCodigoBarra",
     "edtCodBarraSantanderCtaTriComCodigoBarra",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
      "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
     "edtDataVencimentoSantanderCtaTriComCodigoBarra",
     "edtValorSantanderCtaTriComCodigoBarra",
     true,
     Foco::Bloco,
     Foco::Bloco,
     "SpeedButton24",
     "SpeedButton28"},
    {41,
     "RdGTipoLayoutTributosBanrisul",
     "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
      "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
     "edtValorBanrisulCtaTriComCodigoBarra",
     false,
     Foco::CodigoBarra,
     Foco::Bloco1,
     "SpeedButton39",
     "btnBanrisulCodBrrasLimpaLinhaDigitavel"},
    {237,
     "rgTipoLayoutBradescoCtaTriComCodigoBarra",
     "edtCodBarraBradescoCtaTriComCodigoBarra",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
      "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
     "edtDataVencimentoCtaTriComCodigoBarra",
     "edtValorCtaTriComCodigoBarra",
     false,
     Foco::Bloco,
     Foco::Bloco,
     "SpeedButton27",
     "SpeedButton13"},
    {637,
     "RdGTipoLayoutTributosSofisa",
     "EdtCodBarraSofisaCtaTriComCodigoBarra",
     {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
      "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
     "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
     "edtValorSofisaCtaTriComCodigoBarra",
     false,
     Foco::CodigoBarra,
     Foco::Bloco1,
     "btnCodBarraSofisaCtaTriComCodigoBarra",
     "btnSofisaCodBrrasLimpaLinhaDigitavel"},
    {756,
     "RdGTipoLayoutTributosSicoob",
     "EdtCodBarraSicoobCtaTriComCodigoBarra",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
      "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
     "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
     "edtValorSicoobCtaTriComCodigoBarra",
     false,
     Foco::Bloco,
     Foco::Bloco,
     "SpeedButton30",
     "SpeedButton32"},
};

// A null pointer or a component that is not an edit is skipped, which lets callers pass the result
// of FindComponent without testing it.
void somenteLeitura(ui::Component *c, bool leitura) {
    if (auto *e = dynamic_cast<ui::TCustomEdit *>(c)) e->SetReadOnly(leitura);
}

// CanFocus is asked first so that a control unable to take the focus is left alone; null is
// accepted too.
void foca(ui::Component *c) {
    if (auto *controle = dynamic_cast<ui::Control *>(c); controle && controle->CanFocus()) controle->SetFocus();
}

// The sheet whose control is c (its group, bar-code edit, a block or a clear button).
const FolhaContasTributos *folhaDe(ui::Form &f, const ui::TObject *c) {
    if (!c) return nullptr; // a control the form lacks is not the one asked for
    for (const FolhaContasTributos &folha : kFolhas) {
        // The match is by object identity, not by name. The due date and amount edits are not
        // among the candidates, so an event sent by one of them finds no sheet here.
        for (const char *nome : {folha.grupo, folha.codigo, folha.blocos[0], folha.blocos[1], folha.blocos[2],
                                 folha.blocos[3], folha.limpaCodigo, folha.limpaBlocos})
            if (nome && f.FindComponent(QLatin1String(nome)) == c) return &folha;
    }
    return nullptr;
}

} // namespace

// The issue date goes into both the bar code split and the test for a due date, so the two work
// from the same date. Without an open title, or without the column, the result is 0.
rtl::TDateTime TF_Titulo_Pagar_Detalhe_Modalidade::EmissaoDoTitulo() const {
    db::DataSet *titulo = Titulo.DS_TituloPagar ? Titulo.DS_TituloPagar->DataSet() : nullptr;
    if (!titulo || !titulo->Active()) return 0;
    const db::Field *emissao = titulo->FindField(QStringLiteral("DATA_EMISSAO"));
    return emissao ? emissao->AsDateTime() : 0;
}

// Puts a user interface around the free function of the same name, which returns a refusal text or
// nothing. On a refusal the text is shown and Abort leaves by exception, so a caller that gets
// control back may use Resultado. The modality:: prefix is required: without it the name would
// resolve to this member.
void TF_Titulo_Pagar_Detalhe_Modalidade::DecompoeCodBarFEBRABAN(const QString &Texto, TCodBarFEBRABAN &Resultado) {
    if (const auto recusa = modality::DecompoeCodBarFEBRABAN(Texto, EmissaoDoTitulo(), Resultado)) {
        ui::MessageDlg(*recusa, ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::CodBarPossuiVencimento(const QString &Texto) const {
    return modality::CodBarPossuiVencimento(Texto, EmissaoDoTitulo());
}

// Layout "B" opens the bar code edit and locks the four blocks; any other value does the reverse.
// With "B", codigo is true, so the bar code gets SetReadOnly(false) and each block
// SetReadOnly(true). A bank outside the table changes nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLayoutContasTributos(const QString &TipoLayout) {
    if (!MainTable || !MainTable->Active()) return;
    const int banco = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger();
    for (const FolhaContasTributos &folha : kFolhas) {
        if (folha.banco != banco) continue;
        const bool codigo = TipoLayout == QLatin1String("B");
        somenteLeitura(FindComponent(QLatin1String(folha.codigo)), !codigo);
        for (const char *bloco : folha.blocos) somenteLeitura(FindComponent(QLatin1String(bloco)), codigo);
        // The due date is locked according to the code stored in the row, not the text on screen.
        // The amount below stays locked in both layouts because it is filled from the split.
        somenteLeitura(
            FindComponent(QLatin1String(folha.vencimento)),
            CodBarPossuiVencimento(MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).AsString()));
        somenteLeitura(FindComponent(QLatin1String(folha.valor)), true);
    }
}

// The blocks take 12 characters; the sheets' events come from the form's table.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosContasTributos() {
    // Runs over the sheets of all the banks in the table, not just the current one, so it does not
    // depend on a row being open.
    for (const FolhaContasTributos &folha : kFolhas)
        for (const char *bloco : folha.blocos)
            if (auto *b = Componente<ui::TCustomEdit>(*this, bloco)) b->SetMaxLength(12);
    LigaEventos();
}

// Item 0 is the bar code and every other index is treated as the typeable line.
// ContasTributosBlocoExit relies on the same numbering when it acts only on item 1.
void TF_Titulo_Pagar_Detalhe_Modalidade::ContasTributosLayoutClick(ui::TObject *Sender) {
    auto *grupo = dynamic_cast<ui::TCustomRadioGroup *>(Sender);
    if (grupo) ConfiguraLayoutContasTributos(grupo->ItemIndex() == 0 ? QStringLiteral("B") : QStringLiteral("L"));
}

// Serves two callers: the user leaving the bar code edit, and ContasTributosBlocoExit, which
// passes that edit as Sender after composing a code. The code is read from the edit, not from the
// row, and an empty one ends the handler without touching any column.
void TF_Titulo_Pagar_Detalhe_Modalidade::ContasTributosCodBarExit(ui::TObject *Sender) {
    const FolhaContasTributos *folha = folhaDe(*this, Sender);
    auto *edit = Componente<ui::TCustomEdit>(*this, folha ? folha->codigo : "");
    if (!edit || !MainTable) return;
    const QString texto = edit->Text();
    if (texto.isEmpty()) return;
    TCodBarFEBRABAN r;
    // The message has already been shown when the abort arrives. It is thrown on so that no column
    // below is written and ContasTributosBlocoExit can put the old bar code back.
    try {
        DecompoeCodBarFEBRABAN(texto, r);
    } catch (const rtl::EAbort &) {
        foca(edit);
        throw;
    }
    const auto coluna = [this](const char *nome) -> db::Field & { return MainTable->FieldByName(QLatin1String(nome)); };
    // A code without a due date leaves the column as it is, so a date typed by hand survives.
    if (r.DataVencimento > 0) coluna("DATA_VENCIMENTO_BOLETO").SetAsDateTime(r.DataVencimento);
    coluna("LINHA_DIGITAVEL_BLOCO1").SetAsString(r.linhaDigitavelBloco1);
    coluna("LINHA_DIGITAVEL_BLOCO2").SetAsString(r.linhaDigitavelBloco2);
    coluna("LINHA_DIGITAVEL_BLOCO3").SetAsString(r.linhaDigitavelBloco3);
    coluna("LINHA_DIGITAVEL_BLOCO4").SetAsString(r.linhaDigitavelBloco4);
    coluna("LINHA_DIGITAVEL_BOLETO")
        .SetAsString(r.linhaDigitavelBloco1 + r.linhaDigitavelBloco2 + r.linhaDigitavelBloco3 + r.linhaDigitavelBloco4);
    // Unlike the due date, the amount is written whatever its value, so a split that yields 0
    // replaces the previous amount.
    coluna("VALOR").SetAsFloat(r.Valor);
    if (folha->valorDocumento) coluna("VALOR_DOCUMENTO").SetAsFloat(r.Valor);
    // The same lock as in ConfiguraLayoutContasTributos, repeated here because the code has just
    // changed: the date is editable only when the code did not supply it.
    somenteLeitura(FindComponent(QLatin1String(folha->vencimento)), r.DataVencimento > 0);
}

// A block is checked when it is left; the bar code is composed only once all four blocks pass, and it
// stays in the row only when the bar code's own check passes too.
void TF_Titulo_Pagar_Detalhe_Modalidade::ContasTributosBlocoExit(ui::TObject *Sender) {
    const FolhaContasTributos *folha = folhaDe(*this, Sender);
    auto *bloco = dynamic_cast<ui::TCustomEdit *>(Sender);
    auto *grupo = folha ? Componente<ui::TCustomRadioGroup>(*this, folha->grupo) : nullptr;
    // The blocks count only while the typeable line, item 1, is chosen. In bar code mode they are
    // filled by the split, and checking them would be pointless.
    if (!bloco || !grupo || grupo->ItemIndex() != 1) return;
    if (bloco->Text().isEmpty()) return;
    ui::TCustomEdit *blocos[4];
    for (int i = 0; i < 4; ++i) blocos[i] = Componente<ui::TCustomEdit>(*this, folha->blocos[i]);
    // The first block's text accompanies the check of every block, since one of the possible
    // refusals concerns block 1 and not the block being left.
    const QString bloco1 = blocos[0] ? blocos[0]->Text() : QString();
    // The block's refusal: its message, the focus by the sheet's rules, the silent abort.
    const auto recusa = [&](ui::TCustomEdit *recusado, RecusaBloco motivo) {
        ui::MessageDlg(MensagemRecusaBloco(motivo),
                       motivo == RecusaBloco::Digito ? ui::TMsgDlgType::mtError : ui::TMsgDlgType::mtWarning, ui::mbOK);
        // For bank 41, Bloco1Vazio sends the focus to the bar code edit and Digito sends it to
        // block 1; for bank 33 both return to the refused block.
        const Foco foco = motivo == RecusaBloco::Bloco1Vazio ? folha->bloco1Curto
                          : motivo == RecusaBloco::Digito    ? folha->digitoFalho
                                                             : Foco::Bloco;
        foca(foco == Foco::CodigoBarra ? FindComponent(QLatin1String(folha->codigo))
             : foco == Foco::Bloco1    ? blocos[0]
                                       : recusado);
        // Abort leaves the whole handler by exception, so the code after a call to recusa runs
        // only when the block passed.
        rtl::Abort();
    };
    // The block just left is checked before the others, so the first message concerns what the
    // user has just typed.
    if (const RecusaBloco motivo = VerificaBloco(bloco->Text(), bloco1); motivo != RecusaBloco::Nenhuma)
        recusa(bloco, motivo);
    for (ui::TCustomEdit *b : blocos)
        if (!b) return;
    const QString codigo = CodigoDosBlocos(blocos[0]->Text(), blocos[1]->Text(), blocos[2]->Text(), blocos[3]->Text());
    // An empty result ends the handler silently, before the other blocks are checked, so the user
    // is not warned about them while no code can be composed.
    if (codigo.isEmpty()) return;
    // A block refused before and left as typed keeps the code from being composed.
    for (ui::TCustomEdit *b : blocos)
        if (const RecusaBloco motivo = VerificaBloco(b->Text(), bloco1); motivo != RecusaBloco::Nenhuma)
            recusa(b, motivo);
    db::Field &codigoBarra = MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO"));
    // Kept as a variant so that a null column can be told from an empty one and restored with
    // Clear.
    const QVariant antes = codigoBarra.AsVariant();
    codigoBarra.SetAsString(codigo);
    // Splitting the composed code fills the remaining columns. A refusal comes before that handler
    // writes any of them, so CODIGO_BARRA_BOLETO is the only column to restore.
    try {
        ContasTributosCodBarExit(FindComponent(QLatin1String(folha->codigo)));
    } catch (...) {
        // The bar code's check refused it: the row keeps the code it had.
        if (antes.isNull())
            codigoBarra.Clear();
        else
            codigoBarra.SetAsVariant(antes);
        // Thrown on so that the event still ends as aborted after the restore.
        throw;
    }
}

// Both clear buttons share this handler and are told apart by comparing Sender with the named
// component. The edits are emptied in any state, but the row's column is cleared only when the row
// is being edited or inserted.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaContasTributosClick(ui::TObject *Sender) {
    const FolhaContasTributos *folha = folhaDe(*this, Sender);
    if (!folha || !MainTable) return;
    // Read before the edits are emptied, so the decision rests on the row's state at the moment of
    // the click.
    const bool editando = MainTable->IsEditOrInsert();
    if (folha->limpaCodigo && FindComponent(QLatin1String(folha->limpaCodigo)) == Sender) {
        auto *edit = Componente<ui::TCustomEdit>(*this, folha->codigo);
        if (!edit) return;
        edit->SetText(QString());
        foca(edit);
        if (editando) MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).Clear();
        return;
    }
    for (const char *nome : folha->blocos)
        if (auto *b = Componente<ui::TCustomEdit>(*this, nome)) b->SetText(QString());
    if (editando) MainTable->FieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).Clear();
}

} // namespace kf::modality
