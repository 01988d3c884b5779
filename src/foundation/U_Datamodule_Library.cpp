/*
 * Sets up the library's database session, form language and grid translations. The module's
 * constructor creates the language dispatcher, the connection and the localizer, then loads the
 * translation file if there is one. When the connection reports that it is open, a handler enables
 * the database role, sets the NLS parameters and selects a company, in that order; an exception in
 * one step stops those after it. SetEmpresa can change the company later with the same statement.
 */
#include "foundation/U_Datamodule_Library.h"

// platform
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/QueryDatabase.h"
#include "platform/rtl/Convert.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace kf::foundation {

TDataModule_Library *DataModule_Library = nullptr;

namespace {

const QString kSetEmpresa = QStringLiteral("BEGIN KOVRA.PKG_KOVRA.SET_EMPRESA(:empresa); END;");

// One statement on a query of its own; the query goes also when the statement fails.
void runBlock(const QString &sql, const std::function<void(db::Query &)> &prepare = {}) {
    db::Query q;
    q.SetDatabaseName(db::kQueryDatabase);
    q.SQL.SetText(sql);
    // An empty std::function tests false, so a statement without parameters, such as the NLS
    // block, skips the binding.
    if (prepare) prepare(q);
    q.ExecSQL();
}

} // namespace

void TcxLocalizer::LoadFromFile(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw rtl::EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    // The pack writes its files in the system code page; UTF-8 files are read as they are.
    QString text;
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
    // The decoder does its work during this conversion to QString, so hasError has an answer only
    // afterwards.
    text = utf8.decode(bytes);
    if (utf8.hasError()) text = QStringDecoder("windows-1252").decode(bytes);

    // Parsed into a local list, so a file that cannot be opened leaves the languages loaded
    // earlier untouched.
    std::vector<Language> languages;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Drops the two brackets: "[Portuguese]" has 12 characters, and mid(1, 10) gives
            // "Portuguese".
            languages.push_back({line.mid(1, line.size() - 2), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Splits at the first '=', so the text may contain more of them: "a=b=c" gives name "a"
        // and text "b=c". Lines with no name, and lines before the first section, are dropped.
        if (eq > 0 && !languages.empty()) languages.back().texts.emplace_back(line.left(eq), line.mid(eq + 1));
    }
    m_languages = std::move(languages);
    m_fileName = fileName;
}

TDataModule_Library::TDataModule_Library(ui::Component *owner) : ui::Component(owner) {
    SetName(QStringLiteral("DataModule_Library"));

    siLangDispatcher_Main = new ui::TsiLangDispatcher(this);
    siLangDispatcher_Main->SetName(QStringLiteral("siLangDispatcher_Main"));
    siLangDispatcher_Main->SetActiveLanguage(ui::langPortuguese);

    Database1 = new db::Database(this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->SetDatabaseName(db::kQueryDatabase);
    Database1->SetDriverName(QStringLiteral("ORACLE"));
    // Attached while the module is still being built, so that the session setup is in place before
    // the connection is used.
    Database1->AfterConnect = [this](db::Database *sender) { Database1AfterConnect(sender); };

    cxLocalizer = new TcxLocalizer(this);
    cxLocalizer->SetName(QStringLiteral("cxLocalizer"));

    // Comes last because it uses cxLocalizer, which must exist by then.
    DataModuleCreate(this);
}

TDataModule_Library::~TDataModule_Library() {
    // The host's connection is borrowed: let go of it, never close it.
    if (Database1 && Database1->HandleAttached()) Database1->Detach();
}

// Without the file the localizer stays inactive at index 0. A file that exists but cannot be
// opened raises EInOutError out of the constructor.
void TDataModule_Library::DataModuleCreate(ui::TObject *) {
    const QString path = ui::app().ExeDir() + QStringLiteral("traducaodevexpress.ini");
    if (!QFileInfo::exists(path)) return;
    cxLocalizer->LoadFromFile(path);
    const int count = int(cxLocalizer->Languages().size());
    // Prefers the second section of the file: three languages give index 1, one gives 0, and none
    // also gives 0, which then names no entry.
    cxLocalizer->SetLanguageIndex(count > 1 ? 1 : (count > 0 ? count - 1 : 0));
    cxLocalizer->SetActive(true);
}

// The variable wins over the file, which is read only when the variable is empty.
QString RoleSecret() {
    QString secret = qEnvironmentVariable(kRoleSecretVariable);
    if (secret.isEmpty()) {
        const QString fileName = qEnvironmentVariable(kRoleSecretFileVariable);
        if (!fileName.isEmpty()) {
            QFile file(fileName);
            if (!file.open(QIODevice::ReadOnly))
                throw rtl::EDatabaseError(QStringLiteral("The role secret file cannot be read"));
            // readLine keeps the line break; without trimmed() the control-character check below
            // would reject it.
            secret = QString::fromUtf8(file.readLine()).trimmed();
        }
    }
    if (secret.isEmpty()) throw rtl::EDatabaseError(QStringLiteral("The role secret is not set"));
    // It travels as a quoted identifier: a quote or a line break would end it early.
    for (const QChar c : secret)
        if (c == QLatin1Char('"') || c.unicode() < 0x20)
            throw rtl::EDatabaseError(QStringLiteral("The role secret holds characters that cannot be passed"));
    return secret;
}

void TDataModule_Library::Database1AfterConnect(db::Database *Sender) {
    {
        // The inner block ends the life of the secret and its query before the next statements
        // run.
        const QString secret = RoleSecret();
        db::Query q;
        q.SetDatabaseName(db::kQueryDatabase);
        q.SetSecret(secret);
        q.SQL.SetText(QStringLiteral("SET ROLE KOVRA_USER IDENTIFIED BY \"%1\"").arg(secret));
        q.ExecSQL();
    }
    runBlock(QStringLiteral("BEGIN KOVRA.SET_NLS_PARAMETERS; END;"));

    double empresa = 1;
    // A missing or non-numeric parameter selects company 1; "7" selects 7.
    if (!rtl::TryStrToFloat(Sender->ParamValue(QStringLiteral("DEFAULT COMPANY")), empresa)) empresa = 1;
    runBlock(kSetEmpresa, [empresa](db::Query &q) { q.ParamByName(QStringLiteral("empresa")).SetAsFloat(empresa); });
}

// Lasts until Database1AfterConnect runs again, which puts back the company from DEFAULT COMPANY.
void TDataModule_Library::SetEmpresa(double CodigoEmpresa) {
    runBlock(kSetEmpresa,
             [CodigoEmpresa](db::Query &q) { q.ParamByName(QStringLiteral("empresa")).SetAsFloat(CodigoEmpresa); });
}

} // namespace kf::foundation
