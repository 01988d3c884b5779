#pragma once
// Look-up dialog that takes the caller's SQL, wraps it between the search and order markers and
// lets the user search any column with an operator and a case rule. The search travels as the
// bound parameter VALOR_PESQUISA; only the column names of the wrapped result reach the SQL text.

// this subsystem
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/FormPesquisa.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kf::db {
class StringList;
} // namespace kf::db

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

class TF_PesquisaGlobal2 : public FormPesquisaCampo {
public:
    explicit TF_PesquisaGlobal2(ui::Component *owner);
    const char *ClassName() const override { return "TF_PesquisaGlobal2"; }

    ui::TSpeedButton *B_Pesquisa = nullptr;
    ui::TDBGrid *DBGrid1 = nullptr;

    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    void FormShow(ui::TObject *Sender);
    void B_PesquisaClick(ui::TObject *Sender);
    void DBGrid1TitleClick(const QString &fieldName);

private:
    void createControls();
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
void CriaPesquisaGlobal2(ui::Component *owner);
void LiberaPesquisaGlobal2();

} // namespace kf::foundation
