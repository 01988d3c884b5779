// The plug-in registry, the class look-up and the call of an operation by its published name.

#include "boleto/vxCobrancaPlugin.h"

// platform
#include "platform/rtl/Exceptions.h"

#include <QHash>

#include <memory>
#include <vector>

namespace kf::boleto {

namespace {

// Classes in registration order, and their places by name: a bar code looks its bank up every time.
struct Registry {
    // Owns the classes. Each sits in its own allocation, so the raw pointers in the two hashes and
    // those handed to callers stay valid when the vector grows.
    std::vector<std::unique_ptr<TvxBancoClass>> classes;
    QHash<QString, const TvxBancoClass *> byName;
    QHash<QString, const TvxBancoClass *> byCode; // "TvxBanco" + code, by the code alone
};

// Built on first use, so a registration that runs during static initialisation still finds a
// constructed registry.
Registry &registry() {
    static Registry r;
    return r;
}

// Being noreturn, it lets the QString, bool and int bodies below end without a return statement.
[[noreturn]] void notPublished(const char *operacao) {
    throw kf::rtl::Exception(
        QStringLiteral("A operação %1 não é publicada por este banco").arg(QLatin1String(operacao)));
}

} // namespace

QString TvxBancoPlugin::GetNomeBanco() { notPublished("GetNomeBanco"); }
QString TvxBancoPlugin::GetCampoLivreCodigoBarra(TvxTitulo &) { notPublished("GetCampoLivreCodigoBarra"); }
QString TvxBancoPlugin::CalcularDigitoNossoNumero(TvxTitulo &) { notPublished("CalcularDigitoNossoNumero"); }
void TvxBancoPlugin::FormatarBoleto(TvxTitulo &, QString &, QString &, QString &, QString &, QString &) {
    notPublished("FormatarBoleto");
}
bool TvxBancoPlugin::LerRetorno(TvxCobranca &, const QStringList &) { notPublished("LerRetorno"); }
bool TvxBancoPlugin::GerarRemessa(TvxCobranca &, QStringList &) { notPublished("GerarRemessa"); }
int TvxBancoPlugin::DataJuliano(TDateTime) { notPublished("DataJuliano"); }

void RegisterClass(TvxBancoClass Class) {
    Registry &r = registry();
    // A repeated name returns before anything is touched, so pointers already handed out keep
    // their meaning.
    if (r.byName.contains(Class.ClassName)) return;
    r.classes.push_back(std::make_unique<TvxBancoClass>(std::move(Class)));
    // Class has been moved from by now, so the name is read from the stored copy.
    const TvxBancoClass *cls = r.classes.back().get();
    r.byName.insert(cls->ClassName, cls);
    static const QString prefixo = QStringLiteral("TvxBanco");
    // "TvxBanco001" is filed under "001"; a class without the prefix can be found by GetClass
    // alone.
    if (cls->ClassName.startsWith(prefixo)) r.byCode.insert(cls->ClassName.mid(prefixo.size()), cls);
}

const TvxBancoClass *GetClass(const QString &ClassName) { return registry().byName.value(ClassName, nullptr); }

// The code must match exactly: "1" does not find "001", so callers pad it first. Null when there
// is no such class.
const TvxBancoClass *GetClassBanco(const QString &Codigo) { return registry().byCode.value(Codigo, nullptr); }

QStringList RegisteredClassNames() {
    QStringList names;
    for (const auto &c : registry().classes) names << c->ClassName;
    return names;
}

QString CodigoMostrado(const QString &CodigoArmazenado) {
    if (CodigoArmazenado == QLatin1String("229")) return QStringLiteral("237");
    // Right-aligned with zeros: "1" gives "001", and a longer text keeps its last three
    // characters, "0341" giving "341".
    return Formatar(CodigoArmazenado, 3, false, QLatin1Char('0'));
}

QString Fmt(const QString &Pattern, const QStringList &Args) {
    QString r;
    qsizetype next = 0;
    for (qsizetype i = 0; i < Pattern.size(); ++i) {
        // A mark with no argument left is copied as it stands: "%s/%d" with only "001" gives
        // "001/%d". Inserted text is not scanned again, so a "%s" inside an argument stays
        // literal.
        if (Pattern.at(i) == QLatin1Char('%') && i + 1 < Pattern.size() &&
            (Pattern.at(i + 1) == QLatin1Char('s') || Pattern.at(i + 1) == QLatin1Char('d')) && next < Args.size()) {
            r += Args.at(next++);
            ++i;
        } else {
            r += Pattern.at(i);
        }
    }
    return r;
}

void FormatarBoletoDoBanco(TvxTitulo &ATitulo, QString &AAgenciaCodigoCedente, QString &ANossoNumero,
                           QString &ACarteira, QString &AEspecieDocumento, QString &AUsoBanco) {
    // Padded to the three characters the classes are registered under.
    const QString codigo = Formatar(ATitulo.Cedente.ContaBancaria.Banco.Codigo(), 3, false, QLatin1Char('0'));
    const TvxBancoClass *cls = GetClassBanco(codigo);
    if (!cls) return;
    std::unique_ptr<TvxBancoPlugin> banco = cls->Create();
    // Leaving here, as for a missing class, keeps the five output strings as the caller set them.
    if (!cls->Publishes(kFormatarBoleto)) return;
    banco->FormatarBoleto(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento, AUsoBanco);
}

} // namespace kf::boleto
