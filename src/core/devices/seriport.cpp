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
    // A dead device keeps its descriptor readable: Qt reports the failed read
    // again on every pass of the event loop and the program spins. Closing
    // stops that; the station's watch opens the port again later. Queued,
    // because the error may come from inside a wait on the port.
    connect(&port_, &QSerialPort::errorOccurred, this, &SeriPort::hataOldu, Qt::QueuedConnection);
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

bool SeriPort::kalici(QSerialPort::SerialPortError hata) {
    switch (hata) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::WriteError:
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
    case QSerialPort::UnknownError:
        return true;
    default:
        // A refused modem line or a time-out leaves the port usable.
        return false;
    }
}

void SeriPort::hataOldu(QSerialPort::SerialPortError hata) {
    if (!kalici(hata) || !port_.isOpen())
        return;
    sonHata_ = port_.errorString();
    toplama_.stop();
    port_.close();
    emit koptu(sonHata_);
}

bool SeriPort::saglikliMi() const {
    if (!port_.isOpen())
        return false;
    // A pulled adapter leaves a resource error or takes its device node away.
    if (kalici(port_.error()))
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

int SeriPort::yazmaSuresiMs(qsizetype n) const {
    // Ten bits a byte on an 8N1 line, twice that for the adapter, and a second more.
    const qint64 hat = n * 10 * 1000 / qMax<qint32>(baud_, 1);
    return int(qMin<qint64>(2 * hat + 1000, 60000));
}

bool SeriPort::yazilabilirMi() {
    if (!port_.isOpen()) {
        if (sonHata_.isEmpty())
            sonHata_ = QStringLiteral("port kapalı");
        return false;
    }
    if (kalici(port_.error())) {
        sonHata_ = port_.errorString();
        return false;
    }
    if (!QFileInfo::exists(cihaz_)) {
        sonHata_ = QStringLiteral("aygıt bulunamadı");
        return false;
    }
    return true;
}

bool SeriPort::yazVeBekle(const QByteArray& veri, int zamanAsimiMs) {
    if (!yazilabilirMi())
        return false;
    // Qt only buffers the bytes; whether the device took them shows while
    // they are written out.
    if (port_.write(veri) == veri.size()) {
        QDeadlineTimer sure(zamanAsimiMs);
        while (port_.bytesToWrite() > 0 && yazilabilirMi()) {
            if (sure.hasExpired()) {
                sonHata_ = QStringLiteral("aygıt %1 saniyede veri almadı")
                               .arg((zamanAsimiMs + 999) / 1000);
                break;
            }
            port_.waitForBytesWritten(int(qMax<qint64>(1, sure.remainingTime())));
        }
        if (port_.bytesToWrite() == 0 && yazilabilirMi())
            return true;
    } else {
        sonHata_ = port_.errorString();
    }
    port_.clear(QSerialPort::Output);
    return false;
}

void SeriPort::teslimEt() {
    toplama_.stop();
    if (!port_.isOpen())
        return;
    const QByteArray parca = port_.readAll();
    if (!parca.isEmpty())
        emit veriGeldi(parca);
}
