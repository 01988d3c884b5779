#pragma once
// Small questions to the database (one value, one row, a sequence, the server clock, IN lists), the
// criteria blocks of the screens' SQL and the editable/locked state of a form's controls.

#include "platform/rtl/DateTime.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kf::ui {
class Control;
class WinControl;
} // namespace kf::ui

namespace kf::db {
class DataSet;
class Params;
class Query;
} // namespace kf::db

class QObject;

namespace kf::foundation {

// A query on "Data_Base" with these lines: query itself set so, a new one for the caller, or a new one
// named nome that owner frees.
void ConsultaDataBase(db::Query &query, const QStringList &linhas);
std::unique_ptr<db::Query> ConsultaDataBase(const QStringList &linhas);
db::Query *ConsultaDataBase(QObject *owner, const QString &nome, const QStringList &linhas);

// Each of these runs one statement on a query of its own on "Data_Base"; database errors propagate
// unless said otherwise. Names spliced into the SQL come from the calling code, never from a user.

// "<Todas>" for 0 or less, without touching the database; an empty text when there is no row.
QString NomeEmpresa(double Codigo);
// The current company's logo; a null image when there is none or anything fails.
QImage LogotipoEmpresa();
QString UsuarioBanco();
int CodigoUsuarioBanco();
// One column of one row, or Null.
QVariant BuscarValor(const QString &Tabela, const QString &Campo, const QString &Chave, const QString &Condicao,
                     const QVariant &Valor);
// The row's columns as parameters (column type, value as text), or nothing.
std::unique_ptr<db::Params> BuscarRegistro(const QString &Tabela, const QString &Campos, const QString &Chave,
                                           const QString &Condicao, const QVariant &Valor);
QVariant ValorConfiguracao(const QString &Coluna);
QVariant EmpresaAtual();
void SubstituirNoSQL(db::Query &Query, const QString &De, const QString &Para);
// Any failure becomes "Sequence <name> não existe!".
double ProximoValorSequencia(const QString &Sequencia);
rtl::TDateTime DataServidor();
void LimparClausulaIn(int Chave);
// Numbers, dates (QDate, QDateTime) and texts; anything else raises "Tipo de dado inválido!" first.
void GravarClausulaIn(int Chave, const QVariant &Valor);
// The opened query, also stored in Query; the caller owns it.
db::Query *AbrirConsulta(std::unique_ptr<db::Query> &Query, const QString &SQL);
int EntidadeAtiva(double IdEntidade);
int VerificarLiberacaoVencimento(double Empresa, double Fornecedor, const QString &NumeroTitulo, const QString &Usuario,
                                 rtl::TDateTime Vencimento);
// Reads and deletes the host's "*BDE*" session rows: name=value lines, the prefix removed.
void LerParametrosSessao(QString &Texto);

// Switches the query's criteria blocks; the SQL text is always set again (closing the query).
void AlternarMarcadoresSQL(db::Query &Query, const QStringList &Marcadores, bool Ativar);
// Editable or locked state for the tree of controls below Container, by class (descendants match).
void HabilitarControles(ui::WinControl *Container, bool Habilitar);
// The same with ModoControle's rules (1 editable, 0 locked); a control with one child is not entered.
void ModoControles(ui::WinControl *Container, int Modo);
// Exact classes only; locking never changes the enabled state.
void ModoControle(ui::Control *Controle, int Modo);
void HabilitarEdicaoControle(ui::Control *Controle, bool Habilitar);

// Whether the current record holds unsaved changes.
bool RegistroAlterado(const db::DataSet *Query);

// Every De replaced by Para, scanning left to right; the inserted text is never searched again.
QString TrocarTexto(const QString &Texto, const QString &De, const QString &Para);

// The criteria blocks of an SQL text switched to the active or inactive form, name by name.
// A block whose closing marker comes before its opening one is malformed and left as it is.
QString AlternarMarcadoresTexto(const QString &Texto, const QStringList &Marcadores, bool Ativar);

// The check digit of a 44-position bar code; missing positions and non-digits count 0.
int DigitoCodigoBarras(const QString &Codigo);

// The remote-desktop client's name when it is usable, otherwise the computer's, upper-cased (a to z).
QString NomeEstacao();

// Permission hook of the print base form: every action is allowed.
bool TemPermissao(const QString &Acao, const QString &NomeFormulario);

} // namespace kf::foundation
