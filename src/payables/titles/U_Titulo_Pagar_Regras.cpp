#include "payables/titles/U_Titulo_Pagar_Regras.h"

// platform
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"

// foundation
#include "foundation/RotinasBancoDados.h"

// this subsystem
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"

#include <memory>

namespace kf::payables {

namespace {

db::Field &campo(ContextoRegra &c, const char *nome) { return c.titulo.FieldByName(QLatin1String(nome)); }
QString texto(ContextoRegra &c, const char *nome) { return campo(c, nome).AsString(); }
double numero(ContextoRegra &c, const char *nome) { return campo(c, nome).AsFloat(); }
bool vazio(ContextoRegra &c, const char *nome) {
    return campo(c, nome).IsNull() || campo(c, nome).AsString().isEmpty();
}

// One value of a statement on "Data_Base", its parameters bound by name; Null without a row.
QVariant valor(const QStringList &sql, const QList<std::pair<const char *, QVariant>> &parametros) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.SetText(sql.join(u'\n'));
    for (const auto &[nome, v] : parametros) q.ParamByName(QLatin1String(nome)).SetValue(v);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

bool modalidadePadrao(ContextoRegra &c) {
    if (vazio(c, "MODALIDADE_PAGAMENTO")) campo(c, "MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("00"));
    return true;
}

bool temFornecedor(ContextoRegra &c) { return !vazio(c, "RAZAO_SOCIAL_FORNECEDOR"); }

bool especieDoCodigo(ContextoRegra &c) {
    const QVariant chave =
        foundation::BuscarValor(QStringLiteral("KOVRA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                QStringLiteral("CODIGO_ESPECIE"), QString(), texto(c, "CODIGO_ESPECIE"));
    // An unknown code has no key: the conversion fails the save.
    campo(c, "SEQUENCIAL_ESPECIE_TITULO").SetAsFloat(rtl::StrToFloat(chave.toString()));
    return true;
}

bool descricaoFavorecido(ContextoRegra &c) {
    const QVariant d =
        valor({QStringLiteral("SELECT /*PRG #4043*/ KOVRA_FIN.DESCRICAO_TITULO(:CHAVE) DESCRICAO FROM DUAL")},
              {{"CHAVE", campo(c, "SEQUENCIAL_TITULO_PAGAR").Value()}});
    campo(c, "FAVORECIDO").SetAsString(d.toString().left(40));
    return true;
}

bool matriculaDaEmpresa(ContextoRegra &c) {
    if (texto(c, "ORIGEM") != QLatin1String("C")) return true;
    const int matricula = rtl::StrToInt(texto(c, "DOCUMENTO"));
    const QVariant contratante =
        valor({QStringLiteral("SELECT /*PRG #4043*/ M.ID_PESSOA_CONTRATANTE"),
               QStringLiteral("  FROM KOVRA_ACAD.MATRICULA M, KOVRA_ACAD.SERIE S, KOVRA_ACAD.CURSO C"),
               QStringLiteral(" WHERE S.ID_SERIE = M.ID_SERIE AND C.ID_CURSO = S.ID_CURSO"),
               QStringLiteral("   AND C.CODIGO_EMPRESA = :EMPRESA AND M.ID_MATRICULA = :MATRICULA")},
              {{"EMPRESA", numero(c, "CODIGO_EMPRESA")}, {"MATRICULA", matricula}});
    return !contratante.isNull() && !contratante.toString().isEmpty();
}

// Reaches the editor's cost split: without split rows (no split exists before the title editor) it holds.
bool prazoVencimentoFuturo(ContextoRegra &c) {
    if (c.lista.LinhasRateio() <= 0) return true;
    const QVariant dias =
        foundation::BuscarValor(QStringLiteral("KOVRA_FIN.PARAMETROS"), QStringLiteral("DIAS_VENCIMENTO_FUTURO_PAGAR"),
                                QStringLiteral("CODIGO_EMPRESA"), QString(), numero(c, "CODIGO_EMPRESA_LOCAL"));
    const int limite = dias.toInt();
    if (limite <= 0) return true;
    c.detalhe = QString::number(limite);
    return rtl::DateOf(numero(c, "DATA_VENCIMENTO")) - rtl::DateOf(numero(c, "DATA_EMISSAO")) <= limite;
}

bool fornecedorAtivo(ContextoRegra &c) {
    return foundation::BuscarValor(QStringLiteral("KOVRA_MAT.FORNECEDOR"), QStringLiteral("SITUACAO"),
                                   QStringLiteral("CODIGO_FORNECEDOR"), QString(), numero(c, "CODIGO_FORNECEDOR"))
               .toString() != QLatin1String("I");
}

bool entidadeAtiva(ContextoRegra &c) {
    const QVariant entidade =
        foundation::BuscarValor(QStringLiteral("KOVRA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                                QStringLiteral("CODIGO_FORNECEDOR"), QString(), numero(c, "CODIGO_FORNECEDOR"));
    return entidade.isNull() || foundation::EntidadeAtiva(entidade.toDouble()) != 0;
}

// Origin 'T' without exchange contracts: the title must name a contract of its own.
bool semContratoCambio(ContextoRegra &c) {
    return texto(c, "ORIGEM") == QLatin1String("T") && numero(c, "CONTRATO_CAMBIO") == 0 &&
           numero(c, "ID_CONTRATO_CAMBIO") == 0;
}

bool contratoInformado(ContextoRegra &c) { return !semContratoCambio(c) || !vazio(c, "ID_CONTRATO"); }

bool contratoDoFornecedor(ContextoRegra &c) {
    if (!semContratoCambio(c)) return true;
    const QVariant n =
        valor({QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) QUANTIDADE"),
               QStringLiteral("  FROM KOVRA_FIN.CONTRATO C, KOVRA_FIN.TIPO_CONTRATO T"),
               QStringLiteral(" WHERE T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO AND C.ID_CONTRATO = :CONTRATO"),
               QStringLiteral("   AND T.TIPO IN ('FO', 'DP', 'CG')"),
               QStringLiteral("   AND (C.CODIGO_FORNECEDOR = :FORNECEDOR OR C.CODIGO_FORNECEDOR IS NULL)")},
              {{"CONTRATO", numero(c, "ID_CONTRATO")}, {"FORNECEDOR", numero(c, "CODIGO_FORNECEDOR")}});
    return n.toInt() > 0;
}

bool abatimentoDasOcorrencias(ContextoRegra &c) {
    db::Query &q = *c.lista.Q_Ocorrencias;
    q.Close();
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetAsFloat(numero(c, "SEQUENCIAL_TITULO_PAGAR"));
    q.Open();
    const double total = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    if (campo(c, "ABATIMENTO").IsNull() || numero(c, "ABATIMENTO") != total) campo(c, "ABATIMENTO").SetAsFloat(total);
    return true;
}

bool empresaPermitida(db::Query &q, double empresa) {
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(empresa);
    q.Open();
    const bool ok = !q.IsEmpty() && q.Fields(0).AsFloat() > 0;
    q.Close();
    return ok;
}

bool empresaDoUsuario(ContextoRegra &c) {
    return empresaPermitida(*c.lista.Q_ValidaEmpresa, numero(c, "CODIGO_EMPRESA"));
}
bool localDoUsuario(ContextoRegra &c) {
    return empresaPermitida(*c.lista.Q_ValidaEmpresa, numero(c, "CODIGO_EMPRESA_LOCAL"));
}

bool descontoComData(ContextoRegra &c) { return numero(c, "DESCONTO") == 0 || !vazio(c, "DATA_DESCONTO"); }

bool especieDoUsuario(ContextoRegra &c) {
    const QVariant n =
        valor({QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) QUANTIDADE FROM KOVRA_FIN.ESPECIE_TITULO_USUARIO U"),
               QStringLiteral(" WHERE U.ID_ESPECIE_TITULO = :ESPECIE AND U.USUARIO = :USUARIO")},
              {{"ESPECIE", numero(c, "SEQUENCIAL_ESPECIE_TITULO")},
               {"USUARIO", rtl::AnsiUpperCase(rtl::Trim(foundation::UsuarioBanco()))}});
    return n.toInt() > 0;
}

bool tipoDesconto(ContextoRegra &c) {
    c.lista.AjustarTipoDesconto(c.titulo);
    return true;
}

bool dataEmissao(ContextoRegra &c) { return c.lista.ValidarDataEmissao(c.titulo); }

QVariant entidadeDoFornecedor(double fornecedor) {
    return foundation::BuscarValor(QStringLiteral("KOVRA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                                   QStringLiteral("CODIGO_FORNECEDOR"), QString(), fornecedor);
}

bool contaDoFavorecido(ContextoRegra &c) {
    db::Field &conta = campo(c, "ID_CONTA_CORRENTE_ENTIDADE");
    if (vazio(c, "CODIGO_FAVORECIDO") || numero(c, "CODIGO_FAVORECIDO") <= 0) {
        conta.Clear();
        return true;
    }
    const QVariant id = valor(
        {QStringLiteral("SELECT /*PRG #4043*/ C.ID_CONTA_CORRENTE_ENTIDADE FROM KOVRA_FIN.CONTA_CORRENTE_ENTIDADE C"),
         QStringLiteral(" WHERE C.ID_ENTIDADE = :ENTIDADE AND C.ID_ENTIDADE_FAVORECIDO = :FAVORECIDO"),
         QStringLiteral(" ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE")},
        {{"ENTIDADE", entidadeDoFornecedor(numero(c, "CODIGO_FORNECEDOR"))},
         {"FAVORECIDO", entidadeDoFornecedor(numero(c, "CODIGO_FAVORECIDO"))}});
    if (id.isNull())
        conta.Clear();
    else
        conta.SetAsFloat(id.toDouble());
    return true;
}

bool favorecidoDoAprovado(ContextoRegra &c) {
    if (c.titulo.State() != db::DataSetState::Edit || vazio(c, "CODIGO_FAVORECIDO") ||
        numero(c, "CODIGO_FAVORECIDO") <= 0)
        return true;
    if (campo(c, "CODIGO_FAVORECIDO").OldValue() == campo(c, "CODIGO_FAVORECIDO").Value() ||
        (!campo(c, "CODIGO_FAVORECIDO").OldValue().isNull() &&
         campo(c, "CODIGO_FAVORECIDO").OldValue().toDouble() == numero(c, "CODIGO_FAVORECIDO")))
        return true;
    if (foundation::ValorConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1) return true;
    const QVariant situacao = foundation::BuscarValor(
        QStringLiteral("KOVRA_FIN.TITULO_PAGAR"), QStringLiteral("SITUACAO_APROVACAO"),
        QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QString(), numero(c, "SEQUENCIAL_TITULO_PAGAR"));
    const QVariant necessita = foundation::BuscarValor(
        QStringLiteral("KOVRA_FIN.ESPECIE_TITULO"), QStringLiteral("NECESSITA_APROVACAO"),
        QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QString(), numero(c, "SEQUENCIAL_ESPECIE_TITULO"));
    return !(situacao.toString() == QLatin1String("A") && necessita.toInt() == 1);
}

bool origemDaLista(ContextoRegra &c) {
    static const QStringList deOutrasTelas{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"),
                                           QStringLiteral("O")};
    return c.lista.v_origem != QLatin1String("T") || !deOutrasTelas.contains(texto(c, "ORIGEM"));
}

// The approval history by kind, when payment approval is in use: approved, then seen, then rejected.
bool semHistoricoAprovacao(ContextoRegra &c) {
    if (foundation::ValorConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1) return true;
    for (const auto &[tipo, mensagem] : {std::pair{"A", "Atenção! Não é permitido excluir um título já aprovado!"},
                                         {"V", "Atenção! Não é permitido excluir um título já vistado!"},
                                         {"R", "Atenção! Não é permitido excluir um título reprovado!"}}) {
        const QVariant n =
            valor({QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) QUANTIDADE FROM KOVRA_FIN.TITULO_PAGAR_APROVACAO A"),
                   QStringLiteral(" WHERE A.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND A.TIPO = :TIPO")},
                  {{"CHAVE", numero(c, "SEQUENCIAL_TITULO_PAGAR")}, {"TIPO", QLatin1String(tipo)}});
        if (n.toInt() > 0) {
            c.detalhe = QString::fromUtf8(mensagem);
            return false;
        }
    }
    return true;
}

const RegraTitulo kGravacao[] = {
    {1, modalidadePadrao, "", Dialogo::Nenhum, ""},
    {2, temFornecedor, "Fornecedor inexistente ou inativo!", Dialogo::Erro, ""},
    {3, especieDoCodigo, "", Dialogo::Nenhum, ""},
    {4, descricaoFavorecido, "", Dialogo::Nenhum, ""},
    {5, matriculaDaEmpresa, "A matrícula informada não pertence a mesma empresa do título!", Dialogo::Erro, ""},
    {6, prazoVencimentoFuturo, "Data vencimento maior que %1 dias!", Dialogo::Informacao, ""},
    {7, fornecedorAtivo, "ATENÇÃO: Este fornecedor está inativo !", Dialogo::Erro, ""},
    {8, entidadeAtiva, "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
     Dialogo::Erro, ""},
    {9, contratoInformado, "É necessário informar o contrato !", Dialogo::Aviso, ""},
    {10, contratoDoFornecedor, "Este contrato não pertence a este fornecedor !", Dialogo::Aviso, ""},
    {11, abatimentoDasOcorrencias, "", Dialogo::Nenhum, ""},
    {12, empresaDoUsuario, "Empresa não permitida para este usuário! ", Dialogo::Erro, ""},
    {13, localDoUsuario, "Local de Cobrança não permitido para este usuário! ", Dialogo::Erro, ""},
    {14, descontoComData,
     "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!",
     Dialogo::Erro, "DBDateEdit4"},
    {15, especieDoUsuario, "Espécie de título não permitida para o usuário! Por favor, verifique!", Dialogo::Erro,
     "DBEdit15"},
    {16, tipoDesconto, "", Dialogo::Nenhum, ""},
    {17, dataEmissao, "", Dialogo::Proprio, ""},
    {18, contaDoFavorecido, "", Dialogo::Nenhum, ""},
    {19, favorecidoDoAprovado,
     "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!",
     Dialogo::Erro, ""},
};

const RegraTitulo kExclusao[] = {
    {1, origemDaLista,
     "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas "
     "respectivas Telas!",
     Dialogo::Informacao, ""},
    {2, semHistoricoAprovacao, "%1", Dialogo::Informacao, ""},
};

ui::TMsgDlgType tipoDialogo(Dialogo d) {
    switch (d) {
    case Dialogo::Erro: return ui::TMsgDlgType::mtError;
    case Dialogo::Aviso: return ui::TMsgDlgType::mtWarning;
    default: return ui::TMsgDlgType::mtInformation;
    }
}

// The list's editor's field named by a rule takes the focus when it can (a locked field stays as it is).
void focaNoEditor(TF_Titulo_Pagar &lista, const char *nome) {
    TF_Titulo_Pagar_Detalhe *editor = lista.Editor();
    if (!*nome || !editor) return;
    auto *c = dynamic_cast<ui::Control *>(editor->FindComponent(QLatin1String(nome)));
    if (c && c->CanFocus()) c->SetFocus();
}

} // namespace

std::span<const RegraTitulo> RegrasGravacao() { return kGravacao; }
std::span<const RegraTitulo> RegrasExclusao() { return kExclusao; }

void AplicaRegras(std::span<const RegraTitulo> regras, ContextoRegra &contexto) {
    for (const RegraTitulo &r : regras) {
        contexto.detalhe.clear();
        if (r.verifica(contexto)) continue;
        if (r.dialogo != Dialogo::Nenhum && r.dialogo != Dialogo::Proprio) {
            QString mensagem = QString::fromUtf8(r.mensagem);
            if (mensagem.contains(QLatin1String("%1"))) mensagem = mensagem.arg(contexto.detalhe);
            ui::MessageDlg(mensagem, tipoDialogo(r.dialogo), ui::mbOK);
        }
        focaNoEditor(contexto.lista, r.foco);
        rtl::Abort();
    }
}

int DiasEmissaoTituloAvulso() {
    const QVariant v =
        foundation::BuscarValor(QStringLiteral("KOVRA_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"),
                                QStringLiteral("NOME"), QString(), QStringLiteral("p$dias_emissao_titulo_avulso"));
    return v.isNull() || v.toString().isEmpty() ? 0 : int(qint16(v.toDouble()));
}

} // namespace kf::payables
