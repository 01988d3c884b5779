// The modality editor on its own: the page of the paying bank, the save override of bank 41, the
// Itaú key memo and the pick lists, on a stored modality row of the demo database.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "tests/payables/ListaFixture.h"

#include "LinhaModalidade.h"

#include "platform/db/DataSource.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Editors.h"

namespace kf::modality {
namespace {

using kf::payables::testing::ListaTest;
using kf::ui::DialogRecord;

// Each test starts with stored row 3401 already in edit state and the form built over it. Tests
// write fields through campo or poe, call the form's handlers directly and then look at the
// dataset, the pages and the recorded dialogs.
class EditorModalidadeTest : public ListaTest {
protected:
    void SetUp() override {
        ListaTest::SetUp();
        // Fills q, upd and ds, which are null until here; TearDown deletes all three.
        kf::modality::testing::AbreLinhaGravada(3401, q, upd, ds);
        TituloParaModalidade titulo;
        titulo.Q_Titulo_Modalidade = q;
        // The title's data source is left unset in this fixture, so these tests work from the
        // modality row alone.
        titulo.DS_Titulo_Modalidade = ds;
        form = ui::CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(nullptr, titulo);
        form->MainTable = q;
        q->Edit();
    }
    void TearDown() override {
        // The form is deleted before the data source and the query it was given.
        delete form;
        delete ds;
        delete q;
        delete upd;
        ListaTest::TearDown();
    }
    db::Field &campo(const char *nome) { return q->FieldByName(QLatin1String(nome)); }
    void poe(const QVariantMap &valores) {
        // Fields are set in name order, since QVariantMap sorts its keys. A null QVariant clears
        // its field, which the tests use to reset a row between cases.
        for (auto i = valores.begin(); i != valores.end(); ++i) q->FieldByName(i.key()).SetValue(i.value());
    }
    QStringList visiveis() {
        QStringList out;
        // Collects every page whose tab is visible, not just the active one, so a page left
        // showing by mistake turns up in the result.
        for (const PaginaDoBanco &p : PaginasDosBancos())
            if (Componente<ui::TTabSheet>(*form, p.pagina)->TabVisible()) out << QLatin1String(p.pagina);
        return out;
    }

    db::Query *q = nullptr;
    db::UpdateSQL *upd = nullptr;
    db::DataSource *ds = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade *form = nullptr;
};

// One form goes through all the cases in turn, so each case also proves that the page of the case
// before was hidden again.
TEST_F(EditorModalidadeTest, ThePayingBankShowsItsOnePage) {
    struct Caso {
        QVariant banco;
        const char *leiaute;
        const char *pagina; // nullptr: none
    };
    // The layout text decides only between the two pages of bank 237: "CNAB 240" gives
    // TabBradescoCNAB240, while "CNAB 500" and an empty layout both give TabBradesco. An unlisted
    // bank such as 999, or a null one, shows no page.
    const Caso casos[] = {
        {1, "", "TabBrasil"},
        {33, "", "TabSantander"},
        {41, "", "tabBanrisul"},
        {237, "CNAB 240", "TabBradescoCNAB240"},
        {237, "CNAB 500", "TabBradesco"},
        {237, "", "TabBradesco"},
        {341, "", "TabItau"},
        {356, "", "TabReal"},
        {399, "", "TabHSBC"},
        {409, "", "TabUnibanco"},
        {422, "", "tabSafra"},
        {637, "", "tabSofisa"},
        {745, "", "TabCitibank"},
        {756, "", "TbSSicoob"},
        {999, "", nullptr},
        {QVariant(), "", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.banco.toString().toStdString() + " " + c.leiaute);
        campo("CODIGO_BANCO_MODALIDADE").SetValue(c.banco);
        form->leiaute_pagfor = QLatin1String(c.leiaute);
        // Given a value on purpose: the last check of the loop expects MostraTabBanco to have
        // cleared it, and would prove nothing if it were empty from the start.
        form->V_ModalidadePagamento = QStringLiteral("31");
        form->MostraTabBanco();
        // Compares the whole list, so a second visible page fails the case just as a missing one
        // does.
        EXPECT_EQ(visiveis(), c.pagina ? QStringList{QLatin1String(c.pagina)} : QStringList{});
        EXPECT_TRUE(form->V_ModalidadePagamento.isEmpty());
    }
}

// Pages and their inner tab controls are looked up by component name, so renaming one on the form
// means changing its row here.
TEST_F(EditorModalidadeTest, TheFormHasEveryPageWithItsTabs) {
    struct Caso {
        const char *pagina, *legenda, *abas;
        int tabs;
    };
    // Two rows share the caption "Bradesco"; only the component name tells those pages apart. The
    // last number counts the tabs of the inner control named beside it.
    const Caso casos[] = {
        {"TabBrasil", "Banco do Brasil", "pgFormaLancBB", 3},
        {"TabSantander", "Santander", "pgFormaLancSantander", 5},
        {"tabBanrisul", "Banrisul", "pgcBanrisulTipoDocumentos", 4},
        {"TabBradesco", "Bradesco", "PageControl2", 5},
        {"TabBradescoCNAB240", "Bradesco", "pgFormaLancBradesco", 6},
        {"TabItau", "Itaú", "pgFormaLancItau", 5},
        {"TabReal", "Banco Real", "pgFormaLancReal", 4},
        {"TabHSBC", "HSBC", "PageControl3", 2},
        {"TabUnibanco", "Unibanco", "pgFormaLancUnb", 3},
        {"tabSafra", "Safra", "pgcSafraTipoDocumentos", 2},
        {"tabSofisa", "Sofisa", "pgcSofisaTipoDocumentos", 5},
        {"TabCitibank", "CitiBank", "pgFormaLancCtb", 2},
        {"TbSSicoob", "SICOOB", "PgCSicoob", 4},
    };
    EXPECT_EQ(form->Caption(), QStringLiteral("Modalidade de Pagamento"));
    // Equal to the number of rows above, so a page added to the form without a row here is
    // noticed.
    EXPECT_EQ(form->PageControl1->PageCount(), 13);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pagina);
        auto *pagina = Componente<ui::TTabSheet>(*form, c.pagina);
        // An assertion rather than an expectation, because the pointer is used on the next line; a
        // missing page ends the whole test.
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(pagina->Caption(), QString::fromUtf8(c.legenda));
        auto *abas = Componente<ui::TPageControl>(*form, c.abas);
        ASSERT_NE(abas, nullptr);
        EXPECT_EQ(abas->PageCount(), c.tabs);
    }
    // Captions the table gives with their blanks, and the title's remark on the Santander page.
    EXPECT_EQ(Componente<ui::TTabSheet>(*form, "TabTributoReal")->Caption(), QStringLiteral("Tributo "));
    EXPECT_EQ(Componente<ui::TTabSheet>(*form, "TabTributoBB")->Caption(), QStringLiteral("Tributo"));
    EXPECT_EQ(form->Santander.dbeObservacaoPagforSantander->DataField(), QStringLiteral("OBSERVACAO_PAGFOR"));
    EXPECT_TRUE(form->Santander.dbeObservacaoPagforSantander->ReadOnly());
    // The editor is a time editor, although its member name speaks of a date and time.
    EXPECT_EQ(form->Pagfor.QuarnoDBDateTimeEdit1->ClassName(), std::string("TDBTimeEdit"));
}

// Covers the three refusals for bank 41 and two rows that must be saved. A refusal shows one
// message box, ends in EAbort and leaves the row in edit state.
TEST_F(EditorModalidadeTest, GravaOfBanrisulRefusesPixWithoutItsKey) {
    const char *soPix = "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"";
    const char *semTipo =
        "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" "
        "prenchido! Por favor verifique";
    const char *semChave =
        "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" "
        "prenchido! Por favor verifique";
    struct Caso {
        const char *nome;
        QVariantMap campos;
        const char *mensagem; // nullptr: saved
    };
    // The first row pairs clearing code "009" with payment method "03" and is refused. With method
    // "45" a missing key type is refused, and so is a key of three blanks, which counts as empty.
    // Key type "05" is saved with a null key. The last row repeats the second one's missing key
    // type at bank 341 and is saved, which shows that the check depends on the bank.
    const Caso casos[] = {
        {"PIX clearing with a DOC/TED",
         {{"CODIGO_BANCO_MODALIDADE", 41}, {"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_COMPENSACAO", "009"}},
         soPix},
        {"PIX without a key type",
         {{"CODIGO_BANCO_MODALIDADE", 41}, {"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", QVariant()}},
         semTipo},
        {"an e-mail key of blanks",
         {{"CODIGO_BANCO_MODALIDADE", 41}, {"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "   "}},
         semChave},
        {"bank data need no key",
         {{"CODIGO_BANCO_MODALIDADE", 41},
          {"MODALIDADE_PAGAMENTO", "45"},
          {"TIPO_CHAVE", "05"},
          {"CHAVE_PIX", QVariant()}},
         nullptr},
        {"Itaú PIX without a key type",
         {{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", QVariant()}},
         nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A saved case leaves the dataset in Browse, where fields cannot be written; a refused one
        // is still in Edit.
        if (q->State() == db::DataSetState::Browse) q->Edit();
        // Clears what the previous case may have left. Without this the "009" of the first case
        // would still be in the row for the second, which does not set that field. Bank and
        // payment method need no reset because every case sets them.
        poe({{"CODIGO_COMPENSACAO", QVariant()}, {"TIPO_CHAVE", QVariant()}, {"CHAVE_PIX", QVariant()}});
        poe(c.campos);
        dialogs->service().ClearRecords();
        // The answer has to be queued before Grava, which shows the box while it runs. It is
        // queued only where a box is expected.
        if (c.mensagem) dialogs->service().AnswerMessageBox(kf::ui::IDOK);
        bool abortou = false;
        try {
            form->Grava();
        } catch (const kf::rtl::EAbort &) {
            abortou = true;
        }
        EXPECT_EQ(abortou, c.mensagem != nullptr);
        const auto &r = dialogs->service().Records();
        if (c.mensagem) {
            // Guards the r[0] reads below, which need a record to exist.
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].kind, DialogRecord::Kind::MessageBox);
            EXPECT_EQ(r[0].caption, QString::fromUtf8(".:: Opção Não Disponível ::."));
            EXPECT_EQ(r[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(r[0].icon, QStringLiteral("Information"));
            EXPECT_EQ(r[0].buttons, QStringList{QStringLiteral("OK")});
            EXPECT_EQ(q->State(), db::DataSetState::Edit) << "nothing posted";
        } else {
            EXPECT_TRUE(r.empty());
            EXPECT_EQ(q->State(), db::DataSetState::Browse) << "posted and applied";
        }
    }
}

// Calls the exit handler directly for keys of each type. A refused key raises EAbort after one
// error dialog; an accepted one is kept in upper case.
TEST_F(EditorModalidadeTest, TheItauKeyMemoChecksItsKeyOnLeaving) {
    const char *email = "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
    const char *documento = "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";
    struct Caso {
        const char *nome, *tipo, *chave;
        const char *mensagem; // nullptr: accepted
        const char *depois;   // the memo's text once accepted
    };
    // Of the "03" keys, 12 characters are refused while 11 and 14 pass, and so does an empty key.
    // An e-mail is refused when it lacks the at sign. The random key shows the upper-casing on its
    // own: "abc-123" becomes "ABC-123".
    const Caso casos[] = {
        {"an e-mail without the at sign", "02", "financeiro.acoforte.com.br", email, nullptr},
        {"an e-mail", "02", "financeiro@acoforte.com.br", nullptr, "FINANCEIRO@ACOFORTE.COM.BR"},
        {"a CPF/CNPJ of 12", "03", "123456789012", documento, nullptr},
        {"a CPF of 11", "03", "52998224725", nullptr, "52998224725"},
        {"a CNPJ of 14", "03", "11222333000181", nullptr, "11222333000181"},
        {"an empty CPF/CNPJ", "03", "", nullptr, ""},
        {"a random key", "04", "abc-123", nullptr, "ABC-123"},
    };
    // The Itaú PIX tab on screen with its key enabled, so that the memo can take the focus back: a
    // PIX transfer at 341, the only tab the opening's dispatch shows.
    campo("CODIGO_BANCO_MODALIDADE").SetAsInteger(341);
    campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("45"));
    // The form is shown and the bank's page made visible before the PIX tab is activated, since a
    // control on a hidden page cannot take the focus.
    form->Show();
    form->MostraTabBanco();
    form->Itau.abas->SetActivePage(Componente<ui::TTabSheet>(*form, "tbPIX"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        campo("TIPO_CHAVE").SetAsString(QLatin1String(c.tipo));
        form->Itau.memoChave->SetText(QString::fromUtf8(c.chave));
        // Moving the focus away gives the later ActiveControl check its meaning: the memo can be
        // active again only if the handler put the focus back.
        form->Itau.cxTipoChave->SetFocus(); // the memo is being left, for its key-type group
        // Cleared after the focus has moved, so that only dialogs of the direct call below are
        // counted.
        dialogs->service().ClearRecords();
        if (c.mensagem) dialogs->service().AnswerMessage(kf::ui::mrOk);
        bool abortou = false;
        try {
            form->memoChaveExit(form->Itau.memoChave);
        } catch (const kf::rtl::EAbort &) {
            abortou = true;
        }
        EXPECT_EQ(abortou, c.mensagem != nullptr);
        const auto &r = dialogs->service().Records();
        if (c.mensagem) {
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(r[0].icon, QStringLiteral("Error"));
            // A refused key is not upper-cased either, so the user can correct exactly what was
            // typed.
            EXPECT_EQ(form->Itau.memoChave->Text(), QString::fromUtf8(c.chave)) << "the key stays as typed";
            EXPECT_EQ(form->ActiveControl(), form->Itau.memoChave) << "the focus stays in the memo";
        } else {
            EXPECT_TRUE(r.empty());
            EXPECT_EQ(form->Itau.memoChave->Text(), QString::fromUtf8(c.depois));
        }
    }
}

// Imitates typing one key at a time. The handler drops a key by setting it to null and may also
// change the memo's text itself.
TEST_F(EditorModalidadeTest, TheItauKeyMemoTakesDigitsForTelephonesAndDocuments) {
    // What the memo holds after each key, as the memo inserts what the handler lets through.
    auto tecla = [&](QChar k) {
        // The handler gets k itself, so the null test on the next line sees its verdict. The text
        // is read again after the call, which keeps anything the handler has put in the memo.
        form->memoChaveKeyPress(form->Itau.memoChave, k);
        if (!k.isNull()) form->Itau.memoChave->SetText(form->Itau.memoChave->Text() + k);
        return form->Itau.memoChave->Text();
    };
    struct Caso {
        const char *nome, *tipo, *teclas, *depois;
    };
    // For "1a2" as a telephone the letter is dropped and the digits follow a prefix, giving
    // "+5512". The lambda only appends keys, so the "+55" comes from the handler, and it appears
    // once however many digits follow. Type "03" drops the letter without adding a prefix: "5x29"
    // becomes "529".
    const Caso casos[] = {
        {"two digits of a telephone", "01", "12", "+5512"},
        {"a telephone drops a letter", "01", "1a2", "+5512"},
        {"a CPF/CNPJ drops a letter", "03", "5x29", "529"},
        {"an e-mail keeps every key", "02", "a@1", "a@1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        campo("TIPO_CHAVE").SetAsString(QLatin1String(c.tipo));
        // Each case starts from an empty memo; otherwise the text of the previous one would be
        // carried over.
        form->Itau.memoChave->SetText(QString());
        QString texto;
        for (const char *k = c.teclas; *k; ++k) texto = tecla(QLatin1Char(*k));
        EXPECT_EQ(texto, QLatin1String(c.depois));
    }
}

// Checks the ChavesPix table against the real form, because its rows tie a tab name to a memo that
// is reached separately.
TEST_F(EditorModalidadeTest, EachPixKeyRowNamesItsTabAndTheKeyMemoOnIt) {
    // An empty table would make the loop pass without checking anything.
    ASSERT_FALSE(ChavesPix().empty());
    for (const LinhaChavePix &l : ChavesPix()) {
        SCOPED_TRACE(l.aba);
        auto *aba = Componente<ui::TTabSheet>(*form, l.aba);
        ASSERT_NE(aba, nullptr);
        ui::TDBMemo *memo = l.memo(*form);
        ASSERT_NE(memo, nullptr);
        // Catches a row that pairs one bank's tab with the memo of another; all these memos share
        // the same field, so the field name alone would not show it.
        EXPECT_TRUE(aba->widget()->isAncestorOf(memo->widget()));
        ASSERT_NE(memo->Field(), nullptr);
        EXPECT_EQ(memo->Field()->FieldName(), QStringLiteral("CHAVE_PIX"));
        // "02" is the e-mail type, so each row's tipo must now return that row's own email text.
        campo("TIPO_CHAVE").SetAsString(QStringLiteral("02"));
        EXPECT_EQ(l.tipo(*form), l.email) << "the key type as the group shows it";
    }
}

// Runs two of the form's list queries against the demo database and compares the rows in full, so
// a change to either the SQL or the demo data shows up here.
TEST_F(EditorModalidadeTest, ThePickListsOnTheHostDatabase) {
    // The SQL texts are read from the form only after DoCreate has run.
    form->DoCreate();
    db::Query consulta;
    consulta.SetDatabaseName(db::kQueryDatabase);
    consulta.SQL.SetText(form->SQL_TipoDocUnb);
    consulta.Open();
    // The total of the groups expected below: 4 + 13 + 29 + 11 + 12 + 3 + 2.
    EXPECT_EQ(consulta.RecordCount(), 74);
    QMap<QString, QList<int>> porTipo;
    QString anterior;
    QMap<int, QString> descricoes;
    for (consulta.First(); !consulta.Eof(); consulta.Next()) {
        const QString tipo = consulta.FieldByName(QStringLiteral("Tipo documento")).AsString();
        // Starts from an empty string, so the first row passes. The comparison is by text, which
        // agrees with number order here because the types are single digits.
        EXPECT_GE(tipo, anterior) << "ordered by the type";
        anterior = tipo;
        const int codigo = consulta.FieldByName(QString::fromUtf8("Código")).AsInteger();
        porTipo[tipo] << codigo;
        descricoes[codigo] = consulta.FieldByName(QString::fromUtf8("Descrição")).AsString();
    }
    // The query is held only to its order by type; sorting the codes keeps the comparison free of
    // their order within a type.
    for (QList<int> &codigos : porTipo) std::sort(codigos.begin(), codigos.end());
    const QMap<QString, QList<int>> esperado = {
        {"1", {1201, 3204, 4006, 6440}},
        {"2", {6009, 6106, 6203, 6300, 8001, 8109, 8133, 8141, 8150, 8168, 8176, 8206, 8257}},
        {"3", {2003, 2011, 2100, 2119, 2305, 2402, 2437, 2445, 2500, 2607, 2615, 2631, 2640, 2909, 2917,
               3000, 4103, 4316, 5037, 5045, 5053, 5061, 5088, 5096, 5100, 5118, 5126, 5134, 6408}},
        {"6", {2208, 2216, 2321, 2429, 2682, 2704, 2712, 2801, 2810, 3107, 6432}},
        {"7", {1007, 1104, 1120, 1147, 1406, 1457, 1503, 1554, 1600, 1651, 1708, 6467}},
        {"8", {6459, 9008, 9016}},
        {"9", {4200, 4308}},
    };
    EXPECT_EQ(porTipo, esperado);
    EXPECT_EQ(descricoes[1007], QStringLiteral("Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"));
    // Codes 2100 and 2208 differ only in the ending, CNPJ against CEI, and belong to types 3 and
    // 6.
    EXPECT_EQ(descricoes[2100], QStringLiteral("Empresas em Geral CNPJ"));
    EXPECT_EQ(descricoes[2208], QStringLiteral("Empresas em Geral CEI"));
    EXPECT_EQ(descricoes[2631],
              QString::fromUtf8("Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ"));
    EXPECT_EQ(descricoes[4200], QString::fromUtf8("título de cobrança"));

    db::Query filiais;
    filiais.SetDatabaseName(db::kQueryDatabase);
    filiais.SQL.SetText(form->SQL_FilialCitiBank);
    filiais.Open();
    QStringList linhas;
    // The code is read as text to keep its leading zeros, as in "001 SÃO PAULO". The list is not
    // sorted afterwards, so the order of the query is checked too.
    for (filiais.First(); !filiais.Eof(); filiais.Next())
        linhas << filiais.FieldByName(QString::fromUtf8("Código")).AsString() + u' ' +
                      filiais.FieldByName(QStringLiteral("Filial")).AsString();
    EXPECT_EQ(linhas, (QStringList{"001 SÃO PAULO", "003 RIO DE JANEIRO", "004 CAMPINAS", "006 RECIFE", "007 SALVADOR",
                                   "008 BRASILIA", "009 BELO HORIZONTE", "010 CURITUBA", "011 PORTO ALEGRE",
                                   "016 RIBEIRÃO PRETO", "021 CAMPO GRANDE"}));
    // These markers have to stay in the SQL texts literally, the second one inside its quotes.
    // SQL_Boleto is only searched for its marker here, not run.
    EXPECT_TRUE(form->SQL_TipoDocUnb.contains(QLatin1String("/*PRG #6018 */")));
    EXPECT_TRUE(form->SQL_Boleto.contains(QLatin1String("'/*VALOR_CAMPO*/'")));
}

} // namespace
} // namespace kf::modality
