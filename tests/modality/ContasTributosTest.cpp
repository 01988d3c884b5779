// The sheets "Contas e Tributos com Código de Barras" of the five paying banks as one table: the
// bar-code leave, the typeable line typed block by block, the entry modes and the clear buttons. The
// codes were worked out by hand from the collection layout (value identifier at 3, general check
// digit at 4, value at 5 to 15, the due date in the free field, each block's own check digit).

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "tests/payables/ListaFixture.h"

#include "ControlesCodBar.h"
#include "LinhaModalidade.h"

#include "platform/db/DataSource.h"
#include "platform/db/MemoryDataset.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/UpdateSQL.h"

namespace kf::modality {
namespace {

using kf::payables::testing::ListaTest;

// Identifies the row that SetUp inserts and AbreLinhaGravada then opens; both take the constant,
// so the two steps cannot drift apart.
constexpr int kModalidade = 5311;
// Value identifier 6 (modulus 10), segment 2: 123,45 due on 15/03/2025.
const char *const kCodigo = "82640000001234500012025031512345678901234567";
// The 44 digits of kCodigo cut into four runs of 11, each followed by its own check digit. For
// 82640000001 the weights 2, 1, 2... from the right give 2+4+3+2+7 = 18 (products above 9 count as
// the sum of their digits), so the digit is 2.
const char *const kBlocos[] = {"826400000012", "234500012021", "503151234567", "789012345672"};
// Value identifier 9 (modulus 11) without a valid date: 9,99.
const char *const kSemData = "83950000000099900032025134500000000000000000";

// One bank's sheet, described by component names that the tests look up in the form. Where two
// banks behave differently, the difference is a field here, so the test bodies need no branch on
// the bank number.
struct Folha {
    // Written to CODIGO_BANCO_MODALIDADE by mostra and used as the trace label, so a failure names
    // its bank.
    int banco;
    // The blocks are indexed from 0: blocos[3] is block 4, the one whose leave builds the bar
    // code.
    const char *leiaute, *pagina, *aba, *grupo, *codigo, *blocos[4], *vencimento, *valor;
    // True where the bar-code leave also writes VALOR_DOCUMENTO. Elsewhere that column must keep
    // its earlier value.
    bool valorDocumento;
    // Where the focus must land after a refusal: the first when block 1 is still too short while
    // another block is left, the second when a block's check digit fails. With focoDigito null and
    // an earlier block refused on leaving the fourth, the expected control is the refused block.
    const char *focoBloco1Curto, *focoDigito; // nullptr: the block left
    const char *limpaCodigo, *limpaBlocos;
};
// Each test walks this whole table on a single form and a single dataset row, so a bank starts
// with whatever the bank before it left behind. That is why mostra clears the columns first and
// why the tests set their own starting values.
const Folha kFolhas[] = {
    {33,
     "",
     "TabSantander",
     "TabContasTributosComCodigoBarrasSantander",
     "rgTipoLayoutSantanderCtaTriComCodigoBarra",
     "edtCodBarraSantanderCtaTriComCodigoBarra",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
      "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
     "edtDataVencimentoSantanderCtaTriComCodigoBarra",
     "edtValorSantanderCtaTriComCodigoBarra",
     true,
     nullptr,
     nullptr,
     "SpeedButton24",
     "SpeedButton28"},
    {41,
     "",
     "tabBanrisul",
     "tabBanrisulContasTributosComCodigoBarras",
     "RdGTipoLayoutTributosBanrisul",
     "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
      "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
     "edtValorBanrisulCtaTriComCodigoBarra",
     false,
     "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     "EdtLinDig1BanrisulCtaTriComCodigoBarra",
     "SpeedButton39",
     "btnBanrisulCodBrrasLimpaLinhaDigitavel"},
    {237,
     "CNAB 240",
     "TabBradescoCNAB240",
     "TabContasTributosComCodigoBarras",
     "rgTipoLayoutBradescoCtaTriComCodigoBarra",
     "edtCodBarraBradescoCtaTriComCodigoBarra",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
      "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
     "edtDataVencimentoCtaTriComCodigoBarra",
     "edtValorCtaTriComCodigoBarra",
     false,
     nullptr,
     nullptr,
     "SpeedButton27",
     "SpeedButton13"},
    {637,
     "",
     "tabSofisa",
     "tabSofisaContasTributosComCodigoBarras",
     "RdGTipoLayoutTributosSofisa",
     "EdtCodBarraSofisaCtaTriComCodigoBarra",
     {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
      "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
     "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
     "edtValorSofisaCtaTriComCodigoBarra",
     false,
     "EdtCodBarraSofisaCtaTriComCodigoBarra",
     "EdtLinDig1SofisaCtaTriComCodigoBarra",
     "btnCodBarraSofisaCtaTriComCodigoBarra",
     "btnSofisaCodBrrasLimpaLinhaDigitavel"},
    {756,
     "",
     "TbSSicoob",
     "TbSContasTributosComCodigoBarrasSicoob",
     "RdGTipoLayoutTributosSicoob",
     "EdtCodBarraSicoobCtaTriComCodigoBarra",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
      "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
     "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
     "edtValorSicoobCtaTriComCodigoBarra",
     false,
     nullptr,
     nullptr,
     "SpeedButton30",
     "SpeedButton32"},
};

// Holds one stored modality row opened for editing, the form working on it, and a one-row title
// dataset beside it. The tests drive the form's handlers directly and then read the result from
// the dataset columns, the edits and the active control.
class ContasTributosTest : public ListaTest {
protected:
    // The order matters: the row must be stored before it can be opened, and the datasets must be
    // ready before the form receives them. A fatal assertion here skips the test body, but
    // TearDown still runs.
    void SetUp() override {
        ListaTest::SetUp();
        db::Query s;
        s.SetDatabaseName(db::kQueryDatabase);
        // The stored value 50 is just a starting point; tests that watch VALOR for an unwanted
        // write set it to 50 again themselves.
        s.SQL.Assign({QStringLiteral("INSERT INTO KOVRA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
                                     " SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, VALOR)"
                                     " VALUES (%1, 1, 33, '11', 50)")
                          .arg(kModalidade)});
        ASSERT_NO_THROW(s.ExecSQL());
        // The title is reduced to its issue date, 01/03/2025, which lies before both due dates
        // used in the tests, 15/03/2025 and 01/01/2026.
        titulo.AddFieldDef(QStringLiteral("DATA_EMISSAO"), db::FieldType::Date);
        titulo.Open();
        titulo.Append();
        titulo.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(rtl::EncodeDate(2025, 3, 1));
        titulo.Post();
        dsTitulo.SetDataSet(&titulo);
        // Fills q, upd and ds, which TearDown later deletes; the form is handed q and ds but does
        // not own them here.
        kf::modality::testing::AbreLinhaGravada(kModalidade, q, upd, ds);
        TituloParaModalidade t;
        t.Q_Titulo_Modalidade = q;
        t.DS_Titulo_Modalidade = ds;
        t.DS_TituloPagar = &dsTitulo;
        form = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(nullptr, t);
        form->MainTable = q;
        // Checks the form's bar-code controls against the row's data source before any test relies
        // on them; a mismatch stops here instead of surfacing as a confusing failure in a later
        // leave.
        ASSERT_TRUE(kf::modality::testing::VerificaControlesCodBar(*form, ds));
        // The tests and the handlers write straight to the columns, so the row has to be in edit
        // state from the start.
        q->Edit();
    }
    void TearDown() override {
        // The form goes first because it refers to the data source and the query; then the source,
        // the query it reads, and the update object last. The pointers start as null, so this also
        // works when SetUp stopped early.
        delete form;
        delete ds;
        delete q;
        delete upd;
        ListaTest::TearDown();
    }
    // Reads and writes the row's column, not the text of an edit. The tests use it to see what a
    // leave really stored.
    db::Field &campo(const char *nome) { return q->FieldByName(QLatin1String(nome)); }
    // The result can be null, so callers assert on the pointer before they use the control.
    template <class T> T *controle(const char *nome) { return Componente<T>(*form, nome); }
    // The bank's sheet shown, so its controls can take the focus.
    void mostra(const Folha &f) {
        // The sheet left behind has nothing its leaves could refuse.
        for (const char *c : {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "LINHA_DIGITAVEL_BLOCO1",
                              "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4"})
            campo(c).Clear();
        // The bank and the layout are set before Show. Only the row of bank 237 carries a layout
        // text; the other rows reset it to empty, so the order of the table does not matter.
        campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(f.banco);
        form->leiaute_pagfor = QLatin1String(f.leiaute);
        form->Show();
        auto *pagina = controle<ui::TTabSheet>(f.pagina);
        auto *aba = controle<ui::TTabSheet>(f.aba);
        ASSERT_TRUE(pagina && aba);
        // Outer page first, then the sheet nested in it: the edits on the sheet can take the focus
        // only when both levels are showing.
        pagina->SetTabVisible(true);
        form->PageControl1->SetActivePage(pagina);
        aba->SetTabVisible(true);
        aba->PageControl()->SetActivePage(aba);
        // The focus on the sheet's own bar-code edit (the five edits show one column).
        controle<ui::Control>(f.codigo)->SetFocus();
    }
    // Gives an empty name when nothing is active, so a focus expectation fails with a readable
    // message instead of following a null pointer.
    QString focado() { return form->ActiveControl() ? form->ActiveControl()->Name() : QString(); }
    // The leave of a control as the focus leaving it runs it (a bound edit writes its text first);
    // true when it aborted.
    // The focus is first put on neutro, as when the user has already gone on to another control.
    bool sai(ui::Control *c, ui::Control *neutro = nullptr) {
        if (neutro) neutro->SetFocus();
        // A refusal reaches the caller as EAbort after the message was shown. Only that type is
        // turned into a result; another exception escapes and fails the test.
        try {
            c->DoExit();
        } catch (const rtl::EAbort &) {
            return true;
        }
        return false;
    }

    // The source is declared after the dataset it points at, so it is destroyed first. Both live
    // until after TearDown, by which time the form that was given dsTitulo is gone.
    db::MemoryDataset titulo;
    db::DataSource dsTitulo;
    db::Query *q = nullptr;
    db::UpdateSQL *upd = nullptr;
    db::DataSource *ds = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade *form = nullptr;
};

// The rows above describe the screen, not the editor's own table: each control a row names lies on the
// row's sheet, and the sheet on the bank's page.
TEST_F(ContasTributosTest, EachRowsControlsLieOnItsSheet) {
    // Climbs the parent chain from the control's parent upwards, so a control does not count as
    // lying on itself. A missing control yields false, which turns a misspelt name in the table
    // into a failed expectation and not a crash.
    const auto sobre = [](const ui::Control *c, const ui::WinControl *folha) {
        for (const ui::WinControl *p = c ? c->Parent() : nullptr; p; p = p->Parent())
            if (p == folha) return true;
        return false;
    };
    for (const Folha &f : kFolhas) {
        SCOPED_TRACE(f.banco);
        auto *pagina = controle<ui::TTabSheet>(f.pagina);
        auto *aba = controle<ui::TTabSheet>(f.aba);
        ASSERT_TRUE(pagina && aba);
        EXPECT_TRUE(sobre(aba, pagina));
        for (const char *nome : {f.grupo, f.codigo, f.blocos[0], f.blocos[1], f.blocos[2], f.blocos[3], f.vencimento,
                                 f.valor, f.limpaCodigo, f.limpaBlocos}) {
            EXPECT_TRUE(sobre(controle<ui::Control>(nome), aba)) << nome;
        }
        // The other tests rely on this order when they choose index 0 for the bar code and index 1
        // for the typed line.
        EXPECT_EQ(controle<ui::TCustomRadioGroup>(f.grupo)->Items().value(0), QStringLiteral("Código de Barra"));
    }
}

// The columns are first given values that differ from the expected ones, so an expectation cannot
// pass on a value that was already there.
TEST_F(ContasTributosTest, TheBarCodeLeaveSplitsTheCodeIntoTheRow) {
    for (const Folha &f : kFolhas) {
        SCOPED_TRACE(f.banco);
        mostra(f);
        auto *codigo = controle<ui::TCustomEdit>(f.codigo);
        auto *vencimento = controle<ui::TCustomEdit>(f.vencimento);
        ASSERT_TRUE(codigo && vencimento);
        campo("VALOR_DOCUMENTO").SetAsFloat(1);
        campo("DATA_VENCIMENTO_BOLETO").SetAsDateTime(rtl::EncodeDate(2026, 1, 1));
        // Traced through the layout: digits 5 to 15 are 00000012345, hence 123,45, and digits 20
        // to 27 are 20250315, hence 15/03/2025. The first 11 digits plus their check digit 2 make
        // block 1.
        campo("CODIGO_BARRA_BOLETO").SetAsString(QLatin1String(kCodigo));
        EXPECT_FALSE(sai(codigo));
        EXPECT_EQ(campo("LINHA_DIGITAVEL_BLOCO1").AsString(), QLatin1String(kBlocos[0]));
        EXPECT_EQ(campo("LINHA_DIGITAVEL_BLOCO4").AsString(), QLatin1String(kBlocos[3]));
        EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO").AsString(),
                  QString::fromLatin1(kBlocos[0]) + kBlocos[1] + kBlocos[2] + kBlocos[3]);
        EXPECT_DOUBLE_EQ(campo("VALOR").AsFloat(), 123.45);
        // The 1 written above must survive in the rows without valorDocumento.
        EXPECT_DOUBLE_EQ(campo("VALOR_DOCUMENTO").AsFloat(), f.valorDocumento ? 123.45 : 1);
        EXPECT_EQ(campo("DATA_VENCIMENTO_BOLETO").AsDateTime(), rtl::EncodeDate(2025, 3, 15));
        EXPECT_TRUE(vencimento->ReadOnly());
        // No valid date: the column keeps its value and the edit is writable.
        campo("DATA_VENCIMENTO_BOLETO").SetAsDateTime(rtl::EncodeDate(2026, 1, 1));
        // Digits 20 to 27 are now 20251345, with month 13 and day 45. The value digits 00000000999
        // still have to be taken as 9,99, so a missing date does not stop the rest of the split.
        campo("CODIGO_BARRA_BOLETO").SetAsString(QLatin1String(kSemData));
        EXPECT_FALSE(sai(codigo));
        EXPECT_DOUBLE_EQ(campo("VALOR").AsFloat(), 9.99);
        EXPECT_EQ(campo("DATA_VENCIMENTO_BOLETO").AsDateTime(), rtl::EncodeDate(2026, 1, 1));
        EXPECT_FALSE(vencimento->ReadOnly());
    }
}

TEST_F(ContasTributosTest, ABadBarCodeIsRefusedAndNothingOfTheSplitIsWritten) {
    struct Caso {
        const char *nome;
        QString codigo, mensagem;
    };
    const QString digito = QString::fromUtf8("Atenção! Dígito Verificador não confere!");
    // Each case fails at one point: the first has 5 where the fourth digit should be 4, the second
    // is the good code with one character too many, and the third has the right length but no
    // digits.
    const Caso casos[] = {
        {"a wrong fourth digit", "82650000001234500012025031512345678901234567", digito},
        {"45 characters", QString::fromLatin1(kCodigo) + u'1',
         QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra Incorreta!")},
        {"letters (mended)", QString(44, u'A'), digito},
    };
    for (const Folha &f : kFolhas) {
        SCOPED_TRACE(f.banco);
        mostra(f);
        auto *codigo = controle<ui::TCustomEdit>(f.codigo);
        ASSERT_NE(codigo, nullptr);
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            // Marker values: if the split wrote anything before the refusal, the text or the 50
            // would be gone.
            campo("LINHA_DIGITAVEL_BOLETO").SetAsString("ANTES");
            campo("VALOR").SetAsFloat(50);
            campo("CODIGO_BARRA_BOLETO").SetAsString(c.codigo);
            // The answer is queued before the leave, and the count of zero afterwards shows that
            // the message was really asked for and answered.
            dialogs->service().AnswerMessage(ui::mrOk, c.mensagem);
            EXPECT_TRUE(sai(codigo));
            EXPECT_EQ(dialogs->service().PendingAnswers(), 0);
            EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO").AsString(), QString("ANTES"));
            EXPECT_DOUBLE_EQ(campo("VALOR").AsFloat(), 50);
            // The refused text stays in the edit, so the user can correct it instead of typing 44
            // digits again.
            EXPECT_EQ(codigo->Text(), c.codigo);
            EXPECT_EQ(focado(), QLatin1String(f.codigo));
        }
    }
}

TEST_F(ContasTributosTest, TheBlocksAreCheckedAndTheFourthBuildsTheBarCode) {
    const QString tamanho =
        QString::fromUtf8("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    const QString bloco1 = QString::fromUtf8(
        "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
    const QString digito = QString::fromUtf8("Atenção! Dígito Verificardo não confere!");
    for (const Folha &f : kFolhas) {
        SCOPED_TRACE(f.banco);
        mostra(f);
        auto *grupo = controle<ui::TCustomRadioGroup>(f.grupo);
        ui::TCustomEdit *blocos[4];
        for (int i = 0; i < 4; ++i) blocos[i] = controle<ui::TCustomEdit>(f.blocos[i]);
        auto *valor = controle<ui::Control>(f.valor); // leaving it does nothing
        ASSERT_TRUE(grupo && valor && blocos[0] && blocos[1] && blocos[2] && blocos[3]);
        for (ui::TCustomEdit *b : blocos) b->SetText(QString());
        // The bar-code layout: leaving a block does nothing.
        grupo->SetItemIndex(0);
        valor->SetFocus();
        // A single character would be refused for its length if the typed line were active, so a
        // silent leave proves that the layout choice is looked at first.
        blocos[1]->SetText(QStringLiteral("1"));
        EXPECT_FALSE(sai(blocos[1]));
        blocos[1]->SetText(QString());
        grupo->SetItemIndex(1);
        // The handler is run explicitly, so the change of mode does not depend on what setting the
        // index does by itself. Block 2 being writable afterwards shows that it took effect.
        grupo->OnClick(grupo);
        EXPECT_FALSE(blocos[1]->ReadOnly());
        // Here bloco is the index from 0 of the block being left, bloco1 the text put into block 1
        // beforehand, and foco the control expected to be active after the refusal.
        struct Recusa {
            const char *nome;
            int bloco;
            const char *texto, *bloco1;
            QString mensagem;
            const char *foco;
        };
        // The cases separate the checks. Block 2 with 11 characters fails on its own length; a
        // correct block 2 fails because block 1 has 11; 234500012022 ends in 2 where its digits
        // give 1; the letters have the right length and fail on the digit.
        const Recusa recusas[] = {
            {"eleven characters", 1, "23450001202", kBlocos[0], tamanho, f.blocos[1]},
            {"block 2 before block 1", 1, kBlocos[1], "82640000001", bloco1,
             f.focoBloco1Curto ? f.focoBloco1Curto : f.blocos[1]},
            {"a wrong digit", 1, "234500012022", kBlocos[0], digito, f.focoDigito ? f.focoDigito : f.blocos[1]},
            {"a letter (mended)", 2, "AAAAAAAAAAAA", "868000000051", digito, f.focoDigito ? f.focoDigito : f.blocos[2]},
        };
        for (const Recusa &r : recusas) {
            SCOPED_TRACE(r.nome);
            valor->SetFocus(); // the user has gone on from the block
            // Block 1 is filled without being left, so the message that follows can only come from
            // the leave of the block under test.
            blocos[0]->SetText(QLatin1String(r.bloco1));
            blocos[r.bloco]->SetText(QLatin1String(r.texto));
            dialogs->service().AnswerMessage(ui::mrOk, r.mensagem);
            EXPECT_TRUE(sai(blocos[r.bloco]));
            EXPECT_EQ(dialogs->service().PendingAnswers(), 0);
            EXPECT_EQ(focado(), QLatin1String(r.foco));
            EXPECT_EQ(blocos[r.bloco]->Text(), QLatin1String(r.texto)) << "the typed block stays";
            // The refusal may have put the focus back on this block. It is emptied so that moving
            // the focus to valor in the next case does not trigger a second refusal with no answer
            // queued.
            blocos[r.bloco]->SetText(QString());
        }
        EXPECT_TRUE(campo("CODIGO_BARRA_BOLETO").IsNull());
        // Blocks 1 to 3 valid: no bar code yet; the fourth builds it and fills value and date.
        for (int i = 0; i < 3; ++i) {
            valor->SetFocus();
            blocos[i]->SetText(QLatin1String(kBlocos[i]));
            EXPECT_FALSE(sai(blocos[i]));
        }
        EXPECT_TRUE(campo("CODIGO_BARRA_BOLETO").IsNull());
        valor->SetFocus();
        // Dropping the last digit of each block and joining 82640000001, 23450001202, 50315123456
        // and 78901234567 gives kCodigo back. From there value and date must come out as they do
        // for a bar code entered directly.
        blocos[3]->SetText(QLatin1String(kBlocos[3]));
        EXPECT_FALSE(sai(blocos[3]));
        EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").AsString(), QLatin1String(kCodigo));
        EXPECT_DOUBLE_EQ(campo("VALOR").AsFloat(), 123.45);
        EXPECT_EQ(campo("DATA_VENCIMENTO_BOLETO").AsDateTime(), rtl::EncodeDate(2025, 3, 15));
    }
}

// Leaving the last block composes the bar code only from four blocks that each pass, and the row keeps
// the code it had when the composed one fails its general check digit (the fault kept a refused code).
TEST_F(ContasTributosTest, ARefusedBlockOrGeneralDigitLeavesNoCodeInTheRow) {
    const QString digito = QString::fromUtf8("Atenção! Dígito Verificardo não confere!");
    const QString geral = QString::fromUtf8("Atenção! Dígito Verificador não confere!");
    struct Caso {
        const char *nome;
        const char *blocos[4];
        int ultimo;   // the block left last (the others were left before, each as the case says)
        int recusado; // the block whose refusal the last leave shows; -1: the bar code's refusal
        QString mensagem;
    };
    // In the first case blocks 1, 3 and 4 have correct digits of their own, so the letters alone
    // cause the refusal. In the last, 82650000001 sums to 2+5+3+2+7 = 19, hence digit 1: block 1
    // passes and only the composed code can fail.
    const Caso casos[] = {
        // Block 2 of letters, refused when it was left; blocks 3 and 4 valid.
        {"a block of letters", {"826400000004", "ABCDEFGHIJK0", "504309876549", "321012345674"}, 3, 1, digito},
        // Block 3 mistyped (its own digit is 7), refused when it was left and still so.
        {"a mistyped block", {kBlocos[0], kBlocos[1], "503151234566", kBlocos[3]}, 3, 2, digito},
        // Each block right, the general digit 5 where the code gives 4.
        {"a wrong general digit", {"826500000011", kBlocos[1], kBlocos[2], kBlocos[3]}, 3, -1, geral},
    };
    // A well-formed code different from any that the cases could compose, so both an overwrite and
    // a clearing of the column would show.
    const QString antes = QLatin1String(kSemData);
    for (const Folha &f : kFolhas) {
        SCOPED_TRACE(f.banco);
        mostra(f);
        auto *grupo = controle<ui::TCustomRadioGroup>(f.grupo);
        ui::TCustomEdit *blocos[4];
        for (int i = 0; i < 4; ++i) blocos[i] = controle<ui::TCustomEdit>(f.blocos[i]);
        auto *valor = controle<ui::Control>(f.valor);
        ASSERT_TRUE(grupo && valor && blocos[0] && blocos[1] && blocos[2] && blocos[3]);
        grupo->SetItemIndex(1);
        grupo->OnClick(grupo);
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            for (ui::TCustomEdit *b : blocos) b->SetText(QString()); // nothing left to check where the focus was
            valor->SetFocus();                                       // the user has gone on from the blocks
            campo("CODIGO_BARRA_BOLETO").SetAsString(antes);
            campo("VALOR").SetAsFloat(50);
            // The texts are set without leaving the blocks. The single leave of block 4 therefore
            // has to find a fault in block 2 or 3 by itself.
            for (int i = 0; i < 4; ++i) blocos[i]->SetText(QLatin1String(c.blocos[i]));
            dialogs->service().AnswerMessage(ui::mrOk, c.mensagem);
            EXPECT_TRUE(sai(blocos[c.ultimo]));
            EXPECT_EQ(dialogs->service().PendingAnswers(), 0);
            EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").AsString(), antes) << "the row keeps the code it had";
            EXPECT_DOUBLE_EQ(campo("VALOR").AsFloat(), 50);
            // The focus is checked just for a refused block; for the general digit the case makes
            // no statement about it.
            if (c.recusado >= 0) {
                EXPECT_EQ(focado(), QLatin1String(f.focoDigito ? f.focoDigito : f.blocos[c.recusado]));
            }
            EXPECT_EQ(blocos[c.recusado >= 0 ? c.recusado : 0]->Text(),
                      QLatin1String(c.blocos[c.recusado >= 0 ? c.recusado : 0]))
                << "the typed blocks stay";
        }
        // The code it had, when it had none, is none again.
        for (ui::TCustomEdit *b : blocos) b->SetText(QString());
        valor->SetFocus();
        campo("CODIGO_BARRA_BOLETO").Clear();
        // Uses the case with the wrong general digit because there the code does get composed.
        // Restoring must bring back null, not an empty text and not the refused code.
        for (int i = 0; i < 4; ++i) blocos[i]->SetText(QLatin1String(casos[2].blocos[i]));
        dialogs->service().AnswerMessage(ui::mrOk, geral);
        EXPECT_TRUE(sai(blocos[3]));
        EXPECT_TRUE(campo("CODIGO_BARRA_BOLETO").IsNull());
    }
}

TEST_F(ContasTributosTest, TheEntryModesAndTheClearButtons) {
    for (const Folha &f : kFolhas) {
        SCOPED_TRACE(f.banco);
        mostra(f);
        auto *codigo = controle<ui::TCustomEdit>(f.codigo);
        auto *vencimento = controle<ui::TCustomEdit>(f.vencimento);
        auto *valor = controle<ui::TCustomEdit>(f.valor);
        auto *bloco = controle<ui::TCustomEdit>(f.blocos[2]);
        ASSERT_TRUE(codigo && vencimento && valor && bloco);
        campo("CODIGO_BARRA_BOLETO").SetAsString(QLatin1String(kCodigo));
        // B opens the bar-code edit and locks the blocks, L does the reverse. The due date depends
        // on the code in the row and not on the mode, so the code is set before each call; the
        // value stays locked in both.
        form->ConfiguraLayoutContasTributos(QStringLiteral("B"));
        EXPECT_FALSE(codigo->ReadOnly());
        EXPECT_TRUE(bloco->ReadOnly());
        EXPECT_TRUE(vencimento->ReadOnly()) << "the code carries its due date";
        EXPECT_TRUE(valor->ReadOnly());
        campo("CODIGO_BARRA_BOLETO").SetAsString(QLatin1String(kSemData));
        form->ConfiguraLayoutContasTributos(QStringLiteral("L"));
        EXPECT_TRUE(codigo->ReadOnly());
        EXPECT_FALSE(bloco->ReadOnly());
        EXPECT_FALSE(vencimento->ReadOnly());
        EXPECT_TRUE(valor->ReadOnly());
        if (f.limpaCodigo) {
            auto *limpa = controle<ui::Control>(f.limpaCodigo);
            // The focus is moved away first, so finding it in the bar-code edit afterwards is the
            // button's doing.
            bloco->SetFocus();
            limpa->OnClick(limpa);
            EXPECT_TRUE(codigo->Text().isEmpty());
            EXPECT_TRUE(campo("CODIGO_BARRA_BOLETO").IsNull());
            EXPECT_EQ(focado(), QLatin1String(f.codigo)) << "the focus in the emptied edit";
        }
        if (f.limpaBlocos) {
            // Serves here as any non-null content; the button has to empty both this column and
            // the block edits.
            campo("LINHA_DIGITAVEL_BOLETO").SetAsString(QLatin1String(kCodigo));
            bloco->SetText(QStringLiteral("1"));
            auto *limpa = controle<ui::Control>(f.limpaBlocos);
            limpa->OnClick(limpa);
            EXPECT_TRUE(bloco->Text().isEmpty());
            EXPECT_TRUE(campo("LINHA_DIGITAVEL_BOLETO").IsNull());
        }
    }
}

TEST_F(ContasTributosTest, TheClearButtonsLeaveTheColumnsOfARowThatIsNotEdited) {
    for (const Folha &f : kFolhas) {
        SCOPED_TRACE(f.banco);
        mostra(f);
        campo("CODIGO_BARRA_BOLETO").SetAsString(QLatin1String(kCodigo));
        campo("LINHA_DIGITAVEL_BOLETO").SetAsString(QLatin1String(kCodigo));
        // Posting ends the edit state, so the buttons now meet a row that is merely shown. They
        // must leave both columns as stored.
        q->Post();
        for (const char *nome : {f.limpaCodigo, f.limpaBlocos}) {
            if (!nome) continue;
            auto *limpa = controle<ui::Control>(nome);
            limpa->OnClick(limpa);
        }
        EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").AsString(), QLatin1String(kCodigo));
        EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO").AsString(), QLatin1String(kCodigo));
        // Back to edit state, since mostra writes to the columns at the start of the next bank.
        q->Edit();
    }
}

} // namespace
} // namespace kf::modality
