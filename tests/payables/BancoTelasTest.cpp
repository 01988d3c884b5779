// The register's screens as a user sees them: the bank editor's five pages and the bar-code type
// form with its groups, as pictures, and a walk through the register on the host database.

#include "tests/payables/BancoEditorFixture.h"

#include "foundation/C_PesquisaGlobal.h"
#include "payables/banks/U_Copia_Config_Boleto.h"
#include "payables/banks/U_Config_Boleto.h"
#include "payables/banks/U_Detalhe_Banco_Cheque.h"
#include "payables/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "platform/ui/Dialogs.h"
#include "support/FormSnapshot.h"

#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>
#include <cstdlib>

using namespace kf;
using namespace kf::payables;
using kf::payables::testing::BancoEditorTest;

namespace {

class BancoTelas : public BancoEditorTest {
protected:
    static QString caminho(const QString &nome) { return QStringLiteral(KF_BINARY_DIR "/screens/") + nome + ".png"; }
    void confere(ui::Form &f, const QString &nome) {
        SCOPED_TRACE(nome.toStdString());
        const QString path = kf::testsupport::SaveFormPng(f, caminho(nome));
        const QImage picture(path);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), f.Width());
        EXPECT_EQ(picture.height(), f.Height());
    }
};

// Where a button's caption left ink in the form's picture, inside the frame: its first and last
// columns, and the lowest row reached by the ink of the text's first and last four columns (a bracket
// reaches below the line the letters stand on, an asterisk stays above it).
struct Tinta {
    int esquerda = -1, direita = -1;           // from the button's left edge; -1: none
    int fundoEsquerda = -1, fundoDireita = -1; // from the button's top edge
};
Tinta tintaDoBotao(const QImage &figura, ui::Form &f, ui::Control &botao) {
    const QRect r(botao.widget()->mapTo(f.widget(), QPoint(0, 0)), botao.widget()->size());
    const auto escura = [&](int x, int y, int limite) { return qGray(figura.pixel(x, y)) < limite; };
    Tinta t;
    for (int x = r.left() + 3; x <= r.right() - 3; ++x)
        for (int y = r.top() + 3; y <= r.bottom() - 3; ++y)
            if (escura(x, y, 96)) {
                if (t.esquerda < 0) t.esquerda = x - r.left();
                t.direita = x - r.left();
                break;
            }
    if (t.esquerda < 0) return t;
    const auto fundo = [&](int de, int ate) {
        int baixo = -1;
        for (int x = r.left() + de; x <= r.left() + ate; ++x)
            for (int y = r.top() + 3; y <= r.bottom() - 3; ++y)
                if (escura(x, y, 160)) baixo = std::max(baixo, y - r.top());
        return baixo;
    };
    t.fundoEsquerda = fundo(t.esquerda, t.esquerda + 3);
    t.fundoDireita = fundo(t.direita - 3, t.direita);
    return t;
}

TEST_F(BancoTelas, PicturesOfTheEditorsPagesAndOfTheGroupedTypeForm) {
    abre(host::demo::kBancoCheque);
    const char *paginas[] = {"banco_pagamento_eletronico", "banco_cheque", "banco_tipos_codbar", "banco_extrato",
                             "banco_produtos"};
    for (int i = 0; i < editor->PageControl1->PageCount(); ++i) {
        editor->PageControl1->SetActivePageIndex(i);
        confere(*editor, QLatin1String(paginas[i]));
    }
    // On the cheque's mock-up the amount in words and the payee are drawn from the right edge: their
    // text ends against it and the free space is on the left; the value reads centred. The words keep
    // the order they are written in: the first line opens with its bracket, which reaches lower than the
    // "e" that ends it, and the second ends in asterisks, which stay above the line "Oito" stands on.
    // Read right to left, the bracket would close the first line and the asterisks open the second.
    editor->PageControl1->SetActivePage(editor->TS_Cheque);
    const QImage cheque(kf::testsupport::SaveFormPng(*editor, caminho(QStringLiteral("banco_cheque"))));
    enum class Desenho { daDireita, centrado };
    enum class Pontas { esquerdaMaisBaixa, semPontuacao };
    struct Item {
        const char *nome;
        ui::TButton *botao;
        Desenho desenho;
        Pontas pontas;
    };
    const Item itens[] = {
        {"extenso 1: \"(Hum mil, ... Setenta e \"", editor->B_Extenso, Desenho::daDireita, Pontas::esquerdaMaisBaixa},
        {"extenso 2: \"Oito Centavos)***...\"", editor->B_Extenso2, Desenho::daDireita, Pontas::esquerdaMaisBaixa},
        {"nominal: \"Nome da Empresa\"", editor->B_Nominal, Desenho::daDireita, Pontas::semPontuacao},
        {"valor: \"R$ 1.234,78\"", editor->B_Valor, Desenho::centrado, Pontas::semPontuacao}};
    for (const Item &i : itens) {
        SCOPED_TRACE(i.nome);
        const Tinta t = tintaDoBotao(cheque, *editor, *i.botao);
        const int largura = i.botao->Width();
        ASSERT_GE(t.esquerda, 0) << "no caption drawn";
        if (i.desenho == Desenho::daDireita) {
            EXPECT_GE(t.direita, largura - 14) << "the text ends against the right edge";
            EXPECT_GT(t.esquerda, 60) << "the free space is on the left";
        } else {
            EXPECT_LT(std::abs((t.esquerda + t.direita) / 2 - largura / 2), 6) << "centred";
        }
        if (i.pontas == Pontas::esquerdaMaisBaixa) {
            EXPECT_GT(t.fundoEsquerda, t.fundoDireita) << "the text's ends as written";
        }
    }
    editor->Hide();
    EXPECT_EQ(editor->DBG_TipoCodBar->engine().CellText(0, 1), QStringLiteral("BOLETO DE COBRANCA"));
    EXPECT_EQ(editor->DBG_TipoCodBar->engine().CellBackground(0), QColor()); // only the font changes

    ASSERT_TRUE(tipos().Locate(QStringLiteral("ID_TIPO_CODBAR"), host::demo::kTipoPadrao237));
    TF_TipoCodBar &tipo = *editor->F_TipoCodBar;
    tipo.MainTable = &tipos();
    tipo.FormShow(nullptr);
    const auto grupos = tipo.cxGrid1DBTableView1->Groups();
    ASSERT_EQ(grupos.size(), 2);
    EXPECT_EQ(grupos[0].caption, QStringLiteral("Código Barra"));
    EXPECT_EQ(grupos[0].rowCount, 6);
    EXPECT_EQ(grupos[1].caption, QStringLiteral("Linha Digitável"));
    EXPECT_EQ(grupos[1].firstRow, 6);
    EXPECT_EQ(grupos[1].rowCount, 5);
    for (const auto &g : grupos) EXPECT_TRUE(g.expanded);
    QTableView *grade = tipo.cxGrid1->Site()->engine().view();
    EXPECT_EQ(grade->rowSpan(0, 0), 6);
    EXPECT_EQ(grade->rowSpan(6, 0), 5);
    EXPECT_FALSE(grade->isRowHidden(3));
    confere(tipo, QStringLiteral("tipo_codbar"));
    tipo.cxGrid1DBTableView1->FullCollapse();
    EXPECT_TRUE(grade->isRowHidden(3));
    EXPECT_FALSE(grade->isRowHidden(6));
    tipo.Hide();
    banco().Cancel();
}

// Keys into the focused control, as a user types them.
void digita(ui::Form &f, const QString &texto) {
    for (QChar c : texto) {
        const int tecla = c.isDigit()    ? Qt::Key_0 + (c.unicode() - '0')
                          : c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                                         : Qt::Key_Space;
        kf::testsupport::pressKey(f, tecla, Qt::NoModifier, QString(c));
    }
}
void enter(ui::Form &f) { kf::testsupport::pressKey(f, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }
void f3(ui::Form &f) { kf::testsupport::pressKey(f, Qt::Key_F3); }
// The search form's step: the word searched (when it has the panel), then the row whose column holds the value.
kf::testsupport::ModalScript::Step escolhe(const QString &palavra, const QString &coluna, const QVariant &valor) {
    return [=](ui::Form &f) {
        auto &p = static_cast<foundation::TF_PesquisaGlobal &>(f);
        if (!palavra.isEmpty()) {
            p.Word_Search->SetText(palavra);
            p.B_Pesquisa->Click();
        }
        ASSERT_TRUE(p.Query->Locate(coluna, valor)) << p.Query->SQL.Text().toStdString();
        p.B_OK->Click();
    };
}

TEST_F(BancoTelas, AWalkThroughTheRegisterOnTheHostDatabase) {
    lista->Show();
    // 1. a new bank, saved
    modal.Then([&](ui::Form &f) {
        ASSERT_EQ(f.ActiveControl(), editor->DBE_CodigoBanco);
        digita(f, QStringLiteral("748"));
        enter(f);
        ASSERT_EQ(f.ActiveControl(), editor->DBE_Nome);
        digita(f, QStringLiteral("SICREDI"));
        editor->B_Grava->Click();
    });
    lista->B_Novo->Click();
    ASSERT_EQ(valor(QStringLiteral("SELECT NOME || '/' || NUMERO_INICIAL_REMESSA_PAGFOR || '/' || LEIAUTE_PAGFOR"
                                   " FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = 748")),
              QStringLiteral("SICREDI/1/CNAB 240"));

    ASSERT_TRUE(banco().Locate(QStringLiteral("CODIGO_BANCO"), 748));
    modal.Then([&](ui::Form &) {
        TF_TipoCodBar &tipo = *editor->F_TipoCodBar;
        // 2. a type with a row of each kind, in its grouped grid
        editor->PageControl1->SetActivePage(editor->TS_TiposCodBar);
        modal.Then([&](ui::Form &t) {
            ASSERT_EQ(t.ActiveControl(), tipo.DBE_Descricao);
            digita(t, QStringLiteral("BOLETO SICREDI"));
            tipo.DBCB_Padrao->SetChecked(true);
            TF_Config_Boleto &campo = *tipo.F_Config_Boleto;
            modal.Then([&](ui::Form &c) {
                ASSERT_EQ(c.ActiveControl(), campo.DBE_Campo);
                modal.Then(escolhe(QString(), QStringLiteral("Nome do Campo"), QStringLiteral("NOSSO_NUMERO")));
                f3(c);
                EXPECT_EQ(campo.DBE_Campo->Text(), QStringLiteral("NOSSO_NUMERO"));
                c.FocusControl(campo.DBE_Posicao);
                digita(c, QStringLiteral("24"));
                c.FocusControl(campo.DBE_Tamanho);
                digita(c, QStringLiteral("8"));
                campo.B_Grava->Click();
            });
            tipo.B_Adiciona->Click();
            modal.Then([&](ui::Form &c) {
                digita(c, QStringLiteral("VALOR_DOCUMENTO"));
                enter(c);
                campo.DBRG_Tipo->SetItemIndex(1);
                c.FocusControl(campo.DBE_Posicao);
                digita(c, QStringLiteral("38"));
                c.FocusControl(campo.DBE_Tamanho);
                digita(c, QStringLiteral("10"));
                campo.B_Grava->Click();
            });
            tipo.B_Adiciona->Click();
            const auto grupos = tipo.cxGrid1DBTableView1->Groups();
            ASSERT_EQ(grupos.size(), 2);
            EXPECT_TRUE(grupos[0].expanded && grupos[1].expanded);
            tipo.B_Grava->Click();
        });
        editor->B_AdicionaTipo->Click();
        // 3. the type copied to Bradesco, found by its name
        modal.Then([&](ui::Form &c) {
            auto &copia = static_cast<TF_Copia_Config_Boleto &>(c);
            c.FocusControl(copia.ED_BancoDestino);
            modal.Then(escolhe(QStringLiteral("BRAD"), QStringLiteral("Código"), 237));
            f3(c);
            EXPECT_EQ(copia.LBL_NomeBancoDestino->Caption(), QStringLiteral("BRADESCO"));
            copia.B_OK->Click();
        });
        editor->B_CopiaTipo->Click();
        // 4. two cheque items
        editor->PageControl1->SetActivePage(editor->TS_Cheque);
        for (auto [botao, linha] : {std::pair{editor->B_Valor, "3"}, std::pair{editor->B_Nominal, "9"}}) {
            modal.Then([&, linha = linha](ui::Form &d) {
                auto &dialogo = static_cast<TF_Detalhe_Banco_Cheque &>(d);
                qobject_cast<QLineEdit *>(dialogo.SE_Linha->editor())->selectAll();
                digita(d, QLatin1String(linha));
                dialogo.B_Sair->Click();
            });
            botao->Click();
        }
        // 5. a statement text mapped to a credit history
        editor->PageControl1->SetActivePage(editor->TS_ExtratoBancario);
        modal.Then([&](ui::Form &d) {
            TF_Banco_Detalhe_Extrato_Bancario &extrato = *editor->F_Extrato_Bancario;
            digita(d, QStringLiteral("pix recebido"));
            enter(d);
            ASSERT_EQ(d.ActiveControl(), extrato.DBE_HistoricoCredito);
            modal.Then(escolhe(QStringLiteral("DEP"), QStringLiteral("Código"), host::demo::kHistoricoCredito));
            f3(d);
            EXPECT_EQ(extrato.DBT_DescricaoCredito->Caption(), QStringLiteral("DEPOSITO EM DINHEIRO"));
            extrato.B_Grava->Click();
        });
        editor->B_AdicionaExtrato->Click();
        editor->B_Grava->Click();
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT LINHA_VALOR || '/' || LINHA_NOMINAL FROM KOVRA_FIN.BANCO WHERE CODIGO_BANCO = 748")),
              QStringLiteral("3/9"));
    const QString tipo =
        valor(QStringLiteral("SELECT ID_TIPO_CODBAR FROM KOVRA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 748"
                             " AND DESCRICAO = 'BOLETO SICREDI' AND CODIGO_BARRA_PADRAO = 1"));
    ASSERT_NE(tipo, QStringLiteral("<none>"));
    EXPECT_EQ(
        column(QStringLiteral("SELECT TIPO || '/' || ORDEM || '/' || NOME_CAMPO || '/' || DESCRICAO || '/' || POSICAO"
                              " || '/' || TAMANHO FROM KOVRA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = %1 ORDER BY TIPO")
                   .arg(tipo)),
        (QStringList{"0/1/NOSSO_NUMERO/NOSSO_NUMERO/24/8", "1/2/VALOR_DOCUMENTO/VALOR_DOCUMENTO/38/10"}));
    EXPECT_EQ(column(QStringLiteral("SELECT NVL(T.CODIGO_BARRA_PADRAO, 0) || '/' || COUNT(C.SEQUENCIAL_CONFIG_BOLETO)"
                                    " FROM KOVRA_FIN.TIPO_CODBAR T JOIN KOVRA_FIN.CONFIG_BOLETO C"
                                    " ON C.ID_TIPO_CODBAR = T.ID_TIPO_CODBAR WHERE T.CODIGO_BANCO = 237"
                                    " AND T.DESCRICAO = 'BOLETO SICREDI' GROUP BY T.CODIGO_BARRA_PADRAO")),
              QStringList{"0/2"});
    EXPECT_EQ(valor(QStringLiteral("SELECT HISTORICO_CORRESPONDENTE || '/' || CODIGO_HISTORICO_BANCARIO || '/'"
                                   " || ATUALIZA_EXTRATO || '/' || FORMA_BUSCA_HIST_BANCARIO"
                                   " FROM KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO WHERE CODIGO_BANCO = 748")),
              QStringLiteral("PIX RECEBIDO/10/1/0"));
    lista->Hide();
}

} // namespace
