/*
 * Carries the library from load to unload: unit registrations, the six global objects, the host's
 * database hand-over and the show routine for forms. The globals are owned by the application
 * object, and creation skips those already set, so start-up and DBSync can both ask for it. DBSync
 * relies on that creation, since it goes straight on to DataModule_Library. LibExit frees five of
 * the globals one by one, and FinalizaBiblioteca ends with the application object itself.
 */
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
#include "platform/report/Report.h"
// subsystems
#include "boleto/vxCobrancaPlugin.h"
#include "soap/cargo/WSCargas.h"
#include "soap/transport/ApisulLog.h"
#include "soap/transport/ApisulLogProd.h"
#include "soap/transport/InvoiceCareServices1.h"
#include "soap/transport/U_AverbacaoSeguroATM.h"
#include "soap/transport/U_RoterizacaoVisilogWS.h"
#include "soap/transport/WS_CEP.h"
#include "soap/transport/WS_MDE.h"
#include "soap/transport/WS_PamCard.h"
#include "soap/transport/WSCTe.h"
#include "soap/transport/WSIntegracaoRavex.h"
#include "soap/transport/WSIntegracaoSafeTrace.h"
#include "soap/transport/WSMDFe.h"
#include "soap/transport/WSNFe.h"
// foundation
#include "foundation/C_PesquisaGlobal.h"
#include "foundation/C_PesquisaGlobal2.h"
#include "foundation/C_PesquisaGlobal5.h"
#include "foundation/C_PesquisaGlobal5Report.h"
#include "foundation/RotinasBancoDados.h"
#include "foundation/U_Datamodule_Library.h"
#include "foundation/U_Erro.h"
#include "foundation/U_Preview.h"
#include "foundation/UDeDadosParaJSON.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <cmath>
#include <cstdlib>

namespace kf::bridge {

using foundation::DataModule_Library;
using foundation::F_Erro;
using foundation::F_PesquisaGlobal;
using foundation::F_PesquisaGlobal2;
using foundation::F_PesquisaGlobal5;
using foundation::F_PesquisaGlobal5Report;

namespace {

// The cast gives null both when there is no application and when it is a plain QCoreApplication,
// so a process without widgets answers false.
bool haveWidgetApplication() { return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr; }

// Only null is detected. Another pointer is read as a QSqlDatabase, so the host must pass exactly
// that type and keep the object alive.
const QSqlDatabase &hostConnection(void *Handle) {
    if (!Handle) throw rtl::EDatabaseError(QStringLiteral("Invalid database handle"));
    return *static_cast<const QSqlDatabase *>(Handle);
}

} // namespace

void CarregaUnidades() {
    boleto::RegisterBancos();
    soap::cargo::InitializeWSCargas();
    soap::mdfe::InitializeWSMDFe();
    soap::nfe::InitializeWSNFe();
    soap::cte::InitializeWSCTe();
    soap::ravex::InitializeWSIntegracaoRavex();
    soap::pamcard::InitializeWS_PamCard();
    soap::mde::InitializeWS_MDE();
    soap::cep::InitializeWS_CEP();
    soap::safetrace::InitializeWSIntegracaoSafeTrace();
    soap::invoicecare::InitializeInvoiceCareServices1();
    soap::visilog::InitializeU_RoterizacaoVisilogWS();
    soap::atm::InitializeU_AverbacaoSeguroATM();
    soap::apisulprod::InitializeApisulLogProd();
    foundation::CarregarCamposJSON();
    // ApisulLog is the last unit the library initialises: its call stays the last one here when
    // other units join, after ApisulLogProd's, so the registries hold ApisulLogProd's ISMP first.
    soap::apisul::InitializeApisulLog();
}

void InicializaBiblioteca() {
    rtl::formatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    foundation::InstallPreviewForm();
    // Qt cannot construct widgets before a QApplication exists, hence the test.
    if (haveWidgetApplication()) CriaObjetosGlobais();
}

bool ObjetosGlobaisCriados() {
    return F_PesquisaGlobal && F_PesquisaGlobal2 && F_PesquisaGlobal5 && F_PesquisaGlobal5Report && F_Erro &&
           DataModule_Library;
}

// Each pointer is tested on its own, so a repeated call fills only the gaps. If a constructor
// throws, the globals before it stay set.
void CriaObjetosGlobais() {
    ui::Application &app = ui::app();
    // Created directly with the application as owner, not through CreateForm.
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new foundation::TF_PesquisaGlobal(&app);
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new foundation::TF_PesquisaGlobal2(&app);
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new foundation::TF_PesquisaGlobal5(&app);
    if (!F_PesquisaGlobal5Report) F_PesquisaGlobal5Report = new foundation::TF_PesquisaGlobal5Report(&app);
    if (!F_Erro) F_Erro = new foundation::TF_Erro(&app);
    if (!DataModule_Library) DataModule_Library = new foundation::TDataModule_Library(&app);
}

void DBSync(void *, void *Handle, void *) {
    // Order matters: the Qt application comes before anything that builds widgets, and the globals
    // before the use of DataModule_Library below.
    ui::Application::EnsureQtApplication();
    ui::app().CreateHandle();
    CriaObjetosGlobais();

    // F_Erro is read when an exception arrives, not now, so after LibExit has cleared it the
    // handler does nothing.
    ui::app().OnException = [](ui::TObject *sender, const std::exception &e) {
        if (F_Erro) F_Erro->Translate(sender, e);
    };

    db::Database &database = *DataModule_Library->Database1;
    database.Close();

    // The database is closed before this check, so a null Handle throws with the previous
    // connection already closed.
    const QSqlDatabase &host = hostConnection(Handle);
    database.AttachHandle(host);

    QString texto;
    foundation::LerParametrosSessao(texto);
    // Both CRLF and LF end a line. "A=1\r\nB=2\r\n" splits into "A=1", "B=2" and "", and the empty
    // last entry is dropped; blank lines in the middle stay.
    QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r?\n")));
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();

    // The parameters are set between Detach and the second AttachHandle, so the final attachment
    // is made with them in place.
    database.Detach();
    database.SetParams(linhas);
    database.AttachHandle(host);

    int language = ui::langPortuguese;
    // The default is assigned again so that the result does not depend on what a failed conversion
    // leaves in language.
    if (!rtl::TryStrToInt(database.ParamValue(QStringLiteral("LANGUAGE")), language)) language = ui::langPortuguese;
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(language);
}

namespace {

// Clears the global before freeing the object, so code that runs during the destructor finds null
// instead of a half-destroyed object. A null global is skipped.
template <class T> void liberaGlobal(T *&global) {
    if (T *object = global) {
        global = nullptr;
        ui::Free(object);
    }
}

} // namespace

void LibExit() {
    // F_PesquisaGlobal5Report stays with the application object until the library is unloaded.
    liberaGlobal(F_PesquisaGlobal);
    liberaGlobal(F_PesquisaGlobal2);
    liberaGlobal(F_PesquisaGlobal5);
    // F_Erro and DataModule_Library go after the search forms, so both still exist while those
    // forms are destroyed.
    liberaGlobal(F_Erro);
    liberaGlobal(DataModule_Library);
}

bool RelogiosDivergem(double servidor, double local) {
    constexpr double kMsPorDia = 86400000.0;
    // Days held as doubles carry rounding errors, so both sides are compared in whole
    // milliseconds. The bound of 0.125 day is 10,800,000 ms (3 hours): a gap of exactly that gives
    // false, one millisecond more gives true, whichever clock is ahead.
    const long long diferenca = std::llabs(std::llround((servidor - local) * kMsPorDia));
    return diferenca > std::llround(kDiferencaMaximaRelogio * kMsPorDia);
}

// Both clocks are read before the Modal test, so a modeless show calls DataServidor too.
void MostraFormulario(ui::Form *Form, bool Modal) {
    const rtl::TDateTime servidor = foundation::DataServidor();
    const rtl::TDateTime local = rtl::Now();
    if (!Modal) {
        Form->Show();
        return;
    }
    try {
        // Diverging clocks replace the form with the warning: it is never shown, yet it is freed
        // below as after a normal close.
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
    // These two steps need no widgets, so they run even when the function returns early.
    foundation::LiberarCamposJSON();
    report::setPreviewHandler({});
    // Widgets can only go while the process's QApplication is still there; at process exit the
    // operating system takes the rest.
    if (!haveWidgetApplication()) return;
    // The pointers are only cleared here because DestroyComponents frees the objects through their
    // owner. Clearing first keeps destructors from reaching a freed global.
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
    F_PesquisaGlobal5 = nullptr;
    F_PesquisaGlobal5Report = nullptr;
    F_Erro = nullptr;
    DataModule_Library = nullptr;
    ui::app().DestroyComponents();
    // The key router lives under the host's QApplication; its code leaves with the library. Only the
    // library's own goes: a host built on the same classes has a router of its own there.
    ui::InputRouter::uninstall();
    // The application object itself, with the dialog service it holds; nothing of the library runs
    // after this.
    delete &ui::app();
}

} // namespace kf::bridge
