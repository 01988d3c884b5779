#pragma once
// The registration functions of the bank plug-in units, one per bank. Internal to the engine.

namespace kf::boleto {

void RegistrarBanco707();
void RegistrarBanco237();
void RegistrarBanco001();
void RegistrarBanco004();
void RegistrarBanco275();
void RegistrarBanco356();
void RegistrarBanco033();
void RegistrarBanco341();
void RegistrarBanco453();
void RegistrarBanco422();
void RegistrarBanco399();
void RegistrarBanco479();
void RegistrarBanco409();
void RegistrarBanco347();
void RegistrarBanco653();
void RegistrarBanco745();
void RegistrarBanco748();
void RegistrarBanco756();
void RegistrarBanco104();
void RegistrarBanco246();
void RegistrarBanco212();
void RegistrarBanco643();
void RegistrarBanco224();
void RegistrarBanco021();
void RegistrarBanco604();
void RegistrarBanco329();
void RegistrarBanco457();
void RegistrarBanco094();
void RegistrarBanco274();

} // namespace kf::boleto
