#pragma once
// The access lock of the calibration tools. The accepted words are a setting of the
// installation, kept only as SHA-256 digests: the access file in the program folder, or, while
// there is none, the digests the program ships. The remembered-word file holds the digest of
// the last accepted word; no word is ever stored as plain text.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qx {

inline constexpr char AccessFileName[] = "QX4718RAccess.ini";
inline constexpr char RememberedWordFileName[] = "QX4718RPass.ini";

// SHA-256 of the word's 8-bit characters (Windows-1250), 64 lower-case hexadecimal characters.
QByteArray AccessDigest(const QString &word);
// The digests a fresh installation accepts.
QList<QByteArray> DefaultAccessDigests();

// The accepted digests of `programFolder` (ending with '/'): the access file's lines that are
// digests; without a file there, those of the access file an installed program ships, and without
// that, the built-in ones.
QList<QByteArray> ReadAccessDigests(const QString &programFolder);
// The accepted digests in the bytes of an access file: its lines that are digests, in lower case
// (blanks around a line do not count).
QList<QByteArray> AccessDigestsFromBytes(QByteArrayView bytes);
// The bytes of the access file for `words`: their digests, one a line.
QByteArray AccessFileBytes(const QStringList &words);
// The digest the remembered-word file holds, in lower case (blanks and line ends around it do not
// count), or the digest of its content when that is a word kept as plain text (`plain`).
QByteArray RememberedDigest(const QByteArray &content, bool *plain);
// Writes the access file with the digests of `words`, one a line. False when it failed.
bool WriteAccessWords(const QString &programFolder, const QStringList &words);

class TAccessLock {
public:
    explicit TAccessLock(const QString &programFolder) : m_folder(programFolder) {}

    // Reads the remembered-word file: open when it holds the digest of an accepted word. A word
    // found there as plain text (older installations) is replaced at once by its digest when
    // accepted, and the file removed when not.
    bool CheckAtStart();
    // Enter in the access word edit. An accepted word is remembered as its digest; a refused
    // one removes the remembered word, so the next start is locked too.
    bool Enter(const QString &typed);
    // Enter on the edit as the lock check at start filled it: the remembered word stands.
    bool EnterRemembered();

    bool IsOpen() const { return m_open; }
    bool Accepts(const QString &word) const;

private:
    bool AcceptsDigest(const QByteArray &digest) const;
    QString RememberedPath() const;
    void Remember(const QByteArray &digest);
    void Forget();

    QString m_folder;
    bool m_open = false;
};

} // namespace qx
