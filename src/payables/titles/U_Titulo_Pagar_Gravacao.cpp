/*
 * Builds the INSERT, UPDATE and DELETE texts for the title table. INSERT and UPDATE are both
 * generated from ColunasTitulo(), where a column's grava decides which statements it enters and
 * its forma how its parameter is wrapped. PreencheUpdateSQL1 joins the lines and puts each text
 * into its slot.
 */
#include "payables/titles/U_Titulo_Pagar_Gravacao.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/UpdateSQL.h"

// this subsystem
#include "payables/titles/U_Titulo_Pagar_Colunas.h"

namespace kf::payables {

namespace {

enum class Comando { Insert, Update };

QString valorGravado(const ColunaTitulo &c, Comando comando) {
    const QString p = u':' + QLatin1String(c.nome.data(), qsizetype(c.nome.size()));
    switch (c.forma) {
    case Forma::Valor: return p;
    case Forma::Trunc: return QStringLiteral("TRUNC(%1)").arg(p);
    // Oracle's DECODE treats two nulls as equal, so a null parameter matches NULL here: column X
    // gives DECODE(:X, NULL, 0, :X).
    case Forma::ZeroSeVazio: return QStringLiteral("DECODE(%1, NULL, 0, %1)").arg(p);
    case Forma::PontoSeVazio: return QStringLiteral("DECODE(%1, NULL, '.', %1)").arg(p);
    case Forma::ZeroNaInclusao: return comando == Comando::Insert ? QStringLiteral("NVL(%1, 0)").arg(p) : p;
    case Forma::ZeroNaAlteracao: return comando == Comando::Update ? QStringLiteral("NVL(%1, 0)").arg(p) : p;
    }
    // Reached only by a value outside the cases above, which then goes in unwrapped.
    return p;
}

QString nome(const ColunaTitulo &c) { return QLatin1String(c.nome.data(), qsizetype(c.nome.size())); }

} // namespace

QStringList InsertTituloPagar() {
    QStringList colunas, valores;
    for (const ColunaTitulo &c : ColunasTitulo()) {
        if (c.grava == Grava::Nao) continue;
        // Both lists grow in the same pass, so each value stands at its column's position.
        colunas << nome(c);
        valores << valorGravado(c, Comando::Insert);
    }
    QStringList sql{QStringLiteral("INSERT /*PRG #4043*/ INTO KOVRA_FIN.TITULO_PAGAR (")};
    for (qsizetype i = 0; i < colunas.size(); ++i)
        sql << QStringLiteral("  ") + colunas[i] + (i + 1 < colunas.size() ? QStringLiteral(",") : QStringLiteral(")"));
    sql << QStringLiteral("VALUES (");
    for (qsizetype i = 0; i < valores.size(); ++i)
        sql << QStringLiteral("  ") + valores[i] + (i + 1 < valores.size() ? QStringLiteral(",") : QStringLiteral(")"));
    return sql;
}

QStringList UpdateTituloPagar() {
    QStringList atribuicoes;
    // Columns written only on insert are left out, so an update keeps what is stored in them.
    for (const ColunaTitulo &c : ColunasTitulo())
        if (c.grava == Grava::InsertUpdate)
            atribuicoes << nome(c) + QStringLiteral(" = ") + valorGravado(c, Comando::Update);
    QStringList sql{QStringLiteral("UPDATE /*PRG #4043*/ KOVRA_FIN.TITULO_PAGAR SET")};
    for (qsizetype i = 0; i < atribuicoes.size(); ++i)
        sql << QStringLiteral("  ") + atribuicoes[i] + (i + 1 < atribuicoes.size() ? QStringLiteral(",") : QString());
    // By the update-object convention, the OLD_ prefix binds the key as it was before the edit.
    sql << QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
    return sql;
}

QStringList DeleteTituloPagar() {
    return {QStringLiteral("DELETE /*PRG #4043*/ FROM KOVRA_FIN.TITULO_PAGAR"),
            QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
}

void PreencheUpdateSQL1(db::UpdateSQL &UpdateSQL1) {
    UpdateSQL1.InsertSQL.SetText(InsertTituloPagar().join(u'\n'));
    UpdateSQL1.ModifySQL.SetText(UpdateTituloPagar().join(u'\n'));
    UpdateSQL1.DeleteSQL.SetText(DeleteTituloPagar().join(u'\n'));
}

} // namespace kf::payables
