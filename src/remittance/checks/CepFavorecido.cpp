#include "remittance/checks/CepFavorecido.h"

// foundation
#include "foundation/RotinasTexto.h"

namespace kf::remittance {

void RecusaCepFavorecido(const ItemRow &item, const std::function<void(const QString &)> &registra) {
    const QString cep = item.text(QStringLiteral("CEP_FORNECEDOR"));
    bool valido = true;
    for (const QChar c : cep)
        if ((c < u'0' || c > u'9') && !c.isPunct() && !c.isSpace()) valido = false;
    // The layouts write the digits as a number: leading zeros are the padding's.
    if (valido && foundation::Numero8(cep).size() <= 8) return;
    registra(QStringLiteral("O CEP \"") + cep + QStringLiteral("\" do favorecido é inválido!"));
}

} // namespace kf::remittance
