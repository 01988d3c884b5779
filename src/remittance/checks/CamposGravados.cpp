/*
 * Words the messages for a field value that is too long or not numeric, and offers the tests that
 * pick out agency and account fields by name and check for digits. The message builders test
 * nothing themselves.
 */
#include "remittance/checks/CamposGravados.h"

#include <algorithm>

namespace kf::remittance {

namespace {

QString texto(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace

QString CampoNaoCabe(std::string_view campo, const QString &valor, int tamanho, std::string_view registro) {
    return QStringLiteral("O campo \"") + texto(campo) + QStringLiteral("\" (") + valor +
           QStringLiteral(") não cabe nas ") + QString::number(tamanho) + QStringLiteral(" posições do ") +
           texto(registro) + QStringLiteral("!");
}

QString CampoSoNumeros(std::string_view campo, const QString &valor, std::string_view registro) {
    return QStringLiteral("O campo \"") + texto(campo) + QStringLiteral("\" (") + valor + QStringLiteral(") do ") +
           texto(registro) + QStringLiteral(" deve conter somente números!");
}

// The prefixes are ruled out first, so DigitoConta is refused although it contains Conta. Matching
// is case-sensitive.
bool CampoAgenciaOuConta(std::string_view nome) {
    if (nome.starts_with("Digito") || nome.starts_with("Tipo") || nome.starts_with("Nome")) return false;
    return nome.find("Agencia") != std::string_view::npos || nome.find("Conta") != std::string_view::npos;
}

// Empty text passes, since all_of holds over no characters. The explicit range refuses digits of
// other scripts, which QChar::isDigit would accept.
bool SoDigitos(const QString &valor) {
    return std::all_of(valor.cbegin(), valor.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace kf::remittance
