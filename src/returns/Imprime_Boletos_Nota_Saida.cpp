/*
 * Prints slips from a table of fields, one slip per row of an open dataset, and records each
 * slip's number on its title. The builder functions below return closures that a form's table
 * stores; nothing is read from the dataset until a closure runs against the row being printed.
 * ImprimeBoletos drives the loop: it prints the current row, numbers its title in the database,
 * then advances the cursor. The closures and the numbering both depend on the cursor's position,
 * so the row must not move between these steps.
 */
#include "returns/Imprime_Boletos_Nota_Saida.h"

// platform
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Format.h"
// foundation
#include "foundation/RotinasBancoDados.h"

#include <memory>

namespace kf::returns {

namespace {

// Numbers the title and commits it on its own, before the print is released.
void numeraTitulo(double numero, double sequencial) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(QStringLiteral("data_base"));
    q->SQL.Add(QStringLiteral("update KOVRA_FIN.TITULO_RECEBER"));
    q->SQL.Add(QStringLiteral("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'"));
    q->SQL.Add(QStringLiteral("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
    q->ParamByName(QStringLiteral("numero_titulo_banco")).SetAsFloat(numero);
    q->ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(sequencial);
    q->ExecSQL();
    // The same query object is reused, so the update text has to go before the commit is sent as a
    // statement of its own.
    q->SQL.Clear();
    q->SQL.Add(QStringLiteral("commit"));
    q->ExecSQL();
}

// "Nota Fiscal: " and the title's observations joined by "/", when the cooperative setting is on.
QString observacoes(const db::DataSet &dados) {
    if (foundation::ValorConfiguracao(QStringLiteral("CODIGO_COOPERATIVA")).toDouble() <= 0) return {};
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(db::kQueryDatabase);
    q->SQL.Add(QStringLiteral("Select Observacao2 from Kovra_Fin.Titulo_Receber_Observacao "));
    q->SQL.Add(QStringLiteral(" where sequencial_titulo_receber = :seq "));
    q->ParamByName(QStringLiteral("seq"))
        .SetAsInteger(dados.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger());
    q->Open();
    QString texto;
    // The prefix makes the text non-empty after the first row, so later rows get the slash: rows
    // 123 and 124 give "Nota Fiscal: 123/124".
    for (q->First(); !q->Eof(); q->Next())
        texto += (texto.isEmpty() ? QStringLiteral("Nota Fiscal: ") : QStringLiteral("/")) +
                 q->FieldByName(QStringLiteral("Observacao2")).AsString();
    return texto;
}

void imprimeBoleto(const Boleto &boleto, textprint::TRDprint &rd, const FormularioBoleto &formulario) {
    for (const CampoBoleto &c : formulario.campos) {
        const std::optional<QString> texto = c.conteudo(boleto);
        // Only a missing value skips the field; an empty text still goes to the printer.
        if (!texto) continue;
        const int coluna = c.alinhamento == Alinhamento::Direita ? ColunaAlinhadaDireita(c.coluna, *texto) : c.coluna;
        if (c.fontes.isEmpty())
            rd.Imp(c.linha, coluna, *texto);
        else
            rd.ImpF(c.linha, coluna, *texto, c.fontes);
    }
    // Testing the line first also spares forms without observations the queries.
    if (formulario.linhaObservacao > 0) {
        const QString texto = observacoes(boleto.dados);
        if (!texto.isEmpty()) {
            rd.ImpF(formulario.linhaObservacao, 1, texto.mid(0, 55), {textprint::comp20});
            rd.ImpF(formulario.linhaObservacao + 1, 1, texto.mid(55, 111), {textprint::comp20});
        }
    }
}

} // namespace

QString Boleto::texto(const char *campo) const { return dados.FieldByName(QLatin1String(campo)).AsString(); }

double Boleto::numeroCampo(const char *campo) const { return dados.FieldByName(QLatin1String(campo)).AsFloat(); }

void ImprimeBoletos(db::DataSet &dados, textprint::TRDprint &rd, const FormularioBoleto &formulario) {
    dados.Open();
    // Read once: later rows count up from here and their own numero_primeiro_boleto is not
    // consulted.
    double numero = dados.FieldByName(QStringLiteral("numero_primeiro_boleto")).AsFloat();
    dados.First();

    if (formulario.ajustaPagina) {
        rd.FonteTamanhoPadrao = textprint::S12cpp;
        rd.TamanhoQteColunas = 82;
        rd.TamanhoQteLinhas = formulario.linhas;
        // Without the flag the line density already set on the printer object stays.
        if (formulario.oitoLinhasPorPolegada) rd.TamanhoQteLPP = textprint::Oito;
    }
    rd.Abrir();
    while (!dados.Eof()) {
        // Printing comes before numbering, so a slip whose printing throws leaves its title
        // unnumbered, while titles of earlier rows stay committed.
        imprimeBoleto(Boleto{dados, numero}, rd, formulario);
        numeraTitulo(numero, dados.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat());
        dados.Next();
        numero += 1;
        // Tested after Next, so three rows give two page breaks and no blank page follows the last
        // slip.
        if (!dados.Eof()) rd.Novapagina();
    }
    rd.Setup();
    rd.Fechar();
}

// Both levels of each pointer are dereferenced unchecked, so the host's variables must already
// hold live objects.
void ImprimeBoletos(db::DataSet **dados, textprint::TRDprint **rd, const FormularioBoleto &formulario) {
    ImprimeBoletos(**dados, **rd, formulario);
}

// The closure keeps the pointer, not a copy of the name, so the name must outlive the table; a
// string literal does.
Conteudo Campo(const char *campo) {
    return [campo](const Boleto &b) { return std::optional<QString>(b.texto(campo)); };
}

Conteudo Texto(const QString &literal) {
    return [literal](const Boleto &) { return std::optional<QString>(literal); };
}

// The pointers are copied into a vector because the initializer list's array does not outlive the
// call. Empty fields keep their separator: "A" and "" give "A - ".
Conteudo Juntos(std::initializer_list<const char *> campos) {
    return [nomes = std::vector<const char *>(campos)](const Boleto &b) {
        QStringList partes;
        for (const char *c : nomes) partes << b.texto(c);
        return std::optional<QString>(partes.join(QStringLiteral(" - ")));
    };
}

// A missing value stays missing, so the prefix is not printed alone; an empty text does print the
// prefix.
Conteudo Seguido(const QString &prefixo, Conteudo conteudo) {
    return [prefixo, conteudo](const Boleto &b) -> std::optional<QString> {
        const std::optional<QString> resto = conteudo(b);
        if (!resto) return std::nullopt;
        return prefixo + *resto;
    };
}

Conteudo Valor(const char *campo) {
    return [campo](const Boleto &b) { return std::optional<QString>(FormataValor(b.numeroCampo(campo))); };
}

Conteudo Moeda(const char *campo) {
    return [campo](const Boleto &b) { return std::optional<QString>(FormataMoeda(b.numeroCampo(campo))); };
}

Conteudo NumeroBoleto() {
    return [](const Boleto &b) { return std::optional<QString>(rtl::FormatFloat(QStringLiteral("#,##0"), b.numero)); };
}

QString FormataValor(double valor) { return rtl::FormatFloat(QStringLiteral("#,##0.00"), valor); }

// The sign goes before the currency mark: -1234.5 becomes "-R$ 1.234,50".
QString FormataMoeda(double valor) {
    return valor < 0 ? QStringLiteral("-R$ ") + FormataValor(-valor) : QStringLiteral("R$ ") + FormataValor(valor);
}

// Column 80 with the eight characters of "1.234,56" gives 73, filling 73 to 80. A text longer than
// coluna gives a start below 1.
int ColunaAlinhadaDireita(int coluna, const QString &texto) { return coluna + 1 - int(texto.size()); }

} // namespace kf::returns
