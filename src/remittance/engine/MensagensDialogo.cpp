// The library's own message dialogs, the default way a remittance run shows its messages.

#include "remittance/engine/FrameRemessa.h"

// platform
#include "platform/ui/Dialogs.h"

namespace kf::remittance {

namespace {

class MensagensDialogo : public Mensagens {
public:
    void Mostra(TipoMensagem tipo, const QString &texto) override {
        const ui::TMsgDlgType t = tipo == TipoMensagem::Erro    ? ui::TMsgDlgType::mtError
                                  : tipo == TipoMensagem::Aviso ? ui::TMsgDlgType::mtWarning
                                                                : ui::TMsgDlgType::mtInformation;
        ui::MessageDlg(texto, t, ui::mbOK);
    }
};

} // namespace

ServicosRemessa &servicosRemessa() {
    static MensagensDialogo dialogo;
    static ServicosRemessa servicos = [] {
        ServicosRemessa s;
        s.mensagens = &dialogo;
        return s;
    }();
    return servicos;
}

} // namespace kf::remittance
