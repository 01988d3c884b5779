// The header's searches as one table, and the one routine every search runs.

#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

// platform
#include "platform/db/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/C_PesquisaGlobal5.h"
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/banks/Controles.h"

#include <QStringList>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace kf::payables {

namespace {

using T = TF_Titulo_Pagar_Detalhe;

// Runs the header's searches from a single table whose rows tie an edit and its button to an SQL
// builder, a result column, a target field and an exit handler. A button click looks up its row by
// name and passes it to Pesquisa, which opens one of two search forms, stores the choice and runs
// the exit handler as if the user had typed the value and left. F3 goes through TeclaPesquisa to a
// click on the same button. The builders receive the title's dataset because some lists depend on
// its supplier or company.
QString linhas(std::initializer_list<const char *> l) {
    QStringList out;
    for (const char *s : l) out << QString::fromUtf8(s);
    return out.join(u'\n');
}

// A number of the title written into SQL text: a whole-number literal from the numeric field, or
// NULL (which matches nothing) when the field is empty or holds no number.
QString literalInteiro(const QVariant &v) {
    bool ok = false;
    const double n = v.isNull() || !v.isValid() ? 0 : v.toDouble(&ok);
    // The 1e15 limit stays below 2^53, where a double still holds each whole number exactly, and
    // keeps the cast to qint64 in range.
    if (!ok || !std::isfinite(n) || std::abs(n) > 1e15) return QStringLiteral("NULL");
    // The cast drops a fraction, so 12.7 becomes 12.
    return QString::number(static_cast<qint64>(n));
}

QString sqlEmpresas(const db::DataSet &) {
    return QString::fromUtf8(
        "select /*PRG #4044*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" "
        "from kovra_fis.empresa where codigo_empresa in (select * from kovra.empresas_permitidas)");
}

// The kinds the database user may use; the user's name is bound.
QString sqlEspecies(const db::DataSet &) {
    // EXISTS lists a kind once even if the user has several rows for it, where a join would repeat
    // it.
    return linhas({"SELECT /*PRG #4044*/ E.Descricao \"Descrição\", E.Codigo_Especie \"Código\"",
                   "  FROM KOVRA_FIN.ESPECIE_TITULO E",
                   " WHERE EXISTS (SELECT 1 FROM kovra_fin.especie_titulo_usuario eu",
                   "                WHERE eu.id_especie_titulo = E.sequencial_especie_titulo",
                   "                  AND eu.usuario = :usuario)", " ORDER BY E.Descricao"});
}
void parametrosEspecies(db::Query &q) {
    // The equality on eu.usuario is exact, so the name is bound trimmed and in upper case.
    q.ParamByName(QStringLiteral("usuario")).SetAsString(rtl::UpperCase(rtl::Trim(foundation::UsuarioBanco())));
}

// Offers only suppliers with situation A whose entity appears in v_entidade; the inner join drops
// the others.
QString sqlFornecedores(const db::DataSet &) {
    return QStringLiteral(
        "SELECT /*PRG #4044*/ F.razao_social \"Nome\", F.codigo_fornecedor \"Código\", F.cgc \"CNPJ\", "
        "F.nome_fantasia \"Nome Fantasia\" FROM KOVRA_MAT.Fornecedor F, kovra_ven.v_entidade e "
        "WHERE F.situacao = 'A' and F.id_entidade = e.id_entidade ");
}

QString sqlBancos(const db::DataSet &) {
    return linhas({"SELECT /*PRG #4044*/ Nome \"Banco\", Codigo_Banco \"Código\" ", "  FROM KOVRA_FIN.Banco ",
                   " WHERE nome like :wordsearch "});
}

QString sqlMoedas(const db::DataSet &) {
    return linhas(
        {"SELECT /*PRG #4044*/ descricao \"Descricao\", codigo_indice \"Código\"", "  FROM KOVRA_FIN.Indice"});
}

// The payees on the bank accounts of the title supplier's entity. The form takes SQL text only, so
// the entity is written from the supplier row's number.
QString sqlFavorecidos(const db::DataSet &t) {
    // The supplier's entity is looked up on each search, so a changed supplier changes the list.
    // If no entity is found, the literal is NULL, the final equality matches nothing and the list
    // is empty.
    const QVariant entidade = foundation::BuscarValor(
        QStringLiteral("KOVRA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_FORNECEDOR"),
        QString(), t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    return QString::fromUtf8("SELECT /*PRG #4044*/ F.codigo_fornecedor \"Código\", F.razao_social \"Razão Social\", "
                             "CCE.conta || '-' || CCE.digito_conta \"Conta\", "
                             "CCE.agencia || '-' || CCE.digito_agencia \"Agência\", F.cgc \"CNPJ\" "
                             "FROM KOVRA_FIN.CONTA_CORRENTE_ENTIDADE CCE, KOVRA_MAT.FORNECEDOR F "
                             "WHERE CCE.id_entidade_favorecido = F.id_entidade AND CCE.id_entidade = ") +
           literalInteiro(entidade);
}

QString sqlOrdensVenda(const db::DataSet &) {
    return QString::fromUtf8("SELECT /*PRG #7801*/ O.Descricao \"Descrição\", o.id_ordem_venda \"Nº Orden de Venda\", "
                             "O.numero_referencia_frigorifico \"N° Ref. Frigorífico\", O.numero_referencia_cliente "
                             "\"N° Ref. Cliente\" FROM kovra_ven.ordem_venda O ");
}

QString sqlContratos(const db::DataSet &t) {
    return SqlPesquisaContrato(t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
}

QString sqlMatriculas(const db::DataSet &t) {
    return SqlPesquisaMatricula(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
}

constexpr FormaPesquisa G = FormaPesquisa::Global, G5 = FormaPesquisa::Global5;

} // namespace

// Both %1 marks take the same literal. For supplier 50 the filter reads NVL(C.codigo_fornecedor,
// 50) = 50, so contracts of supplier 50 and those without one are listed. With no supplier it
// compares with NULL and lists nothing. A contract without a supplier shows the name of the
// supplier set on its type.
QString SqlPesquisaContrato(const QVariant &Fornecedor) {
    return QStringLiteral("SELECT /*PRG #4044*/ C.codigo_empresa \"Empresa\", C.id_contrato \"Contrato\","
                          " F.razao_social \"Fornecedor\", C.data \"Emissão\", C.data_vencimento \"Vencimento\","
                          " C.valor \"Valor\"\n"
                          "  FROM kovra_fin.contrato C, kovra_fin.tipo_contrato T, kovra_mat.fornecedor F\n"
                          " WHERE C.id_tipo_contrato = T.id_tipo_contrato\n"
                          "   AND NVL(C.codigo_fornecedor, T.CODIGO_FORNECEDOR_TIT) = F.codigo_fornecedor\n"
                          "   AND T.tipo IN ('FO','DP','CG')\n"
                          "   AND NVL(C.codigo_fornecedor, %1) = %1\n"
                          " ORDER BY C.id_contrato")
        .arg(literalInteiro(Fornecedor));
}

// The company filter acts on the course, reached from the enrolment through its series. An empty
// company becomes NULL and gives an empty list.
QString SqlPesquisaMatricula(const QVariant &Empresa) {
    return QStringLiteral("SELECT /*PRG #4044*/ M.Id_Matricula \"Matricula\", M.ano \"Ano\","
                          " M.id_pessoa_matriculada \"Código\", P.Nome \"Aluno\", M.Situacao \"Situação\"\n"
                          "  FROM kovra_acad.matricula M, kovra_acad.pessoa P, kovra_acad.serie S, kovra_acad.curso C\n"
                          " WHERE P.id_pessoa = M.id_pessoa_matriculada\n"
                          "   AND S.id_serie = M.id_serie\n"
                          "   AND C.id_curso = S.id_curso\n"
                          "   AND C.Codigo_Empresa = %1\n"
                          "ORDER BY P.nome,M.ano ")
        .arg(literalInteiro(Empresa));
}

// The result column counts from 1 in the row's SELECT: "especie" uses 2 because the code follows
// the description there. Reordering a SELECT therefore means changing its number too, or the wrong
// value lands in the title. The last number is passed to the Global5 form only, so rows using the
// other form leave it out.
const std::vector<LinhaPesquisa> &PesquisasCabecalho() {
    // name, edit, button, form, SQL, result column, word search, F3 only while enabled, field, exit
    static const std::vector<LinhaPesquisa> tabela = {
        {"local", &T::DBEdit13, &T::B_Local, G5, sqlEmpresas, 1, true, false, "CODIGO_EMPRESA_LOCAL", &T::DBEdit13Exit,
         nullptr, 2},
        {"empresa", &T::DBEdit20, &T::b_Empresa, G5, sqlEmpresas, 1, true, false, "CODIGO_EMPRESA", &T::DBEdit20Exit,
         nullptr, 2},
        {"especie", &T::DBEdit15, &T::B_Especie, G, sqlEspecies, 2, false, false, "CODIGO_ESPECIE", &T::DBEdit15Exit,
         parametrosEspecies},
        {"fornecedor", &T::DBEdit2, &T::b_Fornecedor, G5, sqlFornecedores, 2, true, false, "CODIGO_FORNECEDOR",
         &T::DBEdit2Exit, nullptr, 1},
        {"banco", &T::DBEdit10, &T::b_Banco, G, sqlBancos, 2, true, false, "CODIGO_BANCO", &T::DBEdit10Exit},
        {"moeda", &T::DBEdit4, &T::b_indice, G, sqlMoedas, 2, false, false, "CODIGO_INDICE", &T::DBEdit4Exit},
        {"favorecido", &T::edtFavorecido, &T::btnFavorecido, G5, sqlFavorecidos, 1, true, true, "CODIGO_FAVORECIDO",
         &T::edtFavorecidoExit, nullptr, 2},
        {"ordem_venda", &T::edtOrdemExp, &T::btnOrdemVenda, G5, sqlOrdensVenda, 2, true, true, nullptr,
         &T::edtOrdemExpExit, nullptr, 1},
        {"contrato", &T::DBEdit18, &T::B_Contrato, G5, sqlContratos, 2, true, false, "ID_CONTRATO", &T::DBEdit18Exit,
         nullptr, 2},
        {"matricula", &T::dbdtDocumento, &T::b_Matricula, G5, sqlMatriculas, 1, true, true, "DOCUMENTO", nullptr,
         nullptr, 1},
    };
    return tabela;
}

// Returns a reference into the static table, which stays valid. An unknown name throws, so a
// misspelt one shows up when the search is used, not at compile time.
const LinhaPesquisa &PesquisaCabecalho(const char *nome) {
    for (const LinhaPesquisa &l : PesquisasCabecalho())
        if (std::strcmp(l.nome, nome) == 0) return l;
    throw std::out_of_range(nome);
}

// Carries one search from focus to exit handler. The row decides everything that differs between
// searches, so a new one needs a table row and its handlers, not a change here.
void TF_Titulo_Pagar_Detalhe::Pesquisa(const LinhaPesquisa &l) {
    ui::TDBEdit *edit = this->*l.edit;
    if (edit->CanFocus()) edit->SetFocus();
    db::DataSet &t = *MainTable;
    QVariant valor;
    if (l.forma == FormaPesquisa::Global5) {
        valor = foundation::F_PesquisaGlobal5->Open(
            l.sql(t), l.coluna, l.campoPadrao, 3,
            l.palavra ? foundation::pgStyle::pgWordSearch : foundation::pgStyle::pgSingle, QString());
    } else {
        foundation::TF_PesquisaGlobal &p = *foundation::F_PesquisaGlobal;
        // This form's query is a shared object that keeps the previous search's text, so it is
        // closed and given the new SQL first. The parameters come after that, since they exist
        // only once the text naming them is set.
        p.Query->Close();
        p.Query->SQL.SetText(l.sql(t));
        if (l.parametros) l.parametros(*p.Query);
        p.ResultField = l.coluna;
        p.WordSearch = l.palavra;
        valor = p.Open();
    }
    // Nothing was chosen: the title keeps its value and its state, and the exit handler does not
    // run.
    if (valor.isNull() || !valor.isValid()) return;
    if (l.campo) {
        // The title enters edit only now that there is a value to store, so an abandoned search
        // does not put it in edit.
        if (!EmEdicao(t)) t.Edit();
        t.FieldByName(QLatin1String(l.campo)).SetAsVariant(valor);
    } else {
        // A row without a field, such as "ordem_venda", leaves the choice in the edit's text,
        // where its exit handler can pick it up.
        edit->SetText(valor.toString());
    }
    // Setting a value from code does not leave the edit, so the exit handler is called by hand. It
    // may abort: DBEdit18Exit does so for a contract of another supplier, after the field has
    // already been written.
    if (l.saida) (this->*l.saida)(edit);
}

void TF_Titulo_Pagar_Detalhe::TeclaPesquisa(const LinhaPesquisa &l, ui::Word &Key) {
    if (Key != ui::VK_F3) return;
    ui::TSpeedButton *botao = this->*l.botao;
    // Rows with this flag ignore F3 while their button is disabled; the others go straight to the
    // click.
    if (l.f3SoHabilitado && !botao->Enabled()) return;
    // Clicking the button instead of calling Pesquisa keeps checks made in the button's handler,
    // such as the supplier test for "favorecido", in force for F3 as well.
    botao->Click();
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick(ui::TObject *) { Pesquisa(PesquisaCabecalho("local")); }
void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(ui::TObject *) { Pesquisa(PesquisaCabecalho("empresa")); }
void TF_Titulo_Pagar_Detalhe::B_EspecieClick(ui::TObject *) { Pesquisa(PesquisaCabecalho("especie")); }
void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(ui::TObject *) { Pesquisa(PesquisaCabecalho("fornecedor")); }
void TF_Titulo_Pagar_Detalhe::b_BancoClick(ui::TObject *) { Pesquisa(PesquisaCabecalho("banco")); }
void TF_Titulo_Pagar_Detalhe::b_indiceClick(ui::TObject *) { Pesquisa(PesquisaCabecalho("moeda")); }
void TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick(ui::TObject *) { Pesquisa(PesquisaCabecalho("ordem_venda")); }

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(ui::TObject *) {
    // The payee list is built from the supplier's entity, so without a supplier the user is told
    // to enter one instead of being shown an empty list.
    if (MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).IsNull()) {
        ui::MessageDlg(QStringLiteral("Informe o Fornecedor!"), ui::TMsgDlgType::mtError, ui::mbOK);
        rtl::Abort();
    }
    Pesquisa(PesquisaCabecalho("favorecido"));
}

// Each use defines one key handler. The row is looked up before TeclaPesquisa tests the key, so a
// name that is not in the table throws on whatever key is pressed, not just on F3.
#define KF_TECLA(Handler, Nome)                                                                                        \
    void TF_Titulo_Pagar_Detalhe::Handler(ui::TObject *, ui::Word &Key, ui::TShiftState) {                             \
        TeclaPesquisa(PesquisaCabecalho(Nome), Key);                                                                   \
    }
KF_TECLA(DBEdit13KeyDown, "local")
KF_TECLA(DBEdit20KeyDown, "empresa")
KF_TECLA(DBEdit15KeyDown, "especie")
KF_TECLA(DBEdit2KeyDown, "fornecedor")
KF_TECLA(DBEdit10KeyDown, "banco")
KF_TECLA(DBEdit4KeyDown, "moeda")
KF_TECLA(edtFavorecidoKeyDown, "favorecido")
KF_TECLA(edtOrdemExpKeyDown, "ordem_venda")
#undef KF_TECLA

} // namespace kf::payables
