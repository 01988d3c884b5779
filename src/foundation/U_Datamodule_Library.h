#pragma once
// The shared data module: the library's one database connection ("Data_Base"), the language
// dispatcher of the library's forms and the grid translator.
// platform
#include "platform/ui/Component.h"
#include "platform/ui/LangDispatcher.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace kf::db {
class Database;
}

namespace kf::foundation {

// The grid pack's translator: the languages of a translation file (sections in file order) and
// the one selected.
class TcxLocalizer : public ui::Component {
public:
    using Component::Component;
    const char *ClassName() const override { return "TcxLocalizer"; }
    struct Language {
        QString name;
        std::vector<std::pair<QString, QString>> texts;
    };
    // Reads an INI-style file: "[language]" sections of name=value lines. Raises EInOutError when
    // the file cannot be read.
    void LoadFromFile(const QString &fileName);
    const std::vector<Language> &Languages() const { return m_languages; }
    int LanguageIndex() const { return m_languageIndex; }
    void SetLanguageIndex(int index) { m_languageIndex = index; }
    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    QString FileName() const { return m_fileName; }

private:
    std::vector<Language> m_languages;
    QString m_fileName;
    int m_languageIndex = 0;
    bool m_active = false;
};

class TDataModule_Library : public ui::Component {
public:
    // Creates the components in order, then runs DataModuleCreate.
    explicit TDataModule_Library(ui::Component *owner);
    ~TDataModule_Library() override;
    const char *ClassName() const override { return "TDataModule_Library"; }

    ui::TsiLangDispatcher *siLangDispatcher_Main = nullptr;
    db::Database *Database1 = nullptr; // owned by this module
    TcxLocalizer *cxLocalizer = nullptr;

    void Database1AfterConnect(db::Database *Sender);
    void DataModuleCreate(ui::TObject *Sender);
    void SetEmpresa(double CodigoEmpresa);
};

// Settings that name the secret of the KOVRA_USER role: the secret itself, or a file holding it
// (its first line). The secret is never logged, shown or kept beyond the statement that uses it.
inline constexpr const char *kRoleSecretVariable = "KOVRA_ROLE_SECRET";
inline constexpr const char *kRoleSecretFileVariable = "KOVRA_ROLE_SECRET_FILE";
// The role secret from the settings; raises EDatabaseError (without the secret) when none is set
// or it cannot be passed safely in the statement.
QString RoleSecret();

extern TDataModule_Library *DataModule_Library;

} // namespace kf::foundation
