#include "sevkiyatekrani.h"

#include "core/config/uygulamabaglami.h"
#include "core/db/kayitdene.h"
#include "core/devices/cupsyazici.h"
#include "core/devices/istasyonportlari.h"
#include "core/devices/seriport.h"
#include "core/export/veripaketihatasi.h"
#include "core/shipment/barkodgirisi.h"
#include "core/shipment/genellistemodeli.h"
#include "core/shipment/kuponkurali.h"
#include "core/shipment/sevkdeposu.h"
#include "core/shipment/sevkkaydi.h"
#include "core/shipment/sevksayaclari.h"
#include "core/shipment/standartceki.h"
#include "core/shipment/standartcekilistesi.h"
#include "core/shipment/topekleyici.h"
#include "core/util/bildirim.h"
#include "core/util/hatabildirimi.h"
#include "core/util/tarihbicimi.h"
#include "core/util/yardimkonulari.h"
#include "desengruppenceresi.h"
#include "girispaneli.h"
#include "raporyazici.h"
#include "ui/export/kayitdosyasi.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/sescal.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/veriizgarasi.h"
#include "ui/widgets/yardim.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString MusteriSecilmediBasligi = QStringLiteral("Müsteri Seçimi Yapilmamis");
const QString MusteriSecilmediMetni = QStringLiteral(" Müsteri Seçin\rSonra Sevkiyat Yapin ..");
const QString CiktiIcinMusteriMetni = QStringLiteral(" Müsteri Seçin\rSonra Cikti Aliniz ..");
const QString KirmiziStil = QStringLiteral("background-color: #ff6060;");

QLabel* Etiket(const QString& metin, const QString& ad, QWidget* ust) {
    auto* e = new QLabel(metin, ust);
    e->setObjectName(ad);
    return e;
}

QPushButton* Dugme(const QString& metin, const QString& ad, QWidget* ust) {
    auto* d = new QPushButton(metin, ust);
    d->setObjectName(ad);
    return d;
}

// The busy cursor while a look-up or the save runs.
class MesgulImleci {
public:
    MesgulImleci() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~MesgulImleci() { QApplication::restoreOverrideCursor(); }
    MesgulImleci(const MesgulImleci&) = delete;
    MesgulImleci& operator=(const MesgulImleci&) = delete;
};

} // namespace

SevkiyatEkrani::SevkiyatEkrani(UygulamaBaglami& baglam, QWidget* parent)
    : QDialog(parent), baglam_(baglam), depo_(std::make_unique<SevkDeposu>(*baglam.veritabani)),
      vos_(new ZamanliBildirim(this)),
      raporCikarici_([this](const SayfaliRapor& rapor, bool hemen) {
          RaporYazici::cikar(rapor, hemen, this);
      }),
      dosyaSecici_(kt::KayitDosyasiSor), dosyaAcici_(kt::DosyayiAc) {
    setObjectName(QStringLiteral("FormSevk"));
    setWindowTitle(QStringLiteral("Sevkiyat"));
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(musteriKutusu());
    duzen->addWidget(barkodKutusu());
    sayfalariKur();
    duzen->addWidget(sayfalar_, 1);
    duzen->addWidget(dugmeKutusu());
    durumCubuguKur();
    acilis();
}

SevkiyatEkrani::~SevkiyatEkrani() = default;

QWidget* SevkiyatEkrani::musteriKutusu() {
    auto* kutu = new QGroupBox(QStringLiteral("MÜSTERI SEÇIMI"), this);
    kutu->setObjectName(QStringLiteral("grpMusteri"));
    auto* d = new QHBoxLayout(kutu);
    musteri_ = new QComboBox(kutu);
    musteri_->setObjectName(QStringLiteral("ComboBox_Mus"));
    musteri_->setEditable(true);
    musteri_->setInsertPolicy(QComboBox::NoInsert);
    adres_ = new QLineEdit(kutu);
    adres_->setObjectName(QStringLiteral("Edit_Adres"));
    adres_->setMaxLength(125);
    adres_->setToolTip(QStringLiteral("Max 125"));
    mail_ = Etiket({}, QStringLiteral("lblMail"), kutu);
    birimFiyat_ = Etiket({}, QStringLiteral("lblBirimFiyat"), kutu);
    birimFiyat_->hide();
    kontrol_ =
        Dugme(QStringLiteral("Müşteri Kontrol YOK"), QStringLiteral("btnMusteriKontrol"), kutu);
    kontrol_->setCheckable(true);
    kontrol_->hide();
    // These boxes have no row label of their own; they are named after what
    // they hold so that screen readers and automation find them.
    musteri_->setAccessibleName(QStringLiteral("Müşteri"));
    adres_->setAccessibleName(QStringLiteral("Sevk Adresi"));
    d->addWidget(musteri_, 2);
    d->addWidget(adres_, 2);
    d->addWidget(new QLabel(QStringLiteral("Mail Adresi :"), kutu));
    d->addWidget(mail_, 1);
    d->addWidget(kontrol_);
    musteriBasligi_ = nullptr;
    connect(musteri_, &QComboBox::currentTextChanged, this, &SevkiyatEkrani::ComboBox_MusChange);
    connect(kontrol_, &QPushButton::toggled, this, [this](bool acik) {
        kontrol_->setText(acik ? QStringLiteral("Müşteri Kontrol VAR")
                               : QStringLiteral("Müşteri Kontrol YOK"));
    });
    return kutu;
}

QWidget* SevkiyatEkrani::barkodKutusu() {
    auto* kutu = new QWidget(this);
    // Entry and totals in two rows, the coupon bounds stacked beside them: in one
    // row the reader's headings and a long shipment's totals pass the screen's width.
    auto* yanyana = new QHBoxLayout(kutu);
    yanyana->setContentsMargins(0, 0, 0, 0);
    auto* satirlar = new QVBoxLayout;
    auto* sinirlar = new QVBoxLayout;
    yanyana->addLayout(satirlar, 1);
    yanyana->addLayout(sinirlar);
    auto* d = new QHBoxLayout;
    auto* t = new QHBoxLayout;
    satirlar->addLayout(d);
    satirlar->addLayout(t);
    barkod_ = new QLineEdit(kutu);
    barkod_->setObjectName(QStringLiteral("Edit_Barkod"));
    barkod_->setMaxLength(BarkodGirisi::EnCokKarakter);
    barkod_->installEventFilter(this);
    barkod_->setAccessibleName(QStringLiteral("Barkod"));
    kilit_ = Dugme(QStringLiteral("Barkod"), QStringLiteral("Button_Bat"), kutu);
    kilit_->setCheckable(true);
    kilit_->setToolTip(QStringLiteral("Kayıt Silme "));
    kilit_->setWhatsThis(
        QStringLiteral("BARKOD OKUCUDAN VERI AKIŞINI DURDURMAK veya TEKRAR AKIŞI SURSURMEK"));
    kilit_->hide();
    sonOkunanEtiketi_ =
        Etiket(QStringLiteral("Son Okunan Barkod :"), QStringLiteral("lblSonOkunanBaslik"), kutu);
    sonOkunan_ = Etiket({}, QStringLiteral("lblSonOkunan"), kutu);
    topSayisiEtiketi_ =
        Etiket(QStringLiteral("Top Sayısı :"), QStringLiteral("lblTopSayisiBaslik"), kutu);
    topSayisi_ = Etiket({}, QStringLiteral("lblTopSayisi"), kutu);
    metraj_ = Etiket({}, QStringLiteral("lblMetraj"), kutu);
    kupon_ = Etiket({}, QStringLiteral("lblKupon"), kutu);
    kg_ = Etiket({}, QStringLiteral("lblKg"), kutu);
    sonOkunanEtiketi_->hide();
    topSayisiEtiketi_->hide();
    d->addWidget(barkod_, 1);
    d->addWidget(kilit_);
    d->addWidget(sonOkunanEtiketi_);
    d->addWidget(sonOkunan_);
    d->addWidget(topSayisiEtiketi_);
    d->addWidget(topSayisi_);
    t->addWidget(new QLabel(QStringLiteral("Toplam Metraj :"), kutu));
    t->addWidget(metraj_);
    t->addWidget(new QLabel(QStringLiteral("Toplam Kupon :"), kutu));
    t->addWidget(kupon_);
    t->addWidget(new QLabel(QStringLiteral("Toplam Ağırlık :"), kutu));
    t->addWidget(kg_);
    t->addStretch(1);
    const std::array<int, 4>& k = baglam_.ayarlar.Kopun;
    for (const QString& e : {KuponEtiketi::kupon1(k[0], k[1]), KuponEtiketi::kupon2(k[1], k[2]),
                             KuponEtiketi::kupon3(k[2], k[3])})
        sinirlar->addWidget(new QLabel(e, kutu));
    connect(barkod_, &QLineEdit::textChanged, this, [this](const QString& metin) {
        if (BarkodGirisi::kendiligindenEkle(metin, baglam_.ayarlar.BarkodTekil))
            topuEkle();
    });
    connect(barkod_, &QLineEdit::returnPressed, this, &SevkiyatEkrani::topuEkle);
    connect(kilit_, &QPushButton::toggled, this, &SevkiyatEkrani::Button_BatClick);
    return kutu;
}

void SevkiyatEkrani::sayfalariKur() {
    sayfalar_ = new QTabWidget(this);
    sayfalar_->setObjectName(QStringLiteral("PageControl1"));
    const QStringList basliklar{
        QStringLiteral("  1. Giriş Panelı "), QStringLiteral("  2. Giriş Panelı "),
        QStringLiteral(" 3. Giriş Panelı "), QStringLiteral("  4. Giriş Panelı "),
        QStringLiteral("  5. Giriş Panelı ")};
    for (int s = 0; s < basliklar.size(); ++s) {
        auto* sayfa = new QWidget(sayfalar_);
        auto* d = new QHBoxLayout(sayfa);
        for (int i = 0; i < 2; ++i) {
            const int no = 2 * s + i + 1;
            auto* p = new GirisPaneli(no, sayfa);
            listeler_[size_t(no - 1)] = p;
            p->setVisible(no == 1);
            d->addWidget(p, 1);
            connect(p, &GirisPaneli::dahilTiklandi, this,
                    [this, no](int nm, bool dahil) { dahilDegisti(nm, dahil, no); });
        }
        sayfalar_->addTab(sayfa, basliklar[s]);
    }
    auto* genel = new QWidget(sayfalar_);
    auto* d = new QVBoxLayout(genel);
    genelModel_ = new GenelListeModeli(this);
    genelIzgara_ = new VeriIzgarasi(genel);
    genelIzgara_->setObjectName(QStringLiteral("cxGrid1"));
    genelIzgara_->setModel(genelModel_);
    genelIzgara_->setOzetler(
        {{GenelListeModeli::Kupon, kt::OzetTanimi::Tur::Toplam, QStringLiteral("Toplam # Kupon")},
         {GenelListeModeli::SiraNo, kt::OzetTanimi::Tur::Sayi, QStringLiteral("Toplam # Adet")},
         {GenelListeModeli::Kg, kt::OzetTanimi::Tur::Toplam, QStringLiteral("#.## Kg.")}});
    auto* aktarma = new QHBoxLayout;
    auto* excel = Dugme(QStringLiteral("&Excel"), QStringLiteral("btnExcel"), genel);
    auto* html = Dugme(QStringLiteral("&Html"), QStringLiteral("btnHtml"), genel);
    kt::DugmeIpucu(excel->icon(), excel, QStringLiteral("E"), false);
    kt::DugmeIpucu(html->icon(), html, QStringLiteral("H"), false);
    aktarma->addStretch(1);
    aktarma->addWidget(excel);
    aktarma->addWidget(html);
    connect(excel, &QPushButton::clicked, this, &SevkiyatEkrani::genelListeyiXlsYaz);
    connect(html, &QPushButton::clicked, this, &SevkiyatEkrani::genelListeyiHtmlYaz);
    d->addLayout(aktarma);
    d->addWidget(genelIzgara_);
    sayfalar_->addTab(genel, QStringLiteral("Genel List"));
    girisBasligi_ = Etiket({}, QStringLiteral("lblGirisBasligi"), this);
    sayfalar_->setCornerWidget(girisBasligi_, Qt::TopRightCorner);
}

QWidget* SevkiyatEkrani::dugmeKutusu() {
    auto* kutu = new QWidget(this);
    auto* d = new QHBoxLayout(kutu);
    listele_ = Dugme(QStringLiteral("&Listele"), QStringLiteral("btnListele"), kutu);
    kayit_ = Dugme(QStringLiteral("&Kayıt"), QStringLiteral("btnKayit"), kutu);
    auto* yardim = Dugme(QStringLiteral("&Yardım"), QStringLiteral("btnYardim"), kutu);
    auto* kapat = Dugme(QStringLiteral("&Kapat"), QStringLiteral("btnKapat"), kutu);
    yazicilar_ = new QComboBox(kutu);
    yazicilar_->setObjectName(QStringLiteral("cmbYazici"));
    auto* yaziciAyarla = Dugme(QStringLiteral("Yazıcı"), QStringLiteral("ButtonPrintSet"), kutu);
    yazdir_ = Dugme(QStringLiteral("&Yazdır"), QStringLiteral("btnYazdir"), kutu);
    dYazdir_ = Dugme(QStringLiteral("&D-Yazdır"), QStringLiteral("btnDYazdir"), kutu);
    listele_->hide();
    kayit_->hide();
    yazdir_->hide();
    dYazdir_->hide();
    d->addWidget(listele_);
    d->addWidget(kayit_);
    d->addWidget(yazdir_);
    d->addWidget(dYazdir_);
    d->addStretch(1);
    d->addWidget(new QLabel(QStringLiteral("Yazıcı :"), kutu));
    d->addWidget(yazicilar_, 1);
    d->addWidget(yaziciAyarla);
    d->addWidget(yardim);
    d->addWidget(kapat);
    kt::DugmeIpucu(kapat->icon(), kapat, QStringLiteral("K"), false);
    kt::DugmeIpucu(kayit_->icon(), kayit_, QStringLiteral("S"), false);
    kt::DugmeIpucu(yaziciAyarla->icon(), yaziciAyarla, QStringLiteral("Printset"), false);
    kt::DugmeIpucu(yazdir_->icon(), yazdir_, QStringLiteral("PRINT"), false);
    kt::DugmeIpucu(dYazdir_->icon(), dYazdir_, QStringLiteral("PRINT"), false);
    connect(yazdir_, &QPushButton::clicked, this, &SevkiyatEkrani::standartCekiyiYazdir);
    connect(dYazdir_, &QPushButton::clicked, this, &SevkiyatEkrani::desenliCekiyiAc);
    yazicilar_->addItems(QPrinterInfo::availablePrinterNames());
    yazicilar_->setCurrentText(QPrinterInfo::defaultPrinterName());
    connect(listele_, &QPushButton::clicked, this, &SevkiyatEkrani::genelListeyiYazdir);
    connect(kayit_, &QPushButton::clicked, this, &SevkiyatEkrani::kaydet);
    connect(yardim, &QPushButton::clicked, this, [this] {
        kt::SesCal(QStringLiteral("Clk"));
        kt::YardimAc(kt::Yardim::Sevkiyat, this);
    });
    connect(kapat, &QPushButton::clicked, this, [this] {
        kt::SesCal(QStringLiteral("Final"));
        close();
    });
    connect(yaziciAyarla, &QPushButton::clicked, this,
            [this] { CupsYazici::varsayilanSec(yazicilar_->currentText()); });
    return kutu;
}

void SevkiyatEkrani::durumCubuguKur() {
    auto* cubuk = new QStatusBar(this);
    cubuk->setObjectName(QStringLiteral("StatusBar1"));
    for (size_t i = 0; i < paneller_.size(); ++i) {
        paneller_[i] = Etiket({}, QStringLiteral("lblDurum%1").arg(i), cubuk);
        cubuk->addWidget(paneller_[i]);
    }
    const std::array<std::pair<int, QString>, 7> sabit{{{0, QStringLiteral("?")},
                                                        {1, QStringLiteral("Barkod :")},
                                                        {3, QStringLiteral("HIZ :")},
                                                        {5, QStringLiteral("Son Sevk No :")},
                                                        {7, QStringLiteral("Günlük Sevk :")},
                                                        {9, QStringLiteral("Yazdirma Tipi :")},
                                                        {11, QStringLiteral("Opr:")}}};
    for (const auto& [panel, metin] : sabit)
        durum(panel, metin);
    paneller_[13]->setAlignment(Qt::AlignRight);
    layout()->addWidget(cubuk);
}

void SevkiyatEkrani::durum(int panel, const QString& metin, const QColor& renk) {
    QLabel* p = paneller_[size_t(panel)];
    p->setText(metin);
    p->setStyleSheet(renk.isValid() ? QStringLiteral("color: %1;").arg(renk.name()) : QString());
}

void SevkiyatEkrani::acilis() {
    PortBak();
    kt::KayitDene([this] { baglam_.siradakiSevkNo = depo_->acilisSevkNo(baglam_.siradakiSevkNo); });
    sevkNoGoster();
    durum(10, baglam_.ayarlar.CekiListesi ? QStringLiteral("Desene Bağli")
                                          : QStringLiteral("Standart"));
    oturum_.setGunlukSayi(SevkSayaclari::gunlukSayi(baglam_, QDate::currentDate()));
    durum(8, QString::number(oturum_.gunlukSayi()));
    durum(12, baglam_.kullaniciAdi);
    durum(13, baglam_.programAdi + QStringLiteral(" ") + baglam_.dosyaSurumu);
    sayfalar_->setCurrentIndex(0);
    musteriZamani_.setSingleShot(true);
    musteriZamani_.setInterval(1000);
    connect(&musteriZamani_, &QTimer::timeout, this, &SevkiyatEkrani::musterileriYukle);
    musteriZamani_.start();
}

void SevkiyatEkrani::sevkNoGoster() {
    const QString no = QString::number(baglam_.siradakiSevkNo);
    girisBasligi_->setText(QStringLiteral(" Sevk No : ") + no);
    durum(6, no);
}

void SevkiyatEkrani::PortBak() {
    const BarkodGirisi::OkuyucuPortu okuyucu = BarkodGirisi::okuyucuPortu(baglam_.ayarlar);
    durum(4, QString::number(okuyucu.hiz));
    kilit_->hide();
    odak_.stop();
    if (okuyucu.klavye) {
        kilit_->show();
        kilit_->setChecked(true);
        odak_.setInterval(OdakSuresiMs);
        connect(&odak_, &QTimer::timeout, barkod_, qOverload<>(&QWidget::setFocus),
                Qt::UniqueConnection);
        odak_.start();
        durum(2, okuyucu.ad, IstasyonPortlari::Mavi);
        return;
    }
    port_ = new SeriPort(this);
    port_->setCihaz(okuyucu.cihaz);
    port_->setBaud(okuyucu.hiz);
    connect(port_, &SeriPort::veriGeldi, this, &SevkiyatEkrani::CommPortBarkodReceiveData);
    if (port_->ac()) {
        durum(2, okuyucu.ad, IstasyonPortlari::Yesil);
    } else {
        durum(2, okuyucu.ad);
        paneller_[2]->setStyleSheet(QStringLiteral("background-color: red;"));
    }
}

void SevkiyatEkrani::musterileriYukle() {
    kt::KayitDene([this] {
        const QStringList adlar = depo_->aktifMusteriler();
        const QSignalBlocker engel(musteri_);
        const QString metin = musteri_->currentText();
        musteri_->clear();
        musteri_->addItems(adlar);
        musteri_->setCurrentIndex(-1);
        musteri_->setEditText(metin);
    });
}

void SevkiyatEkrani::ComboBox_MusChange(const QString& metin) {
    kt::KayitDene([this, &metin] {
        const std::optional<MusteriBilgisi> m = depo_->musteriBul(metin);
        if (!m) {
            musteri_->setStyleSheet(KirmiziStil);
            return;
        }
        if (auto* kutu = qobject_cast<QGroupBox*>(musteri_->parentWidget()))
            kutu->setTitle(QStringLiteral("MÜSTERI SEÇIMI  ==>  ") + metin);
        adres_->setText(m->adres);
        mail_->setText(m->mail);
        birimFiyat_->setText(m->birimFiyat);
        musteri_->setStyleSheet({});
        kontrol_->show();
    });
}

bool SevkiyatEkrani::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == barkod_ && olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        const bool denetim = tus->key() == Qt::Key_Backspace || tus->key() == Qt::Key_Return ||
                             tus->key() == Qt::Key_Enter || tus->key() == Qt::Key_Tab ||
                             tus->key() == Qt::Key_Left || tus->key() == Qt::Key_Right;
        const QString metin = tus->text();
        if (!denetim && (metin.isEmpty() || !BarkodGirisi::tusKabul(metin.front())))
            return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void SevkiyatEkrani::CommPortBarkodReceiveData(const QByteArray& parca) {
    barkod_->setText(BarkodGirisi::seriParca(parca));
}

void SevkiyatEkrani::Button_BatClick(bool basili) {
    barkod_->setEnabled(basili);
    barkod_->setStyleSheet(basili ? QStringLiteral("background-color: white;") : KirmiziStil);
    if (basili)
        odak_.start();
    else
        odak_.stop();
}

QString SevkiyatEkrani::sonOkunan() const {
    return sonOkunan_->text();
}

void SevkiyatEkrani::topuEkle() {
    const TopEkleyici ekleyici(*depo_, baglam_.ayarlar.Kopun, baglam_.ayarlar.BarkodTekil);
    const QString alan = barkod_->text();
    const MesgulImleci imlec;
    kt::KayitDene([&] {
        sonucuGoster(
            ekleyici.ekle(musteri_->currentText(), kontrol_->isChecked(), alan, oturum_.liste()));
    });
}

void SevkiyatEkrani::sonucuGoster(const EklemeSonucu& s) {
    using Durum = EklemeSonucu::Durum;
    if (s.durum == Durum::UzunlukHatali)
        return;
    if (s.sonOkunan) {
        sonOkunan_->setText(barkod_->text());
        oturum_.okundu();
    }
    if (!s.baslik.isEmpty())
        kt::Bildirim::goster(s.baslik, s.metin, s.renk, 10);
    sesCal(s.ses);
    barkod_->clear();
    barkod_->setFocus();
    if (s.durum != Durum::Eklendi)
        return;
    const int nm = oturum_.liste().sonNo();
    const int sayfa = SevkListesi::sayfa(nm) - 1;
    if (sayfalar_->currentIndex() != sayfa)
        sayfalar_->setCurrentIndex(sayfa);
    listeler_[size_t(s.yer.liste - 1)]->show();
    satirYaz(nm);
    sonOkunanEtiketi_->show();
    topSayisiEtiketi_->show();
    listele_->show();
    const bool desenli = baglam_.ayarlar.CekiListesi;
    dYazdir_->setVisible(desenli);
    yazdir_->setVisible(!desenli);
    toplamlariYaz();
}

void SevkiyatEkrani::satirYaz(int nm, bool isaretli) {
    const SevkListesi::Yer y = SevkListesi::yer(nm);
    listeler_[size_t(y.liste - 1)]->satirYaz(y.satir, oturum_.liste().top(nm), isaretli);
}

void SevkiyatEkrani::dahilDegisti(int nm, bool dahil, int listeNo) {
    oturum_.liste().setDahil(nm, dahil);
    satirYaz(nm);
    toplamlariYaz();
    // As the operators know it: a click in list 2 hides "&Kayıt" until the next recount.
    if (listeNo == 2)
        kayit_->hide();
}

void SevkiyatEkrani::toplamlariYaz() {
    const SevkListesi::Toplamlar t = oturum_.liste().toplamlar();
    topSayisi_->setText(t.topSayisiMetni());
    kupon_->setText(t.kuponMetni());
    metraj_->setText(t.metrajMetni());
    kg_->setText(t.kgMetni());
    kayit_->setVisible(t.topSayisi > 0);
}

void SevkiyatEkrani::sesCal(int no) const {
    const Ayarlar& a = baglam_.ayarlar;
    // S1 (no customer) sounds whatever SesVer says.
    if (no >= 1 && no <= 4 && (no == 1 || a.SesVer))
        kt::SesDosyasiCal(a.S[size_t(no - 1)]);
}

void SevkiyatEkrani::musteriSecilmediUyarisi(const QString& metin) {
    vosGoster(MusteriSecilmediBasligi, metin);
}

void SevkiyatEkrani::vosGoster(const QString& baslik, const QString& metin) {
    vos_->setBaslik(baslik);
    vos_->setMesaj(metin);
    vos_->setTur(ZamanliBildirim::MesajTuru::Uyari);
    vos_->goster();
}

void SevkiyatEkrani::genelListeyiYazdir() {
    if (musteri_->currentText().trimmed().isEmpty()) {
        musteriSecilmediUyarisi(MusteriSecilmediMetni);
        return;
    }
    kt::SesCal(QStringLiteral("Clk"));
    try {
        genelModel_->setKayitlar(
            GenelListe::yenile(oturum_.liste(), baglam_.ayarlar.Ex_Nokta, baglam_.programKlasoru));
    } catch (const VeriPaketiHatasi& e) {
        genelModel_->setKayitlar({});
        kt::HataBildir(QStringLiteral("Genel List"), e.mesaj(), e.mesaj());
        return;
    }
    genelIzgara_->setSutunGizli(GenelListeModeli::Kg, baglam_.ayarlar.Ex_Kg);
    sayfalar_->setCurrentIndex(sayfalar_->count() - 1);
}

void SevkiyatEkrani::kaydet() {
    if (musteri_->currentText().trimmed().isEmpty()) {
        musteri_->setFocus();
        musteriSecilmediUyarisi(MusteriSecilmediMetni);
        musteri_->setStyleSheet(KirmiziStil);
        return;
    }
    if (oturum_.yenidenYazdirilmali()) {
        QMessageBox::warning(this, SevkOturumu::NumaraDegistiBasligi,
                             QStringLiteral("Sevk No %1 ile çeki listesini yeniden yazdırın, "
                                            "sonra Kayıt'a basın.")
                                 .arg(baglam_.siradakiSevkNo));
        return;
    }
    kayit_->setEnabled(false);
    kt::SesCal(QStringLiteral("Ok"));
    toplamlariYaz();
    const SevkGirdisi g =
        oturum_.girdi(musteri_->currentText(), baglam_.kullaniciEtiketi(), baglam_.siradakiSevkNo);
    const SevkKaydi kayit(*baglam_.veritabani, baglam_.programKlasoru, baglam_.veritabaniKlasoru);
    const SevkKayitSonucu s = [&] {
        const MesgulImleci imlec;
        return kayit.kaydet(g);
    }();
    using Durum = SevkKayitGorunumu::Durum;
    const SevkKayitGorunumu gorunum = oturum_.kayitSonucu(s, g, baglam_);
    switch (gorunum.durum) {
    case Durum::Kaydedildi:
        durum(6, QString::number(baglam_.siradakiSevkNo));
        durum(8, QString::number(oturum_.gunlukSayi()));
        sonOkunan_->setText(QStringLiteral("0"));
        sonOkunanEtiketi_->hide();
        close();
        return;
    case Durum::MusteriSecilmedi:
        musteriSecilmediUyarisi(MusteriSecilmediMetni);
        break;
    case Durum::NumaraAlindi:
        sevkNoGoster();
        QMessageBox::warning(this, SevkOturumu::NumaraDegistiBasligi, gorunum.uyari);
        break;
    case Durum::Kaydedilmedi:
        break;
    }
    for (const int nm : gorunum.isaretliler)
        satirYaz(nm, true);
    if (!gorunum.isaretliler.isEmpty())
        toplamlariYaz();
    kayit_->setEnabled(true);
}

bool SevkiyatEkrani::kapatilabilir() {
    if (!oturum_.kapatmadanSorulmali())
        return true;
    return kt::Sor(this, QString(),
                   QStringLiteral("DIKKAT...!\r\n Okunun Barkodlar Sevk Edilme den silinsin mi?"));
}

void SevkiyatEkrani::closeEvent(QCloseEvent* olay) {
    if (!kapatilabilir()) {
        olay->ignore();
        return;
    }
    if (port_)
        port_->kapat();
    odak_.stop();
    if (!SevkSayaclari::kapanista(baglam_, QDate::currentDate()))
        SevkSayaclari::yazilamadi(baglam_);
    olay->accept();
    done(oturum_.kaydedildiMi() ? QDialog::Accepted : QDialog::Rejected);
}

void SevkiyatEkrani::reject() {
    close();
}

namespace {

QList<CekiTopu> CekiToplari(const QList<HazirTop>& hazir) {
    QList<CekiTopu> l;
    l.reserve(hazir.size());
    for (const HazirTop& h : hazir)
        l.append({h.top.mt, QString::number(h.top.kupon), h.top.desen, h.top.varyant, h.top.kg});
    return l;
}

QList<DesenTopu> DesenToplari(const QList<HazirTop>& hazir) {
    QList<DesenTopu> l;
    l.reserve(hazir.size());
    for (const HazirTop& h : hazir)
        l.append({h.top.mt, h.top.kupon, h.top.desen, h.top.varyant, h.top.barkod});
    return l;
}

} // namespace

void SevkiyatEkrani::standartCekiyiYazdir() {
    std::optional<MesgulImleci> imlec(std::in_place);
    if (musteri_->currentText().trimmed().isEmpty()) {
        musteriSecilmediUyarisi(MusteriSecilmediMetni);
        return;
    }
    kt::SesCal(QStringLiteral("Clk"));
    const QList<HazirTop> hazir = oturum_.liste().SevkeHazirla();
    // The reader's focus timer would pull the focus back from the preview.
    const bool odakAcikti = odak_.isActive();
    odak_.stop();
    toplamlariYaz();
    kayit_->show();
    StandartCekiListesi rapor;
    if (!StandartCeki::doldur(CekiToplari(hazir), rapor)) {
        kt::Bildirim::goster(QString(), QStringLiteral(" 440 Top dan FAZLA Top Ekleyemezsiniz."),
                             TopEkleyici::Kirmizi, 10);
        if (baglam_.ayarlar.SesVer)
            kt::SesDosyasiCal(baglam_.ayarlar.S[0]);
    } else {
        const SevkListesi::Toplamlar t = oturum_.liste().toplamlar();
        StandartCeki::basligiDoldur({.sevkNo = QString::number(baglam_.siradakiSevkNo),
                                     .musteri = musteri_->currentText(),
                                     .adres = adres_->text(),
                                     .metre = t.metrajMetni(),
                                     .kg = t.kg,
                                     .kupon = t.kuponMetni(),
                                     .topSayisi = t.topSayisiMetni(),
                                     .gonderen = baglam_.ayarlar.SevkBaslik,
                                     .zaman = QDateTime::currentDateTime()},
                                    rapor);
        imlec.reset();
        raporCikarici_(rapor, baglam_.ayarlar.RaporYazdir);
        yazildi(baglam_.siradakiSevkNo);
    }
    if (odakAcikti)
        odak_.start();
}

void SevkiyatEkrani::desenliCekiyiAc() {
    std::optional<MesgulImleci> imlec(std::in_place);
    if (musteri_->currentText().trimmed().isEmpty()) {
        musteriSecilmediUyarisi(CiktiIcinMusteriMetni);
        return;
    }
    kt::SesCal(QStringLiteral("Clk"));
    const QList<HazirTop> hazir = oturum_.liste().SevkeHazirla();
    if (hazir.isEmpty() || hazir.front().top.mt.trimmed().isEmpty()) {
        vosGoster(QStringLiteral("Listeden Urun Secilmemis."),
                  QStringLiteral(" Listeden ürün seciniz.\rSonra Citi Aliniz .."));
        return;
    }
    toplamlariYaz();
    const SevkListesi::Toplamlar t = oturum_.liste().toplamlar();
    DesenGrupPenceresi dlg(DesenGruplari::Kaynak::Sevkiyat, DesenToplari(hazir),
                           {musteri_->currentText(), QString::number(baglam_.siradakiSevkNo),
                            t.topSayisiMetni(), t.metrajMetni(), t.kuponMetni(),
                            baglam_.ayarlar.Sol[1]},
                           this);
    imlec.reset();
    dlg.exec();
    yazildi(baglam_.siradakiSevkNo);
}

void SevkiyatEkrani::yazildi(qint64 sevkNo) {
    oturum_.yazildi(sevkNo);
}

void SevkiyatEkrani::genelListeyiXlsYaz() {
    genelListeyiAktar(true);
}

void SevkiyatEkrani::genelListeyiHtmlYaz() {
    genelListeyiAktar(false);
}

void SevkiyatEkrani::genelListeyiAktar(bool xls) {
    kt::IzgarayiKaydet(this, dosyaSecici_,
                       {QDir(baglam_.programKlasoru).filePath(QStringLiteral("Temp")),
                        xls ? QStringLiteral("Excel ( XLS Format ) (*.xls)")
                            : QStringLiteral("Web Dosyasi ( HTML Format ) (*.html)"),
                        QString(), xls ? QStringLiteral(".xls") : QStringLiteral(".html"),
                        QString(),
                        xls ? QStringLiteral("Kayit Edilmedi\rDosya Adi Hatali")
                            : QStringLiteral("Kayit Edilemedi\rDosya Adi Hatali")},
                       *genelIzgara_, dosyaAcici_);
}
