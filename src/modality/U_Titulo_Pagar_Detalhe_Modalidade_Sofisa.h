#pragma once
// The page of Sofisa (paying bank 637) of the modality editor: its sheet, tab control and tabs, and the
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

const DefinicaoPagina &DefinicaoSofisa();

struct PaginaSofisa : PaginaMontada {
    ui::TDBLookupComboBox *cmbSofisaModalidade = nullptr;
    ui::TcxDBRadioGroup *ckb_Sofisa_tipo_chave_pix = nullptr;
    ui::TDBMemo *edt_Sofisa_chave_pix = nullptr;

    void Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f);
};

} // namespace kf::modality
