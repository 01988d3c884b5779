#include "remittance/checks/CepFavorecido.h"

namespace kf::remittance {

void RecusaCepFavorecido(const ItemRow &item, const std::function<void(const QString &)> &registra) {
    const QString cep = item.text(QStringLiteral("CEP_FORNECEDOR"));
    bool valido = true;
    // The layouts write the digits as a number (Numero8): leading zeros are the padding's, and the
    // digits after them are what must fit in 8.
    int digitos = 0;
    for (const QChar c : cep) {
        if (c >= u'0' && c <= u'9') {
            if (digitos || c != u'0') ++digitos;
        } else if (!c.isPunct() && !c.isSpace()) {
            valido = false;
        }
    }
    if (valido && digitos <= 8) return;
    registra(QStringLiteral("O CEP \"") + cep + QStringLiteral("\" do favorecido é inválido!"));
}

} // namespace kf::remittance
