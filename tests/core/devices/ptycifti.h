#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal pair standing in for a serial cable: the program opens
// the slave's path, the test reads and writes the master end.
class PtyCifti {
public:
    PtyCifti();
    ~PtyCifti();
    PtyCifti(const PtyCifti&) = delete;
    PtyCifti& operator=(const PtyCifti&) = delete;

    bool gecerli() const { return ana_ >= 0; }
    QString yol() const { return yol_; }

    void yaz(const QByteArray& veri);
    // Reads what arrives until adet bytes came or the time is up, processing
    // events meanwhile.
    QByteArray oku(qsizetype adet, int zamanAsimiMs = 3000);
    // Everything that arrives within ms.
    QByteArray bekleVeOku(int ms);
    // The cable is pulled: the master end closes, the program's side of the
    // line is dead and its device path goes away.
    void anaUcuKapat();

private:
    int ana_ = -1;
    int yan_ = -1;
    QString yol_;
};
