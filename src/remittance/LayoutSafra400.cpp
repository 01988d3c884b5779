/*
 * Composes the lines of a 400-column payment file: header, one detail per item and trailer. The
 * modality text decides which of three detail shapes an item gets, and Detalhe uses that one
 * choice both to pick the field table and to name the fields that differ. The values go to a
 * MontadorLinha by field name, cut or formatted beforehand where the column needs it, and linha()
 * ends the chain. Nothing is kept between calls: record number, totals and today's date come from
 * the caller.
 */
#include "remittance/LayoutSafra400.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/U_Enviar_Pagamento_Banco_Senha.h"

namespace kf::remittance::safra {

namespace {

using namespace Qt::Literals::StringLiterals;

// Six digits with a two-digit year, so the century is not in the record.
QString ddmmyy(rtl::TDateTime data) { return rtl::FormatDateTime(u"ddmmyy"_s, data); }

// cut(numero_titulo, 10) with its first "-" and then its first "/" removed.
QString numeroDocumento(const QString &numeroTitulo) {
    // The cut comes first, so removed separators are not made up from later characters:
    // "12345-67/890" becomes "12345-67/8" and then "12345678".
    QString numero = numeroTitulo.left(10);
    const qsizetype hifen = numero.indexOf(QLatin1Char('-'));
    if (hifen >= 0) numero.remove(hifen, 1);
    const qsizetype barra = numero.indexOf(QLatin1Char('/'));
    if (barra >= 0) numero.remove(barra, 1);
    return numero;
}

} // namespace

bool ModalidadeContida(const QString &modalidade, const char *lista) {
    // An empty text is contained in any string, so without the first test a blank modality would
    // count as a credit. The search is case-sensitive and looks for the modality inside the list,
    // not for a whole entry.
    return !modalidade.isEmpty() && QLatin1String(lista).contains(modalidade);
}

// Boleto is the fallback: a blank or unlisted modality ends there. A new shape needs a branch
// here, a table in Detalhe's choice and a case in its switch.
Forma FormaDetalhe(const QString &modalidade) {
    if (ModalidadeContida(modalidade, "CC, DOC, TED")) return Forma::Credito;
    if (ModalidadeContida(modalidade, "CHQ")) return Forma::Cheque;
    return Forma::Boleto;
}

QString Inscricao(const QString &cpfCnpj15) {
    // Leaves out the 13th character, whatever it is: "123456780001-95" becomes "12345678000195",
    // 14 characters. A text of 12 or fewer has no such character and passes unchanged.
    if (cpfCnpj15.size() < 13) return cpfCnpj15;
    return cpfCnpj15.left(12) + cpfCnpj15.mid(13);
}

// The codes are cut to their widths here, while the company and bank names are handed over whole.
// The sequence is a constant of the table, as the header is the first line.
QString Header(const ItemRow &parametro, const ItemRow &pagamento, rtl::TDateTime hoje) {
    return MontadorLinha(kHeader)
        .fixo("TipoRegistro")
        .fixo("CodigoRemessa")
        .fixo("LiteralRemessa")
        .fixo("CodigoServico")
        .fixo("LiteralServico")
        .valor("CodigoEmpresa", parametro.text(u"identificacao_empresa"_s).left(8))
        .fixo("TipoArquivo")
        .fixo("Brancos1")
        .valor("AgenciaEmpresa", parametro.text(u"codigo_agencia"_s).left(7))
        .fixo("Brancos2")
        .valor("NomeEmpresa", parametro.text(u"razao_social_empresa"_s))
        .valor("CodigoBanco", parametro.text(u"codigo_banco"_s).left(3))
        .valor("NomeBanco", parametro.text(u"BANCO"_s))
        .valor("DataGravacao", ddmmyy(hoje))
        .fixo("Brancos3")
        .fixo("TipoSaida")
        .valor("NumeroRemessa", pagamento.text(u"numero_pagamento"_s).left(6))
        .fixo("NumeroSequencial")
        .linha();
}

QString Detalhe(const ItemRow &item, const ItemRow &parametro, double registro, const classico::Valores &valores) {
    const auto col = [&](const QString &c) { return item.text(c); };
    const QString modalidade = col(u"MODALIDADE_PAGAMENTO"_s);
    const Forma forma = FormaDetalhe(modalidade);
    // The beneficiary named on the modality stands in for the supplier.
    const bool favorecido = !item.isNull(u"RAZAO_SOCIAL_FAVORECIDO"_s);
    // A null test, so a name that is empty but not null still selects the beneficiary. The choice
    // covers name, person type and registration number; bank, branch and account come from the
    // same columns in both cases.
    const QString nome = favorecido ? col(u"razao_social_favorecido"_s) : col(u"razao_social_fornecedor"_s);
    const QString pessoa = favorecido ? col(u"tipo_pessoa_favorecido"_s) : col(u"tipo_pessoa"_s);
    const QString agenciaEmpresa = parametro.text(u"CODIGO_AGENCIA"_s).left(7);
    const double bruto = item.number(u"VALOR_BRUTO"_s);
    // Must agree with the switch below: the fields named in a case are those of the table picked
    // here.
    const Registro &registroForma =
        forma == Forma::Credito ? kDetalheCredito : forma == Forma::Cheque ? kDetalheCheque : kDetalheBoleto;

    MontadorLinha m(registroForma);
    // The fields common to the three shapes. UsoEmpresa joins tipo and the item number padded to
    // 24 digits, so item 123 is preceded by 21 zeros. TipoPessoa is filled for credits alone,
    // where anything but "F" counts as 2. ValorDocumento is the gross amount for credits and
    // cheques, but for boletos the amount that classico::ValorPagamento derives from it.
    m.fixo("TipoRegistro")
        .valor("TipoInscricaoEmpresa", parametro.text(u"TIPO_INSCRICAO_EMPRESA"_s))
        .valor("InscricaoEmpresa", parametro.text(u"CNPJ_EMPRESA"_s).left(14))
        .valor("CodigoEmpresa", parametro.text(u"identificacao_empresa"_s).left(8))
        .fixo("Brancos1")
        .valor("AgenciaEmpresa", agenciaEmpresa)
        .fixo("Brancos2")
        .valor("UsoEmpresa", col(u"tipo"_s) + ZerosEsquerda(rtl::Trim(col(u"sequencial_item_pagamento"_s)), 24))
        .valor("InscricaoFavorecido",
               Inscricao(favorecido ? col(u"cpf_favorecido"_s) : col(u"cpf_fornecedor"_s)).left(14))
        .valor("TipoDocumento",
               foundation::RemoverAcentos(EspacosDireita(rtl::UpperCase(col(u"TIPO_DOCUMENTO"_s)), 3)))
        .valor("NumeroDocumento", numeroDocumento(col(u"numero_titulo"_s)))
        .fixo("Constante1")
        .fixo("Brancos3")
        .valor("TipoPessoa", forma != Forma::Credito ? u" "_s : pessoa == QLatin1String("F") ? u"1"_s : u"2"_s)
        .fixo("TipoMovimento")
        .valor("FormaPagamento", col(u"INDICATIVO_FORMA_PAGAMENTO"_s))
        .valor("SequencialTitulo", col(u"sequencial_titulo_pagar"_s))
        .valor("DataVencimento", ddmmyy(item.date(u"data_vencimento_sem_formato"_s)))
        .valor("ValorDocumento", classico::Valor13(ModalidadeContida(modalidade, "CC, DOC, TED, CHQ")
                                                       ? bruto
                                                       : classico::ValorPagamento(bruto, valores)))
        .valor("Modalidade", modalidade.left(3));

    switch (forma) {
    case Forma::Credito:
        m.valor("BancoFavorecido", col(u"codigo_banco_fornecedor"_s))
            .valor("AgenciaFavorecido", col(u"codigo_agencia_fornecedor"_s).left(7))
            .fixo("Zeros1")
            .valor("ContaFavorecido", col(u"conta_corrente"_s).left(10))
            .fixo("Brancos4")
            .valor("AgenciaEmpresa2", agenciaEmpresa)
            .fixo("Brancos5")
            .valor("CodigoIspb", col(u"CODIGO_ISPB"_s).left(8))
            .fixo("Brancos6")
            .fixo("Zeros2")
            .valor("NomeFavorecido", nome)
            .fixo("Brancos7")
            .fixo("Zeros3")
            .valor("DataPagamento", ddmmyy(item.date(u"data_pagamento_sem_formato"_s)))
            .valor("ValorPagamento", classico::Valor13(bruto))
            .fixo("Moeda")
            .fixo("Brancos8")
            .valor("DigitoAgenciaFavorecido", col(u"DIGITO_AGENCIA_FORNECEDOR"_s).left(1))
            .fixo("Brancos9");
        break;
    case Forma::Cheque:
        m.fixo("Zeros1")
            .fixo("Brancos4")
            .fixo("Zeros2")
            .fixo("Brancos5")
            .fixo("Zeros3")
            .valor("NomeFavorecido", nome)
            .fixo("Brancos6")
            .fixo("Zeros4")
            .valor("DataPagamento", ddmmyy(item.date(u"data_pagamento_sem_formato"_s)))
            .valor("ValorPagamento", classico::Valor13(bruto))
            .fixo("Moeda")
            .fixo("Brancos7");
        break;
    case Forma::Boleto:
        // nosso_numero is taken from its 16th character on, so a text of 15 or fewer gives an
        // empty value. Discounts and additions have fields of their own in this shape, and
        // ValorPagamento still carries the gross amount.
        m.valor("BancoFavorecido", col(u"codigo_banco_fornecedor"_s).left(3))
            .fixo("Zeros1")
            .fixo("Zeros2")
            .fixo("Zeros3")
            .fixo("Brancos4")
            .valor("AgenciaEmpresa2", agenciaEmpresa)
            .valor("NossoNumero", col(u"nosso_numero"_s).mid(15))
            .fixo("Brancos5")
            .valor("BancoFavorecido2", col(u"codigo_banco_fornecedor"_s))
            .valor("ValorDesconto", classico::Valor13(valores.Descontos))
            .valor("NomeFavorecido", nome)
            .fixo("Brancos6")
            .valor("CodigoBarras", col(u"CODIGO_BARRA_BOLETO"_s).left(44))
            .valor("ValorAcrescimo", classico::Valor13(valores.Acrescimos))
            .valor("DataPagamento", ddmmyy(item.date(u"data_pagamento_sem_formato"_s)))
            .valor("ValorPagamento", classico::Valor13(bruto))
            .fixo("Moeda")
            .fixo("Brancos7");
        break;
    }
    // The sequence closes the record in the three shapes, so it is added once after the switch.
    // registro is a whole count held in a double: 12 becomes "12".
    return m.valor("NumeroSequencial", rtl::FloatToStr(registro)).linha();
}

// The file total is written twice from the same argument, so the two fields cannot differ.
// registros is written as received; no line is added to it here.
QString Trailer(double registros, double valorGravado, double acrescimosBoletos, double descontosBoletos) {
    return MontadorLinha(kTrailer)
        .fixo("TipoRegistro")
        .fixo("Brancos1")
        .valor("ValorTotal", classico::Centavos(valorGravado))
        .fixo("Brancos2")
        .valor("TotalAcrescimos", classico::Valor15(acrescimosBoletos))
        .fixo("Brancos3")
        .valor("TotalDescontos", classico::Valor15(descontosBoletos))
        .fixo("Brancos4")
        .valor("ValorTotal2", classico::Centavos(valorGravado))
        .fixo("Brancos5")
        .valor("NumeroSequencial", rtl::FloatToStr(registros))
        .linha();
}

} // namespace kf::remittance::safra
