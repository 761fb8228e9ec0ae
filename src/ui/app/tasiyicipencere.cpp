#include "tasiyicipencere.h"

#include "ui/widgets/zamanlibildirim.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

TasiyiciPencere::TasiyiciPencere(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      vosDialog_(new ZamanliBildirim(this)) {
    setObjectName(QStringLiteral("TAnaEkran"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x5f));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);

    auto* surum = new QLabel(QStringLiteral(KT_PRODUCT_NAME " Ver: " KT_FILE_VERSION), this);
    surum->setObjectName(QStringLiteral("lblSurum"));
    surum->move(10, 10);
    auto* ad = new QLabel(QStringLiteral(KT_PRODUCT_NAME), this);
    ad->setObjectName(QStringLiteral("lblUrun"));
    QFont yazi = ad->font();
    yazi.setPointSize(28);
    yazi.setBold(true);
    ad->setFont(yazi);
    ad->move(40, 70);
    auto* alt = new QLabel(QStringLiteral("Kupon ve Top Takip Programı"), this);
    alt->setObjectName(QStringLiteral("lblAciklama"));
    alt->move(44, 130);
    resize(420, 200);
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

QIcon TasiyiciPencere::resim(const QString& ad) const {
    static const QHash<QString, QStyle::StandardPixmap> resimler{
        {QStringLiteral("Kapat"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("Tanimla"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("Ayar"), QStyle::SP_ComputerIcon},
        {QStringLiteral("Yardim"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("Kaydet"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("Sil"), QStyle::SP_TrashIcon},
        {QStringLiteral("Yazdir"), QStyle::SP_FileIcon},
        {QStringLiteral("Ara"), QStyle::SP_FileDialogContentsView},
    };
    const auto it = resimler.constFind(ad);
    return it == resimler.cend() ? QIcon() : style()->standardIcon(it.value());
}
