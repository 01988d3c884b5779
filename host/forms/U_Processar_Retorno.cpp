/*
 * Builds a small return screen in code and prepares its two queries without opening them. The
 * contract's pointers reach the same controls and queries that the form holds, so what a reader
 * changes through them shows on this screen.
 */
#include "forms/U_Processar_Retorno.h"

// host
#include "host/schema/HostSchema.h"
// platform
#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace kf::hostapp {

TF_Processar_Retorno::TF_Processar_Retorno(const QString &databaseName) : ui::Form(nullptr) {
    createControls(databaseName);
}

TF_Processar_Retorno::~TF_Processar_Retorno() = default;

void TF_Processar_Retorno::createControls(const QString &databaseName) {
    SetCaption(QStringLiteral("Processar Retorno"));
    SetClientSize(640, 120);
    Edit2 = new ui::TEdit(this);
    Edit2->SetParent(this);
    Edit2->SetBounds(8, 8, 520, 22);
    Label8 = new ui::TLabel(this);
    Label8->SetParent(this);
    Label8->SetBounds(8, 40, 520, 16);
    BotaoProcessar = new ui::TButton(this);
    BotaoProcessar->SetParent(this);
    BotaoProcessar->SetCaption(QStringLiteral("&Processa Retorno"));
    BotaoProcessar->SetBounds(8, 72, 140, 28);
    BotaoProcessar->SetEnabled(false);

    m_retorno = std::make_unique<db::Query>();
    m_retorno->SetName(QStringLiteral("Q_Retorno"));
    m_retorno->SetDatabaseName(databaseName);
    m_retorno->SQL.SetText(QString::fromUtf8(host::kSqlQ_Retorno));
    // Cached updates hold edits to the result rows in the dataset until they are applied, instead
    // of writing each one to the database.
    m_retorno->SetCachedUpdates(true);
    m_localizaPagamento = std::make_unique<db::Query>();
    m_localizaPagamento->SetName(QStringLiteral("Q_LocalizaPagamento"));
    m_localizaPagamento->SetDatabaseName(databaseName);
    m_localizaPagamento->SQL.SetText(QString::fromUtf8(host::kSqlQ_LocalizaPagamento));
    Q_Retorno = m_retorno.get();
    Q_LocalizaPagamento = m_localizaPagamento.get();
    TipoRetorno = 0;
    // The contract is a separate base from ui::Form, so this pointer gives its users a way to the
    // window itself.
    Formulario = this;
}

} // namespace kf::hostapp
