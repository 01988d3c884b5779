/*
 * Works on text and on the machine's name without touching the database: it replaces substrings,
 * switches marked SQL blocks on and off, calculates a bar-code digit and picks a station name.
 * AlternarMarcadoresTexto looks up each marked block and leaves the colons inside it to
 * TrocarTexto. Nothing is kept between calls, so the order of calls is free.
 */
#include "foundation/RotinasBancoDados.h"

#include "platform/rtl/Text.h"
#include "platform/ui/Application.h"

#include <QtGlobal>

namespace kf::foundation {

QString TrocarTexto(const QString &Texto, const QString &De, const QString &Para) {
    // An empty De matches at every position without moving the search forward, so the loop below
    // would never end.
    if (De.isEmpty()) return Texto;
    QString result;
    qsizetype from = 0;
    for (qsizetype at = Texto.indexOf(De, from); at >= 0; at = Texto.indexOf(De, from)) {
        result += QStringView(Texto).mid(from, at - from);
        result += Para;
        // The search goes on behind the match in the source text, so replacing ":" by "::" ends
        // normally: "a:b" gives "a::b".
        from = at + De.size();
    }
    result += QStringView(Texto).mid(from);
    return result;
}

QString AlternarMarcadoresTexto(const QString &Texto, const QStringList &Marcadores, bool Ativar) {
    QString text = Texto;
    for (const QString &nome : Marcadores) {
        const QString ativoAbre = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
        const QString ativoFecha = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
        const QString inativoAbre = QStringLiteral("/*") + nome + QStringLiteral("(R)");
        const QString inativoFecha = nome + QStringLiteral("(R)*/");
        const QString &abre = Ativar ? inativoAbre : ativoAbre;
        const QString &fecha = Ativar ? inativoFecha : ativoFecha;
        const QString &novoAbre = Ativar ? ativoAbre : inativoAbre;
        const QString &novoFecha = Ativar ? ativoFecha : inativoFecha;
        for (;;) {
            const qsizetype inicio = text.indexOf(abre);
            const qsizetype fim = text.indexOf(fecha);
            // A closing marker before the opening one is malformed: leave the text rather than loop.
            if (inicio < 0 || fim < 0 || fim < inicio + abre.size()) break;
            const qsizetype fimBloco = fim + fecha.size();
            QString bloco = text.mid(inicio, fimBloco - inicio);
            bloco = novoAbre + bloco.mid(abre.size(), bloco.size() - abre.size() - fecha.size()) + novoFecha;
            // Colons are doubled while a block is inactive, :emp becoming ::emp, and halved again
            // when it is activated.
            bloco = Ativar ? TrocarTexto(bloco, QStringLiteral("::"), QStringLiteral(":"))
                           : TrocarTexto(bloco, QStringLiteral(":"), QStringLiteral("::"));
            text = text.left(inicio) + bloco + text.mid(fimBloco);
        }
    }
    return text;
}

int DigitoCodigoBarras(const QString &Codigo) {
    const QString texto = rtl::Trim(Codigo).left(44);
    auto digito = [&texto](int posicao) {
        if (posicao > texto.size()) return 0;
        QChar c = texto[posicao - 1];
        return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : 0;
    };
    int soma = 0, peso = 2;
    // Weights run 2 to 9 from the right and start again at 2. Position 5 holds the check digit
    // itself, so it is left out and does not use up a weight.
    for (int i = 44; i >= 1; --i) {
        if (i == 5) continue;
        soma += digito(i) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 1. A
    // lone 1 in position 44 gives the sum 2 and the digit 9.
    return (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
}

QString NomeEstacao() {
    const QString cliente = qEnvironmentVariable("ClientName");
    const QString limpo = cliente.trimmed();
    // An unset variable reads as empty and so also leads to the computer name, which is cut to 15
    // characters.
    const bool usarComputador = limpo.isEmpty() || limpo == QLatin1String("Console") ||
                                limpo == QLatin1String("MS Sans Serif") || limpo.size() < 4 ||
                                cliente.contains(QLatin1Char('?')) || cliente.contains(QChar(0xFF));
    if (!usarComputador) return rtl::UpperCase(cliente);
    return rtl::UpperCase(ui::app().ComputerName().left(15));
}

bool TemPermissao(const QString &, const QString &) { return true; }

} // namespace kf::foundation
