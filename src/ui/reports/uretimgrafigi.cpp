#include "uretimgrafigi.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>

UretimGrafigi::UretimGrafigi(QWidget* ust) : QChartView(new QChart, ust) {
    setObjectName(QStringLiteral("grafikUretim"));
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignRight);
    setMinimumHeight(220);
}

void UretimGrafigi::setRapor(const UretimRaporu& rapor) {
    QChart* c = chart();
    c->removeAllSeries();
    // A removed axis is the caller's again.
    for (QAbstractAxis* eksen : c->axes()) {
        c->removeAxis(eksen);
        delete eksen;
    }
    anahtarlar_.clear();
    satirlar_.clear();
    gunler_ = rapor.gunler();
    for (const UretimSatiri& s : rapor.satirlar)
        satirlar_.insert({s.gun, s.anahtar}, s);

    auto* seri = new QStackedBarSeries;
    for (const UretimSatiri& anahtar : rapor.seriler()) {
        QString ad = anahtar.anahtar;
        if (rapor.gruplama == UretimGruplama::Makina)
            ad = QStringLiteral("Makina ") + ad;
        else if (ad.isEmpty())
            ad = QStringLiteral("Metraj");
        auto* set = new QBarSet(ad);
        for (const QDate& gun : std::as_const(gunler_))
            *set << satirlar_.value({gun, anahtar.anahtar}).metraj;
        anahtarlar_.insert(set, anahtar.anahtar);
        connect(set, &QBarSet::hovered, this,
                [this, set](bool girdi, int gun) { uzerinde(set, girdi, gun); });
        seri->append(set);
    }
    c->addSeries(seri);
    QStringList kategoriler;
    for (const QDate& gun : std::as_const(gunler_))
        kategoriler << gun.toString(QStringLiteral("dd.MM"));
    auto* x = new QBarCategoryAxis;
    x->append(kategoriler);
    c->addAxis(x, Qt::AlignBottom);
    seri->attachAxis(x);
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("Metre"));
    y->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(y, Qt::AlignLeft);
    seri->attachAxis(y);
    // Many customers or lots would crowd the chart out with their names.
    c->legend()->setVisible(seri->count() > 1 && seri->count() <= 20);
    c->setTitle(QStringLiteral("Günlük Üretim (Metre)"));
}

QString UretimGrafigi::ipucu(const QBarSet* set, int gun) const {
    if (!anahtarlar_.contains(set) || gun < 0 || gun >= gunler_.size())
        return {};
    const QString anahtar = anahtarlar_.value(set);
    const UretimSatiri s = satirlar_.value({gunler_[gun], anahtar});
    QString metin = gunler_[gun].toString(QStringLiteral("dd.MM.yyyy"));
    if (!anahtar.isEmpty())
        metin += QStringLiteral(" - ") + set->label();
    return metin + QStringLiteral("\nTop: %1\nMetraj: %2 Mt.\nKg: %3\nOrt.: %4 Mt./Top")
                       .arg(s.topSayisi)
                       .arg(QString::number(s.metraj, 'f', 2), QString::number(s.kg, 'f', 2),
                            QString::number(s.ortalama(), 'f', 2));
}

void UretimGrafigi::uzerinde(QBarSet* set, bool girdi, int gun) {
    sonIpucu_ = girdi ? ipucu(set, gun) : QString();
    if (sonIpucu_.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), sonIpucu_, this);
}
