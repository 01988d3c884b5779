// The paying bank of the modality editor on the demo database (accepted, refused, the payee-bank
// default, the search) and the write-back of the payee account or PIX key to the supplier.

#include "tests/modality/EditorFixture.h"
#include "tests/modality/LinhaModalidade.h"

#include "platform/db/StatementLog.h"
#include "support/UiTesting.h"

namespace kf::modality::testing {
namespace {

// Matched whole against the recorded messages, accents and spelling included, so both texts here
// must follow the form's wording to the letter. They hold non-ASCII characters, hence the
// QString::fromUtf8 wherever they are compared.
const char *const kNaoLocalizado = "Banco não Localizado! Por favor, verifique!";
// Besides being an expected message, this text marks the table row of the write-back test where a
// statement runs and the handler still aborts.
const char *const kNaoAtualizou = "Não foi possível atualizar os dados no cad. do forncedor!";

// A stored modality row of title 3401 (supplier 10: bank 237) and the title of supplier 25 (no bank of
// its own, its entity's active account at bank 104).
constexpr int kLinhaGravada = 3401;

// Calls the form's handlers directly on a row prepared by the fixture. A round makes the title
// current, opens a row with editada or nova, queues the dialog answers, runs the handler, then
// reads messages, fields and visible pages. Answers must be queued before the handler runs,
// because its dialogs are raised inside it. q.Cancel ends a round by dropping the pending edit,
// but what exec or the write-back stored outside that row stays and has to be reset separately.
class BancoPagadorTest : public EditorFixture {
protected:
    // Leaves the paying-bank edit with that code; true when the exit refused it.
    bool sai(const QVariant &banco) {
        // The value goes straight into the field and the exit handler is called by hand, so no
        // focus change is involved. A refusal does not take the value back: the field still holds
        // the refused code afterwards.
        campo("CODIGO_BANCO_MODALIDADE").SetValue(banco);
        return aborta([&] { form->DBEdit2Exit(form->DBEdit2); });
    }
};

// Three rows are accepted and three refused. A refusal is expected for a bank that is not enabled,
// one that has no layout and one that does not exist, with the same message for the three.
TEST_F(BancoPagadorTest, ThePayingBankAsATable) {
    struct Caso {
        const char *nome;
        QVariant banco;
        const char *ajuste; // a statement run first; nullptr: none
        const char *pagina; // nullptr: refused
        const char *nome_banco, *leiaute;
    };
    // The order of the rows matters. Row four's statement on bank 237 and row five's on bank 104
    // stay in force for the rows after them, since the loop restores only 237's layout. A new row
    // that expects 237 to be accepted has to stand before row four.
    const Caso casos[] = {
        {"Itaú", 341, nullptr, "TabItau", "ITAU", "CNAB 240"},
        {"Bradesco PagFor", 237, nullptr, "TabBradesco", "BRADESCO", "CNAB 500"},
        {"Bradesco CNAB 240", 237, "UPDATE KOVRA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237",
         "TabBradescoCNAB240", "BRADESCO", "CNAB 240"},
        {"237 not enabled for electronic payment", 237,
         "UPDATE KOVRA_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = NULL WHERE CODIGO_BANCO = 237", nullptr, nullptr,
         nullptr},
        {"a bank without a layout: its name, but refused", 104,
         "UPDATE KOVRA_FIN.BANCO SET LEIAUTE_PAGFOR = NULL WHERE CODIGO_BANCO = 104", nullptr,
         "CAIXA ECONOMICA FEDERAL", nullptr},
        {"a bank that does not exist", 999, nullptr, nullptr, nullptr, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.ajuste) exec(QString::fromUtf8(c.ajuste));
        tituloAtual(3401, 10, 0);
        // Starts from bank 1, which no table row uses, so that a page or bank name left over from
        // the start cannot pass for the result of the exit.
        editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 1}});
        // A marker that equals no layout in the table: an accepted row passes only if the exit
        // really wrote leiaute_pagfor.
        form->leiaute_pagfor = QStringLiteral("antes");
        form->MostraTabBanco();
        // Pages a refusal leaves alone.
        Componente<ui::TTabSheet>(*form, "tabBanrisul")->SetTabVisible(true);
        Componente<ui::TTabSheet>(*form, "tabSofisa")->SetTabVisible(true);
        dialogs->service().ClearRecords();
        // Only a refused row gets an answer queued, since an accepted one must raise no dialog.
        // The records are cleared just before, so Records()[0] below is the exit's own message and
        // not one from the setup.
        if (!c.pagina) dialogs->service().AnswerMessage(kf::ui::mrOk);
        const bool recusou = sai(c.banco);
        EXPECT_EQ(recusou, c.pagina == nullptr);
        if (c.pagina) {
            EXPECT_TRUE(mensagens().isEmpty());
            // The list must hold exactly one page, so an accepted bank also has to hide
            // tabBanrisul and tabSofisa, which were switched on above. A refusal leaves these two
            // visible.
            EXPECT_EQ(visiveis(), QStringList{QLatin1String(c.pagina)});
            EXPECT_EQ(campo("BANCO_MODALIDADE").AsString(), QLatin1String(c.nome_banco));
            EXPECT_EQ(form->leiaute_pagfor, QLatin1String(c.leiaute));
        } else {
            EXPECT_EQ(mensagens(), QStringList{QString::fromUtf8(kNaoLocalizado)});
            EXPECT_EQ(dialogs->service().Records()[0].icon, QStringLiteral("Error"));
            EXPECT_EQ(visiveis(), (QStringList{"tabBanrisul", "tabSofisa"})) << "the eleven pages hidden";
            EXPECT_EQ(campo("CODIGO_BANCO_MODALIDADE").AsVariant().toInt(), c.banco.toInt()) << "the typed code kept";
            // A name in the field does not mean the bank was accepted: 104 is found and named
            // although it is refused for lack of a layout, while 999 is not found and leaves the
            // name null.
            if (c.nome_banco) {
                EXPECT_EQ(campo("BANCO_MODALIDADE").AsString(), QLatin1String(c.nome_banco));
            } else {
                EXPECT_TRUE(campo("BANCO_MODALIDADE").IsNull());
            }
        }
        q.Cancel();
        // Undoes row three, which switches bank 237 to CNAB 240. It runs after each round, where
        // for the other rows it changes nothing.
        exec(QStringLiteral("UPDATE KOVRA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237"));
    }
}

// Null and zero both count as no bank: the exit neither aborts nor reports, and no page remains
// visible.
TEST_F(BancoPagadorTest, AnEmptyPayingBankOnlyShowsNoPage) {
    tituloAtual(3401, 10, 0);
    editada(kLinhaGravada, {});
    form->leiaute_pagfor = QStringLiteral("CNAB 240");
    EXPECT_FALSE(sai(QVariant()));
    EXPECT_FALSE(sai(0));
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_TRUE(visiveis().isEmpty());
    // The layout set before the two exits survives them, so an empty bank clears the pages but not
    // leiaute_pagfor. Code that reads the layout cannot take it as proof that a bank is chosen.
    EXPECT_EQ(form->leiaute_pagfor, QStringLiteral("CNAB 240"));
}

// Leaving the paying-bank edit also settles the payee's bank. The rows follow the order of
// precedence: a stored row returns to its stored value, a new row keeps what was typed, then falls
// back to the supplier's bank and last to the entity's active account.
TEST_F(BancoPagadorTest, ThePayeeBankDefaultStoredRowThenSupplierThenEntityAccount) {
    // Gives the stored row 341, which differs from the supplier's 237 and from the typed 1, so the
    // resulting code tells which source was used.
    exec(QStringLiteral("UPDATE KOVRA_FIN.TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR = 341"
                        " WHERE ID_TITULO_PAGAR_MODALIDADE = %1")
             .arg(kLinhaGravada));
    struct Caso {
        const char *nome;
        bool nova;
        int titulo, fornecedor;
        QVariant digitado;
        bool somenteLeitura;
        int depois;
        const char *banco;
    };
    // In the first row the typed 1 gives way to the stored 341, while in the fourth, a new row,
    // the typed 1 stays although supplier 10 has 237. The paying bank is 341 throughout, and the
    // later rows end at 237, 104 or 1, so the payee's bank is not copied from it.
    const Caso casos[] = {
        {"a stored row gets its stored payee bank back", false, 3401, 10, 1, false, 341, "ITAU"},
        {"a new row takes the supplier's bank", true, 3440, 10, QVariant(), false, 237, "BRADESCO"},
        {"a new row without a supplier's bank takes the entity's active account", true, 3441, 25, QVariant(), false,
         104, "CAIXA ECONOMICA FEDERAL"},
        {"a new row keeps the bank typed", true, 3440, 10, 1, false, 1, "BANCO DO BRASIL"},
        {"a read-only field keeps its value", false, 3401, 10, 1, true, 1, "BANCO DO BRASIL"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        tituloAtual(c.titulo, c.fornecedor, 0);
        if (c.nova)
            nova(c.titulo, {{"CODIGO_BANCO_FORNECEDOR", c.digitado}});
        else
            editada(kLinhaGravada, {{"CODIGO_BANCO_FORNECEDOR", c.digitado}});
        // Set only after the row is prepared, because the preparation writes this same field.
        campo("CODIGO_BANCO_FORNECEDOR").SetReadOnly(c.somenteLeitura);
        EXPECT_FALSE(sai(341));
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), c.depois);
        // The name has to match the final code even where the code did not change, as in the
        // read-only row, which expects BANCO DO BRASIL for 1.
        EXPECT_EQ(campo("BANCO_CREDITO").AsString(), QLatin1String(c.banco));
        // The flag belongs to the field and not to the row's data, so it is lifted by hand before
        // the next round writes the field again.
        campo("CODIGO_BANCO_FORNECEDOR").SetReadOnly(false);
        q.Cancel();
    }
}

// Runs the whole path from the key press: F3 opens the search, OK hands back the chosen code, and
// the exit logic then fills the bank name and shows the page.
TEST_F(BancoPagadorTest, TheSearchOffersThePayingBanksAndItsChoiceRunsTheExit) {
    // Takes bank 104 out of the enabled banks, so the list must leave it out; otherwise the check
    // of the codes could not show that the search filters.
    exec(QStringLiteral("UPDATE KOVRA_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = NULL WHERE CODIGO_BANCO = 104"));
    tituloAtual(3401, 10, 0);
    // The paying bank starts null, so the 237 found at the end can only have come from the search.
    editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", QVariant()}});
    kf::testsupport::ModalScript modal;
    QString sql;
    QStringList todos, comB;
    // Registered before the key press, because the script runs while the search window is open,
    // inside the call to DBEdit2KeyDown. What the later checks need is copied into the captured
    // locals.
    modal.Then([&](ui::Form &f) {
        // The cast is unchecked and relies on the search being the window that F3 opens; a
        // different modal form here would be undefined behaviour.
        auto &p = static_cast<foundation::TF_PesquisaGlobal &>(f);
        sql = p.Query->SQL.Text();
        EXPECT_EQ(p.ResultField, 2);
        // Reads the full list before a search word is set. The second loop reads the same query
        // again after B_Pesquisa has narrowed it.
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
            todos << p.Query->FieldByName(QString::fromUtf8("Código")).AsString();
        p.Word_Search->SetText(QStringLiteral("BRA"));
        p.B_Pesquisa->Click();
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
            comB << p.Query->FieldByName(QStringLiteral("Nome")).AsString();
        // The loop above left the query at its end, so the cursor is moved back to a row before OK
        // is pressed. The bank returned is the one the cursor stands on, here 237.
        ASSERT_TRUE(p.Query->Locate(QStringLiteral("Nome"), QStringLiteral("BRADESCO")));
        p.B_OK->Click();
    });
    // F3 in the paying-bank edit presses the search.
    ui::Word f3 = ui::VK_F3;
    form->DBEdit2KeyDown(form->DBEdit2, f3, 0);
    EXPECT_TRUE(sql.contains(QLatin1String("/*PRG #6018 */"))) << sql.toStdString();
    // Sorted as text, which is why "237" comes before "33" and "409" before "41" in the expected
    // list. The order the search itself shows is not checked.
    todos.sort();
    EXPECT_EQ(todos, (QStringList{"1", "237", "33", "341", "356", "399", "409", "41", "422", "637", "745", "756"}))
        << "every paying bank but 104, which is not enabled";
    comB.sort();
    // "BRA" is found inside a name as well as at its start: BANCO DO BRASIL matches in the middle,
    // BRADESCO at the beginning.
    EXPECT_EQ(comB, (QStringList{"BANCO DO BRASIL", "BRADESCO"}));
    EXPECT_EQ(campo("CODIGO_BANCO_MODALIDADE").AsInteger(), 237);
    EXPECT_EQ(campo("BANCO_MODALIDADE").AsString(), QStringLiteral("BRADESCO"));
    // The test never calls sai, so the page and the bank name show that choosing a bank in the
    // search ran the exit logic.
    EXPECT_EQ(visiveis(), QStringList{QStringLiteral("TabBradesco")});
}

// Checks four things for a press of the button: the messages, whether the handler aborts, the
// statement sent with its parameters and types, and the supplier's row afterwards. Bank and
// payment type together choose between the account and the key.
TEST_F(BancoPagadorTest, TheWriteBackAsATable) {
    struct Caso {
        const char *nome;
        int banco;
        const char *modalidade, *tipoChave, *chave;
        bool sim;
        bool falhaUpdate;
        // The statement run (nullptr: none), the messages, and the supplier's row after it.
        const char *sql;
        // The messages after the confirmation question, which is taken off the list before the
        // comparison.
        QStringList mensagens;
        const char *fornecedor; // bank/agency/digit/account/digit/key type/key
    };
    // Compared character by character, including the blanks before the line breaks, so a mere
    // change of layout in the form's SQL fails the test.
    const QString conta =
        QStringLiteral("UPDATE /*PRG #6018 */ kovra_mat.fornecedor \n   SET codigo_banco = :banco, \n"
                       "       codigo_agencia = :agencia, \n       digito_agencia = :digito_agencia, \n"
                       "       conta_corrente_fornecedor = :conta, \n       digito_conta_corrente = :digito_conta \n"
                       " WHERE codigo_fornecedor = :fornecedor \n");
    const QString chave =
        QStringLiteral("UPDATE /*PRG #6018 */ kovra_mat.fornecedor \n   SET tipo_chave = :tipo_chave, \n"
                       "       chave_pix  = :chave_pix \n WHERE codigo_fornecedor = :fornecedor \n");
    // The supplier as reset at the start of a round. The two empty parts at the end are the null
    // key type and the null key.
    const char *antes = "237/2345/6/0098765/4//";
    // Type 45 writes the key for bank 341 but the account for bank 1. Key checks come after the
    // question is answered Yes and before any update: "pix.acoforte.com.br" has no at sign, and
    // "123456789012" has 12 digits where 11 or 14 are accepted, so both leave the supplier as it
    // was.
    const Caso casos[] = {
        {"341 01 writes the account",
         341,
         "01",
         nullptr,
         nullptr,
         true,
         false,
         "conta",
         {"Dados atualizados!"},
         "341/745/0/54321/2//"},
        {"341 45 writes only the key, silently",
         341,
         "45",
         "02",
         "pix@acoforte.com.br",
         true,
         false,
         "chave",
         {},
         "237/2345/6/0098765/4/02/PIX@ACOFORTE.COM.BR"},
        {"1 45 takes the account path",
         1,
         "45",
         "02",
         "pix@acoforte.com.br",
         true,
         false,
         "conta",
         {"Dados atualizados!"},
         "341/745/0/54321/2//"},
        {"No writes nothing", 341, "01", nullptr, nullptr, false, false, nullptr, {}, antes},
        {"an e-mail key without the at sign",
         341,
         "45",
         "02",
         "pix.acoforte.com.br",
         true,
         false,
         nullptr,
         {QString::fromUtf8("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.")},
         antes},
        {"237 CNAB 240: an e-mail key without the at sign",
         237,
         "45",
         "02",
         "pix.acoforte.com.br",
         true,
         false,
         nullptr,
         {QString::fromUtf8("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.")},
         antes},
        {"637: a CPF/CNPJ key of 12 digits",
         637,
         "45",
         "03",
         "123456789012",
         true,
         false,
         nullptr,
         {QString::fromUtf8("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.")},
         antes},
        {"a failing update",
         341,
         "01",
         nullptr,
         nullptr,
         true,
         true,
         "conta",
         {QString::fromUtf8(kNaoAtualizou)},
         antes},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The write-back changes the supplier outside the edited row, so q.Cancel does not undo it
        // and each round has to restore these columns itself.
        exec(QStringLiteral(
            "UPDATE KOVRA_MAT.FORNECEDOR SET CODIGO_BANCO = 237, CODIGO_AGENCIA = '2345', DIGITO_AGENCIA = '6',"
            " CONTA_CORRENTE_FORNECEDOR = '0098765', DIGITO_CONTA_CORRENTE = '4', TIPO_CHAVE = NULL, CHAVE_PIX = NULL"
            " WHERE CODIGO_FORNECEDOR = 10"));
        exec(QStringLiteral("DROP TRIGGER IF EXISTS FALHA_FORNECEDOR"));
        // Created after the reset above, because that reset is itself an update of the supplier
        // and the trigger would abort it.
        if (c.falhaUpdate)
            exec(QStringLiteral("CREATE TRIGGER FALHA_FORNECEDOR BEFORE UPDATE ON KOVRA_MAT.FORNECEDOR BEGIN"
                                " SELECT RAISE(ABORT, 'ORA-20001: fornecedor bloqueado'); END"));
        tituloAtual(3401, 10, 0);
        // The payee's account is the same in every round, so a row that writes the account ends as
        // 341/745/0/54321/2 and a row that does not still shows the supplier's old values. Bank,
        // type and key vary with the table.
        editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", c.banco},
                                {"MODALIDADE_PAGAMENTO", c.modalidade},
                                {"CODIGO_BANCO_FORNECEDOR", 341},
                                {"CODIGO_AGENCIA_FORNECEDOR", 745},
                                {"DIGITO_AGENCIA_FORNECEDOR", "0"},
                                {"CONTA_CORRENTE_FORNECEDOR", 54321},
                                {"DIGITO_CONTA_FORNECEDOR", "2"},
                                {"TIPO_CHAVE", c.tipoChave ? QVariant(c.tipoChave) : QVariant()},
                                {"CHAVE_PIX", c.chave ? QVariant(c.chave) : QVariant()}});
        dialogs->service().ClearRecords();
        // Answers the confirmation question, which comes first; the answers to the messages that
        // follow are queued after it in the order of the table.
        dialogs->service().AnswerMessageBox(c.sim ? kf::ui::IDYES : kf::ui::IDNO);
        for (const QString &m : c.mensagens) {
            // The key check's error dialog; the rest are message boxes.
            if (m.startsWith(QString::fromUtf8("O padrão")) || m.startsWith(QLatin1String("Tipo Chave")))
                dialogs->service().AnswerMessage(kf::ui::mrOk);
            else
                dialogs->service().AnswerMessageBox(kf::ui::IDOK);
        }
        // Opened after the setup, so the supplier reset, also an UPDATE, is not counted among the
        // statements of the button.
        kf::db::StatementLogScope log;
        // An abort is expected in two cases: the update failed, or a Yes was followed by a message
        // and no statement. Answering No ends quietly, without message or abort.
        const bool abortou = aborta([&] { form->B_AtualizaCadFornClick(form->B_AtualizaCadForn); });
        QStringList vistas = mensagens();
        ASSERT_FALSE(vistas.isEmpty());
        EXPECT_EQ(vistas.takeFirst(),
                  QString::fromUtf8("Confirma a atualização dos dados referente \r a banco, agência e "
                                    "conta-corrente no cadastro do fornecedor?"));
        EXPECT_EQ(vistas, c.mensagens);
        // One refusal, one message: the key check's own, or the write-back's.
        EXPECT_EQ(abortou, c.mensagens.contains(QString::fromUtf8(kNaoAtualizou)) ||
                               (!c.mensagens.isEmpty() && !c.sql && c.sim));
        QList<kf::db::LoggedStatement> updates;
        for (const kf::db::LoggedStatement &s : log.log().Entries())
            if (s.sql.startsWith(QLatin1String("UPDATE"))) updates << s;
        if (!c.sql) {
            EXPECT_TRUE(updates.isEmpty());
        } else {
            // Must be an ASSERT, since updates[0] is read right after. It also proves that a press
            // sends a single UPDATE, never account and key in two statements.
            ASSERT_EQ(updates.size(), 1);
            const kf::db::LoggedStatement &s = updates[0];
            // Looks a parameter's type up by name, ignoring case. A parameter that is not there
            // gives Unknown, so the type check fails instead of reading past the list.
            auto tipo = [&](const char *n) {
                for (const kf::db::LoggedParam &p : s.params)
                    if (p.name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return p.type;
                return kf::db::FieldType::Unknown;
            };
            EXPECT_EQ(s.Param(QStringLiteral("fornecedor")).toDouble(), 10);
            EXPECT_EQ(tipo("fornecedor"), kf::db::FieldType::Integer);
            if (QLatin1String(c.sql) == QLatin1String("conta")) {
                EXPECT_EQ(s.sql, conta) << s.sql.toStdString();
                EXPECT_EQ(s.Param(QStringLiteral("banco")).toDouble(), 341);
                EXPECT_EQ(s.Param(QStringLiteral("agencia")).toDouble(), 745);
                EXPECT_EQ(s.Param(QStringLiteral("digito_agencia")).toString(), QStringLiteral("0"));
                EXPECT_EQ(s.Param(QStringLiteral("conta")).toDouble(), 54321);
                EXPECT_EQ(s.Param(QStringLiteral("digito_conta")).toString(), QStringLiteral("2"));
                for (const char *n : {"banco", "agencia", "conta"}) {
                    EXPECT_EQ(tipo(n), kf::db::FieldType::Integer) << n;
                }
                // The check digits are bound as text, unlike bank, agency and account, which go as
                // integers even though the supplier's agency and account are reset from quoted
                // text such as '0098765'.
                for (const char *n : {"digito_agencia", "digito_conta"}) {
                    EXPECT_EQ(tipo(n), kf::db::FieldType::String) << n;
                }
            } else {
                EXPECT_EQ(s.sql, chave);
                EXPECT_EQ(s.Param(QStringLiteral("tipo_chave")).toString(), QStringLiteral("02"));
                // The row holds the key in lower case; the write-back sends it in upper case.
                EXPECT_EQ(s.Param(QStringLiteral("chave_pix")).toString(), QStringLiteral("PIX@ACOFORTE.COM.BR"));
                for (const char *n : {"tipo_chave", "chave_pix"}) {
                    EXPECT_EQ(tipo(n), kf::db::FieldType::String) << n;
                }
            }
        }
        // Has to go before the next round, whose supplier reset would otherwise be aborted by the
        // trigger.
        exec(QStringLiteral("DROP TRIGGER IF EXISTS FALHA_FORNECEDOR"));
        // Folds the seven columns into one text to compare. This relies on || treating null as an
        // empty string, as Oracle does; if null spread through the concatenation, a supplier
        // without a key would give no text at all.
        EXPECT_EQ(valor(QStringLiteral(
                            "SELECT CODIGO_BANCO || '/' || CODIGO_AGENCIA || '/' || DIGITO_AGENCIA || '/' ||"
                            " CONTA_CORRENTE_FORNECEDOR || '/' || DIGITO_CONTA_CORRENTE || '/' || TIPO_CHAVE || '/' ||"
                            " CHAVE_PIX FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 10"))
                      .toString(),
                  QLatin1String(c.fornecedor));
        q.Cancel();
    }
}

// What the row does not hold is never written over the supplier's: a PIX row without a key (a QR code,
// a Banrisul transfer by bank data) keeps the supplier's key and writes the account it has; a row
// without the payee's bank, agency or account is refused with its one message and nothing written (the
// fault blanked the key or the account and still said "Dados atualizados!"; then the refusal was followed
// by the guard's own warning). Each row is first shown, as the user opens it.
TEST_F(BancoPagadorTest, TheWriteBackWritesOnlyWhatTheRowHolds) {
    const QString semConta = QString::fromUtf8("Atenção! A modalidade não possui banco, agência e conta-corrente do "
                                               "favorecido para atualizar o cadastro do fornecedor. "
                                               "Por favor verifique.");
    const QString atualizou = QStringLiteral("Dados atualizados!");
    // A complete payee account, shared by the rows below, which add to it or blank a part of it.
    const QVariantMap conta = {{"CODIGO_BANCO_FORNECEDOR", 341},
                               {"CODIGO_AGENCIA_FORNECEDOR", 745},
                               {"DIGITO_AGENCIA_FORNECEDOR", "0"},
                               {"CONTA_CORRENTE_FORNECEDOR", 54321},
                               {"DIGITO_CONTA_FORNECEDOR", "2"}};
    // Merges b over a, with b winning on equal names. The first map is taken by value, so conta
    // itself stays unchanged: com(conta, {agency: null}) yields the account without its agency for
    // that one row.
    auto com = [](QVariantMap a, const QVariantMap &b) {
        for (auto i = b.begin(); i != b.end(); ++i) a[i.key()] = i.value();
        return a;
    };
    struct Caso {
        const char *nome;
        QVariantMap linha;    // the stored row as opened
        QVariantMap digitado; // typed once it is shown
        const char *sql;      // "conta", "chave" or nullptr: nothing written
        QStringList mensagens;
        const char *fornecedor; // bank/agency/digit/account/digit/key type/key afterwards
    };
    // Unlike in the table test before, the supplier starts with a key of its own, so a write-back
    // that blanked or replaced it would show in the last two parts.
    const char *antes = "237/2345/6/0098765/4/02/FORN@ACOFORTE.COM.BR";
    // The row with every column the title editor's query joins in, which the show step writes.
    QStringList sql = SqlLinhaGravada(0);
    // Replaces the last line of the query so that it selects one modality row by its id. This
    // needs the WHERE clause to be the last entry of the list returned by SqlLinhaGravada.
    sql.last() = QStringLiteral(" WHERE M.ID_TITULO_PAGAR_MODALIDADE = :id");
    q.SQL.Assign(sql);
    // Values in the first map pass through the show step, which may empty them: bank 1 with 45
    // loses its account there and is refused. Values in the second map come after it, which is how
    // the Banrisul row still has an account to write.
    const Caso casos[] = {
        {"a stored 47 row: the show step empties its key, the supplier keeps its own",
         com(conta, {{"CODIGO_BANCO_MODALIDADE", 341},
                     {"MODALIDADE_PAGAMENTO", "47"},
                     {"TIPO_CHAVE", "02"},
                     {"CHAVE_PIX", "OUTRA@ACOFORTE.COM.BR"},
                     {"PIX_QRCODE", "00020126580014BR.GOV.BCB.PIX"}}),
         {},
         nullptr,
         {semConta},
         antes},
        {"Banrisul 45 by bank data writes the account, the supplier keeps its key",
         {{"CODIGO_BANCO_MODALIDADE", 41},
          {"MODALIDADE_PAGAMENTO", "45"},
          {"DESCRICAO_MODALIDADE", "Transferências via PIX"}},
         com(conta, {{"TIPO_CHAVE", "05"}, {"CHAVE_PIX", QVariant()}}),
         "conta",
         {atualizou},
         "341/745/0/54321/2/02/FORN@ACOFORTE.COM.BR"},
        {"Banco do Brasil OP à disposição has no account to write",
         com(conta, {{"CODIGO_BANCO_MODALIDADE", 1},
                     {"MODALIDADE_PAGAMENTO", "10"},
                     {"DESCRICAO_MODALIDADE", "OP à disposição"}}),
         {},
         nullptr,
         {semConta},
         antes},
        {"bank 1 with 45: the show step empties the account",
         com(conta, {{"CODIGO_BANCO_MODALIDADE", 1},
                     {"MODALIDADE_PAGAMENTO", "45"},
                     {"TIPO_CHAVE", "02"},
                     {"CHAVE_PIX", "pix@acoforte.com.br"}}),
         {},
         nullptr,
         {semConta},
         antes},
        {"an account without its agency",
         {{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", "01"}},
         com(conta, {{"CODIGO_AGENCIA_FORNECEDOR", QVariant()}}),
         nullptr,
         {semConta},
         antes},
        {"341 45 with a key writes the key alone, silently",
         com(conta, {{"CODIGO_BANCO_MODALIDADE", 341},
                     {"MODALIDADE_PAGAMENTO", "45"},
                     {"TIPO_CHAVE", "02"},
                     {"CHAVE_PIX", "pix@acoforte.com.br"}}),
         {},
         "chave",
         {},
         "237/2345/6/0098765/4/02/PIX@ACOFORTE.COM.BR"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("UPDATE KOVRA_MAT.FORNECEDOR SET CODIGO_BANCO = 237, CODIGO_AGENCIA = '2345',"
                            " DIGITO_AGENCIA = '6', CONTA_CORRENTE_FORNECEDOR = '0098765', DIGITO_CONTA_CORRENTE = '4',"
                            " TIPO_CHAVE = '02',"
                            " CHAVE_PIX = 'FORN@ACOFORTE.COM.BR' WHERE CODIGO_FORNECEDOR = 10"));
        tituloAtual(3401, 10, 0);
        editada(kLinhaGravada, c.linha);
        // Has to run between editada and poe: earlier there is no row to show, and later it could
        // empty what the user is meant to have typed.
        form->FormShow(form);
        poe(c.digitado);
        dialogs->service().ClearRecords();
        dialogs->service().AnswerMessageBox(kf::ui::IDYES);
        // One OK for each expected message; here they are all message boxes, so the separate
        // answer for the key check's dialog is not needed.
        for (int i = 0; i < c.mensagens.size(); ++i) dialogs->service().AnswerMessageBox(kf::ui::IDOK);
        kf::db::StatementLogScope log;
        const bool abortou = aborta([&] { form->B_AtualizaCadFornClick(form->B_AtualizaCadForn); });
        // In this table an abort and a missing statement go together, because the question is
        // answered Yes in every round.
        EXPECT_EQ(abortou, c.sql == nullptr);
        QStringList vistas = mensagens();
        ASSERT_FALSE(vistas.isEmpty());
        vistas.removeFirst(); // the question
        EXPECT_EQ(vistas, c.mensagens);
        QStringList updates;
        for (const kf::db::LoggedStatement &s : log.log().Entries())
            if (s.sql.startsWith(QLatin1String("UPDATE"))) updates << s.sql;
        if (!c.sql) {
            EXPECT_TRUE(updates.isEmpty()) << updates.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(updates.size(), 1);
            // The column chave_pix occurs only in the key statement, so its presence tells which
            // of the two paths was taken.
            EXPECT_EQ(updates[0].contains(QLatin1String("chave_pix")), QLatin1String(c.sql) == QLatin1String("chave"));
        }
        const QString fornecedor =
            valor(QStringLiteral("SELECT CODIGO_BANCO || '/' || CODIGO_AGENCIA || '/' || DIGITO_AGENCIA || '/' ||"
                                 " CONTA_CORRENTE_FORNECEDOR || '/' || DIGITO_CONTA_CORRENTE || '/' || TIPO_CHAVE ||"
                                 " '/' || CHAVE_PIX FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 10"))
                .toString();
        EXPECT_EQ(fornecedor, QLatin1String(c.fornecedor));
        q.Cancel();
    }
}

// A new Banrisul PIX transfer takes the supplier's e-mail key from the field defaults; the user then
// chooses "Dados Bancários" ("05"), which leaves that key in the row, and types the payee's account.
// "&Atualizar Fornecedor" writes the account and says so; the supplier keeps its key and key type (the
// fault took the key path: key type "05" beside the e-mail key, no account, nothing said).
TEST_F(BancoPagadorTest, ANewBanrisulTransferByBankDataWritesTheAccountWhateverKeyItHolds) {
    // Gives the supplier a key of type "02", from which the new row is to take its default.
    exec(QStringLiteral("UPDATE KOVRA_MAT.FORNECEDOR SET CODIGO_BANCO = 237, CODIGO_AGENCIA = '2345',"
                        " DIGITO_AGENCIA = '6', CONTA_CORRENTE_FORNECEDOR = '0098765', DIGITO_CONTA_CORRENTE = '4',"
                        " TIPO_CHAVE = '02', CHAVE_PIX = 'FORN@ACOFORTE.COM.BR' WHERE CODIGO_FORNECEDOR = 10"));
    // The row with every column the title editor's query joins in, which the show step writes.
    QStringList sql = SqlLinhaGravada(0);
    sql.last() = QStringLiteral(" WHERE M.ID_TITULO_PAGAR_MODALIDADE = :id");
    q.SQL.Assign(sql);
    tituloAtual(3401, 10, 0);
    // The map names neither key nor key type, so whatever the row holds of them after the show
    // step was filled in by the form.
    nova(3401, {{"CODIGO_BANCO_MODALIDADE", 41},
                {"MODALIDADE_PAGAMENTO", "45"},
                {"DESCRICAO_MODALIDADE", "Transferências via PIX"}});
    form->FormShow(form);
    // A precondition and not the result: without the supplier's key in the row, the rest of the
    // test would not reach the case it is about.
    ASSERT_EQ(campo("CHAVE_PIX").AsString(), QStringLiteral("FORN@ACOFORTE.COM.BR")) << "the supplier's key";
    ASSERT_EQ(campo("TIPO_CHAVE").AsString(), QStringLiteral("02"));
    ui::TcxDBRadioGroup *tipo = form->Banrisul.ckb_Banrisul_tipo_chave_pix;
    ASSERT_TRUE(tipo->Enabled());
    // Item indexes count from zero, so index 4 is the fifth choice, stored as "05".
    tipo->SetItemIndex(4);
    ASSERT_EQ(campo("TIPO_CHAVE").AsString(), QStringLiteral("05"));
    EXPECT_EQ(campo("CHAVE_PIX").AsString(), QStringLiteral("FORN@ACOFORTE.COM.BR")) << "the choice keeps the key";
    // The row now holds a complete account and also an e-mail key under type "05". The write-back
    // must go by the type and not by the mere presence of a key.
    poe({{"CODIGO_BANCO_FORNECEDOR", 341},
         {"CODIGO_AGENCIA_FORNECEDOR", 745},
         {"DIGITO_AGENCIA_FORNECEDOR", "0"},
         {"CONTA_CORRENTE_FORNECEDOR", 54321},
         {"DIGITO_CONTA_FORNECEDOR", "2"}});
    dialogs->service().ClearRecords();
    dialogs->service().AnswerMessageBox(kf::ui::IDYES);
    dialogs->service().AnswerMessageBox(kf::ui::IDOK);
    kf::db::StatementLogScope log;
    EXPECT_FALSE(aborta([&] { form->B_AtualizaCadFornClick(form->B_AtualizaCadForn); }));
    QStringList vistas = mensagens();
    ASSERT_FALSE(vistas.isEmpty());
    vistas.removeFirst(); // the question
    EXPECT_EQ(vistas, QStringList{QStringLiteral("Dados atualizados!")});
    QStringList updates;
    for (const kf::db::LoggedStatement &s : log.log().Entries())
        if (s.sql.startsWith(QLatin1String("UPDATE"))) updates << s.sql;
    ASSERT_EQ(updates.size(), 1);
    EXPECT_TRUE(updates[0].contains(QLatin1String("conta_corrente_fornecedor"))) << updates[0].toStdString();
    // The first five parts are the account typed above. The last two are still the supplier's "02"
    // and its key, although the row itself says "05", so the account path leaves the key columns
    // alone.
    EXPECT_EQ(valor(QStringLiteral("SELECT CODIGO_BANCO || '/' || CODIGO_AGENCIA || '/' || DIGITO_AGENCIA || '/' ||"
                                   " CONTA_CORRENTE_FORNECEDOR || '/' || DIGITO_CONTA_CORRENTE || '/' || TIPO_CHAVE ||"
                                   " '/' || CHAVE_PIX FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 10"))
                  .toString(),
              QStringLiteral("341/745/0/54321/2/02/FORN@ACOFORTE.COM.BR"));
    q.Cancel();
}

} // namespace
} // namespace kf::modality::testing
