#include "uretimraporuekrani.h"

#include "core/config/uygulamabaglami.h"
#include "core/db/kayitdene.h"
#include "core/export/izgaratablosu.h"
#include "core/reports/uretimraporumodeli.h"
#include "core/reports/vardiyalar.h"
#include "core/util/yardimkonulari.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/veriizgarasi.h"
#include "ui/widgets/yardim.h"
#include "uretimgrafigi.h"
#include "uretimraporupdf.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

UretimRaporuEkrani::UretimRaporuEkrani(UygulamaBaglami& baglam, QWidget* parent)
    : QDialog(parent), baglam_(baglam), model_(new UretimRaporuModeli(this)),
      izgara_(new VeriIzgarasi(this)), grafik_(new UretimGrafigi(this)),
      dosyaSecici_(kt::KayitDosyasiSor), dosyaAcici_(kt::DosyayiAc) {
    setObjectName(QStringLiteral("TFormUretimRaporu"));
    setWindowTitle(QStringLiteral("Üretim Raporu"));
    kur();
    dugmeleriKur();
    resize(1100, 750);
    QTimer::singleShot(0, this, &UretimRaporuEkrani::yenile);
}

void UretimRaporuEkrani::kur() {
    auto* duzen = new QVBoxLayout(this);
    auto* secim = new QHBoxLayout;
    donem_ = new QComboBox(this);
    donem_->setObjectName(QStringLiteral("cmbDonem"));
    donem_->addItem(QStringLiteral("Bugün"), int(UretimDonemi::Bugun));
    donem_->addItem(QStringLiteral("Dün"), int(UretimDonemi::Dun));
    donem_->addItem(QStringLiteral("Bu Hafta"), int(UretimDonemi::BuHafta));
    donem_->addItem(QStringLiteral("Geçen Hafta"), int(UretimDonemi::GecenHafta));
    donem_->addItem(QStringLiteral("Bu Ay"), int(UretimDonemi::BuAy));
    donem_->addItem(QStringLiteral("İki Tarih Arası"), int(UretimDonemi::IkiTarih));
    gruplama_ = new QComboBox(this);
    gruplama_->setObjectName(QStringLiteral("cmbGruplama"));
    gruplama_->addItem(QStringLiteral("Makinaya Göre"), int(UretimGruplama::Makina));
    gruplama_->addItem(QStringLiteral("Güne Göre"), int(UretimGruplama::Gun));
    gruplama_->addItem(QStringLiteral("Vardiyaya Göre"), int(UretimGruplama::Vardiya));
    gruplama_->addItem(QStringLiteral("Müşteriye Göre"), int(UretimGruplama::Musteri));
    gruplama_->addItem(
        UretimRaporuModeli::anahtarBasligi(UretimGruplama::Parti, baglam_.ayarlar.Sol[0]) +
            QStringLiteral(" Göre"),
        int(UretimGruplama::Parti));
    const auto tarihKutusu = [this](const char* ad, const QDate& tarih) {
        auto* kutu = new QDateEdit(tarih, this);
        kutu->setObjectName(QString::fromLatin1(ad));
        kutu->setCalendarPopup(true);
        kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        kutu->setEnabled(false);
        connect(kutu, &QDateEdit::dateChanged, this, &UretimRaporuEkrani::yenile);
        return kutu;
    };
    baslangic_ = tarihKutusu("dtBaslangic", QDate::currentDate().addDays(-7));
    bitis_ = tarihKutusu("dtBitis", QDate::currentDate());
    secim->addWidget(new QLabel(QStringLiteral("Dönem :"), this));
    secim->addWidget(donem_);
    secim->addWidget(baslangic_);
    secim->addWidget(bitis_);
    secim->addSpacing(20);
    secim->addWidget(new QLabel(QStringLiteral("Gruplama :"), this));
    secim->addWidget(gruplama_);
    secim->addStretch(1);
    duzen->addLayout(secim);

    not_ = new QLabel(this);
    not_->setObjectName(QStringLiteral("lblTamlik"));
    not_->setWordWrap(true);
    duzen->addWidget(not_);

    izgara_->setObjectName(QStringLiteral("izgaraUretim"));
    izgara_->setModel(model_);
    using T = kt::OzetTanimi::Tur;
    izgara_->setOzetler({
        {UretimRaporuModeli::Gun, T::Sayi, QStringLiteral("#0 Satır")},
        {UretimRaporuModeli::TopSayisi, T::Toplam, QStringLiteral("#0 Top")},
        {UretimRaporuModeli::Metraj, T::Toplam, QStringLiteral("#.## Mt.")},
        {UretimRaporuModeli::Kg, T::Toplam, QStringLiteral("#.## Kg.")},
    });
    auto* bolucu = new QSplitter(Qt::Vertical, this);
    bolucu->addWidget(grafik_);
    bolucu->addWidget(izgara_);
    bolucu->setStretchFactor(0, 1);
    bolucu->setStretchFactor(1, 1);
    duzen->addWidget(bolucu, 1);

    connect(donem_, &QComboBox::currentIndexChanged, this, &UretimRaporuEkrani::donemDegisti);
    connect(gruplama_, &QComboBox::currentIndexChanged, this, &UretimRaporuEkrani::yenile);
}

void UretimRaporuEkrani::dugmeleriKur() {
    static_cast<QVBoxLayout*>(layout())->addLayout(kt::DugmeSatiri(
        this,
        {
            {"btnYenile", QStringLiteral("Yenile"), QStringLiteral("Bul"), [this] { yenile(); }},
            {"btnExcel", QStringLiteral("Excel"), QStringLiteral("E"),
             [this] { disaAktar(DosyaTuru::Xls); }},
            {"btnHtml", QStringLiteral("Html"), QStringLiteral("H"),
             [this] { disaAktar(DosyaTuru::Html); }},
            {"btnPdf", QStringLiteral("PDF"), QStringLiteral("P"),
             [this] { disaAktar(DosyaTuru::Pdf); }},
            {"btnYardim", QStringLiteral("Yardım"), QStringLiteral("Help"),
             [this] { kt::YardimAc(kt::Yardim::UretimRaporu, this); }},
            {"btnKapat", QStringLiteral("Kapat"), QStringLiteral("K"), [this] { accept(); }},
        }));
}

void UretimRaporuEkrani::donemDegisti() {
    const bool ikiTarih = UretimDonemi(donem_->currentData().toInt()) == UretimDonemi::IkiTarih;
    baslangic_->setEnabled(ikiTarih);
    bitis_->setEnabled(ikiTarih);
    yenile();
}

void UretimRaporuEkrani::yenile() {
    const auto [bas, bit] =
        UretimRaporlayici::aralik(UretimDonemi(donem_->currentData().toInt()), QDate::currentDate(),
                                  baslangic_->date(), bitis_->date());
    const auto g = UretimGruplama(gruplama_->currentData().toInt());
    const UretimRaporlayici raporlayici(*baglam_.veritabani,
                                        Vardiyalar::metinden(baglam_.ayarlar.Vardiyalar));
    UretimRaporu r;
    // A long period reads many rolls: the operator sees that it works.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool okundu = kt::KayitDene([&] { r = raporlayici.hazirla(g, bas, bit); });
    QApplication::restoreOverrideCursor();
    if (!okundu)
        return;
    rapor_ = std::move(r);
    model_->setBaslik(UretimRaporuModeli::Anahtar,
                      UretimRaporuModeli::anahtarBasligi(g, baglam_.ayarlar.Sol[0]));
    izgara_->setSutunGizli(UretimRaporuModeli::Anahtar, g == UretimGruplama::Gun);
    model_->setRapor(rapor_);
    grafik_->setRapor(rapor_);
    not_->setText(QStringLiteral("%1 - %2. ")
                      .arg(bas.toString(QStringLiteral("dd.MM.yyyy")),
                           bit.toString(QStringLiteral("dd.MM.yyyy"))) +
                  rapor_.tamlikNotu());
}

void UretimRaporuEkrani::disaAktar(DosyaTuru tur) {
    static const QStringList filtreler{QStringLiteral("Excel ( XLS Format ) (*.xls)"),
                                       QStringLiteral("HTML ( HTML Format ) (*.html)"),
                                       QStringLiteral("Pdf ( PDF Format ) (*.pdf)")};
    static const QStringList uzantilar{QStringLiteral(".xls"), QStringLiteral(".html"),
                                       QStringLiteral(".pdf")};
    const int i = int(tur);
    const kt::KayitDosyasiIstegi istek{
        QDir(baglam_.programKlasoru).filePath(QStringLiteral("Temp")),
        filtreler[i],
        QStringLiteral("Uretim_") + QDate::currentDate().toString(QStringLiteral("dd_MM_yyyy")),
        uzantilar[i],
        QStringLiteral("Dosya Adi Verilmedi\nKayit Edilemiyor"),
        QString()};
    if (tur != DosyaTuru::Pdf) {
        kt::IzgarayiKaydet(this, dosyaSecici_, istek, *izgara_, dosyaAcici_);
        return;
    }
    const std::optional<QString> dosya = kt::KayitDosyasiAl(this, dosyaSecici_, istek);
    if (!dosya)
        return;
    const UretimRaporuPdf::Bilgi bilgi{QStringLiteral("ÜRETİM RAPORU"), not_->text()};
    const kt::DisaAktarimTablosu tablo =
        kt::IzgaraTablosu(*izgara_->gruplar(), izgara_->gorunenSutunlar());
    kt::DosyayiYaz(
        this, *dosya,
        [&](const QString& ad, QString* hata) {
            return UretimRaporuPdf::yaz(ad, bilgi, *grafik_, tablo, hata);
        },
        dosyaAcici_);
}
