#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <thread>

class PtyCifti;

// A station's serial label printer: a pseudo-terminal whose other end the
// simulator reads, writing each whole label it gets to the station's label
// file (one line a label, its lines joined by '|'). Unplugging it closes the
// terminal: what the station sends then goes nowhere, as into a printer whose
// adapter was pulled; what was half sent is lost.
class TesisYazicisi {
public:
    explicit TesisYazicisi(QString etiketDosyasi);
    ~TesisYazicisi();
    TesisYazicisi(const TesisYazicisi&) = delete;
    TesisYazicisi& operator=(const TesisYazicisi&) = delete;

    // Plugs a new printer in; false when no terminal could be had.
    bool tak();
    void cikar();
    bool takiliMi() const { return pty_ != nullptr; }
    // The device the station opens as its printer port.
    QString yol() const;

private:
    void oku();

    QString etiketDosyasi_;
    std::unique_ptr<PtyCifti> pty_;
    std::thread okuyucu_;
    std::atomic<bool> dur_{false};
};
