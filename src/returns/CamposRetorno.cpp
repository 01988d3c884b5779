#include "returns/CamposRetorno.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/TextFile.h"

#include <algorithm>
#include <limits>

namespace kf::returns {

namespace {

int doisDigitos(const char *p) { return (p[0] - '0') * 10 + (p[1] - '0'); }

bool soDigitos(QByteArrayView campo) {
    return std::all_of(campo.begin(), campo.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// ASCII is the same byte in both code pages; above it, the text decides.
bool Igual(QByteArrayView campo, const char *valor) {
    const QByteArrayView v(valor);
    if (campo.size() != v.size()) return false;
    // One pass telling both whether the bytes are the same and whether they are all ASCII.
    uchar altos = 0, diferentes = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const uchar a = uchar(campo[i]), b = uchar(v[i]);
        altos |= a | b;
        diferentes |= a ^ b;
    }
    if (altos < 0x80) return diferentes == 0;
    return rtl::DecodeAnsi(campo) == QLatin1String(valor);
}

bool SoDigitos(QByteArrayView campo, quint64 &valor) {
    const char *p = campo.data(), *const fim = p + campo.size();
    if (p == fim) return false;
    while (p < fim - 1 && *p == '0') ++p;
    if (fim - p > 19) return false; // too long for the integer, or not digits alone
    quint64 v = 0;
    for (; p < fim; ++p) {
        const unsigned d = unsigned(uchar(*p)) - unsigned('0');
        if (d > 9) return false;
        v = v * 10 + d;
    }
    valor = v;
    return true;
}

bool SoDigitos(QStringView texto, quint64 &valor) {
    if (texto.size() > 64) return false;
    char bytes[64];
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i].unicode() > 0x7F) return false;
        bytes[i] = char(texto[i].unicode());
    }
    return SoDigitos(QByteArrayView(bytes, texto.size()), valor);
}

// Up to 19 digits fit the integer exactly, and its conversion rounds as the text's conversion does.
double Numero(QByteArrayView campo) {
    quint64 v = 0;
    if (SoDigitos(campo, v)) return double(v);
    return rtl::StrToFloat(rtl::DecodeAnsi(campo));
}

bool TentaNumero(QByteArrayView campo, double &valor) {
    quint64 v = 0;
    if (SoDigitos(campo, v)) {
        valor = double(v);
        return true;
    }
    return rtl::TryStrToFloat(rtl::DecodeAnsi(campo), valor);
}

int Inteiro(QByteArrayView campo) {
    quint64 v = 0;
    if (SoDigitos(campo, v) && v <= quint64(std::numeric_limits<int>::max())) return int(v);
    return rtl::StrToInt(rtl::DecodeAnsi(campo));
}

// The digits joined are an integer the double holds exactly, and so is the power of ten: their
// quotient rounds as the text's conversion does.
double NumeroComDecimais(QByteArrayView inteiros, QByteArrayView decimais) {
    const QChar separador = rtl::formatSettings().DecimalSeparator;
    quint64 i = 0, d = 0;
    if ((separador == QLatin1Char(',') || separador == QLatin1Char('.')) && inteiros.size() + decimais.size() <= 15 &&
        SoDigitos(inteiros, i) && SoDigitos(decimais, d)) {
        double potencia = 1;
        for (qsizetype k = 0; k < decimais.size(); ++k) potencia *= 10;
        return double(i * quint64(potencia) + d) / potencia;
    }
    return rtl::StrToFloat(rtl::DecodeAnsi(inteiros) + separador + rtl::DecodeAnsi(decimais));
}

QString ComBarras(FormatoData formato, const QString &d) {
    const QChar barra = QLatin1Char('/');
    switch (formato) {
    case FormatoData::DDMMAAAA: return d.mid(0, 2) + barra + d.mid(2, 2) + barra + d.mid(4, 4);
    case FormatoData::AAAAMMDD: return d.mid(6, 2) + barra + d.mid(4, 2) + barra + d.mid(0, 4);
    case FormatoData::DDMMAA: return d.mid(0, 2) + barra + d.mid(2, 2) + barra + d.mid(4, 2);
    case FormatoData::AAMMDD: return d.mid(4, 2) + barra + d.mid(2, 2) + barra + d.mid(0, 2);
    case FormatoData::DDMMAA20: return d.mid(0, 2) + barra + d.mid(2, 2) + barra + QLatin1String("20") + d.mid(4, 2);
    }
    return d;
}

// A field of digits alone in a format with the four-digit year is day, month and year as they stand;
// the two-digit years take the century from the clock, the text's way.
bool TentaData(FormatoData formato, QByteArrayView campo, rtl::TDateTime &data) {
    if (rtl::formatSettings().DateSeparator == QLatin1Char('/') && soDigitos(campo)) {
        const char *p = campo.data();
        switch (formato) {
        case FormatoData::DDMMAAAA:
            if (campo.size() == 8)
                return rtl::TryEncodeDate(doisDigitos(p + 4) * 100 + doisDigitos(p + 6), doisDigitos(p + 2),
                                          doisDigitos(p), data);
            break;
        case FormatoData::AAAAMMDD:
            if (campo.size() == 8)
                return rtl::TryEncodeDate(doisDigitos(p) * 100 + doisDigitos(p + 2), doisDigitos(p + 4),
                                          doisDigitos(p + 6), data);
            break;
        case FormatoData::DDMMAA20:
            if (campo.size() == 6)
                return rtl::TryEncodeDate(2000 + doisDigitos(p + 4), doisDigitos(p + 2), doisDigitos(p), data);
            break;
        case FormatoData::DDMMAA:
        case FormatoData::AAMMDD: break;
        }
    }
    return rtl::TryStrToDate(ComBarras(formato, rtl::DecodeAnsi(campo)), data);
}

rtl::TDateTime Data(FormatoData formato, QByteArrayView campo) {
    rtl::TDateTime data = 0;
    if (TentaData(formato, campo, data)) return data;
    return rtl::StrToDate(ComBarras(formato, rtl::DecodeAnsi(campo)));
}

} // namespace kf::returns
