#pragma once
// The title list with its editor positioned on one title, for the sub-records of the title (cost split,
// occurrences): the editor's queries are opened on the title as its show opens them, without showing it.

#include "tests/payables/ListaFixture.h"

#include "host/schema/PayablesCost.h"
#include "host/schema/PayablesEditor.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"

#include <functional>

namespace kf::payables::testing {

// The icon a message dialog of that type shows, as the scripted dialogs record it.
inline QString icone(kf::ui::TMsgDlgType tipo) {
    switch (tipo) {
    case kf::ui::TMsgDlgType::mtWarning: return QStringLiteral("Warning");
    case kf::ui::TMsgDlgType::mtError: return QStringLiteral("Error");
    case kf::ui::TMsgDlgType::mtInformation: return QStringLiteral("Information");
    case kf::ui::TMsgDlgType::mtConfirmation: return QStringLiteral("Confirmation");
    default: return QString();
    }
}

class SubregistroTest : public ListaTest {
protected:
    void SetUp() override {
        ListaTest::SetUp();
        modal.emplace();
        kf::ui::app().OnException = [this](kf::ui::TObject *, const std::exception &e) {
            erros << kf::ui::ExceptionMessage(e);
        };
        abre();
        todos();
    }
    void TearDown() override {
        kf::ui::app().OnException = nullptr;
        modal.reset();
        ListaTest::TearDown();
    }
    TF_Titulo_Pagar_Detalhe &ed() { return *F_Titulo_Pagar_Detalhe; }
    kf::db::Query &titulo() { return *lista->Q_TituloPagar; }
    kf::db::Query &custo() { return *ed().Q_Custo_Titulo_Pagar; }
    kf::db::Query &ocorrencias() { return *ed().Q_HistoricoOcorrencia; }
    kf::db::Field &campo(const char *nome) { return titulo().FieldByName(QLatin1String(nome)); }
    // The editor on the title, in edit state, with its cost rows, totals and occurrences open.
    void emEdicao(int chave) {
        linha(chave);
        ed().MainTable = lista->Q_TituloPagar;
        ed().AtivaOuDesativa = true;
        titulo().Edit();
        ed().AbreConsultasCustoOcorrencias();
    }
    // A user's action: the layer dispatches it; an error goes to the collected ones, Abort is silent.
    static bool usuario(const std::function<void()> &acao) { return kf::ui::app().Dispatch(nullptr, acao); }
    int linhasCusto(int chave) {
        return valor(QStringLiteral(
                         "SELECT COUNT(*) FROM KOVRA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K"),
                     {{QStringLiteral("K"), chave}})
            .toInt();
    }
    int linhasOcorrencia(int chave) {
        return valor(QStringLiteral(
                         "SELECT COUNT(*) FROM KOVRA_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = :K"),
                     {{QStringLiteral("K"), chave}})
            .toInt();
    }
    double vencimentoGuardado(int chave) {
        return valor(QStringLiteral(
                         "SELECT DATA_VENCIMENTO FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K"),
                     {{QStringLiteral("K"), chave}})
            .toDouble();
    }
    void direitos(const char *coluna, const QVariant &v) {
        exec(QStringLiteral("UPDATE KOVRA_RH.FUNCIONARIO SET %1 = :V WHERE USERNAME = 'KOVRA'")
                 .arg(QLatin1String(coluna)),
             {{QStringLiteral("V"), v}});
    }

    std::optional<kf::testsupport::ModalScript> modal;
    QStringList erros;
};

} // namespace kf::payables::testing
