// libFuzzer target: return files through one reader of the catalogue, named by the environment's
// KF_FUZZ_LEITOR ("itau", ...); run with --leitores it prints the catalogue's names, a line each. The
// first byte picks a header template of the reader, or none, whether every line is padded or cut to
// the layout's width, and whether a trailer closes the file. The templates and the trailer are made
// from the reader's own record tables (its file header, batch header and trailer), so that a reader
// added to the catalogue is fuzzed in its own layout. The rest of the bytes are the lines that follow the
// header, cut as the file's reader cuts them (CR LF, LF or CR ends a line), so that a return file
// behind the byte 03 is read as it is. Items whose number is a multiple of three are found, so rows
// are filled. Any failure other than a conversion error or the silent abort after a refusal is a
// finding.

#include "platform/db/MemoryDataset.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextFile.h"
#include "returns/CatalogoRetorno.h"
#include "returns/RetornoCnab240Tabelas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace kf::returns;

const DescricaoRetorno *kLeitor = nullptr;

int largura() { return kLeitor->largura; }

// The record types the templates are made of, as every layout of the catalogue numbers them.
constexpr char kTipoHeader = '0';
constexpr char kTipoTrailer = '9';

// The value at a field, right-aligned with zeros as the layouts write their codes.
void poe(QByteArray &linha, int inicio, int tamanho, QByteArrayView valor) {
    const QByteArray texto = valor.toByteArray().rightJustified(tamanho, '0', true);
    linha.replace(inicio - 1, tamanho, texto);
}
void poe(QByteArray &linha, Posicao p, QByteArrayView valor) {
    if (p.existe()) poe(linha, p.primeira, p.ultima - p.primeira + 1, valor);
}

// A blank line of the reader's width with the record type where every record of its file has it.
QByteArray registro(char tipo) {
    QByteArray l(largura(), ' ');
    poe(l, kLeitor->registro, QByteArrayView(&tipo, 1));
    return l;
}

// A record of one of the reader's tables: blank but for its record type and the values given to the
// slots its fields fill.
QByteArray registro(const RegistroRetorno &tabela, char tipo,
                    std::initializer_list<std::pair<Alvo, QByteArray>> valores) {
    QByteArray l(tabela.tamanho, ' ');
    for (const CampoRetorno &c : tabela.campos) {
        if (c.alvo.tem(Alvo::TipoRegistro)) poe(l, c.inicio, c.tamanho, QByteArrayView(&tipo, 1));
        for (const auto &[alvo, valor] : valores)
            if (c.alvo.tem(alvo)) poe(l, c.inicio, c.tamanho, valor);
    }
    return l;
}

// A CNAB 240 reader tells a remittance by its file header's code, whether or not it has a table of
// its own for the header.
bool ehCnab240() { return largura() == 240 && !kLeitor->seleciona; }

// A file of the reader: its file header, and a batch header where the layout has batches.
struct Variante {
    int tipoArquivo;    // the kind of file the header gives, where it gives one
    bool remessa;       // a remittance file, which the reader refuses
    const char *forma;  // the batch's form of payment
    bool transferencia; // a batch of transfer items, where batches say so
};

QList<QByteArray> arquivo(const Variante &v) {
    const DescricaoRetorno &d = *kLeitor;
    const QByteArray tipo = QByteArray::number(v.tipoArquivo);
    // The value at the refusal mark that is not the remittance's.
    const QByteArray recusa =
        v.remessa ? QByteArray(d.recusa.valor) : QByteArray(qstrcmp(d.recusa.valor, "1") == 0 ? "2" : "1");
    QByteArray header;
    if (const Tabela &t = d.tabelas.cabecalho; t.existe())
        header = registro(*t, kTipoHeader, {{Alvo::TipoArquivo, tipo}, {Alvo::Recusa, recusa}});
    else if (ehCnab240())
        header = registro(cnab240::kHeaderArquivo, kTipoHeader, {});
    else
        header = registro(kTipoHeader);
    // A header with a refusal mark of its own says it there; a CNAB 240 reader's otherwise at the code
    // the reader checks in every CNAB 240 header, "1" a remittance and "2" a return.
    if (ehCnab240() && !d.recusa.existe()) {
        const CampoRetorno &codigo = kf::layout::CampoChamado(cnab240::kCamposHeaderArquivo, "RemessaRetorno");
        poe(header, codigo.inicio, codigo.tamanho, v.remessa ? "1" : "2");
    }
    QList<QByteArray> linhas{header};
    if (const Tabela &t = d.tabelas.lote; t.existe() && !v.remessa) {
        const QByteArray servico = v.transferencia ? QByteArray(d.transferencia.codigo) : QByteArray("20");
        linhas << registro(*t, d.tipoLote, {{Alvo::FormaPagamentoLote, v.forma}, {Alvo::ServicoLote, servico}});
    }
    return linhas;
}

// The reader's header templates, each once; past the last one, no header at all.
QList<QList<QByteArray>> modelos() {
    QList<QList<QByteArray>> out;
    for (const Variante &v :
         {Variante{0, false, "03", false}, Variante{1, false, "41", true}, Variante{1, true, "03", false}})
        if (const QList<QByteArray> a = arquivo(v); !out.contains(a)) out << a;
    return out;
}

// The file's trailer: the reader's table of it, or a record of the trailer's type.
QByteArray trailer() {
    const DescricaoRetorno &d = *kLeitor;
    if (const Tabela &t = d.tabelas.trailer; t.existe())
        return registro(*t, kTipoTrailer, {{Alvo::Trailer, QByteArray(d.trailer.valor)}});
    return registro(kTipoTrailer);
}

// The lines of the bytes: CR LF, LF or CR ends a line, and a last line without its end counts when it
// holds bytes.
QList<QByteArray> linhasDe(QByteArrayView bytes) {
    QList<QByteArray> out;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        out << bytes.sliced(inicio, i - inicio).toByteArray();
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    if (inicio < bytes.size()) out << bytes.sliced(inicio).toByteArray();
    return out;
}

class Arquivo : public ArquivoRetorno {
public:
    QList<QByteArray> linhas;
    QList<QByteArray> Le() override { return linhas; }
};

class Itens : public ItensPagamento {
public:
    std::optional<ItemPagamento> Localiza(const QStringList &, const QString &, const QVariant &valor) override {
        const double n = valor.toDouble();
        if (!(n >= 0 && n < 1e15) || std::fmod(n, 3) != 0) return std::nullopt;
        return ItemPagamento{qint64(n), qint64(n) + 1, qint64(n) + 2};
    }
    // Every modality but those whose id is a multiple of five has an item.
    std::optional<qint64> LocalizaPagamento(qint64 id) override {
        if (id % 5 == 0) return std::nullopt;
        return id * 10;
    }
};

class Tela : public TelaRetorno {
public:
    void SetLegenda(const QString &caption) override { legenda = caption; }
    int Tipo() const override { return tipo; }
    void SetTipo(int t) override { tipo = t; }
    void SetBotao(bool) override {}
    void Repinta() override {}
    void Aviso(const QString &) override {}
    QString legenda;
    int tipo = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    for (int i = 1; i < *argc; ++i) {
        if (std::strcmp((*argv)[i], "--leitores") != 0) continue;
        for (const EntradaRetorno &e : TodosLeitores()) std::printf("%s\n", e.nome);
        std::exit(0);
    }
    const char *nome = std::getenv("KF_FUZZ_LEITOR");
    kLeitor = nome ? LeitorChamado(nome) : nullptr;
    if (!kLeitor) {
        std::fprintf(stderr, "KF_FUZZ_LEITOR must name a reader of the catalogue (--leitores lists them)\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    static const QList<QList<QByteArray>> cabecalhos = modelos();
    const int modelo = data[0] % 4;      // a template, or none past the last
    const bool ajustar = data[0] & 0x10; // pad or cut every line to the layout's width
    const bool fecha = data[0] & 0x20;   // a trailer closes the file
    Arquivo arquivo;
    if (modelo < cabecalhos.size()) arquivo.linhas = cabecalhos[modelo];
    const QByteArrayView resto(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    for (QByteArray l : linhasDe(resto)) {
        if (ajustar) l = l.leftJustified(largura(), ' ', true);
        arquivo.linhas << l;
    }
    if (fecha) arquivo.linhas << trailer();
    static kf::db::MemoryDataset &tabela = *[] {
        auto *t = new kf::db::MemoryDataset; // lives as long as the process
        for (const ColunaRetorno &c : kColunasRetorno) t->AddFieldDef(QLatin1String(c.nome), c.tipo, c.tamanho);
        t->SetCachedUpdates(true);
        return t;
    }();
    Itens itens;
    Tela tela;
    try {
        LeRetorno(*kLeitor, tabela, arquivo, itens, tela);
        for (tabela.First(); !tabela.Eof(); tabela.Next())
            (void)tabela.FieldByName(QStringLiteral("CAMPO_TOTAL")).AsString();
    } catch (const kf::rtl::EConvertError &) {
    } catch (const kf::rtl::EAbort &) {
    }
    return 0;
}
