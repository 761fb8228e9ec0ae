#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>
#include <functional>

// One process of the plant (a station, a shipment save, an office task): it
// is started, read line by line, killed with SIGKILL and started again.
class TesisSureci : public QObject {
public:
    struct Tanim {
        QString ad; // "istasyon 3", "sevk 1", "ofis iade"
        QString program;
        QStringList argumanlar;
        QStringList ortam; // NAME=value added to the simulator's environment
    };

    explicit TesisSureci(QObject* parent = nullptr);

    void setTanim(Tanim tanim) { tanim_ = std::move(tanim); }
    const Tanim& tanim() const { return tanim_; }
    // Each whole line of its standard output, as it comes.
    void setSatirAlici(std::function<void(const QString&)> alici) { alici_ = std::move(alici); }
    // Once it has ended: its exit code, and whether this object killed it.
    void setBitisAlici(std::function<void(int, bool)> alici) { bitis_ = std::move(alici); }

    void baslat();
    bool calisiyor() const { return surec_.state() != QProcess::NotRunning; }
    // SIGKILL, as a power cut: nothing of the process runs on.
    void oldur();
    // Waits for the end with a deadline; false when it did not end in time.
    bool bitmesiniBekle(int ms);
    QString hataCiktisi() const { return hataCiktisi_; }
    int baslatmaSayisi() const { return baslatma_; }

private:
    void oku();
    void bitti(int kod, QProcess::ExitStatus durum);

    QProcess surec_;
    Tanim tanim_;
    std::function<void(const QString&)> alici_;
    std::function<void(int, bool)> bitis_;
    QString hataCiktisi_;
    bool olduruldu_ = false;
    int baslatma_ = 0;
};
