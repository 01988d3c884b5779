// The pages of paying banks 41, 422, 637 and 756, one table per bank written from their rules: for a
// modality, the row's state and its key type, the sheet shown and active (or the page control
// hidden), the controls' states, captions and lengths, and the row's columns afterwards; the exits
// and clicks the set-up runs; and the four bank lists reopened for the paying bank.

#include "modality/ConfiguracaoBancos.h"
#include "tests/modality/EditorFixture.h"
#include "tests/modality/LinhaModalidade.h"

#include "foundation/RotinasBancoDados.h"
#include "platform/db/StatementLog.h"
#include "platform/ui/Graphics.h"

#include <QComboBox>
#include <QRadioButton>

namespace kf::modality::testing {
namespace {

// Id of the stored row that the edit cases reopen through editada. It is the value behind the :id
// filter SetUp writes, so every edit case starts from the same saved data and differs only in the
// columns it puts on top.
constexpr int kLinhaGravada = 3401;
// Supplier of the current title in every test here. SetUp gives it key type 03 and a key, so an
// expected CHAVE_PIX of 52998224725 in a case that wrote no key can only have come from the
// supplier.
constexpr int kFornecedorPix = 11;

// The controls of these pages that the handlers' rows of the page tables hold once they are built;
// made here where the form lacks them.
enum class Tipo : std::uint8_t { Edit, Botao, Rotulo, GrupoChave, Memo };
// One control to find or make. The sheet in aba becomes its parent, and coluna is the field it is
// bound to. Rows of type Botao and Rotulo leave coluna null because SetUp never reads it for them;
// an Edit, GrupoChave or Memo row has to name one.
struct Controle {
    const char *nome, *aba;
    Tipo tipo;
    const char *coluna = nullptr;
};
// The names must match exactly what the set-up looks up, since both the form and these tests reach
// controls by component name. Several edits share a column, CODIGO_BANCO_FORNECEDOR for one,
// because each bank's sheets have their own edit over the same row.
constexpr Controle kControles[] = {
    {"edtBanrisulBancoFornecedor", "tabBanrisulContaCorrente", Tipo::Edit, "CODIGO_BANCO_FORNECEDOR"},
    {"edtBanrisulAgenciaFornecedor", "tabBanrisulContaCorrente", Tipo::Edit, "CODIGO_AGENCIA_FORNECEDOR"},
    {"edtBanrisulDigitoAgenciaFornecedor", "tabBanrisulContaCorrente", Tipo::Edit, "DIGITO_AGENCIA_FORNECEDOR"},
    {"edtBanrisulContaCorrenteFornecedor", "tabBanrisulContaCorrente", Tipo::Edit, "CONTA_CORRENTE_FORNECEDOR"},
    {"edtBanrisulDigitoContaCorrenteFornecedor", "tabBanrisulContaCorrente", Tipo::Edit, "DIGITO_CONTA_FORNECEDOR"},
    {"btnBanrisulBancoFornecedor", "tabBanrisulContaCorrente", Tipo::Botao},
    {"edtBanrisulBancoFornecedorTT", "tabBanrisulTT", Tipo::Edit, "CODIGO_BANCO_FORNECEDOR"},
    {"LblBancoFornBanrisul", "tabBanrisulTT", Tipo::Rotulo},
    {"LblTipoCodigoBarraBanrisul", "tabBanrisulTT", Tipo::Rotulo},
    {"edtBanrisulTributoCodPagamento", "tabBanrisulTributo", Tipo::Edit, "CODIGO_PARAMETRO_PAG_INSS"},
    {"btnBanrisulTributoCodPagamento", "tabBanrisulTributo", Tipo::Botao},
    {"edtSafraBancoFornecedor", "tabSafraContaCorrente", Tipo::Edit, "CODIGO_BANCO_FORNECEDOR"},
    {"btnSafraBancoFornecedor", "tabSafraContaCorrente", Tipo::Botao},
    {"LblBancoFornSafra", "tabSafraTitulo", Tipo::Rotulo},
    {"LblTipoCodigoBarraSafra", "tabSafraTitulo", Tipo::Rotulo},
    {"edtSofisaBancoFornecedor", "tabSofisaContaCorrente", Tipo::Edit, "CODIGO_BANCO_FORNECEDOR"},
    {"LblBancoFornSofisa", "tabSofisaTT", Tipo::Rotulo},
    {"LblTipoCodigoBarraSofisa", "tabSofisaTT", Tipo::Rotulo},
    {"edtSofisaTributoCodPagamento", "tabSofisaTributo", Tipo::Edit, "CODIGO_PARAMETRO_PAG_INSS"},
    {"btnSofisaTributoCodPagamento", "tabSofisaTributo", Tipo::Botao},
    {"ckb_Sofisa_tipo_chave_pix", "tabSofisaPIX", Tipo::GrupoChave, "TIPO_CHAVE"},
    {"edt_Sofisa_chave_pix", "tabSofisaPIX", Tipo::Memo, "CHAVE_PIX"},
    {"DBEdit156", "TbSCreditoCCSicoob", Tipo::Edit, "CODIGO_BANCO_FORNECEDOR"},
    {"LblBancoFornSicoob", "TbSDupBancariaSicoob", Tipo::Rotulo},
    {"LblTipoCodigoBarraSicoob", "TbSDupBancariaSicoob", Tipo::Rotulo},
    {"Edt_CodigoPagamentoSicoob", "TbSTributoSicoob", Tipo::Edit, "CODIGO_PARAMETRO_PAG_INSS"},
    {"SpBCodigoPagamentoSicoob", "TbSTributoSicoob", Tipo::Botao},
};

// Input and expectations of one dispatch. Lists and maps left empty check nothing, with two
// exceptions: a null folha expects the page control hidden, and an empty saidas expects that no
// recorded exit or click ran. The cases use designated initializers, which C++ requires in
// declaration order, so moving a member here means reordering it in every case that names it.
struct Caso {
    const char *nome;
    const char *modalidade;
    // True inserts a row, false edits the stored one. The set-up treats them differently: the
    // field defaults that fill and clear columns belong to new rows, while a stored row keeps its
    // slip and tribute data.
    bool nova = false;
    // Columns written before the dispatch. The paying bank and the modality need not be listed, as
    // confere puts them in itself and would overwrite them.
    QVariantMap linha = {};
    // For behaviour that depends on the modality shown before. Banrisul 41 reached from 30 empties
    // ID_TIPO_CODBAR, while 41 reached from 01 keeps it, and only two dispatches in a row can tell
    // these apart.
    const char *antes = nullptr; // a modality dispatched first, then linhaDepois written
    QVariantMap linhaDepois = {};
    // In the cases for modality 11, item 0 leaves the bar code to be typed and item 1 the typeable
    // line, with the other side read-only.
    int layout = 0;              // the item of the bills sheet's layout group
    const char *folha = nullptr; // the sheet shown and active; nullptr: the page control hidden
    QStringList habilitados = {};
    QStringList desabilitados = {};
    QStringList mostrados = {};
    QStringList escondidos = {};
    QStringList editaveis = {}; // not read-only
    QStringList soLeitura = {};
    QMap<QString, QString> legendas = {};
    QMap<QString, int> tamanhos = {};
    // Counts from 0 in the order the group shows its items, so the third choice is 2. This checks
    // the choice on the screen; the value behind it is checked apart, through colunas.
    QMap<QString, int> itens = {}; // radio group: its item
    // Compared as text, so a number in the row matches its digits here: ID_TIPO_CODBAR written as
    // 1 is expected as "1".
    QVariantMap colunas = {};      // afterwards (an invalid value: empty)
    QStringList saidas = {};       // the exits and clicks that ran, in order
};

// Holds what the bank tables share. SetUp completes the form with the controls the set-up needs
// and puts recorders on the exits and clicks; confere then loads a row, dispatches its modality,
// compares screen and row with the case, and cancels. One form serves all the cases of a test, so
// confere resets the state that would otherwise leak from one case into the next.
class ConfiguracaoBancosTest : public EditorFixture {
protected:
    // The base SetUp has to run first: it supplies the form, the data source and the query that
    // everything below binds to or changes.
    void SetUp() override {
        EditorFixture::SetUp();
        // The row with every column the title editor's query joins in (the four typed-line blocks).
        QStringList sql = SqlLinhaGravada(0);
        // The last line of the text gives way to a filter on a parameter, so the one statement
        // opens whichever row id is bound to it.
        sql.last() = QStringLiteral(" WHERE M.ID_TITULO_PAGAR_MODALIDADE = :id");
        q.SQL.Assign(sql);
        // Vertical place of the next control made. It moves only when a control is created, not
        // when the form already has one.
        int topo = 300;
        for (const Controle &c : kControles) {
            // A control the form already has is kept with its own binding, parent and place, so
            // the test runs against the real one. A second control under the same name would leave
            // it open which of them the lookups by name return.
            if (auto *existente = dynamic_cast<ui::Control *>(form->FindComponent(QLatin1String(c.nome)))) {
                // A label the form has starts with a caption the set-up can keep or blank.
                if (c.tipo == Tipo::Rotulo) existente->SetCaption(QStringLiteral("rótulo"));
                // Goes on to the next row without making anything or moving topo.
                continue;
            }
            // Each of the five types has a branch that sets this, so it is not null when it is
            // named and placed after the switch. A new type in Tipo needs a branch here as well.
            ui::Control *novo = nullptr; // the form frees it
            switch (c.tipo) {
            case Tipo::Edit: {
                auto *e = new ui::TDBEdit(form);
                // Binding to the fixture's data source ties the edit to the same row the set-up
                // changes, so exits and read-only states act on a live field rather than on a
                // loose box.
                e->SetDataSource(&ds);
                e->SetDataField(QLatin1String(c.coluna));
                novo = e;
                break;
            }
            case Tipo::Botao: novo = new ui::TSpeedButton(form); break;
            case Tipo::Rotulo: {
                auto *l = new ui::TLabel(form);
                // A known text to start from. A case that expects "rótulo" proves the set-up left
                // the label alone, and one that expects an empty caption proves it was blanked; a
                // label that started empty could show neither.
                l->SetCaption(QStringLiteral("rótulo"));
                novo = l;
                break;
            }
            case Tipo::GrupoChave: {
                auto *g = new ui::TcxDBRadioGroup(form);
                // Each item pairs the caption shown with the value kept in the column, so a row
                // with TIPO_CHAVE 02 stands for E-mail. The values are text with a leading zero
                // and have to match the column character by character.
                g->SetItems(std::vector<ui::TcxRadioGroupItem>{{"Telefone", "01"},
                                                               {"E-mail", "02"},
                                                               {"CPF/CNPJ", "03"},
                                                               {QString::fromUtf8("Chave Aleatória"), "04"}});
                g->SetDataSource(&ds);
                g->SetDataField(QLatin1String(c.coluna));
                novo = g;
                break;
            }
            case Tipo::Memo: {
                auto *m = new ui::TDBMemo(form);
                m->SetDataSource(&ds);
                m->SetDataField(QLatin1String(c.coluna));
                novo = m;
                break;
            }
            }
            // The name is what makes the control reachable: FindComponent, in the set-up and in
            // confere alike, knows it by nothing else.
            novo->SetName(QLatin1String(c.nome));
            // The sheet named in the row must exist on the form. The parent also counts for the
            // result, since a control shows only while its sheet does.
            novo->SetParent(Componente<ui::WinControl>(*form, c.aba));
            novo->SetBounds(8, topo, 200, 21);
            // Steps down 22 pixels and starts again once past 600: 300, 322 and so on to 608, then
            // back to 300, which makes 15 places. Controls may overlap after that, which does no
            // harm because the tests read their properties and not their positions.
            topo = topo >= 600 ? 300 : topo + 22;
        }
        // The exits and clicks the set-up runs, recorded by name.
        for (const char *nome : {"edtBanrisulBancoFornecedor", "edtBanrisulBancoFornecedorTT",
                                 "edtSafraBancoFornecedor", "edtSafraBancoFornecedorTT", "edtSofisaBancoFornecedor",
                                 "edtSofisaBancoFornecedorTT", "DBEdit156", "DBEdtCodBancoFornSicoob"})
            Componente<ui::Control>(*form, nome)->OnExit = [this, nome](ui::TObject *) {
                // Takes the place of the exit handler, so the test sees that the set-up fired the
                // exit without running what the exit would do. The name is captured by value: it
                // points to a string literal, which outlives the loop.
                saidas << QLatin1String(nome);
            };
        // Recorded in the same list as the exits, so the order between the bank's exit and this
        // click is checked too. A case may expect the click twice, as the new rows on modality 45
        // do.
        form->Banrisul.ckb_Banrisul_tipo_chave_pix->OnClick = [this](ui::TObject *) {
            saidas << QStringLiteral("ckb_Banrisul_tipo_chave_pix");
        };
        // Gives the supplier a key of type 03 for the PIX cases to pick up. The row with E-mail,
        // type 02, and no key must end with type 03 and this key, which shows that both came from
        // the supplier.
        exec(QStringLiteral("UPDATE KOVRA_MAT.FORNECEDOR SET TIPO_CHAVE = '03', CHAVE_PIX = '52998224725'"
                            " WHERE CODIGO_FORNECEDOR = %1")
                 .arg(kFornecedorPix));
    }

    // Runs one case from a clean start: open the row, dispatch, compare, cancel. The checks are
    // EXPECTs, so one wrong control does not hide the others and the next case still runs. The
    // bank must have an entry in ConfiguracaoDoBanco, whose result is used without a test for
    // null.
    void confere(int banco, const Caso &c) {
        // Adds the case's name to every failure below. Without it a failed check would only give a
        // line of this shared function, not the table row it belongs to.
        SCOPED_TRACE(c.nome);
        saidas.clear();
        // The form outlives the case, so the modality it remembers is dropped here. Otherwise the
        // previous case would act as an unasked antes and could change what the set-up clears.
        form->V_ModalidadePagamento.clear();
        // Sets the title and its supplier before the row opens, because the set-up takes the PIX
        // key from the supplier.
        tituloAtual(demo::kTituloSemModalidade, kFornecedorPix, 0);
        // A copy, as the case is const and the bank and modality are still to be added.
        QVariantMap linha = c.linha;
        linha["CODIGO_BANCO_MODALIDADE"] = banco;
        // With an antes the row opens on that modality, and the one under test is written only
        // after the first dispatch.
        linha["MODALIDADE_PAGAMENTO"] = QString::fromLatin1(c.antes ? c.antes : c.modalidade);
        // Both ways leave the row in an open edit, which the set-up can write to and which the
        // Cancel at the end drops.
        if (c.nova)
            nova(demo::kTituloSemModalidade, linha);
        else
            editada(kLinhaGravada, linha);
        // Set in every case and for all three groups, whichever bank is tested, so that layout 1
        // from an earlier case cannot carry over into one that counts on the default 0.
        for (const char *g : {"rgpBanrisulTipoLayout", "rgpSofisaTipoLayout", "RdGTipoLayoutTributosSicoob"})
            Componente<ui::TCustomRadioGroup>(*form, g)->SetItemIndex(c.layout);
        // Two dispatches on the same open row. For 30 followed by 41, the row opens on 30 and is
        // set up, then receives ID_TIPO_CODBAR 1 and modality 41. Writing the column after the
        // first pass matters: it has to be full when the second pass decides whether to clear it.
        if (c.antes) {
            form->ConfiguraTelaModalidade();
            QVariantMap depois = c.linhaDepois;
            depois["MODALIDADE_PAGAMENTO"] = QString::fromLatin1(c.modalidade);
            poe(depois);
            // Forgets what the first dispatch fired, so saidas describes only the modality under
            // test.
            saidas.clear();
        }
        // The call under test. Everything below only reads what it left on the form and in the
        // row.
        form->ConfiguraTelaModalidade();

        const ConfiguracaoBanco &b = *ConfiguracaoDoBanco(banco);
        auto *abas = Componente<ui::TPageControl>(*form, b.abas);
        // Walks through all the bank's sheets rather than just the expected one, so a sheet left
        // visible by an earlier modality is caught as well.
        QStringList visiveis;
        for (const char *f : b.folhas)
            if (Componente<ui::TTabSheet>(*form, f)->TabVisible()) visiveis << QLatin1String(f);
        // The sheet has to be the only one visible and also the active page. The two are checked
        // apart because a visible tab need not be the one on top.
        if (c.folha) {
            EXPECT_TRUE(abas->Visible()) << "page control";
            EXPECT_EQ(visiveis, QStringList{QLatin1String(c.folha)});
            EXPECT_EQ(abas->ActivePage(), Componente<ui::TTabSheet>(*form, c.folha)) << "active";
        } else {
            // For a modality in none of the bank's lists. Hiding the page control is not enough:
            // each sheet must be hidden too, or it would turn up again with the next modality that
            // shows the control.
            EXPECT_FALSE(abas->Visible()) << "page control";
            EXPECT_TRUE(visiveis.isEmpty()) << visiveis.join(u' ').toStdString();
        }
        // Finds a control by name. A missing one is reported and returned as null, so the callers
        // test the pointer and go on with the next name. It cannot use ASSERT, which returns
        // without a value and so does not compile in a lambda that returns one.
        auto ctl = [&](const QString &n) {
            auto *x = dynamic_cast<ui::Control *>(form->FindComponent(n));
            EXPECT_NE(x, nullptr) << n.toStdString();
            return x;
        };
        // From here on only the controls a case names are checked. A control left out of every
        // list may be in any state.
        for (const QString &n : c.habilitados)
            if (auto *x = ctl(n)) {
                EXPECT_TRUE(x->Enabled()) << "enabled: " << n.toStdString();
            }
        for (const QString &n : c.desabilitados)
            if (auto *x = ctl(n)) {
                EXPECT_FALSE(x->Enabled()) << "disabled: " << n.toStdString();
            }
        for (const QString &n : c.mostrados)
            if (auto *x = ctl(n)) {
                EXPECT_TRUE(x->Visible()) << "shown: " << n.toStdString();
            }
        for (const QString &n : c.escondidos)
            if (auto *x = ctl(n)) {
                EXPECT_FALSE(x->Visible()) << "hidden: " << n.toStdString();
            }
        // The form mixes two families of edits with separate base classes, each with its own
        // ReadOnly. A control of neither family counts as not read-only, so only edits belong in
        // editaveis and soLeitura.
        auto leitura = [](ui::Control *x) {
            if (auto *e = dynamic_cast<ui::TCustomEdit *>(x)) return e->ReadOnly();
            if (auto *e = dynamic_cast<ui::TcxCustomEdit *>(x)) return e->ReadOnly();
            return false;
        };
        for (const QString &n : c.editaveis)
            if (auto *x = ctl(n)) {
                EXPECT_FALSE(leitura(x)) << "editable: " << n.toStdString();
            }
        for (const QString &n : c.soLeitura)
            if (auto *x = ctl(n)) {
                EXPECT_TRUE(leitura(x)) << "read-only: " << n.toStdString();
            }
        // Works for any control, tab sheets included: the Safra cases check the sheet's own
        // caption, which changes between "DOC / TED / Crédito em Conta" and "Cheque
        // Administrativo".
        for (auto i = c.legendas.begin(); i != c.legendas.end(); ++i)
            if (auto *x = ctl(i.key())) {
                EXPECT_EQ(x->Caption(), i.value()) << i.key().toStdString();
            }
        // Goes with the exercise caption: MMAAAA allows 6 characters and DDMMAAAA allows 8.
        for (auto i = c.tamanhos.begin(); i != c.tamanhos.end(); ++i)
            if (auto *x = dynamic_cast<ui::TCustomEdit *>(ctl(i.key()))) {
                EXPECT_EQ(x->MaxLength(), i.value()) << i.key().toStdString();
            }
        for (auto i = c.itens.begin(); i != c.itens.end(); ++i) {
            ui::Control *x = ctl(i.key());
            // No case expects -2, so a name that belongs to neither kind of group fails the
            // comparison below instead of passing by chance. Two casts are needed because the
            // plain and the data-bound groups share no group class here.
            int item = -2;
            if (auto *g = dynamic_cast<ui::TCustomRadioGroup *>(x)) item = g->ItemIndex();
            if (auto *g = dynamic_cast<ui::TcxCustomEdit *>(x)) item = g->ItemIndex();
            EXPECT_EQ(item, i.value()) << i.key().toStdString();
        }
        for (auto i = c.colunas.begin(); i != c.colunas.end(); ++i) {
            // Read while the row is still being edited, so it gives what the set-up wrote before
            // anything is posted.
            const QVariant v = campo(i.key().toLatin1().constData()).AsVariant();
            if (!i.value().isValid()) {
                // NULL and an empty string both count as empty, because Oracle stores an empty
                // string as NULL and the two cannot be told apart once saved.
                EXPECT_TRUE(v.isNull() || v.toString().isEmpty())
                    << i.key().toStdString() << " " << v.toString().toStdString();
            } else {
                // Text on both sides, since the field's own type may be a number or a string while
                // the tables write either.
                EXPECT_EQ(v.toString(), i.value().toString()) << i.key().toStdString();
            }
        }
        // The whole list is compared, so order, repeats and an exit that should not have run all
        // count.
        EXPECT_EQ(saidas, c.saidas);
        // Drops the open edit or insert, so nothing the case wrote is posted and the next one
        // starts from the stored row again.
        q.Cancel();
    }
    // Runs a bank's table in order on the same form. Each case resets what it depends on, so a
    // case can be added or moved without touching its neighbours.
    void confere(int banco, std::initializer_list<Caso> casos) {
        for (const Caso &c : casos) confere(banco, c);
    }
    // Runs a statement without bound parameters, so any value has to be in the text already, as
    // the supplier's code is in SetUp.
    void exec(const QString &sql) { kf::db::oracle::Run(host, sql, {}); }

    // Filled by the recorders set in SetUp, which hold this object, and emptied by confere before
    // each dispatch it measures.
    QStringList saidas;
};

// An invalid QVariant with two uses: in a row it writes the column empty, and in colunas it
// expects the column empty. Many cases write it to CODIGO_BANCO_FORNECEDOR so that the bank's exit
// has no reason to run.
const QVariant kVazio;

// A new row full of the columns the field defaults clear.
const QVariantMap kCheia = {{"CODIGO_BARRA_BOLETO", "83640000001"},
                            {"DATA_VENCIMENTO_BOLETO", QDate(2026, 3, 20)},
                            {"EXERCICIO", "032026"},
                            {"ID_FGTS", "F1"},
                            {"VALOR_DOCUMENTO", 10},
                            {"NUMERO_REFERENCIA_TRIBUTO", "123"},
                            {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                            {"ID_TIPO_CODBAR", 1},
                            {"COMP_TIPO_SERVICO", "20"},
                            {"FINALIDADE_TED", "10"},
                            {"INDICATIVO_FORMA_PAGAMENTO", "02"},
                            {"CODIGO_BANCO_FORNECEDOR", 237},
                            {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                            {"CONTA_CORRENTE_FORNECEDOR", "98760"},
                            {"CODIGO_COMPENSACAO", "018"},
                            {"TIPO_CONTRIBUINTE", 1},
                            {"TIPO_PESSOA_FAVORECIDO", "J"},
                            {"CNPJ_CPF_FAVORECIDO", "11222333000181"}};

// Lays mais over base: a key in both takes the value from mais, and a new key is added. With
// kCheia and FINALIDADE_TED set to kVazio, the 10 becomes empty and the other columns stay full.
// The base comes by value, so the shared kCheia never changes.
QVariantMap com(QVariantMap base, const QVariantMap &mais) {
    for (auto i = mais.begin(); i != mais.end(); ++i) base[i.key()] = i.value();
    return base;
}

// The channel follows the modality: 03 gives 700, 41 gives 018 and 45 gives 009. On a new row the
// transfer defaults only fill gaps. With the finality and service type emptied first, 03 gets 5
// and 01, while 41, which arrives with 10 and 20, keeps them.
TEST_F(ConfiguracaoBancosTest, Banrisul) {
    // Disabled for 01 and enabled for 45. The panel and the controls in it are listed one by one
    // because each has its own enabled state.
    const QStringList pix = {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"};
    // The payee's whole account, which must accept typing on the credit sheet along with its bank.
    const QStringList conta = {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor",
                               "edtBanrisulDigitoAgenciaFornecedor", "edtBanrisulContaCorrenteFornecedor",
                               "edtBanrisulDigitoContaCorrenteFornecedor"};
    // Shown for 16 and hidden for 17 and 18. Labels, edits and the button are listed together, so
    // a caption left standing without its edit would fail.
    const QStringList referencia = {"lblBanrisulTributoReferencia",   "edtBanrisulTributoReferencia",
                                    "lblBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento",
                                    "btnBanrisulTributoCodPagamento", "lblBanrisulTributoDescricaoPagamento"};
    // The bank's exit is expected only where the row has a supplier bank: 30 with bank 237 fires
    // edtBanrisulBancoFornecedorTT, and 30 without one fires nothing. For 45 the key type decides
    // about the account. With 05 the bank 237, agency and account stay; with 02 all three are
    // emptied and the supplier's key type 03 replaces the 02. A key already in the row is kept.
    confere(
        41,
        {
            {.nome = "03 on a new row: DOC locked, the account defaults, the slip and tribute columns empty",
             .modalidade = "03",
             .nova = true,
             .linha = com(kCheia, {{"FINALIDADE_TED", kVazio}, {"COMP_TIPO_SERVICO", kVazio}}),
             .folha = "tabBanrisulContaCorrente",
             .habilitados = {"btnBanrisulBancoFornecedor"},
             .desabilitados = {"rgpBanrisulCamaraCompensacao", "pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix"},
             .editaveis = conta,
             .soLeitura = {"edt_Banrisul_chave_pix"},
             .itens = {{"rgpBanrisulCamaraCompensacao", 0}},
             .colunas = {{"CODIGO_COMPENSACAO", "700"},
                         {"FINALIDADE_TED", "5"},
                         {"FINALIDADE_DOC", "20"},
                         {"COMP_TIPO_SERVICO", "01"},
                         {"INDICATIVO_FORMA_PAGAMENTO", "01"},
                         {"CODIGO_BARRA_BOLETO", kVazio},
                         {"DATA_VENCIMENTO_BOLETO", kVazio},
                         {"EXERCICIO", kVazio},
                         {"ID_FGTS", kVazio},
                         {"VALOR_DOCUMENTO", kVazio},
                         {"NUMERO_REFERENCIA_TRIBUTO", kVazio},
                         {"TIPO_CONTRIBUINTE", kVazio},
                         {"TIPO_PESSOA_FAVORECIDO", "F"},
                         {"ID_TIPO_CODBAR", "1"},
                         {"CODIGO_BANCO_FORNECEDOR", "237"}},
             .saidas = {"edtBanrisulBancoFornecedor", "ckb_Banrisul_tipo_chave_pix"}},
            {.nome = "41 on a new row keeps a TED finality and service type it has, gets 018",
             .modalidade = "41",
             .nova = true,
             .linha = kCheia,
             .folha = "tabBanrisulContaCorrente",
             .desabilitados = {"rgpBanrisulCamaraCompensacao"},
             .colunas = {{"CODIGO_COMPENSACAO", "018"},
                         {"FINALIDADE_TED", "10"},
                         {"COMP_TIPO_SERVICO", "20"},
                         {"FINALIDADE_DOC", "20"},
                         {"INDICATIVO_FORMA_PAGAMENTO", "01"}},
             .saidas = {"edtBanrisulBancoFornecedor", "ckb_Banrisul_tipo_chave_pix"}},
            {.nome = "01 opened for editing: the channel free, the stored row never cleared",
             .modalidade = "01",
             .linha = com(kCheia, {{"CODIGO_BANCO_FORNECEDOR", kVazio}}),
             .folha = "tabBanrisulContaCorrente",
             .habilitados = {"rgpBanrisulCamaraCompensacao"},
             .desabilitados = pix,
             .colunas = {{"CODIGO_COMPENSACAO", "018"},
                         {"CODIGO_BARRA_BOLETO", "83640000001"},
                         {"EXERCICIO", "032026"},
                         {"FINALIDADE_TED", "10"},
                         {"INDICATIVO_FORMA_PAGAMENTO", "02"},
                         {"TIPO_PESSOA_FAVORECIDO", "J"},
                         {"TIPO_CONTRIBUINTE", "1"}},
             .saidas = {"ckb_Banrisul_tipo_chave_pix"}},
            {.nome = "05 opened for editing gets 700; on a new row only the common defaults",
             .modalidade = "05",
             .nova = true,
             .linha = kCheia,
             .folha = "tabBanrisulContaCorrente",
             .colunas = {{"CODIGO_COMPENSACAO", "700"},
                         {"CODIGO_BARRA_BOLETO", "83640000001"},
                         {"EXERCICIO", "032026"},
                         {"TIPO_PESSOA_FAVORECIDO", "F"},
                         {"TIPO_CONTRIBUINTE", "2"},
                         {"FINALIDADE_TED", "10"}},
             .saidas = {"edtBanrisulBancoFornecedor", "ckb_Banrisul_tipo_chave_pix"}},
            {.nome = "45 with Dados Bancários keeps the account and takes the supplier's key",
             .modalidade = "45",
             .nova = true,
             .linha = com(kCheia, {{"TIPO_CHAVE", "05"}, {"PIX_QRCODE", "000201"}}),
             .folha = "tabBanrisulContaCorrente",
             .habilitados = pix + QStringList{"rgpBanrisulCamaraCompensacao"},
             .editaveis = {"edt_Banrisul_chave_pix"},
             .colunas = {{"CODIGO_COMPENSACAO", "009"},
                         {"TIPO_CHAVE", "05"},
                         {"CHAVE_PIX", "52998224725"},
                         {"CODIGO_BANCO_FORNECEDOR", "237"},
                         {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                         {"CONTA_CORRENTE_FORNECEDOR", "98760"},
                         {"PIX_QRCODE", kVazio},
                         {"DATA_VENCIMENTO_BOLETO", kVazio}},
             .saidas = {"edtBanrisulBancoFornecedor", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_chave_pix"}},
            {.nome = "45 with E-mail clears the account and takes the supplier's key and key type",
             .modalidade = "45",
             .nova = true,
             .linha = com(kCheia, {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", kVazio}}),
             .folha = "tabBanrisulContaCorrente",
             .colunas = {{"CODIGO_COMPENSACAO", "009"},
                         {"TIPO_CHAVE", "03"},
                         {"CHAVE_PIX", "52998224725"},
                         {"CODIGO_BANCO_FORNECEDOR", kVazio},
                         {"CODIGO_AGENCIA_FORNECEDOR", kVazio},
                         {"CONTA_CORRENTE_FORNECEDOR", kVazio}},
             .saidas = {"edtBanrisulBancoFornecedor", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_chave_pix"}},
            {.nome = "45 with Dados Bancários and a key of its own keeps the key",
             .modalidade = "45",
             .nova = true,
             .linha = {{"TIPO_CHAVE", "05"}, {"CHAVE_PIX", "PAGAR@ACOFORTE.COM.BR"}},
             .folha = "tabBanrisulContaCorrente",
             .colunas = {{"TIPO_CHAVE", "05"}, {"CHAVE_PIX", "PAGAR@ACOFORTE.COM.BR"}},
             .saidas = {"ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_chave_pix"}},
            {.nome = "45 opened for editing: the PIX panel, channel locked on 009",
             .modalidade = "45",
             .linha = {{"CODIGO_COMPENSACAO", "700"}, {"TIPO_CHAVE", "02"}, {"CODIGO_BANCO_FORNECEDOR", kVazio}},
             .folha = "tabBanrisulContaCorrente",
             .habilitados = pix,
             .desabilitados = {"rgpBanrisulCamaraCompensacao"},
             .itens = {{"rgpBanrisulCamaraCompensacao", 2}},
             .colunas = {{"CODIGO_COMPENSACAO", "009"}, {"TIPO_CHAVE", "02"}},
             .saidas = {"ckb_Banrisul_tipo_chave_pix"}},
            {.nome = "a single character matches every list that holds it: 4 as 41 and 45",
             .modalidade = "4",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
             .folha = "tabBanrisulContaCorrente",
             .habilitados = pix,
             .desabilitados = {"rgpBanrisulCamaraCompensacao"},
             .colunas = {{"CODIGO_COMPENSACAO", "009"}},
             .saidas = {"ckb_Banrisul_tipo_chave_pix"}},
            {.nome = "01 then 41 keeps it",
             .modalidade = "41",
             .nova = true,
             .linha = {{"CODIGO_BANCO_FORNECEDOR", 237}},
             .antes = "01",
             .linhaDepois = {{"ID_TIPO_CODBAR", 1}},
             .folha = "tabBanrisulContaCorrente",
             .legendas = {{"LblBancoFornBanrisul", "rótulo"}},
             .colunas = {{"ID_TIPO_CODBAR", "1"}},
             .saidas = {"edtBanrisulBancoFornecedor", "ckb_Banrisul_tipo_chave_pix"}},
            {.nome = "30 then 41 clears the bar-code type and blanks the slip labels",
             .modalidade = "41",
             .nova = true,
             .linha = {{"CODIGO_BANCO_FORNECEDOR", 237}},
             .antes = "30",
             .linhaDepois = {{"ID_TIPO_CODBAR", 1}},
             .folha = "tabBanrisulContaCorrente",
             .legendas = {{"LblBancoFornBanrisul", ""}, {"LblTipoCodigoBarraBanrisul", ""}},
             .colunas = {{"ID_TIPO_CODBAR", kVazio}, {"CODIGO_COMPENSACAO", "018"}},
             .saidas = {"edtBanrisulBancoFornecedor", "ckb_Banrisul_tipo_chave_pix"}},
            {.nome = "30 on a new row: the slip sheet, its bank's exit, transfer and tribute columns empty",
             .modalidade = "30",
             .nova = true,
             .linha = kCheia,
             .folha = "tabBanrisulTT",
             .colunas = {{"FINALIDADE_DOC", "3"},
                         {"CODIGO_COMPENSACAO", kVazio},
                         {"FINALIDADE_TED", kVazio},
                         {"INDICATIVO_FORMA_PAGAMENTO", kVazio},
                         {"CODIGO_BARRA_BOLETO", kVazio},
                         {"ID_TIPO_CODBAR", "1"}},
             .saidas = {"edtBanrisulBancoFornecedorTT"}},
            {.nome = "30 without a slip bank runs no exit",
             .modalidade = "30",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
             .folha = "tabBanrisulTT"},
            {.nome = "11 on the typeable line: the blocks typed",
             .modalidade = "11",
             .layout = 1,
             .folha = "tabBanrisulContasTributosComCodigoBarras",
             .editaveis = {"EdtLinDig1BanrisulCtaTriComCodigoBarra"},
             .soLeitura = {"EdtCodBarraBanrisulCtaTriComCodigoBarra"}},
            {.nome = "11 on the bar code",
             .modalidade = "11",
             .folha = "tabBanrisulContasTributosComCodigoBarras",
             .editaveis = {"EdtCodBarraBanrisulCtaTriComCodigoBarra"},
             .soLeitura = {"EdtLinDig1BanrisulCtaTriComCodigoBarra"}},
            {.nome = "16 on a new row: reference and payment code shown, the exercise as a date",
             .modalidade = "16",
             .nova = true,
             .linha = kCheia,
             .folha = "tabBanrisulTributo",
             .mostrados = referencia,
             .escondidos = {"PnlBanrisulFavorecido"},
             .legendas = {{"LblExercicioBanrisul", "Exercício (DDMMAAAA)"}},
             .tamanhos = {{"edtExercicioBanrisul", 8}},
             .colunas = {{"FINALIDADE_DOC", "3"},
                         {"NUMERO_REFERENCIA_TRIBUTO", "123"},
                         {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                         {"ID_TIPO_CODBAR", kVazio},
                         {"VALOR_DOCUMENTO", kVazio},
                         {"INDICATIVO_FORMA_PAGAMENTO", kVazio},
                         {"CODIGO_COMPENSACAO", kVazio},
                         {"EXERCICIO", "032026"}}},
            {.nome = "17 on a new row: reference and payment code hidden and cleared, the exercise as a month",
             .modalidade = "17",
             .nova = true,
             .linha = kCheia,
             .folha = "tabBanrisulTributo",
             .escondidos = referencia,
             .legendas = {{"LblExercicioBanrisul", "Exercício (MMAAAA)"}},
             .tamanhos = {{"edtExercicioBanrisul", 6}},
             .colunas = {{"FINALIDADE_DOC", "3"},
                         {"NUMERO_REFERENCIA_TRIBUTO", kVazio},
                         {"CODIGO_PARAMETRO_PAG_INSS", kVazio}}},
            {.nome = "18 on a stored row: the exercise as a date, nothing cleared",
             .modalidade = "18",
             .linha = kCheia,
             .folha = "tabBanrisulTributo",
             .escondidos = referencia,
             .legendas = {{"LblExercicioBanrisul", "Exercício (DDMMAAAA)"}},
             .colunas = {{"NUMERO_REFERENCIA_TRIBUTO", "123"}, {"ID_TIPO_CODBAR", "1"}}},
            {.nome = "24 is in no Banrisul list: no sheet",
             .modalidade = "24",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}}},
            {.nome = "no modality: no sheet", .modalidade = "", .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}}},
        });
}

// Safra's modalities are letter codes, so the two-digit 01 opens no sheet. DOC, TED and CC share
// the credit sheet and fix the channel at 01, 02 and 03, which are items 0, 1 and 2 of the group.
// CHQ uses the same sheet with the channel panel hidden and another caption.
TEST_F(ConfiguracaoBancosTest, Safra) {
    // Only the bank's edit is listed; the agency and account edits of this sheet have a test of
    // their own, which finds them by column.
    const QStringList conta = {"edtSafraBancoFornecedor"};
    // New and stored rows differ most in the two groups. A new row is forced to document OUT, item
    // 5, and occurrence 01, item 0, even though kCheia arrives with occurrence 02. A stored row
    // with DUP and 03 keeps both and shows items 0 and 2. The finality FINALIDADE_TED stays 10
    // under DOC but is emptied under CAB, which is no transfer.
    confere(
        422,
        {
            {.nome =
                 "DOC: the channel locked on DOC; a stored row keeps its document Duplicata and occurrence Exclusão",
             .modalidade = "DOC",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", 237},
                       {"TIPO_DOCUMENTO", "DUP"},
                       {"INDICATIVO_FORMA_PAGAMENTO", "03"}},
             .folha = "tabSafraContaCorrente",
             .habilitados = {"btnSafraBancoFornecedor"},
             .desabilitados = {"rgpSafraCamaraCompensacao"},
             .mostrados = {"pnlSafraCamaraCompensacao"},
             .editaveis = conta,
             .legendas = {{"tabSafraContaCorrente", "DOC / TED / Crédito em Conta"}},
             .itens = {{"rgpSafraCamaraCompensacao", 0}, {"rgSafraTipoDocumento", 0}, {"rgSafraCodigoOcorrencia", 2}},
             .colunas = {{"CODIGO_COMPENSACAO", "01"}, {"TIPO_DOCUMENTO", "DUP"}, {"INDICATIVO_FORMA_PAGAMENTO", "03"}},
             .saidas = {"edtSafraBancoFornecedor"}},
            {.nome = "TED on TED",
             .modalidade = "TED",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
             .folha = "tabSafraContaCorrente",
             .itens = {{"rgpSafraCamaraCompensacao", 1}},
             .colunas = {{"CODIGO_COMPENSACAO", "02"}}},
            {.nome = "CC on CC",
             .modalidade = "CC",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
             .folha = "tabSafraContaCorrente",
             .itens = {{"rgpSafraCamaraCompensacao", 2}},
             .colunas = {{"CODIGO_COMPENSACAO", "03"}}},
            {.nome = "CHQ: no channel, Cheque Administrativo",
             .modalidade = "CHQ",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
             .folha = "tabSafraContaCorrente",
             .escondidos = {"pnlSafraCamaraCompensacao"},
             .legendas = {{"tabSafraContaCorrente", "Cheque Administrativo"}}},
            {.nome = "DOC on a new row: document Outros, occurrence Inclusão, the common defaults, the slip and "
                     "tribute columns and the finality empty",
             .modalidade = "DOC",
             .nova = true,
             .linha = com(kCheia, {{"FINALIDADE_DOC", "20"}, {"TIPO_CHAVE", "01"}}),
             .folha = "tabSafraContaCorrente",
             .itens = {{"rgSafraTipoDocumento", 5}, {"rgSafraCodigoOcorrencia", 0}},
             .colunas = {{"CODIGO_COMPENSACAO", "01"},
                         {"TIPO_CHAVE", kVazio},
                         {"FINALIDADE_DOC", kVazio},
                         {"INDICATIVO_FORMA_PAGAMENTO", "01"},
                         {"TIPO_DOCUMENTO", "OUT"},
                         {"CODIGO_BARRA_BOLETO", kVazio},
                         {"EXERCICIO", kVazio},
                         {"VALOR_DOCUMENTO", kVazio},
                         {"TIPO_PESSOA_FAVORECIDO", "F"},
                         {"FINALIDADE_TED", "10"}},
             .saidas = {"edtSafraBancoFornecedor"}},
            {.nome = "CAB on a new row: the collection sheet, its groups chosen, transfer and type columns empty",
             .modalidade = "CAB",
             .nova = true,
             .linha = com(kCheia, {{"FINALIDADE_DOC", "20"}}),
             .folha = "tabSafraTitulo",
             .legendas = {{"tabSafraTitulo", "Liquidação de cobrança"},
                          {"LblBancoFornSafra", ""},
                          {"LblTipoCodigoBarraSafra", ""}},
             .itens = {{"rgSafraTipoDocumentoTT", 5}, {"rgSafraCodigoOcorrenciaTT", 0}},
             .colunas = {{"CODIGO_COMPENSACAO", kVazio},
                         {"FINALIDADE_TED", kVazio},
                         {"COMP_TIPO_SERVICO", kVazio},
                         {"FINALIDADE_DOC", kVazio},
                         {"ID_TIPO_CODBAR", kVazio},
                         {"INDICATIVO_FORMA_PAGAMENTO", "01"},
                         {"TIPO_DOCUMENTO", "OUT"},
                         {"CODIGO_BARRA_BOLETO", kVazio}},
             .saidas = {"edtSafraBancoFornecedorTT"}},
            {.nome = "COB on a stored row keeps the groups' choices",
             .modalidade = "COB",
             .linha = {{"TIPO_DOCUMENTO", "NF"},
                       {"INDICATIVO_FORMA_PAGAMENTO", "03"},
                       {"CODIGO_BANCO_FORNECEDOR", kVazio}},
             .folha = "tabSafraTitulo",
             .itens = {{"rgSafraTipoDocumentoTT", 1}, {"rgSafraCodigoOcorrenciaTT", 2}}},
            {.nome = "a two-digit code is in no Safra list",
             .modalidade = "01",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}}},
        });
}

// The Safra credit sheet's payee account takes the editable look with its bank: its agency, account
// and their digits are the edits the sheet is built with, found here by their columns (the set-up
// named edits the page lacks, so these kept a read-only look another step gave them).
TEST_F(ConfiguracaoBancosTest, TheSafraCreditSheetsAccountEditsBecomeEditable) {
    // The search below is limited to this sheet, so a null here has to stop the test before the
    // sheet's widget is used.
    auto *folha = Componente<ui::TTabSheet>(*form, "tabSafraContaCorrente");
    ASSERT_NE(folha, nullptr);
    // Collected once and used for both modalities, since the edits belong to the form and not to
    // the open row.
    QList<ui::TDBEdit *> edits;
    for (const char *coluna : {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                               "DIGITO_CONTA_FORNECEDOR"}) {
        SCOPED_TRACE(coluna);
        QList<ui::TDBEdit *> daColuna;
        // The column alone would not do, because sheets of other banks have edits over the same
        // fields. Asking whether the sheet's widget is an ancestor picks the right one at any
        // depth, even inside a panel.
        for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto *e = dynamic_cast<ui::TDBEdit *>(form->Components(i));
                e && e->DataField() == QLatin1String(coluna) && folha->widget()->isAncestorOf(e->widget()))
                daColuna << e;
        // An ASSERT because first() on the next line needs an element. It also refuses two
        // matches, where it would be unclear which edit the set-up should change.
        ASSERT_EQ(daColuna.size(), 1) << "one edit of the column on the sheet";
        edits << daColuna.first();
    }
    // Both modalities open the credit sheet, one with the channel panel and one without, and the
    // account has to be editable under each.
    for (const char *modalidade : {"DOC", "CHQ"}) {
        SCOPED_TRACE(modalidade);
        tituloAtual(demo::kTituloSemModalidade, kFornecedorPix, 0);
        // The supplier bank is left empty so that its exit does not run and the states checked
        // below come from the set-up alone.
        editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 422},
                                {"MODALIDADE_PAGAMENTO", modalidade},
                                {"CODIGO_BANCO_FORNECEDOR", kVazio}});
        // Starts from the read-only look on purpose. Edits that were editable from the start would
        // pass even if the set-up never touched them.
        for (ui::TDBEdit *e : edits) foundation::HabilitarEdicaoControle(e, false);
        form->ConfiguraTelaModalidade();
        for (ui::TDBEdit *e : edits) {
            // The state and the colour are separate properties, so both are checked: an edit could
            // accept typing and still look locked.
            EXPECT_FALSE(e->ReadOnly()) << e->DataField().toStdString();
            EXPECT_EQ(e->Color(), ui::clWhite) << e->DataField().toStdString();
        }
        // Closes the edit so that the next modality can open the same stored row afresh.
        q.Cancel();
    }
}

// The Sofisa PIX sheet's payment type reads " Crédito em Conta" for "01", with its leading blank;
// Bradesco's own PIX list keeps "Crédito em Conta".
TEST_F(ConfiguracaoBancosTest, TheSofisaPixPaymentTypeStartsWithABlank) {
    // Gives the text of a group's first radio button as Qt shows it, so a blank trimmed on the way
    // to the screen would be noticed, which reading the item list would not reveal.
    auto primeiro = [&](const char *nome) {
        auto *g = Componente<ui::TcxDBRadioGroup>(*form, nome);
        EXPECT_NE(g, nullptr) << nome;
        // A missing group or one without buttons gives "(none)", which fails the comparison with a
        // readable message instead of reaching through a null pointer or an empty list.
        const QList<QRadioButton *> itens = g ? g->widget()->findChildren<QRadioButton *>() : QList<QRadioButton *>();
        return itens.isEmpty() ? QStringLiteral("(none)") : itens.first()->text();
    };
    EXPECT_EQ(primeiro("ckb_sofisa_tipo_do_pagamento"), QString::fromUtf8(" Crédito em Conta"));
    EXPECT_EQ(primeiro("cxDBRG_tipo_do_pagamento"), QString::fromUtf8("Crédito em Conta"));
}

// Sofisa sets its account defaults whatever the row holds: 43 turns finalities 99 and 10 into 20
// and 5, and service type 20 into 01, where Banrisul's 41 keeps the 10 and 20. Modality 01 differs
// as well: here it empties a channel of 700, while Banrisul leaves the stored one.
TEST_F(ConfiguracaoBancosTest, Sofisa) {
    // The two PIX modalities mirror each other: 45 frees the key and key type and locks the QR
    // code, and 47 does the reverse. A new row on 45 ends with an empty key although the supplier
    // has one, so the supplier's key is not taken here as it is for Banrisul. The exercise
    // survives 45 but is cleared by 30.
    confere(
        637,
        {
            {.nome = "03 opened for editing: channel locked on 700",
             .modalidade = "03",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", 237}},
             .folha = "tabSofisaContaCorrente",
             .desabilitados = {"rgpSofisaCamaraCompensacao"},
             .colunas = {{"CODIGO_COMPENSACAO", "700"}},
             .saidas = {"edtSofisaBancoFornecedor"}},
            {.nome = "44 opened for editing gets 018",
             .modalidade = "44",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
             .folha = "tabSofisaContaCorrente",
             .colunas = {{"CODIGO_COMPENSACAO", "018"}}},
            {.nome = "01 opened for editing: channel free and cleared",
             .modalidade = "01",
             .linha = {{"CODIGO_COMPENSACAO", "700"}, {"CODIGO_BANCO_FORNECEDOR", kVazio}},
             .folha = "tabSofisaContaCorrente",
             .habilitados = {"rgpSofisaCamaraCompensacao"},
             .colunas = {{"CODIGO_COMPENSACAO", kVazio}}},
            {.nome = "43 on a new row: 018 and the account defaults set always",
             .modalidade = "43",
             .nova = true,
             .linha = com(kCheia, {{"FINALIDADE_DOC", "99"}}),
             .folha = "tabSofisaContaCorrente",
             .desabilitados = {"rgpSofisaCamaraCompensacao"},
             .colunas = {{"CODIGO_COMPENSACAO", "018"},
                         {"FINALIDADE_TED", "5"},
                         {"FINALIDADE_DOC", "20"},
                         {"COMP_TIPO_SERVICO", "01"},
                         {"INDICATIVO_FORMA_PAGAMENTO", "01"},
                         {"CODIGO_BARRA_BOLETO", kVazio}},
             .saidas = {"edtSofisaBancoFornecedor"}},
            {.nome = "30 on a new row: the slip sheet",
             .modalidade = "30",
             .nova = true,
             .linha = kCheia,
             .folha = "tabSofisaTT",
             .colunas = {{"FINALIDADE_DOC", "3"}, {"CODIGO_COMPENSACAO", kVazio}, {"EXERCICIO", kVazio}},
             .saidas = {"edtSofisaBancoFornecedorTT"}},
            {.nome = "11 on the typeable line",
             .modalidade = "11",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
             .layout = 1,
             .folha = "tabSofisaContasTributosComCodigoBarras",
             .soLeitura = {"EdtCodBarraSofisaCtaTriComCodigoBarra"}},
            {.nome = "24 on a new row: the tribute sheet, the exercise as a month",
             .modalidade = "24",
             .nova = true,
             .linha = kCheia,
             .folha = "tabSofisaTributo",
             .escondidos = {"lblSofisaTributoReferencia", "edtSofisaTributoReferencia", "edtSofisaTributoCodPagamento",
                            "btnSofisaTributoCodPagamento", "pnlSofisaFavorecido"},
             .legendas = {{"LblExercicioSofisa", "Exercício (MMAAAA)"}},
             .tamanhos = {{"edtExercicioSofisa", 6}},
             .colunas = {{"FINALIDADE_DOC", "3"}, {"NUMERO_REFERENCIA_TRIBUTO", kVazio}, {"ID_TIPO_CODBAR", kVazio}}},
            {.nome = "45 on a new row: key and key type free, QR code locked, account and PIX columns empty",
             .modalidade = "45",
             .nova = true,
             .linha = com(kCheia, {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "A@B"}}),
             .folha = "tabSofisaPIX",
             .habilitados = {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix"},
             .desabilitados = {"edt_sofisa_pix_qrcode"},
             .itens = {{"ckb_sofisa_tipo_do_pagamento", 0}},
             .colunas = {{"FINALIDADE_DOC", "01"},
                         {"TIPO_CHAVE", kVazio},
                         {"CHAVE_PIX", kVazio},
                         {"CODIGO_BANCO_FORNECEDOR", kVazio},
                         {"CONTA_CORRENTE_FORNECEDOR", kVazio},
                         {"DATA_VENCIMENTO_BOLETO", kVazio},
                         {"EXERCICIO", "032026"}}},
            {.nome = "47 opened for editing: the QR code free, the key locked",
             .modalidade = "47",
             .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
             .folha = "tabSofisaPIX",
             .habilitados = {"edt_sofisa_pix_qrcode"},
             .desabilitados = {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix"}},
        });
}

// The channel is 018 for 43 and 700 for 03; 05 empties a stored 018 and leaves the group free. On
// a new row 43 replaces a 700 already there, so the value is set and not merely filled in. The
// exit of DBEdit156 runs for the row with bank 237 and not for the rows without a bank.
TEST_F(ConfiguracaoBancosTest, Sicoob) {
    // The order gives the last case its point: 17 and 16 hide PnlFavorecidoCPF_CNPJSicoob, and 45,
    // which has no sheet at this bank, must find it shown again. A modality without a sheet
    // therefore still has to undo what the tribute sheet hid.
    confere(756,
            {
                {.nome = "43 opened for editing gets 018",
                 .modalidade = "43",
                 .linha = {{"CODIGO_BANCO_FORNECEDOR", 237}},
                 .folha = "TbSCreditoCCSicoob",
                 .desabilitados = {"cxDBRadioGroup28"},
                 .colunas = {{"CODIGO_COMPENSACAO", "018"}},
                 .saidas = {"DBEdit156"}},
                {.nome = "43 on a new row gets 018 from the field defaults",
                 .modalidade = "43",
                 .nova = true,
                 .linha = {{"CODIGO_COMPENSACAO", "700"}},
                 .folha = "TbSCreditoCCSicoob",
                 .desabilitados = {"cxDBRadioGroup28"},
                 .colunas = {{"CODIGO_COMPENSACAO", "018"}, {"FINALIDADE_TED", "5"}}},
                {.nome = "03 opened for editing gets 700",
                 .modalidade = "03",
                 .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
                 .folha = "TbSCreditoCCSicoob",
                 .colunas = {{"CODIGO_COMPENSACAO", "700"}}},
                {.nome = "05 opened for editing: cleared, the channel free",
                 .modalidade = "05",
                 .linha = {{"CODIGO_COMPENSACAO", "018"}, {"CODIGO_BANCO_FORNECEDOR", kVazio}},
                 .folha = "TbSCreditoCCSicoob",
                 .habilitados = {"cxDBRadioGroup28"},
                 .colunas = {{"CODIGO_COMPENSACAO", kVazio}}},
                {.nome = "31 on a new row: the slip sheet and its bank's exit",
                 .modalidade = "31",
                 .nova = true,
                 .linha = kCheia,
                 .folha = "TbSDupBancariaSicoob",
                 .colunas = {{"FINALIDADE_DOC", "3"}, {"COMP_TIPO_SERVICO", kVazio}},
                 .saidas = {"DBEdtCodBancoFornSicoob"}},
                {.nome = "17: the tribute sheet",
                 .modalidade = "17",
                 .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
                 .folha = "TbSTributoSicoob",
                 .escondidos = {"LblReferenciaSicoob", "DBEditReferenciaSicoob", "LblCodigoPagamentoSicoob",
                                "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "PnlFavorecidoCPF_CNPJSicoob"},
                 .legendas = {{"LblExercicioSicoob", "Exercício (MMAAAA)"}},
                 .tamanhos = {{"DBEditExercicioSicoob", 6}}},
                {.nome = "16: reference and payment code shown",
                 .modalidade = "16",
                 .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
                 .folha = "TbSTributoSicoob",
                 .mostrados = {"LblReferenciaSicoob", "Edt_CodigoPagamentoSicoob"},
                 .escondidos = {"PnlFavorecidoCPF_CNPJSicoob"},
                 .legendas = {{"LblExercicioSicoob", "Exercício (DDMMAAAA)"}}},
                {.nome = "11 on the bar code",
                 .modalidade = "11",
                 .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
                 .folha = "TbSContasTributosComCodigoBarrasSicoob",
                 .editaveis = {"EdtCodBarraSicoobCtaTriComCodigoBarra"}},
                {.nome = "45 is in no Sicoob list",
                 .modalidade = "45",
                 .linha = {{"CODIGO_BANCO_FORNECEDOR", kVazio}},
                 .mostrados = {"PnlFavorecidoCPF_CNPJSicoob"}},
            });
}

// The four lists reopened for the row's paying bank, in order; the page's lookup offers that bank's
// modalities.
TEST_F(ConfiguracaoBancosTest, AbreConsultasBancoReopensTheListsForThePayingBank) {
    // The title comes first, as in confere, so the row opens with its title and supplier in place.
    tituloAtual(demo::kTituloSemModalidade, kFornecedorPix, 0);
    editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 41}});
    {
        // Records statements only while this scope lives, so the queries that opened the row and
        // those of the later checks stay out of the list.
        kf::db::StatementLogScope log;
        form->AbreConsultasBanco();
        QStringList vistas;
        for (const auto &e : log.log().Entries()) {
            // In lower case, so the match with the view names does not depend on how the statement
            // writes them.
            const QString sql = e.ToString().toLower();
            for (const char *v : {"v_descricao_modalidade_pagto", "v_finalidade_doc_pagto", "v_comp_tipo_servico_pagto",
                                  "v_finalidade_ted_pagto"})
                if (sql.contains(QLatin1String(v))) vistas << QLatin1String(v);
            // Applies to every statement logged, not only those on the four views, so a list
            // opened for another bank or for no bank fails here.
            EXPECT_TRUE(sql.contains(QLatin1String("41"))) << sql.toStdString();
        }
        // An exact match: the four views in this order, each once. A list opened twice or left out
        // changes the result.
        EXPECT_EQ(vistas, (QStringList{"v_descricao_modalidade_pagto", "v_finalidade_doc_pagto",
                                       "v_comp_tipo_servico_pagto", "v_finalidade_ted_pagto"}));
    }
    QComboBox *combo = form->Banrisul.cmbBanrisulModalidade->comboBox();
    // An ASSERT because the checks below read the first item, which an empty list does not have.
    ASSERT_EQ(combo->count(), 15);
    QStringList textos;
    for (int i = 0; i < combo->count(); ++i) textos << combo->itemText(i);
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Transferências via PIX")));
    EXPECT_TRUE(textos.contains(QStringLiteral("DOC")));
    // A caption of another bank: its absence shows that the lookup is filtered by the paying bank
    // and does not offer every modality.
    EXPECT_FALSE(textos.contains(QStringLiteral("Cobrança Safra")));
    // Ordered by the caption.
    EXPECT_EQ(textos.first(), QString::fromUtf8("Crédito em Conta Corrente"));

    // The edit for bank 41 has to be dropped before the same stored row can open for bank 422.
    q.Cancel();
    editada(kLinhaGravada, {{"CODIGO_BANCO_MODALIDADE", 422}});
    form->AbreConsultasBanco();
    // Reopening on the same form must replace the earlier list rather than keep it. The six
    // entries are as many as the letter codes the Safra cases use: DOC, TED, CC, CHQ, CAB and COB.
    EXPECT_EQ(form->Safra.cmbSafraModalidade->comboBox()->count(), 6);
    q.Cancel();
}

} // namespace
} // namespace kf::modality::testing
