#pragma once
// A small family for the layer's own tests: its sources read a map of names to texts, its targets
// are the names a read field fills, and its accent rule knows three letters.

#include "platform/layout/Registro.h"

#include <QMap>
#include <QString>

namespace kf::layout::testing {

using Valores = QMap<QString, QString>;

struct Teste {
    using Contexto = Valores;
    using Alvo = std::string_view;
    static constexpr Comprimento comprimento = Comprimento::Conferido;
    static QChar semAcento(QChar c) {
        if (c == QChar(u'ã') || c == QChar(u'á')) return QLatin1Char('a');
        if (c == QChar(u'Ç')) return QLatin1Char('C');
        return c;
    }
};

// The same rows, written only and without an accent rule.
struct SoEscrita {
    using Contexto = Valores;
    static constexpr Comprimento comprimento = Comprimento::Exato;
};

} // namespace kf::layout::testing
