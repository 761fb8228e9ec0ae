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
} // namespace Bolum

// Every key of the settings file, read once at start. Field names are the key
// names; keys that are numbered in the file are arrays (Kopun[0] is key "1").
struct Ayarlar {
    // [Ayar]
    QString BarPort;
    bool BarkodHiz = true;
    QString MetrePort;
    QString TartiPort;
    QString YaziciPort;
    bool YaziciWin = false;
    QString SayacTip;
    QString SeciliEtiket;
    QString SeciliEtiketEPL;
    QString SeciliEtiketPPL;
    bool RaporYazdir = true;
    bool SesVer = true;
    bool Ex_Nokta = true;
    bool Ex_Kg = true;
    QString NetYer;
    bool NetBool = false;

    // [Kontrol]
    bool VeriTabaniGenel = true;

    // [Sistem]
    bool Yedekleme = true;
    bool lisankon = false;
    bool BarkodTekil = true;
    QString BarIndexStr;
    bool Fasoncu = false;
    bool Sevkiyatci = false;
    bool OtoRunPort = true;
    bool SayacVar = true;
    bool CekiListesi = false;
    bool ExcelDuzgun = false;
    bool DataGuncel = false;
    bool KutularaKayit = false;

    // [Prog]
    QString Gun;
    QString GuncellemeAdresi; // address of the version file; empty: no check
    QString IndirmeSayfasi;   // page opened when a newer version is announced
    QString DestekProgrami;   // remote support tool started by "Uzak Masaüstü"

    // [Sayac]
    int MakinaNo = 1;
    qint64 SevkNo = 0;

    // [Kopun] keys "1".."4"
    std::array<int, 4> Kopun{1, 2, 3, 4};

    // [Yazıcı]
    int Dil = 1;
    // Printers whose name holds this text are label printers: no packing list
    // goes to them. Empty: no printer is refused.
    QString EtiketYazicisi = QStringLiteral("GC420");

    // [Etiket]
    QString Baslik;
    bool SabitEBaslik = false;
    int BCiktiSayi = 1;
    std::array<QString, 9> Diz;    // Diz_1..Diz_9
    std::array<int, 3> No_Sol_x{}; // No_Sol_x1..x3
    std::array<int, 6> No_Sol{};   // No_Sol_1..6
    int Kaydirma = -1;             // template shift 0..255; other values: find it

    // [Panel] Sol_1..Sol_6
    std::array<QString, 6> Sol;

    // [Text] keys "1".."8"
    std::array<QString, 8> Text;

    // [Barcod]
    bool YAZKg = false;

    // [Sevk]
    QString SevkBaslik; // key "Baslik"
    QString SevkTarih;  // key "Tarih"
    int SevkSay = 0;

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

    // Reads every key; a missing file, key or unreadable value gives the default.
    static Ayarlar oku(const IniDosya& dosya, const QString& programKlasoru);

    // Folder of the SQLite file: NetYer with NetBool on, unless it is blank.
    QString veritabaniKlasoru(const QString& programKlasoru) const;
    // Device path of a port name such as "Com3" or "LPT"; other names pass unchanged.
    QString portYolu(const QString& portAdi) const;
};
