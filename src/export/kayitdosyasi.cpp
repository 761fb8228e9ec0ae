#include "export/kayitdosyasi.h"

#include "export/disaaktarici.h"
#include "export/htmlyazici.h"
#include "export/xlsyazici.h"
#include "util/hatabildirimi.h"
#include "widgets/soru.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace kt {

std::unique_ptr<DisaAktarici> ListeYazici(bool xls, const QString& sayfaBasligi) {
    if (xls)
        return std::make_unique<XlsYazici>();
    return std::make_unique<HtmlYazici>(sayfaBasligi);
}

QString ListeBeklemeBasligi(bool xls) {
    return QStringLiteral("LÜTFEN BEKLEYINIZ ...          DOSYA  ===> ") +
           (xls ? QStringLiteral("XLS") : QStringLiteral("html"));
}

void DosyayiAc(const QString& yol) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

std::optional<QString> KayitDosyasiAl(QWidget* ekran, const DosyaSecici& secici,
                                      const KayitDosyasiIstegi& istek) {
    QDir().mkpath(istek.klasor);
    const std::optional<QString> secilen =
        secici(ekran, istek.klasor, istek.filtre, istek.onerilen);
    if (!secilen)
        return std::nullopt;
    if (secilen->trimmed().isEmpty()) {
        QMessageBox::information(ekran, ekran->windowTitle(), istek.bosMesaj);
        return std::nullopt;
    }
    const QString dosya = UzantiIleAd(*secilen, istek.uzanti);
    if (!CalismaKitabiYazilabilir(ekran, dosya))
        return std::nullopt;
    return dosya;
}

QString UzantiIleAd(const QString& ad, const QString& uzanti) {
    return ad.endsWith(uzanti, Qt::CaseInsensitive) ? ad : ad + uzanti;
}

bool CalismaKitabiYazilabilir(QWidget* ekran, const QString& dosya) {
    if (!dosya.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive) || !QFileInfo::exists(dosya))
        return true;
    return Sor(ekran, ekran->windowTitle(),
               dosya + QStringLiteral(" zaten var.\nÜzerine yazılırsa bu çalışma kitabındaki "
                                      "diğer sayfalar da kaybolur.\nÜzerine yazılsın mı?"));
}

bool TabloyuYaz(QWidget* ekran, DisaAktarici& yazici, const DisaAktarimTablosu& tablo,
                const QString& dosya, const QString& beklemeBasligi, const DosyaAcici& acici) {
    const QString baslik = ekran->windowTitle();
    ekran->setWindowTitle(beklemeBasligi);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool yazildi = yazici.yaz(tablo, dosya);
    QApplication::restoreOverrideCursor();
    ekran->setWindowTitle(baslik);
    if (!yazildi) {
        HataBildir(QStringLiteral("DOSYA YAZILAMADI"), yazici.hata(), yazici.hata());
        return false;
    }
    if (QFileInfo::exists(dosya))
        acici(dosya);
    return true;
}

} // namespace kt
