#include "stokcikisi.h"

#include "core/db/islem.h"
#include "core/db/veritabani.h"
#include "core/export/veripaketihatasi.h"
#include "core/util/hatalog.h"
#include "stokaktarimdeposu.h"
#include "stokaktarimdosyasi.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    for (int ek = 2; QFile::exists(yol); ++ek)
        yol = kok + u'_' + QString::number(ek) + QStringLiteral(".xml");
    return yol;
}

void StokCikisi::dosyalariYaz(const QList<AktarimSatiri>& satirlar) {
    saklanan_ = yeniSaklamaYolu(satirlar.size());
    StokAktarimDosyasi::yaz(saklanan_, satirlar);
    StokAktarimDosyasi::yaz(dosyaYolu_, satirlar);
}

int StokCikisi::aktarVeSil(const QList<qint64>& idler) {
    if (!QDir().mkpath(QFileInfo(dosyaYolu_).absolutePath()))
        throw VeriPaketiHatasi(QStringLiteral("Klasör açılamadı: ") + dosyaYolu_);
    StokAktarimDeposu depo(vt_);
    // Rows are read inside the transaction, so what is written is what is removed;
    // the write lock from the start, as the reading is followed by removals.
    Islem islem(vt_, Islem::Kip::YazmaKilidi);
    QList<AktarimSatiri> satirlar;
    for (qint64 id : idler) {
        const auto satir = depo.satir(id);
        if (!satir)
            throw VeritabaniHatasi(
                QStringLiteral("Seçili top artık stokta yok (Id %1)").arg(id).toStdString());
        satirlar.append(StokAktarimDosyasi::stoktan(*satir));
    }
    try {
        dosyalariYaz(satirlar);
        for (qint64 id : idler)
            depo.sil(id);
        islem.commit();
    } catch (...) {
        // Rolls still in stock must not travel in a file.
        QFile::remove(dosyaYolu_);
        if (!saklanan_.isEmpty())
            QFile::remove(saklanan_);
        saklanan_.clear();
        throw;
    }
    return int(satirlar.size());
}
