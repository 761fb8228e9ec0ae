#pragma once

#include "disaaktarimtablosu.h"

#include <QString>
#include <functional>

class QIODevice;

namespace kt {

// What a list screen needs of a file exporter. A file is written whole or not
// at all: a failed export never leaves part of a file behind, and an existing
// file of that name stays as it was.
class DisaAktarici {
public:
    virtual ~DisaAktarici() = default;

    virtual bool yaz(const DisaAktarimTablosu& tablo, const QString& dosyaAdi) = 0;
    // Why the last yaz failed, in Turkish for the operator's notice; empty after a success.
    QString hata() const { return hata_; }

protected:
    // Runs icerikYaz on a QSaveFile and commits it; write errors surface at the commit.
    bool kaydet(const QString& dosyaAdi, const std::function<void(QIODevice&)>& icerikYaz);
    bool basarisiz(const QString& neden);

private:
    QString hata_;
};

} // namespace kt
