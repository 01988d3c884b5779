/*
 * Turns payment rows into the text lines of a Unibanco 320 remittance, each one written by
 * montaRegistro from a field table and a Linha of values. For a detail, the modality picks the
 * table, linhaDetalhe gathers the dates and amounts, and the caller's controle function turns the
 * payee datum, the amount and the operation into the control field. PartesControle lists the texts
 * behind that call so they can be checked beforehand, and RecusasDetalhe tries a detail without
 * calling controle. No state is kept between calls, so the caller supplies the line sequence.
 */
#include "remittance/tables/LayoutUnibanco320.h"

// platform
#include "platform/rtl/Text.h"
// this subsystem
#include "remittance/checks/CamposGravados.h"
#include "remittance/engine/RotinasRemessa.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace kf::remittance::unibanco {

using namespace Qt::Literals::StringLiterals;

// Trimmed before counting, so "5 " is still a one-character digit. The answer decides both the
// account at 41-50 and the digit at 314, which must agree.
bool DigitoContaDuplo(const ItemRow &item) { return rtl::Trim(item.text(u"digito_conta_corrente"_s)).size() > 1; }

// Account "12345" with digit "67" gives "000012345" + "6"; with digit "6" it gives "0000012345",
// and the digit appears only at 314.
QString ContaFavorecido01(const ItemRow &item) {
    const QString conta = rtl::Trim(item.text(u"conta_corrente"_s));
    if (!DigitoContaDuplo(item)) return ZerosEsquerda(conta, 10);
    return ZerosEsquerda(conta, 9) + ZerosEsquerda(item.text(u"digito_conta_corrente"_s).left(1), 1);
}

// A new modality needs a row here and, if its control field takes item data, a branch in both
// DadosFavorecido and PartesControle.
const Registro *DetalheDaModalidade(const QString &modalidade) {
    static const std::pair<const char *, const Registro *> detalhes[] = {
        {"01", &kDetalhe01}, {"02", &kDetalhe02}, {"03", &kDetalhe03}, {"04", &kDetalhe04}, {"05", &kDetalhe05},
        {"06", &kDetalhe06}, {"07", &kDetalhe07}, {"30", &kDetalhe30}, {"31", &kDetalhe31},
    };
    for (const auto &[codigo, registro] : detalhes)
        if (modalidade == QLatin1String(codigo)) return registro;
    return nullptr;
}

// Except in "05", the datum follows positions 33-50 of the detail, with zeros where the line has
// blanks. For "02", bank "237", agency "1234" and account "56789" give "023712340000056789", 18
// characters.
QString DadosFavorecido(const ItemRow &item) {
    // The parts as the pre-check checked them, trimmed: a blank inside is no number to the server.
    const auto col = [&](const QString &c) { return rtl::Trim(item.text(c)); };
    const QString modalidade = col(u"modalidade_pagamento"_s);
    const QString bancoAgencia = ZerosEsquerda(col(u"codigo_banco_fornecedor"_s).left(4), 4) +
                                 ZerosEsquerda(col(u"codigo_agencia_fornecedor"_s), 4);
    if (modalidade == QLatin1String("01")) return bancoAgencia + ContaFavorecido01(item);
    if (modalidade == QLatin1String("02") || modalidade == QLatin1String("03"))
        return bancoAgencia + ZerosEsquerda(col(u"conta_corrente"_s), 10);
    if (modalidade == QLatin1String("04")) return bancoAgencia + u"0000000000"_s;
    if (modalidade == QLatin1String("06"))
        return ZerosEsquerda(col(u"numero_referencia_tributo"_s).left(17), 17) + u"0"_s;
    if (modalidade == QLatin1String("07")) return QString(18, u'0');
    // The bank is not cut to four characters here, as in the detail "31" table and in
    // PartesControle.
    if (modalidade == QLatin1String("31"))
        return ZerosEsquerda(col(u"codigo_banco_fornecedor"_s), 4) + QString(14, u'0');
    // "05" takes no other item's datum: the empty datum, so a field of zeros.
    return {};
}

// The branches must stay in step with DadosFavorecido, or the check would look at texts other than
// those sent. Modalities without a branch, such as "05" and "07", yield only the clearing code,
// since their datum holds nothing from the item.
std::vector<ParteControle> PartesControle(const ItemRow &item) {
    const auto col = [&](const QString &c) { return rtl::Trim(item.text(c)); };
    const QString modalidade = col(u"modalidade_pagamento"_s);
    const ParteControle banco{u"Código Banco Favorecido"_s, col(u"codigo_banco_fornecedor"_s).left(4)};
    const ParteControle agencia{u"Agência"_s, col(u"codigo_agencia_fornecedor"_s)};
    std::vector<ParteControle> partes;
    if (modalidade == QLatin1String("01")) {
        partes = {banco, agencia};
        if (DigitoContaDuplo(item)) {
            partes.push_back({u"Conta Corrente"_s, col(u"conta_corrente"_s)});
            partes.push_back({u"Dígito da Conta Corrente"_s, col(u"digito_conta_corrente"_s).left(1)});
        } else {
            partes.push_back({u"Conta Corrente"_s, col(u"conta_corrente"_s)});
        }
    } else if (modalidade == QLatin1String("02") || modalidade == QLatin1String("03")) {
        partes = {banco, agencia, {u"Conta Corrente"_s, col(u"conta_corrente"_s)}};
    } else if (modalidade == QLatin1String("04")) {
        partes = {banco, agencia};
    } else if (modalidade == QLatin1String("06")) {
        partes = {{u"Número de Referência"_s, col(u"numero_referencia_tributo"_s).left(17)}};
    } else if (modalidade == QLatin1String("31")) {
        partes = {{u"Código Banco Favorecido"_s, col(u"codigo_banco_fornecedor"_s)}};
    }
    partes.push_back({u"Câmaras de Compensação"_s, col(u"codigo_compensacao"_s).left(1)});
    // Cutting can expose a blank that the first trim could not reach: bank "12  5" cut to four is
    // "12  ", and becomes "12" here.
    for (ParteControle &parte : partes) parte.valor = rtl::Trim(parte.valor);
    return partes;
}

// For a result of 20 characters inicio is 1, so characters 2 to 19 are taken and the last is
// dropped. The lower bound of 0 covers results shorter than 19.
QString CampoControle(const QString &retorno) {
    const qsizetype inicio = qMax<qsizetype>(retorno.size() - 19, 0);
    return ZerosEsquerda(retorno.mid(inicio, 18), 18);
}

QString Header(const ItemRow &parametro, rtl::TDateTime hoje) {
    return montaRegistro(kHeader, Linha{.parametro = parametro, .hoje = hoje});
}

namespace {

// What the detail's rows read, the control field aside.
Linha linhaDetalhe(const Contexto &ctx) {
    const ItemRow &item = ctx.item;
    const QString modalidade = item.text(u"modalidade_pagamento"_s);

    // Linha holds item and parametro by reference, so it must not outlive the rows behind ctx.
    Linha l{.item = item,
            .parametro = ctx.parametro,
            .dataPagamento = ctx.dataPagamento,
            .hoje = ctx.hoje,
            .sequencia = ctx.sequencia,
            .valores = ctx.valores,
            .modalidade = modalidade,
            .bruto = item.number(u"VALOR_BRUTO"_s)};
    // pago has to be set before valor, which is its formatted text and goes both into the line and
    // to controle.
    l.pago = classico::ValorPagamento(l.bruto, l.valores);
    l.valor = classico::Valor13(l.pago);
    // The dates and amounts of every detail are read whatever the modality writes of them, in this
    // order, so that one that is no date or number stops the file as it always has.
    l.vencimentoOriginal = item.date(u"data_vencimento_original"_s);
    l.multa = item.number(u"MULTA"_s);
    l.mora = item.number(u"VALOR_MORA"_s);
    l.vencimento = item.date(u"data_vencimento_sem_formato"_s);
    l.valorDocumento = item.number(u"valor_documento"_s);
    // Read for "05" alone, so a bad value in this column cannot stop a detail that does not use
    // it.
    if (modalidade == QLatin1String("05")) l.receita = item.number(u"valor_receita_bruta_acumulada"_s);
    return l;
}

} // namespace

QString Detalhe(const Contexto &ctx, const Controle &controle) {
    const Registro *registro = DetalheDaModalidade(ctx.item.text(u"modalidade_pagamento"_s));
    if (!registro)
        throw std::logic_error("Unibanco: no detail for modality " +
                               ctx.item.text(u"modalidade_pagamento"_s).toStdString());
    // Runs before controle is called, so a value that fails to convert stops the detail before the
    // server is asked. Modality "30" skips the call because its table has no control field.
    Linha l = linhaDetalhe(ctx);
    if (l.modalidade != QLatin1String("30"))
        l.campoControle = CampoControle(controle(DadosFavorecido(ctx.item), l.valor,
                                                 ZerosEsquerda(ctx.item.text(u"codigo_compensacao"_s).left(1), 1)));
    return montaRegistro(*registro, l);
}

void RecusasDetalhe(const Contexto &ctx, const std::function<void(const QString &)> &registra) {
    const Registro *registro = DetalheDaModalidade(ctx.item.text(u"modalidade_pagamento"_s));
    if (!registro) return;
    try {
        // The server's control field is 18 characters whatever its parts: the trial takes zeros.
        Linha l = linhaDetalhe(ctx);
        l.campoControle = CampoControle({});
        RecusaCamposGravados(*registro, l, registra);
    } catch (const std::exception &) {
        // A value that is no number: the writing meets it where it always has.
    }
}

// The item and parametro references keep their LinhaVazia default, so a trailer field may read
// only the three values set here.
QString Trailer(const QString &qtdPagamentos, double valorGravado, double sequencia) {
    return montaRegistro(kTrailer,
                         Linha{.sequencia = sequencia, .qtdPagamentos = qtdPagamentos, .valorGravado = valorGravado});
}

} // namespace kf::remittance::unibanco
