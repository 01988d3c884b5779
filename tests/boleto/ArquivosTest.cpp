// Collection remittance and return files of banks 341, 653 and 104, the batch around them and its report.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "LinhaCobranca.h"
#include "TituloPadrao.h"
#include "boleto/vxCobrancaPlugin.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/TextFile.h"
#include "support/Golden.h"

using namespace kf::boleto;
using kf::boleto::testes::headerRetornoCaixa240;
using kf::boleto::testes::Linha;
using kf::boleto::testes::zeros;
using kf::rtl::EncodeDate;

namespace {

// A 400-character return detail with every amount field numeric.
Linha detalhe400() {
    // Positions given to at() are 1-based, as in the bank layouts, and a later at() over the same
    // place replaces the earlier text. Tests rely on that when they overwrite single fields of
    // this detail, such as the occurrence at 109.
    Linha l(400);
    l.at(1, "1");
    // Each field is 13 digits wide with two implied decimals, so 153 covers 153-165, and 215, 228
    // and 241 follow each other without a gap. A longer text would run into the next field.
    for (int p : {153, 176, 215, 228, 241, 267, 280}) l.at(p, zeros(13));
    l.at(109, "02").at(80, "001");
    return l;
}

// Header of a 400-character return. The bank code at 77 has to match the class that reads it, and
// 150325 is 15/03/2025. The file number 42 stands both at 109 and at 390; Caixa's reader takes the
// one at 390, since blanking that place gives number 0.
Linha header400(const QString &banco) {
    return Linha(400)
        .at(1, "02RETORNO01COBRANCA")
        .at(47, "CEDENTE LTDA")
        .at(77, banco)
        .at(95, "150325")
        .at(109, "00042")
        .at(390, "00042");
}

// Segment T of a CNAB 240 return, the first half of a title. The 15-digit amount at 82 ends in two
// decimals, so 12345 is 123,45, which Currency holds as raw 1234500 because it keeps four. The
// nosso número is also worked into the seu número and the payer's name, so a field taken from the
// wrong title shows.
Linha segmentoT(const QString &ocorrencia, const QString &nosso) {
    Linha l(240);
    l.at(1, "10400013").at(14, "T").at(16, ocorrencia).at(47, nosso).at(59, "SEU" + nosso).at(74, "01042025");
    l.at(82, "000000000012345").at(133, "2").at(134, "000012345678000").at(149, "PAGADOR " + nosso);
    l.at(199, "000000000000150").at(214, "MOTIVO");
    return l;
}

// Segment U, the second half of a title, with its interest and credit date. The loop zeroes six
// 15-digit amounts, the one at 18 among them, so juros must be written afterwards or it would be
// wiped.
Linha segmentoU(const QString &juros, const QString &credito) {
    Linha l(240);
    l.at(1, "10400013").at(14, "U");
    for (int p : {18, 33, 48, 63, 108, 123}) l.at(p, zeros(15));
    l.at(18, juros).at(146, credito);
    return l;
}

QStringList retorno240(const QList<QString> &registros) {
    QStringList r;
    // The 2 at 143 marks a return; a test that changes it to 1 gets the file refused. Positions
    // 33-48 and 59-71 are in Caixa's older form, a 16-digit convênio and the account, and tests of
    // the current layout replace 33-52 with zeros.
    r << Linha(240)
             .at(1, "10400000")
             .at(18, "2")
             .at(19, "12345678000195")
             .at(33, "0000000000123456")
             .at(53, "01234")
             .at(58, "5")
             .at(59, "000000067890")
             .at(71, "1")
             .at(73, "CEDENTE LTDA")
             .at(143, "2");
    r << Linha(240).at(1, "10400011").at(9, "T01").at(184, "00000042").at(192, "15032025");
    r << registros;
    r << Linha(240).at(1, "10400015") << Linha(240).at(1, "10499999");
    return r;
}

// Fixture that builds remittances and returns in a temporary directory. A test either goes through
// gerar and lerArquivo, which pass real files through TvxCobranca, or fetches a bank class with
// GetClass and exchanges lists of lines with it, which skips the file handling.
class ArquivosTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBancos(); }
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString caminho(const QString &nome) const { return dir.filePath(nome); }

    // Two titles of the given bank, the second with the payer's address and an accented name.
    void preencher(TvxCobranca &c, const QString &banco) {
        c.DataArquivo = kf::rtl::EncodeDateTime(2025, 3, 10, 14, 30, 15, 0);
        c.NumeroArquivo = 42;
        // The first title has no interest, discount, protest or write-off and the second has each
        // of them, so one remittance covers both forms. Due date and amount are left as
        // PreencherTituloPadrao sets them; the files show 01/03/2025 and 123,45.
        for (int i = 0; i < 2; ++i) {
            TvxTitulo t;
            PreencherTituloPadrao(t, banco);
            t.Cedente.Nome = "Cedente Ltda";
            t.Cedente.TipoInscricao = tiPessoaJuridica;
            t.Cedente.NumeroCPFCGC = "12345678000195";
            // Caixa's beneficiary code is 6 digits (a 7-digit one is written in its own form, with
            // Cedente7posicoes); its nosso número is 17 digits, modality "14" first, as its bar code carries it.
            if (banco == "104") t.Cedente.CodigoCedente = "654321";
            // %1 takes the five digits 12345 or 12346, so the twelve characters before it bring
            // Caixa's number to exactly 17: 14000000000012345. Banks 341 and 653 get the bare
            // 12345, which their files zero-fill to 8 digits.
            t.NossoNumero = banco == "104" ? QString("140000000000%1").arg(12345 + i) : QString::number(12345 + i);
            t.SeuNumero = QString("SEU%1").arg(i + 1);
            t.NumeroDocumento = QString("DOC%1").arg(i + 1);
            t.DataDocumento = EncodeDate(2025, 2, 1);
            t.Sacado.Nome = i ? "José da Conceição" : "Maria Silva";
            t.Sacado.NumeroCPFCGC = "12345678901";
            t.Sacado.Endereco.Rua = "Rua das Flores";
            t.Sacado.Endereco.Numero = "100";
            t.Sacado.Endereco.Bairro = "Centro";
            t.Sacado.Endereco.CEP = "01234";
            t.Sacado.Endereco.Cidade = "São Paulo";
            t.Sacado.Endereco.Estado = "SP";
            if (i == 1) {
                // Raw values count ten-thousandths, so 12300 is 1,23 and is written as 123 in a
                // field with two decimals. Against the due date of 01/03/2025 the protest date is
                // 10 days later and the write-off date 60 days later, the figures the remittance
                // tests look for.
                t.ValorMoraJuros = Currency::fromRaw(12300);
                t.DataMoraJuros = EncodeDate(2025, 3, 2);
                t.ValorDesconto = Currency::fromUnits(10);
                t.DataDesconto = EncodeDate(2025, 2, 25);
                t.DataProtesto = EncodeDate(2025, 3, 11);
                t.DataBaixa = EncodeDate(2025, 4, 30);
                t.Instrucoes = QStringList{"Não receber após", "o vencimento"};
            }
            c.Titulos.Add(t);
        }
    }

    // Writes the batch through GerarRemessa and returns the file's raw bytes; the file is opened
    // without text mode, so the CR of the line ends stays visible. The checks are EXPECT because
    // an ASSERT returns without a value, which does not compile in a function returning
    // QByteArray.
    QByteArray gerar(TvxCobranca &c, const QString &nome) {
        c.NomeArquivo = caminho(nome);
        EXPECT_TRUE(c.GerarRemessa());
        QFile f(c.NomeArquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // Turns lines into a real file and reads it through the batch. An exception from LerRetorno
    // passes on to the caller, and c.NomeArquivo stays set, which the tests on messages use
    // afterwards.
    bool lerArquivo(TvxCobranca &c, const QStringList &linhas) {
        c.NomeArquivo = caminho("retorno.ret");
        kf::rtl::TextFileWriter w(c.NomeArquivo);
        for (const QString &l : linhas) w.WriteLn(l);
        w.Close();
        return c.LerRetorno();
    }

    QTemporaryDir dir;
};

// Runs f and gives back the message it raised, so an expected refusal becomes a plain text
// comparison. The text "(no error)" differs from the messages expected here, so a call that
// succeeds where it should be refused fails the comparison. Other exception types are not caught.
QString messageOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const kf::rtl::Exception &e) {
        return e.Message();
    }
    return "(no error)";
}

::testing::AssertionResult golden(const QString &nome, const QByteArray &atual) {
    return kf::testsupport::MatchesGolden(atual, QStringLiteral(KF_SOURCE_DIR "/tests/boleto/fixtures/") + nome);
}

} // namespace

// Writes the same two titles in four layouts and checks each file twice: as a whole against its
// golden file, then by structure. The 400-character files have a header, two details and a
// trailer; the 240 one has two headers, a P and a Q per title, and two trailers, eight lines.
TEST_F(ArquivosTest, RemittanceGoldenFiles) {
    struct Case {
        const char *name, *banco, *arquivo;
        TLayoutArquivo layout;
        int tamanho, linhas;
        const char *trailer; // the record counts and sequence of the last line(s)
    };
    const Case cases[] = {
        {"341 CNAB 400", "341", "remessa341.rem", laCNAB400, 400, 4, "000004"},
        {"653 CNAB 400", "653", "remessa653.rem", laCNAB400, 400, 4, "000004"},
        {"104 CNAB 400", "104", "remessa104_400.rem", laCNAB400, 400, 4, "000004"},
        {"104 CNAB 240", "104", "remessa104_240.rem", laCNAB240, 240, 8, "000008"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxCobranca cob;
        preencher(cob, c.banco);
        cob.LayoutArquivo = c.layout;
        const QByteArray bytes = gerar(cob, c.arquivo);
        EXPECT_TRUE(golden(c.arquivo, bytes));
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        // Splitting at LF leaves the CR on each line and an empty element after the final line
        // end. That element is taken off before the count, and the CR is left out of the length
        // below.
        QList<QByteArray> lines = bytes.split('\n');
        ASSERT_TRUE(lines.takeLast().isEmpty());
        ASSERT_EQ(lines.size(), c.linhas);
        for (const QByteArray &l : lines) {
            ASSERT_TRUE(l.endsWith('\r'));
            EXPECT_EQ(l.size() - 1, c.tamanho);
        }
        if (c.tamanho == 400) {
            for (int i = 0; i < lines.size(); ++i)
                EXPECT_EQ(lines[i].mid(394, 6), QByteArray::number(i + 1).rightJustified(6, '0')) << "sequence";
            EXPECT_EQ(lines.last().left(1), "9");
        } else {
            EXPECT_EQ(lines[lines.size() - 2].mid(17, 6), "000006") << "batch trailer counts 2 + 2 per title";
            EXPECT_EQ(lines.last().mid(23, 6), c.trailer) << "file trailer counts every line";
            // Records are numbered within the batch at 9-13, P and Q each taking a number: index 2
            // is the first title's P and 3 its Q, while index 5 is the second title's Q.
            EXPECT_EQ(lines[2].mid(8, 5), "00001");
            EXPECT_EQ(lines[3].mid(8, 5), "00002");
            EXPECT_EQ(lines[5].mid(13, 1), "Q");
        }
    }
}

// Takes the lines of bank 341 straight from its class, without a file. h is the header and d the
// second title's detail, the one with charges and an accented payer. The layout is not set here,
// so the lines come out in CNAB 400, the form a new batch starts with.
TEST_F(ArquivosTest, ItauDetailFieldsByPosition) {
    TvxCobranca cob;
    preencher(cob, "341");
    QStringList linhas;
    const TvxBancoClass *cls = GetClass("TvxBanco341");
    ASSERT_TRUE(cls->Create()->GerarRemessa(cob, linhas));
    const QString h = linhas[0], d = linhas[2];
    struct Case {
        const char *name;
        const QString &linha;
        int pos, len;
        const char *esperado;
    };
    // Positions are 1-based, hence the pos - 1 below. Amounts drop the comma and are zero-filled:
    // 1,23 becomes 0000000000123, and 10,00 after its date 25/02/25 becomes 2502250000000001000.
    // Names lose their accents, turn to capitals and are padded with blanks to the field's width.
    const Case cases[] = {
        {"header marker", h, 1, 26, "01REMESSA01COBRANCA       "},
        {"header agency/account", h, 27, 12, "123400678901"},
        {"header name", h, 47, 30, "CEDENTE LTDA                  "},
        {"header bank and name", h, 77, 18, "341BANCO ITAU S.A."},
        {"header date", h, 95, 6, "100325"},
        {"detail tax id", d, 2, 16, "0212345678000195"},
        {"detail nosso numero", d, 63, 8, "00012346"},
        {"detail command", d, 108, 3, "I01"},
        {"detail due date and amount", d, 121, 19, "0103250000000012345"},
        {"detail kind and acceptance", d, 148, 3, "01N"},
        {"detail interest", d, 161, 13, "0000000000123"},
        {"detail discount date and amount", d, 174, 19, "2502250000000001000"},
        {"detail payer name without accents", d, 235, 30, "JOSE DA CONCEICAO             "},
        {"detail CEP filled right", d, 327, 8, "01234000"},
        {"detail city and state", d, 335, 17, "SAO PAULO      SP"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.linha.mid(c.pos - 1, c.len), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(linhas[1].mid(173, 6), "000000") << "no discount date written as zeros";
}

// Pins the code groups of segment P, indexes 2 and 4 being the P lines of the first and second
// titles. A group starts with a one-digit code: 102032025 is code 1 with interest from 02/03/2025,
// and 125022025 is code 1 with a discount until 25/02/2025.
TEST_F(ArquivosTest, Caixa240SegmentPForms) {
    TvxCobranca cob;
    preencher(cob, "104");
    cob.LayoutArquivo = laCNAB240;
    cob.TipoMovimento = tmRemessaTeste;
    QStringList linhas;
    ASSERT_TRUE(GetClass("TvxBanco104")->Create()->GerarRemessa(cob, linhas));
    EXPECT_EQ(linhas[0].mid(191, 20), "REMESSA-TESTE       ");
    EXPECT_EQ(linhas[0].mid(143, 14), "10032025143015");
    const QString p1 = linhas[2], p2 = linhas[4];
    EXPECT_EQ(p1.mid(117, 9), "300000000") << "no interest: code 3 (none), zeros";
    EXPECT_EQ(p1.mid(141, 9), "000000000") << "no discount";
    EXPECT_EQ(p1.mid(220, 7), "3001000") << "no protest: written off (1), never 2 beside 3";
    EXPECT_EQ(p2.mid(117, 9), "102032025");
    EXPECT_EQ(p2.mid(141, 9), "125022025");
    // Seven positions hold four fields: protest code, two digits of days, write-off code, three
    // digits of days. So 1101060 splits into 1, 10, 1 and 060, and the first title's 3001000 into
    // 3, 00, 1 and 000.
    EXPECT_EQ(p2.mid(220, 7), "1101060") << "protest 10 days, write-off 60 days after the due date";
    EXPECT_EQ(p1.mid(60, 2), "22") << "the client issues";

    // Protested and not written off on a date: "2" (no write-off) beside protest "1".
    cob.Titulos.GetItem(1).DataBaixa = 0;
    // linhas still holds the first run's lines, and 1102000 can appear at index 4 only if
    // GerarRemessa replaces the list's contents; lines added at the end would leave the old
    // 1101060 there.
    ASSERT_TRUE(GetClass("TvxBanco104")->Create()->GerarRemessa(cob, linhas));
    EXPECT_EQ(linhas[4].mid(220, 7), "1102000");
}

// Each row spoils one thing in a valid two-title batch of bank 341 and expects a message and no
// file. The batch's bank follows from the first title: changing that one to 999 reports a bank
// without a class, while changing the second to 237 reports a title foreign to 341.
TEST_F(ArquivosTest, RemittanceRefusals) {
    struct Case {
        const char *name;
        std::function<void(TvxCobranca &)> setup;
        const char *message;
    };
    const Case cases[] = {
        {"command without a code",
         [](TvxCobranca &c) { c.Titulos.GetItem(1).TipoOcorrencia = toRemessaConcederDesconto; },
         "Ocorrência inválida em remessa - Nosso número: 12346 / Seu número: SEU2"},
        {"a title of another bank",
         [](TvxCobranca &c) { c.Titulos.GetItem(1).Cedente.ContaBancaria.Banco.setCodigo("237"); },
         "Titulo não pertence ao banco 341 - Banco Itaú S.A."},
        {"no titles", [](TvxCobranca &c) { c.Titulos.Clear(); },
         "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"},
        {"first title of a bank without the class",
         [](TvxCobranca &c) { c.Titulos.GetItem(0).Cedente.ContaBancaria.Banco.setCodigo("999"); },
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxCobranca cob;
        preencher(cob, "341");
        c.setup(cob);
        cob.NomeArquivo = caminho(QString("refused-%1.rem").arg(c.name));
        EXPECT_EQ(messageOf([&] { cob.GerarRemessa(); }), QString::fromUtf8(c.message));
        EXPECT_FALSE(QFile::exists(cob.NomeArquivo)) << "no file after a failure";
    }
    TvxCobranca outro;
    preencher(outro, "104");
    outro.LayoutArquivo = laOutro;
    outro.NomeArquivo = caminho("outro.rem");
    EXPECT_FALSE(outro.GerarRemessa());
    EXPECT_FALSE(QFile::exists(outro.NomeArquivo));
    // Bank 237 is refused by a false result, not an exception. The movement type changes all the
    // same: the batch goes in as tmRetornoTeste and comes out as tmRemessa.
    TvxCobranca teste;
    preencher(teste, "237");
    teste.TipoMovimento = tmRetornoTeste;
    teste.NomeArquivo = caminho("237.rem");
    EXPECT_FALSE(teste.GerarRemessa()) << "237 writes no files";
    EXPECT_EQ(teste.TipoMovimento, tmRemessa);
}

// Passes a 400-character return of bank 341 through a file and checks where the values land. The
// batch's number and date and the beneficiary's name come from the header, the title's own fields
// from its detail.
TEST_F(ArquivosTest, ItauReturnReadIntoTitles) {
    QStringList r;
    r << header400("341");
    r << detalhe400()
             .at(2, "02")
             .at(4, "12345678000195")
             .at(18, "1234")
             .at(24, "67890")
             .at(29, "1")
             .at(38, "SEU1")
             .at(63, "00012345")
             .at(83, "109")
             .at(109, "08")
             .at(153, "0000000123456")
             .at(174, "01")
             .at(176, "0000000000150")
             .at(267, "0000000000200")
             .at(296, "160325")
             .at(325, "MARIA SILVA");
    // A record starting with 4 stands between the details and must not become a title. The second
    // detail takes codes without a meaning of their own: occurrence 99 and kind 77 are not errors
    // but fall to the catch-all values.
    r << Linha(400).at(1, "4") << detalhe400().at(63, "00012346").at(109, "99").at(174, "77").at(296, "000000");
    r << Linha(400).at(1, "9");
    TvxCobranca cob;
    ASSERT_TRUE(lerArquivo(cob, r));
    EXPECT_EQ(cob.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cob.TipoMovimento, tmRetorno);
    EXPECT_EQ(cob.NumeroArquivo, 42);
    EXPECT_EQ(cob.DataArquivo, EncodeDate(2025, 3, 15));
    ASSERT_EQ(cob.Titulos.Count(), 2) << "a line of another kind is skipped";
    const TvxTitulo &a = cob.Titulos.GetItem(0), &b = cob.Titulos.GetItem(1);
    EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
    // Two decimals in the file become four in Currency: 0000000123456 is 1.234,56, raw 12345600;
    // 150 is 1,50, raw 15000; 200 is 2,00, raw 20000.
    EXPECT_EQ(a.ValorDocumento, Currency::fromRaw(12345600));
    EXPECT_EQ(a.ValorDespesaCobranca, Currency::fromRaw(15000));
    EXPECT_EQ(a.ValorMoraJuros, Currency::fromRaw(20000));
    EXPECT_EQ(a.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(a.DataCredito, EncodeDate(2025, 3, 16));
    EXPECT_EQ(a.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(a.Cedente.CodigoCedente, "67890");
    EXPECT_EQ(a.Cedente.DigitoCodigoCedente, "1");
    EXPECT_EQ(a.Cedente.Nome, "CEDENTE LTDA");
    EXPECT_EQ(a.Cedente.ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(a.Carteira, "109");
    EXPECT_EQ(a.Sacado.TipoInscricao, tiOutro);
    EXPECT_EQ(b.TipoOcorrencia, toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.EspecieDocumento, edOutros);
    EXPECT_EQ(b.DataCredito, 0) << "an all-zero credit date is not set, and not the previous title's";
}

// The same occurrence number means different things by bank and layout: 02 confirms a registration
// in the first and third tables but is a write-off in Caixa's CNAB 400, and 17 is a refusal in the
// first and a payment in Caixa's CNAB 240. A number without a meaning, such as 57 or 98, gives
// toRetornoOutrasOcorrencias, not an error.
TEST_F(ArquivosTest, OccurrenceCodes) {
    struct Case {
        const char *name;
        int codigo;
        TTipoOcorrencia esperado;
    };
    const Case itau[] = {
        {"02", 2, toRetornoRegistroConfirmado}, {"06", 6, toRetornoLiquidado},
        {"08", 8, toRetornoLiquidado},          {"17", 17, toRetornoComandoRecusado},
        {"28", 28, toRetornoDebitoTarifas},     {"45", 45, toRetornoDespesasProtesto},
        {"56", 56, toRetornoDebitoTarifas},     {"57", 57, toRetornoOutrasOcorrencias},
        {"99", 99, toRetornoOutrasOcorrencias},
    };
    for (const Case &c : itau) {
        SCOPED_TRACE(std::string("341 ") + c.name);
        TvxCobranca cob;
        // The numbers go through the class of bank 653, so the header has to name 653 as well,
        // because that reader refuses another bank's header. The number is zero-filled to the
        // field's two positions, so 2 is written as 02.
        ASSERT_TRUE(GetClass("TvxBanco653")
                        ->Create()
                        ->LerRetorno(cob, {header400("653"),
                                           detalhe400().at(109, QString::number(c.codigo).rightJustified(2, '0')),
                                           Linha(400)}));
        EXPECT_EQ(cob.Titulos.GetItem(0).TipoOcorrencia, c.esperado);
    }
    // Caixa's CNAB 400 occurrence stands at 109-110; 80-82 is the rejection's reason, blank here.
    const Case caixa400[] = {
        {"01", 1, toRetornoRegistroConfirmado}, {"02", 2, toRetornoBaixado},
        {"21", 21, toRetornoLiquidado},         {"33", 33, toRetornoBaixaOuLiquidacaoEstornada},
        {"99", 99, toRetornoRegistroRecusado},  {"98", 98, toRetornoOutrasOcorrencias},
        {"  ", 0, toRetornoOutrasOcorrencias},
    };
    // Here name itself is written into the line, which lets the last row put two blanks at 109 and
    // expect the catch-all value. 80-82 is blanked because detalhe400 puts 001 there, which would
    // come back as a rejection reason.
    for (const Case &c : caixa400) {
        SCOPED_TRACE(std::string("104/400 ") + c.name);
        TvxCobranca cob;
        ASSERT_TRUE(GetClass("TvxBanco104")
                        ->Create()
                        ->LerRetorno(cob, {header400("104"), detalhe400().at(80, "   ").at(109, c.name), Linha(400)}));
        EXPECT_EQ(cob.Titulos.GetItem(0).TipoOcorrencia, c.esperado);
        EXPECT_EQ(cob.Titulos.GetItem(0).MotivoRejeicaoComando, "");
    }
    const Case caixa240[] = {
        {"01", 1, toRetornoOutrasOcorrencias}, {"02", 2, toRetornoRegistroConfirmado},
        {"06", 6, toRetornoLiquidado},         {"17", 17, toRetornoLiquidado},
        {"26", 26, toRetornoComandoRecusado},  {"45", 45, toRetornoDadosAlterados},
    };
    for (const Case &c : caixa240) {
        SCOPED_TRACE(std::string("104/240 ") + c.name);
        TvxCobranca cob;
        ASSERT_TRUE(GetClass("TvxBanco104")->Create()->LerRetorno(cob, retorno240({segmentoT(c.name, "1")})));
        EXPECT_EQ(cob.Titulos.GetItem(0).TipoOcorrencia, c.esperado);
    }
}

// Guards the faults where a T without its U took the previous title's interest, discount, paid amounts and
// credit date, and where a U without its T or another record became a title.
TEST_F(ArquivosTest, Caixa240EachTitleStartsClean) {
    TvxCobranca cob;
    // Seven records make three titles. The first T and U pair up. The second T is followed by a Y,
    // which ends its wait for a U, so the U with 9,00 and 17/03/2025 after the Y belongs to no
    // title. The third pair carries zeros. The second title must therefore end without interest or
    // credit date.
    ASSERT_TRUE(lerArquivo(cob, retorno240({segmentoT("06", "0000000001"), segmentoU("000000000000500", "16032025"),
                                            segmentoT("02", "0000000002"), Linha(240).at(1, "10400013").at(14, "Y"),
                                            segmentoU("000000000000900", "17032025"), segmentoT("06", "0000000003"),
                                            segmentoU("000000000000000", "00000000")})));
    EXPECT_EQ(cob.LayoutArquivo, laCNAB240);
    EXPECT_EQ(cob.NumeroArquivo, 42);
    EXPECT_EQ(cob.DataArquivo, EncodeDate(2025, 3, 15));
    ASSERT_EQ(cob.Titulos.Count(), 3);
    const TvxTitulo &a = cob.Titulos.GetItem(0), &b = cob.Titulos.GetItem(1), &c = cob.Titulos.GetItem(2);
    EXPECT_EQ(a.NossoNumero, "0000000001");
    EXPECT_EQ(a.ValorMoraJuros, Currency::fromUnits(5));
    EXPECT_EQ(a.DataCredito, EncodeDate(2025, 3, 16));
    EXPECT_EQ(a.DataVencimento, EncodeDate(2025, 4, 1));
    EXPECT_EQ(a.ValorDocumento, Currency::fromRaw(1234500));
    EXPECT_EQ(a.Sacado.Nome, "PAGADOR 0000000001");
    EXPECT_EQ(a.Sacado.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(a.Cedente.Nome, "CEDENTE LTDA");
    EXPECT_EQ(a.Cedente.CodigoCedente, "0000000000123456");
    EXPECT_EQ(b.NossoNumero, "0000000002");
    EXPECT_EQ(b.ValorMoraJuros, Currency()) << "T without U";
    EXPECT_EQ(b.DataCredito, 0) << "T without U";
    EXPECT_EQ(c.DataCredito, 0) << "all-zero credit date";
}

// Caixa's CNAB 240 return in the bank's current layout (zeros at 33-52 of the header, the 6-digit
// beneficiary code at 59-64, the 17-digit nosso número at 40-56 of T) and in the older form (a 16-digit
// convênio at 33-48 followed by blanks, the account at 59-71, a 10-digit nosso número at 47-56).
TEST_F(ArquivosTest, Caixa240ReturnInTheBanksLayoutAndInTheOlderForm) {
    QStringList sigcb = retorno240({});
    // The current-layout file keeps the batch lines of retorno240 and swaps the file header; T and
    // U are then inserted at indexes 2 and 3, between the batch header and its trailer. U must
    // come right after T, as another record between them would break the pair.
    sigcb[0] = headerRetornoCaixa240();
    Linha t = segmentoT("06", "");
    // T in the current layout: agency at 18-22, its digit at 23, the 6-digit code at 24-29, ten
    // zeros at 30-39 and the 17-digit nosso número at 40-56.
    t.at(18, "01234").at(23, "5").at(24, "654321").at(30, zeros(10)).at(40, "24000000000085923").at(57, " 1");
    sigcb.insert(2, t);
    sigcb.insert(3, segmentoU("000000000000000", "16032025"));
    struct Case {
        const char *name;
        QStringList linhas;
        const char *codigoCedente, *conta, *digitoConta, *nossoNumero;
    };
    // In the current layout 654321 is the code and the account fields stay empty. In the older one
    // the 16 digits at 33 are the code, and 000000067890 and 1 at 59-71 are the account and its
    // digit. Leading zeros are kept: 0000085923 is not shortened to 85923.
    const Case cases[] = {
        {"current layout", sigcb, "654321", "", "", "24000000000085923"},
        {"older form", retorno240({segmentoT("06", "0000085923"), segmentoU("000000000000000", "16032025")}),
         "0000000000123456", "000000067890", "1", "0000085923"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxCobranca cob;
        ASSERT_TRUE(lerArquivo(cob, c.linhas));
        ASSERT_EQ(cob.Titulos.Count(), 1);
        const TvxTitulo &a = cob.Titulos.GetItem(0);
        EXPECT_EQ(a.NossoNumero, c.nossoNumero);
        EXPECT_EQ(a.Cedente.CodigoCedente, c.codigoCedente);
        EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, "01234");
        EXPECT_EQ(a.Cedente.ContaBancaria.DigitoAgencia, "5");
        EXPECT_EQ(a.Cedente.ContaBancaria.NumeroConta, c.conta);
        EXPECT_EQ(a.Cedente.ContaBancaria.DigitoConta, c.digitoConta);
        EXPECT_EQ(a.Cedente.Nome, "CEDENTE LTDA");
        EXPECT_EQ(a.TipoOcorrencia, toRetornoLiquidado);
        EXPECT_EQ(a.ValorDocumento, Currency::fromRaw(1234500));
        EXPECT_EQ(a.DataCredito, EncodeDate(2025, 3, 16));
    }
}

// Guards the fault where the occurrence was read at 80-82, the rejection's reason, blank when there is
// none: a paid title's return was refused ("'   ' is not a valid integer value") and no title was read.
TEST_F(ArquivosTest, Caixa400ReturnReadsItsOccurrenceAt109) {
    // Builds a Caixa detail, whose fields lie apart from those of bank 341: the nosso número
    // starts at 57 instead of 63 and the credit date at 294 instead of 296. The amounts are zeroed
    // before valor goes to 153, or the loop would wipe it.
    auto detalhe = [](const char *motivo, const char *ocorrencia, const char *nosso, const char *valor) {
        Linha l(400);
        l.at(1, "1").at(2, "02").at(4, "12345678000195").at(18, "1234").at(22, "654321").at(32, "SEU1");
        l.at(57, nosso).at(80, motivo).at(107, "01").at(109, ocorrencia).at(111, "160325").at(147, "010425");
        for (int p : {153, 176, 215, 228, 241, 267, 280}) l.at(p, zeros(13));
        l.at(153, valor).at(294, "170325").at(325, "PAGADOR");
        return l;
    };
    TvxCobranca cob;
    ASSERT_TRUE(
        lerArquivo(cob, {header400("104").at(390, "     "), detalhe("   ", "21", "24000000000085923", "0000000000113"),
                         detalhe("048", "99", "14000000000000001", "0000000001000"), Linha(400).at(1, "9")}));
    EXPECT_EQ(cob.LayoutArquivo, laCNAB400);
    EXPECT_EQ(cob.NumeroArquivo, 0) << "a blank file number refuses nothing";
    ASSERT_EQ(cob.Titulos.Count(), 2);
    const TvxTitulo &pago = cob.Titulos.GetItem(0), &recusado = cob.Titulos.GetItem(1);
    EXPECT_EQ(pago.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(pago.MotivoRejeicaoComando, "") << "a blank reason is none";
    EXPECT_EQ(pago.ValorDocumento, Currency::fromRaw(11300));
    EXPECT_EQ(pago.NossoNumero, "24000000000085923");
    // The seu número comes back at the field's full width, 32-56, blanks included, so code that
    // compares it with a stored number has to allow for the padding.
    EXPECT_EQ(pago.SeuNumero, "SEU1                     ");
    EXPECT_EQ(pago.Carteira, "01");
    EXPECT_EQ(pago.Cedente.CodigoCedente, "654321");
    EXPECT_EQ(pago.Cedente.ContaBancaria.CodigoAgencia, "1234");
    EXPECT_EQ(pago.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(pago.DataCredito, EncodeDate(2025, 3, 17));
    EXPECT_EQ(recusado.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(recusado.MotivoRejeicaoComando, "048");
    EXPECT_EQ(recusado.NossoNumero, "14000000000000001");
}

// The 17-digit nosso número the bar code carries is the one both files write, at segment P 41-57 and at
// 57-73 of the CNAB 400 detail, and the one both returns read back; a shorter one is zero-filled.
TEST_F(ArquivosTest, CaixaNossoNumeroWrittenAsTheBarCodeCarriesItAndReadBack) {
    struct Case {
        const char *name, *nossoNumero, *escrito;
    };
    // The second row shows that a return gives back the number as written, not as entered: 85923
    // goes out as 00000000000085923 and is read in that form, so matching a return with a stored
    // title has to allow for the zeros.
    const Case cases[] = {
        {"17 digits", "24000000000085923", "24000000000085923"},
        {"shorter, zero-filled", "85923", "00000000000085923"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxCobranca cob;
        preencher(cob, "104");
        cob.Titulos.GetItem(0).NossoNumero = c.nossoNumero;
        QStringList p240, d400;
        cob.LayoutArquivo = laCNAB240;
        ASSERT_TRUE(GetClass("TvxBanco104")->Create()->GerarRemessa(cob, p240));
        // Index 37 with length 23 covers 38-60, three groups at once: three zeros, the 17 digits
        // and the codes 112. A number shifted or widened by one digit would show in its
        // neighbours.
        EXPECT_EQ(p240[2].mid(37, 23), QString("000") + c.escrito + "112") << "38-40 zeros, 58-60 1 1 2";
        cob.LayoutArquivo = laCNAB400;
        ASSERT_TRUE(GetClass("TvxBanco104")->Create()->GerarRemessa(cob, d400));
        EXPECT_EQ(d400[1].mid(56, 20), QString(c.escrito) + "   ") << "no check digit after it";

        QStringList r240 = retorno240({});
        r240[0].replace(32, 20, zeros(20)); // the current layout's header
        Linha t = segmentoT("06", "");
        // T carries the number at 40-56, where the reader looks when the file header has zeros at
        // 33-52; with the older header it takes the ten digits at 47-56.
        t.at(40, c.escrito);
        r240.insert(2, t);
        TvxCobranca lido240;
        ASSERT_TRUE(GetClass("TvxBanco104")->Create()->LerRetorno(lido240, r240));
        EXPECT_EQ(lido240.Titulos.GetItem(0).NossoNumero, c.escrito);
        TvxCobranca lido400;
        ASSERT_TRUE(GetClass("TvxBanco104")
                        ->Create()
                        ->LerRetorno(lido400, {header400("104"), detalhe400().at(57, c.escrito), Linha(400)}));
        EXPECT_EQ(lido400.Titulos.GetItem(0).NossoNumero, c.escrito);
    }
    // The bar code's free field: the beneficiary code and its digit, then the number's digits 3-5, 1, 6-8,
    // 2 and 9-17.
    TvxTitulo t;
    PreencherTituloPadrao(t, "104");
    t.NossoNumero = "24000000000085923";
    // For 24000000000085923 the parts are code 654321 and its digit 8, then 000, 2, 000, 4 and
    // 000085923, which make the 24 digits expected. The number's first two digits are moved, so it
    // does not stand whole in the bar code.
    EXPECT_EQ(t.CodigoBarra()->Codigo.mid(19, 24), "654321800020004000085923");
}

// Guards the fault where a longer nosso número was cut from the left without a word
// ("14123456789012345" was registered as "56789012345"): now refused, and no file is written.
TEST_F(ArquivosTest, CaixaNossoNumeroTooLongIsRefused) {
    struct Case {
        const char *name;
        TLayoutArquivo layout;
    };
    const Case cases[] = {{"CNAB 240", laCNAB240}, {"CNAB 400", laCNAB400}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxCobranca cob;
        preencher(cob, "104");
        cob.LayoutArquivo = c.layout;
        // Eighteen digits, one more than fits, in the second title: the first is valid, so the
        // check for no file also shows that a refusal further on leaves no half-written one.
        cob.Titulos.GetItem(1).NossoNumero = "141234567890123456";
        cob.NomeArquivo = caminho(QString("longo-%1.rem").arg(c.name));
        EXPECT_EQ(messageOf([&] { cob.GerarRemessa(); }),
                  QString::fromUtf8("O nosso número 141234567890123456 tem mais de 17 dígitos"));
        EXPECT_FALSE(QFile::exists(cob.NomeArquivo)) << "no file after a failure";
    }
}

// Two groups of refusals: files read through the batch, then lines handed straight to a bank
// class. The first group also expects the layout, since the batch sets it from the header's length
// before refusing: 240 and 400 characters select a layout, 399 gives laOutro.
TEST_F(ArquivosTest, HeaderAndLayoutMessages) {
    auto lote400 = [](const QString &h) { return QStringList{h, detalhe400(), Linha(400).at(1, "9")}; };
    struct Case {
        const char *name;
        QStringList linhas;
        const char *message; // %f is the file name
        TLayoutArquivo layout;
    };
    QStringList h240sem2 = retorno240({});
    h240sem2[0].replace(142, 1, "1");
    QStringList curto = lote400(header400("341"));
    curto[0].chop(1);
    const Case cases[] = {
        {"400 not a return", lote400(Linha(400).at(1, "01REMESSA01COBRANCA")),
         "%f não é um arquivo de retorno de cobrança com layout CNAB400", laCNAB400},
        {"240 not a return", h240sem2, "%f não é um arquivo de retorno de cobrança com layout CNAB240", laCNAB240},
        {"399 characters", curto, "%f não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400", laOutro},
        {"bank without a class", lote400(header400("999")),
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível", laCNAB400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxCobranca cob;
        cob.LayoutArquivo = laCNAB400;
        const QString m = messageOf([&] { lerArquivo(cob, c.linhas); });
        // %f is filled in after the call because lerArquivo sets NomeArquivo while messageOf runs;
        // with the two statements swapped there would be no name to compare.
        EXPECT_EQ(m, QString::fromUtf8(c.message).replace("%f", cob.NomeArquivo));
        EXPECT_EQ(cob.LayoutArquivo, c.layout);
    }
    struct Direto {
        const char *name, *banco;
        QStringList linhas;
        const char *message;
    };
    // Through a file the class is chosen by the bank in the header, so a header foreign to the
    // class is tested by calling the class directly. In the last row a valid file header is
    // followed by a blank line where the batch header belongs, and the refusal names the batch.
    const Direto diretos[] = {
        {"341 empty", "341", {}, "O retorno está vazio. Não há dados para processar"},
        {"104 empty", "104", {}, "O retorno está vazio. Não há dados para processar"},
        {"341 not a return", "341", {Linha(400)}, "ret.txt não é um arquivo de retorno de cobrança"},
        {"341 another bank's",
         "341",
         {header400("653")},
         "Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A."},
        {"653 another bank's",
         "653",
         {header400("341")},
         "Este não é um retorno de cobrança do banco 653 - Banco Indusval S. A. - Voiter"},
        {"104/400 another bank's",
         "104",
         {header400("341")},
         "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal"},
        {"104 other length", "104", {Linha(10)}, "Tamanho de registro inválido: 10"},
        {"104/240 not a batch", "104", {retorno240({})[0], Linha(240)}, "Este não é um lote de retorno de cobrança"},
    };
    for (const Direto &d : diretos) {
        SCOPED_TRACE(d.name);
        TvxCobranca cob;
        cob.NomeArquivo = "ret.txt";
        EXPECT_EQ(messageOf([&] { GetClass(QString("TvxBanco") + d.banco)->Create()->LerRetorno(cob, d.linhas); }),
                  QString::fromUtf8(d.message));
    }
}

// Separates the two ways a read can fail. Too few lines, or a bank whose returns are not
// supported, give false; a file that does not exist raises an exception.
TEST_F(ArquivosTest, ShortFilesAndBanksWithoutReturn) {
    TvxCobranca cob;
    cob.LayoutArquivo = laCNAB240;
    cob.TipoMovimento = tmRemessa;
    cob.DataArquivo = 5;
    // The fields are set to distinct values and one title is added to show what a false result
    // touches: the titles are cleared, while layout, movement type and date stay as they were.
    cob.Titulos.Add(TvxTitulo());
    EXPECT_FALSE(lerArquivo(cob, {header400("341"), Linha(400).at(1, "9")}));
    EXPECT_EQ(cob.Titulos.Count(), 0);
    EXPECT_EQ(cob.LayoutArquivo, laCNAB240);
    EXPECT_EQ(cob.TipoMovimento, tmRemessa);
    EXPECT_EQ(cob.DataArquivo, 5);

    // Guards the fault where a bank without return support read as a success with no titles.
    TvxCobranca bradesco;
    EXPECT_FALSE(lerArquivo(bradesco, {header400("237"), detalhe400(), Linha(400).at(1, "9")}));
    EXPECT_EQ(bradesco.Titulos.Count(), 0);

    TvxCobranca ausente;
    ausente.NomeArquivo = caminho("nao-existe.ret");
    EXPECT_EQ(messageOf([&] { ausente.LerRetorno(); }),
              QString::fromUtf8("O arquivo %1 não foi localizado").arg(ausente.NomeArquivo));
}

// Reading stops at the first bad line with a message that names it, and the titles completed
// before that line stay in the batch. lidos is their count; linha is a fragment of the message,
// with file lines counted from 1 at the header.
TEST_F(ArquivosTest, BadInputNamesTheLineAndKeepsWhatWasRead) {
    struct Case {
        const char *name;
        QStringList linhas;
        int lidos;
        const char *linha;
    };
    QStringList truncado{header400("341"), detalhe400(), detalhe400().texto.left(300), Linha(400).at(1, "9")};
    QStringList letras{header400("104"), detalhe400(), detalhe400(), detalhe400().at(153, "00000001234A5"),
                       Linha(400).at(1, "9")};
    // 310225 has the right shape, six digits, but 31 February does not exist, so a check of the
    // digits alone would let it through.
    QStringList dataInvalida{header400("341"), detalhe400().at(296, "310225"), Linha(400).at(1, "9")};
    QStringList u240 = retorno240({segmentoT("06", "1"), segmentoU("0000000000ABC00", "16032025")});
    QStringList t240curto = retorno240({segmentoT("06", "1"), segmentoT("06", "2").texto.left(100)});
    QStringList enorme{header400("341"), detalhe400().at(280, "33e36        "), Linha(400).at(1, "9")};
    const Case cases[] = {
        {"amount beyond the currency's range", enorme, 0, "linha 2 do arquivo retorno: o valor"},
        {"truncated 400 detail", truncado, 1, "linha 3"},
        {"letters in an amount", letras, 2, "linha 4"},
        {"impossible credit date", dataInvalida, 0, "linha 2"},
        {"letters in a U amount", u240, 0, "linha 4"},
        {"truncated T", t240curto, 1, "linha 4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxCobranca cob;
        const QString m = messageOf([&] { lerArquivo(cob, c.linhas); });
        EXPECT_TRUE(m.contains(c.linha)) << m.toStdString();
        EXPECT_EQ(cob.Titulos.Count(), c.lidos);
    }
}

// Checks the report of a batch with one title line by line: a block on the file, a block on the
// title, and a rule of dashes that closes the title. Layout and movement type are not set, so the
// report shows those of a new batch, CNAB400 and Retorno.
TEST_F(ArquivosTest, TextReport) {
    TvxCobranca cob;
    cob.NomeArquivo = "ret.txt";
    cob.NumeroArquivo = 7;
    cob.DataArquivo = EncodeDate(2025, 3, 15);
    TvxTitulo t;
    PreencherTituloPadrao(t, "341");
    t.TipoOcorrencia = toRetornoLiquidado;
    t.SeuNumero = "SEU1";
    t.Cedente.Nome = "Cedente";
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = "12345678000195";
    t.Sacado.Nome = "Maria";
    t.Sacado.NumeroCPFCGC = "12345678901";
    t.Sacado.Endereco.Rua = "Rua A";
    t.Sacado.Endereco.CEP = "1234";
    // The credit line of the report is worked out from these: 123,45 less 10,00 of discount, plus
    // 2,00 of interest, less 1,50 of collection charge gives 113,95.
    t.ValorDesconto = Currency::fromUnits(10);
    t.DataDesconto = EncodeDate(2025, 2, 28);
    t.ValorMoraJuros = Currency::fromUnits(2);
    t.ValorDespesaCobranca = Currency::fromRaw(15000);
    t.DataCredito = EncodeDate(2025, 3, 2);
    t.Instrucoes = QStringList{"Linha 1"};
    cob.Titulos.Add(t);
    const QStringList expected = {
        QString(80, '='),
        "",
        "Nome do arquivo  : ret.txt",
        "Número do arquivo: 7",
        "Data do arquivo  : 15/03/2025",
        "Layout do arquivo: CNAB400",
        "Tipo de movimento: Retorno",
        "",
        QString(80, '='),
        "",
        "Tipo ocorrência  : O título foi liquidado",
        "Seu número       : SEU1",
        "Nosso número     : 12345-2",
        "Carteira         : 09",
        "Data vencimento  : 01/03/2025",
        "Data crédito     : 02/03/2025",
        "Valor documento  : 123,45",
        "Despesa cobrança : 1,50",
        "Desconto até     : 28/02/2025",
        "Vr. desconto/dia : 10,00",
        "Valor mora/juros : 2,00",
        "Valor do crédito : 113,95",
        "CEDENTE",
        " Nome / CNPJ     : Cedente / 12.345.678/0001-95",
        " Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 1234 / 67890-1",
        " Código cedente  : 7654321-8",
        "SACADO",
        " Nome / CPF      : Maria /    .123.456.789-01",
        " Endereço        : Rua A   -  -  -  - 1234 -  ",
        "<INSTRUÇÕES>     :",
        "Linha 1",
        "",
        QString(80, '-'),
    };
    EXPECT_EQ(cob.Relatorio(), expected);
}

// The golden files read at the layouts' own positions, with values written out from the layouts: a golden
// file regenerated by faulty code would otherwise pass its own comparison.
TEST_F(ArquivosTest, GoldenFilesHoldTheLayoutsFieldsAtTheirPositions) {
    auto linhasDe = [](const char *nome) {
        QFile f(QStringLiteral(KF_SOURCE_DIR "/tests/boleto/fixtures/") + QLatin1String(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
        return f.readAll().split('\n');
    };
    struct Case {
        const char *name, *arquivo;
        int linha, pos, len;
        const char *esperado;
    };
    // Lines and positions are 1-based, and neighbouring fields are often compared as one text.
    // 123400678901 is agency 1234, 00, account 67890 and digit 1; 0103250000000012345104 is
    // 01/03/25, 123,45 and bank 104; 60101 is 60 days, 10 days and currency 1.
    const Case cases[] = {
        {"653 header marker", "remessa653.rem", 1, 1, 26, "01REMESSA01COBRANCA       "},
        {"653 header agency, 00, account, digit", "remessa653.rem", 1, 27, 12, "123400678901"},
        {"653 header beneficiary", "remessa653.rem", 1, 47, 30, "CEDENTE LTDA                  "},
        {"653 header bank and name", "remessa653.rem", 1, 77, 18, "653BANCO INDUSVAL "},
        {"653 header file date", "remessa653.rem", 1, 95, 6, "100325"},
        {"653 header sequence", "remessa653.rem", 1, 395, 6, "000001"},
        {"653 detail kind and tax id", "remessa653.rem", 2, 1, 17, "10212345678000195"},
        {"653 detail agency, 00, account, digit", "remessa653.rem", 2, 18, 12, "123400678901"},
        {"653 detail seu numero", "remessa653.rem", 2, 38, 25, "SEU1                     "},
        {"653 detail nosso numero and zeros", "remessa653.rem", 2, 63, 21, "000123450000000000000"},
        {"653 detail portfolio", "remessa653.rem", 2, 84, 3, "009"},
        {"653 detail command", "remessa653.rem", 2, 108, 3, "I01"},
        {"653 detail document", "remessa653.rem", 2, 111, 10, "DOC1      "},
        {"653 detail due date, amount, bank", "remessa653.rem", 2, 121, 22, "0103250000000012345653"},
        {"653 detail kind, acceptance, date", "remessa653.rem", 2, 148, 9, "01N010225"},
        {"653 second detail payer", "remessa653.rem", 3, 235, 30, "JOSE DA CONCEICAO             "},
        {"653 second detail sequence", "remessa653.rem", 3, 395, 6, "000003"},
        {"653 trailer", "remessa653.rem", 4, 395, 6, "000004"},
        {"104/400 header marker", "remessa104_400.rem", 1, 1, 11, "01REMESSA01"},
        {"104/400 header agency, beneficiary code, blanks", "remessa104_400.rem", 1, 27, 20, "1234654321          "},
        {"104/400 header bank and name", "remessa104_400.rem", 1, 77, 18, "104C ECON FEDERAL "},
        {"104/400 header date", "remessa104_400.rem", 1, 95, 6, "100325"},
        {"104/400 header file number and sequence", "remessa104_400.rem", 1, 390, 11, "00042000001"},
        {"104/400 detail kind and tax id", "remessa104_400.rem", 2, 1, 17, "10212345678000195"},
        {"104/400 detail agency, beneficiary code, issue, delivery, 00", "remessa104_400.rem", 2, 18, 14,
         "12346543212200"},
        {"104/400 detail seu numero", "remessa104_400.rem", 2, 32, 25, "SEU1                     "},
        {"104/400 detail nosso numero, no check digit, blanks", "remessa104_400.rem", 2, 57, 20,
         "14000000000012345   "},
        {"104/400 second detail nosso numero", "remessa104_400.rem", 3, 57, 17, "14000000000012346"},
        {"104/400 detail issue date and instructions zeros", "remessa104_400.rem", 2, 151, 10, "0102250000"},
        {"104/400 detail instructions", "remessa104_400.rem", 3, 77, 30, "NAO RECEBER APOS  O VENCIMENTO"},
        {"104/400 detail portfolio, 01, seu numero", "remessa104_400.rem", 2, 107, 14, "0901SEU1      "},
        {"104/400 detail due date, amount, bank", "remessa104_400.rem", 2, 121, 22, "0103250000000012345104"},
        {"104/400 detail 09 N and date", "remessa104_400.rem", 2, 148, 9, "09N010225"},
        {"104/400 detail payer name", "remessa104_400.rem", 2, 235, 40, "MARIA SILVA                             "},
        {"104/400 detail tail", "remessa104_400.rem", 2, 390, 11, "00001000002"},
        {"104/400 trailer", "remessa104_400.rem", 4, 395, 6, "000004"},
        {"104/400 detail without charges: instructions, interest, discount, IOF, abatement", "remessa104_400.rem", 2,
         157, 62, "00000000000000000000000000000000000000000000000000000000000000"},
        {"104/400 detail without charges: fine, days", "remessa104_400.rem", 2, 352, 16, "0000000000000000"},
        {"104/400 detail protest instruction 01, second 00", "remessa104_400.rem", 3, 157, 4, "0100"},
        {"104/400 detail interest 1,23 a day", "remessa104_400.rem", 3, 161, 13, "0000000000123"},
        {"104/400 detail discount until 25/02/25, 10,00", "remessa104_400.rem", 3, 174, 19, "2502250000000001000"},
        {"104/400 detail no IOF, no abatement", "remessa104_400.rem", 3, 193, 26, "00000000000000000000000000"},
        {"104/400 detail payer's CEP", "remessa104_400.rem", 3, 327, 8, "01234000"},
        {"104/400 detail no fine", "remessa104_400.rem", 3, 352, 16, "0000000000000000"},
        {"104/400 detail 60 days to return, 10 to protest, currency", "remessa104_400.rem", 3, 390, 5, "60101"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QByteArray> linhas = linhasDe(c.arquivo);
        ASSERT_GT(linhas.size(), c.linha);
        EXPECT_EQ(linhas[c.linha - 1].mid(c.pos - 1, c.len), QByteArray(c.esperado));
    }
}

namespace {

// The lines of a remittance written through the batch as a caller writes it, without their CR.
QStringList linhasDe(const QByteArray &bytes) {
    // Latin-1 turns each byte into one character, so indexes in the text equal offsets in the
    // file's line whatever bytes it holds.
    QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    return linhas;
}

} // namespace

// Guards the fault where Caixa's CNAB 400 detail wrote zeros at 157-218, 352-367 and 390-393 whatever the
// title held: the bank registered no interest, discount, IOF, abatement, protest or return.
TEST_F(ArquivosTest, Caixa400DetailRegistersTheTitlesCharges) {
    // instrucoes is two 2-digit instructions; prazos is the days to return, then the days to
    // protest, so 6005 is 60 and 5. With both dates set the first instruction is 01, so protest
    // goes before return, yet the 60 days are still written.
    struct Case {
        const char *name;
        TDateTime protesto, baixa;
        const char *instrucoes, *prazos; // 157-160 and 390-393
    };
    // The title falls due on 01/03/2025.
    const Case cases[] = {
        {"protested 5 days after the due date", EncodeDate(2025, 3, 6), 0, "0100", "0005"},
        {"protested and written off 60 days after", EncodeDate(2025, 3, 6), EncodeDate(2025, 4, 30), "0100", "6005"},
        {"written off 60 days after, returned", 0, EncodeDate(2025, 4, 30), "0200", "6000"},
        {"neither", 0, 0, "0000", "0000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxCobranca cob;
        preencher(cob, "104");
        cob.LayoutArquivo = laCNAB400;
        // preencher gives the first title no charge, so what the checks below find was put there
        // by these lines. The four amounts differ, which shows two fields written in each other's
        // place.
        TvxTitulo &t = cob.Titulos.GetItem(0);
        t.ValorMoraJuros = Currency::fromRaw(5000); // 0,50 a day
        t.DataMoraJuros = EncodeDate(2025, 3, 2);
        t.ValorDesconto = Currency::fromRaw(123400); // 12,34 until 20/02/2025
        t.DataDesconto = EncodeDate(2025, 2, 20);
        t.ValorIOF = Currency::fromRaw(11100);
        t.ValorAbatimento = Currency::fromRaw(22200);
        t.DataProtesto = c.protesto;
        t.DataBaixa = c.baixa;
        const QStringList linhas = linhasDe(gerar(cob, QString("encargos-%1.rem").arg(c.name)));
        ASSERT_EQ(linhas.size(), 4);
        const QString d = linhas[1];
        ASSERT_EQ(d.size(), 400);
        EXPECT_EQ(d.mid(156, 4), c.instrucoes) << "first instruction, second 00";
        EXPECT_EQ(d.mid(160, 13), "0000000000050") << "interest a day";
        EXPECT_EQ(d.mid(173, 6), "200225") << "discount date";
        EXPECT_EQ(d.mid(179, 13), "0000000001234") << "discount";
        EXPECT_EQ(d.mid(192, 13), "0000000000111") << "IOF";
        EXPECT_EQ(d.mid(205, 13), "0000000000222") << "abatement";
        EXPECT_EQ(d.mid(351, 16), zeros(16)) << "no fine";
        EXPECT_EQ(d.mid(389, 4), c.prazos) << "days to return, days to protest";
        EXPECT_EQ(d.mid(393, 7), "1000002") << "currency, sequence";
    }
    // A discount without its date, and a title with no charge, write zeros; days that two digits cannot
    // hold are refused.
    TvxCobranca cob;
    preencher(cob, "104");
    cob.LayoutArquivo = laCNAB400;
    // 0 stands for a date that is not set. The second title keeps its discount of 10,00, so the
    // date turns to zeros while the amount stays: 000000 and then 0000000001000.
    cob.Titulos.GetItem(1).DataDesconto = 0;
    const QStringList linhas = linhasDe(gerar(cob, "sem-data.rem"));
    EXPECT_EQ(linhas[1].mid(156, 62), zeros(62)) << "no charge";
    EXPECT_EQ(linhas[2].mid(173, 19), "0000000000000001000") << "a discount without its date";
    // From 01/03/2025 to 09/06/2025 is 30 + 30 + 31 + 9 = 100 days, the lowest count that two
    // digits cannot hold, so this tests the limit itself.
    cob.Titulos.GetItem(1).DataProtesto = EncodeDate(2025, 6, 9); // 100 days after the due date
    // A new name is needed because gerar has already written sem-data.rem, and the check for no
    // file would find it.
    cob.NomeArquivo = caminho("cem-dias.rem");
    EXPECT_EQ(messageOf([&] { cob.GerarRemessa(); }),
              QString::fromUtf8("O prazo de protesto de 100 dias do título (Nosso Número: 14000000000012346) não "
                                "cabe nas 2 posições do arquivo CNAB 400"));
    EXPECT_FALSE(QFile::exists(cob.NomeArquivo));
}

// Guards the fault where a CEP stored with a dash lost its last digit in the collection files
// ("01310-100" written 01310-10): every file writes the CEP's 8 digits, and refuses one with a letter.
TEST_F(ArquivosTest, CollectionFilesWriteTheCepAsItsDigits) {
    struct Arquivo {
        const char *name, *banco;
        TLayoutArquivo layout;
        int linha, pos; // the first title's CEP, 1-based
        const char *nossoNumero;
    };
    const Arquivo arquivos[] = {
        {"Caixa CNAB 240 segment Q", "104", laCNAB240, 4, 129, "14000000000012345"},
        {"Caixa CNAB 400 detail", "104", laCNAB400, 2, 327, "14000000000012345"},
        {"Itau CNAB 400 detail", "341", laCNAB400, 2, 327, "12345"},
    };
    struct Cep {
        const char *cep, *escrito; // nullptr: refused
    };
    // Dash, dot and blanks are dropped, and fewer than eight digits are filled with zeros on the
    // right, so 1310-100 becomes 13101000 and not 01310100. The letters O in 01310-1OO and the
    // nine digits of 013101000 are refused, not cut.
    const Cep ceps[] = {
        {"01310-100", "01310100"},   {"01310100", "01310100"}, {"1310-100", "13101000"},
        {" 01.310 100", "01310100"}, {"01310-1OO", nullptr},   {"013101000", nullptr},
    };
    for (const Arquivo &a : arquivos) {
        for (const Cep &c : ceps) {
            SCOPED_TRACE(QString("%1, CEP \"%2\"").arg(a.name, c.cep).toStdString());
            TvxCobranca cob;
            preencher(cob, a.banco);
            cob.LayoutArquivo = a.layout;
            cob.Titulos.GetItem(0).Sacado.Endereco.CEP = c.cep;
            // The pointer difference is the row's index in ceps. Both Caixa layouts produce the
            // same names, such as cep-104-4.rem, which does no harm to the check for no file
            // because a given index is refused in both, so neither pass writes it.
            const QString nome = QString("cep-%1-%2.rem").arg(a.banco).arg(int(&c - ceps));
            if (!c.escrito) {
                cob.NomeArquivo = caminho(nome);
                EXPECT_EQ(messageOf([&] { cob.GerarRemessa(); }),
                          QString::fromUtf8("O CEP \"%1\" do sacado do título (Nosso Número: %2) é inválido")
                              .arg(c.cep, a.nossoNumero));
                EXPECT_FALSE(QFile::exists(cob.NomeArquivo));
                continue;
            }
            const QStringList linhas = linhasDe(gerar(cob, nome));
            ASSERT_GT(linhas.size(), a.linha);
            EXPECT_EQ(linhas[a.linha - 1].mid(a.pos - 1, 8), c.escrito);
            EXPECT_EQ(linhas[a.linha - 1].mid(a.pos + 7, 9), "SAO PAULO") << "the city follows whole";
        }
    }
}

// Guards the fault where a 7-digit beneficiary code (a newer account, Cedente7posicoes) was cut to its last
// 6 digits in every record of both remittances while the bar code carried all 7: written whole where the
// bank's layout puts it, read back whole from both returns, and a code longer than its field refused.
TEST_F(ArquivosTest, CaixaSevenDigitBeneficiaryCodeWrittenWholeAndReadBack) {
    // Gives all titles of the batch the code, the form flag and agency 3337. The flag is passed
    // apart from the code, which lets the rows below set the two against each other: 8 digits with
    // the flag, or 7 without it.
    auto setecodigo = [](TvxCobranca &cob, const char *codigo, bool sete) {
        for (int i = 0; i < cob.Titulos.Count(); ++i) {
            TvxCedente &ce = cob.Titulos.GetItem(i).Cedente;
            ce.Cedente7posicoes = sete;
            ce.CodigoCedente = codigo;
            ce.ContaBancaria.CodigoAgencia = "3337";
        }
    };
    TvxCobranca c400;
    preencher(c400, "104");
    setecodigo(c400, "1103388", true);
    c400.LayoutArquivo = laCNAB400;
    const QStringList l400 = linhasDe(gerar(c400, "sete-400.rem"));
    ASSERT_EQ(l400.size(), 4);
    EXPECT_EQ(l400[0].mid(26, 20), "33371103388         ") << "header: agency, code at 31-37, blanks";
    EXPECT_EQ(l400[0].mid(46, 12), "CEDENTE LTDA");
    // Positions 18-27 hold ten characters in either form: a 4-digit agency and a 6-digit code, or
    // three blanks and a 7-digit code. The longer code leaves no room for the agency, which this
    // file then carries in its header.
    EXPECT_EQ(l400[1].mid(17, 14), "   11033882200") << "detail: 18-20 blank, code at 21-27, issue, 00";
    EXPECT_EQ(l400[2].mid(17, 10), "   1103388");
    EXPECT_EQ(l400[1].mid(31, 4), "SEU1");

    TvxCobranca c240;
    preencher(c240, "104");
    setecodigo(c240, "1103388", true);
    c240.LayoutArquivo = laCNAB240;
    const QStringList l240 = linhasDe(gerar(c240, "sete-240.rem"));
    ASSERT_EQ(l240.size(), 8);
    // The parts add up to the 20 positions 53-72: five of agency, its digit, seven of code and
    // seven zeros. The name checked next starts at 73, which shows that the longer code has pushed
    // nothing along.
    EXPECT_EQ(l240[0].mid(52, 20), "03337511033880000000") << "file header: agency, digit, code at 59-65, zeros";
    EXPECT_EQ(l240[0].mid(72, 12), "CEDENTE LTDA");
    EXPECT_EQ(l240[1].mid(33, 25), "1103388000000000000003337") << "batch header: code at 34-40, 13 zeros, agency";
    EXPECT_EQ(l240[1].mid(58, 15), "511033880000000") << "agency digit, code at 60-66, zeros";
    EXPECT_EQ(l240[2].mid(17, 23), "03337511033880000000000") << "P: agency, digit, code at 24-30, zeros";
    EXPECT_EQ(l240[2].mid(40, 17), "14000000000012345");
    EXPECT_EQ(l240[4].mid(23, 7), "1103388");

    // The bank's own returns of such an account: CNAB 400 header 27-37, detail 18-27; CNAB 240 header 59-65.
    TvxCobranca lido400;
    // The form is told line by line: three blanks before the code mean seven digits, set the flag
    // and leave the agency empty, though the header has one. The next detail, 1234654321, gives
    // agency 1234 and code 654321 in the same file.
    ASSERT_TRUE(GetClass("TvxBanco104")
                    ->Create()
                    ->LerRetorno(lido400, {header400("104").at(27, "33371103388"), detalhe400().at(18, "   1103388"),
                                           detalhe400().at(18, "1234654321"), Linha(400)}));
    ASSERT_EQ(lido400.Titulos.Count(), 2);
    EXPECT_EQ(lido400.Titulos.GetItem(0).Cedente.CodigoCedente, "1103388");
    EXPECT_TRUE(lido400.Titulos.GetItem(0).Cedente.Cedente7posicoes);
    EXPECT_EQ(lido400.Titulos.GetItem(0).Cedente.ContaBancaria.CodigoAgencia, "");
    EXPECT_EQ(lido400.Titulos.GetItem(1).Cedente.CodigoCedente, "654321") << "a 6-digit code beside it";
    EXPECT_FALSE(lido400.Titulos.GetItem(1).Cedente.Cedente7posicoes);
    EXPECT_EQ(lido400.Titulos.GetItem(1).Cedente.ContaBancaria.CodigoAgencia, "1234");

    QStringList r240 = retorno240({segmentoT("06", "0000000001")});
    r240[0].replace(32, 20, zeros(20)); // the current layout's header
    // Thirteen characters from position 59: the seven digits of the code and six zeros. The second
    // read below uses 6543210000000, where the seventh digit is 0; that one is taken as filling,
    // and the code comes back as 654321 without the flag.
    r240[0].replace(58, 13, "1103388000000");
    TvxCobranca lido240;
    ASSERT_TRUE(GetClass("TvxBanco104")->Create()->LerRetorno(lido240, r240));
    ASSERT_EQ(lido240.Titulos.Count(), 1);
    EXPECT_EQ(lido240.Titulos.GetItem(0).Cedente.CodigoCedente, "1103388");
    EXPECT_TRUE(lido240.Titulos.GetItem(0).Cedente.Cedente7posicoes);
    r240[0].replace(58, 13, "6543210000000");
    // The same batch object is read into again, and title 0 can show the new code only if the
    // earlier titles were replaced.
    ASSERT_TRUE(GetClass("TvxBanco104")->Create()->LerRetorno(lido240, r240));
    EXPECT_EQ(lido240.Titulos.GetItem(0).Cedente.CodigoCedente, "654321") << "the 6-digit form";
    EXPECT_FALSE(lido240.Titulos.GetItem(0).Cedente.Cedente7posicoes);

    // A code longer than its field is refused, naming it; no file is written.
    struct Case {
        const char *name, *codigo;
        bool sete;
        TLayoutArquivo layout;
        const char *mensagem;
    };
    // The limit follows the flag and not the layout: 1103388, accepted above with the flag, is
    // refused without it in both layouts. All titles hold the same code here, and the message
    // names the first one.
    const Case cases[] = {
        {"8 digits in the 7-digit form, CNAB 400", "11033889", true, laCNAB400,
         "O código do beneficiário 11033889 do título (Nosso Número: 14000000000012345) tem mais de 7 dígitos"},
        {"8 digits in the 7-digit form, CNAB 240", "11033889", true, laCNAB240,
         "O código do beneficiário 11033889 do título (Nosso Número: 14000000000012345) tem mais de 7 dígitos"},
        {"7 digits in the 6-digit form, CNAB 400", "1103388", false, laCNAB400,
         "O código do beneficiário 1103388 do título (Nosso Número: 14000000000012345) tem mais de 6 dígitos"},
        {"7 digits in the 6-digit form, CNAB 240", "1103388", false, laCNAB240,
         "O código do beneficiário 1103388 do título (Nosso Número: 14000000000012345) tem mais de 6 dígitos"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxCobranca cob;
        preencher(cob, "104");
        setecodigo(cob, c.codigo, c.sete);
        cob.LayoutArquivo = c.layout;
        cob.NomeArquivo = caminho(QString("codigo-%1.rem").arg(c.name));
        EXPECT_EQ(messageOf([&] { cob.GerarRemessa(); }), QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(QFile::exists(cob.NomeArquivo));
    }
}

// Guards the faults where an 18-digit nosso número, refused by the files, went into the bar code as its
// last 17 digits (another title's number), and where one with letters was written into both files' numeric
// fields while its bar code raised "'C' is not a valid integer value": refused alike, naming it.
TEST_F(ArquivosTest, CaixaNossoNumeroThatDoesNotFitIsRefusedInTheBarCodeAndBothFiles) {
    struct Case {
        const char *name, *nossoNumero, *mensagem; // nullptr: written
    };
    // The same rule is expected of the bar code, the check digit and both files. 17 digits is the
    // longest number accepted and 18 is one too many; the third row has the right length but holds
    // letters, so checking the length alone is not enough.
    const Case cases[] = {
        {"17 digits", "14000000000012345", nullptr},
        {"18 digits", "141234567890123456", "O nosso número 141234567890123456 tem mais de 17 dígitos"},
        {"a letter", "14ABC000000000123", "O nosso número 14ABC000000000123 deve conter somente dígitos"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloPadrao(t, "104");
        t.NossoNumero = c.nossoNumero;
        if (c.mensagem) {
            EXPECT_EQ(messageOf([&] { t.CodigoBarra(); }), QString::fromUtf8(c.mensagem)) << "bar code";
            EXPECT_EQ(messageOf([&] { t.CalcularDigitoNossoNumero(); }), QString::fromUtf8(c.mensagem)) << "digit";
        } else {
            EXPECT_EQ(t.CodigoBarra()->Codigo.mid(19, 24), "654321800010004000012345")
                << "all 17 digits: 3-5, 1, 6-8, 2, 9-17";
        }
        for (TLayoutArquivo layout : {laCNAB240, laCNAB400}) {
            TvxCobranca cob;
            preencher(cob, "104");
            cob.LayoutArquivo = layout;
            cob.Titulos.GetItem(1).NossoNumero = c.nossoNumero;
            // This name serves the refused rows, which must leave no such file; in the row that is
            // written, gerar sets a name of its own.
            cob.NomeArquivo = caminho(QString("nosso-%1-%2.rem").arg(c.name).arg(int(layout)));
            if (c.mensagem) {
                EXPECT_EQ(messageOf([&] { cob.GerarRemessa(); }), QString::fromUtf8(c.mensagem));
                EXPECT_FALSE(QFile::exists(cob.NomeArquivo));
            } else {
                const QStringList linhas = linhasDe(gerar(cob, QString("nosso-%1.rem").arg(int(layout))));
                // Index 4 is the second title's P, with the number at 41-57; index 2 is its CNAB
                // 400 detail, with the number at 57-73.
                EXPECT_EQ(layout == laCNAB240 ? linhas[4].mid(40, 17) : linhas[2].mid(56, 17), c.nossoNumero);
            }
        }
    }
}
