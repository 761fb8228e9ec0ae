#pragma once

#include "ayarlar.h"
#include "klasorduzeni.h"

#include <QString>

class Veritabani;

// The state the main window holds for the whole run and every screen shares:
// plain data. Filled once at start; a setting changes through AyarYazici,
// which writes the file and the field here together. Core classes take the
// part they need and return what they change; screens write it here.
struct UygulamaBaglami {
    QString programKlasoru;
    QString programAdi;
    Ayarlar ayarlar;
    bool sqliteModu = true;
    // Server mode on PostgreSQL rather than SQL Server.
    bool postgreSqlModu = false;
    QString veritabaniKlasoru;
    QString kullaniciAdi;
    qint64 siradakiSevkNo = 0;
    qint64 siradakiTopNo = 0;
    // The shipment the detail report shows; the mail attachment itself is
    // ayarlar.MailDosya, its recipient mailAlici.
    QString raporSevkNo;
    QString mailAlici;
    QString urunAdi;
    QString dosyaSurumu;
    // The open database; owned by the main window.
    Veritabani* veritabani = nullptr;

    KlasorDuzeni klasorler() const { return {programKlasoru, programAdi}; }
    QString ayarDosyasi() const { return klasorler().ayarDosyasi(); }
    QString veritabaniDosyasi() const { return klasorler().veritabaniDosyasi(veritabaniKlasoru); }

    // The main screen's user caption, which shipments and payments store as
    // their operator: the name, or in SQL Server mode "Kullanıcı Adı :" and the
    // name, as every station of a shared server writes it.
    static QString kullaniciEtiketi(bool sqlite, const QString& ad);
    QString kullaniciEtiketi() const { return kullaniciEtiketi(sqliteModu, kullaniciAdi); }

    static inline const QString kPostgreSql = QStringLiteral("PostgreSQL");
    // Takes the settings into the context and works out the derived fields.
    void ayarlariUygula(const Ayarlar& yeni);
};
