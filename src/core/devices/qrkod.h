#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

// A QR code symbol from libqrencode: a square of dark and light modules.
class QrKod {
public:
    // duzey: error correction letter L, M, Q or H. Nothing when the data do
    // not fit a symbol.
    static std::optional<QrKod> kodla(const QByteArray& veri, char duzey);

    int kenar() const { return kenar_; }
    bool koyu(int x, int y) const { return koyu_[std::size_t(y) * std::size_t(kenar_) + x]; }

private:
    int kenar_ = 0;
    std::vector<bool> koyu_;
};
