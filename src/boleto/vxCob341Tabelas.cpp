// The CNAB 400 remittance records of banks 341 and 653: the header from the batch and its first title,
// a detail per title and the trailer.

#include "boleto/vxCob341Tabelas.h"

// this subsystem
#include "boleto/vxCob341Codigos.h"
#include "boleto/vxCobArquivo.h"

namespace kf::boleto::banco::itau {

namespace {

using enum layout::Tipo;
using enum layout::Regra;

// Lays out the three 400-column remittance records as constant tables. A row gives a field's name,
// its first column, a width or a fixed text and, where the value varies, the expression that reads
// it from the context c: the title, the batch, the mapped command or the record's number. Account
// data comes through contaDe from the title's Cedente, also in the header. Rows run in column
// order without gaps or overlaps, so changing one width means moving the rows after it.
const TvxContaBancaria &contaDe(const ContextoCobranca &c) { return c.titulo.Cedente.ContaBancaria; }

// Fixed texts set their own width: the service literal needs its seven trailing blanks to reach
// column 26, just before the agency at 27. The number is the constant 000001 because the header is
// the first record.
constexpr CampoCobranca kCamposHeader[] = {
    K("TipoRegistro", 1, "0"),
    K("CodigoRemessa", 2, "1"),
    K("LiteralRemessa", 3, "REMESSA"),
    K("CodigoServico", 10, "01"),
    K("LiteralServico", 12, "COBRANCA       "),
    NF("Agencia", 27, 4, "CodigoAgencia", KF_FONTE(contaDe(c).CodigoAgencia)),
    Zerados("Zeros", 31, 2),
    NF("Conta", 33, 5, "NumeroConta", KF_FONTE(contaDe(c).NumeroConta)),
    AF("Dac", 38, 1, "DigitoConta's first character", KF_FONTE(contaDe(c).DigitoConta.left(1))),
    B("Brancos1", 39, 8),
    AF("NomeEmpresa", 47, 30, "Cedente.Nome", KF_FONTE(c.titulo.Cedente.Nome)),
    NF("CodigoBanco", 77, 3, "Banco.Codigo", KF_FONTE(contaDe(c).Banco.Codigo())),
    AF("NomeBanco", 80, 15, "Banco.Nome", KF_FONTE(contaDe(c).Banco.Nome())),
    CN("DataGeracao", 95, 6, "DataArquivo as ddmmyy", KF_FONTE(DataDDMMAA(c.cobranca.DataArquivo))),
    B("Brancos2", 101, 294),
    K("NumeroSequencial", 395, "000001"),
};

// Only adSim gives A; every other value of AceiteDocumento falls to N, so the column is never
// blank.
QString aceite(const TvxTitulo &t) { return t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"); }

// One record per title. Numbering starts at 2 because the header holds 1, so the title at index 0
// gets 2. Amounts go in as cents: 1234.56 is the number 123456 in 13 columns. A DataDesconto of 0
// means no date and must become 000000 before the date formatter sees it. These columns do not
// hold for the return detail, which has its own table: the due date is at 121 here and at 147
// there.
constexpr CampoCobranca kCamposDetalhe[] = {
    K("TipoRegistro", 1, "1"),
    CN("CodigoInscricao", 2, 2, "Cedente.TipoInscricao",
       KF_FONTE(*CodigoDe(kTipoInscricao400, c.titulo.Cedente.TipoInscricao))),
    NF("NumeroInscricao", 4, 14, "Cedente.NumeroCPFCGC", KF_FONTE(c.titulo.Cedente.NumeroCPFCGC)),
    NF("Agencia", 18, 4, "CodigoAgencia", KF_FONTE(contaDe(c).CodigoAgencia)),
    Zerados("Zeros1", 22, 2),
    NF("Conta", 24, 5, "NumeroConta", KF_FONTE(contaDe(c).NumeroConta)),
    AF("Dac", 29, 1, "DigitoConta's first character", KF_FONTE(contaDe(c).DigitoConta.left(1))),
    B("Brancos1", 30, 8),
    AF("UsoEmpresa", 38, 25, "SeuNumero", KF_FONTE(c.titulo.SeuNumero)),
    NF("NossoNumero", 63, 8, "NossoNumero", KF_FONTE(c.titulo.NossoNumero)),
    Zerados("QuantidadeMoeda", 71, 13),
    NF("NumeroCarteira", 84, 3, "Carteira", KF_FONTE(c.titulo.Carteira)),
    B("UsoBanco", 87, 21),
    K("Carteira", 108, "I"),
    CN("CodigoOcorrencia", 109, 2, "TipoOcorrencia, as the writer mapped it", KF_FONTE(c.comando)),
    AF("NumeroDocumento", 111, 10, "NumeroDocumento", KF_FONTE(c.titulo.NumeroDocumento)),
    CN("Vencimento", 121, 6, "DataVencimento as ddmmyy", KF_FONTE(DataDDMMAA(c.titulo.DataVencimento))),
    NF("ValorTitulo", 127, 13, "ValorDocumento in cents", KF_FONTE(Centavos(c.titulo.ValorDocumento))),
    NF("CodigoBanco", 140, 3, "Banco.Codigo", KF_FONTE(contaDe(c).Banco.Codigo())),
    Zerados("AgenciaCobradora", 143, 5),
    CN("Especie", 148, 2, "EspecieDocumento", KF_FONTE(*CodigoDe(kEspecie, c.titulo.EspecieDocumento))),
    CA("Aceite", 150, 1, "AceiteDocumento: A or N", KF_FONTE(aceite(c.titulo))),
    CN("DataEmissao", 151, 6, "DataDocumento as ddmmyy", KF_FONTE(DataDDMMAA(c.titulo.DataDocumento))),
    B("Instrucoes", 157, 4),
    NF("JurosDiaAtraso", 161, 13, "ValorMoraJuros in cents", KF_FONTE(Centavos(c.titulo.ValorMoraJuros))),
    CN("DescontoAte", 174, 6, "DataDesconto as ddmmyy, or 000000 when it is 0",
       KF_FONTE(c.titulo.DataDesconto == 0 ? QStringLiteral("000000") : DataDDMMAA(c.titulo.DataDesconto))),
    NF("ValorDesconto", 180, 13, "ValorDesconto in cents", KF_FONTE(Centavos(c.titulo.ValorDesconto))),
    NF("ValorIOF", 193, 13, "ValorIOF in cents", KF_FONTE(Centavos(c.titulo.ValorIOF))),
    NF("ValorAbatimento", 206, 13, "ValorAbatimento in cents", KF_FONTE(Centavos(c.titulo.ValorAbatimento))),
    CN("CodigoInscricaoSacado", 219, 2, "Sacado.TipoInscricao",
       KF_FONTE(*CodigoDe(kTipoInscricao400, c.titulo.Sacado.TipoInscricao))),
    NF("NumeroInscricaoSacado", 221, 14, "Sacado.NumeroCPFCGC", KF_FONTE(c.titulo.Sacado.NumeroCPFCGC)),
    AF("NomeSacado", 235, 30, "Sacado.Nome", KF_FONTE(c.titulo.Sacado.Nome)),
    B("Brancos2", 265, 10),
    AF("Logradouro", 275, 40, "Rua Numero Complemento", KF_FONTE(EnderecoSacado(c.titulo.Sacado.Endereco))),
    AF("Bairro", 315, 12, "Bairro", KF_FONTE(c.titulo.Sacado.Endereco.Bairro)),
    CN("Cep", 327, 8, "the CEP's digits, zero-filled on the right", KF_FONTE(CepSacado(c.titulo))),
    AF("Cidade", 335, 15, "Cidade", KF_FONTE(c.titulo.Sacado.Endereco.Cidade)),
    CA("Estado", 350, 2, "Estado right-aligned, blank-filled",
       KF_FONTE(Formatar(c.titulo.Sacado.Endereco.Estado, 2, false, QLatin1Char(' ')))),
    B("Brancos3", 352, 43),
    NF("NumeroSequencial", 395, 6, "the title's index plus 2", KF_FONTE(QString::number(c.numero))),
};

// With three titles the details are numbered 2, 3 and 4 and the trailer 5, which is 3 plus 2: one
// for the header and one for the trailer itself.
constexpr CampoCobranca kCamposTrailer[] = {
    K("TipoRegistro", 1, "9"),
    B("Brancos", 2, 393),
    NF("NumeroSequencial", 395, 6, "the number of titles plus 2", KF_FONTE(QString::number(c.numero))),
};

} // namespace

// The extern declarations in the included header give these const objects external linkage;
// without them each would be local to this file and its users would not link.
const RegistroCobranca kHeaderRemessa{"Itaú CNAB 400 header de remessa", 400, kCamposHeader};
const RegistroCobranca kDetalheRemessa{"Itaú CNAB 400 detalhe de remessa", 400, kCamposDetalhe};
// The text names no bank because files of 104 end with this record too; a column changed here
// changes there as well.
const RegistroCobranca kTrailerRemessa{"CNAB 400 trailer de remessa", 400, kCamposTrailer};

} // namespace kf::boleto::banco::itau
