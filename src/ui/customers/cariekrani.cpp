#include "cariekrani.h"

#include "core/customers/carideposu.h"
#include "core/customers/caripdfyazici.h"
#include "core/customers/caritablomodeli.h"
#include "core/db/kayitdene.h"
#include "core/util/bildirim.h"
#include "core/util/hatabildirimi.h"
#include "core/util/yardimkonulari.h"
#include "nakithareketipenceresi.h"
#include "ui/export/kayitdosyasi.h"
#include "ui/shipment/raporyazici.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/satiradi.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/veriizgarasi.h"
#include "ui/widgets/yardim.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

void OnizlemeGoster(QWidget* ust, QPrinter& yazici, const std::function<void(QPrinter*)>& ciz) {
    RaporYazici::onizle(yazici, QStringLiteral("CARI HESAP"), ciz, ust);
}

QString Uzanti(CariEkrani::DosyaTuru tur) {
    switch (tur) {
    case CariEkrani::DosyaTuru::Xls:
        return QStringLiteral(".xls");
    case CariEkrani::DosyaTuru::Html:
        return QStringLiteral(".html");
    case CariEkrani::DosyaTuru::Pdf:
        break;
    }
    return QStringLiteral(".pdf");
}

QString Filtre(CariEkrani::DosyaTuru tur) {
    switch (tur) {
    case CariEkrani::DosyaTuru::Xls:
        return QStringLiteral("Excel ( XLS Format ) (*.xls)");
    case CariEkrani::DosyaTuru::Html:
        return QStringLiteral("Excel ( html Format ) (*.html)");
    case CariEkrani::DosyaTuru::Pdf:
        break;
    }
    return QStringLiteral("Pdf ( PDF Format ) (*.pdf)");
}

} // namespace

CariEkrani::CariEkrani(Veritabani& vt, const QString& kullaniciAdi, const QString& programKlasoru,
                       QWidget* parent)
    : QDialog(parent), depo_(std::make_unique<CariDeposu>(vt)), kullaniciAdi_(kullaniciAdi),
      programKlasoru_(programKlasoru), model_(new CariTabloModeli(this)),
      izgara_(new VeriIzgarasi(this)), firma_(new QComboBox(this)),
      bakiyeBasligi_(new QLabel(QStringLiteral("Başlangıç :"), this)),
      bakiye_(new QLabel(QStringLiteral("-"), this)), bildirim_(new ZamanliBildirim(this)),
      dosyaSecici_(kt::KayitDosyasiSor), dosyaAcici_(kt::DosyayiAc), onizleme_(OnizlemeGoster) {
    setObjectName(QStringLiteral("TFormCari"));
    setWindowTitle(QStringLiteral("CARI HESAP"));
    bildirim_->setObjectName(QStringLiteral("bildirim"));
    firma_->setObjectName(QStringLiteral("cmbFirma"));
    firma_->setEditable(true);
    firma_->setInsertPolicy(QComboBox::NoInsert);
    bakiyeBasligi_->setObjectName(QStringLiteral("lblBakiyeBasligi"));
    bakiye_->setObjectName(QStringLiteral("lblBakiye"));
    kt::KayitDene([&] { firma_->addItems(depo_->musteriAdlari()); });
    firma_->setCurrentIndex(-1);
    firma_->setEditText(QString());
    connect(firma_, &QComboBox::currentTextChanged, this,
            [this] { yukle(CariBakiyesi::Yukleme::Secim); });

    auto* ust = new QHBoxLayout;
    auto* firmaBasligi = new QLabel(QStringLiteral("Firma :"), this);
    kt::SatirAdiVer(firmaBasligi, firma_);
    ust->addWidget(firmaBasligi);
    ust->addWidget(firma_, 1);
    ust->addWidget(bakiyeBasligi_);
    ust->addWidget(bakiye_);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(izgara_, 1);
    izgarayiKur();
    dugmeleriKur();
    resize(1100, 650);
    QTimer::singleShot(400, this, [this] { yukle(CariBakiyesi::Yukleme::Tam); });
}

CariEkrani::~CariEkrani() = default;

void CariEkrani::izgarayiKur() {
    izgara_->setObjectName(QStringLiteral("izgaraCari"));
    izgara_->setModel(model_);
    izgara_->setOzetler({
        {CariTabloModeli::FirmaAd, kt::OzetTanimi::Tur::Sayi, QStringLiteral("# Kayıt")},
        {CariTabloModeli::Borc, kt::OzetTanimi::Tur::Toplam, QStringLiteral("#.##")},
        {CariTabloModeli::Odenen, kt::OzetTanimi::Tur::Toplam, QStringLiteral("#.##")},
    });
    connect(izgara_, &VeriIzgarasi::gecerliSatirDegisti, this, [this](int satir) {
        const CariSatiri* r = model_->kayit(satir);
        seciliId_ = r ? r->id : 0;
    });
    QTreeView* gorunum = izgara_->gorunum();
    gorunum->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gorunum, &QWidget::customContextMenuRequested, this, [this, gorunum](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("SIL"), this, &CariEkrani::sagTikSil);
        menu.exec(gorunum->viewport()->mapToGlobal(p));
    });
}

void CariEkrani::dugmeleriKur() {
    QHBoxLayout* satir = kt::DugmeSatiri(
        this,
        {
            {"btnTumListe", QStringLiteral("Tüm Liste"), QString(), [this] { tumListe(); }},
            {"btnOdeme", QStringLiteral("Ödeme"), QString(), [this] { odemeTiklandi(); }},
            {"btnSil", QStringLiteral("Sil"), QStringLiteral("SIL"), [this] { silTiklandi(); }},
            {"btnExcel", QStringLiteral("Excel"), QStringLiteral("E"),
             [this] { disaAktar(DosyaTuru::Xls); }},
            {"btnHtml", QStringLiteral("Html"), QStringLiteral("H"),
             [this] { disaAktar(DosyaTuru::Html); }},
            {"btnPdf", QStringLiteral("Pdf"), QStringLiteral("Pdf"),
             [this] { disaAktar(DosyaTuru::Pdf); }},
            {"btnYazdir", QStringLiteral("Yazdır"), QStringLiteral("Print"), [this] { yazdir(); }},
            {"btnYardim", QStringLiteral("Yardım"), QStringLiteral("Help"),
             [this] { kt::YardimAc(kt::Yardim::Cari, this); }},
            {"btnKapat", QStringLiteral("Kapat"), QStringLiteral("K"), [this] { accept(); }},
        });
    tumListe_ = findChild<QPushButton*>(QStringLiteral("btnTumListe"));
    static_cast<QVBoxLayout*>(layout())->addLayout(satir);
}

void CariEkrani::yukle(CariBakiyesi::Yukleme yukleme) {
    const QString firma = firma_->currentText();
    std::optional<CariToplam> toplam;
    QList<CariSatiri> satirlar;
    if (!kt::KayitDene([&] {
            toplam = depo_->toplam(firma);
            satirlar = depo_->liste(firma, yukleme);
        }))
        return;
    const CariBakiyesi b = CariBakiyesi::Hesapla(toplam, yukleme, bakiyeBasligi_->text());
    bakiyeBasligi_->setText(b.baslik);
    bakiye_->setText(b.deger);
    seciliId_ = 0;
    model_->setKayitlar(satirlar);
    tumListe_->setEnabled(yukleme != CariBakiyesi::Yukleme::Tam);
}

void CariEkrani::tumListe() {
    {
        const QSignalBlocker sessiz(firma_);
        firma_->setCurrentIndex(-1);
        firma_->setEditText(QString());
    }
    yukle(CariBakiyesi::Yukleme::Tam);
}

void CariEkrani::odemeTiklandi() {
    const QString firma = firma_->currentText();
    if (firma.trimmed().isEmpty()) {
        bildirim_->setBaslik(QStringLiteral("UYARI"));
        bildirim_->setMesaj(QStringLiteral("Lütfen Firma Adi Seçiniz \nTekrar Deneyin .."));
        bildirim_->setTur(ZamanliBildirim::MesajTuru::Uyari);
        bildirim_->goster();
        return;
    }
    NakitHareketiPenceresi para(*depo_, firma, kullaniciAdi_, this);
    if (para.exec() == QDialog::Accepted)
        yukle(CariBakiyesi::Yukleme::Secim);
}

void CariEkrani::silTiklandi() {
    if (seciliId_ <= 0) {
        kt::Bildirim::goster(QString(), QStringLiteral("Seçili BARKOD YOK"), Qt::yellow, 10);
        return;
    }
    const qint64 id = seciliId_;
    if (!kt::SilinsinMi(this, QStringLiteral("ID = ") + QString::number(id)))
        return;
    if (kt::KayitDene([&] { depo_->sil(id); }))
        yukle(CariBakiyesi::Yukleme::Tam);
}

void CariEkrani::sagTikSil() {
    if (seciliId_ <= 0)
        return;
    const qint64 id = seciliId_;
    if (!kt::Sor(this, windowTitle(),
                 QStringLiteral("DIKKAT\nSIRA NO : ") + QString::number(id) +
                     QStringLiteral(" Silinmesini Ister misiniz?")))
        return;
    if (kt::KayitDene([&] { depo_->sil(id); }))
        yukle(CariBakiyesi::Yukleme::Secim);
}

QString CariEkrani::onerilenAd() const {
    const QString firma = firma_->currentText().trimmed();
    const QString gun = QDate::currentDate().toString(QStringLiteral("dd_MM_yyyy"));
    return firma.isEmpty() ? QStringLiteral("GENEL_CARI_RAPOR_") + gun
                           : firma + QStringLiteral("_CARI_RAPOR_") + gun;
}

void CariEkrani::disaAktar(DosyaTuru tur) {
    const kt::KayitDosyasiIstegi istek{QDir(programKlasoru_).filePath(QStringLiteral("Temp")),
                                       Filtre(tur),
                                       onerilenAd(),
                                       Uzanti(tur),
                                       QStringLiteral("Dosya Ismi Verilmedi\nKayit Edemiyor"),
                                       QString()};
    if (tur != DosyaTuru::Pdf) {
        kt::IzgarayiKaydet(this, dosyaSecici_, istek, *izgara_, dosyaAcici_);
        return;
    }
    if (const std::optional<QString> dosya = kt::KayitDosyasiAl(this, dosyaSecici_, istek))
        pdfYaz(*dosya);
}

void CariEkrani::pdfYaz(const QString& dosya) {
    const QString firma = firma_->currentText();
    const CariPdfYazici::Bilgi bilgi{firma.trimmed().isEmpty()
                                         ? QStringLiteral("GENEL CARI RAPOR")
                                         : firma + QStringLiteral(" CARI RAPORU"),
                                     bakiye_->text(), QDateTime::currentDateTime()};
    kt::DosyayiYaz(
        this, dosya,
        [&](const QString& ad, QString* hata) {
            CariPdfYazici pdf;
            const bool yazildi = pdf.yaz(ad, bilgi, model_->kayitlar());
            *hata = pdf.hata();
            return yazildi;
        },
        dosyaAcici_);
}

void CariEkrani::yazdir() {
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    onizleme_(this, yazici, [this](QPrinter* p) { ekraniCiz(p); });
}

// The screen as it stands, scaled to the width of the printable page.
void CariEkrani::ekraniCiz(QPrinter* yazici) {
    const QPixmap resim = grab();
    QPainter p(yazici);
    const QRectF sayfa = yazici->pageLayout().paintRectPixels(yazici->resolution());
    const double olcek = sayfa.width() / std::max(1, resim.width());
    p.scale(olcek, olcek);
    p.drawPixmap(0, 0, resim);
}
