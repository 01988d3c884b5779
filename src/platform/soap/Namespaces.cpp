/*
 * Builds data-contract namespaces by appending a path to the shared base; the customer form then
 * adds ".Cliente".
 */
#include "platform/soap/Namespaces.h"

namespace kf::soap {

QString ContractNamespace(const char *path) { return QLatin1StringView(kDataContractBase) + QString::fromUtf8(path); }

QString CustomerNamespace(const char *path) {
    return ContractNamespace(path) + u'.' + QLatin1StringView(kCustomerSegment);
}

} // namespace kf::soap
