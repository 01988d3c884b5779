// The built library as a host sees it: the names it exports and nothing of its insides.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

const QString kLibrary = QStringLiteral(KF_BINARY_DIR "/src/bridge/libkovrafin.so");

// The names are looked up exactly as spelled, so each entry point needs C linkage in the library.
// The pattern in the last test must accept them too: ex_\w+ covers the ex_ names, while the other
// five are written out there, so a new name without that prefix has to be added in both places.
const char *const kExported[] = {
    "DBSync",
    "LibExit",
    "kovrafin_SetDialogService",
    "kovrafin_SetModalDriver",
    "kovrafin_SetClock",
    "ex_gera_pagamento_eletronico_bradesco",
    "ex_gera_pagamento_eletronico_safra",
    "ex_gera_pagamento_eletronico_citibank",
    "ex_gera_pagamento_eletronico_unibanco",
    "ex_gera_pagamento_eletronico_brasil",
    "ex_gera_pagamento_eletronico_real",
    "ex_gera_pagamento_eletronico_hsbc",
    "ex_gera_pagamento_eletronico_bradescocnab240",
    "ex_gera_pagamento_eletronico_cnab240",
    "ex_gera_pagamento_eletronico_itau",
    "ex_gera_pagamento_eletronico_santander",
    "ex_processar_retorno_cnab240",
    "ex_processar_retorno_brasil",
    "ex_processar_retorno_bradescocnab240",
    "ex_processar_retorno_real",
    "ex_processar_retorno_itau",
    "ex_processar_retorno_santander",
    "ex_processar_retorno_bradesco",
    "ex_processar_retorno_hsbc",
    "ex_processar_retorno_unibanco",
    "ex_processar_retorno_safra",
    "ex_titulo_pagar",
    "ex_impressao_cheque_pelvora",
    "ex_imprime_boletos_nota_saida_banco_do_brasil",
    "ex_imprime_boletos_nota_saida_bradesco",
    "ex_imprime_boletos_nota_saida_credinosp",
    "ex_imprime_boletos_nota_saida_real",
    "ex_impressao_boleto_morquel",
    "ex_impressao_duplicata_fandrowick",
    "ex_impressao_duplicata_tolvereth",
};

TEST(Exports, EveryEntryPointIsFoundByDlsym) {
    // RTLD_NOW resolves all undefined symbols at load, so a missing dependency fails here and not
    // at a later call.
    void *lib = dlopen(kLibrary.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    // The test must stop on null: glibc takes a null handle as RTLD_DEFAULT, and dlsym would then
    // search the process's global symbols instead of the library.
    ASSERT_NE(lib, nullptr) << dlerror();
    for (const char *name : kExported) {
        SCOPED_TRACE(name);
        // EXPECT lets the loop go on, so one run reports all the missing names, each with its
        // trace.
        EXPECT_NE(dlsym(lib, name), nullptr);
    }
    EXPECT_EQ(dlclose(lib), 0);
}

// Hosts create the text printer of the slip and trade-bill prints and call it through the library.
TEST(Exports, TheTextPrinterHostsCreateIsExported) {
    void *lib = dlopen(kLibrary.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    // These are C++ members, so they are looked up by mangled name: the first is
    // kf::textprint::TRDprint::Abrir(). A change of namespace, class name or parameters changes
    // the string.
    for (const char *name : {"_ZN2kf9textprint8TRDprint5AbrirEv", "_ZN2kf9textprint8TRDprint6FecharEv",
                             "_ZN2kf9textprint8TRDprint5SetupEv", "_ZN2kf9textprint8TRDprint10NovapaginaEv"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(dlsym(lib, name), nullptr);
    }
    // The free function RenderEpson of the same namespace has to stay hidden. Carry a change of
    // its signature into this string, because a name that exists nowhere gives null as well.
    EXPECT_EQ(dlsym(lib, "_ZN2kf9textprint11RenderEpsonERKSt6vectorINS0_11PrintedPageESaIS2_EERKNS0_12PageSettingsE"),
              nullptr);
    EXPECT_EQ(dlclose(lib), 0);
}

// Hosts build the return form's edit, label and button through the library's own constructors and
// destructors, which reach the bases that stay inside.
TEST(Exports, TheReturnFormsControlsAreBuiltByTheLibrary) {
    void *lib = dlopen(kLibrary.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    // C1 and D1 mark the complete-object constructor and destructor, the ones called when code
    // creates or destroys the control itself. The constructors take a kf::ui::Component pointer.
    for (const char *name :
         {"_ZN2kf2ui5TEditC1EPNS0_9ComponentE", "_ZN2kf2ui5TEditD1Ev", "_ZN2kf2ui6TLabelC1EPNS0_9ComponentE",
          "_ZN2kf2ui6TLabelD1Ev", "_ZN2kf2ui7TButtonC1EPNS0_9ComponentE", "_ZN2kf2ui7TButtonD1Ev"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(dlsym(lib, name), nullptr);
    }
    // D2 is the base-object destructor, which a derived class's destructor calls for its base
    // part.
    EXPECT_EQ(dlsym(lib, "_ZN2kf2ui10WinControlD2Ev"), nullptr);
    EXPECT_EQ(dlclose(lib), 0);
}

TEST(Exports, DynamicSymbolsHoldNoInternals) {
    QProcess nm;
    // -D reads the dynamic table, which the loader uses, -C demangles so that the pattern can be
    // written in C++ names, and --defined-only leaves out what the library imports.
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("-C"), QStringLiteral("--defined-only"), kLibrary});
    // False also when nm can't be started, not just after the 60 seconds.
    ASSERT_TRUE(nm.waitForFinished(60000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An empty listing would let the leak check below pass without having looked at a symbol.
    ASSERT_FALSE(lines.isEmpty());
    // Allowed: the entry points and the classes a host object's members or a caught exception need.
    const QRegularExpression allowed(
        QStringLiteral("^(DBSync|LibExit|ex_\\w+|kovrafin_SetDialogService|kovrafin_SetModalDriver|kovrafin_SetClock|"
                       "(typeinfo for |typeinfo name for |vtable for )?"
                       "kf::(rtl::(Exception|EAbort|EConvertError|EDatabaseError|EInOutError|Abort)|"
                       "db::(Query|DataSet|Field|Param|Params|StringList)|foundation::(TCheckCPF|TCheckCGC|TExtenso)|"
                       "textprint::TRDprint|"
                       "ui::(TButton|TEdit|TCustomEdit|TLabel|DialogService)|remittance::TOpenDialog)\\b.*)$"));
    QStringList leaked;
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() < 3) continue;
        // A line reads address, type letter, name. The name is taken from the third field to the
        // end because demangled names hold spaces: "vtable for kf::ui::TEdit" would otherwise
        // shrink to "vtable".
        const QString symbol = line.section(QLatin1Char(' '), 2);
        // Linker and sanitizer bookkeeping, not ours.
        if (symbol.startsWith(QLatin1String("__")) || symbol.startsWith(QLatin1String("_init")) ||
            symbol.startsWith(QLatin1String("_fini")) || symbol == QLatin1String("_edata") ||
            symbol == QLatin1String("_end"))
            continue;
        // The word boundary after the class name admits its members, such as
        // kf::ui::TEdit::TEdit(kf::ui::Component*), but not a class whose name merely starts the
        // same way.
        if (!allowed.match(symbol).hasMatch()) leaked << symbol;
    }
    EXPECT_TRUE(leaked.isEmpty()) << leaked.mid(0, 30).join(QLatin1Char('\n')).toStdString();
}

} // namespace
