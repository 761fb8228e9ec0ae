#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class SeriPort;

// The label printer: carries filled label lines to a ZPL/EPL/PPL printer over
// a serial port, the parallel port device or a raw job to the current printer.
// The printer interprets the text; nothing
// is rendered here. Printer data leave as Windows-1254 bytes, except a label
// that declares ^CI28 (ZPL's UTF-8), which leaves as UTF-8.
class EtiketCiktisi : public QObject {
    Q_OBJECT
public:
    enum TBaglantiYeri { btComPort, btUSB, btLpt };
    // Result codes of the last operation.
    enum ErKodlari {
        Tamam = 0,
        PortKapali = 2,    // serial port not open
        GonderPortYok = 3, // no serial port object (send)
        CihazHatasi = 4,   // the device or the printer job did not take the label
        BoyutBuyuk = 5,    // raw text above the printer path's limit
        Mesgul = 6,        // another label is still being handed over
    };

    // The raw printer path takes at most this many characters at once.
    static constexpr int HamSinir = 8605;
    static constexpr int SatirAraligiMs = 6;

    explicit EtiketCiktisi(QObject* parent = nullptr);

    TBaglantiYeri BaglantiYeri = btComPort;
    SeriPort* ZplComPort = nullptr;
    QStringList* EtiketMemo = nullptr; // receives every line sent through the printer path
    int ErKod = Tamam;
    // Why the last operation failed, in words for the operator; empty when it did not.
    QString SonHata;

    // Device path of the parallel port ([Portlar] LPT).
    QString LptYolu = QStringLiteral("/dev/lp0");
    // An offline printer on the parallel port is given up after this long.
    int LptZamanAsimiMs = 3000;
    // The printer raw jobs go to; the default printer when empty.
    QString GecerliYazici;

    // Whether the label asks a ZPL printer for UTF-8 (^CI28 on any line).
    static bool Utf8Mi(const QStringList& satirlar);
    // The bytes a filled label reaches the printer as: each line in the
    // printer's encoding followed by CR LF.
    static QByteArray EtiketVerisi(const QStringList& satirlar);
    // Sends a filled label; false when there are no lines or it could not be
    // handed over: on the serial port it counts once the device took every
    // line. One label at a time: one asked for while another is on its way
    // is refused (Mesgul), never mixed into it.
    bool AnaDosyaYaz(const QStringList& satirlar);
    // Whether the label fits the connection: the printer path refuses a job
    // above HamSinir bytes, the ports take any length.
    bool EtiketSigarMi(const QStringList& satirlar) const;

    // Makes the user's default printer the current one and returns its name;
    // with renkBilgisi the name is followed by its colour note.
    QString VarsayilanYazici(bool renkBilgisi = false);

private:
    // Serial port present and open; else ErKod is yokKodu or PortKapali.
    bool SeriPortHazir(int yokKodu);
    bool SeriGonder(const QStringList& satirlar);
    // One line to the serial printer, waited for; false (logged) when it did not go out.
    bool SeriSatir(const QByteArray& veri);
    bool LptGonder(const QStringList& satirlar);
    bool YaziciYoluGonder(const QStringList& satirlar);
    bool HamGonder(const QString& metin, bool utf8 = false);
    // Sets ErKod and SonHata and logs the reason.
    void Basarisiz(int kod, const QString& neden);

    bool gonderiyor_ = false;
};
