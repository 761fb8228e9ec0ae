#include "yazici.h"

#include "devices/cupsyazici.h"

#include <QPrinter>
#include <QPrinterInfo>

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
    const QString adres = CupsYazici::cihazAdresi(ad);
    return adres.isEmpty() ? ad : adres;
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
    return CupsYazici::varsayilanYap(yaziciGirdisi.section(QLatin1Char(','), 0, 0).trimmed());
}

} // namespace kt
