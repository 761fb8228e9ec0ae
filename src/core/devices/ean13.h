#pragma once

#include <QByteArray>
#include <optional>

// EAN-13: twelve digits and the check digit the printer computes (Zint draws the bars).
class Ean13 {
public:
    // The thirteen digits: the first twelve of the data (shorter data is
    // padded with leading zeros, as the printer does) and the check digit.
    // Nothing when the data hold anything but digits.
    static std::optional<QByteArray> rakamlar(const QByteArray& veri);
};
