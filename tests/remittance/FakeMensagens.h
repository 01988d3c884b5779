#pragma once
// Records every message a remittance run shows.

#include "remittance/engine/Mensagens.h"

#include <QStringList>

namespace kf::remittance::testing {

class FakeMensagens : public Mensagens {
public:
    void Mostra(TipoMensagem tipo, const QString &texto) override {
        tipos.append(tipo);
        textos.append(texto);
    }
    QList<TipoMensagem> tipos;
    QStringList textos;
};

} // namespace kf::remittance::testing
