#pragma once
// The language dispatcher and the per-form translators: languages 1 Portuguese, 2 Spanish,
// 3 English. A translator holds its form's captions (by component name and property) and string
// ids in the three languages; an empty translation falls back to the Portuguese text.

#include "platform/ui/Component.h"

#include <QPointer>
#include <QString>
#include <array>
#include <vector>

namespace kf::ui {

class TsiLang;

inline constexpr int langPortuguese = 1;
inline constexpr int langSpanish = 2;
inline constexpr int langEnglish = 3;

class TsiLangDispatcher : public Component {
public:
    using Component::Component;
    ~TsiLangDispatcher() override;
    const char *ClassName() const override { return "TsiLangDispatcher"; }

    int ActiveLanguage() const { return m_language; }
    // Values outside 1 to 3 select Portuguese. Every translator re-applies its captions.
    void SetActiveLanguage(int language);
    static QString LanguageName(int language);

private:
    friend class TsiLang;
    void attach(TsiLang *lang);
    void detach(TsiLang *lang);

    int m_language = langPortuguese;
    std::vector<TsiLang *> m_translators;
};

using Texts = std::array<QString, 3>; // Portuguese, Spanish, English

class TsiLang : public Component {
public:
    // owner: the form whose components are translated.
    TsiLang(Component *owner, TsiLangDispatcher *dispatcher);
    ~TsiLang() override;
    const char *ClassName() const override { return "TsiLang"; }

    TsiLangDispatcher *Dispatcher() const { return m_dispatcher; }
    int ActiveLanguage() const;

    // component: the owner's component name (or the owner's own name); property: "Caption", "Hint".
    void AddCaption(const QString &component, const Texts &texts, const QString &property = QStringLiteral("Caption"));
    void AddString(const QString &id, const Texts &texts);
    // The string id in the active language (Portuguese when that translation is empty); empty for
    // an unknown id.
    QString GetText(const QString &id) const;
    QString GetTextOrDefault(const QString &id, const QString &fallback) const;

    // Puts the active language's captions on the components.
    void Apply();
    TNotifyEvent OnChangeLanguage;

private:
    friend class TsiLangDispatcher;
    struct CaptionRow {
        QString component;
        QString property;
        Texts texts;
    };
    static QString pick(const Texts &texts, int language);

    QPointer<TsiLangDispatcher> m_dispatcher;
    std::vector<CaptionRow> m_captions;
    std::vector<std::pair<QString, Texts>> m_strings;
};

} // namespace kf::ui
