#include "stokekrani.h"

#include "core/db/kayitdene.h"
#include "core/db/veritabani.h"
#include "core/stock/stokdeposu.h"
#include "core/stock/stoktablomodeli.h"
#include "core/util/bildirim.h"
#include "core/util/hatabildirimi.h"
#include "core/util/metin.h"
#include "core/util/yardimkonulari.h"
#include "ui/export/kayitdosyasi.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/veriizgarasi.h"
#include "ui/widgets/yardim.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

StokEkrani::StokEkrani(Veritabani& vt, const std::array<QString, 6>& dataBasliklari,
                       const QString& programKlasoru, QWidget* parent)
    : QDialog(parent), depo_(std::make_unique<StokDeposu>(vt)), sqlite_(vt.sqliteMi()),
      dataBasliklari_(dataBasliklari), programKlasoru_(programKlasoru),
      model_(new StokTabloModeli(dataBasliklari, this)), izgara_(new VeriIzgarasi(this)),
      durum_(new QLabel(this)), dosyaSecici_(kt::KayitDosyasiSor), dosyaAcici_(kt::DosyayiAc) {
    setObjectName(QStringLiteral("TFormStok"));
    setWindowTitle(QStringLiteral("STOK DURUMU"));
    durum_->setObjectName(QStringLiteral("lblDurum"));
    izgara_->setObjectName(QStringLiteral("izgaraStok"));
    izgara_->setModel(model_);
    izgara_->setOzetler({
        {StokTabloModeli::Id, kt::OzetTanimi::Tur::Metin, QStringLiteral("Kayıt :")},
        {StokTabloModeli::Barkod, kt::OzetTanimi::Tur::Sayi, QStringLiteral("#0 Adet")},
        {StokTabloModeli::Kg, kt::OzetTanimi::Tur::Toplam, QStringLiteral("#.## Kg ")},
        {StokTabloModeli::Metraj, kt::OzetTanimi::Tur::Toplam, QStringLiteral("#.## Mt. ")},
    });
    sutunlariAyarla();
    connect(izgara_, &VeriIzgarasi::gecerliSatirDegisti, this, [this](int satir) {
        const StokSatiri* r = model_->kayit(satir);
        seciliBarkod_ = r ? r->barkod() : QString();
        seciliId_ = r ? r->id : 0;
    });

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(durum_);
    duzen->addWidget(izgara_, 1);
    dugmeleriKur();
    resize(1000, 600);
    QTimer::singleShot(200, this, &StokEkrani::yukle);
}

StokEkrani::~StokEkrani() = default;

void StokEkrani::dugmeleriKur() {
    QHBoxLayout* satir = kt::DugmeSatiri(
        this,
        {
            {"btnExcel", QStringLiteral("Excel"), QStringLiteral("E"),
             [this] { disaAktar(DosyaTuru::Xls); }},
            {"btnHtml", QStringLiteral("Html"), QStringLiteral("H"),
             [this] { disaAktar(DosyaTuru::Html); }},
            {"btnSil", QStringLiteral("Sil"), QStringLiteral("SIL"), [this] { silTiklandi(); }},
            {"btnYardim", QStringLiteral("Yardım"), QStringLiteral("Help"),
             [this] { kt::YardimAc(kt::Yardim::Stok, this); }},
            {"btnKapat", QStringLiteral("Kapat"), QStringLiteral("K"), [this] { accept(); }},
        });
    static_cast<QVBoxLayout*>(layout())->addLayout(satir);
}

// Data columns without a configured caption are left out of the grid and of
// the exported files.
void StokEkrani::sutunlariAyarla() {
    for (int i = 0; i < 6; ++i)
        izgara_->setSutunGizli(StokTabloModeli::Data1 + i, dataBasliklari_[size_t(i)].isEmpty());
}

void StokEkrani::yukle() {
    durum_->setText(QStringLiteral("Lütfen Bekleyın .... !"));
    QString toplamMetni;
    kt::KayitDene([&] {
        StokListesi l = depo_->liste();
        // The server gets no totals line; the footer still counts and sums.
        if (sqlite_)
            toplamMetni = QStringLiteral("Top Sayısı : ") +
                          kt::BinlikBicimle(QString::number(l.toplam.sayi)) +
                          QStringLiteral("     Toplam Metraj : ") +
                          kt::ParaBicimle(QString::number(l.toplam.metraj, 'f', 2), false) +
                          QStringLiteral(" Mt.");
        model_->setKayitlar(std::move(l.satirlar));
    });
    durum_->setText(toplamMetni);
    izgara_->setFocus();
}

void StokEkrani::silTiklandi() {
    if (seciliBarkod_.trimmed().isEmpty()) {
        kt::Bildirim::goster(QString(), QStringLiteral("Seçili BARKOD YOK"), Qt::yellow, 10);
        return;
    }
    if (!kt::SilinsinMi(this, QStringLiteral("BARKOD = ") + seciliBarkod_))
        return;
    const qint64 id = seciliId_;
    if (kt::KayitDene([&] { depo_->sil(id); }))
        yukle();
}

void StokEkrani::setEtiketTekrari(std::function<EtiketTekrarSonucu(qint64)> tekrar) {
    etiketTekrari_ = std::move(tekrar);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuStok"));
    QAction* eylem = menu->addAction(QStringLiteral("Etiketi Tekrar Yazdır"));
    eylem->setObjectName(QStringLiteral("actEtiketTekrar"));
    connect(eylem, &QAction::triggered, this, &StokEkrani::etiketiTekrarYazdir);
    QTreeView* gorunum = izgara_->gorunum();
    gorunum->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gorunum, &QWidget::customContextMenuRequested, this,
            [gorunum, menu](const QPoint& yer) {
                // The entry acts on the roll under the pointer.
                const QModelIndex hucre = gorunum->indexAt(yer);
                if (hucre.isValid())
                    gorunum->setCurrentIndex(hucre);
                menu->popup(gorunum->viewport()->mapToGlobal(yer));
            });
}

bool StokEkrani::etiketiTekrarYazdir() {
    if (!etiketTekrari_)
        return false;
    if (seciliId_ == 0) {
        kt::Bildirim::goster(QString(), QStringLiteral("Seçili BARKOD YOK"), Qt::yellow, 10);
        return false;
    }
    const EtiketTekrarSonucu s = etiketTekrari_(seciliId_);
    EtiketTekrari::Bildir(s);
    return s.yazdirildi;
}

void StokEkrani::disaAktar(DosyaTuru tur) {
    const bool xls = tur == DosyaTuru::Xls;
    kt::IzgarayiKaydet(
        this, dosyaSecici_,
        {QDir(programKlasoru_).filePath(QStringLiteral("Temp")),
         xls ? QStringLiteral("Excel ( XLS Format ) (*.xls)")
             : QStringLiteral("Web Format ( html Format ) (*.html)"),
         QStringLiteral("Stok") + QDate::currentDate().toString(QStringLiteral("dd_MM_yyyy")),
         xls ? QStringLiteral(".xls") : QStringLiteral(".html"),
         QStringLiteral("Dosya Adi Verilmedi\nKayit Edilemiyor"), QString()},
        *izgara_, dosyaAcici_);
}
