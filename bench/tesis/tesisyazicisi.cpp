#include "tesisyazicisi.h"

#include "ptycifti.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

TesisYazicisi::TesisYazicisi(QString etiketDosyasi) : etiketDosyasi_(std::move(etiketDosyasi)) {}

TesisYazicisi::~TesisYazicisi() {
    cikar();
}

bool TesisYazicisi::tak() {
    cikar();
    pty_ = std::make_unique<PtyCifti>();
    if (!pty_->gecerli()) {
        pty_.reset();
        return false;
    }
    dur_ = false;
    okuyucu_ = std::thread([this] { oku(); });
    return true;
}

void TesisYazicisi::cikar() {
    dur_ = true;
    if (okuyucu_.joinable())
        okuyucu_.join();
    pty_.reset();
}

QString TesisYazicisi::yol() const {
    return pty_ ? pty_->yol() : QString();
}

void TesisYazicisi::oku() {
    // The reader has no event loop of its own: the terminal's wait only sleeps.
    QByteArray tampon;
    const QByteArray son = "^XZ";
    while (!dur_) {
        tampon += pty_->bekleVeOku(50);
        for (qsizetype n = tampon.indexOf(son); n >= 0; n = tampon.indexOf(son)) {
            // A label cut off by a killed station is lost: its successor
            // starts at its own ^XA.
            const qsizetype bas = std::max<qsizetype>(0, tampon.lastIndexOf("^XA", n));
            QStringList satirlar;
            for (const QByteArray& s : tampon.mid(bas, n + son.size() - bas).split('\n'))
                if (const QByteArray t = s.trimmed(); !t.isEmpty())
                    satirlar << QString::fromLatin1(t);
            tampon.remove(0, n + son.size());
            QFile f(etiketDosyasi_);
            if (f.open(QIODevice::Append))
                f.write(satirlar.join(u'|').toUtf8() + '\n');
        }
    }
}
