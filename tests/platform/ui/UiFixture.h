#pragma once
// A fixture for form tests: the application object, a form with a few controls, and a clean slate
// (no exception handler, no forms) after each test.

#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "support/UiTesting.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace kf::ui::testing {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { kf::testsupport::ensureApplication(); }
    void TearDown() override {
        app().OnException = nullptr;
        app().DestroyComponents();
        app().ProcessMessages();
    }

    template <class T> T *make(Component *owner, WinControl *parent, const char *name) {
        auto *c = new T(owner); // the owner frees it
        c->SetName(QString::fromLatin1(name));
        if constexpr (std::is_base_of_v<Control, T>)
            if (parent) c->SetParent(parent);
        return c;
    }
};

} // namespace kf::ui::testing
