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

// A family that fits its values with a routine of its own, as the collection files do, and holds
// every field to its width: the routine trims, upper-cases (Latin letters only), cuts and fills.
struct Ajustada {
    using Contexto = Valores;
    static constexpr Comprimento comprimento = Comprimento::Exigido;
    static QString ajusta(const QString &valor, int tamanho, bool alinhaEsquerda, QChar preenche) {
        QString texto = valor.trimmed();
        for (QChar &c : texto)
            if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
        if (texto.size() > tamanho) texto = alinhaEsquerda ? texto.left(tamanho) : texto.right(tamanho);
        return alinhaEsquerda ? texto.leftJustified(tamanho, preenche) : texto.rightJustified(tamanho, preenche);
    }
};

} // namespace kf::layout::testing
