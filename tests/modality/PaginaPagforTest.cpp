// The PagFor page's typed bar code on the demo database: the checks of its leave by modality and
// layout, Enter's split, the clear button and the layout group.

#include "tests/modality/CodigoDoMotor.h"
#include "tests/modality/EditorFixture.h"
#include "tests/modality/LinhaModalidade.h"

namespace kf::modality::testing {
namespace {

// The id that linha() gives to editada, so the tests of this fixture work on the same row and
// differ by the values laid over it.
constexpr int kLinhaGravada = 3401;

// SetUp gives the fixture's query the wider SQL, linha() then puts the row in edit with a test's
// values, and the tests drive the typed code through edit(). Each test cancels the row before it
// loads another or ends.
class PaginaPagforTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        // The row with every column the title editor's query joins in.
        QStringList sql = SqlLinhaGravada(0);
        // SqlLinhaGravada ends in a WHERE with the id written in. Replacing that last line by a
        // parameter lets one statement serve whatever row is opened, and makes the 0 passed above
        // meaningless. It holds as long as the WHERE stays the last line of the list.
        sql.last() = QStringLiteral(" WHERE M.ID_TITULO_PAGAR_MODALIDADE = :id");
        q.SQL.Assign(sql);
        tituloAtual(demo::kTituloSemModalidade, 10, 0);
    }
    void linha(const char *modalidade, const QVariantMap &outros = {}) {
        QVariantMap l = outros;
        // Written after the copy, so bank 237 and the modality win over the same keys in the
        // caller's values.
        l["CODIGO_BANCO_MODALIDADE"] = 237;
        l["MODALIDADE_PAGAMENTO"] = QLatin1String(modalidade);
        editada(kLinhaGravada, l);
        form->leiaute_pagfor = QStringLiteral("CNAB 500");
    }
    ui::TEdit *edit() { return form->Pagfor.ed_Codigo_Barra; }
};

// A digit changed at a 1-based position.
QString trocaDigito(QString codigo, int posicao) {
    QChar &c = codigo[posicao - 1];
    // The next digit, with 9 going round to 0, so the result differs from the digit it replaces
    // and the length stays the same.
    c = QChar(u'0' + (c.digitValue() + 1) % 10);
    return codigo;
}

TEST_F(PaginaPagforTest, TheTypedCodeChecksOnlyTheBoletoModality) {
    const CodigoDoMotor bom = codigoDoMotor("341");
    struct Caso {
        const char *nome;
        const char *modalidade;
        int layout;
        QString texto;
        QStringList mensagens;
    };
    const QStringList codigoErrado = {
        QString::fromUtf8("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!")};
    const QStringList linhaErrada = {
        QString::fromUtf8("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!")};
    // Position 5 of a boleto's bar code is its general check digit; positions 10 and 21 of the
    // typed line close its first two fields. Changing just these leaves the rest of the code good,
    // so a refusal can come from nothing but the check digits. The same faults under 01 must pass
    // in silence.
    const Caso casos[] = {
        {"a wrong check digit on 31", "31", 0, trocaDigito(bom.codigo, 5), codigoErrado},
        {"a code too long on 31",
         "31",
         0,
         bom.codigo + u'1',
         {QString::fromUtf8("Atenção! Quantidade de dígitos do Código de Barra Incorreta!")}},
        {"wrong field digits of the line on 31", "31", 1, trocaDigito(trocaDigito(bom.linha, 10), 21), linhaErrada},
        {"a wrong code on 01 passes", "01", 0, trocaDigito(bom.codigo, 5), {}},
        {"a wrong line on 01 passes", "01", 1, trocaDigito(bom.linha, 10), {}},
        {"a good code on 31", "31", 0, bom.codigo, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // "antes" and 1 are marks: if a refused code were split all the same, its own values would
        // replace them.
        linha(c.modalidade, {{"ID_TIPO_CODBAR", 3}, {"CODIGO_BARRA_BOLETO", "antes"}, {"VALOR_DOCUMENTO", 1}});
        form->Pagfor.rg_Linha_Barra->SetItemIndex(c.layout);
        edit()->SetText(c.texto);
        dialogs->service().ClearRecords();
        // The answer must be waiting before the leave runs, because the message comes up inside
        // OnExit.
        if (!c.mensagens.isEmpty()) dialogs->service().AnswerMessage(kf::ui::mrOk);
        const bool recusou = aborta([&] { edit()->OnExit(edit()); });
        EXPECT_EQ(recusou, !c.mensagens.isEmpty());
        EXPECT_EQ(mensagens(), c.mensagens);
        EXPECT_EQ(edit()->Text(), c.texto) << "the text stays";
        // An accepted code may fill these columns, so they are compared after a refusal alone.
        if (recusou) {
            EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").AsString(), QStringLiteral("antes")) << "nothing split";
            EXPECT_EQ(campo("VALOR_DOCUMENTO").AsFloat(), 1);
        }
        q.Cancel();
    }
}

TEST_F(PaginaPagforTest, EnterSplitsTheCodeAndTheClearButtonEmptiesIt) {
    const CodigoDoMotor bom = codigoDoMotor("237");
    linha("31", {{"ID_TIPO_CODBAR", 1}});
    form->Pagfor.rg_Linha_Barra->SetItemIndex(0);
    edit()->SetText(bom.codigo);
    ui::Word enter = ui::VK_RETURN;
    edit()->OnKeyDown(edit(), enter, 0);
    // Type 1 of 237 takes positions 10-19 as the value in cents (123,45).
    EXPECT_DOUBLE_EQ(campo("VALOR_DOCUMENTO").AsFloat(), 123.45);
    EXPECT_TRUE(form->Q_Grid->Active());
    Componente<ui::Control>(*form, "SpeedButton1")->Click();
    EXPECT_TRUE(edit()->Text().isEmpty());
    q.Cancel();
}

TEST_F(PaginaPagforTest, TheLayoutGroupNamesTheCodeAndReloadsTheGrid) {
    auto *rotulo = Componente<ui::Control>(*form, "lb_Linha_Barra");
    ASSERT_NE(rotulo, nullptr);
    // Without a payee bank the grid of the row's type; with one, the boleto bank's leave and its label.
    linha("31", {{"ID_TIPO_CODBAR", 3}, {"CODIGO_BANCO_FORNECEDOR", QVariant()}});
    // Closed by hand, so that finding it active below proves the change of layout opened it again.
    form->Q_Grid->Close();
    form->Pagfor.rg_Linha_Barra->SetItemIndex(1);
    EXPECT_EQ(rotulo->Caption(), QString::fromUtf8("Linha Digitável"));
    EXPECT_TRUE(form->Q_Grid->Active());
    EXPECT_TRUE(Componente<ui::Control>(*form, "lbbanco")->Caption().isEmpty());
    q.Cancel();
    linha("31", {{"ID_TIPO_CODBAR", 3}, {"CODIGO_BANCO_FORNECEDOR", 341}});
    // The group stands at 1 from the first half, so 0 is a real change and its handler runs
    // without being called.
    form->Pagfor.rg_Linha_Barra->SetItemIndex(0);
    EXPECT_EQ(rotulo->Caption(), QStringLiteral("Código de Barra"));
    EXPECT_EQ(Componente<ui::Control>(*form, "lbbanco")->Caption(), QStringLiteral("ITAU"));
    EXPECT_EQ(Componente<ui::Control>(*form, "lblTipoCodBar")->Caption(), QStringLiteral("BOLETO DE COBRANCA"));
    q.Cancel();
}

} // namespace
} // namespace kf::modality::testing
