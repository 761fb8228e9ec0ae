#pragma once

#include "yazdirislemi.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <functional>

// The rolls the station was asked for while another station wrote ("KAYIT
// BEKLİYOR"). They belong to the station, not to its screen: each runs in its
// turn once the database is free and the cool-down of the roll before is
// over, whatever became of the roll before, and every outcome goes out as a
// result for the screen to show. The cool-down and the waiting test are the
// print action's, so the action's clock is this queue's clock.
class BekleyenTopKuyrugu : public QObject {
    Q_OBJECT
public:
    // Who asked for the roll: a press while rolls wait adds nothing (it would
    // be the waiting roll once more); each counter reading is a roll of its own.
    enum class Kaynak { Dugme, Sayac };
    // Runs one roll; by default the print action itself.
    using Calistirici = std::function<YazdirSonucu(const YazdirGirdisi&, bool sayacOnaylandi)>;

    explicit BekleyenTopKuyrugu(YazdirIslemi& islem, Calistirici calistirici = {},
                                QObject* parent = nullptr);

    // "Yazdır": runs at once when nothing waits, else waits behind the others.
    void iste(const YazdirGirdisi& girdi, Kaynak kaynak);
    // The operator's answer to the counter question of the roll in its turn
    // (a result SayacOnayiGerekli): Yes records it, No drops it.
    void yanitla(bool evet);
    // Runs the next roll when its turn has come; the queue's own timer calls
    // it, and so may a test that moves the clock on.
    void ilerle();
    // Closing: how many rolls are dropped unrecorded; the queue is empty afterwards.
    int bosalt();

    int sayi() const { return int(bekleyenler_.size()); }
    // The database is busy and the first roll waits for it.
    bool bekliyor() const { return bekliyor_; }
    // A roll's counter question waits for yanitla().
    bool soruda() const { return soruda_; }

signals:
    // A roll's action starts (true) and has returned (false).
    void calisiyor(bool calisiyor);
    // Every roll's outcome, whether run at once or from the queue.
    void sonuc(const YazdirSonucu& sonuc);
    // The waiting state: on with the status line's text naming the writer, off when it ends.
    void beklemeDegisti(bool bekliyor, const QString& durum);

private:
    struct Bekleyen {
        YazdirGirdisi girdi;
        bool sayacOnaylandi = false;
    };

    void calistir(const Bekleyen& b);
    void sonucuIsle(const Bekleyen& b, const YazdirSonucu& s);
    void beklemeyiBitir();
    // The template locked the action: the waiting rolls cannot get a label.
    void kilitliyseBirak();
    void zamanla();
    void bildir() const;

    YazdirIslemi& islem_;
    Calistirici calistirici_;
    QList<Bekleyen> bekleyenler_;
    QTimer zamanlayici_;
    bool adimda_ = false;
    bool bekliyor_ = false;
    bool soruda_ = false;
};
