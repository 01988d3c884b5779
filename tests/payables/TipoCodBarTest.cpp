// Bar-code types and their field rows: one default type per bank, the order of a new row, the
// field-name check, the deletion of a type with its rows, and the copy to another bank.

#include "tests/payables/BancoEditorFixture.h"

#include "foundation/C_PesquisaGlobal5.h"
#include "payables/banks/U_Config_Boleto.h"
#include "payables/banks/U_Copia_Config_Boleto.h"
#include "platform/ui/Dialogs.h"

using namespace kf;
using namespace kf::payables;
using kf::payables::testing::BancoEditorTest;

namespace {

// Base for the tests of a bank's bar-code types. The count helpers read the tables themselves, so
// a test can tell what was stored from what the editor's lists show, and gravaTipo saves a type
// through the form's own check box. ExclusaoTipo and CopiaTipo build on it for deleting and
// copying.
class TipoCodBar : public BancoEditorTest {
protected:
    // Rows of both kinds are counted, bar code (TIPO 0) and typeable line (TIPO 1), because the
    // query does not filter on TIPO.
    int campos(int tipo) {
        return contagem(
            QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = %1").arg(tipo));
    }
    int tiposDoBanco(int banco) {
        return contagem(
            QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = %1").arg(banco));
    }
    // The type row of the editor's list put in edit mode with the "Padrão" box as the user leaves it.
    bool gravaTipo(int id, bool padrao) {
        // An EXPECT and not an ASSERT, since ASSERT macros only compile in functions that return
        // void.
        EXPECT_TRUE(tipos().Locate(QStringLiteral("ID_TIPO_CODBAR"), id));
        tipos().Edit();
        // The row is already in edit mode when the box changes, so the choice belongs to the row
        // posted next.
        editor->F_TipoCodBar->DBCB_Padrao->SetChecked(padrao);
        // Post, ApplyUpdates and CommitUpdates count as one user action: a refusal on the way
        // makes the helper return false. The refusal of a second default is a message and not an
        // error, which is why the first test still finds errors empty at its end.
        return user([&] {
            tipos().Post();
            tipos().ApplyUpdates();
            tipos().CommitUpdates();
        });
    }
};

const QString kInformacao = QStringLiteral(".:: Informação ::.");
const QString kSegundoPadrao =
    QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.");

TEST_F(TipoCodBar, ABankHasOneDefaultTypeAtMost) {
    // Bank 237 has type 1 as its default, so type 2 asking for itself finds another one. The same
    // question from type 1 must leave out its own row, or a default could never be saved again.
    EXPECT_TRUE(ExisteOutroTipoPadrao(237, host::demo::kTipoConsumo237));
    EXPECT_FALSE(ExisteOutroTipoPadrao(237, host::demo::kTipoPadrao237)); // its own row is no other
    EXPECT_FALSE(ExisteOutroTipoPadrao(1, 0));
    // The first matching statement is the one sent for kTipoConsumo237 above. The parameter check
    // below depends on that order, and on the values travelling as parameters and not in the SQL
    // text.
    const auto consulta = enviados(QStringLiteral("CODIGO_BARRA_PADRAO = 1"));
    ASSERT_FALSE(consulta.isEmpty());
    EXPECT_TRUE(consulta.first().sql.contains(QStringLiteral(":CODIGO_BANCO")));
    EXPECT_EQ(consulta.first().Param(QStringLiteral("ID_TIPO_CODBAR")).toInt(), host::demo::kTipoConsumo237);

    abre(237);
    // Answers are queued before the action that raises the box, here with the text of the box they
    // are meant for.
    dialogs->AnswerMessageBox(ui::IDOK, kSegundoPadrao);
    EXPECT_FALSE(gravaTipo(host::demo::kTipoConsumo237, true));
    ASSERT_EQ(dialogs->Records().size(), 1u);
    EXPECT_EQ(dialogs->Records().back().caption, kInformacao);
    EXPECT_EQ(dialogs->Records().back().icon, QStringLiteral("Information"));
    // The refused change is still pending on the row. It is dropped before the stored mark is read
    // and before gravaTipo locates other rows.
    tipos().Cancel();
    EXPECT_EQ(valor(QStringLiteral("SELECT CODIGO_BARRA_PADRAO FROM KOVRA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 2")),
              QStringLiteral("0"));

    EXPECT_TRUE(gravaTipo(host::demo::kTipoPadrao237, true)); // the default saved again
    // The old default has to be given up first. With type 1 still marked, the next save would be
    // refused like the one above; once it is unmarked, the bank has no default and type 2 may take
    // its place.
    EXPECT_TRUE(gravaTipo(host::demo::kTipoPadrao237, false));
    EXPECT_TRUE(gravaTipo(host::demo::kTipoConsumo237, true));
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_TIPO_CODBAR FROM KOVRA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 237"
                                   " AND CODIGO_BARRA_PADRAO = 1")),
              QStringLiteral("2"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(TipoCodBar, ANewRowFollowsTheHighestBarCodeRowEvenWhenTypeableLineRowsAreHigher) {
    // A typeable-line row (TIPO 1) with order 9, above the highest bar-code order, which is 6. Its
    // key of 500 stays below the generated ones, which start at 1000.
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, NOME_CAMPO,"
        " POSICAO, TAMANHO, TIPO) VALUES (500, 1, 9, 'CAMPO_LIVRE', 11, 10, 1)"));
    // The next order is the highest one of the same type and kind plus one. Type 1 gives 6 + 1 = 7
    // for the bar code and, with the row just inserted, 9 + 1 = 10 for the typeable line.
    EXPECT_EQ(ProximaOrdemConfigBoleto(1, 0), 7);
    EXPECT_EQ(ProximaOrdemConfigBoleto(1, 1), 10);
    // A type without rows has no highest order to follow and starts at 1.
    EXPECT_EQ(ProximaOrdemConfigBoleto(host::demo::kTipoConsumo237 + 100, 0), 1);

    abre(237);
    ASSERT_TRUE(tipos().Locate(QStringLiteral("ID_TIPO_CODBAR"), 1));
    TF_TipoCodBar &tipo = *editor->F_TipoCodBar;
    // The form is not opened but driven by hand: it gets its main table first, and FormShow then
    // loads the field rows of the type located above.
    tipo.MainTable = &tipos();
    tipo.FormShow(nullptr);
    db::Query &linhas = *tipo.Q_ConfigBoleto;
    // The 11 stored rows and the one inserted above: the list shows both kinds together.
    EXPECT_EQ(linhas.RecordCount(), 12);
    // Insert alone fills in the order, the kind, the type and the key, so they are read before
    // anything is posted. The order is 7 and not 10 because a new row starts as a bar-code row.
    linhas.Insert();
    EXPECT_EQ(linhas.FieldByName(QStringLiteral("ORDEM")).AsInteger(), 7);
    EXPECT_EQ(linhas.FieldByName(QStringLiteral("TIPO")).AsInteger(), 0);
    EXPECT_EQ(linhas.FieldByName(QStringLiteral("ID_TIPO_CODBAR")).AsInteger(), 1);
    // Keys from 1000 up mark generated rows. The copy test finds its new type and rows by the same
    // mark.
    EXPECT_GE(linhas.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).AsInteger(), 1000);
    linhas.Cancel();
}

TEST_F(TipoCodBar, TheFieldNameMustBeAModalityColumnAsTheDictionaryHoldsIt) {
    struct Caso {
        const char *nome;
        const char *campo;
        bool valido;
    };
    // The comparison is exact, so the lower-case form of an existing column fails. In the last
    // case the quote is part of the value: the whole text is looked up as one column name and
    // finds none.
    const Caso casos[] = {
        {"an existing column", "NOSSO_NUMERO", true},
        {"the same name in lower case", "nosso_numero", false},
        {"an unknown name", "NUMERO_DO_BOLETO", false},
        {"a name holding a quote", "NOSSO_NUMERO' OR 'X' = 'X", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared for each case, so that the single statement expected below is the one this case
        // sent.
        db::StatementLog::instance().Clear();
        EXPECT_EQ(NomeCampoValido(QString::fromUtf8(c.campo)), c.valido);
        const auto teste = enviados(QStringLiteral("ALL_TAB_COLUMNS"));
        ASSERT_EQ(teste.size(), 1);
        EXPECT_TRUE(teste.first().sql.contains(QStringLiteral("COLUMN_NAME = :NOME_CAMPO")));
        // The name itself must not show up in the SQL text, whatever it holds. It is only found in
        // the bound parameter.
        EXPECT_FALSE(teste.first().sql.contains(QString::fromUtf8(c.campo)));
        EXPECT_EQ(teste.first().Param(QStringLiteral("NOME_CAMPO")).toString(), QString::fromUtf8(c.campo));
    }
}

TEST_F(TipoCodBar, LeavingTheFieldNameChecksItAndNamesANewRow) {
    abre(237);
    ASSERT_TRUE(tipos().Locate(QStringLiteral("ID_TIPO_CODBAR"), 1));
    TF_TipoCodBar &tipo = *editor->F_TipoCodBar;
    tipo.MainTable = &tipos();
    tipo.FormShow(nullptr);
    db::Query &linhas = *tipo.Q_ConfigBoleto;
    TF_Config_Boleto &campo = *tipo.F_Config_Boleto;

    linhas.Insert();
    // The lower-case name that the check refuses, as in the test above.
    linhas.FieldByName(QStringLiteral("NOME_CAMPO")).SetAsString(QStringLiteral("nosso_numero"));
    dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Nome de Campo Inválido!"));
    // Leaving the box with a wrong name only warns: the action itself succeeds. The description
    // stays null because only an accepted name is copied into it.
    EXPECT_TRUE(user([&] { campo.DBE_CampoExit(nullptr); })); // the focus moves on
    EXPECT_TRUE(linhas.FieldByName(QStringLiteral("DESCRICAO")).IsNull());
    // A second answer is needed because Post checks the name again, and this time refuses. The row
    // stays in Insert state, so the user can correct the name without typing the rest again.
    dialogs->AnswerMessage(ui::mrOk, QStringLiteral("Nome de Campo Inválido!"));
    EXPECT_FALSE(user([&] { linhas.Post(); }));
    EXPECT_EQ(linhas.State(), db::DataSetState::Insert);

    linhas.FieldByName(QStringLiteral("NOME_CAMPO")).SetAsString(QStringLiteral("NOSSO_NUMERO"));
    // An accepted name fills an empty description. Once the user has typed one, leaving the box
    // again must not overwrite it, which the second exit below shows.
    EXPECT_TRUE(user([&] { campo.DBE_CampoExit(nullptr); }));
    EXPECT_EQ(linhas.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("NOSSO_NUMERO"));
    linhas.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("Nosso Número"));
    EXPECT_TRUE(user([&] { campo.DBE_CampoExit(nullptr); }));
    EXPECT_EQ(linhas.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("Nosso Número"));
    EXPECT_TRUE(user([&] { linhas.Post(); }));
    // The row was posted without ApplyUpdates. Dropping the pending updates keeps it out of the
    // database.
    linhas.CancelUpdates();
}

// The tests of deleting a type. Each starts with the editor on bank 237, its default type current
// and 11 field rows stored. The delete asks twice, first about the rows and then about the type,
// so answers are queued in that order.
class ExclusaoTipo : public TipoCodBar {
protected:
    void SetUp() override {
        TipoCodBar::SetUp();
        abre(237);
        // The delete button works on the current row of the list. If this fails, the framework
        // skips the test body, so no other type is deleted by mistake.
        ASSERT_TRUE(tipos().Locate(QStringLiteral("ID_TIPO_CODBAR"), host::demo::kTipoPadrao237));
        // The tests compare with this number to show that no row was lost.
        ASSERT_EQ(campos(host::demo::kTipoPadrao237), 11);
    }
    // The rows' question is a message box answered with IDYES or IDNO. The type's own question
    // comes after it and is answered through AnswerMessage with mrYes or mrNo.
    void perguntaCampos(int resposta) {
        dialogs->AnswerMessageBox(resposta, QStringLiteral("Existem registros de campos para esse tipo de CodBar.\r\n"
                                                           "Deseja excluir eles para poder continuar?"));
    }
    bool exclui() {
        return user([&] { editor->B_ExcluiTipoClick(nullptr); });
    }
    // Type 1 is kTipoPadrao237, the type the setup makes current.
    bool tipoExiste() {
        return contagem(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 1")) == 1;
    }
};

TEST_F(ExclusaoTipo, YesToBothQuestionsRemovesTheTypeAndItsRows) {
    perguntaCampos(ui::IDYES);
    dialogs->AnswerMessage(ui::mrYes, QStringLiteral("Deseja excluir registro?"));
    EXPECT_TRUE(exclui());
    EXPECT_FALSE(tipoExiste());
    EXPECT_EQ(campos(host::demo::kTipoPadrao237), 0);
    EXPECT_EQ(campos(host::demo::kTipoConsumo237), 1); // another type keeps its row
    // The bank is still being edited after one of its types is deleted, so the user can go on with
    // it.
    EXPECT_EQ(banco().State(), db::DataSetState::Edit);
    // The first box recorded is the question about the rows.
    EXPECT_EQ(dialogs->Records().front().caption, QStringLiteral(".:: Confirmação ::."));
}

// The mended fault: the rows used to go at once, before the type's own question.
TEST_F(ExclusaoTipo, NoToTheTypesQuestionKeepsTheTypeWithEveryRow) {
    perguntaCampos(ui::IDYES);
    dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Deseja excluir registro?"));
    exclui();
    EXPECT_TRUE(tipoExiste());
    EXPECT_EQ(campos(host::demo::kTipoPadrao237), 11);
    // Not even a DELETE was sent: both questions are answered before the first statement, so there
    // is nothing to undo.
    EXPECT_TRUE(enviados(QStringLiteral("DELETE")).isEmpty());
}

TEST_F(ExclusaoTipo, NoToTheRowsQuestionStopsBeforeTheType) {
    // No answer is queued for the type's own question, because a No here ends the deletion before
    // it is asked.
    perguntaCampos(ui::IDNO);
    exclui();
    EXPECT_TRUE(tipoExiste());
    EXPECT_EQ(campos(host::demo::kTipoPadrao237), 11);
}

TEST_F(ExclusaoTipo, AFailingDeleteKeepsTheTypeAndEveryRow) {
    // The trigger makes the deletion of a field row fail with its own text, which the test then
    // looks for in the error shown to the user.
    exec(QStringLiteral("CREATE TRIGGER KOVRA_FIN.CONFIG_BOLETO_PRESO BEFORE DELETE ON KOVRA_FIN.CONFIG_BOLETO"
                        " BEGIN SELECT RAISE(ABORT, 'campo preso'); END"));
    perguntaCampos(ui::IDYES);
    dialogs->AnswerMessage(ui::mrYes, QStringLiteral("Deseja excluir registro?"));
    EXPECT_FALSE(exclui());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("campo preso"))) << errors.first().toStdString();
    EXPECT_TRUE(tipoExiste());
    EXPECT_EQ(campos(host::demo::kTipoPadrao237), 11);
    // A failed delete must also end its transaction. Left open, it would take in whatever the user
    // does next.
    EXPECT_FALSE(database.InTransaction());
}

// Guards the order of the deletes: with a key from the field rows to their type (a trigger stands in
// for the server's), the rows go first and the type after them, in the one transaction; a type's
// delete that fails all the same keeps the type and gives its rows back.
TEST_F(ExclusaoTipo, WithAKeyFromTheRowsToTheirTypeTheRowsGoFirst) {
    // The trigger refuses to delete a type while a field row still points to it. Deleting the type
    // first would therefore fail, even though both deletes share one transaction.
    exec(QStringLiteral(
        "CREATE TRIGGER KOVRA_FIN.TIPO_CODBAR_COM_CAMPOS BEFORE DELETE ON KOVRA_FIN.TIPO_CODBAR"
        " WHEN EXISTS (SELECT 1 FROM KOVRA_FIN.CONFIG_BOLETO C WHERE C.ID_TIPO_CODBAR = OLD.ID_TIPO_CODBAR)"
        " BEGIN SELECT RAISE(ABORT, 'child record found'); END"));
    struct Caso {
        const char *nome;
        bool tipoPreso;
    };
    // The failing case has to run first: it must leave the type and its 11 rows in place, and the
    // second case then deletes them. The trigger created in the first pass is dropped in the
    // second.
    for (const Caso &c : {Caso{"the type fails: both stay", true}, Caso{"both go", false}}) {
        SCOPED_TRACE(c.nome);
        errors.clear();
        if (c.tipoPreso)
            exec(QStringLiteral("CREATE TRIGGER KOVRA_FIN.TIPO_CODBAR_PRESO BEFORE DELETE ON KOVRA_FIN.TIPO_CODBAR"
                                " BEGIN SELECT RAISE(ABORT, 'tipo preso'); END"));
        else
            exec(QStringLiteral("DROP TRIGGER KOVRA_FIN.TIPO_CODBAR_PRESO"));
        ASSERT_TRUE(tipos().Locate(QStringLiteral("ID_TIPO_CODBAR"), host::demo::kTipoPadrao237));
        perguntaCampos(ui::IDYES);
        dialogs->AnswerMessage(ui::mrYes, QStringLiteral("Deseja excluir registro?"));
        // With the type's delete blocked, the action fails, the type stays and the count is 11
        // again, although the rows had been deleted before the error. Without the block the action
        // succeeds and the count is 0.
        EXPECT_EQ(exclui(), !c.tipoPreso) << errors.join(u'|').toStdString();
        EXPECT_EQ(tipoExiste(), c.tipoPreso);
        EXPECT_EQ(campos(host::demo::kTipoPadrao237), c.tipoPreso ? 11 : 0);
        EXPECT_FALSE(database.InTransaction());
        if (c.tipoPreso) {
            // The error is the one of the type's own trigger and not "child record found": the
            // rows were already gone when the type's turn came.
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors.first().contains(QStringLiteral("tipo preso"))) << errors.first().toStdString();
        } else {
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
        }
    }
}

// Guards the lists of a bank created with "Novo": shown before the bank had its code, they used to
// reopen for no code after a copy (even cancelled) or a title click, and a type just saved vanished.
TEST_F(TipoCodBar, ANewBanksListsKeepTheirRowsThroughACancelledCopyAndATitleClick) {
    // FormShow runs while the new bank has no code yet, and the code is typed only afterwards.
    // That order is the point of the test: the lists are first opened for no bank.
    banco().Insert();
    editor->MainTable = &banco();
    editor->FormShow(nullptr);
    banco().FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(990);
    banco().FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("BANCO NOVO"));
    // A step for the next modal form is queued before the click that opens it. Here it fills in
    // the description of the new type and saves it.
    modal.Then([&](ui::Form &) {
        tipos().FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("TIPO NOVO"));
        user([&] { editor->F_TipoCodBar->B_Grava->Click(); });
    });
    EXPECT_TRUE(user([&] { editor->B_AdicionaTipoClick(nullptr); })) << errors.join(u'|').toStdString();
    // The cast relies on the product search being the next modal form to open. The step picks the
    // product with code 4 and confirms.
    modal.Then([](ui::Form &f) {
        auto &pesquisa = static_cast<foundation::TF_PesquisaGlobal5 &>(f);
        ASSERT_TRUE(pesquisa.Query->Locate(QStringLiteral("Código"), 4));
        pesquisa.B_OK->Click();
    });
    EXPECT_TRUE(user([&] { editor->B_AdicionaProdutoClick(nullptr); })) << errors.join(u'|').toStdString();
    // The starting point for the checks below: the type is stored under 990, and each list shows
    // one row. They are ASSERTs because nothing after them means anything without those rows.
    ASSERT_EQ(tiposDoBanco(990), 1);
    ASSERT_EQ(tipos().RecordCount(), 1);
    ASSERT_EQ(editor->Q_Produto->RecordCount(), 1);

    // The copy dialog is opened and closed with Cancel, so the type list must come back as it was.
    modal.ThenClose(ui::mrCancel);
    EXPECT_TRUE(user([&] { editor->B_CopiaTipoClick(nullptr); })) << errors.join(u'|').toStdString();
    EXPECT_EQ(tipos().RecordCount(), 1) << "after the copy was cancelled";
    // A title click reopens the list, which must use the bank's code as it is now and not as it
    // was when the form was shown.
    editor->DBG_TipoCodBar->OnTitleClick(editor->DBG_TipoCodBar->Columns()[0]);
    EXPECT_EQ(tipos().RecordCount(), 1) << "after a title click";
    editor->DBG_Produto->OnTitleClick(editor->DBG_Produto->Columns()[0]);
    EXPECT_EQ(editor->Q_Produto->RecordCount(), 1) << "after a title click";
    EXPECT_EQ(tipos().FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("TIPO NOVO"));
    // All scripted steps were used, so each expected dialog did open.
    EXPECT_EQ(modal.StepsLeft(), 0);
}

TEST_F(TipoCodBar, DeletingOrCopyingWithoutATypeOnlySaysSo) {
    abre(1);
    ASSERT_TRUE(tipos().IsEmpty());
    // Bank 1 has no types. The two answers follow the order of the clicks below, delete first and
    // then copy.
    dialogs->AnswerMessageBox(ui::IDOK,
                              QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"));
    dialogs->AnswerMessageBox(ui::IDOK,
                              QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"));
    user([&] { editor->B_ExcluiTipoClick(nullptr); });
    EXPECT_TRUE(user([&] { editor->B_CopiaTipoClick(nullptr); }));
    for (const ui::DialogRecord &r : dialogs->Records()) {
        EXPECT_EQ(r.caption, QStringLiteral(".:: Advertência ::."));
        EXPECT_EQ(r.icon, QStringLiteral("Warning"));
    }
    EXPECT_TRUE(enviados(QStringLiteral("DELETE")).isEmpty());
}

// The tests of copying a type to another bank. They drive the copy dialog directly, with the type
// of bank 341 as the origin and its field rows as the data to copy.
class CopiaTipo : public TipoCodBar {
protected:
    void SetUp() override {
        TipoCodBar::SetUp();
        copia.reset(ui::CreateForm<TF_Copia_Config_Boleto>(nullptr));
        copia->idTipoCodBarOrigem = host::demo::kTipoPadrao341;
    }
    void TearDown() override {
        // The dialog is released while the base fixture, which it was created on, is still in
        // place.
        copia.reset();
        TipoCodBar::TearDown();
    }
    bool ok(int destino) {
        copia->ED_BancoDestino->SetValue(destino);
        return user([&] { copia->B_OKClick(nullptr); });
    }
    // Each row becomes one text of order, name, position, size, kind and bank. For example,
    // "3/CARTEIRA/20/3/0/237" is the third bar-code field, at position 20, 3 wide, for bank 237. A
    // row without a bank shows 0. Sorting by kind first puts the typeable line after the bar code.
    QStringList linhasDoTipo(const QString &condicao) {
        return column(
            QStringLiteral("SELECT ORDEM || '/' || NOME_CAMPO || '/' || POSICAO || '/' || TAMANHO || '/' || TIPO"
                           " || '/' || NVL(CODIGO_BANCO, 0) FROM KOVRA_FIN.CONFIG_BOLETO WHERE %1"
                           " ORDER BY TIPO, ORDEM")
                .arg(condicao));
    }
    // A function pointer as deleter has no default, so it must be given here even while the
    // pointer is still null.
    std::unique_ptr<TF_Copia_Config_Boleto, void (*)(ui::Component *)> copia{nullptr, ui::Free};
};

TEST_F(CopiaTipo, ATypeWithFiveRowsCopiedToAnotherBankGivesOneTypeThereAndFiveNewRows) {
    ASSERT_EQ(campos(host::demo::kTipoPadrao341), 5);
    EXPECT_TRUE(ok(237));
    // The types bank 237 already had are 1 and 2, so a key from 1000 up can only be the copy.
    const QString novo =
        valor(QStringLiteral("SELECT ID_TIPO_CODBAR FROM KOVRA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 237"
                             " AND ID_TIPO_CODBAR >= 1000"));
    // valor gives this text when the query finds no row. The test stops here because the key is
    // put into the queries below.
    ASSERT_NE(novo, QStringLiteral("<none>"));
    EXPECT_EQ(tiposDoBanco(237), 3);
    // The digit in front is the default mark: the copy arrives unmarked, so bank 237 does not end
    // up with two defaults.
    EXPECT_EQ(valor(QStringLiteral("SELECT NVL(CODIGO_BARRA_PADRAO, 0) || DESCRICAO FROM KOVRA_FIN.TIPO_CODBAR"
                                   " WHERE ID_TIPO_CODBAR = %1")
                        .arg(novo)),
              QStringLiteral("0BOLETO DE COBRANCA"));
    // The rows keep order, position, size and kind, but each one carries 237, the destination
    // bank. The last one is the typeable-line row (TIPO 1), which starts again at order 1.
    const QStringList esperadas = {
        "1/CODIGO_BANCO_FORNECEDOR/1/3/0/237", "2/DIGITO_CODIGO_BARRA/5/1/0/237",     "3/CARTEIRA/20/3/0/237",
        "4/NOSSO_NUMERO/23/8/0/237",           "1/CODIGO_BANCO_FORNECEDOR/1/3/1/237",
    };
    EXPECT_EQ(linhasDoTipo(QStringLiteral("ID_TIPO_CODBAR = %1").arg(novo)), esperadas);
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = %1"
                                      " AND SEQUENCIAL_CONFIG_BOLETO >= 1000")
                           .arg(novo)),
              5);
    EXPECT_EQ(campos(host::demo::kTipoPadrao341), 5); // the origin stays
    EXPECT_FALSE(database.InTransaction());
    EXPECT_TRUE(dialogs->Records().empty());
}

TEST_F(CopiaTipo, AnUnknownDestinationKeepsTheDialogOpenWithTheCode) {
    // Queued without a text, so the wording is compared through the records below.
    dialogs->AnswerMessageBox(ui::IDOK);
    // Shown first, because the test checks that the dialog is still visible after the refusal.
    copia->Show();
    EXPECT_FALSE(ok(998));
    ASSERT_EQ(dialogs->Records().size(), 1u);
    EXPECT_EQ(dialogs->Records().front().text,
              QStringLiteral("Banco Destino informado (998) não encontrado !\r\nInforme um Banco válido!"));
    EXPECT_EQ(dialogs->Records().front().caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_TRUE(copia->Visible());
    EXPECT_EQ(copia->ED_BancoDestino->Value(), 998);
    // The two types of bank 237 and the one of bank 341: no type was added.
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.TIPO_CODBAR")), 3);
}

TEST_F(CopiaTipo, AFailingCopyLeavesTheDatabaseAsBeforeAndShowsTheError) {
    exec(QStringLiteral("CREATE TRIGGER KOVRA_FIN.CONFIG_BOLETO_CHEIO BEFORE INSERT ON KOVRA_FIN.CONFIG_BOLETO"
                        " BEGIN SELECT RAISE(ABORT, 'tabela cheia'); END"));
    // The message, two line breaks and the database's own text of the error.
    dialogs->AnswerMessageBox(ui::IDOK,
                              QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\r\n\r\ntabela cheia"));
    // The action counts as successful because the dialog catches the failure and reports it in its
    // own box.
    EXPECT_TRUE(ok(237));
    ASSERT_EQ(dialogs->Records().size(), 1u);
    EXPECT_EQ(dialogs->Records().front().caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(dialogs->Records().front().icon, QStringLiteral("Warning"));
    EXPECT_EQ(tiposDoBanco(237), 2);
    // 11 rows of type 1, 1 of type 2 and 5 of the origin. Together with the two types of bank 237
    // this shows that nothing of the copy remained.
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.CONFIG_BOLETO")), 17);
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(CopiaTipo, ATypeDeletedMeanwhileCopiesNothingAndIsNoError) {
    // No type has this key, as if the chosen one had been deleted while the dialog was open. The
    // copy then ends with neither a message nor an error.
    copia->idTipoCodBarOrigem = 777;
    EXPECT_TRUE(ok(237));
    EXPECT_EQ(tiposDoBanco(237), 2);
    EXPECT_EQ(contagem(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.CONFIG_BOLETO")), 17);
    EXPECT_TRUE(dialogs->Records().empty());
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
