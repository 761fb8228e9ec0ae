#include "ayarkaydi.h"

#include "core/config/ayaryazici.h"
#include "core/config/uygulamabaglami.h"
#include "core/reports/vardiyalar.h"
#include "core/util/metin.h"
#include "yonetimortami.h"

#include <QDir>
#include <QFile>

namespace {

AyarKaydi::Sonuc red(AyarKaydi::Red neden, const QString& baslik, const QString& mesaj) {
    return {neden, baslik, mesaj, {}};
}

} // namespace

AyarKaydi::AyarKaydi(UygulamaBaglami& baglam, YonetimOrtami& ortam)
    : baglam_(baglam), ortam_(ortam) {}

bool AyarKaydi::programVar(const QString& klasor, const QString& programAdi) {
    if (klasor.trimmed().isEmpty())
        return false;
    const QDir dizin(QDir::fromNativeSeparators(klasor.trimmed()));
    return QFile::exists(dizin.filePath(programAdi)) ||
           QFile::exists(dizin.filePath(programAdi + QStringLiteral(".exe")));
}

QString AyarKaydi::portMetni(const QString& secilen) {
    return secilen.isEmpty() ? QStringLiteral("YOK") : secilen;
}

bool AyarKaydi::portlarCakisiyor(const Ayarlar& a) {
    const QString yazici = portMetni(a.YaziciPort);
    const QString tarti = portMetni(a.TartiPort);
    const QString metre = portMetni(a.MetrePort);
    const QString barkod = portMetni(a.BarPort);
    return yazici == tarti || yazici == metre || metre == tarti || barkod == tarti;
}

AyarKaydi::Sonuc AyarKaydi::denetle(const Ayarlar& yeni) const {
    const QString hataliSecim = QStringLiteral("HATALI SEÇIM");
    if (yeni.Fasoncu && yeni.Sevkiyatci)
        return red(Red::FasonVeSevkiyatci, hataliSecim,
                   QStringLiteral("Hem Sevkyacı ve Hem Fason Seçilemez"));
    if (!yeni.BarkodTekil && yeni.BarIndexStr.trimmed().isEmpty())
        return red(Red::BagliAlanYok, hataliSecim,
                   QStringLiteral("BARKOD BAGLI OLDUĞU KONUM BELIRLRNMEMIŞ"));
    if (yeni.NetBool && !programVar(yeni.NetYer, baglam_.programAdi))
        return red(Red::NetYoluYanlis, QStringLiteral("HATA"),
                   QStringLiteral("Network Yolu Yanlis"));
    if (portlarCakisiyor(yeni))
        return red(Red::PortCakisiyor, QString(), QStringLiteral("Com Port HATALI"));
    if (!Vardiyalar::gecerliMi(yeni.Vardiyalar))
        return red(Red::VardiyaHatali, hataliSecim,
                   QStringLiteral("Vardiya saatleri SS:DD biçiminde, virgülle yazılmalı "
                                  "(örnek 08:00,16:00,00:00)"));
    return {};
}

AyarKaydi::Sonuc AyarKaydi::kaydet(const Ayarlar& yeni, bool sqlServer, bool agdaOlustur) {
    // Every check that needs nothing but the screen's values comes first, so
    // that a refused save leaves the running program exactly as it was.
    if (Sonuc s = denetle(yeni); !s.tamam())
        return s;

    ortam_.sesCal(QStringLiteral("Final"));

    if (Sonuc s = veritabaniModu(yeni, sqlServer, agdaOlustur); !s.tamam())
        return s;

    const QString yedekHatasi = yedekle(yeni);

    if (!dosyayaYaz(yeni))
        return red(Red::DosyaYazilamadi, QStringLiteral("HATA"),
                   QStringLiteral("AYAR DOSYASI YAZILAMADI\r") + baglam_.ayarDosyasi());
    Sonuc s;
    s.yedekHatasi = yedekHatasi;
    return s;
}

QString AyarKaydi::udlYokMesaji(const UygulamaBaglami& baglam) {
    return QStringLiteral("Hata Kodu : 002 \r") +
           QDir::toNativeSeparators(baglam.klasorler().baglantiDosyasi()) +
           QStringLiteral("   Dosyası Bulunamıyor Lütfen Kontrol Edin !");
}

AyarKaydi::Sonuc AyarKaydi::veritabaniModu(const Ayarlar& yeni, bool sqlServer, bool agdaOlustur) {
    const bool postgreSql =
        yeni.SunucuTuru.compare(UygulamaBaglami::kPostgreSql, Qt::CaseInsensitive) == 0;
    if (sqlServer && (baglam_.sqliteModu || postgreSql != baglam_.postgreSqlModu)) {
        if (!postgreSql && !QFile::exists(baglam_.klasorler().baglantiDosyasi())) {
            ortam_.udlYok();
            return red(Red::UdlYok, QStringLiteral("HATA"), udlYokMesaji(baglam_));
        }
        // The server of the new choice is opened; a refusal keeps the old one.
        const bool oncekiPostgreSql = baglam_.postgreSqlModu;
        baglam_.postgreSqlModu = postgreSql;
        QString mesaj;
        if (!ortam_.sunucuyaGec(&mesaj)) {
            baglam_.postgreSqlModu = oncekiPostgreSql;
            return red(Red::Baglanamadi, QStringLiteral("HATA"), mesaj);
        }
        baglam_.sqliteModu = false;
    } else if (!sqlServer && !baglam_.sqliteModu) {
        // The SQLite file is opened in the folder just chosen.
        const bool netBool = baglam_.ayarlar.NetBool;
        const QString netYer = baglam_.ayarlar.NetYer;
        baglam_.ayarlar.NetBool = yeni.NetBool;
        baglam_.ayarlar.NetYer = yeni.NetYer;
        const YonetimOrtami::SqliteGecisi g = ortam_.sqliteyeGec(agdaOlustur);
        if (!g.acildi) {
            baglam_.ayarlar.NetBool = netBool;
            baglam_.ayarlar.NetYer = netYer;
            return red(g.agVeritabaniYok ? Red::AgVeritabaniYok : Red::SqliteAcilamadi,
                       QStringLiteral("HATA"), g.mesaj);
        }
        baglam_.sqliteModu = true;
    }
    return {};
}

QString AyarKaydi::yedekle(const Ayarlar& yeni) {
    if (!baglam_.sqliteModu)
        return {};
    baglam_.ayarlar.Yedekleme = yeni.Yedekleme && !yeni.NetBool;
    QString hata;
    if (baglam_.ayarlar.Yedekleme && !ortam_.yedekAl(&hata))
        return hata.isEmpty() ? QStringLiteral("Yedek alınamadı.") : hata;
    return {};
}

bool AyarKaydi::dosyayaYaz(const Ayarlar& y) {
    namespace A = AyarAlanlari;
    AyarYazici w(baglam_.ayarlar, baglam_.ayarDosyasi());
    // About forty keys: one rewrite of the file, not one each.
    w.birlikte();
    w.yaz(A::SayacTip, y.SayacTip);
    w.yaz(A::lisankon, y.lisankon);
    w.yaz(A::Dil, y.Dil);
    w.yaz(A::EtiketBaslik, baglam_.ayarlar.Baslik);
    w.yaz(A::SevkBaslik, y.SevkBaslik);
    w.yaz(A::BarPort, portMetni(y.BarPort));
    w.yaz(A::MetrePort, portMetni(y.MetrePort));
    w.yaz(A::TartiPort, portMetni(y.TartiPort));
    w.yaz(A::YaziciPort, portMetni(y.YaziciPort));
    w.yaz(A::YaziciWin, y.YaziciWin);
    w.yaz(A::Ex_Nokta, y.Ex_Nokta);
    w.yaz(A::Ex_Kg, y.Ex_Kg);
    w.yaz(A::NetYer, y.NetYer);
    w.yaz(A::NetBool, y.NetBool);
    w.yaz(A::SesVer, y.SesVer);
    w.yaz(A::MakinaNo, y.MakinaNo);
    for (int i = 1; i <= 4; ++i)
        w.yaz(A::Kopun(i), y.Kopun[std::size_t(i - 1)]);
    w.yaz(A::BarkodHiz, y.BarkodHiz);
    w.yaz(A::RaporYazdir, y.RaporYazdir);
    for (int i = 1; i <= 4; ++i)
        w.yaz(A::S(i), y.S[std::size_t(i - 1)]);
    w.yaz(A::SeciliEtiket, y.SeciliEtiket);
    w.yaz(A::SeciliEtiketEPL, y.SeciliEtiketEPL);
    w.yaz(A::SeciliEtiketPPL, y.SeciliEtiketPPL);
    w.yaz(A::ExcelDuzgun, y.ExcelDuzgun);
    w.yaz(A::Yedekleme, baglam_.ayarlar.Yedekleme);
    w.yaz(A::OtoRunPort, y.OtoRunPort);
    w.yaz(A::SayacVar, y.SayacVar);
    w.yaz(A::CekiListesi, y.CekiListesi);
    w.yaz(A::VeriTabaniGenel, baglam_.sqliteModu);
    w.yaz(A::SunucuTuru, y.SunucuTuru);
    w.yaz(A::BarkodTekil, y.BarkodTekil);
    w.yaz(A::Fasoncu, y.Fasoncu);
    w.yaz(A::Sevkiyatci, y.Sevkiyatci);
    // The bound field means something only in bound barcode mode.
    w.yaz(A::BarIndexStr, y.BarkodTekil ? baglam_.ayarlar.BarIndexStr : y.BarIndexStr);
    // Which device each port number is: this installation's own keys.
    for (int i = 1; i <= 10; ++i)
        w.yaz(A::Com(i), y.Com[std::size_t(i - 1)]);
    w.yaz(A::LPT, y.LPT);
    w.yaz(A::Vardiyalar, Vardiyalar::metne(Vardiyalar::metinden(y.Vardiyalar).baslangiclar()));
    w.kaydet();
    return w.tamam();
}

AyarKaydi::Sonuc AyarKaydi::mailKaydet(UygulamaBaglami& baglam, const Ayarlar& y) {
    if (!kt::EpostaGecerli(y.MailAtan.trimmed()))
        return red(Red::MailAdresiHatali, QStringLiteral("HATA"),
                   QStringLiteral("HATALI MAIL ADRESI"));
    namespace A = AyarAlanlari;
    AyarYazici w(baglam.ayarlar, baglam.ayarDosyasi());
    w.birlikte();
    w.yaz(A::MailHost, y.MailHost.trimmed());
    w.yaz(A::MailKimlik, y.MailKimlik.trimmed());
    w.yaz(A::MailSifre, y.MailSifre);
    w.yaz(A::MailAtan, y.MailAtan.trimmed());
    w.yaz(A::MailKonu, y.MailKonu);
    w.yaz(A::MailCC, y.MailCC.trimmed());
    w.yaz(A::MailDosya, y.MailDosya.trimmed());
    for (int i = 1; i <= 5; ++i)
        w.yaz(A::MailYazi(i), y.MailYazi[std::size_t(i - 1)]);
    w.kaydet();
    if (!w.tamam())
        return red(Red::DosyaYazilamadi, QStringLiteral("HATA"),
                   QStringLiteral("AYAR DOSYASI YAZILAMADI\r") + baglam.ayarDosyasi());
    return {};
}
