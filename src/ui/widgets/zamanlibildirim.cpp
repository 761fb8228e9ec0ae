#include "zamanlibildirim.h"

#include "bildirimpenceresi.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QColor TurRengi(ZamanliBildirim::MesajTuru tur) {
    switch (tur) {
    case ZamanliBildirim::MesajTuru::Uyari:
    case ZamanliBildirim::MesajTuru::Hata:
        return QColor(255, 128, 128);
    case ZamanliBildirim::MesajTuru::Bilgi:
        return QApplication::palette().color(QPalette::ToolTipBase);
    case ZamanliBildirim::MesajTuru::Diger:
        break;
    }
    return QColor(192, 192, 192);
}

QLabel* BildirimEtiketi(const QString& ad, const QString& metin, const QFont& yazi, QWidget* ust) {
    // Texts carry the older "\r" line breaks.
    QString satirlar = metin;
    satirlar.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    auto* etiket = new QLabel(satirlar, ust);
    etiket->setObjectName(ad);
    etiket->setFont(yazi);
    etiket->setAlignment(Qt::AlignCenter);
    etiket->setWordWrap(true);
    return etiket;
}

} // namespace

ZamanliBildirim::ZamanliBildirim(QObject* parent) : QObject(parent) {}

// The window is top level (no widget parent), so it is ours to delete.
ZamanliBildirim::~ZamanliBildirim() {
    delete pencere_.data();
}

bool ZamanliBildirim::goster() {
    if (gorunurMu()) {
        return false;
    }
    delete pencere_.data();
    QApplication::beep();

    QFrame* pencere = kt::RenkliBildirimPenceresi(QStringLiteral("VosDialog"), {245, 100}, 230,
                                                  TurRengi(tur_), 1);

    QFont yazi(yaziTipi_, yaziBoyutu_);
    yazi.setBold(true);
    auto* duzen = new QVBoxLayout(pencere);
    duzen->addWidget(BildirimEtiketi(QStringLiteral("lblBaslik"), baslik_, yazi, pencere));
    duzen->addWidget(BildirimEtiketi(QStringLiteral("lblMesaj"), mesaj_, yazi, pencere), 1);

    QPoint yer = konum_;
    if (ortali_) {
        if (QScreen* ekran = QGuiApplication::primaryScreen()) {
            yer = ekran->geometry().center() - QPoint(120, 60);
        }
    }
    pencere->move(yer);
    pencere->setWindowTitle(baslik_);
    if (modal_)
        pencere->setWindowModality(Qt::ApplicationModal);
    pencere_ = pencere;
    // Closing hides the window; the next show replaces it.
    QTimer::singleShot(qMax(0, sure_), pencere, [this, pencere] {
        pencere->close();
        emit kapandi();
    });
    pencere->show();
    return true;
}

bool ZamanliBildirim::gorunurMu() const {
    return pencere_ && pencere_->isVisible();
}

QWidget* ZamanliBildirim::pencere() const {
    return pencere_.data();
}
