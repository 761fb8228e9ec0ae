#include "satiradi.h"

#include <QFormLayout>
#include <QLabel>

namespace kt {

QString SatirAdi(const QString& etiket) {
    QString ad = etiket;
    ad.remove(QLatin1Char('&'));
    ad = ad.trimmed();
    if (ad.endsWith(QLatin1Char(':')))
        ad.chop(1);
    return ad.trimmed();
}

void SatirAdiVer(QLabel* etiket, QWidget* kutu) {
    etiket->setBuddy(kutu);
    kutu->setAccessibleName(SatirAdi(etiket->text()));
}

void SatirAdlariniVer(QFormLayout* form) {
    for (int satir = 0; satir < form->rowCount(); ++satir) {
        QLayoutItem* sol = form->itemAt(satir, QFormLayout::LabelRole);
        QLayoutItem* sag = form->itemAt(satir, QFormLayout::FieldRole);
        auto* etiket = sol ? qobject_cast<QLabel*>(sol->widget()) : nullptr;
        QWidget* kutu = sag ? sag->widget() : nullptr;
        // A label that shows a value is read by its own text, not its row's caption.
        if (etiket && kutu && !qobject_cast<QLabel*>(kutu))
            SatirAdiVer(etiket, kutu);
    }
}

} // namespace kt
