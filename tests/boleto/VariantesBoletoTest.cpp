// The CAIXA, Banestes and unregistered HSBC templates: which one a title gets and how each is filled.

#include "BoletoTeste.h"

#include <QPainter>
#include <set>
#include <typeinfo>

#include "boleto/vxBoleto021.h"
#include "boleto/vxBoleto104.h"
#include "boleto/vxBoleto5SemRegistro.h"
#include "boleto/vxBoletoLogos.h"
#include "platform/report/Element.h"

using namespace kf::boleto;
using namespace kf::report;
using namespace boleto_teste;

namespace {

// Adds nothing to BoletoTest; it gives these tests a suite name of their own.
class VariantesBoletoTest : public BoletoTest {};

// The registration flag decides the template for bank 399 alone; 104 and 021 get their own
// template with either value, and 341 gets the standard one.
TEST_F(VariantesBoletoTest, TemplateChoice) {
    struct Case {
        const char *banco;
        int registrada;
        // A reference, because type_info cannot be copied; the object that typeid yields lives
        // until the program ends.
        const std::type_info &modelo;
        const char *exclusivo; // a component only that template has ("" none)
    };
    const Case cases[] = {
        {"399", 1, typeid(TBoleto), ""},
        {"399", 0, typeid(TBoletoSemRegistro), "txtParcela3"},
        {"104", 1, typeid(TBoleto104), "QRMemo1"},
        {"104", 0, typeid(TBoleto104), "QRMemo1"},
        {"021", 1, typeid(TBoleto021), "txtChaveASBACE3"},
        {"021", 0, typeid(TBoleto021), "txtChaveASBACE3"},
        {"341", 1, typeid(TBoleto), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.banco) + (c.registrada ? " registered" : " unregistered"));
        TvxTitulo t;
        PreencherTituloBoleto(t, c.banco);
        t.CobrancaRegistrada = c.registrada;
        const auto b = AcessoBoleto::CriarBoleto(t);
        // Dereferencing gives the type of the object itself, so a derived template does not pass
        // for a plain TBoleto.
        EXPECT_EQ(typeid(*b), c.modelo);
        const PreparedReport r = b->Prepare();
        // Checks both directions: the case's own component must be printed and the other two must
        // not. With "" none of the three may appear.
        for (const char *n : {"QRMemo1", "txtChaveASBACE3", "txtParcela3"})
            EXPECT_EQ(!Itens(r, n).empty(), QString(n) == c.exclusivo) << n;
        EXPECT_EQ(b->PreviewZoom, Report::Zoom::WholePage);
        EXPECT_TRUE(b->PreviewSavesPdf);
    }
}

// Runs the fill twice, because an "S" in BoletoResponsabilidade changes who the instruction
// headings name and nothing else checked here.
TEST_F(VariantesBoletoTest, CaixaFill) {
    for (const char *responsabilidade : {"", "S"}) {
        SCOPED_TRACE(responsabilidade);
        TvxTitulo t;
        PreencherTituloBoleto(comSecoes(t), "104");
        t.Cedente.ContaBancaria.BoletoResponsabilidade = responsabilidade;
        TBoleto104 b;
        AcessoBoleto::PrepararBoleto104(t, b);
        const PreparedReport r = b.Prepare();
        // Listed in the order of kSufixos, so that one index serves for the logo and for the
        // labels of the same section.
        const QString logos[] = {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"};
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(kSufixos[s]);
            // The bank's name appears as the text that replaces a missing logo picture, while the
            // separate name label stays empty; filling both would print the name twice.
            EXPECT_EQ(TextoDe(r, logos[s] + "Texto"), "CAIXA");
            EXPECT_EQ(Legenda(b, QString("txtNomeBanco") + kSufixos[s]), "");
            EXPECT_EQ(Legenda(b, QString("lblLocalPagamento") + kSufixos[s]), "Local de Pagamento");
            EXPECT_EQ(Legenda(b, QString("txtCodigoBanco") + kSufixos[s]), "104-0");
        }
        const bool sacador = QString(responsabilidade) == "S";
        EXPECT_EQ(Legenda(b, "lblInstrucoes"), sacador ? "Instruções (Texto de Responsabilidade do Sacador/Avalista)"
                                                       : "Instruções (Texto de Responsabilidade do Beneficiário)");
        // In the "S" run this heading has a full stop before the bracket and the other two have
        // not. The texts are compared exactly, so the difference has to be kept.
        EXPECT_EQ(Legenda(b, "lblInstrucoes2"), sacador ? "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"
                                                        : "Instruções (Texto de Responsabilidade do Beneficiário)");
        EXPECT_EQ(Legenda(b, "lblInstrucoes3"), Legenda(b, "lblInstrucoes"));
        const QString linha = TextoDe(r, "txtLinhaDigitavel3");
        // The 47 digits of the line plus 3 dots and 4 blanks make 54 characters.
        EXPECT_EQ(linha.size(), 54);
        EXPECT_EQ(TextoDe(r, "txtLinhaDigitavel4"), linha);
        EXPECT_EQ(TextoDe(r, "lblReciboSacado"), "Recibo do Pagador");
        EXPECT_EQ(b.find<Memo>("QRMemo1")->Lines,
                  QStringList({"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)",
                               "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492",
                               "Ouvidoria: 0800 725 7474    www.caixa.gov.br"}));
        // The CIP label does not exist in this template, so code that looks it up by name has to
        // expect a null pointer.
        EXPECT_EQ(b.find<Label>("txtCIP3"), nullptr);
        EXPECT_EQ(Legenda(b, "lblQuantidadeMoeda3"), "Quantidade Moeda ");
        EXPECT_EQ(Legenda(b, "lblValorMoeda"), "xValor");
        EXPECT_DOUBLE_EQ(b.find<Memo>("txtInstrucoes3")->Font.pointSizeF(), 6);
        EXPECT_DOUBLE_EQ(b.QRSubDetail1->Height, 103.2);
        EXPECT_DOUBLE_EQ(b.bandDetalhe->Height, 100.5);
        // No 399 rule: agency and code, the printed kind, "R$", the printed nosso número as write-off code.
        EXPECT_EQ(Legenda(b, "txtAgenciaCodigoCedente3"), "1234/654321-8");
        EXPECT_EQ(Legenda(b, "txtCodigoBaixa3"), Legenda(b, "txtNossoNumero3"));
    }
}

// The key joins 8 digits of nosso número, 11 of account, "4", the bank code and two check digits,
// 8+11+1+3+2 = 25 characters. Both values of LinhaDigitavelRecibPagador must give the same result.
TEST_F(VariantesBoletoTest, BanestesKeyInTheThreeSlipSections) {
    // The key of the tests' title: nosso número 00012345, account 00000678901, "4", "021" and the digits 1, 5.
    const QString chave = "0001234500000678901402115";
    for (const char *recibo : {"1", ""}) {
        SCOPED_TRACE(recibo);
        TvxTitulo t;
        PreencherTituloBoleto(comSecoes(t), "021");
        t.Cedente.LinhaDigitavelRecibPagador = recibo;
        t.Cedente.EnderecoCedente = "Rua do Cedente, 1";
        // The title starts without a key, so the one printed below was worked out during the fill
        // and not copied from the test data.
        ASSERT_TRUE(t.ChaveASBACE.isEmpty());
        const auto b = AcessoBoleto::CriarBoleto(t);
        const PreparedReport r = b->Prepare();
        for (const char *n : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"})
            EXPECT_EQ(TextoDe(r, n), "CHAVE ASBACE: " + chave) << n;
        // The address in the payer's receipt and the registration slip, never in the compensation slip.
        EXPECT_EQ(TextoDe(r, "txtEnderecoCedente"), "Rua do Cedente, 1");
        EXPECT_EQ(TextoDe(r, "txtEnderecoCedente2"), "Rua do Cedente, 1");
        EXPECT_EQ(TextoDe(r, "txtEnderecoCedente3"), "");
        // Positions are compared with a tolerance, because coordinates that are added up in
        // floating point need not match to the last bit.
        EXPECT_NEAR(b->find<Label>("txtNomeCedente3")->Left, 2.1, 1e-9);
        EXPECT_NEAR(b->find<Label>("txtNomeCedente3")->Top, 19.1, 1e-9);
        for (const char *logo :
             {"imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2", "imgNomeBancoBanestes3"})
            EXPECT_EQ(TextoDe(r, QString(logo) + "Texto"), "Banestes") << logo;
        // This template has no such label at all, unlike the CAIXA one, which keeps it with an
        // empty caption.
        EXPECT_EQ(b->find<Label>("txtNomeBanco3"), nullptr);
        EXPECT_EQ(Legenda(*b, "lblLocalPagamento3"),
                  "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)");
        EXPECT_EQ(Legenda(*b, "txtCodigoBanco3"), "021-3");
    }
}

// The correspondent bank's name is added to the beneficiary in section 2 alone; the other three
// show the plain name. The account is padded to 11 digits, so 7654321 is printed as 00007654321,
// followed by its digit 8.
TEST_F(VariantesBoletoTest, BanestesBeneficiaryRules) {
    TvxTitulo t;
    PreencherTituloBoleto(comSecoes(t), "021");
    t.Cedente.ContaBancaria.BancoCorrespondente = "707";
    const auto b = AcessoBoleto::CriarBoleto(t);
    EXPECT_EQ(Legenda(*b, "txtNomeCedente"), "CEDENTE EXEMPLO LTDA");
    EXPECT_EQ(Legenda(*b, "txtNomeCedente3"), "CEDENTE EXEMPLO LTDA");
    EXPECT_EQ(Legenda(*b, "txtNomeCedenteEntrega"), "CEDENTE EXEMPLO LTDA");
    EXPECT_EQ(Legenda(*b, "txtNomeCedente2"), "CEDENTE EXEMPLO LTDA / BANCO DAYCOVAL S.A");
    EXPECT_EQ(Legenda(*b, "txtAgenciaCodigoCedente3"), "1234/00007654321-8");
}

// This template prints the beneficiary's code without agency or check digit, and leaves
// acceptance, document kind, processing date and write-off code blank. The report title keeps the
// payer's name in the case in which it was entered.
TEST_F(VariantesBoletoTest, UnregisteredHsbcFill) {
    TvxTitulo t;
    PreencherTituloBoleto(comSecoes(t), "399");
    t.CobrancaRegistrada = 0;
    t.Cedente.Endereco.Rua = "Rua do Cedente, 10";
    t.Cedente.Endereco.Complemento = "Sala 2";
    const auto b = AcessoBoleto::CriarBoleto(t);
    // Fatal on purpose: with another template the labels looked up below might not exist.
    ASSERT_NE(dynamic_cast<TBoletoSemRegistro *>(b.get()), nullptr);
    EXPECT_EQ(b->ReportTitle, "Cobrança - DOC-77 - HSBC - Sacado: joão da silva");
    const PreparedReport r = b->Prepare();
    // Starts at 1 because the delivery section, index 0, lacks some of these fields; its agency
    // and code label is checked after the loop.
    for (int s = 1; s < 4; ++s) {
        SCOPED_TRACE(kSufixos[s]);
        const QString x = kSufixos[s];
        EXPECT_EQ(Legenda(*b, "txtAgenciaCodigoCedente" + x), "7654321");
        EXPECT_EQ(Legenda(*b, "txtNossoNumero" + x), "12345");
        EXPECT_EQ(Legenda(*b, "txtAceite" + x), "");
        EXPECT_EQ(Legenda(*b, "txtEspecieDocumento" + x), "");
        EXPECT_EQ(Legenda(*b, "txtDataProcessamento" + x), "");
        EXPECT_EQ(Legenda(*b, "txtCodigoBaixa" + x), "");
        EXPECT_EQ(Legenda(*b, "txtParcela" + x), "1");
        EXPECT_EQ(Legenda(*b, "txtEspecieMoeda" + x), "REAL");
        EXPECT_EQ(TextoDe(r, "txtNomeBanco" + x), "HSBC");
    }
    EXPECT_EQ(Legenda(*b, "txtAgenciaCodigoCedenteEntrega"), "7654321");
    EXPECT_EQ(TextoDe(r, "lblCNR"), "CNR - COBRANÇA NÃO REGISTRADA");
    EXPECT_EQ(TextoDe(r, "lblReciboSacado"), "Recibo do Sacado");
    EXPECT_EQ(TextoDe(r, "txtCedenteRuaNumeroComplementoBairro"), "Rua do Cedente, 10");
    // The street and its complement go to separate lines, and the complement lands in the label
    // named after postcode and state.
    EXPECT_EQ(TextoDe(r, "txtCedenteCEPEstado"), "Sala 2");
    // The payer's receipt carries no digit line here; the compensation slip does.
    EXPECT_TRUE(Itens(r, "txtLinhaDigitavel").empty());
    EXPECT_EQ(TextoDe(r, "txtLinhaDigitavel3").size(), 54);
    EXPECT_EQ(TextoDe(r, "imgNomeBanco03Texto"), "HSBC");
    EXPECT_EQ(Legenda(*b, "lblSacado3"), "Sacado");
    EXPECT_EQ(Legenda(*b, "lblDataDocumento"), "Data de Emissão");
    // Its fill draws the bars; the band has no before-print event.
    EXPECT_FALSE(b->bandDetalhe->BeforePrint);
    EXPECT_EQ(Itens(r, "imgCodigoBarras3").size(), 1u);
    EXPECT_NEAR(Itens(r, "imgCodigoBarras3")[0]->rect.width(), 102.9, 1e-9);
    // Every row of the payer's receipt from the document row down sits 7.9 mm lower.
    EXPECT_NEAR(b->find<Label>("txtDataDocumento")->Top, 25.4 + 7.9, 1e-9);
    EXPECT_NEAR(b->find<Label>("linhaH667")->Top, 74.6, 1e-9);
    EXPECT_DOUBLE_EQ(b->QRSubDetail1->Height, 102.7);
}

// CriarBoleto is passed over, so this template is filled for banks other than 399. The fill must
// then follow the bank's own rules: acceptance and processing date, blank for 399, are printed for
// 033.
TEST_F(VariantesBoletoTest, OtherBanksFilledStraightIntoTheUnregisteredTemplate) {
    {
        TvxTitulo t;
        PreencherTituloBoleto(comSecoes(t), "094");
        TBoletoSemRegistro b;
        AcessoBoleto::PrepararBoletoSemRegistro(t, b);
        // The digit 1 is not the plain modulo 11 result: 094 sums to 4x2+9x3 = 35, remainder 2,
        // which would give 9.
        for (const char *s : kSufixos) EXPECT_EQ(Legenda(b, QString("txtCodigoBanco") + s), "094-1") << s;
        // Here the agency shows its own check digit and the account is not padded, in contrast to
        // bank 021.
        EXPECT_EQ(Legenda(b, "txtAgenciaCodigoCedente3"), "1234-5/7654321-8");
    }
    {
        TvxTitulo t;
        PreencherTituloBoleto(comSecoes(t), "033");
        t.Cedente.NumeroCPFCGC = "12345678000190";
        TBoletoSemRegistro b;
        AcessoBoleto::PrepararBoletoSemRegistro(t, b);
        const PreparedReport r = b.Prepare();
        for (const char *s : kSufixos) {
            SCOPED_TRACE(s);
            auto *nome = b.find<Label>(QString("txtNomeBanco") + s);
            EXPECT_EQ(nome->Caption, "Santander");
            EXPECT_DOUBLE_EQ(nome->Font.pointSizeF(), 15);
        }
        // The name label already shows the bank, so the text that replaces a missing logo must
        // stay off the page.
        for (const layout::SlotLogo &slot : b.Logos) EXPECT_TRUE(Itens(r, slot.substituto->Name).empty());
        // The CNPJ is added to the name in the compensation slip but not in the delivery section.
        EXPECT_EQ(Legenda(b, "txtNomeCedente3"), "CEDENTE EXEMPLO LTDACNPJ: 12345678000190");
        EXPECT_EQ(Legenda(b, "txtNomeCedenteEntrega"), "CEDENTE EXEMPLO LTDA");
        EXPECT_EQ(Legenda(b, "txtAceite3"), "N");
        EXPECT_EQ(Legenda(b, "txtDataProcessamento3"), "14/06/2025");
    }
}

// A picture named after the bank code takes the place of the replacement text in all four
// sections. It has to be in the folder before the report is created and prepared.
TEST_F(VariantesBoletoTest, VariantLogosFromTheFolder) {
    QImage figura(80, 20, QImage::Format_RGB32);
    figura.fill(QColor(10, 120, 200));
    ASSERT_TRUE(figura.save(pasta.filePath("104.png")));
    TvxTitulo t;
    PreencherTituloBoleto(comSecoes(t), "104");
    const auto b = AcessoBoleto::CriarBoleto(t);
    const PreparedReport r = b->Prepare();
    for (const char *n : {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"}) {
        SCOPED_TRACE(n);
        const auto itens = Itens(r, n);
        ASSERT_EQ(itens.size(), 1u);
        // The pixels must come through unchanged. PNG loses nothing, so an exact comparison holds;
        // the stretching affects the box alone.
        EXPECT_EQ(itens[0]->image, figura);
        EXPECT_TRUE(TextoDe(r, QString(n) + "Texto").isEmpty());
    }
    EXPECT_NEAR(Itens(r, "imgNomeBanco2")[0]->rect.width(), 34.9, 1e-9) << "stretched to its box";
}

// Checks the layout tables of the templates without any title, so a misplaced or misnamed
// component is found whichever bank uses it.
TEST_F(VariantesBoletoTest, VariantTablesWalk) {
    std::vector<std::unique_ptr<TBoleto>> modelos;
    modelos.push_back(std::make_unique<TBoleto104>());
    modelos.push_back(std::make_unique<TBoleto021>());
    modelos.push_back(std::make_unique<TBoletoSemRegistro>());
    for (const auto &b : modelos) {
        SCOPED_TRACE(typeid(*b).name());
        // One set for all sections of a template: components are looked up by name, and a repeated
        // name would make the result ambiguous.
        std::set<QString> nomes;
        for (int s = layout::Entrega; s <= layout::Compensacao; ++s) {
            const Band *band = b->Secao(layout::SecaoBoleto(s));
            for (const auto &e : band->elements()) {
                SCOPED_TRACE(e->Name.toStdString());
                EXPECT_TRUE(nomes.insert(e->Name).second) << "name used twice";
                // Elements may reach half a millimetre beyond the top and left edges and 0.85 mm
                // beyond the 190 mm width, but not below the band; the 1e-9 there absorbs
                // rounding.
                EXPECT_GE(e->Left, -0.5);
                EXPECT_LE(e->Left + e->Width, 190.0 + 0.85);
                EXPECT_GE(e->Top, -0.5);
                EXPECT_LE(e->Top + e->Height, band->Height + 1e-9);
            }
        }
        // Each name the fill writes to must exist in the section it is listed under, so renaming a
        // component without its entry fails here.
        for (const auto &[secao, nome] : ComponentesPreenchidos(*b))
            EXPECT_NE(b->Secao(secao)->find(nome), nullptr) << nome.toStdString() << " in " << int(secao);
    }
}

} // namespace
