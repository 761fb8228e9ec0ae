#pragma once

#include "etikettuvali.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

// Draws a ZPL label the way the printer lays it out: fields open at ^FO or
// ^FT, collect a font, block, barcode or box and their data, and print at ^FS.
// Commands it does not know are listed and marked on the picture.
class ZplCizici {
public:
    ZplCizici(EtiketTuvali& tuval, int dpi);
    void ciz(const QByteArray& veri);

private:
    enum class Barkod {
        Yok,
        Kod128,
        Kod39,
        Ean13,
        Qr,
        IkiBesAraya,
        Kod93,
        UpcA,
        UpcE,
        Ean8,
        DataMatrix,
        Pdf417
    };
    struct YaziTipi {
        char ad = 'A';
        int yukseklik = 0;
        int genislik = 0;
    };

    void komut(const QByteArray& ad, const QByteArray& deger);
    bool alanKomutu(const QByteArray& ad, const QList<QByteArray>& p);
    bool barkodKomutu(const QByteArray& ad, const QList<QByteArray>& p);
    bool ayarKomutu(const QByteArray& ad, const QList<QByteArray>& p);
    void yaziTipiAl(char ad, const QList<QByteArray>& p, int ilk, YaziTipi& hedef) const;
    void alaniBitir();
    // Turns what the field draws next by its orientation (quarter turns).
    void dondur(int yon, QSize boyut);
    bool ters() const { return ters_ || lrTers_; }
    void yaziCiz();
    void barkodCiz();
    void matrisCiz();
    std::vector<int> noktalar(const std::vector<int>& moduller, bool oranli) const;
    EtiketTuvali::Yazi okunanYazisi() const;
    int okunanAraligi() const;
    void okunanYaz(const QRect& cubuklar, const QString& metin, bool ustte);
    EtiketTuvali::Yazi yaziAyari(const YaziTipi& t, QPoint nokta, bool taban) const;
    QString metin(const QByteArray& veri) const;
    QPoint alanNoktasi() const { return ev_ + alanYeri_; }
    void bilinmeyen(const QByteArray& ad);
    // Lists what was not drawn as the printer would and marks the field.
    void uyar(const QString& metin, const QString& isaret);

    EtiketTuvali& tuval_;
    int dpi_;

    // Label state.
    QPoint ev_;
    int kodSayfasi_ = 0;
    YaziTipi varsayilanYazi_;
    int modul_ = 2;
    double oran_ = 3.0;
    int barkodYuksekligi_ = 10;
    int varsayilanYon_ = 0; // ^FW
    bool lrTers_ = false;   // ^LR: every field reversed
    // Formats: the first one that drew something is the picture.
    bool cizildi_ = false;
    bool bicimBitti_ = false;
    bool atla_ = false;

    // Field state, cleared at ^FS.
    QPoint alanYeri_;
    bool taban_ = false;
    std::optional<YaziTipi> yaziTipi_;
    std::optional<EtiketTuvali::Blok> blok_;
    bool ters_ = false;
    std::optional<int> yaziYonu_;
    std::optional<int> barkodYonu_;
    std::optional<char> hexIsareti_; // ^FH
    Barkod barkod_ = Barkod::Yok;
    QList<QByteArray> barkodParam_;
    std::optional<QList<QByteArray>> kutu_;
    std::optional<QByteArray> veri_;
    QByteArray bilinmeyenAlan_;
};
