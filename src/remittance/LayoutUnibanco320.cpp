/*
 * Composes the lines of a 320-column payment file, header, details and trailer, by walking a field
 * table and looking up values by field name. Detalhe finds the table through DetalheDaModalidade,
 * gathers the item's columns into one map that serves nine layouts, and hands both to monta. The
 * control field takes its own route: DadosFavorecido composes a datum, the caller's function
 * computes on it, and CampoControle takes 18 characters of the result. Nothing is kept between
 * calls; dates, totals and the line sequence come from the caller, who must first make sure that
 * the modality has a layout.
 */
#include "remittance/LayoutUnibanco320.h"

// platform
#include "platform/rtl/Convert.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/U_Enviar_Pagamento_Banco_Senha.h"

#include <QHash>

#include <stdexcept>
#include <string>

namespace kf::remittance::unibanco {

namespace {

using namespace Qt::Literals::StringLiterals;
using foundation::RemoverAcentos;
using foundation::SomenteNumeros;
using rtl::Trim;
using rtl::UpperCase;

using Valores = QHash<QString, QString>;

QString ddmmyy(rtl::TDateTime data) { return rtl::FormatDateTime(u"ddmmyy"_s, data); }

// Builds a record by walking its table: constants from the table, every other field from the
// values given by its name. A field the values lack is a fault of the layout code.
QString monta(const Registro &registro, const Valores &valores) {
    QString linha;
    // Capacity only, with eight characters to spare; the length of the line comes from the fields
    // themselves.
    linha.reserve(registro.tamanho + 8);
    for (const Campo &campo : registro.campos) {
        // These fields need no value, so the map is not asked. An entry under such a name is
        // ignored: detail "03" has Finalidade as a constant, although Detalhe supplies one.
        if (campo.regra == Regra::Literal || campo.regra == Regra::Brancos) {
            linha += textoCampo(campo, {});
            continue;
        }
        // The key must equal the table's name to the letter. A name that is present with an empty
        // value passes; a missing one throws. Entries that no field asks for go unnoticed, which
        // lets one map serve several layouts.
        const auto it = valores.constFind(QLatin1String(campo.nome.data(), qsizetype(campo.nome.size())));
        if (it == valores.cend())
            throw std::logic_error(std::string(registro.nome) + ": no value for " + std::string(campo.nome));
        linha += textoCampo(campo, *it);
    }
    return linha;
}

// The payee account of detail "01" (positions 41-50) and its digit at 314: a two-character digit
// is split between them.
bool digitoDuplo(const ItemRow &item) { return Trim(item.text(u"digito_conta_corrente"_s)).size() > 1; }

// The ten columns hold ten characters of the account, or nine and the first of a two-character
// digit. Account 12345678 with digit 12 gives 012345678 + 1 = 0123456781, and the 2 goes to column
// 314. With digit 7 it gives 0012345678, and the 7 goes to 314.
QString contaFavorecido01(const ItemRow &item) {
    const QString conta = item.text(u"conta_corrente"_s);
    if (!digitoDuplo(item)) return ZerosEsquerda(conta.left(10), 10);
    return ZerosEsquerda(conta.left(9), 9) + ZerosEsquerda(item.text(u"digito_conta_corrente"_s).left(1), 1);
}

QString maisculasSemAcento(const QString &texto) { return RemoverAcentos(UpperCase(texto)); }

// The zeros of the mask set a minimum of digits, not a maximum: 1234.50 with ten zeros gives
// 0000123450, while a larger amount keeps its extra digits. A caller that needs a fixed width has
// to cut.
QString valorVezes100(double valor, const QString &mascara) { return rtl::FormatFloat(mascara, valor * 100); }

} // namespace

const Registro *DetalheDaModalidade(const QString &modalidade) {
    // A new modality needs a row here, its own case in DadosFavorecido if its datum is not empty,
    // and an entry in Detalhe's map for its new field names.
    static const std::pair<const char *, const Registro *> detalhes[] = {
        {"01", &kDetalhe01}, {"02", &kDetalhe02}, {"03", &kDetalhe03}, {"04", &kDetalhe04}, {"05", &kDetalhe05},
        {"06", &kDetalhe06}, {"07", &kDetalhe07}, {"30", &kDetalhe30}, {"31", &kDetalhe31},
    };
    for (const auto &[codigo, registro] : detalhes)
        if (modalidade == QLatin1String(codigo)) return registro;
    return nullptr;
}

QString DadosFavorecido(const ItemRow &item) {
    const auto col = [&](const QString &c) { return item.text(c); };
    const QString modalidade = col(u"modalidade_pagamento"_s);
    // Bank and branch take 4 characters each and the account 10, so the datum has 18. Bank 237,
    // branch 1234 and account 12345678 with digit 7 give 0237 1234 0012345678, without the blanks.
    const QString bancoAgencia = ZerosEsquerda(col(u"codigo_banco_fornecedor"_s).left(4), 4) +
                                 ZerosEsquerda(col(u"codigo_agencia_fornecedor"_s).left(4), 4);
    if (modalidade == QLatin1String("01")) return bancoAgencia + contaFavorecido01(item);
    if (modalidade == QLatin1String("02") || modalidade == QLatin1String("03"))
        return bancoAgencia + ZerosEsquerda(col(u"conta_corrente"_s).left(10), 10);
    if (modalidade == QLatin1String("04")) return bancoAgencia + u"0000000000"_s;
    // The other shapes keep to the same 18 characters: 17 of the reference and a 0 here, 18 zeros
    // for "07", and 4 of the bank with 14 zeros for "31".
    if (modalidade == QLatin1String("06"))
        return ZerosEsquerda(col(u"numero_referencia_tributo"_s).left(17), 17) + u"0"_s;
    if (modalidade == QLatin1String("07")) return QString(18, u'0');
    if (modalidade == QLatin1String("31"))
        return ZerosEsquerda(col(u"codigo_banco_fornecedor"_s), 4) + QString(14, u'0');
    // "05" takes no other item's datum: the empty datum, so a field of zeros.
    return {};
}

QString CampoControle(const QString &retorno) {
    // The last character of a longer result is left out. With 20 characters the start is 20 - 19 =
    // 1, so the 2nd to the 19th are taken; with 18 or fewer the difference is negative and the
    // start is 0. A result under 18 is filled with zeros on the left.
    const qsizetype inicio = qMax<qsizetype>(retorno.size() - 19, 0);
    return ZerosEsquerda(retorno.mid(inicio, 18), 18);
}

// The sequence is not among the values, since the header's table has it as the constant 000001.
QString Header(const ItemRow &parametro, rtl::TDateTime hoje) {
    return monta(kHeader, {{u"AgenciaPagador"_s, parametro.text(u"codigo_agencia"_s).left(4)},
                           {u"ContaPagador"_s, parametro.text(u"numero_conta"_s).left(6)},
                           {u"DigitoPagador"_s, parametro.text(u"digito_conta"_s).left(1)},
                           {u"NomeEmpresa"_s, parametro.text(u"razao_social_empresa"_s)},
                           {u"DataGeracao"_s, ddmmyy(hoje)}});
}

QString Detalhe(const Contexto &ctx, const Controle &controle) {
    const ItemRow &item = ctx.item;
    const ItemRow &parametro = ctx.parametro;
    const auto col = [&](const QString &c) { return item.text(c); };
    const QString modalidade = col(u"modalidade_pagamento"_s);
    const Registro *registro = DetalheDaModalidade(modalidade);
    // Reached when the caller skipped the check with DetalheDaModalidade; no line is composed.
    if (!registro) throw std::logic_error("Unibanco: no detail for modality " + modalidade.toStdString());

    const double g = item.number(u"VALOR_BRUTO"_s);
    // g is the gross amount and v the amount to pay, derived from it with the item's discounts and
    // additions. The text of v is made once, so the amount in the line and the one in the control
    // field are the same characters.
    const double v = classico::ValorPagamento(g, ctx.valores);
    const QString valor = classico::Valor13(v);
    const QString cep8 = foundation::Numero8(col(u"cep_fornecedor"_s));
    const QString digitoConta = maisculasSemAcento(col(u"digito_conta_corrente"_s));
    const QString banco = col(u"codigo_banco_fornecedor"_s);
    const QString agencia = col(u"codigo_agencia_fornecedor"_s);
    const bool boleto = modalidade == QLatin1String("31");

    // One map for the nine layouts. Where a name occurs in several with another width or format,
    // the modality decides the value: NossoNumero has 20 characters in "31" and 11 in "30", and
    // Exercicio 6 in "07" and 8 in "05" and "06".
    Valores x{
        {u"AgenciaPagador"_s, parametro.text(u"codigo_agencia"_s).left(4)},
        {u"ContaPagador"_s, parametro.text(u"numero_conta"_s).left(6)},
        {u"DigitoPagador"_s, parametro.text(u"digito_conta"_s).left(1)},
        {u"CodigoCompensacao"_s, col(u"codigo_compensacao"_s).left(1)},
        {u"Finalidade"_s, col(u"finalidade_doc"_s).left(1)},
        {u"ValorPagamento"_s, valor},
        {u"NumeroItem"_s, Trim(col(u"sequencial_item_pagamento"_s))},
        {u"NumeroItem11"_s, col(u"sequencial_item_pagamento"_s).left(11)},
        {u"NumeroItem20"_s, col(u"sequencial_item_pagamento"_s).left(20)},
        {u"NumeroItem25"_s, Trim(col(u"sequencial_item_pagamento"_s))},
        {u"DataGeracao"_s, ddmmyy(ctx.hoje)},
        {u"DataPagamento"_s, ddmmyy(ctx.dataPagamento)},
        {u"NomeFavorecido"_s, col(u"razao_social_favorecido"_s)},
        {u"EnderecoFavorecido"_s, col(u"endereco_fornecedor"_s)},
        {u"CidadeFavorecido"_s, col(u"cidade_fornecedor"_s)},
        {u"UfFavorecido"_s, col(u"uf_fornecedor"_s)},
        {u"CepFavorecido"_s, cep8.left(5)},
        {u"Cep"_s, cep8.left(5)},
        {u"CepSufixo"_s, cep8.mid(5, 3)},
        {u"BancoFavorecido"_s, boleto ? banco : banco.left(4)},
        {u"AgenciaFavorecido"_s, agencia.left(boleto ? 5 : 4)},
        {u"ContaFavorecido"_s, modalidade == QLatin1String("01") ? contaFavorecido01(item)
                               : boleto ? col(u"conta_corrente"_s).left(15)
                                        : col(u"conta_corrente"_s).left(10)},
        {u"TipoPessoa"_s, col(u"tipo_pessoa_favorecido"_s) == QLatin1String("F") ? u"01"_s : u"02"_s},
        {u"InscricaoFavorecido"_s, SomenteNumeros(col(u"cnpj_favorecido"_s)).left(14)},
        {u"NomeAgencia"_s,
         EspacosDireita(maisculasSemAcento(u"AGENCIA "_s + col(u"nome_banco_fornecedor"_s)).left(20), 20)},
        {u"NumeroTitulo"_s, boleto ? col(u"numero_titulo"_s)
                                   : EspacosDireita(maisculasSemAcento(col(u"numero_titulo"_s)).left(15), 15)},
        {u"DigitoAgenciaFavorecido"_s,
         EspacosDireita(maisculasSemAcento(col(u"digito_agencia_fornecedor"_s)).left(1), 1)},
        // "01" splits a two-character digit: its second character goes here.
        {u"DigitoContaFavorecido"_s,
         EspacosDireita(modalidade == QLatin1String("01") && digitoDuplo(item) ? digitoConta.mid(1, 1)
                                                                                 : digitoConta.left(1),
                        1)},
        {u"CodigoFinalidade"_s, [&]() -> QString {
             // Any other value, a blank one included, gives five blanks, not zeros.
             const QString fin = col(u"finalidade_doc"_s);
             if (fin == QLatin1String("1")) return u"00610"_s;
             if (fin == QLatin1String("2")) return u"00636"_s;
             if (fin == QLatin1String("3")) return u"00617"_s;
             if (fin == QLatin1String("4")) return u"00606"_s;
             return u"     "_s;
         }()},
        {u"NumeroOrdem"_s,
         ZerosEsquerda(UpperCase(SomenteNumeros(RemoverAcentos(col(u"numero_titulo_banco"_s))).left(15)), 15)},
        {u"CodigoOrdem"_s, [&]() {
             int b = 0;
             // The bank is compared as a number, so "409" and "0409" both count. Text that is not
             // a number makes the conversion fail and takes the second code.
             return rtl::TryStrToInt(Trim(banco), b) && b == 409 ? u"77445"_s : u"77500"_s;
         }()},
        {u"DataVencimentoOriginal"_s, ddmmyy(item.date(u"data_vencimento_original"_s))},
        {u"NomeContribuinte"_s, col(u"nome_contribuinte"_s)},
        {u"IdContribuinte"_s, SomenteNumeros(col(u"id_contribuinte"_s)).left(14)},
        {u"TipoContribuinte"_s, [&]() {
             // The item's 1 and 2 change places in the record. The result reaches the line in "06"
             // alone, as "05" has a constant in that field.
             const QString t = col(u"tipo_contribuinte"_s);
             return t == QLatin1String("1") ? u"2"_s : t == QLatin1String("2") ? u"1"_s : u"0"_s;
         }()},
        {u"TipoDocumento"_s, col(u"tipo_documento"_s).left(1)},
        {u"CodigoReceita"_s, col(u"codigo_receita_tributo"_s).left(4)},
        {u"Exercicio"_s, col(u"exercicio"_s).left(modalidade == QLatin1String("07") ? 6 : 8)},
        {u"ValorPrincipal"_s, valor},
        {u"ValorMulta"_s, classico::Valor13(item.number(u"MULTA"_s))},
        {u"ValorMora"_s, classico::Valor13(item.number(u"VALOR_MORA"_s))},
        {u"ValorBruto"_s, classico::Valor13(g)},
        {u"ValorDeducoes"_s, classico::Valor13(ctx.valores.Descontos)},
        {u"ValorAcrescimos"_s, classico::Valor13(ctx.valores.Acrescimos)},
        {u"ReferenciaTributo"_s, col(u"numero_referencia_tributo"_s).left(17)},
        {u"DataVencimento"_s, boleto ? ddmmyy(item.date(u"data_vencimento_sem_formato"_s))
                                     : rtl::FormatDateTime(u"yyyymmdd"_s, item.date(u"data_vencimento_sem_formato"_s))},
        {u"NossoNumero"_s, col(u"nosso_numero"_s).left(boleto ? 20 : 11)},
        {u"ValorDocumento"_s, ZerosEsquerda(valorVezes100(item.number(u"valor_documento"_s), u"0000000000000"_s).left(13), 13)},
        {u"ValorBarras"_s, ZerosEsquerda(valorVezes100(item.number(u"valor_documento"_s), u"0000000000"_s), 10)},
        {u"BancoBarras"_s, banco},
        {u"DigitoBarras"_s, col(u"digito_codigo_barra"_s).left(1)},
        {u"FatorVencimento"_s, col(u"fator_vencimento"_s)},
        {u"CampoLivre"_s, EspacosDireita(UpperCase(RemoverAcentos(col(u"campo_livre"_s))), 25)},
        {u"NumeroSequencial"_s, rtl::FloatToStr(ctx.sequencia)},
    };
    // Detail "30" repeats the payer block under names ending in 2 and 3. value() returns a copy,
    // so the map may grow during the insert without harming it.
    for (const char *p : {"AgenciaPagador", "ContaPagador", "DigitoPagador"})
        for (const char *n : {"2", "3"}) x.insert(QLatin1String(p) + QLatin1String(n), x.value(QLatin1String(p)));
    if (modalidade == QLatin1String("05")) {
        // Confined to "05", whose table alone has these two fields. The ratio is scaled by 10000
        // before rounding, so a quotient that scales to 2.5 becomes 2 and one of 3.5 becomes 4.
        const double receita = item.number(u"valor_receita_bruta_acumulada"_s);
        x.insert(u"ReceitaBruta"_s, classico::Valor13(receita));
        // Rounded half to even, and not padded.
        x.insert(u"Percentual"_s, rtl::FormatFloat(u"00000"_s, double(rtl::Round(v / receita * 10000))));
    }
    // "30" has no control field, so the caller's function is not run for it. "05" does run it,
    // with an empty datum. A blank codigo_compensacao goes in as "0".
    if (modalidade != QLatin1String("30"))
        x.insert(u"CampoControle"_s, CampoControle(controle(DadosFavorecido(item), valor,
                                                            ZerosEsquerda(col(u"codigo_compensacao"_s).left(1), 1))));
    return monta(*registro, x);
}

// The sequence fills two fields from one text. The payment count arrives as text and is cut to its
// first six characters, while the total uses the 13-character format of the details.
QString Trailer(const QString &qtdPagamentos, double valorGravado, double sequencia) {
    const QString seq = rtl::FloatToStr(sequencia);
    return monta(kTrailer, {{u"QuantidadePagamentos"_s, qtdPagamentos.left(6)},
                            {u"ValorTotal"_s, classico::Valor13(valorGravado)},
                            {u"Sequencia"_s, seq},
                            {u"NumeroSequencial"_s, seq}});
}

} // namespace kf::remittance::unibanco
