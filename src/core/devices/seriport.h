#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTimer>

struct Ayarlar;

// A serial device as the program needs it: opened by device path at a baud
// rate with 8N1, DTR and RTS asserted, what arrived delivered as chunks about
// every 50 ms, texts sent as Windows-1254 bytes. A port that cannot be opened
// is simply not open; nothing here throws.
class SeriPort : public QObject {
    Q_OBJECT
public:
    static constexpr int KuyrukBoyu = 2048;
    static constexpr int ToplamaSuresiMs = 50;
    // A port that was never given a number uses Com2.
    static constexpr int VarsayilanPortNo = 2;

    explicit SeriPort(QObject* parent = nullptr);
    ~SeriPort() override;

    // Device path of port number n ("Com<n>") through the [Portlar] map.
    static QString cihazYolu(const Ayarlar& ayarlar, int portNo);

    void setCihaz(const QString& yol) { cihaz_ = yol; }
    QString cihaz() const { return cihaz_; }
    void setBaud(qint32 baud) { baud_ = baud; }
    qint32 baud() const { return baud_; }

    // Opens the set device (closing it first when open); false when it cannot.
    // Closing delivers what arrived and was not delivered yet.
    // How long closing waits for written bytes still on their way out.
    static constexpr int KapanisYazmaMs = 2000;

    bool ac();
    void kapat();
    bool acikMi() const;
    // Bytes arrived and wait for the gathering window to close.
    bool teslimBekliyor() const { return toplama_.isActive(); }
    // Open, without a device error, and its device still there.
    bool saglikliMi() const;
    QString sonHata() const { return sonHata_; }

    // Each returns false when the port is closed or the write failed.
    bool gonder(const QString& metin);
    bool gonderBayt(quint8 bayt);
    bool gonderHam(const QByteArray& veri);
    // Writes veri and waits, without running events, until the device took
    // all of it; false with sonHata() when the port is closed, in error or
    // the device took nothing more within zamanAsimiMs. What did not go out
    // is dropped, so that a printer that comes back gets no half label.
    bool yazVeBekle(const QByteArray& veri, int zamanAsimiMs);
    // How long n bytes take on the line at the set baud rate, with room for a
    // slow adapter.
    int yazmaSuresiMs(qsizetype n) const;

signals:
    // Everything that arrived since the last delivery, as one chunk.
    void veriGeldi(const QByteArray& parca);
    // The port failed (adapter pulled, device gone) and was closed.
    void koptu(const QString& neden);

private:
    void teslimEt();
    void hataOldu(QSerialPort::SerialPortError hata);
    static bool kalici(QSerialPort::SerialPortError hata);
    // Open, without a lasting error and its device there; else sonHata_ says why.
    bool yazilabilirMi();

    QSerialPort port_;
    QTimer toplama_;
    QString cihaz_;
    qint32 baud_ = 9600;
    QString sonHata_;
};
