#pragma once

// Whether the computer has an internet connection. When the system cannot tell,
// the connection is taken as present (the callers then simply try).
class AgDurumu {
public:
    static bool internetVar();
};
