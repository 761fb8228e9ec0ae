#include "stokcikisi.h"

#include "core/db/islem.h"
#include "core/db/veritabani.h"
#include "core/export/veripaketihatasi.h"
#include "core/station/istasyondeposu.h"
#include "core/util/dosya.h"
#include "core/util/hatalog.h"
#include "stokaktarimdeposu.h"
#include "stokaktarimdosyasi.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// A kept file carries this suffix until its transfer is committed.
const QString GeciciSonek = QStringLiteral(".yaziliyor");

// The temporary kept files beside the receiving side's file, also those of
// which only a half-written copy is left.
QStringList GeciciDosyalar(const QString& dosyaYolu) {
    const QFileInfo hedef(dosyaYolu);
    const QDir klasor = hedef.absoluteDir();
    QSet<QString> yollar;
    for (const QString& ad :
         klasor.entryList({hedef.completeBaseName() + QStringLiteral("_*") + GeciciSonek + u'*'},
                          QDir::Files | QDir::Hidden))
        yollar.insert(klasor.filePath(ad.left(ad.lastIndexOf(GeciciSonek) + GeciciSonek.size())));
    return {yollar.cbegin(), yollar.cend()};
}

// The transfer committed when a roll of its file is neither in stock nor
// shipped any more: the commit removes them all at once.
bool Cikti(const Veritabani& vt, const QList<AktarimSatiri>& satirlar) {
    const IstasyonDeposu depo(vt);
    for (const AktarimSatiri& r : satirlar)
        if (!depo.barkodSahibi(r.barkod))
            return true;
    return false;
}

void BirDosyayiBitir(const Veritabani& vt, const QString& gecici, const QString& dosyaYolu) {
    for (const QString& yarim : kt::YarimKalanKopyalariSil(gecici))
        kt::HataLogla(QStringLiteral("Yarım kalmış aktarım dosyası silindi: ") + yarim);
    if (!QFile::exists(gecici))
        return;
    QList<AktarimSatiri> satirlar;
    try {
        satirlar = StokAktarimDosyasi::oku(gecici);
    } catch (const VeriPaketiHatasi& e) {
        // It may be the only record of rolls that left: it stays for a person.
        kt::HataLogla(QStringLiteral("Yarım kalmış aktarım dosyası okunamadı, yerinde duruyor: ") +
                      gecici + QStringLiteral(": ") + e.mesaj());
        return;
    }
    if (!Cikti(vt, satirlar)) {
        if (QFile::remove(gecici))
            kt::HataLogla(QStringLiteral("Kaydedilmemiş aktarımın dosyası silindi: ") + gecici);
        return;
    }
    const QString saklanan = gecici.chopped(GeciciSonek.size());
    // A rename never replaces a kept file; a failed one waits for the next time.
    if (!QFile::rename(gecici, saklanan))
        return;
    kt::HataLogla(QStringLiteral("Kaydı tamamlanmış aktarımın dosyası yerine kondu: ") + saklanan);
    if (QFile::exists(dosyaYolu))
        return;
    try {
        StokAktarimDosyasi::yaz(dosyaYolu, satirlar);
    } catch (const VeriPaketiHatasi& e) {
        kt::HataLogla(QStringLiteral("Stok.xml yazılamadı: ") + e.mesaj());
    }
}

} // namespace

StokCikisi::StokCikisi(Veritabani& vt, QString dosyaYolu)
    : vt_(vt), dosyaYolu_(std::move(dosyaYolu)) {}

QString StokCikisi::DosyaYolu(const QString& programKlasoru) {
    return QDir(programKlasoru).filePath(QStringLiteral("Data/Stok.xml"));
}

int StokCikisi::aktar(const QList<qint64>& idler) {
    saklanan_.clear();
    // Nothing handed over leaves the receiving side's file as it is: it may be
    // the only copy of the last transfer not yet taken to the other side.
    if (idler.isEmpty())
        return 0;
    // The receiving side's file always holds exactly this run's rolls, or is
    // absent; earlier runs stay in their kept files.
    if (QFile::exists(dosyaYolu_) && !QFile::remove(dosyaYolu_))
        throw VeriPaketiHatasi(QStringLiteral("Eski dosya silinemedi: ") + dosyaYolu_);
    const int sayi = aktarVeSil(idler);
    sikistir();
    return sayi;
}

void StokCikisi::yarimKalanlariBitir(Veritabani& vt, const QString& dosyaYolu) {
    // Only at a start: a transfer after its commit may be writing Stok.xml.
    for (const QString& yarim : kt::YarimKalanKopyalariSil(dosyaYolu))
        kt::HataLogla(QStringLiteral("Yarım kalmış aktarım dosyası silindi: ") + yarim);
    if (GeciciDosyalar(dosyaYolu).isEmpty())
        return;
    Islem islem(vt, Islem::Kip::YazmaKilidi);
    yarimKalanlariBitirKilitte(vt, dosyaYolu);
}

void StokCikisi::yarimKalanlariBitirKilitte(Veritabani& vt, const QString& dosyaYolu) {
    for (const QString& gecici : GeciciDosyalar(dosyaYolu))
        BirDosyayiBitir(vt, gecici, dosyaYolu);
}

// The transfer is committed by now: a file that cannot be compacted (another
// station holds it, the temporary space is short) changes nothing of it.
void StokCikisi::sikistir() {
    try {
        StokAktarimDeposu(vt_).sikistir();
    } catch (const VeritabaniHatasi& h) {
        kt::HataLogla(QStringLiteral("Stok çıkışı sonrası VACUUM yapılamadı: ") +
                      QString::fromStdString(h.what()));
    }
}

// "Stok_<date>_<time>_<count>.xml" beside the receiving side's file; a second
// transfer within the same second gets a running suffix.
QString StokCikisi::yeniSaklamaYolu(qsizetype sayi) const {
    const QFileInfo hedef(dosyaYolu_);
    const QString kok = hedef.absolutePath() + u'/' + hedef.completeBaseName() + u'_' +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                        u'_' + QString::number(sayi);
    QString yol = kok + QStringLiteral(".xml");
    for (int ek = 2; QFile::exists(yol) || QFile::exists(yol + GeciciSonek); ++ek)
        yol = kok + u'_' + QString::number(ek) + QStringLiteral(".xml");
    return yol;
}

void StokCikisi::yerlestir(const QString& gecici, const QList<AktarimSatiri>& satirlar) {
    const QString saklanan = gecici.chopped(GeciciSonek.size());
    // Another program's start-up may have named it first, once the lock was free.
    if (!QFile::rename(gecici, saklanan) && (QFile::exists(gecici) || !QFile::exists(saklanan)))
        throw VeriPaketiHatasi(
            QStringLiteral("Toplar stoktan çıktı, ama aktarım dosyası adını alamadı: %1 (program "
                           "bir sonraki açılışta yeniden dener)")
                .arg(gecici));
    saklanan_ = saklanan;
    try {
        StokAktarimDosyasi::yaz(dosyaYolu_, satirlar);
    } catch (const VeriPaketiHatasi& e) {
        throw VeriPaketiHatasi(
            QStringLiteral("Toplar stoktan çıktı ve %1 dosyasında saklandı, ama %2 yazılamadı: %3")
                .arg(saklanan, dosyaYolu_, e.mesaj()));
    }
}

int StokCikisi::aktarVeSil(const QList<qint64>& idler) {
    if (!QDir().mkpath(QFileInfo(dosyaYolu_).absolutePath()))
        throw VeriPaketiHatasi(QStringLiteral("Klasör açılamadı: ") + dosyaYolu_);
    StokAktarimDeposu depo(vt_);
    // Rows are read inside the transaction, so what is written is what is removed;
    // the write lock from the start, as the reading is followed by removals.
    Islem islem(vt_, Islem::Kip::YazmaKilidi);
    yarimKalanlariBitirKilitte(vt_, dosyaYolu_);
    QList<AktarimSatiri> satirlar;
    for (qint64 id : idler) {
        const auto satir = depo.satir(id);
        if (!satir)
            throw VeritabaniHatasi(
                QStringLiteral("Seçili top artık stokta yok (Id %1)").arg(id).toStdString());
        satirlar.append(StokAktarimDosyasi::stoktan(*satir));
    }
    // Under its temporary name until the commit: a transfer that dies before
    // it leaves no kept file naming rolls that are still in stock.
    const QString gecici = yeniSaklamaYolu(satirlar.size()) + GeciciSonek;
    try {
        StokAktarimDosyasi::yaz(gecici, satirlar);
        for (qint64 id : idler)
            depo.sil(id);
        islem.commit();
    } catch (...) {
        QFile::remove(gecici);
        throw;
    }
    yerlestir(gecici, satirlar);
    return int(satirlar.size());
}
