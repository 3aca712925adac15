#pragma once
// A call handed to another thread's event loop: the one way the exchanges and the windows pass
// work to each other's thread.
//
//   QueueCall(window, [text] { window->Show(text); });
//
// `call` runs on `context`'s thread, unless `context` is gone by then; every value it needs is
// captured by value. Qt's event queue orders the call after everything the caller did before,
// but a thread-sanitizer build cannot see that ordering inside a Qt built without it, so the
// call also tells the sanitizer (and nothing else) that it happens after its hand-over.
#include <QObject>

#include <functional>

namespace qx {

void QueueCall(QObject *context, std::function<void()> call);

} // namespace qx
