#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// Rolls this station stored without their label, with the printer's reason.
// The marks live in a file of the program folder, so that an operator who
// closes the station and comes back still sees which rolls need a label; a
// good reprint clears a roll's mark. A mark names the roll by its row and its
// barcode: a row of another database with the same Id is not marked.
class EtiketsizToplar : public QObject {
    Q_OBJECT
public:
    // Reads the marks kept in dosya (none when it does not exist yet).
    explicit EtiketsizToplar(QString dosya, QObject* parent = nullptr);

    static QString dosyaAdi() { return QStringLiteral("Etiketsiz.txt"); }

    void isaretle(qint64 id, const QString& barkod, const QString& neden);
    void kaldir(qint64 id);
    // The reason the roll has no label; empty when it is not marked.
    QString neden(qint64 id, const QString& barkod) const;
    int sayi() const { return int(isaretler_.size()); }
    // The barcodes of the marked rolls.
    QStringList barkodlar() const;

signals:
    void degisti();

private:
    struct Isaret {
        QString barkod;
        QString neden;
    };

    void oku();
    // Replaces the file in one step; a failure is logged and told.
    void yaz();

    QString dosya_;
    QHash<qint64, Isaret> isaretler_;
};
