#include "sayfaparcalari.h"

#include "ui/widgets/dugmeler.h"
#include "ui/widgets/entersekmesi.h"
#include "ui/widgets/saltokunurtablo.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace SayfaParcalari {

QPushButton* dugme(const QString& metin, const QString& ad, const QString& ipucuKodu,
                   QWidget* ust) {
    return kt::IpucluDugme(qPrintable(ad), metin, ipucuKodu, ust);
}

Dugmeler dugmeler(QWidget* ust) {
    Dugmeler d{
        dugme(QStringLiteral("Ekle"), QStringLiteral("btnEkle"), QStringLiteral("S"), ust),
        dugme(QStringLiteral("Kapat"), QStringLiteral("btnKapat"), QStringLiteral("K"), ust),
        dugme(QStringLiteral("Yardım"), QStringLiteral("btnYardim"), QStringLiteral("Help"), ust),
        dugme(QStringLiteral("Sil"), QStringLiteral("btnSil"), QStringLiteral("SIL"), ust),
        new QHBoxLayout};
    d.sira->addStretch(1);
    d.sira->addWidget(d.ekle);
    d.sira->addWidget(d.kapat);
    d.sira->addWidget(d.yardim);
    return d;
}

QBoxLayout* secimSatiri(const QString& etiket, QComboBox* secici, QPushButton* sil, QWidget* ust) {
    auto* satir = new QHBoxLayout;
    satir->addWidget(new QLabel(etiket, ust));
    satir->addWidget(secici, 1);
    satir->addWidget(sil);
    return satir;
}

QLineEdit* alan(const QString& ad, int enBoy, EnterSekmesi* enter, QWidget* ust) {
    auto* kutu = new QLineEdit(ust);
    kutu->setObjectName(ad);
    kutu->setMaxLength(enBoy);
    enter->ekle(kutu);
    return kutu;
}

void uyar(ZamanliBildirim& bildirim, const QString& baslik, const QString& metin) {
    bildirim.setBaslik(baslik);
    bildirim.setMesaj(metin);
    bildirim.setTur(ZamanliBildirim::MesajTuru::Uyari);
    bildirim.goster();
}

QTableView* tablo(const QString& ad, QAbstractItemModel* model, QWidget* ust) {
    auto* t = new QTableView(ust);
    kt::SaltOkunurTabloKur(t, ad, model);
    // Names, addresses and mail addresses shown whole; the last column takes the rest.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

} // namespace SayfaParcalari
