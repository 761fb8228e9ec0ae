/*
 * Records the default audio input into a WAVE file. baslat writes a header with zero data size and
 * starts a QAudioSource; veriGeldi appends each batch of samples and counts the bytes. durdur
 * flushes what is left, trims the file to whole frames and rewrites the header with the real size.
 * baslat first ends any running recording, and the destructor ends one too.
 */
#include "seskaydedici.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

SesKaydedici::SesKaydedici(QObject* parent) : QObject(parent) {}

SesKaydedici::~SesKaydedici() {
    durdur();
}

bool SesKaydedici::girisVar() {
    return !QMediaDevices::audioInputs().isEmpty();
}

bool SesKaydedici::baslat(const QString& dosya, QString* hata) {
    // Finishes and closes any earlier recording before its file and source are replaced.
    durdur();
    const QAudioDevice aygit = QMediaDevices::defaultAudioInput();
    if (aygit.isNull()) {
        *hata = QStringLiteral("SES GİRİŞİ BULUNAMADI");
        return false;
    }
    QAudioFormat bicim;
    bicim.setSampleRate(bicim_.ornekHizi);
    bicim.setChannelCount(bicim_.kanal);
    bicim.setSampleFormat(QAudioFormat::Int16);
    if (!aygit.isFormatSupported(bicim)) {
        *hata = QStringLiteral("SES GİRİŞİ 44100 Hz 16 bit STEREO KAYIT YAPAMIYOR");
        return false;
    }
    dosya_.setFileName(dosya);
    if (!dosya_.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        dosya_.write(WavBasligi::olustur(bicim_, 0)) != WavBasligi::Boyut) {
        *hata = QStringLiteral("DOSYA YAZILAMIYOR\r") + dosya;
        dosya_.close();
        return false;
    }
    yazilan_ = 0;
    kaynak_ = new QAudioSource(aygit, bicim, this);
    akis_ = kaynak_->start();
    if (!akis_) {
        *hata = QStringLiteral("SES KAYDI BAŞLATILAMADI");
        // kaynak_ is already set here, so durdur still runs and closes the file with an empty-data
        // header.
        durdur();
        return false;
    }
    connect(akis_, &QIODevice::readyRead, this, &SesKaydedici::veriGeldi);
    return true;
}

void SesKaydedici::veriGeldi() {
    if (!akis_)
        return;
    const QByteArray veri = akis_->readAll();
    if (dosya_.write(veri) == veri.size())
        yazilan_ += veri.size();
}

bool SesKaydedici::durdur() {
    if (!kaynak_)
        return false;
    // Reads the samples still buffered before the source stops.
    veriGeldi();
    kaynak_->stop();
    delete kaynak_;
    kaynak_ = nullptr;
    akis_ = nullptr;
    // Whole frames only, as players expect.
    const int blok = bicim_.kanal * bicim_.bit / 8;
    // With two 16-bit channels blok is 4, so 10 bytes written gives boy 8 and the resize drops the
    // two trailing bytes.
    const quint32 boy = quint32(yazilan_ - yazilan_ % blok);
    const bool tamam = dosya_.resize(WavBasligi::Boyut + boy) && dosya_.seek(0) &&
                       dosya_.write(WavBasligi::olustur(bicim_, boy)) == WavBasligi::Boyut;
    dosya_.close();
    return tamam;
}
