#pragma once
// The title list's search: the fields the user searches by, the operators each offers, where the
// operator goes in the SQL text and how the searched text becomes the bound value.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <span>

namespace kf::db {
class Param;
}

namespace kf::payables {

enum class Conversao { Texto, Numero, Data };

struct CampoPesquisa {
    const char *item;      // ComboBox1's text
    const char *parametro; // the parameter the searched value goes into (the block is CRITERIO-nn, nn its position)
    Conversao conversao;
};

std::span<const CampoPesquisa> CamposPesquisa();

// ComboBox2's items for a field, as comma text: fields 1 and 6 to 9 offer only the comparisons.
QString OperadoresDoCampo(int campo);
QStringList ListaOperadores(int campo);

// How a searched value is cased before it is trimmed (RadioMaiuscula, RadioMinuscula, RadioIdentico).
enum class Caixa { Maiusculas, Minusculas, Identico };

// What goes into the SQL text in place of the block line's "=": "LIKE" for the three text operators,
// else the operator itself. The operator is always one of the nine items, chosen by its position in
// the field's list; a position outside it gives "=".
QString OperadorSQL(int campo, int itemOperador);
// The operator item at that position of the field's list ("=" outside it).
QString ItemOperador(int campo, int itemOperador);

// MontaOperadorPesquisa on a line list: every "=" of every line that contains the block name becomes
// the operator's SQL text.
QStringList MontaOperadorPesquisa(const QStringList &linhas, const QString &bloco, const QString &operadorSQL);

// The lines of every searchable block put back as they stand in the saved text (by order of
// appearance), so an operator put in at an earlier opening never stays behind.
QStringList RestauraLinhasPesquisa(const QStringList &linhas, const QStringList &salvas);

// The searched text cased, trimmed and wrapped in "%" by the operator.
QString ValorPesquisa(const QString &texto, Caixa caixa, const QString &itemOperador);

// Puts the value into the field's parameter: text as it is, numbers with the decimal settings, dates
// with the short date format; a value that does not convert raises EConvertError.
void AtribuiValorPesquisa(db::Param &parametro, Conversao conversao, const QString &valor);

} // namespace kf::payables
