/*
 * Gives the simulated instrument a serial line. Open creates a pseudo-terminal pair, sets its
 * slave side to raw 19200 Bd and puts a symbolic link to the slave in place, while Close removes
 * that link only when it still points to this slave. Serve runs one poll loop on the non-blocking
 * master side. Incoming bytes are fed to the instrument, and its replies pass through ApplyFaults
 * into the pacer. Due bytes are then written until the pacer has none or the master refuses more,
 * and after that POLLOUT is awaited.
 */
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

TPtyTransport::~TPtyTransport()
{
    Close();
}

bool TPtyTransport::Open(const QString &linkPath, QString *error)
{
    // Reopening first releases any earlier terminal and link.
    Close();
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0) {
        *error = Errno("posix_openpt");
        return false;
    }
    char name[128];
    // The slave device cannot be opened until grantpt and unlockpt succeed; ptsname_r writes the
    // name into the local buffer.
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 ||
        ptsname_r(m_master, name, sizeof name) != 0) {
        *error = Errno("pseudo-terminal");
        Close();
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    termios t{};
    if (m_slave < 0 || tcgetattr(m_slave, &t) != 0) {
        *error = Errno(name);
        Close();
        return false;
    }
    // Raw mode turns off echo, line editing and CR/LF translation, so bytes pass unchanged in both
    // directions.
    cfmakeraw(&t);
    cfsetispeed(&t, B19200);
    cfsetospeed(&t, B19200);
    tcsetattr(m_slave, TCSANOW, &t);
    // With a non-blocking master, a read with nothing pending or a write into a full buffer
    // returns at once instead of stalling the loop.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);

    const QByteArray link = QFile::encodeName(linkPath);
    struct stat st {};
    // lstat examines the path itself rather than its target; a path that does not exist passes
    // this check.
    if (lstat(link.constData(), &st) == 0 && !S_ISLNK(st.st_mode)) {
        *error = QString("%1 exists and is not a symbolic link").arg(linkPath);
        Close();
        return false;
    }
    // A new link under a temporary name renamed over the old one: the path never goes missing.
    const QByteArray temp = link + ".new" + QByteArray::number(getpid());
    ::unlink(temp.constData());
    // rename replaces an existing link in one step.
    if (::symlink(name, temp.constData()) != 0 ||
        ::rename(temp.constData(), link.constData()) != 0) {
        *error = Errno(link.constData());
        ::unlink(temp.constData());
        Close();
        return false;
    }
    m_linkPath = linkPath;
    return true;
}

void TPtyTransport::Close()
{
    if (!m_linkPath.isEmpty()) {
        const QByteArray link = QFile::encodeName(m_linkPath);
        char target[256];
        // readlink does not end the text with a NUL, so only n bytes are compared. A link that now
        // points elsewhere is left alone.
        const ssize_t n = readlink(link.constData(), target, sizeof target - 1);
        if (n > 0 && QString::fromLocal8Bit(target, int(n)) == m_slavePath)
            ::unlink(link.constData());
        m_linkPath.clear();
    }
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

void TPtyTransport::Serve(TInstrument &instrument, const TFaults &faults, TPacer &pacer,
                          const std::atomic<bool> &stop, int silenceMs)
{
    constexpr int TickMs = 50; // how soon a stop request is seen
    int64_t lastInputUs = NowUs();
    bool writeBlocked = false;
    char buf[4096];
    while (!stop.load()) {
        int64_t now = NowUs();
        int timeoutMs = TickMs;
        const int64_t due = pacer.NextDueUs();
        if (due >= 0 && !writeBlocked)
            timeoutMs = int(std::clamp<int64_t>((due - now + 999) / 1000, 0, TickMs));
        pollfd pfd{m_master, short(POLLIN | (writeBlocked ? POLLOUT : 0)), 0};
        const int ready = poll(&pfd, 1, timeoutMs);
        // Time is read again after the wait so that reading, pacing and the silence check use the
        // moment poll returned.
        now = NowUs();
        if (ready > 0 && (pfd.revents & POLLIN)) {
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n > 0) {
                lastInputUs = now;
                for (const TReply &r : instrument.Feed(QByteArray(buf, int(n))))
                    pacer.Push(ApplyFaults(r, faults), now);
            }
        } else if (ready > 0 && (pfd.revents & (POLLHUP | POLLERR))) {
            usleep(TickMs * 1000); // cannot happen while the slave is held; never spin
        }
        if (ready > 0 && (pfd.revents & POLLOUT))
            writeBlocked = false;
        // A partial write consumes only the bytes taken; the rest are offered again on the next
        // pass of this loop.
        while (!writeBlocked) {
            const QByteArray bytes = pacer.Due(now);
            if (bytes.isEmpty())
                break;
            const ssize_t n = ::write(m_master, bytes.constData(), size_t(bytes.size()));
            if (n <= 0) {
                // Only EAGAIN or EWOULDBLOCK waits for POLLOUT. Any other failure ends this round,
                // and the bytes are offered again next time.
                writeBlocked = errno == EAGAIN || errno == EWOULDBLOCK;
                break;
            }
            pacer.Consume(int(n), now);
        }
        // Silence counts only from the last received bytes and matters only inside a command.
        if (instrument.MidCommand() && now - lastInputUs > int64_t(silenceMs) * 1000)
            instrument.LineSilent();
    }
}

} // namespace qxsim
