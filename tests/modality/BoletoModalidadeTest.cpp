// The boleto bar codes of the modality editor on the demo database: the boleto-field grid, the split
// of a code by the bank register's field layout, and the bar-code edit family of the slip sheets.
// The valid codes come from the boleto engine; the layouts the demo lacks are inserted here.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "tests/payables/ListaFixture.h"

#include "ControlesCodBar.h"
#include "LinhaModalidade.h"

#include "CodigoDoMotor.h"

#include "platform/db/DataSource.h"
#include "platform/db/MemoryDataset.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCGrids.h"
#include "platform/ui/Editors.h"

namespace kf::modality {
namespace {

using kf::payables::testing::ListaTest;
using kf::ui::DialogRecord;

// Key of the one modality row the fixture inserts, and the key by which SetUp opens it again for
// the form.
constexpr int kModalidade = 5301;

using kf::modality::testing::codigoDoMotor;
using kf::modality::testing::CodigoDoMotor;

// Gives back the text with one digit changed, so that its check digit should no longer agree.
// Positions count from 1, as in a layout, hence the minus one; posicao must lie within the text. A
// 9 wraps to 0 and any other digit goes up by one, so the length stays and the result is still all
// digits. The text comes in by value, so the caller's code is untouched.
QString outroDigito(QString texto, int posicao) {
    QChar &c = texto[posicao - 1];
    c = c == u'9' ? u'0' : QChar(c.unicode() + 1);
    return texto;
}

// Every case starts with the inserted row open and in edit state and the form standing on it.
// Cases set columns through campo, call the form's handlers or a control's events directly, and
// read the result back from the same row.
class BoletoModalidadeTest : public ListaTest {
protected:
    // The order matters: the row and the layouts must be in the database before the row is opened,
    // the form needs the open query and its data source, and the edit state comes last, once the
    // controls have been checked.
    void SetUp() override {
        ListaTest::SetUp();
        // Bank 341 with modality 31 and bar-code type 3 are the starting values; cases that need
        // another bank, modality or type overwrite them in the open row.
        executa(
            QStringLiteral(
                "INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR,"
                " CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, ID_TIPO_CODBAR, VALOR)"
                " VALUES (%1, 1, 341, '31', 'LIQUIDACAO DE TITULOS', 3, 123.45)")
                .arg(kModalidade));
        // Layouts the demo lacks: a free field in two rows of one column, a column that is no column
        // of the row, and an amount beside a text slice.
        struct Campo {
            int tipo, ordem;
            const char *nome;
            int posicao, tamanho, kind;
        };
        // Type 90 cuts the free field into positions 20 to 24 and 25 to 44, with another column
        // between them in ORDEM, so joining cannot rely on neighbouring rows. Type 91 has a good
        // column before the unknown one. Type 92 takes the amount from 10 to 19 and the free field
        // from 20 to 44. All have TIPO 0, and the cases that split by them select item 0 of the
        // layout group.
        const Campo campos[] = {
            {90, 1, "CAMPO_LIVRE", 20, 5, 0},          {90, 2, "CODIGO_BANCO_FORNECEDOR", 1, 3, 0},
            {90, 3, "CAMPO_LIVRE", 25, 20, 0},         {91, 1, "CODIGO_BANCO_FORNECEDOR", 1, 3, 0},
            {91, 2, "COLUNA_QUE_NAO_EXISTE", 4, 1, 0}, {92, 1, "CODIGO_BANCO_FORNECEDOR", 1, 3, 0},
            {92, 2, "VALOR_DOCUMENTO", 10, 10, 0},     {92, 3, "CAMPO_LIVRE", 20, 25, 0},
        };
        // Counts up once per row, so the eight layout rows get the keys 900 to 907.
        int sequencial = 900;
        // The %4 marker stands twice in the statement, and one arg call fills both, so DESCRICAO
        // equals NOME_CAMPO. That is why the grid shows these layouts under their column names,
        // while type 3 shows a description such as Banco.
        for (const Campo &c : campos)
            executa(
                QStringLiteral(
                    "INSERT INTO KOVRA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR,"
                    " ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES (%1, 341, %2, %3, '%4', '%4', %5, %6, %7)")
                    .arg(sequencial++)
                    .arg(c.tipo)
                    .arg(c.ordem)
                    .arg(QLatin1String(c.nome))
                    .arg(c.posicao)
                    .arg(c.tamanho)
                    .arg(c.kind));
        // Sets q, upd and ds, which are null until here. The form below is built on these same
        // objects, so what a case writes through campo is what the form's handlers see.
        kf::modality::testing::AbreLinhaGravada(kModalidade, q, upd, ds);
        TituloParaModalidade titulo;
        titulo.Q_Titulo_Modalidade = q;
        titulo.DS_Titulo_Modalidade = ds;
        form = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(nullptr, titulo);
        form->MainTable = q;
        // A failed assertion here leaves SetUp before the row is put into edit state; GoogleTest
        // then skips the case's body but still runs TearDown.
        ASSERT_TRUE(kf::modality::testing::VerificaControlesCodBar(*form, ds));
        // The cases assign columns straight away, which a dataset accepts only while it is being
        // edited.
        q->Edit();
    }
    // The form goes first because it works on the data source and the query, and the data source
    // goes before the query it serves. The pointers start as null and deleting null does nothing,
    // so this also holds after a SetUp that stopped early.
    void TearDown() override {
        delete form;
        delete ds;
        delete q;
        delete upd;
        ListaTest::TearDown();
    }
    // Runs one statement on its own query, apart from the row under edit. The assertion returns
    // only from this helper, so SetUp carries on after a failed insert; the fatal failure still
    // keeps the case's body from running, and the message shows the SQL.
    void executa(const QString &sql) {
        db::Query s;
        s.SetDatabaseName(db::kQueryDatabase);
        s.SQL.Assign({sql});
        ASSERT_NO_THROW(s.ExecSQL()) << sql.toStdString();
    }
    // A reference into the current row of q: setting it changes the row at once, without a post.
    db::Field &campo(const char *nome) { return q->FieldByName(QLatin1String(nome)); }
    // Looks a control up on the form by its component name, as the type the case wants to use.
    template <class T> T *controle(const char *nome) { return Componente<T>(*form, nome); }
    // The row's values of the columns the cases look at.
    QVariantMap colunas() {
        // Used in two ways: as a snapshot compared whole, to show that a handler wrote nothing,
        // and as the base on which a case lays the columns it expects to change. A column missing
        // from this list is not watched by either.
        QVariantMap m;
        for (const char *c : {"CODIGO_BANCO_FORNECEDOR", "CODIGO_INDICE", "DIGITO_CODIGO_BARRA", "FATOR_VENCIMENTO",
                              "VALOR_DOCUMENTO", "CAMPO_LIVRE", "CARTEIRA", "NOSSO_NUMERO", "CODIGO_BARRA_BOLETO"})
            m.insert(QLatin1String(c), campo(c).AsVariant());
        return m;
    }
    // The grid's rows, "DESCRICAO_CAMPO=VALOR_CAMPO" each.
    QStringList grade() {
        QStringList out;
        // A closed grid also gives an empty list, so a case that means closed asks Active itself.
        if (!form->Q_Grid->Active()) return out;
        // Reads by row number through the display text, which gives what the user sees, such as
        // 123,45 for 123.45.
        for (int r = 0; r < form->Q_Grid->RecordCount(); ++r)
            out << form->Q_Grid->displayTextAt(r,
                                               form->Q_Grid->FieldByName(QStringLiteral("DESCRICAO_CAMPO")).Index()) +
                       u'=' +
                       form->Q_Grid->displayTextAt(r, form->Q_Grid->FieldByName(QStringLiteral("VALOR_CAMPO")).Index());
        // Sorted so that the expected lists do not depend on the layout's ORDEM; they must
        // therefore be written in alphabetical order.
        out.sort();
        return out;
    }

    // The fixture owns all four objects and deletes them in TearDown; the form only works on the
    // query and the data source.
    db::Query *q = nullptr;
    db::UpdateSQL *upd = nullptr;
    db::DataSource *ds = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade *form = nullptr;
};

TEST_F(BoletoModalidadeTest, TheGridListsTheLayoutsFieldsWithTheRowsValues) {
    // Type 92 has an amount, a text column and the bank, so one load shows three kinds of value.
    campo("ID_TIPO_CODBAR").SetAsInteger(92);
    campo("CODIGO_BANCO_FORNECEDOR").SetAsString("341");
    campo("VALOR_DOCUMENTO").SetAsFloat(123.45);
    form->CarregaCamposBoleto();
    // The free field has not been set yet, and an empty column shows as a single blank, not as an
    // empty text. The amount appears with a decimal comma.
    EXPECT_EQ(grade(), QStringList({"CAMPO_LIVRE= ", "CODIGO_BANCO_FORNECEDOR=341", "VALOR_DOCUMENTO=123,45"}));
    campo("VALOR_DOCUMENTO").SetAsFloat(100);
    // A single quote ends a string literal in SQL, so a value placed in a statement needs it
    // doubled; the grid has to show just the one that was typed.
    campo("CAMPO_LIVRE").SetAsString("it's");
    form->CarregaCamposBoleto();
    EXPECT_EQ(grade(), QStringList({"CAMPO_LIVRE=it's", "CODIGO_BANCO_FORNECEDOR=341", "VALOR_DOCUMENTO=100"}))
        << "a quote shows unchanged";
    auto *grupo = controle<ui::TCustomRadioGroup>("rgTipoLayoutItau");
    ASSERT_NE(grupo, nullptr);
    // Type 3 has fields for both codes: one for the typeable line and four for the bar code, so
    // the row count tells which of the two sets is loaded.
    campo("ID_TIPO_CODBAR").SetAsInteger(3);
    grupo->SetItemIndex(1);
    form->TipoLayoutBoletoClick(grupo);
    EXPECT_EQ(grade(), QStringList({"Banco=341"})) << "the typeable line's fields of type 3";
    EXPECT_EQ(controle<ui::Control>("lblCodBarItau")->Caption(), QString::fromUtf8("Linha Digitável"));
    grupo->SetItemIndex(0);
    form->TipoLayoutBoletoClick(grupo);
    EXPECT_EQ(grade().size(), 4);
    // A null type and a type without fields behave differently. Null returns with the four loaded
    // rows still there, whereas type 2 with the line selected, further down, closes the grid.
    campo("ID_TIPO_CODBAR").Clear();
    form->CarregaCamposBoleto();
    EXPECT_EQ(grade().size(), 4) << "without a type the grid is left alone";
    campo("ID_TIPO_CODBAR").SetAsInteger(2);
    grupo->SetItemIndex(1);
    form->CarregaCamposBoleto();
    EXPECT_FALSE(form->Q_Grid->Active()) << "a kind without fields closes the grid";
}

// Follows the three ways a grid value reaches the row: scrolling off a grid row, leaving the
// value's control, and the write of every row at once.
TEST_F(BoletoModalidadeTest, TheGridWritesBackTheRowItLeavesAndEveryRowOnSave) {
    campo("ID_TIPO_CODBAR").SetAsInteger(92);
    form->CarregaCamposBoleto();
    db::Query &g = *form->Q_Grid;
    ASSERT_TRUE(g.Locate(QStringLiteral("NOME_CAMPO"), QStringLiteral("VALOR_DOCUMENTO")));
    g.Edit();
    // Typed with a decimal comma, as the user would; the row's number column must end up holding
    // 77.5.
    g.FieldByName(QStringLiteral("VALOR_CAMPO")).SetAsString(QStringLiteral("77,5"));
    g.Next(); // the scroll writes the row it leaves
    EXPECT_DOUBLE_EQ(campo("VALOR_DOCUMENTO").AsFloat(), 77.5);
    ASSERT_TRUE(g.Locate(QStringLiteral("NOME_CAMPO"), QStringLiteral("CAMPO_LIVRE")));
    g.Edit();
    g.FieldByName(QStringLiteral("VALOR_CAMPO")).SetAsString(QStringLiteral("o'livre"));
    // Post keeps the cursor where it is, so no scroll happens and the value is still only in the
    // grid. Leaving the control, called by hand below, is what writes it.
    g.Post();
    auto *valor = controle<ui::Control>("dbeCampoBoletoItau");
    ASSERT_NE(valor, nullptr);
    valor->OnExit(valor);
    EXPECT_EQ(campo("CAMPO_LIVRE").AsString(), QString("o'livre"));
    // The title editor's save: every row, the blank of an empty number column leaving it empty.
    campo("CODIGO_BANCO_FORNECEDOR").SetAsString("999");
    // An empty amount is loaded as a blank. Writing that back as text into a number column would
    // be a conversion error, so the save has to leave the column null.
    campo("VALOR_DOCUMENTO").Clear();
    form->CarregaCamposBoleto();
    // Changed after the grid was loaded, so row and grid now differ. Getting 999 back proves that
    // the save takes the grid's value over the row's.
    campo("CODIGO_BANCO_FORNECEDOR").SetAsString("1");
    EXPECT_NO_THROW(form->SetaValorCampoBoleto(true));
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QString("999"));
    EXPECT_TRUE(campo("VALOR_DOCUMENTO").IsNull());
    EXPECT_EQ(campo("CAMPO_LIVRE").AsString(), QString("o'livre"));
    // Nothing is written while the row is not edited.
    q->Cancel();
    EXPECT_NO_THROW(form->SetaValorCampoBoleto(true));
}

// The grid holds exactly the layout's fields, so the user may fill rows in but not add any.
TEST_F(BoletoModalidadeTest, TheGridRefusesNewRowsWithoutAMessage) {
    campo("ID_TIPO_CODBAR").SetAsInteger(3);
    form->CarregaCamposBoleto();
    form->Q_Grid->Last();
    // EAbort is the exception that ends an action without a message box; the empty dialog record
    // below confirms that nothing was shown.
    EXPECT_THROW(form->Q_Grid->Append(), rtl::EAbort);
    // Still the four bar-code fields of type 3, so the refused row left nothing behind.
    EXPECT_EQ(form->Q_Grid->RecordCount(), 4);
    EXPECT_TRUE(dialogs->service().Records().empty());
    auto *controleGrade = controle<ui::TDBCtrlGrid>("DBCtrlGrid5");
    ASSERT_NE(controleGrade, nullptr);
    // The visible control grid must hang on the form's own grid source, or the user would be
    // looking at other rows than the ones checked here.
    EXPECT_EQ(controleGrade->DataSource(), form->DS_Grid);
}

// Runs Enter on the Itaú edit for each text and layout, and compares all watched columns, the
// outcome, the edit's text and the grid's state.
TEST_F(BoletoModalidadeTest, ACodeIsSplitByTheLayout) {
    const CodigoDoMotor itau = codigoDoMotor("341"), bradesco = codigoDoMotor("237");
    // The two numbers are worked out from the case: 44 is the furthest position the layout
    // reaches, 43 the length of the text with its last character cut off.
    const QString curto = QString::fromUtf8(
        "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\n"
        "Existem campos parametrizados que vão até a posição 44 e o código de barras informado possui apenas 43 posições.");
    // tipo goes into ID_TIPO_CODBAR and item into the layout group, 0 for the bar code and 1 for
    // the typeable line; together they choose the fields. mensagem and erro exclude each other: a
    // message means a refusal by EAbort, erro another exception.
    struct Caso {
        const char *nome;
        int tipo, item;
        QString texto;
        QVariantMap escritos = {}; // the columns written; every other column stays as it was
        QString mensagem = {};     // the error dialog, empty for none
        bool erro = false;         // the error passes on
    };
    // For type 90, 00900 from positions 20 to 24 and the twenty digits from 25 on join to the
    // 25-digit free field. It begins with 00900012345, which type 3 splits into CARTEIRA 009 and
    // NOSSO_NUMERO 00012345. The amount's ten digits count cents, so 0000012345 becomes 123.45.
    // The X replaces the character at index 14, position 15, inside the amount's slice 10 to 19;
    // the bank, earlier in that layout, must not stay written.
    const Caso casos[] = {
        {"341 bar code, type 3",
         3,
         0,
         itau.codigo,
         {{"CODIGO_BANCO_FORNECEDOR", "341"},
          {"DIGITO_CODIGO_BARRA", "3"},
          {"CARTEIRA", "009"},
          {"NOSSO_NUMERO", "00012345"}}},
        {"341 typeable line, type 3", 3, 1, itau.linha, {{"CODIGO_BANCO_FORNECEDOR", "341"}}},
        {"237 bar code, type 1: cents to reais",
         1,
         0,
         bradesco.codigo,
         {{"CODIGO_BANCO_FORNECEDOR", "237"},
          {"CODIGO_INDICE", "9"},
          {"DIGITO_CODIGO_BARRA", "3"},
          {"FATOR_VENCIMENTO", "1007"},
          {"VALOR_DOCUMENTO", 123.45},
          {"CAMPO_LIVRE", "1234090000001234500678900"}}},
        {"two rows of one column joined",
         90,
         0,
         itau.codigo,
         {{"CODIGO_BANCO_FORNECEDOR", "341"}, {"CAMPO_LIVRE", "0090001234521234678900000"}}},
        {"a longer code: the rest ignored",
         3,
         0,
         itau.codigo + "123",
         {{"CODIGO_BANCO_FORNECEDOR", "341"},
          {"DIGITO_CODIGO_BARRA", "3"},
          {"CARTEIRA", "009"},
          {"NOSSO_NUMERO", "00012345"}}},
        {"43 characters against a layout reaching 44", 1, 0, bradesco.codigo.left(43), {}, curto},
        {"a kind without fields", 2, 1, itau.codigo, {}},
        {"the text !", 1, 0, "!", {}},
        {"an empty edit", 1, 0, "", {}},
        // Mended: the row is exactly as before, not half cleared.
        {"a letter in the amount's slice", 92, 0, QString(itau.codigo).replace(14, 1, u'X'), {}, {}, true},
        {"a field that is no column", 91, 0, itau.codigo, {}, {}, true},
    };
    auto *edit = controle<ui::TCustomEdit>("edtCodBarItau");
    auto *grupo = controle<ui::TCustomRadioGroup>("rgTipoLayoutItau");
    ASSERT_TRUE(edit && grupo);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Values the split must clear or keep.
        campo("CODIGO_BANCO_FORNECEDOR").SetAsString("1");
        campo("CAMPO_LIVRE").SetAsString("ANTES");
        campo("VALOR_DOCUMENTO").SetAsFloat(9.99);
        campo("CARTEIRA").SetAsString("X");
        campo("ID_TIPO_CODBAR").SetAsInteger(c.tipo);
        grupo->SetItemIndex(c.item);
        edit->SetText(c.texto);
        // Closed beforehand so that an active grid at the end can only come from this read.
        form->Q_Grid->Close();
        // Taken after the leftovers are set, so the expectation is the row as it stands now, with
        // the case's own columns laid over it.
        QVariantMap esperado = colunas();
        // Every column the layout names is written; the others keep their values.
        for (auto i = c.escritos.begin(); i != c.escritos.end(); ++i) esperado.insert(i.key(), i.value());
        dialogs->service().ClearRecords();
        // An answer is queued only where a dialog is expected, and it is tied to the exact message
        // text.
        if (!c.mensagem.isEmpty()) dialogs->service().AnswerMessage(ui::mrOk, c.mensagem);
        bool abortou = false, falhou = false;
        try {
            ui::Word enter = ui::VK_RETURN;
            form->CodBarBoletoKeyDown(edit, enter, 0);
        } catch (const rtl::EAbort &) {
            // The abort is caught ahead of the general handler so that the two outcomes stay
            // apart: a refusal that has told the user why, and an error that passes on to the
            // caller.
            abortou = true;
        } catch (const std::exception &) {
            falhou = true;
        }
        EXPECT_EQ(abortou, !c.mensagem.isEmpty());
        EXPECT_EQ(falhou, c.erro);
        const QVariantMap depois = colunas();
        for (auto i = esperado.begin(); i != esperado.end(); ++i) {
            SCOPED_TRACE(i.key().toStdString());
            // The amount is compared as a number, so rounding in the last bits does not count.
            // Everything else is compared as text, so a column holding the number 3 matches the
            // expected "3", and a null matches an empty text.
            if (i.value().typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(depois.value(i.key()).toDouble(), i.value().toDouble());
            else
                EXPECT_EQ(depois.value(i.key()).toString(), i.value().toString());
        }
        EXPECT_EQ(edit->Text(), c.texto) << "the edit keeps its text";
        // An empty edit and the single character ! are not read at all, so the grid closed above
        // stays closed. The refused short code and the letter in the amount do count as read:
        // their grid is rebuilt even though no column changed.
        const bool leu = !c.texto.isEmpty() && c.texto != "!";
        // The grid is rebuilt after every read; a layout naming no column cannot show.
        EXPECT_EQ(form->Q_Grid->Active(), leu && c.tipo != 2 && c.tipo != 91);
    }
}

// The leave of the bar-code edit family: per bank a validated and an unvalidated code.
TEST_F(BoletoModalidadeTest, TheBarCodeEditsCheckTheirCodes) {
    // The bar code and the typeable line have a message each for a wrong digit and for a wrong
    // length; the missing payee bank has a fifth. Each case names the one that must appear.
    const QString codigoIncorreto =
        QString::fromUtf8("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
    const QString tamanhoCodigo = QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    const QString linhaIncorreta =
        QString::fromUtf8("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
    const QString tamanhoLinha = QString::fromUtf8("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
    const QString semBanco = QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!");
    const CodigoDoMotor m = codigoDoMotor("341");
    // banco, leiaute and modalidade decide whether the code is checked at all; edit, grupo and
    // item say where it is typed and as which of the two codes.
    struct Caso {
        const char *nome;
        int banco;
        const char *leiaute, *modalidade, *edit, *grupo;
        int item;
        QString texto;
        QString mensagem;           // empty: accepted
        const char *banco_boleto;   // the payee bank edit left empty first; nullptr: filled or none
        QString codigoGravado = {}; // Santander: CODIGO_BARRA_BOLETO after a passed check
    };
    // The changed position picks the check that must fail. In the bar code, 5 is the general digit
    // itself and 44 the last digit it covers. In the line, the first field has 10 digits and the
    // second 11, so 21 is the second field's own check digit. Where a modality is not checked, a
    // wrong code must pass in silence, which keeps those cases from passing merely because the
    // code was good.
    const Caso casos[] = {
        {"Citibank 081, wrong digit", 745, "", "081", "edtCodBarCtb", "rgTipoLayoutCtb", 0, outroDigito(m.codigo, 44),
         codigoIncorreto, nullptr},
        {"Citibank 071: no check",
         745,
         "",
         "071",
         "edtCodBarCtb",
         "rgTipoLayoutCtb",
         0,
         outroDigito(m.codigo, 44),
         {},
         nullptr},
        {"Itaú 31, valid", 341, "", "31", "edtCodBarItau", "rgTipoLayoutItau", 0, m.codigo, {}, nullptr},
        {"Itaú 31, 45 characters", 341, "", "31", "edtCodBarItau", "rgTipoLayoutItau", 0, m.codigo + "1", tamanhoCodigo,
         nullptr},
        {"Itaú 31, a letter", 341, "", "31", "edtCodBarItau", "rgTipoLayoutItau", 0,
         QString(m.codigo).replace(29, 1, u'A'), codigoIncorreto, nullptr},
        {"Itaú 31, a line digit wrong", 341, "", "31", "edtCodBarItau", "rgTipoLayoutItau", 1, outroDigito(m.linha, 21),
         linhaIncorreta, nullptr},
        {"Itaú 31, a letter in the line", 341, "", "31", "edtCodBarItau", "rgTipoLayoutItau", 1,
         QString(m.linha).replace(2, 1, u'x'), linhaIncorreta, nullptr},
        {"Itaú 31, 48 characters", 341, "", "31", "edtCodBarItau", "rgTipoLayoutItau", 1, m.linha + "0", tamanhoLinha,
         nullptr},
        {"Itaú 01: no check",
         341,
         "",
         "01",
         "edtCodBarItau",
         "rgTipoLayoutItau",
         1,
         QStringLiteral("qualquer"),
         {},
         nullptr},
        {"Santander 30, valid line",
         33,
         "",
         "30",
         "edtCodBarSantander",
         "rgTipoLayoutSantander",
         1,
         m.linha,
         {},
         nullptr,
         m.codigo},
        {"Santander 11, valid code",
         33,
         "",
         "11",
         "edtCodBarSantander",
         "rgTipoLayoutSantander",
         0,
         m.codigo,
         {},
         nullptr,
         m.codigo},
        {"Santander 01: no check",
         33,
         "",
         "01",
         "edtCodBarSantander",
         "rgTipoLayoutSantander",
         0,
         QStringLiteral("x"),
         {},
         nullptr},
        {"Bradesco CNAB 240 19, wrong digit", 237, "CNAB 240", "19", "edtCodBarBradesco", "rgTipoLayoutBradesco", 0,
         outroDigito(m.codigo, 5), codigoIncorreto, nullptr},
        {"Bradesco CNAB 240 01: no check",
         237,
         "CNAB 240",
         "01",
         "edtCodBarBradesco",
         "rgTipoLayoutBradesco",
         0,
         outroDigito(m.codigo, 5),
         {},
         nullptr},
        {"Sicoob 31, no boleto bank", 756, "", "31", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", 0, m.codigo, semBanco,
         "DBEdtCodBancoFornSicoob"},
        {"Sicoob 31, wrong digit", 756, "", "31", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", 0,
         outroDigito(m.codigo, 44), codigoIncorreto, nullptr},
        {"Sicoob 3: found in 30, 31", 756, "", "3", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", 0,
         outroDigito(m.codigo, 44), codigoIncorreto, nullptr},
        {"Sicoob 01: no check",
         756,
         "",
         "01",
         "EdtCodBarraSicoob",
         "RdGTipoLayoutSicoob",
         0,
         outroDigito(m.codigo, 44),
         {},
         nullptr},
        {"Safra COB, no boleto bank", 422, "", "COB", "edtSafraCodBarraTT", "rgpSafraTipoLayout", 0, m.codigo, semBanco,
         "edtSafraBancoFornecedorTT"},
        {"Safra CAB, wrong digit", 422, "", "CAB", "edtSafraCodBarraTT", "rgpSafraTipoLayout", 0,
         outroDigito(m.codigo, 44), codigoIncorreto, nullptr},
        {"Safra TED: no check",
         422,
         "",
         "TED",
         "edtSafraCodBarraTT",
         "rgpSafraTipoLayout",
         0,
         outroDigito(m.codigo, 44),
         {},
         nullptr},
        {"Sofisa 30, no boleto bank", 637, "", "30", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", 0, m.codigo,
         semBanco, "edtSofisaBancoFornecedorTT"},
        {"Sofisa 30, valid", 637, "", "30", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", 0, m.codigo, {}, nullptr},
        {"Banrisul 31, no boleto bank", 41, "", "31", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", 0, m.codigo,
         semBanco, "edtBanrisulBancoFornecedorTT"},
        {"Banrisul 3: found in 30, 31", 41, "", "3", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", 0,
         outroDigito(m.codigo, 44), codigoIncorreto, nullptr},
        {"Banrisul 01: no check",
         41,
         "",
         "01",
         "edtBanrisulCodBarraTT",
         "rgpBanrisulTipoLayout",
         0,
         outroDigito(m.codigo, 44),
         {},
         nullptr},
        {"Banco do Brasil 31, 48 characters", 1, "", "31", "edtCodBarBB", "rgTipoLayoutBB", 1, m.linha + "0",
         tamanhoLinha, nullptr},
        {"Banco do Brasil 30, wrong digit", 1, "", "30", "edtCodBarBB", "rgTipoLayoutBB", 0, outroDigito(m.codigo, 44),
         codigoIncorreto, nullptr},
        {"Banco do Brasil 3: compared whole",
         1,
         "",
         "3",
         "edtCodBarBB",
         "rgTipoLayoutBB",
         0,
         outroDigito(m.codigo, 44),
         {},
         nullptr},
        {"Real 31, a line digit wrong", 356, "", "31", "edtCodBarReal", "rgTipoLayoutReal", 1, outroDigito(m.linha, 21),
         linhaIncorreta, nullptr},
        {"Real 30, valid", 356, "", "30", "edtCodBarReal", "rgTipoLayoutReal", 0, m.codigo, {}, nullptr},
        {"Unibanco 30, 45 characters", 409, "", "30", "edtCodBarUnb", "rgTipoLayoutUnb", 0, m.codigo + "1",
         tamanhoCodigo, nullptr},
        {"Unibanco 01: no check", 409, "", "01", "edtCodBarUnb", "rgTipoLayoutUnb", 0, m.codigo + "1", {}, nullptr},
        {"HSBC 30: no check",
         399,
         "",
         "30",
         "edtCodBarHSBC",
         "rgTipoLayoutHSBC",
         0,
         outroDigito(m.codigo, 44),
         {},
         nullptr},
        {"HSBC 31, wrong digit", 399, "", "31", "edtCodBarHSBC", "rgTipoLayoutHSBC", 0, outroDigito(m.codigo, 44),
         codigoIncorreto, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(c.banco);
        campo("MODALIDADE_PAGAMENTO").SetAsString(QString::fromUtf8(c.modalidade));
        campo("ID_TIPO_CODBAR").Clear(); // nothing to split: the line layout's leave reaches no layout
        // A marker that cannot come from a code: it shows whether the leave stored a bar code in
        // the column.
        campo("CODIGO_BARRA_BOLETO").SetAsString("ANTES");
        // Empty for most banks; the Bradesco cases need CNAB 240 here.
        form->leiaute_pagfor = QLatin1String(c.leiaute);
        // Fills the payee bank on all four pages and empties only the one the case names. The
        // names are compared by content through QByteArray, because two equal C strings need not
        // share an address.
        for (const char *bancoBoleto : {"DBEdtCodBancoFornSicoob", "edtSafraBancoFornecedorTT",
                                        "edtSofisaBancoFornecedorTT", "edtBanrisulBancoFornecedorTT"})
            if (auto *b = controle<ui::TCustomEdit>(bancoBoleto))
                b->SetText(c.banco_boleto && QByteArray(c.banco_boleto) == bancoBoleto ? QString()
                                                                                       : QStringLiteral("341"));
        auto *edit = controle<ui::TCustomEdit>(c.edit);
        auto *grupo = controle<ui::TCustomRadioGroup>(c.grupo);
        ASSERT_TRUE(edit && grupo);
        grupo->SetItemIndex(c.item);
        // The edits take 47 characters; the length checks are seen with a longer text.
        edit->SetMaxLength(0);
        edit->SetText(c.texto);
        // Taken after all the preparation, so any difference found later was made by the leave
        // alone.
        const QVariantMap antes = colunas();
        dialogs->service().ClearRecords();
        if (!c.mensagem.isEmpty()) {
            // The missing bank is reported through a message box with a caption and an icon, the
            // failed checks through the plain message dialog. The two have separate answer queues
            // and result codes, so the answer must match the kind of dialog.
            if (c.banco_boleto)
                dialogs->service().AnswerMessageBox(ui::IDOK, c.mensagem);
            else
                dialogs->service().AnswerMessage(ui::mrOk, c.mensagem);
        }
        bool abortou = false;
        try {
            edit->OnExit(edit);
        } catch (const rtl::EAbort &) {
            abortou = true;
        }
        EXPECT_EQ(abortou, !c.mensagem.isEmpty());
        EXPECT_EQ(edit->Text(), c.texto);
        if (c.banco_boleto) {
            // Stops the case here when no dialog came, since the next two lines index the first
            // record.
            ASSERT_EQ(dialogs->service().Records().size(), 1u);
            EXPECT_EQ(dialogs->service().Records()[0].caption, QString::fromUtf8(".:: Advertência ::."));
            EXPECT_EQ(dialogs->service().Records()[0].icon, QStringLiteral("Warning"));
        }
        // The unchanged row is expected for accepted codes as well, not only for refused ones;
        // only a passed Santander check stores something. There a typeable line is stored as its
        // 44-digit bar code, not as typed.
        if (c.codigoGravado.isEmpty())
            EXPECT_EQ(colunas(), antes) << "a refusal changes nothing in the row";
        else
            EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").AsString(), c.codigoGravado);
    }
}

// A typeable line whose three field digits pass but whose amount or general digit was mistyped stands
// for a bar code that fails its own general digit: refused with the bar code's message before anything
// is written (the fault converted it and Santander stored it). A 237 boleto of 15,00.
TEST_F(BoletoModalidadeTest, ALineWhoseBarCodeFailsItsGeneralDigitIsRefused) {
    const QString codigoIncorreto =
        QString::fromUtf8("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
    // Split up: 2379122928, 50000000005 and 06000046901 each end in their own check digit, then
    // come the general digit 4, the due factor 7030 and the amount 0000001500.
    const QString linha = QStringLiteral("23791229285000000000506000046901470300000001500");
    // The same boleto in bar-code order: 2379, the general digit 4, 7030, 0000001500, then the
    // free field 12292 5000000000 0600004690 without the three field digits.
    const QString codigo = QStringLiteral("23794703000000015001229250000000000600004690");
    // The amount lies outside the three checked fields, so only the general digit can tell. With
    // weights 2 to 9 from the right, the printed code sums to 436, remainder 7 by 11, digit 11 - 7
    // = 4. An amount of 1501 makes it 439, remainder 10, digit 1, which no longer matches the 4 in
    // the line.
    const QString valor1501 = QStringLiteral("23791229285000000000506000046901470300000001501");
    // Here the amount is right and position 33, the general digit, is 5 in place of 4.
    const QString geral5 = QStringLiteral("23791229285000000000506000046901570300000001500");
    // recusa and codigoGravado are kept apart because a leave without a refusal need not store
    // anything: Itaú 01 accepts the line and the marker ANTES remains.
    struct Caso {
        const char *nome;
        int banco;
        const char *leiaute, *modalidade, *edit, *grupo;
        QString texto;
        bool recusa;
        QString codigoGravado; // CODIGO_BARRA_BOLETO afterwards
    };
    // Only the first case converts and stores. The others repeat a mistyped line on further banks'
    // edits, each with a checked modality, and the last one shows that an unchecked modality still
    // lets it through.
    const Caso casos[] = {
        {"Santander 30, the line as printed", 33, "", "30", "edtCodBarSantander", "rgTipoLayoutSantander", linha, false,
         codigo},
        {"Santander 30, the amount mistyped", 33, "", "30", "edtCodBarSantander", "rgTipoLayoutSantander", valor1501,
         true, "ANTES"},
        {"Santander 11, the general digit mistyped", 33, "", "11", "edtCodBarSantander", "rgTipoLayoutSantander",
         geral5, true, "ANTES"},
        {"Itaú 31, the amount mistyped", 341, "", "31", "edtCodBarItau", "rgTipoLayoutItau", valor1501, true, "ANTES"},
        {"Bradesco CNAB 240 30", 237, "CNAB 240", "30", "edtCodBarBradesco", "rgTipoLayoutBradesco", valor1501, true,
         "ANTES"},
        {"Citibank 081", 745, "", "081", "edtCodBarCtb", "rgTipoLayoutCtb", geral5, true, "ANTES"},
        {"Banco do Brasil 31", 1, "", "31", "edtCodBarBB", "rgTipoLayoutBB", valor1501, true, "ANTES"},
        {"Sofisa 31", 637, "", "31", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", valor1501, true, "ANTES"},
        {"PagFor 31", 237, "CNAB 500", "31", "ed_Codigo_Barra", "rg_Linha_Barra", valor1501, true, "ANTES"},
        {"Itaú 01 checks nothing", 341, "", "01", "edtCodBarItau", "rgTipoLayoutItau", valor1501, false, "ANTES"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(c.banco);
        campo("MODALIDADE_PAGAMENTO").SetAsString(QString::fromUtf8(c.modalidade));
        campo("ID_TIPO_CODBAR").Clear(); // nothing to split
        campo("CODIGO_BARRA_BOLETO").SetAsString("ANTES");
        form->leiaute_pagfor = QLatin1String(c.leiaute);
        // With this edit empty the Sofisa page would ask for the payee's bank, and the line's
        // check would not be what stopped the leave.
        if (auto *b = controle<ui::TCustomEdit>("edtSofisaBancoFornecedorTT")) b->SetText(QStringLiteral("237"));
        auto *edit = controle<ui::TCustomEdit>(c.edit);
        auto *grupo = controle<ui::TCustomRadioGroup>(c.grupo);
        ASSERT_TRUE(edit && grupo);
        // All cases use the typeable line. It has 47 digits, so the edits' length limit can stay
        // in force here.
        grupo->SetItemIndex(1);
        edit->SetText(c.texto);
        dialogs->service().ClearRecords();
        if (c.recusa) dialogs->service().AnswerMessage(ui::mrOk, codigoIncorreto);
        bool abortou = false;
        try {
            edit->OnExit(edit);
        } catch (const rtl::EAbort &) {
            abortou = true;
        }
        EXPECT_EQ(abortou, c.recusa);
        // No answer left over means the expected message really came up; the record count below
        // rules out a second dialog, or any dialog for an accepted line.
        EXPECT_EQ(dialogs->service().PendingAnswers(), 0);
        EXPECT_EQ(dialogs->service().Records().size(), c.recusa ? 1u : 0u);
        EXPECT_EQ(edit->Text(), c.texto) << "the edit keeps the line";
        EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").AsString(), c.codigoGravado);
    }
}

// Every boleto bar-code edit takes at most a typeable line's 47 characters.
TEST_F(BoletoModalidadeTest, TheBarCodeEditsTakeAtMost47Characters) {
    // The thirteen edits are listed by name because the limit is a property of each control; a new
    // slip sheet's edit has to be added here to be covered.
    for (const char *nome :
         {"ed_Codigo_Barra", "edtCodBarHSBC", "edtCodBarBB", "edtCodBarReal", "edtCodBarUnb", "edtCodBarCtb",
          "edtCodBarItau", "edtCodBarSantander", "edtCodBarBradesco", "EdtCodBarraSicoob", "edtSafraCodBarraTT",
          "edtSofisaCodBarraTT", "edtBanrisulCodBarraTT"}) {
        SCOPED_TRACE(nome);
        auto *edit = controle<ui::TCustomEdit>(nome);
        ASSERT_NE(edit, nullptr);
        // 47 holds a whole typeable line, and so the shorter 44-digit bar code too.
        EXPECT_EQ(edit->MaxLength(), 47);
    }
}

// The typed bar-code edits are bound to nothing, and take every key typed into them.
TEST_F(BoletoModalidadeTest, TheBarCodeEditsTakeTypedKeys) {
    for (const char *nome :
         {"ed_Codigo_Barra", "edtCodBarBB", "edtCodBarItau", "edtCodBarSantander", "EdtCodBarraSicoob",
          "edtSafraCodBarraTT", "edtSofisaCodBarraTT", "edtBanrisulCodBarraTT"}) {
        SCOPED_TRACE(nome);
        auto *edit = controle<ui::TCustomEdit>(nome);
        ASSERT_NE(edit, nullptr);
        // A digit and the backspace, so that both typing and correcting are covered.
        for (QChar tecla : {QChar(u'3'), QChar(u'\b')}) {
            // KeyPress may change the key it is handed, and a swallowed key comes back different.
            // It therefore works on a copy, to be compared with the original.
            QChar k = tecla;
            edit->KeyPress(k);
            EXPECT_EQ(k, tecla);
        }
    }
}

// Goes through leave, another key and Enter for the bar code, then the leave for the line, on one
// edit of one form.
TEST_F(BoletoModalidadeTest, TheLineLayoutSplitsOnLeavingTheBarCodeLayoutOnlyOnEnter) {
    const CodigoDoMotor m = codigoDoMotor("341");
    auto *edit = controle<ui::TCustomEdit>("edtCodBarItau");
    auto *grupo = controle<ui::TCustomRadioGroup>("rgTipoLayoutItau");
    ASSERT_TRUE(edit && grupo);
    // Modality 01 is not checked for Itaú, so a leave shows the splitting alone. The type is still
    // the 3 from the inserted row, which has fields for both codes.
    campo("MODALIDADE_PAGAMENTO").SetAsString("01");
    campo("CODIGO_BANCO_FORNECEDOR").SetAsString("1");
    grupo->SetItemIndex(0);
    edit->SetText(m.codigo);
    edit->OnExit(edit);
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QString("1")) << "the bar-code layout splits on Enter only";
    ui::Word tecla = ui::VK_TAB;
    form->CodBarBoletoKeyDown(edit, tecla, 0);
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QString("1")) << "other keys do nothing";
    tecla = ui::VK_RETURN;
    form->CodBarBoletoKeyDown(edit, tecla, 0);
    // CARTEIRA is filled only by type 3's bar-code fields, so 009 shows that Enter split the text
    // as a bar code.
    EXPECT_EQ(campo("CARTEIRA").AsString(), QString("009"));
    // Enter has just written 341, so the bank is set back to 1; otherwise the line's split could
    // not be told from the earlier one.
    campo("CODIGO_BANCO_FORNECEDOR").SetAsString("1");
    grupo->SetItemIndex(1);
    edit->SetText(m.linha);
    edit->OnExit(edit);
    EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QString("341")) << "the line layout splits on leaving";
    // The clear button of the Itaú page. Its click is called directly and must empty the edit that
    // still holds the line.
    auto *limpa = controle<ui::Control>("SpeedButton22");
    ASSERT_NE(limpa, nullptr);
    limpa->OnClick(limpa);
    EXPECT_TRUE(edit->Text().isEmpty());
}

// The same handlers serve several pages, each with its own control names, so each page is walked
// through once to show that its controls are joined to the right edit and label.
TEST_F(BoletoModalidadeTest, EachSlipSheetsLabelUncheckedLineAndClearButton) {
    const CodigoDoMotor m = codigoDoMotor("341");
    struct Pagina {
        int banco;
        const char *modalidade, *edit, *grupo, *rotulo, *limpa;
    };
    // The modality of each page is one whose codes are not checked: TED for Safra, 30 for HSBC and
    // 01 for the others. A checked one would refuse the wrong digit used below.
    const Pagina paginas[] = {
        {1, "01", "edtCodBarBB", "rgTipoLayoutBB", "lblCodBarBB", "btnApagaCodBarBB"},
        {356, "01", "edtCodBarReal", "rgTipoLayoutReal", "lblCodBarReal", "SpeedButton16"},
        {409, "01", "edtCodBarUnb", "rgTipoLayoutUnb", "lblCodBarUnb", "SpeedButton18"},
        {399, "30", "edtCodBarHSBC", "rgTipoLayoutHSBC", "Label20", "SpeedButton12"},
        {41, "01", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "lblBanrisulCodBarras",
         "btnBanrisulCodBarraLimpa"},
        {422, "TED", "edtSafraCodBarraTT", "rgpSafraTipoLayout", "lblSafraCodBarras", "btnSafraCodBarraLimpa"},
        {637, "01", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "lblSofisaCodBarras", "btnSofisaCodBarraLimpa"},
        {756, "01", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "Label296", "SpBCodigoBarraSicoob"},
    };
    for (const Pagina &p : paginas) {
        SCOPED_TRACE(p.banco);
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(p.banco);
        campo("MODALIDADE_PAGAMENTO").SetAsString(QLatin1String(p.modalidade));
        // In type 3 the typeable line fills only the bank, so that one column is enough to see
        // whether a split took place.
        campo("ID_TIPO_CODBAR").SetAsInteger(3);
        for (const char *bancoBoleto :
             {"DBEdtCodBancoFornSicoob", "edtSafraBancoFornecedorTT", "edtSofisaBancoFornecedorTT"})
            if (auto *b = controle<ui::TCustomEdit>(bancoBoleto)) b->SetText(QStringLiteral("341"));
        auto *edit = controle<ui::TCustomEdit>(p.edit);
        auto *grupo = controle<ui::TCustomRadioGroup>(p.grupo);
        auto *rotulo = controle<ui::Control>(p.rotulo);
        auto *limpa = controle<ui::Control>(p.limpa);
        ASSERT_TRUE(edit && grupo && rotulo && limpa);
        // The layout click names the code in the label over the edit.
        grupo->SetItemIndex(1);
        // Called through the control's event and not as a form method, so an event left
        // unconnected on one page would show.
        grupo->OnClick(grupo);
        EXPECT_EQ(rotulo->Caption(), QString::fromUtf8("Linha Digitável"));
        // A modality that is not checked: the line splits on leaving, a wrong field digit and all.
        campo("CODIGO_BANCO_FORNECEDOR").SetAsString("1");
        // Position 21 is a check digit and the bank stands in positions 1 to 3, so the split still
        // yields 341.
        edit->SetText(outroDigito(m.linha, 21));
        edit->OnExit(edit);
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QString("341"));
        // "!" and Enter split nothing.
        campo("CODIGO_BANCO_FORNECEDOR").SetAsString("1");
        edit->SetText(QStringLiteral("!"));
        ui::Word enter = ui::VK_RETURN;
        // Goes through the edit's own key event, unlike the Itaú cases, which call the form's
        // handler directly.
        edit->OnKeyDown(edit, enter, 0);
        EXPECT_EQ(campo("CODIGO_BANCO_FORNECEDOR").AsString(), QString("1"));
        // Back to the bar code, so the label must change in both directions and not just once.
        grupo->SetItemIndex(0);
        grupo->OnClick(grupo);
        EXPECT_EQ(rotulo->Caption(), QStringLiteral("Código de Barra"));
        // The clear button empties the edit.
        edit->SetText(m.codigo);
        limpa->OnClick(limpa);
        EXPECT_TRUE(edit->Text().isEmpty());
    }
}

} // namespace
} // namespace kf::modality
