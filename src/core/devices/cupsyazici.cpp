#include "cupsyazici.h"

#include "core/util/hatabildirimi.h"

#include <cups/cups.h>

namespace CupsYazici {

namespace {

// cupsGetDests' list, freed when it goes out of scope.
class HedefListesi {
public:
    HedefListesi() { sayi_ = cupsGetDests(&hedefler_); }
    ~HedefListesi() { cupsFreeDests(sayi_, hedefler_); }
    HedefListesi(const HedefListesi&) = delete;
    HedefListesi& operator=(const HedefListesi&) = delete;

    // A null name finds the default.
    cups_dest_t* bul(const QString& ad) const {
        const QByteArray ad8 = ad.toUtf8();
        return cupsGetDest(ad.isNull() ? nullptr : ad8.constData(), nullptr, sayi_, hedefler_);
    }
    bool kaydet() const { return cupsSetDests2(CUPS_HTTP_DEFAULT, sayi_, hedefler_) == 0; }
    int sayi() const { return sayi_; }
    cups_dest_t* hedefler() const { return hedefler_; }

private:
    cups_dest_t* hedefler_ = nullptr;
    int sayi_ = 0;
};

QString SonHata() {
    return QString::fromUtf8(cupsLastErrorString());
}

} // namespace

QString varsayilanAd() {
    const HedefListesi liste;
    const cups_dest_t* hedef = liste.bul(QString());
    return hedef ? QString::fromUtf8(hedef->name) : QString();
}

bool renkliMi(const QString& ad) {
    const HedefListesi liste;
    const cups_dest_t* hedef = liste.bul(ad);
    if (!hedef)
        return false;
    const char* tur = cupsGetOption("printer-type", hedef->num_options, hedef->options);
    return tur && (QByteArray(tur).toUInt() & CUPS_PRINTER_COLOR) != 0;
}

bool varsayilanYap(const QString& ad) {
    if (ad.trimmed().isEmpty())
        return false;
    const HedefListesi liste;
    cups_dest_t* secilen = liste.bul(ad.trimmed());
    if (!secilen)
        return false;
    if (secilen->is_default)
        return true;
    // The user's default is the mark in the user's destination list.
    for (int i = 0; i < liste.sayi(); ++i)
        liste.hedefler()[i].is_default = 0;
    secilen->is_default = 1;
    return liste.kaydet();
}

bool varsayilanSec(const QString& ad) {
    const QString yazici = ad.trimmed();
    if (yazici.isEmpty())
        return false;
    if (yazici == varsayilanAd() || varsayilanYap(yazici))
        return true;
    kt::HataBildir(QStringLiteral("YAZICI"), QStringLiteral("default printer not set: ") + yazici,
                   QStringLiteral("Varsayılan yazıcı değiştirilemedi: ") + yazici);
    return false;
}

bool hamIsGonder(const QString& yazici, const QByteArray& veri, const QString& baslik,
                 QString& hata) {
    if (yazici.isEmpty()) {
        hata = QStringLiteral("no printer chosen");
        return false;
    }
    const QByteArray ad = yazici.toUtf8();
    const QByteArray baslik8 = baslik.toUtf8();
    const int is =
        cupsCreateJob(CUPS_HTTP_DEFAULT, ad.constData(), baslik8.constData(), 0, nullptr);
    if (is == 0) {
        hata = SonHata();
        return false;
    }
    bool tamam = cupsStartDocument(CUPS_HTTP_DEFAULT, ad.constData(), is, baslik8.constData(),
                                   CUPS_FORMAT_RAW, 1) == HTTP_STATUS_CONTINUE;
    if (tamam && !veri.isEmpty())
        tamam = cupsWriteRequestData(CUPS_HTTP_DEFAULT, veri.constData(), size_t(veri.size())) ==
                HTTP_STATUS_CONTINUE;
    // The document is finished even after a failed write, so the job does not linger.
    const bool bitti = cupsFinishDocument(CUPS_HTTP_DEFAULT, ad.constData()) == IPP_STATUS_OK;
    if (!tamam || !bitti) {
        hata = SonHata();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, ad.constData(), is, 0);
        return false;
    }
    return true;
}

} // namespace CupsYazici
