// PIX key entry on the pages with a key memo: one row per PIX page (its key-type group and key
// memo, where each key type stands in the group, the maximum length of each type and whether a
// change of type empties the memo), and one routine per event of the family over the row.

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
    {"tbPIX", [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Itau.cxTipoChave->ItemIndex(); },
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Itau.memoChave; }, 0, 1, 2, {14, 77, 14, 40}, true},
    // The Bradesco CNAB 240 PIX tab: its group stores the codes, so the type is read from the value.
    {"TabPix", [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return porCodigo(f.Bradesco240.cxDBRG_tipo_chave_pix); },
     [](const TF_Titulo_Pagar_Detalhe_Modalidade &f) { return f.Bradesco240.DBM_chave_pix; }, 0, 1, 2, {14, 77, 14, 40}, false},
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

} // namespace

std::span<const LinhaChavePix> ChavesPix() { return kChaves; }

void SaiDaChavePix(const TF_Titulo_Pagar_Detalhe_Modalidade &f, const LinhaChavePix &l) {
    ui::TDBMemo *memo = l.memo(f);
    const QString chave = memo->Text().trimmed();
    const int tipo = l.tipo(f);
    if (tipo == l.email && !chave.isEmpty() && !chave.contains(u'@'))
        recusaChave(memo, QString::fromUtf8("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
    if (tipo == l.cpfCnpj && !chave.isEmpty() && chave.length() != 14 && chave.length() != 11)
        recusaChave(memo, QString::fromUtf8("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
    const QString maiusculas = memo->Text().toUpper();
    if (maiusculas == memo->Text()) return;
    memo->SetText(maiusculas);
    if (db::Field *c = memo->Field(); c && c->DataSetOf()->State() != db::DataSetState::Browse) c->SetAsString(maiusculas);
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

void TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveExit(ui::TObject *) { SaiDaChavePix(*this, linhaDaPagina("tbPIX")); }

void TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveKeyPress(ui::TObject *, QChar &Key) {
    TeclaNaChavePix(*this, linhaDaPagina("tbPIX"), Key);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit(ui::TObject *) { SaiDaChavePix(*this, linhaDaPagina("TabPix")); }

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixKeyPress(ui::TObject *, QChar &Key) {
    TeclaNaChavePix(*this, linhaDaPagina("TabPix"), Key);
}

// The key-type changes come with the later parts of this editor.
void TF_Titulo_Pagar_Detalhe_Modalidade::cxTipoChavePropertiesChange(ui::TObject *) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRG_tipo_chave_pixPropertiesChange(ui::TObject *) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::ckb_Banrisul_tipo_chave_pixClick(ui::TObject *) {}

} // namespace kf::modality
