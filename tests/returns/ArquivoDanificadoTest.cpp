// Damaged return files through every reader, read from the disk as the host's screen reads them: a file
// cut inside a detail line, a line one character too long, an empty file, noise, a file re-saved as
// UTF-8 with accents and a file of NUL bytes are each refused with one warning, before any lookup and
// with nothing in the table; the end marks of a whole file are no lines; a field a column refuses
// names the file, the line and the field; the count pass takes as many lines as the reading does.

#include "RetornoBancos.h"

#include "platform/rtl/Exceptions.h"
#include "returns/CatalogoRetorno.h"
#include "returns/ConfereRetorno.h"
#include "returns/ProcessarRetorno.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSantander.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace kf::returns::testing {
namespace {

Linha J(int item) {
    return Detalhe('J')
        .em(18, "001")
        .em(62, "CEDENTE")
        .em(92, "10042026")
        .em(100, "000000000000100")
        .em(145, "11042026")
        .em(153, "000000000000100")
        .em(183, QStringLiteral("%1").arg(item, 20, 10, QLatin1Char('0')))
        .em(231, "00");
}

struct Leitor {
    const char *nome;
    const DescricaoRetorno *descricao;
    QList<QByteArray> arquivo; // a whole file whose detail lines match items
    int largura;
    int detalhe; // the 1-based line of its first detail
};

QList<Leitor> Leitores() {
    const QList<QByteArray> cnab = Arquivo({J(123), J(124)});
    return {
        {"cnab240 and brasil", &kRetornoCNAB240, cnab, 240, 3},
        {"bradescocnab240", &kRetornoBradescoCNAB240, cnab, 240, 3},
        {"real", &kRetornoREAL, cnab, 240, 3},
        {"itau", &kRetornoItau, cnab, 240, 3},
        {"santander", &kRetornoSantander, cnab, 240, 3},
        {"hsbc", &kRetornoHSBC, ArquivoHsbc("20", "31", {HsbcJ(), HsbcJ().em(183, "00000000000000000124")}), 240, 3},
        {"bradesco", &kRetornoBradesco, ArquivoPagfor({PagforD(), PagforD().em(120, "D000000000000124")}), 500, 2},
        {"unibanco", &kRetornoUnibanco, ArquivoUnibanco({UnibancoG(), UnibancoG().em(79, "000000000000124")}), 500, 2},
        {"safra", &kRetornoSafra, ArquivoSafra({SafraL(), SafraL().em(39, "000000000000000000000124")}), 400, 2},
    };
}

QByteArray Bytes(const QList<QByteArray> &linhas) {
    QByteArray out;
    for (const QByteArray &l : linhas) out += l + "\r\n";
    return out;
}

// A reading of a file on the disk through the host's file seam.
struct NoDisco {
    QTemporaryDir pasta;
    QString caminho = pasta.filePath(QStringLiteral("RET0316.TXT"));
    TabelaRetorno tabela;
    ItensFixos itens;
    TelaGravada tela;
    void le(const DescricaoRetorno &d, const QByteArray &conteudo) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(conteudo), conteudo.size());
        f.close();
        tela.botao = true; // as an earlier reading left it
        ArquivoTexto arquivo(caminho);
        LeRetorno(d, tabela, arquivo, itens, tela);
    }
};

QString Largura(const QString &caminho, int linha, qsizetype tem, int leiaute) {
    return QStringLiteral("Atenção! O arquivo %1 está danificado ou foi convertido: a linha %2 tem %3 caracteres e o "
                          "leiaute do banco tem %4. Nenhum pagamento foi lido.")
        .arg(caminho)
        .arg(linha)
        .arg(tem)
        .arg(leiaute);
}

QString Desconhecido(const QString &caminho) {
    return QStringLiteral("Atenção! O arquivo %1 não tem nenhuma linha do leiaute de retorno deste banco. Nenhum "
                          "pagamento foi lido.")
        .arg(caminho);
}

QString Controle(const QString &caminho, int linha, int posicao) {
    return QStringLiteral("Atenção! O arquivo %1 está danificado ou foi convertido: a linha %2 tem um caractere de "
                          "controle na posição %3. Nenhum pagamento foi lido.")
        .arg(caminho)
        .arg(linha)
        .arg(posicao);
}

// Guards a fault: a NUL byte inside a line was read by every reader without a word, the payee's name
// cut at it, and the Unibanco and Safra readers passed over the payments of the lines after it.
// The damaged-file cases reach every reader of the catalogue: one added there is refused here too.
TEST(ArquivoDanificado, TheCasesCoverEveryReaderOfTheCatalogue) {
    const QList<Leitor> leitores = Leitores();
    for (const DescricaoRetorno *d : TodasDescricoes()) {
        SCOPED_TRACE(d->nome);
        EXPECT_TRUE(std::any_of(leitores.begin(), leitores.end(), [&](const Leitor &l) { return l.descricao == d; }));
    }
}

TEST(ArquivoDanificado, EveryReaderRefusesALineWithAControlByte) {
    // Where the first detail line of each reader's file holds its payee's name.
    const std::map<std::string, int> nome{{"cnab240 and brasil", 62},
                                          {"bradescocnab240", 62},
                                          {"real", 62},
                                          {"itau", 62},
                                          {"santander", 62},
                                          {"hsbc", 62},
                                          {"bradesco", 18},
                                          {"unibanco", 106},
                                          {"safra", 296}};
    for (const Leitor &r : Leitores()) {
        SCOPED_TRACE(r.nome);
        const int n = nome.at(r.nome) + 3, d = r.detalhe, ultima = int(r.arquivo.size());
        struct Caso {
            const char *nome;
            char byte;
            int linha, posicao; // 1-based
        };
        const Caso casos[] = {
            {"a NUL inside the payee's name", '\0', d, n},
            {"a tab", '\t', d, n},
            {"the end-of-file mark inside a line", '\x1A', d, n},
            {"an escape", '\x1B', d, n},
            {"a unit separator", '\x1F', d, n},
            {"DEL", '\x7F', d, n},
            {"a NUL in the first line", '\0', 1, 2},
            {"a NUL as the last byte of the last line", '\0', ultima, r.largura},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            QList<QByteArray> linhas = r.arquivo;
            linhas[c.linha - 1][c.posicao - 1] = c.byte;
            NoDisco l;
            EXPECT_THROW(l.le(*r.descricao, Bytes(linhas)), rtl::EAbort);
            EXPECT_EQ(l.tela.avisos, QStringList{Controle(l.caminho, c.linha, c.posicao)});
            EXPECT_TRUE(l.tabela.Active());
            EXPECT_TRUE(l.tabela.IsEmpty());
            EXPECT_TRUE(l.itens.consultas.isEmpty());
            EXPECT_FALSE(l.tela.botao);
        }
        // The code page's letters above 127, the no-break space and "~" are no control bytes.
        QList<QByteArray> acentos = r.arquivo;
        acentos[d - 1].replace(n - 1, 4, "\xC9\xA0\x9F~");
        NoDisco l;
        ASSERT_NO_THROW(l.le(*r.descricao, Bytes(acentos)));
        EXPECT_TRUE(l.tela.avisos.isEmpty());
        EXPECT_EQ(l.tabela.RecordCount(), 2);
    }
}

// Guards a fault: a file cut in transfer read as far as it went (a confirmed payment shown as
// "REJEITADO", the button enabled), or stopped on an empty amount naming neither file nor line; noise
// or a converted file gave an empty table and no word.
TEST(ArquivoDanificado, EveryReaderRefusesEachDamagedFileWithOneWarning) {
    QByteArray ruido(1024 * 1024, Qt::Uninitialized);
    quint32 semente = 46;
    for (char &b : ruido) {
        semente = semente * 1103515245u + 12345u;
        b = char(semente >> 24);
        if (b == '\r' || b == '\n') b = ' '; // one line of 1 MB
    }
    for (const Leitor &r : Leitores()) {
        SCOPED_TRACE(r.nome);
        const int w = r.largura, d = r.detalhe;
        QList<QByteArray> cortado = r.arquivo.mid(0, d);
        cortado.last().truncate(w / 2);
        QList<QByteArray> longo = r.arquivo;
        longo[d - 1] += 'X';
        QList<QByteArray> utf8 = r.arquivo;
        utf8[d - 1].replace(61, 4, "JOS\xC3\x89"); // four characters, five bytes
        const QList<QByteArray> nulos(3, QByteArray(w, '\0'));
        struct Caso {
            const char *nome;
            QByteArray conteudo;
            int linha; // of the warning on the width; 0: the warning on a file of no known line
            qsizetype tem = 0;
        };
        const Caso casos[] = {
            {"cut inside a detail line", Bytes(cortado).chopped(2), d, w / 2},
            {"a line one character too long", Bytes(longo), d, w + 1},
            {"an empty file", QByteArray(), 0},
            {"1 MB of noise", ruido, 1, 1024 * 1024},
            {"re-saved as UTF-8 with accents", Bytes(utf8), d, w + 1},
            {"NUL bytes the width of a line", Bytes(nulos), 0},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            NoDisco l;
            EXPECT_THROW(l.le(*r.descricao, c.conteudo), rtl::EAbort);
            const QString esperado = c.linha ? Largura(l.caminho, c.linha, c.tem, w) : Desconhecido(l.caminho);
            EXPECT_EQ(l.tela.avisos, QStringList{esperado});
            EXPECT_TRUE(l.tabela.Active());
            EXPECT_TRUE(l.tabela.IsEmpty());
            EXPECT_TRUE(l.itens.consultas.isEmpty());
            EXPECT_FALSE(l.tela.botao);
        }
    }
}

TEST(ArquivoDanificado, AFinalEmptyLineAndALoneEndOfFileMarkAreNoLines) {
    for (const Leitor &r : Leitores()) {
        SCOPED_TRACE(r.nome);
        NoDisco inteiro;
        inteiro.le(*r.descricao, Bytes(r.arquivo));
        EXPECT_EQ(inteiro.tabela.RecordCount(), 2);
        for (const QByteArray &fim : {QByteArray("\r\n"), QByteArray("\x1A"), QByteArray("\r\n\x1A")}) {
            NoDisco l;
            ASSERT_NO_THROW(l.le(*r.descricao, Bytes(r.arquivo) + fim));
            EXPECT_TRUE(l.tela.avisos.isEmpty());
            EXPECT_EQ(l.tabela.RecordCount(), 2);
            EXPECT_EQ(l.itens.consultas.size(), inteiro.itens.consultas.size());
        }
    }
}

// Guards a fault: "'' is not a valid floating point value", naming neither the file nor the line, and
// in English.
TEST(ArquivoDanificado, AFieldAColumnRefusesNamesTheFileTheLineAndTheField) {
    struct Caso {
        const char *nome;
        const DescricaoRetorno *leitor;
        QList<QByteArray> arquivo;
        QString mensagem;
    };
    const Caso casos[] = {
        {"CNAB 240 amount", &kRetornoCNAB240, Arquivo({J(123), J(124).em(153, "0000000000ABCDE")}),
         "Arquivo RET0316.TXT, linha 4, campo VALOR_DOCUMENTO: '0000000000ABCDE' não é um número válido"},
        {"CNAB 240 bank code", &kRetornoCNAB240, Arquivo({J(124).em(1, "X41")}),
         "Arquivo RET0316.TXT, linha 3, campo CODIGO_BANCO: 'X41' não é um número inteiro válido"},
        {"Real: a blank payment date on a 00 line", &kRetornoREAL, Arquivo({J(123).em(145, "        ")}),
         "Arquivo RET0316.TXT, linha 3, campo DATA_PAGAMENTO: '//' não é uma data válida"},
        {"PAGFOR paid amount", &kRetornoBradesco, ArquivoPagfor({PagforD().em(205, "00000000000X5")}),
         "Arquivo RET0316.TXT, linha 2, campo VALOR_PAGAMENTO: '00000000000X5,50' não é um número válido"},
        {"PAGFOR kind of file", &kRetornoBradesco, ArquivoPagfor({PagforD()}, "X"),
         "Arquivo RET0316.TXT, linha 1, campo TipoArquivoRetorno: 'X' não é um número inteiro válido"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Leitura l;
        try {
            l.le(*c.leitor, c.arquivo);
            ADD_FAILURE() << "no conversion error";
        } catch (const rtl::EConvertError &e) {
            EXPECT_EQ(e.Message(), c.mensagem);
        }
    }
}

// Guards a fault: a file named "%1%2%3.ret" was refused as "O arquivo .../3239240.ret está danificado
// ...: a linha 239 tem 240 caracteres e o leiaute do banco tem %4.", each number put into the name.
TEST(ArquivoDanificado, AFileNamedWithPlaceholdersIsNamedAsItIs) {
    const QList<QByteArray> bom = Arquivo({J(123), J(124)});
    QList<QByteArray> curto = bom, controle = bom, campo = bom;
    curto[2].chop(1);
    controle[2][99] = '\x01';
    campo[3] = J(124).em(1, "X41");
    struct Caso {
        const char *nome;
        QList<QByteArray> linhas;
        QString aviso, erro; // the warning shown, or the conversion error's message
    };
    for (const QString &nome : {QStringLiteral("%1%2%3.ret"), QStringLiteral("RET%2D0316%3A%9.ret")}) {
        SCOPED_TRACE(nome.toStdString());
        NoDisco l;
        l.caminho = l.pasta.filePath(nome);
        const Caso casos[] = {
            {"a line one character short",
             curto,
             QStringLiteral("Atenção! O arquivo ") + l.caminho +
                 QStringLiteral(" está danificado ou foi convertido: a linha 3 tem 239 caracteres e o leiaute do "
                                "banco tem 240. Nenhum pagamento foi lido."),
             {}},
            {"a control byte",
             controle,
             QStringLiteral("Atenção! O arquivo ") + l.caminho +
                 QStringLiteral(" está danificado ou foi convertido: a linha 3 tem um caractere de controle na "
                                "posição 100. Nenhum pagamento foi lido."),
             {}},
            {"a bank code that is no number",
             campo,
             {},
             QStringLiteral("Arquivo ") + l.caminho +
                 QStringLiteral(", linha 4, campo CODIGO_BANCO: 'X41' não é um número inteiro válido")},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            l.tela.avisos.clear();
            try {
                l.le(kRetornoCNAB240, Bytes(c.linhas));
                ADD_FAILURE() << "read";
            } catch (const rtl::EAbort &) {
                EXPECT_EQ(l.tela.avisos, QStringList{c.aviso});
            } catch (const rtl::EConvertError &e) {
                EXPECT_EQ(e.Message(), c.erro);
            }
        }
    }
}

// The count pass of a file on the disk: the lines the reading takes, its end marks left out, whatever
// ends its lines and wherever a block of the reading cuts them.
TEST(ArquivoTexto, CountsTheLinesTheReadingTakes) {
    const QByteArray linha(240, 'L');
    QByteArray longo; // CR as the last byte of the first 256 KiB block, its LF the first of the next
    while (longo.size() + 242 < 256 * 1024) longo += linha + "\r\n";
    longo += QByteArray(256 * 1024 - 1 - longo.size(), 'L') + "\r\n" + linha + "\r\n";
    struct Caso {
        const char *nome;
        QByteArray conteudo;
        qsizetype linhas;
    };
    const Caso casos[] = {
        {"an empty file", QByteArray(), 0},
        {"CR LF ends", linha + "\r\n" + linha + "\r\n", 2},
        {"LF ends", linha + "\n" + linha + "\n" + linha + "\n", 3},
        {"CR ends", linha + "\r" + linha + "\r", 2},
        {"no end on the last line", linha + "\r\n" + linha, 2},
        {"empty lines at the end", linha + "\r\n\r\n\r\n", 1},
        {"an empty line inside", linha + "\r\n\r\n" + linha + "\r\n", 3},
        {"the end mark 1A", linha + "\r\n\x1A", 1},
        {"empty lines, then 1A", linha + "\r\n\r\n\r\n\x1A", 1},
        {"1A, then empty lines", linha + "\r\n\x1A\r\n\r\n", 2},
        {"1A within a line",
         linha + "\r\n\x1A"
                 "A\r\n",
         2},
        {"LF CR is two ends", linha + "\n\r" + linha, 3},
        {"CR LF across two blocks", longo, 1085},
        {"ends of every kind in turn", linha + "\r" + linha + "\n" + linha + "\r\n\n\r" + linha + "\n\r\n", 6},
    };
    QTemporaryDir pasta;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = pasta.filePath(QStringLiteral("RET0316.TXT"));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(c.conteudo), c.conteudo.size());
        f.close();
        ArquivoTexto arquivo(caminho);
        EXPECT_EQ(arquivo.Conta(), c.linhas);
        QList<QByteArray> lidas = arquivo.Le();
        SemFinalVazio(lidas);
        EXPECT_EQ(lidas.size(), c.linhas) << "the reading takes as many";
    }
    EXPECT_THROW(ArquivoTexto(pasta.filePath(QStringLiteral("NADA.TXT"))).Conta(), rtl::EInOutError);
}

// The first pass sees one line at a time: what it tells of the file is what the lines kept (without
// the end marks) tell, whatever came after them.
TEST(ArquivoDanificado, TheFirstPassTellsOfTheLinesKeptOnly) {
    const QByteArray h = HeaderArquivo(), lote = HeaderLote("03"), t = TrailerArquivo();
    const QByteArray curta(100, '3'), longa(250, '3');
    struct Caso {
        const char *nome;
        QList<QByteArray> linhas;
        qsizetype n;
        QByteArray primeira, ultima;
        int largura; // the line of the warning on the width; 0: none; -1: the warning on no known line
        qsizetype tem = 0;
    };
    const Caso casos[] = {
        {"a whole file", {h, lote, t}, 3, h, t, 0},
        {"no line", {}, 0, "", "", -1},
        {"the end mark alone", {"\x1A"}, 0, "", "", -1},
        {"empty lines alone", {"", ""}, 0, "", "", -1},
        {"empty lines at the end are no short lines", {h, t, "", ""}, 2, h, t, 0},
        {"the end mark after empty lines", {h, t, "", "\x1A"}, 2, h, t, 0},
        {"an empty line inside is a short line", {h, "", t}, 3, h, t, 2, 0},
        {"the end mark, then an empty line: the mark stays", {h, t, "\x1A", ""}, 3, h, "\x1A", 3, 1},
        {"the first of two lines of other widths", {h, curta, longa, t}, 4, h, t, 2, 100},
        {"lines of no known record",
         {QByteArray(240, 'X'), QByteArray(240, 'Y')},
         2,
         QByteArray(240, 'X'),
         QByteArray(240, 'Y'),
         -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExameDoArquivo exame(kRetornoCNAB240);
        for (const QByteArray &l : c.linhas) exame.linha(l);
        EXPECT_EQ(exame.linhas(), c.n);
        EXPECT_EQ(exame.primeira(), c.primeira);
        EXPECT_EQ(exame.ultima(), c.ultima);
        const QString nome = QStringLiteral("RET0316.TXT");
        const QString esperado = c.largura > 0   ? Largura(nome, c.largura, c.tem, 240)
                                 : c.largura < 0 ? Desconhecido(nome)
                                                 : QString();
        EXPECT_EQ(exame.recusa(nome), esperado);
    }
}

// The first pass names the first line with a control byte when the file has no line of another width
// and has a line the layout knows; the end mark the reading drops is no line.
TEST(ArquivoDanificado, TheFirstPassTellsTheFirstLineWithAControlByte) {
    const QByteArray h = HeaderArquivo(), lote = HeaderLote("03"), t = TrailerArquivo();
    QByteArray nul = lote, tab = t;
    nul[99] = '\0';
    tab[0] = '\t';
    const QByteArray curta(100, '3');
    struct Caso {
        const char *nome;
        QList<QByteArray> linhas;
        QString recusa;
    };
    const QString nome = QStringLiteral("RET0316.TXT");
    const Caso casos[] = {
        {"a NUL in the second line", {h, nul, t}, Controle(nome, 2, 100)},
        {"the first of two lines with control bytes", {h, nul, tab}, Controle(nome, 2, 100)},
        {"a line of another width comes first", {h, nul, curta, t}, Largura(nome, 3, 100, 240)},
        {"no line the layout knows comes first", {QByteArray(240, '\0'), QByteArray(240, '\0')}, Desconhecido(nome)},
        {"the end mark after the last line is no line", {h, lote, t, "\x1A"}, QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExameDoArquivo exame(kRetornoCNAB240);
        for (const QByteArray &l : c.linhas) exame.linha(l);
        EXPECT_EQ(exame.recusa(nome), c.recusa);
    }
}

} // namespace
} // namespace kf::returns::testing
