// The editor's events: the pages' buttons and menus, and the rules of their detail rows.
#include "payables/banks/U_Banco_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/C_PesquisaGlobal5.h"
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"
#include "payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "payables/banks/U_Copia_Config_Boleto.h"
#include "payables/banks/U_TipoCodBar.h"

#include <memory>

namespace kf::payables {

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// A menu item presses its button only while the button is enabled.
void ligaMenu(ui::TMenuItem *item, ui::TSpeedButton *botao) {
    item->OnClick = [botao](ui::TObject *) {
        if (botao->Enabled()) botao->Click();
    };
}

// Both conditions count: a button that is enabled but hidden is not available either.
bool disponivel(const ui::Control *botao) { return botao->Enabled() && botao->Visible(); }

// The participle completes the sentence, so "copiado" gives a message ending in "para ser
// copiado!".
void semTipo(const QString &acao) {
    ui::MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser ") + acao + u'!', kAdvertencia,
                   ui::MB_OK | ui::MB_ICONWARNING);
}

} // namespace

void TF_Banco_Detalhe::wireEvents() {
    DBE_CodigoBanco->OnExit = [this](ui::TObject *s) { DBE_CodigoBancoExit(s); };
    DBE_CodigoISPB->OnKeyPress = [this](ui::TObject *s, QChar &k) { DBE_CodigoISPBKeyPress(s, k); };
    // The position in this array is the item number given to the cheque dialog: B_Valor is 0,
    // B_Data 4, B_Vencimento 5 and B_Ano 6. The order differs from the declaration in the class,
    // where B_Ano comes before B_Vencimento, so reordering it would open the wrong dialogs.
    ui::TButton *itens[] = {B_Valor, B_Extenso, B_Extenso2, B_Nominal, B_Data, B_Vencimento, B_Ano};
    for (int i = 0; i < int(std::size(itens)); ++i) itens[i]->OnClick = [this, i](ui::TObject *) { ChequeClick(i); };

    B_AdicionaTipo->OnClick = [this](ui::TObject *s) { B_AdicionaTipoClick(s); };
    B_ModificaTipo->OnClick = [this](ui::TObject *s) { B_ModificaTipoClick(s); };
    B_ExcluiTipo->OnClick = [this](ui::TObject *s) { B_ExcluiTipoClick(s); };
    B_CopiaTipo->OnClick = [this](ui::TObject *s) { B_CopiaTipoClick(s); };
    ligaMenu(AdicionaTipo1, B_AdicionaTipo);
    ligaMenu(ModificaTipo1, B_ModificaTipo);
    ligaMenu(ExcluiTipo1, B_ExcluiTipo);
    ligaMenu(CopiaTipo1, B_CopiaTipo);
    // Going through the menu item applies its check too: a double click does nothing while the
    // change button is disabled.
    DBG_TipoCodBar->OnDblClick = [this](ui::TObject *) { ModificaTipo1->Click(); };
    Q_TipoCodBar->AfterInsert = [this](db::DataSet *d) { Q_TipoCodBarAfterInsert(d); };
    Q_TipoCodBar->BeforePost = [this](db::DataSet *d) { Q_TipoCodBarBeforePost(d); };

    B_AdicionaExtrato->OnClick = [this](ui::TObject *s) { B_AdicionaExtratoClick(s); };
    B_ModificaExtrato->OnClick = [this](ui::TObject *s) { B_ModificaExtratoClick(s); };
    B_ExcluiExtrato->OnClick = [this](ui::TObject *s) { B_ExcluiExtratoClick(s); };
    ligaMenu(AdicionaExtrato1, B_AdicionaExtrato);
    ligaMenu(ModificaExtrato1, B_ModificaExtrato);
    ligaMenu(ExcluiExtrato1, B_ExcluiExtrato);
    DBG_Extrato->OnDblClick = [this](ui::TObject *s) { B_ModificaExtratoClick(s); };

    B_AdicionaProduto->OnClick = [this](ui::TObject *s) { B_AdicionaProdutoClick(s); };
    B_ExcluiProduto->OnClick = [this](ui::TObject *s) { B_ExcluiProdutoClick(s); };
    Q_Produto->AfterInsert = [this](db::DataSet *d) { Q_ProdutoAfterInsert(d); };
    Q_Produto->AfterPost = [this](db::DataSet *d) { Q_ProdutoAfterPost(d); };
    Q_Produto->AfterDelete = [this](db::DataSet *d) { Q_ProdutoAfterDelete(d); };
}

// Bar-code types

void TF_Banco_Detalhe::B_AdicionaTipoClick(ui::TObject *) {
    // The bank is stored before the button is tested, so the test sees the button as the save left
    // it.
    GravaBancoAntesDetalhe();
    if (disponivel(B_AdicionaTipo)) F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::B_ModificaTipoClick(ui::TObject *) {
    GravaBancoAntesDetalhe();
    if (disponivel(B_ModificaTipo)) F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::B_ExcluiTipoClick(ui::TObject *) {
    // Unlike adding and changing, deleting does not store the bank first; at the end it only puts
    // a browsing bank into edit mode.
    if (!disponivel(B_ExcluiTipo)) return;
    if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
        semTipo(QStringLiteral("excluído"));
        // Abort leaves by an exception, so nothing below runs without a current row.
        rtl::Abort();
    }
    // The id is copied now because the row is gone once the delete succeeds; the count and the
    // handler below both use this copy.
    const QVariant tipo = Q_TipoCodBar->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsVariant();
    const QVariant campos =
        foundation::BuscarValor(QStringLiteral("KOVRA_FIN.CONFIG_BOLETO"), QStringLiteral("COUNT(1)"),
                                QStringLiteral("ID_TIPO_CODBAR"), QString(), tipo);
    // A null count is taken as no rows, so the question is skipped and no field rows are deleted.
    const bool temCampos = !campos.isNull() && campos.toInt() > 0;
    // Any answer but Yes ends here, before the handler is exchanged or a row is touched.
    if (temCampos &&
        ui::MessageBox(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\r\n"
                                      "Deseja excluir eles para poder continuar?"),
                       QStringLiteral(".:: Confirmação ::."), ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
        rtl::Abort();
    // The field rows go in the type's own delete transaction, once its confirmation is answered Yes,
    // and before the type: a server whose rows keep a key to their type refuses the type while it has
    // rows. A No there, or a failing delete, keeps the type and every row.
    const db::DataSetEvent anterior = Q_TipoCodBar->BeforeDelete;
    // Puts the former handler back on every way out, including an exception from the delete.
    // Otherwise a later delete would still run the handler below, with the id of this type. The
    // struct only refers to anterior, which is declared before it and therefore outlives it.
    struct Devolve {
        db::Query *tipos;
        const db::DataSetEvent &anterior;
        ~Devolve() { tipos->BeforeDelete = anterior; }
    } devolve{Q_TipoCodBar, anterior};
    // The handler holds its own copies of the former handler, the flag and the id. The former
    // handler runs first, so if it throws, the field rows are left alone.
    Q_TipoCodBar->BeforeDelete = [anterior, temCampos, tipo](db::DataSet *d) {
        if (anterior) anterior(d);
        if (temCampos) ExcluiCamposTipo(tipo);
    };
    F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
    if (Banco().State() == db::DataSetState::Browse) Banco().Edit();
}

void TF_Banco_Detalhe::B_CopiaTipoClick(ui::TObject *) {
    if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
        semTipo(QStringLiteral("copiado"));
        return;
    }
    const QVariant tipo = Q_TipoCodBar->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsVariant();
    {
        // The inner block frees the copy dialog before the list is reloaded. The dialog receives
        // the source bank and type both as values to work with and as captions to show.
        std::unique_ptr<TF_Copia_Config_Boleto, void (*)(ui::Component *)> copia(
            ui::CreateForm<TF_Copia_Config_Boleto>(this), ui::Free);
        const db::Query &banco = Banco();
        copia->CodigoBancoOrigem = banco.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
        copia->idTipoCodBarOrigem = tipo.toLongLong();
        copia->LBL_BancoOrigem->SetCaption(banco.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString() +
                                           QStringLiteral(" - ") +
                                           banco.FieldByName(QStringLiteral("NOME")).AsString());
        copia->LBL_TipoCodBar->SetCaption(tipo.toString() + QStringLiteral(" - ") +
                                          Q_TipoCodBar->FieldByName(QStringLiteral("DESCRICAO")).AsString());
        copia->ShowModal();
    }
    // Reopening reads the list again, including any type the copy added for this bank, and sets
    // the bank code through BeforeOpen. It also loses the position, hence the search for the
    // remembered type.
    Q_TipoCodBar->Close();
    Q_TipoCodBar->Open();
    try {
        Q_TipoCodBar->Locate(QStringLiteral("ID_TIPO_CODBAR"), tipo);
    } catch (const std::exception &) {
        // The remembered type may be gone: the list stays on its first row.
    }
}

void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(db::DataSet *DataSet) {
    // A new type gets its key from the sequence and its bank from the editor's row, so neither has
    // to be typed. It starts as not the default; the before-post handler changes 0 to 1 if the box
    // is ticked.
    DataSet->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))
        .SetAsFloat(foundation::ProximoValorSequencia(QStringLiteral("KOVRA_FIN.SQ_TIPO_CODBAR")));
    DataSet->FieldByName(QStringLiteral("CODIGO_BANCO"))
        .SetAsVariant(Banco().FieldByName(QStringLiteral("CODIGO_BANCO")).AsVariant());
    DataSet->FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).SetAsInteger(0);
}

void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(db::DataSet *DataSet) {
    // The decision rests on the check box of the type form, not on the field. The type's own id
    // goes along with the bank code because the question is whether another type is already the
    // default.
    const bool padrao = F_TipoCodBar->DBCB_Padrao->Checked();
    if (padrao && ExisteOutroTipoPadrao(DataSet->FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat(),
                                        DataSet->FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsFloat())) {
        ui::MessageBox(
            QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
            QStringLiteral(".:: Informação ::."), ui::MB_OK | ui::MB_ICONINFORMATION);
        // An exception raised in BeforePost stops the post, so a second default type is not
        // stored.
        rtl::Abort();
    }
    // An unticked box leaves the column as it is, which for a new type is the 0 set after insert.
    if (padrao) DataSet->FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).SetAsInteger(1);
}

// Statement mapping

void TF_Banco_Detalhe::B_AdicionaExtratoClick(ui::TObject *) {
    GravaBancoAntesDetalhe();
    F_Extrato_Bancario->NovoRegistro(Q_Extrato);
}

void TF_Banco_Detalhe::B_ModificaExtratoClick(ui::TObject *) {
    GravaBancoAntesDetalhe();
    F_Extrato_Bancario->AlteraRegistro(Q_Extrato);
}

void TF_Banco_Detalhe::B_ExcluiExtratoClick(ui::TObject *) {
    // Here the bank is stored before a delete too, unlike for the bar-code types.
    GravaBancoAntesDetalhe();
    F_Extrato_Bancario->ExcluiRegistro(Q_Extrato);
}

// Financial products

void TF_Banco_Detalhe::B_AdicionaProdutoClick(ui::TObject *) {
    // The bank has to be stored before its code is read, since the pick list is filtered by that
    // code and the new row will refer to it.
    GravaBancoAntesDetalhe();
    const qint64 banco = Banco().FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
    const QVariant produto = foundation::F_PesquisaGlobal5->Open(SqlProdutosDisponiveis(banco), 1, 2, 3,
                                                                 foundation::pgStyle::pgWordSearch, QString());
    // A null result means that no product was chosen. No insert has been started for it, and
    // Cancel drops an edit that may still be pending on the list.
    if (produto.isNull()) {
        Q_Produto->Cancel();
        return;
    }
    // Insert fires the after-insert handler, which fills the key and the bank, so only the product
    // and its description are set here.
    Q_Produto->Insert();
    Q_Produto->FieldByName(QStringLiteral("ID_PRODUTO_FINANCEIRO")).SetAsVariant(produto);
    // The description is set on the row itself, because the list is not reopened after the post
    // and would not read it from the product table.
    Q_Produto->FieldByName(QStringLiteral("DESCRICAO"))
        .SetAsVariant(foundation::BuscarValor(QStringLiteral("KOVRA_FIN.PRODUTO_FINANCEIRO"),
                                              QStringLiteral("DESCRICAO"), QStringLiteral("ID_PRODUTO_FINANCEIRO"),
                                              QString(), produto));
    // Post fires the after-post handler, which sends the row to the database at once.
    Q_Produto->Post();
}

void TF_Banco_Detalhe::B_ExcluiProdutoClick(ui::TObject *) {
    // The bank enters edit mode before the question, so it stays there even when the answer is No.
    if (Banco().State() == db::DataSetState::Browse) Banco().Edit();
    if (ui::MessageDlg(QStringLiteral("Deseja excluir o registro ?"), ui::TMsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    Q_Produto->Delete();
}

void TF_Banco_Detalhe::Q_ProdutoAfterInsert(db::DataSet *DataSet) {
    DataSet->FieldByName(QStringLiteral("ID_BANCO_PRODUTO_FINANCEIRO"))
        .SetAsFloat(foundation::ProximoValorSequencia(QStringLiteral("KOVRA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO")));
    DataSet->FieldByName(QStringLiteral("CODIGO_BANCO"))
        .SetAsVariant(Banco().FieldByName(QStringLiteral("CODIGO_BANCO")).AsVariant());
}

// A product row is written at once, outside the bank's own save.
void TF_Banco_Detalhe::Q_ProdutoAfterPost(db::DataSet *DataSet) {
    // The order matters: ApplyUpdates sends the cached change to the database and CommitUpdates
    // then clears the cache. The other way round, the change would be dropped before it was sent.
    DataSet->ApplyUpdates();
    DataSet->CommitUpdates();
}

void TF_Banco_Detalhe::Q_ProdutoAfterDelete(db::DataSet *DataSet) {
    // A delete does not pass through Post, so it needs this handler of its own to reach the
    // database.
    DataSet->ApplyUpdates();
    DataSet->CommitUpdates();
}

} // namespace kf::payables
