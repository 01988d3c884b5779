#pragma once
// Safra 400: header, one detail per payment item in one of three forms (credit to an account,
// cheque, boleto) and trailer, 400 characters each, each a table whose rows carry their sources.

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/engine/ItemRow.h"
#include "remittance/tables/RegistrosRemessa.h"
#include "remittance/tables/ValoresClassicos.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace kf::remittance::safra {

enum class Forma : std::uint8_t { Credito, Cheque, Boleto };

// What the rows read. The header reads the account and payment rows and hoje; a detail its item,
// worked out once before its rows read it; the trailer the run's sums.
struct Contexto {
    const ItemRow &item = LinhaVazia();
    const ItemRow &parametro = LinhaVazia();
    const ItemRow &pagamento = LinhaVazia();
    rtl::TDateTime hoje = 0;
    double registro = 0; // a detail's record counter, or the trailer's count of records
    classico::Valores valores{};
    QString modalidade{};
    Forma forma = Forma::Boleto;
    // The beneficiary named on the modality stands in for the supplier.
    bool favorecido = false;
    QString nome{}, pessoa{};
    QString agenciaEmpresa{};
    double bruto = 0;
    // The trailer's: the sum written and the boleto items' sums.
    double valorGravado = 0, acrescimosBoletos = 0, descontosBoletos = 0;
};

struct Familia : FamiliaRemessa {
    using Contexto = safra::Contexto;
};
using Campo = layout::Campo<Familia>;
using Registro = layout::Registro<Familia>;
// The layer's row makers (platform/layout/Linhas.h).
KF_LINHAS(Familia)

extern const Registro kHeader;
extern const Registro kDetalheCredito; // positions 143-394 of a "CC", "DOC" or "TED" item
extern const Registro kDetalheCheque;  // of a "CHQ" item
extern const Registro kDetalheBoleto;  // of every other item ("COB", "CAB")
extern const Registro kTrailer;

// The bank's lists are matched as text: "CC", "DOC" and "TED" are all found in "CC, DOC, TED". An
// empty modality is found in none.
bool ModalidadeContida(const QString &modalidade, const char *lista);
Forma FormaDetalhe(const QString &modalidade);

// The host's CPF or CNPJ form (the digits before the check digits zero-filled on the right to 13,
// then the two check digits) without its 13th character, always a filler zero: a company's 14
// digits, or a person's base, three zeros and the check digits.
QString Inscricao(const QString &cpfCnpj15);

QString Header(const ItemRow &parametro, const ItemRow &pagamento, rtl::TDateTime hoje);
// registro is the record counter of this detail (2 for the first one); valores are the item's
// amounts with the Safra step for boletos without a document value.
QString Detalhe(const ItemRow &item, const ItemRow &parametro, double registro, const classico::Valores &valores);
// The pre-check's trial of the item's detail: a value longer than its field refuses the item.
void RecusasDetalhe(const ItemRow &item, const ItemRow &parametro, rtl::TDateTime dataPagamento, rtl::TDateTime hoje,
                    const std::function<void(const QString &mensagem)> &registra);
// The sums are those of the boleto items.
QString Trailer(double registros, double valorGravado, double acrescimosBoletos, double descontosBoletos);

} // namespace kf::remittance::safra
