#pragma once

#include "deyim.h"
#include "odbcdeyimi.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>
#include <stdexcept>

// A failed statement, carrying the database's own message and what kind of
// failure it was, so that the operator can be told in a few words.
class VeritabaniHatasi : public std::runtime_error {
public:
    enum class Tur {
        Baglanti,   // no connection, or it was lost
        Mesgul,     // another writer holds the database
        Kisit,      // a unique or other constraint refused the row
        ZamanAsimi, // the server did not answer within the query timeout
        Diger,
    };

    explicit VeritabaniHatasi(const std::string& mesaj, Tur tur = Tur::Diger)
        : std::runtime_error(mesaj), tur_(tur) {}
    Tur tur() const { return tur_; }

private:
    Tur tur_;
};

// The program's one database connection, in the SQLite, the SQL Server or the
// PostgreSQL dialect. A statement that differs has a form for each dialect
// (Deyim); values are always bound, never spliced into the text.
class Veritabani {
public:
    enum class Lehce { SQLite, SqlServer, PostgreSql };
    // Long enough for any statement of the program, short enough that a lock
    // held by another station cannot freeze this one.
    static constexpr int VarsayilanSorguZamanAsimiSn = 15;

    Veritabani();
    ~Veritabani();
    Veritabani(const Veritabani&) = delete;
    Veritabani& operator=(const Veritabani&) = delete;

    // Opens the SQLite file; a file that does not exist yet gets the tables.
    // Every file gets the added tables and the indexes it lacks (see
    // Sema::ekTablolar, Sema::indeksler).
    bool sqliteAc(const QString& dosyaYolu, QString* hata = nullptr);
    // Opens a SQL Server database through ODBC; gives up within a few seconds.
    bool sqlServerAc(const QString& odbcBaglantiMetni, QString* hata = nullptr);
    // Opens a PostgreSQL database (QPSQL) with libpq's connection options
    // ("host=... dbname=..."); gives up within a few seconds. The program
    // never changes the server's tables: an administrator's scripts make them,
    // and a database that lacks a table or column of theirs is refused with
    // the missing names.
    bool postgreSqlAc(const QString& baglantiSecenekleri, QString* hata = nullptr);
    // PostgreSQL: "Tablo.Sütun" of every column of the local file's tables the
    // open database lacks ("Tablo" for a whole table).
    QStringList eksikSunucuSutunlari() const;
    void kapat();

    bool acikMi() const;
    Lehce lehce() const { return lehce_; }
    bool sqliteMi() const { return lehce_ == Lehce::SQLite; }
    // What became of a rollback journal that was found in the database folder.
    enum class KalmisGunluk {
        Yok,        // none left: there was none, or its writer finished
        GeriAlindi, // a dead writer's synced (hot) journal: SQLite rolled it back
        Silindi,    // a dead writer's journal SQLite does not count as hot: removed
        Kaldi,      // a writer holds the database, or the file could not be removed
    };
    // Whether another station's write lock is waited for (up to the busy timeout).
    enum class KilitBekleme { Bekle, Beklemeden };
    // SQLite: settles the journal a writer that died left behind, and logs it.
    // Stations take the journal file as a write going on. Under the write lock
    // no writer runs: taking it rolls a hot journal back, and a journal still
    // there is one whose writer died before its sync; SQLite leaves such a
    // one, so it is removed. Another station writing keeps its journal.
    KalmisGunluk kalmisGunluguSil(KilitBekleme bekleme = KilitBekleme::Bekle) const;
    QSqlDatabase baglanti() const;
    // The exception for a failed call on this connection, with its kind.
    VeritabaniHatasi hatasi(const QSqlError& hata, const QString& sqlDurumu = {}) const;
    // The kind of a failure; sqlDurumu is the ODBC SQLSTATE where it is known
    // (PostgreSQL gives its SQLSTATE as the native code).
    static VeritabaniHatasi::Tur hataTuru(const QSqlError& hata, Lehce lehce,
                                          const QString& sqlDurumu = {});
    // Attributes every statement of the dialect gets before it runs.
    static QList<OdbcDeyimi::Ozellik> deyimOzellikleri(Lehce lehce, int zamanAsimiSn);
    // Statements on a server are cancelled after this long (SQLite waits for
    // a lock by its busy timeout instead).
    void setSorguZamanAsimiSn(int saniye);

    // The form of the open connection's dialect.
    const QString& metni(const Deyim& deyim) const;
    // Runs the statement of the current dialect with the values bound in order.
    // Throws VeritabaniHatasi when it fails. On PostgreSQL a lost connection
    // outside a transaction is opened again once and the statement repeated.
    QSqlQuery calistir(const Deyim& deyim, const QVariantList& degerler = {}) const;
    // The same statement text in every dialect.
    QSqlQuery calistir(const QString& hepsiIcin, const QVariantList& degerler = {}) const;
    // Values written in braces: preferred over reading "{x}" as a second text.
    QSqlQuery calistir(const QString& hepsiIcin, std::initializer_list<QVariant> degerler) const {
        return calistir(hepsiIcin, QVariantList(degerler));
    }

private:
    friend class Islem;
    void tablolariOlustur();
    void indeksleriTamamla();
    QStringList eksikTablolar() const;
    QStringList eksikIndeksler() const;
    QSqlQuery calistirMetin(const QString& metin, const QVariantList& degerler) const;
    // PostgreSQL: what every session of the program gets once it is opened.
    void oturumuHazirla() const;
    // PostgreSQL: a connection the server dropped is opened again; false when
    // it cannot be (the server is still away).
    bool yenidenBaglan() const;
    // PostgreSQL: a connection the driver closed when it found it dropped is
    // opened again; false in the other dialects, or when it cannot be.
    bool kopanBaglantiyiAc() const;
    // Open transactions of Islem: a lost connection inside one is not hidden
    // by a reconnect, since the work done before it is gone.
    void islemBasladi() const { ++acikIslem_; }
    void islemBitti() const { --acikIslem_; }

    QString baglantiAdi_;
    Lehce lehce_ = Lehce::SQLite;
    int sorguZamanAsimiSn_ = VarsayilanSorguZamanAsimiSn;
    mutable int acikIslem_ = 0;
};
