// CNAB 400 collection files of banks 341 and 653.

#include "boleto/vxCob341.h"

namespace kf::boleto {

bool TvxBancoCnab400Itau::GerarRemessa(TvxCobranca &, QStringList &) { return false; }
bool TvxBancoCnab400Itau::LerRetorno(TvxCobranca &, const QStringList &) { return false; }

} // namespace kf::boleto
