// The title record on the list query: a new title's defaults, the save rules one row each, the
// emission window, the delete rules, and what the update object writes.

#include "tests/payables/ListaFixture.h"

#include "payables/titles/U_Titulo_Pagar_Colunas.h"
#include "payables/titles/U_Titulo_Pagar_Gravacao.h"
#include "payables/titles/U_Titulo_Pagar_Regras.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

namespace kf::payables::testing {
namespace {

using kf::ui::DialogRecord;

// Works on the current row of the list's query. The list is made public here because the case
// tables hold lambdas that reach it through a RegistroTest reference, which C++ does not allow for
// a protected member of the base.
class RegistroTest : public ListaTest {
public:
    using ListaTest::lista;
    // Refers to the row under the cursor, so its value changes with Insert, Edit or a move to
    // another title.
    kf::db::Field &campo(const char *nome) { return lista->Q_TituloPagar->FieldByName(QLatin1String(nome)); }
    // A new title that passes every rule: supplier 10, kind DUP, due in 10 days.
    void novo() {
        // Insert fills the defaults first and the lines below complete them. The cases then spoil
        // one thing on this row, so the refusal they get belongs to that one change. The due date
        // of 10 days keeps clear of the 90-day limit.
        lista->Q_TituloPagar->Insert();
        campo("CODIGO_FORNECEDOR").SetAsFloat(10);
        campo("RAZAO_SOCIAL_FORNECEDOR").SetAsString(QStringLiteral("Metalúrgica Açoforte Ltda"));
        campo("NUMERO_TITULO").SetAsString(QStringLiteral("N-1"));
        campo("VALOR").SetAsFloat(100);
        campo("DATA_VENCIMENTO").SetAsDateTime(rtl::Date() + 10);
        campo("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(rtl::Date() + 10);
    }
    // Posts the row; false when a rule refused it (silently, after its message).
    bool grava() {
        // Catches just the silent abort that follows a rule's message. A conversion error passes
        // through, so the tests for it call Post directly. Tests that need the row in the database
        // call ApplyUpdates afterwards.
        try {
            lista->Q_TituloPagar->Post();
            return true;
        } catch (const kf::rtl::EAbort &) {
            return false;
        }
    }
    bool gravouNoBanco(const kf::db::StatementLog &log) {
        // Looks for a statement that begins with a writing verb and names TITULO_PAGAR. Queries
        // that read the titles begin with SELECT and don't count; tables whose names contain
        // TITULO_PAGAR do.
        for (const kf::db::LoggedStatement &s : log.Entries())
            for (const char *verbo : {"INSERT", "UPDATE", "DELETE"})
                if (s.sql.trimmed().startsWith(QLatin1String(verbo)) && s.sql.contains(QLatin1String("TITULO_PAGAR")))
                    return true;
        return false;
    }
};

TEST(GravacaoTituloPagar, TheInsertWrites68ColumnsAndTheUpdate63WithTheirForms) {
    // Columns marked InsertUpdate count for both statements, those with another mark than Nao for
    // the insert. The difference, 68 - 63 = 5, is the number of columns written once and then left
    // alone.
    int insert = 0, update = 0;
    for (const ColunaTitulo &c : ColunasTitulo()) {
        insert += c.grava != Grava::Nao;
        update += c.grava == Grava::InsertUpdate;
    }
    EXPECT_EQ(insert, 68);
    EXPECT_EQ(update, 63);
    // Joined into one text each, so that a search does not depend on which line a column stands
    // on.
    const QString i = InsertTituloPagar().join(u'\n'), u = UpdateTituloPagar().join(u'\n');
    // These forms replace an empty value inside the statement: DECODE(x, NULL, 0, x) stores 0 when
    // x is null and x otherwise. TRUNC drops the time from the emission date.
    for (const char *forma :
         {"DECODE(:MULTA, NULL, 0, :MULTA)", "DECODE(:NUMERO_TITULO_BANCO, NULL, '.', :NUMERO_TITULO_BANCO)",
          "NVL(:VALOR_DOCUMENTO, 0)", "TRUNC(:DATA_EMISSAO)", "DECODE(:VALOR_JUROS, NULL, 0, :VALOR_JUROS)"})
        EXPECT_TRUE(i.contains(QLatin1String(forma))) << forma;
    EXPECT_FALSE(i.contains(QLatin1String("NVL(:VALOR_FECHAMENTO_CAMBIO, 0)")))
        << "the insert stores the rate as given";
    // The two statements treat empty values differently. The exchange rate is stored as given on
    // insert and turned from null to 0 on update; VALOR_DOCUMENTO is the reverse, NVL on insert
    // and as given on update. Making them alike would change what is stored.
    EXPECT_TRUE(u.contains(QLatin1String("VALOR_FECHAMENTO_CAMBIO = NVL(:VALOR_FECHAMENTO_CAMBIO, 0)")));
    EXPECT_TRUE(u.contains(QLatin1String("VALOR_DOCUMENTO = :VALOR_DOCUMENTO,")));
    EXPECT_FALSE(u.contains(QLatin1String("CODIGO_USUARIO"))) << "written on insert only";
    // The row is found by the key it had when it was read, not by the value now in the field.
    EXPECT_TRUE(u.contains(QLatin1String("WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")));
    // The save test further down finds its insert by this mark, so it must stay in the statement's
    // text.
    for (const QString &s : {i, u, DeleteTituloPagar().join(u'\n')})
        EXPECT_TRUE(s.contains(QLatin1String("/*PRG #4043*/")));
}

TEST_F(RegistroTest, DefaultsOfANewTitle) {
    // The chosen company is the value of the list's company combo, where 0 stands for <Todas>. The
    // remaining numbers are the expected fields of the new row.
    struct Caso {
        const char *nome;
        const char *preparo; // SQL run first, or nullptr
        int empresaEscolhida;
        int empresa, local, especie;
        const char *codigoEspecie;
    };
    // The kind is sought in the order DUP, TIT, then another allowed one: taking away 1 gives 2,
    // taking away 1 and 2 gives 3, and with none left the key is 0 and the code empty. The place
    // comes from the session company's parameters, 2, even when company 2 was chosen for the
    // title; without parameters it is company 1 itself.
    const Caso casos[] = {
        {"<Todas>: the session company; the place from its parameters", nullptr, 0, 1, 2, 1, "DUP"},
        {"a chosen company; the place still from the session company's parameters", nullptr, demo::kEmpresa2, 2, 2, 1,
         "DUP"},
        {"no parameters: the session company is the place", "DELETE FROM KOVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1",
         0, 1, 1, 1, "DUP"},
        {"without DUP: TIT", "DELETE FROM KOVRA_FIN.ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO = 1", 0, 1, 2, 2,
         "TIT"},
        {"without DUP and TIT: another",
         "DELETE FROM KOVRA_FIN.ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO IN (1, 2)", 0, 1, 2, 3, "NF"},
        {"no kind allowed", "DELETE FROM KOVRA_FIN.ESPECIE_TITULO_USUARIO", 0, 1, 2, 0, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts the fixture anew for each row, as the deletions of one case would otherwise carry
        // over to the next. The framework's own SetUp and TearDown still enclose the whole test.
        TearDown();
        SetUp();
        // Run before the list is opened, so that the list starts on the changed data.
        if (c.preparo) exec(QString::fromLatin1(c.preparo));
        abre();
        // Must be set before Insert, which is when the defaults look at the chosen company.
        lista->Combo_Empresa->SetKeyValue(c.empresaEscolhida);
        lista->Q_TituloPagar->Insert();
        EXPECT_EQ(campo("CODIGO_EMPRESA").AsFloat(), c.empresa);
        EXPECT_EQ(campo("CODIGO_EMPRESA_LOCAL").AsFloat(), c.local);
        EXPECT_EQ(campo("SEQUENCIAL_ESPECIE_TITULO").AsFloat(), c.especie);
        EXPECT_EQ(campo("CODIGO_ESPECIE").AsString(), QLatin1String(c.codigoEspecie));
        EXPECT_GE(campo("SEQUENCIAL_TITULO_PAGAR").AsFloat(), 1000) << "from the sequence";
        EXPECT_EQ(campo("ORIGEM").AsString(), QStringLiteral("D"));
        EXPECT_EQ(campo("USUARIO_CRIACAO").AsString(), QStringLiteral("KOVRA"));
        EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("00"));
        EXPECT_EQ(campo("TIPO_DESCONTO").AsString(), QStringLiteral("P"));
        EXPECT_EQ(campo("DESC_TIPO_DESCONTO").AsString(), QStringLiteral("%"));
        EXPECT_EQ(campo("CODIGO_INDICE").AsFloat(), 1);
        EXPECT_EQ(campo("DESCRICAO_INDICE").AsString(), QStringLiteral("REAL"));
        EXPECT_EQ(campo("MULTA").AsFloat(), 0);
        // A null field may also read as 0, so the check for null is what proves that the fine was
        // really filled in.
        EXPECT_FALSE(campo("MULTA").IsNull());
        // Equal to the bare day: the default carries no time of day.
        EXPECT_EQ(campo("DATA_EMISSAO").AsFloat(), rtl::Date());
        lista->Q_TituloPagar->Cancel();
    }
}

TEST_F(RegistroTest, SaveRulesRefuseWithTheirMessages) {
    // One way to break a save rule. The SQL changes what is stored, the function changes the typed
    // row, and a case may use either or both. The flag tells which kind of dialog brings the
    // message, since the two are answered by different calls.
    struct Caso {
        const char *nome;
        const char *preparo;                          // SQL run first, or nullptr
        std::function<void(RegistroTest &)> preenche; // on the valid new title
        const char *mensagem;
        const char *icone;
        bool caixa = false; // an application message box
    };
    // Builds the function for cases that change a single field. Name and value are captured by
    // copy because the function runs long after this call has returned.
    auto set = [](const char *nome, QVariant v) {
        return [nome, v](RegistroTest &t) { t.campo(nome).SetAsVariant(v); };
    };
    const QString hoje = rtl::DateToStr(rtl::Date()), cincoDiasAtras = rtl::DateToStr(rtl::Date() - 5);
    // Kept in a variable of its own because the cases hold plain pointers to its characters; it
    // has to live as long as the table. With a window of 5 days the message names today - 5 and
    // today, and the two cases use the days just outside, today - 6 and today + 1.
    const QByteArray janela = (QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") +
                               cincoDiasAtras + QStringLiteral(" e ") + hoje)
                                  .toUtf8();
    const Caso casos[] = {
        {"2 no supplier", nullptr, set("RAZAO_SOCIAL_FORNECEDOR", QVariant()), "Fornecedor inexistente ou inativo!",
         "Error"},
        {"5 enrolment without a contracting person", nullptr,
         [](RegistroTest &t) {
             // Origin C makes the document an enrolment number. 7002 is refused here, while 7001
             // passes in the conversion test below.
             t.campo("ORIGEM").SetAsString(QStringLiteral("C"));
             t.campo("DOCUMENTO").SetAsString(QStringLiteral("7002"));
         },
         "A matrícula informada não pertence a mesma empresa do título!", "Error"},
        {"6 due too far ahead, with cost split rows", nullptr,
         [](RegistroTest &t) {
             // Reports one cost split row without building any, and the due date is one day past
             // the limit of 90.
             t.lista->LinhasRateio = [] { return 1; };
             t.campo("CODIGO_EMPRESA_LOCAL").SetAsFloat(1);
             t.campo("DATA_VENCIMENTO").SetAsDateTime(rtl::Date() + 91);
         },
         "Data vencimento maior que 90 dias!", "Information"},
        {"7 inactive supplier", "UPDATE KOVRA_MAT.FORNECEDOR SET SITUACAO = 'I' WHERE CODIGO_FORNECEDOR = 10", nullptr,
         "ATENÇÃO: Este fornecedor está inativo !", "Error"},
        {"8 inactive entity", "UPDATE KOVRA_MAT.FORNECEDOR SET ID_ENTIDADE = 2 WHERE CODIGO_FORNECEDOR = 10", nullptr,
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", "Error"},
        {"9 contract origin without a contract", nullptr, set("ORIGEM", QStringLiteral("T")),
         "É necessário informar o contrato !", "Warning"},
        {"10 a lease contract", nullptr,
         [](RegistroTest &t) {
             // The supplier stays 10, so it is the contract itself that is not accepted.
             t.campo("ORIGEM").SetAsString(QStringLiteral("T"));
             t.campo("ID_CONTRATO").SetAsFloat(3);
         },
         "Este contrato não pertence a este fornecedor !", "Warning"},
        {"10 another supplier's contract", nullptr,
         [](RegistroTest &t) {
             // Contract 1 is combined with supplier 11 instead of the 10 that novo() typed, and
             // the message is the same as for the lease.
             t.campo("ORIGEM").SetAsString(QStringLiteral("T"));
             t.campo("ID_CONTRATO").SetAsFloat(1);
             t.campo("CODIGO_FORNECEDOR").SetAsFloat(11);
         },
         "Este contrato não pertence a este fornecedor !", "Warning"},
        {"12 a company not permitted", nullptr, set("CODIGO_EMPRESA", demo::kEmpresaOculta),
         "Empresa não permitida para este usuário! ", "Error"},
        {"13 a collection place not permitted", nullptr, set("CODIGO_EMPRESA_LOCAL", demo::kEmpresaOculta),
         "Local de Cobrança não permitido para este usuário! ", "Error"},
        {"14 a discount without its date", nullptr, set("DESCONTO", 5.0),
         "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!",
         "Error"},
        {"15 a kind not allowed", nullptr, set("CODIGO_ESPECIE", QStringLiteral("REC")),
         "Espécie de título não permitida para o usuário! Por favor, verifique!", "Error"},
        {"15 no kind allowed", "DELETE FROM KOVRA_FIN.ESPECIE_TITULO_USUARIO",
         set("CODIGO_ESPECIE", QStringLiteral("DUP")),
         "Espécie de título não permitida para o usuário! Por favor, verifique!", "Error"},
        {"17 emitted tomorrow with a window of 5 days", nullptr, set("DATA_EMISSAO", rtl::Date() + 1),
         janela.constData(), "Warning", true},
        {"17 emitted six days ago", nullptr, set("DATA_EMISSAO", rtl::Date() - 6), janela.constData(), "Warning", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        if (c.preparo) exec(QString::fromLatin1(c.preparo));
        abre();
        // Opened after the list has loaded, so it holds what typing and posting the title cause.
        kf::db::StatementLogScope log;
        novo();
        if (c.preenche) c.preenche(*this);
        // Remembered to show further down that the refusal did not touch what was typed.
        const QVariant numero = campo("NUMERO_TITULO").Value();
        // The answer must be waiting before the save, as the message appears inside Post.
        if (c.caixa)
            (*dialogs)->AnswerMessageBox(kf::ui::IDOK, QString::fromUtf8(c.mensagem));
        else
            (*dialogs)->AnswerMessage(kf::ui::mrOk, QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(grava());
        ASSERT_FALSE((*dialogs)->Records().empty());
        // The refusal is judged by the last dialog shown. Text and icon must both match, and OK
        // must be the sole button.
        const DialogRecord &r = (*dialogs)->Records().back();
        EXPECT_EQ(r.text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.icon, QLatin1String(c.icone));
        EXPECT_EQ(r.buttons, QStringList{QStringLiteral("OK")});
        if (c.caixa) {
            EXPECT_EQ(r.caption, QStringLiteral("Atenção"));
        }
        // The row is still being inserted after a refusal, so the user can correct it and save
        // again without typing it anew.
        EXPECT_EQ(lista->Q_TituloPagar->State(), kf::db::DataSetState::Insert) << "the row stays as typed";
        EXPECT_EQ(campo("NUMERO_TITULO").Value(), numero);
        EXPECT_FALSE(gravouNoBanco(log.log())) << log.log().Dump().toStdString();
        lista->Q_TituloPagar->Cancel();
    }
}

TEST_F(RegistroTest, SaveRulesThatSetValuesOrLetTheSaveGoOn) {
    abre();
    kf::db::StatementLogScope log;
    novo();
    // Each line sets a value that the save must put right or let pass. The fine is emptied, the
    // abatement has no occurrence behind it, the discount sign is "$", the payment mode is empty
    // and the favoured supplier is 0.
    campo("MULTA").Clear();
    campo("ABATIMENTO").SetAsFloat(50);
    campo("DESCONTO").SetAsFloat(0);
    campo("DESC_TIPO_DESCONTO").SetAsString(QStringLiteral("$"));
    campo("MODALIDADE_PAGAMENTO").Clear();
    campo("CODIGO_FAVORECIDO").SetAsFloat(0);
    ASSERT_TRUE(grava()) << "a discount of 0 needs no date; clearing the favoured supplier is no change of it";
    EXPECT_EQ(campo("ABATIMENTO").AsFloat(), 0) << "no occurrences: the typed abatement goes";
    // The sign the user picks decides the stored type: "$" becomes V, just as the default "%" goes
    // with P.
    EXPECT_EQ(campo("TIPO_DESCONTO").AsString(), QStringLiteral("V"));
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("00"));
    EXPECT_TRUE(campo("ID_CONTA_CORRENTE_ENTIDADE").IsNull());
    // Read while the row is still current; the queries below find the stored title by it.
    const double chave = campo("SEQUENCIAL_TITULO_PAGAR").AsFloat();
    lista->Q_TituloPagar->ApplyUpdates();
    const kf::db::LoggedStatement *insert = nullptr;
    for (const kf::db::LoggedStatement &s : log.log().Entries())
        if (s.sql.startsWith(QLatin1String("INSERT /*PRG #4043*/ INTO KOVRA_FIN.TITULO_PAGAR"))) insert = &s;
    ASSERT_NE(insert, nullptr) << log.log().Dump().toStdString();
    // An invalid value here means that the parameter went out as null. The "." and the 0 found in
    // the table are therefore the work of the DECODE forms in the insert, not of the save rules.
    EXPECT_FALSE(insert->Param(QStringLiteral("NUMERO_TITULO_BANCO")).isValid()) << "sent empty";
    EXPECT_FALSE(insert->Param(QStringLiteral("MULTA")).isValid()) << "sent empty";
    const QVariantMap k{{QStringLiteral("k"), chave}};
    EXPECT_EQ(valor(QStringLiteral(
                        "SELECT NUMERO_TITULO_BANCO FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :k"),
                    k)
                  .toString(),
              QStringLiteral("."));
    EXPECT_EQ(valor(QStringLiteral("SELECT MULTA FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :k"), k)
                  .toDouble(),
              0);
    // A null converted to a number is 0 as well, so the check before this one alone would not
    // prove what was stored.
    EXPECT_FALSE(valor(QStringLiteral("SELECT MULTA FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :k"), k)
                     .isNull());
    EXPECT_EQ(
        valor(QStringLiteral("SELECT USUARIO_CRIACAO FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :k"),
              k)
            .toString(),
        QStringLiteral("KOVRA"));
}

TEST_F(RegistroTest, EmissionWindowOfZeroAcceptsAnyDateAndAnUnknownKindFailsTheConversion) {
    // With the window at 0 the date is not checked: today + 30 passes, where a window of 5 days
    // refuses tomorrow.
    exec(QStringLiteral("UPDATE KOVRA_FIS.PARAMETRO_CONTABIL SET VALOR_N = 0"));
    abre();
    novo();
    campo("DATA_EMISSAO").SetAsDateTime(rtl::Date() + 30);
    EXPECT_TRUE(grava());
    // Drops the row that was posted but not sent to the database, so that the next title starts
    // from an unchanged list.
    lista->Q_TituloPagar->CancelUpdates();
    novo();
    // A code that does not exist fails as a conversion error. REC, in the table of refusals, is
    // answered by the message about a kind that is not allowed.
    campo("CODIGO_ESPECIE").SetAsString(QStringLiteral("XYZ"));
    EXPECT_THROW(lista->Q_TituloPagar->Post(), kf::rtl::EConvertError);
    lista->Q_TituloPagar->Cancel();
    novo();
    campo("ORIGEM").SetAsString(QStringLiteral("C"));
    campo("DOCUMENTO").SetAsString(QStringLiteral("sete"));
    EXPECT_THROW(lista->Q_TituloPagar->Post(), kf::rtl::EConvertError) << "an enrolment is a whole number";
    // The failed Post leaves the row open, so the number can be corrected in place and posted
    // again.
    campo("DOCUMENTO").SetAsString(QStringLiteral("7001"));
    EXPECT_TRUE(grava()) << "an enrolment of a course of the title's company";
}

TEST_F(RegistroTest, AbatementFollowsTheOccurrencesAndTheFavouredPartyItsAccount) {
    // Supplier 11 is tied to entity 3, and account 9 names entity 3 as its favoured party. Through
    // this pair the save finds the account once supplier 11 is entered.
    exec(QStringLiteral("UPDATE KOVRA_MAT.FORNECEDOR SET ID_ENTIDADE = 3 WHERE CODIGO_FORNECEDOR = 11"));
    exec(QStringLiteral("INSERT INTO KOVRA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE,"
                        " ID_ENTIDADE_FAVORECIDO) VALUES (9, 1, 3)"));
    abre();
    linha(demo::kTituloAberto).Edit();
    // The typed 3 must give way to the 15 of the title's occurrences. Without occurrences, as in
    // the test of the new title, the typed value becomes 0.
    campo("ABATIMENTO").SetAsFloat(3);
    campo("CODIGO_FAVORECIDO").SetAsFloat(11);
    ASSERT_TRUE(grava());
    EXPECT_EQ(campo("ABATIMENTO").AsFloat(), 15) << "the occurrence total";
    EXPECT_EQ(campo("ID_CONTA_CORRENTE_ENTIDADE").AsFloat(), 9);
    EXPECT_EQ(campo("FAVORECIDO").AsString(), QStringLiteral("Metalúrgica Açoforte Ltda"));
}

TEST_F(RegistroTest, TheFavouredSupplierOfAnApprovedTitle) {
    const char *const mensagem =
        "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!";
    struct Caso {
        const char *nome;
        const char *preparo;
        double favorecido;
        bool recusa;
    };
    // The refusal needs both conditions, approval switched on and a kind that requires it; turning
    // off one of them lets supplier 11 through. Setting the favoured supplier to 0 passes even
    // with both in force.
    const Caso casos[] = {
        {"approval in use, kind needs it", nullptr, 11, true},
        {"approval not in use", "UPDATE KOVRA.CONFIG_KOVRA SET APROVACAO_PAGAMENTO = 0", 11, false},
        {"kind needs no approval", "UPDATE KOVRA_FIN.ESPECIE_TITULO SET NECESSITA_APROVACAO = 0", 11, false},
        {"cleared to 0", nullptr, 0, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        if (c.preparo) exec(QString::fromLatin1(c.preparo));
        abre();
        linha(demo::kTituloAprovado).Edit();
        campo("CODIGO_FAVORECIDO").SetAsFloat(c.favorecido);
        if (c.recusa) (*dialogs)->AnswerMessage(kf::ui::mrOk, QString::fromUtf8(mensagem));
        EXPECT_EQ(grava(), !c.recusa);
        // An accepted Post has ended the edit, so the pending change is dropped with
        // CancelUpdates. After a refusal the row is still being edited and Cancel is enough.
        if (!c.recusa)
            lista->Q_TituloPagar->CancelUpdates();
        else
            lista->Q_TituloPagar->Cancel();
    }
}

TEST_F(RegistroTest, DeleteRules) {
    const char *const origem =
        "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
        "Conversão por suas respectivas Telas!";
    // A null message means that the deletion goes through; otherwise the title must stay and this
    // text be shown.
    struct Caso {
        const char *nome;
        const char *preparo;
        int chave;
        const char *mensagem; // nullptr: deleted
    };
    // Origin, approval, the seen mark and a rejection block the deletion. A rejection does so just
    // while approval is in use: the same rejected title can be deleted once the setting is 0.
    const Caso casos[] = {
        {"contract origin while the list is shown", nullptr, demo::kTituloDolar, origem},
        {"purchase-invoice origin",
         "UPDATE KOVRA_FIN.TITULO_PAGAR SET ORIGEM = 'M' WHERE SEQUENCIAL_TITULO_PAGAR = 3401", demo::kTituloAberto,
         origem},
        {"approved", nullptr, demo::kTituloAprovado, "Atenção! Não é permitido excluir um título já aprovado!"},
        {"seen", nullptr, demo::kTituloEmpresa2, "Atenção! Não é permitido excluir um título já vistado!"},
        {"rejected, approval in use", nullptr, demo::kTituloReprovado,
         "Atenção! Não é permitido excluir um título reprovado!"},
        {"rejected, approval not in use", "UPDATE KOVRA.CONFIG_KOVRA SET APROVACAO_PAGAMENTO = 0",
         demo::kTituloReprovado, nullptr},
        {"no history", nullptr, demo::kTituloOutroUsuario, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        if (c.preparo) exec(QString::fromLatin1(c.preparo));
        abre();
        kf::db::StatementLogScope log;
        linha(c.chave);
        if (c.mensagem) {
            (*dialogs)->AnswerMessage(kf::ui::mrOk, QString::fromUtf8(c.mensagem));
            // A refused deletion ends in the same silent abort as a refused save, after its
            // message. The row stays in the list and no write reaches the database.
            EXPECT_THROW(lista->Q_TituloPagar->Delete(), kf::rtl::EAbort);
            EXPECT_EQ((*dialogs)->Records().back().icon, QStringLiteral("Information"));
            EXPECT_TRUE(chaves().contains(c.chave)) << "the title stays in the list";
            EXPECT_FALSE(gravouNoBanco(log.log()));
        } else {
            lista->Q_TituloPagar->Delete();
            // Delete takes the row out of the list; the count of 0 is read after the pending
            // deletion has been sent.
            lista->Q_TituloPagar->ApplyUpdates();
            EXPECT_TRUE(gravouNoBanco(log.log()));
            EXPECT_EQ(
                valor(QStringLiteral("SELECT COUNT(*) FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :k"),
                      {{QStringLiteral("k"), c.chave}})
                    .toInt(),
                0);
        }
    }
}

} // namespace
} // namespace kf::payables::testing
