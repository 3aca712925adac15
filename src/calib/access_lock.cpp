/*
 * Checks access words by comparing SHA-256 digests of their Windows-1250 bytes with the access
 * file's digest lines, or with the shipped list when there is no file. TAccessLock keeps an open
 * flag that its entry methods set, and it writes or removes the remembered-word file as words are
 * accepted or refused.
 */
#include "calib/access_lock.h"

#include "app/program_folders.h"
#include "common/cp1250.h"
#include "common/file_read.h"
#include "common/file_write.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace qx {
namespace {

constexpr int DigestLength = 64;
// Limits the read of the remembered-word file; a 64-character digest with a line end fits well
// within it.
constexpr int RememberedReadLimit = 200;
// A thousand words, far more than an installation keeps.
constexpr qint64 AccessFileReadLimit = 1000 * (DigestLength + 2);

bool IsDigest(const QByteArray &text)
{
    if (text.size() != DigestLength)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

} // namespace

QByteArray AccessDigest(const QString &word)
{
    // toHex gives lower case, so these digests match the lowered file lines.
    return QCryptographicHash::hash(ToCp1250(word), QCryptographicHash::Sha256).toHex();
}

QList<QByteArray> DefaultAccessDigests()
{
    // Made with scripts/access-digests.sh from the installation's default words.
    return {
        "f9b94827a524ff6dcf2ab839090140b1c277008aa3df9beb684f4a9b020f0665",
        "ad7c94e3a03801ca8641347bf4ba890288bc17d6bedf3f79378661f536d0df40",
        "d5cc31fee7ff4fe6da41cece1f23c4b359d1587c4cfc92c4982aad528214410e",
        "39881b0651b73b0a0d77937a569b9e35ab518eb4a7572d33d23f8fd9b7ecb65e",
        "7348c7fe12fc8a0fbec885f7f15f342bdbf7e0f7bcbed3cf325c8b51768cbeae",
        "27fbafd853b2e2c9906863e1f5bd72df55343ca6ed9c94fa0e49ec84d1677eaa",
    };
}

QList<QByteArray> ReadAccessDigests(const QString &programFolder)
{
    const QString path = ReadableFile(programFolder, QLatin1String(AccessFileName));
    // Only a missing file falls back to the defaults; an existing file, even one with no digest
    // lines, replaces them entirely.
    if (!QFileInfo::exists(path))
        return DefaultAccessDigests();
    // A file that is there but unreadable, or no regular file, accepts nothing.
    return AccessDigestsFromBytes(ReadInputFile(path, AccessFileReadLimit).Bytes);
}

QList<QByteArray> AccessDigestsFromBytes(QByteArrayView bytes)
{
    QList<QByteArray> digests;
    // Split on '\n' alone; trimming removes a '\r', and lines that are not digests are skipped.
    for (const QByteArray &line : bytes.toByteArray().split('\n')) {
        const QByteArray digest = line.trimmed().toLower();
        if (IsDigest(digest))
            digests.append(digest);
    }
    return digests;
}

QByteArray AccessFileBytes(const QStringList &words)
{
    QByteArray content;
    for (const QString &word : words)
        content += AccessDigest(word) + '\n';
    return content;
}

QByteArray RememberedDigest(const QByteArray &content, bool *plain)
{
    // A digest followed by a line end or blanks (what `echo` or an editor writes) is still one.
    const QByteArray digest = content.trimmed();
    *plain = !IsDigest(digest);
    if (!*plain)
        return digest.toLower();
    // Plain-text case: the file's bytes themselves are hashed, giving the digest of the stored
    // word.
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

bool WriteAccessWords(const QString &programFolder, const QStringList &words)
{
    return WriteWholeFile(programFolder + QLatin1String(AccessFileName), AccessFileBytes(words));
}

bool TAccessLock::AcceptsDigest(const QByteArray &digest) const
{
    // The access file is read anew on every call, so an edit to it takes effect without a restart.
    return ReadAccessDigests(m_folder).contains(digest.toLower());
}

bool TAccessLock::Accepts(const QString &word) const
{
    return AcceptsDigest(AccessDigest(word));
}

QString TAccessLock::RememberedPath() const
{
    return m_folder + QLatin1String(RememberedWordFileName);
}

void TAccessLock::Remember(const QByteArray &digest)
{
    WriteWholeFile(RememberedPath(), digest); // a failure leaves only this run unlocked
}

void TAccessLock::Forget()
{
    QFile::remove(RememberedPath());
}

bool TAccessLock::CheckAtStart()
{
    // Cleared first so that a missing or unreadable file leaves the lock closed.
    m_open = false;
    const TInputFile file = ReadInputFile(RememberedPath(), RememberedReadLimit);
    if (!file.Ok)
        return false;
    bool plain = false;
    const QByteArray digest = RememberedDigest(file.Bytes, &plain);
    m_open = AcceptsDigest(digest);
    // A file that already holds a digest is left untouched, whether or not it is accepted.
    if (!plain)
        return m_open;
    // Plain text never stays in the file: it is replaced by its digest, or the file is removed.
    if (m_open)
        Remember(digest);
    else
        Forget();
    return m_open;
}

bool TAccessLock::Enter(const QString &typed)
{
    const QByteArray digest = AccessDigest(typed);
    m_open = AcceptsDigest(digest);
    if (m_open)
        Remember(digest);
    else
        Forget();
    return m_open;
}

bool TAccessLock::EnterRemembered()
{
    // Ignores the edit's content and reads the remembered file again, so the result matches a
    // fresh start check.
    return CheckAtStart();
}

} // namespace qx
