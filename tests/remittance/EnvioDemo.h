#pragma once
// A demo batch sent on a host database file as the host's screen sends it, with the clock pinned to the
// 15th of March 2026: the kill test's child runs it until it stops at a step, and the test itself runs
// the next send.

#include "remittance/generators/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/generators/U_GeraPagamentoEletronicoCNAB240.h"

#include "FakeMensagens.h"
#include "forms/U_Enviar_Pagamento_Banco.h"
#include "forms/U_Enviar_Pagamento_Banco_Senha.h"
#include "host/HostDatabase.h"
#include "host/schema/DemoData.h"
#include "platform/db/Database.h"
#include "platform/db/QueryDatabase.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/rtl/DateTime.h"

#include <QSqlDatabase>
#include <QStringList>

#include <exception>
#include <functional>

namespace kf::remittance::testing {

using GeradorDemo = void (*)(TF_Enviar_Pagamento_Banco **, TF_Enviar_Pagamento_Banco_Senha *, const ServicosRemessa &);

// True when the run recorded its file; its messages, or the error that ended it, go to saida. The
// existing-file dialog is cancelled, or, with sobrescreve, answered with the name it offers: the user
// writes over the file.
inline bool EnviaDemo(const QString &arquivo, int pagamento, GeradorDemo gerador,
                      const std::function<void(EtapaArquivo)> &etapa, QStringList &saida, bool sobrescreve = false) {
    host::HostDatabaseOptions opcoes;
    opcoes.connectionName = QStringLiteral("envio_demo");
    opcoes.path = arquivo;
    opcoes.demo = host::DemoData::No;
    bool registrado = false;
    try {
        QSqlDatabase base = host::CreateHostDatabase(opcoes);
        db::Database biblioteca, baseHost;
        biblioteca.SetDatabaseName(db::kQueryDatabase);
        biblioteca.AttachHandle(base);
        baseHost.SetDatabaseName(QStringLiteral("Kovra_Host"));
        baseHost.AttachHandle(base);
        rtl::setClock([] { return rtl::EncodeDateTime(2026, 3, 15, 9, 5, 7, 0); });
        FakeMensagens mensagens;
        ServicosRemessa servicos;
        servicos.mensagens = &mensagens;
        servicos.etapa = etapa;
        try {
            db::oracle::Run(base, QStringLiteral("DELETE KOVRA_FIN.LOG_REMESSA_PAGFOR"));
            hostapp::TF_Enviar_Pagamento_Banco envio(QStringLiteral("Kovra_Host"), pagamento);
            hostapp::TF_Enviar_Pagamento_Banco_Senha senha;
            senha.dialogo().Escolhe = [&saida, sobrescreve](QString &nome) {
                saida << "[Abrir arquivo] " + nome + (sobrescreve ? " (escolhido)" : " (cancelado)");
                return sobrescreve;
            };
            TF_Enviar_Pagamento_Banco *variavel = &envio;
            gerador(&variavel, &senha, servicos);
            registrado = mensagens.textos.size() == 1 && mensagens.textos[0].endsWith(QLatin1String(" gerado !"));
        } catch (const std::exception &e) {
            saida << QStringLiteral("erro: ") + QString::fromUtf8(e.what());
        }
        saida << mensagens.textos;
        rtl::setClock({});
        biblioteca.Detach();
        baseHost.Detach();
        base.close();
    } catch (const std::exception &e) {
        saida << QStringLiteral("erro: ") + QString::fromUtf8(e.what());
    }
    QSqlDatabase::removeDatabase(opcoes.connectionName);
    return registrado;
}

// The clean demo Bradesco batch.
inline bool EnviaDemoBradesco(const QString &arquivo, const std::function<void(EtapaArquivo)> &etapa,
                              QStringList &saida, bool sobrescreve = false) {
    return EnviaDemo(arquivo, host::demo::kPagamentoBradesco, GeraPagamentoEletronicoBradesco, etapa, saida,
                     sobrescreve);
}

} // namespace kf::remittance::testing
