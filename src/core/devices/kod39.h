#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

// Code 39: start and stop "*", nine elements a character of which three are
// wide, a narrow gap between characters; the mod 43 check character on request.
class Kod39 {
public:
    // Bar and space widths in dots, starting with a bar; nothing when a
    // character has no Code 39 symbol.
    static std::optional<std::vector<int>> cizgiler(const QByteArray& veri, int dar, int genis,
                                                    bool denetim = false);
    // The text under the bars: the data with its check character, in stars.
    static QByteArray okunan(const QByteArray& veri, bool denetim = false);
};
