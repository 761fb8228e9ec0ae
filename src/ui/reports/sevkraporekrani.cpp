#include "sevkraporekrani.h"

#include "core/config/uygulamabaglami.h"
#include "core/db/kayitdene.h"
#include "core/grid/izgarafiltresi.h"
#include "core/grid/izgaragruplari.h"
#include "core/reports/sevkrapordeposu.h"
#include "core/reports/sevkrapormodeli.h"
#include "core/util/bildirim.h"
#include "core/util/yardimkonulari.h"
#include "sevkdetayekrani.h"
#include "ui/export/kayitdosyasi.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/veriizgarasi.h"
#include "ui/widgets/yardim.h"

#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QDateEdit* TarihKutusu(const char* ad, const QDate& tarih, QWidget* ust) {
    auto* kutu = new QDateEdit(tarih, ust);
    kutu->setObjectName(QString::fromLatin1(ad));
    kutu->setCalendarPopup(true);
    kutu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return kutu;
}

} // namespace

SevkRaporEkrani::SevkRaporEkrani(UygulamaBaglami& baglam, QWidget* parent)
    : QDialog(parent), baglam_(baglam),
      depo_(std::make_unique<SevkRaporDeposu>(*baglam.veritabani)),
      model_(new SevkRaporModeli(this)), izgara_(new VeriIzgarasi(this)),
      dosyaSecici_(kt::KayitDosyasiSor), dosyaAcici_(kt::DosyayiAc) {
    setObjectName(QStringLiteral("TFormRapor"));
    setWindowTitle(QStringLiteral("Sevkiyat Raporu"));
    detayAcici_ = [this](const SevkRaporSatiri& sevk) {
        SevkDetayEkrani detay(baglam_, sevk, this);
        detay.exec();
    };
    kur();
    dugmeleriKur();
    resize(1100, 650);
    QTimer::singleShot(200, this, &SevkRaporEkrani::bugun);
}

SevkRaporEkrani::~SevkRaporEkrani() = default;

void SevkRaporEkrani::kur() {
    auto* duzen = new QVBoxLayout(this);
    auto* baslik = new QLabel(QStringLiteral("SEVK RAPORU"), this);
    baslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont f = baslik->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    baslik->setFont(f);
    duzen->addWidget(baslik);

    auto* tarihler = new QHBoxLayout;
    baslangic_ = TarihKutusu("dtBaslangic", QDate::currentDate().addDays(-1), this);
    bitis_ = TarihKutusu("dtBitis", QDate::currentDate(), this);
    tarihler->addWidget(new QLabel(QStringLiteral("Başlangıç Tarihi :"), this));
    tarihler->addWidget(baslangic_);
    tarihler->addWidget(new QLabel(QStringLiteral("Bitiş Tarihi :"), this));
    tarihler->addWidget(bitis_);
    tarihler->addStretch(1);
    duzen->addLayout(tarihler);

    izgara_->setObjectName(QStringLiteral("izgaraSevk"));
    izgara_->setModel(model_);
    using T = kt::OzetTanimi::Tur;
    izgara_->setOzetler({
        {SevkRaporModeli::Firma, T::Sayi, QStringLiteral("#0 Kayıt")},
        {SevkRaporModeli::SevkNo, T::Metin, QStringLiteral("TOPLAM :")},
        {SevkRaporModeli::TopSayi, T::Metin, QStringLiteral("Kupon Sayı :")},
        {SevkRaporModeli::Kupon, T::Toplam, QStringLiteral("#0")},
        {SevkRaporModeli::Metraj, T::Toplam, QStringLiteral("#.## Mt.")},
        {SevkRaporModeli::Kg, T::Toplam, QStringLiteral("#.## Kg.")},
        {SevkRaporModeli::Saat, T::Metin, QStringLiteral("Top Sayısı:")},
        {SevkRaporModeli::Kim, T::Toplam, QStringLiteral("# Adet"), SevkRaporModeli::TopSayi},
    });
    connect(izgara_, &VeriIzgarasi::gecerliSatirDegisti, this,
            &SevkRaporEkrani::gecerliSatirDegisti);
    connect(izgara_, &VeriIzgarasi::satirCiftTiklandi, this, [this](int) { detayAc(); });
    duzen->addWidget(izgara_, 1);
}

void SevkRaporEkrani::dugmeleriKur() {
    QHBoxLayout* satir = kt::DugmeSatiri(
        this,
        {
            {"btnBugun", QStringLiteral("BUGÜN"), QStringLiteral("Bul"), [this] { bugun(); }},
            {"btnTarihAraligi", QStringLiteral("TARİH ARALIĞI"), QStringLiteral("Bul"),
             [this] { tarihAraligi(); }},
            {"btnTumListe", QStringLiteral("TÜM LİSTE"), QStringLiteral("bul"),
             [this] { tumListe(); }},
            {"btnTumListe2", QStringLiteral("TÜM LİSTE 2"), QStringLiteral("bul"),
             [this] { tumListe2(); }},
            {"btnDetay", QStringLiteral("Detay => "), QStringLiteral("detay"),
             [this] { detayAc(); }},
            {"btnSil", QStringLiteral("Sil"), QStringLiteral("SIL"), [this] { silTiklandi(); }},
            {"btnExcel", QStringLiteral("Excel"), QStringLiteral("E"),
             [this] { disaAktar(DosyaTuru::Xls); }},
            {"btnHtml", QStringLiteral("Html"), QStringLiteral("H"),
             [this] { disaAktar(DosyaTuru::Html); }},
            {"btnYardim", QStringLiteral("Yardım"), QStringLiteral("Help"),
             [this] { kt::YardimAc(kt::Yardim::SevkRaporu, this); }},
            {"btnKapat", QStringLiteral("Kapat"), QStringLiteral("K"), [this] { accept(); }},
        });
    static_cast<QVBoxLayout*>(layout())->addLayout(satir);
    tumListe2_ = findChild<QPushButton*>(QStringLiteral("btnTumListe2"));
    detay_ = findChild<QPushButton*>(QStringLiteral("btnDetay"));
    tumListe2_->hide();
    detay_->hide();
}

void SevkRaporEkrani::listele(const std::function<QList<SevkRaporSatiri>()>& oku) {
    QList<SevkRaporSatiri> satirlar;
    if (!kt::KayitDene([&] { satirlar = oku(); }))
        return;
    model_->setKayitlar(std::move(satirlar));
    // The newest (first) row is the current one, as after any list action.
    izgara_->setGecerliSatir(model_->kayitlar().isEmpty() ? -1 : 0);
    gecerliSatirDegisti(izgara_->gecerliSatir());
    izgara_->setFocus();
}

void SevkRaporEkrani::filtreVeGruplariKaldir() {
    for (int sutun : izgara_->gruplar()->grupSutunlari())
        izgara_->grubuKaldir(sutun);
    izgara_->filtre()->filtreleriTemizle();
    for (int sutun = 0; sutun < model_->columnCount(); ++sutun)
        izgara_->setFiltreMetni(sutun, QString());
}

void SevkRaporEkrani::bugun() {
    listele([this] { return depo_->gunun(QDate::currentDate()); });
}

void SevkRaporEkrani::tarihAraligi() {
    filtreVeGruplariKaldir();
    const QDate bas = baslangic_->date();
    const QDate son = bitis_->date();
    listele([&] { return depo_->aralik(bas, son); });
}

void SevkRaporEkrani::tumListe() {
    filtreVeGruplariKaldir();
    listele([this] { return depo_->sonlar(); });
    const QList<SevkRaporSatiri>& l = model_->kayitlar();
    enEskiId_ = l.size() == SevkRaporDeposu::ListeSiniri ? l.last().id : 0;
    tumListe2_->setVisible(enEskiId_ != 0);
}

// The next older shipments; offered again while a full page came back.
void SevkRaporEkrani::tumListe2() {
    if (enEskiId_ == 0)
        return;
    filtreVeGruplariKaldir();
    const qint64 id = enEskiId_;
    listele([&] { return depo_->dahaEskiler(id); });
    const QList<SevkRaporSatiri>& l = model_->kayitlar();
    enEskiId_ = l.size() == SevkRaporDeposu::ListeSiniri ? l.last().id : 0;
    tumListe2_->setVisible(enEskiId_ != 0);
}

void SevkRaporEkrani::gecerliSatirDegisti(int satir) {
    const SevkRaporSatiri* r = model_->kayit(satir);
    secili_ = r ? *r : SevkRaporSatiri{};
    const QString no = secili_.sevkNo.trimmed();
    detay_->setVisible(!no.isEmpty());
    detay_->setText(QStringLiteral("Detay => ") + no);
}

void SevkRaporEkrani::detayAc() {
    if (secili_.sevkNo.trimmed().isEmpty())
        return;
    detayAcici_(secili_);
    satiriYenile(secili_.sevkNo);
    izgara_->setFocus();
}

// The detail screen may have taken rolls out of the shipment: its row shows
// what the database now holds.
void SevkRaporEkrani::satiriYenile(const QString& sevkNo) {
    std::optional<SevkRaporSatiri> yeni;
    if (!kt::KayitDene([&] { yeni = depo_->sevk(sevkNo); }) || !yeni)
        return;
    const QList<SevkRaporSatiri>& l = model_->kayitlar();
    for (int i = 0; i < l.size(); ++i) {
        if (l[i].id == yeni->id) {
            model_->setKayit(i, *yeni);
            if (secili_.id == yeni->id)
                secili_ = *yeni;
        }
    }
}

void SevkRaporEkrani::silTiklandi() {
    const QString no = secili_.sevkNo.trimmed();
    if (no.isEmpty()) {
        kt::Bildirim::goster(QString(), QStringLiteral("Seçili Sevk YOK"), Qt::yellow, 10);
        return;
    }
    if (!kt::SilinsinMi(this, QStringLiteral("DIKKAT...! Sevk No = ") + no))
        return;
    if (kt::KayitDene([&] { depo_->sevkSil(no); }))
        bugun();
}

void SevkRaporEkrani::disaAktar(DosyaTuru tur) {
    const bool xls = tur == DosyaTuru::Xls;
    kt::IzgarayiKaydet(
        this, dosyaSecici_,
        {QDir(baglam_.programKlasoru).filePath(QStringLiteral("Temp")),
         xls ? QStringLiteral("Excel ( XLS Format ) (*.xls)")
             : QStringLiteral("HTML ( HTML Format ) (*.html)"),
         QStringLiteral("Sevk_") + QDate::currentDate().toString(QStringLiteral("dd_MM_yyyy")),
         xls ? QStringLiteral(".xls") : QStringLiteral(".html"),
         QStringLiteral("Dosya Adi Verilmedi\nKayit Edilemiyor"), QString()},
        *izgara_, dosyaAcici_);
}
