// The bank editor: the code's exit, the ISPB key filter, the lock of code and name, the financial
// products, the cheque layout dialogs and the statement mapping.

#include "tests/payables/BancoEditorFixture.h"

#include "foundation/C_PesquisaGlobal5.h"
#include "payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "payables/banks/U_Detalhe_Banco_Cheque.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Graphics.h"

#include <QComboBox>
#include <QLineEdit>

using namespace kf;
using namespace kf::payables;
using kf::payables::testing::BancoEditorTest;

namespace {

// Adds nothing to the shared fixture; the separate name just groups these tests in a suite of
// their own.
class BancoDetalhe : public BancoEditorTest {};

// The handler is called directly with a null sender, so no focus change is needed. The name and
// web page are typed before the first exit, because empty fields at the start would make the null
// checks pass even if the handler cleared nothing.
TEST_F(BancoDetalhe, InANewBankTheCodesExitBringsOrClearsTheNameAndWebPage) {
    banco().Insert();
    banco().FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("DIGITADO"));
    banco().FieldByName(QStringLiteral("HOME_PAGE")).SetAsString(QStringLiteral("www.digitado.com.br"));
    // 998 is a code the exit finds no bank for, so both typed values must end up null instead of
    // staying beside a code they do not belong to.
    banco().FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(998);
    editor->DBE_CodigoBancoExit(nullptr);
    EXPECT_TRUE(banco().FieldByName(QStringLiteral("NOME")).IsNull());
    EXPECT_TRUE(banco().FieldByName(QStringLiteral("HOME_PAGE")).IsNull());
    banco().FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(237);
    editor->DBE_CodigoBancoExit(nullptr);
    EXPECT_EQ(banco().FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("BRADESCO"));
    EXPECT_EQ(banco().FieldByName(QStringLiteral("HOME_PAGE")).AsString(), QStringLiteral("www.bradesco.com.br"));
    // Drops the inserted row, so the test leaves no half-entered bank behind in the dataset.
    banco().Cancel();
}

TEST_F(BancoDetalhe, TheIspbEditTakesDigitsAndBackspaceOnlyAndAtMostEight) {
    struct Caso {
        QChar tecla;
        bool aceita;
    };
    // The last entry, U+0663, is an Arabic-Indic digit. Unicode classes it as a decimal digit, so
    // a filter built on QChar::isDigit would let it through; the case holds the filter to the
    // plain characters 0 to 9.
    const Caso casos[] = {{u'0', true},  {u'9', true},  {QChar(ui::VK_BACK), true},
                          {u'a', false}, {u'Z', false}, {u'.', false},
                          {u'-', false}, {u' ', false}, {QChar(0x0663), false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(int(c.tecla.unicode()));
        // The handler takes the key by reference and refuses it by setting it to the null
        // character, so it works on a copy and the table entry stays intact for the comparison.
        QChar k = c.tecla;
        editor->DBE_CodigoISPBKeyPress(nullptr, k);
        EXPECT_EQ(k, c.aceita ? c.tecla : QChar());
    }
    // The limit of eight is a property of the edit, separate from the key filter, which sees one
    // key at a time and not the length.
    EXPECT_EQ(editor->DBE_CodigoISPB->MaxLength(), 8);
}

TEST_F(BancoDetalhe, HomologationLocksCodeAndNameButNotANewBank) {
    struct Caso {
        const char *nome;
        int banco;
        bool editavel;
    };
    const Caso casos[] = {{"through its agency", host::demo::kBancoHomologado, false},
                          {"through a correspondent account", host::demo::kBancoCorrespondente, false},
                          {"without homologation", host::demo::kBancoLivre, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // AlteraRegistro opens the row the list stands on, so the dataset has to be on the wanted
        // bank first.
        ASSERT_TRUE(banco().Locate(QStringLiteral("CODIGO_BANCO"), c.banco));
        // The reaction is registered before the editor opens, since AlteraRegistro returns only
        // after the modal form closes. The checks therefore run while the form is showing, and
        // setting the modal result is what lets the call return.
        modal.Then([&](ui::Form &f) {
            EXPECT_EQ(editor->DBE_CodigoBanco->ReadOnly(), !c.editavel);
            EXPECT_EQ(editor->DBE_Nome->ReadOnly(), !c.editavel);
            EXPECT_EQ(editor->DBCB_BancoCorrespondente->Enabled(), c.editavel);
            // Editable in the window colour, locked in the menu colour.
            EXPECT_EQ(editor->DBE_CodigoBanco->Color(), c.editavel ? ui::clWindow : ui::clMenu);
            EXPECT_EQ(editor->DBE_Nome->Color(), c.editavel ? ui::clWindow : ui::clMenu);
            f.SetModalResult(ui::mrCancel);
        });
        editor->AlteraRegistro(lista->Q_Banco);
    }
    // Standing on a locked bank first is deliberate: a new record started from here must not take
    // over the lock of the row the list was on.
    ASSERT_TRUE(banco().Locate(QStringLiteral("CODIGO_BANCO"), host::demo::kBancoHomologado));
    modal.Then([&](ui::Form &f) {
        EXPECT_FALSE(editor->DBE_CodigoBanco->ReadOnly());
        EXPECT_FALSE(editor->DBE_Nome->ReadOnly());
        EXPECT_TRUE(editor->DBCB_BancoCorrespondente->Enabled());
        EXPECT_EQ(editor->DBE_CodigoBanco->Color(), ui::clWindow);
        EXPECT_EQ(editor->DBE_Nome->Color(), ui::clWindow);
        f.SetModalResult(ui::mrCancel);
    });
    // Leaving a new bank with Cancel raises this question, unlike the unchanged rows above. The
    // answer is prepared beforehand because the question comes up inside NovoRegistro, and No
    // discards the new row.
    dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    editor->NovoRegistro(lista->Q_Banco);
}

class Produtos : public BancoEditorTest {
protected:
    // Counts in the table itself and not in the editor's Q_Produto, so the tests can tell a row
    // that was stored from one that is merely displayed.
    int produtos(int banco) {
        return contagem(
            QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE CODIGO_BANCO = %1")
                .arg(banco));
    }
};

TEST_F(Produtos, ThePickListOffersOnlyWhatTheBankHasNot) {
    // Bank 237 starts with two products, so the list must leave those out and offer the remaining
    // codes, 3 and 4.
    EXPECT_EQ(column(kf::db::oracle::MapSchemaNames(SqlProdutosDisponiveis(237))), (QStringList{"3", "4"}));
    EXPECT_TRUE(column(SqlProdutosDisponiveis(host::demo::kBancoTodosProdutos)).isEmpty());

    abre(host::demo::kBancoTodosProdutos);
    modal.Then([](ui::Form &f) {
        // The cast is unchecked: it relies on the add button opening the global search and no
        // other form.
        auto &pesquisa = static_cast<foundation::TF_PesquisaGlobal5 &>(f);
        EXPECT_TRUE(pesquisa.Query->IsEmpty());
        f.SetModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(user([&] { editor->B_AdicionaProdutoClick(nullptr); }));
    EXPECT_EQ(produtos(host::demo::kBancoTodosProdutos), host::demo::kProdutos);
    // Together with the pending check below, this shows that a cancelled search leaves no blank
    // product row in the editor, either displayed or waiting to be written.
    EXPECT_EQ(editor->Q_Produto->RecordCount(), host::demo::kProdutos);
    EXPECT_FALSE(editor->Q_Produto->UpdatesPending());
}

TEST_F(Produtos, AnAddAndARemovalReachTheDatabaseAtOnce) {
    abre(237);
    modal.Then([](ui::Form &f) {
        auto &pesquisa = static_cast<foundation::TF_PesquisaGlobal5 &>(f);
        // The search starts on "Descrição" with "Contendo".
        EXPECT_EQ(pesquisa.ComboBox1->Text(), QStringLiteral("Descrição"));
        EXPECT_EQ(pesquisa.ComboBox2->Text(), QStringLiteral("Contendo"));
        // A failing ASSERT inside the lambda leaves the lambda and not the test, so the OK click
        // is skipped and the checks after the call still run.
        ASSERT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), 4));
        pesquisa.B_OK->Click();
    });
    EXPECT_TRUE(user([&] { editor->B_AdicionaProdutoClick(nullptr); })) << errors.join(u'\n').toStdString();
    // Two products at the start plus the one just chosen. The count comes from the table while the
    // bank itself is still unsaved.
    EXPECT_EQ(produtos(237), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_BANCO_PRODUTO_FINANCEIRO FROM KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO"
                                   " WHERE CODIGO_BANCO = 237 AND ID_PRODUTO_FINANCEIRO = 4")),
              QStringLiteral("1000"));
    EXPECT_EQ(editor->Q_Produto->FieldByName(QStringLiteral("DESCRICAO")).AsString(),
              QStringLiteral("FOLHA DE PAGAMENTO"));
    EXPECT_EQ(banco().State(), db::DataSetState::Edit); // the bank's own save is still to come

    ASSERT_TRUE(editor->Q_Produto->Locate(QStringLiteral("ID_PRODUTO_FINANCEIRO"), 1));
    dialogs->AnswerMessage(ui::mrYes, QStringLiteral("Deseja excluir o registro ?"));
    EXPECT_TRUE(user([&] { editor->B_ExcluiProdutoClick(nullptr); }));
    EXPECT_EQ(produtos(237), 2);
    // Cancelling the bank's edit must not bring the removed product back, as the deletion was
    // already written. Reopening the bank then reads the products again: 2 + 1 - 1 leaves 2.
    banco().Cancel();
    abre(237);
    EXPECT_FALSE(editor->Q_Produto->Locate(QStringLiteral("ID_PRODUTO_FINANCEIRO"), 1));
    EXPECT_EQ(editor->Q_Produto->RecordCount(), 2);
}

// The confirmation is answered with Yes, so what stops the removal is the dataset's own error. The
// helper user() reports it by returning false and putting the text in errors.
TEST_F(Produtos, RemovingFromAnEmptyListShowsTheDatasetsErrorAndDeletesNothing) {
    abre(1);
    ASSERT_TRUE(editor->Q_Produto->IsEmpty());
    dialogs->AnswerMessage(ui::mrYes, QStringLiteral("Deseja excluir o registro ?"));
    EXPECT_FALSE(user([&] { editor->B_ExcluiProdutoClick(nullptr); }));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first(), QStringLiteral("Cannot perform this operation on an empty dataset"));
    // Looks at the statements sent to the database, which is stricter than counting rows: a DELETE
    // that matched nothing would leave the count unchanged but still show up here.
    EXPECT_TRUE(enviados(QStringLiteral("DELETE")).isEmpty());
}

class DialogosCheque : public BancoEditorTest {};

// One form class serves the seven cheque items, and the item code decides its caption, its bound
// columns and which extra controls exist. The table pins those choices so that a wrong column,
// which would silently overwrite another item's position, is noticed.
TEST_F(DialogosCheque, EachDialogShowsItsCaptionColumnsAndFocus) {
    struct Caso {
        int item;
        const char *caption, *linha, *coluna;
        bool descricao, caracteres, focaLinha;
    };
    const Caso casos[] = {
        {chValor, "Detalhes do Valor...", "LINHA_VALOR", "COLUNA_VALOR", false, false, true},
        {chExtenso, "Detalhes do Extenso 1...", "LINHA_EXTENSO1", "COLUNA_EXTENSO1", false, false, true},
        {chExtenso2, "Detalhes do Extenso 2...", "LINHA_EXTENSO2", "COLUNA_EXTENSO2", false, false, true},
        {chNominal, "Detalhes do Nominal...", "LINHA_NOMINAL", "COLUNA_NOMINAL", false, false, true},
        {chData, "Detalhes da Cidade e Data...", "LINHA_DATA", "COLUNA_DATA", false, false, true},
        {chVencimento, "Detalhes Vencimento", "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO", true, false, false},
        {chAno, "Detalhes do Ano...", "LINHA_ANO", "COLUNA_ANO", false, true, true},
    };
    abre(host::demo::kBancoCheque);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caption);
        // The caller owns the dialog the function creates, so ui::Free is given as the deleter and
        // the form goes away at the end of each pass, after ShowModal has returned and the lambda
        // no longer needs it.
        std::unique_ptr<ui::Form, void (*)(ui::Component *)> f(CriaDialogoCheque(c.item, editor, lista->DS_Banco),
                                                               ui::Free);
        auto &d = static_cast<TF_Detalhe_Banco_Cheque &>(*f);
        EXPECT_EQ(d.Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(d.SE_Linha->Field()->FieldName(), QLatin1String(c.linha));
        EXPECT_EQ(d.SE_Coluna->Field()->FieldName(), QLatin1String(c.coluna));
        // A control an item does not use is a null pointer, not a hidden control, so code that
        // touches DBE_Descricao or DBLC_Caracteres has to know which item is open. Here the
        // description belongs to the due date and the character list to the year.
        EXPECT_EQ(d.DBE_Descricao != nullptr, c.descricao);
        EXPECT_EQ(d.DBLC_Caracteres != nullptr, c.caracteres);
        EXPECT_EQ(d.SE_Linha->EditValue(), banco().FieldByName(QLatin1String(c.linha)).AsVariant());
        modal.Then([&](ui::Form &form) {
            if (c.focaLinha) { // the due date's focus is the form's own
                EXPECT_EQ(form.ActiveControl(), d.SE_Linha);
            }
            d.B_Sair->Click();
        });
        d.ShowModal();
    }
}

TEST_F(DialogosCheque, ALineTypedAndLeftWithSairReachesTheBankRowAndACancelRestoresIt) {
    abre(host::demo::kBancoCheque);
    modal.Then([&](ui::Form &f) {
        auto &d = static_cast<TF_Detalhe_Banco_Cheque &>(f);
        // The keys below are sent to the form, so the line edit must already hold the focus for
        // them to land in it.
        ASSERT_EQ(f.ActiveControl(), d.SE_Linha);
        // The edit opens with the stored 2. Selecting it makes the first key replace it, so 1 and
        // 7 give 17 and do not mix with the old digit.
        qobject_cast<QLineEdit *>(d.SE_Linha->editor())->selectAll();
        kf::testsupport::pressKey(f, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        kf::testsupport::pressKey(f, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        d.B_Sair->Click();
    });
    editor->B_Valor->Click();
    // Leaving the dialog puts the value in the bank's row but posts nothing, which is why the
    // cancel below can still bring back the 2.
    EXPECT_EQ(banco().FieldByName(QStringLiteral("LINHA_VALOR")).AsInteger(), 17);
    editor->Cancela();
    banco().Cancel();
    EXPECT_EQ(banco().FieldByName(QStringLiteral("LINHA_VALOR")).AsInteger(), 2);
    // The helper is used here to read a single number, not to count. The statement names bank 237
    // outright, so kBancoCheque has to stand for that bank or the check reads another row.
    EXPECT_EQ(contagem(QStringLiteral("SELECT LINHA_VALOR FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = 237")), 2);
}

TEST_F(DialogosCheque, TheYearListShowsFourDigitsFirstAndStoresTheCode) {
    abre(host::demo::kBancoCheque);
    modal.Then([&](ui::Form &f) {
        auto &d = static_cast<TF_Detalhe_Banco_Cheque &>(f);
        QComboBox *combo = d.DBLC_Caracteres->comboBox();
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("4 - AAAA"));
        EXPECT_EQ(combo->itemText(1), QStringLiteral("2 - AA"));
        EXPECT_EQ(d.DBLC_Caracteres->Text(), QStringLiteral("4 - AAAA"));
        // The second entry shows "2 - AA" but the field receives the bare code, 2, as checked
        // after the dialog closes.
        d.DBLC_Caracteres->SelectIndex(1);
        d.B_Sair->Click();
    });
    editor->B_Ano->Click();
    EXPECT_EQ(banco().FieldByName(QStringLiteral("ANO_QUANTIDADE_CASAS")).AsInteger(), 2);
    // The two choices come from a literal query on dual and not from a table; the size check also
    // makes sure the dialog sends that query once.
    const auto caracteres = enviados(QStringLiteral("'4 - AAAA'"));
    ASSERT_EQ(caracteres.size(), 1);
    EXPECT_TRUE(caracteres.first().sql.contains(QStringLiteral("FROM dual")));
}

class Extrato : public BancoEditorTest {
protected:
    // Dereferences the editor's pointer at every call, so it may be used only while the statement
    // dialog exists, as in the modal lambda below.
    TF_Banco_Detalhe_Extrato_Bancario &dialogo() { return *editor->F_Extrato_Bancario; }
    db::Query &linhas() { return *editor->Q_Extrato; }
};

// The walk found the kind written as its character code into the search list.
TEST_F(Extrato, TheSearchListsOnlyTheHistoriesOfOneKind) {
    EXPECT_TRUE(SqlPesquisaHistorico(u'C').contains(QStringLiteral("E.TIPO = 'C'")));
    EXPECT_TRUE(SqlPesquisaHistorico(u'D').contains(QStringLiteral("E.TIPO = 'D'")));
    // The search word is normally a bound parameter. Replacing it with '%' lets the statement run
    // as plain text and match any description, so the kind filter alone decides which histories
    // are left.
    const QString credito = kf::db::oracle::MapSchemaNames(SqlPesquisaHistorico(u'C'))
                                .replace(QStringLiteral(":wordsearch"), QStringLiteral("'%'"));
    EXPECT_EQ(column(credito), (QStringList{"DEPOSITO EM DINHEIRO", "TRANSFERENCIA RECEBIDA"}));
}

TEST_F(Extrato, HistoriesAreCheckedByTheirMovementKind) {
    struct Caso {
        const char *nome;
        QVariant codigo;
        QChar tipo;
        HistoricoBancario esperado;
        const char *descricao;
    };
    // The two refusals differ: a history of the other kind exists but is TipoErrado, while 99 is
    // Inexistente. An empty code has its own result, Vazio, which lets a caller accept a blank
    // history without treating it as an unknown one.
    const Caso casos[] = {
        {"a credit history as credit", host::demo::kHistoricoCredito, u'C', HistoricoBancario::Valido,
         "DEPOSITO EM DINHEIRO"},
        {"a debit history as debit", host::demo::kHistoricoDebito2, u'D', HistoricoBancario::Valido,
         "PAGAMENTO DE TITULO"},
        {"a debit history as credit", host::demo::kHistoricoDebito, u'C', HistoricoBancario::TipoErrado, ""},
        {"a credit history as debit", host::demo::kHistoricoCredito2, u'D', HistoricoBancario::TipoErrado, ""},
        {"an unknown code", 99, u'C', HistoricoBancario::Inexistente, ""},
        {"empty", QVariant(), u'C', HistoricoBancario::Vazio, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts with a text no history has, so the empty results prove that the description is
        // cleared on refusal and not just left alone.
        QString descricao = QStringLiteral("antes");
        EXPECT_EQ(VerificaHistoricoBancario(c.codigo, c.tipo, descricao), c.esperado);
        EXPECT_EQ(descricao, QString::fromUtf8(c.descricao));
    }
}

// One dialog session is walked through in order: defaults, two refused credit codes, an accepted
// one, an empty one, a debit code, then a save that fails and one that succeeds. Later steps
// depend on the row as the earlier ones left it.
TEST_F(Extrato, ANewRowShowsItsDefaultsAndTheExitsRefuseWrongHistories) {
    abre(237);
    modal.Then([&](ui::Form &f) {
        EXPECT_EQ(f.ActiveControl(), dialogo().DBE_Descricao);
        EXPECT_TRUE(dialogo().DBCB_AtualizaExtrato->Checked());
        EXPECT_EQ(dialogo().DBRG_FormaBusca->ItemIndex(), 0);
        // A refused history: leaving its edit for the next one brings the focus back to it.
        ASSERT_TRUE(f.FocusControl(dialogo().DBE_HistoricoCredito));
        linhas().FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).SetAsInteger(host::demo::kHistoricoDebito);
        // The message appears during the focus change, inside the credit edit's exit, so its
        // answer has to be ready before the focus moves.
        dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Histórico Bancário não é do tipo 'Crédito'."));
        user([&] { f.FocusControl(dialogo().DBE_HistoricoDebito); });
        EXPECT_EQ(f.ActiveControl(), dialogo().DBE_HistoricoCredito) << "the focus is back on the refused history";
        EXPECT_EQ(dialogs->Records().back().icon, QStringLiteral("Information"));
        // The refused code stays in the field, so the user can correct it instead of typing it
        // again.
        EXPECT_EQ(linhas().FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).AsInteger(),
                  host::demo::kHistoricoDebito);
        linhas().FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).SetAsInteger(99);
        dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Histórico Bancário Inexistente."));
        user([&] { f.FocusControl(dialogo().DBE_HistoricoDebito); });
        EXPECT_EQ(f.ActiveControl(), dialogo().DBE_HistoricoCredito) << "the focus is back on the unknown history";
        // No answer is prepared for this step, because a credit history passes without a message.
        linhas().FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).SetAsInteger(host::demo::kHistoricoCredito2);
        user([&] { f.FocusControl(dialogo().DBE_HistoricoDebito); });
        EXPECT_EQ(f.ActiveControl(), dialogo().DBE_HistoricoDebito) << "an accepted history lets the focus go";
        // The focus leaves the credit edit before its field is cleared, and the exit is then
        // called directly. This checks the empty code on its own, apart from any focus handling: a
        // blank history is accepted.
        f.FocusControl(dialogo().DBE_Descricao);
        linhas().FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).Clear();
        EXPECT_TRUE(user([&] { dialogo().DBE_HistoricoCreditoExit(nullptr); }));
        linhas()
            .FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB"))
            .SetAsInteger(host::demo::kHistoricoDebito);
        EXPECT_TRUE(user([&] { dialogo().DBE_HistoricoDebitoExit(nullptr); }));
        // The debit exit does more than check the code: it also fills the description shown beside
        // it.
        EXPECT_EQ(linhas().FieldByName(QStringLiteral("DESC_HIST_DEB")).AsString(), QStringLiteral("TARIFA BANCARIA"));
        // Saving without a description must fail and keep the dialog open, so that the same row
        // can be completed and saved in the next step.
        dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Campo descrição precisa ser preenchido."));
        EXPECT_FALSE(user([&] { dialogo().Grava(); }));
        linhas().FieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).SetAsString(QStringLiteral("TAR DOC"));
        EXPECT_TRUE(user([&] { dialogo().B_GravaClick(nullptr); })) << errors.join(u'\n').toStdString();
    });
    editor->B_AdicionaExtratoClick(nullptr);
    // Expected 0/20/1/0: the cleared credit history is null and NVL turns it into 0, 20 is the
    // debit history entered above, 1 is the update box left checked, and the last 0 is the first
    // search option, matching ItemIndex 0. The last two were never touched, so they prove that the
    // defaults shown are also stored.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT NVL(CODIGO_HISTORICO_BANCARIO, 0) || '/' || CODIGO_HISTORICO_BANCARIO_DEB || '/'"
                             " || ATUALIZA_EXTRATO || '/' || FORMA_BUSCA_HIST_BANCARIO FROM"
                             " KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO WHERE HISTORICO_CORRESPONDENTE = 'TAR DOC'")),
        QStringLiteral("0/20/1/0"));
}

} // namespace
