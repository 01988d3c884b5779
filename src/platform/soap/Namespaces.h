#pragma once
// The namespace roots the service clients share. The services give their paths; the hosts are ours
// to fix, once, for every client: those the service framework uses when a service names none.

#include <QString>

namespace kf::soap {

// The data-contract namespace base, ending in "/2004/07/".
inline constexpr char kDataContractBase[] = "http://schemas.datacontract.org/2004/07/";
// The serialization arrays namespace (texts, integers and variants).
inline constexpr char kSerializationArrays[] = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
// The message namespace of streamed bodies: the path "Message" under the serialization arrays' host.
inline constexpr char kMessageNamespace[] = "http://schemas.microsoft.com/Message";
// The default namespace of a port, a host and the path "/".
inline constexpr char kDefaultNamespace[] = "http://tempuri.org/";
// Outside services whose namespace is their own address; the services give the paths, the hosts are
// neutral ones of ours (names under the reserved ".example" domain).
// The trip-monitoring service: its address, path "/sivirafull/Service.asmx".
inline constexpr char kTripMonitoringNamespace[] = "http://sivirafull.example/sivirafull/Service.asmx";
// The meat-traceability service: its address, path "/".
inline constexpr char kTraceabilityNamespace[] = "http://traceability.example/";
// The freight-payment card service: a host alone.
inline constexpr char kCardServiceNamespace[] = "http://pamcard.example";
// The customer segment that ends one REST namespace path of the cargo-integration service.
inline constexpr char kCustomerSegment[] = "Cliente";

// The data-contract namespace of a dotted path ("Dominio.ObjetosDeValor.WebService.Carga").
QString ContractNamespace(const char *path);
// The data-contract namespace of a path followed by the customer segment.
QString CustomerNamespace(const char *path);

} // namespace kf::soap
