#include "remittance/generators/U_GeraPagamentoEletronicoSafra.h"

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/tables/LayoutSafra400.h"
#include "remittance/tables/ValoresClassicos.h"

namespace kf::remittance {

void GeraPagamentoEletronicoSafra(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    GeraPagamentoEletronicoSafra(F_Enviar, F_Senha, servicosRemessa());
}

void GeraPagamentoEletronicoSafra(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                  const ServicosRemessa &servicos) {
    FrameRemessa frame(kPerfilSafra, **F_Enviar, *F_Senha, servicos);
    if (!frame.Prepara()) return;
    TF_Enviar_Pagamento_Banco_Senha &senha = *F_Senha;
    db::Query &arquivo = *frame.envio().Q_Arquivo;
    const LinhaConsulta &item = frame.item();
    const rtl::TDateTime hoje = rtl::Date();
    const rtl::TDateTime dataPagamento = frame.pagamento().date(QStringLiteral("data_pagamento"));

    frame.ErroRemessa = 0;
    frame.GravaLinha(safra::Header(frame.parametro(), frame.pagamento(), hoje));
    double registro = 1;
    frame.QtdeTitulosGerados = 0;
    senha.ValorGravado = 0;
    // The trailer's sums are those of the lines' written cents (367-379, the gross; 348-360 and
    // 251-263 of the boletos), and the total expected is the items' amounts to the cent: valor_total,
    // the cents of the stored sum, may differ from it by a cent an item.
    classico::SomaCentavos gravado, total, acrescimosBoletos, descontosBoletos;
    arquivo.First();
    while (!arquivo.Eof()) {
        registro += 1;
        const double bruto = item.number(QStringLiteral("VALOR_BRUTO"));
        total.Soma(bruto);
        const classico::Valores valores =
            classico::CalculaValores(item, dataPagamento, hoje, classico::ZeraValores::Safra);
        if (safra::FormaDetalhe(item.text(QStringLiteral("MODALIDADE_PAGAMENTO"))) == safra::Forma::Boleto) {
            acrescimosBoletos.Soma(valores.Acrescimos);
            descontosBoletos.Soma(valores.Descontos);
        }
        frame.GravaLinha(safra::Detalhe(item, frame.parametro(), registro, valores));
        frame.QtdeTitulosGerados += 1;
        gravado.Soma(bruto);
        arquivo.Next();
    }
    senha.ValorGravado = gravado.Valor();
    senha.ValorTotal = total.Valor();
    registro += 1;
    frame.GravaLinha(safra::Trailer(registro, senha.ValorGravado, acrescimosBoletos.Valor(), descontosBoletos.Valor()));
    frame.FechaERegistra();
}

} // namespace kf::remittance
