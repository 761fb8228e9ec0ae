#pragma once

class Veritabani;
struct sqlite3;

// The SQLite library's own handle of an open SQLite file, for what Qt SQL does
// not offer (the online backup, statement tracing); null otherwise.
sqlite3* SqliteTutamagi(const Veritabani& vt);
