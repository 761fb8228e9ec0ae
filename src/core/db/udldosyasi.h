#pragma once

#include <QByteArray>
#include <QString>

// A Microsoft data link file (".udl"): the "[oledb]" header, comment lines and
// one OLE DB connection line. It names the SQL Server database the program
// works on; here it becomes an ODBC connection through the FreeTDS driver.
class UdlDosyasi {
public:
    static UdlDosyasi oku(const QString& yol);
    static UdlDosyasi coz(const QByteArray& icerik);

    // Empty when the file gave everything a connection needs.
    const QString& hata() const { return hata_; }
    bool gecerliMi() const { return hata_.isEmpty(); }

    const QString& saglayici() const { return saglayici_; }
    const QString& sunucu() const { return sunucu_; } // host name or address
    const QString& ornek() const { return ornek_; }   // named instance, may be empty
    int port() const { return port_; }                // 0: the driver's default
    const QString& veritabani() const { return veritabani_; }
    const QString& kullanici() const { return kullanici_; }
    const QString& sifre() const { return sifre_; }
    bool windowsKimligi() const { return windowsKimligi_; }
    // The file asks for an encrypted connection ("Use Encryption for Data" or "Encrypt").
    bool sifreliBaglanti() const { return sifreliBaglanti_; }

    // The same server and login on another database of it.
    UdlDosyasi veritabaniyla(const QString& ad) const;

    // "DRIVER={FreeTDS};Server=...;..."; empty while the file is not valid.
    QString odbcBaglantiMetni(const QString& surucu = QStringLiteral("FreeTDS")) const;
    // A value as ODBC wants it: braced when it holds a separator or a brace.
    static QString odbcDegeri(const QString& deger);

private:
    void satiriCoz(const QString& satir);
    void veriKaynaginiCoz(const QString& kaynak);
    void denetle();

    QString hata_;
    QString saglayici_;
    QString sunucu_;
    QString ornek_;
    int port_ = 0;
    QString veritabani_;
    QString kullanici_;
    QString sifre_;
    bool windowsKimligi_ = false;
    bool sifreliBaglanti_ = false;
};
