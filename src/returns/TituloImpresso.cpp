/*
 * Prepares one parameterised UPDATE and runs it once per title, and turns a date field into text.
 * The statement is built in the constructor, so one object serves a whole print run.
 */
#include "returns/TituloImpresso.h"

// platform
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Format.h"

namespace kf::returns {

MarcaTituloImpresso::MarcaTituloImpresso() : m_update(std::make_unique<db::Query>()) {
    m_update->SetDatabaseName(db::kQueryDatabase);
    m_update->SQL.Add(QStringLiteral("UPDATE kovra_fin.titulo_receber tr"));
    m_update->SQL.Add(QStringLiteral("   SET tr.situacao_duplicata = 'I'"));
    m_update->SQL.Add(QStringLiteral(" WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber"));
    // A title in a state other than 'G' matches no row, so marking it twice changes nothing.
    m_update->SQL.Add(QStringLiteral("   AND tr.situacao_duplicata = 'G'"));
}

void MarcaTituloImpresso::marca(double sequencialTituloReceber) {
    m_update->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(sequencialTituloReceber);
    m_update->ExecSQL();
}

QString TextoData(const db::Field &campo) { return campo.IsNull() ? QString() : rtl::DateToStr(campo.AsDateTime()); }

} // namespace kf::returns
