#include "link/com_port.h"

#include "link/port_choice_file.h"
#include "link/port_names.h"

namespace qx {

ComPort::ComPort(ByteLink &link) : link_(link) {}

void ComPort::setProgramFolder(const QString &folder)
{
    folder_ = folder;
}

void ComPort::setListView(PortListView *view)
{
    view_ = view ? view : &heldChoice_;
}

void ComPort::openWith(const LinkTimeouts &timeouts, bool refreshCircles)
{
    if (!choiceLoaded_) {
        if (const auto index = ReadPortChoiceFile(folder_)) {
            view_->setSelectedIndex(*index);
            choiceLoaded_ = true;
        }
    }
    if (!choiceLoaded_)
        return;

    const int index = view_->selectedIndex();
    deviceName_ = ComDeviceName(index);
    devicePath_ = ResolveComDevice(index, folder_);
    link_.close();
    if (!devicePath_.isEmpty())
        link_.open(devicePath_, timeouts);

    const bool open = link_.isOpen();
    view_->refreshOnLine(open);
    if (refreshCircles)
        view_->refreshCircles(open);
}

void ComPort::com_open()
{
    openWith(kNormalTimeouts, true);
}

void ComPort::com_open_fast()
{
    openWith(kShortTimeouts, false);
}

void ComPort::com_close()
{
    link_.close();
}

bool ComPort::com_handle() const
{
    return link_.isOpen();
}

quint8 ComPort::com_read_byte()
{
    if (!link_.isOpen())
        com_open();
    char byte = 0;
    if (link_.read(&byte, 1) == 1) {
        byteOk_ = 1;
        return quint8(byte);
    }
    byteOk_ = 0;
    return 0xFF;
}

bool ComPort::com_write(QByteArrayView bytes)
{
    if (!link_.isOpen())
        com_open();
    return link_.write(bytes);
}

bool ComPort::com_write_byte(quint8 byte)
{
    const char c = char(byte);
    return com_write(QByteArrayView(&c, 1));
}

int ComPort::com_read_block(char *buffer, int count)
{
    int stored = 0;
    while (stored < count) {
        const quint8 byte = com_read_byte();
        if (!byteOk_)
            break;
        buffer[stored++] = char(byte);
    }
    return stored;
}

int ComPort::com_read_fixed(char *buffer, int count)
{
    if (!link_.isOpen() || count <= 0)
        return 0;
    return link_.read(buffer, count);
}

void ComPort::com_purge()
{
    if (link_.isOpen())
        link_.purge();
}

void ComPort::com_save_port()
{
    WritePortChoiceFile(folder_, view_->selectedIndex());
}

} // namespace qx
