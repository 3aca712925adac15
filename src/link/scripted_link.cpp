/*
 * Plays the scripted instrument. Written bytes gather in pending_ until recognise finds a whole
 * command among the scripts, and arrive appends that command's reply to input_ as chunks. read
 * hands the chunks out no more than one per call and adds virtual time to elapsedMs_ in place of
 * waiting.
 */
#include "link/scripted_link.h"

#include <algorithm>
#include <cstring>

namespace qx {

void ScriptedLink::setOpenable(std::function<bool(const QString &)> openable)
{
    openable_ = std::move(openable);
}

void ScriptedLink::reply(const QByteArray &command, const Chunks &chunks)
{
    scripts_[command].queued.append(chunks);
}

void ScriptedLink::replyAlways(const QByteArray &command, const Chunks &chunks)
{
    scripts_[command].standing = chunks;
}

void ScriptedLink::feed(const Chunks &chunks)
{
    arrive(chunks);
}

bool ScriptedLink::open(const QString &devicePath, const LinkTimeouts &timeouts)
{
    // Opening again first drops any unread bytes and any half-written command.
    close();
    opened_.append(devicePath);
    timeouts_ = timeouts;
    // Without a setOpenable rule, every non-empty path opens.
    open_ = openable_ ? openable_(devicePath) : !devicePath.isEmpty();
    return open_;
}

void ScriptedLink::close()
{
    open_ = false;
    input_.clear();
    pending_.clear();
}

int ScriptedLink::read(char *buffer, int count)
{
    if (!open_ || count <= 0)
        return 0;
    int got = 0;
    if (!input_.empty()) {
        Chunk &chunk = input_.front();
        // One read never spans two chunks. With "ABC" waiting, a read of 2 returns "AB" at no
        // cost, and the next read of 2 returns "C", drops the chunk and costs one interval.
        const int take = int(std::min<qsizetype>(count, chunk.bytes.size() - chunk.offset));
        std::memcpy(buffer, chunk.bytes.constData() + chunk.offset, size_t(take));
        chunk.offset += take;
        got = take;
        if (got == count)
            return got; // what is left of the chunk, or its silence, waits for the next read
        input_.pop_front();
    }
    const int total = timeouts_.total(count);
    // A read that got nothing, on an empty chunk or with no input, costs the whole time-out for
    // count bytes; one that got bytes costs at most one interval.
    elapsedMs_ += got > 0 ? std::min(timeouts_.interval, total) : total;
    return got;
}

bool ScriptedLink::write(QByteArrayView bytes)
{
    if (!open_)
        return false;
    written_.append(bytes.toByteArray());
    pending_ += bytes;
    recognise();
    return true;
}

void ScriptedLink::recognise()
{
    // An exact command takes its next queued reply, or the standing one when none is queued.
    const auto found = scripts_.find(pending_);
    if (found != scripts_.end()) {
        Script &script = found.value();
        arrive(script.queued.isEmpty() ? script.standing : script.queued.takeFirst());
        pending_.clear();
        return;
    }
    // Otherwise pending_ stays only while some command starts with it: 'H' waits for "H05", while
    // 'X' is dropped.
    const bool partOfCommand =
        std::any_of(scripts_.keyBegin(), scripts_.keyEnd(),
                    [this](const QByteArray &key) { return key.startsWith(pending_); });
    if (!partOfCommand)
        pending_.clear();
}

void ScriptedLink::arrive(const Chunks &chunks)
{
    // A chunk read to its end before this write has no silence left to wait for.
    while (!input_.empty() && input_.front().offset == input_.front().bytes.size() &&
           !input_.front().bytes.isEmpty())
        input_.pop_front();
    for (const QByteArray &bytes : chunks)
        input_.push_back({bytes, 0});
}

void ScriptedLink::purge()
{
    // Only unread input goes; a half-written command in pending_ stays.
    input_.clear();
}

} // namespace qx
