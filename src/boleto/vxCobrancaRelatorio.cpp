// The batch's plain-text report.

#include "boleto/vxCobranca.h"

// platform
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"

namespace kf::boleto {

using kf::rtl::Trim;

namespace {

// The amount turns into a double only here, for the formatting; sums are done in Currency before
// the call. The pattern gives two decimals and at least one digit before them, so zero still
// prints as a number.
QString valor(Currency v) { return kf::rtl::FormatFloat(QStringLiteral("#,##0.00"), v.toDouble()); }
QString data(TDateTime d) { return kf::rtl::DateToStr(d); }

// Gives a text for any value, so the report's occurrence line is never empty after its label.
// Because of the default branch, compilers that warn about unhandled enumerators stay quiet: a new
// occurrence needs its own case here, or it prints as not identified.
QString ocorrencia(TTipoOcorrencia t) {
    switch (t) {
    case toRemessaRegistrar: return QStringLiteral("Registrar o título no banco");
    case toRemessaBaixar: return QStringLiteral("Baixar o título no banco");
    case toRemessaDebitarEmConta: return QStringLiteral("Debitar em conta");
    case toRemessaConcederAbatimento: return QStringLiteral("Conceder abatimento");
    case toRemessaCancelarAbatimento: return QStringLiteral("Cancelar abatimento");
    case toRemessaConcederDesconto: return QStringLiteral("Conceder desconto");
    case toRemessaCancelarDesconto: return QStringLiteral("Cancelar desconto");
    case toRemessaAlterarVencimento: return QStringLiteral("Alterar vencimento");
    case toRemessaProtestar: return QStringLiteral("Protestar o título");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("Cancelar instrução de protesto");
    case toRemessaDispensarJuros: return QStringLiteral("Dispensar juros");
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("Alterar nome e endereço do sacado");
    case toRemessaOutrasOcorrencias: return QStringLiteral("Outras ocorrências de remessa");
    case toRetornoRegistroConfirmado: return QStringLiteral("Registro do título foi confirmado");
    case toRetornoRegistroRecusado: return QStringLiteral("Registro do título foi recusado");
    case toRetornoComandoRecusado: return QStringLiteral("Comando recusado");
    case toRetornoLiquidado: return QStringLiteral("O título foi liquidado");
    case toRetornoBaixado: return QStringLiteral("O título foi baixado");
    case toRetornoRecebimentoInstrucaoBaixar: return QStringLiteral("Recebimento de instrução para baixar título");
    case toRetornoBaixaOuLiquidacaoEstornada: return QStringLiteral("Baixa / liquidação estornada");
    case toRetornoTituloEmSer: return QStringLiteral("Título em ser");
    case toRetornoRecebimentoInstrucaoConcederAbatimento:
        return QStringLiteral("Recebimento de instrução para conceder abatimento");
    case toRetornoAbatimentoConcedido: return QStringLiteral("Abatimento concedido");
    case toRetornoRecebimentoInstrucaoCancelarAbatimento:
        return QStringLiteral("Recebimento de instrução para cancelar abatimento");
    case toRetornoAbatimentoCancelado: return QStringLiteral("Abatimento cancelado");
    case toRetornoRecebimentoInstrucaoConcederDesconto:
        return QStringLiteral("Recebimento de instrução para conceder desconto");
    case toRetornoDescontoConcedido: return QStringLiteral("Desconto concedido");
    case toRetornoRecebimentoInstrucaoCancelarDesconto:
        return QStringLiteral("Recebimento de instrução para cancelar desconto");
    case toRetornoDescontoCancelado: return QStringLiteral("Desconto cancelado");
    case toRetornoRecebimentoInstrucaoAlterarDados:
        return QStringLiteral("Recebimento de instrução para alterar dados");
    case toRetornoDadosAlterados: return QStringLiteral("Dados alterados");
    case toRetornoRecebimentoInstrucaoAlterarVencimento:
        return QStringLiteral("Recebimento de instrução para alterar vencimento");
    case toRetornoVencimentoAlterado: return QStringLiteral("Vencimento alterado");
    case toRetornoRecebimentoInstrucaoProtestar:
        return QStringLiteral("Recebimento de instrução para protestar título");
    case toRetornoProtestado: return QStringLiteral("Título protestado");
    case toRetornoRecebimentoInstrucaoSustarProtesto:
        return QStringLiteral("Recebimento de instrução para sustar protesto");
    case toRetornoProtestoSustado: return QStringLiteral("Protesto sustado");
    case toRetornoDebitoEmConta: return QStringLiteral("Debitado em conta");
    case toRetornoRecebimentoInstrucaoAlterarNomeSacado:
        return QStringLiteral("Recebimento de instrução para alterar nome do sacado");
    case toRetornoNomeSacadoAlterado: return QStringLiteral("Nome do sacado alterado");
    case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado:
        return QStringLiteral("Recebimento instrução para alterar endereço do sacado");
    case toRetornoEnderecoSacadoAlterado: return QStringLiteral("Endereço do sacado alterado");
    case toRetornoEncaminhadoACartorio: return QStringLiteral("Título encaminhado para cartório");
    case toRetornoRetiradoDeCartorio: return QStringLiteral("Título retirado do cartório");
    case toRetornoRecebimentoInstrucaoDispensarJuros:
        return QStringLiteral("Recebimento de instrucão para dispensar juros");
    case toRetornoJurosDispensados: return QStringLiteral("Juros dispensados");
    case toRetornoManutencaoTituloVencido: return QStringLiteral("Manutenção de título vencido");
    case toRetornoRecebimentoInstrucaoAlterarTipoCobranca:
        return QStringLiteral("Recebimento de instrução para alterar tipo de cobrança");
    case toRetornoTipoCobrancaAlterado: return QStringLiteral("Tipo de cobrança alterado");
    case toRetornoDespesasProtesto: return QStringLiteral("Despesas com protesto");
    case toRetornoDespesasSustacaoProtesto: return QStringLiteral("Despesas com sustação de protesto");
    case toRetornoProtestoOuSustacaoEstornado: return QStringLiteral("Protesto ou sustação estornado");
    case toRetornoDebitoTarifas: return QStringLiteral("Débito de tarifas");
    case toRetornoOutrasOcorrencias: return QStringLiteral("Outra ocorrência de retorno");
    default: return QStringLiteral("Outra ocorrência não identificada");
    }
}

// Appends one to three lines for a person: the name line always, the address line when some part
// of it is filled, the bank line when a bank code is set. GerarRelatorio uses it for both the
// cedente and the sacado.
void pessoa(QStringList &r, const TvxPessoa &p) {
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        r << QStringLiteral(" Nome / CPF      : ") + p.Nome + " / " +
                 FormatMaskText(QStringLiteral("!###\\.###\\.###\\.###\\-##;0; "), p.NumeroCPFCGC);
        break;
    case tiPessoaJuridica:
        // The mask has fourteen places and lays the number in from the right: 12345678000195 gives
        // 12.345.678/0001-95. A shorter number leaves blanks at the left, while the marks stay in
        // place.
        r << QStringLiteral(" Nome / CNPJ     : ") + p.Nome + " / " +
                 FormatMaskText(QStringLiteral("!##\\.###\\.###\\/####\\-##;0; "), p.NumeroCPFCGC);
        break;
    // With no known kind of registration there is no mask to choose, so the number is printed as
    // it is held.
    default: r << QStringLiteral(" Nome / Inscrição: ") + p.Nome + " / " + p.NumeroCPFCGC;
    }
    const TvxEndereco &e = p.Endereco;
    // One filled part is enough to print the whole line, and the separators of the empty parts
    // stay. The CEP mask has only seven places and no leading "!", so FormatMaskText fills it from
    // the left and appends what is left over: 12345678 gives 12345-67 and then 8, that is
    // 12345-678. A "!" here would drop the surplus digit instead.
    if (!Trim(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado + e.CEP).isEmpty())
        r << QStringLiteral(" Endereço        : ") + e.Rua + " " + e.Numero + " " + e.Complemento + " - " + e.Bairro +
                 " - " + e.Cidade + " - " + e.Estado + " - " + FormatMaskText(QStringLiteral("#####\\-##;0; "), e.CEP);
    const TvxContaBancaria &c = p.ContaBancaria;
    // The bank code alone decides: an agency or account number without it is not printed.
    if (!Trim(c.Banco.Codigo()).isEmpty())
        r << QStringLiteral(" Banco/Ag./Conta : ") + c.Banco.Codigo() + "-" + c.Banco.Digito() + " - " +
                 c.Banco.Nome() + " / " + Trim(c.CodigoAgencia) + " / " + Trim(c.NumeroConta) + "-" +
                 Trim(c.DigitoConta);
}

// A field that holds nothing but blanks counts as empty, which a plain isEmpty test would miss.
bool blank(const QString &s) { return Trim(s).isEmpty(); }

} // namespace

// Builds the report in memory and leaves the batch unchanged: a header between two double rules,
// then one block per title in the order of Titulos. A batch without titles gives the header alone.
// Within a block, optional fields are left out entirely rather than printed empty.
QStringList TvxCobranca::GerarRelatorio() const {
    const QString igual(80, QLatin1Char('=')), traco(80, QLatin1Char('-'));
    QStringList r;
    r << igual << QString();
    r << QStringLiteral("Nome do arquivo  : ") + NomeArquivo;
    r << QString::fromUtf8("Número do arquivo: ") + QString::number(NumeroArquivo);
    r << QStringLiteral("Data do arquivo  : ") + kf::rtl::DateTimeToStr(DataArquivo);
    static const char *const layouts[] = {"CNAB240", "CNAB400", "Outro"};
    // The enum's value is the index, so the texts must stand in the order of its enumerators and
    // LayoutArquivo must lie between 0 and 2. A new layout needs its text added at the matching
    // place.
    r << QStringLiteral("Layout do arquivo: ") + QLatin1String(layouts[LayoutArquivo]);
    // Indexed the same way by TipoMovimento, which must lie between 0 and 4.
    static const char *const movimentos[] = {"Remessa", "Retorno", "Remessa - Teste", "Retorno - Teste", "Outro"};
    r << QStringLiteral("Tipo de movimento: ") + QLatin1String(movimentos[TipoMovimento]);
    // Carries no label of its own, so the text must make sense alone; it stands in the header,
    // ahead of the titles.
    if (!RecusaArquivo.isEmpty()) r << RecusaArquivo;
    r << QString() << igual;
    for (int i = 0; i < Titulos.Count(); ++i) {
        const TvxTitulo &t = Titulos.GetItem(i);
        r << QString();
        r << QStringLiteral("Tipo ocorrência  : ") + ocorrencia(t.TipoOcorrencia);
        if (!blank(t.MotivoRejeicaoComando)) r << QStringLiteral("Motivo rejeição  : ") + t.MotivoRejeicaoComando;
        if (!blank(t.SeuNumero)) r << QStringLiteral("Seu número       : ") + t.SeuNumero;
        if (!blank(t.NossoNumero)) {
            QString nn = QStringLiteral("Nosso número     : ") + t.NossoNumero;
            // The digit is worked out by the title at this point, and only when the cedente's
            // account asks for it: number 12345 with digit 6 prints as 12345-6, otherwise as
            // 12345.
            if (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1) nn += "-" + t.DigitoNossoNumero();
            r << nn;
        }
        if (!blank(t.Carteira)) r << QStringLiteral("Carteira         : ") + t.Carteira;
        if (!blank(t.NumeroDocumento)) r << QStringLiteral("Número documento : ") + t.NumeroDocumento;
        // A date of zero means not set. The same test guards each optional date below, as printing
        // a zero would show the calendar's base day as if it were real.
        if (t.DataDocumento != 0) r << QStringLiteral("Data documento   : ") + data(t.DataDocumento);
        if (t.DataVencimento != 0) r << QStringLiteral("Data vencimento  : ") + data(t.DataVencimento);
        if (t.DataOcorrencia != 0) r << QStringLiteral("Data ocorrência  : ") + data(t.DataOcorrencia);
        if (t.DataCredito != 0) r << QStringLiteral("Data crédito     : ") + data(t.DataCredito);
        // Printed even when zero, unlike the other amounts, so each block shows a value.
        r << QStringLiteral("Valor documento  : ") + valor(t.ValorDocumento);
        // The amounts compared with it are printed only when greater, so a negative one is left
        // out just like a zero.
        const Currency zero;
        if (t.ValorDespesaCobranca > zero) r << QStringLiteral("Despesa cobrança : ") + valor(t.ValorDespesaCobranca);
        if (t.DataAbatimento != 0) r << QStringLiteral("Abatimento até   : ") + data(t.DataAbatimento);
        if (t.ValorAbatimento > zero) r << QStringLiteral("Valor abatimento : ") + valor(t.ValorAbatimento);
        // The date changes the meaning of the amount: with DataDesconto set it is shown as a
        // discount per day, with the limit date on a line before it; without a date it is shown as
        // one plain discount.
        if (t.ValorDesconto > zero) {
            if (t.DataDesconto != 0)
                r << QStringLiteral("Desconto até     : ") + data(t.DataDesconto)
                  << QStringLiteral("Vr. desconto/dia : ") + valor(t.ValorDesconto);
            else
                r << QStringLiteral("Valor desconto   : ") + valor(t.ValorDesconto);
        }
        // Follows the pattern of the discount: with a start date the amount is labelled as
        // interest per day, without one as a single charge.
        if (t.ValorMoraJuros > zero) {
            if (t.DataMoraJuros != 0)
                r << QStringLiteral("Juros a partir de: ") + data(t.DataMoraJuros)
                  << QStringLiteral("Valor juros/dia  : ") + valor(t.ValorMoraJuros);
            else
                r << QStringLiteral("Valor mora/juros : ") + valor(t.ValorMoraJuros);
        }
        if (t.ValorOutrosCreditos > zero) r << QStringLiteral("Outros acréscimos: ") + valor(t.ValorOutrosCreditos);
        if (t.ValorIOF > zero) r << QStringLiteral("Valor IOF        : ") + valor(t.ValorIOF);
        if (t.ValorCobrado > zero) r << QStringLiteral("Valor cobrado    : ") + valor(t.ValorCobrado);
        // Worked out here rather than read from a field, and shown only when there is a credit
        // date. A document of 100.00 with a fee of 2.00, rebate of 5.00, discount of 3.00,
        // interest of 1.00, other credits of 0.50 and other expenses of 0.50 gives 91.00.
        // ValorOutrasDespesas counts although it has no line of its own in the report; ValorIOF
        // and ValorCobrado are printed but do not enter the sum. The amounts enter as they are,
        // even those left out above for not being positive.
        if (t.DataCredito != 0)
            r << QStringLiteral("Valor do crédito : ") +
                     valor(t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto +
                           t.ValorMoraJuros + t.ValorOutrosCreditos - t.ValorOutrasDespesas);
        if (t.DataProtesto != 0) r << QStringLiteral("Protestar em     : ") + data(t.DataProtesto);
        if (t.DataBaixa != 0) r << QStringLiteral("Baixar em        : ") + data(t.DataBaixa);
        r << QStringLiteral("CEDENTE");
        pessoa(r, t.Cedente);
        // Either half is enough to print the line, and the dash stays when the digit is missing:
        // 12345 alone prints as "12345-".
        if (!blank(t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente))
            r << QString::fromUtf8(" Código cedente  : ") + Trim(t.Cedente.CodigoCedente) + "-" +
                     Trim(t.Cedente.DigitoCodigoCedente);
        r << QStringLiteral("SACADO");
        pessoa(r, t.Sacado);
        // The instructions become a single entry of the list with line breaks inside it, so the
        // number of entries is not the number of printed lines. Joining first also lets one test
        // skip a title whose instructions are all blank.
        const QString instrucoes = t.Instrucoes.join(QStringLiteral("\r\n"));
        if (!blank(instrucoes)) r << QString::fromUtf8("<INSTRUÇÕES>     :") << instrucoes;
        // Closes each block, the last one included, so the report with titles ends in a dashed
        // rule.
        r << QString() << traco;
    }
    return r;
}

} // namespace kf::boleto
