#include "remittance/generators/U_GeraPagamentoEletronicoBradesco.h"

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/tables/LayoutPagfor500.h"
#include "remittance/tables/ValoresClassicos.h"

namespace kf::remittance {

void GeraPagamentoEletronicoBradesco(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    GeraPagamentoEletronicoBradesco(F_Enviar, F_Senha, servicosRemessa());
}

void GeraPagamentoEletronicoBradesco(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                     const ServicosRemessa &servicos) {
    TF_Enviar_Pagamento_Banco &envio = **F_Enviar;
    TF_Enviar_Pagamento_Banco_Senha &senha = *F_Senha;
    FrameRemessa frame(kPerfilBradesco, envio, senha, servicos);
    if (!frame.Prepara()) return;

    const LinhaConsulta &parametro = frame.parametro();
    const LinhaConsulta &pagamento = frame.pagamento();
    db::Query &arquivo = *envio.Q_Arquivo;
    const LinhaConsulta &item = frame.item();

    frame.ErroRemessa = 0;
    frame.GravaLinha(pagfor::Header(parametro, pagamento, rtl::Now()));
    double registro = 1;
    frame.QtdeTitulosGerados = 0;
    senha.ValorGravado = 0;
    arquivo.First();
    // The trailer and the check take the sum of the lines' written cents (205-219, the gross), and the
    // total expected is the items' amounts to the cent: valor_total, the cents of the stored sum, may
    // differ from it by a cent an item.
    classico::SomaCentavos gravado, total;
    const rtl::TDateTime hoje = rtl::Date();
    while (!arquivo.Eof()) {
        registro += 1;
        const double bruto = item.number(QStringLiteral("VALOR_BRUTO"));
        total.Soma(bruto);
        frame.GravaLinha(pagfor::Detalhe(item, parametro, pagamento, registro, hoje));
        frame.QtdeTitulosGerados += 1;
        gravado.Soma(bruto);
        arquivo.Next();
    }
    senha.ValorGravado = gravado.Valor();
    senha.ValorTotal = total.Valor();
    registro += 1;
    frame.GravaLinha(pagfor::Trailer(registro, senha.ValorGravado, frame.QtdeTitulosGerados));
    frame.FechaERegistra();
}

} // namespace kf::remittance
