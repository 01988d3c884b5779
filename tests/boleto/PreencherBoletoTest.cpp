// Filling the standard slip: the bank-name box, the captions and labels by bank, the instruction lines,
// the field table, and the failures.

#include "BoletoTeste.h"

#include "boleto/vxCobrancaPlugin.h"
#include "platform/report/Element.h"
#include "platform/rtl/Exceptions.h"

using namespace kf::boleto;
using namespace kf::report;
using namespace boleto_teste;

namespace {

// These tests fill a slip from a title and compare the result with literal Portuguese texts, sizes
// and positions. A typical test fills a standard title for one bank, changes the fields under
// test, then calls Preenchido to get a written report. Captions, fonts and positions are read from
// the report's own objects, while Prepare gives the page on which the printed text and its items
// are looked up. Changes to the title must come before Preenchido, because the report shows the
// title as it stood at that call. The failure test calls PrepararBoleto itself so that it can
// catch the exception.
class PreencherBoletoTest : public BoletoTest {};

// The index doubles as a layout::SecaoBoleto value in BankNameBox, so the order of kSufixos and of
// that enum must agree. Index 0 is the delivery receipt.
QString nome(const char *base, int secao) { return QString(base) + kSufixos[secao]; }

// The slot of the section that shows: its stand-in's text on the prepared page, or "" when none shows.
QString logoMostrado(const TBoleto &b, const PreparedReport &r, layout::SecaoBoleto s) {
    // Texts are appended rather than returned at the first hit, so two logos showing in one
    // section give a joined string that matches no expected value.
    QString mostrado;
    for (const layout::SlotLogo &slot : b.Logos) {
        if (slot.secao != s) continue;
        const QString texto = TextoDe(r, slot.substituto->Name);
        if (!texto.isEmpty()) mostrado += slot.imagem->Name + "=" + texto;
    }
    return mostrado;
}

// Checks, for four sections per bank, which logo slot prints and what the bank-name label says.
// The two are independent: 399 has both a logo and a caption, 341 a logo alone, and 004 a caption
// alone.
TEST_F(PreencherBoletoTest, BankNameBox) {
    struct Case {
        const char *banco;
        // Slot names are compared letter for letter, so irregular ones such as "imgNomeBanco03"
        // and "imgNomebancoFibra2" must stay as the layout spells them.
        std::array<const char *, 4> logo; // slot=stand-in per section, "" none
        const char *rotulo;               // the label's caption in every section
        // With 0 the size check is skipped, so such a row says nothing about the template's size.
        double fonte;                     // its size in the slip sections, 0 = as the template
    };
    const Case cases[] = {
        {"033",
         {"imgNomeBancoEntregaSantander=Santander", "imgNomeBancoSantander=Santander",
          "imgNomeBancoSantander2=Santander", "imgNomeBancoSantander3=Santander"},
         "",
         0},
        {"399",
         {"imgNomeBancoEntrega=HSBC", "imgNomeBanco=HSBC", "imgNomeBanco2=HSBC", "imgNomeBanco03=HSBC"},
         "HSBC",
         0},
        {"356",
         {"imgNomeBancoEntregaReal=Real", "imgNomeBancoReal=Real", "imgNomeBancoReal2=Real", "imgNomeBancoReal3=Real"},
         "Banco Real ABN AMRO",
         0},
        {"748",
         {"imgNomeBancoEntregaSicredi=Sicredi", "imgNomeBancoSicredi=Sicredi", "imgNomeBancoSicredi2=Sicredi",
          "imgNomeBancoSicredi3=Sicredi"},
         "",
         0},
        {"341",
         {"imgNomeBancoEntregaItau=Itaú", "imgNomeBancoItau=Itaú", "imgNomeBancoItau2=Itaú", "imgNomeBancoItau3=Itaú"},
         "",
         0},
        {"707",
         {"", "imgNomeBancoDaycoval1=Daycoval", "imgNomeBancoDaycoval2=Daycoval", "imgNomeBancoDaycoval3=Daycoval"},
         "",
         0},
        {"224", {"", "imgNomeBancoFibra1=Fibra", "imgNomebancoFibra2=Fibra", "imgNomeBancoFibra3=Fibra"}, "", 0},
        {"004", {"", "", "", ""}, "BANCO DO NORDESTE", 8},
        {"422", {"", "", "", ""}, "Banco Safra", 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.banco);
        TvxTitulo t;
        // comSecoes makes the optional delivery receipt and registration slip part of the slip.
        // Without it their labels would stay empty, as DisabledSectionsAreNotWritten expects, and
        // the loop over four sections would fail.
        PreencherTituloBoleto(comSecoes(t), c.banco);
        auto b = Preenchido(t);
        const PreparedReport r = b->Prepare();
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(kSufixos[s]);
            EXPECT_EQ(logoMostrado(*b, r, layout::SecaoBoleto(s)), c.logo[size_t(s)]);
            EXPECT_EQ(Legenda(*b, nome("txtNomeBanco", s)), c.rotulo);
            // The caption is checked on the report and again on the page, so a label that holds
            // the right text but does not print is caught too.
            EXPECT_EQ(TextoDe(r, nome("txtNomeBanco", s)), c.rotulo);
            if (c.fonte > 0) {
                EXPECT_DOUBLE_EQ(b->find<Label>(nome("txtNomeBanco", s))->Font.pointSizeF(), c.fonte);
            }
        }
    }
}

// Checks the caption over the payment place and the bank code with its check digit. A
// correspondent can change both: 237 alone names BRADESCO in the caption, with 229 or 707 the
// caption is the plain one, and 707 also turns 237-2 into 237-4.
TEST_F(PreencherBoletoTest, PaymentPlaceCaptionsAndBankCodes) {
    struct Case {
        // Most codes here agree with modulus 11 under weights 4, 3, 2: for 341, 12 + 12 + 2 = 26,
        // the remainder is 4, and 11 - 4 = 7. Where that gives 10, the row for 748 expects X and
        // the row for 409 expects 0. The delivery receipt has its own column because 094 prints
        // 094-9 there and 094-1 in the other sections.
        const char *banco, *correspondente, *legenda, *codigo, *codigoEntrega;
    };
    const Case cases[] = {
        {"341", "", "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)", "341-7", "341-7"},
        {"399", "", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)", "399-9", "399-9"},
        {"409", "", "Local de Pagamento:   Até o vencimento pagável em qualquer Banco.", "409-0", "409-0"},
        {"001", "", "Local de Pagamento", "001-9", "001-9"},
        {"329", "", "Local de Pagamento", "329-8", "329-8"},
        {"237", "229", "Local de Pagamento", "237-2", "237-2"},
        {"237", "707", "Local de Pagamento", "237-4", "237-4"},
        {"237", "", "Local de Pagamento (Pagável preferencialmente em qualquer Agência BRADESCO S.A.)", "237-2",
         "237-2"},
        {"422", "", "Local de Pagamento (Pagável preferencialmente em qualquer Agência Banco Safra)", "422-7", "422-7"},
        {"748", "", "Local de Pagamento (Pagável preferencialmente em qualquer Agência )", "748-X", "748-X"},
        {"094", "", "Local de Pagamento (Pagável preferencialmente em qualquer Agência )", "094-1", "094-9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.banco) + "/" + c.correspondente);
        TvxTitulo t;
        PreencherTituloBoleto(comSecoes(t), c.banco);
        t.Cedente.ContaBancaria.BancoCorrespondente = c.correspondente;
        auto b = Preenchido(t);
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(kSufixos[s]);
            EXPECT_EQ(Legenda(*b, nome("lblLocalPagamento", s)), c.legenda);
            // Index 0 is the delivery receipt, the one section with its own expected code.
            EXPECT_EQ(Legenda(*b, nome("txtCodigoBanco", s)), s == 0 ? c.codigoEntrega : c.codigo);
        }
    }
}

// Checks the text and order of the instruction memos by bank, by correspondent and by the switch
// for generated lines, then how a long instruction is laid out on the page.
TEST_F(PreencherBoletoTest, InstructionLines) {
    using kf::rtl::Currency;
    using kf::rtl::EncodeDate;
    struct Case {
        const char *name;
        const char *banco;
        // The value given to GeraObsevacaoPadraoVariaveis. With 0 no protest, rebate, discount or
        // interest line is added, yet correspondent 320 still adds its assignment lines.
        int gera;
        // A plain function pointer, so the lambdas in the table cannot capture anything; what they
        // need must come from the title or from constants.
        void (*ajuste)(TvxTitulo &);
        QStringList linhas;
    };
    const Case cases[] = {
        {"only the instructions without generated lines",
         "341",
         0,
         [](TvxTitulo &t) {
             // These values would produce lines if the switch were on, so the case shows that the
             // switch, and not a lack of data, keeps them out.
             t.DataProtesto = EncodeDate(2025, 3, 10);
             t.ValorDesconto = Currency::fromRaw(12345000);
         },
         {"Linha A", "Linha B"}},
        {"generated with nothing to say", "341", 1, [](TvxTitulo &) {}, {"Linha A", "Linha B"}},
        {"every generated line with its date",
         "341",
         1,
         [](TvxTitulo &t) {
             // All four sources are set at once to fix the order: protest, rebate, discount,
             // interest, and then the title's own instructions.
             t.DataProtesto = EncodeDate(2025, 3, 10);
             // A raw Currency counts ten-thousandths, so 12345000 prints as 1.234,50, 100000 as
             // 10,00 and 5000 as 0,50.
             t.ValorAbatimento = Currency::fromRaw(12345000);
             t.DataAbatimento = EncodeDate(2025, 2, 20);
             t.ValorDesconto = Currency::fromRaw(100000);
             t.DataDesconto = EncodeDate(2025, 2, 25);
             t.ValorMoraJuros = Currency::fromRaw(5000);
             t.DataMoraJuros = EncodeDate(2025, 3, 2);
         },
         {"Protestar em 10/03/2025", "Conceder abatimento de R$ 1.234,50 para pagamento até 20/02/2025",
          "Conceder desconto de R$ 10,00 para pagamento até 25/02/2025",
          "Cobrar juros de R$ 0,50 por dia de atraso para pagamento a partir de 02/03/2025", "Linha A", "Linha B"}},
        {"generated lines without their dates",
         "341",
         1,
         [](TvxTitulo &t) {
             // The missing dates are not treated alike. The rebate line falls back to the title's
             // due date, 01/03/2025, while the discount and interest lines drop their date clause.
             t.ValorAbatimento = Currency::fromRaw(12345000);
             t.ValorDesconto = Currency::fromRaw(100000);
             t.ValorMoraJuros = Currency::fromRaw(5000);
         },
         {"Conceder abatimento de R$ 1.234,50 para pagamento até 01/03/2025", "Conceder desconto de R$ 10,00",
          "Cobrar juros de R$ 0,50 por dia de atraso", "Linha A", "Linha B"}},
        {"bank 329 puts the instructions first",
         "329",
         1,
         [](TvxTitulo &t) { t.DataProtesto = EncodeDate(2025, 3, 10); },
         {"Linha A", "Linha B", "Protestar em 10/03/2025"}},
        {"correspondent 320",
         "237",
         0,
         [](TvxTitulo &t) {
             // Correspondent 320 adds three lines after the instructions: the assignment notice,
             // the beneficiary with its tax id, and the address.
             t.Cedente.ContaBancaria.BancoCorrespondente = "320";
             t.Cedente.RazaoSocial = "Fundo Cedente SA";
             // The tax id appears in the instruction as stored, without the dots, slash and hyphen
             // that the payer's field gets.
             t.Cedente.NumeroCPFCGC = "12345678000190";
             TvxEndereco &e = t.Cedente.Endereco;
             // The address parts differ from one another, so a swapped or dropped part changes the
             // expected line "Av. Brasil, 100 - 20000000 Centro Rio RJ".
             e.Rua = "Av. Brasil";
             e.Numero = "100";
             e.CEP = "20000000";
             e.Bairro = "Centro";
             e.Cidade = "Rio";
             e.Estado = "RJ";
         },
         {"Linha A", "Linha B", "Titulo cedido fiduciariamente, não pagar diretamente a Fundo Cedente SA",
          "Fundo Cedente SA CNPJ: 12345678000190", "Av. Brasil, 100 - 20000000 Centro Rio RJ"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloBoleto(comSecoes(t), c.banco);
        // The two fixed lines replace whatever instructions the title had, so the expected lists
        // are complete. The case's own change runs afterwards and has the last word.
        t.Instrucoes = QStringList{"Linha A", "Linha B"};
        t.GeraObsevacaoPadraoVariaveis = c.gera;
        c.ajuste(t);
        auto b = Preenchido(t);
        for (const char *memo : {"txtInstrucoes", "txtInstrucoes2", "txtInstrucoes3"}) {
            SCOPED_TRACE(memo);
            auto *m = b->find<Memo>(memo);
            // The pointer is used on the next line, so a missing memo has to end the test here
            // instead of being recorded and then dereferenced.
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->Lines, c.linhas);
        }
    }
    // On the page: 7 pt, justified in the payer's receipt and the compensation slip, left in the registration slip.
    TvxTitulo t;
    PreencherTituloBoleto(comSecoes(t), "341");
    // The text must be wider than the memo, because the alignment checks below need a first line
    // that is not also the last one.
    t.Instrucoes = QStringList{"Uma instrução longa o bastante para ocupar mais de uma linha inteira da caixa de "
                               "instruções do boleto, que tem pouco mais de treze centímetros de largura útil"};
    auto b = Preenchido(t);
    const PreparedReport r = b->Prepare();
    for (auto [memo, alinhamento] :
         {std::pair{"txtInstrucoes", Alignment::Justify}, std::pair{"txtInstrucoes2", Alignment::Left},
          std::pair{"txtInstrucoes3", Alignment::Justify}}) {
        SCOPED_TRACE(memo);
        // The page holds one item per wrapped line of the memo, which lets the first and last
        // lines be checked apart.
        const auto itens = Itens(r, memo);
        // With a single item, the first line would also be the paragraph's last, and the Justify
        // and Left expectations would contradict each other.
        ASSERT_GE(itens.size(), 2u);
        EXPECT_EQ(itens[0]->alignment, alinhamento);
        EXPECT_DOUBLE_EQ(itens[0]->font.pointSizeF(), 7);
        EXPECT_EQ(itens.back()->alignment, Alignment::Left) << "a paragraph's last line is never spread";
    }
}

// Fields by section: "R", "F", "C", "D" for the payer's receipt, registration slip, compensation slip and
// delivery receipt.
struct Esperado {
    const char *campo;
    // One letter per section, in any order. "RFCD" checks four labels and "RC" two, while a
    // section left out is not checked at all.
    const char *secoes;
    const char *valor;
};

// Expands each row into label names and compares their captions: "txtCarteira" with "RFC" becomes
// txtCarteira, txtCarteira2 and txtCarteira3. It reads the report's objects, so no prepared page
// is needed.
void conferir(const TBoleto &b, const std::vector<Esperado> &esperados) {
    for (const Esperado &e : esperados)
        for (const char *s = e.secoes; *s; ++s) {
            // Any letter other than R, F or C selects the delivery receipt.
            const QString sufixo = *s == 'R' ? "" : *s == 'F' ? "2" : *s == 'C' ? "3" : "Entrega";
            QString n = QString(e.campo) + sufixo;
            // The registration slip's CIP label is spelled differently from its siblings, and the
            // lookup goes by name.
            if (n == "txtCIP2") n = "txtCip2";
            SCOPED_TRACE(n.toStdString());
            EXPECT_EQ(Legenda(b, n), QString::fromUtf8(e.valor));
        }
}

// Checks what is written in the fields, first with the standard title and then with one aspect
// changed at a time. A case lists the fields that its change concerns; the others go unchecked
// there.
TEST_F(PreencherBoletoTest, FieldTable) {
    using kf::rtl::Currency;
    struct Case {
        const char *name;
        const char *banco;
        void (*ajuste)(TvxTitulo &);
        std::vector<Esperado> esperados;
    };
    const Case cases[] = {
        {"defaults of bank 341",
         "341",
         [](TvxTitulo &) {},
         {{"txtLocalPagamento", "RFCD", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
          {"txtDataVencimento", "RFCD", "01/03/2025"},
          {"txtNomeCedente", "RFCD", "CEDENTE EXEMPLO LTDA"},
          {"txtAgenciaCodigoCedente", "RFCD", "1234/54321-8"},
          {"lblInstrucoes", "RFC",
           "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"},
          {"txtNumeroDocumento", "RFCD", "DOC-77"},
          {"txtEspecieDocumento", "RFC", "DM"},
          {"txtAceite", "RFC", "N"},
          {"txtDataProcessamento", "RFCD", "14/06/2025"},
          {"txtNossoNumero", "RFCD", "009/00012345-2"},
          {"txtUsoBanco", "RFC", "uso"},
          {"txtEspecieMoeda", "RFCD", "R$"},
          {"txtQuantidadeMoeda", "RFC", ""},
          {"txtValorMoeda", "RFC", ""},
          {"txtValorDocumento", "RFCD", "123,45"},
          {"txtCarteira", "RFC", "009"},
          {"txtValorDescontoAbatimento", "RFC", ""},
          {"txtValorCobrado", "RFC", ""},
          {"txtValorMoraMultaB", "RFC", ""},
          {"txtValorDescontoAbatimentoB", "RFC", ""},
          {"txtValorMoraMulta", "RFC", ""},
          {"txtSacadoNome", "RFCD", "JOÃO DA SILVA"},
          {"txtSacadoCPFCGC", "RFC", "CPF: 123.456.789-01"},
          {"txtSacadoRuaNumeroComplemento", "RFC", "RUA DAS FLORES, 12   APTO 3"},
          {"txtSacadoCEPBairroCidadeEstado", "RFC", "01234-567    CENTRO    SÃO PAULO    SP"},
          {"txtCodigoBaixa", "RFC", "009/00012345-2"},
          {"txtCIP", "RFC", ""},
          {"lblOutrasDeducoes", "RFC", "(-) Outras Deduções"},
          {"txtDataDocumento", "RFC", ""}}},
        {"bank 399 registered",
         "399",
         [](TvxTitulo &t) { t.CobrancaRegistrada = 1; },
         {{"txtEspecieDocumento", "RFC", "PD"},
          {"txtEspecieMoeda", "RFCD", "REAL"},
          {"txtAgenciaCodigoCedente", "RFCD", "1234/67890-01"},
          {"txtCodigoBaixa", "RFC", "0000012345-5"}}},
        {"bank 399 unregistered: no write-off code",
         "399",
         [](TvxTitulo &t) { t.CobrancaRegistrada = 0; },
         {{"txtCodigoBaixa", "RFC", ""},
          {"txtAgenciaCodigoCedente", "RFCD", "7654321"},
          {"txtNossoNumero", "RFCD", "12345-5"}}},
        {"acceptance, dates and amounts above zero",
         "237",
         [](TvxTitulo &t) {
             // Amounts print when above zero and are blank otherwise. Raw 15000 gives 1,50 and
             // 12500000 gives 1.250,00, while the negative other credits leave txtValorMoraMultaB
             // empty.
             t.AceiteDocumento = adSim;
             t.DataDocumento = kf::rtl::EncodeDate(2025, 2, 3);
             t.DescontoAbatimento = Currency::fromRaw(15000);
             t.ValorCobrado = Currency::fromRaw(12500000);
             t.ValorOutrosCreditos = Currency::fromRaw(-10000);
             t.Cedente.ContaBancaria.CIP = "130";
         },
         {{"txtAceite", "RFC", "S"},
          {"txtDataDocumento", "RFC", "03/02/2025"},
          {"txtValorDescontoAbatimento", "RFC", "1,50"},
          {"txtValorCobrado", "RFC", "1.250,00"},
          {"txtValorMoraMultaB", "RFC", ""},
          {"txtCIP", "RFC", "130"}}},
        {"033 with portfolio 101 prints RCR",
         "033",
         [](TvxTitulo &t) { t.Carteira = "101"; },
         {{"txtCarteira", "RFC", "RCR"}}},
        {"033 with another portfolio",
         "033",
         [](TvxTitulo &t) { t.Carteira = "102"; },
         {{"txtCarteira", "RFC", "102"}}},
        {"payer's CNPJ",
         "341",
         [](TvxTitulo &t) {
             // For the payer, the registration type picks the prefix and the mask: this one gives
             // "CNPJ: " and the 14-digit mask, where the standard payer gets "CPF: " and the
             // 11-digit one.
             t.Sacado.TipoInscricao = tiPessoaJuridica;
             t.Sacado.NumeroCPFCGC = "12345678000190";
         },
         {{"txtSacadoCPFCGC", "RFC", "CNPJ: 12.345.678/0001-90"}}},
        {"payer's other tax id as stored",
         "341",
         [](TvxTitulo &t) {
             // This type prints the number untouched, with neither prefix nor mask, so it may hold
             // letters.
             t.Sacado.TipoInscricao = tiOutro;
             t.Sacado.NumeroCPFCGC = "X-99";
         },
         {{"txtSacadoCPFCGC", "RFC", "X-99"}}},
        {"unregistered 341",
         "341",
         [](TvxTitulo &t) {
             // For an unregistered 341 title the portfolio, the amounts and two of the captions go
             // blank, but the "(+) Mora/Multa" caption stays.
             t.CobrancaRegistrada = 0;
             // The amounts are above zero on purpose: they would print 1,50 on a registered title,
             // so the blanks come from the registration and not from a zero.
             t.DescontoAbatimento = Currency::fromRaw(15000);
             t.ValorCobrado = Currency::fromRaw(15000);
             t.ValorOutrosCreditos = Currency::fromRaw(15000);
         },
         {{"txtCarteira", "RFC", ""},
          {"txtValorDescontoAbatimento", "RFC", ""},
          {"txtValorCobrado", "RFC", ""},
          {"txtValorMoraMultaB", "RFC", ""},
          {"lblOutrasDeducoes", "RFC", ""},
          {"lblOutrosAcrescimos", "RFC", ""},
          {"lblMoraMulta", "RFC", "(+) Mora/Multa"}}},
        {"guarantor with a CNPJ",
         "341",
         [](TvxTitulo &t) {
             // The name is stored in lower case with accents to show that upper-casing covers "ç"
             // and "ã". The name also governs the block: without it the tax id and the caption
             // stay blank, even when a number is given.
             t.SacadoAvalista.Nome = "avalista ação";
             t.SacadoAvalista.NumeroCPFCGC = "12345678000190";
         },
         {{"txtSacadoAvalistaNome", "RC", "AVALISTA AÇÃO"},
          {"txtSacadoAvalistaCPFCGC", "RC", "CNPJ: 12.345.678/0001-90"},
          {"lblSacadoAvalista", "RC", "Sacador / Avalista "}}},
        // Guards a fault: a guarantor's CPF used to print in the CNPJ mask under "CNPJ: ".
        {"guarantor with a CPF",
         "341",
         [](TvxTitulo &t) {
             t.SacadoAvalista.Nome = "maria";
             // The type contradicts the 11-digit number deliberately. For the guarantor the number
             // decides between CPF and CNPJ, unlike the payer, whose type does.
             t.SacadoAvalista.TipoInscricao = tiPessoaJuridica;
             t.SacadoAvalista.NumeroCPFCGC = "12345678901";
         },
         {{"txtSacadoAvalistaCPFCGC", "RC", "CPF: 123.456.789-01"}}},
        {"no guarantor",
         "341",
         [](TvxTitulo &t) { t.SacadoAvalista.NumeroCPFCGC = "12345678901"; },
         {{"txtSacadoAvalistaNome", "RC", ""}, {"txtSacadoAvalistaCPFCGC", "RC", ""}, {"lblSacadoAvalista", "RC", ""}}},
        {"beneficiary through 707",
         "237",
         [](TvxTitulo &t) { t.Cedente.ContaBancaria.BancoCorrespondente = "707"; },
         {{"txtNomeCedente", "RFCD", "CEDENTE EXEMPLO LTDA / BANCO DAYCOVAL S.A"}}},
        {"beneficiary through 637 with a tax id",
         "399",
         [](TvxTitulo &t) {
             // Correspondent 637 appends the beneficiary's tax id, as stored, to the name in three
             // sections. The delivery receipt keeps the bare name.
             t.Cedente.ContaBancaria.BancoCorrespondente = "637";
             t.Cedente.NumeroCPFCGC = "12345678000190";
         },
         {{"txtNomeCedente", "RFC", "CEDENTE EXEMPLO LTDA      CNPJ: 12345678000190"},
          {"txtNomeCedente", "D", "CEDENTE EXEMPLO LTDA"}}},
        {"responsibility of the guarantor",
         "341",
         [](TvxTitulo &t) { t.Cedente.ContaBancaria.BoletoResponsabilidade = "S"; },
         {{"lblInstrucoes", "RFC",
           "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)"}}},
        {"409 keeps the payment place as stored",
         "409",
         [](TvxTitulo &t) { t.LocalPagamento = "Pagável até o fim"; },
         {{"txtLocalPagamento", "RFCD", "Pagável até o fim"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloBoleto(comSecoes(t), c.banco);
        // Runs after the standard fill, so that the case's values replace the standard ones, and
        // before Preenchido, which reads them.
        c.ajuste(t);
        auto b = Preenchido(t);
        conferir(*b, c.esperados);
    }
}

// Checks the report's title and the size of the payment-place text, which is 7 for bank 001 and 8
// for bank 341.
TEST_F(PreencherBoletoTest, ReportTitleAndPaymentPlaceFont) {
    TvxTitulo t;
    PreencherTituloBoleto(comSecoes(t), "001");
    auto b = Preenchido(t);
    // The payer's name appears here as stored, in lower case, whereas the slip's field shows it in
    // capitals.
    EXPECT_EQ(b->ReportTitle, " Cobrança - DOC-77  Banco do Brasil SA - Sacado: joão da silva");
    for (const char *n : {"txtLocalPagamento", "txtLocalPagamento2", "txtLocalPagamento3"})
        EXPECT_DOUBLE_EQ(b->find<Label>(n)->Font.pointSizeF(), 7) << n;
    EXPECT_DOUBLE_EQ(b->find<Label>("txtLocalPagamentoEntrega")->Font.pointSizeF(), 7);
    TvxTitulo outro;
    PreencherTituloBoleto(comSecoes(outro), "341");
    auto b2 = Preenchido(outro);
    for (const char *n : {"txtLocalPagamento", "txtLocalPagamento2", "txtLocalPagamento3"})
        EXPECT_DOUBLE_EQ(b2->find<Label>(n)->Font.pointSizeF(), 8) << n;
}

// Checks how the beneficiary's block is arranged with and without an address. With one, the name
// sits beside its caption and the address goes under the name. Without one, the name moves to the
// left edge, below the caption, and the address label is switched off.
TEST_F(PreencherBoletoTest, BeneficiaryAddressRule) {
    struct Posicoes {
        const char *sufixo;
        // Positions with an address. In the first section the name is at 12.7 across and 16.1
        // down, and the address is at 19.6, directly below it.
        double nomeLeft, nomeTop, enderecoTop, legendaTop;
        // Positions without an address. In the first section the name goes back to 2.1 across and
        // drops to 18.8, while the caption rises from 16.7 to 16.1.
        double semNomeLeft, semNomeTop, semLegendaTop;
    };
    const Posicoes secoes[] = {
        {"", 12.7, 16.1, 19.6, 16.7, 2.1, 18.8, 16.1},
        {"2", 12.7, 15.6, 19.1, 16.1, 2.1, 18.0, 15.6},
        {"3", 12.7, 16.7, 20.1, 17.2, 2.1, 19.1, 16.1},
    };
    for (bool comEndereco : {true, false}) {
        SCOPED_TRACE(comEndereco ? "address" : "no address");
        TvxTitulo t;
        PreencherTituloBoleto(comSecoes(t), "341");
        t.Cedente.EnderecoCedente = comEndereco ? "Rua do Cedente, 1 - São Paulo" : "";
        auto b = Preenchido(t);
        const PreparedReport r = b->Prepare();
        for (const Posicoes &p : secoes) {
            SCOPED_TRACE(p.sufixo);
            auto *nomeCedente = b->find<Label>(QString("txtNomeCedente") + p.sufixo);
            auto *endereco = b->find<Label>(QString("txtEnderecoCedente") + p.sufixo);
            auto *legenda = b->find<Label>(QString("lblNomeCedente") + p.sufixo);
            EXPECT_EQ(endereco->Enabled, comEndereco);
            // Positions are doubles, so they are compared within a tiny tolerance rather than for
            // exact equality.
            EXPECT_NEAR(nomeCedente->Left, comEndereco ? p.nomeLeft : p.semNomeLeft, 1e-9);
            EXPECT_NEAR(nomeCedente->Top, comEndereco ? p.nomeTop : p.semNomeTop, 1e-9);
            EXPECT_NEAR(legenda->Top, comEndereco ? p.legendaTop : p.semLegendaTop, 1e-9);
            if (comEndereco) {
                EXPECT_NEAR(endereco->Top, p.enderecoTop, 1e-9);
                EXPECT_EQ(TextoDe(r, endereco->Name), "Rua do Cedente, 1 - São Paulo");
            } else {
                EXPECT_EQ(endereco->Caption, "");
                // The order of a band's elements is their stacking order: an earlier element lies
                // behind a later one.
                const auto &el = endereco->band()->elements();
                // Gives an element's index in the band. The band holds owning pointers, so the raw
                // address inside each one is what gets compared.
                auto pos = [&](const Element *e) {
                    return std::find_if(el.begin(), el.end(), [&](const auto &x) { return x.get() == e; }) - el.begin();
                };
                EXPECT_LT(pos(endereco), pos(nomeCedente)) << "sent behind the others";
                EXPECT_LT(pos(endereco), pos(legenda));
                // The label still exists in the band, so its absence from the page has to be
                // checked separately.
                EXPECT_TRUE(Itens(r, endereco->Name).empty());
            }
        }
    }
}

// Checks the head of the payer's receipt: LinhaDigitavelRecibPagador set to "1" puts the digitable
// line there with the short title "Recibo Pagador", and an empty value leaves just "Recibo do
// Pagador".
TEST_F(PreencherBoletoTest, ReceiptHeaderRule) {
    for (const char *valor : {"1", ""}) {
        SCOPED_TRACE(valor);
        TvxTitulo t;
        PreencherTituloBoleto(t, "341");
        t.Cedente.LinhaDigitavelRecibPagador = valor;
        auto b = Preenchido(t);
        const PreparedReport r = b->Prepare();
        // Converting to QString makes this a comparison of text; two const char pointers would be
        // compared by address.
        const bool linha = QString(valor) == "1";
        const QString digitavel = TextoDe(r, "txtLinhaDigitavel3");
        // The digitable line has 47 digits, three dots and four spaces, 54 characters in all.
        // Asserting the length first keeps the comparison below from passing on two empty texts.
        ASSERT_EQ(digitavel.size(), 54);
        EXPECT_EQ(TextoDe(r, "txtLinhaDigitavel"), linha ? digitavel : "");
        EXPECT_EQ(TextoDe(r, "lblReciboSacado"), linha ? "" : "Recibo do Pagador");
        EXPECT_EQ(TextoDe(r, "lblReciboPagador"), linha ? "Recibo Pagador" : "");
        // The digitable line and the receipt title are elements of the same band, so the one that
        // prints must also come later in the order, in front of the other.
        const auto &el = b->QRSubDetail1->elements();
        const QString frente = linha ? "txtLinhaDigitavel" : "lblReciboSacado";
        const QString fundo = linha ? "lblReciboSacado" : "txtLinhaDigitavel";
        auto pos = [&](const QString &n) {
            return std::find_if(el.begin(), el.end(), [&](const auto &e) { return e->Name == n; }) - el.begin();
        };
        EXPECT_GT(pos(frente), pos(fundo));
    }
}

// The title is filled without comSecoes, so the delivery receipt and the registration slip are off
// and their labels stay empty. The compensation slip's label is checked as well, to show that the
// report was in fact filled.
TEST_F(PreencherBoletoTest, DisabledSectionsAreNotWritten) {
    TvxTitulo t;
    PreencherTituloBoleto(t, "341");
    auto b = Preenchido(t);
    EXPECT_FALSE(b->QRBandComprovanteEntrega->Enabled);
    EXPECT_FALSE(b->QRFichaRegistro->Enabled);
    EXPECT_EQ(Legenda(*b, "txtSacadoNomeEntrega"), "");
    EXPECT_EQ(Legenda(*b, "txtSacadoNome2"), "");
    EXPECT_EQ(Legenda(*b, "txtSacadoNome3"), "JOÃO DA SILVA");
}

// A bank of the tests' own that publishes no slip formatting.
struct TvxBanco994 : TvxBancoPlugin {
    QString GetNomeBanco() override { return "Banco de Teste"; }
    // A fixed digit, which makes the expected nosso número 12345-7 easy to recognise.
    QString CalcularDigitoNossoNumero(TvxTitulo &) override { return "7"; }
    // The free field takes 25 of the bar code's 44 positions, so a test bank must return exactly
    // that many digits.
    QString GetCampoLivreCodigoBarra(TvxTitulo &) override { return QString(25, '1'); }
};

// With no formatting from the bank, the slip shows the title's own values: agency and beneficiary
// code joined by a slash without their check digits, the portfolio as stored, and blanks for the
// document kind and the bank's use.
TEST_F(PreencherBoletoTest, WithoutFormatarBoletoTheWorkingValuesStay) {
    // The list names the methods that the bank publishes. The slip formatting is not among them,
    // and that is the condition under test.
    RegisterBanco<TvxBanco994>("994", {kGetNomeBanco, kCalcularDigitoNossoNumero, kGetCampoLivreCodigoBarra});
    TvxTitulo t;
    PreencherTituloBoleto(t, "994");
    t.Cedente.ContaBancaria.CIP = "555";
    auto b = Preenchido(t);
    // "RC" because the title is filled without the optional sections. The code 994-6 follows
    // modulus 11: 36 + 27 + 8 = 71, the remainder is 5, and 11 - 5 = 6.
    conferir(*b, {{"txtAgenciaCodigoCedente", "RC", "1234/7654321"},
                  {"txtNossoNumero", "RC", "12345-7"},
                  {"txtCarteira", "RC", "09"},
                  {"txtEspecieDocumento", "RC", ""},
                  {"txtUsoBanco", "RC", ""},
                  {"txtCIP", "RC", "555"},
                  {"txtCodigoBanco", "RC", "994-6"}});
    // With the switch at 0 the nosso número loses its "-7". A second report is needed, since the
    // first was written before this change.
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 0;
    auto b2 = Preenchido(t);
    EXPECT_EQ(Legenda(*b2, "txtNossoNumero3"), "12345");
}

// Checks that a bad nosso número or an unavailable bank stops the filling with an exact message,
// which quotes the refused number or bank code.
TEST_F(PreencherBoletoTest, Failures) {
    struct Case {
        const char *name;
        const char *banco;
        void (*ajuste)(TvxTitulo &);
        const char *mensagem;
    };
    // The two cases for bank 229 differ in ImprimirDigitoBoleto alone. With 1, computing the check
    // digit fails first and the message names bank 237; with 0 that step is passed over and the
    // failure names 229 itself.
    const Case cases[] = {
        {"empty nosso número", "341", [](TvxTitulo &t) { t.NossoNumero = ""; },
         "Nosso Número em branco ou Inválido ()!"},
        {"zero nosso número", "341", [](TvxTitulo &t) { t.NossoNumero = "0000"; },
         "Nosso Número em branco ou Inválido (0000)!"},
        {"not a number", "341", [](TvxTitulo &t) { t.NossoNumero = "12A"; },
         "Nosso Número em branco ou Inválido (12A)!"},
        // The slip carries the number its bar code and the bank's files carry, or none.
        {"Caixa nosso número of 18 digits", "104", [](TvxTitulo &t) { t.NossoNumero = "141234567890123456"; },
         "O nosso número 141234567890123456 tem mais de 17 dígitos"},
        {"Caixa nosso número with letters", "104", [](TvxTitulo &t) { t.NossoNumero = "14ABC000000000123"; },
         "Nosso Número em branco ou Inválido (14ABC000000000123)!"},
        {"bank 229 at the report title", "229", [](TvxTitulo &t) { t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 0; },
         "O banco 229 não está disponível"},
        {"bank 229 with the check digit", "229", [](TvxTitulo &t) { t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1; },
         "Os boletos para o banco 237 não estão disponíveis"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TvxTitulo t;
        PreencherTituloBoleto(t, c.banco);
        c.ajuste(t);
        // Declared outside the try block and filled by a direct call, so the exception reaches the
        // handler below.
        TBoleto b;
        try {
            AcessoBoleto::PrepararBoleto(t, b);
            // Reached when nothing was thrown; without it, a case that wrongly succeeds would pass
            // unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const kf::rtl::Exception &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
}

} // namespace
