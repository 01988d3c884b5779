/*
 * Keeps the forms' captions and strings in step with one active language. A translator registers
 * with its dispatcher on construction and leaves it on destruction. Setting the language stores it
 * first and then has the registered translators write their captions to their owner's components.
 * String lookups read the language at call time, so they follow a change by themselves, while
 * captions added later wait for the next Apply.
 */
#include "platform/ui/LangDispatcher.h"

// platform
#include "platform/ui/Application.h"

#include <algorithm>

namespace kf::ui {

// A translator may outlive the dispatcher. With its pointer cleared it skips detach, which would
// touch a list that is already gone, and falls back to Portuguese.
TsiLangDispatcher::~TsiLangDispatcher() {
    for (TsiLang *lang : m_translators) lang->m_dispatcher = nullptr;
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    m_language = (language >= langPortuguese && language <= langEnglish) ? language : langPortuguese;
    // Loops over a copy, because a translator created during Apply would push into m_translators
    // and could invalidate the iterators.
    const std::vector<TsiLang *> translators = m_translators;
    for (TsiLang *lang : translators) lang->Apply();
}

QString TsiLangDispatcher::LanguageName(int language) {
    switch (language) {
    case langSpanish: return QStringLiteral("Español");
    case langEnglish: return QStringLiteral("English");
    default: return QStringLiteral("Português");
    }
}

void TsiLangDispatcher::attach(TsiLang *lang) { m_translators.push_back(lang); }

void TsiLangDispatcher::detach(TsiLang *lang) {
    m_translators.erase(std::remove(m_translators.begin(), m_translators.end(), lang), m_translators.end());
}

TsiLang::TsiLang(Component *owner, TsiLangDispatcher *dispatcher) : Component(owner), m_dispatcher(dispatcher) {
    if (m_dispatcher) m_dispatcher->attach(this);
}

TsiLang::~TsiLang() {
    if (m_dispatcher) m_dispatcher->detach(this);
}

int TsiLang::ActiveLanguage() const { return m_dispatcher ? m_dispatcher->ActiveLanguage() : langPortuguese; }

void TsiLang::AddCaption(const QString &component, const Texts &texts, const QString &property) {
    m_captions.push_back({component, property, texts});
}

void TsiLang::AddString(const QString &id, const Texts &texts) {
    // A known id gets its texts replaced, so ids stay unique and the lookup can stop at the first
    // match.
    for (auto &[key, value] : m_strings)
        if (key == id) {
            value = texts;
            return;
        }
    m_strings.emplace_back(id, texts);
}

QString TsiLang::pick(const Texts &texts, int language) {
    // Language 3 reads texts[2]; the clamp keeps the index valid, so 0 reads texts[0] and 7 reads
    // texts[2].
    const QString &text = texts[std::size_t(std::clamp(language, 1, 3) - 1)];
    return text.isEmpty() ? texts[0] : text;
}

QString TsiLang::GetText(const QString &id) const { return GetTextOrDefault(id, QString()); }

QString TsiLang::GetTextOrDefault(const QString &id, const QString &fallback) const {
    for (const auto &[key, texts] : m_strings)
        if (key == id) return pick(texts, ActiveLanguage());
    return fallback;
}

void TsiLang::Apply() {
    Component *form = Owner();
    if (!form) return;
    const int language = ActiveLanguage();
    for (const CaptionRow &row : m_captions) {
        Component *target =
            form->Name().compare(row.component, Qt::CaseInsensitive) == 0 ? form : form->FindComponent(row.component);
        const QString text = pick(row.texts, language);
        // A row with an unknown component or no text at all is skipped, which leaves what is on
        // screen.
        if (target && !text.isEmpty()) target->SetTextProperty(row.property, text);
    }
    // Runs after the loop, so a handler sees the new captions and can override them.
    if (OnChangeLanguage) app().Dispatch(this, [this] { OnChangeLanguage(this); });
}

} // namespace kf::ui
