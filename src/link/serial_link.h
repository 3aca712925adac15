#pragma once
// The program's serial line: QSerialPort driven by blocking waits with exact deadlines, as the
// exchanges run on the user-interface thread.
#include "link/byte_link.h"

#include <QSerialPort>

namespace qx {

class TSerialLink : public TByteLink {
public:
    bool Open(const QString &devicePath, const TLinkTimeouts &timeouts) override;
    void Close() override;
    bool IsOpen() const override;
    int Read(char *buffer, int count) override;
    bool Write(QByteArrayView bytes) override;
    void Purge() override;

private:
    QSerialPort m_port;
    TLinkTimeouts m_timeouts = NormalTimeouts;
};

} // namespace qx
