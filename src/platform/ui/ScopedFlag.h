#pragma once
// A guard flag raised for the length of a scope: the flag is lowered when the scope ends, by a
// throw too, whatever it was before (an inner guard on the same flag lowers it for the outer one).

#include <QtGlobal>

namespace kf::ui {

class ScopedFlag {
public:
    explicit ScopedFlag(bool &flag) : m_flag(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = false; }
    Q_DISABLE_COPY_MOVE(ScopedFlag)

private:
    bool &m_flag;
};

} // namespace kf::ui
