#include "tesisgunu.h"

#include "core/app/programacilisi.h"
#include "core/customers/musterideposu.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSqlQuery>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

const QStringList SimMusterileri{QStringLiteral("Akın Tekstil"), QStringLiteral("Bora Örme"),
                                 QStringLiteral("Çınar Boya")};
const QStringList SimFiyatlari{QStringLiteral("12.5"), QStringLiteral("7"), QStringLiteral("20")};

// Invariants of open faults, by the option that counts them (TesisAyarlari).
const QSet<QString> YeniBulguDenetimleri{QStringLiteral("etiket_tekil")};

constexpr int EnCokGosterilenSatir = 12;
constexpr int DurmaSuresiMs = 60000;
constexpr int KisaBeklemeMs = 100;
// A quiet spell outlasts the stations' wait bound by this much.
constexpr int SessizlikPayiMs = 5000;
constexpr int SonBeklemeMs = 10000;

void Yazdir(const QString& metin) {
    std::printf("%s\n", qPrintable(metin));
    std::fflush(stdout);
}

} // namespace

TesisGunu::TesisGunu(TesisAyarlari ayarlar)
    : a_(std::move(ayarlar)), zamanlayici_(std::make_unique<QObject>()), rastgele_(a_.tohum) {}

TesisGunu::~TesisGunu() {
    zamanlayici_.reset();
    for (Istasyon& i : istasyonlar_)
        i.surec->oldur();
    for (auto& o : ofis_)
        o->oldur();
    for (SevkIstasyonu& s : sevkIstasyonlari_)
        s.surec->oldur();
}

QString TesisGunu::dosya(const QString& ad) const {
    return QDir(klasor_).filePath(ad);
}

QString TesisGunu::program(const QString& ad) const {
    return QCoreApplication::applicationDirPath() + u'/' + ad;
}

int TesisGunu::aralik(int en, int son) {
    return std::uniform_int_distribution<int>(en, son)(rastgele_);
}

bool TesisGunu::olasilik(double p) {
    return std::uniform_real_distribution<double>(0, 1)(rastgele_) < p;
}

bool TesisGunu::hazirla() {
    // The server mode goes here: a database of its own for the day, and the
    // processes pointed at it. Until it exists only the SQLite file runs.
    if (a_.veritabani != TesisAyarlari::Veritabani::SQLite) {
        Yazdir(QStringLiteral("PostgreSQL modu henüz yok: yalnız SQLite dosyası çalışır."));
        return false;
    }
    if (a_.klasor.isEmpty()) {
        geciciKlasor_ = std::make_unique<QTemporaryDir>();
        geciciKlasor_->setAutoRemove(false);
        klasor_ = geciciKlasor_->path();
    } else {
        klasor_ = QDir(a_.klasor).absolutePath();
        if (QDir(klasor_).exists() && !QDir(klasor_).isEmpty()) {
            Yazdir(klasor_ + QStringLiteral(": klasör boş değil"));
            return false;
        }
    }
    QDir().mkpath(dosya(QStringLiteral("Etiket")));
    QString hata;
    if (!vt_.sqliteAc(dosya(QStringLiteral("KuponTakip.db")), &hata)) {
        Yazdir(QStringLiteral("Veritabanı açılamadı: ") + hata);
        return false;
    }
    // The simulator's own reads must not hold its clock: a busy database is
    // tried again later rather than waited on.
    vt_.calistir(QStringLiteral("PRAGMA busy_timeout=%1").arg(KisaBeklemeMs));
    MusteriDeposu musteriler(vt_);
    for (qsizetype i = 0; i < SimMusterileri.size(); ++i) {
        MusteriKaydi m;
        m.ad = SimMusterileri[i];
        m.birimFiyat = SimFiyatlari[i];
        musteriler.musteriKaydet(m);
    }
    return true;
}

void TesisGunu::istasyonlariKur() {
    int bagli = 0;
    for (int no = 1; no <= a_.istasyonlar; ++no) {
        Istasyon i;
        i.surec = std::make_unique<TesisSureci>();
        // Odd stations number by the second (machine 1..9), even ones by lot;
        // lots are shared between stations.
        QStringList arg{klasor_, QString::number(no), QStringLiteral("100000000")};
        if (no % 2 == 1 && no <= 9)
            arg << QStringLiteral("saat");
        else
            arg << QStringLiteral("bagli")
                << (++bagli % 3 == 2 ? QStringLiteral("5000") : QStringLiteral("4711"));
        i.yazici =
            std::make_unique<TesisYazicisi>(dosya(QStringLiteral("Etiket/istasyon%1.txt").arg(no)));
        i.yazici->tak();
        i.surec->setTanim(
            {QStringLiteral("istasyon %1").arg(no),
             program("istasyon_kayitci"),
             arg,
             {QStringLiteral("KT_OLAYLAR=1"), QStringLiteral("KT_YAZICI_PORT=") + i.yazici->yol(),
              QStringLiteral("KT_DUR=") + dosya(QStringLiteral("dur")),
              QStringLiteral("KT_ARALIK_MS=%1").arg(a_.istasyonAraligiMs), yavasDisk()}});
        istasyonlar_.push_back(std::move(i));
    }
    for (Istasyon& i : istasyonlar_) {
        Istasyon* p = &i;
        i.surec->setSatirAlici([this, p](const QString& satir) { istasyonSatiri(*p, satir); });
        i.surec->setBitisAlici([this, p](int kod, bool olduruldu) {
            p->beklemeBasi = -1;
            bitti(*p->surec, kod, olduruldu);
        });
        i.surec->baslat();
    }
}

void TesisGunu::ofisiKur() {
    const QStringList gorevler{QStringLiteral("okur"), QStringLiteral("odeme"),
                               QStringLiteral("iade"), QStringLiteral("aktarim")};
    for (const QString& g : gorevler) {
        auto s = std::make_unique<TesisSureci>();
        s->setTanim({QStringLiteral("ofis ") + g,
                     program("ofis_kayitci"),
                     {klasor_, g, QString::number(a_.tohum + quint64(ofis_.size())),
                      dosya(QStringLiteral("dur"))},
                     {yavasDisk()}});
        TesisSureci* p = s.get();
        s->setSatirAlici([this](const QString& satir) { ofisSatiri(satir); });
        s->setBitisAlici([this, p](int kod, bool olduruldu) { bitti(*p, kod, olduruldu); });
        s->baslat();
        ofis_.push_back(std::move(s));
    }
}

void TesisGunu::sevkIstasyonlariKur() {
    for (int no = 0; no < a_.sevkIstasyonlari; ++no) {
        SevkIstasyonu s;
        s.surec = std::make_unique<TesisSureci>();
        s.surec->setBitisAlici(
            [this, no](int kod, bool olduruldu) { sevkBitti(no, kod, olduruldu); });
        sevkIstasyonlari_.push_back(std::move(s));
    }
    for (int no = 0; no < a_.sevkIstasyonlari; ++no)
        QTimer::singleShot(aralik(500, 1500), zamanlayici_.get(), [this, no] { sevkBaslat(no); });
}

void TesisGunu::istasyonSatiri(Istasyon& i, const QString& satir) {
    if (!satir.startsWith(QLatin1String("KAYIT")))
        gunluk(i.surec->tanim().ad + QStringLiteral(": ") + satir);
    const QString olay = satir.section(u' ', 0, 0);
    const QString deger = satir.section(u' ', 1);
    if (olay == QLatin1String("KAYIT") || olay == QLatin1String("ETIKETSIZ")) {
        bilinen_.toplar.insert(deger);
        if (olay == QLatin1String("ETIKETSIZ"))
            bilinen_.isaretler.insert(deger);
        ++sonuc_.toplar;
    } else if (olay == QLatin1String("BEKLE")) {
        i.beklemeBasi = simdi();
        i.beklemeBildirildi = false;
    } else if (olay == QLatin1String("DEVAM")) {
        sonuc_.enUzunBeklemeMs = std::max(sonuc_.enUzunBeklemeMs, deger.toLongLong());
        i.beklemeBasi = -1;
    }
}

void TesisGunu::ofisSatiri(const QString& satir) {
    gunluk(QStringLiteral("ofis: ") + satir);
    const QString olay = satir.section(u' ', 0, 0);
    if (olay == QLatin1String("HATA"))
        ++sonuc_.ofisRetleri[satir.section(u' ', 1, 1)];
    else
        ++sonuc_.ofisIsleri[olay];
    if (olay == QLatin1String("GIRIS") || olay == QLatin1String("IADE"))
        for (const QString& b : satir.section(u' ', 1).split(u' ', Qt::SkipEmptyParts))
            bilinen_.toplar.insert(b);
}

void TesisGunu::bitti(TesisSureci& s, int kod, bool olduruldu) {
    gunluk(QStringLiteral("%1 bitti: kod %2%3")
               .arg(s.tanim().ad)
               .arg(kod)
               .arg(olduruldu ? QStringLiteral(", öldürüldü") : QString()));
    if (duruyor_ && !olduruldu && kod == 0)
        return;
    if (!olduruldu)
        ihlalleriEkle(
            {{QStringLiteral("surec"), s.tanim().ad + QStringLiteral(" kendiliğinden bitti"),
              QStringList{QStringLiteral("çıkış kodu %1").arg(kod)} +
                  s.hataCiktisi().split(u'\n', Qt::SkipEmptyParts).mid(0, 8)}},
            s.tanim().ad);
    if (duruyor_)
        return;
    // A PC after a power cut starts the program again, after a while.
    const qint64 gecikme = std::max<qint64>(aralik(100, 2000), sessizlikBitis_ - simdi());
    TesisSureci* p = &s;
    QTimer::singleShot(int(gecikme), zamanlayici_.get(), [this, p] { yenidenBaslat(p); });
}

void TesisGunu::yenidenBaslat(TesisSureci* s) {
    if (duruyor_ || s->calisiyor())
        return;
    TesisSureci::Tanim t = s->tanim();
    if (!t.ortam.contains(QStringLiteral("KT_ACILIS=1")))
        t.ortam << QStringLiteral("KT_ACILIS=1");
    s->setTanim(t);
    s->baslat();
    gunluk(t.ad + QStringLiteral(" yeniden başladı"));
    araDenetim(t.ad + QStringLiteral(" yeniden başladı"));
}

QStringList TesisGunu::sevkToplari(int no, bool& tekil) {
    tekil = olasilik(0.5);
    QStringList barkodlar;
    QSqlQuery q = vt_.calistir(
        QStringLiteral("select Barkod from Stok where length(Barkod)=? order by random() limit ?"),
        {tekil ? 11 : 12, aralik(1, 6)});
    while (q.next())
        barkodlar << q.value(0).toString();
    // The same roll scanned at two shipping stations.
    if (olasilik(0.25))
        for (int diger = 0; diger < int(sevkIstasyonlari_.size()); ++diger) {
            const QStringList& l = sevkIstasyonlari_[size_t(diger)].barkodlar;
            if (diger != no && !l.isEmpty() && l.first().size() == (tekil ? 11 : 12)) {
                barkodlar << l.first();
                break;
            }
        }
    return barkodlar;
}

void TesisGunu::sevkBaslat(int no, bool sessizdeDe) {
    SevkIstasyonu& s = sevkIstasyonlari_[size_t(no)];
    if (duruyor_ || s.surec->calisiyor())
        return;
    if (sessiz() && !sessizdeDe) {
        QTimer::singleShot(int(sessizlikBitis_ - simdi()) + 10, zamanlayici_.get(),
                           [this, no] { sevkBaslat(no); });
        return;
    }
    bool tekil = false;
    try {
        s.barkodlar = sevkToplari(no, tekil);
    } catch (const VeritabaniHatasi&) {
        s.barkodlar.clear(); // busy: the operator scans again
    }
    if (s.barkodlar.isEmpty()) {
        QTimer::singleShot(300, zamanlayici_.get(), [this, no] { sevkBaslat(no); });
        return;
    }
    const QString hazir = dosya(QStringLiteral("sevk%1.hazir").arg(no + 1));
    QFile::remove(hazir);
    QStringList ortam{QStringLiteral("SEVK_TARAMA=1"), QStringLiteral("KT_HAZIR=") + hazir,
                      yavasDisk()};
    if (tekil)
        ortam << QStringLiteral("SEVK_TEKIL=1");
    if (s.yenidenAcilis)
        ortam << QStringLiteral("KT_ACILIS=1");
    s.yenidenAcilis = false;
    s.surec->setTanim({QStringLiteral("sevk %1").arg(no + 1), program("sevk_kayitci"),
                       QStringList{klasor_, dosya(QStringLiteral("KuponTakip.db")),
                                   SimMusterileri[aralik(0, int(SimMusterileri.size()) - 1)]} +
                           s.barkodlar,
                       ortam});
    gunluk(s.surec->tanim().ad + QStringLiteral(" başladı: ") + s.barkodlar.join(u' '));
    s.surec->setSatirAlici([this, no](const QString& satir) {
        gunluk(QStringLiteral("sevk %1: ").arg(no + 1) + satir);
        if (satir.startsWith(QLatin1String("KAYIT ")))
            ++sonuc_.sevkler;
    });
    s.surec->baslat();
    if (s.oldurulecek)
        kaydetmeOrtasindaOldur(no);
}

void TesisGunu::kaydetmeOrtasindaOldur(int no) {
    SevkIstasyonu& s = sevkIstasyonlari_[size_t(no)];
    s.oldurulecek = false;
    const QString hazir = dosya(QStringLiteral("sevk%1.hazir").arg(no + 1));
    // The save starts right after its ready file: the kill lands inside it.
    auto* bekci = new QTimer(zamanlayici_.get());
    const int gecikme = aralik(0, 60);
    QObject::connect(
        bekci, &QTimer::timeout, zamanlayici_.get(), [this, bekci, hazir, no, gecikme] {
            SevkIstasyonu& s = sevkIstasyonlari_[size_t(no)];
            if (!s.surec->calisiyor()) {
                bekci->deleteLater();
                return;
            }
            if (!QFile::exists(hazir))
                return;
            bekci->deleteLater();
            QTimer::singleShot(gecikme, zamanlayici_.get(),
                               [this, no] { oldur(*sevkIstasyonlari_[size_t(no)].surec); });
        });
    bekci->start(1);
}

void TesisGunu::sevkBitti(int no, int kod, bool olduruldu) {
    SevkIstasyonu& s = sevkIstasyonlari_[size_t(no)];
    gunluk(QStringLiteral("sevk %1 bitti: kod %2%3")
               .arg(no + 1)
               .arg(kod)
               .arg(olduruldu ? QStringLiteral(", öldürüldü") : QString()));
    if (!olduruldu && kod != 0)
        ihlalleriEkle(
            {{QStringLiteral("surec"), s.surec->tanim().ad + QStringLiteral(" kendiliğinden bitti"),
              QStringList{QStringLiteral("çıkış kodu %1").arg(kod)} +
                  s.surec->hataCiktisi().split(u'\n', Qt::SkipEmptyParts).mid(0, 8)}},
            s.surec->tanim().ad);
    s.barkodlar.clear();
    if (duruyor_)
        return;
    s.yenidenAcilis = olduruldu;
    // The next shipment is scanned for a while before it is saved.
    const qint64 gecikme = olduruldu
                               ? std::max<qint64>(aralik(100, 2000), sessizlikBitis_ - simdi())
                               : aralik(500, 2500);
    QTimer::singleShot(int(gecikme), zamanlayici_.get(), [this, no, olduruldu] {
        sevkBaslat(no);
        if (olduruldu)
            araDenetim(QStringLiteral("sevk %1 yeniden başladı").arg(no + 1));
    });
}

void TesisGunu::oldur(TesisSureci& s) {
    if (!s.calisiyor() || duruyor_)
        return;
    gunluk(s.tanim().ad + QStringLiteral(" öldürülüyor"));
    s.oldur();
    sonOlum_ = simdi();
    ++sonuc_.oldurmeler;
}

void TesisGunu::arizaZamanla() {
    if (duruyor_)
        return;
    const int ms = aralik(a_.kesmeAraligiMs / 2, a_.kesmeAraligiMs * 3 / 2);
    QTimer::singleShot(ms, zamanlayici_.get(), [this] {
        ariza();
        arizaZamanla();
    });
}

void TesisGunu::ariza() {
    if (duruyor_)
        return;
    const double r = std::uniform_real_distribution<double>(0, 1)(rastgele_);
    if (r < 0.5) {
        std::vector<TesisSureci*> adaylar;
        for (Istasyon& i : istasyonlar_)
            adaylar.push_back(i.surec.get());
        for (auto& o : ofis_)
            adaylar.push_back(o.get());
        for (SevkIstasyonu& s : sevkIstasyonlari_)
            adaylar.push_back(s.surec.get());
        oldur(*adaylar[size_t(aralik(0, int(adaylar.size()) - 1))]);
    } else if (r < 0.75 && !sevkIstasyonlari_.empty()) {
        sevkIstasyonlari_[size_t(aralik(0, int(sevkIstasyonlari_.size()) - 1))].oldurulecek = true;
    } else if (r < 0.82) {
        yaziciyiCikar();
    } else if (r < 0.92) {
        diskiYavaslat();
    } else {
        sessizlikBaslat();
    }
}

void TesisGunu::yaziciyiCikar() {
    const int no = aralik(1, a_.istasyonlar);
    istasyonlar_[size_t(no - 1)].yazici->cikar();
    gunluk(QStringLiteral("istasyon %1 yazıcısı çıkarıldı").arg(no));
    QTimer::singleShot(aralik(1000, 3000), zamanlayici_.get(), [this, no] {
        Istasyon& i = istasyonlar_[size_t(no - 1)];
        if (duruyor_ || !i.yazici->tak())
            return;
        TesisSureci::Tanim t = i.surec->tanim();
        t.ortam.erase(std::remove_if(t.ortam.begin(), t.ortam.end(),
                                     [](const QString& d) {
                                         return d.startsWith(QLatin1String("KT_YAZICI_PORT="));
                                     }),
                      t.ortam.end());
        t.ortam << QStringLiteral("KT_YAZICI_PORT=") + i.yazici->yol();
        i.surec->setTanim(t);
        gunluk(QStringLiteral("istasyon %1 yazıcısı takıldı, program yeniden açılıyor").arg(no));
        oldur(*i.surec);
    });
}

QString TesisGunu::yavasDisk() const {
    return QStringLiteral("KT_YAVAS_DISK=") + dosya(QStringLiteral("yavas.disk"));
}

void TesisGunu::diskiYavaslat() {
    const QString isaret = dosya(QStringLiteral("yavas.disk"));
    QFile f(isaret);
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.close();
    gunluk(QStringLiteral("disk yavaşladı"));
    QTimer::singleShot(aralik(2000, 5000), zamanlayici_.get(), [this, isaret] {
        QFile::remove(isaret);
        // Writers held up by the disk count as writers that just came back.
        sonOlum_ = simdi();
        gunluk(QStringLiteral("disk hızlandı"));
    });
}

void TesisGunu::sessizlikBaslat() {
    // The shipping PC loses power in the middle of a save and the office goes
    // home: for longer than a station may wait nobody else starts a write.
    if (sevkIstasyonlari_.empty() || sessiz())
        return;
    sessizlikBitis_ = simdi() + a_.beklemeSiniriMs + SessizlikPayiMs;
    gunluk(QStringLiteral("sessizlik t=%1 s'ye kadar").arg(double(sessizlikBitis_) / 1000.0));
    const int no = aralik(0, int(sevkIstasyonlari_.size()) - 1);
    if (sevkIstasyonlari_[size_t(no)].surec->calisiyor()) {
        kaydetmeOrtasindaOldur(no);
    } else {
        sevkIstasyonlari_[size_t(no)].oldurulecek = true;
        sevkBaslat(no, true);
    }
    for (auto& o : ofis_)
        oldur(*o);
}

void TesisGunu::gunluk(const QString& olay) {
    if (!gunluk_) {
        gunluk_ = std::make_unique<QFile>(dosya(QStringLiteral("olaylar.log")));
        if (!gunluk_->open(QIODevice::Append))
            return;
    }
    gunluk_->write(
        QStringLiteral("%1 %2\n").arg(double(simdi()) / 1000.0, 8, 'f', 3).arg(olay).toUtf8());
    gunluk_->flush();
}

void TesisGunu::beklemeleriDenetle() {
    for (size_t n = 0; n < istasyonlar_.size(); ++n) {
        Istasyon& i = istasyonlar_[n];
        if (i.beklemeBasi < 0 || i.beklemeBildirildi)
            continue;
        const qint64 bas = std::max(i.beklemeBasi, sonOlum_);
        if (simdi() - bas <= a_.beklemeSiniriMs)
            continue;
        i.beklemeBildirildi = true;
        ihlalleriEkle({{QStringLiteral("bekleme"),
                        QStringLiteral("hiçbir istasyon son yazan öldükten sonra %1 ms'den uzun "
                                       "beklememeli")
                            .arg(a_.beklemeSiniriMs),
                        {QStringLiteral("%1: t=%2 s'den beri bekliyor, son öldürme t=%3 s, "
                                        "günlük dosyası %4")
                             .arg(i.surec->tanim().ad)
                             .arg(double(i.beklemeBasi) / 1000.0, 0, 'f', 1)
                             .arg(double(sonOlum_) / 1000.0, 0, 'f', 1)
                             .arg(QFile::exists(dosya(QStringLiteral("KuponTakip.db-journal")))
                                      ? QStringLiteral("var")
                                      : QStringLiteral("yok"))}}},
                      QStringLiteral("çalışırken"));
    }
}

void TesisGunu::araDenetim(const QString& neden) {
    try {
        ihlalleriEkle(TesisDenetimi(vt_, klasor_).denetle(TesisDenetimi::Kapsam::Ara, bilinen_),
                      neden, Tekrar::AdBirKez);
    } catch (const VeritabaniHatasi&) {
        // Another writer held the database past the busy timeout: the next
        // restart checks again.
    }
}

void TesisGunu::ihlalleriEkle(const QList<Ihlal>& yeni, const QString& ne, Tekrar tekrar) {
    for (const Ihlal& i : yeni) {
        const QString anahtar = tekrar == Tekrar::AdBirKez  ? i.ad
                                : tekrar == Tekrar::GunSonu ? QStringLiteral("gün sonu ") + i.ad
                                                            : i.ad + u'\n' + i.satirlar.join(u'\n');
        if (gorulenIhlaller_.contains(anahtar))
            continue;
        gorulenIhlaller_.insert(anahtar);
        const bool acik = YeniBulguDenetimleri.contains(i.ad) && !a_.yeniBulguDenetimleri;
        gunluk(QStringLiteral("ihlal ") + i.ad + QStringLiteral(": ") +
               i.satirlar.join(QStringLiteral("; ")));
        (acik ? sonuc_.acikHatalar : sonuc_.ihlaller).append(i);
        Yazdir(QStringLiteral("%1 %2 (tohum %3, t=%4 s, %5): %6")
                   .arg(acik ? QStringLiteral("AÇIK HATA") : QStringLiteral("İHLAL"), i.ad)
                   .arg(a_.tohum)
                   .arg(double(simdi()) / 1000.0, 0, 'f', 1)
                   .arg(ne, i.aciklama));
        for (const QString& s : i.satirlar.mid(0, EnCokGosterilenSatir))
            Yazdir(QStringLiteral("    ") + s);
        if (i.satirlar.size() > EnCokGosterilenSatir)
            Yazdir(QStringLiteral("    ... %1 satır daha")
                       .arg(i.satirlar.size() - EnCokGosterilenSatir));
    }
}

bool TesisGunu::bitmeliMi() const {
    if (simdi() >= qint64(a_.sureSn) * 1000)
        return true;
    if (a_.hedefTop == 0 && a_.hedefSevk == 0)
        return false;
    return sonuc_.toplar >= a_.hedefTop && sonuc_.sevkler >= a_.hedefSevk;
}

void TesisGunu::bitir() {
    duruyor_ = true;
    gunluk(QStringLiteral("gün bitiyor"));
    for (Istasyon& i : istasyonlar_)
        if (i.beklemeBasi >= 0)
            sonuc_.enUzunBeklemeMs = std::max(sonuc_.enUzunBeklemeMs, simdi() - i.beklemeBasi);
    QFile dur(dosya(QStringLiteral("dur")));
    if (dur.open(QIODevice::WriteOnly))
        dur.close();
    QFile::remove(dosya(QStringLiteral("yavas.disk")));
    std::vector<TesisSureci*> hepsi;
    for (Istasyon& i : istasyonlar_)
        hepsi.push_back(i.surec.get());
    for (auto& o : ofis_)
        hepsi.push_back(o.get());
    for (SevkIstasyonu& s : sevkIstasyonlari_)
        hepsi.push_back(s.surec.get());
    QElapsedTimer t;
    t.start();
    auto calisan = [&] {
        return std::any_of(hepsi.begin(), hepsi.end(),
                           [](TesisSureci* s) { return s->calisiyor(); });
    };
    while (calisan() && t.elapsed() < DurmaSuresiMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    for (TesisSureci* s : hepsi)
        if (s->calisiyor()) {
            s->oldur();
            ihlalleriEkle(
                {{QStringLiteral("durmadi"),
                  s->tanim().ad +
                      QStringLiteral(" durdurulunca %1 s içinde durmadı").arg(DurmaSuresiMs / 1000),
                  {}}},
                QStringLiteral("gün sonu"));
        }
    sonuc_.saniye = double(simdi()) / 1000.0;
    sonDenetim();
    bitti_ = true;
}

void TesisGunu::sonDenetim() {
    vt_.calistir(QStringLiteral("PRAGMA busy_timeout=%1").arg(SonBeklemeMs));
    // The next morning's start: what the start-up recovers is recovered.
    ProgramAcilisi sabah;
    sabah.calistir(klasor_, QStringLiteral("KuponTakip"), QDate::currentDate(), false,
                   [](const QString&) { return true; });
    ihlalleriEkle(TesisDenetimi(vt_, klasor_).denetle(TesisDenetimi::Kapsam::Son, bilinen_),
                  QStringLiteral("gün sonu"), Tekrar::GunSonu);
}

std::optional<TesisGunu::Sonuc> TesisGunu::calistir() {
    if (!hazirla())
        return std::nullopt;
    Yazdir(QStringLiteral("tohum %1, klasör %2").arg(a_.tohum).arg(klasor_));
    saat_.start();
    istasyonlariKur();
    ofisiKur();
    sevkIstasyonlariKur();
    arizaZamanla();
    QTimer nabiz;
    QObject::connect(&nabiz, &QTimer::timeout, zamanlayici_.get(), [this] {
        beklemeleriDenetle();
        if (!duruyor_ && bitmeliMi())
            bitir();
    });
    nabiz.start(200);
    while (!bitti_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 200);
    gunluk_.reset();
    // A folder with a broken invariant stays for a look.
    if (sonuc_.ihlaller.isEmpty() && geciciKlasor_)
        geciciKlasor_->remove();
    return sonuc_;
}
