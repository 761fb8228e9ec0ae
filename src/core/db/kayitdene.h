#pragma once

#include "veritabani.h"

#include <QString>
#include <functional>

namespace kt {

// The one failure path of a database action: the database's own message goes
// to the error log, the operator gets a red notice (queued, see kt::Bildirim)
// with a short Turkish reason, and the caller keeps what was typed or scanned.
void KayitHatasiBildir(const VeritabaniHatasi& hata);
// Runs the action through that path; returns whether it went through.
bool KayitDene(const std::function<void()>& islem);
// The short reason the operator reads for a kind of failure.
QString KisaNeden(VeritabaniHatasi::Tur tur);

} // namespace kt
