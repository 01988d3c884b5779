// The collection batch: remittance, return (layout and bank recognised from the file) and the text report.

#include "boleto/vxCobranca.h"

// Qt
#include <QFileInfo>

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/TextFile.h"

// this subsystem
#include "boleto/vxCobrancaPlugin.h"
#include "boleto/vxCobrancaReconhecimento.h"

namespace kf::boleto {

using kf::rtl::Exception;
using kf::rtl::Trim;

namespace {

// Writes a batch's remittance file and reads its return file, leaving the record contents to the
// bank's plug-in. A remittance takes its bank from the first title and is collected in memory
// before anything is written to disk. A return is read into lines and passed to the in-memory
// reader, whose first line gives the layout and the bank and must identify the file as a return.
// Both directions reach the plug-in through ChamarBanco, and its result becomes the method's
// result.
const QString kSemPlugin =
    QStringLiteral("Processamento de arquivos remessa / retorno para o banco %s não está disponível");

} // namespace

bool TvxCobranca::GerarRemessa() {
    if (Titulos.Count() == 0)
        throw Exception(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    QStringList remessa;
    // A test remittance keeps its type; any other non-remittance type becomes tmRemessa before the
    // plug-in sees the batch.
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;
    // The first title decides the bank for the whole batch. The code is padded on the left, so "1"
    // would become "001".
    const QString codigo =
        Formatar(Titulos.GetItem(0).Cedente.ContaBancaria.Banco.Codigo(), 3, false, QLatin1Char('0'));
    const bool ok =
        ChamarBanco(codigo, codigo, kGerarRemessa,
                    {kSemPlugin, QStringLiteral("A geração de arquivo remessa para o banco %s não está disponível")},
                    [&](TvxBancoPlugin &banco) { return banco.GerarRemessa(*this, remessa); });
    // The output file is opened after the plug-in has succeeded, so a refusal or an exception
    // leaves an existing file as it was.
    if (ok) {
        kf::rtl::TextFileWriter arquivo(NomeArquivo);
        for (const QString &linha : remessa) arquivo.WriteLn(linha);
        arquivo.Close();
    }
    return ok;
}

bool TvxCobranca::LerRetorno() {
    Titulos.Clear();
    if (!QFileInfo(NomeArquivo).isFile())
        throw Exception(Fmt(QStringLiteral("O arquivo %s não foi localizado"), {NomeArquivo}));
    kf::rtl::TextFileReader arquivo(NomeArquivo);
    QStringList linhas;
    for (const QByteArray &bytes : arquivo.rawLines()) {
        // One character per byte, so every position is the bank's.
        QString linha = kf::rtl::DecodeAnsi(bytes);
        // A decoding that changes the length would shift the fixed columns. Latin-1 gives one
        // character for each byte, at the cost of possibly different accented letters.
        if (linha.size() != bytes.size()) linha = QString::fromLatin1(bytes);
        linhas << linha;
    }
    return LerRetornoLinhas(linhas);
}

bool TvxCobranca::LerRetornoLinhas(const QStringList &Linhas) {
    Titulos.Clear();
    RecusaArquivo.clear();
    // Too few lines end the read before any recognition: the titles and the refusal text are
    // already cleared, while LayoutArquivo and TipoMovimento keep their values.
    if (Linhas.size() < 3) return false;
    const QString &primeira = Linhas.at(0);
    QString codigo;
    namespace r = banco::reconhecimento;
    // The exact length of the first line selects the layout, so one extra trailing character, 401
    // instead of 400, ends in the exception below.
    if (primeira.size() == 240) {
        LayoutArquivo = laCNAB240;
        if (r::Le(r::kHeaderArquivo240, primeira, banco::AlvoCobranca::CodigoArquivo) != QLatin1String("2"))
            throw Exception(NomeArquivo +
                            QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        codigo = r::Le(r::kHeaderArquivo240, primeira, banco::AlvoCobranca::Banco);
    } else if (primeira.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (r::Le(r::kHeader400, primeira, banco::AlvoCobranca::Identificacao) != QLatin1String("02RETORNO01COBRANCA"))
            throw Exception(NomeArquivo +
                            QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        codigo = r::Le(r::kHeader400, primeira, banco::AlvoCobranca::Banco);
    } else {
        LayoutArquivo = laOutro;
        throw Exception(NomeArquivo +
                        QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    TipoMovimento = tmRetorno;
    // A bank without return support answers False: the batch says so instead of reading as an empty success.
    return ChamarBanco(
        codigo, codigo, kLerRetorno,
        {kSemPlugin, QStringLiteral("O processamento de arquivo retorno do banco %s não está disponível")},
        [&](TvxBancoPlugin &banco) { return banco.LerRetorno(*this, Linhas); });
}

} // namespace kf::boleto
