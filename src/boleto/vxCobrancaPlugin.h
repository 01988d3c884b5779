#pragma once
// Bank plug-ins: one class per bank, registered under "TvxBanco" + the three-digit code, created for one
// call and freed right after it. Callers look a class up by name and an operation by its published name.

#include "boleto/vxCobranca.h"
#include "platform/rtl/Exceptions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace kf::boleto {

// Published operation names.
inline const QString kGetNomeBanco = QStringLiteral("GetNomeBanco");
inline const QString kGetCampoLivreCodigoBarra = QStringLiteral("GetCampoLivreCodigoBarra");
inline const QString kCalcularDigitoNossoNumero = QStringLiteral("CalcularDigitoNossoNumero");
inline const QString kFormatarBoleto = QStringLiteral("FormatarBoleto");
inline const QString kLerRetorno = QStringLiteral("LerRetorno");
inline const QString kGerarRemessa = QStringLiteral("GerarRemessa");
inline const QString kDataJuliano = QStringLiteral("DataJuliano");

// Base of every bank plug-in. An operation is only called when the plug-in's class publishes it, so
// the bodies here are never reached for a well-registered class.
class TvxBancoPlugin {
public:
    virtual ~TvxBancoPlugin() = default;
    virtual QString GetNomeBanco();
    virtual QString GetCampoLivreCodigoBarra(TvxTitulo &ATitulo);
    virtual QString CalcularDigitoNossoNumero(TvxTitulo &ATitulo);
    virtual void FormatarBoleto(TvxTitulo &ATitulo, QString &AAgenciaCodigoCedente, QString &ANossoNumero,
                                QString &ACarteira, QString &AEspecieDocumento, QString &AUsoBanco);
    virtual bool LerRetorno(TvxCobranca &ACobranca, const QStringList &Retorno);
    virtual bool GerarRemessa(TvxCobranca &ACobranca, QStringList &Remessa);
    virtual int DataJuliano(TDateTime AData);
};

struct TvxBancoClass {
    QString ClassName;
    std::function<std::unique_ptr<TvxBancoPlugin>()> Create;
    QStringList Published;
    bool Publishes(const QString &Operacao) const { return Published.contains(Operacao); }
};

// The registry keeps classes in registration order; a name registered again keeps its first class.
void RegisterClass(TvxBancoClass Class);
const TvxBancoClass *GetClass(const QString &ClassName);
// The class registered as "TvxBanco" + Codigo, without building the name: every bar code asks it.
const TvxBancoClass *GetClassBanco(const QString &Codigo);
QStringList RegisteredClassNames();

template <class T> void RegisterBanco(const QString &Codigo, QStringList Published) {
    RegisterClass({QStringLiteral("TvxBanco") + Codigo, [] { return std::make_unique<T>(); }, std::move(Published)});
}

// Registers the 29 bank plug-ins in their fixed order; the library's start-up calls it once, tests call it
// themselves. Calling it again changes nothing.
void RegisterBancos();

// The code shown in a title's messages and bar code: 229 is issued as 237.
QString CodigoMostrado(const QString &CodigoArmazenado);
// Replaces each %s or %d of Pattern in turn with the next argument.
QString Fmt(const QString &Pattern, const QStringList &Args);

struct MensagensBanco {
    QString ClasseAusente;
    QString OperacaoAusente;
};

// Looks the plug-in up by CodigoBusca, checks it publishes Operacao (messages formatted with
// CodigoMensagem) and calls Call with a fresh instance, which is freed afterwards, also on failure.
template <class F>
auto ChamarBanco(const QString &CodigoBusca, const QString &CodigoMensagem, const QString &Operacao,
                 const MensagensBanco &Mensagens, F &&Call) {
    const TvxBancoClass *cls = GetClassBanco(CodigoBusca);
    if (!cls) throw kf::rtl::Exception(Fmt(Mensagens.ClasseAusente, {CodigoMensagem}));
    std::unique_ptr<TvxBancoPlugin> instance = cls->Create();
    if (!cls->Publishes(Operacao)) throw kf::rtl::Exception(Fmt(Mensagens.OperacaoAusente, {CodigoMensagem}));
    return Call(*instance);
}

// The slip filling: calls the bank's FormatarBoleto when there is one, silently skips it otherwise.
void FormatarBoletoDoBanco(TvxTitulo &ATitulo, QString &AAgenciaCodigoCedente, QString &ANossoNumero,
                           QString &ACarteira, QString &AEspecieDocumento, QString &AUsoBanco);

} // namespace kf::boleto
