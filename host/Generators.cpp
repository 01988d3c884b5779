/*
 * Maps a paying bank and layout to the library entry point that writes its remittance file, by a
 * first-match search of one fixed table.
 */
#include "Generators.h"

namespace kf::hostapp {

namespace {

const Generator kGenerators[] = {
    {237, "CNAB 500", "ex_gera_pagamento_eletronico_bradesco", ".REM"},
    {422, "CNAB 400", "ex_gera_pagamento_eletronico_safra", ".REM"},
    {745, nullptr, "ex_gera_pagamento_eletronico_citibank", ".REM"},
    {409, nullptr, "ex_gera_pagamento_eletronico_unibanco", ".REM"},
    {341, "CNAB 240", "ex_gera_pagamento_eletronico_itau", ".REM"},
    {33, "CNAB 240", "ex_gera_pagamento_eletronico_santander", ".TXT"},
    {1, nullptr, "ex_gera_pagamento_eletronico_brasil", ".REM"},
    {356, nullptr, "ex_gera_pagamento_eletronico_real", ".REM"},
    {399, nullptr, "ex_gera_pagamento_eletronico_hsbc", ".REM"},
    {237, "CNAB 240", "ex_gera_pagamento_eletronico_bradescocnab240", ".REM"},
    {0, "CNAB 240", "ex_gera_pagamento_eletronico_cnab240", ".REM"},
};

} // namespace

std::span<const Generator> Generators() { return kGenerators; }

// Bank 237 with "CNAB 240" fails the first row on layout and stops at its own later row; the bank
// 0 row must stay last or it would win there. Null means no row fits.
const Generator *GeneratorOf(qint64 bank, const QString &layout) {
    for (const Generator &g : kGenerators)
        if ((g.bank == bank || g.bank == 0) && (!g.layout || layout == QLatin1String(g.layout))) return &g;
    return nullptr;
}

} // namespace kf::hostapp
