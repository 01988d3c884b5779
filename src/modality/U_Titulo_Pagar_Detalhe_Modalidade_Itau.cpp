// The page of Itaú (paying bank 341).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Itau.h"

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

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace kf::modality {

namespace {

const AbaPagina kAbas[] = {
    {"TabCreditoCCItau", "Crédito em Conta Corrente", TipoAba::Credito},
    {"TabDupBancariaItau", "Liquidação de Títulos em Carteira de Cobrança", TipoAba::Boleto},
    {"TabTributoItau", "Tributo ", TipoAba::Tributo},
    {"TabIpvaItau", "Ipva", TipoAba::Ipva},
    {"tbPIX", "Pix", TipoAba::Pix},
};

const LinhaControle kControles[] = {
    {"dbFormaLancamentoItau", TipoControle::Lista, "DESCRICAO_MODALIDADE", "Forma de Lançamento", {}, nullptr},
    {"cxTipoChave", TipoControle::GrupoCx, "TIPO_CHAVE", "Tipo Chave", listas::TipoChave(), "tbPIX"},
    {"memoChave", TipoControle::Memo, "CHAVE_PIX", "Chave", {}, "tbPIX"},
};

} // namespace

const DefinicaoPagina &DefinicaoItau() {
    static const DefinicaoPagina d = {341, "TabItau", "Itaú", "pgFormaLancItau", kAbas, kControles, {.tipoConta = listas::TipoContaPix(), .finalidadeCredito = listas::FinalidadeItau(), .finalidadeBoleto = listas::FinalidadeBoletoItau(), .finalidadeTributo = listas::FinalidadeTributoItau(), .parcela = listas::ParcelaComDpvat()}};
    return d;
}

void PaginaItau::Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f) {
    static_cast<PaginaMontada &>(*this) =
        MontaPagina(f, *f.PageControl1, DefinicaoItau(), f.Titulo.DS_Titulo_Modalidade, f.Titulo.DS_TituloPagar);
    dbFormaLancamentoItau = Componente<ui::TDBComboBox>(f, "dbFormaLancamentoItau");
    cxTipoChave = Componente<ui::TcxDBRadioGroup>(f, "cxTipoChave");
    memoChave = Componente<ui::TDBMemo>(f, "memoChave");
}

} // namespace kf::modality

// The Itaú PIX key memo: checks on leaving it and a telephone's country code while typing.

namespace kf::modality {

namespace {
constexpr int kTelefone = 0, kEmail = 1, kCpfCnpj = 2;

[[noreturn]] void recusaChave(ui::TDBMemo *memo, const QString &texto) {
    ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::mbOK);
    if (memo->CanFocus()) memo->SetFocus();
    rtl::Abort();
}
} // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveExit(ui::TObject *) {
    ui::TDBMemo *memo = Itau.memoChave;
    const QString chave = memo->Text().trimmed();
    const int tipo = Itau.cxTipoChave->ItemIndex();
    if (tipo == kEmail && !chave.isEmpty() && !chave.contains(u'@'))
        recusaChave(memo, QString::fromUtf8("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
    if (tipo == kCpfCnpj && !chave.isEmpty() && chave.length() != 14 && chave.length() != 11)
        recusaChave(memo, QString::fromUtf8("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
    const QString maiusculas = memo->Text().toUpper();
    if (maiusculas == memo->Text()) return;
    memo->SetText(maiusculas);
    if (db::Field *f = memo->Field(); f && f->DataSetOf()->State() != db::DataSetState::Browse) f->SetAsString(maiusculas);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::memoChaveKeyPress(ui::TObject *, QChar &Key) {
    const int tipo = Itau.cxTipoChave->ItemIndex();
    if (tipo != kTelefone && tipo != kCpfCnpj) return;
    if (!(Key >= u'0' && Key <= u'9') && Key != QChar(8)) {
        Key = QChar();
        return;
    }
    ui::TDBMemo *memo = Itau.memoChave;
    const QString texto = memo->Text();
    if (tipo == kTelefone && texto.length() == 1 && texto[0].isDigit()) {
        memo->SetText(QStringLiteral("+55") + texto);
        memo->plainText()->moveCursor(QTextCursor::End);
    }
}

} // namespace kf::modality
