#pragma once
// The trip-monitoring service client, its SOAP, HTTP GET and HTTP POST ports: the unit's registration
// with the SOAP registries.

namespace kf::soap {
class TRemotableTypeRegistry;
class TInvokableClassRegistry;
} // namespace kf::soap

namespace kf::soap::ravex {

// Registers the unit with the registries given, in the unit's order. A second run adds nothing.
void RegisterWSIntegracaoRavex(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces);
// The unit's initialisation, once per load, into the process-wide registries; entering it again
// registers nothing. Nothing is unregistered at unload.
void InitializeWSIntegracaoRavex();

} // namespace kf::soap::ravex
