#pragma once
// Look-up dialog that takes the caller's SQL, wraps it between the search and order markers and
// lets the user search any column with an operator and a case rule. The search travels as the
// bound parameter VALOR_PESQUISA; only the column names of the wrapped result reach the SQL text.

// this subsystem
#include "foundation/C_PesquisaGlobal.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kf::db {
class Query;
class StringList;
} // namespace kf::db
namespace kf::ui {
class TComboBox;
}

namespace kf::foundation {

enum class pgStyle { pgSingle, pgWordSearch };

inline constexpr const char *kMarcadorWhere = "/* Clausula WHERE */";
inline constexpr const char *kMarcadorOrderBy = "/* Clausula ORDER BY */";
inline constexpr const char *kParametroPesquisa = "VALOR_PESQUISA";

enum class RegraCaixa { Maiuscula, Minuscula, Identico };

// The comparison of one operator: the SQL fragment and the value its parameter takes.
struct Comparacao {
    QString fragmento;
    QString valor;
};
Comparacao MontaPredicado(const QString &operador, const QString &valor);

// The condition line of a search: "WHERE " + column expression + " " + comparison; value gets the
// parameter's value.
QString LinhaCondicao(RegraCaixa regra, const QString &campo, const QString &operador, const QString &palavra,
                      QString &valor);

// Replaces the condition behind the WHERE marker with linha (the order marker and order stay).
void InsereCondicao(db::StringList &sql, const QString &linha);

// Replaces everything from the order marker on with the order by the field (ascending).
void OrdenaPeloCampo(db::StringList &sql, const QString &fieldName);

class TF_PesquisaGlobal2 : public ui::Form {
public:
    explicit TF_PesquisaGlobal2(ui::Component *owner);
    const char *ClassName() const override { return "TF_PesquisaGlobal2"; }

    ui::TPanel *Panel_ToolBar = nullptr;
    ui::TSpeedButton *B_OK = nullptr;
    ui::TSpeedButton *B_Cancela = nullptr;
    ui::TSpeedButton *B_Tabela = nullptr;
    ui::TPanel *Panel1 = nullptr;
    ui::TComboBox *ComboBox1 = nullptr;
    ui::TComboBox *ComboBox2 = nullptr;
    ui::TEdit *Word_Search = nullptr;
    ui::TRadioButton *RadioMaiuscula = nullptr;
    ui::TRadioButton *RadioMinuscula = nullptr;
    ui::TRadioButton *RadioIdentico = nullptr;
    ui::TSpeedButton *B_Pesquisa = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr;
    ui::TMenuItem *Pesquisar1 = nullptr;
    ui::TMenuItem *N1 = nullptr;
    ui::TMenuItem *OK1 = nullptr;
    ui::TMenuItem *Cancela1 = nullptr;
    ui::TPopupMenu *PopupMenu2 = nullptr;
    ui::TMenuItem *Localizar1 = nullptr;
    db::Query *Query = nullptr;
    db::DataSource *DataSource1 = nullptr;

    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
    QString Predicado(const QString &operador, const QString &valor);

    void FormShow(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender);
    void B_CancelaClick(ui::TObject *Sender);
    void B_PesquisaClick(ui::TObject *Sender);
    void DBGrid1TitleClick(const QString &fieldName);

private:
    void createControls();
    QString m_valorPesquisa;
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
void CriaPesquisaGlobal2(ui::Component *owner);
void LiberaPesquisaGlobal2();

namespace pesquisa {
// Builders shared by the search forms (their controls are made the same way).
ui::TSpeedButton *botao(ui::Component *owner, ui::WinControl *parent, const char *name, const QString &caption,
                        int left, int top, int width = 75);
ui::TRadioButton *radio(ui::Component *owner, ui::WinControl *parent, const char *name, const QString &caption,
                        int left, int top);
RegraCaixa regra(const ui::TRadioButton *maiuscula, const ui::TRadioButton *minuscula);

// The caller's SQL wrapped as the searched result, followed by the WHERE and ORDER BY markers.
void EnvolveConsulta(db::StringList &sql, const QString &sqlDoChamador);
// Puts the search condition behind the WHERE marker and binds its value (valor keeps it).
void AplicaCondicao(db::Query &query, RegraCaixa regra, const QString &campo, const QString &operador,
                    const QString &palavra, QString &valor);
// Shows the form modally; with OK on a row, the value of the 1-based result column. The query is
// closed afterwards, also when the modal loop fails.
QVariant EscolhaModal(ui::Form &form, db::Query &query, int resultField);
// After a search: one row found is the choice (OK is clicked); more leave the first one current and
// end with the silent abort; none does nothing.
void AceitaUnico(db::Query &query, ui::TSpeedButton *ok);
} // namespace pesquisa

} // namespace kf::foundation
