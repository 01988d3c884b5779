#pragma once
// What the customer cheque print writes, as texts a test reads without a printer: the amount in
// words cut into the cheque's two lines, the items of a cheque face, the list of titles on its back,
// and the lines of its copy for the raw printer. The print run places them; nothing here touches the
// database or a printer.

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace kf::payables {

// "Janeiro" to "Dezembro"; empty outside 1 to 12.
QString MesPorExtenso(int Mes);
// "JANEIRO" to "DEZEMBRO" ("MARÇO" with its cedilla); empty outside 1 to 12.
QString MesPorExtensoMaiusculo(int Mes);

// The two words lines of a cheque. Extenso is the amount in words already upper-cased; Valor the
// amount; ImprimirValorExtenso the company's IMPRIMIR_VALOR_EXTENSO (0: the words alone; any other
// value: the amount in figures in front of them on line 1).
struct LinhasExtenso {
    QString linha1;
    QString linha2;
};
LinhasExtenso LinhasExtensoCheque(const QString &Extenso, double Valor, int ImprimirValorExtenso);

// A text at a line and column of the cheque page.
struct TextoCheque {
    int linha = 0;
    int coluna = 0;
    QString texto;
    bool operator==(const TextoCheque &) const = default;
};

// The bank's cheque layout (KOVRA_FIN.BANCO), first cheque of a page.
struct LeiauteCheque {
    int linhaValor = 0, colunaValor = 0;
    int linhaExtenso1 = 0, colunaExtenso1 = 0;
    int linhaExtenso2 = 0, colunaExtenso2 = 0;
    int linhaNominal = 0, colunaNominal = 0;
    int linhaData = 0, colunaData = 0;
    int linhaAno = 0, colunaAno = 0;
    int largura = 0;
    int quantidadeCheques = 1;
    int quantidadeLinhas = 0;
    bool oitavos = false; // IMPRESSAO_OITAVOS 1: eight lines per inch
};

// One cheque of the faces: Data is the movement's date as "dd/mm/yyyy".
struct FaceCheque {
    double valor = 0;
    QString extenso; // upper-cased words
    QString nominal;
    QString cidade;
    QString data;
    int imprimirValorExtenso = 0;
};

// "(" + the value + ")"; the payee filled with "*" up to 55 characters.
QString ValorCheque(double Valor);
QString NominalCheque(const QString &Nominal);
// City, ", ", the day, four blanks and the month's name cut to 9 characters; the four-digit year.
QString CidadeDataCheque(const QString &Cidade, const QString &Data);
QString AnoCheque(const QString &Data);

// The characters of the amount in words the two words lines print, whichever their form; more are cut.
inline constexpr int kExtensoNoCheque = 110;
// The payee's field on the face: the payee and its asterisks.
inline constexpr int kNominalNoCheque = 55;
// Why a queued movement is not printed as a cheque, in the print's words: a value of 0,00 or below (to
// the cent), an amount whose words (Extenso, upper-cased) the two lines would cut, a payee longer than
// its field. Empty when it prints.
std::optional<QString> MotivoChequeRecusado(double Valor, const QString &Extenso, const QString &Nominal);
// A movement left out of a print run and why.
struct ChequeRecusado {
    qint64 movimento = 0;
    double valor = 0;
    QString motivo;
};
// The message that names the movements a run left out, one line each; empty for none.
QString AvisoChequesRecusados(std::span<const ChequeRecusado> Recusados);

// The face's items in the order they are printed (value, words 1 and 2, payee, city and date,
// year), each column moved right by Deslocamento.
std::vector<TextoCheque> ItensFace(const LeiauteCheque &Leiaute, int Deslocamento, const FaceCheque &Cheque);

// A title a cheque pays, as the back and the copy read it (trimmed by the query).
struct TituloVerso {
    QString numeroTitulo;
    QString numeroTituloBanco;
    QString codigoEspecie;
};
// Kind, "-" and the bank's number, or the title's own number when the bank's is "." or "-"; the
// titles joined by ", ".
QString ListaVerso(std::span<const TituloVerso> Titulos);
// The back at column Coluna from line LinhaExtenso1: the caption with the list's first 20 characters
// at Coluna + 41, then the list's characters 21 to 320 in pieces of 60 on the five lines below.
std::vector<TextoCheque> ItensVerso(const QString &Lista, int LinhaExtenso1, int Coluna);

// ---- the copy ----

// What a copy's header shows.
struct CabecalhoCopia {
    int contador = 0;
    QString nomeBanco;
    QString agencia; // as typed in "Agência"
    QString data;    // "dd/mm/yyyy"
    QString documento;
    double valor = 0; // the work table's VALOR
    QString extenso;  // upper-cased words of that value
    QString nominal;
};
// One title line's data.
struct TituloCopia {
    QString codigoEspecie;
    QString numeroTitulo;
    QString razaoSocial;
    double valorLiquido = 0;
};

// The pieces a copy's lines are made of, in order, each after a run of blanks.
enum class CampoCopia {
    Nenhum,    // only the blanks (or an empty line)
    Texto,     // the piece's own text
    Contador,  // the copy number, "/", the page number
    NomeBanco, // the first 40 characters
    Agencia,
    Data,
    Documento,    // right-aligned in 10
    Valor,        // "#,###,##0.00"
    Extenso1,     // characters 1 to 65
    Extenso2,     // characters 66 to 165
    Nominal,      // the first 45 characters
    Igual,        // 69 "="
    Especie,      // right-aligned in 5
    NumeroTitulo, // right-aligned in 8
    RazaoSocial,
    ValorLiquido, // "#,###,##0.00" right-aligned in 12
};
struct PecaCopia {
    int brancos;
    CampoCopia campo;
    const char *texto = "";
};
using LinhaCopia = std::span<const PecaCopia>;

// Titles on one page of a long copy; a copy of fewer than 15 titles is one page of 34 lines.
inline constexpr int kTitulosPorPaginaCopia = 14;

// One line from its pieces.
QString MontaLinhaCopia(LinhaCopia Linha, const CabecalhoCopia &Cabecalho, int Pagina, const TituloCopia *Titulo);
// The whole copy of one cheque: header, title lines, the breaks, the blank lines at the end. A
// cheque without titles gives no lines.
QStringList LinhasCopia(const CabecalhoCopia &Cabecalho, std::span<const TituloCopia> Titulos);

// The greatest printed cheque number among these documents, each read as a whole number (a text
// that is not one does not count); 0 when none is.
qint64 MaiorNumeroCheque(const QStringList &Documentos);

} // namespace kf::payables
