#pragma once
// The root of the form layer's classes: a named object with an owner. The owner frees what it owns
// (in reverse order of creation); the visual parent is a separate link (see Control).

#include "platform/ui/Events.h"
#include "platform/rtl/Exceptions.h"

#include <QObject>
#include <QString>
#include <vector>

namespace kf::ui {

// A call that the object's state does not allow ("Cannot make a visible window modal").
class EInvalidOperation : public rtl::Exception {
public:
    using Exception::Exception;
};

class Component : public QObject {
public:
    // Takes ownership: the owner frees this component with itself (nullptr: the caller frees it).
    explicit Component(Component *owner = nullptr);
    ~Component() override;
    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;

    // The original's class name ("TEdit", "TSpeedButton", ...); exact, not inherited by subclasses
    // that have a name of their own. "Is a" tests use the C++ class tree (Is<T>).
    virtual const char *ClassName() const { return "TComponent"; }

    QString Name() const { return objectName(); }
    void SetName(const QString &name) { setObjectName(name); }
    Component *Owner() const { return m_owner; }
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    int ComponentCount() const { return int(m_components.size()); }
    Component *Components(int index) const { return m_components.at(std::size_t(index)); }
    // Owned component by name, without regard to case; nullptr when there is none.
    Component *FindComponent(const QString &name) const;

    // Runs before the destructors (forms fire OnDestroy here, while their handlers still exist).
    virtual void BeforeDestruction() {}
    // Frees the components this one owns, newest first.
    void DestroyComponents();

    // Used by the language dispatcher: sets a text property ("Caption", "Hint", "Text") by name.
    // False when the component has no such property.
    virtual bool SetTextProperty(const QString &property, const QString &value);

private:
    void insertComponent(Component *component);
    void removeComponent(Component *component);

    Component *m_owner = nullptr;
    std::vector<Component *> m_components;
    int m_tag = 0;
    bool m_destroying = false;
};

// Frees a component the original way: BeforeDestruction, owned components, then the object.
void Free(Component *component);

template <class T> T *As(Component *c) { return dynamic_cast<T *>(c); }
template <class T> const T *As(const Component *c) { return dynamic_cast<const T *>(c); }
template <class T> bool Is(const Component *c) { return dynamic_cast<const T *>(c) != nullptr; }

} // namespace kf::ui
