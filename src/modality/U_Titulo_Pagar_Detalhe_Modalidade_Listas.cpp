// The modality editor's pick lists: the GPS payment codes of the Unibanco page, the Citibank
// branches and the one-row template of the boleto-field grid, each built once by FormCreate.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QStringList>

namespace kf::modality {

namespace {

// The GPS codes by type digit. Four rows carry their own description; every other code is described
// by the identification kind of its type.
constexpr LinhaTipoDocUnb kTiposDocUnb[] = {
    {1201, nullptr, '1'},
    {3204, nullptr, '1'},
    {4006, nullptr, '1'},
    {6440, nullptr, '1'},
    {6009, nullptr, '2'},
    {6106, nullptr, '2'},
    {6203, nullptr, '2'},
    {6300, nullptr, '2'},
    {8001, nullptr, '2'},
    {8109, nullptr, '2'},
    {8133, nullptr, '2'},
    {8141, nullptr, '2'},
    {8150, nullptr, '2'},
    {8168, nullptr, '2'},
    {8176, nullptr, '2'},
    {8206, nullptr, '2'},
    {8257, nullptr, '2'},
    {2003, nullptr, '3'},
    {2011, nullptr, '3'},
    {2100, "Empresas em Geral CNPJ", '3'},
    {2119, nullptr, '3'},
    {2305, nullptr, '3'},
    {2402, nullptr, '3'},
    {2437, nullptr, '3'},
    {2445, nullptr, '3'},
    {2500, nullptr, '3'},
    {2607, nullptr, '3'},
    {2615, nullptr, '3'},
    {2631, "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ", '3'},
    {2640, nullptr, '3'},
    {2909, nullptr, '3'},
    {2917, nullptr, '3'},
    {3000, nullptr, '3'},
    {4103, nullptr, '3'},
    {4316, nullptr, '3'},
    {5037, nullptr, '3'},
    {5045, nullptr, '3'},
    {5053, nullptr, '3'},
    {5061, nullptr, '3'},
    {5088, nullptr, '3'},
    {5096, nullptr, '3'},
    {5100, nullptr, '3'},
    {5118, nullptr, '3'},
    {5126, nullptr, '3'},
    {5134, nullptr, '3'},
    {6408, nullptr, '3'},
    {2208, "Empresas em Geral CEI", '6'},
    {2216, nullptr, '6'},
    {2321, nullptr, '6'},
    {2429, nullptr, '6'},
    {2682, nullptr, '6'},
    {2704, nullptr, '6'},
    {2712, nullptr, '6'},
    {2801, nullptr, '6'},
    {2810, nullptr, '6'},
    {3107, nullptr, '6'},
    {6432, nullptr, '6'},
    {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", '7'},
    {1104, nullptr, '7'},
    {1120, nullptr, '7'},
    {1147, nullptr, '7'},
    {1406, nullptr, '7'},
    {1457, nullptr, '7'},
    {1503, nullptr, '7'},
    {1554, nullptr, '7'},
    {1600, nullptr, '7'},
    {1651, nullptr, '7'},
    {1708, nullptr, '7'},
    {6467, nullptr, '7'},
    {6459, nullptr, '8'},
    {9008, nullptr, '8'},
    {9016, nullptr, '8'},
    {4200, nullptr, '9'},
    {4308, nullptr, '9'},
};

// The codes are text, not numbers, so that the leading zeros survive: "003" must reach the query
// as '003'. The names carry accents and are read later as UTF-8, the codes as Latin-1, so a code
// has to stay plain ASCII.
constexpr LinhaFilialCitiBank kFiliais[] = {
    {"001", "SÃO PAULO"},    {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},       {"006", "RECIFE"},
    {"007", "SALVADOR"},     {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
    {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
};

// Gives the fallback description for a row without its own text. A type digit with no case here
// yields a null string, which literal turns into the empty SQL text '', so a new digit in the
// table needs its case as well.
QString identificacao(char tipo) {
    switch (tipo) {
    case '1': return QStringLiteral("DEBCAD");
    case '2': return QString::fromUtf8("referência");
    case '3': return QStringLiteral("CNPJ");
    case '6': return QStringLiteral("CEI");
    case '7': return QStringLiteral("NIT/PIS/PASEP");
    case '8': return QStringLiteral("NB");
    case '9': return QString::fromUtf8("título de cobrança");
    default: return {};
    }
}

// Wraps a text as an SQL string constant and doubles the quotes inside it, because a single one
// would end the constant early: D'OESTE becomes 'D''OESTE'.
QString literal(const QString &texto) { return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\''; }

} // namespace

QString MontaSQL_TipoDocUnb() {
    QStringList linhas;
    for (const LinhaTipoDocUnb &l : kTiposDocUnb) {
        // Code 2100 keeps its own text, while 2119 has a null one and becomes "CNPJ" through its
        // type '3'.
        const QString descricao = l.descricao ? QString::fromUtf8(l.descricao) : identificacao(l.tipo);
        linhas << QStringLiteral("select %1%2 \"Código\", %3 \"Descrição\", '%4' \"Tipo documento\" from dual")
                      .arg(linhas.isEmpty() ? QStringLiteral("/*PRG #6018 */ ") : QString())
                      .arg(l.codigo)
                      .arg(literal(descricao))
                      .arg(QChar::fromLatin1(l.tipo));
    }
    // The order by closes the whole union, so it names the column by its alias, spelt as in the
    // selects. It groups the rows by type digit and promises no order among the codes of one type.
    return linhas.join(QStringLiteral("\nunion all\n")) + QStringLiteral("\norder by \"Tipo documento\"");
}

// Built like the GPS query, except that the code is quoted and no order is asked for: '003'
// "Código", 'RIO DE JANEIRO' "Filial".
QString MontaSQL_FilialCitiBank() {
    QStringList linhas;
    for (const LinhaFilialCitiBank &l : kFiliais)
        linhas << QStringLiteral("select %1'%2' \"Código\", %3 \"Filial\" from dual")
                      .arg(linhas.isEmpty() ? QStringLiteral("/*PRG #6018 */ ") : QString())
                      .arg(QLatin1String(l.codigo))
                      .arg(literal(QString::fromUtf8(l.filial)));
    return linhas.join(QStringLiteral("\nunion all\n"));
}

QString MontaSQL_Boleto() {
    return QStringLiteral("select /*PRG #6018 */ '/*DESCRICAO_CAMPO*/' DESCRICAO_CAMPO, '/*VALOR_CAMPO*/' VALOR_CAMPO,"
                          " '/*NOME_CAMPO*/' NOME_CAMPO from dual");
}

} // namespace kf::modality
