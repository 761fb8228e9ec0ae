#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

// A barcode symbol encoded by Zint: rows of dark and light modules. Where the
// symbol stands and how many dots a module takes is the drawer's.
class BarkodSembolu {
public:
    enum class Tur { Kod93, IkiBesAraya, Ean8, Ean13, UpcA, UpcE, Qr, DataMatrix, Pdf417 };

    // secenek1/secenek2: Zint's symbol options (QR error correction level 1..4,
    // PDF417 security level and columns, a check digit for 2 of 5); -1 and 0
    // leave Zint's default. Nothing when the data do not fit the symbol.
    static std::optional<BarkodSembolu> kodla(Tur tur, const QByteArray& veri, int secenek1 = -1,
                                              int secenek2 = 0);

    int satirSayisi() const { return satirlar_; }
    int genislik() const { return genislik_; }
    bool koyu(int x, int y) const {
        return koyu_[std::size_t(y) * std::size_t(genislik_) + std::size_t(x)];
    }
    // A linear symbol's bar and space widths in modules, starting with a bar.
    std::vector<int> moduller() const;
    // The text Zint prints under a linear symbol, check digits included.
    const QByteArray& okunan() const { return okunan_; }

private:
    int satirlar_ = 0;
    int genislik_ = 0;
    std::vector<bool> koyu_;
    QByteArray okunan_;
};
