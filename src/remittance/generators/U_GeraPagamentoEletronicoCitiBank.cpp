#include "remittance/generators/U_GeraPagamentoEletronicoCitiBank.h"

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/tables/LayoutCitiBank.h"
#include "remittance/tables/ValoresClassicos.h"

namespace kf::remittance {

void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    GeraPagamentoEletronicoCitiBank(F_Enviar, F_Senha, servicosRemessa());
}

void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                     const ServicosRemessa &servicos) {
    FrameRemessa frame(kPerfilCitiBank, **F_Enviar, *F_Senha, servicos);
    if (!frame.Prepara()) return;
    TF_Enviar_Pagamento_Banco_Senha &senha = *F_Senha;
    db::Query &arquivo = *frame.envio().Q_Arquivo;
    const LinhaConsulta &item = frame.item();
    const rtl::TDateTime hoje = rtl::Date();
    const rtl::TDateTime dataPagamento = frame.pagamento().date(QStringLiteral("data_pagamento"));

    frame.ErroRemessa = 0;
    // The line sequence starts at 1, so the first PAY line carries 2.
    double sequencia = 1;
    senha.ValorGravado = 0;
    frame.QtdeTitulosGerados = 0;
    senha.QtdeRegistros = 0;
    senha.QtdeRegistrosControle = 0;
    arquivo.First();
    // The trailer and the check take the items' gross amounts each to the cent, as every amount is
    // written, and so does the total expected: valor_total, the cents of the stored sum, may differ
    // from it by a cent an item.
    classico::SomaCentavos gravado;
    QString qtdPagamentos;
    while (!arquivo.Eof()) {
        sequencia += 1;
        senha.QtdeRegistros += 1;
        const classico::Valores valores =
            classico::CalculaValores(item, dataPagamento, hoje, classico::ZeraValores::Nenhum);
        const double bruto = item.number(QStringLiteral("VALOR_BRUTO"));
        // The line carries the value paid; the total and the check carry the gross amount.
        gravado.Soma(bruto);
        frame.GravaLinha(
            citibank::Pay(item, frame.parametro(), dataPagamento, sequencia, classico::ValorPagamento(bruto, valores)));
        qtdPagamentos = item.text(QStringLiteral("qtd_pagamentos"));
        arquivo.Next();
        frame.QtdeTitulosGerados += 1;
    }
    senha.ValorGravado = gravado.Valor();
    senha.ValorTotal = gravado.Valor();
    frame.QtdeTitulosGerados += 1;
    senha.QtdeRegistrosControle += 1;
    frame.GravaLinha(citibank::Trl(qtdPagamentos, senha.ValorGravado));
    frame.FechaERegistra();
}

} // namespace kf::remittance
