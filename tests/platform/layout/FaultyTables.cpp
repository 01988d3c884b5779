// Records made from tables, one case a compilation (CompileChecks.cmake defines KF_CASE): a faulty
// table must not compile, the compiler naming why; the sound cases must compile, so that a command
// line that compiles nothing cannot pass for a refusal.

#include "boleto/RegistrosCobranca.h"
#include "platform/layout/Linhas.h"
#include "platform/layout/Registro.h"

namespace layer {

using namespace kf::layout;

struct Familia {
    static constexpr Comprimento comprimento = Comprimento::Exato;
};
KF_LINHAS(Familia)

#if KF_CASE == 1 // sound: a literal and blanks covering the record
constexpr Campo<Familia> kCampos[] = {K("A", 1, "12"), B("B", 3, 8)};
#elif KF_CASE == 2 // a gap at column 3
constexpr Campo<Familia> kCampos[] = {K("A", 1, "12"), B("B", 4, 7)};
#elif KF_CASE == 3 // B starts inside A
constexpr Campo<Familia> kCampos[] = {K("A", 1, "12"), B("B", 2, 9)};
#elif KF_CASE == 4 // the last field ends at column 7 of 10
constexpr Campo<Familia> kCampos[] = {K("A", 1, "12"), B("B", 3, 5)};
#elif KF_CASE == 5 // a literal of 2 in a field of 3
constexpr Campo<Familia> kCampos[] = {{"A", 1, 3, Tipo::Constante, Regra::Literal, "", "12"}, B("B", 4, 7)};
#elif KF_CASE == 6 // a field of no width
constexpr Campo<Familia> kCampos[] = {B("A", 1, 0), B("B", 1, 10)};
#endif

#if KF_CASE <= 6
[[maybe_unused]] constexpr Registro<Familia> kRegistro{"caso", 10, kCampos};
#endif

} // namespace layer

namespace cobranca {

using namespace kf::boleto::banco;

#if KF_CASE > 6
#if KF_CASE == 7 // sound: a written collection record, fitted
constexpr CampoCobranca kCampos[] = {K("A", 1, "12"), AF("B", 3, 8, "seu numero", KF_FONTE(c.titulo.SeuNumero))};
#elif KF_CASE == 8 // a plain zero-filled row in a written collection record, which would not fit its value
constexpr CampoCobranca kCampos[] = {K("A", 1, "12"), N("B", 3, 8, "seu numero", KF_FONTE(c.titulo.SeuNumero))};
#elif KF_CASE == 9 // a collection table both read and written
constexpr CampoCobranca kCampos[] = {Le("A", 1, 2, AlvoCobranca::Banco),
                                     CN("B", 3, 8, "seu numero", KF_FONTE(c.titulo.SeuNumero))};
#endif
[[maybe_unused]] constexpr RegistroCobranca kRegistro{"caso", 10, kCampos};
#endif

} // namespace cobranca
