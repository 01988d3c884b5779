// Defaults, the copy a batch keeps of a title, and the owning title list.

#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "boleto/vxCobranca.h"
#include "platform/rtl/Exceptions.h"

using namespace kf::boleto;

namespace {

// The prefix t makes the texts differ between the three persons of a title, and the suffix makes
// them differ between properties, so a copy that swaps two of them or mixes up persons shows in
// the dump.
void fillPessoa(TvxPessoa &p, const QString &t) {
    p.TipoInscricao = tiPessoaJuridica;
    p.NumeroCPFCGC = t + "cpf";
    p.Nome = t + "nome";
    p.EnderecoCedente = t + "endced";
    p.RazaoSocial = t + "razao";
    TvxEndereco &e = p.Endereco;
    e.Rua = t + "rua";
    e.Numero = t + "num";
    e.Complemento = t + "compl";
    e.Bairro = t + "bairro";
    e.Cidade = t + "cidade";
    e.Estado = "SP";
    e.CEP = "01234567";
    e.EMail = t + "mail";
    TvxContaBancaria &c = p.ContaBancaria;
    c.Banco.setCodigo("341");
    c.CodigoAgencia = t + "ag";
    c.DigitoAgencia = t + "dag";
    c.PostoAgencia = t + "posto";
    c.NumeroConta = t + "conta";
    c.DigitoConta = t + "dconta";
    c.BancoCorrespondente = t + "bcorr";
    c.CodigoAgenciaCorrespondente = t + "agcorr";
    c.DigitoAgenciaCorrespondente = t + "dagcorr";
    c.NumeroContaCorrespondente = t + "ccorr";
    c.DigitoContaCorrespondente = t + "dccorr";
    c.CIP = t + "cip";
    c.NomeCliente = t + "cliente";
    c.TipoConta = t + "tipoconta";
    c.UsoBanco = t + "uso";
    c.TipoContrato = t + "tipocontr";
    c.NumeroContrato = t + "contr";
    c.DigitoContrato = t + "dcontr";
    c.ImprimirDigitoBoleto = 1;
    c.NossoNumeroRegraPadrao = 1;
    c.BoletoResponsabilidade = t + "resp";
}

// Values are chosen to differ from what a new title holds, for example identifier type 7 instead
// of 4 and registered collection 0 instead of 1. A property left at its default would look the
// same whether it was copied or lost. A property added to the model needs a value here and an
// entry in the dump, or its loss goes unnoticed.
void fillTitulo(TvxTitulo &x) {
    x.TipoOcorrencia = toRemessaProtestar;
    x.OcorrenciaOriginal = "oc";
    x.MotivoRejeicaoComando = "mot";
    x.LocalPagamento = "local";
    fillPessoa(x.Cedente, "ced");
    x.Cedente.CodigoConvenio = "conv";
    x.Cedente.IdentificacaoEmpresa = "ident";
    x.Cedente.CodigoEmpresaBanco = "empbanco";
    x.Cedente.CodigoCedente = "codced";
    x.Cedente.DigitoCodigoCedente = "dced";
    x.Cedente.LinhaDigitavelRecibPagador = "linha";
    x.Cedente.Cedente7posicoes = true;
    fillPessoa(x.Sacado, "sac");
    fillPessoa(x.SacadoAvalista, "aval");
    x.SeuNumero = "seu";
    x.NossoNumero = "nosso";
    x.NumeroDocumento = "doc";
    x.Carteira = "cart";
    x.AceiteDocumento = adSim;
    x.ImprimeComprovanteEntrega = aSim;
    x.ImprimeFichaRegistro = tSim;
    x.EspecieDocumento = edFatura;
    // The pointer table gives each date its own day, from 45000 for DataProcessamento to 45009 for
    // DataBaixa, so two swapped dates are seen.
    TDateTime *dates[] = {&x.DataProcessamento, &x.DataDocumento, &x.DataVencimento, &x.DataOcorrencia, &x.DataCredito,
                          &x.DataAbatimento,    &x.DataDesconto,  &x.DataMoraJuros,  &x.DataProtesto,   &x.DataBaixa};
    for (int i = 0; i < 10; ++i) *dates[i] = 45000 + i;
    Currency *values[] = {
        &x.ValorDocumento, &x.ValorDespesaCobranca, &x.ValorAbatimento,     &x.ValorDesconto,      &x.ValorMoraJuros,
        &x.ValorIOF,       &x.ValorOutrasDespesas,  &x.ValorOutrosCreditos, &x.DescontoAbatimento, &x.ValorCobrado};
    // Raw values 10001 to 10010 are 1.0001 to 1.0010. They use the fourth decimal place, which a
    // copy made through cents would drop.
    for (int i = 0; i < 10; ++i) *values[i] = Currency::fromRaw(10001 + i);
    x.Instrucoes = QStringList{"linha 1", "linha 2"};
    x.EmissaoBoleto = ebBancoReemite;
    x.Parcela = "3";
    x.TipoIdentificadorBoleto = 7;
    x.CobrancaRegistrada = 0;
    x.DataJuliana = "1234";
    x.ChaveASBACE = "chave";
    x.GeraObsevacaoPadraoVariaveis = 1;
}

// Reads every property into one text, so two titles compare property by property.
QStringList dumpPessoa(const TvxPessoa &p) {
    // The order of this list is free but must be the same for both titles, which it is because
    // both go through this function.
    const TvxEndereco &e = p.Endereco;
    const TvxContaBancaria &c = p.ContaBancaria;
    return {QString::number(p.TipoInscricao),
            p.NumeroCPFCGC,
            p.Nome,
            p.EnderecoCedente,
            p.RazaoSocial,
            e.Rua,
            e.Numero,
            e.Complemento,
            e.Bairro,
            e.Cidade,
            e.Estado,
            e.CEP,
            e.EMail,
            c.Banco.Codigo(),
            c.CodigoAgencia,
            c.DigitoAgencia,
            c.PostoAgencia,
            c.NumeroConta,
            c.DigitoConta,
            c.BancoCorrespondente,
            c.CodigoAgenciaCorrespondente,
            c.DigitoAgenciaCorrespondente,
            c.NumeroContaCorrespondente,
            c.DigitoContaCorrespondente,
            c.CIP,
            c.NomeCliente,
            c.TipoConta,
            c.UsoBanco,
            c.TipoContrato,
            c.NumeroContrato,
            c.DigitoContrato,
            QString::number(c.ImprimirDigitoBoleto),
            QString::number(c.NossoNumeroRegraPadrao),
            c.BoletoResponsabilidade};
}

QStringList dump(const TvxTitulo &x) {
    QStringList d = {QString::number(x.TipoOcorrencia), x.OcorrenciaOriginal, x.MotivoRejeicaoComando,
                     x.LocalPagamento};
    d << dumpPessoa(x.Cedente);
    // dumpPessoa sees only the members of TvxPessoa, so those that just the Cedente has are added
    // here.
    d << x.Cedente.CodigoConvenio << x.Cedente.IdentificacaoEmpresa << x.Cedente.CodigoEmpresaBanco
      << x.Cedente.CodigoCedente << x.Cedente.DigitoCodigoCedente << x.Cedente.LinhaDigitavelRecibPagador
      << QString::number(x.Cedente.Cedente7posicoes);
    d << dumpPessoa(x.Sacado) << dumpPessoa(x.SacadoAvalista);
    d << x.SeuNumero << x.NossoNumero << x.NumeroDocumento << x.Carteira << QString::number(x.AceiteDocumento)
      << QString::number(x.ImprimeComprovanteEntrega) << QString::number(x.ImprimeFichaRegistro)
      << QString::number(x.EspecieDocumento);
    // QString::number keeps six significant digits of a double by default. That is enough for the
    // whole days from fillTitulo, but a time of day would be rounded away.
    for (double v : {x.DataProcessamento, x.DataDocumento, x.DataVencimento, x.DataOcorrencia, x.DataCredito,
                     x.DataAbatimento, x.DataDesconto, x.DataMoraJuros, x.DataProtesto, x.DataBaixa})
        d << QString::number(v);
    // raw() keeps all four decimals, so amounts compare exactly.
    for (Currency v : {x.ValorDocumento, x.ValorDespesaCobranca, x.ValorAbatimento, x.ValorDesconto, x.ValorMoraJuros,
                       x.ValorIOF, x.ValorOutrasDespesas, x.ValorOutrosCreditos, x.DescontoAbatimento, x.ValorCobrado})
        d << QString::number(v.raw());
    d << x.Instrucoes.join("|") << QString::number(x.EmissaoBoleto) << x.Parcela
      << QString::number(x.TipoIdentificadorBoleto) << QString::number(x.CobrancaRegistrada) << x.DataJuliana
      << x.ChaveASBACE << QString::number(x.GeraObsevacaoPadraoVariaveis);
    return d;
}

} // namespace

// These defaults are what a caller gets for a property it does not set. A due date of 0 means none
// was given, and the bar code refuses it.
TEST(TvxTitulo, DefaultsAfterCreate) {
    TvxTitulo t;
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.LocalPagamento, QString::fromUtf8("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 0);
    EXPECT_EQ(t.DataVencimento, 0);
    EXPECT_EQ(t.Cedente.TipoInscricao, tiPessoaFisica);
    EXPECT_FALSE(t.Cedente.Cedente7posicoes);
    TvxCobranca c;
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    EXPECT_EQ(c.Titulos.Count(), 0);
}

// Late members of each enumeration are pinned to their numbers: a value inserted or removed before
// them shifts the ordinals and fails here, even though code that uses the names would still
// compile.
TEST(TvxTitulo, EnumerationOrdinals) {
    EXPECT_EQ(int(edWarrant), 30);
    EXPECT_EQ(int(edRecibo), 27);
    EXPECT_EQ(int(toRemessaOutrasOcorrencias), 13);
    EXPECT_EQ(int(toRetornoOutrasOcorrencias), 70);
    EXPECT_EQ(int(tmOutro), 4);
}

// Guards the fault where a title in a batch lost its correspondent bank, CIP, print-digit flag, company
// codes, Julian date and ASBACE key, and so printed and wrote differently from the caller's title.
TEST(TvxTituloList, AddKeepsEveryPropertyAndIsACopy) {
    TvxTitulo source;
    fillTitulo(source);
    // Taken before the title is added, so it also serves as the reference after the source has
    // been changed.
    const QStringList before = dump(source);
    TvxTituloList list;
    // Add returns the index of the new copy. ASSERT is used because the lines below read the list
    // at that index.
    ASSERT_EQ(list.Add(source), 0);
    // The lists are compared as wholes, so a failure shows the two dumps with the lost value in
    // its place.
    EXPECT_EQ(dump(list.GetItem(0)), before);
    EXPECT_NE(&list.GetItem(0), &source);

    // The caller refills its object (as the return readers do) and adds it again.
    source.NossoNumero = "outro";
    // The changes reach several depths: the title's own text, the account inside the Cedente, the
    // address inside the Sacado, the instruction list and an amount. A copy that shared any of
    // these with the source would change along with it.
    source.Cedente.ContaBancaria.BancoCorrespondente = "422";
    source.Sacado.Endereco.Rua = "outra rua";
    source.Instrucoes.clear();
    source.ValorDocumento = Currency::fromUnits(1);
    ASSERT_EQ(list.Add(source), 1);
    // Also shows that adding a second title leaves the first one untouched.
    EXPECT_EQ(dump(list.GetItem(0)), before) << "the first copy stays as it was added";
    EXPECT_EQ(list.GetItem(1).NossoNumero, "outro");
    EXPECT_EQ(list.GetItem(1).Cedente.ContaBancaria.BancoCorrespondente, "422");
}

TEST(TvxTituloList, OwnershipIdentityAndIndexErrors) {
    TvxTituloList list;
    auto a = std::make_unique<TvxTitulo>();
    auto b = std::make_unique<TvxTitulo>();
    // The plain pointers are taken before the moves, since the unique_ptrs are empty once the list
    // owns the titles.
    TvxTitulo *pa = a.get(), *pb = b.get();
    list.Insert(0, std::move(a));
    // Inserting at 0 again pushes the first title to index 1.
    list.Insert(0, std::move(b));
    EXPECT_EQ(list.IndexOf(pb), 0);
    EXPECT_EQ(list.IndexOf(pa), 1);
    TvxTitulo stranger;
    // The search goes by address, not by content: stranger is as blank as the two listed titles
    // and is still not found.
    EXPECT_EQ(list.IndexOf(&stranger), -1);
    // Removing a title that is not in the list reports -1 and leaves the list as it is; stranger
    // lives on the stack, so the list must not free it.
    EXPECT_EQ(list.Remove(&stranger), -1);
    // Remove returns the index the title had. pb is not used after this line, as pa is not used
    // after SetItem replaces its title.
    EXPECT_EQ(list.Remove(pb), 0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(&list.GetItem(0), pa);
    list.SetItem(0, std::make_unique<TvxTitulo>());
    EXPECT_EQ(list.Count(), 1);
    // With one title left, 1 is the first index past the end.
    EXPECT_THROW(list.GetItem(1), kf::rtl::Exception);
    EXPECT_THROW(list.GetItem(-1), kf::rtl::Exception);
    // Inserting at an index equal to the count appends, as FindInstanceOf below does with 1; an
    // index beyond it is refused.
    EXPECT_THROW(list.Insert(3, std::make_unique<TvxTitulo>()), kf::rtl::Exception);
}

namespace {
// Adds no members, so only its dynamic type tells it apart from a plain title.
struct TituloEspecial : TvxTitulo {};
} // namespace

TEST(TvxTituloList, FindInstanceOf) {
    TvxTituloList list;
    list.Insert(0, std::make_unique<TvxTitulo>());
    list.Insert(1, std::make_unique<TituloEspecial>());
    struct Case {
        const char *name;
        bool exact;
        int start;
        bool special;
        int expected;
    };
    // The list holds a plain title at 0 and a derived one at 1. An exact search for the base class
    // from 1 meets only the derived title and gives -1, while the derived class is found at 1. A
    // start equal to the count is allowed and finds nothing rather than throwing.
    const Case cases[] = {
        {"base class, inherited allowed", false, 0, false, 0},
        {"base class exact skips the derived", true, 1, false, -1},
        {"derived class", false, 0, true, 1},
        {"start past the derived", false, 2, true, -1},
        {"start equal to count", false, 2, false, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The class is a template argument and cannot come from the table, so a flag picks between
        // the two calls.
        const int r = c.special ? list.FindInstanceOf<TituloEspecial>(c.exact, c.start)
                                : list.FindInstanceOf<TvxTitulo>(c.exact, c.start);
        EXPECT_EQ(r, c.expected);
    }
}
