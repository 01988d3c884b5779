// The editor's five pages: their controls, queries and menus.
#include "payables/banks/U_Banco_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/ui/BiDiMode.h"

// this subsystem
#include "payables/banks/Controles.h"

namespace kf::payables {

namespace {

const QColor kAzul(Qt::blue);

} // namespace

// Binds its controls straight to the bank row through DS_Banco, so this page has no query of its
// own and its values are saved along with the bank. DS_Banco and the tab sheet must exist before
// it runs.
void TF_Banco_Detalhe::createPagamentoEletronico() {
    ui::TTabSheet *p = TS_PagamentoEletronico;
    // Each label sits 16 pixels above its control and the rows are 44 apart: labels at 8, 52 and
    // 96, controls at 24, 68 and 112.
    Rotulo(this, p, "Label_GeraRemessa", QStringLiteral("Gera Remessa"), 8, 8);
    DBE_GeraRemessa = EditDados(this, p, "DBE_GeraRemessa", DS_Banco, "REMESSA_PAGAMENTO_ELETRONICO", 8, 24, 300);
    DBE_GeraRemessa->SetCharCase(ui::TEditCharCase::ecLowerCase);
    DBE_GeraRemessa->SetMaxLength(100);
    Rotulo(this, p, "Label_ProcessaRetorno", QStringLiteral("Processa Retorno"), 8, 52);
    DBE_ProcessaRetorno =
        EditDados(this, p, "DBE_ProcessaRetorno", DS_Banco, "RETORNO_PAGAMENTO_ELETRONICO", 8, 68, 300);
    DBE_ProcessaRetorno->SetCharCase(ui::TEditCharCase::ecLowerCase);
    DBE_ProcessaRetorno->SetMaxLength(100);
    Rotulo(this, p, "Label_Leiaute", QStringLiteral("Leiaute"), 320, 8);
    DBCB_Leiaute = Coloca<ui::TDBComboBox>(this, p, "DBCB_Leiaute", 320, 24, 100, 21);
    // Allows only a choice from the list, with no free typing.
    DBCB_Leiaute->SetStyle(ui::TComboBoxStyle::csDropDownList);
    // The item texts are also the values stored in LEIAUTE_PAGFOR. Rewording one would leave rows
    // saved with the old text without a matching item.
    DBCB_Leiaute->SetItems({QStringLiteral("CNAB 240"), QStringLiteral("CNAB 320"), QStringLiteral("CNAB 400"),
                            QStringLiteral("CNAB 500"), QStringLiteral("CNAB 600")});
    DBCB_Leiaute->SetDataSource(DS_Banco);
    DBCB_Leiaute->SetDataField(QStringLiteral("LEIAUTE_PAGFOR"));
    Rotulo(this, p, "Label_CodigoISPB", QStringLiteral("Codigo ISPB"), 320, 52);
    DBE_CodigoISPB = EditDados(this, p, "DBE_CodigoISPB", DS_Banco, "CODIGO_ISPB", 320, 68, 100);
    // An ISPB code has eight positions.
    DBE_CodigoISPB->SetMaxLength(8);
    Rotulo(this, p, "Label_VersaoLayout", QStringLiteral("Versão Layout Arquivo"), 8, 96);
    DBE_VersaoLayout = EditDados(this, p, "DBE_VersaoLayout", DS_Banco, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", 8, 112, 60);
    DBE_VersaoLayout->SetMaxLength(3);
    Rotulo(this, p, "Label_Densidade", QStringLiteral("Densidade Gravação Remessa"), 160, 96);
    DBE_Densidade = EditDados(this, p, "DBE_Densidade", DS_Banco, "DENSIDADE_GRAVACAO_PAGFOR", 160, 112, 60);
    DBE_Densidade->SetMaxLength(5);
    Rotulo(this, p, "Label_NumeroRemessa", QStringLiteral("Número Inícial Remessa"), 320, 96);
    DBE_NumeroRemessa =
        EditDados(this, p, "DBE_NumeroRemessa", DS_Banco, "NUMERO_INICIAL_REMESSA_PAGFOR", 320, 112, 60);
    DBE_NumeroRemessa->SetMaxLength(5);
    DBE_NumeroRemessa->SetCharCase(ui::TEditCharCase::ecUpperCase);
}

// Draws a model of a cheque out of buttons, one for each printed item, with four edits of the bank
// row below it. The captions are sample text and do not come from the data.
void TF_Banco_Detalhe::createCheque() {
    ui::TTabSheet *p = TS_Cheque;
    auto *cheque = Coloca<ui::TPanel>(this, p, "Panel_Cheque", 8, 8, 610, 250);
    // Creates one item of the model. Positions are relative to the cheque panel, not to the page,
    // and the button comes by reference so that the member is set. An ampersand in the title marks
    // the shortcut letter.
    auto item = [this, cheque](ui::TButton *&b, const char *nome, const QString &titulo, int l, int t, int w) {
        b = Coloca<ui::TButton>(this, cheque, nome, l, t, w, 22);
        b->SetCaption(titulo);
    };
    item(B_Vencimento, "B_Vencimento", QStringLiteral("&Vencimento"), 8, 8, 90);
    // The sample amount is the one spelled out in the two buttons below, so a change to one of
    // them calls for a change to the others.
    item(B_Valor, "B_Valor", QStringLiteral("&R$ 1.234,78"), 480, 8, 120);
    Rotulo(this, cheque, "Label_Pague", QStringLiteral("Pague por este cheque"), 8, 44);
    item(B_Extenso, "B_Extenso", QStringLiteral("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "), 140, 40,
         460);
    // Continues the words of B_Extenso on a second line; the 48 asterisks show the filler printed
    // after the amount.
    item(B_Extenso2, "B_Extenso2", QStringLiteral("&Oito Centavos)") + QString(48, u'*'), 8, 70, 592);
    Rotulo(this, cheque, "Label_Nominal", QStringLiteral("Nominal a"), 8, 104);
    item(B_Nominal, "B_Nominal", QStringLiteral("No&me da Empresa"), 80, 100, 520);
    item(B_Data, "B_Data", QStringLiteral("C&idade, Dia de Mês "), 300, 140, 220);
    item(B_Ano, "B_Ano", QStringLiteral("&Ano"), 530, 140, 70);
    // The amount in words and the payee are printed from the right: their items read so too.
    for (ui::TButton *b : {B_Extenso, B_Extenso2, B_Nominal}) ui::SetBiDiMode(*b, ui::TBiDiMode::bdRightToLeft);
    auto *linha = Coloca<ui::TBevel>(this, cheque, "Bevel_Assinatura", 360, 210, 240, 2);
    // Only the top edge of the bevel is drawn, which makes the signature line.
    linha->SetShape(ui::TBevelShape::bsTopLine);
    Rotulo(this, cheque, "Label_Assinatura", QStringLiteral("Assinatura"), 450, 216);

    // From here the parent is the page again. The panel ends at 8 + 250 = 258, so these labels at
    // 266 start 8 pixels below it.
    Rotulo(this, p, "Label_QuantidadeCheques", QStringLiteral("Quantidade Cheques"), 8, 266);
    DBE_QuantidadeCheques = EditDados(this, p, "DBE_QuantidadeCheques", DS_Banco, "QUANTIDADE_CHEQUES", 8, 282, 100);
    Rotulo(this, p, "Label_QuantidadeLinhas", QStringLiteral("Quantidade Linhas"), 160, 266);
    DBE_QuantidadeLinhas = EditDados(this, p, "DBE_QuantidadeLinhas", DS_Banco, "QUANTIDADE_LINHAS", 160, 282, 100);
    Rotulo(this, p, "Label_Largura", QStringLiteral("Largura"), 312, 266);
    DBE_Largura = EditDados(this, p, "DBE_Largura", DS_Banco, "LARGURA", 312, 282, 100);
    Rotulo(this, p, "Label_DigitoImpressora", QStringLiteral("Digito Impressora"), 464, 266);
    DBE_DigitoImpressora =
        EditDados(this, p, "DBE_DigitoImpressora", DS_Banco, "DIGITO_IMPRESSORA_CHEQUE", 464, 282, 60);
    DBE_DigitoImpressora->SetMaxLength(2);
}

// Builds the page from the data up: query with its update statements, data source, grid, buttons
// and popup menu. In the SELECT, :CODIGO_BANCO is a parameter that limits the list to one bank,
// while in the INSERT and UPDATE the same name takes the value of the row's field. The :OLD_
// prefix means the key as it was read, so the row is still found if its key was changed.
void TF_Banco_Detalhe::createTiposCodBar() {
    const ConsultaEditavel c = CriaConsultaEditavel(
        this, "Q_TipoCodBar",
        {"SELECT /*PRG# 3467*/ ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO",
         "  FROM KOVRA_FIN.TIPO_CODBAR", " WHERE codigo_banco = :CODIGO_BANCO", " ORDER BY id_tipo_codbar"},
        {"INSERT INTO KOVRA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)",
         "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)"},
        {"UPDATE KOVRA_FIN.TIPO_CODBAR", "   SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO,",
         "       DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO",
         " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"},
        {"DELETE FROM KOVRA_FIN.TIPO_CODBAR", " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"});
    // The local c only carries the three objects out of the helper; the members keep them for the
    // rest of the editor. They must be set before the grid is built, since it takes DS_TipoCodBar.
    Q_TipoCodBar = c.query;
    Upd_TipoCodBar = c.update;
    DS_TipoCodBar = c.source;
    ui::TTabSheet *p = TS_TiposCodBar;
    // Each entry gives the field, the column title and the width. CODIGO_BARRA_PADRAO has no
    // column, as the row colour shows it instead.
    DBG_TipoCodBar = GradeLeitura(this, p, "DBG_TipoCodBar", DS_TipoCodBar,
                                  {{"ID_TIPO_CODBAR", "Código", 60}, {"DESCRICAO", "Descrição", 380}});
    DBG_TipoCodBar->SetBounds(8, 8, 500, 330);
    // The bank's default type in blue; the selection keeps the grid's white on highlight.
    DBG_TipoCodBar->RowColor() = [](int row, db::DataSet &ds, QColor &, QColor &texto) {
        // The field's index is found by name, so the order of the SELECT columns may change
        // without breaking the colouring.
        const int campo = ds.FieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).Index();
        // Reads the value of the row being painted, not of the dataset's current record, which is
        // generally another row.
        const QVariant padrao = ds.valueAt(row, campo);
        // The value 1 gives blue, while 0 and null give black. The colour is set in both cases,
        // and the background argument is left alone.
        texto = !padrao.isNull() && padrao.toInt() == 1 ? kAzul : QColor(Qt::black);
    };
    B_AdicionaTipo = Botao(this, p, "B_AdicionaTipo", QStringLiteral("Adiciona"), 520, 8);
    B_ModificaTipo = Botao(this, p, "B_ModificaTipo", QStringLiteral("Modifica"), 520, 36);
    B_ExcluiTipo = Botao(this, p, "B_ExcluiTipo", QStringLiteral("Exclui"), 520, 64);
    B_CopiaTipo = Botao(this, p, "B_CopiaTipo", QStringLiteral("&Copia"), 520, 92);
    // Legend for the coloured rows: a small square followed by its label.
    auto *quadrado = Coloca<ui::TPanel>(this, p, "Shape_Padrao", 8, 346, 12, 12);
    quadrado->SetColor(QColor(0, 0, 128));
    Rotulo(this, p, "Label_Padrao", QStringLiteral("Código de Barra Padrão"), 26, 346);

    // Offers the same four actions as the buttons, with shortcuts for three of them: Insert adds,
    // Alt+Enter modifies and Ctrl+Delete excludes. The form is passed as the menu's owner.
    PM_TipoCodBar = new ui::TPopupMenu(this);
    PM_TipoCodBar->SetName(QStringLiteral("PM_TipoCodBar"));
    AdicionaTipo1 = PM_TipoCodBar->AddItem(QStringLiteral("AdicionaTipo1"), QStringLiteral("Adiciona"),
                                           ui::ShortCut(ui::VK_INSERT, 0));
    ModificaTipo1 = PM_TipoCodBar->AddItem(QStringLiteral("ModificaTipo1"), QStringLiteral("Modifica"),
                                           ui::ShortCut(ui::VK_RETURN, ui::ssAlt));
    ExcluiTipo1 = PM_TipoCodBar->AddItem(QStringLiteral("ExcluiTipo1"), QStringLiteral("Exclui"),
                                         ui::ShortCut(ui::VK_DELETE, ui::ssCtrl));
    CopiaTipo1 = PM_TipoCodBar->AddItem(QStringLiteral("CopiaTipo1"), QStringLiteral("Cópia"));
    DBG_TipoCodBar->SetPopupMenu(PM_TipoCodBar);
}

// Builds the statement-mapping page. The history table is joined twice, as C for the credit code
// and D for the debit code. Both joins are outer because either code may be empty: a mapping with
// a credit code and no debit code still appears, with DESC_HIST_DEB null, where an inner join
// would drop it. The detail form finds DESC_HIST_CRE and DESC_HIST_DEB by name, so these aliases
// must match its column tables.
void TF_Banco_Detalhe::createExtrato() {
    const ConsultaEditavel c = CriaConsultaEditavel(
        this, "Q_Extrato",
        {"SELECT /*PRG# 3467*/ H.ID_HISTOR_CONCILIACAO_EXTRATO, H.CODIGO_BANCO, H.HISTORICO_CORRESPONDENTE,",
         "       H.CODIGO_HISTORICO_BANCARIO, C.DESCRICAO DESC_HIST_CRE, H.CODIGO_HISTORICO_BANCARIO_DEB,",
         "       D.DESCRICAO DESC_HIST_DEB, H.ATUALIZA_EXTRATO, H.FORMA_BUSCA_HIST_BANCARIO,",
         "       DECODE(H.FORMA_BUSCA_HIST_BANCARIO, 0, 'Texto Exato', 1, 'Texto Iniciado Por') FORMA_BUSCA",
         "  FROM KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO H",
         "  LEFT OUTER JOIN KOVRA_FIN.HISTORICO_BANCARIO C ON C.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO",
         "  LEFT OUTER JOIN KOVRA_FIN.HISTORICO_BANCARIO D ON D.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO_DEB",
         " WHERE H.CODIGO_BANCO = :CODIGO_BANCO", " ORDER BY H.HISTORICO_CORRESPONDENTE"},
        {"INSERT INTO KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO", "  (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO,",
         "   HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO,",
         "   FORMA_BUSCA_HIST_BANCARIO)",
         "VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE, :CODIGO_HISTORICO_BANCARIO,",
         "        :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO, :FORMA_BUSCA_HIST_BANCARIO)"},
        {"UPDATE KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO",
         "   SET ID_HISTOR_CONCILIACAO_EXTRATO = :ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO = :CODIGO_BANCO,",
         "       HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,",
         "       CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,",
         "       CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO,",
         "       FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO",
         " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"},
        {"DELETE FROM KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO",
         " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"});
    // The joined descriptions and FORMA_BUSCA exist only in the SELECT. The INSERT and UPDATE
    // write just the mapping table's own columns, so changes to those display fields are never
    // saved.
    Q_Extrato = c.query;
    Upd_Extrato = c.update;
    // The detail form edits the mapping through a data source like this one rather than a query of
    // its own, so the grid and the form work on the same current row.
    DS_Extrato = c.source;
    ui::TTabSheet *p = TS_ExtratoBancario;
    // The two columns titled Descrição each explain the code on their left. The match mode is
    // shown through the decoded FORMA_BUSCA text, while the number behind it stays out of the
    // grid.
    DBG_Extrato = GradeLeitura(this, p, "DBG_Extrato", DS_Extrato,
                               {{"HISTORICO_CORRESPONDENTE", "Descrição Extrato", 130},
                                {"CODIGO_HISTORICO_BANCARIO", "Histórico Crédito", 60},
                                {"DESC_HIST_CRE", "Descrição", 100},
                                {"CODIGO_HISTORICO_BANCARIO_DEB", "Histórico Débito", 60},
                                {"DESC_HIST_DEB", "Descrição", 100},
                                {"FORMA_BUSCA", "Forma Busca", 60},
                                {"ATUALIZA_EXTRATO", "Atualiza Extrato", 50}});
    DBG_Extrato->SetBounds(8, 8, 520, 350);
    B_AdicionaExtrato = Botao(this, p, "B_AdicionaExtrato", QStringLiteral("&Adiciona"), 536, 8);
    B_ModificaExtrato = Botao(this, p, "B_ModificaExtrato", QStringLiteral("&Modifica"), 536, 36);
    B_ExcluiExtrato = Botao(this, p, "B_ExcluiExtrato", QStringLiteral("&Exclui"), 536, 64);
    // Uses the same shortcuts as the bar code menu, but there is no copy action on this page.
    PM_Extrato = new ui::TPopupMenu(this);
    PM_Extrato->SetName(QStringLiteral("PM_Extrato"));
    AdicionaExtrato1 = PM_Extrato->AddItem(QStringLiteral("AdicionaExtrato1"), QStringLiteral("Adiciona"),
                                           ui::ShortCut(ui::VK_INSERT, 0));
    ModificaExtrato1 = PM_Extrato->AddItem(QStringLiteral("ModificaExtrato1"), QStringLiteral("Modifica"),
                                           ui::ShortCut(ui::VK_RETURN, ui::ssAlt));
    ExcluiExtrato1 = PM_Extrato->AddItem(QStringLiteral("ExcluiExtrato1"), QStringLiteral("Exclui"),
                                         ui::ShortCut(ui::VK_DELETE, ui::ssCtrl));
    // Links the menu to this grid, so each page's grid opens its own actions.
    DBG_Extrato->SetPopupMenu(PM_Extrato);
}

// Lists the financial products linked to the bank. The rows come from the link table, and the
// product table is joined only to show the description, which is why the INSERT leaves DESCRICAO
// out. The UPDATE statement is empty because a link is added or deleted, never modified.
void TF_Banco_Detalhe::createProdutos() {
    const ConsultaEditavel c = CriaConsultaEditavel(
        this, "Q_Produto",
        {"SELECT /*PRG# 3467*/ BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO, BP.CODIGO_BANCO, P.DESCRICAO",
         "  FROM KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO BP, KOVRA_FIN.PRODUTO_FINANCEIRO P",
         " WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO", "   AND BP.CODIGO_BANCO = :CODIGO_BANCO",
         " ORDER BY BP.ID_PRODUTO_FINANCEIRO"},
        {"INSERT INTO KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)",
         "VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)"},
        {},
        {"DELETE FROM KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO",
         " WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO"});
    Q_Produto = c.query;
    Upd_Produto = c.update;
    DS_Produto = c.source;
    ui::TTabSheet *p = TS_ProdutosFinanceiros;
    // The code shown is the product's, not the link's own key; ID_BANCO_PRODUTO_FINANCEIRO stays
    // hidden but is what the DELETE uses to find the row.
    DBG_Produto = GradeLeitura(this, p, "DBG_Produto", DS_Produto,
                               {{"ID_PRODUTO_FINANCEIRO", "Código", 60}, {"DESCRICAO", "Descrição", 380}});
    DBG_Produto->SetBounds(8, 8, 500, 350);
    // There are only add and exclude buttons, in line with the empty UPDATE. To change a product,
    // the user excludes the link and adds another.
    B_AdicionaProduto = Botao(this, p, "B_AdicionaProduto", QStringLiteral("Adiciona"), 520, 8);
    B_ExcluiProduto = Botao(this, p, "B_ExcluiProduto", QStringLiteral("Exclui"), 520, 36);
}

} // namespace kf::payables
