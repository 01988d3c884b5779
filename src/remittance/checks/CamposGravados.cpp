#include "remittance/checks/CamposGravados.h"

namespace kf::remittance {

namespace {

QString texto(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace

QString CampoNaoCabe(std::string_view campo, const QString &valor, int tamanho, std::string_view registro) {
    return QStringLiteral("O campo \"") + texto(campo) + QStringLiteral("\" (") + valor +
           QStringLiteral(") não cabe nas ") + QString::number(tamanho) + QStringLiteral(" posições do ") +
           texto(registro) + QStringLiteral("!");
}

} // namespace kf::remittance
