#include "bridge/Biblioteca.h"

// platform
#include "platform/db/Database.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputRouter.h"
// subsystems
#include "boleto/vxCobrancaPlugin.h"
// foundation
#include "foundation/RotinasBancoDados.h"
#include "foundation/U_Datamodule_Library.h"
#include "foundation/U_Erro.h"
#include "foundation/UDeDadosParaJSON.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <cmath>
#include <cstdlib>

namespace kf::bridge {

using foundation::DataModule_Library;
using foundation::F_Erro;

namespace {

bool haveWidgetApplication() { return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr; }

const QSqlDatabase &hostConnection(void *Handle) {
    if (!Handle)
        throw rtl::EDatabaseError(QStringLiteral("Invalid database handle"));
    return *static_cast<const QSqlDatabase *>(Handle);
}

} // namespace

void CarregaUnidades() {
    boleto::RegisterBancos();
    foundation::CarregarCamposJSON();
}

void InicializaBiblioteca() {
    rtl::formatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    if (haveWidgetApplication())
        CriaObjetosGlobais();
}

bool ObjetosGlobaisCriados() { return F_Erro && DataModule_Library; }

void CriaObjetosGlobais() {
    ui::Application &app = ui::app();
    // The search forms F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5 and
    // F_PesquisaGlobal5Report come first, in this order, once they exist.
    if (!F_Erro)
        F_Erro = new foundation::TF_Erro(&app);
    if (!DataModule_Library)
        DataModule_Library = new foundation::TDataModule_Library(&app);
}

void DBSync(void *, void *Handle, void *) {
    ui::Application::EnsureQtApplication();
    ui::app().CreateHandle();
    CriaObjetosGlobais();

    ui::app().OnException = [](ui::TObject *sender, const std::exception &e) {
        if (F_Erro)
            F_Erro->Translate(sender, e);
    };

    db::Database &database = *DataModule_Library->Database1;
    database.Close();

    const QSqlDatabase &host = hostConnection(Handle);
    database.AttachHandle(host);

    QString texto;
    foundation::LerParametrosSessao(texto);
    QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r?\n")));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();

    database.Detach();
    database.SetParams(linhas);
    database.AttachHandle(host);

    int language = ui::langPortuguese;
    if (!rtl::TryStrToInt(database.ParamValue(QStringLiteral("LANGUAGE")), language))
        language = ui::langPortuguese;
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(language);
}

void LibExit() {
    // The search forms F_PesquisaGlobal, F_PesquisaGlobal2 and F_PesquisaGlobal5 go first, in this
    // order, once they exist; F_PesquisaGlobal5Report stays with the application object.
    if (auto *erro = F_Erro) {
        F_Erro = nullptr;
        ui::Free(erro);
    }
    if (auto *modulo = DataModule_Library) {
        DataModule_Library = nullptr;
        ui::Free(modulo);
    }
}

bool RelogiosDivergem(double servidor, double local) {
    constexpr double kMsPorDia = 86400000.0;
    const long long diferenca = std::llabs(std::llround((servidor - local) * kMsPorDia));
    return diferenca > std::llround(kDiferencaMaximaRelogio * kMsPorDia);
}

void MostraFormulario(ui::Form *Form, bool Modal) {
    const rtl::TDateTime servidor = foundation::DataServidor();
    const rtl::TDateTime local = rtl::Now();
    if (!Modal) {
        Form->Show();
        return;
    }
    try {
        if (RelogiosDivergem(servidor, local))
            ui::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                           ui::TMsgDlgType::mtWarning, ui::mbOK);
        else
            Form->ShowModal();
    } catch (...) {
        ui::Free(Form);
        throw;
    }
    ui::Free(Form);
}

void FinalizaBiblioteca() {
    foundation::LiberarCamposJSON();
    // Widgets can only go while the process's QApplication is still there; at process exit the
    // operating system takes the rest.
    if (!haveWidgetApplication())
        return;
    F_Erro = nullptr;
    DataModule_Library = nullptr;
    ui::app().DestroyComponents();
    // The key router lives under the host's QApplication; its code leaves with the library.
    for (QObject *child : qApp->children())
        if (dynamic_cast<ui::InputRouter *>(child))
            delete child;
    // The application object itself, with the dialog service it holds; nothing of the library runs
    // after this.
    delete &ui::app();
}

} // namespace kf::bridge
