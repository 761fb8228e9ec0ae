#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Turns the chunks a metre counter sends into metre display texts and print
// requests. Pure: no port, no timer; the reading buffers are its only state.
// Models other than the four below are received and ignored.
class MetreCozucu {
public:
    enum class Yazdir {
        Yok,       // no print action
        Hemen,     // start the print action now
        Gecikmeli, // start it through the deferred-record timer
    };

    struct Sonuc {
        std::optional<QString> gosterge; // new display text, when it is to be set
        Yazdir yazdir = Yazdir::Yok;
        bool operator==(const Sonuc&) const = default;
    };

    explicit MetreCozucu(const QString& sayacTip = {}) : sayacTip_(sayacTip) {}

    // A new model starts from empty buffers: bytes of the old one mean nothing.
    void setSayacTip(const QString& sayacTip);
    QString sayacTip() const { return sayacTip_; }
    QString okumaTamponu() const { return tampon_; }

    // One received chunk; gosterilen is what the display shows now.
    Sonuc coz(const QByteArray& parca, const QString& gosterilen);

    // "##0.#0": two decimals and at least one integer digit.
    static QString metreBicimi(double deger);
    // Not blank and every character a digit, "-" or ".".
    static bool sayiMi(const QString& metin);
    // Vos402 count in centimetres as metres: 1234 -> "12.34", 5 -> ".05".
    static QString santimdenMetre(quint32 sayi);

private:
    Sonuc metinCoz(const QByteArray& parca);
    Sonuc vos402Coz(const QByteArray& parca, const QString& gosterilen);

    QString sayacTip_;
    QString tampon_;
    // Vos402 bytes of a frame not yet complete; a frame may span chunks.
    QByteArray cerceveTamponu_;
};
