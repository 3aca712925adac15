#pragma once
// A CUPS daemon of the test's own: configuration, spool, logs and the PDF files in a temporary
// folder, reached through a socket in it, with one queue that turns each job into a PDF file the
// way a station's PDF printer does (cups-pdf). cups-pdf reads its settings from /etc/cups only, so
// the daemon runs in a mount namespace of its own, in which the test's settings lie over that
// file: the system's printing is neither used nor changed. The daemon ends with this object, and
// with the test process should that die first.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace qxtest {

class TPrivateCups {
public:
    static constexpr const char *QueueName = "QXPDF";

    TPrivateCups();
    ~TPrivateCups();

    // What is missing for a daemon of its own (root rights, the programs, the queue's driver),
    // empty when nothing is.
    static QString Missing();
    // Why this environment refuses the daemon a mount namespace of its own (a container without
    // the right to make one), as `unshare --mount true` says; empty when it grants one.
    static QString MountNamespaceRefused();
    // Starts the daemon and waits, within a bound, until its queue answers. On failure `why` says
    // what went wrong, with the daemon's log.
    bool Start(QString &why);
    void Stop();

    QString Server() const; // for CUPS_SERVER: the daemon's socket
    QString PdfFolder() const;
    // Waits, within a bound, until the queue holds no job that is not completed and a PDF file
    // has arrived; its path, or empty.
    QString WaitForPdf();
    QString Log() const;

private:
    QString Path(const QString &name) const { return m_root.path() + QLatin1Char('/') + name; }
    bool LayOutPrograms() const;
    bool QueueAnswers() const;
    QString NotCompletedJobs() const;

    QTemporaryDir m_root;
    QProcess m_daemon;
};

} // namespace qxtest
