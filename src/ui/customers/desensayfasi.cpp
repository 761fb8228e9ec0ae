#include "desensayfasi.h"

#include "core/customers/desentablomodeli.h"
#include "core/customers/musterideposu.h"
#include "core/customers/musteridogrulama.h"
#include "core/db/kayitdene.h"
#include "core/station/etikettasmasi.h"
#include "core/util/bekle.h"
#include "core/util/yardimkonulari.h"
#include "sayfaparcalari.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/entersekmesi.h"
#include "ui/widgets/satiradi.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/yardim.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

DesenSayfasi::DesenSayfasi(MusteriDeposu& depo, ZamanliBildirim& bildirim, const Ayarlar* ayarlar,
                           QWidget* parent)
    : QWidget(parent), depo_(depo), bildirim_(bildirim), ayarlar_(ayarlar),
      model_(new DesenTabloModeli(this)), musteri_(new QComboBox(this)),
      kodSecici_(new QComboBox(this)),
      tablo_(SayfaParcalari::tablo(QStringLiteral("tblDesenler"), model_, this)),
      sayi_(new QLabel(this)) {
    setObjectName(QStringLiteral("DesenSayfasi"));
    musteri_->setObjectName(QStringLiteral("cmbMusteri"));
    kodSecici_->setObjectName(QStringLiteral("cmbDesenKodu"));
    kodSecici_->setEditable(true);
    sayi_->setObjectName(QStringLiteral("lblDesenSayisi"));
    auto* enter = new EnterSekmesi(this);
    kod_ = SayfaParcalari::alan(QStringLiteral("edtKod"), 20, enter, this);
    desenAd_ = SayfaParcalari::alan(QStringLiteral("edtDesenAd"), 30, enter, this);
    varyant_ = SayfaParcalari::alan(QStringLiteral("edtVaryant"), 30, enter, this);
    const SayfaParcalari::Dugmeler d = SayfaParcalari::dugmeler(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Müşteri :"), musteri_);
    form->addRow(QStringLiteral("Müşteri Desen Kodu :"), kod_);
    form->addRow(QStringLiteral("Desen Adı :"), desenAd_);
    form->addRow(QStringLiteral("Varyantı :"), varyant_);
    kt::SatirAdlariniVer(form);
    auto* secim =
        SayfaParcalari::secimSatiri(QStringLiteral("Desen Kodu :"), kodSecici_, d.sil, this);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addLayout(d.sira);
    duzen->addLayout(secim);
    duzen->addWidget(tablo_, 1);
    duzen->addWidget(sayi_);

    connect(d.ekle, &QPushButton::clicked, this, &DesenSayfasi::ekleTiklandi);
    connect(d.sil, &QPushButton::clicked, this, &DesenSayfasi::silTiklandi);
    connect(d.kapat, &QPushButton::clicked, this, &DesenSayfasi::kapatIstendi);
    connect(d.yardim, &QPushButton::clicked, this,
            [this] { kt::YardimAc(kt::Yardim::Desen, this); });
    connect(musteri_, &QComboBox::currentTextChanged, this, &DesenSayfasi::musteriDegisti);
    // The row moved to, by a click or by the keyboard, fills the fields; focus
    // alone makes a row current without selecting it and fills nothing.
    connect(tablo_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& hucre) {
                if (tablo_->selectionModel()->isRowSelected(hucre.row(), {}))
                    satirSecildi(hucre);
            });
    connect(tablo_, &QTableView::clicked, this, &DesenSayfasi::satirSecildi);
    connect(tablo_, &QTableView::doubleClicked, this, &DesenSayfasi::satirSecildi);
}

void DesenSayfasi::yukle(const QStringList& musteriAdlari) {
    {
        const QSignalBlocker sessiz(musteri_);
        musteri_->clear();
        musteri_->addItems(musteriAdlari);
        musteri_->setCurrentIndex(-1);
        kodSecici_->clear();
    }
    kt::KayitDene([&] { model_->setKayitlar(depo_.desenler()); });
    sayiyiGoster();
}

void DesenSayfasi::sayiyiGoster() {
    sayi_->setText(QStringLiteral("Tanimli Desen Sayisi : %1").arg(model_->kayitlar().size()));
}

void DesenSayfasi::musteriDegisti(const QString&) {
    musterininDesenleriniYukle();
}

void DesenSayfasi::musterininDesenleriniYukle() {
    kodSecici_->clear();
    model_->setKayitlar({});
    kt::KayitDene([&] { model_->setKayitlar(depo_.desenler(musteri_->currentText())); });
    for (const DesenKaydi& d : model_->kayitlar()) {
        if (kodSecici_->findText(d.kod, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            kodSecici_->addItem(d.kod);
    }
    kodSecici_->setEditText(QString());
    sayiyiGoster();
}

void DesenSayfasi::ekleTiklandi() {
    DesenKaydi d;
    d.musteriAd = musteri_->currentText();
    d.kod = kod_->text();
    d.desenAd = desenAd_->text();
    d.varyant = varyant_->text();
    if (MusteriDogrulama::desen(d) != MusteriDogrulama::DesenSonucu::Tamam) {
        SayfaParcalari::uyar(bildirim_, QStringLiteral("Eksik Veri"),
                             QStringLiteral("Lütfen Kutucuklari Doldurunuz"));
        return;
    }
    if (!kt::KayitDene([&] { depo_.desenKaydet(d); }))
        return;
    musterininDesenleriniYukle();
    if (ayarlar_)
        EtiketTasmasi::Bildir(QStringLiteral("Desen"), EtiketTasmasi::desen(*ayarlar_, d));
}

void DesenSayfasi::silTiklandi() {
    const QString musteri = musteri_->currentText();
    const QString kod = kodSecici_->currentText();
    if (kod.trimmed().isEmpty()) {
        SayfaParcalari::uyar(bildirim_, QStringLiteral("HATA"),
                             QStringLiteral("DESEN KODU SEÇILMEMIS\rLütfen kontrol edin .."));
        kodSecici_->setFocus();
        return;
    }
    std::optional<DesenKaydi> desen;
    if (!kt::KayitDene([&] { desen = depo_.desenBul(musteri, kod); }))
        return;
    if (!desen) {
        QMessageBox::information(this, window()->windowTitle(),
                                 QStringLiteral("      Bu Desen Kodu Bulunamadi \nDesen Kodu : ") +
                                     kod + QStringLiteral("\nLütfen Kontrol Ediniz.."));
        return;
    }
    if (!kt::Sor(this, window()->windowTitle(),
                 u'\'' + musteri + QStringLiteral("' adli müsteriye ait Desen Kodu olan\n'") + kod +
                     QStringLiteral("' silmek istedigine emin misin?")))
        return;
    if (!kt::KayitDene([&] { depo_.desenSil(desen->id); }))
        return;
    kt::Bekle(200);
    musterininDesenleriniYukle();
}

void DesenSayfasi::satirSecildi(const QModelIndex& hucre) {
    const DesenKaydi* d = model_->kayit(hucre.row());
    if (!d)
        return;
    kod_->setText(d->kod);
    desenAd_->setText(d->desenAd);
    varyant_->setText(d->varyant);
}
