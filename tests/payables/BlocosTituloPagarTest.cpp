// The criteria blocks one opening switches on: the choice as a function, and the same rows through the
// list, read back from the statement sent and from the demo rows it shows.

#include "tests/payables/ListaFixture.h"

#include "payables/titles/U_Titulo_Pagar_Blocos.h"

#include <QRegularExpression>
#include <QSet>

namespace kf::payables::testing {
namespace {

using Blocos = QSet<QString>;

// A set drops order and repeats, so comparing sets alone would pass a list that names a block
// twice; ChoiceOfBlocks therefore compares the list's size as well.
Blocos conjunto(const QStringList &l) { return Blocos(l.begin(), l.end()); }

// Short names keep the tables readable: "U2" becomes "CRITERIO-U2", the same spelling the markers
// in the statement carry, so expected sets are written alike for the function and for the log.
Blocos blocos(std::initializer_list<const char *> nomes) {
    Blocos b;
    for (const char *n : nomes) b.insert(QStringLiteral("CRITERIO-") + QLatin1String(n));
    return b;
}

TEST(BlocosTituloPagar, ChoiceOfBlocks) {
    struct Caso {
        const char *nome;
        EntradaBlocos entrada;
        Blocos esperados;
    };
    // Sets the three status flags and leaves the other fields at EntradaBlocos' defaults, so a row
    // differs from its status row just by what is assigned afterwards.
    auto status = [](const char *a, const char *l, const char *v) {
        EntradaBlocos e;
        e.aberto = QLatin1String(a);
        e.liquidado = QLatin1String(l);
        e.vencido = QLatin1String(v);
        return e;
    };
    // Same flags as the "S N N" row, which gives A and B; with a key both give way to 01.
    EntradaBlocos chave = status("S", "N", "N");
    chave.chave = 3404;
    EntradaBlocos proprios = status("S", "N", "N");
    proprios.somenteTitulosProprios = true;
    EntradaBlocos empresa = status("N", "N", "N");
    empresa.empresa = 2;
    EntradaBlocos pagfor = status("S", "N", "S");
    pagfor.retornoPagfor = 1;
    EntradaBlocos pesquisa = status("S", "S", "S");
    pesquisa.campoPesquisa = 11;
    // The key and the searched field 1 both lead to 01: the block must come once, and D, which N S
    // N gives without a key, must be absent.
    EntradaBlocos chavePesquisada = status("N", "S", "N");
    chavePesquisada.chave = 7;
    chavePesquisada.campoPesquisa = 1;
    const Caso casos[] = {
        {"S N N", status("S", "N", "N"), blocos({"U2", "A", "B"})},
        {"S S N", status("S", "S", "N"), blocos({"U2", "F"})},
        {"S N S", status("S", "N", "S"), blocos({"U2", "A"})},
        {"N S N", status("N", "S", "N"), blocos({"U2", "D"})},
        {"N S S", status("N", "S", "S"), blocos({"U2", "C"})},
        {"N N S", status("N", "N", "S"), blocos({"U2", "A", "C"})},
        {"S S S", status("S", "S", "S"), blocos({"U2"})},
        {"N N N", status("N", "N", "N"), blocos({"U2"})},
        {"a key: block 01, no status block", chave, blocos({"U2", "01"})},
        {"own titles", proprios, blocos({"U", "U2", "A", "B"})},
        {"a company", empresa, blocos({"U2", "E"})},
        {"PagFor", pagfor, blocos({"U2", "R", "A"})},
        {"a searched field", pesquisa, blocos({"U2", "11"})},
        {"a searched key", chavePesquisada, blocos({"U2", "01"})},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList ligados = BlocosLigados(c.entrada);
        EXPECT_EQ(conjunto(ligados), c.esperados) << ligados.join(u' ').toStdString();
        EXPECT_EQ(ligados.size(), c.esperados.size()) << "no block twice";
    }
    // The full catalogue, not the chosen blocks: adding or removing a block means changing this
    // count.
    EXPECT_EQ(BlocosTituloPagar().size(), 23);
}

// The blocks of the last list statement sent that are switched on.
Blocos ligadosNoLog() {
    const QList<kf::db::LoggedStatement> &entries = kf::db::StatementLog::instance().Entries();
    // Read backwards, because opening the list and then searching sends more than one list
    // statement and the newest one counts; statements without OV_TITULO are passed over.
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (!entries[i].sql.contains(QLatin1String("OV_TITULO AS"))) continue;
        Blocos b;
        static const QRegularExpression ligado(QStringLiteral("/\\*(CRITERIO-[0-9A-Z]+)\\(I\\)\\*/"));
        for (auto m = ligado.globalMatch(entries[i].sql); m.hasNext();) b.insert(m.next().captured(1));
        return b;
    }
    // A non-fatal failure, since gtest's ASSERT macros cannot be used in a function that returns a
    // value; the empty set then fails the caller's comparison too.
    ADD_FAILURE() << "no list statement was sent";
    return {};
}

QList<int> uniao(std::initializer_list<QList<int>> partes) {
    QList<int> out;
    for (const QList<int> &p : partes) out << p;
    // Ascending, because the rows are compared as lists, where order counts. Repeats are kept, so
    // the parts passed in must not overlap.
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(ListaTest, EachOpeningSwitchesTheChosenBlocksAndShowsTheirRows) {
    const QList<int> aVencer = abertosAVencer();
    const QList<int> vencidos{demo::kTituloVencido, demo::kTituloPagfor};
    const QList<int> liquidado{demo::kTituloLiquidado2};
    struct Caso {
        const char *nome;
        std::function<void(TF_Titulo_Pagar &)> prepara;
        Blocos esperados;
        QList<int> mostrados;
    };
    auto status = [](bool a, bool l, bool v) {
        // Captured by value: the flags are parameters of a call that has already returned when the
        // row runs.
        return [=](TF_Titulo_Pagar &f) {
            f.CheckBox1->SetChecked(a);
            f.CheckBox2->SetChecked(l);
            f.CheckBox3->SetChecked(v);
            f.B_Pesquisa->Click();
        };
    };
    // The statement runs after the list is open and before the search, so these rows expect the
    // employee's right to be read again when searching, not kept from the opening.
    auto funcionario = [this](const char *sql) {
        return [this, sql](TF_Titulo_Pagar &f) {
            exec(QString::fromLatin1(sql));
            f.B_Pesquisa->Click();
        };
    };
    const QList<int> semOutroUsuario = [&] {
        QList<int> l = aVencer;
        l.removeAll(demo::kTituloOutroUsuario);
        return l;
    }();
    const Caso casos[] = {
        {"S N N", status(true, false, false), blocos({"U2", "A", "B"}), aVencer},
        {"S S N", status(true, true, false), blocos({"U2", "F"}), uniao({aVencer, liquidado})},
        {"S N S", status(true, false, true), blocos({"U2", "A"}), uniao({aVencer, vencidos})},
        {"N S N", status(false, true, false), blocos({"U2", "D"}), liquidado},
        {"N S S", status(false, true, true), blocos({"U2", "C"}), uniao({vencidos, liquidado})},
        {"N N S", status(false, false, true), blocos({"U2", "A", "C"}), vencidos},
        {"S S S", status(true, true, true), blocos({"U2"}), uniao({aVencer, vencidos, liquidado})},
        {"N N N", status(false, false, false), blocos({"U2"}), uniao({aVencer, vencidos, liquidado})},
        {"no employee row: own titles only", funcionario("DELETE FROM KOVRA_RH.FUNCIONARIO WHERE USERNAME = 'KOVRA'"),
         blocos({"U", "U2", "A", "B"}), semOutroUsuario},
        {"employee who sees own titles only",
         funcionario("UPDATE KOVRA_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = 0 WHERE USERNAME = 'KOVRA'"),
         blocos({"U", "U2", "A", "B"}), semOutroUsuario},
        {"employee with the right empty",
         funcionario("UPDATE KOVRA_RH.FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = NULL WHERE USERNAME = 'KOVRA'"),
         blocos({"U", "U2", "A", "B"}), semOutroUsuario},
        {"a company chosen",
         [](TF_Titulo_Pagar &f) {
             // The company's own click handler is run by hand and reopens the list; the search
             // button is not pressed in this row.
             f.Combo_Empresa->SetKeyValue(demo::kEmpresa2);
             f.Combo_Empresa->OnClick(f.Combo_Empresa);
         },
         blocos({"U2", "E", "A", "B"}),
         {demo::kTituloEmpresa2}},
        {"PagFor",
         [](TF_Titulo_Pagar &f) {
             f.CheckBox4->SetChecked(true);
             f.B_Pesquisa->Click();
         },
         blocos({"U2", "R", "A"}),
         {demo::kTituloPagfor}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Needed because some rows delete or change the employee, which would otherwise alter the
        // rows after them. gtest has already run SetUp before the first row and runs TearDown
        // after the last, so the calls stay paired.
        TearDown(); // a new demo database and list per row
        SetUp();
        kf::db::StatementLogScope log;
        TF_Titulo_Pagar &f = abre();
        c.prepara(f);
        EXPECT_EQ(ligadosNoLog(), c.esperados);
        EXPECT_EQ(daLista(), c.mostrados);
    }
}

TEST_F(ListaTest, AKeyShowsThatTitleAloneAlsoWhenTheListReopensByATitleClickOrTheFilter) {
    kf::db::StatementLogScope log;
    TF_Titulo_Pagar &f = abre();
    f.ComboBox1->SetItemIndex(1); // Sequencial_Titulo_Pagar
    f.ComboBox1->OnChange(f.ComboBox1);
    f.Word_Search->SetText(QString::number(demo::kTituloLiquidado2));
    f.CheckBox1->SetChecked(false);
    f.CheckBox2->SetChecked(true);
    f.B_Pesquisa->Click();
    EXPECT_EQ(ligadosNoLog(), blocos({"U2", "D", "01"})) << "the key is bound after this opening chose its blocks";
    EXPECT_EQ(chaves(), QList<int>{demo::kTituloLiquidado2});

    // Without searching again: "Abertos" alone would hide a settled title, the key keeps it.
    f.CheckBox1->SetChecked(true);
    f.CheckBox2->SetChecked(false);
    f.Word_Search->SetText(QString());
    f.OnCliqueTitulo(*f.DBGrid1, f.DBGrid1->Columns()[3]);
    // Now the key is already bound when the blocks are chosen, so no status block joins it; the
    // flags alone, S N N, would give A and B. The edit was emptied first, so the key comes from
    // the list itself.
    EXPECT_EQ(ligadosNoLog(), blocos({"U2", "01"})) << "reopened by the title click";
    EXPECT_EQ(chaves(), QList<int>{demo::kTituloLiquidado2});

    f.AplicaFiltro(QStringLiteral("VALOR > 0"));
    EXPECT_EQ(ligadosNoLog(), blocos({"U2", "01"})) << "reopened by the filter";
    EXPECT_EQ(chaves(), QList<int>{demo::kTituloLiquidado2});
}

} // namespace
} // namespace kf::payables::testing
