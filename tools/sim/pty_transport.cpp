#include "sim/pty_transport.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace qxsim {
namespace {

int64_t NowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

QString Errno(const char *what)
{
    return QString("%1: %2").arg(what, strerror(errno));
}

} // namespace

PtyTransport::~PtyTransport()
{
    close();
}

bool PtyTransport::open(const QString &linkPath, QString *error)
{
    close();
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) {
        *error = Errno("posix_openpt");
        return false;
    }
    char name[128];
    if (grantpt(master_) != 0 || unlockpt(master_) != 0 ||
        ptsname_r(master_, name, sizeof name) != 0) {
        *error = Errno("pseudo-terminal");
        close();
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    slave_ = ::open(name, O_RDWR | O_NOCTTY);
    termios t{};
    if (slave_ < 0 || tcgetattr(slave_, &t) != 0) {
        *error = Errno(name);
        close();
        return false;
    }
    cfmakeraw(&t);
    cfsetispeed(&t, B19200);
    cfsetospeed(&t, B19200);
    tcsetattr(slave_, TCSANOW, &t);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

    const QByteArray link = QFile::encodeName(linkPath);
    struct stat st {};
    if (lstat(link.constData(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        *error = QString("%1 exists and is not a symbolic link").arg(linkPath);
        close();
        return false;
    }
    // A new link under a temporary name renamed over the old one: the path never goes missing.
    const QByteArray temp = link + ".new" + QByteArray::number(getpid());
    ::unlink(temp.constData());
    if (::symlink(name, temp.constData()) != 0 ||
        ::rename(temp.constData(), link.constData()) != 0) {
        *error = Errno(link.constData());
        ::unlink(temp.constData());
        close();
        return false;
    }
    linkPath_ = linkPath;
    return true;
}

void PtyTransport::close()
{
    if (!linkPath_.isEmpty()) {
        const QByteArray link = QFile::encodeName(linkPath_);
        char target[256];
        const ssize_t n = readlink(link.constData(), target, sizeof target - 1);
        if (n > 0 && QString::fromLocal8Bit(target, int(n)) == slavePath_)
            ::unlink(link.constData());
        linkPath_.clear();
    }
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = -1;
}

void PtyTransport::serve(Instrument &instrument, const Faults &faults, Pacer &pacer,
                         const std::atomic<bool> &stop, int silenceMs)
{
    constexpr int kTickMs = 50; // how soon a stop request is seen
    int64_t lastInputUs = NowUs();
    bool writeBlocked = false;
    char buf[4096];
    while (!stop.load()) {
        int64_t now = NowUs();
        int timeoutMs = kTickMs;
        const int64_t due = pacer.nextDueUs();
        if (due >= 0 && !writeBlocked)
            timeoutMs = int(std::clamp<int64_t>((due - now + 999) / 1000, 0, kTickMs));
        pollfd pfd{master_, short(POLLIN | (writeBlocked ? POLLOUT : 0)), 0};
        const int ready = poll(&pfd, 1, timeoutMs);
        now = NowUs();
        if (ready > 0 && (pfd.revents & POLLIN)) {
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n > 0) {
                lastInputUs = now;
                for (const Reply &r : instrument.feed(QByteArray(buf, int(n))))
                    pacer.push(ApplyFaults(r, faults), now);
            }
        } else if (ready > 0 && (pfd.revents & (POLLHUP | POLLERR))) {
            usleep(kTickMs * 1000); // cannot happen while the slave is held; never spin
        }
        if (ready > 0 && (pfd.revents & POLLOUT))
            writeBlocked = false;
        while (!writeBlocked) {
            const QByteArray bytes = pacer.due(now);
            if (bytes.isEmpty())
                break;
            const ssize_t n = ::write(master_, bytes.constData(), size_t(bytes.size()));
            if (n <= 0) {
                writeBlocked = errno == EAGAIN || errno == EWOULDBLOCK;
                break;
            }
            pacer.consume(int(n), now);
        }
        if (instrument.midCommand() && now - lastInputUs > int64_t(silenceMs) * 1000)
            instrument.lineSilent();
    }
}

} // namespace qxsim
