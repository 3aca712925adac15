#include "link/queued_call.h"

#include <QMetaObject>

#include <memory>

#if defined(__SANITIZE_THREAD__)
#define QX_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QX_THREAD_SANITIZER 1
#endif
#endif

#ifdef QX_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
// The sanitizer's run-time library has these; not every compiler's header declares them.
extern "C" void AnnotateIgnoreReadsBegin(const char *file, int line);
extern "C" void AnnotateIgnoreReadsEnd(const char *file, int line);
extern "C" void AnnotateIgnoreWritesBegin(const char *file, int line);
extern "C" void AnnotateIgnoreWritesEnd(const char *file, int line);
#endif

namespace qx {

namespace {

// The call's box: its hand-over is marked on its address before Qt sees it, and the receiving
// side takes that mark before it runs or destroys the call.
struct THandedOver {
    void operator()(std::function<void()> *call) const
    {
#ifdef QX_THREAD_SANITIZER
        __tsan_acquire(call);
#endif
        delete call;
    }
};

} // namespace

void QueueCall(QObject *context, std::function<void()> call)
{
    std::unique_ptr<std::function<void()>, THandedOver> box(
        new std::function<void()>(std::move(call)));
#ifdef QX_THREAD_SANITIZER
    __tsan_release(box.get());
    // Qt's own wrapping of the call below is written after the mark; its reads and writes are
    // Qt's business, ordered by its queue.
    AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
#endif
    QMetaObject::invokeMethod(
        context,
        [box = std::move(box)] {
#ifdef QX_THREAD_SANITIZER
            __tsan_acquire(box.get());
#endif
            (*box)();
        },
        Qt::QueuedConnection);
#ifdef QX_THREAD_SANITIZER
    AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
    AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
#endif
}

} // namespace qx
