/*
 * Turns a cheque's data into texts placed by line and column, and its copy into whole lines.
 * ItensFace gathers the face from the small formatting functions, and ListaVerso makes the string
 * that ItensVerso cuts up for the back. LinhasCopia walks constant tables of pieces, which
 * MontaLinhaCopia and campo turn into text. MotivoChequeRecusado tests the same limits at which
 * the face's texts are cut or outgrow their field, so it belongs before ItensFace. Dates arrive as
 * dd/mm/yyyy and are cut by position.
 */
#include "payables/cheques/U_Impressao_Cheque_Pelvora_Regras.h"

// platform
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"

#include <algorithm>
#include <array>

namespace kf::payables {

namespace {

const QString kMascaraCheque = QStringLiteral("###,###,##0.00");
const QString kMascaraCopia = QStringLiteral("#,###,##0.00");

// A negative count gives an empty string, so callers can pass width minus length unchecked: 55 -
// 60 adds no asterisks.
QString asteriscos(int n) { return QString(std::max(n, 0), QLatin1Char('*')); }
QString brancos(int n) { return QString(std::max(n, 0), QLatin1Char(' ')); }
// Right-aligned in a width; a longer text stays whole.
QString aDireita(const QString &texto, int largura) { return texto.rightJustified(largura, QLatin1Char(' ')); }

// Positions count from 1. Text that is not a number gives 0, which the month functions turn into
// an empty name.
int parteData(const QString &data, int inicio, int tamanho) { return rtl::Copy(data, inicio, tamanho).toInt(); }

} // namespace

QString MesPorExtenso(int Mes) {
    static const std::array<const char *, 12> meses = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                       "Maio",     "Junho",     "Julho",    "Agosto",
                                                       "Setembro", "Outubro",   "Novembro", "Dezembro"};
    return Mes >= 1 && Mes <= 12 ? QString::fromUtf8(meses[std::size_t(Mes - 1)]) : QString();
}

QString MesPorExtensoMaiusculo(int Mes) {
    static const std::array<const char *, 12> meses = {"JANEIRO",  "FEVEREIRO", "MARÇO",    "ABRIL",
                                                       "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                                       "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
    return Mes >= 1 && Mes <= 12 ? QString::fromUtf8(meses[std::size_t(Mes - 1)]) : QString();
}

LinhasExtenso LinhasExtensoCheque(const QString &Extenso, double Valor, int ImprimirValorExtenso) {
    const bool comValor = ImprimirValorExtenso != 0;
    // For 1234.56 the formatted amount has 8 characters and inicio 11, the extra 3 being its
    // parentheses. That makes c1 = 52 - 8 = 44, so the beginning and the words together fill 55
    // characters whatever the amount's length.
    const QString inicio = comValor
                               ? QStringLiteral("(") + rtl::FormatFloat(kMascaraCheque, Valor) + QStringLiteral(")(")
                               : QStringLiteral("(");
    // What line 1 holds of the words after its beginning.
    const int c1 = comValor ? 52 - (int(inicio.size()) - 3) : 55;
    const int l = int(Extenso.size());
    LinhasExtenso linhas;
    if (l <= c1 - 2) {
        linhas.linha1 = inicio + Extenso + asteriscos(c1 - 2 - l) + QStringLiteral(")");
        const int m = (comValor ? 57 : 54) + (l == c1 - 2 ? 1 : 0);
        linhas.linha2 = QStringLiteral("(") + asteriscos(m) + QStringLiteral(")");
        return linhas;
    }
    linhas.linha1 = inicio + Extenso.left(std::min(l, c1));
    if (l <= 108) {
        // With c1 = 44 and 100 characters of words, resto has 56; the asterisk count is then -3,
        // so none are added and the parenthesis follows the words directly.
        const QString resto = l > c1 ? Extenso.mid(c1) : QString();
        linhas.linha2 = resto + asteriscos(53 - int(resto.size())) + QStringLiteral(")");
    } else {
        // Both lines together take 110 characters of the words, the limit kExtensoNoCheque states;
        // what lies beyond is dropped.
        linhas.linha2 = rtl::Copy(Extenso, c1 + 1, 110 - c1);
    }
    return linhas;
}

QString ValorCheque(double Valor) {
    return QStringLiteral("(") + rtl::FormatFloat(kMascaraCheque, Valor) + QStringLiteral(")");
}

QString NominalCheque(const QString &Nominal) { return Nominal + asteriscos(55 - int(Nominal.size())); }

// "05/03/2024" gives "05", four blanks and "Março". The longest name, "Fevereiro", has exactly 9
// characters, so the cut shortens none. The year is left to AnoCheque because the layout gives it
// its own position.
QString CidadeDataCheque(const QString &Cidade, const QString &Data) {
    return Cidade + QStringLiteral(", ") + rtl::Copy(Data, 1, 2) + brancos(4) +
           rtl::Copy(MesPorExtenso(parteData(Data, 4, 2)), 1, 9);
}

QString AnoCheque(const QString &Data) { return rtl::Copy(Data, 7, 4); }

// The first test that fails gives the reason, so a movement with several problems reports just
// one.
std::optional<QString> MotivoChequeRecusado(double Valor, const QString &Extenso, const QString &Nominal) {
    // Rounding comes before the comparison, so 0.004 is refused as zero while 0.01 passes.
    if (rtl::SimpleRoundTo(Valor, -2) <= 0) return QStringLiteral("o valor do cheque não pode ser ZERO nem negativo");
    if (Extenso.size() > kExtensoNoCheque)
        return QString::fromUtf8("o valor por extenso não cabe nas duas linhas do cheque");
    // A payee of exactly 55 characters passes, and NominalCheque then adds no asterisks.
    if (Nominal.size() > kNominalNoCheque)
        return QStringLiteral("o nominal tem mais de %1 caracteres").arg(kNominalNoCheque);
    return std::nullopt;
}

QString AvisoChequesRecusados(std::span<const ChequeRecusado> Recusados) {
    if (Recusados.empty()) return {};
    QString aviso = QString::fromUtf8("ATENÇÃO: Cheque(s) não impresso(s), continuam na fila !");
    // The amount and the reason go into the text in a single arg call, so a percent mark inside
    // the reason is not taken for a placeholder.
    for (const ChequeRecusado &r : Recusados)
        aviso += QStringLiteral("\nMovimento %1 (%2): %3")
                     .arg(r.movimento)
                     .arg(rtl::FormatFloat(kMascaraCheque, r.valor), r.motivo);
    return aviso;
}

// Deslocamento moves columns only; the lines stay those of the first cheque on the page.
std::vector<TextoCheque> ItensFace(const LeiauteCheque &Leiaute, int Deslocamento, const FaceCheque &Cheque) {
    const LinhasExtenso extenso = LinhasExtensoCheque(Cheque.extenso, Cheque.valor, Cheque.imprimirValorExtenso);
    return {
        {Leiaute.linhaValor, Leiaute.colunaValor + Deslocamento, ValorCheque(Cheque.valor)},
        {Leiaute.linhaExtenso1, Leiaute.colunaExtenso1 + Deslocamento, extenso.linha1},
        {Leiaute.linhaExtenso2, Leiaute.colunaExtenso2 + Deslocamento, extenso.linha2},
        {Leiaute.linhaNominal, Leiaute.colunaNominal + Deslocamento, NominalCheque(Cheque.nominal)},
        {Leiaute.linhaData, Leiaute.colunaData + Deslocamento, CidadeDataCheque(Cheque.cidade, Cheque.data)},
        {Leiaute.linhaAno, Leiaute.colunaAno + Deslocamento, AnoCheque(Cheque.data)},
    };
}

QString ListaVerso(std::span<const TituloVerso> Titulos) {
    QStringList itens;
    for (const TituloVerso &t : Titulos) {
        // A bank number of just "." or "-" counts as none: kind "NF" with bank number "-" and own
        // number "123" gives "NF-123".
        const bool semNumeroBanco =
            t.numeroTituloBanco == QLatin1String(".") || t.numeroTituloBanco == QLatin1String("-");
        itens << t.codigoEspecie + QStringLiteral("-") + (semNumeroBanco ? t.numeroTitulo : t.numeroTituloBanco);
    }
    return itens.join(QStringLiteral(", "));
}

std::vector<TextoCheque> ItensVerso(const QString &Lista, int LinhaExtenso1, int Coluna) {
    // The caption is 40 characters long, so the list at Coluna + 41 starts one free column after
    // it.
    std::vector<TextoCheque> itens{
        {LinhaExtenso1, Coluna, QStringLiteral("Este cheque destina-se ao pagamento de: ")},
        {LinhaExtenso1, Coluna + 41, rtl::Copy(Lista, 1, 20)},
    };
    // The pieces start at characters 21, 81, 141, 201 and 261. A list of 30 characters still gives
    // five items, the last four with empty text; anything past 320 is not printed.
    if (Lista.size() > 20)
        for (int parte = 0; parte < 5; ++parte)
            itens.push_back({LinhaExtenso1 + 1 + parte, Coluna, rtl::Copy(Lista, 21 + 60 * parte, 60)});
    return itens;
}

// ---- the copy ----

namespace {

using C = CampoCopia;

// In these tables the number is the blanks before a piece, not a column, so a longer piece pushes
// the rest of its line to the right.
constexpr PecaCopia kVazia[] = {{0, C::Nenhum}};
constexpr PecaCopia kContador[] = {{46, C::Texto, "Copia: "}, {0, C::Contador}};
constexpr PecaCopia kBanco[] = {{12, C::NomeBanco}};
constexpr PecaCopia kAgenciaData[] = {{12, C::Agencia}, {44, C::Data}};
// The document is padded to 10, so up to that length the amount starts after 8 + 10 + 30 = 48
// characters.
constexpr PecaCopia kDocumentoValor[] = {{8, C::Documento}, {30, C::Valor}};
constexpr PecaCopia kExtenso1[] = {{7, C::Extenso1}};
constexpr PecaCopia kExtenso2[] = {{7, C::Extenso2}};
constexpr PecaCopia kNominal[] = {{29, C::Nominal}};
constexpr PecaCopia kTraco[] = {{5, C::Igual}};
constexpr PecaCopia kTitulo[] = {{3, C::Especie}, {1, C::NumeroTitulo}, {1, C::RazaoSocial}, {1, C::ValorLiquido}};
constexpr PecaCopia kContinua[] = {{7, C::Texto, "CONTINUA NA PROXIMA COPIA"}};
constexpr PecaCopia kContinuacao[] = {{7, C::Texto, "CONTINUACAO DA COPIA ANTERIOR         Copia: "}, {0, C::Contador}};

// The header's twelve lines, a title line (kTitulo) and the break between two pages of a copy.
const LinhaCopia kCabecalho[] = {kContador, kBanco,    kAgenciaData, kVazia, kVazia,   kDocumentoValor,
                                 kVazia,    kExtenso1, kExtenso2,    kVazia, kNominal, kTraco};
// These 21 lines straddle two pages: the first 8 complete a first page of 12 header lines and 14
// titles to 34, and the other 13, from kContinuacao on, head the next page.
const LinhaCopia kQuebra[] = {kVazia, kVazia,       kVazia, kVazia,       kContinua, kVazia,   kVazia,
                              kVazia, kContinuacao, kBanco, kAgenciaData, kVazia,    kVazia,   kVazia,
                              kVazia, kVazia,       kVazia, kVazia,       kVazia,    kNominal, kTraco};

// Empty lines after the titles: a one-page copy fills to 34 lines; the last page of a longer one
// to the same length after its repeated header.
constexpr int kFimPaginaUnica = 22;
// Added to the 13 heading lines of the break, this again makes 34.
constexpr int kFimUltimaPagina = 21;

// t is null for header and break lines; the title fields then give empty text.
QString campo(const PecaCopia &p, const CabecalhoCopia &c, int pagina, const TituloCopia *t) {
    switch (p.campo) {
    case C::Nenhum: return {};
    case C::Texto: return QString::fromUtf8(p.texto);
    case C::Contador: return QString::number(c.contador) + QStringLiteral("/") + QString::number(pagina);
    case C::NomeBanco: return c.nomeBanco.left(40);
    case C::Agencia: return c.agencia;
    case C::Data: return c.data;
    case C::Documento: return aDireita(c.documento, 10);
    case C::Valor: return rtl::FormatFloat(kMascaraCopia, c.valor);
    case C::Extenso1: return rtl::Copy(c.extenso, 1, 65);
    case C::Extenso2: return rtl::Copy(c.extenso, 66, 100);
    case C::Nominal: return c.nominal.left(45);
    case C::Igual: return QString(69, QLatin1Char('='));
    case C::Especie: return t ? aDireita(t->codigoEspecie, 5) : QString();
    case C::NumeroTitulo: return t ? aDireita(t->numeroTitulo, 8) : QString();
    case C::RazaoSocial: return t ? t->razaoSocial : QString();
    case C::ValorLiquido: return t ? aDireita(rtl::FormatFloat(kMascaraCopia, t->valorLiquido), 12) : QString();
    }
    return {};
}

} // namespace

QString MontaLinhaCopia(LinhaCopia Linha, const CabecalhoCopia &Cabecalho, int Pagina, const TituloCopia *Titulo) {
    QString linha;
    // A Nenhum piece adds nothing, not even its blanks, so an empty line has length 0.
    for (const PecaCopia &p : Linha)
        if (p.campo != C::Nenhum) linha += brancos(p.brancos) + campo(p, Cabecalho, Pagina, Titulo);
    return linha;
}

// With 15 titles the result is 12 header lines, 14 titles, the 21 lines of the break, 1 title and
// 20 empty lines: 68, or two pages of 34.
QStringList LinhasCopia(const CabecalhoCopia &Cabecalho, std::span<const TituloCopia> Titulos) {
    QStringList linhas;
    if (Titulos.empty()) return linhas;
    int pagina = 1;
    for (LinhaCopia l : kCabecalho) linhas << MontaLinhaCopia(l, Cabecalho, pagina, nullptr);
    const int r = int(Titulos.size());
    int naPagina = 0;
    for (int i = 0; i < r; ++i) {
        // The break is written before a title that needs a new page, so 28 titles end on a full
        // second page with no break after them.
        if (r >= 15 && i > 0 && i % kTitulosPorPaginaCopia == 0) {
            ++pagina;
            for (LinhaCopia l : kQuebra) linhas << MontaLinhaCopia(l, Cabecalho, pagina, nullptr);
            naPagina = 0;
        }
        linhas << MontaLinhaCopia(kTitulo, Cabecalho, pagina, &Titulos[std::size_t(i)]);
        ++naPagina;
    }
    const int vazias = r < 15 ? kFimPaginaUnica - r : kFimUltimaPagina - naPagina;
    for (int i = 0; i < vazias; ++i) linhas << QString();
    return linhas;
}

qint64 MaiorNumeroCheque(const QStringList &Documentos) {
    qint64 maior = 0;
    for (const QString &d : Documentos) {
        // "12A", an empty text or a number too big for 64 bits fails the conversion and is
        // skipped; a negative number loses to the starting 0.
        bool inteiro = false;
        const qint64 n = d.trimmed().toLongLong(&inteiro);
        if (inteiro && n > maior) maior = n;
    }
    return maior;
}

} // namespace kf::payables
