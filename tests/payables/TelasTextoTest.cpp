// Every form the library builds, opened offscreen in its main state over the demo database, and the
// listings of the report bases: no caption runs under a neighbour or is cut short in its box. A new
// form joins the table with one row.

#include "tests/payables/BancoEditorFixture.h"

#include "foundation/U_Erro.h"
#include "foundation/U_Listagem.h"
#include "foundation/U_Listagem5.h"
#include "foundation/U_Preview.h"
#include "host/schema/PayablesEditor.h"
#include "payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "payables/banks/U_Config_Boleto.h"
#include "payables/banks/U_Copia_Config_Boleto.h"
#include "payables/banks/U_Detalhe_Banco_Cheque.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_DataPagamento.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/titles/U_Titulo_Pagar_Ocorrencia.h"
#include "payables/titles/U_Titulo_Pagar_Relatorio.h"
#include "platform/db/MemoryDataset.h"
#include "support/TextFit.h"

#include <QCoreApplication>
#include <functional>

namespace kf::payables {
namespace {

namespace demo = kf::host::demo;

using Check = std::function<void(ui::Form &)>;

// The openings of the table's forms; each hands the form to check while it shows.
class TelasTexto : public testing::BancoEditorTest {
public:
    void listaTitulos(const Check &check) { check(titulosListados()); }
    // The title editor opened from the list on a title, as "&Altera" opens it.
    void editorTitulo(int chave, const Check &check) {
        TF_Titulo_Pagar &l = titulosListados();
        ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave)) << chave;
        modal.Then([&](ui::Form &f) {
            check(f);
            f.SetModalResult(ui::mrCancel);
        });
        user([&] { l.B_Altera->Click(); });
    }
    // One of the editor's own dialogs (cost row, occurrence, remark), shown over the editor opened on a title.
    void dialogoEditor(ui::Form &(*dialogo)(TF_Titulo_Pagar_Detalhe &), const Check &check) {
        editorTitulo(demo::kTituloDespesa, [&](ui::Form &f) {
            ui::Form &d = dialogo(static_cast<TF_Titulo_Pagar_Detalhe &>(f));
            d.Show();
            check(d);
            d.Hide();
        });
    }
    // The list's payment-date dialog.
    void dataPagamento(const Check &check) {
        ui::Form &d = *titulosListados().DataPagamento();
        d.Show();
        check(d);
        d.Hide();
    }
    // A new title typed from the list's "&Novo"; closed without saving.
    void novoTitulo(const Check &check) {
        TF_Titulo_Pagar &l = titulosListados();
        modal.Then([&](ui::Form &f) {
            check(f);
            f.SetModalResult(ui::mrCancel);
        });
        dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        user([&] { l.B_Novo->Click(); });
    }
    // The supplier search a new title opens from its "..." button.
    void pesquisaFornecedor(const Check &check) {
        TF_Titulo_Pagar &l = titulosListados();
        modal.Then([&](ui::Form &f) {
            modal.Then([&](ui::Form &p) {
                check(p);
                p.SetModalResult(ui::mrCancel);
            });
            user([&] { F_Titulo_Pagar_Detalhe->b_Fornecedor->Click(); });
            f.SetModalResult(ui::mrCancel);
        });
        dialogs->AnswerMessage(ui::mrNo, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
        user([&] { l.B_Novo->Click(); });
    }
    // The preview of the bank list's listing.
    void previa(const Check &check) {
        foundation::TF_Listagem listagem;
        listagem.CriaRelatorio(*lista->DBGrid1);
        listagem.QRLabel1->Caption = QStringLiteral("Listagem Bancos");
        std::unique_ptr<foundation::TF_Preview, void (*)(ui::Component *)> f(
            ui::CreateForm<foundation::TF_Preview>(nullptr), ui::Free);
        modal.Then([&](ui::Form &p) {
            check(p);
            p.SetModalResult(ui::mrOk);
        });
        f->Execute(listagem);
    }
    void listaBancos(const Check &check) {
        lista->Show();
        check(*lista);
    }
    // The bank editor on the demo cheque bank, on one of its pages.
    void editorBanco(int pagina, const Check &check) {
        abre(demo::kBancoCheque);
        editor->PageControl1->SetActivePageIndex(pagina);
        editor->Show();
        check(*editor);
        editor->Hide();
        banco().Cancel();
    }
    void tipoCodBar(const Check &check) {
        abre(demo::kBancoCheque);
        ASSERT_TRUE(tipos().Locate(QStringLiteral("ID_TIPO_CODBAR"), demo::kTipoPadrao237));
        TF_TipoCodBar &tipo = *editor->F_TipoCodBar;
        tipo.MainTable = &tipos();
        tipo.FormShow(nullptr);
        tipo.Show();
        check(tipo);
        tipo.Hide();
        banco().Cancel();
    }
    // A type's field row in its dialog, as "Modifica" of the type form opens it.
    void configBoleto(const Check &check) {
        abre(demo::kBancoCheque);
        ASSERT_TRUE(tipos().Locate(QStringLiteral("ID_TIPO_CODBAR"), demo::kTipoPadrao237));
        TF_TipoCodBar &tipo = *editor->F_TipoCodBar;
        tipo.MainTable = &tipos();
        tipo.FormShow(nullptr);
        TF_Config_Boleto &campo = *tipo.F_Config_Boleto;
        campo.MainTable = tipo.Q_ConfigBoleto;
        campo.Show();
        check(campo);
        campo.Hide();
        banco().Cancel();
    }
    void copiaTipo(const Check &check) {
        std::unique_ptr<TF_Copia_Config_Boleto, void (*)(ui::Component *)> f(
            ui::CreateForm<TF_Copia_Config_Boleto>(nullptr), ui::Free);
        f->idTipoCodBarOrigem = demo::kTipoPadrao237;
        f->Show();
        check(*f);
    }
    // One of the cheque mock-up's item dialogs, as its button on the "Cheque" page makes it.
    void dialogoCheque(int item, const Check &check) {
        abre(demo::kBancoCheque);
        std::unique_ptr<ui::Form, void (*)(ui::Component *)> f(CriaDialogoCheque(item, editor, editor->DS_Banco),
                                                               ui::Free);
        f->Show();
        check(*f);
        f->Hide();
        banco().Cancel();
    }
    void extrato(const Check &check) {
        abre(demo::kBancoCheque);
        TF_Banco_Detalhe_Extrato_Bancario &e = *editor->F_Extrato_Bancario;
        e.Show();
        check(e);
        e.Hide();
        banco().Cancel();
    }
    void erro(const Check &check) {
        std::unique_ptr<foundation::TF_Erro, void (*)(ui::Component *)> f(ui::CreateForm<foundation::TF_Erro>(nullptr),
                                                                          ui::Free);
        f->Memo1->SetText(QStringLiteral("ORA-02292: integrity constraint (KOVRA_FIN.FK_TITULO) violated"));
        f->Show();
        check(*f);
    }

    // The bank list's listing on each report base, as its print button makes it.
    report::PreparedReport listagemBancos() {
        foundation::TF_Listagem l;
        l.CriaRelatorio(*lista->DBGrid1);
        l.QRLabel1->Caption = QStringLiteral("Listagem Bancos");
        return l.Prepare();
    }
    report::PreparedReport listagem5Bancos() {
        foundation::TF_Listagem5 l;
        l.CriaRelatorio(*lista->DBGrid1);
        l.QRLabel1->Caption = QStringLiteral("Listagem Bancos");
        return l.Prepare();
    }
    // The title listing of every title the user may see, as "&Imprime" prints it.
    report::PreparedReport listagemTitulos() {
        TF_Titulo_Pagar &l = titulosListados();
        report::PreparedReport pronto;
        l.MostraRelatorio = [&](RelatorioTitulos &r) { pronto = r.Prepare(); };
        l.B_PrintClick(l.B_Print);
        return pronto;
    }

protected:
    void TearDown() override {
        delete titulos;
        titulos = nullptr;
        BancoEditorTest::TearDown();
    }
    // The title list as the entry point shows it, every title the user may see listed.
    TF_Titulo_Pagar &titulosListados() {
        if (!titulos) {
            titulos = ui::app().CreateForm(F_Titulo_Pagar);
            titulos->Show();
            titulos->CheckBox1->SetChecked(true);
            titulos->CheckBox2->SetChecked(true);
            titulos->CheckBox3->SetChecked(true);
            titulos->B_Pesquisa->Click();
        }
        return *titulos;
    }

    TF_Titulo_Pagar *titulos = nullptr;
};

// One form: its name in the faults, and how it opens in its main state.
struct Tela {
    const char *nome;
    void (*abre)(TelasTexto &, const Check &);
};

const Tela kTelas[] = {
    {"TF_Titulo_Pagar", [](TelasTexto &t, const Check &c) { t.listaTitulos(c); }},
    {"TF_Titulo_Pagar_Detalhe (alteração)",
     [](TelasTexto &t, const Check &c) { t.editorTitulo(demo::kTituloDespesa, c); }},
    {"TF_Titulo_Pagar_Detalhe (consulta)",
     [](TelasTexto &t, const Check &c) { t.editorTitulo(demo::kTituloAprovadoFixo, c); }},
    {"TF_Titulo_Pagar_Detalhe (novo)", [](TelasTexto &t, const Check &c) { t.novoTitulo(c); }},
    {"TF_Titulo_Pagar_Detalhe_Custo",
     [](TelasTexto &t, const Check &c) {
         t.dialogoEditor([](TF_Titulo_Pagar_Detalhe &e) -> ui::Form & { return *e.F_Custo; }, c);
     }},
    {"TF_Titulo_Pagar_Detalhe_Ocorrencia",
     [](TelasTexto &t, const Check &c) {
         t.dialogoEditor([](TF_Titulo_Pagar_Detalhe &e) -> ui::Form & { return *e.F_Ocorrencia; }, c);
     }},
    {"TF_Titulo_Pagar_Ocorrencia",
     [](TelasTexto &t, const Check &c) {
         t.dialogoEditor([](TF_Titulo_Pagar_Detalhe &e) -> ui::Form & { return *e.F_Observacao; }, c);
     }},
    {"TF_Titulo_Pagar_DataPagamento", [](TelasTexto &t, const Check &c) { t.dataPagamento(c); }},
    {"Pesquisa Fornecedor", [](TelasTexto &t, const Check &c) { t.pesquisaFornecedor(c); }},
    {"TF_Preview", [](TelasTexto &t, const Check &c) { t.previa(c); }},
    {"TF_Banco", [](TelasTexto &t, const Check &c) { t.listaBancos(c); }},
    {"TF_Banco_Detalhe (pagamento eletrônico)", [](TelasTexto &t, const Check &c) { t.editorBanco(0, c); }},
    {"TF_Banco_Detalhe (cheque)", [](TelasTexto &t, const Check &c) { t.editorBanco(1, c); }},
    {"TF_Banco_Detalhe (tipos de código de barras)", [](TelasTexto &t, const Check &c) { t.editorBanco(2, c); }},
    {"TF_Banco_Detalhe (extrato)", [](TelasTexto &t, const Check &c) { t.editorBanco(3, c); }},
    {"TF_Banco_Detalhe (produtos)", [](TelasTexto &t, const Check &c) { t.editorBanco(4, c); }},
    {"TF_TipoCodBar", [](TelasTexto &t, const Check &c) { t.tipoCodBar(c); }},
    {"TF_Config_Boleto", [](TelasTexto &t, const Check &c) { t.configBoleto(c); }},
    {"TF_Copia_Config_Boleto", [](TelasTexto &t, const Check &c) { t.copiaTipo(c); }},
    {"TF_Detalhe_Banco_Cheque_Valores", [](TelasTexto &t, const Check &c) { t.dialogoCheque(0, c); }},
    {"TF_Detalhe_Banco_Cheque_Extenso", [](TelasTexto &t, const Check &c) { t.dialogoCheque(1, c); }},
    {"TF_Detalhe_Banco_Cheque_Extenso2", [](TelasTexto &t, const Check &c) { t.dialogoCheque(2, c); }},
    {"TF_Detalhe_Banco_Cheque_Nominal", [](TelasTexto &t, const Check &c) { t.dialogoCheque(3, c); }},
    {"TF_Detalhe_Banco_Cheque_Data", [](TelasTexto &t, const Check &c) { t.dialogoCheque(4, c); }},
    {"TF_Detalhe_Banco_Cheque_Vencimento", [](TelasTexto &t, const Check &c) { t.dialogoCheque(5, c); }},
    {"TF_Detalhe_Banco_Cheque_Ano", [](TelasTexto &t, const Check &c) { t.dialogoCheque(6, c); }},
    {"TF_Banco_Detalhe_Extrato_Bancario", [](TelasTexto &t, const Check &c) { t.extrato(c); }},
    {"TF_Erro", [](TelasTexto &t, const Check &c) { t.erro(c); }},
};

// One listing: its name in the faults, and how it is laid out.
struct Relatorio {
    const char *nome;
    report::PreparedReport (*prepara)(TelasTexto &);
};

const Relatorio kRelatorios[] = {
    {"TF_Listagem", [](TelasTexto &t) { return t.listagemBancos(); }},
    {"TF_Listagem5", [](TelasTexto &t) { return t.listagem5Bancos(); }},
    {"RelatorioTitulos", [](TelasTexto &t) { return t.listagemTitulos(); }},
};

TEST_F(TelasTexto, CadaTextoCabeNaSuaTela) {
    QStringList faltas;
    for (const Tela &tela : kTelas) {
        SCOPED_TRACE(tela.nome);
        bool aberta = false;
        tela.abre(*this, [&](ui::Form &f) {
            aberta = true;
            QCoreApplication::processEvents();
            f.Realign();
            faltas << kf::testsupport::TextFaults(QString::fromUtf8(tela.nome), f.widget());
        });
        EXPECT_TRUE(aberta) << "the form did not open";
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.size() << " fault(s):\n" << faltas.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace kf::payables

namespace kf::payables {
namespace {

TEST_F(TelasTexto, CadaTextoCabeNoSeuRelatorio) {
    QStringList faltas;
    for (const Relatorio &r : kRelatorios) {
        SCOPED_TRACE(r.nome);
        const report::PreparedReport pronto = r.prepara(*this);
        EXPECT_GT(pronto.pageCount(), 0) << "nothing was laid out";
        faltas << kf::testsupport::TextFaults(QString::fromUtf8(r.nome), pronto);
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.size() << " fault(s):\n" << faltas.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace kf::payables
