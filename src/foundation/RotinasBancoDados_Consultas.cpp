// The database questions of the routines unit.
#include "foundation/RotinasBancoDados.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"

#include <QMetaType>

namespace kf::foundation {

// The other two overloads end here, so the database name is set in one place. None of the three
// opens the query: the caller binds the parameters and then calls Open or ExecSQL.
void ConsultaDataBase(db::Query &query, const QStringList &linhas) {
    query.SetDatabaseName(db::kQueryDatabase);
    query.SQL.Assign(linhas);
}

std::unique_ptr<db::Query> ConsultaDataBase(const QStringList &linhas) {
    auto q = std::make_unique<db::Query>();
    ConsultaDataBase(*q, linhas);
    return q;
}

db::Query *ConsultaDataBase(QObject *owner, const QString &nome, const QStringList &linhas) {
    auto *q = new db::Query(owner); // the owner frees it
    q->SetName(nome);
    ConsultaDataBase(*q, linhas);
    return q;
}

namespace {

// A value as the text a parameter gives for it (dates in the short date format).
QString comoTexto(const QVariant &v) {
    // Null and empty text both come out as an empty string, so RegistroAlterado treats a change
    // from one to the other as no change.
    if (!v.isValid() || v.isNull()) return QString();
    // A throwaway parameter without a name serves purely as the converter, which keeps this text
    // the same as the one a bound parameter would give.
    db::Param p(QString{});
    p.SetValue(v);
    return p.AsString();
}

} // namespace

QString NomeEmpresa(double Codigo) {
    if (Codigo <= 0) return QStringLiteral("<Todas>");
    auto q = ConsultaDataBase(
        {QStringLiteral("select RAZAO_SOCIAL NOME from KOVRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    q->ParamByName(QStringLiteral("empresa")).SetAsFloat(Codigo);
    q->Open();
    // The empty check comes first because there is no name to read without a row. toUpper handles
    // accented letters too, so "ção" becomes "ÇÃO".
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("NOME")).AsString().toUpper();
}

QImage LogotipoEmpresa() {
    try {
        // The company is taken from the package function inside the statement, so there is no
        // parameter to bind.
        auto q = ConsultaDataBase({QStringLiteral("SELECT LOGOTIPO FROM KOVRA_FIS.EMPRESA"),
                                   QStringLiteral(" WHERE CODIGO_EMPRESA = KOVRA.PKG_KOVRA.GET_EMPRESA")});
        q->Open();
        if (q->IsEmpty()) return {};
        const db::Field &logo = q->FieldByName(QStringLiteral("LOGOTIPO"));
        if (logo.IsNull()) return {};
        // Bytes that are not a readable picture also end as a null image: fromData reports failure
        // that way and does not throw.
        return QImage::fromData(logo.AsVariant().toByteArray());
    } catch (const std::exception &) {
        return {}; // the logo is decoration: a report prints without it
    }
}

QString UsuarioBanco() {
    // USER is a reserved word in Oracle, so the alias has to be quoted. A select from dual yields
    // one row, hence no empty check.
    auto q = ConsultaDataBase({QStringLiteral("select user \"USER\" from dual")});
    q->Open();
    return q->FieldByName(QStringLiteral("USER")).AsString();
}

int CodigoUsuarioBanco() {
    auto q = ConsultaDataBase({QStringLiteral("select uid \"CODIGO_USER\" from dual")});
    q->Open();
    return int(q->FieldByName(QStringLiteral("CODIGO_USER")).AsInteger());
}

namespace {

// Builds SELECT campos FROM tabela WHERE chave = :1, with the extra condition on a second line.
// Only the key's value is bound, under the parameter name "1"; the rest is spliced in as text.
std::unique_ptr<db::Query> consultaPorChave(const QString &tabela, const QString &campos, const QString &chave,
                                            const QString &condicao) {
    QStringList linhas{QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + tabela +
                       QStringLiteral(" WHERE ") + chave + QStringLiteral(" = :1")};
    // The parentheses keep an OR inside the condition from bypassing the key: with A = 1 OR B = 2
    // the row must still match chave.
    if (!condicao.isEmpty()) linhas << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    return ConsultaDataBase(linhas);
}

} // namespace

QVariant BuscarValor(const QString &Tabela, const QString &Campo, const QString &Chave, const QString &Condicao,
                     const QVariant &Valor) {
    auto q = consultaPorChave(Tabela, Campo, Chave, Condicao);
    // The key is bound as text here, a date in the short date format, whereas BuscarRegistro binds
    // the value with its own type.
    q->ParamByName(QStringLiteral("1")).SetAsString(comoTexto(Valor));
    q->Open();
    // An invalid variant stands for no row. When several rows match, the first one fetched
    // decides, as the statement has no ordering of its own.
    if (q->IsEmpty()) return {};
    return q->Fields(0).AsVariant();
}

std::unique_ptr<db::Params> BuscarRegistro(const QString &Tabela, const QString &Campos, const QString &Chave,
                                           const QString &Condicao, const QVariant &Valor) {
    auto q = consultaPorChave(Tabela, Campos, Chave, Condicao);
    q->ParamByName(QStringLiteral("1")).SetValue(Valor);
    q->Open();
    // Callers must test the pointer: no matching row gives nullptr, not an empty parameter list.
    if (q->IsEmpty()) return nullptr;
    auto result = std::make_unique<db::Params>();
    for (int i = 0; i < q->FieldCount(); ++i) {
        const db::Field &f = q->Fields(i);
        db::Param &p = result->Add(f.FieldName());
        // A null column is stored as an empty text. The column type is set after the text so that
        // it is the one the parameter ends up with.
        p.SetAsString(f.IsNull() ? QString() : f.AsString());
        p.SetDataType(f.DataType());
    }
    return result;
}

QVariant ValorConfiguracao(const QString &Coluna) {
    // Coluna is used twice, as the selected expression and as the field name looked up afterwards,
    // so it should be a plain column name.
    auto q = ConsultaDataBase({QStringLiteral("SELECT ") + Coluna + QStringLiteral(" FROM KOVRA.CONFIG_KOVRA")});
    q->Open();
    if (q->IsEmpty()) return {};
    return q->FieldByName(Coluna).AsVariant();
}

QVariant EmpresaAtual() {
    auto q = ConsultaDataBase({QStringLiteral("select KOVRA.PKG_KOVRA.Get_Empresa EMPRESA from dual")});
    q->Open();
    return QVariant(int(q->FieldByName(QStringLiteral("EMPRESA")).AsInteger()));
}

void SubstituirNoSQL(db::Query &Query, const QString &De, const QString &Para) {
    // Each line is handled by itself, so a De that spans a line break is not found.
    // AlternarMarcadoresSQL joins the lines first for that reason.
    for (int i = 0; i < Query.SQL.Count(); ++i) Query.SQL.SetStrings(i, TrocarTexto(Query.SQL[i], De, Para));
}

double ProximoValorSequencia(const QString &Sequencia) {
    const QString nome = rtl::Trim(Sequencia);
    try {
        // A sequence name cannot be a bound parameter, so it is spliced in. Oracle does not give a
        // drawn number back on rollback, so gaps in the numbering are normal.
        auto q = ConsultaDataBase({QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")});
        q->Open();
        return q->FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (const rtl::Exception &) {
        throw rtl::EDatabaseError(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

rtl::TDateTime DataServidor() {
    // The quotes keep the alias in mixed case; Oracle would otherwise name the column DATA.
    auto q = ConsultaDataBase({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    q->Open();
    return q->FieldByName(QStringLiteral("Data")).AsDateTime();
}

// The rows with one Chave form one list. GravarClausulaIn adds a single row per call and removes
// none, so clear the key before filling a new list.
void LimparClausulaIn(int Chave) {
    auto q = ConsultaDataBase({QStringLiteral("DELETE KOVRA.CLAUSULA_IN WHERE CHAVE = :Chave")});
    q->ParamByName(QStringLiteral("Chave")).SetAsInteger(Chave);
    q->ExecSQL();
}

void GravarClausulaIn(int Chave, const QVariant &Valor) {
    // Values are bound with their own type, so no national-language setting has to read them back.
    QString coluna;
    // A null QVariant can still carry a type such as QString, so it is mapped to UnknownType by
    // hand to reach the default branch and raise. Types that are not listed, such as bool or
    // qlonglong, raise there as well.
    switch (Valor.isNull() ? QMetaType::UnknownType : Valor.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar: coluna = QStringLiteral("NUMERO ) "); break;
    case QMetaType::QDate:
    case QMetaType::QDateTime: coluna = QStringLiteral("DATA )"); break;
    case QMetaType::QString:
    case QMetaType::QByteArray: coluna = QStringLiteral("CARACTER ) "); break;
    default: throw rtl::EDatabaseError(QStringLiteral("Tipo de dado inválido!"));
    }
    // The coluna text brings its own closing parenthesis. For an int the lines read INSERT INTO
    // KOVRA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS ).
    auto q = ConsultaDataBase({QStringLiteral("INSERT INTO KOVRA.CLAUSULA_IN ( CHAVE , "), coluna,
                               QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(Chave);
    db::Param &dados = q->ParamByName(QStringLiteral("DADOS"));
    // The binding is chosen by how coluna begins, so the texts set in the switch and the prefixes
    // tested here must change together.
    if (coluna.startsWith(QLatin1String("NUMERO")))
        dados.SetAsFloat(Valor.toDouble());
    else if (coluna.startsWith(QLatin1String("DATA")))
        dados.SetValue(Valor);
    else
        dados.SetAsString(Valor.toString());
    q->ExecSQL();
}

// The caller's query is replaced only once the new one is open: a failing statement leaves it as it was.
db::Query *AbrirConsulta(std::unique_ptr<db::Query> &Query, const QString &SQL) {
    auto aberta = std::make_unique<db::Query>();
    aberta->SetDatabaseName(QStringLiteral("data_base"));
    aberta->SQL.Clear();
    aberta->SQL.Add(SQL);
    aberta->Open();
    // The move destroys the query held before, so pointers returned by an earlier call with the
    // same variable become invalid here.
    Query = std::move(aberta);
    return Query.get();
}

int EntidadeAtiva(double IdEntidade) {
    auto q = ConsultaDataBase({QStringLiteral("select ativa"), QStringLiteral("  from kovra_ven.entidade"),
                               QStringLiteral(" where id_entidade = :id_entidade")});
    q->ParamByName(QStringLiteral("id_entidade")).SetAsFloat(IdEntidade);
    q->Open();
    // An unknown entity gives 0, the same result as a row whose ativa is 0.
    return q->IsEmpty() ? 0 : int(q->FieldByName(QStringLiteral("ativa")).AsInteger());
}

int VerificarLiberacaoVencimento(double Empresa, double Fornecedor, const QString &NumeroTitulo, const QString &Usuario,
                                 rtl::TDateTime Vencimento) {
    // The function receives its arguments by position, so their order in this text matters, while
    // the values below are bound by name and may be set in any order.
    auto q = ConsultaDataBase(
        {QStringLiteral("select kovra_fin.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa,"),
         QStringLiteral("                                                      :codigo_fornecedor,"),
         QStringLiteral("                                                      :numero_titulo,"),
         QStringLiteral("                                                      :usuario_liberado,"),
         QStringLiteral("                                                      :data_vencimento) liberacao"),
         QStringLiteral("  from kovra.dual")});
    q->ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(Empresa);
    q->ParamByName(QStringLiteral("codigo_fornecedor")).SetAsFloat(Fornecedor);
    q->ParamByName(QStringLiteral("numero_titulo")).SetAsString(NumeroTitulo);
    q->ParamByName(QStringLiteral("usuario_liberado")).SetAsString(Usuario);
    q->ParamByName(QStringLiteral("data_vencimento")).SetAsDateTime(Vencimento);
    q->Open();
    return int(q->FieldByName(QStringLiteral("liberacao")).AsInteger());
}

void LerParametrosSessao(QString &Texto) {
    auto q = ConsultaDataBase(
        {QStringLiteral("select * from kovra.kovra_session where name like '*BDE*%' order by n_value")});
    q->Open();
    // The rows are gathered in a local list because the same query object is closed and reused for
    // the delete.
    QStringList linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        QString nome = q->FieldByName(QStringLiteral("name")).AsString();
        nome.remove(QStringLiteral("*BDE*"));
        const db::Field &valor = q->FieldByName(QStringLiteral("c_value"));
        // A row named *BDE*LANG with the value PT becomes LANG=PT; with a null value it becomes
        // LANG= and still gets its line.
        linhas << nome + QLatin1Char('=') + (valor.IsNull() ? QString() : valor.AsString());
    }
    q->Close();
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("delete kovra.kovra_session where name like '*BDE*%'"));
    q->ExecSQL();
    // Texto is touched only after both statements have run, so an exception leaves the caller's
    // text as it was.
    Texto.clear();
    for (const QString &l : linhas) Texto += l + QLatin1Char('\n');
}

void AlternarMarcadoresSQL(db::Query &Query, const QStringList &Marcadores, bool Ativar) {
    // A block may open on one line and close on another, so the markers are searched in the joined
    // text and not line by line.
    QString texto = Query.SQL.Lines().join(QLatin1Char('\n'));
    Query.SQL.SetText(AlternarMarcadoresTexto(texto, Marcadores, Ativar));
}

bool RegistroAlterado(const db::DataSet *Query) {
    if (!Query || !Query->Active() || Query->IsEmpty()) return false;
    const db::DataSetState estado = Query->State();
    for (int i = 0; i < Query->FieldCount(); ++i) {
        const db::Field &f = Query->Fields(i);
        // Blob and memo fields are judged by their Modified flag in whatever state the data set
        // is, and their contents are not compared.
        if (f.DataType() == db::FieldType::Blob || f.DataType() == db::FieldType::Memo) {
            if (f.Modified()) return true;
        } else if (estado == db::DataSetState::Edit) {
            // Old and new values are compared as text, so a field changed and then set back to its
            // former value counts as unchanged.
            if (comoTexto(f.NewValue()) != comoTexto(f.OldValue())) return true;
        } else if (estado == db::DataSetState::Insert) {
            // A new record has no earlier values to compare with, so one filled field is enough,
            // even if code and not the user filled it.
            if (!f.IsNull()) return true;
        }
    }
    return false;
}

} // namespace kf::foundation
