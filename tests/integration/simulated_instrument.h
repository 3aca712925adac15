#pragma once
// The simulated instrument on a pseudo-terminal, and the program's serial line to it with every
// write and read on record. Used by the benchmark too, so no test framework here.
#include "sim_process.h"

#include "link/byte_link.h"
#include "link/com_port.h"
#include "link/serial_link.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace qxtest {

// The simulator in a folder of its own, its link there standing for COM 1.
class SimulatedInstrument {
public:
    // False when it did not come up.
    bool Start(const QStringList &options = {})
    {
        if (!dir_.isValid())
            return false;
        link_ = dir_.filePath(QStringLiteral("COM1"));
        // The program finds COM 1 here, as the run command points it there.
        qputenv("QX4718_COM1", QFile::encodeName(link_));
        return process_.Start(link_, options);
    }
    void Kill() { process_.Kill(); }
    QString Link() const { return link_; }
    QString Folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString link_;
    SimProcess process_;
};

// The program's serial line with its traffic on record.
class RecordingLink : public qx::TByteLink {
public:
    bool Open(const QString &devicePath, const qx::TLinkTimeouts &timeouts) override
    {
        return line_.Open(devicePath, timeouts);
    }
    qx::TPortOpenFailure OpenFailure() const override { return line_.OpenFailure(); }
    QStringList SerialPortNames() const override { return line_.SerialPortNames(); }
    void Close() override { line_.Close(); }
    bool IsOpen() const override { return line_.IsOpen(); }
    int Read(char *buffer, int count) override
    {
        const int got = line_.Read(buffer, count);
        if (got == 0)
            ++silentReads;
        bytesRead += got;
        if (afterRead)
            afterRead();
        return got;
    }
    bool Write(QByteArrayView bytes) override
    {
        writes.append(bytes.toByteArray());
        return line_.Write(bytes);
    }
    void Purge() override { line_.Purge(); }
    void MoveToThread(QThread *thread) override { line_.MoveToThread(thread); }

    QList<QByteArray> writes;
    int silentReads = 0;
    qint64 bytesRead = 0;
    std::function<void()> afterRead;

private:
    qx::TSerialLink line_;
};

// The commands written, each letter joined with the data that followed it ("H", "04" -> "H04").
inline QList<QByteArray> Commands(const QList<QByteArray> &writes)
{
    QList<QByteArray> commands;
    for (const QByteArray &w : writes) {
        if (w.size() == 1 && w.at(0) >= 'A' && w.at(0) <= 'Z')
            commands << w;
        else if (!commands.isEmpty())
            commands.last() += w;
    }
    return commands;
}

// A port on COM 1, which the simulated instrument's link stands for.
inline void ChooseCom1(qx::TComPort &port, const QString &programFolder)
{
    port.SetProgramFolder(programFolder + QLatin1Char('/'));
    port.ListView().SetSelectedIndex(1);
    port.set_com_choice_loaded(true);
}

} // namespace qxtest
