#pragma once

#include <QString>

struct UygulamaBaglami;

// What happens to an error nobody caught: the save marker goes (a save that
// failed half-way must not keep the stations waiting), the message goes to the
// error log, and the program carries on without a box.
class HataIsleyici {
public:
    static void isle(const UygulamaBaglami* baglam, const QString& mesaj);
};
