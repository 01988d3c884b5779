// Field sources and policies the bank variants share with the reference CNAB 240 layout.

#include "remittance/engine/MotorCnab240.h"

// platform
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Text.h"
// foundation
#include "foundation/RotinasBancoDados.h"
#include "foundation/RotinasTexto.h"
// this subsystem
#include "remittance/checks/InscricaoFavorecido.h"
#include "remittance/tables/CamposCnab240.h"
#include "remittance/engine/RotinasRemessa.h"

#include <algorithm>

namespace kf::remittance {

namespace {

using namespace Qt::Literals::StringLiterals;

// 7 October 1997 and 22 February 2025 as day numbers.
constexpr double kBaseFator = 35710;
constexpr double kNovaBaseFator = 45710;

} // namespace

namespace cnab240 {

// A leading minus and more digits than any amount field holds: the field lengthens its record and
// the written-file check refuses the file, rather than a minus sign hidden among the zeros.
QString Centavos(double valor) { return TextoNumero(FormaNumero::Centavos, valor); }

namespace {

// A day's "DDMMYYYY".
QString textoData(rtl::TDateTime dia) {
    // Every item writes a date or two: the digits are laid out here instead of reading a pattern.
    int ano = 0, mes = 0, d = 0;
    rtl::DecodeDate(dia, ano, mes, d);
    if (ano < 0 || ano > 9999) return rtl::FormatDateTime(u"ddmmyyyy"_s, dia);
    QString texto(8, Qt::Uninitialized);
    QChar *p = texto.data();
    const int digitos[] = {d / 10, d % 10, mes / 10, mes % 10, ano / 1000, ano / 100 % 10, ano / 10 % 10, ano % 10};
    for (int i = 0; i < 8; ++i) p[i] = QChar(u'0' + digitos[i]);
    return texto;
}

} // namespace

QString Data(const ItemRow &linha, const QString &coluna) { return linha.dayText(coluna, textoData); }

QString InscricaoAlfanumerica(const QString &texto, int n) {
    // Without a letter it is the digits' form; most are, on every record.
    if (std::none_of(texto.cbegin(), texto.cend(),
                     [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }))
        return campos::digitos(texto, n);
    const QString alfanumerico = CnpjAlfanumerico(texto);
    return alfanumerico.isNull() ? campos::digitos(texto, n) : alfanumerico.left(n);
}

QString InscricaoFavorecido(const ContextoRegistro &c) {
    return InscricaoAlfanumerica(c.item.text(u"cnpj_favorecido"_s), 14);
}

QString InscricaoFavorecido15(const ContextoRegistro &c) {
    return InscricaoAlfanumerica(c.item.text(u"CNPJ_FAVORECIDO"_s), 15);
}

QString ChaveItem(const ItemRow &item) {
    const QString chave = item.text(u"tipo"_s) + item.text(u"sequencial_item_pagamento"_s);
    // Most keys have nothing to trim at either end.
    if (chave.isEmpty() || (chave.front().unicode() > u' ' && chave.back().unicode() > u' ')) return chave;
    return rtl::Trim(chave);
}

int FatorVencimento(rtl::TDateTime vencimento) {
    const double dia = rtl::Int(vencimento);
    if (dia < kNovaBaseFator) return int(dia - kBaseFator);
    return int(1000 + (dia - kNovaBaseFator));
}

QString CodigoBarras(const ContextoRegistro &c) { return CodigoBarras(c, u"DATA_VENCIMENTO_ORIGINAL"_s); }

QString CodigoBarras(const ContextoRegistro &c, const QString &colunaVencimento) {
    const ItemRow &item = c.item;
    const QString livre = EspacosDireita(rtl::UpperCase(foundation::RemoverAcentos(item.text(u"campo_livre"_s))), 25);
    const QString banco = ZerosEsquerda(item.text(u"codigo_banco_fornecedor"_s), 3);
    QString codigo;
    if (item.number(u"valor_documento"_s) != 0) {
        codigo = banco + u"9"_s + ZerosEsquerda(item.text(u"DIGITO_CODIGO_BARRA"_s).left(1), 1) +
                 ZerosEsquerda(item.text(u"fator_vencimento"_s), 4) +
                 ZerosEsquerda(Centavos(item.number(u"valor_documento"_s)), 10) + livre;
    } else {
        const QString fator = QString::number(FatorVencimento(item.date(colunaVencimento)));
        codigo = banco + u"90"_s + ZerosEsquerda(fator, 4) + ZerosEsquerda(Centavos(c.valores.valor), 10) + livre;
        codigo[4] = QChar(u'0' + foundation::DigitoCodigoBarras(codigo));
    }
    return rtl::UpperCase(foundation::RemoverAcentos(codigo));
}

ValoresItem ValoresFebraban(const ItemRow &item, rtl::TDateTime dataPagamento, rtl::TDateTime hoje) {
    ValoresItem v;
    v.valor = item.number(u"VALOR_BRUTO"_s);
    if (const QString tipo = item.text(u"tipo"_s); tipo.size() != 1 || tipo.at(0) != u'D') return v;
    const auto num = [&](const QString &coluna) { return item.number(coluna); };
    v.acrescimos = num(u"DESPESAS"_s) + num(u"TAXA_BOLETO"_s) + num(u"VALOR_MORA"_s) + num(u"MULTA"_s);
    v.descontos = num(u"ABATIMENTO"_s);
    // A null date is never on or after the payment date; it reads as day 0, so only day 0 asks
    // whether it was null.
    const auto nula = [&](rtl::TDateTime dia, const QString &coluna) { return dia == 0 && item.isNull(coluna); };
    const rtl::TDateTime desconto1 = item.date(u"DATA_DESCONTO1"_s);
    if (!nula(desconto1, u"DATA_DESCONTO1"_s) && desconto1 >= dataPagamento)
        v.descontos += item.text(u"TIPO_DESCONTO"_s) == QLatin1String("P") ? v.valor * num(u"DESCONTO"_s) / 100
                                                                           : num(u"DESCONTO"_s);
    const rtl::TDateTime vencimento = item.date(u"DATA_VENCIMENTO_ORIGINAL"_s);
    if (!nula(vencimento, u"DATA_VENCIMENTO_ORIGINAL"_s) && vencimento >= dataPagamento && vencimento > hoje)
        v.descontos += num(u"DESCONTO_DIARIO"_s) * (vencimento - hoje);
    return v;
}

double ValorDoItem(const ContextoRegistro &c) { return c.valores.valor; }

double ValorPago(const ContextoRegistro &c) { return c.valores.valor - c.valores.acrescimos + c.valores.descontos; }

QStringList ConsultaPorModalidade(const ItemRow &lote) {
    return {u"WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO "_s,
            lote.text(u"finalidade_doc"_s).isEmpty() ? u"  AND V.FINALIDADE_DOC is null "_s
                                                     : u"  AND V.FINALIDADE_DOC = :FINALIDADE_DOC "_s};
}

QStringList ConsultaPorFinalidade(const ItemRow &) {
    return {u"WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC"_s, u"  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO "_s};
}

} // namespace cnab240

} // namespace kf::remittance
