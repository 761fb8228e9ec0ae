#include "sevkdetayekrani.h"

#include "core/config/uygulamabaglami.h"
#include "core/db/kayitdene.h"
#include "core/devices/cupsyazici.h"
#include "core/export/htmlyazici.h"
#include "core/export/xlsxyazici.h"
#include "core/export/xlsyazici.h"
#include "core/reports/mailgonderimi.h"
#include "core/reports/sevkdetayi.h"
#include "core/reports/sevkdetaymodeli.h"
#include "core/reports/sevkdetaypdfyazici.h"
#include "core/reports/sevkrapordeposu.h"
#include "core/reports/smtpgonderici.h"
#include "core/shipment/standartceki.h"
#include "core/shipment/standartcekilistesi.h"
#include "core/station/topbarkodu.h"
#include "core/stock/topiadesi.h"
#include "core/util/bildirim.h"
#include "core/util/hatabildirimi.h"
#include "core/util/tarihbicimi.h"
#include "core/util/yardimkonulari.h"
#include "ui/shipment/desengruppenceresi.h"
#include "ui/shipment/raporyazici.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/saltokunurtablo.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/yardim.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

QLabel* Deger(const char* ad, QWidget* ust) {
    auto* l = new QLabel(ust);
    l->setObjectName(QString::fromLatin1(ad));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QString Tarih(const QString& yyyyAaGg) {
    const QDate d = QDate::fromString(yyyyAaGg, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : yyyyAaGg;
}

bool MailSor(QWidget* ust, const QString& alici) {
    return kt::Sor(ust, QStringLiteral("XLS Olarak Mail At"),
                   QStringLiteral("Dosya hazırlandı.\n%1 adresine şimdi mail "
                                  "olarak gönderilsin mi?")
                       .arg(alici));
}

} // namespace

SevkDetayEkrani::SevkDetayEkrani(UygulamaBaglami& baglam, const SevkRaporSatiri& sevk,
                                 QWidget* parent)
    : QDialog(parent), baglam_(baglam), sevk_(sevk),
      depo_(std::make_unique<SevkRaporDeposu>(*baglam.veritabani)),
      model_(new SevkDetayModeli(this)), izgara_(new QTableView(this)),
      silEylemi_(new QAction(QStringLiteral("Sil ==> "), this)),
      geriAlEylemi_(new QAction(QStringLiteral("Stoğa Geri Al"), this)),
      uyari_(new ZamanliBildirim(this)), dosyaSecici_(kt::KayitDosyasiSor),
      dosyaAcici_(kt::DosyayiAc), mailSorusu_(MailSor),
      raporCikarici_([this](const SayfaliRapor& rapor, bool hemen) {
          RaporYazici::cikar(rapor, hemen, this);
      }),
      desenliAcici_([](QDialog& dialog) { dialog.exec(); }), gonderim_(new MailGonderimi(this)) {
    setObjectName(QStringLiteral("TFormRDetay"));
    setWindowTitle(sevk_.firma + QStringLiteral("    SEVK NO: ") + sevk_.sevkNo +
                   QStringLiteral("    Detaylı Rapor"));
    baglam_.raporSevkNo = sevk_.sevkNo;
    uyari_->setObjectName(QStringLiteral("uyari"));
    connect(gonderim_, &MailGonderimi::bitti, this, &SevkDetayEkrani::mailBitti);
    kur();
    resize(1000, 650);
    QTimer::singleShot(300, this, &SevkDetayEkrani::yukle);
}

SevkDetayEkrani::~SevkDetayEkrani() = default;

const QList<SevkDetaySatiri>& SevkDetayEkrani::toplar() const {
    return model_->kayitlar();
}

void SevkDetayEkrani::kur() {
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(bilgiKutusu());
    kt::SaltOkunurTabloKur(izgara_, QStringLiteral("izgaraToplar"), model_);
    izgara_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    geriAlEylemi_->setObjectName(QStringLiteral("mnuStogaGeriAl"));
    izgara_->addAction(geriAlEylemi_);
    // "Sil" loses the roll altogether: set apart from the return, at the end.
    auto* ayrac = new QAction(this);
    ayrac->setSeparator(true);
    izgara_->addAction(ayrac);
    silEylemi_->setObjectName(QStringLiteral("mnuTopSil"));
    izgara_->addAction(silEylemi_);
    izgara_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(izgara_, &QTableView::pressed, this,
            [this](const QModelIndex& hucre) { satirSecildi(hucre.row()); });
    connect(izgara_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& hucre) { satirSecildi(hucre.row()); });
    connect(silEylemi_, &QAction::triggered, this, &SevkDetayEkrani::topSilTiklandi);
    connect(geriAlEylemi_, &QAction::triggered, this, &SevkDetayEkrani::stogaGeriAlTiklandi);
    duzen->addWidget(izgara_, 1);
    dugmeleriKur();
}

QLayout* SevkDetayEkrani::bilgiKutusu() {
    auto* kutu = new QHBoxLayout;
    auto* sol = new QFormLayout;
    auto* sag = new QFormLayout;
    auto* sevkNo = Deger("lblSevkNo", this);
    auto* musteri = Deger("lblMusteri", this);
    topSayi_ = Deger("lblTopSayi", this);
    metraj_ = Deger("lblMetraj", this);
    kg_ = Deger("lblKg", this);
    kupon_ = Deger("lblKupon", this);
    auto* tarih = Deger("lblTarih", this);
    adres_ = Deger("lblAdres", this);
    adres_->setWordWrap(true);
    sevkNo->setText(sevk_.sevkNo);
    musteri->setText(sevk_.firma);
    topSayi_->setText(QString::number(sevk_.topSayi));
    metraj_->setText(QString::number(sevk_.metraj, 'f', 2));
    kg_->setText(QString::number(sevk_.kg, 'f', 2));
    kupon_->setText(QString::number(sevk_.kupon));
    tarih->setText(Tarih(sevk_.tarih) + QStringLiteral("  ") + sevk_.saat);
    sol->addRow(QStringLiteral("Sevk No :"), sevkNo);
    sol->addRow(QStringLiteral("Müşteri :"), musteri);
    sol->addRow(QStringLiteral("Adres :"), adres_);
    sol->addRow(QStringLiteral("SEVK Tarıhı :"), tarih);
    sag->addRow(QStringLiteral("Top Sayı :"), topSayi_);
    sag->addRow(QStringLiteral("Toplam Metraj :"), metraj_);
    sag->addRow(QStringLiteral("Toplam Ağırlık :"), kg_);
    sag->addRow(QStringLiteral("Kupon Sayısı :"), kupon_);
    kutu->addLayout(sol, 2);
    kutu->addLayout(sag, 1);
    return kutu;
}

void SevkDetayEkrani::dugmeleriKur() {
    QHBoxLayout* satir = kt::DugmeSatiri(
        this,
        {
            {"btnYazdir", QStringLiteral("Yazdır"), QStringLiteral("PRINT"),
             [this] { yazdirTiklandi(); }},
            {"btnDYazdir", QStringLiteral("D-Yazdır"), QStringLiteral("PRINT"),
             [this] { desenliYazdirTiklandi(); }},
            {"btnPdf", QStringLiteral("Pdf"), QStringLiteral("Pdf"), [this] { pdfYaz(); }},
            {"btnExcel", QStringLiteral("Excel"), QStringLiteral("E"),
             [this] { disaAktar(DosyaTuru::Xls); }},
            {"btnHtml", QStringLiteral("Html"), QStringLiteral("H"),
             [this] { disaAktar(DosyaTuru::Html); }},
            {"btnMail", QStringLiteral("XLS Olarak Mail At"), QString(), [this] { mailAt(); }},
        });
    const bool desenli = baglam_.ayarlar.CekiListesi;
    findChild<QPushButton*>(QStringLiteral("btnYazdir"))->setVisible(!desenli);
    findChild<QPushButton*>(QStringLiteral("btnDYazdir"))->setVisible(desenli);
    mailDugmesi_ = findChild<QPushButton*>(QStringLiteral("btnMail"));

    yazicilar_ = new QComboBox(this);
    yazicilar_->setObjectName(QStringLiteral("cmbYazici"));
    yazicilar_->setEditable(true);
    yazicilar_->addItems(QPrinterInfo::availablePrinterNames());
    yazicilar_->setCurrentText(QPrinterInfo::defaultPrinterName());
    satir->addWidget(yazicilar_, 1);
    QHBoxLayout* sag = kt::DugmeSatiri(
        this, {
                  {"btnYaziciAyarla", QStringLiteral("Yazıcı"), QStringLiteral("Printset"),
                   [this] { yaziciyiVarsayilanYap(); }},
                  {"btnYardim", QStringLiteral("Yardım"), QStringLiteral("Help"),
                   [this] { kt::YardimAc(kt::Yardim::SevkRaporu, this); }},
                  {"btnKapat", QStringLiteral("Kapat"), QStringLiteral("K"), [this] { accept(); }},
              });
    satir->addLayout(sag);
    static_cast<QVBoxLayout*>(layout())->addLayout(satir);
}

void SevkDetayEkrani::yukle() {
    QList<SevkMusterisi> musteriler;
    QList<SevkDetaySatiri> toplar;
    const QString no = sevk_.sevkNo;
    const bool virgul = baglam_.ayarlar.Ex_Nokta;
    if (!kt::KayitDene([&] {
            musteriler = depo_->musteriler();
            toplar = depo_->detaylar(no, virgul);
        }))
        return;
    const std::optional<SevkMusterisi> m = SevkDetayi::MusteriEslestir(musteriler, sevk_.firma);
    adres_->setText(m ? m->adres : QStringLiteral("Belirtilmemiş"));
    mail_ = m ? m->mail.trimmed() : QString();
    const SevkDetayi::Toplamlar t = SevkDetayi::ToplamlariHesapla(toplar);
    model_->setKayitlar(std::move(toplar));
    metraj_->setText(t.metraj);
    kupon_->setText(t.kupon);
    topSayi_->setText(t.topSayisi);
    satirSecildi(-1);
}

void SevkDetayEkrani::satirSecildi(int satir) {
    const SevkDetaySatiri* r = model_->kayit(satir);
    seciliSatir_ = satir;
    silEylemi_->setText(QStringLiteral("Sil ==> ") + (r ? r->barkod : QString()));
    silEylemi_->setEnabled(r != nullptr);
    geriAlEylemi_->setEnabled(r != nullptr);
}

void SevkDetayEkrani::topSilTiklandi() {
    const QString barkod = model_->silinecekBarkod(seciliSatir_);
    if (barkod.isEmpty())
        return;
    if (!kt::Sor(this, windowTitle(),
                 u'\'' + barkod + u'\'' +
                     QStringLiteral(" barkodlu top sevkten silinir ve hiçbir kayıtta kalmaz: "
                                    "stoğa geri alınmaz.\nStoğa dönecekse \"Stoğa Geri Al\" "
                                    "seçin.\nTop silinsin mi?")))
        return;
    const QString no = sevk_.sevkNo;
    if (kt::KayitDene([&] { depo_->topSil(no, barkod); }))
        degisiklikSonrasiYukle();
}

// The header's weight and the papers printed from here read sevk_, which the
// list handed over before the change.
void SevkDetayEkrani::degisiklikSonrasiYukle() {
    std::optional<SevkRaporSatiri> satir;
    const QString no = sevk_.sevkNo;
    if (kt::KayitDene([&] { satir = depo_->sevk(no); }) && satir) {
        sevk_ = *satir;
        kg_->setText(QString::number(sevk_.kg, 'f', 2));
    }
    yukle();
}

void SevkDetayEkrani::stogaGeriAlTiklandi() {
    const QString barkod = model_->silinecekBarkod(seciliSatir_);
    if (barkod.isEmpty())
        return;
    if (!kt::Sor(this, windowTitle(),
                 u'\'' + barkod + u'\'' +
                     QStringLiteral(" barkodlu top sevkten çıkıp stoğa geri alınsın mı?\nMüşteriye "
                                    "topun kuponu kadar alacak yazılır.")))
        return;
    const QString no = sevk_.sevkNo;
    const bool tekil = BarkodAyari::ayarlardan(baglam_.ayarlar).tekil;
    std::optional<TopIadeSonucu> sonuc;
    try {
        if (!kt::KayitDene([&] {
                sonuc = TopIadesi(*baglam_.veritabani)
                            .stogaGeriAl(no, barkod, baglam_.kullaniciEtiketi(), tekil);
            }))
            return;
    } catch (const TopIadesi::Ret& ret) {
        QMessageBox::information(this, windowTitle(), ret.metin);
        return;
    }
    const QString alacak =
        sonuc->cariYazildi ? QStringLiteral(", cariye %1 alacak yazıldı")
                                 .arg(QString::number(sonuc->alacak, 'f', 2))
                           : QStringLiteral(", sevkin cari borcu olmadığından alacak yazılmadı");
    kt::Bildirim::goster(QString(), QStringLiteral("%1 stoğa geri alındı%2.").arg(barkod, alacak),
                         Qt::green, 30);
    degisiklikSonrasiYukle();
}

std::optional<QString> SevkDetayEkrani::dosyaAl(const QString& filtre, const QString& onerilen,
                                                const QString& uzanti, const QString& bosMesaj) {
    return kt::KayitDosyasiAl(this, dosyaSecici_,
                              {QDir(baglam_.programKlasoru).filePath(QStringLiteral("Temp")),
                               filtre, onerilen, uzanti, bosMesaj, QString()});
}

void SevkDetayEkrani::pdfYaz() {
    const QString firma = SevkDetayi::DosyaAdiParcasi(sevk_.firma);
    std::optional<QString> dosya =
        dosyaAl(QStringLiteral("Pdf ( PDF Format ) (*.pdf)"),
                firma + u'_' + sevk_.sevkNo + QStringLiteral(".pdf"), QStringLiteral(".pdf"),
                QStringLiteral("Dosya ismi Verilmedi\nKayit Edemiyor"));
    if (!dosya)
        return;
    const SevkDetayPdfYazici::Bilgi bilgi{sevk_.firma,
                                          topSayi_->text(),
                                          kupon_->text(),
                                          sevk_.sevkNo,
                                          metraj_->text(),
                                          QString::number(sevk_.kg, 'f', 2),
                                          QDateTime::currentDateTime(),
                                          baglam_.ayarlar.Ex_Nokta};
    kt::DosyayiYaz(
        this, *dosya,
        [&](const QString& ad, QString* hata) {
            SevkDetayPdfYazici yazici;
            const bool yazildi = yazici.yaz(ad, bilgi, model_->kayitlar());
            *hata = yazici.hata();
            return yazildi;
        },
        dosyaAcici_);
}

void SevkDetayEkrani::disaAktar(DosyaTuru tur) {
    const bool xls = tur == DosyaTuru::Xls;
    const std::optional<QString> dosya =
        dosyaAl(xls ? QStringLiteral("Excel ( XLS Format ) (*.xls)")
                    : QStringLiteral("Web Format ( html Format ) (*.html)"),
                SevkDetayi::DosyaAdiParcasi(sevk_.firma) + QStringLiteral("_Sevk_") + sevk_.sevkNo,
                xls ? QStringLiteral(".xls") : QStringLiteral(".html"),
                QStringLiteral("Dosya Adi Verilmedi\nKayit Edilemiyor"));
    if (!dosya)
        return;
    const QList<SevkDetaySatiri>& toplar = model_->kayitlar();
    const bool duzgun = baglam_.ayarlar.ExcelDuzgun;
    std::unique_ptr<kt::DisaAktarici> yazici;
    if (!xls)
        yazici = std::make_unique<kt::HtmlYazici>(windowTitle());
    else if (dosya->endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        yazici = std::make_unique<kt::XlsxYazici>();
    else if (duzgun)
        yazici = std::make_unique<kt::XlsYazici>();
    else
        yazici = std::make_unique<kt::XlsYazici>(QStringLiteral("False"));
    const kt::DisaAktarimTablosu tablo =
        xls && !duzgun ? SevkDetayi::TopIzgarasi(toplar)
                       : SevkDetayi::DisaAktarimListesi(toplar, baglam_.ayarlar.Ex_Kg);
    kt::TabloyuYaz(this, *yazici, tablo, *dosya, dosyaAcici_);
}

void SevkDetayEkrani::mailAt() {
    if (gonderim_->suruyor())
        return;
    const QString sorun = SevkDetayi::MailAdresiSorunu(mail_);
    if (!sorun.isEmpty()) {
        kt::Bildirim::goster(QStringLiteral("MAIL ADRESI HATALI"), sorun, Qt::red, 20);
        return;
    }
    QString hata;
    const std::optional<QString> gecici =
        SevkDetayi::MailDosyasiHazirla(model_->kayitlar(), baglam_.ayarlar.Ex_Kg,
                                       baglam_.programKlasoru, sevk_.firma, sevk_.sevkNo, hata);
    if (!gecici) {
        kt::HataBildir(QStringLiteral("DOSYA YAZILAMADI"), hata, hata);
        return;
    }
    baglam_.ayarlar.MailDosya = *gecici;
    baglam_.mailAlici = mail_;
    // Without a mail server the prepared file is all this screen does.
    if (!SmtpGonderici::SunucuAdresi(baglam_.ayarlar.MailHost).isEmpty() &&
        mailSorusu_(this, mail_))
        maliGonder(*gecici);
}

// The transfer runs off the window's thread and the window goes on; the
// button stays disabled until it ends, so one press sends one message.
void SevkDetayEkrani::maliGonder(const QString& ekDosya) {
    if (!gonderim_->baslat(
            SevkDetayi::SevkMaili(baglam_.ayarlar, sevk_.firma, sevk_.sevkNo, mail_, ekDosya)))
        return;
    mailDugmesi_->setEnabled(false);
    bekleyenBaslik_ = windowTitle();
    setWindowTitle(QStringLiteral("LÜTFEN BEKLEYINIZ ...          MAIL GÖNDERİLİYOR"));
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void SevkDetayEkrani::mailBitti(bool gitti, const QString& hata, const QString& ayrinti) {
    QApplication::restoreOverrideCursor();
    setWindowTitle(bekleyenBaslik_);
    mailDugmesi_->setEnabled(true);
    emit mailGonderildi(gitti);
    if (!gitti) {
        kt::HataBildir(QStringLiteral("MAIL GÖNDERİLEMEDİ"), hata + QStringLiteral(" ") + ayrinti,
                       hata);
        return;
    }
    kt::Bildirim::goster(QStringLiteral("MAIL"), QStringLiteral("MAIL GÖNDERİLDİ: ") + mail_,
                         Qt::green, 20);
}

void SevkDetayEkrani::yaziciyiVarsayilanYap() {
    CupsYazici::varsayilanSec(yazicilar_->currentText());
}

void SevkDetayEkrani::yazdirTiklandi() {
    if (sevk_.firma.trimmed().isEmpty())
        return;
    // A label printer cannot take a packing list.
    if (SevkDetayi::EtiketYazicisiMi(yazicilar_->currentText(), baglam_.ayarlar.EtiketYazicisi)) {
        uyari_->setBaslik(QStringLiteral("Yanlış Yazıcı Seçilmiş"));
        uyari_->setMesaj(QStringLiteral("Lütfen Doğru Yazıcıyı Seçiniz!"));
        uyari_->setTur(ZamanliBildirim::MesajTuru::Uyari);
        uyari_->goster();
        if (QLineEdit* kutu = yazicilar_->lineEdit())
            kutu->selectAll();
        yazicilar_->setFocus();
        return;
    }
    cekiListesiBas();
}

// The pattern-grouped list reads the rolls as this grid shows them.
void SevkDetayEkrani::desenliYazdirTiklandi() {
    QList<DesenTopu> toplar;
    for (const SevkDetaySatiri& r : model_->kayitlar())
        toplar.append({QString::number(r.metraj, 'f', 2), int(std::lround(r.kupon.toDouble())),
                       r.desen, r.varyant, r.barkod});
    DesenGrupPenceresi dialog(DesenGruplari::Kaynak::Detay, toplar,
                              {sevk_.firma, sevk_.sevkNo, topSayi_->text(), metraj_->text(),
                               kupon_->text(), baglam_.ayarlar.Sol[1]},
                              this);
    desenliAcici_(dialog);
}

void SevkDetayEkrani::cekiListesiBas() {
    QList<CekiTopu> toplar;
    for (const SevkDetaySatiri& r : model_->kayitlar())
        toplar.append({QString::number(r.metraj, 'f', 2), r.kupon, r.desen, r.varyant,
                       QString::number(r.kg, 'f', 2)});
    StandartCekiListesi rapor;
    if (!StandartCeki::doldur(toplar, rapor)) {
        kt::Bildirim::goster(QString(), QStringLiteral(" 440 Top dan FAZLA Top Yazdirilamaz."),
                             Qt::red, 10);
        return;
    }
    StandartCeki::basligiDoldur({.sevkNo = sevk_.sevkNo,
                                 .musteri = sevk_.firma,
                                 .adres = adres_->text(),
                                 .metre = metraj_->text(),
                                 .kg = sevk_.kg,
                                 .kupon = kupon_->text(),
                                 .topSayisi = topSayi_->text(),
                                 .gonderen = baglam_.ayarlar.SevkBaslik,
                                 .zaman = QDateTime::currentDateTime()},
                                rapor);
    raporCikarici_(rapor, baglam_.ayarlar.RaporYazdir);
}
