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

// Caixa's CNAB 240 return header in the bank's current layout: zeros at 33-52, agency 01234-5, the
// 6-digit beneficiary code at 59-64, a return (2) of layout version 101.
inline Linha headerRetornoCaixa240() {
    return Linha(240)
        .at(1, "10400000")
        .at(18, "2")
        .at(19, "12345678000195")
        .at(33, zeros(20))
        .at(53, "01234")
        .at(58, "5")
        .at(59, "654321")
        .at(65, zeros(8))
        .at(73, "CEDENTE LTDA")
        .at(143, "2")
        .at(164, "101");
}

} // namespace kf::boleto::testes
