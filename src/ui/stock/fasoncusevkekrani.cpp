#include "fasoncusevkekrani.h"

#include "aktarimdene.h"
#include "core/db/veritabani.h"
#include "core/stock/stokaktarimdeposu.h"
#include "core/stock/stokcikisi.h"
#include "core/util/bildirim.h"
#include "core/util/dosya.h"
#include "core/util/yardimkonulari.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/satiradi.h"
#include "ui/widgets/veriizgarasi.h"
#include "ui/widgets/yardim.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

FasoncuSevkEkrani::FasoncuSevkEkrani(Veritabani& vt, const std::array<QString, 6>& dataBasliklari,
                                     const QString& programKlasoru, QWidget* parent)
    : QDialog(parent), vt_(vt), depo_(std::make_unique<StokAktarimDeposu>(vt)),
      programKlasoru_(programKlasoru), model_(new StokCikisModeli(dataBasliklari, this)),
      izgara_(new VeriIzgarasi(this)), musteri_(new QComboBox(this)),
      tarih_(new QDateEdit(QDate::currentDate(), this)), durum_(new QLabel(this)),
      menu_(new QMenu(this)), dosyaSecici_(kt::KayitDosyasiSor) {
    setObjectName(QStringLiteral("TForm_StokOut"));
    setWindowTitle(QStringLiteral("FASONCU SEVKIYATI"));
    izgara_->setObjectName(QStringLiteral("izgaraStok"));
    izgara_->setModel(model_);
    for (int i = 0; i < 6; ++i)
        izgara_->setSutunGizli(StokCikisModeli::Data1 + i, dataBasliklari[size_t(i)].isEmpty());
    durum_->setObjectName(QStringLiteral("lblDurum"));
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(seciciSatiri());
    duzen->addWidget(durum_);
    duzen->addWidget(izgara_, 1);
    dugmeleriKur();
    menuKur();
    connect(model_, &QAbstractItemModel::dataChanged, this, &FasoncuSevkEkrani::basligiGuncelle);
    connect(model_, &QAbstractItemModel::modelReset, this, &FasoncuSevkEkrani::basligiGuncelle);
    resize(1100, 650);
    QTimer::singleShot(200, this, &FasoncuSevkEkrani::yukle);
}

FasoncuSevkEkrani::~FasoncuSevkEkrani() = default;

QLayout* FasoncuSevkEkrani::seciciSatiri() {
    musteri_->setObjectName(QStringLiteral("cmbMusteri"));
    musteri_->setEditable(true);
    tarih_->setObjectName(QStringLiteral("dtTarih"));
    tarih_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    tarih_->setCalendarPopup(true);
    auto* musteriSec =
        kt::IpucluDugme("btnMusteriSec", QStringLiteral("SEÇ"), QStringLiteral("bul"), this);
    auto* tarihSec =
        kt::IpucluDugme("btnTarihSec", QStringLiteral("SEÇ"), QStringLiteral("bul"), this);
    connect(musteriSec, &QPushButton::clicked, this,
            [this] { model_->musteriyeGoreSec(musteri_->currentText()); });
    connect(tarihSec, &QPushButton::clicked, this,
            [this] { model_->tariheGoreSec(tarih_->date()); });
    auto* satir = new QHBoxLayout;
    auto* musteriBasligi = new QLabel(QStringLiteral("Müşteri :"), this);
    auto* tarihBasligi = new QLabel(QStringLiteral("Tarih :"), this);
    kt::SatirAdiVer(musteriBasligi, musteri_);
    kt::SatirAdiVer(tarihBasligi, tarih_);
    satir->addWidget(musteriBasligi);
    satir->addWidget(musteri_, 1);
    satir->addWidget(musteriSec);
    satir->addSpacing(20);
    satir->addWidget(tarihBasligi);
    satir->addWidget(tarih_);
    satir->addWidget(tarihSec);
    return satir;
}

void FasoncuSevkEkrani::dugmeleriKur() {
    QHBoxLayout* satir = kt::DugmeSatiri(
        this,
        {
            {"btnKayit", QStringLiteral("Kayıt"), QStringLiteral("s"), [this] { kayitTiklandi(); }},
            {"btnKopyala", QStringLiteral("Tekrar Kopyala"), QStringLiteral("KOPY"),
             [this] { kopyala(); }},
            {"btnYardim", QStringLiteral("Yardım"), QStringLiteral("Help"),
             [this] { kt::YardimAc(kt::Yardim::StokCikis, this); }},
            {"btnKapat", QStringLiteral("Kapat"), QStringLiteral("K"), [this] { accept(); }},
        });
    satir->insertStretch(0, 1);
    kayit_ = findChild<QPushButton*>(QStringLiteral("btnKayit"));
    kopyala_ = findChild<QPushButton*>(QStringLiteral("btnKopyala"));
    kopyala_->setEnabled(false);
    static_cast<QVBoxLayout*>(layout())->addLayout(satir);
}

// Two entries, captioned with the clicked row's customer and first free field.
void FasoncuSevkEkrani::menuKur() {
    menu_->setObjectName(QStringLiteral("mnuSecim"));
    const auto altMenu = [this](const char* ad, StokCikisModeli::Alan alan, const QString& cikar) {
        QMenu* m = menu_->addMenu(QString());
        m->setObjectName(QString::fromLatin1(ad));
        const auto deger = [m] { return QString(m->title()).remove(u'&'); };
        QAction* ekle = m->addAction(QStringLiteral("Ekle"));
        ekle->setObjectName(QStringLiteral("actEkle"));
        connect(ekle, &QAction::triggered, this, [=, this] { model_->ekle(alan, deger()); });
        QAction* sil = m->addAction(cikar);
        sil->setObjectName(QStringLiteral("actCikar"));
        connect(sil, &QAction::triggered, this, [=, this] { model_->cikar(alan, deger()); });
        return m;
    };
    musteriMenusu_ = altMenu("mnuMusteri", StokCikisModeli::Alan::Musteri, QStringLiteral("Çıkar"));
    dataMenusu_ = altMenu("mnuData1", StokCikisModeli::Alan::Data1, QStringLiteral("Cikar"));
    izgara_->gorunum()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(izgara_->gorunum(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& yer) { menu_->popup(izgara_->gorunum()->mapToGlobal(yer)); });
    connect(izgara_, &VeriIzgarasi::gecerliSatirDegisti, this,
            &FasoncuSevkEkrani::menuBasliklariniKur);
}

void FasoncuSevkEkrani::menuBasliklariniKur(int satir) {
    const StokSatiri* r = model_->kayit(satir);
    if (!r)
        return;
    // Doubled ampersands keep a customer's "&" from becoming an accelerator.
    const auto baslik = [r](StokCikisModeli::Alan alan) {
        return StokCikisModeli::alanDegeri(*r, alan).replace(u'&', QStringLiteral("&&"));
    };
    musteriMenusu_->setTitle(baslik(StokCikisModeli::Alan::Musteri));
    dataMenusu_->setTitle(baslik(StokCikisModeli::Alan::Data1));
}

void FasoncuSevkEkrani::basligiGuncelle() {
    setWindowTitle(QStringLiteral(" STOK DURUMU  :") + QString::number(model_->rowCount()) +
                   QStringLiteral("  /  ") + QString::number(model_->seciliSayisi()));
}

void FasoncuSevkEkrani::yukle() {
    durum_->setText(QStringLiteral("Lütfen Bekleyın ..."));
    kt::AktarimDene([this] {
        const QString secili = musteri_->currentText();
        musteri_->clear();
        musteri_->addItems(depo_->musteriler());
        musteri_->setCurrentText(secili);
        model_->yukle(depo_->liste());
    });
    durum_->clear();
}

QString FasoncuSevkEkrani::aktarimDosyasi() const {
    return StokCikisi::DosyaYolu(programKlasoru_);
}

void FasoncuSevkEkrani::kayitTiklandi() {
    if (!vt_.sqliteMi()) {
        QMessageBox::information(this, windowTitle(), QStringLiteral("YANLIZ SQLLITE ÇALIŞIR"));
        return;
    }
    const QList<qint64> idler = model_->seciliIdler();
    if (idler.isEmpty()) {
        // The receiving side's file may still be the only copy of the last
        // transfer: nothing selected writes and deletes nothing.
        QMessageBox::information(this, windowTitle(), QStringLiteral("SEÇİLİ TOP YOK"));
        return;
    }
    kayit_->setEnabled(false);
    durum_->setText(QStringLiteral("XML AKTARILIYOR.."));
    StokCikisi cikis(vt_, aktarimDosyasi());
    const bool tamam = kt::AktarimDene([&] { cikis.aktar(idler); });
    durum_->setText(tamam ? QStringLiteral("SQLDEN SILINDI..") : QString());
    yukle();
    kayit_->setEnabled(true);
    // "Tekrar Kopyala" offers this transfer's file and none other.
    saklananDosya_ = cikis.saklananDosya();
    kopyala_->setEnabled(!saklananDosya_.isEmpty());
    if (tamam)
        kopyala();
}

// Offers a copy of this transfer's kept file, e.g. on a removable drive;
// "Tekrar Kopyala" offers it again after a cancelled or failed copy.
void FasoncuSevkEkrani::kopyala() {
    const std::optional<QString> hedef =
        dosyaSecici_(this, QDir::homePath(), QStringLiteral("STOK Dosyasi ( XML Format ) (*.xml)"),
                     QStringLiteral("Stok.xml"));
    if (!hedef)
        return;
    if (!kt::DosyaAdiGecerli(*hedef)) {
        kt::Bildirim::goster(QStringLiteral("HATA"),
                             QStringLiteral("Kayit Edilemedi\nDosya Adi Hatali"), Qt::red, 15);
        return;
    }
    QString hata;
    // A missing source has had its notice from the copy routine.
    if (kt::DosyaKopyala(saklananDosya_, *hedef, &hata) || !QFileInfo(saklananDosya_).isFile())
        return;
    QMessageBox kutu(QMessageBox::Warning, windowTitle(),
                     QStringLiteral("Dosya kopyalanamadı: ") + *hedef + u'\n' + hata +
                         QStringLiteral("\n\nAktarılan topların dosyası burada saklı:\n") +
                         saklananDosya_ +
                         QStringLiteral("\n\n\"Tekrar Kopyala\" ile yeniden deneyebilirsiniz."),
                     QMessageBox::Ok, this);
    kutu.setObjectName(QStringLiteral("msgKopyaHatasi"));
    kutu.exec();
}
