// The title editor's tab "Modalidade Pagamento": the title's modality rows with their query and
// events, the totals, the grid and the add, modify and delete actions through the modality editor.

// platform
#include "platform/db/Field.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Menus.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "modality/ModalidadePagamento.h"
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/banks/Controles.h"
#include "payables/banks/U_Banco.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_AbaModalidade.h"

namespace kf::payables {

namespace {

using modality::TF_Titulo_Pagar_Detalhe_Modalidade;

// The stored columns written by the update object, in the record's order.
QStringList colunasGravadas() {
    // The names come from the modality subsystem's column table, so a stored column added there
    // enters the INSERT and the UPDATE without a change here.
    QStringList c;
    for (const modality::ColunaModalidade &col : modality::ColunasModalidade()) c << QLatin1String(col.nome);
    return c;
}

// The title saved as the editor saves it (the focused field's pending exit check, then the save in a
// transaction) and put back in edit state.
void gravaTitulo(TF_Titulo_Pagar_Detalhe &editor) {
    editor.Grava();
    // SpeedButton1Click adds a row only when the title is in edit or insert state; without this
    // line the next click would merely reopen the edit.
    editor.MainTable->Edit();
}

QString somaItens(const char *retorno) {
    // The text relies on the outer query naming its modality table M, and it ends in a space so
    // that the caller can append the alias or, in a subtraction, the result's name. NVL turns a
    // sum over no rows into 0, which keeps the arithmetic around it from becoming null.
    return QStringLiteral("       (SELECT NVL(SUM(M2.VALOR), 0) FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M2, "
                          "KOVRA_FIN.ITEM_PAGAMENTO_ELETRONICO I"
                          " WHERE M2.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"
                          " AND I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = '%1') ")
        .arg(QLatin1String(retorno));
}

// A payee account column: the row's own value, else the supplier's, else that of the first active
// account of the supplier's entity.
QString contaDoFavorecido(const char *linha, const char *fornecedor, const char *conta, const char *nome) {
    // Each column falls back on its own: with the row's bank null and the supplier's bank filled,
    // the supplier's is shown, while the agency may still come from the row. ROWNUM = 1 keeps the
    // subquery to a single value. Callers wrap numeric row columns in TO_CHAR because Oracle's NVL
    // takes the type of its first argument and would otherwise convert the fallbacks to numbers.
    return QStringLiteral("       NVL(%1, NVL(F.%2, (SELECT C.%3 FROM KOVRA_FIN.CONTA_CORRENTE_ENTIDADE C"
                          " WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1 AND ROWNUM = 1))) %4,")
        .arg(QLatin1String(linha), QLatin1String(fornecedor), QLatin1String(conta), QLatin1String(nome));
}

} // namespace

// Reads a title's modality rows with the payee data already resolved. The resolved columns carry
// the names of stored ones and stand before M.*, so those names occur twice in the result with the
// resolved value first; keep that order when adding columns.
QStringList SqlTituloModalidade() {
    // The title and the supplier are inner joins, so a row needs both to appear, while the banks
    // and the INSS parameter are outer joins and may be missing. The three VALOR_TOTAL columns
    // cover the whole title and repeat on each row. The LINHA_DIGITAVEL_BLOCO columns cut 12
    // characters each from positions 1, 13, 25 and 37, covering the first 48.
    return {
        QStringLiteral("SELECT /*PRG #4044*/"),
        contaDoFavorecido("M.CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO", "CODIGO_BANCO", "CODIGO_BANCO_FORNECEDOR"),
        contaDoFavorecido("TO_CHAR(M.CODIGO_AGENCIA_FORNECEDOR)", "CODIGO_AGENCIA", "AGENCIA",
                          "CODIGO_AGENCIA_FORNECEDOR"),
        contaDoFavorecido("M.DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA", "DIGITO_AGENCIA",
                          "DIGITO_AGENCIA_FORNECEDOR"),
        contaDoFavorecido("TO_CHAR(M.CONTA_CORRENTE_FORNECEDOR)", "CONTA_CORRENTE_FORNECEDOR", "CONTA",
                          "CONTA_CORRENTE_FORNECEDOR"),
        contaDoFavorecido("M.DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE", "DIGITO_CONTA",
                          "DIGITO_CONTA_FORNECEDOR"),
        QStringLiteral("       NVL(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO,"),
        QStringLiteral("       NVL(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE,"),
        QStringLiteral("       NVL(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX,"),
        QStringLiteral("       M.*,"),
        QStringLiteral("       BF.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,"),
        QStringLiteral(
            "       P.CODIGO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,"),
        somaItens("O") + QStringLiteral("VALOR_TOTAL_LIQUIDADO,"),
        somaItens("R") + QStringLiteral("VALOR_TOTAL_REJEITADO,"),
        QStringLiteral("       (SELECT NVL(SUM(M2.VALOR), 0) FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M2"
                       " WHERE M2.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR) VALOR_TOTAL_LANCADO,"),
        QStringLiteral("       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,"),
        QStringLiteral("       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,"),
        QStringLiteral("       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,"),
        QStringLiteral("       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4"),
        QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M, KOVRA_FIN.TITULO_PAGAR T, KOVRA_MAT.FORNECEDOR F,"),
        QStringLiteral("       KOVRA_FIN.BANCO BF, KOVRA_FIN.BANCO BM, KOVRA_RH.PARAMETRO_PAGAMENTO_INSS P"),
        QStringLiteral(" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("   AND T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral("   AND BF.CODIGO_BANCO(+) = M.CODIGO_BANCO_FORNECEDOR"),
        QStringLiteral("   AND BM.CODIGO_BANCO(+) = M.CODIGO_BANCO_MODALIDADE"),
        QStringLiteral("   AND P.ID_PARAMETRO_PAGAMENTO_INSS(+) = M.ID_PARAMETRO_PAGAMENTO_INSS"),
        QStringLiteral(" ORDER BY M.ID_TITULO_PAGAR_MODALIDADE"),
    };
}

// Sums the title's modalities, less those whose item has RETORNO 'R': rows of 100 and 50 with the
// 50 marked 'R' give 150 - 50 = 100. EXISTS counts a paid row once, even with several payments.
// The outer query does not aggregate, so it returns one identical row per modality, and none for a
// title without modalities.
QStringList SqlTotalModalidade() {
    return {
        QStringLiteral("SELECT /*PRG #4044*/"),
        QStringLiteral("       (SELECT NVL(SUM(M2.VALOR), 0) FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M2"
                       " WHERE M2.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR) -"),
        somaItens("R") + QStringLiteral("VALOR_TOTAL,"),
        QStringLiteral(
            "       (SELECT NVL(SUM(M3.VALOR), 0) FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M3"
            " WHERE M3.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"
            " AND EXISTS (SELECT 1 FROM KOVRA_FIN.PAGAMENTO_TITULO PT"
            " WHERE PT.ID_TITULO_PAGAR_MODALIDADE = M3.ID_TITULO_PAGAR_MODALIDADE)) VALOR_MODALIDADE_BAIXADA"),
        QStringLiteral("  FROM KOVRA_FIN.TITULO_PAGAR_MODALIDADE M"),
        QStringLiteral(" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
    };
}

// Builds the tab's queries, grid and menu and wires them in the same pass, without opening
// anything. DS_TituloPagar, TabSheet4 and the three speed buttons must exist already.
void TF_Titulo_Pagar_Detalhe::createAbaModalidade() {
    Q_Titulo_Modalidade = new db::Query(this); // the form frees the tab's components
    Q_Titulo_Modalidade->SetName(QStringLiteral("Q_Titulo_Modalidade"));
    Q_Titulo_Modalidade->SetDatabaseName(db::kQueryDatabase);
    Q_Titulo_Modalidade->SQL.Assign(SqlTituloModalidade());
    // Posted changes stay in the cache until they are applied. They are then written with the
    // statements of Upd_Titulo_Modalidade, since the SELECT joins several tables and mixes in
    // computed columns.
    Q_Titulo_Modalidade->SetCachedUpdates(true);
    Upd_Titulo_Modalidade = new db::UpdateSQL(this);
    Upd_Titulo_Modalidade->setObjectName(QStringLiteral("Upd_Titulo_Modalidade"));
    // One list feeds the column names, the VALUES and the SET part, which keeps the INSERT's names
    // and parameters in the same order.
    const QStringList colunas = colunasGravadas();
    QStringList valores, sets;
    for (const QString &c : colunas) {
        valores << QStringLiteral(":") + c;
        // Both markers take the same name, so VALOR gives "VALOR = :VALOR" here and ":VALOR" for
        // the INSERT.
        sets << QStringLiteral("       %1 = :%1").arg(c);
    }
    Upd_Titulo_Modalidade->InsertSQL.Assign(
        {QStringLiteral("INSERT INTO /*PRG #4044*/ KOVRA_FIN.TITULO_PAGAR_MODALIDADE"),
         QStringLiteral("(") + colunas.join(QStringLiteral(", ")) + QStringLiteral(")"), QStringLiteral("VALUES"),
         QStringLiteral("(") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")});
    QStringList modifica{QStringLiteral("UPDATE /*PRG #4044*/ KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET")};
    // Joining puts a comma after each assignment but the last, as the WHERE line follows directly.
    modifica << sets.join(QStringLiteral(",\n"));
    // The OLD_ prefix asks for the value the key had before the edit, so the stored row is found
    // by its original key.
    modifica << QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
    Upd_Titulo_Modalidade->ModifySQL.Assign(modifica);
    Upd_Titulo_Modalidade->DeleteSQL.Assign(
        {QStringLiteral("DELETE FROM /*PRG #4044*/ KOVRA_FIN.TITULO_PAGAR_MODALIDADE"),
         QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")});
    Q_Titulo_Modalidade->SetUpdateObject(Upd_Titulo_Modalidade);
    DS_Titulo_Modalidade = new db::DataSource(this);
    DS_Titulo_Modalidade->setObjectName(QStringLiteral("DS_Titulo_Modalidade"));
    DS_Titulo_Modalidade->SetDataSet(Q_Titulo_Modalidade);
    Q_Total_Modalidade = new db::Query(this);
    Q_Total_Modalidade->SetName(QStringLiteral("Q_Total_Modalidade"));
    Q_Total_Modalidade->SetDatabaseName(db::kQueryDatabase);
    Q_Total_Modalidade->SQL.Assign(SqlTotalModalidade());

    Rotulo(this, TabSheet4, "Label_ValorCarteira", QStringLiteral("Valor Carteira"), 260, 12);
    DBEdit_ValorCarteira =
        EditDados(this, TabSheet4, "DBEdit_ValorCarteira", DS_TituloPagar, "VALOR_CARTEIRA", 340, 8, 110);
    // The value is worked out in Q_Titulo_ModalidadeAfterOpen and not typed by the user.
    DBEdit_ValorCarteira->SetReadOnly(true);
    DBGrid3 = GradeLeitura(this, TabSheet4, "DBGrid3", DS_Titulo_Modalidade,
                           {{"CODIGO_BANCO_MODALIDADE", "Banco", 76},
                            {"MODALIDADE_PAGAMENTO", "Modalidade", 65},
                            {"DESCRICAO_MODALIDADE", "Descrição", 380},
                            {"VALOR", "Valor", 139},
                            {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor", 115},
                            {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor", 109},
                            {"DIGITO_AGENCIA_FORNECEDOR", "Dígito", 41},
                            {"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor", 80},
                            {"DIGITO_CONTA_FORNECEDOR", "Dígito", 41}});
    DBGrid3->SetBounds(8, 40, 980, 330);
    PopupMenuModalidade = new ui::TPopupMenu(this);
    PopupMenuModalidade->SetName(QStringLiteral("PopupMenuModalidade"));
    AdicionaModalidade = PopupMenuModalidade->AddItem(QStringLiteral("AdicionaModalidade"), QStringLiteral("Ad&iciona"),
                                                      ui::ShortCut(ui::VK_INSERT, 0));
    ModificaModalidade = PopupMenuModalidade->AddItem(QStringLiteral("ModificaModalidade"), QStringLiteral("&Modifica"),
                                                      ui::ShortCut(ui::VK_RETURN, 0));
    ExcluiModalidade = PopupMenuModalidade->AddItem(QStringLiteral("ExcluiModalidade"), QStringLiteral("Excl&ui"),
                                                    ui::ShortCut(ui::VK_DELETE, ui::ssCtrl));
    DBGrid3->SetPopupMenu(PopupMenuModalidade);

    // The handlers are in place before the first opening, which already has to compute the wallet
    // value and the button states.
    Q_Titulo_Modalidade->AfterOpen = [this](db::DataSet *d) { Q_Titulo_ModalidadeAfterOpen(d); };
    Q_Titulo_Modalidade->AfterInsert = [this](db::DataSet *d) { Q_Titulo_ModalidadeAfterInsert(d); };
    Q_Titulo_Modalidade->BeforePost = [this](db::DataSet *d) { Q_Titulo_ModalidadeBeforePost(d); };
    SpeedButton1->OnClick = [this](ui::TObject *s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](ui::TObject *s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject *s) { SpeedButton3Click(s); };
    // The menu goes through the button's own click, so both ways in share one handler and one
    // enabled state.
    AdicionaModalidade->OnClick = [this](ui::TObject *) {
        if (SpeedButton1->Enabled()) SpeedButton1->Click();
    };
    // The test matters here more than for the other two items, because SpeedButton2Click does not
    // repeat it.
    ModificaModalidade->OnClick = [this](ui::TObject *) {
        if (SpeedButton2->Enabled()) SpeedButton2->Click();
    };
    ExcluiModalidade->OnClick = [this](ui::TObject *) {
        if (SpeedButton3->Enabled()) SpeedButton3->Click();
    };
    DBGrid3->OnDblClick = [this](ui::TObject *) {
        if (SpeedButton2->Enabled()) SpeedButton2->Click();
    };
    // Gives holders of Ganchos a way to reload the rows with the same side effects as the buttons.
    Ganchos.ReabreModalidades = [this] { ReabreModalidades(); };
}

// Creates the modality editor on first need and keeps it for later calls, so the button handlers
// can call this each time.
void TF_Titulo_Pagar_Detalhe::CriaEditorModalidade() {
    if (F_Modalidade) return;
    // The editor receives pointers to this form's own dataset and sources, so what it changes is
    // what the grid on this tab shows.
    modality::TituloParaModalidade titulo;
    titulo.Q_Titulo_Modalidade = Q_Titulo_Modalidade;
    titulo.DS_Titulo_Modalidade = DS_Titulo_Modalidade;
    titulo.DS_TituloPagar = DS_TituloPagar;
    titulo.MostraCadastroBancos = [] { MostraCadastroBancos(); };
    F_Modalidade = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(this, titulo); // the title editor frees it
    modality::F_Titulo_Pagar_Detalhe_Modalidade = F_Modalidade;
}

// The shared pointer is cleared only if it still refers to this form's editor, since another title
// editor may have put its own there. It is cleared before the delete so that it never points to a
// freed form; deleting a null pointer does nothing.
void TF_Titulo_Pagar_Detalhe::LiberaEditorModalidade() {
    if (modality::F_Titulo_Pagar_Detalhe_Modalidade == F_Modalidade)
        modality::F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    delete F_Modalidade.data();
}

// Reloads the rows of the current title. Opening fires Q_Titulo_ModalidadeAfterOpen, which may
// change VALOR_CARTEIRA and save the title, so this is more than a refresh of the grid.
void TF_Titulo_Pagar_Detalhe::ReabreModalidades() {
    if (!MainTable) return;
    const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsVariant();
    Q_Titulo_Modalidade->Close();
    Q_Titulo_Modalidade->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    Q_Titulo_Modalidade->Open();
    // The result is not used here; the call leaves Q_Total_Modalidade open for the same title as
    // the rows.
    TotaisDaModalidade();
}

// Queries the database anew on each call, so the totals hold stored rows and not changes still
// waiting in the cache.
TotaisModalidade TF_Titulo_Pagar_Detalhe::TotaisDaModalidade() {
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsVariant());
    Q_Total_Modalidade->Open();
    // A title without modalities yields no row at all, and reading the fields needs one.
    if (Q_Total_Modalidade->IsEmpty()) return {};
    return {Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(),
            Q_Total_Modalidade->FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsFloat()};
}

// Works out, after each opening, how much of the title is still free for modalities, and carries
// the outcome to the button, the wallet value and the payee controls. AbreModalidades only
// decides; the writes happen here.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(db::DataSet *) {
    db::Query &m = *Q_Titulo_Modalidade;
    for (const char *nome :
         {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
        m.FieldByName(QLatin1String(nome)).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    db::Query &titulo = *MainTable;
    const QVariant chave = titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsVariant();
    // The history query stays on its full text for the title once the direct payments are summed.
    double pagoFora = 0;
    // Without a history query or its text there is nothing to sum, and the payments made outside
    // the modalities count as 0.
    if (Q_Baixa && !sql_baixa.isEmpty()) {
        pagoFora = ValorBrutoPago(*Q_Baixa, sql_baixa, chave);
        Q_Baixa->Close();
        // Repeats the steps of ReabreHistoricoPagamento; a parameter added to sql_baixa has to be
        // filled in both places.
        Q_Baixa->SQL.SetText(sql_baixa);
        Q_Baixa->ParamByName(QStringLiteral("sequencial")).SetValue(chave);
        Q_Baixa->ParamByName(QStringLiteral("HOJE")).SetAsDate(rtl::DateOf(foundation::DataServidor()));
        Q_Baixa->Open();
    }
    // An open net value of 1000 with 200 paid outside leaves 800 to cover.
    const double A = ValorLiquidoAberto() - pagoFora;
    const bool temLinhas = !m.IsEmpty();
    // The totals repeat on each row, so the current one is enough: 500 entered less 100 rejected
    // gives 400. An empty result has no row to read and counts as 0.
    const double L = temLinhas ? m.FieldByName(QStringLiteral("VALOR_TOTAL_LANCADO")).AsFloat() -
                                     m.FieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO")).AsFloat()
                               : 0;
    // The last argument is true once the title has a settlement date in DATA_BAIXA.
    const AberturaModalidades r =
        AbreModalidades(A, L, temLinhas, !titulo.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull());
    SpeedButton1->SetEnabled(r.adicionaHabilitado);
    // Edit is called only from the browse state, so an edit or insert already under way goes on
    // undisturbed.
    if (r.editaTitulo && titulo.State() == db::DataSetState::Browse) titulo.Edit();
    // No value means that the wallet amount stays as it is and nothing is saved.
    if (r.VALOR_CARTEIRA) {
        if (titulo.State() == db::DataSetState::Browse) titulo.Edit();
        titulo.FieldByName(QStringLiteral("VALOR_CARTEIRA")).SetAsFloat(*r.VALOR_CARTEIRA);
        // Has to follow the new wallet value and come before the save, so that the recalculated
        // title is what gets stored.
        Calcula_Valor_Liquido();
        // A title still being inserted is not saved here; it keeps the value in its pending
        // record.
        if (titulo.State() == db::DataSetState::Edit) gravaTitulo(*this);
    }
    edtFavorecido->SetEnabled(r.favorecidoHabilitado);
    btnFavorecido->SetEnabled(r.favorecidoHabilitado);
}

// Fills a new modality row with its key, its link to the title and the starting values, before the
// user sees it in the editor.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(db::DataSet *d) {
    db::DataSet &m = *d;
    db::DataSet &titulo = *MainTable;
    auto campo = [&m](const char *nome) -> db::Field & { return m.FieldByName(QLatin1String(nome)); };
    // The number is drawn at the insert and not at the save, so a cancelled row leaves a gap in
    // the sequence.
    campo("ID_TITULO_PAGAR_MODALIDADE")
        .SetAsFloat(foundation::ProximoValorSequencia(QStringLiteral("KOVRA_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    campo("SEQUENCIAL_TITULO_PAGAR")
        .SetValue(titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsVariant());
    // Code and description are set as a pair and have to be changed together.
    campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("01"));
    campo("DESCRICAO_MODALIDADE").SetAsString(QString::fromUtf8("Crédito Conta Corrente"));
    for (const char *nome : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
        campo(nome).SetAsFloat(0);
    campo("CODIGO_INDICE").SetAsFloat(1);
    // The proposed amount starts from the title's updated value and the totals of the rows already
    // stored; the row being inserted is not among them yet.
    campo("VALOR").SetAsFloat(
        ValorNovaModalidade(titulo.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsFloat(), TotaisDaModalidade()));
    db::Query fornecedor;
    fornecedor.SetDatabaseName(db::kQueryDatabase);
    fornecedor.SQL.Assign({QStringLiteral("SELECT /*PRG #4044*/ TIPO_CONTA FROM KOVRA_MAT.FORNECEDOR"),
                           QStringLiteral(" WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")});
    fornecedor.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))
        .SetValue(titulo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsVariant());
    fornecedor.Open();
    // Only a supplier found with TIPO_CONTA "2" gives "2"; a missing supplier or another value
    // falls to "1".
    const bool poupanca = !fornecedor.IsEmpty() && fornecedor.Fields(0).AsString() == QLatin1String("2");
    campo("TIPO_CONTA").SetAsString(poupanca ? QStringLiteral("2") : QStringLiteral("1"));
}

// Collects what the saving rules need and leaves the decisions to RegrasGravacaoModalidade, which
// gets the row, the title's values and callbacks in place of direct access to this form.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(db::DataSet *d) {
    db::DataSet &titulo = *MainTable;
    auto valor = [&titulo](const char *nome) { return titulo.FieldByName(QLatin1String(nome)).AsFloat(); };
    ContextoGravacaoModalidade c;
    // The values are matched by position, so their order has to follow the members of the
    // structure.
    c.titulo = {valor("VALOR"), valor("VALOR_ABERTO"), valor("VALOR_ATUALIZADO"), valor("VALOR_LIQUIDO")};
    // Passed as functions so that the totals and the setting are queried only when a rule asks for
    // them, and with the state of that moment.
    c.totais = [this] { return TotaisDaModalidade(); };
    c.validar_cnpj_cpf = [] { return foundation::ValorConfiguracao(QStringLiteral("validar_cnpj_cpf")); };
    // A row can be posted without the modality editor; the editor callbacks are then left unset.
    // The captured pointer is used only during this call, since the context is local.
    if (TF_Titulo_Pagar_Detalhe_Modalidade *f = F_Modalidade.data()) {
        c.editor.existe = true;
        c.editor.SetaValorCampoBoleto = [f](bool gravando) { f->SetaValorCampoBoleto(gravando); };
        c.editor.FocaValor = [f] {
            if (ui::Control *campo = f->CampoValor()) campo->SetFocus();
        };
        c.editor.FocaDescricaoModalidade = [f] {
            if (ui::Control *campo = f->CampoFormaLancamento()) campo->SetFocus();
        };
        // Read when called and not copied beforehand, so a layout changed by an earlier step is
        // seen.
        c.editor.leiaute_pagfor = [f] { return f->leiaute_pagfor; };
    }
    RegrasGravacaoModalidade(*d, c);
}

// Works in two steps: on a title that is only being viewed the first click just starts the edit,
// and the next one adds the row.
void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(ui::TObject *) {
    if (!SpeedButton1->Enabled()) return;
    if (MainTable->IsEditOrInsert()) {
        // The title is stored first because the new row refers to its key, and SqlTituloModalidade
        // returns only rows whose title exists in the database.
        gravaTitulo(*this);
        CriaEditorModalidade();
        F_Modalidade->NovoRegistro(Q_Titulo_Modalidade);
    } else {
        MainTable->Edit();
    }
    // Reloads in both cases, so the button state and the wallet value are worked out again even if
    // the user cancelled in the editor.
    ReabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(ui::TObject *) {
    // Only a title not stored yet has to be saved before the editor opens; one in browse or edit
    // state already has its record.
    if (MainTable->State() == db::DataSetState::Insert) gravaTitulo(*this);
    CriaEditorModalidade();
    F_Modalidade->AlteraRegistro(Q_Titulo_Modalidade);
    ReabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(ui::TObject *) {
    // Repeats the enabled test, so a direct call of the handler cannot delete while the button is
    // disabled.
    if (!SpeedButton3->Enabled()) return;
    CriaEditorModalidade();
    F_Modalidade->ExcluiRegistro(Q_Titulo_Modalidade);
    // The reload brings the totals and the free amount up to date after the row is gone.
    ReabreModalidades();
}

} // namespace kf::payables
