#include "tesisdenetimi.h"

#include "core/customers/carideposu.h"
#include "core/db/islem.h"
#include "core/db/veritabani.h"
#include "core/export/veripaketihatasi.h"
#include "core/station/etiketsiztoplar.h"
#include "core/stock/stokaktarimdosyasi.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <cmath>

namespace {

bool Esit(double a, double b) {
    return std::abs(a - b) < 0.005;
}

// A subcontractor's roll: taken in from a transfer file, labelled elsewhere.
bool FasonTopu(const QString& barkod) {
    return barkod.size() == 12 && barkod.startsWith(u'9');
}

QHash<QString, int> Say(const QStringList& liste) {
    QHash<QString, int> sayi;
    for (const QString& s : liste)
        ++sayi[s];
    return sayi;
}

} // namespace

QStringList TesisDenetimi::tekSutun(const QString& sorgu) const {
    QStringList sonuc;
    QSqlQuery q = vt_.calistir(sorgu);
    while (q.next())
        sonuc << q.value(0).toString();
    return sonuc;
}

QStringList TesisDenetimi::basilanEtiketler() const {
    QStringList barkodlar;
    const QDir d(QDir(klasor_).filePath(QStringLiteral("Etiket")));
    for (const QString& ad : d.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile f(d.filePath(ad));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // The test template prints the heading, then the barcode, each on a
        // line of its own: ^FD<text>^FS.
        for (const QByteArray& satir : f.readAll().split('\n')) {
            QList<QByteArray> veriler;
            for (const QByteArray& alan : satir.split('|'))
                if (alan.startsWith("^FD"))
                    veriler << alan;
            if (veriler.size() > 1)
                barkodlar << QString::fromUtf8(veriler[1])
                                 .remove(QStringLiteral("^FD"))
                                 .remove(QStringLiteral("^FS"));
        }
    }
    return barkodlar;
}

QStringList TesisDenetimi::aktarilanToplar() const {
    QStringList barkodlar;
    const QDir d(QDir(klasor_).filePath(QStringLiteral("Data")));
    // Stok.xml is the receiving side's copy of the last kept file.
    for (const QString& ad : d.entryList({QStringLiteral("Stok_*.xml")}, QDir::Files))
        for (const AktarimSatiri& r : StokAktarimDosyasi::oku(d.filePath(ad)))
            barkodlar << r.barkod.trimmed();
    return barkodlar;
}

QSet<QString> TesisDenetimi::kaliciIsaretler() const {
    const QStringList barkodlar =
        EtiketsizToplar(QDir(klasor_).filePath(EtiketsizToplar::dosyaAdi())).barkodlar();
    return {barkodlar.begin(), barkodlar.end()};
}

void TesisDenetimi::butunluk(QList<Ihlal>& ihlaller) const {
    if (!vt_.sqliteMi())
        return;
    const QStringList sonuc = tekSutun(QStringLiteral("PRAGMA integrity_check"));
    if (sonuc != QStringList{QStringLiteral("ok")})
        ihlaller.append(
            {QStringLiteral("butunluk"), QStringLiteral("PRAGMA integrity_check"), sonuc});
}

void TesisDenetimi::barkodlar(QList<Ihlal>& ihlaller) const {
    QStringList satirlar;
    for (const QString& tablo : {QStringLiteral("Stok"), QStringLiteral("DetaySevk")}) {
        QSqlQuery q = vt_.calistir(QStringLiteral("select Barkod,count(*) from %1 group by Barkod "
                                                  "having count(*)>1")
                                       .arg(tablo));
        while (q.next())
            satirlar << QStringLiteral("%1: Barkod %2 %3 satırda")
                            .arg(tablo, q.value(0).toString(), q.value(1).toString());
    }
    QSqlQuery q = vt_.calistir(QStringLiteral(
        "select s.Barkod,s.Id,d.SevkNo from Stok s join DetaySevk d on d.Barkod=s.Barkod"));
    while (q.next())
        satirlar << QStringLiteral("Barkod %1 hem Stok'ta (Id %2) hem %3 nolu sevkte")
                        .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
    if (!satirlar.isEmpty())
        ihlaller.append({QStringLiteral("barkod_tekil"),
                         QStringLiteral("bir barkod tek satırda olmalı"), satirlar});
}

void TesisDenetimi::sevkNumaralari(QList<Ihlal>& ihlaller) const {
    QStringList satirlar;
    QSqlQuery q = vt_.calistir(
        QStringLiteral("select SevkNo,count(*) from Sevk group by SevkNo having count(*)>1"));
    while (q.next())
        satirlar << QStringLiteral("SevkNo %1: %2 sevk")
                        .arg(q.value(0).toString(), q.value(1).toString());
    if (!satirlar.isEmpty())
        ihlaller.append({QStringLiteral("sevk_no_tekil"),
                         QStringLiteral("sevk numaraları tekil olmalı"), satirlar});
}

void TesisDenetimi::sevkToplamlari(QList<Ihlal>& ihlaller) const {
    QStringList satirlar;
    QSqlQuery q = vt_.calistir(QStringLiteral(
        "select s.SevkNo,s.TopSayi,s.Kupon,s.Metraj,s.Kg,count(d.Id),ifnull(sum(d.Kupon),0),"
        "ifnull(sum(d.Metraj),0),ifnull(sum(d.Kg),0) "
        "from Sevk s left join DetaySevk d on d.SevkNo=s.SevkNo group by s.Id"));
    while (q.next()) {
        const bool tamam = q.value(1).toLongLong() == q.value(5).toLongLong() &&
                           Esit(q.value(2).toDouble(), q.value(6).toDouble()) &&
                           Esit(q.value(3).toDouble(), q.value(7).toDouble()) &&
                           Esit(q.value(4).toDouble(), q.value(8).toDouble());
        if (!tamam)
            satirlar << QStringLiteral("SevkNo %1: Sevk %2 top %3 kupon %4 m %5 kg, satırlar "
                                       "%6 top %7 kupon %8 m %9 kg")
                            .arg(q.value(0).toString(), q.value(1).toString(),
                                 q.value(2).toString(), q.value(3).toString(),
                                 q.value(4).toString(), q.value(5).toString(),
                                 q.value(6).toString(), q.value(7).toString(),
                                 q.value(8).toString());
    }
    for (const QString& no : tekSutun(
             QStringLiteral("select distinct d.SevkNo from DetaySevk d "
                            "where not exists (select 1 from Sevk s where s.SevkNo=d.SevkNo)")))
        satirlar << QStringLiteral("DetaySevk satırları %1 nolu sevkin, Sevk satırı yok").arg(no);
    if (!satirlar.isEmpty())
        ihlaller.append({QStringLiteral("sevk_toplamlari"),
                         QStringLiteral("sevk toplamları satırlarının toplamı olmalı"), satirlar});
}

void TesisDenetimi::cari(QList<Ihlal>& ihlaller) const {
    struct SevkCarisi {
        QString firma;
        double borc = 0;
        double alacak = 0;
        double fiyat = 0;
    };
    QHash<QString, SevkCarisi> cari;
    QStringList satirlar;
    QSqlQuery q = vt_.calistir(QStringLiteral(
        "select SevkNo,FirmaAd,sum(ifnull(Tutar,0)),sum(ifnull(ATutar,0)),"
        "max(case when Tutar>0 then BirimFiyat end) from MCari where SevkNo is not null "
        "group by SevkNo,FirmaAd"));
    while (q.next()) {
        const QString no = q.value(0).toString();
        if (cari.contains(no))
            satirlar << QStringLiteral("SevkNo %1 iki müşterinin carisinde").arg(no);
        cari[no] = {q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(),
                    q.value(4).toDouble()};
    }
    q = vt_.calistir(QStringLiteral("select s.SevkNo,s.Firma,s.Kupon,ifnull(m.BirimFiyat,0) "
                                    "from Sevk s left join Musteri m on m.Ad=s.Firma"));
    while (q.next()) {
        const QString no = q.value(0).toString();
        const SevkCarisi c = cari.take(no);
        const double fiyat = c.fiyat > 0 ? c.fiyat : q.value(3).toDouble();
        const double beklenen = q.value(2).toDouble() * fiyat;
        if (!Esit(c.borc - c.alacak, beklenen) ||
            (!c.firma.isEmpty() && c.firma != q.value(1).toString().trimmed()))
            satirlar << QStringLiteral("SevkNo %1 (%2, %3 kupon × %4): cari borç %5, alacak %6")
                            .arg(no, q.value(1).toString(), q.value(2).toString())
                            .arg(fiyat)
                            .arg(c.borc)
                            .arg(c.alacak);
    }
    for (auto i = cari.cbegin(); i != cari.cend(); ++i)
        satirlar << QStringLiteral("Cari satırı %1 nolu sevki anıyor, sevk yok (%2)")
                        .arg(i.key(), i.value().firma);
    if (!satirlar.isEmpty())
        ihlaller.append({QStringLiteral("cari"),
                         QStringLiteral("her sevkin carisi kupon × birim fiyat olmalı"), satirlar});
}

void TesisDenetimi::musteriBakiyeleri(QList<Ihlal>& ihlaller) const {
    QStringList satirlar;
    QSqlQuery q = vt_.calistir(QStringLiteral(
        "select m.Ad,"
        "(select ifnull(sum(s.Kupon*m.BirimFiyat),0) from Sevk s where s.Firma=m.Ad),"
        "(select ifnull(sum(ifnull(c.Tutar,0)-ifnull(c.ATutar,0)),0) from MCari c "
        " where c.FirmaAd=m.Ad and c.SevkNo is null) from Musteri m"));
    const CariDeposu depo(vt_);
    while (q.next()) {
        const QString firma = q.value(0).toString();
        const std::optional<CariToplam> t = depo.toplam(firma);
        const double bakiye = t ? t->borc - t->odenen : 0;
        const double beklenen = q.value(1).toDouble() + q.value(2).toDouble();
        if (!Esit(bakiye, beklenen))
            satirlar << QStringLiteral("%1: bakiye %2, sevkler %3 + ödemeler %4")
                            .arg(firma)
                            .arg(bakiye)
                            .arg(q.value(1).toDouble())
                            .arg(q.value(2).toDouble());
    }
    if (!satirlar.isEmpty())
        ihlaller.append({QStringLiteral("bakiye"),
                         QStringLiteral("müşteri bakiyesi sevk borçları eksi ödemeler olmalı"),
                         satirlar});
}

void TesisDenetimi::arsiv(QList<Ihlal>& ihlaller) const {
    const QSet<QString> sevkler = [&] {
        const QStringList l = tekSutun(QStringLiteral("select SevkNo from Sevk"));
        return QSet<QString>(l.cbegin(), l.cend());
    }();
    QStringList satirlar;
    const QDir d(QDir(klasor_).filePath(QStringLiteral("Sevk")));
    for (const QString& ad : d.entryList({QStringLiteral("*.csv")}, QDir::Files))
        if (!sevkler.contains(ad.chopped(4)))
            satirlar << QStringLiteral("Sevk/%1: sevk yok").arg(ad);
    if (!satirlar.isEmpty())
        ihlaller.append({QStringLiteral("arsiv"),
                         QStringLiteral("her arşiv CSV'si kayıtlı bir sevki anmalı"), satirlar});
}

void TesisDenetimi::yarimDosyalar(QList<Ihlal>& ihlaller) const {
    QStringList satirlar;
    const QDir sevk(QDir(klasor_).filePath(QStringLiteral("Sevk")));
    for (const QString& ad : sevk.entryList({QStringLiteral("*.yaziliyor")}, QDir::Files))
        satirlar << QStringLiteral("Sevk/") + ad;
    const QDir data(QDir(klasor_).filePath(QStringLiteral("Data")));
    for (const QString& ad : data.entryList({QStringLiteral("*.yaziliyor*")}, QDir::Files))
        satirlar << QStringLiteral("Data/") + ad;
    for (const QString& ad :
         QDir(klasor_).entryList({QStringLiteral("KuponTakip.ini.*")}, QDir::Files))
        satirlar << ad;
    if (!satirlar.isEmpty())
        ihlaller.append({QStringLiteral("yarim_dosya"),
                         QStringLiteral("yeniden başlatılan program yarım dosya bırakmamalı"),
                         satirlar});
}

void TesisDenetimi::toplarinYeri(const QSet<QString>& bilinen, const Yerler& yerler,
                                 const QStringList& etiketler, QList<Ihlal>& ihlaller) const {
    // Two rolls printed with one barcode cannot be told apart here: their
    // labels are the finding (etiket_tekil).
    const QHash<QString, int> basilan = Say(etiketler);
    const QHash<QString, int> stok = Say(yerler.stok);
    const QHash<QString, int> sevk = Say(yerler.sevk);
    const QHash<QString, int> dosya = Say(yerler.aktarilan);
    QStringList satirlar;
    // A kept file naming rolls still in stock or shipped: a transfer that died
    // between its file and its commit, told apart from the others.
    QStringList aktarimdaKalan;
    for (const QString& b : bilinen) {
        const int s = stok.value(b);
        const int d = sevk.value(b);
        const int a = dosya.value(b);
        if (s + d + a == 1 || basilan.value(b) > 1)
            continue;
        const QString satir =
            QStringLiteral("Barkod %1: Stok %2, sevk satırı %3, aktarım dosyası %4")
                .arg(b)
                .arg(s)
                .arg(d)
                .arg(a);
        (a == 1 && s + d == 1 ? aktarimdaKalan : satirlar) << satir;
    }
    satirlar.sort();
    aktarimdaKalan.sort();
    if (!satirlar.isEmpty())
        ihlaller.append({QStringLiteral("stok_sevk"),
                         QStringLiteral("her top ya stokta ya tek bir sevkte (ya da aktarılmış) "
                                        "olmalı"),
                         satirlar});
    if (!aktarimdaKalan.isEmpty())
        ihlaller.append(
            {QStringLiteral("aktarim_stokta"),
             QStringLiteral(
                 "saklanan aktarım dosyasındaki her top o aktarımla stoktan çıkmış olmalı"),
             aktarimdaKalan});
}

void TesisDenetimi::etiketlerinTopu(const QStringList& etiketler, const Yerler& yerler,
                                    QList<Ihlal>& ihlaller) const {
    const QStringList hepsi = yerler.hepsi();
    const QSet<QString> kayitli(hepsi.cbegin(), hepsi.cend());
    QStringList satirlar;
    for (const QString& b : QSet<QString>(etiketler.cbegin(), etiketler.cend()))
        if (!kayitli.contains(b))
            satirlar << QStringLiteral("Etiket %1: kayıtlı top yok").arg(b);
    satirlar.sort();
    if (!satirlar.isEmpty())
        ihlaller.append({QStringLiteral("etiket"),
                         QStringLiteral("her basılan etiket kayıtlı bir topun olmalı"), satirlar});
}

void TesisDenetimi::etiketTekil(const QStringList& etiketler, QList<Ihlal>& ihlaller) const {
    const QHash<QString, int> sayi = Say(etiketler);
    QStringList satirlar;
    for (auto i = sayi.cbegin(); i != sayi.cend(); ++i)
        if (i.value() > 1)
            satirlar << QStringLiteral("Barkod %1: %2 etikette").arg(i.key()).arg(i.value());
    satirlar.sort();
    if (!satirlar.isEmpty())
        ihlaller.append({QStringLiteral("etiket_tekil"),
                         QStringLiteral("bir barkod tek bir topun etiketinde olmalı"), satirlar});
}

void TesisDenetimi::topunEtiketi(const QStringList& etiketler, const Bilinen& bilinen,
                                 const Yerler& yerler, QList<Ihlal>& ihlaller) const {
    const QSet<QString> basilan(etiketler.cbegin(), etiketler.cend());
    const QSet<QString> isaretli = kaliciIsaretler();
    const QStringList hepsi = yerler.hepsi();
    QStringList satirlar;
    for (const QString& b : QSet<QString>(hepsi.cbegin(), hepsi.cend())) {
        if (FasonTopu(b) || basilan.contains(b) || isaretli.contains(b))
            continue;
        satirlar << (bilinen.isaretler.contains(b)
                         ? QStringLiteral("Barkod %1: etiket yok; \"etiket basılamadı\" işareti "
                                          "istasyon kapanınca kayboldu")
                               .arg(b)
                         : QStringLiteral("Barkod %1: etiket de işaret de yok").arg(b));
    }
    satirlar.sort();
    if (!satirlar.isEmpty())
        ihlaller.append({QStringLiteral("etiket_isareti"),
                         QStringLiteral("her kayıtlı topun etiketi ya da \"etiket yok\" işareti "
                                        "olmalı"),
                         satirlar});
}

QList<Ihlal> TesisDenetimi::denetle(Kapsam kapsam, const Bilinen& bilinen) const {
    QList<Ihlal> ihlaller;
    // Labels first: a label is printed after its roll is stored, so every
    // label read here has its roll in the database read next.
    const QStringList etiketler = basilanEtiketler();
    Yerler yerler;
    {
        // One read transaction: the writers' changes are seen whole or not at all.
        const Islem okuma(vt_);
        butunluk(ihlaller);
        barkodlar(ihlaller);
        sevkNumaralari(ihlaller);
        sevkToplamlari(ihlaller);
        cari(ihlaller);
        musteriBakiyeleri(ihlaller);
        arsiv(ihlaller);
        yerler.stok = tekSutun(QStringLiteral("select Barkod from Stok"));
        yerler.sevk = tekSutun(QStringLiteral("select Barkod from DetaySevk"));
    }
    // A kept transfer file gets its name once its rolls left Stok: read after it.
    try {
        yerler.aktarilan = aktarilanToplar();
    } catch (const VeriPaketiHatasi& e) {
        ihlaller.append({QStringLiteral("aktarim_dosyasi"),
                         QStringLiteral("aktarım dosyası okunamadı"),
                         {QString::fromUtf8(e.what())}});
    }
    etiketlerinTopu(etiketler, yerler, ihlaller);
    etiketTekil(etiketler, ihlaller);
    if (kapsam == Kapsam::Ara)
        return ihlaller;
    toplarinYeri(bilinen.toplar, yerler, etiketler, ihlaller);
    yarimDosyalar(ihlaller);
    topunEtiketi(etiketler, bilinen, yerler, ihlaller);
    return ihlaller;
}
