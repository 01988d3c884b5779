// libFuzzer target: return files of every layout through the batch and through each bank's reader.
// The first byte picks a header template (so the input reaches the detail records); the rest are the
// lines that follow it. Any failure other than the engine's own exception is a finding.

#include "boleto/vxCobrancaPlugin.h"
#include "platform/rtl/Exceptions.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace kf::boleto;

QString linha(int tamanho, std::initializer_list<std::pair<int, const char *>> campos) {
    QString l(tamanho, QLatin1Char(' '));
    for (const auto &[pos, texto] : campos) l.replace(pos - 1, qsizetype(strlen(texto)), QLatin1String(texto));
    return l;
}

QStringList cabecalho(int modelo) {
    switch (modelo) {
    case 0: return {linha(400, {{1, "02RETORNO01COBRANCA"}, {77, "341"}, {95, "150325"}, {109, "00001"}})};
    case 1: return {linha(400, {{1, "02RETORNO01COBRANCA"}, {77, "653"}, {95, "150325"}, {109, "00001"}})};
    case 2: return {linha(400, {{1, "02RETORNO01COBRANCA"}, {77, "104"}, {95, "150325"}, {390, "00001"}})};
    case 3:
        return {linha(240, {{1, "10400000"}, {143, "2"}}),
                linha(240, {{1, "10400011"}, {9, "T01"}, {184, "00000001"}, {192, "15032025"}})};
    default: return {};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool registrados = (RegisterBancos(), true);
    (void)registrados;
    if (size < 1) return 0;
    const int modelo = data[0] % 5;      // 4: no template, the input alone
    const bool ajustar = data[0] & 0x10; // pad or cut every line to the layout's length
    const int tamanho = modelo == 3 ? 240 : 400;
    QStringList linhas = cabecalho(modelo);
    const QString resto = QString::fromLatin1(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    for (QString l : resto.split(QLatin1Char('\n'))) {
        if (ajustar) l = l.leftJustified(tamanho, QLatin1Char(' '), true);
        linhas << l;
    }
    static const char *const bancos[] = {"TvxBanco341", "TvxBanco653", "TvxBanco104", "TvxBanco104", "TvxBanco104"};
    try {
        TvxCobranca cobranca;
        cobranca.NomeArquivo = QStringLiteral("fuzz.ret");
        cobranca.LerRetornoLinhas(linhas);
        (void)cobranca.GerarRelatorio().size();
    } catch (const kf::rtl::Exception &) {
    }
    try {
        TvxCobranca cobranca;
        GetClass(QLatin1String(bancos[modelo]))->Create()->LerRetorno(cobranca, linhas);
    } catch (const kf::rtl::Exception &) {
    }
    return 0;
}
