#pragma once
// The program's serial line: QSerialPort driven by blocking waits with exact deadlines, as the
// exchanges run on the user-interface thread.
#include "link/byte_link.h"

#include <QSerialPort>

namespace qx {

class SerialLink : public ByteLink {
public:
    bool open(const QString &devicePath, const LinkTimeouts &timeouts) override;
    void close() override;
    bool isOpen() const override;
    int read(char *buffer, int count) override;
    bool write(QByteArrayView bytes) override;
    void purge() override;

private:
    QSerialPort port_;
    LinkTimeouts timeouts_ = kNormalTimeouts;
};

} // namespace qx
