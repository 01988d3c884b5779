#pragma once
// The payable title's rules as ordered tables: what a save and a delete check, in order, with the
// message shown when a check fails, its dialog and the editor control that then takes the focus.

#include <QString>

#include <span>

namespace kf::db {
class DataSet;
}

namespace kf::payables {

class TF_Titulo_Pagar;

struct ContextoRegra {
    TF_Titulo_Pagar &lista;
    db::DataSet &titulo;
    QString detalhe; // what a check puts into a message built at run time (its "%1")
};

enum class Dialogo { Nenhum, Erro, Aviso, Informacao, Proprio };

struct RegraTitulo {
    int numero;
    bool (*verifica)(ContextoRegra &); // true: the save or delete may go on
    const char *mensagem;              // empty for a rule that only sets values
    Dialogo dialogo;
    const char *foco; // the editor's control focused after the message, if any
};

std::span<const RegraTitulo> RegrasGravacao();
std::span<const RegraTitulo> RegrasExclusao();

// Runs the rules in order: the first that fails shows its message and aborts silently.
void AplicaRegras(std::span<const RegraTitulo> regras, ContextoRegra &contexto);

// KOVRA_FIS.PARAMETRO_CONTABIL "p$dias_emissao_titulo_avulso" as a 16-bit whole number; 0 when the
// row is missing or empty.
int DiasEmissaoTituloAvulso();

} // namespace kf::payables
