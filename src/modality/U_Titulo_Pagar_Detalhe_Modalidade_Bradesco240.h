#pragma once
// The page of Bradesco CNAB 240 (paying bank 237 whose layout is "CNAB 240") of the modality editor: its sheet, tab control and tabs, and the
// controls its handlers reach by name.

// this subsystem
#include "modality/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"

namespace kf::ui {
class TDBComboBox;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TDBRadioGroup;
class TDBTimeEdit;
class TPanel;
class TSpeedButton;
class TcxDBRadioGroup;
} // namespace kf::ui

namespace kf::modality {

class TF_Titulo_Pagar_Detalhe_Modalidade;

const DefinicaoPagina &DefinicaoBradesco240();

struct PaginaBradesco240 : PaginaMontada {
    ui::TDBComboBox *DBCBFormaLancamentoBradesco = nullptr;
    ui::TcxDBRadioGroup *cxDBRG_tipo_chave_pix = nullptr;
    ui::TDBMemo *DBM_chave_pix = nullptr;
    ui::TcxDBRadioGroup *cxDBRG_tipo_pessoa_favorecido = nullptr;

    void Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f);
};

} // namespace kf::modality
