// Bank 104's remittance records in the bank's current (SIGCB) layout: CNAB 240 (file header, batch
// header, segments P and Q per title, batch trailer, file trailer) and CNAB 400 (header and a detail per
// title). The beneficiary is its 6-digit code, or the 7 digits of a newer account in the records' own
// form for them, and the nosso número its 17 digits, modality first: the numbers the bar code carries.

#include "boleto/vxCob104Tabelas.h"

// platform
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"

// this subsystem
#include "boleto/vxCob104Codigos.h"
#include "boleto/vxCobArquivo.h"

#include <algorithm>

namespace kf::boleto::banco::caixa {

namespace {

using enum layout::Tipo;
using enum layout::Regra;

// The reference points into the title held by the context, so nothing is copied and it must not be
// kept beyond that title. Each beneficiary field in the tables below reads through it, including
// those of the file and batch headers. Even a header therefore needs a context whose titulo is
// filled in.
const TvxCedente &cedenteDe(const ContextoCobranca &c) { return c.titulo.Cedente; }
// The agency, its digit and the bank's code come from the beneficiary's own account. The payer's
// account plays no part in these records.
const TvxContaBancaria &contaDe(const ContextoCobranca &c) { return c.titulo.Cedente.ContaBancaria; }

// The 13 characters of the literal fit the 20 columns of ReservadoEmpresa (192-211) in the CNAB
// 240 file header, the one field that uses this. Any other kind of movement yields an empty text.
QString teste(const TvxCobranca &c) {
    return c.TipoMovimento == tmRemessaTeste ? QStringLiteral("REMESSA-TESTE") : QString();
}

// The second number of a row is its first column, counted from 1, and where a third is given it is
// the width. Rows must meet without gap or overlap: NomeEmpresa starts at 73 with 30 columns, so
// NomeBanco starts at 103, and Brancos4 at 212 with 29 ends at 240. The trailing blanks of the
// bank's name count, as they bring it to 30 characters. CodigoDe is dereferenced without a test
// because the table has "3" to fall back on. In the time format nn stands for minutes, and date
// and time both come from DataArquivo, so a value without a time of day writes 000000.
constexpr CampoCobranca kCamposHeaderArquivo[] = {
    K("CodigoBanco", 1, "104"),
    K("LoteServico", 4, "0000"),
    K("TipoRegistro", 8, "0"),
    B("Brancos1", 9, 9),
    CN("TipoInscricao", 18, 1, "Cedente.TipoInscricao: 1, 2, else 3",
       KF_FONTE(*CodigoDe(kTipoInscricaoCedente, cedenteDe(c).TipoInscricao))),
    NF("NumeroInscricao", 19, 14, "Cedente.NumeroCPFCGC", KF_FONTE(cedenteDe(c).NumeroCPFCGC)),
    Zerados("UsoCaixa1", 33, 20),
    NF("Agencia", 53, 5, "CodigoAgencia", KF_FONTE(contaDe(c).CodigoAgencia)),
    NF("DigitoAgencia", 58, 1, "DigitoAgencia", KF_FONTE(contaDe(c).DigitoAgencia)),
    NF("CodigoBeneficiario", 59, 6, "Cedente.CodigoCedente", KF_FONTE(cedenteDe(c).CodigoCedente)),
    Zerados("UsoCaixa2", 65, 7),
    Zerados("UsoCaixa3", 72, 1),
    AF("NomeEmpresa", 73, 30, "Cedente.Nome", KF_FONTE(cedenteDe(c).Nome)),
    K("NomeBanco", 103, "CAIXA ECONOMICA FEDERAL       "),
    B("Brancos3", 133, 10),
    K("CodigoRemessaRetorno", 143, "1"),
    CN("DataGeracao", 144, 8, "DataArquivo as ddmmyyyy", KF_FONTE(DataDDMMAAAA(c.cobranca.DataArquivo))),
    CN("HoraGeracao", 152, 6, "DataArquivo as hhmmss",
       KF_FONTE(kf::rtl::FormatDateTime(QStringLiteral("hhnnss"), c.cobranca.DataArquivo))),
    NF("NumeroSequencialArquivo", 158, 6, "NumeroArquivo", KF_FONTE(QString::number(c.cobranca.NumeroArquivo))),
    K("VersaoLayout", 164, "101"),
    Zerados("Densidade", 167, 5),
    B("ReservadoBanco", 172, 20),
    AF("ReservadoEmpresa", 192, 20, "REMESSA-TESTE for a test remittance", KF_FONTE(teste(c.cobranca))),
    B("Brancos4", 212, 29),
};

// The batch number is the constant 0001, which segments P and Q and the batch trailer repeat, so
// the four must change together. The beneficiary code goes out twice, at 34 as CodigoBeneficiario
// and at 60 as CodigoConvenio, from the same CodigoCedente. NumeroArquivo is the number the file
// header also writes, here in 8 columns instead of 6, and NumeroInscricao has 15 columns here
// against 14 there.
constexpr CampoCobranca kCamposHeaderLote[] = {
    K("CodigoBanco", 1, "104"),
    K("LoteServico", 4, "0001"),
    K("TipoRegistro", 8, "1"),
    K("TipoOperacao", 9, "R"),
    K("TipoServico", 10, "01"),
    Zerados("Reservado", 12, 2),
    K("VersaoLayoutLote", 14, "060"),
    B("Brancos1", 17, 1),
    CN("TipoInscricao", 18, 1, "Cedente.TipoInscricao: 1, 2, else 3",
       KF_FONTE(*CodigoDe(kTipoInscricaoCedente, cedenteDe(c).TipoInscricao))),
    NF("NumeroInscricao", 19, 15, "Cedente.NumeroCPFCGC", KF_FONTE(cedenteDe(c).NumeroCPFCGC)),
    NF("CodigoBeneficiario", 34, 6, "Cedente.CodigoCedente", KF_FONTE(cedenteDe(c).CodigoCedente)),
    Zerados("UsoCaixa1", 40, 14),
    NF("Agencia", 54, 5, "CodigoAgencia", KF_FONTE(contaDe(c).CodigoAgencia)),
    NF("DigitoAgencia", 59, 1, "DigitoAgencia", KF_FONTE(contaDe(c).DigitoAgencia)),
    NF("CodigoConvenio", 60, 6, "Cedente.CodigoCedente", KF_FONTE(cedenteDe(c).CodigoCedente)),
    Zerados("ModeloPersonalizado", 66, 7),
    Zerados("UsoCaixa2", 73, 1),
    AF("NomeEmpresa", 74, 30, "Cedente.Nome", KF_FONTE(cedenteDe(c).Nome)),
    B("Mensagem1", 104, 40),
    B("Mensagem2", 144, 40),
    NF("NumeroRemessaRetorno", 184, 8, "NumeroArquivo", KF_FONTE(QString::number(c.cobranca.NumeroArquivo))),
    CN("DataGravacao", 192, 8, "DataArquivo as ddmmyyyy", KF_FONTE(DataDDMMAAAA(c.cobranca.DataArquivo))),
    Zerados("DataCredito", 200, 8),
    B("Brancos3", 208, 33),
};

// Anything other than adSim counts as not accepted. Segment P is the user of this; the CNAB 400
// detail writes a constant N.
QString aceite(const TvxTitulo &t) { return t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N"); }

// A set date as ddmmyyyy when the field applies, else zeros.
QString dataOuZeros(bool aplica, TDateTime data) {
    // Both conditions matter: a discount with no date set still gives eight zeros, and so does a
    // date left over on a title without a discount. The result has 8 characters either way,
    // matching the width of the fields that use it.
    return aplica && data != 0 ? DataDDMMAAAA(data) : QStringLiteral("00000000");
}

// A default Currency is zero, so a zero or negative amount means no interest. Segment P derives
// both the interest code and the interest date from this test, which keeps the two in agreement.
bool juros(const TvxTitulo &t) { return t.ValorMoraJuros > Currency(); }
// The same test as for interest. It decides the discount code and date of segment P and the
// discount date of the CNAB 400 detail.
bool desconto(const TvxTitulo &t) { return t.ValorDesconto > Currency(); }

// Days from the due date to a date that is set (not 0), else 0.
qint64 diasApos(TDateTime data, TDateTime vencimento) {
    // Without this exit an unset date would be subtracted as day 0 and give a large negative
    // number instead of "no date".
    if (data == 0) return 0;
    // Truncating both sides drops the time of day, so whole calendar days are counted: 45015.75
    // against a due date of 45010.0 gives 5. A date before the due date gives a negative number,
    // which prazo turns into 0 and the tests for "> 0" treat as none.
    return kf::rtl::Trunc(data) - kf::rtl::Trunc(vencimento);
}
// An unset DataProtesto, one on the due date and one before it all end up as "no protest", because
// callers look for more than 0 days.
qint64 diasProtesto(const TvxTitulo &t) { return diasApos(t.DataProtesto, t.DataVencimento); }
// Follows the same rule as the protest: a write-off needs a date at least one day after the due
// date to count.
qint64 diasBaixa(const TvxTitulo &t) { return diasApos(t.DataBaixa, t.DataVencimento); }
// A number of days the field writes, 0 when there are none.
QString prazo(qint64 dias) { return QString::number(std::max<qint64>(dias, 0)); }
// The one test for a protest. The protest code of segment P, codigoBaixa and the CNAB 400
// instruction all go through it, so a change here moves them together.
bool protesta(const TvxTitulo &t) { return diasProtesto(t) > 0; }
// "2" (no write-off) is accepted only beside a protest; a title neither protested nor written off on a
// date is written off ("1") without days of its own.
QString codigoBaixa(const TvxTitulo &t) {
    // With 30 days to write off the answer is "1" whether or not there is a protest. With a
    // protest after 5 days and no write-off date it is "2". With neither it is "1", and PrazoBaixa
    // beside it is written from 0 days.
    return diasBaixa(t) > 0 || !protesta(t) ? QStringLiteral("1") : QStringLiteral("2");
}

// The CNAB 400 detail's one instruction: protest when the title is protested, else return it when it
// is written off on a date, else none. The days of both are written beside it.
QString instrucao400(const TvxTitulo &t) {
    // Protest is tested first, so it wins when both dates are set. With protest after 5 days and
    // write-off after 30 the instruction is 01, while the detail still carries 30 in
    // PrazoDevolucao and 05 in PrazoProtesto.
    if (protesta(t)) return QStringLiteral("01");
    // Reached only by a title without a protest. A write-off date on or before the due date does
    // not count and falls through to 00.
    if (diasBaixa(t) > 0) return QStringLiteral("02");
    return QStringLiteral("00");
}
// Two digits of days; more would be cut to another number of days, so they are refused.
QString prazo400(const TvxTitulo &t, qint64 dias, const QString &qual) {
    // prazo raises negative counts to 0 before the length is measured. Otherwise a count of -5
    // would be two characters long and pass the check below.
    const QString texto = prazo(dias);
    // 99 days pass and 100 days throw. The exception rises while the detail's field is being
    // computed, and its text names the kind of term, the days and the title's nosso número so the
    // user can find the title.
    if (texto.size() > 2)
        throw kf::rtl::Exception(Fmt(QStringLiteral("O prazo de %s de %s dias do título (Nosso Número: %s) não "
                                                    "cabe nas 2 posições do arquivo CNAB 400"),
                                     {qual, texto, t.NossoNumero}));
    // 5 days become 05, and no days become 00, giving exactly the two columns of the field.
    return texto.rightJustified(2, u'0');
}

// Codes and their companion values are derived from the same helpers so that they agree. A title
// due on day 45010 with protest on 45015 and no write-off date gets CodigoProtesto 1 with 5 days,
// then CodigoBaixa 2 with 0 days. Without either date it gets 3 with 0 days, then 1 with 0 days. A
// title without interest gets CodigoJuros 3 and a zero date. c.numero is 1 for the first title, 3
// for the second, leaving the even numbers to segment Q. SeuNumero is written twice, in 11 columns
// at 63 and in 25 at 196.
constexpr CampoCobranca kCamposSegmentoP[] = {
    K("CodigoBanco", 1, "104"),
    K("LoteServico", 4, "0001"),
    K("TipoRegistro", 8, "3"),
    NF("NumeroRegistro", 9, 5, "2 i + 1", KF_FONTE(QString::number(c.numero))),
    K("Segmento", 14, "P"),
    B("Brancos1", 15, 1),
    CN("CodigoMovimento", 16, 2, "TipoOcorrencia, as the writer mapped it", KF_FONTE(c.comando)),
    NF("Agencia", 18, 5, "CodigoAgencia", KF_FONTE(contaDe(c).CodigoAgencia)),
    NF("DigitoAgencia", 23, 1, "DigitoAgencia", KF_FONTE(contaDe(c).DigitoAgencia)),
    NF("CodigoBeneficiario", 24, 6, "Cedente.CodigoCedente", KF_FONTE(cedenteDe(c).CodigoCedente)),
    Zerados("UsoCaixa1", 30, 8),
    Zerados("UsoCaixa2", 38, 2),
    Zerados("UsoCaixa3", 40, 1),
    NF("NossoNumero", 41, 17, "NossoNumero: modality and 15 digits, checked by the writer",
       KF_FONTE(c.titulo.NossoNumero)),
    K("CodigoCarteira", 58, "1"),
    K("FormaCadastramento", 59, "1"),
    K("TipoDocumento", 60, "2"),
    CN("EmissaoBoleto", 61, 2, "EmissaoBoleto", KF_FONTE(*CodigoDe(kEmissao, c.titulo.EmissaoBoleto))),
    NF("NumeroDocumento", 63, 11, "SeuNumero", KF_FONTE(c.titulo.SeuNumero)),
    B("Brancos3", 74, 4),
    CN("Vencimento", 78, 8, "DataVencimento as ddmmyyyy", KF_FONTE(DataDDMMAAAA(c.titulo.DataVencimento))),
    NF("ValorTitulo", 86, 15, "ValorDocumento in cents", KF_FONTE(Centavos(c.titulo.ValorDocumento))),
    Zerados("AgenciaCobradora", 101, 5),
    Zerados("DigitoAgenciaCobradora", 106, 1),
    CN("Especie", 107, 2, "EspecieDocumento", KF_FONTE(*CodigoDe(kEspecie, c.titulo.EspecieDocumento))),
    CA("Aceite", 109, 1, "AceiteDocumento: A or N", KF_FONTE(aceite(c.titulo))),
    CN("DataEmissao", 110, 8, "DataDocumento as ddmmyyyy", KF_FONTE(DataDDMMAAAA(c.titulo.DataDocumento))),
    CN("CodigoJuros", 118, 1, "1 with interest (an amount a day), else 3 (none)",
       KF_FONTE(juros(c.titulo) ? QStringLiteral("1") : QStringLiteral("3"))),
    CN("DataJuros", 119, 8, "DataMoraJuros as ddmmyyyy with interest, else zeros",
       KF_FONTE(dataOuZeros(juros(c.titulo), c.titulo.DataMoraJuros))),
    NF("JurosMora", 127, 15, "ValorMoraJuros in cents", KF_FONTE(Centavos(c.titulo.ValorMoraJuros))),
    CN("CodigoDesconto", 142, 1, "1 with a discount, else 0",
       KF_FONTE(desconto(c.titulo) ? QStringLiteral("1") : QStringLiteral("0"))),
    CN("DataDesconto", 143, 8, "DataDesconto as ddmmyyyy with a discount, else zeros",
       KF_FONTE(dataOuZeros(desconto(c.titulo), c.titulo.DataDesconto))),
    NF("ValorDesconto", 151, 15, "ValorDesconto in cents", KF_FONTE(Centavos(c.titulo.ValorDesconto))),
    NF("ValorIOF", 166, 15, "ValorIOF in cents", KF_FONTE(Centavos(c.titulo.ValorIOF))),
    NF("ValorAbatimento", 181, 15, "ValorAbatimento in cents", KF_FONTE(Centavos(c.titulo.ValorAbatimento))),
    AF("UsoEmpresa", 196, 25, "SeuNumero", KF_FONTE(c.titulo.SeuNumero)),
    CN("CodigoProtesto", 221, 1, "1 with days to protest, else 3",
       KF_FONTE(protesta(c.titulo) ? QStringLiteral("1") : QStringLiteral("3"))),
    NF("PrazoProtesto", 222, 2, "days from the due date to DataProtesto", KF_FONTE(prazo(diasProtesto(c.titulo)))),
    CN("CodigoBaixa", 224, 1, "1 with days to write off or without a protest, else 2", KF_FONTE(codigoBaixa(c.titulo))),
    NF("PrazoBaixa", 225, 3, "days from the due date to DataBaixa", KF_FONTE(prazo(diasBaixa(c.titulo)))),
    K("CodigoMoeda", 228, "09"),
    Zerados("UsoCaixa4", 230, 10),
    B("Brancos4", 240, 1),
};

// The payer's address, shared by segment Q and the CNAB 400 detail. Like the beneficiary's, it is
// a reference into the context's title.
const TvxEndereco &enderecoDe(const ContextoCobranca &c) { return c.titulo.Sacado.Endereco; }

// Completes the segment P of the same title: it takes the next record number (2 after 1, 4 after
// 3) and writes its movement from c.comando as P does. A payer whose tax id kind has no row gets
// 9, where the beneficiary's table gives 3. No guarantor is written: its kind is 0, its number
// zeros and its name blank.
constexpr CampoCobranca kCamposSegmentoQ[] = {
    K("CodigoBanco", 1, "104"),
    K("LoteServico", 4, "0001"),
    K("TipoRegistro", 8, "3"),
    NF("NumeroRegistro", 9, 5, "2 i + 2", KF_FONTE(QString::number(c.numero))),
    K("Segmento", 14, "Q"),
    B("Brancos1", 15, 1),
    CN("CodigoMovimento", 16, 2, "TipoOcorrencia, as the writer mapped it", KF_FONTE(c.comando)),
    CN("TipoInscricao", 18, 1, "Sacado.TipoInscricao: 1, 2, else 9",
       KF_FONTE(*CodigoDe(kTipoInscricaoSacado, c.titulo.Sacado.TipoInscricao))),
    NF("NumeroInscricao", 19, 15, "Sacado.NumeroCPFCGC", KF_FONTE(c.titulo.Sacado.NumeroCPFCGC)),
    AF("Nome", 34, 40, "Sacado.Nome", KF_FONTE(c.titulo.Sacado.Nome)),
    AF("Endereco", 74, 40, "Rua Numero Complemento", KF_FONTE(EnderecoSacado(enderecoDe(c)))),
    AF("Bairro", 114, 15, "Bairro", KF_FONTE(enderecoDe(c).Bairro)),
    CN("Cep", 129, 8, "the CEP's digits, zero-filled on the right", KF_FONTE(CepSacado(c.titulo))),
    AF("Cidade", 137, 15, "Cidade", KF_FONTE(enderecoDe(c).Cidade)),
    CA("UF", 152, 2, "Estado right-aligned, blank-filled",
       KF_FONTE(Formatar(enderecoDe(c).Estado, 2, false, QLatin1Char(' ')))),
    K("TipoInscricaoAvalista", 154, "0"),
    Zerados("NumeroInscricaoAvalista", 155, 15),
    B("NomeAvalista", 170, 40),
    Zerados("BancoCorrespondente", 210, 3),
    B("NossoNumeroCorrespondente", 213, 20),
    B("Brancos2", 233, 8),
};

// The count covers the batch header, both segments of each title and this trailer itself, so 3
// titles give 2 + 6 = 8. The caller supplies it in c.numero. The quantities and amounts of titles
// are written as zeros, not added up.
constexpr CampoCobranca kCamposTrailerLote[] = {
    K("CodigoBanco", 1, "104"),
    K("LoteServico", 4, "0001"),
    K("TipoRegistro", 8, "5"),
    B("Brancos1", 9, 9),
    NF("QuantidadeRegistros", 18, 6, "2 + 2 per title", KF_FONTE(QString::number(c.numero))),
    Zerados("QuantidadeTitulosSimples", 24, 6),
    Zerados("ValorTitulosSimples", 30, 17),
    B("Brancos2", 47, 23),
    Zerados("QuantidadeTitulosDescontados", 70, 6),
    Zerados("ValorTitulosDescontados", 76, 17),
    B("Brancos3", 93, 148),
};

// The count here is over the whole file, two more than the batch trailer's for the two file
// records: 3 titles give 4 + 6 = 10. The number of batches is the constant 000001, so a second
// batch would need this row, the count and the fixed 0001 of the batch records changed together.
constexpr CampoCobranca kCamposTrailerArquivo[] = {
    K("CodigoBanco", 1, "104"),
    K("LoteServico", 4, "9999"),
    K("TipoRegistro", 8, "9"),
    B("Brancos1", 9, 9),
    K("QuantidadeLotes", 18, "000001"),
    NF("QuantidadeRegistros", 24, 6, "4 + 2 per title", KF_FONTE(QString::number(c.numero))),
    B("Brancos2", 30, 211),
};

// The literals fill their fields with their own trailing blanks: "COBRANCA" and 7 blanks take
// 12-26, and the bank's short name takes 80-94, just before the date at 95. The agency has 4
// columns here against 5 in CNAB 240, with no check digit, and NumeroArquivo has 5 against 6 and
// 8. This header is record 1, so the first detail is record 2.
constexpr CampoCobranca kCamposHeader400[] = {
    K("TipoRegistro", 1, "0"),
    K("CodigoRemessa", 2, "1"),
    K("LiteralRemessa", 3, "REMESSA"),
    K("CodigoServico", 10, "01"),
    K("LiteralServico", 12, "COBRANCA       "),
    NF("Agencia", 27, 4, "CodigoAgencia", KF_FONTE(contaDe(c).CodigoAgencia)),
    NF("CodigoBeneficiario", 31, 6, "Cedente.CodigoCedente", KF_FONTE(cedenteDe(c).CodigoCedente)),
    B("Brancos1", 37, 10),
    AF("NomeEmpresa", 47, 30, "Cedente.Nome", KF_FONTE(cedenteDe(c).Nome)),
    NF("CodigoBanco", 77, 3, "Banco.Codigo", KF_FONTE(contaDe(c).Banco.Codigo())),
    K("NomeBanco", 80, "C ECON FEDERAL "),
    CN("DataGeracao", 95, 6, "DataArquivo as ddmmyy", KF_FONTE(DataDDMMAA(c.cobranca.DataArquivo))),
    B("Brancos2", 101, 289),
    NF("NumeroSequencialRemessa", 390, 5, "NumeroArquivo", KF_FONTE(QString::number(c.cobranca.NumeroArquivo))),
    K("NumeroSequencial", 395, "000001"),
};

// CodigoOcorrencia is the constant 01, so neither c.comando nor kMovimento takes part, and the
// document kind and acceptance are constants too. Dates have 6 digits here, which is why
// DataDesconto spells out its own zeros instead of calling dataOuZeros, whose result has 8.
// PrimeiraInstrucao at 157 and the two terms at 390 and 392 rest on the same day counts and must
// stay in step. PrazoDevolucao and PrazoProtesto can throw through prazo400, so producing this
// record can fail on a title that segment P would take.
constexpr CampoCobranca kCamposDetalhe400[] = {
    K("TipoRegistro", 1, "1"),
    CN("CodigoInscricao", 2, 2, "Cedente.TipoInscricao",
       KF_FONTE(*CodigoDe(kTipoInscricao400, cedenteDe(c).TipoInscricao))),
    NF("NumeroInscricao", 4, 14, "Cedente.NumeroCPFCGC", KF_FONTE(cedenteDe(c).NumeroCPFCGC)),
    NF("Agencia", 18, 4, "CodigoAgencia", KF_FONTE(contaDe(c).CodigoAgencia)),
    NF("CodigoBeneficiario", 22, 6, "Cedente.CodigoCedente", KF_FONTE(cedenteDe(c).CodigoCedente)),
    CN("EmissaoDistribuicao", 28, 2, "EmissaoBoleto: who issues, who delivers",
       KF_FONTE(*CodigoDe(kEmissao, c.titulo.EmissaoBoleto))),
    Zerados("TaxaPermanencia", 30, 2),
    AF("UsoEmpresa", 32, 25, "SeuNumero", KF_FONTE(c.titulo.SeuNumero)),
    NF("NossoNumero", 57, 17, "NossoNumero: modality and 15 digits, checked by the writer",
       KF_FONTE(c.titulo.NossoNumero)),
    B("Brancos2", 74, 3),
    AF("Mensagem", 77, 30, "the lines of Instrucoes", KF_FONTE(c.titulo.Instrucoes.join(QStringLiteral("\r\n")))),
    NF("Carteira", 107, 2, "Carteira", KF_FONTE(c.titulo.Carteira)),
    K("CodigoOcorrencia", 109, "01"),
    AF("NumeroDocumento", 111, 10, "SeuNumero", KF_FONTE(c.titulo.SeuNumero)),
    CN("Vencimento", 121, 6, "DataVencimento as ddmmyy", KF_FONTE(DataDDMMAA(c.titulo.DataVencimento))),
    NF("ValorTitulo", 127, 13, "ValorDocumento in cents", KF_FONTE(Centavos(c.titulo.ValorDocumento))),
    NF("CodigoBanco", 140, 3, "Banco.Codigo", KF_FONTE(contaDe(c).Banco.Codigo())),
    Zerados("AgenciaCobradora", 143, 5),
    K("Especie", 148, "09"),
    K("Aceite", 150, "N"),
    CN("DataEmissao", 151, 6, "DataDocumento as ddmmyy", KF_FONTE(DataDDMMAA(c.titulo.DataDocumento))),
    CN("PrimeiraInstrucao", 157, 2, "01 to protest, 02 to return (write off), else 00",
       KF_FONTE(instrucao400(c.titulo))),
    K("SegundaInstrucao", 159, "00"),
    NF("JurosMora", 161, 13, "ValorMoraJuros a day in cents", KF_FONTE(Centavos(c.titulo.ValorMoraJuros))),
    CN("DataDesconto", 174, 6, "DataDesconto as ddmmyy with a discount, else zeros",
       KF_FONTE(desconto(c.titulo) && c.titulo.DataDesconto != 0 ? DataDDMMAA(c.titulo.DataDesconto)
                                                                 : QStringLiteral("000000"))),
    NF("ValorDesconto", 180, 13, "ValorDesconto in cents", KF_FONTE(Centavos(c.titulo.ValorDesconto))),
    NF("ValorIOF", 193, 13, "ValorIOF in cents", KF_FONTE(Centavos(c.titulo.ValorIOF))),
    NF("ValorAbatimento", 206, 13, "ValorAbatimento in cents", KF_FONTE(Centavos(c.titulo.ValorAbatimento))),
    CN("CodigoInscricaoSacado", 219, 2, "Sacado.TipoInscricao",
       KF_FONTE(*CodigoDe(kTipoInscricao400, c.titulo.Sacado.TipoInscricao))),
    NF("NumeroInscricaoSacado", 221, 14, "Sacado.NumeroCPFCGC", KF_FONTE(c.titulo.Sacado.NumeroCPFCGC)),
    AF("NomeSacado", 235, 40, "Sacado.Nome", KF_FONTE(c.titulo.Sacado.Nome)),
    AF("Endereco", 275, 40, "Rua Numero Complemento", KF_FONTE(EnderecoSacado(enderecoDe(c)))),
    AF("Bairro", 315, 12, "Bairro", KF_FONTE(enderecoDe(c).Bairro)),
    CN("Cep", 327, 8, "the CEP's digits, zero-filled on the right", KF_FONTE(CepSacado(c.titulo))),
    AF("Cidade", 335, 15, "Cidade", KF_FONTE(enderecoDe(c).Cidade)),
    CA("UF", 350, 2, "Estado right-aligned, blank-filled",
       KF_FONTE(Formatar(enderecoDe(c).Estado, 2, false, QLatin1Char(' ')))),
    // The title holds no fine: its date and amount are zeros.
    Zerados("DataMulta", 352, 6),
    Zerados("ValorMulta", 358, 10),
    B("SacadorAvalista", 368, 22),
    CN("PrazoDevolucao", 390, 2, "days from the due date to DataBaixa",
       KF_FONTE(prazo400(c.titulo, diasBaixa(c.titulo), QStringLiteral("baixa")))),
    CN("PrazoProtesto", 392, 2, "days from the due date to DataProtesto",
       KF_FONTE(prazo400(c.titulo, diasProtesto(c.titulo), QStringLiteral("protesto")))),
    K("CodigoMoeda", 394, "1"),
    NF("NumeroSequencial", 395, 6, "the title's index plus 2", KF_FONTE(QString::number(c.numero))),
};

// A beneficiary code of 7 digits (Cedente7posicoes), the form the bank gives its newer accounts: each
// code field one column longer, the zeros or blanks after it one shorter; the CNAB 400 detail leaves the
// agency out (18-20 blank) to hold it.
constexpr auto kCamposHeaderArquivo7 = layout::Sobrepoe(
    kCamposHeaderArquivo,
    {
        NF("CodigoBeneficiario", 59, 7, "Cedente.CodigoCedente, 7 digits", KF_FONTE(cedenteDe(c).CodigoCedente)),
        Zerados("UsoCaixa2", 66, 6),
    });
// The code appears twice in this record, so two pairs are replaced. Columns 34-40 and 41-53 cover
// what was 34-39 and 40-53, and 60-66 with 67-72 cover what was 60-65 and 66-72. The agency at 54
// and the name at 74 stay where they are.
constexpr auto kCamposHeaderLote7 = layout::Sobrepoe(
    kCamposHeaderLote,
    {
        NF("CodigoBeneficiario", 34, 7, "Cedente.CodigoCedente, 7 digits", KF_FONTE(cedenteDe(c).CodigoCedente)),
        Zerados("UsoCaixa1", 41, 13),
        NF("CodigoConvenio", 60, 7, "Cedente.CodigoCedente, 7 digits", KF_FONTE(cedenteDe(c).CodigoCedente)),
        Zerados("ModeloPersonalizado", 67, 6),
    });
// The pair still ends at column 37: 7 columns of code and 7 zeros instead of 6 and 8. Everything
// from 38 on, the nosso número at 41 included, keeps its place.
constexpr auto kCamposSegmentoP7 = layout::Sobrepoe(
    kCamposSegmentoP,
    {
        NF("CodigoBeneficiario", 24, 7, "Cedente.CodigoCedente, 7 digits", KF_FONTE(cedenteDe(c).CodigoCedente)),
        Zerados("UsoCaixa1", 31, 7),
    });
// Code and blanks together still span 31-46, so the name at 47 does not move.
constexpr auto kCamposHeader4007 = layout::Sobrepoe(
    kCamposHeader400,
    {
        NF("CodigoBeneficiario", 31, 7, "Cedente.CodigoCedente, 7 digits", KF_FONTE(cedenteDe(c).CodigoCedente)),
        B("Brancos1", 38, 9),
    });
// Here the extra column is taken from the front, since EmissaoDistribuicao follows directly at 28.
// Agency and code used to share 18-21 and 22-27; now 3 blanks and 7 digits fill the same 10
// columns. Brancos1 has no namesake in the base table: it stands in the place of Agencia.
constexpr auto kCamposDetalhe4007 = layout::Sobrepoe(
    kCamposDetalhe400,
    {
        B("Brancos1", 18, 3),
        NF("CodigoBeneficiario", 21, 7, "Cedente.CodigoCedente, 7 digits", KF_FONTE(cedenteDe(c).CodigoCedente)),
    });

} // namespace

// A const at namespace scope is local to its source file unless it was declared extern before, so
// a record that other files use also needs its declaration in the included header. The number is
// the record's length, which the last field of the table must reach exactly.
const RegistroCobranca kHeaderArquivoRemessa240{"Caixa CNAB 240 header de arquivo de remessa", 240,
                                                kCamposHeaderArquivo};
const RegistroCobranca kHeaderLoteRemessa240{"Caixa CNAB 240 header de lote de remessa", 240, kCamposHeaderLote};
const RegistroCobranca kSegmentoP{"Caixa CNAB 240 segmento P", 240, kCamposSegmentoP};
// Segment Q and the two trailers hold no beneficiary code, so they have no 7-digit form and go
// with either set of the other records.
const RegistroCobranca kSegmentoQ{"Caixa CNAB 240 segmento Q", 240, kCamposSegmentoQ};
const RegistroCobranca kTrailerLoteRemessa240{"Caixa CNAB 240 trailer de lote de remessa", 240, kCamposTrailerLote};
const RegistroCobranca kTrailerArquivoRemessa240{"Caixa CNAB 240 trailer de arquivo de remessa", 240,
                                                 kCamposTrailerArquivo};
// CNAB 400 has its own 400-column tables, with other widths for the same data, so a change to a
// CNAB 240 field does not carry over to these two records.
const RegistroCobranca kHeaderRemessa400{"Caixa CNAB 400 header de remessa", 400, kCamposHeader400};
const RegistroCobranca kDetalheRemessa400{"Caixa CNAB 400 detalhe de remessa", 400, kCamposDetalhe400};

// The five records from here on replace their 6-digit counterparts as a set. Mixing the two forms
// in one file would write the same CodigoCedente in fields of different widths from record to
// record.
const RegistroCobranca kHeaderArquivoRemessa240Cedente7{
    "Caixa CNAB 240 header de arquivo de remessa, código do beneficiário de 7 dígitos", 240,
    kCamposHeaderArquivo7.campos()};
const RegistroCobranca kHeaderLoteRemessa240Cedente7{
    "Caixa CNAB 240 header de lote de remessa, código do beneficiário de 7 dígitos", 240, kCamposHeaderLote7.campos()};
const RegistroCobranca kSegmentoPCedente7{"Caixa CNAB 240 segmento P, código do beneficiário de 7 dígitos", 240,
                                          kCamposSegmentoP7.campos()};
const RegistroCobranca kHeaderRemessa400Cedente7{
    "Caixa CNAB 400 header de remessa, código do beneficiário de 7 dígitos", 400, kCamposHeader4007.campos()};
// The counterpart of the detail above without the agency. The agency then appears in the CNAB 400
// header alone, whose 7-digit form keeps it at 27-30.
const RegistroCobranca kDetalheRemessa400Cedente7{
    "Caixa CNAB 400 detalhe de remessa, código do beneficiário de 7 dígitos", 400, kCamposDetalhe4007.campos()};

} // namespace kf::boleto::banco::caixa
