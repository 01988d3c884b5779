// libFuzzer target: return files through one reader of the catalogue, named by the environment's
// KF_FUZZ_LEITOR ("itau", ...); run with --leitores it prints the catalogue's names, a line each. The
// first byte picks a header template of the reader, or none, whether every line is padded or cut to
// the layout's width, and whether a trailer closes the file; the rest are the lines that follow the
// header, cut as the file's reader cuts them (CR LF, LF or CR ends a line), so that a return file
// behind the byte 03 is read as it is. Items whose number is a multiple of three are found, so rows
// are filled. Any failure other than a conversion error or the silent abort after a refusal is a
// finding.

#include "platform/db/MemoryDataset.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextFile.h"
#include "returns/CatalogoRetorno.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace kf::returns;

const DescricaoRetorno *kLeitor = nullptr;
QByteArray kNome; // the description's, which picks the templates (Banco do Brasil's is the generic one's)

int largura() { return kLeitor->largura; }

QByteArray linha(std::initializer_list<std::pair<int, const char *>> campos) {
    QByteArray l(largura(), ' ');
    for (const auto &[pos, texto] : campos) l.replace(pos - 1, qsizetype(strlen(texto)), texto);
    return l;
}

// The reader's header templates; past the last one, no header at all.
QList<QList<QByteArray>> modelos() {
    if (kNome == "bradesco")
        return {{linha({{1, "0"}, {68, "0"}, {106, "1"}})},
                {linha({{1, "0"}, {68, "1"}, {106, "1"}})},
                {linha({{1, "0"}, {68, "1"}, {106, "0"}})}}; // a remittance: refused
    if (kNome == "hsbc")
        return {{linha({{1, "39900000"}, {181, "0"}}), linha({{1, "39900011"}, {10, "20"}, {12, "03"}})},
                {linha({{1, "39900000"}, {181, "1"}}), linha({{1, "39900011"}, {10, "50"}, {12, "41"}})},
                {linha({{1, "39900000"}, {181, "0"}})}};
    if (kNome == "unibanco") return {{linha({{1, "0"}})}};
    if (kNome == "safra") return {{linha({{1, "02"}})}, {linha({{1, "01"}})}}; // "1" at 2: a remittance, refused
    return {{linha({{1, "34100000"}, {143, "2"}}), linha({{1, "34100011"}, {12, "03"}})},
            {linha({{1, "03300000"}, {143, "1"}})}, // a remittance: Santander refuses it
            {linha({{1, "34100011"}, {12, "41"}})}};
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

QByteArray trailer() { return largura() == 240 ? linha({{1, "34199999"}}) : linha({{1, "9"}}); }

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
    kNome = kLeitor->nome;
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
