// The bank list's own actions: the register opened as the modality editor opens it, the listing of
// the bank grid, the detail buttons that store a new bank first, the types grid's colours and the
// return to the remembered field row.

#include "tests/payables/BancoEditorFixture.h"

#include "payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "payables/banks/U_Config_Boleto.h"
#include "payables/banks/U_Detalhe_Banco_Cheque.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>

using namespace kf;
using namespace kf::payables;
using kf::payables::testing::BancoEditorTest;

namespace {

// Drives the bank list and its editor by button clicks and handler calls, with the modal forms
// worked from a script. A modal call returns only once its form has closed, so a test queues the
// form's step with modal.Then, and the answer to an expected question, before the call that opens
// it; a step that opens a further form queues that form's step inside itself. Tests that open a
// bank through abre cancel its edit at the end. Results are checked in the datasets and by SELECT,
// because an edit can stand in the one without being stored in the other.
class BancoLista : public BancoEditorTest {};

TEST_F(BancoLista, TheRegisterOpensModallyOwnedByTheApplicationAndIsReleased) {
    modal.Then([](ui::Form &f) {
        EXPECT_EQ(&f, F_Banco);
        EXPECT_EQ(F_Banco->Owner(), &ui::app());
        EXPECT_EQ(F_Banco->Caption(), QStringLiteral("Banco"));
        EXPECT_TRUE(F_Banco->Q_Banco->Active());
        EXPECT_EQ(F_Banco->DBGrid1->Columns().size(), 3u);
        f.SetModalResult(ui::mrCancel);
    });
    // Blocks until the step above sets mrCancel; the global pointer must be null again afterwards,
    // so that nobody reaches the released form through it.
    MostraCadastroBancos();
    EXPECT_EQ(F_Banco, nullptr);
}

TEST_F(BancoLista, ThePrintButtonListsTheBankGrid) {
    std::vector<QStringList> previas;
    report::setPreviewHandler([&](report::Report &, const report::PreparedReport &p) { previas.push_back(p.texts()); });
    // The handler writes into the local previas, so it must be removed even when the ASSERT below
    // leaves the test early. Declared after previas, this guard is destroyed before it.
    struct Restaura {
        ~Restaura() { report::setPreviewHandler({}); }
    } restaura;
    lista->B_Print->Click();
    ASSERT_EQ(previas.size(), 1u);
    EXPECT_TRUE(previas[0].contains(QStringLiteral("Listagem Banco")));
    EXPECT_TRUE(previas[0].contains(QStringLiteral("CITIBANK")));
    EXPECT_TRUE(previas[0].contains(QStringLiteral("www.bradesco.com.br")));
}

TEST_F(BancoLista, ADetailButtonStoresANewBankFirstAndPutsItBackInEditMode) {
    banco().Insert(); // a bank the demo register does not have
    banco().FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(136);
    banco().FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("UNICRED"));
    // Done by hand instead of through abre, which locates a stored bank and would not find 136
    // yet.
    editor->MainTable = &banco();
    editor->FormShow(nullptr);
    // Runs while the statement dialog is open: the bank must already be in the table by then, and
    // its code 136 already copied to the new detail row.
    modal.Then([&](ui::Form &f) {
        EXPECT_EQ(valor(QStringLiteral("SELECT NOME FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = 136")),
                  QStringLiteral("UNICRED"));
        EXPECT_EQ(banco().State(), db::DataSetState::Edit);
        EXPECT_EQ(editor->Q_Extrato->FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger(), 136);
        f.SetModalResult(ui::mrCancel);
    });
    dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    editor->B_AdicionaExtratoClick(nullptr);
    EXPECT_EQ(banco().State(), db::DataSetState::Edit);
    // The dialog was cancelled and its question answered with No, so the detail row is dropped
    // while the bank stored before it remains.
    EXPECT_EQ(contagem(QStringLiteral(
                  "SELECT COUNT(*) FROM KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO WHERE CODIGO_BANCO = 136")),
              0);
    banco().Cancel();
}

TEST_F(BancoLista, TheDefaultTypeIsWrittenInBlue) {
    abre(237);
    QColor fundo, fonte;
    // The colour callback is called directly, without painting. It receives both colours by
    // reference, and a background left invalid means the row has none of its own.
    editor->DBG_TipoCodBar->RowColor()(0, tipos(), fundo, fonte);
    EXPECT_EQ(fonte, QColor(Qt::blue));
    EXPECT_FALSE(fundo.isValid());
    // fonte still holds blue from the first call, so the callback must set black itself for an
    // ordinary type; leaving the colour alone would fail here.
    editor->DBG_TipoCodBar->RowColor()(1, tipos(), fundo, fonte);
    EXPECT_EQ(fonte, QColor(Qt::black));
    banco().Cancel();
}

TEST_F(BancoLista, AChangedFieldRowIsCurrentAgainAfterTheRowsAreRead) {
    abre(237);
    ASSERT_TRUE(tipos().Locate(QStringLiteral("ID_TIPO_CODBAR"), host::demo::kTipoPadrao237));
    TF_TipoCodBar &tipo = *editor->F_TipoCodBar;
    modal.Then([&](ui::Form &) {
        ASSERT_TRUE(tipo.Q_ConfigBoleto->Locate(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"), 4));
        // Queued from inside the type form's step, because the field dialog opens only with the
        // click on B_Modifica below. The cast relies on that click opening a TF_Config_Boleto.
        modal.Then([&](ui::Form &c) {
            auto &campo = static_cast<TF_Config_Boleto &>(c);
            EXPECT_EQ(c.ActiveControl(), campo.DBE_Campo);
            campo.DS_ConfigBoleto->DataSet()->FieldByName(QStringLiteral("TAMANHO")).SetAsInteger(5);
            campo.B_Grava->Click();
        });
        tipo.B_Modifica->Click();
        // Back from the dialog, the grid must stand on row 4 again with the new size; a plain
        // reread would leave it on the first row.
        EXPECT_EQ(tipo.Q_ConfigBoleto->FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO")).AsInteger(), 4);
        EXPECT_EQ(tipo.Q_ConfigBoleto->FieldByName(QStringLiteral("TAMANHO")).AsInteger(), 5);
        EXPECT_EQ(tipos().State(), db::DataSetState::Edit);
        tipo.B_Sair->Click();
    });
    editor->B_ModificaTipoClick(nullptr);
    EXPECT_EQ(valor(QStringLiteral("SELECT TAMANHO FROM KOVRA_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = 4")),
              QStringLiteral("5"));
    banco().Cancel();
}

TEST_F(BancoLista, CancellingTheEditorAfterAChequeDialogRestoresTheStoredLayout) {
    ASSERT_TRUE(banco().Locate(QStringLiteral("CODIGO_BANCO"), host::demo::kBancoCheque));
    // The outer step works the editor that B_Altera opens at the end of the test, the inner one
    // the cheque dialog that B_Data opens.
    modal.Then([&](ui::Form &) {
        modal.Then([&](ui::Form &d) {
            auto &dialogo = static_cast<TF_Detalhe_Banco_Cheque &>(d);
            d.FocusControl(dialogo.SE_Coluna);
            // Selecting the old text lets the typed 4 replace the 36; otherwise the digit would be
            // added to it.
            qobject_cast<QLineEdit *>(dialogo.SE_Coluna->editor())->selectAll();
            kf::testsupport::pressKey(d, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
            dialogo.B_Sair->Click();
        });
        editor->B_Data->Click();
        // The dialog changes the bank's row at once, but only in the dataset. The No to the
        // editor's question then has to undo it.
        EXPECT_EQ(banco().FieldByName(QStringLiteral("COLUNA_DATA")).AsInteger(), 4);
        dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        editor->B_Sair->Click();
    });
    lista->B_Altera->Click();
    // The column goes from 36 to 4 and back to 36 in the dataset, while the table keeps 36
    // throughout, as no UPDATE was sent.
    EXPECT_EQ(banco().FieldByName(QStringLiteral("COLUNA_DATA")).AsInteger(), 36);
    EXPECT_EQ(contagem(QStringLiteral("SELECT COLUNA_DATA FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = 237")), 36);
    EXPECT_TRUE(enviados(QStringLiteral("UPDATE KOVRA_FIN.BANCO")).isEmpty());
}

TEST_F(BancoLista, TheChequePageHoldsTheMockUpsItemsAndTheFormsSize) {
    struct Item {
        ui::TButton *botao;
        QString caption;
    };
    const Item itens[] = {
        {editor->B_Valor, QStringLiteral("&R$ 1.234,78")},
        {editor->B_Extenso, QStringLiteral("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ")},
        {editor->B_Nominal, QStringLiteral("No&me da Empresa")},
        {editor->B_Data, QStringLiteral("C&idade, Dia de Mês ")},
        {editor->B_Ano, QStringLiteral("&Ano")},
        {editor->B_Vencimento, QStringLiteral("&Vencimento")},
    };
    // Read before a bank is opened, since these captions belong to the form and not to the row.
    // The & marks the shortcut letter and is part of the compared text.
    for (const Item &i : itens) EXPECT_EQ(i.botao->Caption(), i.caption);
    // The whole caption: the words and their run of asterisks, 48 of them.
    EXPECT_EQ(editor->B_Extenso2->Caption(),
              QStringLiteral("&Oito Centavos)************************************************"));
    struct Edit {
        ui::TDBEdit *edit;
        const char *campo;
    };
    const Edit edits[] = {{editor->DBE_QuantidadeCheques, "QUANTIDADE_CHEQUES"},
                          {editor->DBE_QuantidadeLinhas, "QUANTIDADE_LINHAS"},
                          {editor->DBE_Largura, "LARGURA"},
                          {editor->DBE_DigitoImpressora, "DIGITO_IMPRESSORA_CHEQUE"}};
    abre(host::demo::kBancoCheque);
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.campo);
        EXPECT_EQ(e.edit->DataField(), QLatin1String(e.campo));
        EXPECT_EQ(e.edit->Text(), banco().FieldByName(QLatin1String(e.campo)).AsString());
    }
    // The loop would also pass if edit and field were both empty; the fixed 80 shows that a stored
    // value arrives.
    EXPECT_EQ(editor->DBE_Largura->Text(), QStringLiteral("80"));
    banco().Cancel();
}

TEST_F(BancoLista, ATitleClickSortsAPagesGridAndKeepsItsBank) {
    // Highest id but first in the alphabet among the types of bank 237, so its place tells the two
    // orders apart.
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
        " VALUES (500, 237, 'AGUA E ESGOTO', 0)"));
    // Belongs to bank 341 and would sort ahead of the others, so it would show up first if the
    // sorting lost the bank's filter.
    exec(QStringLiteral(
        "INSERT INTO KOVRA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
        " VALUES (501, 341, 'AAA OUTRO BANCO', 0)"));
    abre(237);
    auto descricoes = [this] {
        QStringList out;
        for (tipos().First(); !tipos().Eof(); tipos().Next())
            out << tipos().FieldByName(QStringLiteral("DESCRICAO")).AsString();
        return out;
    };
    EXPECT_EQ(descricoes(), (QStringList{"BOLETO DE COBRANCA", "CONTAS DE CONSUMO", "AGUA E ESGOTO"}));
    // Column 1 is the description. The handler is called as a click on its title would call it,
    // and rewrites the query's SQL with the new order.
    editor->DBG_TipoCodBar->OnTitleClick(editor->DBG_TipoCodBar->Columns()[1]);
    EXPECT_TRUE(tipos().SQL.Text().contains(QStringLiteral("ORDER BY \"DESCRICAO\"")));
    // AGUA E ESGOTO moves from last to first, and the row of bank 341 is still absent.
    EXPECT_EQ(descricoes(), (QStringList{"AGUA E ESGOTO", "BOLETO DE COBRANCA", "CONTAS DE CONSUMO"}));
    banco().Cancel();
}

} // namespace
