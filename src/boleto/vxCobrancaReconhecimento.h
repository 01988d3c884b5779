#pragma once
// The first line of a collection return as the batch reads it before it knows the bank: where every
// bank's CNAB 240 file header and CNAB 400 header carry the file's kind and the bank's code. The batch
// picks the layout by the line's width, checks the kind and hands the file to the bank's plug-in.
// Internal to the engine.

// this subsystem
#include "boleto/RegistrosCobranca.h"

namespace kf::boleto::banco::reconhecimento {

using enum AlvoCobranca;

// CNAB 240: the bank's code, and the file's code at 143 ("2" a return).
inline constexpr CampoCobranca kCamposHeaderArquivo240[] = {
    Le("CodigoBanco", 1, 3, Banco),
    Passa("LoteAteBrancos", 4, 139),
    Le("CodigoRemessaRetorno", 143, 1, CodigoArquivo),
    Passa("DataGeracaoAteBrancos", 144, 97),
};
inline constexpr RegistroCobranca kHeaderArquivo240{"Cobrança CNAB 240 header de retorno (reconhecimento)", 240,
                                                    kCamposHeaderArquivo240};

// CNAB 400: type, operation, "RETORNO", service and "COBRANCA" as one text of 19 columns, and the
// bank's code at 77.
inline constexpr CampoCobranca kCamposHeader400[] = {
    Le("IdentificacaoRetorno", 1, 19, Identificacao),
    Passa("LiteralServicoAteNomeEmpresa", 20, 57),
    Le("CodigoBanco", 77, 3, Banco),
    Passa("NomeBancoAteSequencial", 80, 321),
};
inline constexpr RegistroCobranca kHeader400{"Cobrança CNAB 400 header de retorno (reconhecimento)", 400,
                                             kCamposHeader400};

// The text of the field of registro that fills alvo, cut out of the first line.
inline QString Le(const RegistroCobranca &registro, const QString &linha, AlvoCobranca alvo) {
    return layout::Corta(QStringView(linha), CampoDe(registro, alvo)).toString();
}

} // namespace kf::boleto::banco::reconhecimento
