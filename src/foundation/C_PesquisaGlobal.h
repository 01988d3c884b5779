#pragma once
// The general look-up dialog: a modal grid over a query the caller writes, with an optional word
// search, from which the user picks one row. One instance serves every caller in turn.

// this subsystem
#include "foundation/FormPesquisa.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace kf::ui {
class TLabel;
} // namespace kf::ui

namespace kf::foundation {

// The field name in double quotes, inner double quotes doubled.
QString NomeCampoAspas(const QString &fieldName);

// Orders the grid's query by the clicked column: successive clicks on one title alternate
// ascending and descending; the condition and the parameter values stay.
void OrdenaPesquisaPorColuna(ui::TDBGrid *&grid, const QString &fieldName);

class TF_PesquisaGlobal : public FormPesquisa {
public:
    explicit TF_PesquisaGlobal(ui::Component *owner);
    ~TF_PesquisaGlobal() override;
    const char *ClassName() const override { return "TF_PesquisaGlobal"; }

    ui::TLabel *Label1 = nullptr;
    ui::TRadioButton *RadioButton1 = nullptr;
    ui::TRadioButton *RadioButton2 = nullptr;
    ui::TRadioButton *RadioButton3 = nullptr;
    ui::TSpeedButton *B_Pesquisa = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;
    ui::TMenuItem *Pesquisar2 = nullptr;

    // Set by the caller before Open.
    int ResultField = 1;
    bool WordSearch = false;

    QVariant Open();
    QVariant GetResults(int index) const;

    void FormShow(ui::TObject *Sender);
    void B_PesquisaClick(ui::TObject *Sender);
    void DBGrid1DblClick(ui::TObject *Sender);
    void DBGrid1TitleClick(const QString &fieldName);

private:
    void createControls();
    void setSearchParameter();

    QVariantList Results;
};

extern TF_PesquisaGlobal *F_PesquisaGlobal;
// Start-up creates the instance owned by owner; shutdown frees it and clears the reference.
void CriaPesquisaGlobal(ui::Component *owner);
void LiberaPesquisaGlobal();

} // namespace kf::foundation
