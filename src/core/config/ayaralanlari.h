#pragma once

#include "ayarlar.h"

#include <QString>
#include <functional>

// A key of the settings file: where it stands, the field of Ayarlar that holds
// its value, and how a missing, empty or unreadable value reads. Every key is
// spelled here once; reading (Ayarlar::oku) and writing (AyarYazici) both go
// through this table.
template <typename T> struct AyarAlani {
    QString bolum;
    QString anahtar;
    std::function<T&(Ayarlar&)> alan;
    // Value of a missing key and of a value that does not read as a number.
    T varsayilan{};
    // Texts only. enBoy: the longest value kept (-1: any length). bosIse: what an
    // empty value reads as. klasorde: varsayilan and bosIse name files in the
    // program folder. karisik: the file holds the value scrambled (kt::Karistir).
    int enBoy = -1;
    QString bosIse;
    bool klasorde = false;
    bool karisik = false;
};

// GCC 12 warns about members a designated initializer leaves at their defaults,
// which is the point of the table below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace AyarAlanlari {

template <auto Uye> auto uye() {
    return [](Ayarlar & a) -> auto& {
        return a.*Uye;
    };
}
// Element no (from 1) of an array field: numbered keys take their number as in
// the file (Text(1) is [Text] 1).
template <auto Dizi> auto eleman(int no) {
    return [no](Ayarlar & a) -> auto& {
        return (a.*Dizi)[std::size_t(no - 1)];
    };
}

// A drive letter names no folder here; empty keeps the file in the program folder.
#ifdef Q_OS_WIN
inline const QString kVarsayilanNetYer = QStringLiteral("Z:\\Kupon\\v10");
#else
inline const QString kVarsayilanNetYer;
#endif
// [Etiket] and [Sevk] both have a "Baslik".
inline const QString kBaslik = QStringLiteral("Baslik");

inline const AyarAlani<QString> BarPort{.bolum = Bolum::Ayar,
                                        .anahtar = QStringLiteral("BarPort"),
                                        .alan = uye<&Ayarlar::BarPort>(),
                                        .varsayilan = QStringLiteral("Com3"),
                                        .enBoy = 5};
inline const AyarAlani<bool> BarkodHiz{.bolum = Bolum::Ayar,
                                       .anahtar = QStringLiteral("BarkodHiz"),
                                       .alan = uye<&Ayarlar::BarkodHiz>(),
                                       .varsayilan = true};
inline const AyarAlani<QString> MetrePort{.bolum = Bolum::Ayar,
                                          .anahtar = QStringLiteral("MetrePort"),
                                          .alan = uye<&Ayarlar::MetrePort>(),
                                          .varsayilan = QStringLiteral("Com4"),
                                          .enBoy = 5};
inline const AyarAlani<QString> TartiPort{.bolum = Bolum::Ayar,
                                          .anahtar = QStringLiteral("TartiPort"),
                                          .alan = uye<&Ayarlar::TartiPort>(),
                                          .varsayilan = QStringLiteral("Com5"),
                                          .enBoy = 5};
inline const AyarAlani<QString> YaziciPort{.bolum = Bolum::Ayar,
                                           .anahtar = QStringLiteral("YaziciPort"),
                                           .alan = uye<&Ayarlar::YaziciPort>(),
                                           .varsayilan = QStringLiteral("Com1"),
                                           .enBoy = 5};
inline const AyarAlani<bool> YaziciWin{.bolum = Bolum::Ayar,
                                       .anahtar = QStringLiteral("YaziciWin"),
                                       .alan = uye<&Ayarlar::YaziciWin>(),
                                       .varsayilan = false};
inline const AyarAlani<QString> SayacTip{.bolum = Bolum::Ayar,
                                         .anahtar = QStringLiteral("SayacTip"),
                                         .alan = uye<&Ayarlar::SayacTip>(),
                                         .varsayilan = QStringLiteral("Vos402"),
                                         .enBoy = 20};
inline const AyarAlani<QString> SeciliEtiket{.bolum = Bolum::Ayar,
                                             .anahtar = QStringLiteral("SeciliEtiket"),
                                             .alan = uye<&Ayarlar::SeciliEtiket>(),
                                             .bosIse = QStringLiteral("Label/test.zvos"),
                                             .klasorde = true};
inline const AyarAlani<QString> SeciliEtiketEPL{.bolum = Bolum::Ayar,
                                                .anahtar = QStringLiteral("SeciliEtiketEPL"),
                                                .alan = uye<&Ayarlar::SeciliEtiketEPL>(),
                                                .bosIse = QStringLiteral("Label/test.evos"),
                                                .klasorde = true};
inline const AyarAlani<QString> SeciliEtiketPPL{.bolum = Bolum::Ayar,
                                                .anahtar = QStringLiteral("SeciliEtiketPPL"),
                                                .alan = uye<&Ayarlar::SeciliEtiketPPL>(),
                                                .bosIse = QStringLiteral("Label/test.pvos"),
                                                .klasorde = true};
inline const AyarAlani<bool> RaporYazdir{.bolum = Bolum::Ayar,
                                         .anahtar = QStringLiteral("RaporYazdir"),
                                         .alan = uye<&Ayarlar::RaporYazdir>(),
                                         .varsayilan = true};
inline const AyarAlani<bool> SesVer{.bolum = Bolum::Ayar,
                                    .anahtar = QStringLiteral("SesVer"),
                                    .alan = uye<&Ayarlar::SesVer>(),
                                    .varsayilan = true};
inline const AyarAlani<bool> Ex_Nokta{.bolum = Bolum::Ayar,
                                      .anahtar = QStringLiteral("Ex_Nokta"),
                                      .alan = uye<&Ayarlar::Ex_Nokta>(),
                                      .varsayilan = true};
inline const AyarAlani<bool> Ex_Kg{.bolum = Bolum::Ayar,
                                   .anahtar = QStringLiteral("Ex_Kg"),
                                   .alan = uye<&Ayarlar::Ex_Kg>(),
                                   .varsayilan = true};
inline const AyarAlani<QString> NetYer{.bolum = Bolum::Ayar,
                                       .anahtar = QStringLiteral("NetYer"),
                                       .alan = uye<&Ayarlar::NetYer>(),
                                       .varsayilan = kVarsayilanNetYer};
inline const AyarAlani<bool> NetBool{.bolum = Bolum::Ayar,
                                     .anahtar = QStringLiteral("NetBool"),
                                     .alan = uye<&Ayarlar::NetBool>(),
                                     .varsayilan = false};
inline const AyarAlani<bool> VeriTabaniGenel{.bolum = Bolum::Kontrol,
                                             .anahtar = QStringLiteral("VeriTabaniGenel"),
                                             .alan = uye<&Ayarlar::VeriTabaniGenel>(),
                                             .varsayilan = true};
inline const AyarAlani<QString> SunucuTuru{.bolum = Bolum::Kontrol,
                                           .anahtar = QStringLiteral("SunucuTuru"),
                                           .alan = uye<&Ayarlar::SunucuTuru>(),
                                           .varsayilan = QString()};
inline const AyarAlani<bool> Yedekleme{.bolum = Bolum::Sistem,
                                       .anahtar = QStringLiteral("Yedekleme"),
                                       .alan = uye<&Ayarlar::Yedekleme>(),
                                       .varsayilan = true};
inline const AyarAlani<bool> lisankon{.bolum = Bolum::Sistem,
                                      .anahtar = QStringLiteral("lisankon"),
                                      .alan = uye<&Ayarlar::lisankon>(),
                                      .varsayilan = false};
inline const AyarAlani<bool> BarkodTekil{.bolum = Bolum::Sistem,
                                         .anahtar = QStringLiteral("BarkodTekil"),
                                         .alan = uye<&Ayarlar::BarkodTekil>(),
                                         .varsayilan = true};
inline const AyarAlani<QString> BarIndexStr{.bolum = Bolum::Sistem,
                                            .anahtar = QStringLiteral("BarIndexStr"),
                                            .alan = uye<&Ayarlar::BarIndexStr>()};
inline const AyarAlani<bool> Fasoncu{.bolum = Bolum::Sistem,
                                     .anahtar = QStringLiteral("Fasoncu"),
                                     .alan = uye<&Ayarlar::Fasoncu>(),
                                     .varsayilan = false};
inline const AyarAlani<bool> Sevkiyatci{.bolum = Bolum::Sistem,
                                        .anahtar = QStringLiteral("Sevkiyatci"),
                                        .alan = uye<&Ayarlar::Sevkiyatci>(),
                                        .varsayilan = false};
inline const AyarAlani<bool> OtoRunPort{.bolum = Bolum::Sistem,
                                        .anahtar = QStringLiteral("OtoRunPort"),
                                        .alan = uye<&Ayarlar::OtoRunPort>(),
                                        .varsayilan = true};
inline const AyarAlani<bool> SayacVar{.bolum = Bolum::Sistem,
                                      .anahtar = QStringLiteral("SayacVar"),
                                      .alan = uye<&Ayarlar::SayacVar>(),
                                      .varsayilan = true};
inline const AyarAlani<bool> CekiListesi{.bolum = Bolum::Sistem,
                                         .anahtar = QStringLiteral("CekiListesi"),
                                         .alan = uye<&Ayarlar::CekiListesi>(),
                                         .varsayilan = false};
inline const AyarAlani<bool> ExcelDuzgun{.bolum = Bolum::Sistem,
                                         .anahtar = QStringLiteral("ExcelDuzgun"),
                                         .alan = uye<&Ayarlar::ExcelDuzgun>(),
                                         .varsayilan = false};
inline const AyarAlani<bool> DataGuncel{.bolum = Bolum::Sistem,
                                        .anahtar = QStringLiteral("DataGuncel"),
                                        .alan = uye<&Ayarlar::DataGuncel>(),
                                        .varsayilan = false};
inline const AyarAlani<bool> KutularaKayit{.bolum = Bolum::Sistem,
                                           .anahtar = QStringLiteral("KutularaKayit"),
                                           .alan = uye<&Ayarlar::KutularaKayit>(),
                                           .varsayilan = false};
inline const AyarAlani<QString> Gun{.bolum = Bolum::Prog,
                                    .anahtar = QStringLiteral("Gun"),
                                    .alan = uye<&Ayarlar::Gun>(),
                                    .varsayilan = QStringLiteral("7")};
inline const AyarAlani<QString> GuncellemeAdresi{.bolum = Bolum::Prog,
                                                 .anahtar = QStringLiteral("GuncellemeAdresi"),
                                                 .alan = uye<&Ayarlar::GuncellemeAdresi>()};
inline const AyarAlani<QString> IndirmeSayfasi{.bolum = Bolum::Prog,
                                               .anahtar = QStringLiteral("IndirmeSayfasi"),
                                               .alan = uye<&Ayarlar::IndirmeSayfasi>()};
inline const AyarAlani<QString> DestekProgrami{.bolum = Bolum::Prog,
                                               .anahtar = QStringLiteral("DestekProgrami"),
                                               .alan = uye<&Ayarlar::DestekProgrami>(),
                                               .bosIse = QStringLiteral("alpemix.exe"),
                                               .klasorde = true};
inline const AyarAlani<int> MakinaNo{.bolum = Bolum::Sayac,
                                     .anahtar = QStringLiteral("MakinaNo"),
                                     .alan = uye<&Ayarlar::MakinaNo>(),
                                     .varsayilan = 1};
inline const AyarAlani<qint64> SevkNo{.bolum = Bolum::Sayac,
                                      .anahtar = QStringLiteral("SevkNo"),
                                      .alan = uye<&Ayarlar::SevkNo>(),
                                      .varsayilan = 0};
inline const AyarAlani<int> Dil{.bolum = Bolum::Yazici,
                                .anahtar = QStringLiteral("Dil"),
                                .alan = uye<&Ayarlar::Dil>(),
                                .varsayilan = 1};
inline const AyarAlani<QString> EtiketYazicisi{.bolum = Bolum::Yazici,
                                               .anahtar = QStringLiteral("EtiketYazicisi"),
                                               .alan = uye<&Ayarlar::EtiketYazicisi>(),
                                               .varsayilan = QStringLiteral("GC420")};
inline const AyarAlani<QString> EtiketBaslik{
    .bolum = Bolum::Etiket, .anahtar = kBaslik, .alan = uye<&Ayarlar::Baslik>()};
inline const AyarAlani<bool> SabitEBaslik{.bolum = Bolum::Etiket,
                                          .anahtar = QStringLiteral("SabitEBaslik"),
                                          .alan = uye<&Ayarlar::SabitEBaslik>(),
                                          .varsayilan = false};
inline const AyarAlani<int> BCiktiSayi{.bolum = Bolum::Etiket,
                                       .anahtar = QStringLiteral("BCiktiSayi"),
                                       .alan = uye<&Ayarlar::BCiktiSayi>(),
                                       .varsayilan = 1};
inline const AyarAlani<int> Kaydirma{.bolum = Bolum::Etiket,
                                     .anahtar = QStringLiteral("Kaydirma"),
                                     .alan = uye<&Ayarlar::Kaydirma>(),
                                     .varsayilan = -1};
inline const AyarAlani<bool> YAZKg{.bolum = Bolum::Barcod,
                                   .anahtar = QStringLiteral("YAZKg"),
                                   .alan = uye<&Ayarlar::YAZKg>(),
                                   .varsayilan = false};
inline const AyarAlani<QString> SevkBaslik{.bolum = Bolum::Sevk,
                                           .anahtar = kBaslik,
                                           .alan = uye<&Ayarlar::SevkBaslik>(),
                                           .varsayilan = QStringLiteral("VOSKAR")};
inline const AyarAlani<QString> SevkTarih{.bolum = Bolum::Sevk,
                                          .anahtar = QStringLiteral("Tarih"),
                                          .alan = uye<&Ayarlar::SevkTarih>(),
                                          .varsayilan = QStringLiteral("10.01.2001")};
inline const AyarAlani<int> SevkSay{.bolum = Bolum::Sevk,
                                    .anahtar = QStringLiteral("SevkSay"),
                                    .alan = uye<&Ayarlar::SevkSay>(),
                                    .varsayilan = 0};
inline const AyarAlani<QString> MailHost{.bolum = Bolum::Mail,
                                         .anahtar = QStringLiteral("MailHost"),
                                         .alan = uye<&Ayarlar::MailHost>(),
                                         .karisik = true};
inline const AyarAlani<QString> MailKimlik{.bolum = Bolum::Mail,
                                           .anahtar = QStringLiteral("MailKimlik"),
                                           .alan = uye<&Ayarlar::MailKimlik>(),
                                           .karisik = true};
inline const AyarAlani<QString> MailSifre{.bolum = Bolum::Mail,
                                          .anahtar = QStringLiteral("MailSifre"),
                                          .alan = uye<&Ayarlar::MailSifre>(),
                                          .karisik = true};
inline const AyarAlani<QString> MailAtan{.bolum = Bolum::Mail,
                                         .anahtar = QStringLiteral("MailAtan"),
                                         .alan = uye<&Ayarlar::MailAtan>(),
                                         .karisik = true};
inline const AyarAlani<QString> MailKonu{
    .bolum = Bolum::Mail, .anahtar = QStringLiteral("MailKonu"), .alan = uye<&Ayarlar::MailKonu>()};
inline const AyarAlani<QString> MailCC{
    .bolum = Bolum::Mail, .anahtar = QStringLiteral("MailCC"), .alan = uye<&Ayarlar::MailCC>()};
inline const AyarAlani<QString> MailDosya{.bolum = Bolum::Mail,
                                          .anahtar = QStringLiteral("MailDosya"),
                                          .alan = uye<&Ayarlar::MailDosya>()};
inline const AyarAlani<QString> LPT{.bolum = Bolum::Portlar,
                                    .anahtar = QStringLiteral("LPT"),
                                    .alan = uye<&Ayarlar::LPT>(),
                                    .varsayilan = QStringLiteral("/dev/lp0")};
inline const AyarAlani<QString> MasterKod{.bolum = Bolum::Yonetim,
                                          .anahtar = QStringLiteral("MasterKod"),
                                          .alan = uye<&Ayarlar::MasterKod>()};
inline const AyarAlani<QString> MasterKelime{.bolum = Bolum::Yonetim,
                                             .anahtar = QStringLiteral("MasterKelime"),
                                             .alan = uye<&Ayarlar::MasterKelime>()};
inline const AyarAlani<QString> YoneticiKod{.bolum = Bolum::Yonetim,
                                            .anahtar = QStringLiteral("YoneticiKod"),
                                            .alan = uye<&Ayarlar::YoneticiKod>()};
inline const AyarAlani<QString> GirisAnahtari{.bolum = Bolum::Yonetim,
                                              .anahtar = QStringLiteral("GirisAnahtari"),
                                              .alan = uye<&Ayarlar::GirisAnahtari>()};
inline const AyarAlani<QString> Vardiyalar{.bolum = Bolum::Uretim,
                                           .anahtar = QStringLiteral("Vardiyalar"),
                                           .alan = uye<&Ayarlar::Vardiyalar>(),
                                           .varsayilan = QStringLiteral("08:00,16:00,00:00"),
                                           .bosIse = QStringLiteral("08:00,16:00,00:00")};

// The station's remembered box texts, 1..8.
inline AyarAlani<QString> Text(int no) {
    return {.bolum = Bolum::Text,
            .anahtar = QString::number(no),
            .alan = eleman<&Ayarlar::Text>(no),
            .varsayilan = no == 1 ? QStringLiteral("1") : QStringLiteral(" ")};
}
// Slot captions of the label, 1..9.
inline AyarAlani<QString> Diz(int no) {
    return {.bolum = Bolum::Etiket,
            .anahtar = QStringLiteral("Diz_%1").arg(no),
            .alan = eleman<&Ayarlar::Diz>(no),
            .enBoy = 50};
}
// Label slot of customer, pattern code and roll number, 1..3.
inline AyarAlani<int> No_Sol_x(int no) {
    return {.bolum = Bolum::Etiket,
            .anahtar = QStringLiteral("No_Sol_x%1").arg(no),
            .alan = eleman<&Ayarlar::No_Sol_x>(no)};
}
// Label slot of label field 1..6.
inline AyarAlani<int> No_Sol(int no) {
    return {.bolum = Bolum::Etiket,
            .anahtar = QStringLiteral("No_Sol_%1").arg(no),
            .alan = eleman<&Ayarlar::No_Sol>(no)};
}
// Name of label field 1..6.
inline AyarAlani<QString> Sol(int no) {
    return {.bolum = Bolum::Panel,
            .anahtar = QStringLiteral("Sol_%1").arg(no),
            .alan = eleman<&Ayarlar::Sol>(no),
            .varsayilan = QStringLiteral("Twst_%1").arg(no),
            .enBoy = 40};
}
// Coupon bound 1..4.
inline AyarAlani<int> Kopun(int no) {
    return {.bolum = Bolum::Kopun,
            .anahtar = QString::number(no),
            .alan = eleman<&Ayarlar::Kopun>(no),
            .varsayilan = no};
}
// Signal sound 1..4, a full path. A missing S1/S4 names the copy in the
// program folder, an empty one the sound folder's.
inline AyarAlani<QString> S(int no) {
    static const char* const sesler[] = {"2.WAV", "CLAP.WAV", "Ghost.WAV", "1.WAV"};
    const QString ses = QString::fromLatin1(sesler[no - 1]);
    return {.bolum = Bolum::Ses,
            .anahtar = QStringLiteral("S%1").arg(no),
            .alan = eleman<&Ayarlar::S>(no),
            .varsayilan = no == 1 || no == 4 ? ses : QString(),
            .bosIse = QStringLiteral("SOUND/") + ses,
            .klasorde = true};
}
// Line 1..5 of the mail body.
inline AyarAlani<QString> MailYazi(int no) {
    return {.bolum = Bolum::Mail,
            .anahtar = QStringLiteral("MailYazi_%1").arg(no),
            .alan = eleman<&Ayarlar::MailYazi>(no)};
}
// Device path of port Com1..Com10.
inline AyarAlani<QString> Com(int no) {
    return {.bolum = Bolum::Portlar,
            .anahtar = QStringLiteral("Com%1").arg(no),
            .alan = eleman<&Ayarlar::Com>(no),
            .varsayilan = QStringLiteral("/dev/ttyS%1").arg(no - 1)};
}

// Calls f with every key of the file, once each.
template <typename F> void herAlan(F&& f) {
    f(BarPort);
    f(BarkodHiz);
    f(MetrePort);
    f(TartiPort);
    f(YaziciPort);
    f(YaziciWin);
    f(SayacTip);
    f(SeciliEtiket);
    f(SeciliEtiketEPL);
    f(SeciliEtiketPPL);
    f(RaporYazdir);
    f(SesVer);
    f(Ex_Nokta);
    f(Ex_Kg);
    f(NetYer);
    f(NetBool);
    f(VeriTabaniGenel);
    f(SunucuTuru);
    f(Yedekleme);
    f(lisankon);
    f(BarkodTekil);
    f(BarIndexStr);
    f(Fasoncu);
    f(Sevkiyatci);
    f(OtoRunPort);
    f(SayacVar);
    f(CekiListesi);
    f(ExcelDuzgun);
    f(DataGuncel);
    f(KutularaKayit);
    f(Gun);
    f(GuncellemeAdresi);
    f(IndirmeSayfasi);
    f(DestekProgrami);
    f(MakinaNo);
    f(SevkNo);
    f(Dil);
    f(EtiketYazicisi);
    f(EtiketBaslik);
    f(SabitEBaslik);
    f(BCiktiSayi);
    f(Kaydirma);
    f(YAZKg);
    f(SevkBaslik);
    f(SevkTarih);
    f(SevkSay);
    f(MailHost);
    f(MailKimlik);
    f(MailSifre);
    f(MailAtan);
    f(MailKonu);
    f(MailCC);
    f(MailDosya);
    f(LPT);
    f(MasterKod);
    f(MasterKelime);
    f(YoneticiKod);
    f(GirisAnahtari);
    f(Vardiyalar);
    for (int no = 1; no <= 8; ++no)
        f(Text(no));
    for (int no = 1; no <= 9; ++no)
        f(Diz(no));
    for (int no = 1; no <= 3; ++no)
        f(No_Sol_x(no));
    for (int no = 1; no <= 6; ++no) {
        f(No_Sol(no));
        f(Sol(no));
    }
    for (int no = 1; no <= 4; ++no) {
        f(Kopun(no));
        f(S(no));
    }
    for (int no = 1; no <= 5; ++no)
        f(MailYazi(no));
    for (int no = 1; no <= 10; ++no)
        f(Com(no));
}

} // namespace AyarAlanlari

#pragma GCC diagnostic pop
