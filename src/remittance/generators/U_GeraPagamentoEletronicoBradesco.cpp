#include "remittance/generators/U_GeraPagamentoEletronicoBradesco.h"

// platform
#include "platform/rtl/DateTime.h"
// this subsystem
#include "remittance/tables/LayoutPagfor500.h"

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
    senha.ValorTotal = item.number(QStringLiteral("valor_total"));
    const rtl::TDateTime hoje = rtl::Date();
    while (!arquivo.Eof()) {
        registro += 1;
        frame.GravaLinha(pagfor::Detalhe(item, parametro, pagamento, registro, hoje));
        frame.QtdeTitulosGerados += 1;
        senha.ValorGravado += item.number(QStringLiteral("VALOR_BRUTO"));
        arquivo.Next();
    }
    registro += 1;
    frame.GravaLinha(pagfor::Trailer(registro, senha.ValorGravado, frame.QtdeTitulosGerados));
    frame.F7Fechamento();
}

} // namespace kf::remittance
