// The title list with its editor, worked through the list's buttons: new, change, view-only and
// delete; what the title record's events do to the editor (rules 14 and 15, after a save, when a
// change starts, on moving in the list); continuous entry, the close after instalments, and a
// forecast moved to "Outras Despesas".

#include "tests/payables/ListaFixture.h"

#include "host/schema/PayablesEditor.h"
#include "host/schema/PayablesOrigins.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Application.h"
#include "platform/ui/Graphics.h"

#include <QRadioButton>

#include <functional>
#include <vector>

namespace kf::payables::testing {
namespace {

using kf::db::DataSetState;

// Adds to ListaTest what a test of the editor needs: scripted steps for the modal editor, a list
// of the errors raised by clicks, and helpers that fill a title or count the stored ones.
class ListaEditorTest : public ListaTest {
protected:
    void SetUp() override {
        ListaTest::SetUp();
        // Created after the base SetUp and reset before the base TearDown, so the script exists
        // only while the base fixture is set up.
        modal.emplace();
        // An error inside a dispatched click does not reach the test by itself. It is collected in
        // erros, which is why many tests end by checking that the list is empty.
        kf::ui::app().OnException = [this](kf::ui::TObject *, const std::exception &e) {
            erros << kf::ui::ExceptionMessage(e);
        };
    }
    void TearDown() override {
        // The handler captures this fixture and the application object outlives it, so it must be
        // removed here.
        kf::ui::app().OnException = nullptr;
        modal.reset();
        ListaTest::TearDown();
    }
    // Dereferences the global, so a list must be open. With two lists open it gives the editor
    // created last, whichever list the test means; lista->Editor() gives the list's own.
    TF_Titulo_Pagar_Detalhe &editor() { return *F_Titulo_Pagar_Detalhe; }
    // The editor works on the list's own query, so a value set through this field is what the
    // editor shows and saves.
    kf::db::Field &campo(const char *nome) { return lista->Q_TituloPagar->FieldByName(QLatin1String(nome)); }
    // A user's click: the layer dispatches it, an error goes to the collected ones.
    static bool usuario(const std::function<void()> &clique) { return kf::ui::app().Dispatch(nullptr, clique); }
    // What a user types into a new title so that every save rule lets it through.
    void preencheNovo(const char *numero) {
        campo("CODIGO_FORNECEDOR").SetAsFloat(10);
        campo("RAZAO_SOCIAL_FORNECEDOR").SetAsString(QStringLiteral("Metalúrgica Açoforte Ltda"));
        campo("NUMERO_TITULO").SetAsString(QLatin1String(numero));
        campo("VALOR").SetAsFloat(250);
        // Dates are counted from today, so the title is still ten days from falling due whenever
        // the test runs.
        campo("DATA_VENCIMENTO").SetAsDateTime(rtl::Date() + 10);
        campo("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(rtl::Date() + 10);
    }
    // Counts rows in the table, not in the list's query, so a title that was typed but never saved
    // gives 0.
    int gravados(const char *numero) {
        return valor(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :N"),
                     {{QStringLiteral("N"), QLatin1String(numero)}})
            .toInt();
    }
    // The same check by key, for titles that exist from the start: 1 while stored, 0 once deleted.
    int naBase(int chave) {
        return valor(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K"),
                     {{QStringLiteral("K"), chave}})
            .toInt();
    }

    std::optional<kf::testsupport::ModalScript> modal;
    QStringList erros;
};

TEST_F(ListaEditorTest, TheListCreatesItsEditorOnItsQueryAndFreesItWithIt) {
    abre();
    ASSERT_NE(F_Titulo_Pagar_Detalhe, nullptr);
    EXPECT_EQ(editor().MainTable, lista->Q_TituloPagar);
    // The list owns the editor, which is why deleting the list is enough to free it and clear the
    // global.
    EXPECT_EQ(editor().Owner(), lista);
    EXPECT_TRUE(editor().Lista.Visivel());
    lista->Hide();
    EXPECT_FALSE(editor().Lista.Visivel());
    delete lista;
    // The pointer would otherwise still name the freed form when TearDown runs.
    lista = nullptr;
    EXPECT_EQ(F_Titulo_Pagar_Detalhe, nullptr);
}

// Guards a crash: two lists open (the host calls the entry point twice), the second closed; the
// first list's new, change, delete and receipt buttons still reach the editor and the dialog it owns.
TEST_F(ListaEditorTest, WithASecondListClosedTheFirstKeepsItsOwnEditorAndReceiptDialog) {
    abre();
    todos();
    // Kept so that each later step can compare addresses: the form that opens must be this very
    // object, not just another editor of the same type.
    TF_Titulo_Pagar_Detalhe *doPrimeiro = lista->Editor();
    ASSERT_NE(doPrimeiro, nullptr);
    ASSERT_NE(lista->DataPagamento(), nullptr);
    TF_Titulo_Pagar *segunda = kf::ui::app().CreateForm(F_Titulo_Pagar);
    segunda->Show();
    EXPECT_EQ(F_Titulo_Pagar_Detalhe, segunda->Editor()) << "the global names the latest editor";
    EXPECT_NE(segunda->Editor(), doPrimeiro);

    // While both are open the first list opens its own editor, on its own query.
    modal->Then([&](kf::ui::Form &f) {
        EXPECT_EQ(&f, static_cast<kf::ui::Form *>(doPrimeiro));
        EXPECT_EQ(doPrimeiro->MainTable, lista->Q_TituloPagar);
        EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Insert);
        // The second list's query staying in Browse shows that the insert went to the first list's
        // query alone.
        EXPECT_EQ(segunda->Q_TituloPagar->State(), DataSetState::Browse);
        (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        // Cancelling a new title raises the question about unsaved data. The No queued just before
        // drops the insert, so the query is free for the next click.
        f.SetModalResult(kf::ui::mrCancel);
    });
    usuario([&] { lista->B_Novo->Click(); });

    delete segunda;
    EXPECT_EQ(F_Titulo_Pagar_Detalhe, nullptr) << "the freed editor is named by no global";
    // The first list keeps its own pointer to its editor, so it goes on working although the
    // global is now null.
    ASSERT_EQ(lista->Editor(), doPrimeiro);

    modal->Then([&](kf::ui::Form &f) {
        EXPECT_EQ(&f, static_cast<kf::ui::Form *>(doPrimeiro));
        EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Insert);
        (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        f.SetModalResult(kf::ui::mrCancel);
    });
    // The same click as before the second list was closed: the result must not depend on the
    // global, which is null by now.
    usuario([&] { lista->B_Novo->Click(); });

    linha(demo::kTituloDespesa);
    modal->Then([&](kf::ui::Form &f) {
        EXPECT_EQ(&f, static_cast<kf::ui::Form *>(doPrimeiro));
        EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Edit);
        EXPECT_EQ(campo("SEQUENCIAL_TITULO_PAGAR").AsInteger(), demo::kTituloDespesa);
        f.SetModalResult(kf::ui::mrCancel);
    });
    usuario([&] { lista->B_Altera->Click(); });

    linha(demo::kTituloDespesa);
    (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Deseja excluir registro?"));
    usuario([&] { lista->B_Exclui->Click(); });
    // The No left the title in the table. What matters here is that the delete button still got as
    // far as its question.
    EXPECT_EQ(naBase(demo::kTituloDespesa), 1);

    // No row selected: the first list's receipt dialog asks for one.
    (*dialogs)->AnswerMessage(kf::ui::mrOk, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
    usuario([&] { lista->B_Recibo->Click(); });

    EXPECT_EQ(modal->StepsLeft(), 0);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

// Inside the emission window the save rule lets the date through and the editor's emission date can
// no longer be typed.
TEST_F(ListaEditorTest, AnEmissionDateInsideTheWindowLocksTheEditorsField) {
    abre();
    modal->Then([&](kf::ui::Form &f) {
        EXPECT_TRUE(editor().DBDateEdit1->Enabled()) << "a new title of origin 'D' with a window of days";
        // Two days back lies inside the window. The check is then called directly, because the
        // lock on the field is a side effect of the check and not of setting the date.
        campo("DATA_EMISSAO").SetAsDateTime(rtl::Date() - 2);
        EXPECT_TRUE(lista->ValidarDataEmissao(*lista->Q_TituloPagar));
        EXPECT_FALSE(editor().DBDateEdit1->Enabled());
        EXPECT_EQ(editor().DBDateEdit1->Color(), kf::ui::clBtnFace);
        (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        f.SetModalResult(kf::ui::mrCancel);
    });
    usuario([&] { lista->B_Novo->Click(); });
    EXPECT_EQ(modal->StepsLeft(), 0);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(ListaEditorTest, NewFromTheListInsertsWithTheDefaultsAndSaves) {
    abre();
    modal->Then([&](kf::ui::Form &) {
        EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Insert);
        EXPECT_TRUE(editor().AtivaOuDesativa);
        EXPECT_TRUE(editor().b_parcela->Enabled());
        EXPECT_EQ(campo("ORIGEM").AsString(), QStringLiteral("D"));
        EXPECT_EQ(campo("CODIGO_ESPECIE").AsString(), QStringLiteral("DUP"));
        preencheNovo("N-LISTA-1");
        // The step sets no modal result: a save that succeeds closes the editor by itself. A
        // refused save leaves it open, as the test of rules 14 and 15 shows.
        usuario([&] { editor().B_Grava->Click(); });
    });
    usuario([&] { lista->B_Novo->Click(); });
    EXPECT_EQ(modal->StepsLeft(), 0);
    EXPECT_EQ(gravados("N-LISTA-1"), 1);
    // Back in Browse, the list has no insert left pending after the editor closes.
    EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Browse);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(ListaEditorTest, ChangeAndViewFromTheListReopenTheTotalsOnceClosed) {
    abre();
    todos();
    int totais = 0;
    // Replaces the reopening of the totals by a counter, so the test can tell how often it is
    // asked for without looking at the totals.
    editor().Ganchos.ReabreQ_Total = [&] { ++totais; };
    // The modality tab's opening, tested with the tab, puts a title without modality rows in edit and
    // saves it; this test follows the list's states around the header alone.
    editor().Ganchos.ReabreModalidades = [] {};

    linha(demo::kTituloDespesa); // open, no approval: editable
    modal->Then([&](kf::ui::Form &) {
        EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Edit);
        EXPECT_TRUE(editor().AtivaOuDesativa);
        // Setting the counter to zero inside the step discards the call made by the show, so the 1
        // expected after the click is the call made on closing.
        totais = 0; // the show reopens them too
        campo("JUROS_MULTA").SetAsFloat(3);
        // Stands for leaving the percentage field, which is when the fine is worked out: 3 % of
        // 1000 is 30. Setting the field's value alone does not go through the control.
        editor().Encargos->dbMultaPercExit();
        // 1000 + the fine of 3 % + 7 days late at 1 a day; its discount ran until the due date.
        EXPECT_DOUBLE_EQ(campo("MULTA").AsFloat(), 30);
        // 1000 + 30 + 7 = 1037, with no discount taken off.
        EXPECT_DOUBLE_EQ(campo("VALOR_LIQUIDO").AsFloat(), 1037);
        usuario([&] { editor().B_Grava->Click(); });
    });
    usuario([&] { lista->B_Altera->Click(); });
    EXPECT_EQ(totais, 1);
    // Read back from the table, since the query's own field would show 30 even if the save had not
    // reached the database.
    EXPECT_EQ(valor(QStringLiteral("SELECT MULTA FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3501"))
                  .toDouble(),
              30.0);

    // Approved in company 1, whose ALTERA_TITULO_PAGAR is 0: the grid's double click opens it to look at.
    linha(demo::kTituloAprovadoFixo);
    modal->Then([&](kf::ui::Form &f) {
        // Opened only to look at, the title leaves the query in Browse, so cancelling brings no
        // question about unsaved data and none is scripted.
        EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Browse);
        EXPECT_FALSE(editor().AtivaOuDesativa);
        totais = 0;
        f.SetModalResult(kf::ui::mrCancel);
    });
    usuario([&] { lista->DBGrid1->DblClick(); });
    EXPECT_EQ(totais, 1);
    EXPECT_EQ(modal->StepsLeft(), 0);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(ListaEditorTest, DeleteFromTheListAsksAndTheApprovedTitleIsRefused) {
    abre();
    todos();
    linha(demo::kTituloDespesa);
    (*dialogs)->AnswerMessage(kf::ui::mrYes, QStringLiteral("Deseja excluir registro?"));
    usuario([&] { lista->B_Exclui->Click(); });
    // Deleting leaves the editor's flag on, both when the title goes and when it is refused; the
    // second half starts from false to prove it is set and not merely left alone.
    EXPECT_TRUE(editor().AtivaOuDesativa);
    EXPECT_EQ(naBase(demo::kTituloDespesa), 0);
    EXPECT_FALSE(chaves().contains(demo::kTituloDespesa));

    linha(demo::kTituloAprovadoFixo);
    // The confirmation comes first and the refusal of the approved title only after the Yes, so
    // the two answers must be queued in this order.
    editor().AtivaOuDesativa = false; // as a view-only opening leaves it
    (*dialogs)->AnswerMessage(kf::ui::mrYes, QStringLiteral("Deseja excluir registro?"));
    (*dialogs)->AnswerMessage(kf::ui::mrOk, QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!"));
    usuario([&] { lista->B_Exclui->Click(); });
    EXPECT_TRUE(editor().AtivaOuDesativa);
    EXPECT_EQ(naBase(demo::kTituloAprovadoFixo), 1);
    EXPECT_TRUE(chaves().contains(demo::kTituloAprovadoFixo));

    // No keeps the title.
    (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Deseja excluir registro?"));
    linha(demo::kTituloPedidoCheque);
    usuario([&] { lista->B_Exclui->Click(); });
    EXPECT_EQ(naBase(demo::kTituloPedidoCheque), 1);
}

TEST_F(ListaEditorTest, SaveRules14And15PutTheFocusOnTheDiscountDateAndTheKind) {
    abre();
    modal->Then([&](kf::ui::Form &f) {
        preencheNovo("N-FOCO");
        campo("DESCONTO").SetAsFloat(5); // no discount date
        (*dialogs)->AnswerMessage(kf::ui::mrOk,
                                  QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data "
                                                 "Limite do Desconto. Por favor, verifique!"));
        usuario([&] { editor().B_Grava->Click(); });
        // The refusal puts the focus on the field to be corrected, and the query stays in Insert,
        // so nothing typed so far is lost.
        EXPECT_EQ(f.ActiveControl(), editor().DBDateEdit4);
        EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Insert);

        // With the discount date filled rule 14 is satisfied, so the next refusal can only come
        // from the kind.
        campo("DATA_DESCONTO").SetAsDateTime(rtl::Date() + 2);
        campo("CODIGO_ESPECIE").SetAsString(QStringLiteral("REC")); // a kind the user is not allowed
        (*dialogs)->AnswerMessage(
            kf::ui::mrOk, QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"));
        usuario([&] { editor().B_Grava->Click(); });
        EXPECT_EQ(f.ActiveControl(), editor().DBEdit15);
        EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Insert);
        (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        f.SetModalResult(kf::ui::mrCancel);
    });
    usuario([&] { lista->B_Novo->Click(); });
    // Neither refused save left a row behind, and the No at the end dropped the title.
    EXPECT_EQ(gravados("N-FOCO"), 0);
}

TEST_F(ListaEditorTest, AfterASaveUnderReplicationTheCompanyStaysLocked) {
    struct Caso {
        const char *nome;
        int replicacao;
        bool travada;
    };
    const Caso casos[] = {{"sem replicação a empresa segue livre", 0, false},
                          {"com replicação a empresa trava", 1, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Written before the list is opened, so that the list and its editor are created under the
        // setting of this case.
        exec(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET UTILIZA_REPLICACAO_DADOS = :R"),
             {{QStringLiteral("R"), c.replicacao}});
        abre();
        modal->Then([&](kf::ui::Form &f) {
            // A new title's company is free whatever the replication (show step 22).
            EXPECT_TRUE(editor().DBEdit20->Enabled());
            EXPECT_FALSE(editor().DBEdit20->ReadOnly());
            preencheNovo(c.replicacao ? "N-REPL-1" : "N-REPL-0");
            // Called directly and not through B_Grava, because the button would close the editor
            // and the state after the save could not be looked at.
            editor().Gravar(lista->Q_TituloPagar); // saved, the form stays open
            EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Edit);
            EXPECT_EQ(editor().DBEdit20->ReadOnly(), c.travada);
            EXPECT_EQ(editor().b_Empresa->Enabled(), !c.travada);
            if (c.travada) {
                EXPECT_EQ(editor().DBEdit20->Color(), kf::ui::clBtnFace);
            }
            // The change that follows took the stored approval state into the row.
            (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            f.SetModalResult(kf::ui::mrCancel);
        });
        usuario([&] { lista->B_Novo->Click(); });
        // The No threw away only the change begun after the save; the title saved before it
        // remains.
        EXPECT_EQ(gravados(c.replicacao ? "N-REPL-1" : "N-REPL-0"), 1);
        // Each case needs a list of its own, so this one is freed before the next is opened under
        // the other setting.
        delete lista;
        lista = nullptr;
    }
}

TEST_F(ListaEditorTest, OriginItemsAfterAPostAndAfterAnEditByPosition) {
    struct Caso {
        const char *nome;
        bool academico;
        int chave;
        bool aposGravar; // false: when the change starts
        std::vector<bool> itens;
        bool grupo;
    };
    // The expected states go by position, not by caption. With seven items 2, 5 and 6 are off;
    // with eight, the item put in at 5 is on and those off are 2, 6 and 7.
    const Caso casos[] = {
        {"sete itens, ao começar a alteração",
         false,
         demo::kTituloDespesa,
         false,
         {true, true, false, true, true, false, false},
         true},
        {"sete itens, depois de gravar",
         false,
         demo::kTituloDespesa,
         true,
         {true, true, false, true, true, false, false},
         true},
        // "Acadêmico" (5) stays; "Conversão" and "Folha Pagamento" move to 6 and 7.
        {"oito itens, ao começar a alteração",
         true,
         demo::kTituloDespesa,
         false,
         {true, true, false, true, true, true, false, false},
         true},
        {"oito itens, depois de gravar",
         true,
         demo::kTituloDespesa,
         true,
         {true, true, false, true, true, true, false, false},
         true},
        {"origem O: o grupo inteiro desabilitado",
         false,
         demo::kTituloConversao,
         false,
         {true, true, false, true, true, false, false},
         false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The setting decides how many items the group has, so it is written before the list and
        // its editor are created.
        exec(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET UTILIZA_ACADEMICO = :A"),
             {{QStringLiteral("A"), c.academico ? 1 : 0}});
        abre();
        todos();
        kf::ui::TcxDBRadioGroup &origem = *editor().RG_Origem;
        // An ASSERT, because the loop below indexes the expected states by the group's item count
        // and would run past their end if the sizes differed.
        ASSERT_EQ(origem.ItemCount(), int(c.itens.size()));
        int avulso = 0;
        editor().Ganchos.desabilita_origem_avulso = [&] { ++avulso; };
        // Switches everything on and clears the counter, so that an item found disabled afterwards
        // was disabled by the event under test and not by an earlier one.
        auto liberaTudo = [&] {
            origem.SetEnabled(true);
            for (int i = 0; i < origem.ItemCount(); ++i) origem.SetItemEnabled(i, true);
            avulso = 0;
        };
        kf::db::Query &q = linha(c.chave);
        // Needed after the move to the row, which may have set the items already; from here on
        // only the change itself can alter them.
        liberaTudo();
        q.Edit();
        if (c.aposGravar) {
            // The Edit has just disabled items and raised the counter. Both are undone so that the
            // check sees the work of the Post alone, and the counter still ends at 1.
            liberaTudo();
            q.Post();
        }
        for (int i = 0; i < origem.ItemCount(); ++i)
            EXPECT_EQ(origem.ItemEnabled(i), c.itens[std::size_t(i)]) << "item " << i;
        // The group's own state is separate from its items: for origin O the items follow the
        // usual pattern, yet the group as a whole is off.
        EXPECT_EQ(origem.Enabled(), c.grupo);
        EXPECT_EQ(avulso, 1);
        // The state left depends on the case, so a change still open is cancelled first;
        // CancelUpdates then discards what the query holds before the list is freed.
        if (q.State() != DataSetState::Browse) q.Cancel();
        q.CancelUpdates();
        delete lista;
        lista = nullptr;
    }
}

TEST_F(ListaEditorTest, MovingInTheListShowsTheSalesOrderInTheEditor) {
    abre();
    todos();
    // The editor is never opened here: its label follows the list's current row even while the
    // form is hidden.
    linha(demo::kTituloDolar); // sales order 501
    EXPECT_EQ(editor().lblOrdemVenda->Caption(), QStringLiteral("OV EXPORTACAO CARNE"));
    // A title without a sales order must clear the label, or the previous row's order would stay
    // on show.
    linha(demo::kTituloAberto); // none
    EXPECT_EQ(editor().lblOrdemVenda->Caption(), QString());
}

TEST_F(ListaEditorTest, NewInTheEditorSavesAndStartsTheNextTitle) {
    abre();
    int mostras = 0;
    // The same hook as in the test of the totals, used here to count how many times the form goes
    // through its show.
    editor().Ganchos.ReabreQ_Total = [&] { ++mostras; }; // the show's step 2
    modal->Then([&](kf::ui::Form &f) {
        EXPECT_EQ(mostras, 1);
        preencheNovo("N-CONTINUA-1");
        const double primeira = campo("SEQUENCIAL_TITULO_PAGAR").AsFloat();
        // Both are switched off by hand so that finding them enabled after the click proves that
        // starting the next title enables them.
        editor().b_parcela->SetEnabled(false);
        editor().QuarnoDBCalcEdit4->SetEnabled(false);
        usuario([&] { editor().B_Novo->Click(); });
        EXPECT_EQ(gravados("N-CONTINUA-1"), 1);
        EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Insert);
        // A new key, with the defaults back in place and the number empty, shows that this is a
        // fresh title and not the saved one kept open.
        EXPECT_NE(campo("SEQUENCIAL_TITULO_PAGAR").AsFloat(), primeira);
        EXPECT_EQ(campo("ORIGEM").AsString(), QStringLiteral("D"));
        EXPECT_EQ(campo("CODIGO_ESPECIE").AsString(), QStringLiteral("DUP"));
        EXPECT_TRUE(campo("NUMERO_TITULO").IsNull());
        // The next title goes through the show's steps again although the form never closed: one
        // call for the opening and one for the click.
        EXPECT_EQ(mostras, 2);
        EXPECT_TRUE(editor().b_parcela->Enabled());
        EXPECT_TRUE(editor().QuarnoDBCalcEdit4->Enabled());
        EXPECT_EQ(f.ActiveControl(), editor().RG_Origem);
        (*dialogs)->AnswerMessage(kf::ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        f.SetModalResult(kf::ui::mrCancel);
    });
    usuario([&] { lista->B_Novo->Click(); });
    // Still 1 after the No: the second title was dropped and the first was not saved twice.
    EXPECT_EQ(gravados("N-CONTINUA-1"), 1);
    EXPECT_EQ(lista->Q_TituloPagar->State(), DataSetState::Browse);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

TEST_F(ListaEditorTest, TheCloseAfterInstalmentsPutsTheFiltersBackAndSearches) {
    abre();
    // Every filter is moved away from its starting value, so that the checks at the end can tell a
    // reset from a filter that was never touched.
    lista->Combo_Empresa->SetKeyValue(1);
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    lista->Word_Search->SetText(QStringLiteral("E-3501"));
    lista->B_Pesquisa->Click();
    ASSERT_EQ(chaves(), QList<int>{demo::kTituloDespesa});

    // Without instalments the list stays as searched.
    linha(demo::kTituloDespesa);
    // The control case: closing without instalments must not search again, so the list still holds
    // the one title found.
    modal->ThenClose(kf::ui::mrCancel);
    usuario([&] { lista->B_Altera->Click(); });
    EXPECT_EQ(chaves(), QList<int>{demo::kTituloDespesa});

    linha(demo::kTituloDespesa);
    modal->Then([&](kf::ui::Form &f) {
        // Set by hand in place of generating instalments; this flag alone makes the close reset
        // the filters.
        editor().gerou_parcela = 1;
        f.SetModalResult(kf::ui::mrCancel);
    });
    usuario([&] { lista->B_Altera->Click(); });
    EXPECT_EQ(lista->Combo_Empresa->KeyValue().toInt(), 0);
    EXPECT_TRUE(lista->CheckBox1->Checked());
    EXPECT_FALSE(lista->CheckBox2->Checked());
    EXPECT_FALSE(lista->CheckBox3->Checked());
    EXPECT_EQ(lista->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(lista->ComboBox2->ItemIndex(), 0);
    EXPECT_TRUE(lista->Word_Search->Text().isEmpty());
    // The key parameter has to go back to 0 along with the visible filters, or the new search
    // could still be narrowed by it.
    EXPECT_EQ(lista->Q_TituloPagar->ParamByName(QStringLiteral("CHAVE")).AsFloat(), 0);
    EXPECT_EQ(daLista(), abertosAVencer()); // searched again, as at start
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
}

// Guards a past fault: once the editor had been open, the list reopened by a search showed the
// editor's fields without their display formats, set after the controls had shown the row.
TEST_F(ListaEditorTest, TheEditorShowsTheAmountsWithTheirFormatAfterTheListIsSearchedAgain) {
    abre();
    todos();
    linha(demo::kTituloAprovadoFixo);
    // This first opening is what sets up the case: the search that follows reopens the query while
    // the editor's controls are already attached to it.
    modal->ThenClose(kf::ui::mrCancel); // the editor's controls now follow the list's query
    usuario([&] { lista->B_Altera->Click(); });
    lista->Word_Search->SetText(QStringLiteral("E-3502"));
    lista->B_Pesquisa->Click();
    ASSERT_EQ(chaves(), QList<int>{demo::kTituloAprovadoFixo});
    modal->Then([&](kf::ui::Form &f) {
        EXPECT_FALSE(editor().AtivaOuDesativa);
        // Text is compared, not the number, since the amount was right all along and only its two
        // decimals and comma depend on the format.
        EXPECT_EQ(editor().DBEdit7->Text(), QStringLiteral("640,00"));
        EXPECT_EQ(editor().DBEdit8->Text(), QStringLiteral("0,00"));
        f.SetModalResult(kf::ui::mrCancel);
    });
    usuario([&] { lista->B_Altera->Click(); });
}

// A forecast changed from the list: among the origins only "Outras Despesas" can be picked, and the
// pick is saved with the title through the list's own update.
TEST_F(ListaEditorTest, PrevisaoSoVaiParaOutrasDespesasEGrava) {
    abre();
    todos();
    linha(demo::kTituloPrevisao);
    modal->Then([&](kf::ui::Form &) {
        // This local hides the fixture's editor() inside the step, so the lines below write
        // editor. and not editor().
        TF_Titulo_Pagar_Detalhe &editor = *F_Titulo_Pagar_Detalhe;
        ASSERT_TRUE(editor.RG_Origem->Enabled());
        QString habilitados;
        for (int i = 0; i < editor.RG_Origem->ItemCount(); ++i)
            habilitados += editor.RG_Origem->ItemEnabled(i) ? u'1' : u'0';
        // One digit for each item, in order: only position 3 is on.
        EXPECT_EQ(habilitados, QStringLiteral("0001000"));
        // The test works the real radio buttons, so that their enabled state counts; the buttons
        // are used by index as the items at the same positions.
        const auto botoes = editor.RG_Origem->editor()->findChildren<QRadioButton *>();
        botoes[0]->click(); // disabled: nothing happens
        EXPECT_EQ(lista->Q_TituloPagar->FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("P"));
        botoes[3]->click();
        // The pick reaches the query's field at once, before any save, going from "P" to "D".
        EXPECT_EQ(lista->Q_TituloPagar->FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("D"));
        kf::ui::app().Dispatch(nullptr, [&] { editor.B_Grava->Click(); });
    });
    kf::ui::app().Dispatch(nullptr, [&] { lista->B_Altera->Click(); });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    // The origin is read from the table, which shows that the pick was written with the title and
    // did not stay in the query.
    EXPECT_EQ(valor(QStringLiteral("SELECT ORIGEM FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3771"))
                  .toString(),
              QStringLiteral("D"));
}

} // namespace
} // namespace kf::payables::testing
