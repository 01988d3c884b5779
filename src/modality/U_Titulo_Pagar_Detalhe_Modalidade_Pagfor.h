#pragma once
// The page of Bradesco PAGFOR file layout (paying bank 237, any layout but "CNAB 240") of the modality editor: its sheet, tab control and tabs, and the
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
class TEdit;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TcxDBRadioGroup;
} // namespace kf::ui

namespace kf::modality {

class TF_Titulo_Pagar_Detalhe_Modalidade;

const DefinicaoPagina &DefinicaoPagfor();

struct PaginaPagfor : PaginaMontada {
    ui::TDBComboBox *DBComboBox1 = nullptr;
    ui::TDBEdit *DBEdit19 = nullptr;
    ui::TDBEdit *DBEdit26 = nullptr;
    ui::TDBTimeEdit *QuarnoDBDateTimeEdit1 = nullptr;
    ui::TDBTimeEdit *QuarnoDBDateTimeEdit4 = nullptr;
    ui::TDBRadioGroup *QuarnoDBRadioGroup1 = nullptr;
    ui::TDBRadioGroup *QuarnoDBRadioGroup3 = nullptr;
    ui::TDBRadioGroup *QuarnoRadioGroup4 = nullptr;
    ui::TDBRadioGroup *QuarnoRadioGroup2 = nullptr;
    ui::TDBRadioGroup *QuarnoRadioGroup3 = nullptr;
    ui::TDBEdit *DBEdit32 = nullptr;
    ui::TDBEdit *edBanco = nullptr;
    ui::TEdit *ed_Codigo_Barra = nullptr;
    ui::TRadioGroup *rg_Linha_Barra = nullptr;

    void Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f);
};

} // namespace kf::modality
