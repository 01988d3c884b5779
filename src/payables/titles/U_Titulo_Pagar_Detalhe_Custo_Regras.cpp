// The save rules of a cost row, as one table in their order, and the ledger account of a ledger code.

#include "payables/titles/U_Titulo_Pagar_Detalhe_Custo.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Text.h"

// foundation
#include "foundation/RotinasBancoDados.h"

#include <QStringList>

#include <cmath>

namespace kf::payables {

namespace {

// fromUtf8 keeps the accented letters of literals that reach the user or the database. Each
// literal becomes one entry of the list, so a shared fragment such as kObjetosDoUsuario can stand
// between an opening and a closing parenthesis.
QStringList linhas(std::initializer_list<const char *> l) {
    QStringList out;
    for (const char *s : l) out << QString::fromUtf8(s);
    return out;
}

// A number bound as a whole number: account numbers are compared as text, "911" and not "911.0".
QVariant inteiro(const QVariant &v) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (v.isNull() || !ok || !std::isfinite(d)) return QVariant();
    return QVariant(static_cast<qint64>(std::llround(d)));
}

// Whether the statement returns a row, its named values bound.
bool existe(const QStringList &sql, const QList<QPair<const char *, QVariant>> &valores) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign(sql);
    for (const auto &[nome, valor] : valores) q.ParamByName(QLatin1String(nome)).SetValue(valor);
    q.Open();
    return !q.IsEmpty();
}

// The context's titulo starts as nullptr and is not checked here, so the caller must set it before
// running the rules.
QVariant campoTitulo(const ContextoCusto &c, const char *nome) {
    return c.titulo->FieldByName(QLatin1String(nome)).Value();
}

// True from two linked cost objects upwards; false for none, for exactly one, and when no account
// was found. The unified versions of rules 1 to 3 refuse only when this is true. An account with a
// single cost object is left to rule 6, which checks from one upwards.
bool variasContas(const ContextoCusto &c) { return c.conta && c.conta->possui_objeto_custo > 1; }
// Null and empty text both mean that the row has no cost object. The number 0 counts as one, since
// its text is "0".
bool temObjeto(const ContextoCusto &c) { return !c.objeto.isNull() && !c.objeto.toString().isEmpty(); }

std::optional<RecusaCusto> aviso(const char *texto) {
    return RecusaCusto{QString::fromUtf8(texto), ui::TMsgDlgType::mtWarning};
}
std::optional<RecusaCusto> erro(const char *texto) {
    return RecusaCusto{QString::fromUtf8(texto), ui::TMsgDlgType::mtError};
}

// The user's active cost objects.
const char *const kObjetosDoUsuario = "SELECT OCF.CODIGO_OBJETO_CUSTO FROM KOVRA_GER.OBJETO_CUSTO_FUNCIONARIO OCF,"
                                      " KOVRA_GER.OBJETO_CUSTO O WHERE OCF.USERNAME = :usuario"
                                      " AND O.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1";

// 1a. The ledger code must be open to the user.
std::optional<RecusaCusto> empenhoDoUsuarioUnificado(ContextoCusto &c) {
    const bool ok = existe(
        linhas({"SELECT /*PRG #4044*/ 1", "  FROM KOVRA_GER.OBJETO_CUSTO_FUNCIONARIO OCF",
                "  JOIN KOVRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO",
                "   AND O.ATIVO = 1", "  LEFT JOIN KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO",
                "    ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO",
                "  JOIN KOVRA_FIS.CONTA_CONTABIL C ON C.CONTA = TO_CHAR(:empenho)", " WHERE OCF.USERNAME = :usuario"}),
        {{"empenho", inteiro(c.empenho)}, {"usuario", c.usuario}});
    if (ok || !variasContas(c)) return std::nullopt;
    return aviso("Conta Contábil Inexistente ou não permitida para o usuário!");
}
// Looks for a link in the title's company between the ledger code and at least one of the user's
// active cost objects. The cost object on the row plays no part here; objetoDoUsuario tests that
// one next.
std::optional<RecusaCusto> empenhoDoUsuario(ContextoCusto &c) {
    const bool ok = existe(
        linhas({"SELECT /*PRG #4044*/ 1 FROM KOVRA_GER.EMPENHO_CONTA EC",
                " WHERE EC.CODIGO_EMPRESA = :empresa AND EC.CODIGO_EMPENHO = :empenho",
                "   AND EC.CODIGO_OBJETO_CUSTO IN (", kObjetosDoUsuario, ")"}),
        {{"empresa", campoTitulo(c, "CODIGO_EMPRESA")}, {"empenho", inteiro(c.empenho)}, {"usuario", c.usuario}});
    if (ok) return std::nullopt;
    return aviso("Empenho Inexistente ou não permitido para o usuário!");
}

// 1b. A cost object on the row must be the user's and linked to the ledger code (or the account).
std::optional<RecusaCusto> objetoDoUsuarioUnificado(ContextoCusto &c) {
    if (!temObjeto(c) || !variasContas(c)) return std::nullopt;
    const bool ok =
        existe(linhas({"SELECT /*PRG #4044*/ 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO",
                       " WHERE CO.CODIGO_CONTA_CONTABIL = :conta AND CO.CODIGO_OBJETO_CUSTO = :objeto",
                       "   AND CO.CODIGO_OBJETO_CUSTO IN (", kObjetosDoUsuario, ")"}),
               {{"conta", c.conta->CODIGO_CONTA_CONTABIL}, {"objeto", inteiro(c.objeto)}, {"usuario", c.usuario}});
    if (ok) return std::nullopt;
    return aviso("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique "
                 "no Plano de Contas Unificado, aba Objeto Custo!");
}
// Shared by rules 1 and 3 outside the unified chart. Company, ledger code and cost object must
// meet in one EMPENHO_CONTA row, and the object must be one of the user's active ones. Callers
// test temObjeto first, since a null object would match no row.
bool objetoDoUsuarioNoEmpenho(const ContextoCusto &c) {
    return existe(linhas({"SELECT /*PRG #4044*/ 1 FROM KOVRA_GER.EMPENHO_CONTA EC",
                          " WHERE EC.CODIGO_EMPRESA = :empresa AND EC.CODIGO_EMPENHO = :empenho",
                          "   AND EC.CODIGO_OBJETO_CUSTO = :objeto", "   AND EC.CODIGO_OBJETO_CUSTO IN (",
                          kObjetosDoUsuario, ")"}),
                  {{"empresa", campoTitulo(c, "CODIGO_EMPRESA")},
                   {"empenho", inteiro(c.empenho)},
                   {"objeto", inteiro(c.objeto)},
                   {"usuario", c.usuario}});
}
std::optional<RecusaCusto> objetoDoUsuario(ContextoCusto &c) {
    if (!temObjeto(c) || objetoDoUsuarioNoEmpenho(c)) return std::nullopt;
    return aviso("Objeto Custo Inexistente ou não permitido para o usuário!");
}

// 2. Ledger code and cost object paired (an empty cost object is looked up as 0).
std::optional<RecusaCusto> parUnificado(ContextoCusto &c) {
    if (!variasContas(c)) return std::nullopt;
    const bool ok =
        existe(linhas({"SELECT /*PRG #4044*/ 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO",
                       " WHERE CO.CODIGO_CONTA_CONTABIL = :conta AND CO.CODIGO_OBJETO_CUSTO = NVL(:objeto, 0)"}),
               {{"conta", c.conta->CODIGO_CONTA_CONTABIL}, {"objeto", inteiro(c.objeto)}});
    if (ok) return std::nullopt;
    return aviso("Conta Contábil não cadastrada ou não permitida para o objeto de custo!");
}
// Besides the pairing in the title's company, the ledger code itself must be active and have
// TIPO_EMPENHO_FINANCEIRO = 1. An empty cost object needs an EMPENHO_CONTA row whose cost object
// is 0.
std::optional<RecusaCusto> par(ContextoCusto &c) {
    const bool ok = existe(
        linhas({"SELECT /*PRG #4044*/ 1 FROM KOVRA_GER.EMPENHO_CONTA EC, KOVRA_GER.EMPENHO E",
                " WHERE EC.CODIGO_EMPENHO = :empenho AND EC.CODIGO_EMPRESA = :empresa",
                "   AND EC.CODIGO_OBJETO_CUSTO = NVL(:objeto, 0)",
                "   AND E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO AND E.ATIVO = 1", "   AND E.TIPO_EMPENHO_FINANCEIRO = 1"}),
        {{"empenho", inteiro(c.empenho)},
         {"empresa", campoTitulo(c, "CODIGO_EMPRESA")},
         {"objeto", inteiro(c.objeto)}});
    if (ok) return std::nullopt;
    return aviso("Empenho não cadastrado ou não permitido para o objeto de custo!");
}

// 3. A cost object on the row is the user's for this ledger code (and company, outside the unified chart).
std::optional<RecusaCusto> objetoDoEmpenhoUnificado(ContextoCusto &c) {
    if (!temObjeto(c) || !variasContas(c)) return std::nullopt;
    const bool ok =
        existe(linhas({"SELECT /*PRG #4044*/ 1 FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO",
                       " WHERE CO.CODIGO_CONTA_CONTABIL = :conta AND CO.CODIGO_OBJETO_CUSTO = :objeto",
                       "   AND CO.CODIGO_OBJETO_CUSTO IN (", kObjetosDoUsuario, ")"}),
               {{"conta", c.conta->CODIGO_CONTA_CONTABIL}, {"objeto", inteiro(c.objeto)}, {"usuario", c.usuario}});
    if (ok) return std::nullopt;
    return aviso("Objeto Custo não cadastrado ou não permitido para o usuário!");
}
// Repeats the lookup of objetoDoUsuario with another message. It matters under METODO_C, where the
// rule 1 rows are skipped and this becomes the first check of the user's right to the cost object.
std::optional<RecusaCusto> objetoDoEmpenho(ContextoCusto &c) {
    if (!temObjeto(c) || objetoDoUsuarioNoEmpenho(c)) return std::nullopt;
    return aviso("Objeto Custo não cadastrado ou não permitido para o usuário!");
}

// 4. Only expense and non-operating groups take a split.
std::optional<RecusaCusto> grupo(ContextoCusto &c) {
    const bool ok = existe(linhas({"SELECT /*PRG #4044*/ 1 FROM KOVRA_GER.EMPENHO E, KOVRA_GER.GRUPO_EMPENHO G",
                                   " WHERE E.CODIGO_EMPENHO = :empenho AND G.ID_GRUPO_EMPENHO = E.ID_GRUPO_EMPENHO",
                                   "   AND G.TIPO IN ('D', 'I')"}),
                           {{"empenho", inteiro(c.empenho)}});
    if (ok) return std::nullopt;
    return erro("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !");
}

// 5. The minimum due period, unless the host released that due date.
std::optional<RecusaCusto> prazo(ContextoCusto &c) {
    const PrazoMinimo p = PrazoMinimoCusto(*c.titulo, c.empenho);
    // A minimum of 0 or less switches the rule off. With a minimum of 10, a title of 10 days
    // passes, while one of 7 days goes on to the release lookup.
    if (p.minimo <= 0 || p.dias >= p.minimo) return std::nullopt;
    // Asked only when the period is too short. Any nonzero answer lets the row through; 0 refuses
    // it. The user passed is the one in the context, already trimmed and upper-cased.
    const int liberado = c.liberacaoVencimento(campoTitulo(c, "CODIGO_EMPRESA").toDouble(),
                                               campoTitulo(c, "CODIGO_FORNECEDOR").toDouble(),
                                               campoTitulo(c, "NUMERO_TITULO").toString(), c.usuario,
                                               c.titulo->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime());
    if (liberado != 0) return std::nullopt;
    return RecusaCusto{QStringLiteral("O prazo de vencimento deve ser maior que ") + QString::number(p.minimo) +
                           QStringLiteral(" dias!"),
                       ui::TMsgDlgType::mtInformation};
}

// 6. Unified chart: the account's cost objects, its cost centre and its place in the chart.
std::optional<RecusaCusto> contaUnificada(ContextoCusto &c) {
    // The callback takes no arguments and the lines below read c.objeto, so a callback that fills
    // or clears the row's cost object must also update this context for the checks to see it.
    if (c.verifica_conta_contabil) c.verifica_conta_contabil();
    // Read again even if the context already holds an account, so the checks below use the current
    // database state and not what the caller supplied.
    c.conta = ContaContabilDoEmpenho(c.empenho, campoTitulo(c, "CODIGO_EMPRESA"));
    if (c.conta && c.conta->possui_objeto_custo >= 1) {
        // Unlike rules 1 to 3, this also covers an account with a single cost object. An empty
        // cost object is bound as null and matches no link, so it is refused. The cost object must
        // be active, but need not be the user's.
        const bool ok = existe(linhas({"SELECT /*PRG #4044*/ 1",
                                       "  FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, KOVRA_GER.OBJETO_CUSTO O",
                                       " WHERE CO.CODIGO_CONTA_CONTABIL = :conta AND CO.CODIGO_OBJETO_CUSTO = :objeto",
                                       "   AND O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1"}),
                               {{"conta", c.conta->CODIGO_CONTA_CONTABIL}, {"objeto", inteiro(c.objeto)}});
        if (!ok) return erro("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    }
    // Must come after the link check above, which needs the cost object. The row is cleared
    // through limpaObjeto, and the context's copy is cleared too, so that rule 7 compares the
    // value that will be saved.
    if (c.conta && c.conta->possui_centro_custo == 0 && temObjeto(c)) {
        if (c.limpaObjeto) c.limpaObjeto();
        c.objeto = QVariant();
    }
    if (c.empenho.isNull() || c.empenho.toString().isEmpty()) return std::nullopt;
    // One row must satisfy everything at once: an active ledger code with TIPO_EMPENHO_FINANCEIRO
    // = 1, a group of type D or I, and an account of the same number in the title's company or its
    // head company for which POSSUI_FILHOS returns 0. This is also where a ledger code without an
    // account is refused, since rules 1 to 3 let it pass.
    const bool ok = existe(
        linhas({"SELECT /*PRG #4044*/ 1",
                "  FROM KOVRA_GER.EMPENHO E, KOVRA_GER.GRUPO_EMPENHO G, KOVRA_FIS.CONTA_CONTABIL C",
                " WHERE E.CODIGO_EMPENHO = :empenho AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1",
                "   AND G.ID_GRUPO_EMPENHO = E.ID_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')",
                "   AND C.CONTA = TO_CHAR(E.CODIGO_EMPENHO)",
                "   AND (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN",
                "        (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))",
                "   AND KOVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"}),
        {{"empenho", inteiro(c.empenho)}, {"empresa", campoTitulo(c, "CODIGO_EMPRESA")}});
    if (ok) return std::nullopt;
    return erro("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
                "Plano de Contas! ");
}

// 7. A title of an invoice that carries its own split takes its ledger codes and cost objects from it.
std::optional<RecusaCusto> travaNota(ContextoCusto &c) {
    // A new row always counts as a change. For an existing row, both sides go through inteiro, so
    // 911 and 911.0 are equal, as are null and empty text. Editing only other fields, such as the
    // history, therefore stays possible on a locked title, and the invoice is not queried at all.
    const bool mudaDestino =
        c.novo || inteiro(c.empenho) != inteiro(c.empenhoAntigo) || inteiro(c.objeto) != inteiro(c.objetoAntigo);
    if (!mudaDestino || !TituloComCustoDaNota(*c.titulo)) return std::nullopt;
    return erro(kMensagemCustoDaNota);
}

// The save rules of a cost row, in their order.
const std::vector<RegraCusto> kRegras = {
    {1, PlanoRegra::Unificado, true, empenhoDoUsuarioUnificado},
    {1, PlanoRegra::Outro, true, empenhoDoUsuario},
    {1, PlanoRegra::Unificado, true, objetoDoUsuarioUnificado},
    {1, PlanoRegra::Outro, true, objetoDoUsuario},
    {2, PlanoRegra::Unificado, false, parUnificado},
    {2, PlanoRegra::Outro, false, par},
    {3, PlanoRegra::Unificado, false, objetoDoEmpenhoUnificado},
    {3, PlanoRegra::Outro, false, objetoDoEmpenho},
    {4, PlanoRegra::Ambos, false, grupo},
    {5, PlanoRegra::Ambos, false, prazo},
    {6, PlanoRegra::Unificado, false, contaUnificada},
    {7, PlanoRegra::Ambos, false, travaNota},
};

} // namespace

// The extern declaration in the header gives this constant external linkage; a const pointer at
// namespace scope would otherwise be private to this unit.
const char *const kMensagemCustoDaNota = "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos "
                                         "originados de Notas de Entrada, é necessário ajustar a Distribuição "
                                         "Financeira da Nota!";

// The left joins keep an account without cost objects, with a count of 0. DECODE gives the cost
// object and its description only when the count is exactly 1: links to 3 and 8 give count 2 and a
// null object, while a link to 8 alone gives count 1 and object 8. Inactive cost objects are
// counted too. The FILIAL subquery finds the head company of a branch.
QStringList SqlContaContabil() {
    return linhas(
        {"SELECT /*PRG #4046*/ C.CODIGO_CONTA_CONTABIL, C.CONTA, C.POSSUI_CENTRO_CUSTO,",
         "       COUNT(CO.CODIGO_OBJETO_CUSTO) POSSUI_OBJETO_CUSTO,",
         "       DECODE(COUNT(CO.CODIGO_OBJETO_CUSTO), 1, MAX(CO.CODIGO_OBJETO_CUSTO)) CODIGO_OBJETO_CUSTO,",
         "       DECODE(COUNT(CO.CODIGO_OBJETO_CUSTO), 1, MAX(O.DESCRICAO)) DESCRICAO",
         "  FROM KOVRA_FIS.CONTA_CONTABIL C",
         "  LEFT JOIN KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL",
         "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO",
         " WHERE C.CONTA = TO_CHAR(:codigo_empenho)",
         "   AND (C.CODIGO_EMPRESA = :codigo_empresa OR C.CODIGO_EMPRESA IN",
         "        (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))",
         " GROUP BY C.CODIGO_CONTA_CONTABIL, C.CONTA, C.POSSUI_CENTRO_CUSTO"});
}

// Empenho passes through inteiro because CONTA is compared with TO_CHAR of the number. An empty
// ledger code is bound as null, finds no account and returns nothing.
std::optional<ContaContabil> ContaContabilDoEmpenho(const QVariant &Empenho, const QVariant &Empresa) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Assign(SqlContaContabil());
    q.ParamByName(QStringLiteral("codigo_empenho")).SetValue(inteiro(Empenho));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(Empresa);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    ContaContabil c;
    c.CODIGO_CONTA_CONTABIL = q.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
    c.CONTA = q.FieldByName(QStringLiteral("CONTA")).AsString();
    c.possui_centro_custo = int(q.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger());
    c.possui_objeto_custo = int(q.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger());
    // Stays null unless the account has exactly one cost object, so test possui_objeto_custo
    // before relying on it.
    c.CODIGO_OBJETO_CUSTO = q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    c.DESCRICAO = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    return c;
}

// The order of the steps sets the precedence: company minimum, then 0 for a settled title, then
// the ledger code's minimum over both. For example, with a company minimum of 10, emission on 1
// March and due date on 8 March, the result is 10 and 7. A ledger code minimum of 5 changes it to
// 5 and 7, which satisfies rule 5.
PrazoMinimo PrazoMinimoCusto(const db::DataSet &Titulo, const QVariant &Empenho) {
    db::Query p;
    p.SetDatabaseName(db::kQueryDatabase);
    // trunc drops the time of day, so the difference is in whole calendar days: emission at 18:00
    // on the 1st and due date on the 8th give 7. The dates come back through this query, so dias
    // stays 0 when the company has no parameters row.
    p.SQL.Assign(linhas({"SELECT /*PRG #4044*/ dias_minimo_vencimento,",
                         "       trunc(:data_vencimento) - trunc(:data_emissao) dias", "  FROM KOVRA_FIN.PARAMETROS",
                         " WHERE CODIGO_EMPRESA = :empresa"}));
    p.ParamByName(QStringLiteral("data_vencimento"))
        .SetValue(Titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Value());
    p.ParamByName(QStringLiteral("data_emissao")).SetValue(Titulo.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
    // The company minimum is looked up by CODIGO_EMPRESA_LOCAL, whereas the ledger code's minimum
    // below uses CODIGO_EMPRESA. The two can differ on one title.
    p.ParamByName(QStringLiteral("empresa"))
        .SetValue(Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value());
    p.Open();
    PrazoMinimo r;
    if (!p.IsEmpty()) {
        r.minimo = p.Fields(0).AsFloat();
        r.dias = p.Fields(1).AsFloat();
    }
    // Only the minimum is cleared; dias keeps its value. This must stay ahead of the ledger code
    // lookup, whose minimum applies to settled titles as well.
    if (!Titulo.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) r.minimo = 0;

    db::Query e;
    e.SetDatabaseName(db::kQueryDatabase);
    e.SQL.Assign(
        linhas({"SELECT /*PRG #4044*/ NVL(MIN(dias_minimo_vencimento), -1)", "  FROM kovra_fin.parametros_empenho",
                " WHERE CODIGO_EMPRESA = :empresa", "   AND CODIGO_EMPENHO = :empenho"}));
    e.ParamByName(QStringLiteral("empresa")).SetValue(Titulo.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    e.ParamByName(QStringLiteral("empenho")).SetValue(inteiro(Empenho));
    e.Open();
    // An aggregate without GROUP BY returns one row even when nothing matches, so no IsEmpty test
    // is needed. NVL turns the missing minimum into -1.
    const double empenho = e.Fields(0).AsFloat();
    // -1 means no minimum of its own and keeps the value found so far. A configured 0 is a real
    // value: it replaces a company minimum of 10 and so switches rule 5 off for this ledger code.
    if (empenho >= 0) r.minimo = empenho;
    return r;
}

bool TituloComCustoDaNota(const db::DataSet &Titulo) {
    const QVariant nota = Titulo.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    // Answers without a query for titles that have no invoice or another origin.
    if (nota.isNull() || Titulo.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M")) return false;
    // The origin is tested again on the invoice itself. An invoice entered on the configured date
    // is already included, and if either date is missing no row comes back and the title is not
    // locked.
    return existe(linhas({"SELECT /*PRG #4044*/ 1 FROM KOVRA_MAT.NOTA_ENTRADA N, KOVRA.CONFIG_KOVRA C",
                          " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :nota AND N.ORIGEM = 'M'",
                          "   AND C.DATA_SISTEMA_CUSTO_NE IS NOT NULL AND N.DATA_ENTRADA IS NOT NULL",
                          "   AND C.DATA_SISTEMA_CUSTO_NE <= N.DATA_ENTRADA"}),
                  {{"nota", nota}});
}

// Changes the context it is given: it fills in the default release function and the account, and
// rule 6 may replace the account and clear the cost object. Use a freshly filled context for each
// row.
std::optional<RecusaCusto> VerificaRegrasCusto(ContextoCusto &c) {
    if (!c.liberacaoVencimento) c.liberacaoVencimento = foundation::VerificarLiberacaoVencimento;
    // Must happen before the loop, because without an account variasContas is false and the
    // unified versions of rules 1 to 3 would pass unchecked. An account supplied by the caller is
    // kept until rule 6 reads it again.
    if (c.unificado && !c.conta) c.conta = ContaContabilDoEmpenho(c.empenho, campoTitulo(c, "CODIGO_EMPRESA"));
    // Stops at the first refusal, so rule 6, which can alter the row, is reached only after rules
    // 1 to 5 have passed. Outside the unified chart under METODO_C, for example, the steps run are
    // 2, 3, 4, 5 and 7.
    for (const RegraCusto &r : kRegras) {
        if (r.plano == PlanoRegra::Unificado && !c.unificado) continue;
        if (r.plano == PlanoRegra::Outro && c.unificado) continue;
        if (r.pulaMetodoC && c.metodoC) continue;
        if (auto recusa = r.verifica(c)) return recusa;
    }
    return std::nullopt;
}

} // namespace kf::payables
