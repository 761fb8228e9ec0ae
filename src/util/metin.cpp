#include "metin.h"
