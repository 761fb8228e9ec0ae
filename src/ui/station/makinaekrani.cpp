#include "makinaekrani.h"

#include "core/config/ayaryazici.h"
#include "core/config/uygulamabaglami.h"
#include "core/station/istasyonayarlari.h"
#include "core/util/bildirim.h"
#include "core/util/hatabildirimi.h"
#include "core/util/sayibicimi.h"
#include "core/util/yardimkonulari.h"
#include "makinakutulari.h"
#include "metregirispenceresi.h"
#include "sonetiketpaneli.h"
#include "tartigirispenceresi.h"
#include "topgecmisipaneli.h"
#include "ui/devices/etiketayarekrani.h"
#include "ui/widgets/sescal.h"
#include "ui/widgets/soru.h"
#include "ui/widgets/yardim.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int KaydirmaMs = 150;
const QColor Lacivert(0, 0, 128);
const QColor KoyuKirmizi(128, 0, 0);

QLabel* MakinaEtiketi(QWidget* ust, const QString& metin, const QString& ad, int punto = 0) {
    auto* l = new QLabel(metin, ust);
    l->setObjectName(ad);
    if (punto > 0) {
        QFont f = l->font();
        f.setPointSize(punto);
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QPushButton* MakinaDugmesi(QWidget* ust, const QString& metin, const QString& ad) {
    auto* d = new QPushButton(metin, ust);
    d->setObjectName(ad);
    d->setAutoDefault(false);
    return d;
}

void MakinaAyarlariYazilamadi(const UygulamaBaglami& b) {
    kt::HataBildir(QStringLiteral("HATA"),
                   QStringLiteral("station settings not written: ") + b.ayarDosyasi(),
                   QStringLiteral("Ayar dosyası yazılamadı"), YazdirIslemi::UyariSuresi);
}

void YaziRengi(QLabel* l, const QColor& renk) {
    l->setStyleSheet(QStringLiteral("color: %1;").arg(renk.name()));
}

} // namespace

MakinaEkrani::MakinaEkrani(UygulamaBaglami& baglam, QWidget* parent, YazdirIslemi::Saat saat)
    : QDialog(parent), baglam_(baglam), istasyon_(baglam, std::move(saat)) {
    setObjectName(QStringLiteral("Form_Makina"));
    setWindowTitle(QStringLiteral("Katlama Makina Programi"));
    setModal(true);
    kt::BicimAyarla(); // metre and weight texts always use "."

    vos_ = new ZamanliBildirim(this);
    arayuzuKur();
    kutular_->basliklariGuncelle(true);
    cihazlariKur();
    durumGuncelle();

    ilkYukleme_ = new QTimer(this);
    ilkYukleme_->setSingleShot(true);
    ilkYukleme_->setInterval(IlkYuklemeMs);
    connect(ilkYukleme_, &QTimer::timeout, this, &MakinaEkrani::ilkYukle);
    connect(&istasyon_, &MakinaIstasyonu::sogumaBitti, this, &MakinaEkrani::sogumaBitti);

    ilkYukleme_->start();
    gecmis_->yenilemeIste();
}

MakinaEkrani::~MakinaEkrani() = default;

void MakinaEkrani::arayuzuKur() {
    auto* orta = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    kutular_ = new MakinaKutulari(istasyon_, baglam_.ayarlar, this);
    sol->addWidget(kutular_);
    sol->addWidget(gostergeBolumu());
    sol->addStretch(1);
    orta->addLayout(sol, 2);
    gecmis_ =
        new TopGecmisiPaneli(*baglam_.veritabani, baglam_.ayarlar, istasyon_.etiketsizler(), this);
    orta->addWidget(gecmis_, 3);
    sonEtiket_ = new SonEtiketPaneli(this);
    orta->addWidget(sonEtiket_, 2);

    durum_ = new QStatusBar(this);
    durum_->setObjectName(QStringLiteral("sbDurum"));
    durum_->setSizeGripEnabled(false);
    durumCubuguKur();

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(ustBolum());
    duzen->addLayout(orta, 1);
    duzen->addWidget(dugmeBolumu());
    duzen->addWidget(durum_);

    connect(gecmis_, &TopGecmisiPaneli::topSayisiDegisti, this, [this](int adet) {
        durumPaneli(QStringLiteral("lblDurumTopSayisi"), QString::number(adet));
    });
    const auto topNoSor = [this] { topNoGoster(istasyon_.siradakiTopNo(kutular_->alanlar())); };
    connect(gecmis_, &TopGecmisiPaneli::topSilindi, this, topNoSor);
    connect(kutular_, &MakinaKutulari::bagliAlanDegisti, this, topNoSor);
    connect(gecmis_, &TopGecmisiPaneli::etiketTekrarIstendi, this,
            [this](qint64 id) { EtiketTekrari::Bildir(istasyon_.etiketiTekrarYazdir(id)); });
}

QWidget* MakinaEkrani::ustBolum() {
    ustPanel_ = new QFrame(this);
    ustPanel_->setObjectName(QStringLiteral("pnlUst"));
    ustPanel_->setAutoFillBackground(true);
    auto* duzen = new QVBoxLayout(ustPanel_);
    reklamMetni_ = istasyon_.reklamMetni();
    reklam_ = MakinaEtiketi(ustPanel_, reklamMetni_, QStringLiteral("lblReklam"), 12);
    bekleMetni_ =
        MakinaEtiketi(ustPanel_, YazdirIslemi::BekleMetni, QStringLiteral("lblBekle"), 14);
    bekleMetni_->setAlignment(Qt::AlignCenter);
    bekleMetni_->hide();
    duzen->addWidget(reklam_);
    duzen->addWidget(bekleMetni_);

    kaydirma_ = new QTimer(this);
    kaydirma_->setInterval(KaydirmaMs);
    connect(kaydirma_, &QTimer::timeout, this, [this] {
        const QString m = reklam_->text();
        if (m.size() > 1)
            reklam_->setText(m.mid(1) + m.at(0));
    });
    kaydirma_->start();

    yanipSonme_ = new QTimer(this);
    yanipSonme_->setInterval(YanipSonmeMs);
    connect(yanipSonme_, &QTimer::timeout, this, [this] {
        // Blinks by colour so that the layout does not jump.
        const bool sari = !bekleMetni_->property("sari").toBool();
        bekleMetni_->setProperty("sari", sari);
        YaziRengi(bekleMetni_, sari ? Qt::yellow : Qt::white);
    });
    return ustPanel_;
}

QWidget* MakinaEkrani::gostergeBolumu() {
    auto* kutu = new QWidget(this);
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);

    const auto panel = [this](const QString& baslik, const QString& ad) {
        auto* p = new QFrame(this);
        p->setObjectName(ad);
        p->setFrameShape(QFrame::Box);
        p->setLineWidth(3);
        auto* v = new QVBoxLayout(p);
        v->addWidget(MakinaEtiketi(p, baslik, ad + QStringLiteral("Baslik")));
        return p;
    };

    metrePanel_ = panel(QStringLiteral("Top Metraj"), QStringLiteral("pnlMetre"));
    auto* metreSatiri = new QHBoxLayout;
    metre_ = MakinaEtiketi(metrePanel_, QStringLiteral("00.00"), QStringLiteral("lblMetre"), 36);
    metre_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    metre_->setContextMenuPolicy(Qt::CustomContextMenu);
    metre_->installEventFilter(this);
    metreSatiri->addWidget(metre_, 1);
    metreSatiri->addWidget(
        MakinaEtiketi(metrePanel_, QStringLiteral("Mt."), QStringLiteral("lblMetreBirim")));
    static_cast<QVBoxLayout*>(metrePanel_->layout())->addLayout(metreSatiri);
    auto* metreMenusu = new QMenu(this);
    metreMenusu->setObjectName(QStringLiteral("mnuMetre"));
    QAction* baglan = metreMenusu->addAction(QStringLiteral("Tekrar Baglan"));
    baglan->setObjectName(QStringLiteral("actTekrarBaglan"));
    connect(baglan, &QAction::triggered, this, [this] { istasyon_.portlariYenidenAc(); });
    connect(
        metre_, &QWidget::customContextMenuRequested, this,
        [this, metreMenusu](const QPoint& yer) { metreMenusu->popup(metre_->mapToGlobal(yer)); });

    auto* kgPanel = panel(QStringLiteral("Ağırlık"), QStringLiteral("pnlKg"));
    auto* kgSatiri = new QHBoxLayout;
    kg_ = MakinaEtiketi(kgPanel, QStringLiteral("00.00"), QStringLiteral("lblKg"), 24);
    kg_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kg_->installEventFilter(this);
    kgYaz_ = new QCheckBox(kgPanel);
    kgYaz_->setObjectName(QStringLiteral("chkKgYaz"));
    kgYaz_->setToolTip(QStringLiteral("Ağırlık etikete yazılsın"));
    kgSatiri->addWidget(kgYaz_);
    kgSatiri->addWidget(kg_, 1);
    kgSatiri->addWidget(
        MakinaEtiketi(kgPanel, QStringLiteral("Kg."), QStringLiteral("lblKgBirim")));
    static_cast<QVBoxLayout*>(kgPanel->layout())->addLayout(kgSatiri);

    auto* topPanel = panel(QStringLiteral("Top No"), QStringLiteral("pnlTopNo"));
    auto* topSatiri = new QHBoxLayout;
    topNo_ = MakinaEtiketi(topPanel, QString(), QStringLiteral("lblTopNo"), 24);
    YaziRengi(topNo_, Lacivert);
    kayitResmi_ = MakinaEtiketi(topPanel, QStringLiteral("✔"), QStringLiteral("lblKayitResmi"), 24);
    YaziRengi(kayitResmi_, Qt::darkGreen);
    kayitResmi_->hide();
    topSatiri->addWidget(topNo_, 1);
    topSatiri->addWidget(kayitResmi_);
    static_cast<QVBoxLayout*>(topPanel->layout())->addLayout(topSatiri);

    duzen->addWidget(metrePanel_, 2);
    duzen->addWidget(kgPanel, 1);
    duzen->addWidget(topPanel, 1);
    return kutu;
}

QWidget* MakinaEkrani::dugmeBolumu() {
    auto* kutu = new QWidget(this);
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    yazdir_ = MakinaDugmesi(kutu, QStringLiteral("&Yazdır"), QStringLiteral("btnYazdir"));
    ayar_ = MakinaDugmesi(kutu, QStringLiteral("&Ayar"), QStringLiteral("btnAyar"));
    yardim_ = MakinaDugmesi(kutu, QStringLiteral("&Yardım"), QStringLiteral("btnYardim"));
    kapat_ = MakinaDugmesi(kutu, QStringLiteral("&Kapat"), QStringLiteral("btnKapat"));
    yazicilar_ = new QComboBox(kutu);
    yazicilar_->setObjectName(QStringLiteral("cmbYazicilar"));
    varsayilanYazici_ =
        MakinaDugmesi(kutu, QStringLiteral("YAZICI AYARLA"), QStringLiteral("btnVarsayilanYazici"));
    duzen->addWidget(yazdir_);
    duzen->addWidget(ayar_);
    duzen->addWidget(yardim_);
    duzen->addStretch(1);
    duzen->addWidget(yazicilar_, 1);
    duzen->addWidget(varsayilanYazici_);
    duzen->addStretch(1);
    duzen->addWidget(kapat_);

    connect(yazdir_, &QPushButton::clicked, this, &MakinaEkrani::yazdir);
    connect(kapat_, &QPushButton::clicked, this, &MakinaEkrani::kapat);
    connect(yardim_, &QPushButton::clicked, this, [this] {
        kt::SesCal(QStringLiteral("Clk"));
        kt::YardimAc(kt::Yardim::Makina, this);
    });
    connect(ayar_, &QPushButton::clicked, this, &MakinaEkrani::etiketAyariAc);
    connect(varsayilanYazici_, &QPushButton::clicked, this, [this] {
        if (istasyon_.varsayilanYaziciYap(yazicilar_->currentText())) {
            QMessageBox::information(this, QString(),
                                     QStringLiteral("Varsayılan Yazıcı Ayarlandı!"));
        }
    });
    return kutu;
}

void MakinaEkrani::durumCubuguKur() {
    const QStringList adlar{
        QStringLiteral("lblDurumModel"),     QStringLiteral("lblDurumTopSayisi"),
        QStringLiteral("lblDurumMetrePort"), QStringLiteral("lblDurumTopNo"),
        QStringLiteral("lblDurumMakinaNo"),  QStringLiteral("lblDurumYaziciPort"),
        QStringLiteral("lblDurumKullanici"), QStringLiteral("lblDurumBarkodModu"),
        QStringLiteral("lblDurumTarih"),     QStringLiteral("lblDurumSaat"),
        QStringLiteral("lblDurumAna")};
    for (const QString& ad : adlar) {
        auto* l = MakinaEtiketi(durum_, QString(), ad);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        durum_->addWidget(l, ad == QLatin1String("lblDurumAna") ? 1 : 0);
    }
    const auto saatiGoster = [this] {
        const QDateTime simdi = QDateTime::currentDateTime();
        durumPaneli(QStringLiteral("lblDurumTarih"), simdi.toString(QStringLiteral("dd.MM.yyyy")));
        durumPaneli(QStringLiteral("lblDurumSaat"), simdi.toString(QStringLiteral("hh:mm:ss")));
    };
    saat_ = new QTimer(this);
    saat_->setInterval(1000);
    connect(saat_, &QTimer::timeout, this, saatiGoster);
    saat_->start();
    saatiGoster();
}

void MakinaEkrani::durumPaneli(const QString& ad, const QString& metin, const QColor& renk) {
    if (auto* l = durum_->findChild<QLabel*>(ad)) {
        l->setText(metin);
        if (renk.isValid())
            YaziRengi(l, renk);
    }
}

void MakinaEkrani::setAnaDurum(const QString& metin) {
    durumPaneli(QStringLiteral("lblDurumAna"), metin);
}

void MakinaEkrani::durumGuncelle() {
    durumPaneli(QStringLiteral("lblDurumTopNo"), QString::number(baglam_.siradakiTopNo));
    durumPaneli(QStringLiteral("lblDurumMakinaNo"), QString::number(baglam_.ayarlar.MakinaNo));
    durumPaneli(QStringLiteral("lblDurumKullanici"), baglam_.kullaniciAdi);
    durumPaneli(QStringLiteral("lblDurumBarkodModu"), baglam_.ayarlar.BarkodTekil
                                                          ? QStringLiteral("TEKIL Barkod")
                                                          : QStringLiteral("DESENE BAGLI"));
}

void MakinaEkrani::cihazlariKur() {
    const QString varsayilan = istasyon_.varsayilanYazici();
    yazicilar_->addItems(QPrinterInfo::availablePrinterNames());
    if (!varsayilan.isEmpty())
        yazicilar_->setCurrentText(varsayilan);

    connect(&istasyon_, &MakinaIstasyonu::metreGostergesiDegisti, this,
            [this](const QString& metin) {
                elleMetre_ = false; // the counter's reading replaces a typed one
                metreGoster(metin);
            });
    connect(&istasyon_, &MakinaIstasyonu::yazdirIstendi, this, &MakinaEkrani::sayacYazdir);
    connect(&istasyon_, &MakinaIstasyonu::sayacModeliPaneli, this,
            [this](const QString& model) { durumPaneli(QStringLiteral("lblDurumModel"), model); });
    connect(&istasyon_, &MakinaIstasyonu::metrePaneli, this,
            [this](const QString& metin, const QColor& renk) {
                durumPaneli(QStringLiteral("lblDurumMetrePort"), metin, renk);
            });
    connect(&istasyon_, &MakinaIstasyonu::yaziciPaneli, this,
            [this](const QString& metin, const QColor& renk) {
                durumPaneli(QStringLiteral("lblDurumYaziciPort"), metin, renk);
            });
    kuyruguBagla();
    istasyon_.cihazlariAc();
    yazdirEtkin(true);
}

void MakinaEkrani::kuyruguBagla() {
    BekleyenTopKuyrugu* kuyruk = &istasyon_.kuyruk();
    connect(kuyruk, &BekleyenTopKuyrugu::calisiyor, this, &MakinaEkrani::calisiyor);
    connect(kuyruk, &BekleyenTopKuyrugu::sonuc, this, &MakinaEkrani::sonucuGoster);
    connect(kuyruk, &BekleyenTopKuyrugu::beklemeDegisti, this,
            [this](bool bekliyor, const QString& durum) {
                bekle(bekliyor);
                if (bekliyor)
                    durum_->showMessage(durum);
            });
}

void MakinaEkrani::ilkYukle() {
    reklamYukle();
    durumGuncelle();
    kutular_->ilkYukle();
    kgYaz_->setChecked(baglam_.ayarlar.YAZKg);
    topNoGoster(istasyon_.siradakiTopNo(kutular_->alanlar()));
}

void MakinaEkrani::reklamYukle() {
    reklamMetni_ = istasyon_.reklamMetni();
    reklam_->setText(reklamMetni_ + QStringLiteral("   "));
}

void MakinaEkrani::metreGoster(const QString& metin) {
    metre_->setText(metin);
    istasyon_.setMetreGostergesi(metin);
    // The station is full screen: its task-bar button is where the reading
    // shows while the operator works elsewhere.
    setWindowTitle(QStringLiteral("Metraj : ") + metin);
}

void MakinaEkrani::topNoGoster(const QString& metin) {
    if (metin.isEmpty())
        return; // the query failed: the display keeps the last number
    topNo_->setText(metin);
    baglam_.siradakiTopNo = istasyon_.sonTopNo();
    durumPaneli(QStringLiteral("lblDurumTopNo"), QString::number(baglam_.siradakiTopNo));
}

void MakinaEkrani::yazdirEtkin(bool etkin) {
    yazdir_->setEnabled(etkin);
    // The counter starts the action only while the button could be pressed.
    istasyon_.setYazdirHazir(etkin);
}

void MakinaEkrani::yazdir() {
    if (yazdir_->isEnabled())
        istasyon_.kuyruk().iste(girdiAl(), BekleyenTopKuyrugu::Kaynak::Dugme);
}

void MakinaEkrani::sayacYazdir() {
    if (yazdir_->isEnabled())
        istasyon_.kuyruk().iste(girdiAl(), BekleyenTopKuyrugu::Kaynak::Sayac);
}

YazdirGirdisi MakinaEkrani::girdiAl() const {
    YazdirGirdisi g;
    g.musteri = kutular_->musteri();
    g.desenKod = kutular_->desenKod();
    g.alanlar = kutular_->alanlar();
    g.alanGorunur = kutular_->alanGorunur();
    g.alanListeleri = kutular_->alanListeleri();
    g.metreGostergesi = metre_->text();
    g.elleMetre = elleMetre_;
    g.kg = kg_->text();
    g.kgYaz = kgYaz_->isChecked();
    g.sayacPortuAcik = istasyon_.metrePortuAcik();
    return g;
}

void MakinaEkrani::calisiyor(bool calisiyor) {
    if (calisiyor) {
        // Sending the label processes events: the disabled button keeps the
        // counter from starting a second action meanwhile.
        yazdirEtkin(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void MakinaEkrani::sonucuGoster(const YazdirSonucu& s) {
    using Durum = YazdirSonucu::Durum;
    topNoGoster(s.topNoGostergesi);
    switch (s.durum) {
    case Durum::Kaydedildi:
        kaydedildiGorunumu(true);
        kayitResmi_->setVisible(s.yaziciTamam); // the tick says the label is out too
        if (s.yaziciTamam)
            sonEtiket_->goster(s.etiketVerisi, s.dil);
        kutular_->listelereEkle(s.eklenenListeDegerleri);
        if (!s.etiketHatasi.isEmpty())
            kt::Bildirim::goster(s.baslik, s.etiketHatasi, Qt::red, YazdirIslemi::UyariSuresi);
        if (s.listeYenilensin || !s.etiketHatasi.isEmpty())
            gecmis_->yenilemeIste();
        yazdirEtkin(true);
        return;
    case Durum::Sogumada:
        // The recorded roll's cool-down goes on; the counter may keep reading.
        kt::Bildirim::goster(s.baslik, s.metin, Qt::red, YazdirIslemi::UyariSuresi);
        yazdirEtkin(true);
        return;
    case Durum::BarkodUzunlugu:
    case Durum::BarkodVar:
    case Durum::BagliAlanBos:
    case Durum::BagliAlanSayiDegil:
        kt::Bildirim::goster(s.baslik, s.metin, Qt::red, YazdirIslemi::UyariSuresi);
        kutular_->alaniOdakla(s.odakAlan);
        break;
    case Durum::SayacOnayiGerekli: {
        vos_->setBaslik(s.baslik);
        vos_->setMesaj(s.metin);
        vos_->setTur(ZamanliBildirim::MesajTuru::Hata);
        vos_->goster();
        // The button stays off while the question is open, so the counter
        // cannot start a second action behind it.
        const bool evet = kt::Sor(this, QString(), s.soru);
        istasyon_.kuyruk().yanitla(evet);
        if (evet)
            return; // the recorded roll's outcome has been shown
        break;
    }
    case Durum::Mesgul:
        break; // the queue keeps the roll and shows the waiting state
    case Durum::EtiketYok:
        kt::Bildirim::goster(QString(), s.metin, Qt::red, YazdirIslemi::UyariSuresi);
        break;
    case Durum::KayitHatasi:
        break; // the core has logged it and queued its notice
    case Durum::MetrajHatali:
        vos_->setBaslik(s.baslik);
        vos_->setMesaj(s.metin);
        vos_->setTur(ZamanliBildirim::MesajTuru::Hata);
        vos_->goster();
        yazicilar_->setFocus();
        break;
    case Durum::EtiketFormatiYanlis:
        QMessageBox::warning(this, QString(), s.metin);
        return; // stays disabled until the station is opened again
    case Durum::EtiketBos:
        return;
    case Durum::EtiketBuyuk:
        // The operator must know that this roll has neither label nor record.
        QMessageBox::warning(this, QString(), s.metin);
        break;
    }
    yazdirEtkin(!istasyon_.sogumada());
}

void MakinaEkrani::kaydedildiGorunumu(bool acik) {
    metrePanel_->setStyleSheet(
        acik ? QStringLiteral("#pnlMetre { border: 3px solid %1; }").arg(KoyuKirmizi.name())
             : QString());
    YaziRengi(topNo_, acik ? QColor(Qt::red) : Lacivert);
    kayitResmi_->setVisible(acik);
}

void MakinaEkrani::sogumaBitti() {
    kaydedildiGorunumu(false);
    yazdirEtkin(!istasyon_.islem().kilitli());
}

void MakinaEkrani::bekle(bool acik) {
    ustPanel_->setStyleSheet(acik ? QStringLiteral("#pnlUst { background: red; }") : QString());
    bekleMetni_->setVisible(acik);
    if (acik) {
        // Called at every test of the wait: the blinking keeps its pace.
        if (!yanipSonme_->isActive())
            yanipSonme_->start();
    } else {
        yanipSonme_->stop();
        durum_->clearMessage();
    }
}

void MakinaEkrani::elleMetreGir() {
    kt::BicimAyarla();
    if (const std::optional<QString> deger = MetreGirisPenceresi::sor(this)) {
        metreGoster(*deger);
        elleMetre_ = true;
    }
}

void MakinaEkrani::elleKgGir() {
    if (const std::optional<QString> deger = TartiGirisPenceresi::sor(this))
        kg_->setText(*deger);
}

bool MakinaEkrani::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::MouseButtonDblClick) {
        if (nesne == metre_) {
            elleMetreGir();
            return true;
        }
        if (nesne == kg_) {
            elleKgGir();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void MakinaEkrani::etiketAyariAc() {
    const std::optional<EtiketCiktiAyari> yeni =
        EtiketAyarEkrani::sor(EtiketCiktiAyari::oku(baglam_.ayarlar), this, &baglam_.ayarlar);
    if (!yeni)
        return;
    AyarYazici yazici(baglam_.ayarlar, baglam_.ayarDosyasi());
    if (!yeni->kaydet(yazici))
        MakinaAyarlariYazilamadi(baglam_);
    // The settings in memory hold the new values either way; the boxes follow them.
    kutular_->basliklariGuncelle(false);
}

void MakinaEkrani::kapat() {
    kt::SesCal(QStringLiteral("Final"));
    kapatIzni_ = true;
    reject();
}

void MakinaEkrani::reject() {
    // The window's close button and Escape do not close the station.
    if (!kapatIzni_)
        return;
    istasyon_.cihazlariKapat();
    if (const int kalan = istasyon_.kuyruk().bosalt(); kalan > 0) {
        QMessageBox::warning(this, QStringLiteral("KAYIT YAPILMADI"),
                             QStringLiteral("Veritabanını bekleyen %1 top kaydedilmedi ve "
                                            "etiketi basılmadı.")
                                 .arg(kalan));
    }
    AyarYazici yazici(baglam_.ayarlar, baglam_.ayarDosyasi());
    if (!IstasyonAyarlariniYaz(yazici, kutular_->metinler(), kgYaz_->isChecked()))
        MakinaAyarlariYazilamadi(baglam_);
    QDialog::reject();
}
