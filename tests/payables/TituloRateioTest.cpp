// A title's cost split: who may touch it, the save rules of a cost row on each chart of accounts, the
// insert defaults and the delete warning, the split check, the regeneration of an invoice title's split
// (and the stored value given back when its save fails), the rate table and the list's record rule.

#include "tests/payables/SubregistroFixture.h"

#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/db/StatementLog.h"
#include "platform/rtl/Exceptions.h"

namespace kf::payables::testing {
namespace {

using kf::db::DataSetState;
using kf::ui::TMsgDlgType;

// --- who may touch the split -------------------------------------------------------------------------

TEST(PermiteAlterarDistribuicao, DecidesByRightsApprovalStateOriginAndAction) {
    // permite without a value stands for a user with no rights row, who must be refused just like
    // one whose right is 0. alterar works the other way round: on an approved title a missing row
    // lets the action through, while a right of 0 refuses it.
    struct Caso {
        const char *nome;
        std::optional<double> permite;
        double aprovacao;
        const char *situacao, *origem;
        std::optional<double> alterar; // ALTERAR_DISTRIBUICAO (nullopt: no row)
        int acao;
        const char *recusa; // nullptr: allowed
    };
    const char *sem = "Usuário não possui permissão para %1 a Distribuição Financeira !";
    const char *aprovados =
        "Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !";
    // The conditions build up from row to row: first the user's right, then approval in use, then
    // state A or V with an origin other than P, and last ALTERAR_DISTRIBUICAO. The first row has
    // approval 1, state A and alterar 1 and still expects the plain refusal, since the missing
    // right settles the matter before the approval counts.
    const Caso casos[] = {
        {"sem linha do usuário, incluir", std::nullopt, 1, "A", "D", 1, 0, sem},
        {"sem linha do usuário, alterar", std::nullopt, 0, "N", "D", 1, 1, sem},
        {"direito 0, excluir", 0.0, 0, "N", "D", 1, 2, sem},
        {"sem aprovação em uso", 1.0, 0, "A", "D", 0, 1, nullptr},
        {"aprovação em uso, pendente", 1.0, 1, "N", "D", 0, 1, nullptr},
        {"aprovado, origem P", 1.0, 1, "A", "P", 0, 2, nullptr},
        {"aprovado, alterar 0", 1.0, 1, "A", "D", 0, 0, aprovados},
        {"vistado, alterar vazio conta como 0", 1.0, 1, "V", "M", 0, 1, aprovados},
        {"vistado, alterar 1", 1.0, 1, "V", "D", 1, 2, nullptr},
        {"aprovado, sem linha para alterar", 1.0, 1, "A", "D", std::nullopt, 0, nullptr},
    };
    // Indexed by the action code: 0 adicionar, 1 alterar, 2 excluir. The verb takes the place of
    // %1 in the expected message, so a decision that mixed up the codes would fail on its text.
    const char *const acoes[] = {"adicionar", "alterar", "excluir"};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        DireitosDistribuicao d;
        d.PERMITE_EXCLUIR_DISTRIB_FIN = c.permite;
        d.APROVACAO_PAGAMENTO = c.aprovacao;
        d.SITUACAO_APROVACAO = QLatin1String(c.situacao);
        d.ORIGEM = QLatin1String(c.origem);
        bool lido = false;
        // The right is handed over as a callback and not as a value, which lets the lambda note in
        // lido whether the decision asked for it at all.
        d.ALTERAR_DISTRIBUICAO = [&] {
            lido = true;
            return c.alterar;
        };
        const auto r = RecusaDistribuicao(d, c.acao);
        if (c.recusa)
            EXPECT_EQ(r.value_or(QString()), QString::fromUtf8(c.recusa).arg(QLatin1String(acoes[c.acao])));
        else
            EXPECT_FALSE(r.has_value()) << r->toStdString();
        // The row's right on approved titles is read only when the decision gets there.
        const bool chega =
            c.permite.value_or(0) != 0 && c.aprovacao == 1 &&
            (QLatin1String(c.situacao) == QLatin1String("A") || QLatin1String(c.situacao) == QLatin1String("V")) &&
            QLatin1String(c.origem) != QLatin1String("P");
        // Checked in both directions: a needless read fails as well as a skipped one. For
        // "aprovado, origem P" chega is false because of the origin, so the right must not be read
        // even though the title is approved.
        EXPECT_EQ(lido, chega);
    }
}

// Holds the steps the cost row tests share: posta tries to post a new row, recusa checks a refusal
// and clears the row away, grava writes the posted rows. A refused posta leaves its row in Insert,
// so recusa or a Cancel has to follow before another row is begun.
class RateioTest : public SubregistroTest {
protected:
    // A new cost row posted through the save rules; true when it was posted.
    bool posta(const QVariant &empenho, const QVariant &objeto, double valor) {
        // Append already proposes the amount still to distribute in VALOR, so the case's own
        // amount is set after it and replaces that default.
        custo().Append();
        custo().FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho);
        custo().FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(objeto);
        custo().FieldByName(QStringLiteral("VALOR")).SetAsFloat(valor);
        // A save rule can stop the post with a message and leave the row in Insert, so the state
        // is checked besides the result of usuario.
        return usuario([&] { custo().Post(); }) && custo().State() == DataSetState::Browse;
    }
    // A fatal assertion inside a helper ends the helper and not the test that called it, so the
    // test goes on after a failed save and its next checks run on unsaved rows.
    void grava() {
        ASSERT_TRUE(usuario([&] {
            // ApplyUpdates sends the cached rows and CommitUpdates then clears them from the
            // cache. The other way round, the rows would be forgotten before they were sent.
            custo().ApplyUpdates();
            custo().CommitUpdates();
        })) << erros.join(u'|').toStdString();
    }
    // Fits a refused new row, since it expects the state Insert. The message is taken from the
    // last dialog recorded, so the call has to come right after the refused post, before another
    // dialog can appear.
    void recusa(const char *texto, TMsgDlgType tipo) {
        const auto &r = (*dialogs)->Records();
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r.back().text, QString::fromUtf8(texto));
        EXPECT_EQ(r.back().icon, icone(tipo));
        // The row stays as typed, nothing is written.
        EXPECT_EQ(custo().State(), DataSetState::Insert);
        // Without this the refused row would still be pending when the next one is appended.
        custo().Cancel();
    }
};

TEST_F(RateioTest, CostRowSaveRulesOutsideTheUnifiedChart) {
    struct Caso {
        const char *nome;
        QVariant empenho, objeto;
        bool metodoC;
        const char *recusa;
        TMsgDlgType tipo;
    };
    // A default QVariant holds no value, so setting it leaves the field null.
    const QVariant nenhum;
    // The fourth and fifth rows send the same pair. Normally the check of the cost object refuses
    // it; under METODO_C that check lets it pass and the later check of the pair refuses it, with
    // a different message.
    const Caso casos[] = {
        {"empenho desconhecido", 999, 11, false, "Empenho Inexistente ou não permitido para o usuário!",
         TMsgDlgType::mtWarning},
        {"empenho só de objeto de outro usuário", demo::kEmpenhoAlheio, demo::kObjetoProducao, false,
         "Empenho Inexistente ou não permitido para o usuário!", TMsgDlgType::mtWarning},
        {"objeto de outro usuário", demo::kEmpenhoDespesa, demo::kObjetoProducao, false,
         "Objeto Custo Inexistente ou não permitido para o usuário!", TMsgDlgType::mtWarning},
        {"objeto do usuário fora do empenho", demo::kEmpenhoNaoOperacional, demo::kObjetoComercial, false,
         "Objeto Custo Inexistente ou não permitido para o usuário!", TMsgDlgType::mtWarning},
        {"o mesmo par com METODO_C", demo::kEmpenhoNaoOperacional, demo::kObjetoComercial, true,
         "Empenho não cadastrado ou não permitido para o objeto de custo!", TMsgDlgType::mtWarning},
        {"sem objeto não forma par", demo::kEmpenhoDespesa, nenhum, false,
         "Empenho não cadastrado ou não permitido para o objeto de custo!", TMsgDlgType::mtWarning},
        {"grupo de receitas", demo::kEmpenhoReceita, demo::kObjetoAdministrativo, false,
         "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !",
         TMsgDlgType::mtError},
    };
    // One edit of the title serves the whole loop, because recusa cancels the cost row and leaves
    // the title alone.
    emEdicao(demo::kTituloRateioObrigatorio);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Set in each pass, whatever the case needs, so that the METODO_C of the fifth case does
        // not carry over to the two after it.
        exec(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET CALCULO_FATURAMENTO = :M"),
             {{QStringLiteral("M"), c.metodoC ? QStringLiteral("METODO_C") : QString()}});
        (*dialogs)->AnswerMessage(kf::ui::mrOk);
        EXPECT_FALSE(posta(c.empenho, c.objeto, 100));
        recusa(c.recusa, c.tipo);
        // Counted inside the loop, so that a refused row that was stored anyway is reported under
        // the name of its case.
        EXPECT_EQ(linhasCusto(demo::kTituloRateioObrigatorio), 0);
    }
    // A ledger code of the user's cost object saves.
    EXPECT_TRUE(posta(demo::kEmpenhoDespesa, demo::kObjetoAdministrativo, 600));
    // posta leaves the row among the cached updates, so the count below is taken after the write.
    grava();
    EXPECT_EQ(linhasCusto(demo::kTituloRateioObrigatorio), 1);
}

TEST_F(RateioTest, CostRowSaveRulesUnderTheUnifiedChart) {
    emEdicao(demo::kTituloRateioObrigatorio);
    // Switches the save rules of this form to the unified chart for the rest of the test. From
    // here on the first argument of posta, stored in CODIGO_EMPENHO, is an account of that chart
    // and no longer a ledger code.
    ed().F_Custo->plano_contas_unificado = 1;
    const QVariant nenhum;
    // One cost object: the account fills and keeps it.
    ASSERT_TRUE(posta(demo::kContaUmObjeto, nenhum, 100)) << erros.join(u'|').toStdString();
    EXPECT_EQ(custo().FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsInteger(), demo::kObjetoAdministrativo);
    EXPECT_FALSE(ed().F_Custo->b_objeto->Enabled());
    // Without cost centre: the object goes.
    ASSERT_TRUE(posta(demo::kContaSemCentro, demo::kObjetoAdministrativo, 100)) << erros.join(u'|').toStdString();
    EXPECT_TRUE(custo().FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull());
    // Two cost objects: one of them is taken, another user's is not.
    ASSERT_TRUE(posta(demo::kContaDoisObjetos, demo::kObjetoComercial, 100)) << erros.join(u'|').toStdString();
    // The three accepted rows were posted to the cache one by one and go out together here. The
    // resulting 3 is the count that the refusals below must leave unchanged.
    grava();
    EXPECT_EQ(linhasCusto(demo::kTituloRateioObrigatorio), 3);

    struct Caso {
        const char *nome;
        QVariant empenho, objeto;
        const char *recusa;
        TMsgDlgType tipo;
    };
    // In the first row the object exists but belongs to another user, so the account cannot take
    // it. In the second no object is given, and the refusal is about the account itself, because
    // it has a child account.
    const Caso casos[] = {
        {"objeto de outro usuário numa conta de dois objetos", demo::kContaDoisObjetos, demo::kObjetoProducao,
         "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano "
         "de Contas Unificado, aba Objeto Custo!",
         TMsgDlgType::mtWarning},
        {"conta com conta filha", demo::kContaComFilha, nenhum,
         "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de "
         "Contas! ",
         TMsgDlgType::mtError},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        (*dialogs)->AnswerMessage(kf::ui::mrOk);
        EXPECT_FALSE(posta(c.empenho, c.objeto, 50));
        recusa(c.recusa, c.tipo);
    }
    // The same three rows as before the loop: recusa cancelled both refused ones.
    EXPECT_EQ(linhasCusto(demo::kTituloRateioObrigatorio), 3);
}

TEST_F(RateioTest, MinimumDuePeriodOfTheCostRow) {
    // Read once, so that the emission, due and settlement dates of the cases share one base day.
    const rtl::TDateTime hoje = rtl::Date();
    struct Caso {
        const char *nome;
        int empenho, objeto;
        int dias; // emission to due date
        // liquidado fills DATA_BAIXA, semParametros moves the title to company location 99, and
        // liberado stores a release for the case's due date.
        bool liquidado, semParametros, liberado;
        const char *recusa; // nullptr: saved
    };
    // Two minimums are in play: 10 days from kEmpenhoDespesa and 3 from the company. A settled
    // title drops the company's 3, so 2 days pass with kEmpenhoNaoOperacional, yet the 10 of the
    // ledger code still stop 5 days. Without parameters for the location the period counts as 0
    // days, so even a due date 70 days ahead falls short of 10.
    const Caso casos[] = {
        {"10 dias do empenho contra 5", demo::kEmpenhoDespesa, 11, 5, false, false, false,
         "O prazo de vencimento deve ser maior que 10 dias!"},
        {"liberado pelo host", demo::kEmpenhoDespesa, 11, 5, false, false, true, nullptr},
        {"10 dias contra 12", demo::kEmpenhoDespesa, 11, 12, false, false, false, nullptr},
        {"empresa pede 3, 2 dias", demo::kEmpenhoNaoOperacional, 11, 2, false, false, false,
         "O prazo de vencimento deve ser maior que 3 dias!"},
        {"liquidado: só o do empenho", demo::kEmpenhoNaoOperacional, 11, 2, true, false, false, nullptr},
        {"liquidado, o do empenho vale", demo::kEmpenhoDespesa, 11, 5, true, false, false,
         "O prazo de vencimento deve ser maior que 10 dias!"},
        {"sem parâmetros do local: dias 0", demo::kEmpenhoDespesa, 11, 70, false, true, false,
         "O prazo de vencimento deve ser maior que 10 dias!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The title is edited afresh in each pass, as the dates, settlement and location below are
        // set on the pending record and thrown away at the end of the pass.
        emEdicao(demo::kTituloRateioObrigatorio);
        campo("DATA_EMISSAO").SetAsDateTime(hoje);
        campo("DATA_VENCIMENTO").SetAsDateTime(hoje + c.dias);
        campo("DATA_BAIXA").SetValue(c.liquidado ? QVariant(hoje) : QVariant());
        campo("CODIGO_EMPRESA_LOCAL").SetAsFloat(c.semParametros ? 99 : 1);
        // The release stored for the second case would otherwise remain for the cases after it,
        // and the last but one has the same 5 days and must be refused.
        exec(QStringLiteral("DELETE FROM KOVRA_FIN.LIBERACAO_VENCIMENTO"));
        // The release names title R-4701 and the case's due date, five days ahead. Apart from it
        // the case equals the first one, so it alone explains why the 10-day rule no longer stops
        // the row.
        if (c.liberado)
            exec(QStringLiteral(
                     "INSERT INTO KOVRA_FIN.LIBERACAO_VENCIMENTO (CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO,"
                     " USUARIO_LIBERADO, DATA_VENCIMENTO) VALUES (1, 10, 'R-4701', 'KOVRA', :D)"),
                 {{QStringLiteral("D"), hoje + c.dias}});
        // Scripted just for the refusals, so that no unused answer is left for a dialog of a later
        // case.
        if (c.recusa) (*dialogs)->AnswerMessage(kf::ui::mrOk);
        const bool postou = posta(c.empenho, c.objeto, 10);
        if (c.recusa) {
            EXPECT_FALSE(postou);
            recusa(c.recusa, TMsgDlgType::mtInformation);
        } else {
            EXPECT_TRUE(postou) << erros.join(u'|').toStdString();
            // The accepted row is dropped from the cache instead of written, so the next case
            // starts without it.
            custo().CancelUpdates();
        }
        titulo().Cancel();
    }
}

TEST_F(RateioTest, AnInvoiceWithItsOwnSplitLocksLedgerCodesAndCostObjects) {
    emEdicao(demo::kTituloNotaCusto);
    // emEdicao makes the invoice's title current; cancelling takes it out of edit, so the
    // generation below has no pending title to save first.
    titulo().Cancel();
    ed().GeraCustoTituloPagar(); // the invoice's split: 600 and 200
    // Fatal, because the edit and delete steps below need these two rows.
    ASSERT_EQ(custo().RecordCount(), 2);
    titulo().Edit();
    // A new row is refused.
    (*dialogs)->AnswerMessage(kf::ui::mrOk);
    // This pair of ledger code and cost object saves on a title without an invoice, so the refusal
    // here comes from the invoice rule and not from the pair.
    EXPECT_FALSE(posta(demo::kEmpenhoDespesa, demo::kObjetoAdministrativo, 1));
    recusa("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, "
           "é necessário ajustar a Distribuição Financeira da Nota!",
           TMsgDlgType::mtError);
    // The amount and the remark may change, the ledger code may not.
    custo().First();
    custo().Edit();
    custo().FieldByName(QStringLiteral("VALOR")).SetAsFloat(550);
    custo().FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("ajuste"));
    EXPECT_TRUE(usuario([&] { custo().Post(); })) << erros.join(u'|').toStdString();
    custo().Edit();
    custo().FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(demo::kEmpenhoNaoOperacional);
    (*dialogs)->AnswerMessage(kf::ui::mrOk);
    // The return value is left aside: the row still being in Edit is what shows the refusal.
    // recusa would not fit, as it expects a new row in Insert.
    usuario([&] { custo().Post(); });
    EXPECT_EQ(custo().State(), DataSetState::Edit);
    // Gives the row its former ledger code back, so that the deletion below is tried on an
    // unchanged row.
    custo().Cancel();
    // Nor is a row deleted.
    (*dialogs)->AnswerMessage(kf::ui::mrOk);
    usuario([&] { custo().Delete(); });
    EXPECT_EQ(custo().RecordCount(), 2);
}

TEST_F(RateioTest, InsertDefaultsAndTheDeleteWarning) {
    emEdicao(demo::kTituloRateioObrigatorio);
    custo().Append();
    // With no rows yet, the whole value of the title is proposed.
    EXPECT_DOUBLE_EQ(custo().FieldByName(QStringLiteral("VALOR")).AsFloat(), 1000);
    custo().FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(demo::kEmpenhoDespesa);
    custo().FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsFloat(demo::kObjetoAdministrativo);
    custo().FieldByName(QStringLiteral("VALOR")).SetAsFloat(600);
    ASSERT_TRUE(usuario([&] { custo().Post(); }));
    grava();
    custo().Append();
    // The proposal is the title's value less the rows already there: 1000 - 600 = 400.
    EXPECT_DOUBLE_EQ(custo().FieldByName(QStringLiteral("VALOR")).AsFloat(), 400);
    custo().Cancel();
    // Read after the Cancel: the 400 proposed on the dropped row must not count as distributed, or
    // the label would show 0,00.
    EXPECT_EQ(ed().Label_ADistribuir_Valor->Caption(), QStringLiteral("400,00"));

    // Deleting the last row warns that the whole value is still to distribute.
    ed().ReabreCusto();
    (*dialogs)->AnswerMessage(kf::ui::mrYes, QStringLiteral("Deseja excluir registro?"));
    (*dialogs)->AnswerMessage(kf::ui::mrOk,
                              QString::fromUtf8("Atenção! Faltam 1000 a serem distribuídos na apuração dos custos!!!"));
    // One click brings two dialogs, the question and then the warning, so both answers are queued
    // beforehand. The 600 of the deleted row joins the 400 still open, and the message shows the
    // 1000 plain while the label shows 1.000,00.
    ASSERT_TRUE(usuario([&] { ed().b_exclui->Click(); })) << erros.join(u'|').toStdString();
    EXPECT_EQ(linhasCusto(demo::kTituloRateioObrigatorio), 0);
    EXPECT_EQ(ed().Label_ADistribuir_Valor->Caption(), QStringLiteral("1.000,00"));
}

// The delete warning compares and shows what is left to distribute to the cent, as the tab's
// "A Distribuir" does: three rows of 33,30 on a title of 99,90 leave nothing, however the engine sums them.
TEST_F(RateioTest, TheDeleteWarningCountsWhatIsLeftToTheCent) {
    struct Caso {
        const char *nome;
        double titulo, linha;
        const char *aviso; // nullptr: none
        const char *aDistribuir;
    };
    // The second case keeps the rounding honest: 3 x 33,33 = 99,99, so a single cent is really
    // missing and must still be reported, while the tiny binary remainder of the first case must
    // not.
    const Caso casos[] = {
        {"99,90 in three rows of 33,30: nothing left", 99.9, 33.3, nullptr, "0,00"},
        {"100,00 in three rows of 33,33: 0,01 left", 100, 33.33,
         "Atenção! Faltam 0,01 a serem distribuídos na apuração dos custos!!!", "0,01"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The ids 91 to 94 are inserted again in each pass, so the rows of the pass before have to
        // go first.
        exec(QStringLiteral("DELETE FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4701"));
        exec(QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR SET VALOR = :V WHERE SEQUENCIAL_TITULO_PAGAR = 4701"),
             {{QStringLiteral("V"), c.titulo}});
        for (int id : {91, 92, 93})
            exec(QStringLiteral("INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR,"
                                " SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR) VALUES (:I, 4701, 901, :V)"),
                 {{QStringLiteral("I"), id}, {QStringLiteral("V"), c.linha}});
        // This extra row of 5 is the one deleted below. The warning counts what remains after the
        // deletion, so it rests on the three equal rows alone: 100 - 99,99 = 0,01.
        exec(QStringLiteral("INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
                            " CODIGO_EMPENHO, VALOR) VALUES (94, 4701, 901, 5)"));
        // The rows and VALOR were changed by direct SQL, behind the open dataset. An edit left
        // from the pass before is dropped here, so that it cannot keep the old value alive.
        if (titulo().State() != DataSetState::Browse) titulo().Cancel();
        todos();
        emEdicao(demo::kTituloRateioObrigatorio);
        // The button deletes the current cost row, so the cursor must stand on 94. Deleting one of
        // the three others would leave 5 in the sum and a different remainder.
        ASSERT_TRUE(custo().Locate(QStringLiteral("ID_CUSTO_TITULO_PAGAR"), 94));
        (*dialogs)->ClearRecords();
        (*dialogs)->AnswerMessage(kf::ui::mrYes, QStringLiteral("Deseja excluir registro?"));
        if (c.aviso) (*dialogs)->AnswerMessage(kf::ui::mrOk, QString::fromUtf8(c.aviso));
        ASSERT_TRUE(usuario([&] { ed().b_exclui->Click(); })) << erros.join(u'|').toStdString();
        EXPECT_EQ(linhasCusto(demo::kTituloRateioObrigatorio), 3);
        // Two records mean question and warning, one means the question alone. In the first case
        // this count is the proof that no warning came up.
        EXPECT_EQ((*dialogs)->Records().size(), c.aviso ? 2u : 1u);
        EXPECT_EQ(ed().Label_ADistribuir_Valor->Caption(), QString::fromLatin1(c.aDistribuir));
    }
}

// "E&xclui" on a title without cost rows asks nothing and raises nothing.
TEST_F(RateioTest, DeletingFromAnEmptySplitDoesNothing) {
    emEdicao(demo::kTituloRateioObrigatorio);
    // With a row present the click would ask its question, so the empty split is made sure of
    // first.
    ASSERT_TRUE(custo().IsEmpty());
    (*dialogs)->ClearRecords();
    EXPECT_TRUE(usuario([&] { ed().b_exclui->Click(); }));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'|').toStdString();
    EXPECT_TRUE((*dialogs)->Records().empty());
    // The title's own edit must survive the click, neither posted nor cancelled.
    EXPECT_EQ(titulo().State(), DataSetState::Edit);
}

TEST_F(RateioTest, TheSplitCheckComparesTheFormattedTexts) {
    // Together with the row of 399.99 below this makes 999,99 against a title of 1000, one cent
    // short, which is the smallest gap two-decimal texts can show.
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
        " VALOR) VALUES (91, 4701, 901, 600)"));
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,"
        " VALOR) VALUES (92, 4701, 901, 399.99)"));
    emEdicao(demo::kTituloRateioObrigatorio);
    // The title is out of edit from here, so the Edit state found after the failed check is the
    // work of Verifica_Rateio itself.
    titulo().Cancel();
    (*dialogs)->AnswerMessage(kf::ui::mrOk);
    EXPECT_FALSE(ed().Verifica_Rateio());
    ASSERT_FALSE((*dialogs)->Records().empty());
    EXPECT_EQ(
        (*dialogs)->Records().back().text,
        QString::fromUtf8("O total do rateio custo ( 999,99 ) não confere com o \nvalor do título ( 1.000,00 ) !"));
    EXPECT_EQ((*dialogs)->Records().back().icon, icone(TMsgDlgType::mtError));
    EXPECT_EQ(titulo().State(), DataSetState::Edit);

    // A value of 0 is never checked; a kind without the flag passes.
    campo("VALOR").SetAsFloat(0);
    // The cost rows still add up to 999,99, so it is the zero value that lets the title pass.
    EXPECT_TRUE(ed().Verifica_Rateio());
    // Brings the stored 1000 back, so the last check meets the same mismatch as the first one and
    // passes because of the changed flag alone.
    titulo().Cancel();
    exec(QStringLiteral(
        "UPDATE KOVRA_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 0 WHERE CODIGO_ESPECIE = 'RAT'"));
    EXPECT_TRUE(ed().Verifica_Rateio());
}

TEST_F(RateioTest, RegenerationOfAnInvoiceTitlesSplitByItsConditions) {
    struct Caso {
        const char *nome;
        int titulo;
        const char *desde; // DATA_SISTEMA_CUSTO_NE, relative to today
        bool jaGerado;
        bool roda;
    };
    // Each of the first four rows fails one condition: an invoice, a system date not later than
    // the emission, a system date at all, and a split that is missing or out of step with the
    // value. The fifth meets them, so it is the one that runs the block.
    const Caso casos[] = {
        {"sem nota", demo::kTituloRateioObrigatorio, "TRUNC(SYSDATE) - 30", false, false},
        {"data do sistema depois da emissão", demo::kTituloNotaCusto, "TRUNC(SYSDATE)", false, false},
        {"sem data do sistema", demo::kTituloNotaCusto, "NULL", false, false},
        {"rateio presente e valor igual", demo::kTituloNotaCusto, "TRUNC(SYSDATE) - 30", true, false},
        {"rateio vazio", demo::kTituloNotaCusto, "TRUNC(SYSDATE) - 30", false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Without this the row stored for the fourth case would still be there in the fifth, which
        // needs an empty split.
        exec(QStringLiteral("DELETE FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4702"));
        // The date goes into the statement as text because the cases hold SQL expressions such as
        // TRUNC(SYSDATE) - 30 or NULL; bound as a parameter they would arrive as plain strings.
        exec(QStringLiteral("UPDATE KOVRA.CONFIG_KOVRA SET DATA_SISTEMA_CUSTO_NE = %1").arg(QLatin1String(c.desde)));
        // A single row of 800 equals the title's value, so neither an empty split nor a changed
        // value calls for the block.
        if (c.jaGerado)
            exec(QStringLiteral(
                "INSERT INTO KOVRA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
                " CODIGO_EMPENHO, VALOR) VALUES (93, 4702, 901, 800)"));
        emEdicao(c.titulo);
        titulo().Cancel();
        // Opened after the preparing statements, so that the log holds what the call itself sends.
        kf::db::StatementLogScope escopo;
        ed().GeraCustoTituloPagar();
        QList<kf::db::LoggedStatement> blocos;
        for (const auto &s : escopo.log().Entries())
            if (s.sql.contains(QLatin1String("GERA_CUSTO_TITULO_PAGAR"))) blocos << s;
        // Fatal, since blocos[0] is read below and would not exist if the block had not been sent.
        ASSERT_EQ(blocos.size(), c.roda ? 1 : 0);
        if (!c.roda) continue;
        // Compared as a whole, including the order of the binds and the COMMIT. The block commits
        // on its own, so the generated rows are permanent without a commit from the program.
        EXPECT_EQ(blocos[0].sql,
                  QStringLiteral("BEGIN \nKOVRA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR("
                                 ":SEQUENCIAL_NOTA_ENTRADA,:SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO); \n"
                                 "COMMIT; \nEND; \n"));
        EXPECT_EQ(blocos[0].Param(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).toInt(), demo::kNotaCusto);
        EXPECT_EQ(blocos[0].Param(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toInt(), demo::kTituloNotaCusto);
        // The due date bound is the one shown in the date editor; both sides are compared as day
        // numbers.
        EXPECT_DOUBLE_EQ(blocos[0].Param(QStringLiteral("DATA_VENCIMENTO")).toDouble(), ed().DBDateEdit3->Date());
        // The stand-in's rows: the invoice's 600 and 200 scaled to the title's 800.
        EXPECT_EQ(custo().RecordCount(), 2);
    }
}

TEST_F(RateioTest, ARefusedSaveAfterAValueChangeGivesTheStoredValueBack) {
    emEdicao(demo::kTituloNotaCusto);
    // The stored value is 800. A differing value on a title in edit makes GeraCustoTituloPagar
    // save the title before it generates, and that save is what fails here.
    campo("VALOR").SetAsFloat(900);
    campo("DESCONTO").SetAsFloat(5); // a discount without its date: the title's save refuses it
    campo("DATA_DESCONTO").Clear();
    (*dialogs)->AnswerMessage(kf::ui::mrOk);
    // EAbort is the silent exception: the user has already seen the message, and the exception
    // just ends the operation.
    EXPECT_THROW(ed().GeraCustoTituloPagar(), kf::rtl::EAbort);
    // Read from the table and not from the dataset, where the typed 900 could still stand.
    EXPECT_DOUBLE_EQ(
        valor(QStringLiteral("SELECT VALOR FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4702"))
            .toDouble(),
        800);
    // The abort comes before the generating block, so no split is built for a value that was not
    // saved.
    EXPECT_EQ(linhasCusto(demo::kTituloNotaCusto), 0);
}

TEST_F(RateioTest, TheRateTableAppliesAfterItsQuestion) {
    emEdicao(demo::kTituloRateioObrigatorio);
    // An empty edit does nothing (the title is saved first, as it is in edit and unsettled).
    kf::db::StatementLogScope escopo;
    usuario([&] { ed().SpeedButton5->Click(); });
    EXPECT_EQ(linhasCusto(demo::kTituloRateioObrigatorio), 0);
    // No does nothing; the question names the table.
    ed().Edit2->SetText(QStringLiteral("1"));
    (*dialogs)->AnswerMessage(
        kf::ui::mrNo,
        QString::fromUtf8("Deseja incluir a Distribuição Financeira com base na Tabela RATEIO ADMINISTRATIVO?"));
    usuario([&] { ed().SpeedButton5->Click(); });
    EXPECT_EQ(linhasCusto(demo::kTituloRateioObrigatorio), 0);
    // Yes runs the block with both values bound: 50 %, 33.3333 % and the rest of 1.000,00.
    (*dialogs)->AnswerMessage(kf::ui::mrYes);
    // Clears what the two earlier clicks logged, so that the block found below belongs to this
    // one.
    escopo.log().Clear();
    ASSERT_TRUE(usuario([&] { ed().SpeedButton5->Click(); })) << erros.join(u'|').toStdString();
    // The checks in the loop run just when the block is found. Without this flag the test would
    // pass unnoticed if no block were sent.
    bool bloco = false;
    for (const auto &s : escopo.log().Entries())
        if (s.sql.contains(QLatin1String("incluir_custo_titulo_pagar"))) {
            bloco = true;
            EXPECT_EQ(s.Param(QStringLiteral("p_id_tabela_rateio")).toInt(), 1);
            EXPECT_EQ(s.Param(QStringLiteral("p_sequencial_titulo_pagar")).toInt(), demo::kTituloRateioObrigatorio);
        }
    EXPECT_TRUE(bloco);
    ASSERT_EQ(custo().RecordCount(), 3);
    QList<double> valores;
    for (custo().First(); !custo().Eof(); custo().Next())
        valores << custo().FieldByName(QStringLiteral("VALOR")).AsFloat();
    // The order of the rows does not matter here, so the amounts are sorted. 50 % of 1000 is 500,
    // 33.3333 % gives 333.333 and rounds to 333,33, and the last row takes the rest, 1000 - 500 -
    // 333,33 = 166,67, which keeps the sum at the title's value.
    std::sort(valores.begin(), valores.end());
    EXPECT_EQ(valores, (QList<double>{166.67, 333.33, 500}));

    // A non-numeric id runs no block.
    ed().Edit2->SetText(QStringLiteral("1a"));
    escopo.log().Clear();
    // Here the click itself fails, and the cleared log shows that it did so before the block was
    // sent.
    EXPECT_FALSE(usuario([&] { ed().SpeedButton5->Click(); }));
    for (const auto &s : escopo.log().Entries())
        EXPECT_FALSE(s.sql.contains(QLatin1String("incluir_custo_titulo_pagar")));
    // This error was expected, so it is taken out of the collected ones.
    erros.clear();
}

TEST_F(RateioTest, TheListsFutureDueRuleHoldsOnlyATitleWithCostRows) {
    // The limit is 30 days and both cases use 40, so the due date alone would refuse both; what
    // sets them apart is whether the title has cost rows.
    exec(QStringLiteral("UPDATE KOVRA_FIN.PARAMETROS SET DIAS_VENCIMENTO_FUTURO_PAGAR = 30 WHERE CODIGO_EMPRESA = 1"));
    struct Caso {
        const char *nome;
        int titulo;
        bool recusa;
    };
    const Caso casos[] = {{"com rateio", demo::kTituloPrazoMinimo, true},
                          {"sem rateio", demo::kTituloRateioObrigatorio, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        emEdicao(c.titulo);
        campo("DATA_VENCIMENTO").SetAsDateTime(campo("DATA_EMISSAO").AsDateTime() + 40);
        // Moved together with the due date, so that the two dates agree in both cases.
        campo("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(campo("DATA_EMISSAO").AsDateTime() + 40);
        (*dialogs)->ClearRecords();
        if (c.recusa) (*dialogs)->AnswerMessage(kf::ui::mrOk, QStringLiteral("Data vencimento maior que 30 dias!"));
        usuario([&] { titulo().Post(); });
        // A refused Post leaves the record in Edit, an accepted one returns it to Browse.
        EXPECT_EQ(titulo().State(), c.recusa ? DataSetState::Edit : DataSetState::Browse);
        if (titulo().State() == DataSetState::Edit) titulo().Cancel();
        // Cancel does not reach a record already posted to the cache, so the accepted change is
        // dropped here and the new due date is not written.
        titulo().CancelUpdates();
    }
}

} // namespace
} // namespace kf::payables::testing
