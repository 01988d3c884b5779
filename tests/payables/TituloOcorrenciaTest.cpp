// A title's occurrences: the complement by the occurrence type, the save and delete rules, the
// database's title update by a prorogation and the editor's reload of the title after it.

#include "tests/payables/SubregistroFixture.h"

#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/db/StatementLog.h"
#include "platform/rtl/Exceptions.h"

namespace kf::payables::testing {
namespace {

using kf::db::DataSetState;
using kf::ui::TMsgDlgType;
using Cor = ComplementoOcorrencia::Cor;

// Checks a title's occurrences from the field rules to the stored title. A table drives the plain
// function that sets up the complement. The other tests work through the editor: posta and grava
// enter and store an occurrence, guarda writes one straight to the table, and exclui presses the
// delete button with its dialog answers queued beforehand. Prorogations change the stored due date
// in the database, so the tests compare the table with what the editor shows after its reload.
// Several deletions run on one title, and their order matters because each one changes what the
// next may do.
TEST(ComplementoOcorrencia, FollowsTheTypesComplementKindAndField) {
    struct Caso {
        const char *nome;
        bool com;
        const char *tipo, *campo;
        std::optional<QString> mascara, texto, complemento;
        bool habilitado;
        Cor cor;
    };
    // An empty optional means that the property is left as it is. The empty mask in the text cases
    // is different: it is a value, and it replaces the mask of an earlier type.
    const std::optional<QString> mantem;
    // For a text complement the field code picks the content: U gives the title number R-4701, R
    // the bank number BCO-4701, and G a fixed dot in a disabled edit. Without a code the user
    // types freely.
    const Caso casos[] = {
        {"data", true, "D", "", QStringLiteral("!99/99/0000;0;"), mantem, mantem, true, Cor::Window},
        {"texto com o número do título", true, "C", "U", QString(), QStringLiteral("R-4701"), mantem, true,
         Cor::Window},
        {"texto com o número no banco", true, "C", "R", QString(), QStringLiteral("BCO-4701"), mantem, true,
         Cor::Window},
        {"texto fixo", true, "C", "G", QString(), QStringLiteral("."), mantem, false, Cor::BtnFace},
        {"texto livre", true, "C", "", QString(), mantem, mantem, true, Cor::Window},
        {"valor fixo", true, "V", "", mantem, mantem, QStringLiteral("."), false, Cor::Window},
        {"sem complemento", false, "", "", mantem, mantem, QStringLiteral("."), false, Cor::Menu},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const ComplementoOcorrencia r = ComplementoDoTipo(c.com, QLatin1String(c.tipo), QLatin1String(c.campo),
                                                          QStringLiteral("R-4701"), QStringLiteral("BCO-4701"));
        EXPECT_EQ(r.mascara, c.mascara);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.complemento, c.complemento);
        EXPECT_EQ(r.habilitado, c.habilitado);
        EXPECT_EQ(r.cor, c.cor);
    }
}

class OcorrenciaTest : public SubregistroTest {
protected:
    // A new occurrence typed and posted; true when it was posted.
    bool posta(int tipo, const QString &complemento) {
        ocorrencias().Append();
        ocorrencias().FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsFloat(tipo);
        ocorrencias().FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(complemento);
        // The state is checked besides the call's answer, because a refused post leaves the
        // dataset in Insert.
        return usuario([&] { ocorrencias().Post(); }) && ocorrencias().State() == DataSetState::Browse;
    }
    // Separate from posta so that a test can look at the posted row before it is written. A failed
    // ASSERT here ends only this helper, and the calling test goes on.
    void grava() {
        ASSERT_TRUE(usuario([&] {
            ocorrencias().ApplyUpdates();
            ocorrencias().CommitUpdates();
        })) << erros.join(u'|').toStdString();
    }
    // A stored occurrence of the demo title, created that many days ago.
    void guarda(int id, int tipo, const QString &complemento, double diasAtras, const QString &observacao = QString()) {
        exec(QStringLiteral(
                 "INSERT INTO KOVRA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, SEQUENCIAL_TITULO_PAGAR,"
                 " ID_OCORRENCIA_PAGAR, COMPLEMENTO, DATA, USUARIO, OBSERVACAO, DATA_CRIACAO) VALUES (:ID, 4703,"
                 " :TIPO, :C, TRUNC(SYSDATE), 'KOVRA', :OBS, SYSDATE - :DIAS)"),
             {{QStringLiteral("ID"), id},
              {QStringLiteral("TIPO"), tipo},
              {QStringLiteral("C"), complemento},
              {QStringLiteral("OBS"), observacao},
              {QStringLiteral("DIAS"), diasAtras}});
    }
    // Makes the stored occurrence current and presses "Exclui": Yes to the confirmation when it is asked
    // (confirma), then OK to the refusal when one is expected.
    void exclui(int id, bool confirma, bool recusa = false) {
        // Rows added by guarda went straight to the table, so the dataset is reopened before the
        // search for one.
        ed().ReabreOcorrencias();
        ASSERT_TRUE(ocorrencias().Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), id)) << id;
        // Answers are queued in the order in which the dialogs appear, and before the click, which
        // shows them while it runs.
        if (confirma) (*dialogs)->AnswerMessage(kf::ui::mrYes, QStringLiteral("Deseja excluir registro?"));
        if (recusa) (*dialogs)->AnswerMessage(kf::ui::mrOk);
        usuario([&] { ed().b_ExcluiOcorrencia->Click(); });
    }
    // Asks the table and not the editor's dataset, so a row removed only on screen still counts as
    // existing.
    bool existe(int id) {
        return valor(QStringLiteral(
                         "SELECT COUNT(*) FROM KOVRA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = :I"),
                     {{QStringLiteral("I"), id}})
                   .toInt() == 1;
    }
    // Day 0 of a TDateTime is 30 December 1899, and the cast drops the time of day. For example,
    // 46447 becomes 1 March 2027, written "01032027".
    static QString ddmmyyyy(rtl::TDateTime dia) {
        return QDate(1899, 12, 30).addDays(qint64(dia)).toString(QStringLiteral("ddMMyyyy"));
    }
    // Gives an empty text when no dialog was shown, since back() needs at least one record.
    QString ultimaMensagem() { return (*dialogs)->Records().empty() ? QString() : (*dialogs)->Records().back().text; }
};

// Follows one prorogation from the typed complement to the title's new due date.
TEST_F(OcorrenciaTest, ADateComplementKeepsItsLeadingZeroAndTheDefaults) {
    emEdicao(demo::kTituloRateioObrigatorio);
    // The complement has to travel as text: read as a number, 01032027 would lose its first digit
    // and no longer fit the ddmmyyyy form.
    ASSERT_TRUE(posta(demo::kOcorrenciaProrrogacao, QStringLiteral("01032027"))) << erros.join(u'|').toStdString();
    // The test sets neither the user, the date nor the key, so these three checks show what was
    // filled in by the time the row was posted.
    EXPECT_EQ(ocorrencias().FieldByName(QStringLiteral("USUARIO")).AsString(), QStringLiteral("KOVRA"));
    EXPECT_DOUBLE_EQ(ocorrencias().FieldByName(QStringLiteral("DATA")).AsFloat(), rtl::Date());
    EXPECT_GE(ocorrencias().FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).AsInteger(), 1000);
    grava();
    EXPECT_EQ(valor(QStringLiteral(
                        "SELECT COMPLEMENTO FROM KOVRA_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = 4701"))
                  .toString(),
              QStringLiteral("01032027"));
    // The host's trigger moved the stored due date to 1 March 2027.
    EXPECT_DOUBLE_EQ(vencimentoGuardado(demo::kTituloRateioObrigatorio), QDate(1899, 12, 30).daysTo(QDate(2027, 3, 1)));
}

// Each refusal must show its own text and icon, keep the row in Insert and store nothing.
TEST_F(OcorrenciaTest, SaveRulesRefuseATypeOfNoPermissionAndAnEmptyComplement) {
    emEdicao(demo::kTituloRateioObrigatorio);
    struct Caso {
        const char *nome;
        int tipo;
        const char *complemento, *recusa;
        TMsgDlgType dialogo;
    };
    // The first case has a complement, so only the type can be the cause of its refusal; the
    // second has an empty complement, so the other rule answers.
    const Caso casos[] = {
        {"tipo recusado ao usuário", demo::kOcorrenciaJuridico, ".",
         "Operação não permitida! Usuário: \"KOVRA\", não tem permissão na oocorrencia a pagar: \"BLOQUEIO JURIDICO\".  "
         "Por favor, verifique!",
         TMsgDlgType::mtError},
        {"sem complemento", demo::kOcorrenciaNumero, "", "Por Favor informe o Complemento!", TMsgDlgType::mtWarning},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        (*dialogs)->AnswerMessage(kf::ui::mrOk);
        EXPECT_FALSE(posta(c.tipo, QString::fromUtf8(c.complemento)));
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.recusa));
        EXPECT_EQ((*dialogs)->Records().back().icon, icone(c.dialogo));
        EXPECT_EQ(ocorrencias().State(), DataSetState::Insert);
        // The refused row is still being inserted; it is cancelled so that the next case starts
        // with a new one.
        ocorrencias().Cancel();
    }
    EXPECT_EQ(linhasOcorrencia(demo::kTituloRateioObrigatorio), 0);
}

// Tries the delete rules one by one and checks after each refusal that the row is still in the
// table.
TEST_F(OcorrenciaTest, DeleteRulesRefuseWithoutDeletingAnything) {
    guarda(91, demo::kOcorrenciaJuridico, QStringLiteral("."), 1);
    guarda(92, demo::kOcorrenciaContato, QStringLiteral("."), 1, QStringLiteral("(CVF) vencimento em dias fixos"));
    // Completes row 92 as one created by the fixed-days rule. guarda sets the observation but not
    // the entry note or the origin.
    exec(QStringLiteral("UPDATE KOVRA_FIN.HISTORICO_OCORRENCIA SET SEQUENCIAL_NOTA_ENTRADA = 4702, ORIGEM = 'A'"
                        " WHERE ID_HISTORICO_OCORRENCIA = 92"));
    emEdicao(demo::kTituloOcorrencias);
    struct Caso {
        const char *nome;
        int id;
        QVariant permite; // PERMITE_EXCLUIR_OCORRENCIA of the demo user
        bool pergunta;    // the dialog's confirmation comes before the refusal
        const char *recusa;
    };
    // The order of the rules can be read from the cases. The logistics row is refused for the
    // missing right when that is 0 or null, and for its origin only once the right is 1. The
    // fixed-days rule is the only one here that answers after the confirmation.
    const Caso casos[] = {
        {"direito 0", demo::kHistoricoLogistica, 0, false, "Usuário não possui permissão para excluir a Ocorrência !"},
        {"direito nulo", demo::kHistoricoLogistica, QVariant(), false,
         "Usuário não possui permissão para excluir a Ocorrência !"},
        {"tipo recusado ao usuário", 91, 1, false,
         "Operação não permitida! Usuário: \"KOVRA\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"},
        {"de uma ocorrência de logística", demo::kHistoricoLogistica, 1, false,
         "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (88). Por favor, efetue a exclusão pela "
         "tela de Ocorrência de Logística."},
        {"gerada pela regra de dias fixos", 92, 1, true,
         "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. Por "
         "favor verifique."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Set anew for each case, because the right belongs to the user's row and would otherwise
        // carry over from the case before.
        direitos("PERMITE_EXCLUIR_OCORRENCIA", c.permite);
        exclui(c.id, c.pergunta, true);
        EXPECT_EQ(ultimaMensagem(), QString::fromUtf8(c.recusa));
        EXPECT_TRUE(existe(c.id));
        // A deletion attempt can leave the title in Browse, and the next case expects it in edit.
        if (titulo().State() == DataSetState::Browse) titulo().Edit();
    }
    // Without a row for the user at all.
    exec(QStringLiteral("DELETE FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME = 'KOVRA'"));
    // The same row 92 asked for confirmation when the right was 1. Now no question is queued, so
    // the user's right is checked before the dialog. This comes last because it removes the user's
    // row.
    exclui(92, false, true);
    EXPECT_EQ(ultimaMensagem(), QString::fromUtf8("Usuário não possui permissão para excluir a Ocorrência !"));
    EXPECT_TRUE(existe(92));
}

// Stacks two prorogations and removes them. Each deletion must put back the due date that held
// before that occurrence, so only the newest may go.
TEST_F(OcorrenciaTest, TitleUpdatingOccurrencesGoLastInFirstOut) {
    const rtl::TDateTime hoje = rtl::Date();
    const double original = valor(QStringLiteral("SELECT DATA_VENCIMENTO_ORIGINAL FROM KOVRA_FIN.TITULO_PAGAR"
                                                 " WHERE SEQUENCIAL_TITULO_PAGAR = 4703"))
                                .toDouble();
    // The demo's prorogation (created 3 days ago) moved the due date to today + 72; a newer one to + 95.
    EXPECT_DOUBLE_EQ(vencimentoGuardado(demo::kTituloOcorrencias), hoje + 72);
    // Created one day ago against three for the demo's own prorogation, which makes 93 the newer
    // of the two.
    guarda(93, demo::kOcorrenciaProrrogacao, ddmmyyyy(hoje + 95), 1);
    EXPECT_DOUBLE_EQ(vencimentoGuardado(demo::kTituloOcorrencias), hoje + 95);
    emEdicao(demo::kTituloOcorrencias);

    // The question is answered with Yes and the refusal still follows, so the order rule runs
    // after the confirmation.
    exclui(demo::kHistoricoProrrogacao, true, true);
    EXPECT_EQ(ultimaMensagem(),
              QString::fromUtf8("Exclusão Não Permitida! As instruções que estão configuradas para atualizar "
                                "dados do titulo devem ser excluídas de acordo com a ordem de criação das "
                                "mesmas, a última criada deverá ser a primeira a ser excluída."));
    EXPECT_TRUE(existe(demo::kHistoricoProrrogacao));

    // The refused attempt may have left the title in Browse; the next deletion needs it in edit.
    if (titulo().State() == DataSetState::Browse) titulo().Edit();
    // Removing the newest takes the due date from today + 95 back to + 72, the date of the older
    // prorogation, and not straight to the original.
    exclui(93, true);
    EXPECT_FALSE(existe(93)) << erros.join(u'|').toStdString();
    // Reloaded: the editor shows what the database made of the title.
    EXPECT_DOUBLE_EQ(campo("DATA_VENCIMENTO").AsFloat(), hoje + 72);
    EXPECT_EQ(titulo().State(), DataSetState::Edit);

    // Refused a moment ago, the same row can go now that nothing newer stands on it, and the title
    // returns to its original due date.
    exclui(demo::kHistoricoProrrogacao, true);
    EXPECT_FALSE(existe(demo::kHistoricoProrrogacao)) << erros.join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(vencimentoGuardado(demo::kTituloOcorrencias), original);
    EXPECT_DOUBLE_EQ(campo("DATA_VENCIMENTO").AsFloat(), original);
}

// The reload must bring in the database's values without sending an update of its own, and it must
// put back the editor's update statement whether it succeeds or fails.
TEST_F(OcorrenciaTest, TheReloadReadsTheTitleWithoutWritingAnything) {
    const rtl::TDateTime hoje = rtl::Date();
    emEdicao(demo::kTituloOcorrencias);
    kf::db::UpdateSQL *upd = titulo().UpdateObject();
    ASSERT_NE(upd, nullptr);
    // Kept to compare with after both reloads, the one that works and the one that is refused.
    const QString modifica = upd->ModifySQL.Text();
    // Moves the due date in the database behind the open editor, so that only a real read can show
    // today + 120.
    guarda(94, demo::kOcorrenciaProrrogacao, ddmmyyyy(hoje + 120), 0.5);
    // Opened after guarda has run, so the log holds the statements of the reload and not those of
    // the setup.
    kf::db::StatementLogScope escopo;
    ASSERT_TRUE(usuario([&] { ed().RecarregaTitulo(); })) << erros.join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(campo("DATA_VENCIMENTO").AsFloat(), hoje + 120);
    bool leu = false;
    for (const auto &s : escopo.log().Entries()) {
        leu = leu || s.sql.startsWith(QLatin1String("SELECT /*PRG #4043*/ T.*"));
        // Compared in upper case so that a differently written update cannot slip through the
        // search.
        const QString upper = s.sql.toUpper();
        EXPECT_FALSE(upper.contains(QLatin1String("UPDATE KOVRA_FIN.TITULO_PAGAR")) ||
                     upper.contains(QLatin1String("CLAUSULA_IN")))
            << s.ToString().toStdString();
    }
    EXPECT_TRUE(leu);
    EXPECT_EQ(upd->ModifySQL.Text(), modifica);
    for (kf::ui::Control *c : std::initializer_list<kf::ui::Control *>{ed().DBEdit1, ed().DBEdit2, ed().DBEdit7,
                                                                       ed().DBDateEdit3, ed().RG_Origem})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
    EXPECT_FALSE(ed().TabSheet6->TabVisible()); // origin 'D'

    // A post rule refusing during the reload: the statement is back and the header locked all the same.
    titulo().Edit();
    // Unlocked by hand, so that finding it disabled at the end proves that the failed reload
    // locked it again.
    ed().DBEdit1->SetEnabled(true);
    auto regras = titulo().BeforePost;
    // Takes the place of the real rule to make the post inside the reload fail at a known point.
    titulo().BeforePost = [](kf::db::DataSet *) { throw kf::rtl::EDatabaseError(QStringLiteral("recusado")); };
    EXPECT_THROW(ed().RecarregaTitulo(), kf::rtl::EDatabaseError);
    // Put back before the remaining checks, so that no later post of this title meets the throwing
    // rule.
    titulo().BeforePost = regras;
    EXPECT_EQ(upd->ModifySQL.Text(), modifica);
    EXPECT_FALSE(ed().DBEdit1->Enabled());
}

} // namespace
} // namespace kf::payables::testing
