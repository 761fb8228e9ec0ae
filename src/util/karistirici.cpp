#include "karistirici.h"
