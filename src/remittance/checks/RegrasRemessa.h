#pragma once
// The pre-check rules of the remittance generators: each rule has its id, the message it logs and
// its check. A check takes the modality list that the generator gives it (tokens "31" or, for a
// modality that only counts with one payee's bank, "31@237"), and a variant letter where one
// generator tests other fields under the same rule ('H': HSBC).

// this subsystem
#include "remittance/engine/ItemRow.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kf::remittance {

// What a layout's refusals keep from one item to the next while one pre-check walks the items.
class EstadoRecusas {
public:
    virtual ~EstadoRecusas() = default;
};

// What rules ask beyond the item itself: the database, the configuration and the check components.
class AmbienteRegras {
public:
    virtual ~AmbienteRegras() = default;
    // The layout's own state of this pre-check, made by its refusals on the first item.
    std::unique_ptr<EstadoRecusas> estadoLeiaute;
    virtual bool TituloLiquidado(double sequencialTituloPagar) = 0;
    // Configuration column "validar_cnpj_cpf" equals 1.
    virtual bool ValidarCnpjCpf() = 0;
    virtual QString TipoPessoaFornecedor(double codigoFornecedor) = 0;
    virtual bool CnpjValido(const QString &cnpj) = 0;
    virtual bool CpfValido(const QString &cpf) = 0;
    // The paying account's parameters row (Q_Parametro).
    virtual const ItemRow &Parametro() = 0;
    // The payment's row (Q_Pagamento), whose date the item's amounts are worked out for.
    virtual const ItemRow &Pagamento() = 0;
};

// The refusal of an item whose amount to pay is below zero: no numeric field holds a sign.
QString ValorAPagarNegativo(double valor);
// The refusal of an item whose gross amount is missing (null, paid as 0,00 otherwise) or no finite
// number (infinite or not a number, written as "INF" or as zero); null when the amount is sound.
QString ValorSemValor(const ItemRow &item);
// The refusal of an item with an addition (expenses, fee, interest, fine) or a reduction (rebate,
// discount) below zero, stored or as the layout adds them up: the sign would be written inside a
// numeric field, or the sum would hide it; null when there is none.
QString AcrescimosOuDescontosNegativos(const ItemRow &item, double acrescimos, double descontos);

// A modality list as a generator gives it, its tokens read once for every item it is asked of.
class ListaModalidades {
public:
    explicit ListaModalidades(std::string_view modalidades = {});

private:
    friend class ItemRegras;
    struct Token {
        QString codigo;
        bool comBanco; // "31@237": the modality counts with that payee's bank only
        int banco;
    };
    std::vector<Token> m_tokens;
};

// One item as the rules ask it: the row, and the modality and the payee's bank that most rules of
// the item compare, each read once (the row does not move while its rules run).
class ItemRegras {
public:
    explicit ItemRegras(const ItemRow &row) : linha(row) {}
    const ItemRow &linha;
    const QString &modalidade() const;
    // The payee's bank code, trimmed, as a whole number; 0 when it is none.
    int banco() const;
    // True when the modality matches a token of the list.
    bool naLista(const ListaModalidades &lista) const;

private:
    mutable std::optional<QString> m_modalidade;
    mutable std::optional<int> m_banco;
};

struct RegraRemessa {
    std::string_view id;
    std::string_view modalidadesPadrao; // used when the generator gives no list of its own
    QString (*mensagem)(const ItemRow &item, AmbienteRegras &ambiente);
    bool (*falha)(const ItemRegras &item, const ListaModalidades &modalidades, char variante, AmbienteRegras &ambiente);
};

// Every rule, in the order of its table.
std::span<const RegraRemessa> RegrasRemessa();
// nullptr for an unknown id.
const RegraRemessa *BuscaRegra(std::string_view id);

// True when the item's modality matches a token of the list.
bool ModalidadeNaLista(const ItemRow &item, std::string_view modalidades);

} // namespace kf::remittance
