#pragma once
// The page of HSBC (paying bank 399) of the modality editor: its sheet, tab control and tabs, and the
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

const DefinicaoPagina &DefinicaoHsbc();

struct PaginaHsbc : PaginaMontada {
    ui::TDBComboBox *DBComboBox2 = nullptr;
    ui::TDBEdit *DBEdit3 = nullptr;
    ui::TDBRadioGroup *QuarnoDBRadioGroup4 = nullptr;
    ui::TDBEdit *DBEdit6 = nullptr;
    ui::TDBRadioGroup *QuarnoDBRadioGroup12 = nullptr;
    ui::TDBEdit *DBEdit4 = nullptr;
    ui::TDBEdit *DBEdit5 = nullptr;
    ui::TDBRadioGroup *QuarnoDBRadioGroup6 = nullptr;
    ui::TDBEdit *DBEdit11 = nullptr;
    ui::TDBEdit *DBEdit13 = nullptr;

    void Monta(TF_Titulo_Pagar_Detalhe_Modalidade &f);
};

} // namespace kf::modality
