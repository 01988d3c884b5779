#pragma once
// The look-up server's postal-code port client: the unit's registration with the SOAP registries.

namespace kf::soap {
class TRemotableTypeRegistry;
class TInvokableClassRegistry;
} // namespace kf::soap

namespace kf::soap::cep {

// Registers the unit with the registries given, in the unit's order. A second run adds nothing.
void RegisterWS_CEP(TRemotableTypeRegistry &types, TInvokableClassRegistry &interfaces);
// The unit's initialisation, once per load, into the process-wide registries; entering it again
// registers nothing. Nothing is unregistered at unload.
void InitializeWS_CEP();

} // namespace kf::soap::cep
