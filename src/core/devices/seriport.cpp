#include "seriport.h"

#include "core/config/ayarlar.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStringEncoder>

SeriPort::SeriPort(QObject* parent) : QObject(parent) {
    toplama_.setSingleShot(true);
    toplama_.setInterval(ToplamaSuresiMs);
    connect(&toplama_, &QTimer::timeout, this, &SeriPort::teslimEt);
    // The first byte of a burst starts the gathering window; the rest of the
    // burst waits in the port's buffer until the window closes.
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        if (!toplama_.isActive())
            toplama_.start();
    });
}

SeriPort::~SeriPort() {
    kapat();
}

QString SeriPort::cihazYolu(const Ayarlar& ayarlar, int portNo) {
    return ayarlar.portYolu(QStringLiteral("Com%1").arg(portNo));
}

bool SeriPort::ac() {
    kapat();
    sonHata_.clear();
    // A full path (a pseudo-terminal, a renamed device) is used as it stands;
    // Qt only prefixes /dev/ to bare names.
    port_.setPortName(cihaz_);
    port_.setBaudRate(baud_);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setReadBufferSize(KuyrukBoyu);
    if (cihaz_.trimmed().isEmpty() || !port_.open(QIODevice::ReadWrite)) {
        sonHata_ = port_.errorString();
        return false;
    }
    // Pseudo-terminals and some adapters have no modem lines; the port is
    // still usable, so a refusal here does not close it.
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(true);
    port_.clearError();
    return true;
}

void SeriPort::kapat() {
    // What was written but still waits in the output buffer goes out first: a
    // label sent just before closing must not be cut off.
    QDeadlineTimer sure(KapanisYazmaMs);
    while (port_.isOpen() && port_.bytesToWrite() > 0 && !sure.hasExpired())
        port_.waitForBytesWritten(int(qMax<qint64>(1, sure.remainingTime())));
    // What arrived but waits for its gathering window is delivered, not dropped.
    if (port_.isOpen()) {
        port_.waitForReadyRead(0);
        teslimEt();
    }
    toplama_.stop();
    if (port_.isOpen())
        port_.close();
}

bool SeriPort::acikMi() const {
    return port_.isOpen();
}

bool SeriPort::saglikliMi() const {
    if (!port_.isOpen())
        return false;
    // A pulled adapter leaves a resource error or takes its device node away.
    const QSerialPort::SerialPortError hata = port_.error();
    if (hata != QSerialPort::NoError && hata != QSerialPort::TimeoutError)
        return false;
    return QFileInfo::exists(cihaz_);
}

bool SeriPort::gonder(const QString& metin) {
    QStringEncoder kodlayici("windows-1254");
    return gonderHam(kodlayici.encode(metin));
}

bool SeriPort::gonderBayt(quint8 bayt) {
    return gonderHam(QByteArray(1, char(bayt)));
}

bool SeriPort::gonderHam(const QByteArray& veri) {
    if (!port_.isOpen())
        return false;
    if (veri.isEmpty())
        return true;
    // Writes what the device takes now; the rest follows from the event loop.
    const qint64 yazilan = port_.write(veri.constData(), veri.size());
    port_.flush();
    return yazilan == veri.size();
}

void SeriPort::teslimEt() {
    toplama_.stop();
    if (!port_.isOpen())
        return;
    const QByteArray parca = port_.readAll();
    if (!parca.isEmpty())
        emit veriGeldi(parca);
}
