/*
 * Builds a group of check boxes that act as an optional single choice. Ticking one unticks the
 * rest without their signals, unticking leaves none, and every user change or sec call emits
 * degisti once. Each box keeps its raw value in the "deger" property, which secilen, sec and kapat
 * compare, while its caption may differ.
 */
#include "portsecici.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSignalBlocker>

PortSecici::PortSecici(const QString& baslik, const QStringList& degerler, const QString& adKoku,
                       QWidget* parent)
    : QGroupBox(baslik, parent) {
    setObjectName(QStringLiteral("grp") + adKoku);
    auto* izgara = new QGridLayout(this);
    for (const QString& deger : degerler) {
        QString yazi = deger;
        // Only the caption changes: "Com10" reads "Com 10", but its property stays "Com10".
        if (yazi.startsWith(QLatin1String("Com")))
            yazi.insert(3, u' ');
        auto* kutu = new QCheckBox(yazi, this);
        kutu->setObjectName(QStringLiteral("chk") + adKoku + deger);
        kutu->setProperty("deger", deger);
        const int sira = int(kutular_.size());
        // Four boxes per row, so the sixth value (sira 5) lands in row 1, column 1.
        izgara->addWidget(kutu, sira / 4, sira % 4);
        kutular_.append(kutu);
        connect(kutu, &QCheckBox::toggled, this, [this, kutu](bool acik) {
            if (acik) {
                for (QCheckBox* diger : kutular_) {
                    if (diger != kutu) {
                        // Blocking keeps the unticked box's own handler from running and emitting
                        // degisti a second time.
                        const QSignalBlocker sessiz(diger);
                        diger->setChecked(false);
                    }
                }
            }
            emit degisti();
        });
    }
}

QStringList PortSecici::comlar(int son) {
    QStringList l;
    for (int i = 1; i <= son; ++i)
        l << QStringLiteral("Com%1").arg(i);
    return l;
}

QString PortSecici::secilen() const {
    for (const QCheckBox* kutu : kutular_) {
        if (kutu->isChecked())
            return kutu->property("deger").toString();
    }
    return {};
}

void PortSecici::sec(const QString& deger) {
    for (QCheckBox* kutu : kutular_) {
        const QSignalBlocker sessiz(kutu);
        kutu->setChecked(kutu->property("deger").toString() == deger);
    }
    emit degisti();
}

void PortSecici::kapat(const QStringList& degerler) {
    for (QCheckBox* kutu : kutular_) {
        // Matches ignoring case, unlike sec, and a disabled box keeps its tick.
        if (degerler.contains(kutu->property("deger").toString(), Qt::CaseInsensitive))
            kutu->setEnabled(false);
    }
}
