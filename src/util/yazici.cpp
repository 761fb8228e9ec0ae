#include "yazici.h"

#include <QPrinter>
#include <QPrinterInfo>

#ifdef KT_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace kt {

namespace {

// The entry's parts are separated by commas, so none may carry one.
QString VirgulsuzParca(const QString& metin) {
    QString sonuc = metin.trimmed();
    sonuc.replace(QLatin1Char(','), QLatin1Char(' '));
    return sonuc;
}

// Where the queue sends its jobs; the queue name when CUPS does not say.
QString YaziciAdresi(const QString& ad) {
#ifdef KT_HAVE_CUPS
    cups_dest_t* hedefler = nullptr;
    const int sayi = cupsGetDests(&hedefler);
    QString adres;
    const QByteArray ad8 = ad.toUtf8();
    if (cups_dest_t* hedef = cupsGetDest(ad8.constData(), nullptr, sayi, hedefler)) {
        adres = QString::fromUtf8(cupsGetOption("device-uri", hedef->num_options, hedef->options));
    }
    cupsFreeDests(sayi, hedefler);
    if (!adres.isEmpty()) {
        return adres;
    }
#endif
    return ad;
}

} // namespace

QString VarsayilanYazici(bool ayrintili, bool renkli) {
    const QPrinterInfo yazici = QPrinterInfo::defaultPrinter();
    if (yazici.isNull()) {
        return {};
    }
    const QString ad = yazici.printerName();
    if (ayrintili) {
        if (!renkli) {
            return ad;
        }
        const bool renkliYazici = yazici.supportedColorModes().contains(QPrinter::Color);
        return ad + (renkliYazici ? QStringLiteral("  ==> Renklı")
                                  : QStringLiteral("  ==> Siyah Bayaz"));
    }
    const QString surucu = yazici.makeAndModel().trimmed().isEmpty()
                               ? QStringLiteral("CUPS")
                               : VirgulsuzParca(yazici.makeAndModel());
    return ad + QLatin1Char(',') + surucu + QLatin1Char(',') + VirgulsuzParca(YaziciAdresi(ad));
}

bool VarsayilanYaziciYap(const QString& yaziciGirdisi) {
    const QString ad = yaziciGirdisi.section(QLatin1Char(','), 0, 0).trimmed();
    if (ad.isEmpty()) {
        return false;
    }
#ifdef KT_HAVE_CUPS
    cups_dest_t* hedefler = nullptr;
    const int sayi = cupsGetDests(&hedefler);
    const QByteArray ad8 = ad.toUtf8();
    cups_dest_t* secilen = cupsGetDest(ad8.constData(), nullptr, sayi, hedefler);
    bool tamam = secilen != nullptr;
    if (secilen && !secilen->is_default) {
        // The user's default lives in the user's lpoptions; rewriting the list
        // with the new mark is how CUPS expects it to be changed.
        for (int i = 0; i < sayi; ++i) {
            hedefler[i].is_default = 0;
        }
        secilen->is_default = 1;
        tamam = cupsSetDests2(CUPS_HTTP_DEFAULT, sayi, hedefler) == 0;
    }
    cupsFreeDests(sayi, hedefler);
    return tamam;
#else
    return QPrinterInfo::printerInfo(ad).isDefault();
#endif
}

} // namespace kt
