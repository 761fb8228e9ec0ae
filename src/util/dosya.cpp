#include "dosya.h"
