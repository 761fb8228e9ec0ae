#pragma once

#include <QString>
#include <array>

class IniDosya;

// Section names of the settings file. "Yazıcı" is spelled with the dotless ı.
namespace Bolum {
inline const QString Ayar = QStringLiteral("Ayar");
inline const QString Kontrol = QStringLiteral("Kontrol");
inline const QString Sistem = QStringLiteral("Sistem");
inline const QString Prog = QStringLiteral("Prog");
inline const QString Sayac = QStringLiteral("Sayac");
inline const QString Kopun = QStringLiteral("Kopun");
inline const QString Yazici = QStringLiteral("Yazıcı");
inline const QString Etiket = QStringLiteral("Etiket");
inline const QString Panel = QStringLiteral("Panel");
inline const QString Text = QStringLiteral("Text");
inline const QString Barcod = QStringLiteral("Barcod");
inline const QString Sevk = QStringLiteral("Sevk");
inline const QString Ses = QStringLiteral("Ses");
inline const QString Mail = QStringLiteral("Mail");
inline const QString Portlar = QStringLiteral("Portlar");
inline const QString Yonetim = QStringLiteral("Yonetim");
inline const QString Uretim = QStringLiteral("Uretim");
} // namespace Bolum

// Every key of the settings file, read once at start. Field names are the key
// names; keys that are numbered in the file are arrays (Kopun[0] is key "1").
// Keys, defaults and lengths are in AyarAlanlari.
struct Ayarlar {
    // Every field at its key's default (paths in the program folder stay empty).
    Ayarlar();

    // [Ayar]
    QString BarPort;
    bool BarkodHiz{};
    QString MetrePort;
    QString TartiPort;
    QString YaziciPort;
    bool YaziciWin{};
    QString SayacTip;
    QString SeciliEtiket;
    QString SeciliEtiketEPL;
    QString SeciliEtiketPPL;
    bool RaporYazdir{};
    bool SesVer{};
    bool Ex_Nokta{};
    bool Ex_Kg{};
    QString NetYer;
    bool NetBool{};

    // [Kontrol]
    bool VeriTabaniGenel{};
    // The server of server mode: "PostgreSQL", else SQL Server. Older
    // stations do not read it; with VeriTabaniGenel off they look for their
    // SQL Server link file and say they cannot connect.
    QString SunucuTuru;

    // [Sistem]
    bool Yedekleme{};
    bool lisankon{};
    bool BarkodTekil{};
    QString BarIndexStr;
    bool Fasoncu{};
    bool Sevkiyatci{};
    bool OtoRunPort{};
    bool SayacVar{};
    bool CekiListesi{};
    bool ExcelDuzgun{};
    bool DataGuncel{};
    bool KutularaKayit{};

    // [Prog]
    QString Gun;
    QString GuncellemeAdresi; // address of the version file; empty: no check
    QString IndirmeSayfasi;   // page opened when a newer version is announced
    QString DestekProgrami;   // remote support tool started by "Uzak Masaüstü"

    // [Sayac]
    int MakinaNo{};
    qint64 SevkNo{};

    // [Kopun] keys "1".."4"
    std::array<int, 4> Kopun{};

    // [Yazıcı]
    int Dil{};
    // Printers whose name holds this text are label printers: no packing list
    // goes to them. Empty: no printer is refused.
    QString EtiketYazicisi;

    // [Etiket]
    QString Baslik;
    bool SabitEBaslik{};
    int BCiktiSayi{};
    std::array<QString, 9> Diz;    // Diz_1..Diz_9
    std::array<int, 3> No_Sol_x{}; // No_Sol_x1..x3
    std::array<int, 6> No_Sol{};   // No_Sol_1..6
    int Kaydirma{};                // template shift 0..255; other values: find it

    // [Panel] Sol_1..Sol_6
    std::array<QString, 6> Sol;

    // [Text] keys "1".."8"
    std::array<QString, 8> Text;

    // [Barcod]
    bool YAZKg{};

    // [Sevk]
    QString SevkBaslik; // key "Baslik"
    QString SevkTarih;  // key "Tarih"
    int SevkSay{};

    // [Ses] S1..S4, full paths
    std::array<QString, 4> S;

    // [Mail]; host, user, password and sender are stored scrambled
    QString MailHost;
    QString MailKimlik;
    QString MailSifre;
    QString MailAtan;
    QString MailKonu;
    QString MailCC;
    QString MailDosya;
    std::array<QString, 5> MailYazi;

    // [Portlar] device paths of Com1..Com10 and LPT
    std::array<QString, 10> Com;
    QString LPT;

    // [Yonetim] password hashes (pbkdf2$...) of the installation's master code,
    // master word (hashed in capitals) and administrator code; empty: disabled
    QString MasterKod;
    QString MasterKelime;
    QString YoneticiKod;
    // [Yonetim] GirisAnahtari: the installation's key of the login look-up
    // tags (base64, made at the first start; see SifreOzeti::aramaEtiketi).
    // Stations that share one database file log in fastest with the same key.
    QString GirisAnahtari;
    // [Uretim] Vardiyalar: the shifts' start hours, "08:00,16:00,00:00"; the
    // production report counts a shift that crosses midnight to its first day.
    QString Vardiyalar;

    // Reads every key; a missing file, key or unreadable value gives the default.
    static Ayarlar oku(const IniDosya& dosya, const QString& programKlasoru);

    // Folder of the SQLite file: NetYer with NetBool on, unless it is blank.
    QString veritabaniKlasoru(const QString& programKlasoru) const;
    // Device path of a port name such as "Com3" or "LPT"; other names pass unchanged.
    QString portYolu(const QString& portAdi) const;

    // Not a key: the file was there but could not be read when these values
    // were taken, so they are the defaults; writing any key would put them
    // over the real ones once the file can be read again.
    bool dosyaOkunamadi = false;

    bool operator==(const Ayarlar&) const = default;
};
