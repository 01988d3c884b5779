#pragma once
// Which criteria blocks of the title list's SQL one opening switches on, from the list's parameters,
// the user's own-titles restriction and the search.

#include <QString>
#include <QStringList>

namespace kf::payables {

// Every block of the list SQL, in the order they are switched off before each opening.
const QStringList &BlocosTituloPagar();

struct EntradaBlocos {
    QString aberto = QStringLiteral("S"), liquidado = QStringLiteral("N"), vencido = QStringLiteral("N"); // 'S' or 'N'
    double chave = 0;
    double empresa = 0;
    double retornoPagfor = 0;
    bool somenteTitulosProprios = false;
    // The chosen search field's position, or -1 when the searched text is empty.
    int campoPesquisa = -1;
};

// The blocks to switch on, in the order the opening switches them.
QStringList BlocosLigados(const EntradaBlocos &entrada);

// "CRITERIO-" + the field's position in two digits.
QString BlocoDoCampo(int campo);

} // namespace kf::payables
