#pragma once
// The fields of a return line as its bytes: cut, trimmed, compared and converted where they lie, with
// the results Campo, StrToFloat, StrToInt and TryStrToDate give for the decoded text (the same values,
// the same errors). A field of plain digits is read without a text; anything else goes the text's way.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "returns/LeitorRetorno.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>

namespace kf::returns {

// The bytes at 1-based positions, the part the line has; CampoBruto decodes them.
inline QByteArrayView BytesBrutos(const QByteArray &linha, Posicao posicao) {
    if (!posicao.existe() || posicao.primeira > linha.size()) return {};
    const qsizetype tamanho = std::min<qsizetype>(posicao.ultima, linha.size()) - (posicao.primeira - 1);
    if (tamanho <= 0) return {};
    return QByteArrayView(linha.constData() + (posicao.primeira - 1), tamanho);
}
// Without the bytes up to the blank at either end; Campo decodes them. The code page keeps every
// byte up to the blank as the same character, and every byte above it above it: trimming the bytes
// trims the text.
inline QByteArrayView Aparado(QByteArrayView campo) {
    const char *p = campo.data(), *fim = p + campo.size();
    while (p < fim && uchar(*p) <= ' ') ++p;
    while (fim > p && uchar(fim[-1]) <= ' ') --fim;
    return QByteArrayView(p, fim - p);
}
inline QByteArrayView Bytes(const QByteArray &linha, Posicao posicao) { return Aparado(BytesBrutos(linha, posicao)); }

// Whether the field's text is valor read as Latin-1, as Campo(...) == QLatin1String(valor) tells.
bool Igual(QByteArrayView campo, const char *valor);

// A field of ASCII digits and nothing else, up to 19 after its leading zeros, as its number; false for
// any other field.
bool SoDigitos(QByteArrayView campo, quint64 &valor);
// The same of a text.
bool SoDigitos(QStringView texto, quint64 &valor);

// StrToFloat, TryStrToFloat and StrToInt of the field's text.
double Numero(QByteArrayView campo);
bool TentaNumero(QByteArrayView campo, double &valor);
int Inteiro(QByteArrayView campo);
// StrToFloat of the whole part, the decimal separator and the decimals joined.
double NumeroComDecimais(QByteArrayView inteiros, QByteArrayView decimais);

// The field as day/month/year with the layout's date format: "25/03/2026" for 25032026 in DDMMAAAA.
QString ComBarras(FormatoData formato, const QString &campo);
// TryStrToDate and StrToDate of ComBarras of the field's text.
bool TentaData(FormatoData formato, QByteArrayView campo, rtl::TDateTime &data);
rtl::TDateTime Data(FormatoData formato, QByteArrayView campo);

} // namespace kf::returns
