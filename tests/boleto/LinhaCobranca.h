#pragma once
// A collection file's line of the tests' own: blanks, with fields put at their 1-based positions.

#include <QString>

namespace kf::boleto::testes {

struct Linha {
    explicit Linha(int tamanho) : texto(tamanho, QLatin1Char(' ')) {}
    Linha &at(int pos, const QString &v) {
        texto.replace(pos - 1, v.size(), v);
        return *this;
    }
    operator QString() const { return texto; }
    QString texto;
};

inline QString zeros(int n) { return QString(n, QLatin1Char('0')); }

} // namespace kf::boleto::testes
