// PIX key entry on the pages with a key memo: one row per PIX page (its key-type group and key
// memo, where each key type stands in the group, the maximum length of each type, whether a change
// of type empties the memo and how leaving upper-cases the key), and one routine per event of the
// family over the row. Then the Banrisul bank data by key type and the Banrisul clearing channel.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

// Qt
#include <QPlainTextEdit>
#include <QTextCursor>

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "modality/ModalidadePagamento.h"

namespace kf::modality {

namespace {

// The place of the key type a group's stored code ("01" to "04") stands for; -1 for none.
int porCodigo(ui::TcxDBRadioGroup *grupo) {
    const QVariant v = grupo->Field() ? grupo->Field()->AsVariant() : grupo->EditValue();
    const QString codigo = v.isNull() ? QString() : v.toString();
    static const char *const kCodigos[] = {"01", "02", "03", "04"};
    for (int i = 0; i < 4; ++i)
        if (codigo == QLatin1String(kCodigos[i])) return i;
    return -1;
}

const LinhaChavePix kChaves[] = {
    // The Itaú PIX tab: "01" Telefone, "02" E-mail, "03" CPF/CNPJ, "04" Chave Aleatória.
    {"tbPIX",
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Itau.cxTipoChave->ItemIndex(); },
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Itau.memoChave; },
     0,
     1,
     2,
     {14, 77, 14, 40},
     true,
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Itau.cxTipoChave; }},
    // The Bradesco CNAB 240 PIX tab: its group stores the codes, so the type is read from the value.
    {"TabPix",
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return porCodigo(f.Bradesco240.cxDBRG_tipo_chave_pix); },
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Bradesco240.DBM_chave_pix; },
     0,
     1,
     2,
     {14, 77, 14, 40},
     false,
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Bradesco240.cxDBRG_tipo_chave_pix; }},
    // The Sofisa PIX tab, with the Itaú memo's rules.
    {"tabSofisaPIX",
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return porCodigo(f.Sofisa.ckb_Sofisa_tipo_chave_pix); },
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Sofisa.edt_Sofisa_chave_pix; },
     0,
     1,
     2,
     {14, 77, 14, 40},
     false,
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Sofisa.ckb_Sofisa_tipo_chave_pix; }},
    // The Banrisul account-credit tab: "05" Dados Bancários takes a key of any other type's length.
    {"tabBanrisulContaCorrente",
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return porCodigo(f.Banrisul.ckb_Banrisul_tipo_chave_pix); },
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Banrisul.edt_Banrisul_chave_pix; },
     0,
     1,
     2,
     {14, 77, 14, 40},
     false,
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Banrisul.ckb_Banrisul_tipo_chave_pix; },
     true},
};

[[noreturn]] void recusaChave(ui::TDBMemo *memo, const QString &texto) {
    ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOK);
    if (memo->CanFocus()) memo->SetFocus();
    rtl::Abort();
}

const LinhaChavePix &linhaDaPagina(const char *aba) {
    for (const LinhaChavePix &l : kChaves)
        if (qstrcmp(l.aba, aba) == 0) return l;
    throw rtl::Exception(QStringLiteral("PIX page %1 not in the key table").arg(QLatin1String(aba)));
}

// The row whose memo or key-type group the control is; nullptr for none.
const LinhaChavePix *linhaDoControle(const TF_Titulo_Pagar_Detalhe_Modalidade &f, const ui::TObject *c) {
    if (!c) return nullptr;
    for (const LinhaChavePix &l : kChaves)
        if (l.memo(f) == c || (l.grupo && l.grupo(f) == c)) return &l;
    return nullptr;
}

// Upper case of the letters a to z only.
QString maiusculasAZ(QString texto) {
    for (QChar &c : texto)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 'a' + 'A');
    return texto;
}

bool editando(const db::DataSet *d) { return d && d->IsEditOrInsert(); }

} // namespace

std::span<const LinhaChavePix> ChavesPix() { return kChaves; }

void SaiDaChavePix(const TF_Titulo_Pagar_Detalhe_Modalidade &f, const LinhaChavePix &l) {
    ui::TDBMemo *memo = l.memo(f);
    const QString chave = memo->Text().trimmed();
    const int tipo = l.tipo(f);
    if (tipo == l.email && !chave.isEmpty() && !chave.contains(u'@'))
        recusaChave(memo, QString::fromUtf8("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
    if (tipo == l.cpfCnpj && !chave.isEmpty() && chave.length() != 14 && chave.length() != 11)
        recusaChave(memo,
                    QString::fromUtf8("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
    const QString maiusculas = l.maiusculasAZ ? maiusculasAZ(memo->Text()) : memo->Text().toUpper();
    if (maiusculas == memo->Text()) return;
    memo->SetText(maiusculas);
    if (db::Field *c = memo->Field(); c && c->DataSetOf()->State() != db::DataSetState::Browse)
        c->SetAsString(maiusculas);
}

void TeclaNaChavePix(const TF_Titulo_Pagar_Detalhe_Modalidade &f, const LinhaChavePix &l, QChar &Key) {
    const int tipo = l.tipo(f);
    if (tipo != l.telefone && tipo != l.cpfCnpj) return;
    if (!(Key >= u'0' && Key <= u'9') && Key != QChar(8)) {
        Key = QChar();
        return;
    }
    ui::TDBMemo *memo = l.memo(f);
    const QString texto = memo->Text();
    if (tipo == l.telefone && texto.length() == 1 && texto[0].isDigit()) {
        memo->SetText(QStringLiteral("+55") + texto);
        memo->plainText()->moveCursor(QTextCursor::End);
    }
}

int MaximoDaChavePix(const TF_Titulo_Pagar_Detalhe_Modalidade &f, const LinhaChavePix &l) {
    const int tipo = l.tipo(f);
    return tipo >= 0 && tipo < 4 ? l.maximo[tipo] : 40;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveExit(ui::TObject *) { SaiDaChavePix(*this, linhaDaPagina("tbPIX")); }

void TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveKeyPress(ui::TObject *, QChar &Key) {
    TeclaNaChavePix(*this, linhaDaPagina("tbPIX"), Key);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit(ui::TObject *) {
    SaiDaChavePix(*this, linhaDaPagina("TabPix"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixKeyPress(ui::TObject *, QChar &Key) {
    TeclaNaChavePix(*this, linhaDaPagina("TabPix"), Key);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixExit(ui::TObject *Sender) {
    if (const LinhaChavePix *l = linhaDoControle(*this, Sender)) SaiDaChavePix(*this, *l);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixKeyPress(ui::TObject *Sender, QChar &Key) {
    if (const LinhaChavePix *l = linhaDoControle(*this, Sender)) TeclaNaChavePix(*this, *l, Key);
}

// A change of the key type: the memo takes the type's maximum length; on the pages that say so the
// key typed for the old type is emptied.
void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChavePixChange(ui::TObject *Sender) {
    const LinhaChavePix *l = linhaDoControle(*this, Sender);
    if (!l) return;
    ui::TDBMemo *memo = l->memo(*this);
    if (l->esvaziaAoMudar && !memo->Text().isEmpty()) {
        memo->SetText(QString());
        if (db::Field *c = memo->Field(); c && editando(c->DataSetOf())) c->Clear();
    }
    memo->SetMaxLength(MaximoDaChavePix(*this, *l));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxTipoChavePropertiesChange(ui::TObject *) {
    TipoChavePixChange(Itau.cxTipoChave);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRG_tipo_chave_pixPropertiesChange(ui::TObject *) {
    TipoChavePixChange(Bradesco240.cxDBRG_tipo_chave_pix);
}

// The payee's bank data of the Banrisul account sheet are typed only for "Dados Bancários" (or no
// key type); with the key-type group disabled they are always typed.
void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(ui::TObject *) {
    ui::TcxDBRadioGroup *grupo = Banrisul.ckb_Banrisul_tipo_chave_pix;
    const int item = grupo->ItemIndex();
    const bool digita = !grupo->Enabled() || item < 0 || item > 3;
    for (const char *nome :
         {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
          "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"})
        if (auto *e = Componente<ui::Control>(*this, nome)) foundation::HabilitarEdicaoControle(e, digita);
    if (auto *b = Componente<ui::Control>(*this, "btnBanrisulBancoFornecedor")) b->SetEnabled(digita);
}

// The Banrisul clearing channel, also on the Safra page's group: the choice read is always the
// Banrisul group's. A group showing the row's stored channel is no choice: showing a row neither
// clears its key nor refuses it.
void TF_Titulo_Pagar_Detalhe_Modalidade::rgpBanrisulCamaraCompensacaoClick(ui::TObject *Sender) {
    if (auto *g = dynamic_cast<ui::TDBRadioGroup *>(Sender); g && MostraCampo(g)) return;
    ui::TDBRadioGroup *canal = Banrisul.rgpBanrisulCamaraCompensacao;
    const bool pix = canal->ItemIndex() == 2;
    if (canal->Enabled()) {
        for (ui::Control *c : std::initializer_list<ui::Control *>{
                 Componente<ui::Control>(*this, "pnlBanrisulPix"), Banrisul.ckb_Banrisul_tipo_chave_pix,
                 Componente<ui::Control>(*this, "ckb_Banrisul_tipo_conta_pix")})
            if (c) c->SetEnabled(pix);
        Banrisul.edt_Banrisul_chave_pix->SetReadOnly(!pix);
    }
    const bool transferenciaPix =
        MainTable &&
        NoGrupo(MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString(), QStringLiteral("45"));
    if (MainTable && !transferenciaPix && editando(MainTable)) {
        MainTable->FieldByName(QStringLiteral("CHAVE_PIX")).Clear();
        MainTable->FieldByName(QStringLiteral("TIPO_CHAVE")).Clear();
    }
    if (pix && !transferenciaPix) {
        ui::MessageBox(
            QString::fromUtf8("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""),
            QString::fromUtf8(".:: Opção Não Disponível ::."), ui::MB_OK | ui::MB_ICONINFORMATION);
        rtl::Abort();
    }
}

} // namespace kf::modality
