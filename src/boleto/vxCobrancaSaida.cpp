// The title's slip out: the template choice, preview, print, PDF file and page images.

#include "boleto/vxCobrancaBoleto.h"

// Qt
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

// platform
#include "platform/report/Output.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

// this subsystem
#include "boleto/vxBoleto021.h"
#include "boleto/vxBoleto104.h"
#include "boleto/vxBoleto5SemRegistro.h"

namespace kf::boleto {

namespace {

// Holds the replacement printer list; while it is empty, Impressoras asks Qt.
ListaImpressoras &listaImpressoras() {
    static ListaImpressoras lista;
    return lista;
}

ImpressaoRelatorio &impressao() {
    static ImpressaoRelatorio f;
    return f;
}

// The template choice: first matching row (registrada -1: either way).
enum class Modelo { Padrao, Caixa, Banestes, SemRegistro };
// A null banco matches any bank; a registrada of 0 or more must equal the title's
// CobrancaRegistrada.
struct Escolha {
    const char *banco;
    int registrada;
    Modelo modelo;
};
// The null row must stay last: it ends the search in CriarBoleto and is the fallback. Bank 399
// with CobrancaRegistrada 1 misses the first row and so gets Padrao.
constexpr Escolha kEscolhas[] = {
    {"399", 0, Modelo::SemRegistro},
    {"104", -1, Modelo::Caixa},
    {"021", -1, Modelo::Banestes},
    {nullptr, -1, Modelo::Padrao},
};

// The name cut to what the folder's file system takes in one name, its extension kept, with room
// left for the suffix of the temporary file it is written under first (".XXXXXX").
QString cabeNaPasta(const QString &pasta, const QString &nome) {
    constexpr qsizetype kSufixoTemporario = 7;
    // pathconf gives -1 on failure or when there is no fixed limit; 255 is used then, leaving 248
    // for the name.
    long maximo = ::pathconf(QFile::encodeName(pasta).constData(), _PC_NAME_MAX);
    if (maximo <= 0) maximo = 255;
    const qsizetype limite = qsizetype(maximo) - kSufixoTemporario;
    // The limit counts bytes of the encoded name, not characters: an accented letter takes two in
    // UTF-8.
    if (QFile::encodeName(nome).size() <= limite) return nome;
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    // A dot in first place does not start an extension, so such a name is cut as a whole.
    const QString extensao = ponto > 0 ? nome.mid(ponto) : QString();
    QString base = ponto > 0 ? nome.left(ponto) : nome;
    while (!base.isEmpty() && QFile::encodeName(base + extensao).size() > limite) {
        base.chop(1);
        // Half of a surrogate pair cannot be encoded, so when the cut leaves the first half, that
        // goes too.
        if (!base.isEmpty() && base.back().isHighSurrogate()) base.chop(1);
    }
    return base + extensao;
}

// A path character or a control character of a text that goes into a file name.
QString paraNomeDeArquivo(QString texto) {
    // A slash would be read as a folder: "12/345" becomes "12_345".
    for (QChar &c : texto)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('_');
    return texto;
}

} // namespace

void DefinirListaImpressoras(ListaImpressoras Lista) { listaImpressoras() = std::move(Lista); }

QStringList Impressoras() {
    // The first pair of parentheses fetches the stored function, the second calls it.
    if (listaImpressoras()) return listaImpressoras()();
    return QPrinterInfo::availablePrinterNames();
}

void DefinirImpressao(ImpressaoRelatorio Impressao) { impressao() = std::move(Impressao); }

void ImprimirRelatorio(const report::PreparedReport &Paginas, const QString &Impressora) {
    // A replacement takes over the whole job, and no QPrinter is created.
    if (impressao()) return impressao()(Paginas, Impressora);
    QPrinter printer(QPrinter::HighResolution);
    // With no name set, QPrinter keeps the system's default printer.
    if (!Impressora.isEmpty()) printer.setPrinterName(Impressora);
    report::print(Paginas, printer);
}

void AcessoBoleto::PrepararBoleto104(TvxTitulo &ATitulo, TBoleto104 &ABoleto) { ATitulo.PrepararBoleto104(ABoleto); }
void AcessoBoleto::PrepararBoleto021(TvxTitulo &ATitulo, TBoleto021 &ABoleto) { ATitulo.PrepararBoleto021(ABoleto); }
void AcessoBoleto::PrepararBoletoSemRegistro(TvxTitulo &ATitulo, TBoletoSemRegistro &ABoleto) {
    ATitulo.PrepararBoletoSemRegistro(ABoleto);
}

// Picks the template, creates it and has the title fill it; the caller owns the result. Each
// Preparar call needs the concrete type, so it comes before the conversion to TBoleto.
std::unique_ptr<TBoleto> AcessoBoleto::CriarBoleto(TvxTitulo &ATitulo) {
    const QString banco = ATitulo.Cedente.ContaBancaria.Banco.Codigo();
    const Escolha *e = std::begin(kEscolhas);
    // The null test comes first, so the comparison never sees a null name and the walk stops at
    // the last row.
    while (e->banco &&
           !(banco == QLatin1String(e->banco) && (e->registrada < 0 || ATitulo.CobrancaRegistrada == e->registrada)))
        ++e;
    switch (e->modelo) {
    case Modelo::SemRegistro: {
        auto b = std::make_unique<TBoletoSemRegistro>();
        ATitulo.PrepararBoletoSemRegistro(*b);
        return b;
    }
    case Modelo::Caixa: {
        auto b = std::make_unique<TBoleto104>();
        ATitulo.PrepararBoleto104(*b);
        return b;
    }
    case Modelo::Banestes: {
        auto b = std::make_unique<TBoleto021>();
        ATitulo.PrepararBoleto021(*b);
        return b;
    }
    case Modelo::Padrao: break;
    }
    auto b = std::make_unique<TBoleto>();
    ATitulo.PrepararBoleto(*b);
    return b;
}

void TvxTitulo::Visualizar() { AcessoBoleto::CriarBoleto(*this)->Preview(); }

void TvxTitulo::Imprimir() {
    const std::unique_ptr<TBoleto> b = AcessoBoleto::CriarBoleto(*this);
    // Set before Prepare, so the prepared pages come from a slip that already asks for one copy.
    b->Copies = 1;
    ImprimirRelatorio(b->Prepare(), QString());
}

// Writes the PDF into the temporary folder in every case, then prints when Operacao starts with
// "I" or previews when it starts with "V". The match is case-sensitive; any other text only leaves
// the file. The returned path is the caller's to use and delete.
QString TvxTitulo::GerarPDF(const QString &Operacao, const QString &OrigemGeracao, QStringList &MensagemInstrucao) {
    const QString pasta = QDir::tempPath();
    const QString caminho = QDir(pasta).filePath(cabeNaPasta(pasta, NomeArquivoPDF()));
    const std::unique_ptr<TBoleto> b = AcessoBoleto::CriarBoleto(*this);
    // Cleared first, so a slip without the memo gives an empty list and not the lines of an
    // earlier call.
    MensagemInstrucao.clear();
    if (auto *memo = b->find<report::Memo>(QStringLiteral("txtInstrucoes"))) MensagemInstrucao << memo->Lines;
    ExportarPDF(*b, caminho, OrigemGeracao);
    if (Operacao.startsWith(QLatin1Char('I')))
        ImprimirRelatorio(b->Prepare(), b->Impressora);
    else if (Operacao.startsWith(QLatin1Char('V')))
        b->Preview();
    return caminho;
}

void TvxTitulo::ExportarPDF(TBoleto &ABoleto, const QString &Caminho, const QString &OrigemGeracao) {
    // Origin "A" keeps the printer the slip already has; otherwise the choice is made before the
    // pages are prepared.
    if (OrigemGeracao != QLatin1String("A")) SelecionarImpressoraPDF(ABoleto);
    const report::PreparedReport paginas = ABoleto.Prepare();
    // A new file renamed onto the name: a link planted at a predictable name in the shared temporary
    // folder is replaced, never followed (QSaveFile would write through it).
    const auto falha = [&](const QString &motivo) {
        return kf::rtl::EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(Caminho, motivo));
    };
    // Created beside the target, as a rename cannot cross file systems.
    QTemporaryFile arquivo(Caminho + QStringLiteral(".XXXXXX"));
    if (!arquivo.open()) throw falha(arquivo.errorString());
    report::writePdf(paginas, arquivo);
    // Brings out a failed write, such as a full disk, before the rename, so an existing file under
    // the name is still intact.
    if (!arquivo.flush()) throw falha(arquivo.errorString());
    arquivo.close();
    // std::rename replaces an existing file, which QFile::rename refuses to do.
    if (std::rename(QFile::encodeName(arquivo.fileName()).constData(), QFile::encodeName(Caminho).constData()) != 0)
        throw falha(QString::fromLocal8Bit(std::strerror(errno)));
    // Until this point a throw lets the destructor delete the temporary file; now its content
    // belongs to the final name.
    arquivo.setAutoRemove(false);
}

// Takes the first printer with "PDF" in its name, in any case; with none, the slip's printer is
// unchanged.
void TvxTitulo::SelecionarImpressoraPDF(TBoleto &ABoleto) {
    for (const QString &nome : Impressoras())
        if (nome.toUpper().contains(QLatin1String("PDF"))) {
            if (ABoleto.Impressora != nome) ABoleto.Impressora = nome;
            return;
        }
}

QString TvxTitulo::NomeArquivoPDF() {
    const kf::rtl::TDateTime agora = kf::rtl::Now();
    QString digitos;
    // Only digits are kept, so the date and time separators never reach the file name.
    for (QChar c : kf::rtl::DateToStr(agora) + kf::rtl::TimeToStr(agora))
        if (c.isDigit()) digitos += c;
    return QStringLiteral("Tit") + paraNomeDeArquivo(NossoNumero) + paraNomeDeArquivo(NumeroDocumento) + digitos +
           QStringLiteral(".pdf");
}

// Uses the standard slip whatever the bank, without the choice made in CriarBoleto, and draws its
// first page in one bit per pixel.
QImage TvxTitulo::ImagemBoleto() {
    auto b = std::make_unique<TBoleto>();
    PrepararBoleto(*b);
    return report::pageImage(b->Prepare(), 0, 96, QImage::Format_Mono);
}

QImage TvxTitulo::ImagemFichaCompensacao() {
    const QImage pagina = ImagemBoleto().convertToFormat(QImage::Format_RGB32);
    const int w = pagina.width(), h = pagina.height();
    // The page must be more than 719 pixels high, or nothing is left for the image.
    QImage ficha(w, h - 719, QImage::Format_RGB32);
    ficha.fill(Qt::white);
    QPainter painter(&ficha);
    // Cuts 727 columns from column 35, and the rows from 720 down, then stretches them to the full
    // width of the page.
    painter.drawImage(QRect(0, 0, w, h - 719), pagina, QRect(35, 720, 762 - 35, h - 720));
    return ficha;
}

// Adds the three values as numbers and returns the sum as text: "10", "20" and "3" give "33". No
// modulus is taken here.
QString TvxTitulo::ModuloHsbc(const QString &Valor1, const QString &Valor2, const QString &Valor3) {
    return kf::rtl::FloatToStr(kf::rtl::StrToFloat(Valor1) + kf::rtl::StrToFloat(Valor2) + kf::rtl::StrToFloat(Valor3));
}

} // namespace kf::boleto
