// The header's field exits and checks: collection company, company, kind, number, supplier, bank,
// currency with the exchange closing, both due dates, payee and sales order. The checks that need no
// control are functions of the title row; the form adds the focus and the panels.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Graphics.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"

#include <array>
#include <utility>

namespace kf::payables {

namespace {

db::Field &campo(db::DataSet &t, const char *nome) { return t.FieldByName(QLatin1String(nome)); }
QString texto(const db::DataSet &t, const char *nome) { return t.FieldByName(QLatin1String(nome)).AsString(); }

// Gives back a query that is still closed, bound to the shared query database, with each string as
// one line of SQL. The caller sets the parameters, opens it and owns it, so the result set goes
// away with the returned pointer.
std::unique_ptr<db::Query> consulta(std::initializer_list<const char *> sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(db::kQueryDatabase);
    QStringList linhas;
    for (const char *l : sql) linhas << QString::fromUtf8(l);
    q->SQL.Assign(linhas);
    return q;
}

// A missing control, or one that cannot take the focus now, is skipped, so the checks can ask for
// the focus without testing the state of the form first.
void foca(ui::Control *c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// Each character mapped, every other kept.
struct Troca {
    // A UTF-8 set of characters; each one found in a number becomes the single character in para.
    // The search compares one UTF-16 unit at a time, so a set must hold only characters that fit
    // in one unit.
    const char *de;
    char16_t para;
};
// No character stands in two sets and no replacement is itself in a set, so the order of the rows
// does not matter and mapping a mapped number changes nothing. Letters outside the sets, such as Ç
// or Ñ, stay as typed.
const Troca kTrocasNumero[] = {
    {"$@^`~ª´º", u'.'}, {"ÀÁÂÃÄ", u'A'}, {"ÈÉÊË", u'E'}, {"ÌÍÎÏ", u'I'},  {"ÒÓÔÕÖ", u'O'}, {"ÙÚÛÜ", u'U'},
    {"àáâãä", u'a'},    {"èéêë", u'e'},  {"ìíîï", u'i'}, {"òóôõö", u'o'}, {"ùúûü", u'u'},
};

// Both halves are needed: "001" and "Banco" give "001-Banco", while "1234" with an empty digit
// gives an empty text rather than "1234-".
QString juntos(const QString &a, const QString &b) { return a.isEmpty() || b.isEmpty() ? QString() : a + u'-' + b; }

} // namespace

// Works on a copy, one character for one, so the length stays the same: "AÇÃO 1º" becomes "AÇAO
// 1.". DBEdit1Exit compares the result with the input to learn whether anything changed.
QString MapeiaNumeroTitulo(const QString &numero) {
    QString out = numero;
    for (QChar &c : out)
        for (const Troca &t : kTrocasNumero)
            if (QString::fromUtf8(t.de).contains(c)) {
                // The character is overwritten in place, so the search through the rows stops
                // here; going on would test the replacement instead of what was typed.
                c = QChar(t.para);
                break;
            }
    return out;
}

// The mere presence of a row is the permission. A null company equals nothing in SQL, so it finds
// no row and is refused; the exits therefore skip an empty company before they ask.
bool EmpresaPermitida(const QVariant &Empresa) {
    auto q = consulta({"select * from kovra.empresas_permitidas where codigo_empresa = :codigo_empresa"});
    q->ParamByName(QStringLiteral("codigo_empresa")).SetValue(Empresa);
    q->Open();
    return !q->IsEmpty();
}

// The match is on the session's database user, whatever its case, and on the title's company. No
// row means the user has no preset collection company, which the caller treats as leave to choose
// one.
std::optional<LocalCobranca> LocalCobrancaDoUsuario(const QVariant &Empresa) {
    auto q = consulta({"SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social",
                       "  FROM kovra_fin.parametro_local_cobranca p,", "       kovra_fis.empresa e",
                       " WHERE p.codigo_empresa_local = e.codigo_empresa", "   AND p.codigo_empresa = :codigo_empresa",
                       "   AND upper(p.usuario) = upper(USER)"});
    q->ParamByName(QStringLiteral("codigo_empresa")).SetValue(Empresa);
    q->Open();
    if (q->IsEmpty()) return std::nullopt;
    return LocalCobranca{q->Fields(0).Value(), q->Fields(1).AsString()};
}

// True lets the field exit go on. False comes after the message has been shown, so the caller has
// only to put the focus back and abort. On the way the supplier's name, tax number and person type
// are copied into the title row.
bool ConfereFornecedor(db::DataSet &t) {
    // A routine of a two-part name: the dialect takes it for one once told so, here as in the host.
    static const bool registrada = [] {
        // Runs once, on the first call, and before the statement that uses the function is built.
        // The static flag exists for this side effect alone.
        db::oracle::RegisterRoutine(QStringLiteral("KOVRA_MAT.SITUACAO_FORNECEDOR"));
        return true;
    }();
    (void)registrada;
    // Two different values share the name situacao here. Oracle does not see select aliases in a
    // WHERE clause, so the 'A' filter tests the table's column, while the field read from the
    // result holds what the function returned.
    auto q =
        consulta({"SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc, ",
                  "       KOVRA_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) situacao, tipo_pessoa, id_entidade ",
                  "  FROM kovra_mat.fornecedor ", " WHERE codigo_fornecedor = :codigo_fornecedor and situacao = 'A' "});
    q->ParamByName(QStringLiteral("codigo_fornecedor")).SetValue(campo(t, "CODIGO_FORNECEDOR").Value());
    q->Open();
    // No active supplier has this code: the name is emptied and the exit is not stopped, so no
    // message appears at this point.
    if (q->IsEmpty()) {
        campo(t, "RAZAO_SOCIAL_FORNECEDOR").Clear();
        return true;
    }
    // The copy comes before the two checks below, so a refused supplier's data already shows in
    // the row while the message is open.
    campo(t, "RAZAO_SOCIAL_FORNECEDOR").SetAsString(q->FieldByName(QStringLiteral("razao_social")).AsString());
    campo(t, "CGC_FORNECEDOR").SetAsString(q->FieldByName(QStringLiteral("cgc")).AsString());
    campo(t, "TIPO_PESSOA_FORNECEDOR").SetAsString(q->FieldByName(QStringLiteral("tipo_pessoa")).AsString());
    const db::Field &entidade = q->FieldByName(QStringLiteral("id_entidade"));
    // A supplier with no linked entity skips this check; with one, a zero from EntidadeAtiva
    // refuses it.
    if (!entidade.IsNull() && foundation::EntidadeAtiva(entidade.AsFloat()) == 0) {
        ui::MessageDlg(
            QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
                           "Entidades! "),
            ui::TMsgDlgType::mtError, ui::mbOK);
        return false;
    }
    if (q->FieldByName(QStringLiteral("situacao")).AsString() == QLatin1String("B")) {
        ui::MessageBox(QString::fromUtf8("Não é possível realizar esta operação com um fornecedor bloqueado"),
                       QStringLiteral("Fornecedor bloqueado"), ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    return true;
}

// An empty code, an unknown one and one the user may not use end alike: the description stays
// empty, the message is shown, and code and description are cleared together so that neither
// outlives the other. A kind whose description is blank is refused too.
bool ConfereEspecie(db::DataSet &t) {
    const QString codigo = texto(t, "CODIGO_ESPECIE");
    QString descricao;
    if (!codigo.isEmpty()) {
        // The user's name goes in as a quoted literal (quotes doubled): the look-up binds its key only.
        const QString usuario = rtl::UpperCase(rtl::Trim(foundation::UsuarioBanco()));
        // The condition is a correlated subquery that refers to alias E, which is why the alias is
        // passed along with the table name; changing one without the other breaks the statement.
        descricao = foundation::BuscarValor(QStringLiteral("KOVRA_FIN.ESPECIE_TITULO E"), QStringLiteral("E.Descricao"),
                                            QStringLiteral("E.Codigo_Especie"),
                                            QStringLiteral("exists (select 1 from kovra_fin.especie_titulo_usuario eu"
                                                           " where eu.id_especie_titulo = E.sequencial_especie_titulo"
                                                           " and eu.usuario = ") +
                                                rtl::QuotedStr(usuario) + u')',
                                            codigo)
                        .toString();
    }
    if (descricao.isEmpty()) {
        ui::MessageDlg(QString::fromUtf8("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                       ui::TMsgDlgType::mtInformation, ui::mbOK);
        campo(t, "CODIGO_ESPECIE").Clear();
        campo(t, "DESCRICAO_ESPECIE_TITULO").Clear();
        return false;
    }
    campo(t, "DESCRICAO_ESPECIE_TITULO").SetAsString(descricao);
    return true;
}

// The payee must be the holder named on a bank account registered for the title's supplier. F2 is
// the supplier, F the payee, and CCE joins their two entities; the account's data then fills the
// payee fields. False means the message has been shown already.
bool ConfereFavorecido(db::DataSet &t) {
    // Both codes come from the numeric fields: the payee bound, the title's supplier a whole number.
    const QString fornecedor = QString::number(qint64(campo(t, "CODIGO_FORNECEDOR").AsFloat()));
    const std::unique_ptr<db::Params> r = foundation::BuscarRegistro(
        QStringLiteral("KOVRA_FIN.CONTA_CORRENTE_ENTIDADE CCE, KOVRA_MAT.FORNECEDOR F, KOVRA_MAT.FORNECEDOR F2, "
                       "KOVRA_FIN.BANCO B"),
        QStringLiteral(
            "F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA, "
            "CCE.DIGITO_AGENCIA, CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA_FAVORECIDO"),
        QStringLiteral("F.CODIGO_FORNECEDOR"),
        QStringLiteral("CCE.CODIGO_BANCO = B.CODIGO_BANCO AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE AND "
                       "CCE.ID_ENTIDADE =  F2.ID_ENTIDADE AND F2.CODIGO_FORNECEDOR = ") +
            fornecedor,
        campo(t, "CODIGO_FAVORECIDO").Value());
    // No account links the two. The five fields that show the payee are emptied so that data of an
    // earlier payee is not shown beside the code just typed.
    if (!r) {
        for (const char *c :
             {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            campo(t, c).Clear();
        ui::MessageDlg(QString::fromUtf8("Favorecido inválido, ou não ativo no Sistema!"), ui::TMsgDlgType::mtWarning,
                       ui::mbOK);
        return false;
    }
    // Columns are fetched by their bare names, without the table prefix; the bank's name is found
    // under its alias NOME_BANCO.
    auto v = [&r](const char *nome) { return r->ParamByName(QLatin1String(nome)).AsString(); };
    campo(t, "RAZAO_FAVORECIDO").SetAsString(v("RAZAO_SOCIAL"));
    campo(t, "CGC_FAVORECIDO").SetAsString(v("CGC"));
    // These three are joined texts for display, and one is blank when either half is missing. The
    // separate parts are kept by the table below.
    campo(t, "BANCO_FAV").SetAsString(juntos(v("CODIGO_BANCO"), v("NOME_BANCO")));
    campo(t, "CODIGO_AGENCIA_FAV").SetAsString(juntos(v("AGENCIA"), v("DIGITO_AGENCIA")));
    campo(t, "CONTA_CORRENTE_FAV").SetAsString(juntos(v("CONTA"), v("DIGITO_CONTA")));
    // Destination in the title row first, source column second. The destination names follow no
    // single pattern (DIGITO_AGENCIA_CCE lacks the word the others carry), so they are spelled out
    // instead of being built from the source.
    const std::pair<const char *, const char *> unicos[] = {
        {"CODIGO_BANCO_FAVORECIDO_CCE", "CODIGO_BANCO"}, {"AGENCIA_FAVORECIDO_CCE", "AGENCIA"},
        {"DIGITO_AGENCIA_CCE", "DIGITO_AGENCIA"},        {"CONTA_FAVORECIDO_CCE", "CONTA"},
        {"DIGITO_CONTA_FAVORECIDO_CCE", "DIGITO_CONTA"}, {"TIPO_PESSOA_FAVORECIDO_CCE", "TIPO_PESSOA_FAVORECIDO"},
    };
    for (const auto &[destino, origem] : unicos) {
        const QString valor = v(origem);
        // A missing part is cleared to null instead of being stored as an empty text.
        if (valor.isEmpty())
            campo(t, destino).Clear();
        else
            campo(t, destino).SetAsString(valor);
    }
    return true;
}

// Only "J" selects CNPJ; every other value, an empty one included, gives CPF.
QString LegendaDocumento(const QString &TipoPessoa) {
    return TipoPessoa == QLatin1String("J") ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
}

// Blank text returns at once without a query. An order that is not found also gives an empty text,
// so the label is simply blanked.
QString DescricaoOrdemVenda(const QString &IdOrdemVenda) {
    if (rtl::Trim(IdOrdemVenda).isEmpty()) return {};
    return foundation::BuscarValor(QStringLiteral("kovra_ven.ordem_venda"), QStringLiteral("Descricao"),
                                   QStringLiteral("id_ordem_Venda"), QString(), IdOrdemVenda)
        .toString();
}

// Counts the distinct title and transaction pairs settled through receipts of type 'CD' whose
// customer has the same code as the title's supplier. DISTINCT keeps a transaction that the joins
// repeat from counting twice.
int QtdeTitulosCompensados(const QVariant &Chave) {
    auto q = consulta({"SELECT /*PRG #4044*/ COUNT(*) qtde_titulos_compensados",
                       "  FROM (SELECT DISTINCT T.SEQUENCIAL_TITULO_PAGAR, TTP.ID_TRANSACAO_TITULO_PAGAR",
                       "          FROM kovra_fin.titulo_pagar T,",
                       "               kovra_fin.transacao_titulo_pagar TTP,",
                       "               kovra_fin.transacao_receber_pagar TRP,",
                       "               kovra_fin.recebimento_fatura RF,",
                       "               kovra_fin.TRANSACAO_TIPO_BAIXA TTB,",
                       "               kovra_fin.tipo_baixa TB,",
                       "               kovra_fin.cliente C,",
                       "               kovra_fin.transacao_liquidacao TL,",
                       "               kovra_fin.indice I",
                       "         WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar",
                       "           AND TTP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR",
                       "           AND TRP.ID_TRANSACAO_TITULO_PAGAR = TTP.ID_TRANSACAO_TITULO_PAGAR",
                       "           AND RF.ID_RECEBIMENTO_FATURA = TRP.ID_RECEBIMENTO_FATURA",
                       "           AND TTB.ID_TRANSACAO_TIPO_BAIXA = RF.ID_TRANSACAO_TIPO_BAIXA",
                       "           AND TB.CODIGO_TIPO_BAIXA = TTB.CODIGO_TIPO_BAIXA",
                       "           AND TB.TIPO = 'CD'",
                       "           AND C.CODIGO_CLIENTE = T.CODIGO_FORNECEDOR",
                       "           AND RF.CODIGO_CLIENTE = C.CODIGO_CLIENTE",
                       "           AND TL.ID_TRANSACAO_LIQUIDACAO = RF.ID_TRANSACAO_LIQUIDACAO",
                       "           AND I.CODIGO_INDICE = T.CODIGO_INDICE)"});
    // A null key matches nothing and the count is 0. COUNT without grouping gives exactly one row,
    // so field 0 can be read without testing for an empty result.
    q->ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(Chave);
    q->Open();
    return int(q->Fields(0).AsInteger());
}

// --- the form ---

void TF_Titulo_Pagar_Detalhe::wireCampos() {
    using S = void (TF_Titulo_Pagar_Detalhe::*)(ui::TObject *);
    // The handlers are attached through the control pointers held here, so the controls must have
    // been created before this runs.
    const std::pair<ui::Control *, S> saidas[] = {
        {DBEdit13, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit},
        {DBEdit20, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit},
        {DBEdit15, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit},
        {DBEdit1, &TF_Titulo_Pagar_Detalhe::DBEdit1Exit},
        {DBEdit2, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit},
        {DBEdit10, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit},
        {DBEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit},
        {DBDateEdit2, &TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit},
        {DBDateEdit3, &TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit},
        {edtFavorecido, &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit},
        {edtOrdemExp, &TF_Titulo_Pagar_Detalhe::edtOrdemExpExit},
    };
    // The structured binding is copied into s because C++17 does not allow a lambda to capture it
    // by name. The copy also outlives this local array.
    for (const auto &[controle, saida] : saidas)
        controle->OnExit = [this, s = saida](ui::TObject *o) { (this->*s)(o); };
    const std::pair<ui::Control *, S> cliques[] = {
        {B_Local, &TF_Titulo_Pagar_Detalhe::B_LocalClick},
        {b_Empresa, &TF_Titulo_Pagar_Detalhe::b_EmpresaClick},
        {B_Especie, &TF_Titulo_Pagar_Detalhe::B_EspecieClick},
        {b_Fornecedor, &TF_Titulo_Pagar_Detalhe::b_FornecedorClick},
        {b_Banco, &TF_Titulo_Pagar_Detalhe::b_BancoClick},
        {b_indice, &TF_Titulo_Pagar_Detalhe::b_indiceClick},
        {btnFavorecido, &TF_Titulo_Pagar_Detalhe::btnFavorecidoClick},
        {btnOrdemVenda, &TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick},
    };
    for (const auto &[botao, clique] : cliques) botao->OnClick = [this, c = clique](ui::TObject *o) { (this->*c)(o); };
    // Each row names its edit as a pointer to member, which is resolved against this form, so one
    // table can serve any instance. The key is passed by reference, so the search can change it.
    for (const LinhaPesquisa &l : PesquisasCabecalho()) {
        const LinhaPesquisa *linha = &l; // the table lives as long as the program
        (this->*l.edit)->OnKeyDown = [this, linha](ui::TObject *, ui::Word &key, ui::TShiftState) {
            TeclaPesquisa(*linha, key);
        };
    }
}

// Refusal is an exception, so the lines after the call in an exit run only for a permitted
// company. The focus has to move first, since nothing runs here after the throw.
void TF_Titulo_Pagar_Detalhe::ValidaEmpresaPermitida(const QVariant &Empresa, ui::Control *Campo) {
    if (EmpresaPermitida(Empresa)) return;
    foca(Campo);
    throw rtl::Exception(QString::fromUtf8("Empresa não permitida!"));
}

// Acts only while the row is being edited and the code is filled in. A name not found is written
// as an empty text, which replaces that of the previous company.
void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(ui::TObject *) {
    db::DataSet &t = *MainTable;
    if (!EmEdicao(t) || texto(t, "CODIGO_EMPRESA_LOCAL").isEmpty()) return;
    ValidaEmpresaPermitida(campo(t, "CODIGO_EMPRESA_LOCAL").Value(), DBEdit13);
    campo(t, "RAZAO_SOCIAL_LOCAL")
        .SetAsString(foundation::BuscarValor(QStringLiteral("KOVRA_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                             QStringLiteral("CODIGO_EMPRESA"), QString(),
                                             campo(t, "CODIGO_EMPRESA_LOCAL").Value())
                         .toString());
}

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(ui::TObject *) {
    db::DataSet &t = *MainTable;
    if (!EmEdicao(t) || texto(t, "CODIGO_EMPRESA").isEmpty()) return;
    ValidaEmpresaPermitida(campo(t, "CODIGO_EMPRESA").Value(), DBEdit20);
    // Comes after the permission check and reads the company from the row, so the preset is looked
    // up for the new, accepted company.
    AplicaLocalCobrancaUsuario();
    campo(t, "RAZAO_SOCIAL_EMPRESA")
        .SetAsString(foundation::BuscarValor(QStringLiteral("KOVRA_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                             QStringLiteral("CODIGO_EMPRESA"), QString(),
                                             campo(t, "CODIGO_EMPRESA").Value())
                         .toString());
}

// Applies to titles whose ORIGEM is "M"; others keep their controls as they are. With a preset the
// collection company is filled in where allowed and then locked; without one the field and its
// button are opened again, which undoes a lock left by another company.
void TF_Titulo_Pagar_Detalhe::AplicaLocalCobrancaUsuario() {
    if (!MainTable) return;
    db::DataSet &t = *MainTable;
    if (texto(t, "ORIGEM") != QLatin1String("M")) return;
    const std::optional<LocalCobranca> local = LocalCobrancaDoUsuario(campo(t, "CODIGO_EMPRESA").Value());
    if (local) {
        // An empty collection company counts as 0.
        const bool novo = t.State() == db::DataSetState::Insert;
        // A new title takes the preset over whatever it holds. An existing one takes it only when
        // it has no collection company: 0 or empty is filled, while a stored 5 stays 5.
        if (EmEdicao(t) && (novo || campo(t, "CODIGO_EMPRESA_LOCAL").AsFloat() == 0)) {
            campo(t, "CODIGO_EMPRESA_LOCAL").SetValue(local->codigo);
            campo(t, "RAZAO_SOCIAL_LOCAL").SetAsString(local->razaoSocial);
        }
        // The lock does not depend on the row being edited, so a title that is only being viewed
        // shows the same state.
        Aplica({{CtlTitulo::Local, Tri::Nao, Tri::Mantem, CorCtl::Menu}, {CtlTitulo::b_Local, Tri::Nao}});
    } else {
        Aplica({{CtlTitulo::Local, Tri::Sim, Tri::Mantem, CorCtl::Window}, {CtlTitulo::b_Local, Tri::Sim}});
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(ui::TObject *) {
    db::DataSet &t = *MainTable;
    if (!EmEdicao(t)) return;
    // An empty code is not skipped here as in the company and supplier exits: ConfereEspecie
    // refuses it, so the field cannot be left blank while editing.
    if (!ConfereEspecie(t)) {
        foca(DBEdit15);
        rtl::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(ui::TObject *) {
    db::DataSet &t = *MainTable;
    if (!EmEdicao(t)) return;
    const QString numero = texto(t, "NUMERO_TITULO");
    const QString mapeado = MapeiaNumeroTitulo(numero);
    // Written only when the mapping changed something, so just passing through the field does not
    // touch the row.
    if (mapeado != numero) campo(t, "NUMERO_TITULO").SetAsString(mapeado);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(ui::TObject *) {
    db::DataSet &t = *MainTable;
    if (!EmEdicao(t) || texto(t, "CODIGO_FORNECEDOR").isEmpty()) return;
    // The message has been shown by the check itself; the abort stops the exit without a second
    // one.
    if (!ConfereFornecedor(t)) {
        foca(DBEdit2);
        rtl::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(ui::TObject *) {
    db::DataSet &t = *MainTable;
    if (!EmEdicao(t) || texto(t, "CODIGO_BANCO").isEmpty()) return;
    campo(t, "NOME_BANCO")
        .SetAsString(foundation::BuscarValor(QStringLiteral("KOVRA_FIN.Banco"), QStringLiteral("Nome"),
                                             QStringLiteral("Codigo_Banco"), QString(),
                                             campo(t, "CODIGO_BANCO").Value())
                         .toString());
}

QString TF_Titulo_Pagar_Detalhe::CifraMoeda(const QVariant &CODIGO_MOEDA) {
    auto q = consulta({"SELECT CIFRA FROM KOVRA_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA"});
    q->ParamByName(QStringLiteral("CODIGO_MOEDA")).SetValue(CODIGO_MOEDA);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields(0).AsString();
}

// Four numbered steps: description and number formats, the day's quotation, the exchange closing
// panel, and the currency of the history. Only the first and the quotation's query need an edited
// row; the rest also runs on a title being viewed, so the panels follow its currency.
void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(ui::TObject *) {
    db::DataSet &t = *MainTable;
    const bool editando = EmEdicao(t);
    if (editando) { // 1
        if (!texto(t, "CODIGO_INDICE").isEmpty()) {
            campo(t, "DESCRICAO_INDICE")
                .SetAsString(foundation::BuscarValor(QStringLiteral("KOVRA_FIN.indice"), QStringLiteral("Descricao"),
                                                     QStringLiteral("codigo_indice"), QString(),
                                                     campo(t, "CODIGO_INDICE").Value())
                                 .toString());
        } else {
            // Warns and moves the focus back but does not abort, so the steps below still run for
            // an empty currency.
            ui::MessageDlg(QString::fromUtf8("Moeda Inválida"), ui::TMsgDlgType::mtWarning, ui::mbOK);
            foca(DBEdit4);
        }
        const QString formato = campo(t, "VALOR").DisplayFormat();
        // The charges take the display format of VALOR. FindField gives null for a column the row
        // lacks, and that one is passed over.
        for (const char *c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            if (db::Field *f = t.FindField(QLatin1String(c))) f->SetDisplayFormat(formato);
    }
    const QVariant indice = campo(t, "CODIGO_INDICE").Value(); // 2
    const double nacional = foundation::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toDouble();
    // The quotation is for currencies other than the national and the first foreign one. If those
    // were coded 1 and 2, a title in 3 would show it, while 1, 2 and an empty currency would not.
    const bool cotacaoDia =
        !indice.isNull() && indice.toDouble() != nacional &&
        indice.toDouble() != foundation::ValorConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toDouble();
    if (cotacaoDia && editando) {
        // The date is turned into text with the session's date format, and D in the mask prints
        // the session's decimal mark. The rate is rounded to three places: 5.1236 becomes 5.124,
        // or 5,124.
        auto q = consulta(
            {"SELECT /*PRG #4044*/ trunc(sysdate) || ' - ' || "
             "TO_CHAR(kovra_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9990D000') Cotacao_Dia From dual"});
        q->ParamByName(QStringLiteral("codigo_indice")).SetValue(indice);
        q->Open();
        campo(t, "COTACAO_DIA").SetAsString(q->Fields(0).AsString());
    }
    Label_CotacaoDia->SetVisible(cotacaoDia);
    DBEdit_CotacaoDia->SetVisible(cotacaoDia);
    AjustaFechamentoCambio();                               // 3
    const bool estrangeira = indice.toDouble() != nacional; // 4
    // The symbol is looked up for a foreign currency only; the national one hands over an empty
    // text.
    Ganchos.MoedaDoHistorico(estrangeira, estrangeira ? CifraMoeda(indice) : QString());
}

// Shows the closing panel when the title's currency differs from the configured national one. For
// a national title it also removes closing data left from a foreign currency, which can put a row
// that was only being viewed into edit.
void TF_Titulo_Pagar_Detalhe::AjustaFechamentoCambio() {
    if (!MainTable) return;
    db::DataSet &t = *MainTable;
    bool visivel = false;
    try {
        auto q = consulta({"SELECT /*PRG #4044*/ moeda_nacional FROM kovra.config_kovra"});
        q->Open();
        // With no configuration row the panel stays hidden.
        if (!q->IsEmpty())
            visivel =
                campo(t, "CODIGO_INDICE").AsString() != q->FieldByName(QStringLiteral("moeda_nacional")).AsString();
    } catch (const std::exception &) {
        visivel = false; // any failure hides the panel
    }
    Panel_FechamentoCambio->SetVisible(visivel);
    // A foreign title keeps its closing date and value; the clearing below is for the others.
    if (visivel) return;
    // A title already without closing data is left as it is (an empty value counts as 0), so showing
    // a national title does not mark it changed.
    db::Field &data = campo(t, "DATA_FECHAMENTO_CAMBIO");
    db::Field &valor = campo(t, "VALOR_FECHAMENTO_CAMBIO");
    if (data.IsNull() && valor.AsFloat() == 0) return;
    if (!EmEdicao(t)) t.Edit();
    data.Clear();
    valor.SetAsFloat(0);
}

// Proposes the original due date as the due date. It fills an empty field only, so a due date
// already agreed is never replaced, and it does nothing when the due date control cannot take the
// focus.
void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(ui::TObject *) {
    db::DataSet &t = *MainTable;
    if (!DBDateEdit3->CanFocus() || !campo(t, "DATA_VENCIMENTO").IsNull()) return;
    // The literal is what the masked date edit holds when nothing has been typed.
    if (DBDateEdit2->Text() == QLatin1String("  /  /    ") || campo(t, "DATA_VENCIMENTO_ORIGINAL").IsNull()) return;
    if (!EmEdicao(t)) return;
    campo(t, "DATA_VENCIMENTO").SetValue(campo(t, "DATA_VENCIMENTO_ORIGINAL").Value());
}

// A missing due date aborts the exit. A discount limit after the due date is only cleared, and the
// focus goes to that field: due on the 10th with a limit on the 12th loses the limit, while a
// limit on the 10th is accepted.
void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(ui::TObject *) {
    db::DataSet &t = *MainTable;
    if (!EmEdicao(t)) return;
    const db::Field &vencimento = campo(t, "DATA_VENCIMENTO");
    if (vencimento.IsNull()) {
        ui::MessageDlg(QString::fromUtf8("Atenção! Informe a data de vencimento! "), ui::TMsgDlgType::mtInformation,
                       ui::mbOK);
        foca(DBDateEdit3);
        rtl::Abort();
    }
    db::Field &desconto = campo(t, "DATA_DESCONTO");
    if (!desconto.IsNull() && vencimento.AsDateTime() < desconto.AsDateTime()) {
        ui::MessageDlg(QString::fromUtf8("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de "
                                         "Vencimento do Título!"),
                       ui::TMsgDlgType::mtInformation, ui::mbOK);
        desconto.Clear();
        foca(DBDateEdit4);
    }
}

// A payee of 0 or none is optional and skips the checks. The person type is read after
// ConfereFavorecido because that call has just written it from the account found.
void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(ui::TObject *) {
    db::DataSet &t = *MainTable;
    if (campo(t, "CODIGO_FAVORECIDO").AsFloat() == 0 || !EmEdicao(t)) return;
    if (!ConfereFavorecido(t)) rtl::Abort();
    AplicaTipoFavorecido(texto(t, "TIPO_PESSOA_FAVORECIDO_CCE"));
}

// Adapts the payee's document caption and edit mask to the person type. Q_Aux is closed before its
// parameter changes and again after reading, so each call queries afresh; with no row for the type
// the mask is removed.
void TF_Titulo_Pagar_Detalhe::AplicaTipoFavorecido(const QString &TipoPessoa) {
    lblCgcFavorecido->SetCaption(LegendaDocumento(TipoPessoa));
    Q_Aux->Close();
    Q_Aux->ParamByName(QStringLiteral("TIPO_ENTIDADE")).SetAsString(TipoPessoa);
    Q_Aux->Open();
    edtCgcFavorecido->SetEditMask(Q_Aux->IsEmpty() ? QString()
                                                   : Q_Aux->FieldByName(QStringLiteral("MASCARA")).AsString());
    Q_Aux->Close();
}

void TF_Titulo_Pagar_Detalhe::edtOrdemExpExit(ui::TObject *) {
    // Reads the text in the control, not a field, so it also works when the row is not being
    // edited.
    lblOrdemVenda->SetCaption(DescricaoOrdemVenda(edtOrdemExp->Text()));
}

void TF_Titulo_Pagar_Detalhe::MostraOrdemVenda() {
    if (!MainTable) return;
    // One settled transaction is enough to show the sales order panel.
    Panel_OrdemVenda->SetVisible(QtdeTitulosCompensados(campo(*MainTable, "SEQUENCIAL_TITULO_PAGAR").Value()) > 0);
}

} // namespace kf::payables
