#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

// Code 128 as a label printer draws it: subsets chosen automatically (C for
// runs of digits, A for control bytes, else B), check symbol, stop pattern.
class Kod128 {
public:
    // Bar and space widths in modules, starting with a bar; nothing when a
    // byte has no Code 128 symbol (above 127).
    static std::optional<std::vector<int>> moduller(const QByteArray& veri);
    // The symbol values, start and check symbol included, without the stop.
    static std::optional<std::vector<int>> semboller(const QByteArray& veri);
};
