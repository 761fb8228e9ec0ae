#include "topgecmisipaneli.h"

#include "core/config/ayarlar.h"
#include "core/db/kayitdene.h"
#include "core/station/gunluktopmodeli.h"
#include "core/station/istasyondeposu.h"
#include "ui/widgets/saltokunurtablo.h"
#include "ui/widgets/soru.h"

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int SecimBoyu = 20;

} // namespace

TopGecmisiPaneli::TopGecmisiPaneli(Veritabani& vt, const Ayarlar& ayarlar,
                                   const EtiketsizToplar& etiketsizler, QWidget* parent)
    : QWidget(parent), vt_(vt), ayarlar_(ayarlar), model_(new GunlukTopModeli(this)) {
    model_->setEtiketsizler(&etiketsizler);
    setObjectName(QStringLiteral("TopGecmisiPaneli"));
    auto* grup = new QGroupBox(QStringLiteral("ÜRETİM (STOK) LİSTESİ"), this);
    grup->setObjectName(QStringLiteral("grpStokListesi"));
    tablo_ = new QTableView(grup);
    kt::SaltOkunurTabloKur(tablo_, QStringLiteral("tblStokListesi"), model_);
    auto* ic = new QVBoxLayout(grup);
    ic->addWidget(tablo_);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(grup);

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("mnuStokListesi"));
    modelMenusu_ = menu_->addMenu(QStringLiteral("&Model"));
    modelMenusu_->setObjectName(QStringLiteral("mnuModel"));
    QAction* sil = modelMenusu_->addAction(QStringLiteral("SİL"));
    sil->setObjectName(QStringLiteral("actSil"));
    connect(sil, &QAction::triggered, this, &TopGecmisiPaneli::seciliTopuSil);
    QAction* tekrar = menu_->addAction(QStringLiteral("Etiketi Tekrar Yazdır"));
    tekrar->setObjectName(QStringLiteral("actEtiketTekrar"));
    connect(tekrar, &QAction::triggered, this, [this] {
        if (seciliId_ != 0)
            emit etiketTekrarIstendi(seciliId_);
    });
    tablo_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tablo_, &QWidget::customContextMenuRequested, this, [this](const QPoint& yer) {
        // The menu acts on the roll under the pointer, as a left click would choose it.
        const QModelIndex hucre = tablo_->indexAt(yer);
        if (hucre.isValid()) {
            tablo_->setCurrentIndex(hucre);
            satirSecildi(hucre);
        }
        menu_->popup(tablo_->viewport()->mapToGlobal(yer));
    });
    connect(tablo_, &QTableView::clicked, this, &TopGecmisiPaneli::satirSecildi);

    zamanlayici_ = new QTimer(this);
    zamanlayici_->setSingleShot(true);
    zamanlayici_->setInterval(YenilemeMs);
    connect(zamanlayici_, &QTimer::timeout, this, &TopGecmisiPaneli::yenile);
}

void TopGecmisiPaneli::yenilemeIste() {
    zamanlayici_->start();
}

void TopGecmisiPaneli::yenile() {
    zamanlayici_->stop();
    model_->setAlanBasliklari({ayarlar_.Sol[0], ayarlar_.Sol[1], ayarlar_.Sol[2]});
    QList<GunlukTop> toplar;
    if (!kt::KayitDene([&] {
            toplar = IstasyonDeposu(vt_).gunlukToplar(ayarlar_.MakinaNo, QDate::currentDate());
        }))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_->setKayitlar(toplar);
    tablo_->resizeColumnsToContents();
    QApplication::restoreOverrideCursor();
    emit topSayisiDegisti(int(toplar.size()));
}

void TopGecmisiPaneli::satirSecildi(const QModelIndex& hucre) {
    const GunlukTop* top = model_->kayit(hucre.row());
    if (!top)
        return; // the empty row of an empty list
    seciliId_ = top->id;
    seciliTopNo_ = top->topNo.left(SecimBoyu);
    modelMenusu_->setTitle(QStringLiteral("TOP No = ") + seciliTopNo_);
}

bool TopGecmisiPaneli::seciliTopuSil() {
    if (seciliId_ == 0)
        return false; // no roll clicked yet
    if (!kt::Sor(this, QString(),
                 QStringLiteral("TOP NO = ") + seciliTopNo_ +
                     QStringLiteral("     LİSTEDEN silinsin mi?")))
        return false;
    bool silindi = false;
    // By the row's Id: roll number and label field 1 can match rolls of other
    // machines or days.
    if (!kt::KayitDene([&] { silindi = IstasyonDeposu(vt_).topSil(seciliId_); }))
        return false;
    seciliId_ = 0;
    emit topSilindi();
    yenilemeIste();
    return silindi;
}
