#pragma once
// The rules of the modality editor's bar codes, without widgets and without the database: a boleto's
// typeable line turned into its bar code, the check of a boleto edit's text, the split of a boleto
// code by the bank's field layout, and the collection bar code of bills and tributes (its value, due
// date and four blocks of the typeable line, each with its own check digit).
// The form's handlers read their controls, call these and write the row.

// platform
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace kf::modality {

// The 44-character bar code of a 47-digit typeable line: its characters 1 to 3, 4, 33, 34 to 47,
// 5 to 9, 11 to 20 and 22 to 31. Nothing is checked; a shorter line gives a shorter code.
QString ConverteLinhaDigitavel(const QString &Linha);

// Which text a boleto edit holds: the item of its layout group.
enum class TipoLeiauteCodBar : int { CodigoBarra = 0, LinhaDigitavel = 1 };

// The check a boleto edit's text gets on leaving it: the message that refuses it, or none. A
// character that is not a digit fails the check digit. A typeable line whose field digits pass is
// refused with the bar code's message when the bar code it converts to fails its general digit.
std::optional<QString> VerificaCodigoBoleto(const QString &Texto, TipoLeiauteCodBar Tipo);

// A field of a bar-code type's layout, in ORDEM order: the modality column it fills, its 1-based
// position and length in the code, and whether the column holds a number.
struct CampoLeiauteCodBar {
    QString NomeCampo;
    int Posicao = 0;
    int Tamanho = 0;
    bool Numerico = false;
};

// The last position the layout reaches (0 without fields).
int PosicaoMaxima(std::span<const CampoLeiauteCodBar> Campos);

// The message that refuses a code shorter than the layout reaches, or none.
std::optional<QString> VerificaTamanhoLeiaute(const QString &Texto, std::span<const CampoLeiauteCodBar> Campos);

// What each column of the layout receives from the code, once per column in the order it first
// appears; the columns start empty, a column named twice joins its slices in ORDEM order.
// VALOR_DOCUMENTO's first slice holds cents and gives reais; a number column receives a number, any
// other a text. A slice that is no number where a number goes raises EConvertError.
std::vector<std::pair<QString, QVariant>> DivideCodigoBoleto(const QString &Texto,
                                                             std::span<const CampoLeiauteCodBar> Campos);

// A bills-and-tributes bar code split.
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1, linhaDigitavelBloco2, linhaDigitavelBloco3, linhaDigitavelBloco4;
    rtl::TDateTime DataVencimento = 0; // 0: none
    double Valor = 0;
};

// Splits and checks Texto into Resultado; the message that refuses it, or none. A due date before
// Emissao (the title's emission date) is none. A text with a character that is not a digit, or
// without its check digit, fails the check digit.
std::optional<QString> DecompoeCodBarFEBRABAN(const QString &Texto, rtl::TDateTime Emissao, TCodBarFEBRABAN &Resultado);

// True when Texto has 44 characters and a due date not before Emissao.
bool CodBarPossuiVencimento(const QString &Texto, rtl::TDateTime Emissao);

// The modulus of the blocks' check digits: 10 for the value identifiers 6 and 7, 11 otherwise.
int ModuloContasTributos(QChar IdentificadorValor);

// Why a block of the typeable line is refused.
enum class RecusaBloco : std::uint8_t {
    Nenhuma,
    Tamanho,     // not 12 characters
    Bloco1Vazio, // block 1 is still short
    Digito,      // its twelfth character is not its check digit (or a character is no digit)
};

// The check of a block just left, Bloco1 being the first block as it stands. Call it for a block
// that is not empty.
RecusaBloco VerificaBloco(const QString &Bloco, const QString &Bloco1);

// The message of a refusal, empty for Nenhuma.
QString MensagemRecusaBloco(RecusaBloco Recusa);

// The 44-digit bar code of four blocks that together have 48 characters (each block without its
// check digit); empty otherwise.
QString CodigoDosBlocos(const QString &Bloco1, const QString &Bloco2, const QString &Bloco3, const QString &Bloco4);

} // namespace kf::modality
