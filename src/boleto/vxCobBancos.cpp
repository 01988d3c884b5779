// The bank plug-ins, registered in their fixed order.

#include "boleto/vxCobBancos.h"
#include "boleto/vxCobrancaPlugin.h"

namespace kf::boleto {

// A new bank needs its declaration in vxCobBancos.h, a definition in a unit and a call here;
// without the call this routine does not register it. Some units serve several banks (274 and 457
// share one table, as do 604, 643 and 224), yet each keeps its own place in this order.
void RegisterBancos() {
    RegistrarBanco707();
    RegistrarBanco237();
    RegistrarBanco001();
    RegistrarBanco004();
    RegistrarBanco275();
    RegistrarBanco356();
    RegistrarBanco033();
    RegistrarBanco341();
    RegistrarBanco453();
    RegistrarBanco422();
    RegistrarBanco399();
    RegistrarBanco479();
    RegistrarBanco409();
    RegistrarBanco347();
    RegistrarBanco653();
    RegistrarBanco745();
    RegistrarBanco748();
    RegistrarBanco756();
    RegistrarBanco104();
    RegistrarBanco246();
    RegistrarBanco212();
    RegistrarBanco643();
    RegistrarBanco224();
    RegistrarBanco021();
    RegistrarBanco604();
    RegistrarBanco329();
    RegistrarBanco457();
    RegistrarBanco094();
    RegistrarBanco274();
}

} // namespace kf::boleto
