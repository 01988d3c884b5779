// libFuzzer target: CNAB 240 return files through one reader (the build names it with
// KF_FUZZ_LEITOR). The first byte picks a header template of the reader, or none; the rest are the
// lines that follow it. Items whose number is a multiple of three are found, so rows are filled.
// Any failure other than a conversion error or the silent abort after a refusal is a finding.

#include "platform/db/MemoryDataset.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextFile.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSantander.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using namespace kf::returns;

QByteArray linha(std::initializer_list<std::pair<int, const char *>> campos) {
    QByteArray l(240, ' ');
    for (const auto &[pos, texto] : campos) l.replace(pos - 1, qsizetype(strlen(texto)), texto);
    return l;
}

QList<QByteArray> cabecalho(int modelo) {
    switch (modelo) {
    case 0: return {linha({{1, "34100000"}, {143, "2"}}), linha({{1, "34100011"}, {12, "03"}})};
    case 1: return {linha({{1, "03300000"}, {143, "1"}})}; // a remittance: Santander refuses it
    case 2: return {linha({{1, "34100011"}, {12, "41"}})};
    default: return {};
    }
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    const int modelo = data[0] % 4; // 3: no template, the input alone
    const bool ajustar = data[0] & 0x10; // pad or cut every line to 240 positions
    Arquivo arquivo;
    arquivo.linhas = cabecalho(modelo);
    const QByteArray resto(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    for (QByteArray l : resto.split('\n')) {
        if (ajustar) l = l.leftJustified(240, ' ', true);
        arquivo.linhas << l;
    }
    static kf::db::MemoryDataset &tabela = *[] {
        auto *t = new kf::db::MemoryDataset; // lives as long as the process
        for (const ColunaRetorno &c : kColunasRetorno) t->AddFieldDef(QLatin1String(c.nome), c.tipo, c.tamanho);
        t->SetCachedUpdates(true);
        return t;
    }();
    Itens itens;
    Tela tela;
    try {
        LeRetorno(KF_FUZZ_LEITOR, tabela, arquivo, itens, tela);
        for (tabela.First(); !tabela.Eof(); tabela.Next())
            (void)tabela.FieldByName(QStringLiteral("CAMPO_TOTAL")).AsString();
    } catch (const kf::rtl::EConvertError &) {
    } catch (const kf::rtl::EAbort &) {
    }
    return 0;
}
