#pragma once
// Waits on the window system. It delivers a move, resize or state change when it gets to it: one
// processEvents() does not promise that (a due timer can take the turn), so each wait runs the
// event loop until its condition holds, within a bound no loaded machine comes near.
#include <QSize>
#include <QWidget>
#include <QtTest/QTest>

namespace qxtest {

inline constexpr int WindowSystemBoundMs = 10000;

// True once `done` holds; false when the bound ran out first.
template <typename TCondition>
bool WaitUntil(TCondition done)
{
    return QTest::qWaitFor(done, WindowSystemBoundMs);
}

// True once `window` has `size`.
inline bool WaitForWindowSize(const QWidget *window, QSize size)
{
    return WaitUntil([&] { return window->size() == size; });
}

} // namespace qxtest
