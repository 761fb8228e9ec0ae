#include "raporyazici.h"

#include "core/shipment/sayfalirapor.h"
#include "core/util/hatabildirimi.h"
#include "core/util/hatalog.h"
#include "ui/widgets/soru.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

namespace RaporYazici {

namespace {

void Hazirla(QPrinter& yazici, const SayfaliRapor& rapor) {
    yazici.setDocName(SayfaliRapor::isAdi());
    yazici.setCopyCount(1);
    yazici.setDuplex(QPrinter::DuplexNone);
    yazici.setPageLayout(rapor.sayfaDuzeni());
}

} // namespace

bool yazdir(const SayfaliRapor& rapor) {
    QPrinter yazici(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    Hazirla(yazici, rapor);
    if (yazici.printerName().isEmpty() || !rapor.ciz(yazici)) {
        kt::HataBildir(QStringLiteral("YAZDIRILAMADI"),
                       QStringLiteral("printing to '%1' failed").arg(yazici.printerName()),
                       QStringLiteral("Varsayılan yazıcıya yazdırılamadı"));
        return false;
    }
    return true;
}

void onizle(const SayfaliRapor& rapor, QWidget* ust) {
    QPrinter yazici(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    Hazirla(yazici, rapor);
    onizle(
        yazici, SayfaliRapor::isAdi(), [&rapor](QPrinter* p) { rapor.ciz(*p); }, ust);
}

void onizle(QPrinter& yazici, const QString& baslik, const std::function<void(QPrinter*)>& ciz,
            QWidget* ust) {
    QPrintPreviewDialog onizleme(&yazici, ust);
    onizleme.setWindowTitle(baslik);
    QObject::connect(&onizleme, &QPrintPreviewDialog::paintRequested, &onizleme, ciz);
    // Without a window manager (a kiosk session) the maximised state alone leaves
    // the small default size, so the window also takes the screen's free area.
    if (const QScreen* ekran = ust ? ust->screen() : QGuiApplication::primaryScreen())
        onizleme.setGeometry(ekran->availableGeometry());
    onizleme.setWindowState(onizleme.windowState() | Qt::WindowMaximized);
    onizleme.exec();
}

void cikar(const SayfaliRapor& rapor, bool hemenYazdir, QWidget* ust) {
    if (!hemenYazdir) {
        onizle(rapor, ust);
        return;
    }
    // Without a printer a print at once would end in the log alone: the
    // operator hears it and may still look at the list.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        kt::HataLogla(QStringLiteral("Çeki listesi yazdırılamadı: varsayılan yazıcı yok"));
        if (kt::Sor(ust, QStringLiteral("YAZDIRILAMADI"),
                    QStringLiteral("Varsayılan yazıcı yok, liste yazdırılamadı.\n"
                                   "Önizleme açılsın mı?")))
            onizle(rapor, ust);
        return;
    }
    yazdir(rapor);
}

} // namespace RaporYazici
