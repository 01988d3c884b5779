/*
 * Maintains the ownership tree: a component joins its owner's list on construction and leaves it
 * on destruction, taking along whatever it still owns. BeforeDestruction is called ahead of
 * delete, while virtual calls still reach the derived class.
 */
#include "platform/ui/Component.h"

#include <algorithm>

namespace kf::ui {

Component::Component(Component *owner) : m_owner(owner) {
    if (m_owner) m_owner->insertComponent(this);
}

Component::~Component() {
    DestroyComponents();
    if (m_owner) m_owner->removeComponent(this);
}

// Searches direct children only; among equal names the earliest created wins.
Component *Component::FindComponent(const QString &name) const {
    for (Component *c : m_components)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

void Component::DestroyComponents() {
    // The list is read afresh on each pass, because destroying one component can remove others.
    while (!m_components.empty()) {
        Component *c = m_components.back();
        c->BeforeDestruction();
        c->DestroyComponents();
        delete c; // its destructor takes it out of the list
    }
}

bool Component::SetTextProperty(const QString &, const QString &) { return false; }

void Component::insertComponent(Component *component) { m_components.push_back(component); }

void Component::removeComponent(Component *component) {
    auto it = std::find(m_components.begin(), m_components.end(), component);
    if (it != m_components.end()) m_components.erase(it);
}

// A plain delete would skip the component's own BeforeDestruction.
void Free(Component *component) {
    if (!component) return;
    component->BeforeDestruction();
    component->DestroyComponents();
    delete component;
}

} // namespace kf::ui
