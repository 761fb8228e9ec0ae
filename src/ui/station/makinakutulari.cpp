#include "makinakutulari.h"

#include "core/config/ayarlar.h"
#include "core/station/giriskurallari.h"
#include "core/station/makinaistasyonu.h"
#include "core/util/bildirim.h"
#include "ui/widgets/satiradi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

QString Sutun(const QString& ad) {
    return ad + QStringLiteral(" :");
}

} // namespace

MakinaKutulari::MakinaKutulari(MakinaIstasyonu& istasyon, const Ayarlar& ayarlar, QWidget* parent)
    : QWidget(parent), istasyon_(istasyon), ayarlar_(ayarlar) {
    setObjectName(QStringLiteral("MakinaKutulari"));
    auto* izgara = new QGridLayout(this);
    izgara->setContentsMargins(0, 0, 0, 0);
    const auto baslik = [this](const QString& metin, const QString& ad) {
        auto* l = new QLabel(metin, this);
        l->setObjectName(ad);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    musteriBasligi_ = baslik(QStringLiteral("Müşteri :"), QStringLiteral("lblMusteri"));
    musteri_ = kutu(QStringLiteral("cmbMusteri"));
    izgara->addWidget(musteriBasligi_, 0, 0);
    izgara->addWidget(musteri_, 0, 1);
    kt::SatirAdiVer(musteriBasligi_, musteri_);
    QLabel* desenBasligi =
        baslik(QStringLiteral("Müşteri Desen Kod :"), QStringLiteral("lblDesenKod"));
    desen_ = kutu(QStringLiteral("cmbDesenKod"));
    kt::SatirAdiVer(desenBasligi, desen_);
    izgara->addWidget(desenBasligi, 1, 0);
    izgara->addWidget(desen_, 1, 1);
    for (int i = 0; i < AlanSayisi; ++i) {
        basliklar_[std::size_t(i)] = baslik(QString(), QStringLiteral("lblAlan%1").arg(i + 1));
        alanlar_[std::size_t(i)] = kutu(QStringLiteral("cmbAlan%1").arg(i + 1));
        izgara->addWidget(basliklar_[std::size_t(i)], i + 2, 0);
        izgara->addWidget(alanlar_[std::size_t(i)], i + 2, 1);
        connect(alanlar_[std::size_t(i)], &QComboBox::editTextChanged, this,
                [this, i] { alanDegisti(i + 1); });
    }
    izgara->setColumnStretch(1, 1);
    connect(musteri_, &QComboBox::editTextChanged, this, &MakinaKutulari::musteriSecildi);
    connect(desen_, &QComboBox::editTextChanged, this, &MakinaKutulari::desenSecildi);
}

QComboBox* MakinaKutulari::kutu(const QString& ad) {
    auto* k = new QComboBox(this);
    k->setObjectName(ad);
    k->setEditable(true);
    // Typed values are remembered by the record, never by Enter.
    k->setInsertPolicy(QComboBox::NoInsert);
    k->lineEdit()->installEventFilter(this);
    return k;
}

void MakinaKutulari::basliklariGuncelle(bool acilista) {
    const Ayarlar& ay = ayarlar_;
    for (int i = 0; i < AlanSayisi; ++i) {
        const QString& ad = ay.Sol[std::size_t(i)];
        bool gorunur = i < 3 || !ad.trimmed().isEmpty();
        if (i == 2 && !acilista)
            gorunur = !ad.trimmed().isEmpty();
        basliklar_[std::size_t(i)]->setText(i == 2 && !gorunur ? QString() : Sutun(ad));
        kt::SatirAdiVer(basliklar_[std::size_t(i)], alanlar_[std::size_t(i)]);
        basliklar_[std::size_t(i)]->setVisible(gorunur);
        alanlar_[std::size_t(i)]->setVisible(gorunur);
    }
    musteriBasligi_->setStyleSheet(ay.SabitEBaslik ? QStringLiteral("color: darkred;") : QString());
    barkod_ = BarkodAyari::ayarlardan(ay);
    // The bound field carries the roll's sequence: it stands out in green.
    const std::optional<int> bagli = barkod_.kullanilanAlan();
    for (int i = 0; i < AlanSayisi; ++i)
        alanlar_[std::size_t(i)]->setStyleSheet(
            bagli == i + 1 ? QStringLiteral("QComboBox { border: 2px solid green; }") : QString());
}

void MakinaKutulari::listeDoldur(QComboBox* kutu, const QStringList& ogeler) {
    // Refilling a list keeps what the box shows and starts no chain.
    const QSignalBlocker dur(kutu);
    const QString metin = kutu->currentText();
    kutu->clear();
    kutu->addItems(ogeler);
    kutu->setEditText(metin);
}

void MakinaKutulari::ilkYukle() {
    const MakinaIstasyonu::Listeler listeler = istasyon_.listeler();
    listeDoldur(musteri_, listeler.musteriler);
    listeDoldur(desen_, {});
    for (int n = 1; n <= AlanSayisi; ++n)
        listeDoldur(alanKutusu(n), listeler.alanlar[std::size_t(n - 1)]);

    const auto& text = ayarlar_.Text;
    musteri_->setEditText(text[0]);
    musteriSecildi(); // the list follows even when the text did not change
    desen_->setEditText(text[1]);
    for (int n = 1; n <= AlanSayisi; ++n)
        alanKutusu(n)->setEditText(text[std::size_t(n + 1)]);
}

void MakinaKutulari::musteriSecildi() {
    listeDoldur(desen_, istasyon_.desenKodlari(musteri_->currentText()));
}

void MakinaKutulari::desenSecildi() {
    const MakinaIstasyonu::DesenAlanlari a =
        istasyon_.desenAlanlari(musteri_->currentText(), desen_->currentText());
    listeDoldur(alanKutusu(1), a.adlar);
    listeDoldur(alanKutusu(2), a.varyantlar);
    alanKutusu(1)->setEditText(a.adlar.value(0));
    alanKutusu(2)->setEditText(a.varyantlar.value(0));
}

void MakinaKutulari::alanDegisti(int alan) {
    if (barkod_.kullanilanAlan() != alan)
        return;
    QComboBox* k = alanKutusu(alan);
    if (BagliAlanMetniGecerliMi(k->currentText())) {
        emit bagliAlanDegisti();
        return;
    }
    kt::Bildirim::goster(QString(), SayiOlmaliMetni, Qt::red, YazdirIslemi::UyariSuresi);
    k->setEditText(QString()); // changes the text again: the emptied box is told
}

bool MakinaKutulari::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::KeyPress)
        return QWidget::eventFilter(nesne, olay);
    const auto* tus = static_cast<QKeyEvent*>(olay);
    if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
        QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(nesne, &sekme);
        return true;
    }
    const std::optional<int> bagli = barkod_.kullanilanAlan();
    if (bagli && nesne == alanKutusu(*bagli)->lineEdit() && !tus->text().isEmpty() &&
        !BagliAlanTusuKabulMu(tus->text().at(0)))
        return true;
    return QWidget::eventFilter(nesne, olay);
}

std::array<QString, 8> MakinaKutulari::metinler() const {
    std::array<QString, 8> m;
    m[0] = musteri();
    m[1] = desenKod();
    const auto a = alanlar();
    for (int i = 0; i < AlanSayisi; ++i)
        m[std::size_t(i + 2)] = a[std::size_t(i)];
    return m;
}

QString MakinaKutulari::musteri() const {
    return musteri_->currentText();
}

QString MakinaKutulari::desenKod() const {
    return desen_->currentText();
}

std::array<QString, MakinaKutulari::AlanSayisi> MakinaKutulari::alanlar() const {
    std::array<QString, AlanSayisi> a;
    for (int i = 0; i < AlanSayisi; ++i)
        a[std::size_t(i)] = alanlar_[std::size_t(i)]->currentText();
    return a;
}

std::array<bool, MakinaKutulari::AlanSayisi> MakinaKutulari::alanGorunur() const {
    std::array<bool, AlanSayisi> g{};
    for (int i = 0; i < AlanSayisi; ++i)
        g[std::size_t(i)] = !alanlar_[std::size_t(i)]->isHidden();
    return g;
}

std::array<QStringList, MakinaKutulari::AlanSayisi> MakinaKutulari::alanListeleri() const {
    std::array<QStringList, AlanSayisi> l;
    for (int i = 0; i < AlanSayisi; ++i)
        for (int j = 0; j < alanlar_[std::size_t(i)]->count(); ++j)
            l[std::size_t(i)] << alanlar_[std::size_t(i)]->itemText(j);
    return l;
}

void MakinaKutulari::listelereEkle(const std::array<QStringList, AlanSayisi>& eklenenler) {
    for (int i = 0; i < AlanSayisi; ++i) {
        QComboBox* k = alanlar_[std::size_t(i)];
        // The first item of an empty list would otherwise replace the typed text.
        const QSignalBlocker dur(k);
        const QString metin = k->currentText();
        for (const QString& deger : eklenenler[std::size_t(i)])
            if (k->findText(deger, Qt::MatchExactly) < 0)
                k->addItem(deger);
        k->setEditText(metin);
    }
}

void MakinaKutulari::alaniOdakla(int alan) {
    if (alan >= 1 && alan <= AlanSayisi)
        alanKutusu(alan)->setFocus();
}
