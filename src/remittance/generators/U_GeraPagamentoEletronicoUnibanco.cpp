#include "remittance/generators/U_GeraPagamentoEletronicoUnibanco.h"

// platform
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Text.h"
// this subsystem
#include "remittance/checks/CamposGravados.h"
#include "remittance/checks/InscricaoFavorecido.h"
#include "remittance/tables/LayoutUnibanco320.h"
#include "remittance/tables/ValoresClassicos.h"

#include <exception>

namespace kf::remittance {

namespace {

// The control field's product, computed by the server as the layout asks: (datum + value) times the
// operation digit, formatted with at least 18 digits.
QString controleNoServidor(const QString &dadosFavorecido, const QString &valor, const QString &tipoOperacao) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.Add(QStringLiteral("SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * "
                             "To_number(:tipoOperacao), 'FM999999999999000000000000000000') retorno FROM dual"));
    q.ParamByName(QStringLiteral("dadosFavorecido")).SetAsString(dadosFavorecido);
    q.ParamByName(QStringLiteral("valor")).SetAsString(valor);
    q.ParamByName(QStringLiteral("tipoOperacao")).SetAsString(tipoOperacao);
    q.Open();
    return q.FieldByName(QStringLiteral("retorno")).AsString();
}

// The modality's detail writes the payee's CPF/CNPJ (the "01", "02" and "04" details, at 283-296).
bool escreveInscricao(const QString &modalidade) {
    const unibanco::Registro *detalhe = unibanco::DetalheDaModalidade(modalidade);
    if (!detalhe) return false;
    for (const auto &campo : detalhe->campos)
        if (campo.nome == "InscricaoFavorecido") return true;
    return false;
}

} // namespace

void RecusasUnibanco(const ItemRow &item, AmbienteRegras &ambiente,
                     const std::function<void(const QString &)> &registra) {
    const QString modalidade = item.text(QStringLiteral("modalidade_pagamento"));
    if (modalidade == QLatin1String("05")) {
        const QString receita = QStringLiteral("valor_receita_bruta_acumulada");
        if (rtl::Trim(item.text(receita)).isEmpty() || item.number(receita) == 0)
            registra(QStringLiteral("É necessário informar a \"Receita Bruta Acumulada\" na modalidade de pagamento!"));
    }
    // The control field is worked out by the server from these parts as numbers: a part that is no
    // number would stop the whole file with the database's error. The detail's own fields are tried
    // only when the parts hold numbers, so that a part is refused once.
    bool partesRecusadas = false;
    if (unibanco::DetalheDaModalidade(modalidade) && modalidade != QLatin1String("30"))
        for (const unibanco::ParteControle &parte : unibanco::PartesControle(item)) {
            if (SoDigitos(parte.valor)) continue;
            registra(QStringLiteral("O campo \"") + parte.nome + QStringLiteral("\" (") + parte.valor +
                     QStringLiteral(") deve conter somente números!"));
            partesRecusadas = true;
        }
    if (classico::RecusaValorNegativo(item, ambiente, classico::ZeraValores::Nenhum, registra)) return;
    if (escreveInscricao(modalidade) &&
        RecusaInscricaoEscrita(item, QStringLiteral("cnpj_favorecido"), true, ambiente, registra))
        return;
    const rtl::TDateTime hoje = rtl::Date();
    const rtl::TDateTime dataPagamento = ambiente.Pagamento().date(QStringLiteral("data_pagamento"));
    classico::Valores valores;
    try {
        valores = classico::CalculaValores(item, dataPagamento, hoje, classico::ZeraValores::Nenhum);
    } catch (const std::exception &) {
        return; // a value that is no number: the writing meets it where it always has
    }
    if (!partesRecusadas)
        unibanco::RecusasDetalhe({item, ambiente.Parametro(), dataPagamento, hoje, 2, valores}, registra);
}

void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha) {
    GeraPagamentoEletronicoUnibanco(F_Enviar, F_Senha, servicosRemessa());
}

void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco **F_Enviar, TF_Enviar_Pagamento_Banco_Senha *F_Senha,
                                     const ServicosRemessa &servicos) {
    FrameRemessa frame(kPerfilUnibanco, **F_Enviar, *F_Senha, servicos);
    if (!frame.Prepara()) return;
    TF_Enviar_Pagamento_Banco_Senha &senha = *F_Senha;
    db::Query &arquivo = *frame.envio().Q_Arquivo;
    const LinhaConsulta &item = frame.item();
    const rtl::TDateTime hoje = rtl::Date();
    const rtl::TDateTime dataPagamento = frame.pagamento().date(QStringLiteral("data_pagamento"));

    frame.GravaLinha(unibanco::Header(frame.parametro(), hoje));
    senha.QtdeRegistrosControle = 1;
    frame.ErroRemessa = 0;
    double sequencia = 1;
    senha.ValorGravado = 0;
    frame.QtdeTitulosGerados = 1;
    senha.QtdeRegistros = 0;
    senha.ValorTotal = 0;
    QString qtdPagamentos;
    // The trailer and the check take each line's amount as written (its cents), and so does the
    // total expected, over every item.
    classico::SomaCentavos gravado, total;
    arquivo.First();
    while (!arquivo.Eof()) {
        // Every item takes a sequence, whether its modality has a detail or not.
        sequencia += 1;
        senha.QtdeRegistros += 1;
        const classico::Valores valores =
            classico::CalculaValores(item, dataPagamento, hoje, classico::ZeraValores::Nenhum);
        const double v = classico::ValorPagamento(item.number(QStringLiteral("VALOR_BRUTO")), valores);
        total.Soma(v);
        if (unibanco::DetalheDaModalidade(item.text(QStringLiteral("modalidade_pagamento")))) {
            frame.GravaLinha(unibanco::Detalhe({item, frame.parametro(), dataPagamento, hoje, sequencia, valores},
                                               controleNoServidor));
            gravado.Soma(v);
        }
        qtdPagamentos = item.text(QStringLiteral("qtd_pagamentos"));
        arquivo.Next();
        frame.QtdeTitulosGerados += 1;
    }
    senha.ValorGravado = gravado.Valor();
    senha.ValorTotal = total.Valor();
    sequencia += 1;
    frame.QtdeTitulosGerados += 1;
    senha.QtdeRegistrosControle += 1;
    frame.GravaLinha(unibanco::Trailer(qtdPagamentos, senha.ValorGravado, sequencia));
    frame.FechaERegistra();
}

} // namespace kf::remittance
