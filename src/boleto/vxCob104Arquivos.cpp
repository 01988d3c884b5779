// CNAB 240 and CNAB 400 collection files of bank 104.

#include "boleto/vxCob104.h"

namespace kf::boleto {

bool TvxBanco104::GerarRemessa(TvxCobranca &, QStringList &) { return false; }
bool TvxBanco104::LerRetorno(TvxCobranca &, const QStringList &) { return false; }

} // namespace kf::boleto
