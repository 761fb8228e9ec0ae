#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class BarkodSembolu;

// The white label a preview is drawn on, one pixel a printer dot. Bars and
// boxes are whole dots, so module widths stay exact; text is scaled to the
// cell the printer's font would fill. Reverse fields invert what lies below.
class EtiketTuvali {
public:
    enum class Hiza { Sol, Orta, Sag };

    // How a run of text is placed: the top of its cell, or its baseline.
    struct Yazi {
        QPoint nokta;
        bool taban = false;
        int yukseklik = 10; // cell height in dots
        int genislik = 10;  // character width in dots (proportional) or pitch (sabitAdim)
        bool sabitAdim = false;
        bool ters = false;
    };

    // A text block (ZPL ^FB): wrapped at genislik dots, at most satirSayisi lines.
    struct Blok {
        int genislik = 0;
        int satirSayisi = 1;
        int aralik = 0;
        Hiza hiza = Hiza::Sol;
    };

    explicit EtiketTuvali(QSize boyut);
    EtiketTuvali(const EtiketTuvali&) = delete;
    EtiketTuvali& operator=(const EtiketTuvali&) = delete;

    QSize boyut() const { return resim_.size(); }

    // Draws one line of text; returns the rectangle of its cell.
    QRect yazi(const Yazi& y, const QString& metin);
    void blok(const Yazi& y, const Blok& b, const QString& metin);
    // Width of a text line in dots as yazi() would draw it.
    int yaziGenisligi(const Yazi& y, const QString& metin) const;
    // A frame of the given thickness; filled when the thickness covers it.
    void kutu(const QRect& dis, int kalinlik, bool beyaz, bool ters);
    // Alternating bars and spaces, starting with a bar; returns the total width.
    int cubuklar(QPoint solUst, const std::vector<int>& genislikler, int yukseklik, bool ters);
    // A two-dimensional symbol, each module modulGenislik x modulYukseklik dots.
    void matris(QPoint solUst, const BarkodSembolu& s, int modulGenislik, int modulYukseklik,
                bool ters);
    // What is drawn next is turned by ceyrek quarter turns clockwise about
    // merkez and then moved by kayma; duzelt() draws upright again.
    void dondur(QPoint merkez, int ceyrek, QPoint kayma);
    void duzelt();

    // A visible sign for what the preview cannot draw; signs asked for at
    // one place are set one under the other.
    void isaret(QPoint nokta, const QString& etiket);
    // Lists what was not drawn as the printer would; each text once, control
    // bytes of the template shown as \xNN, at most kEnCokUyari texts.
    void uyar(const QString& metin);
    const QStringList& uyarilar() const { return uyarilar_; }

    // The ink of each field is kept while it is drawn, so that a label that
    // would come out spoiled can be told before it is printed.
    enum class AlanTuru { Yazi, Barkod, Grafik };
    void alanBasla(AlanTuru tur, const QString& ad, bool ters);
    void alanBitti();
    // What would spoil the label: text past the label's edge, past its ^FB
    // box or onto another field's ink, bars off the label. Each is also a warning.
    QStringList tasmalar();

    // Work done so far, in bytes read and characters laid out: a template's
    // drawing stays linear in its size.
    void isEkle(qint64 n) { adim_ += n; }
    qint64 adim() const { return adim_; }

    QImage resim();

    static constexpr int kEnCokUyari = 50;
    static constexpr std::size_t kEnCokIsaret = 100;
    // Fields past this many are drawn but not checked against each other.
    static constexpr std::size_t kEnCokAlan = 400;

private:
    void doldur(const QRect& r, bool beyaz, bool ters);
    QFont yaziTipi(int yukseklik) const;
    double yatayOlcek(const Yazi& y) const;

    struct Alan {
        AlanTuru tur;
        QString ad;
        bool ters = false;
        bool kutuTasti = false;
        std::vector<QRect> murekkep;
    };
    // Where ink lands, turned as the painter turns it.
    void murekkepEkle(const QRect& r);

    std::vector<Alan> alanlar_;
    bool alanAcik_ = false;
    QImage resim_;
    QPainter p_;
    QStringList uyarilar_;
    QSet<QString> uyariKumesi_;
    int atlananUyari_ = 0;
    std::vector<QRect> isaretler_;
    mutable qint64 adim_ = 0;
};
