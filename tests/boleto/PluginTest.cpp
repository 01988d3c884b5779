// The plug-in mechanism with plug-ins of the tests' own: look-up by name, published operations, each
// caller's messages, and the instance freed on every path.

#include <gtest/gtest.h>

#include "boleto/vxCobrancaPlugin.h"
#include "platform/rtl/Exceptions.h"

using namespace kf::boleto;

namespace {

// Goes up and down with each Contado, so 0 between calls means that no plug-in instance is left
// over.
int liveInstances = 0;

struct Contado : TvxBancoPlugin {
    Contado() { ++liveInstances; }
    ~Contado() override { --liveInstances; }
};

// Publishes everything but the file operations; its nosso-número digit always fails.
struct TvxBanco990 : Contado {
    QString GetNomeBanco() override { return "Banco de Teste"; }
    QString GetCampoLivreCodigoBarra(TvxTitulo &) override { return QString(25, QLatin1Char('1')); }
    QString CalcularDigitoNossoNumero(TvxTitulo &) override { throw kf::rtl::Exception("falha do banco"); }
    void FormatarBoleto(TvxTitulo &, QString &a, QString &, QString &, QString &, QString &) override { a = "990"; }
};

// Publishes nothing.
struct TvxBanco991 : Contado {};

class PluginTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBanco<TvxBanco990>(
            "990", {kGetNomeBanco, kGetCampoLivreCodigoBarra, kCalcularDigitoNossoNumero, kFormatarBoleto});
        RegisterBanco<TvxBanco991>("991", {});
    }
    // Runs after each test of the fixture, so tests that do not look at the counter themselves are
    // covered too.
    void TearDown() override { EXPECT_EQ(liveInstances, 0) << "a plug-in instance outlived its call"; }

    // One static title is shared by all calls, so each call replaces the bank of the one before; a
    // caller should use the reference at once. A real due date is set because a title without one
    // is refused by the bar code.
    static TvxTitulo &titulo(const QString &banco) {
        static TvxTitulo t;
        t.Cedente.ContaBancaria.Banco.setCodigo(banco);
        t.DataVencimento = kf::rtl::EncodeDate(2025, 3, 1);
        return t;
    }
};

// Turns the outcome into text so that a table can compare it. The marker "(no error)" makes a call
// that wrongly succeeds fail with a readable difference.
QString messageOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const kf::rtl::Exception &e) {
        return e.Message();
    }
    return "(no error)";
}

} // namespace

TEST_F(PluginTest, LookUpByClassName) {
    // ASSERT, since the lines below use the returned pointer.
    ASSERT_NE(GetClass("TvxBanco990"), nullptr);
    EXPECT_EQ(GetClass("TvxBanco992"), nullptr);
    EXPECT_TRUE(GetClass("TvxBanco990")->Publishes(kGetNomeBanco));
    EXPECT_FALSE(GetClass("TvxBanco990")->Publishes(kLerRetorno));
    TvxBanco b;
    b.setCodigo("990");
    EXPECT_EQ(b.Nome(), "Banco de Teste");
}

TEST_F(PluginTest, EachCallersMessages) {
    struct Case {
        const char *name;
        std::function<void()> call;
        const char *expected;
    };
    // Returns a callable, so the look-up happens inside messageOf, where its exception is caught,
    // and not while the table is being built.
    auto nome = [](const char *codigo) {
        return [codigo] {
            TvxBanco b;
            b.setCodigo(codigo);
            b.Nome();
        };
    };
    // 992 has no class and 991 has a class that publishes nothing, so the two ways a look-up can
    // fail are told apart. The same missing class is worded differently by the name and by the
    // slip operations.
    const Case cases[] = {
        {"name, class missing", nome("992"), "O banco 992 não está disponível"},
        {"name of an empty code looks up 000", nome(""), "O banco 000 não está disponível"},
        {"name, operation missing", nome("991"), "O nome do banco 991 não está disponível"},
        {"digit, class missing", [] { titulo("992").CalcularDigitoNossoNumero(); },
         "Os boletos para o banco 992 não estão disponíveis"},
        {"digit, operation missing", [] { titulo("991").DigitoNossoNumero(); },
         "O cálculo do dígito do nosso número para o banco 991 não está disponível"},
        {"digit, 229 shown as 237", [] { titulo("229").CalcularDigitoNossoNumero(); },
         "Os boletos para o banco 237 não estão disponíveis"},
        {"bar code, class missing", [] { titulo("992").CodigoBarra(); },
         "Os boletos para o banco 992 não estão disponíveis"},
        {"bar code, operation missing", [] { titulo("991").CodigoBarra(); },
         "A geração de código de barras para títulos do banco 991 não está disponível"},
        {"bar code, 229 shown as 237", [] { titulo("229").CodigoBarra(); },
         "Os boletos para o banco 237 não estão disponíveis"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(messageOf(c.call), QString::fromUtf8(c.expected));
        // Checked per case, because the tear-down looks only once and could not say which call
        // left an instance.
        EXPECT_EQ(liveInstances, 0);
    }
}

TEST_F(PluginTest, InstanceFreedWhenItsOperationThrows) {
    // The exception leaves the plug-in in the middle of its operation; its message must arrive
    // unchanged and its instance must still be freed.
    EXPECT_EQ(messageOf([] { titulo("990").CalcularDigitoNossoNumero(); }), "falha do banco");
    EXPECT_EQ(liveInstances, 0);
}

TEST_F(PluginTest, SlipFillingSkipsSilently) {
    struct Case {
        const char *name, *banco, *expected;
    };
    const Case cases[] = {
        {"plug-in writes its field", "990", "990"},
        {"operation missing: caller's value kept", "991", "prepared"},
        {"class missing: caller's value kept", "992", "prepared"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The value prepared by the caller is the fallback: only a plug-in that publishes the
        // operation may replace it.
        QString a = "prepared", n, ca, e, u;
        EXPECT_NO_THROW(FormatarBoletoDoBanco(titulo(c.banco), a, n, ca, e, u));
        EXPECT_EQ(a, c.expected);
    }
}

TEST_F(PluginTest, RegisteringAgainKeepsTheFirstClass) {
    const int before = int(RegisteredClassNames().size());
    // Offers another class under the code 990, with nothing published. Had it replaced the first,
    // the name operation would no longer be published.
    RegisterBanco<TvxBanco991>("990", {});
    EXPECT_EQ(int(RegisteredClassNames().size()), before);
    EXPECT_TRUE(GetClass("TvxBanco990")->Publishes(kGetNomeBanco));
}

TEST(Fmt, ReplacesInOrder) {
    // Arguments are texts, so %d takes the next one just as %s does.
    EXPECT_EQ(Fmt("banco %s - %s (%d)", {"341", "Itaú", "7"}), QString::fromUtf8("banco 341 - Itaú (7)"));
    // A doubled percent sign uses up no argument and stays doubled in the result.
    EXPECT_EQ(Fmt("100%% %s", {"x"}), "100%% x");
}
