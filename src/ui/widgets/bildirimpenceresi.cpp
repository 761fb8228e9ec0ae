#include "bildirimpenceresi.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace kt {

namespace {

constexpr int KayanGenislik = 245;
constexpr int KayanYukseklik = 120;
constexpr int AltBosluk = 20;
constexpr int KayanCerceve = 3;
constexpr int KayanKenar = 6;

QString Bosluklu(const QString& metin) {
    return QLatin1Char(' ') + metin.trimmed() + QLatin1Char(' ');
}

QLabel* KalinEtiket(const QString& ad, const QString& metin, int punto, QWidget* ust) {
    auto* etiket = new QLabel(Bosluklu(metin), ust);
    etiket->setObjectName(ad);
    QFont yazi = etiket->font();
    yazi.setBold(true);
    yazi.setPointSize(punto);
    etiket->setFont(yazi);
    etiket->setAlignment(Qt::AlignCenter);
    return etiket;
}

// A word wider than the line (a device path) may break anywhere: word wrap
// alone would let it run past the notice's edge.
QString UzunKelimeleriBol(const QString& metin, const QFont& yazi, int genislik) {
    const QFontMetrics olcu(yazi);
    QStringList kelimeler = metin.split(QLatin1Char(' '));
    for (QString& kelime : kelimeler) {
        if (olcu.horizontalAdvance(kelime) <= genislik)
            continue;
        QString bolunmus;
        for (const QChar c : kelime) {
            bolunmus += c;
            bolunmus += QChar(0x200B); // zero width space: a break opportunity
        }
        kelime = bolunmus;
    }
    return kelimeler.join(QLatin1Char(' '));
}

} // namespace

void BildirimPenceresiHazirla(QWidget* pencere, const QString& ad, const QSize& boyut,
                              int opaklik255) {
    pencere->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                            Qt::WindowDoesNotAcceptFocus);
    pencere->setObjectName(ad);
    pencere->setAttribute(Qt::WA_ShowWithoutActivating);
    pencere->setAttribute(Qt::WA_QuitOnClose, false);
    pencere->setFixedSize(boyut);
    pencere->setWindowOpacity(opaklik255 / 255.0);
}

QFrame* RenkliBildirimPenceresi(const QString& ad, const QSize& boyut, int opaklik255,
                                const QColor& renk, int cerceve) {
    auto* pencere = new QFrame;
    BildirimPenceresiHazirla(pencere, ad, boyut, opaklik255);
    pencere->setFrameStyle(QFrame::Box | QFrame::Plain);
    pencere->setLineWidth(cerceve);
    QPalette renkler = pencere->palette();
    renkler.setColor(QPalette::Window, renk);
    pencere->setPalette(renkler);
    pencere->setAutoFillBackground(true);
    return pencere;
}

QFrame* KayanBildirimKur(const QString& baslik, const QString& metin, const QColor& renk) {
    QFrame* pencere = RenkliBildirimPenceresi(
        QStringLiteral("KayanBildirim"), {KayanGenislik, KayanYukseklik}, 200, renk, KayanCerceve);
    auto* duzen = new QVBoxLayout(pencere);
    duzen->setContentsMargins(KayanKenar, 4, KayanKenar, 4);
    if (!baslik.isEmpty()) {
        duzen->addWidget(KalinEtiket(QStringLiteral("lblBaslik"), baslik, 12, pencere));
    }
    QLabel* yazi = KalinEtiket(QStringLiteral("lblMetin"), metin, 10, pencere);
    yazi->setWordWrap(true);
    yazi->setText(UzunKelimeleriBol(yazi->text(), yazi->font(),
                                    KayanGenislik - 2 * (KayanCerceve + KayanKenar)));
    duzen->addWidget(yazi, 1);
    // The width stays; a long reason (a device path, a roll and its barcode)
    // makes the notice taller instead of losing its first and last lines.
    const int gereken = duzen->totalHeightForWidth(KayanGenislik);
    pencere->setFixedSize(KayanGenislik, qMax(KayanYukseklik, gereken));
    return pencere;
}

bool KayanBildirimKonumlari(int yukseklik, QPoint* alt, QPoint* ust) {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return false;
    const QRect tam = ekran->geometry();
    const QRect kullanilabilir = ekran->availableGeometry();
    const int x = kullanilabilir.x() + kullanilabilir.width() - KayanGenislik;
    *alt = {x, tam.y() + tam.height() - AltBosluk};
    // Sits on the task bar: its bottom meets the bottom of the usable area.
    *ust = {x, kullanilabilir.y() + qMax(0, kullanilabilir.height() - yukseklik)};
    return true;
}

} // namespace kt
