/*
 * Keeps the program's serial port state on top of a TByteLink. Opening resolves the selected list
 * index to a device, reopens the link and records why it failed. The byte operations open the port
 * when it is closed. The choice is loaded from the choice file once; after that it comes from the
 * list view, which is a choice held here until a window is set. Busy, TakeBusy and Reserve use two
 * atomics so that a frame and the worker's reservation exclude each other.
 */
#include "link/com_port.h"

#include "link/port_choice_file.h"
#include "link/port_names.h"

namespace qx {

TComPort::TComPort(TByteLink &link) : m_link(link) {}

void TComPort::SetProgramFolder(const QString &folder)
{
    m_folder = folder;
}

void TComPort::SetListView(TPortListView *view)
{
    // A null view falls back to the held choice, so m_view is never null.
    m_view = view ? view : &m_heldChoice;
}

void TComPort::OpenWith(const TLinkTimeouts &timeouts, bool refreshCircles)
{
    if (!m_choiceLoaded) {
        if (const auto index = ReadPortChoiceFile(m_folder)) {
            m_view.load()->SetSelectedIndex(*index);
            m_choiceLoaded = true;
        }
    }
    // With no loaded choice the port stays as it is and no view is refreshed.
    if (!m_choiceLoaded)
        return;

    const int index = m_view.load()->SelectedIndex();
    const TComDevice device = ResolveComEntry(index, m_folder);
    m_deviceName = ComDeviceName(index);
    m_devicePath = device.Path;
    m_deviceNamed = device.Named;
    m_link.Close();
    if (!m_devicePath.isEmpty())
        m_link.Open(m_devicePath, timeouts);

    const bool open = m_link.IsOpen();
    // Index 0 counts as no failure even though nothing opened. An empty path at any other index
    // counts as NotFound.
    if (open || index == 0)
        m_openFailure = {};
    else if (m_devicePath.isEmpty())
        m_openFailure = {TPortOpenFailureKind::NotFound, {}};
    else
        m_openFailure = m_link.OpenFailure();
    m_view.load()->RefreshOnLine(open);
    if (refreshCircles) {
        m_view.load()->RefreshCircles(open);
        m_view.load()->RefreshOpenFailure(m_openFailure);
    }
}

void TComPort::com_open()
{
    OpenWith(NormalTimeouts, true);
}

void TComPort::com_open_fast()
{
    OpenWith(ShortTimeouts, false);
}

void TComPort::com_close()
{
    m_link.Close();
}

bool TComPort::com_handle() const
{
    return m_link.IsOpen();
}

quint8 TComPort::com_read_byte()
{
    if (!m_link.IsOpen())
        com_open();
    char byte = 0;
    if (m_link.Read(&byte, 1) == 1) {
        m_byteOk = 1;
        return quint8(byte);
    }
    m_byteOk = 0;
    return 0xFF;
}

bool TComPort::com_write(QByteArrayView bytes)
{
    if (!m_link.IsOpen())
        com_open();
    return m_link.Write(bytes);
}

bool TComPort::com_write_byte(quint8 byte)
{
    const char c = char(byte);
    return com_write(QByteArrayView(&c, 1));
}

int TComPort::com_read_block(char *buffer, int count)
{
    int stored = 0;
    while (stored < count) {
        const quint8 byte = com_read_byte();
        // The block stops on the flag, not on the value, so a received 0xFF byte is stored and
        // reading goes on.
        if (!m_byteOk)
            break;
        buffer[stored++] = char(byte);
    }
    return stored;
}

int TComPort::com_read_fixed(char *buffer, int count)
{
    if (!m_link.IsOpen() || count <= 0)
        return 0;
    return m_link.Read(buffer, count);
}

void TComPort::com_purge()
{
    if (m_link.IsOpen())
        m_link.Purge();
}

bool TComPort::Busy() const
{
    QThread *const reserved = m_reservedFor.load();
    return m_busy.load() || (reserved && reserved != QThread::currentThread());
}

bool TComPort::TakeBusy()
{
    QThread *const reserved = m_reservedFor.load();
    // A reservation for another thread refuses the mark. The compare-exchange then lets only one
    // frame take it.
    if (reserved && reserved != QThread::currentThread())
        return false;
    bool expected = false;
    return m_busy.compare_exchange_strong(expected, true);
}

bool TComPort::Reserve(QThread *thread)
{
    // Refuses while an exchange owns the port. A second reservation fails because the stored
    // thread is no longer null.
    if (m_busy.load())
        return false;
    QThread *expected = nullptr;
    return m_reservedFor.compare_exchange_strong(expected, thread);
}

void TComPort::EndReservation()
{
    m_reservedFor.store(nullptr);
}

void TComPort::com_save_port()
{
    WritePortChoiceFile(m_folder, m_view.load()->SelectedIndex());
}

} // namespace qx
