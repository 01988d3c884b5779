// Every table of every family that writes or reads positional records, walked in one place.

#include "boleto/CatalogoCobranca.h"
#include "platform/layout/Catalogo.h"
#include "remittance/tables/RegistrosRemessa.h"
#include "returns/CatalogoRetorno.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <string>

namespace kf::layout {
namespace {

const Catalogo &todas() {
    static const Catalogo catalogo = [] {
        Catalogo c;
        remittance::AdicionaTabelas(c);
        returns::AdicionaTabelas(c);
        boleto::AdicionaTabelas(c);
        return c;
    }();
    return catalogo;
}

TEST(RecordTables, EveryFamilyAddsItsTables) {
    for (const char *familia : {"remessa", "retorno", "cobranca"}) {
        SCOPED_TRACE(familia);
        EXPECT_TRUE(todas().temFamilia(familia));
    }
}

// Each table must cover its record exactly: first field at 1, each next one right after the last,
// the last one ending on the record's length.
TEST(RecordTables, EveryTableCoversItsRecordWithoutGapOrOverlap) {
    ASSERT_FALSE(todas().registros().empty());
    for (const VistaRegistro &r : todas().registros()) {
        SCOPED_TRACE(std::string(r.familia) + ": " + std::string(r.nome));
        int proximo = 1;
        for (const VistaCampo &c : r.campos) {
            SCOPED_TRACE(std::string(c.nome));
            EXPECT_GT(c.tamanho, 0);
            EXPECT_EQ(c.inicio, proximo) << (c.inicio < proximo ? "overlap" : "gap");
            if (c.regra == Regra::Literal) {
                EXPECT_EQ(int(c.literal.size()), c.tamanho);
            }
            proximo = c.inicio + c.tamanho;
        }
        EXPECT_EQ(proximo - 1, r.tamanho) << "last field must end on the record's last column";
    }
}

// A table walked to build its records has a source for every field that is not constant or blank:
// a text or a number, never both.
TEST(RecordTables, WalkedTablesHaveASourceForEveryValue) {
    for (const VistaRegistro &r : todas().registros()) {
        bool walked = false;
        for (const VistaCampo &c : r.campos) walked = walked || c.fonte || c.numero;
        if (!walked) continue;
        SCOPED_TRACE(std::string(r.familia) + ": " + std::string(r.nome));
        for (const VistaCampo &c : r.campos) {
            if (c.regra != Regra::Literal && c.regra != Regra::Brancos) {
                EXPECT_TRUE(c.fonte || c.numero) << c.nome;
            }
            EXPECT_FALSE(c.fonte && c.numero) << c.nome;
        }
    }
}

// Every table of the tree states its rows with the layer's makers (Linhas.h), one spelling: a row
// written out as the row type's members, or a maker of a family's own, is reported with its place.
TEST(RecordTables, EveryTableStatesItsRowsWithTheLayersMakers) {
    const QRegularExpression membros(
        QStringLiteral(R"(\{"\w+", \d+, \d+, (layout::)?(Tipo::)?(Numerico|Alfa|Constante)\b)"));
    const QRegularExpression maker(QStringLiteral(R"(constexpr \w+ (Le|Passa|K|B|N|A|Zerados)\()"));
    int arquivos = 0;
    QDirIterator it(QStringLiteral(KF_SOURCE_DIR "/src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        if (caminho.contains(QLatin1String("/src/platform/layout/"))) continue;
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        ++arquivos;
        int numero = 0;
        for (const QByteArray &linha : f.readAll().split('\n')) {
            ++numero;
            const QString texto = QString::fromUtf8(linha);
            EXPECT_FALSE(membros.match(texto).hasMatch() || maker.match(texto).hasMatch())
                << caminho.toStdString() << ":" << numero << ": " << texto.toStdString();
        }
    }
    EXPECT_GT(arquivos, 100);
}

} // namespace
} // namespace kf::layout
