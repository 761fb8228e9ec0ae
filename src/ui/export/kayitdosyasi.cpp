#include "kayitdosyasi.h"

#include "core/export/disaaktarici.h"
#include "core/export/htmlyazici.h"
#include "core/export/izgaratablosu.h"
#include "core/export/xlsxyazici.h"
#include "core/export/xlsyazici.h"
#include "core/util/bildirim.h"
#include "core/util/dosya.h"
#include "core/util/hatabildirimi.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/veriizgarasi.h"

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

QString BeklemeBasligi(const QString& dosya) {
    const QString uzanti = QFileInfo(dosya).suffix();
    return QStringLiteral("LÜTFEN BEKLEYINIZ ...          DOSYA  ===> ") +
           (uzanti.compare(QStringLiteral("html"), Qt::CaseInsensitive) == 0 ? uzanti.toLower()
                                                                             : uzanti.toUpper());
}

void DosyayiAc(const QString& yol) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

std::optional<QString> KayitDosyasiAl(QWidget* ekran, const DosyaSecici& secici,
                                      const KayitDosyasiIstegi& istek) {
    QDir().mkpath(istek.klasor);
    // A list offered as .xls is offered as .xlsx too; the name chosen decides.
    const bool xls = istek.uzanti.compare(QStringLiteral(".xls"), Qt::CaseInsensitive) == 0;
    const std::optional<QString> secilen = secici(
        ekran, istek.klasor,
        xls ? istek.filtre + QStringLiteral(";;Excel ( XLSX Format ) (*.xlsx)") : istek.filtre,
        istek.onerilen);
    if (!secilen)
        return std::nullopt;
    if (!istek.hataliAdMesaji.isEmpty() && !DosyaAdiGecerli(*secilen)) {
        Bildirim::goster(QStringLiteral("HATA"), istek.hataliAdMesaji, Qt::red, 15);
        return std::nullopt;
    }
    if (secilen->trimmed().isEmpty()) {
        QMessageBox::information(ekran, ekran->windowTitle(), istek.bosMesaj);
        return std::nullopt;
    }
    const QString dosya = UzantiIleAd(*secilen, istek.uzanti);
    if (!UzerineYazilabilir(ekran, dosya, dosya == *secilen))
        return std::nullopt;
    return dosya;
}

QString UzantiIleAd(const QString& ad, const QString& uzanti) {
    if (uzanti.compare(QStringLiteral(".xls"), Qt::CaseInsensitive) == 0 &&
        ad.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return ad;
    return ad.endsWith(uzanti, Qt::CaseInsensitive) ? ad : ad + uzanti;
}

bool UzerineYazilabilir(QWidget* ekran, const QString& dosya, bool diyalogSordu) {
    if (!QFileInfo::exists(dosya))
        return true;
    const QString soru = dosya + QStringLiteral(" zaten var.\n");
    if (dosya.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        return Sor(ekran, ekran->windowTitle(),
                   soru + QStringLiteral("Üzerine yazılırsa bu çalışma kitabındaki diğer sayfalar "
                                         "da kaybolur.\nÜzerine yazılsın mı?"));
    return diyalogSordu ||
           Sor(ekran, ekran->windowTitle(), soru + QStringLiteral("Üzerine yazılsın mı?"));
}

bool DosyayiYaz(QWidget* ekran, const QString& dosya, const DosyaYazici& yaz,
                const DosyaAcici& acici) {
    const QString baslik = ekran->windowTitle();
    ekran->setWindowTitle(BeklemeBasligi(dosya));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString hata;
    const bool yazildi = yaz(dosya, &hata);
    QApplication::restoreOverrideCursor();
    ekran->setWindowTitle(baslik);
    if (!yazildi) {
        HataBildir(QStringLiteral("DOSYA YAZILAMADI"), hata, hata);
        return false;
    }
    if (QFileInfo::exists(dosya))
        acici(dosya);
    return true;
}

bool TabloyuYaz(QWidget* ekran, DisaAktarici& yazici, const DisaAktarimTablosu& tablo,
                const QString& dosya, const DosyaAcici& acici) {
    return DosyayiYaz(
        ekran, dosya,
        [&](const QString& ad, QString* hata) {
            const bool yazildi = yazici.yaz(tablo, ad);
            *hata = yazici.hata();
            return yazildi;
        },
        acici);
}

bool IzgarayiKaydet(QWidget* ekran, const DosyaSecici& secici, const KayitDosyasiIstegi& istek,
                    const VeriIzgarasi& izgara, const DosyaAcici& acici) {
    const std::optional<QString> dosya = KayitDosyasiAl(ekran, secici, istek);
    if (!dosya)
        return false;
    const bool xls = istek.uzanti.compare(QStringLiteral(".xls"), Qt::CaseInsensitive) == 0;
    const std::unique_ptr<DisaAktarici> yazici =
        dosya->endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)
            ? std::make_unique<XlsxYazici>()
            : ListeYazici(xls, ekran->windowTitle());
    return TabloyuYaz(ekran, *yazici, IzgaraTablosu(*izgara.gruplar(), izgara.gorunenSutunlar()),
                      *dosya, acici);
}

} // namespace kt
