#pragma once
// A bank's record tables checked field by field: the field that starts at a layout position, its
// width, its rule and its literal, as the layout gives them.

#include "remittance/tables/RegistrosRemessa.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

namespace kf::remittance::testing {

struct CampoEsperado {
    const char *name;
    const Registro &registro;
    int inicio;
    int tamanho;
    Regra regra;
    std::string_view literal;
};

inline void VerificaCampos(std::initializer_list<CampoEsperado> casos) {
    for (const CampoEsperado &c : casos) {
        SCOPED_TRACE(c.name);
        const Campo *campo = nullptr;
        for (const Campo &x : c.registro.campos)
            if (x.inicio == c.inicio) campo = &x;
        ASSERT_NE(campo, nullptr) << "no field starts at " << c.inicio;
        EXPECT_EQ(campo->tamanho, c.tamanho);
        EXPECT_EQ(campo->regra, c.regra);
        EXPECT_EQ(campo->literal, c.literal);
    }
}

} // namespace kf::remittance::testing
