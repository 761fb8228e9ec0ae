#include "yardimpenceresi.h"

#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QPointer<TYardimPenceresi>& Tekil() {
    static QPointer<TYardimPenceresi> pencere;
    return pencere;
}

} // namespace

TYardimPenceresi::TYardimPenceresi(QWidget* parent) : QWidget(parent, Qt::Window) {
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

TYardimPenceresi* TYardimPenceresi::al(QWidget* ustPencere) {
    QWidget* sahip = ustPencere ? ustPencere->window() : nullptr;
    QPointer<TYardimPenceresi>& pencere = Tekil();
    if (!pencere) {
        pencere = new TYardimPenceresi(sahip);
    } else if (sahip && pencere->parentWidget() != sahip) {
        pencere->setParent(sahip, Qt::Window);
    }
    return pencere;
}

TYardimPenceresi* TYardimPenceresi::acik() {
    return Tekil();
}

void TYardimPenceresi::sayfaGoster(const QString& dosya) {
    tarayici_->setSource(QUrl::fromLocalFile(dosya));
    show();
    raise();
    activateWindow();
}

QUrl TYardimPenceresi::sayfa() const {
    return tarayici_->source();
}
