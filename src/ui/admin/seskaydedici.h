#pragma once

#include "core/admin/wavbasligi.h"

#include <QFile>
#include <QObject>
#include <QString>

class QAudioSource;
class QIODevice;

// "SES Kayıt": records the default audio input into a PCM WAVE file, 16 bits,
// 44.1 kHz, two channels.
class SesKaydedici : public QObject {
    Q_OBJECT
public:
    explicit SesKaydedici(QObject* parent = nullptr);
    ~SesKaydedici() override;

    static bool girisVar();
    // False with the operator's reason when the input or the file fails.
    bool baslat(const QString& dosya, QString* hata);
    // Ends the recording and puts the header's sizes right.
    bool durdur();
    bool kaydediyor() const { return kaynak_ != nullptr; }
    qint64 yazilan() const { return yazilan_; }

private:
    void veriGeldi();

    WavBasligi::Bicim bicim_;
    QFile dosya_;
    QAudioSource* kaynak_ = nullptr;
    QIODevice* akis_ = nullptr;
    qint64 yazilan_ = 0;
};
