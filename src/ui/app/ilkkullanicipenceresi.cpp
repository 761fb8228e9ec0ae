#include "ilkkullanicipenceresi.h"

#include "core/admin/kullanicideposu.h"
#include "core/util/bildirim.h"
#include "ui/widgets/satiradi.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* kutu(const char* ad, int enUzun, bool gizli, QWidget* ust) {
    auto* k = new QLineEdit(ust);
    k->setObjectName(QLatin1String(ad));
    k->setMaxLength(enUzun);
    if (gizli)
        k->setEchoMode(QLineEdit::Password);
    return k;
}

} // namespace

IlkKullaniciPenceresi::IlkKullaniciPenceresi(QWidget* parent)
    : QDialog(parent), ad_(kutu("edtAd", 8, false, this)),
      sifre_(kutu("edtSifre", KullaniciDeposu::kSifreEnCok, true, this)),
      tekrar_(kutu("edtTekrar", KullaniciDeposu::kSifreEnCok, true, this)) {
    setObjectName(QStringLiteral("TFormIlkKullanici"));
    setWindowTitle(QStringLiteral("İlk Kullanıcı"));
    auto* duzen = new QFormLayout(this);
    auto* aciklama = new QLabel(
        QStringLiteral("Kayıtlı kullanıcı yok. Bütün yetkilere sahip ilk kullanıcıyı tanımlayın."),
        this);
    aciklama->setWordWrap(true);
    duzen->addRow(aciklama);
    duzen->addRow(QStringLiteral("Kullanıcı :"), ad_);
    duzen->addRow(QStringLiteral("Şifre :"), sifre_);
    duzen->addRow(QStringLiteral("Şifre (tekrar) :"), tekrar_);
    kt::SatirAdlariniVer(duzen);
    auto* dugmeler = new QDialogButtonBox(this);
    QPushButton* kayit = dugmeler->addButton(QStringLiteral("Kayıt"), QDialogButtonBox::AcceptRole);
    kayit->setObjectName(QStringLiteral("btnKayit"));
    QPushButton* vazgec =
        dugmeler->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
    vazgec->setObjectName(QStringLiteral("btnVazgec"));
    connect(kayit, &QPushButton::clicked, this, &IlkKullaniciPenceresi::kayit);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    duzen->addRow(dugmeler);
}

void IlkKullaniciPenceresi::kayit() {
    const QString hata =
        KullaniciDeposu::ilkKullaniciHatasi(ad_->text(), sifre_->text(), tekrar_->text());
    if (!hata.isEmpty()) {
        kt::Bildirim::goster(QStringLiteral("HATA"), hata, Qt::yellow);
        return;
    }
    accept();
}

std::optional<IlkKullaniciPenceresi::Sonuc> IlkKullaniciPenceresi::sor(QWidget* parent) {
    IlkKullaniciPenceresi pencere(parent);
    pencere.exec();
    return pencere.sonuc();
}

std::optional<IlkKullaniciPenceresi::Sonuc> IlkKullaniciPenceresi::sonuc() const {
    if (result() != QDialog::Accepted)
        return std::nullopt;
    return Sonuc{ad_->text(), sifre_->text().trimmed()};
}
