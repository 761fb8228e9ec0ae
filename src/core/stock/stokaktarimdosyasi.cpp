#include "stokaktarimdosyasi.h"

#include "core/export/veripaketi.h"
#include "core/export/veripaketihatasi.h"
#include "stoksatiri.h"
#include "topsutunlari.h"

#include <QFile>
#include <algorithm>

namespace {

// The text fields of the file with their widths, in the file's order.
struct MetinAlani {
    const char16_t* ad;
    int genislik;
    QString AktarimSatiri::*uye;
};

const std::array<MetinAlani, 16>& MetinAlanlari() {
    static const std::array<MetinAlani, 16> alanlar{{
        {u"Metraj", 10, &AktarimSatiri::metraj},
        {u"Kg", 10, &AktarimSatiri::kg},
        {u"MakNo", 10, &AktarimSatiri::makNo},
        {u"Barkod", 30, &AktarimSatiri::barkod},
        {u"Musteri", 85, &AktarimSatiri::musteri},
        {u"TopNo", 10, &AktarimSatiri::topNo},
        {u"Islem", 60, &AktarimSatiri::islem},
        {u"Data1", 30, nullptr},
        {u"Data2", 30, nullptr},
        {u"Data3", 30, nullptr},
        {u"Data4", 30, nullptr},
        {u"Data5", 30, nullptr},
        {u"Data6", 30, nullptr},
        {u"Tarih", 30, &AktarimSatiri::tarih},
        {u"Saat", 30, &AktarimSatiri::saat},
        {u"Kim", 30, &AktarimSatiri::kim},
    }};
    return alanlar;
}

QString& AlanDegeri(AktarimSatiri& r, size_t i) {
    const MetinAlani& alan = MetinAlanlari()[i];
    return alan.uye ? r.*alan.uye : r.data[i - 7];
}

const QString& AlanDegeri(const AktarimSatiri& r, size_t i) {
    return AlanDegeri(const_cast<AktarimSatiri&>(r), i);
}

AktarimSatiri SatirCoz(const VeriPaketi::Satir& satir, int sira) {
    AktarimSatiri r;
    r.sira = sira;
    for (size_t i = 0; i < MetinAlanlari().size(); ++i) {
        const MetinAlani& alan = MetinAlanlari()[i];
        const QString deger = satir.value(QString::fromUtf16(alan.ad));
        if (deger.size() > alan.genislik)
            throw VeriPaketiHatasi(QStringLiteral("%1. kayıt: %2 değeri %3 karakterden uzun")
                                       .arg(sira)
                                       .arg(QString::fromUtf16(alan.ad))
                                       .arg(alan.genislik));
        AlanDegeri(r, i) = deger;
    }
    return r;
}

} // namespace

VeriPaketi StokAktarimDosyasi::paketle(const QList<AktarimSatiri>& satirlar) {
    VeriPaketi paket;
    paket.alanlar.append(
        {QStringLiteral("Id"), QStringLiteral("i4"), 0, QStringLiteral("Autoinc")});
    for (const MetinAlani& alan : MetinAlanlari())
        paket.alanlar.append(
            {QString::fromUtf16(alan.ad), QStringLiteral("string"), alan.genislik, {}});
    paket.parametreler = {{QStringLiteral("DEFAULT_ORDER"), QStringLiteral("1")},
                          {QStringLiteral("AUTOINCVALUE"), QString::number(satirlar.size() + 1)}};
    int id = 0;
    for (const AktarimSatiri& r : satirlar) {
        VeriPaketi::Satir satir;
        satir.insert(QStringLiteral("Id"), QString::number(++id));
        for (size_t i = 0; i < MetinAlanlari().size(); ++i)
            satir.insert(QString::fromUtf16(MetinAlanlari()[i].ad), AlanDegeri(r, i));
        paket.satirlar.append(satir);
    }
    return paket;
}

QList<AktarimSatiri> StokAktarimDosyasi::coz(const VeriPaketi& paket) {
    const auto alanVar = [&](const QString& ad) {
        return std::any_of(paket.alanlar.cbegin(), paket.alanlar.cend(),
                           [&](const PaketAlani& a) { return a.ad == ad; });
    };
    if (!alanVar(QStringLiteral("Barkod")) || !alanVar(QStringLiteral("TopNo")))
        throw VeriPaketiHatasi(QStringLiteral("Dosya bir stok aktarım dosyası değil"));
    QList<std::pair<qlonglong, AktarimSatiri>> satirlar;
    int sira = 0;
    for (const VeriPaketi::Satir& satir : paket.satirlar) {
        ++sira;
        satirlar.append({satir.value(QStringLiteral("Id")).toLongLong(), SatirCoz(satir, sira)});
    }
    // The data set is kept in Id order, whatever order a writer used.
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<AktarimSatiri> sonuc;
    for (auto& [id, r] : satirlar)
        sonuc.append(std::move(r));
    return sonuc;
}

void StokAktarimDosyasi::yaz(const QString& yol, const QList<AktarimSatiri>& satirlar) {
    try {
        paketle(satirlar).dosyayaYaz(yol);
        if (oku(yol) != satirlar)
            throw VeriPaketiHatasi(QStringLiteral("Yazılan dosya geri okunduğunda farklı çıktı"));
    } catch (const VeriPaketiHatasi&) {
        QFile::remove(yol);
        throw;
    }
}

QList<AktarimSatiri> StokAktarimDosyasi::oku(const QString& yol) {
    if (!QFile::exists(yol))
        return {};
    return coz(VeriPaketi::dosyadanOku(yol));
}

AktarimSatiri StokAktarimDosyasi::stoktan(const StokSatiri& s) {
    AktarimSatiri r;
    r.metraj = s.metin(TopAlani::Metraj);
    r.kg = s.metin(TopAlani::Kg);
    r.makNo = s.metin(TopAlani::MakNo);
    r.barkod = s.barkod();
    r.musteri = s.musteri();
    r.topNo = s.metin(TopAlani::TopNo);
    r.islem = s.metin(TopAlani::Islem);
    for (int i = 0; i < 6; ++i)
        r.data[size_t(i)] = s.metin(DataAlani(i));
    r.tarih = TopSutunlari::tarihMetni(s.utf8(TopAlani::Tarih));
    r.saat = s.metin(TopAlani::Saat);
    return r;
}
