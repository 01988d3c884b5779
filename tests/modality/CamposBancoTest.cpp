// The code fields of the modality editor on the demo database: each family (payee bank, boleto bank,
// bar-code type, code of payment, searches, F3) as one table over its rows, the Citibank branch and the
// DDA sheet's account type.

#include "tests/modality/EditorFixture.h"
#include "tests/modality/LinhaModalidade.h"

#include "platform/db/StatementLog.h"
#include "platform/ui/StdCtrls.h"
#include "support/UiTesting.h"

namespace kf::modality::testing {
namespace {

// The stored row that linha() puts into edit state for the table tests. Since they share it, each
// round ends with q.Cancel(), so that nothing posed for one case is left in the row for the next.
constexpr int kLinhaGravada = 3401;
// An invalid QVariant with two uses. As an input it stands for a column without a value, and as an
// expected result it tells the loops, through isValid(), to check for an empty or null field. It
// differs from 0, which the tables list as a case of its own.
const QVariant kVazio;

// Drives the editor's own event handlers and checks what they leave in the row, the captions, the
// focus and the message records. A test poses a row with linha(), runs a leave with sai() or
// clicks a button, reads the result back and cancels the edit. The row, the form and the dialog
// service are shared by all rounds of a test, so each round resets what it is going to check.
class CamposBancoTest : public EditorFixture {
protected:
    void SetUp() override {
        // The base runs first because the lines below already use the form, the query q and the
        // database it prepares.
        EditorFixture::SetUp();
        // The row with every column the title editor's query joins in.
        QStringList sql = SqlLinhaGravada(0);
        // This replaces the last line of the list, so the WHERE clause has to be the final line of
        // what SqlLinhaGravada returns. The row is then chosen by the :id parameter instead of by
        // a condition written into the text.
        sql.last() = QStringLiteral(" WHERE M.ID_TITULO_PAGAR_MODALIDADE = :id");
        q.SQL.Assign(sql);
        neutro = new ui::TEdit(form); // the form frees it
        neutro->SetName(QStringLiteral("neutro"));
        neutro->SetParent(form->Panel1);
        neutro->SetBounds(400, 9, 60, 21);
        // Type 41 gives bank 341 a second type that is not its default, beside the 3 the tests
        // expect as the default. That makes it possible to tell a type the user chose (41) from
        // one the editor derived (3).
        exec(QStringLiteral(
            "INSERT INTO KOVRA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
            " VALUES (41, 341, 'CONTAS DE CONSUMO', 0)"));
        // Type 42 is the default of bank 399. No type is added for bank 104, which serves as the
        // known bank without a default.
        exec(QStringLiteral(
            "INSERT INTO KOVRA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
            " VALUES (42, 399, 'BOLETO HSBC', 1)"));
        // The default types of the other pages' banks, and a second Banrisul type.
        for (const char *tipo :
             {"(51, 41, 'BOLETO BANRISUL', 1)", "(52, 756, 'BOLETO SICOOB', 1)", "(53, 1, 'BOLETO BB', 1)",
              "(54, 356, 'BOLETO REAL', 1)", "(55, 409, 'BOLETO UNIBANCO', 1)", "(56, 41, 'CONTAS BANRISUL', 0)"})
            exec(QStringLiteral(
                     "INSERT INTO KOVRA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
                     " VALUES %1")
                     .arg(QLatin1String(tipo)));
        tituloAtual(demo::kTituloSemModalidade, 10, 0);
    }
    // A name that is not found is recorded as a failure together with the name, and the null
    // pointer is still returned. It is an EXPECT because the fatal ASSERT macros can be used only
    // in functions that return void.
    ui::Control *ctl(const char *nome) {
        auto *c = Componente<ui::Control>(*form, nome);
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    QString rotulo(const char *nome) { return ctl(nome)->Caption(); }
    // A control without handlers, to hold the focus while a leave runs.
    ui::TEdit *neutro = nullptr;
    // A marker text: a caption that still reads "antes" after a leave shows that the handler did
    // not write it, while an empty caption shows that it was cleared. The two outcomes could not
    // be told apart from an empty start.
    void legendaAntes(const char *nome) { ctl(nome)->SetCaption(QStringLiteral("antes")); }
    // The control on screen: every tab it lies on is the active one of its tab control.
    void mostraControle(const char *nome) {
        // The walk goes from the direct parent up to the top, because a sheet may lie inside
        // another tab control. Stopping at the first sheet would leave the control hidden whenever
        // an outer sheet is not the active one.
        for (ui::WinControl *p = ctl(nome)->Parent(); p; p = p->Parent())
            if (auto *t = dynamic_cast<ui::TTabSheet *>(p)) {
                // The sheet is made visible before it is activated, since the editor may have
                // hidden its tab for the row's current values.
                t->SetTabVisible(true);
                t->PageControl()->SetActivePage(t);
            }
    }
    // The row for a page of the paying bank, in edit state, with these values.
    void linha(int banco, const QVariantMap &valores) {
        // The map is copied because the paying bank is added to it. The banco argument wins over a
        // CODIGO_BANCO_MODALIDADE that the caller put into valores.
        QVariantMap l = valores;
        l["CODIGO_BANCO_MODALIDADE"] = banco;
        editada(kLinhaGravada, l);
    }
    // Leaves the control through its exit event; true when it ended in the silent abort.
    bool sai(const char *nome) {
        // The handler is called directly with the control as its sender, so no real focus change
        // is needed and the control need not be on screen. Tests that expect another exception
        // than the silent abort call OnExit themselves inside EXPECT_THROW.
        ui::Control *c = ctl(nome);
        return aborta([&] { c->OnExit(c); });
    }
    // The grid's rows after a leave, as their descriptions.
    QStringList grade() {
        // An empty list means either a closed grid or an open one without rows. Callers close the
        // grid before the leave, so rows found here were loaded by that leave. Reading them moves
        // the grid's cursor to the end.
        QStringList out;
        if (!form->Q_Grid->Active()) return out;
        for (form->Q_Grid->First(); !form->Q_Grid->Eof(); form->Q_Grid->Next())
            out << form->Q_Grid->FieldByName(QStringLiteral("DESCRICAO_CAMPO")).AsString();
        return out;
    }
};

// Bank 341 has the types 3 and 41 and must give 3, the one marked as default. Bank 104 has no
// default and bank 0 is no bank, and both give 0, so 0 is the answer for "no default type" and not
// an error.
TEST_F(CamposBancoTest, TheDefaultBarCodeTypeOfABank) {
    for (auto [banco, tipo] : {std::pair{237.0, 1.0}, std::pair{341.0, 3.0}, std::pair{399.0, 42.0},
                               std::pair{104.0, 0.0}, std::pair{0.0, 0.0}}) {
        // A new log for each bank, so that the count of one covers a single call. Bank 0 sends its
        // statement too: the function does not return early for it.
        kf::db::StatementLogScope log;
        EXPECT_EQ(form->BuscaTipoCodBarPadrao(banco), tipo) << banco;
        ASSERT_EQ(log.log().Count(), 1);
        // The bank arrives as a double but has to stand in the text as a whole number, 237.0 as
        // 237. The comparison covers the entire statement, so a change in its wording or spacing
        // breaks this test.
        EXPECT_EQ(
            log.log().Entries()[0].sql.trimmed(),
            QStringLiteral(
                "SELECT ID_TIPO_CODBAR FROM KOVRA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = %1 AND CODIGO_BARRA_PADRAO = 1")
                .arg(int(banco)));
    }
}

// The same event differs from page to page when the code is missing or unknown. Each case starts
// from a known BANCO_CREDITO and checks three things together: whether the leave aborted, which
// message it gave and what name is left in the row.
TEST_F(CamposBancoTest, ThePayeeBankLeaveAsATable) {
    struct Caso {
        const char *nome;
        int banco; // the paying bank, for the page
        const char *edit;
        QVariant codigo;
        // With nullptr the row starts without a name, so a name found afterwards must come from
        // the look-up. With "antes" the case can tell a cleared name from an untouched one.
        const char *nomeAntes;
        bool recusa;
        QStringList mensagens;
        QVariant nomeDepois; // invalid: empty
    };
    const QStringList nenhuma;
    // For the unknown bank 999, Itaú, Real and Unibanco clear the name silently, while Bradesco
    // CNAB 240, Safra, Banrisul and the Sicoob sheet show an error, clear the name and abort.
    // Without a code, Itaú, Real and Unibanco clear the name too, but Safra, HSBC, Banrisul and
    // Sicoob leave "antes" in place. Keep these differences when handlers are merged.
    const Caso casos[] = {
        {"Itaú: the bank's name", 341, "dbeCodBancoFornItau", 237, "antes", false, nenhuma, "BRADESCO"},
        {"Itaú: no code clears the name", 341, "dbeCodBancoFornItau", kVazio, "antes", false, nenhuma, kVazio},
        {"Itaú: an unknown bank, an empty name without a message", 341, "dbeCodBancoFornItau", 999, "antes", false,
         nenhuma, kVazio},
        {"Citibank", 745, "dbeCodBancoFornCtb", 341, nullptr, false, nenhuma, "ITAU"},
        {"Santander", 33, "dbeCodBancoFornSantander", 399, nullptr, false, nenhuma, "HSBC"},
        {"Bradesco CNAB 240: an unknown bank is refused",
         237,
         "dbeCodBancoFornBradesco",
         999,
         "antes",
         true,
         {"Banco não encontrado. Verifique!"},
         kVazio},
        {"Safra: an unknown bank is refused",
         422,
         "edtSafraBancoFornecedor",
         999,
         "antes",
         true,
         {"Banco do Fornecedor não Localizado! Por favor, verifique!"},
         kVazio},
        {"Safra: nothing without a code", 422, "edtSafraBancoFornecedor", kVazio, "antes", false, nenhuma, "antes"},
        {"Sofisa", 637, "edtSofisaBancoFornecedor", 237, nullptr, false, nenhuma, "BRADESCO"},
        {"PagFor account sheet", 237, "DBEdit19", 341, nullptr, false, nenhuma, "ITAU"},
        {"HSBC account sheet", 399, "DBEdit6", 237, nullptr, false, nenhuma, "BRADESCO"},
        {"HSBC account sheet: 0 does nothing", 399, "DBEdit6", 0, "antes", false, nenhuma, "antes"},
        {"HSBC account sheet: no code does nothing", 399, "DBEdit6", kVazio, "antes", false, nenhuma, "antes"},
        {"DDA sheet", 237, "DBEdit115", 341, nullptr, false, nenhuma, "ITAU"},
        {"Banrisul: an unknown bank is refused",
         41,
         "edtBanrisulBancoFornecedor",
         999,
         "antes",
         true,
         {"Banco do Fornecedor não Localizado! Por favor, verifique!"},
         kVazio},
        {"Banrisul: an empty edit does nothing", 41, "edtBanrisulBancoFornecedor", kVazio, "antes", false, nenhuma,
         "antes"},
        {"Banrisul: the bank's name", 41, "edtBanrisulBancoFornecedor", 756, nullptr, false, nenhuma, "SICOOB"},
        {"Real: an unknown bank clears the name silently", 356, "dbeCodBancoFornReal", 999, "antes", false, nenhuma,
         kVazio},
        {"Real: no code clears the name", 356, "dbeCodBancoFornReal", kVazio, "antes", false, nenhuma, kVazio},
        {"Real: the bank's name", 356, "dbeCodBancoFornReal", 41, nullptr, false, nenhuma, "BANRISUL"},
        {"Unibanco: an unknown bank clears the name silently", 409, "dbeCodBancoFornUnb", 999, "antes", false, nenhuma,
         kVazio},
        {"Unibanco: no code clears the name", 409, "dbeCodBancoFornUnb", kVazio, "antes", false, nenhuma, kVazio},
        {"Unibanco: the bank's name", 409, "dbeCodBancoFornUnb", 1, nullptr, false, nenhuma, "BANCO DO BRASIL"},
        {"Sicoob account sheet: an empty edit raises nothing", 756, "DBEdit156", kVazio, "antes", false, nenhuma,
         "antes"},
        {"Sicoob account sheet: an unknown bank is refused",
         756,
         "DBEdit156",
         999,
         "antes",
         true,
         {"Banco do Fornecedor não Localizado! Por favor, verifique!"},
         kVazio},
        {"Sicoob account sheet: the bank's name", 756, "DBEdit156", 422, nullptr, false, nenhuma, "SAFRA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        linha(c.banco,
              {{"CODIGO_BANCO_FORNECEDOR", c.codigo}, {"BANCO_CREDITO", c.nomeAntes ? QVariant(c.nomeAntes) : kVazio}});
        dialogs->service().ClearRecords();
        // The answer is queued before the leave because the message is shown, and must be
        // answered, while the handler runs. It is queued only for a refusal, as the other cases
        // expect no message at all.
        if (c.recusa) dialogs->service().AnswerMessage(kf::ui::mrOk);
        EXPECT_EQ(sai(c.edit), c.recusa);
        EXPECT_EQ(mensagens(), c.mensagens);
        if (!c.mensagens.isEmpty()) {
            EXPECT_EQ(dialogs->service().Records()[0].icon, QStringLiteral("Error"));
        }
        // An invalid nomeDepois asks for an empty text, which accepts a null column as well as an
        // empty string. Any other value is compared exactly.
        if (c.nomeDepois.isValid()) {
            EXPECT_EQ(campo("BANCO_CREDITO").AsString(), c.nomeDepois.toString());
        } else {
            EXPECT_TRUE(campo("BANCO_CREDITO").AsString().isEmpty()) << campo("BANCO_CREDITO").AsString().toStdString();
        }
        q.Cancel();
    }
}

// A refusal must let the user correct the code. The focus goes back to the edit, the typed 999
// stays both on screen and in the field, and the bank's name is the one thing cleared, so the row
// never shows a name that does not belong to the code.
TEST_F(CamposBancoTest, ARefusedPayeeBankKeepsTheFocusAndTheTypedCode) {
    // Each page on a credit of its own list, which shows the account sheet.
    for (auto [edit, pagina, credito] :
         {std::tuple{"edtBanrisulBancoFornecedor", 41, "01"}, std::tuple{"DBEdit156", 756, "01"},
          std::tuple{"edtSafraBancoFornecedor", 422, "CC"}}) {
        SCOPED_TRACE(edit);
        linha(pagina, {{"MODALIDADE_PAGAMENTO", credito}});
        form->Show();
        // The focus starts on the neutral edit, so finding it on the bank edit later proves that
        // the handler moved it there. The form has to be shown first, since a control on a hidden
        // form cannot take the focus.
        neutro->SetFocus();
        mostraControle(edit);
        // The values are written after the focus has moved, because leaving another control on the
        // way can write the payee bank again and would overwrite the 999.
        poe({{"CODIGO_BANCO_FORNECEDOR", 999}, {"BANCO_CREDITO", "antes"}});
        dialogs->service().ClearRecords();
        dialogs->service().AnswerMessage(kf::ui::mrOk);
        EXPECT_TRUE(sai(edit));
        EXPECT_EQ(mensagens(),
                  QStringList{QString::fromUtf8("Banco do Fornecedor não Localizado! Por favor, verifique!")});
        EXPECT_EQ(form->ActiveControl(), ctl(edit));
        EXPECT_EQ(Componente<ui::TCustomEdit>(*form, edit)->Text(), QStringLiteral("999"));
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 999);
        EXPECT_TRUE(campo("BANCO_CREDITO").AsString().isEmpty());
        q.Cancel();
        form->Hide();
    }
}

// Renaming the column makes the look-up's SELECT fail in the database. These sheets must then end
// without an abort and keep "antes": a failed look-up does not clear the name, whereas an unknown
// bank on other pages does.
TEST_F(CamposBancoTest, ThePagforAndHsbcAccountSheetsSwallowALookUpFailure) {
    for (const char *edit : {"DBEdit19", "DBEdit6", "DBEdit115"}) {
        SCOPED_TRACE(edit);
        linha(edit[5] == '6' ? 399 : 237, {{"CODIGO_BANCO_FORNECEDOR", 341}, {"BANCO_CREDITO", "antes"}});
        exec(QStringLiteral("ALTER TABLE KOVRA_FIN.BANCO RENAME COLUMN NOME TO NOME_ANTIGO"));
        EXPECT_FALSE(sai(edit));
        // The name is restored before the remaining checks and the next round, which would
        // otherwise find no column to rename. The checks in between are EXPECTs, so a failed one
        // does not skip this step.
        exec(QStringLiteral("ALTER TABLE KOVRA_FIN.BANCO RENAME COLUMN NOME_ANTIGO TO NOME"));
        EXPECT_EQ(campo("BANCO_CREDITO").AsString(), QStringLiteral("antes"));
        q.Cancel();
    }
    // Where the handler does not catch it, it reaches the caller.
    linha(341, {{"CODIGO_BANCO_FORNECEDOR", 341}});
    exec(QStringLiteral("ALTER TABLE KOVRA_FIN.BANCO RENAME COLUMN NOME TO NOME_ANTIGO"));
    // Itaú's handler has no catch of its own, so the database error passes through it. The null
    // sender also shows that the handler finds its row and edit without being told who called it.
    EXPECT_THROW(ctl("dbeCodBancoFornItau")->OnExit(nullptr), std::exception);
    exec(QStringLiteral("ALTER TABLE KOVRA_FIN.BANCO RENAME COLUMN NOME_ANTIGO TO NOME"));
}

// The panel is shown for 341, a bank other than the paying 237, and hidden both for 237 itself and
// for a row without a payee bank.
TEST_F(CamposBancoTest, TheDdaPanelFollowsThePayeeBank) {
    for (auto [codigo, mostra] :
         {std::pair{QVariant(237), false}, std::pair{kVazio, false}, std::pair{QVariant(341), true}}) {
        linha(237, {{"CODIGO_BANCO_FORNECEDOR", codigo}});
        // The panel starts in the opposite state of the one expected, so each case passes only if
        // the handler really set it. A handler that did nothing would fail all three.
        ctl("Panel14")->SetVisible(!mostra);
        EXPECT_FALSE(sai("DBEdit115"));
        EXPECT_EQ(ctl("Panel14")->Visible(), mostra) << codigo.toString().toStdString();
        q.Cancel();
    }
}

// This leave chains several steps: it names the bank, derives the bank's default bar-code type
// when the bank changed, and runs the type's own leave, which writes the second label and fills
// the grid. The form's NovoCodBanco remembers the last bank handled and so decides whether the
// bank counts as changed.
TEST_F(CamposBancoTest, TheBoletoBankLeaveAsATable) {
    struct PaginaBoleto {
        int banco;
        const char *edit, *rotuloBanco, *rotuloTipo;
    };
    struct Caso {
        const char *nome;
        // A reference, so the page objects have to outlive the table. They are locals declared
        // before it for that reason; a temporary must not be put here through a constructor or a
        // helper.
        const PaginaBoleto &pagina;
        QVariant codigo, tipo;
        double ultimo; // NovoCodBanco before
        bool recusa;
        QStringList mensagens;
        QVariant tipoDepois;
        // For nomeTipo, nullptr means that the type's label is not checked, as in the refused
        // cases. An empty string means that the label must have been emptied.
        const char *nomeBanco, *nomeTipo;
        double ultimoDepois;
    };
    const QStringList aviso = {"Informe o banco do fornecedor/pagamento para continuar!"};
    // The boleto bank of each page: its edit and the labels of the bank and of the bar-code type.
    const PaginaBoleto itau{341, "dbtCodBancoFornItau", "lblBancoFornItau", "lblTipoCodBarItau"};
    const PaginaBoleto citibank{745, "dbtCodBancoFornCtb", "lblBancoFornCtb", "lblTipoCodBarCtb"};
    const PaginaBoleto santander{33, "dbtCodBancoFornSantander", "lblBancoFornSantander", "lblTipoCodBarSantander"};
    const PaginaBoleto bradesco240{237, "dbtCodBancoFornBradesco", "lblBancoFornBradesco", "lblTipoCodBarBradesco"};
    const PaginaBoleto safra{422, "edtSafraBancoFornecedorTT", "LblBancoFornSafra", "LblTipoCodigoBarraSafra"};
    const PaginaBoleto sofisa{637, "edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "LblTipoCodigoBarraSofisa"};
    const PaginaBoleto pagfor{237, "edBanco", "lbbanco", "lblTipoCodBar"};
    const PaginaBoleto hsbc{399, "DBEdit13", "Label21", "lblTipoCodBarHSBC"};
    const PaginaBoleto banrisul{41, "edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul",
                                "LblTipoCodigoBarraBanrisul"};
    const PaginaBoleto sicoob{756, "DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "LblTipoCodigoBarraSicoob"};
    const PaginaBoleto brasil{1, "dbtCodBancoFornBB", "lblBancoForn", "lblTipoCodBarBB"};
    const PaginaBoleto real{356, "dbtCodBancoFornReal", "lblBancoFornReal", "lblTipoCodBarReal"};
    const PaginaBoleto unibanco{409, "dbtCodBancoFornUnb", "lblBancoFornUnb", "lblTipoCodBarUnb"};
    const QStringList nenhuma;
    // With 341 remembered, bank 237 replaces type 41 by 237's default 1, while bank 341 again
    // keeps 41. Bank 104 has no default, so type 3 stays, but its description comes out empty
    // because type 3 belongs to 341. Without a bank, the Itaú and Banrisul rows, which have no
    // type either, end with NovoCodBanco at 0, while the Sicoob row with type 52 stays at 756.
    const Caso casos[] = {
        {"Itaú: the first bank sets its default type", itau, 341, kVazio, 0, false, nenhuma, 3, "ITAU",
         "BOLETO DE COBRANCA", 341},
        {"Itaú: a change of bank sets the new bank's default", itau, 237, 41, 341, false, nenhuma, 1, "BRADESCO",
         "BOLETO DE COBRANCA", 237},
        {"Itaú: the same bank keeps a type the user chose", itau, 341, 41, 341, false, nenhuma, 41, "ITAU",
         "CONTAS DE CONSUMO", 341},
        {"Itaú: a changed bank without a default keeps the type", itau, 104, 3, 341, false, nenhuma, 3,
         "CAIXA ECONOMICA FEDERAL", "", 104},
        {"Itaú: no bank reaches the type's refusal", itau, kVazio, kVazio, 341, true, aviso, kVazio, "", nullptr, 0},
        {"Citibank", citibank, 237, kVazio, 0, false, nenhuma, 1, "BRADESCO", "BOLETO DE COBRANCA", 237},
        {"Santander", santander, 399, kVazio, 0, false, nenhuma, 42, "HSBC", "BOLETO HSBC", 399},
        {"Bradesco CNAB 240: an unknown bank is refused", bradesco240, 999, 3, 341, true,
         QStringList{"Banco não encontrado. Verifique!"}, 3, "", nullptr, 341},
        {"Bradesco CNAB 240: a known bank", bradesco240, 341, kVazio, 0, false, nenhuma, 3, "ITAU",
         "BOLETO DE COBRANCA", 341},
        {"Safra: an unknown bank empties the label", safra, 999, 3, 341, false, nenhuma, 3, "", "", 999},
        {"Sofisa: an unknown bank empties the label", sofisa, 999, 3, 341, false, nenhuma, 3, "", "", 999},
        {"PagFor", pagfor, 341, kVazio, 237, false, nenhuma, 3, "ITAU", "BOLETO DE COBRANCA", 341},
        {"PagFor: 237 to 341 derives 341's type", pagfor, 341, 1, 237, false, nenhuma, 3, "ITAU", "BOLETO DE COBRANCA",
         341},
        {"HSBC", hsbc, 399, kVazio, 0, false, nenhuma, 42, "HSBC", "BOLETO HSBC", 399},
        {"Banrisul: the first bank sets its default type", banrisul, 41, kVazio, 0, false, nenhuma, 51, "BANRISUL",
         "BOLETO BANRISUL", 41},
        {"Banrisul: the same bank keeps the user's type", banrisul, 41, 56, 41, false, nenhuma, 56, "BANRISUL",
         "CONTAS BANRISUL", 41},
        {"Banrisul: a bank without a default keeps the old type", banrisul, 104, 51, 41, false, nenhuma, 51,
         "CAIXA ECONOMICA FEDERAL", "", 104},
        {"Banrisul: no bank ends in the type's warning", banrisul, kVazio, kVazio, 41, true, aviso, kVazio, "", nullptr,
         0},
        {"Sicoob", sicoob, 756, kVazio, 0, false, nenhuma, 52, "SICOOB", "BOLETO SICOOB", 756},
        {"Sicoob: no bank ends in the type's warning", sicoob, kVazio, 52, 756, true, aviso, 52, "", nullptr, 756},
        {"Banco do Brasil", brasil, 1, kVazio, 0, false, nenhuma, 53, "BANCO DO BRASIL", "BOLETO BB", 1},
        {"Real: a change of bank sets the new bank's default", real, 356, 1, 237, false, nenhuma, 54, "BANCO REAL",
         "BOLETO REAL", 356},
        {"Unibanco", unibanco, 409, kVazio, 0, false, nenhuma, 55, "UNIBANCO", "BOLETO UNIBANCO", 409},
        {"Unibanco: an unknown bank empties the label", unibanco, 999, 3, 341, false, nenhuma, 3, "", "", 999},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        linha(c.pagina.banco,
              {{"CODIGO_BANCO_FORNECEDOR", c.codigo}, {"ID_TIPO_CODBAR", c.tipo}, {"MODALIDADE_PAGAMENTO", "31"}});
        // Two pages share bank 237 and the layout decides which one is used. Their edits tell them
        // apart: "dbtCodBancoFornBradesco" begins with d and gets CNAB 240, "edBanco" begins with
        // e and gets CNAB 500.
        form->leiaute_pagfor =
            QLatin1String(c.pagina.banco == 237 && c.pagina.edit[0] == 'd' ? "CNAB 240" : "CNAB 500");
        // Set after linha(), right before the leave, so that the handler compares the row's bank
        // with the value of this case and not with one left by the previous round.
        form->NovoCodBanco = c.ultimo;
        legendaAntes(c.pagina.rotuloBanco);
        legendaAntes(c.pagina.rotuloTipo);
        // Closed so that rows found in it afterwards cannot come from the case before.
        form->Q_Grid->Close();
        // A plain edit of another part's table shows the code as the bound edit would.
        if (auto *e = Componente<ui::TEdit>(*form, c.pagina.edit))
            e->SetText(c.codigo.isValid() ? c.codigo.toString() : QString());
        dialogs->service().ClearRecords();
        // The two refusals use different dialogs. The missing bank is a message box answered with
        // IDOK, and the unknown bank is a message answered with mrOk, so the answer has to be
        // queued for the right one.
        if (c.recusa && c.mensagens == aviso)
            dialogs->service().AnswerMessageBox(kf::ui::IDOK);
        else if (c.recusa)
            dialogs->service().AnswerMessage(kf::ui::mrOk);
        EXPECT_EQ(sai(c.pagina.edit), c.recusa);
        EXPECT_EQ(mensagens(), c.mensagens);
        if (c.tipoDepois.isValid()) {
            EXPECT_EQ(campo("ID_TIPO_CODBAR").AsInteger(), c.tipoDepois.toInt());
        } else {
            // The type must still be null here. A 0 written for "no default" would fail the check.
            EXPECT_TRUE(campo("ID_TIPO_CODBAR").IsNull());
        }
        EXPECT_EQ(rotulo(c.pagina.rotuloBanco), QString::fromUtf8(c.nomeBanco));
        if (c.nomeTipo) {
            EXPECT_EQ(rotulo(c.pagina.rotuloTipo), QString::fromUtf8(c.nomeTipo));
            // The grid of the type's fields for the layout "Código de Barra"; a type of another bank shows none.
            if (QLatin1String(c.nomeTipo) == QLatin1String("BOLETO DE COBRANCA") && c.tipoDepois.toInt() != 41) {
                EXPECT_FALSE(grade().isEmpty());
            }
        }
        // An unknown bank refused on the Bradesco CNAB 240 page leaves the remembered 341 alone,
        // so the next valid bank is still compared with it. On Safra, Sofisa and Unibanco the
        // unknown 999 is accepted and remembered.
        EXPECT_EQ(form->NovoCodBanco, c.ultimoDepois);
        q.Cancel();
    }
}

// The bank's name and the type's description come from different tables, and only the first is
// broken here. Banco do Brasil, Real and Unibanco go on to the type after the failure, while
// Banrisul and Sicoob let the error out and never reach it.
TEST_F(CamposBancoTest, TheBancoDoBrasilRealAndUnibancoSlipBanksSwallowALookUpFailure) {
    for (auto [edit, pagina, rotuloTipo, engole] :
         {std::tuple{"dbtCodBancoFornBB", 1, "lblTipoCodBarBB", true},
          std::tuple{"dbtCodBancoFornReal", 356, "lblTipoCodBarReal", true},
          std::tuple{"dbtCodBancoFornUnb", 409, "lblTipoCodBarUnb", true},
          std::tuple{"edtBanrisulBancoFornecedorTT", 41, "LblTipoCodigoBarraBanrisul", false},
          std::tuple{"DBEdtCodBancoFornSicoob", 756, "LblTipoCodigoBarraSicoob", false}}) {
        SCOPED_TRACE(edit);
        linha(pagina, {{"CODIGO_BANCO_FORNECEDOR", 237}, {"ID_TIPO_CODBAR", 1}});
        // The remembered bank equals the row's 237, so no default is derived and type 1 stays. The
        // label checked below then depends on nothing but whether the type's leave ran.
        form->NovoCodBanco = 237;
        ctl(rotuloTipo)->SetCaption(QStringLiteral("antes"));
        exec(QStringLiteral("ALTER TABLE KOVRA_FIN.BANCO RENAME COLUMN NOME TO NOME_ANTIGO"));
        if (engole) {
            EXPECT_FALSE(sai(edit));
        } else {
            EXPECT_THROW(ctl(edit)->OnExit(nullptr), std::exception);
        }
        exec(QStringLiteral("ALTER TABLE KOVRA_FIN.BANCO RENAME COLUMN NOME_ANTIGO TO NOME"));
        // Swallowed, the type's leave still runs.
        EXPECT_EQ(rotulo(rotuloTipo), engole ? QStringLiteral("BOLETO DE COBRANCA") : QStringLiteral("antes"));
        q.Cancel();
    }
}

// PagFor and HSBC send the description query twice when a default was just set, and Itaú sends it
// once. The result on screen is the same, so the count of statements is the only trace of the
// difference.
TEST_F(CamposBancoTest, ThePagforBoletoBankRunsTheTypeLeaveOnceMoreAfterADefault) {
    for (auto [edit, banco, vezes] :
         {std::tuple{"edBanco", 237, 2}, std::tuple{"DBEdit13", 399, 2}, std::tuple{"dbtCodBancoFornItau", 341, 1}}) {
        SCOPED_TRACE(edit);
        linha(banco, {{"CODIGO_BANCO_FORNECEDOR", 341}, {"ID_TIPO_CODBAR", kVazio}});
        // With no bank remembered and no type in the row, bank 341 counts as a change and its
        // default 3 is derived, which is the condition for the second run.
        form->NovoCodBanco = 0;
        kf::db::StatementLogScope log;
        EXPECT_FALSE(sai(edit));
        // The text searched for is matched with its exact case. It finds the description query but
        // not the look-up of the default type, which selects ID_TIPO_CODBAR and writes the table's
        // name in capitals.
        int descricoes = 0;
        for (const QString &s : log.log().Statements())
            if (s.contains(QLatin1String("SELECT descricao FROM Kovra_Fin.Tipo_CodBar"))) ++descricoes;
        EXPECT_EQ(descricoes, vezes);
        q.Cancel();
    }
}

// Each page's type edit has two sides. Without a payee bank it warns, aborts and sends the focus
// to that page's bank edit. With one it writes the description to the label, taking the type only
// if it belongs to that bank.
TEST_F(CamposBancoTest, TheTypeLeaveOverItsRows) {
    struct Linha {
        const char *edit, *banco, *rotulo;
        int pagina;
    };
    const Linha linhas[] = {
        {"dbtTipoCodBarBB", "dbtCodBancoFornBB", "lblTipoCodBarBB", 1},
        {"dbtTipoCodBar", "edBanco", "lblTipoCodBar", 237},
        {"dbtTipoCodBarHSBC", "DBEdit13", "lblTipoCodBarHSBC", 399},
        {"dbtTipoCodBarReal", "dbtCodBancoFornReal", "lblTipoCodBarReal", 356},
        {"dbtTipoCodBarUnb", "dbtCodBancoFornUnb", "lblTipoCodBarUnb", 409},
        {"dbtTipoCodBarCtb", "dbtCodBancoFornCtb", "lblTipoCodBarCtb", 745},
        {"dbtTipoCodBarItau", "dbtCodBancoFornItau", "lblTipoCodBarItau", 341},
        {"dbtTipoCodBarSantander", "dbtCodBancoFornSantander", "lblTipoCodBarSantander", 33},
        {"dbtTipoCodBarBradesco", "dbtCodBancoFornBradesco", "lblTipoCodBarBradesco", 237},
        {"edtSafraTipoCodBarraTT", "edtSafraBancoFornecedorTT", "LblTipoCodigoBarraSafra", 422},
        {"edtSofisaTipoCodBarraTT", "edtSofisaBancoFornecedorTT", "LblTipoCodigoBarraSofisa", 637},
        {"edtBanrisulTipoCodBarraTT", "edtBanrisulBancoFornecedorTT", "LblTipoCodigoBarraBanrisul", 41},
        {"DBEdTipoCodBarSicoob", "DBEdtCodBancoFornSicoob", "LblTipoCodigoBarraSicoob", 756},
    };
    for (const Linha &l : linhas) {
        SCOPED_TRACE(l.edit);
        // The rows "dbtTipoCodBar" and "dbtTipoCodBarBradesco" both lie on bank 237, and only the
        // second belongs to the CNAB 240 page. The layout is set before linha() so that it is
        // already in force when the row is loaded.
        form->leiaute_pagfor =
            QLatin1String(std::strcmp(l.edit, "dbtTipoCodBarBradesco") == 0 ? "CNAB 240" : "CNAB 500");
        // Without the boleto's bank: the warning and the focus on the page's bank edit. Safra's boleto
        // sheet is its "COB" (a code the page does not list hides its sheets).
        linha(l.pagina, {{"CODIGO_BANCO_FORNECEDOR", kVazio},
                         {"ID_TIPO_CODBAR", 1},
                         {"MODALIDADE_PAGAMENTO", l.pagina == 422 ? "COB" : "31"}});
        form->Show();
        neutro->SetFocus();
        // The bank edit has to be on screen as well, because the handler gives it the focus. The
        // type's edit is shown second, so its sheet is the active one when the leave runs.
        mostraControle(l.banco);
        mostraControle(l.edit);
        // Leaving the paying bank for the neutral edit gave the row a payee bank again.
        poe({{"CODIGO_BANCO_FORNECEDOR", kVazio}});
        dialogs->service().ClearRecords();
        dialogs->service().AnswerMessageBox(kf::ui::IDOK);
        EXPECT_TRUE(sai(l.edit));
        // An ASSERT, because the next lines read the first dialog record and there must be one.
        ASSERT_EQ(mensagens(), QStringList{"Informe o banco do fornecedor/pagamento para continuar!"});
        EXPECT_EQ(dialogs->service().Records()[0].caption, QString::fromUtf8(".:: Advertência ::."));
        EXPECT_EQ(dialogs->service().Records()[0].icon, QStringLiteral("Warning"));
        // The test had put the focus on the neutral edit, so this can be true only if the
        // warning's handler moved it to the page's bank edit.
        EXPECT_EQ(form->ActiveControl(), ctl(l.banco));
        q.Cancel();
        // With the bank: the type's description limited to that bank, and the grid.
        for (auto [tipo, descricao] : {std::pair{1, "BOLETO DE COBRANCA"}, std::pair{3, ""}}) {
            // Type 1 belongs to bank 237 and gives its description. Type 3 exists but belongs to
            // 341, so the label has to be emptied without a message: a type of the wrong bank is
            // no error at this point.
            linha(l.pagina, {{"CODIGO_BANCO_FORNECEDOR", 237}, {"ID_TIPO_CODBAR", tipo}});
            ctl(l.rotulo)->SetCaption(QStringLiteral("antes"));
            form->Q_Grid->Close();
            dialogs->service().ClearRecords();
            EXPECT_FALSE(sai(l.edit));
            EXPECT_TRUE(mensagens().isEmpty());
            EXPECT_EQ(rotulo(l.rotulo), QString::fromUtf8(descricao)) << tipo;
            q.Cancel();
        }
        form->Hide();
    }
}

// The bank is checked before anything is opened or queried. The click must end in the silent abort
// with the focus on the bank edit, so that the user can fill in what the search is limited by.
TEST_F(CamposBancoTest, ATypeSearchWithoutABankSendsNothing) {
    for (auto [botao, banco, pagina] :
         {std::tuple{"psqTipoCodBarItau", "dbtCodBancoFornItau", 341}, std::tuple{"psqTipoCodBar", "edBanco", 237},
          std::tuple{"psqTipoCodBarHSBC", "DBEdit13", 399}, std::tuple{"psqTipoCodBarBB", "dbtCodBancoFornBB", 1}}) {
        SCOPED_TRACE(botao);
        linha(pagina, {{"CODIGO_BANCO_FORNECEDOR", kVazio}, {"ID_TIPO_CODBAR", 1}, {"MODALIDADE_PAGAMENTO", "31"}});
        form->leiaute_pagfor = QStringLiteral("CNAB 500");
        form->Show();
        neutro->SetFocus();
        mostraControle(banco);
        mostraControle(botao);
        poe({{"CODIGO_BANCO_FORNECEDOR", kVazio}});
        // A script of no steps: the search form, were it shown, would fail the test.
        kf::testsupport::ModalScript modal;
        // Opened after the row has been posed, so that it counts only what the click sends. Zero
        // shows that the check reads the row and does not ask the database.
        kf::db::StatementLogScope log;
        EXPECT_TRUE(aborta([&] { ctl(botao)->Click(); }));
        EXPECT_EQ(log.log().Count(), 0) << log.log().Dump().toStdString();
        EXPECT_EQ(form->ActiveControl(), ctl(banco));
        // The type that was in the row survives the aborted search.
        EXPECT_EQ(campo("ID_TIPO_CODBAR").AsInteger(), 1);
        form->Hide();
        q.Cancel();
    }
}

// The look-up turns the typed code into the parameter's id and description. The row starts with id
// 7 and "antes", values that none of the codes lead to, so filled, cleared and untouched can be
// told apart.
TEST_F(CamposBancoTest, TheCodeOfPaymentAsATable) {
    struct Caso {
        const char *nome;
        int banco;
        const char *edit;
        QVariant codigo;
        QStringList mensagens;
        QVariant id;
        const char *descricao;
    };
    const QStringList naoLocalizado = {QString::fromUtf8("Atenção! \rCódigo de Pagamento não localizado!")};
    const QStringList nenhuma;
    // An unknown code clears both columns and shows an error on the Itaú, Sofisa and Banrisul
    // pages, but HSBC's DBEdit11 leaves 7 and "antes" without a word. The codes 0 and none are not
    // looked up, so they keep the old values too.
    const Caso casos[] = {
        {"Itaú: a known code fills both", 341, "dbtCodigoPagamentoItau", "2208", nenhuma, 2, "Empresas em Geral CEI"},
        {"Itaú: an unknown code clears both", 341, "dbtCodigoPagamentoItau", "9999", naoLocalizado, kVazio, ""},
        {"Itaú: 0 is not looked up", 341, "dbtCodigoPagamentoItau", "0", nenhuma, 7, "antes"},
        {"Itaú: no code is not looked up", 341, "dbtCodigoPagamentoItau", kVazio, nenhuma, 7, "antes"},
        {"Bradesco CNAB 240", 237, "dbtCodigoPagamentoBradesco", "2100", nenhuma, 1, "Empresas em Geral CNPJ"},
        {"Sofisa: an unknown code", 637, "edtSofisaTributoCodPagamento", "9999", naoLocalizado, kVazio, ""},
        {"Sicoob", 756, "Edt_CodigoPagamentoSicoob", "2100", nenhuma, 1, "Empresas em Geral CNPJ"},
        {"HSBC: a known code", 399, "DBEdit11", "2208", nenhuma, 2, "Empresas em Geral CEI"},
        {"HSBC: an unknown code leaves both", 399, "DBEdit11", "9999", nenhuma, 7, "antes"},
        {"Banrisul: a known code fills both", 41, "edtBanrisulTributoCodPagamento", "2208", nenhuma, 2,
         "Empresas em Geral CEI"},
        {"Banrisul: an unknown code clears both", 41, "edtBanrisulTributoCodPagamento", "9999", naoLocalizado, kVazio,
         ""},
        {"Banrisul: 0 is not looked up", 41, "edtBanrisulTributoCodPagamento", "0", nenhuma, 7, "antes"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        linha(c.banco, {{"CODIGO_PARAMETRO_PAG_INSS", c.codigo},
                        {"ID_PARAMETRO_PAGAMENTO_INSS", 7},
                        {"DESCRICAO_PARAMETRO_PAG_INSS", "antes"}});
        form->leiaute_pagfor = QStringLiteral("CNAB 240");
        dialogs->service().ClearRecords();
        if (!c.mensagens.isEmpty()) dialogs->service().AnswerMessage(kf::ui::mrOk);
        kf::db::StatementLogScope log;
        // False even for an unknown code: its error is a notice, and the user can leave the field.
        // The payee bank's refusal, in contrast, aborts.
        EXPECT_FALSE(sai(c.edit));
        EXPECT_EQ(mensagens(), c.mensagens);
        if (!c.mensagens.isEmpty()) {
            EXPECT_EQ(dialogs->service().Records()[0].icon, QStringLiteral("Error"));
        }
        if (c.id.isValid()) {
            EXPECT_EQ(campo("ID_PARAMETRO_PAGAMENTO_INSS").AsInteger(), c.id.toInt());
        } else {
            EXPECT_TRUE(campo("ID_PARAMETRO_PAGAMENTO_INSS").IsNull());
        }
        EXPECT_EQ(campo("DESCRICAO_PARAMETRO_PAG_INSS").AsString(), QString::fromUtf8(c.descricao));
        // One statement is expected for a real code, with the code passed as a parameter, so
        // "2208" arrives as 2208. For 0 or no code the log must stay empty. HSBC's DBEdit11 with a
        // code falls in neither branch, as its statement is not checked here.
        if (c.codigo.isValid() && c.codigo != QVariant("0") && std::strcmp(c.edit, "DBEdit11") != 0) {
            ASSERT_EQ(log.log().Count(), 1);
            EXPECT_EQ(log.log().Entries()[0].sql.trimmed(),
                      QStringLiteral("SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM "
                                     "KOVRA_RH.PARAMETRO_PAGAMENTO_INSS  WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS"));
            EXPECT_EQ(log.log().Entries()[0].Param(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).toInt(),
                      c.codigo.toInt());
        } else if (!c.codigo.isValid() || c.codigo == QVariant("0")) {
            EXPECT_EQ(log.log().Count(), 0);
        }
        q.Cancel();
    }
}

// A look-up that fails must not be taken for a code that was not found. The old id and description
// stay and no message appears, whereas an unknown code would clear both and show the error.
TEST_F(CamposBancoTest, ACodeOfPaymentLookUpThatFailsIsPassedOver) {
    for (auto [edit, pagina] :
         {std::pair{"edtBanrisulTributoCodPagamento", 41}, std::pair{"edtSofisaTributoCodPagamento", 637},
          std::pair{"Edt_CodigoPagamentoSicoob", 756}, std::pair{"dbtCodigoPagamentoItau", 341}}) {
        SCOPED_TRACE(edit);
        linha(pagina, {{"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                       {"ID_PARAMETRO_PAGAMENTO_INSS", 7},
                       {"DESCRICAO_PARAMETRO_PAG_INSS", "antes"}});
        exec(QStringLiteral(
            "ALTER TABLE KOVRA_RH.PARAMETRO_PAGAMENTO_INSS RENAME COLUMN DESCRICAO TO DESCRICAO_ANTIGA"));
        dialogs->service().ClearRecords();
        EXPECT_FALSE(sai(edit));
        exec(QStringLiteral(
            "ALTER TABLE KOVRA_RH.PARAMETRO_PAGAMENTO_INSS RENAME COLUMN DESCRICAO_ANTIGA TO DESCRICAO"));
        EXPECT_TRUE(mensagens().isEmpty());
        EXPECT_EQ(campo("ID_PARAMETRO_PAGAMENTO_INSS").AsInteger(), 7);
        EXPECT_EQ(campo("DESCRICAO_PARAMETRO_PAG_INSS").AsString(), QStringLiteral("antes"));
        q.Cancel();
    }
}

// The branch's name is written to a label and not to the row. An unknown branch such as 999 and a
// missing one both empty the label, so a name from an earlier branch never stays on screen.
TEST_F(CamposBancoTest, TheCitibankBranch) {
    for (auto [codigo, filial] : {std::pair{QVariant("001"), "SÃO PAULO"}, std::pair{QVariant("016"), "RIBEIRÃO PRETO"},
                                  std::pair{QVariant("999"), ""}, std::pair{kVazio, ""}}) {
        linha(745, {{"CODIGO_FILIAL", codigo}});
        ctl("lblFilialCitiBank")->SetCaption(QStringLiteral("antes"));
        EXPECT_FALSE(sai("dbeFilialCitiBank"));
        EXPECT_EQ(rotulo("lblFilialCitiBank"), QString::fromUtf8(filial)) << codigo.toString().toStdString();
        q.Cancel();
    }
    // The dispatcher's call without a row.
    q.Close();
    ctl("lblFilialCitiBank")->SetCaption(QStringLiteral("antes"));
    // With the query closed there is no field to read. The handler must take this as "no branch"
    // and empty the label instead of raising an error.
    form->dbeFilialCitiBankExit(nullptr);
    EXPECT_EQ(rotulo("lblFilialCitiBank"), QString());
}

// The leave gives "01" only as a default: the document type must be empty and its radio group
// visible. A chosen "03" is kept, and with the group hidden the column stays empty, so no value is
// stored that the user could not see.
TEST_F(CamposBancoTest, TheDdaAccountTypeGivesTheDocumentType) {
    for (auto [visivel, antes, depois] :
         {std::tuple{true, kVazio, "01"}, std::tuple{true, QVariant("03"), "03"}, std::tuple{false, kVazio, ""}}) {
        linha(237, {{"TIPO_DOCUMENTO", antes}});
        ctl("cxDBRadioGroup18")->SetVisible(visivel);
        EXPECT_FALSE(sai("cxDBRadioGroup10"));
        EXPECT_EQ(campo("TIPO_DOCUMENTO").AsString(), QLatin1String(depois));
        q.Cancel();
    }
}

// One search: the button, the row's payee bank, the word typed and the row picked, what the search
// offered, the column written and the leave run afterwards.
struct CasoPesquisa {
    const char *nome;
    int banco;
    const char *botao;
    QVariant bancoFornecedor;
    const char *palavra; // nullptr: the search runs without a word
    const char *campo;   // the column of the search's rows that names them, and the row picked by it
    const char *escolha;
    QStringList oferecidos; // the rows offered after the word, by campo, sorted
    const char *coluna;
    QVariant gravado;
    const char *edit; // the edit whose leave runs afterwards; nullptr: none
    // Whether the search passes its button as the sender of the leave it runs. False means that
    // the leave is called with a null sender, which the payee bank searches of Itaú, Banco do
    // Brasil, Real and Unibanco do.
    bool comSender;
};

// The search families' cases: a bank search (the name typed, the bank picked by its name, its code
// written; offered only the bank picked unless said), a bar-code type search (every type of the
// boleto's bank offered, the one picked by its code) and a code-of-payment search (the codes offered
// after the word, the one picked written as its code).
CasoPesquisa pesquisaBanco(const char *nome, int banco, const char *botao, const char *palavra, const char *escolha,
                           int codigo, const char *edit, bool comSender = true, QStringList oferecidos = {}) {
    // An empty list here becomes the picked name alone, so a bank case always checks the rows
    // offered. "BRA" also finds BANCO DO BRASIL, so that case has to give its two names itself.
    if (oferecidos.isEmpty()) oferecidos = {QString::fromUtf8(escolha)};
    // The struct is filled by position, so a member added to it or moved has to be followed in all
    // four helpers.
    return {nome,   banco, botao,    QVariant(), palavra, "Nome", escolha, oferecidos, "CODIGO_BANCO_FORNECEDOR",
            codigo, edit,  comSender};
}
CasoPesquisa pesquisaTipo(const char *nome, int banco, const char *botao, int bancoBoleto, const char *escolha,
                          const QStringList &oferecidos, const char *edit) {
    // The pick is located in the list by its text, "41", but the column takes the number 41. The
    // empty word, unlike nullptr, still presses the search button, and with it the form lists all
    // types of the boleto's bank.
    const QVariant id = QByteArray(escolha).toInt();
    return {nome, banco, botao, bancoBoleto, "", "Código", escolha, oferecidos, "ID_TIPO_CODBAR", id, edit, true};
}
CasoPesquisa pesquisaCodigo(const char *nome, int banco, const char *botao, const char *palavra, const char *escolha,
                            const QStringList &oferecidos, const char *edit) {
    // The word is searched in the descriptions, so "CNPJ" offers 2100 and 2631, and the code
    // picked is written as text.
    return {nome,    banco, botao, QVariant(), palavra, "Código", escolha, oferecidos, "CODIGO_PARAMETRO_PAG_INSS",
            escolha, edit,  true};
}

// A search without a word whose pick, by its code, is written as it stands and runs no leave.
CasoPesquisa pesquisaSemPalavra(const char *nome, int banco, const char *botao, const char *escolha,
                                const QStringList &oferecidos, const char *coluna) {
    // The null word keeps the search button from being pressed, since these forms show their rows
    // at once. The null edit says that no leave is watched, which makes the sender flag
    // irrelevant.
    return {nome, banco, botao, QVariant(), nullptr, "Código", escolha, oferecidos, coluna, escolha, nullptr, false};
}

// One loop plays the user for every search: it clicks the button, types the word, picks a row and
// confirms. It then checks the column written and the leave that follows. A new search button
// needs a row in this table and nothing else.
TEST_F(CamposBancoTest, TheSearchesAsATable) {
    const QStringList nenhuma;
    const CasoPesquisa casos[] = {
        pesquisaBanco("payee bank, Itaú", 341, "psqBancoItau1", "BRA", "BRADESCO", 237, "dbeCodBancoFornItau", false,
                      {"BANCO DO BRASIL", "BRADESCO"}),
        pesquisaBanco("payee bank, DDA", 237, "SpeedButton4", "ITA", "ITAU", 341, "DBEdit115"),
        pesquisaBanco("boleto bank, Santander", 33, "psqBancoSantander", "HS", "HSBC", 399, "dbtCodBancoFornSantander"),
        pesquisaTipo("bar-code type, Itaú", 341, "psqTipoCodBarItau", 341, "41", {"3", "41"}, "dbtTipoCodBarItau"),
        pesquisaCodigo("code of payment, Itaú", 341, "psqCodigoPagamentoItau", "CNPJ", "2100", {"2100", "2631"},
                       "dbtCodigoPagamentoItau"),
        pesquisaSemPalavra("Citibank branch", 745, "psqFilialCitiBank", "004",
                           {"001", "003", "004", "006", "007", "008", "009", "010", "011", "016", "021"},
                           "CODIGO_FILIAL"),
        pesquisaSemPalavra("Unibanco revenue code", 409, "psqCodPagGPSUnb", "2100", nenhuma, "CODIGO_RECEITA_TRIBUTO"),
        pesquisaBanco("PagFor boleto bank", 237, "B_Banco_Pagfor", "HS", "HSBC", 399, "edBanco"),
        pesquisaBanco("PagFor account bank", 237, "SpeedButton2", "HS", "HSBC", 399, "DBEdit19"),
        pesquisaBanco("HSBC account bank", 399, "SpeedButton8", "ITA", "ITAU", 341, "DBEdit6"),
        pesquisaBanco("HSBC boleto bank", 399, "SpeedButton10", "ITA", "ITAU", 341, "DBEdit13"),
        pesquisaCodigo("HSBC code of payment", 399, "SpeedButton9", "CEI", "2208", {"2208"}, "DBEdit11"),
        pesquisaBanco("payee bank, Banrisul", 41, "btnBanrisulBancoFornecedor", "RIS", "BANRISUL", 41,
                      "edtBanrisulBancoFornecedor"),
        pesquisaBanco("boleto bank, Banrisul", 41, "btnBanrisulBancoTT", "SIC", "SICOOB", 756,
                      "edtBanrisulBancoFornecedorTT"),
        pesquisaTipo("bar-code type, Banrisul", 41, "btnBanrisulTipoCodigoBarra", 41, "56", {"51", "56"},
                     "edtBanrisulTipoCodBarraTT"),
        pesquisaCodigo("code of payment, Banrisul", 41, "btnBanrisulTributoCodPagamento", "CEI", "2208", {"2208"},
                       "edtBanrisulTributoCodPagamento"),
        pesquisaBanco("payee bank, Safra", 422, "btnSafraBancoFornecedor", "SAF", "SAFRA", 422,
                      "edtSafraBancoFornecedor"),
        pesquisaBanco("boleto bank, Safra", 422, "btnSafraBancoTT", "SOF", "SOFISA", 637, "edtSafraBancoFornecedorTT"),
        pesquisaTipo("bar-code type, Safra", 422, "btnSafraTipoCodigoBarra", 237, "2", {"1", "2"},
                     "edtSafraTipoCodBarraTT"),
        pesquisaBanco("payee bank, Sofisa", 637, "btnSofisaBancoFornecedor", "HS", "HSBC", 399,
                      "edtSofisaBancoFornecedor"),
        pesquisaBanco("boleto bank, Sofisa", 637, "btnSofisaBancoTT", "CITI", "CITIBANK", 745,
                      "edtSofisaBancoFornecedorTT"),
        pesquisaTipo("bar-code type, Sofisa", 637, "btnSofisaTipoCodigoBarra", 341, "41", {"3", "41"},
                     "edtSofisaTipoCodBarraTT"),
        pesquisaCodigo("code of payment, Sofisa", 637, "btnSofisaTributoCodPagamento", "CNPJ", "2100", {"2100", "2631"},
                       "edtSofisaTributoCodPagamento"),
        pesquisaBanco("payee bank, Sicoob account sheet", 756, "SpeedButton29", "SAF", "SAFRA", 422, "DBEdit156"),
        pesquisaBanco("boleto bank, Sicoob", 756, "SpBBancoFornSicoob", "RIS", "BANRISUL", 41,
                      "DBEdtCodBancoFornSicoob"),
        pesquisaTipo("bar-code type, Sicoob", 756, "SpBTipoCodigoBarraSicoob", 756, "52", {"52"},
                     "DBEdTipoCodBarSicoob"),
        pesquisaCodigo("code of payment, Sicoob", 756, "SpBCodigoPagamentoSicoob", "CEI", "2208", {"2208"},
                       "Edt_CodigoPagamentoSicoob"),
        pesquisaBanco("payee bank, Banco do Brasil", 1, "psqBancoBB1", "ITA", "ITAU", 341, "dbeCodBancoForn", false),
        pesquisaBanco("boleto bank, Banco do Brasil", 1, "psqBancoBB", "ITA", "ITAU", 341, "dbtCodBancoFornBB"),
        pesquisaBanco("payee bank, Real", 356, "psqBancoReal1", "HS", "HSBC", 399, "dbeCodBancoFornReal", false),
        pesquisaBanco("boleto bank, Real", 356, "psqBancoReal", "HS", "HSBC", 399, "dbtCodBancoFornReal"),
        pesquisaBanco("payee bank, Unibanco", 409, "psqBancoUnb1", "SAF", "SAFRA", 422, "dbeCodBancoFornUnb", false),
        pesquisaBanco("boleto bank, Unibanco", 409, "psqBancoUnb", "SAF", "SAFRA", 422, "dbtCodBancoFornUnb"),
    };
    for (const CasoPesquisa &c : casos) {
        SCOPED_TRACE(c.nome);
        linha(c.banco, {{"CODIGO_BANCO_FORNECEDOR", c.bancoFornecedor}, {"MODALIDADE_PAGAMENTO", "31"}});
        form->leiaute_pagfor = QStringLiteral("CNAB 500");
        // The leave afterwards, seen through the edit's exit event.
        QList<ui::TObject *> saidas;
        ui::Control *edit = c.edit ? ctl(c.edit) : nullptr;
        ui::TNotifyEvent original;
        if (edit) {
            // The real leave is replaced by a recorder, so the column holds just what the search
            // wrote, and the calls and their sender can be counted. The recorder refers to locals
            // of this round, so the original has to be put back before they go out of scope.
            original = edit->OnExit;
            edit->OnExit = [&](ui::TObject *s) { saidas << s; };
        }
        kf::testsupport::ModalScript modal;
        QString sql;
        QStringList oferecidos;
        bool palavraVisivel = false;
        int resultado = 0;
        // This step runs inside Click(), while the search form is open and modal. What it reads is
        // copied to the locals outside, to be checked after the form has closed.
        modal.Then([&](ui::Form &f) {
            auto &p = static_cast<foundation::TF_PesquisaGlobal &>(f);
            sql = p.Query->SQL.Text();
            resultado = p.ResultField;
            palavraVisivel = p.WordSearch;
            if (c.palavra) {
                p.Word_Search->SetText(QString::fromUtf8(c.palavra));
                p.B_Pesquisa->Click();
            }
            // Walking the rows leaves the cursor at the end, so the pick has to be located
            // afterwards. The OK button takes the row the cursor stands on.
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                oferecidos << p.Query->FieldByName(QString::fromUtf8(c.campo)).AsString();
            ASSERT_TRUE(p.Query->Locate(QString::fromUtf8(c.campo), QString::fromUtf8(c.escolha)));
            p.B_OK->Click();
        });
        ctl(c.botao)->Click();
        // No step left means that the search form was really opened. Without this check a button
        // that did nothing would fail only later and less clearly.
        EXPECT_EQ(modal.StepsLeft(), 0);
        EXPECT_TRUE(sql.startsWith(QLatin1String("select /*PRG #6018 */"), Qt::CaseInsensitive)) << sql.toStdString();
        EXPECT_EQ(palavraVisivel, c.palavra != nullptr);
        // The position of the result column in the search's query: 2 for banks and bar-code types,
        // whose code follows the name or description, and 1 for the others, whose code comes
        // first.
        EXPECT_EQ(resultado,
                  QLatin1String(c.campo) == QLatin1String("Nome") || std::strcmp(c.coluna, "ID_TIPO_CODBAR") == 0 ? 2
                                                                                                                  : 1);
        // Sorted as text, so the query's order does not matter. The expected lists have to be in
        // text order too, which puts "3" before "41" but would put "10" before "9".
        oferecidos.sort();
        // An empty expected list means that the rows are not compared, as in the Unibanco revenue
        // code case.
        if (!c.oferecidos.isEmpty()) {
            EXPECT_EQ(oferecidos, c.oferecidos);
        }
        EXPECT_EQ(campo(c.coluna).AsString(), c.gravado.toString());
        if (edit) {
            ASSERT_EQ(saidas.size(), 1);
            // Exactly one leave must have run, and its sender must be the button or null as the
            // case says. Handlers can tell by the sender who called them, so the difference is
            // part of what is kept.
            EXPECT_EQ(saidas[0], c.comSender ? static_cast<ui::TObject *>(ctl(c.botao)) : nullptr);
            edit->OnExit = original;
        }
        q.Cancel();
    }
}

// This search differs from the table's: the row is found by its code, 6009, but what is written is
// the third column, "2". It therefore has a test of its own, and it also checks that no leave
// runs.
TEST_F(CamposBancoTest, TheUnibancoDocumentTypeSearch) {
    linha(409, {{"TIPO_DOCUMENTO", "antes"}});
    ui::Control *edit = ctl("dbeTipoDocUnb");
    int saidas = 0;
    edit->OnExit = [&](ui::TObject *) { ++saidas; };
    kf::testsupport::ModalScript modal;
    QString sql;
    int resultado = 0;
    // It starts as true, the opposite of what is expected, so the check for false also shows that
    // the step inside the search form ran.
    bool palavra = true;
    modal.Then([&](ui::Form &f) {
        auto &p = static_cast<foundation::TF_PesquisaGlobal &>(f);
        sql = p.Query->SQL.Text();
        resultado = p.ResultField;
        palavra = p.WordSearch;
        ASSERT_TRUE(p.Query->Locate(QString::fromUtf8("Código"), QStringLiteral("6009")));
        p.B_OK->Click();
    });
    ctl("psqTipoDocUnb")->Click();
    EXPECT_EQ(modal.StepsLeft(), 0);
    EXPECT_EQ(sql.trimmed(), form->SQL_TipoDocUnb.trimmed());
    EXPECT_EQ(resultado, 3);
    EXPECT_FALSE(palavra);
    // The row's "Tipo documento", as text; no leave runs.
    EXPECT_EQ(campo("TIPO_DOCUMENTO").AsString(), QStringLiteral("2"));
    EXPECT_EQ(saidas, 0);
}

// The row's paying bank is 341 but its payee bank is 237, and the search has to use 237. The bank
// stands in the text as a plain number, while the word typed by the user stays a parameter.
TEST_F(CamposBancoTest, TheTypeSearchIsLimitedToTheBoletoBankWrittenAsAnInteger) {
    linha(341, {{"CODIGO_BANCO_FORNECEDOR", 237}});
    kf::testsupport::ModalScript modal;
    QStringList linhas;
    modal.Then([&](ui::Form &f) {
        // The lines are read while the form is open, and the form is then cancelled, because only
        // the statement matters here.
        linhas = static_cast<foundation::TF_PesquisaGlobal &>(f).Query->SQL.Lines();
        f.SetModalResult(kf::ui::mrCancel);
    });
    ctl("psqTipoCodBarItau")->Click();
    EXPECT_EQ(linhas, (QStringList{
                          QString::fromUtf8("SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\""),
                          "  FROM Kovra_Fin.tipo_codbar", " WHERE Codigo_Banco = 237",
                          "   AND descricao    like :wordsearch "}));
}

// The row holds a known value in each column that these searches write. BANCO_CREDITO is there for
// the leave: had one run after the cancel, the look-up for bank 341 would have replaced "antes" by
// ITAU.
TEST_F(CamposBancoTest, ACancelledSearchChangesNothing) {
    for (const char *botao : {"psqBancoItau1", "psqBancoItau", "psqTipoCodBarItau", "psqCodigoPagamentoItau",
                              "psqFilialCitiBank", "psqCodPagGPSUnb", "B_Banco_Pagfor", "SpeedButton9"}) {
        SCOPED_TRACE(botao);
        linha(341, {{"CODIGO_BANCO_FORNECEDOR", 341},
                    {"ID_TIPO_CODBAR", 3},
                    {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                    {"CODIGO_FILIAL", "001"},
                    {"CODIGO_RECEITA_TRIBUTO", "1"},
                    {"BANCO_CREDITO", "antes"}});
        kf::testsupport::ModalScript modal;
        modal.Then([](ui::Form &f) { static_cast<foundation::TF_PesquisaGlobal &>(f).B_Cancela->Click(); });
        ctl(botao)->Click();
        EXPECT_EQ(modal.StepsLeft(), 0);
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsInteger(), 341);
        EXPECT_EQ(campo("ID_TIPO_CODBAR").AsInteger(), 3);
        EXPECT_EQ(campo("CODIGO_PARAMETRO_PAG_INSS").AsString(), QStringLiteral("2100"));
        EXPECT_EQ(campo("CODIGO_FILIAL").AsString(), QStringLiteral("001"));
        EXPECT_EQ(campo("CODIGO_RECEITA_TRIBUTO").AsString(), QStringLiteral("1"));
        EXPECT_EQ(campo("BANCO_CREDITO").AsString(), QStringLiteral("antes"));
        q.Cancel();
    }
}

// The F3 key in an edit stands for a click on its search button, but the edits differ in what they
// check before. The table fixes those differences, including the edits that check nothing at all.
TEST_F(CamposBancoTest, TheF3Table) {
    struct Caso {
        const char *edit, *botao;
        // What must hold for F3 to press the button: the edit enabled, the button enabled, visible.
        bool edit_, habilitado, visivel;
    };
    // A true names a condition the handler checks. For "dbtCodBancoFornItau" F3 does nothing while
    // the edit is disabled, but it still presses when the button is disabled or hidden. For
    // "dbeCodBancoFornItau" it presses in all three situations.
    const Caso casos[] = {
        {"dbeCodBancoFornItau", "psqBancoItau1", false, false, false},
        {"dbeCodBancoFornBradesco", "psqBancoBradesco", false, false, false},
        {"dbtCodBancoFornItau", "psqBancoItau", true, false, false},
        {"dbtCodBancoFornBradesco", "psqBancoBradesco1", true, false, false},
        {"dbtTipoCodBarBB", "psqTipoCodBarBB", true, false, false},
        {"dbtTipoCodBar", "psqTipoCodBar", false, true, false},
        {"dbtTipoCodBarHSBC", "psqTipoCodBarHSBC", false, true, false},
        {"dbtTipoCodBarReal", "psqTipoCodBarReal", false, true, false},
        {"edtSafraTipoCodBarraTT", "btnSafraTipoCodigoBarra", false, false, true},
        {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", false, true, true},
        {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", false, true, true},
        {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", false, false, false},
        {"DBEdit115", "SpeedButton4", false, false, false},
        {"dbeFilialCitiBank", "psqFilialCitiBank", false, false, false},
        {"dbeCodReceitaUnb", "psqCodPagGPSUnb", false, false, true},
        {"DBEdit19", "SpeedButton2", false, false, false},
        {"DBEdit26", "SpeedButton3", false, false, false},
        {"edBanco", "B_Banco_Pagfor", false, false, false},
        {"DBEdit6", "SpeedButton8", false, false, false},
        {"DBEdit11", "SpeedButton9", false, false, false},
        {"DBEdit13", "SpeedButton10", false, false, false},
        {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", false, false, false},
        {"edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", false, false, false},
        {"edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra", false, false, true},
        {"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", false, true, true},
        {"DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", false, false, false},
        {"DBEdit156", "SpeedButton29", false, false, false},
        {"dbtCodBancoFornBB", "psqBancoBB", true, false, false},
        {"dbeCodBancoForn", "psqBancoBB1", false, false, false},
        {"dbeCodBancoFornReal", "psqBancoReal1", false, true, false},
        {"dbtCodBancoFornReal", "psqBancoReal", true, false, false},
        {"dbeCodBancoFornUnb", "psqBancoUnb1", false, false, false},
        {"dbtCodBancoFornUnb", "psqBancoUnb", true, false, false},
        {"dbeTipoDocUnb", "psqTipoDocUnb", false, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.edit);
        ui::Control *edit = ctl(c.edit), *botao = ctl(c.botao);
        int cliques = 0;
        const auto original = botao->OnClick;
        // A counter replaces the button's handler, so no search form opens and just the press is
        // seen. The original is restored at the end of the round, as the counter is a local of it.
        botao->OnClick = [&](ui::TObject *) { ++cliques; };
        // The key handler is called directly, so it runs even for a disabled edit, which would get
        // no key from the keyboard. That is what makes the edit's own check testable.
        auto tecla = [&](ui::Word k) { edit->OnKeyDown(edit, k, 0); };
        // Every condition that holds: F3 presses; another key does not.
        edit->SetEnabled(true);
        // Everything is switched on first, so that in the loop below the condition being tested is
        // the only one that fails.
        botao->SetEnabled(true);
        botao->SetVisible(true);
        tecla(ui::VK_F3);
        EXPECT_EQ(cliques, 1);
        tecla(ui::VK_RETURN);
        tecla(ui::Word(115)); // F4
        EXPECT_EQ(cliques, 1);
        // Each condition the row has, failing on its own.
        struct Falha {
            bool vale;
            std::function<void(bool)> poe;
        };
        // One state is switched off at a time and switched back on before the next. If the row has
        // the condition, no click may come; if it does not, exactly one must come, so an added
        // check fails the test as surely as a lost one.
        for (const Falha &f : {Falha{c.edit_, [&](bool b) { edit->SetEnabled(b); }},
                               Falha{c.habilitado, [&](bool b) { botao->SetEnabled(b); }},
                               Falha{c.visivel, [&](bool b) { botao->SetVisible(b); }}}) {
            f.poe(false);
            cliques = 0;
            tecla(ui::VK_F3);
            EXPECT_EQ(cliques, f.vale ? 0 : 1);
            f.poe(true);
        }
        botao->OnClick = original;
    }
}

} // namespace
} // namespace kf::modality::testing
