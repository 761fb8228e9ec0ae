#pragma once

#include <QString>

// One statement in the forms of the three dialects, side by side, so that a
// reader sees at one place what each server is asked. Veritabani::calistir
// picks the form of the open connection. A statement that reads the same in
// every dialect is passed as one text instead.
struct Deyim {
    QString sqlite;
    QString sqlServer;
    QString postgreSql;
};
