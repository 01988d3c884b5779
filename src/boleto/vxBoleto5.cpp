// The standard slip template: page setup, the four sections' tables and the logo slots.

#include "boleto/vxBoleto5.h"

// platform
#include "platform/rtl/OwnedText.h"

namespace kf::boleto {

using namespace layout;
using report::Alignment;
using report::BandKind;

namespace {

// Holds the standard slip as constant tables and turns a model made of them into a printable
// report. The compensation slip is the reference: the payer's receipt and the registration slip
// reuse its rows and list just their changes, while the delivery receipt has rows of its own. The
// constructor that takes a model sets up the page, has construir create the bands and keeps
// pointers to them; Secao, NomeDe and Texto then find elements by section and unsuffixed key.
// Variants pass their own model through that same constructor, often built from the tables that
// Padrao hands out.
constexpr Alignment E = Alignment::Left, M = Alignment::Center, D = Alignment::Right;

// The compensation slip: the reference rows of the three slip sections.
constexpr Linha kCompensacao[] = {
    regV("linhaV000", 0, 9.8, 72.2),
    regV("linhaV1894", 189.4, 9.8, 72.2),
    regV("linhaV1355", 135.5, 9.8, 57.1),
    regH("linhaH095", 0, 9.5, 189.7),
    regH("linhaH156", 0, 15.6, 189.7),
    regH("linhaH222", 0, 22.2, 189.7),
    regH("linhaH286", 0, 28.6, 189.7),
    regH("linhaH349", 0, 34.9, 189.7),
    regH("linhaH667", 0, 66.7, 189.7),
    regH("linhaH818", 0, 81.8, 189.7),
    regH("linhaC413", 135.5, 41.3, 54.2),
    regH("linhaC476", 135.5, 47.6, 54.2),
    regH("linhaC540", 135.5, 54.0, 54.2),
    regH("linhaC603", 135.5, 60.3, 54.2),
    regV("linhaV331", 33.1, 22.5, 12.7),
    regV("linhaV606", 60.6, 22.5, 12.7),
    regV("linhaV1008", 100.8, 22.5, 12.7),
    regV("linhaV818", 81.8, 22.5, 6.3),
    regV("linhaV254", 25.4, 28.8, 6.6),
    regV("linhaV476", 47.6, 28.8, 6.3),
    campo("txtNomeBanco", -0.3, 1.6, 36.0, 7.9, 10, M, true),
    {"txtCodigoBanco", Tipo::Campo, 36.0, 1.6, 22.2, 7.9, 18, true, M, true},
    campo("txtLinhaDigitavel", 59.5, 4.2, 127.3, 5.0, 12, M),
    leg("lblLocalPagamento", 0.5, 9.8, 134.0,
        "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"),
    campo("txtLocalPagamento", 2.1, 12.4, 132.8, 4.0, 8),
    leg("lblDataVencimento", 136.5, 9.8, 52.0, "Vencimento"),
    campo("txtDataVencimento", 134.9, 12.2, 47.4, 4.2, 9, D, true),
    leg("lblNomeCedente", 0.5, 17.2, 12.0, "Beneficiário"),
    campo("txtNomeCedente", 12.7, 16.7, 120.9, 4.0, 8),
    campo("txtEnderecoCedente", 0.5, 20.1, 133.1, 2.1, 5),
    leg("lblAgenciaCodigoCedente", 136.5, 16.1, 52.0, "Agência/Código Beneficiário"),
    campo("txtAgenciaCodigoCedente", 134.9, 19.1, 47.4, 4.0, 8, D),
    leg("lblDataDocumento", 0.5, 22.5, 32.0, "Data do Documento"),
    campo("txtDataDocumento", 2.1, 25.4, 31.0, 4.0, 8, M),
    leg("lblNumeroDocumento", 34.9, 22.5, 25.0, "Número do Documento"),
    campo("txtNumeroDocumento", 33.9, 25.4, 27.3, 4.0, 8, M),
    leg("lblEspecieDocumento", 61.9, 22.5, 19.0, "Espécie Doc."),
    campo("txtEspecieDocumento", 60.9, 25.4, 20.9, 4.0, 8, M),
    leg("lblAceite", 83.1, 22.5, 17.0, "Aceite"),
    campo("txtAceite", 82.0, 25.4, 18.8, 4.0, 8, M),
    leg("lblDataProcessamento", 102.1, 22.5, 32.0, "Data do Processamento"),
    campo("txtDataProcessamento", 100.8, 25.4, 33.9, 4.0, 8, M),
    leg("lblNossoNumero", 136.5, 22.5, 52.0, "Nosso Número"),
    campo("txtNossoNumero", 134.9, 25.4, 47.4, 4.0, 8, D),
    leg("lblUsoBanco", 0.5, 28.8, 24.0, "Uso do Banco"),
    campo("txtUsoBanco", 0.5, 31.8, 24.1, 4.0, 8, M),
    leg("lblCIP", 26.2, 28.8, 6.6, "CIP"),
    campo("txtCIP", 26.2, 31.8, 6.6, 4.0, 8, M),
    leg("lblCarteira", 34.9, 28.8, 12.0, "Carteira"),
    campo("txtCarteira", 33.9, 31.8, 14.0, 4.0, 8, M),
    leg("lblEspecieMoeda", 48.7, 28.8, 12.0, "Espécie"),
    campo("txtEspecieMoeda", 47.4, 31.8, 13.8, 4.0, 8, M),
    leg("lblQuantidadeMoeda", 61.9, 28.8, 38.0, "Quantidade"),
    campo("txtQuantidadeMoeda", 60.9, 31.8, 40.5, 4.0, 8, M),
    leg("lblValorMoeda", 102.1, 28.8, 32.0, "Valor"),
    campo("txtValorMoeda", 100.8, 31.8, 33.9, 4.0, 8, M),
    leg("lblValorDocumento", 136.5, 28.8, 52.0, "(=) Valor do Documento"),
    campo("txtValorDocumento", 134.9, 31.5, 47.4, 4.2, 9, D, true),
    leg("lblInstrucoes", 0.5, 35.5, 134.0,
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"),
    {"txtInstrucoes", Tipo::Memo, 2.1, 38.4, 132.8, 27.8, 7, false, Alignment::Justify},
    leg("lblValorDescontoAbatimento", 136.5, 35.2, 52.0, "(-) Desconto/Abatimento"),
    campo("txtValorDescontoAbatimento", 134.9, 38.1, 47.4, 4.0, 8, D),
    leg("lblOutrasDeducoes", 136.5, 42.1, 52.0, "(-) Outras Deduções"),
    campo("txtValorDescontoAbatimentoB", 134.9, 44.5, 47.4, 4.0, 8, D),
    leg("lblMoraMulta", 136.5, 47.9, 52.0, "(+) Mora/Multa"),
    campo("txtValorMoraMulta", 134.9, 50.5, 47.4, 4.0, 8, D),
    leg("lblOutrosAcrescimos", 136.5, 54.5, 52.0, "(+) Outros Acréscimos"),
    campo("txtValorMoraMultaB", 134.9, 57.1, 47.4, 4.0, 8, D),
    leg("lblValorCobrado", 136.5, 60.6, 52.0, "(=) Valor Cobrado"),
    campo("txtValorCobrado", 134.9, 63.5, 47.4, 4.0, 8, D),
    leg("lblSacado", 0.3, 68.3, 8.0, "Pagador"),
    campo("txtSacadoNome", 8.5, 67.7, 125.7, 4.0, 8),
    campo("txtSacadoRuaNumeroComplemento", 8.5, 71.4, 125.7, 4.0, 8),
    campo("txtSacadoCEPBairroCidadeEstado", 8.5, 75.1, 125.7, 4.2, 8),
    leg("lblSacadoCPFCGC", 136.5, 66.9, 52.0, "CPF/CNPJ do Pagador"),
    campo("txtSacadoCPFCGC", 139.7, 69.8, 47.9, 6.6, 8),
    leg("lblCodigoBaixa", 136.5, 74.6, 52.0, "Código de Baixa"),
    campo("txtCodigoBaixa", 139.7, 77.8, 47.9, 4.2, 8),
    leg("lblSacadoAvalista", 0.5, 78.8, 18.0, "Sacador / Avalista "),
    campo("txtSacadoAvalistaNome", 18.5, 78.8, 81.0, 2.9, 6, E, true),
    campo("txtSacadoAvalistaCPFCGC", 100.8, 78.8, 32.0, 2.9, 6, E, true),
    leg("lblAutenticacaoMecanica", 136.5, 82.3, 52.0, "Autenticação mecânica - Ficha de Compensação"),
    {"imgCodigoBarras", Tipo::Imagem, 0.0, 83.6, 109.8, 13.0},
};

// The payer's receipt, as its differences from the compensation slip.
constexpr Linha kReciboDiferencas[] = {
    campo("txtNomeBanco", 1.3, 2.1, 33.9, 6.6, 10, M, true),
    {"txtCodigoBanco", Tipo::Campo, 36.0, 1.3, 22.2, 7.9, 18, true, M, true},
    leg("lblReciboSacado", 59.5, 3.2, 127.3, "Recibo do Pagador", 11, D, 5.0),
    campo("txtLinhaDigitavel", 59.3, 4.5, 127.3, 4.8, 11, D),
    leg("lblReciboPagador", 59.3, 0.0, 127.3, "Recibo do Pagador", 10, D, 5.0),
    leg("lblLocalPagamento", 0.5, 9.8, 134.0,
        "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)", 6, E, 5.0),
    leg("lblNomeCedente", 0.5, 16.7, 12.0, "Beneficiário"),
    campo("txtNomeCedente", 12.7, 16.1, 120.9, 4.0, 8),
    campo("txtEnderecoCedente", 0.5, 19.6, 133.1, 2.1, 5),
    leg("lblAgenciaCodigoCedente", 136.5, 16.1, 52.0, "Agência/Código Beneficiario"),
    leg("lblAutenticacaoMecanica", 136.5, 82.3, 52.0, "Autenticação mecânica"),
    leg("lblChequeA", 2.1, 82.0, 120.0, "Recebimento através do cheque núm.                             do banco"),
    leg("lblChequeB", 2.1, 84.4, 120.0, "Esta quitação só terá validade após o pagamento do cheque pelo"),
    leg("lblChequeC", 2.1, 86.8, 120.0, "banco pagador."),
    corte("linhaCorte", 90.8),
};
// Rows are inherited from the compensation slip unless named here. Dropping the bar code from the
// receipt and from the registration slip leaves imgCodigoBarras3, on the compensation slip, as the
// one bar-code image of the standard model.
constexpr std::string_view kReciboRemove[] = {"imgCodigoBarras"};

// The registration slip: 1.1 mm higher, its first rule at 7.9 mm, then these differences.
constexpr Linha kFichaDiferencas[] = {
    regH("linhaH095", 0, 7.9, 189.7),
    campo("txtNomeBanco", 0.0, 0.3, 36.0, 7.9, 10, M, true),
    {"txtCodigoBanco", Tipo::Campo, 36.0, 0.3, 22.2, 7.9, 18, true, M, true},
    leg("lblFichaCaixa", 59.3, 3.4, 127.3, "Ficha de Registro", 12, D, 5.0),
    leg("lblNomeCedente", 0.5, 16.1, 12.0, "Beneficiário"),
    campo("txtNomeCedente", 12.7, 15.6, 120.9, 4.0, 8),
    campo("txtEnderecoCedente", 0.5, 19.1, 133.1, 2.1, 5),
    {"txtInstrucoes", Tipo::Memo, 2.1, 37.3, 132.8, 27.8, 7, false, Alignment::Left},
    leg("lblAutenticacaoMecanica", 136.5, 81.2, 52.0, "Autenticação mecânica"),
    corte("linhaCorte", 88.1),
};
// Removal runs on the inherited rows before the differences are applied, so a key listed both here
// and in kFichaDiferencas would come back as a new row at the end. NomeDe still makes a name for a
// removed key, but the band has no element under it.
constexpr std::string_view kFichaRemove[] = {"txtLinhaDigitavel", "lblSacadoAvalista", "txtSacadoAvalistaNome",
                                             "txtSacadoAvalistaCPFCGC", "imgCodigoBarras"};
// These names are used whole in place of key plus suffix. The suffix "2" alone would give
// "txtCIP2" and "lblFichaCaixa2"; with this table the elements are called "txtCip2" and
// "lblFichaCaixa". NomeDe reads the same table, so callers go on using the plain key.
constexpr Nome kFichaNomes[] = {{"txtCIP", "txtCip2"}, {"lblFichaCaixa", "lblFichaCaixa"}};

// The delivery receipt.
constexpr Linha kEntrega[] = {
    regV("linhaV000", 0, 0, 42.6),
    regV("linhaV1894", 189.4, 0, 42.6),
    regH("linhaH000", 0, 0, 189.7),
    regH("linhaH098", 0, 9.8, 189.7),
    regH("linhaH288", 0, 28.8, 189.7),
    regH("linhaH355", 0, 35.5, 189.7),
    regH("linhaH423", 0, 42.3, 189.7),
    regH("linhaE161", 0, 16.1, 116.7),
    regH("linhaE222", 0, 22.2, 116.7),
    regV("linhaV794", 79.4, 9.8, 19.3),
    regV("linhaV1164", 116.4, 10.1, 25.7),
    regV("linhaV225", 22.5, 22.5, 6.6),
    regV("linhaV537", 53.7, 22.5, 6.6),
    regV("linhaV378", 37.8, 29.1, 6.6),
    regV("linhaV614", 61.4, 29.1, 6.6),
    regV("linhaV1400", 140.0, 29.1, 6.6),
    regV("linhaV1632", 163.2, 35.5, 6.9),
    campo("txtNomeBanco", 0.8, 4.0, 36.2, 4.2, 9, M, true),
    {"txtCodigoBanco", Tipo::Campo, 37.3, 1.9, 22.2, 7.9, 16, true, M, true},
    leg("lblComprovante", 60.6, 3.7, 127.3, "Comprovante de Entrega", 11, D, 5.0),
    leg("lblBeneficiario", 0.8, 10.3, 77.8, "Beneficiário"),
    campo("txtNomeCedente", 0.8, 13.0, 77.8, 3.4, 7),
    leg("lblAgenciaCodigoCedente", 80.4, 10.3, 35.7, "Agência/Código Beneficiário", 6, E, 4.8),
    campo("txtAgenciaCodigoCedente", 80.4, 13.0, 35.7, 3.7, 7),
    leg("lblMotivos", 117.2, 10.3, 71.4, "Motivos de não entrega(para uso da empresa entregadora)", 6, M),
    leg("lblPagador", 0.8, 16.7, 77.0, "Pagador"),
    campo("txtSacadoNome", 0.8, 18.8, 77.0, 4.0, 7),
    leg("lblNossoNumero", 80.4, 16.7, 23.5, "Nosso Número"),
    campo("txtNossoNumero", 80.4, 19.3, 36.2, 3.7, 7),
    leg("lblVencimento", 0.8, 23.0, 21.2, "Vencimento"),
    campo("txtDataVencimento", 0.8, 25.9, 21.2, 3.4, 7),
    leg("lblNumeroDocumento", 23.0, 23.0, 29.9, "N. do Documento"),
    campo("txtNumeroDocumento", 23.0, 25.9, 29.9, 3.4, 7),
    leg("lblEspecieMoeda", 54.5, 23.0, 23.0, "Espécie Moeda"),
    campo("txtEspecieMoeda", 54.5, 25.9, 16.7, 3.7, 7, M),
    leg("lblValorDocumento", 80.4, 23.0, 35.5, "Valor do Documento"),
    campo("txtValorDocumento", 80.4, 25.9, 35.5, 3.7, 7),
    leg("lblMudouse", 117.7, 16.7, 17.7, "(  ) Mudou-se"),
    leg("lblRecusado", 117.7, 20.6, 17.7, "(  ) Recusado"),
    leg("lblDesconhecido", 117.7, 24.6, 17.7, "(  ) Desconhecido"),
    leg("lblAusente", 137.8, 16.9, 22.8, "(  ) Ausente"),
    leg("lblNaoProcurado", 137.8, 20.9, 22.8, "(  ) Não Procurado"),
    leg("lblEnderecoInsuficiente", 137.8, 24.6, 22.8, "(  ) Endereço insuficiente"),
    leg("lblNaoExiste", 163.0, 17.2, 25.7, "(  ) Não existe n. indicado"),
    leg("lblFalecido", 163.0, 20.9, 25.7, "(  ) Falecido"),
    leg("lblOutros", 163.0, 24.6, 25.7, "(  ) Outros(anotar no verso)"),
    leg("lblRecebi", 0.8, 29.6, 36.0, "Recebi(emos) o bloqueto"),
    leg("lblDataRecebimento", 38.4, 29.6, 22.0, "Data"),
    leg("lblAssinatura", 61.9, 29.6, 54.0, "Assinatura"),
    leg("lblDataEntrega", 116.9, 29.6, 22.0, "Data"),
    leg("lblEntregador", 140.8, 29.6, 48.0, "Entregador"),
    leg("lblLocalPagamento", 0.8, 36.2, 162.2, "Local de Pagamento"),
    campo("txtLocalPagamento", 0.8, 39.2, 162.2, 3.4, 7),
    leg("lblDataProcessamento", 163.8, 36.0, 22.8, "Data Processamento"),
    campo("txtDataProcessamento", 163.8, 39.2, 23.8, 4.0, 7),
    corte("linhaCorte", 45.8),
};

// How a logo picture meets its box, one value per section in the order of the component names. S
// stretches it to the box, A lets the image take the picture's size after cropping it to the box,
// and N does neither. Sicredi's {S, N, S, S} thus leaves just the payer's receipt unstretched.
constexpr auto S = Desenho::Esticado, N = Desenho::Natural, A = Desenho::AutoAjuste;

// The logo slots: delivery receipt, payer's receipt, registration slip, compensation slip.
constexpr Logo kLogos[] = {
    {"399",
     "HSBC",
     {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"},
     {A, A, A, A},
     4.5,
     1.6,
     28.6,
     7.1},
    {"356", "Real", {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3"}},
    {"033",
     "Santander",
     {"imgNomeBancoEntregaSantander", "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3"}},
    {"341",
     "Itaú",
     {"imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3"},
     {N, N, N, N}},
    {"748",
     "Sicredi",
     {"imgNomeBancoEntregaSicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3"},
     {S, N, S, S}},
    {"756",
     "Sicoob",
     {"imgNomeBancoEntregaSicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3"}},
    {"246", "ABC", {"imgNomeBancoEntregaABC", "imgNomeBancoABC", "imgNomeBancoABC2", "imgNomeBancoABC3"}},
    {"212",
     "Original",
     {"imgNomeBancoEntregaOriginal", "imgNomeBancoOriginal", "imgNomeBancoOriginal2", "imgNomeBancoOriginal3"}},
    {"653",
     "Voiter",
     {"imgNomeBancoEntregaVoiter", "imgNomeBancoVoiter", "imgNomeBancoVoiter2", "imgNomeBancoVoiter3"},
     {S, S, S, S},
     0.5,
     0.5,
     25.4,
     7.9},
    {"643", "Pine", {"imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3"}},
    {"329", "QI", {"imgNomeBancoEntregaQI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3"}},
    {"604",
     "Industrial",
     {"imgNomeBancoEntregaIndustrial", "imgNomeBancoIndustrial", "imgNomeBancoIndustrial2", "imgNomeBancoIndustrial3"}},
    {"457", "UY3", {"imgNomeBancoEntregaUY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33"}},
    {"094",
     "Finaxis",
     {"imgNomeBancoEntregaFinaxis", "imgNomeBancoFinaxis", "imgNomeBancoFinaxis2", "imgNomeBancoFinaxis3"}},
    {"274", "BMP", {"imgNomeBancoEntregaBMP", "imgNomeBancoBMP", "imgNomeBancoBMP2", "imgNomeBancoBMP3"}},
    {"707", "Daycoval", {"", "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3"}},
    {"224", "Fibra", {"", "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3"}},
};

// The four sections, the logo boxes and the bank-name keys are all indexed by SecaoBoleto, so
// their order must stay delivery receipt, payer's receipt, registration slip, compensation slip.
// The registration slip moves the inherited rows by -1.1 mm: txtLocalPagamento goes from 12.4 to
// 11.3. Its own differences are placed after that move and keep their written positions, so
// linhaH095 stands at 7.9 and not at 6.8. The last row of data names the element after which a
// section's logos are created.
constexpr Modelo kModelo = {
    {{
        {"QRBandComprovanteEntrega", BandKind::Title, 49.5, "Entrega", kEntrega},
        {"QRSubDetail1", BandKind::Detail, 97.1, "", kCompensacao, 0, kReciboDiferencas, kReciboRemove},
        {"QRFichaRegistro", BandKind::Detail, 89.7, "2", kCompensacao, -1.1, kFichaDiferencas, kFichaRemove,
         kFichaNomes},
        {"bandDetalhe", BandKind::Summary, 100.0, "3", kCompensacao},
    }},
    kLogos,
    {{{0.8, 0.8, 36.0, 8.5}, {0.5, 0.5, 35.0, 8.5}, {0.3, 0.0, 35.0, 7.9}, {0.3, 0.8, 35.0, 8.5}}},
    {"txtNomeBanco", "txtNomeBanco", "txtNomeBanco", "txtNomeBanco"},
};

} // namespace

// Static and not virtual: TBoleto::Modelo() gives the standard model even when the object is a
// variant, whose class has a Modelo of its own that hides this one. Code that needs the model an
// object was built from has to go through m_modelo, as NomeDe does.
const Modelo &TBoleto::Modelo() { return kModelo; }

// The result holds views of the constant tables, not copies, so it is cheap to return and stays
// valid for the whole run. The delivery receipt's rows are not among them; a variant takes that
// section from Modelo().secoes[Entrega].
TBoleto::Tabelas TBoleto::Padrao() {
    // The order must follow the fields of Tabelas. The first three are views of the same type, and
    // so are the two removal lists, so swapping two of them would still compile and would put one
    // section's changes on another.
    return {kCompensacao, kReciboDiferencas, kFichaDiferencas, kReciboRemove, kFichaRemove, kFichaNomes, kLogos};
}

// Delegates the whole build to the constructor below and then adds the bar-code event. That
// constructor leaves the event unset, so each variant decides for itself: TBoleto104 sets the same
// handler, TBoletoSemRegistro sets none.
TBoleto::TBoleto() : TBoleto(kModelo) {
    // bandDetalhe is valid here because the delegated constructor has already run. The handler
    // captures this, so it stays tied to this very object.
    bandDetalhe->BeforePrint = [this](report::Band &band, bool &print) { bandDetalheBeforePrint(band, print); };
}

// Keeps the address of the model, not a copy, and NomeDe reads it for as long as the report lives.
// The model must therefore outlive the report; the ones passed in here are constants or
// function-level statics. A temporary would leave m_modelo dangling.
TBoleto::TBoleto(const layout::Modelo &modelo) : m_modelo(&modelo) {
    Page.Units = report::Unit::Millimetres;
    Page.PaperSize = report::Paper::A4;
    Page.Orientation = report::Orientation::Portrait;
    Page.TopMargin = 5;
    // Side margins of 10 mm leave 190 mm of A4's 210 mm width, just enough for the horizontal
    // rules of 189.7 mm. Wider margins would call for narrower tables.
    Page.LeftMargin = 10;
    Page.RightMargin = 10;
    Page.BottomMargin = 0;
    // No data set drives the slip: its texts are written straight into the elements. It therefore
    // has no records to count, which is why printing while empty is switched on as well.
    DataSet = nullptr;
    PrintIfEmpty = true;
    Copies = 1;
    Font = QFont(rtl::OwnedText(QLatin1StringView("Arial")));
    // This is the report's own font. The captions, fields and memos built from the tables get
    // theirs from the size in their row, so changing this value does not resize them.
    Font.setPointSizeF(10);
    // The preview opens on the whole page and offers saving it as PDF.
    PreviewZoom = Zoom::WholePage;
    PreviewSavesPdf = true;
    // Creates the bands and their elements inside this report. The model comes in as a parameter
    // because a base constructor runs before the variant's own part exists and could not ask the
    // variant for it through a virtual call.
    Construido c = construir(*this, modelo);
    // The four members are plain pointers to the bands that addBand returned, indexed by section.
    // They are null until this point, so Secao and Texto cannot be used before it.
    QRBandComprovanteEntrega = c.bandas[Entrega];
    QRSubDetail1 = c.bandas[Recibo];
    QRFichaRegistro = c.bandas[Ficha];
    bandDetalhe = c.bandas[Compensacao];
    // Each slot holds pointers to an image and its text substitute, so moving the list leaves the
    // elements where they are and the pointers good.
    Logos = std::move(c.logos);
}

// Maps a section to its band by name instead of by index, so it follows the public members: if one
// of them is pointed at another band, Secao and Texto follow it.
report::Band *TBoleto::Secao(SecaoBoleto secao) const {
    switch (secao) {
    case Entrega: return QRBandComprovanteEntrega;
    case Recibo: return QRSubDetail1;
    case Ficha: return QRFichaRegistro;
    case Compensacao: return bandDetalhe;
    }
    // Reached just by a value outside the four sections, such as one cast from a number.
    return nullptr;
}

// Builds the name by the same rule construir used to create the element, so the two cannot drift
// apart. In the standard model "txtNomeCedente" becomes "txtNomeCedente2" for Ficha,
// "txtNomeCedente3" for Compensacao and stays as it is for Recibo. It does not check that the
// element exists, and secao must be one of the four, as it indexes the model.
QString TBoleto::NomeDe(SecaoBoleto secao, std::string_view chave) const {
    return nomeElemento(m_modelo->secoes[size_t(secao)], chave);
}

// Null also when the name belongs to an element that is not a text, as with "imgCodigoBarras" on
// the compensation slip. The band is used without a check, so secao must be one of the four
// sections. Callers have to test the result, since variants remove rows.
report::TextElement *TBoleto::Texto(SecaoBoleto secao, std::string_view chave) const {
    return dynamic_cast<report::TextElement *>(Secao(secao)->find(NomeDe(secao, chave)));
}

// Copies Barras into the image when the band is about to print, so the bars can be set or replaced
// at any time between construction and printing. An empty Barras replaces an earlier picture too.
// The band is printed either way.
void TBoleto::bandDetalheBeforePrint(report::Band &, bool &PrintBand) {
    // The key "imgCodigoBarras" with the compensation slip's suffix "3". A template without that
    // image is passed over.
    if (auto *barras = find<report::Image>(QStringLiteral("imgCodigoBarras3"))) barras->Picture = Barras;
    PrintBand = true;
}

} // namespace kf::boleto
