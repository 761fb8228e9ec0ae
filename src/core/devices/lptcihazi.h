#pragma once

#include <QByteArray>
#include <QString>
#include <utility>

// The parallel port device, opened only when it exists and is a device. An
// offline printer takes no data: the write gives up after a time-out instead
// of holding the station, and events keep running while it waits.
class LptCihazi {
public:
    static constexpr int BeklemeAdimiMs = 20;

    explicit LptCihazi(QString yol) : yol_(std::move(yol)) {}

    // Writes all of veri within zamanAsimiMs; false with sonHata() otherwise.
    bool yaz(const QByteArray& veri, int zamanAsimiMs);
    QString sonHata() const { return sonHata_; }

private:
    QString yol_;
    QString sonHata_;
};
