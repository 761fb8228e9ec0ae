#include "yonetimbaglantisi.h"

#include "core/admin/yonetimdeposu.h"
#include "core/app/agdurumu.h"
#include "core/app/dagitimdosyalari.h"
#include "core/app/durummetinleri.h"
#include "core/app/gunlukyedek.h"
#include "core/app/veritabaniacici.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/pgservisdosyasi.h"
#include "core/db/veritabani.h"
#include "core/util/hatalog.h"
#include "core/util/surec.h"
#include "ui/widgets/sescal.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>

YonetimBaglantisi::YonetimBaglantisi(UygulamaBaglami& baglam, Veritabani& vt, PanelYazici panel,
                                     SurumDenetleyici surum)
    : baglam_(baglam), vt_(vt), panel_(std::move(panel)), surum_(std::move(surum)) {}

bool YonetimBaglantisi::sunucuAc(Veritabani& vt, QString* mesaj) {
    QString hata;
    if (VeritabaniAcici::sunucuAc(vt, baglam_, &hata))
        return true;
    kt::HataLogla(hata);
    *mesaj = VeritabaniAcici::baglanamiyorMesaji();
    if (baglam_.postgreSqlModu)
        *mesaj += QStringLiteral("\r") + PgServisDosyasi::baglantiHatasiNedeni(hata);
    return false;
}

bool YonetimBaglantisi::sunucuyaGec(QString* mesaj) {
    // Tried on a connection of its own first: the SQLite file stays open
    // until the server has answered.
    {
        Veritabani deneme;
        if (!sunucuAc(deneme, mesaj))
            return false;
    }
    if (!sunucuAc(vt_, mesaj)) {
        vt_.sqliteAc(baglam_.veritabaniDosyasi());
        return false;
    }
    panel_(baglam_.postgreSqlModu ? DurumMetni::postgreSql() : DurumMetni::msSql());
    return true;
}

void YonetimBaglantisi::udlYok() {
    panel_(DurumMetni::yerel());
}

YonetimOrtami::SqliteGecisi YonetimBaglantisi::sqliteyeGec(bool agdaOlustur) {
    const QString dosya = baglam_.klasorler().veritabaniDosyasi(
        baglam_.ayarlar.veritabaniKlasoru(baglam_.programKlasoru));
    // An unmounted share must not get this station a database of its own.
    if (baglam_.ayarlar.NetBool && !QFileInfo::exists(dosya)) {
        if (!agdaOlustur) {
            kt::HataLogla(dosya + QStringLiteral(": missing, not created"));
            return {false, true, VeritabaniAcici::agVeritabaniSorusu(dosya)};
        }
        QDir().mkpath(QFileInfo(dosya).absolutePath());
    }
    QString hata;
    {
        Veritabani deneme;
        if (!deneme.sqliteAc(dosya, &hata)) {
            kt::HataLogla(dosya + QStringLiteral(": ") + hata);
            return {false, false,
                    VeritabaniAcici::acilamadiMesaji(
                        dosya, VeritabaniAcici::acilamadiNedeni(dosya, hata))};
        }
    }
    if (!vt_.sqliteAc(dosya, &hata)) {
        kt::HataLogla(dosya + QStringLiteral(": ") + hata);
        panel_(DurumMetni::acilamadi());
        return {
            false, false,
            VeritabaniAcici::acilamadiMesaji(dosya, VeritabaniAcici::acilamadiNedeni(dosya, hata))};
    }
    baglam_.veritabaniKlasoru = baglam_.ayarlar.veritabaniKlasoru(baglam_.programKlasoru);
    panel_(baglam_.ayarlar.NetBool ? DurumMetni::sqlAg() : DurumMetni::sqlYerel());
    return {};
}

bool YonetimBaglantisi::yedekAl(QString* hata) {
    return GunlukYedek::simdiYap(baglam_, vt_, QDate::currentDate(), hata);
}

void YonetimBaglantisi::sesCal(const QString& ad) {
    kt::SesCal(ad);
}

bool YonetimBaglantisi::internetVar() {
    return AgDurumu::internetVar();
}

void YonetimBaglantisi::surumDenetle(std::function<void(const QString& metin)> guncel) {
    if (surum_)
        surum_(std::move(guncel));
}

void YonetimBaglantisi::tumVerileriSilVeKapat() {
    // Only this station's own file, never a shared one in the network folder.
    const QString dosya = baglam_.klasorler().veritabaniDosyasi(baglam_.programKlasoru);
    if (!YonetimDeposu::dosyayiSil(vt_, dosya))
        kt::HataLogla(dosya + QStringLiteral(": could not be deleted"));
    // Every open window's loop ends with the program's.
    kt::ProgramSonlandir(baglam_.programAdi);
}

void YonetimBaglantisi::yardimSayfalariniKur() {
    DagitimDosyalari::kur(baglam_.programKlasoru, DagitimDosyalari::kaynakKlasorleri(
                                                      QCoreApplication::applicationDirPath()));
}
