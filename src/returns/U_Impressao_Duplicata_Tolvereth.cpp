/*
 * Prints each selected title as a bill at fixed lines and columns of the form's printer and marks
 * it printed. Impressao_Duplicata_Tolvereth asks for the late-payment text, opens the title query,
 * and for each row looks up the agreement note and the rural producer's data, lets Duplicata place
 * the bill and adds the observations. The title query, the printer and the amount in words live in
 * the form, so the helpers work on its current row. The IN list rows must exist before the call.
 */
#include "returns/U_Impressao_Duplicata_Tolvereth.h"

// this subsystem
#include "returns/TituloImpresso.h"
// platform
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"
// foundation
#include "foundation/RotinasTexto.h"

namespace kf::returns {

namespace {

using namespace textprint;

// The bill's titles: the IN list's key 2, not yet settled.
const char *const kSqlDuplicatas[] = {
    "select titulo.sequencial_titulo_receber,",
    "       titulo.numero_titulo,",
    "       titulo.data_emissao,",
    "       decode(c.impressao_vencimento_fat, 'O', titulo.data_vencimento_original, titulo.data_vencimento) data_vencimento,",
    "       titulo.valor,",
    "       titulo.desconto,",
    "       titulo.data_desconto,",
    "       ec.descricao descricao_especie_cobranca,",
    "       cli.razao_social,",
    "       cli.endereco ||' '|| CLI.NUMERO ENDERECO,",
    "       cli.cep,",
    "       cli.cgc,",
    "       cli.tipo_pessoa,",
    "       cli.inscricao_estadual,",
    "       cli.endereco_cobranca ||' '|| CLI.NUMERO_COBRANCA ||DECODE(cli.cep_cobranca, null, '', ' - CEP.'||cli.cep_cobranca)",
    "       ||DECODE(cli.cidade_cobranca, null, '', ' - '|| cli.cidade_cobranca)||DECODE(cli.uf_cobranca, null, '', '-'||cli.uf_cobranca) praca_pagamento,",
    "       decode(cli.bairro_cobranca, NULL, DECODE(cli.bairro, NULL, ' - ', cli.bairro), cli.bairro_cobranca) bairro_cobranca,",
    "       cli.cidade descricao, cli.uf,",
    "       decode(rep.codigo_representante, null, '', rep.codigo_representante||' - '||rep.razao_social) representante,",
    "       decode(banco.codigo_banco, null, '', banco.codigo_banco||' - '||banco.nome) banco,",
    "       titulo.abatimento,",
    "       to_char(ns.data_saida, 'DD') nota_dia_saida",
    "  from kovra_fin.titulo_receber titulo,",
    "       kovra_fin.cliente cli,",
    "       kovra_fin.representante rep,",
    "       kovra_fin.banco,",
    "       kovra_fin.especie_cobranca ec,",
    "       kovra.config_kovra c,",
    "       kovra_mat.nota_saida ns,",
    "       kovra_fin.relacionamento_titulo_receber rt",
    " where titulo.codigo_cliente = cli.codigo_cliente",
    "   and titulo.codigo_representante = rep.codigo_representante(+)",
    "   and titulo.codigo_banco = banco.codigo_banco(+)",
    "   and titulo.id_especie_cobranca = ec.id_especie_cobranca",
    "   and titulo.sequencial_titulo_receber = rt.sequencial_titulo_receber(+)",
    "   and rt.sequencial_nota_saida = ns.sequencial_nota_saida(+)",
    "   and titulo.data_baixa is null",
    "   and titulo.sequencial_titulo_receber in ( select numero from kovra.clausula_in where chave = 2 )",
    " order by titulo.sequencial_titulo_receber",
};

const char *const kSqlObservacoes[] = {
    "select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,",
    "t.observacao2, t.observacao3, t.observacao4",
    " From Kovra_fin.titulo_receber_observacao t",
    " Where t.sequencial_titulo_receber =:sequencial_titulo_receber",
};

// Follows the title through its venda_pdv row to the rural property. These are inner joins, so a
// title without such a sale returns no row and the bill keeps the customer's own columns.
const char *const kSqlProdutorRural[] = {
    "SELECT p.inscricao_produtor,",
    "p.endereco,p.cidade, p.cep, p.uf,",
    "tr.sequencial_titulo_receber",
    "FROM  kovra_fin.titulo_receber tr",
    ",kovra_fin.relacionamento_titulo_receber r",
    ",kovra_fin.venda_pdv v",
    ",kovra_coop.propriedade_rural p",
    " WHERE tr.sequencial_titulo_receber = r.sequencial_titulo_receber",
    "AND r.Id_Venda_Pdv               = v.Id_Venda_Pdv",
    "AND v.Id_Propriedade_Rural       = p.Id_Propriedade_Rural",
    "AND tr.sequencial_titulo_receber = :p_sequencial_titulo_receber",
};

// Gives a row when the title has an instruction whose campo_modificacao is 'A' and is tied to an
// order with at least one item of desconto_contratual above zero. Only the presence of a row
// counts, hence the constant 1.
const char *const kSqlAcordoComercial[] = {
    " SELECT 1 ",
    "FROM kovra_fin.instrucao_titulo i ",
    ",kovra_fin.instrucao_cobranca ic ",
    "WHERE i.codigo_instrucao_cobranca = ic.codigo_instrucao_cobranca ",
    "AND ic.campo_modificacao = 'A' ",
    "AND EXISTS (SELECT 1 ",
    "FROM kovra_fin.relacionamento_titulo_receber r ",
    ",kovra_ven.pedido p ",
    ",kovra_ven.item_pedido ip ",
    "WHERE p.sequencial_pedido = r.sequencial_pedido ",
    "AND p.sequencial_pedido = ip.sequencial_pedido ",
    "AND ip.desconto_contratual > 0 ",
    "AND r.sequencial_titulo_receber = i.sequencial_titulo_receber) ",
    "AND i.sequencial_titulo_receber = :sequencial_titulo_receber ",
};

// Replaces the query's text and leaves it closed; the caller binds the parameters and opens it.
// Each array entry is added as a line of its own, which separates entries such as
// tr.sequencial_titulo_receber and FROM that carry no blank between them. N comes from the array,
// so a table can grow without a count to update.
template <std::size_t N> void defineSql(db::Query &q, const char *const (&linhas)[N]) {
    q.Close();
    q.SQL.Clear();
    for (const char *linha : linhas) q.SQL.Add(QString::fromUtf8(linha));
}

std::unique_ptr<db::Query> novaConsulta() {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(db::kQueryDatabase);
    return q;
}

// Asks only while CondicaoInformada is false and sets it even after a blank answer, so one reply
// serves the whole run and later calls that find the flag still set. A blank answer prints no
// text; 5,00% gives APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES.
void perguntaCondicoes(TF_Duplicata &f) {
    if (f.CondicaoInformada) return;
    const QString resposta = ui::InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%"));
    f.TextoComplementar =
        rtl::Trim(resposta).isEmpty()
            ? QString()
            : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES").replace(QStringLiteral("%S"), resposta);
    f.CondicaoInformada = true;
}

// "REF. ACORDO COMERCIAL" for a title with an agreement-discount order.
QString notaAcordo(double sequencial) {
    auto q = novaConsulta();
    defineSql(*q, kSqlAcordoComercial);
    q->ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(sequencial);
    q->Open();
    return q->IsEmpty() ? QString() : QStringLiteral("REF. ACORDO COMERCIAL");
}

// Places one bill. It holds references only, so the form and the rural query must outlive it, and
// both queries must stand on the same title when imprime runs.
class Duplicata {
public:
    Duplicata(TF_Duplicata &f, const db::Query &rural) : m_f(f), m_q(*f.Q_Duplicata), m_rural(rural) {}
    void imprime(const QString &acordo);

private:
    QString texto(const char *nome) const { return m_q.FieldByName(QLatin1String(nome)).AsString(); }
    // The rural producer's column when it holds a text, else the title's.
    QString ruralOuTitulo(const char *rural, const char *titulo) const {
        // Decided column by column: a property with an address but no CEP prints its own address
        // beside the customer's CEP.
        const QString r = m_rural.IsEmpty() ? QString() : m_rural.FieldByName(QLatin1String(rural)).AsString();
        return r.isEmpty() ? texto(titulo) : r;
    }
    void extenso();

    TF_Duplicata &m_f;
    const db::Query &m_q;
    const db::Query &m_rural;
};

void Duplicata::extenso() {
    m_f.Extenso1->SetValue(m_q.FieldByName(QStringLiteral("valor")).AsFloat());
    // The asterisks fill what the words leave free. Three lines of 43 take 129 characters and the
    // 135 asterisks alone exceed that, so no line is left short: 30 characters of words are
    // followed by a blank and 12 asterisks on the first line, and the other two hold 43 asterisks
    // each. Words past position 129 are cut.
    m_f.TextoExtenso = rtl::Trim(m_f.Extenso1->Text() + QLatin1Char(' ') + foundation::Replicar(QLatin1Char('*'), 135));
    m_f.LinhaExtenso1 = rtl::Copy(m_f.TextoExtenso, 1, 43);
    m_f.LinhaExtenso2 = rtl::Copy(m_f.TextoExtenso, 44, 43);
    m_f.LinhaExtenso3 = rtl::Copy(m_f.TextoExtenso, 87, 43);
}

void Duplicata::imprime(const QString &acordo) {
    TRDprint &rd = *m_f.RDprint1;
    extenso();
    foundation::TPartesDataHora emissao;
    const db::Field &dataEmissao = m_q.FieldByName(QStringLiteral("Data_Emissao"));
    foundation::DecodificarDataHora(dataEmissao.AsDateTime(), emissao);
    const QString mes = rtl::UpperCase(foundation::NomeMes(emissao.Mes));
    const QString ano = rtl::IntToStrPadded(emissao.Ano, 4);

    rd.Imp(7, 56, rtl::IntToStrPadded(emissao.Dia, 2) + QStringLiteral(" DE ") + mes + QStringLiteral(" DE ") + ano);
    rd.Imp(9, 7, mes);
    rd.Imp(9, 22, ano);
    rd.ImpF(11, 29, texto("numero_titulo"), {comp17});
    rd.Imp(11, 38, QStringLiteral("R$"));
    // Ten characters from column 41 end at column 50, before the title number at 53.
    rd.Imp(11, 41,
           foundation::AlinharDireita(
               rtl::FormatFloat(QStringLiteral(",0.00"), m_q.FieldByName(QStringLiteral("valor")).AsFloat()), 10));
    rd.ImpF(11, 53, texto("numero_titulo"), {comp17});
    const db::Field &vencimento = m_q.FieldByName(QStringLiteral("data_vencimento"));
    // A title due at its issue date prints C/Apresen. instead of a date. Whole date-times are
    // compared, so a differing time of day counts as a different date.
    rd.ImpF(11, 62,
            dataEmissao.AsDateTime() == vencimento.AsDateTime() ? QStringLiteral("C/Apresen.") : TextoData(vencimento),
            {comp12});
    // An abatement hides the discount: with both above zero only the abatement is printed. The
    // agreement note goes out with an abatement only.
    if (m_q.FieldByName(QStringLiteral("abatimento")).AsFloat() > 0) {
        rd.ImpF(13, 36, QStringLiteral("R$ ") + texto("abatimento") + QLatin1Char(' ') + acordo, {comp17});
    } else if (m_q.FieldByName(QStringLiteral("desconto")).AsFloat() > 0) {
        rd.Imp(13, 38, texto("desconto"));
        rd.Imp(13, 60, TextoData(m_q.FieldByName(QStringLiteral("data_desconto"))));
    }
    rd.ImpF(14, 38, m_f.TextoComplementar, {comp17});
    rd.Imp(15, 39, texto("razao_social"));
    rd.Imp(16, 39, ruralOuTitulo("ENDERECO", "ENDERECO"));
    rd.Imp(17, 39, ruralOuTitulo("CIDADE", "descricao"));
    rd.ImpF(17, 66, ruralOuTitulo("CEP", "CEP"), {comp17});
    rd.ImpF(17, 77, ruralOuTitulo("UF", "UF") + QLatin1Char(' '), {comp17});
    rd.ImpF(18, 39, rtl::Copy(texto("praca_pagamento"), 1, 70), {comp17});
    rd.ImpF(19, 39, rtl::Copy(texto("bairro_cobranca"), 1, 50), {comp17});
    // A local copy, because the formatting functions rewrite their argument. A person type other
    // than J is formatted as a CPF.
    QString cgc = texto("CGC");
    rd.ImpF(20, 39, texto("Tipo_Pessoa") == QLatin1String("J") ? FormatarCNPJ(cgc) : FormatarCPF(cgc), {comp17});
    rd.ImpF(20, 66, ruralOuTitulo("INSCRICAO_PRODUTOR", "inscricao_estadual"), {comp17});
    rd.Imp(22, 38, rtl::UpperCase(foundation::RemoverAcentos(m_f.LinhaExtenso1)));
    rd.Imp(23, 38, rtl::UpperCase(foundation::RemoverAcentos(m_f.LinhaExtenso2)));
    rd.Imp(24, 38, rtl::UpperCase(foundation::RemoverAcentos(m_f.LinhaExtenso3)));
    // The outgoing note is outer-joined, so a title without one has no day and this line is
    // skipped.
    if (!rtl::Trim(texto("nota_dia_saida")).isEmpty()) rd.Imp(31, 29, texto("nota_dia_saida"));
    rd.Imp(32, 29, texto("descricao_especie_cobranca"));
    // The label takes 16 of the 52 characters, leaving 36 for the representative's code and name.
    rd.Imp(33, 29, rtl::Copy(QStringLiteral("REPRESENTANTE.: ") + texto("representante"), 1, 52));
}

// One line per observation from line 13 on.
void imprimeObservacoes(TF_Duplicata &f, double sequencial) {
    db::Query &obs = *f.Q_Observacao;
    obs.Close();
    obs.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(sequencial);
    obs.Open();
    int linha = 13;
    for (obs.First(); !obs.Eof(); obs.Next(), ++linha) {
        f.RDprint1->Imp(linha, 2, obs.FieldByName(QStringLiteral("Observacao1")).AsString());
        f.RDprint1->Imp(linha, 5, obs.FieldByName(QStringLiteral("observacao2")).AsString());
        f.RDprint1->Imp(linha, 13, obs.FieldByName(QStringLiteral("observacao3")).AsString());
        f.RDprint1->Imp(
            linha, 17,
            foundation::AlinharDireita(
                rtl::FormatFloat(QStringLiteral("0.00"), obs.FieldByName(QStringLiteral("observacao4")).AsFloat()),
                10));
    }
}

// Keeps only the digits and passes them through a number, so that missing leading zeros come back:
// 123456789 with 11 digits becomes 00123456789. Texto itself is not changed here.
QString digitosFormatados(QString &Texto, int digitos) {
    const QString numeros = foundation::SomenteNumeros(Texto);
    const qint64 numero = rtl::StrToInt64(numeros);
    return rtl::IntToStrPadded(numero, digitos);
}

} // namespace

// Cuts the 14 digits into groups of 2, 3, 3, 4 and 2: 1234567000100 is padded first and becomes
// 01.234.567/0001-00. The result also replaces the argument; formatting it again gives the same
// text, since the punctuation is stripped first.
QString FormatarCNPJ(QString &Texto) {
    const QString d = digitosFormatados(Texto, 14);
    Texto = rtl::Copy(d, 1, 2) + QLatin1Char('.') + rtl::Copy(d, 3, 3) + QLatin1Char('.') + rtl::Copy(d, 6, 3) +
            QLatin1Char('/') + rtl::Copy(d, 9, 4) + QLatin1Char('-') + rtl::Copy(d, 13, 2);
    return Texto;
}

// Groups of 3, 3, 3 and 2: 00123456789 becomes 001.234.567-89, written back to the argument as
// well.
QString FormatarCPF(QString &Texto) {
    const QString d = digitosFormatados(Texto, 11);
    Texto = rtl::Copy(d, 1, 3) + QLatin1Char('.') + rtl::Copy(d, 4, 3) + QLatin1Char('.') + rtl::Copy(d, 7, 3) +
            QLatin1Char('-') + rtl::Copy(d, 10, 2);
    return Texto;
}

void Impressao_Duplicata_Tolvereth(TF_Duplicata **F) {
    TF_Duplicata &f = **F;
    perguntaCondicoes(f);
    defineSql(*f.Q_Duplicata, kSqlDuplicatas);
    f.Q_Duplicata->Open();
    f.Q_Duplicata->First();
    // The text is set once here; imprimeObservacoes only rebinds the title and reopens the query.
    defineSql(*f.Q_Observacao, kSqlObservacoes);
    // Owned by this call: freed when it ends, also after a failure.
    const std::unique_ptr<db::Query> rural = novaConsulta();
    defineSql(*rural, kSqlProdutorRural);

    MarcaTituloImpresso marcacao;
    for (; !f.Q_Duplicata->Eof(); f.Q_Duplicata->Next()) {
        const double sequencial = f.Q_Duplicata->FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat();
        // Each title has its own Abrir and Fechar, with the bill and its observations placed in
        // between.
        f.RDprint1->Abrir();
        const QString acordo = notaAcordo(sequencial);
        // Must be rebound and reopened before imprime, which would otherwise read the previous
        // title's property.
        rural->Close();
        rural->ParamByName(QStringLiteral("p_sequencial_titulo_receber")).SetAsFloat(sequencial);
        rural->Open();
        Duplicata(f, *rural).imprime(acordo);
        imprimeObservacoes(f, sequencial);
        // A title whose Setup returns false stays unmarked, and the loop goes on with the next
        // one.
        if (f.RDprint1->Setup()) marcacao.marca(sequencial);
        f.RDprint1->Fechar();
    }
}

} // namespace kf::returns
