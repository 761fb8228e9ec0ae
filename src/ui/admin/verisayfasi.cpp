#include "verisayfasi.h"

#include "core/admin/ayarkaydi.h"
#include "core/config/ayarlar.h"
#include "core/config/uygulamabaglami.h"
#include "ikisecenek.h"
#include "ui/widgets/dugmeler.h"
#include "ui/widgets/soru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

VeriSayfasi::VeriSayfasi(const QString& programAdi, QMenu* sifirlamaMenusu, QWidget* parent)
    : QWidget(parent), programAdi_(programAdi), sifirlamaMenusu_(sifirlamaMenusu) {
    setObjectName(QStringLiteral("tabVeri"));
    mod_ = new IkiSecenek(QStringLiteral("SQL SERVER"), QStringLiteral("SQLITE"),
                          QStringLiteral("Data"), this);
    sqlite_ = sqliteKutusu();
    sunucu_ = sunucuKutusu();

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("DATA :"), this));
    ust->addWidget(mod_, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(sqlite_);
    duzen->addWidget(sunucu_);
    auto* geriYukle = kt::AdliDugme(QStringLiteral("Yedekten Geri Yükle"),
                                    QStringLiteral("btnYedektenGeriYukle"), this);
    connect(geriYukle, &QPushButton::clicked, this, &VeriSayfasi::yedektenGeriYukle);
    duzen->addWidget(geriYukle, 0, Qt::AlignLeft);
    duzen->addStretch();

    connect(mod_, &IkiSecenek::degisti, this, &VeriSayfasi::modDegisti);
}

QGroupBox* VeriSayfasi::sqliteKutusu() {
    auto* kutu = new QGroupBox(QStringLiteral(" Data Kayıt"), this);
    kutu->setObjectName(QStringLiteral("grpSqlite"));
    netYer_ = new QLineEdit(kutu);
    netYer_->setObjectName(QStringLiteral("edtNetYer"));
    netSec_ = kt::AdliDugme(QStringLiteral("..."), QStringLiteral("btnNetDizi"), kutu);
    kendiPc_ = new QCheckBox(QStringLiteral("Kendi PC"), kutu);
    kendiPc_->setObjectName(QStringLiteral("chkKendiPc"));
    temizle_ =
        kt::AdliDugme(QStringLiteral("  &Dataları Temizle"), QStringLiteral("btnTemizle"), kutu);
    auto* stok =
        kt::AdliDugme(QStringLiteral("  &Stok Datarlar"), QStringLiteral("btnStokDatalar1"), kutu);
    auto* izgara = new QGridLayout(kutu);
    izgara->addWidget(new QLabel(QStringLiteral("AĞ Üzerinde Programın Olduğu Yeri :"), kutu), 0, 0,
                      1, 3);
    izgara->addWidget(netYer_, 1, 0, 1, 2);
    izgara->addWidget(netSec_, 1, 2);
    izgara->addWidget(kendiPc_, 2, 0);
    izgara->addWidget(temizle_, 2, 1);
    izgara->addWidget(stok, 2, 2);
    for (QPushButton* d : {temizle_, stok})
        connect(d, &QPushButton::clicked, this,
                [this, d] { sifirlamaMenusu_->popup(d->mapToGlobal(QPoint(0, d->height()))); });
    connect(kendiPc_, &QCheckBox::toggled, this, &VeriSayfasi::kendiPcDegisti);
    connect(netSec_, &QPushButton::clicked, this, &VeriSayfasi::klasorSec);
    connect(netYer_, &QLineEdit::textChanged, this, &VeriSayfasi::netYoluDenetle);
    return kutu;
}

QGroupBox* VeriSayfasi::sunucuKutusu() {
    auto* kutu = new QGroupBox(QStringLiteral(" Data Kayıt"), this);
    kutu->setObjectName(QStringLiteral("grpSunucu"));
    auto* geri =
        kt::AdliDugme(QStringLiteral("Ms Sql ==> Sqllite"), QStringLiteral("btnSunucudan"), kutu);
    auto* kopya =
        kt::AdliDugme(QStringLiteral("Sqllite ==> Ms Sql "), QStringLiteral("btnSunucuya"), kutu);
    auto* editor =
        kt::AdliDugme(QStringLiteral("Download DB Editor"), QStringLiteral("btnDbEditor"), kutu);
    auto* stok =
        kt::AdliDugme(QStringLiteral("  &Stok Datarlar"), QStringLiteral("btnStokDatalar2"), kutu);
    auto* stokMenusu = new QMenu(stok);
    stokMenusu->setObjectName(QStringLiteral("mnuStok"));
    connect(stokMenusu->addAction(QStringLiteral("Stok Cıkış")), &QAction::triggered, this,
            &VeriSayfasi::stokCikis);
    connect(stokMenusu->addAction(QStringLiteral("Stok'a Giriş")), &QAction::triggered, this,
            &VeriSayfasi::stokGiris);
    stok->setMenu(stokMenusu);
    sunucuTuru_ = new QComboBox(kutu);
    sunucuTuru_->setObjectName(QStringLiteral("cmbSunucuTuru"));
    sunucuTuru_->addItems({QStringLiteral("SQL Server"), UygulamaBaglami::kPostgreSql});
    auto* dene =
        kt::AdliDugme(QStringLiteral("Bağlantıyı Dene"), QStringLiteral("btnBaglantiDene"), kutu);
    connect(dene, &QPushButton::clicked, this, &VeriSayfasi::baglantiDenensin);
    auto* duzen = new QVBoxLayout(kutu);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral("Sunucu :"), kutu));
    ust->addWidget(sunucuTuru_);
    ust->addWidget(dene);
    ust->addStretch();
    duzen->addLayout(ust);
    auto* satir = new QHBoxLayout;
    duzen->addLayout(satir);
    for (QPushButton* d : {geri, kopya, editor, stok})
        satir->addWidget(d);
    connect(kopya, &QPushButton::clicked, this, &VeriSayfasi::sunucuyaKopyala);
    connect(editor, &QPushButton::clicked, this, [] {
        QDesktopServices::openUrl(QUrl(QStringLiteral("https://www.sqlite.org/download.html")));
    });
    return kutu;
}

void VeriSayfasi::modDegisti(bool sqlServer) {
    if (!sqlServer && !dolduruluyor_ &&
        !kt::Sor(this, QStringLiteral("DİKKAT"),
                 QStringLiteral("DİKKAT...BILGISAYARDAKI DATALAR SILINECEK\rVE YENI DATALAR ANA "
                                "MAKINADAN ALACAK \rİŞLEMI YAPMAKDAN EMIN MISINIZ ?"))) {
        const QSignalBlocker sessiz(mod_);
        mod_->setAcik(true);
        return;
    }
    sqlite_->setVisible(!sqlServer);
    sunucu_->setVisible(sqlServer);
}

void VeriSayfasi::kendiPcDegisti(bool isaretli) {
    if (!isaretli && !dolduruluyor_ &&
        !kt::Sor(this, QStringLiteral("DİKKAT"),
                 QStringLiteral("DIKKAT...! BÜTÜN VERİLERİNİZ ANA MAKINAYA BAGLI OLACAK EMIN "
                                "MISINIZ?"))) {
        const QSignalBlocker sessiz(kendiPc_);
        kendiPc_->setChecked(true);
        return;
    }
    netYer_->setEnabled(!kendiPc_->isChecked());
    netSec_->setEnabled(!kendiPc_->isChecked());
    temizle_->setVisible(kendiPc_->isChecked());
    netYoluDenetle();
}

void VeriSayfasi::klasorSec() {
    const QString klasor = QFileDialog::getExistingDirectory(
        this, programAdi_ + QStringLiteral(".exe Bulundugu Dosyasi"), netYer_->text());
    if (klasor.isEmpty())
        return;
    netYer_->setText(QDir::toNativeSeparators(klasor));
    if (!netYoluDenetle())
        QMessageBox::warning(this, QStringLiteral("HATA"), QStringLiteral("Network Yolu Yanlis"));
}

bool VeriSayfasi::netYoluDenetle() {
    const bool dogru = kendiPc_->isChecked() || AyarKaydi::programVar(netYer_->text(), programAdi_);
    netYer_->setStyleSheet(dogru ? QString() : QStringLiteral("color: red;"));
    return dogru;
}

void VeriSayfasi::doldur(const Ayarlar& a, bool sqliteModu) {
    dolduruluyor_ = true;
    mod_->setAcik(!sqliteModu);
    modDegisti(!sqliteModu);
    sunucuTuru_->setCurrentIndex(
        a.SunucuTuru.compare(UygulamaBaglami::kPostgreSql, Qt::CaseInsensitive) == 0 ? 1 : 0);
    netYer_->setText(a.NetYer);
    kendiPc_->setChecked(!a.NetBool);
    kendiPcDegisti(!a.NetBool);
    dolduruluyor_ = false;
}

void VeriSayfasi::oku(Ayarlar& a) const {
    a.NetYer = netYer_->text().trimmed();
    a.NetBool = !kendiPc_->isChecked();
    a.SunucuTuru = sunucuTuru_->currentIndex() == 1 ? UygulamaBaglami::kPostgreSql : QString();
}

bool VeriSayfasi::sqlServerSecili() const {
    return mod_->acik();
}

bool VeriSayfasi::kendiPc() const {
    return kendiPc_->isChecked();
}
