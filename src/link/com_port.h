#pragma once
// The serial port state of the program and its byte operations. One instance serves the whole
// program (see link/program_port.h); core exchanges take it by reference so that tests can run
// them over a scripted link.
#include "link/byte_link.h"
#include "link/port_list_view.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <atomic>

namespace qx {

class TComPort {
public:
    explicit TComPort(TByteLink &link);
    TComPort(const TComPort &) = delete;
    TComPort &operator=(const TComPort &) = delete;

    // Folder of INICom.ini and INICom.map, ending with '/'. Empty: no file is read or written.
    void SetProgramFolder(const QString &folder);
    QString ProgramFolder() const { return m_folder; }

    // The time of the line (see TLinkClock).
    TLinkClock &Clock() { return m_link.Clock(); }

    // The serial port window once it exists; nullptr goes back to a choice held here.
    void SetListView(TPortListView *view);
    TPortListView &ListView() const { return *m_view.load(); }

    // Loads the choice from INICom.ini while none is loaded (stopping when there is none),
    // closes the port, opens the chosen one with the normal time-outs and refreshes the
    // "On line" button and both circles.
    void com_open();
    // As com_open with the short time-outs; refreshes only the "On line" button.
    void com_open_fast();
    void com_close();
    // The port is open.
    bool com_handle() const;

    // One byte, opening the port first when it is closed. A silent line (or a port that did not
    // open) gives 0xFF with com_byte_ok() == 0; a byte that came sets it to 1.
    quint8 com_read_byte();
    // Opens the port first when it is closed; one write of all bytes.
    bool com_write(QByteArrayView bytes);
    bool com_write_byte(quint8 byte);
    // Reads bytes one by one until the line falls silent (one full byte time-out) or `count`
    // bytes are stored. Returns the number stored; the buffer beyond them is not touched.
    int com_read_block(char *buffer, int count);
    // One read of exactly up to `count` bytes on the open port under the interval and total
    // time-outs; 0 when the port is closed. Does not open the port.
    int com_read_fixed(char *buffer, int count);
    // Discards both queues of the open port.
    void com_purge();
    // Writes the port list's selected index to INICom.ini; failures are ignored.
    void com_save_port();

    quint8 com_byte_ok() const { return m_byteOk; }
    void set_com_byte_ok(quint8 ok) { m_byteOk = ok; }
    bool com_choice_loaded() const { return m_choiceLoaded; }
    void set_com_choice_loaded(bool loaded) { m_choiceLoaded = loaded; }
    // The program's name of the device of the last open ("\\.\COM5", "\\.\COM-OFF").
    QString com_device_name() const { return m_deviceName; }
    // The path the last open used, "" when the choice named no device.
    QString com_device_path() const { return m_devicePath; }
    // That path came from QX4718_COM<n> or INICom.map.
    bool DeviceNamed() const { return m_deviceNamed; }
    // Why the last open failed; Kind None when it opened or the choice was OFF.
    TPortOpenFailure OpenFailure() const { return m_openFailure; }
    // The names under which the system lists its serial ports (see TByteLink).
    QStringList SerialPortNames() const { return m_link.SerialPortNames(); }

    // Set while an exchange owns the port (see TExchangeFrame), or while a job of the exchange
    // worker holds it and the caller is on another thread. Every starter - timer tick, button,
    // port window - leaves the port alone while it is set.
    bool Busy() const;

    // The exchange worker's hold for the length of a job: frames on other threads own nothing
    // until EndReservation. Reserve returns false when an exchange owns the port or another
    // reservation stands.
    bool Reserve(QThread *thread);
    void EndReservation();
    // Hands the line to `thread` (called on the thread that has it now).
    void MoveToThread(QThread *thread) { m_link.MoveToThread(thread); }

private:
    friend class TExchangeFrame;
    void OpenWith(const TLinkTimeouts &timeouts, bool refreshCircles);
    // The busy mark for a frame on the calling thread; false when it is taken or reserved for
    // another thread.
    bool TakeBusy();
    void ReleaseBusy() { m_busy = false; }

    TByteLink &m_link;
    THeldPortChoice m_heldChoice;
    std::atomic<TPortListView *> m_view{&m_heldChoice};
    QString m_folder;
    QString m_deviceName;
    QString m_devicePath;
    TPortOpenFailure m_openFailure;
    bool m_deviceNamed = false;
    quint8 m_byteOk = 0;
    bool m_choiceLoaded = false;
    std::atomic<bool> m_busy{false};
    std::atomic<QThread *> m_reservedFor{nullptr};
};

} // namespace qx
