#pragma once
// The members of the host's return-processing and trade-bill forms that the return readers and the
// trade-bill prints use. The host owns every object reached through these pointers; the workers only
// drive them.

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/textprint/RDprint.h"
#include "platform/ui/StdCtrls.h"
// foundation
#include "foundation/Extenso.h"

#include <QString>

namespace kf::rtl {
class TextFileWriter;
}
namespace kf::ui {
class Form;
}

namespace kf::returns {

// Return-processing form (argument of the return-file entry points, as the address of the host's
// form variable).
struct TF_Processar_Retorno {
    ui::TButton *BotaoProcessar = nullptr;    // enabled or disabled by the reader at the end
    ui::TEdit *Edit2 = nullptr;               // full path of the return file
    db::Query *Q_Retorno = nullptr;           // result table, one row per recognised payment
    ui::TLabel *Label8 = nullptr;             // kind of return read from the header
    db::Query *Q_LocalizaPagamento = nullptr; // item lookup by id_titulo_pagar_modalidade
    int TipoRetorno = 0;                      // 1: a scheduling confirmation
    ui::Form *Formulario = nullptr;           // the form itself, repainted after the first pass over the file
};

// Trade-bill form (argument of the trade-bill entry points, as the address of the host's form
// variable).
struct TF_Duplicata {
    db::DataSet *Q_Romaneio = nullptr;
    foundation::TExtenso *Extenso1 = nullptr;
    db::Query *Q_Duplicata = nullptr;
    textprint::TRDprint *RDprint1 = nullptr;
    db::Query *Q_QuantidadeRomaneio = nullptr;
    db::Query *Q_NotaSaida = nullptr;
    db::Query *Q_Observacao = nullptr;
    QString TextoExtenso, LinhaExtenso1, LinhaExtenso2, LinhaExtenso3;
    QString SQLBaseDuplicata;
    rtl::TextFileWriter *ArquivoImpressao = nullptr;
    QString TextoComplementar;
    bool CondicaoInformada = false;
};

} // namespace kf::returns
