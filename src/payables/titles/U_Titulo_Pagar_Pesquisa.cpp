/*
 * Turns the user's choice of field, operator and text into a changed SQL line and a bound value.
 * The field's position in kCampos selects its operators and its block in the SQL.
 * RestauraLinhasPesquisa has to run before MontaOperadorPesquisa on a text used earlier, because
 * after "LIKE" or "<" went in there is no "=" left to replace.
 */
#include "payables/titles/U_Titulo_Pagar_Pesquisa.h"

// platform
#include "platform/db/Param.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Text.h"

// this subsystem
#include "payables/titles/U_Titulo_Pagar_Blocos.h"

namespace kf::payables {

namespace {

// Order matters: soComparacoes and BlocoDoCampo go by position, so an entry put in the middle
// shifts the fields after it.
const CampoPesquisa kCampos[] = {
    {"Numero_Titulo", "NUMERO_TITULO", Conversao::Texto},
    {"Sequencial_Titulo_Pagar", "CHAVE", Conversao::Numero},
    {"Codigo_Especie", "CODIGO_ESPECIE", Conversao::Texto},
    {"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", Conversao::Texto},
    {"Favorecido", "FAVORECIDO", Conversao::Texto},
    {"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", Conversao::Texto},
    {"Data_Emissao", "DATA_EMISSAO", Conversao::Data},
    {"Data_Vencimento", "DATA_VENCIMENTO", Conversao::Data},
    {"Data_Baixa", "DATA_BAIXA", Conversao::Data},
    {"Valor", "VALOR", Conversao::Numero},
    {"Código Fornecedor", "CODIGO_FORNECEDOR", Conversao::Texto},
    {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", Conversao::Texto},
    {"No. Referência Frigorifico", "NUMERO_REFERENCIA_FRIGORIFICO", Conversao::Texto},
    {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", Conversao::Texto},
};

const char *const kTodosOperadores = "Contendo,Iniciado,Finalizado,=,<,<=,>,>=,<>";
const char *const kComparacoes = "=,<,<=,>,>=,<>";

// The numeric key, the three dates and the value: a text pattern does not fit them.
bool soComparacoes(int campo) { return campo == 1 || (campo >= 6 && campo <= 9); }

bool operadorDeTexto(const QString &item) {
    return item == QLatin1String("Contendo") || item == QLatin1String("Iniciado") ||
           item == QLatin1String("Finalizado");
}

} // namespace

std::span<const CampoPesquisa> CamposPesquisa() { return kCampos; }

QString OperadoresDoCampo(int campo) {
    return QString::fromLatin1(soComparacoes(campo) ? kComparacoes : kTodosOperadores);
}

QStringList ListaOperadores(int campo) { return OperadoresDoCampo(campo).split(u','); }

// The same position means different operators by field: position 3 is ">" for field 1 but "=" for
// field 0.
QString ItemOperador(int campo, int itemOperador) {
    const QStringList itens = ListaOperadores(campo);
    return itemOperador >= 0 && itemOperador < itens.size() ? itens[itemOperador] : QStringLiteral("=");
}

QString OperadorSQL(int campo, int itemOperador) {
    const QString item = ItemOperador(campo, itemOperador);
    return operadorDeTexto(item) ? QStringLiteral("LIKE") : item;
}

QStringList MontaOperadorPesquisa(const QStringList &linhas, const QString &bloco, const QString &operadorSQL) {
    QStringList out = linhas;
    for (QString &linha : out)
        if (linha.contains(bloco)) linha.replace(u'=', operadorSQL);
    return out;
}

QStringList RestauraLinhasPesquisa(const QStringList &linhas, const QStringList &salvas) {
    QStringList out = linhas;
    for (int campo = 0; campo < int(std::size(kCampos)); ++campo) {
        const QString bloco = BlocoDoCampo(campo);
        QStringList originais;
        for (const QString &s : salvas)
            if (s.contains(bloco)) originais << s;
        // The nth line holding the block takes the nth saved one; lines beyond the saved ones stay
        // as they are.
        qsizetype n = 0;
        for (QString &linha : out)
            if (linha.contains(bloco) && n < originais.size()) linha = originais[n++];
    }
    return out;
}

QString ValorPesquisa(const QString &texto, Caixa caixa, const QString &itemOperador) {
    QString v = texto;
    if (caixa == Caixa::Maiusculas)
        v = rtl::AnsiUpperCase(v);
    else if (caixa == Caixa::Minusculas)
        v = rtl::AnsiLowerCase(v);
    // Trimmed before the "%" goes on, so typed blanks do not become part of the pattern: " abc "
    // in upper case with "Iniciado" gives "ABC%".
    v = rtl::Trim(v);
    if (itemOperador == QLatin1String("Contendo")) return u'%' + v + u'%';
    if (itemOperador == QLatin1String("Iniciado")) return v + u'%';
    if (itemOperador == QLatin1String("Finalizado")) return u'%' + v;
    return v;
}

void AtribuiValorPesquisa(db::Param &parametro, Conversao conversao, const QString &valor) {
    switch (conversao) {
    case Conversao::Texto: parametro.SetAsString(valor); break;
    case Conversao::Numero: parametro.SetAsFloat(rtl::StrToFloat(valor)); break;
    case Conversao::Data: parametro.SetAsDate(rtl::StrToDate(valor)); break;
    }
}

} // namespace kf::payables
