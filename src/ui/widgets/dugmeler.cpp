#include "dugmeler.h"

#include "core/util/ipucutablosu.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace kt {

namespace {

constexpr int IpucuResimBoyu = 32;

// The tooltip is rich text shown by a label, so the picture travels inline.
QString ResimHtml(const QIcon& resim) {
    if (resim.isNull()) {
        return {};
    }
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    resim.pixmap(IpucuResimBoyu, IpucuResimBoyu).save(&tampon, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%2\">")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(IpucuResimBoyu);
}

} // namespace

void DugmeResmi(const QIcon& resim, QAbstractButton* dugme) {
    if (dugme && !resim.isNull()) {
        dugme->setIcon(resim);
    }
}

void DugmeIpucu(const QIcon& resim, QAbstractButton* dugme, const QString& ipucuKodu,
                bool resimUstte) {
    if (!dugme) {
        return;
    }
    const Ipucu ipucu = IpucuBul(ipucuKodu);
    const QString resimHtml = ResimHtml(resim.isNull() ? dugme->icon() : resim);
    QString yazi;
    if (!ipucu.baslik.isEmpty()) {
        yazi += QStringLiteral("<b>") + ipucu.baslik.toHtmlEscaped() + QStringLiteral("</b>");
    }
    for (const QString& not_ : ipucu.notlar) {
        yazi += QStringLiteral("<br>") + not_.toHtmlEscaped();
    }
    if (resimHtml.isEmpty() && yazi.isEmpty()) {
        dugme->setToolTip({});
    } else {
        dugme->setToolTip(QStringLiteral("<table><tr><td valign=\"middle\">%1</td>"
                                         "<td valign=\"middle\">%2</td></tr></table>")
                              .arg(resimHtml, yazi));
    }
    if (resimUstte) {
        if (auto* arac = qobject_cast<QToolButton*>(dugme)) {
            arac->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
    }
}

void SayisalKutu(QLineEdit* kutu) {
    if (!kutu) {
        return;
    }
    kutu->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), kutu));
    kutu->setAlignment(Qt::AlignCenter);
}

void TutarKutusu(QLineEdit* kutu) {
    kutu->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(R"(\d{0,9}([.,]\d{0,4})?)")), kutu));
}

QPushButton* AdliDugme(const QString& metin, const QString& ad, QWidget* ust) {
    auto* dugme = new QPushButton(metin, ust);
    dugme->setObjectName(ad);
    return dugme;
}

QPushButton* IpucluDugme(const char* ad, const QString& metin, const QString& ipucuKodu,
                         QWidget* ust) {
    QPushButton* dugme = AdliDugme(metin, QString::fromLatin1(ad), ust);
    if (!ipucuKodu.isEmpty())
        DugmeIpucu(QIcon(), dugme, ipucuKodu, false);
    return dugme;
}

QHBoxLayout* DugmeSatiri(QWidget* ust, const QList<DugmeTanimi>& dugmeler) {
    auto* satir = new QHBoxLayout;
    for (const DugmeTanimi& d : dugmeler) {
        QPushButton* dugme = IpucluDugme(d.ad, d.metin, d.ipucuKodu, ust);
        QObject::connect(dugme, &QPushButton::clicked, ust, d.eylem);
        satir->addWidget(dugme);
    }
    return satir;
}

} // namespace kt
