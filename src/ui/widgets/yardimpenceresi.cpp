#include "yardimpenceresi.h"

#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QPointer<YardimPenceresi>& Tekil() {
    static QPointer<YardimPenceresi> pencere;
    return pencere;
}

} // namespace

YardimPenceresi::YardimPenceresi(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("YardimPenceresi"));
    setWindowTitle(QStringLiteral("KuponTakip Yardım"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Help left open must not keep the program running after its main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(700, 550);

    tarayici_ = new QTextBrowser(this);
    tarayici_->setObjectName(QStringLiteral("tbYardim"));
    tarayici_->setOpenExternalLinks(true);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(tarayici_);
}

YardimPenceresi* YardimPenceresi::al(QWidget* ustPencere) {
    QWidget* sahip = ustPencere ? ustPencere->window() : nullptr;
    QPointer<YardimPenceresi>& pencere = Tekil();
    if (!pencere) {
        pencere = new YardimPenceresi(sahip);
    } else if (sahip && pencere->parentWidget() != sahip) {
        pencere->setParent(sahip, Qt::Window);
    }
    return pencere;
}

YardimPenceresi* YardimPenceresi::acik() {
    return Tekil();
}

void YardimPenceresi::sayfaGoster(const QString& dosya) {
    tarayici_->setSource(QUrl::fromLocalFile(dosya));
    show();
    raise();
    activateWindow();
}

QUrl YardimPenceresi::sayfa() const {
    return tarayici_->source();
}
