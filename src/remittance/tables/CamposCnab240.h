#pragma once
// The row makers of the CNAB 240 record tables and the sources every bank variant reads, for the
// files that hold the reference tables and the banks' overrides. The makers are the layer's
// (platform/layout/Linhas.h): N zero-filled, A space-filled, K constant, B blank; T1 and T2 the two
// text rules; CA text the source pads itself (a field whose form depends on the item).

// platform
#include "platform/layout/Linhas.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/engine/MotorCnab240.h"
#include "remittance/tables/RegistrosRemessa.h"

#include <algorithm>
#include <array>

namespace kf::remittance::cnab240::campos {

using namespace Qt::Literals::StringLiterals;
using C = ContextoRegistro;

// The layer's row makers (platform/layout/Linhas.h).
KF_LINHAS(FamiliaCnab240)

// SomenteNumeros(texto).left(n) in one pass: a text of digits alone, no longer than n, is itself.
inline QString digitos(const QString &texto, int n) {
    if (n <= 0) return foundation::SomenteNumeros(texto).left(n);
    qsizetype total = 0;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9') ++total;
    if (total == 0) return {};
    if (total == texto.size() && total <= n) return texto;
    QString lidos(std::min<qsizetype>(total, n), Qt::Uninitialized);
    QChar *destino = lidos.data();
    qsizetype i = 0;
    for (const QChar c : texto) {
        if (i == lidos.size()) break;
        if (c >= u'0' && c <= u'9') destino[i++] = c;
    }
    return lidos;
}
// A character as a text of its own: a plain ASCII one over the program's own characters, not
// allocated (a record writes an account's check digits for every item).
inline QString umCaractere(QChar c) {
    static constexpr auto kAscii = [] {
        std::array<char16_t, 128> ascii{};
        for (std::size_t i = 0; i < ascii.size(); ++i) ascii[i] = char16_t(i);
        return ascii;
    }();
    if (c.unicode() >= kAscii.size()) return QString(c);
    return QString::fromRawData(reinterpret_cast<const QChar *>(&kAscii[c.unicode()]), 1);
}
// rtl::Trim(texto).mid(i, 1), without the trimmed copy: the i-th character of the text without the
// blanks and control characters at its ends, or the empty text.
inline QString caractereAparado(const QString &texto, qsizetype i) {
    qsizetype de = 0, ate = texto.size();
    while (ate > de && texto[ate - 1].unicode() <= u' ') --ate;
    while (de < ate && texto[de].unicode() <= u' ') ++de;
    return i >= 0 && de + i < ate ? umCaractere(texto[de + i]) : QString();
}
// Numero8(texto).left(8): the digits without their leading zeros, the first 8 of them, zero-filled
// on the left to 8; its characters de to de + n - 1 (segment B writes the first 5 and the last 3), in
// one string.
inline QString cep8(const QString &texto, qsizetype de = 0, qsizetype n = 8) {
    char16_t lidos[8];
    qsizetype total = 0;
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9' || (total == 0 && c == u'0')) continue;
        if (total < 8) lidos[total] = c.unicode();
        ++total;
    }
    const qsizetype usados = std::min<qsizetype>(total, 8);
    char16_t cep[8];
    for (qsizetype i = 0; i < 8; ++i) cep[i] = i < 8 - usados ? u'0' : lidos[i - (8 - usados)];
    de = std::clamp<qsizetype>(de, 0, 8);
    return QString(reinterpret_cast<const QChar *>(cep + de), std::clamp<qsizetype>(n, 0, 8 - de));
}
// Counters are whole numbers.
inline QString contador(double valor) { return QString::number(qint64(valor)); }
inline QString numeroLote(const C &c) { return c.lote.text(u"numero_lote"_s); }
inline double sequencia(const C &c) { return c.contadores.sequenciaItem; }
inline QString dataPagamento(const C &c) { return Data(c.pagamento, u"data_pagamento"_s); }
inline QString modalidadeLote(const C &c) { return c.lote.text(u"modalidade_pagamento"_s); }
// The item's own reference, without the tipo prefix.
inline QString sequencialItem(const C &c) { return c.item.text(u"sequencial_item_pagamento"_s); }

// Item and tribute sources the Banco do Brasil family shares.
inline QString ValorItem(const C &c) { return Centavos(c.valores.valor); } // the item amount
inline QString Acrescimos(const C &c) { return Centavos(c.valores.acrescimos); }
inline QString Descontos(const C &c) { return Centavos(c.valores.descontos); }
inline QString Vencimento(const C &c) { return Data(c.item, u"data_vencimento_sem_formato"_s); }
inline QString Receita(const C &c) { return c.item.text(u"codigo_receita_tributo"_s).left(6); }
inline QString TipoContribuinte(const C &c) { return c.item.text(u"tipo_contribuinte"_s).left(2); }
inline QString IdContribuinte(const C &c) { return digitos(c.item.text(u"id_contribuinte"_s), 14); }
inline QString Tributo(const C &c) { return c.lote.text(u"modalidade_pagamento"_s).left(2); }
inline QString Multa(const C &c) { return Centavos(c.item.number(u"MULTA"_s)); }
inline QString Mora(const C &c) { return Centavos(c.item.number(u"VALOR_MORA"_s)); }

} // namespace kf::remittance::cnab240::campos
