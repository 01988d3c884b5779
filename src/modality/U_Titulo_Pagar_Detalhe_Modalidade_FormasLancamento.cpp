// The forma-de-lançamento lists of the Itaú, Bradesco CNAB 240, Santander, Citibank, Real, Unibanco
// and Banco do Brasil pages: the chosen position's item of FormasLancamento gives the code and its
// columns; the steps each bank takes around it are code, once per list shape; then the dispatcher.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modality/BancoFornecedor.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "modality/FormasLancamento.h"

#include <memory>

namespace kf::modality {

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

db::Field &campo(F &f, const char *nome) { return f.MainTable->FieldByName(QLatin1String(nome)); }
bool inserindo(F &f) { return f.MainTable->State() == db::DataSetState::Insert; }
bool escrevendo(F &f) { return f.MainTable->IsEditOrInsert(); }
bool vazio(const db::Field &c) { return c.IsNull() || c.AsString().isEmpty(); }
double numero(F &f, const char *nome) {
    const db::Field &c = campo(f, nome);
    return c.IsNull() ? 0 : c.AsFloat();
}

// The item at the list's chosen position; nullptr when none is chosen.
const ItemFormaLancamento *escolhido(ui::TDBComboBox *lista, const ListaFormaLancamento &l) {
    return ItemNaPosicao(l, lista->ItemIndex());
}

// The item's code, its columns, then its own step.
void aplica(F &f, const ItemFormaLancamento &item) {
    campo(f, "MODALIDADE_PAGAMENTO").SetAsString(QLatin1String(item.codigo));
    EscreveForma(*f.MainTable, item.escolha.escritas);
    if (item.escolha.rotina) item.escolha.rotina(f);
}

void limpaCodigoPagamento(F &f) {
    campo(f, "CODIGO_PARAMETRO_PAG_INSS").Clear();
    campo(f, "ID_PARAMETRO_PAGAMENTO_INSS").Clear();
}

// The Itaú and Bradesco shape: the defaults of a new row, the item, the code of payment only with "16".
void itauBradesco(F &f, ui::TDBComboBox *lista, const ListaFormaLancamento &l, const char *finalidade) {
    if (inserindo(f)) {
        campo(f, "TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("F"));
        campo(f, "TIPO_CONTRIBUINTE").SetAsFloat(2);
        campo(f, "FINALIDADE_DOC").SetAsString(QLatin1String(finalidade));
    }
    if (const ItemFormaLancamento *item = escolhido(lista, l)) aplica(f, *item);
    if (campo(f, "MODALIDADE_PAGAMENTO").AsString() != QLatin1String("16")) limpaCodigoPagamento(f);
}

// An empty key and key type of the row taken from the title's supplier (Null: an empty text).
void chaveDoFornecedor(F &f) {
    for (const char *coluna : {"CHAVE_PIX", "TIPO_CHAVE"}) {
        db::Field &c = campo(f, coluna);
        if (!vazio(c)) continue;
        const QVariant v =
            foundation::BuscarValor(QStringLiteral("KOVRA_MAT.Fornecedor"), QLatin1String(coluna),
                                    QStringLiteral("Codigo_Fornecedor"), QString(), f.CodigoFornecedor());
        c.SetAsString(v.isNull() ? QString() : v.toString());
    }
}

void paginaPix(F &f, const char *abas, const char *aba) {
    Componente<ui::TPageControl>(f, abas)->SetActivePage(Componente<ui::TTabSheet>(f, aba));
}

// Itaú's PIX purpose group on "Fornecedores".
void fornecedoresItau(F &f) {
    if (auto *g = Componente<ui::TcxDBRadioGroup>(f, "cxDBRG_itau_pix")) g->SetEditValue(QStringLiteral("20"));
}

} // namespace

// The named steps of the lists' items.
namespace formas {

void PixTransferenciaItau(F &f) {
    chaveDoFornecedor(f);
    paginaPix(f, "pgFormaLancItau", "tbPIX");
    fornecedoresItau(f);
}
void PixQrCodeItau(F &f) {
    paginaPix(f, "pgFormaLancItau", "tbPIX");
    fornecedoresItau(f);
}
void PixTransferenciaBradesco(F &f) {
    chaveDoFornecedor(f);
    paginaPix(f, "pgFormaLancBradesco", "TabPix");
}
void PixQrCodeBradesco(F &f) { paginaPix(f, "pgFormaLancBradesco", "TabPix"); }

// Santander's credit in account needs a payee account at Santander.
void ContaSantander(F &f) {
    if (numero(f, "CODIGO_BANCO_FORNECEDOR") == 33) return;
    ui::MessageBox(
        QString::fromUtf8("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander "
                          "para efetuar o pagamento!!"),
        QString::fromUtf8(".:: Somente Transferência Bancária ::."), ui::MB_OK | ui::MB_ICONINFORMATION);
    campo(f, "CODIGO_BANCO_FORNECEDOR").SetAsFloat(33);
}

// Real's bills and tributes by bar code: on a new row the FGTS purpose, or "98" without FGTS.
void FgtsReal(F &f) {
    if (!inserindo(f)) return;
    campo(f, "FINALIDADE_DOC")
        .SetAsString(numero(f, "PAGAMENTO_FGTS") == 0 ? QStringLiteral("98") : QStringLiteral("22"));
}

} // namespace formas

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange(ui::TObject *) {
    itauBradesco(*this, Itau.dbFormaLancamentoItau, FormasLancamentoItau(), "20");
    Componente<ui::TTabSheet>(*this, "TabCreditoCCItau")->SetTabVisible(false);
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange(ui::TObject *) {
    itauBradesco(*this, Bradesco240.DBCBFormaLancamentoBradesco, FormasLancamentoBradesco240(), "01");
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange(ui::TObject *) {
    limpaCodigoPagamento(*this);
    bool observacaoPermitida = false;
    const int posicao = Santander.dbFormaLancamentoSantander->ItemIndex();
    if (escrevendo(*this) && numero(*this, "CODIGO_BANCO_MODALIDADE") == 33 && posicao != 0) {
        // The supplier's own bank back: the stored row's, the supplier's, its entity's first active account's.
        if (const std::optional<QVariant> padrao = BancoFornecedorPadrao(*MainTable)) {
            const QVariant banco = *padrao;
            campo(*this, "CODIGO_BANCO_FORNECEDOR").SetValue(banco);
            const QVariant nome =
                banco.isNull() ? QVariant()
                               : foundation::BuscarValor(QStringLiteral("KOVRA_FIN.BANCO"), QStringLiteral("NOME"),
                                                         QStringLiteral("CODIGO_BANCO"), QString(), banco);
            campo(*this, "BANCO_CREDITO").SetAsString(nome.isNull() ? QString() : nome.toString());
        }
    }
    if (inserindo(*this)) campo(*this, "FINALIDADE_DOC").SetAsString(QStringLiteral("20"));
    if (const ItemFormaLancamento *item = ItemNaPosicao(FormasLancamentoSantander(), posicao)) {
        aplica(*this, *item);
        observacaoPermitida = item->observacao;
    }
    if (campo(*this, "MODALIDADE_PAGAMENTO").AsString() != QLatin1String("16")) limpaCodigoPagamento(*this);
    db::DataSet *titulo = TituloAtual();
    db::Field *observacao = titulo ? titulo->FindField(QStringLiteral("OBSERVACAO_PAGFOR")) : nullptr;
    if (!observacaoPermitida && observacao && !observacao->AsString().isEmpty())
        ui::MessageDlg(
            QString::fromUtf8("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada "
                              "não permite o envio.\r\nPor Favor verificar."),
            ui::TMsgDlgType::mtWarning, ui::mbOK);
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange(ui::TObject *) {
    limpaCodigoPagamento(*this);
    campo(*this, "FINALIDADE_DOC").Clear();
    campo(*this, "CODIGO_COMPENSACAO").Clear();
    if (inserindo(*this)) campo(*this, "TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("F"));
    if (const ItemFormaLancamento *item = escolhido(Citibank.dbFormaLancamentoCtb, FormasLancamentoCitibank()))
        aplica(*this, *item);
    ConfiguraTelaModalidade();
}

// Banco do Brasil's FGTS box: on a new row with the FGTS payment, the contributor type 2.
void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBCheckBox1PropertiesChange(ui::TObject *Sender) {
    // Like the other FGTS boxes, a click that only shows the row's field is not the user's.
    if (!escrevendo(*this) || MostraCampo(dynamic_cast<ui::Control *>(Sender))) return;
    if (inserindo(*this) && numero(*this, "PAGAMENTO_FGTS") == 1) campo(*this, "TIPO_CONTRIBUINTE").SetAsFloat(2);
    ConfiguraTelaModalidade();
}

// The Santander clearing channel: its choice only reaches the column.
void TF_Titulo_Pagar_Detalhe_Modalidade::rgCamaraCompensacaoSantanderPropertiesChange(ui::TObject *) {}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange(ui::TObject *) {
    limpaCodigoPagamento(*this);
    if (inserindo(*this)) {
        campo(*this, "TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("F"));
        campo(*this, "TIPO_CONTRIBUINTE").SetAsFloat(2);
        campo(*this, "FINALIDADE_DOC").SetAsString(QStringLiteral("20"));
    }
    const int posicao = Real.dbFormaLancamentoReal->ItemIndex();
    if (const ItemFormaLancamento *item = ItemNaPosicao(FormasLancamentoReal(), posicao)) aplica(*this, *item);
    // The payee's name and type belong to the credits and slips (positions 0 to 4 and 15 to 18).
    if (!((posicao >= 0 && posicao <= 4) || (posicao >= 15 && posicao <= 18))) {
        campo(*this, "RAZAO_SOCIAL_FAVORECIDO").SetAsString(QString());
        campo(*this, "TIPO_PESSOA_FAVORECIDO").SetAsString(QString());
    }
    ConfiguraTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange(ui::TObject *) {
    limpaCodigoPagamento(*this);
    if (inserindo(*this)) {
        campo(*this, "TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("F"));
        campo(*this, "CODIGO_COMPENSACAO").SetAsString(QStringLiteral("5"));
    }
    if (const ItemFormaLancamento *item = escolhido(Unibanco.dbFormaLancamentoUnb, FormasLancamentoUnibanco()))
        aplica(*this, *item);
    ConfiguraTelaModalidade();
}

// Banco do Brasil: the chosen item's code and defaults. A row that is not being edited or inserted
// is left as it is (the form also shows rows only to be consulted).
void TF_Titulo_Pagar_Detalhe_Modalidade::DefineModalidadeBB() {
    if (!MainTable || !MainTable->Active() || numero(*this, "CODIGO_BANCO_MODALIDADE") != 1 || !escrevendo(*this))
        return;
    limpaCodigoPagamento(*this);
    if (inserindo(*this)) {
        campo(*this, "TIPO_PESSOA_FAVORECIDO").SetAsString(QStringLiteral("F"));
        campo(*this, "FINALIDADE_DOC").SetAsString(QStringLiteral("20"));
    }
    if (const ItemFormaLancamento *item = escolhido(Brasil.dbFormaLancamento, FormasLancamentoBrasil()))
        aplica(*this, *item);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaEventosFormasLancamento() {
    // The lists' items; their changes are rows of the form's wiring table.
    struct Lista {
        ui::TDBComboBox *controle;
        const ListaFormaLancamento &itens;
    };
    const Lista listas[] = {
        {Itau.dbFormaLancamentoItau, FormasLancamentoItau()},
        {Bradesco240.DBCBFormaLancamentoBradesco, FormasLancamentoBradesco240()},
        {Santander.dbFormaLancamentoSantander, FormasLancamentoSantander()},
        {Citibank.dbFormaLancamentoCtb, FormasLancamentoCitibank()},
        {Real.dbFormaLancamentoReal, FormasLancamentoReal()},
        {Unibanco.dbFormaLancamentoUnb, FormasLancamentoUnibanco()},
        {Brasil.dbFormaLancamento, FormasLancamentoBrasil()},
    };
    for (const Lista &l : listas) l.controle->SetItems(TextosDaLista(l.itens));
}

} // namespace kf::modality
