/*
 * Turns the list's filters into the names of the SQL blocks one opening needs. BlocosLigados adds
 * the restriction blocks first, then either the key block or the blocks of the matching status
 * row, and the searched field's block last. BlocosTituloPagar gives the full set of names, so a
 * name produced here must also appear there to be switched off again.
 */
#include "payables/titles/U_Titulo_Pagar_Blocos.h"

namespace kf::payables {

namespace {

// The status blocks by the three check boxes (Abertos, Liquidados, Vencidos).
struct LinhaStatus {
    bool aberto, liquidado, vencido;
    const char *blocos; // comma-separated; empty: every title
};

// The eight rows cover each combination of the three flags once, so exactly one row matches.
const LinhaStatus kMatrizStatus[] = {
    {true, false, false, "CRITERIO-A,CRITERIO-B"},
    {true, true, false, "CRITERIO-F"},
    {true, false, true, "CRITERIO-A"},
    {false, true, false, "CRITERIO-D"},
    {false, true, true, "CRITERIO-C"},
    {false, false, true, "CRITERIO-A,CRITERIO-C"},
    {true, true, true, ""},
    {false, false, false, ""},
};

// Anything but an uppercase S, an empty string included, counts as unmarked.
bool marcado(const QString &valor) { return valor == QLatin1String("S"); }

} // namespace

const QStringList &BlocosTituloPagar() {
    static const QStringList blocos = [] {
        QStringList b;
        for (int n = 0; n <= 13; ++n) b << BlocoDoCampo(n);
        b << QStringLiteral("CRITERIO-A") << QStringLiteral("CRITERIO-B") << QStringLiteral("CRITERIO-C")
          << QStringLiteral("CRITERIO-D") << QStringLiteral("CRITERIO-E") << QStringLiteral("CRITERIO-U")
          << QStringLiteral("CRITERIO-U2") << QStringLiteral("CRITERIO-R") << QStringLiteral("CRITERIO-F");
        return b;
    }();
    return blocos;
}

// Pads to two digits: 7 gives CRITERIO-07 and 13 gives CRITERIO-13.
QString BlocoDoCampo(int campo) { return QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0')); }

QStringList BlocosLigados(const EntradaBlocos &e) {
    QStringList on;
    if (e.somenteTitulosProprios) on << QStringLiteral("CRITERIO-U");
    on << QStringLiteral("CRITERIO-U2");
    if (e.empresa != 0) on << QStringLiteral("CRITERIO-E");
    if (e.retornoPagfor == 1) on << QStringLiteral("CRITERIO-R");
    if (e.chave != 0) {
        // A key replaces the status filter, so the title is found whether open or settled.
        on << BlocoDoCampo(1);
    } else {
        // S, N, N adds CRITERIO-A and CRITERIO-B; S, S, S adds nothing, because SkipEmptyParts
        // drops the empty name.
        for (const LinhaStatus &l : kMatrizStatus)
            if (l.aberto == marcado(e.aberto) && l.liquidado == marcado(e.liquidado) && l.vencido == marcado(e.vencido))
                on << QString::fromLatin1(l.blocos).split(u',', Qt::SkipEmptyParts);
    }
    if (e.campoPesquisa >= 0) {
        const QString bloco = BlocoDoCampo(e.campoPesquisa);
        // With a key set, a search on field 1 would otherwise list CRITERIO-01 twice.
        if (!on.contains(bloco)) on << bloco;
    }
    return on;
}

} // namespace kf::payables
