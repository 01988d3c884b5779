#pragma once
// Valid boleto codes for the modality tests, built by the boleto engine: the bar code and the
// typeable line (dots and blanks taken out) of one title, for any bank.

#include "tests/boleto/PreencherTituloPadrao.h"
#include "boleto/vxCobranca.h"
#include "boleto/vxCobrancaPlugin.h"
#include "platform/rtl/DateTime.h"

#include <QString>

namespace kf::modality::testing {

struct CodigoDoMotor {
    QString codigo, linha;
};

// Due 01/03/2025 (factor 1007), 123,45, nosso número 12345, carteira 09, agency 1234-5, account 67890-1.
inline CodigoDoMotor codigoDoMotor(const char *banco) {
    using namespace kf::boleto;
    static const bool registrados = (RegisterBancos(), true);
    (void)registrados;
    TvxTitulo t;
    PreencherTituloPadrao(t, QLatin1String(banco));
    const auto cb = t.CodigoBarra();
    QString linha = cb->LinhaDigitavel();
    linha.remove(u'.').remove(u' ');
    return {cb->Codigo, linha};
}

} // namespace kf::modality::testing
