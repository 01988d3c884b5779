#pragma once
// The title editor's tab "Modalidade Pagamento": the rules of a title's payment-modality rows as
// functions over the row, the title's values and the modality editor as the rules reach it, so that
// the query's events and the tests call the same code.

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace kf::db {
class DataSet;
}

namespace kf::payables {

// The title's values the modality rules read.
struct TituloDaModalidade {
    double VALOR = 0;
    double VALOR_ABERTO = 0;
    double VALOR_ATUALIZADO = 0;
    double VALOR_LIQUIDO = 0;
};

// What Q_Total_Modalidade reads (0 and 0 without a row).
struct TotaisModalidade {
    double VALOR_TOTAL = 0;
    double VALOR_MODALIDADE_BAIXADA = 0;
};

// The modality editor as the save rules call it; existe is false while the title editor has none.
struct EditorNaGravacao {
    bool existe = false;
    std::function<void(bool)> SetaValorCampoBoleto;
    std::function<void()> FocaValor;               // its value field, when it can take the focus
    std::function<void()> FocaDescricaoModalidade; // its forma-de-lançamento control, likewise
    std::function<QString()> leiaute_pagfor;
};

struct ContextoGravacaoModalidade {
    TituloDaModalidade titulo;
    std::function<TotaisModalidade()> totais;   // reopens Q_Total_Modalidade for the title
    std::function<QVariant()> validar_cnpj_cpf; // the configuration column, read at each check
    EditorNaGravacao editor;
};

// The save rules of a modality row, in their order. A refusal shows its message (OK only) and
// aborts silently; the row stays as typed, with what earlier steps set.
void RegrasGravacaoModalidade(db::DataSet &Modalidade, const ContextoGravacaoModalidade &Contexto);
// The payee's CNPJ or CPF, when the configuration asks for it.
void ValidaDocumentoFavorecido(db::DataSet &Modalidade, const std::function<QVariant()> &validar_cnpj_cpf);

// The open step's outcome for the title: A the net open value less what was paid outside the
// modalities, L the stored modalities less the rejected ones.
struct AberturaModalidades {
    bool adicionaHabilitado = false;
    bool editaTitulo = false;             // a title without rows is put in edit first
    std::optional<double> VALOR_CARTEIRA; // the new value, when it changes
    bool favorecidoHabilitado = false;
};
AberturaModalidades AbreModalidades(double A, double L, bool temLinhas, bool liquidado);

// The value of a new row: what the updated value leaves once the stored, non-rejected, non-settled
// modalities are taken out.
double ValorNovaModalidade(double VALOR_ATUALIZADO, const TotaisModalidade &Totais);

// The SQL of the tab's two queries.
QStringList SqlTituloModalidade();
QStringList SqlTotalModalidade();

} // namespace kf::payables
