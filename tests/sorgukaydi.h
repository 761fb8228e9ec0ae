#pragma once

// The statements SQLite runs on a connection, for the tests that check the
// plans of what a store really sends.

#include <QStringList>

class Veritabani;
struct sqlite3;

// Records the text of every statement started on the connection while it lives.
class SorguKaydi {
public:
    explicit SorguKaydi(const Veritabani& vt);
    ~SorguKaydi();
    SorguKaydi(const SorguKaydi&) = delete;
    SorguKaydi& operator=(const SorguKaydi&) = delete;

    // Texts as written, with their "?" placeholders, in the order run.
    const QStringList& sorgular() const { return sorgular_; }
    void temizle() { sorgular_.clear(); }

private:
    static int izle(unsigned tur, void* kayit, void* deyim, void* metin);
    sqlite3* db_ = nullptr;
    QStringList sorgular_;
};
